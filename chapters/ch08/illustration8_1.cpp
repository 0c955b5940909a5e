// Illustration 8.1: the surface.  A text screen of definitions (step 0); the
// contour line k and the outline k' of a body on a plane П (step 1); a sphere
// in Monge's drawing with its frontal outline and line of visibility, points
// given by one projection each (steps 2-6); an open torus as a wire frame
// (step 7); two shaded spheres (step 8).
//
// The torus routines PlaceTorusGenerator and DrawTorusParallel live here and
// serve 8.5 as well.
#include "chapters/ch08/ch08.h"
#include "kit/drawing.h"

#include <cmath>

namespace {

// The step-1 picture is given in the frame of its card sketch and drawn
// magnified 2.3 times.
double MapX(double u) { return (2.3 * u - 310) * ScaleX; }
double MapY(double v) { return (2.3 * v - 300) * ScaleY; }
double MapAX(double a) { return 2.3 * a * ScaleX; }
double MapAY(double b) { return 2.3 * b * ScaleY; }

// One projecting line of step 1 in the source frame, with a design drop.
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

// A point of step 1: its mark at the source point plus a design shift and
// its label at the source point plus a design offset.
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

void DrawRay(const Ray& r) {
    DrawLine(MapX(r.u1), MapY(r.v) + r.drop * ScaleY, MapX(r.u2), MapY(r.v) + r.drop * ScaleY);
}

void ContourAndOutline() {
    const double kx = MapX(358), ky = MapY(218);
    const double ka = MapAX(16), kb = MapAY(33) + ScaleY;
    Select(ThinPen(White));
    Select(TanBrush);
    const double plane[4][2] = {{655, 70}, {792, 120}, {792, 330}, {655, 280}};
    POINT outline[4];
    for (int i = 0; i < 4; ++i) outline[i] = {DevX(plane[i][0]), DevY(plane[i][1])};
    DrawPolygon(outline, 4);
    Select(DashedEmeraldPen);
    for (const Ray& r : HiddenRays) DrawRay(r);
    Select(DashedPen(Blue));
    DrawEllipseArcBetweenSlopes(kx, ky, ka, kb, -100, 100, FirstToSecond);
    Select(EmeraldPen);
    Select(ColorBrush(White));
    for (const Ray& r : VisibleRays) DrawRay(r);
    Select(ThickPen(Violet));
    EllipseOutline({MapX(449), MapY(218)}, MapAX(25), MapAY(34));
    DrawEllipseArcBetweenSlopes(kx, ky, ka, kb, -100, 100, SecondToFirst);
    DrawCircleArcBetweenSlopes(kx, ky, MapAY(34), -100, 100, FirstToFirst);
    DrawEllipseArcBetweenSlopes(kx, ky, MapAX(46), MapAY(34), -100, 100, SecondToFirst);
    Select(ThinPen(DarkBlue));
    for (const MarkedPoint& p : ContourAndOutlinePoints)
        DrawCircle(MapX(p.u) + p.sx * ScaleX, MapY(p.v) + p.sy * ScaleY, 3 * ScaleY);
    SelectTextColour(BlackText);
    LabelFont(16, Times, Regular);
    for (const MarkedPoint& p : ContourAndOutlinePoints) Label(MapX(p.u), MapY(p.v), p.dx, p.dy, p.name);
    ReleaseFont();
    Labels(23, Times, Italic, {{0, 0, 555, 170, "k"}, {0, 0, 752, 170, "k'"}});
    Labels(24, Times, Regular, {{0, 0, 635, 65, "П"}});
}

// The sphere of steps 2 to 6.
double SphereX() { return 600 * ScaleX; }
double SphereFrontY() { return 120 * ScaleY; }
double SphereTopY() { return 360 * ScaleY; }
double SphereR() { return 100 * ScaleY; }

void SphereDrawing() {
    Select(ThinPen(Black));
    DrawLine(430 * ScaleX, 240 * ScaleY, ScreenWidth, 240 * ScaleY);
    CentreCross(SphereX(), SphereFrontY(), 10);
    CentreCross(SphereX(), SphereTopY(), 10);
    Select(ThinPen(DarkBlue));
    EllipseOutline({SphereX(), SphereFrontY()}, SphereR());
    EllipseOutline({SphereX(), SphereTopY()}, SphereR());
}

// The names of A and B in the horizontal view (a, b) and in the frontal one
// (af, bf).
void PointABLabels(Pt a, Pt b, Pt af, Pt bf) {
    Labels(19, Times, Italic,
           {LabelNear(a, 8, -5, "A'"), LabelNear(b, -24, -2, "B'"), LabelNear(af, 8, -5, "A''"),
            LabelNear(bf, -28, -5, "B''")});
}

void PointsFromTop() {
    const double R = SphereR(), cx = SphereX();
    const double ax = cx - 0.7 * R, ay = SphereTopY() - 50 * ScaleY;
    const double bx = cx + 0.6 * R, by = SphereTopY() + 50 * ScaleY;
    auto frontY = [&](double x, double y) {
        const double d = y - SphereTopY(), e = x - cx;
        const double q2 = R * R - d * d;
        return SphereFrontY() - ClampedRoot(q2 - e * e);
    };
    const double afy = frontY(ax, ay), bfy = frontY(bx, by);
    Select(ThinPen(White));
    Select(LavenderGreyBrush);
    DrawChord(CurveBox::AboutDevice({cx, SphereTopY()}, R, R), {cx + R, SphereTopY()}, {cx - R, SphereTopY()});
    Select(ThinPen(DarkBlue));
    DrawCircle(ax, afy, 3 * ScaleY);
    EllipseOutline({cx, SphereTopY()}, R);
    Select(ThickPen(DarkBlue));
    DrawLine(cx - R, SphereTopY(), cx + R, SphereTopY());
    Select(ThinPen(Black));
    DrawLine(cx, SphereTopY() - 10 * ScaleY, cx, SphereTopY() + 10 * ScaleY);
    Select(ColorBrush(DarkBlue));
    DrawCircle(ax, ay, 3 * ScaleY);
    DrawCircle(bx, by, 3 * ScaleY);
    DrawCircle(bx, bfy, 3 * ScaleY);
    EllipseOutline({cx, SphereFrontY()}, R);
    PointABLabels({ax, ay}, {bx, by}, {ax, afy}, {bx, bfy});
}

void PointsFromFront() {
    const double R = SphereR(), cx = SphereX();
    const double ax = cx - 0.5 * R, afy = SphereFrontY() + 60 * ScaleY;
    const double bx = cx + 0.4 * R, bfy = SphereFrontY() - 75 * ScaleY;
    auto topY = [&](double x, double y) {
        const double d = y - SphereFrontY(), e = x - cx;
        const double q2 = R * R - d * d;
        return SphereTopY() + ClampedRoot(q2 - e * e);
    };
    const double ay = topY(ax, afy), by = topY(bx, bfy);
    Select(ThinPen(White));
    Select(LavenderGreyBrush);
    DrawChord(CurveBox::AboutDevice({cx, SphereFrontY()}, R, R), {cx - R, SphereFrontY()}, {cx + R, SphereFrontY()});
    Select(ThickPen(Red));
    DrawLine(cx - R, SphereFrontY(), cx + R, SphereFrontY());
    Select(ThinPen(DarkBlue));
    EllipseOutline({cx, SphereFrontY()}, R);
    Select(ThinPen(Black));
    DrawLine(cx, SphereFrontY() - 10 * ScaleY, cx, SphereFrontY() + 10 * ScaleY);
    Select(ThinPen(Red));
    DrawCircle(ax, ay, 3 * ScaleY);
    Select(ColorBrush(Red));
    DrawCircle(ax, afy, 3 * ScaleY);
    DrawCircle(bx, by, 3 * ScaleY);
    DrawCircle(bx, bfy, 3 * ScaleY);
    PointABLabels({ax, ay}, {bx, by}, {ax, afy}, {bx, bfy});
}

void TorusDrawing() {
    Torus.centreX = 600 * ScaleX;
    Torus.centreY = 335 * ScaleY;
    Torus.equatorY = 80 * ScaleY;
    Torus.R = 0.9 * 120 * ScaleY;
    Torus.r = 0.9 * 65 * ScaleY;
    Select(ThinPen(DarkBlue));
    DrawTorusSurfaceLines();
    Select(ThickPen(DarkBlue));
    DrawTorusOutline();
    Select(ThinPen(Black));
    CentreCross(Torus.centreX, Torus.centreY, 10);
}

void ShadedSpheres() {
    WhiteRectPx(400 * ScaleX, 0, ScreenWidth, ScreenHeight);
    const int cx = Trunc(600 * ScaleX), R = Trunc(120 * ScaleY);
    ShadeDiskLines(cx, Trunc(150 * ScaleY), R, 255, 255, 160);
    ShadeDiskPixels(cx, Trunc(420 * ScaleY), R, 255, 255, 160);
    Select(ThinPen(Black));
    CentreCross(cx, Trunc(420 * ScaleY), 10);
}

}  // namespace

TorusFigure Torus;

void DrawTorusSurfaceLines() {
    const double R = Torus.R, r = Torus.r;
    // Twenty meridians, phi = k pi / 10; the front view shows the generator
    // ellipses of the first quarter (left halves) and of the second (right
    // halves) only.
    for (int k = 1; k <= 20; ++k) {
        const TorusGenerator g = PlaceTorusGenerator(k * 0.1 * Pi);
        DrawLine(g.outer.x, g.outer.y, g.inner.x, g.inner.y);
        if (k < 5) DrawEllipseArcBetweenSlopes(g.centreX, Torus.equatorY, g.semiAxis, r, -100, 100, FirstToSecond);
        else if (k > 5 && k < 10)
            DrawEllipseArcBetweenSlopes(g.centreX, Torus.equatorY, g.semiAxis, r, -100, 100, SecondToFirst);
    }
    DrawLine(Torus.centreX, Torus.equatorY - r, Torus.centreX, Torus.equatorY + r);
    // The parallels at r/2 and at 0.86 r above and below the equator.
    DrawTorusParallel(Torus.equatorY - r / 2, Torus.equatorY + r / 2);
    DrawTorusParallel(Torus.equatorY - r + 0.28 * r / 2, Torus.equatorY + r - 0.28 * r / 2);
    DrawLine(Torus.centreX - R - r, Torus.equatorY, Torus.centreX + R + r, Torus.equatorY);
    EllipseOutline({Torus.centreX, Torus.centreY}, R);
}

void DrawTorusOutline() {
    const double R = Torus.R, r = Torus.r;
    EllipseOutline({Torus.centreX, Torus.centreY}, R + r);
    EllipseOutline({Torus.centreX, Torus.centreY}, R - r);
    DrawCircleArcBetweenSlopes(Torus.centreX - R, Torus.equatorY, r, -100, 100, FirstToFirst);
    DrawCircleArcBetweenSlopes(Torus.centreX + R, Torus.equatorY, r, 100, -100, FirstToFirst);
    DrawLine(Torus.centreX - R, Torus.equatorY - r, Torus.centreX + R, Torus.equatorY - r);
    DrawLine(Torus.centreX - R, Torus.equatorY + r, Torus.centreX + R, Torus.equatorY + r);
}

TorusGenerator PlaceTorusGenerator(double phi) {
    const double cosPhi = std::cos(phi), sinPhi = std::sin(phi);
    TorusGenerator g;
    g.inner = {Torus.centreX - cosPhi * (Torus.R - Torus.r), Torus.centreY - sinPhi * (Torus.R - Torus.r)};
    g.outer = {Torus.centreX - cosPhi * (Torus.R + Torus.r), Torus.centreY - sinPhi * (Torus.R + Torus.r)};
    g.centreX = Torus.centreX - cosPhi * Torus.R;
    g.semiAxis = cosPhi * Torus.r;
    return g;
}

TorusParallelRadii DrawTorusParallel(double upperY, double lowerY) {
    const Crossings parallelCrossings = IntersectLineCircle({Torus.centreX - Torus.R, Torus.equatorY}, Torus.r,
                                                            {0, upperY}, 0);
    const TorusParallelRadii radii = {std::fabs(Torus.centreX - parallelCrossings.b.x),
                                      std::fabs(Torus.centreX - parallelCrossings.a.x)};
    DrawLine(Torus.centreX - radii.outer, upperY, Torus.centreX + radii.outer, upperY);
    DrawLine(Torus.centreX - radii.outer, lowerY, Torus.centreX + radii.outer, lowerY);
    EllipseOutline({Torus.centreX, Torus.centreY}, radii.inner);
    EllipseOutline({Torus.centreX, Torus.centreY}, radii.outer);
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
    EllipseOutline({SphereX(), SphereFrontY()}, R);
    DrawLine(SphereX() - R, SphereTopY(), SphereX() + R, SphereTopY());
    Labels(22, Times, Italic,
           {{SphereX() + 0.7 * R, SphereFrontY() - 0.9 * R - 5 * ScaleY, 0, 0, "m''"},
            {SphereX() + 0.7 * R, SphereTopY() + 2 * ScaleY, 0, 0, "m'"}});
    Text8_1Page5();
}

void PointsByTopView() { PointsFromTop(); }

void HorizontalOutline() {
    ClearScreen();
    SphereDrawing();
    const double R = SphereR();
    Select(ThickPen(Red));
    EllipseOutline({SphereX(), SphereTopY()}, R);
    DrawLine(SphereX() - R, SphereFrontY(), SphereX() + R, SphereFrontY());
    Labels(22, Times, Italic,
           {{SphereX() - 0.8 * R, SphereTopY() - 0.9 * R - 5 * ScaleY, 0, 0, "n'"},
            {SphereX() - 0.8 * R, SphereFrontY() - 22 * ScaleY, 0, 0, "n''"}});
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
