// Illustration 2.18: the score panel of the question on the screen.
//
// Counts the ticks of the question on the screen against the answer key, puts a red
// "?" beside every wrongly ticked answer, prints right answers, errors and
// points in one score line over the page, and switches the exercise to its
// score mode, in which the next "готово" moves on to the next question.
// Nothing is erased first.
#include <iterator>

#include "chapters/ch02/ch02_part2.h"
#include "kit/kit.h"
#include "kit/drawing.h"

namespace {

// The questions the answer key holds: 1 to the last entry of Count.
constexpr int QuestionCount = int(std::size(quiz2_18::Count)) - 1;
// The red "?" of a wrong answer: bold Times of this height.
constexpr double WrongMarkHeight = 28;

// Where the "?" of answer k of question q stands, in design units:
// questions 1 and 2 are statement rows, 3 a four-box board, 4 and 5 six-box
// boards.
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
    LabelFont(WrongMarkHeight, Times, Bold);
    int right = 0, wrong = 0;
    quiz2_18::ShownPoints = quiz2_18::Points(question, &right, &wrong);
    if (question >= 1 && question <= QuestionCount) {
        for (int k = 1; k <= quiz2_18::Count[question]; ++k) {
            const int entry = quiz2_18::First[question] + k - 1;
            if (AnswerFlags[entry] != 0 && !quiz2_18::IsRight(entry)) WrongMarkAt(QuestionMarkPosition(question, k));
        }
    }
    ReleaseFont();
    DrawExerciseScoreLine(right, wrong, quiz2_18::ShownPoints);
    ExerciseMode2_18 = Mode2_18ScoreShown;
}
