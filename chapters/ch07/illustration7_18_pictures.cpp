// Exercise 7.18: the drawings of questions 3 and 4, picture k in answer box
// k wherever PrepareAnswerSlots dealt it.  Every picture is placed from the
// box's left edge L and vertical middle M (device pixels); a horizontal
// design offset is scaled by ScaleX, a vertical one by ScaleY, except the
// few that the geometry scales by the other factor.
#include "chapters/ch07/ch07_part2.h"
#include "kit/drawing.h"

#include <cmath>
#include <vector>

namespace {

void EllipseBox(double cx, double cy, double a, double b) { DrawEllipse(CurveBox::AboutDevice({cx, cy}, a, b)); }
void HollowMarker(Pt p, double r) {
    Select(ThinPen(Black));
    Select(ColorBrush(White));
    Dot(p.x, p.y, r);
}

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
    Label(o2.x, o2.y, dO2.x, dO2.y, "O''");
    Label(o1.x, o1.y, dO1.x, dO1.y, "O'");
    Label(a2.x, a2.y, dA2.x, dA2.y, "A''");
    Label(a1.x, a1.y, dA1.x, dA1.y, "A'");
    ReleaseFont();
}

// ---------------------------------------------------- question 3 pictures
// 1: a circle in a vertical plane, A in its plane inside it (no).
void CircleInVerticalPlane(double L, double M) {
    const double ox = L + 120 * Sx(), fy = M - 38 * Sx(), hy = M + 50 * Sx();
    const double b = 50 * Sy(), a = 0.65 * b;
    const Pt p1 = {ox - a, hy - b * std::sqrt(1 - 0.65 * 0.65)};
    const Pt p2 = {ox + a, 2 * hy - p1.y};
    const Pt a1 = {0.6 * p1.x + 0.4 * ox, 0.6 * p1.y + 0.4 * hy};
    const Pt a2 = {a1.x, fy - 15 * Sy()};
    Select(ThickPen(Black));
    Select(PaleLavenderBrush);
    EllipseBox(ox, fy, a, b);
    Line(p1, p2);
    Select(DashDotPen(Black));
    DrawLine(p1.x - 10 * Sx(), fy, p2.x + 10 * Sx(), fy);
    DrawLine(ox, fy - b - 7 * Sy(), ox, fy + b + 10 * Sy());
    Select(ThinPen(Black));
    Select(ColorBrush(White));
    DrawLine(p1.x, p1.y, p1.x, fy);
    DrawLine(p2.x, p2.y, p2.x, fy);
    Line(a1, a2);
    HollowMarker({ox, fy}, 2);
    HollowMarker({ox, hy}, 2);
    HollowMarker(a1, 3);
    HollowMarker(a2, 3);
    PictureViewLabels({ox, fy}, {ox, hy}, a2, a1, {{5, 2}, {3, -16}, {-3, -21}, {-15, 4}});
}

// 2: a horizontal circle, A'' off its frontal trace (no).
void HorizontalCircle(double L, double M) {
    const double ox = L + 120 * Sx(), fy = M - 50 * Sx(), hy = M + 30 * Sx();
    const Pt a1 = {ox + 50 * std::cos(Radians(50)) * Sx(), hy + 50 * std::sin(Radians(50)) * Sy()};
    const Pt a2 = {a1.x, fy - 20 * Sy()};
    Select(ThickPen(Black));
    Select(PaleLavenderBrush);
    DrawCircle(ox, hy, 50 * Sy());
    DrawLine(ox - 50 * Sx(), fy, ox + 50 * Sx(), fy);
    Select(DashDotPen(Black));
    DrawLine(ox - 60 * Sx(), hy, ox + 60 * Sx(), hy);
    DrawLine(ox, hy - 57 * Sy(), ox, hy + 57 * Sy());
    Select(ThinPen(Black));
    DrawLine(ox - 50 * Sx(), hy, ox - 50 * Sx(), fy);
    DrawLine(ox + 50 * Sx(), hy, ox + 50 * Sx(), fy);
    Line(a1, a2);
    HollowMarker({ox, fy}, 2);
    HollowMarker({ox, hy}, 2);
    HollowMarker(a1, 3);
    HollowMarker(a2, 3);
    PictureViewLabels({ox, fy}, {ox, hy}, a2, a1, {{-5, -20}, {4, -17}, {-3, -21}, {-5, 4}});
}

// 3: both views ellipses with a common horizontal axis, A on both (yes).
void CircleOfCommonAxis(double L, double M) {
    const double ox = L + 120 * Sx(), fy = M - 35 * Sx(), hy = M + 53 * Sx();
    const double a = 60 * Sx(), bf = 45 * Sy(), bh = 30 * Sy();
    const double ax = ox + a * std::cos(Radians(130));
    const double u = (ax - ox) / a;
    const Pt a1 = {ax, hy + bh * std::sin(Radians(130))};
    const Pt a2 = {ax, fy - bf * ClampedRoot(1 - u * u)};
    Select(ThickPen(Black));
    Select(PaleLavenderBrush);
    EllipseBox(ox, fy, a, bf);
    EllipseBox(ox, hy, a, bh);
    Select(DashDotPen(Black));
    DrawLine(ox - a - 10 * Sx(), hy, ox + a + 10 * Sx(), hy);
    DrawLine(ox - a - 10 * Sx(), fy, ox + a + 10 * Sx(), fy);
    DrawLine(ox, hy + bh + 7 * Sy(), ox, fy - bf - 7 * Sy());
    Select(ThinPen(Black));
    Line(a1, a2);
    DrawLine(ox - a, hy, ox - a, fy);
    DrawLine(ox + a, hy, ox + a, fy);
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
    const Crossings tCrossings = IntersectLineCircle(centre, r, {endX, centre.y}, -1 / k);
    const Pt t = {tCrossings.a.x, tCrossings.a.y};
    const Pt minorEnd = IntersectLines({endX, centre.y}, k, centre, (t.y - centre.y) / (t.x - centre.x));
    return std::hypot(minorEnd.x - centre.x, minorEnd.y - centre.y);
}

// The tilted ellipse of 201 points filled in the brush in force and
// outlined in the pen: its polygon (in the pen, which the outline then
// draws over) instead of a clip to its path, which repaints the whole
// client area.
void FilledEllipse(double cx, double cy, double a, double b, double k) {
    const std::vector<POINT> outline = EllipsePoints(cx, cy, a, b, k, 100);
    DrawPolygon(outline);
    DrawPointPath(outline);
}

// 4: a circle in general position, both views inclined ellipses, A on
// both (yes).
void CircleInGeneralPosition(double L, double M) {
    const double ox = L + 120 * Sx(), fy = M - 40 * Sx(), hy = M + 40 * Sx();
    const double r = 50 * Sy();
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
    const Pt a2 = {g2.x, fy - 6.5 * Sy()};
    // The views are drawn shifted: the frontal one 15 up, the horizontal 3 down.
    const double up = 15 * Sy(), down = 3 * Sy();
    Select(ThickPen(Black));
    Select(ButtonBrush);
    FilledEllipse(ox, fy - up, r, bf, kf);
    FilledEllipse(ox, hy + down, r, bh, kh);
    Select(DashDotPen(Black));
    auto axis = [](Pt a, Pt b, double over, double dy) {
        DrawLine((1 + over) * a.x - over * b.x, (1 + over) * a.y - over * b.y + dy, (1 + over) * b.x - over * a.x,
                 (1 + over) * b.y - over * a.y + dy);
    };
    axis(g1, g2, 0.2, down);
    axis(h1, h2, 0.1, down);
    axis(k1, k2, 0.2, -up);
    axis(f1, f2, 0.1, -up);
    Select(ThinPen(Black));
    DrawLine(g2.x, g2.y + down, g2.x, fy - 7 * Sy());
    DrawLine(ox, hy + down, ox, fy - up);
    HollowMarker({ox, hy + down}, 2);
    HollowMarker({ox, fy - up}, 2);
    HollowMarker({g2.x, g2.y + down}, 3);
    HollowMarker(a2, 3);
    SelectTextColour(BlackText);
    LabelFont(18, Times, Italic);
    Label(ox, fy, -2, -36, "O''");
    Label(ox, hy, 8, -6, "O'");
    Label(g2.x, fy, 6, -13, "A''");
    Label(g2.x, g2.y, 10, -8, "A'");
    ReleaseFont();
}

// ---------------------------------------------------- question 4 pictures
// The plane's name: the Symbol "S" (sigma) and its primes after it.
void PlaneTraceLabel(double x, double y, double dx, double dy, double primeDx, const char* primes) {
    SelectTextColour(BlackText);
    LabelFont(20, Symbol, Regular);
    Label(x, y, dx, dy, "S");
    ReleaseFont();
    LabelFont(20, Times, Italic);
    Label(x, y, primeDx, dy, primes);
    ReleaseFont();
}

void SelectOutlinePen() {
    Select(ThickPen(Black));
    Select(ColorBrush(White));
}

// The whole circle, its left or right half, or its upper half.
void LeftSemicircle(double cx, double cy, double r) {
    DrawCircleArcBetweenSlopes(cx, cy, r, -std::tan(Pi / 2), std::tan(Pi / 2), FirstToFirst);
}
void RightSemicircle(double cx, double cy, double r) {
    DrawCircleArcBetweenSlopes(cx, cy, r, -std::tan(Pi / 2), std::tan(Pi / 2), SecondToSecond);
}
void UpperSemicircle(double cx, double cy, double r) { DrawCircleArcBetweenSlopes(cx, cy, r, 0, 0, FirstToSecond); }

// 1: a vertical cylinder cut by an inclined frontal-projecting plane (no).
void CylinderCut(double L, double M) {
    const double x = L + 80 * Sx();
    SelectOutlinePen();
    DrawRectangle(Trunc(x), Trunc(M - 5 * Sy()), Trunc(x + 80 * Sx()), Trunc(M - 83 * Sy()));
    EllipseOutline({x + 40 * Sx(), M + 45 * Sy()}, 40 * Sy());
    DrawLine(x - 20 * Sx(), M - 15 * Sy(), x + 105 * Sx(), M - 85 * Sy());
    Select(DashDotPen(Black));
    DrawLine(x + 40 * Sx(), M - 86 * Sy(), x + 40 * Sx(), M + 90 * Sy());
    DrawLine(x - 10 * Sx(), M + 45 * Sy(), x + 90 * Sx(), M + 45 * Sy());
    PlaneTraceLabel(x, M, 98, -80, 109, "''");
}

// 2: a sphere cut by a horizontal-projecting plane (yes).
void SphereCut(double L, double M) {
    const double centreX = L + 120 * Sx(), r = 42 * Sy();
    const double fy = M - 47 * Sy(), hy = M + 47 * Sy();
    const Pt s = {centreX - r - 20 * Sx(), hy - 50 * Sx()}, e = {centreX + r + 25 * Sx(), hy + 25 * Sx()};
    SelectOutlinePen();
    EllipseOutline({centreX, fy}, r);
    EllipseOutline({centreX, hy}, r);
    Line(s, e);
    Select(DashDotPen(Black));
    DrawLine(centreX - r - 10 * Sx(), fy, centreX + r + 10 * Sx(), fy);
    DrawLine(centreX - r - 10 * Sx(), hy, centreX + r + 10 * Sx(), hy);
    DrawLine(centreX, fy - r - 3 * Sx(), centreX, hy + r + 3 * Sx());
    PlaneTraceLabel(s.x, s.y, -12, 5, -1, "'");
}

// 3: a half torus with its axis perpendicular to the frontal plane, cut by
// a frontal plane (yes).
void TorusCut(double L, double M) {
    const double x1 = L + 72 * Sx(), x2 = x1 + 100 * Sx(), xm = L + 122 * Sx();
    const double y = M + 50 * Sy(), r = 33 * Sy();
    const double rm = xm - x1, ro = rm + r, ri = rm - r + 2 * Sy();
    const Pt s = {x1 - 45 * Sy(), y + r / 2}, e = {x2 + 55 * Sy(), y + r / 2};
    SelectOutlinePen();
    LeftSemicircle(x1, y, r);
    RightSemicircle(x2, y, r);
    DrawLine(x1, y - r, x2, y - r);
    DrawLine(x1, y + r, x2, y + r);
    UpperSemicircle(xm, M, ro);
    UpperSemicircle(xm, M, ri);
    Line(s, e);
    Select(DashedPen(Black));
    RightSemicircle(x1, y, r);
    LeftSemicircle(x2, y, r);
    Select(DashDotPen(Black));
    DrawLine(x1 - r - 10 * Sx(), y, x2 + r + 15 * Sx(), y);
    DrawLine(x1, y - r - 5 * Sy(), x1, y + r + 5 * Sy());
    DrawLine(x2, y - r - 5 * Sy(), x2, y + r + 5 * Sy());
    UpperSemicircle(xm, M, rm);
    DrawLine(x1 - r - 5 * Sx(), M, x2 + r + 5 * Sx(), M);
    DrawLine(xm, y + r + 5 * Sy(), xm, M - ro - 5 * Sy());
    PlaneTraceLabel(e.x, e.y, -12, 2, -1, "'");
}

// 4: a cone cut by a plane parallel to one of its generators (no).
void ConeCut(double L, double M) {
    const double centreX = L + 120 * Sx(), r = 42 * Sy();
    const Pt apex = {centreX, M - 85 * Sy()};
    const double base = M - 5 * Sy();
    const double k = (apex.y - base) / (apex.x - (centreX - r));
    const Pt q1 = {centreX - r / 2, base};
    const Pt q2 = {q1.x + (-83 * Sy()) / k, M - 88 * Sy()};
    const Pt q0 = {1.1 * q1.x - 0.1 * q2.x, 1.1 * q1.y - 0.1 * q2.y};
    SelectOutlinePen();
    EllipseOutline({centreX, M + 47 * Sy()}, r);
    Path({{centreX - r, base}, {centreX + r, base}, apex, {centreX - r, base}});
    Line(q0, q2);
    Select(DashDotPen(Black));
    DrawLine(centreX - r - 10 * Sx(), M + 47 * Sy(), centreX + r + 10 * Sx(), M + 47 * Sy());
    DrawLine(centreX, M - 88 * Sy(), centreX, M + 47 * Sy() + r + 5 * Sx());
    PlaneTraceLabel(q2.x, q2.y, 3, 0, 14, "''");
}

}  // namespace

void DrawQuiz7_18Picture(int question, int k) {
    if (k < 1 || k > 4) return;
    const double L = Sx(Answers.slot4Left[k]), M = Sy(Answers.slot4MidY[k]);  // the box on the device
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
