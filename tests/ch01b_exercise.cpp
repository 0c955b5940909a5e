// Chapter 1, exercise 1.14 played through real clicks on its boxes, picture
// places and "готово" button, and the cycling pages of 1.15.
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "chapters/ch01/ch01_part2.h"
#include "tests/browser_harness.h"
#include "tests/exercise_fixture.h"
#include "tests/exercise_support.h"

namespace {

// The answer key: for questions 1-9 the right boxes (statement or box k).
// clang-format off
const std::vector<int> RightBoxes[11] = {
    {}, {1, 2, 5, 7, 8}, {1, 3}, {2, 3, 4}, {2, 4, 5}, {2, 5, 6},
    {1, 3, 5}, {2, 4, 6}, {1, 3, 4, 6}, {2, 3, 6}, {},
};
// clang-format on

using namespace exercise_test;

// A click in the middle of answer k of the question on the screen: the
// tick square of statement k, box k, or picture place k of question 10.
void ClickBox(int question, int k) {
    if (question == 1) {
        ClickRow(AnswerLayout().rowTop8[k]);
    } else if (question <= 3) {
        ClickSlot4(k);
    } else if (question <= 9) {
        ClickSlot6(k);
    } else {
        bt::Click(AnswerLayout().pictureLeft[k] + 160, AnswerLayout().pictureTop[k] + 75);
    }
}

// One click towards putting every picture of question 10 at its own place,
// by the selection rules of the question; nothing when all are in place.
void SortPicturesOneClick() {
    int wrong = 0;
    for (int p = 4; p >= 1; --p) {
        if (AnswerFlags[51 + p] != p) wrong = p;
    }
    if (wrong == 0) return;
    const int k = projection_quiz::Selected, l = projection_quiz::Partner;
    if (k > 0 && l > 0) {
        int r = wrong;
        if (r == k || r == l) {
            for (r = 1; r == k || r == l; ++r) {
            }
        }
        ClickBox(10, r);
    } else if (k > 0) {
        if (k != wrong) {
            ClickBox(10, k);  // drop the selection
        } else {
            int holder = 1;
            while (AnswerFlags[51 + holder] != wrong) ++holder;
            ClickBox(10, holder);
        }
    } else {
        ClickBox(10, wrong);
    }
}

// Clicks that leave no picture selected.
void AddDropSelection(std::vector<bt::Step>& steps) {
    steps.push_back([] {
        if (projection_quiz::Selected > 0 && projection_quiz::Partner > 0) {
            int r = 1;
            while (r == projection_quiz::Selected || r == projection_quiz::Partner) ++r;
            ClickBox(10, r);
        }
    });
    steps.push_back([] {
        if (projection_quiz::Selected > 0) ClickBox(10, projection_quiz::Selected);
    });
}

void AddSortPictures(std::vector<bt::Step>& steps) {
    for (int i = 0; i < 16; ++i) steps.push_back([] { SortPicturesOneClick(); });
    steps.push_back([] {
        for (int p = 1; p <= 4; ++p) EXPECT_EQ(AnswerFlags[51 + p], p) << "place " << p;
    });
}

// Questions 1-9 by a click on each box in one step; question 10, when its
// boxes are not empty, by the clicks that sort its pictures, one a step.
void AnswerSteps(std::vector<bt::Step>& steps, int question, const std::vector<int>& boxes) {
    if (question == 10) {
        if (!boxes.empty()) AddSortPictures(steps);
    } else {
        steps.push_back([question, boxes] {
            for (int k : boxes) ClickBox(question, k);
        });
    }
}

std::vector<std::vector<int>> AllRight() {
    std::vector<std::vector<int>> answers(RightBoxes, RightBoxes + 11);
    answers[10] = {1};  // sorted
    return answers;
}

// The right answers with the last `unanswered` questions (10, 9, ...) left
// without ticks (question 10 unsorted), and with `halfOfQuestion2` question 2
// with one of its two right boxes only.
std::vector<std::vector<int>> RightBut(int unanswered, bool halfOfQuestion2) {
    std::vector<std::vector<int>> answers = AllRight();
    if (halfOfQuestion2) answers[2] = {1};
    for (int i = 0; i < unanswered; ++i) answers[10 - i].clear();
    return answers;
}

// The right answers with question q cut to its first n right boxes, for
// each (q, n) given (n 0: the question left without ticks).
std::vector<std::vector<int>> RightCut(const std::vector<std::pair<int, size_t>>& cuts) {
    std::vector<std::vector<int>> answers = AllRight();
    for (const auto& [q, n] : cuts) answers[q].resize(n);
    return answers;
}

const ex::Exercise Exercise1_14 = {
    "1.14",
    &ExerciseMode1_14,
    10,
    ClickBox,
    nullptr,
    {AllRight(), "33", "0", "5.0", "5"},
    {},
    // The grade follows the points shown: S > 4.75 gives 5, > 3.9 gives 4,
    // > 2.9 gives 3, > 1.9 gives 2, else 0; a value on a threshold stays
    // below.  An unsorted question 10 still counts its four misplaced
    // pictures.
    {
        {RightBut(0, true), "32", "0", "4.8", "4"},   // P = 9.5, S = 4.75: not above 4.75
        {RightBut(4, false), "19", "4", "3.0", "3"},  // P = 6
        {RightBut(6, false), "13", "4", "2.0", "2"},  // P = 4
        {RightBut(7, false), "10", "4", "1.5", "0"},  // P = 3
        // The nearest points to each threshold on either side, all but
        // one printed as the threshold itself.
        {RightCut({{2, 1}, {3, 2}, {4, 2}, {5, 0}, {6, 0}, {7, 0}, {8, 0}, {9, 0}}), "14", "0", "1.9", "2"},
        {RightCut({{3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}, {8, 3}, {9, 0}}), "14", "0", "1.9", "0"},
        {RightCut({{2, 1}, {3, 2}, {4, 2}, {5, 0}, {6, 0}, {7, 0}}), "21", "0", "2.9", "3"},  // P = 5 5/6
        {RightCut({{5, 0}, {6, 0}, {7, 0}, {8, 3}, {9, 0}}), "20", "0", "2.9", "2"},          // P = 5.75
        {RightCut({{2, 1}, {3, 2}, {4, 2}, {5, 0}}), "27", "0", "3.9", "4"},                  // P = 7 5/6
        {RightCut({{5, 0}, {6, 0}, {8, 3}}), "26", "0", "3.9", "3"},                          // P = 7.75
        {RightCut({{1, 3}}), "31", "0", "4.8", "5"},                                          // P = 9.6
    },
    // A wrong tick costs as much as a right one gains.
    {
        {1, {1, 2, 3, 4, 5, 6, 7, 8}, "5", "3", "0.4"},
        {2, {}, "0", "0", "0.0"},
        {2, {1, 3}, "2", "0", "1.0"},
        {3, {1}, "0", "1", "-0.3"},
        {8, {1, 2, 3, 4, 5, 6}, "4", "2", "0.5"},
        {9, {1, 2}, "1", "1", "0.0"},
    },
    // A key after the summary draws nothing.
    {"k"},
    AnswerSteps,
    {1, 2, 3, 4, 5, 6, 7, 8, 9},  // the questions whose boxes toggle
};

INSTANTIATE_TEST_SUITE_P(Chapter1, ExercisePlay, testing::Values(&Exercise1_14), ex::ParamName);

// The words the boxes set: ticking and unticking a box leaves its word at 0,
// and a click on a box while a panel is shown leaves it too; ESC ends the
// exercise's mode.
TEST(Exercise1_14, BoxWordsAndEscEndsTheExercise) {
    std::vector<bt::Step> steps;
    steps.push_back([] { bt::Driver({"open 1.14"}); });
    steps.push_back([] { ClickBox(1, 1); });
    steps.push_back([] {
        EXPECT_EQ(AnswerFlags[0], 1);
        ClickBox(1, 1);
    });
    steps.push_back([] {
        EXPECT_EQ(AnswerFlags[0], 0);
        ClickDone();
    });
    steps.push_back([] {
        EXPECT_EQ(ExerciseMode1_14, ExerciseScoreShown);
        ClickBox(1, 2);
    });
    steps.push_back([] {
        EXPECT_EQ(AnswerFlags[1], 0);
        bt::Key(27);
    });
    // Leaving the exercise switches its clicks off.
    steps.push_back([] { EXPECT_EQ(ExerciseMode1_14, ExerciseOff); });
    EXPECT_TRUE(bt::RunMorlin(steps));
}

// After a key on a panel keys while answering move on question by question
// to the last, whose panel and summary follow as after clicks; the boxes of
// question 2 reached by a key take their ticks.
TEST(Exercise1_14, KeysWhileAnsweringMoveOnToTheLastQuestion) {
    std::vector<bt::Step> steps;
    steps.push_back([] { bt::Driver({"open 1.14"}); });
    steps.push_back([] { ClickDone(); });
    steps.push_back([] {
        EXPECT_EQ(ExerciseMode1_14, ExerciseScoreShown);
        bt::Key(' ');
    });
    steps.push_back([] {
        EXPECT_EQ(StepIndex, 2);
        EXPECT_EQ(ExerciseMode1_14, ExerciseAnswering);
        ClickBox(2, 1);
        ClickBox(2, 3);
    });
    steps.push_back([] {
        EXPECT_EQ(AnswerFlags[8], 1);
        EXPECT_EQ(AnswerFlags[10], 1);
        ClickDone();
    });
    steps.push_back([] {
        EXPECT_EQ(StepIndex, 2);
        EXPECT_EQ(ExerciseMode1_14, ExerciseScoreShown);
        EXPECT_EQ(ShownScore().right, "2");
        EXPECT_EQ(ShownScore().points, "1.0");
        bt::Key(' ');
    });
    // The same after the last question's panel: the summary follows.
    for (int q = 4; q <= 10; ++q) steps.push_back([] { bt::Key(' '); });
    steps.push_back([] {
        EXPECT_EQ(StepIndex, 10);
        EXPECT_EQ(ExerciseMode1_14, ExerciseAnswering);
        ClickDone();
    });
    steps.push_back([] {
        EXPECT_EQ(ExerciseMode1_14, ExerciseScoreShown);
        ClickDone();
    });
    steps.push_back([] {
        EXPECT_EQ(StepIndex, 11);
        EXPECT_EQ(ExerciseMode1_14, ExerciseOff);
    });
    steps.push_back([] { bt::Key(27); });
    EXPECT_TRUE(bt::RunMorlin(steps));
}

// Question 10: a click selects a picture, a click on another place swaps the
// two; the panel counts the places that hold their own picture.
TEST(Exercise1_14, PicturesSwapByClicksAndTheirPanelCounts) {
    std::vector<bt::Step> steps;
    steps.push_back([] { bt::Driver({"open 1.14", "press 9"}); });
    steps.push_back([] {
        ASSERT_EQ(StepIndex, 10);
        for (int p = 1; p <= 4; ++p) EXPECT_NE(AnswerFlags[51 + p], p);
    });
    AddSortPictures(steps);
    // Pictures 2, 1, 3, 4: places 1 and 2 swapped back.
    AddDropSelection(steps);
    steps.push_back([] {
        EXPECT_EQ(projection_quiz::Selected, 0);
        ClickBox(10, 1);
        ClickBox(10, 2);
    });
    steps.push_back([] {
        EXPECT_EQ(AnswerFlags[52], 2);
        EXPECT_EQ(AnswerFlags[53], 1);
        headless::TakeTexts();
        ClickDone();
    });
    steps.push_back([] {
        EXPECT_EQ(ShownScore().right, "2");
        EXPECT_EQ(ShownScore().wrong, "2");
        EXPECT_EQ(ShownScore().points, "0.5");
        EXPECT_EQ(projection_quiz::Selected, 0);
        EXPECT_EQ(projection_quiz::Partner, 0);
        EXPECT_EQ(RedMarks(), 2);
    });
    steps.push_back([] { bt::Key(27); });
    EXPECT_TRUE(bt::RunMorlin(steps));
}

// Key presses through every page: nothing ticked, the four misplaced
// pictures are the only errors.
TEST(Exercise1_14, KeysAloneGiveGradeZero) {
    std::vector<bt::Step> steps;
    steps.push_back([] { bt::Driver({"open 1.14", "press 10"}); });
    steps.push_back([] {
        EXPECT_EQ(StepIndex, 11);
        ExpectSummary("0", "4", "0.0", "0");
        bt::Key(' ');
    });
    steps.push_back([] { EXPECT_EQ(StepIndex, 11); });
    steps.push_back([] { bt::Key(27); });
    EXPECT_TRUE(bt::RunMorlin(steps));
}

// The headings of questions 2 and 3 are formatted with their numbers into a
// shared buffer; in UTF-8 they print whole, to the last word and comma.
TEST(Exercise1_14, HeadingsPrintWhole) {
    std::vector<bt::Step> steps;
    steps.push_back([] {
        bt::Driver({"open 1.14"});
        headless::TakeTexts();
    });
    auto heading = [](const char* text) {
        return [text] {
            bool found = false;
            for (const headless::TextRecord& r : headless::TakeTexts()) found = found || r.text == text;
            EXPECT_TRUE(found) << text;
        };
    };
    steps.push_back([] { bt::Key(' '); });
    steps.push_back(heading("2. Укажите, где точка  P  принадлежит отрезку  AB"));
    steps.push_back([] { bt::Key(' '); });
    steps.push_back(heading("3. Среди приведённых прямых отметьте прямые,"));
    steps.push_back([] { bt::Key(27); });
    EXPECT_TRUE(bt::RunMorlin(steps));
}

// 1.15: every press draws the next of five pages on a cleared screen, and
// the sixth shows the first again with the window title set anew.
TEST(About1_15, FivePagesCycle) {
    std::vector<bt::Step> steps;
    steps.push_back([] { bt::Driver({"open 1.15"}); });
    auto firstPage = std::make_shared<std::string>();
    steps.push_back([firstPage] {
        EXPECT_EQ(StepIndex, 1);
        EXPECT_EQ(headless::WindowTitle(), "   1.15   О  программе");
        *firstPage = bt::ScreenBytes();
        headless::TakeTexts();
    });
    auto pages = std::make_shared<std::vector<std::string>>();
    for (int k = 1; k <= 4; ++k) {
        steps.push_back([] { bt::Key(' '); });
        steps.push_back([k, pages, firstPage] {
            EXPECT_EQ(StepIndex, k + 1);
            std::string shot = bt::ScreenBytes();
            EXPECT_NE(shot, *firstPage) << "page " << k;
            for (const std::string& p : *pages) EXPECT_NE(shot, p) << "page " << k;
            pages->push_back(shot);
        });
    }
    steps.push_back([] {
        SetWindowTextA(MainWindow, "other");
        bt::Key(' ');
    });
    steps.push_back([firstPage] {
        EXPECT_EQ(StepIndex, 1);
        EXPECT_EQ(headless::WindowTitle(), "   1.15   О  программе");
        EXPECT_EQ(bt::ScreenBytes(), *firstPage);
        TextHidden = 1;  // the menu's text switch does not act here
        bt::Key(' ');
    });
    steps.push_back([pages] {
        EXPECT_EQ(StepIndex, 2);
        EXPECT_EQ(bt::ScreenBytes(), (*pages)[0]);
    });
    steps.push_back([] { bt::Key(27); });
    EXPECT_TRUE(bt::RunMorlin(steps));
}

}  // namespace
