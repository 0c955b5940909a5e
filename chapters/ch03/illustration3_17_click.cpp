// Illustration 3.17: the mouse side of the exercise.
//
// The browser hands every left-button release to Quiz3_17Click while
// ExerciseMode3_17 is above 0.  The "готово" button shows the score panel
// (mode 1) or moves on to the next page (mode 2); in mode 1 a click on a
// tick square (question 1) or in a drawing's box or its tick square
// (questions 2 to 5) toggles that answer.  Every hit test is strict: a point
// on a border is outside.
#include "chapters/ch03/ch03_part3.h"

namespace {

double SX() { return (double)ScaleX; }
double SY() { return (double)ScaleY; }

bool Inside(double x, double y, double left, double top, double right, double bottom) {
    return left < x && x < right && top < y && y < bottom;
}

// Ticks an unticked answer or erases the tick of a ticked one.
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

void ClickRows(double x, double y) {
    const double left = 60 * SX();
    for (int k = 1; k <= 6; ++k) {
        const double t = AnswerRowTop6[k];
        if (Inside(x, y, left, t, left + TickWidth, t + TickHeight)) {
            Toggle(Quiz3_17First[1] + k - 1, 65 * SX(), t + 9 * SY());
        }
    }
}

void ClickBoxes6(double x, double y, int question) {
    for (int k = 1; k <= 6; ++k) {
        const double tickLeft = Slot6Left[k] + 15 * SX();
        const double tickTop = Slot6Top[k] + Slot6Height + 10 * SY();
        if (Inside(x, y, Slot6Left[k], Slot6Top[k], Slot6Left[k] + Slot6Width, Slot6Top[k] + Slot6Height) ||
            Inside(x, y, tickLeft, tickTop, tickLeft + TickWidth, tickTop + TickHeight)) {
            Toggle(Quiz3_17First[question] + k - 1, Slot6Left[k] + 20 * SX(),
                   Slot6Top[k] + Slot6Height + 20 * SY());
        }
    }
}

void ClickBoxes4(double x, double y, int question) {
    for (int k = 1; k <= 4; ++k) {
        const double tickLeft = Slot4Left[k] + Slot4Width + 15 * SX();
        const double tickTop = Slot4Top[k] + 5 * SY();
        if (Inside(x, y, Slot4Left[k], Slot4Top[k], Slot4Left[k] + Slot4Width, Slot4Top[k] + Slot4Height) ||
            Inside(x, y, tickLeft, tickTop, tickLeft + TickWidth, tickTop + TickHeight)) {
            Toggle(Quiz3_17First[question] + k - 1, Slot4Left[k] + Slot4Width + 20 * SX(),
                   Slot4Top[k] + 14 * SY());
        }
    }
}

}  // namespace

void Quiz3_17Click(LPARAM lParam) {
    MouseX = (short)LOWORD(lParam);
    MouseY = (short)HIWORD(lParam);
    if (ExerciseMode3_17 < 1) return;
    const double x = MouseX, y = MouseY;
    if (Inside(x, y, 708 * SX(), 520 * SY(), 782 * SX(), 550 * SY())) {
        PressDoneButton();
        Sleep(100);
        if (ExerciseMode3_17 == 1) {
            Quiz3_17Score();
        } else {
            ExerciseMode3_17 = 1;
            Illustration3_17();
        }
        return;
    }
    if (ExerciseMode3_17 != 1) return;
    switch (StepIndex) {
    case 1: ClickRows(x, y); break;
    case 2:
    case 3: ClickBoxes6(x, y, StepIndex); break;
    case 4:
    case 5: ClickBoxes4(x, y, StepIndex); break;
    default: break;
    }
}
