// Chapter 7, illustrations 7.1-7.10: every text page keeps its lines left of
// design x 795 at every 4:3 window size (the rules ruled to the right edge
// aside).
#include "chapters/ch07/ch07.h"
#include "tests/page_widths.h"

namespace {

const pw::Chapter Pages7_1To7_10 = {
    "7.4",
    {
        {"7.1 page 1", TextPage7_1_1}, {"7.1 page 2", TextPage7_1_2}, {"7.1 page 3", TextPage7_1_3},
        {"7.1 page 4", TextPage7_1_4}, {"7.1 page 5", TextPage7_1_5}, {"7.1 page 6", TextPage7_1_6},
        {"7.1 page 7", TextPage7_1_7}, {"7.1 page 8", TextPage7_1_8}, {"7.1 page 9", TextPage7_1_9},
        {"7.1 page 10", TextPage7_1_10}, {"7.2 page 1", TextPage7_2_1}, {"7.2 page 2", TextPage7_2_2},
        {"7.2 page 3", TextPage7_2_3}, {"7.2 page 4", TextPage7_2_4}, {"7.3 page 1", TextPage7_3_1},
        {"7.3 page 2", TextPage7_3_2}, {"7.4 page 1", TextPage7_4_1}, {"7.4 page 2", TextPage7_4_2},
        {"7.4 page 3", TextPage7_4_3}, {"7.5 page 1", TextPage7_5_1}, {"7.5 page 2", TextPage7_5_2},
        {"7.6 page 1", TextPage7_6_1}, {"7.6 page 2", TextPage7_6_2}, {"7.7 page 1", TextPage7_7_1},
        {"7.8 page 1", TextPage7_8_1}, {"7.8 page 2", TextPage7_8_2}, {"7.9 page 1", TextPage7_9_1},
        {"7.9 page 2", TextPage7_9_2}, {"7.9 page 3", TextPage7_9_3}, {"7.9 page 4", TextPage7_9_4},
        {"7.9 page 5", TextPage7_9_5}, {"7.10 page 1", TextPage7_10_1},
    },
    {{pw::RuleBlue}},
};

INSTANTIATE_TEST_SUITE_P(Pages7_1To7_10, PageWidths,
                         pw::AtSizes(Pages7_1To7_10, pw::Sizes({{1280, 960}})), pw::ParamName);

}  // namespace
