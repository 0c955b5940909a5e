// Illustration 3.17: the mouse side of the exercise.
//
// The browser hands every left-button release to Quiz3_17Click while
// ExerciseMode3_17 is not ExerciseOff.  The "готово" button shows the score panel
// (ExerciseAnswering) or moves on to the next page (ExerciseScoreShown); while answering a click on a
// tick square (question 1) or in a drawing's box or its tick square
// (questions 2 to 5) toggles that answer.  Every hit test is strict: a point
// on a border is outside.
#include "chapters/ch03/ch03_part3.h"

void Quiz3_17Click(LPARAM lParam) {
    if (ExerciseMode3_17 == ExerciseOff) return;
    const Pt pointer = PointerInDesign(lParam);
    const double x = pointer.x, y = pointer.y;
    if (ClickDoneButton({x, y}, ExerciseMode3_17, positional_quiz::Score, Illustration3_17)) return;
    if (ExerciseMode3_17 != ExerciseAnswering) return;
    // A click keeps its own switch: it is answered by the question on the screen, not run as a step.
    const int q = QuestionOnScreen();
    switch (q) {
    case 1:
        ClickStatementRows({x, y}, AnswerLayout().rowTop6, positional_quiz::Questions[1].count,
                           positional_quiz::Questions[1].first);
        break;
    case 2:
    case 3: ClickAnswerSlots(SlotBoardOf::Six, {x, y}, positional_quiz::Questions[q].first); break;
    case 4:
    case 5: ClickAnswerSlots(SlotBoardOf::Four, {x, y}, positional_quiz::Questions[q].first); break;
    default: break;
    }
}
