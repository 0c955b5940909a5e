// Illustration 2.11: a plane through the point M parallel to a given plane,
// in three variants: the plane given by a triangle ABC, by two parallel
// lines a and b and by its traces.  The sought plane is always given by two
// intersecting lines through M, each parallel to a line of the given plane.  Each variant has its own givens,
// its own table of points in space and its own construction, run by the
// variant's first step.
#include "browser/card_sketch.h"
#include "chapters/ch02/ch02_part2.h"
#include "kit/drawing.h"
#include "kit/space.h"

namespace {

// The two views of a variant's own table of points in space: the plan
// (x, y) and the front view (x, z), in design units.
struct TwoViews {
    View plan, front;
};

// Variant 1: the triangle ABC, the point M and the ends K and L of the
// sought lines MK || AB and ML || BC; where MK and KL, in each view, cross
// the side BC, the ends of the hidden parts of the sought triangle.
namespace TriangleScene {
// The triangle and M; MK is 150 units long in the front view, running back
// (towards smaller x, so its length is signed), ML 100 units on.
constexpr Pt3 GivenA = {70, 390, 70};
constexpr Pt3 GivenB = {180, 340, 200};
constexpr Pt3 GivenC = {320, 500, 110};
constexpr Pt3 GivenM = {260, 360, 210};
constexpr double MKLength = -150;
constexpr double MLLength = 100;

enum : int { A, B, C, M, K, L, MKFrontOnBC, MKPlanOnBC, KLFrontOnBC, KLPlanOnBC, PointCount };
PointTable<PointCount> P;
const TwoViews V = {View(DesignUnits, P, Projection::Plan), View(DesignUnits, P, Projection::Front)};

double FrontSlopeOfAB() { return V.front.Slope(B, A); }
double PlanSlopeOfAB() { return V.plan.Slope(B, A); }
double FrontSlopeOfBC() { return V.front.Slope(B, C); }
double PlanSlopeOfBC() { return V.plan.Slope(B, C); }

// Entry `into` on the parallel through M of the slopes (front, plan): its
// front `length` units along from M'' (back, towards smaller x, when the
// length is negative), its plan on the link line there.
void ParallelThroughM(int into, double front, double plan, double length) {
    V.front.Set(into, V.front.Stored(M) + SlopeVector(front, length));
    V.plan.PointAtX(into, M, plan, P[into].x);
}

void Construct() {
    P[A] = GivenA;
    P[B] = GivenB;
    P[C] = GivenC;
    P[M] = GivenM;
    ParallelThroughM(K, FrontSlopeOfAB(), PlanSlopeOfAB(), MKLength);
    ParallelThroughM(L, FrontSlopeOfBC(), PlanSlopeOfBC(), MLLength);
    V.front.Meet(MKFrontOnBC, B, FrontSlopeOfBC(), M, FrontSlopeOfAB());
    V.front.Meet(KLFrontOnBC, B, FrontSlopeOfBC(), K, V.front.Slope(K, L));
    V.plan.Meet(MKPlanOnBC, B, PlanSlopeOfBC(), M, PlanSlopeOfAB());
    V.plan.Meet(KLPlanOnBC, B, PlanSlopeOfBC(), K, V.plan.Slope(K, L));
}
}  // namespace TriangleScene

// Variant 2: the parallels a and b from start to end, the point M, the
// auxiliary line k of the given plane (k' from KLineStart to KLineEnd, k''
// from KLineFrontStart to KLineFrontEnd) and the points 1 and 2 where it
// meets a and b; the sought plane by ML || a and LK || k, and the corners
// of the given plane's patch.
namespace ParallelsScene {
// a from its start to its end, b from its start, parallel to a up to x
// 350; M; k' chosen in the plan; k'' drawn 65 units past 1'' and 2''; ML
// 100 units along a', LK 160 units back along k''.
constexpr Pt3 GivenAStart = {120, 320, 90};
constexpr Pt3 GivenAEnd = {320, 420, 240};
constexpr Pt3 GivenBStart = {150, 400, 40};
constexpr double BEndX = 350;
constexpr Pt3 GivenM = {80, 440, 180};
// k is chosen in the plan: its front view follows from 1 and 2.
constexpr Pt GivenKLineStart = {160, 460};
constexpr Pt GivenKLineEnd = {340, 330};
constexpr double KFrontOverrun = 65;
constexpr double MLLength = 100;
constexpr double LKLength = 160;
// The given plane shown as a patch about a and b: a parallelogram drawn by
// eye a little beyond the lines' ends (an extent of the plane, not a
// construction), three corners given, the fourth completing it.
constexpr Pt3 GivenPatchBeforeA = {80, 285, 80};
constexpr Pt3 GivenPatchPastA = {323, 406.5, 264};
constexpr Pt3 GivenPatchBeforeB = {150, 410, 20};

enum : int {
    AStart,
    AEnd,
    BStart,
    BEnd,
    M,
    KLineStart,
    KLineEnd,
    KLineOnA,
    KLineOnB,
    L,
    K,
    KLineFrontStart,
    KLineFrontEnd,
    PatchBeforeA,
    PatchPastA,
    PatchPastB,
    PatchBeforeB,
    PointCount
};
PointTable<PointCount> P;
const TwoViews V = {View(DesignUnits, P, Projection::Plan), View(DesignUnits, P, Projection::Front)};

double FrontSlopeOfA() { return V.front.Slope(AStart, AEnd); }
double PlanSlopeOfA() { return V.plan.Slope(AStart, AEnd); }
double PlanSlopeOfK() { return V.plan.Slope(KLineStart, KLineEnd); }
double FrontSlopeOfK() { return V.front.Slope(KLineOnA, KLineOnB); }

void Construct() {
    P[AStart] = GivenAStart;
    P[AEnd] = GivenAEnd;
    P[BStart] = GivenBStart;
    P[M] = GivenM;
    V.plan.Set(KLineStart, GivenKLineStart);
    V.plan.Set(KLineEnd, GivenKLineEnd);
    V.front.PointAtX(BEnd, BStart, FrontSlopeOfA(), BEndX);
    V.plan.PointAtX(BEnd, BStart, PlanSlopeOfA(), BEndX);
    P[PatchBeforeA] = GivenPatchBeforeA;
    P[PatchPastA] = GivenPatchPastA;
    P[PatchBeforeB] = GivenPatchBeforeB;
    P[PatchPastB] = P[PatchPastA] + P[PatchBeforeB] - P[PatchBeforeA];

    // 1 and 2 where k' meets a' and b', carried onto a'' and b''.
    V.plan.Meet(KLineOnA, AStart, PlanSlopeOfA(), KLineStart, PlanSlopeOfK());
    V.front.PointAtX(KLineOnA, AStart, FrontSlopeOfA(), P[KLineOnA].x);
    V.plan.Meet(KLineOnB, BStart, PlanSlopeOfA(), KLineStart, PlanSlopeOfK());
    V.front.PointAtX(KLineOnB, BStart, FrontSlopeOfA(), P[KLineOnB].x);
    const Pt kStep = SlopeVector(FrontSlopeOfK(), KFrontOverrun);
    V.front.Set(KLineFrontStart, V.front.Stored(KLineOnA) + kStep);
    V.front.Set(KLineFrontEnd, V.front.Stored(KLineOnB) - kStep);

    // L on the parallel to a through M, K on the parallel to k through L.
    V.plan.Set(L, V.plan.Stored(M) + SlopeVector(PlanSlopeOfA(), MLLength));
    V.front.PointAtX(L, M, FrontSlopeOfA(), P[L].x);
    V.front.Set(K, V.front.Stored(L) - SlopeVector(FrontSlopeOfK(), LKLength));
    V.plan.PointAtX(K, L, PlanSlopeOfK(), P[K].x);
}
}  // namespace ParallelsScene

// Variant 3: the point of the axis where the traces meet, the traces' far
// ends, the point M, the ends of the horizontal h and the frontal f through
// M, and the ends of their views drawn past those (h'' and f', which run
// level, along the axis).
namespace TracesScene {
// The projection axis, at height 270 in both views, drawn from the left
// edge to x 400; the traces meet on it.  M; h ends 90 units on from M
// across, f 120; h'' is drawn 30 units past h's end (20 in the answer), f'
// 40 past f's (30 in the answer).
constexpr double AxisY = 270;
constexpr double AxisEnd = 400;
constexpr Pt3 GivenTracesMeet = {150, AxisY, AxisY};
// The frontal trace lies in the frontal plane (its plan on the axis), the
// horizontal trace in the horizontal plane (its front view on the axis).
constexpr Pt3 GivenFTraceEnd = {350, AxisY, 40};
constexpr Pt3 GivenHTraceEnd = {330, 440, AxisY};
constexpr Pt3 GivenM = {100, 390, 170};
constexpr double HRun = 90;
constexpr double FRun = 120;
constexpr double HFrontOverrun = 30;
constexpr double HFrontAnswerOverrun = 20;
constexpr double FPlanOverrun = 40;
constexpr double FPlanAnswerOverrun = 30;

enum : int {
    TracesMeet,
    FTraceEnd,
    HTraceEnd,
    M,
    HEnd,
    FEnd,
    HFrontEnd,
    HFrontAnswerEnd,
    FPlanEnd,
    FPlanAnswerEnd,
    PointCount
};
PointTable<PointCount> P;
const TwoViews V = {View(DesignUnits, P, Projection::Plan), View(DesignUnits, P, Projection::Front)};

double PlanSlopeOfHTrace() { return V.plan.Slope(TracesMeet, HTraceEnd); }
double FrontSlopeOfFTrace() { return V.front.Slope(TracesMeet, FTraceEnd); }

void Construct() {
    P[TracesMeet] = GivenTracesMeet;
    P[FTraceEnd] = GivenFTraceEnd;
    P[HTraceEnd] = GivenHTraceEnd;
    P[M] = GivenM;
    // h at M's height, its plan parallel to the horizontal trace; f at M's
    // depth, its front parallel to the frontal trace.
    P[HEnd] = P[M];
    V.plan.PointAtX(HEnd, M, PlanSlopeOfHTrace(), P[M].x + HRun);
    P[FEnd] = P[M];
    V.front.PointAtX(FEnd, M, FrontSlopeOfFTrace(), P[M].x + FRun);
    // h'' and f' run level: their ends past h's and f's are those ends moved
    // across.
    V.front.Set(HFrontEnd, P[HEnd].x + HFrontOverrun, P[HEnd].z);
    V.front.Set(HFrontAnswerEnd, P[HEnd].x + HFrontAnswerOverrun, P[HEnd].z);
    V.plan.Set(FPlanEnd, P[FEnd].x + FPlanOverrun, P[FEnd].y);
    V.plan.Set(FPlanAnswerEnd, P[FEnd].x + FPlanAnswerOverrun, P[FEnd].y);
}
}  // namespace TracesScene

constexpr Brush GivenBrush = CreamBrush;
constexpr Brush SoughtBrush = PaleGreenBrush;

// The marks of a point's two views, front first, outlined in blue: M's
// filled blue, the others' white.
constexpr Pen MarkOutline = ThinPen(DarkBlue);
constexpr Colour MFill = DarkBlue;
constexpr Colour PointFill = White;
void Marks(const TwoViews& v, Colour fill, int k) {
    v.front.Dots(MarkOutline, ColorBrush(fill), {k});
    v.plan.Dots(MarkOutline, ColorBrush(fill), {k});
}

// The names of points seen in both views, in Times italic of height h: each
// point's name in the plan, then in the front view.
struct PlanAndFront {
    TableLabel plan, front;
};
void PlanAndFrontLabels(const TwoViews& v, double h, std::initializer_list<PlanAndFront> names) {
    for (const PlanAndFront& name : names) {
        v.plan.Labels(h, Times, Italic, {name.plan});
        v.front.Labels(h, Times, Italic, {name.front});
    }
}
// The names M' and M'' of variants 2 and 3, at the entry m of each.
constexpr PlanAndFront NamesOfM(int m) { return {{m, -12, -25, "M'"}, {m, -31, -17, "M''"}}; }

// Both projections of the segment between the points i and j.
void SegmentBoth(const TwoViews& v, int i, int j) {
    v.front.Line(LinePen, i, j);
    v.plan.Line(LinePen, i, j);
}

// The triangle of three entries in one view, outlined in the line pen.
void Triangle(const View& view, Brush brush, int a, int b, int c) {
    Select(LinePen);
    Select(brush);
    view.Polygon({a, b, c});
}

// A patch of a plane in one view: the polygon of the corners filled in
// brush, its edges in white, so that it wipes the lines its edges run along
// (a step draws again the lines it keeps).
constexpr Pen WipingEdgePen = ThinPen(White);
void PatchWipingItsEdges(const View& view, Brush brush, std::initializer_list<int> corners) {
    Select(WipingEdgePen);
    Select(brush);
    view.Polygon(corners);
}

// ------------------------------------------------------------ variant 1
constexpr double TriangleLabelHeight = 20;
// K'' stands left of K, where MK and KL leave it clear.
constexpr TableLabel KFrontName = {TriangleScene::K, -28, 0, "K''"};

void FirstVariant() {
    using namespace TriangleScene;
    Construct();
    SetCaption("    2.11  Параллельные  плоскости");
    Triangle(V.plan, GivenBrush, A, B, C);
    Triangle(V.front, GivenBrush, A, B, C);
    for (int k : {A, B, C}) Marks(V, PointFill, k);
    Marks(V, MFill, M);
    SelectTextColour(BlackText);
    V.front.Labels(TriangleLabelHeight, Times, Italic, {{A, -20, -14, "A''"}, {B, -8, 4, "B''"}, {C, 8, -12, "C''"}});
    V.plan.Labels(TriangleLabelHeight, Times, Italic, {{A, -19, -10, "A'"}, {B, -7, -21, "B'"}, {C, 7, -7, "C'"}});
    V.front.Labels(TriangleLabelHeight, Times, Italic, {{M, -8, 4, "M''"}});
    V.plan.Labels(TriangleLabelHeight, Times, Italic, {{M, -7, -22, "M'"}});
    Text2_11Page1();
}

// The sought line from M to `end` in both views, with its end's marks.
void SoughtLineFromM(int end) {
    using namespace TriangleScene;
    SegmentBoth(V, M, end);
    Marks(V, PointFill, end);
}

void LineMKParallelToAB() {
    using namespace TriangleScene;
    SoughtLineFromM(K);
    SelectTextColour(BlackText);
    V.front.Labels(TriangleLabelHeight, Times, Italic, {KFrontName});
    V.plan.Labels(TriangleLabelHeight, Times, Italic, {{K, -8, -24, "K'"}});
    Text2_11Page2();
}

void LineMLParallelToBC() {
    using namespace TriangleScene;
    SoughtLineFromM(L);
    SelectTextColour(BlackText);
    V.front.Labels(TriangleLabelHeight, Times, Italic, {{L, -5, 4, "L''"}});
    V.plan.Labels(TriangleLabelHeight, Times, Italic, {{L, 0, -22, "L'"}});
}

void PlaneMKL() {
    using namespace TriangleScene;
    SegmentBoth(V, K, L);
    for (int k : {L, K}) Marks(V, PointFill, k);
}

void VisibilityOfPlanes() {
    using namespace TriangleScene;
    // In the frontal view ABC lies in front of MKL, in the horizontal view
    // MKL lies above ABC: each view's upper triangle is filled over the
    // other, and what it hides of the other is drawn dashed.
    Triangle(V.front, SoughtBrush, M, K, L);
    Triangle(V.plan, SoughtBrush, M, K, L);
    Triangle(V.front, GivenBrush, A, B, C);
    Marks(V, MFill, M);
    V.plan.Line(HiddenPen, MKPlanOnBC, KLPlanOnBC);
    V.front.Line(HiddenPen, K, MKFrontOnBC);
    V.front.Line(HiddenPen, K, KLFrontOnBC);
    for (int k : {L, K}) Marks(V, PointFill, k);
    V.front.Dots(MarkOutline, ColorBrush(PointFill), {A, B, C});
    SelectTextColour(BlackText);
    V.front.Labels(TriangleLabelHeight, Times, Italic, {KFrontName});
}

// ------------------------------------------------------------ variant 2
constexpr double ParallelsLabelHeight = 21;
constexpr double PointNumberHeight = 16;

// The points 1 and 2 of k on a and b, dotted in red in one view.
void PointsOfKOnParallels(const View& view) {
    using namespace ParallelsScene;
    view.Dots(ThinPen(Red), ColorBrush(Red), {KLineOnA, KLineOnB});
}

void SecondVariant() {
    using namespace ParallelsScene;
    Construct();
    ClearScreen();
    for (const View& view : {V.front, V.plan})
        PatchWipingItsEdges(view, PlaneBrush, {PatchBeforeA, PatchPastA, PatchPastB, PatchBeforeB});
    SegmentBoth(V, AStart, AEnd);
    SegmentBoth(V, BStart, BEnd);
    Marks(V, MFill, M);
    SelectTextColour(BlackText);
    // b'' stands left of b'''s end, above a'''s end.
    PlanAndFrontLabels(V, ParallelsLabelHeight,
                       {NamesOfM(M),
                        {{AEnd, -15, 2, "a'"}, {AEnd, -5, -27, "a''"}},
                        {{BEnd, -15, -28, "b'"}, {BEnd, -35, -10, "b''"}}});
    Text2_11Page1();
}

void LineKInPlan() {
    using namespace ParallelsScene;
    V.plan.Line(LinePen, KLineStart, KLineEnd);
    SelectTextColour(BlackText);
    V.plan.Labels(ParallelsLabelHeight, Times, Italic, {{KLineEnd, -9, 11, "k'"}});
    Text2_11Page3();
}

void LineKMeetsParallels() {
    using namespace ParallelsScene;
    for (int k : {KLineOnA, KLineOnB}) TwoViewLink(LinkPen, V.front, V.plan, k);
    PointsOfKOnParallels(V.plan);
    PointsOfKOnParallels(V.front);
    SelectTextColour(BlackText);
    V.plan.Labels(PointNumberHeight, Times, Regular, {{KLineOnA, -4, 5, "1'"}, {KLineOnB, -3, 5, "2'"}});
    V.front.Labels(PointNumberHeight, Times, Regular, {{KLineOnA, 4, -15, "1''"}, {KLineOnB, 4, -15, "2''"}});
}

void LineKInFront() {
    using namespace ParallelsScene;
    V.front.Line(LinePen, KLineFrontStart, KLineFrontEnd);
    PointsOfKOnParallels(V.front);
    SelectTextColour(BlackText);
    V.front.Labels(ParallelsLabelHeight, Times, Italic, {{KLineFrontEnd, 16, 2, "k''"}});
}

void LineLParallelToA() {
    using namespace ParallelsScene;
    SegmentBoth(V, M, L);
    Marks(V, PointFill, L);
    SelectTextColour(BlackText);
    PlanAndFrontLabels(V, ParallelsLabelHeight, {{{L, 6, -8, "L'"}, {L, 6, -8, "L''"}}});
}

void LineLKParallelToK() {
    using namespace ParallelsScene;
    SegmentBoth(V, L, K);
    for (int k : {K, L}) Marks(V, PointFill, k);
    SelectTextColour(BlackText);
    V.front.Labels(ParallelsLabelHeight, Times, Italic, {{K, -32, -10, "K''"}});
    V.plan.Labels(ParallelsLabelHeight, Times, Italic, {{K, 6, 0, "K'"}});
}

void PlaneThroughM() {
    using namespace ParallelsScene;
    SegmentBoth(V, M, K);
    Marks(V, PointFill, K);
}

void SecondVariantAnswer() {
    using namespace ParallelsScene;
    Triangle(V.plan, SoughtBrush, L, K, M);
    Triangle(V.front, SoughtBrush, L, K, M);
    Marks(V, MFill, M);
    for (int k : {K, L}) Marks(V, PointFill, k);
}

// ------------------------------------------------------------ variant 3
constexpr double TracesLabelHeight = 21;
constexpr double FrontalLabelHeight = 19;
// The traces' names f''0(S) and h'0(S): f''0 above and before the front
// trace's end, h'0 below and before the horizontal one's, each index about
// half the letter's height lower and the plane's name five units higher.
constexpr TraceInBrackets FTraceName =
    {.letter = "f", .primes = "''", .plane = "S", .dx = -15, .dy = -27, .indexDy = 12, .planeDy = -5};
constexpr TraceInBrackets HTraceName =
    {.letter = "h", .primes = "'", .plane = "S", .dx = -10, .dy = 3, .indexDy = 11, .planeDy = -5};
constexpr double TraceLetterHeight = 22;
constexpr double TracePlaneHeight = 30;
constexpr double TraceIndexHeight = 14;

void ThirdVariant() {
    using namespace TracesScene;
    Construct();
    ClearScreen();
    V.plan.ProjectionAxis(AxisY, AxisEnd, AxisPen);
    V.front.Line(LinePen, FTraceEnd, TracesMeet);
    V.plan.Line(LinePen, TracesMeet, HTraceEnd);
    Marks(V, MFill, M);
    SelectTextColour(BlackText);
    TraceLabel(V.front, FTraceEnd, FTraceName, TraceLetterHeight, TracePlaneHeight, TraceIndexHeight);
    TraceLabel(V.plan, HTraceEnd, HTraceName, TraceLetterHeight, TracePlaneHeight, TraceIndexHeight);
    PlanAndFrontLabels(V, TracesLabelHeight, {NamesOfM(M)});
    Text2_11Page1();
}

void HorizontalThroughM() {
    using namespace TracesScene;
    V.front.Line(LinePen, M, HFrontEnd);
    V.plan.Line(LinePen, M, HEnd);
    SelectTextColour(BlackText);
    PlanAndFrontLabels(V, TracesLabelHeight, {{{HEnd, -40, -20, "h'"}, {HEnd, -40, 4, "h''"}}});
    Text2_11Page4();
}

void FrontalThroughM() {
    using namespace TracesScene;
    V.plan.Line(LinePen, M, FPlanEnd);
    V.front.Line(LinePen, M, FEnd);
    SelectTextColour(BlackText);
    // f' and f'' stand back from f's end, f' above its line, f'' below.
    PlanAndFrontLabels(V, FrontalLabelHeight, {{{FEnd, -42, -24, "f'"}, {FEnd, -48, 20, "f''"}}});
}

// The sought plane's patch between h and f: its white edges wipe h'' and f'
// past their answer ends, and h and f are drawn again up to those ends.
void ThirdVariantAnswer() {
    using namespace TracesScene;
    PatchWipingItsEdges(V.plan, SoughtBrush, {M, HEnd, FPlanEnd});
    PatchWipingItsEdges(V.front, SoughtBrush, {M, HFrontEnd, FEnd});
    V.front.Line(LinePen, M, HFrontAnswerEnd);
    V.plan.Line(LinePen, M, HEnd);
    V.plan.Line(LinePen, M, FPlanAnswerEnd);
    V.front.Line(LinePen, M, FEnd);
    Marks(V, MFill, M);
}

// clang-format off
const StepRoutine Steps[] = {
    FirstVariant, LineMKParallelToAB, LineMLParallelToBC, PlaneMKL, VisibilityOfPlanes,
    SecondVariant, LineKInPlan, LineKMeetsParallels, LineKInFront, LineLParallelToA, LineLKParallelToK,
    PlaneThroughM, SecondVariantAnswer,
    ThirdVariant, HorizontalThroughM, FrontalThroughM, ThirdVariantAnswer,
};
// clang-format on

// ------------------------------------------------------------ text pages

// clang-format off
const TextLine Page1Rule[] = {
    {470, 40, "Плоскости параллельны, если две пе-"},
    {440, 63, "ресекающиеся прямые одной плоскости"},
    {440, 86, "параллельны двум пересекающимся пря-"},
    {440, 109, "мым  второй  плоскости."},
    {470, 132, "Отсюда и способ построения парал-"},
    {440, 155, "лельных  плоскостей на чертеже."},
};
// clang-format on
const TextLine Page1Task[] = {
    {470, 260, "Построим плоскость,  параллельную"},
    {440, 280, "данной и проходящую через точку  M."},
};
const TextLine Page2Lines[] = {
    {470, 300, "Искомую  плоскость определим дву-"},
    {440, 320, "мя  пересекающимися  прямыми:"},
};
const TextLine Page2Formula[] = {{520, 345, "MK || AB,  ML || BC."}};
const TextLine Page3Lines[] = {
    {470, 300, "В данной плоскости проведём произ-"},
    {440, 320, "вольную прямую  k. Затем определим ис-"},
    {440, 340, "комую плоскость двумя пересекающими-"},
    {440, 360, "ся  прямыми:"},
};
const TextLine Page3Formula[] = {{540, 385, "MK || k,  ML || b."}};
const TextLine Page4Lines[] = {
    {470, 300, "В данном случае удобно определить"},
    {440, 320, "искомую плоскость  фронталью и гори-"},
    {440, 340, "зонталью, проходящими через точку M,"},
};
// f ∥ f0(Σ), h ∥ h0(Σ): each index a unit after its letter, nine units
// down, the plane's name in the Symbol face a unit after the index, two
// units up.
constexpr SetFont Letter = SetFont(LargePageBody2, Times, Italic);
constexpr SetFont Index = LabelRunFont(15, Times, Regular);
constexpr SetFont PlaneName = LabelRunFont(25, Symbol, Regular);
// clang-format off
const SetLine Page4Formulas[] = {
    {560, 365, BlackText, {{Letter, 0, "f  ||  f"}, {Index, 1, "0", 9}, {PlaneName, 1, "(S)", -2}}},
    {560, 387, BlackText, {{Letter, 0, "h  ||  h"}, {Index, 1, "0", 9}, {PlaneName, 1, "(S)", -2}}},
};
// clang-format on

const PageBlock Page1Runs[] = {
    {.height = LargePageBody2, .colour = BlackText, .lines = Page1Task},
};
const PageDescription Page1 = {.height = LargePageBody2,
                               .colour = BurgundyText,
                               .lines = Page1Rule,
                               .blocks = Page1Runs,
                               .setsTextFontHeight = true};
MORLIN_PAGE("2.11", Page1);

// Pages 2 and 3: lines of text, then the sought plane's formula in italic.
constexpr PageBlock FormulaBlock(const PageItems<TextLine>& formula) {
    return {.height = LargePageBody2, .colour = BlackText, .lines = formula, .face = Times, .style = Italic};
}
constexpr PageDescription TextThenFormula(const PageItems<TextLine>& lines, const PageItems<PageBlock>& formula) {
    return {
        .height = LargePageBody2, .colour = BlackText, .lines = lines, .blocks = formula, .setsTextFontHeight = true};
}

const PageBlock Page2Runs[] = {FormulaBlock(Page2Formula)};
const PageDescription Page2 = TextThenFormula(Page2Lines, Page2Runs);
MORLIN_PAGE("2.11", Page2);

const PageBlock Page3Runs[] = {FormulaBlock(Page3Formula)};
const PageDescription Page3 = TextThenFormula(Page3Lines, Page3Runs);
MORLIN_PAGE("2.11", Page3);

const PageDescription Page4 = {.height = LargePageBody2,
                               .colour = BlackText,
                               .lines = Page4Lines,
                               .setsTextFontHeight = true,
                               .setLines = Page4Formulas};
MORLIN_PAGE("2.11", Page4);

}  // namespace

void Text2_11Page1() { PrintPage(Page1); }
void Text2_11Page2() { PrintPage(Page2); }
void Text2_11Page3() { PrintPage(Page3); }
void Text2_11Page4() { PrintPage(Page4); }

// The card: two pairs of triangles of the parallel planes and a visible
// edge in the thick pen, the axis in the thin pen, the hidden edges dotted.
void Card2_11() {
    static const CardStroke Sketch[] = {
        {'T', 'Q', 3, {335, 671, 375, 653, 425, 711}},
        {0, 'Q', 3, {370, 668, 404, 653, 446, 702}},
        {0, 'Q', 3, {370, 588, 404, 628, 446, 600}},
        {0, 'Q', 3, {335, 574, 375, 621, 425, 588}},
        {0, 'L', 4, {390, 611, 404, 628, 446, 600, 414, 595}},
        {'t', 'L', 2, {280, 635, 510, 635}},
        {'d', 'L', 2, {370, 588, 390, 611}},
        {0, 'L', 2, {370, 588, 414, 595}},
        {0, 'L', 2, {400, 681, 383, 662}},
    };
    DrawCard(11, 277, 552, "2.11  Параллельные  плоскости", 0, 0, nullptr, Sketch);
}

void Illustration2_11() { RunStep(Steps); }
