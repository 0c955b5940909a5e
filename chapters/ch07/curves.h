// The polyline of chapter 7's computed curves, in device pixels, in the pen
// in force.
#pragma once

#include "kit/drawing.h"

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
            PathTo({x, y});
        }
    }
}
