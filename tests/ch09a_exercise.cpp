// Exercise 9.15 played through real clicks: its table for the play-through
// fixture (the score panels of each question, whole runs to the summary and
// its grade, a key pressed on a panel), and the stage cards swapped by
// pairs.
#include "chapters/ch09/ch09.h"
#include "tests/exercise_fixture.h"
#include "tests/exercise_support.h"

namespace {

using namespace exercise_test;

// Box k of question 1, the drawing k of question 2, statement k of
// question 4.  On question 3 any box puts the three stage cards in order
// by the clicks a student makes: a pair is chosen and swapped, then a
// second pair.
void ClickCard(int p) { bt::Click(540, 59 + 105 * p); }

void ClickBox(int question, int k) {
    switch (question) {
    case 1: bt::Click(415 + AnswerLayout().tickWidth / 2, 140 + 60 * (k - 1) + AnswerLayout().tickHeight / 2); break;
    case 2: ClickSlot6(k); break;
    case 3:
        if (AnswerFlags[11] == 2) {  // dealt 2, 3, 1
            ClickCard(1);
            ClickCard(3);  // 1, 3, 2
            ClickCard(2);  // a new pair
            ClickCard(3);  // 1, 2, 3
        } else {           // dealt 3, 1, 2
            ClickCard(1);
            ClickCard(2);  // 1, 3, 2
            ClickCard(3);
            ClickCard(2);  // 1, 2, 3
        }
        break;
    case 4:
        bt::Click(400 + AnswerLayout().tickWidth / 2, AnswerLayout().rowTop8[k] + AnswerLayout().tickHeight / 2);
        break;
    default: break;
    }
}

// Every question is worth one point; four make the five of the scale.
const ex::Exercise Exercise9_15 = {
    "9.15",
    &ExerciseMode9_15,
    4,
    ClickBox,
    nullptr,
    {{{}, {4}, {2, 4, 5}, {1}, {1, 3, 5}}, "10", "0", "5.0", "5"},
    {},
    {
        // Question one left blank costs its point.
        {{{}, {}, {2, 4, 5}, {1}, {1, 3, 5}}, "9", "0", "3.8", "3"},
        // No answers: both deals leave every stage out of its place, three
        // errors.
        {{{}, {}, {}, {}, {}}, "0", "3", "-1.3", "0"},
        // Wrong answers cost what the panels say.
        {{{}, {2}, {1, 2, 4, 5}, {1}, {1, 2, 3, 5}}, "9", "3", "1.7", "0"},
        {{{}, {4}, {1, 2, 4, 5}, {1}, {1, 3, 5}}, "10", "1", "4.6", "4"},
        // The nearest points to each threshold on either side (the points
        // go by thirds, times 5/4): 1 1/3 and 1 2/3 about 1.9; 2 and 2 1/3
        // about 2.9; 3 1/3 above 3.9; 3 2/3 below 4.75.
        {{{}, {}, {2}, {1}, {}}, "4", "0", "1.7", "0"},
        {{{}, {}, {2, 4}, {1}, {}}, "5", "0", "2.1", "2"},
        {{{}, {}, {2, 4, 5}, {1}, {}}, "6", "0", "2.5", "2"},
        {{{}, {}, {2, 4, 5}, {1}, {1}}, "7", "0", "2.9", "3"},
        {{{}, {4}, {2, 4, 5}, {1}, {1}}, "8", "0", "4.2", "4"},
        {{{}, {4}, {2, 4, 5}, {1}, {1, 3}}, "9", "0", "4.6", "4"},
    },
    {
        {1, {4}, "1", "0", "1.0"},
        {1, {4, 2}, "0", "1", "-1.0"},
        {2, {2, 4, 5}, "3", "0", "1.0"},
        {2, {1, 2}, "1", "1", "0.0"},
        {2, {3, 3}, "0", "0", "0.0"},
        {2, {2}, "1", "0", "0.3"},
        {3, {1}, "3", "0", "1.0"},
        {4, {1, 3, 5}, "3", "0", "1.0"},
        {4, {2, 4}, "0", "2", "-0.7"},
    },
    {},         // after the summary a key and a click, not counted
    nullptr,    // answered by clickBox
    {1, 2, 4},  // the questions whose boxes toggle
};

INSTANTIATE_TEST_SUITE_P(Chapter9, ExercisePlay, testing::Values(&Exercise9_15), ex::ParamName);

// Question 3 by single clicks: the first card is highlighted, the second
// swaps, a click on the first card of a pair before a second one changes
// nothing, and the third card starts a new pair.
TEST(Exercise9_15, StageCardsSwapByPairs) {
    std::vector<short> dealt(3);
    const bool ran = bt::RunMorlin({[] {
                                        bt::Driver({"open 9.15", "press 2"});
                                    },
                                    [&dealt] {
                                        ASSERT_EQ(StepIndex, 3);
                                        for (int p = 0; p < 3; ++p) dealt[p] = AnswerFlags[11 + p];
                                        ClickCard(1);
                                        ClickCard(1);
                                    },
                                    [&dealt] {
                                        EXPECT_EQ(generalised_positional_quiz::FirstCard, 1);
                                        EXPECT_EQ(generalised_positional_quiz::SecondCard, 0);
                                        for (int p = 0; p < 3; ++p) EXPECT_EQ(AnswerFlags[11 + p], dealt[p]);
                                        ClickCard(3);
                                    },
                                    [&dealt] {
                                        EXPECT_EQ(AnswerFlags[11], dealt[2]);
                                        EXPECT_EQ(AnswerFlags[13], dealt[0]);
                                        ClickCard(2);
                                    },
                                    [] {
                                        EXPECT_EQ(generalised_positional_quiz::FirstCard, 2);
                                        EXPECT_EQ(generalised_positional_quiz::SecondCard, 0);
                                        bt::Click(200, 580);  // beside the cards: nothing chosen
                                    },
                                    [] {
                                        EXPECT_EQ(generalised_positional_quiz::FirstCard, 0);
                                        bt::Key(27);
                                    }});
    EXPECT_TRUE(ran);
}

}  // namespace
