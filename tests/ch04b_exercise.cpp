// Chapter 4, exercise 4.30 played through real clicks on its tick squares,
// boxes and "готово" button.
#include <string>
#include <vector>

#include "chapters/ch04/ch04_part2.h"
#include "tests/browser_harness.h"
#include "tests/exercise_fixture.h"
#include "tests/exercise_support.h"

namespace {

using namespace exercise_test;

// The answer key in boxes (statement row or drawing k of question q).
const std::vector<int> RightBoxes[9] = {{}, {2, 4, 5, 7}, {1, 2}, {1, 2}, {1, 2, 4}, {1, 2}, {2, 4}, {2, 3}, {2, 3}};
const std::vector<int> WrongBoxes[9] = {{}, {1, 3, 6}, {3, 4}, {3, 4}, {3}, {3, 4}, {1, 3}, {1, 4}, {1, 4}};

// A click in the middle of answer k of the question on the screen: the
// tick square of statement k (question 1) or drawing k's box.
void ClickBox(int question, int k) {
    if (question == 1) ClickRow(AnswerLayout().rowTop8[k]);
    else ClickSlot4(k);
}

std::vector<std::vector<int>> AllRight() { return std::vector<std::vector<int>>(RightBoxes, RightBoxes + 9); }

// The right answers of the first n questions, the others left empty.
std::vector<std::vector<int>> FirstRight(int n) {
    std::vector<std::vector<int>> ticks(9);
    for (int q = 1; q <= n; ++q) ticks[q] = RightBoxes[q];
    return ticks;
}

std::vector<std::vector<int>> EveryOption() {
    std::vector<std::vector<int>> all(9);
    all[1] = {1, 2, 3, 4, 5, 6, 7};
    for (int q = 2; q <= 8; ++q) all[q] = {1, 2, 3, 4};
    return all;
}

const ex::Exercise Exercise4_30 = {
    "4.30",
    &ExerciseMode4_30,
    8,
    ClickBox,
    nullptr,
    {AllRight(), "19", "0", "5.0", "5"},
    {bt::Size(1384, 1038)},
    {
        // The grade follows the score (points * 5 / 8): above 4.7 gives 5,
        // above 3.85 4, above 2.85 3, above 1.9 2, else 0; n questions right
        // and the others empty score 5n/8.
        {FirstRight(7), "17", "0", "4.4", "4"},
        {FirstRight(6), "15", "0", "3.8", "3"},
        {FirstRight(5), "13", "0", "3.1", "3"},
        {FirstRight(4), "11", "0", "2.5", "2"},
        {FirstRight(3), "8", "0", "1.9", "0"},
        {FirstRight(0), "0", "0", "0.0", "0"},
        // Every option ticked: 19 right, 16 wrong; only questions 1 and 4
        // keep points (1/4 + 1/3), a score of 0.57.  Only wrong options: -4.4.
        {EveryOption(), "19", "16", "0.6", "0"},
        {std::vector<std::vector<int>>(WrongBoxes, WrongBoxes + 9), "0", "16", "-4.4", "0"},
    },
    // A wrong tick costs 1 / divisor of its question (a quarter in question
    // 1, a third in question 4, a half elsewhere).
    {
        {1, {}, "0", "0", "0.0"},
        {1, {1, 2, 3, 4, 5, 6, 7}, "4", "3", "0.3"},
        {1, {2, 4, 5, 7, 6}, "4", "1", "0.8"},
        {2, {1, 2}, "2", "0", "1.0"},
        {4, {3}, "0", "1", "-0.3"},
        {4, {1, 2, 4, 3}, "3", "1", "0.7"},
        {6, {1, 3}, "0", "2", "-1.0"},
        {8, {2, 3, 4}, "2", "1", "0.5"},
    },
    // The press after the summary (the step that draws nothing) and later
    // ones count on and leave it.
    {"kk", 10},
    nullptr,                   // answered by clickBox
    {1, 2, 3, 4, 5, 6, 7, 8},  // the questions whose boxes toggle
};

INSTANTIATE_TEST_SUITE_P(Chapter4, ExercisePlay, testing::Values(&Exercise4_30), ex::ParamName);

// The words the boxes set: a box clicked twice ends unticked, a click on a
// statement's text (not its tick square) does nothing, a box clicked while a
// panel is shown takes no tick; after a key on a panel the next question's
// boxes and the tick squares beside its drawings take ticks.
TEST(Exercise4_30, StatementTextsTakeNoTicksAndTickSquaresDo) {
    std::vector<bt::Step> steps;
    steps.push_back([] { bt::Driver({"open 4.30"}); });
    steps.push_back([] {
        ClickBox(1, 2);
        ClickBox(1, 2);
        bt::Click(200, AnswerLayout().rowTop8[4] + AnswerLayout().tickHeight / 2);
    });
    steps.push_back([] {
        for (int e = 0; e < 7; ++e) EXPECT_EQ(AnswerFlags[e], 0) << "entry " << e;
        ClickDone();
    });
    steps.push_back([] {
        EXPECT_EQ(ExerciseMode4_30, ExerciseScoreShown);
        bt::Key(' ');
    });
    steps.push_back([] {
        EXPECT_EQ(StepIndex, 2);
        EXPECT_EQ(ExerciseMode4_30, ExerciseAnswering);
        for (int k : RightBoxes[2]) ClickBox(2, k);
    });
    steps.push_back([] {
        EXPECT_EQ(AnswerFlags[7], 1);
        EXPECT_EQ(AnswerFlags[8], 1);
        ClickDone();
    });
    steps.push_back([] {
        EXPECT_EQ(StepIndex, 2);
        EXPECT_EQ(ExerciseMode4_30, ExerciseScoreShown);
        EXPECT_EQ(ShownScore().right, "2");
        EXPECT_EQ(ShownScore().points, "1.0");
        ClickBox(2, 3);  // a panel is shown: no tick
    });
    steps.push_back([] {
        EXPECT_EQ(AnswerFlags[9], 0);
        bt::Key(' ');
    });
    steps.push_back([] {
        EXPECT_EQ(StepIndex, 3);
        EXPECT_EQ(ExerciseMode4_30, ExerciseAnswering);
        ClickSlot4Tick(1);
        ClickSlot4Tick(2);
    });
    steps.push_back([] {
        EXPECT_EQ(AnswerFlags[11], 1);
        EXPECT_EQ(AnswerFlags[12], 1);
        bt::Key(27);
    });
    EXPECT_TRUE(bt::RunMorlin(steps));
}

}  // namespace
