// Small drawing helpers of chapter 7's curves.
#include "chapters/ch07/curves.h"

#include "kit/kit.h"

// slot -1 keeps the pen in force.
void CurveLine(int slot, double x1, double y1, double x2, double y2) {
    if (slot >= 0) SelectSlot(slot);
    DrawLine(x1, y1, x2, y2);
}

void CurveCircle(double cx, double cy, double r) { DrawCircleArcBetweenSlopes(cx, cy, r, 0, 0, 0); }

void CurveLineTo(double x, double y) { LineTo(ScreenDC, Trunc(x), Trunc(y)); }
