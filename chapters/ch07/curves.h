// The polyline of chapter 7's computed curves, in device pixels, in the pen
// in force.
#pragma once

#include "kit/drawing.h"

// A polyline through the points f(t) for t = t0, t0 + dt, ... (count points),
// each t reached by repeated addition, in the pen in force; f returns the
// point as a Pt.
template <class F>
void CurvePolyline(double t0, double dt, int count, F f) {
    double t = t0;
    const Pt first = f(t);
    for (int j = 1; j < count; ++j) {
        t += dt;
        const Pt p = f(t);
        if (j == 1) {
            DrawLine(first.x, first.y, p.x, p.y);
        } else {
            PathTo(p);
        }
    }
}
