// Chapter 15, illustrations 15.1 to 15.9: every text page keeps its lines
// left of design x 795 at every 4:3 window size (and at 5:4 and 16:9), and
// prints nothing while the text is hidden.
#include "chapters/ch15/ch15_1.h"
#include "tests/page_widths.h"

namespace {

const pw::Chapter Pages15 = {
    "15.1",
    {
        {"15.1 page 1", Text15_1Page1},
        {"15.1 page 2", Text15_1Page2},
        {"15.1 page 3", Text15_1Page3},
        {"15.1 page 4", Text15_1Page4},
        {"15.1 page 5", Text15_1Page5},
        {"15.1 page 6", Text15_1Page6},
        {"15.1 page 7", Text15_1Page7},
        {"15.1 page 8", Text15_1Page8},
        {"15.1 page 9", Text15_1Page9},
        {"15.1 page 10", Text15_1Page10},
        {"15.2 page 1", Text15_2Page1, 795, 0, "15.2"},
        {"15.2 page 2", Text15_2Page2, 795, 0, "15.2"},
        {"15.2 page 3", Text15_2Page3, 795, 0, "15.2"},
        {"15.2 page 4", Text15_2Page4, 795, 0, "15.2"},
        {"15.2 page 5", Text15_2Page5, 795, 0, "15.2"},
        {"15.2 page 6", Text15_2Page6, 795, 0, "15.2"},
        {"15.2 page 7", Text15_2Page7, 795, 0, "15.2"},
        {"15.2 page 8", Text15_2Page8, 795, 0, "15.2"},
        {"15.3 page 1", Text15_3Page1, 795, 0, "15.3"},
        {"15.3 page 2", Text15_3Page2, 795, 0, "15.3"},
        {"15.3 page 3", Text15_3Page3, 795, 0, "15.3"},
        {"15.3 page 4", Text15_3Page4, 795, 0, "15.3"},
        {"15.3 page 5", Text15_3Page5, 795, 0, "15.3"},
        {"15.4 page 1", Text15_4Page1, 795, 0, "15.4"},
        {"15.4 page 2", Text15_4Page2, 795, 0, "15.4"},
        {"15.4 page 3", Text15_4Page3, 795, 0, "15.4"},
        {"15.4 page 4", Text15_4Page4, 795, 0, "15.4"},
        {"15.4 page 5", Text15_4Page5, 795, 0, "15.4"},
        {"15.4 page 6", Text15_4Page6, 795, 0, "15.4"},
        {"15.4 page 7", [] { Text15_4Page7(0); }, 795, 0, "15.4"},
        // The remark stays left of the plan that step 18 draws beside it.
        {"15.4 page 7 with its remark", [] { Text15_4Page7(1); }, 795, 0, "15.4"},
        {"15.4 page 8", Text15_4Page8, 795, 0, "15.4"},
        {"15.4 page 9", Text15_4Page9, 430, 0, "15.4"},
        {"15.5 page 1", Text15_5Page1, 795, 0, "15.5"},
        // The rules above the solutions run to the window's edge.
        {"15.5 page 2", Text15_5Page2, 795, 0, "15.5"},
        {"15.5 page 3", Text15_5Page3, 795, 0, "15.5"},
        {"15.5 page 4", Text15_5Page4, 795, 0, "15.5"},
        {"15.5 page 5", Text15_5Page5, 795, 0, "15.5"},
        {"15.5 page 6", Text15_5Page6, 795, 0, "15.5"},
        {"15.5 page 7", Text15_5Page7, 795, 0, "15.5"},
        // The statements stay left of the rule before the solutions.
        {"15.6 page 1", Text15_6Page1, 438, 0, "15.6"},
        {"15.6 page 2", Text15_6Page2, 795, 0, "15.6"},
        {"15.6 page 3", Text15_6Page3, 423, 0, "15.6"},
        {"15.6 page 4", Text15_6Page4, 795, 0, "15.6"},
        // The problem stays left of the separator before its solution.
        {"15.7 page 1", Text15_7Page1, 428, 0, "15.7"},
        {"15.7 page 2", Text15_7Page2, 795, 0, "15.7"},
        {"15.7 page 3", Text15_7Page3, 795, 0, "15.7"},
        {"15.8 page 1", Text15_8Page1, 795, 0, "15.8"},
        {"15.8 page 2", Text15_8Page2, 795, 0, "15.8"},
        {"15.8 page 3", Text15_8Page3, 795, 0, "15.8"},
        {"15.8 page 4", Text15_8Page4, 795, 0, "15.8"},
        {"15.8 page 5", Text15_8Page5, 795, 0, "15.8"},
        {"15.8 page 6", Text15_8Page6, 795, 0, "15.8"},
        {"15.8 page 7", Text15_8Page7, 795, 0, "15.8"},
        // The remark stays left of the horizon's vanishing point L'.
        {"15.8 page 8", Text15_8Page8, 360, 0, "15.8"},
        {"15.9 page 1", Text15_9Page1, 795, 0, "15.9"},
        {"15.9 page 2", Text15_9Page2, 795, 0, "15.9"},
        {"15.9 page 3", Text15_9Page3, 795, 0, "15.9"},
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
