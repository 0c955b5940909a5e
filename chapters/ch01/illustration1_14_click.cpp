// Illustration 1.14: the mouse side of the exercise.
//
// The browser hands every left-button release to Quiz1_14Click while
// ExerciseMode1_14 is above 0.  The "готово" button shows the score panel
// (mode 1) or moves on to the next page (mode 2); on questions 1-9 a click
// in a box or its tick square toggles the box's tick; on question 10 clicks
// select pictures and swap them between their places.  Every hit test is
// strict: a point on a border is outside.
#include "browser/browser.h"
#include "chapters/ch01/ch01_part2.h"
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

void PressDoneButton() {
    SelectObject(ScreenDC, ThickPen(14));
    DrawLine(708 * SX(), 550 * SY(), 782 * SX(), 550 * SY());
    LineTo(ScreenDC, DevX(782), DevY(520));
    SelectObject(ScreenDC, ThickPen(0));
    DrawLine(777 * SX(), 520 * SY(), 708 * SX(), 520 * SY());
    LineTo(ScreenDC, DevX(708), DevY(550));
}

void ClickBoxes(double x, double y) {
    const int q = StepIndex;
    if (q == 1) {
        for (int k = 1; k <= 8; ++k) {
            double left = 60 * SX();
            if (Inside(x, y, left, AnswerRowTop[k], left + TickWidth,
                       AnswerRowTop[k] + TickHeight)) {
                Toggle(k - 1, 65 * SX(), AnswerRowTop[k] + 9 * SY());
            }
        }
    } else if (q == 2 || q == 3) {
        for (int k = 1; k <= 4; ++k) {
            double tickLeft = Slot4Left[k] + Slot4Width + 15 * SX();
            double tickTop = Slot4Top[k] + 5 * SY();
            if (Inside(x, y, Slot4Left[k], Slot4Top[k], Slot4Left[k] + Slot4Width,
                       Slot4Top[k] + Slot4Height) ||
                Inside(x, y, tickLeft, tickTop, tickLeft + TickWidth, tickTop + TickHeight)) {
                Toggle(Quiz1_14Questions[q].firstEntry + k - 1,
                       Slot4Left[k] + Slot4Width + 20 * SX(), Slot4Top[k] + 14 * SY());
            }
        }
    } else if (q >= 4 && q <= 9) {
        for (int k = 1; k <= 6; ++k) {
            double tickLeft = Slot6Left[k] + 15 * SX();
            double tickTop = Slot6Top[k] + Slot6Height + 10 * SY();
            if (Inside(x, y, Slot6Left[k], Slot6Top[k], Slot6Left[k] + Slot6Width,
                       Slot6Top[k] + Slot6Height) ||
                Inside(x, y, tickLeft, tickTop, tickLeft + TickWidth, tickTop + TickHeight)) {
                Toggle(Quiz1_14Questions[q].firstEntry + k - 1, Slot6Left[k] + 20 * SX(),
                       Slot6Top[k] + Slot6Height + 20 * SY());
            }
        }
    }
}

void SwapPictures(short a, short b) {
    short keep = AnswerFlags[51 + a];
    AnswerFlags[51 + a] = AnswerFlags[51 + b];
    AnswerFlags[51 + b] = keep;
    DrawAxesChoice(1, a);
    DrawAxesChoice(1, b);
}

// Question 10: a first click selects a picture, a click on another place
// swaps the two and keeps both highlighted, further clicks on either swap
// them back and forth, a click on a third place starts a new selection.
void ClickPictures(double x, double y) {
    for (short p = 1; p <= 4; ++p) {
        if (!Inside(x, y, PictureLeft[p], PictureTop[p], PictureLeft[p] + 320 * SX(),
                    PictureTop[p] + 150 * SY())) {
            continue;
        }
        short& k = ScratchK;
        short& l = ScratchL;
        if (k == 0) {
            k = p;
            l = 0;
            DrawAxesChoice(1, p);
        } else if (k == p && l == 0) {
            DrawAxesChoice(0, p);
            k = 0;
        } else if (k == p && l > 0) {
            SwapPictures(k, l);
        } else if (l == p) {
            SwapPictures(k, l);
        } else if (k > 0 && l == 0) {
            l = p;
            SwapPictures(k, l);
        } else {
            for (short c = 1; c <= 4; ++c) DrawAxesChoice(0, c);
            k = p;
            l = 0;
            DrawAxesChoice(1, p);
        }
        return;
    }
}

}  // namespace

void Quiz1_14Click(LPARAM lParam) {
    MouseX = (short)LOWORD(lParam);
    MouseY = (short)HIWORD(lParam);
    if (ExerciseMode1_14 <= 0) return;
    const double x = MouseX, y = MouseY;
    if (Inside(x, y, 708 * SX(), 520 * SY(), 782 * SX(), 550 * SY())) {
        PressDoneButton();
        Sleep(100);
        if (ExerciseMode1_14 == 1) {
            Quiz1_14Score();
        } else {
            ExerciseMode1_14 = 1;
            Illustration1_14();
        }
        return;
    }
    if (ExerciseMode1_14 != 1) return;
    if (StepIndex == 10) {
        ClickPictures(x, y);
    } else {
        ClickBoxes(x, y);
    }
}
