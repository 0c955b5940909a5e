// Chapter 6, exercise 6.18 played through real clicks: a statement selects
// its row, another row's answer is exchanged into it, "готово" shows the
// task's panel and moves on; the summary grades what the answer table holds.
#include <algorithm>
#include <string>
#include <vector>

#include "chapters/ch06/exercise6_18.h"
#include "tests/browser_harness.h"
#include "tests/exercise_fixture.h"
#include "tests/exercise_support.h"

namespace {

using namespace exercise_test;

// The middle of the left (statement) or right (answer) box of row k, in
// design units.
double RowMidY(int k) { return MatchRowTop(k) - 5 + MatchRowHeight / 2; }
void ClickLeft(int k) { bt::Click(210, RowMidY(k)); }
void ClickRight(int k) { bt::Click(600, RowMidY(k)); }

// The row in which answer m of the task on the screen stands.
int RowOf(int task, int m) { return AnswerFlags[loci_quiz::First(task) + m - 1]; }

// Whether every answer of the task stands in its own row.
int RightRows(int task) {
    int r = 0;
    for (int m = 1; m <= loci_quiz::Rows(task); ++m)
        if (RowOf(task, m) == m) ++r;
    return r;
}

// Steps that solve the task on the screen: each statement row in turn is
// selected and its answer exchanged into it from wherever it stands.
void Solve(std::vector<bt::Step>& steps, int task) {
    for (int k = 1; k <= loci_quiz::Rows(task); ++k) {
        steps.push_back([k] { ClickLeft(k); });
        steps.push_back([task, k] {
            EXPECT_EQ(MatchSelectedRow, k);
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

// A click on statement row k of the task (which selects the row).
void ClickBox(int, int k) { ClickLeft(k); }

// Box 1 of a task solves it; box 2 then spoils it by one exchange.
void AnswerSteps(std::vector<bt::Step>& steps, int task, const std::vector<int>& boxes) {
    if (std::find(boxes.begin(), boxes.end(), 1) != boxes.end()) Solve(steps, task);
    if (std::find(boxes.begin(), boxes.end(), 2) != boxes.end()) SwapFirstTwo(steps);
}

// Every task solved, those in `spoiled` spoiled by one exchange.
std::vector<std::vector<int>> SolvedBut(std::vector<int> spoiled) {
    std::vector<std::vector<int>> boxes(5, std::vector<int>{1});
    for (int task : spoiled) boxes[task] = {1, 2};
    return boxes;
}

// The tasks hold 6, 4, 4 and 4 rows; a task's points are its right rows
// less its wrong ones over its rows, and the summary's are their sum times
// 5 / 4.
const ex::Exercise Exercise6_18 = {
    "6.18",
    &ExerciseMode6_18,
    4,
    ClickBox,
    nullptr,
    {SolvedBut({}), "18", "0", "5.0", "5"},
    {},
    {
        {SolvedBut({1}), "16", "2", "4.2", "4"},
        // 3.75 is not above 3.85.
        {SolvedBut({2}), "16", "2", "3.8", "3"},
        {SolvedBut({2, 3}), "14", "4", "2.5", "2"},
        // The scores nearest to 1.9 and 2.85 from the side the runs above
        // leave: 1/3 + 1 and 1/3 + 2, times 5/4.
        {SolvedBut({1, 2, 3}), "12", "6", "1.7", "0"},
        {SolvedBut({1, 2}), "14", "4", "2.9", "3"},
    },
    // A spoiled task shows its two exchanged rows wrong, each with a red "?".
    {
        {1, {1}, "6", "0", "1.0"},
        {1, {1, 2}, "4", "2", "0.3"},
        {2, {1}, "4", "0", "1.0"},
        {2, {1, 2}, "2", "2", "0.0"},
        {3, {1}, "4", "0", "1.0"},
        {3, {1, 2}, "2", "2", "0.0"},
        {4, {1}, "4", "0", "1.0"},
        {4, {1, 2}, "2", "2", "0.0"},
    },
    {"kd"},
    AnswerSteps,
};

INSTANTIATE_TEST_SUITE_P(Chapter6, ExercisePlay, testing::Values(&Exercise6_18), ex::ParamName);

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
                for (int m = 1; m <= loci_quiz::Rows(task); ++m) {
                    const int r = RowOf(task, m);
                    ASSERT_TRUE(r >= 1 && r <= loci_quiz::Rows(task));
                    EXPECT_FALSE(seen[r]);
                    seen[r] = true;
                }
                bt::Key(' ');
            });
        steps.push_back([] {
            EXPECT_EQ(ExerciseMode6_18, ExerciseOff);
            ExpectSummary("0", "18", "-5.0", "0");
        });
    }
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
        EXPECT_EQ(MatchSelectedRow, 0);
        ClickLeft(3);
    });
    steps.push_back([] {
        EXPECT_EQ(MatchSelectedRow, 3);
        ClickLeft(3);
        ClickRight(3);
    });
    steps.push_back([same] {
        same("the selected row's own boxes");
        EXPECT_EQ(MatchSelectedRow, 3);
        bt::Click(790, RowMidY(3));
    });
    steps.push_back([same] {
        EXPECT_EQ(MatchSelectedRow, 0);
        ClickDone();
    });
    steps.push_back([same] {
        EXPECT_EQ(ExerciseMode6_18, ExerciseScoreShown);
        ClickLeft(1);
        ClickRight(2);
    });
    steps.push_back([same] {
        same("rows while the panel is shown");
        EXPECT_EQ(MatchSelectedRow, 0);
        ClickDone();
    });
    steps.push_back([] {
        EXPECT_EQ(StepIndex, 2);
        EXPECT_EQ(ExerciseMode6_18, ExerciseAnswering);
    });
    EXPECT_TRUE(bt::RunMorlin(steps));
}

}  // namespace
