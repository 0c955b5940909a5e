// Exercise 11.18 played through real clicks: its table for the play-through
// fixture (the score panels of the five questions, whole runs to the final
// page and its grade by right - wrong over thresholds 4, 6, 8, 10 and 12, a
// key pressed on a panel), the stage cards of question 3 picked and
// exchanged, and the clicks that borders and panels ignore.
#include <algorithm>
#include <cmath>
#include <set>

#include "chapters/ch11/exercise11_18.h"
#include "tests/exercise_fixture.h"
#include "tests/exercise_support.h"

namespace {

using namespace exercise_test;

void ClickCard(int p) { bt::Click(575, 69 + 80 * p); }
void ClickBeside() { bt::Click(200, 580); }

// Puts the stage cards in order as a student would: for each card out of
// place the card is picked, then the card holding its stage, then a click
// beside the cards clears the pair.  The clicks are posted at once, so the
// exchanges are followed on a copy of the deal.
void SortStages() {
    short a[6];
    for (int p = 1; p <= 5; ++p) a[p] = AnswerFlags[12 + p];
    for (int p = 1; p <= 5; ++p) {
        if (a[p] == p) continue;
        int j = p + 1;
        while (j <= 5 && a[j] != p) ++j;
        if (j > 5) continue;
        ClickCard(p);
        ClickCard(j);
        ClickBeside();
        std::swap(a[p], a[j]);
    }
}

// Question 1 and 2: row k's tick square; question 3: k = 0 sorts the
// stages, k = 1 sorts them and then exchanges cards 1 and 2; question 4:
// k = 3f + o is name o under drawing f; question 5: picture k.
void ClickBox(int question, int k) {
    switch (question) {
    case 1: ClickRow(AnswerLayout().rowTop8[k]); break;
    case 2: bt::Click(470 + 12.5, AnswerLayout().rowTop8[k] + AnswerLayout().tickHeight / 2); break;
    case 3:
        SortStages();
        if (k == 1) {
            ClickCard(1);
            ClickCard(2);
            ClickBeside();
        }
        break;
    case 4: {
        static const double Dy[3] = {30, 95, 160};
        const int f = (k - 1) / 3, o = (k - 1) % 3;
        bt::Click(AnswerLayout().naming.left[f + 1] + AnswerLayout().tickWidth / 2,
                  AnswerLayout().naming.bottom + Dy[o] + AnswerLayout().tickHeight / 2);
        break;
    }
    case 5: ClickSlot4(k); break;
    default: break;
    }
}

// "готово" stands at the top right on question 4.
void Done(int question) {
    if (question == 4) bt::Click(745, 65);
    else ClickDone();
}

// The right answers: statements 1-4, option 1, the stages in order, the
// names 2, 1 and 3 under drawings 0, 1 and 2, pictures 1 and 2.
const std::vector<int> Q1Right = {1, 2, 3, 4}, Q2Right = {1}, Q3Sorted = {0}, Q4Right = {2, 4, 9}, Q5Right = {1, 2};

const ex::Exercise Exercise11_18 = {
    "11.18",
    &ExerciseMode11_18,
    5,
    ClickBox,
    Done,
    {{{}, Q1Right, Q2Right, Q3Sorted, Q4Right, Q5Right}, "15", "0", "5.0", "5"},
    {},
    {
        // The grade follows right - wrong.  11 right: grade 4.
        {{{}, {}, Q2Right, Q3Sorted, Q4Right, Q5Right}, "11", "0", "4.0", "4"},
        // 10 right, 1 wrong: 9 gives grade 3; question 2 then scores -1.
        {{{}, {}, {2}, Q3Sorted, Q4Right, Q5Right}, "10", "1", "2.0", "3"},
        // 7 right: grade 2.
        {{{}, {}, {}, Q3Sorted, {}, Q5Right}, "7", "0", "2.0", "2"},
        // Exactly 5 right: grade 1.
        {{{}, {}, {}, Q3Sorted, {}, {}}, "5", "0", "1.0", "1"},
        // No answers: the stages are dealt with none in its own place, five
        // errors.
        {{{}, {}, {}, {}, {}, {}}, "0", "5", "-1.0", "0"},
        // Two wrong statements cost half a point, a wrong option the point
        // of question 2, two wrong pictures the point of question 5: 15
        // right and 5 wrong, points 0.5 + 0 + 1 + 1 + 0, and 10 gives grade 3.
        {{{}, {1, 2, 3, 4, 5, 6}, {1, 3}, Q3Sorted, Q4Right, {1, 2, 3, 4}}, "15", "5", "2.5", "3"},
    },
    {
        {1, Q1Right, "4", "0", "1.0"},
        {1, {1, 2, 3, 5}, "3", "1", "0.5"},
        {1, {5, 6, 7, 8}, "0", "4", "-1.0"},
        {2, Q2Right, "1", "0", "1.0"},
        {2, {1, 2, 3, 4}, "1", "3", "-2.0"},
        {2, {3, 3}, "0", "0", "0.0"},
        {3, Q3Sorted, "5", "0", "1.0"},
        {3, {1}, "3", "2", "0.2"},
        {4, Q4Right, "3", "0", "1.0"},
        {4, {3, 9}, "1", "0", "0.3"},
        {4, {9, 3}, "0", "1", "-0.3"},
        {4, {1, 2}, "1", "0", "0.3"},
        {5, Q5Right, "2", "0", "1.0"},
        {5, {1, 3, 4}, "1", "2", "-0.5"},
    },
    {},            // after the summary a key and a click, not counted
    nullptr,       // answered by clickBox
    {1, 2, 4, 5},  // the questions whose boxes toggle
};

INSTANTIATE_TEST_SUITE_P(Chapter11, ExercisePlay, testing::Values(&Exercise11_18), ex::ParamName);

// Question 3 by single clicks: card 2 then card 4 exchange their stages at
// once and stay picked; a click on either exchanges them back; card 5 then
// starts a new pick; a click beside the cards clears it.
TEST(Exercise11_18, StageCardsExchangeByPairs) {
    std::vector<short> dealt(6);
    const bool ran = bt::RunMorlin({[] {
                                        bt::Driver({"open 11.18", "press 2"});
                                    },
                                    [&dealt] {
                                        ASSERT_EQ(StepIndex, 3);
                                        for (int p = 1; p <= 5; ++p) dealt[p] = AnswerFlags[12 + p];
                                        ClickCard(2);
                                        ClickCard(2);
                                    },
                                    [&dealt] {
                                        EXPECT_EQ(StagePickFirst, 2);
                                        EXPECT_EQ(StagePickSecond, 0);
                                        for (int p = 1; p <= 5; ++p) EXPECT_EQ(AnswerFlags[12 + p], dealt[p]);
                                        ClickCard(4);
                                    },
                                    [&dealt] {
                                        EXPECT_EQ(AnswerFlags[14], dealt[4]);
                                        EXPECT_EQ(AnswerFlags[16], dealt[2]);
                                        EXPECT_EQ(StagePickFirst, 2);
                                        EXPECT_EQ(StagePickSecond, 4);
                                        ClickCard(4);
                                    },
                                    [&dealt] {
                                        EXPECT_EQ(AnswerFlags[14], dealt[2]);
                                        EXPECT_EQ(AnswerFlags[16], dealt[4]);
                                        ClickCard(2);
                                    },
                                    [&dealt] {
                                        EXPECT_EQ(AnswerFlags[14], dealt[4]);
                                        ClickCard(5);
                                    },
                                    [] {
                                        EXPECT_EQ(StagePickFirst, 5);
                                        EXPECT_EQ(StagePickSecond, 0);
                                        ClickBeside();
                                    },
                                    [] {
                                        EXPECT_EQ(StagePickFirst, 0);
                                        EXPECT_EQ(StagePickSecond, 0);
                                        bt::Key(27);
                                    }});
    EXPECT_TRUE(ran);
}

// A click on the border of a box or of the button does nothing, and while a
// panel is shown only "готово" reacts.
TEST(Exercise11_18, BordersAndPanelsIgnoreClicks) {
    const bool ran = bt::RunMorlin({[] { bt::Driver({"open 11.18"}); },
                                    [] {
                                        bt::Click(708, 535);
                                        bt::Click(745, 550);
                                        bt::Click(60, AnswerLayout().rowTop8[1] + 10);
                                        bt::Click(70, AnswerLayout().rowTop8[1]);
                                    },
                                    [] {
                                        EXPECT_EQ(ExerciseMode11_18, ExerciseAnswering);
                                        for (int k = 1; k <= 8; ++k) EXPECT_EQ(AnswerFlags[k], 0);
                                        ClickDone();
                                    },
                                    [] {
                                        EXPECT_EQ(ExerciseMode11_18, ExerciseScoreShown);
                                        ClickBox(1, 1);
                                    },
                                    [] {
                                        EXPECT_EQ(AnswerFlags[1], 0);
                                        EXPECT_EQ(StepIndex, 1);
                                        bt::Key(27);
                                    }});
    EXPECT_TRUE(ran);
}

// Every opening deals afresh: the answers are cleared, the eight rows of
// question 1 are a permutation of the 50-unit steps, and the stages of
// question 3 start with none in its own place.
TEST(Exercise11_18, EveryOpeningDealsAfresh) {
    std::vector<bt::Step> steps;
    steps.push_back([] { bt::Driver({"open 11.18"}); });
    steps.push_back([] { ClickBox(1, 3); });
    for (int run = 0; run < 4; ++run) {
        steps.push_back([] {
            bt::Key(27);
            bt::Driver({"open 11.18"});
        });
        steps.push_back([] {
            EXPECT_EQ(ExerciseMode11_18, ExerciseAnswering);
            EXPECT_EQ(StepIndex, 1);
            for (int e = 1; e <= 30; ++e) EXPECT_EQ(AnswerFlags[e], 0) << "entry " << e;
            std::set<int> rows;
            for (int k = 1; k <= 8; ++k)
                rows.insert(static_cast<int>(std::lround(AnswerLayout().rowTop8[k] - AnswerLayout().top)));
            EXPECT_EQ(rows, (std::set<int>{0, 50, 100, 150, 200, 250, 300, 350}));
            bt::Key(' ');
            bt::Key(' ');
        });
        steps.push_back([] {
            ASSERT_EQ(StepIndex, 3);
            std::set<int> stages;
            for (int p = 1; p <= 5; ++p) {
                EXPECT_NE(AnswerFlags[12 + p], p);
                stages.insert(AnswerFlags[12 + p]);
            }
            EXPECT_EQ(stages.size(), 5u);
        });
    }
    steps.push_back([] { bt::Key(27); });
    EXPECT_TRUE(bt::RunMorlin(steps));
}

}  // namespace
