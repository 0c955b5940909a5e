// Chapter 14, problems 14.1 to 14.16: every text page keeps its lines inside
// its column at every 4:3 window size.  The pages of 14.1 stand in the left
// column, which the last step keeps while it wipes the drawing from x 425.
#include "chapters/ch14/ch14_1.h"
#include "tests/page_widths.h"

namespace {

// Lists the text pages to be measured, and the instantiation below turns the list into tests. An
// entry gives a label, a callable that draws the page, the right limit of its column and, where
// needed, the left edge and the problem's item; the pages of 14.1 leave the last two at their
// defaults. For example, the pages of 14.2 must fit between x 440 and 795. Text14_7Page2 takes an
// argument, so lambdas wrap it, once for each of the two values listed. A new page is measured
// only after it has been entered here.
const pw::Chapter Pages14_1To14_16 = {
    "14.1",
    {
        {"14.1 page 1", Text14_1Page1, 425},
        {"14.1 page 2", Text14_1Page2, 425},
        {"14.1 page 3", Text14_1Page3, 425},
        {"14.1 page 4", Text14_1Page4, 425},
        {"14.2 page 1", Text14_2Page1, 795, 440, "14.2"},
        {"14.2 page 2", Text14_2Page2, 795, 440, "14.2"},
        {"14.3 page 1", Text14_3Page1, 795, 405, "14.3"},
        {"14.3 page 2", Text14_3Page2, 795, 405, "14.3"},
        {"14.4 page 1", Text14_4Page1, 795, 405, "14.4"},
        {"14.4 page 2", Text14_4Page2, 795, 405, "14.4"},
        {"14.5 page 1", Text14_5Page1, 795, 425, "14.5"},
        {"14.5 page 2", Text14_5Page2, 795, 425, "14.5"},
        {"14.6 page 1", Text14_6Page1, 795, 375, "14.6"},
        {"14.6 page 2", Text14_6Page2, 795, 375, "14.6"},
        {"14.6 page 3", Text14_6Page3, 795, 375, "14.6"},
        {"14.6 page 4", Text14_6Page4, 795, 375, "14.6"},
        {"14.6 page 5", Text14_6Page5, 795, 375, "14.6"},
        {"14.6 page 6", Text14_6Page6, 795, 375, "14.6"},
        {"14.6 page 7", Text14_6Page7, 795, 375, "14.6"},
        {"14.7 page 1", Text14_7Page1, 795, 420, "14.7"},
        {"14.7 page 2, red", [] { Text14_7Page2(1); }, 795, 420, "14.7"},
        {"14.7 page 2", [] { Text14_7Page2(2); }, 795, 420, "14.7"},
        {"14.7 page 3", Text14_7Page3, 795, 420, "14.7"},
        {"14.7 page 4", Text14_7Page4, 795, 420, "14.7"},
        {"14.7 page 5", Text14_7Page5, 795, 420, "14.7"},
        {"14.8 page 1", Text14_8Page1, 795, 420, "14.8"},
        {"14.8 page 2", Text14_8Page2, 795, 420, "14.8"},
        {"14.8 page 3", Text14_8Page3, 795, 420, "14.8"},
        {"14.8 page 4", Text14_8Page4, 795, 420, "14.8"},
        {"14.8 page 5", Text14_8Page5, 795, 420, "14.8"},
        {"14.8 page 6", Text14_8Page6, 795, 420, "14.8"},
        {"14.9 page 1", Text14_9Page1, 795, 420, "14.9"},
        {"14.9 page 2", Text14_9Page2, 795, 420, "14.9"},
        {"14.9 page 3", Text14_9Page3, 795, 420, "14.9"},
        {"14.9 page 4", Text14_9Page4, 795, 420, "14.9"},
        {"14.9 page 5", Text14_9Page5, 795, 420, "14.9"},
        {"14.9 page 6", Text14_9Page6, 795, 420, "14.9"},
        {"14.10 page 1", Text14_10Page1, 795, 410, "14.10"},
        {"14.10 page 2", Text14_10Page2, 795, 410, "14.10"},
        {"14.10 page 3", Text14_10Page3, 795, 410, "14.10"},
        {"14.10 page 4", Text14_10Page4, 795, 410, "14.10"},
        {"14.11 page 1", Text14_11Page1, 795, 400, "14.11"},
        {"14.11 page 2", Text14_11Page2, 795, 400, "14.11"},
        {"14.11 page 3", Text14_11Page3, 795, 400, "14.11"},
        {"14.11 page 4", Text14_11Page4, 795, 400, "14.11"},
        {"14.11 page 5", Text14_11Page5, 795, 400, "14.11"},
        {"14.12 page 1", Text14_12Page1, 795, 400, "14.12"},
        {"14.12 page 2", Text14_12Page2, 795, 400, "14.12"},
        {"14.12 page 3", Text14_12Page3, 795, 400, "14.12"},
        {"14.12 page 4", Text14_12Page4, 795, 400, "14.12"},
        {"14.12 page 5", Text14_12Page5, 795, 400, "14.12"},
        {"14.13 page 1", Text14_13Page1, 795, 440, "14.13"},
        {"14.13 page 2", Text14_13Page2, 795, 440, "14.13"},
        {"14.13 page 3", Text14_13Page3, 795, 440, "14.13"},
        {"14.13 page 4", Text14_13Page4, 795, 440, "14.13"},
        {"14.14 page 1", Text14_14Page1, 795, 430, "14.14"},
        {"14.14 page 2", Text14_14Page2, 795, 430, "14.14"},
        {"14.14 page 3", Text14_14Page3, 795, 430, "14.14"},
        {"14.14 page 4", Text14_14Page4, 795, 430, "14.14"},
        {"14.14 page 5", Text14_14Page5, 795, 430, "14.14"},
        // 14.15 sets its pages in the top left corner, left of the drawing.
        {"14.15 page 1", Text14_15Page1, 430, 15, "14.15"},
        {"14.15 page 2", Text14_15Page2, 410, 15, "14.15"},
        {"14.15 page 3", Text14_15Page3, 410, 15, "14.15"},
        {"14.16 page 1", Text14_16Page1, 795, 430, "14.16"},
        {"14.16 page 2", Text14_16Page2, 795, 430, "14.16"},
        {"14.16 page 3", Text14_16Page3, 795, 430, "14.16"},
        {"14.16 page 4", Text14_16Page4, 795, 430, "14.16"},
    },
    // The statement rules run to the window's edge in their own colour.
    {{pw::RuleBlue}},
    true,
};

INSTANTIATE_TEST_SUITE_P(Pages14_1To14_16, PageWidths, pw::AtSizes(Pages14_1To14_16), pw::ParamName);

}  // namespace
