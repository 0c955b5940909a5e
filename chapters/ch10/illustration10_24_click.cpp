// Exercise 10.24: the mouse side and the score panel.
//
// The browser hands every left-button release to Quiz10_24Click while
// ExerciseMode10_24 is not ExerciseOff.  The "готово" button shows the score panel
// of the question on the screen (ExerciseAnswering) or moves on to the next page
// (ExerciseScoreShown); while answering a click on a tick square of a row page, or in a
// drawing's box or its tick square, changes that answer.  Every hit test
// is strict: a point on a border is outside.
#include "chapters/ch10/illustration10_24.h"

using namespace surfaces_meet_quiz;

namespace {

// The strike lines of the statements of question 1: design offset below
// the row top and the line's ends; a one-line statement has one.
const StatementStrike Strikes[StrikeRowCount][2] = {
    {{14, 97, 690}, {}},
    {{4, 97, 555}, {29, 350, 690}},
    {{14, 97, 595}, {}},
    {{4, 97, 555}, {29, 280, 690}},
    {{4, 97, 515}, {29, 280, 590}},
    {{4, 97, 600}, {29, 110, 690}},
};

bool InTickSquare(double x, double y, double left, int k) {
    return InsideStrict({x, y}, {left, AnswerLayout().rowTop8[k], left + AnswerLayout().tickWidth,
                                 AnswerLayout().rowTop8[k] + AnswerLayout().tickHeight});
}

// Question 2: one option of five; a click moves the choice.
void ClickQuestion2(double x, double y) {
    for (int k = 1; k <= 5; ++k) {
        if (!InTickSquare(x, y, 415, k)) continue;
        for (int j = 1; j <= 5; ++j)
            CheckMarkAt({420, AnswerLayout().rowTop8[j] + 9}, j == k ? ThickPen(DarkBlue) : ThickPen(White));
        for (int s = 7; s <= 11; ++s) AnswerFlags[s] = 0;
        AnswerFlags[6 + k] = 1;
    }
}

// Questions 5 and 6: each row's tick toggled.
void ClickToggleRows(double x, double y, int n, double left, int first) {
    for (int k = 1; k <= n; ++k)
        if (InTickSquare(x, y, left, k)) ToggleAnswer(first + k - 1, {left + 5, AnswerLayout().rowTop8[k] + 9});
}


// Where the "?" of answer k of question q stands: beside row k on the row
// pages (questions 1, 2, 5 and 6, each at its column), by box k on the
// boards (question 7's of six, the others' of four).
Pt WrongMarkPlace(int q, int k) {
    const double rowY = AnswerLayout().rowTop8[k] - 2;
    switch (q) {
    case 1: return {35, rowY};
    case 2:
    case 5: return {395, rowY};
    case 6: return {40, rowY};
    case 7: return WrongMarkPlaceAtSlot(SlotBoardOf::Six, k);
    default: return WrongMarkPlaceAtSlot(SlotBoardOf::Four, k);
    }
}

}  // namespace

void Quiz10_24Click(LPARAM lParam) {
    if (ExerciseMode10_24 == ExerciseOff) return;
    const int q = QuestionOnScreen();
    if (q < 1 || q > surfaces_meet_quiz::Questions.count) return;
    const Pt pointer = PointerInDesign(lParam);
    const double x = pointer.x, y = pointer.y;
    if (ClickDoneButton({x, y}, ExerciseMode10_24, surfaces_meet_quiz::Score, Illustration10_24)) return;
    if (ExerciseMode10_24 != ExerciseAnswering) return;
    switch (q) {
    case 1: ClickStrikeRows({x, y}, Strikes, 1, surfaces_meet_quiz::DrawStatement); break;
    case 2: ClickQuestion2(x, y); break;
    case 5:
        ClickToggleRows(x, y, surfaces_meet_quiz::Questions[5].count, 415, surfaces_meet_quiz::Questions[5].first);
        break;
    case 6:
        ClickToggleRows(x, y, surfaces_meet_quiz::Questions[6].count, 60, surfaces_meet_quiz::Questions[6].first);
        break;
    case 7: ClickAnswerSlots(SlotBoardOf::Six, {x, y}, surfaces_meet_quiz::Questions[7].first); break;
    default: ClickAnswerSlots(SlotBoardOf::Four, {x, y}, surfaces_meet_quiz::Questions[q].first); break;
    }
}

// The score panel of the question on the screen: a red "?" beside every
// ticked wrong box, then right answers, errors and points in one line at
// design y 65 over the page, which is not cleared; the exercise goes to
// ExerciseScoreShown, in which the next "готово" moves on.
void surfaces_meet_quiz::Score() {
    const int q = QuestionOnScreen();
    if (q < 1 || q > surfaces_meet_quiz::Questions.count) return;
    int right = 0, wrong = 0;
    const double points = surfaces_meet_quiz::Points(q, &right, &wrong);
    MarkWrongTicks(q, surfaces_meet_quiz::Questions[q], surfaces_meet_quiz::IsRight, WrongMarkPlace);
    DrawExerciseScoreLine(right, wrong, points);
    ExerciseMode10_24 = ExerciseScoreShown;
}
