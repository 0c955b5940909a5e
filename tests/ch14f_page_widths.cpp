// Chapter 14, problems 14.97 to 14.114: every text page keeps its lines
// left of design x 795 at every 4:3 window size, and prints nothing while
// the text is hidden.
#include "chapters/ch14/ch14_97.h"
#include "tests/page_widths.h"

namespace {

const pw::Chapter Pages14_97 = {
    "14.97",
    {
        {"14.97 page 1", TextPage14_97_1},
        {"14.97 page 2", TextPage14_97_2},
        {"14.98 page 1", TextPage14_98_1},
        {"14.98 page 2", TextPage14_98_2},
        {"14.98 page 3", TextPage14_98_3},
        {"14.99 page 1", TextPage14_99_1},
        {"14.99 page 2", TextPage14_99_2},
        {"14.100 page 1", TextPage14_100_1},
        {"14.100 page 2", TextPage14_100_2},
        {"14.101 page 1", TextPage14_101_1},
        {"14.101 page 2", TextPage14_101_2},
        {"14.102 page 1", TextPage14_102_1},
        {"14.102 page 2", TextPage14_102_2},
        {"14.102 page 3", TextPage14_102_3},
        {"14.103 page 1", TextPage14_103_1},
        {"14.103 page 2", TextPage14_103_2},
        {"14.104 page 1", TextPage14_104_1},
        {"14.104 page 2", TextPage14_104_2},
        {"14.104 page 3", TextPage14_104_3},
        {"14.105 page 1", TextPage14_105_1},
        {"14.105 page 2", TextPage14_105_2},
        {"14.105 page 3", TextPage14_105_3},
        {"14.105 page 4", TextPage14_105_4},
        {"14.105 page 5", TextPage14_105_5},
        {"14.106 page 1", TextPage14_106_1},
        {"14.106 page 2", TextPage14_106_2},
        {"14.107 page 1", TextPage14_107_1},
        {"14.107 page 2", TextPage14_107_2},
        {"14.108 page 1", TextPage14_108_1},
        {"14.108 page 2", TextPage14_108_2},
        {"14.109 page 1", TextPage14_109_1},
        {"14.109 page 2", TextPage14_109_2},
        {"14.110 page 1", TextPage14_110_1},
        {"14.110 page 2", TextPage14_110_2},
        {"14.111 page 1", TextPage14_111_1},
        {"14.111 page 2", TextPage14_111_2},
        {"14.112 page 1", TextPage14_112_1},
        {"14.112 page 2", TextPage14_112_2},
        {"14.112 page 3", TextPage14_112_3},
    },
    {{pw::RuleBlue}, true},
    true,
};

INSTANTIATE_TEST_SUITE_P(Pages14_97, PageWidths, pw::AtSizes(Pages14_97), pw::ParamName);

}  // namespace
