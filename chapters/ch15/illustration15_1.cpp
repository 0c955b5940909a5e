// Illustration 15.1: the perspective apparatus.  An oblique sketch of the
// object plane П1 and the picture plane П0 with the base k, the viewpoint S
// over its foot S1, the principal point P, the horizon h and a point A with
// its perspective A', its plan A1 and its secondary projection A'1; then the
// sketch beside the plan and the perspective view, the distance point D, and
// at last the perspective alone.  Points in design units; every step draws
// from the device copy of the points.
#include "chapters/ch15/ch15_1.h"

#include <cmath>

namespace {

const Drawing d(DesignUnits);

constexpr Brush PlaneBrush = TanBrush;

// The apparatus sketch with the point A and its projections, and from step
// 10 the plan and the perspective view beside it, with the distance point D
// and the ticks of the equal lengths it is found by.
namespace ApparatusAndViews {
using namespace ApparatusPoints;
// clang-format off
enum : int {
    A = 14, AImage, AImageBar, A1, AImage1,   // A, A', A' with a bar (on k), A1, A'1
    PlanBaseLeft, PlanBaseRight, ViewBaseLeft, ViewBaseRight, ViewTopRight, ViewTopLeft, PlanNearLeft, PlanNearRight, PlanFarRight, PlanFarLeft,   // the plan's k, the perspective view's corners (its bottom on k), the plan's corners
    PlanS1, PlanAImageBar, PlanP1, PlanA1,   // S1, A' with a bar, P1 and A1 of the plan
    ViewP1, ViewHorizonLeft, ViewAImageBar, ViewAImage1, ViewAImage,   // P1, the horizon's left end (its y), A' with a bar, A'1, A' of the view
    ViewD, ViewTick, PlanTick, TickOnS1P1, TickOnSP, D, TickOnPD   // D of the view, the ticks of the view and the plan and on S1P1 and SP, D of the sketch, the tick on PD
};
// clang-format on
}  // namespace ApparatusAndViews

// The unit of the sketch, which the views beside it share.
double Unit;

// The sketch from the origin O and the unit u: the apparatus, A and its
// projections.
void BuildSketch(double ox, double oy, double u) {
    using namespace ApparatusAndViews;
    OriginX = ox;
    OriginY = oy;
    Unit = u;
    BuildApparatus({{OriginX, OriginY}, {110 * u, -50 * u}, {50 * u, 30 * u}, 0.4, 100 * u, {40 * u, 10 * u}, 80 * u});
    d.Set(A, tx[PlaneDepthEnd] - 3, ty[PlaneDepthEnd] + 40);                     // A
    d.Set(AImage, 0.6 * tx[A] + 0.4 * tx[S], 0.6 * ty[A] + 0.4 * ty[S]);         // A'
    PointAtX(d, AImageBar, BaseStart, d.Slope(BaseStart, BaseEnd), tx[AImage]);  // A' with a bar, on k
    PointAtX(d, A1, S1, d.Slope(S1, AImageBar), tx[A]);                          // A1
    PointAtX(d, AImage1, S, d.Slope(S, A1), tx[AImage]);                         // A'1
}

// The plan and the perspective view beside the sketch of scene 2: points
// 19-44.
void BuildViews() {
    using namespace ApparatusAndViews;
    const double w = std::hypot(tx[PlaneDepthEnd] - tx[PlaneFarCorner], ty[PlaneDepthEnd] - ty[PlaneFarCorner]) +
                     25;                                                                            // w
    const double e = std::hypot(tx[PlaneOrigin] - tx[BaseStart], ty[PlaneOrigin] - ty[BaseStart]);  // e
    d.Set(PlanBaseLeft, 445, 400);
    d.Set(PlanBaseRight, tx[PlanBaseLeft] + w, 400);
    d.Set(ViewBaseLeft, tx[PlanBaseRight] + 20, 400);
    d.Set(ViewBaseRight, tx[ViewBaseLeft] + w, 400);
    d.Set(ViewTopRight, tx[ViewBaseRight], ty[ViewBaseRight] - 100 * Unit);
    d.Set(ViewTopLeft, tx[ViewBaseLeft], ty[ViewTopRight]);  // 21-24: the perspective view
    d.Set(PlanNearLeft, tx[PlanBaseLeft], 400 + e);
    d.Set(PlanNearRight, tx[PlanBaseRight], ty[PlanNearLeft]);
    d.Set(PlanFarRight, tx[PlanBaseRight], ty[ViewTopRight]);
    d.Set(PlanFarLeft, tx[PlanBaseLeft], ty[ViewTopRight]);                                    // 25-28: the plan
    d.Set(PlanS1, 0.53 * tx[PlanNearLeft] + 0.47 * tx[PlanNearRight], ty[PlanNearLeft] - 30);  // S1 in the plan
    d.Set(PlanAImageBar, 0.58 * tx[PlanS1] + 0.42 * tx[PlanNearRight], 400);                   // A' with a bar
    d.Set(PlanP1, tx[PlanS1], 400);                                                            // P1
    const double raySlope = (ty[PlanAImageBar] - ty[PlanS1]) / (tx[PlanAImageBar] - tx[PlanS1]);
    const double a1Y = 400 - 0.78 * (ty[PlanS1] - 400);                    // the y of A1
    d.Set(PlanA1, tx[PlanS1] + (a1Y - ty[PlanS1]) / raySlope, a1Y);        // A1
    d.Set(ViewP1, tx[PlanS1] - tx[PlanBaseLeft] + tx[ViewBaseLeft], 400);  // P1 in the perspective
    d.Set(ViewHorizonLeft, tx[ViewBaseLeft],
          ty[ViewTopRight] + (ty[HorizonStart] - ty[PictureTopStart]));                  // the horizon's left end
    d.Set(ViewAImageBar, tx[PlanAImageBar] - tx[PlanBaseLeft] + tx[ViewBaseLeft], 400);  // A' with a bar
    d.Set(ViewAImage1, tx[ViewAImageBar], 400 + (ty[AImage1] - ty[AImageBar]));          // A'1
    d.Set(ViewAImage, tx[ViewAImageBar], 400 + (ty[AImage] - ty[AImageBar]));            // A'
    // D at the principal distance of the plan less 12 units.
    d.Set(ViewD, tx[ViewP1] + (ty[PlanS1] - ty[PlanP1]) - 12, ty[ViewHorizonLeft]);
    d.Set(ViewTick, (tx[ViewP1] + tx[ViewD]) / 2, ty[ViewHorizonLeft]);
    d.Set(PlanTick, tx[PlanS1], (ty[PlanP1] + ty[PlanS1]) / 2);
    d.Set(TickOnS1P1, 0.45 * tx[S1] + 0.55 * tx[P1], 0.45 * ty[S1] + 0.55 * ty[P1]);
    d.Set(TickOnSP, (tx[S] + tx[P]) / 2, (ty[S] + ty[P]) / 2);
    d.Set(D, 0.93 * tx[HorizonStart] + 0.07 * tx[HorizonEnd],
          0.93 * ty[HorizonStart] + 0.07 * ty[HorizonEnd]);  // D in the sketch
    d.Set(TickOnPD, (tx[D] + tx[P]) / 2, (ty[D] + ty[P]) / 2);
}

// The two planes of the sketch, the edge PlaneOrigin-PlaneDepthEnd again over
// the picture.
void SketchPlanes() {
    using namespace ApparatusAndViews;
    Select(ThinPen(DarkBlue));
    Select(PlaneBrush);
    DrawPolygon(DeviceCorners(PlaneOrigin, 4));
    DrawPolygon(DeviceCorners(BaseStart, 4));
}

void SketchPlaneNames() {
    using namespace ApparatusAndViews;
    PlaneName(DevicePt(PictureTopStart), -30, 0, "0", -12, 2);
    PlaneName(DevicePt(PlaneFarCorner), -25, 12, "1", -8, 26);
}

// Steps 3 to 8 on the sketch of either scene: P1, A, its projections.
void PrincipalFoot(double indexDx) {
    using namespace ApparatusAndViews;
    Dots(ThinPen(DarkBlue), NoBrush, {DevicePt(P1)});
    Line(DevicePt(S1), DevicePt(P1));
    Select(ThinPen(Green));
    PathTo(DevicePt(P));
    Labels(21, Times, Italic, {LabelNear(DevicePt(P1), 5, -25, "P")});
    Labels(14, Times, Regular, {LabelNear(DevicePt(P1), indexDx, -14, "1")});
}

void MarkPointA() {
    using namespace ApparatusAndViews;
    Dots(ThinPen(DarkBlue), NoBrush, {DevicePt(A)});
    Labels(21, Times, Italic, {LabelNear(DevicePt(A), 5, -25, "A")});
}

void RaysOfA() {
    using namespace ApparatusAndViews;
    Line(ThinPen(Red), DevicePt(S), DevicePt(A));
    Line(ThinPen(Green), DevicePt(A), DevicePt(A1));
    Dots(ThinPen(DarkBlue), NoBrush, {DevicePt(A1), DevicePt(AImage)});
    Labels(21, Times, Italic, {LabelNear(DevicePt(A1), 7, -22, "A"), LabelNear(DevicePt(AImage), 5, -25, "A'")});
    Labels(14, Times, Regular, {LabelNear(DevicePt(A1), 18, -11, "1")});
}

void SecondaryOfA() {
    using namespace ApparatusAndViews;
    Line(ThinPen(Red), DevicePt(A1), DevicePt(S));
    Dots(ThinPen(DarkBlue), NoBrush, {DevicePt(AImage1)});
    Labels(21, Times, Italic, {LabelNear(DevicePt(AImage1), 7, -20, "A'")});
    Labels(14, Times, Regular, {LabelNear(DevicePt(AImage1), 20, -9, "1")});
}

void BarredA() {
    using namespace ApparatusAndViews;
    LabelBar(DevicePt(AImageBar), 8, 19, -24);
    Labels(21, Times, Italic, {LabelNear(DevicePt(AImageBar), 7, -24, "A'")});
}

void PlanesAndViewpoint() {
    using namespace ApparatusAndViews;
    SetCaption("    15.1  Первичные  понятия");
    BuildSketch(20, 450, 3.2);
    CopyTableToDevice(0, 18);
    SketchPlanes();
    Line(DevicePt(PlaneOrigin), DevicePt(PlaneDepthEnd));
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {DevicePt(S)});
    Line(ThickPen(DarkBlue), DevicePt(BaseStart), DevicePt(BaseEnd));
    SelectTextColour(BlackText);
    SketchPlaneNames();
    Labels(21, Times, Italic, {LabelNear(DevicePt(S), -20, -10, "S"), LabelNear(DevicePt(BaseEnd), 5, 3, "k")});
    Text15_1Page1();
}

void FootAndPrincipalPoint() {
    using namespace ApparatusAndViews;
    Line(ThinPen(Green), DevicePt(S1), DevicePt(S));
    Select(ThinPen(DarkBlue));
    PathTo(DevicePt(P));
    Dots(ThinPen(DarkBlue), NoBrush, {DevicePt(S1), DevicePt(P)});
    Labels(21, Times, Italic, {LabelNear(DevicePt(S1), -22, -10, "S"), LabelNear(DevicePt(P), 0, -25, "P")});
    Labels(14, Times, Regular, {LabelNear(DevicePt(S1), -13, 0, "1")});
    Text15_1Page2();
}

void Horizon() {
    using namespace ApparatusAndViews;
    Line(ThickPen(DarkBlue), DevicePt(HorizonStart), DevicePt(HorizonEnd));
    Labels(21, Times, Italic, {LabelNear(DevicePt(HorizonEnd), 8, -6, "h")});
}

void PrincipalDistance() {
    using namespace ApparatusAndViews;
    PrincipalFoot(11);
    Text15_1Page3();
}

void PointA() {
    using namespace ApparatusAndViews;
    MarkPointA();
    Text15_1Page4();
}

void SecondaryProjectionOfA() {
    using namespace ApparatusAndViews;
    SecondaryOfA();
    Text15_1Page5();
}

void LinkOfA() {
    using namespace ApparatusAndViews;
    Line(ThinPen(Green), DevicePt(AImage), DevicePt(AImage1));
}

void BarredPerspectiveOfA() {
    using namespace ApparatusAndViews;
    Line(ThinPen(Green), DevicePt(AImage1), DevicePt(AImageBar));
    Line(ThinPen(DarkBlue), DevicePt(S1), DevicePt(A1));
    Dots(ThinPen(DarkBlue), NoBrush, {DevicePt(AImageBar)});
    BarredA();
    Text15_1Page6();
}

void PagesCleared() {
    using namespace ApparatusAndViews;
    // The pages of steps 6 and 8, below and right of the sketch.
    WhiteRectPx(ShiftedBy(DevicePt(PlaneFarCorner), 5, 7).x, ShiftedBy(DevicePt(PlaneFarCorner), 5, 7).y, ScreenWidth,
                ScreenHeight);
    WhiteRectPx(ShiftedBy(DevicePt(PlaneFarCorner), -100, 50).x, ShiftedBy(DevicePt(PlaneFarCorner), -100, 50).y,
                ScreenWidth, ScreenHeight);
    Text15_1Page7();
}

void SketchBesidePlanAndView() {
    using namespace ApparatusAndViews;
    BuildSketch(20, 290, 2.3);
    BuildViews();
    CopyTableToDevice(0, 44);
    ClearScreen();
    SketchPlanes();
    DrawPolygon(DeviceCorners(ViewBaseLeft, 4));
    DrawPolygon(DeviceCorners(PlanNearLeft, 4));
    Line(ThickPen(DarkBlue), DevicePt(PlanBaseLeft), DevicePt(PlanBaseRight));
    Line(DevicePt(ViewBaseLeft), DevicePt(ViewBaseRight));
    Line(ThinPen(DarkBlue), DevicePt(PlaneOrigin), DevicePt(PlaneDepthEnd));
    Line(DevicePt(PlanS1), DevicePt(PlanA1));
    Line(DevicePt(PlanS1), DevicePt(PlanP1));
    const Pt p = XOfYOf(DevicePt(ViewP1), DevicePt(ViewHorizonLeft));  // P of the perspective view
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue),
         {DevicePt(S), DevicePt(PlanS1), DevicePt(PlanAImageBar), DevicePt(PlanP1), DevicePt(PlanA1), DevicePt(ViewP1),
          p, DevicePt(ViewAImageBar), DevicePt(ViewAImage1), DevicePt(ViewAImage)});
    Line(ThickPen(DarkBlue), DevicePt(BaseStart), DevicePt(BaseEnd));
    Line(XOfYOf(DevicePt(ViewBaseLeft), DevicePt(ViewHorizonLeft)),
         XOfYOf(DevicePt(ViewBaseRight), DevicePt(ViewHorizonLeft)));
    SelectTextColour(BlackText);
    Labels(25, Symbol, Regular,
           {LabelNear(DevicePt(PictureTopStart), -30, 0, "P"), LabelNear(DevicePt(PlaneFarCorner), -25, 12, "P"),
            LabelNear(XOfYOf(DevicePt(PlanBaseLeft), DevicePt(PlanFarLeft)), 8, 2, "P"),
            LabelNear(XOfYOf(DevicePt(ViewBaseLeft), DevicePt(PlanFarLeft)), 8, 2, "P")});
    Labels(14, Times, Regular,
           {LabelNear(DevicePt(PictureTopStart), -12, 2, "0"), LabelNear(DevicePt(PlaneFarCorner), -8, 26, "1"),
            LabelNear(XOfYOf(DevicePt(ViewBaseLeft), DevicePt(PlanFarLeft)), 25, 4, "0"),
            LabelNear(XOfYOf(DevicePt(PlanBaseLeft), DevicePt(PlanFarLeft)), 25, 16, "1")});
    Labels(21, Times, Italic,
           {LabelNear(DevicePt(S), -20, -10, "S"), LabelNear(DevicePt(BaseEnd), 5, 3, "k"),
            LabelNear(DevicePt(PlanBaseLeft), 10, -20, "k"), LabelNear(DevicePt(ViewBaseLeft), 10, -20, "k"),
            LabelNear(XOfYOf(DevicePt(ViewBaseLeft), DevicePt(ViewHorizonLeft)), 10, 3, "h")});
    Line(ThinPen(Green), DevicePt(ViewAImageBar), DevicePt(ViewAImage));
    Line(DevicePt(ViewP1), p);
    Line(DevicePt(S1), DevicePt(S));
    Select(ThinPen(DarkBlue));
    PathTo(DevicePt(P));
    Dots(ThinPen(DarkBlue), NoBrush, {DevicePt(S1), DevicePt(P)});
    Labels(21, Times, Italic,
           {LabelNear(DevicePt(S1), -22, -10, "S"), LabelNear(DevicePt(PlanS1), -22, -10, "S"),
            LabelNear(DevicePt(P), 0, -25, "P"), LabelNear(DevicePt(PlanP1), -7, -28, "P"),
            LabelNear(DevicePt(ViewP1), -18, -28, "P"), LabelNear(p, -5, -25, "P")});
    Labels(14, Times, Regular,
           {LabelNear(DevicePt(S1), -13, 0, "1"), LabelNear(DevicePt(PlanS1), -12, 0, "1"),
            LabelNear(DevicePt(PlanP1), 2, -18, "1"), LabelNear(DevicePt(ViewP1), -9, -18, "1")});
    Line(ThickPen(DarkBlue), DevicePt(HorizonStart), DevicePt(HorizonEnd));
    Labels(21, Times, Italic, {LabelNear(DevicePt(HorizonEnd), 8, -6, "h")});
    PrincipalFoot(12);
    MarkPointA();
    RaysOfA();
    SecondaryOfA();
    Labels(21, Times, Italic,
           {LabelNear(DevicePt(PlanAImageBar), 12, -25, "A'"), LabelNear(DevicePt(PlanA1), -10, -27, "A"),
            LabelNear(XOfYOf(DevicePt(ViewAImageBar), DevicePt(ViewP1)), 8, -24, "A'"),
            LabelNear(DevicePt(ViewAImage1), 10, -10, "A'"),
            LabelNear(XOfYOf(DevicePt(ViewAImage1), DevicePt(ViewAImage)), 10, -10, "A'")});
    Labels(14, Times, Regular,
           {LabelNear(DevicePt(PlanA1), 1, -17, "1"), LabelNear(DevicePt(ViewAImage1), 22, 0, "1")});
    Line(ThinPen(Green), DevicePt(AImage), DevicePt(AImage1));
    Line(DevicePt(AImage1), DevicePt(AImageBar));
    Line(ThinPen(DarkBlue), DevicePt(S1), DevicePt(A1));
    Dots(ThinPen(DarkBlue), NoBrush, {DevicePt(AImageBar)});
    LabelBar(XOfYOf(DevicePt(ViewAImageBar), DevicePt(ViewP1)), 8, 19, -23);
    LabelBar(DevicePt(PlanAImageBar), 14, 25, -25);
    BarredA();
    Labels(
        20, Times, Italic,
        {LabelNear(DevicePt(PlanBaseLeft), 20, 110, "план"), LabelNear(DevicePt(ViewBaseLeft), 20, 0, "перспектива")});
    Labels(16, Times, Regular,
           {LabelNear(XOfYOf(DevicePt(PlanBaseLeft), DevicePt(PlanFarLeft)), 5, -20, "предметная плоскость"),
            LabelNear(XOfYOf(DevicePt(ViewBaseLeft), DevicePt(PlanFarLeft)), 5, -20, "картинная  плоскость")});
    Text15_1Page8();
}

void DistancePoint() {
    using namespace ApparatusAndViews;
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {DevicePt(ViewD), DevicePt(D)});
    Select(ThickPen(Black));
    Tick(DevicePt(ViewTick), -3, -5, 3, 5);
    Tick(DevicePt(PlanTick), -5, -3, 5, 3);
    Tick(DevicePt(TickOnS1P1), -3, -5, 3, 5);
    Tick(DevicePt(TickOnSP), -3, -5, 3, 5);
    Tick(DevicePt(TickOnPD), 3, -5, -3, 5);
    Labels(19, Times, Italic, {LabelNear(DevicePt(ViewD), -5, -25, "D"), LabelNear(DevicePt(D), 5, -20, "D")});
    Text15_1Page9();
}

void PerspectiveAlone() {
    using namespace ApparatusAndViews;
    // The plan, the perspective view and the pages of steps 10 and 11; the
    // last rectangle ends above the sketch's П1 and its "h".
    WhiteRectPx(DevX(390), 0, ScreenWidth, ScreenHeight);
    WhiteRectPx(DevX(0), DevY(370), DevX(499), ScreenHeight);
    WhiteRect(250, 0, 499, 122);
    Line(ThickPen(Black), XOfYOf(ShiftedBy(DevicePt(PlanP1), -50, 0), DevicePt(PlanP1)),
         XOfYOf(ShiftedBy(DevicePt(ViewAImageBar), 20, 0), DevicePt(PlanP1)));
    Line(XOfYOf(ShiftedBy(DevicePt(PlanP1), -50, 0), DevicePt(ViewTick)),
         XOfYOf(ShiftedBy(DevicePt(ViewAImageBar), 20, 0), DevicePt(ViewTick)));
    const Pt a1 = ShiftedBy(DevicePt(ViewAImage1), -155, 0);
    const Pt a = XOfYOf(a1, DevicePt(ViewAImage));
    Line(EmeraldPen, a1, a);
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue),
         {XOfYOf(ShiftedBy(DevicePt(ViewD), -135, 0), DevicePt(ViewD)),
          XOfYOf(ShiftedBy(DevicePt(ViewP1), -150, 0), DevicePt(ViewD)), a1, a});
    Labels(
        21, Times, Italic,
        {LabelNear(XOfYOf(DevicePt(ViewP1), DevicePt(ViewD)), -153, 3, "P"), LabelNear(DevicePt(ViewD), -138, 3, "D"),
         LabelNear(XOfYOf(DevicePt(ViewAImageBar), DevicePt(ViewD)), 0, 3, "h"),
         LabelNear(XOfYOf(DevicePt(ViewAImageBar), DevicePt(PlanP1)), 0, -20, "k"),
         LabelNear(DevicePt(ViewAImage1), -145, -10, "A'"),
         LabelNear(XOfYOf(DevicePt(ViewAImage1), DevicePt(ViewAImage)), -145, -10, "A'")});
    Labels(13, Times, Regular, {LabelNear(DevicePt(ViewAImage1), -134, 0, "1")});
    Text15_1Page10();
}

const StepRoutine Steps[] = {PlanesAndViewpoint,
                             FootAndPrincipalPoint,
                             Horizon,
                             PrincipalDistance,
                             PointA,
                             RaysOfA,
                             SecondaryProjectionOfA,
                             LinkOfA,
                             BarredPerspectiveOfA,
                             PagesCleared,
                             SketchBesidePlanAndView,
                             DistancePoint,
                             PerspectiveAlone};

}  // namespace

void Illustration15_1() { RunStep(Steps); }
