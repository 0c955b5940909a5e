// Chapter 5, exercise 5.33 played through real clicks on its tick squares,
// picture boxes and "готово" button.
#include <string>
#include <vector>

#include "chapters/ch05/ch05_part3.h"
#include "tests/browser_harness.h"
#include "tests/exercise_fixture.h"
#include "tests/exercise_support.h"

namespace {

using namespace exercise_test;

// The answer key in boxes (option k of questions 1-2, picture k of 3-6).
const std::vector<int> RightBoxes[7] = {{}, {1, 2, 4, 6, 8}, {2, 3}, {2, 4}, {2, 4}, {1, 4}, {2, 3}};
const std::vector<int> WrongBoxes[7] = {{}, {3, 5, 7}, {1, 4}, {1, 3}, {1, 3}, {2, 3}, {1, 4}};

// A click in the middle of answer k of the question on the screen: the tick
// square of option k (questions 1 and 2, whose squares stand at x 60 and
// 415) or picture box k.
void ClickBox(int question, int k) {
    if (question == 1) ClickRow(AnswerLayout().rowTop8[k]);
    else if (question == 2) bt::Click(415 + 12.5, AnswerLayout().rowTop8[k] + AnswerLayout().tickHeight / 2);
    else ClickSlot4(k);
}

std::vector<std::vector<int>> AllRight() { return std::vector<std::vector<int>>(RightBoxes, RightBoxes + 7); }

std::vector<std::vector<int>> With(std::vector<std::vector<int>> t, int q, std::vector<int> boxes) {
    t[q] = boxes;
    return t;
}
const std::vector<std::vector<int>> None(7);

const ex::Exercise Exercise5_33 = {
    "5.33",
    &ExerciseMode5_33,
    6,
    ClickBox,
    nullptr,
    {AllRight(), "15", "0", "5.0", "5"},
    {bt::Size(1384, 1038)},
    // The shown points are the sum of the questions times 5/6, and the
    // grade takes the strict thresholds 1.9, 2.85, 3.85 and 4.7 on the
    // unrounded value: three right options of question 1 (0.6) and full
    // marks elsewhere give 4.666..., shown as 4.7 and graded 4.
    {
        {With(AllRight(), 1, {1, 2, 4}), "13", "0", "4.7", "4"},
        // Questions 3 and 4 only: a sum of 2, shown 1.7, grade 0.
        {With(With(None, 3, {2, 4}), 4, {2, 4}), "4", "0", "1.7", "0"},
        // Questions 2-4 and one right option of question 1: 3.2 gives 2.7, grade 2.
        {With(With(With(With(None, 1, {1}), 2, {2, 3}), 3, {2, 4}), 4, {2, 4}), "7", "0", "2.7", "2"},
        {None, "0", "0", "0.0", "0"},
    },
    // A wrong tick costs a fifth in question 1 and a half elsewhere.
    {
        {1, {1, 2, 4, 6, 8}, "5", "0", "1.0"},
        {1, {1, 2, 3, 4, 5, 6, 7, 8}, "5", "3", "0.4"},
        {1, {3}, "0", "1", "-0.2"},
        {2, {2, 3}, "2", "0", "1.0"},
        {2, {1, 4}, "0", "2", "-1.0"},
        {3, {1, 2}, "1", "1", "0.0"},
        {5, {2, 3}, "0", "2", "-1.0"},
        {6, {2, 3, 4}, "2", "1", "0.5"},
    },
    // The idle presses after the summary, a key and a click, are counted
    // and change nothing of it.
    {"kd", 9},
    nullptr,             // answered by clickBox
    {1, 2, 3, 4, 5, 6},  // the questions whose boxes toggle
};

INSTANTIATE_TEST_SUITE_P(Chapter5, ExercisePlay, testing::Values(&Exercise5_33), ex::ParamName);

// The words the boxes set: a box clicked twice ends unticked; a click on a
// box while a panel is shown ticks nothing; a click exactly on the border of
// a tick square does nothing; after a key on a panel the next question's
// boxes and the tick squares beside its pictures take ticks.
TEST(Exercise5_33, BordersTakeNoTicksAndTickSquaresDo) {
    std::vector<bt::Step> steps;
    steps.push_back([] { bt::Driver({"open 5.33"}); });
    steps.push_back([] {
        ClickBox(1, 2);
        ClickBox(1, 2);
        // The left border of option 4's tick square.
        bt::Click(60, AnswerLayout().rowTop8[4] + AnswerLayout().tickHeight / 2);
    });
    steps.push_back([] {
        for (int s = 1; s <= 8; ++s) EXPECT_EQ(AnswerFlags[s], 0) << "slot " << s;
        ClickDone();
    });
    steps.push_back([] {
        EXPECT_EQ(ExerciseMode5_33, ExerciseScoreShown);
        ClickBox(1, 1);  // a panel is shown: no tick
    });
    steps.push_back([] {
        EXPECT_EQ(AnswerFlags[1], 0);
        bt::Key(' ');
    });
    steps.push_back([] {
        EXPECT_EQ(StepIndex, 2);
        EXPECT_EQ(ExerciseMode5_33, ExerciseAnswering);
        for (int k : RightBoxes[2]) ClickBox(2, k);
    });
    steps.push_back([] {
        EXPECT_EQ(AnswerFlags[10], 1);
        EXPECT_EQ(AnswerFlags[11], 1);
        ClickDone();
    });
    steps.push_back([] {
        EXPECT_EQ(StepIndex, 2);
        EXPECT_EQ(ExerciseMode5_33, ExerciseScoreShown);
        EXPECT_EQ(ShownScore().right, "2");
        EXPECT_EQ(ShownScore().points, "1.0");
        bt::Key(' ');
    });
    steps.push_back([] {
        EXPECT_EQ(StepIndex, 3);
        EXPECT_EQ(ExerciseMode5_33, ExerciseAnswering);
        ClickSlot4Tick(2);
        ClickSlot4(4);
    });
    steps.push_back([] {
        EXPECT_EQ(AnswerFlags[14], 1);
        EXPECT_EQ(AnswerFlags[16], 1);
        bt::Key(27);
    });
    EXPECT_TRUE(bt::RunMorlin(steps));
}

// Keys alone run through the six questions to an empty summary, and the
// three idle presses after it draw nothing.
TEST(Exercise5_33, KeysAloneReachAnEmptySummary) {
    std::vector<bt::Step> steps;
    steps.push_back([] { bt::Driver({"open 5.33", "press 6"}); });
    steps.push_back([] {
        EXPECT_EQ(StepIndex, 7);
        EXPECT_EQ(ExerciseMode5_33, ExerciseOff);
        ExpectSummary("0", "0", "0.0", "0");
        bt::Driver({"press 5"});
    });
    steps.push_back([] {
        EXPECT_EQ(StepIndex, 10);
        ExpectSummary("0", "0", "0.0", "0");
    });
    EXPECT_TRUE(bt::RunMorlin(steps));
}

}  // namespace
