// Illustration 2.11: a plane through the point M parallel to a given plane,
// in three variants: the plane given by a triangle ABC (steps 0-4), by two
// parallel lines a and b (steps 5-12) and by its traces (steps 13-16).  The
// sought plane is always given by two intersecting lines through M, each
// parallel to a line of the given plane.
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
// sought lines MK and ML; where MK and KL, in each view, cross the side BC,
// the ends of the hidden parts of the sought triangle.
namespace TriangleScene {
enum : int { A, B, C, M, K, L, MKFrontOnBC, MKPlanOnBC, KLFrontOnBC, KLPlanOnBC, PointCount };
PointTable<PointCount> P{{70, 390, 70}, {180, 340, 200}, {320, 500, 110}, {260, 360, 210}};
const TwoViews V = {View(DesignUnits, P, Projection::Plan), View(DesignUnits, P, Projection::Front)};
}  // namespace TriangleScene
// Variant 2: the parallels a and b from start to end, the point M, the
// auxiliary line k (k' from KLineStart to KLineEnd, k'' from
// KLineFrontStart to KLineFrontEnd) and the points 1 and 2 where it meets
// a and b, the ends L and K of the sought lines ML and MK, and the corners
// of the given plane's parallelogram in each view.
namespace ParallelsScene {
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
PointTable<PointCount> P{{120, 320, 90}, {320, 420, 240}, {150, 400, 40}, {350, 0, 0},
                         {80, 440, 180}, {160, 460, 0},   {340, 330, 0}};
const TwoViews V = {View(DesignUnits, P, Projection::Plan), View(DesignUnits, P, Projection::Front)};
}  // namespace ParallelsScene
// Variant 3: the point of the axis where the traces meet, the traces' far
// ends, the point M and the ends of the horizontal and the frontal
// through M.
namespace TracesScene {
enum : int { TracesMeet, FTraceEnd, HTraceEnd, M, HEnd, FEnd, PointCount };
PointTable<PointCount> P{{150, 270, 270}, {350, 0, 40}, {330, 440, 0}, {100, 390, 170}};
const TwoViews V = {View(DesignUnits, P, Projection::Plan), View(DesignUnits, P, Projection::Front)};
}  // namespace TracesScene

// The axis of the drawing.
constexpr double AxisY = 270;

// The text colours of this illustration's pages that no other uses.
constexpr COLORREF WineText = 1310830;  // (110, 0, 20)

constexpr Brush GivenBrush = CreamBrush;
constexpr Brush SoughtBrush = PaleGreenBrush;

// The views of the two lines of the given plane that the sought lines
// through M follow, set by the step that draws each and read by the steps
// after: in variant 1 the sides AB and BC, in variant 2 the line a (both
// views) and k' with the front view of the line through 1 and 2 on it, in
// variant 3 the horizontal and frontal traces.
double SlopeFirstLineFront, SlopeFirstLinePlan, SlopeSecondLineFront, SlopeSecondLinePlan;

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

// The sought line through M to `into`, parallel to the side from p to q,
// `length` long along its front view (towards smaller x when `back`).
void ParallelThroughM(int into, int p, int q, double length, bool back, double& slopeFront, double& slopePlan) {
    using namespace TriangleScene;
    slopeFront = V.front.Slope(p, q);
    slopePlan = V.plan.Slope(p, q);
    const Pt step = SlopeVector(slopeFront, length);
    V.front.Set(into, back ? V.front.Stored(M) - step : V.front.Stored(M) + step);
    P[into].y = P[M].y + (P[into].x - P[M].x) * slopePlan;
    SegmentBoth(V, M, into);
    WhiteMarks(V, into);
    SelectTextColour(BlackText);
}

void LineMKParallelToAB() {
    using namespace TriangleScene;
    ParallelThroughM(K, B, A, 150, true, SlopeFirstLineFront, SlopeFirstLinePlan);
    V.front.Labels(20, Times, Italic, {{V.front.Stored(K), -28, 0, "K''"}, {V.plan.Stored(K), -8, -24, "K'"}});
    Text2_11Page2();
}

void LineMLParallelToAC() {
    using namespace TriangleScene;
    ParallelThroughM(L, B, C, 100, false, SlopeSecondLineFront, SlopeSecondLinePlan);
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
    const double parallelFront = V.front.Slope(K, L);
    const double parallelPlan = V.plan.Slope(K, L);
    V.front.Meet(MKFrontOnBC, B, SlopeSecondLineFront, M, SlopeFirstLineFront);
    V.front.Meet(KLFrontOnBC, B, SlopeSecondLineFront, K, parallelFront);
    V.plan.Meet(MKPlanOnBC, B, SlopeSecondLinePlan, M, SlopeFirstLinePlan);
    V.plan.Meet(KLPlanOnBC, B, SlopeSecondLinePlan, K, parallelPlan);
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
    SlopeFirstLineFront = V.front.Slope(AStart, AEnd);
    SlopeFirstLinePlan = V.plan.Slope(AStart, AEnd);
    P[BEnd].z = P[BStart].z + (P[BEnd].x - P[BStart].x) * SlopeFirstLineFront;
    P[BEnd].y = P[BStart].y + (P[BEnd].x - P[BStart].x) * SlopeFirstLinePlan;

    // The two parallelograms of the given plane.
    V.front.Set(FrontCorner1, P[AStart].x - 40, P[AStart].z - 10);
    V.front.Set(FrontCorner2, P[AEnd].x + 3, P[AStart].z + 3 + (P[AEnd].x - P[AStart].x + 28) * SlopeFirstLineFront);
    V.front.Set(FrontCorner4, P[BStart].x, P[BStart].z - 20);
    V.front.Set(FrontCorner3,
                V.front.Stored(FrontCorner2) + V.front.Stored(FrontCorner4) - V.front.Stored(FrontCorner1));
    V.plan.Set(PlanCorner1, P[AStart].x - 40, P[AStart].y - 35);
    V.plan.Set(PlanCorner2, P[AEnd].x + 3, P[AStart].y - 35 + (P[AEnd].x + 43 - P[AStart].x) * SlopeFirstLinePlan);
    V.plan.Set(PlanCorner4, P[BStart].x, P[BStart].y + 10);
    V.plan.Set(PlanCorner3, P[FrontCorner3].x,
               P[BStart].y + 10 + (P[FrontCorner3].x - P[BStart].x) * SlopeFirstLinePlan);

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
    SlopeSecondLinePlan = V.plan.Slope(KLineStart, KLineEnd);
    V.plan.Line(LinePen, KLineStart, KLineEnd);
    SelectTextColour(BlackText);
    V.plan.Labels(21, Times, Italic, {{KLineEnd, -9, 11, "k'"}});
    Text2_11Page3();
}

void LineKMeetsParallels() {
    using namespace ParallelsScene;
    V.plan.Meet(KLineOnA, AStart, SlopeFirstLinePlan, KLineStart, SlopeSecondLinePlan);
    P[KLineOnA].z = P[AStart].z + (P[KLineOnA].x - P[AStart].x) * SlopeFirstLineFront;
    V.plan.Meet(KLineOnB, BStart, SlopeFirstLinePlan, KLineStart, SlopeSecondLinePlan);
    P[KLineOnB].z = P[BStart].z + (P[KLineOnB].x - P[BStart].x) * SlopeFirstLineFront;
    SlopeSecondLineFront = V.front.Slope(KLineOnA, KLineOnB);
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
    const Pt step = SlopeVector(SlopeSecondLineFront, 65);
    V.front.Set(KLineFrontStart, V.front.Stored(KLineOnA) + step);
    V.front.Set(KLineFrontEnd, V.front.Stored(KLineOnB) - step);
    V.front.Line(LinePen, KLineFrontStart, KLineFrontEnd);
    V.front.Dots(ThinPen(Red), ColorBrush(Red), {KLineOnA, KLineOnB});
    SelectTextColour(BlackText);
    V.front.Labels(21, Times, Italic, {{KLineFrontEnd, 16, 2, "k''"}});
}

void LineLParallelToA() {
    using namespace ParallelsScene;
    V.plan.Set(L, V.plan.Stored(M) + SlopeVector(SlopeFirstLinePlan, 100));
    P[L].z = P[M].z + (P[L].x - P[M].x) * SlopeFirstLineFront;
    V.plan.Line(LinePen, M, L);
    V.front.Line(LinePen, M, L);
    WhiteMarks(V, L);
    SelectTextColour(BlackText);
    V.plan.Labels(21, Times, Italic, {{V.plan.Stored(L), 6, -8, "L'"}, {V.front.Stored(L), 6, -8, "L''"}});
}

void PointKOfLineK() {
    using namespace ParallelsScene;
    V.front.Set(K, V.front.Stored(L) - SlopeVector(SlopeSecondLineFront, 160));
    P[K].y = P[L].y + (P[K].x - P[L].x) * SlopeSecondLinePlan;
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
    SlopeFirstLinePlan = V.plan.Slope(TracesMeet, HTraceEnd);
    SlopeSecondLineFront = V.front.Slope(TracesMeet, FTraceEnd);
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
    P[HEnd].x = P[M].x + 90;
    P[HEnd].z = P[M].z;
    P[HEnd].y = P[M].y + 90 * SlopeFirstLinePlan;
    V.front.Line(LinePen, V.front.Stored(M), Pt{P[HEnd].x + 30, P[M].z});
    V.plan.Line(LinePen, M, HEnd);
    SelectTextColour(BlackText);
    V.plan.Labels(21, Times, Italic, {{V.plan.Stored(HEnd), -40, -20, "h'"}, {V.front.Stored(HEnd), -40, 4, "h''"}});
    Text2_11Page4();
}

void FrontalThroughM() {
    using namespace TracesScene;
    P[FEnd].x = P[M].x + 120;
    P[FEnd].y = P[M].y;
    P[FEnd].z = P[M].z + 120 * SlopeSecondLineFront;
    V.plan.Line(V.plan.Stored(M), Pt{P[FEnd].x + 40, P[M].y});
    V.front.Line(M, FEnd);
    SelectTextColour(BlackText);
    V.plan.Labels(19, Times, Italic,
                  {{Pt{P[HEnd].x, P[M].y}, -12, -24, "f'"}, {Pt{P[HEnd].x, P[FEnd].z}, -18, 20, "f''"}});
}

void ThirdVariantAnswer() {
    using namespace TracesScene;
    const Pt mPlan = V.plan.Stored(M), mFront = V.front.Stored(M);
    V.plan.Polygon(ThinPen(White), SoughtBrush, {mPlan, V.plan.Stored(HEnd), Pt{P[FEnd].x + 40, P[M].y}});
    V.front.Polygon({mFront, Pt{P[HEnd].x + 30, P[M].z}, V.front.Stored(FEnd)});
    V.front.Line(LinePen, mFront, Pt{P[HEnd].x + 20, P[M].z});
    V.plan.Line(LinePen, M, HEnd);
    V.plan.Line(LinePen, mPlan, Pt{P[FEnd].x + 30, P[M].y});
    V.front.Line(LinePen, M, FEnd);
    MarksM(V, M);
}

// clang-format off
const StepRoutine Steps[] = {
    FirstVariant, LineMKParallelToAB, LineMLParallelToAC, PlaneMKL, VisibilityOfPlanes, SecondVariant, LineKInPlan, LineKMeetsParallels, LineKInFront, LineLParallelToA, PointKOfLineK, PlaneThroughM, SecondVariantAnswer, ThirdVariant,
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
