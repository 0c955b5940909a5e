// Chapter 4, illustrations 4.1-4.17: every text page keeps its lines left of
// design x 795 on every 4:3 window from 640x480 to 1600x1200.  A page's
// rule runs to the window's right edge by design: the rows inked at the
// edge are left out of the scan.
#include "chapters/ch04/ch04.h"
#include "tests/page_widths.h"

namespace {

const pw::Chapter Pages4_1To4_17 = {
    "4.1",
    {
        {"4.1 page 1", Text4_1Page1},
        {"4.1 page 2", Text4_1Page2},
        {"4.2 page 1", Text4_2Page1},
        {"4.2 page 2", Text4_2Page2},
        {"4.2 page 3", Text4_2Page3},
        {"4.2 page 4", Text4_2Page4},
        {"4.3 page 1", Text4_3Page1},
        {"4.3 page 2", Text4_3Page2},
        {"4.4 page 1", Text4_4Page1},
        {"4.4 page 2", Text4_4Page2},
        {"4.5 page 1", Text4_5Page1},
        {"4.5 page 2", Text4_5Page2},
        {"4.6 page 1", Text4_6Page1},
        {"4.6 page 2", Text4_6Page2},
        {"4.7 page 1", [] { Text4_7Page1(0); }},
        {"4.7 page 2", [] { Text4_7Page2(0); }},
        {"4.7 page 3", Text4_7Page3},
        {"4.8 page 1", Text4_8Page1},
        {"4.9 page 1", Text4_9Page1},
        {"4.9 page 2", Text4_9Page2},
        {"4.9 page 3", Text4_9Page3},
        {"4.9 page 4", Text4_9Page4},
        {"4.9 page 5", Text4_9Page5},
        {"4.10 page 1", Text4_10Page1},
        {"4.10 page 2", Text4_10Page2},
        {"4.10 page 3", Text4_10Page3},
        {"4.11 page 1", Text4_11Page1},
        {"4.11 page 2", Text4_11Page2},
        {"4.11 page 3", Text4_11Page3},
        {"4.11 page 4", Text4_11Page4},
        {"4.11 page 5", Text4_11Page5},
        {"4.12 page 1", Text4_12Page1},
        {"4.12 page 2", Text4_12Page2},
        {"4.13 page 1", Text4_13Page1},
        {"4.14 page 1", Text4_14Page1},
        {"4.15 page 1", Text4_15Page1},
        {"4.15 page 2", Text4_15Page2},
        {"4.16 page 1", Text4_16Page1},
        {"4.16 page 2", Text4_16Page2},
        {"4.16 page 3", Text4_16Page3},
        {"4.17 page 1", Text4_17Page1},
        {"4.17 page 2", Text4_17Page2},
        {"4.17 page 3", Text4_17Page3},
        {"4.17 page 4", Text4_17Page4},
    },
    {.rowsInkedAtTheEdge = true},
};

INSTANTIATE_TEST_SUITE_P(Pages4_1To4_17, PageWidths, pw::AtSizes(Pages4_1To4_17), pw::ParamName);

}  // namespace
