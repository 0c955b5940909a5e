// Illustration 2.11: a plane through the point M parallel to a given plane,
// in three variants: the plane given by a triangle ABC, by two
// parallel lines a and b and by its traces.  The
// sought plane is always given by two intersecting lines through M, each
// parallel to a line of the given plane.  Each variant has its own givens,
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
// The triangle and M; MK runs 150 units back along its front view, ML 100
// on.
constexpr Pt3 GivenA = {70, 390, 70}, GivenB = {180, 340, 200}, GivenC = {320, 500, 110}, GivenM = {260, 360, 210};
constexpr double MKLength = 150, MLLength = 100;

enum : int { A, B, C, M, K, L, MKFrontOnBC, MKPlanOnBC, KLFrontOnBC, KLPlanOnBC, PointCount };
PointTable<PointCount> P;
const TwoViews V = {View(DesignUnits, P, Projection::Plan), View(DesignUnits, P, Projection::Front)};

double FrontSlopeOfAB() { return V.front.Slope(B, A); }
double PlanSlopeOfAB() { return V.plan.Slope(B, A); }
double FrontSlopeOfBC() { return V.front.Slope(B, C); }
double PlanSlopeOfBC() { return V.plan.Slope(B, C); }

// Entry `into` on the parallel through M of the slopes (front, plan), its
// front `length` along from M'' (towards smaller x when `back`), its plan
// on the link line there.
void ParallelThroughM(int into, double front, double plan, double length, bool back) {
    const Pt step = SlopeVector(front, length);
    V.front.Set(into, back ? V.front.Stored(M) - step : V.front.Stored(M) + step);
    PointAtX(V.plan, into, M, plan, P[into].x);
}

void Construct() {
    P[A] = GivenA;
    P[B] = GivenB;
    P[C] = GivenC;
    P[M] = GivenM;
    ParallelThroughM(K, FrontSlopeOfAB(), PlanSlopeOfAB(), MKLength, true);
    ParallelThroughM(L, FrontSlopeOfBC(), PlanSlopeOfBC(), MLLength, false);
    V.front.Meet(MKFrontOnBC, B, FrontSlopeOfBC(), M, FrontSlopeOfAB());
    V.front.Meet(KLFrontOnBC, B, FrontSlopeOfBC(), K, V.front.Slope(K, L));
    V.plan.Meet(MKPlanOnBC, B, PlanSlopeOfBC(), M, PlanSlopeOfAB());
    V.plan.Meet(KLPlanOnBC, B, PlanSlopeOfBC(), K, V.plan.Slope(K, L));
}
}  // namespace TriangleScene

// Variant 2: the parallels a and b from start to end, the point M, the
// auxiliary line k (k' from KLineStart to KLineEnd, k'' from
// KLineFrontStart to KLineFrontEnd) and the points 1 and 2 where it meets
// a and b, the ends L and K of the sought lines ML || a and MK || k, and the
// corners of the given plane's parallelogram in each view.
namespace ParallelsScene {
// a from its start to its end, b from its start, parallel to a up to x
// 350; M; k' chosen in the plan; k'' drawn 65 units past 1'' and 2''; ML
// 100 units along a', LK 160 units back along k''.
constexpr Pt3 GivenAStart = {120, 320, 90}, GivenAEnd = {320, 420, 240}, GivenBStart = {150, 400, 40};
constexpr double BEndX = 350;
constexpr Pt3 GivenM = {80, 440, 180}, GivenKLineStart = {160, 460}, GivenKLineEnd = {340, 330};
constexpr double KFrontOverrun = 65, MLLength = 100, LKLength = 160;
// The given plane's patch about a and b, a parallelogram in each view: its
// first corner 40 units before a's start, 10 above a'' (35 above a'); its
// second 3 units past a's end, at the height that a line of a's slope
// reaches from 3 units below a'' (from the first corner's height in the
// plan) over a run 28 units (43 in the plan) longer than a's; its fourth
// at b's start, 20 above b'' (10 below b'); its third completes it.
constexpr double PatchBefore = 40, PatchPastEnd = 3, FrontPatchAboveA = 10, FrontPatchEdgeDrop = 3,
                 FrontPatchRunPastA = 28, FrontPatchAboveB = 20, PlanPatchAboveA = 35, PlanPatchRunPastA = 43,
                 PlanPatchBelowB = 10;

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
    FrontCorner1,
    FrontCorner2,
    FrontCorner3,
    FrontCorner4,
    PlanCorner1,
    PlanCorner2,
    PlanCorner3,
    PlanCorner4,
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
    P[KLineStart] = GivenKLineStart;
    P[KLineEnd] = GivenKLineEnd;
    P[BEnd].x = BEndX;
    PointAtX(V.front, BEnd, BStart, FrontSlopeOfA(), BEndX);
    PointAtX(V.plan, BEnd, BStart, PlanSlopeOfA(), BEndX);

    V.front.Set(FrontCorner1, P[AStart].x - PatchBefore, P[AStart].z - FrontPatchAboveA);
    V.front.Set(FrontCorner2, P[AEnd].x + PatchPastEnd,
                P[AStart].z + FrontPatchEdgeDrop + (P[AEnd].x - P[AStart].x + FrontPatchRunPastA) * FrontSlopeOfA());
    V.front.Set(FrontCorner4, P[BStart].x, P[BStart].z - FrontPatchAboveB);
    V.front.Set(FrontCorner3,
                V.front.Stored(FrontCorner2) + V.front.Stored(FrontCorner4) - V.front.Stored(FrontCorner1));
    V.plan.Set(PlanCorner1, P[AStart].x - PatchBefore, P[AStart].y - PlanPatchAboveA);
    V.plan.Set(PlanCorner2, P[AEnd].x + PatchPastEnd,
               P[AStart].y - PlanPatchAboveA + (P[AEnd].x + PlanPatchRunPastA - P[AStart].x) * PlanSlopeOfA());
    V.plan.Set(PlanCorner4, P[BStart].x, P[BStart].y + PlanPatchBelowB);
    V.plan.Set(PlanCorner3, P[FrontCorner3].x,
               P[BStart].y + PlanPatchBelowB + (P[FrontCorner3].x - P[BStart].x) * PlanSlopeOfA());

    // 1 and 2 where k' meets a' and b', carried onto a'' and b''.
    V.plan.Meet(KLineOnA, AStart, PlanSlopeOfA(), KLineStart, PlanSlopeOfK());
    PointAtX(V.front, KLineOnA, AStart, FrontSlopeOfA(), P[KLineOnA].x);
    V.plan.Meet(KLineOnB, BStart, PlanSlopeOfA(), KLineStart, PlanSlopeOfK());
    PointAtX(V.front, KLineOnB, BStart, FrontSlopeOfA(), P[KLineOnB].x);
    const Pt kStep = SlopeVector(FrontSlopeOfK(), KFrontOverrun);
    V.front.Set(KLineFrontStart, V.front.Stored(KLineOnA) + kStep);
    V.front.Set(KLineFrontEnd, V.front.Stored(KLineOnB) - kStep);

    // L on the parallel to a through M, K on the parallel to k through L.
    V.plan.Set(L, V.plan.Stored(M) + SlopeVector(PlanSlopeOfA(), MLLength));
    PointAtX(V.front, L, M, FrontSlopeOfA(), P[L].x);
    V.front.Set(K, V.front.Stored(L) - SlopeVector(FrontSlopeOfK(), LKLength));
    PointAtX(V.plan, K, L, PlanSlopeOfK(), P[K].x);
}
}  // namespace ParallelsScene

// Variant 3: the point of the axis where the traces meet, the traces' far
// ends, the point M, the ends of the horizontal h and the frontal f through
// M, and the ends of their views drawn past those (h'' and f', which run
// along the axis).
namespace TracesScene {
// The traces and M; h ends 90 units on from M across, f 120; h'' is drawn
// 30 units past h's end (20 in the answer), f' 40 past f's (30 in the
// answer).
constexpr Pt3 GivenTracesMeet = {150, 270, 270}, GivenFTraceEnd = {350, 0, 40}, GivenHTraceEnd = {330, 440, 0},
              GivenM = {100, 390, 170};
constexpr double HRun = 90, FRun = 120, HFrontOverrun = 30, HFrontAnswerOverrun = 20, FPlanOverrun = 40,
                 FPlanAnswerOverrun = 30;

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
    P[HEnd] = {P[M].x + HRun, P[M].y + HRun * PlanSlopeOfHTrace(), P[M].z};
    P[FEnd] = {P[M].x + FRun, P[M].y, P[M].z + FRun * FrontSlopeOfFTrace()};
    V.front.Set(HFrontEnd, P[HEnd].x + HFrontOverrun, P[M].z);
    V.front.Set(HFrontAnswerEnd, P[HEnd].x + HFrontAnswerOverrun, P[M].z);
    V.plan.Set(FPlanEnd, P[FEnd].x + FPlanOverrun, P[M].y);
    V.plan.Set(FPlanAnswerEnd, P[FEnd].x + FPlanAnswerOverrun, P[M].y);
}
}  // namespace TracesScene

// The axis of the drawing.
constexpr double AxisY = 270;

// The text colours of this illustration's pages that no other uses.
constexpr COLORREF WineText = 1310830;  // (110, 0, 20)

constexpr Brush GivenBrush = CreamBrush;
constexpr Brush SoughtBrush = PaleGreenBrush;

// The marks of a point's two views, front first: M in blue, the others
// white.
void MarksM(const TwoViews& v, int k) {
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(DarkBlue));
    v.front.Dot(k);
    v.plan.Dot(k);
}
void WhiteMarks(const TwoViews& v, int k) {
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    v.front.Dot(k);
    v.plan.Dot(k);
}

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

// ------------------------------------------------------------ variant 1
void FirstVariant() {
    using namespace TriangleScene;
    Construct();
    SetCaption("    2.11  Параллельные  плоскости");
    Triangle(V.plan, GivenBrush, A, B, C);
    Triangle(V.front, GivenBrush, A, B, C);
    for (int k : {A, B, C}) WhiteMarks(V, k);
    MarksM(V, M);
    SelectTextColour(BlackText);
    V.front.Labels(20, Times, Italic,
                   {{V.front.Stored(A), -20, -14, "A''"},
                    {V.front.Stored(B), -8, 4, "B''"},
                    {V.front.Stored(C), 8, -12, "C''"},
                    {V.plan.Stored(A), -19, -10, "A'"},
                    {V.plan.Stored(B), -7, -21, "B'"},
                    {V.plan.Stored(C), 7, -7, "C'"},
                    {V.front.Stored(M), -8, 4, "M''"},
                    {V.plan.Stored(M), -7, -22, "M'"}});
    Text2_11Page1();
}

// The sought line from M to `end`, with its end's marks.
void SoughtLineFromM(int end) {
    using namespace TriangleScene;
    SegmentBoth(V, M, end);
    WhiteMarks(V, end);
    SelectTextColour(BlackText);
}

void LineMKParallelToAB() {
    using namespace TriangleScene;
    SoughtLineFromM(K);
    V.front.Labels(20, Times, Italic, {{V.front.Stored(K), -28, 0, "K''"}, {V.plan.Stored(K), -8, -24, "K'"}});
    Text2_11Page2();
}

void LineMLParallelToBC() {
    using namespace TriangleScene;
    SoughtLineFromM(L);
    V.front.Labels(20, Times, Italic, {{V.front.Stored(L), -5, 4, "L''"}, {V.plan.Stored(L), 0, -22, "L'"}});
}

void PlaneMKL() {
    using namespace TriangleScene;
    V.plan.Line(LinePen, K, L);
    V.front.Line(LinePen, K, L);
    WhiteMarks(V, L);
    WhiteMarks(V, K);
}

void VisibilityOfPlanes() {
    using namespace TriangleScene;
    // In the frontal view ABC lies in front of MKL, in the horizontal view
    // MKL lies above ABC.
    Triangle(V.front, SoughtBrush, M, K, L);
    Triangle(V.plan, SoughtBrush, M, K, L);
    Triangle(V.front, GivenBrush, A, B, C);
    MarksM(V, M);
    Select(HiddenPen);
    V.plan.Line(MKPlanOnBC, KLPlanOnBC);
    V.front.Line(K, MKFrontOnBC);
    V.front.Line(K, KLFrontOnBC);
    WhiteMarks(V, L);
    WhiteMarks(V, K);
    V.front.Dots(ThinPen(DarkBlue), ColorBrush(White), {A, B, C});
    SelectTextColour(BlackText);
    V.front.Labels(20, Times, Italic, {{K, -28, 0, "K''"}});
}

// ------------------------------------------------------------ variant 2
void SecondVariant() {
    using namespace ParallelsScene;
    Construct();
    ClearScreen();
    Select(ThinPen(White));
    Select(PlaneBrush);
    V.front.Polygon({FrontCorner1, FrontCorner2, FrontCorner3, FrontCorner4});
    V.plan.Polygon({PlanCorner1, PlanCorner2, PlanCorner3, PlanCorner4});
    SegmentBoth(V, AStart, AEnd);
    SegmentBoth(V, BStart, BEnd);
    MarksM(V, M);
    SelectTextColour(BlackText);
    V.plan.Labels(21, Times, Italic,
                  {{V.plan.Stored(M), -12, -25, "M'"},
                   {V.front.Stored(M), -31, -17, "M''"},
                   {V.plan.Stored(AEnd), -15, 2, "a'"},
                   {V.front.Stored(AEnd), -5, -27, "a''"},
                   {V.plan.Stored(BEnd), -15, -28, "b'"},
                   {Pt{P[AEnd].x, P[BEnd].z}, -5, -10, "b''"}});
    Text2_11Page1();
}

void LineKInPlan() {
    using namespace ParallelsScene;
    V.plan.Line(LinePen, KLineStart, KLineEnd);
    SelectTextColour(BlackText);
    V.plan.Labels(21, Times, Italic, {{KLineEnd, -9, 11, "k'"}});
    Text2_11Page3();
}

void LineKMeetsParallels() {
    using namespace ParallelsScene;
    Select(LinkPen);
    for (int k : {KLineOnA, KLineOnB}) V.plan.Line(V.front.Stored(k), V.plan.Stored(k));
    V.plan.Dots(ThinPen(Red), ColorBrush(Red), {KLineOnA, KLineOnB});
    V.front.Dots({KLineOnA, KLineOnB});
    SelectTextColour(BlackText);
    V.plan.Labels(16, Times, Regular,
                  {{V.plan.Stored(KLineOnA), -4, 5, "1'"},
                   {V.plan.Stored(KLineOnB), -3, 5, "2'"},
                   {V.front.Stored(KLineOnA), 4, -15, "1''"},
                   {V.front.Stored(KLineOnB), 4, -15, "2''"}});
}

void LineKInFront() {
    using namespace ParallelsScene;
    V.front.Line(LinePen, KLineFrontStart, KLineFrontEnd);
    V.front.Dots(ThinPen(Red), ColorBrush(Red), {KLineOnA, KLineOnB});
    SelectTextColour(BlackText);
    V.front.Labels(21, Times, Italic, {{KLineFrontEnd, 16, 2, "k''"}});
}

void LineLParallelToA() {
    using namespace ParallelsScene;
    V.plan.Line(LinePen, M, L);
    V.front.Line(LinePen, M, L);
    WhiteMarks(V, L);
    SelectTextColour(BlackText);
    V.plan.Labels(21, Times, Italic, {{V.plan.Stored(L), 6, -8, "L'"}, {V.front.Stored(L), 6, -8, "L''"}});
}

void PointKOfLineK() {
    using namespace ParallelsScene;
    SegmentBoth(V, L, K);
    WhiteMarks(V, K);
    WhiteMarks(V, L);
    SelectTextColour(BlackText);
    V.front.Labels(21, Times, Italic, {{V.front.Stored(K), -32, -10, "K''"}, {V.plan.Stored(K), 6, 0, "K'"}});
}

void PlaneThroughM() {
    using namespace ParallelsScene;
    SegmentBoth(V, M, K);
    WhiteMarks(V, K);
}

void SecondVariantAnswer() {
    using namespace ParallelsScene;
    Triangle(V.plan, SoughtBrush, L, K, M);
    Triangle(V.front, SoughtBrush, L, K, M);
    MarksM(V, M);
    WhiteMarks(V, K);
    WhiteMarks(V, L);
}

// ------------------------------------------------------------ variant 3
void ThirdVariant() {
    using namespace TracesScene;
    Construct();
    ClearScreen();
    V.plan.ProjectionAxis(AxisY, 400, AxisPen);
    V.plan.Path(LinePen, {V.front.Stored(FTraceEnd), V.plan.Stored(TracesMeet), V.plan.Stored(HTraceEnd)});
    MarksM(V, M);
    const Pt fTrace = V.front.Stored(FTraceEnd), hTrace = V.plan.Stored(HTraceEnd);
    SelectTextColour(BlackText);
    DrawTraceInBrackets(V.plan, fTrace, {"f", "''", "S", -15, -27, 12, -5}, 22, 30, 14);
    DrawTraceInBrackets(V.plan, hTrace, {"h", "'", "S", -10, 3, 11, -5}, 22, 30, 14);
    V.plan.Labels(21, Times, Italic, {{V.plan.Stored(M), -12, -25, "M'"}, {V.front.Stored(M), -31, -17, "M''"}});
    Text2_11Page1();
}

void HorizontalThroughM() {
    using namespace TracesScene;
    V.front.Line(LinePen, M, HFrontEnd);
    V.plan.Line(LinePen, M, HEnd);
    SelectTextColour(BlackText);
    V.plan.Labels(21, Times, Italic, {{V.plan.Stored(HEnd), -40, -20, "h'"}, {V.front.Stored(HEnd), -40, 4, "h''"}});
    Text2_11Page4();
}

void FrontalThroughM() {
    using namespace TracesScene;
    V.plan.Line(M, FPlanEnd);
    V.front.Line(M, FEnd);
    SelectTextColour(BlackText);
    V.plan.Labels(19, Times, Italic,
                  {{Pt{P[HEnd].x, P[M].y}, -12, -24, "f'"}, {Pt{P[HEnd].x, P[FEnd].z}, -18, 20, "f''"}});
}

void ThirdVariantAnswer() {
    using namespace TracesScene;
    V.plan.Polygon(ThinPen(White), SoughtBrush, {V.plan.Stored(M), V.plan.Stored(HEnd), V.plan.Stored(FPlanEnd)});
    V.front.Polygon({M, HFrontEnd, FEnd});
    V.front.Line(LinePen, M, HFrontAnswerEnd);
    V.plan.Line(LinePen, M, HEnd);
    V.plan.Line(LinePen, M, FPlanAnswerEnd);
    V.front.Line(LinePen, M, FEnd);
    MarksM(V, M);
}

// clang-format off
const StepRoutine Steps[] = {
    FirstVariant, LineMKParallelToAB, LineMLParallelToBC, PlaneMKL, VisibilityOfPlanes, SecondVariant, LineKInPlan, LineKMeetsParallels, LineKInFront, LineLParallelToA, PointKOfLineK, PlaneThroughM, SecondVariantAnswer, ThirdVariant,
    HorizontalThroughM, FrontalThroughM, ThirdVariantAnswer,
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
    {560, 560, 365, BlackText, {{Letter, 0, "f  ||  f"}, {Index, 1, "0", 9}, {PlaneName, 1, "(S)", -2}}},
    {560, 560, 387, BlackText, {{Letter, 0, "h  ||  h"}, {Index, 1, "0", 9}, {PlaneName, 1, "(S)", -2}}},
};
// clang-format on

const PageBlock Page1Runs[] = {
    {.height = LargePageBody2, .colour = BlackText, .lines = Page1Task},
};
const PageDescription Page1 = {.height = LargePageBody2,
                               .colour = WineText,
                               .lines = Page1Rule,
                               .runs = Page1Runs,
                               .setsTextFontHeight = true};
MORLIN_PAGE("2.11", Page1);

const PageBlock Page2Runs[] = {
    {.height = LargePageBody2, .colour = BlackText, .lines = Page2Formula, .face = Times, .style = Italic},
};
const PageDescription Page2 = {.height = LargePageBody2,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .runs = Page2Runs,
                               .setsTextFontHeight = true};
MORLIN_PAGE("2.11", Page2);

const PageBlock Page3Runs[] = {
    {.height = LargePageBody2, .colour = BlackText, .lines = Page3Formula, .face = Times, .style = Italic},
};
const PageDescription Page3 = {.height = LargePageBody2,
                               .colour = BlackText,
                               .lines = Page3Lines,
                               .runs = Page3Runs,
                               .setsTextFontHeight = true};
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
