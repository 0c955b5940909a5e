// Illustration 5.7: the true shape of a triangle ABC of a plane given by its
// traces, by coincidence.  Level lines give the frontal projection; the
// plane is then turned about its horizontal trace: one point of the frontal
// trace gives the turned trace, the level lines through its points are laid
// down parallel to h0', and each vertex comes onto its level line along the
// perpendicular to h0'.
#include "chapters/ch05/ch05.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>

namespace triangle_true_shape_by_coincidence {
PointTable<PointCount> P;
}  // namespace triangle_true_shape_by_coincidence

using namespace triangle_true_shape_by_coincidence;

namespace {

const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);

// The projection axis's height, and where it ends on the right.
constexpr double AxisY = 210, AxisRight = 400;

constexpr Pen LevelPen = ThickPen(Olive);
constexpr Brush FaceBrush = CreamBrush;

// The slopes of the plane's horizontal trace h0', its frontal trace f0''
// and the turned frontal trace.
double SlopeH0() { return plan.Slope(TracesMeet, HTraceEnd); }
double SlopeF0() { return front.Slope(TracesMeet, FTraceTop); }
double SlopeF0Turned() { return plan.Slope(TracesMeet, ThreeTurned); }
// The radius of the turn of 3 about h0: the distance of 3'' from where the
// traces meet.
double RadiusOfThree() { return Distance(front, TracesMeet, Three); }

// Each vertex of the triangle with the point where its level line meets
// the axis.
struct VertexLevel {
    int vertex, level;
};
const VertexLevel Levels[] = {{A, One}, {B, Two}, {C, Three}};

void FaceTriangle(const View& view, int a, int b, int c) {
    Select(ThickPen(DarkBlue));
    Select(FaceBrush);
    view.Polygon({a, b, c});
}
void OpenDots(const View& view, std::initializer_list<int> points) {
    view.Dots(ThinPen(DarkBlue), ColorBrush(White), points, 3);
}
void RedDots(std::initializer_list<int> points) { plan.Dots(ThinPen(Red), ColorBrush(Red), points, 2); }
// The names: the vertices in the plan and the front, the traces with their
// index 0, the levels' points 1, 2, 3 in both views.
const TableLabel VerticesInPlan[] = {{A, -20, -4, "A'"}, {B, -20, 0, "B'"}, {C, 5, 2, "C'"}};
const TableLabel VerticesInFront[] = {{A, -22, -14, "A''"}, {B, -22, -12, "B''"}, {C, -12, 3, "C''"}};
const LabelInView TraceNames[] = {{&front, {FTraceTop, -30, -8, "f''"}}, {&plan, {HTraceEnd, -28, -18, "h'"}}};
const LabelInView TraceIndices[] = {{&front, {FTraceTop, -22, 2, "0"}}, {&plan, {HTraceEnd, -20, -8, "0"}}};
const TableLabel LevelsInPlan[] = {{One, 3, -18, "1'"}, {Two, 3, -18, "2'"}, {Three, 3, -18, "3'"}};
const TableLabel LevelsInFront[] = {{One, 5, -18, "1''"}, {Two, 5, -18, "2''"}, {Three, 5, -18, "3''"}};
const TableLabel FTurnedIndex[] = {{FTraceTurnedEnd, -9, 12, "0"}};
// A turned element of the plan's name (a letter in Times italic of height
// 19, a digit upright of height 16) with a bar `bar` units long along its
// top edge.
struct BarredName {
    TableLabel name;
    double bar;
};
constexpr BarredName ThreeTurnedName{{ThreeTurned, 6, -4, "3"}, 7}, TwoTurnedName{{TwoTurned, 6, -4, "2"}, 7},
    OneTurnedName{{OneTurned, 6, -4, "1"}, 7}, FTurnedName{{FTraceTurnedEnd, -18, 2, "f"}, 12},
    CTurnedName{{CTurned, 6, 2, "C"}, 13}, BTurnedName{{BTurned, -6, 4, "B"}, 13},
    ATurnedName{{ATurned, 6, 2, "A"}, 13};
void BarLabel(const BarredName& barred) {
    const TableLabel& n = barred.name;
    const bool digit = n.text[0] >= '0' && n.text[0] <= '9';
    plan.Labels(digit ? 16 : 19, Times, digit ? Regular : Italic, {n});
    plan.LabelBar(n.point, n.dx, n.dx + barred.bar, n.dy);
}
// The end of a turned level line through point p, dx from where the traces
// meet.
void LevelEnd(int end, int p, double dx) { plan.PointAtX(end, p, SlopeH0(), P[TracesMeet].x + dx); }
// The perpendiculars to h0' and the turned level lines of the final picture.
const int Perpendiculars[][2] = {{A, ATurned}, {B, BTurned}, {C, CTurned}};

// clang-format off
const TextLine PageLines[] = {
    {450, 40, "Для  определения  натуральной  вели-"},
    {422, 63, "чины  плоской  фигуры  способом  со-"},
    {422, 86, "вмещения  находят  совмещённое  поло-"},
    {421, 109, "жение  следа  (с  помощью  любой  его"},
    {421, 132, "точки)  и  линии  уровня  плоскости,  про-"},
    {421, 155, "ходящие  через  её  характерные  точки."},
};
// clang-format on
const PageDescription Page1 = {.height = PageBody, .colour = BlackText, .lines = PageLines, .setsTextFontHeight = true};
MORLIN_PAGE("5.7", Page1);

}  // namespace

void Text5_7Page1() { PrintPage(Page1); }

namespace {

// The givens: the plane by the point of X where its traces meet, the top
// of f0'' and the end of h0' (their x and their heights or depths from the
// axis), and the plan of ABC in it (each vertex's x and depth).  The turned
// f0 is drawn FTraceTurnedReach right of X; the turned level lines run from
// their points of it by a reach of their own (left below 0).
constexpr double TracesMeetX = 320, FTraceTopX = 60, FTraceTopHeight = 195, HTraceEndX = 115, HTraceEndDepth = 285;
struct PlanPoint {
    double x, depth;
};
constexpr PlanPoint GivenA = {45, 95}, GivenB = {80, 175}, GivenC = {230, 45};
constexpr double FTraceTurnedReach = 140, LevelThreeReach = -130, LevelTwoReach = -80, LevelOneReach = 40;

// The plane by its traces and the plan of the triangle ABC in it; the level
// line of each vertex meets X at 1, 2 or 3, which gives the vertex's
// height; 3 turned about h0 gives the turned f0; each vertex turns onto the
// turned level line through its point of f0.
void Construct() {
    P[TracesMeet] = {TracesMeetX, AxisY, AxisY};
    P[FTraceTop] = {FTraceTopX, AxisY, AxisY - FTraceTopHeight};
    P[HTraceEnd] = {HTraceEndX, AxisY + HTraceEndDepth, AxisY};
    P[A] = {GivenA.x, AxisY + GivenA.depth, AxisY};
    P[B] = {GivenB.x, AxisY + GivenB.depth, AxisY};
    P[C] = {GivenC.x, AxisY + GivenC.depth, AxisY};
    const double slopeH0 = SlopeH0(), slopeF0 = SlopeF0();
    for (const VertexLevel& v : Levels) {
        plan.Set(v.level, PointAtY(plan.Stored(v.vertex), slopeH0, AxisY));
        front.PointAtX(v.level, TracesMeet, slopeF0, P[v.level].x);
        P[v.vertex].z = P[v.level].z;
    }
    plan.Set(ThreeTurned,
             LineMeetsCircle(plan.Stored(TracesMeet), RadiusOfThree(), plan.Stored(Three), -1 / slopeH0).b);
    const double slopeF0Turned = SlopeF0Turned();
    plan.PointAtX(FTraceTurnedEnd, TracesMeet, slopeF0Turned, P[TracesMeet].x + FTraceTurnedReach);
    LevelEnd(LevelThreeEnd, ThreeTurned, LevelThreeReach);
    plan.Meet(CTurned, ThreeTurned, slopeH0, C, -1 / slopeH0);
    plan.Set(TwoTurned, Meet(plan.Stored(TracesMeet), slopeF0Turned, plan.Stored(Two), -1 / slopeH0));
    LevelEnd(LevelTwoEnd, TwoTurned, LevelTwoReach);
    plan.Meet(BTurned, TwoTurned, slopeH0, B, -1 / slopeH0);
    plan.Set(OneTurned, Meet(plan.Stored(TracesMeet), slopeF0Turned, plan.Stored(One), -1 / slopeH0));
    LevelEnd(LevelOneEnd, OneTurned, LevelOneReach);
    plan.Meet(ATurned, OneTurned, slopeH0, A, -1 / slopeH0);
}

void Given() {
    SetCaption("   5.7  Способ  совмещения");
    Construct();
    plan.ProjectionAxis(AxisY, AxisRight);
    front.Line(ThickPen(DarkBlue), FTraceTop, TracesMeet);
    plan.PathTo(HTraceEnd);
    FaceTriangle(plan, A, B, C);
    OpenDots(plan, {A, B, C});
    SelectTextColour(BlackText);
    plan.Labels(19, Times, Italic, VerticesInPlan);
    LabelsInViews(20, Times, Italic, TraceNames);
    LabelsInViews(15, Times, Regular, TraceIndices);
    Text5_7Page1();
}

void FrontOfTriangle() {
    FaceTriangle(front, A, B, C);
    Select(LevelPen);
    for (const VertexLevel& v : Levels) {
        plan.Line(LevelPen, v.vertex, v.level);
        front.Line(LevelPen, v.vertex, v.level);
    }
    for (const VertexLevel& v : Levels) TwoViewLink(LinkPen, front, plan, v.level);
    RedDots({One, Two, Three});
    front.Dots(ThinPen(Red), ColorBrush(Red), {One, Two, Three}, 2);
    OpenDots(front, {A, B, C});
    OpenDots(plan, {A, B, C});
    front.Labels(19, Times, Italic, VerticesInFront);
    plan.Labels(16, Times, Regular, LevelsInPlan);
    front.Labels(16, Times, Regular, LevelsInFront);
}

void TurnedPointThree() {
    plan.Line(LinkPen, Three, ThreeTurned);
    Select(ThinPen(Magenta));
    plan.Arc(ThinPen(Magenta), plan.Stored(TracesMeet), RadiusOfThree(), SlopeF0Turned(), SlopeF0(), FirstToSecond);
    RedDots({ThreeTurned, Three});
    BarLabel(ThreeTurnedName);
}

void TurnedFrontalTrace() {
    plan.Line(ThickPen(Teal), TracesMeet, FTraceTurnedEnd);
    RedDots({ThreeTurned});
    BarLabel(FTurnedName);
    plan.Labels(15, Times, Regular, FTurnedIndex);
}

void LevelLineThree() {
    plan.Line(LevelPen, ThreeTurned, LevelThreeEnd);
    RedDots({ThreeTurned});
}

void TurnedC() {
    plan.Line(LinkPen, C, CTurned);
    OpenDots(plan, {CTurned, C});
    BarLabel(CTurnedName);
}

void TurnedPointTwo() {
    plan.Line(LinkPen, Two, TwoTurned);
    RedDots({TwoTurned, Two});
    BarLabel(TwoTurnedName);
}

void LevelLineTwo() {
    plan.Line(LevelPen, TwoTurned, LevelTwoEnd);
    RedDots({TwoTurned});
}

void TurnedB() {
    plan.Line(LinkPen, B, BTurned);
    OpenDots(plan, {BTurned, B});
    BarLabel(BTurnedName);
}

void TurnedPointOne() {
    plan.Line(LinkPen, One, OneTurned);
    RedDots({OneTurned, One});
    BarLabel(OneTurnedName);
}

void LevelLineOne() {
    plan.Line(LevelPen, OneTurned, LevelOneEnd);
    RedDots({OneTurned});
}

void TurnedA() {
    plan.Line(LinkPen, A, ATurned);
    OpenDots(plan, {ATurned, A});
    BarLabel(ATurnedName);
}

void TrueShape() {
    FaceTriangle(plan, CTurned, BTurned, ATurned);
    Select(LinkPen);
    for (const auto& p : Perpendiculars) plan.Line(LinkPen, p[0], p[1]);
    plan.Line(LinkPen, One, OneTurned);
    plan.Line(LevelPen, ThreeTurned, LevelThreeEnd);
    plan.Line(LevelPen, TwoTurned, LevelTwoEnd);
    plan.Line(LevelPen, OneTurned, LevelOneEnd);
    for (const auto& p : Perpendiculars) OpenDots(plan, {p[1], p[0]});
    RedDots({OneTurned, One, TwoTurned, Two, ThreeTurned, Three});
}

// clang-format off
const StepRoutine Steps[] = {Given, FrontOfTriangle, TurnedPointThree, TurnedFrontalTrace, LevelLineThree, TurnedC, TurnedPointTwo, LevelLineTwo, TurnedB, TurnedPointOne, LevelLineOne,
                              TurnedA, TrueShape};
// clang-format on

}  // namespace

void Illustration5_7() { RunStep(Steps); }
