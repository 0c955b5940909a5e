// Chapter 2, illustrations 2.1-2.9: every text page keeps its lines left of
// design x 795 at every window size, the wide ones (16:9, 5:4) and those
// below 800x600 included (the rule 2.4's second page draws above its lines
// to the right edge aside).  Each page is printed right after the
// illustration that calls it has been opened: some pages keep the body
// height an earlier page of the illustration set.
#include "chapters/ch02/ch02.h"
#include "tests/page_widths.h"

namespace {

// Lists the text pages of illustrations 2.1 to 2.9 as a table and hands it to the PageWidths
// tests, which run over it at a set of window sizes. Each row ties a print call to the
// illustration opened for it, so the two must change together. Pages printed by a function without
// arguments are named directly, while those that take a number are wrapped in a lambda, which
// gives every row the same call without arguments. The table is written by hand: a page without a
// row here is not covered by this suite.
const pw::Chapter Pages2_1To2_9 = {
    nullptr,
    {
        {.name = "2.1 page 1", .print = Text2_1Page1, .open = "2.1"},
        {.name = "2.1 page 2", .print = Text2_1Page2, .open = "2.1"},
        {.name = "2.1 page 3", .print = Text2_1Page3, .open = "2.1"},
        {.name = "2.1 page 4", .print = Text2_1Page4, .open = "2.1"},
        {.name = "2.2 page 1", .print = Text2_2Page1, .open = "2.2"},
        {.name = "2.2 page 2", .print = Text2_2Page2, .open = "2.2"},
        {.name = "2.2 page 3", .print = Text2_2Page3, .open = "2.2"},
        {.name = "2.2 page 4", .print = Text2_2Page4, .open = "2.2"},
        {.name = "2.2 page 5", .print = Text2_2Page5, .open = "2.2"},
        {.name = "2.2 page 6", .print = Text2_2Page6, .open = "2.2"},
        {.name = "2.3 page 1", .print = Text2_3Page1, .open = "2.3"},
        {.name = "2.3 page 2", .print = Text2_3Page2, .open = "2.3"},
        {.name = "2.3 page 3", .print = Text2_3Page3, .open = "2.3"},
        {.name = "2.4 page 1", .print = Text2_4Page1, .open = "2.4"},
        {.name = "2.4 page 2", .print = Text2_4Page2, .open = "2.4"},
        {.name = "2.5 page 1", .print = Text2_5Page1, .open = "2.5"},
        {.name = "2.5 page 2", .print = Text2_5Page2, .open = "2.5"},
        {.name = "2.5 page 3", .print = Text2_5Page3, .open = "2.5"},
        {.name = "2.5 page 4", .print = Text2_5Page4, .open = "2.5"},
        {.name = "2.5 page 5", .print = Text2_5Page5, .open = "2.5"},
        {.name = "2.5 page 6", .print = Text2_5Page6, .open = "2.5"},
        {.name = "2.5 page 7", .print = Text2_5Page7, .open = "2.5"},
        {.name = "2.5 page 8", .print = Text2_5Page8, .open = "2.5"},
        {.name = "2.5 page 9", .print = Text2_5Page9, .open = "2.5"},
        {.name = "2.6 page 1", .print = Text2_6Page1, .open = "2.6"},
        {.name = "2.6 page 2", .print = Text2_6Page2, .open = "2.6"},
        {.name = "2.6 page 3", .print = Text2_6Page3, .open = "2.6"},
        {.name = "2.6 page 4", .print = Text2_6Page4, .open = "2.6"},
        {.name = "2.6 page 5", .print = Text2_6Page5, .open = "2.6"},
        {.name = "2.6 page 6",
         .print =
             [] {
                 // One call of this row prints with p = 1, 2 and 3 in turn, with nothing run
                 // between them, so the row stands for the page with all three values and not for
                 // the last alone.
                 for (int p = 1; p <= 3; ++p) Text2_6Page6(p);
             },
         .open = "2.6"},
        {.name = "2.6 page 7", .print = Text2_6Page7, .open = "2.6"},
        {.name = "2.6 page 8", .print = Text2_6Page8, .open = "2.6"},
        {.name = "2.6 page 9", .print = Text2_6Page9, .open = "2.6"},
        {.name = "2.6 page 10", .print = Text2_6Page10, .open = "2.6"},
        {.name = "2.7 page 1", .print = Text2_7Page1, .open = "2.7"},
        {.name = "2.8 page 1", .print = Text2_8Page1, .open = "2.8"},
        {.name = "2.8 page 2", .print = Text2_8Page2, .open = "2.8"},
        {.name = "2.9 page 1", .print = Text2_9Page1, .open = "2.9"},
        {.name = "2.9 page 2",
         .print =
             [] {
                 // The bound belongs to this page: s runs through 1, 2, 3 and 4 here, and a
                 // further value would need the bound raised by hand.
                 for (int s = 1; s <= 4; ++s) Text2_9Page2(s);
             },
         .open = "2.9"},
        {.name = "2.9 page 3", .print = Text2_9Page3, .open = "2.9"},
        {.name = "2.9 page 4",
         .print =
             [] {
                 // Three values here, not the four of page 2, so the loops can't be swapped
                 // between rows.
                 for (int s = 1; s <= 3; ++s) Text2_9Page4(s);
             },
         .open = "2.9"},
        {.name = "2.9 page 5", .print = Text2_9Page5, .open = "2.9"},
        {.name = "2.9 page 6",
         .print =
             [] {
                 // Counts from 1, as the other loops do; 0 is never passed.
                 for (int s = 1; s <= 3; ++s) Text2_9Page6(s);
             },
         .open = "2.9"},
    },
    {{pw::RuleBlue}},
};

// The table is defined above in this same file, so it is built before anything here uses it.
// Googletest needs the names made by the last argument to be unique within the suite, so two rows
// should not share a name.
INSTANTIATE_TEST_SUITE_P(Pages2_1To2_9, PageWidths, pw::AtSizes(Pages2_1To2_9, pw::Sizes(pw::Wide)), pw::ParamName);

}  // namespace
