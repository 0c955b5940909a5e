// Chapter 16, items 6 to 10: every text page keeps its lines left of its
// margin at every 4:3 window size (the pyramid's page left of the separator
// at design x 425 that closes it), and prints nothing while the text is
// hidden.
#include "chapters/ch16/ch16_6.h"
#include "tests/page_widths.h"

namespace {

const pw::Chapter Pages16_6 = {
    "16.6",
    {
        {"16.6 page 1", Text16_6Page1, 423},
        {"16.6 page 2", Text16_6Page2},
    },
    // The separator of the pyramid's page is drawn in ThinPen 4.
    {{pw::RuleBlue}},
    true,
};

INSTANTIATE_TEST_SUITE_P(Pages16_6, PageWidths, pw::AtSizes(Pages16_6), pw::ParamName);

}  // namespace
