// Drawing shorthands of illustrations 5.26-5.33.
#include "chapters/ch05/ch05_part3.h"
#include "kit/drawing.h"

RightAngleCorners CornersInto5(double px, double py, double k, double r, CheckedArray<double, 200>& ys, int first,
                               double dotLift) {
    const Crossings cutFirst = IntersectLineCircle(px, py, r, px, py, k);
    tx[first] = cutFirst.a.x;
    ys[first] = cutFirst.a.y;
    const Crossings cut = IntersectLineCircle(px, py, r, px, py, -1 / k);
    tx[first + 1] = cut.b.x;
    ys[first + 1] = cut.b.y;
    const Crossings cut2 = IntersectLineCircle(tx[first], ys[first], r, tx[first], ys[first], -1 / k);
    tx[first + 2] = cut2.b.x;
    ys[first + 2] = cut2.b.y;
    tx[first + 3] = (tx[first] + tx[first + 1]) / 2;
    ys[first + 3] = (ys[first] + ys[first + 1]) / 2;
    return {{tx[first], ys[first]},
            {tx[first + 2], ys[first + 2]},
            {tx[first + 1], ys[first + 1]},
            {tx[first + 3], ys[first + 3] + dotLift * ScaleY}};
}
