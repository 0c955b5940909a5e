// Chapter 15, items 27 and 28: every text page, as a step prints it with
// the column rules drawn after it, keeps its lines left of design x 795 at
// every 4:3 window size, and prints nothing while the text is hidden (the
// registry's test measures the page descriptions alone).
#include "chapters/ch15/ch15_27.h"
#include "tests/page_widths.h"

namespace {

const pw::Chapter Pages15_27 = {
    "15.27",
    {
        {"15.27 page 1", Text15_27Page1},
        {"15.27 page 2", Text15_27Page2},
        {"15.27 page 3", Text15_27Page3},
        {"15.27 page 4", Text15_27Page4},
        {"15.27 page 5", Text15_27Page5},
        {"15.27 page 6", Text15_27Page6},
        {"15.27 page 7", Text15_27Page7},
        {"15.27 page 8", Text15_27Page8},
        {"15.27 page 9", Text15_27Page9},
        {"15.27 page 10", Text15_27Page10},
        {"15.27 page 11", Text15_27Page11},
        {"15.27 page 12", Text15_27Page12},
        {"15.27 page 13", Text15_27Page13},
        {"15.27 page 14", Text15_27Page14},
        {"15.27 page 15", Text15_27Page15},
        {"15.28 page 1", Text15_28Page1},
        {"15.28 page 2", Text15_28Page2},
        {"15.28 page 3", Text15_28Page3},
    },
    // The column rules are drawn in ThinPen 4.
    {{pw::RuleBlue}},
    true,
};

INSTANTIATE_TEST_SUITE_P(Pages15_27, PageWidths, pw::AtSizes(Pages15_27), pw::ParamName);

}  // namespace
