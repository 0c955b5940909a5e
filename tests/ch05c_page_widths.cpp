// Chapter 5, illustrations 5.26-5.32: every text page keeps its lines left
// of design x 795 at every 4:3 window size (the rule of 5.32's second page,
// ruled to the right edge, aside).
#include "chapters/ch05/ch05_part3.h"
#include "tests/page_widths.h"

namespace {

const pw::Chapter Pages5_26To5_32 = {
    "5.26",
    {
        {"5.26 page 1", Text5_26Page1},
        {"5.26 page 2", Text5_26Page2},
        {"5.26 page 3", Text5_26Page3},
        {"5.27 page 1", Text5_27Page1},
        {"5.27 page 2", [] { Text5_27Page2(0); }},
        {"5.27 page 3", [] { Text5_27Page3(0); }},
        {"5.27 page 4", [] { Text5_27Page4(0); }},
        {"5.27 page 5", Text5_27Page5},
        {"5.28 page 1", Text5_28Page1},
        {"5.29 page 1", Text5_29Page1},
        {"5.30 page 1", Text5_30Page1},
        {"5.30 page 2", Text5_30Page2},
        {"5.30 page 3", Text5_30Page3},
        {"5.31 page 1", Text5_31Page1},
        {"5.31 page 2", Text5_31Page2},
        {"5.32 page 1", Text5_32Page1},
        {"5.32 page 2", Text5_32Page2},
    },
    {{pw::RuleBlue}},
};

INSTANTIATE_TEST_SUITE_P(Pages5_26To5_32, PageWidths, pw::AtSizes(Pages5_26To5_32), pw::ParamName);

}  // namespace
