// Chapter 15, items 10 to 19: every text page keeps its lines left of
// design x 795 at every 4:3 window size, and prints nothing while the text
// is hidden.
#include "chapters/ch15/ch15_10.h"
#include "tests/page_widths.h"

namespace {

const pw::Chapter Pages15_10 = {
    "15.10",
    {
        {"15.10 page 1", Text15_10Page1}, {"15.10 page 2", Text15_10Page2}, {"15.10 page 3", Text15_10Page3},
        {"15.10 page 4", Text15_10Page4}, {"15.10 page 5", Text15_10Page5}, {"15.10 page 6", Text15_10Page6},
        {"15.10 page 7", Text15_10Page7}, {"15.10 page 8", Text15_10Page8}, {"15.11 page 1", Text15_11Page1},
        {"15.11 page 2", Text15_11Page2}, {"15.11 page 3", Text15_11Page3}, {"15.11 page 4", Text15_11Page4},
        {"15.12 page 1", Text15_12Page1}, {"15.12 page 2", Text15_12Page2}, {"15.12 page 3", Text15_12Page3},
        {"15.12 page 4", Text15_12Page4}, {"15.13 page 1", Text15_13Page1}, {"15.13 page 2", Text15_13Page2},
        {"15.13 page 3", Text15_13Page3}, {"15.13 page 4", Text15_13Page4}, {"15.13 page 5", Text15_13Page5},
        {"15.13 page 6", Text15_13Page6}, {"15.14 page 1", Text15_14Page1}, {"15.14 page 2", Text15_14Page2},
        {"15.14 page 3", Text15_14Page3}, {"15.14 page 4", Text15_14Page4}, {"15.15 page 1", Text15_15Page1},
        {"15.15 page 2", Text15_15Page2}, {"15.15 page 3", Text15_15Page3}, {"15.15 page 4", Text15_15Page4},
        {"15.15 page 5", Text15_15Page5}, {"15.15 page 6", Text15_15Page6}, {"15.15 page 7", Text15_15Page7},
        {"15.16 page 1", Text15_16Page1}, {"15.16 page 2", Text15_16Page2}, {"15.16 page 3", Text15_16Page3},
        {"15.17 page 1", Text15_17Page1}, {"15.17 page 2", Text15_17Page2}, {"15.17 page 3", Text15_17Page3},
        {"15.17 page 4", Text15_17Page4}, {"15.18 page 1", Text15_18Page1}, {"15.18 page 2", Text15_18Page2},
        {"15.18 page 3", Text15_18Page3}, {"15.19 page 1", Text15_19Page1},
    },
    // The rules and bullets are drawn in ThinPen 4, some to the right edge.
    {{pw::RuleBlue}, true},
    true,
};

INSTANTIATE_TEST_SUITE_P(Pages15_10, PageWidths, pw::AtSizes(Pages15_10), pw::ParamName);

}  // namespace
