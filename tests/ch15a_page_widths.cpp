// Chapter 15, illustrations 15.1 to 15.9: every text page keeps its lines
// left of design x 795 at every 4:3 window size (and at 5:4 and 16:9), and
// prints nothing while the text is hidden.
#include "chapters/ch15/ch15_1.h"
#include "tests/page_widths.h"

namespace {

const pw::Chapter Pages15 = {
    "15.1",
    {
        {"15.1 page 1", TextPage15_1_1},
        {"15.1 page 2", TextPage15_1_2},
        {"15.1 page 3", TextPage15_1_3},
        {"15.1 page 4", TextPage15_1_4},
        {"15.1 page 5", TextPage15_1_5},
        {"15.1 page 6", TextPage15_1_6},
        {"15.1 page 7", TextPage15_1_7},
        {"15.1 page 8", TextPage15_1_8},
        {"15.1 page 9", TextPage15_1_9},
        {"15.1 page 10", TextPage15_1_10},
        {"15.2 page 1", TextPage15_2_1, 795, 0, "15.2"},
        {"15.2 page 2", TextPage15_2_2, 795, 0, "15.2"},
        {"15.2 page 3", TextPage15_2_3, 795, 0, "15.2"},
        {"15.2 page 4", TextPage15_2_4, 795, 0, "15.2"},
        {"15.2 page 5", TextPage15_2_5, 795, 0, "15.2"},
        {"15.2 page 6", TextPage15_2_6, 795, 0, "15.2"},
        {"15.2 page 7", TextPage15_2_7, 795, 0, "15.2"},
        {"15.2 page 8", TextPage15_2_8, 795, 0, "15.2"},
        {"15.3 page 1", TextPage15_3_1, 795, 0, "15.3"},
        {"15.3 page 2", TextPage15_3_2, 795, 0, "15.3"},
        {"15.3 page 3", TextPage15_3_3, 795, 0, "15.3"},
        {"15.3 page 4", TextPage15_3_4, 795, 0, "15.3"},
        {"15.3 page 5", TextPage15_3_5, 795, 0, "15.3"},
        {"15.4 page 1", TextPage15_4_1, 795, 0, "15.4"},
        {"15.4 page 2", TextPage15_4_2, 795, 0, "15.4"},
        {"15.4 page 3", TextPage15_4_3, 795, 0, "15.4"},
        {"15.4 page 4", TextPage15_4_4, 795, 0, "15.4"},
        {"15.4 page 5", TextPage15_4_5, 795, 0, "15.4"},
        {"15.4 page 6", TextPage15_4_6, 795, 0, "15.4"},
        {"15.4 page 7", [] { TextPage15_4_7(0); }, 795, 0, "15.4"},
        // The remark stays left of the plan that step 18 draws beside it.
        {"15.4 page 7 with its remark", [] { TextPage15_4_7(1); }, 795, 0, "15.4"},
        {"15.4 page 8", TextPage15_4_8, 795, 0, "15.4"},
        {"15.4 page 9", TextPage15_4_9, 430, 0, "15.4"},
        {"15.5 page 1", TextPage15_5_1, 795, 0, "15.5"},
        // The rules above the solutions run to the window's edge.
        {"15.5 page 2", TextPage15_5_2, 795, 0, "15.5"},
        {"15.5 page 3", TextPage15_5_3, 795, 0, "15.5"},
        {"15.5 page 4", TextPage15_5_4, 795, 0, "15.5"},
        {"15.5 page 5", TextPage15_5_5, 795, 0, "15.5"},
        {"15.5 page 6", TextPage15_5_6, 795, 0, "15.5"},
        {"15.5 page 7", TextPage15_5_7, 795, 0, "15.5"},
        // The statements stay left of the rule before the solutions.
        {"15.6 page 1", TextPage15_6_1, 438, 0, "15.6"},
        {"15.6 page 2", TextPage15_6_2, 795, 0, "15.6"},
        {"15.6 page 3", TextPage15_6_3, 423, 0, "15.6"},
        {"15.6 page 4", TextPage15_6_4, 795, 0, "15.6"},
        // The problem stays left of the separator before its solution.
        {"15.7 page 1", TextPage15_7_1, 428, 0, "15.7"},
        {"15.7 page 2", TextPage15_7_2, 795, 0, "15.7"},
        {"15.7 page 3", TextPage15_7_3, 795, 0, "15.7"},
        {"15.8 page 1", TextPage15_8_1, 795, 0, "15.8"},
        {"15.8 page 2", TextPage15_8_2, 795, 0, "15.8"},
        {"15.8 page 3", TextPage15_8_3, 795, 0, "15.8"},
        {"15.8 page 4", TextPage15_8_4, 795, 0, "15.8"},
        {"15.8 page 5", TextPage15_8_5, 795, 0, "15.8"},
        {"15.8 page 6", TextPage15_8_6, 795, 0, "15.8"},
        {"15.8 page 7", TextPage15_8_7, 795, 0, "15.8"},
        // The remark stays left of the horizon's vanishing point L'.
        {"15.8 page 8", TextPage15_8_8, 360, 0, "15.8"},
        {"15.9 page 1", TextPage15_9_1, 795, 0, "15.9"},
        {"15.9 page 2", TextPage15_9_2, 795, 0, "15.9"},
        {"15.9 page 3", TextPage15_9_3, 795, 0, "15.9"},
    },
    {{pw::RuleBlue}},
    true,
};

std::vector<pw::Size> AllShapes() {
    std::vector<pw::Size> sizes = pw::Sizes({{960, 720}, {1200, 900}, {1320, 990}});
    sizes.insert(sizes.end(), pw::Wide.begin(), pw::Wide.end());
    return sizes;
}

INSTANTIATE_TEST_SUITE_P(Pages15_1To15_9, PageWidths, pw::AtSizes(Pages15, AllShapes()), pw::ParamName);

}  // namespace
