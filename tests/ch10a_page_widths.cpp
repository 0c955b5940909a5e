// Chapter 10, illustrations 10.1-10.13: every text page keeps its lines left
// of design x 795 at every 4:3 window size.
#include "chapters/ch10/ch10.h"
#include "tests/page_widths.h"

namespace {

const pw::Chapter Pages10_1To10_13 = {
    "10.1",
    {
        {"10.1", Text10_1}, {"10.2", Text10_2}, {"10.3", Text10_3}, {"10.4", Text10_4}, {"10.5", Text10_5},
        {"10.6 method", Text10_6Method}, {"10.6 visibility", Text10_6Visibility},
        {"10.7", Text10_7}, {"10.8", Text10_8},
        {"10.10", Text10_10}, {"10.13 method", Text10_13Method}, {"10.13 traces", Text10_13Traces}, {"10.13 points", Text10_13Points}, {"10.12 method", Text10_12Method}, {"10.12 steps", Text10_12Steps}, {"10.11 method", Text10_11Method}, {"10.11 two cones", Text10_11TwoCones},
        {"10.11 cone and cylinder", Text10_11ConeCylinder}, {"10.11 two cylinders", Text10_11TwoCylinders}, {"10.9 method", Text10_9Method}, {"10.9 special points", Text10_9SpecialPoints}, {"10.9 radii", Text10_9Radii},
    },
};

INSTANTIATE_TEST_SUITE_P(Pages10_1To10_13, PageWidths, pw::AtSizes(Pages10_1To10_13), pw::ParamName);

}  // namespace
