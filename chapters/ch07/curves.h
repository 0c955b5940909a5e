// Small drawing helpers of chapter 7's curves, in device pixels: whole circle
// outlines and a polyline of computed points, in the pen in force.
#pragma once

#include "kit/surface.h"

// The whole unfilled circle of radius r (device pixels) in the pen in force.
void CurveCircle(double cx, double cy, double r);
// LineTo the point (truncated), continuing a polyline in the pen in force.
void CurveLineTo(double x, double y);

// A polyline through the points f(t) for t = t0, t0 + dt, ... (count points),
// each t reached by repeated addition, in the pen in force.
template <class F>
void CurvePolyline(double t0, double dt, int count, F f) {
    double t = t0, x0, y0, x, y;
    f(t, &x0, &y0);
    for (int j = 1; j < count; ++j) {
        t += dt;
        f(t, &x, &y);
        if (j == 1) {
            DrawLine(x0, y0, x, y);
        } else {
            CurveLineTo(x, y);
        }
    }
}
