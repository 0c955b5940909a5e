// Exercise 8.18 played through real clicks on its tick squares, boxes and
// "готово" button: its table for the play-through fixture (the score
// panels, whole runs to the summary and its grade, a key pressed on a
// panel), striking a statement out and back, and the edges of the boxes.
#include <string>
#include <vector>

#include "chapters/ch08/exercise8_18.h"
#include "tests/browser_harness.h"
#include "tests/exercise_fixture.h"
#include "tests/exercise_support.h"

namespace {

using namespace exercise_test;

// The middle of the tick square of row k at design x `tickX`.
void ClickRowAt(double tickX, int k) {
    bt::Click(tickX + 12.5, AnswerLayout().rowTop8[k] + AnswerLayout().tickHeight / 2);
}

// Option k of the question on the screen: the tick square of statement k
// (question 1) or of name k (questions 3 and 6), the box of drawing k
// (questions 2, 4 and 5).
void ClickBox(int question, int k) {
    switch (question) {
    case 1: ClickRow(AnswerLayout().rowTop8[k]); break;
    case 3: ClickRowAt(460, k); break;
    case 6: ClickRowAt(500, k); break;
    default: ClickSlot4(k); break;
    }
}

const std::vector<std::vector<int>> AllRight = {{}, {2, 5, 6}, {2, 3}, {2, 4, 6}, {2, 4}, {3, 4}, {1, 2, 4, 5}};
const std::vector<std::vector<int>> AllWrong = {{}, {1, 3, 4}, {1, 4}, {1, 3, 5}, {1, 3}, {1, 2}, {3, 6, 7}};

const ex::Exercise Exercise8_18 = {
    "8.18",
    &ExerciseMode8_18,
    6,
    ClickBox,
    nullptr,
    {AllRight, "16", "0", "5.0", "5"},
    {bt::Size(1384, 1038)},
    {
        {AllWrong, "0", "15", "-4.8", "0"},
        {{{}, {}, {}, {}, {}, {}, {}}, "0", "0", "0.0", "0"},
        // The grade compares the unrounded points: 1.875 and 1.944 both
        // print 1.9, but only the second lies above 1.9.
        {{{}, {2, 5, 6}, {}, {2, 4, 6}, {}, {}, {1}}, "7", "0", "1.9", "0"},
        {{{}, {2, 5, 6}, {2, 3}, {2}, {}, {}, {}}, "6", "0", "1.9", "2"},
    },
    {
        {1, {}, "0", "0", "0.0"},
        {1, {1, 3, 4}, "0", "3", "-1.0"},
        {1, {2, 5, 6, 1}, "3", "1", "0.7"},
        {2, {1, 2}, "1", "1", "0.0"},
        {2, {2, 3, 3}, "1", "0", "0.5"},
        {3, {2, 4, 6, 1}, "3", "1", "0.7"},
        {4, {2, 4}, "2", "0", "1.0"},
        {4, {3}, "0", "1", "-0.5"},
        {5, {1, 3}, "1", "1", "0.0"},
        {6, {1, 2, 4, 5}, "4", "0", "1.0"},
        {6, {1, 7}, "1", "1", "0.0"},
    },
    {},                  // after the summary a key and a click, not counted
    nullptr,             // answered by clickBox
    {1, 2, 3, 4, 5, 6},  // the questions whose boxes toggle
};

INSTANTIATE_TEST_SUITE_P(Chapter8, ExercisePlay, testing::Values(&Exercise8_18), ex::ParamName);

// Striking a statement and taking the strike back leaves the page as it was
// drawn and the slot 0; on a panel clicks on options change nothing.
TEST(Exercise8_18, StrikeTakenBackAndPanelFrozen) {
    std::string before;
    const bool ran = bt::RunMorlin({[] { bt::Driver({"open 8.18"}); },
                                    [&before] {
                                        before = bt::ScreenBytes();
                                        ClickBox(1, 4);
                                    },
                                    [&before] {
                                        EXPECT_EQ(AnswerFlags[3], 1);
                                        EXPECT_NE(bt::ScreenBytes(), before);
                                        ClickBox(1, 4);
                                    },
                                    [&before] {
                                        EXPECT_EQ(AnswerFlags[3], 0);
                                        EXPECT_EQ(bt::ScreenBytes(), before);
                                        ClickDone();
                                    },
                                    [&before] {
                                        EXPECT_EQ(ExerciseMode8_18, ExerciseScoreShown);
                                        before = bt::ScreenBytes();
                                        ClickBox(1, 2);
                                    },
                                    [&before] {
                                        EXPECT_EQ(AnswerFlags[1], 0);
                                        EXPECT_EQ(bt::ScreenBytes(), before);
                                        bt::Key(27);
                                    }});
    EXPECT_TRUE(ran);
}

// A click on the edge of a box, of a tick square or of "готово" is outside
// it (clicks in the layout's own design units).
TEST(Exercise8_18, EdgesAreOutside) {
    const bool ran = bt::RunMorlin({[] {
                                        bt::Driver({"open 8.18", "press 1"});
                                    },
                                    [] {
                                        ASSERT_EQ(StepIndex, 2);
                                        bt::Click(AnswerLayout().board4.left[1], AnswerLayout().board4.midY[1]);
                                        bt::Click(AnswerLayout().board4.left[1] + AnswerLayout().board4.width / 2,
                                                  AnswerLayout().board4.top[1] + AnswerLayout().board4.height);
                                        bt::Click(AnswerLayout().board4.left[1] + AnswerLayout().board4.width + 15,
                                                  AnswerLayout().board4.top[1] + 15);
                                        bt::Click(AnswerLayout().board4.left[1] + AnswerLayout().board4.width + 27,
                                                  AnswerLayout().board4.top[1] + 5);
                                        bt::Click(708, 535);
                                        bt::Click(745, 550);
                                    },
                                    [] {
                                        for (int e = 6; e < 10; ++e) EXPECT_EQ(AnswerFlags[e], 0) << e;
                                        EXPECT_EQ(ExerciseMode8_18, ExerciseAnswering);
                                        bt::Click(AnswerLayout().board4.left[1] + 1, AnswerLayout().board4.midY[1]);
                                    },
                                    [] {
                                        EXPECT_EQ(AnswerFlags[6], 1);
                                        bt::Key(27);
                                    }});
    EXPECT_TRUE(ran);
}

}  // namespace
