// Chapter 15, items 32 and 33: every text page keeps its lines left of
// design x 795 at every 4:3 window size, and prints nothing while the text
// is hidden.
#include "chapters/ch15/ch15_32.h"
#include "tests/page_widths.h"

namespace {

const pw::Chapter Pages15_32 = {
    "15.32",
    {
        {"15.32 page 1", Text15_32Page1},
        {"15.32 page 2", Text15_32Page2},
        {"15.32 page 3", Text15_32Page3},
        {"15.32 page 4", Text15_32Page4},
        {"15.32 page 5", Text15_32Page5},
        {"15.32 page 6", Text15_32Page6},
        {"15.32 page 7", Text15_32Page7},
        {"15.32 page 8", Text15_32Page8},
        {"15.32 page 9", Text15_32Page9},
        {"15.32 page 10", Text15_32Page10},
        {"15.32 page 11", Text15_32Page11},
        {"15.32 page 12", Text15_32Page12},
        {"15.32 page 13", Text15_32Page13},
        {"15.32 page 14", Text15_32Page14},
        {"15.32 page 15", Text15_32Page15},
    },
    // The rule under the task of page 14 is blue.
    {{pw::RuleBlue}},
    true,
};

const pw::Chapter Pages15_33 = {
    "15.33",
    {
        {"15.33 page 1", Text15_33Page1},
        {"15.33 page 2", Text15_33Page2},
        {"15.33 page 3", Text15_33Page3},
        {"15.33 page 4", Text15_33Page4},
        {"15.33 page 5", Text15_33Page5},
        {"15.33 page 6", Text15_33Page6},
        {"15.33 page 7", Text15_33Page7},
    },
    // The lines under the statements are blue, two of them across the window.
    {{pw::RuleBlue}, true},
    true,
};

INSTANTIATE_TEST_SUITE_P(Pages15_32, PageWidths, pw::AtSizes(Pages15_32), pw::ParamName);
INSTANTIATE_TEST_SUITE_P(Pages15_33, PageWidths, pw::AtSizes(Pages15_33), pw::ParamName);

}  // namespace
