// Circles and conics: where a line or a circle meets a circle or an
// ellipse, the points at a distance along a line, the circle through three
// points, the tangents from a point (to a circle, an ellipse, a parabola),
// and the points of an ellipse, a tilted one included.  Each solver returns
// what it finds and keeps nothing from one solve to the next; it computes
// in whatever units its arguments are in (a construction's design units,
// as a rule) and draws nothing.  The words of points and lines alone
// (slopes, Meet, points along a line) are in kit/geometry.h.
#pragma once

#include <cmath>
#include <numbers>

#include "kit/point.h"

// ------------------------------------------------------- what a solve returns
// What a solve that finds up to two points returns: count as the solver
// counts (0 none, 1, 2; -1 or 3 where a solver says so), a the first point,
// b the second.  Each solver's comment ends with its order, "a: ...", which
// says which of the two points is a.  A point the solver does not find
// (both when the count is 0, -1 or 3; b where a count of 1 means one point)
// is (0, 0), whatever was solved before: a caller tests the count before it
// draws a point.
struct Crossings {
    int count;
    Pt a, b;
};

// The bodies of the solvers below that take points, on the points'
// coordinates.  Each point-taking word unpacks its points into one of these
// inline, so that a call passes numbers and builds no point in memory;
// callers use the point-taking words.
struct CircleThrough;
namespace solver_coordinates {
CircleThrough CircleThroughThreePoints(double x1, double y1, double x2, double y2, double x3, double y3);
Crossings LineMeetsEllipse(double x0, double y0, double a, double b, double px, double py, double k);
Crossings EllipsePointsWithSlope(double x0, double y0, double a, double b, double k);
Crossings EllipseTangentsFromPoint(double x0, double y0, double a, double b, double px, double py);
Crossings EllipseMeetsCircle(double x0, double y0, double a, double b, double cx, double r);
Crossings EllipsePointPair(double cx, double cy, double a, double b, double k, double t);
Crossings ParabolaTangentsFromPoint(double vertexX, double vertexY, double halfWidth, double height, double px,
                                    double py);
}  // namespace solver_coordinates

// ------------------------------------------------------- a line and a circle
// The line through `through` of slope k and the circle about `centre` of
// radius r: count 0, 1 (touching: a = b) or 2.  a: the smaller x.
Crossings LineMeetsCircle(Pt centre, double r, Pt through, double k);
// The point at distance r from `centre` along the line through it of slope
// k, the one of larger x (LargerX) or of smaller x (SmallerX): the
// line-circle solve about the point itself, whose two results always
// exist.  On an upright line (k infinite or steeper than 1e12) LargerX
// gives the point of larger y, SmallerX the one of smaller y.
constexpr bool LargerX = true;
constexpr bool SmallerX = false;
Pt PointAlong(Pt centre, double k, double r, bool largerX);
// Both of those points: count 2, or 1 when r is 0 and they are one.
// a: the smaller x (on an upright line the smaller y).
Crossings PointsAlong(Pt centre, double k, double r);
// The points of the circle about `centre` of radius r whose x is x (where
// an upright line meets it): count 0 where it misses, 1 (touching: a = b)
// or 2; a: the smaller y.  CircleAtY: whose y is y (a level line); a: the
// smaller x.
Crossings CircleAtX(Pt centre, double r, double x);
Crossings CircleAtY(Pt centre, double r, double y);

// -------------------------------------------------------------------- circles
// Two circles: count 0, 1, 2 or 3 (the same circle).  a: with level centres
// the larger y, with centres one above the other the larger x, else as
// LineMeetsCircle gives the common chord (the smaller x).
Crossings CircleMeetsCircle(Pt centre1, double r1, Pt centre2, double r2);
// The crossing of two circles of larger x (LargerX) or of smaller x
// (SmallerX), or `fallback` where they miss: a point found by two compass
// arcs, a developed point at its two distances from points found before.
Pt CircleCrossing(Pt centre1, double r1, Pt centre2, double r2, bool largerX, Pt fallback);
// The circle through three points: its centre, radius, and the angles in
// degrees (atan2 of dy and dx, y as the points' own y) from the centre to
// the first and the third point.
struct CircleThrough {
    Pt centre;
    double radius, fromDegrees, toDegrees;
};
inline CircleThrough CircleThroughThreePoints(Pt first, Pt second, Pt third) {
    return solver_coordinates::CircleThroughThreePoints(first.x, first.y, second.x, second.y, third.x, third.y);
}

// ------------------------------------------------------------------- ellipses
// The ellipses here have level and upright axes, semi-axes a (along x) and
// b (along y), unless a word says tilted.
// The line through `through` of slope k and the ellipse about `centre`:
// count 0, 1 (a touching line, a and b the one point) or 2.  a: the
// smaller y.
inline Crossings LineMeetsEllipse(Pt centre, double a, double b, Pt through, double k) {
    return solver_coordinates::LineMeetsEllipse(centre.x, centre.y, a, b, through.x, through.y, k);
}
// The ellipse about `centre` and the circle of radius r about the point of
// x circleX level with that centre, in the ellipse's half of smaller y:
// count -1 (the ellipse is a circle), 0, 1 or 2.  a: the smaller x.
inline Crossings EllipseMeetsCircle(Pt centre, double a, double b, double circleX, double r) {
    return solver_coordinates::EllipseMeetsCircle(centre.x, centre.y, a, b, circleX, r);
}
// The two points of the ellipse whose tangent has slope k: count 2.  a: the
// smaller y.
inline Crossings EllipsePointsWithSlope(Pt centre, double a, double b, double k) {
    return solver_coordinates::EllipsePointsWithSlope(centre.x, centre.y, a, b, k);
}

// ------------------------------------------------------ tangents from a point
// The tangent points on the circle about `centre` of radius r seen from
// `from`: count 0 when the point is inside the circle (no tangent; a and b
// are (0, 0)), 1 when |dx| or |dy| = r (the point itself as a and b), else
// 2.  a: the larger x (from a point level with the centre: the smaller y).
Crossings CircleTangentsFromPoint(Pt centre, double r, Pt from);
// The tangent points on the ellipse about `centre` seen from `from`: count
// 0 (inside or on it) or 2.  a: the larger x (from a point level with the
// centre: the smaller y).
inline Crossings EllipseTangentsFromPoint(Pt centre, double a, double b, Pt from) {
    return solver_coordinates::EllipseTangentsFromPoint(centre.x, centre.y, a, b, from.x, from.y);
}
// The parabola y = vertex.y + height (x - vertex.x)^2 / halfWidth^2
// (through the points halfWidth either side of its vertex at height
// `height` above or below it): its two tangent points seen from `from`,
// count 2 (both NaN for a point inside it).  a: the smaller x.
inline Crossings ParabolaTangentsFromPoint(Pt vertex, double halfWidth, double height, Pt from) {
    return solver_coordinates::ParabolaTangentsFromPoint(vertex.x, vertex.y, halfWidth, height, from.x, from.y);
}

// ------------------------------------------------------ points of an ellipse
// The point of the ellipse about `centre` with the semi-axes rx (along x)
// and ry (along y) at `degrees` from the end of larger x of its level axis,
// turning toward larger y: a corner of a polygon set evenly on an ellipse.
inline Pt PointOnEllipse(Pt centre, double rx, double ry, double degrees) {
    const double a = degrees * std::numbers::pi / 180;  // Radians(degrees)
    return {centre.x + rx * std::cos(a), centre.y + ry * std::sin(a)};
}
// The ellipse of semi-axes a and b tilted so that its axis a has slope k:
// the point of parameter t (cos t along a, sin t along b) and the point
// opposite it through the centre, count 2.  a: the point of parameter t.
inline Crossings EllipsePointPair(Pt centre, double a, double b, double k, double t) {
    return solver_coordinates::EllipsePointPair(centre.x, centre.y, a, b, k, t);
}
// The extents of that tilted ellipse, as distances from its centre: its
// point of largest x (x half the ellipse's width, y the distance of that
// point from the level axis) and its point of smallest y (x its distance
// from the upright axis, y half the ellipse's height).
struct EllipseExtents {
    Pt rightmost, highest;
};
EllipseExtents TiltedEllipseExtents(double a, double b, double k);
// The line through `through` of slope `slope` and that tilted ellipse about
// `centre`: count 0, 1 (a touching line, a and b the one point) or 2, its
// points on the curve that EllipsePoints samples (where a run of its
// samples is cut at a line, the cut's end).  a: the smaller x.
Crossings TiltedEllipseMeetsLine(Pt centre, double a, double b, double k, Pt through, double slope);
// 2n + 1 points of that tilted ellipse about (cx, cy), evenly in its
// parameter from the end of its semi-axis a round to that end again,
// written into the caller's array of at least 2n + 1 entries, in the units
// of the centre and semi-axes.  kit/curves.h has a sampler of the same name
// and arguments into whole device pixels (a POINT array).
void EllipsePoints(double cx, double cy, double a, double b, double k, int n, Pt* into);

// ----------------------------------------------- a sampled curve and a line
// Where the path through n sampled points (a curve traced in its
// construction's units) first meets the line through `through` of slope k:
// count 0 when every sample lies on one side of the line, 1 when the path
// reaches it, a the point where the segment between the two samples about
// the crossing meets the line.  a: the first crossing along the path.
Crossings PathMeetsLine(const Pt* points, int n, Pt through, double k);
