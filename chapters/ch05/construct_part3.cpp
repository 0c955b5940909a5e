// Drawing shorthands of illustrations 5.26-5.33.
#include "chapters/ch05/ch05_part3.h"
#include "kit/drawing.h"
#include "kit/space.h"

// Builds the sign as a square with one corner at the given point; the normal's slope -1 / k needs
// a nonzero k.
RightAngleCorners RightAngleCornersAt(Pt at, double k, double r) {
    const Pt onLine = PointAlong(at, k, r, SmallerX), onNormal = PointAlong(at, -1 / k, r, LargerX);
    // LargerX again, as for onNormal, closes the square: from (0, 0) with k = 1, r = sqrt(2), (-1,
    // -1) leads to (0, -2).
    const Pt corner = PointAlong(onLine, -1 / k, r, LargerX);
    return {onLine, corner, onNormal, Midpoint(onLine, onNormal)};
}
