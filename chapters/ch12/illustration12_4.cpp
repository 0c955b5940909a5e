// Illustration 12.4: a closed wire frame of six edges, given by three views,
// is built in oblique frontal dimetry on the cube whose faces carry its
// edges.  Points in design units, scaled when drawn.
#include "chapters/ch12/ch12.h"
#include "kit/space.h"

#include <cmath>

namespace {

// The three views' squares (x the front view's and the plan's x's, z the
// front view's heights, y the plan's y's, from start to end) and the x's of
// the view from the left; the cube's corners in the picture, its face A
// (lower left, upper right) and face B; the middles of the frame's edges
// 1-6, where their numbers stand, and the places of the numbers of edges 1
// and 2 in the view from the left and of edge 3 in the front view.  Design
// units.
// clang-format off
enum : int {
    SquaresEnd, SquaresStart, SideViewLeft, SideViewRight, FaceALowerLeft, FaceBUpperLeft, FaceBUpperRight,
    FaceBLowerLeft, FaceBLowerRight, FaceAUpperRight, Edge1Middle, Edge2Middle, Edge3Middle, Edge4Middle,
    Edge5Middle, Edge6Middle, Edge1InSideView, Edge2InSideView, Edge3InFrontView, PointCount,
};
// clang-format on
PointTable<PointCount> P;
// The picture and the plan (x, y); the front view and the view from the
// left (x, z).
const View d(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);
// The cube's edge.
constexpr double CubeEdge = 200;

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
    {489, 155, "1, 2 – диагонали правой и левой граней."},
};
const TextLine Page3Lines[] = {
    {470, 175, "3) По виду спереди заключаем, что ребро"},
    {490, 195, "3 –  диагональ  передней  грани.  После"},
    {490, 215, "этого положение рёбер  4, 5, 6  опреде-"},
    {490, 235, "ляется  однозначно."},
};

// The pages' body: 20.5 at 800x600 and below, 21 above 1.15, 20.5 above
// 1.35 (the column's widest lines reach the right margin at 21 there),
// 19.5 above 1.65.
constexpr Banded ColumnBody = Height15Scaled(20.5, 21, 20.5, 20.5, 19.5);
const PageDescription Page1 = {.height = ColumnBody, .colour = BlackText, .lines = Page1Lines};
const PageDescription Page2 = {.height = ColumnBody, .colour = BlackText, .lines = Page2Lines};
const PageDescription Page3 = {.height = ColumnBody, .colour = BlackText, .lines = Page3Lines};
MORLIN_PAGE("12.4", Page1);
MORLIN_PAGE("12.4", Page2);
MORLIN_PAGE("12.4", Page3);

// The model: the three views and the cube's corners.
void SetPointTable() {
    P[SquaresStart].x = 25;
    P[SquaresEnd].x = 215;
    P[SideViewLeft].x = 250;
    P[SideViewRight].x = 440;
    P[SquaresStart].z = 25;
    P[SquaresEnd].z = 215;
    P[SquaresEnd].y = 265;
    P[SquaresStart].y = 455;
    const double depth = CubeEdge / std::sqrt(8.0);
    d.Set(FaceALowerLeft, 330, 470);
    d.Set(FaceBUpperLeft, P[FaceALowerLeft].x + depth, P[FaceALowerLeft].y + depth - CubeEdge);
    d.Set(FaceBUpperRight, P[FaceBUpperLeft].x + CubeEdge, P[FaceBUpperLeft].y);
    d.Set(FaceBLowerLeft, P[FaceBUpperLeft].x, P[FaceBUpperLeft].y + CubeEdge);
    d.Set(FaceBLowerRight, P[FaceBUpperRight].x, P[FaceBUpperRight].y + CubeEdge);
    d.Set(FaceAUpperRight, P[FaceALowerLeft].x + CubeEdge, P[FaceALowerLeft].y - CubeEdge);
}

// The numbers of the frame's edges, in one font.
constexpr double EdgeNumberHeight = 18;

void Given() {
    SetCaption("    12.4  Построение  в  аксонометрии");
    SetPointTable();
    Select(WidePen(DarkBlue));
    // Front view with its diagonal, view from above, view from the left.
    const double left = P[SquaresStart].x, right = P[SquaresEnd].x, sideLeft = P[SideViewLeft].x,
                 sideRight = P[SideViewRight].x;
    const double top = P[SquaresStart].z, bottom = P[SquaresEnd].z, planTop = P[SquaresEnd].y,
                 planBottom = P[SquaresStart].y;
    d.Path({{right, bottom}, {left, bottom}, {left, top}, {right, top}, {right, bottom}});
    d.Line({left, bottom}, {right, top});
    d.Path({{right, planTop}, {left, planTop}, {left, planBottom}, {right, planBottom}, {right, planTop}});
    d.Path({{sideLeft, bottom}, {sideLeft, top}, {sideRight, bottom}, {sideRight, top}, {sideLeft, bottom}});
    Text12_4Page1();
}

// The cube's twelve edges: two paths and two lines.
void FacesOfBox() {
    Select(ThinPen(DarkBlue));
    d.Path({d.Stored(FaceAUpperRight),
            {330, 270},
            d.Stored(FaceALowerLeft),
            d.Stored(FaceBLowerLeft),
            d.Stored(FaceBUpperLeft),
            {330, 270}});
    d.Path({d.Stored(FaceALowerLeft),
            {530, 470},
            d.Stored(FaceAUpperRight),
            d.Stored(FaceBUpperRight),
            d.Stored(FaceBLowerRight),
            {530, 470}});
    d.Line(FaceBUpperLeft, FaceBUpperRight);
    d.Line(FaceBLowerLeft, FaceBLowerRight);
    Text12_4Page2();
}

// Edges 1 and 2, from the view from the left.
void EdgesOneAndTwo() {
    d.Midpoint(Edge1Middle, FaceALowerLeft, FaceBUpperLeft);
    d.Midpoint(Edge2Middle, FaceBLowerRight, FaceAUpperRight);
    front.Set(Edge1InSideView, P[SideViewLeft].x + 50, P[SquaresEnd].z - 50);
    front.Set(Edge2InSideView, P[SideViewLeft].x + 50, P[SquaresStart].z + 30);
    Select(WidePen(DarkBlue));
    d.Line(FaceALowerLeft, FaceBUpperLeft);
    d.Line(FaceBLowerRight, FaceAUpperRight);
    SelectTextColour(BlackText);
    d.Labels(EdgeNumberHeight, Times, Regular, {{Edge1Middle, -12, -17, "1"}, {Edge2Middle, 10, 2, "2"}});
    front.Labels(EdgeNumberHeight, Times, Regular, {{Edge1InSideView, 0, 0, "1'''"}, {Edge2InSideView, 0, 0, "2'''"}});
    Text12_4Page3();
}

// Edge 3, from the front view.
void EdgeThree() {
    d.Midpoint(Edge3Middle, FaceBLowerLeft, FaceBUpperRight);
    front.Set(Edge3InFrontView, P[SquaresStart].x + 100, P[SquaresEnd].z - 100);
    Select(WidePen(DarkBlue));
    d.Line(FaceBLowerLeft, FaceBUpperRight);
    d.Labels(EdgeNumberHeight, Times, Regular, {{Edge3Middle, -12, -17, "3"}});
    front.Labels(EdgeNumberHeight, Times, Regular, {{Edge3InFrontView, 0, 0, "3''"}});
}

// Edges 4, 5 and 6 close the frame.
void EdgesFourToSix() {
    d.Midpoint(Edge4Middle, FaceBUpperLeft, FaceBUpperRight);
    d.Midpoint(Edge5Middle, FaceBLowerLeft, FaceBLowerRight);
    d.Midpoint(Edge6Middle, FaceALowerLeft, FaceAUpperRight);
    d.Line(FaceBUpperLeft, FaceBUpperRight);
    d.Line(FaceBLowerLeft, FaceBLowerRight);
    d.Line(FaceALowerLeft, FaceAUpperRight);
    d.Labels(EdgeNumberHeight, Times, Regular,
             {{Edge4Middle, -12, 3, "4"}, {Edge5Middle, 10, -20, "5"}, {Edge6Middle, 3, -2, "6"}});
}

const StepRoutine Steps[] = {Given, FacesOfBox, EdgesOneAndTwo, EdgeThree, EdgesFourToSix};

}  // namespace

void Text12_4Page1() { PrintPage(Page1); }
void Text12_4Page2() { PrintPage(Page2); }
void Text12_4Page3() { PrintPage(Page3); }

void Illustration12_4() { RunStep(Steps); }
