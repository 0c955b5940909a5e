// Figures shared by problems 14.38-14.58 (figures_38.h).
#include "chapters/ch14/figures_38.h"

#include <cmath>

#include "kit/kit.h"

namespace {

// The design vector of length r along slope k, toward the larger x when
// toward > 0, else toward the smaller x.
Pt Along(double k, double r, int toward) {
    const double u = r / std::sqrt(k * k + 1);
    const double s = toward > 0 ? 1 : -1;
    return {s * u, s * k * u};
}

}  // namespace

void RightAngleSign(Pt v, double k1, int first, double k2, int second, double side) {
    const Pt u = Along(k1, side, first);
    const Pt w = Along(k2, side, second);
    RightAngleCorner(Sx(v.x), Sy(v.y), Sx(u.x), Sy(u.y), Sx(w.x), Sy(w.y), 0, 0, 2);
}

void ArcBox(Pt c, double r, Pt from, Pt to) {
    DrawEllipseArc(Sx(c.x), Sy(c.y), Sx(r), Sy(r), Sx(from.x), Sy(from.y), Sx(to.x), Sy(to.y));
}
