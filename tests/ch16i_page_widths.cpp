// Chapter 16, items 26 and 27: every text page keeps its lines left of design x
// 795 at every 4:3 window size, and prints nothing while the text is
// hidden.
#include "chapters/ch16/ch16_26.h"
#include "tests/page_widths.h"

namespace {

const pw::Chapter Pages16i = {
    "16.27",
    {
        {"16.26 page 1", Text16_26Page1, 795, 0, "16.26"},
        {"16.26 page 2", Text16_26Page2, 795, 0, "16.26"},
        {"16.26 page 3", Text16_26Page3, 795, 0, "16.26"},
        {"16.26 page 4", Text16_26Page4, 795, 0, "16.26"},
        {"16.27 page 1", Text16_27Page1},
        {"16.27 page 2", Text16_27Page2},
        {"16.27 page 3", Text16_27Page3},
        {"16.27 page 4", Text16_27Page4},
    },
    {},
    true,
};

INSTANTIATE_TEST_SUITE_P(Pages16i, PageWidths, pw::AtSizes(Pages16i), pw::ParamName);

}  // namespace
