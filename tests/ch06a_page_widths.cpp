// Chapter 6: every text page keeps its lines inside its column at every 4:3
// window size, left of design x 795 (the rules ruled to the right edge
// aside); the left page of 6.1 stays left of the panel that later pages
// wipe.
#include "chapters/ch06/ch06.h"
#include "tests/page_widths.h"

namespace {

// Feeds chapter 6's text pages to the shared PageWidths suite as a table of argument-less
// callbacks, then plays item 6.1 on its own. Pages that take an argument are wrapped in lambdas
// passing 0, so that they fit the same table. The separate test queues two passes over 6.1, one
// with the text shown and one with it hidden, and compares the screens step by step.
const pw::Chapter Pages6 = {
    "6.1",
    {
        {"6.1 page 1", Text6_1Page1, 400},
        {"6.1 page 2", Text6_1Page2},
        {"6.1 page 3", Text6_1Page3},
        {"6.1 page 4", Text6_1Page4},
        {"6.1 page 5", Text6_1Page5},
        {"6.2 page 1", Text6_2Page1},
        {"6.2 page 2", Text6_2Page2},
        {"6.2 page 3", Text6_2Page3},
        {"6.2 page 4", Text6_2Page4},
        {"6.3 page 1", Text6_3Page1},
        {"6.3 page 2", Text6_3Page2},
        {"6.3 page 3", Text6_3Page3},
        {"6.4 page 1", Text6_4Page1},
        {"6.4 page 2", Text6_4Page2},
        {"6.4 page 3", Text6_4Page3},
        {"6.4 page 4", Text6_4Page4},
        {"6.5 page 1", Text6_5Page1},
        {"6.5 page 2", Text6_5Page2},
        {"6.6 page 1", Text6_6Page1},
        {"6.6 page 2", Text6_6Page2},
        {"6.6 page 3", Text6_6Page3},
        {"6.8 page 1", Text6_8Page1},
        {"6.8 page 2", [] { Text6_8Page2(0); }},
        {"6.8 page 3", [] { Text6_8Page3(0); }},
        {"6.8 page 4", [] { Text6_8Page4(0); }},
        {"6.8 page 5", Text6_8Page5},
        {"6.9 page 1", Text6_9Page1},
        {"6.9 page 2", [] { Text6_9Page2(0); }},
        {"6.9 page 3", [] { Text6_9Page3(0); }},
        {"6.9 page 4", [] { Text6_9Page4(0); }},
        {"6.9 page 5", [] { Text6_9Page5(0); }},
        {"6.9 page 6", Text6_9Page6},
        {"6.12 page 1", Text6_12Page1},
        {"6.10 page 1", Text6_10Page1},
        {"6.10 page 2", Text6_10Page2},
        {"6.10 page 3", Text6_10Page3},
        {"6.10 page 4", Text6_10Page4},
        {"6.10 page 5", Text6_10Page5},
        {"6.11 page 1", Text6_11Page1},
        {"6.11 page 2", Text6_11Page2},
        {"6.11 page 3", Text6_11Page3},
        {"6.11 page 4", Text6_11Page4},
        {"6.12 page 2", [] { Text6_12Page2(0); }},
        {"6.12 page 3", Text6_12Page3},
        {"6.12 page 4", Text6_12Page4},
        {"6.12 page 5", Text6_12Page5},
        {"6.13 page 1", Text6_13Page1},
        {"6.13 page 2", Text6_13Page2},
        {"6.16 page 1", Text6_16Page1},
        {"6.15 page 1", Text6_15Page1},
        {"6.15 page 2", Text6_15Page2},
        {"6.15 page 3", Text6_15Page3},
        {"6.16 page 2", Text6_16Page2},
        {"6.16 page 3", Text6_16Page3},
        {"6.17 page 1", Text6_17Page1},
        {"6.17 page 2", Text6_17Page2},
        {"6.17 page 3", Text6_17Page3},
    },
    {{pw::RuleBlue}},
};

INSTANTIATE_TEST_SUITE_P(Pages6, PageWidths, pw::AtSizes(Pages6), pw::ParamName);

// 6.1 draws nothing but its pages, so they print with the text hidden too:
// the same picture either way, after every step.
TEST(Introduction6_1, PagesPrintWithTheTextHidden) {
    // Static, so the step lambdas can use it without capturing it; pass 0 fills it and pass 1
    // reads it.
    static std::string shown[5];
    // The loops only queue work and nothing runs before RunMorlin, so a step must capture pass and
    // k by value.
    std::vector<bt::Step> steps;
    for (int pass = 0; pass < 2; ++pass) {
        // These two steps stand between the passes: the second pass must start with TextHidden at
        // 1.
        if (pass == 1) {
            steps.push_back([] { bt::Key(27); });
            steps.push_back([] { bt::Command(40009); });
        }
        steps.push_back([] { bt::Driver({"open 6.1"}); });
        for (int k = 0; k < 5; ++k) {
            // The opening itself gives picture 0, so four key presses give the five pictures.
            if (k > 0) steps.push_back([] { bt::Key('a'); });
            steps.push_back([pass, k] {
                // Picture k is compared with picture k of the first pass: shown[2] is the screen
                // after two presses in both.
                if (pass == 0) shown[k] = bt::ScreenBytes();
                else EXPECT_EQ(shown[k], bt::ScreenBytes()) << "step " << k;
                // Without this check, a command that failed to hide the text would go unnoticed,
                // as two visible runs also match.
                EXPECT_EQ(TextHidden, pass);
            });
        }
    }
    // Each pass queues 1 opening, 4 presses and 5 checks; with the two steps between them that
    // makes 22.
    EXPECT_TRUE(bt::RunMorlin(steps));
}

}  // namespace
