// Illustration 2.11: a plane through the point M parallel to a given plane,
// in three variants: the plane given by a triangle ABC (steps 0-4), by two
// parallel lines a and b (steps 5-12) and by its traces (steps 13-16).  The
// sought plane is always given by two intersecting lines through M, each
// parallel to a line of the given plane.
#include "chapters/ch02/ch02_part2.h"
#include "kit/drawing.h"

namespace {

// The point table, variant by variant: each variant sets its entries
// afresh.  Variant 1: the triangle ABC, the point M and the ends K and L of
// the sought lines MK and ML; where MK and KL, in each view, cross the side
// BC, the ends of the hidden parts of the sought triangle.
namespace TriangleScene {
enum : int { A = 1, B, C, M, K, L, MKFrontOnBC, MKPlanOnBC, KLFrontOnBC, KLPlanOnBC };
}
// Variant 2: the parallels a and b from start to end, the point M, the
// auxiliary line k (k' from KLineStart to KLineEnd, k'' from
// KLineFrontStart to KLineFrontEnd) and the points 1 and 2 where it meets
// a and b, and the ends L and K of the sought lines ML and MK.
namespace ParallelsScene {
// clang-format off
enum : int { AStart = 1, AEnd, BStart, BEnd, M, KLineStart, KLineEnd, KLineOnA, KLineOnB, L, K, KLineFrontStart = 15,
             KLineFrontEnd };
// clang-format on
}  // namespace ParallelsScene
// Variant 3: the point of the axis where the traces meet (only its x is
// kept), the traces' far ends, the point M and the ends of the horizontal
// and the frontal through M.
namespace TracesScene {
enum : int { TracesMeet, FTraceEnd, HTraceEnd, M = 5, HEnd, FEnd };
}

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

void MarksM(int k) {
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(DarkBlue));
    TwoViewMarks(k, 3);
}
void WhiteMarks(int k) {
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    TwoViewMarks(k, 3);
}

// Both projections of the segment between the points i and j.
void SegmentBoth(int i, int j) {
    Line(LinePen, tx[i], tz[i], tx[j], tz[j]);
    Line(LinePen, tx[i], ty[i], tx[j], ty[j]);
}

void FilledTriangle(Pen pen, Brush brush, Pt a, Pt b, Pt c) {
    Select(pen);
    Select(brush);
    POINT p[3] = {{Trunc(a.x), Trunc(a.y)}, {Trunc(b.x), Trunc(b.y)}, {Trunc(c.x), Trunc(c.y)}};
    DrawPolygon(p, 3);
}
void TriangleF(Brush brush, int a, int b, int c) {
    FilledTriangle(LinePen, brush, {tx[a], tz[a]}, {tx[b], tz[b]}, {tx[c], tz[c]});
}
void TriangleH(Brush brush, int a, int b, int c) {
    FilledTriangle(LinePen, brush, {tx[a], ty[a]}, {tx[b], ty[b]}, {tx[c], ty[c]});
}

// ------------------------------------------------------------ variant 1
void FirstVariant() {
    using namespace TriangleScene;
    SetCaption("    2.11  Параллельные  плоскости");
    OriginY = 270 * Sy();
    StoreViewPoint(A, 70, 390, 70);
    StoreViewPoint(B, 180, 340, 200);
    StoreViewPoint(C, 320, 500, 110);
    StoreViewPoint(M, 260, 360, 210);
    TriangleH(GivenBrush, A, B, C);
    TriangleF(GivenBrush, A, B, C);
    for (int k = A; k <= C; ++k) WhiteMarks(k);
    MarksM(M);
    LabelsIn(BlackText, 20, Times, Italic,
             {{tx[A], tz[A], -20, -14, "A''"},
              {tx[B], tz[B], -8, 4, "B ''"},
              {tx[C], tz[C], 8, -12, "C ''"},
              {tx[A], ty[A], -19, -10, "A'"},
              {tx[B], ty[B], -7, -21, "B '"},
              {tx[C], ty[C], 7, -7, "C '"},
              {tx[M], tz[M], -8, 4, "M ''"},
              {tx[M], ty[M], -7, -22, "M '"}});
    Text2_11Page1();
}

void LineMKParallelToAB() {
    using namespace TriangleScene;
    SlopeFirstLineFront = (tz[A] - tz[B]) / (tx[A] - tx[B]);
    SlopeFirstLinePlan = (ty[A] - ty[B]) / (tx[A] - tx[B]);
    const Pt step = SlopeVector(SlopeFirstLineFront, 150 * Sy());
    tx[K] = tx[M] - step.x;
    tz[K] = tz[M] - step.y;
    ty[K] = ty[M] + (tx[K] - tx[M]) * SlopeFirstLinePlan;
    SegmentBoth(M, K);
    WhiteMarks(K);
    LabelsIn(BlackText, 20, Times, Italic, {{tx[K], tz[K], -28, 0, "K ''"}, {tx[K], ty[K], -8, -24, "K '"}});
    Text2_11Page2();
}

void LineMLParallelToAC() {
    using namespace TriangleScene;
    SlopeSecondLineFront = (tz[C] - tz[B]) / (tx[C] - tx[B]);
    SlopeSecondLinePlan = (ty[C] - ty[B]) / (tx[C] - tx[B]);
    const Pt step = SlopeVector(SlopeSecondLineFront, 100 * Sy());
    tx[L] = tx[M] + step.x;
    tz[L] = tz[M] + step.y;
    ty[L] = ty[M] + (tx[L] - tx[M]) * SlopeSecondLinePlan;
    SegmentBoth(M, L);
    WhiteMarks(L);
    LabelsIn(BlackText, 20, Times, Italic, {{tx[L], tz[L], -5, 4, "L''"}, {tx[L], ty[L], 0, -22, "L'"}});
}

void PlaneMKL() {
    using namespace TriangleScene;
    Line(LinePen, tx[K], ty[K], tx[L], ty[L]);
    Line(LinePen, tx[K], tz[K], tx[L], tz[L]);
    WhiteMarks(L);
    WhiteMarks(K);
}

void VisibilityOfPlanes() {
    using namespace TriangleScene;
    const double parallelFront = (tz[L] - tz[K]) / (tx[L] - tx[K]);
    const double parallelPlan = (ty[L] - ty[K]) / (tx[L] - tx[K]);
    const Pt mkFrontOnBC = IntersectLines({tx[B], tz[B]}, SlopeSecondLineFront, {tx[M], tz[M]}, SlopeFirstLineFront);
    tx[MKFrontOnBC] = mkFrontOnBC.x;
    tz[MKFrontOnBC] = mkFrontOnBC.y;
    const Pt klFrontOnBC = IntersectLines({tx[B], tz[B]}, SlopeSecondLineFront, {tx[K], tz[K]}, parallelFront);
    tx[KLFrontOnBC] = klFrontOnBC.x;
    tz[KLFrontOnBC] = klFrontOnBC.y;
    const Pt mkPlanOnBC = IntersectLines({tx[B], ty[B]}, SlopeSecondLinePlan, {tx[M], ty[M]}, SlopeFirstLinePlan);
    tx[MKPlanOnBC] = mkPlanOnBC.x;
    ty[MKPlanOnBC] = mkPlanOnBC.y;
    const Pt klPlanOnBC = IntersectLines({tx[B], ty[B]}, SlopeSecondLinePlan, {tx[K], ty[K]}, parallelPlan);
    tx[KLPlanOnBC] = klPlanOnBC.x;
    ty[KLPlanOnBC] = klPlanOnBC.y;
    // In the frontal view ABC lies in front of MKL, in the horizontal view
    // MKL lies above ABC.
    TriangleF(SoughtBrush, M, K, L);
    TriangleH(SoughtBrush, M, K, L);
    TriangleF(GivenBrush, A, B, C);
    MarksM(M);
    Select(HiddenPen);
    DrawLine(tx[MKPlanOnBC], ty[MKPlanOnBC], tx[KLPlanOnBC], ty[KLPlanOnBC]);
    DrawLine(tx[K], tz[K], tx[MKFrontOnBC], tz[MKFrontOnBC]);
    DrawLine(tx[K], tz[K], tx[KLFrontOnBC], tz[KLFrontOnBC]);
    WhiteMarks(L);
    WhiteMarks(K);
    for (int k = A; k <= C; ++k) Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[k], tz[k]}});
    LabelsIn(BlackText, 20, Times, Italic, {{tx[K], tz[K], -28, 0, "K ''"}});
}

// ------------------------------------------------------------ variant 2
void SecondVariant() {
    using namespace ParallelsScene;
    StoreViewPoint(AStart, 120, 320, 90);
    StoreViewPoint(AEnd, 320, 420, 240);
    StoreViewPoint(BStart, 150, 400, 40);
    SlopeFirstLineFront = (tz[AEnd] - tz[AStart]) / (tx[AEnd] - tx[AStart]);
    SlopeFirstLinePlan = (ty[AEnd] - ty[AStart]) / (tx[AEnd] - tx[AStart]);
    tx[BEnd] = 350 * Sx();
    tz[BEnd] = tz[BStart] + (tx[BEnd] - tx[BStart]) * SlopeFirstLineFront;
    ty[BEnd] = ty[BStart] + (tx[BEnd] - tx[BStart]) * SlopeFirstLinePlan;
    StoreViewPoint(M, 80, 440, 180);

    // The two parallelograms of the given plane.
    POINT f[4], h[4];
    f[0] = {Trunc(tx[AStart] - 40 * Sx()), Trunc(tz[AStart] - 10 * Sy())};
    f[1] = {Trunc(tx[AEnd] + 3 * Sx()),
            Trunc(tz[AStart] + 3 * Sy() + (tx[AEnd] - tx[AStart] + 28 * Sx()) * SlopeFirstLineFront)};
    f[3] = {Trunc(tx[BStart]), Trunc(tz[BStart] - 20 * Sy())};
    f[2] = {f[1].x + f[3].x - f[0].x, f[1].y + f[3].y - f[0].y};
    h[0] = {Trunc(tx[AStart] - 40 * Sx()), Trunc(ty[AStart] - 35 * Sy())};
    h[1] = {Trunc(tx[AEnd] + 3 * Sx()),
            Trunc(ty[AStart] - 35 * Sy() + (tx[AEnd] + 43 * Sx() - tx[AStart]) * SlopeFirstLinePlan)};
    h[3] = {Trunc(tx[BStart]), Trunc(ty[BStart] + 10 * Sy())};
    h[2] = {f[2].x, Trunc(ty[BStart] + 10 * Sy() + (f[2].x - tx[BStart]) * SlopeFirstLinePlan)};

    ClearScreen();
    Select(ThinPen(White));
    Select(PlaneBrush);
    DrawPolygon(f, 4);
    DrawPolygon(h, 4);
    SegmentBoth(AStart, AEnd);
    SegmentBoth(BStart, BEnd);
    MarksM(M);
    LabelsIn(BlackText, 21, Times, Italic,
             {{tx[M], ty[M], -12, -25, "M '"},
              {tx[M], tz[M], -31, -17, "M ''"},
              {tx[AEnd], ty[AEnd], -15, 2, "a'"},
              {tx[AEnd], tz[AEnd], -5, -27, "a''"},
              {tx[BEnd], ty[BEnd], -15, -28, "b'"},
              {tx[AEnd], tz[BEnd], -5, -10, "b''"}});
    Text2_11Page1();
}

void LineKInPlan() {
    using namespace ParallelsScene;
    tx[KLineStart] = 160 * Sx();
    ty[KLineStart] = 460 * Sy();
    tx[KLineEnd] = 340 * Sx();
    ty[KLineEnd] = 330 * Sy();
    SlopeSecondLinePlan = (ty[KLineStart] - ty[KLineEnd]) / (tx[KLineStart] - tx[KLineEnd]);
    Line(LinePen, tx[KLineStart], ty[KLineStart], tx[KLineEnd], ty[KLineEnd]);
    LabelsIn(BlackText, 21, Times, Italic, {{tx[KLineEnd], ty[KLineEnd], -9, 11, "k '"}});
    Text2_11Page3();
}

void LineKMeetsParallels() {
    using namespace ParallelsScene;
    const Pt kLineOnAPlan = IntersectLines({tx[AStart], ty[AStart]}, SlopeFirstLinePlan,
                                           {tx[KLineStart], ty[KLineStart]}, SlopeSecondLinePlan);
    tx[KLineOnA] = kLineOnAPlan.x;
    ty[KLineOnA] = kLineOnAPlan.y;
    tz[KLineOnA] = tz[AStart] + (tx[KLineOnA] - tx[AStart]) * SlopeFirstLineFront;
    const Pt kLineOnBPlan = IntersectLines({tx[BStart], ty[BStart]}, SlopeFirstLinePlan,
                                           {tx[KLineStart], ty[KLineStart]}, SlopeSecondLinePlan);
    tx[KLineOnB] = kLineOnBPlan.x;
    ty[KLineOnB] = kLineOnBPlan.y;
    tz[KLineOnB] = tz[BStart] + (tx[KLineOnB] - tx[BStart]) * SlopeFirstLineFront;
    SlopeSecondLineFront = (tz[KLineOnB] - tz[KLineOnA]) / (tx[KLineOnB] - tx[KLineOnA]);
    Select(LinkPen);
    TwoViewLink(KLineOnA);
    TwoViewLink(KLineOnB);
    Dots(ThinPen(Red), ColorBrush(Red),
         {{tx[KLineOnA], ty[KLineOnA]},
          {tx[KLineOnB], ty[KLineOnB]},
          {tx[KLineOnA], tz[KLineOnA]},
          {tx[KLineOnB], tz[KLineOnB]}});
    LabelsIn(BlackText, 16, Times, Regular,
             {{tx[KLineOnA], ty[KLineOnA], -4, 5, "1'"},
              {tx[KLineOnB], ty[KLineOnB], -3, 5, "2'"},
              {tx[KLineOnA], tz[KLineOnA], 4, -15, "1''"},
              {tx[KLineOnB], tz[KLineOnB], 4, -15, "2''"}});
}

void LineKInFront() {
    using namespace ParallelsScene;
    const Pt step = SlopeVector(SlopeSecondLineFront, 65 * Sy());
    tx[KLineFrontStart] = tx[KLineOnA] + step.x;
    tz[KLineFrontStart] = tz[KLineOnA] + step.y;
    tx[KLineFrontEnd] = tx[KLineOnB] - step.x;
    tz[KLineFrontEnd] = tz[KLineOnB] - step.y;
    Line(LinePen, tx[KLineFrontStart], tz[KLineFrontStart], tx[KLineFrontEnd], tz[KLineFrontEnd]);
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[KLineOnA], tz[KLineOnA]}, {tx[KLineOnB], tz[KLineOnB]}});
    LabelsIn(BlackText, 21, Times, Italic, {{tx[KLineFrontEnd], tz[KLineFrontEnd], 16, 2, "k ''"}});
}

void LineLParallelToA() {
    using namespace ParallelsScene;
    const Pt step = SlopeVector(SlopeFirstLinePlan, 100 * Sy());
    tx[L] = tx[M] + step.x;
    ty[L] = ty[M] + step.y;
    tz[L] = tz[M] + (tx[L] - tx[M]) * SlopeFirstLineFront;
    Line(LinePen, tx[M], ty[M], tx[L], ty[L]);
    Line(LinePen, tx[M], tz[M], tx[L], tz[L]);
    WhiteMarks(L);
    LabelsIn(BlackText, 21, Times, Italic, {{tx[L], ty[L], 6, -8, "L'"}, {tx[L], tz[L], 6, -8, "L''"}});
}

void PointKOfLineK() {
    using namespace ParallelsScene;
    const Pt step = SlopeVector(SlopeSecondLineFront, 160 * Sy());
    tx[K] = tx[L] - step.x;
    tz[K] = tz[L] - step.y;
    ty[K] = ty[L] + (tx[K] - tx[L]) * SlopeSecondLinePlan;
    Line(LinePen, tx[L], tz[L], tx[K], tz[K]);
    Line(LinePen, tx[L], ty[L], tx[K], ty[K]);
    WhiteMarks(K);
    WhiteMarks(L);
    LabelsIn(BlackText, 21, Times, Italic, {{tx[K], tz[K], -32, -10, "K ''"}, {tx[K], ty[K], 6, 0, "K '"}});
}

void PlaneThroughM() {
    using namespace ParallelsScene;
    Line(LinePen, tx[M], tz[M], tx[K], tz[K]);
    Line(LinePen, tx[M], ty[M], tx[K], ty[K]);
    WhiteMarks(K);
}

void SecondVariantAnswer() {
    using namespace ParallelsScene;
    TriangleH(SoughtBrush, L, K, M);
    TriangleF(SoughtBrush, L, K, M);
    MarksM(M);
    WhiteMarks(K);
    WhiteMarks(L);
}

// ------------------------------------------------------------ variant 3
void ThirdVariant() {
    using namespace TracesScene;
    tx[FTraceEnd] = 350 * Sx();
    tz[FTraceEnd] = OriginY - 230 * Sy();
    tx[HTraceEnd] = 330 * Sx();
    ty[HTraceEnd] = OriginY + 170 * Sy();
    tx[TracesMeet] = 150 * Sx();
    StoreViewPoint(M, 100, 390, 170);
    SlopeFirstLinePlan = (ty[HTraceEnd] - OriginY) / (tx[HTraceEnd] - tx[TracesMeet]);
    SlopeSecondLineFront = (tz[FTraceEnd] - OriginY) / (tx[FTraceEnd] - tx[TracesMeet]);
    ClearScreen();
    ProjectionAxis(400 * Sx(), AxisPen);
    Path(LinePen, {{tx[FTraceEnd], tz[FTraceEnd]}, {tx[TracesMeet], OriginY}, {tx[HTraceEnd], ty[HTraceEnd]}});
    MarksM(M);
    LabelsIn(BlackText, 22, Times, Italic,
             {{tx[FTraceEnd], tz[FTraceEnd], -15, -27, "f '' (     )"},
              {tx[HTraceEnd], ty[HTraceEnd], -10, 3, "h'  (     )"}});
    Labels(30, Symbol, Regular,
           {{tx[FTraceEnd], tz[FTraceEnd], 20, -32, "S"}, {tx[HTraceEnd], ty[HTraceEnd], 23, -2, "S"}});
    Labels(14, Regular, {{tx[FTraceEnd], tz[FTraceEnd], -5, -15, "0"}, {tx[HTraceEnd], ty[HTraceEnd], 4, 14, "0"}});
    Labels(21, Italic, {{tx[M], ty[M], -12, -25, "M '"}, {tx[M], tz[M], -31, -17, "M ''"}});
    Text2_11Page1();
}

void HorizontalThroughM() {
    using namespace TracesScene;
    tx[HEnd] = tx[M] + 90 * Sx();
    tz[HEnd] = tz[M];
    ty[HEnd] = ty[M] + 90 * Sx() * SlopeFirstLinePlan;
    Line(LinePen, tx[M], tz[M], tx[HEnd] + 30 * Sx(), tz[M]);
    Line(LinePen, tx[M], ty[M], tx[HEnd], ty[HEnd]);
    LabelsIn(BlackText, 21, Times, Italic, {{tx[HEnd], ty[HEnd], -40, -20, "h'"}, {tx[HEnd], tz[M], -40, 4, "h''"}});
    Text2_11Page4();
}

void FrontalThroughM() {
    using namespace TracesScene;
    tx[FEnd] = tx[M] + 120 * Sx();
    ty[FEnd] = ty[M];
    tz[FEnd] = tz[M] + 120 * Sx() * SlopeSecondLineFront;
    DrawLine(tx[M], ty[M], tx[FEnd] + 40 * Sx(), ty[M]);
    DrawLine(tx[M], tz[M], tx[FEnd], tz[FEnd]);
    LabelsIn(BlackText, 19, Times, Italic, {{tx[HEnd], ty[M], -12, -24, "f '"}, {tx[HEnd], tz[FEnd], -18, 20, "f ''"}});
}

void ThirdVariantAnswer() {
    using namespace TracesScene;
    FilledTriangle(ThinPen(White), SoughtBrush, {tx[M], ty[M]}, {tx[HEnd], ty[HEnd]}, {tx[FEnd] + 40 * Sx(), ty[M]});
    FilledTriangle(ThinPen(White), SoughtBrush, {tx[M], tz[M]}, {tx[HEnd] + 30 * Sx(), tz[M]}, {tx[FEnd], tz[FEnd]});
    Line(LinePen, tx[M], tz[M], tx[HEnd] + 20 * Sx(), tz[M]);
    Line(LinePen, tx[M], ty[M], tx[HEnd], ty[HEnd]);
    Line(LinePen, tx[M], ty[M], tx[FEnd] + 30 * Sx(), ty[M]);
    Line(LinePen, tx[M], tz[M], tx[FEnd], tz[FEnd]);
    MarksM(M);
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
const TextLine Page2Formula[] = {{520, 345, "MK | | AB ,  ML | | BC ."}};
const TextLine Page3Lines[] = {
    {470, 300, "В данной плоскости проведём произ-"},
    {440, 320, "вольную прямую  k. Затем определим ис-"},
    {440, 340, "комую плоскость двумя пересекающими-"},
    {440, 360, "ся  прямыми:"},
};
const TextLine Page3Formula[] = {{540, 385, "MK | | k ,  ML | | b ."}};
const TextLine Page4Lines[] = {
    {470, 300, "В данном случае удобно определить"},
    {440, 320, "искомую плоскость  фронталью и гори-"},
    {440, 340, "зонталью, проходящими через точку M ,"},
};
const TextLine Page4Formulas[] = {{560, 365, "f  | |  f"}, {560, 387, "h  | |  h"}};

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

const PageBlock Page4Runs[] = {
    {.height = LargePageBody2, .colour = BlackText, .lines = Page4Formulas, .face = Times, .style = Italic},
};
const PageDescription Page4 = {.height = LargePageBody2,
                               .colour = BlackText,
                               .lines = Page4Lines,
                               .runs = Page4Runs,
                               .setsTextFontHeight = true};
MORLIN_PAGE("2.11", Page4);

}  // namespace

void Text2_11Page1() { PrintPage(Page1); }
void Text2_11Page2() { PrintPage(Page2); }
void Text2_11Page3() { PrintPage(Page3); }

void Text2_11Page4() {
    if (!PrintPage(Page4)) return;
    static const double S1[5] = {3, 2, 3, 3, 0};
    static const double S2[5] = {4, 4, 3, 5, 4};
    static const double S3[5] = {-4, -4, -3, -1, -5};
    const int band = ScaleBand();
    const int subH = Trunc(15 * Sy());
    const int signH = Trunc(25 * Sy());
    // The subscripts and signs go into the formula lines that start at x
    // 560; on windows wider than 4:3 the text grows as ScaleY only, so their
    // distance into the line follows the text's scale, not ScaleX.
    auto inLine = [](double x) { return PageX(560, x); };
    const double firstShift = S1[band] * Sx();
    PrintPiece({subH, Times, Regular}, inLine(608) + firstShift, 374 * Sy(), "0");
    const double secondShift = S2[band] * Sx();
    PrintPiece({subH, Times, Regular}, inLine(613) + secondShift, 396 * Sy(), "0");
    const double signShift = S3[band] * Sx();
    PrintPiece({signH, Symbol, Regular}, inLine(626) + signShift, 363 * Sy(), "(S)");
    PrintPiece({signH, Symbol, Regular}, inLine(632) + signShift, 385 * Sy(), "(S)");
}

void Card2_11() {
    if (!CardShown(11)) return;
    DrawCardFrame(3, 1);
    TextAt(DevX(277), Trunc(552 * Sy() - ScrollPixels), "2.11  Параллельные  плоскости");
    static const CardPoint T1[] = {{335, 671}, {375, 653}, {425, 711}};
    static const CardPoint T2[] = {{370, 668}, {404, 653}, {446, 702}};
    static const CardPoint T3[] = {{370, 588}, {404, 628}, {446, 600}};
    static const CardPoint T4[] = {{335, 574}, {375, 621}, {425, 588}};
    Select(ColorBrush(White));
    Select(CardThickPen2(11));
    DrawCardPolygon(T1);
    DrawCardPolygon(T2);
    DrawCardPolygon(T3);
    DrawCardPolygon(T4);
    Path({{390 * Sx(), CardY2(611)},
          {404 * Sx(), CardY2(628)},
          PixelPt(DevX(446), Trunc(CardY2(600))),
          PixelPt(DevX(414), Trunc(CardY2(595)))});
    Select(CardThinPen2(11));
    static const CardSegment Axis[] = {{280, 635, 510, 635}};
    DrawCardSegments(Axis);
    Select(HoverItem == 11 ? DottedPen(Red) : DottedPen(Blue));
    static const CardSegment Hidden[] = {{370, 588, 390, 611}, {370, 588, 414, 595}, {400, 681, 383, 662}};
    DrawCardSegments(Hidden);
}

void Illustration2_11() { RunStep(Steps); }
