// Chapter 14, problems 14.79 to 14.96: every text page keeps its lines left
// of design x 795 at every 4:3 window size; the rules under the statements
// run to the window's edge by design.
#include "chapters/ch14/ch14_79.h"
#include "tests/page_widths.h"

namespace {

const pw::Chapter Pages14_79 = {
    "14.79",
    {
        {"14.79 page 1", Page14_79_1},
        {"14.79 page 2", Page14_79_2},
        {"14.80 page 1", Page14_80_1, 795, 0, "14.80"},
        {"14.80 page 2", Page14_80_2, 795, 0, "14.80"},
        {"14.81 page 1", Page14_81_1, 795, 0, "14.81"},
        {"14.81 page 2", Page14_81_2, 795, 0, "14.81"},
        {"14.82 page 1", Page14_82_1, 795, 0, "14.82"},
        {"14.82 page 2", Page14_82_2, 795, 0, "14.82"},
        {"14.83 page 1", Page14_83_1, 795, 0, "14.83"},
        {"14.83 page 2", Page14_83_2, 795, 0, "14.83"},
        {"14.84 page 1", Page14_84_1, 795, 0, "14.84"},
        {"14.84 page 2", Page14_84_2, 795, 0, "14.84"},
        {"14.85 page 1", Page14_85_1, 795, 0, "14.85"},
        {"14.85 page 2", Page14_85_2, 795, 0, "14.85"},
        {"14.85 page 3", Page14_85_3, 795, 0, "14.85"},
        {"14.86 page 1", Page14_86_1, 795, 0, "14.86"},
        {"14.86 page 2", Page14_86_2, 795, 0, "14.86"},
        {"14.86 page 3", Page14_86_3, 795, 0, "14.86"},
        {"14.87 page 1", Page14_87_1, 795, 0, "14.87"},
        {"14.87 page 2", Page14_87_2, 795, 0, "14.87"},
        {"14.87 page 3", Page14_87_3, 795, 0, "14.87"},
        {"14.88 page 1", Page14_88_1, 795, 0, "14.88"},
        {"14.88 page 2", Page14_88_2, 795, 0, "14.88"},
        {"14.89 page 1", Page14_89_1, 795, 0, "14.89"},
        {"14.89 page 2", Page14_89_2, 795, 0, "14.89"},
        {"14.90 page 1", Page14_90_1, 795, 0, "14.90"},
        {"14.90 page 2", Page14_90_2, 795, 0, "14.90"},
        {"14.91 page 1", Page14_91_1, 795, 0, "14.91"},
        {"14.91 page 2", Page14_91_2, 795, 0, "14.91"},
        {"14.92 page 1", Page14_92_1, 795, 0, "14.92"},
        {"14.92 page 2", Page14_92_2, 795, 0, "14.92"},
        {"14.93 page 1", Page14_93_1, 795, 0, "14.93"},
        {"14.93 page 2", Page14_93_2, 795, 0, "14.93"},
        {"14.94 page 1", Page14_94_1, 795, 0, "14.94"},
        {"14.94 page 2", Page14_94_2, 795, 0, "14.94"},
        {"14.95 page 1", Page14_95_1, 795, 0, "14.95"},
        {"14.95 page 2", Page14_95_2, 795, 0, "14.95"},
        {"14.96 page 1", Page14_96_1, 795, 0, "14.96"},
        {"14.96 page 2", Page14_96_2, 795, 0, "14.96"},
    },
    {{pw::RuleBlue}, true},
};

INSTANTIATE_TEST_SUITE_P(Pages14_79, PageWidths, pw::AtSizes(Pages14_79), pw::ParamName);

}  // namespace
