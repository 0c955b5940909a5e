// Chapter 10, illustrations 10.1-10.13: every text page keeps its lines left
// of design x 795 at every 4:3 window size.
#include "chapters/ch10/ch10.h"
#include "tests/page_widths.h"

namespace {

// Lists the text pages of illustrations 10.1-10.13 as label and drawing function, and instantiates
// the shared PageWidths test over them. Unlike the Chapter 9 table it gives no third field, so
// that field keeps its default and RuleBlue is not passed.
const pw::Chapter Pages10_1To10_13 = {
    "10.1",
    {
        {"10.1", Text10_1Page1},
        {"10.2", Text10_2Page1},
        {"10.3", Text10_3Page1},
        {"10.4", Text10_4Page1},
        {"10.5", Text10_5Page1},
        {"10.6 method", Text10_6Page1},
        {"10.6 visibility", Text10_6Page2},
        {"10.7", Text10_7Page1},
        {"10.8", Text10_8Page1},
        {"10.10", Text10_10Page1},
        {"10.13 method", Text10_13Page1},
        {"10.13 traces", Text10_13Page2},
        {"10.13 points", Text10_13Page3},
        {"10.12 method", Text10_12Page1},
        {"10.12 steps", Text10_12Page2},
        {"10.11 method", Text10_11Page1},
        {"10.11 two cones", Text10_11Page2},
        {"10.11 cone and cylinder", Text10_11Page3},
        {"10.11 two cylinders", Text10_11Page4},
        {"10.9 method", Text10_9Page1},
        {"10.9 special points", Text10_9Page2},
        {"10.9 radii", Text10_9Page3},
    },
};

// The first argument prefixes the test names, so it must differ from other instantiations of
// PageWidths linked into the same program, as Pages9 does.
INSTANTIATE_TEST_SUITE_P(Pages10_1To10_13, PageWidths, pw::AtSizes(Pages10_1To10_13), pw::ParamName);

}  // namespace
