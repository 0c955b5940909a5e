// Illustration 2.8: figures in a plane.  Part one (steps 0-9): a square
// ABCD given by its frontal projection in a plane given by its traces; its
// horizontal projection follows from horizontals of the plane through the
// vertices, for five positions of the frontal trace.  Part two (steps
// 10-12): a plane given by a horizontal and a frontal through A, and a
// triangle KLN of it whose sides are a frontal, a horizontal and a profile
// segment.
#include "browser/card_sketch.h"
#include "chapters/ch02/ch02.h"
#include "kit/drawing.h"

namespace {

// The point table, part by part.  Part one: the point of the axis where
// the traces meet (only its x), the traces' far ends, the square ABCD and
// the points 1 and 2 where the horizontals of D and C meet the frontal
// trace (only their xs).
namespace SquareScene {
enum : int { TracesMeet, FTraceEnd, HTraceEnd, A = 10, B, C, D, DLevelOnTrace, CLevelOnTrace };
}
// Part two: the point A with the ends of its frontal f and horizontal h in
// both views, the triangle KLN, the point 1 where the line through K
// parallel to f meets h, and LPlanY, which keeps only the y of L'.
namespace TriangleScene {
enum : int { A = 1, FFrontEnd, HFrontEnd, FPlanEnd, HPlanEnd, K = 11, L, N, KNOnH = 21, LPlanY };
}

// The square A''B''C''D'' in whole pixels (step 0).
POINT SquareFront[4];
// The slopes of the plane's frontal and horizontal traces (part one);
// in part two, the plan of h and the front view of f (step 11), read by
// step 12.
double FrontalTraceSlope, HorizontalTraceSlope, SlopeOfHPlan, SlopeOfFFront;

constexpr Pen FigurePen = ThickPen(Purple);
constexpr Pen LevelPen = ThickPen(Red);
constexpr Brush FigureBrush = PlaneQuadBrush;

// The frontal trace's label offsets for the five cases (steps 0, 2, 4, 6, 8).
const double FrontalNameOffset[5][2] = {{25, -13}, {20, -13}, {8, 10}, {0, 10}, {-7, 10}};

// Part one's base drawing: axis, traces, the square A''B''C''D'' and labels.
void DrawBase(int caseIndex) {
    using namespace SquareScene;
    ProjectionAxis(ScreenWidth, AxisPen);
    Path(TracePen, {{tx[FTraceEnd], tz[FTraceEnd]}, {tx[TracesMeet], OriginY}, {tx[HTraceEnd], ty[HTraceEnd]}});
    Select(FigurePen);
    Select(FigureBrush);
    DrawPolygon(SquareFront, 4);
    for (int k = A; k <= D; k++) Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[k], tz[k]}});
    if (caseIndex == 0) SelectTextColour(BlackText);
    Labels(21, Regular, {{15 * ScaleX, OriginY, 0, -22, "X"}});
    TraceLabel(tx[HTraceEnd], ty[HTraceEnd], -10, 5, "h'", 12, nullptr, 0, 22, 15, 0);
    TraceLabel(tx[FTraceEnd], tz[FTraceEnd], FrontalNameOffset[caseIndex][0], FrontalNameOffset[caseIndex][1], "f ''",
               7, nullptr, 0, 22, 15, 0);
    Labels(19, Italic,
           {{tx[A], tz[A], -25, -12, "A''"},
            {tx[B], tz[B], -25, -12, "B''"},
            {tx[C], tz[C], 2, -19, "C ''"},
            {tx[D], tz[D], 5, -19, "D''"}});
}

void NewCase(int caseIndex) {
    ClearScreen();
    DrawBase(caseIndex);
    Text2_8Page1();
}

// Label offsets of the construction at steps 1, 3, 7 and 9: A', B', C', D',
// 1'', 1', 2'', 2'.
struct Offsets {
    double d[8][2];
};
const Offsets ConstructionLabels[4] = {
    {{{-23, -10}, {-23, -10}, {5, 3}, {5, -6}, {2, -19}, {2, 3}, {0, 0}, {0, 0}}},
    {{{-23, -8}, {-23, -10}, {5, -1}, {-25, -8}, {2, -19}, {-22, 0}, {2, -19}, {0, 3}}},
    {{{-18, 3}, {-23, -1}, {5, -1}, {5, -5}, {-13, -19}, {-2, 4}, {-13, -19}, {-2, 4}}},
    {{{-20, 1}, {-23, -8}, {5, -1}, {5, -5}, {-10, -19}, {-2, 4}, {-10, -19}, {-2, 4}}},
};

// The horizontal projection A'B'C'D' through the horizontals of D (point 1)
// and, unless C lies on the frontal trace (step 1), of C (point 2).
void Construct(int which) {
    using namespace SquareScene;
    const bool throughC = which == 0;
    const double x1 = tx[TracesMeet] + (tz[D] - OriginY) / FrontalTraceSlope;
    const double x2 = throughC ? tx[C] : tx[TracesMeet] + (tz[C] - OriginY) / FrontalTraceSlope;
    tx[DLevelOnTrace] = x1;
    tx[CLevelOnTrace] = x2;
    ty[A] = OriginY + (tx[A] - x1) * HorizontalTraceSlope;
    ty[D] = OriginY + (tx[D] - x1) * HorizontalTraceSlope;
    ty[B] = OriginY + (tx[B] - x2) * HorizontalTraceSlope;
    ty[C] = OriginY + (tx[C] - x2) * HorizontalTraceSlope;
    Select(LevelPen);
    DrawLine(tx[D], tz[D], x1, tz[D]);
    DrawLine(x1, OriginY, tx[D], ty[D]);
    if (!throughC) {
        DrawLine(tx[C], tz[C], x2, tz[C]);
        DrawLine(x2, OriginY, tx[C], ty[C]);
    }
    POINT squarePlan[4];
    for (int k = 0; k < 4; k++) squarePlan[k] = {Trunc(tx[A + k]), Trunc(ty[A + k])};
    Select(FigurePen);
    Select(FigureBrush);
    DrawPolygon(squarePlan, 4);
    Select(LinkPen);
    DrawLine(x1, tz[D], x1, OriginY);
    if (!throughC) DrawLine(x2, tz[C], x2, OriginY);
    // Vertex links down to the nearer horizontal projection on each vertical.
    if (which <= 1) {
        DrawLine(tx[A], tz[A], tx[A], ty[B]);
        DrawLine(tx[D], tz[D], tx[D], ty[C]);
    } else {
        DrawLine(tx[A], tz[A], tx[A], ty[A]);
        DrawLine(tx[D], tz[D], tx[D], ty[D]);
    }
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[A], ty[A]}});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[A], tz[A]}});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[D], ty[D]}});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{x1, tz[D]}});
    if (!throughC) Dots(ThinPen(DarkBlue), ColorBrush(White), {{x2, tz[C]}});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[D], tz[D]}});
    if (!throughC) Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[C], tz[C]}});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{x1, OriginY}});
    if (!throughC) Dots(ThinPen(DarkBlue), ColorBrush(White), {{x2, OriginY}});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[C], ty[C]}});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[B], ty[B]}});
    const Offsets& o = ConstructionLabels[which];
    Labels(19, Italic,
           {{tx[A], ty[A], o.d[0][0], o.d[0][1], "A'"},
            {tx[B], ty[B], o.d[1][0], o.d[1][1], "B'"},
            {tx[C], ty[C], o.d[2][0], o.d[2][1], "C '"},
            {tx[D], ty[D], o.d[3][0], o.d[3][1], "D'"}});
    Labels(16, Regular, {{x1, tz[D], o.d[4][0], o.d[4][1], "1''"}, {x1, OriginY, o.d[5][0], o.d[5][1], "1'"}});
    if (!throughC)
        Labels(16, Regular, {{x2, tz[C], o.d[6][0], o.d[6][1], "2''"}, {x2, OriginY, o.d[7][0], o.d[7][1], "2'"}});
}

void SetFrontalSlope() {
    using namespace SquareScene;
    FrontalTraceSlope = (tz[FTraceEnd] - OriginY) / (tx[FTraceEnd] - tx[TracesMeet]);
}

// A triangle of three (x, y) corners, filled with the selected brush.
void TriangleOfCorners(double x1, double y1, double x2, double y2, double x3, double y3) {
    const POINT corners[3] = {{Trunc(x1), Trunc(y1)}, {Trunc(x2), Trunc(y2)}, {Trunc(x3), Trunc(y3)}};
    DrawPolygon(corners, 3);
}

}  // namespace

void Card2_8() {
    if (!CardShown(8)) return;
    DrawCardFrame(2, 1);
    CardTextAt(275, 372, "2.8  Фигуры  в  плоскости");
    static const CardSegment Axis[] = {{277, 455, 507, 455}};
    static const CardSegment Traces[] = {{320, 395, 350, 455}, {350, 455, 450, 535}};
    static const CardPoint Triangle[] = {{410, 400}, {440, 455}, {480, 420}};
    Select(ColorBrush(White));
    Select(CardThinPen2(8));
    DrawCardSegments(Axis);
    Select(CardThickPen2(8));
    DrawCardSegments(Traces);
    DrawRectangle(DevX(360), Trunc(CardY2(410)), DevX(395), Trunc(CardY2(445)));
    DrawCardPolygon(Triangle);
}

namespace {

void GivenSquareAndTraces() {
    using namespace SquareScene;
    SetCaption("    2.8  Фигуры  в  плоскости");
    OriginY = 250 * ScaleY;
    tx[TracesMeet] = 330 * ScaleX;
    tx[HTraceEnd] = 50 * ScaleX;
    ty[HTraceEnd] = 530 * ScaleY;
    HorizontalTraceSlope = (ty[HTraceEnd] - OriginY) / (tx[HTraceEnd] - tx[TracesMeet]);
    const double square[4][2] = {{120, 230}, {120, 160}, {190, 160}, {190, 230}};
    for (int k = 0; k < 4; k++) {
        tx[A + k] = square[k][0] * ScaleX;
        tz[A + k] = square[k][1] * ScaleY;
        SquareFront[k] = {Trunc(tx[A + k]), Trunc(tz[A + k])};
    }
    FrontalTraceSlope = (tz[C] - OriginY) / (tx[C] - tx[TracesMeet]);
    tx[FTraceEnd] = tx[TracesMeet] - 300 * ScaleX;
    tz[FTraceEnd] = OriginY + (tx[FTraceEnd] - tx[TracesMeet]) * FrontalTraceSlope;
    DrawBase(0);
    Text2_8Page1();
}

void SquareInPlan() { Construct(0); }

void SecondFrontalTrace() {
    using namespace SquareScene;
    tx[FTraceEnd] += 120 * ScaleX;
    tz[FTraceEnd] -= 30 * ScaleY;
    SetFrontalSlope();
    NewCase(1);
}

void SquareInPlanAgain() { Construct(1); }

void FrontalTraceUpright() {
    using namespace SquareScene;
    // The frontal trace perpendicular to the axis.
    tx[FTraceEnd] = tx[TracesMeet];
    tz[FTraceEnd] -= 20 * ScaleY;
    NewCase(2);
}

void SquareOnEdgeInPlan() {
    using namespace SquareScene;
    ty[A] = OriginY + (tx[A] - tx[TracesMeet]) * HorizontalTraceSlope;
    ty[D] = OriginY + (tx[D] - tx[TracesMeet]) * HorizontalTraceSlope;
    Line(LinkPen, tx[A], tz[A], tx[A], ty[A]);
    DrawLine(tx[D], tz[D], tx[D], ty[D]);
    Line(FigurePen, tx[A], ty[A], tx[D], ty[D]);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[A], tz[A]}});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[D], tz[D]}});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[A], ty[A]}});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[D], ty[D]}});
    Labels(19, Italic, {{tx[A], ty[A], 5, -1, "A' = B'"}, {tx[D], ty[D], 5, -1, "C ' = D'"}});
}

void ThirdFrontalTrace() {
    using namespace SquareScene;
    tz[FTraceEnd] += 5 * ScaleY;
    tx[FTraceEnd] = tx[TracesMeet] + 125 * ScaleX;
    SetFrontalSlope();
    NewCase(3);
}

void SquareInThirdPlane() { Construct(2); }

void TracesInOneLine() {
    using namespace SquareScene;
    // The two traces on one straight line.
    tz[FTraceEnd] += 5 * ScaleY;
    FrontalTraceSlope = HorizontalTraceSlope;
    tx[FTraceEnd] = tx[TracesMeet] + (tz[FTraceEnd] - OriginY) / HorizontalTraceSlope;
    NewCase(4);
}

void SquareInFourthPlane() { Construct(3); }

// ------------------------------- part two: a plane by h and f
void PlaneByHorizontalAndFrontal() {
    using namespace TriangleScene;
    ClearScreen();
    tx[A] = 70 * ScaleX;
    ty[A] = 330 * ScaleY;
    tz[A] = 220 * ScaleY;
    tx[FFrontEnd] = 295 * ScaleX;
    tz[FFrontEnd] = 15 * ScaleY;
    tx[HFrontEnd] = 390 * ScaleX;
    tz[HFrontEnd] = 220 * ScaleY;
    tx[FPlanEnd] = 315 * ScaleX;
    ty[FPlanEnd] = 330 * ScaleY;
    tx[HPlanEnd] = 360 * ScaleX;
    ty[HPlanEnd] = 510 * ScaleY;
    Select(ThinPen(White));
    Select(FigureBrush);
    TriangleOfCorners(tx[A], ty[A], tx[FPlanEnd], ty[FPlanEnd], tx[HPlanEnd], ty[HPlanEnd]);
    TriangleOfCorners(tx[A], tz[A], tx[FFrontEnd], tz[FFrontEnd], tx[HFrontEnd], tz[HFrontEnd]);
    Select(TracePen);
    DrawLine(tx[A], tz[A], tx[FFrontEnd], tz[FFrontEnd]);
    DrawLine(tx[A], tz[A], tx[HFrontEnd], tz[HFrontEnd]);
    DrawLine(tx[A], ty[A], tx[FPlanEnd], ty[FPlanEnd]);
    DrawLine(tx[A], ty[A], tx[HPlanEnd], ty[HPlanEnd]);
    Line(LinkPen, tx[A], tz[A], tx[A], ty[A]);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[A], tz[A]}});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[A], ty[A]}});
    Labels(22, Italic,
           {{tx[A], ty[A], 60, 50, "h'"},
            {tx[A], tz[A], 60, 4, "h''"},
            {tx[A], ty[A], 60, -25, "f '"},
            {tx[A], tz[A], 60, -90, "f ''"}});
    Labels(20, Italic, {{tx[A], ty[A], -25, -12, "A'"}, {tx[A], tz[A], -25, -12, "A''"}});
    Text2_8Page2();
}

void TriangleKLNInFront() {
    using namespace TriangleScene;
    SlopeOfHPlan = (ty[HPlanEnd] - ty[A]) / (tx[HPlanEnd] - tx[A]);
    SlopeOfFFront = (tz[FFrontEnd] - tz[A]) / (tx[FFrontEnd] - tx[A]);
    tx[K] = tx[FFrontEnd] - 60 * ScaleX;
    tz[K] = tz[A] - 30 * ScaleY;
    tx[L] = tx[K];
    tz[L] = tz[A] - 110 * ScaleY;
    tx[N] = tx[K] + (tz[L] - tz[K]) / SlopeOfFFront;
    tz[N] = tz[L];
    Select(TracePen);
    Select(ColorBrush(White));
    TriangleOfCorners(tx[K], tz[K], tx[L], tz[L], tx[N], tz[N]);
    for (int k = K; k <= N; k++) Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[k], tz[k]}});
    Labels(17, Italic,
           {{tx[K], tz[K], 5, -2, "K ''"}, {tx[L], tz[L], -5, -20, "L''"}, {tx[N], tz[N], -12, -20, "N ''"}});
}

void TriangleKLNInPlan() {
    using namespace TriangleScene;
    const Pt knOnHFront = IntersectLines({tx[K], tz[K]}, SlopeOfFFront, {tx[A], tz[A]}, 0);
    tx[KNOnH] = knOnHFront.x;
    tz[KNOnH] = knOnHFront.y;
    ty[KNOnH] = ty[A] + (tx[KNOnH] - tx[A]) * SlopeOfHPlan;
    ty[K] = ty[KNOnH];
    ty[N] = ty[KNOnH];
    ty[LPlanY] = ty[KNOnH] + (tx[L] - tx[N]) * SlopeOfHPlan;
    ty[L] = ty[LPlanY];
    Line(LevelPen, tx[K], tz[K], tx[KNOnH], tz[KNOnH]);
    DrawLine(tx[KNOnH], ty[KNOnH], tx[K], ty[K]);
    Select(LinkPen);
    DrawLine(tx[KNOnH], tz[KNOnH], tx[KNOnH], ty[KNOnH]);
    DrawLine(tx[K], tz[K], tx[K], ty[L]);
    DrawLine(tx[N], tz[N], tx[N], ty[N]);
    Select(TracePen);
    TriangleOfCorners(tx[K], ty[K], tx[L], ty[L], tx[N], ty[N]);
    for (int k = K; k <= N; k++) Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[k], ty[k]}});
    for (int k = K; k <= N; k++) Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[k], tz[k]}});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[KNOnH], tz[KNOnH]}});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[KNOnH], ty[KNOnH]}});
    Labels(17, Italic, {{tx[K], ty[K], -2, 3, "K '"}, {tx[L], ty[L], 5, -17, "L'"}, {tx[N], ty[N], -12, 3, "N '"}});
    Labels(16, Regular, {{tx[KNOnH], tz[KNOnH], -20, 3, "1''"}, {tx[KNOnH], ty[KNOnH], -17, 2, "1'"}});
}

// clang-format off
const StepRoutine Steps[] = {GivenSquareAndTraces, SquareInPlan, SecondFrontalTrace, SquareInPlanAgain, FrontalTraceUpright, SquareOnEdgeInPlan, ThirdFrontalTrace, SquareInThirdPlane, TracesInOneLine, SquareInFourthPlane, PlaneByHorizontalAndFrontal,
                              TriangleKLNInFront, TriangleKLNInPlan};
// clang-format on

}  // namespace

void Illustration2_8() { RunStep(Steps); }

// ------------------------------------------------------------ text pages

namespace {

// 21 * ScaleY; 23 * ScaleY above 1 and 20 * TextScaleY above 1.65.  The
// lines move by -10 * ScaleX when 1.15 < ScaleY <= 1.35 and -15 * ScaleX
// when 1.5 < ScaleY <= 1.65 (float products).
constexpr HeightRule PageHeight = UnfittedHeight(21, 23, 20);
constexpr ShiftRule PageShift = {.v115 = -10, .v15 = -15, .floatProduct = true};

// clang-format off
const TextLine Page1Lines[] = {
    {430, 300, "Для построения второй проекции"},
    {402, 320, "фигуры, лежащей в плоскости, заданной"},
    {402, 340, "следами, удобно использовать"},
    {402, 360, "горизонтали, проходящие через вершины."},
    {430, 380, "Квадрату на фронтальной проекции"},
    {402, 400, "соответствует параллелограмм на"},
    {402, 420, "горизонтальной проекции, так как"},
    {402, 440, "параллельность прямых плоскости"},
    {402, 460, "сохраняется при проецировании на"},
    {402, 480, "любую плоскость проекций."},
};
// clang-format on
const PageDescription Page1 = {.height = PageHeight,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .shift = PageShift,
                               .setsTextFontHeight = true};
MORLIN_PAGE("2.8", Page1);

const TextLine Page2Lines[] = {
    {430, 300, "Плоскость часто задают"},
    {400, 320, "пересекающимися фронталью и"},
    {400, 340, "горизонталью – это удобно, когда нет оси X."},
    {431, 360, "На чертеже показано, как, проведя"},
    {400, 380, "наименьшее число линий, построить"},
    {400, 400, "вторую проекцию треугольника,"},
    {400, 420, "стороны которого – фронталь,"},
    {400, 440, "горизонталь и профильный отрезок."},
};
const PageDescription Page2 = {.height = PageHeight,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .shift = PageShift,
                               .setsTextFontHeight = true};
MORLIN_PAGE("2.8", Page2);

}  // namespace

void Text2_8Page1() { PrintPage(Page1); }
void Text2_8Page2() { PrintPage(Page2); }
