/*
 * Draws elliptical arcs, parabolas, hyperbolas and polylines on ScreenDC, and computes point lists
 * of curves for callers to use. The sampled curves are cut to whole-pixel POINTs by Trunc, and the
 * parabola and hyperbola drawers pass each branch to DrawPointPath. The fills run the same
 * polyline code between BeginPath and FillClippedPath, so they depend on the DC's path and clip
 * state. The Drawing overloads convert to device pixels and call the plain forms.
 */
#include "kit/curves.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "kit/device.h"
#include "kit/drawing.h"
#include "kit/globals.h"
#include "kit/solvers.h"
#include "kit/surface.h"

Crossings DrawEllipseArcBetweenSlopes(double cx, double cy, double rx, double ry, double k1, double k2, int which) {
    const Crossings first = LineMeetsEllipse({cx, cy}, rx, ry, {cx, cy}, k1);
    // `which` 0 or 1 starts at the first end, 0 or 2 finishes at the first end; a value outside 0
    // to 3 acts as 3. With 1 the arc runs from first.a to second.b.
    bool startUpper = which == 0 || which == 1;
    const Pt start = startUpper ? first.a : first.b;
    const Crossings second = LineMeetsEllipse({cx, cy}, rx, ry, {cx, cy}, k2);
    bool endUpper = which == 0 || which == 2;
    const Pt end = endUpper ? second.a : second.b;
    DrawArc(CurveBox::AboutDevice({cx, cy}, rx, ry), start, end);
    return second;
}

Pt DrawCircleArcBetweenSlopes(double cx, double cy, double r, double k1, double k2, int which) {
    const Pt u1 = SlopeVector(k1, r);
    double sign1 = which == 0 || which == 1 ? 1 : -1;
    double sx = cx + sign1 * u1.x;
    double sy = cy + sign1 * u1.y;
    const Pt u2 = SlopeVector(k2, r);
    double sign2 = which == 0 || which == 2 ? 1 : -1;
    double ex = cx + sign2 * u2.x;
    double ey = cy + sign2 * u2.y;
    // Arc takes the last two points as directions from the centre, so truncating them turns the
    // ends slightly but never moves them off the curve.
    Arc(ScreenDC, Trunc(cx - r), Trunc(cy - r), Trunc(cx + r), Trunc(cy + r), Trunc(sx), Trunc(sy), Trunc(ex),
        Trunc(ey));
    return u2;
}

// The path of the outline becomes the clip region; a full-screen rectangle
// then paints the brush inside it only.
static void FillClippedPath() {
    EndPath(ScreenDC);
    // The path must be closed by EndPath before it can become a clip; RGN_AND keeps the fill
    // inside a clip already in force.
    SelectClipPath(ScreenDC, RGN_AND);
    Rectangle(ScreenDC, 0, 0, ScreenWidth, ScreenHeight);
    // This removes the clip region altogether, so a clip set by the caller is gone after a fill.
    SelectClipRgn(ScreenDC, nullptr);
}

void DrawPointPath(const POINT* points, int count) {
    if (count < 2) return;
    DrawLine(points[0].x, points[0].y, points[1].x, points[1].y);
    // Each LineTo starts at the DC's current position, so no other drawing may come between these
    // calls.
    for (int i = 2; i < count; ++i) LineTo(ScreenDC, points[i].x, points[i].y);
}

void DrawPointPathScaled(const POINT* points, int count) {
    if (count < 2) return;
    const double sx = ScaleX;
    const double sy = ScaleY;
    DrawLine(points[0].x * sx, points[0].y * sy, points[1].x * sx, points[1].y * sy);
    for (int i = 2; i < count; ++i) LineTo(ScreenDC, Trunc(points[i].x * sx), Trunc(points[i].y * sy));
}

void FillPointPath(const POINT* points, int count) {
    // From here to EndPath GDI records the lines instead of drawing them, so the pen does not
    // trace the outline.
    BeginPath(ScreenDC);
    DrawPointPath(points, count);
    FillClippedPath();
}

void FillPointPathScaled(const POINT* points, int count) {
    BeginPath(ScreenDC);
    DrawPointPathScaled(points, count);
    FillClippedPath();
}

namespace {
// The most points a branch of DrawParabola or DrawHyperbola takes: the
// stepping ends there when x1 = x0 (a step of 0) would not end it.
constexpr std::size_t MostBranchPoints = 1500;
}  // namespace

namespace {
// DrawParabola's two branches, from the vertex out.
struct ParabolaBranches {
    std::vector<POINT> right, left;
};
// With x0 = 100, y0 = 200, x1 = 110, k = 0.1 and n = 2 the step is 5: x = 105 gives y = 197.5, cut
// to 197, hence (105, 197) and its mirror (95, 197). The vertex counts toward MostBranchPoints, so
// more than 1499 steps stop short of x1.
ParabolaBranches ParabolaBranchPoints(double x0, double y0, double x1, double k, int n) {
    double dx = (x1 - x0) / n;
    ParabolaBranches branches{{{Trunc(x0), Trunc(y0)}}, {{Trunc(x0), Trunc(y0)}}};
    for (double x = x0 + dx; x <= x1 && branches.right.size() < MostBranchPoints; x += dx) {
        int y = Trunc(y0 - k * (x - x0) * (x - x0));
        branches.right.push_back({Trunc(x), y});
        branches.left.push_back({Trunc(2 * x0 - x), y});
    }
    return branches;
}
}  // namespace

void DrawParabola(double x0, double y0, double x1, double k, int n) {
    const ParabolaBranches branches = ParabolaBranchPoints(x0, y0, x1, k, n);
    DrawPointPath(branches.right);
    DrawPointPath(branches.left);
}

namespace {
// The points of ParabolaByFocusPoints.
std::vector<POINT> ParabolaByFocus(double vx, double vy, double fx, double fy, double h, int m, int side) {
    const double sx = ScaleX;
    const double sy = ScaleY;
    const int half = m / 2;  // the first point of the second branch
    std::vector<POINT> points(m > 0 ? m : 0);
    double k = (fy - vy) / (fx - vx);
    double dX = 2 * vx - fx;  // the foot of the directrix on the axis
    double dY = 2 * vy - fy;
    // The radius grows by h a point: the distance to the focus equals the
    // distance to the directrix.
    double radius = std::sqrt((fx - vx) * (fx - vx) + (fy - vy) * (fy - vy));
    // Must precede the vertex writes, as the vector is empty here.
    if (m <= 0) return points;
    points[0] = points[half] = {Trunc(vx * sx), Trunc(vy * sy)};
    for (int j = 1; j < half; ++j) {
        radius += h;
        const Crossings onAxis = PointsAlong({dX, dY}, k, radius);
        // `side` must pick the crossing on the focus's side of the directrix; the line through the
        // other one misses the circle.
        const Pt q = side == 0 ? onAxis.a : onAxis.b;
        // With vertex (0, 0), focus (3, 4) and h = 5, the first radius is 10 and q falls on the
        // focus, giving (11, -2) and (-5, 10), both 10 from focus and directrix.
        const Crossings found = LineMeetsCircle({fx, fy}, radius, q, -1 / k);
        // Scaling comes last because the equal distances hold only in design units when ScaleX and
        // ScaleY differ.
        points[j] = {Trunc(found.b.x * sx), Trunc(found.b.y * sy)};
        points[j + half] = {Trunc(found.a.x * sx), Trunc(found.a.y * sy)};
    }
    return points;
}

}  // namespace

std::vector<POINT> ParabolaByFocusPoints(double vx, double vy, double fx, double fy, double h, int m, int side) {
    return ParabolaByFocus(vx, vy, fx, fy, h, m, side);
}

// For vertex (100, 50), w = 16, h = 8, n = 2, the left branch is (100, 50), (92, 52), (84, 58) and
// the right one starts again at index 3. An n of 0 gives the vertex twice.
std::vector<POINT> ParabolaPoints(double x0, double y0, double w, double h, int n) {
    std::vector<POINT> points(n >= 0 ? 2 * n + 2 : 0);
    if (n < 0) return points;
    const int vx = Trunc(x0);
    const int vy = Trunc(y0);
    points[0] = points[n + 1] = {vx, vy};
    double dx = w / n;
    double m = h / (w * w);
    for (int i = 1; i <= n; ++i) {
        int y = Trunc(vy + m * dx * dx * i * i);
        points[i] = {Trunc(vx - i * dx), y};
        points[n + 1 + i] = {Trunc(vx + i * dx), y};
    }
    return points;
}

namespace {
// DrawHyperbola's four quarter branches in the order it draws them: upper
// right, upper left, lower left, lower right.
std::array<std::vector<POINT>, 4> HyperbolaBranches(double x0, double y0, double x1, double a, double b, int n) {
    std::vector<POINT> branch{{Trunc(x0), Trunc(y0 - b)}};
    double dx = (x1 - x0) / n;
    for (double x = x0 + dx; x <= x1 && branch.size() < MostBranchPoints; x += dx)
        branch.push_back({Trunc(x), Trunc(y0 - (b / a) * std::sqrt(a * a + (x - x0) * (x - x0)))});
    // The vertex keeps its x; every later point is mirrored, in whole pixels,
    // across the axis x = x0 and then across y = y0.
    auto mirrorX = [&] {
        // Index 0 is skipped because mirroring could shift the vertex: x0 = 100.5 is cut to 100,
        // but 201 - 100 is 101.
        for (std::size_t j = 1; j < branch.size(); ++j) branch[j].x = Trunc(2 * x0 - branch[j].x);
    };
    std::array<std::vector<POINT>, 4> quarters;
    quarters[0] = branch;
    mirrorX();
    quarters[1] = branch;
    // The branch is now the upper left one, so flipping y gives the lower left, and the next
    // mirrorX the lower right.
    branch[0].y = Trunc(y0 + b);
    for (std::size_t j = 1; j < branch.size(); ++j) branch[j].y = Trunc(2 * y0 - branch[j].y);
    quarters[2] = branch;
    mirrorX();
    quarters[3] = branch;
    return quarters;
}
}  // namespace

void DrawHyperbola(double x0, double y0, double x1, double a, double b, int n) {
    for (const std::vector<POINT>& quarter : HyperbolaBranches(x0, y0, x1, a, b, n)) DrawPointPath(quarter);
}

void DrawParabola(const Drawing& view, Pt vertex, double x1, double k, int n) {
    const Pt v = view.At(vertex);
    const Pt unit = view.Radii(1, 1);
    // k is divided by the x scale squared: at 2 pixels a unit both ways, 0.1 becomes 0.05, and 10
    // units across still rise 10 units (20 pixels).
    DrawParabola(v.x, v.y, view.At(Pt{x1, vertex.y}).x, k * unit.y / (unit.x * unit.x), n);
}

void DrawHyperbola(const Drawing& view, Pt centre, double x1, double a, double b, int n) {
    const Pt c = view.At(centre);
    const Pt unit = view.Radii(1, 1);
    DrawHyperbola(c.x, c.y, view.At(Pt{x1, centre.y}).x, a * unit.x, b * unit.y, n);
}

void EllipsePoints(double cx, double cy, double a, double b, double k, int n, POINT* into) {
    double cosine = 1 / std::sqrt(k * k + 1);
    // The last index repeats the first angle, which closes the outline.
    for (int i = 0; i <= 2 * n; ++i) {
        double t = i * Pi / n;
        double X = a * std::cos(t);
        double Y = b * std::sin(t);
        // Rotates by the slope's angle without computing it: k * cosine is its sine. For k = 0.75
        // and a = 10, the first point lies (8, 6) from the centre.
        into[i].x = Trunc((X - Y * k) * cosine + cx);
        into[i].y = Trunc((X * k + Y) * cosine + cy);
    }
}

std::vector<POINT> EllipsePoints(double cx, double cy, double a, double b, double k, int n) {
    std::vector<POINT> points(n >= 0 ? 2 * n + 1 : 0);
    // An n of 0 yields one point at DeviceFarOff, since 0 / 0 makes the angle NaN.
    if (n >= 0) EllipsePoints(cx, cy, a, b, k, n, points.data());
    return points;
}
