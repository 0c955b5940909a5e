// Illustration 5.2: plane-parallel displacement.  A spatial picture shows a
// segment AB in two positions between two level planes, with equal
// horizontal projections and equal inclination; then, on a two-view
// drawing, AB is moved parallel to the horizontal plane into a frontal line
// and parallel to the frontal plane into a horizontally projecting line.
#include "chapters/ch05/ch05.h"
#include "kit/drawing.h"

#include <cmath>

namespace {

const Drawing plan(DevicePixels, tx, ty), front(DevicePixels, tx, tz);

// The point table, scene by scene: plans in tx/ty, front views in tx/tz.
// The spatial picture (steps 0-2), in tx/ty: AB and its second position
// A1B1, where each passes behind the middle plane (the second keeps only its
// x, its y is the first's), the middles of AB and A1B1 for the leaders of
// their lengths.
namespace Pictorial {
enum : int { A = 1, B, A1, B1, AVisibleEnd, A1VisibleEnd, MidAB = 10, MidA1B1 };
}
// The two-view drawing (steps 5-9): AB, moved into the frontal A1B1, then
// into the horizontally projecting A2B2 (B2 keeps only its height: its x is
// A2's, and both plans are one point).
namespace TwoViews {
enum : int { A, B, A1, B1, A2, B2 };
}

constexpr Pen SegmentPen = ThickPen(DarkBlue);
constexpr Pen DotPen = ThinPen(Red);
constexpr Brush DotBrush = ColorBrush(Red);
constexpr Pen LeaderPen = ThinPen(Black);

// The slopes of the two horizontal projections of AB in the spatial picture.
double SlopeFirstH, SlopeSecondH;

// The plane polygons of the spatial picture: corners in design units, pen
// and brush, filled in this order.
struct PlanePolygon {
    int n;
    double xy[8];
    Pen pen;
    Brush brush;
};
const PlanePolygon Planes[] = {
    {4, {370, 400, 510, 540, 140, 540, 20, 400}, PlaneQuadPen, PlaneQuadBrush},
    {4, {20, 400, 370, 400, 370, 183, 20, 183}, ThickCreamPen, CreamBrush},
    {3, {370, 200, 370, 340, 510, 340}, PaleGreenPen, PaleGreenBrush},
    {4, {370, 350, 370, 400, 460, 490, 510, 490}, PaleGreenPen, PaleGreenBrush},
    {4, {370, 200, 370, 340, 140, 340, 20, 200}, KhakiPen, KhakiBrush},
    {4, {370, 350, 370, 400, 70, 400, 20, 350}, KhakiPen, KhakiBrush},
    {4, {370, 400, 460, 490, 140, 490, 70, 400}, TanPen, TanBrush},
};

void DrawPlanes() {
    for (const PlanePolygon& p : Planes) {
        POINT corners[4];
        for (int k = 0; k < p.n; ++k) {
            corners[k].x = Trunc(p.xy[2 * k] * ScaleX);
            corners[k].y = Trunc(p.xy[2 * k + 1] * ScaleY);
        }
        Select(p.pen);
        Select(p.brush);
        DrawPolygon(corners, p.n);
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
constexpr HeightRule Body522 = TwoLevelHeight(22, 21);
constexpr SetFont Words = SetFont(Body522, Times, Regular);
constexpr SetFont Index1 = SetFont(FixedHeight(16), Times, Regular);
constexpr SetFont Index4 = SetFont(FixedHeight(14), Times, Regular);
// clang-format off
const SetLine Page1SetLines[] = {
    {420, 420, 173, BlackText, {{Words, 0, "есть  | A' B' | = | A'"}, {Index1, 1, "1", 10}, {Words, 1, "B'"},
                                {Index1, 1, "1", 10}, {Words, 5, "| ."}}},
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
    {510, 473, "храняется  форма  проекции  тела."},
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
    {23, 23, 60, BlackText, {{Words, 0, "Это  даёт  длину  отрезка  и  угол  наклона  к  плоскости"},
                             {Words, 9, "П"}, {Index4, 1, "1", 10}}},
};
// clang-format on

const PageDescription Page1 = {.height = Body522,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .setsTextFontHeight = true,
                               .setLines = Page1SetLines};
const PageDescription Page2 = {.height = Body522, .colour = BlackText, .lines = Page2Lines, .setsTextFontHeight = true};
const PageDescription Page3 = {.height = Body522, .colour = BlackText, .lines = Page3Lines, .setsTextFontHeight = true};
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
    OriginX = 370 * ScaleX;
    OriginY = 400 * ScaleY;
    // The level (design units below the origin, less 200) to which both
    // horizontal projections are extended, where they pass behind.
    const double extensionLevel = 140;
    const double pts[4][2] = {{125, 385}, {225, 245}, {380, 450}, {300, 310}};
    for (int i = 0; i < 4; ++i) {
        tx[A + i] = pts[i][0] * ScaleX;
        ty[A + i] = pts[i][1] * ScaleY;
    }
    SlopeFirstH = plan.Slope(A, B);
    SlopeSecondH = plan.Slope(B1, A1);
    tx[MidAB] = (tx[A] + tx[B]) / 2;
    ty[MidAB] = (ty[A] + ty[B]) / 2;
    tx[MidA1B1] = (tx[A1] + tx[B1]) / 2;
    ty[MidA1B1] = (ty[A1] + ty[B1]) / 2;
    ty[AVisibleEnd] = OriginY + extensionLevel * ScaleY - 200 * ScaleY;
    tx[AVisibleEnd] = tx[A] + (ty[AVisibleEnd] - ty[A]) / SlopeFirstH;
    tx[A1VisibleEnd] = tx[A1] + (ty[AVisibleEnd] - ty[A1]) / SlopeSecondH;
    DrawPlanes();
    Select(ThinPen(DarkBlue));
    DrawLine(370 * ScaleX, 200 * ScaleY, 20 * ScaleX, 200 * ScaleY);
    DrawLine(370 * ScaleX, 350 * ScaleY, 20 * ScaleX, 350 * ScaleY);
    DrawLine(20 * ScaleX, 400 * ScaleY, 70 * ScaleX, 400 * ScaleY);
    Select(SegmentPen);
    plan.Line(A, AVisibleEnd);
    DrawLine(tx[A1], ty[A1], tx[A1VisibleEnd], ty[AVisibleEnd]);
    Select(HiddenPen);
    plan.Line(AVisibleEnd, B);
    DrawLine(tx[A1VisibleEnd], ty[AVisibleEnd], tx[B1], ty[B1]);
    DrawLine(70 * ScaleX, 400 * ScaleY, 370 * ScaleX, 400 * ScaleY);
    Select(LeaderPen);
    DrawLine(tx[MidAB], ty[MidAB], tx[MidAB] - 50 * ScaleX, ty[MidAB] - 50 * ScaleY);
    PathTo({tx[MidAB], ty[MidAB] - 50 * ScaleY});
    DrawLine(tx[MidA1B1], ty[MidA1B1], tx[MidA1B1] + 40 * ScaleX, ty[MidA1B1] - 65 * ScaleY);
    PathTo({tx[MidA1B1] + 90 * ScaleX, ty[MidA1B1] - 65 * ScaleY});
    plan.Dots(DotPen, DotBrush, {A, B, A1, B1}, 2);
    SelectTextColour(BlackText);
    plan.Labels(21, Times, Italic,
                {{A, -22, -15, "A"},
                 {B, 1, -25, "B"},
                 {A1, 12, -10, "A"},
                 {B1, 10, -20, "B"},
                 {MidAB, -45, -74, "| AB |"},
                 {MidA1B1, 45, -89, "| AB |"}});
    plan.Labels(16, Times, Regular, {{A1, 25, 0, "1"}, {B1, 23, -10, "1"}});
    Text5_2Page1();
}

void EqualPlans() {
    using namespace Pictorial;
    // The horizontal projections lie these design units below A, B, A1, B1.
    const double drop[4] = {50, 230, 50, 215};
    double px[5], py[5];
    for (int i = A; i <= B1; ++i) {
        px[i] = tx[i];
        py[i] = ty[i] + drop[i - A] * ScaleY;
    }
    Select(LinkPen);
    for (int i = A; i <= B1; ++i) DrawLine(tx[i], ty[i], px[i], py[i]);
    Line(SegmentPen, px[3], py[3], px[4], py[4]);
    Line(HiddenPen, px[1], py[1], px[2], py[2]);
    Select(ThinPen(DarkBlue));
    DrawLine(tx[A1], ty[A1], tx[B1], ty[B1] + 165 * ScaleY);
    DrawLine(tx[A], ty[A], tx[B], ty[B] + 180 * ScaleY);
    Select(DotPen);
    Select(DotBrush);
    for (int i : {A, A1, B, B1}) Dot(px[i], py[i], 2);
    plan.Dots({A, A1, B, B1}, 2);
    plan.Labels(21, Times, Italic, {{A, -25, 35, "A'"}, {B, 10, 223, "B'"}, {A1, 12, 41, "A'"}, {B1, -30, 200, "B'"}});
    plan.Labels(16, Times, Regular, {{A1, 25, 51, "1"}, {B1, -17, 210, "1"}});
}

void EqualInclinations() {
    using namespace Pictorial;
    const double slopeFirst = (ty[B] + 180 * ScaleY - ty[A]) / (tx[B] - tx[A]);
    const double slopeSecond = (ty[B1] + 165 * ScaleY - ty[A1]) / (tx[B1] - tx[A1]);
    Select(LeaderPen);
    DrawCircleArcBetweenSlopes(tx[A], ty[A], 20 * ScaleY, slopeFirst, SlopeFirstH, FirstToFirst);
    DrawCircleArcBetweenSlopes(tx[A1], ty[A1], 20 * ScaleY, SlopeSecondH, slopeSecond, SecondToSecond);
    plan.Labels(20, Symbol, Regular, {{A, 25, -15, "a"}, {A1, -35, -20, "a"}});
}

void GivenSegment() {
    using namespace TwoViews;
    OriginY = 335 * ScaleY;
    tx[A] = 60 * ScaleX;
    ty[A] = 365 * ScaleY;
    tz[A] = 285 * ScaleY;
    tx[B] = 200 * ScaleX;
    ty[B] = 535 * ScaleY;
    tz[B] = 185 * ScaleY;
    ClearScreen();
    ProjectionAxis(ScreenWidth, LeaderPen);
    Select(SegmentPen);
    plan.Line(A, B);
    front.Line(A, B);
    for (int i = A; i <= B; ++i) {
        MarkPoint(tx[i], ty[i], ColorBrush(White));
        MarkPoint(tx[i], tz[i], ColorBrush(White));
    }
    Labels(20, Times, Italic,
           {{tx[A], tz[A], -22, -15, "A''"},
            {tx[A], ty[A], -20, -15, "A'"},
            {tx[B], tz[B], -4, -23, "B''"},
            {tx[B], ty[B], -4, 3, "B'"}});
    Text5_2Page4();
}

void PlanMovedToFrontal() {
    using namespace TwoViews;
    const double lengthAB = 1.2 * std::hypot(tx[B] - tx[A], ty[B] - ty[A]);
    tx[A1] = tx[B] + 40 * ScaleX;
    ty[A1] = ty[B1] = OriginY + 50 * ScaleY;
    tx[B1] = tx[A1] + lengthAB;
    plan.Line(SegmentPen, A1, B1);
    MarkPoint(tx[A1], ty[A1], ColorBrush(White));
    MarkPoint(tx[B1], ty[B1], ColorBrush(White));
    plan.Labels(20, Times, Italic, {{A1, -4, 3, "A'"}, {B1, -4, 3, "B'"}});
    LabelFont(14, Times, Regular);
    TextAt(Trunc(tx[A1] + 7 * ScaleY), Trunc(ty[A1] + 13 * ScaleY), "1");
    TextAt(Trunc(tx[B1] + 7 * ScaleY), Trunc(ty[B1] + 13 * ScaleY), "1");
    ReleaseFont();
}

void FrontOfFrontal() {
    using namespace TwoViews;
    tz[A1] = tz[A];
    tz[B1] = tz[B];
    front.Line(SegmentPen, A1, B1);
    Select(LinkPen);
    DrawLine(tx[A1], ty[A1], tx[A1], tz[A1]);
    DrawLine(tx[B1], ty[B1], tx[B1], tz[B1]);
    Select(DotPen);
    front.Line(A, A1);
    front.Line(B, B1);
    MarkPoint(tx[A], tz[A], ColorBrush(White));
    MarkPoint(tx[B], tz[B], ColorBrush(White));
    MarkPoint(tx[A1], ty[A1], ColorBrush(White));
    MarkPoint(tx[B1], ty[B1], ColorBrush(White));
    MarkPoint(tx[A1], tz[A1], ColorBrush(White));
    MarkPoint(tx[B1], tz[B1], ColorBrush(White));
    front.Labels(20, Times, Italic, {{A1, 7, 1, "A''"}, {B1, 8, -12, "B''"}});
    LabelFont(14, Times, Regular);
    TextAt(Trunc(tx[A1] + 18 * ScaleY), Trunc(tz[A1] + 10 * ScaleY), "1");
    TextAt(Trunc(tx[B1] + 19 * ScaleY), Trunc(tz[B1] - 2 * ScaleY), "1");
    ReleaseFont();
}

void FrontOfProjectingLine() {
    using namespace TwoViews;
    const double trueLength = std::hypot(tx[B1] - tx[A1], tz[B1] - tz[A1]);
    tx[A2] = tx[B1] + 140 * ScaleX;
    tz[A2] = OriginY - 20 * ScaleY;
    tz[B2] = tz[A2] - trueLength;
    Line(SegmentPen, tx[A2], tz[A2], tx[A2], tz[B2]);
    MarkPoint(tx[A2], tz[A2], ColorBrush(White));
    MarkPoint(tx[A2], tz[B2], ColorBrush(White));
    Labels(20, Times, Italic, {{tx[A2], tz[A2], 8, -12, "A''"}, {tx[A2], tz[B2], 8, -12, "B''"}});
    LabelFont(14, Times, Regular);
    TextAt(Trunc(tx[A2] + 19 * ScaleY), Trunc(tz[A2] - 2 * ScaleY), "2");
    TextAt(Trunc(tx[A2] + 19 * ScaleY), Trunc(tz[B2] - 2 * ScaleY), "2");
    ReleaseFont();
}

void PlanOfProjectingLine() {
    using namespace TwoViews;
    ty[A2] = ty[A1];
    Line(LinkPen, tx[A2], tz[A2], tx[A2], ty[A2]);
    plan.Line(DotPen, B1, A2);
    MarkPoint(tx[A2], tz[A2], ColorBrush(White));
    MarkPoint(tx[B1], ty[B1], ColorBrush(White));
    MarkPoint(tx[A2], ty[A2], ColorBrush(DarkBlue));
    plan.Labels(20, Times, Italic, {{A2, -20, 4, "A'"}, {A2, 0, 4, "= B'"}});
    LabelFont(14, Times, Regular);
    TextAt(Trunc(tx[A2] - 9 * ScaleY), Trunc(ty[A2] + 14 * ScaleY), "2");
    TextAt(Trunc(tx[A2] + 27 * ScaleY), Trunc(ty[A2] + 14 * ScaleY), "2");
    ReleaseFont();
}

// clang-format off
const StepRoutine Steps[] = {SpatialPicture, EqualPlans, EqualInclinations, Text5_2Page2, Text5_2Page3, GivenSegment, PlanMovedToFrontal, FrontOfFrontal, FrontOfProjectingLine,
                              PlanOfProjectingLine};
// clang-format on

}  // namespace

void Illustration5_2() { RunStep(Steps); }
