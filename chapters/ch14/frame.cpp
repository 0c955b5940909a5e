/*
 * Draws small figures shared by the chapter's problems and works out the corners of right-angle
 * signs. The corners are found either in a view's point table, through SetSignCorners, or in local
 * values, through SignCornersAt; both ways hand them back in the same order.
 */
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

namespace {
// The corners of the sign at entry v, set into entries into .. into + 3.
void SetSignCorners(const Drawing& view, int v, SignLeg first, SignLeg second, int into, double side1, double side2) {
    // With v at (100, 100), slopes 0.75 and -4/3, both sides 10 and larger x on both legs, the
    // entries become (108, 106), (106, 92), (114, 98) and the dot (107, 99).
    view.PointAlong(into, v, first.slope, side1, first.largerX);
    view.PointAlong(into + 1, v, second.slope, side2, second.largerX);
    // Starts from the entry set two lines above, so the first side's end must be stored before the
    // corner.
    view.PointAlong(into + 2, into, second.slope, side2, second.largerX);
    // v is read again after three entries are written, so it must lie outside into to into + 3.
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
    // The corner, stored third, is returned second, so the points run along the sign's outline:
    // first end, corner, second end, then the dot.
    return {view.Stored(into), view.Stored(into + 2), view.Stored(into + 1), view.Stored(into + 3)};
}

RightAngleCorners SignCornersAt(const View& view, int v, SignLeg first, SignLeg second, double side) {
    const Pt p = view.Stored(v);
    const Pt end1 = PointAlong(p, first.slope, side, first.largerX);
    const Pt corner = PointAlong(end1, second.slope, side, second.largerX);
    return {
        end1, corner, PointAlong(p, second.slope, side, second.largerX), {(p.x + corner.x) / 2, (p.y + corner.y) / 2}};
}

// ------------------------------------------- dimensions with two arrowheads
void DimensionArrows(const View& view, Pt from, View::ArrowHeadSide sideFrom, Pt to, View::ArrowHeadSide sideTo,
                     double k, double length) {
    view.Line(ThinPen(Black), from, to);
    view.ArrowHead(from, k, length, sideFrom, View::WholeHead);
    view.ArrowHead(to, k, length, sideTo, View::WholeHead);
}

void SphereCentreLines(const Drawing& front, const Drawing& plan, int c, double r, Pen pen) {
    // Selected once, since the Line calls below name no pen.
    Select(pen);
    for (const Drawing* view : {&front, &plan}) {
        const Pt o = view->Stored(c);
        // For a centre at y 200 and r 40 the vertical runs from 155 to 245.
        view->Line(Pt{o.x, o.y - r - 5}, Pt{o.x, o.y + r + 5});
    }
    for (const Drawing* view : {&front, &plan}) {
        const Pt o = view->Stored(c);
        view->Line(Pt{o.x - r - 5, o.y}, Pt{o.x + r + 5, o.y});
    }
}

void GivenLinesAB(const Drawing& front, const Drawing& plan, int aStart, int aEnd, int bStart, int bEnd) {
    Select(ThickPen(DarkBlue));
    front.Line(aStart, aEnd);
    plan.Line(aStart, aEnd);
    front.Line(bStart, bEnd);
    plan.Line(bStart, bEnd);
}

// ------------------------------------------------- points and bars of the views
void DoubleLabelBar(const View& view, int i, double dx1, double dx2, double dy1, double dy2) {
    // Both bars share one span and differ only in height, which keeps them parallel.
    view.LabelBar(i, dx1, dx2, dy1);
    view.LabelBar(i, dx1, dx2, dy2);
}
