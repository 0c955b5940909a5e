#include "kit/signs.h"

#include "kit/device.h"
#include "kit/globals.h"
#include "kit/solvers.h"
#include "kit/curves.h"
#include "kit/surface.h"

void DrawAngleSign(float x, float y, float s) {
    DrawLine(x, y, x - s, y);
    LineTo(ScreenDC, Trunc(x - 0.1 * s), Trunc(y - 0.6 * s));
}

void DrawPerpSign(float x, float y, float s) {
    DrawLine(x, y, x + s, y);
    DrawLine(x + 0.5 * s, y, x + 0.5 * s, y - s);
}

void DrawTriangleSign(int x, int y, int s) {
    DrawLine(x, y, x + s, y);
    LineTo(ScreenDC, Trunc(x + 0.5 * s), Trunc(y - 0.85 * s));
    LineTo(ScreenDC, x, y);
}

void DrawCheckMark(int x, int y, double s, Pen pen) {
    const double sx = ScaleX;
    const double sy = ScaleY;
    Select(pen);
    DrawLine(x, y, x + 5 * sx * s, y + 10 * sy * s);
    LineTo(ScreenDC, Trunc(x + 15 * sx * s), Trunc(y - 5 * sy * s));
}

void DrawBox(int x, int y, int w, int h, int dx, int dy) {
    Select(BoxFrontBrush);
    Rectangle(ScreenDC, x, y, x + w, Trunc(y + h + static_cast<double>(ScaleY)));
    QuadPts[20] = {x, y};
    QuadPts[21] = {x + w, y};
    QuadPts[22] = {x + w + dx, y - dy};
    QuadPts[23] = {x + dx, y - dy};
    Select(BoxTopBrush);
    Polygon(ScreenDC, QuadPts.data() + 20, 4);
    QuadPts[24] = {x + w, y};
    QuadPts[25] = {x + w + dx, y - dy};
    QuadPts[26] = {x + w + dx, y + h - dy};
    QuadPts[27] = {x + w, y + h};
    Select(BoxSideBrush);
    Polygon(ScreenDC, QuadPts.data() + 24, 4);
}

void DrawCircleNeedle(double cx, double cy, double r, double k, int side) {
    const double sx = ScaleX;
    const double sy = ScaleY;
    IntersectLineCircle(cx, cy, r, cx, cy, k);
    double px = side == 0 ? IsectAX : IsectBX;
    double py = side == 0 ? IsectAY : IsectBY;
    IntersectCircles(cx, cy, r, px, py, 0.3 * r);
    DrawLine(IsectAX * sx, IsectAY * sy, cx * sx, cy * sy);
    LineTo(ScreenDC, Trunc(IsectBX * sx), Trunc(IsectBY * sy));
}

void DrawArrowHead(double x, double y, double k, double l, int side, int form) {
    // k = 0 puts the barbs on a perpendicular of infinite slope: their points
    // come out without value and Trunc sends them off the screen.
    IntersectLineCircle(x, y, l, x, y, k);
    double px = side == 0 ? IsectAX : IsectBX;
    double py = side == 0 ? IsectAY : IsectBY;
    IntersectLineCircle(x, y, 0.75 * l, x, y, k);
    double mx = side == 0 ? IsectAX : IsectBX;
    double my = side == 0 ? IsectAY : IsectBY;
    IntersectLineCircle(px, py, 0.24 * l, px, py, Quotient(-1, k));
    QuadPts[0] = QuadPts[4] = {Trunc(x), Trunc(y)};
    QuadPts[1] = {Trunc(IsectAX), Trunc(IsectAY)};
    QuadPts[2] = {Trunc(mx), Trunc(my)};
    QuadPts[3] = {Trunc(IsectBX), Trunc(IsectBY)};
    if (form == 0) Polygon(ScreenDC, QuadPts, 3);
    else if (form == 1) Polygon(ScreenDC, QuadPts.data() + 2, 3);
    else if (form == 2) Polygon(ScreenDC, QuadPts, 4);
}

void DrawCircleWithDiameter(double cx, double cy, double k, double r) {
    DrawCircleArcBetweenSlopes(cx, cy, r, 0, 0, 0);
    IntersectLineCircle(cx, cy, 1.25 * r, cx, cy, k);
    DrawLine(IsectAX, IsectAY, IsectBX, IsectBY);
}
