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

constexpr Pen LevelPen = ThickPen(9);
constexpr Brush FigureBrush = PlaneQuadBrush;

// The latest plotted point of the circle (problem 3).
int PointK = 20;

// The slopes of the plane's frontal and horizontal traces, set with them.
double FrontalTraceSlope, HorizontalTraceSlope;
// The circle of the plane's horizontal projection (step 18): its radius
// and the angle between the points that the following steps carry over.
double CircleRadius, AngleStep;
// The figure's two projections in whole pixels: one at 0, the other at 4.
POINT Triangles[7];

void SetTraces(double fx, double fz, double hx, double hy) {
    tx[0] = 70 * ScaleX;
    tx[1] = fx * ScaleX;
    tz[1] = fz * ScaleY;
    tx[2] = hx * ScaleX;
    ty[2] = hy * ScaleY;
    FrontalTraceSlope = (tz[1] - OriginY) / (tx[1] - tx[0]);
    HorizontalTraceSlope = (ty[2] - OriginY) / (tx[2] - tx[0]);
}

void TracesOverFigure() {
    Select(TracePen);
    Select(FigureBrush);
    Path({{tx[1], tz[1]}, {tx[0], OriginY}, {tx[2], ty[2]}});
}

void LabelFrontalTrace(double dx) { TraceLabel(tx[1], tz[1], dx, -5, "f ''", 7, nullptr, 0, 22, 15, 0); }

// The axis and the traces; then, after the figure, the labels "X", "h'"
// and "f ''".
void DrawPlane() {
    ProjectionAxis(ScreenWidth, AxisPen);
    TracesOverFigure();
}
void LabelPlane(double fDx) {
    Labels(21, 0, {{15 * ScaleX, OriginY, 0, -22, "X"}});
    TraceLabel(tx[2], ty[2], -40, -15, "h'", 12, nullptr, 0, 22, 15, 0);
    LabelFrontalTrace(fDx);
}

void StoreTriangle(int q, bool frontal) {
    for (int k = 0; k < 3; k++) Triangles[q + k] = {Trunc(tx[10 + k]), Trunc(frontal ? tz[10 + k] : ty[10 + k])};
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
    Line(linePen, tx[k], ty[5], tx[6], ty[5]);
    DrawLine(tx[6], OriginY, tx[7], tz[7]);
    Line(linkPen, tx[6], ty[5], tx[6], OriginY);
    DrawLine(tx[k], ty[5], tx[k], tz[k]);
}

// Paints the previous point's construction over in white and redraws the
// plotted markers, the traces, the circle and the axis.
void ErasePreviousPoint() {
    Select(ErasePen);
    Select(ColorBrush(14));
    DrawCirclePoint(PointK, ErasePen, ErasePen);
    DrawCircle(tx[PointK], ty[5], 3 * ScaleY);
    DrawCircle(tx[6], ty[5], 3 * ScaleY);
    DrawCircle(tx[6], OriginY, 3 * ScaleY);
    Select(MarkPen);
    for (int i = 20; i <= PointK; i++) DrawCircle(tx[i], tz[i], 3 * ScaleY);
    TracesOverFigure();
    DrawCircle(tx[3], ty[3], CircleRadius);
    ProjectionAxis(ScreenWidth, AxisPen);
}

// Problem 1, steps 1-9, three a vertex: vertex i of the triangle through
// the horizontal that meets the frontal trace at the auxiliary point i + 1.
int VertexOfStep() { return (StepIndex - 1) / 3; }

void HorizontalThroughVertex() {
    const int i = VertexOfStep(), v = 10 + i, a = 15 + i;
    Line(LevelPen, tx[v], tz[v], tx[a], tz[v]);
    Dots(ThinPen(4), ColorBrush(14), {{tx[v], tz[v]}});
    Dots(ThinPen(4), ColorBrush(14), {{tx[a], tz[v]}});
    Labels(17, 0, {{tx[a], tz[v], -15, -12, Numbers2[i]}});
}

void LinkOfTracePoint() {
    const int i = VertexOfStep(), v = 10 + i, a = 15 + i;
    Line(LinkPen, tx[a], OriginY, tx[a], tz[v]);
    Dots(ThinPen(4), ColorBrush(14), {{tx[a], tz[v]}});
    Dots(ThinPen(4), ColorBrush(14), {{tx[a], OriginY}});
    Labels(17, 0, {{tx[a], OriginY, -12, 3, Numbers1[i]}});
}

void VertexOnHorizontal() {
    const int i = VertexOfStep(), v = 10 + i, a = 15 + i;
    Line(LinkPen, tx[v], ty[v], tx[v], tz[v]);
    Line(LevelPen, tx[a], OriginY, tx[v], ty[v]);
    Dots(ThinPen(4), ColorBrush(14), {{tx[v], ty[v]}});
    Dots(ThinPen(4), ColorBrush(14), {{tx[v], tz[v]}});
    Dots(ThinPen(4), ColorBrush(14), {{tx[a], OriginY}});
    OffsetLabel name = HorizontalNames[i];
    Labels(21, 3, {{tx[v], ty[v], name.dx, name.dy, name.text}});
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
    tx[k] = tx[3] + CircleRadius * std::cos(theta);
    ty[5] = ty[3] + CircleRadius * std::sin(theta);
    tx[6] = tx[0] + (ty[5] - OriginY) / HorizontalTraceSlope;
    const Pt meet = IntersectLines(tx[1], tz[1], -1 / FrontalTraceSlope, tx[6], OriginY, FrontalTraceSlope);
    tx[7] = meet.x;
    tz[7] = meet.y;
    tz[k] = OriginY + (tx[k] - tx[6]) * FrontalTraceSlope;
    DrawCirclePoint(k, LevelPen, LinkPen);
    Dots(ThinPen(4), ColorBrush(14), {{tx[k], ty[5]}});
    Dots(ThinPen(4), ColorBrush(14), {{tx[6], ty[5]}});
    Dots(ThinPen(4), ColorBrush(14), {{tx[6], OriginY}});
    Dots(ThinPen(4), ColorBrush(14), {{tx[k], tz[k]}});
}

// --------------------------------------------------- problem 1
void Step0() {
    SetCaption("    2.7  Фигура  в  плоскости");
    OriginY = 250 * ScaleY;
    SetTraces(410, 60, 290, 540);
    tx[10] = 220 * ScaleX;
    tz[10] = 230 * ScaleY;
    tx[11] = 300 * ScaleX;
    tz[11] = 150 * ScaleY;
    tx[12] = 350 * ScaleX;
    tz[12] = 190 * ScaleY;
    for (int i = 0; i < 3; i++) {
        tx[15 + i] = tx[0] + (tz[10 + i] - OriginY) / FrontalTraceSlope;
        ty[10 + i] = OriginY + (tx[10 + i] - tx[15 + i]) * HorizontalTraceSlope;
    }
    StoreTriangle(0, true);
    StoreTriangle(4, false);
    SelectTextColour(BlackText);
    DrawPlane();
    DrawPolygon(Triangles, 3);
    for (int i = 0; i < 3; i++) Dots(ThinPen(4), ColorBrush(14), {{tx[10 + i], tz[10 + i]}});
    Labels(21, 3,
           {{tx[10], tz[10], -18, -20, "A''"}, {tx[11], tz[11], 2, -20, "B''"}, {tx[12], tz[12], 8, -10, "C ''"}});
    LabelPlane(-50);
    Text2_7Page1();
}

void Step10() {
    FillTriangle(4);
    Line(LevelPen, tx[17], OriginY, tx[12], ty[12]);
    for (int i = 0; i < 3; i++) Dots(ThinPen(4), ColorBrush(14), {{tx[10 + i], ty[10 + i]}});
    Dots(ThinPen(4), ColorBrush(14), {{tx[17], OriginY}});
}

// --------------------------------------------------- problem 2
void Step11() {
    ClearScreen();
    SetTraces(290, 30, 320, 520);
    tx[10] = 170 * ScaleX;
    ty[10] = OriginY;
    tx[11] = 270 * ScaleX;
    ty[11] = OriginY + (tx[11] - tx[0]) * HorizontalTraceSlope;
    tx[12] = 350 * ScaleX;
    ty[12] = 320 * ScaleY;
    tz[10] = OriginY + (tx[10] - tx[0]) * FrontalTraceSlope;
    tz[11] = OriginY;
    tx[15] = tx[0] + (ty[12] - OriginY) / HorizontalTraceSlope;
    tz[12] = OriginY + (tx[12] - tx[15]) * FrontalTraceSlope;
    StoreTriangle(0, false);
    StoreTriangle(4, true);
    DrawPlane();
    DrawPolygon(Triangles, 3);
    for (int i = 0; i < 3; i++) Dots(ThinPen(4), ColorBrush(14), {{tx[10 + i], ty[10 + i]}});
    Labels(21, 3,
           {{tx[10], ty[10], -17, 3, "A'"}, {tx[11], ty[11], -15, 5, "B'"}, {tx[12], ty[12], 8, -10, "C '"}});
    LabelPlane(-40);
    Text2_7Page1();
}

void Step12() {
    Line(LinkPen, tx[10], ty[10], tx[10], tz[10]);
    Dots(ThinPen(4), ColorBrush(14), {{tx[10], ty[10]}});
    Dots(ThinPen(4), ColorBrush(14), {{tx[10], tz[10]}});
    Labels(21, 3, {{tx[10], tz[10], -15, -20, "A''"}});
}

void Step13() {
    Line(LinkPen, tx[11], tz[11], tx[11], ty[11]);
    Dots(ThinPen(4), ColorBrush(14), {{tx[11], ty[11]}});
    Dots(ThinPen(4), ColorBrush(14), {{tx[11], tz[11]}});
    Labels(21, 3, {{tx[11], tz[11], 12, -22, "B''"}});
}

void Step14() {
    Line(LevelPen, tx[12], ty[12], tx[15], ty[12]);
    Dots(ThinPen(4), ColorBrush(14), {{tx[12], ty[12]}});
    Dots(ThinPen(4), ColorBrush(14), {{tx[15], ty[12]}});
    Labels(17, 0, {{tx[15], ty[12], -15, 3, "1'"}});
}

void Step15() {
    Line(LinkPen, tx[15], ty[12], tx[15], OriginY);
    Dots(ThinPen(4), ColorBrush(14), {{tx[15], ty[12]}});
    Dots(ThinPen(4), ColorBrush(14), {{tx[15], OriginY}});
    Labels(17, 0, {{tx[15], OriginY, -10, -20, "1''"}});
}

void Step16() {
    Line(LinkPen, tx[12], ty[12], tx[12], tz[12]);
    Line(LevelPen, tx[15], OriginY, tx[12], tz[12]);
    Dots(ThinPen(4), ColorBrush(14), {{tx[12], tz[12]}});
    Dots(ThinPen(4), ColorBrush(14), {{tx[15], OriginY}});
    Dots(ThinPen(4), ColorBrush(14), {{tx[12], ty[12]}});
    Labels(21, 3, {{tx[12], tz[12], 8, -10, "C ''"}});
}

void Step17() {
    FillTriangle(4);
    Line(LevelPen, tx[15], OriginY, tx[12], tz[12]);
    for (int i = 2; i >= 0; i--) Dots(ThinPen(4), ColorBrush(14), {{tx[10 + i], tz[10 + i]}});
    Dots(ThinPen(4), ColorBrush(14), {{tx[15], OriginY}});
}

// --------------------------------------------------- problem 3
void Step18() {
    ClearScreen();
    SetTraces(410, 60, 290, 540);
    AngleStep = Radians(20);
    CircleRadius = 80 * ScaleY;
    tx[3] = 270 * ScaleX;
    ty[3] = OriginY + 100 * ScaleY;
    DrawPlane();
    DrawCircle(tx[3], ty[3], CircleRadius);
    LabelPlane(-50);
    Text2_7Page1();
    PointK = 20;
}

void Step38() {
    const double angleStep = Radians(10);
    POINT outline[36];
    for (int i = 0; i < 36; i++) {
        const double x = tx[3] + CircleRadius * std::cos(i * angleStep);
        const double y = ty[3] + CircleRadius * std::sin(i * angleStep);
        const double traceX = tx[0] + (y - OriginY) / HorizontalTraceSlope;
        outline[i] = {Trunc(x), Trunc(OriginY + (x - traceX) * FrontalTraceSlope)};
    }
    Select(ThinPen(14));
    Select(ColorBrush(14));
    DrawRectangle(Trunc(tx[3] - CircleRadius - 10 * ScaleX), Trunc(OriginY - 5 * ScaleY), Trunc(tx[3] + CircleRadius + 10 * ScaleX), 0);
    Line(TracePen, tx[0], OriginY, tx[1], tz[1]);
    Select(FigureBrush);
    DrawPolygon(outline, 36);
    LabelFrontalTrace(-50);
}

const StepRoutine Steps[] = {
    Step0, HorizontalThroughVertex, LinkOfTracePoint, VertexOnHorizontal, HorizontalThroughVertex,
    LinkOfTracePoint, VertexOnHorizontal, HorizontalThroughVertex, LinkOfTracePoint, VertexOnHorizontal,
    Step10, Step11, Step12, Step13, Step14, Step15, Step16, Step17, Step18, PointOfCircle, PointOfCircle,
    PointOfCircle, PointOfCircle, PointOfCircle, PointOfCircle, PointOfCircle, PointOfCircle,
    PointOfCircle, PointOfCircle, PointOfCircle, PointOfCircle, PointOfCircle, PointOfCircle,
    PointOfCircle, PointOfCircle, PointOfCircle, PointOfCircle, ErasePreviousPoint, Step38,
};

}  // namespace

void Card2_7() {
    if (!CardShown(7)) return;
    DrawCardFrame(2, 0);
    TextAt(DevX(14), Trunc(372 * ScaleY - ScrollPixels), "2.7  Фигуры  в  плоскости");
    static const CardSegment Axis[] = {{17, 455, 247, 455}};
    static const CardSegment Traces[] = {{220, 400, 90, 455}, {90, 455, 170, 535}};
    static const CardDisc Circle[] = {{155, 480, 20}};
    Select(ColorBrush(14));
    Select(CardThinPen2(7));
    DrawCardSegments(Axis);
    Select(CardThickPen2(7));
    DrawCardSegments(Traces);
    DrawCardDiscs(Circle);
}

void Illustration2_7() { RunStep(Steps); }

// ------------------------------------------------------------ text page

namespace {

const TextLine Page1Lines[] = {
    {490, 300, "Для построения второй проекции"},
    {440, 323, "фигуры, лежащей в плоскости,"},
    {440, 346, "заданной следами, удобно проводить"},
    {440, 369, "через точки фигуры фронтали или"},
    {440, 392, "горизонтали этой плоскости."},
};
const PageDescription Page1 = {.height = PageBody2_1,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("2.7", Page1);

}  // namespace

void Text2_7Page1() { PrintPage(Page1); }
