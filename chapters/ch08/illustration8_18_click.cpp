// Exercise 8.18: the mouse side and the score panel.
//
// The browser hands every left-button release to Quiz8_18Click while
// ExerciseMode8_18 is not ExerciseOff.  The "готово" button shows the score panel
// (ExerciseAnswering) or moves on to the next question (ExerciseScoreShown); while answering a click on a
// statement's tick square strikes the statement out or takes the strike
// back (question 1), on a name's tick square ticks the name (questions 3
// and 6), in a drawing's box or its tick square ticks the drawing
// (questions 2, 4 and 5).  Every hit test is strict: a point on a border is
// outside.
#include "chapters/ch08/exercise8_18.h"
#include "kit/drawing.h"

namespace {

// The strike lines of the statements: (dy; x1 to x2), design units; the
// fourth statement, of two lines, gets one under each.
const StatementStrike Strikes[StrikeRowCount][2] = {
    {{14, 97, 620}, {0, 0, 0}},     {{14, 97, 535}, {0, 0, 0}}, {{14, 97, 690}, {0, 0, 0}},
    {{4, 97, 510}, {29, 200, 690}}, {{14, 97, 665}, {0, 0, 0}}, {{14, 97, 630}, {0, 0, 0}},
};

bool InRowTick(double x, double y, double tickX, int k) {
    const double left = tickX, top = AnswerLayout().rowTop8[k];
    return InsideStrict({x, y}, {left, top, left + AnswerLayout().tickWidth, top + AnswerLayout().tickHeight});
}

// Names of question 3 (tick squares at x 460) and question 6 (at x 500).
void ClickNames(double x, double y, int question, double tickX) {
    for (int k = 1; k <= surfaces_quiz::Questions[question].count; ++k) {
        if (!InRowTick(x, y, tickX, k)) continue;
        ToggleAnswer(surfaces_quiz::Questions[question].Entry(k), {tickX + 5, AnswerLayout().rowTop8[k] + 9});
        return;
    }
}

// Where the red "?" of a wrong answer k of the question stands.
Pt WrongMark(int question, int k) {
    switch (question) {
    case 1: return WrongMarkPlaceAtRow(AnswerLayout().rowTop8[k]);
    case 3: return {475, AnswerLayout().rowTop8[k] - 2};
    case 6: return {490, AnswerLayout().rowTop8[k] - 2};
    default: return WrongMarkPlaceAtSlot(SlotBoardOf::Four, k);
    }
}

}  // namespace

void Quiz8_18Click(LPARAM lParam) {
    if (ExerciseMode8_18 == ExerciseOff) return;
    const int question = QuestionOnScreen();
    if (question < 1 || question > surfaces_quiz::Questions.count) return;
    const Pt pointer = PointerInDesign(lParam);
    const double x = pointer.x, y = pointer.y;
    if (ClickDoneButton({x, y}, ExerciseMode8_18, surfaces_quiz::Score, Illustration8_18)) return;
    if (ExerciseMode8_18 != ExerciseAnswering) return;
    switch (question) {
    case 1: ClickStrikeRows({x, y}, Strikes, surfaces_quiz::Questions[1].first, surfaces_quiz::DrawStatement); break;
    case 3: ClickNames(x, y, 3, 460); break;
    case 6: ClickNames(x, y, 6, 500); break;
    default: ClickAnswerSlots(SlotBoardOf::Four, {x, y}, surfaces_quiz::Questions[question].first); break;
    }
}

// The score panel of the question on the screen: a red "?" at every wrong
// answer given, then right answers, errors and points in one line at y 65
// over the page; the exercise goes to ExerciseScoreShown, in which the next "готово"
// moves on.  Nothing is erased first.
void surfaces_quiz::Score() {
    const int question = QuestionOnScreen();
    if (question < 1 || question > surfaces_quiz::Questions.count) return;
    int right = 0, wrong = 0;
    const double points = surfaces_quiz::Points(question, &right, &wrong);
    MarkWrongTicks(question, surfaces_quiz::Questions[question], surfaces_quiz::IsRight, WrongMark);
    DrawExerciseScoreLine(right, wrong, points);
    ExerciseMode8_18 = ExerciseScoreShown;
}
