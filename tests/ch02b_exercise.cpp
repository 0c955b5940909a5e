// Chapter 2, exercise 2.18 played through real clicks on its tick squares,
// boxes and "готово" button.
#include <string>
#include <vector>

#include "chapters/ch02/ch02_part2.h"
#include "tests/browser_harness.h"
#include "tests/exercise_fixture.h"
#include "tests/exercise_support.h"
#include "kit/page_pieces.h"

namespace {

// The answer key in boxes (statement row or drawing k of question q).
const std::vector<int> RightBoxes[6] = {{}, {1, 4, 6, 7, 8}, {3, 4, 5, 6}, {2, 4}, {2, 3, 5}, {1, 3, 5}};
const std::vector<int> WrongBoxes[6] = {{}, {2, 3, 5}, {1, 2, 7}, {1, 3}, {1, 4, 6}, {2, 4, 6}};

using namespace exercise_test;

// A click in the middle of answer k of the question on the screen: the
// tick square of statement k (questions 1, 2) or drawing k's box.
void ClickBox(int question, int k) {
    if (question == 1) {
        ClickRow(AnswerLayout().rowTop8[k]);
    } else if (question == 2) {
        ClickRow(AnswerLayout().rowTop7[k]);
    } else if (question == 3) {
        ClickSlot4(k);
    } else {
        ClickSlot6(k);
    }
}

// The tick square of a drawing, beside (question 3) or under (4, 5) its box.
void ClickTickSquare(int question, int k) {
    if (question == 3) {
        ClickSlot4Tick(k);
    } else {
        ClickSlot6Tick(k);
    }
}

std::vector<std::vector<int>> AllRight() {
    return {{}, RightBoxes[1], RightBoxes[2], RightBoxes[3], RightBoxes[4], RightBoxes[5]};
}

const std::vector<int> None;

// The first n right boxes of question q.
std::vector<int> FirstRight(int q, size_t n) {
    return std::vector<int>(RightBoxes[q].begin(), RightBoxes[q].begin() + n);
}

const ex::Exercise Exercise2_18 = {
    "2.18",
    &ExerciseMode2_18,
    5,
    ClickBox,
    nullptr,
    {AllRight(), "17", "0", "5.0", "5"},
    {bt::Size(1920, 1080)},
    // The mark follows the points: above 4.7 gives 5, above 3.85 4, above
    // 2.85 3, above 1.9 2, else 0; the comparisons are on the points
    // themselves, not on the value printed.
    {
        // 4 + 2/3: printed 4.7 but not above 4.7.
        {{None, RightBoxes[1], RightBoxes[2], RightBoxes[3], RightBoxes[4], {1, 3}}, "16", "0", "4.7", "4"},
        {{None, RightBoxes[1], RightBoxes[2], RightBoxes[3], RightBoxes[4], None}, "14", "0", "4.0", "4"},
        {{None, RightBoxes[1], RightBoxes[2], RightBoxes[3], None, None}, "11", "0", "3.0", "3"},
        // 2 + 1/2 + 1/3: printed 2.8, mark 2.
        {{None, RightBoxes[1], RightBoxes[2], {2}, {2}, None}, "11", "0", "2.8", "2"},
        {{None, RightBoxes[1], RightBoxes[2], None, None, None}, "9", "0", "2.0", "2"},
        // 1 + 3/4.
        {{None, RightBoxes[1], {3, 4, 5}, None, None, None}, "8", "0", "1.8", "0"},
        {{None, None, None, None, None, None}, "0", "0", "0.0", "0"},
        // Three wrong ticks in question 1 and nothing else.
        {{None, WrongBoxes[1], None, None, None, None}, "0", "3", "-0.6", "0"},
        // The nearest points to each threshold on either side: 1/2 + 1/3 + 1
        // and 1/4 + 2/3 + 1 (printed 1.9, and above it); 2 + 1/5 + 2/3;
        // 4/5 + 3 and 3 + 1/5 + 2/3; 4/5 + 4.
        {{None, None, None, FirstRight(3, 1), FirstRight(4, 1), RightBoxes[5]}, "5", "0", "1.8", "0"},
        {{None, None, FirstRight(2, 1), None, FirstRight(4, 2), RightBoxes[5]}, "6", "0", "1.9", "2"},
        {{None, FirstRight(1, 1), RightBoxes[2], RightBoxes[3], FirstRight(4, 2), None}, "9", "0", "2.9", "3"},
        {{None, FirstRight(1, 4), RightBoxes[2], RightBoxes[3], RightBoxes[4], None}, "13", "0", "3.8", "3"},
        {{None, FirstRight(1, 1), RightBoxes[2], RightBoxes[3], FirstRight(4, 2), RightBoxes[5]},
         "12",
         "0",
         "3.9",
         "4"},
        {{None, FirstRight(1, 4), RightBoxes[2], RightBoxes[3], RightBoxes[4], RightBoxes[5]}, "16", "0", "4.8", "5"},
    },
    // A wrong tick costs 1 / divisor of its question.
    {
        {1, {}, "0", "0", "0.0"},
        {1, {1, 2, 3, 4, 5, 6, 7, 8}, "5", "3", "0.4"},
        {2, {3, 4, 5, 6}, "4", "0", "1.0"},
        {2, {1, 2, 7, 3}, "1", "3", "-0.5"},
        {3, {1, 3}, "0", "2", "-1.0"},
        {4, {2, 1}, "1", "1", "0.0"},
        {5, {2, 4, 6, 1}, "1", "3", "-0.7"},
    },
    {},               // after the summary a key and a click, not counted
    nullptr,          // answered by clickBox
    {1, 2, 3, 4, 5},  // the questions whose boxes toggle
};

INSTANTIATE_TEST_SUITE_P(Chapter2, ExercisePlay, testing::Values(&Exercise2_18), ex::ParamName);

// Every box ticked: all right and all wrong answers count.
TEST(Exercise2_18, EveryBoxTicked) {
    std::vector<std::vector<int>> all = {{},           {1, 2, 3, 4, 5, 6, 7, 8}, {1, 2, 3, 4, 5, 6, 7},
                                         {1, 2, 3, 4}, {1, 2, 3, 4, 5, 6},       {1, 2, 3, 4, 5, 6}};
    std::vector<bt::Step> steps;
    steps.push_back([] { bt::Driver({"open 2.18"}); });
    for (int q = 1; q <= 5; ++q) {
        const std::vector<int> t = all[q];
        steps.push_back([q, t] {
            for (int k : t) ClickBox(q, k);
        });
        steps.push_back([] { ClickDone(); });
        steps.push_back([] { ClickDone(); });
    }
    steps.push_back([] {
        EXPECT_EQ(ShownScore().right, "17");
        EXPECT_EQ(ShownScore().wrong, "14");
        EXPECT_EQ(ShownScore().mark, "0");
        EXPECT_NEAR(incidence_quiz::ShownPoints, 0.65, 1e-9);
        bt::Key(27);
    });
    EXPECT_TRUE(bt::RunMorlin(steps));
}

// The words the boxes set (a box clicked twice ends unticked, a panel
// takes no ticks); the tick squares of the drawings take clicks as their
// boxes do; ticks of one question do not count for another.
TEST(Exercise2_18, TickSquaresTakeClicksAndTicksStayWithTheirQuestion) {
    std::vector<bt::Step> steps;
    steps.push_back([] { bt::Driver({"open 2.18"}); });
    steps.push_back([] { ClickBox(1, 1); });
    steps.push_back([] {
        EXPECT_EQ(AnswerFlags[0], 1);
        ClickBox(1, 1);
    });
    steps.push_back([] {
        EXPECT_EQ(AnswerFlags[0], 0);
        ClickBox(1, 4);
    });
    steps.push_back([] { ClickDone(); });
    steps.push_back([] {
        EXPECT_EQ(ExerciseMode2_18, ExerciseScoreShown);
        EXPECT_EQ(ShownScore().right, "1");
        ClickBox(1, 2);
    });
    steps.push_back([] {
        EXPECT_EQ(AnswerFlags[1], 0);
        ClickDone();
    });
    steps.push_back([] { ClickDone(); });
    steps.push_back([] {
        EXPECT_EQ(ExerciseMode2_18, ExerciseScoreShown);
        EXPECT_EQ(ShownScore().right, "0") << "question 1's tick is not question 2's";
        ClickDone();
    });
    steps.push_back([] {
        ASSERT_EQ(StepIndex, 3);
        ClickTickSquare(3, 2);
        ClickTickSquare(3, 4);
    });
    steps.push_back([] {
        EXPECT_EQ(AnswerFlags[16], 1);
        EXPECT_EQ(AnswerFlags[18], 1);
        ClickDone();
    });
    steps.push_back([] {
        EXPECT_EQ(ShownScore().points, "1.0");
        ClickDone();
    });
    steps.push_back([] { ClickTickSquare(4, 3); });
    steps.push_back([] {
        EXPECT_EQ(AnswerFlags[21], 1);
        bt::Key(27);
    });
    EXPECT_TRUE(bt::RunMorlin(steps));
}

// A key while answering moves on without a panel and leaves the question
// unscored, between questions reached by keys on their panels; the summary
// counts what was scored.
TEST(Exercise2_18, AKeyWhileAnsweringMovesOnWithoutAPanel) {
    std::vector<bt::Step> steps;
    steps.push_back([] { bt::Driver({"open 2.18"}); });
    steps.push_back([] { ClickDone(); });
    steps.push_back([] {
        EXPECT_EQ(ExerciseMode2_18, ExerciseScoreShown);
        bt::Key(' ');
    });
    steps.push_back([] {
        EXPECT_EQ(StepIndex, 2);
        EXPECT_EQ(ExerciseMode2_18, ExerciseAnswering);
        for (int k : RightBoxes[2]) ClickBox(2, k);
    });
    steps.push_back([] {
        for (int e = 10; e <= 13; ++e) EXPECT_EQ(AnswerFlags[e], 1);
        ClickDone();
    });
    steps.push_back([] {
        EXPECT_EQ(StepIndex, 2);
        EXPECT_EQ(ExerciseMode2_18, ExerciseScoreShown);
        EXPECT_EQ(ShownScore().right, "4");
        EXPECT_EQ(ShownScore().points, "1.0");
        bt::Key(' ');
    });
    // Question 3 answered, then a key moves on to question 4 unscored.
    steps.push_back([] {
        EXPECT_EQ(ExerciseMode2_18, ExerciseAnswering);
        for (int k : RightBoxes[3]) ClickBox(3, k);
    });
    steps.push_back([] { bt::Key(' '); });
    // Question 4: a panel, a key, then question 5 takes answers.
    steps.push_back([] {
        EXPECT_EQ(StepIndex, 4);
        ClickDone();
    });
    steps.push_back([] { bt::Key(' '); });
    steps.push_back([] {
        EXPECT_EQ(StepIndex, 5);
        EXPECT_EQ(ExerciseMode2_18, ExerciseAnswering);
        for (int k : RightBoxes[5]) ClickBox(5, k);
    });
    steps.push_back([] { ClickDone(); });
    steps.push_back([] {
        EXPECT_EQ(ExerciseMode2_18, ExerciseScoreShown);
        EXPECT_EQ(ShownScore().points, "1.0");
        ClickDone();
    });
    steps.push_back([] {
        EXPECT_EQ(StepIndex, 6);
        EXPECT_EQ(ExerciseMode2_18, ExerciseOff);
        EXPECT_EQ(ShownScore().right, "9");
        EXPECT_EQ(ShownScore().points, "3.0");
        EXPECT_EQ(ShownScore().mark, "3");
        bt::Key(27);
    });
    EXPECT_TRUE(bt::RunMorlin(steps));
}

}  // namespace

// The subscripts of Π in the statement rows (Π2 in question 1, Π3 in
// question 2) stand at their own place or just clear of the Π's ink, never on
// the sign, at every window size.
class StatementSubscripts : public testing::TestWithParam<std::pair<int, int>> {};

TEST_P(StatementSubscripts, StandClearOfThePi) {
    struct Case {
        const char* sign;
        const char* digit;
        double x;
    };
    static const Case cases[] = {{"(S)  Л  P", "2", 209}, {"S  ^  P", "3", 471}};
    auto check = [](const Case& c) {
        return [c] {
            const std::vector<headless::TextRecord> texts = headless::TakeTexts();
            const headless::TextRecord* sign = nullptr;
            const headless::TextRecord* digit = nullptr;
            for (const headless::TextRecord& t : texts) {
                if (t.text == c.sign) sign = &t;
                if (t.text == c.digit && t.height == Trunc(17 * (double)ScaleY)) digit = &t;
            }
            ASSERT_NE(sign, nullptr) << c.sign;
            ASSERT_NE(digit, nullptr) << c.digit;
            const double signEnd = TextInk({sign->height, Symbol, Regular}, sign->x, sign->text.c_str()).right;
            const InkSpan ink = TextInk({digit->height, Times, Regular}, digit->x, c.digit);
            EXPECT_GE(ink.left, signEnd + ScaleX - 1) << c.digit;
            const double place = c.x * (double)ScaleX + (ScaleY > 1.65 ? 5 * (double)ScaleX : 0.0);
            EXPECT_GE(digit->x, Trunc(place)) << c.digit;
            EXPECT_LT(ink.right, 795 * (double)ScaleX) << c.digit;
        };
    };
    bt::Options options;
    options.width = GetParam().first;
    options.height = GetParam().second;
    const bool ran = bt::RunMorlin({[] {
                                        headless::TakeTexts();
                                        bt::Driver({"open 2.18"});
                                    },
                                    check(cases[0]), [] { bt::Key(' '); }, check(cases[1]), [] { bt::Key(27); }},
                                   options);
    EXPECT_TRUE(ran);
}

INSTANTIATE_TEST_SUITE_P(Sizes, StatementSubscripts,
                         testing::Values(std::make_pair(800, 600), std::make_pair(1384, 1038),
                                         std::make_pair(1600, 1200), std::make_pair(1920, 1080)));
