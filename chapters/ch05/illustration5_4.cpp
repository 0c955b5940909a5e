// Illustration 5.4: rotation about a level line.  A triangle ABC is turned
// about its horizontal h until its plane is horizontal (the radius of C by
// the right-triangle method, B by the line through C and the fixed point
// 1); then a parallelogram ABCD is turned about its frontal AD until its
// plane is frontal.
#include "chapters/ch05/ch05.h"
#include "kit/drawing.h"

#include <cmath>

namespace {

const Drawing plan(DevicePixels, tx, ty), front(DevicePixels, tx, tz);

constexpr Pen FacePen = ThickPen(4);
constexpr Pen AxisLinePen = ThickPen(9);

// Example 1: the slope of the horizontal h' (the axis of rotation) and of
// the line through C1' and the fixed point 1'.  Example 2: the slope of the
// frontal A''D'' (the axis), the radius of the turn of B and C, and the
// slopes that bound its arcs.
double SlopeH, SlopeC1Through1;
double SlopeAxisF, TurnRadius, ArcEndSlope, ArcStartSlope;

// The corners of the faces in whole pixels, each face at its own place:
// stored by one step, filled again by later ones.
POINT PictureCorners[32];

void Polygon3(int first, double x1, double y1, double x2, double y2, double x3, double y3) {
    PictureCorners[first] = {Trunc(x1), Trunc(y1)};
    PictureCorners[first + 1] = {Trunc(x2), Trunc(y2)};
    PictureCorners[first + 2] = {Trunc(x3), Trunc(y3)};
}
void Fill(Pen pen, Brush brush, int first, int n) {
    Select(pen);
    Select(brush);
    DrawPolygon(&PictureCorners[first], n);
}

// The right-angle sign at P between the rays toward Q1 and Q2: 13-unit
// vectors a and b along them (x by ScaleX, y by ScaleY, or both by ScaleY
// when square), strokes P+a -> P+a+b -> P+b and a dot at the middle of the
// square moved dotDx units right.  Corner points go to entries first..+3.
RightAngleCorners CornersTowards(int first, double px, double py, double q1x, double q1y, double q2x, double q2y, bool square,
                double dotDx) {
    const double sx = square ? ScaleY : ScaleX;
    const double l1 = std::hypot(q1x - px, q1y - py), l2 = std::hypot(q2x - px, q2y - py);
    const double ax = 13 * sx * (q1x - px) / l1, ay = 13 * ScaleY * (q1y - py) / l1;
    const double bx = 13 * sx * (q2x - px) / l2, by = 13 * ScaleY * (q2y - py) / l2;
    tx[first] = px + ax;
    ty[first] = py + ay;
    tx[first + 1] = px + ax + bx;
    ty[first + 1] = py + ay + by;
    tx[first + 2] = px + bx;
    ty[first + 2] = py + by;
    tx[first + 3] = px + (ax + bx) / 2 + dotDx * ScaleX;
    ty[first + 3] = py + (ay + by) / 2;
    return {plan.At(first), plan.At(first + 1), plan.At(first + 2), plan.At(first + 3)};
}

// Labels of the given projections of example 1 (step 0 and the final
// picture).
void Example1Labels() {
    Labels(21, 0, 3, {{tx[1], ty[1], -23, -13, "A'"}, {tx[2], ty[2], -25, -4, "B'"},
                      {tx[3], ty[3], 12, -17, "С '"}, {tx[1], tz[1], -25, -15, "A''"},
                      {tx[2], tz[2], -25, -22, "B''"}, {tx[3], tz[3], 0, 5, "С ''"}});
}

// The arrowhead on the rotation line from (x1, y1) to its far end (x2, y2)
// of example 2, tip at the middle.
void RotationArrow(double x1, double y1, double x2, double y2) {
    const double mx = (x1 + x2) / 2, my = (y1 + y2) / 2;
    const Pt normal = SlopeVector(-1 / SlopeAxisF, 1);
    const double ux = normal.x, uy = normal.y;
    const Pt step = SlopeVector(SlopeAxisF, 1);
    const double vx = step.x, vy = step.y;
    const double px = mx + 15 * ScaleY * ux, py = my + 15 * ScaleY * uy;
    Select(ThinPen(9));
    DrawLine(px - 3 * ScaleY * vx - ScaleX, py - 3 * ScaleY * vy + ScaleY, mx, my);
    PathTo({px + 5 * ScaleY * vx, py + 5 * ScaleY * vy});
}
// The equal-length tick across the middle of a segment, 10 units to either
// side (that half-length taken as the float product 10 * ScaleX).
void MidTick(double x1, double y1, double x2, double y2, double dy) {
    const double mx = (x1 + x2) / 2, my = (y1 + y2) / 2;
    DrawLine(mx - 10 * ScaleX, my + dy * ScaleY, mx + 10 * ScaleX, my - dy * ScaleY);
}
void Example2Ticks() {
    Select(ThinPen(0));
    MidTick(tx[1], tz[1], tx[5], tz[5], 2);
    MidTick(tx[4], tz[4], tx[7], tz[7], 2);
}
void Parallelograms() {
    Fill(FacePen, PlaneQuadBrush, 0, 4);
    Fill(FacePen, PlaneQuadBrush, 6, 4);
}

// ------------------------------------------------------------- text pages
const TextLine Opening[] = {
    {465, 15, "Вращением  вокруг  линии  уровня"},
    {445, 38, "плоскость  общего  положения  можно"},
    {445, 61, "перевести  в  положение  плоскости"},
    {445, 84, "уровня  одним  преобразованием."},
};
const TextLine Page1Lines[] = {
    {465, 107, "Здесь  треугольник  ABC  повёрнут"},
    {445, 130, "вокруг горизонтали h"},
    {445, 153, "плоскость ABC"},
};
const TextLine Page1Shifted[] = {{655, 130, "ABC так, чтобы"}, {586, 153, "стала параллельна П"}};
const TextLine Page1Sign[] = {{634, 128, "М"}};
const TextLine Page1Sub[] = {{762, 161, "1"}};
const TextLine Page1Stop[] = {{772, 153, "."}};

const TextLine Page2Lines[] = {
    {460, 176, "Точки  оси  вращения  h  неподвижны,"},
    {445, 199, "остальные  точки  перемещаются  по  ок-"},
    {445, 222, "ружностям,  лежащим  в  плоскостях,"},
    {445, 245, "которые  к  оси  вращения  перпенди-"},
    {445, 268, "кулярны h. На  П"},
    {607, 268, "эти окружности  вид-"},
    {445, 291, "ны  как  отрезки,  перпендикулярные  h'."},
};
const TextLine Page2Sub[] = {{589, 276, "1"}};

const TextLine Page3Lines[] = {
    {460, 314, "Для  точки  C  центр  окружности  -"},
    {445, 337, "точка  (O', O''),  радиус  R  найден"},
    {445, 360, "способом  прямоугольного  треуголь-"},
    {445, 383, "ника.  Новое  положение  точки  C'"},
    {445, 406, "после  поворота  определяем,  ис-"},
    {445, 429, "ходим из того, что  | O' C ' | = | OC | = R ,"},
    {445, 452, "когда  ABC"},
    {622, 452, ".  Новое  положение"},
    {465, 475, "точки  B'  получаем,  учитывая,  что"},
    {445, 498, "она  перемещается  перпендикулярно  h',"},
    {445, 521, "а  точка  1'  неподвижна."},
};
const TextLine Page3Pi[] = {{568, 452, "||  П"}};
const TextLine Page3Sub[] = {{608, 460, "1"}};

const TextLine Page4Lines[] = {
    {465, 110, "Здесь  плоская  фигура  ABCD  по-"},
    {445, 133, "вёрнута  вокруг  фронтали  AD,  чтобы"},
    {445, 156, "ABCD"},
    {506, 156, "стала параллельна П"},
};
const TextLine Page4Sub[] = {{682, 165, "2"}};
const TextLine Page4Stop[] = {{692, 156, "."}};

const TextLine Page5Lines[] = {
    {465, 179, "При  вращении  точки  B''  и  C''  пере-"},
    {445, 202, "мещаются  перпендикулярно  A''D'',"},
    {445, 225, "а  радиус  вращения  R  точки  B,"},
    {445, 248, "когда  ABCD | | П"},
    {605, 248, " , выполняется"},
    {500, 275, "R = | AB | = | A' B ' | = | A'' B ''"},
    {465, 300, "Радиус  R  найден  по  горизонтальной"},
    {445, 323, "проекции  ABCD."},
};
const TextLine Page5Close[] = {{747, 275, "| ."}};
const TextLine Page5Sub1[] = {{730, 285, "1"}};
const TextLine Page5Sub2[] = {{591, 257, "2"}};

constexpr HeightRule Body54 = TwoLevelHeight(22, 21);

// The body of each page in black; the pieces that follow at their own
// shifts are printed by the page functions.
const PageDescription Page1 = {.height = Body54,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .setsTextFontHeight = true,
                               .heading = Opening,
                               .headingColour = BlackText};
const PageDescription Page2 = {.height = Body54, .colour = BlackText, .lines = Page2Lines, .setsTextFontHeight = true};
const PageDescription Page3 = {.height = Body54, .colour = BlackText, .lines = Page3Lines, .setsTextFontHeight = true};
const PageDescription Page4 = {.height = Body54,
                               .colour = BlackText,
                               .lines = Page4Lines,
                               .setsTextFontHeight = true,
                               .heading = Opening,
                               .headingColour = BlackText};
const PageDescription Page5 = {.height = Body54, .colour = BlackText, .lines = Page5Lines, .setsTextFontHeight = true};
MORLIN_PAGE("5.4", Page1);
MORLIN_PAGE("5.4", Page2);
MORLIN_PAGE("5.4", Page3);
MORLIN_PAGE("5.4", Page4);
MORLIN_PAGE("5.4", Page5);

void Shifted(const TextLine* lines, int count, int height, int face, double p, double a, double b, double c,
             double d) {
    TextShiftX = Trunc(BandShift(p, a, b, c, d));
    PrintLines(lines, count, height, face, 0, TextShiftX);
}

}  // namespace

void Text5_4Page1() {
    if (!PrintPage(Page1)) return;
    Shifted(Page1Shifted, 2, TextFontHeight, 0, 0, -7, -10, -3, -5);
    Shifted(Page1Sign, 1, ScaledFontHeight(22), 1, 0, -7, -10, -3, -5);
    Shifted(Page1Sub, 1, ScaledFontHeight(16), 0, 4, -15, -22, -5, -9);
    Shifted(Page1Stop, 1, TextFontHeight, 0, 4, -15, -22, -5, -9);
}

void Text5_4Page2() {
    if (!PrintPage(Page2)) return;
    Shifted(Page2Sub, 1, ScaledFontHeight(16), 0, 2, -4, -6, 0, 0);
}

void Text5_4Page3() {
    if (!PrintPage(Page3)) return;
    Shifted(Page3Pi, 1, TextFontHeight, 0, 2, -5, -5, 1, 1);
    Shifted(Page3Sub, 1, ScaledFontHeight(16), 0, 2, -5, -5, 1, 1);
}

void Text5_4Page4() {
    if (!PrintPage(Page4)) return;
    Shifted(Page4Sub, 1, ScaledFontHeight(16), 0, 3, -8, -11, -3, -4);
    Shifted(Page4Stop, 1, TextFontHeight, 0, 3, -8, -11, -3, -4);
}

void Text5_4Page5() {
    if (!PrintPage(Page5)) return;
    Shifted(Page5Close, 1, TextFontHeight, 0, 0, -9, -11, -5, -5);
    Shifted(Page5Sub1, 1, ScaledFontHeight(16), 0, 0, -6, -8, -2, -4);
    Shifted(Page5Sub2, 1, ScaledFontHeight(16), 0, 3, -4, -5, 2, 2);
}

namespace {

void Step0() {
    SetCaption("   5.4  Поворот  вокруг  прямой  уровня");
    OriginY = 250 * ScaleY;
    StoreAxisPoint(1, 50, 140, 100);
    StoreAxisPoint(2, 180, 200, 180);
    StoreAxisPoint(3, 340, 40, 130);
    tx[4] = 360 * ScaleX;
    Polygon3(0, tx[1], ty[1], tx[2], ty[2], tx[3], ty[3]);
    Polygon3(4, tx[1], tz[1], tx[2], tz[2], tx[3], tz[3]);
    ProjectionAxis(395 * ScaleX, AxisPen);
    Fill(FacePen, CreamBrush, 0, 3);
    Fill(FacePen, CreamBrush, 4, 3);
    for (int i = 1; i <= 3; ++i) OpenPoint5(tx[i], ty[i]);
    for (int i = 1; i <= 3; ++i) OpenPoint5(tx[i], tz[i]);
    SelectTextColour(BlackText);
    Example1Labels();
    Text5_4Page1();
}

void Step1() {
    const double slopeBCf = front.Slope(2, 3);
    tx[5] = tx[2] + (tz[1] - tz[2]) / slopeBCf;
    Line(AxisLinePen, tx[1], tz[1], tx[4], tz[1]);
    OpenPoint5(tx[5], tz[1]);
    OpenPoint5(tx[1], tz[1]);
    Labels(21, 0, 3, {{tx[4], tz[1], -15, -25, "h''"}});
    Labels(16, 0, 0, {{tx[5], tz[1], 0, -21, "1''"}});
}

void Step2() {
    const double slopeBCh = plan.Slope(2, 3);
    ty[5] = ty[2] + (tx[5] - tx[2]) * slopeBCh;
    SlopeH = plan.Slope(1, 5);
    ty[4] = ty[1] + (tx[4] - tx[1]) * SlopeH;
    Line(LinkPen, tx[5], tz[1], tx[5], ty[5]);
    plan.Line(AxisLinePen, 1, 4);
    OpenPoint5(tx[5], ty[5]);
    OpenPoint5(tx[5], tz[1]);
    OpenPoint5(tx[1], ty[1]);
    plan.Labels(21, 0, 3, {{4, -15, 5, "h'"}});
    plan.Labels(16, 0, 0, {{5, -3, 5, "1'"}});
    Text5_4Page2();
}

void Step3() {
    plan.Meet(6, 3, -1 / SlopeH, 1, SlopeH);
    RightAngleSign(CornersTowards(20, tx[6], ty[6], tx[3], ty[3], tx[1], ty[1], false, 0), Sy(2));
    plan.Line(AxisLinePen, 3, 6);
    OpenPoint5(tx[6], ty[6], ThinPen(9));
    OpenPoint5(tx[3], ty[3]);
    plan.Labels(20, 0, 3, {{6, -15, 5, "O '"}});
}

void Step4() {
    Line(LinkPen, tx[6], ty[6] - 20 * ScaleY, tx[6], tz[1]);
    OpenPoint5(tx[6], tz[1], ThinPen(9));
    Labels(20, 0, 3, {{tx[6], tz[1], -32, 3, "O ''"}});
    Text5_4Page3();
}

void Step5() {
    Line(AxisLinePen, tx[3], tz[3], tx[6], tz[1]);
    OpenPoint5(tx[6], tz[1], ThinPen(9));
    OpenPoint5(tx[3], tz[3]);
}

void Step6() {
    Select(LinkPen);
    DrawLine(tx[3], tz[3], tx[4] + 20 * ScaleX, tz[3]);
    DrawLine(tx[4], tz[1], tx[4] + 20 * ScaleX, tz[1]);
    Line(ThickPen(2), tx[4] + 20 * ScaleX, tz[3], tx[4] + 20 * ScaleX, tz[1]);
    OpenPoint5(tx[3], tz[3]);
    Select(ThinPen(0));
    DrawTriangleSign(Trunc(tx[4] + 29 * ScaleX), Trunc(tz[1] + 55 * ScaleY), Trunc(10 * ScaleY));
    Labels(22, 0, 3, {{tx[4], tz[1], 45, 40, "z"}});
}

void Step7() {
    const Pt step = SlopeVector(SlopeH, tz[3] - tz[1]);
    tx[7] = tx[3] + step.x;
    ty[7] = ty[3] + step.y;
    plan.Line(ThickPen(2), 3, 7);
    OpenPoint5(tx[3], ty[3]);
    RightAngleSign(CornersTowards(25, tx[3], ty[3], tx[6], ty[6], tx[7], ty[7], false, 0), Sy(2));
    Select(ThinPen(0));
    DrawTriangleSign(Trunc(tx[7] - 36 * ScaleX), Trunc(ty[7] - 17 * ScaleY), Trunc(10 * ScaleY));
    plan.Labels(22, 0, 3, {{7, -20, -32, "z"}});
}

void Step8() {
    plan.Line(AxisLinePen, 6, 7);
    OpenPoint5(tx[6], ty[6], ThinPen(9));
    plan.Labels(21, 0, 3, {{7, -45, 15, "R"}});
}

void Step9() {
    const double radiusC = std::hypot(tx[7] - tx[6], ty[7] - ty[6]);
    const Pt normal = SlopeVector(-1 / SlopeH, radiusC);
    tx[8] = tx[6] + normal.x;
    ty[8] = ty[6] + normal.y;
    const double slopeOC = plan.Slope(6, 7);
    const double slopeOC1 = plan.Slope(6, 8);
    plan.Line(AxisLinePen, 6, 8);
    OpenPoint5(tx[6], ty[6], ThinPen(9));
    Select(ThinPen(9));
    DrawCircleArcBetweenSlopes(tx[6], ty[6], radiusC, slopeOC, slopeOC1, FirstToFirst);
    OpenPoint5(tx[8], ty[8]);
    OpenPoint5(tx[3], ty[3]);
    LabelBar({tx[8], ty[8]}, -5, 17, -27);
    plan.Labels(21, 0, 3, {{8, -5, -25, "C '"}});
}

void Step10() {
    SlopeC1Through1 = plan.Slope(5, 8);
    plan.Meet(9, 8, SlopeC1Through1, 2, -1 / SlopeH);
    plan.Meet(0, 1, SlopeH, 2, -1 / SlopeH);
    const Pt normal = SlopeVector(-1 / SlopeH, 30 * ScaleY);
    tx[10] = tx[9] - normal.x;
    ty[10] = ty[9] - normal.y;
    Select(AxisLinePen);
    plan.Path({0, 2, 9, 10});
    OpenPoint5(tx[2], ty[2]);
    RightAngleSign(CornersTowards(30, tx[0], ty[0], tx[2], ty[2], tx[1], ty[1], false, 1), Sy(2));
}

void Step11() {
    const Pt step = SlopeVector(SlopeC1Through1, 30);
    tx[11] = tx[9] - step.x * ScaleX;
    ty[11] = ty[9] - step.y * ScaleY;
    Select(ThickPen(6));
    plan.Path({8, 5, 9, 11});
    OpenPoint5(tx[8], ty[8], ThinPen(6));
    OpenPoint5(tx[9], ty[9], ThinPen(6));
    OpenPoint5(tx[5], ty[5]);
    LabelBar({tx[9], ty[9]}, 8, 24, 5);
    plan.Labels(21, 0, 3, {{9, 5, 6, "B'"}});
}

void Step12() {
    Select(ThickPen(6));
    plan.Line(8, 1);
    plan.Line(9, 1);
    OpenPoint5(tx[8], ty[8], ThinPen(6));
    OpenPoint5(tx[9], ty[9], ThinPen(6));
    OpenPoint5(tx[1], ty[1]);
}

void Step13() {
    const double slopeAC = plan.Slope(1, 3);
    const double slopeB1C1 = plan.Slope(9, 8);
    plan.Meet(40, 1, slopeAC, 8, slopeB1C1);
    PictureCorners[10] = {Trunc(tx[1]), Trunc(ty[1])};
    PictureCorners[11] = {Trunc(tx[2]), Trunc(ty[2])};
    PictureCorners[12] = {Trunc(tx[5]), Trunc(ty[5])};
    PictureCorners[13] = {Trunc(tx[9]), Trunc(ty[9])};
    Polygon3(14, tx[1], ty[1], tx[8], ty[8], tx[40], ty[40]);
    Polygon3(18, tx[1], ty[1], tx[2], ty[2], tx[5], ty[5]);
    Polygon3(22, tx[1], ty[1], tx[40], ty[40], tx[5], ty[5]);
    Polygon3(26, tx[40], ty[40], tx[3], ty[3], tx[5], ty[5]);
    WhiteRectPx(0, 0, 440 * ScaleX, ScreenHeight);
    ProjectionAxis(395 * ScaleX, AxisPen);
    Fill(FacePen, CreamBrush, 26, 3);
    Fill(FacePen, CreamBrush, 4, 3);
    Fill(KhakiPen, KhakiBrush, 10, 4);
    Fill(KhakiPen, KhakiBrush, 14, 3);
    Fill(FacePen, SecondCreamBrush, 18, 3);
    Fill(PaleCreamPen, BoxTopBrush, 22, 3);
    plan.Line(ThinPen(4), 1, 4);
    Select(ThickPen(6));
    DrawLine(tx[1], tz[1], tx[8], tz[1]);
    plan.Line(8, 9);
    plan.Line(8, 1);
    plan.Line(9, 1);
    plan.Line(DashedPen(12), 1, 40);
    for (int i = 1; i <= 3; ++i) OpenPoint5(tx[i], ty[i]);
    for (int i = 1; i <= 3; ++i) OpenPoint5(tx[i], tz[i]);
    OpenPoint5(tx[8], ty[8]);
    OpenPoint5(tx[9], ty[9]);
    OpenPoint5(tx[8], tz[1]);
    OpenPoint5(tx[9], tz[1]);
    OpenPoint5(tx[5], ty[5]);
    OpenPoint5(tx[5], tz[1]);
    LabelBar({tx[9], ty[9]}, 8, 24, 5);
    LabelBar({tx[8], ty[8]}, -5, 17, -27);
    LabelBar({tx[8], tz[1]}, -10, 15, -27);
    LabelBar({tx[9], tz[1]}, -3, 15, -26);
    Example1Labels();
    Labels(21, 0, 3, {{tx[4], ty[4], -15, 5, "h'"}, {tx[9], ty[9], 5, 6, "B'"}, {tx[8], ty[8], -5, -25, "C '"},
                      {tx[9], tz[1], -5, -25, "B''"}, {tx[8], tz[1], -10, -25, "C ''"}});
    Labels(16, 0, 0, {{tx[5], tz[1], 0, -21, "1''"}, {tx[5], ty[5], -3, 5, "1'"}});
}

void Step14() {
    ClearScreen();
    OriginY = 340 * ScaleY;
    const double top = OriginY - 180 * ScaleY;
    const double sideShift = 150 * ScaleX;
    tx[1] = 120 * ScaleX;
    tx[2] = 220 * ScaleX;
    tx[3] = tx[2] + sideShift;
    tx[4] = tx[1] + sideShift;
    ty[1] = ty[4] = OriginY + 50 * ScaleY;
    ty[2] = ty[3] = OriginY + 140 * ScaleY;
    tz[1] = tz[2] = OriginY;
    tz[3] = tz[4] = top;
    for (int k = 0; k < 4; ++k) PictureCorners[k] = {Trunc(tx[k + 1]), Trunc(tz[k + 1])};
    const int horizontal[4] = {1, 4, 3, 2};
    for (int k = 0; k < 4; ++k) PictureCorners[6 + k] = {Trunc(tx[horizontal[k]]), Trunc(ty[horizontal[k]])};
    Parallelograms();
    for (int i = 1; i <= 4; ++i) OpenPoint5(tx[i], tz[i]);
    for (int i : {1, 4, 3, 2}) OpenPoint5(tx[i], ty[i]);
    Labels(20, 0, 3, {{tx[1], tz[1], 15, -22, "A''"}, {tx[2], tz[2], 12, -15, "B''"},
                      {tx[3], tz[3], 5, -22, "С ''"}, {tx[4], tz[4], 5, -22, "D ''"},
                      {tx[1], ty[1], 5, -22, "A'"},   {tx[2], ty[2], 5, 5, "B'"},
                      {tx[3], ty[3], 4, 4, "С '"},    {tx[4], ty[4], -5, -22, "D '"}});
    Text5_4Page4();
}

void Step15() {
    SlopeAxisF = (tz[4] - OriginY) / (tx[4] - tx[1]);
    TurnRadius = std::hypot(tx[1] - tx[2], ty[1] - ty[3]);
    const Crossings cut = IntersectLineCircle(tx[1], tz[1], TurnRadius, tx[2], tz[2], -1 / SlopeAxisF);
    front.Set(5, cut.a);
    const Crossings cut2 = IntersectLineCircle(tx[4], tz[4], TurnRadius, tx[3], tz[3], -1 / SlopeAxisF);
    front.Set(7, cut2.a);
    const Pt normal = SlopeVector(-1 / SlopeAxisF, 40 * ScaleY);
    tx[6] = tx[5] - normal.x;
    tz[6] = tz[5] - normal.y;
    tx[8] = tx[7] - normal.x;
    tz[8] = tz[7] - normal.y;
    front.Meet(9, 1, SlopeAxisF, 2, -1 / SlopeAxisF);
    Select(AxisLinePen);
    front.Line(2, 6);
    front.Line(3, 8);
    RotationArrow(tx[2], tz[2], tx[6], tz[6]);
    RotationArrow(tx[3], tz[3], tx[8], tz[8]);
    OpenPoint5(tx[2], tz[2]);
    OpenPoint5(tx[3], tz[3]);
    RightAngleSign(CornersTowards(20, tx[9], tz[9], tx[2], tz[2], tx[4], tz[4], true, 0), Sy(2));
    Text5_4Page5();
}

void Step16() {
    ArcEndSlope = (tz[5] + 60 - OriginY) / (tx[5] - tx[1]);
    ArcStartSlope = 1000;
    Select(ThinPen(0));
    MidTick(tx[1], ty[1], tx[2], ty[2], 3);
    MidTick(tx[4], ty[4], tx[3], ty[3], 3);
    Example2Ticks();
    const double lx = 0.7 * tx[1] + 0.3 * tx[2], ly = 0.7 * ty[1] + 0.3 * ty[2];
    DrawLine(lx, ly, 110 * ScaleX, ty[2]);
    PathTo({85 * ScaleX, ty[2]});
    const double mx = 0.7 * tx[5] + 0.3 * tx[1], my = 0.7 * tz[5] + 0.3 * tz[1];
    DrawLine(mx, my, 50 * ScaleX, OriginY - 20 * ScaleY);
    PathTo({25 * ScaleX, OriginY - 20 * ScaleY});
    Select(ThinPen(9));
    DrawCircleArcBetweenSlopes(tx[1], tz[1], TurnRadius, ArcStartSlope, ArcEndSlope, SecondToSecond);
    DrawCircleArcBetweenSlopes(tx[4], tz[4], TurnRadius, ArcStartSlope, ArcEndSlope, SecondToSecond);
    Select(FacePen);
    front.Line(1, 5);
    front.Line(4, 7);
    OpenPoint5(tx[1], tz[1]);
    OpenPoint5(tx[4], tz[4]);
    OpenPoint5(tx[5], tz[5]);
    OpenPoint5(tx[7], tz[7]);
    Labels(20, 0, 3, {{tx[5], tz[5], -13, -28, "B''"}, {tx[7], tz[7], -8, -27, "С ''"},
                      {94 * ScaleX, ty[2] - 22 * ScaleY, 0, 0, "R"},
                      {34 * ScaleX, OriginY - 42 * ScaleY, 0, 0, "R"}});
    front.Labels(14, 0, 0, {{5, -1, -19, "1"}, {7, 6, -18, "1"}});
}

void Step17() {
    front.Line(FacePen, 5, 7);
    OpenPoint5(tx[5], tz[5]);
    OpenPoint5(tx[7], tz[7]);
}

void Step18() {
    PictureCorners[10] = {Trunc(tx[1]), Trunc(tz[1])};
    PictureCorners[11] = {Trunc(tx[4]), Trunc(tz[4])};
    PictureCorners[12] = {Trunc(tx[7]), Trunc(tz[7])};
    PictureCorners[13] = {Trunc(tx[5]), Trunc(tz[5])};
    Fill(FacePen, BoxSideBrush, 10, 4);
    front.Line(AxisLinePen, 2, 6);
    Select(ThinPen(9));
    DrawCircleArcBetweenSlopes(tx[1], tz[1], TurnRadius, ArcStartSlope, ArcEndSlope, SecondToSecond);
    RotationArrow(tx[2], tz[2], tx[6], tz[6]);
    OpenPoint5(tx[1], tz[1]);
    OpenPoint5(tx[4], tz[4]);
    OpenPoint5(tx[5], tz[5]);
    OpenPoint5(tx[7], tz[7]);
    Example2Ticks();
}

void Step19() {
    WhiteRectPx(0, 0, 400 * ScaleX, ScreenHeight);
    Parallelograms();
    Fill(FacePen, BoxSideBrush, 10, 4);
    SelectTextColour(BlackText);
    Labels(20, 0, 3, {{tx[1], tz[1], 17, -22, "A''"}, {tx[2], tz[2], 15, -15, "B''"},
                      {tx[3], tz[3], 5, -20, "С ''"}, {tx[4], tz[4], 5, -22, "D ''"},
                      {tx[1], ty[1], 5, -22, "A'"},   {tx[2], ty[2], 5, 5, "B'"},
                      {tx[3], ty[3], 4, 4, "С '"},    {tx[4], ty[4], -5, -22, "D '"},
                      {tx[5], tz[5], -17, -28, "B''"}, {tx[7], tz[7], -8, -25, "С ''"}});
    front.Labels(14, 0, 0, {{5, -5, -18, "1"}, {7, 6, -15, "1"}});
}

const StepRoutine Steps[] = {Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7, Step8, Step9, Step10,
                              Step11, Step12, Step13, Step14, Step15, Step16, Step17, Step18, Step19, nullptr,
                              nullptr, nullptr};

}  // namespace

void Illustration5_4() { RunStep(Steps); }
