#include "chapters/ch03/frame.h"

#include "kit/drafting.h"
#include "kit/drawing.h"
#include "kit/kit.h"

void RedMark(double x, double y) {
    Select(ThinPen(9));
    Select(ColorBrush(9));
    Mark(x, y, 3);
}

void OpenMark(double x, double y) {
    Select(ThinPen(9));
    Select(ColorBrush(14));
    Mark(x, y, 3);
}

void BlueMark(double x, double y) {
    Select(ThinPen(4));
    Select(ColorBrush(14));
    Mark(x, y, 3);
}

void GivenTriangles(int a, int b, int c, int d, int e, int f) {
    Select(ThickPen(4));
    ViewTriangle(a, b, c, true);
    ViewTriangle(a, b, c, false);
    ViewTriangle(d, e, f, true);
    ViewTriangle(d, e, f, false);
}
