// Chapter 11: every text page keeps its lines left of design x 795 at every
// 4:3 window size (the left columns left of the right column's 426).
#include "chapters/ch11/ch11.h"
#include "tests/page_widths.h"

namespace {

const pw::Chapter Pages11_1To11_14 = {
    "11.1",
    {
        {"11.1 page 1", Text11_1Page1, 426},
        {"11.1 page 2", Text11_1Page2},
        {"11.1 page 3", Text11_1Page3},
        {"11.1 page 4", Text11_1Page4},
        {"11.1 page 5", Text11_1Page5},
        {"11.1 page 6", Text11_1Page6},
        {"11.1 page 7", Text11_1Page7},
        {"11.1 page 8", Text11_1Page8},
        {"11.1 page 9", Text11_1Page9},
        {"11.1 page 10", Text11_1Page10},
        {"11.1 page 11", Text11_1Page11},
        {"11.1 page 12", Text11_1Page12},
        {"11.2 page 1", Text11_2Page1},
        {"11.3 page 1", Text11_3Page1},
        {"11.4 page 1", Text11_4Page1},
        {"11.5 page 1", Text11_5Page1, 400},
        {"11.5 page 2", Text11_5Page2},
        {"11.6 page 1", Text11_6Page1},
        {"11.7 page 1", Text11_7Page1},
        {"11.7 page 2", Text11_7Page2},
        {"11.7 page 3", Text11_7Page3},
        {"11.8 page 1", Text11_8Page1},
        {"11.8 page 2", Text11_8Page2},
        {"11.9 page 1", Text11_9Page1},
        {"11.9 page 2", Text11_9Page2},
        {"11.10 page 1", Text11_10Page1},
        {"11.10 page 2", Text11_10Page2},
        // Its rule runs to the right edge of the window.
        {"11.11 page 1", Text11_11Page1, 800},
        {"11.11 page 2", Text11_11Page2},
        {"11.12 page 1", Text11_12Page1},
        // Its rule runs to the right edge of the window.
        {"11.12 page 2", Text11_12Page2, 800},
        {"11.13 page 1", Text11_13Page1},
        // Its rule runs to the right edge of the window.
        {"11.13 page 2", Text11_13Page2, 800},
        {"11.13 page 3", Text11_13Page3},
        {"11.14 page 1", Text11_14Page1},
        // Its rule runs to the right edge of the window.
        {"11.14 page 2", Text11_14Page2, 800},
    },
};

INSTANTIATE_TEST_SUITE_P(Pages11_1To11_14, PageWidths,
                         pw::AtSizes(Pages11_1To11_14, pw::Sizes({{1152, 864}, {1280, 960}})), pw::ParamName);

}  // namespace
