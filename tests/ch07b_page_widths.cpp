// Chapter 7, illustrations 7.11-7.17: every text page keeps its lines left
// of design x 795 at every 4:3 window size.
#include "chapters/ch07/ch07_part2.h"
#include "tests/page_widths.h"

namespace {

// Feeds the text pages of illustrations 7.11 to 7.17 to the shared PageWidths suite, one row a
// page. The rows don't run in number order, 7.17 standing before 7.14 and 7.15, so look a page up
// by its label. Unlike the tables for 7.1-7.10 and chapter 8, this one names no rule colour.
const pw::Chapter Pages7_11To7_17 = {
    "7.11",
    {
        {"7.11 page 1", Text7_11Page1}, {"7.11 page 2", Text7_11Page2}, {"7.12 page 1", Text7_12Page1},
        {"7.13 page 1", Text7_13Page1}, {"7.16 page 1", Text7_16Page1}, {"7.16 page 2", Text7_16Page2},
        {"7.16 page 3", Text7_16Page3}, {"7.17 page 1", Text7_17Page1}, {"7.17 page 2", Text7_17Page2},
        {"7.17 page 3", Text7_17Page3}, {"7.17 page 4", Text7_17Page4}, {"7.17 page 5", Text7_17Page5},
        {"7.17 page 6", Text7_17Page6}, {"7.14 page 1", Text7_14Page1}, {"7.14 page 2", Text7_14Page2},
        {"7.14 page 3", Text7_14Page3}, {"7.14 page 4", Text7_14Page4}, {"7.14 page 5", Text7_14Page5},
        {"7.14 page 6", Text7_14Page6}, {"7.14 page 7", Text7_14Page7}, {"7.15 page 1", Text7_15Page1},
        {"7.15 page 2", Text7_15Page2}, {"7.15 page 3", Text7_15Page3}, {"7.15 page 4", Text7_15Page4},
        {"7.15 page 5", Text7_15Page5},
    },
};

// At 1152 pixels the scale is 1.44, so the limit falls between pixels, at 1144.8.
INSTANTIATE_TEST_SUITE_P(Pages7_11To7_17, PageWidths,
                         pw::AtSizes(Pages7_11To7_17, pw::Sizes({{1152, 864}, {1280, 960}})), pw::ParamName);

}  // namespace
