// Chapter 12, items 12, 15 and 16: every text page keeps its lines left of
// its margin at every 4:3 window size: the page of 12.15 left of x 795, the
// pages of 12.12 and 12.16, under the views, clear of the picture at their
// right.
#include "chapters/ch12/ch12_part3.h"
#include "tests/page_widths.h"

namespace {

const pw::Chapter Pages12_12To12_16 = {
    "12.15",
    {
        {"12.12 page 1", Text12_12Page1, 360},
        {"12.15 page 1", Text12_15Page1, 795},
        {"12.16 page 1", Text12_16Page1, 440},
    },
};

INSTANTIATE_TEST_SUITE_P(Pages12_12To12_16, PageWidths, pw::AtSizes(Pages12_12To12_16, pw::Sizes({{1152, 864}})),
                         pw::ParamName);

}  // namespace
