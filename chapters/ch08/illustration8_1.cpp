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
#include <utility>

namespace {

// A line is taken back by drawing it again in white.
constexpr Pen ErasingPen = ThinPen(White);

// The construction's points and lengths are design values, drawn through
// this drawing; the torus routines below draw through it too.
const View d(DesignUnits);

// The step-1 picture is given in the frame of its card sketch and drawn
// magnified 2.3 times.
double MapX(double u) { return 2.3 * u - 310; }
double MapY(double v) { return 2.3 * v - 300; }
double MapA(double a) { return 2.3 * a; }

// The sketch of the contour line (ContourAndOutline), in its frame: the
// body's contour line k about ContourCentre: its near half an ellipse of
// semi-axes ContourNearA across and ContourNearB down, its far half one
// of ContourFarA and ContourFarB, between them a circle of radius
// ContourFarB; its
// outline k' on the plane П about OutlineCentre; the projecting rays start
// at RaysStartU and run level to the outline, those that pass behind the
// body hidden from BodyFrontU to BodyBackU.
constexpr Pt ContourCentre = {358, 218}, OutlineCentre = {449, 218};
constexpr double ContourNearA = 16, ContourNearB = 33, ContourFarA = 46, ContourFarB = 34, OutlineA = 25, OutlineB = 34;
constexpr double RaysStartU = 312, BodyFrontU = 329, BodyBackU = 400;
// The figure draws the contour's near half a design unit taller.
constexpr double ContourNearTaller = 1;
// The plane П, a parallelogram in design units, and the names of k, k' and
// П at their places.
constexpr Pt PlaneCorners[] = {{655, 70}, {792, 120}, {792, 330}, {655, 280}};
constexpr Pt ContourNameAt = {555, 170}, OutlineNameAt = {752, 170}, PlaneNameAt = {635, 65};

// A point i of the contour line and its point i' of the outline, on one
// projecting ray at the sketch's level v: the outline point's u; the ray's
// drop (the figure's, in design units) and whether it passes behind the
// body; each point's mark set off its place on the contour's axis or on
// the ray by a design shift, and its name at a design offset from that
// place.
struct ContourPoint {
    double v, outlineU, drop;
    bool behindBody;
    Pt contourShift, contourNameAt;
    const char* contourName;
    Pt outlineShift, outlineNameAt;
    const char* outlineName;
};
// clang-format off
const ContourPoint ContourPoints[] = {
    {183, 449, 1, false, {0, 2}, {0, -17}, "1", {0, 2}, {0, -16}, "1'"},
    {191, 464, 0, false, {22, 0}, {12, 2}, "2", {0, 0}, {-12, 2}, "2'"},
    {218, 474, 0, false, {36, 0}, {26, 2}, "3", {0, 0}, {-15, 2}, "3'"},
    {244, 464, 0, false, {22, 0}, {12, -18}, "4", {1, 0}, {-9, -18}, "4'"},
    {252, 449, 0, false, {0, -1}, {0, 2}, "5", {0, -1}, {0, 1}, "5'"},
    {232, 426, 0, true, {-33, 0}, {-29, -17}, "6", {1, 0}, {6, -17}, "6'"},
    {203, 426, 0, true, {-32, 0}, {-29, 2}, "7", {2, 0}, {6, 2}, "7'"},
};
// clang-format on

// The level piece of a point's ray from u1 to u2 of the sketch.
void RayPiece(const ContourPoint& p, double u1, double u2) {
    d.Line(Pt{MapX(u1), MapY(p.v) + p.drop}, Pt{MapX(u2), MapY(p.v) + p.drop});
}

void ContourAndOutline() {
    const double kx = MapX(ContourCentre.x), ky = MapY(ContourCentre.y);
    const double ka = MapA(ContourNearA), kb = MapA(ContourNearB) + ContourNearTaller;
    Select(ErasingPen);
    Select(TanBrush);
    d.Polygon({PlaneCorners[0], PlaneCorners[1], PlaneCorners[2], PlaneCorners[3]});
    Select(DashedEmeraldPen);
    for (const ContourPoint& p : ContourPoints)
        if (p.behindBody) RayPiece(p, BodyFrontU, BodyBackU);
    Select(DashedPen(Blue));
    d.Arc(Pt{kx, ky}, ka, kb, -100, 100, FirstToSecond);
    Select(EmeraldPen);
    Select(ColorBrush(White));
    for (const ContourPoint& p : ContourPoints) {
        if (!p.behindBody) {
            RayPiece(p, RaysStartU, p.outlineU);
        } else {
            RayPiece(p, RaysStartU, BodyFrontU);
            RayPiece(p, BodyBackU, p.outlineU);
        }
    }
    Select(ThickPen(Violet));
    d.Ellipse({MapX(OutlineCentre.x), MapY(OutlineCentre.y)}, MapA(OutlineA), MapA(OutlineB));
    d.Arc(Pt{kx, ky}, ka, kb, -100, 100, SecondToFirst);
    d.Arc(Pt{kx, ky}, MapA(ContourFarB), -100, 100, FirstToFirst);
    d.Arc(Pt{kx, ky}, MapA(ContourFarA), MapA(ContourFarB), -100, 100, SecondToFirst);
    Select(ThinPen(DarkBlue));
    for (const ContourPoint& p : ContourPoints) d.Dots({Pt{MapX(ContourCentre.x), MapY(p.v)} + p.contourShift}, 3);
    for (const ContourPoint& p : ContourPoints) d.Dots({Pt{MapX(p.outlineU), MapY(p.v)} + p.outlineShift}, 3);
    SelectTextColour(BlackText);
    LabelFont(16, Times, Regular);
    for (const ContourPoint& p : ContourPoints)
        d.Label(Pt{MapX(ContourCentre.x), MapY(p.v)}, p.contourNameAt.x, p.contourNameAt.y, p.contourName);
    for (const ContourPoint& p : ContourPoints)
        d.Label(Pt{MapX(p.outlineU), MapY(p.v)}, p.outlineNameAt.x, p.outlineNameAt.y, p.outlineName);
    ReleaseFont();
    d.Labels(23, Times, Italic, {FreeLabel{ContourNameAt, 0, 0, "k"}, {OutlineNameAt, 0, 0, "k'"}});
    d.Labels(24, Times, Regular, {FreeLabel{PlaneNameAt, 0, 0, "П"}});
}

// The sphere of the steps from SphereInMonge to PointsByFrontView: its
// centre (x, plan y, front z) and radius; the axis between its views, from
// x 430 to the window's right edge, halfway between its plan and its front.
constexpr Pt3 SphereCentre = {600, 360, 120};
constexpr double SphereR = 100, ViewsAxisX = 430, ViewsAxisY = 0.5 * (SphereCentre.y + SphereCentre.z);
// The points given by one projection each: A and B by their plans, on the
// sphere's upper half; then A and B by their fronts, on its front half.
constexpr Pt AOnTopPlan = {SphereCentre.x - 0.7 * SphereR, SphereCentre.y - 50},
             BOnTopPlan = {SphereCentre.x + 0.6 * SphereR, SphereCentre.y + 50};
constexpr Pt AOnFrontFront = {SphereCentre.x - 0.5 * SphereR, SphereCentre.z + 60},
             BOnFrontFront = {SphereCentre.x + 0.4 * SphereR, SphereCentre.z - 75};
// The half-chord of the sphere at the depths e across and q along the other
// axis from its centre.
double SphereRoot(double e, double q) { return ClampedRoot(SphereR * SphereR - q * q - e * e); }

enum { AOnTop, BOnTop, AOnFront, BOnFront, SphereCount };
PointTable<SphereCount> S;
const View plan(DesignUnits, S, Projection::Plan), front(DesignUnits, S, Projection::Front);

// Each point's other projection: on the upper half over its plan, on the
// front half behind its front.
void ConstructSpherePoints() {
    for (auto [i, p] : {std::pair{AOnTop, AOnTopPlan}, {BOnTop, BOnTopPlan}})
        S[i] = {p.x, p.y, SphereCentre.z - SphereRoot(p.x - SphereCentre.x, p.y - SphereCentre.y)};
    for (auto [i, p] : {std::pair{AOnFront, AOnFrontFront}, {BOnFront, BOnFrontFront}})
        S[i] = {p.x, SphereCentre.y + SphereRoot(p.x - SphereCentre.x, p.y - SphereCentre.z), p.y};
}

constexpr Pt SpherePlan = ProjectionOf(SphereCentre, Projection::Plan),
             SphereFront = ProjectionOf(SphereCentre, Projection::Front);

void SphereDrawing() {
    Select(ThinPen(Black));
    d.Line(Pt{ViewsAxisX, ViewsAxisY}, WindowEdge::Right);
    CentreCross(d, SphereFront, 10);
    CentreCross(d, SpherePlan, 10);
    Select(ThinPen(DarkBlue));
    d.Circle(SphereFront, SphereR);
    d.Circle(SpherePlan, SphereR);
}

// The names of A and B in the horizontal view and in the frontal one.
void PointABLabels(int a, int b) {
    const LabelInView labels[] = {{&plan, {a, 8, -5, "A'"}},
                                  {&plan, {b, -24, -2, "B'"}},
                                  {&front, {a, 8, -5, "A''"}},
                                  {&front, {b, -28, -5, "B''"}}};
    LabelsInViews(19, Times, Italic, labels);
}

// The plan's upper half, shaded, and the points given by their plans.
void PointsFromTop() {
    const double R = SphereR;
    Select(ErasingPen);
    Select(LavenderGreyBrush);
    d.Chord(SpherePlan, R, R, SpherePlan + Pt{R, 0}, SpherePlan - Pt{R, 0});
    Select(ThinPen(DarkBlue));
    front.Dots({AOnTop}, 3);
    d.Circle(SpherePlan, R);
    d.Line(ThickPen(DarkBlue), SpherePlan - Pt{R, 0}, SpherePlan + Pt{R, 0});
    d.Line(ThinPen(Black), SpherePlan - Pt{0, 10}, SpherePlan + Pt{0, 10});
    Select(ColorBrush(DarkBlue));
    plan.Dots({AOnTop}, 3);
    plan.Dots({BOnTop}, 3);
    front.Dots({BOnTop}, 3);
    d.Circle(SphereFront, R);
    PointABLabels(AOnTop, BOnTop);
}

// The front's front half, shaded, and the points given by their fronts.
void PointsFromFront() {
    const double R = SphereR;
    Select(ErasingPen);
    Select(LavenderGreyBrush);
    d.Chord(SphereFront, R, R, SphereFront - Pt{R, 0}, SphereFront + Pt{R, 0});
    d.Line(ThickPen(Red), SphereFront - Pt{R, 0}, SphereFront + Pt{R, 0});
    Select(ThinPen(DarkBlue));
    d.Circle(SphereFront, R);
    d.Line(ThinPen(Black), SphereFront - Pt{0, 10}, SphereFront + Pt{0, 10});
    Select(ThinPen(Red));
    plan.Dots({AOnFront}, 3);
    Select(ColorBrush(Red));
    front.Dots({AOnFront}, 3);
    plan.Dots({BOnFront}, 3);
    front.Dots({BOnFront}, 3);
    PointABLabels(AOnFront, BOnFront);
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
    ConstructSpherePoints();
    ClearScreen();
    SphereDrawing();
    Text8_1Page2();
}

void FrontalOutline() {
    const double R = SphereR;
    Select(ThickPen(DarkBlue));
    d.Circle(SphereFront, R);
    d.Line(SpherePlan - Pt{R, 0}, SpherePlan + Pt{R, 0});
    d.Labels(22, Times, Italic,
             {FreeLabel{SphereFront + Pt{0.7 * R, -0.9 * R}, 0, -5, "m''"}, {SpherePlan + Pt{0.7 * R, 0}, 0, 2, "m'"}});
    Text8_1Page5();
}

void PointsByTopView() { PointsFromTop(); }

void HorizontalOutline() {
    ClearScreen();
    SphereDrawing();
    const double R = SphereR;
    Select(ThickPen(Red));
    d.Circle(SpherePlan, R);
    d.Line(SphereFront - Pt{R, 0}, SphereFront + Pt{R, 0});
    d.Labels(
        22, Times, Italic,
        {FreeLabel{SpherePlan + Pt{-0.8 * R, -0.9 * R}, 0, -5, "n'"}, {SphereFront - Pt{0.8 * R, 0}, 0, -22, "n''"}});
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
