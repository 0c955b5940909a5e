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

namespace {

double SX() { return (double)ScaleX; }
double SY() { return (double)ScaleY; }

bool Inside(double x, double y, double left, double top, double right, double bottom) {
    return left < x && x < right && top < y && y < bottom;
}

void Toggle(int entry, double px, double py) {
    if (AnswerFlags[entry] == 0) {
        DrawCheckMark(Trunc(px), Trunc(py), 1.0, 24);
        AnswerFlags[entry] = 1;
    } else {
        DrawCheckMark(Trunc(px), Trunc(py), 1.0, 34);
        AnswerFlags[entry] = 0;
    }
}

// The pressed button: white bottom and right edges, black top and left.
void PressDoneButton() {
    SelectSlot(215);
    DrawLine(708 * SX(), 550 * SY(), 782 * SX(), 550 * SY());
    LineTo(ScreenDC, DevX(782), DevY(520));
    SelectSlot(201);
    DrawLine(782 * SX(), 520 * SY(), 708 * SX(), 520 * SY());
    LineTo(ScreenDC, DevX(708), DevY(550));
}

void ClickRows(double x, double y, int count, double (*top)(int), int firstEntry) {
    const double left = 60 * SX();
    for (int k = 1; k <= count; ++k) {
        double t = top(k);
        if (Inside(x, y, left, t, left + TickWidth, t + TickHeight)) {
            Toggle(firstEntry + k - 1, 65 * SX(), t + 9 * SY());
        }
    }
}

void ClickBoxes4(double x, double y) {
    for (int k = 1; k <= 4; ++k) {
        double tickLeft = Slot4Left[k] + Slot4Width + 15 * SX();
        double tickTop = Slot4Top[k] + 5 * SY();
        if (Inside(x, y, Slot4Left[k], Slot4Top[k], Slot4Left[k] + Slot4Width, Slot4Top[k] + Slot4Height) ||
            Inside(x, y, tickLeft, tickTop, tickLeft + TickWidth, tickTop + TickHeight)) {
            Toggle(Quiz2_18First[3] + k - 1, Slot4Left[k] + Slot4Width + 20 * SX(), Slot4Top[k] + 14 * SY());
        }
    }
}

void ClickBoxes6(double x, double y, int question) {
    for (int k = 1; k <= 6; ++k) {
        double tickLeft = Slot6Left[k] + 15 * SX();
        double tickTop = Slot6Top[k] + Slot6Height + 10 * SY();
        if (Inside(x, y, Slot6Left[k], Slot6Top[k], Slot6Left[k] + Slot6Width, Slot6Top[k] + Slot6Height) ||
            Inside(x, y, tickLeft, tickTop, tickLeft + TickWidth, tickTop + TickHeight)) {
            Toggle(Quiz2_18First[question] + k - 1, Slot6Left[k] + 20 * SX(),
                   Slot6Top[k] + Slot6Height + 20 * SY());
        }
    }
}

}  // namespace

void Quiz2_18Click(LPARAM lParam) {
    MouseX = (short)LOWORD(lParam);
    MouseY = (short)HIWORD(lParam);
    if (ExerciseMode2_18 < 1) return;
    const double x = MouseX, y = MouseY;
    if (Inside(x, y, 708 * SX(), 520 * SY(), 782 * SX(), 550 * SY())) {
        PressDoneButton();
        Sleep(100);
        if (ExerciseMode2_18 == 1) {
            Quiz2_18Score();
        } else {
            ExerciseMode2_18 = 1;
            Illustration2_18();
        }
        return;
    }
    if (ExerciseMode2_18 != 1) return;
    switch (StepIndex) {
    case 1: ClickRows(x, y, 8, [](int k) { return (double)AnswerRowTop[k]; }, Quiz2_18First[1]); break;
    case 2: ClickRows(x, y, 7, [](int k) { return (double)AnswerRowTop7[k]; }, Quiz2_18First[2]); break;
    case 3: ClickBoxes4(x, y); break;
    case 4:
    case 5: ClickBoxes6(x, y, StepIndex); break;
    default: break;
    }
}
