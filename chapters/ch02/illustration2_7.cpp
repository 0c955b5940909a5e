// Illustration 2.7: a figure in a plane given by its traces.  The second
// projection of each point of the figure lies on a horizontal or frontal
// line of the plane through it.  Problem 1 (steps 0-10): a triangle given
// by its frontal projection, through horizontals; problem 2 (steps 11-17):
// a triangle given by its horizontal projection, through a frontal;
// problem 3 (steps 18-38): a circle, whose frontal projection is plotted one
// point per press and then drawn as an ellipse.
#include <cmath>

#include "chapters/ch02/ch02.h"
#include "kit/drawing.h"

namespace {

// The point table, over the three problems: the point of the axis where
// the traces meet (only its x) and the traces' far ends; the triangle ABC
// and the auxiliary points 1-3 where the level lines through its vertices
// meet a trace (only their xs: on the frontal trace in problem 1, on the
// horizontal one for C in problem 2); and, for the circle, its centre, the
// plan y of the point being carried over (whose x is that of the point's
// own entry), the x where the frontal through it meets the horizontal
// trace, the end of that frontal's f'' and the plotted points, from
// FirstCirclePoint on.
// clang-format off
enum : int { TracesMeet, FTraceEnd, HTraceEnd, CircleCentre, PointPlanY = 5, FrontalFoot, FrontalEnd, A = 10, B, C,
             Aux1 = 15, Aux2, Aux3, FirstCirclePoint = 20 };
// clang-format on


constexpr Pen LevelPen = ThickPen(Red);
constexpr Brush FigureBrush = PlaneQuadBrush;

// The latest plotted point of the circle (problem 3).
int PointK = FirstCirclePoint;

// The slopes of the plane's frontal and horizontal traces, set with them.
double FrontalTraceSlope, HorizontalTraceSlope;
// The circle of the plane's horizontal projection (step 18): its radius
// and the angle between the points that the following steps carry over.
double CircleRadius, AngleStep;
// The figure's two projections in whole pixels: one at 0, the other at 4.
POINT Triangles[7];

void SetTraces(double fx, double fz, double hx, double hy) {
    tx[TracesMeet] = 70 * ScaleX;
    tx[FTraceEnd] = fx * ScaleX;
    tz[FTraceEnd] = fz * ScaleY;
    tx[HTraceEnd] = hx * ScaleX;
    ty[HTraceEnd] = hy * ScaleY;
    FrontalTraceSlope = (tz[FTraceEnd] - OriginY) / (tx[FTraceEnd] - tx[TracesMeet]);
    HorizontalTraceSlope = (ty[HTraceEnd] - OriginY) / (tx[HTraceEnd] - tx[TracesMeet]);
}

void TracesOverFigure() {
    Select(TracePen);
    Select(FigureBrush);
    Path({{tx[FTraceEnd], tz[FTraceEnd]}, {tx[TracesMeet], OriginY}, {tx[HTraceEnd], ty[HTraceEnd]}});
}

void LabelFrontalTrace(double dx) {
    TraceLabel(tx[FTraceEnd], tz[FTraceEnd], dx, -5, "f ''", 7, nullptr, 0, 22, 15, 0);
}

// The axis and the traces; then, after the figure, the labels "X", "h'"
// and "f ''".
void DrawPlane() {
    ProjectionAxis(ScreenWidth, AxisPen);
    TracesOverFigure();
}
void LabelPlane(double fDx) {
    Labels(21, Regular, {{15 * ScaleX, OriginY, 0, -22, "X"}});
    TraceLabel(tx[HTraceEnd], ty[HTraceEnd], -40, -15, "h'", 12, nullptr, 0, 22, 15, 0);
    LabelFrontalTrace(fDx);
}

void StoreTriangle(int q, bool frontal) {
    for (int k = 0; k < 3; k++) Triangles[q + k] = {Trunc(tx[A + k]), Trunc(frontal ? tz[A + k] : ty[A + k])};
}

void FillTriangle(int q) {
    Select(TracePen);
    Select(FigureBrush);
    DrawPolygon(Triangles + q, 3);
}

// Problem 1: the vertex labels of A', B', C' and the numbers of the
// auxiliary points.
const char* const Numbers2[3] = {"1''", "2''", "3''"};
const char* const Numbers1[3] = {"1'", "2'", "3'"};
const OffsetLabel HorizontalNames[3] = {{0, 0, -12, 3, "A'"}, {0, 0, 7, -14, "B'"}, {0, 0, -10, 3, "C '"}};

// Problem 3: one point of the circle's frontal projection, through the
// frontal line of the plane that passes through it.
void DrawCirclePoint(int k, Pen linePen, Pen linkPen) {
    Line(linePen, tx[k], ty[PointPlanY], tx[FrontalFoot], ty[PointPlanY]);
    DrawLine(tx[FrontalFoot], OriginY, tx[FrontalEnd], tz[FrontalEnd]);
    Line(linkPen, tx[FrontalFoot], ty[PointPlanY], tx[FrontalFoot], OriginY);
    DrawLine(tx[k], ty[PointPlanY], tx[k], tz[k]);
}

// Paints the previous point's construction over in white and redraws the
// plotted markers, the traces, the circle and the axis.
void ErasePreviousPoint() {
    Select(ErasePen);
    Select(ColorBrush(White));
    DrawCirclePoint(PointK, ErasePen, ErasePen);
    DrawCircle(tx[PointK], ty[PointPlanY], 3 * ScaleY);
    DrawCircle(tx[FrontalFoot], ty[PointPlanY], 3 * ScaleY);
    DrawCircle(tx[FrontalFoot], OriginY, 3 * ScaleY);
    Select(MarkPen);
    for (int i = FirstCirclePoint; i <= PointK; i++) DrawCircle(tx[i], tz[i], 3 * ScaleY);
    TracesOverFigure();
    DrawCircle(tx[CircleCentre], ty[CircleCentre], CircleRadius);
    ProjectionAxis(ScreenWidth, AxisPen);
}

// Problem 1, steps 1-9, three a vertex: vertex i of the triangle through
// the horizontal that meets the frontal trace at the auxiliary point i + 1.
int VertexOfStep() { return (StepIndex - 1) / 3; }

void HorizontalThroughVertex() {
    const int i = VertexOfStep(), v = A + i, a = Aux1 + i;
    Line(LevelPen, tx[v], tz[v], tx[a], tz[v]);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[v], tz[v]}});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[a], tz[v]}});
    Labels(17, Regular, {{tx[a], tz[v], -15, -12, Numbers2[i]}});
}

void LinkOfTracePoint() {
    const int i = VertexOfStep(), v = A + i, a = Aux1 + i;
    Line(LinkPen, tx[a], OriginY, tx[a], tz[v]);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[a], tz[v]}});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[a], OriginY}});
    Labels(17, Regular, {{tx[a], OriginY, -12, 3, Numbers1[i]}});
}

void VertexOnHorizontal() {
    const int i = VertexOfStep(), v = A + i, a = Aux1 + i;
    Line(LinkPen, tx[v], ty[v], tx[v], tz[v]);
    Line(LevelPen, tx[a], OriginY, tx[v], ty[v]);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[v], ty[v]}});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[v], tz[v]}});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[a], OriginY}});
    OffsetLabel name = HorizontalNames[i];
    Labels(21, Italic, {{tx[v], ty[v], name.dx, name.dy, name.text}});
}

// Problem 3, steps 19-36: one point of the circle a press, the previous
// construction painted over first (step 37 only paints over the last one).
void PointOfCircle() {
    if (StepIndex >= 20) {
        ErasePreviousPoint();
        PointK++;
    }
    const int k = PointK;
    const double theta = (StepIndex - 19) * AngleStep;
    tx[k] = tx[CircleCentre] + CircleRadius * std::cos(theta);
    ty[PointPlanY] = ty[CircleCentre] + CircleRadius * std::sin(theta);
    tx[FrontalFoot] = tx[TracesMeet] + (ty[PointPlanY] - OriginY) / HorizontalTraceSlope;
    const Pt frontalEnd = IntersectLines({tx[FTraceEnd], tz[FTraceEnd]}, -1 / FrontalTraceSlope,
                                         {tx[FrontalFoot], OriginY}, FrontalTraceSlope);
    tx[FrontalEnd] = frontalEnd.x;
    tz[FrontalEnd] = frontalEnd.y;
    tz[k] = OriginY + (tx[k] - tx[FrontalFoot]) * FrontalTraceSlope;
    DrawCirclePoint(k, LevelPen, LinkPen);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[k], ty[PointPlanY]}});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[FrontalFoot], ty[PointPlanY]}});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[FrontalFoot], OriginY}});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[k], tz[k]}});
}

// --------------------------------------------------- problem 1
void FirstProblem() {
    SetCaption("    2.7  Фигура  в  плоскости");
    OriginY = 250 * ScaleY;
    SetTraces(410, 60, 290, 540);
    tx[A] = 220 * ScaleX;
    tz[A] = 230 * ScaleY;
    tx[B] = 300 * ScaleX;
    tz[B] = 150 * ScaleY;
    tx[C] = 350 * ScaleX;
    tz[C] = 190 * ScaleY;
    for (int i = 0; i < 3; i++) {
        tx[Aux1 + i] = tx[TracesMeet] + (tz[A + i] - OriginY) / FrontalTraceSlope;
        ty[A + i] = OriginY + (tx[A + i] - tx[Aux1 + i]) * HorizontalTraceSlope;
    }
    StoreTriangle(0, true);
    StoreTriangle(4, false);
    SelectTextColour(BlackText);
    DrawPlane();
    DrawPolygon(Triangles, 3);
    for (int i = 0; i < 3; i++) Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[A + i], tz[A + i]}});
    Labels(21, Italic,
           {{tx[A], tz[A], -18, -20, "A''"}, {tx[B], tz[B], 2, -20, "B''"}, {tx[C], tz[C], 8, -10, "C ''"}});
    LabelPlane(-50);
    Text2_7Page1();
}

void FirstTriangleInPlan() {
    FillTriangle(4);
    Line(LevelPen, tx[Aux3], OriginY, tx[C], ty[C]);
    for (int i = 0; i < 3; i++) Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[A + i], ty[A + i]}});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[Aux3], OriginY}});
}

// --------------------------------------------------- problem 2
void SecondProblem() {
    ClearScreen();
    SetTraces(290, 30, 320, 520);
    tx[A] = 170 * ScaleX;
    ty[A] = OriginY;
    tx[B] = 270 * ScaleX;
    ty[B] = OriginY + (tx[B] - tx[TracesMeet]) * HorizontalTraceSlope;
    tx[C] = 350 * ScaleX;
    ty[C] = 320 * ScaleY;
    tz[A] = OriginY + (tx[A] - tx[TracesMeet]) * FrontalTraceSlope;
    tz[B] = OriginY;
    tx[Aux1] = tx[TracesMeet] + (ty[C] - OriginY) / HorizontalTraceSlope;
    tz[C] = OriginY + (tx[C] - tx[Aux1]) * FrontalTraceSlope;
    StoreTriangle(0, false);
    StoreTriangle(4, true);
    DrawPlane();
    DrawPolygon(Triangles, 3);
    for (int i = 0; i < 3; i++) Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[A + i], ty[A + i]}});
    Labels(21, Italic, {{tx[A], ty[A], -17, 3, "A'"}, {tx[B], ty[B], -15, 5, "B'"}, {tx[C], ty[C], 8, -10, "C '"}});
    LabelPlane(-40);
    Text2_7Page1();
}

void FrontOfA() {
    Line(LinkPen, tx[A], ty[A], tx[A], tz[A]);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[A], ty[A]}});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[A], tz[A]}});
    Labels(21, Italic, {{tx[A], tz[A], -15, -20, "A''"}});
}

void FrontOfB() {
    Line(LinkPen, tx[B], tz[B], tx[B], ty[B]);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[B], ty[B]}});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[B], tz[B]}});
    Labels(21, Italic, {{tx[B], tz[B], 12, -22, "B''"}});
}

void FrontalThroughCInPlan() {
    Line(LevelPen, tx[C], ty[C], tx[Aux1], ty[C]);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[C], ty[C]}});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[Aux1], ty[C]}});
    Labels(17, Regular, {{tx[Aux1], ty[C], -15, 3, "1'"}});
}

void FrontalTracePoint() {
    Line(LinkPen, tx[Aux1], ty[C], tx[Aux1], OriginY);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[Aux1], ty[C]}});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[Aux1], OriginY}});
    Labels(17, Regular, {{tx[Aux1], OriginY, -10, -20, "1''"}});
}

void FrontOfC() {
    Line(LinkPen, tx[C], ty[C], tx[C], tz[C]);
    Line(LevelPen, tx[Aux1], OriginY, tx[C], tz[C]);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[C], tz[C]}});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[Aux1], OriginY}});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[C], ty[C]}});
    Labels(21, Italic, {{tx[C], tz[C], 8, -10, "C ''"}});
}

void SecondTriangleInFront() {
    FillTriangle(4);
    Line(LevelPen, tx[Aux1], OriginY, tx[C], tz[C]);
    for (int i = 2; i >= 0; i--) Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[A + i], tz[A + i]}});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[Aux1], OriginY}});
}

// --------------------------------------------------- problem 3
void ThirdProblem() {
    ClearScreen();
    SetTraces(410, 60, 290, 540);
    AngleStep = Radians(20);
    CircleRadius = 80 * ScaleY;
    tx[CircleCentre] = 270 * ScaleX;
    ty[CircleCentre] = OriginY + 100 * ScaleY;
    DrawPlane();
    DrawCircle(tx[CircleCentre], ty[CircleCentre], CircleRadius);
    LabelPlane(-50);
    Text2_7Page1();
    PointK = FirstCirclePoint;
}

void EllipseOfCircle() {
    const double angleStep = Radians(10);
    POINT outline[36];
    for (int i = 0; i < 36; i++) {
        const double x = tx[CircleCentre] + CircleRadius * std::cos(i * angleStep);
        const double y = ty[CircleCentre] + CircleRadius * std::sin(i * angleStep);
        const double traceX = tx[TracesMeet] + (y - OriginY) / HorizontalTraceSlope;
        outline[i] = {Trunc(x), Trunc(OriginY + (x - traceX) * FrontalTraceSlope)};
    }
    Select(ThinPen(White));
    Select(ColorBrush(White));
    DrawRectangle(Trunc(tx[CircleCentre] - CircleRadius - 10 * ScaleX), Trunc(OriginY - 5 * ScaleY),
                  Trunc(tx[CircleCentre] + CircleRadius + 10 * ScaleX), 0);
    Line(TracePen, tx[TracesMeet], OriginY, tx[FTraceEnd], tz[FTraceEnd]);
    Select(FigureBrush);
    DrawPolygon(outline, 36);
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

void Card2_7() {
    if (!CardShown(7)) return;
    DrawCardFrame(2, 0);
    TextAt(DevX(14), Trunc(372 * ScaleY - ScrollPixels), "2.7  Фигуры  в  плоскости");
    static const CardSegment Axis[] = {{17, 455, 247, 455}};
    static const CardSegment Traces[] = {{220, 400, 90, 455}, {90, 455, 170, 535}};
    static const CardDisc Circle[] = {{155, 480, 20}};
    Select(ColorBrush(White));
    Select(CardThinPen2(7));
    DrawCardSegments(Axis);
    Select(CardThickPen2(7));
    DrawCardSegments(Traces);
    DrawCardDiscs(Circle);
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
