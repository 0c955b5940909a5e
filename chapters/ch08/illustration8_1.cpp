// Illustration 8.1: the surface.  A text screen of definitions; the contour
// line k and the outline k' of a body on a plane П; a sphere in Monge's
// drawing with its frontal outline and line of visibility, points given by
// one projection each (the steps from SphereInMonge to PointsByFrontView);
// an open torus as a wire frame; two shaded spheres.
//
// The torus routines PlaceTorusGenerator and DrawTorusParallel live here and
// serve 8.5 as well.
#include "chapters/ch08/ch08.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>

namespace {

// The construction's points and lengths are design values, drawn through
// this drawing; the torus routines below draw through it too.
const View d(DesignUnits);

// The step-1 picture is given in the frame of its card sketch and drawn
// magnified 2.3 times.
double MapX(double u) { return 2.3 * u - 310; }
double MapY(double v) { return 2.3 * v - 300; }
double MapA(double a) { return 2.3 * a; }

// One projecting line of the contour line's picture (ContourLine) in the
// source frame, with a design drop.
struct Ray {
    double u1, v, u2, drop;
};
// clang-format off
const Ray VisibleRays[] = {
    {312, 183, 449, 1}, {312, 252, 449, 0}, {312, 191, 464, 0}, {312, 218, 474, 0},
    {312, 244, 464, 0}, {312, 232, 329, 0}, {400, 232, 426, 0}, {312, 203, 329, 0},
    {400, 203, 426, 0},
};
// clang-format on
const Ray HiddenRays[] = {{329, 203, 400, 0}, {329, 232, 400, 0}};

// A point of the contour line's picture (ContourLine): its mark at the
// source point plus a design shift and its label at the source point plus
// a design offset.
struct MarkedPoint {
    double u, v, sx, sy;
    const char* name;
    double dx, dy;
};
// clang-format off
const MarkedPoint ContourAndOutlinePoints[] = {
    {358, 183, 0, 2, "1", 0, -17},   {358, 191, 22, 0, "2", 12, 2},  {358, 218, 36, 0, "3", 26, 2},
    {358, 244, 22, 0, "4", 12, -18}, {358, 252, 0, -1, "5", 0, 2},   {358, 232, -33, 0, "6", -29, -17},
    {358, 203, -32, 0, "7", -29, 2}, {449, 183, 0, 2, "1'", 0, -16}, {464, 191, 0, 0, "2'", -12, 2},
    {474, 218, 0, 0, "3'", -15, 2},  {464, 244, 1, 0, "4'", -9, -18}, {449, 252, 0, -1, "5'", 0, 1},
    {426, 232, 1, 0, "6'", 6, -17},  {426, 203, 2, 0, "7'", 6, 2},
};
// clang-format on

void DrawRay(const Ray& r) { d.Line(Pt{MapX(r.u1), MapY(r.v) + r.drop}, Pt{MapX(r.u2), MapY(r.v) + r.drop}); }

void ContourAndOutline() {
    const double kx = MapX(358), ky = MapY(218);
    const double ka = MapA(16), kb = MapA(33) + 1;
    Select(ThinPen(White));
    Select(TanBrush);
    d.Polygon({Pt{655, 70}, Pt{792, 120}, Pt{792, 330}, Pt{655, 280}});
    Select(DashedEmeraldPen);
    for (const Ray& r : HiddenRays) DrawRay(r);
    Select(DashedPen(Blue));
    d.Arc(Pt{kx, ky}, ka, kb, -100, 100, FirstToSecond);
    Select(EmeraldPen);
    Select(ColorBrush(White));
    for (const Ray& r : VisibleRays) DrawRay(r);
    Select(ThickPen(Violet));
    d.Ellipse({MapX(449), MapY(218)}, MapA(25), MapA(34));
    d.Arc(Pt{kx, ky}, ka, kb, -100, 100, SecondToFirst);
    d.Arc(Pt{kx, ky}, MapA(34), -100, 100, FirstToFirst);
    d.Arc(Pt{kx, ky}, MapA(46), MapA(34), -100, 100, SecondToFirst);
    Select(ThinPen(DarkBlue));
    for (const MarkedPoint& p : ContourAndOutlinePoints) d.Dots({Pt{MapX(p.u) + p.sx, MapY(p.v) + p.sy}}, 3);
    SelectTextColour(BlackText);
    LabelFont(16, Times, Regular);
    for (const MarkedPoint& p : ContourAndOutlinePoints) d.Label(Pt{MapX(p.u), MapY(p.v)}, p.dx, p.dy, p.name);
    ReleaseFont();
    d.Labels(23, Times, Italic, {FreeLabel{{0, 0}, 555, 170, "k"}, {{0, 0}, 752, 170, "k'"}});
    d.Labels(24, Times, Regular, {FreeLabel{{0, 0}, 635, 65, "П"}});
}

// The sphere of the steps from SphereInMonge to PointsByFrontView.
double SphereX() { return 600; }
double SphereFrontY() { return 120; }
double SphereTopY() { return 360; }
double SphereR() { return 100; }

void SphereDrawing() {
    Select(ThinPen(Black));
    d.Line(Pt{430, 240}, WindowEdge::Right);
    CentreCross(d, {SphereX(), SphereFrontY()}, 10);
    CentreCross(d, {SphereX(), SphereTopY()}, 10);
    Select(ThinPen(DarkBlue));
    d.Circle({SphereX(), SphereFrontY()}, SphereR());
    d.Circle({SphereX(), SphereTopY()}, SphereR());
}

// The names of A and B in the horizontal view (a, b) and in the frontal one
// (af, bf).
void PointABLabels(Pt a, Pt b, Pt af, Pt bf) {
    d.Labels(19, Times, Italic,
             {FreeLabel{a, 8, -5, "A'"}, {b, -24, -2, "B'"}, {af, 8, -5, "A''"}, {bf, -28, -5, "B''"}});
}

void PointsFromTop() {
    const double R = SphereR(), cx = SphereX();
    const double ax = cx - 0.7 * R, ay = SphereTopY() - 50;
    const double bx = cx + 0.6 * R, by = SphereTopY() + 50;
    auto frontY = [&](double x, double y) {
        const double d = y - SphereTopY(), e = x - cx;
        const double q2 = R * R - d * d;
        return SphereFrontY() - ClampedRoot(q2 - e * e);
    };
    const double afy = frontY(ax, ay), bfy = frontY(bx, by);
    Select(ThinPen(White));
    Select(LavenderGreyBrush);
    d.Chord({cx, SphereTopY()}, R, R, {cx + R, SphereTopY()}, {cx - R, SphereTopY()});
    Select(ThinPen(DarkBlue));
    d.Dots({Pt{ax, afy}}, 3);
    d.Circle({cx, SphereTopY()}, R);
    d.Line(ThickPen(DarkBlue), Pt{cx - R, SphereTopY()}, Pt{cx + R, SphereTopY()});
    d.Line(ThinPen(Black), Pt{cx, SphereTopY() - 10}, Pt{cx, SphereTopY() + 10});
    Select(ColorBrush(DarkBlue));
    d.Dots({Pt{ax, ay}}, 3);
    d.Dots({Pt{bx, by}}, 3);
    d.Dots({Pt{bx, bfy}}, 3);
    d.Circle({cx, SphereFrontY()}, R);
    PointABLabels({ax, ay}, {bx, by}, {ax, afy}, {bx, bfy});
}

void PointsFromFront() {
    const double R = SphereR(), cx = SphereX();
    const double ax = cx - 0.5 * R, afy = SphereFrontY() + 60;
    const double bx = cx + 0.4 * R, bfy = SphereFrontY() - 75;
    auto topY = [&](double x, double y) {
        const double d = y - SphereFrontY(), e = x - cx;
        const double q2 = R * R - d * d;
        return SphereTopY() + ClampedRoot(q2 - e * e);
    };
    const double ay = topY(ax, afy), by = topY(bx, bfy);
    Select(ThinPen(White));
    Select(LavenderGreyBrush);
    d.Chord({cx, SphereFrontY()}, R, R, {cx - R, SphereFrontY()}, {cx + R, SphereFrontY()});
    d.Line(ThickPen(Red), Pt{cx - R, SphereFrontY()}, Pt{cx + R, SphereFrontY()});
    Select(ThinPen(DarkBlue));
    d.Circle({cx, SphereFrontY()}, R);
    d.Line(ThinPen(Black), Pt{cx, SphereFrontY() - 10}, Pt{cx, SphereFrontY() + 10});
    Select(ThinPen(Red));
    d.Dots({Pt{ax, ay}}, 3);
    Select(ColorBrush(Red));
    d.Dots({Pt{ax, afy}}, 3);
    d.Dots({Pt{bx, by}}, 3);
    d.Dots({Pt{bx, bfy}}, 3);
    PointABLabels({ax, ay}, {bx, by}, {ax, afy}, {bx, bfy});
}

// The torus of this item: 8.5's at 0.9 of its size, further right.
constexpr TorusFigure Torus = {.centreX = 600, .centreY = 335, .equatorY = 80, .R = 0.9 * 120, .r = 0.9 * 65};

void TorusDrawing() {
    Select(ThinPen(DarkBlue));
    DrawTorusSurfaceLines(Torus);
    Select(ThickPen(DarkBlue));
    DrawTorusOutline(Torus);
    Select(ThinPen(Black));
    CentreCross(d, {Torus.centreX, Torus.centreY}, 10);
}

void ShadedSpheres() {
    WhiteToBottomRight(400, 0);
    ShadeDiskLines({600, 150}, 120, 255, 255, 160);
    d.ShadedDisc({600, 420}, 120, Tint{255, 255, 160});
    Select(ThinPen(Black));
    CentreCross(d, {600, 420}, 10);
}

}  // namespace

void DrawTorusSurfaceLines(const TorusFigure& torus) {
    const double R = torus.R, r = torus.r;
    // Twenty meridians, phi = k pi / 10; the front view shows the generator
    // ellipses of the first quarter (left halves) and of the second (right
    // halves) only.
    for (int k = 1; k <= 20; ++k) {
        const TorusGenerator g = PlaceTorusGenerator(torus, k * 0.1 * Pi);
        d.Line(Pt{g.outer.x, g.outer.y}, Pt{g.inner.x, g.inner.y});
        if (k < 5) d.Arc(Pt{g.centreX, torus.equatorY}, g.semiAxis, r, -100, 100, FirstToSecond);
        else if (k > 5 && k < 10) d.Arc(Pt{g.centreX, torus.equatorY}, g.semiAxis, r, -100, 100, SecondToFirst);
    }
    d.Line(Pt{torus.centreX, torus.equatorY - r}, Pt{torus.centreX, torus.equatorY + r});
    // The parallels at r/2 and at 0.86 r above and below the equator.
    DrawTorusParallel(torus, torus.equatorY - r / 2, torus.equatorY + r / 2);
    DrawTorusParallel(torus, torus.equatorY - r + 0.28 * r / 2, torus.equatorY + r - 0.28 * r / 2);
    d.Line(Pt{torus.centreX - R - r, torus.equatorY}, Pt{torus.centreX + R + r, torus.equatorY});
    d.Circle({torus.centreX, torus.centreY}, R);
}

void DrawTorusOutline(const TorusFigure& torus) {
    const double R = torus.R, r = torus.r;
    d.Circle({torus.centreX, torus.centreY}, R + r);
    d.Circle({torus.centreX, torus.centreY}, R - r);
    d.Arc(Pt{torus.centreX - R, torus.equatorY}, r, -100, 100, FirstToFirst);
    d.Arc(Pt{torus.centreX + R, torus.equatorY}, r, 100, -100, FirstToFirst);
    d.Line(Pt{torus.centreX - R, torus.equatorY - r}, Pt{torus.centreX + R, torus.equatorY - r});
    d.Line(Pt{torus.centreX - R, torus.equatorY + r}, Pt{torus.centreX + R, torus.equatorY + r});
}

TorusGenerator PlaceTorusGenerator(const TorusFigure& torus, double phi) {
    const double cosPhi = std::cos(phi), sinPhi = std::sin(phi);
    TorusGenerator g;
    g.inner = {torus.centreX - cosPhi * (torus.R - torus.r), torus.centreY - sinPhi * (torus.R - torus.r)};
    g.outer = {torus.centreX - cosPhi * (torus.R + torus.r), torus.centreY - sinPhi * (torus.R + torus.r)};
    g.centreX = torus.centreX - cosPhi * torus.R;
    g.semiAxis = cosPhi * torus.r;
    return g;
}

TorusParallelRadii DrawTorusParallel(const TorusFigure& torus, double upperY, double lowerY) {
    const Crossings parallelCrossings = LineMeetsCircle({torus.centreX - torus.R, torus.equatorY}, torus.r, {0, upperY},
                                                        0);
    const TorusParallelRadii radii = {std::fabs(torus.centreX - parallelCrossings.b.x),
                                      std::fabs(torus.centreX - parallelCrossings.a.x)};
    d.Line(Pt{torus.centreX - radii.outer, upperY}, Pt{torus.centreX + radii.outer, upperY});
    d.Line(Pt{torus.centreX - radii.outer, lowerY}, Pt{torus.centreX + radii.outer, lowerY});
    d.Circle({torus.centreX, torus.centreY}, radii.inner);
    d.Circle({torus.centreX, torus.centreY}, radii.outer);
    return radii;
}

namespace {

void Definitions() {
    SetCaption("    8.1  Поверхность");
    Text8_1Page1();
}

void ContourLine() {
    ClearScreen();
    ContourAndOutline();
    Text8_1Page2();
    Text8_1Page4();
}

void SphereInMonge() {
    ClearScreen();
    SphereDrawing();
    Text8_1Page2();
}

void FrontalOutline() {
    const double R = SphereR();
    Select(ThickPen(DarkBlue));
    d.Circle({SphereX(), SphereFrontY()}, R);
    d.Line(Pt{SphereX() - R, SphereTopY()}, Pt{SphereX() + R, SphereTopY()});
    d.Labels(22, Times, Italic,
             {FreeLabel{{SphereX() + 0.7 * R, SphereFrontY() - 0.9 * R}, 0, -5, "m''"},
              {{SphereX() + 0.7 * R, SphereTopY()}, 0, 2, "m'"}});
    Text8_1Page5();
}

void PointsByTopView() { PointsFromTop(); }

void HorizontalOutline() {
    ClearScreen();
    SphereDrawing();
    const double R = SphereR();
    Select(ThickPen(Red));
    d.Circle({SphereX(), SphereTopY()}, R);
    d.Line(Pt{SphereX() - R, SphereFrontY()}, Pt{SphereX() + R, SphereFrontY()});
    d.Labels(22, Times, Italic,
             {FreeLabel{{SphereX() - 0.8 * R, SphereTopY() - 0.9 * R}, 0, -5, "n'"},
              {{SphereX() - 0.8 * R, SphereFrontY()}, 0, -22, "n''"}});
    Text8_1Page2();
    Text8_1Page6();
}

void PointsByFrontView() { PointsFromFront(); }

void OpenTorus() {
    ClearScreen();
    TorusDrawing();
    Text8_1Page3();
    Text8_1Page7();
}

void TwoShadedSpheres() {
    ShadedSpheres();
    Text8_1Page3();
    Text8_1Page8();
}

const StepRoutine Steps[] = {Definitions,       ContourLine,       SphereInMonge, FrontalOutline,  PointsByTopView,
                             HorizontalOutline, PointsByFrontView, OpenTorus,     TwoShadedSpheres};

}  // namespace

void Illustration8_1() { RunStep(Steps); }
