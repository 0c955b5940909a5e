#include "kit/geometry.h"

#include <cmath>

#include "kit/solvers.h"

// ------------------------------------------- roots, quotients, angles in degrees
double ClampedRoot(double q) { return std::sqrt(std::fmax(0.0, q)); }

// ------------------------------------------ slopes, where two lines meet
double Slope(Pt a, Pt b) { return Quotient(b.y - a.y, b.x - a.x); }

Pt SlopeVector(double k, double r) {
    double n = std::sqrt(k * k + 1);
    return {r / n, r * k / n};
}

Pt Meet(Pt a, double ka, Pt b, double kb) {
    if (std::isinf(ka) && std::isfinite(kb)) return {a.x, (a.x - b.x) * kb + b.y};
    if (std::isinf(kb) && std::isfinite(ka)) return {b.x, (b.x - a.x) * ka + a.y};
    // Parallel lines (ka == kb) give non-finite results; Trunc maps them off
    // the screen when they reach the device.
    const double x = Quotient(b.y - b.x * kb - a.y + a.x * ka, ka - kb);
    return {x, (x - a.x) * ka + a.y};
}

Pt PerpendicularFoot(Pt p, Pt through, double k) { return Meet(through, k, p, -1 / k); }

// -------------------------------------------------------- points along a line
bool PointWithinSegmentBox(Pt end1, Pt end2, Pt p) {
    const double x1 = end1.x, y1 = end1.y, x2 = end2.x, y2 = end2.y, x = p.x, y = p.y;
    double tX = x1 != x2 ? (x - x1) / (x2 - x1) : (x == x1 ? 0.5 : -1);
    double tY = y1 != y2 ? (y - y1) / (y2 - y1) : (y == y1 ? 0.5 : -1);
    return tX >= 0 && tX <= 1 && tY >= 0 && tY <= 1;
}
