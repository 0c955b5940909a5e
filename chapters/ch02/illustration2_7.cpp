// Illustration 2.7: a figure in a plane given by its traces.  The second
// projection of each point of the figure lies on a horizontal or frontal
// line of the plane through it.  Problem 1: a triangle given
// by its frontal projection, through horizontals; problem 2:
// a triangle given by its horizontal projection, through a frontal;
// problem 3: a circle, whose frontal projection is plotted one
// point per press and then drawn as an ellipse.
#include <array>
#include <cmath>

#include "browser/card_sketch.h"
#include "chapters/ch02/ch02.h"
#include "kit/drawing.h"
#include "kit/space.h"

namespace {

// The construction in design units, over the three problems: the axis at
// AxisY; the point of the axis where the traces meet and the traces' far
// ends; the triangle ABC and the auxiliary points 1-3 where the level lines
// through its vertices meet a trace (on the frontal trace in problem 1, on
// the horizontal one for C in problem 2); and, for the circle, its centre,
// the foot on the horizontal trace of the frontal through the point being
// carried over and that frontal's end on f'', and the plotted points.  X is
// an entry's x in both views, Y its y in the plan, Z its y in the front view.
constexpr double AxisY = 250;
enum : int {
    TracesMeet,
    FTraceEnd,
    HTraceEnd,
    CircleCentre,
    FrontalFoot,
    FrontalEnd,
    A,
    B,
    C,
    Aux1,
    Aux2,
    Aux3,
    SingleCount
};
// The plotted points of the circle, CirclePoint(k) its point k.
constexpr PointFamily CirclePoint{SingleCount, 19};
PointTable<CirclePoint.End()> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);

constexpr Pen LevelPen = ThickPen(Red);
constexpr Brush FigureBrush = PlaneQuadBrush;

// What the presses of problem 3 change: the number k of the latest plotted
// point of the circle.
struct State {
    int pointK = 0;
};
State state;

// The slopes of the plane's frontal and horizontal traces.
double FrontalTraceSlope() { return front.Slope(TracesMeet, FTraceEnd); }
double HorizontalTraceSlope() { return plan.Slope(TracesMeet, HTraceEnd); }
// The circle of the plane's horizontal projection: its radius
// and the angle between the points that the following steps carry over.
constexpr double CircleRadius = 80;
const double AngleStep = Radians(20);

// Entry i on the axis in both views, at x.
void OnAxis(int i, double x) {
    plan.Set(i, x, AxisY);
    P[i].z = AxisY;
}

void SetTraces(double fx, double fz, double hx, double hy) {
    OnAxis(TracesMeet, 70);
    front.Set(FTraceEnd, fx, fz);
    plan.Set(HTraceEnd, hx, hy);
}

// The traces, with the figure's brush selected for what follows.
void TracesOverFigure() {
    Select(TracePen);
    Select(FigureBrush);
    plan.Path({front.Stored(FTraceEnd), plan.Stored(TracesMeet), plan.Stored(HTraceEnd)});
}

void LabelFrontalTrace(double dx) {
    front.Labels(22, Times, Italic, {{FTraceEnd, dx, -5, "f''"}});
    front.Labels(15, Times, Regular, {{FTraceEnd, dx + 7, 5, "0"}});
}


// The axis and the traces; then, after the figure, the labels "X", "h'"
// and "f ''".
void DrawPlane() {
    plan.LineAcross(AxisPen, AxisY);
    TracesOverFigure();
}
void LabelPlane(double fDx) {
    plan.Labels(21, Times, Regular, {{Pt{15, AxisY}, 0, -22, "X"}});
    plan.Labels(22, Times, Italic, {{HTraceEnd, -40, -15, "h'"}});
    plan.Labels(15, Times, Regular, {{HTraceEnd, -28, -5, "0"}});
    LabelFrontalTrace(fDx);
}

// The triangle of one view, in the figure's brush.
void FillTriangle(const View& view) {
    Select(TracePen);
    Select(FigureBrush);
    view.Polygon({A, B, C});
}

// Problem 1: the vertex labels of A', B', C' and the numbers of the
// auxiliary points.
const char* const Numbers2[3] = {"1''", "2''", "3''"};
const char* const Numbers1[3] = {"1'", "2'", "3'"};
const TableLabel HorizontalNames[3] = {{A, -12, 3, "A'"}, {B, 7, -14, "B'"}, {C, -10, 3, "C'"}};

// Problem 3: one point of the circle's frontal projection (entry k),
// through the frontal line of the plane that passes through it.
void DrawCirclePoint(int k, Pen linePen, Pen linkPen) {
    plan.Line(linePen, k, FrontalFoot);
    front.Line(FrontalFoot, FrontalEnd);
    TwoViewLink(linkPen, plan, front, FrontalFoot);
    TwoViewLink(plan, front, k);
}

// Paints the previous point's construction over in white and redraws the
// plotted markers, the traces, the circle and the axis.
void ErasePreviousPoint() {
    Select(ErasePen);
    Select(ColorBrush(White));
    DrawCirclePoint(CirclePoint(state.pointK), ErasePen, ErasePen);
    plan.Dots({CirclePoint(state.pointK), FrontalFoot});
    front.Dot(FrontalFoot);
    Select(MarkPen);
    for (int k = 0; k <= state.pointK; k++) front.Dot(CirclePoint(k));
    TracesOverFigure();
    plan.Dot(CircleCentre, CircleRadius);  // the circle, filled in the figure's brush
    plan.LineAcross(AxisPen, AxisY);
}

// Problem 1, three presses a vertex (the steps repeated for each): vertex i of the triangle through
// the horizontal that meets the frontal trace at the auxiliary point i + 1.
int VertexOfStep() { return StepRepeat(); }

void HorizontalThroughVertex() {
    const int i = VertexOfStep(), v = A + i, a = Aux1 + i;
    front.Line(LevelPen, v, a);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {v});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {a});
    front.Labels(17, Times, Regular, {{a, -15, -12, Numbers2[i]}});
}

void LinkOfTracePoint() {
    const int i = VertexOfStep(), a = Aux1 + i;
    TwoViewLink(LinkPen, plan, front, a);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {a});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {a});
    plan.Labels(17, Times, Regular, {{a, -12, 3, Numbers1[i]}});
}

void VertexOnHorizontal() {
    const int i = VertexOfStep(), v = A + i, a = Aux1 + i;
    TwoViewLink(LinkPen, plan, front, v);
    plan.Line(LevelPen, a, v);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {v});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {v});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {a});
    plan.Labels(21, Times, Italic, {HorizontalNames[i]});
}

// Problem 3: one point of the circle a press, the previous construction
// painted over first (ErasePreviousPoint alone paints over the last one).
void PointOfCircle() {
    if (StepRepeat() > 0) {
        ErasePreviousPoint();
        state.pointK++;
    }
    const int k = CirclePoint(state.pointK);
    const double theta = StepRepeat() * AngleStep;
    plan.Set(k, plan.Stored(CircleCentre) + CircleRadius * Pt{std::cos(theta), std::sin(theta)});
    plan.Set(FrontalFoot, P[TracesMeet].x + (P[k].y - AxisY) / HorizontalTraceSlope(), P[k].y);
    P[FrontalFoot].z = AxisY;
    front.Set(FrontalEnd,
              Meet(front.Stored(FTraceEnd), -1 / FrontalTraceSlope(), front.Stored(FrontalFoot), FrontalTraceSlope()));
    P[k].z = AxisY + (P[k].x - P[FrontalFoot].x) * FrontalTraceSlope();
    DrawCirclePoint(k, LevelPen, LinkPen);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {k});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {FrontalFoot});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {FrontalFoot});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {k});
}

// --------------------------------------------------- problem 1
void FirstProblem() {
    SetCaption("    2.7  Фигура  в  плоскости");
    SetTraces(410, 60, 290, 540);
    front.Set(A, 220, 230);
    front.Set(B, 300, 150);
    front.Set(C, 350, 190);
    for (int i = 0; i < 3; i++) {
        OnAxis(Aux1 + i, P[TracesMeet].x + (P[A + i].z - AxisY) / FrontalTraceSlope());
        P[Aux1 + i].z = P[A + i].z;
        P[A + i].y = AxisY + (P[A + i].x - P[Aux1 + i].x) * HorizontalTraceSlope();
    }
    SelectTextColour(BlackText);
    DrawPlane();
    front.Polygon({A, B, C});
    for (int i = 0; i < 3; i++) front.Dots(ThinPen(DarkBlue), ColorBrush(White), {A + i});
    front.Labels(21, Times, Italic, {{A, -18, -20, "A''"}, {B, 2, -20, "B''"}, {C, 8, -10, "C''"}});
    LabelPlane(-50);
    Text2_7Page1();
}

void FirstTriangleInPlan() {
    FillTriangle(plan);
    plan.Line(LevelPen, Aux3, C);
    for (int i = 0; i < 3; i++) plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {A + i});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {Aux3});
}

// --------------------------------------------------- problem 2
void SecondProblem() {
    ClearScreen();
    SetTraces(290, 30, 320, 520);
    plan.Set(A, 170, AxisY);
    plan.Set(B, 270, AxisY + (270 - P[TracesMeet].x) * HorizontalTraceSlope());
    plan.Set(C, 350, 320);
    P[A].z = AxisY + (P[A].x - P[TracesMeet].x) * FrontalTraceSlope();
    P[B].z = AxisY;
    plan.Set(Aux1, P[TracesMeet].x + (P[C].y - AxisY) / HorizontalTraceSlope(), P[C].y);
    P[Aux1].z = AxisY;
    P[C].z = AxisY + (P[C].x - P[Aux1].x) * FrontalTraceSlope();
    DrawPlane();
    plan.Polygon({A, B, C});
    for (int i = 0; i < 3; i++) plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {A + i});
    plan.Labels(21, Times, Italic, {{A, -17, 3, "A'"}, {B, -15, 5, "B'"}, {C, 8, -10, "C'"}});
    LabelPlane(-40);
    Text2_7Page1();
}

void FrontOfA() {
    TwoViewLink(LinkPen, plan, front, A);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {A});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {A});
    front.Labels(21, Times, Italic, {{A, -15, -20, "A''"}});
}

void FrontOfB() {
    TwoViewLink(LinkPen, front, plan, B);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {B});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {B});
    front.Labels(21, Times, Italic, {{B, 12, -22, "B''"}});
}

void FrontalThroughCInPlan() {
    plan.Line(LevelPen, C, Aux1);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {C});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {Aux1});
    plan.Labels(17, Times, Regular, {{Aux1, -15, 3, "1'"}});
}

void FrontalTracePoint() {
    TwoViewLink(LinkPen, plan, front, Aux1);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {Aux1});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {Aux1});
    front.Labels(17, Times, Regular, {{Aux1, -10, -20, "1''"}});
}

void FrontOfC() {
    TwoViewLink(LinkPen, plan, front, C);
    front.Line(LevelPen, Aux1, C);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {C});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {Aux1});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {C});
    front.Labels(21, Times, Italic, {{C, 8, -10, "C''"}});
}

void SecondTriangleInFront() {
    FillTriangle(front);
    front.Line(LevelPen, Aux1, C);
    for (int i = 2; i >= 0; i--) front.Dots(ThinPen(DarkBlue), ColorBrush(White), {A + i});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {Aux1});
}

// --------------------------------------------------- problem 3
void ThirdProblem() {
    ClearScreen();
    SetTraces(410, 60, 290, 540);
    plan.Set(CircleCentre, 270, AxisY + 100);
    DrawPlane();
    plan.Dot(CircleCentre, CircleRadius);  // the circle, filled in the figure's brush
    LabelPlane(-50);
    Text2_7Page1();
    state.pointK = 0;
}

void EllipseOfCircle() {
    const double angleStep = Radians(10);
    const Pt centre = plan.Stored(CircleCentre);
    std::array<Pt, 36> outline;
    for (int i = 0; i < 36; i++) {
        const Pt p = centre + CircleRadius * Pt{std::cos(i * angleStep), std::sin(i * angleStep)};
        const double traceX = P[TracesMeet].x + (p.y - AxisY) / HorizontalTraceSlope();
        outline[i] = {p.x, AxisY + (p.x - traceX) * FrontalTraceSlope()};
    }
    Select(ThinPen(White));
    Select(ColorBrush(White));
    front.Rectangle(Pt{centre.x - CircleRadius - 10, AxisY - 5}, Pt{centre.x + CircleRadius + 10, 0});
    front.Line(TracePen, TracesMeet, FTraceEnd);
    Select(FigureBrush);
    front.Polygon(outline.data(), static_cast<int>(outline.size()));
    LabelFrontalTrace(-50);
}

// clang-format off
const StepRoutine Steps[] = {
    FirstProblem, HorizontalThroughVertex, LinkOfTracePoint, VertexOnHorizontal, HorizontalThroughVertex,
    LinkOfTracePoint, VertexOnHorizontal, HorizontalThroughVertex, LinkOfTracePoint, VertexOnHorizontal,
    FirstTriangleInPlan, SecondProblem, FrontOfA, FrontOfB, FrontalThroughCInPlan, FrontalTracePoint, FrontOfC, SecondTriangleInFront, ThirdProblem, PointOfCircle, PointOfCircle,
    PointOfCircle, PointOfCircle, PointOfCircle, PointOfCircle, PointOfCircle, PointOfCircle,
    PointOfCircle, PointOfCircle, PointOfCircle, PointOfCircle, PointOfCircle, PointOfCircle,
    PointOfCircle, PointOfCircle, PointOfCircle, PointOfCircle, ErasePreviousPoint, EllipseOfCircle,
};
// clang-format on

}  // namespace

// The card: the axis in the thin pen; the plane's traces and a circle in
// it in the thick pen.
void Card2_7() {
    static const CardStroke Sketch[] = {
        {'t', 'L', 2, {17, 455, 247, 455}},
        {'T', 'L', 2, {220, 400, 90, 455}},
        {0, 'L', 2, {90, 455, 170, 535}},
        {0, 'D', 0, {155, 480, 20}},
    };
    DrawCard(7, 14, 372, "2.7  Фигуры  в  плоскости", 0, 0, nullptr, Sketch);
}

void Illustration2_7() { RunStep(Steps); }

// ------------------------------------------------------------ text page

namespace {

// clang-format off
const TextLine Page1Lines[] = {
    {490, 300, "Для построения второй проекции"},
    {440, 323, "фигуры, лежащей в плоскости,"},
    {440, 346, "заданной следами, удобно проводить"},
    {440, 369, "через точки фигуры фронтали или"},
    {440, 392, "горизонтали этой плоскости."},
};
// clang-format on
const PageDescription Page1 = {.height = PageBody2_1,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("2.7", Page1);

}  // namespace

void Text2_7Page1() { PrintPage(Page1); }
