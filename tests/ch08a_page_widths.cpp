// Chapter 8: every text page keeps its lines left of design x 795 at every
// 4:3 window size (the rules ruled to the right edge aside).
#include "chapters/ch08/ch08.h"
#include "tests/page_widths.h"

namespace {

// Lists chapter 8's text pages for the shared PageWidths suite, so that a line that grows too long
// is reported under its page's label. The rows are kept by hand: a page added to an illustration
// needs its own row, and a renamed page function stops the build here. The last entry names the
// colour of the rules that may run on to the right edge.
const pw::Chapter Pages8 = {
    "8.1",
    {
        {"8.1 page 1", Text8_1Page1},   {"8.1 page 2", Text8_1Page2},   {"8.1 page 3", Text8_1Page3},
        {"8.1 page 4", Text8_1Page4},   {"8.1 page 5", Text8_1Page5},   {"8.1 page 6", Text8_1Page6},
        {"8.1 page 7", Text8_1Page7},   {"8.1 page 8", Text8_1Page8},   {"8.2 page 1", Text8_2Page1},
        {"8.2 page 2", Text8_2Page2},   {"8.2 page 3", Text8_2Page3},   {"8.3 page 1", Text8_3Page1},
        {"8.3 page 2", Text8_3Page2},   {"8.3 page 3", Text8_3Page3},   {"8.4 page 1", Text8_4Page1},
        {"8.4 page 2", Text8_4Page2},   {"8.5 page 1", Text8_5Page1},   {"8.6 page 1", Text8_6Page1},
        {"8.6 page 2", Text8_6Page2},   {"8.6 page 3", Text8_6Page3},   {"8.7 page 1", Text8_7Page1},
        {"8.7 page 2", Text8_7Page2},   {"8.8 page 1", Text8_8Page1},   {"8.8 page 2", Text8_8Page2},
        {"8.9 page 1", Text8_9Page1},   {"8.10 page 1", Text8_10Page1}, {"8.11 page 1", Text8_11Page1},
        {"8.11 page 2", Text8_11Page2}, {"8.11 page 3", Text8_11Page3}, {"8.11 page 4", Text8_11Page4},
        {"8.11 page 5", Text8_11Page5}, {"8.11 page 6", Text8_11Page6}, {"8.12 page 1", Text8_12Page1},
        {"8.12 page 2", Text8_12Page2}, {"8.14 page 1", Text8_14Page1}, {"8.14 page 2", Text8_14Page2},
        {"8.15 page 1", Text8_15Page1}, {"8.15 page 2", Text8_15Page2}, {"8.16 page 1", Text8_16Page1},
        {"8.16 page 2", Text8_16Page2}, {"8.17 page 1", Text8_17Page1}, {"8.17 page 2", Text8_17Page2},
    },
    {{pw::RuleBlue}},
};

// No sizes are passed, so pw::AtSizes falls back on its default. The first argument is only a
// prefix for the test names and must stay unique among the instantiations of PageWidths.
INSTANTIATE_TEST_SUITE_P(Pages8, PageWidths, pw::AtSizes(Pages8), pw::ParamName);

}  // namespace
