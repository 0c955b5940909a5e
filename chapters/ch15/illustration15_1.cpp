// Illustration 15.1: the perspective apparatus.  An oblique sketch of the
// object plane П1 and the picture plane П0 with the base k, the viewpoint S
// over its foot S1, the principal point P, the horizon h and a point A with
// its perspective A', its plan A1 and its secondary projection A'1; then the
// sketch beside the plan and the perspective view, the distance point D, and
// at last the perspective alone.  Points in design units in the file's own table, each
// drawn at its whole device pixel.
#include "chapters/ch15/ch15_1.h"

#include <cmath>

namespace {

// The construction's points in design units; each is drawn at its whole
// device pixel, its marks and labels about that pixel.
// Room for the points of the largest of its constructions.
constexpr int PointCount = 45;
CheckedArray<double, PointCount> X{}, Y{};
const Drawing d(DesignUnitsOnPixels, X, Y);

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
    Unit = u;
    BuildApparatus(d, {{ox, oy}, {110 * u, -50 * u}, {50 * u, 30 * u}, 0.4, 100 * u, {40 * u, 10 * u}, 80 * u});
    d.Set(A, X[PlaneDepthEnd] - 3, Y[PlaneDepthEnd] + 40);                      // A
    d.Set(AImage, 0.6 * X[A] + 0.4 * X[S], 0.6 * Y[A] + 0.4 * Y[S]);            // A'
    PointAtX(d, AImageBar, BaseStart, d.Slope(BaseStart, BaseEnd), X[AImage]);  // A' with a bar, on k
    PointAtX(d, A1, S1, d.Slope(S1, AImageBar), X[A]);                          // A1
    PointAtX(d, AImage1, S, d.Slope(S, A1), X[AImage]);                         // A'1
}

// The plan and the perspective view beside the sketch of scene 2: points
// 19-44.
void BuildViews() {
    using namespace ApparatusAndViews;
    const double w = std::hypot(X[PlaneDepthEnd] - X[PlaneFarCorner], Y[PlaneDepthEnd] - Y[PlaneFarCorner]) + 25;  // w
    const double e = std::hypot(X[PlaneOrigin] - X[BaseStart], Y[PlaneOrigin] - Y[BaseStart]);                     // e
    d.Set(PlanBaseLeft, 445, 400);
    d.Set(PlanBaseRight, X[PlanBaseLeft] + w, 400);
    d.Set(ViewBaseLeft, X[PlanBaseRight] + 20, 400);
    d.Set(ViewBaseRight, X[ViewBaseLeft] + w, 400);
    d.Set(ViewTopRight, X[ViewBaseRight], Y[ViewBaseRight] - 100 * Unit);
    d.Set(ViewTopLeft, X[ViewBaseLeft], Y[ViewTopRight]);  // 21-24: the perspective view
    d.Set(PlanNearLeft, X[PlanBaseLeft], 400 + e);
    d.Set(PlanNearRight, X[PlanBaseRight], Y[PlanNearLeft]);
    d.Set(PlanFarRight, X[PlanBaseRight], Y[ViewTopRight]);
    d.Set(PlanFarLeft, X[PlanBaseLeft], Y[ViewTopRight]);                                   // 25-28: the plan
    d.Set(PlanS1, 0.53 * X[PlanNearLeft] + 0.47 * X[PlanNearRight], Y[PlanNearLeft] - 30);  // S1 in the plan
    d.Set(PlanAImageBar, 0.58 * X[PlanS1] + 0.42 * X[PlanNearRight], 400);                  // A' with a bar
    d.Set(PlanP1, X[PlanS1], 400);                                                          // P1
    const double raySlope = (Y[PlanAImageBar] - Y[PlanS1]) / (X[PlanAImageBar] - X[PlanS1]);
    const double a1Y = 400 - 0.78 * (Y[PlanS1] - 400);                  // the y of A1
    d.Set(PlanA1, X[PlanS1] + (a1Y - Y[PlanS1]) / raySlope, a1Y);       // A1
    d.Set(ViewP1, X[PlanS1] - X[PlanBaseLeft] + X[ViewBaseLeft], 400);  // P1 in the perspective
    d.Set(ViewHorizonLeft, X[ViewBaseLeft],
          Y[ViewTopRight] + (Y[HorizonStart] - Y[PictureTopStart]));                  // the horizon's left end
    d.Set(ViewAImageBar, X[PlanAImageBar] - X[PlanBaseLeft] + X[ViewBaseLeft], 400);  // A' with a bar
    d.Set(ViewAImage1, X[ViewAImageBar], 400 + (Y[AImage1] - Y[AImageBar]));          // A'1
    d.Set(ViewAImage, X[ViewAImageBar], 400 + (Y[AImage] - Y[AImageBar]));            // A'
    // D at the principal distance of the plan less 12 units.
    d.Set(ViewD, X[ViewP1] + (Y[PlanS1] - Y[PlanP1]) - 12, Y[ViewHorizonLeft]);
    d.Set(ViewTick, (X[ViewP1] + X[ViewD]) / 2, Y[ViewHorizonLeft]);
    d.Set(PlanTick, X[PlanS1], (Y[PlanP1] + Y[PlanS1]) / 2);
    d.Set(TickOnS1P1, 0.45 * X[S1] + 0.55 * X[P1], 0.45 * Y[S1] + 0.55 * Y[P1]);
    d.Set(TickOnSP, (X[S] + X[P]) / 2, (Y[S] + Y[P]) / 2);
    d.Set(D, 0.93 * X[HorizonStart] + 0.07 * X[HorizonEnd],
          0.93 * Y[HorizonStart] + 0.07 * Y[HorizonEnd]);  // D in the sketch
    d.Set(TickOnPD, (X[D] + X[P]) / 2, (Y[D] + Y[P]) / 2);
}

// The two planes of the sketch, the edge PlaneOrigin-PlaneDepthEnd again over
// the picture.
void SketchPlanes() {
    using namespace ApparatusAndViews;
    Select(ThinPen(DarkBlue));
    Select(PlaneBrush);
    DrawPolygon(DeviceCorners(d, PlaneOrigin, 4));
    DrawPolygon(DeviceCorners(d, BaseStart, 4));
}

void SketchPlaneNames() {
    using namespace ApparatusAndViews;
    PlaneName(d, d.Stored(PictureTopStart), -30, 0, "0", -12, 2);
    PlaneName(d, d.Stored(PlaneFarCorner), -25, 12, "1", -8, 26);
}

// Steps 3 to 8 on the sketch of either scene: P1, A, its projections.
void PrincipalFoot(double indexDx) {
    using namespace ApparatusAndViews;
    d.Dots(ThinPen(DarkBlue), NoBrush, {P1});
    d.Line(S1, P1);
    Select(ThinPen(Green));
    PathTo(d.At(P));
    d.Labels(21, Times, Italic, {{P1, 5, -25, "P"}});
    d.Labels(14, Times, Regular, {{P1, indexDx, -14, "1"}});
}

void MarkPointA() {
    using namespace ApparatusAndViews;
    d.Dots(ThinPen(DarkBlue), NoBrush, {A});
    d.Labels(21, Times, Italic, {{A, 5, -25, "A"}});
}

void RaysOfA() {
    using namespace ApparatusAndViews;
    d.Line(ThinPen(Red), S, A);
    d.Line(ThinPen(Green), A, A1);
    d.Dots(ThinPen(DarkBlue), NoBrush, {A1, AImage});
    d.Labels(21, Times, Italic, {{A1, 7, -22, "A"}, {AImage, 5, -25, "A'"}});
    d.Labels(14, Times, Regular, {{A1, 18, -11, "1"}});
}

void SecondaryOfA() {
    using namespace ApparatusAndViews;
    d.Line(ThinPen(Red), A1, S);
    d.Dots(ThinPen(DarkBlue), NoBrush, {AImage1});
    d.Labels(21, Times, Italic, {{AImage1, 7, -20, "A'"}});
    d.Labels(14, Times, Regular, {{AImage1, 20, -9, "1"}});
}

void BarredA() {
    using namespace ApparatusAndViews;
    LabelBar(d.At(AImageBar), 8, 19, -24);
    d.Labels(21, Times, Italic, {{AImageBar, 7, -24, "A'"}});
}

void PlanesAndViewpoint() {
    using namespace ApparatusAndViews;
    SetCaption("    15.1  Первичные  понятия");
    BuildSketch(20, 450, 3.2);
    SketchPlanes();
    d.Line(PlaneOrigin, PlaneDepthEnd);
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {S});
    d.Line(ThickPen(DarkBlue), BaseStart, BaseEnd);
    SelectTextColour(BlackText);
    SketchPlaneNames();
    d.Labels(21, Times, Italic, {{S, -20, -10, "S"}, {BaseEnd, 5, 3, "k"}});
    Text15_1Page1();
}

void FootAndPrincipalPoint() {
    using namespace ApparatusAndViews;
    d.Line(ThinPen(Green), S1, S);
    Select(ThinPen(DarkBlue));
    PathTo(d.At(P));
    d.Dots(ThinPen(DarkBlue), NoBrush, {S1, P});
    d.Labels(21, Times, Italic, {{S1, -22, -10, "S"}, {P, 0, -25, "P"}});
    d.Labels(14, Times, Regular, {{S1, -13, 0, "1"}});
    Text15_1Page2();
}

void Horizon() {
    using namespace ApparatusAndViews;
    d.Line(ThickPen(DarkBlue), HorizonStart, HorizonEnd);
    d.Labels(21, Times, Italic, {{HorizonEnd, 8, -6, "h"}});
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
    d.Line(ThinPen(Green), AImage, AImage1);
}

void BarredPerspectiveOfA() {
    using namespace ApparatusAndViews;
    d.Line(ThinPen(Green), AImage1, AImageBar);
    d.Line(ThinPen(DarkBlue), S1, A1);
    d.Dots(ThinPen(DarkBlue), NoBrush, {AImageBar});
    BarredA();
    Text15_1Page6();
}

void PagesCleared() {
    using namespace ApparatusAndViews;
    // The pages of steps 6 and 8, below and right of the sketch.
    WhiteRectPx(ShiftedBy(d.At(PlaneFarCorner), 5, 7).x, ShiftedBy(d.At(PlaneFarCorner), 5, 7).y, ScreenWidth,
                ScreenHeight);
    WhiteRectPx(ShiftedBy(d.At(PlaneFarCorner), -100, 50).x, ShiftedBy(d.At(PlaneFarCorner), -100, 50).y, ScreenWidth,
                ScreenHeight);
    Text15_1Page7();
}

void SketchBesidePlanAndView() {
    using namespace ApparatusAndViews;
    BuildSketch(20, 290, 2.3);
    BuildViews();
    ClearScreen();
    SketchPlanes();
    DrawPolygon(DeviceCorners(d, ViewBaseLeft, 4));
    DrawPolygon(DeviceCorners(d, PlanNearLeft, 4));
    d.Line(ThickPen(DarkBlue), PlanBaseLeft, PlanBaseRight);
    d.Line(ViewBaseLeft, ViewBaseRight);
    d.Line(ThinPen(DarkBlue), PlaneOrigin, PlaneDepthEnd);
    d.Line(PlanS1, PlanA1);
    d.Line(PlanS1, PlanP1);
    const Pt p = XOfYOf(d.At(ViewP1), d.At(ViewHorizonLeft));  // P of the perspective view
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue),
         {d.At(S), d.At(PlanS1), d.At(PlanAImageBar), d.At(PlanP1), d.At(PlanA1), d.At(ViewP1), p, d.At(ViewAImageBar),
          d.At(ViewAImage1), d.At(ViewAImage)});
    d.Line(ThickPen(DarkBlue), BaseStart, BaseEnd);
    Line(XOfYOf(d.At(ViewBaseLeft), d.At(ViewHorizonLeft)), XOfYOf(d.At(ViewBaseRight), d.At(ViewHorizonLeft)));
    SelectTextColour(BlackText);
    Labels(25, Symbol, Regular,
           {LabelNear(d.At(PictureTopStart), -30, 0, "P"), LabelNear(d.At(PlaneFarCorner), -25, 12, "P"),
            LabelNear(XOfYOf(d.At(PlanBaseLeft), d.At(PlanFarLeft)), 8, 2, "P"),
            LabelNear(XOfYOf(d.At(ViewBaseLeft), d.At(PlanFarLeft)), 8, 2, "P")});
    Labels(14, Times, Regular,
           {LabelNear(d.At(PictureTopStart), -12, 2, "0"), LabelNear(d.At(PlaneFarCorner), -8, 26, "1"),
            LabelNear(XOfYOf(d.At(ViewBaseLeft), d.At(PlanFarLeft)), 25, 4, "0"),
            LabelNear(XOfYOf(d.At(PlanBaseLeft), d.At(PlanFarLeft)), 25, 16, "1")});
    Labels(21, Times, Italic,
           {LabelNear(d.At(S), -20, -10, "S"), LabelNear(d.At(BaseEnd), 5, 3, "k"),
            LabelNear(d.At(PlanBaseLeft), 10, -20, "k"), LabelNear(d.At(ViewBaseLeft), 10, -20, "k"),
            LabelNear(XOfYOf(d.At(ViewBaseLeft), d.At(ViewHorizonLeft)), 10, 3, "h")});
    d.Line(ThinPen(Green), ViewAImageBar, ViewAImage);
    Line(d.At(ViewP1), p);
    d.Line(S1, S);
    Select(ThinPen(DarkBlue));
    PathTo(d.At(P));
    d.Dots(ThinPen(DarkBlue), NoBrush, {S1, P});
    Labels(21, Times, Italic,
           {LabelNear(d.At(S1), -22, -10, "S"), LabelNear(d.At(PlanS1), -22, -10, "S"), LabelNear(d.At(P), 0, -25, "P"),
            LabelNear(d.At(PlanP1), -7, -28, "P"), LabelNear(d.At(ViewP1), -18, -28, "P"), LabelNear(p, -5, -25, "P")});
    d.Labels(14, Times, Regular,
             {{S1, -13, 0, "1"}, {PlanS1, -12, 0, "1"}, {PlanP1, 2, -18, "1"}, {ViewP1, -9, -18, "1"}});
    d.Line(ThickPen(DarkBlue), HorizonStart, HorizonEnd);
    d.Labels(21, Times, Italic, {{HorizonEnd, 8, -6, "h"}});
    PrincipalFoot(12);
    MarkPointA();
    RaysOfA();
    SecondaryOfA();
    Labels(21, Times, Italic,
           {LabelNear(d.At(PlanAImageBar), 12, -25, "A'"), LabelNear(d.At(PlanA1), -10, -27, "A"),
            LabelNear(XOfYOf(d.At(ViewAImageBar), d.At(ViewP1)), 8, -24, "A'"),
            LabelNear(d.At(ViewAImage1), 10, -10, "A'"),
            LabelNear(XOfYOf(d.At(ViewAImage1), d.At(ViewAImage)), 10, -10, "A'")});
    d.Labels(14, Times, Regular, {{PlanA1, 1, -17, "1"}, {ViewAImage1, 22, 0, "1"}});
    d.Line(ThinPen(Green), AImage, AImage1);
    d.Line(AImage1, AImageBar);
    d.Line(ThinPen(DarkBlue), S1, A1);
    d.Dots(ThinPen(DarkBlue), NoBrush, {AImageBar});
    LabelBar(XOfYOf(d.At(ViewAImageBar), d.At(ViewP1)), 8, 19, -23);
    LabelBar(d.At(PlanAImageBar), 14, 25, -25);
    BarredA();
    d.Labels(20, Times, Italic, {{PlanBaseLeft, 20, 110, "план"}, {ViewBaseLeft, 20, 0, "перспектива"}});
    Labels(16, Times, Regular,
           {LabelNear(XOfYOf(d.At(PlanBaseLeft), d.At(PlanFarLeft)), 5, -20, "предметная плоскость"),
            LabelNear(XOfYOf(d.At(ViewBaseLeft), d.At(PlanFarLeft)), 5, -20, "картинная  плоскость")});
    Text15_1Page8();
}

void DistancePoint() {
    using namespace ApparatusAndViews;
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {ViewD, D});
    Select(ThickPen(Black));
    Tick(d.At(ViewTick), -3, -5, 3, 5);
    Tick(d.At(PlanTick), -5, -3, 5, 3);
    Tick(d.At(TickOnS1P1), -3, -5, 3, 5);
    Tick(d.At(TickOnSP), -3, -5, 3, 5);
    Tick(d.At(TickOnPD), 3, -5, -3, 5);
    d.Labels(19, Times, Italic, {{ViewD, -5, -25, "D"}, {D, 5, -20, "D"}});
    Text15_1Page9();
}

void PerspectiveAlone() {
    using namespace ApparatusAndViews;
    // The plan, the perspective view and the pages of steps 10 and 11; the
    // last rectangle ends above the sketch's П1 and its "h".
    WhiteToBottomRight(390, 0);
    WhiteToBottomEdge(0, 370, 499);
    WhiteRect(250, 0, 499, 122);
    Line(ThickPen(Black), XOfYOf(ShiftedBy(d.At(PlanP1), -50, 0), d.At(PlanP1)),
         XOfYOf(ShiftedBy(d.At(ViewAImageBar), 20, 0), d.At(PlanP1)));
    Line(XOfYOf(ShiftedBy(d.At(PlanP1), -50, 0), d.At(ViewTick)),
         XOfYOf(ShiftedBy(d.At(ViewAImageBar), 20, 0), d.At(ViewTick)));
    const Pt a1 = ShiftedBy(d.At(ViewAImage1), -155, 0);
    const Pt a = XOfYOf(a1, d.At(ViewAImage));
    Line(EmeraldPen, a1, a);
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue),
         {XOfYOf(ShiftedBy(d.At(ViewD), -135, 0), d.At(ViewD)), XOfYOf(ShiftedBy(d.At(ViewP1), -150, 0), d.At(ViewD)),
          a1, a});
    Labels(21, Times, Italic,
           {LabelNear(XOfYOf(d.At(ViewP1), d.At(ViewD)), -153, 3, "P"), LabelNear(d.At(ViewD), -138, 3, "D"),
            LabelNear(XOfYOf(d.At(ViewAImageBar), d.At(ViewD)), 0, 3, "h"),
            LabelNear(XOfYOf(d.At(ViewAImageBar), d.At(PlanP1)), 0, -20, "k"),
            LabelNear(d.At(ViewAImage1), -145, -10, "A'"),
            LabelNear(XOfYOf(d.At(ViewAImage1), d.At(ViewAImage)), -145, -10, "A'")});
    d.Labels(13, Times, Regular, {{ViewAImage1, -134, 0, "1"}});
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
