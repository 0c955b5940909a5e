// Illustration 2.18: the mouse side of the exercise.
//
// The browser hands every left-button release to Quiz2_18Click while the
// exercise is running.  The "готово" button shows the score panel while
// answering, or moves on to the next page while a score panel is shown;
// while answering, a click on a tick square (questions 1 and 2) or in a box
// or its tick square (questions 3 to 5) toggles that answer.  Every hit test is strict: a point on a
// border is outside.
#include "browser/browser.h"
#include "chapters/ch02/ch02_part2.h"
#include "kit/kit.h"

void Quiz2_18Click(LPARAM lParam) {
    if (ExerciseMode2_18 == ExerciseOff) return;
    const Pt pointer = PointerInDesign(lParam);
    const double x = pointer.x, y = pointer.y;
    if (ClickDoneButton({x, y}, ExerciseMode2_18, incidence_quiz::Score, Illustration2_18)) return;
    if (ExerciseMode2_18 != ExerciseAnswering) return;
    // A click keeps its own switch: it is answered by the question on the screen, not run as a step.
    const int q = QuestionOnScreen();
    switch (q) {
    case 1:
        ClickStatementRows({x, y}, AnswerLayout().rowTop8, incidence_quiz::Questions[1].count,
                           incidence_quiz::Questions[1].first);
        break;
    case 2:
        ClickStatementRows({x, y}, AnswerLayout().rowTop7, incidence_quiz::Questions[2].count,
                           incidence_quiz::Questions[2].first);
        break;
    case 3: ClickAnswerSlots(SlotBoardOf::Four, {x, y}, incidence_quiz::Questions[3].first); break;
    case 4:
    case 5: ClickAnswerSlots(SlotBoardOf::Six, {x, y}, incidence_quiz::Questions[q].first); break;
    default: break;
    }
}
