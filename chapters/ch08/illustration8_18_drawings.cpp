// Exercise 8.18: the small two-view drawings of questions 2, 4 and 5 (drawing
// k in answer box k wherever the layout has put that box), the hyperbolic
// paraboloid on a cube of question 3 and the turned part of question 6.
//
// In a box, a position (a, b) is (L + a * ScaleX, M + b * ScaleY), L the
// left edge of the box and M its middle: the frontal view lies above M, the
// horizontal view below.  Every radius and length is design units times ScaleY.
#include <cmath>

#include "chapters/ch08/exercise8_18.h"
#include "kit/drawing.h"

namespace {

// The outlines, hidden lines and centre lines of the drawings.
constexpr Pen Outline = ThickPen(Black);
constexpr Pen Hidden = DashedPen(Black);

double L = 0, M = 0;  // the box's left edge and middle, device pixels

// A box position on the device: x from the box's left edge, y from its
// middle.
double DrawingX(double a) { return L + a * Sx(); }
double DrawingY(double b) { return M + b * Sy(); }
double ScaledR(double r) { return r * Sy(); }
Pt DrawingPt(double a, double b) { return {DrawingX(a), DrawingY(b)}; }

// Arcs of the circle (cx, cy, r), counterclockwise on the screen.
void PenCircle(Pen pen, double cx, double cy, double r) {
    Select(pen);
    EllipseOutline({cx, cy}, r);
}
// The arc from the direction centre + from to the direction centre + to.
void ArcFrom(Pen pen, Pt centre, double r, Pt from, Pt to) {
    Select(pen);
    CircleArcFromTo(centre.x, centre.y, r, centre.x + from.x, centre.y + from.y, centre.x + to.x, centre.y + to.y);
}
void LeftHalf(Pen pen, double cx, double cy, double r) { ArcFrom(pen, {cx, cy}, r, {0, -1}, {0, 1}); }
void RightHalfArc(Pen pen, double cx, double cy, double r) { ArcFrom(pen, {cx, cy}, r, {0, 1}, {0, -1}); }
void UpperHalfArc(Pen pen, double cx, double cy, double r) { ArcFrom(pen, {cx, cy}, r, {1, 0}, {-1, 0}); }
void LowerHalf(Pen pen, double cx, double cy, double r) { ArcFrom(pen, {cx, cy}, r, {-1, 0}, {1, 0}); }

// The two centre lines of a circle, overhanging it by 6 units.
void DrawingCentreCross(double cx, double cy, double r) {
    const double o = 6 * Sy();
    Line(CentrePen, cx - r - o, cy, cx + r + o, cy);
    Line(CentrePen, cx, cy - r - o, cx, cy + r + o);
}
// A thin cross of half-size h units.
void ThinCross(double cx, double cy, double h) {
    Line(ThinPen(Black), cx - h * Sx(), cy, cx + h * Sx(), cy);
    Line(ThinPen(Black), cx, cy - h * Sy(), cx, cy + h * Sy());
}


// The point A of question 4: its two projections, the link between them,
// their marks and labels at the given design offsets.
void PointAViews(Pt f, Pt h, double fdx, double fdy, double hdx, double hdy) {
    Line(ThinPen(Black), f, h);
    Dots(ThinPen(Black), ColorBrush(White), {f});
    Dots(ThinPen(Black), ColorBrush(White), {h});
    SelectTextColour(BlackText);
    LabelFont(18, Times, Italic);
    Label(f.x, f.y, fdx, fdy, "A''");
    Label(h.x, h.y, hdx, hdy, "A'");
    ReleaseFont();
}

// The point at parameter t of the line from a to b.
// The point of the line through p of slope k at the height y.
Pt AtHeight(Pt p, double k, double y) { return {p.x + (y - p.y) / k, y}; }

// An oblique circular cylinder with horizontal bases of radius r: the lower
// base about x a1 at frontal height b1, the upper about x a2 at b2, both
// centres at the height hy in the horizontal view.  There the left half of
// the lower circle and the right half of the upper one are joined by the
// outline, the other halves hidden; the frontal view is the parallelogram
// with its axis.
void ObliqueCylinder(double a1, double b1, double a2, double b2, double hy, double r) {
    const double rr = ScaledR(r), y0 = DrawingY(hy);
    const double x1 = DrawingX(a1), x2 = DrawingX(a2);
    Line(CentrePen, x1 - rr - 8 * Sx(), y0, x2 + rr + 8 * Sx(), y0);
    Line(CentrePen, x1, y0 - rr - 8 * Sy(), x1, y0 + rr + 8 * Sy());
    Line(CentrePen, x2, y0 - rr - 8 * Sy(), x2, y0 + rr + 8 * Sy());
    RightHalfArc(Hidden, x1, y0, rr);
    LeftHalf(Hidden, x2, y0, rr);
    LeftHalf(Outline, x1, y0, rr);
    RightHalfArc(Outline, x2, y0, rr);
    Line(Outline, x1, y0 - rr, x2, y0 - rr);
    Line(Outline, x1, y0 + rr, x2, y0 + rr);
    Path(Outline, {DrawingPt(a1 - r, b1), DrawingPt(a1 + r, b1), DrawingPt(a2 + r, b2), DrawingPt(a2 - r, b2),
                   DrawingPt(a1 - r, b1)});
    Line(CentrePen, DrawingPt(a1, b1), DrawingPt(a2, b2));
}

// ---------------------------------------------------------------- question 2
void Q2Cylinder() { ObliqueCylinder(65, 0, 175, -80, 50, 35); }

// Half a torus whose axis is perpendicular to the frontal plane.
void Q2Torus() {
    const Pt torusCentre = DrawingPt(122, 0);
    const double rc = 50 * Sx(), ro = rc + ScaledR(33), ri = rc - ScaledR(31);
    const double y0 = DrawingY(50), xl = DrawingX(72), xr = DrawingX(172), r = ScaledR(33);
    Line(CentrePen, xl - r - 8 * Sx(), y0, xr + r + 8 * Sx(), y0);
    Line(CentrePen, torusCentre.x - ro - 8 * Sx(), M, torusCentre.x + ro + 8 * Sx(), M);
    Line(CentrePen, xl, y0 - r - 6 * Sy(), xl, y0 + r + 6 * Sy());
    Line(CentrePen, xr, y0 - r - 6 * Sy(), xr, y0 + r + 6 * Sy());
    Line(CentrePen, torusCentre.x, DrawingY(50 + 38), torusCentre.x, M - ro - 5 * Sy());
    UpperHalfArc(CentrePen, torusCentre.x, torusCentre.y, rc);
    UpperHalfArc(Outline, torusCentre.x, torusCentre.y, ro);
    UpperHalfArc(Outline, torusCentre.x, torusCentre.y, ri);
    RightHalfArc(Hidden, xl, y0, r);
    LeftHalf(Hidden, xr, y0, r);
    LeftHalf(Outline, xl, y0, r);
    RightHalfArc(Outline, xr, y0, r);
    Line(Outline, xl, y0 - r, xr, y0 - r);
    Line(Outline, xl, y0 + r, xr, y0 + r);
}

// A right circular cone whose axis is parallel to the frontal plane and
// inclined: its base seen edge-on in the frontal view, an ellipse with the
// two contour generators in the horizontal view.
void Q2Cone() {
    const Pt baseLeft = DrawingPt(70, -12), baseRight = DrawingPt(110, -87);
    const Pt baseCentre = PointAt(baseLeft, baseRight, 0.5);
    const double baseSlope = (baseRight.y - baseLeft.y) / (baseRight.x - baseLeft.x);
    const Pt apex = IntersectLines(baseCentre, -1 / baseSlope, baseLeft, 3 * Sy() / (20 * Sx()));
    const double y0 = DrawingY(48);
    const double a = (baseRight.x - baseLeft.x) / 2,
                 b = std::hypot(baseRight.x - baseLeft.x, baseRight.y - baseLeft.y) / 2;
    // Centre lines: the axis, the horizontal view's axis line and the
    // vertical through the ellipse's centre.
    const double len = std::hypot(apex.x - baseCentre.x, apex.y - baseCentre.y);
    const double ux = (apex.x - baseCentre.x) / len, uy = (apex.y - baseCentre.y) / len, o = 5 * Sx();
    Line(CentrePen, baseCentre.x - o * ux, baseCentre.y - o * uy, apex.x + o * ux, apex.y + o * uy);
    Line(CentrePen, baseLeft.x - 8 * Sx(), y0, apex.x + 8 * Sx(), y0);
    Line(CentrePen, baseCentre.x, y0 - b - 6 * Sy(), baseCentre.x, y0 + b + 6 * Sy());
    // Link lines and the equal-length marks of the base's halves.
    for (const Pt& p : {baseLeft, baseRight, apex}) Line(ThinPen(Black), p.x, p.y, p.x, y0);
    const Pt mid = PointAt(baseCentre, baseRight, 0.5);
    const double ul = std::hypot(1, -1 / baseSlope), h = 5 * Sx();
    Line(ThinPen(Black), mid.x - h / ul, mid.y + h / baseSlope / ul, mid.x + h / ul, mid.y - h / baseSlope / ul);
    Line(ThinPen(Black), baseCentre.x - 5 * Sx(), DrawingY(28), baseCentre.x + 5 * Sx(), DrawingY(23));
    // The outline.
    Path(Outline, {baseLeft, baseRight, apex, baseLeft});
    Select(Outline);
    EllipseOutline({baseCentre.x, y0}, a, b);
    const Crossings tangents = EllipseTangentsFromPoint(baseCentre.x, y0, a, b, apex.x, y0);
    if (tangents.count != 0) {
        Line(Outline, apex.x, y0, tangents.a.x, tangents.a.y);
        Line(Outline, apex.x, y0, tangents.a.x, 2 * y0 - tangents.a.y);
    }
}

// An oblique truncated cone with horizontal circular bases.
void Q2TruncatedCone() {
    const double y0 = DrawingY(47), x1 = DrawingX(75), x2 = DrawingX(180), r1 = ScaledR(40), r2 = ScaledR(25);
    Line(CentrePen, x1 - r1 - 8 * Sx(), y0, x2 + r2 + 8 * Sx(), y0);
    Line(CentrePen, x1, y0 - r1 - 6 * Sy(), x1, y0 + r1 + 6 * Sy());
    Line(CentrePen, x2, y0 - r2 - 6 * Sy(), x2, y0 + r2 + 6 * Sy());
    Line(CentrePen, DrawingPt(75, -5), DrawingPt(180, -87));
    Path(Outline, {DrawingPt(35, -5), DrawingPt(115, -5), DrawingPt(205, -87), DrawingPt(155, -87), DrawingPt(35, -5)});
    // The outer tangents touch both circles where their tangent has the
    // slope of the line of centres raised by the difference of the radii.
    const double k = 15 * Sy() / (105 * Sx());
    const Crossings touching = EllipsePointsWithSlope(x1, y0, r1, r1, k);
    const Pt t1 = {touching.a.x, touching.a.y};
    const Crossings touching2 = EllipsePointsWithSlope(x2, y0, r2, r2, k);
    const Pt t2 = {touching2.a.x, touching2.a.y};
    const Pt b1 = {t1.x, 2 * y0 - t1.y}, b2 = {t2.x, 2 * y0 - t2.y - 0.5 * Sy()};
    PenCircle(Outline, x2, y0, r2);
    Line(Outline, t1, t2);
    Line(Outline, b1, b2);
    ArcFrom(Outline, {x1, y0}, r1, {t1.x - x1, t1.y - y0}, {b1.x - x1, b1.y - y0});
    ArcFrom(Hidden, {x1, y0}, r1, {b1.x - x1, b1.y - y0}, {t1.x - x1, t1.y - y0});
}

// ---------------------------------------------------------------- question 4
// A cone whose axis is perpendicular to the frontal plane, apex towards the
// viewer; A below the axis on the far side: hidden from above.
void Q4Cone() {
    const double rd = 40;
    const Pt centre = DrawingPt(120, -45);
    const double rho = rd * std::sqrt(0.5 * 0.5 + 0.6 * 0.6);
    const double hy = DrawingY(87 - 2.05 * rho);
    Line(CentrePen, centre.x - ScaledR(rd) - 8 * Sx(), centre.y, centre.x + ScaledR(rd) + 8 * Sx(), centre.y);
    Line(CentrePen, centre.x, centre.y - ScaledR(rd) - 8 * Sy(), centre.x, DrawingY(93));
    PenCircle(Outline, centre.x, centre.y, ScaledR(rd));
    Path(Outline, {DrawingPt(80, 5), DrawingPt(160, 5), DrawingPt(120, 87), DrawingPt(80, 5)});
    Dots(ThinPen(Black), ColorBrush(Black), {centre}, 1.5);
    PenCircle(ThinPen(Black), centre.x, centre.y, ScaledR(rho));
    Line(ThinPen(Black), centre.x - rho * Sx(), hy, centre.x + rho * Sx(), hy);
    Line(ThinPen(Black), centre.x - rho * Sx(), centre.y, centre.x - rho * Sx(), hy);
    const Pt af = {centre.x - 0.5 * rd * Sx(), centre.y + 0.6 * rd * Sy()};
    PointAViews(af, {af.x, hy}, -1, -21, 2, 2);
}

// A sphere; A above the equator: visible from above.
void Q4Sphere() {
    const double rd = 42, r = ScaledR(rd);
    const Pt cf = DrawingPt(120, -47), ch = DrawingPt(120, 47);
    DrawingCentreCross(cf.x, cf.y, r);
    DrawingCentreCross(ch.x, ch.y, r);
    Line(CentrePen, cf.x, cf.y + r + 6 * Sy(), ch.x, ch.y - r - 6 * Sy());
    PenCircle(Outline, cf.x, cf.y, r);
    PenCircle(Outline, ch.x, ch.y, r);
    const Pt af = {cf.x - 0.4 * rd * Sx(), cf.y - 0.6 * rd * Sy()};
    double rho = 0;
    const Crossings level = IntersectLineCircle(cf, r, af, 0);
    if (level.count > 0) {
        Line(ThinPen(Black), level.a.x, af.y, level.b.x, af.y);
        Line(ThinPen(Black), level.b.x, af.y, level.b.x, ch.y);
        rho = (level.b.x - level.a.x) / 2;
    }
    PenCircle(ThinPen(Black), ch.x, ch.y, rho);
    const double dx = af.x - ch.x;
    const Pt ah = {af.x, ch.y - ClampedRoot(rho * rho - dx * dx)};
    PointAViews(af, ah, -20, 2, -4, 2);
}

// An oblique triangular prism; A on the diagonal of the lateral face that
// faces downwards: hidden from above.
void Q4Prism() {
    // Vertices 20..25: x, frontal y, horizontal y (design).
    const double vx[6] = {50, 180, 90, 220, 20, 150};
    const double vf[6] = {-5, -75, -5, -75, -5, -75};
    const double vh[6] = {20, 20, 50, 50, 80, 80};
    Pt f[6], h[6];
    for (int i = 0; i < 6; ++i) {
        f[i] = DrawingPt(vx[i], vf[i]);
        h[i] = DrawingPt(vx[i], vh[i]);
    }
    enum { P20, P21, P22, P23, P24, P25 };
    Line(Hidden, h[P20], h[P22]);
    Line(Hidden, h[P22], h[P24]);
    Line(Hidden, h[P22], h[P23]);
    Line(Hidden, f[P20], f[P21]);
    const Pt af = PointAt(f[P22], f[P25], 0.72), ah = PointAt(h[P22], h[P25], 0.72);
    // A white disc clears the hidden edge behind the label of A''.
    Select(ThinPen(White));
    Select(ColorBrush(White));
    DrawCircle(af.x + 13 * Sx(), af.y, ScaledR(14));
    Line(Outline, h[P20], h[P21]);
    Line(Outline, h[P24], h[P25]);
    Path(Outline, {h[P21], h[P23], h[P25], h[P21]});
    Line(Outline, h[P20], h[P24]);
    Line(Outline, f[P22], f[P23]);
    Line(Outline, f[P24], f[P25]);
    Line(Outline, f[P23], f[P25]);
    Line(Outline, f[P22], f[P24]);
    Line(ThinPen(Black), f[P22], f[P25]);
    Line(ThinPen(Black), h[P22], h[P25]);
    PointAViews(af, ah, 7, -8, 6, -17);
}

// An oblique circular cylinder; A on a generator of its front half: visible
// from above.
void Q4Cylinder() {
    const double r = ScaledR(33);
    const Pt lf = DrawingPt(70, 0), uf = DrawingPt(180, -80);  // base centres, frontal view
    const Pt lh = DrawingPt(70, 55), uh = DrawingPt(180, 35);  // and horizontal view
    Line(CentrePen, lf, uf);
    Line(CentrePen, lh, uh);
    Path(Outline, {DrawingPt(37, 0), DrawingPt(103, 0), DrawingPt(213, -80), DrawingPt(147, -80), DrawingPt(37, 0)});
    // The contour generators join the ends of the diameters perpendicular to
    // the axis's horizontal projection.
    const double kp = -(uh.x - lh.x) / (uh.y - lh.y);
    const Crossings lowerCrossings = PointsAlong(lh, kp, r);
    const Pt la = {lowerCrossings.a.x, lowerCrossings.a.y}, lb = {lowerCrossings.b.x, lowerCrossings.b.y};
    const Crossings upperCrossings = PointsAlong(uh, kp, r);
    const Pt ua = {upperCrossings.a.x, upperCrossings.a.y}, ub = {upperCrossings.b.x, upperCrossings.b.y};
    PenCircle(Outline, uh.x, uh.y, r);
    ArcFrom(Outline, {lh.x, lh.y}, r, {la.x - lh.x, la.y - lh.y}, {lb.x - lh.x, lb.y - lh.y});
    ArcFrom(Hidden, {lh.x, lh.y}, r, {lb.x - lh.x, lb.y - lh.y}, {la.x - lh.x, la.y - lh.y});
    Line(Outline, la, ua);
    Line(Outline, lb.x, lb.y - Sy(), ub.x, ub.y - Sy());
    ThinCross(lh.x, lh.y, 7);
    ThinCross(uh.x, uh.y, 7);
    // The generator through A: frontal view parallel to the axis between
    // the base lines, horizontal view on the front halves of both circles.
    const Pt af = DrawingPt(120, -52);
    const double kf = (uf.y - lf.y) / (uf.x - lf.x);
    const Pt g1 = AtHeight(af, kf, lf.y), g2 = AtHeight(af, kf, uf.y);
    const double d1 = g1.x - lh.x, d2 = g2.x - uh.x;
    const Pt h1 = {g1.x, lh.y + ClampedRoot(r * r - d1 * d1)};
    const Pt h2 = {g2.x, uh.y + ClampedRoot(r * r - d2 * d2)};
    Line(ThinPen(Black), g1, g2);
    Line(ThinPen(Black), g1, h1);
    Line(ThinPen(Black), h1, h2);
    const Pt ah = PointAt(h1, h2, (af.x - h1.x) / (h2.x - h1.x));
    PointAViews(af, ah, -18, -20, 6, -20);
}

// ---------------------------------------------------------------- question 5
// A right circular cylinder: an inclined and a horizontal piece, both curves.
void Q5Cylinder() {
    const double r = ScaledR(37), cx = DrawingX(120), hy = DrawingY(50);
    Line(CentrePen, cx, DrawingY(-90), cx, DrawingY(92));
    Line(CentrePen, cx - r - 8 * Sx(), hy, cx + r + 8 * Sx(), hy);
    PenCircle(Outline, cx, hy, r);
    Select(Outline);
    Select(ColorBrush(White));
    DrawRectangle(Trunc(cx - 37 * Sx()), Trunc(DrawingY(-80)), Trunc(cx + 37 * Sx()), Trunc(M));
    Line(CentrePen, cx, DrawingY(-90), cx, M);
    const Pt pieceStart = DrawingPt(110, -70), bend = DrawingPt(120 + 37 - 15, -20), pieceEnd = DrawingPt(100, -20);
    Path(Outline, {pieceStart, bend, pieceEnd});
    for (const Pt& p : {pieceStart, bend, pieceEnd}) Dots(ThinPen(Black), ColorBrush(White), {p});
}

// A quarter of a torus: a piece on a meridian's ray and one straight up,
// both curves.
void Q5Torus() {
    const Pt o = DrawingPt(170, 10);
    const double ro = ScaledR(100), ri = ScaledR(36), rc = ScaledR(68), r = ScaledR(32);
    ArcFrom(Outline, {o.x, o.y}, ro, {0, -1}, {-1, 0});
    ArcFrom(Outline, {o.x, o.y}, ri, {0, -1}, {-1, 0});
    ArcFrom(CentrePen, {o.x, o.y}, rc, {0, -1}, {-1, 0});
    Line(Outline, o.x - ro, o.y, o.x - ri, o.y);
    Line(Outline, o.x, o.y - ri, o.x, o.y - ro);
    ThinCross(o.x, o.y, 8);
    const double hy = DrawingY(55), cx = o.x - rc;
    Line(CentrePen, cx - r - 8 * Sx(), hy, o.x + 8 * Sx(), hy);
    LeftHalf(Outline, cx, hy, r);
    RightHalfArc(Hidden, cx, hy, r);
    Path(Outline, {{cx, hy - r}, {o.x, hy - r}, {o.x, hy + r}, {cx, hy + r}});
    const double halfRoot2 = std::sqrt(0.5);
    const Pt pieceStart = {o.x - 93 * halfRoot2 * Sx(), o.y - 93 * halfRoot2 * Sy()};
    const Pt bend = {o.x - 48 * halfRoot2 * Sx(), o.y - 48 * halfRoot2 * Sy()};
    const Pt pieceEnd = {bend.x, bend.y - ScaledR(50)};
    Line(DottedPen(Black), o, bend);
    Path(Outline, {pieceStart, bend, pieceEnd});
    for (const Pt& p : {pieceStart, bend, pieceEnd}) Dots(ThinPen(Black), ColorBrush(White), {p});
}

// An oblique circular cylinder: a horizontal piece and one along a
// generator, which is straight.
void Q5ObliqueCylinder() {
    ObliqueCylinder(75, -5, 165, -85, 45, 37);
    const Pt pieceStart = DrawingPt(167, -65), bend = DrawingPt(127, -65);
    const double k = (DrawingY(-85) - DrawingY(-5)) / (DrawingX(165) - DrawingX(75));
    const Pt pieceEnd = AtHeight(bend, k, DrawingY(-30));
    Path(Outline, {pieceStart, bend, pieceEnd});
    for (const Pt& p : {pieceStart, bend, pieceEnd}) Dots(ThinPen(Black), ColorBrush(White), {p});
}

// A right circular cone: a curve piece and one along a generator, which is
// straight.
void Q5Cone() {
    const Pt s = DrawingPt(125, -85);
    const double r = ScaledR(40), hy = DrawingY(50);
    DrawingCentreCross(s.x, hy, r);
    Line(CentrePen, s.x, s.y - 6 * Sy(), s.x, DrawingY(6));
    Path(Outline, {s, DrawingPt(165, 0), DrawingPt(85, 0), s});
    PenCircle(Outline, s.x, hy, r);
    Dots(ThinPen(Black), ColorBrush(Black), {{s.x, hy}}, 2);
    const Pt pieceStart = DrawingPt(125 + 40 - 15, -7);
    const Pt bend = {pieceStart.x - 40 * Sx(), pieceStart.y - 5 * Sy()};
    const Pt pieceEnd = AtHeight(s, (bend.y - s.y) / (bend.x - s.x), DrawingY(-45));
    Line(DottedPen(Black), s, pieceEnd);
    Path(Outline, {pieceStart, bend, pieceEnd});
    for (const Pt& p : {pieceStart, bend, pieceEnd}) Dots(ThinPen(Black), ColorBrush(White), {p});
}

}  // namespace

void DrawQuiz8_18Drawing(int question, int k) {
    if (k < 1 || k > 4) return;
    L = Sx(Answers.slot4Left[k]);  // the layout's design values scaled once
    M = Sy(Answers.slot4MidY[k]);
    static void (*const Drawings[6][4])() = {
        {},
        {},
        {Q2Cylinder, Q2Torus, Q2Cone, Q2TruncatedCone},
        {},
        {Q4Cone, Q4Sphere, Q4Prism, Q4Cylinder},
        {Q5Cylinder, Q5Torus, Q5ObliqueCylinder, Q5Cone},
    };
    if (question < 2 || question > 5 || !Drawings[question][0]) return;
    Drawings[question][k - 1]();
}

// A cube of edge 260 in oblique projection and the skew quadrilateral of
// four face diagonals filled, with fifteen rulings of the patch between
// them.
void DrawQuiz8_18Cube() {
    const double sx = Sx(), sy = Sy();
    const double d = 130 / 1.41;
    Pt corners[8];
    corners[0] = {65 * sx, Sy(Answers.top + 380)};
    corners[1] = {corners[0].x + 260 * sx, corners[0].y};
    corners[2] = {corners[1].x, corners[1].y - 260 * sy};
    corners[3] = {corners[0].x, corners[0].y - 260 * sy};
    for (int i = 0; i < 4; ++i) corners[4 + i] = {corners[i].x + d * sx, corners[i].y - d * sy};
    const int quad[4] = {3, 4, 1, 6};
    POINT face[4];
    for (int i = 0; i < 4; ++i) face[i] = {Trunc(corners[quad[i]].x), Trunc(corners[quad[i]].y)};
    Select(ThinPen(White));
    Select(PaleLavenderBrush);
    DrawPolygon(face, 4);
    static const int Edges[12][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6},
                                     {6, 7}, {7, 4}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
    for (const auto& e : Edges) Line(ThinPen(Black), corners[e[0]], corners[e[1]]);
    Line(Outline, corners[3], corners[4]);
    Line(Outline, corners[1], corners[6]);
    Line(ThinPen(DarkBlue), corners[4], corners[1]);
    Line(ThinPen(DarkBlue), corners[3], corners[6]);
    for (int i = 1; i <= 15; ++i) {
        const double t = i / 16.0;
        Line(ThinPen(DarkBlue), PointAt(corners[4], corners[3], t), PointAt(corners[1], corners[6], t));
    }
    Select(ColorBrush(White));
}

// A turned part with a horizontal axis: a cylindrical shank chamfered at its
// left end, a groove, a hexagonal head from the side and the head's end
// view.
void DrawQuiz8_18Part() {
    const double sx = Sx(), sy = Sy();
    const double yc = Sy(Answers.top + 200);
    auto at = [&](double x, double dy) { return Pt{x * sx, yc + dy * sy}; };
    Select(Outline);
    Select(ColorBrush(White));
    DrawRectangle(DevX(60), Trunc(yc - 50 * sy), DevX(190), Trunc(yc + 50 * sy));
    const Pt chamfer[4] = {at(60, -50), at(50, -40), at(50, 40), at(60, 50)};
    POINT chamferOutline[4];
    for (int i = 0; i < 4; ++i) chamferOutline[i] = {Trunc(chamfer[i].x), Trunc(chamfer[i].y)};
    DrawPolygon(chamferOutline, 4);
    const Pt g1 = at(200, -50), g2 = at(200, 50);
    LowerHalf(Outline, g1.x, g1.y, 10 * sx);
    UpperHalfArc(Outline, g2.x, g2.y, 10 * sx);
    Select(Outline);
    DrawRectangle(DevX(210), Trunc(yc - 80 * sy), DevX(255), Trunc(yc + 80 * sy));
    Line(Outline, at(210, -40), at(255, -40));
    Line(Outline, at(210, 40), at(255, 40));
    // The end view: the hexagon with a vertex straight down and two circles.
    const Pt centre = at(362, 0);
    POINT hexagon[6];
    for (int i = 0; i < 6; ++i) {
        const double a = Radians(90 + 60 * i);
        hexagon[i] = {Trunc(centre.x + 80 * std::cos(a) * sx), Trunc(centre.y + 80 * std::sin(a) * sy)};
    }
    Select(Outline);
    Select(ColorBrush(White));
    DrawPolygon(hexagon, 6);
    PenCircle(Outline, centre.x, centre.y, 50 * sy);
    PenCircle(Outline, centre.x, centre.y, 40 * sy);
    const double half = 80 * std::cos(Pi / 6);
    Line(CentrePen, at(40, 0), at(265, 0));
    Line(CentrePen, at(362 - half - 10, 0), at(362 + half + 10, 0));
    Line(CentrePen, at(362, -90), at(362, 90));
}
