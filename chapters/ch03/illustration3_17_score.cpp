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
    SelectTextColour(RedText);
    LabelFont(28, Times, Bold);
    int right = 0, wrong = 0;
    const double points = positional_quiz::Points(question, &right, &wrong);
    if (question >= 1 && question <= 5) {
        for (int k = 1; k <= positional_quiz::Questions[question].count; ++k) {
            const int entry = positional_quiz::Questions[question].Entry(k);
            if (AnswerFlags[entry] != 0 && !positional_quiz::IsRight(entry)) {
                const Pt at = QuestionMarkPosition(question, k);
                WrongMarkAt(at);
            }
        }
    }
    ReleaseFont();
    DrawExerciseScoreLine(right, wrong, points);
    ExerciseMode3_17 = ExerciseScoreShown;
}
