// Illustration 15.32: angles that are right in reality although the
// picture shows them distorted.  Eight cases, each on a cleared screen:
// lines perpendicular to a vertical line (1), to a line parallel to the
// object plane and the picture (2), to a line through the principal point
// (3); angles whose sides vanish at the two distance points (4); the planes
// perpendicular to the lines through D (5); the vertical distance points of
// a vertical plane (6) and of the horizon (7); a right angle built on a
// segment of the object plane (8).  Points in design units in tx, ty; cases
// 1-4 and 8 convert them into the device copy, cases 5-7 move single device
// points of case 4.
#include "chapters/ch15/ch15_32.h"

#include <cmath>

namespace {

constexpr double R = 2.5;         // the radius of every point mark
constexpr Brush PlaneBrush22 = SecondCreamBrush;  // light yellow planes

const Drawing d(DesignUnits);

// The device point of a design position of the window, truncated as the
// device copy's entries are.
Pt DesignPt(double x, double y) { return ShiftedBy({0, 0}, x, y); }

// A plane of a figure: the polygon of device corners filled with the
// palette brush, outlined in ThinPen 14 (white); both stay selected.
void PlaneFill(Brush brush, std::initializer_list<Pt> corners) {
    Select(ThinPen(14));
    Select(brush);
    PolygonOf(corners);
}

// A label (height h design units, face, style) at p + (dx, dy) and its
// index (Times, height ih) at p + (ix, iy), the index moved right where
// the label's ink would reach into it, so that its ink begins a design unit
// after the label's (the "1" of a Π, whose width differs from face to
// face).  Each font is released after its text.
void LabelWithIndex(Pt p, double dx, double dy, const char* text, double h, int face, int style, double ix,
                    double iy, const char* index, double ih) {
    Labels(h, face, style, {LabelNear(p, dx, dy, text)});
    const PageFont font = {Trunc(h * Sy()), face, style}, indexFont = {Trunc(ih * Sy()), 0, 0};
    const double right = TextInk(font, Trunc(p.x + Sx(dx)), text).right;
    double x = Trunc(p.x + Sx(ix));
    const double lead = TextInk(indexFont, 0, index).left;
    if (x + lead < right + Sx(1)) x = Trunc(right + Sx(1) - lead + 0.999);
    Labels(ih, 0, 0, {{x, p.y, 0, iy, index}});
}

// The fonts of the labels: Symbol signs of 20 and 18.
#define Sign 20, 1, 0
#define Sign18 18, 1, 0

// The horizon of cases 1-7 across the whole client area at device y.
void HorizonLabel() { Labels(18, 3, {LabelNear({0, 0}, 10, ty[0] + 4, "h")}); }

// --------------------------------------------- case 1: a vertical line a
void ComputeCase1() {
    d.Set(0, 330, 300);
    d.Set(1, tx[0] - 150, ty[0]);
    d.Set(2, tx[0] + 150, ty[0]);
    ty[4] = ty[0] + 170 + 80 * std::sin(Radians(55)) + 5;
    d.Set(6, tx[2] - 40, ty[0] - 50);
    ty[5] = ty[4] - 30;
    d.Set(7, tx[2] - 40, ty[4] - 100);
    d.Set(8, tx[1] - 30, ty[0]);
    d.Set(9, tx[2] + 170, ty[0]);
    CopyTableToDevice(0, 99);
}

// The line a and its point A.
void VerticalLine() {
    Line(ThickPen(4), DevicePt(6), DeviceXY(6, 5));
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(7)}, R);
}

// The eight points of the horizon the lines through A vanish at.
constexpr double HorizonPoints1[] = {195, 245, 295, 345, 395, 485, 535, 585};

void Step0() {
    SetCaption("    15.32  Прямые  углы");
    SelectTextColour(BlackText);
    ComputeCase1();
    LineAcross(ThickPen(0), DevicePt(0).y);
    VerticalLine();
    HorizonLabel();
    const double xa = tx[7], yh = ty[0];
    Labels(18, 3, {LabelNear({0, 0}, xa + 7, yh - 45, "a"), LabelNear(DevicePt(7), 8, -8, "A")});
    LabelWithIndex({0, 0}, xa + 20, yh - 46, "^ P", 20, 1, 0, xa + 47, yh - 36, "1", 15);
    Text15_32Page1();
}

void Step1() {
    PlaneFill(PlaneBrush22, {DevicePt(7), DevicePt(8), DevicePt(9)});
    LineAcross(ThickPen(0), DevicePt(0).y);
    VerticalLine();
    Select(ThinPen(4));
    for (double x : HorizonPoints1) Line(DevicePt(7), {DesignPt(x, 0).x, DevicePt(0).y});
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(7)}, R);
    for (double x : HorizonPoints1) Dots(ThinPen(4), ColorBrush(14), {{DesignPt(x, 0).x, DevicePt(0).y}}, R);
    const double yh = ty[0];
    Labels(Sign, {LabelNear({0, 0}, 630, yh + 20, "S ^")});
    LabelWithIndex({0, 0}, 630, yh + 40, "S || P", 20, 1, 0, 667, yh + 50, "1", 15);
    Labels(18, 3, {LabelNear({0, 0}, 660, yh + 20, "a")});
}

// A line of the plane that misses A, in the pen and brush step 1 left.
void Step2() {
    const Pt end = {ShiftedBy(DevicePt(7), 170, 0).x, DevicePt(0).y};
    Line(ShiftedBy(DevicePt(7), -100, -65), end);
    Dot(end, R);
}

// ------------------------- case 2: a line parallel to both planes
void ComputeCase2() {
    d.Set(0, 330, 300);
    d.Set(3, tx[0] + 100, ty[0] + 150);
    d.Set(4, tx[3] + 240, ty[3]);
    d.Set(5, tx[3] + 110, ty[3]);
    d.Set(6, tx[0], ty[0] - 100);
    d.Set(7, tx[0], ty[0] + 240);
    d.Set(8, tx[0], ty[6] + 20);
    d.Set(9, tx[5], ty[5]);
    d.Set(10, tx[0], ty[7] - 20);
    CopyTableToDevice(0, 99);
}

void Step3() {
    ComputeCase2();
    ClearScreen();
    LineAcross(ThickPen(0), DevicePt(0).y);
    Line(ThickPen(4), DevicePt(3), DevicePt(4));
    Dots(ThinPen(4), ColorBrush(4), {DevicePt(0)}, R);
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(5)}, R);
    HorizonLabel();
    Labels(18, 3, {LabelNear(DevicePt(0), -15, -22, "P"), LabelNear(DevicePt(5), 4, 5, "A"), LabelNear(DevicePt(4), -30, -24, "a")});
    LabelWithIndex(DevicePt(4), -16, -25, "|| P", 20, 1, 0, 7, -14, "1", 15);
    Text15_32Page2();
}

// The vanishing line n of the planes perpendicular to a.
void LineN() { Line(ThickPen(4), DeviceXY(0, 6), DeviceXY(0, 7)); }

void Step4() {
    LineN();
    Labels(18, 3, {LabelNear({0, 0}, tx[0] - 15, 240, "n")});
}

constexpr double NPoints2[] = {240, 270, 320, 360, 400, 440, 470, 510};

void Step5() {
    PlaneFill(PlaneBrush22, {DevicePt(8), DevicePt(9), DevicePt(10)});
    LineAcross(ThickPen(0), DevicePt(0).y);
    LineN();
    Line(ThickPen(4), DevicePt(3), DevicePt(4));
    Dots(ThinPen(4), ColorBrush(4), {DevicePt(0)}, R);
    Select(ThinPen(4));
    for (double y : NPoints2) Line(DevicePt(5), {DevicePt(0).x, DesignPt(0, y).y});
    const Pt a = DesignPt(430, 475), b = DesignPt(330, 345);
    Line(a, b);
    for (double y : NPoints2) Dots(ThinPen(4), ColorBrush(14), {{DevicePt(0).x, DesignPt(0, y).y}}, R);
    Dots(ThinPen(4), ColorBrush(14), {b, DevicePt(5)}, R);
    const double yh = ty[0];
    Labels(18, 3, {LabelNear({0, 0}, 510, yh + 20, "a")});
    // Under it: the planes of the lines perpendicular to a are
    // perpendicular to the picture.
    Labels(Sign, {LabelNear({0, 0}, 480, yh + 20, "S ^")});
    LabelWithIndex({0, 0}, 480, yh + 40, "S ^ P", 20, 1, 0, 517, yh + 50, "0", 15);
}

// ----------------------- case 3: a line through the principal point
void ComputeCase3() {
    d.Set(0, 330, 300);
    d.Set(3, tx[0] - 230, ty[0] + 180);
    Lerp(d, 4, 0, 3, 0.8);
    d.Set(5, tx[4] - 100, ty[4] - 100);
    d.Set(6, tx[4] + 100, ty[4] + 100);
    d.Set(7, tx[4] + 105 * std::cos(Radians(30)), ty[4] + 105 * std::sin(Radians(30)));
    d.Set(8, 2 * tx[4] - tx[7], 2 * ty[4] - ty[7]);
    d.Set(9, tx[4] + 105 * std::cos(Radians(55)), ty[4] - 105 * std::sin(Radians(55)));
    d.Set(10, 2 * tx[4] - tx[9], 2 * ty[4] - ty[9]);
    d.Set(11, tx[8] + 5, ty[8] - 20);
    d.Set(12, tx[4] + 30, ty[4] + 95);
}

void Step6() {
    ComputeCase3();
    CopyTableToDevice(0, 99);
    ClearScreen();
    LineAcross(ThickPen(0), DevicePt(0).y);
    Dots(ThinPen(4), ColorBrush(4), {DevicePt(0)}, R);
    Line(ThickPen(4), DevicePt(3), DevicePt(0));
    Dots(ThinPen(4), ColorBrush(14), {ShiftedBy(DevicePt(4), 1, 0)}, R);
    HorizonLabel();
    const double xp = tx[0], yh = ty[0];
    Labels(18, 3, {LabelNear(DevicePt(0), -3, -22, "P"), LabelNear(DevicePt(4), 4, 3, "A"), LabelNear({0, 0}, xp - 60, yh + 50, "a")});
    LabelWithIndex({0, 0}, xp - 45, yh + 49, "^ P", 20, 1, 0, xp - 16, yh + 47, "0", 15);
    Text15_32Page3();
}

void Step7() {
    Select(ThinPen(14));
    Select(PlaneBrush22);
    DrawRectangle(DevicePt(5).x, DevicePt(5).y, DevicePt(6).x, DevicePt(6).y);
    Line(ThickPen(4), DevicePt(3), DevicePt(0));
    Select(ThinPen(4));
    const Pt a = DevicePt(4);
    Line({ShiftedBy(DevicePt(5), 5, 0).x, a.y}, {ShiftedBy(DevicePt(6), -5, 0).x, a.y});
    Line({a.x, ShiftedBy(DevicePt(5), 0, 5).y}, {a.x, ShiftedBy(DevicePt(6), 0, -5).y});
    Line(DevicePt(7), DevicePt(8));
    Line(DevicePt(9), DevicePt(10));
    Line(DevicePt(11), DevicePt(12));
    Dots(ThinPen(4), ColorBrush(14), {a}, R);
    Labels(18, 3, {LabelNear(DevicePt(4), 7, 7, "A")});
    const double x6 = tx[6], y3 = ty[3];
    Labels(Sign, {LabelNear({0, 0}, x6 + 10, y3 + 14, "S ^")});
    LabelWithIndex({0, 0}, x6 + 10, y3 + 36, "S || P", 20, 1, 0, x6 + 49, y3 + 34, "0", 15);
    Labels(18, 3, {LabelNear({0, 0}, x6 + 40, y3 + 15, "a")});
}

// ------------------ case 4: sides vanishing at the two distance points
void Step8() {
    // p3-p12 as in case 3 (A keeps the height of its line 1's end, the
    // labels a, b, m are set from its point 8).
    ComputeCase3();
    d.Set(1, tx[0] - 150, ty[0]);
    d.Set(2, tx[0] + 150, ty[0]);
    tx[7] = tx[0] + 30;
    d.Set(15, tx[0] - 20, ty[0] - 80);
    CopyTableToDevice(0, 99);
    ClearScreen();
    LineAcross(ThickPen(0), DevicePt(0).y);
    LabelBar(DevicePt(2), 5, 18, -22);
    Dots(ThinPen(4), ColorBrush(4), {DevicePt(0), DevicePt(1), DevicePt(2)}, R);
    Path(ThickPen(4), {DevicePt(1), DevicePt(7), DevicePt(2)});
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(7)}, R);
    HorizonLabel();
    Labels(18, 3, {LabelNear(DevicePt(0), -3, -22, "P"), LabelNear(DevicePt(1), -9, -22, "D"), LabelNear(DevicePt(2), 5, -22, "D"), LabelNear(DevicePt(7), 8, -5, "A"),
                 LabelNear({0, 0}, tx[7] + 42, ty[7] - 60, "b"), LabelNear({0, 0}, 210, ty[8] - 45, "a")});
    Text15_32Page4();
}

void Step9() {
    const Pt m = DesignPt(tx[2] + 70, ty[7] - 20);
    Select(ThickPen(4));
    Path({DevicePt(1), m, DevicePt(2)});
    Select(ThinPen(4));
    Dot(m, R);
    Labels(18, 3, {LabelNear(m, 8, -5, "M"), LabelNear({0, 0}, 312, ty[8] - 50, "m"), LabelNear({0, 0}, 528, 386.5, "k")});
    Labels(18, 3, {LabelNear({0, 0}, 630, 446.5, "a"), LabelNear({0, 0}, 658, 446.5, "b"), LabelNear({0, 0}, 628, 466.5, "m"),
                 LabelNear({0, 0}, 660, 466.5, "k"), LabelNear({0, 0}, 620, 486.5, "a,  b,  m,  k  ||")});
    Labels(Sign18, {LabelNear({0, 0}, 644, 446.5, "^"), LabelNear({0, 0}, 645, 466.5, "^")});
    LabelWithIndex({0, 0}, 718, 486.5, "P", 18, 1, 0, 731, 496.5, "1", 15);
}

// ------------------- case 5: the planes perpendicular to lines through D
// Entries of case 4's device copy are moved from here on: A is 7, B 15,
// the plane 50-53.
void SetDevice(int i, Pt p) { MoveDevicePt(i, p); }

void Case5Labels() {
    HorizonLabel();
    Labels(18, 3, {LabelNear(DevicePt(0), -3, -22, "P"), LabelNear(DevicePt(1), -12, -22, "D"), LabelNear(DevicePt(2), 5, -22, "D")});
}

void Step10() {
    const double xa8 = tx[7];
    SetDevice(7, ShiftedBy(DevicePt(7), -10, -60));
    SetDevice(50, DesignPt(tx[2], ty[0] - 140));
    SetDevice(51, DesignPt(tx[2], ty[0] + 220));
    SetDevice(52, DesignPt(xa8 - 70, ty[0] + 220));
    SetDevice(53, DesignPt(xa8 - 70, ty[0] - 140));
    ClearScreen();
    Select(PlaneBrush22);
    PolygonOf({DevicePt(50), DevicePt(51), DevicePt(52), DevicePt(53)});
    Line(ThickPen(4), DevicePt(50), DevicePt(51));
    Line(ThickPen(4), DevicePt(1), DevicePt(7));
    Dots(ThinPen(4), ColorBrush(4), {DevicePt(2), DevicePt(0), DevicePt(1)}, R);
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(7)}, R);
    LineAcross(ThickPen(0), DevicePt(0).y);
    LabelBar(DevicePt(2), 5, 18, -22);
    Case5Labels();
    Labels(18, 3, {LabelNear(DevicePt(7), -10, 5, "A"), LabelNear(DevicePt(1), 21, 30, "a"), LabelNear({0, 0}, 332, 530, "a"), LabelNear(DevicePt(2), 8, -80, "n")});
    Labels(Sign, {LabelNear({0, 0}, 300, 530, "S ^")});
    Text15_32Page5();
}

// A point of n (the vertical through D̄) at design height y.
Pt OnN(double y) { return {DevicePt(2).x, DesignPt(0, y).y}; }

void Step11() {
    Select(ThinPen(4));
    Select(ColorBrush(14));
    const double yh = ty[0];
    const double ys[] = {yh + 200, yh + 90, yh + 20, yh - 100};
    for (double y : ys) Line(DevicePt(7), OnN(y));
    Line(ShiftedBy(DeviceXY(7, 0), -20, -110), OnN(yh + 140));
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(7)}, R);
    for (double y : ys) Dots(ThinPen(4), ColorBrush(14), {OnN(y)}, R);
    Dots(ThinPen(4), ColorBrush(14), {OnN(yh + 140)}, R);
    Text15_32Page6();
}

void Step12() {
    const Pt c = OnN(ty[0] - 40);
    Select(ThickPen(4));
    Path({DevicePt(1), DevicePt(15), c});
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(15), c}, R);
    Labels(18, 3, {LabelNear(DevicePt(1), 60, -32, "b"), LabelNear(DevicePt(15), 5, -20, "B"), LabelNear(DeviceXY(7, 0), 53, -80, "c")});
    Text15_32Page7();
}

void Step13() {
    const Pt k = DesignPt(tx[1] + 38, ty[0] - 100), end = OnN(ty[0] + 175);
    Select(ThickPen(4));
    Path({DevicePt(1), k, end});
    Dots(ThinPen(4), ColorBrush(14), {k, end}, R);
    Labels(18, 3, {LabelNear(k, -19, -8, "K")});
    Text15_32Page8();
}

// -------------------------- case 6: the distance points of a vertical plane
// The device copy of case 4 seen in case 6: the horizon 50 lower, U and Ū
// above and below L at 155 units, D and D̄ on the horizon.
Pt Dd() { return DeviceXY(1, 0); }
Pt DBar() { return DeviceXY(2, 0); }
Pt Ldev() { return DeviceXY(3, 0); }
Pt PointU() { return DeviceXY(3, 1); }
Pt UBar() { return DeviceXY(3, 2); }

void Case6Frame() {
    LineAcross(ThickPen(0), DevicePt(0).y);
    LabelBar(UBar(), -20, -7, -20);
    LabelBar(DBar(), 5, 18, -22);
}

void Case6Labels(double pdx) {
    HorizonLabel();
    Labels(18, 3, {LabelNear(DevicePt(0), pdx, -22, "P"), LabelNear(UBar(), -20, -20, "U"), LabelNear(PointU(), -20, -8, "U"),
                 LabelNear(Dd(), -9, -22, "D"), LabelNear(DBar(), 5, -22, "D"), LabelNear(Ldev(), 5, -22, "L")});
}

void LineL() { Line(ThickPen(4), ShiftedBy(PointU(), 0, -20), ShiftedBy(UBar(), 0, 20)); }

void Step14() {
    ty[0] = 350;
    MoveDevicePt(0, {DevicePt(0).x, DevicePt(0).y + Sy(50)});
    const double yh = DevicePt(0).y;
    MoveDevicePt(1, {DevicePt(1).x, yh - Sy(155)});
    MoveDevicePt(2, {DevicePt(2).x, yh + Sy(155)});
    MoveDevicePt(3, {DevicePt(2).x + Sx(50), DevicePt(3).y});
    MoveDevicePt(7, {DevicePt(3).x + Sx(150), DevicePt(7).y});
    ClearScreen();
    Select(PlaneBrush22);
    const Pt a = DevicePt(7);
    const Pt lo = ShiftedBy(PointU(), 0, -15), hi = ShiftedBy({a.x, UBar().y}, 40, 15);
    DrawRectangle(Trunc(lo.x), Trunc(lo.y), Trunc(hi.x), Trunc(hi.y));
    Case6Frame();
    LineL();
    Select(ThickPen(4));
    Path({PointU(), a, UBar()});
    Dots(ThinPen(4), ColorBrush(4), {DevicePt(0), Dd(), DBar(), PointU(), UBar(), Ldev()}, R);
    Dots(ThinPen(4), ColorBrush(14), {a}, R);
    Case6Labels(8);
    Labels(18, 3, {LabelNear(Ldev(), 8, -90, "l"), LabelNear(DevicePt(7), 8, -5, "A"), LabelNear(DevicePt(7), -75, 30, "a"), LabelNear(DevicePt(7), -80, -155, "b")});
    LabelWithIndex({a.x, PointU().y}, -20, -5, "S ^ P", 20, 1, 0, 22, 5, "1", 15);
    Text15_32Page9();
}

void Step15() {
    SetDevice(7, ShiftedBy(DBar(), 250, -100));
    ClearScreen();
    Case6Frame();
    LineL();
    Select(ThickPen(4));
    Path({PointU(), DevicePt(7), UBar()});
    Dots(ThinPen(4), ColorBrush(4), {DevicePt(0), Dd(), DBar(), PointU(), UBar(), Ldev()}, R);
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(7)}, R);
    Case6Labels(-8);
    Labels(18, 3, {LabelNear(DevicePt(7), 8, -5, "K")});
    Text15_32Page10();
}

void Step16() {
    SetDevice(8, ShiftedBy(UBar(), -290, -70));
    const double w = ScreenWidth, yu = UBar().y;
    Select(ThinPen(14));
    Select(PlaneBrush22);
    DrawRectangle(0, Trunc(ShiftedBy(UBar(), 0, -100).y), ScreenWidth, Trunc(yu));
    LineL();
    Line(ThickPen(4), {0, yu}, {w, yu});
    Select(ThickPen(4));
    Line(DevicePt(7), UBar());
    Line(PointU(), DevicePt(8));
    Dots(ThinPen(4), ColorBrush(4), {UBar()}, R);
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(7), DevicePt(8)}, R);
    LabelBar(UBar(), -21, -6, -20);
    Labels(18, 3, {LabelNear(UBar(), -23, -20, "U"), LabelNear({DesignPt(tx[0] - 280, 0).x, yu}, 0, -20, "n"),
                 LabelNear({DesignPt(730, 0).x, yu}, 0, -24, "U - N"), LabelNear(DevicePt(8), -20, -15, "N")});
    Labels(Sign, {LabelNear({DesignPt(699, 0).x, yu}, 0, -25, "W ^")});
    Text15_32Page11();
}

void Step17() {
    Select(ThinPen(4));
    Select(ColorBrush(14));
    const double yu = UBar().y, xp = tx[0];
    const double xs[] = {DesignPt(xp - 200, 0).x, DesignPt(xp - 70, 0).x, DesignPt(xp + 20, 0).x, ShiftedBy(Ldev(), -50, 0).x};
    for (double x : xs) Line(DevicePt(8), {x, yu});
    const Pt a = {DesignPt(xp - 120, 0).x, yu};
    Line(a, ShiftedBy(UBar(), -20, -90));
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(8)}, R);
    for (double x : xs) Dots(ThinPen(4), ColorBrush(14), {{x, yu}}, R);
    Dots(ThinPen(4), ColorBrush(14), {a}, R);
    const Pt b = {DesignPt(xp + 60, 0).x, yu};
    Line(ThickPen(4), DevicePt(8), b);
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(8), b}, R);
    Text15_32Page12();
}

// ------------------- case 7: sides vanishing beside the vertical distance points
constexpr double DimensionX = 700;

void Case7Points() {
    SetDevice(20, {DesignPt(320, 0).x, DevicePt(1).y});
    SetDevice(21, DesignPt(450, ty[0] + 80));
    SetDevice(22, {DesignPt(600, 0).x, DevicePt(2).y});
}

void Step18() {
    Case7Points();
    ClearScreen();
    LineAcross(ThickPen(0), DevicePt(0).y);
    LabelBar(DBar(), 2, 15, -22);
    const double x = DesignPt(DimensionX, 0).x, yh = DevicePt(0).y;
    Select(ThinPen(0));
    Line({x, UBar().y}, {x, yh});
    Line({x, PointU().y}, {x, yh});
    // The arrowheads take their tips in design units.
    const double yU = ty[0] - 155, yUbar = ty[0] + 155;
    DrawCircleNeedle(DimensionX, yU, 12, 900, 1);
    DrawCircleNeedle(DimensionX, ty[0], 12, 900, 0);
    DrawCircleNeedle(DimensionX, yUbar, 12, 900, 0);
    DrawCircleNeedle(DimensionX, ty[0], 12, 900, 1);
    Dots(ThinPen(4), ColorBrush(4), {DevicePt(0), Dd(), DBar()}, R);
    const double w = ScreenWidth;
    Line(ThickPen(4), {0, PointU().y}, {w, PointU().y});
    Line(ThickPen(4), {0, UBar().y}, {w, UBar().y});
    Path(ThickPen(4), {DevicePt(20), DevicePt(21), DevicePt(22)});
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(20), DevicePt(22), DevicePt(21)}, R);
    HorizonLabel();
    Labels(18, 3, {LabelNear(DevicePt(0), -8, -22, "P"), LabelNear(Dd(), -9, -22, "D"), LabelNear(DBar(), 2, -22, "D"),
                 LabelNear({0, 0}, 655, ty[0] - 90, "| SP |"), LabelNear({0, 0}, 655, ty[0] + 80, "| SP |"),
                 LabelNear({0, 0}, 425, ty[0] + 72, "M")});
    Labels(16, 0, 0, {LabelNear(DevicePt(20), -9, 4, "1"), LabelNear(DevicePt(22), 0, -22, "2")});
    Text15_32Page13();
}

void Step19() {
    Case7Points();
    PlaneFill(PlaneBrush22, {DevicePt(20), DevicePt(21), DevicePt(22)});
    Line(ThickPen(6), DevicePt(20), DevicePt(22));
    Path(ThickPen(4), {DevicePt(20), DevicePt(21), DevicePt(22)});
    LineAcross(ThickPen(0), DevicePt(0).y);
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(20), DevicePt(22), DevicePt(21)}, R);
}

// ------------------------------- case 8: a right angle on a segment AB
constexpr double Base1 = 515, Base2 = 545;

void ComputeCase8() {
    d.Set(0, 240, 320);
    tx[1] = tx[0] - 150;
    ty[1] = ty[0] - 160;
    d.Set(2, tx[0] + 120, ty[0] + 140);
    d.Set(3, tx[2] - 70, ty[2] - 50);
    const double kab = d.Slope(2, 3);
    MeetLevel(4, 2, kab, ty[0]);
    const double kue = (ty[4] - ty[1]) / (tx[4] - tx[0]);
    const Pt meet = IntersectLines(tx[0], ty[1], -1 / kue, 0, ty[0], 0);
    d.Set(5, meet.x, meet.y);
    d.Set(6, 0.4 * tx[2] + 0.6 * tx[5], 0.4 * ty[2] + 0.6 * ty[5]);
    const double n[] = {40, 80, 120, -40, -80, -120, 135, -145, 100};
    for (int i = 0; i < 9; ++i) d.Set(7 + i, tx[5], ty[0] + n[i]);
    d.Set(16, 0.7 * tx[5] + 0.3 * tx[2], 0.7 * ty[11] + 0.3 * ty[2]);
    d.Set(17, 1.1 * tx[16] - 0.1 * tx[5], 1.1 * ty[16] - 0.1 * ty[15]);
    ty[18] = Base1;
    MeetLevel(19, 2, kab, Base1);
    ty[30] = Base2;
    tx[31] = tx[2];
    ty[31] = ty[2] + (tx[2] - tx[3]) * kab;
    MeetLevel(32, 4, (ty[4] - ty[31]) / (tx[4] - tx[2]), Base2);
    CopyTableToDevice(0, 99);
}

// Lines of this case end at design x 600.
void ShortLine(double y) { Line(ThinPen(0), DesignPt(0, y), DesignPt(600, y)); }
Pt D8() { return DeviceXY(1, 0); }
Pt U8() { return DeviceXY(0, 1); }
Pt OnN8(int i) { return DeviceXY(5, i); }

void Step20() {
    ComputeCase8();
    ClearScreen();
    ShortLine(ty[0]);
    Dots(ThinPen(4), ColorBrush(4), {DevicePt(0), D8()}, R);
    Line(ThickPen(4), DevicePt(2), DevicePt(3));
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(2), DevicePt(3)}, R);
    Labels(18, 3, {LabelNear({0, 0}, 10, ty[0] + 4, "h"), LabelNear(DevicePt(0), 8, -22, "P"), LabelNear(D8(), -4, -22, "D"),
                 LabelNear(DevicePt(2), -5, -25, "A"), LabelNear(DevicePt(3), -2, -22, "B")});
    Text15_32Page14();
}

void Step21() {
    Line(ThinPen(4), DevicePt(3), DevicePt(4));
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(3), DevicePt(4)}, R);
    Labels(18, 3, {LabelNear(DevicePt(4), -12, -22, "E")});
    Text15_32Page15();
}

void Step22() {
    Line(ThinPen(2), DevicePt(0), U8());
    Dots(ThinPen(4), ColorBrush(4), {U8()}, R);
    Labels(18, 3, {LabelNear(U8(), -22, -8, "U")});
}

void Step23() {
    Line(ThinPen(4), DevicePt(4), U8());
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(4)}, R);
}

void Step24() {
    Line(ThinPen(4), U8(), DevicePt(5));
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(5)}, R);
    Labels(18, 3, {LabelNear(DevicePt(5), 7, -22, "F")});
}

void Step25() {
    Line(ThinPen(4), DevicePt(5), DevicePt(2));
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(5), DevicePt(2)}, R);
}

void Step26() {
    Line(ThickPen(4), DevicePt(2), DevicePt(6));
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(2), DevicePt(6)}, R);
    Labels(18, 3, {LabelNear(DevicePt(6), 2, -1, "C")});
}

void LineN8() { Line(ThickPen(4), ShiftedBy(DevicePt(5), 0, 180), ShiftedBy(DevicePt(5), 0, -180)); }

void Step27() {
    LineN8();
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(5)}, R);
    Labels(18, 3, {LabelNear(DevicePt(5), 8, 150, "n")});
}

void Step28() {
    SetDevice(20, DevicePt(2));
    SetDevice(21, OnN8(13));
    SetDevice(22, OnN8(14));
    PlaneFill(PlaneBrush22, {DevicePt(20), DevicePt(21), DevicePt(22)});
    ShortLine(ty[0]);
    LineN8();
    Line(ThickPen(4), DevicePt(2), DevicePt(6));
    Select(ThinPen(4));
    Select(ColorBrush(14));
    Line(U8(), DevicePt(5));
    Line(DevicePt(6), DevicePt(5));
    for (int i = 7; i <= 12; ++i) Line(DevicePt(2), OnN8(i));
    Line(OnN8(15), DevicePt(17));
    Dots(ThinPen(4), ColorBrush(14), {D8(), U8(), DevicePt(2), DevicePt(6), DevicePt(5)}, R);
    for (int i = 7; i <= 12; ++i) Dots(ThinPen(4), ColorBrush(14), {OnN8(i)}, R);
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(2), OnN8(15), DevicePt(16)}, R);
    Labels(18, 3, {LabelNear(DevicePt(6), 2, -1, "C"), LabelNear(OnN8(14), -52, 30, "AB")});
    Labels(Sign18, {LabelNear(OnN8(14), -80, 30, "S ^")});
}

void Step29() {
    ShortLine(Base1);
    Line(ThinPen(4), DevicePt(2), DevicePt(19));
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(2)}, R);
    Labels(18, 3, {LabelNear({0, 0}, 10, Base1 - 20, "k")});
}

// The first base line, its label and the trace line A T go again in white;
// the picture is then shown with the base line 30 units lower, the angle
// parallel to the object plane.
void Step30() {
    Select(ThinPen(14));
    const Pt lo = DesignPt(0, Base1 - 20), hi = DesignPt(30, Base1);
    DrawRectangle(Trunc(lo.x), Trunc(lo.y), Trunc(hi.x), Trunc(hi.y));
    Line(DesignPt(0, Base1), DesignPt(600, Base1));
    Line(DevicePt(2), DevicePt(19));
    Dot(DeviceXY(19, 18), R);
    Line(ThinPen(2), DevicePt(2), DeviceXY(2, 31));
    Line(ThinPen(4), DevicePt(4), DevicePt(32));
    ShortLine(Base2);
    Labels(18, 3, {LabelNear({0, 0}, 10, Base2 - 20, "k")});
}

const StepRoutine Steps[] = {Step0,  Step1,  Step2,  Step3,  Step4,  Step5,  Step6,  Step7,
                                      Step8,  Step9,  Step10, Step11, Step12, Step13, Step14, Step15,
                                      Step16, Step17, Step18, Step19, Step20, Step21, Step22, Step23,
                                      Step24, Step25, Step26, Step27, Step28, Step29, Step30};

}  // namespace

void Illustration15_32() { RunStep(Steps); }
