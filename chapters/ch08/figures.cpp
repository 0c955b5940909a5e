// Small figures that recur in the illustrations of chapter 8: point marks,
// centre crosses and whole outlines of circles and ellipses.
#include "chapters/ch08/ch08.h"

void Dot8(double x, double y, double r, int pen, int brush) {
    SelectSlot(pen);
    SelectSlot(brush);
    DrawCircle(x, y, r * ScaleY);
}

void Cross8(double x, double y, double half) {
    DrawLine(x - half * ScaleX, y, x + half * ScaleX, y);
    DrawLine(x, y - half * ScaleY, x, y + half * ScaleY);
}

void Circle8(double cx, double cy, double r) { DrawCircleArcBetweenSlopes(cx, cy, r, 0, 0, 0); }

void Ellipse8(double cx, double cy, double a, double b) {
    DrawEllipseArcBetweenSlopes(cx, cy, a, b, 0, 0, 0);
}

void Leader8(double x, double y, double ex, double ey, double sx) {
    UseThinPen(0);
    DrawLine(x, y, x + ex * ScaleX, y + ey * ScaleY);
    LineTo(ScreenDC, Trunc(x + sx * ScaleX), Trunc(y + ey * ScaleY));
}
