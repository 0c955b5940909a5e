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

// The red "?" of a wrong answer: bold Times of this height.
constexpr double WrongMarkHeight = 28;

// Where the "?" of answer k (from 1) stands, in design units, by the layout
// of its question: questions 1 and 2 are statement rows (1 on the eight rows
// of rowTop, 2 on the seven of rowTop7), 3 a four-box board, 4 and 5 six-box
// boards.  The table is by question number, from 1 as the questions are.
Pt OnQuestion1Row(int k) { return WrongMarkPlaceAtRow(AnswerLayout().rowTop8[k]); }
Pt OnQuestion2Row(int k) { return WrongMarkPlaceAtRow(AnswerLayout().rowTop7[k]); }
Pt OnFourSlots(int k) { return WrongMarkPlaceAtSlot(SlotBoardOf::Four, k); }
Pt OnSixSlots(int k) { return WrongMarkPlaceAtSlot(SlotBoardOf::Six, k); }
using MarkPlace = Pt (*)(int k);
constexpr Numbered<MarkPlace, 5> MarkPlaceOf = {
    {{OnQuestion1Row, OnQuestion2Row, OnFourSlots, OnSixSlots, OnSixSlots}}};
static_assert(MarkPlaceOf.count == incidence_quiz::Questions.count, "a mark place for every question");

}  // namespace

namespace incidence_quiz {

void Score() {
    const int question = QuestionOnScreen();
    SelectTextColour(RedText);
    LabelFont(WrongMarkHeight, Times, Bold);
    int right = 0, wrong = 0;
    ShownPoints = Points(question, &right, &wrong);
    if (question >= 1 && question <= Questions.count) {
        for (int k = 1; k <= Questions[question].count; ++k) {
            const int entry = Questions[question].Entry(k);
            if (AnswerFlags[entry] != 0 && !IsRight(entry)) WrongMarkAt(MarkPlaceOf[question](k));
        }
    }
    ReleaseFont();
    DrawExerciseScoreLine(right, wrong, ShownPoints);
    ExerciseMode2_18 = ExerciseScoreShown;
}

}  // namespace incidence_quiz
