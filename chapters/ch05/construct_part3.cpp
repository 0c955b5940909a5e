// Drawing shorthands of illustrations 5.26-5.33.
#include "chapters/ch05/ch05_part3.h"
#include "kit/drawing.h"

RightAngleCorners RightAngleCornersInto(const Drawing& view, SignEntries sign, int at, double k, double r,
                                        double dotLift) {
    PointAlong(view, sign.onLine, at, k, r, SmallerX);
    PointAlong(view, sign.onNormal, at, -1 / k, r, LargerX);
    PointAlong(view, sign.corner, sign.onLine, -1 / k, r, LargerX);
    SetMidpoint(view, sign.dot, sign.onLine, sign.onNormal);
    return {view.At(sign.onLine), view.At(sign.corner), view.At(sign.onNormal), MovedBy(view.At(sign.dot), 0, dotLift)};
}

RightAngleCorners RightAngleCornersInto(const Drawing& view, int first, int at, double k, double r, double dotLift) {
    return RightAngleCornersInto(view, SignEntries{first, first + 1, first + 2, first + 3}, at, k, r, dotLift);
}
