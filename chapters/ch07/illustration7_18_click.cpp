// Exercise 7.18: the mouse side and the score panel.
//
// The browser hands every left-button release to Quiz7_18Click while
// ExerciseMode7_18 is not ExerciseOff.  The "готово" button (at the top right on
// question 2, at the bottom right otherwise) shows the score panel (ExerciseAnswering)
// or moves on to the next question (ExerciseScoreShown); while answering a click on a
// statement's tick square strikes the statement out or takes the strike
// back (question 1), on a name box names the section of its cone (question
// 2), in a drawing's box or its tick square ticks the drawing (questions 3
// and 4).  Every hit test is strict: a point on a border is outside.
#include "chapters/ch07/ch07_part2.h"
#include "kit/drawing.h"

namespace {

// The strike lines of the statements: (dy; x1 to x2), design units.
const StatementStrike Strikes[StrikeRowCount][2] = {
    {{14, 97, 620}, {0, 0, 0}},     {{14, 97, 620}, {0, 0, 0}},     {{14, 97, 435}, {0, 0, 0}},
    {{4, 97, 520}, {29, 342, 735}}, {{4, 97, 595}, {29, 315, 735}}, {{14, 97, 735}, {0, 0, 0}},
};

constexpr double NameBoxDy[3] = {30, 95, 160};    // below AnswerLayout().naming.bottom
constexpr double NameTickY[3] = {384, 449, 514};  // design y of the ticks
constexpr double WrongNameDy[3] = {28, 93, 158};

int NameEntry(int f, int r) { return 6 + 3 * f + r; }  // f, r from 0

void NameTick(int f, int r, Pen pen) { CheckMarkAt({AnswerLayout().naming.left[f + 1] + 5, NameTickY[r]}, pen); }

// Each frame holds at most one name and each name stands in at most one
// frame.
void ClickNames(double x, double y) {
    for (int f = 0; f < 3; ++f) {
        for (int r = 0; r < 3; ++r) {
            const double left = AnswerLayout().naming.left[f + 1];
            const double top = AnswerLayout().naming.bottom + NameBoxDy[r];
            if (!InsideStrict({x, y}, {left, top, left + AnswerLayout().tickWidth, top + AnswerLayout().tickHeight}))
                continue;
            NameTick(f, r, ThickPen(DarkBlue));
            for (int other = 0; other < 3; ++other) {
                if (other == r) continue;
                NameTick(f, other, ThickPen(White));
                AnswerFlags[NameEntry(f, other)] = 0;
            }
            for (int other = 0; other < 3; ++other) {
                if (other == f) continue;
                NameTick(other, r, ThickPen(White));
                AnswerFlags[NameEntry(other, r)] = 0;
            }
            AnswerFlags[NameEntry(f, r)] = 1;
        }
    }
}

// The "готово" button of question 2 stands at the top right, over its
// naming board; the others' at the bottom right.
DoneButtonCorner DoneCorner(int question) {
    return question == 2 ? DoneButtonCorner::TopRight : DoneButtonCorner::BottomRight;
}

}  // namespace

void Quiz7_18Click(LPARAM lParam) {
    if (ExerciseMode7_18 == ExerciseOff) return;
    const int question = QuestionOnScreen();
    if (question < 1 || question > 4) return;
    const Pt pointer = PointerInDesign(lParam);
    const double x = pointer.x, y = pointer.y;
    if (ClickDoneButton({x, y}, ExerciseMode7_18, curves_quiz::Score, Illustration7_18, DoneCorner(question))) return;
    if (ExerciseMode7_18 != ExerciseAnswering) return;
    switch (question) {
    case 1: ClickStrikeRows({x, y}, Strikes, 0, curves_quiz::DrawStatement); break;
    case 2: ClickNames(x, y); break;
    case 3: ClickAnswerSlots(SlotBoardOf::Four, {x, y}, 15); break;
    case 4: ClickAnswerSlots(SlotBoardOf::Four, {x, y}, 19); break;
    }
}

// The score panel of the question on the screen: a red "?" beside every
// wrong answer given, then right answers, errors and points in one line at
// y 65 over the page; the exercise goes to ExerciseScoreShown, in which the next
// "готово" moves on.  Nothing is erased first.
void curves_quiz::Score() {
    const int question = QuestionOnScreen();
    if (question < 1 || question > 4) return;
    SelectTextColour(RedText);
    LabelFont(28, Times, Bold);
    int right = 0, wrong = 0;
    const double points = curves_quiz::Points(question, &right, &wrong);
    if (question == 1) {
        for (int k = 1; k <= 6; ++k) {
            if (AnswerFlags[k - 1] == 0 || curves_quiz::IsRight(k - 1)) continue;
            const Pt at = WrongMarkPlaceAtRow(AnswerLayout().rowTop8[k]);
            WrongMarkAt(at);
        }
    } else if (question == 2) {
        for (int f = 0; f < 3; ++f)
            for (int r = 0; r < 3; ++r) {
                const int entry = NameEntry(f, r);
                if (AnswerFlags[entry] == 0 || curves_quiz::IsRight(entry)) continue;
                WrongMarkAt({AnswerLayout().naming.left[f + 1] + 180, AnswerLayout().naming.bottom + WrongNameDy[r]});
            }
    } else {
        const int first = question == 3 ? 15 : 19;
        for (int k = 1; k <= 4; ++k) {
            const int entry = first + k - 1;
            if (AnswerFlags[entry] == 0 || curves_quiz::IsRight(entry)) continue;
            const Pt at = WrongMarkPlaceAtSlot(SlotBoardOf::Four, k);
            WrongMarkAt(at);
        }
    }
    ReleaseFont();
    DrawExerciseScoreLine(right, wrong, points, DoneCorner(question));
    ExerciseMode7_18 = ExerciseScoreShown;
}
