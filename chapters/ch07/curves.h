// The polyline of chapter 7's computed curves, through a view's design
// points, in the pen in force.
#pragma once

#include "kit/space.h"

// A polyline through the design points f(t) for t = t0, t0 + dt, ... (count
// points), each t reached by repeated addition, drawn through the view in
// the pen in force; f returns the point as a Pt.
template <class F>
void CurvePolyline(const View& view, double t0, double dt, int count, F f) {
    double t = t0;
    const Pt first = f(t);
    for (int j = 1; j < count; ++j) {
        t += dt;
        const Pt p = f(t);
        if (j == 1) {
            view.Line(first, p);
        } else {
            view.PathTo(p);
        }
    }
}
