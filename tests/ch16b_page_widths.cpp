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

const pw::Chapter Pages16_7 = {
    "16.7",
    {
        {"16.7 page 1", Text16_7Page1},
        {"16.7 page 2", Text16_7Page2},
        {"16.7 page 3", Text16_7Page3},
    },
    {},
    true,
};
INSTANTIATE_TEST_SUITE_P(Pages16_7, PageWidths, pw::AtSizes(Pages16_7), pw::ParamName);

// The first page of 16.8 ends left of the rule at design x 440 that closes
// it.
const pw::Chapter Pages16_8 = {
    "16.8",
    {
        {"16.8 page 1", Text16_8Page1, 437},
        {"16.8 page 2", Text16_8Page2, 795, 445},
        {"16.8 page 3", Text16_8Page3},
    },
    {{pw::RuleBlue}},
    true,
};
INSTANTIATE_TEST_SUITE_P(Pages16_8, PageWidths, pw::AtSizes(Pages16_8), pw::ParamName);

// The pages of 16.9 and 16.10 stand in the column right of the drawing.
const pw::Chapter Pages16_9 = {
    "16.9",
    {
        {"16.9 page 1", Text16_9Page1, 795, 320},
        {"16.9 page 2", Text16_9Page2, 795, 320},
    },
    {},
    true,
};
INSTANTIATE_TEST_SUITE_P(Pages16_9, PageWidths, pw::AtSizes(Pages16_9), pw::ParamName);

const pw::Chapter Pages16_10 = {
    "16.10",
    {
        {"16.10 page 1", Text16_10Page1, 795, 455},
        {"16.10 page 2", Text16_10Page2, 795, 455},
        {"16.10 page 3", Text16_10Page3, 795, 455},
    },
    {},
    true,
};
INSTANTIATE_TEST_SUITE_P(Pages16_10, PageWidths, pw::AtSizes(Pages16_10), pw::ParamName);

}  // namespace
