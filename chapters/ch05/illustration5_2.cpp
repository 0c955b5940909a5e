// Illustration 5.2: plane-parallel displacement.  A spatial picture shows a
// segment AB in two positions between two level planes, with equal
// horizontal projections and equal inclination; then, on a two-view
// drawing, AB is moved parallel to the horizontal plane into a frontal line
// and parallel to the frontal plane into a horizontally projecting line.
#include "chapters/ch05/ch05.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>

namespace plane_parallel_displacement {
PointTable<PointCount> P;
}  // namespace plane_parallel_displacement

namespace {

// ------------------------------------------------------------------ givens
// The spatial picture, in design units of the sheet: AB and its second
// position A1B1, each end by its place and its height above the lower
// plane, drawn straight down the sheet (A and A1 at one height, so each
// segment's level line from its lower end ends under its upper end); both
// segments pass behind the middle plane where it meets the sheet at
// MiddlePlaneY.  The leaders of the lengths |AB| run from the segments'
// middles by a bend and an end; the angle α is marked by an arc of radius
// AngleArc at A and A1.
struct PicturePoint {
    Pt at;
    double height;
};
constexpr PicturePoint GivenA = {{125, 385}, 50}, GivenB = {{225, 245}, 230};
constexpr PicturePoint GivenA1 = {{380, 450}, 50}, GivenB1 = {{300, 310}, 215};
constexpr double MiddlePlaneY = 340, AngleArc = 20;
constexpr Pt LeaderOfABBend = {-50, -50}, LeaderOfABEnd = {0, -50};
constexpr Pt LeaderOfA1B1Bend = {40, -65}, LeaderOfA1B1End = {90, -65};
// The planes' edges that the picture draws again over their fills, the
// last one hidden behind the lower plane.
struct Edge {
    Pt from, to;
};
constexpr Edge PlaneEdges[] = {{{370, 200}, {20, 200}}, {{370, 350}, {20, 350}}, {{20, 400}, {70, 400}}};
constexpr Edge HiddenPlaneEdge = {{70, 400}, {370, 400}};

// The two-view drawing: the axis's height; the given AB, each end by its x
// and its depth below and its height above the axis; the first move makes
// AB a frontal A1B1 at FrontalDepth below the axis, A1 FrontalPastB right of
// B; the second stands it upright as A2B2, ProjectingPastB1 right of B1,
// A2 at ProjectingHeight above the axis.  The figure draws the frontal's
// plan A'1B'1 a fifth longer than A'B' (FrontalPlanDrawn), the length the
// pictures before kept.
constexpr double AxisY = 335;
struct GivenPoint {
    double x, depth, height;
};
constexpr GivenPoint GivenSegmentA = {60, 30, 50}, GivenSegmentB = {200, 200, 150};
constexpr double FrontalDepth = 50, FrontalPastB = 40, FrontalPlanDrawn = 1.2;
constexpr double ProjectingPastB1 = 140, ProjectingHeight = 20;
constexpr Pt3 InViews(GivenPoint p) { return {p.x, AxisY + p.depth, AxisY - p.height}; }

// ------------------------------------------------------------ construction
// The spatial picture: its points are places on the sheet.  The feet of the
// ends on the lower plane (their horizontal projections), the level lines'
// ends under B and B1, the segments' points behind the middle plane, the
// middles of AB and A1B1 and their leaders.
namespace Pictorial {
enum : int {
    A,
    B,
    A1,
    B1,
    AFoot,
    BFoot,
    A1Foot,
    B1Foot,
    LevelUnderB,
    LevelUnderB1,
    AVisibleEnd,
    A1VisibleEnd,
    MidAB,
    MidA1B1,
    LeaderABBend,
    LeaderABEnd,
    LeaderA1B1Bend,
    LeaderA1B1End,
    PointCount
};
PointTable<PointCount> P;
const View picture(DesignUnits, P, Projection::Plan);
// The slopes of the two horizontal projections of AB in the picture.
double SlopeFirstH() { return picture.Slope(A, B); }
double SlopeSecondH() { return picture.Slope(B1, A1); }
void Construct() {
    const struct {
        int point, foot;
        PicturePoint given;
    } ends[] = {{A, AFoot, GivenA}, {B, BFoot, GivenB}, {A1, A1Foot, GivenA1}, {B1, B1Foot, GivenB1}};
    for (const auto& e : ends) {
        picture.Set(e.point, e.given.at);
        picture.Set(e.foot, e.given.at + Pt{0, e.given.height});
    }
    picture.Set(LevelUnderB, GivenB.at + Pt{0, GivenB.height - GivenA.height});
    picture.Set(LevelUnderB1, GivenB1.at + Pt{0, GivenB1.height - GivenA1.height});
    picture.Set(MidAB, Midpoint(picture.Stored(A), picture.Stored(B)));
    picture.Set(MidA1B1, Midpoint(picture.Stored(A1), picture.Stored(B1)));
    picture.Set(LeaderABBend, picture.Stored(MidAB) + LeaderOfABBend);
    picture.Set(LeaderABEnd, picture.Stored(MidAB) + LeaderOfABEnd);
    picture.Set(LeaderA1B1Bend, picture.Stored(MidA1B1) + LeaderOfA1B1Bend);
    picture.Set(LeaderA1B1End, picture.Stored(MidA1B1) + LeaderOfA1B1End);
    picture.Set(AVisibleEnd, PointAtY(picture.Stored(A), SlopeFirstH(), MiddlePlaneY));
    picture.Set(A1VisibleEnd, PointAtY(picture.Stored(A1), SlopeSecondH(), MiddlePlaneY));
}

// The picture's names, each drawn once: the ends and the lengths, their
// horizontal projections, the angles.
const TableLabel EndNames[] = {{A, -22, -15, "A"}, {B, 1, -25, "B"},          {A1, 12, -10, "A"},
                               {B1, 10, -20, "B"}, {MidAB, -45, -74, "|AB|"}, {MidA1B1, 45, -89, "|AB|"}};
const TableLabel EndIndices[] = {{A1, 25, 0, "1"}, {B1, 23, -10, "1"}};
const TableLabel FootNames[] = {{A, -25, 35, "A'"}, {B, 10, 223, "B'"}, {A1, 12, 41, "A'"}, {B1, -30, 200, "B'"}};
const TableLabel FootIndices[] = {{A1, 25, 51, "1"}, {B1, -17, 210, "1"}};
const TableLabel AngleNames[] = {{A, 25, -15, "a"}, {A1, -35, -20, "a"}};
}  // namespace Pictorial

// The two-view drawing: plane_parallel_displacement's table.  AB given;
// the frontal A1B1 of AB's heights, its plan of the length the figure
// draws; A2B2 upright, as long as A''1B''1.
const View plan(DesignUnits, plane_parallel_displacement::P, Projection::Plan),
    front(DesignUnits, plane_parallel_displacement::P, Projection::Front);
void ConstructTwoViews() {
    using namespace plane_parallel_displacement;
    P[A] = InViews(GivenSegmentA);
    P[B] = InViews(GivenSegmentB);
    const double frontalPlan = FrontalPlanDrawn * Distance(plan, A, B);
    P[A1] = {P[B].x + FrontalPastB, AxisY + FrontalDepth, P[A].z};
    P[B1] = {P[A1].x + frontalPlan, P[A1].y, P[B].z};
    const double trueLength = Distance(front, A1, B1);
    P[A2] = {P[B1].x + ProjectingPastB1, P[A1].y, AxisY - ProjectingHeight};
    P[B2] = {P[A2].x, P[A2].y, P[A2].z - trueLength};
}

// The two-view drawing's names, by view, as the steps add them.
const TableLabel GivenInFront[] = {{plane_parallel_displacement::A, -22, -15, "A''"},
                                   {plane_parallel_displacement::B, -4, -23, "B''"}};
const TableLabel GivenInPlan[] = {{plane_parallel_displacement::A, -20, -15, "A'"},
                                  {plane_parallel_displacement::B, -4, 3, "B'"}};
const TableLabel FrontalInPlan[] = {{plane_parallel_displacement::A1, -4, 3, "A'"},
                                    {plane_parallel_displacement::B1, -4, 3, "B'"}};
const TableLabel FrontalIndicesInPlan[] = {{plane_parallel_displacement::A1, 7, 13, "1"},
                                           {plane_parallel_displacement::B1, 7, 13, "1"}};
const TableLabel FrontalInFront[] = {{plane_parallel_displacement::A1, 7, 1, "A''"},
                                     {plane_parallel_displacement::B1, 8, -12, "B''"}};
const TableLabel FrontalIndicesInFront[] = {{plane_parallel_displacement::A1, 18, 10, "1"},
                                            {plane_parallel_displacement::B1, 19, -2, "1"}};
const TableLabel ProjectingInFront[] = {{plane_parallel_displacement::A2, 8, -12, "A''"},
                                        {plane_parallel_displacement::B2, 8, -12, "B''"}};
const TableLabel ProjectingIndicesInFront[] = {{plane_parallel_displacement::A2, 19, -2, "2"},
                                               {plane_parallel_displacement::B2, 19, -2, "2"}};
const TableLabel ProjectingInPlan[] = {{plane_parallel_displacement::A2, -20, 4, "A'"},
                                       {plane_parallel_displacement::A2, 0, 4, "= B'"}};
const TableLabel ProjectingIndicesInPlan[] = {{plane_parallel_displacement::A2, -9, 14, "2"},
                                              {plane_parallel_displacement::A2, 27, 14, "2"}};
constexpr double PictureName = 21, PictureIndex = 16, AngleName = 20, ViewName = 20, ViewIndex = 14;

constexpr Pen SegmentPen = ThickPen(DarkBlue);
constexpr Pen DotPen = ThinPen(Red);
constexpr Brush DotBrush = ColorBrush(Red);
constexpr Pen LeaderPen = ThinPen(Black);
constexpr Pen EdgePen = ThinPen(DarkBlue);

// The plane polygons of the spatial picture: corners in design units, pen
// and brush, filled in this order.
struct PlanePolygon {
    int n;
    Pt corners[4];
    Pen pen;
    Brush brush;
};
// The lower green plane, whose edge from its first corner to its last
// runs at 45 degrees beside the third page.
constexpr PlanePolygon LowerGreenPlane = {4,
                                          {{370, 350}, {370, 400}, {460, 490}, {510, 490}},
                                          PaleGreenPen,
                                          PaleGreenBrush};
const PlanePolygon Planes[] = {
    {4, {{370, 400}, {510, 540}, {140, 540}, {20, 400}}, PlaneQuadPen, PlaneQuadBrush},
    {4, {{20, 400}, {370, 400}, {370, 183}, {20, 183}}, ThickCreamPen, CreamBrush},
    {3, {{370, 200}, {370, 340}, {510, 340}}, PaleGreenPen, PaleGreenBrush},
    LowerGreenPlane,
    {4, {{370, 200}, {370, 340}, {140, 340}, {20, 200}}, KhakiPen, KhakiBrush},
    {4, {{370, 350}, {370, 400}, {70, 400}, {20, 350}}, KhakiPen, KhakiBrush},
    {4, {{370, 400}, {460, 490}, {140, 490}, {70, 400}}, TanPen, TanBrush},
};

void DrawPlanes() {
    for (const PlanePolygon& p : Planes) {
        Select(p.pen);
        Select(p.brush);
        Pictorial::picture.Polygon(p.corners, p.n);
    }
}

// ------------------------------------------------------------- text pages
const TextLine Page1Lines[] = {
    {50, 12, "Плоскопараллельным  перемещением"},
    {20, 35, "называют  такое  перемещение  фигуры,"},
    {20, 58, "при  котором  траектории  всех  её  точек"},
    {20, 81, "лежат  в  параллельных  плоскостях."},
    {50, 104, "При  перемещении  фигуры  параллельно"},
    {20, 127, "одной  плоскости  проекций  её  проекция"},
    {20, 150, "на  эту  плоскость  может  поворачиваться,"},
    {420, 12, "но  остаётся  конгруэнтной  себе,  а  на"},
    {420, 35, "другой  плоскости  проекций  точки"},
    {420, 58, "перемещаются  параллельно  оси  X."},
    {450, 81, "Так,  при  перемещении  отрезка  AB"},
    {420, 104, "параллельно  горизонтальной  плоскости"},
    {420, 127, "проекций  его  горизонтальные  проекции"},
    {420, 150, "в  обоих  положениях  равны,  то"},
};
// The last row's indices follow the primes they belong to, the words after
// them their ink.
constexpr Banded Body522 = HeightAbove165(22, 21);
constexpr SetFont Words = SetFont(Body522, Times, Regular);
constexpr SetFont Index1 = SetFont(FixedHeight(16), Times, Regular);
constexpr SetFont Index4 = SetFont(FixedHeight(14), Times, Regular);
// clang-format off
const SetLine Page1SetLines[] = {
    {420, 173, BlackText, {{Words, 0, "есть  |A'B'| = |A'"}, {Index1, 1, "1", 10}, {Words, 1, "B'"},
                           {Index1, 1, "1", 10}, {Words, 1, "|."}}},
};
// clang-format on

// clang-format off
const TextLine Page2Lines[] = {
    {550, 210, "Следовательно,  при  плоско-"},
    {510, 233, "параллельном  перемещении"},
    {510, 256, "сохраняется  форма  проекции"},
    {510, 279, "любого  треугольника,  так  как"},
    {510, 302, "длины  его  сторон  не  меняются."},
};
// clang-format on

// clang-format off
const TextLine Page3Lines[] = {
    {550, 335, "Поверхность  любого  тела"},
    {510, 358, "можно  представить  как  мно-"},
    {510, 381, "жество  малых  треугольников,"},
    {510, 404, "примыкающих  друг  к  другу"},
    {510, 427, "сторонами.  Поэтому  при  плоско-"},
    {510, 450, "параллельном  перемещении  со-"},
    {512, 473, "храняется  форма  проекции  тела."},
};
// clang-format on

const TextLine Page4Lines[] = {
    {50, 20, "Отрезок  AB  перемещён  так,  что  он  стал  фронталью,"},
    {23, 40, "сохранив  при  этом  наклон  к  горизонтальной  плоскости."},
    {50, 80, "Второе  перемещение,  параллельно  фронтальной"},
    {23, 100, "плоскости  проекций,  переводит  отрезок  в  горизон-"},
    {23, 120, "тально  проецирующее  положение."},
};
// clang-format off
const SetLine Page4SetLines[] = {
    {23, 60, BlackText, {{Words, 0, "Это  даёт  длину  отрезка  и  угол  наклона  к  плоскости"},
                         {Words, 9, "П"}, {Index4, 1, "1", 10}}},
};
// clang-format on

const PageDescription Page1 = {.height = Body522,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .setsTextFontHeight = true,
                               .setLines = Page1SetLines};
const PageDescription Page2 = {.height = Body522, .colour = BlackText, .lines = Page2Lines, .setsTextFontHeight = true};
// Its last lines begin two units right of the lower green plane's corner,
// whose edge at 45 degrees runs up past their first letters: each keeps
// clear of that edge at every size (the page's links).
const PageLink Page3Links[] = {{LowerGreenPlane.corners[0], LowerGreenPlane.corners[3], LowerGreenPlane.pen}};
const PageDescription Page3 = {.height = Body522,
                               .colour = BlackText,
                               .lines = Page3Lines,
                               .setsTextFontHeight = true,
                               .links = Page3Links};
MORLIN_PAGE("5.2", Page1);
MORLIN_PAGE("5.2", Page2);
const PageDescription Page4 = {.height = Body522,
                               .colour = BlackText,
                               .lines = Page4Lines,
                               .setsTextFontHeight = true,
                               .setLines = Page4SetLines};
MORLIN_PAGE("5.2", Page3);
MORLIN_PAGE("5.2", Page4);

}  // namespace

void Text5_2Page1() { PrintPage(Page1); }

void Text5_2Page2() { PrintPage(Page2); }

void Text5_2Page3() { PrintPage(Page3); }

void Text5_2Page4() { PrintPage(Page4); }

namespace {

void SpatialPicture() {
    using namespace Pictorial;
    SetCaption("   5.2  Плоскопараллельное  перемещение");
    Construct();
    DrawPlanes();
    Select(EdgePen);
    for (const Edge& e : PlaneEdges) picture.Line(e.from, e.to);
    picture.Line(SegmentPen, A, AVisibleEnd);
    picture.Line(SegmentPen, A1, A1VisibleEnd);
    picture.Line(HiddenPen, AVisibleEnd, B);
    picture.Line(HiddenPen, A1VisibleEnd, B1);
    picture.Line(HiddenPen, HiddenPlaneEdge.from, HiddenPlaneEdge.to);
    picture.Path(LeaderPen, {MidAB, LeaderABBend, LeaderABEnd});
    picture.Path(LeaderPen, {MidA1B1, LeaderA1B1Bend, LeaderA1B1End});
    picture.Dots(DotPen, DotBrush, {A, B, A1, B1}, 2);
    SelectTextColour(BlackText);
    picture.Labels(PictureName, Times, Italic, EndNames);
    picture.Labels(PictureIndex, Times, Regular, EndIndices);
    Text5_2Page1();
}

// The horizontal projections of AB and A1B1, equal, and the level lines
// from A and A1 under B and B1.
void EqualPlans() {
    using namespace Pictorial;
    picture.Line(LinkPen, A, AFoot);
    picture.Line(LinkPen, B, BFoot);
    picture.Line(LinkPen, A1, A1Foot);
    picture.Line(LinkPen, B1, B1Foot);
    picture.Line(SegmentPen, A1Foot, B1Foot);
    picture.Line(HiddenPen, AFoot, BFoot);
    picture.Line(EdgePen, A1, LevelUnderB1);
    picture.Line(EdgePen, A, LevelUnderB);
    picture.Dots(DotPen, DotBrush, {AFoot, A1Foot, BFoot, B1Foot}, 2);
    picture.Dots({A, A1, B, B1}, 2);
    picture.Labels(PictureName, Times, Italic, FootNames);
    picture.Labels(PictureIndex, Times, Regular, FootIndices);
}

// The equal angles α of AB and A1B1 to their level lines.
void EqualInclinations() {
    using namespace Pictorial;
    const double slopeFirst = picture.Slope(A, LevelUnderB);
    const double slopeSecond = picture.Slope(A1, LevelUnderB1);
    Select(LeaderPen);
    picture.Arc(picture.Stored(A), AngleArc, slopeFirst, SlopeFirstH(), FirstToFirst);
    picture.Arc(picture.Stored(A1), AngleArc, SlopeSecondH(), slopeSecond, SecondToSecond);
    picture.Labels(AngleName, Symbol, Regular, AngleNames);
}

void GivenSegment() {
    using namespace plane_parallel_displacement;
    ConstructTwoViews();
    ClearScreen();
    plan.LineAcross(LeaderPen, AxisY);
    plan.Line(SegmentPen, A, B);
    front.Line(SegmentPen, A, B);
    for (int i : {A, B}) {
        MarkPoint(plan, i, ColorBrush(White));
        MarkPoint(front, i, ColorBrush(White));
    }
    // Each end's names in turn, its front's first.
    for (int end : {0, 1}) {
        front.Labels(ViewName, Times, Italic, {GivenInFront[end]});
        plan.Labels(ViewName, Times, Italic, {GivenInPlan[end]});
    }
    Text5_2Page4();
}

void PlanMovedToFrontal() {
    using namespace plane_parallel_displacement;
    plan.Line(SegmentPen, A1, B1);
    MarkPoint(plan, A1, ColorBrush(White));
    MarkPoint(plan, B1, ColorBrush(White));
    plan.Labels(ViewName, Times, Italic, FrontalInPlan);
    plan.Labels(ViewIndex, Times, Regular, FrontalIndicesInPlan);
}

void FrontOfFrontal() {
    using namespace plane_parallel_displacement;
    front.Line(SegmentPen, A1, B1);
    Select(LinkPen);
    TwoViewLink(LinkPen, plan, front, A1);
    TwoViewLink(LinkPen, plan, front, B1);
    front.Line(DotPen, A, A1);
    front.Line(DotPen, B, B1);
    MarkPoint(front, A, ColorBrush(White));
    MarkPoint(front, B, ColorBrush(White));
    MarkPoint(plan, A1, ColorBrush(White));
    MarkPoint(plan, B1, ColorBrush(White));
    MarkPoint(front, A1, ColorBrush(White));
    MarkPoint(front, B1, ColorBrush(White));
    front.Labels(ViewName, Times, Italic, FrontalInFront);
    front.Labels(ViewIndex, Times, Regular, FrontalIndicesInFront);
}

void FrontOfProjectingLine() {
    using namespace plane_parallel_displacement;
    front.Line(SegmentPen, A2, B2);
    MarkPoint(front, A2, ColorBrush(White));
    MarkPoint(front, B2, ColorBrush(White));
    front.Labels(ViewName, Times, Italic, ProjectingInFront);
    front.Labels(ViewIndex, Times, Regular, ProjectingIndicesInFront);
}

void PlanOfProjectingLine() {
    using namespace plane_parallel_displacement;
    TwoViewLink(LinkPen, front, plan, A2);
    plan.Line(DotPen, B1, A2);
    MarkPoint(front, A2, ColorBrush(White));
    MarkPoint(plan, B1, ColorBrush(White));
    MarkPoint(plan, A2, ColorBrush(DarkBlue));
    plan.Labels(ViewName, Times, Italic, ProjectingInPlan);
    plan.Labels(ViewIndex, Times, Regular, ProjectingIndicesInPlan);
}

// clang-format off
const StepRoutine Steps[] = {SpatialPicture, EqualPlans, EqualInclinations, Text5_2Page2, Text5_2Page3, GivenSegment, PlanMovedToFrontal, FrontOfFrontal, FrontOfProjectingLine,
                              PlanOfProjectingLine};
// clang-format on

}  // namespace

void Illustration5_2() { RunStep(Steps); }
