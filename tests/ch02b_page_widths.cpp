// Chapter 2, illustrations 2.10-2.17: every text page keeps its lines left
// of design x 795 at every window size, the wide ones (16:9, 5:4) and those
// below 800x600 included (the rule 2.10's second page draws under its
// heading across the whole width aside).
#include "chapters/ch02/ch02_part2.h"
#include "tests/page_widths.h"

namespace {

// Pairs a name for each text page with a call that prints it, and hands the table to the shared
// PageWidths suite, so a page is covered only if it has an entry here. Entries are called without
// arguments, so a page function that takes one is wrapped in a lambda that fixes its value, as
// with 1 for 2.15 page 1.
const pw::Chapter Pages2_10To2_17 = {
    "2.10",
    {
        {"2.10 page 1", Text2_10Page1},
        {"2.10 page 2", Text2_10Page2},
        {"2.11 page 1", Text2_11Page1},
        {"2.11 page 2", Text2_11Page2},
        {"2.11 page 3", Text2_11Page3},
        {"2.11 page 4", Text2_11Page4},
        {"2.12 page 1", Text2_12Page1},
        {"2.12 page 2", Text2_12Page2},
        {"2.13 page 1", Text2_13Page1},
        {"2.14 page 1", Text2_14Page1},
        {"2.15 page 1", [] { Text2_15Page1(1); }},
        {"2.15 page 2", Text2_15Page2},
        {"2.16 page 1", [] { Text2_16Page1(PolyhedraFirstPage::Surfaces); }},
        {"2.16 page 2", Text2_16Page2},
        {"2.16 page 3", Text2_16Page3},
        {"2.16 page 4", Text2_16Page4},
        {"2.16 page 5", Text2_16Page5},
        {"2.16 page 6", Text2_16Page6},
        {"2.16 page 7", [] { Text2_16Page7(PolyhedraPageInk::Black); }},
        {"2.16 page 8", Text2_16Page8},
        {"2.16 page 9", [] { Text2_16Page9(PolyhedraPageInk::Black); }},
        {"2.16 page 10", Text2_16Page10},
        {"2.16 page 11", Text2_16Page11},
        {"2.16 page 12", Text2_16Page12},
        {"2.17 page 1", Text2_17Page1},
        {"2.17 page 2", Text2_17Page2},
        {"2.17 page 3",
         [] {
             // Four calls, p = 0 to 3, run under a single entry, so the lines printed for every
             // one of these values belong to the same case.
             for (int p = 0; p < 4; ++p) Text2_17Page3(p);
         }},
        {"2.17 page 4",
         [] {
             // This page takes one value more than page 3: p runs from 0 to 4.
             for (int p = 0; p < 5; ++p) Text2_17Page4(p);
         }},
        {"2.17 page 5", Text2_17Page5},
        {"2.17 page 6",
         [] {
             // The bound is inclusive here, unlike the two loops above: p takes 0, 1 and 2.
             for (int p = 0; p <= 2; ++p) Text2_17Page6(p);
         }},
        {"2.17 page 7", Text2_17Page7},
        {"2.17 page 8", Text2_17Page8},
        {"2.17 page 9", Text2_17Page9},
    },
    {{pw::RuleBlue}},
};

// The cases come from the table combined with the size list, so a new table entry needs no test
// body of its own.
INSTANTIATE_TEST_SUITE_P(Pages2_10To2_17, PageWidths, pw::AtSizes(Pages2_10To2_17, pw::Sizes(pw::Wide)), pw::ParamName);

}  // namespace
