// Chapter 12, second part: every text page keeps its lines left of design
// x 795 at every 4:3 window size, and inside the column its drawing leaves
// it, its leftmost ink as well as its rightmost (12.6's page keeps clear of
// the clean drawing's wipe, which ends at x 440; 12.14's of the wipes of its
// isometric half, from x 398).
#include "chapters/ch12/ch12_part2.h"
#include "tests/page_widths.h"

namespace {

const pw::Chapter Pages12_2To12_14 = {
    "12.2",
    {
        {.name = "12.2 page 1", .print = Text12_2Page1, .left = 400},
        {.name = "12.2 page 2", .print = Text12_2Page2, .left = 400},
        {.name = "12.2 page 3", .print = Text12_2Page3, .left = 400},
        {"12.3 page 1", Text12_3Page1},
        {"12.3 page 2", Text12_3Page2},
        {"12.3 page 3", Text12_3Page3},
        {.name = "12.5 page 1", .print = Text12_5Page1, .left = 400},
        {.name = "12.6 page 1", .print = Text12_6Page1, .left = 440},
        // 12.7's pages lie under the axonometry, left of the two views.
        {"12.7 page 1", Text12_7Page1, 500},
        {"12.7 page 2", Text12_7Page2, 500},
        {.name = "12.8 page 1", .print = Text12_8Page1, .left = 380},
        {.name = "12.11 page 1", .print = Text12_11Page1, .left = 440},
        // 12.14's page stays left of the isometric half, wiped from x 398.
        {"12.14 page 1", Text12_14Page1, 397},
    },
};

INSTANTIATE_TEST_SUITE_P(Pages12_2To12_14, PageWidths, pw::AtSizes(Pages12_2To12_14, pw::Sizes({{1152, 864}})),
                         pw::ParamName);

}  // namespace
