// Chapter 10, illustrations 10.14-10.24: every text page keeps its lines
// left of design x 795 at every 4:3 window size.
#include "chapters/ch10/ch10_part2.h"
#include "tests/page_widths.h"

namespace {

const pw::Chapter Pages10_14To10_21 = {
    "10.14",
    {
        {"10.14 first", TextPage10_14_1},
        {"10.14 second", TextPage10_14_2},
        {"10.15 first", TextPage10_15_1},
        {"10.15 second", TextPage10_15_2},
        {"10.16", TextPage10_16_1},
        {"10.17 first", TextPage10_17_1},
        {"10.17 second", TextPage10_17_2},
        {"10.18 first", TextPage10_18_1},
        {"10.18 second", TextPage10_18_2},
        {"10.18 third", TextPage10_18_3},
        {"10.18 fourth", TextPage10_18_4},
        {"10.19", TextPage10_19_1},
        {"10.20 first", TextPage10_20_1},
        {"10.20 second", TextPage10_20_2},
        {"10.20 third", TextPage10_20_3},
        {"10.20 fourth", TextPage10_20_4},
        {"10.21 first", TextPage10_21_1},
        {"10.21 second", TextPage10_21_2},
    },
};

INSTANTIATE_TEST_SUITE_P(Pages10_14To10_21, PageWidths, pw::AtSizes(Pages10_14To10_21), pw::ParamName);

}  // namespace
