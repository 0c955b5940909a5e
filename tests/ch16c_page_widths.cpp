// Chapter 16, items 11 to 13: every text page keeps its lines left of the
// margin at every 4:3 window size, inside the column beside the drawing
// where it has one, and prints nothing while the text is hidden.
#include "chapters/ch16/ch16_11.h"
#include "tests/page_widths.h"

namespace {

// The pages of 16.11 stand in the column right of the drawing.
const pw::Chapter Pages16_11 = {
    "16.11",
    {
        {"16.11 page 1", Text16_11Page1, 795, 440},
        {"16.11 page 2", Text16_11Page2, 795, 440},
        {"16.11 page 3", Text16_11Page3, 795, 440},
    },
    {},
    true,
};
INSTANTIATE_TEST_SUITE_P(Pages16_11, PageWidths, pw::AtSizes(Pages16_11), pw::ParamName);

// The pages of 16.12 run across the top of the screen.
const pw::Chapter Pages16_12 = {
    "16.12",
    {
        {"16.12 page 1", Text16_12Page1},
        {"16.12 page 2", Text16_12Page2},
        {"16.12 page 3", Text16_12Page3},
    },
    {},
    true,
};
INSTANTIATE_TEST_SUITE_P(Pages16_12, PageWidths, pw::AtSizes(Pages16_12), pw::ParamName);

// The pages of 16.13 stand in the column right of the drawing.
const pw::Chapter Pages16_13 = {
    "16.13",
    {
        {"16.13 page 1", Text16_13Page1, 795, 455},
        {"16.13 page 2", Text16_13Page2, 795, 455},
    },
    {},
    true,
};
INSTANTIATE_TEST_SUITE_P(Pages16_13, PageWidths, pw::AtSizes(Pages16_13), pw::ParamName);

}  // namespace
