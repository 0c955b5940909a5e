// Chapter 5, illustrations 5.1-5.17: every text page keeps its lines left of
// design x 795 at every 4:3 window size (the rules ruled to the right edge
// aside).
#include "chapters/ch05/ch05.h"
#include "tests/page_widths.h"

namespace {

// Feeds the pages of illustrations 5.1 to 5.17 to the shared page-width tests as a table that
// pairs a label with the page's text, so the checking itself stays in the shared harness. A page
// is covered here only if it has an entry: a new text page needs its own line, or its width goes
// unchecked by this table. Entries for 5.5 stand between those of 5.3 and 5.4, so the list does
// not run in number order.
const pw::Chapter Pages5_1To5_17 = {
    "5.1",
    {
        {"5.1 page 1", Text5_1Page1},   {"5.1 page 2", Text5_1Page2},   {"5.2 page 1", Text5_2Page1},
        {"5.2 page 2", Text5_2Page2},   {"5.2 page 3", Text5_2Page3},   {"5.2 page 4", Text5_2Page4},
        {"5.3 page 1", Text5_3Page1},   {"5.3 page 2", Text5_3Page2},   {"5.3 page 3", Text5_3Page3},
        {"5.3 page 4", Text5_3Page4},   {"5.3 page 5", Text5_3Page5},   {"5.5 page 1", Text5_5Page1},
        {"5.4 page 1", Text5_4Page1},   {"5.4 page 2", Text5_4Page2},   {"5.4 page 3", Text5_4Page3},
        {"5.4 page 4", Text5_4Page4},   {"5.4 page 5", Text5_4Page5},   {"5.6 page 1", Text5_6Page1},
        {"5.6 page 2", Text5_6Page2},   {"5.6 page 3", Text5_6Page3},   {"5.7 page 1", Text5_7Page1},
        {"5.8 page 1", Text5_8Page1},   {"5.8 page 2", Text5_8Page2},   {"5.8 page 3", Text5_8Page3},
        {"5.9 page 1", Text5_9Page1},   {"5.9 page 2", Text5_9Page2},   {"5.9 page 3", Text5_9Page3},
        {"5.9 page 4", Text5_9Page4},   {"5.9 page 5", Text5_9Page5},   {"5.10 page 1", Text5_10Page1},
        {"5.10 page 2", Text5_10Page2}, {"5.10 page 3", Text5_10Page3}, {"5.10 page 4", Text5_10Page4},
        {"5.11 page 1", Text5_11Page1}, {"5.12 page 1", Text5_12Page1}, {"5.13 page 1", Text5_13Page1},
        {"5.14 page 1", Text5_14Page1}, {"5.15 page 1", Text5_15Page1}, {"5.15 page 2", Text5_15Page2},
        {"5.16 page 1", Text5_16Page1}, {"5.16 page 2", Text5_16Page2}, {"5.17 page 1", Text5_17Page1},
        {"5.17 page 2", Text5_17Page2},
    },
    {{pw::RuleBlue}},
};

// The first argument is only the prefix of the test names, though it is spelled like the table.
// GoogleTest requires it to differ from other prefixes used with PageWidths in the same program.
INSTANTIATE_TEST_SUITE_P(Pages5_1To5_17, PageWidths, pw::AtSizes(Pages5_1To5_17), pw::ParamName);

}  // namespace
