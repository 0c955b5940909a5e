// Figures of the right-triangle method (see right_triangle.h).
#include "kit/right_triangle.h"

#include <cmath>

#include "kit/device.h"
#include "kit/kit.h"
#include "kit/globals.h"
#include "kit/signs.h"
#include "kit/solvers.h"
#include "kit/surface.h"

void RightAngleCorner(double vx, double vy, double ux, double uy, double wx, double wy, double dotDx,
                      double dotDy, double dotR, Pen pen, Brush brush) {
    const double sx = ScaleX;
    const double sy = ScaleY;
    Select(pen);
    DrawLine(vx + ux, vy + uy, vx + ux + wx, vy + uy + wy);
    LineTo(ScreenDC, Trunc(vx + wx), Trunc(vy + wy));
    Select(brush);
    DrawCircle(vx + 0.5 * (ux + wx) + dotDx * sx, vy + 0.5 * (uy + wy) + dotDy * sy, dotR * sy);
}

void RightAngleBetween(double vx, double vy, double kn, double kw, int su, int sw, double side,
                       double p2Up, double dotDx, double dotDy, double dotR) {
    const double sx = ScaleX;
    const double sy = ScaleY;
    SlopeVector(kn, side);
    const double ux = LineIsectX * sx;
    const double uy = LineIsectY * sy;
    SlopeVector(kw, side);
    const double wx = LineIsectX * sx;
    const double wy = LineIsectY * sy;
    const double p1x = vx + su * ux;
    const double p1y = vy + su * uy;
    const double p3x = vx + sw * wx;
    const double p3y = vy + sw * wy;
    const double p2x = p1x + sw * wx;
    const double p2y = p1y + sw * wy - p2Up * sy;
    Select(ThinPen(0));
    DrawLine(p1x, p1y, p2x, p2y);
    LineTo(ScreenDC, Trunc(p3x), Trunc(p3y));
    Select(ColorBrush(0));
    DrawCircle(0.5 * (p1x + p3x) + dotDx * sx, 0.5 * (p1y + p3y) + dotDy * sy, dotR * sy);
}

void RightTriangleMark(double vx, double vy, double k, int su, int sw, double side, double p2Up,
                       double dotDx, double dotDy, double dotR) {
    RightAngleBetween(vx, vy, -1 / k, k, su, sw, side, p2Up, dotDx, dotDy, dotR);
}

void DeltaLabel(double x, double y, const char* letter, double h) {
    Select(ThinPen(0));
    DrawTriangleSign(Trunc(x), Trunc(y), Trunc(10 * static_cast<double>(ScaleY)));
    LabelFont(h, 0, 3);
    Label(x, y, 16, -15, letter);
    ReleaseFont();
}

void PointAlongSlope(double x, double y, double k, double r, double* px, double* py) {
    SlopeVector(k, r);
    *px = x + LineIsectX;
    *py = y + LineIsectY;
}

double SegmentLength(double x1, double y1, double x2, double y2) {
    return std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
}
