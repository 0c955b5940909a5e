// The figures and solver calls that the constructions of chapter 6 share.
#include "chapters/ch06/ch06.h"

#include <cmath>

Pt LineCircleCrossing(Pt centre, double r, Pt p, double k, bool larger) {
    const Crossings crossings = IntersectLineCircle(centre, r, p, k);
    if (crossings.count == 0) {
        // The foot of the perpendicular from the centre on the line.
        const double t = ((centre.x - p.x) + k * (centre.y - p.y)) / (1 + k * k);
        return {p.x + t, p.y + k * t};
    }
    return larger ? crossings.b : crossings.a;
}

Pt PolarPoint(Pt p, double rx, double ry, double degrees) {
    const double a = Radians(degrees);
    return {p.x + rx * std::cos(a), p.y - ry * std::sin(a)};
}

RightAngleCorners SignCornersOnCircles(const Drawing& view, Pt vertex, double side, double p, double q,
                                       SignCornerPicks picks, double dx) {
    const Pt v = view.At(vertex);
    const double s = view.Length(side);
    const Pt a = LineCircleCrossing(v, s, v, p, picks.from);
    const Pt corner = LineCircleCrossing(a, s, a, q, picks.corner);
    const Pt b = LineCircleCrossing(v, s, v, q, picks.to);
    const Pt middle = PointAt(a, b, 0.5);
    return {a, corner, b, dx == 0 ? middle : MovedBy(middle, dx, 0)};
}

RightAngleCorners SignCornersAlongNormal(const Drawing& view, Pt middle, double k, SignCornerPicks picks) {
    const Pt m = view.At(middle);
    const double s = view.Length(9);
    const Pt a1 = LineCircleCrossing(m, s, m, k, picks.from);
    const Pt a2 = LineCircleCrossing(m, s, m, -1 / k, picks.to);
    const Pt a3 = LineCircleCrossing(a2, s, a2, k, picks.corner);
    return {a1, a3, a2, {}};
}

void LeaderWithArrow(const Drawing& view, Pt inner, Pt outer) {
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    view.Path({inner, outer, outer + Pt{20, 0}});
    view.ArrowHead(inner, Slope(inner, outer), 10, 1, 2);
}

void AxisName(Pt p, const char* digit, const AxisNamePlace& place) {
    Labels(place.h, Regular, {LabelNear(p, place.dx, place.dy, "X")});
    Labels(15, Regular, {LabelNear(p, place.digitDx, place.digitDy, digit)});
}
