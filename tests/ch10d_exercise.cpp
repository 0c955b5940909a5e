// Chapter 10, exercise 10.24 played through real clicks on its statement
// rows, option rows, drawing boxes and "готово" button.
#include <string>
#include <vector>

#include "chapters/ch10/ch10_part4.h"
#include "tests/browser_harness.h"
#include "tests/exercise_fixture.h"
#include "tests/exercise_support.h"

namespace {

using namespace exercise_test;

// The answer key in boxes (statement, option or drawing k of question q).
// In question 1 the right boxes are the false statements, struck out.
// clang-format off
const std::vector<int> RightBoxes[9] = {{},     {1, 3, 5}, {2},          {2, 3},      {2, 3},
                                        {1, 4, 6}, {1, 3, 5, 6}, {1, 3, 6}, {2, 4}};
// clang-format on
// clang-format off
const std::vector<int> WrongBoxes[9] = {{},     {2, 4, 6}, {1, 3, 4, 5}, {1, 4},    {1, 4},
                                        {2, 3, 5}, {2, 4, 7},    {2, 4, 5}, {1, 3}};
// clang-format on

// The tick square of a row whose tick squares stand at design x `left`.
void ClickRowAt(double left, double rowTop) { bt::Click(left + 12.5, rowTop + AnswerLayout().tickHeight / 2); }

// A click on answer k of the question on the screen: the tick square of
// its row (questions 1, 2, 5, 6) or the middle of its drawing's box.
void ClickBox(int question, int k) {
    switch (question) {
    case 1:
    case 6: ClickRowAt(60, AnswerLayout().rowTop8[k]); break;
    case 2:
    case 5: ClickRowAt(415, AnswerLayout().rowTop8[k]); break;
    case 7: ClickSlot6(k); break;
    default: ClickSlot4(k); break;
    }
}

std::vector<std::vector<int>> AllRight() { return std::vector<std::vector<int>>(RightBoxes, RightBoxes + 9); }

// The right answers of the first n questions, the others left empty.
std::vector<std::vector<int>> FirstRight(int n) {
    std::vector<std::vector<int>> t(9);
    for (int q = 1; q <= n; ++q) t[q] = RightBoxes[q];
    return t;
}

std::vector<std::vector<int>> RightBut(int q, std::vector<int> boxes) {
    std::vector<std::vector<int>> t = AllRight();
    t[q] = boxes;
    return t;
}

// The false statements of question 1 struck out and the true ones of
// question 6 ticked, nothing else.
std::vector<std::vector<int>> StatementsOnly() {
    std::vector<std::vector<int>> t(9);
    t[1] = RightBoxes[1];
    t[6] = RightBoxes[6];
    return t;
}

// Every question is worth one point, the total on the five-point scale.
const ex::Exercise Exercise10_24 = {
    "10.24",
    &ExerciseMode10_24,
    8,
    ClickBox,
    nullptr,
    {AllRight(), "20", "0", "5.0", "5"},
    {bt::Size(1384, 1038)},
    // The mark follows the points (the sum of the questions' points times
    // 5 / 8): above 4.75 gives 5, above 3.9 4, above 2.9 3, above 1.9 2,
    // else 0; a run without a single tick scores nothing.
    {
        {FirstRight(7), "18", "0", "4.4", "4"},
        {FirstRight(6), "15", "0", "3.8", "3"},
        {FirstRight(5), "11", "0", "3.1", "3"},
        {FirstRight(4), "8", "0", "2.5", "2"},
        {FirstRight(3), "6", "0", "1.9", "0"},
        {FirstRight(0), "0", "0", "0.0", "0"},
        // Just below and just above 4.75: one drawing of question 3 missing
        // (7.5 points, 4.6875), one statement of question 1 missing (7 2/3,
        // 4.79).
        {RightBut(3, {2}), "19", "0", "4.7", "4"},
        {RightBut(1, {1, 3}), "19", "0", "4.8", "5"},
        // 2 points, 1.25.
        {StatementsOnly(), "7", "0", "1.3", "0"},
        // Only wrong answers: every question loses its point or more, and
        // the points go below zero with the minus sign.  Question 2 takes one
        // option, the last one clicked: 1 + 4 (one choice, 1) + 1 + 1 + 1 +
        // 3/4 + 1 + 1 = 7.75 lost; 19 wrong boxes ticked, one of them in
        // question 2.
        {std::vector<std::vector<int>>(WrongBoxes, WrongBoxes + 9), "0", "19", "-4.8", "0"},
    },
    // A wrong tick costs 1 / divisor of its question.  Question 2 is worth a
    // whole point.
    {
        {1, {}, "0", "0", "0.0"},
        {1, {1, 3, 5}, "3", "0", "1.0"},
        {1, {2}, "0", "1", "-0.3"},
        {1, {1, 2, 3, 4, 5, 6}, "3", "3", "0.0"},
        {2, {2}, "1", "0", "1.0"},
        {2, {1, 2}, "1", "0", "1.0"},
        {2, {2, 4}, "0", "1", "-1.0"},
        {3, {2, 3}, "2", "0", "1.0"},
        {4, {1, 2}, "1", "1", "0.0"},
        {5, {1, 2, 3, 4, 5, 6}, "3", "3", "0.0"},
        {6, {1, 3, 5, 6, 7}, "4", "1", "0.8"},
        {7, {1, 3, 6}, "3", "0", "1.0"},
        {7, {2, 4}, "0", "2", "-0.7"},
        {8, {2, 4}, "2", "0", "1.0"},
        {8, {1}, "0", "1", "-0.5"},
    },
    // The press after the totals page (the step that draws nothing) and
    // later ones leave it and the exercise off.
    {"kdk", 10},
    nullptr,                // answered by clickBox
    {1, 3, 4, 5, 6, 7, 8},  // the questions whose boxes toggle
};

INSTANTIATE_TEST_SUITE_P(Chapter10, ExercisePlay, testing::Values(&Exercise10_24), ex::ParamName);

// In question 2 a second choice moves the tick: one word set, the other
// four clear.  In question 1 a second click on a struck statement brings
// the row back as it was drawn; a click on a statement's text does nothing.
TEST(Exercise10_24, ChoicesMoveAndStrikesComeBack) {
    std::vector<bt::Step> steps;
    std::string before;
    steps.push_back([] { bt::Driver({"open 10.24"}); });
    steps.push_back([&before] {
        before = bt::ScreenBytes();
        ClickBox(1, 2);
    });
    steps.push_back([&before] {
        EXPECT_EQ(AnswerFlags[2], 1);
        EXPECT_NE(bt::ScreenBytes(), before);
        ClickBox(1, 2);
        bt::Click(300, AnswerLayout().rowTop8[4] + AnswerLayout().tickHeight / 2);
    });
    steps.push_back([&before] {
        for (int s = 1; s <= 6; ++s) EXPECT_EQ(AnswerFlags[s], 0) << "statement " << s;
        EXPECT_EQ(bt::ScreenBytes(), before);
        bt::Key(' ');
    });
    steps.push_back([] {
        ASSERT_EQ(StepIndex, 2);
        ClickBox(2, 1);
        ClickBox(2, 2);
    });
    steps.push_back([] {
        for (int s = 7; s <= 11; ++s) EXPECT_EQ(AnswerFlags[s], s == 8 ? 1 : 0) << "option word " << s;
        ClickBox(2, 4);
        ClickBox(2, 4);
    });
    steps.push_back([] {
        for (int s = 7; s <= 11; ++s) EXPECT_EQ(AnswerFlags[s], s == 10 ? 1 : 0) << "option word " << s;
        bt::Key(27);
    });
    EXPECT_TRUE(bt::RunMorlin(steps));
}

// Box clicks while a panel is shown change nothing; after a key on it the
// tick squares beside the next question's drawings take ticks, which its
// panel counts.
TEST(Exercise10_24, PanelsTakeNoTicksAndTickSquaresDo) {
    std::vector<bt::Step> steps;
    steps.push_back([] { bt::Driver({"open 10.24", "press 2"}); });
    steps.push_back([] {
        ASSERT_EQ(StepIndex, 3);
        ClickDone();
    });
    steps.push_back([] {
        EXPECT_EQ(ExerciseMode10_24, ExerciseScoreShown);
        ClickBox(3, 2);  // a panel is shown: no tick
    });
    steps.push_back([] {
        EXPECT_EQ(AnswerFlags[13], 0);
        bt::Key(' ');
    });
    steps.push_back([] {
        EXPECT_EQ(StepIndex, 4);
        EXPECT_EQ(ExerciseMode10_24, ExerciseAnswering);
        ClickSlot4Tick(2);
        ClickSlot4Tick(3);
    });
    steps.push_back([] {
        EXPECT_EQ(AnswerFlags[17], 1);
        EXPECT_EQ(AnswerFlags[18], 1);
        headless::TakeTexts();
        ClickDone();
    });
    steps.push_back([] {
        EXPECT_EQ(StepIndex, 4);
        EXPECT_EQ(ExerciseMode10_24, ExerciseScoreShown);
        EXPECT_EQ(ShownScore().right, "2");
        EXPECT_EQ(ShownScore().points, "1.0");
        bt::Key(27);
    });
    EXPECT_TRUE(bt::RunMorlin(steps));
}

}  // namespace
