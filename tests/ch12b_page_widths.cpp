// Chapter 12: every text page keeps its lines left of design x 795 at every
// 4:3 window size, those at the left clear of the drawing.
#include "chapters/ch12/ch12.h"
#include "tests/page_widths.h"

namespace {

const pw::Chapter Pages12_4To12_17 = {
    "12.4",
    {
        {"12.4 page 1", Text12_4Page1},
        {"12.4 page 2", Text12_4Page2},
        {"12.4 page 3", Text12_4Page3},
        {"12.9 page 1", Text12_9Page1},
        {"12.10 page 1", Text12_10Page1},
        {"12.10 page 2", Text12_10Page2},
        // The pages at the left stay clear of the drawing, cleared from x 395.
        {"12.13 page 1", Text12_13Page1, 395},
        {"12.13 page 2", Text12_13Page2, 395},
        {"12.17 page 1", Text12_17Page1},
    },
};

INSTANTIATE_TEST_SUITE_P(Pages12_4To12_17, PageWidths, pw::AtSizes(Pages12_4To12_17, pw::Sizes({{1152, 864}})),
                         pw::ParamName);

}  // namespace
