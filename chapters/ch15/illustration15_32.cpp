// Illustration 15.32: angles that are right in reality although the
// picture shows them distorted.  Eight cases, each on a cleared screen:
// lines perpendicular to a vertical line (1), to a line parallel to the
// object plane and the picture (2), to a line through the principal point
// (3); angles whose sides vanish at the two distance points (4); the planes
// perpendicular to the lines through D (5); the vertical distance points of
// a vertical plane (6) and of the horizon (7); a right angle built on a
// segment of the object plane (8).  Points in design units in tx, ty; cases
// 1-4 and 8 convert them into QuadPts, cases 5-7 move single device points
// of case 4.
#include "chapters/ch15/ch15_32.h"

#include <cmath>

namespace {

constexpr int StepCount = 31;
constexpr double R = 2.5;         // the radius of every point mark
constexpr int PlaneBrush22 = 22;  // light yellow planes

const Drawing d(DesignUnits);
const Slots q;

// The fonts of the labels: Symbol signs of 20 and 18.
#define Sign 20, 1, 0
#define Sign18 18, 1, 0

// The horizon of cases 1-7 across the whole client area at device y.
void Horizon(double y) { Line(Thick(0), {0, y}, {static_cast<double>(ScreenWidth), y}); }
void HorizonLabel() { Letters(18, {DesignLabel(10, ty[0] + 4, "h")}); }

// --------------------------------------------- case 1: a vertical line a
void ComputeCase1() {
    d.Set(0, 330, 300);
    d.Set(1, tx[0] - 150, ty[0]);
    d.Set(2, tx[0] + 150, ty[0]);
    ty[4] = ty[0] + 170 + 80 * std::sin(55 * Pi / 180) + 5;
    d.Set(6, tx[2] - 40, ty[0] - 50);
    ty[5] = ty[4] - 30;
    d.Set(7, tx[2] - 40, ty[4] - 100);
    d.Set(8, tx[1] - 30, ty[0]);
    d.Set(9, tx[2] + 170, ty[0]);
    ToDevice15(0, 99);
}

// The line a and its point A.
void VerticalLine() {
    Line(Thick(4), q.P(6), q.XY(6, 5));
    OpenDots({q.P(7)}, R);
}

// The eight points of the horizon the lines through A vanish at.
constexpr double HorizonPoints1[] = {195, 245, 295, 345, 395, 485, 535, 585};

void Step0() {
    SetCaption("    15.32  Прямые  углы");
    SetTextColor(ScreenDC, 0);
    ComputeCase1();
    Horizon(q.P(0).y);
    VerticalLine();
    HorizonLabel();
    const double xa = tx[7], yh = ty[0];
    Letters(18, {DesignLabel(xa + 7, yh - 45, "a"), L(7, 8, -8, "A")});
    LabelWithIndex({0, 0}, xa + 20, yh - 46, "^ P", 20, 1, 0, xa + 47, yh - 36, "1", 15);
    Text15_32Page1();
}

void Step1() {
    PlaneFill(PlaneBrush22, {q.P(7), q.P(8), q.P(9)});
    Horizon(q.P(0).y);
    VerticalLine();
    SelectSlot(Thin(4));
    for (double x : HorizonPoints1) Line(q.P(7), {DesignPt(x, 0).x, q.P(0).y});
    OpenDots({q.P(7)}, R);
    for (double x : HorizonPoints1) OpenDots({{DesignPt(x, 0).x, q.P(0).y}}, R);
    const double yh = ty[0];
    Labels(Sign, {DesignLabel(630, yh + 20, "S ^")});
    LabelWithIndex({0, 0}, 630, yh + 40, "S || P", 20, 1, 0, 667, yh + 50, "1", 15);
    Letters(18, {DesignLabel(660, yh + 20, "a")});
}

// A line of the plane that misses A, in the pen and brush step 1 left.
void Step2() {
    const Pt end = {At(q.P(7), 170, 0).x, q.P(0).y};
    Line(At(q.P(7), -100, -65), end);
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
    ToDevice15(0, 99);
}

void Step3() {
    ComputeCase2();
    ClearScreen();
    Horizon(q.P(0).y);
    Line(Thick(4), q.P(3), q.P(4));
    GivenDots({q.P(0)}, R);
    OpenDots({q.P(5)}, R);
    HorizonLabel();
    Letters(18, {L(0, -15, -22, "P"), L(5, 4, 5, "A"), L(4, -30, -24, "a")});
    LabelWithIndex(q.P(4), -16, -25, "|| P", 20, 1, 0, 7, -14, "1", 15);
    Text15_32Page2();
}

// The vanishing line n of the planes perpendicular to a.
void LineN() { Line(Thick(4), q.XY(0, 6), q.XY(0, 7)); }

void Step4() {
    LineN();
    Letters(18, {DesignLabel(tx[0] - 15, 240, "n")});
}

constexpr double NPoints2[] = {240, 270, 320, 360, 400, 440, 470, 510};

void Step5() {
    PlaneFill(PlaneBrush22, {q.P(8), q.P(9), q.P(10)});
    Horizon(q.P(0).y);
    LineN();
    Line(Thick(4), q.P(3), q.P(4));
    GivenDots({q.P(0)}, R);
    SelectSlot(Thin(4));
    for (double y : NPoints2) Line(q.P(5), {q.P(0).x, DesignPt(0, y).y});
    const Pt a = DesignPt(430, 475), b = DesignPt(330, 345);
    Line(a, b);
    for (double y : NPoints2) OpenDots({{q.P(0).x, DesignPt(0, y).y}}, R);
    OpenDots({b, q.P(5)}, R);
    const double yh = ty[0];
    Letters(18, {DesignLabel(510, yh + 20, "a")});
    // Under it: the planes of the lines perpendicular to a are
    // perpendicular to the picture.
    Labels(Sign, {DesignLabel(480, yh + 20, "S ^")});
    LabelWithIndex({0, 0}, 480, yh + 40, "S ^ P", 20, 1, 0, 517, yh + 50, "0", 15);
}

// ----------------------- case 3: a line through the principal point
void ComputeCase3() {
    d.Set(0, 330, 300);
    d.Set(3, tx[0] - 230, ty[0] + 180);
    Lerp(d, 4, 0, 3, 0.8);
    d.Set(5, tx[4] - 100, ty[4] - 100);
    d.Set(6, tx[4] + 100, ty[4] + 100);
    d.Set(7, tx[4] + 105 * std::cos(30 * Pi / 180), ty[4] + 105 * std::sin(30 * Pi / 180));
    d.Set(8, 2 * tx[4] - tx[7], 2 * ty[4] - ty[7]);
    d.Set(9, tx[4] + 105 * std::cos(55 * Pi / 180), ty[4] - 105 * std::sin(55 * Pi / 180));
    d.Set(10, 2 * tx[4] - tx[9], 2 * ty[4] - ty[9]);
    d.Set(11, tx[8] + 5, ty[8] - 20);
    d.Set(12, tx[4] + 30, ty[4] + 95);
}

void Step6() {
    ComputeCase3();
    ToDevice15(0, 99);
    ClearScreen();
    Horizon(q.P(0).y);
    GivenDots({q.P(0)}, R);
    Line(Thick(4), q.P(3), q.P(0));
    OpenDots({At(q.P(4), 1, 0)}, R);
    HorizonLabel();
    const double xp = tx[0], yh = ty[0];
    Letters(18, {L(0, -3, -22, "P"), L(4, 4, 3, "A"), DesignLabel(xp - 60, yh + 50, "a")});
    LabelWithIndex({0, 0}, xp - 45, yh + 49, "^ P", 20, 1, 0, xp - 16, yh + 47, "0", 15);
    Text15_32Page3();
}

void Step7() {
    SelectSlot(Thin(14));
    SelectSlot(PlaneBrush22);
    Rectangle(ScreenDC, q.P(5).x, q.P(5).y, q.P(6).x, q.P(6).y);
    Line(Thick(4), q.P(3), q.P(0));
    SelectSlot(Thin(4));
    const Pt a = q.P(4);
    Line({At(q.P(5), 5, 0).x, a.y}, {At(q.P(6), -5, 0).x, a.y});
    Line({a.x, At(q.P(5), 0, 5).y}, {a.x, At(q.P(6), 0, -5).y});
    q.Line(7, 8);
    q.Line(9, 10);
    q.Line(11, 12);
    OpenDots({a}, R);
    Letters(18, {L(4, 7, 7, "A")});
    const double x6 = tx[6], y3 = ty[3];
    Labels(Sign, {DesignLabel(x6 + 10, y3 + 14, "S ^")});
    LabelWithIndex({0, 0}, x6 + 10, y3 + 36, "S || P", 20, 1, 0, x6 + 49, y3 + 34, "0", 15);
    Letters(18, {DesignLabel(x6 + 40, y3 + 15, "a")});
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
    ToDevice15(0, 99);
    ClearScreen();
    Horizon(q.P(0).y);
    LabelBar(q.P(2), 5, 18, -22);
    GivenDots({q.P(0), q.P(1), q.P(2)}, R);
    q.Path(Thick(4), {1, 7, 2});
    OpenDots({q.P(7)}, R);
    HorizonLabel();
    Letters(18, {L(0, -3, -22, "P"), L(1, -9, -22, "D"), L(2, 5, -22, "D"), L(7, 8, -5, "A"),
                 DesignLabel(tx[7] + 42, ty[7] - 60, "b"), DesignLabel(210, ty[8] - 45, "a")});
    Text15_32Page4();
}

void Step9() {
    const Pt m = DesignPt(tx[2] + 70, ty[7] - 20);
    SelectSlot(Thick(4));
    Path({q.P(1), m, q.P(2)});
    SelectSlot(Thin(4));
    Dot(m, R);
    Letters(18, {L(m, 8, -5, "M"), DesignLabel(312, ty[8] - 50, "m"), DesignLabel(528, 386.5, "k")});
    Letters(18, {DesignLabel(630, 446.5, "a"), DesignLabel(658, 446.5, "b"), DesignLabel(628, 466.5, "m"),
                 DesignLabel(660, 466.5, "k"), DesignLabel(620, 486.5, "a,  b,  m,  k  ||")});
    Labels(Sign18, {DesignLabel(644, 446.5, "^"), DesignLabel(645, 466.5, "^")});
    LabelWithIndex({0, 0}, 718, 486.5, "P", 18, 1, 0, 731, 496.5, "1", 15);
}

// ------------------- case 5: the planes perpendicular to lines through D
// Entries of case 4's device copy are moved from here on: A is 7, B 15,
// the plane 50-53.
void SetDevice(int i, Pt p) {
    QuadPts[i].x = Trunc(p.x);
    QuadPts[i].y = Trunc(p.y);
}

void Case5Labels() {
    HorizonLabel();
    Letters(18, {L(0, -3, -22, "P"), L(1, -12, -22, "D"), L(2, 5, -22, "D")});
}

void Step10() {
    const double xa8 = tx[7];
    SetDevice(7, At(q.P(7), -10, -60));
    SetDevice(50, DesignPt(tx[2], ty[0] - 140));
    SetDevice(51, DesignPt(tx[2], ty[0] + 220));
    SetDevice(52, DesignPt(xa8 - 70, ty[0] + 220));
    SetDevice(53, DesignPt(xa8 - 70, ty[0] - 140));
    ClearScreen();
    SelectSlot(PlaneBrush22);
    q.Polygon({50, 51, 52, 53});
    q.Line(Thick(4), 50, 51);
    q.Line(Thick(4), 1, 7);
    GivenDots({q.P(2), q.P(0), q.P(1)}, R);
    OpenDots({q.P(7)}, R);
    Horizon(q.P(0).y);
    LabelBar(q.P(2), 5, 18, -22);
    Case5Labels();
    Letters(18, {L(7, -10, 5, "A"), L(1, 21, 30, "a"), DesignLabel(332, 530, "a"), L(2, 8, -80, "n")});
    Labels(Sign, {DesignLabel(300, 530, "S ^")});
    Text15_32Page5();
}

// A point of n (the vertical through D̄) at design height y.
Pt OnN(double y) { return {q.P(2).x, DesignPt(0, y).y}; }

void Step11() {
    SelectSlot(Thin(4));
    SelectSlot(ColorBrush(14));
    const double yh = ty[0];
    const double ys[] = {yh + 200, yh + 90, yh + 20, yh - 100};
    for (double y : ys) Line(q.P(7), OnN(y));
    Line(At(q.XY(7, 0), -20, -110), OnN(yh + 140));
    OpenDots({q.P(7)}, R);
    for (double y : ys) OpenDots({OnN(y)}, R);
    OpenDots({OnN(yh + 140)}, R);
    Text15_32Page6();
}

void Step12() {
    const Pt c = OnN(ty[0] - 40);
    SelectSlot(Thick(4));
    Path({q.P(1), q.P(15), c});
    OpenDots({q.P(15), c}, R);
    Letters(18, {L(1, 60, -32, "b"), L(15, 5, -20, "B"), L(q.XY(7, 0), 53, -80, "c")});
    Text15_32Page7();
}

void Step13() {
    const Pt k = DesignPt(tx[1] + 38, ty[0] - 100), end = OnN(ty[0] + 175);
    SelectSlot(Thick(4));
    Path({q.P(1), k, end});
    OpenDots({k, end}, R);
    Letters(18, {L(k, -19, -8, "K")});
    Text15_32Page8();
}

// -------------------------- case 6: the distance points of a vertical plane
// The device copy of case 4 seen in case 6: the horizon 50 lower, U and Ū
// above and below L at 155 units, D and D̄ on the horizon.
Pt Dd() { return q.XY(1, 0); }
Pt DBar() { return q.XY(2, 0); }
Pt Ldev() { return q.XY(3, 0); }
Pt U() { return q.XY(3, 1); }
Pt UBar() { return q.XY(3, 2); }

void Case6Frame() {
    Horizon(q.P(0).y);
    LabelBar(UBar(), -20, -7, -20);
    LabelBar(DBar(), 5, 18, -22);
}

void Case6Labels(double pdx) {
    HorizonLabel();
    Letters(18, {L(0, pdx, -22, "P"), L(UBar(), -20, -20, "U"), L(U(), -20, -8, "U"),
                 L(Dd(), -9, -22, "D"), L(DBar(), 5, -22, "D"), L(Ldev(), 5, -22, "L")});
}

void LineL() { Line(Thick(4), At(U(), 0, -20), At(UBar(), 0, 20)); }

void Step14() {
    ty[0] = 350;
    QuadPts[0].y = Trunc(QuadPts[0].y + Sy(50));
    const double yh = QuadPts[0].y;
    QuadPts[1].y = Trunc(yh - Sy(155));
    QuadPts[2].y = Trunc(yh + Sy(155));
    QuadPts[3].x = Trunc(QuadPts[2].x + Sx(50));
    QuadPts[7].x = Trunc(QuadPts[3].x + Sx(150));
    ClearScreen();
    SelectSlot(PlaneBrush22);
    const Pt a = q.P(7);
    const Pt lo = At(U(), 0, -15), hi = At({a.x, UBar().y}, 40, 15);
    Rectangle(ScreenDC, Trunc(lo.x), Trunc(lo.y), Trunc(hi.x), Trunc(hi.y));
    Case6Frame();
    LineL();
    SelectSlot(Thick(4));
    Path({U(), a, UBar()});
    GivenDots({q.P(0), Dd(), DBar(), U(), UBar(), Ldev()}, R);
    OpenDots({a}, R);
    Case6Labels(8);
    Letters(18, {L(Ldev(), 8, -90, "l"), L(7, 8, -5, "A"), L(7, -75, 30, "a"), L(7, -80, -155, "b")});
    LabelWithIndex({a.x, U().y}, -20, -5, "S ^ P", 20, 1, 0, 22, 5, "1", 15);
    Text15_32Page9();
}

void Step15() {
    SetDevice(7, At(DBar(), 250, -100));
    ClearScreen();
    Case6Frame();
    LineL();
    SelectSlot(Thick(4));
    Path({U(), q.P(7), UBar()});
    GivenDots({q.P(0), Dd(), DBar(), U(), UBar(), Ldev()}, R);
    OpenDots({q.P(7)}, R);
    Case6Labels(-8);
    Letters(18, {L(7, 8, -5, "K")});
    Text15_32Page10();
}

void Step16() {
    SetDevice(8, At(UBar(), -290, -70));
    const double w = ScreenWidth, yu = UBar().y;
    SelectSlot(Thin(14));
    SelectSlot(PlaneBrush22);
    Rectangle(ScreenDC, 0, Trunc(At(UBar(), 0, -100).y), ScreenWidth, Trunc(yu));
    LineL();
    Line(Thick(4), {0, yu}, {w, yu});
    SelectSlot(Thick(4));
    Line(q.P(7), UBar());
    Line(U(), q.P(8));
    GivenDots({UBar()}, R);
    OpenDots({q.P(7), q.P(8)}, R);
    LabelBar(UBar(), -21, -6, -20);
    Letters(18, {L(UBar(), -23, -20, "U"), L({DesignPt(tx[0] - 280, 0).x, yu}, 0, -20, "n"),
                 L({DesignPt(730, 0).x, yu}, 0, -24, "U - N"), L(8, -20, -15, "N")});
    Labels(Sign, {L({DesignPt(699, 0).x, yu}, 0, -25, "W ^")});
    Text15_32Page11();
}

void Step17() {
    SelectSlot(Thin(4));
    SelectSlot(ColorBrush(14));
    const double yu = UBar().y, xp = tx[0];
    const double xs[] = {DesignPt(xp - 200, 0).x, DesignPt(xp - 70, 0).x, DesignPt(xp + 20, 0).x, At(Ldev(), -50, 0).x};
    for (double x : xs) Line(q.P(8), {x, yu});
    const Pt a = {DesignPt(xp - 120, 0).x, yu};
    Line(a, At(UBar(), -20, -90));
    OpenDots({q.P(8)}, R);
    for (double x : xs) OpenDots({{x, yu}}, R);
    OpenDots({a}, R);
    const Pt b = {DesignPt(xp + 60, 0).x, yu};
    Line(Thick(4), q.P(8), b);
    OpenDots({q.P(8), b}, R);
    Text15_32Page12();
}

// ------------------- case 7: sides vanishing beside the vertical distance points
constexpr double DimensionX = 700;

void Case7Points() {
    SetDevice(20, {DesignPt(320, 0).x, static_cast<double>(QuadPts[1].y)});
    SetDevice(21, DesignPt(450, ty[0] + 80));
    SetDevice(22, {DesignPt(600, 0).x, static_cast<double>(QuadPts[2].y)});
}

void Step18() {
    Case7Points();
    ClearScreen();
    Horizon(q.P(0).y);
    LabelBar(DBar(), 2, 15, -22);
    const double x = DesignPt(DimensionX, 0).x, yh = q.P(0).y;
    SelectSlot(Thin(0));
    Line({x, UBar().y}, {x, yh});
    Line({x, U().y}, {x, yh});
    // The arrowheads take their tips in design units.
    const double yU = ty[0] - 155, yUbar = ty[0] + 155;
    DrawCircleNeedle(DimensionX, yU, 12, 900, 1);
    DrawCircleNeedle(DimensionX, ty[0], 12, 900, 0);
    DrawCircleNeedle(DimensionX, yUbar, 12, 900, 0);
    DrawCircleNeedle(DimensionX, ty[0], 12, 900, 1);
    GivenDots({q.P(0), Dd(), DBar()}, R);
    const double w = ScreenWidth;
    Line(Thick(4), {0, U().y}, {w, U().y});
    Line(Thick(4), {0, UBar().y}, {w, UBar().y});
    q.Path(Thick(4), {20, 21, 22});
    OpenDots({q.P(20), q.P(22), q.P(21)}, R);
    HorizonLabel();
    Letters(18, {L(0, -8, -22, "P"), L(Dd(), -9, -22, "D"), L(DBar(), 2, -22, "D"),
                 DesignLabel(655, ty[0] - 90, "| SP |"), DesignLabel(655, ty[0] + 80, "| SP |"),
                 DesignLabel(425, ty[0] + 72, "M")});
    Labels(16, 0, 0, {L(q.P(20), -9, 4, "1"), L(q.P(22), 0, -22, "2")});
    Text15_32Page13();
}

void Step19() {
    Case7Points();
    PlaneFill(PlaneBrush22, {q.P(20), q.P(21), q.P(22)});
    q.Line(Thick(6), 20, 22);
    q.Path(Thick(4), {20, 21, 22});
    Horizon(q.P(0).y);
    OpenDots({q.P(20), q.P(22), q.P(21)}, R);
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
    IntersectLines(tx[0], ty[1], -1 / kue, 0, ty[0], 0);
    d.Set(5, LineIsectX, LineIsectY);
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
    ToDevice15(0, 99);
}

// Lines of this case end at design x 600.
void ShortLine(double y) { Line(Thin(0), DesignPt(0, y), DesignPt(600, y)); }
Pt D8() { return q.XY(1, 0); }
Pt U8() { return q.XY(0, 1); }
Pt OnN8(int i) { return q.XY(5, i); }

void Step20() {
    ComputeCase8();
    ClearScreen();
    ShortLine(ty[0]);
    GivenDots({q.P(0), D8()}, R);
    q.Line(Thick(4), 2, 3);
    OpenDots({q.P(2), q.P(3)}, R);
    Letters(18, {DesignLabel(10, ty[0] + 4, "h"), L(0, 8, -22, "P"), L(D8(), -4, -22, "D"),
                 L(2, -5, -25, "A"), L(3, -2, -22, "B")});
    Text15_32Page14();
}

void Step21() {
    q.Line(Thin(4), 3, 4);
    OpenDots({q.P(3), q.P(4)}, R);
    Letters(18, {L(4, -12, -22, "E")});
    Text15_32Page15();
}

void Step22() {
    Line(Thin(2), q.P(0), U8());
    GivenDots({U8()}, R);
    Letters(18, {L(U8(), -22, -8, "U")});
}

void Step23() {
    Line(Thin(4), q.P(4), U8());
    OpenDots({q.P(4)}, R);
}

void Step24() {
    Line(Thin(4), U8(), q.P(5));
    OpenDots({q.P(5)}, R);
    Letters(18, {L(5, 7, -22, "F")});
}

void Step25() {
    q.Line(Thin(4), 5, 2);
    OpenDots({q.P(5), q.P(2)}, R);
}

void Step26() {
    q.Line(Thick(4), 2, 6);
    OpenDots({q.P(2), q.P(6)}, R);
    Letters(18, {L(6, 2, -1, "C")});
}

void LineN8() { Line(Thick(4), At(q.P(5), 0, 180), At(q.P(5), 0, -180)); }

void Step27() {
    LineN8();
    OpenDots({q.P(5)}, R);
    Letters(18, {L(5, 8, 150, "n")});
}

void Step28() {
    SetDevice(20, q.P(2));
    SetDevice(21, OnN8(13));
    SetDevice(22, OnN8(14));
    PlaneFill(PlaneBrush22, {q.P(20), q.P(21), q.P(22)});
    ShortLine(ty[0]);
    LineN8();
    q.Line(Thick(4), 2, 6);
    SelectSlot(Thin(4));
    SelectSlot(ColorBrush(14));
    Line(U8(), q.P(5));
    q.Line(6, 5);
    for (int i = 7; i <= 12; ++i) Line(q.P(2), OnN8(i));
    Line(OnN8(15), q.P(17));
    OpenDots({D8(), U8(), q.P(2), q.P(6), q.P(5)}, R);
    for (int i = 7; i <= 12; ++i) OpenDots({OnN8(i)}, R);
    OpenDots({q.P(2), OnN8(15), q.P(16)}, R);
    Letters(18, {L(6, 2, -1, "C"), L(OnN8(14), -52, 30, "AB")});
    Labels(Sign18, {L(OnN8(14), -80, 30, "S ^")});
}

void Step29() {
    ShortLine(Base1);
    q.Line(Thin(4), 2, 19);
    OpenDots({q.P(2)}, R);
    Letters(18, {DesignLabel(10, Base1 - 20, "k")});
}

// The first base line, its label and the trace line A T go again in white;
// the picture is then shown with the base line 30 units lower, the angle
// parallel to the object plane.
void Step30() {
    SelectSlot(Thin(14));
    const Pt lo = DesignPt(0, Base1 - 20), hi = DesignPt(30, Base1);
    Rectangle(ScreenDC, Trunc(lo.x), Trunc(lo.y), Trunc(hi.x), Trunc(hi.y));
    Line(DesignPt(0, Base1), DesignPt(600, Base1));
    q.Line(2, 19);
    Dot(q.XY(19, 18), R);
    Line(Thin(2), q.P(2), q.XY(2, 31));
    q.Line(Thin(4), 4, 32);
    ShortLine(Base2);
    Letters(18, {DesignLabel(10, Base2 - 20, "k")});
}

const StepRoutine Steps[StepCount] = {Step0,  Step1,  Step2,  Step3,  Step4,  Step5,  Step6,  Step7,
                                      Step8,  Step9,  Step10, Step11, Step12, Step13, Step14, Step15,
                                      Step16, Step17, Step18, Step19, Step20, Step21, Step22, Step23,
                                      Step24, Step25, Step26, Step27, Step28, Step29, Step30};

}  // namespace

void Illustration15_32() { RunStep(Steps); }
