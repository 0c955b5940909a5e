// Chapter 3, exercise 3.17 played through real clicks on its tick squares,
// boxes and "готово" button.
#include <cstring>
#include <string>
#include <vector>

#include "chapters/ch03/ch03_part3.h"
#include "tests/browser_harness.h"
#include "tests/exercise_fixture.h"
#include "tests/exercise_support.h"
#include "kit/page_pieces.h"

namespace {

// The ink of a whole text written at device x in the font selected in
// ScreenDC.
InkSpan InkOf(double x, const char* text) { return TextInk(SelectedFont, x, text, std::strlen(text)); }


// The answer key in boxes (statement row or drawing k of question q).
const std::vector<int> RightBoxes[6] = {{}, {3, 4, 5}, {2, 3, 4}, {2, 4, 6}, {1, 4}, {1, 3}};
const std::vector<int> WrongBoxes[6] = {{}, {1, 2, 6}, {1, 5, 6}, {1, 3, 5}, {2, 3}, {2, 4}};

using namespace exercise_test;

// A click in the middle of answer k of the question on the screen: the
// tick square of statement k (question 1) or drawing k's box.
void ClickBox(int question, int k) {
    if (question == 1) {
        ClickRow(AnswerLayout().rowTop6[k]);
    } else if (question <= 3) {
        ClickSlot6(k);
    } else {
        ClickSlot4(k);
    }
}

// The tick square of a drawing: under its box (questions 2, 3) or beside it
// (4, 5).
void ClickTickSquare(int question, int k) {
    if (question <= 3) {
        ClickSlot6Tick(k);
    } else {
        ClickSlot4Tick(k);
    }
}

std::vector<std::vector<int>> AllRight() {
    return {{}, RightBoxes[1], RightBoxes[2], RightBoxes[3], RightBoxes[4], RightBoxes[5]};
}

const std::vector<int> None;

const ex::Exercise Exercise3_17 = {
    "3.17",
    &ExerciseMode3_17,
    5,
    ClickBox,
    nullptr,
    {AllRight(), "13", "0", "5.0", "5"},
    {bt::Size(1920, 1080)},
    // The mark follows the points: above 4.7 gives 5, above 3.85 4, above
    // 2.85 3, above 1.9 2, else 0.
    {
        {{None, RightBoxes[1], RightBoxes[2], RightBoxes[3], RightBoxes[4], {1}}, "12", "0", "4.5", "4"},
        {{None, RightBoxes[1], RightBoxes[2], RightBoxes[3], RightBoxes[4], None}, "11", "0", "4.0", "4"},
        {{None, RightBoxes[1], RightBoxes[2], RightBoxes[3], {4}, None}, "10", "0", "3.5", "3"},
        {{None, RightBoxes[1], RightBoxes[2], RightBoxes[3], None, None}, "9", "0", "3.0", "3"},
        // 2 + 1/3 + 1/2: printed 2.8, mark 2.
        {{None, RightBoxes[1], RightBoxes[2], {2}, {1}, None}, "8", "0", "2.8", "2"},
        {{None, RightBoxes[1], RightBoxes[2], None, None, None}, "6", "0", "2.0", "2"},
        // 1 + 2/3.
        {{None, RightBoxes[1], {2, 3}, None, None, None}, "5", "0", "1.7", "0"},
        {{None, None, None, None, None, None}, "0", "0", "0.0", "0"},
        // Wrong ticks cost as much as right ones give: 5 - 1/2.
        {{None, RightBoxes[1], RightBoxes[2], RightBoxes[3], RightBoxes[4], {1, 3, 2}}, "13", "1", "4.5", "4"},
        // Every box ticked: all right and all wrong answers count.
        {{None, {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4}, {1, 2, 3, 4}},
         "13",
         "13",
         "0.0",
         "0"},
    },
    // A wrong tick costs 1 / divisor of its question (a third in questions
    // 1 to 3, a half in 4 and 5).
    {
        {1, {3, 4, 5, 1}, "3", "1", "0.7"},
        {1, {1, 2, 3, 4, 5, 6}, "3", "3", "0.0"},
        {2, {1, 5, 6}, "0", "3", "-1.0"},
        {2, {2, 3, 4}, "3", "0", "1.0"},
        {3, {2, 4, 6, 3, 5}, "3", "2", "0.3"},
        {4, {1, 2}, "1", "1", "0.0"},
        {5, {1, 3, 4}, "2", "1", "0.5"},
    },
    {},               // after the summary a key and a click, not counted
    nullptr,          // answered by clickBox
    {1, 2, 3, 4, 5},  // the questions whose boxes toggle
};

INSTANTIATE_TEST_SUITE_P(Chapter3, ExercisePlay, testing::Values(&Exercise3_17), ex::ParamName);

// The words the boxes set (a box clicked twice ends unticked, a click beside
// every tick square sets none, a panel takes no ticks); the tick squares of
// the drawings take clicks as their boxes do; ticks of one question do not
// count for another.
TEST(Exercise3_17, TickSquaresTakeClicksAndTicksStayWithTheirQuestion) {
    std::vector<bt::Step> steps;
    steps.push_back([] { bt::Driver({"open 3.17"}); });
    steps.push_back([] { ClickBox(1, 3); });
    steps.push_back([] {
        EXPECT_EQ(AnswerFlags[2], 1);
        ClickBox(1, 3);
    });
    steps.push_back([] {
        EXPECT_EQ(AnswerFlags[2], 0);
        ClickBox(1, 4);
        bt::Click(20, 300);  // beside every tick square
    });
    steps.push_back([] {
        for (int e = 0; e < 6; ++e) EXPECT_EQ(AnswerFlags[e], e == 3 ? 1 : 0) << "entry " << e;
        ClickDone();
    });
    steps.push_back([] {
        EXPECT_EQ(ExerciseMode3_17, ExerciseScoreShown);
        EXPECT_EQ(ShownScore().right, "1");
        ClickBox(1, 5);
    });
    steps.push_back([] {
        EXPECT_EQ(AnswerFlags[4], 0);
        ClickDone();
    });
    steps.push_back([] {
        ASSERT_EQ(StepIndex, 2);
        ClickTickSquare(2, 2);
        ClickTickSquare(2, 3);
    });
    steps.push_back([] {
        EXPECT_EQ(AnswerFlags[7], 1);
        EXPECT_EQ(AnswerFlags[8], 1);
        ClickDone();
    });
    steps.push_back([] {
        EXPECT_EQ(ShownScore().right, "2") << "question 1's tick is not question 2's";
        EXPECT_EQ(ShownScore().points, "0.7");
        ClickDone();
    });
    steps.push_back([] { ClickDone(); });
    steps.push_back([] { ClickDone(); });
    steps.push_back([] {
        ASSERT_EQ(StepIndex, 4);
        ClickTickSquare(4, 4);
    });
    steps.push_back([] {
        EXPECT_EQ(AnswerFlags[21], 1);
        bt::Key(27);
    });
    EXPECT_TRUE(bt::RunMorlin(steps));
}

// A key while answering moves on without a panel and leaves the question
// unscored, between questions reached by keys on their panels, and on
// question 5 it goes straight to the summary.
TEST(Exercise3_17, AKeyWhileAnsweringMovesOnWithoutAPanel) {
    std::vector<bt::Step> steps;
    steps.push_back([] { bt::Driver({"open 3.17"}); });
    steps.push_back([] { ClickDone(); });
    steps.push_back([] {
        EXPECT_EQ(ExerciseMode3_17, ExerciseScoreShown);
        bt::Key(' ');
    });
    steps.push_back([] {
        EXPECT_EQ(StepIndex, 2);
        EXPECT_EQ(ExerciseMode3_17, ExerciseAnswering);
        for (int k : RightBoxes[2]) ClickBox(2, k);
    });
    steps.push_back([] {
        for (int e = 7; e <= 9; ++e) EXPECT_EQ(AnswerFlags[e], 1);
        ClickDone();
    });
    steps.push_back([] {
        EXPECT_EQ(StepIndex, 2);
        EXPECT_EQ(ExerciseMode3_17, ExerciseScoreShown);
        EXPECT_EQ(ShownScore().right, "3");
        EXPECT_EQ(ShownScore().points, "1.0");
        bt::Key(' ');
    });
    // Question 3 answered, then a key moves on to question 4 unscored.
    steps.push_back([] {
        EXPECT_EQ(ExerciseMode3_17, ExerciseAnswering);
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
        EXPECT_EQ(ExerciseMode3_17, ExerciseAnswering);
        for (int k : RightBoxes[5]) ClickBox(5, k);
    });
    steps.push_back([] {
        EXPECT_EQ(AnswerFlags[22], 1);
        EXPECT_EQ(AnswerFlags[24], 1);
        bt::Key(' ');
    });
    steps.push_back([] {
        EXPECT_EQ(StepIndex, 6);
        EXPECT_EQ(ExerciseMode3_17, ExerciseOff);
        EXPECT_EQ(ShownScore().right, "8");
        EXPECT_EQ(ShownScore().points, "3.0");
        EXPECT_EQ(ShownScore().mark, "3");
        bt::Key(27);
    });
    EXPECT_TRUE(bt::RunMorlin(steps));
}

}  // namespace

// The subscript of Π1 in statement 6 stays at its place or moves right just
// clear of the Π, whose glyph comes from a wider fallback face; it never
// lands on the sign.
class QuestionPieces : public testing::TestWithParam<std::pair<int, int>> {};

TEST_P(QuestionPieces, StandsClearOfThePi) {
    bt::Options options;
    options.width = GetParam().first;
    options.height = GetParam().second;
    const bool ran = bt::RunMorlin({[] {
                                        headless::TakeTexts();
                                        bt::Driver({"open 3.17"});
                                    },
                                    [] {
                                        const std::vector<headless::TextRecord> texts = headless::TakeTexts();
                                        const headless::TextRecord* sign = nullptr;
                                        const headless::TextRecord* digit = nullptr;
                                        for (const headless::TextRecord& t : texts) {
                                            if (t.text == "(S)  Л  P") sign = &t;
                                            if (t.text == "1" && t.height == Trunc(17 * (double)ScaleY)) digit = &t;
                                        }
                                        ASSERT_NE(sign, nullptr);
                                        ASSERT_NE(digit, nullptr);
                                        SelectFont(0, sign->height, Symbol, Regular);
                                        const double signEnd = InkOf(sign->x, sign->text.c_str()).right;
                                        ReleaseFont();
                                        SelectFont(0, digit->height, Times, Regular);
                                        const InkSpan ink = InkOf(digit->x, "1");
                                        ReleaseFont();
                                        EXPECT_GE(ink.left, signEnd + ScaleX - 1);
                                        const double place = 209 * (double)ScaleX +
                                                             (ScaleY > 1.65 ? 5 * (double)ScaleX : 0.0);
                                        EXPECT_GE(digit->x, Trunc(place));
                                        EXPECT_EQ(digit->y, DevY(AnswerLayout().rowTop6[6] + 11));
                                        bt::Key(27);
                                    }},
                                   options);
    EXPECT_TRUE(ran);
}

INSTANTIATE_TEST_SUITE_P(Sizes, QuestionPieces,
                         testing::Values(std::make_pair(800, 600), std::make_pair(1600, 1200),
                                         std::make_pair(1920, 1080), std::make_pair(1024, 768)));

// The italic letters of question 2's heading keep a gap from the words on
// either side of them.
TEST_P(QuestionPieces, HeadingLettersOfQuestion2StandApart) {
    bt::Options options;
    options.width = GetParam().first;
    options.height = GetParam().second;
    const bool ran = bt::RunMorlin(
        {[] { bt::Driver({"open 3.17"}); },
         [] {
             headless::TakeTexts();
             bt::Key(' ');
         },
         [] {
             const std::vector<headless::TextRecord> texts = headless::TakeTexts();
             auto find = [&texts](const std::string& s) -> const headless::TextRecord* {
                 for (const headless::TextRecord& t : texts) {
                     if (t.text == s && t.height == Trunc(25 * (double)ScaleY)) return &t;
                 }
                 return nullptr;
             };
             auto ink = [](const headless::TextRecord* t) {
                 SelectFont(0, t->height, Times, static_cast<FontStyle>(t->style));
                 const InkSpan span = InkOf(t->x, t->text.c_str());
                 ReleaseFont();
                 return span;
             };
             const char* triples[2][3] = {{"2. Укажите рисунки,  где точка", "A", "является"},
                                          {"точкой встречи прямой", "a", "с заданной плоскостью"}};
             for (const auto& t : triples) {
                 const headless::TextRecord *before = find(t[0]), *letter = find(t[1]), *after = find(t[2]);
                 ASSERT_TRUE(before && letter && after) << t[1];
                 EXPECT_EQ(letter->style, 3) << t[1];
                 EXPECT_EQ(letter->y, before->y) << t[1];
                 const double gap = 4 * (double)ScaleY;
                 EXPECT_GE(ink(letter).left, ink(before).right + gap) << t[1];
                 EXPECT_LE(ink(letter).right, ink(after).left - gap) << t[1];
             }
             bt::Key(27);
         }},
        options);
    EXPECT_TRUE(ran);
}
