// Chapter 15, items 29 to 31: every text page, as a step prints it with
// the separator and frames drawn after it, keeps its lines left of design
// x 795 at every 4:3 window size, and prints nothing while the text is
// hidden (the registry's test measures the page descriptions alone).
#include "chapters/ch15/ch15_29.h"
#include "tests/page_widths.h"

namespace {

const pw::Chapter Pages15_29 = {
    "15.29",
    {
        {"15.29 page 1", Text15_29Page1},
        {"15.29 page 2", Text15_29Page2},
        {"15.29 page 3", Text15_29Page3},
        {"15.30 page 1", Text15_30Page1},
        {"15.30 page 2", Text15_30Page2},
        {"15.30 page 3", Text15_30Page3},
        {"15.30 page 4", Text15_30Page4},
        {"15.30 page 5", Text15_30Page5},
        {"15.30 page 6", Text15_30Page6},
        {"15.30 page 7", Text15_30Page7},
        {"15.30 page 8", Text15_30Page8},
        {"15.31 page 1", Text15_31Page1},
        {"15.31 page 2", Text15_31Page2},
        {"15.31 page 3", Text15_31Page3},
    },
    // The separator and the frames are drawn in ThinPen 4.
    {{pw::RuleBlue}, true},
    true,
};

INSTANTIATE_TEST_SUITE_P(Pages15_29, PageWidths, pw::AtSizes(Pages15_29), pw::ParamName);

}  // namespace
