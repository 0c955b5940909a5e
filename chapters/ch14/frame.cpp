#include "chapters/ch14/frame.h"

#include <cmath>
#include <vector>

#include "kit/curves.h"
#include "kit/device.h"
#include "kit/solvers.h"
#include "kit/surface.h"

void DegreeSign(double x, double y, double r, Pen pen) {
    Select(pen);
    Select(ColorBrush(14));
    DrawCircle(Sx(x), Sy(y), Sy(r));
}

RightAngleCorners CornersOnRoots(Pt v, double k1, double k2, double side, bool r1, bool r2, bool r3) {
    const double s = Sy(side);
    const Pt p1 = PointAlong(v, k1, s, r1);
    const Pt p2 = PointAlong(v, k2, s, r2);
    const Pt p3 = PointAlong(p1, k2, s, r3);
    return {p1, p3, p2, {(p3.x + v.x) / 2, (p3.y + v.y) / 2}};
}

RightAngleCorners CornersIntoTable(const Drawing& view, int v, double k1, bool a1, double k2, bool a2, int into,
                                   double side) {
    return CornersIntoTable(view, v, k1, a1, k2, a2, into, side, side);
}

RightAngleCorners CornersIntoTable(const Drawing& view, int v, double k1, bool a1, double k2, bool a2, int into,
                                   double side1, double side2) {
    const Pt p = view.Stored(v);
    const Crossings onCircle = IntersectLineCircle(p.x, p.y, side1, p.x, p.y, k1);
    view.Set(into, a1 ? onCircle.a : onCircle.b);
    const Crossings onCircle2 = IntersectLineCircle(p.x, p.y, side2, p.x, p.y, k2);
    view.Set(into + 1, a2 ? onCircle2.a : onCircle2.b);
    const Pt p1 = view.Stored(into);
    const Crossings onCircle3 = IntersectLineCircle(p1.x, p1.y, side2, p1.x, p1.y, k2);
    view.Set(into + 2, a2 ? onCircle3.a : onCircle3.b);
    const Pt p3 = view.Stored(into + 2);
    view.Set(into + 3, (p.x + p3.x) / 2, (p.y + p3.y) / 2);
    return {view.At(into), view.At(into + 2), view.At(into + 1), view.At(into + 3)};
}

// ------------------------------------------------- leaders with a shelf
void LeaderShelf(Pt p, double dx1, double dy1, double dx2, double dy2, Pen pen) {
    Path(pen, {p, {p.x + Sx(dx1), p.y + Sy(dy1)}, {p.x + Sx(dx2), p.y + Sy(dy2)}});
}

// ------------------------------------------------- free curves of seven points
POINT DevicePoint(double x, double y) { return {Trunc(Sx(x)), Trunc(Sy(y))}; }

POINT DeviceOffset(POINT p, double dx, double dy) { return {Trunc(p.x + dx * ScaleX), Trunc(p.y + dy * ScaleY)}; }

void FreeCurve7(std::initializer_list<POINT> points) {
    const std::vector<POINT> curve(points);
    DrawBezier(curve.data(), 7);
}

// ------------------------------------------- dimensions with two arrowheads
void DimensionArrows(Pt from, int sideFrom, Pt to, int sideTo, double k, double length) {
    Line(ThinPen(0), from, to);
    DrawArrowHead(from.x, from.y, k, length, sideFrom, 2);
    DrawArrowHead(to.x, to.y, k, length, sideTo, 2);
}

void SphereCentreLines(int c, double r, Pen pen) {
    const double x = tx[c];
    Select(pen);
    for (double y : {tz[c], ty[c]}) Line(Dev(x, y - r - 5), Dev(x, y + r + 5));
    for (double y : {tz[c], ty[c]}) Line(Dev(x - r - 5, y), Dev(x + r + 5, y));
}

void GivenLinesAB(const Drawing& front, const Drawing& plan) {
    enum : int { LineAStart, LineAEnd, LineBStart, LineBEnd };   // the entries the problems keep a and b in
    Select(ThickPen(4));
    front.Line(LineAStart, LineAEnd);
    plan.Line(LineAStart, LineAEnd);
    front.Line(LineBStart, LineBEnd);
    plan.Line(LineBStart, LineBEnd);
}

// ------------------------------------------------- points and bars of the views
void DoubleLabelBar(Pt design, double dx1, double dx2, double dy1, double dy2) {
    LabelBar(Dev(design), dx1, dx2, dy1);
    LabelBar(Dev(design), dx1, dx2, dy2);
}

void StoreDevicePoints(POINT* into, std::initializer_list<Pt> design) {
    for (const Pt& p : design) *into++ = {Trunc(Sx(p.x)), Trunc(Sy(p.y))};
}
