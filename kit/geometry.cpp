#include "kit/geometry.h"

#include <cmath>

#include "kit/solvers.h"

// ---------------------------------------------------------- slopes, crossings
Pt Meet(Pt a, double ka, Pt b, double kb) {
    if (std::isinf(ka) && std::isfinite(kb)) return {a.x, (a.x - b.x) * kb + b.y};
    if (std::isinf(kb) && std::isfinite(ka)) return {b.x, (b.x - a.x) * ka + a.y};
    // Parallel lines (ka == kb) give non-finite results; Trunc maps them off
    // the screen when they reach the device.
    const double x = Quotient(b.y - b.x * kb - a.y + a.x * ka, ka - kb);
    return {x, (x - a.x) * ka + a.y};
}

Pt PerpendicularFoot(Pt p, Pt through, double k) { return Meet(through, k, p, -1 / k); }
