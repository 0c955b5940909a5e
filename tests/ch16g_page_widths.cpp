// Chapter 16, items 21 to 23: every text page keeps its lines left of
// design x 795 at every 4:3 window size.
#include "chapters/ch16/ch16_21.h"
#include "tests/page_widths.h"

namespace {

const pw::Chapter Pages16g = {
    "16.21",
    {
        {"16.21 page 1", Text16_21Page1},
        {"16.21 page 2", Text16_21Page2},
        {"16.22 page 1", Text16_22Page1},
        {"16.22 page 2", Text16_22Page2},
        {"16.22 page 3", Text16_22Page3},
        {"16.22 page 4", Text16_22Page4},
        {"16.23 page 1", Text16_23Page1},
        {"16.23 page 2", Text16_23Page2},
        {"16.23 page 3", Text16_23Page3},
    },
};

INSTANTIATE_TEST_SUITE_P(Pages16g, PageWidths, pw::AtSizes(Pages16g), pw::ParamName);

}  // namespace
