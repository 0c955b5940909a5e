// Illustration 1.13, planes in particular positions.
//
// Each plane is shown first in a small spatial sketch of the coordinate axes
// beside a three-view drawing of its traces, then on the two-view drawing
// with its named traces:
//   SigmaInSketch to TriangleInSigma   the horizontally projecting plane Σ ⊥ П1;
//   OmegaInSketch to TriangleInOmega   the frontally projecting plane Ω ⊥ П2;
//   ThetaInSketch to PointNOfABC       the profile-projecting plane Θ ⊥ П3 and
//                                      a test of a plane ABC;
//   LambdaInSketch to PhiLevelPlane    the level planes Λ ∥ П1, Γ ∥ П2 and Φ ∥ П3.
//
// Every scene keeps its points in design units in a table of its own.
// Sketch points keep their x and y as x and y; points of two-view figures
// keep the y of the horizontal projection as y (the plan view) and that of
// the frontal projection as z (the front view).  The sketch's axes and the drawing's origin are
// the same in every scene: free design points.  A plane's traces on its
// two-view drawing stand elsewhere than on its three-view drawing: they are
// entries of their own, computed with the others before the first step of
// the scene draws.
#include <initializer_list>

#include "chapters/ch01/ch01.h"
#include "chapters/ch01/ch01_part2.h"
#include "chapters/ch01/frame.h"
#include "kit/kit.h"
#include "kit/drawing.h"
#include "kit/space.h"

namespace {

// The sketch's origin and the ends of its X, Y (oblique, down to the right)
// and Z axes.
constexpr Pt SketchOrigin{310, 100};
constexpr Pt SketchXEnd = SketchOrigin + Pt{-80, 0};
constexpr Pt SketchYEnd = SketchOrigin + Pt{48, 48};
constexpr Pt SketchZEnd = SketchOrigin + Pt{0, -80};
// The origin of the drawing, its axis X at the origin's height, and the
// right end of the projection axis of the two-view drawings.
constexpr Pt DrawingOrigin{180, 340};
constexpr double AxisY = DrawingOrigin.y;
constexpr double AxisRight = 380;
// The three-view drawings draw the axis Y oblique: a depth of the sketch
// lies FoldedDepth (√2 as the figure rounds it) times as far on them.
constexpr double FoldedDepth = 1.41;
// A point on the sketch's Z axis a little above its middle (the planes Ω
// and Θ go through it).
constexpr Pt SketchZPoint = {SketchOrigin.x, 0.45 * SketchOrigin.y + 0.55 * SketchZEnd.y};

// Free design points: the sketch's axes, the drawing's frame, the texts
// beside the points.
const View design(DesignUnits);

// A sketch of a plane: the corners of its tinted quadrilateral in order,
// its trace edges as one polyline (-1 ends it) and the dotted runs of its
// traces past the axes (pairs of entries of the scene's table).
struct Sketch {
    int quad[4];
    int edges[4];
    int dotted[4][2];
    int dottedCount;
};

// Σ ⊥ П1: its sketch from its points on X and Y up to its top; its traces
// h' (to the Y axis), f'' and the profile trace on the three-view drawing
// beside the sketch (ThreeView...); h' and f'' on the larger two-view
// drawing of the later steps, three points on Σ there, and the end of h'
// in the hatched figure.
namespace SigmaScene {
// clang-format off
enum : int { SigmaOnX, SigmaOnY, SigmaTopY, SigmaTopX, BeyondXFromY, BeyondYFromX, BelowX, BelowY, ThreeViewHTraceEnd,
             ThreeViewTraceOnX, ThreeViewFTraceTop, TraceOnProfileY, PTraceTop, HTraceEnd, TraceOnX, FTraceTop,
             FirstOnSigma, SecondOnSigma, ThirdOnSigma, HatchedHTraceEnd, PointCount };
// clang-format on
PointTable<PointCount> P;
const View d(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);
const Sketch Outline = {{SigmaOnX, SigmaOnY, SigmaTopY, SigmaTopX},
                        {SigmaTopX, SigmaOnX, SigmaOnY, SigmaTopY},
                        {{BeyondXFromY, SigmaOnX}, {SigmaOnX, BelowX}, {BeyondYFromX, SigmaOnY}, {SigmaOnY, BelowY}},
                        4};
// The indices of the axes a point of the sketch and of the drawing lies on.
constexpr TableLabel SketchIndices[] = {{SigmaOnX, -9, -18, "1"}, {SigmaOnY, 5, -14, "2"}};
constexpr TableLabel DrawingIndices[] = {{ThreeViewHTraceEnd, -15, -5, "2"},
                                         {ThreeViewTraceOnX, -12, -21, "1"},
                                         {TraceOnProfileY, -12, -18, "2"}};
}  // namespace SigmaScene
// The plane ABC of TriangleInSigma and TriangleInOmega (one of its views a
// line).
namespace TriangleScene {
enum : int { A, B, C, PointCount };
PointTable<PointCount> P;
const View d(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);
}  // namespace TriangleScene
// Ω ⊥ П2: its sketch from its points on Z and X back along Y,
// its traces (h' below the axis, f'' to the Z axis, the profile trace), and
// the ends of the circle's diameter on f''.
namespace OmegaScene {
// clang-format off
enum : int { OmegaOnZ, OmegaOnX, OmegaFarX, OmegaFarZ, BeyondZFromX, BeyondXFromZ, BeyondZAlongY, BeyondXAlongY,
             HTraceEnd, TraceOnX, TraceOnZ, PTraceEnd, DiameterLeft, DiameterRight, TwoViewHTraceEnd, TwoViewTraceOnX,
             TwoViewTraceOnZ, PointCount };
// clang-format on
PointTable<PointCount> P;
const View d(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);
const Sketch Outline = {
    {OmegaOnZ, OmegaOnX, OmegaFarX, OmegaFarZ},
    {OmegaFarZ, OmegaOnZ, OmegaOnX, OmegaFarX},
    {{OmegaOnZ, BeyondZFromX}, {OmegaOnX, BeyondXFromZ}, {OmegaOnZ, BeyondZAlongY}, {OmegaOnX, BeyondXAlongY}},
    4};
// The indices of the axes a point of the sketch or the drawing lies on.
constexpr TableLabel AxisIndices[] = {{OmegaOnZ, -15, -7, "2"},
                                      {OmegaOnX, -2, -17, "1"},
                                      {TraceOnZ, 5, 2, "2"},
                                      {TraceOnX, 5, 4, "1"}};
}  // namespace OmegaScene
// Θ ⊥ П3: its sketch from its points on Z and Y along X, its
// traces (f'' to the Z axis, the profile trace to the folded Y axis, h' to
// the Y axis), and the points A and B on it.
namespace ThetaScene {
// clang-format off
enum : int { ThetaOnZ, ThetaOnY, ThetaFarY, ThetaFarZ, BeyondYFromZ, BeyondZFromY, BesideZ, BesideY, FTraceEnd,
             TraceOnZ, TraceOnProfileY, HTraceEnd, TraceOnY, A, B, TwoViewFTraceEnd, TwoViewHTraceEnd, TwoViewTraceOnZ,
             TwoViewTraceOnY, PointCount };
// clang-format on
PointTable<PointCount> P;
const View d(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);
const Sketch Outline = {{ThetaFarZ, ThetaOnZ, ThetaOnY, ThetaFarY},
                        {ThetaFarZ, ThetaOnZ, ThetaOnY, ThetaFarY},
                        {{ThetaOnZ, BesideZ}, {ThetaOnY, BesideY}, {ThetaOnZ, BeyondZFromY}, {ThetaOnY, BeyondYFromZ}},
                        4};
// The indices of the axes a point of the sketch or the drawing lies on.
constexpr TableLabel AxisIndices[] = {{ThetaOnY, 4, -17, "1"},
                                      {ThetaOnZ, 10, 3, "2"},
                                      {TraceOnZ, -10, -17, "2"},
                                      {TraceOnProfileY, -2, 4, "1"},
                                      {TraceOnY, 5, -6, "1"}};
}  // namespace ThetaScene
// The plane ABC tested against Θ, and N, where its frontal
// through A meets the side BC.
namespace TestScene {
enum : int { A, B, C, N, PointCount };
PointTable<PointCount> P;
const View d(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);
// The names of the triangle's corners and of N in each view.
constexpr TableLabel PlanNames[] = {{A, -20, -12, "A'"}, {B, -2, 4, "B'"}, {C, 7, -3, "C'"}};
constexpr TableLabel FrontNames[] = {{A, -26, -12, "A''"}, {B, -4, -25, "B''"}, {C, 7, -3, "C''"}};
constexpr TableLabel NPlanName[] = {{N, -2, 4, "N'"}}, NFrontName[] = {{N, 3, -22, "N''"}};
}  // namespace TestScene
// Λ ∥ П1: its sketch at the height of its point on Z, and
// its frontal trace.
namespace LambdaScene {
// clang-format off
enum : int { LambdaFarX, LambdaOnZ, LambdaFarZ, LambdaCorner, BeyondZ, BesideZ, FTraceLeft, FTraceRight,
             FTraceOnZ, TwoViewFTraceLeft, PointCount };
// clang-format on
PointTable<PointCount> P;
const View d(DesignUnits, P, Projection::Plan);
const Sketch Outline = {{LambdaFarX, LambdaOnZ, LambdaFarZ, LambdaCorner},
                        {LambdaFarX, LambdaOnZ, LambdaFarZ, -1},
                        {{LambdaOnZ, BeyondZ}, {LambdaOnZ, BesideZ}},
                        2};
// The indices of the axis a point of the sketch and of the drawing lies on.
constexpr TableLabel AxisIndices[] = {{LambdaOnZ, 7, -15, "1"}, {FTraceOnZ, 5, -18, "1"}};
}  // namespace LambdaScene
// Γ ∥ П2: its sketch at the depth of its point on Y, its
// horizontal trace and its profile trace.
namespace GammaScene {
// clang-format off
enum : int { GammaOnY, GammaFarX, GammaTopX, GammaTopY, BesideY, BelowY, HTraceRight, HTraceLeft, TraceOnProfileY,
             PTraceTop, TwoViewHTraceRight, TwoViewHTraceLeft, PointCount };
// clang-format on
PointTable<PointCount> P;
const View d(DesignUnits, P, Projection::Plan);
const Sketch Outline = {{GammaOnY, GammaFarX, GammaTopX, GammaTopY},
                        {GammaTopY, GammaOnY, GammaFarX, -1},
                        {{GammaOnY, BesideY}, {GammaOnY, BelowY}},
                        2};
// The indices of the axes a point of the sketch or the drawing lies on.
constexpr TableLabel AxisIndices[] = {{GammaOnY, 5, -18, "1"},
                                      {HTraceRight, 5, -6, "1"},
                                      {TraceOnProfileY, -2, 4, "1"}};
}  // namespace GammaScene
// Φ ∥ П3: its sketch through its point on X, and its two traces,
// one line across the axis.
namespace PhiScene {
enum : int { PhiOnX, PhiNearY, PhiTopY, PhiTopX, BelowX, BeyondXAlongY, TracesTop, TracesBottom, PointCount };
PointTable<PointCount> P;
const View d(DesignUnits, P, Projection::Plan);
const Sketch Outline = {{PhiOnX, PhiNearY, PhiTopY, PhiTopX},
                        {PhiTopX, PhiOnX, PhiNearY, -1},
                        {{PhiOnX, BelowX}, {PhiOnX, BeyondXAlongY}},
                        2};
}  // namespace PhiScene

void HollowMark(const View& view, Pt p) { view.Dots(ThinPen(DarkBlue), ColorBrush(White), {p}, 3); }
void HollowMark(const View& view, int e) { HollowMark(view, view.Stored(e)); }

// ---------------------------------------------------------- the frame
// The sketch's column, left of the page, in white.
void ClearColumn() { ClearUpToPage(385, 0); }

void SketchAxes() {
    design.Line(ThinPen(Black), SketchOrigin, SketchXEnd);
    design.Line(ThinPen(Black), SketchOrigin, SketchYEnd);
    design.Line(ThinPen(Black), SketchOrigin, SketchZEnd);
}
void SketchLetters(bool yBeside = false) {
    SelectTextColour(BlackText);
    LabelFont(14, Times, Regular);
    design.Label(SketchXEnd, -12, -5, "X");
    if (yBeside) {
        design.Label(SketchYEnd, 3, 3, "Y");
    } else {
        design.Label(SketchYEnd, -3, 4, "Y");
    }
    design.Label(SketchZEnd, 4, 2, "Z");
    ReleaseFont();
}

void DrawingLetters(bool all) {
    SelectTextColour(BlackText);
    DrawingAxisNames(design, DrawingOrigin, all);
}
// The projection axis of the two-view drawings, from the window's left edge.
void TwoViewAxis(double right = AxisRight) { design.ProjectionAxis(AxisY, right); }

// ------------------------------------------------------ the sketch of a plane
void FillQuad(const View& view, const Sketch& s) {
    Select(PaleLavenderBrush);
    Select(ThinPen(White));
    view.Polygon({s.quad[0], s.quad[1], s.quad[2], s.quad[3]});
}
void SketchEdges(const View& view, const Sketch& s) {
    Select(ThickPen(DarkBlue));
    view.Line(ThickPen(DarkBlue), s.edges[0], s.edges[1]);
    for (int k = 2; k < 4 && s.edges[k] >= 0; ++k) {
        view.PathTo(s.edges[k]);
    }
}
void Dotted(const View& view, const Sketch& s) {
    for (int k = 0; k < s.dottedCount; ++k) view.Line(DottedPen(Blue), s.dotted[k][0], s.dotted[k][1]);
}
void DrawSketch(const View& view, const Sketch& s) {
    FillQuad(view, s);
    SketchEdges(view, s);
    Dotted(view, s);
    SketchAxes();
}

// The design offset of the subscript of П: two units, on very tall screens
// `tall` units.
double SubscriptShift(double tall) { return DesignBands1(2, 2, tall).Value(); }

// A relation such as "S ^ P" in the Symbol face at entry e plus a design
// offset.
void Relation(const View& view, double h, int e, double dx, double dy, const char* text) {
    LabelFont(h, Symbol, Regular);
    LabelAtEntry(view, e, dx, dy, text);
    ReleaseFont();
}
// A text of a given height at a design offset.
struct SizedText {
    double height;
    Pt offset;
    const char* text;
};
// The relation (at an offset from entry e) followed by the subscript of its
// П (Times, at its own offset from e), moved right only as far as it takes
// to clear the ink of the Π by a design unit (the signs of the Symbol face
// in use can be wider than those the fixed offsets were set for), and kept
// within three units of it.
constexpr InkRoom SubscriptRoom{1};
void IndexedRelation(const View& view, int e, SizedText relation, SizedText subscript) {
    const double h = relation.height;
    view.LabelsClearOfInk(view.Stored(e),
                          {{relation.offset, Symbol, Regular, h, relation.text},
                           {subscript.offset, Times, Regular, subscript.height, subscript.text}},
                          SubscriptRoom);
}
void SmallLabel(const View& view, double h, int e, double dx, double dy, const char* text) {
    LabelFont(h, Times, Regular);
    LabelAtEntry(view, e, dx, dy, text);
    ReleaseFont();
}

// A trace name: italic base, upright "0", the plane in the Symbol face.
void TraceName(const View& view, int e, Pt baseOffset, const char* base, Pt zeroOffset, Pt planeOffset,
               const char* plane) {
    LabelFont(20, Times, Italic);
    LabelAtEntry(view, e, baseOffset.x, baseOffset.y, base);
    ReleaseFont();
    SmallLabel(view, 14, e, zeroOffset.x, zeroOffset.y, "0");
    Relation(view, 19, e, planeOffset.x, planeOffset.y, plane);
}

// ----------------------------------------------------------------- Σ
// Σ in the sketch crosses the axes X and Y SigmaOnAxes of their length from
// the origin and stands SigmaSketchHeight high; its horizontal trace runs
// SigmaTraceOverhang of its length past each axis, and BelowX, BelowY stand
// SigmaEdgeDrop under its points on the axes.  On the drawing h' reaches HTraceReach times the sketch's
// depth of Σ (scaled), f'' stands FTraceHeight above the axis.
constexpr double SigmaOnAxes = 0.6, SigmaSketchHeight = 80, SigmaTraceOverhang = 0.25, SigmaEdgeDrop = 20;
constexpr double HTraceReach = 1.8, FTraceHeight = 150;
// The hatched figure draws h' HatchedTraceLonger further right.
constexpr double HatchedTraceLonger = 50;
// The two drawings of Σ's traces: each its size, the sketch's times
// `scale`, and its horizontal trace `shift` units right of the drawing's
// origin.
struct DrawingOfSigma {
    double scale, shift;
};
constexpr DrawingOfSigma ThreeViewDrawingOfSigma = {1.75, 0}, TwoViewDrawingOfSigma = {2.2, 50};

// Σ's traces h' and f'' on a drawing: the ends of h', its point on X, the
// top of f''.
void TracesOfSigma(DrawingOfSigma drawing, int hEnd, int onX, int fTop) {
    using namespace SigmaScene;
    const double f = drawing.scale, reach = Distance(d.Stored(SigmaOnY), SketchOrigin);
    d.Set(hEnd, DrawingOrigin.x + drawing.shift, AxisY + HTraceReach * f * reach);
    d.Set(onX, DrawingOrigin.x + f * (P[SigmaOnX].x - SketchOrigin.x) + drawing.shift, AxisY);
    d.Set(fTop, P[onX].x, AxisY - FTraceHeight);
}

void ComputePointsOnSigma();

// Σ's sketch; its traces on the three-view drawing, with the profile trace;
// its traces on the two-view drawing, the points of the triangle on it and
// the hatched figure's end of h'.
void ComputeSigma() {
    using namespace SigmaScene;
    d.Set(SigmaOnX, PointAt(SketchOrigin, SketchXEnd, SigmaOnAxes));
    d.Set(SigmaOnY, PointAt(SketchOrigin, SketchYEnd, SigmaOnAxes));
    OffsetEntry(d, SigmaTopY, SigmaOnY, 0, -SigmaSketchHeight);
    OffsetEntry(d, SigmaTopX, SigmaOnX, 0, -SigmaSketchHeight);
    d.PointAt(BeyondXFromY, SigmaOnX, SigmaOnY, -SigmaTraceOverhang);
    d.PointAt(BeyondYFromX, SigmaOnY, SigmaOnX, -SigmaTraceOverhang);
    OffsetEntry(d, BelowX, SigmaOnX, 0, SigmaEdgeDrop);
    OffsetEntry(d, BelowY, SigmaOnY, 0, SigmaEdgeDrop);
    TracesOfSigma(ThreeViewDrawingOfSigma, ThreeViewHTraceEnd, ThreeViewTraceOnX, ThreeViewFTraceTop);
    const double reach = Distance(d.Stored(SigmaOnY), SketchOrigin);
    d.Set(TraceOnProfileY, DrawingOrigin.x + 2 * ThreeViewDrawingOfSigma.scale * reach, AxisY);
    d.Set(PTraceTop, P[TraceOnProfileY].x, P[ThreeViewFTraceTop].y);
    TracesOfSigma(TwoViewDrawingOfSigma, HTraceEnd, TraceOnX, FTraceTop);
    ComputePointsOnSigma();
    OffsetEntry(d, HatchedHTraceEnd, HTraceEnd, HatchedTraceLonger, 0);
}

void SigmaRelation(double subDx) {
    using namespace SigmaScene;
    IndexedRelation(d, SigmaOnX, {19, {-62, -50}, "S ^ P"}, {13, {subDx, -40}, "1"});
}

void SigmaRightAngle() {
    using namespace SigmaScene;
    const Pt corner = d.Stored(TraceOnX) - Pt{12, 12}, dot = d.Stored(TraceOnX) - Pt{6, 6};
    d.RightAngleSign({{corner.x, AxisY}, corner, {P[TraceOnX].x, corner.y}, dot}, 2);
}

// The names of h' (at its end hEnd) and f''.
void SigmaTraceNames(int hEnd) {
    using namespace SigmaScene;
    TraceName(d, hEnd, {-5, 5}, "h'", {5, 15}, {13, 5}, "(S)");
    TraceName(d, FTraceTop, {-50, 5}, "f''", {-41, 15}, {-30, 5}, "(S)");
}

void SigmaInSketch() {
    using namespace SigmaScene;
    SetCaption("   1.13  Плоскости частного положения");
    ComputeSigma();
    FillQuad(d, Outline);
    SketchEdges(d, Outline);
    Dotted(d, Outline);
    SketchAxes();
    Select(ThickPen(DarkBlue));
    d.Path(ThickPen(DarkBlue), {ThreeViewHTraceEnd, ThreeViewTraceOnX, ThreeViewFTraceTop});
    d.Line(ThickPen(DarkBlue), TraceOnProfileY, PTraceTop);
    DrawingAxes(design, DrawingOrigin);
    d.Dots(ThinPen(Red), ColorBrush(Red), {SigmaOnX, SigmaOnY, ThreeViewHTraceEnd, ThreeViewTraceOnX, TraceOnProfileY},
           2);
    SelectTextColour(BlackText);
    SketchLetters();
    DrawingLetters(true);
    d.Labels(14, Times, Regular, SketchIndices);
    d.Labels(16, Times, Regular, DrawingIndices);
    SigmaRelation(-19);
    Text1_13Page1();
}

void SigmaOnTwoViews() {
    using namespace SigmaScene;
    const Pt leader = PointAt(d.Stored(HTraceEnd), d.Stored(TraceOnX), 0.4);
    ClearColumn();
    DrawSketch(d, Outline);
    Select(ThickPen(DarkBlue));
    d.Path(ThickPen(DarkBlue), {HTraceEnd, TraceOnX, FTraceTop});
    SketchAxes();
    TwoViewAxis();
    SigmaRightAngle();
    d.Path({leader, leader + Pt{-50, 40}, leader + Pt{-70, 40}});
    SketchLetters();
    DrawingLetters(false);
    SigmaRelation(-19);
    SigmaTraceNames(HTraceEnd);
    d.Labels(20, Times, Italic, {FreeLabel{leader, -56, 20, "'"}});
    d.Labels(19, Symbol, Regular, {FreeLabel{leader, -67, 20, "S"}});
    Text1_13Page2();
}

// The three points of Σ that the triangle joins: their plans on h', each
// its run across from the trace's point on X, their fronts their heights
// from the axis (negative: above it).
struct PointOnSigma {
    int entry;
    double run, height;
};
constexpr PointOnSigma PointsOfTriangle[] = {{SigmaScene::FirstOnSigma, 20, -60},
                                             {SigmaScene::SecondOnSigma, 40, -40},
                                             {SigmaScene::ThirdOnSigma, 60, -70}};

void ComputePointsOnSigma() {
    using namespace SigmaScene;
    const double traceSlope = d.Slope(TraceOnX, HTraceEnd);
    for (const PointOnSigma& p : PointsOfTriangle) {
        d.PointAtX(p.entry, TraceOnX, traceSlope, P[TraceOnX].x + p.run);
        P[p.entry].z = AxisY + p.height;
    }
}

void PointsOnSigma() {
    using namespace SigmaScene;
    TwoViewLink(ThinPen(Green), front, d, FirstOnSigma);
    TwoViewLink(ThinPen(Green), front, d, ThirdOnSigma);
    front.Path(ThickPen(Red), {FirstOnSigma, SecondOnSigma, ThirdOnSigma, FirstOnSigma});
    d.Line(ThickPen(Red), FirstOnSigma, ThirdOnSigma);
}

void SigmaHatched() {
    using namespace SigmaScene;
    const double traceSlope = d.Slope(TraceOnX, HatchedHTraceEnd);
    ClearColumn();
    FillQuad(d, Outline);
    Select(PaleLavenderBrush);
    Select(ThinPen(White));
    d.Rectangle({P[HatchedHTraceEnd].x, AxisY}, {P[TraceOnX].x, P[FTraceTop].y});
    SketchEdges(d, Outline);
    Select(ThickPen(DarkBlue));
    d.Path(ThickPen(DarkBlue), {HatchedHTraceEnd, TraceOnX, FTraceTop});
    for (double x = P[TraceOnX].x + 11; x < P[HatchedHTraceEnd].x - 12; x += 12) {
        const Pt onTrace = PointAtX(d.Stored(TraceOnX), traceSlope, x);
        d.Line(ThinPen(DarkBlue), Pt{x, P[FTraceTop].y}, Pt{x, AxisY});
        d.Dots(ThinPen(Red), ColorBrush(Red), {Pt{x, AxisY}, onTrace}, 2);
    }
    Dotted(d, Outline);
    SketchAxes();
    TwoViewAxis();
    SigmaRightAngle();
    SketchLetters();
    DrawingLetters(false);
    SigmaRelation(-20);
    SigmaTraceNames(HatchedHTraceEnd);
    Text1_13Page3();
}

// The triangle ABC with both projections; filled is the view drawn as a
// tinted triangle, the other view is the segment A-C.
struct TriangleLabels {
    TableLabel h[3], f[3];
};
void DrawTriangleABC(bool frontalFilled, const TriangleLabels& labels) {
    using namespace TriangleScene;
    ClearColumn();
    TwoViewAxis();
    Select(ThickPen(DarkBlue));
    Select(PaleLavenderBrush);
    const View& filled = frontalFilled ? front : d;
    const View& edge = frontalFilled ? d : front;
    filled.Polygon({A, B, C});
    edge.Line(ThickPen(DarkBlue), A, C);
    for (int k : {A, B, C}) {
        HollowMark(d, k);
        HollowMark(front, k);
    }
    SelectTextColour(BlackText);
    LabelFont(20, Times, Italic);
    for (int k = 0; k < 3; ++k) {
        if (labels.h[k].text) LabelAtEntry(d, labels.h[k].point, labels.h[k].dx, labels.h[k].dy, labels.h[k].text);
        if (labels.f[k].text) LabelAtEntry(front, labels.f[k].point, labels.f[k].dx, labels.f[k].dy, labels.f[k].text);
    }
    ReleaseFont();
}

// A, B, C at their x, their distances h below and f above (negative) the
// axis in the plan and the front view.
void SetABC(const double x[3], const double h[3], const double f[3]) {
    using namespace TriangleScene;
    const int corner[3] = {A, B, C};
    for (int k = 0; k < 3; ++k) P[corner[k]] = {x[k], AxisY + h[k], AxisY + f[k]};
}

void TriangleInSigma() {
    using namespace TriangleScene;
    const double x[3] = {70, 180, 250}, h[3] = {90, 140, 0}, f[3] = {-100, -170, -50};
    SetABC(x, h, f);
    d.PointAtX(C, A, d.Slope(A, B), P[C].x);
    const TriangleLabels labels = {{{A, -6, 6, "A'"}, {B, -7, 7, "B'"}, {C, -5, 6, "C'"}},
                                   {{A, -5, 5, "A''"}, {B, -5, -23, "B''"}, {C, -5, 5, "C''"}}};
    DrawTriangleABC(true, labels);
}

// ----------------------------------------------------------------- Ω
void OmegaLabels(bool leader) {
    using namespace OmegaScene;
    SketchLetters();
    DrawingLetters(!leader);
    Relation(d, 21, OmegaOnZ, 20, 35, "W");
    IndexedRelation(d, OmegaOnZ, {21, {-100, -30}, "W ^ P"}, {14, {-55 + SubscriptShift(5), -20}, "2"});
}

// The two-view drawing moves h' TwoViewHShift from its place on the
// three-view drawing, its point on X TwoViewXShift and f'''s end on Z
// TwoViewZShift.
constexpr Pt TwoViewHShift{50, 20}, TwoViewXShift{50, 0}, TwoViewZShift{100, -35};
// Ω in the sketch crosses X OmegaOnAxis of its length from the origin and Z
// at SketchZPoint; its far edges run OmegaDepth units back along Y (down to
// the right), and its dotted runs go on OmegaOverhang of each edge past the
// axes.  The three-view drawing is OmegaScale times the sketch: h' stands
// OmegaHTraceLeft left of the scaled point on X and reaches OmegaHTraceDepth
// below the axis; the profile trace ends OmegaPTraceReach right of the
// origin.
constexpr double OmegaOnAxis = 0.7, OmegaDepth = 55, OmegaOverhang = 0.35;
constexpr double OmegaScale = 2, OmegaHTraceLeft = 10, OmegaHTraceDepth = 150, OmegaPTraceReach = 150;

void ComputeOmega() {
    using namespace OmegaScene;
    d.Set(OmegaOnZ, SketchZPoint);
    d.Set(OmegaOnX, PointAt(SketchOrigin, SketchXEnd, OmegaOnAxis));
    OffsetEntry(d, OmegaFarX, OmegaOnX, OmegaDepth, OmegaDepth);
    OffsetEntry(d, OmegaFarZ, OmegaOnZ, OmegaDepth, OmegaDepth);
    d.PointAt(BeyondZFromX, OmegaOnZ, OmegaOnX, -OmegaOverhang);
    d.PointAt(BeyondXFromZ, OmegaOnX, OmegaOnZ, -OmegaOverhang);
    d.PointAt(BeyondZAlongY, OmegaOnZ, OmegaFarZ, -OmegaOverhang);
    d.PointAt(BeyondXAlongY, OmegaOnX, OmegaFarX, -OmegaOverhang);
    d.Set(HTraceEnd, DrawingOrigin.x + OmegaScale * (P[OmegaOnX].x - SketchOrigin.x) - OmegaHTraceLeft,
          AxisY + OmegaHTraceDepth);
    d.Set(TraceOnX, P[HTraceEnd].x, AxisY);
    d.Set(TraceOnZ, DrawingOrigin.x, AxisY + OmegaScale * (P[OmegaOnZ].y - SketchOrigin.y));
    d.Set(PTraceEnd, DrawingOrigin.x + OmegaPTraceReach, P[TraceOnZ].y);
    OffsetEntry(d, TwoViewHTraceEnd, HTraceEnd, TwoViewHShift.x, TwoViewHShift.y);
    OffsetEntry(d, TwoViewTraceOnX, TraceOnX, TwoViewXShift.x, TwoViewXShift.y);
    OffsetEntry(d, TwoViewTraceOnZ, TraceOnZ, TwoViewZShift.x, TwoViewZShift.y);
}

void OmegaInSketch() {
    using namespace OmegaScene;
    ClearScreen();
    DrawSketch(d, Outline);
    Select(ThickPen(DarkBlue));
    d.Path(ThickPen(DarkBlue), {HTraceEnd, TraceOnX, TraceOnZ, PTraceEnd});
    DrawingAxes(design, DrawingOrigin);
    // The point on X a unit below the axis, clear of its line.
    d.Dots(ThinPen(Red), ColorBrush(Red),
           {d.Stored(OmegaOnZ), d.Stored(OmegaOnX), d.Stored(TraceOnZ), d.Stored(TraceOnX) + Pt{0, 1}}, 2);
    OmegaLabels(false);
    d.Labels(14, Times, Regular, AxisIndices);
    Text1_13Page4();
}

void OmegaOnTwoViews() {
    using namespace OmegaScene;
    const Pt leader = Midpoint(d.Stored(TwoViewTraceOnX), d.Stored(TwoViewTraceOnZ));
    ClearColumn();
    DrawSketch(d, Outline);
    Select(ThickPen(DarkBlue));
    d.Path(ThickPen(DarkBlue), {TwoViewHTraceEnd, TwoViewTraceOnX, TwoViewTraceOnZ});
    SketchAxes();
    TwoViewAxis();
    // The right angle between h' and the axis.
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    d.Path({Pt{P[TwoViewHTraceEnd].x - 12, AxisY}, Pt{P[TwoViewHTraceEnd].x - 12, AxisY + 12},
            Pt{P[TwoViewHTraceEnd].x, AxisY + 12}});
    d.Dots({Pt{P[TwoViewHTraceEnd].x - 6, AxisY + 6}}, 2);
    d.Path({leader, leader + Pt{-50, -30}, leader + Pt{-70, -30}});
    OmegaLabels(true);
    d.Labels(21, Symbol, Regular, {FreeLabel{leader, -67, -50, "W"}});
    d.Labels(20, Times, Italic, {FreeLabel{leader, -53, -50, "''"}});
    TraceName(d, TwoViewHTraceEnd, {-5, 5}, "h'", {5, 15}, {13, 5}, "(W)");
    TraceName(d, TwoViewTraceOnZ, {-80, 5}, "f''", {-71, 15}, {-60, 5}, "(W)");
}

void CircleInOmega() {
    using namespace OmegaScene;
    const Pt circleCentre{P[TwoViewTraceOnX].x + 50, AxisY + 100};
    constexpr double Radius = 30;
    const double traceSlope = d.Slope(TwoViewTraceOnX, TwoViewTraceOnZ);
    // The diameter's ends on the frontal trace, above the circle's
    // leftmost and rightmost points.
    front.Set(DiameterLeft, PointAtX(d.Stored(TwoViewTraceOnX), traceSlope, circleCentre.x - Radius));
    front.Set(DiameterRight, PointAtX(d.Stored(TwoViewTraceOnX), traceSlope, circleCentre.x + Radius));
    Select(PaleLavenderBrush);
    Select(ThinPen(White));
    d.Rectangle({P[TwoViewTraceOnX].x, AxisY}, {P[TwoViewTraceOnZ].x, P[TwoViewHTraceEnd].y});
    // The tint starts on the horizontal trace and would cover it: draw the
    // trace again over its edge.
    d.Line(ThickPen(DarkBlue), TwoViewHTraceEnd, TwoViewTraceOnX);
    Select(ThinPen(Green));
    for (int end : {DiameterLeft, DiameterRight})
        d.Line(ThinPen(Green), Pt{P[end].x, circleCentre.y}, front.Stored(end));
    TwoViewAxis();
    Select(ThickPen(Red));
    Select(ColorBrush(White));
    d.Dot(circleCentre, Radius);
    front.Line(ThickPen(Red), DiameterLeft, DiameterRight);
    Text1_13Page5();
}

void TriangleInOmega() {
    using namespace TriangleScene;
    const double x[3] = {70, 180, 250}, h[3] = {100, 170, 50}, f[3] = {-90, -140, 0};
    SetABC(x, h, f);
    front.PointAtX(C, A, front.Slope(A, B), P[C].x);
    const TriangleLabels labels = {{{A, -10, 3, "A'"}, {B, -7, 7, "B'"}, {C, 7, -5, "C'"}},
                                   {{A, -5, 5, "A''"}, {B, -5, -23, "B''"}, {C, -5, 5, "C''"}}};
    DrawTriangleABC(false, labels);
    Text1_13Page6();
}

// ----------------------------------------------------------------- Θ
void ThetaLabels(bool all) {
    using namespace ThetaScene;
    SketchLetters(true);
    DrawingLetters(all);
    Relation(d, 21, ThetaOnZ, -40, 10, "Q");
    IndexedRelation(d, ThetaOnZ, {21, {-120, -40}, "Q ^ P"}, {14, {-75 + SubscriptShift(4), -30}, "3"});
}

// The two-view drawing moves f'' and h' TwoViewTracesShift right of their
// places on the three-view drawing, and their ends on the axes
// TwoViewAxisEndsShift.
constexpr double TwoViewTracesShift = 20, TwoViewAxisEndsShift = 150;
// Θ in the sketch crosses Z at SketchZPoint and Y at ThetaSketchY, its far edges
// run ThetaLength along X (to the left), its dotted runs go on ThetaOverhang
// of its edge past the axes and ThetaBeside right of them.  The three-view
// drawing is ThetaScale times the sketch: f'' starts ThetaTraceStart left of
// the origin; its depths are FoldedDepth times the sketch's run along X, and h' stands
// ThetaHTraceRise above the profile trace's depth.
constexpr Pt ThetaSketchY = SketchOrigin + Pt{35, 35};
constexpr double ThetaLength = 90, ThetaOverhang = 0.3, ThetaBeside = 20;
constexpr double ThetaScale = 1.4, ThetaTraceStart = 140, ThetaHTraceRise = 15;

void ComputeTheta() {
    using namespace ThetaScene;
    d.Set(ThetaOnZ, SketchZPoint);
    OffsetEntry(d, ThetaFarZ, ThetaOnZ, -ThetaLength, 0);
    d.Set(ThetaOnY, ThetaSketchY);
    OffsetEntry(d, ThetaFarY, ThetaOnY, -ThetaLength, 0);
    d.PointAt(BeyondYFromZ, ThetaOnY, ThetaOnZ, -ThetaOverhang);
    d.PointAt(BeyondZFromY, ThetaOnZ, ThetaOnY, -ThetaOverhang);
    OffsetEntry(d, BesideZ, ThetaOnZ, ThetaBeside, 0);
    OffsetEntry(d, BesideY, ThetaOnY, ThetaBeside, 0);
    d.Set(FTraceEnd, DrawingOrigin.x - ThetaTraceStart, AxisY + ThetaScale * (P[ThetaOnZ].y - SketchOrigin.y));
    d.Set(TraceOnZ, DrawingOrigin.x, P[FTraceEnd].y);
    // The profile trace reaches the folded Y axis as far right of the
    // origin as h' lies below the axis (less ThetaHTraceRise).
    d.Set(TraceOnProfileY, DrawingOrigin.x + 2 * FoldedDepth * ThetaScale * (P[ThetaOnY].x - SketchOrigin.x), AxisY);
    d.Set(HTraceEnd, P[FTraceEnd].x, AxisY + (P[TraceOnProfileY].x - DrawingOrigin.x) - ThetaHTraceRise);
    d.Set(TraceOnY, DrawingOrigin.x, P[HTraceEnd].y);
    OffsetEntry(d, TwoViewFTraceEnd, FTraceEnd, TwoViewTracesShift, 0);
    OffsetEntry(d, TwoViewHTraceEnd, HTraceEnd, TwoViewTracesShift, 0);
    OffsetEntry(d, TwoViewTraceOnZ, TraceOnZ, TwoViewAxisEndsShift, 0);
    OffsetEntry(d, TwoViewTraceOnY, TraceOnY, TwoViewAxisEndsShift, 0);
}

void ThetaInSketch() {
    using namespace ThetaScene;
    ClearScreen();
    DrawSketch(d, Outline);
    Select(ThickPen(DarkBlue));
    d.Path(ThickPen(DarkBlue), {FTraceEnd, TraceOnZ, TraceOnProfileY});
    d.Line(ThickPen(DarkBlue), HTraceEnd, TraceOnY);
    DrawingAxes(design, DrawingOrigin);
    d.Dots(ThinPen(Red), ColorBrush(Red), {ThetaOnZ, ThetaOnY, TraceOnZ, TraceOnProfileY, TraceOnY}, 2);
    ThetaLabels(true);
    d.Labels(14, Times, Regular, AxisIndices);
    Text1_13Page7();
}

void ThetaOnTwoViews() {
    using namespace ThetaScene;
    ClearColumn();
    DrawSketch(d, Outline);
    Select(ThickPen(DarkBlue));
    d.Line(ThickPen(DarkBlue), TwoViewFTraceEnd, TwoViewTraceOnZ);
    d.Line(ThickPen(DarkBlue), TwoViewHTraceEnd, TwoViewTraceOnY);
    SketchAxes();
    TwoViewAxis();
    ThetaLabels(false);
    TraceName(d, TwoViewHTraceEnd, {5, 5}, "h'", {15, 15}, {23, 5}, "(Q)");
    TraceName(d, TwoViewFTraceEnd, {10, -25}, "f''", {19, -15}, {30, -25}, "(Q)");
    const Pt onAxis{P[TwoViewFTraceEnd].x, AxisY};
    d.Labels(20, Times, Italic, {FreeLabel{onAxis, 10, 5, "f'"}, {onAxis, 56, 5, "= h''"}});
    d.Labels(14, Times, Regular, {FreeLabel{onAxis, 18, 15, "0"}, {onAxis, 83, 15, "0"}});
    d.Labels(19, Symbol, Regular, {FreeLabel{onAxis, 28, 5, "(Q)"}, {onAxis, 93, 5, "(Q)"}});
    Text1_13Page8();
}

// A point of Θ with its linking line and hollow marks.
void ThetaPoint(int e, const char* frontal, const char* horizontal) {
    using namespace ThetaScene;
    TwoViewLink(ThinPen(Green), front, d, e);
    HollowMark(front, e);
    HollowMark(d, e);
    SelectTextColour(BlackText);
    d.Labels(20, Times, Italic, {FreeLabel{front.Stored(e), -5, -22, frontal}, {d.Stored(e), -5, 5, horizontal}});
}

// A on f'' (its plan on the axis) and B on h' (its front on the axis), at
// ThetaPointsX.
constexpr double ThetaPointsX[] = {220, 280};
void ComputeThetaPoints() {
    using namespace ThetaScene;
    P[A] = {ThetaPointsX[0], AxisY, P[TwoViewFTraceEnd].y};
    P[B] = {ThetaPointsX[1], P[TwoViewHTraceEnd].y, AxisY};
}

void PointAOnTheta() { ThetaPoint(ThetaScene::A, "A''", "A'"); }
void PointBOnTheta() { ThetaPoint(ThetaScene::B, "B''", "B'"); }

// The plane ABC tested: A and B given in both views, C in the front; its
// plan follows from N, where the frontal through A meets BC in the front
// view: the plan of BC runs through N's plan on the plan of that frontal.
constexpr Pt3 TestA{80, AxisY + 120, AxisY - 65}, TestB{220, AxisY + 190, AxisY - 180};
constexpr Pt TestCFront{320, AxisY - 30};
void ComputeTestPlane() {
    using namespace TestScene;
    P[A] = TestA;
    P[B] = TestB;
    front.Set(C, TestCFront);
    const double frontSlope = front.Slope(C, B);
    P[N] = {PointAtY(front.Stored(B), frontSlope, P[A].z).x, P[A].y, P[A].z};
    d.PointAtX(C, B, d.Slope(B, N), P[C].x);
}

void PlaneABC() {
    using namespace TestScene;
    ClearColumn();
    d.Line(ThinPen(Black), DrawingOrigin - Pt{170, 0}, DrawingOrigin + Pt{180, 0});
    Select(ThickPen(DarkBlue));
    Select(PaleLavenderBrush);
    d.Polygon({A, B, C});
    front.Polygon({A, B, C});
    // A's marks a unit right of its point.
    for (int k : {A, B, C}) {
        const double shift = k == A ? 1 : 0;
        HollowMark(d, d.Stored(k) + Pt{shift, 0});
        HollowMark(front, front.Stored(k) + Pt{shift, 0});
    }
    SelectTextColour(BlackText);
    d.Labels(20, Times, Italic, PlanNames);
    front.Labels(20, Times, Italic, FrontNames);
    DrawingLetters(false);
    Text1_13Page9();
}

void ProfileLineThroughA() {
    using namespace TestScene;
    Select(ThickPen(Red));
    front.Line(ThickPen(Red), front.Stored(A), Pt{P[C].x + 30, P[A].z});
    d.Line(ThickPen(Red), d.Stored(A), Pt{P[C].x + 30, P[A].y});
    HollowMark(d, d.Stored(A) + Pt{1, 0});
    HollowMark(front, front.Stored(A) + Pt{1, 0});
}

void LinkOfN() {
    using namespace TestScene;
    TwoViewLink(ThinPen(Green), front, d, N);
}

void PointNOfABC() {
    using namespace TestScene;
    Select(ThinPen(Red));
    d.Dot(N, 3);
    front.Dot(N, 3);
    SelectTextColour(BlackText);
    front.Labels(20, Times, Italic, NFrontName);
    d.Labels(20, Times, Italic, NPlanName);
}

// ----------------------------------------------------------------- Λ
void LambdaRelation() {
    using namespace LambdaScene;
    IndexedRelation(d, LambdaFarX, {21, {-40, -35}, "L || P"}, {14, {2 + SubscriptShift(4), -25}, "1"});
}

// The two-view drawing starts f'' TwoViewTraceShift right of its start on
// the three-view drawing.
constexpr double TwoViewTraceShift = 15;
// Λ in the sketch: its far corner on the X side LambdaFarXOffset from the
// origin, its point on Z at that height, its far edges LambdaDepth back along
// Y and LambdaLength along X; its dotted runs go on LambdaOverhang of its
// edge past Z and LambdaBeside right of it.  The three-view drawing sets f''
// LambdaScale times the sketch's height, LambdaTraceHalf to each side of the
// origin.
constexpr Pt LambdaFarXOffset{-90, -25};
constexpr double LambdaDepth = 50, LambdaLength = 90, LambdaOverhang = 0.3, LambdaBeside = 20;
constexpr double LambdaScale = 1.75, LambdaTraceHalf = 155;

void ComputeLambda() {
    using namespace LambdaScene;
    d.Set(LambdaFarX, SketchOrigin + LambdaFarXOffset);
    d.Set(LambdaOnZ, SketchOrigin.x, P[LambdaFarX].y);
    OffsetEntry(d, LambdaFarZ, LambdaOnZ, LambdaDepth, LambdaDepth);
    OffsetEntry(d, LambdaCorner, LambdaFarZ, -LambdaLength, 0);
    d.PointAt(BeyondZ, LambdaOnZ, LambdaFarZ, -LambdaOverhang);
    OffsetEntry(d, BesideZ, LambdaOnZ, LambdaBeside, 0);
    d.Set(FTraceLeft, DrawingOrigin.x - LambdaTraceHalf, AxisY + LambdaScale * (P[LambdaFarX].y - SketchOrigin.y));
    d.Set(FTraceRight, DrawingOrigin.x + LambdaTraceHalf, P[FTraceLeft].y);
    d.Set(FTraceOnZ, DrawingOrigin.x, P[FTraceLeft].y);
    OffsetEntry(d, TwoViewFTraceLeft, FTraceLeft, TwoViewTraceShift, 0);
}

void LambdaInSketch() {
    using namespace LambdaScene;
    ClearScreen();
    DrawSketch(d, Outline);
    Select(ThickPen(DarkBlue));
    d.Line(ThickPen(DarkBlue), FTraceLeft, FTraceRight);
    DrawingAxes(design, DrawingOrigin);
    d.Dots(ThinPen(Red), ColorBrush(Red), {LambdaOnZ, FTraceOnZ}, 2);
    DrawingLetters(true);
    SketchLetters();
    LambdaRelation();
    d.Labels(14, Times, Regular, AxisIndices);
    Text1_13Page10();
}

void LambdaOnTwoViews() {
    using namespace LambdaScene;
    ClearColumn();
    FillQuad(d, Outline);
    Select(PaleLavenderBrush);
    Select(ThinPen(White));
    // The tint from the axis down to ten units above the window's bottom.
    d.Rectangle({P[TwoViewFTraceLeft].x, AxisY}, {P[FTraceRight].x, 590});
    SketchEdges(d, Outline);
    Select(ThickPen(DarkBlue));
    d.Line(ThickPen(DarkBlue), TwoViewFTraceLeft, FTraceRight);
    d.Line(ThickPen(DarkBlue), Pt{100, AxisY + 70}, Pt{220, AxisY + 20});
    d.Line(ThickPen(DarkBlue), Pt{50, AxisY + 60}, Pt{280, AxisY + 150});
    Dotted(d, Outline);
    SketchAxes();
    TwoViewAxis(DrawingOrigin.x + 180);
    SketchLetters();
    LambdaRelation();
    d.Labels(18, Times, Regular, {FreeLabel{{0, AxisY}, 10, -20, "X"}});
    TraceName(d, TwoViewFTraceLeft, {10, -25}, "f''", {19, -15}, {30, -25}, "(L)");
    d.Labels(20, Times, Italic, {TableLabel{FTraceRight, -30, -25, "''"}});
    d.Labels(19, Symbol, Regular, {TableLabel{FTraceRight, -40, -25, "L"}});
    Text1_13Page11();
}

// ----------------------------------------------------------------- Γ
void GammaRelation() {
    using namespace GammaScene;
    IndexedRelation(d, GammaOnY, {21, {-160, -80}, "G || P"}, {14, {-119 + SubscriptShift(5), -70}, "2"});
}

// The two-view drawing moves h''s right end TwoViewRightShift and its left
// end TwoViewLeftShift right of their places on the three-view drawing.
constexpr double TwoViewRightShift = 170, TwoViewLeftShift = 20;
// Γ in the sketch: its point on Y GammaDepth along each axis from the
// origin, its edges GammaLength along X and GammaHeight up, its dotted runs
// GammaBeside right of and below that point.  The three-view drawing is
// GammaScale times the sketch, its depths FoldedDepth times the sketch's:
// h' at twice the scaled depth below the axis from GammaTraceLeft left of
// the origin, the profile trace GammaTraceHeight high at twice
// GammaProfileDepth (the figure sets it two units deeper than h').
constexpr double GammaDepth = 30, GammaLength = 100, GammaHeight = 90, GammaBeside = 20;
constexpr double GammaScale = 1.3, GammaTraceLeft = 155, GammaProfileDepth = 32, GammaTraceHeight = 155;

void ComputeGamma() {
    using namespace GammaScene;
    d.Set(GammaOnY, SketchOrigin + Pt{GammaDepth, GammaDepth});
    OffsetEntry(d, GammaFarX, GammaOnY, -GammaLength, 0);
    OffsetEntry(d, GammaTopX, GammaFarX, 0, -GammaHeight);
    d.Set(GammaTopY, P[GammaOnY].x, P[GammaTopX].y);
    OffsetEntry(d, BesideY, GammaOnY, GammaBeside, 0);
    OffsetEntry(d, BelowY, GammaOnY, 0, GammaBeside);
    d.Set(HTraceRight, DrawingOrigin.x, AxisY + 2 * GammaDepth * GammaScale * FoldedDepth);
    d.Set(HTraceLeft, DrawingOrigin.x - GammaTraceLeft, P[HTraceRight].y);
    d.Set(TraceOnProfileY, DrawingOrigin.x + 2 * GammaProfileDepth * GammaScale * FoldedDepth, AxisY);
    d.Set(PTraceTop, P[TraceOnProfileY].x, AxisY - GammaTraceHeight);
    OffsetEntry(d, TwoViewHTraceRight, HTraceRight, TwoViewRightShift, 0);
    OffsetEntry(d, TwoViewHTraceLeft, HTraceLeft, TwoViewLeftShift, 0);
}

void GammaInSketch() {
    using namespace GammaScene;
    ClearColumn();
    DrawSketch(d, Outline);
    Select(ThickPen(DarkBlue));
    d.Line(ThickPen(DarkBlue), HTraceRight, HTraceLeft);
    d.Line(ThickPen(DarkBlue), TraceOnProfileY, PTraceTop);
    DrawingAxes(design, DrawingOrigin);
    d.Dots(ThinPen(Red), ColorBrush(Red), {GammaOnY, HTraceRight, TraceOnProfileY}, 2);
    DrawingLetters(true);
    SketchLetters();
    d.Labels(14, Times, Regular, AxisIndices);
    GammaRelation();
    Text1_13Page12();
}

void GammaOnTwoViews() {
    using namespace GammaScene;
    ClearColumn();
    FillQuad(d, Outline);
    Select(PaleLavenderBrush);
    Select(ThinPen(White));
    d.Rectangle({P[TwoViewHTraceLeft].x, AxisY}, {P[TwoViewHTraceRight].x, AxisY - 150});
    SketchEdges(d, Outline);
    Select(ThickPen(DarkBlue));
    d.Line(ThickPen(DarkBlue), TwoViewHTraceRight, TwoViewHTraceLeft);
    d.Line(ThickPen(DarkBlue), Pt{120, AxisY - 70}, Pt{220, AxisY - 10});
    d.Path(ThickPen(DarkBlue), {Pt{60, AxisY - 60}, Pt{280, AxisY - 120}, Pt{220, AxisY - 80}});
    Dotted(d, Outline);
    SketchAxes();
    TwoViewAxis(DrawingOrigin.x + 180);
    SketchLetters();
    GammaRelation();
    d.Labels(18, Times, Regular, {FreeLabel{{0, AxisY}, 10, -22, "X"}});
    TraceName(d, TwoViewHTraceLeft, {10, 4}, "h'", {18, 14}, {29, 4}, "(G)");
    LabelFont(20, Times, Italic);
    LabelAtEntry(d, TwoViewHTraceRight, -30, 4, "'");
    ReleaseFont();
    Relation(d, 19, TwoViewHTraceRight, -40, 4, "G");
}

// ----------------------------------------------------------------- Φ
// Φ in the sketch crosses X PhiOnAxis left of the origin, runs PhiDepth
// along Y and PhiHeight up; its dotted runs go PhiBeside below and back.
// Its traces stand PhiTracesLeft left of the drawing's origin, from
// PhiTracesTop above the axis to PhiTracesBottom below it.
constexpr double PhiOnAxis = 25, PhiDepth = 60, PhiHeight = 90, PhiBeside = 20;
constexpr double PhiTracesLeft = 55, PhiTracesTop = 166, PhiTracesBottom = 160;

void ComputePhi() {
    using namespace PhiScene;
    d.Set(PhiOnX, SketchOrigin + Pt{-PhiOnAxis, 0});
    OffsetEntry(d, PhiNearY, PhiOnX, PhiDepth, PhiDepth);
    OffsetEntry(d, PhiTopY, PhiNearY, 0, -PhiHeight);
    OffsetEntry(d, PhiTopX, PhiOnX, 0, -PhiHeight);
    OffsetEntry(d, BelowX, PhiOnX, 0, PhiBeside);
    OffsetEntry(d, BeyondXAlongY, PhiOnX, -PhiBeside, -PhiBeside);
    d.Set(TracesTop, DrawingOrigin.x - PhiTracesLeft, AxisY - PhiTracesTop);
    d.Set(TracesBottom, P[TracesTop].x, AxisY + PhiTracesBottom);
}

void PhiLevelPlane() {
    using namespace PhiScene;
    ClearColumn();
    DrawSketch(d, Outline);
    Select(ThickPen(DarkBlue));
    d.Line(ThickPen(DarkBlue), TracesTop, TracesBottom);
    DrawingAxes(design, DrawingOrigin);
    d.Dots(ThinPen(Red), ColorBrush(Red), {d.Stored(PhiOnX), Pt{P[TracesTop].x, AxisY}}, 2);
    DrawingLetters(true);
    SketchLetters();
    IndexedRelation(d, PhiOnX, {21, {-140, -60}, "F || P"}, {14, {-96 + SubscriptShift(5), -50}, "3"});
    Text1_13Page13();
}

// The scenes whose figure stays the same through their steps, computed once
// before the first step draws.  Σ's scene and the triangle ABC are set by
// their steps: each step draws them at its own scale or with its own
// corners.
[[gnu::cold]] bool Construct() {
    ComputeOmega();
    ComputeTheta();
    ComputeThetaPoints();
    ComputeTestPlane();
    ComputeLambda();
    ComputeGamma();
    ComputePhi();
    return true;
}
[[maybe_unused]] const bool Constructed = Construct();

// clang-format off
const StepRoutine Steps[] = {
    SigmaInSketch, SigmaOnTwoViews, PointsOnSigma, SigmaHatched, TriangleInSigma, OmegaInSketch, OmegaOnTwoViews,
    CircleInOmega, TriangleInOmega, ThetaInSketch, ThetaOnTwoViews, PointAOnTheta, PointBOnTheta, PlaneABC,
    ProfileLineThroughA, LinkOfN, PointNOfABC, LambdaInSketch, LambdaOnTwoViews, GammaInSketch, GammaOnTwoViews,
    PhiLevelPlane,
};
// clang-format on

}  // namespace

Pt planes_in_particular_positions::OmegaHorizontalTraceMiddle() {
    using namespace OmegaScene;
    return Midpoint(d.Stored(TwoViewHTraceEnd), d.Stored(TwoViewTraceOnX));
}

Pt planes_in_particular_positions::RelationPoint(char plane) {
    switch (plane) {
    case 'S': return SigmaScene::d.Stored(SigmaScene::SigmaOnX);
    case 'W': return OmegaScene::d.Stored(OmegaScene::OmegaOnZ);
    case 'Q': return ThetaScene::d.Stored(ThetaScene::ThetaOnZ);
    case 'L': return LambdaScene::d.Stored(LambdaScene::LambdaFarX);
    case 'G': return GammaScene::d.Stored(GammaScene::GammaOnY);
    default: return PhiScene::d.Stored(PhiScene::PhiOnX);
    }
}

void Illustration1_13() { RunStep(Steps); }

// ------------------------------------------------------------ text pages
namespace {

// The three grey lines on the plane in general position, printed by pages
// 1, 4 and 7 alike.
const TextLine GeneralPosition[] = {
    {430, 10, "Плоскость общего положения  не  перпендику-"},
    {405, 30, "лярна  ни одной  из  трёх  координатных плоскос-"},
    {405, 50, "тей  проекций."},
};
const TextLine Page1Rest[] = {
    {430, 70, "Плоскость,  перпендикулярную плоскости про-"},
    {405, 90, "екций  называют  проецирующей."},
    {430, 120, "Если плоскость перпендикулярна горизонталь-"},
    {405, 140, "ной плоскости проекций, она называется горизон-"},
    {405, 160, "тально  проецирующей."},
};
const TextLine Page2Lines[] = {
    {430, 180, "Горизонтальный  след такой плоскости  может"},
    {405, 200, "быть  направлен  произвольно.   Фронтальный же"},
    {405, 220, "след  перпендикулярен  оси  X."},
    {430, 240, "В горизонтальной  своей  проекции  плоскость"},
    {405, 260, "видна ''с ребра'', так что любая фигура,  в ней рас-"},
    {405, 300, "её  горизонтального  следа."},
};
const TextLine Page3Lines[] = {
    {430, 320, "Горизонтально проецирующая  плоскость со-"},
    {405, 340, "ставлена  несчётным множеством горизонтально"},
    {405, 360, "проецирующих  прямых."},
    {430, 380, "По виду горизонтальной  проекции  легко уз-"},
    {405, 400, "нать  горизонтально  проецирующую плоскость."},
};
const TextLine Page4Rest[] = {
    {430, 70, "Плоскость, перпендикулярную плоскости про-"},
    {405, 90, "екций  называют  проецирующей."},
    {430, 120, "Если плоскость перпендикулярна фронтальной"},
    {405, 140, "плоскости проекций,  она называется  фронтально"},
    {405, 160, "проецирующей.  Фронтальный  след  такой  плос-"},
    {405, 180, "кости может быть направлен  произвольно. Гори-"},
    {405, 200, "зонтальный  же  след  перпендикулярен оси  X."},
};
const TextLine Page5Lines[] = {
    {430, 220, "Во фронтальной  своей  проекции  такая плос-"},
    {405, 240, "кость  видна  ''с ребра'',  так что любая  фигура,  в"},
    {405, 280, "отрезка  её  фронтального  следа."},
    {430, 300, "Можно считать,  что  фронтально  проецирую-"},
    {405, 320, "щая плоскость составлена несчётным множеством"},
    {405, 340, "фронтально  проецирующих  прямых."},
};
const TextLine Page6Lines[] = {
    {430, 360, "По виду фронтальной  проекции легко узнать"},
    {405, 380, "фронтально  проецирующую  плоскость."},
};
const TextLine Page7Rest[] = {
    {430, 70, "Плоскость, перпендикулярную плоскости про-"},
    {405, 90, "екций  называют  проецирующей."},
    {430, 120, "Если плоскость  перпендикулярна профильной"},
    {405, 140, "плоскости  проекций,  она  называется профильно"},
    {405, 160, "проецирующей. Профильный след такой плоскос-"},
    {405, 180, "ти может быть произволен. Горизонтальный же и"},
    {405, 200, "фронтальный  её  следы  параллельны оси  X."},
};
const TextLine Page8Lines[] = {
    {430, 220, "Без специального указания  невозможно отли-"},
    {405, 240, "чить  профильно  проецирующую  плоскость,  за-"},
    {405, 260, "данную фронтальным и горизонтальным следами"},
    {405, 280, "от профильно проецирующей прямой."},
};
// clang-format off
const TextLine Page9Lines[] = {
    {430, 310, "Проверим,  является ли,  изображённая на рис."},
    {405, 330, "пл. ABC,  профильно  проецирующей."},
    {429, 350, "Для этого проведём через произвольную точку"},
    {405, 370, "плоскости профильно проецирующую прямую."},
    {430, 390, "Убеждаемся, что эта прямая лежит в пл. ABC."},
};
// clang-format on
const TextLine Page10Lines[] = {
    {425, 10, "Плоскость, параллельную плоскости проекций,"},
    {405, 30, "называют плоскостью уровня."},
    {430, 50, "Если плоскость параллельна одной координат-"},
    {405, 70, "ной  плоскости,  то  она  перпендикулярна  двум"},
    {405, 90, "другим координатным плоскостям, то есть плос-"},
    {405, 110, "кость уровня  является  дважды проецирующей."},
    {425, 130, "Плоскость уровня имеет только два следа."},
    {425, 160, "Любая  прямая  в  горизонтальной  плоскости"},
};
const TextLine Page11Lines[] = {
    {430, 200, "Все прямые, лежащие в одной горизонтальной"},
    {405, 220, "плоскости уровня имеют одну и ту же фронталь-"},
    {405, 240, "ную  проекцию."},
};
const TextLine Page12Lines[] = {
    {430, 270, "Любая прямая фронтальной плоскости уровня"},
    {430, 310, "Все  прямые,  лежащие  в  одной фронтальной"},
    {405, 330, "плоскости  уровня  имеют  одну и ту же горизон-"},
    {405, 350, "тальную  проекцию."},
};
const TextLine Page13Lines[] = {
    {430, 380, "Любая  прямая,  лежащая в профильной  плос-"},
};
// The lines that end on a plane of projection: its index a unit after the
// П's ink, the full stop a unit after the index's.
constexpr SetFont PlaneIndex = {FixedHeight(16), Times, Regular};
// clang-format off
const SetLine Page9Plane[] = {{{405, 430}, 410, BlackText, {{RunFont::Body, 0, "Значит, пл. ABC перпендикулярна П"},
                                                            {PlaneIndex, 1, "3", 7}, {RunFont::Body, 1, "."}}}};
const SetLine Page10Plane[] = {{405, 180, BlackText, {{RunFont::Body, 0, "уровня параллельна П"},
                                                      {PlaneIndex, 1, "1", 7}, {RunFont::Body, 1, "."}}}};
const SetLine Page12Plane[] = {{405, 290, BlackText, {{RunFont::Body, 0, "параллельна П"},
                                                      {PlaneIndex, 1, "2", 7}, {RunFont::Body, 1, "."}}}};
const SetLine Page13Plane[] = {{405, 400, BlackText, {{RunFont::Body, 0, "кости уровня параллельна П"},
                                                      {PlaneIndex, 1, "3", 7}, {RunFont::Body, 1, "."}}}};
// The lines that go on after the index of their П, two blanks after its ink.
const SetLine Page2Plane[] = {{405, 280, BlackText, {{RunFont::Body, 0, "положенная, отобразится  на  П"},
                                                     {PlaneIndex, 1, "1", 8},
                                                     {RunFont::Body, 8, "в  виде  отрезка"}}}};
const SetLine Page5Plane[] = {{405, 260, BlackText, {{RunFont::Body, 0, "ней  расположенная,  отобразится  на  П"},
                                                     {PlaneIndex, 1, "2", 8}, {RunFont::Body, 8, "в  виде"}}}};
// clang-format on

// Every page's body in one height, 10 units left on very tall screens, but
// pages 3 and 6, which are never shifted.
constexpr Banded Body = FixedHeight(20);
constexpr Banded Shift = Shift15(0, 0, 0, 0, -10).Truncated();

// Pages 1, 4 and 7: the grey lines, then the rest in black.
constexpr COLORREF GeneralPositionGrey = 9216160;  // (160, 160, 140)
const PageBlock Page1Runs[] = {{.height = Body, .colour = BlackText, .lines = Page1Rest, .shift = Shift}};
const PageDescription Page1 = {.height = Body,
                               .colour = GeneralPositionGrey,
                               .lines = GeneralPosition,
                               .shift = Shift,
                               .blocks = Page1Runs};
MORLIN_PAGE("1.13", Page1);
const PageBlock Page4Runs[] = {{.height = Body, .colour = BlackText, .lines = Page4Rest, .shift = Shift}};
const PageDescription Page4 = {.height = Body,
                               .colour = GeneralPositionGrey,
                               .lines = GeneralPosition,
                               .shift = Shift,
                               .blocks = Page4Runs};
MORLIN_PAGE("1.13", Page4);
const PageBlock Page7Runs[] = {{.height = Body, .colour = BlackText, .lines = Page7Rest, .shift = Shift}};
const PageDescription Page7 = {.height = Body,
                               .colour = GeneralPositionGrey,
                               .lines = GeneralPosition,
                               .shift = Shift,
                               .blocks = Page7Runs};
MORLIN_PAGE("1.13", Page7);

const PageDescription Page2 = {.height = Body,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .shift = Shift,
                               .setLines = Page2Plane};
MORLIN_PAGE("1.13", Page2);
const PageDescription Page3 = {.height = Body, .colour = BlackText, .lines = Page3Lines};
MORLIN_PAGE("1.13", Page3);
const PageDescription Page5 = {.height = Body,
                               .colour = BlackText,
                               .lines = Page5Lines,
                               .shift = Shift,
                               .setLines = Page5Plane};
MORLIN_PAGE("1.13", Page5);
const PageDescription Page6 = {.height = Body, .colour = BlackText, .lines = Page6Lines};
MORLIN_PAGE("1.13", Page6);
const PageDescription Page8 = {.height = Body, .colour = BlackText, .lines = Page8Lines, .shift = Shift};
MORLIN_PAGE("1.13", Page8);
const PageDescription Page9 = {.height = Body,
                               .colour = BlackText,
                               .lines = Page9Lines,
                               .shift = Shift,
                               .setLines = Page9Plane};
MORLIN_PAGE("1.13", Page9);
const PageDescription Page10 = {.height = Body,
                                .colour = BlackText,
                                .lines = Page10Lines,
                                .shift = Shift,
                                .setLines = Page10Plane};
MORLIN_PAGE("1.13", Page10);
const PageDescription Page11 = {.height = Body, .colour = BlackText, .lines = Page11Lines, .shift = Shift};
MORLIN_PAGE("1.13", Page11);
const PageDescription Page12 = {.height = Body,
                                .colour = BlackText,
                                .lines = Page12Lines,
                                .shift = Shift,
                                .setLines = Page12Plane};
MORLIN_PAGE("1.13", Page12);
const PageDescription Page13 = {.height = Body,
                                .colour = BlackText,
                                .lines = Page13Lines,
                                .shift = Shift,
                                .setLines = Page13Plane};
MORLIN_PAGE("1.13", Page13);

}  // namespace

void Text1_13Page1() { PrintPage(Page1); }
void Text1_13Page2() { PrintPage(Page2); }
void Text1_13Page3() { PrintPage(Page3); }
void Text1_13Page4() { PrintPage(Page4); }
void Text1_13Page5() { PrintPage(Page5); }
void Text1_13Page6() { PrintPage(Page6); }
void Text1_13Page7() { PrintPage(Page7); }
void Text1_13Page8() { PrintPage(Page8); }
void Text1_13Page9() { PrintPage(Page9); }
void Text1_13Page10() { PrintPage(Page10); }
void Text1_13Page11() { PrintPage(Page11); }
void Text1_13Page12() { PrintPage(Page12); }
void Text1_13Page13() { PrintPage(Page13); }
