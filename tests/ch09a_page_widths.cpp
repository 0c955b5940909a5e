// Chapter 9: every text page keeps its lines left of design x 795 at every
// 4:3 window size (the rules drawn to the right edge in ThinPen 4 aside).
#include "chapters/ch09/ch09.h"
#include "tests/page_widths.h"

namespace {

// Pairs labels with the functions that draw the Chapter 9 text pages and feeds them to the shared
// PageWidths test, one case per value that AtSizes yields. Page 5 of 9.9 has two rows because it
// has two drawing functions, one for after the second step and one for after the solution. A page
// is tested only if it has a row here.
const pw::Chapter Pages9 = {
    "9.1",
    {
        {"9.1", Text9_1Page1},
        {"9.2", Text9_2Page1},
        {"9.3", Text9_3Page1},
        {"9.4", Text9_4Page1},
        {"9.5 page 1", Text9_5Page1},
        {"9.5 page 2", Text9_5Page2},
        {"9.5 page 3", Text9_5Page3},
        {"9.5 page 4", Text9_5Page4},
        {"9.6", Text9_6Page1},
        {"9.7 page 1", Text9_7Page1},
        {"9.7 page 2", Text9_7Page2},
        {"9.8", Text9_8Page1},
        {"9.9 page 1", Text9_9Page1},
        {"9.9 page 2", Text9_9Page2},
        {"9.9 page 3", Text9_9Page3},
        {"9.9 page 4", Text9_9Page4},
        {"9.9 page 5", Text9_9Page5AfterSecondStep},
        {"9.9 page 5 high", Text9_9Page5AfterSolution},
        {"9.10 page 1", Text9_10Page1},
        {"9.10 page 2", Text9_10Page2},
        {"9.10 page 3", Text9_10Page3},
        {"9.10 page 4", Text9_10Page4},
        {"9.11 page 1", Text9_11Page1},
        {"9.11 page 2", Text9_11Page2},
        {"9.11 page 3", Text9_11Page3},
        {"9.11 page 4", Text9_11Page4},
        {"9.12 page 1", Text9_12Page1},
        {"9.12 page 2", Text9_12Page2},
        {"9.14 page 1", Text9_14Page1},
        {"9.14 page 2", Text9_14Page2},
        {"9.14 page 3", Text9_14Page3},
        {"9.14 page 4", Text9_14Page4},
    },
    {{pw::RuleBlue}},
};

// GoogleTest evaluates the generator while it initialises, after Pages9 has been constructed. The
// names ParamName returns must be unique within the suite.
INSTANTIATE_TEST_SUITE_P(Pages9, PageWidths, pw::AtSizes(Pages9), pw::ParamName);

}  // namespace
