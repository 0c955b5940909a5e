// Illustration 2.18: the score panel of the question on the screen.
//
// Counts the ticks of the question on the screen against the answer key, puts a red
// "?" beside every wrongly ticked answer, prints right answers, errors and
// points in one line at y 65 over the page, and switches the exercise to
// mode 2, in which the next "готово" moves on to the next question.  Nothing
// is erased first; the text colour stays dark blue afterwards.
#include "chapters/ch02/ch02_part2.h"
#include "kit/kit.h"
#include "kit/drawing.h"

namespace {

// Where the "?" of answer k of question q stands, in design units.
Pt QuestionMarkPosition(int question, int k) {
    if (question == 1) return WrongMarkAtRow(Answers.rowTop[k]);
    if (question == 2) return WrongMarkAtRow(Answers.rowTop7[k]);
    if (question == 3) return WrongMarkAtSlot4(k);
    return WrongMarkAtSlot6(k);
}

}  // namespace

void quiz2_18::Score() {
    const int question = QuestionOnScreen();
    SelectTextColour(RedText);
    LabelFont(28, Times, Bold);
    int right = 0, wrong = 0;
    quiz2_18::ShownPoints = quiz2_18::Points(question, &right, &wrong);
    if (question >= 1 && question <= 5) {
        for (int k = 1; k <= quiz2_18::Count[question]; ++k) {
            int entry = quiz2_18::First[question] + k - 1;
            if (AnswerFlags[entry] != 0 && !quiz2_18::IsRight(entry)) {
                Pt at = QuestionMarkPosition(question, k);
                WrongMarkAt(at);
            }
        }
    }
    ReleaseFont();
    DrawExerciseScoreLine(right, wrong, quiz2_18::ShownPoints);
    ExerciseMode2_18 = 2;
}
