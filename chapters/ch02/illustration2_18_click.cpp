// Illustration 2.18: the mouse side of the exercise.
//
// The browser hands every left-button release to Quiz2_18Click while
// ExerciseMode2_18 is above 0.  The "готово" button shows the score panel
// (mode 1) or moves on to the next page (mode 2); in mode 1 a click on a
// tick square (questions 1 and 2) or in a box or its tick square (questions
// 3 to 5) toggles that answer.  Every hit test is strict: a point on a
// border is outside.
#include "browser/browser.h"
#include "chapters/ch02/ch02_part2.h"
#include "kit/kit.h"

void Quiz2_18Click(LPARAM lParam) {
    MouseX = (short)LOWORD(lParam);
    MouseY = (short)HIWORD(lParam);
    if (ExerciseMode2_18 < 1) return;
    const Pt pointer = PointerInDesign(lParam);
    const double x = pointer.x, y = pointer.y;
    if (DoneButtonHit(x, y)) {
        PressDoneButton(782);
        Sleep(100);
        if (ExerciseMode2_18 == 1) {
            quiz2_18::Score();
        } else {
            ExerciseMode2_18 = 1;
            Illustration2_18();
        }
        return;
    }
    if (ExerciseMode2_18 != 1) return;
    // A click keeps its own switch: it is answered by the question on the screen, not run as a step.
    const int q = QuestionOnScreen();
    switch (q) {
    case 1: ClickStatementRows(x, y, Answers.rowTop.data(), 8, quiz2_18::First[1]); break;
    case 2: ClickStatementRows(x, y, Answers.rowTop7.data(), 7, quiz2_18::First[2]); break;
    case 3: ClickAnswerSlots4(x, y, quiz2_18::First[3]); break;
    case 4:
    case 5: ClickAnswerSlots6(x, y, quiz2_18::First[q]); break;
    default: break;
    }
}
