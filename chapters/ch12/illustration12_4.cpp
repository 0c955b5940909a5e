// Illustration 12.4: a closed wire frame of six edges, given by three views,
// is built in oblique frontal dimetry on the cube whose faces carry its
// edges.  Points in design units, scaled when drawn.
#include "chapters/ch12/ch12.h"
#include "kit/drawing.h"

#include <cmath>

namespace {

// The point table holds design units.
const Drawing d(DesignUnits);
// The three views' squares (tx the front view's and the plan's x's, tz the
// front view's heights, ty the plan's y's, from start to end) and the x's
// of the view from the left; the cube's edge, a length kept in all three
// (not a point); the cube's corners in the picture, its face A (lower
// left, upper right) and face B; the middles of the frame's edges 1-6,
// where their numbers stand.
// clang-format off
enum : int {
    SquaresEnd, SquaresStart, SideViewLeft, SideViewRight, CubeEdgeLength = 10, FaceALowerLeft, FaceBUpperLeft,
    FaceBUpperRight, FaceBLowerLeft, FaceBLowerRight, FaceAUpperRight, Edge1Middle = 21, Edge2Middle, Edge3Middle,
    Edge4Middle, Edge5Middle, Edge6Middle,
};
// clang-format on

const TextLine Page1Lines[] = {
    {500, 10, "Построим   косоугольную   диметрию"},
    {470, 30, "замкнутой  шестирёберной  проволочной"},
    {470, 50, "конструкции, представленной на чертеже."},
};
const TextLine Page2Lines[] = {
    {470, 75, "1) Вид сверху показывает, что рёбра кон-"},
    {490, 95, "струкции  размещены  на  боковых  гра-"},
    {490, 115, "нях  куба."},
    {470, 135, "2) По  виду слева  заключаем,  что  рёбра"},
    {489, 155, "1, 2 - диагонали правой и левой граней."},
};
const TextLine Page3Lines[] = {
    {470, 175, "3) По виду спереди заключаем, что ребро"},
    {490, 195, "3 -  диагональ  передней  грани.  После"},
    {490, 215, "этого положение рёбер  4, 5, 6  опреде-"},
    {490, 235, "ляется  однозначно."},
};

// The pages' body: 20.5 at 800x600 and below, 21 above 1.15, 20.5 above
// 1.35 (the column's widest lines reach the right margin at 21 there),
// 19.5 above 1.65.
constexpr HeightRule ColumnBody = SteppedHeight(20.5, 21, 20.5, 20.5, 19.5);
const PageDescription Page1 = {.height = ColumnBody, .colour = BlackText, .lines = Page1Lines};
const PageDescription Page2 = {.height = ColumnBody, .colour = BlackText, .lines = Page2Lines};
const PageDescription Page3 = {.height = ColumnBody, .colour = BlackText, .lines = Page3Lines};
MORLIN_PAGE("12.4", Page1);
MORLIN_PAGE("12.4", Page2);
MORLIN_PAGE("12.4", Page3);

void LineToPoint(double x, double y) { PathTo({Sx(x), Sy(y)}); }
void LineToCorner(int i) { LineToPoint(tx[i], ty[i]); }

// The model: the three views and the cube's corners.
void SetPointTable() {
    tx[SquaresStart] = 25;
    tx[SquaresEnd] = 215;
    tx[SideViewLeft] = 250;
    tx[SideViewRight] = 440;
    tz[SquaresStart] = 25;
    tz[SquaresEnd] = 215;
    ty[SquaresEnd] = 265;
    ty[SquaresStart] = 455;
    tx[CubeEdgeLength] = tz[CubeEdgeLength] = ty[CubeEdgeLength] = 200;
    const double d = 200 / std::sqrt(8.0);
    tx[FaceALowerLeft] = 330;
    ty[FaceALowerLeft] = 470;
    tx[FaceBUpperLeft] = tx[FaceALowerLeft] + d;
    ty[FaceBUpperLeft] = ty[FaceALowerLeft] + d - 200;
    tx[FaceBUpperRight] = tx[FaceBUpperLeft] + 200;
    ty[FaceBUpperRight] = ty[FaceBUpperLeft];
    tx[FaceBLowerLeft] = tx[FaceBUpperLeft];
    ty[FaceBLowerLeft] = ty[FaceBUpperLeft] + 200;
    tx[FaceBLowerRight] = tx[FaceBUpperRight];
    ty[FaceBLowerRight] = ty[FaceBUpperRight] + 200;
    tx[FaceAUpperRight] = tx[FaceALowerLeft] + 200;
    ty[FaceAUpperRight] = ty[FaceALowerLeft] - 200;
}

struct EdgeLabel {
    double x, y, dx, dy;
    const char* text;
};
void EdgeLabels(std::initializer_list<EdgeLabel> labels) {
    SelectFont(0, Trunc(18 * ScaleY), Times, Regular);
    for (const EdgeLabel& l : labels) TextAt(Trunc(Sx(l.x) + l.dx * ScaleX), Trunc(Sy(l.y) + l.dy * ScaleY), l.text);
    ReleaseFont();
}

void Given() {
    SetCaption("    12.4  Построение  в  аксонометрии");
    SetPointTable();
    Select(WidePen(DarkBlue));
    // Front view with its diagonal, view from above, view from the left.
    DrawLine(Sx(tx[SquaresEnd]), Sy(tz[SquaresEnd]), Sx(tx[SquaresStart]), Sy(tz[SquaresEnd]));
    LineToPoint(tx[SquaresStart], tz[SquaresStart]);
    LineToPoint(tx[SquaresEnd], tz[SquaresStart]);
    LineToPoint(tx[SquaresEnd], tz[SquaresEnd]);
    DrawLine(Sx(tx[SquaresStart]), Sy(tz[SquaresEnd]), Sx(tx[SquaresEnd]), Sy(tz[SquaresStart]));
    DrawLine(Sx(tx[SquaresEnd]), Sy(ty[SquaresEnd]), Sx(tx[SquaresStart]), Sy(ty[SquaresEnd]));
    LineToPoint(tx[SquaresStart], ty[SquaresStart]);
    LineToPoint(tx[SquaresEnd], ty[SquaresStart]);
    LineToPoint(tx[SquaresEnd], ty[SquaresEnd]);
    DrawLine(Sx(tx[SideViewLeft]), Sy(tz[SquaresEnd]), Sx(tx[SideViewLeft]), Sy(tz[SquaresStart]));
    LineToPoint(tx[SideViewRight], tz[SquaresEnd]);
    LineToPoint(tx[SideViewRight], tz[SquaresStart]);
    LineToPoint(tx[SideViewLeft], tz[SquaresEnd]);
    Text12_4Page1();
}

// The cube's twelve edges: two paths and two lines.
void FacesOfBox() {
    Select(ThinPen(DarkBlue));
    DrawLine(Sx(tx[FaceAUpperRight]), Sy(ty[FaceAUpperRight]), Sx(330), Sy(270));
    LineToCorner(FaceALowerLeft);
    LineToCorner(FaceBLowerLeft);
    LineToCorner(FaceBUpperLeft);
    LineToPoint(330, 270);
    DrawLine(Sx(tx[FaceALowerLeft]), Sy(ty[FaceALowerLeft]), Sx(530), Sy(470));
    LineToCorner(FaceAUpperRight);
    LineToCorner(FaceBUpperRight);
    LineToCorner(FaceBLowerRight);
    LineToPoint(530, 470);
    d.Line(FaceBUpperLeft, FaceBUpperRight);
    d.Line(FaceBLowerLeft, FaceBLowerRight);
    Text12_4Page2();
}

// Edges 1 and 2, from the view from the left.
void EdgesOneAndTwo() {
    SetMidpoint(d, Edge1Middle, FaceALowerLeft, FaceBUpperLeft);
    SetMidpoint(d, Edge2Middle, FaceBLowerRight, FaceAUpperRight);
    Select(WidePen(DarkBlue));
    d.Line(FaceALowerLeft, FaceBUpperLeft);
    d.Line(FaceBLowerRight, FaceAUpperRight);
    SelectTextColour(BlackText);
    EdgeLabels({{tx[Edge1Middle], ty[Edge1Middle], -12, -17, "1"},
                {tx[Edge2Middle], ty[Edge2Middle], 10, 2, "2"},
                {tx[SideViewLeft] + 50, tz[SquaresEnd] - 50, 0, 0, "1'''"},
                {tx[SideViewLeft] + 50, tz[SquaresStart] + 30, 0, 0, "2'''"}});
    Text12_4Page3();
}

// Edge 3, from the front view.
void EdgeThree() {
    SetMidpoint(d, Edge3Middle, FaceBLowerLeft, FaceBUpperRight);
    Select(WidePen(DarkBlue));
    d.Line(FaceBLowerLeft, FaceBUpperRight);
    EdgeLabels({{tx[Edge3Middle], ty[Edge3Middle], -12, -17, "3"},
                {tx[SquaresStart] + 100, tz[SquaresEnd] - 100, 0, 0, "3''"}});
}

// Edges 4, 5 and 6 close the frame.
void EdgesFourToSix() {
    SetMidpoint(d, Edge4Middle, FaceBUpperLeft, FaceBUpperRight);
    SetMidpoint(d, Edge5Middle, FaceBLowerLeft, FaceBLowerRight);
    SetMidpoint(d, Edge6Middle, FaceALowerLeft, FaceAUpperRight);
    d.Line(FaceBUpperLeft, FaceBUpperRight);
    d.Line(FaceBLowerLeft, FaceBLowerRight);
    d.Line(FaceALowerLeft, FaceAUpperRight);
    EdgeLabels({{tx[Edge4Middle], ty[Edge4Middle], -12, 3, "4"},
                {tx[Edge5Middle], ty[Edge5Middle], 10, -20, "5"},
                {tx[Edge6Middle], ty[Edge6Middle], 3, -2, "6"}});
}

const StepRoutine Steps[] = {Given, FacesOfBox, EdgesOneAndTwo, EdgeThree, EdgesFourToSix};

}  // namespace

void Text12_4Page1() { PrintPage(Page1); }
void Text12_4Page2() { PrintPage(Page2); }
void Text12_4Page3() { PrintPage(Page3); }

void Illustration12_4() { RunStep(Steps); }
