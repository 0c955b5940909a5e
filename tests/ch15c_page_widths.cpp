// Chapter 15, items 20 to 26: every text page keeps its lines left of
// design x 795 at every 4:3 window size.
#include "chapters/ch15/ch15_20.h"
#include "tests/page_widths.h"

namespace {

// Pairs a readable label with the text function of each page in items 15.20 to 15.24 and 15.26,
// and hands the table to the parameterized PageWidths suite, whose checks live in the shared
// header. A page missing from the table goes unchecked here without any failure, so a new page
// needs its own entry.
const pw::Chapter Pages15c = {
    "15.20",
    {
        {"15.20 page 1", Text15_20Page1}, {"15.20 page 2", Text15_20Page2}, {"15.20 page 3", Text15_20Page3},
        {"15.21 page 1", Text15_21Page1}, {"15.21 page 2", Text15_21Page2}, {"15.21 page 3", Text15_21Page3},
        {"15.21 page 4", Text15_21Page4}, {"15.21 page 5", Text15_21Page5}, {"15.21 page 6", Text15_21Page6},
        {"15.22 page 1", Text15_22Page1}, {"15.22 page 2", Text15_22Page2}, {"15.22 page 3", Text15_22Page3},
        {"15.22 page 4", Text15_22Page4}, {"15.22 page 5", Text15_22Page5}, {"15.22 page 6", Text15_22Page6},
        {"15.22 page 7", Text15_22Page7}, {"15.23 page 1", Text15_23Page1}, {"15.23 page 2", Text15_23Page2},
        {"15.24 page 1", Text15_24Page1}, {"15.24 page 2", Text15_24Page2}, {"15.24 page 3", Text15_24Page3},
        {"15.24 page 4", Text15_24Page4}, {"15.24 page 5", Text15_24Page5}, {"15.24 page 6", Text15_24Page6},
        {"15.24 page 7", Text15_24Page7}, {"15.26 page 1", Text15_26Page1}, {"15.26 page 2", Text15_26Page2},
        {"15.26 page 3", Text15_26Page3}, {"15.26 page 4", Text15_26Page4}, {"15.26 page 5", Text15_26Page5},
    },
};

// The first Pages15c is only the prefix of the test names; the one inside AtSizes is the table.
// GoogleTest needs the names from ParamName to be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Pages15c, PageWidths, pw::AtSizes(Pages15c), pw::ParamName);

}  // namespace
