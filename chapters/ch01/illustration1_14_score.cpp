// Illustration 1.14: the score panel of the question on the screen.
//
// Counts the ticks of the question on the screen against the answer key, puts a red
// "?" beside every wrongly ticked answer (or in every wrongly filled picture
// cell of question 10), prints right answers, errors and points in one line
// at y 65 over the page, and switches the exercise to ExerciseScoreShown, in which the
// next "готово" moves on to the next question.
#include "chapters/ch01/ch01_part2.h"
#include "kit/kit.h"
#include "kit/drawing.h"
#include "kit/space.h"

namespace {

// The exercise layout's design space, for free points (the picture cells).
const View Layout(DesignUnits);

// Where the "?" of answer k of question q stands, in design units.
Pt QuestionMarkPosition(int question, int k) {
    if (question == 1) return WrongMarkPlaceAtRow(AnswerLayout().rowTop8[k]);
    if (question <= 3) return WrongMarkPlaceAtSlot(SlotBoardOf::Four, k);
    return WrongMarkPlaceAtSlot(SlotBoardOf::Six, k);
}

}  // namespace

void projection_quiz::Score() {
    const int question = QuestionOnScreen();
    int right = 0, wrong = 0;
    double points = 0;
    SelectTextColour(RedText);
    if (question >= 1 && question <= 9) {
        LabelFont(28, Times, Bold);
        points = projection_quiz::Points(question, &right, &wrong);
        const TickQuestion& q = projection_quiz::QuestionOf(question);
        for (int k = 1; k <= q.count; ++k) {
            int entry = q.Entry(k);
            if (AnswerFlags[entry] != 0 && !projection_quiz::IsRight(entry)) {
                Pt at = QuestionMarkPosition(question, k);
                WrongMarkAt(at);
            }
        }
        ReleaseFont();
    } else if (question == 10) {
        // The cells are redrawn unhighlighted before any font of the panel
        // is selected: the cells select and release fonts of their own.
        for (short p = 1; p <= 4; ++p) DrawAxesChoice(0, p);
        projection_quiz::Selected = 0;
        projection_quiz::Partner = 0;
        points = projection_quiz::Points(10, &right, &wrong);
        SelectTextColour(RedText);
        LabelFont(28, Times, Regular);
        for (int p = 1; p <= 4; ++p) {
            if (AnswerFlags[51 + p] != p) {
                Layout.Label({AnswerLayout().pictureLeft[p], AnswerLayout().pictureTop[p]}, 20, 5, "?");
            }
        }
        ReleaseFont();
    }
    DrawExerciseScoreLine(right, wrong, points);
    ExerciseMode1_14 = ExerciseScoreShown;
}
