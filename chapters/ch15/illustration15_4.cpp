// Illustration 15.4: projecting planes, the planes through the viewpoint S.
// Two planes through a projecting line of general position, their object
// and picture traces, and the perspective of a point of an object trace;
// then pencils of projecting planes whose axis is perpendicular to П1,
// parallel to П0 at α to П1, perpendicular to П0, parallel to П1 at α to
// П0, and parallel to k, each ending with the plan and the picture beside
// the sketch.  Points in design units, in tables of each scene's own (the
// planes of a pencil kept as their corners).
#include "chapters/ch15/ch15_1.h"

#include <array>
#include <cmath>

namespace {

constexpr Brush PlaneBrush = TanBrush;

// The panel beside the sketch: the plan and the picture seen from the front,
// the level of h (its y), and for the scenes with the axis in a particular
// position P1 of the plan, P1 and P of the picture and S1 of the plan.
// Each scene's panel numbers its own points on from PanelPointCount.
namespace PanelPoints {
// clang-format off
enum : int {
    PlanBottomLeft, PlanBottomRight, PlanTopRight, PlanTopLeft,       // the plan's corners
    FrontBottomLeft, FrontBottomRight, FrontTopRight, FrontTopLeft,   // the picture's corners, its bottom on k
    FrontHorizon,
    PlanP1, FrontP1, FrontP, PlanS1,   // the axis in a particular position: P1 of the plan, P1 and P of the picture, S1 of the plan
    PanelPointCount
};
// clang-format on
}  // namespace PanelPoints

// Each scene keeps the points of its sketch (the apparatus first, as
// BuildApparatus lays it out, then its own) in a table of its own, and
// those of its panel in another, computed by the scene's Compute routine
// at its first step.

// Scene 1: the planes Ω (M N OmegaCorner OmegaTraceEnd) and Σ (SigmaTraceEnd
// SigmaCorner and M, N again) through the projecting line MN of general
// position. Their object traces b1 and a1 meet k in B and A; C on a1 and
// its perspective C'.
namespace TwoPlanes {
using namespace ApparatusPoints;
// clang-format off
enum : int {
    M = ApparatusPointCount, N, OmegaCorner, OmegaTraceEnd, SigmaTraceEnd, SigmaCorner, SigmaN, SigmaM,
    B, A, C, CImage,
    SketchPointCount
};
// clang-format on
PointTable<SketchPointCount> Points;
const View d(CentredMarks, Points, Projection::Plan);
}  // namespace TwoPlanes

// Scene 2: four planes through the axis SS1 perpendicular to the object
// plane. Their traces cross k where circles about P1 of radius l and 1.75 l
// do; the planes run in the order Inner1, Outer1, Inner2, Outer2 (near in
// the steps), each from its far end to its top.
namespace UprightAxis {
using namespace ApparatusPoints;
using namespace PanelPoints;
// clang-format off
enum : int {
    Inner1 = ApparatusPointCount, Inner2, Outer1, Outer2,   // where the circles cross k
    FarLineStart,   // the start of the far line parallel to k
    FarEnd1, FarEnd2, FarEnd3, FarEnd4, TraceTop1, TraceTop2, TraceTop3, TraceTop4, FarTop1, FarTop2, FarTop3, FarTop4,   // the object traces' far ends, the picture traces' tops, the planes' far tops
    SketchPointCount
};
enum : int {
    PlanTrace1 = PanelPointCount, PlanTrace2, PlanTrace3, PlanTrace4, FrontTrace1, FrontTrace2, FrontTrace3, FrontTrace4, PlanTraceEnd1, PlanTraceEnd2, PlanTraceEnd3, PlanTraceEnd4,   // the traces in the plan and the picture, the plan's traces' far ends
    ScenePanelCount
};
// clang-format on
PointTable<SketchPointCount> Points;
PointTable<ScenePanelCount> Panel;
const View d(CentredMarks, Points, Projection::Plan), panel(CentredMarks, Panel, Projection::Plan);
}  // namespace UprightAxis

// Scene 3: two planes Σ1, Σ2 through the axis SM parallel to the picture at
// α to the object plane; M lies on the line through S1 parallel to k.
namespace AxisParallelToPicture {
using namespace ApparatusPoints;
using namespace PanelPoints;
// clang-format off
enum : int {
    MOnBase = ApparatusPointCount, M, Sigma1OnBase, Sigma2OnBase, Sigma1OnHorizon, Sigma2OnHorizon,   // M's foot on k, M, the traces on k, on h
    FarLineStart, Sigma1Far, Sigma2Far, Sigma1Top, Sigma2Top,   // the far line's start, the object traces' far ends, the planes' tops
    SketchPointCount
};
enum : int {
    PlanM = PanelPointCount, PlanSigma1OnBase, PlanSigma2OnBase, FrontSigma1OnBase, FrontSigma2OnBase, PlanSigma1End, PlanSigma2End,   // M1, the traces on k in the plan and the picture, the plan traces' ends
    AxisDirectionOnHorizon, FrontTick, PlanTick, Sigma1TraceTop, Sigma2TraceTop,   // the direction of the axis from P1 on h, the ticks of equal lengths, the picture traces' tops
    ScenePanelCount
};
// clang-format on
PointTable<SketchPointCount> Points;
PointTable<ScenePanelCount> Panel;
const View d(CentredMarks, Points, Projection::Plan), panel(CentredMarks, Panel, Projection::Plan);
}  // namespace AxisParallelToPicture

// Scene 4: four planes through the axis SP perpendicular to the picture;
// their traces cross k where circles about P1 of radius l and 2 l do.
namespace PerpendicularAxis {
using namespace ApparatusPoints;
using namespace PanelPoints;
// clang-format off
enum : int {
    Inner1 = ApparatusPointCount, Inner2, Outer1, Outer2,   // where the circles cross k
    OnS1Line1, OnS1Line2, OnS1Line3, OnS1Line4,   // the traces on the line through S1 parallel to k
    FarLineStart, FarEnd1, FarEnd2, FarEnd3, FarEnd4, AxisBeyondP,   // the far line's start, the traces' far ends, the axis beyond P
    SketchPointCount
};
enum : int {
    PlanInner1 = PanelPointCount, PlanInner2, PlanOuter1, PlanOuter2, FrontInner1, FrontInner2, FrontOuter1, FrontOuter2,   // the crossings in the plan and the picture
    ScenePanelCount
};
// clang-format on
PointTable<SketchPointCount> Points;
PointTable<ScenePanelCount> Panel;
const View d(CentredMarks, Points, Projection::Plan), panel(CentredMarks, Panel, Projection::Plan);
}  // namespace PerpendicularAxis

// Scene 5: two planes Σ1, Σ2 through the axis SN parallel to the object
// plane at α to the picture; N on h, N1 on k.
namespace AxisParallelToPlane {
using namespace ApparatusPoints;
using namespace PanelPoints;
// clang-format off
enum : int {
    N = ApparatusPointCount, Sigma2OnBase, Sigma1OnBase, Sigma2OnS1Line, Sigma1OnS1Line, FarLineStart, Sigma2Far, Sigma1Far, Sigma2Top, Sigma1Top, N1,
    Hatch1Start, Hatch1End, Hatch2Start, Hatch2End,   // the hatches across the planes
    SketchPointCount
};
enum : int {
    FrontN = PanelPointCount, PlanSigma2OnBase, PlanSigma1OnBase, FrontSigma2OnBase, FrontSigma1OnBase, PlanN1, PlanSigma2End, PlanSigma1End, PlanSigma2AtS1, PlanSigma1AtS1,   // N of the picture, the traces on k in the plan and the picture, N1 of the plan, the plan traces' ends at the top and at S1
    ScenePanelCount
};
// clang-format on
PointTable<SketchPointCount> Points;
PointTable<ScenePanelCount> Panel;
const View d(CentredMarks, Points, Projection::Plan), panel(CentredMarks, Panel, Projection::Plan);
}  // namespace AxisParallelToPlane

// Scene 6: two planes through the axis m through S parallel to k, with
// object traces a, b and picture traces a', b'.
namespace AxisParallelToBase {
using namespace ApparatusPoints;
using namespace PanelPoints;
// clang-format off
enum : int {
    MStart = ApparatusPointCount, MEnd, BImageStart, BImageEnd, BStart, BEnd,   // the axis m, b', b
    AImageStart, AImageEnd, AStart, AEnd,   // a', a
    SketchPointCount
};
enum : int {
    PlanALeft = PanelPointCount, PlanARight, PlanBLeft, PlanBRight, FrontALeft, FrontARight, FrontBLeft, FrontBRight,   // a and b across the plan, a' and b' across the picture
    ScenePanelCount
};
// clang-format on
PointTable<SketchPointCount> Points;
PointTable<ScenePanelCount> Panel;
const View d(CentredMarks, Points, Projection::Plan), panel(CentredMarks, Panel, Projection::Plan);
}  // namespace AxisParallelToBase

// The sketch of a scene: its origin and scale s, then in units of s the
// depth edge's run across, the side edge's drop, the fraction of the depth
// edges where k stands, the standing point from the origin and the eye
// height.  Every sketch's depth edge rises 50 and its picture is 100 high
// (units of s).
constexpr double DepthRise = 50, PictureHeight = 100;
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

// The scale of scene n on the screen.
double SceneScale(int n) { return Scenes[n - 1].s; }
// The slopes of a sketch's depth direction k1 and of the direction of k.
double DepthSlope(const View& d) { return d.Slope(ApparatusPoints::PlaneOrigin, ApparatusPoints::PlaneDepthEnd); }
double KSlope(const View& d) { return d.Slope(ApparatusPoints::BaseStart, ApparatusPoints::BaseEnd); }

void BuildScene(const View& d, int n) {
    using namespace ApparatusPoints;
    const Scene& scene = Scenes[n - 1];
    const double depth = scene.depthX * scene.s;
    const double width = DepthRise * scene.s;
    const double side = scene.sideY * scene.s;
    BuildApparatus(d, {{scene.ox, scene.oy},
                       {depth, -width},
                       {width, side},
                       scene.f,
                       PictureHeight * scene.s,
                       {scene.standX * scene.s, scene.standY * scene.s},
                       scene.eye * scene.s});
}

// The plan and the picture beside the sketch, the level of h, P1 of the
// plan, P1 and P of the picture and S1 of the plan (PanelPoints), from the
// scene's sketch d at its scale s.  A scene's layout: the y of the plan's
// near edge (on k), its gap from the sketch's far corner, how much wider
// than k the plan is, the gap between the plan and the picture, where the
// picture's k stands (its share of the way from the plan's near edge to its
// far edge), P1's shift from its place along k, and S1 above the plan's
// near edge.  The plan is 60 deeper than the depth edge is long.
struct PanelLayout {
    double planNearY, gapFromSketch, widerThanK, gapToPicture, pictureKShare, p1Shift, s1AboveNearEdge;
};
constexpr double PlanDepthBeyondEdge = 60;
// The x in the picture of the point at x in the plan: the picture repeats
// the plan's widths from its own left edge.
double InPicture(const View& panel, double x) {
    using namespace PanelPoints;
    return x - panel.Stored(PlanBottomLeft).x + panel.Stored(FrontBottomLeft).x;
}
void BuildPanel(const View& d, const View& panel, const PanelLayout& p, double s) {
    using namespace ApparatusPoints;
    using namespace PanelPoints;
    const auto at = [&](int i) { return panel.Stored(i); };
    panel.Set(PlanBottomLeft, d.Stored(PlaneFarCorner).x + p.gapFromSketch, p.planNearY);
    panel.Set(PlanBottomRight, at(PlanBottomLeft).x + Distance(d, BaseStart, BaseEnd) + p.widerThanK, p.planNearY);
    panel.Set(PlanTopRight, at(PlanBottomRight).x,
              p.planNearY - Distance(d, PlaneOrigin, PlaneDepthEnd) - PlanDepthBeyondEdge);
    panel.Set(PlanTopLeft, at(PlanBottomLeft).x, at(PlanTopRight).y);
    panel.Set(FrontBottomLeft, at(PlanBottomRight).x + p.gapToPicture,
              (1 - p.pictureKShare) * p.planNearY + p.pictureKShare * at(PlanTopRight).y);
    panel.Set(FrontBottomRight, at(FrontBottomLeft).x + at(PlanBottomRight).x - at(PlanBottomLeft).x,
              at(FrontBottomLeft).y);
    panel.Set(FrontTopRight, at(FrontBottomRight).x, at(FrontBottomLeft).y - PictureHeight * s);
    panel.Set(FrontTopLeft, at(FrontBottomLeft).x, at(FrontTopRight).y);
    panel.Set(FrontHorizon, at(FrontBottomLeft).x, at(FrontBottomLeft).y - (d.Stored(S1).y - d.Stored(S).y));
    panel.Set(PlanP1, at(PlanBottomLeft).x + Distance(d, BaseStart, P1) + p.p1Shift, at(FrontBottomLeft).y);
    panel.Set(FrontP1, InPicture(panel, at(PlanP1).x), at(FrontBottomLeft).y);
    panel.Set(FrontP, at(FrontP1).x, at(FrontHorizon).y);
    panel.Set(PlanS1, at(PlanP1).x, p.planNearY - p.s1AboveNearEdge);
}

// The x the share t of the way from entry left to entry right of a view.
double XAcross(const View& v, int left, int right, double t) { return PointAt(v.Stored(left), v.Stored(right), t).x; }

// The traces of a pencil of four planes on a line (the sketch's k, or the
// plan's k of a panel) through `through` of slope k: where the circles
// about `centre` of radius r and of outerToInner times r cross it, each
// pair by the smaller x first.
struct PencilTraces {
    int inner1, inner2, outer1, outer2;
};
void PencilTracesAbout(const View& v, Pt centre, double r, double outerToInner, Pt through, double k,
                       const PencilTraces& e) {
    const Crossings inner = LineMeetsCircle(centre, r, through, k);
    v.Set(e.inner1, inner.a);
    v.Set(e.inner2, inner.b);
    const Crossings outer = LineMeetsCircle(centre, outerToInner * r, through, k);
    v.Set(e.outer1, outer.a);
    v.Set(e.outer2, outer.b);
}

// A plane of the pencil shown: its four corners, entries of the sketch.
struct PencilPlane {
    int a, b, c, d;
};

// Each scene's planes of the pencil; the slope of the traces drawn
// parallel in the panels of scenes 3 and 5.
namespace UprightAxis {
constexpr PencilPlane PencilPlanes[] = {{S1, FarEnd1, FarTop1, S},
                                        {S1, FarEnd2, FarTop2, S},
                                        {S1, FarEnd3, FarTop3, S},
                                        {S1, FarEnd4, FarTop4, S}};
}  // namespace UprightAxis
namespace AxisParallelToPicture {
constexpr PencilPlane PencilPlanes[] = {{S, M, Sigma1Far, Sigma1Top}, {S, M, Sigma2Far, Sigma2Top}};
// The picture's traces run parallel to P1 and the axis's direction on h.
double TraceSlope() { return panel.Slope(FrontP1, AxisDirectionOnHorizon); }
}  // namespace AxisParallelToPicture
namespace PerpendicularAxis {
constexpr PencilPlane PencilPlanes[] = {{S, OnS1Line3, FarEnd3, AxisBeyondP}, {S, OnS1Line4, FarEnd4, AxisBeyondP}};
}  // namespace PerpendicularAxis
namespace AxisParallelToPlane {
constexpr PencilPlane PencilPlanes[] = {{S, Sigma2OnS1Line, Sigma2Far, Sigma2Top},
                                        {S, Sigma1OnS1Line, Sigma1Far, Sigma1Top}};
// The plan's traces run parallel to S1 N1.
double TraceSlope() { return panel.Slope(PlanS1, PlanN1); }
}  // namespace AxisParallelToPlane
namespace AxisParallelToBase {
constexpr PencilPlane PencilPlanes[] = {{MStart, BStart, BEnd, MEnd}, {MStart, AStart, AEnd, MEnd}};
}  // namespace AxisParallelToBase

// П1 and П0 filled, white outlined.
void FillApparatus(const View& d) {
    using namespace ApparatusPoints;
    Select(ThinPen(White));
    Select(PlaneBrush);
    d.Polygon({PlaneOrigin, PlaneDepthEnd, PlaneFarCorner, PlaneSideEnd});
    d.Polygon({BaseStart, BaseEnd, PictureTopEnd, PictureTopStart});
}

// The planes of the pencil, white outlined, then П1 and П0 over them.
template <std::size_t N>
void FillPencil(const View& d, const PencilPlane (&planes)[N]) {
    Select(ThinPen(White));
    Select(RayPlaneBrush);
    for (const PencilPlane& plane : planes) d.Polygon({plane.a, plane.b, plane.c, plane.d});
    FillApparatus(d);
}

void PlanAndPictureOutlines(const View& d) {
    using namespace ApparatusPoints;
    d.Path(ThinPen(DarkBlue), {PlaneOrigin, PlaneDepthEnd, PlaneFarCorner, PlaneSideEnd, PlaneOrigin});
    d.Path({BaseStart, PictureTopStart, PictureTopEnd, BaseEnd});
}

void KAndH(const View& d) {
    using namespace ApparatusPoints;
    Select(ThickPen(DarkBlue));
    d.Line(BaseStart, BaseEnd);
    d.Line(HorizonStart, HorizonEnd);
}

// S1 → P1 → P → S, in the current pen.
void PrincipalRays(const View& d) {
    using namespace ApparatusPoints;
    d.Path({S1, P1, P, S});
}

// The plan and the picture of the panel, outlined in pen, with their k
// and h.
void PanelFrames(const View& panel, Pen pen) {
    using namespace PanelPoints;
    Select(pen);
    Select(PlaneBrush);
    panel.Polygon({PlanBottomLeft, PlanBottomRight, PlanTopRight, PlanTopLeft});
    panel.Polygon({FrontBottomLeft, FrontBottomRight, FrontTopRight, FrontTopLeft});
    Select(ThickPen(DarkBlue));
    panel.Line(FrontBottomLeft, FrontBottomRight);
    panel.Line(AtLevelOf(panel, PlanBottomLeft, FrontBottomLeft), AtLevelOf(panel, PlanBottomRight, FrontBottomLeft));
    panel.Line(AtLevelOf(panel, FrontBottomLeft, FrontHorizon), AtLevelOf(panel, FrontBottomRight, FrontHorizon));
}

// ------------------------------------------------------------ scene 1
// In units of the scene's scale: M 15 right of the object plane's origin
// and 2 above it; N on SM 20 right of S; Ω's object trace ending 10 right
// of the depth edge's end and 15 below it, Σ's 20 right of and 20 below
// Ω's; C 0.75 of the way from A to Σ's trace end.
constexpr Pt MFromOrigin = {15, -2}, OmegaEndFromDepthEnd = {10, 15}, SigmaEndFromOmegaEnd = {20, 20};
constexpr double NRightOfS = 20, CShare = 0.75;

// The points of the sketch of scene 1: the projecting line MN, the planes Ω and
// Σ through it, their traces and C' on a1.
void ComputeTwoPlanes() {
    using namespace TwoPlanes;
    BuildScene(d, 1);
    const double s = SceneScale(1);
    d.Set(M, Points[PlaneOrigin].x + MFromOrigin.x * s, Points[PlaneOrigin].y + MFromOrigin.y * s);  // M
    const double axisSlope = d.Slope(S, M);                                                          // the line SM
    d.Set(N, Points[S].x + NRightOfS * s, Points[S].y + NRightOfS * s * axisSlope);                  // N
    d.Set(OmegaTraceEnd, Points[PlaneDepthEnd].x + OmegaEndFromDepthEnd.x * s,
          Points[PlaneDepthEnd].y + OmegaEndFromDepthEnd.y * s);
    const double firstRaySlope = d.Slope(M, OmegaTraceEnd);
    d.Meet(OmegaCorner, OmegaTraceEnd, axisSlope, N, firstRaySlope);  // Ω: M N OmegaCorner OmegaTraceEnd
    d.Set(SigmaTraceEnd, Points[OmegaTraceEnd].x + SigmaEndFromOmegaEnd.x * s,
          Points[OmegaTraceEnd].y + SigmaEndFromOmegaEnd.y * s);
    const double secondRaySlope = d.Slope(M, SigmaTraceEnd);
    d.Meet(SigmaCorner, SigmaTraceEnd, axisSlope, N, secondRaySlope);  // Σ: SigmaTraceEnd SigmaCorner N M
    d.Set(SigmaN, Points[N].x, Points[N].y);
    d.Set(SigmaM, Points[M].x, Points[M].y);
    const double traceSlope = d.Slope(BaseStart, BaseEnd);
    d.Meet(B, BaseEnd, traceSlope, OmegaTraceEnd, firstRaySlope);   // B
    d.Meet(A, BaseEnd, traceSlope, SigmaTraceEnd, secondRaySlope);  // A
    d.PointAt(C, A, SigmaTraceEnd, CShare);                         // C
    d.Meet(CImage, S, d.Slope(S, C), A, d.Slope(A, N));             // C'
}

void ApparatusAndProjectingLine() {
    using namespace TwoPlanes;
    SetCaption("    15.4  Проецирующие  плоскости");
    ComputeTwoPlanes();
    FillApparatus(d);
    PlanAndPictureOutlines(d);
    d.Dot(S, DarkBlue);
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
    FillApparatus(d);
    d.Line(ThickPen(Red), M, N);
    Select(ColorBrush(DarkBlue));
    PlanAndPictureOutlines(d);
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
    d.Dot(C, DarkBlue);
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
// In units of the scene's scale: the traces cross k 7 and 1.75 times 7
// from P1; the far line parallel to k 0.92 of the way along the depth
// edge; the picture traces 85 high.  The panel's plan traces end 10 inside
// its far edge.
constexpr double UprightInnerR = 7, UprightOuterToInner = 1.75, UprightFarLineShare = 0.92, UprightTraceHeight = 85;
constexpr PanelLayout UprightPanel = {540, 10, 20, 10, 0.4, 0, 18};
constexpr double UprightPlanTraceInset = 10;

// The points of scene 2: the pencil about the upright axis SS1, in the sketch
// and in the plan and the picture beside it.
void ComputeUprightAxis() {
    using namespace UprightAxis;
    BuildScene(d, 2);
    const double s = SceneScale(2), l = UprightInnerR * s;
    PencilTracesAbout(d, d.Stored(P1), l, UprightOuterToInner, d.Stored(BaseStart), KSlope(d),
                      {Inner1, Inner2, Outer1, Outer2});
    d.PointAt(FarLineStart, PlaneOrigin, PlaneDepthEnd, UprightFarLineShare);
    const int near[] = {Inner1, Outer1, Inner2, Outer2};
    for (int k = 0; k < 4; ++k) {
        d.Meet(FarEnd1 + k, FarLineStart, KSlope(d), S1, d.Slope(S1, near[k]));  // the object traces, to the far side
        d.Set(TraceTop1 + k, Points[near[k]].x, Points[near[k]].y - UprightTraceHeight * s);
        d.Set(FarTop1 + k, Points[FarEnd1 + k].x, Points[FarEnd1 + k].y - UprightTraceHeight * s);
    }
    BuildPanel(d, panel, UprightPanel, s);
    panel.Set(PlanS1, Midpoint(panel.Stored(PlanBottomLeft), panel.Stored(PlanBottomRight)).x,
              UprightPanel.planNearY - UprightPanel.s1AboveNearEdge);  // S1 of the plan
    panel.Set(PlanP1, Panel[PlanS1].x, Panel[FrontBottomLeft].y);      // P1 of the plan
    panel.Midpoint(FrontP1, FrontBottomLeft, FrontBottomRight);        // P1 of the picture
    panel.Set(FrontP, Panel[FrontP1].x, Panel[FrontHorizon].y);        // P of the picture
    const double offsets[] = {-UprightOuterToInner * l, -l, l, UprightOuterToInner * l};
    for (int k = 0; k < 4; ++k) {
        panel.Set(PlanTrace1 + k, Panel[PlanP1].x + offsets[k], Panel[FrontBottomLeft].y);
        panel.Set(FrontTrace1 + k, Panel[FrontP].x + offsets[k], Panel[FrontBottomLeft].y);
        panel.Set(PlanTraceEnd1 + k, PointAtY(panel.Stored(PlanS1), panel.Slope(PlanS1, PlanTrace1 + k),
                                              Panel[PlanTopRight].y + UprightPlanTraceInset));
    }
}

void UprightAxisSketch() {
    using namespace UprightAxis;
    ComputeUprightAxis();
    ClearScreen();
    FillApparatus(d);
    d.Line(ThickPen(Red), S, S1);
    KAndH(d);
    Select(ColorBrush(DarkBlue));
    PlanAndPictureOutlines(d);
    PrincipalRays(d);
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
    FillPencil(d, PencilPlanes);
    const int near[] = {Inner1, Outer1, Inner2, Outer2};
    for (int k = 0; k < 4; ++k) {
        Select(ThickPen(Purple));
        d.Line(near[k], TraceTop1 + k);
        d.Line(S1, FarEnd1 + k);
        d.Path(ThinPen(DarkBlue), {FarEnd1 + k, FarTop1 + k, S});
    }
    d.Line(ThickPen(Red), S, S1);
    KAndH(d);
    Select(ColorBrush(DarkBlue));
    PlanAndPictureOutlines(d);
    PrincipalRays(d);
    d.Path(ThinPen(Black), d.Stored(P1), {{0, 0}, {-30, 60}, {-52, 60}});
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
    PanelFrames(panel, ThinPen(White));
    Select(ThinPen(DarkBlue));
    panel.Line(PlanS1, PlanP1);
    panel.Line(FrontP1, FrontP);
    panel.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {PlanS1, PlanP1, FrontP1, FrontP});
    Select(ThickPen(Purple));
    for (int k = 0; k < 4; ++k) {
        panel.Line(panel.Stored(FrontTrace1 + k), AtLevelOf(panel, FrontTrace1 + k, FrontP));
        panel.Line(PlanS1, PlanTraceEnd1 + k);
    }
    panel.Dots(ThinPen(DarkBlue), ColorBrush(White),
               {PlanTrace1, PlanTrace2, PlanTrace3, PlanTrace4, FrontTrace1, FrontTrace2, FrontTrace3, FrontTrace4}, 2);
    panel.Labels(25, Symbol, Regular, {{PlanTopLeft, 80, 2, "P"}, {FrontTopLeft, 15, 2, "P"}});
    panel.Labels(14, Times, Regular, {{PlanTopLeft, 98, 16, "1"}, {FrontTopLeft, 32, 4, "0"}});
    panel.Labels(21, Times, Italic,
                 {{panel.Stored(PlanP1), -5, -27, "P"},
                  {panel.Stored(PlanS1), 9, -10, "S"},
                  {panel.Stored(FrontP1), -5, 5, "P"},
                  {panel.Stored(FrontP), -5, -25, "P"},
                  {AtLevelOf(panel, PlanBottomLeft, FrontBottomLeft), 10, -20, "k"},
                  {panel.Stored(FrontBottomLeft), 10, -20, "k"},
                  {panel.Stored(FrontTopRight), -20, 12, "h"}});
    panel.Labels(13, Times, Regular,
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
// M's foot 0.9 of the way along k, the traces of Σ1 and Σ2 0.8 and 0.65 of
// the way along it (in the sketch and across the panel's plan); the far
// line parallel to k 0.92 of the way along the depth edge.  In the panel M1
// stands 20 inside the plan's right edge and the plan traces end 15 inside
// its far edge.
constexpr double MFootShare = 0.9, Sigma1Share = 0.8, Sigma2Share = 0.65, Scene3FarLineShare = 0.92;
constexpr PanelLayout Scene3Panel = {540, 10, 20, 10, 0.4, 0, 17};
constexpr double PlanMInset = 20, Scene3PlanTraceInset = 15;

void Scene3Axis() {
    using namespace AxisParallelToPicture;
    d.Line(EmeraldPen, S, S1);
    d.Line(ThickPen(Red), S, M);
    KAndH(d);
}

void Scene3Lines() {
    using namespace AxisParallelToPicture;
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(DarkBlue));
    d.Line(S1, M);
    PlanAndPictureOutlines(d);
    PrincipalRays(d);
    d.Dots({S, S1, P1, P, M});
}

void Scene3Labels() {
    using namespace AxisParallelToPicture;
    Select(ThickPen(Black));
    d.Arc(d.Stored(M), 20, 35, d.Slope(S, M), KSlope(d), FirstToFirst);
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

// The points of scene 3: the axis SM parallel to the picture, its planes Σ1 and
// Σ2, in the sketch and the panel.
void ComputeAxisParallelToPicture() {
    using namespace AxisParallelToPicture;
    BuildScene(d, 3);
    d.PointAt(MOnBase, BaseStart, BaseEnd, MFootShare);
    d.Meet(M, MOnBase, DepthSlope(d), S1, KSlope(d));  // M
    d.PointAt(Sigma1OnBase, BaseStart, BaseEnd, Sigma1Share);
    d.PointAt(Sigma2OnBase, BaseStart, BaseEnd, Sigma2Share);
    const double axisSlope = d.Slope(S, M);  // the axis SM
    d.Meet(Sigma1OnHorizon, Sigma1OnBase, axisSlope, HorizonStart, KSlope(d));
    d.Meet(Sigma2OnHorizon, Sigma2OnBase, axisSlope, HorizonStart, KSlope(d));
    const double firstRaySlope = d.Slope(M, Sigma1OnBase);
    const double secondRaySlope = d.Slope(M, Sigma2OnBase);
    d.PointAt(FarLineStart, PlaneOrigin, PlaneDepthEnd, Scene3FarLineShare);
    d.Meet(Sigma1Far, M, firstRaySlope, FarLineStart, KSlope(d));
    d.Meet(Sigma2Far, M, secondRaySlope, FarLineStart, KSlope(d));
    d.Meet(Sigma1Top, S, firstRaySlope, Sigma1Far, axisSlope);
    d.Meet(Sigma2Top, S, secondRaySlope, Sigma2Far, axisSlope);
    BuildPanel(d, panel, Scene3Panel, SceneScale(3));
    panel.Set(PlanM, Panel[PlanBottomRight].x - PlanMInset, Panel[PlanS1].y);  // M1
    panel.Set(PlanSigma1OnBase, XAcross(panel, PlanBottomLeft, PlanBottomRight, Sigma1Share), Panel[FrontBottomLeft].y);
    panel.Set(PlanSigma2OnBase, XAcross(panel, PlanBottomLeft, PlanBottomRight, Sigma2Share), Panel[FrontBottomLeft].y);
    panel.Set(FrontSigma1OnBase, InPicture(panel, Panel[PlanSigma1OnBase].x), Panel[FrontBottomLeft].y);
    panel.Set(FrontSigma2OnBase, InPicture(panel, Panel[PlanSigma2OnBase].x), Panel[FrontBottomLeft].y);
    for (int k = 0; k < 2; ++k)
        panel.Set(PlanSigma1End + k, PointAtY(panel.Stored(PlanM), panel.Slope(PlanM, PlanSigma1OnBase + k),
                                              Panel[PlanTopRight].y + Scene3PlanTraceInset));
    panel.Set(AxisDirectionOnHorizon, Panel[PlanM].x - Panel[PlanP1].x + Panel[FrontP].x, Panel[FrontHorizon].y);
    panel.Midpoint(FrontTick, FrontP, AxisDirectionOnHorizon);
    panel.Set(PlanTick, (Panel[PlanP1].x + Panel[PlanM].x) / 2, Panel[PlanS1].y);
    const double traceSlope = TraceSlope();
    panel.Set(Sigma1TraceTop,
              Panel[FrontSigma1OnBase].x - (Panel[FrontHorizon].y - Panel[FrontBottomLeft].y) / traceSlope,
              Panel[FrontHorizon].y);
    panel.Set(Sigma2TraceTop,
              Panel[FrontSigma2OnBase].x - (Panel[FrontHorizon].y - Panel[FrontBottomLeft].y) / traceSlope,
              Panel[FrontHorizon].y);
}

void AxisParallelToPictureSketch() {
    using namespace AxisParallelToPicture;
    ComputeAxisParallelToPicture();
    ClearScreen();
    FillApparatus(d);
    Scene3Axis();
    Scene3Lines();
    Scene3Labels();
    Text15_4Page5();
}

void AxisParallelToPicturePencil() {
    using namespace AxisParallelToPicture;
    ClearScreen();
    FillPencil(d, PencilPlanes);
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
    PanelFrames(panel, ThinPen(White));
    Select(ThickPen(Purple));
    panel.Line(PlanM, PlanSigma1End);
    panel.Line(PlanM, PlanSigma2End);
    panel.Line(FrontSigma1OnBase, Sigma1TraceTop);
    panel.Line(FrontSigma2OnBase, Sigma2TraceTop);
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(DarkBlue));
    panel.Line(FrontP1, FrontP);
    panel.Line(PlanP1, PlanS1);
    panel.Line(PlanS1, PlanM);
    panel.Line(FrontP1, AxisDirectionOnHorizon);
    panel.Dots({PlanP1, FrontP1, FrontP, PlanS1, PlanM});
    panel.Dots(ThinPen(DarkBlue), ColorBrush(White),
               {PlanSigma1OnBase, PlanSigma2OnBase, FrontSigma1OnBase, FrontSigma2OnBase});
    Select(ThickPen(Black));
    for (int i : {FrontTick, PlanTick}) panel.Tick(i, -2, -7, 2, 7);
    panel.Arc(panel.Stored(AxisDirectionOnHorizon), 17, 0.01, TraceSlope(), SecondToSecond);
    panel.Arc(panel.Stored(FrontSigma2OnBase), 17, -TraceSlope(), 0.01, SecondToSecond);
    const Pt plan = AtLevelOf(panel, PlanBottomLeft, PlanTopLeft),
             picture = AtLevelOf(panel, FrontBottomLeft, PlanTopLeft);
    panel.Labels(22, Symbol, Regular, {{plan, 5, 2, "P"}, {picture, 5, -13, "P"}});
    panel.Labels(13, Times, Regular, {{plan, 20, 13, "1"}, {picture, 20, -12, "0"}});
    panel.Labels(20, Symbol, Regular, {{AxisDirectionOnHorizon, -27, 2, "a"}, {FrontSigma2OnBase, -30, -25, "a"}});
    panel.Labels(19, Times, Italic,
                 {{panel.Stored(FrontP1), -3, 5, "P"},
                  {AtLevelOf(panel, FrontP1, FrontHorizon), -3, -21, "P"},
                  {AtLevelOf(panel, PlanBottomLeft, FrontBottomLeft), 10, -19, "k"},
                  {panel.Stored(FrontBottomLeft), 10, -19, "k"},
                  {AtLevelOf(panel, FrontBottomLeft, FrontHorizon), 5, 4, "h"},
                  {panel.Stored(PlanS1), -22, -14, "S"},
                  {panel.Stored(PlanP1), -20, 3, "P"},
                  {panel.Stored(PlanM), 4, -20, "M"}});
    panel.Labels(13, Times, Regular,
                 {{FrontP1, 7, 15, "1"},
                  {PlanS1, -12, -4, "1"},
                  {PlanP1, -10, 13, "1"},
                  {PlanSigma1OnBase, 4, -14, "1"},
                  {PlanSigma2OnBase, 4, -14, "2"},
                  {FrontSigma1OnBase, -3, 4, "1"},
                  {FrontSigma2OnBase, -3, 4, "2"}});
}

// ------------------------------------------------------------ scene 4
// In units of the scene's scale: the traces cross k 12 and twice 12 from
// P1; the far line parallel to k 0.95 of the way along the depth edge.  In
// the panel's plan the circles about P1 are 1.2 times the sketch's and the
// outer 1.9 times the inner.
constexpr double PerpendicularInnerR = 12, PerpendicularOuterToInner = 2, Scene4FarLineShare = 0.95;
constexpr PanelLayout Scene4Panel = {540, 10, 25, 8, 0.4, 10, 25};
constexpr double PlanCircleStretch = 1.2, PlanOuterToInner = 1.9;

void Scene4Lines() {
    using namespace PerpendicularAxis;
    d.Line(ThickPen(Red), S, AxisBeyondP);
    Select(ThinPen(DarkBlue));
    PlanAndPictureOutlines(d);
    d.Path({S1, P1, P});
    d.Line(EmeraldPen, S, S1);
    KAndH(d);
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

// The points of scene 4: the pencil about the axis SP perpendicular to the
// picture, in the sketch and the panel.
void ComputePerpendicularAxis() {
    using namespace PerpendicularAxis;
    BuildScene(d, 4);
    const double l = PerpendicularInnerR * SceneScale(4);
    PencilTracesAbout(d, d.Stored(P1), l, PerpendicularOuterToInner, d.Stored(BaseStart), KSlope(d),
                      {Inner1, Inner2, Outer1, Outer2});
    d.PointAt(FarLineStart, PlaneOrigin, PlaneDepthEnd, Scene4FarLineShare);
    for (int k = 0; k < 4; ++k) {
        d.Meet(OnS1Line1 + k, Inner1 + k, DepthSlope(d), S1, KSlope(d));
        d.Meet(FarEnd1 + k, Inner1 + k, DepthSlope(d), FarLineStart, KSlope(d));
    }
    d.Meet(AxisBeyondP, P, DepthSlope(d), FarEnd4, d.Slope(Outer2, P));  // the axis SP beyond P
    BuildPanel(d, panel, Scene4Panel, SceneScale(4));
    PencilTracesAbout(panel, panel.Stored(PlanP1), PlanCircleStretch * l, PlanOuterToInner,
                      AtLevelOf(panel, PlanBottomLeft, FrontBottomLeft), 0,
                      {PlanInner1, PlanInner2, PlanOuter1, PlanOuter2});
    for (int k = 0; k < 4; ++k)
        panel.Set(FrontInner1 + k, Panel[PlanInner1 + k].x + Panel[FrontP1].x - Panel[PlanP1].x,
                  Panel[PlanInner1 + k].y);
}

void PerpendicularAxisSketch() {
    using namespace PerpendicularAxis;
    ComputePerpendicularAxis();
    ClearScreen();
    FillApparatus(d);
    Scene4Lines();
    Scene4Labels();
    Text15_4Page6();
}

void PerpendicularAxisPencil() {
    using namespace PerpendicularAxis;
    ClearScreen();
    FillPencil(d, PencilPlanes);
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
    PanelFrames(panel, ThinPen(DarkBlue));
    Select(ThinPen(DarkBlue));
    panel.Line(PlanS1, PlanP1);
    panel.Line(FrontP1, FrontP);
    panel.Line(ThickPen(DarkBlue), AtLevelOf(panel, PlanBottomLeft, FrontBottomLeft),
               AtLevelOf(panel, PlanBottomRight, FrontBottomLeft));
    Select(ThickPen(Purple));
    for (int k = 0; k < 4; ++k) {
        panel.Line({AtLevelOf(panel, PlanInner1 + k, PlanS1), 0, 0},
                   {AtLevelOf(panel, PlanInner1 + k, FrontHorizon), 0, 10});
        panel.Line(FrontInner1 + k, FrontP);
    }
    panel.Dots(ThinPen(DarkBlue), ColorBrush(White),
               {PlanInner1, PlanInner2, PlanOuter1, PlanOuter2, FrontInner1, FrontInner2, FrontOuter1, FrontOuter2}, 2);
    panel.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {PlanP1, FrontP1, FrontP, PlanS1});
    const Pt plan = AtLevelOf(panel, PlanBottomLeft, PlanTopLeft),
             picture = AtLevelOf(panel, FrontBottomLeft, PlanTopLeft);
    d.Labels(25, Symbol, Regular, {{PictureTopStart, -30, 0, "P"}, {PlaneFarCorner, -50, 22, "P"}});
    panel.Labels(22, Symbol, Regular, {{plan, 5, 2, "P"}, {picture, 5, -13, "P"}});
    panel.Labels(19, Times, Italic,
                 {{panel.Stored(PlanP1), -3, -25, "P"},
                  {panel.Stored(PlanS1), -20, -10, "S"},
                  {panel.Stored(FrontP1), -3, 4, "P"},
                  {panel.Stored(FrontP), -3, -23, "P"},
                  {AtLevelOf(panel, PlanBottomLeft, FrontBottomLeft), -12, -10, "k"},
                  {panel.Stored(FrontBottomRight), -14, -19, "k"},
                  {AtLevelOf(panel, FrontBottomLeft, FrontHorizon), 10, 4, "h"}});
    panel.Labels(13, Times, Regular,
                 {{d.Stored(S1), -8, 3, "1"},
                  {panel.Stored(PlanInner1), 5, 3, "2"},
                  {panel.Stored(PlanOuter1), 5, 3, "1"},
                  {panel.Stored(PlanInner2), 5, 3, "3"},
                  {panel.Stored(PlanOuter2), 5, 3, "4"},
                  {panel.Stored(FrontInner1), -2, 3, "2"},
                  {panel.Stored(FrontOuter1), -2, 3, "1"},
                  {panel.Stored(FrontInner2), -2, 3, "3"},
                  {panel.Stored(FrontOuter2), -2, 3, "4"},
                  {panel.Stored(PlanP1), 6, -15, "1"},
                  {panel.Stored(PlanS1), -10, 0, "1"},
                  {panel.Stored(FrontP1), 6, 14, "1"},
                  {plan, 21, 13, "1"},
                  {picture, 21, -12, "0"}});
}

// ------------------------------------------------------------ scene 5
// N the middle of h and N1 of k; the object traces of Σ1 and Σ2 cross k
// 0.23 and 0.65 of the way along it; the far line parallel to k 0.95 of the
// way along the depth edge; Σ2 hatched 0.23 and 0.4 of the way from N and
// from its top.  In the panel N, N1 stand 0.55 of the way across the
// picture and the plan, the traces of Σ2 and Σ1 0.7 and 0.23 across the
// plan, and the plan traces end 15 inside its far edge.
constexpr double Scene5Sigma1Share = 0.23, Scene5Sigma2Share = 0.65, Scene5FarLineShare = 0.95;
constexpr double Hatch1Share = 0.23, Hatch2Share = 0.4;
constexpr PanelLayout Scene5Panel = {550, 5, 4, 5, 0.4, 9, 17};
constexpr double PanelNShare = 0.55, PanelSigma2Share = 0.7, PanelSigma1Share = 0.23, Scene5PlanTraceInset = 15;

void Scene5Lines() {
    using namespace AxisParallelToPlane;
    Select(ThinPen(DarkBlue));
    PlanAndPictureOutlines(d);
    PrincipalRays(d);
    d.Path({N, N1, S1});
    d.Line(EmeraldPen, S, S1);
    d.Line(ThickPen(Red), S, Sigma2Top);
    KAndH(d);
}

void Scene5Marks(double dy1, double idy1) {
    using namespace AxisParallelToPlane;
    d.Path(ThinPen(Black), d.Stored(P1), {{0, 0}, {40, -48}, {63, -48}});
    d.Path(d.Stored(N1), {{0, 0}, {-30, 60}, {-52, 60}});
    Select(ThickPen(Black));
    d.Arc(d.Stored(N1), 13, KSlope(d), d.Slope(S, N), SecondToSecond);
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

// The points of scene 5: the axis SN parallel to the object plane, its planes
// Σ1 and Σ2, in the sketch and the panel.
void ComputeAxisParallelToPlane() {
    using namespace AxisParallelToPlane;
    BuildScene(d, 5);
    d.PointAt(N, HorizonStart, HorizonEnd, 0.5);  // N
    d.PointAt(Sigma1OnBase, BaseStart, BaseEnd, Scene5Sigma1Share);
    d.PointAt(Sigma2OnBase, BaseStart, BaseEnd, Scene5Sigma2Share);
    const double axisSlope = d.Slope(S, N);  // the axis SN
    d.Meet(Sigma2OnS1Line, Sigma2OnBase, axisSlope, S1, KSlope(d));
    d.Meet(Sigma1OnS1Line, Sigma1OnBase, axisSlope, S1, KSlope(d));
    d.PointAt(FarLineStart, PlaneOrigin, PlaneDepthEnd, Scene5FarLineShare);
    d.Meet(Sigma2Far, Sigma2OnBase, axisSlope, FarLineStart, KSlope(d));
    d.Meet(Sigma1Far, Sigma1OnBase, axisSlope, FarLineStart, KSlope(d));
    const double firstRaySlope = d.Slope(N, Sigma2OnBase);
    const double secondRaySlope = d.Slope(N, Sigma1OnBase);
    d.Meet(Sigma2Top, Sigma2Far, firstRaySlope, N, axisSlope);
    d.Meet(Sigma1Top, Sigma1Far, secondRaySlope, N, axisSlope);
    d.PointAt(N1, BaseStart, BaseEnd, 0.5);  // N1
    d.PointAt(Hatch1Start, N, Sigma2OnBase, Hatch1Share);
    d.PointAt(Hatch1End, Sigma2Top, Sigma2Far, Hatch1Share);
    d.PointAt(Hatch2Start, N, Sigma2OnBase, Hatch2Share);
    d.PointAt(Hatch2End, Sigma2Top, Sigma2Far, Hatch2Share);
    BuildPanel(d, panel, Scene5Panel, SceneScale(5));
    panel.Set(FrontN, XAcross(panel, FrontBottomLeft, FrontBottomRight, PanelNShare), Panel[FrontHorizon].y);
    panel.Set(PlanSigma2OnBase, XAcross(panel, PlanBottomLeft, PlanBottomRight, PanelSigma2Share),
              Panel[FrontBottomLeft].y);
    panel.Set(PlanSigma1OnBase, XAcross(panel, PlanBottomLeft, PlanBottomRight, PanelSigma1Share),
              Panel[FrontBottomLeft].y);
    panel.Set(FrontSigma2OnBase, InPicture(panel, Panel[PlanSigma2OnBase].x), Panel[FrontBottomLeft].y);
    panel.Set(FrontSigma1OnBase, InPicture(panel, Panel[PlanSigma1OnBase].x), Panel[FrontBottomLeft].y);
    panel.Set(PlanN1, XAcross(panel, PlanBottomLeft, PlanBottomRight, PanelNShare), Panel[FrontBottomLeft].y);
    const double traceSlope = TraceSlope();
    // The plan's traces, of the slope TraceSlope gives, from their points
    // on k up to the plan's far edge and to S1's level.
    for (int k = 0; k < 2; ++k) {
        const Pt onBase = panel.Stored(PlanSigma2OnBase + k);
        panel.Set(PlanSigma2End + k, PointAtY(onBase, traceSlope, Panel[PlanTopRight].y + Scene5PlanTraceInset));
        panel.Set(PlanSigma2AtS1 + k, PointAtY(onBase, traceSlope, Panel[PlanS1].y));
    }
}

void AxisParallelToPlaneSketch() {
    using namespace AxisParallelToPlane;
    ComputeAxisParallelToPlane();
    ClearScreen();
    FillApparatus(d);
    Scene5Lines();
    Scene5Marks(24, 38);
    Text15_4Page7(0);
}

void AxisParallelToPlanePencil() {
    using namespace AxisParallelToPlane;
    ClearScreen();
    FillPencil(d, PencilPlanes);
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
    PanelFrames(panel, ThinPen(DarkBlue));
    Select(ThickPen(Purple));
    panel.Line(FrontSigma2OnBase, FrontN);
    panel.Line(FrontSigma1OnBase, FrontN);
    panel.Line(PlanSigma2AtS1, PlanSigma2End);
    panel.Line(PlanSigma1AtS1, PlanSigma1End);
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(DarkBlue));
    panel.Line(PlanS1, PlanN1);
    panel.Line(PlanP1, PlanS1);
    panel.Line(FrontP1, FrontP);
    panel.Dots({PlanP1, FrontP1, FrontP, PlanS1});
    panel.Dots(ThinPen(DarkBlue), ColorBrush(White),
               {PlanSigma2OnBase, PlanSigma1OnBase, FrontSigma2OnBase, FrontSigma1OnBase, FrontN, PlanN1}, 2);
    Select(ThinPen(Black));
    panel.Arc(panel.Stored(PlanN1), 12, 0, TraceSlope(), SecondToSecond);
    panel.Arc(panel.Stored(PlanSigma2OnBase), 12, 0, TraceSlope(), FirstToFirst);
    const Pt plan = AtLevelOf(panel, PlanBottomLeft, PlanTopLeft),
             picture = AtLevelOf(panel, FrontBottomLeft, PlanTopLeft);
    panel.Labels(22, Symbol, Regular, {{plan, 5, 2, "P"}, {picture, 5, -13, "P"}});
    panel.Labels(19, Symbol, Regular, {{PlanN1, -20, 0, "a"}, {PlanSigma2OnBase, 13, -21, "a"}});
    panel.Labels(19, Times, Italic,
                 {{panel.Stored(PlanP1), -3, -25, "P"},
                  {panel.Stored(PlanS1), -20, -10, "S"},
                  {panel.Stored(PlanN1), -3, -25, "N"},
                  {panel.Stored(FrontP1), -3, 4, "P"},
                  {panel.Stored(FrontP), -3, -23, "P"},
                  {panel.Stored(FrontN), -3, -23, "N"},
                  {AtLevelOf(panel, PlanBottomLeft, FrontBottomLeft), 10, -19, "k"},
                  {panel.Stored(FrontBottomLeft), 10, -19, "k"},
                  {AtLevelOf(panel, FrontBottomLeft, FrontHorizon), 10, 4, "h"}});
    panel.Labels(13, Times, Regular,
                 {{panel.Stored(PlanP1), 6, -15, "1"},
                  {panel.Stored(PlanS1), -10, 0, "1"},
                  {panel.Stored(PlanN1), 7, -15, "1"},
                  {panel.Stored(FrontP1), 6, 14, "1"},
                  {plan, 21, 13, "1"},
                  {picture, 21, -12, "0"}});
    panel.Labels(14, Times, Regular,
                 {{PlanSigma1OnBase, -11, 3, "1"},
                  {PlanSigma2OnBase, 6, 3, "2"},
                  {FrontSigma1OnBase, -2, 3, "1"},
                  {FrontSigma2OnBase, -2, 3, "2"}});
}

// ------------------------------------------------------------ scene 6
// b' 0.3 of the way down from h to k, a' 74 below b'; in the panel a and b
// stand 41 and 182 above the picture's k across the plan, a' and b' 69 and
// 143 above it across the picture.
constexpr double BImageShare = 0.3, AImageBelowB = 74;
constexpr PanelLayout Scene6Panel = {540, 7, 15, 8, 0.3, 10, 25};
constexpr double PanelTraceRises[] = {41, 182, 69, 143};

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

// The points of scene 6: the axis m parallel to k, the planes through it and
// their traces, in the sketch and the panel.
void ComputeAxisParallelToBase() {
    using namespace AxisParallelToBase;
    BuildScene(d, 6);
    d.Meet(MStart, HorizonStart, DepthSlope(d), S, KSlope(d));
    d.Meet(MEnd, HorizonEnd, DepthSlope(d), S, KSlope(d));  // m
    d.PointAt(BImageStart, HorizonStart, BaseStart, BImageShare);
    d.PointAt(BImageEnd, HorizonEnd, BaseEnd, BImageShare);  // b'
    d.Set(AImageStart, Points[BImageStart].x, Points[BImageStart].y + AImageBelowB);
    d.Set(AImageEnd, Points[BImageEnd].x, Points[BImageEnd].y + AImageBelowB);  // a'
    const double kb = d.Slope(MStart, BImageStart), ka = d.Slope(MStart, AImageStart);
    d.Meet(BStart, MStart, kb, PlaneOrigin, DepthSlope(d));
    d.Meet(BEnd, MEnd, kb, PlaneSideEnd, DepthSlope(d));  // b
    d.Meet(AStart, MStart, ka, PlaneOrigin, DepthSlope(d));
    d.Meet(AEnd, MEnd, ka, PlaneSideEnd, DepthSlope(d));  // a
    BuildPanel(d, panel, Scene6Panel, SceneScale(6));
    // The panel's traces: a and b across the plan, a' and b' across the
    // picture.
    for (int k = 0; k < 4; ++k) {
        const int from = k < 2 ? PlanBottomLeft : FrontBottomLeft, to = k < 2 ? PlanBottomRight : FrontBottomRight;
        panel.Set(PlanALeft + 2 * k, Panel[from].x, Panel[FrontBottomLeft].y - PanelTraceRises[k]);
        panel.Set(PlanARight + 2 * k, Panel[to].x, Panel[FrontBottomLeft].y - PanelTraceRises[k]);
    }
}

void AxisParallelToBaseSketch() {
    using namespace AxisParallelToBase;
    ComputeAxisParallelToBase();
    ClearScreen();
    FillApparatus(d);
    d.Line(ThickPen(Red), MStart, MEnd);
    KAndH(d);
    d.Line(EmeraldPen, S, S1);
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(DarkBlue));
    PlanAndPictureOutlines(d);
    PrincipalRays(d);
    Scene6Labels();
    Text15_4Page8();
}

void AxisParallelToBasePencil() {
    using namespace AxisParallelToBase;
    ClearScreen();
    FillPencil(d, PencilPlanes);
    d.Line(ThickPen(Red), MStart, MEnd);
    Select(ThickPen(Purple));
    d.Line(BImageStart, BImageEnd);
    d.Line(BStart, BEnd);
    d.Line(AImageStart, AImageEnd);
    d.Line(AStart, AEnd);
    d.Line(EmeraldPen, S, S1);
    KAndH(d);
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(DarkBlue));
    d.Line(MStart, BStart);
    d.Line(MEnd, BEnd);
    d.Line(MStart, AStart);
    d.Line(MEnd, AEnd);
    PlanAndPictureOutlines(d);
    d.Line(S1, S);
    d.Path({{S, 0, 0}, {P, 0, 0}, {P, 0, 25}});
    d.Path({{S1, 0, 0}, {P1, 0, 0}, {P1, 0, -25}});
    Scene6Labels();
    d.Labels(19, Times, Italic,
             {{AEnd, -70, -58, "a"}, {AEnd, -119, -148, "a'"}, {BEnd, -60, -75, "b"}, {BImageEnd, -50, -65, "b'"}});
    Text15_4Page8();
    Text15_4Page9();
}

void AxisParallelToBasePlanAndPicture() {
    using namespace AxisParallelToBase;
    PanelFrames(panel, ThinPen(DarkBlue));
    Select(ThickPen(Purple));
    for (int k = 0; k < 4; ++k) panel.Line(PlanALeft + 2 * k, PlanARight + 2 * k);
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(DarkBlue));
    panel.Line(PlanS1, PlanP1);
    panel.Tick(FrontP1, 0, 0, 0, -25);
    panel.Tick(FrontP, 0, 0, 0, 25);
    panel.Dots({PlanP1, FrontP1, FrontP, PlanS1});
    const Pt plan = AtLevelOf(panel, PlanBottomLeft, PlanTopLeft),
             picture = AtLevelOf(panel, FrontBottomLeft, PlanTopLeft);
    panel.Labels(22, Symbol, Regular, {{plan, 10, 0, "P"}, {picture, 10, 25, "P"}});
    panel.Labels(13, Times, Regular, {{plan, 26, 10, "1"}, {picture, 26, 24, "0"}});
    panel.Labels(19, Times, Italic,
                 {{panel.Stored(PlanP1), -3, -25, "P"},
                  {panel.Stored(PlanS1), -20, -10, "S"},
                  {panel.Stored(FrontP1), -3, 4, "P"},
                  {panel.Stored(FrontP), -3, -23, "P"},
                  {AtLevelOf(panel, PlanBottomLeft, FrontBottomLeft), 12, -19, "k"},
                  {panel.Stored(FrontBottomRight), -17, -19, "k"},
                  {AtLevelOf(panel, FrontBottomRight, FrontHorizon), -17, -19, "h"},
                  {AtLevelOf(panel, PlanP1, PlanALeft), 3, -20, "a"},
                  {AtLevelOf(panel, PlanP1, PlanBLeft), 3, -20, "b"},
                  {AtLevelOf(panel, FrontP1, FrontALeft), 3, -20, "a'"},
                  {AtLevelOf(panel, FrontP1, FrontBLeft), 3, -20, "b'"}});
    panel.Labels(13, Times, Regular, {{PlanP1, 6, -15, "1"}, {PlanS1, -11, 0, "1"}, {FrontP1, 6, 14, "1"}});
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
