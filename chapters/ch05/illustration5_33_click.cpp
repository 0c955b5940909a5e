// Exercise 5.33: the mouse side and the score panel.
//
// The browser hands every left-button release to Quiz5_33Click while
// ExerciseMode5_33 is not ExerciseOff.  The "готово" button shows the score panel
// (ExerciseAnswering) or moves on to the next question (ExerciseScoreShown); while answering a click on
// a statement's tick square (questions 1 and 2) or in a picture box or its
// tick square (questions 3 to 6) toggles that answer.  Every hit test is
// strict: a point on a border is outside.
#include "chapters/ch05/ch05_part3.h"

void Quiz5_33Click(LPARAM lParam) {
    if (ExerciseMode5_33 == ExerciseOff) return;
    const Pt pointer = PointerInDesign(lParam);
    const double x = pointer.x, y = pointer.y;
    if (ClickDoneButton({x, y}, ExerciseMode5_33, transformations_quiz::Score, Illustration5_33)) return;
    if (ExerciseMode5_33 != ExerciseAnswering) return;
    const int q = QuestionOnScreen();
    if (q == 1) {
        ClickStatementRows({x, y}, AnswerLayout().rowTop8, 8, 1);
    } else if (q == 2) {
        // The tick squares of question 2 stand at design x 415.
        const double left = 415;
        for (int k = 1; k <= 4; ++k) {
            const double top = AnswerLayout().rowTop8[k];
            if (InsideStrict({x, y}, {left, top, left + AnswerLayout().tickWidth, top + AnswerLayout().tickHeight}))
                ToggleAnswer(8 + k, {420, top + 9});
        }
    } else if (q >= 3 && q <= 6) {
        ClickAnswerSlots(SlotBoardOf::Four, {x, y}, transformations_quiz::First(q));
    }
}

// The score panel of the question on the screen: a red "?" beside every
// wrongly ticked answer, then right answers, errors and points in one line
// at y 65 over the page; the exercise goes to ExerciseScoreShown, in which the next
// "готово" moves on.  Nothing is erased first.
void transformations_quiz::Score() {
    const int question = QuestionOnScreen();
    SelectTextColour(RedText);
    LabelFont(28, Times, Bold);
    int right = 0, wrong = 0;
    const double points = transformations_quiz::Points(question, &right, &wrong);
    if (question >= 1 && question <= 6) {
        const int first = transformations_quiz::First(question);
        for (int k = 1; k <= transformations_quiz::Count(question); ++k) {
            const int slot = first + k - 1;
            if (AnswerFlags[slot] == 0 || transformations_quiz::IsRight(slot)) continue;
            Pt at;
            if (question == 1) at = WrongMarkPlaceAtRow(AnswerLayout().rowTop8[k]);
            else if (question == 2) at = {398, AnswerLayout().rowTop8[k] - 2};
            else at = WrongMarkPlaceAtSlot(SlotBoardOf::Four, k);
            WrongMarkAt(at);
        }
    }
    ReleaseFont();
    DrawExerciseScoreLine(right, wrong, points);
    ExerciseMode5_33 = ExerciseScoreShown;
}
