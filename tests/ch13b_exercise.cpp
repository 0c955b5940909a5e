// Exercise 13.9 played through real clicks: its table for the play-through
// fixture (the score panels, whole runs to the summary and its mark, a key
// pressed on a panel), the stage boxes exchanged by pairs, the clicks a
// panel ignores, and the deal that never leaves a box right.
#include <algorithm>
#include <string>
#include <vector>

#include "chapters/ch13/exercise13_9.h"
#include "tests/browser_harness.h"
#include "tests/exercise_fixture.h"
#include "tests/exercise_support.h"

namespace {

using namespace exercise_test;

// The middle of stage box b of question q.
void ClickStageBox(int q, int b) {
    if (q == 3) bt::Click(605, 76.5 + 66 * b);
    else bt::Click(615, 69 + 80 * b);
}
void ClickBeside() { bt::Click(200, 30); }

// Puts the stages of question q in order by clicks: for each box in turn the
// box holding its stage is chosen with it (an exchange), then the choice is
// cleared by a click beside the boxes.  The clicks are worked out on a copy
// of the stages, since they are handled only after this step.
void SortStages(int q) {
    const int n = affinity_quiz::Boxes(q), first = affinity_quiz::First(q);
    std::vector<int> stage(AnswerFlags.data() + first, AnswerFlags.data() + first + n);
    for (int i = 1; i <= n; ++i) {
        const int j = static_cast<int>(std::find(stage.begin(), stage.end(), i) - stage.begin()) + 1;
        if (j == i) continue;
        ClickStageBox(q, i);
        ClickStageBox(q, j);
        ClickBeside();
        std::swap(stage[i - 1], stage[j - 1]);
    }
}

// Statement k of question 1 is ticked by its square; on questions 2-4 the
// option 1 puts every stage in its place.
void ClickBox(int q, int k) {
    if (q == 1) ClickRow(AnswerLayout().rowTop8[k]);
    else if (k == 1) SortStages(q);
}

const ex::Exercise Exercise13_9 = {
    "13.9",
    &ExerciseMode13_9,
    4,
    ClickBox,
    nullptr,
    {{{}, {1, 2, 3, 4}, {1}, {1}, {1}}, "20", "0", "4.0", "5"},
    {bt::Size(1384, 1038)},
    {
        // Nothing done: every box was dealt wrong.
        {{{}, {}, {}, {}, {}}, "0", "16", "-3.0", "0"},
        // The mark follows right less wrong answers: 8 gives 0, 9 gives 2,
        // 16 gives 4 and 17 gives 5; ticking every statement scores 0 on
        // question 1.
        {{{}, {1, 2}, {1}, {1}, {}}, "13", "5", "1.5", "0"},
        {{{}, {1, 2, 3}, {1}, {1}, {}}, "14", "5", "1.8", "2"},
        {{{}, {}, {1}, {1}, {1}}, "16", "0", "3.0", "4"},
        {{{}, {4}, {1}, {1}, {1}}, "17", "0", "3.3", "5"},
        {{{}, {1, 2, 3, 4, 5, 6, 7, 8}, {1}, {1}, {1}}, "20", "4", "3.0", "4"},
    },
    {
        {1, {}, "0", "0", "0.0"},
        {1, {1, 5}, "1", "1", "0.0"},
        {1, {5, 6, 7, 8}, "0", "4", "-1.0"},
        {2, {}, "0", "5", "-1.0"},
        {2, {1}, "5", "0", "1.0"},
        {3, {}, "0", "6", "-1.0"},
        {3, {1}, "6", "0", "1.0"},
        {4, {1}, "5", "0", "1.0"},
    },
    // The presses after the summary only count on to 10.
    {"kkkkkkkd", 10},
    nullptr,  // answered by clickBox
    {1},      // the questions whose boxes toggle
};

INSTANTIATE_TEST_SUITE_P(Chapter13, ExercisePlay, testing::Values(&Exercise13_9), ex::ParamName);

// Question 2 by single clicks: the chosen box again changes nothing, a second
// box exchanges, either box of the pair exchanges back, a third box starts a
// new choice without undoing anything, a click beside the boxes clears it.
TEST(Exercise13_9, StageBoxesSwapByPairs) {
    std::vector<short> dealt(5);
    const bool ran = bt::RunMorlin({[] {
                                        bt::Driver({"open 13.9", "press 1"});
                                    },
                                    [&dealt] {
                                        ASSERT_EQ(StepIndex, 2);
                                        EXPECT_EQ(affinity_quiz::Selection.chosen, 0);
                                        for (int b = 0; b < 5; ++b) dealt[b] = AnswerFlags[8 + b];
                                        ClickStageBox(2, 1);
                                        ClickStageBox(2, 1);
                                    },
                                    [&dealt] {
                                        EXPECT_EQ(affinity_quiz::Selection.chosen, 1);
                                        EXPECT_EQ(affinity_quiz::Selection.paired, 0);
                                        for (int b = 0; b < 5; ++b) EXPECT_EQ(AnswerFlags[8 + b], dealt[b]);
                                        ClickStageBox(2, 3);
                                    },
                                    [&dealt] {
                                        EXPECT_EQ(AnswerFlags[8], dealt[2]);
                                        EXPECT_EQ(AnswerFlags[10], dealt[0]);
                                        EXPECT_EQ(affinity_quiz::Selection.paired, 3);
                                        ClickStageBox(2, 1);
                                    },
                                    [&dealt] {
                                        EXPECT_EQ(AnswerFlags[8], dealt[0]);
                                        EXPECT_EQ(AnswerFlags[10], dealt[2]);
                                        ClickStageBox(2, 3);
                                        ClickStageBox(2, 5);
                                    },
                                    [&dealt] {
                                        EXPECT_EQ(affinity_quiz::Selection.chosen, 5);
                                        EXPECT_EQ(affinity_quiz::Selection.paired, 0);
                                        EXPECT_EQ(AnswerFlags[8], dealt[2]);
                                        EXPECT_EQ(AnswerFlags[12], dealt[4]);
                                        ClickBeside();
                                    },
                                    [] {
                                        EXPECT_EQ(affinity_quiz::Selection.chosen, 0);
                                        EXPECT_EQ(affinity_quiz::Selection.paired, 0);
                                        bt::Key(27);
                                    }});
    EXPECT_TRUE(ran);
}

// On question 3 the top 5 units of a box lie beside it; a box's edge and
// the button's edge are outside.
TEST(Exercise13_9, HitAreasAreStrict) {
    const bool ran = bt::RunMorlin({[] {
                                        bt::Driver({"open 13.9", "press 2"});
                                    },
                                    [] {
                                        ASSERT_EQ(StepIndex, 3);
                                        bt::Click(605, 45 + 66 + 3);
                                        bt::Click(440, 76.5 + 66);
                                        bt::Click(708, 535);
                                    },
                                    [] {
                                        EXPECT_EQ(affinity_quiz::Selection.chosen, 0);
                                        EXPECT_EQ(ExerciseMode13_9, ExerciseAnswering);
                                        bt::Click(605, 45 + 66 + 6);
                                    },
                                    [] {
                                        EXPECT_EQ(affinity_quiz::Selection.chosen, 1);
                                        bt::Key(27);
                                    }});
    EXPECT_TRUE(ran);
}

// While a panel is shown nothing but the button reacts: neither a statement's
// square nor a stage box; after a key on it the next question's stage boxes
// answer clicks again.
TEST(Exercise13_9, APanelTakesNoClicksButTheButton) {
    const bool ran = bt::RunMorlin({[] { bt::Driver({"open 13.9"}); }, [] { ClickDone(); },
                                    [] {
                                        EXPECT_EQ(ExerciseMode13_9, ExerciseScoreShown);
                                        ClickBox(1, 1);
                                    },
                                    [] {
                                        EXPECT_EQ(AnswerFlags[0], 0);
                                        bt::Key(' ');
                                    },
                                    [] {
                                        EXPECT_EQ(StepIndex, 2);
                                        EXPECT_EQ(ExerciseMode13_9, ExerciseAnswering);
                                        ClickStageBox(2, 2);
                                    },
                                    [] {
                                        EXPECT_EQ(affinity_quiz::Selection.chosen, 2);
                                        ClickDone();
                                    },
                                    [] {
                                        EXPECT_EQ(ExerciseMode13_9, ExerciseScoreShown);
                                        EXPECT_EQ(StepIndex, 2);
                                        EXPECT_EQ(ShownScore().wrong, "5");
                                        ClickStageBox(2, 4);
                                    },
                                    [] {
                                        EXPECT_EQ(affinity_quiz::Selection.chosen, 2);
                                        EXPECT_EQ(affinity_quiz::Selection.paired, 0);
                                        bt::Key(27);
                                    }});
    EXPECT_TRUE(ran);
}

// Every deal is an order of the stages with no box right, and a deal that
// runs out of tries still leaves every box wrong.
TEST(Exercise13_9, DealLeavesNoBoxRight) {
    for (int q = 2; q <= 4; ++q) {
        const int n = affinity_quiz::Boxes(q), first = affinity_quiz::First(q);
        for (int round = 0; round < 2000; ++round) {
            const int maxTries = round == 0 ? 0 : 1000;
            affinity_quiz::Deal(q, maxTries);
            std::vector<int> seen;
            for (int b = 1; b <= n; ++b) {
                const int s = AnswerFlags[first + b - 1];
                EXPECT_FALSE(affinity_quiz::IsAcceptable(q, b, s)) << "question " << q << " box " << b;
                seen.push_back(s);
            }
            std::sort(seen.begin(), seen.end());
            for (int b = 1; b <= n; ++b) ASSERT_EQ(seen[b - 1], b) << "question " << q;
        }
    }
}

}  // namespace
