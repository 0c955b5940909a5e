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

const Drawing d(DesignUnits);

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
    OriginX = scene.ox;
    OriginY = scene.oy;
    Scale = scene.s;
    const double depth = scene.depthX * scene.s;
    const double width = 50 * scene.s;
    const double side = scene.sideY * scene.s;
    BuildApparatus({{OriginX, OriginY},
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
    d.Set(PlanBottomLeft, tx[PlaneFarCorner] + p.g1, p.yb);
    d.Set(PlanBottomRight, tx[PlanBottomLeft] + Distance(d, BaseStart, BaseEnd) + p.w, p.yb);
    d.Set(PlanTopRight, tx[PlanBottomRight], p.yb - Distance(d, PlaneOrigin, PlaneDepthEnd) - 60);
    d.Set(PlanTopLeft, tx[PlanBottomLeft], ty[PlanTopRight]);
    d.Set(FrontBottomLeft, tx[PlanBottomRight] + p.g2, (1 - p.f2) * p.yb + p.f2 * ty[PlanTopRight]);
    d.Set(FrontBottomRight, tx[FrontBottomLeft] + tx[PlanBottomRight] - tx[PlanBottomLeft], ty[FrontBottomLeft]);
    d.Set(FrontTopRight, tx[FrontBottomRight], ty[FrontBottomLeft] - 100 * s);
    d.Set(FrontTopLeft, tx[FrontBottomLeft], ty[FrontTopRight]);
    d.Set(FrontHorizon, tx[FrontBottomLeft], ty[FrontBottomLeft] - (ty[S1] - ty[S]));
    d.Set(PlanP1, tx[PlanBottomLeft] + Distance(d, BaseStart, P1) + p.e, ty[FrontBottomLeft]);
    d.Set(FrontP1, tx[PlanP1] - tx[PlanBottomLeft] + tx[FrontBottomLeft], ty[FrontBottomLeft]);
    d.Set(FrontP, tx[FrontP1], ty[FrontHorizon]);
    d.Set(PlanS1, tx[PlanP1], p.yb - p.d);
}

// The planes of the pencil shown, four corners each (whole pixels).
std::array<POINT, 16> PencilPlanes;
// The corners of a pencil's planes, from the device copy of the points.
void StorePlanes(std::initializer_list<std::initializer_list<int>> planes) {
    int k = 0;
    for (const auto& plane : planes)
        for (int i : plane) PencilPlanes[k++] = PixelPoint(DevicePt(i));
}

// П1 and П0 filled, white outlined.
void FillApparatus() {
    using namespace ApparatusPoints;
    Select(ThinPen(White));
    Select(PlaneBrush);
    DrawPolygon(DeviceCorners(PlaneOrigin, 4));
    DrawPolygon(DeviceCorners(BaseStart, 4));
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
    Path(ThinPen(DarkBlue), {DevicePt(PlaneOrigin), DevicePt(PlaneDepthEnd), DevicePt(PlaneFarCorner),
                             DevicePt(PlaneSideEnd), DevicePt(PlaneOrigin)});
    Path({DevicePt(BaseStart), DevicePt(PictureTopStart), DevicePt(PictureTopEnd), DevicePt(BaseEnd)});
}

void KAndH() {
    using namespace ApparatusPoints;
    Select(ThickPen(DarkBlue));
    Line(DevicePt(BaseStart), DevicePt(BaseEnd));
    Line(DevicePt(HorizonStart), DevicePt(HorizonEnd));
}

// S1 → P1 → P → S, in the current pen.
void PrincipalRays() {
    using namespace ApparatusPoints;
    Path({DevicePt(S1), DevicePt(P1), DevicePt(P), DevicePt(S)});
}

// The plan and the picture of the panel, outlined in pen, with their k
// and h.
void PanelFrames(Pen pen) {
    using namespace PanelFrame;
    Select(pen);
    Select(PlaneBrush);
    DrawPolygon(DeviceCorners(PlanBottomLeft, 4));
    DrawPolygon(DeviceCorners(FrontBottomLeft, 4));
    Select(ThickPen(DarkBlue));
    Line(DevicePt(FrontBottomLeft), DevicePt(FrontBottomRight));
    Line(XOfYOf(DevicePt(PlanBottomLeft), DevicePt(FrontBottomLeft)),
         XOfYOf(DevicePt(PlanBottomRight), DevicePt(FrontBottomLeft)));
    Line(XOfYOf(DevicePt(FrontBottomLeft), DevicePt(FrontHorizon)),
         XOfYOf(DevicePt(FrontBottomRight), DevicePt(FrontHorizon)));
}

// ------------------------------------------------------------ scene 1
void ApparatusAndProjectingLine() {
    using namespace TwoPlanes;
    SetCaption("    15.4  Проецирующие  плоскости");
    BuildScene(1);
    const double s = Scale;
    d.Set(M, tx[PlaneOrigin] + 15 * s, ty[PlaneOrigin] - 2 * s);  // M
    AxisSlope = d.Slope(S, M);                                    // the line SM
    d.Set(N, tx[S] + 20 * s, ty[S] + 20 * s * AxisSlope);         // N
    d.Set(OmegaTraceEnd, tx[PlaneDepthEnd] + 10 * s, ty[PlaneDepthEnd] + 15 * s);
    FirstRaySlope = d.Slope(M, OmegaTraceEnd);
    d.Meet(OmegaCorner, OmegaTraceEnd, AxisSlope, N, FirstRaySlope);  // Ω: M N 12 13
    d.Set(SigmaTraceEnd, tx[OmegaTraceEnd] + 20 * s, ty[OmegaTraceEnd] + 20 * s);
    SecondRaySlope = d.Slope(M, SigmaTraceEnd);
    d.Meet(SigmaCorner, SigmaTraceEnd, AxisSlope, N, SecondRaySlope);  // Σ: 14 15 N M
    d.Set(SigmaN, tx[N], ty[N]);
    d.Set(SigmaM, tx[M], ty[M]);
    TraceSlope = d.Slope(BaseStart, BaseEnd);
    d.Meet(B, BaseEnd, TraceSlope, OmegaTraceEnd, FirstRaySlope);   // B
    d.Meet(A, BaseEnd, TraceSlope, SigmaTraceEnd, SecondRaySlope);  // A
    Lerp(d, C, A, SigmaTraceEnd, 0.75);                             // C
    d.Meet(CImage, S, d.Slope(S, C), A, d.Slope(A, N));             // C'
    CopyTableToDevice(0, 24);
    FillApparatus();
    PlanAndPictureOutlines();
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {DevicePt(S)});
    Line(ThickPen(DarkBlue), DevicePt(BaseStart), DevicePt(BaseEnd));
    SelectTextColour(BlackText);
    PictureAndObjectPlaneNames(-25, 12, -8, 26);
    Labels(21, Times, Italic, {LabelNear(DevicePt(S), -18, -10, "S"), LabelNear(DevicePt(BaseEnd), 5, 3, "k")});
    Text15_4Page1();
}

void MAndN() {
    using namespace TwoPlanes;
    Line(ThickPen(Red), DevicePt(M), DevicePt(N));
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {DevicePt(S), DevicePt(M), DevicePt(N)});
    Labels(19, Times, Italic, {LabelNear(DevicePt(M), -10, 2, "M"), LabelNear(DevicePt(N), -18, -12, "N")});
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
    PolygonOf({DevicePt(M), DevicePt(N), DevicePt(OmegaCorner), DevicePt(OmegaTraceEnd)});
    PolygonOf({DevicePt(SigmaTraceEnd), DevicePt(SigmaCorner), DevicePt(SigmaN), DevicePt(SigmaM)});
    FillApparatus();
    Line(ThickPen(Red), DevicePt(M), DevicePt(N));
    Select(ColorBrush(DarkBlue));
    PlanAndPictureOutlines();
    Path({DevicePt(M), DevicePt(OmegaTraceEnd), DevicePt(OmegaCorner), DevicePt(N)});
    Path({DevicePt(M), DevicePt(SigmaTraceEnd), DevicePt(SigmaCorner), DevicePt(N)});
    Dots({DevicePt(S), DevicePt(M), DevicePt(N)});
    Line(ThickPen(DarkBlue), DevicePt(BaseStart), DevicePt(BaseEnd));
    SelectTextColour(BlackText);
    Labels(25, Symbol, Regular,
           {LabelNear(DevicePt(SigmaCorner), -35, 5, "S"), LabelNear(DevicePt(OmegaCorner), -35, 12, "W")});
    Labels(19, Times, Italic, {LabelNear(DevicePt(M), -10, 2, "M"), LabelNear(DevicePt(N), -18, -12, "N")});
    Text15_4Page2();
}

void ObjectTraces() {
    using namespace TwoPlanes;
    Select(ThickPen(Purple));
    Line(DevicePt(M), DevicePt(OmegaTraceEnd));
    Line(DevicePt(M), DevicePt(SigmaTraceEnd));
    Dots(ThinPen(DarkBlue), NoBrush, {DevicePt(B), DevicePt(A), DevicePt(M)});
    Labels(20, Times, Italic,
           {LabelNear(DevicePt(SigmaTraceEnd), -25, -22, "a"), LabelNear(DevicePt(OmegaTraceEnd), -35, -18, "b")});
    Labels(19, Times, Italic, {LabelNear(DevicePt(A), -7, 5, "A"), LabelNear(DevicePt(B), -7, 3, "B")});
    Labels(13, Times, Regular,
           {LabelNear(DevicePt(SigmaTraceEnd), -15, -12, "1"), LabelNear(DevicePt(OmegaTraceEnd), -25, -8, "1")});
}

void PictureTraces() {
    using namespace TwoPlanes;
    Select(ThickPen(Purple));
    Line(DevicePt(B), DevicePt(N));
    Line(DevicePt(A), DevicePt(N));
    Dots(ThinPen(DarkBlue), NoBrush, {DevicePt(B), DevicePt(A), DevicePt(N)});
    Labels(20, Times, Italic, {LabelNear(DevicePt(N), 10, 80, "a'"), LabelNear(DevicePt(B), -14, -55, "b'")});
}

void PointCOnTrace() {
    using namespace TwoPlanes;
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {DevicePt(C)});
    Labels(20, Times, Italic, {LabelNear(DevicePt(C), -5, -23, "C")});
    Text15_4Page3();
}

void PerspectiveOfC() {
    using namespace TwoPlanes;
    Line(ThickPen(Red), DevicePt(S), DevicePt(C));
    Dots(ThinPen(DarkBlue), NoBrush, {DevicePt(CImage), DevicePt(C), DevicePt(S)});
    Labels(20, Times, Italic, {LabelNear(DevicePt(CImage), 7, -17, "C'")});
}

// ------------------------------------------------------------ scene 2
void UprightAxisSketch() {
    using namespace UprightAxis;
    BuildScene(2);
    const double s = Scale, l = 7 * s;
    const Crossings innerCrossings = IntersectLineCircle({tx[P1], ty[P1]}, l, {tx[BaseStart], ty[BaseStart]}, KSlope);
    d.Set(Inner1, innerCrossings.a.x, innerCrossings.a.y);
    d.Set(Inner2, innerCrossings.b.x, innerCrossings.b.y);
    const Crossings outerCrossings = IntersectLineCircle({tx[P1], ty[P1]}, 1.75 * l, {tx[BaseStart], ty[BaseStart]},
                                                         KSlope);
    d.Set(Outer1, outerCrossings.a.x, outerCrossings.a.y);
    d.Set(Outer2, outerCrossings.b.x, outerCrossings.b.y);
    Lerp(d, FarLineStart, PlaneOrigin, PlaneDepthEnd, 0.92);
    const int near[] = {Inner1, Outer1, Inner2, Outer2};
    for (int k = 0; k < 4; ++k) {
        d.Meet(FarEnd1 + k, FarLineStart, KSlope, S1, d.Slope(S1, near[k]));  // the object traces, to the far side
        d.Set(TraceTop1 + k, tx[near[k]], ty[near[k]] - 85 * s);
        d.Set(FarTop1 + k, tx[FarEnd1 + k], ty[FarEnd1 + k] - 85 * s);
    }
    BuildPanel({540, 10, 20, 10, 0.4, 0, 18});
    d.Set(PlanS1, (tx[PlanBottomLeft] + tx[PlanBottomRight]) / 2, 540 - 18);                // S1 of the plan
    d.Set(PlanP1, tx[PlanS1], ty[FrontBottomLeft]);                                         // P1 of the plan
    d.Set(FrontP1, (tx[FrontBottomLeft] + tx[FrontBottomRight]) / 2, ty[FrontBottomLeft]);  // P1 of the picture
    d.Set(FrontP, tx[FrontP1], ty[FrontHorizon]);                                           // P of the picture
    const double offsets[] = {-1.75 * l, -l, l, 1.75 * l};
    for (int k = 0; k < 4; ++k) {
        d.Set(PlanTrace1 + k, tx[PlanP1] + offsets[k], ty[FrontBottomLeft]);
        d.Set(FrontTrace1 + k, tx[FrontP] + offsets[k], ty[FrontBottomLeft]);
        d.Set(PlanTraceEnd1 + k, tx[PlanS1] + (ty[PlanTopRight] + 10 - ty[PlanS1]) / d.Slope(PlanS1, PlanTrace1 + k),
              ty[PlanTopRight] + 10);
    }
    CopyTableToDevice(0, 55);
    StorePlanes(
        {{S1, FarEnd1, FarTop1, S}, {S1, FarEnd2, FarTop2, S}, {S1, FarEnd3, FarTop3, S}, {S1, FarEnd4, FarTop4, S}});
    ClearScreen();
    FillApparatus();
    Line(ThickPen(Red), DevicePt(S), DevicePt(S1));
    KAndH();
    Select(ColorBrush(DarkBlue));
    PlanAndPictureOutlines();
    PrincipalRays();
    Dots({DevicePt(S), DevicePt(S1), DevicePt(P1), DevicePt(P)});
    SelectTextColour(BlackText);
    PictureAndObjectPlaneNames(-25, 12, -8, 26);
    Labels(21, Times, Italic,
           {LabelNear(DevicePt(P), 8, -18, "P"), LabelNear(DevicePt(S), -18, -10, "S"),
            LabelNear(DevicePt(BaseEnd), 5, 3, "k"), LabelNear(DevicePt(HorizonEnd), 5, -5, "h"),
            LabelNear(DevicePt(S1), -21, -20, "S"), LabelNear(DevicePt(P1), -10, 6, "P")});
    Labels(13, Times, Regular, {LabelNear(DevicePt(S1), -11, -10, "1"), LabelNear(DevicePt(P1), 0, 16, "1")});
    Text15_4Page4();
}

void UprightAxisPencil() {
    using namespace UprightAxis;
    FillPencil(4);
    const int near[] = {Inner1, Outer1, Inner2, Outer2};
    for (int k = 0; k < 4; ++k) {
        Select(ThickPen(Purple));
        Line(DevicePt(near[k]), DevicePt(TraceTop1 + k));
        Line(DevicePt(S1), DevicePt(FarEnd1 + k));
        Path(ThinPen(DarkBlue), {DevicePt(FarEnd1 + k), DevicePt(FarTop1 + k), DevicePt(S)});
    }
    Line(ThickPen(Red), DevicePt(S), DevicePt(S1));
    KAndH();
    Select(ColorBrush(DarkBlue));
    PlanAndPictureOutlines();
    PrincipalRays();
    Path(ThinPen(Black), {DevicePt(P1), ShiftedBy(DevicePt(P1), -30, 60), ShiftedBy(DevicePt(P1), -52, 60)});
    Select(ColorBrush(DarkBlue));
    Dots({DevicePt(S), DevicePt(S1), DevicePt(P1), DevicePt(P)});
    Select(ColorBrush(White));
    Dots({DevicePt(Inner1), DevicePt(Outer1), DevicePt(Inner2), DevicePt(Outer2)}, 2);
    Labels(21, Times, Italic,
           {LabelNear(DevicePt(HorizonEnd), 5, -5, "h"), LabelNear(DevicePt(P), 8, -18, "P"),
            LabelNear(DevicePt(P1), -47, 36, "P"), LabelNear(DevicePt(S1), -21, -20, "S")});
    Labels(13, Times, Regular,
           {LabelNear(DevicePt(S1), -11, -10, "1"), LabelNear(DevicePt(P1), -37, 46, "1"),
            LabelNear(DevicePt(Outer1), -12, -7, "1"), LabelNear(DevicePt(Inner1), -4, 4, "2"),
            LabelNear(DevicePt(Inner2), 2, -15, "3"), LabelNear(DevicePt(Outer2), -4, 4, "4")});
    Labels(22, Symbol, Regular,
           {LabelNear(DevicePt(FarTop1), -40, -8, "S"), LabelNear(DevicePt(FarTop2), 28, 25, "S"),
            LabelNear(DevicePt(FarTop3), -25, -20, "S"), LabelNear(DevicePt(FarTop4), -45, 20, "S")});
    Labels(13, Times, Regular,
           {LabelNear(DevicePt(FarTop1), -29, 2, "1"), LabelNear(DevicePt(FarTop2), 39, 35, "2"),
            LabelNear(DevicePt(FarTop3), -14, -10, "3"), LabelNear(DevicePt(FarTop4), -34, 30, "4")});
}

void UprightAxisPlanAndPicture() {
    using namespace UprightAxis;
    PanelFrames(ThinPen(White));
    Select(ThinPen(DarkBlue));
    Line(DevicePt(PlanS1), DevicePt(PlanP1));
    Line(DevicePt(FrontP1), DevicePt(FrontP));
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue),
         {DevicePt(PlanS1), DevicePt(PlanP1), DevicePt(FrontP1), DevicePt(FrontP)});
    Select(ThickPen(Purple));
    for (int k = 0; k < 4; ++k) {
        Line(DevicePt(FrontTrace1 + k), XOfYOf(DevicePt(FrontTrace1 + k), DevicePt(FrontP)));
        Line(DevicePt(PlanS1), DevicePt(PlanTraceEnd1 + k));
    }
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {DevicePt(PlanTrace1), DevicePt(PlanTrace2), DevicePt(PlanTrace3), DevicePt(PlanTrace4), DevicePt(FrontTrace1),
          DevicePt(FrontTrace2), DevicePt(FrontTrace3), DevicePt(FrontTrace4)},
         2);
    Labels(25, Symbol, Regular,
           {LabelNear(DevicePt(PlanTopLeft), 80, 2, "P"), LabelNear(DevicePt(FrontTopLeft), 15, 2, "P")});
    Labels(14, Times, Regular,
           {LabelNear(DevicePt(PlanTopLeft), 98, 16, "1"), LabelNear(DevicePt(FrontTopLeft), 32, 4, "0")});
    Labels(21, Times, Italic,
           {LabelNear(DevicePt(PlanP1), -5, -27, "P"), LabelNear(DevicePt(PlanS1), 9, -10, "S"),
            LabelNear(DevicePt(FrontP1), -5, 5, "P"), LabelNear(DevicePt(FrontP), -5, -25, "P"),
            LabelNear(XOfYOf(DevicePt(PlanBottomLeft), DevicePt(FrontBottomLeft)), 10, -20, "k"),
            LabelNear(DevicePt(FrontBottomLeft), 10, -20, "k"), LabelNear(DevicePt(FrontTopRight), -20, 12, "h")});
    Labels(13, Times, Regular,
           {LabelNear(DevicePt(PlanP1), 4, -17, "1"), LabelNear(DevicePt(PlanS1), 19, 0, "1"),
            LabelNear(DevicePt(FrontP1), 4, 15, "1"), LabelNear(DevicePt(PlanTrace1), -6, 2, "1"),
            LabelNear(DevicePt(PlanTrace2), -8, -14, "2"), LabelNear(DevicePt(PlanTrace3), 5, -14, "3"),
            LabelNear(DevicePt(PlanTrace4), 4, 2, "4"), LabelNear(DevicePt(FrontTrace1), -3, 2, "1"),
            LabelNear(DevicePt(FrontTrace2), -3, 2, "2"), LabelNear(DevicePt(FrontTrace3), -3, 2, "3"),
            LabelNear(DevicePt(FrontTrace4), -3, 2, "4")});
}

// ------------------------------------------------------------ scene 3
void Scene3Axis() {
    using namespace AxisParallelToPicture;
    Line(EmeraldPen, DevicePt(S), DevicePt(S1));
    Line(ThickPen(Red), DevicePt(S), DevicePt(M));
    KAndH();
}

void Scene3Lines() {
    using namespace AxisParallelToPicture;
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(DarkBlue));
    Line(DevicePt(S1), DevicePt(M));
    PlanAndPictureOutlines();
    PrincipalRays();
    Dots({DevicePt(S), DevicePt(S1), DevicePt(P1), DevicePt(P), DevicePt(M)});
}

void Scene3Labels() {
    using namespace AxisParallelToPicture;
    Select(ThickPen(Black));
    DrawEllipseArcBetweenSlopes(DevicePt(M).x, DevicePt(M).y, Sx(20), Sy(35), AxisSlope, KSlope, FirstToFirst);
    SelectTextColour(BlackText);
    PictureAndObjectPlaneNames(-25, 12, -8, 26);
    Labels(22, Symbol, Regular, {LabelNear(DevicePt(M), -28, -47, "a")});
    Labels(20, Times, Italic,
           {LabelNear(DevicePt(P), 8, -18, "P"), LabelNear(DevicePt(S), -18, -10, "S"),
            LabelNear(DevicePt(BaseEnd), 5, 3, "k"), LabelNear(DevicePt(HorizonEnd), 5, -5, "h"),
            LabelNear(DevicePt(S1), -21, -20, "S"), LabelNear(DevicePt(P1), -10, 6, "P"),
            LabelNear(DevicePt(M), 2, -30, "M")});
    Labels(13, Times, Regular, {LabelNear(DevicePt(S1), -11, -10, "1"), LabelNear(DevicePt(P1), -2, 16, "1")});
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
    d.Set(PlanM, tx[PlanBottomRight] - 20, ty[PlanS1]);  // M1
    d.Set(PlanSigma1OnBase, 0.2 * tx[PlanBottomLeft] + 0.8 * tx[PlanBottomRight], ty[FrontBottomLeft]);
    d.Set(PlanSigma2OnBase, 0.35 * tx[PlanBottomLeft] + 0.65 * tx[PlanBottomRight], ty[FrontBottomLeft]);
    d.Set(FrontSigma1OnBase, tx[PlanSigma1OnBase] - tx[PlanBottomLeft] + tx[FrontBottomLeft], ty[FrontBottomLeft]);
    d.Set(FrontSigma2OnBase, tx[PlanSigma2OnBase] - tx[PlanBottomLeft] + tx[FrontBottomLeft], ty[FrontBottomLeft]);
    for (int k = 0; k < 2; ++k)
        d.Set(PlanSigma1End + k, tx[PlanM] + (ty[PlanTopRight] + 15 - ty[PlanM]) / d.Slope(PlanM, PlanSigma1OnBase + k),
              ty[PlanTopRight] + 15);
    d.Set(AxisDirectionOnHorizon, tx[PlanM] - tx[PlanP1] + tx[FrontP], ty[FrontHorizon]);
    d.Set(FrontTick, (tx[FrontP] + tx[AxisDirectionOnHorizon]) / 2, ty[FrontHorizon]);
    d.Set(PlanTick, (tx[PlanP1] + tx[PlanM]) / 2, ty[PlanS1]);
    TraceSlope = d.Slope(FrontP1, AxisDirectionOnHorizon);
    d.Set(Sigma1TraceTop, tx[FrontSigma1OnBase] - (ty[FrontHorizon] - ty[FrontBottomLeft]) / TraceSlope,
          ty[FrontHorizon]);
    d.Set(Sigma2TraceTop, tx[FrontSigma2OnBase] - (ty[FrontHorizon] - ty[FrontBottomLeft]) / TraceSlope,
          ty[FrontHorizon]);
    CopyTableToDevice(0, 55);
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
    Line(DevicePt(Sigma1OnBase), DevicePt(Sigma1OnHorizon));
    Line(DevicePt(Sigma2OnBase), DevicePt(Sigma2OnHorizon));
    Line(DevicePt(M), DevicePt(Sigma1Far));
    Line(DevicePt(M), DevicePt(Sigma2Far));
    Select(ThinPen(DarkBlue));
    Path({DevicePt(S), DevicePt(Sigma1Top), DevicePt(Sigma1Far)});
    Path({DevicePt(S), DevicePt(Sigma2Top), DevicePt(Sigma2Far)});
    Scene3Lines();
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(Sigma1OnBase), DevicePt(Sigma2OnBase)});
    Scene3Labels();
    Labels(22, Symbol, Regular,
           {LabelNear(DevicePt(Sigma1Top), -15, 14, "S"), LabelNear(DevicePt(Sigma2Top), -15, 14, "S")});
    Labels(14, Times, Regular,
           {LabelNear(DevicePt(Sigma1OnBase), -2, 6, "1"), LabelNear(DevicePt(Sigma2OnBase), -2, 6, "2")});
    Labels(13, Times, Regular,
           {LabelNear(DevicePt(Sigma1Top), -3, 25, "1"), LabelNear(DevicePt(Sigma2Top), -3, 25, "2")});
    Text15_4Page5();
}

void AxisParallelToPicturePlanAndPicture() {
    using namespace AxisParallelToPicture;
    PanelFrames(ThinPen(White));
    Select(ThickPen(Purple));
    Line(DevicePt(PlanM), DevicePt(PlanSigma1End));
    Line(DevicePt(PlanM), DevicePt(PlanSigma2End));
    Line(DevicePt(FrontSigma1OnBase), DevicePt(Sigma1TraceTop));
    Line(DevicePt(FrontSigma2OnBase), DevicePt(Sigma2TraceTop));
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(DarkBlue));
    Line(DevicePt(FrontP1), DevicePt(FrontP));
    Line(DevicePt(PlanP1), DevicePt(PlanS1));
    Line(DevicePt(PlanS1), DevicePt(PlanM));
    Line(DevicePt(FrontP1), DevicePt(AxisDirectionOnHorizon));
    Dots({DevicePt(PlanP1), DevicePt(FrontP1), DevicePt(FrontP), DevicePt(PlanS1), DevicePt(PlanM)});
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {DevicePt(PlanSigma1OnBase), DevicePt(PlanSigma2OnBase), DevicePt(FrontSigma1OnBase),
          DevicePt(FrontSigma2OnBase)});
    Select(ThickPen(Black));
    for (int i : {FrontTick, PlanTick})
        Line({DevicePt(i).x - Sx(2), DevicePt(i).y - Sx(7)}, {DevicePt(i).x + Sx(2), DevicePt(i).y + Sx(7)});
    DrawCircleArcBetweenSlopes(DevicePt(AxisDirectionOnHorizon).x, DevicePt(AxisDirectionOnHorizon).y, Sy(17), 0.01,
                               TraceSlope, SecondToSecond);
    DrawCircleArcBetweenSlopes(DevicePt(FrontSigma2OnBase).x, DevicePt(FrontSigma2OnBase).y, Sy(17), -TraceSlope, 0.01,
                               SecondToSecond);
    const Pt plan = XOfYOf(DevicePt(PlanBottomLeft), DevicePt(PlanTopLeft)),
             picture = XOfYOf(DevicePt(FrontBottomLeft), DevicePt(PlanTopLeft));
    Labels(22, Symbol, Regular, {LabelNear(plan, 5, 2, "P"), LabelNear(picture, 5, -13, "P")});
    Labels(13, Times, Regular, {LabelNear(plan, 20, 13, "1"), LabelNear(picture, 20, -12, "0")});
    Labels(20, Symbol, Regular,
           {LabelNear(DevicePt(AxisDirectionOnHorizon), -27, 2, "a"),
            LabelNear(DevicePt(FrontSigma2OnBase), -30, -25, "a")});
    Labels(19, Times, Italic,
           {LabelNear(DevicePt(FrontP1), -3, 5, "P"),
            LabelNear(XOfYOf(DevicePt(FrontP1), DevicePt(FrontHorizon)), -3, -21, "P"),
            LabelNear(XOfYOf(DevicePt(PlanBottomLeft), DevicePt(FrontBottomLeft)), 10, -19, "k"),
            LabelNear(DevicePt(FrontBottomLeft), 10, -19, "k"),
            LabelNear(XOfYOf(DevicePt(FrontBottomLeft), DevicePt(FrontHorizon)), 5, 4, "h"),
            LabelNear(DevicePt(PlanS1), -22, -14, "S"), LabelNear(DevicePt(PlanP1), -20, 3, "P"),
            LabelNear(DevicePt(PlanM), 4, -20, "M")});
    Labels(13, Times, Regular,
           {LabelNear(DevicePt(FrontP1), 7, 15, "1"), LabelNear(DevicePt(PlanS1), -12, -4, "1"),
            LabelNear(DevicePt(PlanP1), -10, 13, "1"), LabelNear(DevicePt(PlanSigma1OnBase), 4, -14, "1"),
            LabelNear(DevicePt(PlanSigma2OnBase), 4, -14, "2"), LabelNear(DevicePt(FrontSigma1OnBase), -3, 4, "1"),
            LabelNear(DevicePt(FrontSigma2OnBase), -3, 4, "2")});
}

// ------------------------------------------------------------ scene 4
void Scene4Lines() {
    using namespace PerpendicularAxis;
    Line(ThickPen(Red), DevicePt(S), DevicePt(AxisBeyondP));
    Select(ThinPen(DarkBlue));
    PlanAndPictureOutlines();
    Path({DevicePt(S1), DevicePt(P1), DevicePt(P)});
    Line(EmeraldPen, DevicePt(S), DevicePt(S1));
    KAndH();
}

void Scene4Labels() {
    using namespace PerpendicularAxis;
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {DevicePt(S), DevicePt(S1), DevicePt(P1), DevicePt(P)});
    SelectTextColour(BlackText);
    PictureAndObjectPlaneNames(-50, 22, -33, 36);
    Labels(19, Times, Italic,
           {LabelNear(DevicePt(P), 3, -22, "P"), LabelNear(DevicePt(S), -16, -10, "S"),
            LabelNear(DevicePt(BaseEnd), 5, 3, "k"), LabelNear(DevicePt(HorizonEnd), 5, -5, "h"),
            LabelNear(DevicePt(S1), -17, -7, "S"), LabelNear(DevicePt(P1), -7, 3, "P")});
    Labels(13, Times, Regular, {LabelNear(DevicePt(S1), -8, 3, "1"), LabelNear(DevicePt(P1), 1, 13, "1")});
}

void PerpendicularAxisSketch() {
    using namespace PerpendicularAxis;
    BuildScene(4);
    const double l = 12 * Scale;
    const Crossings innerCrossings = IntersectLineCircle({tx[P1], ty[P1]}, l, {tx[BaseStart], ty[BaseStart]}, KSlope);
    d.Set(Inner1, innerCrossings.a.x, innerCrossings.a.y);
    d.Set(Inner2, innerCrossings.b.x, innerCrossings.b.y);
    const Crossings outerCrossings = IntersectLineCircle({tx[P1], ty[P1]}, 2 * l, {tx[BaseStart], ty[BaseStart]},
                                                         KSlope);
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
    const Crossings planInnerCrossings = IntersectLineCircle({tx[PlanP1], ty[PlanP1]}, l2,
                                                             {tx[PlanBottomLeft], ty[FrontBottomLeft]}, 0);
    d.Set(PlanInner1, planInnerCrossings.a.x, planInnerCrossings.a.y);
    d.Set(PlanInner2, planInnerCrossings.b.x, planInnerCrossings.b.y);
    const Crossings planOuterCrossings = IntersectLineCircle({tx[PlanP1], ty[PlanP1]}, 1.9 * l2,
                                                             {tx[PlanBottomLeft], ty[FrontBottomLeft]}, 0);
    d.Set(PlanOuter1, planOuterCrossings.a.x, planOuterCrossings.a.y);
    d.Set(PlanOuter2, planOuterCrossings.b.x, planOuterCrossings.b.y);
    for (int k = 0; k < 4; ++k)
        d.Set(FrontInner1 + k, tx[PlanInner1 + k] + tx[FrontP1] - tx[PlanP1], ty[PlanInner1 + k]);
    CopyTableToDevice(0, 51);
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
    Line(ThickPen(Red), DevicePt(S), DevicePt(AxisBeyondP));
    Select(ThinPen(DarkBlue));
    Line(DevicePt(OnS1Line3), DevicePt(OnS1Line4));
    for (int i : {FarEnd4, FarEnd3, FarEnd2, FarEnd1}) Line(DevicePt(i), DevicePt(AxisBeyondP));
    for (int i : {OnS1Line1, OnS1Line2, OnS1Line3, OnS1Line4}) Line(DevicePt(i), DevicePt(S));
    Scene4Lines();
    Select(ThickPen(Purple));
    for (int k = 0; k < 4; ++k) {
        Line(DevicePt(Inner1 + k), DevicePt(P));
        Line(DevicePt(OnS1Line1 + k), DevicePt(FarEnd1 + k));
    }
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(Inner1), DevicePt(Inner2), DevicePt(Outer1), DevicePt(Outer2)},
         2);
    Scene4Labels();
    Labels(14, Times, Regular,
           {LabelNear(DevicePt(Outer1), -2, 4, "1"), LabelNear(DevicePt(Inner1), -2, 4, "2"),
            LabelNear(DevicePt(Inner2), -2, 4, "3"), LabelNear(DevicePt(Outer2), -2, 4, "4")});
    Text15_4Page6();
}

void PerpendicularAxisPlanAndPicture() {
    using namespace PerpendicularAxis;
    PanelFrames(ThinPen(DarkBlue));
    Select(ThinPen(DarkBlue));
    Line(DevicePt(PlanS1), DevicePt(PlanP1));
    Line(DevicePt(FrontP1), DevicePt(FrontP));
    Select(ThickPen(DarkBlue));
    Line(XOfYOf(DevicePt(PlanBottomLeft), DevicePt(FrontBottomLeft)),
         XOfYOf(DevicePt(PlanBottomRight), DevicePt(FrontBottomLeft)));
    Select(ThickPen(Purple));
    for (int k = 0; k < 4; ++k) {
        Line(XOfYOf(DevicePt(PlanInner1 + k), DevicePt(PlanS1)),
             {DevicePt(PlanInner1 + k).x, DevicePt(FrontHorizon).y + Sy(10)});
        Line(DevicePt(FrontInner1 + k), DevicePt(FrontP));
    }
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {DevicePt(PlanInner1), DevicePt(PlanInner2), DevicePt(PlanOuter1), DevicePt(PlanOuter2), DevicePt(FrontInner1),
          DevicePt(FrontInner2), DevicePt(FrontOuter1), DevicePt(FrontOuter2)},
         2);
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue),
         {DevicePt(PlanP1), DevicePt(FrontP1), DevicePt(FrontP), DevicePt(PlanS1)});
    const Pt plan = XOfYOf(DevicePt(PlanBottomLeft), DevicePt(PlanTopLeft)),
             picture = XOfYOf(DevicePt(FrontBottomLeft), DevicePt(PlanTopLeft));
    Labels(25, Symbol, Regular,
           {LabelNear(DevicePt(PictureTopStart), -30, 0, "P"), LabelNear(DevicePt(PlaneFarCorner), -50, 22, "P")});
    Labels(22, Symbol, Regular, {LabelNear(plan, 5, 2, "P"), LabelNear(picture, 5, -13, "P")});
    Labels(19, Times, Italic,
           {LabelNear(DevicePt(PlanP1), -3, -25, "P"), LabelNear(DevicePt(PlanS1), -20, -10, "S"),
            LabelNear(DevicePt(FrontP1), -3, 4, "P"), LabelNear(DevicePt(FrontP), -3, -23, "P"),
            LabelNear(XOfYOf(DevicePt(PlanBottomLeft), DevicePt(FrontBottomLeft)), -12, -10, "k"),
            LabelNear(DevicePt(FrontBottomRight), -14, -19, "k"),
            LabelNear(XOfYOf(DevicePt(FrontBottomLeft), DevicePt(FrontHorizon)), 10, 4, "h")});
    Labels(13, Times, Regular,
           {LabelNear(DevicePt(S1), -8, 3, "1"), LabelNear(DevicePt(PlanInner1), 5, 3, "2"),
            LabelNear(DevicePt(PlanOuter1), 5, 3, "1"), LabelNear(DevicePt(PlanInner2), 5, 3, "3"),
            LabelNear(DevicePt(PlanOuter2), 5, 3, "4"), LabelNear(DevicePt(FrontInner1), -2, 3, "2"),
            LabelNear(DevicePt(FrontOuter1), -2, 3, "1"), LabelNear(DevicePt(FrontInner2), -2, 3, "3"),
            LabelNear(DevicePt(FrontOuter2), -2, 3, "4"), LabelNear(DevicePt(PlanP1), 6, -15, "1"),
            LabelNear(DevicePt(PlanS1), -10, 0, "1"), LabelNear(DevicePt(FrontP1), 6, 14, "1"),
            LabelNear(plan, 21, 13, "1"), LabelNear(picture, 21, -12, "0")});
}

// ------------------------------------------------------------ scene 5
void Scene5Lines() {
    using namespace AxisParallelToPlane;
    Select(ThinPen(DarkBlue));
    PlanAndPictureOutlines();
    PrincipalRays();
    Path({DevicePt(N), DevicePt(N1), DevicePt(S1)});
    Line(EmeraldPen, DevicePt(S), DevicePt(S1));
    Line(ThickPen(Red), DevicePt(S), DevicePt(Sigma2Top));
    KAndH();
}

void Scene5Marks(double dy1, double idy1) {
    using namespace AxisParallelToPlane;
    Path(ThinPen(Black), {DevicePt(P1), ShiftedBy(DevicePt(P1), 40, -48), ShiftedBy(DevicePt(P1), 63, -48)});
    Path({DevicePt(N1), ShiftedBy(DevicePt(N1), -30, 60), ShiftedBy(DevicePt(N1), -52, 60)});
    Select(ThickPen(Black));
    DrawCircleArcBetweenSlopes(DevicePt(N1).x, DevicePt(N1).y, Sy(13), KSlope, AxisSlope, SecondToSecond);
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {DevicePt(S), DevicePt(S1), DevicePt(P1), DevicePt(P)});
    SelectTextColour(BlackText);
    PictureAndObjectPlaneNames(-55, dy1, -38, idy1);
    Labels(19, Symbol, Regular, {LabelNear(DevicePt(N1), -25, -16, "a")});
    Labels(19, Times, Italic,
           {LabelNear(DevicePt(P), 3, -22, "P"), LabelNear(DevicePt(S), -16, -10, "S"),
            LabelNear(DevicePt(BaseEnd), 5, 3, "k"), LabelNear(DevicePt(HorizonEnd), 5, -5, "h"),
            LabelNear(DevicePt(S1), -17, -7, "S"), LabelNear(DevicePt(P1), 45, -71, "P"),
            LabelNear(DevicePt(N), 0, -22, "N"), LabelNear(DevicePt(N1), -48, 37, "N")});
    Labels(13, Times, Regular,
           {LabelNear(DevicePt(S1), -8, 3, "1"), LabelNear(DevicePt(P1), 54, -61, "1"),
            LabelNear(DevicePt(N1), -37, 47, "1")});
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
    d.Set(FrontN, 0.45 * tx[FrontBottomLeft] + 0.55 * tx[FrontBottomRight], ty[FrontHorizon]);
    d.Set(PlanSigma2OnBase, 0.3 * tx[PlanBottomLeft] + 0.7 * tx[PlanBottomRight], ty[FrontBottomLeft]);
    d.Set(PlanSigma1OnBase, 0.77 * tx[PlanBottomLeft] + 0.23 * tx[PlanBottomRight], ty[FrontBottomLeft]);
    d.Set(FrontSigma2OnBase, tx[PlanSigma2OnBase] - tx[PlanBottomLeft] + tx[FrontBottomLeft], ty[FrontBottomLeft]);
    d.Set(FrontSigma1OnBase, tx[PlanSigma1OnBase] - tx[PlanBottomLeft] + tx[FrontBottomLeft], ty[FrontBottomLeft]);
    d.Set(PlanN1, 0.45 * tx[PlanBottomLeft] + 0.55 * tx[PlanBottomRight], ty[FrontBottomLeft]);
    TraceSlope = d.Slope(PlanS1, PlanN1);
    for (int k = 0; k < 2; ++k) {
        d.Set(PlanSigma2End + k, tx[PlanSigma2OnBase + k] + (ty[PlanTopRight] + 15 - ty[FrontBottomLeft]) / TraceSlope,
              ty[PlanTopRight] + 15);
        d.Set(PlanSigma2AtS1 + k, tx[PlanSigma2OnBase + k] + (ty[PlanS1] - ty[FrontBottomLeft]) / TraceSlope,
              ty[PlanS1]);
    }
    CopyTableToDevice(0, 59);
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
    Line(DevicePt(Sigma2OnS1Line), DevicePt(Sigma1OnS1Line));
    Line(DevicePt(S), DevicePt(Sigma2OnS1Line));
    Line(DevicePt(Sigma2Far), DevicePt(Sigma2Top));
    Line(DevicePt(S), DevicePt(Sigma1OnS1Line));
    Line(DevicePt(Sigma1Far), DevicePt(Sigma1Top));
    Scene5Lines();
    Select(ThickPen(Purple));
    Line(DevicePt(N), DevicePt(Sigma2OnBase));
    Line(DevicePt(Sigma2OnS1Line), DevicePt(Sigma2Far));
    Line(DevicePt(N), DevicePt(Sigma1OnBase));
    Line(DevicePt(Sigma1OnS1Line), DevicePt(Sigma1Far));
    Select(ThinPen(Purple));
    Line(DevicePt(Hatch1Start), DevicePt(Hatch1End));
    Line(DevicePt(Hatch2Start), DevicePt(Hatch2End));
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {DevicePt(Sigma2OnBase), DevicePt(Sigma1OnBase), DevicePt(N), DevicePt(N1)}, 2);
    Scene5Marks(22, 36);
    Labels(14, Times, Regular,
           {LabelNear(DevicePt(Sigma1OnBase), -6, -20, "1"), LabelNear(DevicePt(Sigma2OnBase), -2, 6, "2")});
    Text15_4Page7(1);
}

void AxisParallelToPlanePlanAndPicture() {
    using namespace AxisParallelToPlane;
    PanelFrames(ThinPen(DarkBlue));
    Select(ThickPen(Purple));
    Line(DevicePt(FrontSigma2OnBase), DevicePt(FrontN));
    Line(DevicePt(FrontSigma1OnBase), DevicePt(FrontN));
    Line(DevicePt(PlanSigma2AtS1), DevicePt(PlanSigma2End));
    Line(DevicePt(PlanSigma1AtS1), DevicePt(PlanSigma1End));
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(DarkBlue));
    Line(DevicePt(PlanS1), DevicePt(PlanN1));
    Line(DevicePt(PlanP1), DevicePt(PlanS1));
    Line(DevicePt(FrontP1), DevicePt(FrontP));
    Dots({DevicePt(PlanP1), DevicePt(FrontP1), DevicePt(FrontP), DevicePt(PlanS1)});
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {DevicePt(PlanSigma2OnBase), DevicePt(PlanSigma1OnBase), DevicePt(FrontSigma2OnBase),
          DevicePt(FrontSigma1OnBase), DevicePt(FrontN), DevicePt(PlanN1)},
         2);
    Select(ThinPen(Black));
    DrawCircleArcBetweenSlopes(DevicePt(PlanN1).x, DevicePt(PlanN1).y, Sy(12), 0, TraceSlope, SecondToSecond);
    DrawCircleArcBetweenSlopes(DevicePt(PlanSigma2OnBase).x, DevicePt(PlanSigma2OnBase).y, Sy(12), 0, TraceSlope,
                               FirstToFirst);
    const Pt plan = XOfYOf(DevicePt(PlanBottomLeft), DevicePt(PlanTopLeft)),
             picture = XOfYOf(DevicePt(FrontBottomLeft), DevicePt(PlanTopLeft));
    Labels(22, Symbol, Regular, {LabelNear(plan, 5, 2, "P"), LabelNear(picture, 5, -13, "P")});
    Labels(19, Symbol, Regular,
           {LabelNear(DevicePt(PlanN1), -20, 0, "a"), LabelNear(DevicePt(PlanSigma2OnBase), 13, -21, "a")});
    Labels(19, Times, Italic,
           {LabelNear(DevicePt(PlanP1), -3, -25, "P"), LabelNear(DevicePt(PlanS1), -20, -10, "S"),
            LabelNear(DevicePt(PlanN1), -3, -25, "N"), LabelNear(DevicePt(FrontP1), -3, 4, "P"),
            LabelNear(DevicePt(FrontP), -3, -23, "P"), LabelNear(DevicePt(FrontN), -3, -23, "N"),
            LabelNear(XOfYOf(DevicePt(PlanBottomLeft), DevicePt(FrontBottomLeft)), 10, -19, "k"),
            LabelNear(DevicePt(FrontBottomLeft), 10, -19, "k"),
            LabelNear(XOfYOf(DevicePt(FrontBottomLeft), DevicePt(FrontHorizon)), 10, 4, "h")});
    Labels(13, Times, Regular,
           {LabelNear(DevicePt(PlanP1), 6, -15, "1"), LabelNear(DevicePt(PlanS1), -10, 0, "1"),
            LabelNear(DevicePt(PlanN1), 7, -15, "1"), LabelNear(DevicePt(FrontP1), 6, 14, "1"),
            LabelNear(plan, 21, 13, "1"), LabelNear(picture, 21, -12, "0")});
    Labels(14, Times, Regular,
           {LabelNear(DevicePt(PlanSigma1OnBase), -11, 3, "1"), LabelNear(DevicePt(PlanSigma2OnBase), 6, 3, "2"),
            LabelNear(DevicePt(FrontSigma1OnBase), -2, 3, "1"), LabelNear(DevicePt(FrontSigma2OnBase), -2, 3, "2")});
}

// ------------------------------------------------------------ scene 6
void Scene6Labels() {
    using namespace AxisParallelToBase;
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {DevicePt(S), DevicePt(S1), DevicePt(P1), DevicePt(P)});
    SelectTextColour(BlackText);
    PictureAndObjectPlaneNames(-70, 28, -53, 44);
    Labels(19, Times, Italic,
           {LabelNear(DevicePt(P), 3, -22, "P"), LabelNear(DevicePt(S), -2, -22, "S"),
            LabelNear(DevicePt(BaseEnd), 5, 3, "k"), LabelNear(DevicePt(HorizonEnd), -12, -32, "h"),
            LabelNear(DevicePt(MEnd), -30, -20, "m"), LabelNear(DevicePt(S1), 5, 0, "S"),
            LabelNear(DevicePt(P1), -7, 5, "P")});
    Labels(13, Times, Regular, {LabelNear(DevicePt(S1), 15, 10, "1"), LabelNear(DevicePt(P1), 2, 15, "1")});
}

void AxisParallelToBaseSketch() {
    using namespace AxisParallelToBase;
    BuildScene(6);
    d.Meet(MStart, HorizonStart, DepthSlope, S, KSlope);
    d.Meet(MEnd, HorizonEnd, DepthSlope, S, KSlope);  // m
    d.Set(BImageStart, tx[BaseStart], 0.7 * ty[HorizonStart] + 0.3 * ty[BaseStart]);
    d.Set(BImageEnd, tx[BaseEnd], 0.7 * ty[HorizonEnd] + 0.3 * ty[BaseEnd]);  // b'
    d.Set(AImageStart, tx[BImageStart], ty[BImageStart] + 74);
    d.Set(AImageEnd, tx[BImageEnd], ty[BImageEnd] + 74);  // a'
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
        d.Set(PlanALeft + 2 * k, tx[from], ty[FrontBottomLeft] - rises[k]);
        d.Set(PlanARight + 2 * k, tx[to], ty[FrontBottomLeft] - rises[k]);
    }
    CopyTableToDevice(0, 59);
    StorePlanes({{MStart, BStart, BEnd, MEnd}, {MStart, AStart, AEnd, MEnd}});
    ClearScreen();
    FillApparatus();
    Line(ThickPen(Red), DevicePt(MStart), DevicePt(MEnd));
    KAndH();
    Line(EmeraldPen, DevicePt(S), DevicePt(S1));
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
    Line(ThickPen(Red), DevicePt(MStart), DevicePt(MEnd));
    Select(ThickPen(Purple));
    Line(DevicePt(BImageStart), DevicePt(BImageEnd));
    Line(DevicePt(BStart), DevicePt(BEnd));
    Line(DevicePt(AImageStart), DevicePt(AImageEnd));
    Line(DevicePt(AStart), DevicePt(AEnd));
    Line(EmeraldPen, DevicePt(S), DevicePt(S1));
    KAndH();
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(DarkBlue));
    Line(DevicePt(MStart), DevicePt(BStart));
    Line(DevicePt(MEnd), DevicePt(BEnd));
    Line(DevicePt(MStart), DevicePt(AStart));
    Line(DevicePt(MEnd), DevicePt(AEnd));
    PlanAndPictureOutlines();
    Line(DevicePt(S1), DevicePt(S));
    Path({DevicePt(S), DevicePt(P), {DevicePt(P).x, DevicePt(P).y + Sy(25)}});
    Path({DevicePt(S1), DevicePt(P1), {DevicePt(P1).x, DevicePt(P1).y - Sy(25)}});
    Scene6Labels();
    Labels(19, Times, Italic,
           {LabelNear(DevicePt(AEnd), -70, -58, "a"), LabelNear(DevicePt(AEnd), -119, -148, "a'"),
            LabelNear(DevicePt(BEnd), -60, -75, "b"), LabelNear(DevicePt(BImageEnd), -50, -65, "b'")});
    Text15_4Page8();
    Text15_4Page9();
}

void AxisParallelToBasePlanAndPicture() {
    using namespace AxisParallelToBase;
    PanelFrames(ThinPen(DarkBlue));
    Select(ThickPen(Purple));
    for (int k = 0; k < 4; ++k) Line(DevicePt(PlanALeft + 2 * k), DevicePt(PlanARight + 2 * k));
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(DarkBlue));
    Line(DevicePt(PlanS1), DevicePt(PlanP1));
    Line(DevicePt(FrontP1), {DevicePt(FrontP1).x, DevicePt(FrontP1).y - Sy(25)});
    Line(DevicePt(FrontP), {DevicePt(FrontP).x, DevicePt(FrontP).y + Sy(25)});
    Dots({DevicePt(PlanP1), DevicePt(FrontP1), DevicePt(FrontP), DevicePt(PlanS1)});
    const Pt plan = XOfYOf(DevicePt(PlanBottomLeft), DevicePt(PlanTopLeft)),
             picture = XOfYOf(DevicePt(FrontBottomLeft), DevicePt(PlanTopLeft));
    Labels(22, Symbol, Regular, {LabelNear(plan, 10, 0, "P"), LabelNear(picture, 10, 25, "P")});
    Labels(13, Times, Regular, {LabelNear(plan, 26, 10, "1"), LabelNear(picture, 26, 24, "0")});
    Labels(19, Times, Italic,
           {LabelNear(DevicePt(PlanP1), -3, -25, "P"), LabelNear(DevicePt(PlanS1), -20, -10, "S"),
            LabelNear(DevicePt(FrontP1), -3, 4, "P"), LabelNear(DevicePt(FrontP), -3, -23, "P"),
            LabelNear(XOfYOf(DevicePt(PlanBottomLeft), DevicePt(FrontBottomLeft)), 12, -19, "k"),
            LabelNear(DevicePt(FrontBottomRight), -17, -19, "k"),
            LabelNear(XOfYOf(DevicePt(FrontBottomRight), DevicePt(FrontHorizon)), -17, -19, "h"),
            LabelNear(XOfYOf(DevicePt(PlanP1), DevicePt(PlanALeft)), 3, -20, "a"),
            LabelNear(XOfYOf(DevicePt(PlanP1), DevicePt(PlanBLeft)), 3, -20, "b"),
            LabelNear(XOfYOf(DevicePt(FrontP1), DevicePt(FrontALeft)), 3, -20, "a'"),
            LabelNear(XOfYOf(DevicePt(FrontP1), DevicePt(FrontBLeft)), 3, -20, "b'")});
    Labels(13, Times, Regular,
           {LabelNear(DevicePt(PlanP1), 6, -15, "1"), LabelNear(DevicePt(PlanS1), -11, 0, "1"),
            LabelNear(DevicePt(FrontP1), 6, 14, "1")});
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
