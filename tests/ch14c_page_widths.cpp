// Chapter 14, problems 14.38 to 14.58: every text page keeps its lines left
// of design x 795 at every 4:3 window size, and prints nothing while the
// text is hidden.
#include "chapters/ch14/ch14_38.h"
#include "tests/page_widths.h"

namespace {

const pw::Chapter Pages14_38 = {
    "14.38",
    {
        {"14.38 page 1", TextPage14_38_1},
        {"14.38 page 2", TextPage14_38_2},
        {"14.39 page 1", TextPage14_39_1},
        {"14.39 page 2", TextPage14_39_2},
        {"14.39 page 3", TextPage14_39_3},
        {"14.39 page 4", TextPage14_39_4},
        {"14.40 page 1", TextPage14_40_1},
        {"14.40 page 2", TextPage14_40_2},
        {"14.40 page 3", TextPage14_40_3},
        {"14.40 page 4", TextPage14_40_4},
        {"14.40 page 5", TextPage14_40_5},
        {"14.40 page 6", TextPage14_40_6},
        {"14.41 page 1", TextPage14_41_1},
        {"14.41 page 2", TextPage14_41_2},
        {"14.41 page 3", TextPage14_41_3},
        {"14.41 page 4", TextPage14_41_4},
        {"14.41 page 5", TextPage14_41_5},
        {"14.41 page 6", TextPage14_41_6},
        {"14.42 page 1", TextPage14_42_1},
        {"14.42 page 2", TextPage14_42_2},
        {"14.43 page 1", TextPage14_43_1},
        {"14.43 page 2", TextPage14_43_2},
        {"14.43 page 3", TextPage14_43_3},
        {"14.43 page 4", TextPage14_43_4},
        {"14.44 page 1", TextPage14_44_1},
        {"14.44 page 2", TextPage14_44_2},
        {"14.44 page 3", TextPage14_44_3},
        {"14.44 page 4", TextPage14_44_4},
        {"14.44 page 5", TextPage14_44_5},
        {"14.44 page 6", TextPage14_44_6},
        {"14.45 page 1", TextPage14_45_1},
        {"14.45 page 2", TextPage14_45_2},
        {"14.45 page 3", TextPage14_45_3},
        {"14.45 page 4", TextPage14_45_4},
        {"14.46 page 1", TextPage14_46_1},
        {"14.46 page 2", TextPage14_46_2},
        {"14.46 page 3", TextPage14_46_3},
        {"14.46 page 4", TextPage14_46_4},
        {"14.46 page 5", TextPage14_46_5},
        {"14.46 page 6", TextPage14_46_6},
        {"14.47 page 1", TextPage14_47_1},
        {"14.47 page 2", TextPage14_47_2},
        {"14.47 page 3", TextPage14_47_3},
        {"14.47 page 4", TextPage14_47_4},
        {"14.48 page 1", TextPage14_48_1},
        {"14.48 page 2", TextPage14_48_2},
    },
    {{pw::RuleBlue}, true},
    true,
};

INSTANTIATE_TEST_SUITE_P(Pages14_38, PageWidths, pw::AtSizes(Pages14_38), pw::ParamName);

}  // namespace
