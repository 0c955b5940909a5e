// Chapter 15, item 25: every text page keeps its lines left of design x 795
// at every 4:3 window size.
#include "chapters/ch15/ch15_20.h"
#include "tests/page_widths.h"

namespace {

const pw::Chapter Pages15g = {
    "15.25",
    {
        {"15.25 page 1", TextPage15_25_1},
        {"15.25 page 2", TextPage15_25_2},
        {"15.25 page 3", TextPage15_25_3},
        {"15.25 page 4", TextPage15_25_4},
        {"15.25 page 5", TextPage15_25_5},
        {"15.25 page 6", TextPage15_25_6},
        {"15.25 page 7", TextPage15_25_7},
        {"15.25 page 8", TextPage15_25_8},
        {"15.25 page 9", TextPage15_25_9},
        {"15.25 page 10", TextPage15_25_10},
    },
};

INSTANTIATE_TEST_SUITE_P(Pages15g, PageWidths, pw::AtSizes(Pages15g), pw::ParamName);

}  // namespace
