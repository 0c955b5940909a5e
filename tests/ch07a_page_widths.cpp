// Chapter 7, illustrations 7.1-7.10: every text page keeps its lines left of
// design x 795 at every 4:3 window size (the rules ruled to the right edge
// aside).
#include "chapters/ch07/ch07.h"
#include "tests/page_widths.h"

namespace {

// Drives the shared PageWidths suite over the text pages of illustrations 7.1 to 7.10: this table
// pairs a label with the function that prints the page, and the instantiation below turns the
// table into test parameters. Nothing ties a label to its function, so a row that pairs the wrong
// two still compiles and reports under the wrong page. A new page is checked only once it has a
// row here.
const pw::Chapter Pages7_1To7_10 = {
    "7.4",
    {
        {"7.1 page 1", Text7_1Page1},   {"7.1 page 2", Text7_1Page2},   {"7.1 page 3", Text7_1Page3},
        {"7.1 page 4", Text7_1Page4},   {"7.1 page 5", Text7_1Page5},   {"7.1 page 6", Text7_1Page6},
        {"7.1 page 7", Text7_1Page7},   {"7.1 page 8", Text7_1Page8},   {"7.1 page 9", Text7_1Page9},
        {"7.1 page 10", Text7_1Page10}, {"7.2 page 1", Text7_2Page1},   {"7.2 page 2", Text7_2Page2},
        {"7.2 page 3", Text7_2Page3},   {"7.2 page 4", Text7_2Page4},   {"7.3 page 1", Text7_3Page1},
        {"7.3 page 2", Text7_3Page2},   {"7.4 page 1", Text7_4Page1},   {"7.4 page 2", Text7_4Page2},
        {"7.4 page 3", Text7_4Page3},   {"7.5 page 1", Text7_5Page1},   {"7.5 page 2", Text7_5Page2},
        {"7.6 page 1", Text7_6Page1},   {"7.6 page 2", Text7_6Page2},   {"7.7 page 1", Text7_7Page1},
        {"7.8 page 1", Text7_8Page1},   {"7.8 page 2", Text7_8Page2},   {"7.9 page 1", Text7_9Page1},
        {"7.9 page 2", Text7_9Page2},   {"7.9 page 3", Text7_9Page3},   {"7.9 page 4", Text7_9Page4},
        {"7.9 page 5", Text7_9Page5},   {"7.10 page 1", Text7_10Page1},
    },
    {{pw::RuleBlue}},
};

// Design x 795 of 800 falls at 795 x 1.6 = 1272 on a 1280-pixel window.
INSTANTIATE_TEST_SUITE_P(Pages7_1To7_10, PageWidths, pw::AtSizes(Pages7_1To7_10, pw::Sizes({{1280, 960}})),
                         pw::ParamName);

}  // namespace
