// Illustration 15.4: projecting planes, the planes through the viewpoint S.
// Two planes through a projecting line of general position, their object
// and picture traces, and the perspective of a point of an object trace;
// then pencils of projecting planes whose axis is perpendicular to П1,
// parallel to П0 at α to П1, perpendicular to П0, parallel to П1 at α to
// П0, and parallel to k, each ending with the plan and the picture beside
// the sketch.  Points in design units; every step draws from the device
// copy of the points (the planes of a pencil from their own corners).
#include "chapters/ch15/ch15_1.h"

#include <array>
#include <cmath>

namespace {

// The construction's points in design units; each is drawn at its whole
// device pixel, its marks and labels about that pixel.
// Room for the points of the largest of its constructions.
constexpr int PointCount = 60;
CheckedArray<double, PointCount> X{}, Y{};
const Drawing d(DesignUnitsOnPixels, X, Y);

constexpr Brush PlaneBrush = TanBrush;

// The panel beside the sketch: the plan and the picture seen from the front,
// and the level of h (its y).
namespace PanelFrame {
// clang-format off
enum : int {
    PlanBottomLeft = 31, PlanBottomRight, PlanTopRight, PlanTopLeft,   // the plan's corners
    FrontBottomLeft, FrontBottomRight, FrontTopRight, FrontTopLeft,   // the picture's corners, its bottom on k
    FrontHorizon
};
// clang-format on
}  // namespace PanelFrame

// What BuildPanel adds for the scenes with the axis in a particular
// position.
namespace PanelPoints {
using namespace ApparatusPoints;
using namespace PanelFrame;
// clang-format off
enum : int {
    PlanP1 = 40, FrontP1, FrontP, PlanS1   // the axis in a particular position: P1 of the plan, P1 and P of the picture, S1 of the plan
};
// clang-format on
}  // namespace PanelPoints

// Scene 1: the planes Ω (M N OmegaCorner OmegaTraceEnd) and Σ (SigmaTraceEnd
// SigmaCorner and M, N again) through the projecting line MN of general
// position; M and N take the entries of P1 and P. Their object traces b1 and
// a1 meet k in B and A; C on a1 and its perspective C'.
namespace TwoPlanes {
using namespace ApparatusPoints;
// clang-format off
enum : int {
    M = 10, N, OmegaCorner, OmegaTraceEnd, SigmaTraceEnd, SigmaCorner, SigmaN, SigmaM,
    B, A, C, CImage
};
// clang-format on
}  // namespace TwoPlanes

// Scene 2: four planes through the axis SS1 perpendicular to the object
// plane. Their traces cross k where circles about P1 of radius l and 1.75 l
// do; the planes run in the order Inner1, Outer1, Inner2, Outer2 (near in
// the steps), each from its far end to its top.
namespace UprightAxis {
using namespace ApparatusPoints;
using namespace PanelFrame;
// clang-format off
enum : int {
    Inner1 = 14, Inner2, Outer1, Outer2,   // where the circles cross k
    FarLineStart,   // the start of the far line parallel to k
    FarEnd1, FarEnd2, FarEnd3, FarEnd4, TraceTop1, TraceTop2, TraceTop3, TraceTop4, FarTop1, FarTop2, FarTop3, FarTop4,   // the object traces' far ends, the picture traces' tops, the planes' far tops
    PlanS1 = 40, PlanP1, FrontP1, FrontP,   // the panel: S1 and P1 of the plan, P1 and P of the picture
    PlanTrace1, PlanTrace2, PlanTrace3, PlanTrace4, FrontTrace1, FrontTrace2, FrontTrace3, FrontTrace4, PlanTraceEnd1, PlanTraceEnd2, PlanTraceEnd3, PlanTraceEnd4   // the traces in the plan and the picture, the plan's traces' far ends
};
// clang-format on
}  // namespace UprightAxis

// Scene 3: two planes Σ1, Σ2 through the axis SM parallel to the picture at
// α to the object plane; M lies on the line through S1 parallel to k.
namespace AxisParallelToPicture {
using namespace ApparatusPoints;
using namespace PanelPoints;
// clang-format off
enum : int {
    MOnBase = 14, M, Sigma1OnBase, Sigma2OnBase, Sigma1OnHorizon, Sigma2OnHorizon,   // M's foot on k, M, the traces on k, on h
    FarLineStart, Sigma1Far, Sigma2Far, Sigma1Top, Sigma2Top,   // the far line's start, the object traces' far ends, the planes' tops
    PlanM = 44, PlanSigma1OnBase, PlanSigma2OnBase, FrontSigma1OnBase, FrontSigma2OnBase, PlanSigma1End, PlanSigma2End,   // the panel: M1, the traces on k in the plan and the picture, the plan traces' ends
    AxisDirectionOnHorizon, FrontTick, PlanTick, Sigma1TraceTop, Sigma2TraceTop   // the direction of the axis from P1 on h, the ticks of equal lengths, the picture traces' tops
};
// clang-format on
}  // namespace AxisParallelToPicture

// Scene 4: four planes through the axis SP perpendicular to the picture;
// their traces cross k where circles about P1 of radius l and 2 l do.
namespace PerpendicularAxis {
using namespace ApparatusPoints;
using namespace PanelPoints;
// clang-format off
enum : int {
    Inner1 = 14, Inner2, Outer1, Outer2,   // where the circles cross k
    OnS1Line1, OnS1Line2, OnS1Line3, OnS1Line4,   // the traces on the line through S1 parallel to k
    FarLineStart, FarEnd1, FarEnd2, FarEnd3, FarEnd4, AxisBeyondP,   // the far line's start, the traces' far ends, the axis beyond P
    PlanInner1 = 44, PlanInner2, PlanOuter1, PlanOuter2, FrontInner1, FrontInner2, FrontOuter1, FrontOuter2   // the panel: the crossings in the plan and the picture
};
// clang-format on
}  // namespace PerpendicularAxis

// Scene 5: two planes Σ1, Σ2 through the axis SN parallel to the object
// plane at α to the picture; N on h, N1 on k.
namespace AxisParallelToPlane {
using namespace ApparatusPoints;
using namespace PanelPoints;
// clang-format off
enum : int {
    N = 14, Sigma2OnBase, Sigma1OnBase, Sigma2OnS1Line, Sigma1OnS1Line, FarLineStart, Sigma2Far, Sigma1Far, Sigma2Top, Sigma1Top, N1,
    FrontN = 44, PlanSigma2OnBase, PlanSigma1OnBase, FrontSigma2OnBase, FrontSigma1OnBase, PlanN1, PlanSigma2End, PlanSigma1End, PlanSigma2AtS1, PlanSigma1AtS1,   // the panel: N of the picture, the traces on k in the plan and the picture, N1 of the plan, the plan traces' ends at the top and at S1
    Hatch1Start = 55, Hatch1End, Hatch2Start, Hatch2End   // the hatches across the planes
};
// clang-format on
}  // namespace AxisParallelToPlane

// Scene 6: two planes through the axis m through S parallel to k, with
// object traces a, b and picture traces a', b'.
namespace AxisParallelToBase {
using namespace ApparatusPoints;
using namespace PanelPoints;
// clang-format off
enum : int {
    MStart = 14, MEnd, BImageStart, BImageEnd, BStart, BEnd,   // the axis m, b', b
    AImageStart = 22, AImageEnd, AStart = 26, AEnd,   // a', a
    PlanALeft = 44, PlanARight, PlanBLeft, PlanBRight, FrontALeft, FrontARight, FrontBLeft, FrontBRight   // the panel: a and b across the plan, a' and b' across the picture
};
// clang-format on
}  // namespace AxisParallelToBase

// The sketch of a scene: origin, scale, the side edge's y, the standing
// point and the eye height in units of s, the fraction of k on the depth
// edge.
struct Scene {
    double ox, oy, s, depthX, sideY, f, standX, standY, eye;
};
// clang-format off
const Scene Scenes[] = {
    {20, 475, 2.57, 110, 30, 0.4, 40, 30, 80},
    {20, 310, 2.3, 121, 45, 0.4, 32, 20, 85},
    {20, 320, 2.3, 121, 45, 0.4, 27, 16, 80},
    {20, 320, 2.3, 121, 45, 0.4, 35, 17, 80},
    {10, 320, 2.5, 121, 45, 0.4, 25, 12, 80},
    {10, 290, 2.4, 121, 45, 0.3, 28, 17, 85},
};
// clang-format on

// The scale of the scene on the screen; the slopes of the depth direction
// k1 and of the direction of k; of the axis of the pencil (SM, SP or SN);
// of the two planes' rays from a point of the axis; of the traces drawn
// parallel (the object traces of scene 1, the plan's traces in the panels).
// Design units.
double Scale, DepthSlope, KSlope, AxisSlope, FirstRaySlope, SecondRaySlope, TraceSlope;

void BuildScene(int n) {
    using namespace ApparatusPoints;
    const Scene& scene = Scenes[n - 1];
    Scale = scene.s;
    const double depth = scene.depthX * scene.s;
    const double width = 50 * scene.s;
    const double side = scene.sideY * scene.s;
    BuildApparatus(d, {{scene.ox, scene.oy},
                       {depth, -width},
                       {width, side},
                       scene.f,
                       100 * scene.s,
                       {scene.standX * scene.s, scene.standY * scene.s},
                       scene.eye * scene.s});
    DepthSlope = d.Slope(PlaneOrigin, PlaneDepthEnd);  // k1, the depth direction
    KSlope = d.Slope(BaseStart, BaseEnd);              // k2, the direction of k
}

// The plan and the picture beside the sketch, the level of h (PanelFrame),
// and for the scenes with the axis in a particular position P1 of the plan,
// P1 and P of the picture and S1 of the plan (PanelPoints).
struct Panel {
    double yb, g1, w, g2, f2, e, d;
};
void BuildPanel(const Panel& p) {
    using namespace PanelPoints;
    const double s = Scale;
    d.Set(PlanBottomLeft, X[PlaneFarCorner] + p.g1, p.yb);
    d.Set(PlanBottomRight, X[PlanBottomLeft] + Distance(d, BaseStart, BaseEnd) + p.w, p.yb);
    d.Set(PlanTopRight, X[PlanBottomRight], p.yb - Distance(d, PlaneOrigin, PlaneDepthEnd) - 60);
    d.Set(PlanTopLeft, X[PlanBottomLeft], Y[PlanTopRight]);
    d.Set(FrontBottomLeft, X[PlanBottomRight] + p.g2, (1 - p.f2) * p.yb + p.f2 * Y[PlanTopRight]);
    d.Set(FrontBottomRight, X[FrontBottomLeft] + X[PlanBottomRight] - X[PlanBottomLeft], Y[FrontBottomLeft]);
    d.Set(FrontTopRight, X[FrontBottomRight], Y[FrontBottomLeft] - 100 * s);
    d.Set(FrontTopLeft, X[FrontBottomLeft], Y[FrontTopRight]);
    d.Set(FrontHorizon, X[FrontBottomLeft], Y[FrontBottomLeft] - (Y[S1] - Y[S]));
    d.Set(PlanP1, X[PlanBottomLeft] + Distance(d, BaseStart, P1) + p.e, Y[FrontBottomLeft]);
    d.Set(FrontP1, X[PlanP1] - X[PlanBottomLeft] + X[FrontBottomLeft], Y[FrontBottomLeft]);
    d.Set(FrontP, X[FrontP1], Y[FrontHorizon]);
    d.Set(PlanS1, X[PlanP1], p.yb - p.d);
}

// The planes of the pencil shown, four corners each (whole pixels).
std::array<POINT, 16> PencilPlanes;
// The corners of a pencil's planes, each at its whole device pixel.
void StorePlanes(std::initializer_list<std::initializer_list<int>> planes) {
    int k = 0;
    for (const auto& plane : planes)
        for (int i : plane) PencilPlanes[k++] = PixelPoint(d.At(i));
}

// П1 and П0 filled, white outlined.
void FillApparatus() {
    using namespace ApparatusPoints;
    Select(ThinPen(White));
    Select(PlaneBrush);
    d.Polygon({PlaneOrigin, PlaneDepthEnd, PlaneFarCorner, PlaneSideEnd});
    d.Polygon({BaseStart, BaseEnd, PictureTopEnd, PictureTopStart});
}

// The first count planes of the pencil, white outlined, then П1 and П0
// over them.
void FillPencil(int count) {
    Select(ThinPen(White));
    Select(RayPlaneBrush);
    for (int k = 0; k < count; ++k) DrawPolygon(&PencilPlanes[4 * k], 4);
    FillApparatus();
}

void PlanAndPictureOutlines() {
    using namespace ApparatusPoints;
    d.Path(ThinPen(DarkBlue), {PlaneOrigin, PlaneDepthEnd, PlaneFarCorner, PlaneSideEnd, PlaneOrigin});
    d.Path({BaseStart, PictureTopStart, PictureTopEnd, BaseEnd});
}

void KAndH() {
    using namespace ApparatusPoints;
    Select(ThickPen(DarkBlue));
    d.Line(BaseStart, BaseEnd);
    d.Line(HorizonStart, HorizonEnd);
}

// S1 → P1 → P → S, in the current pen.
void PrincipalRays() {
    using namespace ApparatusPoints;
    d.Path({S1, P1, P, S});
}

// The plan and the picture of the panel, outlined in pen, with their k
// and h.
void PanelFrames(Pen pen) {
    using namespace PanelFrame;
    Select(pen);
    Select(PlaneBrush);
    d.Polygon({PlanBottomLeft, PlanBottomRight, PlanTopRight, PlanTopLeft});
    d.Polygon({FrontBottomLeft, FrontBottomRight, FrontTopRight, FrontTopLeft});
    Select(ThickPen(DarkBlue));
    d.Line(FrontBottomLeft, FrontBottomRight);
    Line(XOfYOf(d.At(PlanBottomLeft), d.At(FrontBottomLeft)), XOfYOf(d.At(PlanBottomRight), d.At(FrontBottomLeft)));
    Line(XOfYOf(d.At(FrontBottomLeft), d.At(FrontHorizon)), XOfYOf(d.At(FrontBottomRight), d.At(FrontHorizon)));
}

// ------------------------------------------------------------ scene 1
void ApparatusAndProjectingLine() {
    using namespace TwoPlanes;
    SetCaption("    15.4  Проецирующие  плоскости");
    BuildScene(1);
    const double s = Scale;
    d.Set(M, X[PlaneOrigin] + 15 * s, Y[PlaneOrigin] - 2 * s);  // M
    AxisSlope = d.Slope(S, M);                                  // the line SM
    d.Set(N, X[S] + 20 * s, Y[S] + 20 * s * AxisSlope);         // N
    d.Set(OmegaTraceEnd, X[PlaneDepthEnd] + 10 * s, Y[PlaneDepthEnd] + 15 * s);
    FirstRaySlope = d.Slope(M, OmegaTraceEnd);
    d.Meet(OmegaCorner, OmegaTraceEnd, AxisSlope, N, FirstRaySlope);  // Ω: M N 12 13
    d.Set(SigmaTraceEnd, X[OmegaTraceEnd] + 20 * s, Y[OmegaTraceEnd] + 20 * s);
    SecondRaySlope = d.Slope(M, SigmaTraceEnd);
    d.Meet(SigmaCorner, SigmaTraceEnd, AxisSlope, N, SecondRaySlope);  // Σ: 14 15 N M
    d.Set(SigmaN, X[N], Y[N]);
    d.Set(SigmaM, X[M], Y[M]);
    TraceSlope = d.Slope(BaseStart, BaseEnd);
    d.Meet(B, BaseEnd, TraceSlope, OmegaTraceEnd, FirstRaySlope);   // B
    d.Meet(A, BaseEnd, TraceSlope, SigmaTraceEnd, SecondRaySlope);  // A
    Lerp(d, C, A, SigmaTraceEnd, 0.75);                             // C
    d.Meet(CImage, S, d.Slope(S, C), A, d.Slope(A, N));             // C'
    FillApparatus();
    PlanAndPictureOutlines();
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {S});
    d.Line(ThickPen(DarkBlue), BaseStart, BaseEnd);
    SelectTextColour(BlackText);
    PictureAndObjectPlaneNames(d, -25, 12, -8, 26);
    d.Labels(21, Times, Italic, {{S, -18, -10, "S"}, {BaseEnd, 5, 3, "k"}});
    Text15_4Page1();
}

void MAndN() {
    using namespace TwoPlanes;
    d.Line(ThickPen(Red), M, N);
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {S, M, N});
    d.Labels(19, Times, Italic, {{M, -10, 2, "M"}, {N, -18, -12, "N"}});
}

void PointsMAndN() {
    using namespace TwoPlanes;
    MAndN();
    Text15_4Page2();
}

void PlanesOmegaAndSigma() {
    using namespace TwoPlanes;
    Select(ThinPen(White));
    Select(RayPlaneBrush);
    d.Polygon({M, N, OmegaCorner, OmegaTraceEnd});
    d.Polygon({SigmaTraceEnd, SigmaCorner, SigmaN, SigmaM});
    FillApparatus();
    d.Line(ThickPen(Red), M, N);
    Select(ColorBrush(DarkBlue));
    PlanAndPictureOutlines();
    d.Path({M, OmegaTraceEnd, OmegaCorner, N});
    d.Path({M, SigmaTraceEnd, SigmaCorner, N});
    d.Dots({S, M, N});
    d.Line(ThickPen(DarkBlue), BaseStart, BaseEnd);
    SelectTextColour(BlackText);
    d.Labels(25, Symbol, Regular, {{SigmaCorner, -35, 5, "S"}, {OmegaCorner, -35, 12, "W"}});
    d.Labels(19, Times, Italic, {{M, -10, 2, "M"}, {N, -18, -12, "N"}});
    Text15_4Page2();
}

void ObjectTraces() {
    using namespace TwoPlanes;
    Select(ThickPen(Purple));
    d.Line(M, OmegaTraceEnd);
    d.Line(M, SigmaTraceEnd);
    d.Dots(ThinPen(DarkBlue), NoBrush, {B, A, M});
    d.Labels(20, Times, Italic, {{SigmaTraceEnd, -25, -22, "a"}, {OmegaTraceEnd, -35, -18, "b"}});
    d.Labels(19, Times, Italic, {{A, -7, 5, "A"}, {B, -7, 3, "B"}});
    d.Labels(13, Times, Regular, {{SigmaTraceEnd, -15, -12, "1"}, {OmegaTraceEnd, -25, -8, "1"}});
}

void PictureTraces() {
    using namespace TwoPlanes;
    Select(ThickPen(Purple));
    d.Line(B, N);
    d.Line(A, N);
    d.Dots(ThinPen(DarkBlue), NoBrush, {B, A, N});
    d.Labels(20, Times, Italic, {{N, 10, 80, "a'"}, {B, -14, -55, "b'"}});
}

void PointCOnTrace() {
    using namespace TwoPlanes;
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {C});
    d.Labels(20, Times, Italic, {{C, -5, -23, "C"}});
    Text15_4Page3();
}

void PerspectiveOfC() {
    using namespace TwoPlanes;
    d.Line(ThickPen(Red), S, C);
    d.Dots(ThinPen(DarkBlue), NoBrush, {CImage, C, S});
    d.Labels(20, Times, Italic, {{CImage, 7, -17, "C'"}});
}

// ------------------------------------------------------------ scene 2
void UprightAxisSketch() {
    using namespace UprightAxis;
    BuildScene(2);
    const double s = Scale, l = 7 * s;
    const Crossings innerCrossings = IntersectLineCircle({X[P1], Y[P1]}, l, {X[BaseStart], Y[BaseStart]}, KSlope);
    d.Set(Inner1, innerCrossings.a.x, innerCrossings.a.y);
    d.Set(Inner2, innerCrossings.b.x, innerCrossings.b.y);
    const Crossings outerCrossings = IntersectLineCircle({X[P1], Y[P1]}, 1.75 * l, {X[BaseStart], Y[BaseStart]},
                                                         KSlope);
    d.Set(Outer1, outerCrossings.a.x, outerCrossings.a.y);
    d.Set(Outer2, outerCrossings.b.x, outerCrossings.b.y);
    Lerp(d, FarLineStart, PlaneOrigin, PlaneDepthEnd, 0.92);
    const int near[] = {Inner1, Outer1, Inner2, Outer2};
    for (int k = 0; k < 4; ++k) {
        d.Meet(FarEnd1 + k, FarLineStart, KSlope, S1, d.Slope(S1, near[k]));  // the object traces, to the far side
        d.Set(TraceTop1 + k, X[near[k]], Y[near[k]] - 85 * s);
        d.Set(FarTop1 + k, X[FarEnd1 + k], Y[FarEnd1 + k] - 85 * s);
    }
    BuildPanel({540, 10, 20, 10, 0.4, 0, 18});
    d.Set(PlanS1, (X[PlanBottomLeft] + X[PlanBottomRight]) / 2, 540 - 18);               // S1 of the plan
    d.Set(PlanP1, X[PlanS1], Y[FrontBottomLeft]);                                        // P1 of the plan
    d.Set(FrontP1, (X[FrontBottomLeft] + X[FrontBottomRight]) / 2, Y[FrontBottomLeft]);  // P1 of the picture
    d.Set(FrontP, X[FrontP1], Y[FrontHorizon]);                                          // P of the picture
    const double offsets[] = {-1.75 * l, -l, l, 1.75 * l};
    for (int k = 0; k < 4; ++k) {
        d.Set(PlanTrace1 + k, X[PlanP1] + offsets[k], Y[FrontBottomLeft]);
        d.Set(FrontTrace1 + k, X[FrontP] + offsets[k], Y[FrontBottomLeft]);
        d.Set(PlanTraceEnd1 + k, X[PlanS1] + (Y[PlanTopRight] + 10 - Y[PlanS1]) / d.Slope(PlanS1, PlanTrace1 + k),
              Y[PlanTopRight] + 10);
    }
    StorePlanes(
        {{S1, FarEnd1, FarTop1, S}, {S1, FarEnd2, FarTop2, S}, {S1, FarEnd3, FarTop3, S}, {S1, FarEnd4, FarTop4, S}});
    ClearScreen();
    FillApparatus();
    d.Line(ThickPen(Red), S, S1);
    KAndH();
    Select(ColorBrush(DarkBlue));
    PlanAndPictureOutlines();
    PrincipalRays();
    d.Dots({S, S1, P1, P});
    SelectTextColour(BlackText);
    PictureAndObjectPlaneNames(d, -25, 12, -8, 26);
    d.Labels(21, Times, Italic,
             {{P, 8, -18, "P"},
              {S, -18, -10, "S"},
              {BaseEnd, 5, 3, "k"},
              {HorizonEnd, 5, -5, "h"},
              {S1, -21, -20, "S"},
              {P1, -10, 6, "P"}});
    d.Labels(13, Times, Regular, {{S1, -11, -10, "1"}, {P1, 0, 16, "1"}});
    Text15_4Page4();
}

void UprightAxisPencil() {
    using namespace UprightAxis;
    FillPencil(4);
    const int near[] = {Inner1, Outer1, Inner2, Outer2};
    for (int k = 0; k < 4; ++k) {
        Select(ThickPen(Purple));
        d.Line(near[k], TraceTop1 + k);
        d.Line(S1, FarEnd1 + k);
        d.Path(ThinPen(DarkBlue), {FarEnd1 + k, FarTop1 + k, S});
    }
    d.Line(ThickPen(Red), S, S1);
    KAndH();
    Select(ColorBrush(DarkBlue));
    PlanAndPictureOutlines();
    PrincipalRays();
    Path(ThinPen(Black), {d.At(P1), ShiftedBy(d.At(P1), -30, 60), ShiftedBy(d.At(P1), -52, 60)});
    Select(ColorBrush(DarkBlue));
    d.Dots({S, S1, P1, P});
    Select(ColorBrush(White));
    d.Dots({Inner1, Outer1, Inner2, Outer2}, 2);
    d.Labels(21, Times, Italic, {{HorizonEnd, 5, -5, "h"}, {P, 8, -18, "P"}, {P1, -47, 36, "P"}, {S1, -21, -20, "S"}});
    d.Labels(13, Times, Regular,
             {{S1, -11, -10, "1"},
              {P1, -37, 46, "1"},
              {Outer1, -12, -7, "1"},
              {Inner1, -4, 4, "2"},
              {Inner2, 2, -15, "3"},
              {Outer2, -4, 4, "4"}});
    d.Labels(22, Symbol, Regular,
             {{FarTop1, -40, -8, "S"}, {FarTop2, 28, 25, "S"}, {FarTop3, -25, -20, "S"}, {FarTop4, -45, 20, "S"}});
    d.Labels(13, Times, Regular,
             {{FarTop1, -29, 2, "1"}, {FarTop2, 39, 35, "2"}, {FarTop3, -14, -10, "3"}, {FarTop4, -34, 30, "4"}});
}

void UprightAxisPlanAndPicture() {
    using namespace UprightAxis;
    PanelFrames(ThinPen(White));
    Select(ThinPen(DarkBlue));
    d.Line(PlanS1, PlanP1);
    d.Line(FrontP1, FrontP);
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {PlanS1, PlanP1, FrontP1, FrontP});
    Select(ThickPen(Purple));
    for (int k = 0; k < 4; ++k) {
        Line(d.At(FrontTrace1 + k), XOfYOf(d.At(FrontTrace1 + k), d.At(FrontP)));
        d.Line(PlanS1, PlanTraceEnd1 + k);
    }
    d.Dots(ThinPen(DarkBlue), ColorBrush(White),
           {PlanTrace1, PlanTrace2, PlanTrace3, PlanTrace4, FrontTrace1, FrontTrace2, FrontTrace3, FrontTrace4}, 2);
    d.Labels(25, Symbol, Regular, {{PlanTopLeft, 80, 2, "P"}, {FrontTopLeft, 15, 2, "P"}});
    d.Labels(14, Times, Regular, {{PlanTopLeft, 98, 16, "1"}, {FrontTopLeft, 32, 4, "0"}});
    Labels(21, Times, Italic,
           {LabelNear(d.At(PlanP1), -5, -27, "P"), LabelNear(d.At(PlanS1), 9, -10, "S"),
            LabelNear(d.At(FrontP1), -5, 5, "P"), LabelNear(d.At(FrontP), -5, -25, "P"),
            LabelNear(XOfYOf(d.At(PlanBottomLeft), d.At(FrontBottomLeft)), 10, -20, "k"),
            LabelNear(d.At(FrontBottomLeft), 10, -20, "k"), LabelNear(d.At(FrontTopRight), -20, 12, "h")});
    d.Labels(13, Times, Regular,
             {{PlanP1, 4, -17, "1"},
              {PlanS1, 19, 0, "1"},
              {FrontP1, 4, 15, "1"},
              {PlanTrace1, -6, 2, "1"},
              {PlanTrace2, -8, -14, "2"},
              {PlanTrace3, 5, -14, "3"},
              {PlanTrace4, 4, 2, "4"},
              {FrontTrace1, -3, 2, "1"},
              {FrontTrace2, -3, 2, "2"},
              {FrontTrace3, -3, 2, "3"},
              {FrontTrace4, -3, 2, "4"}});
}

// ------------------------------------------------------------ scene 3
void Scene3Axis() {
    using namespace AxisParallelToPicture;
    d.Line(EmeraldPen, S, S1);
    d.Line(ThickPen(Red), S, M);
    KAndH();
}

void Scene3Lines() {
    using namespace AxisParallelToPicture;
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(DarkBlue));
    d.Line(S1, M);
    PlanAndPictureOutlines();
    PrincipalRays();
    d.Dots({S, S1, P1, P, M});
}

void Scene3Labels() {
    using namespace AxisParallelToPicture;
    Select(ThickPen(Black));
    d.EllipseArc(d.Stored(M), 20, 35, AxisSlope, KSlope, FirstToFirst);
    SelectTextColour(BlackText);
    PictureAndObjectPlaneNames(d, -25, 12, -8, 26);
    d.Labels(22, Symbol, Regular, {{M, -28, -47, "a"}});
    d.Labels(20, Times, Italic,
             {{P, 8, -18, "P"},
              {S, -18, -10, "S"},
              {BaseEnd, 5, 3, "k"},
              {HorizonEnd, 5, -5, "h"},
              {S1, -21, -20, "S"},
              {P1, -10, 6, "P"},
              {M, 2, -30, "M"}});
    d.Labels(13, Times, Regular, {{S1, -11, -10, "1"}, {P1, -2, 16, "1"}});
}

void AxisParallelToPictureSketch() {
    using namespace AxisParallelToPicture;
    BuildScene(3);
    Lerp(d, MOnBase, BaseStart, BaseEnd, 0.9);
    d.Meet(M, MOnBase, DepthSlope, S1, KSlope);  // M
    Lerp(d, Sigma1OnBase, BaseStart, BaseEnd, 0.8);
    Lerp(d, Sigma2OnBase, BaseStart, BaseEnd, 0.65);
    AxisSlope = d.Slope(S, M);  // the axis SM
    d.Meet(Sigma1OnHorizon, Sigma1OnBase, AxisSlope, HorizonStart, KSlope);
    d.Meet(Sigma2OnHorizon, Sigma2OnBase, AxisSlope, HorizonStart, KSlope);
    FirstRaySlope = d.Slope(M, Sigma1OnBase);
    SecondRaySlope = d.Slope(M, Sigma2OnBase);
    Lerp(d, FarLineStart, PlaneOrigin, PlaneDepthEnd, 0.92);
    d.Meet(Sigma1Far, M, FirstRaySlope, FarLineStart, KSlope);
    d.Meet(Sigma2Far, M, SecondRaySlope, FarLineStart, KSlope);
    d.Meet(Sigma1Top, S, FirstRaySlope, Sigma1Far, AxisSlope);
    d.Meet(Sigma2Top, S, SecondRaySlope, Sigma2Far, AxisSlope);
    BuildPanel({540, 10, 20, 10, 0.4, 0, 17});
    d.Set(PlanM, X[PlanBottomRight] - 20, Y[PlanS1]);  // M1
    d.Set(PlanSigma1OnBase, 0.2 * X[PlanBottomLeft] + 0.8 * X[PlanBottomRight], Y[FrontBottomLeft]);
    d.Set(PlanSigma2OnBase, 0.35 * X[PlanBottomLeft] + 0.65 * X[PlanBottomRight], Y[FrontBottomLeft]);
    d.Set(FrontSigma1OnBase, X[PlanSigma1OnBase] - X[PlanBottomLeft] + X[FrontBottomLeft], Y[FrontBottomLeft]);
    d.Set(FrontSigma2OnBase, X[PlanSigma2OnBase] - X[PlanBottomLeft] + X[FrontBottomLeft], Y[FrontBottomLeft]);
    for (int k = 0; k < 2; ++k)
        d.Set(PlanSigma1End + k, X[PlanM] + (Y[PlanTopRight] + 15 - Y[PlanM]) / d.Slope(PlanM, PlanSigma1OnBase + k),
              Y[PlanTopRight] + 15);
    d.Set(AxisDirectionOnHorizon, X[PlanM] - X[PlanP1] + X[FrontP], Y[FrontHorizon]);
    d.Set(FrontTick, (X[FrontP] + X[AxisDirectionOnHorizon]) / 2, Y[FrontHorizon]);
    d.Set(PlanTick, (X[PlanP1] + X[PlanM]) / 2, Y[PlanS1]);
    TraceSlope = d.Slope(FrontP1, AxisDirectionOnHorizon);
    d.Set(Sigma1TraceTop, X[FrontSigma1OnBase] - (Y[FrontHorizon] - Y[FrontBottomLeft]) / TraceSlope, Y[FrontHorizon]);
    d.Set(Sigma2TraceTop, X[FrontSigma2OnBase] - (Y[FrontHorizon] - Y[FrontBottomLeft]) / TraceSlope, Y[FrontHorizon]);
    StorePlanes({{S, M, Sigma1Far, Sigma1Top}, {S, M, Sigma2Far, Sigma2Top}});
    ClearScreen();
    FillApparatus();
    Scene3Axis();
    Scene3Lines();
    Scene3Labels();
    Text15_4Page5();
}

void AxisParallelToPicturePencil() {
    using namespace AxisParallelToPicture;
    ClearScreen();
    FillPencil(2);
    Scene3Axis();
    Select(ThickPen(Purple));
    d.Line(Sigma1OnBase, Sigma1OnHorizon);
    d.Line(Sigma2OnBase, Sigma2OnHorizon);
    d.Line(M, Sigma1Far);
    d.Line(M, Sigma2Far);
    Select(ThinPen(DarkBlue));
    d.Path({S, Sigma1Top, Sigma1Far});
    d.Path({S, Sigma2Top, Sigma2Far});
    Scene3Lines();
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Sigma1OnBase, Sigma2OnBase});
    Scene3Labels();
    d.Labels(22, Symbol, Regular, {{Sigma1Top, -15, 14, "S"}, {Sigma2Top, -15, 14, "S"}});
    d.Labels(14, Times, Regular, {{Sigma1OnBase, -2, 6, "1"}, {Sigma2OnBase, -2, 6, "2"}});
    d.Labels(13, Times, Regular, {{Sigma1Top, -3, 25, "1"}, {Sigma2Top, -3, 25, "2"}});
    Text15_4Page5();
}

void AxisParallelToPicturePlanAndPicture() {
    using namespace AxisParallelToPicture;
    PanelFrames(ThinPen(White));
    Select(ThickPen(Purple));
    d.Line(PlanM, PlanSigma1End);
    d.Line(PlanM, PlanSigma2End);
    d.Line(FrontSigma1OnBase, Sigma1TraceTop);
    d.Line(FrontSigma2OnBase, Sigma2TraceTop);
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(DarkBlue));
    d.Line(FrontP1, FrontP);
    d.Line(PlanP1, PlanS1);
    d.Line(PlanS1, PlanM);
    d.Line(FrontP1, AxisDirectionOnHorizon);
    d.Dots({PlanP1, FrontP1, FrontP, PlanS1, PlanM});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White),
           {PlanSigma1OnBase, PlanSigma2OnBase, FrontSigma1OnBase, FrontSigma2OnBase});
    Select(ThickPen(Black));
    for (int i : {FrontTick, PlanTick}) Line(MovedBy(d.At(i), -2, -7), MovedBy(d.At(i), 2, 7));
    d.CircleArc(d.Stored(AxisDirectionOnHorizon), 17, 0.01, TraceSlope, SecondToSecond);
    d.CircleArc(d.Stored(FrontSigma2OnBase), 17, -TraceSlope, 0.01, SecondToSecond);
    const Pt plan = XOfYOf(d.At(PlanBottomLeft), d.At(PlanTopLeft)),
             picture = XOfYOf(d.At(FrontBottomLeft), d.At(PlanTopLeft));
    Labels(22, Symbol, Regular, {LabelNear(plan, 5, 2, "P"), LabelNear(picture, 5, -13, "P")});
    Labels(13, Times, Regular, {LabelNear(plan, 20, 13, "1"), LabelNear(picture, 20, -12, "0")});
    d.Labels(20, Symbol, Regular, {{AxisDirectionOnHorizon, -27, 2, "a"}, {FrontSigma2OnBase, -30, -25, "a"}});
    Labels(19, Times, Italic,
           {LabelNear(d.At(FrontP1), -3, 5, "P"), LabelNear(XOfYOf(d.At(FrontP1), d.At(FrontHorizon)), -3, -21, "P"),
            LabelNear(XOfYOf(d.At(PlanBottomLeft), d.At(FrontBottomLeft)), 10, -19, "k"),
            LabelNear(d.At(FrontBottomLeft), 10, -19, "k"),
            LabelNear(XOfYOf(d.At(FrontBottomLeft), d.At(FrontHorizon)), 5, 4, "h"),
            LabelNear(d.At(PlanS1), -22, -14, "S"), LabelNear(d.At(PlanP1), -20, 3, "P"),
            LabelNear(d.At(PlanM), 4, -20, "M")});
    d.Labels(13, Times, Regular,
             {{FrontP1, 7, 15, "1"},
              {PlanS1, -12, -4, "1"},
              {PlanP1, -10, 13, "1"},
              {PlanSigma1OnBase, 4, -14, "1"},
              {PlanSigma2OnBase, 4, -14, "2"},
              {FrontSigma1OnBase, -3, 4, "1"},
              {FrontSigma2OnBase, -3, 4, "2"}});
}

// ------------------------------------------------------------ scene 4
void Scene4Lines() {
    using namespace PerpendicularAxis;
    d.Line(ThickPen(Red), S, AxisBeyondP);
    Select(ThinPen(DarkBlue));
    PlanAndPictureOutlines();
    d.Path({S1, P1, P});
    d.Line(EmeraldPen, S, S1);
    KAndH();
}

void Scene4Labels() {
    using namespace PerpendicularAxis;
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {S, S1, P1, P});
    SelectTextColour(BlackText);
    PictureAndObjectPlaneNames(d, -50, 22, -33, 36);
    d.Labels(19, Times, Italic,
             {{P, 3, -22, "P"},
              {S, -16, -10, "S"},
              {BaseEnd, 5, 3, "k"},
              {HorizonEnd, 5, -5, "h"},
              {S1, -17, -7, "S"},
              {P1, -7, 3, "P"}});
    d.Labels(13, Times, Regular, {{S1, -8, 3, "1"}, {P1, 1, 13, "1"}});
}

void PerpendicularAxisSketch() {
    using namespace PerpendicularAxis;
    BuildScene(4);
    const double l = 12 * Scale;
    const Crossings innerCrossings = IntersectLineCircle({X[P1], Y[P1]}, l, {X[BaseStart], Y[BaseStart]}, KSlope);
    d.Set(Inner1, innerCrossings.a.x, innerCrossings.a.y);
    d.Set(Inner2, innerCrossings.b.x, innerCrossings.b.y);
    const Crossings outerCrossings = IntersectLineCircle({X[P1], Y[P1]}, 2 * l, {X[BaseStart], Y[BaseStart]}, KSlope);
    d.Set(Outer1, outerCrossings.a.x, outerCrossings.a.y);
    d.Set(Outer2, outerCrossings.b.x, outerCrossings.b.y);
    Lerp(d, FarLineStart, PlaneOrigin, PlaneDepthEnd, 0.95);
    for (int k = 0; k < 4; ++k) {
        d.Meet(OnS1Line1 + k, Inner1 + k, DepthSlope, S1, KSlope);
        d.Meet(FarEnd1 + k, Inner1 + k, DepthSlope, FarLineStart, KSlope);
    }
    FirstRaySlope = d.Slope(Outer2, P);
    d.Meet(AxisBeyondP, P, DepthSlope, FarEnd4, FirstRaySlope);  // the axis SP beyond P
    BuildPanel({540, 10, 25, 8, 0.4, 10, 25});
    const double l2 = 1.2 * l;
    const Crossings planInnerCrossings = IntersectLineCircle({X[PlanP1], Y[PlanP1]}, l2,
                                                             {X[PlanBottomLeft], Y[FrontBottomLeft]}, 0);
    d.Set(PlanInner1, planInnerCrossings.a.x, planInnerCrossings.a.y);
    d.Set(PlanInner2, planInnerCrossings.b.x, planInnerCrossings.b.y);
    const Crossings planOuterCrossings = IntersectLineCircle({X[PlanP1], Y[PlanP1]}, 1.9 * l2,
                                                             {X[PlanBottomLeft], Y[FrontBottomLeft]}, 0);
    d.Set(PlanOuter1, planOuterCrossings.a.x, planOuterCrossings.a.y);
    d.Set(PlanOuter2, planOuterCrossings.b.x, planOuterCrossings.b.y);
    for (int k = 0; k < 4; ++k) d.Set(FrontInner1 + k, X[PlanInner1 + k] + X[FrontP1] - X[PlanP1], Y[PlanInner1 + k]);
    StorePlanes({{S, OnS1Line3, FarEnd3, AxisBeyondP}, {S, OnS1Line4, FarEnd4, AxisBeyondP}});
    ClearScreen();
    FillApparatus();
    Scene4Lines();
    Scene4Labels();
    Text15_4Page6();
}

void PerpendicularAxisPencil() {
    using namespace PerpendicularAxis;
    ClearScreen();
    FillPencil(2);
    d.Line(ThickPen(Red), S, AxisBeyondP);
    Select(ThinPen(DarkBlue));
    d.Line(OnS1Line3, OnS1Line4);
    for (int i : {FarEnd4, FarEnd3, FarEnd2, FarEnd1}) d.Line(i, AxisBeyondP);
    for (int i : {OnS1Line1, OnS1Line2, OnS1Line3, OnS1Line4}) d.Line(i, S);
    Scene4Lines();
    Select(ThickPen(Purple));
    for (int k = 0; k < 4; ++k) {
        d.Line(Inner1 + k, P);
        d.Line(OnS1Line1 + k, FarEnd1 + k);
    }
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Inner1, Inner2, Outer1, Outer2}, 2);
    Scene4Labels();
    d.Labels(14, Times, Regular,
             {{Outer1, -2, 4, "1"}, {Inner1, -2, 4, "2"}, {Inner2, -2, 4, "3"}, {Outer2, -2, 4, "4"}});
    Text15_4Page6();
}

void PerpendicularAxisPlanAndPicture() {
    using namespace PerpendicularAxis;
    PanelFrames(ThinPen(DarkBlue));
    Select(ThinPen(DarkBlue));
    d.Line(PlanS1, PlanP1);
    d.Line(FrontP1, FrontP);
    Select(ThickPen(DarkBlue));
    Line(XOfYOf(d.At(PlanBottomLeft), d.At(FrontBottomLeft)), XOfYOf(d.At(PlanBottomRight), d.At(FrontBottomLeft)));
    Select(ThickPen(Purple));
    for (int k = 0; k < 4; ++k) {
        Line(XOfYOf(d.At(PlanInner1 + k), d.At(PlanS1)), MovedBy(d.XOfYOf(PlanInner1 + k, FrontHorizon), 0, 10));
        d.Line(FrontInner1 + k, FrontP);
    }
    d.Dots(ThinPen(DarkBlue), ColorBrush(White),
           {PlanInner1, PlanInner2, PlanOuter1, PlanOuter2, FrontInner1, FrontInner2, FrontOuter1, FrontOuter2}, 2);
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {PlanP1, FrontP1, FrontP, PlanS1});
    const Pt plan = XOfYOf(d.At(PlanBottomLeft), d.At(PlanTopLeft)),
             picture = XOfYOf(d.At(FrontBottomLeft), d.At(PlanTopLeft));
    d.Labels(25, Symbol, Regular, {{PictureTopStart, -30, 0, "P"}, {PlaneFarCorner, -50, 22, "P"}});
    Labels(22, Symbol, Regular, {LabelNear(plan, 5, 2, "P"), LabelNear(picture, 5, -13, "P")});
    Labels(19, Times, Italic,
           {LabelNear(d.At(PlanP1), -3, -25, "P"), LabelNear(d.At(PlanS1), -20, -10, "S"),
            LabelNear(d.At(FrontP1), -3, 4, "P"), LabelNear(d.At(FrontP), -3, -23, "P"),
            LabelNear(XOfYOf(d.At(PlanBottomLeft), d.At(FrontBottomLeft)), -12, -10, "k"),
            LabelNear(d.At(FrontBottomRight), -14, -19, "k"),
            LabelNear(XOfYOf(d.At(FrontBottomLeft), d.At(FrontHorizon)), 10, 4, "h")});
    Labels(13, Times, Regular,
           {LabelNear(d.At(S1), -8, 3, "1"), LabelNear(d.At(PlanInner1), 5, 3, "2"),
            LabelNear(d.At(PlanOuter1), 5, 3, "1"), LabelNear(d.At(PlanInner2), 5, 3, "3"),
            LabelNear(d.At(PlanOuter2), 5, 3, "4"), LabelNear(d.At(FrontInner1), -2, 3, "2"),
            LabelNear(d.At(FrontOuter1), -2, 3, "1"), LabelNear(d.At(FrontInner2), -2, 3, "3"),
            LabelNear(d.At(FrontOuter2), -2, 3, "4"), LabelNear(d.At(PlanP1), 6, -15, "1"),
            LabelNear(d.At(PlanS1), -10, 0, "1"), LabelNear(d.At(FrontP1), 6, 14, "1"), LabelNear(plan, 21, 13, "1"),
            LabelNear(picture, 21, -12, "0")});
}

// ------------------------------------------------------------ scene 5
void Scene5Lines() {
    using namespace AxisParallelToPlane;
    Select(ThinPen(DarkBlue));
    PlanAndPictureOutlines();
    PrincipalRays();
    d.Path({N, N1, S1});
    d.Line(EmeraldPen, S, S1);
    d.Line(ThickPen(Red), S, Sigma2Top);
    KAndH();
}

void Scene5Marks(double dy1, double idy1) {
    using namespace AxisParallelToPlane;
    Path(ThinPen(Black), {d.At(P1), ShiftedBy(d.At(P1), 40, -48), ShiftedBy(d.At(P1), 63, -48)});
    Path({d.At(N1), ShiftedBy(d.At(N1), -30, 60), ShiftedBy(d.At(N1), -52, 60)});
    Select(ThickPen(Black));
    d.CircleArc(d.Stored(N1), 13, KSlope, AxisSlope, SecondToSecond);
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {S, S1, P1, P});
    SelectTextColour(BlackText);
    PictureAndObjectPlaneNames(d, -55, dy1, -38, idy1);
    d.Labels(19, Symbol, Regular, {{N1, -25, -16, "a"}});
    d.Labels(19, Times, Italic,
             {{P, 3, -22, "P"},
              {S, -16, -10, "S"},
              {BaseEnd, 5, 3, "k"},
              {HorizonEnd, 5, -5, "h"},
              {S1, -17, -7, "S"},
              {P1, 45, -71, "P"},
              {N, 0, -22, "N"},
              {N1, -48, 37, "N"}});
    d.Labels(13, Times, Regular, {{S1, -8, 3, "1"}, {P1, 54, -61, "1"}, {N1, -37, 47, "1"}});
}

void AxisParallelToPlaneSketch() {
    using namespace AxisParallelToPlane;
    BuildScene(5);
    Lerp(d, N, HorizonStart, HorizonEnd, 0.5);  // N
    Lerp(d, Sigma1OnBase, BaseStart, BaseEnd, 0.23);
    Lerp(d, Sigma2OnBase, BaseStart, BaseEnd, 0.65);
    AxisSlope = d.Slope(S, N);  // the axis SN
    d.Meet(Sigma2OnS1Line, Sigma2OnBase, AxisSlope, S1, KSlope);
    d.Meet(Sigma1OnS1Line, Sigma1OnBase, AxisSlope, S1, KSlope);
    Lerp(d, FarLineStart, PlaneOrigin, PlaneDepthEnd, 0.95);
    d.Meet(Sigma2Far, Sigma2OnBase, AxisSlope, FarLineStart, KSlope);
    d.Meet(Sigma1Far, Sigma1OnBase, AxisSlope, FarLineStart, KSlope);
    FirstRaySlope = d.Slope(N, Sigma2OnBase);
    SecondRaySlope = d.Slope(N, Sigma1OnBase);
    d.Meet(Sigma2Top, Sigma2Far, FirstRaySlope, N, AxisSlope);
    d.Meet(Sigma1Top, Sigma1Far, SecondRaySlope, N, AxisSlope);
    Lerp(d, N1, BaseStart, BaseEnd, 0.5);  // N1
    Lerp(d, Hatch1Start, N, Sigma2OnBase, 0.23);
    Lerp(d, Hatch1End, Sigma2Top, Sigma2Far, 0.23);
    Lerp(d, Hatch2Start, N, Sigma2OnBase, 0.4);
    Lerp(d, Hatch2End, Sigma2Top, Sigma2Far, 0.4);
    BuildPanel({550, 5, 4, 5, 0.4, 9, 17});
    d.Set(FrontN, 0.45 * X[FrontBottomLeft] + 0.55 * X[FrontBottomRight], Y[FrontHorizon]);
    d.Set(PlanSigma2OnBase, 0.3 * X[PlanBottomLeft] + 0.7 * X[PlanBottomRight], Y[FrontBottomLeft]);
    d.Set(PlanSigma1OnBase, 0.77 * X[PlanBottomLeft] + 0.23 * X[PlanBottomRight], Y[FrontBottomLeft]);
    d.Set(FrontSigma2OnBase, X[PlanSigma2OnBase] - X[PlanBottomLeft] + X[FrontBottomLeft], Y[FrontBottomLeft]);
    d.Set(FrontSigma1OnBase, X[PlanSigma1OnBase] - X[PlanBottomLeft] + X[FrontBottomLeft], Y[FrontBottomLeft]);
    d.Set(PlanN1, 0.45 * X[PlanBottomLeft] + 0.55 * X[PlanBottomRight], Y[FrontBottomLeft]);
    TraceSlope = d.Slope(PlanS1, PlanN1);
    for (int k = 0; k < 2; ++k) {
        d.Set(PlanSigma2End + k, X[PlanSigma2OnBase + k] + (Y[PlanTopRight] + 15 - Y[FrontBottomLeft]) / TraceSlope,
              Y[PlanTopRight] + 15);
        d.Set(PlanSigma2AtS1 + k, X[PlanSigma2OnBase + k] + (Y[PlanS1] - Y[FrontBottomLeft]) / TraceSlope, Y[PlanS1]);
    }
    StorePlanes({{S, Sigma2OnS1Line, Sigma2Far, Sigma2Top}, {S, Sigma1OnS1Line, Sigma1Far, Sigma1Top}});
    ClearScreen();
    FillApparatus();
    Scene5Lines();
    Scene5Marks(24, 38);
    Text15_4Page7(0);
}

void AxisParallelToPlanePencil() {
    using namespace AxisParallelToPlane;
    ClearScreen();
    FillPencil(2);
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(DarkBlue));
    d.Line(Sigma2OnS1Line, Sigma1OnS1Line);
    d.Line(S, Sigma2OnS1Line);
    d.Line(Sigma2Far, Sigma2Top);
    d.Line(S, Sigma1OnS1Line);
    d.Line(Sigma1Far, Sigma1Top);
    Scene5Lines();
    Select(ThickPen(Purple));
    d.Line(N, Sigma2OnBase);
    d.Line(Sigma2OnS1Line, Sigma2Far);
    d.Line(N, Sigma1OnBase);
    d.Line(Sigma1OnS1Line, Sigma1Far);
    Select(ThinPen(Purple));
    d.Line(Hatch1Start, Hatch1End);
    d.Line(Hatch2Start, Hatch2End);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Sigma2OnBase, Sigma1OnBase, N, N1}, 2);
    Scene5Marks(22, 36);
    d.Labels(14, Times, Regular, {{Sigma1OnBase, -6, -20, "1"}, {Sigma2OnBase, -2, 6, "2"}});
    Text15_4Page7(1);
}

void AxisParallelToPlanePlanAndPicture() {
    using namespace AxisParallelToPlane;
    PanelFrames(ThinPen(DarkBlue));
    Select(ThickPen(Purple));
    d.Line(FrontSigma2OnBase, FrontN);
    d.Line(FrontSigma1OnBase, FrontN);
    d.Line(PlanSigma2AtS1, PlanSigma2End);
    d.Line(PlanSigma1AtS1, PlanSigma1End);
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(DarkBlue));
    d.Line(PlanS1, PlanN1);
    d.Line(PlanP1, PlanS1);
    d.Line(FrontP1, FrontP);
    d.Dots({PlanP1, FrontP1, FrontP, PlanS1});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White),
           {PlanSigma2OnBase, PlanSigma1OnBase, FrontSigma2OnBase, FrontSigma1OnBase, FrontN, PlanN1}, 2);
    Select(ThinPen(Black));
    d.CircleArc(d.Stored(PlanN1), 12, 0, TraceSlope, SecondToSecond);
    d.CircleArc(d.Stored(PlanSigma2OnBase), 12, 0, TraceSlope, FirstToFirst);
    const Pt plan = XOfYOf(d.At(PlanBottomLeft), d.At(PlanTopLeft)),
             picture = XOfYOf(d.At(FrontBottomLeft), d.At(PlanTopLeft));
    Labels(22, Symbol, Regular, {LabelNear(plan, 5, 2, "P"), LabelNear(picture, 5, -13, "P")});
    d.Labels(19, Symbol, Regular, {{PlanN1, -20, 0, "a"}, {PlanSigma2OnBase, 13, -21, "a"}});
    Labels(19, Times, Italic,
           {LabelNear(d.At(PlanP1), -3, -25, "P"), LabelNear(d.At(PlanS1), -20, -10, "S"),
            LabelNear(d.At(PlanN1), -3, -25, "N"), LabelNear(d.At(FrontP1), -3, 4, "P"),
            LabelNear(d.At(FrontP), -3, -23, "P"), LabelNear(d.At(FrontN), -3, -23, "N"),
            LabelNear(XOfYOf(d.At(PlanBottomLeft), d.At(FrontBottomLeft)), 10, -19, "k"),
            LabelNear(d.At(FrontBottomLeft), 10, -19, "k"),
            LabelNear(XOfYOf(d.At(FrontBottomLeft), d.At(FrontHorizon)), 10, 4, "h")});
    Labels(13, Times, Regular,
           {LabelNear(d.At(PlanP1), 6, -15, "1"), LabelNear(d.At(PlanS1), -10, 0, "1"),
            LabelNear(d.At(PlanN1), 7, -15, "1"), LabelNear(d.At(FrontP1), 6, 14, "1"), LabelNear(plan, 21, 13, "1"),
            LabelNear(picture, 21, -12, "0")});
    d.Labels(14, Times, Regular,
             {{PlanSigma1OnBase, -11, 3, "1"},
              {PlanSigma2OnBase, 6, 3, "2"},
              {FrontSigma1OnBase, -2, 3, "1"},
              {FrontSigma2OnBase, -2, 3, "2"}});
}

// ------------------------------------------------------------ scene 6
void Scene6Labels() {
    using namespace AxisParallelToBase;
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {S, S1, P1, P});
    SelectTextColour(BlackText);
    PictureAndObjectPlaneNames(d, -70, 28, -53, 44);
    d.Labels(19, Times, Italic,
             {{P, 3, -22, "P"},
              {S, -2, -22, "S"},
              {BaseEnd, 5, 3, "k"},
              {HorizonEnd, -12, -32, "h"},
              {MEnd, -30, -20, "m"},
              {S1, 5, 0, "S"},
              {P1, -7, 5, "P"}});
    d.Labels(13, Times, Regular, {{S1, 15, 10, "1"}, {P1, 2, 15, "1"}});
}

void AxisParallelToBaseSketch() {
    using namespace AxisParallelToBase;
    BuildScene(6);
    d.Meet(MStart, HorizonStart, DepthSlope, S, KSlope);
    d.Meet(MEnd, HorizonEnd, DepthSlope, S, KSlope);  // m
    d.Set(BImageStart, X[BaseStart], 0.7 * Y[HorizonStart] + 0.3 * Y[BaseStart]);
    d.Set(BImageEnd, X[BaseEnd], 0.7 * Y[HorizonEnd] + 0.3 * Y[BaseEnd]);  // b'
    d.Set(AImageStart, X[BImageStart], Y[BImageStart] + 74);
    d.Set(AImageEnd, X[BImageEnd], Y[BImageEnd] + 74);  // a'
    const double kb = d.Slope(MStart, BImageStart), ka = d.Slope(MStart, AImageStart);
    d.Meet(BStart, MStart, kb, PlaneOrigin, DepthSlope);
    d.Meet(BEnd, MEnd, kb, PlaneSideEnd, DepthSlope);  // b
    d.Meet(AStart, MStart, ka, PlaneOrigin, DepthSlope);
    d.Meet(AEnd, MEnd, ka, PlaneSideEnd, DepthSlope);  // a
    BuildPanel({540, 7, 15, 8, 0.3, 10, 25});
    // The panel's traces: a and b across the plan, a' and b' across the
    // picture.
    const double rises[] = {41, 182, 69, 143};
    for (int k = 0; k < 4; ++k) {
        const int from = k < 2 ? PlanBottomLeft : FrontBottomLeft, to = k < 2 ? PlanBottomRight : FrontBottomRight;
        d.Set(PlanALeft + 2 * k, X[from], Y[FrontBottomLeft] - rises[k]);
        d.Set(PlanARight + 2 * k, X[to], Y[FrontBottomLeft] - rises[k]);
    }
    StorePlanes({{MStart, BStart, BEnd, MEnd}, {MStart, AStart, AEnd, MEnd}});
    ClearScreen();
    FillApparatus();
    d.Line(ThickPen(Red), MStart, MEnd);
    KAndH();
    d.Line(EmeraldPen, S, S1);
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(DarkBlue));
    PlanAndPictureOutlines();
    PrincipalRays();
    Scene6Labels();
    Text15_4Page8();
}

void AxisParallelToBasePencil() {
    using namespace AxisParallelToBase;
    ClearScreen();
    FillPencil(2);
    d.Line(ThickPen(Red), MStart, MEnd);
    Select(ThickPen(Purple));
    d.Line(BImageStart, BImageEnd);
    d.Line(BStart, BEnd);
    d.Line(AImageStart, AImageEnd);
    d.Line(AStart, AEnd);
    d.Line(EmeraldPen, S, S1);
    KAndH();
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(DarkBlue));
    d.Line(MStart, BStart);
    d.Line(MEnd, BEnd);
    d.Line(MStart, AStart);
    d.Line(MEnd, AEnd);
    PlanAndPictureOutlines();
    d.Line(S1, S);
    Path({d.At(S), d.At(P), MovedBy(d.At(P), 0, 25)});
    Path({d.At(S1), d.At(P1), MovedBy(d.At(P1), 0, -25)});
    Scene6Labels();
    d.Labels(19, Times, Italic,
             {{AEnd, -70, -58, "a"}, {AEnd, -119, -148, "a'"}, {BEnd, -60, -75, "b"}, {BImageEnd, -50, -65, "b'"}});
    Text15_4Page8();
    Text15_4Page9();
}

void AxisParallelToBasePlanAndPicture() {
    using namespace AxisParallelToBase;
    PanelFrames(ThinPen(DarkBlue));
    Select(ThickPen(Purple));
    for (int k = 0; k < 4; ++k) d.Line(PlanALeft + 2 * k, PlanARight + 2 * k);
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(DarkBlue));
    d.Line(PlanS1, PlanP1);
    Line(d.At(FrontP1), MovedBy(d.At(FrontP1), 0, -25));
    Line(d.At(FrontP), MovedBy(d.At(FrontP), 0, 25));
    d.Dots({PlanP1, FrontP1, FrontP, PlanS1});
    const Pt plan = XOfYOf(d.At(PlanBottomLeft), d.At(PlanTopLeft)),
             picture = XOfYOf(d.At(FrontBottomLeft), d.At(PlanTopLeft));
    Labels(22, Symbol, Regular, {LabelNear(plan, 10, 0, "P"), LabelNear(picture, 10, 25, "P")});
    Labels(13, Times, Regular, {LabelNear(plan, 26, 10, "1"), LabelNear(picture, 26, 24, "0")});
    Labels(19, Times, Italic,
           {LabelNear(d.At(PlanP1), -3, -25, "P"), LabelNear(d.At(PlanS1), -20, -10, "S"),
            LabelNear(d.At(FrontP1), -3, 4, "P"), LabelNear(d.At(FrontP), -3, -23, "P"),
            LabelNear(XOfYOf(d.At(PlanBottomLeft), d.At(FrontBottomLeft)), 12, -19, "k"),
            LabelNear(d.At(FrontBottomRight), -17, -19, "k"),
            LabelNear(XOfYOf(d.At(FrontBottomRight), d.At(FrontHorizon)), -17, -19, "h"),
            LabelNear(XOfYOf(d.At(PlanP1), d.At(PlanALeft)), 3, -20, "a"),
            LabelNear(XOfYOf(d.At(PlanP1), d.At(PlanBLeft)), 3, -20, "b"),
            LabelNear(XOfYOf(d.At(FrontP1), d.At(FrontALeft)), 3, -20, "a'"),
            LabelNear(XOfYOf(d.At(FrontP1), d.At(FrontBLeft)), 3, -20, "b'")});
    d.Labels(13, Times, Regular, {{PlanP1, 6, -15, "1"}, {PlanS1, -11, 0, "1"}, {FrontP1, 6, 14, "1"}});
}

const StepRoutine Steps[] = {ApparatusAndProjectingLine,
                             PointsMAndN,
                             PlanesOmegaAndSigma,
                             ObjectTraces,
                             PictureTraces,
                             PointCOnTrace,
                             PerspectiveOfC,
                             UprightAxisSketch,
                             UprightAxisPencil,
                             UprightAxisPlanAndPicture,
                             AxisParallelToPictureSketch,
                             AxisParallelToPicturePencil,
                             AxisParallelToPicturePlanAndPicture,
                             PerpendicularAxisSketch,
                             PerpendicularAxisPencil,
                             PerpendicularAxisPlanAndPicture,
                             AxisParallelToPlaneSketch,
                             AxisParallelToPlanePencil,
                             AxisParallelToPlanePlanAndPicture,
                             AxisParallelToBaseSketch,
                             AxisParallelToBasePencil,
                             AxisParallelToBasePlanAndPicture};

}  // namespace

void Illustration15_4() { RunStep(Steps); }
