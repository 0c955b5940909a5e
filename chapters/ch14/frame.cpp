#include "chapters/ch14/frame.h"

#include <cmath>
#include <vector>

#include "kit/curves.h"
#include "kit/device.h"
#include "kit/solvers.h"
#include "kit/surface.h"

namespace {
// The design points and lengths the words below take, scaled when drawn.
const Drawing page(DesignUnits);
}  // namespace

void DegreeSign(double x, double y, double r, Pen pen) { page.Dots(pen, ColorBrush(White), {{x, y}}, r); }

RightAngleCorners CornersOnRoots(Pt v, double k1, double k2, double side, SignCornerPicks picks) {
    const double s = page.Length(side);
    const Pt p1 = PointAlong(v, k1, s, picks.from);
    const Pt p2 = PointAlong(v, k2, s, picks.to);
    const Pt p3 = PointAlong(p1, k2, s, picks.corner);
    return {p1, p3, p2, {(p3.x + v.x) / 2, (p3.y + v.y) / 2}};
}

namespace {
// The corners of the sign at entry v, set into entries into .. into + 3.
void SetSignCorners(const Drawing& view, int v, SignLeg first, SignLeg second, int into, double side1, double side2) {
    PointAlong(view, into, v, first.slope, side1, first.largerX);
    PointAlong(view, into + 1, v, second.slope, side2, second.largerX);
    PointAlong(view, into + 2, into, second.slope, side2, second.largerX);
    const Pt p = view.Stored(v);
    const Pt p3 = view.Stored(into + 2);
    view.Set(into + 3, (p.x + p3.x) / 2, (p.y + p3.y) / 2);
}
}  // namespace

RightAngleCorners CornersIntoTable(const View& view, int v, SignLeg first, SignLeg second, int into, double side) {
    return CornersIntoTable(view, v, first, second, into, side, side);
}

RightAngleCorners CornersIntoTable(const View& view, int v, SignLeg first, SignLeg second, int into, double side1,
                                   double side2) {
    SetSignCorners(view, v, first, second, into, side1, side2);
    return {view.Stored(into), view.Stored(into + 2), view.Stored(into + 1), view.Stored(into + 3)};
}

// ------------------------------------------------- leaders with a shelf
void LeaderShelf(Pt p, double dx1, double dy1, double dx2, double dy2, Pen pen) {
    Path(pen, {p, MovedBy(p, dx1, dy1), MovedBy(p, dx2, dy2)});
}

// ------------------------------------------------- free curves of seven points
POINT DevicePoint(double x, double y) { return page.PixelPoint({x, y}); }

POINT DeviceOffset(POINT p, double dx, double dy) {
    return PixelPoint(MovedBy({static_cast<double>(p.x), static_cast<double>(p.y)}, dx, dy));
}

void FreeCurve7(std::initializer_list<POINT> points) {
    const std::vector<POINT> curve(points);
    DrawBezier(curve.data(), 7);
}

// ------------------------------------------- dimensions with two arrowheads
void DimensionArrows(Pt from, int sideFrom, Pt to, int sideTo, double k, double length) {
    Line(ThinPen(Black), from, to);
    DrawArrowHead(from.x, from.y, k, length, sideFrom, 2);
    DrawArrowHead(to.x, to.y, k, length, sideTo, 2);
}

void SphereCentreLines(const Drawing& front, const Drawing& plan, int c, double r, Pen pen) {
    Select(pen);
    for (const Drawing* view : {&front, &plan}) {
        const Pt o = view->Stored(c);
        view->Line(Pt{o.x, o.y - r - 5}, Pt{o.x, o.y + r + 5});
    }
    for (const Drawing* view : {&front, &plan}) {
        const Pt o = view->Stored(c);
        view->Line(Pt{o.x - r - 5, o.y}, Pt{o.x + r + 5, o.y});
    }
}

void GivenLinesAB(const Drawing& front, const Drawing& plan) {
    enum : int { LineAStart, LineAEnd, LineBStart, LineBEnd };  // the entries the problems keep a and b in
    Select(ThickPen(DarkBlue));
    front.Line(LineAStart, LineAEnd);
    plan.Line(LineAStart, LineAEnd);
    front.Line(LineBStart, LineBEnd);
    plan.Line(LineBStart, LineBEnd);
}

// ------------------------------------------------- points and bars of the views
void DoubleLabelBar(Pt design, double dx1, double dx2, double dy1, double dy2) {
    LabelBar(page.At(design), dx1, dx2, dy1);
    LabelBar(page.At(design), dx1, dx2, dy2);
}

void StoreDevicePoints(POINT* into, std::initializer_list<Pt> design) {
    for (const Pt& p : design) *into++ = page.PixelPoint(p);
}
