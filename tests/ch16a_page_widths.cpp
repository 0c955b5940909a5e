// Chapter 16, illustrations 16.1 to 16.5: every text page keeps its lines
// left of design x 795 (or of the separator beside it) at every 4:3 window
// size, and prints nothing while the text is hidden.
#include "chapters/ch16/ch16_1.h"
#include "tests/page_widths.h"

namespace {

const pw::Chapter Pages16_1 = {
    "16.1",
    {
        // The columns beside a separator or the drawing stay on their side
        // of it.
        {"16.1 page 1", Text16_1Page1, 478},
        {"16.1 page 2", Text16_1Page2, 795, 480},
        {"16.1 page 3", Text16_1Page3},
        {"16.1 page 4", Text16_1Page4},
        {"16.1 page 5", Text16_1Page5, 795, 380},
        {"16.1 page 6", Text16_1Page6},
        {"16.1 page 7", Text16_1Page7, 425},
        {"16.1 page 8", Text16_1Page8, 795, 428},
        {"16.1 page 9", Text16_1Page9, 795, 428},
        {"16.2 page 1", Text16_2Page1, 795, 0, "16.2"},
        {"16.2 page 2", Text16_2Page2, 795, 470, "16.2"},
        {"16.2 page 3", Text16_2Page3, 795, 470, "16.2"},
        {"16.2 page 4", Text16_2Page4, 795, 470, "16.2"},
        {"16.3 page 1", Text16_3Page1, 795, 0, "16.3"},
        {"16.3 page 2", Text16_3Page2, 795, 470, "16.3"},
        {"16.3 page 3", Text16_3Page3, 795, 465, "16.3"},
        {"16.4 page 1", Text16_4Page1, 412, 0, "16.4"},
        {"16.4 page 2", Text16_4Page2, 795, 420, "16.4"},
        {"16.4 page 3", Text16_4Page3, 795, 420, "16.4"},
        {"16.5 page 1", Text16_5Page1, 308, 0, "16.5"},
        {"16.5 page 2", Text16_5Page2, 795, 0, "16.5"},
        {"16.5 page 3", Text16_5Page3, 795, 0, "16.5"},
    },
    {{pw::RuleBlue}, true},
    true,
};

INSTANTIATE_TEST_SUITE_P(Pages16_1, PageWidths, pw::AtSizes(Pages16_1), pw::ParamName);

}  // namespace
