// The geometry of points and lines in a plane: numbers (roots, quotients,
// angles), slopes and directions, where two lines meet, points along a line
// or a segment, mirror images and distances.  Circles and conics (where
// they meet lines and each other, the tangents from a point, the points of
// an ellipse) are the solvers of kit/solvers.h, which this header includes.
// Everything here computes on numbers and points in whatever units its
// arguments are in (a construction's design units, as a rule) and draws
// nothing.
#pragma once

#include <cmath>
#include <numbers>

#include "kit/point.h"
#include "kit/solvers.h"

// ------------------------------------------- roots, quotients, angles in degrees
// The square root of q, or 0 where rounding has left q a little below zero
// (or q is not a number): the half chord of a circle that a line only just
// touches.
double ClampedRoot(double q);
// The half chord of a circle of radius r cut by a line at distance d from
// its centre: ClampedRoot(r * r - d * d).
inline double HalfChordAt(double r, double d) { return ClampedRoot(r * r - d * d); }
// n / d as IEEE division gives it, d = 0 included (an infinity signed as n
// and the zero are, or NaN for 0 / 0), without dividing by zero: the slope
// of an upright line, the crossing of parallel lines.  A drawing call sends
// such a non-finite coordinate off the picture (Trunc, kit/device.h).
double Quotient(double n, double d);
// An angle in degrees in radians: degrees * pi / 180.
inline double Radians(double degrees) { return degrees * std::numbers::pi / 180; }

// ------------------------------------------ slopes, where two lines meet
// dy/dx from the first point to the second, in whatever units both are.  An
// upright line has an infinite slope (signed as dy is; NaN for two equal
// points), which Meet takes as the upright line.
double Slope(Pt a, Pt b);
// The vector of length r along slope k, pointing toward larger x.
Pt SlopeVector(double k, double r);
// Where the line through a of slope ka meets the line through b of slope
// kb.  An upright line, of infinite slope, meets the other at its own x;
// parallel lines have no finite crossing (both coordinates infinite, or NaN
// for one line given twice).
Pt Meet(Pt a, double ka, Pt b, double kb);
// The foot of the perpendicular from p on the line through `through` of
// slope k: where that line meets the normal through p (Meet).
Pt PerpendicularFoot(Pt p, Pt through, double k);
// The slope of the line turned from a line of slope k by the angle whose
// tangent is t (toward larger slopes for t > 0, smaller for t < 0):
// (k + t) / (1 - k t), infinite where the turned line is upright.  The
// generators of a cone at a given angle to its axis, the lines at 45° to
// a trace.
inline double SlopeTurnedBy(double k, double t) { return Quotient(k + t, 1 - k * t); }

// -------------------------------------------------------- points along a line
// The point of the line through `through` of slope k whose x is x.
constexpr Pt PointAtX(Pt through, double k, double x) { return {x, through.y + k * (x - through.x)}; }
// The point of the line through `through` of slope k whose y is y.
constexpr Pt PointAtY(Pt through, double k, double y) { return {through.x + (y - through.y) / k, y}; }
// The point a + t (b - a) for any t (0.5 the midpoint, 1.3 beyond b), each
// coordinate a.x + t * (b.x - a.x).
inline Pt PointAt(Pt a, Pt b, double t) { return {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)}; }
// The point halfway between a and b.
constexpr Pt Midpoint(Pt a, Pt b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }
// Whether p lies in the box whose opposite corners are a segment's ends
// end1 and end2, edges included; a segment with a level or an upright side
// holds only the points on that side.  Of the points of the segment's line
// (a crossing found on it) it holds those on the segment.
bool PointWithinSegmentBox(Pt end1, Pt end2, Pt p);

// -------------------------------------------------------------- mirror images
// The mirror image of p in the level line at height y, in the upright line
// at x, and in the point c.
constexpr Pt MirrorInLevel(Pt p, double y) { return {p.x, 2 * y - p.y}; }
constexpr Pt MirrorInUpright(Pt p, double x) { return {2 * x - p.x, p.y}; }
constexpr Pt MirrorInPoint(Pt p, Pt c) { return {2 * c.x - p.x, 2 * c.y - p.y}; }

// ------------------------------------------------------------------ distances
// The distance between two points, in their units.
inline double Distance(Pt a, Pt b) { return std::hypot(a.x - b.x, a.y - b.y); }
