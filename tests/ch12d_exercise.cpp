// Chapter 12, exercise 12.18 played through real clicks: its table for the
// play-through fixture (the score panels, the summary and its mark, a key
// over a panel), one option per drawing and per row, pictures selected and
// swapped into their cells.
#include <string>
#include <vector>

#include "chapters/ch12/ch12_part3.h"
#include "tests/browser_harness.h"
#include "tests/exercise_fixture.h"
#include "tests/exercise_support.h"

namespace {

using namespace exercise_test;

// The tick square of statement k (1-8, 1-4 true) where the shuffle put it.
void ClickStatement(int k) { ClickRow(AnswerLayout().rowTop8[k]); }
// The option box of frame f (0-2), row r (0-2) of question 2.
void ClickOption(int f, int r) {
    static const double Top[3] = {30, 95, 160};
    bt::Click(AnswerLayout().naming.left[f + 1] + 12.5, AnswerLayout().naming.bottom + Top[r] + 12.5);
}
// The middle of picture cell c of question q (3 or 4).
void ClickCell(int q, int c) {
    bt::Click(AnswerLayout().pictureLeft[c] + (q == 3 ? 150 : 160), AnswerLayout().pictureTop[c] + (q == 3 ? 97 : 75));
}
int Base(int q) { return q == 3 ? 16 : 20; }
int CellOf(int q, int picture) {
    for (int c = 1; c <= 4; ++c)
        if (AnswerFlags[Base(q) + c] == picture) return c;
    return 0;
}

// Steps that put every picture of question q into its own cell: a wrong
// cell is selected and swapped with the cell holding its picture, then a
// third cell is selected and deselected, which clears the pair.
void SortPictures(std::vector<bt::Step>& steps, int q) {
    for (int c = 1; c <= 4; ++c) {
        steps.push_back([q, c] {
            if (AnswerFlags[Base(q) + c] == c) return;
            ClickCell(q, c);
            ClickCell(q, CellOf(q, c));
        });
        steps.push_back([q, c] {
            EXPECT_EQ(AnswerFlags[Base(q) + c], c);
            if (PartnerCell == 0) return;
            int other = 1;
            while (other == SelectedCell || other == PartnerCell) ++other;
            ClickCell(q, other);
            ClickCell(q, other);
        });
        steps.push_back([] {
            EXPECT_EQ(SelectedCell, 0);
            EXPECT_EQ(PartnerCell, 0);
        });
    }
}

// Answer k of question q: statement k (1); option box k = 3 f + r + 1 of
// frame f, row r (2); a click on picture cell k (3, 4).
void ClickBox(int q, int k) {
    switch (q) {
    case 1: ClickStatement(k); break;
    case 2: ClickOption((k - 1) / 3, (k - 1) % 3); break;
    default: ClickCell(q, k); break;
    }
}

// "готово" stands at the top right on question 2.
void Done(int q) {
    if (q == 2) bt::Click(745, 65);
    else ClickDone();
}

// In a run, questions 3 and 4 with any box are sorted by the steps of
// SortPictures; the others take their clicks in one step.
void AnswerSteps(std::vector<bt::Step>& steps, int q, const std::vector<int>& boxes) {
    if (q >= 3) {
        if (!boxes.empty()) SortPictures(steps, q);
    } else {
        steps.push_back([q, boxes] {
            for (int k : boxes) ClickBox(q, k);
        });
    }
}

// The true statements 1-4, the options of rows 0, 1, 2 in frames 0, 1, 2,
// the pictures sorted.
const std::vector<int> TrueStatements = {1, 2, 3, 4}, RightOptions = {1, 5, 9}, Sorted = {1};
// The options of frames 0 and 1 exchanged: rows 1, 0, 2.
const std::vector<int> ExchangedOptions = {2, 4, 9};

const ex::Exercise Exercise12_18 = {
    "12.18",
    &ExerciseMode12_18,
    4,
    ClickBox,
    Done,
    {{{}, TrueStatements, RightOptions, Sorted, Sorted}, "15", "0", "5.0", "5"},
    {bt::Size(1384, 1038)},
    {
        // Question two left open: twelve right and none wrong is not above
        // twelve, mark 4.
        {{{}, TrueStatements, {}, Sorted, Sorted}, "12", "0", "3.8", "4"},
        // One false statement ticked and the options of two frames
        // exchanged: 4 + 1 + 4 + 4 right, 1 + 2 wrong, points 3/4 - 1/3 + 2
        // of 4; the mark follows the counts (10 is not above 10).  Then
        // points below zero.
        {{{}, {1, 2, 3, 4, 5}, ExchangedOptions, Sorted, Sorted}, "13", "3", "3.0", "3"},
        {{{}, {1, 5, 6}, ExchangedOptions, {}, {}}, "2", "12", "-0.7", "0"},
        // The mark at each edge of its scale (the right answers less the
        // wrong ones above 4, 6, 8, 10 and 12): at the edge and one above.
        // The dealt pictures of question 4 are four wrong answers.
        {{{}, TrueStatements, {}, Sorted, {}}, "8", "4", "2.5", "0"},
        {{{}, TrueStatements, {1}, Sorted, {}}, "9", "4", "2.9", "1"},
        {{{}, TrueStatements, {1, 5}, Sorted, {}}, "10", "4", "3.3", "1"},
        {{{}, TrueStatements, RightOptions, Sorted, {}}, "11", "4", "3.8", "2"},
        {{{}, {}, {}, Sorted, Sorted}, "8", "0", "2.5", "2"},
        {{{}, {1}, {}, Sorted, Sorted}, "9", "0", "2.8", "3"},
        {{{}, {1, 2}, {}, Sorted, Sorted}, "10", "0", "3.1", "3"},
        {{{}, {1, 2, 3}, {}, Sorted, Sorted}, "11", "0", "3.4", "4"},
        {{{}, TrueStatements, {1}, Sorted, Sorted}, "13", "0", "4.2", "5"},
    },
    // Every wrong answer gets a red "?"; the dealt pictures are all wrong.
    {
        {1, {}, "0", "0", "0.0"},
        {1, {1, 2, 3, 4, 5, 6, 7, 8}, "4", "4", "0.0"},
        {1, {5, 6}, "0", "2", "-0.5"},
        {2, {1}, "1", "0", "0.3"},
        {3, {}, "0", "4", "0.0"},
        {4, {}, "0", "4", "0.0"},
    },
    {"kd"},
    AnswerSteps,
    {1},  // the questions whose boxes toggle
};

INSTANTIATE_TEST_SUITE_P(Chapter12, ExercisePlay, testing::Values(&Exercise12_18), ex::ParamName);

// Keys alone: the dealt pictures are never in their cells.
TEST(Exercise12_18, KeysAloneLeaveEveryPictureWrong) {
    std::vector<bt::Step> steps;
    for (int round = 0; round < 3; ++round) {
        steps.push_back([round] {
            if (round > 0) bt::Key(27);
            bt::Driver({"open 12.18", "press 2"});
        });
        steps.push_back([] {
            EXPECT_EQ(StepIndex, 3);
            for (int c = 1; c <= 4; ++c) EXPECT_NE(AnswerFlags[16 + c], c);
            bt::Key(' ');
        });
        steps.push_back([] {
            for (int c = 1; c <= 4; ++c) EXPECT_NE(AnswerFlags[20 + c], c);
            bt::Key(' ');
        });
        steps.push_back([] {
            EXPECT_EQ(ExerciseMode12_18, ExerciseOff);
            ExpectSummary("0", "8", "0.0", "0");
        });
    }
    EXPECT_TRUE(bt::RunMorlin(steps));
}

// After a key over a panel the options of question 2 take their tick, and
// after a key over its panel the picture cells of question 3 take a
// selection.
TEST(Exercise12_18, KeyOverAPanelLeavesThePictureCellsLive) {
    std::vector<bt::Step> steps;
    steps.push_back([] { bt::Driver({"open 12.18"}); });
    steps.push_back([] { ClickDone(); });
    steps.push_back([] {
        EXPECT_EQ(ExerciseMode12_18, ExerciseScoreShown);
        bt::Key(' ');
    });
    steps.push_back([] {
        EXPECT_EQ(StepIndex, 2);
        EXPECT_EQ(ExerciseMode12_18, ExerciseAnswering);
        ClickOption(0, 0);
    });
    steps.push_back([] {
        EXPECT_EQ(AnswerFlags[8], 1);
        bt::Click(745, 65);
    });
    steps.push_back([] {
        EXPECT_EQ(ExerciseMode12_18, ExerciseScoreShown);
        EXPECT_EQ(ShownScore().right, "1");
        bt::Key(' ');
    });
    steps.push_back([] {
        EXPECT_EQ(StepIndex, 3);
        EXPECT_EQ(ExerciseMode12_18, ExerciseAnswering);
        ClickCell(3, 1);
    });
    steps.push_back([] { EXPECT_EQ(SelectedCell, 1); });
    EXPECT_TRUE(bt::RunMorlin(steps));
}

// Question 2 keeps one tick per frame and per row: a box is never unticked
// by clicking it again.
TEST(Exercise12_18, OneOptionPerFrameAndPerRow) {
    auto ticks = [] {
        std::string s;
        for (int e = 8; e <= 16; ++e) s += static_cast<char>('0' + AnswerFlags[e]);
        return s;
    };
    std::vector<bt::Step> steps;
    steps.push_back([] { bt::Driver({"open 12.18", "press 1"}); });
    steps.push_back([] { ClickOption(0, 0); });
    steps.push_back([=] {
        EXPECT_EQ(ticks(), "100000000");
        ClickOption(1, 0);
    });
    steps.push_back([=] {
        EXPECT_EQ(ticks(), "000100000");
        ClickOption(0, 1);
        ClickOption(1, 0);
    });
    steps.push_back([=] {
        EXPECT_EQ(ticks(), "010100000");
        ClickOption(2, 1);
    });
    steps.push_back([=] { EXPECT_EQ(ticks(), "000100010"); });
    EXPECT_TRUE(bt::RunMorlin(steps));
}

// Select, swap, swap back, and a third cell starting a new selection; a
// click on the button's border or beside the cells changes nothing.
TEST(Exercise12_18, PictureSelectionAndSwaps) {
    static short dealt[5];
    std::vector<bt::Step> steps;
    steps.push_back([] { bt::Driver({"open 12.18", "press 2"}); });
    steps.push_back([] {
        for (int c = 1; c <= 4; ++c) dealt[c] = AnswerFlags[16 + c];
        ClickCell(3, 1);
    });
    steps.push_back([] {
        EXPECT_EQ(SelectedCell, 1);
        EXPECT_EQ(PartnerCell, 0);
        ClickCell(3, 3);
    });
    steps.push_back([] {
        EXPECT_EQ(AnswerFlags[17], dealt[3]);
        EXPECT_EQ(AnswerFlags[19], dealt[1]);
        EXPECT_EQ(PartnerCell, 3);
        ClickCell(3, 3);
    });
    steps.push_back([] {
        EXPECT_EQ(AnswerFlags[17], dealt[1]);
        EXPECT_EQ(AnswerFlags[19], dealt[3]);
        ClickCell(3, 2);
    });
    steps.push_back([] {
        EXPECT_EQ(SelectedCell, 2);
        EXPECT_EQ(PartnerCell, 0);
        ClickCell(3, 2);
    });
    steps.push_back([] {
        EXPECT_EQ(SelectedCell, 0);
        bt::Click(708, 535);  // the button's left border
        bt::Click(690, 200);  // beside the cells
    });
    steps.push_back([] {
        EXPECT_EQ(ExerciseMode12_18, ExerciseAnswering);
        for (int c = 1; c <= 4; ++c) EXPECT_EQ(AnswerFlags[16 + c], dealt[c]);
    });
    EXPECT_TRUE(bt::RunMorlin(steps));
}

}  // namespace
