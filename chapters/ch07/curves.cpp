// Small drawing helpers of chapter 7's curves.
#include "chapters/ch07/curves.h"

#include "kit/kit.h"
#include "kit/drawing.h"

void CurveCircle(double cx, double cy, double r) { DrawCircleArcBetweenSlopes(cx, cy, r, 0, 0, 0); }

void CurveLineTo(double x, double y) { PathTo({x, y}); }
