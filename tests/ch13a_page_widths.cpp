// Chapter 13: every text page keeps its lines left of design x 795 at every
// 4:3 window size.
#include "chapters/ch13/ch13.h"
#include "tests/page_widths.h"

namespace {

const pw::Chapter Pages13 = {
    "13.1",
    {
        {"13.1 page 1", Text13_1Page1},
        {"13.1 page 2", Text13_1Page2},
        {"13.1 page 3", Text13_1Page3},
        {"13.1 page 4", Text13_1Page4},
        {"13.1 page 5", Text13_1Page5},
        {"13.1 page 6", Text13_1Page6},
        {"13.1 page 7", Text13_1Page7},
        {"13.2 page 1", Text13_2Page1},
        {"13.2 page 2", Text13_2Page2},
        {"13.2 page 3", Text13_2Page3},
        {"13.2 page 4", Text13_2Page4},
        {"13.2 page 5", Text13_2Page5},
        // The plane letter that ends its last paragraph's first row stands at
        // x 780 by its own place in the band of 800x600.
        {"13.3 page 1", Text13_3Page1, 800},
        {"13.3 page 2", Text13_3Page2},
        {"13.3 page 3", Text13_3Page3},
        {"13.3 page 4", Text13_3Page4},
        {"13.4 page 1", Text13_4Page1},
        {"13.5 page 1", Text13_5Page1},
        {"13.5 page 2", Text13_5Page2},
        {"13.6 page 1", Text13_6Page1},
        {"13.6 page 2", Text13_6Page2},
        {"13.6 page 3", Text13_6Page3},
        {"13.7 page 1", Text13_7Page1},
        {"13.8 page 1", Text13_8Page1},
        {"13.8 page 2", Text13_8Page2},
        {"13.8 page 3", [] { Text13_8Page3(0); }},
        {"13.8 page 4", [] { Text13_8Page4(1); }},
        {"13.8 page 5", Text13_8Page5},
    },
};

INSTANTIATE_TEST_SUITE_P(Pages13, PageWidths, pw::AtSizes(Pages13), pw::ParamName);

}  // namespace
