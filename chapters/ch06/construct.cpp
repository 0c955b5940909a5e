// The figures and solver calls that the constructions of chapter 6 share.
#include "chapters/ch06/ch06.h"

#include <cmath>

Pt LineCircleCrossing(Pt centre, double r, Pt p, double k, bool larger) {
    const Crossings crossings = LineMeetsCircle(centre, r, p, k);
    // A miss falls back to the foot of the perpendicular, where larger has no effect. Centre (0,
    // 0), r 3, p (0, 10), k 1: t = -10 / 2 = -5, giving (-5, 5).
    if (crossings.count == 0) {
        // The foot of the perpendicular from the centre on the line.
        const double t = ((centre.x - p.x) + k * (centre.y - p.y)) / (1 + k * k);
        return {p.x + t, p.y + k * t};
    }
    return larger ? crossings.b : crossings.a;
}

Pt PolarPoint(Pt p, double rx, double ry, double degrees) {
    const double a = Radians(degrees);
    // The sine is subtracted because y grows downwards: 90 degrees from (10, 20) with ry 3 gives
    // (10, 17).
    return {p.x + rx * std::cos(a), p.y - ry * std::sin(a)};
}

RightAngleCorners SignCornersOnCircles(Pt vertex, double side, double p, double q, SignCornerPicks picks, double dx) {
    const Pt a = PointAlong(vertex, p, side, picks.from);
    const Pt corner = PointAlong(a, q, side, picks.corner);
    // Stepped from the vertex, not from corner, so picks.to must name the same side as
    // picks.corner for the sign to close as a parallelogram.
    const Pt b = PointAlong(vertex, q, side, picks.to);
    const Pt middle = PointAt(a, b, 0.5);
    return {a, corner, b, middle + Pt{dx, 0}};
}

RightAngleCorners SignCornersAlongNormal(Pt middle, double k, SignCornerPicks picks) {
    const double s = 9;
    const Pt a1 = PointAlong(middle, k, s, picks.from);
    // The normal's slope is the negative reciprocal, 2 giving -0.5, so k must not be zero.
    const Pt a2 = PointAlong(middle, -1 / k, s, picks.to);
    const Pt a3 = PointAlong(a2, k, s, picks.corner);
    return {a1, a3, a2, {}};
}

void LeaderWithArrow(const View& view, Pt inner, Pt outer) {
    // Selected before drawing, since neither call below is passed a pen or brush.
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    view.Path({inner, outer, outer + Pt{20, 0}});
    view.ArrowHead(inner, Slope(inner, outer), 10, View::BackTowardsLargerX, View::WholeHead);
}

void AxisName(const View& view, Pt p, const char* digit, const AxisNamePlace& place) {
    view.Labels(place.h, Times, Regular, {{p, place.dx, place.dy, "X"}});
    // The digit's offset also counts from p, not from the X.
    view.Labels(15, Times, Regular, {{p, place.digitDx, place.digitDy, digit}});
}
