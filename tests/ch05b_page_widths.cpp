// Chapter 5, illustrations 5.18-5.25: every text page keeps its lines left
// of design x 795 at every 4:3 window size (the rules ruled to the right
// edge aside).
#include "chapters/ch05/ch05_part2.h"
#include "tests/page_widths.h"

namespace {

const pw::Chapter Pages5_18To5_25 = {
    "5.18",
    {
        {"5.18 page 1", Text5_18Page1},
        {"5.18 page 2", Text5_18Page2},
        {"5.19 page 1", Text5_19Page1},
        {"5.19 page 2", Text5_19Page2},
        {"5.20 page 1", Text5_20Page1},
        {"5.20 page 2", Text5_20Page2},
        {"5.20 page 3", Text5_20Page3},
        {"5.21 page 1", Text5_21Page1},
        {"5.21 page 2", Text5_21Page2},
        {"5.22 page 1", Text5_22Page1},
        {"5.22 page 2", Text5_22Page2},
        {"5.23 page 1", Text5_23Page1},
        {"5.23 page 2", Text5_23Page2},
        {"5.24 page 1", Text5_24Page1},
        {"5.25 page 1", Text5_25Page1},
        {"5.25 page 2", Text5_25Page2},
        {"5.25 page 3", Text5_25Page3},
        {"5.25 page 4", Text5_25Page4},
    },
    {{pw::RuleBlue}},
};

INSTANTIATE_TEST_SUITE_P(Pages5_18To5_25, PageWidths, pw::AtSizes(Pages5_18To5_25), pw::ParamName);

}  // namespace
