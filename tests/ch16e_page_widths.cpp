// Chapter 16, items 15 to 17: every text page keeps its lines left of the
// margin at every 4:3 window size and right of the drawing beside it, and
// prints nothing while the text is hidden.
#include "chapters/ch16/ch16_15.h"
#include "tests/page_widths.h"

namespace {

// The pages of 16.15 stand right of the solid, those of 16.17 right of the
// light cube; the page of 16.16 runs across the top of the screen.
const pw::Chapter Pages16_15 = {
    "16.15",
    {
        {"16.15 page 1", Text16_15Page1, 795, 385},
        {"16.15 page 2", Text16_15Page2, 795, 400},
        {"16.15 page 3", Text16_15Page3, 795, 440},
    },
    {},
    true,
};
INSTANTIATE_TEST_SUITE_P(Pages16_15, PageWidths, pw::AtSizes(Pages16_15), pw::ParamName);

const pw::Chapter Pages16_16 = {"16.16", {{"16.16 page 1", Text16_16Page1, 795, 15}}, {}, true};
INSTANTIATE_TEST_SUITE_P(Pages16_16, PageWidths, pw::AtSizes(Pages16_16), pw::ParamName);

const pw::Chapter Pages16_17 = {"16.17", {{"16.17 page 1", Text16_17Page1, 795, 370}}, {}, true};
INSTANTIATE_TEST_SUITE_P(Pages16_17, PageWidths, pw::AtSizes(Pages16_17), pw::ParamName);

}  // namespace
