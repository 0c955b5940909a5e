// Exercise 12.18, question 3: the angle bracket (a base plate, a wall with
// two holes and a boss on the base) in four pictures: rectangular isometry
// with a quarter of the wall cut away at hole 1, rectangular dimetry,
// oblique frontal dimetry and a two-view drawing with a local section.
// Points are design units, converted where they are drawn.
#include "chapters/ch12/ch12_part3.h"
#include "kit/space.h"

#include <array>
#include <cmath>
#include <vector>

namespace {


// The part's sizes, in model units: its length along x; the wall's height
// and its thickness behind y = 0; the base's depth along y and its
// thickness below h = 0; the holes' axes at x Hole1X and Hole2X, at the
// height HoleLevel, and their radius; the boss's centre on the base, its
// radius and its height.
constexpr double PartLength = 100;
constexpr double WallHeight = 55;
constexpr double WallThickness = 15;
constexpr double BaseDepth = 55;
constexpr double BaseThickness = 15;
constexpr double Hole1X = 20;
constexpr double Hole2X = 80;
constexpr double HoleLevel = 35;
constexpr double HoleRadius = 10;
constexpr double BossX = PartLength / 2;
constexpr double BossY = BaseDepth / 2;
constexpr double BossRadius = 20;
constexpr double BossHeight = 22;
// The centre lines run on this far (design units) past their circles.
constexpr double CentreLineOverhang = 5;

// The projection of an axonometric picture: model (x, y, h) to design, from
// the picture's origin o, its scale m, the directions of the x and y axes
// and their coefficients; the wall's top (h = 55) stands at the origin.
struct Projection {
    Pt o;
    double m;
    Pt ex, ey;
    double cx, cy;
    Pt Project(double x, double y, double h) const {
        return o + (m * x * cx) * ex + (m * y * cy) * ey + Pt{0, m * (WallHeight - h)};
    }
    // The part's named points: the wall's corners W1-W7, the base's B1-B4,
    // the boss's foot S0 and top S1, the holes' centres H1, H2 on the
    // wall's face and H1b, H2b on its back.
    Pt W1() const { return Project(0, 0, WallHeight); }
    Pt W2() const { return Project(PartLength, 0, WallHeight); }
    Pt W3() const { return Project(PartLength, 0, 0); }
    Pt W4() const { return Project(0, 0, 0); }
    Pt W5() const { return Project(0, -WallThickness, WallHeight); }
    Pt W6() const { return Project(PartLength, -WallThickness, WallHeight); }
    Pt W7() const { return Project(0, -WallThickness, -BaseThickness); }
    Pt B1() const { return Project(PartLength, BaseDepth, 0); }
    Pt B2() const { return Project(0, BaseDepth, 0); }
    Pt B3() const { return Project(0, BaseDepth, -BaseThickness); }
    Pt B4() const { return Project(PartLength, BaseDepth, -BaseThickness); }
    Pt S0() const { return Project(BossX, BossY, 0); }
    Pt S1() const { return Project(BossX, BossY, BossHeight); }
    Pt H1() const { return Project(Hole1X, 0, HoleLevel); }
    Pt H1b() const { return Project(Hole1X, -WallThickness, HoleLevel); }
    Pt H2() const { return Project(Hole2X, 0, HoleLevel); }
    Pt H2b() const { return Project(Hole2X, -WallThickness, HoleLevel); }
};

// The pictures' free design points: lines, circles and boxes about their
// points as drawn; the arcs boxed about their design centre.
const View d(CentredMarks);
const View arcs(DesignUnits);

// A full ellipse (or circle) by arc: the box about centre of semi-axes a, b,
// start and end at the same point.
void FullEllipseAt(Pt centre, double a, double b) {
    arcs.Arc(centre, a, b, {centre.x, centre.y - b}, {centre.x, centre.y - b});
}
// The 12-gon of an ellipse of semi-axes a, b whose a-axis has slope k.
void Dodecagon(Pt centre, double a, double b, double k) {
    DrawPointPathScaled(EllipsePoints(centre.x, centre.y, a, b, k, 6));
}
// Its sides from the first corner after the a-axis end to the fifth.
void HalfDodecagon(Pt centre, double a, double b, double k) {
    DrawPointPathScaled(&EllipsePoints(centre.x, centre.y, a, b, k, 6)[1], 5);
}

// The boss of pictures 1 and 2: the front half of its foot, its top, its
// two silhouette lines.
void Boss(const Projection& pr, double A, double B) {
    const Pt s0 = pr.S0(), s1 = pr.S1();
    arcs.Arc(s0, A, B, {s0.x - A, s0.y}, {s0.x + A, s0.y});
    FullEllipseAt(s1, A, B);
    d.Line({s0.x - A, s0.y}, {s0.x - A, s1.y});
    d.Line({s0.x + A, s0.y}, {s0.x + A, s1.y});
}
// A centre line along the direction u through its middle, from -l1 to +l2.
void SegmentAlong(Pt middle, Pt u, double l1, double l2) { d.Line(middle - l1 * u, middle + l2 * u); }
// A hole's centre lines: upright and along the x axis, a + over each way.
void HoleCross(const Projection& pr, Pt centre, double a, double over) {
    d.Line({centre.x, centre.y - a - over}, {centre.x, centre.y + a + over});
    SegmentAlong(centre, pr.ex, a + over, a + over);
}

// The outline as a path, clipped, hatched by `lines`, the clip removed.
template <class Outline, class Lines>
void HatchInside(Outline outline, Lines lines) {
    BeginClipPath();
    outline();
    ClipToPath();
    Select(ThinPen(Black));
    lines();
    RemoveClip();
}

// ------------------------------------------------------ picture 1
// The faces the quarter cut away at hole 1 lays open: the upright one
// through the hole's axis, of the hole's half height a, and the level one
// at the hole's axis from the cut block's corner.
void VerticalFace(const Projection& pr, double a) {
    const Pt top = pr.H1() - Pt{0, a};
    d.Path({top, pr.Project(Hole1X, 0, WallHeight), pr.Project(Hole1X, -WallThickness, WallHeight), pr.H1b() - Pt{0, a},
            top});
    CloseClipFigure();
}
void HorizontalFace(const Projection& pr, Pt cutBlockCorner) {
    d.Path({pr.Project(0, 0, HoleLevel), cutBlockCorner, cutBlockCorner - (WallThickness * pr.m) * pr.ey,
            pr.Project(0, -WallThickness, HoleLevel), pr.Project(0, 0, HoleLevel)});
    CloseClipFigure();
}
void SlantHatch() {
    for (int i = -250; i < 250; ++i)
        arcs.Line(WindowPoint{{0, 0}, {3.0 * i + 500, 0}}, WindowPoint{{1, 1}, {3.0 * i, 0}});
}
void LevelHatch() {
    for (int i = 0; i < 250; ++i) arcs.LineAcross(2.5 * i);
}

// The rectangular isometry about the origin o: both axes at 30 degrees,
// coefficients 1.
Projection IsometryAt(Pt o) {
    const double cos30 = std::cos(Radians(30)), sin30 = std::sin(Radians(30));
    return {o, 1.16, {cos30, -sin30}, {cos30, sin30}, 1, 1};
}
void Isometry(const Projection& pr, short mode) {
    const double m = pr.m, A = 1.22 * BossRadius * m, B = 0.71 * BossRadius * m;
    const double a = 1.22 * HoleRadius * m, b = 0.71 * HoleRadius * m, k = -1 / std::tan(Radians(30));
    Select(ThickPen(Black));
    d.Path(
        {pr.Project(Hole1X, 0, WallHeight), pr.W2(), pr.W3(), pr.B1(), pr.B2(), pr.W4(), pr.Project(0, 0, HoleLevel)});
    const Pt w4 = pr.W4(), s0 = pr.S0(), s1 = pr.S1();
    const double kj = -std::tan(Radians(30));
    const double t1x = s0.x - A;
    d.Line(w4, {t1x, w4.y + kj * (t1x - w4.x)});
    const Crossings found = LineMeetsEllipse({s1.x, s1.y}, A, B, {w4.x, w4.y}, kj);
    d.Line(pr.W3(), {found.a.x, found.a.y});
    d.Path({pr.Project(0, -WallThickness, HoleLevel), pr.W7(), pr.B3(), pr.B4(), pr.B1()});
    d.Line(pr.B3(), pr.B2());
    d.Path({pr.Project(Hole1X, -WallThickness, WallHeight), pr.W6(), pr.W2()});
    Boss(pr, A, B);
    const Pt h1 = pr.H1();
    Dodecagon(h1, a + 1, b + 1, k);
    // The removed block, wiped in the cell's ground colour.
    const Pt cutBlockCorner = h1 - a * pr.ex;
    if (mode == 1) SelectTempPen(TemporaryPen, PS_SOLID, 1, 10551295);
    else Select(ThinPen(White));
    d.Rectangle(cutBlockCorner, {h1.x + 1, pr.Project(Hole1X, 0, WallHeight).y});
    if (mode == 1) ReleaseTempPen(TemporaryPen, ThickPen(Black));
    Select(ThickPen(Black));
    HalfDodecagon(pr.H1b(), a, b, k);
    Dodecagon(pr.H2(), a, b, k);
    VerticalFace(pr, a);
    HorizontalFace(pr, cutBlockCorner);
    HatchInside([&] { VerticalFace(pr, a); }, SlantHatch);
    HatchInside([&] { HorizontalFace(pr, cutBlockCorner); }, LevelHatch);
    Select(AxisPen);
    SegmentAlong(s1, pr.ex, BossRadius * m + CentreLineOverhang, BossRadius * m + CentreLineOverhang);
    SegmentAlong(s1, pr.ey, BossRadius * m + CentreLineOverhang, BossRadius * m + CentreLineOverhang);
    HoleCross(pr, h1, a, CentreLineOverhang);
    HoleCross(pr, pr.H2(), a, CentreLineOverhang);
    const Pt hb = pr.H1b();
    d.Line(h1 + 0.2 * (h1 - hb), hb + 0.2 * (hb - h1));
    Select(ThinPen(Black));
    d.Line({hb.x, hb.y - a + 8}, {hb.x, hb.y + a - 8});
    SegmentAlong(hb, pr.ex, 8, 8);
}

// ------------------------------------------------------ picture 2
// The rectangular dimetry about the origin o: the x axis at 7 degrees 10
// minutes, the y axis at 42 degrees 25 minutes with coefficient 0.5.
const double DimetryXAngle = Radians(7 + 10 / 60.0);
const double DimetryYAngle = Radians(42 + 25 / 60.0);
Projection DimetryAt(Pt o) {
    const double ax = DimetryXAngle, ay = DimetryYAngle;
    return {o, 1.35, {std::cos(ax), -std::sin(ax)}, {std::cos(ay), std::sin(ay)}, 1, 0.5};
}
void Dimetry(const Projection& pr) {
    const double ax = DimetryXAngle, ay = DimetryYAngle;
    const double m = pr.m, A = 1.06 * BossRadius * m, B = 0.35 * BossRadius * m;
    const double a = 1.06 * HoleRadius * m, b = 0.95 * HoleRadius * m, k = -1 / std::tan(ay);
    Select(ThickPen(Black));
    d.Path({pr.W1(), pr.W2(), pr.W3(), pr.B1(), pr.B2(), pr.W4(), pr.W1()});
    const Pt w4 = pr.W4(), w3 = pr.W3(), s0 = pr.S0();
    const double kj = -std::tan(ax);
    d.Line(w4, {s0.x - A, w4.y + kj * (s0.x - A - w4.x)});
    d.Line(w3, {s0.x + A, w4.y + kj * (s0.x + A - w4.x)});
    d.Path({pr.W1(), pr.W5(), pr.W7(), pr.B3(), pr.B4(), pr.B1()});
    d.Line(pr.B3(), pr.B2());
    d.Path({pr.W5(), pr.W6(), pr.W2()});
    Boss(pr, A, B);
    Dodecagon(pr.H1(), a, b, k);
    HalfDodecagon(pr.H1b(), a, b, k);
    Dodecagon(pr.H2(), a, b, k);
    HalfDodecagon(pr.H2b(), a, b, k);
    Select(AxisPen);
    const Pt s1 = pr.S1();
    SegmentAlong(s1, pr.ex, BossRadius * m + CentreLineOverhang, BossRadius * m + CentreLineOverhang);
    SegmentAlong(s1, pr.ey, BossRadius * m - CentreLineOverhang, BossRadius * m - CentreLineOverhang);
    HoleCross(pr, pr.H1(), a, CentreLineOverhang);
    HoleCross(pr, pr.H2(), a, CentreLineOverhang);
}

// ------------------------------------------------------ picture 3
// The oblique frontal dimetry about the origin o: the x axis level, the y
// axis at 45 degrees with coefficient 0.5.
Projection ObliqueAt(Pt o) {
    const double cos45 = std::cos(Radians(45)), sin45 = std::sin(Radians(45));
    return {o, 1.3, {1, 0}, {cos45, sin45}, 1, 0.5};
}
void Oblique(const Projection& pr) {
    const double m = pr.m, A = 1.07 * BossRadius * m, B = 0.33 * BossRadius * m, r = HoleRadius * m,
                 k = std::tan(Radians(7));
    Select(ThickPen(Black));
    d.Path({pr.W1(), pr.W2(), pr.W3(), pr.B1(), pr.B2(), pr.W4(), pr.W1()});
    d.Path({pr.W1(), pr.W5(), pr.W7(), pr.B3(), pr.B4(), pr.B1()});
    d.Line(pr.B3(), pr.B2());
    d.Path({pr.W5(), pr.W6(), pr.W2()});
    const Pt s0 = pr.S0(), s1 = pr.S1();
    const std::vector<POINT> rimAtS0 = EllipsePoints(s0.x, s0.y, A, B, k, 100);
    DrawPointPathScaled(rimAtS0.data(), 101);
    const Pt t1 = PixelPt(rimAtS0[100]);
    const Pt t2 = {rimAtS0[0].x + 1.0, static_cast<double>(rimAtS0[0].y)};
    DrawPointPathScaled(EllipsePoints(s1.x, s1.y, A, B, k, 100));
    const Pt w4 = pr.W4(), w3 = pr.W3();
    d.Line(w4, {t1.x, w4.y});
    d.Line(w3, {t2.x, w3.y});
    for (Pt h : {pr.H1(), pr.H2()}) FullEllipseAt(h, r, r);
    const Pt holes[2][2] = {{pr.H1(), pr.H1b()}, {pr.H2(), pr.H2b()}};
    for (const auto& hole : holes) {
        const Crossings holeCrossings = CircleMeetsCircle(hole[0], r, hole[1], r);
        const Pt arcCentre = hole[1] + Pt{1, 1}, i1 = Pt{holeCrossings.a.x, holeCrossings.a.y} + Pt{1, 1},
                 i2 = Pt{holeCrossings.b.x, holeCrossings.b.y} + Pt{1, 1};
        arcs.Arc(arcCentre, r, r, i1, i2);
    }
    d.Line(t1, t1 - Pt{0, BossHeight * m});
    d.Line(t2, t2 - Pt{0, BossHeight * m - 1});
    Select(AxisPen);
    SegmentAlong(s1, pr.ex, BossRadius * m + CentreLineOverhang, BossRadius * m + CentreLineOverhang);
    SegmentAlong(s1, pr.ey, BossRadius * m - CentreLineOverhang, BossRadius * m - CentreLineOverhang);
    for (Pt h : {pr.H1(), pr.H2()}) d.CentreLines(h, r + CentreLineOverhang, r + CentreLineOverhang);
}

// ------------------------------------------------------ picture 4
// The two-view drawing at scale m from its top-left corner (x0, y0): the
// front view, then the plan this far below its top (model units), the
// wall's strip at the plan's top; the break line of the local section
// beside hole 1 and the section's strip up to the hole.
constexpr double PlanDrop = 80;
struct TwoViews {
    double x0, y0, m;
    double X(double x) const { return x0 + x * m; }
    double Y(double y) const { return y0 + y * m; }
    // The plan's top and the wall's back face in the plan; hole 1's edge
    // beyond its axis.
    double PlanTop() const { return Y(PlanDrop); }
    double WallBack() const { return Y(PlanDrop + WallThickness); }
    double Hole1Edge() const { return X(Hole1X) + HoleRadius * m; }
};
// The break line of the local section, from the plan's top to the wall's
// back face, a few design units beyond hole 1's edge.
std::array<Pt, 5> BreakLine(const TwoViews& v) {
    const double e = v.Hole1Edge(), top = v.PlanTop();
    return {{{e + 18, top}, {e + 16, top + 5}, {e + 11, top + 10}, {e + 10, top + 12}, {e + 9, v.WallBack()}}};
}
// The section's strips of the plan: the wall's strip from the break line
// back to hole 1's edge, and from the left edge to hole 1.
void SectionStrips(const TwoViews& v) {
    const std::array<Pt, 5> b = BreakLine(v);
    const double e = v.Hole1Edge();
    d.Path({b[0], b[1], b[2], b[3], b[4], {e, v.WallBack()}, {e, v.PlanTop()}, b[0]});
    CloseClipFigure();
    d.Rectangle({v.x0, v.PlanTop()}, {v.X(Hole1X) - HoleRadius * v.m, v.WallBack()});
}
void DiagonalHatch() {
    // From i = -150: on every shape of the client the lines reach the strip.
    for (int i = -150; i < 150; ++i) arcs.Line(WindowPoint{{0, 0}, {5.0 * i, 0}}, WindowPoint{{1, 1}, {5.0 * i, 0}});
}

// The front view (the wall over the base, the boss, the holes) above the
// plan (the wall's strip, the base, the boss's circle), the local section
// at hole 1 hatched, the centre lines.
void TwoViewDrawing(double left, double top) {
    const TwoViews v = {left + 110, top + 15, 1.1};
    const double m = v.m, x0 = v.x0, y0 = v.y0, u = v.X(BossX), h1 = v.X(Hole1X);
    const double right = v.X(PartLength), baseTop = v.Y(WallHeight), frontBottom = v.Y(WallHeight + BaseThickness);
    const double planBottom = v.Y(PlanDrop + WallThickness + BaseDepth),
                 bossCentre = v.Y(PlanDrop + WallThickness + BossY);
    const double holeY = v.Y(WallHeight - HoleLevel);
    HatchInside([&] { SectionStrips(v); }, DiagonalHatch);
    Select(ThickPen(Black));
    d.Path({{x0, y0}, {right, y0}, {right, frontBottom}, {x0, frontBottom}, {x0, y0}});
    d.Line({x0, baseTop}, {right, baseTop});
    d.Path({{x0, v.PlanTop()}, {right, v.PlanTop()}, {right, planBottom}, {x0, planBottom}, {x0, v.PlanTop()}});
    d.Line({x0, v.WallBack()}, {right, v.WallBack()});
    FullEllipseAt({u, bossCentre}, BossRadius * m, BossRadius * m);
    d.Path({{v.X(BossX - BossRadius), baseTop},
            {v.X(BossX - BossRadius), v.Y(WallHeight - BossHeight)},
            {v.X(BossX + BossRadius), v.Y(WallHeight - BossHeight)},
            {v.X(BossX + BossRadius), baseTop}});
    for (double hx : {v.X(Hole1X), v.X(Hole2X)}) d.Circle({hx, holeY}, HoleRadius * m);
    d.Line({h1 - HoleRadius * m, v.PlanTop()}, {h1 - HoleRadius * m, v.WallBack()});
    d.Line({h1 + HoleRadius * m, v.PlanTop()}, {h1 + HoleRadius * m, v.WallBack()});
    Select(AxisPen);
    d.Line({u, y0 - CentreLineOverhang}, {u, planBottom + CentreLineOverhang});
    d.Line({u - BossRadius * m - CentreLineOverhang, bossCentre}, {u + BossRadius * m + 10, bossCentre});
    for (double hx : {v.X(Hole1X), v.X(Hole2X)}) {
        d.Line({hx, v.PlanTop() - CentreLineOverhang}, {hx, v.WallBack() + CentreLineOverhang});
        d.Line({hx, holeY - HoleRadius * m - CentreLineOverhang}, {hx, holeY + HoleRadius * m + CentreLineOverhang});
        d.Line({hx - HoleRadius * m - CentreLineOverhang, holeY}, {hx + HoleRadius * m + 10, holeY});
    }
    Select(ThinPen(Black));
    const std::array<Pt, 5> b = BreakLine(v);
    d.Path({b[0], b[1], b[2], b[3], b[4]});
}

}  // namespace

void axonometry_quiz::PartView(short mode, short cell) {
    Select(ThinPen(DarkRed));
    if (mode == 0) Select(ColorBrush(White));
    else if (mode == 1) Select(HighlightBrush);
    const double l = AnswerLayout().pictureLeft[cell], t = AnswerLayout().pictureTop[cell];
    arcs.Rectangle({l, t}, {l + 300, t + 195});
    SelectTextColour(BlackText);
    switch (AnswerFlags[16 + cell]) {
    case 1: Isometry(IsometryAt({l + 80, t + 75}), mode); break;
    case 2: Dimetry(DimetryAt({l + 80, t + 50})); break;
    case 3: Oblique(ObliqueAt({l + 80, t + 42})); break;
    case 4: TwoViewDrawing(l, t); break;
    default: break;
    }
}
