// Illustration 3.17: the score panel of the question on the screen.
//
// Counts the ticks of the question on the screen against the answer key, puts a red
// "?" beside every wrongly ticked answer, prints right answers, errors and
// points in one line at y 65 over the page, and switches the exercise to
// ExerciseScoreShown, in which the next "готово" moves on to the next question.  Nothing
// is erased first.
#include "chapters/ch03/ch03_part3.h"
#include "kit/drawing.h"

namespace {

// Where the "?" of answer k of question q stands, in design units.
Pt QuestionMarkPosition(int question, int k) {
    if (question == 1) return WrongMarkPlaceAtRow(AnswerLayout().rowTop6[k]);
    if (question == 2 || question == 3) return WrongMarkPlaceAtSlot(SlotBoardOf::Six, k);
    return WrongMarkPlaceAtSlot(SlotBoardOf::Four, k);
}

}  // namespace

void positional_quiz::Score() {
    const int question = QuestionOnScreen();
    int right = 0, wrong = 0;
    const double points = positional_quiz::Points(question, &right, &wrong);
    SelectTextColour(RedText);
    if (question >= 1 && question <= positional_quiz::Questions.count)
        MarkWrongTicks(question, positional_quiz::Questions[question], positional_quiz::IsRight, QuestionMarkPosition);
    DrawExerciseScoreLine(right, wrong, points);
    ExerciseMode3_17 = ExerciseScoreShown;
}
