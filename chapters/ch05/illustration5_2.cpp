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

constexpr Pen SegmentPen = ThickPen(4);
constexpr Pen DotPen = ThinPen(9);
constexpr Brush DotBrush = ColorBrush(9);
constexpr Pen LeaderPen = ThinPen(0);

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
    {420, 173, "есть  | A' B ' | = | A'"},
    {578, 173, "B'"},
    {606, 173, "| ."},
};
const TextLine Page1Subs[] = {{581, 183, "1"}, {603, 183, "1"}};

const TextLine Page2Lines[] = {
    {550, 210, "Следовательно,  при  плоско-"},
    {510, 233, "параллельном  перемещении"},
    {510, 256, "сохраняется  форма  проекции"},
    {510, 279, "любого  треугольника,  так  как"},
    {510, 302, "длины  его  сторон  не  меняются."},
};

const TextLine Page3Lines[] = {
    {550, 335, "Поверхность  любого  тела"},
    {510, 358, "можно  представить  как  мно-"},
    {510, 381, "жество  малых  треугольников,"},
    {510, 404, "примыкающих  друг  к  другу"},
    {510, 427, "сторонами.  Поэтому  при  плоско-"},
    {510, 450, "параллельном  перемещении  со-"},
    {510, 473, "храняется  форма  проекции  тела."},
};

const TextLine Page4Lines[] = {
    {50, 20, "Отрезок  AB  перемещён  так,  что  он  стал  фронталью,"},
    {23, 40, "сохранив  при  этом  наклон  к  горизонтальной  плоскости."},
    {23, 60, "Это  даёт  длину  отрезка  и  угол  наклона  к  плоскости"},
    {486, 60, "П"},
    {50, 80, "Второе  перемещение,  параллельно  фронтальной"},
    {23, 100, "плоскости  проекций,  переводит  отрезок  в  горизон-"},
    {23, 120, "тально  проецирующее  положение."},
};
const TextLine Page4Sub[] = {{491, 70, "1"}};

constexpr HeightRule Body522 = TwoLevelHeight(22, 21);

// The subscripts of A' and B' follow the line by the band's correction.
const PageBlock Page1Rows[] = {
    {.height = FixedHeight(16), .colour = BlackText, .lines = Page1Subs, .shift = WholeShift(-10, -15, -19, -12, -12)}};
const PageDescription Page1 = {
    .height = Body522, .colour = BlackText, .lines = Page1Lines, .runs = Page1Rows, .setsTextFontHeight = true};
const PageDescription Page2 = {
    .height = Body522, .colour = BlackText, .lines = Page2Lines, .setsTextFontHeight = true};
const PageDescription Page3 = {
    .height = Body522, .colour = BlackText, .lines = Page3Lines, .setsTextFontHeight = true};
MORLIN_PAGE("5.2", Page1);
MORLIN_PAGE("5.2", Page2);
const PageBlock Page4Rows[] = {
    {.height = FixedHeight(14), .colour = BlackText, .lines = Page4Sub, .shift = WholeShift(25, -6, -7, 9, 9)}};
const PageDescription Page4 = {
    .height = Body522, .colour = BlackText, .lines = Page4Lines, .runs = Page4Rows, .setsTextFontHeight = true};
MORLIN_PAGE("5.2", Page3);
MORLIN_PAGE("5.2", Page4);

}  // namespace

void Text5_2Page1() { PrintPage(Page1); }

void Text5_2Page2() { PrintPage(Page2); }

void Text5_2Page3() { PrintPage(Page3); }

void Text5_2Page4() { PrintPage(Page4); }

namespace {

void Step0() {
    SetCaption("   5.2  Плоскопараллельное  перемещение");
    OriginX = 370 * ScaleX;
    OriginY = 400 * ScaleY;
    // The level (design units below the origin, less 200) to which both
    // horizontal projections are extended, at the points 5 and 6.
    const double extensionLevel = 140;
    const double pts[4][2] = {{125, 385}, {225, 245}, {380, 450}, {300, 310}};
    for (int i = 0; i < 4; ++i) {
        tx[i + 1] = pts[i][0] * ScaleX;
        ty[i + 1] = pts[i][1] * ScaleY;
    }
    SlopeFirstH = plan.Slope(1, 2);
    SlopeSecondH = plan.Slope(4, 3);
    tx[10] = (tx[1] + tx[2]) / 2;
    ty[10] = (ty[1] + ty[2]) / 2;
    tx[11] = (tx[3] + tx[4]) / 2;
    ty[11] = (ty[3] + ty[4]) / 2;
    ty[5] = OriginY + extensionLevel * ScaleY - 200 * ScaleY;
    tx[5] = tx[1] + (ty[5] - ty[1]) / SlopeFirstH;
    tx[6] = tx[3] + (ty[5] - ty[3]) / SlopeSecondH;
    DrawPlanes();
    Select(ThinPen(4));
    DrawLine(370 * ScaleX, 200 * ScaleY, 20 * ScaleX, 200 * ScaleY);
    DrawLine(370 * ScaleX, 350 * ScaleY, 20 * ScaleX, 350 * ScaleY);
    DrawLine(20 * ScaleX, 400 * ScaleY, 70 * ScaleX, 400 * ScaleY);
    Select(SegmentPen);
    plan.Line(1, 5);
    DrawLine(tx[3], ty[3], tx[6], ty[5]);
    Select(HiddenPen);
    plan.Line(5, 2);
    DrawLine(tx[6], ty[5], tx[4], ty[4]);
    DrawLine(70 * ScaleX, 400 * ScaleY, 370 * ScaleX, 400 * ScaleY);
    Select(LeaderPen);
    DrawLine(tx[10], ty[10], tx[10] - 50 * ScaleX, ty[10] - 50 * ScaleY);
    PathTo({tx[10], ty[10] - 50 * ScaleY});
    DrawLine(tx[11], ty[11], tx[11] + 40 * ScaleX, ty[11] - 65 * ScaleY);
    PathTo({tx[11] + 90 * ScaleX, ty[11] - 65 * ScaleY});
    plan.Dots(DotPen, DotBrush, {1, 2, 3, 4}, 2);
    SelectTextColour(BlackText);
    plan.Labels(21, 0, 3, {{1, -22, -15, "A"}, {2, 1, -25, "B"}, {3, 12, -10, "A"}, {4, 10, -20, "B"},
                           {10, -45, -74, "| AB |"}, {11, 45, -89, "| AB |"}});
    plan.Labels(16, 0, 0, {{3, 25, 0, "1"}, {4, 23, -10, "1"}});
    Text5_2Page1();
}

void Step1() {
    // The horizontal projections lie these design units below A, B, A1, B1.
    const double drop[4] = {50, 230, 50, 215};
    double px[5], py[5];
    for (int i = 1; i <= 4; ++i) {
        px[i] = tx[i];
        py[i] = ty[i] + drop[i - 1] * ScaleY;
    }
    Select(LinkPen);
    for (int i = 1; i <= 4; ++i) DrawLine(tx[i], ty[i], px[i], py[i]);
    Line(SegmentPen, px[3], py[3], px[4], py[4]);
    Line(HiddenPen, px[1], py[1], px[2], py[2]);
    Select(ThinPen(4));
    DrawLine(tx[3], ty[3], tx[4], ty[4] + 165 * ScaleY);
    DrawLine(tx[1], ty[1], tx[2], ty[2] + 180 * ScaleY);
    Select(DotPen);
    Select(DotBrush);
    for (int i : {1, 3, 2, 4}) Dot(px[i], py[i], 2);
    plan.Dots({1, 3, 2, 4}, 2);
    plan.Labels(21, 0, 3, {{1, -25, 35, "A'"}, {2, 10, 223, "B'"}, {3, 12, 41, "A'"}, {4, -30, 200, "B'"}});
    plan.Labels(16, 0, 0, {{3, 25, 51, "1"}, {4, -17, 210, "1"}});
}

void Step2() {
    const double slopeFirst = (ty[2] + 180 * ScaleY - ty[1]) / (tx[2] - tx[1]);
    const double slopeSecond = (ty[4] + 165 * ScaleY - ty[3]) / (tx[4] - tx[3]);
    Select(LeaderPen);
    DrawCircleArcBetweenSlopes(tx[1], ty[1], 20 * ScaleY, slopeFirst, SlopeFirstH, FirstToFirst);
    DrawCircleArcBetweenSlopes(tx[3], ty[3], 20 * ScaleY, SlopeSecondH, slopeSecond, SecondToSecond);
    plan.Labels(20, 1, 0, {{1, 25, -15, "a"}, {3, -35, -20, "a"}});
}

void Step5() {
    OriginY = 335 * ScaleY;
    tx[0] = 60 * ScaleX;
    ty[0] = 365 * ScaleY;
    tz[0] = 285 * ScaleY;
    tx[1] = 200 * ScaleX;
    ty[1] = 535 * ScaleY;
    tz[1] = 185 * ScaleY;
    ClearScreen();
    ProjectionAxis(ScreenWidth, LeaderPen);
    Select(SegmentPen);
    plan.Line(0, 1);
    front.Line(0, 1);
    for (int i = 0; i < 2; ++i) {
        PointMark5(tx[i], ty[i], ColorBrush(14));
        PointMark5(tx[i], tz[i], ColorBrush(14));
    }
    Labels(20, 0, 3, {{tx[0], tz[0], -22, -15, "A''"}, {tx[0], ty[0], -20, -15, "A'"},
                      {tx[1], tz[1], -4, -23, "B''"}, {tx[1], ty[1], -4, 3, "B'"}});
    Text5_2Page4();
}

void Step6() {
    const double lengthAB = 1.2 * std::hypot(tx[1] - tx[0], ty[1] - ty[0]);
    tx[2] = tx[1] + 40 * ScaleX;
    ty[2] = ty[3] = OriginY + 50 * ScaleY;
    tx[3] = tx[2] + lengthAB;
    plan.Line(SegmentPen, 2, 3);
    PointMark5(tx[2], ty[2], ColorBrush(14));
    PointMark5(tx[3], ty[3], ColorBrush(14));
    plan.Labels(20, 0, 3, {{2, -4, 3, "A'"}, {3, -4, 3, "B'"}});
    LabelFont(14, 0, 0);
    TextAt(Trunc(tx[2] + 7 * ScaleY), Trunc(ty[2] + 13 * ScaleY), "1");
    TextAt(Trunc(tx[3] + 7 * ScaleY), Trunc(ty[3] + 13 * ScaleY), "1");
    ReleaseFont();
}

void Step7() {
    tz[2] = tz[0];
    tz[3] = tz[1];
    front.Line(SegmentPen, 2, 3);
    Select(LinkPen);
    DrawLine(tx[2], ty[2], tx[2], tz[2]);
    DrawLine(tx[3], ty[3], tx[3], tz[3]);
    Select(DotPen);
    front.Line(0, 2);
    front.Line(1, 3);
    PointMark5(tx[0], tz[0], ColorBrush(14));
    PointMark5(tx[1], tz[1], ColorBrush(14));
    PointMark5(tx[2], ty[2], ColorBrush(14));
    PointMark5(tx[3], ty[3], ColorBrush(14));
    PointMark5(tx[2], tz[2], ColorBrush(14));
    PointMark5(tx[3], tz[3], ColorBrush(14));
    front.Labels(20, 0, 3, {{2, 7, 1, "A''"}, {3, 8, -12, "B''"}});
    LabelFont(14, 0, 0);
    TextAt(Trunc(tx[2] + 18 * ScaleY), Trunc(tz[2] + 10 * ScaleY), "1");
    TextAt(Trunc(tx[3] + 19 * ScaleY), Trunc(tz[3] - 2 * ScaleY), "1");
    ReleaseFont();
}

void Step8() {
    const double trueLength = std::hypot(tx[3] - tx[2], tz[3] - tz[2]);
    tx[4] = tx[3] + 140 * ScaleX;
    tz[4] = OriginY - 20 * ScaleY;
    tz[5] = tz[4] - trueLength;
    Line(SegmentPen, tx[4], tz[4], tx[4], tz[5]);
    PointMark5(tx[4], tz[4], ColorBrush(14));
    PointMark5(tx[4], tz[5], ColorBrush(14));
    Labels(20, 0, 3, {{tx[4], tz[4], 8, -12, "A''"}, {tx[4], tz[5], 8, -12, "B''"}});
    LabelFont(14, 0, 0);
    TextAt(Trunc(tx[4] + 19 * ScaleY), Trunc(tz[4] - 2 * ScaleY), "2");
    TextAt(Trunc(tx[4] + 19 * ScaleY), Trunc(tz[5] - 2 * ScaleY), "2");
    ReleaseFont();
}

void Step9() {
    ty[4] = ty[2];
    Line(LinkPen, tx[4], tz[4], tx[4], ty[4]);
    plan.Line(DotPen, 3, 4);
    PointMark5(tx[4], tz[4], ColorBrush(14));
    PointMark5(tx[3], ty[3], ColorBrush(14));
    PointMark5(tx[4], ty[4], ColorBrush(4));
    plan.Labels(20, 0, 3, {{4, -20, 4, "A'"}, {4, 0, 4, "= B'"}});
    LabelFont(14, 0, 0);
    TextAt(Trunc(tx[4] - 9 * ScaleY), Trunc(ty[4] + 14 * ScaleY), "2");
    TextAt(Trunc(tx[4] + 27 * ScaleY), Trunc(ty[4] + 14 * ScaleY), "2");
    ReleaseFont();
}

const StepRoutine Steps[] = {Step0, Step1, Step2, Text5_2Page2, Text5_2Page3, Step5, Step6, Step7, Step8,
                              Step9};

}  // namespace

void Illustration5_2() { RunStep(Steps); }
