// Exercise 8.18: the small two-view drawings of questions 2, 4 and 5 (drawing
// k in answer box k wherever the layout has put that box), the hyperbolic
// paraboloid on a cube of question 3 and the turned part of question 6.
//
// Everything is in design units.  In a box, a position (a, b) is the design
// point (left + a, middle + b) of that box: the frontal view lies above the
// box's middle, the horizontal view below.
#include <cmath>
#include <iterator>

#include "chapters/ch08/exercise8_18.h"
#include "kit/drawing.h"
#include "kit/space.h"

namespace {

const View d(DesignUnits);

// The outlines, hidden lines and centre lines of the drawings.
constexpr Pen Outline = ThickPen(Black);
constexpr Pen Hidden = DashedPen(Black);

// An answer box: its left edge and its middle, where a drawing stands.
struct AnswerBox {
    double left, middle;
    // A box position: x from the box's left edge, y from its middle.
    Pt At(double a, double b) const { return {left + a, middle + b}; }
};

// The whole circle of radius r about c.
void Circle(Pen pen, Pt c, double r) {
    Select(pen);
    d.EllipseOutline(c, r);
}
// The arc of the circle of radius r about c, counterclockwise on the screen
// from the direction `from` to the direction `to`.
void ArcFrom(Pen pen, Pt c, double r, Pt from, Pt to) {
    Select(pen);
    d.CircleArcFromTo(c, r, c + from, c + to);
}
void LeftHalf(Pen pen, Pt c, double r) { ArcFrom(pen, c, r, {0, -1}, {0, 1}); }
void RightHalf(Pen pen, Pt c, double r) { ArcFrom(pen, c, r, {0, 1}, {0, -1}); }
void UpperHalf(Pen pen, Pt c, double r) { ArcFrom(pen, c, r, {1, 0}, {-1, 0}); }
void LowerHalf(Pen pen, Pt c, double r) { ArcFrom(pen, c, r, {-1, 0}, {1, 0}); }

// A centre line across a circle of radius r about c, level or upright,
// overhanging it by `over`.
void LevelCentreLine(Pt c, double r, double over) { d.Line(CentrePen, c - Pt{r + over, 0}, c + Pt{r + over, 0}); }
void UprightCentreLine(Pt c, double r, double over) { d.Line(CentrePen, c - Pt{0, r + over}, c + Pt{0, r + over}); }
// The two centre lines of a circle, overhanging it by 6 units.
void CircleCentreLines(Pt c, double r) {
    LevelCentreLine(c, r, 6);
    UprightCentreLine(c, r, 6);
}
// A thin cross of half-size h.
void ThinCross(Pt c, double h) {
    d.Line(ThinPen(Black), c - Pt{h, 0}, c + Pt{h, 0});
    d.Line(ThinPen(Black), c - Pt{0, h}, c + Pt{0, h});
}
// The small white marks of the ends and the bend of a line on a surface.
void EndAndBendDots(Pt start, Pt bend, Pt end) {
    for (const Pt& p : {start, bend, end}) d.Dots(ThinPen(Black), ColorBrush(White), {p});
}

// The point A of question 4: its two projections, the link between them,
// their marks and labels at the given offsets.
void PointAViews(Pt f, Pt h, double fdx, double fdy, double hdx, double hdy) {
    d.Line(ThinPen(Black), f, h);
    d.Dots(ThinPen(Black), ColorBrush(White), {f});
    d.Dots(ThinPen(Black), ColorBrush(White), {h});
    SelectTextColour(BlackText);
    d.Labels(18, Times, Italic, {{f, fdx, fdy, "A''"}, {h, hdx, hdy, "A'"}});
}

// An oblique circular cylinder with horizontal bases of radius r: the lower
// base about x a1 at frontal height b1, the upper about x a2 at b2, both
// centres at the height hy in the horizontal view.  There the left half of
// the lower circle and the right half of the upper one are joined by the
// outline, the other halves hidden; the frontal view is the parallelogram
// with its axis.
void ObliqueCylinder(AnswerBox box, double a1, double b1, double a2, double b2, double hy, double r) {
    const Pt lower = box.At(a1, hy), upper = box.At(a2, hy);
    d.Line(CentrePen, lower - Pt{r + 8, 0}, upper + Pt{r + 8, 0});
    UprightCentreLine(lower, r, 8);
    UprightCentreLine(upper, r, 8);
    RightHalf(Hidden, lower, r);
    LeftHalf(Hidden, upper, r);
    LeftHalf(Outline, lower, r);
    RightHalf(Outline, upper, r);
    d.Line(Outline, lower - Pt{0, r}, upper - Pt{0, r});
    d.Line(Outline, lower + Pt{0, r}, upper + Pt{0, r});
    d.Path(Outline,
           {box.At(a1 - r, b1), box.At(a1 + r, b1), box.At(a2 + r, b2), box.At(a2 - r, b2), box.At(a1 - r, b1)});
    d.Line(CentrePen, box.At(a1, b1), box.At(a2, b2));
}

// ---------------------------------------------------------------- question 2
void Q2Cylinder(AnswerBox box) { ObliqueCylinder(box, 65, 0, 175, -80, 50, 35); }

// Half a torus whose axis is perpendicular to the frontal plane.
void Q2Torus(AnswerBox box) {
    const Pt torusCentre = box.At(122, 0);
    const double rc = 50, ro = rc + 33, ri = rc - 31, r = 33;
    const Pt left = box.At(72, 50), right = box.At(172, 50);
    d.Line(CentrePen, left - Pt{r + 8, 0}, right + Pt{r + 8, 0});
    LevelCentreLine(torusCentre, ro, 8);
    UprightCentreLine(left, r, 6);
    UprightCentreLine(right, r, 6);
    d.Line(CentrePen, box.At(122, 50 + 38), torusCentre - Pt{0, ro + 5});
    UpperHalf(CentrePen, torusCentre, rc);
    UpperHalf(Outline, torusCentre, ro);
    UpperHalf(Outline, torusCentre, ri);
    RightHalf(Hidden, left, r);
    LeftHalf(Hidden, right, r);
    LeftHalf(Outline, left, r);
    RightHalf(Outline, right, r);
    d.Line(Outline, left - Pt{0, r}, right - Pt{0, r});
    d.Line(Outline, left + Pt{0, r}, right + Pt{0, r});
}

// A right circular cone whose axis is parallel to the frontal plane and
// inclined: its base seen edge-on in the frontal view, an ellipse with the
// two contour generators in the horizontal view.
void Q2Cone(AnswerBox box) {
    const Pt baseLeft = box.At(70, -12), baseRight = box.At(110, -87);
    const Pt baseCentre = Midpoint(baseLeft, baseRight);
    const double baseSlope = Slope(baseLeft, baseRight);
    const Pt apex = IntersectLines(baseCentre, -1 / baseSlope, baseLeft, 3.0 / 20);
    const double y0 = box.middle + 48;
    const double a = (baseRight.x - baseLeft.x) / 2,
                 b = std::hypot(baseRight.x - baseLeft.x, baseRight.y - baseLeft.y) / 2;
    // Centre lines: the axis, the horizontal view's axis line and the
    // vertical through the ellipse's centre.
    const Pt along = (apex - baseCentre) / std::hypot(apex.x - baseCentre.x, apex.y - baseCentre.y);
    d.Line(CentrePen, baseCentre - 5 * along, apex + 5 * along);
    d.Line(CentrePen, Pt{baseLeft.x - 8, y0}, Pt{apex.x + 8, y0});
    d.Line(CentrePen, Pt{baseCentre.x, y0 - b - 6}, Pt{baseCentre.x, y0 + b + 6});
    // Link lines and the equal-length marks of the base's halves.
    for (const Pt& p : {baseLeft, baseRight, apex}) d.Line(ThinPen(Black), p, Pt{p.x, y0});
    const Pt mid = Midpoint(baseCentre, baseRight);
    const double ul = std::hypot(1, -1 / baseSlope), h = 5;
    d.Line(ThinPen(Black), Pt{mid.x - h / ul, mid.y + h / baseSlope / ul},
           Pt{mid.x + h / ul, mid.y - h / baseSlope / ul});
    d.Line(ThinPen(Black), Pt{baseCentre.x - 5, box.middle + 28}, Pt{baseCentre.x + 5, box.middle + 23});
    // The outline.
    d.Path(Outline, {baseLeft, baseRight, apex, baseLeft});
    Select(Outline);
    d.EllipseOutline(Pt{baseCentre.x, y0}, a, b);
    const Crossings tangents = EllipseTangentsFromPoint(baseCentre.x, y0, a, b, apex.x, y0);
    if (tangents.count != 0) {
        d.Line(Outline, Pt{apex.x, y0}, tangents.a);
        d.Line(Outline, Pt{apex.x, y0}, Pt{tangents.a.x, 2 * y0 - tangents.a.y});
    }
}

// An oblique truncated cone with horizontal circular bases.
void Q2TruncatedCone(AnswerBox box) {
    const Pt lower = box.At(75, 47), upper = box.At(180, 47);
    const double r1 = 40, r2 = 25;
    d.Line(CentrePen, lower - Pt{r1 + 8, 0}, upper + Pt{r2 + 8, 0});
    UprightCentreLine(lower, r1, 6);
    UprightCentreLine(upper, r2, 6);
    d.Line(CentrePen, box.At(75, -5), box.At(180, -87));
    d.Path(Outline, {box.At(35, -5), box.At(115, -5), box.At(205, -87), box.At(155, -87), box.At(35, -5)});
    // The outer tangents touch both circles where their tangent has the
    // slope of the line of centres raised by the difference of the radii.
    const double k = 15.0 / 105;
    const Pt t1 = EllipsePointsWithSlope(lower.x, lower.y, r1, r1, k).a;
    const Pt t2 = EllipsePointsWithSlope(upper.x, upper.y, r2, r2, k).a;
    const Pt b1 = {t1.x, 2 * lower.y - t1.y}, b2 = {t2.x, 2 * upper.y - t2.y - 0.5};
    Circle(Outline, upper, r2);
    d.Line(Outline, t1, t2);
    d.Line(Outline, b1, b2);
    ArcFrom(Outline, lower, r1, t1 - lower, b1 - lower);
    ArcFrom(Hidden, lower, r1, b1 - lower, t1 - lower);
}

// ---------------------------------------------------------------- question 4
// A cone whose axis is perpendicular to the frontal plane, apex towards the
// viewer; A below the axis on the far side: hidden from above.
void Q4Cone(AnswerBox box) {
    const double rd = 40;
    const Pt centre = box.At(120, -45);
    const double rho = rd * std::sqrt(0.5 * 0.5 + 0.6 * 0.6);
    const double hy = box.middle + 87 - 2.05 * rho;
    LevelCentreLine(centre, rd, 8);
    d.Line(CentrePen, centre - Pt{0, rd + 8}, box.At(120, 93));
    Circle(Outline, centre, rd);
    d.Path(Outline, {box.At(80, 5), box.At(160, 5), box.At(120, 87), box.At(80, 5)});
    d.Dots(ThinPen(Black), ColorBrush(Black), {centre}, 1.5);
    Circle(ThinPen(Black), centre, rho);
    d.Line(ThinPen(Black), Pt{centre.x - rho, hy}, Pt{centre.x + rho, hy});
    d.Line(ThinPen(Black), Pt{centre.x - rho, centre.y}, Pt{centre.x - rho, hy});
    const Pt af = centre + Pt{-0.5 * rd, 0.6 * rd};
    PointAViews(af, {af.x, hy}, -1, -21, 2, 2);
}

// A sphere; A above the equator: visible from above.
void Q4Sphere(AnswerBox box) {
    const double r = 42;
    const Pt cf = box.At(120, -47), ch = box.At(120, 47);
    CircleCentreLines(cf, r);
    CircleCentreLines(ch, r);
    d.Line(CentrePen, cf + Pt{0, r + 6}, ch - Pt{0, r + 6});
    Circle(Outline, cf, r);
    Circle(Outline, ch, r);
    const Pt af = cf + Pt{-0.4 * r, -0.6 * r};
    double rho = 0;
    const Crossings level = IntersectLineCircle(cf, r, af, 0);
    if (level.count > 0) {
        d.Line(ThinPen(Black), Pt{level.a.x, af.y}, Pt{level.b.x, af.y});
        d.Line(ThinPen(Black), Pt{level.b.x, af.y}, Pt{level.b.x, ch.y});
        rho = (level.b.x - level.a.x) / 2;
    }
    Circle(ThinPen(Black), ch, rho);
    const Pt ah = {af.x, ch.y - HalfChordAt(rho, af.x - ch.x)};
    PointAViews(af, ah, -20, 2, -4, 2);
}

// An oblique triangular prism; A on the diagonal of the lateral face that
// faces downwards: hidden from above.
void Q4Prism(AnswerBox box) {
    // The vertices: x, frontal height, horizontal height.
    enum { V0, V1, V2, V3, V4, V5, VertexCount };
    const double vx[VertexCount] = {50, 180, 90, 220, 20, 150};
    const double vf[VertexCount] = {-5, -75, -5, -75, -5, -75};
    const double vh[VertexCount] = {20, 20, 50, 50, 80, 80};
    Pt f[VertexCount], h[VertexCount];
    for (int i = 0; i < VertexCount; ++i) {
        f[i] = box.At(vx[i], vf[i]);
        h[i] = box.At(vx[i], vh[i]);
    }
    d.Line(Hidden, h[V0], h[V2]);
    d.Line(Hidden, h[V2], h[V4]);
    d.Line(Hidden, h[V2], h[V3]);
    d.Line(Hidden, f[V0], f[V1]);
    const Pt af = PointAt(f[V2], f[V5], 0.72), ah = PointAt(h[V2], h[V5], 0.72);
    // A white disc clears the hidden edge behind the label of A''.
    Select(ThinPen(White));
    Select(ColorBrush(White));
    d.FilledCircle(af + Pt{13, 0}, 14);
    d.Line(Outline, h[V0], h[V1]);
    d.Line(Outline, h[V4], h[V5]);
    d.Path(Outline, {h[V1], h[V3], h[V5], h[V1]});
    d.Line(Outline, h[V0], h[V4]);
    d.Line(Outline, f[V2], f[V3]);
    d.Line(Outline, f[V4], f[V5]);
    d.Line(Outline, f[V3], f[V5]);
    d.Line(Outline, f[V2], f[V4]);
    d.Line(ThinPen(Black), f[V2], f[V5]);
    d.Line(ThinPen(Black), h[V2], h[V5]);
    PointAViews(af, ah, 7, -8, 6, -17);
}

// An oblique circular cylinder; A on a generator of its front half: visible
// from above.
void Q4Cylinder(AnswerBox box) {
    const double r = 33;
    const Pt lf = box.At(70, 0), uf = box.At(180, -80);  // base centres, frontal view
    const Pt lh = box.At(70, 55), uh = box.At(180, 35);  // and horizontal view
    d.Line(CentrePen, lf, uf);
    d.Line(CentrePen, lh, uh);
    d.Path(Outline, {box.At(37, 0), box.At(103, 0), box.At(213, -80), box.At(147, -80), box.At(37, 0)});
    // The contour generators join the ends of the diameters perpendicular to
    // the axis's horizontal projection.
    const double kp = -(uh.x - lh.x) / (uh.y - lh.y);
    const Crossings lower = PointsAlong(lh, kp, r), upper = PointsAlong(uh, kp, r);
    Circle(Outline, uh, r);
    ArcFrom(Outline, lh, r, lower.a - lh, lower.b - lh);
    ArcFrom(Hidden, lh, r, lower.b - lh, lower.a - lh);
    d.Line(Outline, lower.a, upper.a);
    d.Line(Outline, lower.b - Pt{0, 1}, upper.b - Pt{0, 1});
    ThinCross(lh, 7);
    ThinCross(uh, 7);
    // The generator through A: frontal view parallel to the axis between
    // the base lines, horizontal view on the front halves of both circles.
    const Pt af = box.At(120, -52);
    const double kf = Slope(lf, uf);
    const Pt g1 = PointAtY(af, kf, lf.y), g2 = PointAtY(af, kf, uf.y);
    const Pt h1 = {g1.x, lh.y + HalfChordAt(r, g1.x - lh.x)};
    const Pt h2 = {g2.x, uh.y + HalfChordAt(r, g2.x - uh.x)};
    d.Line(ThinPen(Black), g1, g2);
    d.Line(ThinPen(Black), g1, h1);
    d.Line(ThinPen(Black), h1, h2);
    const Pt ah = PointAt(h1, h2, (af.x - h1.x) / (h2.x - h1.x));
    PointAViews(af, ah, -18, -20, 6, -20);
}

// ---------------------------------------------------------------- question 5
// A right circular cylinder: an inclined and a horizontal piece, both curves.
void Q5Cylinder(AnswerBox box) {
    const double r = 37;
    const Pt plan = box.At(120, 50);
    d.Line(CentrePen, box.At(120, -90), box.At(120, 92));
    LevelCentreLine(plan, r, 8);
    Circle(Outline, plan, r);
    Select(Outline);
    Select(ColorBrush(White));
    d.Rectangle(box.At(120 - r, -80), box.At(120 + r, 0));
    d.Line(CentrePen, box.At(120, -90), box.At(120, 0));
    const Pt pieceStart = box.At(110, -70), bend = box.At(120 + r - 15, -20), pieceEnd = box.At(100, -20);
    d.Path(Outline, {pieceStart, bend, pieceEnd});
    EndAndBendDots(pieceStart, bend, pieceEnd);
}

// A quarter of a torus: a piece on a meridian's ray and one straight up,
// both curves.
void Q5Torus(AnswerBox box) {
    const Pt o = box.At(170, 10);
    const double ro = 100, ri = 36, rc = 68, r = 32;
    ArcFrom(Outline, o, ro, {0, -1}, {-1, 0});
    ArcFrom(Outline, o, ri, {0, -1}, {-1, 0});
    ArcFrom(CentrePen, o, rc, {0, -1}, {-1, 0});
    d.Line(Outline, o - Pt{ro, 0}, o - Pt{ri, 0});
    d.Line(Outline, o - Pt{0, ri}, o - Pt{0, ro});
    ThinCross(o, 8);
    const Pt plan = {o.x - rc, box.middle + 55};
    d.Line(CentrePen, plan - Pt{r + 8, 0}, Pt{o.x + 8, plan.y});
    LeftHalf(Outline, plan, r);
    RightHalf(Hidden, plan, r);
    d.Path(Outline, {plan - Pt{0, r}, Pt{o.x, plan.y - r}, Pt{o.x, plan.y + r}, plan + Pt{0, r}});
    const double halfRoot2 = std::sqrt(0.5);
    const Pt pieceStart = o - 93 * halfRoot2 * Pt{1, 1};
    const Pt bend = o - 48 * halfRoot2 * Pt{1, 1};
    const Pt pieceEnd = bend - Pt{0, 50};
    d.Line(DottedPen(Black), o, bend);
    d.Path(Outline, {pieceStart, bend, pieceEnd});
    EndAndBendDots(pieceStart, bend, pieceEnd);
}

// An oblique circular cylinder: a horizontal piece and one along a
// generator, which is straight.
void Q5ObliqueCylinder(AnswerBox box) {
    ObliqueCylinder(box, 75, -5, 165, -85, 45, 37);
    const Pt pieceStart = box.At(167, -65), bend = box.At(127, -65);
    const double k = Slope(box.At(75, -5), box.At(165, -85));
    const Pt pieceEnd = PointAtY(bend, k, box.middle - 30);
    d.Path(Outline, {pieceStart, bend, pieceEnd});
    EndAndBendDots(pieceStart, bend, pieceEnd);
}

// A right circular cone: a curve piece and one along a generator, which is
// straight.
void Q5Cone(AnswerBox box) {
    const Pt s = box.At(125, -85);
    const double r = 40;
    const Pt plan = box.At(125, 50);
    CircleCentreLines(plan, r);
    d.Line(CentrePen, s - Pt{0, 6}, box.At(125, 6));
    d.Path(Outline, {s, box.At(165, 0), box.At(85, 0), s});
    Circle(Outline, plan, r);
    d.Dots(ThinPen(Black), ColorBrush(Black), {plan}, 2);
    const Pt pieceStart = box.At(125 + r - 15, -7);
    const Pt bend = pieceStart - Pt{40, 5};
    const Pt pieceEnd = PointAtY(s, Slope(s, bend), box.middle - 45);
    d.Line(DottedPen(Black), s, pieceEnd);
    d.Path(Outline, {pieceStart, bend, pieceEnd});
    EndAndBendDots(pieceStart, bend, pieceEnd);
}

// The four drawings of each question that has them, box by box.
using Drawing = void (*)(AnswerBox);
struct QuestionDrawings {
    int question;
    Drawing inBox[4];
};
constexpr QuestionDrawings DrawingsOfQuestions[] = {
    {2, {Q2Cylinder, Q2Torus, Q2Cone, Q2TruncatedCone}},
    {4, {Q4Cone, Q4Sphere, Q4Prism, Q4Cylinder}},
    {5, {Q5Cylinder, Q5Torus, Q5ObliqueCylinder, Q5Cone}},
};

}  // namespace

void quiz8_18::DrawDrawing(int question, int k) {
    for (const QuestionDrawings& q : DrawingsOfQuestions) {
        if (q.question != question || k < 1 || k > static_cast<int>(std::size(q.inBox))) continue;
        q.inBox[k - 1]({Answers.slot4Left[k], Answers.slot4MidY[k]});
    }
}

// A cube in oblique projection, its receding edges at half length along the
// diagonal, and the skew quadrilateral of four face diagonals filled, with
// rulings of the patch between them.
namespace {
constexpr double CubeEdge = 260;
constexpr double CubeFrontLeft = 65, CubeFrontBottomBelowTop = 380;  // from the exercise's top
constexpr double DiagonalRatio = 1.41;                               // a square's diagonal to its side, as drawn
constexpr int PatchRulings = 15;
}  // namespace

void quiz8_18::DrawCube() {
    const double depth = CubeEdge / 2 / DiagonalRatio;
    enum { Front0, Front1, Front2, Front3, Back0, Back1, Back2, Back3, CornerCount };
    Pt corners[CornerCount];
    corners[Front0] = {CubeFrontLeft, Answers.top + CubeFrontBottomBelowTop};
    corners[Front1] = corners[Front0] + Pt{CubeEdge, 0};
    corners[Front2] = corners[Front1] - Pt{0, CubeEdge};
    corners[Front3] = corners[Front0] - Pt{0, CubeEdge};
    for (int front = Front0; front <= Front3; ++front)
        corners[Back0 + (front - Front0)] = corners[front] + Pt{depth, -depth};
    d.Polygon(ThinPen(White), PaleLavenderBrush, {corners[Front3], corners[Back0], corners[Front1], corners[Back2]});
    static const int Edges[12][2] = {{Front0, Front1}, {Front1, Front2}, {Front2, Front3}, {Front3, Front0},
                                     {Back0, Back1},   {Back1, Back2},   {Back2, Back3},   {Back3, Back0},
                                     {Front0, Back0},  {Front1, Back1},  {Front2, Back2},  {Front3, Back3}};
    for (const auto& e : Edges) d.Line(ThinPen(Black), corners[e[0]], corners[e[1]]);
    d.Line(Outline, corners[Front3], corners[Back0]);
    d.Line(Outline, corners[Front1], corners[Back2]);
    d.Line(ThinPen(DarkBlue), corners[Back0], corners[Front1]);
    d.Line(ThinPen(DarkBlue), corners[Front3], corners[Back2]);
    for (int i = 1; i <= PatchRulings; ++i) {
        const double t = i / (PatchRulings + 1.0);
        d.Line(ThinPen(DarkBlue), PointAt(corners[Back0], corners[Front3], t),
               PointAt(corners[Front1], corners[Back2], t));
    }
    Select(ColorBrush(White));
}

// A turned part with a horizontal axis: a cylindrical shank chamfered at its
// left end, a groove, a hexagonal head from the side and the head's end
// view (the hexagon with a vertex straight down and two circles).
namespace {
constexpr double PartAxisBelowTop = 200;  // from the exercise's top
constexpr double EndViewX = 362, HexagonCircumradius = 80;
constexpr double EndViewOuterRadius = 50, EndViewInnerRadius = 40, EndViewCentreLineOverhang = 10;
}  // namespace

void quiz8_18::DrawPart() {
    const double axisY = Answers.top + PartAxisBelowTop;
    auto at = [&](double x, double dy) { return Pt{x, axisY + dy}; };
    Select(Outline);
    Select(ColorBrush(White));
    d.Rectangle(at(60, -50), at(190, 50));
    d.Polygon({at(60, -50), at(50, -40), at(50, 40), at(60, 50)});
    LowerHalf(Outline, at(200, -50), 10);
    UpperHalf(Outline, at(200, 50), 10);
    Select(Outline);
    d.Rectangle(at(210, -80), at(255, 80));
    d.Line(Outline, at(210, -40), at(255, -40));
    d.Line(Outline, at(210, 40), at(255, 40));
    // The end view.
    const Pt centre = at(EndViewX, 0);
    Pt hexagon[6];
    for (int i = 0; i < static_cast<int>(std::size(hexagon)); ++i) {
        const double a = Radians(90 + 60 * i);
        hexagon[i] = centre + HexagonCircumradius * Pt{std::cos(a), std::sin(a)};
    }
    Select(Outline);
    Select(ColorBrush(White));
    d.Polygon(hexagon, static_cast<int>(std::size(hexagon)));
    Circle(Outline, centre, EndViewOuterRadius);
    Circle(Outline, centre, EndViewInnerRadius);
    const double halfAcrossFlats = HexagonCircumradius * std::cos(Pi / 6);
    const double overhang = EndViewCentreLineOverhang;
    d.Line(CentrePen, at(40, 0), at(265, 0));
    d.Line(CentrePen, at(EndViewX - halfAcrossFlats - overhang, 0), at(EndViewX + halfAcrossFlats + overhang, 0));
    d.Line(CentrePen, at(EndViewX, -(HexagonCircumradius + overhang)), at(EndViewX, HexagonCircumradius + overhang));
}
