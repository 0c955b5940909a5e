// Chapter 12, exercise 12.18 played through real clicks: statement ticks,
// one option per drawing and per row, pictures selected and swapped into
// their cells, the score panels, the summary and its mark.
#include <string>
#include <vector>

#include "chapters/ch12/ch12_part3.h"
#include "tests/browser_harness.h"
#include "tests/exercise_support.h"

namespace {

using namespace exercise_test;

// The tick square of statement k (1-8, 1-4 true) where the shuffle put it.
void ClickStatement(int k) { ClickRow(AnswerRowTop[k]); }
// The option box of frame f (0-2), row r (0-2) of question 2.
void ClickOption(int f, int r) {
    static const double Top[3] = {30, 95, 160};
    bt::Click(NamingFrameLeft[f] / ScaleX + 12.5, NamingFrameBottom / ScaleY + Top[r] + 12.5);
}
// The middle of picture cell c of question q (3 or 4).
void ClickCell(int q, int c) {
    bt::Click(PictureLeft[c] / ScaleX + (q == 3 ? 150 : 160), PictureTop[c] / ScaleY + (q == 3 ? 97 : 75));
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

// Plays the four questions: question 1 ticks `statements`, question 2 the
// option of each frame in `options` (row per frame, -1 none), questions 3
// and 4 sorted when `sort`; checks each panel's mode and the summary.
void Play(const std::vector<int>& statements, const std::vector<int>& options, bool sort, const char* right,
          const char* wrong, const char* points, const char* mark, const bt::Options& size = bt::Options()) {
    std::vector<bt::Step> steps;
    steps.push_back([] { bt::Driver({"open 12.18"}); });
    steps.push_back([statements] {
        EXPECT_EQ(ExerciseMode12_18, 1);
        for (int k : statements) ClickStatement(k);
    });
    steps.push_back([] { ClickDone(); });
    steps.push_back([] {
        EXPECT_EQ(ExerciseMode12_18, 2);
        EXPECT_EQ(StepIndex, 1);
        ClickDone();
    });
    steps.push_back([options] {
        EXPECT_EQ(StepIndex, 2);
        for (int f = 0; f < 3; ++f)
            if (options[f] >= 0) ClickOption(f, options[f]);
    });
    steps.push_back([] { bt::Click(745, 65); });
    steps.push_back([] {
        EXPECT_EQ(ExerciseMode12_18, 2);
        bt::Click(745, 65);
    });
    for (int q = 3; q <= 4; ++q) {
        steps.push_back([q] { EXPECT_EQ(StepIndex, q); });
        if (sort) SortPictures(steps, q);
        steps.push_back([] { ClickDone(); });
        steps.push_back([] {
            EXPECT_EQ(ExerciseMode12_18, 2);
            ClickDone();
        });
    }
    steps.push_back([=] {
        EXPECT_EQ(StepIndex, 5);
        EXPECT_EQ(ExerciseMode12_18, 0);
        ExpectSummary(right, wrong, points, mark);
    });
    steps.push_back([] {
        bt::Key(' ');
        ClickDone();
    });
    steps.push_back([] {
        EXPECT_EQ(StepIndex, 5);
        EXPECT_EQ(ExerciseMode12_18, 0);
    });
    EXPECT_TRUE(bt::RunMorlin(steps, size));
}

TEST(Exercise12_18, AllRightReachesTheTopMark) {
    Play({1, 2, 3, 4}, {0, 1, 2}, true, "15", "0", "5.0", "5");
    Play({1, 2, 3, 4}, {0, 1, 2}, true, "15", "0", "5.0", "5", bt::Size(1384, 1038));
}

// Twelve right and none wrong is not above twelve: mark 4.
TEST(Exercise12_18, QuestionTwoLeftOpenGivesFour) { Play({1, 2, 3, 4}, {-1, -1, -1}, true, "12", "0", "3.8", "4"); }

// One false statement ticked and the options of two frames exchanged:
// 4 + 1 + 4 + 4 right, 1 + 2 wrong, points 3/4 - 1/3 + 2 of 4; the mark
// follows the counts (10 is not above 10).  Then points below zero.
TEST(Exercise12_18, WrongAnswersCostWhatTheyCount) {
    Play({1, 2, 3, 4, 5}, {1, 0, 2}, true, "13", "3", "3.0", "3");
    Play({1, 5, 6}, {1, 0, 2}, false, "2", "12", "-0.7", "0");
}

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
            EXPECT_EQ(ExerciseMode12_18, 0);
            ExpectSummary("0", "8", "0.0", "0");
        });
    }
    EXPECT_TRUE(bt::RunMorlin(steps));
}

// The panels: every wrong answer gets a red "?".
TEST(Exercise12_18, ScorePanels) {
    CheckPanels("12.18", &ExerciseMode12_18,
                {{1, {}, "0", "0", "0.0"}, {1, {1, 2, 3, 4, 5, 6, 7, 8}, "4", "4", "0.0"},
                 {1, {5, 6}, "0", "2", "-0.5"}},
                [](int, int k) { ClickStatement(k); });
    for (const char* press : {"press 2", "press 3"}) {
        std::vector<bt::Step> steps;
        steps.push_back([press] { bt::Driver({"open 12.18", press}); });
        steps.push_back([] {
            headless::TakeTexts();
            ClickDone();
        });
        steps.push_back([] {
            EXPECT_EQ(ExerciseMode12_18, 2);
            EXPECT_EQ(Buf(FormatBuf1), "0");
            EXPECT_EQ(Buf(FormatBuf2), "4");
            EXPECT_EQ(Buf(FormatBuf3), "0.0");
            EXPECT_EQ(RedMarks(), 4);
        });
        EXPECT_TRUE(bt::RunMorlin(steps)) << press;
    }
}

// A key pressed over a panel draws the next question ready for answers.
TEST(Exercise12_18, KeyOverAPanelLeavesTheNextQuestionLive) {
    std::vector<bt::Step> steps;
    steps.push_back([] { bt::Driver({"open 12.18"}); });
    steps.push_back([] { ClickDone(); });
    steps.push_back([] {
        EXPECT_EQ(ExerciseMode12_18, 2);
        bt::Key(' ');
    });
    steps.push_back([] {
        EXPECT_EQ(StepIndex, 2);
        EXPECT_EQ(ExerciseMode12_18, 1);
        ClickOption(0, 0);
    });
    steps.push_back([] {
        EXPECT_EQ(AnswerFlags[8], 1);
        bt::Click(745, 65);
    });
    steps.push_back([] {
        EXPECT_EQ(ExerciseMode12_18, 2);
        EXPECT_EQ(Buf(FormatBuf1), "1");
        bt::Key(' ');
    });
    steps.push_back([] {
        EXPECT_EQ(StepIndex, 3);
        EXPECT_EQ(ExerciseMode12_18, 1);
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
        bt::Click(708, 535);   // the button's left border
        bt::Click(690, 200);   // beside the cells
    });
    steps.push_back([] {
        EXPECT_EQ(ExerciseMode12_18, 1);
        for (int c = 1; c <= 4; ++c) EXPECT_EQ(AnswerFlags[16 + c], dealt[c]);
    });
    EXPECT_TRUE(bt::RunMorlin(steps));
}

}  // namespace
