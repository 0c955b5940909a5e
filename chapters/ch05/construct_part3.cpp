// Drawing shorthands of illustrations 5.26-5.33.
#include "chapters/ch05/ch05_part3.h"

void Line5(int pen, double x1, double y1, double x2, double y2) {
    SelectSlot(pen);
    DrawLine(x1, y1, x2, y2);
}

void Dot5(double x, double y, int pen, int brush, double r) {
    SelectSlot(pen);
    SelectSlot(brush);
    DrawCircle(x, y, r * ScaleY);
}

void LineOn5(double x, double y) { LineTo(ScreenDC, Trunc(x), Trunc(y)); }
