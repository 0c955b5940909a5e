// The small figures that the drawings and pages of 4.18 to 4.29 share:
// points along a slope, right-angle marks, and the headings, pieces and
// signs of the text pages.
#include <cmath>

#include "chapters/ch04/ch04_part2.h"
#include "kit/drawing.h"

namespace ch04b {

void AlongSide(double x, double y, double k, double r, int side, double* ox, double* oy) {
    const double n = std::sqrt(k * k + 1);
    const double s = side > 0 ? 1.0 : -1.0;
    *ox = x + s * r / n;
    *oy = y + s * k * r / n;
}

RightAngleCorners CornersAlong(double vx, double vy, double k1, int s1, double k2, int s2, double side,
                               double ndx, double ndy, double cdx, double cdy) {
    double ax, ay, bx, by;
    AlongSide(vx, vy, k1, side, s1, &ax, &ay);
    AlongSide(vx, vy, k2, side, s2, &bx, &by);
    const double cx = ax + bx - vx;
    const double cy = ay + by - vy;
    return {{ax, ay},
            {cx + cdx * ScaleX, cy + cdy * ScaleY},
            {bx, by},
            {Mid(vx, cx) + ndx * ScaleX, Mid(vy, cy) + ndy * ScaleY}};
}

void PageDegree(double x, double y, double shift) {
    Select(ThinPen(0));
    Select(ColorBrush(14));
    DrawCircle(x * ScaleX + shift, y * ScaleY, 3 * TextScaleY);
}

void RuleToRightEdge(double x, double y) {
    Select(ThinPen(4));
    DrawLine(x * ScaleX, y * ScaleY, ScreenWidth, y * ScaleY);
}

void Connect(int i, double dx) { Line(LinkPen, tx[i] + dx * ScaleX, tz[i], tx[i] + dx * ScaleX, ty[i]); }

void BlendPoint(int k, double wa, int a, int b) {
    tx[k] = wa * tx[a] + (1 - wa) * tx[b];
    ty[k] = wa * ty[a] + (1 - wa) * ty[b];
    tz[k] = wa * tz[a] + (1 - wa) * tz[b];
}

}  // namespace ch04b
