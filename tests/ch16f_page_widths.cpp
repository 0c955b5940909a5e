// Chapter 16, items 18 to 20: every text page keeps its lines left of
// design x 795 at every 4:3 window size, and prints nothing while the text
// is hidden.
#include "chapters/ch16/ch16_18.h"
#include "tests/page_widths.h"

namespace {

const pw::Chapter Pages16_18 = {
    "16.18",
    {
        {"16.18 page 1", Text16_18Page1},
        {"16.18 page 2", [] { Text16_18Page2(0); }},
        // Printed again lower, under the page of the second scene.
        {"16.18 page 2 lower", [] { Text16_18Page2(WholePixelsY(40)); }},
        {"16.18 page 3", Text16_18Page3},
        {"16.18 page 4", Text16_18Page4},
        {"16.18 page 5", Text16_18Page5},
        {"16.18 page 6", Text16_18Page6},
        {"16.18 page 7", Text16_18Page7},
    },
    {},
    true,
};
INSTANTIATE_TEST_SUITE_P(Pages16_18, PageWidths, pw::AtSizes(Pages16_18), pw::ParamName);

const pw::Chapter Pages16_19 = {
    "16.19",
    {
        {"16.19 page 1", Text16_19Page1},
        {"16.19 page 2", Text16_19Page2},
        {"16.19 page 3", Text16_19Page3},
    },
    {},
    true,
};
INSTANTIATE_TEST_SUITE_P(Pages16_19, PageWidths, pw::AtSizes(Pages16_19), pw::ParamName);

const pw::Chapter Pages16_20 = {
    "16.20",
    {
        {"16.20 page 1", Text16_20Page1},
        {"16.20 page 2", Text16_20Page2},
        {"16.20 page 3", Text16_20Page3},
        {"16.20 page 4", Text16_20Page4},
        {"16.20 page 5", Text16_20Page5},
        {"16.20 page 6", Text16_20Page6},
        {"16.20 page 7", Text16_20Page7},
        {"16.20 page 8", Text16_20Page8},
    },
    {},
    true,
};
INSTANTIATE_TEST_SUITE_P(Pages16_20, PageWidths, pw::AtSizes(Pages16_20), pw::ParamName);

}  // namespace
