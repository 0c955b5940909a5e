// Drawing shorthands of illustrations 5.26-5.33.
#include "chapters/ch05/ch05_part3.h"
#include "kit/drawing.h"

RightAngleCorners RightAngleCornersInto(const Drawing& view, int first, int at, double k, double r, double dotLift) {
    PointAlong(view, first, at, k, r, SmallerX);
    PointAlong(view, first + 1, at, -1 / k, r, LargerX);
    PointAlong(view, first + 2, first, -1 / k, r, LargerX);
    const Pt q1 = view.Stored(first), q2 = view.Stored(first + 1);
    view.Set(first + 3, (q1.x + q2.x) / 2, (q1.y + q2.y) / 2);
    const Pt dot = view.Stored(first + 3);
    return {q1, view.Stored(first + 2), q2, MovedBy(dot, 0, dotLift)};
}
