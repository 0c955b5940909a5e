// Exercise 4.30: the mouse side and the score panel.
//
// The browser hands every left-button release to Quiz4_30Click while
// ExerciseMode4_30 is not ExerciseOff.  The "готово" button shows the score panel
// (ExerciseAnswering) or moves on to the next page (ExerciseScoreShown); while answering a click on a
// statement's tick square (question 1) or in a drawing's box or its tick
// square (questions 2 to 8) toggles that answer.  Every hit test is strict:
// a point on a border is outside.
#include "chapters/ch04/ch04_part2.h"

namespace {
// The "?" of answer k: beside statement row k on question 1, by box k on
// the drawings' questions.
Pt WrongMarkPlace(int question, int k) {
    return question == 1 ? WrongMarkPlaceAtRow(AnswerLayout().rowTop8[k]) : WrongMarkPlaceAtSlot(SlotBoardOf::Four, k);
}
}  // namespace

void Quiz4_30Click(LPARAM lParam) {
    if (ExerciseMode4_30 == ExerciseOff) return;
    const Pt pointer = PointerInDesign(lParam);
    const double x = pointer.x, y = pointer.y;
    if (ClickDoneButton({x, y}, ExerciseMode4_30, metric_quiz::Score, Illustration4_30)) return;
    if (ExerciseMode4_30 != ExerciseAnswering) return;
    const int q = QuestionOnScreen();
    if (q == 1)
        ClickStatementRows({x, y}, AnswerLayout().rowTop8, metric_quiz::Questions[1].count,
                           metric_quiz::Questions[1].first);
    else if (q >= 2 && q <= metric_quiz::Questions.count)
        ClickAnswerSlots(SlotBoardOf::Four, {x, y}, metric_quiz::Questions[q].first);
}

// The score panel of the question on the screen: a red "?" beside every
// wrongly ticked answer, then right answers, errors and points in one line
// at y 65 over the page; the exercise goes to ExerciseScoreShown, in which the next
// "готово" moves on.  Nothing is erased first.
void metric_quiz::Score() {
    const int question = QuestionOnScreen();
    int right = 0, wrong = 0;
    const double points = metric_quiz::Points(question, &right, &wrong);
    SelectTextColour(RedText);
    if (question >= 1 && question <= metric_quiz::Questions.count)
        MarkWrongTicks(question, metric_quiz::Questions[question], metric_quiz::IsRight, WrongMarkPlace);
    DrawExerciseScoreLine(right, wrong, points);
    ExerciseMode4_30 = ExerciseScoreShown;
}
