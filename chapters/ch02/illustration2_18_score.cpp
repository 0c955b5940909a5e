// Illustration 2.18: the score panel of the question on the screen.
//
// Counts the ticks of the question on the screen against the answer key, puts a red
// "?" beside every wrongly ticked answer, prints right answers, errors and
// points in one score line over the page, and switches the exercise to its
// score mode, in which the next "готово" moves on to the next question.
// Nothing is erased first.
#include "chapters/ch02/ch02_part2.h"
#include "kit/kit.h"
#include "kit/drawing.h"

namespace {

// Where the "?" of answer k (from 1) of a question stands, in design
// units, by the layout of its question: questions 1 and 2 are statement
// rows (1 on the eight rows of rowTop8, 2 on the seven of rowTop7), 3 a
// four-box board, 4 and 5 six-box boards.
Pt MarkPlace(int question, int k) {
    switch (question) {
    case 1: return WrongMarkPlaceAtRow(AnswerLayout().rowTop8[k]);
    case 2: return WrongMarkPlaceAtRow(AnswerLayout().rowTop7[k]);
    case 3: return WrongMarkPlaceAtSlot(SlotBoardOf::Four, k);
    default: return WrongMarkPlaceAtSlot(SlotBoardOf::Six, k);
    }
}

}  // namespace

namespace incidence_quiz {

void Score() {
    const int question = QuestionOnScreen();
    int right = 0, wrong = 0;
    ShownPoints = Points(question, &right, &wrong);
    SelectTextColour(RedText);
    if (question >= 1 && question <= Questions.count) MarkWrongTicks(question, Questions[question], IsRight, MarkPlace);
    DrawExerciseScoreLine(right, wrong, ShownPoints);
    ExerciseMode2_18 = ExerciseScoreShown;
}

}  // namespace incidence_quiz
