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

// The spatial picture, in design units: AB and its second position A1B1,
// where each passes behind the middle plane (the second at the first one's
// height), the middles of AB and A1B1 for the leaders of their lengths.
namespace Pictorial {
enum : int { A, B, A1, B1, AVisibleEnd, A1VisibleEnd, MidAB, MidA1B1, PointCount };
PointTable<PointCount> P;
const View picture(DesignUnits, P, Projection::Plan);
// The slopes of the two horizontal projections of AB in the picture.
double SlopeFirstH() { return picture.Slope(A, B); }
double SlopeSecondH() { return picture.Slope(B1, A1); }
// Both horizontal projections pass behind the middle plane at its height.
constexpr double MiddlePlaneY = 340;
void Construct() {
    picture.Set(A, 125, 385);
    picture.Set(B, 225, 245);
    picture.Set(A1, 380, 450);
    picture.Set(B1, 300, 310);
    picture.Set(MidAB, Midpoint(picture.Stored(A), picture.Stored(B)));
    picture.Set(MidA1B1, Midpoint(picture.Stored(A1), picture.Stored(B1)));
    picture.Set(AVisibleEnd, PointAtY(picture.Stored(A), SlopeFirstH(), MiddlePlaneY));
    picture.Set(A1VisibleEnd, PointAtY(picture.Stored(A1), SlopeSecondH(), MiddlePlaneY));
}
}  // namespace Pictorial

// The two-view drawing: plane_parallel_displacement's table.
const View plan(DesignUnits, plane_parallel_displacement::P, Projection::Plan),
    front(DesignUnits, plane_parallel_displacement::P, Projection::Front);
// The projection axis's height in the two-view drawing.
constexpr double AxisY = 335;

constexpr Pen SegmentPen = ThickPen(DarkBlue);
constexpr Pen DotPen = ThinPen(Red);
constexpr Brush DotBrush = ColorBrush(Red);
constexpr Pen LeaderPen = ThinPen(Black);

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
    Select(ThinPen(DarkBlue));
    picture.Line(Pt{370, 200}, Pt{20, 200});
    picture.Line(Pt{370, 350}, Pt{20, 350});
    picture.Line(Pt{20, 400}, Pt{70, 400});
    Select(SegmentPen);
    picture.Line(A, AVisibleEnd);
    picture.Line(A1, A1VisibleEnd);
    Select(HiddenPen);
    picture.Line(AVisibleEnd, B);
    picture.Line(A1VisibleEnd, B1);
    picture.Line(Pt{70, 400}, Pt{370, 400});
    Select(LeaderPen);
    const Pt midAB = picture.Stored(MidAB), midA1B1 = picture.Stored(MidA1B1);
    picture.Path({midAB, midAB + Pt{-50, -50}, midAB + Pt{0, -50}});
    picture.Path({midA1B1, midA1B1 + Pt{40, -65}, midA1B1 + Pt{90, -65}});
    picture.Dots(DotPen, DotBrush, {A, B, A1, B1}, 2);
    SelectTextColour(BlackText);
    picture.Labels(21, Times, Italic,
                   {{A, -22, -15, "A"},
                    {B, 1, -25, "B"},
                    {A1, 12, -10, "A"},
                    {B1, 10, -20, "B"},
                    {MidAB, -45, -74, "|AB|"},
                    {MidA1B1, 45, -89, "|AB|"}});
    picture.Labels(16, Times, Regular, {{A1, 25, 0, "1"}, {B1, 23, -10, "1"}});
    Text5_2Page1();
}

void EqualPlans() {
    using namespace Pictorial;
    // The horizontal projections lie these design units below A, B, A1, B1.
    auto planOf = [](int i, double drop) { return picture.Stored(i) + Pt{0, drop}; };
    const Pt planA = planOf(A, 50), planB = planOf(B, 230), planA1 = planOf(A1, 50), planB1 = planOf(B1, 215);
    Select(LinkPen);
    picture.Line(picture.Stored(A), planA);
    picture.Line(picture.Stored(B), planB);
    picture.Line(picture.Stored(A1), planA1);
    picture.Line(picture.Stored(B1), planB1);
    picture.Line(SegmentPen, planA1, planB1);
    picture.Line(HiddenPen, planA, planB);
    Select(ThinPen(DarkBlue));
    picture.Line(picture.Stored(A1), picture.Stored(B1) + Pt{0, 165});
    picture.Line(picture.Stored(A), picture.Stored(B) + Pt{0, 180});
    picture.Dots(DotPen, DotBrush, {planA, planA1, planB, planB1}, 2);
    picture.Dots({A, A1, B, B1}, 2);
    picture.Labels(21, Times, Italic,
                   {{A, -25, 35, "A'"}, {B, 10, 223, "B'"}, {A1, 12, 41, "A'"}, {B1, -30, 200, "B'"}});
    picture.Labels(16, Times, Regular, {{A1, 25, 51, "1"}, {B1, -17, 210, "1"}});
}

void EqualInclinations() {
    using namespace Pictorial;
    const double slopeFirst = Slope(picture.Stored(A), picture.Stored(B) + Pt{0, 180});
    const double slopeSecond = Slope(picture.Stored(A1), picture.Stored(B1) + Pt{0, 165});
    Select(LeaderPen);
    picture.Arc(picture.Stored(A), 20, slopeFirst, SlopeFirstH(), FirstToFirst);
    picture.Arc(picture.Stored(A1), 20, SlopeSecondH(), slopeSecond, SecondToSecond);
    picture.Labels(20, Symbol, Regular, {{A, 25, -15, "a"}, {A1, -35, -20, "a"}});
}

void GivenSegment() {
    using namespace plane_parallel_displacement;
    front.Set(A, 60, 285);
    plan.Set(A, 60, 365);
    front.Set(B, 200, 185);
    plan.Set(B, 200, 535);
    ClearScreen();
    plan.LineAcross(LeaderPen, AxisY);
    Select(SegmentPen);
    plan.Line(A, B);
    front.Line(A, B);
    for (int i : {A, B}) {
        MarkPoint(plan, i, ColorBrush(White));
        MarkPoint(front, i, ColorBrush(White));
    }
    plan.Labels(20, Times, Italic,
                {{front.Stored(A), -22, -15, "A''"},
                 {plan.Stored(A), -20, -15, "A'"},
                 {front.Stored(B), -4, -23, "B''"},
                 {plan.Stored(B), -4, 3, "B'"}});
    Text5_2Page4();
}

void PlanMovedToFrontal() {
    using namespace plane_parallel_displacement;
    const double lengthAB = 1.2 * Distance(plan, A, B);
    P[A1].x = P[B].x + 40;
    P[A1].y = P[B1].y = AxisY + 50;
    P[B1].x = P[A1].x + lengthAB;
    plan.Line(SegmentPen, A1, B1);
    MarkPoint(plan, A1, ColorBrush(White));
    MarkPoint(plan, B1, ColorBrush(White));
    plan.Labels(20, Times, Italic, {{A1, -4, 3, "A'"}, {B1, -4, 3, "B'"}});
    plan.Labels(14, Times, Regular, {{A1, 7, 13, "1"}, {B1, 7, 13, "1"}});
}

void FrontOfFrontal() {
    using namespace plane_parallel_displacement;
    P[A1].z = P[A].z;
    P[B1].z = P[B].z;
    front.Line(SegmentPen, A1, B1);
    Select(LinkPen);
    TwoViewLink(plan, front, A1);
    TwoViewLink(plan, front, B1);
    Select(DotPen);
    front.Line(A, A1);
    front.Line(B, B1);
    MarkPoint(front, A, ColorBrush(White));
    MarkPoint(front, B, ColorBrush(White));
    MarkPoint(plan, A1, ColorBrush(White));
    MarkPoint(plan, B1, ColorBrush(White));
    MarkPoint(front, A1, ColorBrush(White));
    MarkPoint(front, B1, ColorBrush(White));
    front.Labels(20, Times, Italic, {{A1, 7, 1, "A''"}, {B1, 8, -12, "B''"}});
    front.Labels(14, Times, Regular, {{A1, 18, 10, "1"}, {B1, 19, -2, "1"}});
}

void FrontOfProjectingLine() {
    using namespace plane_parallel_displacement;
    const double trueLength = Distance(front, A1, B1);
    P[A2].x = P[B2].x = P[B1].x + 140;
    P[A2].z = AxisY - 20;
    P[B2].z = P[A2].z - trueLength;
    front.Line(SegmentPen, A2, B2);
    MarkPoint(front, A2, ColorBrush(White));
    MarkPoint(front, B2, ColorBrush(White));
    front.Labels(20, Times, Italic, {{A2, 8, -12, "A''"}, {B2, 8, -12, "B''"}});
    front.Labels(14, Times, Regular, {{A2, 19, -2, "2"}, {B2, 19, -2, "2"}});
}

void PlanOfProjectingLine() {
    using namespace plane_parallel_displacement;
    P[A2].y = P[A1].y;
    TwoViewLink(LinkPen, front, plan, A2);
    plan.Line(DotPen, B1, A2);
    MarkPoint(front, A2, ColorBrush(White));
    MarkPoint(plan, B1, ColorBrush(White));
    MarkPoint(plan, A2, ColorBrush(DarkBlue));
    plan.Labels(20, Times, Italic, {{A2, -20, 4, "A'"}, {A2, 0, 4, "= B'"}});
    plan.Labels(14, Times, Regular, {{A2, -9, 14, "2"}, {A2, 27, 14, "2"}});
}

// clang-format off
const StepRoutine Steps[] = {SpatialPicture, EqualPlans, EqualInclinations, Text5_2Page2, Text5_2Page3, GivenSegment, PlanMovedToFrontal, FrontOfFrontal, FrontOfProjectingLine,
                              PlanOfProjectingLine};
// clang-format on

}  // namespace

void Illustration5_2() { RunStep(Steps); }
