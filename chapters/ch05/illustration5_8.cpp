// Illustration 5.8: coincidence used backwards.  The plane of the traces is
// turned about h0 into the horizontal plane; a circle drawn there is carried
// back point by point with horizontal lines of the plane, giving its two
// projections, ellipses.  Seven cycles restore twelve points, each cycle
// ending with a redraw of what has been restored; then 251 points give the
// ellipses and the final picture.
#include "chapters/ch05/ch05.h"
#include "kit/drawing.h"

#include <cmath>

namespace {

const Drawing plan(DevicePixels);

// The point table: plans and the coincided plane in tx/ty, front views in
// tx/tz.  The point of X where the traces meet, the end of h0, the top of
// f0 (only x and z); A on f0 (A' on X), A coincided and the end of the
// coincided f0.  For each restored point K of the circle: K coincided, the
// coincided N where its horizontal meets the coincided f0, N (only x: N'
// is on X, N'' at K's height), a point of the line square to h0' on which
// the horizontals' plans end, that end, and K itself (K', K''); a cycle
// that carries a pair keeps its other point's K, restored first, in Mate
// and its coincided point in MateCoincided.
// clang-format off
enum : int {
    TracesMeet, HTraceEnd, FTraceTop, A, ACoincided, FTraceCoincidedEnd, KCoincided = 10, NCoincided, N, HEndsLine,
    HEnd, K, Mate, MateCoincided = 20,
};
// clang-format on

constexpr Pen HorizontalPen = ThickPen(Magenta);
constexpr Pen PathPen = ThickPen(Green);
constexpr Pen CirclePen = ThickPen(DarkBlue);
constexpr Brush CircleBrush = KhakiBrush;

// The slopes of the plane's horizontal trace h0', its frontal trace f0''
// and the turned frontal trace; the circle drawn in the turned plane, its
// centre and radius.
double SlopeH0, SlopeF0, SlopeF0Turned;
double CircleX, CircleY, CircleRadius;
// Each restored point as a triple: on the circle, then its horizontal and
// frontal projections (whole pixels), kept for the redraws of later cycles.
POINT RestoredPoints[36];
// The circle's 251 restored points as the ellipses of its projections, whole
// pixels, kept for the final picture.
POINT PlanEllipse[251], FrontEllipse[251];


void FrontalBarTrace() {
    Line(ThickPen(Teal), tx[TracesMeet], OriginY, tx[FTraceCoincidedEnd], ty[FTraceCoincidedEnd]);
}
void FrontalBarLabel() {
    LabelBar({tx[FTraceCoincidedEnd], ty[FTraceCoincidedEnd]}, -40, -27, -27);
    plan.Labels(21, Times, Italic, {{FTraceCoincidedEnd, -40, -27, "f"}});
    plan.Labels(15, Times, Regular, {{FTraceCoincidedEnd, -32, -17, "0"}});
}
void TraceLines() {
    ProjectionAxis(420 * ScaleX);
    Select(ThickPen(DarkBlue));
    DrawLine(tx[FTraceTop], tz[FTraceTop], tx[TracesMeet], OriginY);
    PathTo({tx[HTraceEnd], ty[HTraceEnd]});
}
void FilledCircle() {
    Select(CirclePen);
    Select(CircleBrush);
    DrawCircle(CircleX, CircleY, CircleRadius);
}

// Carries the rabatted point (kx, ky) back: the coincided N, N' (its
// height N'' = K'' goes to tz[K]), the end of h' and K' into the point
// table.
void Restore(double kx, double ky) {
    plan.Set(NCoincided, Meet({tx[TracesMeet], OriginY}, SlopeF0Turned, {kx, ky}, SlopeH0));
    tx[N] = tx[NCoincided] - (OriginY - ty[NCoincided]) * SlopeH0;
    tz[K] = OriginY + (tx[N] - tx[TracesMeet]) * SlopeF0;
    plan.Set(HEnd, Meet({tx[N], OriginY}, SlopeH0, {tx[HEndsLine], ty[HEndsLine]}, -1 / SlopeH0));
    plan.Set(K, Meet({kx, ky}, -1 / SlopeH0, {tx[HEnd], ty[HEnd]}, SlopeH0));
}

// The cycles: the index of their first triple of RestoredPoints, whether they carry a
// pair, and the angle of the first point (in units of Pi; 0 for the ends of
// the diameters).
struct Cycle {
    int j;
    bool pair;
    double angle;
};
// clang-format off
const Cycle Cycles[7] = {{0, false, 0}, {1, false, 0}, {2, true, 0}, {4, true, 0.4},
                         {6, true, 0.55}, {8, true, 0.825}, {10, true, 0.975}};
// clang-format on

void StoreTriple(int j, double kx, double ky, double px, double py, double fz) {
    RestoredPoints[3 * j] = {Trunc(kx), Trunc(ky)};
    RestoredPoints[3 * j + 1] = {Trunc(px), Trunc(py)};
    RestoredPoints[3 * j + 2] = {Trunc(px), Trunc(fz)};
}

// Finds the rabatted point(s) of the cycle and carries them back.
void ComputeCycle(int cycle) {
    const Cycle& cy = Cycles[cycle];
    if (cycle < 2) {
        const Crossings ends = PointsAlong({CircleX, CircleY}, -1 / SlopeH0, CircleRadius);
        tx[KCoincided] = cycle == 0 ? ends.b.x : ends.a.x;
        ty[KCoincided] = cycle == 0 ? ends.b.y : ends.a.y;
    } else if (cycle == 2) {
        const Crossings ends2 = PointsAlong({CircleX, CircleY}, SlopeH0, CircleRadius);
        plan.Set(KCoincided, ends2.a);
        plan.Set(MateCoincided, ends2.b);
    } else {
        tx[KCoincided] = CircleX + CircleRadius * std::cos(cy.angle * Pi);
        ty[KCoincided] = CircleY + CircleRadius * std::sin(cy.angle * Pi);
        const Crossings mateCrossings = IntersectLineCircle({CircleX, CircleY}, CircleRadius,
                                                            {tx[KCoincided], ty[KCoincided]}, SlopeH0);
        plan.Set(MateCoincided, mateCrossings.b);
    }
    if (cy.pair) {
        Restore(tx[MateCoincided], ty[MateCoincided]);
        tx[Mate] = tx[K];
        ty[Mate] = ty[K];
        tz[Mate] = tz[K];
    }
    Restore(tx[KCoincided], ty[KCoincided]);
    StoreTriple(cy.j, tx[KCoincided], ty[KCoincided], tx[K], ty[K], tz[K]);
    if (cy.pair) StoreTriple(cy.j + 1, tx[MateCoincided], ty[MateCoincided], tx[Mate], ty[Mate], tz[Mate]);
}

void DrawHorizontalBar(int cycle) {
    plan.Line(HorizontalPen, KCoincided, NCoincided);
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[KCoincided], ty[KCoincided]}}, FloatScaled{3});
    if (Cycles[cycle].pair)
        Dots(ThinPen(Red), ColorBrush(Red), {{tx[MateCoincided], ty[MateCoincided]}}, FloatScaled{3});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[NCoincided], ty[NCoincided]}}, FloatScaled{3});
}

// Phase 1-5 of cycle c: the rabatted horizontal, N's path, h' and h'', K's
// path, and the redraw with every point restored so far.
void CyclePhase(int cycle, int phase) {
    const bool pair = Cycles[cycle].pair;
    switch (phase) {
    case 1: DrawHorizontalBar(cycle); break;
    case 2:
        Select(PathPen);
        DrawLine(tx[NCoincided], ty[NCoincided], tx[N], OriginY);
        DrawLine(tx[N], OriginY, tx[N], tz[K]);
        Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[N], OriginY}, {tx[N], tz[K]}, {tx[NCoincided], ty[NCoincided]}},
             FloatScaled{3});
        break;
    case 3:
        Select(HorizontalPen);
        DrawLine(tx[N], OriginY, tx[HEnd], ty[HEnd]);
        DrawLine(tx[N], tz[K], tx[HEnd], tz[K]);
        Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[N], OriginY}, {tx[N], tz[K]}}, FloatScaled{3});
        break;
    case 4:
        Select(PathPen);
        plan.Line(KCoincided, K);
        DrawLine(tx[K], ty[K], tx[K], tz[K]);
        if (pair) {
            plan.Line(MateCoincided, Mate);
            DrawLine(tx[Mate], ty[Mate], tx[Mate], tz[Mate]);
        }
        Dots(ThinPen(Red), ColorBrush(Red), {{tx[K], ty[K]}, {tx[K], tz[K]}}, FloatScaled{3});
        if (pair) {
            Dots(ThinPen(Red), ColorBrush(Red), {{tx[Mate], ty[Mate]}, {tx[Mate], tz[Mate]}}, FloatScaled{3});
        }
        Dots(ThinPen(Red), ColorBrush(Red), {{tx[KCoincided], ty[KCoincided]}}, FloatScaled{3});
        if (pair) Dots(ThinPen(Red), ColorBrush(Red), {{tx[MateCoincided], ty[MateCoincided]}}, FloatScaled{3});
        break;
    case 5: {
        WhiteRectPx(0, 0, 440 * ScaleX, ScreenHeight);
        DrawPlaneTraces();
        FilledCircle();
        FrontalBarTrace();
        const int n = Cycles[cycle].j + (pair ? 2 : 1);
        for (int k = 0; k < 3 * n; ++k)
            Dots(ThinPen(Red), ColorBrush(Red), {PixelPt(RestoredPoints[k])}, FloatScaled{3});
        FrontalBarLabel();
        break;
    }
    default: break;
    }
}

void DrawEllipses() {
    Select(CirclePen);
    Select(CircleBrush);
    FillPointPath(PlanEllipse);
    FillPointPath(FrontEllipse);
    Select(CirclePen);
    DrawPointPath(PlanEllipse);
    DrawPointPath(FrontEllipse);
}

const TextLine Page1Heading[] = {{460, 30, "Задача:"}};
const TextLine Page1Lines[] = {
    {525, 30, "Восстановить  проекции"},
    {460, 50, "окружности,  которая  принадле-"},
};
// The plane's Σ follows the words before it, the comma its ink.
// clang-format off
const SetLine Page1SetLines[] = {
    {460, 460, 70, BlackText, {{RunFont::Body, 0, "жит плоскости"}, {SetFont(FixedHeight(23), Symbol, Regular), 5, "S", -2},
                               {RunFont::Body, 1, ",  заданной  следами."}}},
};
// clang-format on

const TextLine Page2Heading[] = {{460, 98, "Решение:"}, {465, 118, "1)"}};
const TextLine Page2Lines[] = {
    {488, 118, "Строим  совмещённое  положение"},
    {465, 138, "одного  из  следов  (например,  фрон-"},
    {465, 158, "тального)  по  любой  его  точке."},
};

const TextLine Page3Heading[] = {{465, 180, "2)"}};
// clang-format off
const TextLine Page3Lines[] = {
    {488, 180, "По  совмещённому  положению  фи-"},
    {465, 200, "гуры  (здесь  -  окружности)  восста-"},
    {465, 220, "навливаем  её  проекции  по  точкам"},
    {465, 240, "с  помощью  горизонталей  плоскости"},
    {465, 260, "(можно  было  бы  воспользоваться"},
    {465, 280, "и  фронталями)."},
};
// clang-format on

// The heading pieces in blue, then the rows in black.
constexpr COLORREF HeadingBlue = BlueText;

const PageBlock Page1Rows[] = {{PageBody, BlackText, Page1Lines}};
const PageDescription Page1 = {.height = PageBody,
                               .colour = HeadingBlue,
                               .lines = Page1Heading,
                               .runs = Page1Rows,
                               .setsTextFontHeight = true,
                               .setLines = Page1SetLines};
const PageDescription Page2 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .setsTextFontHeight = true,
                               .heading = Page2Heading,
                               .headingColour = HeadingBlue};
const PageDescription Page3 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page3Lines,
                               .setsTextFontHeight = true,
                               .heading = Page3Heading,
                               .headingColour = HeadingBlue};
MORLIN_PAGE("5.8", Page1);
MORLIN_PAGE("5.8", Page2);
MORLIN_PAGE("5.8", Page3);

}  // namespace

void Text5_8Page1() { PrintPage(Page1); }
void Text5_8Page2() { PrintPage(Page2); }
void Text5_8Page3() { PrintPage(Page3); }

void DrawPlaneTraces() {
    TraceLines();
    SelectTextColour(BlackText);
    Labels(21, Times, Italic,
           {{tx[FTraceTop], tz[FTraceTop], -40, -27, "f ''"}, {tx[HTraceEnd], ty[HTraceEnd], -35, 6, "h'"}});
    Labels(15, Times, Regular,
           {{tx[FTraceTop], tz[FTraceTop], -32, -17, "0"}, {tx[HTraceEnd], ty[HTraceEnd], -23, 17, "0"}});
}

namespace {

void Given() {
    SetCaption("   5.8  Способ  совмещения");
    OriginY = 210 * ScaleY;
    tx[TracesMeet] = 320 * ScaleX;
    tx[HTraceEnd] = 110 * ScaleX;
    ty[HTraceEnd] = OriginY + 308 * ScaleY;
    tx[FTraceTop] = 100 * ScaleX;
    tz[FTraceTop] = OriginY - 165 * ScaleY;
    SlopeH0 = (ty[HTraceEnd] - OriginY) / (tx[HTraceEnd] - tx[TracesMeet]);
    SlopeF0 = (tz[FTraceTop] - OriginY) / (tx[FTraceTop] - tx[TracesMeet]);
    DrawPlaneTraces();
    Text5_8Page1();
}

void PointAOfFrontalTrace() {
    tx[A] = tx[TracesMeet] - 66 * ScaleX;
    tz[A] = OriginY + (tx[A] - tx[TracesMeet]) * SlopeF0;
    Line(PathPen, tx[A], tz[A], tx[A], OriginY);
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[A], tz[A]}, {tx[A], OriginY}}, FloatScaled{3});
    Labels(21, Times, Italic, {{tx[A], tz[A], -6, -27, "A''"}, {tx[A], OriginY, 10, -22, "A'"}});
    Text5_8Page2();
}

void CoincidedA() {
    const double radius = std::hypot(tx[A] - tx[TracesMeet], tz[A] - OriginY);
    const Crossings aCoincidedCrossings = IntersectLineCircle({tx[TracesMeet], OriginY}, radius, {tx[A], OriginY},
                                                              -1 / SlopeH0);
    plan.Set(ACoincided, aCoincidedCrossings.b);
    SlopeF0Turned = (ty[ACoincided] - OriginY) / (tx[ACoincided] - tx[TracesMeet]);
    tx[FTraceCoincidedEnd] = tx[ACoincided] + 140 * ScaleX;
    ty[FTraceCoincidedEnd] = OriginY + (tx[FTraceCoincidedEnd] - tx[TracesMeet]) * SlopeF0Turned;
    Select(PathPen);
    DrawCircleArcBetweenSlopes(tx[TracesMeet], OriginY, radius, SlopeF0Turned, SlopeF0, FirstToSecond);
    DrawLine(tx[A], OriginY, tx[ACoincided], ty[ACoincided]);
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[ACoincided], ty[ACoincided]}, {tx[A], tz[A]}, {tx[A], OriginY}},
         FloatScaled{3});
    LabelBar({tx[ACoincided], ty[ACoincided]}, 14, 25, -7);
    plan.Labels(21, Times, Italic, {{ACoincided, 13, -8, "A"}});
}

void CoincidedFrontalTrace() {
    FrontalBarTrace();
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[ACoincided], ty[ACoincided]}}, FloatScaled{3});
    FrontalBarLabel();
}

void TracesAgain() {
    WhiteRectPx(tx[A] - 20 * ScaleX, tz[A] - 40 * ScaleY, tx[ACoincided] + 50 * ScaleX, ty[ACoincided] + 20 * ScaleY);
    TraceLines();
    FrontalBarTrace();
}

void GivenCircle() {
    CircleX = tx[TracesMeet];
    CircleY = OriginY + 200 * ScaleY;
    CircleRadius = 66 * ScaleY;
    tx[HEndsLine] = tx[TracesMeet];
    ty[HEndsLine] = OriginY + 385 * ScaleY;
    FilledCircle();
    Text5_8Page3();
}

// Steps 6-41: the restoring cycles, six phases of the first (6-11), then
// five of each further cycle.
void CycleStep() {
    const int s = StepIndex;
    const int cycle = s < 12 ? 0 : 1 + (s - 12) / 5;
    const int phase = s < 12 ? s - 6 : (s - 12) % 5 + 1;
    if (s == 6 || (s >= 12 && phase == 1)) ComputeCycle(cycle);
    if (s == 6) Dots(ThinPen(Red), ColorBrush(Red), {{tx[KCoincided], ty[KCoincided]}}, FloatScaled{3});
    else CyclePhase(cycle, phase);
}

void Ellipses() {
    const double angleStep = 0.008 * Pi;
    for (int i = 0; i <= 250; ++i) {
        const double t = i * angleStep;
        Restore(CircleX + CircleRadius * std::cos(t), CircleY + CircleRadius * std::sin(t));
        PlanEllipse[i] = {Trunc(tx[K]), Trunc(ty[K])};
        FrontEllipse[i] = {Trunc(tx[K]), Trunc(tz[K])};
    }
    DrawEllipses();
    for (int k = 0; k < 36; ++k) Dots(ThinPen(Red), ColorBrush(Red), {PixelPt(RestoredPoints[k])}, FloatScaled{3});
}

void Answer() {
    WhiteRectPx(0, 0, 440 * ScaleX, ScreenHeight);
    DrawPlaneTraces();
    FrontalBarTrace();
    DrawEllipses();
    FilledCircle();
    FrontalBarLabel();
}

const StepRoutine Steps[] = {
    Given,       PointAOfFrontalTrace,
    CoincidedA,  CoincidedFrontalTrace,
    TracesAgain, GivenCircle,
    CycleStep,   CycleStep,
    CycleStep,   CycleStep,
    CycleStep,   CycleStep,
    CycleStep,   CycleStep,
    CycleStep,   CycleStep,
    CycleStep,   CycleStep,
    CycleStep,   CycleStep,
    CycleStep,   CycleStep,
    CycleStep,   CycleStep,
    CycleStep,   CycleStep,
    CycleStep,   CycleStep,
    CycleStep,   CycleStep,
    CycleStep,   CycleStep,
    CycleStep,   CycleStep,
    CycleStep,   CycleStep,
    CycleStep,   CycleStep,
    CycleStep,   CycleStep,
    CycleStep,   CycleStep,
    Ellipses,    Answer,
};
static_assert(sizeof Steps / sizeof Steps[0] == 44, "six steps, thirty-six of the cycles, two closing ones");

}  // namespace

void Illustration5_8() { RunStep(Steps); }
