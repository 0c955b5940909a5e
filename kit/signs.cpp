/*
 * Draws small geometry signs, arrow heads and boxes straight onto ScreenDC. Bent strokes begin
 * with DrawLine and go on with LineTo, which starts from the current position, so nothing that
 * moves it may come between them. The tick and the box select their own pen or brushes and do not
 * select the former ones back; the other figures select none.
 */
#include "kit/signs.h"
#include "kit/drawing.h"

#include "kit/device.h"
#include "kit/globals.h"
#include "kit/solvers.h"
#include "kit/curves.h"
#include "kit/surface.h"

// The corner is the left end: from (100, 50) with s 20 the stroke goes to (80, 50), then back up
// to (98, 38).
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

void DrawTriangleSign(POINT at, double size) { DrawTriangleSign(at.x, at.y, Trunc(size)); }

void DrawCheckMark(int x, int y, double s, Pen pen) {
    const double sx = ScaleX;
    const double sy = ScaleY;
    Select(pen);
    DrawLine(x, y, x + 5 * sx * s, y + 10 * sy * s);
    LineTo(ScreenDC, Trunc(x + 15 * sx * s), Trunc(y - 5 * sy * s));
}

void DrawBox(int x, int y, int w, int h, int dx, int dy) {
    Select(BoxFrontBrush);
    // GDI's Rectangle leaves out its bottom row; with ScaleY at 1 the added pixel puts the lower
    // edge on y + h, level with the side face's corner.
    Rectangle(ScreenDC, x, y, x + w, Trunc(y + h + static_cast<double>(ScaleY)));
    const POINT top[4] = {{x, y}, {x + w, y}, {x + w + dx, y - dy}, {x + dx, y - dy}};
    Select(BoxTopBrush);
    Polygon(ScreenDC, top, 4);
    const POINT side[4] = {{x + w, y}, {x + w + dx, y - dy}, {x + w + dx, y + h - dy}, {x + w, y + h}};
    Select(BoxSideBrush);
    Polygon(ScreenDC, side, 4);
}

void DrawBox(const Drawing& view, Pt corner, double w, double h, double dx, double dy) {
    const POINT at = PixelPoint(view.At(corner));
    const Pt front = view.Radii(w, h), depth = view.Radii(dx, dy);
    DrawBox(at.x, at.y, Trunc(front.x), Trunc(front.y), Trunc(depth.x), Trunc(depth.y));
}

void DrawCircleNeedle(double cx, double cy, double r, double k, int side) {
    const double sx = ScaleX;
    const double sy = ScaleY;
    // Solved before scaling, while the rim is still a circle: unequal ScaleX and ScaleY would make
    // it an ellipse.
    const Crossings rim = PointsAlong({cx, cy}, k, r);
    const Pt tip = side == 0 ? rim.a : rim.b;
    const Crossings barbs = CircleMeetsCircle({cx, cy}, r, tip, 0.3 * r);
    DrawLine(barbs.a.x * sx, barbs.a.y * sy, cx * sx, cy * sy);
    LineTo(ScreenDC, Trunc(barbs.b.x * sx), Trunc(barbs.b.y * sy));
}

ArrowCorners DrawArrowHead(double x, double y, double k, double l, int side, int form) {
    // k = 0 puts the barbs on the upright through the back point.
    const Crossings back = PointsAlong({x, y}, k, l);
    const Pt b = side == 0 ? back.a : back.b;
    const Crossings notch = PointsAlong({x, y}, k, 0.75 * l);
    const Pt m = side == 0 ? notch.a : notch.b;
    // Tip (100, 50), k 0, l 20, side 0: back (80, 50), notch (85, 50), barbs 4.8 above and below
    // the back, truncated to (80, 45) and (80, 54).
    const Crossings barbs = PointsAlong(b, Quotient(-1, k), 0.24 * l);
    const ArrowCorners corners = {{{Trunc(x), Trunc(y)},
                                   {Trunc(barbs.a.x), Trunc(barbs.a.y)},
                                   {Trunc(m.x), Trunc(m.y)},
                                   {Trunc(barbs.b.x), Trunc(barbs.b.y)},
                                   {Trunc(x), Trunc(y)}}};
    // The tip is stored at both ends so that form 1 finds its three corners in a row; any other
    // form only returns the corners.
    if (form == 0) Polygon(ScreenDC, corners.data(), 3);
    else if (form == 1) Polygon(ScreenDC, corners.data() + 2, 3);
    else if (form == 2) Polygon(ScreenDC, corners.data(), 4);
    return corners;
}

void DrawCircleWithDiameter(double cx, double cy, double k, double r) {
    DrawCircleArcBetweenSlopes(cx, cy, r, 0, 0, 0);
    // With r 40 the line reaches 50 each way, 10 past the rim.
    const Crossings ends = PointsAlong({cx, cy}, k, 1.25 * r);
    DrawLine(ends.a.x, ends.a.y, ends.b.x, ends.b.y);
}
