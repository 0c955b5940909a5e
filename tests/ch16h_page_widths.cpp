// Chapter 16, items 24 and 25: every text page keeps its lines left of
// design x 795 at every 4:3 window size, and prints nothing while the text
// is hidden.
#include "chapters/ch16/ch16_24.h"
#include "tests/page_widths.h"

namespace {

const pw::Chapter Pages16h = {
    "16.24",
    {
        {"16.24 page 1", Text16_24Page1},
        {"16.24 page 2", Text16_24Page2},
        {"16.25 page 1", Text16_25Page1, 795, 0, "16.25"},
        {"16.25 page 2", Text16_25Page2, 795, 0, "16.25"},
        {"16.25 page 3", Text16_25Page3, 795, 0, "16.25"},
        {"16.25 page 4", Text16_25Page4, 795, 0, "16.25"},
    },
    {},
    true,
};

INSTANTIATE_TEST_SUITE_P(Pages16h, PageWidths, pw::AtSizes(Pages16h), pw::ParamName);

}  // namespace
