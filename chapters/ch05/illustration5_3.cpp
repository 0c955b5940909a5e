// Illustration 5.3: rotation about a projecting line.  A point turns about
// an axis perpendicular to the horizontal plane, then about one
// perpendicular to the frontal plane, each first in a pictorial view of the
// two planes and then in the two-view drawing; then a segment AB gets its
// true length and a triangle ABC its true shape by two rotations each.
#include "chapters/ch05/ch05.h"
#include "kit/drawing.h"

#include <algorithm>
#include <cmath>

namespace {

const Drawing plan(DevicePixels, tx, ty), front(DevicePixels, tx, tz);

// Pens and brushes of the scenes.
constexpr Pen Pi1Pen = PlaneQuadPen;
constexpr Brush Pi1Brush = PlaneQuadBrush;       // horizontal plane, pale pink
constexpr Pen Pi2Pen = ThickCreamPen;
constexpr Brush Pi2Brush = CreamBrush;       // frontal plane, pale yellow
constexpr Pen OverPi1Pen = TanPen;
constexpr Brush OverPi1Brush = TanBrush;
constexpr Pen OverPi2Pen = KhakiPen;
constexpr Brush OverPi2Brush = KhakiBrush;
constexpr Pen OnWhitePen = PaleGreenPen;
constexpr Brush OnWhiteBrush = PaleGreenBrush;
constexpr Pen DashDotAxisPen = DashDotPen(0);

// Scene 1: the semi-axes of the circle of rotation as drawn.  Scene 2: the
// radius of the turn.  Scene 3: the radii of the turns in the plan and in
// the front view.  Scene 4: the radii of the first turn about the axis
// through A (of L, B and C in the plan) and of the second (of C and A in the
// front view about B1).
double CircleSemiX, CircleSemiY;
double TurnRadius;
double PlanTurnRadius, FrontTurnRadius;
double RadiusL, RadiusB, RadiusC, RadiusC2, RadiusA2;

// The corners of the scenes' polygons in whole pixels, each polygon at its
// own place: stored by one step, filled again by later ones.
POINT SceneCorners[36];

// The corners of a polygon given in design units, truncated into SceneCorners.
struct DesignPoint {
    double x, y;
};
void StoreQuad(int first, std::initializer_list<DesignPoint> pts) {
    int i = first;
    for (const DesignPoint& p : pts) SceneCorners[i++] = {Trunc(Sx(p.x)), Trunc(Sy(p.y))};
}
void Fill(Pen pen, Brush brush, int first, int n) {
    Select(pen);
    Select(brush);
    DrawPolygon(&SceneCorners[first], n);
}

// A label with a small index right after its text: the label in Times
// italic of height h at the point plus (dx, dy), the index in Times upright
// of height ih after the label's advance, 9 units lower.
void IndexedLabel(double x, double y, double dx, double dy, const char* text, const char* index, double h = 21,
                  double ih = 15) {
    LabelFont(h, 0, 3);
    const int lx = Trunc(x + dx * ScaleX), ly = Trunc(y + dy * ScaleY);
    TextAt(lx, ly, text);
    const SIZE size = TextExtent(text);
    ReleaseFont();
    LabelFont(ih, 0, 0);
    TextAt(lx + size.cx, Trunc(ly + 9 * ScaleY), index);
    ReleaseFont();
}

// A white box over a label, between two design offsets from its point.
void ClearBox(double x, double y, double dx1, double dy1, double dx2, double dy2, Pen pen, Brush brush) {
    Select(pen);
    Select(brush);
    DrawRectangle(Trunc(x + dx1 * ScaleX), Trunc(y + dy1 * ScaleY), Trunc(x + dx2 * ScaleX), Trunc(y + dy2 * ScaleY));
}

// The angle step of the four frame loops and the frames that run below a
// limit of the loop angle.
constexpr double AngleStepDeg = 12;

// ------------------------------------------------------- scene 1 pictures
void PiLabels() {
    Labels(26, 1, 0, {{0, 0, 92, 510, "P"}, {0, 0, 30, 190, "P"}});
    Labels(17, 0, 0, {{0, 0, 109, 523, "1"}, {0, 0, 47, 203, "2"}});
    Labels(21, 0, 0, {{0, 0, 30, 379, "X"}});
}
void Scene1RotationCircle() {
    Select(ThickPen(9));
    Select(Pi2Brush);
    DrawEllipse(CurveBox::AboutDevice({Sx(260), Sy(300)}, CircleSemiX, CircleSemiY));
}
void Scene1HorizontalCircle() {
    Select(ThickPen(9));
    Select(Pi1Brush);
    DrawEllipse(CurveBox::AboutDevice({Sx(260), Sy(470)}, CircleSemiX, CircleSemiY));
    Line(ThickPen(9), Dev(100, 230), Dev(280, 230));
}
void Scene1AxisLabels() {
    Labels(22, 0, 3, {{0, 0, 320, 240, "i"}, {0, 0, 250, 190, "i''"}, {0, 0, 320, 408, "i'"}});
}
// The leaders of i, i'' and i' with their shelves.
void Scene1Leaders() {
    Line(ThinPen(0), Dev(260, 315), Dev(310, 260));
    PathTo({Sx(330), Sy(260)});
    Line(ThinPen(0), Dev(190, 245), Dev(240, 210));
    PathTo({Sx(260), Sy(210)});
    Line(ThinPen(0), Dev(260, 470), Dev(310, 430));
    PathTo({Sx(330), Sy(430)});
    Dots(ThinPen(0), ColorBrush(0), {Dev(260, 470)}, 2);
}

// The moving point of step 3 and its projections.
struct Scene1Point {
    double x, y;
    double hy() const { return y + Sy(170); }
    double fx() const { return x - Sx(70); }
};
// Paints a vertical line over, in the colours of the regions it crosses:
// the plane of rotation down to y 370, the frontal plane down to X, the
// horizontal plane below.
void PaintScene1Projector(const Scene1Point& p) {
    Line(OverPi2Pen, p.x, p.y, p.x, Sy(370));
    Line(Pi2Pen, p.x, Sy(370), p.x, Sy(400));
    Line(Pi1Pen, p.x, Sy(400), p.x, p.hy());
    Line(OverPi2Pen, p.x, p.y, p.fx(), Sy(230));
}
// A dot on the frontal trace erased in the two colours either side of it.
void EraseOnTrace(double x) {
    ClearBox(x, Sy(230), -4, -4, 5, 0, Pi2Pen, Pi2Brush);
    ClearBox(x, Sy(230), -4, 0, 5, 5, OverPi2Pen, OverPi2Brush);
}
void Scene1PointLabels(const Scene1Point& a) {
    Labels(20, 0, 3, {{a.x, a.hy(), -22, -8, "A'"}, {a.fx(), Sy(230), -12, -24, "A''"}, {a.x, a.y, -20, -12, "A"}});
}

// ------------------------------------------------------- scene 2 pictures
// The disc of the circle of rotation shows the two planes behind it.
void Scene2Disc() {
    const double r = TurnRadius;
    BeginClipPath();
    DrawCircle(Sx(270), Sy(380), r);
    ClipToPath();
    Select(Pi1Pen);
    Select(Pi1Brush);
    DrawRectangle(Trunc(Sx(270) - r), Trunc(Sy(400)), Trunc(Sx(270) + r), Trunc(Sy(380) + r));
    Select(ThinPen(4));
    Select(Pi2Brush);
    DrawRectangle(Trunc(Sx(270) - r), Trunc(Sy(401)), Trunc(Sx(270) + r), Trunc(Sy(320)));
    RemoveClip();
}
void Scene2Circles(bool frontal) {
    const double r = TurnRadius;
    Select(ThickPen(9));
    EllipseOutline({Sx(270), Sy(380)}, r);
    if (frontal) {
        EllipseOutline({Sx(180), Sy(290)}, r);
        DrawLine(Sx(270) - r, Sy(490), Sx(270) + r, Sy(490));
    }
}
void Scene2X() {
    const double r = TurnRadius;
    Line(ThinPen(4), Dev(20, 400), Dev(95, 400));
    Line(HiddenPen, Dev(370, 400), Dev(95, 400));
    Line(ThinPen(4), Sx(270) - r, Sy(400), Sx(270) + r, Sy(400));
}
void Scene2AxisLabels() {
    Labels(22, 0, 3, {{0, 0, 340, 298, "i"}, {0, 0, 200, 503, "i'"}, {0, 0, 250, 208, "i''"}});
}
void Scene2Leaders() {
    Line(ThinPen(0), Dev(255, 365), Dev(330, 320));
    PathTo({Sx(350), Sy(320)});
    Line(ThinPen(0), Dev(180, 290), Dev(240, 230));
    PathTo({Sx(260), Sy(230)});
    Line(ThinPen(0), Dev(250, 470), Dev(210, 525));
    PathTo({Sx(190), Sy(525)});
}
struct Scene2Point {
    double x, y;
    double hy() const { return Sy(490); }
    double fx() const { return x - Sx(90); }
    double fy() const { return y - Sy(90); }
};
// Paints the projectors of a point of the circle over in the colours of
// the regions they cross (the disc is filled again afterwards).
void PaintScene2Projectors(const Scene2Point& p) {
    const double brk = Sy(400);
    if (p.y < brk) {
        Line(OverPi2Pen, p.x, p.y, p.x, brk);
        Line(OverPi1Pen, p.x, brk, p.x, p.hy());
    } else {
        Line(OverPi1Pen, p.x, p.y, p.x, p.hy());
    }
    // The projector to the frontal view runs at 45 degrees up to the left;
    // above y 273 it crosses the frontal plane outside the plane of
    // rotation.  The whole line is painted each time, so that every pixel
    // it set is met: first in the plane's colour, then, clipped to the
    // band above the plane, in the frontal plane's colour.
    Line(OverPi2Pen, p.x, p.y, p.fx(), p.fy());
    const double top = Sy(273);
    if (p.fy() < top) {
        BeginClipPath();
        DrawRectangle(0, 0, ScreenWidth, Trunc(top));
        ClipToPath();
        Line(Pi2Pen, p.x, p.y, p.fx(), p.fy());
        RemoveClip();
    }
}
void EraseScene2Dot(double x, double y, double top) {
    if (y < top) Dots(Pi2Pen, Pi2Brush, {{x, y}}, 2);
    else if (y < Sy(400)) Dots(OverPi2Pen, OverPi2Brush, {{x, y}}, 2);
    else Dots(OverPi1Pen, OverPi1Brush, {{x, y}}, 2);
}
void Scene2PointLabels(const Scene2Point& a) {
    Labels(20, 0, 3, {{a.x, a.y, 6, -8, "A"}, {a.x, a.hy(), -6, 4, "A'"}, {a.fx(), a.fy(), -24, -24, "A''"}});
}

// ------------------------------------------------- two-view drawings 1, 2
double X2End() { return tx[11]; }
void TwoViewX(Pen pen) { Line(pen, Sx(500), Sy(340), X2End(), Sy(340)); }
void LabelsOfA(bool second, double ax, double ay, double bx, double by) {
    // (ax, ay) the point of the true-size circle, (bx, by) its other view.
    if (!second)
        Labels(20, 0, 3, {{ax, ay, -24, -4, "A'"}, {bx, by, -12, -24, "A''"}});
    else
        Labels(20, 0, 3, {{ax, ay, -26, -20, "A''"}, {bx, by, -22, 2, "A'"}});
}
void TwoViewAxisLabels(bool second) {
    if (!second)
        Labels(20, 0, 3, {{Sx(640), Sy(440), 7, -2, "i'"}, {Sx(640), Sy(210), 7, -4, "i''"},
                          {Sx(500), Sy(340), 4, -24, "X"}});
    else
        Labels(20, 0, 3, {{Sx(640), Sy(480), 7, -24, "i'"}, {Sx(640), Sy(260), 7, -4, "i''"},
                          {Sx(500), Sy(340), 4, -24, "X"}});
}

// One animation in the two-view drawing: the point of the true-size circle
// about (cx, cy) turns through the frames; its other view lies at y oy.
void TwoViewAnimation(bool second, double cx, double cy, double r, double oy, double limit) {
    const double delta = Radians(AngleStepDeg);
    double px = cx - r, py = cy;
    for (double a = delta; a < limit; a += delta) {
        Dots(ThinPen(14), ColorBrush(14), {{px, py}});
        Dots(ThinPen(14), ColorBrush(14), {{px, oy}});
        Line(ThinPen(14), px, py, px, oy);
        px = cx - r * std::cos(a);
        py = cy - r * std::sin(a);
        Select(ThickPen(13));
        EllipseOutline({cx, cy}, r);
        DrawLine(cx - r, oy, cx + r, oy);
        if (!second) {
            Line(DashDotAxisPen, Sx(640), Sy(210), Sx(640), Sy(340));
            Dots(ThinPen(0), ColorBrush(0), {Dev(640, 440)}, 2);
        } else {
            Line(DashDotAxisPen, Sx(640), Sy(480), Sx(640), Sy(340));
            Dots(ThinPen(0), ColorBrush(0), {Dev(640, 260)}, 2);
        }
        Line(ThinPen(2), px, py, px, oy);
        TwoViewX(second ? ThickPen(0) : ThinPen(0));
        Dots(ThinPen(9), ColorBrush(9), {{px, py}});
        Dots(ThinPen(9), ColorBrush(9), {{px, oy}});
        TwoViewAxisLabels(second);
        Sleep(50);
    }
    SelectTextColour(BlackText);
    if (!second)
        Labels(20, 0, 3, {{px, py, -24, 0, "A'"}, {px, oy, -6, -24, "A''"}});
    else
        Labels(20, 0, 3, {{px, py, -28, -8, "A''"}, {px, oy, -6, 2, "A'"}});
}

// ------------------------------------------------------ scene 3 pictures
// B: 1, A: 2; B1' = (tx[3], ty[2]), B1'' = (tx[3], tz[1]); A2'' = (tx[3], tz[3]).
void Scene3Given() {
    Select(ThickPen(4));
    plan.Line(1, 2);
    front.Line(1, 2);
}
void Scene3FirstAxis() {
    Line(DashDotAxisPen, tx[2], tz[2], tx[2], OriginY);
    Line(ThinPen(0), Sx(170), tz[2] + Sy(90), Sx(90), tz[2] + Sy(30));
}
void Scene3GivenLabels() {
    Labels(21, 0, 3, {{tx[1], ty[1], -26, -10, "B'"}, {tx[2], ty[2], -24, -2, "A'"}, {tx[1], tz[1], -30, -12, "B''"},
                      {tx[2], tz[2], -30, -14, "A''"}});
}
void Scene3FirstArc() {
    Select(ThickPen(13));
    DrawArc(CurveBox::AboutDevice({tx[2], ty[2]}, PlanTurnRadius, PlanTurnRadius), {tx[3], ty[2]}, {tx[1], ty[1]});
}
void Scene3FirstLabels() {
    IndexedLabel(tx[3], ty[2], 8, -4, "B'", "1", 21, 16);
    IndexedLabel(tx[3], tz[1], 8, -4, "B''", "1", 21, 16);
}

// A square root that rounding may push below zero counts as zero.

// ------------------------------------------------------ scene 4 pictures
void Scene4X() { ProjectionAxis(Sx(440)); }
void Scene4Triangles() {
    Fill(ThickPen(4), Pi1Brush, 0, 3);
    Fill(ThickPen(4), Pi1Brush, 4, 3);
}
void Scene4FirstArcs() {
    Select(ThinPen(13));
    DrawArc(CurveBox::AboutDevice({tx[1], ty[1]}, RadiusL, RadiusL), {tx[1], ty[6]}, {tx[5], ty[5]});
    DrawArc(CurveBox::AboutDevice({tx[1], ty[1]}, RadiusB, RadiusB), {tx[8], ty[8]}, {tx[2], ty[2]});
    DrawArc(CurveBox::AboutDevice({tx[1], ty[1]}, RadiusC, RadiusC), {tx[7], ty[7]}, {tx[3], ty[3]});
}
void Scene4SecondArcs() {
    Select(ThinPen(13));
    DrawArc(CurveBox::AboutDevice({tx[8], tz[2]}, RadiusC2, RadiusC2), {tx[7], tz[3]}, {tx[10], tz[10]});
    DrawArc(CurveBox::AboutDevice({tx[8], tz[2]}, RadiusA2, RadiusA2), {tx[1], tz[1]}, {tx[9], tz[9]});
}

// ------------------------------------------------------------- text pages
const TextLine Page1Lines[] = {
    {50, 20, "При  вращении  вокруг  проецирую-"},
    {20, 43, "щей  прямой  точки  движутся  по  ок-"},
    {20, 66, "ружностям,  плоскости  которых  па-"},
    {20, 89, "раллельны  плоскости  проекций.  Это"},
    {20, 112, "частный  случай  плоскопараллель-"},
    {20, 135, "ного  перемещения."},
    {450, 20, "На  одну  из  плоскостей  проекций"},
    {420, 43, "окружности  проецируются  без  иска-"},
    {420, 66, "жения  и  концентрично,  а  на  другую"},
    {420, 89, "точки  перемещаются  параллельно"},
    {420, 112, "оси  X."},
    {450, 135, "Все  точки  поворачиваются  на"},
    {420, 158, "один  и  тот  же  угол."},
};
const TextLine Page2Lines[] = {
    {465, 20, "Одним  вращением  вокруг  проеци-"},
    {440, 43, "рующей  прямой  отрезок  общего"},
    {440, 66, "положения  становится  линией  уровня."},
    {465, 89, "Вращением  вокруг  прямой,  перпен-"},
    {440, 112, "дикулярной  другой  плоскости  про-"},
    {440, 135, "екций,  его  затем  переводят  в  прое-"},
    {440, 158, "цирующее  положение."},
};
const TextLine Page3Lines[] = {
    {460, 190, "Здесь  отрезок  AB  сначала  повёрнут"},
    {435, 213, "вокруг  горизонтально  проецирующей"},
    {435, 236, "оси,  проходящей  через  точку  A"},
    {435, 259, "(точка  A  неподвижна),  и  стал  фрон-"},
    {435, 282, "талью.  Его  новая  фронтальная  про-"},
    {435, 305, "екция  даёт  длину  отрезка  и  угол"},
    {435, 328, "наклона  к  горизонтальной  плоскости."},
    {460, 351, "Второе  вращение  -  вокруг  оси,"},
    {435, 374, "перпендикулярной  фронтальной  плос-"},
    {435, 397, "кости  проекций  и  проходящей  через"},
    {435, 420, "новое  положение  точки  B.  Оно  пере-"},
    {435, 443, "водит  отрезок  в  горизонтально  про-"},
    {435, 466, "ецирующее  положение."},
};
const TextLine Page4Lines[] = {
    {500, 20, "Вращением  вокруг  проецирую-"},
    {480, 43, "щей  прямой  плоскость  общего"},
    {480, 66, "положения  переводится  в  прое-"},
    {480, 89, "цирующее  положение."},
    {500, 112, "Вторым  вращением  вокруг  пря-"},
    {480, 135, "мой,  перпендикулярной  другой"},
    {480, 158, "плоскости  проекций,  её  перево-"},
    {480, 181, "дят  в  положение  уровня."},
};
const TextLine Page5Lines[] = {
    {500, 213, "Плоскость  ABC  повёрнута  вокруг"},
    {480, 236, "горизонтально  проецирующей  оси,"},
    {480, 259, "проходящей  через  точку  A,  так,"},
    {480, 282, "чтобы  горизонталь  h  стала  пер-"},
    {480, 305, "пендикулярна  оси  X:  плоскость"},
    {480, 328, "стала  фронтально  проецирующей,"},
    {480, 351, "а  A'B'C'  сохранила  свою  форму."},
    {500, 374, "Второе  вращение  переводит  ABC"},
    {480, 397, "в  положение  уровня."},
    {500, 429, "Первое  преобразование  даёт  угол"},
    {480, 452, "наклона  ABC  к  горизонтальной"},
    {480, 475, "плоскости,  второе  -  истинную"},
    {480, 498, "форму  треугольника."},
};

const PageDescription Page1 = {FixedHeight(22), BlackText, Page1Lines};
MORLIN_PAGE("5.3", Page1);
const PageDescription Page2 = {FixedHeight(22), BlackText, Page2Lines};
MORLIN_PAGE("5.3", Page2);
const PageDescription Page3 = {FixedHeight(22), BlackText, Page3Lines};
MORLIN_PAGE("5.3", Page3);
const PageDescription Page4 = {FixedHeight(22), BlackText, Page4Lines};
MORLIN_PAGE("5.3", Page4);
const PageDescription Page5 = {FixedHeight(22), BlackText, Page5Lines};
MORLIN_PAGE("5.3", Page5);

}  // namespace

void Text5_3Page1() { PrintPage(Page1); }
void Text5_3Page2() { PrintPage(Page2); }
void Text5_3Page3() { PrintPage(Page3); }
void Text5_3Page4() { PrintPage(Page4); }
void Text5_3Page5() { PrintPage(Page5); }

namespace {

void Step0() {
    SetCaption("   5.3  Поворот  вокруг  проецирующей  прямой");
    OriginX = Sx(370);
    OriginY = Sy(400);
    StoreQuad(0, {{370, 400}, {510, 540}, {140, 540}, {20, 400}});
    StoreQuad(4, {{20, 400}, {370, 400}, {370, 183}, {20, 183}});
    StoreQuad(12, {{370, 230}, {370, 370}, {140, 370}, {20, 230}});
    StoreQuad(16, {{370, 230}, {370, 370}, {510, 370}});
    StoreViewPoint(1, 190, 400, 230);
    StoreViewPoint(2, 260, 470, 300);
    StoreViewPoint(0, 170, 470, 300);
    tx[3] = Sx(100);
    CircleSemiX = 90 * ScaleX;
    CircleSemiY = 90 * ScaleY * 0.33 / 1.07;
    Fill(Pi1Pen, Pi1Brush, 0, 4);
    Fill(Pi2Pen, Pi2Brush, 4, 4);
    Fill(OnWhitePen, OnWhiteBrush, 16, 3);
    Fill(OverPi2Pen, OverPi2Brush, 12, 4);
    Line(ThinPen(4), Dev(370, 230), Dev(20, 230));
    Line(ThinPen(4), Dev(20, 400), Dev(370, 400));
    Scene1RotationCircle();
    Select(ColorBrush(9));
    Dot(front.At(0), FloatScaled{3});
    Line(DashDotAxisPen, tx[2], tz[2], tx[2], ty[2]);
    Text5_3Page1();
    SelectTextColour(BlackText);
    PiLabels();
    Labels(22, 0, 3, {{0, 0, 320, 240, "i"}});
    Line(ThinPen(0), Dev(260, 315), Dev(310, 260));
    PathTo({Sx(330), Sy(260)});
}

void Step1() {
    Line(ThinPen(2), Dev(260, 300), Dev(190, 230));
    Line(ThinPen(2), Dev(260, 470), Dev(190, 400));
    Line(DashDotAxisPen, Dev(190, 230), Dev(190, 400));
    Line(ThinPen(0), Dev(190, 245), Dev(240, 210));
    PathTo({Sx(260), Sy(210)});
    Line(ThinPen(0), Dev(260, 470), Dev(310, 430));
    PathTo({Sx(330), Sy(430)});
    Labels(22, 0, 3, {{0, 0, 250, 190, "i''"}, {0, 0, 320, 408, "i'"}});
    front.Labels(20, 0, 3, {{0, -20, -12, "A"}});
    Sleep(600);
    Line(OverPi2Pen, Dev(260, 300), Dev(190, 230));
    Scene1RotationCircle();
    Select(ColorBrush(9));
    Dot(front.At(0), FloatScaled{3});
    Line(DashDotAxisPen, tx[2], tz[2], tx[2], ty[2]);
    Line(DashDotAxisPen, Dev(190, 230), Dev(190, 400));
    Line(Pi1Pen, Dev(260, 470), Dev(190, 400));
    Line(ThinPen(4), Dev(20, 400), Dev(370, 400));
    Line(ThinPen(0), Dev(260, 315), Dev(310, 260));
    Dots(ThinPen(0), ColorBrush(0), {Dev(260, 470)}, 2);
    Scene1AxisLabels();
}

void Step2() {
    Scene1HorizontalCircle();
    Line(DashDotAxisPen, tx[2], tz[2], tx[2], ty[2]);
    Line(ThinPen(0), Dev(260, 470), Dev(310, 430));
    Dots(ThinPen(0), ColorBrush(0), {Dev(260, 470)}, 2);
    Line(ThinPen(2), Dev(170, 300), Dev(170, 470));
    Line(ThinPen(2), Dev(170, 300), Dev(100, 230));
    Dots(ThinPen(9), ColorBrush(9), {Dev(170, 470)});
    Dots(ThinPen(9), ColorBrush(9), {Dev(100, 230)});
    Dots(ThinPen(9), ColorBrush(9), {Dev(170, 300)});
    Scene1AxisLabels();
    Scene1PointLabels({Sx(170), Sy(300)});
}

void Step3() {
    const double delta = Radians(AngleStepDeg);
    Scene1Point p{Sx(170), Sy(300)};
    ClearBox(p.x, p.hy(), -24, -10, -4, 14, Pi1Pen, Pi1Brush);
    ClearBox(p.fx(), Sy(230), -14, -26, 12, -5, Pi2Pen, Pi2Brush);
    ClearBox(p.x, p.y, -22, -14, -5, 8, OverPi2Pen, OverPi2Brush);
    for (double a = delta; a < 25.12; a += delta) {
        PaintScene1Projector(p);
        Dots(OverPi2Pen, OverPi2Brush, {{p.x, p.y}});
        EraseOnTrace(p.fx());
        Scene1RotationCircle();
        Dots(Pi1Pen, Pi1Brush, {{p.x, p.hy()}});
        Scene1HorizontalCircle();
        Line(DashDotAxisPen, Dev(190, 230), Dev(190, 400));
        Line(DashDotAxisPen, tx[2], tz[2], tx[2], ty[2]);
        p = {Sx(260) - CircleSemiX * std::cos(a), Sy(300) - CircleSemiY * std::sin(a)};
        Line(ThinPen(2), p.x, p.y, p.x, p.hy());
        Line(ThinPen(2), p.x, p.y, p.fx(), Sy(230));
        Dots(ThinPen(9), ColorBrush(9), {{p.x, p.y}});
        Dots(ThinPen(9), ColorBrush(9), {{p.x, p.hy()}});
        Dots(ThinPen(9), ColorBrush(9), {{p.fx(), Sy(230)}});
        Line(ThinPen(4), Dev(20, 400), Dev(370, 400));
        Line(ThinPen(4), Dev(20, 230), Dev(100, 230));
        Line(ThinPen(4), Dev(280, 230), Dev(370, 230));
        Scene1Leaders();
        Scene1AxisLabels();
        Sleep(50);
    }
    Scene1PointLabels({Sx(170), Sy(300)});
}

void Step4() {
    tx[10] = Sx(500);
    tx[11] = ScreenWidth - 20 * ScaleX;
    ty[10] = Sy(340);
    StoreViewPoint(12, 640, 440, 260);
    TurnRadius = 70 * ScaleY;
    Line(DashDotAxisPen, Dev(640, 210), Dev(640, 340));
    TwoViewX(ThinPen(0));
    Dots(ThinPen(0), ColorBrush(0), {Dev(640, 440)}, 2);
    Select(ThickPen(13));
    EllipseOutline({Sx(640), Sy(440)}, TurnRadius);
    DrawLine(Sx(640) - TurnRadius, Sy(260), Sx(640) + TurnRadius, Sy(260));
    Line(ThinPen(2), Sx(640) - TurnRadius, Sy(260), Sx(640) - TurnRadius, Sy(440));
    Dots(ThinPen(9), ColorBrush(9), {{Sx(640) - TurnRadius, Sy(440)}});
    Dots(ThinPen(9), ColorBrush(9), {{Sx(640) - TurnRadius, Sy(260)}});
    LabelsOfA(false, Sx(640) - TurnRadius, Sy(440), Sx(640) - TurnRadius, Sy(260));
    TwoViewAxisLabels(false);
}

void Step5() {
    ClearBox(Sx(640) - TurnRadius, Sy(440), -26, -6, -4, 18, ThinPen(14), ColorBrush(14));
    ClearBox(Sx(640) - TurnRadius, Sy(260), -14, -26, 12, -5, ThinPen(14), ColorBrush(14));
    TwoViewAnimation(false, Sx(640), Sy(440), TurnRadius, Sy(260), 11.7);
}

void Step6() {
    WhiteRectPx(Sx(500), Sy(180), ScreenWidth, ScreenHeight);
    StoreQuad(24, {{460, 490}, {460, 273}, {370, 273}, {370, 400}});
    StoreQuad(28, {{370, 273}, {370, 400}, {95, 400}, {95, 273}});
    StoreQuad(32, {{460, 490}, {370, 400}, {95, 400}, {95, 490}});
    tx[0] = Sx(270);
    tz[0] = Sy(380);
    tx[1] = Sx(180);
    tz[1] = Sy(290);
    TurnRadius = 60 * ScaleY;
    tx[2] = tx[0] - TurnRadius;
    tx[3] = tx[0] + TurnRadius;
    tz[2] = tz[0] + TurnRadius;
    // The old plane of rotation on the white ground goes first, with a
    // pen wide enough to take its border, then the two planes again.
    Fill(ThickPen(14), ColorBrush(14), 16, 3);
    Fill(Pi1Pen, Pi1Brush, 0, 4);
    Fill(Pi2Pen, Pi2Brush, 4, 4);
    Fill(OnWhitePen, OnWhiteBrush, 24, 4);
    Fill(OverPi2Pen, OverPi2Brush, 28, 4);
    Fill(OverPi1Pen, OverPi1Brush, 32, 4);
    Line(ThinPen(4), Dev(95, 490), Dev(460, 490));
    Scene2Disc();
    Scene2X();
    Dots(ThinPen(9), ColorBrush(9), {{tx[3], tz[0]}}, 2);
    Scene2Circles(false);
    front.Line(DashDotAxisPen, 0, 1);
    SelectTextColour(BlackText);
    PiLabels();
    Labels(22, 0, 3, {{0, 0, 340, 298, "i"}});
    Labels(20, 0, 3, {{tx[3], tz[0], 6, -8, "A"}});
    Line(ThinPen(0), Dev(255, 365), Dev(330, 320));
    PathTo({Sx(350), Sy(320)});
}

void Step7() {
    Select(ThinPen(0));
    DrawLine(tx[1], tz[1], Sx(240), Sy(230));
    PathTo({Sx(260), Sy(230)});
    Line(ThinPen(0), Dev(250, 470), Dev(210, 525));
    PathTo({Sx(190), Sy(525)});
    Line(DashDotAxisPen, Dev(180, 400), Dev(270, 490));
    Dots(ThickPen(0), ColorBrush(0), {{tx[1], tz[1]}}, 2);
    Line(ThinPen(2), Dev(270, 380), Dev(270, 490));
    Line(ThinPen(2), Dev(180, 400), Dev(180, 290));
    Labels(22, 0, 3, {{0, 0, 200, 503, "i'"}, {0, 0, 250, 208, "i''"}});
    Sleep(600);
    Line(Pi2Pen, Dev(270, 380), Dev(270, 400));
    Line(Pi1Pen, Sx(270), Sy(400), Sx(270), tz[2]);
    Line(OverPi1Pen, Sx(270), tz[2], Sx(270), Sy(490));
    Line(OverPi2Pen, Dev(180, 400), Dev(180, 290));
    // What the paint took of the lines it crossed is drawn again.
    Scene2Circles(false);
    Scene2X();
    Line(ThinPen(4), Dev(95, 490), Dev(460, 490));
    front.Line(DashDotAxisPen, 0, 1);
    Line(DashDotAxisPen, Dev(180, 400), Dev(270, 490));
    Dots(ThickPen(0), ColorBrush(0), {{tx[1], tz[1]}}, 2);
}

void Step8() {
    Scene2Circles(true);
    Line(ThinPen(2), tx[3], tz[0], tx[3], Sy(490));
    Line(ThinPen(2), tx[3] - Sx(90), tz[0] - Sy(90), tx[3], tz[0]);
    Dots(ThinPen(9), ColorBrush(9), {{tx[3] - Sx(90), tz[0] - Sy(90)}}, 2);
    Dots(ThinPen(9), ColorBrush(9), {{tx[3], Sy(490)}}, 2);
    Dots(ThinPen(9), ColorBrush(9), {{tx[3], tz[0]}}, 2);
    Labels(20, 0, 3, {{tx[3], Sy(490), -6, 4, "A'"}, {tx[3] - Sx(90), tz[0] - Sy(90), 6, -10, "A''"}});
}

void Step9() {
    const double delta = Radians(AngleStepDeg);
    Scene2Point p{tx[3], tz[0]};
    ClearBox(p.x, p.y, 4, -10, 20, 14, OverPi2Pen, OverPi2Brush);
    ClearBox(p.fx(), p.fy(), 4, -12, 30, 12, OverPi2Pen, OverPi2Brush);
    ClearBox(p.x, p.hy(), -8, 4, 14, 26, Pi1Pen, Pi1Brush);
    Scene2Circles(true);
    const double top = Sy(273);
    for (double a = delta; a < 13.8; a += delta) {
        PaintScene2Projectors(p);
        EraseScene2Dot(p.x, p.y, top);
        EraseScene2Dot(p.fx(), p.fy(), top);
        Dots(OverPi1Pen, OverPi1Brush, {{p.x, p.hy()}}, 2);
        p = {Sx(270) + TurnRadius * std::cos(a), Sy(380) + TurnRadius * std::sin(a)};
        Scene2Disc();
        Scene2X();
        Scene2Circles(true);
        Line(ThinPen(2), p.x, p.y, p.x, p.hy());
        Line(ThinPen(2), p.x, p.y, p.fx(), p.fy());
        Dots(ThinPen(9), ColorBrush(9), {{p.x, p.y}}, 2);
        Dots(ThinPen(9), ColorBrush(9), {{p.x, p.hy()}}, 2);
        Dots(ThinPen(9), ColorBrush(9), {{p.fx(), p.fy()}}, 2);
        front.Line(DashDotAxisPen, 0, 1);
        Line(DashDotAxisPen, Dev(180, 400), Dev(270, 490));
        Scene2Leaders();
        Dots(ThickPen(0), ColorBrush(0), {{tx[1], tz[1]}}, 2);
        Scene2AxisLabels();
        Sleep(55);
    }
    Scene2PointLabels(p);
}

void Step10() {
    TurnRadius = 60 * ScaleY;
    TwoViewX(ThickPen(0));
    Line(DashDotAxisPen, Dev(640, 480), Dev(640, 340));
    Dots(ThinPen(0), ColorBrush(0), {Dev(640, 260)}, 2);
    Select(ThickPen(13));
    EllipseOutline({Sx(640), Sy(260)}, TurnRadius);
    DrawLine(Sx(640) - TurnRadius, Sy(440), Sx(640) + TurnRadius, Sy(440));
    Line(ThinPen(2), Sx(640) - TurnRadius, Sy(260), Sx(640) - TurnRadius, Sy(440));
    Dots(ThinPen(9), ColorBrush(9), {{Sx(640) - TurnRadius, Sy(260)}});
    Dots(ThinPen(9), ColorBrush(9), {{Sx(640) - TurnRadius, Sy(440)}});
    LabelsOfA(true, Sx(640) - TurnRadius, Sy(260), Sx(640) - TurnRadius, Sy(440));
    TwoViewAxisLabels(true);
}

void Step11() {
    ClearBox(Sx(640) - TurnRadius, Sy(260), -28, -22, -4, 2, ThinPen(14), ColorBrush(14));
    ClearBox(Sx(640) - TurnRadius, Sy(440), -24, 0, -2, 24, ThinPen(14), ColorBrush(14));
    TwoViewAnimation(true, Sx(640), Sy(260), TurnRadius, Sy(440), 11.7);
}

// ------------------------------------ scene 3: the true length of AB
void Step12() {
    OriginY = ScreenHeight * 0.5;
    tx[1] = Sx(70);
    tz[1] = OriginY - Sy(40);
    ty[1] = OriginY + Sy(60);
    tx[2] = Sx(170);
    tz[2] = OriginY - Sy(190);
    ty[2] = OriginY + Sy(180);
    ClearScreen();
    ProjectionAxis(Sx(400));
    Scene3Given();
    Text5_3Page2();
    SelectTextColour(BlackText);
    Scene3GivenLabels();
}

void Step13() {
    Scene3FirstAxis();
    PathTo({Sx(60), tz[2] + Sy(30)});
    IndexedLabel(Sx(70), tz[2], 0, 4, "i''", "1", 22, 15);
    Text5_3Page3();
}

void Step14() {
    PlanTurnRadius = std::hypot(tx[1] - tx[2], ty[1] - ty[2]);
    tx[3] = tx[2] + PlanTurnRadius;
    const double d = (tx[3] - tx[1]) * 0.02;
    for (int k = 1; k <= 50; ++k) {
        const double px = tx[1] + k * d;
        const double py = ty[2] - ClampedRoot(PlanTurnRadius * PlanTurnRadius - (px - tx[2]) * (px - tx[2]));
        Select(ThickPen(6));
        DrawLine(tx[2], ty[2], px, py);
        DrawLine(tx[2], tz[2], px, tz[1]);
        Scene3Given();
        Select(ThickPen(13));
        DrawLine(tx[1], tz[1], px, tz[1]);
        DrawArc(CurveBox::AboutDevice({tx[2], ty[2]}, PlanTurnRadius, PlanTurnRadius), {px, py}, {tx[1], ty[1]});
        Line(ThickPen(10), px, py, px, tz[1]);
        ProjectionAxis(Sx(400), ThickPen(0));
        Scene3FirstAxis();
        Sleep(30);
        Select(ThickPen(14));
        DrawLine(tx[2], ty[2], px, py);
        DrawLine(tx[2], tz[2], px, tz[1]);
        DrawLine(px, py, px, tz[1]);
        DrawArc(CurveBox::AboutDevice({tx[2], ty[2]}, PlanTurnRadius, PlanTurnRadius), {px, py}, {tx[1], ty[1]});
    }
    // The last erase took pixels of the lines it crossed: draw the
    // picture's lines again.
    Scene3Given();
    Select(ThickPen(6));
    DrawLine(tx[2], ty[2], tx[3], ty[2]);
    DrawLine(tx[2], tz[2], tx[3], tz[1]);
    Line(ThickPen(13), tx[1], tz[1], tx[3], tz[1]);
    Scene3FirstArc();
    ProjectionAxis(Sx(400), ThickPen(0));
    Scene3FirstAxis();
    PathTo({Sx(60), tz[2] + Sy(30)});
    Scene3GivenLabels();
    IndexedLabel(Sx(70), tz[2], 0, 4, "i''", "1", 22, 15);
    Scene3FirstLabels();
}

void Step15() {
    Line(DashDotAxisPen, tx[3], ty[2], tx[3], OriginY);
    IndexedLabel(tx[3], ty[2], 12, -105, "i'", "2", 22, 15);
}

void Step16() {
    FrontTurnRadius = std::hypot(tx[2] - tx[3], tz[2] - tz[1]);
    tz[3] = tz[1] - FrontTurnRadius;
    const double d = (tx[3] - tx[2]) * 0.02;
    for (int k = 1; k <= 50; ++k) {
        const double px = tx[2] + k * d;
        const double py = tz[1] - ClampedRoot(FrontTurnRadius * FrontTurnRadius - (px - tx[3]) * (px - tx[3]));
        Select(ThickPen(9));
        DrawLine(tx[3], tz[1], px, py);
        DrawLine(tx[3], ty[2], px, ty[2]);
        Select(ThickPen(6));
        DrawLine(tx[3], tz[1], tx[2], tz[2]);
        DrawLine(tx[3], ty[2], tx[2], ty[2]);
        Line(ThickPen(10), px, py, px, ty[2]);
        ProjectionAxis(Sx(400), ThickPen(0));
        Select(ThickPen(13));
        DrawArc(CurveBox::AboutDevice({tx[3], tz[1]}, FrontTurnRadius, FrontTurnRadius), {px, py}, {tx[2], tz[2]});
        Scene3FirstArc();
        Line(ThickPen(13), tx[1], tz[1], tx[3], tz[1]);
        Sleep(30);
        Select(ThickPen(14));
        DrawLine(tx[3], tz[1], px, py);
        DrawLine(tx[3], ty[2], px, ty[2]);
        DrawLine(px, py, px, ty[2]);
        DrawArc(CurveBox::AboutDevice({tx[3], tz[1]}, FrontTurnRadius, FrontTurnRadius), {px, py}, {tx[2], tz[2]});
    }
    Scene3Given();
    Select(ThickPen(6));
    DrawLine(tx[3], tz[1], tx[2], tz[2]);
    DrawLine(tx[3], ty[2], tx[2], ty[2]);
    Line(ThickPen(13), tx[1], tz[1], tx[3], tz[1]);
    Scene3FirstArc();
    Select(ThickPen(13));
    DrawArc(CurveBox::AboutDevice({tx[3], tz[1]}, FrontTurnRadius, FrontTurnRadius), {tx[3], tz[3]}, {tx[2], tz[2]});
    Line(ThickPen(9), tx[3], tz[1], tx[3], tz[3]);
    ProjectionAxis(Sx(400), ThickPen(0));
    Scene3FirstAxis();
    PathTo({Sx(60), tz[2] + Sy(30)});
    Line(DashDotAxisPen, tx[3], ty[2], tx[3], OriginY);
    Select(ColorBrush(9));
    Dot(tx[3], ty[2], FloatScaled{3});
    Scene3GivenLabels();
    IndexedLabel(Sx(70), tz[2], 0, 4, "i''", "1", 22, 15);
    IndexedLabel(tx[3], ty[2], 12, -105, "i'", "2", 22, 15);
    LabelFont(21, 0, 3);
    {
        // "B'1" then "= A'2" after it.
        const int lx = Trunc(tx[3] + 8 * ScaleX), ly = Trunc(ty[2] - 4 * ScaleY);
        SIZE b{}, e{};
        TextAt(lx, ly, "B'");
        b = TextExtent("B'");
        ReleaseFont();
        LabelFont(16, 0, 0);
        TextAt(lx + b.cx, Trunc(ly + 9 * ScaleY), "1");
        const SIZE one = TextExtent("1");
        ReleaseFont();
        LabelFont(21, 0, 3);
        const int ex = lx + b.cx + one.cx + Trunc(4 * ScaleX);
        TextAt(ex, ly, "= A'");
        e = TextExtent("= A'");
        ReleaseFont();
        LabelFont(16, 0, 0);
        TextAt(ex + e.cx, Trunc(ly + 9 * ScaleY), "2");
        ReleaseFont();
    }
    IndexedLabel(tx[3], tz[1], 8, -4, "B''", "1", 21, 16);
    IndexedLabel(tx[3], tz[3], 8, -10, "A''", "2", 21, 16);
}

void Step17() {
    const double slopeTrue = (tz[2] - tz[1]) / (tx[2] - tx[3]);
    Select(ThinPen(0));
    DrawCircleArcBetweenSlopes(tx[3], tz[1], 30 * ScaleY, slopeTrue, 0, SecondToSecond);
    Labels(21, 0, 3, {{tx[3], tz[1], -80, -100, "| AB |"}});
    Labels(21, 1, 0, {{tx[3], tz[1], -46, -27, "a"}});
}

// ------------------------------------ scene 4: the true shape of ABC
void Step18() {
    OriginY = Sy(240);
    StoreViewPoint(1, 240, 510, 115);
    StoreViewPoint(2, 120, 420, 50);
    StoreViewPoint(3, 30, 460, 180);
    for (int i = 0; i < 3; ++i) {
        SceneCorners[i] = {Trunc(tx[i + 1]), Trunc(tz[i + 1])};
        SceneCorners[4 + i] = {Trunc(tx[i + 1]), Trunc(ty[i + 1])};
    }
    const double slopeCBf = front.Slope(3, 2);
    const double slopeCBh = plan.Slope(3, 2);
    tx[5] = (tz[1] - tz[2]) / slopeCBf + tx[2];
    ty[5] = (tx[5] - tx[2]) * slopeCBh + ty[2];
    const double slopeAL = plan.Slope(1, 5);
    tx[4] = tx[3];
    ty[4] = (tx[4] - tx[1]) * slopeAL + ty[1];
    ClearScreen();
    Scene4X();
    Scene4Triangles();
    Text5_3Page4();
    SelectTextColour(BlackText);
    Labels(21, 0, 3, {{tx[1], ty[1], 6, -4, "A'"}, {tx[2], ty[2], -8, 4, "B'"}, {tx[3], ty[3], -26, -6, "C '"},
                      {tx[1], tz[1], 6, -10, "A''"}, {tx[2], tz[2], -8, -26, "B''"},
                      {tx[3], tz[3], -30, -6, "C ''"}});
}

void Step19() {
    Line(ThinPen(4), tx[1], tz[1], tx[4], tz[1]);
    plan.Line(ThinPen(4), 1, 4);
    Line(ThinPen(10), tx[5], tz[1], tx[5], ty[5]);
    Labels(21, 0, 3, {{tx[4], ty[4], -20, -24, "h'"}, {tx[4], tz[1], -24, -24, "h''"}});
    Labels(18, 0, 3, {{tx[5], ty[5], 3, 3, "L'"}, {tx[5], tz[1], 3, 3, "L''"}});
    Text5_3Page5();
    Sleep(800);
    Line(ThinPen(14), tx[5], tz[1], tx[5], ty[5]);
    Line(Pi1Pen, tx[5], tz[1], tx[5], tz[1] + Sy(53));
    Select(ThickPen(4));
    front.Line(3, 2);
    front.Line(3, 1);
    // The erased link crossed X and h'': both are drawn again.
    Scene4X();
    Line(ThinPen(4), tx[1], tz[1], tx[4], tz[1]);
    plan.Line(ThinPen(4), 1, 4);
    plan.Line(ThickPen(4), 3, 2);
    Labels(18, 0, 3, {{tx[5], tz[1], 3, 3, "L''"}});
}

void Step20() {
    Line(DashDotAxisPen, tx[1], tz[2] - Sy(30), tx[1], OriginY);
    IndexedLabel(Sx(215), tz[2], 0, -30, "i''", "1", 22, 15);
}

void Step21() {
    RadiusL = std::hypot(tx[5] - tx[1], ty[5] - ty[1]);
    ty[6] = ty[1] - RadiusL;
    Line(ThinPen(4), tx[1], ty[1], tx[1], ty[6]);
    Select(ThinPen(13));
    DrawArc(CurveBox::AboutDevice({tx[1], ty[1]}, RadiusL, RadiusL), {tx[1], ty[6]}, {tx[5], ty[5]});
    IndexedLabel(tx[1], ty[6], 4, -22, "L'", "1", 18, 13);
}

void Step22() {
    RadiusB = std::hypot(tx[2] - tx[1], ty[2] - ty[1]);
    RadiusC = std::hypot(tx[3] - tx[1], ty[3] - ty[1]);
    const double lengthCL = std::hypot(tx[3] - tx[5], ty[3] - ty[5]);
    const Crossings cut = IntersectCircles(tx[1], ty[1], RadiusC, tx[1], ty[6], lengthCL);
    plan.Set(7, cut.b);
    const double slopeL1C1 = (ty[7] - ty[6]) / (tx[7] - tx[1]);
    const Crossings cut2 = IntersectLineCircle(tx[1], ty[1], RadiusB, tx[7], ty[7], slopeL1C1);
    plan.Set(8, cut2.a);
    SceneCorners[8] = {Trunc(tx[1]), Trunc(ty[1])};
    SceneCorners[9] = {Trunc(tx[7]), Trunc(ty[7])};
    SceneCorners[10] = {Trunc(tx[8]), Trunc(ty[8])};
    Fill(ThickPen(4), Pi1Brush, 8, 3);
    Line(ThinPen(4), tx[1], ty[1], tx[1], ty[6]);
    Scene4FirstArcs();
    IndexedLabel(tx[7], ty[7], -32, -20, "C '", "1");
    IndexedLabel(tx[8], ty[8], 6, -22, "B'", "1");
}

void Step23() {
    Line(ThinPen(10), tx[7], ty[7], tx[7], tz[3]);
    Line(ThinPen(10), tx[8], ty[8], tx[8], tz[2]);
    Select(ThinPen(13));
    DrawLine(tx[3], tz[3], tx[7], tz[3]);
    DrawLine(tx[2], tz[2], tx[8], tz[2]);
    Line(ThickPen(4), tx[7], tz[3], tx[8], tz[2]);
    IndexedLabel(tx[7], tz[3], -34, 2, "C ''", "1");
    IndexedLabel(tx[8], tz[2], 4, -24, "B''", "1");
    Sleep(600);
    Line(ThinPen(14), tx[7], ty[7], tx[7], tz[3]);
    Line(ThinPen(14), tx[8], ty[8], tx[8], tz[2]);
    // The erased links crossed X, the paths and the arcs.
    Scene4X();
    Select(ThinPen(13));
    DrawLine(tx[3], tz[3], tx[7], tz[3]);
    DrawLine(tx[2], tz[2], tx[8], tz[2]);
    Line(ThickPen(4), tx[7], tz[3], tx[8], tz[2]);
    Fill(ThickPen(4), Pi1Brush, 8, 3);
    Line(ThinPen(4), tx[1], ty[1], tx[1], ty[6]);
    Scene4FirstArcs();
}

void Step24() {
    Line(DashDotAxisPen, tx[8], ty[1] + Sy(30), tx[8], OriginY);
    IndexedLabel(tx[8], ty[1], 6, 8, "i'", "2", 22, 15);
}

void Step25() {
    RadiusC2 = std::hypot(tx[8] - tx[7], tz[2] - tz[3]);
    RadiusA2 = std::hypot(tx[8] - tx[1], tz[2] - tz[1]);
    tx[9] = tx[8] + RadiusA2;
    tz[9] = tz[2];
    tx[10] = tx[8] + RadiusC2;
    tz[10] = tz[2];
    Line(ThickPen(4), tx[8], tz[2], tx[10], tz[2]);
    Scene4SecondArcs();
    IndexedLabel(tx[9], tz[9], -14, -24, "A''", "2");
    IndexedLabel(tx[10], tz[10], -8, -24, "C ''", "2");
}

void Step26() {
    SceneCorners[12] = {Trunc(tx[9]), Trunc(ty[1])};
    SceneCorners[13] = {Trunc(tx[10]), Trunc(ty[7])};
    SceneCorners[14] = {Trunc(tx[8]), Trunc(ty[8])};
    Fill(ThickPen(4), Pi1Brush, 12, 3);
    Line(ThinPen(10), tx[9], tz[9], tx[9], ty[1]);
    Line(ThinPen(10), tx[10], tz[10], tx[10], ty[7]);
    Select(ThinPen(13));
    DrawLine(tx[1], ty[1], tx[9], ty[1]);
    DrawLine(tx[7], ty[7], tx[10], ty[7]);
    DrawArc(CurveBox::AboutDevice({tx[8], tz[2]}, RadiusC2, RadiusC2), {tx[7], tz[3]}, {tx[10], tz[10]});
    IndexedLabel(tx[9], ty[1], -6, 4, "A'", "2");
    // B'1 is a corner of the true shape, whose fill went over its name.
    IndexedLabel(tx[8], ty[8], 6, -22, "B'", "1");
    IndexedLabel(tx[10], ty[7], 6, -22, "C '", "2");
}

void Step27() {
    const double slopeB1C1 = (tz[2] - tz[3]) / (tx[8] - tx[7]);
    Line(ThinPen(14), tx[9], tz[9], tx[9], ty[1]);
    Line(ThinPen(14), tx[10], tz[10], tx[10], ty[7]);
    Line(Pi1Pen, tx[9], ty[6], tx[9], ty[1]);
    Line(ThickPen(4), tx[8], ty[8], tx[10], ty[7]);
    // The erased links crossed X, the paths and the arcs of the second
    // rotation and the edges of the true shape: all are drawn again.
    Scene4X();
    Select(ThinPen(13));
    DrawLine(tx[1], ty[1], tx[9], ty[1]);
    DrawLine(tx[7], ty[7], tx[10], ty[7]);
    Scene4SecondArcs();
    Select(ThickPen(4));
    DrawLine(tx[9], ty[1], tx[10], ty[7]);
    DrawLine(tx[9], ty[1], tx[8], ty[8]);
    Line(ThickPen(4), tx[8], tz[2], tx[10], tz[2]);
    Select(ThinPen(0));
    DrawLine(tx[7], tz[3], tx[7] + Sx(28), tz[3]);
    DrawCircleArcBetweenSlopes(tx[7], tz[3], 17 * ScaleY, 0, slopeB1C1, FirstToFirst);
    Labels(20, 1, 0, {{tx[7], tz[3], 19, -24, "a"}});
}

const StepRoutine Steps[] = {Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7, Step8, Step9, Step10,
                              Step11, Step12, Step13, Step14, Step15, Step16, Step17, Step18, Step19, Step20,
                              Step21, Step22, Step23, Step24, Step25, Step26, Step27};

}  // namespace

void Illustration5_3() { RunStep(Steps); }
