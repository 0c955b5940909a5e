// Chapter 15, items 20 to 26: every text page keeps its lines left of
// design x 795 at every 4:3 window size.
#include "chapters/ch15/ch15_20.h"
#include "tests/page_widths.h"

namespace {

const pw::Chapter Pages15c = {
    "15.20",
    {
        {"15.20 page 1", TextPage15_20_1},
        {"15.20 page 2", TextPage15_20_2},
        {"15.20 page 3", TextPage15_20_3},
        {"15.21 page 1", TextPage15_21_1},
        {"15.21 page 2", TextPage15_21_2},
        {"15.21 page 3", TextPage15_21_3},
        {"15.21 page 4", TextPage15_21_4},
        {"15.21 page 5", TextPage15_21_5},
        {"15.21 page 6", TextPage15_21_6},
        {"15.22 page 1", TextPage15_22_1},
        {"15.22 page 2", TextPage15_22_2},
        {"15.22 page 3", TextPage15_22_3},
        {"15.22 page 4", TextPage15_22_4},
        {"15.22 page 5", TextPage15_22_5},
        {"15.22 page 6", TextPage15_22_6},
        {"15.22 page 7", TextPage15_22_7},
        {"15.23 page 1", TextPage15_23_1},
        {"15.23 page 2", TextPage15_23_2},
        {"15.24 page 1", TextPage15_24_1},
        {"15.24 page 2", TextPage15_24_2},
        {"15.24 page 3", TextPage15_24_3},
        {"15.24 page 4", TextPage15_24_4},
        {"15.24 page 5", TextPage15_24_5},
        {"15.24 page 6", TextPage15_24_6},
        {"15.24 page 7", TextPage15_24_7},
        {"15.26 page 1", TextPage15_26_1},
        {"15.26 page 2", TextPage15_26_2},
        {"15.26 page 3", TextPage15_26_3},
        {"15.26 page 4", TextPage15_26_4},
        {"15.26 page 5", TextPage15_26_5},
    },
};

INSTANTIATE_TEST_SUITE_P(Pages15c, PageWidths, pw::AtSizes(Pages15c), pw::ParamName);

}  // namespace
