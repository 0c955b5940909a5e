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

// The point table, example by example: plans in tx/ty, front views in
// tx/tz.
// Example 1 (steps 0-13): the triangle ABC, the end of its horizontal h,
// the fixed point 1 where h meets BC, the centre O of the turn of C, the
// end of the leg z laid off from C' along h' (the hypotenuse is the radius
// R), the turned C1 and B1, the foot of the perpendicular from B' on h' and
// the ends of B's path and of the line through C1 and 1 past B1; the
// corners of three right-angle signs (four entries each); where AC meets
// B1C1.
namespace LevelLineTurn {
// clang-format off
enum : int {
    BFootOnH, A, B, C, HEnd, Fixed1, O, ZLegEnd, C1, B1, BPathEnd, LineThrough1End,
    SignAtO = 20, SignAtC = 25, SignAtFoot = 30, ACMeetsB1C1 = 40,
};
// clang-format on
}  // namespace LevelLineTurn
// Example 2 (steps 14-19): the parallelogram ABCD, the turned B1 and C1
// and the ends of the paths of B and C, the foot of the perpendicular from
// B'' on the axis A''D'' and the corners of the right-angle sign there.
namespace FrontalTurn {
enum : int { A = 1, B, C, D, B1, BPathEnd, C1, CPathEnd, BFootOnAxis, SignAtFoot = 20 };
}

constexpr Pen FacePen = ThickPen(DarkBlue);
constexpr Pen AxisLinePen = ThickPen(Red);

// Example 1: the slope of the horizontal h' (the axis of rotation) and of
// the line through C1' and the fixed point 1'.  Example 2: the slope of the
// frontal A''D'' (the axis), the radius of the turn of B and C, and the
// slopes that bound its arcs.
double SlopeH, SlopeC1Through1;
double SlopeAxisF, TurnRadius, ArcEndSlope, ArcStartSlope;

// The corners of the faces in whole pixels, each face at its own place:
// stored by one step, filled again by later ones.
POINT PictureCorners[32];

// The triangle a, b, c into the corners first .. first + 2, in whole pixels.
void StoreTriangle(int first, Pt a, Pt b, Pt c) {
    PictureCorners[first] = PixelPoint(a);
    PictureCorners[first + 1] = PixelPoint(b);
    PictureCorners[first + 2] = PixelPoint(c);
}
void Fill(Pen pen, Brush brush, int first, int n) {
    Select(pen);
    Select(brush);
    DrawPolygon(&PictureCorners[first], n);
}

// The right-angle sign at p between the rays toward q1 and q2: 13-unit
// vectors a and b along them (x by acrossScale, ScaleX or, for a square
// sign, ScaleY; y by ScaleY), strokes P+a -> P+a+b -> P+b and a dot at the
// middle of the square moved dotDx units right.  Corner points go to the
// plan's entries first..+3.
RightAngleCorners CornersTowards(int first, Pt p, Pt q1, Pt q2, float acrossScale, double dotDx) {
    const double px = p.x, py = p.y, q1x = q1.x, q1y = q1.y, q2x = q2.x, q2y = q2.y;
    const double sx = acrossScale;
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
    using namespace LevelLineTurn;
    Labels(21, Times, Italic,
           {{tx[A], ty[A], -23, -13, "A'"},
            {tx[B], ty[B], -25, -4, "B'"},
            {tx[C], ty[C], 12, -17, "C '"},
            {tx[A], tz[A], -25, -15, "A''"},
            {tx[B], tz[B], -25, -22, "B''"},
            {tx[C], tz[C], 0, 5, "C ''"}});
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
    Select(ThinPen(Red));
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
    using namespace FrontalTurn;
    Select(ThinPen(Black));
    MidTick(tx[A], tz[A], tx[B1], tz[B1], 2);
    MidTick(tx[D], tz[D], tx[C1], tz[C1], 2);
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
const TextLine Page1Lines[] = {{465, 107, "Здесь  треугольник  ABC  повёрнут"}};
// The sign, the words, the subscript and the full stop follow the words
// before them.
// clang-format off
const SetLine Page1SetLines[] = {
    {445, 445, 130, BlackText, {{RunFont::Body, 0, "вокруг горизонтали h"},
                                {SetFont(FixedHeight(22), Symbol, Regular), 5, "М", -2},
                                {RunFont::Body, 5, "ABC так, чтобы"}}},
    {445, 445, 153, BlackText, {{RunFont::Body, 0, "плоскость ABC"},
                                {RunFont::Body, 5, "стала параллельна П"},
                                {SetFont(FixedHeight(16), Times, Regular), 1, "1", 8},
                                {RunFont::Body, 1, "."}}},
};
// clang-format on

const TextLine Page2Lines[] = {
    {460, 176, "Точки  оси  вращения  h  неподвижны,"},     {445, 199, "остальные  точки  перемещаются  по  ок-"},
    {445, 222, "ружностям,  лежащим  в  плоскостях,"},      {445, 245, "которые  к  оси  вращения  перпенди-"},
    {445, 291, "ны  как  отрезки,  перпендикулярные  h'."},
};
// clang-format off
const SetLine Page2SetLines[] = {
    {445, 445, 268, BlackText, {{RunFont::Body, 0, "кулярны h. На  П"},
                                {SetFont(FixedHeight(16), Times, Regular), 1, "1", 8},
                                {RunFont::Body, 5, "эти окружности  вид-"}}},
};
// clang-format on

const TextLine Page3Lines[] = {
    {460, 314, "Для  точки  C  центр  окружности  -"},
    {445, 337, "точка  (O', O''),  радиус  R  найден"},
    {445, 360, "способом  прямоугольного  треуголь-"},
    {445, 383, "ника.  Новое  положение  точки  C'"},
    {445, 406, "после  поворота  определяем,  ис-"},
    {445, 429, "ходим из того, что  | O' C' | = | OC | = R,"},
    {465, 475, "точки  B'  получаем,  учитывая,  что"},
    {445, 498, "она  перемещается  перпендикулярно  h',"},
    {445, 521, "а  точка  1'  неподвижна."},
};
// clang-format off
const SetLine Page3SetLines[] = {
    {445, 445, 452, BlackText, {{RunFont::Body, 0, "когда  ABC"},
                                {RunFont::Body, 10, "||  П"},
                                {SetFont(FixedHeight(16), Times, Regular), 1, "1", 8},
                                {RunFont::Body, 1, ".  Новое  положение"}}},
};
// clang-format on

const TextLine Page4Lines[] = {
    {465, 110, "Здесь  плоская  фигура  ABCD  по-"},
    {445, 133, "вёрнута  вокруг  фронтали  AD,  чтобы"},
};
// clang-format off
const SetLine Page4SetLines[] = {
    {445, 445, 156, BlackText, {{RunFont::Body, 0, "ABCD"},
                                {RunFont::Body, 5, "стала параллельна П"},
                                {SetFont(FixedHeight(16), Times, Regular), 1, "2", 9},
                                {RunFont::Body, 1, "."}}},
};
// clang-format on

const TextLine Page5Lines[] = {
    {465, 179, "При  вращении  точки  B''  и  C''  пере-"},
    {445, 202, "мещаются  перпендикулярно  A''D'',"},
    {445, 225, "а  радиус  вращения  R  точки  B,"},
    {465, 300, "Радиус  R  найден  по  горизонтальной"},
    {445, 323, "проекции  ABCD."},
};
// clang-format off
const SetLine Page5SetLines[] = {
    {445, 445, 248, BlackText, {{RunFont::Body, 0, "когда  ABCD | | П"},
                                {SetFont(FixedHeight(16), Times, Regular), 1, "2", 9},
                                {RunFont::Body, 1, ", выполняется"}}},
    {500, 500, 275, BlackText, {{RunFont::Body, 0, "R = | AB | = | A' B' | = | A'' B''"},
                                {SetFont(FixedHeight(16), Times, Regular), 1, "1", 10},
                                {RunFont::Body, 3, "| ."}}},
};
// clang-format on

constexpr HeightRule Body54 = TwoLevelHeight(22, 21);

// The body of each page in black; the rows with subscripts are set lines:
// a subscript one unit after its letter (or primes), the words and the
// bracket after it after its ink.
const PageDescription Page1 = {.height = Body54,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .setsTextFontHeight = true,
                               .heading = Opening,
                               .headingColour = BlackText,
                               .setLines = Page1SetLines};
const PageDescription Page2 = {.height = Body54,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .setsTextFontHeight = true,
                               .setLines = Page2SetLines};
const PageDescription Page3 = {.height = Body54,
                               .colour = BlackText,
                               .lines = Page3Lines,
                               .setsTextFontHeight = true,
                               .setLines = Page3SetLines};
const PageDescription Page4 = {.height = Body54,
                               .colour = BlackText,
                               .lines = Page4Lines,
                               .setsTextFontHeight = true,
                               .heading = Opening,
                               .headingColour = BlackText,
                               .setLines = Page4SetLines};
const PageDescription Page5 = {.height = Body54,
                               .colour = BlackText,
                               .lines = Page5Lines,
                               .setsTextFontHeight = true,
                               .setLines = Page5SetLines};
MORLIN_PAGE("5.4", Page1);
MORLIN_PAGE("5.4", Page2);
MORLIN_PAGE("5.4", Page3);
MORLIN_PAGE("5.4", Page4);
MORLIN_PAGE("5.4", Page5);

}  // namespace

void Text5_4Page1() { PrintPage(Page1); }

void Text5_4Page2() { PrintPage(Page2); }

void Text5_4Page3() { PrintPage(Page3); }

void Text5_4Page4() { PrintPage(Page4); }

void Text5_4Page5() { PrintPage(Page5); }

namespace {

void GivenTriangle() {
    using namespace LevelLineTurn;
    SetCaption("   5.4  Поворот  вокруг  прямой  уровня");
    OriginY = 250 * ScaleY;
    StoreAxisPoint(1, 50, 140, 100);
    StoreAxisPoint(2, 180, 200, 180);
    StoreAxisPoint(3, 340, 40, 130);
    tx[HEnd] = 360 * ScaleX;
    StoreTriangle(0, plan.At(A), plan.At(B), plan.At(C));
    StoreTriangle(4, front.At(A), front.At(B), front.At(C));
    ProjectionAxis(395 * ScaleX, AxisPen);
    Fill(FacePen, CreamBrush, 0, 3);
    Fill(FacePen, CreamBrush, 4, 3);
    for (int i = A; i <= C; ++i) OpenPoint(tx[i], ty[i]);
    for (int i = A; i <= C; ++i) OpenPoint(tx[i], tz[i]);
    SelectTextColour(BlackText);
    Example1Labels();
    Text5_4Page1();
}

void HorizontalInFront() {
    using namespace LevelLineTurn;
    const double slopeBCFront = front.Slope(B, C);
    tx[Fixed1] = tx[B] + (tz[A] - tz[B]) / slopeBCFront;
    Line(AxisLinePen, tx[A], tz[A], tx[HEnd], tz[A]);
    OpenPoint(tx[Fixed1], tz[A]);
    OpenPoint(tx[A], tz[A]);
    Labels(21, Times, Italic, {{tx[HEnd], tz[A], -15, -25, "h''"}});
    Labels(16, Times, Regular, {{tx[Fixed1], tz[A], 0, -21, "1''"}});
}

void HorizontalInPlan() {
    using namespace LevelLineTurn;
    const double slopeBCPlan = plan.Slope(B, C);
    PointAtX(plan, Fixed1, B, slopeBCPlan, tx[Fixed1]);
    SlopeH = plan.Slope(A, Fixed1);
    PointAtX(plan, HEnd, A, SlopeH, tx[HEnd]);
    Line(LinkPen, tx[Fixed1], tz[A], tx[Fixed1], ty[Fixed1]);
    plan.Line(AxisLinePen, A, HEnd);
    OpenPoint(tx[Fixed1], ty[Fixed1]);
    OpenPoint(tx[Fixed1], tz[A]);
    OpenPoint(tx[A], ty[A]);
    plan.Labels(21, Times, Italic, {{HEnd, -15, 5, "h'"}});
    plan.Labels(16, Times, Regular, {{Fixed1, -3, 5, "1'"}});
    Text5_4Page2();
}

void CentreOfCInPlan() {
    using namespace LevelLineTurn;
    plan.Meet(O, C, -1 / SlopeH, A, SlopeH);
    RightAngleSign(CornersTowards(SignAtO, plan.At(O), plan.At(C), plan.At(A), ScaleX, 0), Sy(2));
    plan.Line(AxisLinePen, C, O);
    OpenPoint(tx[O], ty[O], ThinPen(Red));
    OpenPoint(tx[C], ty[C]);
    plan.Labels(20, Times, Italic, {{O, -15, 5, "O '"}});
}

void CentreOfCInFront() {
    using namespace LevelLineTurn;
    Line(LinkPen, tx[O], ty[O] - 20 * ScaleY, tx[O], tz[A]);
    OpenPoint(tx[O], tz[A], ThinPen(Red));
    Labels(20, Times, Italic, {{tx[O], tz[A], -32, 3, "O ''"}});
    Text5_4Page3();
}

void RadiusOfCInFront() {
    using namespace LevelLineTurn;
    Line(AxisLinePen, tx[C], tz[C], tx[O], tz[A]);
    OpenPoint(tx[O], tz[A], ThinPen(Red));
    OpenPoint(tx[C], tz[C]);
}

void HeightDifferenceZ() {
    using namespace LevelLineTurn;
    Select(LinkPen);
    DrawLine(tx[C], tz[C], tx[HEnd] + 20 * ScaleX, tz[C]);
    DrawLine(tx[HEnd], tz[A], tx[HEnd] + 20 * ScaleX, tz[A]);
    Line(ThickPen(DarkGreen), tx[HEnd] + 20 * ScaleX, tz[C], tx[HEnd] + 20 * ScaleX, tz[A]);
    OpenPoint(tx[C], tz[C]);
    Select(ThinPen(Black));
    DrawTriangleSign(Trunc(tx[HEnd] + 29 * ScaleX), Trunc(tz[A] + 55 * ScaleY), Trunc(10 * ScaleY));
    Labels(22, Times, Italic, {{tx[HEnd], tz[A], 45, 40, "z"}});
}

void RightTriangleLegZ() {
    using namespace LevelLineTurn;
    const Pt step = SlopeVector(SlopeH, tz[C] - tz[A]);
    tx[ZLegEnd] = tx[C] + step.x;
    ty[ZLegEnd] = ty[C] + step.y;
    plan.Line(ThickPen(DarkGreen), C, ZLegEnd);
    OpenPoint(tx[C], ty[C]);
    RightAngleSign(CornersTowards(SignAtC, plan.At(C), plan.At(O), plan.At(ZLegEnd), ScaleX, 0), Sy(2));
    Select(ThinPen(Black));
    DrawTriangleSign(Trunc(tx[ZLegEnd] - 36 * ScaleX), Trunc(ty[ZLegEnd] - 17 * ScaleY), Trunc(10 * ScaleY));
    plan.Labels(22, Times, Italic, {{ZLegEnd, -20, -32, "z"}});
}

void TurnRadiusR() {
    using namespace LevelLineTurn;
    plan.Line(AxisLinePen, O, ZLegEnd);
    OpenPoint(tx[O], ty[O], ThinPen(Red));
    plan.Labels(21, Times, Italic, {{ZLegEnd, -45, 15, "R"}});
}

void TurnedC() {
    using namespace LevelLineTurn;
    const double radiusC = std::hypot(tx[ZLegEnd] - tx[O], ty[ZLegEnd] - ty[O]);
    const Pt normal = SlopeVector(-1 / SlopeH, radiusC);
    tx[C1] = tx[O] + normal.x;
    ty[C1] = ty[O] + normal.y;
    const double slopeOC = plan.Slope(O, ZLegEnd);
    const double slopeOC1 = plan.Slope(O, C1);
    plan.Line(AxisLinePen, O, C1);
    OpenPoint(tx[O], ty[O], ThinPen(Red));
    Select(ThinPen(Red));
    DrawCircleArcBetweenSlopes(tx[O], ty[O], radiusC, slopeOC, slopeOC1, FirstToFirst);
    OpenPoint(tx[C1], ty[C1]);
    OpenPoint(tx[C], ty[C]);
    LabelBar({tx[C1], ty[C1]}, -5, 17, -27);
    plan.Labels(21, Times, Italic, {{C1, -5, -25, "C '"}});
}

void PathOfB() {
    using namespace LevelLineTurn;
    SlopeC1Through1 = plan.Slope(Fixed1, C1);
    plan.Meet(B1, C1, SlopeC1Through1, B, -1 / SlopeH);
    plan.Meet(BFootOnH, A, SlopeH, B, -1 / SlopeH);
    const Pt normal = SlopeVector(-1 / SlopeH, 30 * ScaleY);
    tx[BPathEnd] = tx[B1] - normal.x;
    ty[BPathEnd] = ty[B1] - normal.y;
    Select(AxisLinePen);
    plan.Path({BFootOnH, B, B1, BPathEnd});
    OpenPoint(tx[B], ty[B]);
    RightAngleSign(CornersTowards(SignAtFoot, plan.At(BFootOnH), plan.At(B), plan.At(A), ScaleX, 1), Sy(2));
}

void TurnedB() {
    using namespace LevelLineTurn;
    const Pt step = SlopeVector(SlopeC1Through1, 30);
    tx[LineThrough1End] = tx[B1] - step.x * ScaleX;
    ty[LineThrough1End] = ty[B1] - step.y * ScaleY;
    Select(ThickPen(Teal));
    plan.Path({C1, Fixed1, B1, LineThrough1End});
    OpenPoint(tx[C1], ty[C1], ThinPen(Teal));
    OpenPoint(tx[B1], ty[B1], ThinPen(Teal));
    OpenPoint(tx[Fixed1], ty[Fixed1]);
    LabelBar({tx[B1], ty[B1]}, 8, 24, 5);
    plan.Labels(21, Times, Italic, {{B1, 5, 6, "B'"}});
}

void TurnedTriangle() {
    using namespace LevelLineTurn;
    Select(ThickPen(Teal));
    plan.Line(C1, A);
    plan.Line(B1, A);
    OpenPoint(tx[C1], ty[C1], ThinPen(Teal));
    OpenPoint(tx[B1], ty[B1], ThinPen(Teal));
    OpenPoint(tx[A], ty[A]);
}

void TriangleInTrueShape() {
    using namespace LevelLineTurn;
    const double slopeAC = plan.Slope(A, C);
    const double slopeB1C1 = plan.Slope(B1, C1);
    plan.Meet(ACMeetsB1C1, A, slopeAC, C1, slopeB1C1);
    PictureCorners[10] = {Trunc(tx[A]), Trunc(ty[A])};
    PictureCorners[11] = {Trunc(tx[B]), Trunc(ty[B])};
    PictureCorners[12] = {Trunc(tx[Fixed1]), Trunc(ty[Fixed1])};
    PictureCorners[13] = {Trunc(tx[B1]), Trunc(ty[B1])};
    StoreTriangle(14, plan.At(A), plan.At(C1), plan.At(ACMeetsB1C1));
    StoreTriangle(18, plan.At(A), plan.At(B), plan.At(Fixed1));
    StoreTriangle(22, plan.At(A), plan.At(ACMeetsB1C1), plan.At(Fixed1));
    StoreTriangle(26, plan.At(ACMeetsB1C1), plan.At(C), plan.At(Fixed1));
    WhiteRectPx(0, 0, 440 * ScaleX, ScreenHeight);
    ProjectionAxis(395 * ScaleX, AxisPen);
    Fill(FacePen, CreamBrush, 26, 3);
    Fill(FacePen, CreamBrush, 4, 3);
    Fill(KhakiPen, KhakiBrush, 10, 4);
    Fill(KhakiPen, KhakiBrush, 14, 3);
    Fill(FacePen, SecondCreamBrush, 18, 3);
    Fill(PaleCreamPen, BoxTopBrush, 22, 3);
    plan.Line(ThinPen(DarkBlue), A, HEnd);
    Select(ThickPen(Teal));
    DrawLine(tx[A], tz[A], tx[C1], tz[A]);
    plan.Line(C1, B1);
    plan.Line(C1, A);
    plan.Line(B1, A);
    plan.Line(DashedPen(Blue), A, ACMeetsB1C1);
    for (int i = A; i <= C; ++i) OpenPoint(tx[i], ty[i]);
    for (int i = A; i <= C; ++i) OpenPoint(tx[i], tz[i]);
    OpenPoint(tx[C1], ty[C1]);
    OpenPoint(tx[B1], ty[B1]);
    OpenPoint(tx[C1], tz[A]);
    OpenPoint(tx[B1], tz[A]);
    OpenPoint(tx[Fixed1], ty[Fixed1]);
    OpenPoint(tx[Fixed1], tz[A]);
    LabelBar({tx[B1], ty[B1]}, 8, 24, 5);
    LabelBar({tx[C1], ty[C1]}, -5, 17, -27);
    LabelBar({tx[C1], tz[A]}, -10, 15, -27);
    LabelBar({tx[B1], tz[A]}, -3, 15, -26);
    Example1Labels();
    Labels(21, Times, Italic,
           {{tx[HEnd], ty[HEnd], -15, 5, "h'"},
            {tx[B1], ty[B1], 5, 6, "B'"},
            {tx[C1], ty[C1], -5, -25, "C '"},
            {tx[B1], tz[A], -5, -25, "B''"},
            {tx[C1], tz[A], -10, -25, "C ''"}});
    Labels(16, Times, Regular, {{tx[Fixed1], tz[A], 0, -21, "1''"}, {tx[Fixed1], ty[Fixed1], -3, 5, "1'"}});
}

void GivenParallelogram() {
    using namespace FrontalTurn;
    ClearScreen();
    OriginY = 340 * ScaleY;
    const double top = OriginY - 180 * ScaleY;
    const double sideShift = 150 * ScaleX;
    tx[A] = 120 * ScaleX;
    tx[B] = 220 * ScaleX;
    tx[C] = tx[B] + sideShift;
    tx[D] = tx[A] + sideShift;
    ty[A] = ty[D] = OriginY + 50 * ScaleY;
    ty[B] = ty[C] = OriginY + 140 * ScaleY;
    tz[A] = tz[B] = OriginY;
    tz[C] = tz[D] = top;
    for (int k = 0; k < 4; ++k) PictureCorners[k] = {Trunc(tx[A + k]), Trunc(tz[A + k])};
    const int horizontal[4] = {A, D, C, B};
    for (int k = 0; k < 4; ++k) PictureCorners[6 + k] = {Trunc(tx[horizontal[k]]), Trunc(ty[horizontal[k]])};
    Parallelograms();
    for (int i = A; i <= D; ++i) OpenPoint(tx[i], tz[i]);
    for (int i : {A, D, C, B}) OpenPoint(tx[i], ty[i]);
    Labels(20, Times, Italic,
           {{tx[A], tz[A], 15, -22, "A''"},
            {tx[B], tz[B], 12, -15, "B''"},
            {tx[C], tz[C], 5, -22, "C ''"},
            {tx[D], tz[D], 5, -22, "D ''"},
            {tx[A], ty[A], 5, -22, "A'"},
            {tx[B], ty[B], 5, 5, "B'"},
            {tx[C], ty[C], 4, 4, "C '"},
            {tx[D], ty[D], -5, -22, "D '"}});
    Text5_4Page4();
}

void PathsOfBAndC() {
    using namespace FrontalTurn;
    SlopeAxisF = (tz[D] - OriginY) / (tx[D] - tx[A]);
    TurnRadius = std::hypot(tx[A] - tx[B], ty[A] - ty[C]);
    const Crossings b1Crossings = IntersectLineCircle({tx[A], tz[A]}, TurnRadius, {tx[B], tz[B]}, -1 / SlopeAxisF);
    front.Set(B1, b1Crossings.a);
    const Crossings c1Crossings = IntersectLineCircle({tx[D], tz[D]}, TurnRadius, {tx[C], tz[C]}, -1 / SlopeAxisF);
    front.Set(C1, c1Crossings.a);
    const Pt normal = SlopeVector(-1 / SlopeAxisF, 40 * ScaleY);
    tx[BPathEnd] = tx[B1] - normal.x;
    tz[BPathEnd] = tz[B1] - normal.y;
    tx[CPathEnd] = tx[C1] - normal.x;
    tz[CPathEnd] = tz[C1] - normal.y;
    front.Meet(BFootOnAxis, A, SlopeAxisF, B, -1 / SlopeAxisF);
    Select(AxisLinePen);
    front.Line(B, BPathEnd);
    front.Line(C, CPathEnd);
    RotationArrow(tx[B], tz[B], tx[BPathEnd], tz[BPathEnd]);
    RotationArrow(tx[C], tz[C], tx[CPathEnd], tz[CPathEnd]);
    OpenPoint(tx[B], tz[B]);
    OpenPoint(tx[C], tz[C]);
    RightAngleSign(CornersTowards(SignAtFoot, front.At(BFootOnAxis), front.At(B), front.At(D), ScaleY, 0), Sy(2));
    Text5_4Page5();
}

void TurnedParallelogramByRadius() {
    using namespace FrontalTurn;
    ArcEndSlope = (tz[B1] + 60 - OriginY) / (tx[B1] - tx[A]);
    ArcStartSlope = 1000;
    Select(ThinPen(Black));
    MidTick(tx[A], ty[A], tx[B], ty[B], 3);
    MidTick(tx[D], ty[D], tx[C], ty[C], 3);
    Example2Ticks();
    const double lx = 0.7 * tx[A] + 0.3 * tx[B], ly = 0.7 * ty[A] + 0.3 * ty[B];
    DrawLine(lx, ly, 110 * ScaleX, ty[B]);
    PathTo({85 * ScaleX, ty[B]});
    const double mx = 0.7 * tx[B1] + 0.3 * tx[A], my = 0.7 * tz[B1] + 0.3 * tz[A];
    DrawLine(mx, my, 50 * ScaleX, OriginY - 20 * ScaleY);
    PathTo({25 * ScaleX, OriginY - 20 * ScaleY});
    Select(ThinPen(Red));
    DrawCircleArcBetweenSlopes(tx[A], tz[A], TurnRadius, ArcStartSlope, ArcEndSlope, SecondToSecond);
    DrawCircleArcBetweenSlopes(tx[D], tz[D], TurnRadius, ArcStartSlope, ArcEndSlope, SecondToSecond);
    Select(FacePen);
    front.Line(A, B1);
    front.Line(D, C1);
    OpenPoint(tx[A], tz[A]);
    OpenPoint(tx[D], tz[D]);
    OpenPoint(tx[B1], tz[B1]);
    OpenPoint(tx[C1], tz[C1]);
    Labels(20, Times, Italic,
           {{tx[B1], tz[B1], -13, -28, "B''"},
            {tx[C1], tz[C1], -8, -27, "C ''"},
            {94 * ScaleX, ty[B] - 22 * ScaleY, 0, 0, "R"},
            {34 * ScaleX, OriginY - 42 * ScaleY, 0, 0, "R"}});
    front.Labels(14, Times, Regular, {{B1, -1, -19, "1"}, {C1, 6, -18, "1"}});
}

void TurnedSideBC() {
    using namespace FrontalTurn;
    front.Line(FacePen, B1, C1);
    OpenPoint(tx[B1], tz[B1]);
    OpenPoint(tx[C1], tz[C1]);
}

void PathsAgain() {
    using namespace FrontalTurn;
    PictureCorners[10] = {Trunc(tx[A]), Trunc(tz[A])};
    PictureCorners[11] = {Trunc(tx[D]), Trunc(tz[D])};
    PictureCorners[12] = {Trunc(tx[C1]), Trunc(tz[C1])};
    PictureCorners[13] = {Trunc(tx[B1]), Trunc(tz[B1])};
    Fill(FacePen, BoxSideBrush, 10, 4);
    front.Line(AxisLinePen, B, BPathEnd);
    Select(ThinPen(Red));
    DrawCircleArcBetweenSlopes(tx[A], tz[A], TurnRadius, ArcStartSlope, ArcEndSlope, SecondToSecond);
    RotationArrow(tx[B], tz[B], tx[BPathEnd], tz[BPathEnd]);
    OpenPoint(tx[A], tz[A]);
    OpenPoint(tx[D], tz[D]);
    OpenPoint(tx[B1], tz[B1]);
    OpenPoint(tx[C1], tz[C1]);
    Example2Ticks();
}

void Answer() {
    using namespace FrontalTurn;
    WhiteRectPx(0, 0, 400 * ScaleX, ScreenHeight);
    Parallelograms();
    Fill(FacePen, BoxSideBrush, 10, 4);
    SelectTextColour(BlackText);
    Labels(20, Times, Italic,
           {{tx[A], tz[A], 17, -22, "A''"},
            {tx[B], tz[B], 15, -15, "B''"},
            {tx[C], tz[C], 5, -20, "C ''"},
            {tx[D], tz[D], 5, -22, "D ''"},
            {tx[A], ty[A], 5, -22, "A'"},
            {tx[B], ty[B], 5, 5, "B'"},
            {tx[C], ty[C], 4, 4, "C '"},
            {tx[D], ty[D], -5, -22, "D '"},
            {tx[B1], tz[B1], -17, -28, "B''"},
            {tx[C1], tz[C1], -8, -25, "C ''"}});
    front.Labels(14, Times, Regular, {{B1, -5, -18, "1"}, {C1, 6, -15, "1"}});
}

// clang-format off
const StepRoutine Steps[] = {GivenTriangle, HorizontalInFront, HorizontalInPlan, CentreOfCInPlan, CentreOfCInFront, RadiusOfCInFront, HeightDifferenceZ, RightTriangleLegZ, TurnRadiusR, TurnedC, PathOfB,
                              TurnedB, TurnedTriangle, TriangleInTrueShape, GivenParallelogram, PathsOfBAndC, TurnedParallelogramByRadius, TurnedSideBC, PathsAgain, Answer, nullptr,
                              nullptr, nullptr};
// clang-format on

}  // namespace

void Illustration5_4() { RunStep(Steps); }
