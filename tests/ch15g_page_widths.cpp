// Chapter 15, item 25: every text page keeps its lines left of design x 795
// at every 4:3 window size.
#include "chapters/ch15/ch15_20.h"
#include "tests/page_widths.h"

namespace {

const pw::Chapter Pages15g = {
    "15.25",
    {
        {"15.25 page 1", Text15_25Page1},
        {"15.25 page 2", Text15_25Page2},
        {"15.25 page 3", Text15_25Page3},
        {"15.25 page 4", Text15_25Page4},
        {"15.25 page 5", Text15_25Page5},
        {"15.25 page 6", Text15_25Page6},
        {"15.25 page 7", Text15_25Page7},
        {"15.25 page 8", Text15_25Page8},
        {"15.25 page 9", Text15_25Page9},
        {"15.25 page 10", Text15_25Page10},
    },
};

INSTANTIATE_TEST_SUITE_P(Pages15g, PageWidths, pw::AtSizes(Pages15g), pw::ParamName);

}  // namespace
