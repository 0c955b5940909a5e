// Chapter 16, item 14: every text page keeps its lines left of design x 795
// at every 4:3 window size.
#include "chapters/ch16/ch16_14.h"
#include "tests/page_widths.h"

namespace {

const pw::Chapter Pages16d = {
    "16.14",
    {
        {"16.14 page 1", Text16_14Page1},
        {"16.14 page 2", Text16_14Page2},
        {"16.14 page 3", Text16_14Page3},
        {"16.14 page 4", Text16_14Page4},
        {"16.14 page 5", Text16_14Page5},
        {"16.14 page 6", Text16_14Page6},
        {"16.14 page 7", Text16_14Page7},
        {"16.14 page 8", Text16_14Page8},
        {"16.14 page 9", Text16_14Page9},
    },
};

INSTANTIATE_TEST_SUITE_P(Pages16d, PageWidths, pw::AtSizes(Pages16d), pw::ParamName);

}  // namespace
