// Chapter 6, exercise 6.18 played through real clicks: a statement selects
// its row, another row's answer is exchanged into it, "готово" shows the
// task's panel and moves on; the summary grades what the answer table holds.
#include <algorithm>
#include <string>
#include <vector>

#include "chapters/ch06/exercise6_18.h"
#include "tests/browser_harness.h"
#include "tests/exercise_support.h"

namespace {

using namespace exercise_test;

// The middle of the left (statement) or right (answer) box of row k, in
// design units.
double RowMidY(int k) { return (MatchRowTop[k] - 5 * ScaleY + WorkY9 / 2) / ScaleY; }
void ClickLeft(int k) { bt::Click(210, RowMidY(k)); }
void ClickRight(int k) { bt::Click(600, RowMidY(k)); }

// The row in which answer m of the task on the screen stands.
int RowOf(int task, int m) { return AnswerFlags[Quiz6_18First(task) + m - 1]; }

// Whether every answer of the task stands in its own row.
int RightRows(int task) {
    int r = 0;
    for (int m = 1; m <= Quiz6_18Rows(task); ++m)
        if (RowOf(task, m) == m) ++r;
    return r;
}

// Steps that solve the task on the screen: each statement row in turn is
// selected and its answer exchanged into it from wherever it stands.
void Solve(std::vector<bt::Step>& steps, int task) {
    for (int k = 1; k <= Quiz6_18Rows(task); ++k) {
        steps.push_back([k] { ClickLeft(k); });
        steps.push_back([task, k] {
            EXPECT_EQ(ScratchK, k);
            const int r = RowOf(task, k);
            if (r != k) ClickRight(r);
        });
        steps.push_back([task, k] { EXPECT_EQ(RowOf(task, k), k) << "task " << task << " row " << k; });
    }
}

// Steps that exchange the answers of rows 1 and 2 of the task on the screen.
void SwapFirstTwo(std::vector<bt::Step>& steps) {
    steps.push_back([] { ClickLeft(1); });
    steps.push_back([] { ClickRight(2); });
}

// Plays all four tasks: solves each, spoils those in `spoiled` by one
// exchange, passes every panel and checks the summary.
void PlayThrough(std::vector<int> spoiled, const char* right, const char* wrong, const char* points,
                 const char* grade) {
    std::vector<bt::Step> steps;
    steps.push_back([] { bt::Driver({"open 6.18"}); });
    for (int task = 1; task <= 4; ++task) {
        steps.push_back([task] {
            EXPECT_EQ(StepIndex, task);
            EXPECT_EQ(ExerciseMode6_18, 1);
        });
        Solve(steps, task);
        const bool spoil = std::find(spoiled.begin(), spoiled.end(), task) != spoiled.end();
        if (spoil) SwapFirstTwo(steps);
        steps.push_back([] {
            RedMarks();
            ClickDone();
        });
        steps.push_back([task, spoil] {
            const int n = Quiz6_18Rows(task);
            EXPECT_EQ(ExerciseMode6_18, 2);
            EXPECT_EQ(RedMarks(), spoil ? 2 : 0) << "task " << task;
            EXPECT_EQ(Buf(FormatBuf1), std::to_string(spoil ? n - 2 : n));
            EXPECT_EQ(Buf(FormatBuf2), spoil ? "2" : "0");
            ClickDone();
        });
    }
    steps.push_back([=] {
        EXPECT_EQ(StepIndex, 5);
        EXPECT_EQ(ExerciseMode6_18, 0);
        ExpectSummary(right, wrong, points, grade);
    });
    EXPECT_TRUE(bt::RunMorlin(steps));
}

TEST(Exercise6_18, AllRightReachesTheTopGrade) { PlayThrough({}, "18", "0", "5.0", "5"); }

TEST(Exercise6_18, OneExchangeInTaskOneCostsAGrade) { PlayThrough({1}, "16", "2", "4.2", "4"); }

// 3.75 is not above 3.85.
TEST(Exercise6_18, OneExchangeInTaskTwoGivesThree) { PlayThrough({2}, "16", "2", "3.8", "3"); }

TEST(Exercise6_18, TwoSpoiledTasksGiveTwo) { PlayThrough({2, 3}, "14", "4", "2.5", "2"); }

// Every deal puts no answer in its own row, so tasks passed by keys alone
// are all wrong.
TEST(Exercise6_18, KeysAloneLeaveEveryTaskAsDealt) {
    std::vector<bt::Step> steps;
    for (int round = 0; round < 3; ++round) {
        steps.push_back([round] {
            if (round > 0) bt::Key(27);
            bt::Driver({"open 6.18"});
        });
        for (int task = 1; task <= 4; ++task)
            steps.push_back([task] {
                EXPECT_EQ(StepIndex, task);
                EXPECT_EQ(RightRows(task), 0) << "task " << task;
                std::vector<bool> seen(7, false);
                for (int m = 1; m <= Quiz6_18Rows(task); ++m) {
                    const int r = RowOf(task, m);
                    ASSERT_TRUE(r >= 1 && r <= Quiz6_18Rows(task));
                    EXPECT_FALSE(seen[r]);
                    seen[r] = true;
                }
                bt::Key(' ');
            });
        steps.push_back([] {
            EXPECT_EQ(ExerciseMode6_18, 0);
            ExpectSummary("0", "18", "-5.0", "0");
        });
    }
    EXPECT_TRUE(bt::RunMorlin(steps));
}

// A key pressed while a panel is shown draws the next task ready for
// answers: its rows take clicks and its own "готово" shows its panel.
TEST(Exercise6_18, KeyOverAPanelLeavesTheNextTaskLive) {
    std::vector<bt::Step> steps;
    steps.push_back([] { bt::Driver({"open 6.18"}); });
    steps.push_back([] { ClickDone(); });
    steps.push_back([] {
        EXPECT_EQ(ExerciseMode6_18, 2);
        bt::Key(' ');
    });
    steps.push_back([] {
        EXPECT_EQ(StepIndex, 2);
        EXPECT_EQ(ExerciseMode6_18, 1);
    });
    Solve(steps, 2);
    steps.push_back([] { ClickDone(); });
    steps.push_back([] {
        EXPECT_EQ(ExerciseMode6_18, 2);
        EXPECT_EQ(StepIndex, 2);
        EXPECT_EQ(Buf(FormatBuf1), "4");
        EXPECT_EQ(Buf(FormatBuf3), "1.0");
    });
    EXPECT_TRUE(bt::RunMorlin(steps));
}

// Clicks that must change nothing: the selected row's own boxes, a right box
// with nothing selected, rows while the panel is shown; a click right of the
// lists clears the selection.
TEST(Exercise6_18, ClicksThatChangeNothing) {
    static short before[6];
    auto keep = [] {
        for (int e = 0; e < 6; ++e) before[e] = AnswerFlags[e];
    };
    auto same = [](const char* what) {
        for (int e = 0; e < 6; ++e) EXPECT_EQ(AnswerFlags[e], before[e]) << what;
    };
    std::vector<bt::Step> steps;
    steps.push_back([] { bt::Driver({"open 6.18"}); });
    steps.push_back([keep] {
        keep();
        ClickRight(2);
    });
    steps.push_back([same] {
        same("right box without a selection");
        EXPECT_EQ(ScratchK, 0);
        ClickLeft(3);
    });
    steps.push_back([] {
        EXPECT_EQ(ScratchK, 3);
        ClickLeft(3);
        ClickRight(3);
    });
    steps.push_back([same] {
        same("the selected row's own boxes");
        EXPECT_EQ(ScratchK, 3);
        bt::Click(790, RowMidY(3));
    });
    steps.push_back([same] {
        EXPECT_EQ(ScratchK, 0);
        ClickDone();
    });
    steps.push_back([same] {
        EXPECT_EQ(ExerciseMode6_18, 2);
        ClickLeft(1);
        ClickRight(2);
    });
    steps.push_back([same] {
        same("rows while the panel is shown");
        EXPECT_EQ(ScratchK, 0);
        ClickDone();
    });
    steps.push_back([] {
        EXPECT_EQ(StepIndex, 2);
        EXPECT_EQ(ExerciseMode6_18, 1);
    });
    EXPECT_TRUE(bt::RunMorlin(steps));
}

}  // namespace
