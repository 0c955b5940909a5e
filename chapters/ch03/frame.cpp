#include "chapters/ch03/frame.h"

#include "kit/drafting.h"
#include "kit/drawing.h"
#include "kit/kit.h"

void RedMark(double x, double y) { Dots(ThinPen(9), ColorBrush(9), {{x, y}}); }
void OpenMark(double x, double y) { Dots(ThinPen(9), ColorBrush(14), {{x, y}}); }
void BlueMark(double x, double y) { Dots(ThinPen(4), ColorBrush(14), {{x, y}}); }

void GivenTriangles(int a, int b, int c, int d, int e, int f) {
    Select(ThickPen(4));
    ViewTriangle(a, b, c, true);
    ViewTriangle(a, b, c, false);
    ViewTriangle(d, e, f, true);
    ViewTriangle(d, e, f, false);
}
