// Exercise 7.18: the drawings of questions 3 and 4, picture k in answer box
// k wherever PrepareAnswerSlots dealt it.  Every picture is placed from the
// box's left edge L and vertical middle M, in design units.
#include "chapters/ch07/ch07_part2.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>
#include <vector>

namespace {

// The pictures' points are free design points, scaled when drawn.
const View pic(DesignUnits);

void EllipseBox(double cx, double cy, double a, double b) { pic.FilledEllipse(Pt{cx, cy}, a, b); }
void HollowMarker(Pt p, double r) { pic.Dots(ThinPen(Black), ColorBrush(White), {p}, r); }

// The design offsets of the four labels of a two-view picture from their
// points.
struct ViewLabelOffsets {
    Pt o2, o1, a2, a1;
};
// The four labels of a two-view picture, Times italic 18, black.
void PictureViewLabels(Pt o2, Pt o1, Pt a2, Pt a1, const ViewLabelOffsets& offsets) {
    const Pt dO2 = offsets.o2, dO1 = offsets.o1, dA2 = offsets.a2, dA1 = offsets.a1;
    SelectTextColour(BlackText);
    LabelFont(18, Times, Italic);
    pic.Label(o2, dO2.x, dO2.y, "O''");
    pic.Label(o1, dO1.x, dO1.y, "O'");
    pic.Label(a2, dA2.x, dA2.y, "A''");
    pic.Label(a1, dA1.x, dA1.y, "A'");
    ReleaseFont();
}

// ---------------------------------------------------- question 3 pictures
// 1: a circle in a vertical plane, A in its plane inside it (no).
void CircleInVerticalPlane(double L, double M) {
    const double ox = L + 120, fy = M - 38, hy = M + 50;
    const double b = 50, a = 0.65 * b;
    const Pt p1 = {ox - a, hy - b * std::sqrt(1 - 0.65 * 0.65)};
    const Pt p2 = {ox + a, 2 * hy - p1.y};
    const Pt a1 = {0.6 * p1.x + 0.4 * ox, 0.6 * p1.y + 0.4 * hy};
    const Pt a2 = {a1.x, fy - 15};
    Select(ThickPen(Black));
    Select(PaleLavenderBrush);
    EllipseBox(ox, fy, a, b);
    pic.Line(p1, p2);
    Select(DashDotPen(Black));
    pic.Line({p1.x - 10, fy}, {p2.x + 10, fy});
    pic.Line({ox, fy - b - 7}, {ox, fy + b + 10});
    Select(ThinPen(Black));
    Select(ColorBrush(White));
    pic.Line({p1.x, p1.y}, {p1.x, fy});
    pic.Line({p2.x, p2.y}, {p2.x, fy});
    pic.Line(a1, a2);
    HollowMarker({ox, fy}, 2);
    HollowMarker({ox, hy}, 2);
    HollowMarker(a1, 3);
    HollowMarker(a2, 3);
    PictureViewLabels({ox, fy}, {ox, hy}, a2, a1, {{5, 2}, {3, -16}, {-3, -21}, {-15, 4}});
}

// 2: a horizontal circle, A'' off its frontal trace (no).
void HorizontalCircle(double L, double M) {
    const double ox = L + 120, fy = M - 50, hy = M + 30;
    const Pt a1 = {ox + 50 * std::cos(Radians(50)), hy + 50 * std::sin(Radians(50))};
    const Pt a2 = {a1.x, fy - 20};
    pic.Dots(ThickPen(Black), PaleLavenderBrush, {{ox, hy}}, 50);
    pic.Line({ox - 50, fy}, {ox + 50, fy});
    Select(DashDotPen(Black));
    pic.Line({ox - 60, hy}, {ox + 60, hy});
    pic.Line({ox, hy - 57}, {ox, hy + 57});
    Select(ThinPen(Black));
    pic.Line({ox - 50, hy}, {ox - 50, fy});
    pic.Line({ox + 50, hy}, {ox + 50, fy});
    pic.Line(a1, a2);
    HollowMarker({ox, fy}, 2);
    HollowMarker({ox, hy}, 2);
    HollowMarker(a1, 3);
    HollowMarker(a2, 3);
    PictureViewLabels({ox, fy}, {ox, hy}, a2, a1, {{-5, -20}, {4, -17}, {-3, -21}, {-5, 4}});
}

// 3: both views ellipses with a common horizontal axis, A on both (yes).
void CircleOfCommonAxis(double L, double M) {
    const double ox = L + 120, fy = M - 35, hy = M + 53;
    const double a = 60, bf = 45, bh = 30;
    const double ax = ox + a * std::cos(Radians(130));
    const double u = (ax - ox) / a;
    const Pt a1 = {ax, hy + bh * std::sin(Radians(130))};
    const Pt a2 = {ax, fy - bf * ClampedRoot(1 - u * u)};
    Select(ThickPen(Black));
    Select(PaleLavenderBrush);
    EllipseBox(ox, fy, a, bf);
    EllipseBox(ox, hy, a, bh);
    Select(DashDotPen(Black));
    pic.Line({ox - a - 10, hy}, {ox + a + 10, hy});
    pic.Line({ox - a - 10, fy}, {ox + a + 10, fy});
    pic.Line({ox, hy + bh + 7}, {ox, fy - bf - 7});
    Select(ThinPen(Black));
    pic.Line(a1, a2);
    pic.Line({ox - a, hy}, {ox - a, fy});
    pic.Line({ox + a, hy}, {ox + a, fy});
    HollowMarker({ox, fy}, 2);
    HollowMarker({ox, hy}, 2);
    HollowMarker(a1, 3);
    HollowMarker(a2, 3);
    PictureViewLabels({ox, fy}, {ox, hy}, a2, a1, {{4, -17}, {4, -17}, {-5, -21}, {-22, -2}});
}

// The minor semi-axis of the ellipse about centre whose major axis of half
// length r has the slope k, for the circle whose other view has its major
// axis end at x `endX`: the foot of the line through (endX, centre.y) across the
// axis, carried to the major axis' direction.
double MinorSemiAxis(Pt centre, double r, double endX, double k) {
    const Crossings tCrossings = LineMeetsCircle(centre, r, {endX, centre.y}, -1 / k);
    const Pt t = {tCrossings.a.x, tCrossings.a.y};
    const Pt minorEnd = Meet({endX, centre.y}, k, centre, (t.y - centre.y) / (t.x - centre.x));
    return std::hypot(minorEnd.x - centre.x, minorEnd.y - centre.y);
}

// The tilted ellipse of 201 points filled in the brush in force and
// outlined in the pen: its polygon (in the pen, which the outline then
// draws over) instead of a clip to its path, which repaints the whole
// client area.
void FilledEllipse(double cx, double cy, double a, double b, double k) {
    std::vector<Pt> points(201);
    EllipsePoints(cx, cy, a, b, k, 100, points.data());
    pic.Polygon(points.data(), static_cast<int>(points.size()));
    pic.Path(points);
}

// 4: a circle in general position, both views inclined ellipses, A on
// both (yes).
void CircleInGeneralPosition(double L, double M) {
    const double ox = L + 120, fy = M - 40, hy = M + 40;
    const double r = 50;
    const Pt o2 = {ox, fy}, o1 = {ox, hy};
    const Pt f1 = {ox + r * std::cos(Radians(150)), fy + r * std::sin(Radians(150))};
    const Pt f2 = {2 * ox - f1.x, 2 * fy - f1.y};
    const Pt h1 = {ox + r * std::cos(Radians(-135)), hy + r * std::sin(Radians(-135))};
    const Pt h2 = {2 * ox - h1.x, 2 * hy - h1.y};
    const double kf = (f2.y - f1.y) / (f2.x - f1.x), kh = (h2.y - h1.y) / (h2.x - h1.x);
    const double bh = MinorSemiAxis(o1, r, f1.x, kh);
    const Crossings gCrossings = PointsAlong(o1, -1 / kh, bh);
    const Pt g1 = {gCrossings.a.x, gCrossings.a.y}, g2 = {gCrossings.b.x, gCrossings.b.y};
    const double bf = MinorSemiAxis(o2, r, h1.x, kf);
    const Crossings kCrossings = PointsAlong(o2, -1 / kf, bf);
    const Pt k1 = {kCrossings.a.x, kCrossings.a.y}, k2 = {kCrossings.b.x, kCrossings.b.y};
    const Pt a2 = {g2.x, fy - 6.5};
    // The views are drawn shifted: the frontal one 15 up, the horizontal 3 down.
    const double up = 15, down = 3;
    Select(ThickPen(Black));
    Select(ButtonBrush);
    FilledEllipse(ox, fy - up, r, bf, kf);
    FilledEllipse(ox, hy + down, r, bh, kh);
    Select(DashDotPen(Black));
    auto axis = [](Pt a, Pt b, double over, double dy) {
        pic.Line({(1 + over) * a.x - over * b.x, (1 + over) * a.y - over * b.y + dy},
                 {(1 + over) * b.x - over * a.x, (1 + over) * b.y - over * a.y + dy});
    };
    axis(g1, g2, 0.2, down);
    axis(h1, h2, 0.1, down);
    axis(k1, k2, 0.2, -up);
    axis(f1, f2, 0.1, -up);
    Select(ThinPen(Black));
    pic.Line({g2.x, g2.y + down}, {g2.x, fy - 7});
    pic.Line({ox, hy + down}, {ox, fy - up});
    HollowMarker({ox, hy + down}, 2);
    HollowMarker({ox, fy - up}, 2);
    HollowMarker({g2.x, g2.y + down}, 3);
    HollowMarker(a2, 3);
    SelectTextColour(BlackText);
    LabelFont(18, Times, Italic);
    pic.Label({ox, fy}, -2, -36, "O''");
    pic.Label({ox, hy}, 8, -6, "O'");
    pic.Label({g2.x, fy}, 6, -13, "A''");
    pic.Label({g2.x, g2.y}, 10, -8, "A'");
    ReleaseFont();
}

// ---------------------------------------------------- question 4 pictures
// The plane's name: the Symbol "S" (sigma) and its primes after it.
void PlaneTraceLabel(double x, double y, double dx, double dy, double primeDx, const char* primes) {
    SelectTextColour(BlackText);
    LabelFont(20, Symbol, Regular);
    pic.Label({x, y}, dx, dy, "S");
    ReleaseFont();
    LabelFont(20, Times, Italic);
    pic.Label({x, y}, primeDx, dy, primes);
    ReleaseFont();
}

void SelectOutlinePen() {
    Select(ThickPen(Black));
    Select(ColorBrush(White));
}

// The whole circle, its left or right half, or its upper half.
void LeftSemicircle(double cx, double cy, double r) {
    pic.Arc({cx, cy}, r, -std::tan(Pi / 2), std::tan(Pi / 2), FirstToFirst);
}
void RightSemicircle(double cx, double cy, double r) {
    pic.Arc({cx, cy}, r, -std::tan(Pi / 2), std::tan(Pi / 2), SecondToSecond);
}
void UpperSemicircle(double cx, double cy, double r) { pic.Arc({cx, cy}, r, 0, 0, FirstToSecond); }

// 1: a vertical cylinder cut by an inclined frontal-projecting plane (no).
void CylinderCut(double L, double M) {
    const double x = L + 80;
    SelectOutlinePen();
    pic.Rectangle({x, M - 5}, {x + 80, M - 83});
    pic.Circle({x + 40, M + 45}, 40);
    pic.Line({x - 20, M - 15}, {x + 105, M - 85});
    Select(DashDotPen(Black));
    pic.Line({x + 40, M - 86}, {x + 40, M + 90});
    pic.Line({x - 10, M + 45}, {x + 90, M + 45});
    PlaneTraceLabel(x, M, 98, -80, 109, "''");
}

// 2: a sphere cut by a horizontal-projecting plane (yes).
void SphereCut(double L, double M) {
    const double centreX = L + 120, r = 42;
    const double fy = M - 47, hy = M + 47;
    const Pt s = {centreX - r - 20, hy - 50}, e = {centreX + r + 25, hy + 25};
    SelectOutlinePen();
    pic.Circle({centreX, fy}, r);
    pic.Circle({centreX, hy}, r);
    pic.Line(s, e);
    Select(DashDotPen(Black));
    pic.Line({centreX - r - 10, fy}, {centreX + r + 10, fy});
    pic.Line({centreX - r - 10, hy}, {centreX + r + 10, hy});
    pic.Line({centreX, fy - r - 3}, {centreX, hy + r + 3});
    PlaneTraceLabel(s.x, s.y, -12, 5, -1, "'");
}

// 3: a half torus with its axis perpendicular to the frontal plane, cut by
// a frontal plane (yes).
void TorusCut(double L, double M) {
    const double x1 = L + 72, x2 = x1 + 100, xm = L + 122;
    const double y = M + 50, r = 33;
    const double rm = xm - x1, ro = rm + r, ri = rm - r + 2;
    const Pt s = {x1 - 45, y + r / 2}, e = {x2 + 55, y + r / 2};
    SelectOutlinePen();
    LeftSemicircle(x1, y, r);
    RightSemicircle(x2, y, r);
    pic.Line({x1, y - r}, {x2, y - r});
    pic.Line({x1, y + r}, {x2, y + r});
    UpperSemicircle(xm, M, ro);
    UpperSemicircle(xm, M, ri);
    pic.Line(s, e);
    Select(DashedPen(Black));
    RightSemicircle(x1, y, r);
    LeftSemicircle(x2, y, r);
    Select(DashDotPen(Black));
    pic.Line({x1 - r - 10, y}, {x2 + r + 15, y});
    pic.Line({x1, y - r - 5}, {x1, y + r + 5});
    pic.Line({x2, y - r - 5}, {x2, y + r + 5});
    UpperSemicircle(xm, M, rm);
    pic.Line({x1 - r - 5, M}, {x2 + r + 5, M});
    pic.Line({xm, y + r + 5}, {xm, M - ro - 5});
    PlaneTraceLabel(e.x, e.y, -12, 2, -1, "'");
}

// 4: a cone cut by a plane parallel to one of its generators (no).
void ConeCut(double L, double M) {
    const double centreX = L + 120, r = 42;
    const Pt apex = {centreX, M - 85};
    const double base = M - 5;
    const double k = (apex.y - base) / (apex.x - (centreX - r));
    const Pt q1 = {centreX - r / 2, base};
    const Pt q2 = {q1.x + -83 / k, M - 88};
    const Pt q0 = {1.1 * q1.x - 0.1 * q2.x, 1.1 * q1.y - 0.1 * q2.y};
    SelectOutlinePen();
    pic.Circle({centreX, M + 47}, r);
    pic.Path({{centreX - r, base}, {centreX + r, base}, apex, {centreX - r, base}});
    pic.Line(q0, q2);
    Select(DashDotPen(Black));
    pic.Line({centreX - r - 10, M + 47}, {centreX + r + 10, M + 47});
    pic.Line({centreX, M - 88}, {centreX, M + 47 + r + 5});
    PlaneTraceLabel(q2.x, q2.y, 3, 0, 14, "''");
}

}  // namespace

void curves_quiz::DrawPicture(int question, int k) {
    if (k < 1 || k > 4) return;
    const double L = AnswerLayout().board4.left[k], M = AnswerLayout().board4.midY[k];  // the box, design units
    if (question == 3) {
        switch (k) {
        case 1: CircleInVerticalPlane(L, M); break;
        case 2: HorizontalCircle(L, M); break;
        case 3: CircleOfCommonAxis(L, M); break;
        case 4: CircleInGeneralPosition(L, M); break;
        }
    } else if (question == 4) {
        switch (k) {
        case 1: CylinderCut(L, M); break;
        case 2: SphereCut(L, M); break;
        case 3: TorusCut(L, M); break;
        case 4: ConeCut(L, M); break;
        }
    }
}
