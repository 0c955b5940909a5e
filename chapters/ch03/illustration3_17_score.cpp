// Illustration 3.17: the score panel of the question on the screen.
//
// Counts the ticks of question StepIndex against the answer key, puts a red
// "?" beside every wrongly ticked answer, prints right answers, errors and
// points in one line at y 65 over the page, and switches the exercise to
// mode 2, in which the next "готово" moves on to the next question.  Nothing
// is erased first.
#include "chapters/ch03/ch03_part3.h"

namespace {

double SX() { return (double)ScaleX; }
double SY() { return (double)ScaleY; }

// Where the "?" of answer k of question q stands, in device pixels.
POINT MarkPosition(int question, int k) {
    if (question == 1) return {DevX(35), Trunc(AnswerRowTop6[k] - 2 * SY())};
    if (question == 2 || question == 3) {
        return {Trunc(Slot6Left[k] + TickWidth + 25 * SX()), Trunc(Slot6Top[k] + Slot6Height + 8 * SY())};
    }
    return {Trunc(Slot4Left[k] + Slot4Width + 21 * SX()), Trunc(Slot4Top[k] + TickHeight + 3 * SY())};
}

}  // namespace

void Quiz3_17Score() {
    const int question = StepIndex;
    SetTextColor(ScreenDC, 255);
    SelectFont(0, Trunc(28 * SY()), 0, 1);
    int right = 0, wrong = 0;
    tx[0] = Quiz3_17Points(question, &right, &wrong);
    ScratchI = (short)right;
    ScratchJ = (short)wrong;
    FormatText(FormatBuf1, "%i", right);
    FormatText(FormatBuf2, "%i", wrong);
    FormatText(FormatBuf3, "%2.1f", tx[0]);
    if (question >= 1 && question <= 5) {
        for (int k = 1; k <= Quiz3_17Count[question]; ++k) {
            const int entry = Quiz3_17First[question] + k - 1;
            if (AnswerFlags[entry] != 0 && !Quiz3_17IsRight(entry)) {
                const POINT at = MarkPosition(question, k);
                TextAt(at.x, at.y, "?");
            }
        }
    }
    ReleaseFont();

    SelectFont(0, Trunc(20 * SY()), 0, 0);
    const int y = DevY(65);
    TextAt(DevX(220), y, FormatBuf1.data());
    TextAt(DevX(335), y, FormatBuf2.data());
    TextAt(DevX(510), y, FormatBuf3.data());
    SetTextColor(ScreenDC, 13107200);
    TextAt(DevX(50), y, "правильных ответов");
    TextAt(DevX(260), y, "ошибок");
    TextAt(DevX(375), y, "набрано баллов");
    ReleaseFont();

    DrawDoneButton(0);
    ExerciseMode3_17 = 2;
}
