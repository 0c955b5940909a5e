// Illustration 2.8: figures in a plane.  Part one: a square ABCD given by
// its frontal projection in a plane given by its traces; its horizontal
// projection follows from horizontals of the plane through the vertices,
// for five positions of the frontal trace.  Part two (from
// PlaneByHorizontalAndFrontal on): a plane given by a horizontal and a
// frontal through A, and a triangle KLN of it whose sides are a frontal, a
// horizontal and a profile segment.
#include "browser/card_sketch.h"
#include "chapters/ch02/ch02.h"
#include "kit/drawing.h"
#include "kit/space.h"

namespace {

// The axis, at one design height in both parts.
constexpr double AxisY = 250;
// ----------------------------------------------------------------- givens
// Part one: where the traces meet the axis and h' ends; the square's front
// A''B''C''D''.  The frontal trace takes five places, a press each: through
// C'' out to FirstTraceRun left of the meet; moved by SecondTraceMove;
// upright, UprightTraceDrop lower; ThirdTraceRight right of the meet,
// ThirdTraceDrop lower; and in one line with h', OneLineTraceDrop lower.
constexpr double TracesMeetX = 330;
constexpr Pt HTraceEnd0 = {50, 530};
constexpr Pt SquareA = {120, 230}, SquareB = {120, 160}, SquareC = {190, 160}, SquareD = {190, 230};
constexpr double FirstTraceRun = 300;
constexpr Pt SecondTraceMove = {120, -30};
constexpr double UprightTraceDrop = -20, ThirdTraceRight = 125, ThirdTraceDrop = 5, OneLineTraceDrop = 5;
enum class TracePlace { ThroughC, Moved, Upright, Right, InOneLine };
// Part two: A with the ends of its frontal f and horizontal h in both
// views; K'' KBeforeF left of f'''s end and KBelowA under A'', L'' under K''
// LBelowA under A'', N'' on the frontal through K'' at L's height.
constexpr Pt3 GivenA = {70, 330, 220};
constexpr Pt FFrontEnd0 = {295, 15}, HFrontEnd0 = {390, 220}, FPlanEnd0 = {315, 330}, HPlanEnd0 = {360, 510};
constexpr double KBeforeF = 60, KBelowA = 30, LBelowA = 110;


// Each part keeps its points in design units, in a table of its own (an
// entry's x in both views, its y in the plan, its z in the front view).
// Part one: the point of the axis where the traces meet, the traces' far
// ends, the square ABCD and the points 1 and 2 where the horizontals of D
// and C meet the frontal trace (1'' and 2'' in the front view, 1' and 2'
// on the axis in the plan).
namespace SquareScene {
enum : int { TracesMeet, FTraceEnd, HTraceEnd, A, B, C, D, DLevelOnTrace, CLevelOnTrace, PointCount };
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);
}  // namespace SquareScene
// Part two: the point A with the ends of its frontal f and horizontal h in
// both views, the triangle KLN and the point 1 where the line through K
// parallel to f meets h.
namespace TriangleScene {
enum : int { A, FFrontEnd, HFrontEnd, FPlanEnd, HPlanEnd, K, L, N, KNOnH, PointCount };
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);
}  // namespace TriangleScene

// The slopes of part two's plan of h and front view of f.
double SlopeOfHPlan() { return TriangleScene::plan.Slope(TriangleScene::A, TriangleScene::HPlanEnd); }
double SlopeOfFFront() { return TriangleScene::front.Slope(TriangleScene::A, TriangleScene::FFrontEnd); }

constexpr Pen FigurePen = ThickPen(Purple);
constexpr Pen LevelPen = ThickPen(Red);
// A point is an open dot.
constexpr Pen PointPen = ThinPen(DarkBlue);
constexpr Brush OpenDotBrush = ColorBrush(White);
constexpr Brush FigureBrush = PlaneQuadBrush;
// The plane of h and f is a field without an outline of its own: its edge
// is drawn in the paper's white, and the traces over it.
constexpr Pen FieldEdgePen = ThinPen(White);

// The frontal trace's label offsets for the five cases, in the order of
// their steps (GivenSquareAndTraces, SecondFrontalTrace,
// FrontalTraceUpright, ThirdFrontalTrace, TracesInOneLine).
const double FrontalNameOffset[5][2] = {{25, -13}, {20, -13}, {8, 10}, {0, 10}, {-7, 10}};

// A trace's name at the end of the trace, entry i of the view.
void NameTrace(const View& view, int i, double dx, double dy, const char* name, double subDx) {
    view.Labels(22, Times, Italic, {{i, dx, dy, name}});
    view.Labels(15, Times, Regular, {{i, dx + subDx, dy + 10, "0"}});
}

// Part one's base drawing: axis, traces, the square A''B''C''D'' and labels.
void DrawBase(int caseIndex) {
    using namespace SquareScene;
    plan.LineAcross(AxisPen, AxisY);
    front.Path(TracePen, {front.Stored(FTraceEnd), front.Stored(TracesMeet), plan.Stored(HTraceEnd)});
    Select(FigurePen);
    Select(FigureBrush);
    front.Polygon({A, B, C, D});
    front.Dots(PointPen, OpenDotBrush, {A, B, C, D});
    if (caseIndex == 0) SelectTextColour(BlackText);
    plan.Labels(21, Times, Regular, {{Pt{15, AxisY}, 0, -22, "X"}});
    NameTrace(plan, HTraceEnd, -10, 5, "h'", 12);
    NameTrace(front, FTraceEnd, FrontalNameOffset[caseIndex][0], FrontalNameOffset[caseIndex][1], "f''", 7);
    front.Labels(19, Times, Italic,
                 {{A, -25, -12, "A''"}, {B, -25, -12, "B''"}, {C, 2, -19, "C''"}, {D, 5, -19, "D''"}});
}

void NewCase(int caseIndex) {
    ClearScreen();
    DrawBase(caseIndex);
    Text2_8Page1();
}

// Label offsets of the construction in SquareInPlan, SquareInPlanAgain,
// SquareInThirdPlane and SquareInFourthPlane: A', B', C', D', 1'', 1', 2'',
// 2'.
struct Offsets {
    double d[8][2];
};
const Offsets ConstructionLabels[4] = {
    {{{-23, -10}, {-23, -10}, {5, 3}, {5, -6}, {2, -19}, {2, 3}, {0, 0}, {0, 0}}},
    {{{-23, -8}, {-23, -10}, {5, -1}, {-25, -8}, {2, -19}, {-22, 0}, {2, -19}, {0, 3}}},
    {{{-18, 3}, {-23, -1}, {5, -1}, {5, -5}, {-13, -19}, {-2, 4}, {-13, -19}, {-2, 4}}},
    {{{-20, 1}, {-23, -8}, {5, -1}, {5, -5}, {-10, -19}, {-2, 4}, {-10, -19}, {-2, 4}}},
};

// The slopes of part one's traces in the front view and the plan.
struct TraceSlopes {
    double frontal, horizontal;
};

// Entry `into` := where the horizontal of the plane at the level of entry
// `level` meets the frontal trace: in the front view at that level, in the
// plan on the axis.
void LevelOnFrontalTrace(int into, int level, double frontalSlope) {
    using namespace SquareScene;
    front.Set(into, P[TracesMeet].x + (P[level].z - AxisY) / frontalSlope, P[level].z);
    P[into].y = AxisY;
}

// Part one with the frontal trace at `place`: the traces, the square, and
// its plan through the horizontals of D (point 1) and, unless C'' lies on
// the frontal trace, of C (point 2); with the trace upright, the square's
// plan on h'.  Each place of the trace is found from the one before.
void BuildSquareScene(TracePlace place) {
    using namespace SquareScene;
    P[TracesMeet] = {TracesMeetX, AxisY, AxisY};
    plan.Set(HTraceEnd, HTraceEnd0);
    front.Set(A, SquareA);
    front.Set(B, SquareB);
    front.Set(C, SquareC);
    front.Set(D, SquareD);
    const double horizontal = plan.Slope(TracesMeet, HTraceEnd);
    double frontal = front.Slope(TracesMeet, C);
    front.PointAtX(FTraceEnd, TracesMeet, frontal, P[TracesMeet].x - FirstTraceRun);
    if (place >= TracePlace::Moved) {
        front.Set(FTraceEnd, front.Stored(FTraceEnd) + SecondTraceMove);
        frontal = front.Slope(TracesMeet, FTraceEnd);
    }
    if (place >= TracePlace::Upright) front.Set(FTraceEnd, P[TracesMeet].x, P[FTraceEnd].z + UprightTraceDrop);
    if (place >= TracePlace::Right) {
        front.Set(FTraceEnd, P[TracesMeet].x + ThirdTraceRight, P[FTraceEnd].z + ThirdTraceDrop);
        frontal = front.Slope(TracesMeet, FTraceEnd);
    }
    if (place >= TracePlace::InOneLine) {
        P[FTraceEnd].z += OneLineTraceDrop;
        frontal = horizontal;
        P[FTraceEnd].x = P[TracesMeet].x + (P[FTraceEnd].z - AxisY) / horizontal;
    }
    if (place == TracePlace::Upright) {
        plan.PointAtX(A, TracesMeet, horizontal, P[A].x);
        plan.PointAtX(D, TracesMeet, horizontal, P[D].x);
        return;
    }
    LevelOnFrontalTrace(DLevelOnTrace, D, frontal);
    if (place == TracePlace::ThroughC) P[CLevelOnTrace] = Pt3{P[C].x, AxisY, P[C].z};
    else LevelOnFrontalTrace(CLevelOnTrace, C, frontal);
    plan.PointAtX(A, DLevelOnTrace, horizontal, P[A].x);
    plan.PointAtX(D, DLevelOnTrace, horizontal, P[D].x);
    plan.PointAtX(B, CLevelOnTrace, horizontal, P[B].x);
    plan.PointAtX(C, CLevelOnTrace, horizontal, P[C].x);
}

// Part two: A with its frontal and horizontal; the triangle KLN, whose side
// KN is a frontal (K and N on one level line of the plane through the
// point 1 of h), KL a profile segment and LN a horizontal.
void BuildTriangleScene() {
    using namespace TriangleScene;
    P[A] = GivenA;
    front.Set(FFrontEnd, FFrontEnd0);
    front.Set(HFrontEnd, HFrontEnd0);
    plan.Set(FPlanEnd, FPlanEnd0);
    plan.Set(HPlanEnd, HPlanEnd0);
    const double slopeOfFFront = SlopeOfFFront();
    const double slopeOfHPlan = SlopeOfHPlan();
    front.Set(K, P[FFrontEnd].x - KBeforeF, P[A].z - KBelowA);
    front.Set(L, P[K].x, P[A].z - LBelowA);
    front.Set(N, PointAtY(front.Stored(K), slopeOfFFront, P[L].z));
    front.Meet(KNOnH, K, slopeOfFFront, A, 0);
    plan.PointAtX(KNOnH, A, slopeOfHPlan, P[KNOnH].x);
    P[K].y = P[KNOnH].y;
    P[N].y = P[KNOnH].y;
    plan.PointAtX(L, N, slopeOfHPlan, P[L].x);
}

// The horizontal projection A'B'C'D' through the horizontals of D (point 1)
// and, unless C lies on the frontal trace, of C (point 2).
// `which` counts the four places of the trace that draw it (all but the
// upright one).
void SquareThroughHorizontals(int which) {
    using namespace SquareScene;
    const bool throughC = which == 0;
    Select(LevelPen);
    front.Line(D, DLevelOnTrace);
    plan.Line(DLevelOnTrace, D);
    if (!throughC) {
        front.Line(C, CLevelOnTrace);
        plan.Line(CLevelOnTrace, C);
    }
    Select(FigurePen);
    Select(FigureBrush);
    plan.Polygon({A, B, C, D});
    Select(LinkPen);
    TwoViewLink(front, plan, DLevelOnTrace);
    if (!throughC) TwoViewLink(front, plan, CLevelOnTrace);
    // Vertex links down to the nearer horizontal projection on each vertical.
    if (which <= 1) {
        plan.Line(front.Stored(A), Pt{P[A].x, P[B].y});
        plan.Line(front.Stored(D), Pt{P[D].x, P[C].y});
    } else {
        TwoViewLink(front, plan, A);
        TwoViewLink(front, plan, D);
    }
    plan.Dots(PointPen, OpenDotBrush, {A});
    front.Dots(PointPen, OpenDotBrush, {A});
    plan.Dots(PointPen, OpenDotBrush, {D});
    front.Dots(PointPen, OpenDotBrush, {DLevelOnTrace});
    if (!throughC) front.Dots(PointPen, OpenDotBrush, {CLevelOnTrace});
    front.Dots(PointPen, OpenDotBrush, {D});
    if (!throughC) front.Dots(PointPen, OpenDotBrush, {C});
    plan.Dots(PointPen, OpenDotBrush, {DLevelOnTrace});
    if (!throughC) plan.Dots(PointPen, OpenDotBrush, {CLevelOnTrace});
    plan.Dots(PointPen, OpenDotBrush, {C, B});
    const Offsets& o = ConstructionLabels[which];
    plan.Labels(19, Times, Italic,
                {{A, o.d[0][0], o.d[0][1], "A'"},
                 {B, o.d[1][0], o.d[1][1], "B'"},
                 {C, o.d[2][0], o.d[2][1], "C'"},
                 {D, o.d[3][0], o.d[3][1], "D'"}});
    front.Labels(16, Times, Regular, {{DLevelOnTrace, o.d[4][0], o.d[4][1], "1''"}});
    plan.Labels(16, Times, Regular, {{DLevelOnTrace, o.d[5][0], o.d[5][1], "1'"}});
    if (!throughC) {
        front.Labels(16, Times, Regular, {{CLevelOnTrace, o.d[6][0], o.d[6][1], "2''"}});
        plan.Labels(16, Times, Regular, {{CLevelOnTrace, o.d[7][0], o.d[7][1], "2'"}});
    }
}


}  // namespace

// The card: the axis in the thin pen; the plane's traces, a square and a
// triangle in it in the thick pen.
void Card2_8() {
    // clang-format off
    static const CardStroke Sketch[] = {
        {'t', 'L', 2, {277, 455, 507, 455}},
        {'T', 'L', 2, {320, 395, 350, 455}},
        {0, 'L', 2, {350, 455, 450, 535}},
        {0, 'R', 0, {360, 410, 395, 445}},
        {0, 'Q', 3, {410, 400, 440, 455, 480, 420}},
    };
    // clang-format on
    DrawCard(8, 275, 372, "2.8  Фигуры  в  плоскости", 0, 0, nullptr, Sketch);
}

namespace {

void GivenSquareAndTraces() {
    using namespace SquareScene;
    BuildSquareScene(TracePlace::ThroughC);
    SetCaption("    2.8  Фигуры  в  плоскости");
    DrawBase(0);
    Text2_8Page1();
}

void SquareInPlan() { SquareThroughHorizontals(0); }

void SecondFrontalTrace() {
    BuildSquareScene(TracePlace::Moved);
    NewCase(1);
}

void SquareInPlanAgain() { SquareThroughHorizontals(1); }

void FrontalTraceUpright() {
    // The frontal trace perpendicular to the axis.
    BuildSquareScene(TracePlace::Upright);
    NewCase(2);
}

void SquareOnEdgeInPlan() {
    using namespace SquareScene;
    TwoViewLink(LinkPen, front, plan, A);
    TwoViewLink(front, plan, D);
    plan.Line(FigurePen, A, D);
    front.Dots(PointPen, OpenDotBrush, {A, D});
    plan.Dots(PointPen, OpenDotBrush, {A, D});
    plan.Labels(19, Times, Italic, {{A, 5, -1, "A' = B'"}, {D, 5, -1, "C' = D'"}});
}

void ThirdFrontalTrace() {
    BuildSquareScene(TracePlace::Right);
    NewCase(3);
}

void SquareInThirdPlane() { SquareThroughHorizontals(2); }

void TracesInOneLine() {
    // The two traces on one straight line.
    BuildSquareScene(TracePlace::InOneLine);
    NewCase(4);
}

void SquareInFourthPlane() { SquareThroughHorizontals(3); }

// ------------------------------- part two: a plane by h and f
void PlaneByHorizontalAndFrontal() {
    using namespace TriangleScene;
    BuildTriangleScene();
    ClearScreen();
    Select(FieldEdgePen);
    Select(FigureBrush);
    plan.Polygon({A, FPlanEnd, HPlanEnd});
    front.Polygon({A, FFrontEnd, HFrontEnd});
    Select(TracePen);
    front.Line(A, FFrontEnd);
    front.Line(A, HFrontEnd);
    plan.Line(A, FPlanEnd);
    plan.Line(A, HPlanEnd);
    TwoViewLink(LinkPen, front, plan, A);
    front.Dots(PointPen, OpenDotBrush, {A});
    plan.Dots(PointPen, OpenDotBrush, {A});
    // The names of h and f beside A, from the plan up to the front view.
    plan.Labels(22, Times, Italic, {{A, 60, 50, "h'"}});
    front.Labels(22, Times, Italic, {{A, 60, 4, "h''"}});
    plan.Labels(22, Times, Italic, {{A, 60, -25, "f'"}});
    front.Labels(22, Times, Italic, {{A, 60, -90, "f''"}});
    plan.Labels(20, Times, Italic, {{A, -25, -12, "A'"}});
    front.Labels(20, Times, Italic, {{A, -25, -12, "A''"}});
    Text2_8Page2();
}

void TriangleKLNInFront() {
    using namespace TriangleScene;
    Select(TracePen);
    Select(ColorBrush(White));
    front.Polygon({K, L, N});
    front.Dots(PointPen, OpenDotBrush, {K, L, N});
    front.Labels(17, Times, Italic, {{K, 5, -2, "K''"}, {L, -5, -20, "L''"}, {N, -12, -20, "N''"}});
}

void TriangleKLNInPlan() {
    using namespace TriangleScene;
    front.Line(LevelPen, K, KNOnH);
    plan.Line(KNOnH, K);
    Select(LinkPen);
    TwoViewLink(front, plan, KNOnH);
    // K and L share their x: one link from K'' down to L'.
    LineBetweenViews(front, K, plan, L);
    TwoViewLink(front, plan, N);
    // The white brush of TriangleKLNInFront is still selected.
    Select(TracePen);
    plan.Polygon({K, L, N});
    plan.Dots(PointPen, OpenDotBrush, {K, L, N});
    front.Dots(PointPen, OpenDotBrush, {K, L, N, KNOnH});
    plan.Dots(PointPen, OpenDotBrush, {KNOnH});
    plan.Labels(17, Times, Italic, {{K, -2, 3, "K'"}, {L, 5, -17, "L'"}, {N, -12, 3, "N'"}});
    front.Labels(16, Times, Regular, {{KNOnH, -20, 3, "1''"}});
    plan.Labels(16, Times, Regular, {{KNOnH, -17, 2, "1'"}});
}

// clang-format off
const StepRoutine Steps[] = {GivenSquareAndTraces, SquareInPlan, SecondFrontalTrace, SquareInPlanAgain, FrontalTraceUpright, SquareOnEdgeInPlan, ThirdFrontalTrace, SquareInThirdPlane, TracesInOneLine, SquareInFourthPlane, PlaneByHorizontalAndFrontal,
                              TriangleKLNInFront, TriangleKLNInPlan};
// clang-format on

}  // namespace

void Illustration2_8() { RunStep(Steps); }

// ------------------------------------------------------------ text pages

namespace {

// 21 units high; 23 above scale 1 and 20 units of the text's scale above
// 1.65.  The lines move 10 units left at scales above 1.15 up to 1.35 and 15
// above 1.5 up to 1.65 (scaled as float products).
constexpr Banded PageHeight = Height1Unfitted(21, 23, 20);
constexpr Banded PageShift = Shift15(0, -10, 0, -15);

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
