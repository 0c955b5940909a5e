// Exercise 12.18, question 3: the angle bracket (a base plate, a wall with
// two holes and a boss on the base) in four pictures: rectangular isometry
// with a quarter of the wall cut away at hole 1, rectangular dimetry,
// oblique frontal dimetry and a two-view drawing with a local section.
// Points are design units, converted where they are drawn.
#include "chapters/ch12/ch12_part3.h"
#include "kit/space.h"

#include <cmath>
#include <vector>

namespace {


// The projection of the axonometric pictures: model (x, y, h) to design.
struct Projection {
    Pt o;
    double m;
    Pt ex, ey;
    double cx, cy;
    Pt Project(double x, double y, double h) const {
        return o + (m * x * cx) * ex + (m * y * cy) * ey + Pt{0, m * (55 - h)};
    }
};
Projection Pr;

// The pictures' free design points: lines, circles and boxes at the whole
// pixels of their points; the arcs boxed about their design centre.
const View d(DesignUnitsOnPixels);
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

// Named points of the part.
Pt W1() { return Pr.Project(0, 0, 55); }
Pt W2() { return Pr.Project(100, 0, 55); }
Pt W3() { return Pr.Project(100, 0, 0); }
Pt W4() { return Pr.Project(0, 0, 0); }
Pt W5() { return Pr.Project(0, -15, 55); }
Pt W6() { return Pr.Project(100, -15, 55); }
Pt W7() { return Pr.Project(0, -15, -15); }
Pt PointB1() { return Pr.Project(100, 55, 0); }
Pt B2() { return Pr.Project(0, 55, 0); }
Pt B3() { return Pr.Project(0, 55, -15); }
Pt B4() { return Pr.Project(100, 55, -15); }
Pt S0() { return Pr.Project(50, 27.5, 0); }
Pt PointS1() { return Pr.Project(50, 27.5, 22); }
Pt PointH1() { return Pr.Project(20, 0, 35); }
Pt H1b() { return Pr.Project(20, -15, 35); }
Pt PointH2() { return Pr.Project(80, 0, 35); }
Pt H2b() { return Pr.Project(80, -15, 35); }

// The boss of pictures 1 and 2: the front half of its foot, its top, its
// two silhouette lines.
void Boss(double A, double B) {
    const Pt s0 = S0(), s1 = PointS1();
    arcs.Arc(s0, A, B, {s0.x - A, s0.y}, {s0.x + A, s0.y});
    FullEllipseAt(s1, A, B);
    d.Line({s0.x - A, s0.y}, {s0.x - A, s1.y});
    d.Line({s0.x + A, s0.y}, {s0.x + A, s1.y});
}
// A centre line along the direction u through its middle, from -l1 to +l2.
void SegmentAlong(Pt middle, Pt u, double l1, double l2) { d.Line(middle - l1 * u, middle + l2 * u); }
void HoleCross(Pt centre, double a, double over) {
    d.Line({centre.x, centre.y - a - over}, {centre.x, centre.y + a + over});
    SegmentAlong(centre, Pr.ex, a + over, a + over);
}

// The outline as a path, clipped, hatched by `lines`, the clip removed.
void HatchInside(void (*outline)(), void (*lines)()) {
    BeginClipPath();
    outline();
    ClipToPath();
    Select(ThinPen(Black));
    lines();
    RemoveClip();
}

// ------------------------------------------------------ picture 1
double HoleA, HoleB;
Pt CutBlockCorner;
void VerticalFace() {
    const Pt top = PointH1() - Pt{0, HoleA};
    d.Path({top, Pr.Project(20, 0, 55), Pr.Project(20, -15, 55), H1b() - Pt{0, HoleA}, top});
    CloseClipFigure();
}
void HorizontalFace() {
    d.Path({Pr.Project(0, 0, 35), CutBlockCorner, CutBlockCorner - (15 * Pr.m) * Pr.ey, Pr.Project(0, -15, 35),
            Pr.Project(0, 0, 35)});
    CloseClipFigure();
}
void SlantHatch() {
    for (int i = -250; i < 250; ++i) arcs.WindowLine({{0, 0}, {3.0 * i + 500, 0}}, {{1, 1}, {3.0 * i, 0}});
}
void LevelHatch() {
    for (int i = 0; i < 250; ++i) arcs.LineAcross(2.5 * i);
}

void Isometry(short mode) {
    const double cos30 = std::cos(Radians(30)), sin30 = std::sin(Radians(30));
    Pr.m = 1.16;
    Pr.ex = {cos30, -sin30};
    Pr.ey = {cos30, sin30};
    Pr.cx = Pr.cy = 1;
    const double m = Pr.m, A = 1.22 * 20 * m, B = 0.71 * 20 * m;
    const double a = 1.22 * 10 * m, b = 0.71 * 10 * m, k = -1 / std::tan(Radians(30));
    HoleA = a;
    HoleB = b;
    Select(ThickPen(Black));
    d.Path({Pr.Project(20, 0, 55), W2(), W3(), PointB1(), B2(), W4(), Pr.Project(0, 0, 35)});
    const Pt w4 = W4(), s0 = S0(), s1 = PointS1();
    const double kj = -std::tan(Radians(30));
    const double t1x = s0.x - A;
    d.Line(w4, {t1x, w4.y + kj * (t1x - w4.x)});
    const Crossings found = IntersectLineEllipse(s1.x, s1.y, A, B, w4.x, w4.y, kj);
    d.Line(W3(), {found.a.x, found.a.y});
    d.Path({Pr.Project(0, -15, 35), W7(), B3(), B4(), PointB1()});
    d.Line(B3(), B2());
    d.Path({Pr.Project(20, -15, 55), W6(), W2()});
    Boss(A, B);
    const Pt h1 = PointH1();
    Dodecagon(h1, a + 1, b + 1, k);
    // The removed block, wiped in the cell's ground colour.
    CutBlockCorner = h1 - a * Pr.ex;
    if (mode == 1) SelectTempPen(TemporaryPen, PS_SOLID, 1, 10551295);
    else Select(ThinPen(White));
    d.Rectangle(CutBlockCorner, {h1.x + 1, Pr.Project(20, 0, 55).y});
    if (mode == 1) ReleaseTempPen(TemporaryPen, ThickPen(Black));
    Select(ThickPen(Black));
    HalfDodecagon(H1b(), a, b, k);
    Dodecagon(PointH2(), a, b, k);
    VerticalFace();
    HorizontalFace();
    HatchInside(VerticalFace, SlantHatch);
    HatchInside(HorizontalFace, LevelHatch);
    Select(AxisPen);
    SegmentAlong(s1, Pr.ex, 20 * m + 5, 20 * m + 5);
    SegmentAlong(s1, Pr.ey, 20 * m + 5, 20 * m + 5);
    HoleCross(h1, a, 5);
    HoleCross(PointH2(), a, 5);
    const Pt hb = H1b();
    d.Line(h1 + 0.2 * (h1 - hb), hb + 0.2 * (hb - h1));
    Select(ThinPen(Black));
    d.Line({hb.x, hb.y - a + 8}, {hb.x, hb.y + a - 8});
    SegmentAlong(hb, Pr.ex, 8, 8);
}

// ------------------------------------------------------ picture 2
void Dimetry() {
    const double ax = Radians(7 + 10 / 60.0), ay = Radians(42 + 25 / 60.0);
    Pr.m = 1.35;
    Pr.ex = {std::cos(ax), -std::sin(ax)};
    Pr.ey = {std::cos(ay), std::sin(ay)};
    Pr.cx = 1;
    Pr.cy = 0.5;
    const double m = Pr.m, A = 1.06 * 20 * m, B = 0.35 * 20 * m;
    const double a = 1.06 * 10 * m, b = 0.95 * 10 * m, k = -1 / std::tan(ay);
    Select(ThickPen(Black));
    d.Path({W1(), W2(), W3(), PointB1(), B2(), W4(), W1()});
    const Pt w4 = W4(), w3 = W3(), s0 = S0();
    const double kj = -std::tan(ax);
    d.Line(w4, {s0.x - A, w4.y + kj * (s0.x - A - w4.x)});
    d.Line(w3, {s0.x + A, w4.y + kj * (s0.x + A - w4.x)});
    d.Path({W1(), W5(), W7(), B3(), B4(), PointB1()});
    d.Line(B3(), B2());
    d.Path({W5(), W6(), W2()});
    Boss(A, B);
    Dodecagon(PointH1(), a, b, k);
    HalfDodecagon(H1b(), a, b, k);
    Dodecagon(PointH2(), a, b, k);
    HalfDodecagon(H2b(), a, b, k);
    Select(AxisPen);
    const Pt s1 = PointS1();
    SegmentAlong(s1, Pr.ex, 20 * m + 5, 20 * m + 5);
    SegmentAlong(s1, Pr.ey, 20 * m - 5, 20 * m - 5);
    HoleCross(PointH1(), a, 5);
    HoleCross(PointH2(), a, 5);
}

// ------------------------------------------------------ picture 3
void Oblique() {
    const double cos45 = std::cos(Radians(45)), sin45 = std::sin(Radians(45));
    Pr.m = 1.3;
    Pr.ex = {1, 0};
    Pr.ey = {cos45, sin45};
    Pr.cx = 1;
    Pr.cy = 0.5;
    const double m = Pr.m, A = 1.07 * 20 * m, B = 0.33 * 20 * m, r = 10 * m, k = std::tan(Radians(7));
    Select(ThickPen(Black));
    d.Path({W1(), W2(), W3(), PointB1(), B2(), W4(), W1()});
    d.Path({W1(), W5(), W7(), B3(), B4(), PointB1()});
    d.Line(B3(), B2());
    d.Path({W5(), W6(), W2()});
    const Pt s0 = S0(), s1 = PointS1();
    const std::vector<POINT> rimAtS0 = EllipsePoints(s0.x, s0.y, A, B, k, 100);
    DrawPointPathScaled(rimAtS0.data(), 101);
    const Pt t1 = PixelPt(rimAtS0[100]);
    const Pt t2 = {rimAtS0[0].x + 1.0, static_cast<double>(rimAtS0[0].y)};
    DrawPointPathScaled(EllipsePoints(s1.x, s1.y, A, B, k, 100));
    const Pt w4 = W4(), w3 = W3();
    d.Line(w4, {t1.x, w4.y});
    d.Line(w3, {t2.x, w3.y});
    for (Pt h : {PointH1(), PointH2()}) FullEllipseAt(h, r, r);
    const Pt holes[2][2] = {{PointH1(), H1b()}, {PointH2(), H2b()}};
    for (const auto& hole : holes) {
        const Crossings holeCrossings = IntersectCircles(hole[0], r, hole[1], r);
        const Pt arcCentre = hole[1] + Pt{1, 1}, i1 = Pt{holeCrossings.a.x, holeCrossings.a.y} + Pt{1, 1},
                 i2 = Pt{holeCrossings.b.x, holeCrossings.b.y} + Pt{1, 1};
        arcs.Arc(arcCentre, r, r, i1, i2);
    }
    d.Line(t1, t1 - Pt{0, 22 * m});
    d.Line(t2, t2 - Pt{0, 22 * m - 1});
    Select(AxisPen);
    SegmentAlong(s1, Pr.ex, 20 * m + 5, 20 * m + 5);
    SegmentAlong(s1, Pr.ey, 20 * m - 5, 20 * m - 5);
    for (Pt h : {PointH1(), PointH2()}) {
        d.Line({h.x, h.y - r - 5}, {h.x, h.y + r + 5});
        d.Line({h.x - r - 5, h.y}, {h.x + r + 5, h.y});
    }
}

// ------------------------------------------------------ picture 4
Pt Picture4Origin;
double Picture4Scale;
void SectionStrips() {
    const double x0 = Picture4Origin.x, y0 = Picture4Origin.y, m = Picture4Scale, h1 = x0 + 20 * m, e = h1 + 10 * m;
    d.Path({{e + 18, y0 + 80 * m},
            {e + 16, y0 + 80 * m + 5},
            {e + 11, y0 + 80 * m + 10},
            {e + 10, y0 + 80 * m + 12},
            {e + 9, y0 + 95 * m},
            {e, y0 + 95 * m},
            {e, y0 + 80 * m},
            {e + 18, y0 + 80 * m}});
    CloseClipFigure();
    d.Rectangle({x0, y0 + 80 * m}, {h1 - 10 * m, y0 + 95 * m});
}
void DiagonalHatch() {
    // From i = -150: on every shape of the client the lines reach the strip.
    for (int i = -150; i < 150; ++i) arcs.WindowLine({{0, 0}, {5.0 * i, 0}}, {{1, 1}, {5.0 * i, 0}});
}

void TwoViewDrawing(double left, double top) {
    const double m = 1.1, x0 = left + 110, y0 = top + 15, u = x0 + 50 * m, h1 = x0 + 20 * m, e = h1 + 10 * m;
    Picture4Origin = {x0, y0};
    Picture4Scale = m;
    HatchInside(SectionStrips, DiagonalHatch);
    Select(ThickPen(Black));
    d.Path({{x0, y0}, {x0 + 100 * m, y0}, {x0 + 100 * m, y0 + 70 * m}, {x0, y0 + 70 * m}, {x0, y0}});
    d.Line({x0, y0 + 55 * m}, {x0 + 100 * m, y0 + 55 * m});
    d.Path({{x0, y0 + 80 * m},
            {x0 + 100 * m, y0 + 80 * m},
            {x0 + 100 * m, y0 + 150 * m},
            {x0, y0 + 150 * m},
            {x0, y0 + 80 * m}});
    d.Line({x0, y0 + 95 * m}, {x0 + 100 * m, y0 + 95 * m});
    FullEllipseAt({u, y0 + 122.5 * m}, 20 * m, 20 * m);
    d.Path({{x0 + 30 * m, y0 + 55 * m},
            {x0 + 30 * m, y0 + 33 * m},
            {x0 + 70 * m, y0 + 33 * m},
            {x0 + 70 * m, y0 + 55 * m}});
    for (double hx : {x0 + 20 * m, x0 + 80 * m}) d.EllipseOutline({hx, y0 + 20 * m}, 10 * m);
    d.Line({h1 - 10 * m, y0 + 80 * m}, {h1 - 10 * m, y0 + 95 * m});
    d.Line({h1 + 10 * m, y0 + 80 * m}, {h1 + 10 * m, y0 + 95 * m});
    Select(AxisPen);
    d.Line({u, y0 - 5}, {u, y0 + 150 * m + 5});
    d.Line({u - 20 * m - 5, y0 + 122.5 * m}, {u + 20 * m + 10, y0 + 122.5 * m});
    for (double hx : {x0 + 20 * m, x0 + 80 * m}) {
        d.Line({hx, y0 + 80 * m - 5}, {hx, y0 + 95 * m + 5});
        const double hy = y0 + 20 * m;
        d.Line({hx, hy - 10 * m - 5}, {hx, hy + 10 * m + 5});
        d.Line({hx - 10 * m - 5, hy}, {hx + 10 * m + 10, hy});
    }
    Select(ThinPen(Black));
    d.Path({{e + 18, y0 + 80 * m},
            {e + 16, y0 + 80 * m + 5},
            {e + 11, y0 + 80 * m + 10},
            {e + 10, y0 + 80 * m + 12},
            {e + 9, y0 + 95 * m}});
}

}  // namespace

void quiz12_18::PartView(short mode, short cell) {
    Select(ThinPen(DarkRed));
    if (mode == 0) Select(ColorBrush(White));
    else if (mode == 1) Select(HighlightBrush);
    const double l = Answers.pictureLeft[cell], t = Answers.pictureTop[cell];
    arcs.Rectangle({l, t}, {l + 300, t + 195});
    SelectTextColour(BlackText);
    switch (AnswerFlags[16 + cell]) {
    case 1:
        Pr.o = {l + 80, t + 75};
        Isometry(mode);
        break;
    case 2:
        Pr.o = {l + 80, t + 50};
        Dimetry();
        break;
    case 3:
        Pr.o = {l + 80, t + 42};
        Oblique();
        break;
    case 4: TwoViewDrawing(l, t); break;
    default: break;
    }
}
