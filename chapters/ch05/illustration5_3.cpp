// Illustration 5.3: rotation about a projecting line.  A point turns about
// an axis perpendicular to the horizontal plane, then about one
// perpendicular to the frontal plane, each first in a pictorial view of the
// two planes and then in the two-view drawing; then a segment AB gets its
// true length and a triangle ABC its true shape by two rotations each.
#include "chapters/ch05/ch05.h"
#include "kit/drawing.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace ill5_3 {
namespace UprightAxis {
CheckedArray<double, PointCount> X{}, Y{}, Z{};
const Drawing front(DevicePixels, X, Z);
}  // namespace UprightAxis
namespace TwoViews {
CheckedArray<double, PointCount> X{}, Y{}, Z{};
}  // namespace TwoViews
namespace FrontalAxis {
CheckedArray<double, PointCount> X{}, Y{}, Z{};
const Drawing front(DevicePixels, X, Z);
}  // namespace FrontalAxis
namespace TrueLength {
CheckedArray<double, PointCount> X{}, Y{}, Z{};
const Drawing plan(DevicePixels, X, Y), front(DevicePixels, X, Z);
}  // namespace TrueLength
namespace TrueShape {
CheckedArray<double, PointCount> X{}, Y{}, Z{};
const Drawing plan(DevicePixels, X, Y), front(DevicePixels, X, Z);
}  // namespace TrueShape
}  // namespace ill5_3

namespace {
using namespace ill5_3;

// Pens and brushes of the scenes.
constexpr Pen Pi1Pen = PlaneQuadPen;
constexpr Brush Pi1Brush = PlaneQuadBrush;  // horizontal plane, pale pink
constexpr Pen Pi2Pen = ThickCreamPen;
constexpr Brush Pi2Brush = CreamBrush;  // frontal plane, pale yellow
constexpr Pen OverPi1Pen = TanPen;
constexpr Brush OverPi1Brush = TanBrush;
constexpr Pen OverPi2Pen = KhakiPen;
constexpr Brush OverPi2Brush = KhakiBrush;
constexpr Pen OnWhitePen = PaleGreenPen;
constexpr Brush OnWhiteBrush = PaleGreenBrush;
constexpr Pen DashDotAxisPen = DashDotPen(Black);

// Scene 1: the semi-axes of the circle of rotation as drawn.  Scene 2: the
// radius of the turn.  Scene 3: the radii of the turns in the plan and in
// the front view.  Scene 4: the radii of the first turn about the axis
// through A (of L, B and C in the plan) and of the second (of C and A in the
// front view about B1).
double CircleSemiX, CircleSemiY;
double TurnRadius;
double PlanTurnRadius, FrontTurnRadius;
double RadiusL, RadiusB, RadiusC, RadiusC2, RadiusA2;

// The corners of the scenes' polygons in whole pixels, each polygon under
// its own name: stored by one step, filled again by later ones.  The
// pictorial planes (scenes 1 and 2): the horizontal plane, the frontal
// plane, the horizontal plane of the turn where it lies over the frontal
// plane and where it stands out on the white ground; the frontal plane of
// the turn on the white ground, over the frontal plane and over the
// horizontal plane.
template <size_t N>
using Corners = std::array<POINT, N>;
Corners<4> HorizontalPlane, FrontalPlane, TurnPlaneOverFrontal, FrontalTurnOnWhite, FrontalTurnOverFrontal,
    FrontalTurnOverHorizontal;
Corners<3> TurnPlaneOnWhite;
// Scene 4's triangle in whole pixels: ABC in the front view and in the
// plan, the plan after the first turn (A'C1'B1') and after the second
// (A2'C2'B1').
Corners<3> TriangleFront, TrianglePlan, FirstTurnPlan, SecondTurnPlan;

// The corners of a polygon given in design units, truncated into whole
// pixels.
struct DesignPoint {
    double x, y;
};
template <size_t N>
void StoreCorners(Corners<N>& corners, const DesignPoint (&pts)[N]) {
    for (size_t i = 0; i < N; ++i) corners[i] = {Trunc(Sx(pts[i].x)), Trunc(Sy(pts[i].y))};
}
template <size_t N>
void Fill(Pen pen, Brush brush, const Corners<N>& corners) {
    Select(pen);
    Select(brush);
    DrawPolygon(corners);
}

// A label with a small index right after its text: the label in Times
// italic of height h at its point plus its offset, the index in Times
// upright of height ih after the label's advance, 9 units lower.
void IndexedLabel(const OffsetLabel& label, const char* index, double h = 21, double ih = 15) {
    LabelFont(h, Times, Italic);
    const int lx = Trunc(label.x + label.dx * ScaleX), ly = Trunc(label.y + label.dy * ScaleY);
    const char* text = label.text;
    TextAt(lx, ly, text);
    const SIZE size = TextExtent(text);
    ReleaseFont();
    LabelFont(ih, Times, Regular);
    TextAt(lx + size.cx, Trunc(ly + 9 * ScaleY), index);
    ReleaseFont();
}

// A box between two design offsets (dx1, dy1) and (dx2, dy2) from a device
// point.
struct OffsetBox {
    double dx1, dy1, dx2, dy2;
};
// A box over a label in the pen and brush given (the colour of the plane
// behind it), between two design offsets from its point.
void ClearBox(Pen pen, Brush brush, Pt p, const OffsetBox& box) {
    Select(pen);
    Select(brush);
    DrawRectangle(Trunc(p.x + box.dx1 * ScaleX), Trunc(p.y + box.dy1 * ScaleY), Trunc(p.x + box.dx2 * ScaleX),
                  Trunc(p.y + box.dy2 * ScaleY));
}

// The angle step of the four frame loops and the frames that run below a
// limit of the loop angle.
constexpr double AngleStepDeg = 12;

// ------------------------------------------------------- scene 1 pictures
void PiLabels() {
    Labels(26, Symbol, Regular, {{0, 0, 92, 510, "P"}, {0, 0, 30, 190, "P"}});
    Labels(17, Times, Regular, {{0, 0, 109, 523, "1"}, {0, 0, 47, 203, "2"}});
    Labels(21, Times, Regular, {{0, 0, 30, 379, "X"}});
}
void Scene1RotationCircle() {
    Select(ThickPen(Red));
    Select(Pi2Brush);
    DrawEllipse(CurveBox::AboutDevice({Sx(260), Sy(300)}, CircleSemiX, CircleSemiY));
}
void Scene1HorizontalCircle() {
    Select(ThickPen(Red));
    Select(Pi1Brush);
    DrawEllipse(CurveBox::AboutDevice({Sx(260), Sy(470)}, CircleSemiX, CircleSemiY));
    Line(ThickPen(Red), Dev(100, 230), Dev(280, 230));
}
void Scene1AxisLabels() {
    Labels(22, Times, Italic, {{0, 0, 320, 240, "i"}, {0, 0, 250, 190, "i''"}, {0, 0, 320, 408, "i'"}});
}
// The leaders of i, i'' and i' with their shelves.
void Scene1Leaders() {
    Line(ThinPen(Black), Dev(260, 315), Dev(310, 260));
    PathTo({Sx(330), Sy(260)});
    Line(ThinPen(Black), Dev(190, 245), Dev(240, 210));
    PathTo({Sx(260), Sy(210)});
    Line(ThinPen(Black), Dev(260, 470), Dev(310, 430));
    PathTo({Sx(330), Sy(430)});
    Dots(ThinPen(Black), ColorBrush(Black), {Dev(260, 470)}, 2);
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
    ClearBox(Pi2Pen, Pi2Brush, {x, Sy(230)}, {-4, -4, 5, 0});
    ClearBox(OverPi2Pen, OverPi2Brush, {x, Sy(230)}, {-4, 0, 5, 5});
}
void Scene1PointLabels(const Scene1Point& a) {
    Labels(20, Times, Italic,
           {{a.x, a.hy(), -22, -8, "A'"}, {a.fx(), Sy(230), -12, -24, "A''"}, {a.x, a.y, -20, -12, "A"}});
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
    Select(ThinPen(DarkBlue));
    Select(Pi2Brush);
    DrawRectangle(Trunc(Sx(270) - r), Trunc(Sy(401)), Trunc(Sx(270) + r), Trunc(Sy(320)));
    RemoveClip();
}
void Scene2Circles(bool frontal) {
    const double r = TurnRadius;
    Select(ThickPen(Red));
    EllipseOutline({Sx(270), Sy(380)}, r);
    if (frontal) {
        EllipseOutline({Sx(180), Sy(290)}, r);
        DrawLine(Sx(270) - r, Sy(490), Sx(270) + r, Sy(490));
    }
}
void Scene2X() {
    const double r = TurnRadius;
    Line(ThinPen(DarkBlue), Dev(20, 400), Dev(95, 400));
    Line(HiddenPen, Dev(370, 400), Dev(95, 400));
    Line(ThinPen(DarkBlue), Sx(270) - r, Sy(400), Sx(270) + r, Sy(400));
}
void Scene2AxisLabels() {
    Labels(22, Times, Italic, {{0, 0, 340, 298, "i"}, {0, 0, 200, 503, "i'"}, {0, 0, 250, 208, "i''"}});
}
void Scene2Leaders() {
    Line(ThinPen(Black), Dev(255, 365), Dev(330, 320));
    PathTo({Sx(350), Sy(320)});
    Line(ThinPen(Black), Dev(180, 290), Dev(240, 230));
    PathTo({Sx(260), Sy(230)});
    Line(ThinPen(Black), Dev(250, 470), Dev(210, 525));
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
    Labels(20, Times, Italic, {{a.x, a.y, 6, -8, "A"}, {a.x, a.hy(), -6, 4, "A'"}, {a.fx(), a.fy(), -24, -24, "A''"}});
}

// ------------------------------------------------- two-view drawings 1, 2
double X2End() {
    using namespace TwoViews;
    return X[XEnd];
}
void TwoViewX(Pen pen) { Line(pen, Sx(500), Sy(340), X2End(), Sy(340)); }
void LabelsOfA(bool second, double ax, double ay, double bx, double by) {
    // (ax, ay) the point of the true-size circle, (bx, by) its other view.
    if (!second) Labels(20, Times, Italic, {{ax, ay, -24, -4, "A'"}, {bx, by, -12, -24, "A''"}});
    else Labels(20, Times, Italic, {{ax, ay, -26, -20, "A''"}, {bx, by, -22, 2, "A'"}});
}
void TwoViewAxisLabels(bool second) {
    if (!second)
        Labels(20, Times, Italic,
               {{Sx(640), Sy(440), 7, -2, "i'"}, {Sx(640), Sy(210), 7, -4, "i''"}, {Sx(500), Sy(340), 4, -24, "X"}});
    else
        Labels(20, Times, Italic,
               {{Sx(640), Sy(480), 7, -24, "i'"}, {Sx(640), Sy(260), 7, -4, "i''"}, {Sx(500), Sy(340), 4, -24, "X"}});
}

// One animation in the two-view drawing: the point of the true-size circle
// about (cx, cy) turns through the frames; its other view lies at y oy.
void TwoViewAnimation(bool second, double cx, double cy, double r, double oy, double limit) {
    const double delta = Radians(AngleStepDeg);
    double px = cx - r, py = cy;
    for (double a = delta; a < limit; a += delta) {
        Dots(ThinPen(White), ColorBrush(White), {{px, py}, {px, oy}});
        Line(ThinPen(White), px, py, px, oy);
        px = cx - r * std::cos(a);
        py = cy - r * std::sin(a);
        Select(ThickPen(Magenta));
        EllipseOutline({cx, cy}, r);
        DrawLine(cx - r, oy, cx + r, oy);
        if (!second) {
            Line(DashDotAxisPen, Sx(640), Sy(210), Sx(640), Sy(340));
            Dots(ThinPen(Black), ColorBrush(Black), {Dev(640, 440)}, 2);
        } else {
            Line(DashDotAxisPen, Sx(640), Sy(480), Sx(640), Sy(340));
            Dots(ThinPen(Black), ColorBrush(Black), {Dev(640, 260)}, 2);
        }
        Line(ThinPen(DarkGreen), px, py, px, oy);
        TwoViewX(second ? ThickPen(Black) : ThinPen(Black));
        Dots(ThinPen(Red), ColorBrush(Red), {{px, py}, {px, oy}});
        TwoViewAxisLabels(second);
        Sleep(50);
    }
    SelectTextColour(BlackText);
    if (!second) Labels(20, Times, Italic, {{px, py, -24, 0, "A'"}, {px, oy, -6, -24, "A''"}});
    else Labels(20, Times, Italic, {{px, py, -28, -8, "A''"}, {px, oy, -6, 2, "A'"}});
}

// ------------------------------------------------------ scene 3 pictures
void Scene3Given() {
    using namespace TrueLength;
    Select(ThickPen(DarkBlue));
    plan.Line(B, A);
    front.Line(B, A);
}
void Scene3FirstAxis() {
    using namespace TrueLength;
    Line(DashDotAxisPen, X[A], Z[A], X[A], OriginY);
    Line(ThinPen(Black), Sx(170), Z[A] + Sy(90), Sx(90), Z[A] + Sy(30));
}
void Scene3GivenLabels() {
    using namespace TrueLength;
    Labels(21, Times, Italic,
           {{X[B], Y[B], -26, -10, "B'"},
            {X[A], Y[A], -24, -2, "A'"},
            {X[B], Z[B], -30, -12, "B''"},
            {X[A], Z[A], -30, -14, "A''"}});
}
void Scene3FirstArc() {
    using namespace TrueLength;
    Select(ThickPen(Magenta));
    DrawArc(CurveBox::AboutDevice({X[A], Y[A]}, PlanTurnRadius, PlanTurnRadius), {X[B1], Y[A]}, {X[B], Y[B]});
}
void Scene3FirstLabels() {
    using namespace TrueLength;
    IndexedLabel({X[B1], Y[A], 8, -4, "B'"}, "1", 21, 16);
    IndexedLabel({X[B1], Z[B], 8, -4, "B''"}, "1", 21, 16);
}

// ------------------------------------------------------ scene 4 pictures
void Scene4X() { ProjectionAxis(Sx(440)); }
void Scene4Triangles() {
    Fill(ThickPen(DarkBlue), Pi1Brush, TriangleFront);
    Fill(ThickPen(DarkBlue), Pi1Brush, TrianglePlan);
}
void Scene4FirstArcs() {
    using namespace TrueShape;
    Select(ThinPen(Magenta));
    DrawArc(CurveBox::AboutDevice({X[A], Y[A]}, RadiusL, RadiusL), {X[A], Y[L1]}, {X[L], Y[L]});
    DrawArc(CurveBox::AboutDevice({X[A], Y[A]}, RadiusB, RadiusB), {X[B1], Y[B1]}, {X[B], Y[B]});
    DrawArc(CurveBox::AboutDevice({X[A], Y[A]}, RadiusC, RadiusC), {X[C1], Y[C1]}, {X[C], Y[C]});
}
void Scene4SecondArcs() {
    using namespace TrueShape;
    Select(ThinPen(Magenta));
    DrawArc(CurveBox::AboutDevice({X[B1], Z[B]}, RadiusC2, RadiusC2), {X[C1], Z[C]}, {X[C2], Z[C2]});
    DrawArc(CurveBox::AboutDevice({X[B1], Z[B]}, RadiusA2, RadiusA2), {X[A], Z[A]}, {X[A2], Z[A2]});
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
// clang-format off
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
// clang-format on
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

void PlanesAndAxisI() {
    using namespace UprightAxis;
    SetCaption("   5.3  Поворот  вокруг  проецирующей  прямой");
    OriginX = Sx(370);
    OriginY = Sy(400);
    StoreCorners(HorizontalPlane, {{370, 400}, {510, 540}, {140, 540}, {20, 400}});
    StoreCorners(FrontalPlane, {{20, 400}, {370, 400}, {370, 183}, {20, 183}});
    StoreCorners(TurnPlaneOverFrontal, {{370, 230}, {370, 370}, {140, 370}, {20, 230}});
    StoreCorners(TurnPlaneOnWhite, {{370, 230}, {370, 370}, {510, 370}});
    X[AxisFront] = 190 * Sx();
    Y[AxisFront] = 400 * Sy();
    Z[AxisFront] = 230 * Sy();
    X[Centre] = 260 * Sx();
    Y[Centre] = 470 * Sy();
    Z[Centre] = 300 * Sy();
    X[A] = 170 * Sx();
    Y[A] = 470 * Sy();
    Z[A] = 300 * Sy();
    X[AFront] = Sx(100);
    CircleSemiX = 90 * ScaleX;
    CircleSemiY = 90 * ScaleY * 0.33 / 1.07;
    Fill(Pi1Pen, Pi1Brush, HorizontalPlane);
    Fill(Pi2Pen, Pi2Brush, FrontalPlane);
    Fill(OnWhitePen, OnWhiteBrush, TurnPlaneOnWhite);
    Fill(OverPi2Pen, OverPi2Brush, TurnPlaneOverFrontal);
    Line(ThinPen(DarkBlue), Dev(370, 230), Dev(20, 230));
    Line(ThinPen(DarkBlue), Dev(20, 400), Dev(370, 400));
    Scene1RotationCircle();
    Select(ColorBrush(Red));
    Dot(front.At(A), FloatScaled{3});
    Line(DashDotAxisPen, X[Centre], Z[Centre], X[Centre], Y[Centre]);
    Text5_3Page1();
    SelectTextColour(BlackText);
    PiLabels();
    Labels(22, Times, Italic, {{0, 0, 320, 240, "i"}});
    Line(ThinPen(Black), Dev(260, 315), Dev(310, 260));
    PathTo({Sx(330), Sy(260)});
}

void PointAAndItsAxis() {
    using namespace UprightAxis;
    Line(ThinPen(DarkGreen), Dev(260, 300), Dev(190, 230));
    Line(ThinPen(DarkGreen), Dev(260, 470), Dev(190, 400));
    Line(DashDotAxisPen, Dev(190, 230), Dev(190, 400));
    Line(ThinPen(Black), Dev(190, 245), Dev(240, 210));
    PathTo({Sx(260), Sy(210)});
    Line(ThinPen(Black), Dev(260, 470), Dev(310, 430));
    PathTo({Sx(330), Sy(430)});
    Labels(22, Times, Italic, {{0, 0, 250, 190, "i''"}, {0, 0, 320, 408, "i'"}});
    front.Labels(20, Times, Italic, {{A, -20, -12, "A"}});
    Sleep(600);
    Line(OverPi2Pen, Dev(260, 300), Dev(190, 230));
    Scene1RotationCircle();
    Select(ColorBrush(Red));
    Dot(front.At(A), FloatScaled{3});
    Line(DashDotAxisPen, X[Centre], Z[Centre], X[Centre], Y[Centre]);
    Line(DashDotAxisPen, Dev(190, 230), Dev(190, 400));
    Line(Pi1Pen, Dev(260, 470), Dev(190, 400));
    Line(ThinPen(DarkBlue), Dev(20, 400), Dev(370, 400));
    Line(ThinPen(Black), Dev(260, 315), Dev(310, 260));
    Dots(ThinPen(Black), ColorBrush(Black), {Dev(260, 470)}, 2);
    Scene1AxisLabels();
}

void CircleOfAInHorizontalPlane() {
    using namespace UprightAxis;
    Scene1HorizontalCircle();
    Line(DashDotAxisPen, X[Centre], Z[Centre], X[Centre], Y[Centre]);
    Line(ThinPen(Black), Dev(260, 470), Dev(310, 430));
    Dots(ThinPen(Black), ColorBrush(Black), {Dev(260, 470)}, 2);
    Line(ThinPen(DarkGreen), Dev(170, 300), Dev(170, 470));
    Line(ThinPen(DarkGreen), Dev(170, 300), Dev(100, 230));
    Dots(ThinPen(Red), ColorBrush(Red), {Dev(170, 470)});
    Dots(ThinPen(Red), ColorBrush(Red), {Dev(100, 230)});
    Dots(ThinPen(Red), ColorBrush(Red), {Dev(170, 300)});
    Scene1AxisLabels();
    Scene1PointLabels({Sx(170), Sy(300)});
}

void PointTurningAboutVerticalAxis() {
    using namespace UprightAxis;
    const double delta = Radians(AngleStepDeg);
    Scene1Point p{Sx(170), Sy(300)};
    ClearBox(Pi1Pen, Pi1Brush, {p.x, p.hy()}, {-24, -10, -4, 14});
    ClearBox(Pi2Pen, Pi2Brush, {p.fx(), Sy(230)}, {-14, -26, 12, -5});
    ClearBox(OverPi2Pen, OverPi2Brush, {p.x, p.y}, {-22, -14, -5, 8});
    for (double a = delta; a < 25.12; a += delta) {
        PaintScene1Projector(p);
        Dots(OverPi2Pen, OverPi2Brush, {{p.x, p.y}});
        EraseOnTrace(p.fx());
        Scene1RotationCircle();
        Dots(Pi1Pen, Pi1Brush, {{p.x, p.hy()}});
        Scene1HorizontalCircle();
        Line(DashDotAxisPen, Dev(190, 230), Dev(190, 400));
        Line(DashDotAxisPen, X[Centre], Z[Centre], X[Centre], Y[Centre]);
        p = {Sx(260) - CircleSemiX * std::cos(a), Sy(300) - CircleSemiY * std::sin(a)};
        Line(ThinPen(DarkGreen), p.x, p.y, p.x, p.hy());
        Line(ThinPen(DarkGreen), p.x, p.y, p.fx(), Sy(230));
        Dots(ThinPen(Red), ColorBrush(Red), {{p.x, p.y}, {p.x, p.hy()}, {p.fx(), Sy(230)}});
        Line(ThinPen(DarkBlue), Dev(20, 400), Dev(370, 400));
        Line(ThinPen(DarkBlue), Dev(20, 230), Dev(100, 230));
        Line(ThinPen(DarkBlue), Dev(280, 230), Dev(370, 230));
        Scene1Leaders();
        Scene1AxisLabels();
        Sleep(50);
    }
    Scene1PointLabels({Sx(170), Sy(300)});
}

void TwoViewsOfVerticalTurn() {
    using namespace TwoViews;
    X[XStart] = Sx(500);
    X[XEnd] = ScreenWidth - 20 * ScaleX;
    Y[XStart] = Sy(340);
    X[Centre] = 640 * Sx();
    Y[Centre] = 440 * Sy();
    Z[Centre] = 260 * Sy();
    TurnRadius = 70 * ScaleY;
    Line(DashDotAxisPen, Dev(640, 210), Dev(640, 340));
    TwoViewX(ThinPen(Black));
    Dots(ThinPen(Black), ColorBrush(Black), {Dev(640, 440)}, 2);
    Select(ThickPen(Magenta));
    EllipseOutline({Sx(640), Sy(440)}, TurnRadius);
    DrawLine(Sx(640) - TurnRadius, Sy(260), Sx(640) + TurnRadius, Sy(260));
    Line(ThinPen(DarkGreen), Sx(640) - TurnRadius, Sy(260), Sx(640) - TurnRadius, Sy(440));
    Dots(ThinPen(Red), ColorBrush(Red), {{Sx(640) - TurnRadius, Sy(440)}, {Sx(640) - TurnRadius, Sy(260)}});
    LabelsOfA(false, Sx(640) - TurnRadius, Sy(440), Sx(640) - TurnRadius, Sy(260));
    TwoViewAxisLabels(false);
}

void TwoViewsTurning() {
    ClearBox(ThinPen(White), ColorBrush(White), {Sx(640) - TurnRadius, Sy(440)}, {-26, -6, -4, 18});
    ClearBox(ThinPen(White), ColorBrush(White), {Sx(640) - TurnRadius, Sy(260)}, {-14, -26, 12, -5});
    TwoViewAnimation(false, Sx(640), Sy(440), TurnRadius, Sy(260), 11.7);
}

void PlanesForFrontalAxis() {
    using namespace FrontalAxis;
    WhiteRectPx(Sx(500), Sy(180), ScreenWidth, ScreenHeight);
    StoreCorners(FrontalTurnOnWhite, {{460, 490}, {460, 273}, {370, 273}, {370, 400}});
    StoreCorners(FrontalTurnOverFrontal, {{370, 273}, {370, 400}, {95, 400}, {95, 273}});
    StoreCorners(FrontalTurnOverHorizontal, {{460, 490}, {370, 400}, {95, 400}, {95, 490}});
    X[Centre] = Sx(270);
    Z[Centre] = Sy(380);
    X[AxisFront] = Sx(180);
    Z[AxisFront] = Sy(290);
    TurnRadius = 60 * ScaleY;
    X[DiscCorner] = X[Centre] - TurnRadius;
    X[A] = X[Centre] + TurnRadius;
    Z[DiscCorner] = Z[Centre] + TurnRadius;
    // The old plane of rotation on the white ground goes first, with a
    // pen wide enough to take its border, then the two planes again.
    Fill(ThickPen(White), ColorBrush(White), TurnPlaneOnWhite);
    Fill(Pi1Pen, Pi1Brush, HorizontalPlane);
    Fill(Pi2Pen, Pi2Brush, FrontalPlane);
    Fill(OnWhitePen, OnWhiteBrush, FrontalTurnOnWhite);
    Fill(OverPi2Pen, OverPi2Brush, FrontalTurnOverFrontal);
    Fill(OverPi1Pen, OverPi1Brush, FrontalTurnOverHorizontal);
    Line(ThinPen(DarkBlue), Dev(95, 490), Dev(460, 490));
    Scene2Disc();
    Scene2X();
    Dots(ThinPen(Red), ColorBrush(Red), {{X[A], Z[Centre]}}, 2);
    Scene2Circles(false);
    front.Line(DashDotAxisPen, Centre, AxisFront);
    SelectTextColour(BlackText);
    PiLabels();
    Labels(22, Times, Italic, {{0, 0, 340, 298, "i"}});
    Labels(20, Times, Italic, {{X[A], Z[Centre], 6, -8, "A"}});
    Line(ThinPen(Black), Dev(255, 365), Dev(330, 320));
    PathTo({Sx(350), Sy(320)});
}

void AxisPerpendicularToFrontalPlane() {
    using namespace FrontalAxis;
    Select(ThinPen(Black));
    DrawLine(X[AxisFront], Z[AxisFront], Sx(240), Sy(230));
    PathTo({Sx(260), Sy(230)});
    Line(ThinPen(Black), Dev(250, 470), Dev(210, 525));
    PathTo({Sx(190), Sy(525)});
    Line(DashDotAxisPen, Dev(180, 400), Dev(270, 490));
    Dots(ThickPen(Black), ColorBrush(Black), {{X[AxisFront], Z[AxisFront]}}, 2);
    Line(ThinPen(DarkGreen), Dev(270, 380), Dev(270, 490));
    Line(ThinPen(DarkGreen), Dev(180, 400), Dev(180, 290));
    Labels(22, Times, Italic, {{0, 0, 200, 503, "i'"}, {0, 0, 250, 208, "i''"}});
    Sleep(600);
    Line(Pi2Pen, Dev(270, 380), Dev(270, 400));
    Line(Pi1Pen, Sx(270), Sy(400), Sx(270), Z[DiscCorner]);
    Line(OverPi1Pen, Sx(270), Z[DiscCorner], Sx(270), Sy(490));
    Line(OverPi2Pen, Dev(180, 400), Dev(180, 290));
    // What the paint took of the lines it crossed is drawn again.
    Scene2Circles(false);
    Scene2X();
    Line(ThinPen(DarkBlue), Dev(95, 490), Dev(460, 490));
    front.Line(DashDotAxisPen, Centre, AxisFront);
    Line(DashDotAxisPen, Dev(180, 400), Dev(270, 490));
    Dots(ThickPen(Black), ColorBrush(Black), {{X[AxisFront], Z[AxisFront]}}, 2);
}

void CircleOfAInFrontalPlane() {
    using namespace FrontalAxis;
    Scene2Circles(true);
    Line(ThinPen(DarkGreen), X[A], Z[Centre], X[A], Sy(490));
    Line(ThinPen(DarkGreen), X[A] - Sx(90), Z[Centre] - Sy(90), X[A], Z[Centre]);
    Dots(ThinPen(Red), ColorBrush(Red), {{X[A] - Sx(90), Z[Centre] - Sy(90)}, {X[A], Sy(490)}, {X[A], Z[Centre]}}, 2);
    Labels(20, Times, Italic, {{X[A], Sy(490), -6, 4, "A'"}, {X[A] - Sx(90), Z[Centre] - Sy(90), 6, -10, "A''"}});
}

void PointTurningAboutFrontalAxis() {
    using namespace FrontalAxis;
    const double delta = Radians(AngleStepDeg);
    Scene2Point p{X[A], Z[Centre]};
    ClearBox(OverPi2Pen, OverPi2Brush, {p.x, p.y}, {4, -10, 20, 14});
    ClearBox(OverPi2Pen, OverPi2Brush, {p.fx(), p.fy()}, {4, -12, 30, 12});
    ClearBox(Pi1Pen, Pi1Brush, {p.x, p.hy()}, {-8, 4, 14, 26});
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
        Line(ThinPen(DarkGreen), p.x, p.y, p.x, p.hy());
        Line(ThinPen(DarkGreen), p.x, p.y, p.fx(), p.fy());
        Dots(ThinPen(Red), ColorBrush(Red), {{p.x, p.y}, {p.x, p.hy()}, {p.fx(), p.fy()}}, 2);
        front.Line(DashDotAxisPen, Centre, AxisFront);
        Line(DashDotAxisPen, Dev(180, 400), Dev(270, 490));
        Scene2Leaders();
        Dots(ThickPen(Black), ColorBrush(Black), {{X[AxisFront], Z[AxisFront]}}, 2);
        Scene2AxisLabels();
        Sleep(55);
    }
    Scene2PointLabels(p);
}

void TwoViewsOfFrontalTurn() {
    TurnRadius = 60 * ScaleY;
    TwoViewX(ThickPen(Black));
    Line(DashDotAxisPen, Dev(640, 480), Dev(640, 340));
    Dots(ThinPen(Black), ColorBrush(Black), {Dev(640, 260)}, 2);
    Select(ThickPen(Magenta));
    EllipseOutline({Sx(640), Sy(260)}, TurnRadius);
    DrawLine(Sx(640) - TurnRadius, Sy(440), Sx(640) + TurnRadius, Sy(440));
    Line(ThinPen(DarkGreen), Sx(640) - TurnRadius, Sy(260), Sx(640) - TurnRadius, Sy(440));
    Dots(ThinPen(Red), ColorBrush(Red), {{Sx(640) - TurnRadius, Sy(260)}, {Sx(640) - TurnRadius, Sy(440)}});
    LabelsOfA(true, Sx(640) - TurnRadius, Sy(260), Sx(640) - TurnRadius, Sy(440));
    TwoViewAxisLabels(true);
}

void TwoViewsTurningAboutFrontalAxis() {
    ClearBox(ThinPen(White), ColorBrush(White), {Sx(640) - TurnRadius, Sy(260)}, {-28, -22, -4, 2});
    ClearBox(ThinPen(White), ColorBrush(White), {Sx(640) - TurnRadius, Sy(440)}, {-24, 0, -2, 24});
    TwoViewAnimation(true, Sx(640), Sy(260), TurnRadius, Sy(440), 11.7);
}

// ------------------------------------ scene 3: the true length of AB
void GivenSegmentAB() {
    using namespace TrueLength;
    OriginY = ScreenHeight * 0.5;
    X[B] = Sx(70);
    Z[B] = OriginY - Sy(40);
    Y[B] = OriginY + Sy(60);
    X[A] = Sx(170);
    Z[A] = OriginY - Sy(190);
    Y[A] = OriginY + Sy(180);
    ClearScreen();
    ProjectionAxis(Sx(400));
    Scene3Given();
    Text5_3Page2();
    SelectTextColour(BlackText);
    Scene3GivenLabels();
}

void FirstAxisThroughA() {
    using namespace TrueLength;
    Scene3FirstAxis();
    PathTo({Sx(60), Z[A] + Sy(30)});
    IndexedLabel({Sx(70), Z[A], 0, 4, "i''"}, "1", 22, 15);
    Text5_3Page3();
}

void SegmentTurnedToFrontal() {
    using namespace TrueLength;
    PlanTurnRadius = std::hypot(X[B] - X[A], Y[B] - Y[A]);
    X[B1] = X[A] + PlanTurnRadius;
    const double d = (X[B1] - X[B]) * 0.02;
    for (int k = 1; k <= 50; ++k) {
        const double px = X[B] + k * d;
        const double py = Y[A] - ClampedRoot(PlanTurnRadius * PlanTurnRadius - (px - X[A]) * (px - X[A]));
        Select(ThickPen(Teal));
        DrawLine(X[A], Y[A], px, py);
        DrawLine(X[A], Z[A], px, Z[B]);
        Scene3Given();
        Select(ThickPen(Magenta));
        DrawLine(X[B], Z[B], px, Z[B]);
        DrawArc(CurveBox::AboutDevice({X[A], Y[A]}, PlanTurnRadius, PlanTurnRadius), {px, py}, {X[B], Y[B]});
        Line(ThickPen(Green), px, py, px, Z[B]);
        ProjectionAxis(Sx(400), ThickPen(Black));
        Scene3FirstAxis();
        Sleep(30);
        Select(ThickPen(White));
        DrawLine(X[A], Y[A], px, py);
        DrawLine(X[A], Z[A], px, Z[B]);
        DrawLine(px, py, px, Z[B]);
        DrawArc(CurveBox::AboutDevice({X[A], Y[A]}, PlanTurnRadius, PlanTurnRadius), {px, py}, {X[B], Y[B]});
    }
    // The last erase took pixels of the lines it crossed: draw the
    // picture's lines again.
    Scene3Given();
    Select(ThickPen(Teal));
    DrawLine(X[A], Y[A], X[B1], Y[A]);
    DrawLine(X[A], Z[A], X[B1], Z[B]);
    Line(ThickPen(Magenta), X[B], Z[B], X[B1], Z[B]);
    Scene3FirstArc();
    ProjectionAxis(Sx(400), ThickPen(Black));
    Scene3FirstAxis();
    PathTo({Sx(60), Z[A] + Sy(30)});
    Scene3GivenLabels();
    IndexedLabel({Sx(70), Z[A], 0, 4, "i''"}, "1", 22, 15);
    Scene3FirstLabels();
}

void SecondAxisThroughB1() {
    using namespace TrueLength;
    Line(DashDotAxisPen, X[B1], Y[A], X[B1], OriginY);
    IndexedLabel({X[B1], Y[A], 12, -105, "i'"}, "2", 22, 15);
}

void SegmentTurnedToProjecting() {
    using namespace TrueLength;
    FrontTurnRadius = std::hypot(X[A] - X[B1], Z[A] - Z[B]);
    X[A2] = X[B1];
    Z[A2] = Z[B] - FrontTurnRadius;
    const double d = (X[B1] - X[A]) * 0.02;
    for (int k = 1; k <= 50; ++k) {
        const double px = X[A] + k * d;
        const double py = Z[B] - ClampedRoot(FrontTurnRadius * FrontTurnRadius - (px - X[B1]) * (px - X[B1]));
        Select(ThickPen(Red));
        DrawLine(X[B1], Z[B], px, py);
        DrawLine(X[B1], Y[A], px, Y[A]);
        Select(ThickPen(Teal));
        DrawLine(X[B1], Z[B], X[A], Z[A]);
        DrawLine(X[B1], Y[A], X[A], Y[A]);
        Line(ThickPen(Green), px, py, px, Y[A]);
        ProjectionAxis(Sx(400), ThickPen(Black));
        Select(ThickPen(Magenta));
        DrawArc(CurveBox::AboutDevice({X[B1], Z[B]}, FrontTurnRadius, FrontTurnRadius), {px, py}, {X[A], Z[A]});
        Scene3FirstArc();
        Line(ThickPen(Magenta), X[B], Z[B], X[B1], Z[B]);
        Sleep(30);
        Select(ThickPen(White));
        DrawLine(X[B1], Z[B], px, py);
        DrawLine(X[B1], Y[A], px, Y[A]);
        DrawLine(px, py, px, Y[A]);
        DrawArc(CurveBox::AboutDevice({X[B1], Z[B]}, FrontTurnRadius, FrontTurnRadius), {px, py}, {X[A], Z[A]});
    }
    Scene3Given();
    Select(ThickPen(Teal));
    DrawLine(X[B1], Z[B], X[A], Z[A]);
    DrawLine(X[B1], Y[A], X[A], Y[A]);
    Line(ThickPen(Magenta), X[B], Z[B], X[B1], Z[B]);
    Scene3FirstArc();
    Select(ThickPen(Magenta));
    DrawArc(CurveBox::AboutDevice({X[B1], Z[B]}, FrontTurnRadius, FrontTurnRadius), {X[A2], Z[A2]}, {X[A], Z[A]});
    Line(ThickPen(Red), X[B1], Z[B], X[B1], Z[A2]);
    ProjectionAxis(Sx(400), ThickPen(Black));
    Scene3FirstAxis();
    PathTo({Sx(60), Z[A] + Sy(30)});
    Line(DashDotAxisPen, X[B1], Y[A], X[B1], OriginY);
    Select(ColorBrush(Red));
    Dot(X[B1], Y[A], FloatScaled{3});
    Scene3GivenLabels();
    IndexedLabel({Sx(70), Z[A], 0, 4, "i''"}, "1", 22, 15);
    IndexedLabel({X[B1], Y[A], 12, -105, "i'"}, "2", 22, 15);
    LabelFont(21, Times, Italic);
    {
        // "B'1" then "= A'2" after it.
        const int lx = Trunc(X[B1] + 8 * ScaleX), ly = Trunc(Y[A] - 4 * ScaleY);
        SIZE b{}, e{};
        TextAt(lx, ly, "B'");
        b = TextExtent("B'");
        ReleaseFont();
        LabelFont(16, Times, Regular);
        TextAt(lx + b.cx, Trunc(ly + 9 * ScaleY), "1");
        const SIZE one = TextExtent("1");
        ReleaseFont();
        LabelFont(21, Times, Italic);
        const int ex = lx + b.cx + one.cx + Trunc(4 * ScaleX);
        TextAt(ex, ly, "= A'");
        e = TextExtent("= A'");
        ReleaseFont();
        LabelFont(16, Times, Regular);
        TextAt(ex + e.cx, Trunc(ly + 9 * ScaleY), "2");
        ReleaseFont();
    }
    IndexedLabel({X[B1], Z[B], 8, -4, "B''"}, "1", 21, 16);
    IndexedLabel({X[A2], Z[A2], 8, -10, "A''"}, "2", 21, 16);
}

void TrueLengthAndInclination() {
    using namespace TrueLength;
    const double slopeTrue = (Z[A] - Z[B]) / (X[A] - X[B1]);
    Select(ThinPen(Black));
    DrawCircleArcBetweenSlopes(X[B1], Z[B], 30 * ScaleY, slopeTrue, 0, SecondToSecond);
    Labels(21, Times, Italic, {{X[B1], Z[B], -80, -100, "| AB |"}});
    Labels(21, Symbol, Regular, {{X[B1], Z[B], -46, -27, "a"}});
}

// ------------------------------------ scene 4: the true shape of ABC
void GivenTriangle() {
    using namespace TrueShape;
    OriginY = Sy(240);
    X[A] = 240 * Sx();
    Y[A] = 510 * Sy();
    Z[A] = 115 * Sy();
    X[B] = 120 * Sx();
    Y[B] = 420 * Sy();
    Z[B] = 50 * Sy();
    X[C] = 30 * Sx();
    Y[C] = 460 * Sy();
    Z[C] = 180 * Sy();
    TriangleFront = {PixelPoint(front.At(A)), PixelPoint(front.At(B)), PixelPoint(front.At(C))};
    TrianglePlan = {PixelPoint(plan.At(A)), PixelPoint(plan.At(B)), PixelPoint(plan.At(C))};
    const double slopeCBFront = front.Slope(C, B);
    const double slopeCBPlan = plan.Slope(C, B);
    X[L] = (Z[A] - Z[B]) / slopeCBFront + X[B];
    Y[L] = (X[L] - X[B]) * slopeCBPlan + Y[B];
    const double slopeAL = plan.Slope(A, L);
    X[HEnd] = X[C];
    Y[HEnd] = (X[HEnd] - X[A]) * slopeAL + Y[A];
    ClearScreen();
    Scene4X();
    Scene4Triangles();
    Text5_3Page4();
    SelectTextColour(BlackText);
    Labels(21, Times, Italic,
           {{X[A], Y[A], 6, -4, "A'"},
            {X[B], Y[B], -8, 4, "B'"},
            {X[C], Y[C], -26, -6, "C '"},
            {X[A], Z[A], 6, -10, "A''"},
            {X[B], Z[B], -8, -26, "B''"},
            {X[C], Z[C], -30, -6, "C ''"}});
}

void HorizontalOfTriangle() {
    using namespace TrueShape;
    Line(ThinPen(DarkBlue), X[A], Z[A], X[HEnd], Z[A]);
    plan.Line(ThinPen(DarkBlue), A, HEnd);
    Line(ThinPen(Green), X[L], Z[A], X[L], Y[L]);
    Labels(21, Times, Italic, {{X[HEnd], Y[HEnd], -20, -24, "h'"}, {X[HEnd], Z[A], -24, -24, "h''"}});
    Labels(18, Times, Italic, {{X[L], Y[L], 3, 3, "L'"}, {X[L], Z[A], 3, 3, "L''"}});
    Text5_3Page5();
    Sleep(800);
    Line(ThinPen(White), X[L], Z[A], X[L], Y[L]);
    Line(Pi1Pen, X[L], Z[A], X[L], Z[A] + Sy(53));
    Select(ThickPen(DarkBlue));
    front.Line(C, B);
    front.Line(C, A);
    // The erased link crossed X and h'': both are drawn again.
    Scene4X();
    Line(ThinPen(DarkBlue), X[A], Z[A], X[HEnd], Z[A]);
    plan.Line(ThinPen(DarkBlue), A, HEnd);
    plan.Line(ThickPen(DarkBlue), C, B);
    Labels(18, Times, Italic, {{X[L], Z[A], 3, 3, "L''"}});
}

void AxisThroughA() {
    using namespace TrueShape;
    Line(DashDotAxisPen, X[A], Z[B] - Sy(30), X[A], OriginY);
    IndexedLabel({Sx(215), Z[B], 0, -30, "i''"}, "1", 22, 15);
}

void TurnedL() {
    using namespace TrueShape;
    RadiusL = std::hypot(X[L] - X[A], Y[L] - Y[A]);
    Y[L1] = Y[A] - RadiusL;
    Line(ThinPen(DarkBlue), X[A], Y[A], X[A], Y[L1]);
    Select(ThinPen(Magenta));
    DrawArc(CurveBox::AboutDevice({X[A], Y[A]}, RadiusL, RadiusL), {X[A], Y[L1]}, {X[L], Y[L]});
    IndexedLabel({X[A], Y[L1], 4, -22, "L'"}, "1", 18, 13);
}

void TurnedTriangleInPlan() {
    using namespace TrueShape;
    RadiusB = std::hypot(X[B] - X[A], Y[B] - Y[A]);
    RadiusC = std::hypot(X[C] - X[A], Y[C] - Y[A]);
    const double lengthCL = std::hypot(X[C] - X[L], Y[C] - Y[L]);
    const Crossings c1Crossings = IntersectCircles({X[A], Y[A]}, RadiusC, {X[A], Y[L1]}, lengthCL);
    plan.Set(C1, c1Crossings.b);
    const double slopeL1C1 = (Y[C1] - Y[L1]) / (X[C1] - X[A]);
    const Crossings b1Crossings = IntersectLineCircle({X[A], Y[A]}, RadiusB, {X[C1], Y[C1]}, slopeL1C1);
    plan.Set(B1, b1Crossings.a);
    FirstTurnPlan = {PixelPoint(plan.At(A)), PixelPoint(plan.At(C1)), PixelPoint(plan.At(B1))};
    Fill(ThickPen(DarkBlue), Pi1Brush, FirstTurnPlan);
    Line(ThinPen(DarkBlue), X[A], Y[A], X[A], Y[L1]);
    Scene4FirstArcs();
    IndexedLabel({X[C1], Y[C1], -32, -20, "C '"}, "1");
    IndexedLabel({X[B1], Y[B1], 6, -22, "B'"}, "1");
}

void TurnedTriangleInFront() {
    using namespace TrueShape;
    Line(ThinPen(Green), X[C1], Y[C1], X[C1], Z[C]);
    Line(ThinPen(Green), X[B1], Y[B1], X[B1], Z[B]);
    Select(ThinPen(Magenta));
    DrawLine(X[C], Z[C], X[C1], Z[C]);
    DrawLine(X[B], Z[B], X[B1], Z[B]);
    Line(ThickPen(DarkBlue), X[C1], Z[C], X[B1], Z[B]);
    IndexedLabel({X[C1], Z[C], -34, 2, "C ''"}, "1");
    IndexedLabel({X[B1], Z[B], 4, -24, "B''"}, "1");
    Sleep(600);
    Line(ThinPen(White), X[C1], Y[C1], X[C1], Z[C]);
    Line(ThinPen(White), X[B1], Y[B1], X[B1], Z[B]);
    // The erased links crossed X, the paths and the arcs.
    Scene4X();
    Select(ThinPen(Magenta));
    DrawLine(X[C], Z[C], X[C1], Z[C]);
    DrawLine(X[B], Z[B], X[B1], Z[B]);
    Line(ThickPen(DarkBlue), X[C1], Z[C], X[B1], Z[B]);
    Fill(ThickPen(DarkBlue), Pi1Brush, FirstTurnPlan);
    Line(ThinPen(DarkBlue), X[A], Y[A], X[A], Y[L1]);
    Scene4FirstArcs();
}

void SecondAxis() {
    using namespace TrueShape;
    Line(DashDotAxisPen, X[B1], Y[A] + Sy(30), X[B1], OriginY);
    IndexedLabel({X[B1], Y[A], 6, 8, "i'"}, "2", 22, 15);
}

void TriangleTurnedLevelInFront() {
    using namespace TrueShape;
    RadiusC2 = std::hypot(X[B1] - X[C1], Z[B] - Z[C]);
    RadiusA2 = std::hypot(X[B1] - X[A], Z[B] - Z[A]);
    X[A2] = X[B1] + RadiusA2;
    Z[A2] = Z[B];
    X[C2] = X[B1] + RadiusC2;
    Z[C2] = Z[B];
    Line(ThickPen(DarkBlue), X[B1], Z[B], X[C2], Z[B]);
    Scene4SecondArcs();
    IndexedLabel({X[A2], Z[A2], -14, -24, "A''"}, "2");
    IndexedLabel({X[C2], Z[C2], -8, -24, "C ''"}, "2");
}

void TrueShapeInPlan() {
    using namespace TrueShape;
    SecondTurnPlan = {PixelPoint({X[A2], Y[A]}), PixelPoint({X[C2], Y[C1]}), PixelPoint(plan.At(B1))};
    Fill(ThickPen(DarkBlue), Pi1Brush, SecondTurnPlan);
    Line(ThinPen(Green), X[A2], Z[A2], X[A2], Y[A]);
    Line(ThinPen(Green), X[C2], Z[C2], X[C2], Y[C1]);
    Select(ThinPen(Magenta));
    DrawLine(X[A], Y[A], X[A2], Y[A]);
    DrawLine(X[C1], Y[C1], X[C2], Y[C1]);
    DrawArc(CurveBox::AboutDevice({X[B1], Z[B]}, RadiusC2, RadiusC2), {X[C1], Z[C]}, {X[C2], Z[C2]});
    IndexedLabel({X[A2], Y[A], -6, 4, "A'"}, "2");
    // B'1 is a corner of the true shape, whose fill went over its name.
    IndexedLabel({X[B1], Y[B1], 6, -22, "B'"}, "1");
    IndexedLabel({X[C2], Y[C1], 6, -22, "C '"}, "2");
}

void TrueShapeAndInclination() {
    using namespace TrueShape;
    const double slopeB1C1 = (Z[B] - Z[C]) / (X[B1] - X[C1]);
    Line(ThinPen(White), X[A2], Z[A2], X[A2], Y[A]);
    Line(ThinPen(White), X[C2], Z[C2], X[C2], Y[C1]);
    Line(Pi1Pen, X[A2], Y[L1], X[A2], Y[A]);
    Line(ThickPen(DarkBlue), X[B1], Y[B1], X[C2], Y[C1]);
    // The erased links crossed X, the paths and the arcs of the second
    // rotation and the edges of the true shape: all are drawn again.
    Scene4X();
    Select(ThinPen(Magenta));
    DrawLine(X[A], Y[A], X[A2], Y[A]);
    DrawLine(X[C1], Y[C1], X[C2], Y[C1]);
    Scene4SecondArcs();
    Select(ThickPen(DarkBlue));
    DrawLine(X[A2], Y[A], X[C2], Y[C1]);
    DrawLine(X[A2], Y[A], X[B1], Y[B1]);
    Line(ThickPen(DarkBlue), X[B1], Z[B], X[C2], Z[B]);
    Select(ThinPen(Black));
    DrawLine(X[C1], Z[C], X[C1] + Sx(28), Z[C]);
    DrawCircleArcBetweenSlopes(X[C1], Z[C], 17 * ScaleY, 0, slopeB1C1, FirstToFirst);
    Labels(20, Symbol, Regular, {{X[C1], Z[C], 19, -24, "a"}});
}

// clang-format off
const StepRoutine Steps[] = {PlanesAndAxisI, PointAAndItsAxis, CircleOfAInHorizontalPlane, PointTurningAboutVerticalAxis, TwoViewsOfVerticalTurn, TwoViewsTurning, PlanesForFrontalAxis, AxisPerpendicularToFrontalPlane, CircleOfAInFrontalPlane, PointTurningAboutFrontalAxis, TwoViewsOfFrontalTurn,
                              TwoViewsTurningAboutFrontalAxis, GivenSegmentAB, FirstAxisThroughA, SegmentTurnedToFrontal, SecondAxisThroughB1, SegmentTurnedToProjecting, TrueLengthAndInclination, GivenTriangle, HorizontalOfTriangle, AxisThroughA,
                              TurnedL, TurnedTriangleInPlan, TurnedTriangleInFront, SecondAxis, TriangleTurnedLevelInFront, TrueShapeInPlan, TrueShapeAndInclination};
// clang-format on

}  // namespace

void Illustration5_3() { RunStep(Steps); }
