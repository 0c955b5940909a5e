#include "kit/geometry.h"

#include <cmath>

#include "kit/solvers.h"

// ---------------------------------------------------------- slopes, crossings
// IntersectLines, where an upright line (an infinite slope, as Slope gives
// it) meets a line of finite slope at its own x.
Pt Meet(Pt a, double ka, Pt b, double kb) {
    if (std::isinf(ka) && std::isfinite(kb)) return {a.x, (a.x - b.x) * kb + b.y};
    if (std::isinf(kb) && std::isfinite(ka)) return {b.x, (b.x - a.x) * ka + a.y};
    return IntersectLines(a, ka, b, kb);
}

Pt PerpendicularFoot(Pt p, Pt through, double k) { return Meet(through, k, p, -1 / k); }
