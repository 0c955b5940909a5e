// Illustration 12.4: a closed wire frame of six edges, given by three views,
// is built in oblique frontal dimetry on the cube whose faces carry its
// edges: the views tell which diagonals of the cube's faces the edges are.
#include "chapters/ch12/ch12.h"
#include "kit/space.h"

#include <cmath>
#include <span>

namespace {

// ------------------------------------------------------------------ givens
// The frame's three views, squares of side ViewSide: the front view from
// ViewLeft, ViewTop (its diagonal the frame's edge 3), the plan below it from
// PlanTop, the view from the left beside the front one from SideViewLeft
// (its diagonals the edges 1 and 2).
constexpr double ViewLeft = 25, ViewTop = 25, ViewSide = 190, PlanTop = 265, SideViewLeft = 250;
constexpr double ViewRight = ViewLeft + ViewSide, ViewBottom = ViewTop + ViewSide;
constexpr double PlanBottom = PlanTop + ViewSide, SideViewRight = SideViewLeft + ViewSide;
// The picture in oblique frontal dimetry: the cube of edge CubeEdge, its
// front face A from its lower left corner FaceALowerLeftAt; the receding
// edges at 45 degrees, halved, so that face B stands CubeEdge / sqrt(8)
// right of face A and as far up.
constexpr double CubeEdge = 200;
constexpr Pt FaceALowerLeftAt = {330, 470};
// The views' edge numbers: 1''' and 2''' in the view from the left, their
// offsets from its lower and its upper left corner; 3'' in the front view,
// from its lower left corner.
constexpr Pt Edge1FromSideFoot = {50, -50}, Edge2FromSideTop = {50, 30}, Edge3FromFrontFoot = {100, -100};

// ------------------------------------------------------------------ points
// The cube's corners in the picture, face A (the front) and face B (the
// back); the middles of the frame's edges 1-6, where their numbers stand;
// the places of the views' edge numbers.
// clang-format off
enum : int {
    FaceALowerLeft, FaceAUpperLeft, FaceALowerRight, FaceAUpperRight,
    FaceBLowerLeft, FaceBUpperLeft, FaceBLowerRight, FaceBUpperRight,
    Edge1Middle, Edge2Middle, Edge3Middle, Edge4Middle, Edge5Middle, Edge6Middle,
    Edge1InSideView, Edge2InSideView, Edge3InFrontView, PointCount,
};
// clang-format on
PointTable<PointCount> P;
// The picture, and the frame's views (x, and the plan's y or the heights),
// both drawn in the plane of the sheet.
const View picture(DesignUnits, P, Projection::Plan), views(DesignUnits, P, Projection::Plan);

// The numbers of the frame's edges in the picture, 1 to 6, and in the
// views, 1''' to 3'', in one font.
constexpr double EdgeNumberHeight = 18;
const TableLabel EdgeNumbers[] = {{Edge1Middle, -12, -17, "1"}, {Edge2Middle, 10, 2, "2"},
                                  {Edge3Middle, -12, -17, "3"}, {Edge4Middle, -12, 3, "4"},
                                  {Edge5Middle, 10, -20, "5"},  {Edge6Middle, 3, -2, "6"}};
const TableLabel ViewEdgeNumbers[] = {{Edge1InSideView, 0, 0, "1'''"},
                                      {Edge2InSideView, 0, 0, "2'''"},
                                      {Edge3InFrontView, 0, 0, "3''"}};
// `count` of the edge numbers from `first` on, set in their view.
void EdgeNumbersOf(std::span<const TableLabel> numbers, const View& in, int first, int count) {
    in.Labels(EdgeNumberHeight, Times, Regular, numbers.subspan(first, count));
}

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

// The cube's corners in the picture, face B moved back from face A; the
// middles of the frame's edges; the places of the views' edge numbers.
void Construct() {
    const double depth = CubeEdge / std::sqrt(8.0);
    picture.Set(FaceALowerLeft, FaceALowerLeftAt);
    picture.Set(FaceAUpperLeft, P[FaceALowerLeft].x, P[FaceALowerLeft].y - CubeEdge);
    picture.Set(FaceALowerRight, P[FaceALowerLeft].x + CubeEdge, P[FaceALowerLeft].y);
    picture.Set(FaceAUpperRight, P[FaceALowerLeft].x + CubeEdge, P[FaceALowerLeft].y - CubeEdge);
    picture.Set(FaceBUpperLeft, P[FaceALowerLeft].x + depth, P[FaceALowerLeft].y + depth - CubeEdge);
    picture.Set(FaceBUpperRight, P[FaceBUpperLeft].x + CubeEdge, P[FaceBUpperLeft].y);
    picture.Set(FaceBLowerLeft, P[FaceBUpperLeft].x, P[FaceBUpperLeft].y + CubeEdge);
    picture.Set(FaceBLowerRight, P[FaceBUpperRight].x, P[FaceBUpperRight].y + CubeEdge);
    picture.Midpoint(Edge1Middle, FaceALowerLeft, FaceBUpperLeft);
    picture.Midpoint(Edge2Middle, FaceBLowerRight, FaceAUpperRight);
    picture.Midpoint(Edge3Middle, FaceBLowerLeft, FaceBUpperRight);
    picture.Midpoint(Edge4Middle, FaceBUpperLeft, FaceBUpperRight);
    picture.Midpoint(Edge5Middle, FaceBLowerLeft, FaceBLowerRight);
    picture.Midpoint(Edge6Middle, FaceALowerLeft, FaceAUpperRight);
    views.Set(Edge1InSideView, Pt{SideViewLeft, ViewBottom} + Edge1FromSideFoot);
    views.Set(Edge2InSideView, Pt{SideViewLeft, ViewTop} + Edge2FromSideTop);
    views.Set(Edge3InFrontView, Pt{ViewLeft, ViewBottom} + Edge3FromFrontFoot);
}

// The frame's three views: the front view with its diagonal, the plan, the
// view from the left with its two.
void Given() {
    Construct();
    SetCaption("    12.4  Построение  в  аксонометрии");
    Select(WidePen(DarkBlue));
    views.Path({Pt{ViewRight, ViewBottom},
                {ViewLeft, ViewBottom},
                {ViewLeft, ViewTop},
                {ViewRight, ViewTop},
                {ViewRight, ViewBottom}});
    views.Line(Pt{ViewLeft, ViewBottom}, Pt{ViewRight, ViewTop});
    views.Path({Pt{ViewRight, PlanTop},
                {ViewLeft, PlanTop},
                {ViewLeft, PlanBottom},
                {ViewRight, PlanBottom},
                {ViewRight, PlanTop}});
    views.Path({Pt{SideViewLeft, ViewBottom},
                {SideViewLeft, ViewTop},
                {SideViewRight, ViewBottom},
                {SideViewRight, ViewTop},
                {SideViewLeft, ViewBottom}});
    Text12_4Page1();
}

// The cube's twelve edges: two paths and two lines.
void FacesOfBox() {
    Select(ThinPen(DarkBlue));
    picture.Path({FaceAUpperRight, FaceAUpperLeft, FaceALowerLeft, FaceBLowerLeft, FaceBUpperLeft, FaceAUpperLeft});
    picture.Path({FaceALowerLeft, FaceALowerRight, FaceAUpperRight, FaceBUpperRight, FaceBLowerRight, FaceALowerRight});
    picture.Line(FaceBUpperLeft, FaceBUpperRight);
    picture.Line(FaceBLowerLeft, FaceBLowerRight);
    Text12_4Page2();
}

// Edges 1 and 2, from the view from the left.
void EdgesOneAndTwo() {
    Select(WidePen(DarkBlue));
    picture.Line(FaceALowerLeft, FaceBUpperLeft);
    picture.Line(FaceBLowerRight, FaceAUpperRight);
    SelectTextColour(BlackText);
    EdgeNumbersOf(EdgeNumbers, picture, 0, 2);
    EdgeNumbersOf(ViewEdgeNumbers, views, 0, 2);
    Text12_4Page3();
}

// Edge 3, from the front view.
void EdgeThree() {
    Select(WidePen(DarkBlue));
    picture.Line(FaceBLowerLeft, FaceBUpperRight);
    EdgeNumbersOf(EdgeNumbers, picture, 2, 1);
    EdgeNumbersOf(ViewEdgeNumbers, views, 2, 1);
}

// Edges 4, 5 and 6 close the frame.
void EdgesFourToSix() {
    Select(WidePen(DarkBlue));
    picture.Line(FaceBUpperLeft, FaceBUpperRight);
    picture.Line(FaceBLowerLeft, FaceBLowerRight);
    picture.Line(FaceALowerLeft, FaceAUpperRight);
    EdgeNumbersOf(EdgeNumbers, picture, 3, 3);
}

const StepRoutine Steps[] = {Given, FacesOfBox, EdgesOneAndTwo, EdgeThree, EdgesFourToSix};

}  // namespace

void Text12_4Page1() { PrintPage(Page1); }
void Text12_4Page2() { PrintPage(Page2); }
void Text12_4Page3() { PrintPage(Page3); }

void Illustration12_4() { RunStep(Steps); }
