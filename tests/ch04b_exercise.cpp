// Chapter 4, exercise 4.30 played through real clicks on its tick squares,
// boxes and "готово" button.
#include <string>
#include <vector>

#include "chapters/ch04/ch04_part2.h"
#include "tests/browser_harness.h"
#include "tests/exercise_support.h"

namespace {

using namespace exercise_test;

// The answer key in boxes (statement row or drawing k of question q).
const std::vector<int> RightBoxes[9] = {{}, {2, 4, 5, 7}, {1, 2}, {1, 2}, {1, 2, 4}, {1, 2}, {2, 4}, {2, 3}, {2, 3}};
const std::vector<int> WrongBoxes[9] = {{}, {1, 3, 6}, {3, 4}, {3, 4}, {3}, {3, 4}, {1, 3}, {1, 4}, {1, 4}};

// A click in the middle of answer k of the question on the screen: the
// tick square of statement k (question 1) or drawing k's box.
void ClickBox(int question, int k) {
    if (question == 1)
        ClickRow(AnswerRowTop[k]);
    else
        ClickSlot4(k);
}

// Opens 4.30, ticks ticks[q] on every question q and presses "готово" twice
// on each; checks the summary (mode 0, StepIndex 9) and that the press
// after it (the step that draws nothing) and later ones leave it.
void PlayThrough(const std::vector<std::vector<int>>& ticks, const char* right, const char* wrong,
                 const char* points, const char* grade, const bt::Options& options = bt::Options()) {
    std::vector<bt::Step> steps;
    steps.push_back([] { bt::Driver({"open 4.30"}); });
    steps.push_back([] {
        EXPECT_EQ(ExerciseMode4_30, 1);
        EXPECT_EQ(StepIndex, 1);
    });
    for (int q = 1; q <= 8; ++q) {
        const std::vector<int> t = ticks[q];
        steps.push_back([q, t] {
            for (int k : t) ClickBox(q, k);
        });
        steps.push_back([] { ClickDone(); });
        steps.push_back([q] {
            EXPECT_EQ(ExerciseMode4_30, 2) << "panel of question " << q;
            EXPECT_EQ(StepIndex, q);
        });
        steps.push_back([] { ClickDone(); });
    }
    steps.push_back([=] {
        EXPECT_EQ(ExerciseMode4_30, 0);
        EXPECT_EQ(StepIndex, 9);
        ExpectSummary(right, wrong, points, grade);
        bt::Key(' ');
        bt::Key(' ');
    });
    steps.push_back([=] {
        EXPECT_EQ(StepIndex, 10);
        ExpectSummary(right, wrong, points, grade);
        bt::Key(27);
    });
    EXPECT_TRUE(bt::RunMorlin(steps, options));
}

std::vector<std::vector<int>> AllRight() {
    std::vector<std::vector<int>> t(RightBoxes, RightBoxes + 9);
    return t;
}

TEST(Exercise4_30, AllRightAnswersGiveTheTopGrade) { PlayThrough(AllRight(), "19", "0", "5.0", "5"); }

// The same on the full-HD client, where the layout and the hit tests scale.
TEST(Exercise4_30, AllRightAnswersOnAFullHdClient) {
    bt::Options wide;
    wide.width = 1384;
    wide.height = 1038;
    PlayThrough(AllRight(), "19", "0", "5.0", "5", wide);
}

// The grade follows the score (points * 5 / 8): above 4.7 gives 5, above
// 3.85 4, above 2.85 3, above 1.9 2, else 0; n questions right and the
// others empty score 5n/8.
TEST(Exercise4_30, GradeFollowsTheThresholds) {
    struct Case {
        int answered;
        const char *right, *points, *grade;
    };
    const Case cases[] = {
        {7, "17", "4.4", "4"}, {6, "15", "3.8", "3"}, {5, "13", "3.1", "3"},
        {4, "11", "2.5", "2"}, {3, "8", "1.9", "0"},  {0, "0", "0.0", "0"},
    };
    for (const Case& c : cases) {
        std::vector<std::vector<int>> ticks(9);
        for (int q = 1; q <= c.answered; ++q) ticks[q] = RightBoxes[q];
        PlayThrough(ticks, c.right, "0", c.points, c.grade);
    }
}

// Every option ticked: 19 right, 16 wrong; only questions 1 and 4 keep
// points (1/4 + 1/3), a score of 0.57.  Only wrong options: -4.4.
TEST(Exercise4_30, EveryOptionAndOnlyWrongOnes) {
    std::vector<std::vector<int>> all(9), wrongs(WrongBoxes, WrongBoxes + 9);
    all[1] = {1, 2, 3, 4, 5, 6, 7};
    for (int q = 2; q <= 8; ++q) all[q] = {1, 2, 3, 4};
    PlayThrough(all, "19", "16", "0.6", "0");
    PlayThrough(wrongs, "0", "16", "-4.4", "0");
}

// A wrong tick costs 1 / divisor of its question (a quarter in question 1,
// a third in question 4, a half elsewhere) and gets a red "?"; a right one
// never does.
TEST(Exercise4_30, WrongAnswersCostPointsAndAreMarked) {
    CheckPanels("4.30", &ExerciseMode4_30,
                {
                    {1, {}, "0", "0", "0.0"},
                    {1, {1, 2, 3, 4, 5, 6, 7}, "4", "3", "0.3"},
                    {1, {2, 4, 5, 7, 6}, "4", "1", "0.8"},
                    {4, {3}, "0", "1", "-0.3"},
                    {4, {1, 2, 4, 3}, "3", "1", "0.7"},
                    {6, {1, 3}, "0", "2", "-1.0"},
                    {8, {2, 3, 4}, "2", "1", "0.5"},
                },
                ClickBox);
}

// A key pressed while a panel is shown draws the next question ready for
// answers: its boxes take ticks and its "готово" shows its own panel.  A
// box clicked twice ends unticked, and a click on a statement's text (not
// its tick square) does nothing.
TEST(Exercise4_30, KeyAfterAPanelDrawsAQuestionThatTakesAnswers) {
    std::vector<bt::Step> steps;
    steps.push_back([] { bt::Driver({"open 4.30"}); });
    steps.push_back([] {
        ClickBox(1, 2);
        ClickBox(1, 2);
        bt::Click(200, (AnswerRowTop[4] + TickHeight / 2) / ScaleY);
    });
    steps.push_back([] {
        for (int e = 0; e < 7; ++e) EXPECT_EQ(AnswerFlags[e], 0) << "entry " << e;
        ClickDone();
    });
    steps.push_back([] {
        EXPECT_EQ(ExerciseMode4_30, 2);
        bt::Key(' ');
    });
    steps.push_back([] {
        EXPECT_EQ(StepIndex, 2);
        EXPECT_EQ(ExerciseMode4_30, 1);
        for (int k : RightBoxes[2]) ClickBox(2, k);
    });
    steps.push_back([] {
        EXPECT_EQ(AnswerFlags[7], 1);
        EXPECT_EQ(AnswerFlags[8], 1);
        ClickDone();
    });
    steps.push_back([] {
        EXPECT_EQ(StepIndex, 2);
        EXPECT_EQ(ExerciseMode4_30, 2);
        EXPECT_EQ(Buf(FormatBuf1), "2");
        EXPECT_EQ(Buf(FormatBuf3), "1.0");
        ClickBox(2, 3);   // a panel is shown: no tick
    });
    steps.push_back([] {
        EXPECT_EQ(AnswerFlags[9], 0);
        bt::Key(' ');
    });
    steps.push_back([] {
        EXPECT_EQ(StepIndex, 3);
        EXPECT_EQ(ExerciseMode4_30, 1);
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
