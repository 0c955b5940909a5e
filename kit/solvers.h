// Line, circle and conic solvers.  Each returns what it finds and keeps
// nothing from one solve to the next.
#pragma once

#include "kit/point.h"

// What a solve that finds up to two points returns: count as the solver
// counts (0 none, 1, 2; -1 or 3 where a solver says so), a the first point,
// b the second, which of them is first stated by each solver below.  A
// point the solver does not find (both when the count is 0, -1 or 3; b
// where a count of 1 means one point) is (0, 0), whatever was solved
// before: a caller tests the count before it draws a point.
struct Crossings {
    int count;
    Pt a, b;
};

// ---- lines and circles
// The line through `through` of slope k and the circle about `centre` of
// radius r: count 0, 1 (touching: a = b) or 2 (a the smaller x).
Crossings LineMeetsCircle(Pt centre, double r, Pt through, double k);
// The point at distance r from `centre` along the line through it of slope
// k, the one of larger x (LargerX) or of smaller x (SmallerX): the
// line-circle solve about the point itself, whose two results always
// exist; on a vertical line (k infinite or steeper than 1e12) the lower
// point (LargerX) or the upper one.
constexpr bool LargerX = true, SmallerX = false;
Pt PointAlong(Pt centre, double k, double r, bool largerX);
// Both of those points, a the one of smaller x (on a vertical line the upper
// one) and b the other: count 2, or 1 when r is 0 and they are one.
Crossings PointsAlong(Pt centre, double k, double r);
// Two circles: count 0, 1, 2 or 3 (the same circle).  With level centres a
// is the lower point, with centres one above the other the right-hand one,
// else as LineMeetsCircle gives the common chord.
Crossings CircleMeetsCircle(Pt centre1, double r1, Pt centre2, double r2);
// The tangent points on the circle about `centre` of radius r seen from
// `from`: count 0 when the point is inside the circle (no tangent; a and b
// are (0, 0)), 1 when |dx| or |dy| = r (the point itself as a and b), else 2
// (a the larger x).
Crossings CircleTangentsFromPoint(Pt centre, double r, Pt from);
// The circle through three points: its centre, radius, and the angles in
// degrees (atan2 of dy and dx, y as the points' own y) from the centre to
// the first and the third point.
struct CircleThrough {
    Pt centre;
    double radius, fromDegrees, toDegrees;
};

// The bodies of the solvers below that take points, on the points'
// coordinates.  Each point-taking word unpacks its points into one of these
// inline, so that a call passes numbers and builds no point in memory;
// callers use the point-taking words.
namespace solver_coordinates {
CircleThrough CircleThroughThreePoints(double x1, double y1, double x2, double y2, double x3, double y3);
bool PointWithinSegmentBox(double x1, double y1, double x2, double y2, double x, double y);
Crossings LineMeetsEllipse(double x0, double y0, double a, double b, double px, double py, double k);
Crossings EllipsePointsWithSlope(double x0, double y0, double a, double b, double k);
Crossings EllipseTangentsFromPoint(double x0, double y0, double a, double b, double px, double py);
Crossings EllipseMeetsCircle(double x0, double y0, double a, double b, double cx, double r);
Crossings EllipsePointPair(double cx, double cy, double a, double b, double k, double t);
Crossings ParabolaTangentsFromPoint(double vertexX, double vertexY, double halfWidth, double height, double px,
                                    double py);
}  // namespace solver_coordinates
inline CircleThrough CircleThroughThreePoints(Pt first, Pt second, Pt third) {
    return solver_coordinates::CircleThroughThreePoints(first.x, first.y, second.x, second.y, third.x, third.y);
}
// Whether p lies in the box whose opposite corners are the segment's ends
// end1 and end2, edges included; a segment with a level or an
// upright side holds only the points on that side: a crossing found on the
// segment's line lies on the segment.
inline bool PointWithinSegmentBox(Pt end1, Pt end2, Pt p) {
    return solver_coordinates::PointWithinSegmentBox(end1.x, end1.y, end2.x, end2.y, p.x, p.y);
}

// ---- directions
// The vector of length r along slope k, pointing right.
Pt SlopeVector(double k, double r);

// ---- conics
// The line through `through` of slope k and the ellipse about `centre` of
// semi-axes a (across) and b: count 0, 1 (a touching line, a and b the one
// point) or 2 (a the smaller y).
inline Crossings LineMeetsEllipse(Pt centre, double a, double b, Pt through, double k) {
    return solver_coordinates::LineMeetsEllipse(centre.x, centre.y, a, b, through.x, through.y, k);
}
// The two points of the ellipse whose tangent has slope k (count 2, a the
// smaller y).
inline Crossings EllipsePointsWithSlope(Pt centre, double a, double b, double k) {
    return solver_coordinates::EllipsePointsWithSlope(centre.x, centre.y, a, b, k);
}
// The tangent points on the ellipse seen from `from`: count 0 (inside or
// on it) or 2.
inline Crossings EllipseTangentsFromPoint(Pt centre, double a, double b, Pt from) {
    return solver_coordinates::EllipseTangentsFromPoint(centre.x, centre.y, a, b, from.x, from.y);
}
// The ellipse and the circle of radius r about the point of x circleX
// level with the ellipse's centre: count -1 (the
// ellipse is a circle), 0, 1 (a) or 2 (a the smaller x); upper half.
inline Crossings EllipseMeetsCircle(Pt centre, double a, double b, double circleX, double r) {
    return solver_coordinates::EllipseMeetsCircle(centre.x, centre.y, a, b, circleX, r);
}
// The point of parameter t of the tilted ellipse (a) and its opposite (b),
// count 2.
inline Crossings EllipsePointPair(Pt centre, double a, double b, double k, double t) {
    return solver_coordinates::EllipsePointPair(centre.x, centre.y, a, b, k, t);
}
// The extents of the tilted ellipse about the origin, as distances from its
// centre: its rightmost point (x half the ellipse's width, y the distance
// of that point from the level axis) and its highest point (x its distance
// from the upright axis, y half the ellipse's height).
struct EllipseExtents {
    Pt rightmost, highest;
};
EllipseExtents TiltedEllipseExtents(double a, double b, double k);
// 2n + 1 points of the tilted ellipse, evenly in its parameter from the end
// of its semi-axis a round to that end again, written into the caller's
// array of at least 2n + 1 entries, in the units of the centre and
// semi-axes (a construction's design units).  kit/curves.h gives the same
// points in whole device pixels.
void EllipsePoints(double cx, double cy, double a, double b, double k, int n, Pt* into);
// The parabola y = vertex.y + height (x - vertex.x)^2 / halfWidth^2
// (through the points halfWidth either side of its vertex at height
// `height` above or below it): its two tangent points seen from `from`,
// count 2, a the one of smaller x (both NaN for a point inside it).
inline Crossings ParabolaTangentsFromPoint(Pt vertex, double halfWidth, double height, Pt from) {
    return solver_coordinates::ParabolaTangentsFromPoint(vertex.x, vertex.y, halfWidth, height, from.x, from.y);
}
