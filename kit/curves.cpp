#include "kit/curves.h"

#include <cmath>

#include "kit/device.h"
#include "kit/drawing.h"
#include "kit/globals.h"
#include "kit/solvers.h"
#include "kit/surface.h"

void DrawEllipseArcBetweenSlopes(double cx, double cy, double rx, double ry, double k1, double k2,
                                 int which) {
    IntersectLineEllipse(cx, cy, rx, ry, cx, cy, k1);
    bool startUpper = which == 0 || which == 1;
    double sx = startUpper ? IsectAX : IsectBX;
    double sy = startUpper ? IsectAY : IsectBY;
    IntersectLineEllipse(cx, cy, rx, ry, cx, cy, k2);
    bool endUpper = which == 0 || which == 2;
    double ex = endUpper ? IsectAX : IsectBX;
    double ey = endUpper ? IsectAY : IsectBY;
    DrawArc(CurveBox::AboutDevice({cx, cy}, rx, ry), {sx, sy}, {ex, ey});
}

void DrawCircleArcBetweenSlopes(double cx, double cy, double r, double k1, double k2, int which) {
    SlopeVector(k1, r);
    double sign1 = which == 0 || which == 1 ? 1 : -1;
    double sx = cx + sign1 * LineIsectX;
    double sy = cy + sign1 * LineIsectY;
    SlopeVector(k2, r);
    double sign2 = which == 0 || which == 2 ? 1 : -1;
    double ex = cx + sign2 * LineIsectX;
    double ey = cy + sign2 * LineIsectY;
    Arc(ScreenDC, Trunc(cx - r), Trunc(cy - r), Trunc(cx + r), Trunc(cy + r), Trunc(sx), Trunc(sy),
        Trunc(ex), Trunc(ey));
}

int DrawPolyBuf(int n, int start) {
    int last = start + 2 * n + 2;
    DrawLine(PolyBuf[start], PolyBuf[start + 1], PolyBuf[start + 2], PolyBuf[start + 3]);
    for (int i = start + 4; i < last; i += 2) LineTo(ScreenDC, PolyBuf[i], PolyBuf[i + 1]);
    return last;
}

int DrawPolyBufScaled(int n, int start) {
    const double sx = ScaleX;
    const double sy = ScaleY;
    int last = start + 2 * n + 2;
    DrawLine(PolyBuf[start] * sx, PolyBuf[start + 1] * sy, PolyBuf[start + 2] * sx,
             PolyBuf[start + 3] * sy);
    for (int i = start + 4; i < last; i += 2)
        LineTo(ScreenDC, Trunc(PolyBuf[i] * sx), Trunc(PolyBuf[i + 1] * sy));
    return last;
}

// The path of the outline becomes the clip region; a full-screen rectangle
// then paints the brush inside it only.
static void FillClippedPath() {
    EndPath(ScreenDC);
    SelectClipPath(ScreenDC, RGN_AND);
    Rectangle(ScreenDC, 0, 0, ScreenWidth, ScreenHeight);
    SelectClipRgn(ScreenDC, nullptr);
}

void FillPolyBuf(int n, int start) {
    BeginPath(ScreenDC);
    DrawPolyBuf(n, start);
    FillClippedPath();
}

void FillPolyBufScaled(int n, int start) {
    BeginPath(ScreenDC);
    DrawPolyBufScaled(n, start);
    FillClippedPath();
}

void DrawParabola(double x0, double y0, double x1, double k, int n) {
    double dx = (x1 - x0) / n;
    int mirror = 2 * n + 10;   // start of the left branch
    PolyBuf[0] = PolyBuf[mirror] = Trunc(x0);
    PolyBuf[1] = PolyBuf[mirror + 1] = Trunc(y0);
    int i = 2;
    // The stretch ends where the buffer does (n = 0 or x1 = x0 would not end).
    for (double x = x0 + dx; x <= x1 && i + mirror + 1 < int(PolyBuf.size()); x += dx) {
        PolyBuf[i] = Trunc(x);
        int y = Trunc(y0 - k * (x - x0) * (x - x0));
        PolyBuf[i + 1] = y;
        PolyBuf[i + mirror + 1] = y;
        PolyBuf[i + mirror] = Trunc(2 * x0 - x);
        i += 2;
    }
    DrawPolyBuf(i / 2 - 1, 0);
    DrawPolyBuf(i / 2 - 1, mirror);
}

void ParabolaByFocusToPolyBuf(double vx, double vy, double fx, double fy, double h, int m, int side) {
    const double sx = ScaleX;
    const double sy = ScaleY;
    double k = (fy - vy) / (fx - vx);
    double dX = 2 * vx - fx;   // the foot of the directrix on the axis
    double dY = 2 * vy - fy;
    Length3 = std::sqrt((fx - vx) * (fx - vx) + (fy - vy) * (fy - vy));
    PolyBuf[0] = PolyBuf[m] = Trunc(vx * sx);
    PolyBuf[1] = PolyBuf[m + 1] = Trunc(vy * sy);
    for (int i = 2; i < m; i += 2) {
        Length3 += h;
        IntersectLineCircle(dX, dY, Length3, dX, dY, k);
        double qx = side == 0 ? IsectAX : IsectBX;
        double qy = side == 0 ? IsectAY : IsectBY;
        IntersectLineCircle(fx, fy, Length3, qx, qy, -1 / k);
        PolyBuf[i] = Trunc(IsectBX * sx);
        PolyBuf[i + 1] = Trunc(IsectBY * sy);
        PolyBuf[i + m] = Trunc(IsectAX * sx);
        PolyBuf[i + m + 1] = Trunc(IsectAY * sy);
    }
}

void ParabolaToPolyBuf(double x0, double y0, double w, double h, int n) {
    PolyBuf[0] = PolyBuf[2 * n + 2] = Trunc(x0);
    PolyBuf[1] = PolyBuf[2 * n + 3] = Trunc(y0);
    double dx = w / n;
    double m = h / (w * w);
    for (int i = 1; i <= n; ++i) {
        PolyBuf[2 * i] = Trunc(PolyBuf[0] - i * dx);
        int y = Trunc(PolyBuf[1] + m * dx * dx * i * i);
        PolyBuf[2 * i + 1] = y;
        PolyBuf[2 * n + 2 * i + 3] = y;
        PolyBuf[2 * n + 2 * i + 2] = Trunc(PolyBuf[0] + i * dx);
    }
}

void DrawHyperbola(double x0, double y0, double x1, double a, double b, int n) {
    PolyBuf[0] = Trunc(x0);
    PolyBuf[1] = Trunc(y0 - b);
    double dx = (x1 - x0) / n;
    int i = 2;
    for (double x = x0 + dx; x <= x1 && i + 1 < int(PolyBuf.size()); x += dx) {
        PolyBuf[i] = Trunc(x);
        PolyBuf[i + 1] = Trunc(y0 - (b / a) * std::sqrt(a * a + (x - x0) * (x - x0)));
        i += 2;
    }
    int segments = i / 2 - 1;
    DrawPolyBuf(segments, 0);   // upper right
    for (int j = 2; j < i; j += 2) PolyBuf[j] = Trunc(2 * x0 - PolyBuf[j]);
    DrawPolyBuf(segments, 0);   // upper left
    PolyBuf[1] = Trunc(y0 + b);
    for (int j = 3; j < i; j += 2) PolyBuf[j] = Trunc(2 * y0 - PolyBuf[j]);
    DrawPolyBuf(segments, 0);   // lower left
    for (int j = 2; j < i; j += 2) PolyBuf[j] = Trunc(2 * x0 - PolyBuf[j]);
    DrawPolyBuf(segments, 0);   // lower right
}
