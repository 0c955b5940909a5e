#include "kit/solvers.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "kit/geometry.h"
#include "kit/globals.h"

namespace {
// A solve's answer before it has found anything: both points the origin.
// Each solve writes the points it finds into its own answer, so nothing
// passes from one solve to the next.
Crossings NotFound(int count = 0) { return {count, {0, 0}, {0, 0}}; }
}  // namespace

// ------------------------------------------------------- lines and circles

Crossings LineMeetsCircle(Pt centre, double r, Pt through, double k) {
    const double cx = centre.x, cy = centre.y, px = through.x, py = through.y;
    double a = (py - cy) + (cx - px) * k;
    double t = k * a / (k * k + 1);
    double offset = (a * a - r * r) / (k * k + 1);
    double D = t * t - offset;
    Crossings found = NotFound();
    if (D < 0) return found;
    double s = std::sqrt(D);
    found.a.x = cx - t + s;
    found.b.x = cx - t - s;
    found.a.y = (found.a.x - px) * k + py;
    found.b.y = (found.b.x - px) * k + py;
    found.count = s == 0 ? 1 : 2;
    if (found.count == 2 && found.b.x < found.a.x) {
        std::swap(found.a, found.b);
    }
    return found;
}

Pt PointAlong(Pt centre, double k, double r, bool largerX) {
    const Crossings ends = PointsAlong(centre, k, r);
    return largerX ? ends.b : ends.a;
}

Crossings PointsAlong(Pt centre, double k, double r) {
    if (!std::isfinite(k) || std::fabs(k) > 1e12)
        return {r == 0 ? 1 : 2, {centre.x, centre.y - r}, {centre.x, centre.y + r}};
    return LineMeetsCircle(centre, r, centre, k);
}

Crossings CircleAtX(Pt centre, double r, double x) {
    const double w = r * r - (x - centre.x) * (x - centre.x);
    if (w < 0) return NotFound();
    const double h = std::sqrt(w);
    return {h == 0 ? 1 : 2, {x, centre.y - h}, {x, centre.y + h}};
}

Crossings CircleAtY(Pt centre, double r, double y) {
    const double w = r * r - (y - centre.y) * (y - centre.y);
    if (w < 0) return NotFound();
    const double h = std::sqrt(w);
    return {h == 0 ? 1 : 2, {centre.x - h, y}, {centre.x + h, y}};
}

Crossings CircleMeetsCircle(Pt centre1, double r1, Pt centre2, double r2) {
    const double x1 = centre1.x, y1 = centre1.y, x2 = centre2.x, y2 = centre2.y;
    double dx = x1 - x2;
    double dy = y1 - y2;
    double h = (r2 * r2 - r1 * r1) / 2;
    if (dx == 0 && dy == 0) return NotFound(r1 == r2 ? 3 : 0);
    Crossings found = NotFound();
    if (dy == 0) {  // centres level: A is the lower point
        double X = h / dx + (x1 + x2) / 2;
        double w = r1 * r1 - (X - x1) * (X - x1);
        if (w < 0) return found;
        found.count = 1;
        if (w > 0) {
            found.count = 2;
            w = std::sqrt(w);
        }
        found.a = {X, y1 + w};
        found.b = {X, y1 - w};
        return found;
    }
    if (dx == 0) {  // centres one above the other: A is the right-hand point
        double Y = h / dy + (y1 + y2) / 2;
        double w = r1 * r1 - (Y - y1) * (Y - y1);
        if (w < 0) return found;
        found.count = 1;
        if (w > 0) {
            found.count = 2;
            w = std::sqrt(w);
        }
        found.a = {x1 + w, Y};
        found.b = {x1 - w, Y};
        return found;
    }
    // The common chord (radical line) cut with circle 2.
    double q = (dx * dx + dy * dy) / 2;
    return LineMeetsCircle(centre2, r2, {x1, (h - q) / dy + y1}, -dx / dy);
}

Pt CircleCrossing(Pt centre1, double r1, Pt centre2, double r2, bool largerX, Pt fallback) {
    const Crossings c = CircleMeetsCircle(centre1, r1, centre2, r2);
    if (c.count == 0) return fallback;
    return (c.a.x > c.b.x) == largerX ? c.a : c.b;
}

Crossings CircleTangentsFromPoint(Pt centre, double r, Pt from) {
    const double cx = centre.x, cy = centre.y, px = from.x, py = from.y;
    Crossings found = NotFound();
    double dx = px - cx;
    double dy = py - cy;
    double d2 = dx * dx + dy * dy;
    double r2 = r * r;
    double b = -r2 * dx;
    double offset = r2 * (r2 - dy * dy);
    double D = b * b - d2 * offset;
    // For a point level with the centre D is exactly 0 in exact arithmetic,
    // but its two products need not cancel in floating point (a fused
    // multiply-add leaves a residue of either sign): a D within 1e-9 b^2 of
    // 0 is taken as 0, which sends the point to the level branch below
    // instead of dividing by dy = 0.
    if (std::fabs(D) <= 1e-9 * b * b) D = 0;
    if (D < 0) return found;
    // A point inside the circle has no tangent.  D < 0 catches it only when
    // the point is not level with the centre.
    if (d2 < r2) return found;
    if (std::fabs(dx) == r || std::fabs(dy) == r) {
        found.a = found.b = from;
        found.count = 1;
        return found;
    }
    double s = std::sqrt(D);
    double u1 = (-b + s) / d2;
    double u2 = (-b - s) / d2;
    found.a.x = cx + u1;
    found.b.x = cx + u2;
    if (s > 0) {
        found.a.y = cy + (r2 - dx * u1) / dy;
        found.b.y = cy + (r2 - dx * u2) / dy;
    } else {
        double w = std::sqrt(r2 - u1 * u1);
        found.a.y = cy - w;
        found.b.y = cy + w;
    }
    found.count = 2;
    return found;
}

CircleThrough solver_coordinates::CircleThroughThreePoints(double x1, double y1, double x2, double y2, double x3,
                                                           double y3) {
    // A level chord has an upright bisector: slope infinite.
    double m1 = Quotient(x2 - x1, y1 - y2);
    double m2 = Quotient(x2 - x3, y3 - y2);
    const Pt centre = Meet({(x1 + x2) / 2, (y1 + y2) / 2}, m1, {(x3 + x2) / 2, (y3 + y2) / 2}, m2);
    return {centre, std::sqrt((x1 - centre.x) * (x1 - centre.x) + (y1 - centre.y) * (y1 - centre.y)),
            std::atan2(y1 - centre.y, x1 - centre.x) * 180 / Pi, std::atan2(y3 - centre.y, x3 - centre.x) * 180 / Pi};
}


// ------------------------------------------------------------------ conics

// An ellipse with a semi-axis of 0 is the segment of its other axis (a
// point when both are 0), as two circles that only touch cut in a circle of
// radius 0: the line meets it in the one point where it crosses the segment,
// or, lying along it, in its two ends.  These are the limits of the general
// case as the semi-axis shrinks to 0.
namespace {
Crossings LineMeetsFlatEllipse(double x0, double y0, double a, double b, double c0, double k) {
    Crossings found = NotFound();
    double u = 0;
    if (b == 0) {
        if (k == 0) {
            if (c0 != 0) return found;
            found.count = a > 0 ? 2 : 1;
            found.a = {x0 + a, y0};
            found.b = {x0 - a, y0};
            return found;
        }
        u = -c0 / k;
        if (std::fabs(u) > a) return found;
    } else if (std::fabs(c0) > b) {
        return found;
    }
    found.count = 1;
    found.a = found.b = {x0 + u, y0 + k * u + c0};
    return found;
}
}  // namespace

Crossings solver_coordinates::LineMeetsEllipse(double x0, double y0, double a, double b, double px, double py,
                                               double k) {
    double c0 = (x0 - px) * k - y0 + py;
    if (a == 0 || b == 0) return LineMeetsFlatEllipse(x0, y0, std::fabs(a), std::fabs(b), c0, k);
    double A = k * k / (b * b) + 1 / (a * a);
    double B = 2 * k * c0 / (b * b);
    double C = c0 * c0 / (b * b) - 1;
    double D = B * B - 4 * A * C;
    Crossings found = NotFound();
    if (D < 0) return found;
    double s = std::sqrt(D);
    double uA = (-B + s) / A * 0.5;
    double uB = (-B - s) / A * 0.5;
    found.count = D > 0 ? 2 : 1;
    found.a = {uA + x0, k * uA + c0 + y0};
    found.b = {uB + x0, k * uB + c0 + y0};
    if (found.b.y < found.a.y) {
        std::swap(found.a, found.b);
    }
    return found;
}

Crossings solver_coordinates::EllipsePointsWithSlope(double x0, double y0, double a, double b, double k) {
    double q = std::sqrt(k * k * a * a + b * b);
    double u = k * a * a / q;
    Crossings found{2, {x0 + u, y0 + k * u - q}, {x0 - u, y0 + q - k * u}};
    if (found.b.y < found.a.y) {
        std::swap(found.a, found.b);
    }
    return found;
}

Crossings solver_coordinates::EllipseTangentsFromPoint(double x0, double y0, double a, double b, double px, double py) {
    double X = px - x0;
    double Y = py - y0;
    if (X * X / (a * a) + Y * Y / (b * b) <= 1) return NotFound();
    if (Y == 0) {
        double u = a * a / X;
        double w = b * std::sqrt(1 - u * u / (a * a));
        return {2, {x0 + u, y0 - w}, {x0 + u, y0 + w}};
    }
    double S = a * a * Y * Y + b * b * X * X;
    double T = a * a * a * a * (b - Y) * (b + Y);
    double B = -2 * a * a * b * b * X;
    double s = std::sqrt(B * B - 4 * S * T);
    double uA = (-B + s) / S * 0.5;
    double uB = (-B - s) / S * 0.5;
    return {2, {uA + x0, b * b * (1 - X * uA / (a * a)) / Y + y0}, {uB + x0, b * b * (1 - X * uB / (a * a)) / Y + y0}};
}

Crossings solver_coordinates::EllipseMeetsCircle(double x0, double y0, double a, double b, double cx, double r) {
    if (std::fabs(a - b) < 1e-20) return NotFound(-1);
    double d = cx - x0;
    double e = 1 - b * b / (a * a);
    double D = d * d * b * b / (a * a) + (r * r - b * b) * e;
    Crossings found = NotFound();
    if (D < 0) return found;
    double uA = (std::sqrt(D) + d) / e;
    double uB = (d - std::sqrt(D)) / e;
    bool aCounts = std::fabs(uA) <= a;
    bool bCounts = std::fabs(uB) <= a;
    if (!aCounts && !bCounts) return found;
    // The upper half's point at u from the centre.
    auto upper = [&](double u) { return Pt{x0 + u, y0 - b * std::sqrt(1 - u * u / (a * a))}; };
    found.count = aCounts && bCounts ? 2 : 1;
    found.a = upper(aCounts ? uA : uB);
    if (found.count == 2) {
        found.b = upper(uB);
        if (found.a.x > found.b.x) {
            std::swap(found.a, found.b);
        }
    }
    return found;
}

Crossings solver_coordinates::EllipsePointPair(double cx, double cy, double a, double b, double k, double t) {
    double cosine = 1 / std::sqrt(k * k + 1);
    double X = a * std::cos(t);
    double Y = b * std::sin(t);
    double u = (X - Y * k) * cosine;
    double v = (X * k + Y) * cosine;
    return {2, {cx + u, cy + v}, {cx - u, cy - v}};
}

EllipseExtents TiltedEllipseExtents(double a, double b, double k) {
    double wide = a * a + b * b * k * k;
    double tall = b * b + a * a * k * k;
    return {{std::sqrt(wide / (k * k + 1)), std::fabs((a * a - b * b) * k / std::sqrt(wide * (k * k + 1)))},
            {std::fabs((a * a - b * b) * k / std::sqrt(tall * (k * k + 1))), std::sqrt(tall / (k * k + 1))}};
}

Crossings TiltedEllipseMeetsLine(Pt centre, double a, double b, double k, Pt through, double slope) {
    // The ellipse's point of parameter t is centre + a cos t u + b sin t v,
    // u the unit vector along slope k and v the one across it; across the
    // line, by its normal (-slope, 1), that point stands off by
    // off + A cos t + B sin t = off + R cos(t - phase), which is 0 where
    // cos(t - phase) = -off / R.
    const double cosine = 1 / std::sqrt(k * k + 1);
    const double A = a * (k - slope) * cosine;
    const double B = b * (1 + slope * k) * cosine;
    const double off = (centre.y - through.y) - slope * (centre.x - through.x);
    const double R = std::hypot(A, B);
    if (!(R > 0) || std::fabs(off) > R) return NotFound();
    const double phase = std::atan2(B, A);
    const double turn = std::acos(std::clamp(-off / R, -1.0, 1.0));
    const auto at = [&](double t) {
        const double x = a * std::cos(t), y = b * std::sin(t);
        return Pt{(x - y * k) * cosine + centre.x, (x * k + y) * cosine + centre.y};
    };
    Crossings found{std::fabs(off) == R ? 1 : 2, at(phase + turn), at(phase - turn)};
    if (found.b.x < found.a.x) std::swap(found.a, found.b);
    return found;
}

void EllipsePoints(double cx, double cy, double a, double b, double k, int n, Pt* into) {
    const double cosine = 1 / std::sqrt(k * k + 1);
    for (int i = 0; i <= 2 * n; ++i) {
        const double t = i * Pi / n;
        const double x = a * std::cos(t), y = b * std::sin(t);
        into[i] = {(x - y * k) * cosine + cx, (x * k + y) * cosine + cy};
    }
}

Crossings solver_coordinates::ParabolaTangentsFromPoint(double vertexX, double vertexY, double halfWidth, double height,
                                                        double px, double py) {
    Crossings found{2, {0, 0}, {0, 0}};
    double m = height / (halfWidth * halfWidth);
    double w = std::sqrt((px - vertexX) * (px - vertexX) - (py - vertexY) / m);
    found.a.x = px - w;
    found.a.y = vertexY + m * (found.a.x - vertexX) * (found.a.x - vertexX);
    found.b.x = px + w;
    found.b.y = vertexY + m * (found.b.x - vertexX) * (found.b.x - vertexX);
    return found;
}

Crossings PathMeetsLine(const Pt* points, int n, Pt through, double k) {
    Crossings found = NotFound();
    auto above = [&](Pt p) { return p.y - (through.y + k * (p.x - through.x)); };
    for (int i = 0; i + 1 < n; ++i) {
        const double f0 = above(points[i]), f1 = above(points[i + 1]);
        if (f0 == 0 || (f0 < 0) != (f1 < 0)) {
            const double t = f0 == 0 ? 0 : f0 / (f0 - f1);
            found.count = 1;
            found.a = {points[i].x + t * (points[i + 1].x - points[i].x),
                       points[i].y + t * (points[i + 1].y - points[i].y)};
            return found;
        }
    }
    return found;
}
