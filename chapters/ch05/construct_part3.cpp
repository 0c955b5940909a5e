// Drawing shorthands of illustrations 5.26-5.33.
#include "chapters/ch05/ch05_part3.h"
#include "kit/drawing.h"
#include "kit/space.h"

RightAngleCorners RightAngleCornersInto(const View& view, SignEntries sign, int at, double k, double r) {
    view.PointAlong(sign.onLine, at, k, r, SmallerX);
    view.PointAlong(sign.onNormal, at, -1 / k, r, LargerX);
    view.PointAlong(sign.corner, sign.onLine, -1 / k, r, LargerX);
    view.Midpoint(sign.dot, sign.onLine, sign.onNormal);
    return {view.Stored(sign.onLine), view.Stored(sign.corner), view.Stored(sign.onNormal), view.Stored(sign.dot)};
}

RightAngleCorners RightAngleCornersAt(Pt at, double k, double r) {
    const Pt onLine = PointAlong(at, k, r, SmallerX), onNormal = PointAlong(at, -1 / k, r, LargerX);
    const Pt corner = PointAlong(onLine, -1 / k, r, LargerX);
    return {onLine, corner, onNormal, Midpoint(onLine, onNormal)};
}
