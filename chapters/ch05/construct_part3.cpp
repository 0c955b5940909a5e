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

RightAngleCorners RightAngleCornersAt(const Drawing& view, Pt at, double k, double r, double dotLift) {
    const Pt onLine = PointAlong(at, k, r, SmallerX), onNormal = PointAlong(at, -1 / k, r, LargerX);
    const Pt corner = PointAlong(onLine, -1 / k, r, LargerX);
    return {view.At(onLine), view.At(corner), view.At(onNormal),
            MovedBy(view.At(Midpoint(onLine, onNormal)), 0, dotLift)};
}
