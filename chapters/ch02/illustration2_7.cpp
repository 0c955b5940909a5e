// Illustration 2.7: a figure in a plane given by its traces.  The second
// projection of each point of the figure lies on a horizontal or frontal
// line of the plane through it.  Problem 1: a triangle given
// by its frontal projection, through horizontals; problem 2:
// a triangle given by its horizontal projection, through a frontal;
// problem 3: a circle, whose frontal projection is plotted one
// point per press and then drawn as an ellipse.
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
// ----------------------------------------------------------------- givens
// The traces meet the axis at TracesMeetX; each problem gives the ends of
// f'' (on the front) and h' (on the plan).  Problem 1 gives the triangle's
// front, problem 2 its plan: A' on the axis, B' on h' at BPlanX, C' free.
// Problem 3's circle lies in the plane of problem 1, about its plan's
// centre.
constexpr double TracesMeetX = 70;
constexpr Pt FirstFTraceEnd = {410, 60}, FirstHTraceEnd = {290, 540};
constexpr Pt SecondFTraceEnd = {290, 30}, SecondHTraceEnd = {320, 520};
constexpr Pt FirstAFront = {220, 230}, FirstBFront = {300, 150}, FirstCFront = {350, 190};
constexpr double SecondAPlanX = 170, SecondBPlanX = 270;
constexpr Pt SecondCPlan = {350, 320};
constexpr Pt CircleCentrePlan = {270, AxisY + 100};
// The circle of the plane's horizontal projection: its radius, the angle
// between the points that the steps carry over one a press, and the angle
// between the corners of the ellipse its front is drawn as.
constexpr double CircleRadius = 80;
constexpr int CirclePoints = 18, OutlineCorners = 36;
const double AngleStep = Radians(20), OutlineAngleStep = Radians(10);
// Before the ellipse is drawn, the front above the axis is cleared from
// ClearedPast left of the circle to ClearedPast right of it, down to
// ClearedBelowAxis under the axis.
constexpr double ClearedPast = 10, ClearedBelowAxis = 5;

enum : int { TracesMeet, FTraceEnd, HTraceEnd, CircleCentre, A, B, C, Aux1, Aux2, Aux3, SingleCount };
// The plotted points of the circle, CirclePoint(k) its point k, one a press;
// the foot on h' of the frontal through each and its end on f''; the
// corners of the ellipse of the circle's front.
constexpr PointFamily CirclePoint{SingleCount, CirclePoints}, FrontalFoot{CirclePoint.End(), CirclePoints},
    FrontalEnd{FrontalFoot.End(), CirclePoints}, OutlineCorner{FrontalEnd.End(), OutlineCorners};
PointTable<OutlineCorner.End()> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);

constexpr Pen LevelPen = ThickPen(Red);
// A point of the figure and of the construction: a hollow blue ring.
constexpr Pen PointPen = ThinPen(DarkBlue);
constexpr Brush PointBrush = ColorBrush(White);
constexpr Brush FigureBrush = PlaneQuadBrush;

// The slopes of the plane's frontal and horizontal traces.
double FrontalTraceSlope() { return front.Slope(TracesMeet, FTraceEnd); }
double HorizontalTraceSlope() { return plan.Slope(TracesMeet, HTraceEnd); }
// Where the frontal trace stands at height z (in the front), and the
// horizontal trace at depth y (in the plan): the foot on the axis of a
// horizontal at that height, of a frontal at that depth.
double FrontalTraceXAt(double z) { return PointAtY(front.Stored(TracesMeet), FrontalTraceSlope(), z).x; }
double HorizontalTraceXAt(double y) { return PointAtY(plan.Stored(TracesMeet), HorizontalTraceSlope(), y).x; }
// The height of the plane's point seen in the plan at p: the frontal
// through it leaves the axis at h' and rises along f''s slope.  The depth
// of its point seen in the front at p: the horizontal through it leaves
// the axis at f'' and runs along h''s slope.
double HeightInPlane(Pt p) { return PointAtX({HorizontalTraceXAt(p.y), AxisY}, FrontalTraceSlope(), p.x).y; }
double DepthInPlane(Pt p) { return PointAtX({FrontalTraceXAt(p.y), AxisY}, HorizontalTraceSlope(), p.x).y; }

// Entry i on the axis in both views, at x.
void OnAxis(int i, double x) {
    plan.Set(i, x, AxisY);
    P[i].z = AxisY;
}

// The plane's traces, meeting the axis at TracesMeetX.
void SetTraces(Pt fEnd, Pt hEnd) {
    OnAxis(TracesMeet, TracesMeetX);
    front.Set(FTraceEnd, fEnd);
    plan.Set(HTraceEnd, hEnd);
}

// Problem 1: the traces and the triangle's front; each vertex's plan on the
// horizontal through it, which meets f'' at the auxiliary point 1-3.
void BuildFirstProblem() {
    SetTraces(FirstFTraceEnd, FirstHTraceEnd);
    front.Set(A, FirstAFront);
    front.Set(B, FirstBFront);
    front.Set(C, FirstCFront);
    for (int i = 0; A + i <= C; i++) {
        OnAxis(Aux1 + i, FrontalTraceXAt(P[A + i].z));
        P[Aux1 + i].z = P[A + i].z;
        P[A + i].y = DepthInPlane(front.Stored(A + i));
    }
}

// Problem 2: the traces and the triangle's plan; A'' on f'' above A' on the
// axis, B'' on the axis below B' on h', C'' on the frontal through C',
// which leaves h' at the auxiliary point 1.
void BuildSecondProblem() {
    SetTraces(SecondFTraceEnd, SecondHTraceEnd);
    plan.Set(A, SecondAPlanX, AxisY);
    front.Set(B, SecondBPlanX, AxisY);
    P[B].y = DepthInPlane(front.Stored(B));
    plan.Set(C, SecondCPlan);
    P[A].z = HeightInPlane(plan.Stored(A));
    plan.Set(Aux1, HorizontalTraceXAt(P[C].y), P[C].y);
    P[Aux1].z = AxisY;
    P[C].z = HeightInPlane(plan.Stored(C));
}

// Problem 3: the traces, the circle's centre, and each plotted point with
// the frontal through it: its foot on h' and its end on f''.
void BuildThirdProblem() {
    SetTraces(FirstFTraceEnd, FirstHTraceEnd);
    plan.Set(CircleCentre, CircleCentrePlan);
    for (int i = 0; i < CirclePoints; ++i) {
        const int k = CirclePoint(i), foot = FrontalFoot(i);
        const double theta = i * AngleStep;
        plan.Set(k, plan.Stored(CircleCentre) + CircleRadius * Pt{std::cos(theta), std::sin(theta)});
        plan.Set(foot, HorizontalTraceXAt(P[k].y), P[k].y);
        P[foot].z = AxisY;
        front.Set(FrontalEnd(i),
                  Meet(front.Stored(FTraceEnd), -1 / FrontalTraceSlope(), front.Stored(foot), FrontalTraceSlope()));
        P[k].z = HeightInPlane(plan.Stored(k));
    }
    for (int i = 0; i < OutlineCorners; i++) {
        const int k = OutlineCorner(i);
        const double theta = i * OutlineAngleStep;
        plan.Set(k, plan.Stored(CircleCentre) + CircleRadius * Pt{std::cos(theta), std::sin(theta)});
        P[k].z = HeightInPlane(plan.Stored(k));
    }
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

// The labels of each problem's points, per view: the vertices' names (21
// italic) and the auxiliary points' numbers (17 upright).
const TableLabel FirstFrontNames[] = {{A, -18, -20, "A''"}, {B, 2, -20, "B''"}, {C, 8, -10, "C''"}};
const TableLabel FirstPlanNames[] = {{A, -12, 3, "A'"}, {B, 7, -14, "B'"}, {C, -10, 3, "C'"}};
const TableLabel FirstFrontNumbers[] = {{Aux1, -15, -12, "1''"}, {Aux2, -15, -12, "2''"}, {Aux3, -15, -12, "3''"}};
const TableLabel FirstPlanNumbers[] = {{Aux1, -12, 3, "1'"}, {Aux2, -12, 3, "2'"}, {Aux3, -12, 3, "3'"}};
const TableLabel SecondPlanNames[] = {{A, -17, 3, "A'"}, {B, -15, 5, "B'"}, {C, 8, -10, "C'"}};
const TableLabel SecondFrontNames[] = {{A, -15, -20, "A''"}, {B, 12, -22, "B''"}, {C, 8, -10, "C''"}};
constexpr TableLabel SecondFrontNumber = {Aux1, -10, -20, "1''"}, SecondPlanNumber = {Aux1, -15, 3, "1'"};
// The label of one point in a view: its entry of a table.
void PointLabel(const View& view, double h, FontStyle style, const TableLabel& label) {
    view.Labels(h, Times, style, {label});
}

// Problem 3: point i of the circle's frontal projection, through the
// frontal line of the plane that passes through it.
void DrawCirclePoint(int i, Pen linePen, Pen linkPen) {
    plan.Line(linePen, CirclePoint(i), FrontalFoot(i));
    front.Line(FrontalFoot(i), FrontalEnd(i));
    TwoViewLink(linkPen, plan, front, FrontalFoot(i));
    TwoViewLink(plan, front, CirclePoint(i));
}

// Paints point i's construction over in white and redraws the plotted
// markers up to it, the traces, the circle and the axis.
void ErasePoint(int i) {
    Select(ErasePen);
    Select(ColorBrush(White));
    DrawCirclePoint(i, ErasePen, ErasePen);
    plan.Dots({CirclePoint(i), FrontalFoot(i)});
    front.Dot(FrontalFoot(i));
    Select(MarkPen);
    for (int k = 0; k <= i; k++) front.Dot(CirclePoint(k));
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
    front.Dots(PointPen, PointBrush, {v});
    front.Dots(PointPen, PointBrush, {a});
    PointLabel(front, 17, Regular, FirstFrontNumbers[i]);
}

void LinkOfTracePoint() {
    const int i = VertexOfStep(), a = Aux1 + i;
    TwoViewLink(LinkPen, plan, front, a);
    front.Dots(PointPen, PointBrush, {a});
    plan.Dots(PointPen, PointBrush, {a});
    PointLabel(plan, 17, Regular, FirstPlanNumbers[i]);
}

void VertexOnHorizontal() {
    const int i = VertexOfStep(), v = A + i, a = Aux1 + i;
    TwoViewLink(LinkPen, plan, front, v);
    plan.Line(LevelPen, a, v);
    plan.Dots(PointPen, PointBrush, {v});
    front.Dots(PointPen, PointBrush, {v});
    plan.Dots(PointPen, PointBrush, {a});
    PointLabel(plan, 21, Italic, FirstPlanNames[i]);
}

// Problem 3: one point of the circle a press, the previous construction
// painted over first (LastPointErased paints over the last one).
void PointOfCircle() {
    const int i = StepRepeat();
    if (i > 0) ErasePoint(i - 1);
    const int k = CirclePoint(i), foot = FrontalFoot(i);
    DrawCirclePoint(i, LevelPen, LinkPen);
    plan.Dots(PointPen, PointBrush, {k});
    plan.Dots(PointPen, PointBrush, {foot});
    front.Dots(PointPen, PointBrush, {foot});
    front.Dots(PointPen, PointBrush, {k});
}

// The last point's construction painted over.
void LastPointErased() { ErasePoint(CirclePoints - 1); }

// --------------------------------------------------- problem 1
void FirstProblem() {
    BuildFirstProblem();
    SetCaption("    2.7  Фигура  в  плоскости");
    SelectTextColour(BlackText);
    DrawPlane();
    front.Polygon({A, B, C});
    for (int i = 0; i < 3; i++) front.Dots(PointPen, PointBrush, {A + i});
    front.Labels(21, Times, Italic, FirstFrontNames);
    LabelPlane(-50);
    Text2_7Page1();
}

void FirstTriangleInPlan() {
    FillTriangle(plan);
    plan.Line(LevelPen, Aux3, C);
    for (int i = 0; i < 3; i++) plan.Dots(PointPen, PointBrush, {A + i});
    plan.Dots(PointPen, PointBrush, {Aux3});
}

// --------------------------------------------------- problem 2
void SecondProblem() {
    BuildSecondProblem();
    ClearScreen();
    DrawPlane();
    plan.Polygon({A, B, C});
    for (int i = 0; i < 3; i++) plan.Dots(PointPen, PointBrush, {A + i});
    plan.Labels(21, Times, Italic, SecondPlanNames);
    LabelPlane(-40);
    Text2_7Page1();
}

void FrontOfA() {
    TwoViewLink(LinkPen, plan, front, A);
    plan.Dots(PointPen, PointBrush, {A});
    front.Dots(PointPen, PointBrush, {A});
    PointLabel(front, 21, Italic, SecondFrontNames[0]);
}

void FrontOfB() {
    TwoViewLink(LinkPen, front, plan, B);
    plan.Dots(PointPen, PointBrush, {B});
    front.Dots(PointPen, PointBrush, {B});
    PointLabel(front, 21, Italic, SecondFrontNames[1]);
}

void FrontalThroughCInPlan() {
    plan.Line(LevelPen, C, Aux1);
    plan.Dots(PointPen, PointBrush, {C});
    plan.Dots(PointPen, PointBrush, {Aux1});
    PointLabel(plan, 17, Regular, SecondPlanNumber);
}

void FrontalTracePoint() {
    TwoViewLink(LinkPen, plan, front, Aux1);
    plan.Dots(PointPen, PointBrush, {Aux1});
    front.Dots(PointPen, PointBrush, {Aux1});
    PointLabel(front, 17, Regular, SecondFrontNumber);
}

void FrontOfC() {
    TwoViewLink(LinkPen, plan, front, C);
    front.Line(LevelPen, Aux1, C);
    front.Dots(PointPen, PointBrush, {C});
    front.Dots(PointPen, PointBrush, {Aux1});
    plan.Dots(PointPen, PointBrush, {C});
    PointLabel(front, 21, Italic, SecondFrontNames[2]);
}

void SecondTriangleInFront() {
    FillTriangle(front);
    front.Line(LevelPen, Aux1, C);
    for (int i = 2; i >= 0; i--) front.Dots(PointPen, PointBrush, {A + i});
    front.Dots(PointPen, PointBrush, {Aux1});
}

// --------------------------------------------------- problem 3
void ThirdProblem() {
    BuildThirdProblem();
    ClearScreen();
    DrawPlane();
    plan.Dot(CircleCentre, CircleRadius);  // the circle, filled in the figure's brush
    LabelPlane(-50);
    Text2_7Page1();
}

void EllipseOfCircle() {
    const double centreX = P[CircleCentre].x;
    front.WhiteBox(Pt{centreX - CircleRadius - ClearedPast, AxisY - ClearedBelowAxis},
                   Pt{centreX + CircleRadius + ClearedPast, 0});
    front.Line(TracePen, TracesMeet, FTraceEnd);
    front.Polygon(TracePen, FigureBrush, OutlineCorner);
    LabelFrontalTrace(-50);
}

// Problem 1 takes three presses a vertex, problem 3 one a point of the
// circle.
constexpr StepRoutine FirstOpening[] = {FirstProblem};
constexpr StepRoutine EachVertex[] = {HorizontalThroughVertex, LinkOfTracePoint, VertexOnHorizontal};
// clang-format off
constexpr StepRoutine SecondAndThirdProblems[] = {
    FirstTriangleInPlan, SecondProblem, FrontOfA, FrontOfB, FrontalThroughCInPlan, FrontalTracePoint, FrontOfC,
    SecondTriangleInFront, ThirdProblem};
// clang-format on
constexpr StepRoutine EachCirclePoint[] = {PointOfCircle};
constexpr StepRoutine Closing[] = {LastPointErased, EllipseOfCircle};
constexpr auto Steps = StepsWithRepeatedGroup<CirclePoints>(
    StepsWithRepeatedGroup<C - A + 1>(FirstOpening, EachVertex, SecondAndThirdProblems), EachCirclePoint, Closing);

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
