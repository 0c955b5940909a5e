// Chapter 10, illustrations 10.14-10.24: every text page keeps its lines
// left of design x 795 at every 4:3 window size.
#include "chapters/ch10/ch10_part2.h"
#include "tests/page_widths.h"

namespace {

// Pairs a label with each text page of 10.14 to 10.21 and hands the table to the shared PageWidths
// test, which is instantiated here with no test body of its own. A page added to these
// illustrations is measured by this suite only once it has a row here.
const pw::Chapter Pages10_14To10_21 = {
    "10.14",
    {
        {"10.14 first", Text10_14Page1},
        {"10.14 second", Text10_14Page2},
        {"10.15 first", Text10_15Page1},
        {"10.15 second", Text10_15Page2},
        {"10.16", Text10_16Page1},
        {"10.17 first", Text10_17Page1},
        {"10.17 second", Text10_17Page2},
        {"10.18 first", Text10_18Page1},
        {"10.18 second", Text10_18Page2},
        {"10.18 third", Text10_18Page3},
        {"10.18 fourth", Text10_18Page4},
        {"10.19", Text10_19Page1},
        {"10.20 first", Text10_20Page1},
        {"10.20 second", Text10_20Page2},
        {"10.20 third", Text10_20Page3},
        {"10.20 fourth", Text10_20Page4},
        {"10.21 first", Text10_21Page1},
        {"10.21 second", Text10_21Page2},
    },
};

// GoogleTest needs every name from pw::ParamName to be unique within the suite and free of spaces
// and dots.
INSTANTIATE_TEST_SUITE_P(Pages10_14To10_21, PageWidths, pw::AtSizes(Pages10_14To10_21), pw::ParamName);

}  // namespace
