// Chapter 7, exercise 7.18 played through real clicks on its tick squares,
// name boxes, drawings and "готово" buttons.
#include <string>
#include <vector>

#include "chapters/ch07/ch07_part2.h"
#include "tests/browser_harness.h"
#include "tests/exercise_fixture.h"
#include "tests/exercise_support.h"

namespace {

using namespace exercise_test;

// Answers in boxes: statement k (question 1); frame f and name row r as
// 10 f + r, rows 1 "парабола", 2 "эллипс", 3 "гипербола" (question 2);
// drawing k (questions 3 and 4).
const std::vector<int> RightBoxes[5] = {{}, {2, 3, 6}, {12, 21, 33}, {3, 4}, {2, 3}};

const double NameBoxDy[4] = {0, 30, 95, 160};

void ClickNameBox(int f, int r) {
    bt::Click(AnswerLayout().naming.left[f] + AnswerLayout().tickWidth / 2,
              AnswerLayout().naming.bottom + NameBoxDy[r] + AnswerLayout().tickHeight / 2);
}

void ClickBox(int question, int k) {
    if (question == 1) ClickRow(AnswerLayout().rowTop8[k]);
    else if (question == 2) ClickNameBox(k / 10, k % 10);
    else ClickSlot4(k);
}

// The "готово" of question q: at the top right on question 2.
void Done(int question) {
    if (question == 2) bt::Click(745, 65);
    else ClickDone();
}

std::vector<std::vector<int>> AllRight() { return std::vector<std::vector<int>>(RightBoxes, RightBoxes + 5); }

// The right answers with question q's boxes replaced.
std::vector<std::vector<int>> RightBut(int q, std::vector<int> boxes) {
    std::vector<std::vector<int>> t = AllRight();
    t[q] = boxes;
    return t;
}

const ex::Exercise Exercise7_18 = {
    "7.18",
    &ExerciseMode7_18,
    4,
    ClickBox,
    Done,
    {AllRight(), "10", "0", "5.0", "5"},
    {bt::Size(1384, 1038)},
    // The grade follows the points (the sum of the questions times 5 / 4):
    // above 4.75 gives 5, above 3.85 4, above 2.85 3, above 1.9 2.
    {
        // One wrong drawing: question 3 gives 1.5.
        {RightBut(3, {3, 4, 1}), "10", "1", "4.4", "4"},
        // Nothing struck: question 1 gives 0.
        {RightBut(1, {}), "7", "0", "3.8", "3"},
        {{{}, {}, {}, {}, {}}, "0", "0", "0.0", "0"},
        // Half of questions 3 and 4 only: 1.25 points, printed rounded half
        // away from zero.
        {{{}, {}, {}, {3}, {2}}, "2", "0", "1.3", "0"},
        // Striking only the true statements gives question 1 minus one point.
        {{{}, {1, 4, 5}, {}, {}, {}}, "0", "3", "-1.3", "0"},
    },
    {
        {1, {2, 3, 6}, "3", "0", "1.0"},
        {1, {1, 2, 4, 5}, "1", "3", "-0.7"},
        {1, {1, 2, 3, 4, 5, 6}, "3", "3", "0.0"},
        {2, {12, 21, 33}, "3", "0", "1.0"},
        {2, {11, 23, 32}, "0", "3", "-1.0"},
        {2, {12}, "1", "0", "0.3"},
        {3, {1, 2, 3, 4}, "2", "2", "0.0"},
        {4, {1, 4}, "0", "2", "-1.0"},
        {4, {2, 3}, "2", "0", "1.0"},
    },
    // The presses after the summary, a key and a click, draw nothing.
    {},
    nullptr,    // answered by clickBox
    {1, 3, 4},  // the questions whose boxes toggle
};

INSTANTIATE_TEST_SUITE_P(Chapter7, ExercisePlay, testing::Values(&Exercise7_18), ex::ParamName);

// Question 2: a frame holds one name and a name stands in one frame;
// question 1: a second click takes the strike back.
TEST(Exercise7_18, NamesAreExclusiveAndStrikesTakenBack) {
    EXPECT_TRUE(bt::RunMorlin({
        [] { bt::Driver({"open 7.18"}); },
        [] {
            ClickBox(1, 2);
            ClickBox(1, 2);
            ClickBox(1, 3);
        },
        [] {
            EXPECT_EQ(AnswerFlags[1], 0);
            EXPECT_EQ(AnswerFlags[2], 1);
            bt::Key(' ');
        },
        [] {
            ASSERT_EQ(StepIndex, 2);
            ClickNameBox(1, 2);  // frame 1 "эллипс"
            ClickNameBox(2, 2);  // the same name in frame 2 moves there
        },
        [] {
            EXPECT_EQ(AnswerFlags[6 + 1], 0);
            EXPECT_EQ(AnswerFlags[6 + 3 + 1], 1);
            ClickNameBox(2, 1);  // another name in frame 2 replaces it
            ClickNameBox(2, 1);  // clicking a ticked box changes nothing
        },
        [] {
            int ticked = 0;
            for (int e = 6; e <= 14; ++e) ticked += AnswerFlags[e];
            EXPECT_EQ(ticked, 1);
            EXPECT_EQ(AnswerFlags[6 + 3 + 0], 1);
            bt::Key(27);
        },
    }));
}

// "Оглавление" from the exercise clears its flag, so clicks on the contents
// no longer reach its handler.
TEST(Exercise7_18, TheContentsCommandClearsTheExercise) {
    EXPECT_TRUE(bt::RunMorlin({
        [] { bt::Driver({"open 7.18"}); },
        [] {
            EXPECT_EQ(ExerciseMode7_18, ExerciseAnswering);
            bt::Command(40002);
        },
        [] { EXPECT_EQ(ExerciseMode7_18, ExerciseOff); },
    }));
}

}  // namespace

namespace {

// Hit tests are strict: a click on the border of a tick square, or in the
// gap between a drawing's box and its square, ticks nothing.
TEST(Exercise7_18, BordersAndGapsTickNothing) {
    EXPECT_TRUE(bt::RunMorlin({
        [] { bt::Driver({"open 7.18"}); },
        [] {
            const double top = AnswerLayout().rowTop8[1];
            bt::Click(60, top + 10);  // the left border
            bt::Click(70, top);       // the top border
        },
        [] {
            EXPECT_EQ(AnswerFlags[0], 0);
            bt::Key(' ');
            bt::Key(' ');
        },
        [] {
            ASSERT_EQ(StepIndex, 3);
            // Between box 1 and its tick square, 15 units wide.
            bt::Click(AnswerLayout().board4.left[1] + AnswerLayout().board4.width + 7,
                      AnswerLayout().board4.top[1] + 15);
        },
        [] {
            for (int e = 15; e <= 18; ++e) EXPECT_EQ(AnswerFlags[e], 0) << e;
            bt::Key(27);
        },
    }));
}

}  // namespace
