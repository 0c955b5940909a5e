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

constexpr double R = 2.5;                         // the radius of every point mark
constexpr Brush PlaneBrush22 = SecondCreamBrush;  // light yellow planes

const Drawing d(DesignUnits);

// The point table of each case.  The principal point P is entry 0 in all
// of them.
enum : int { P };
// Case 1: the distance points D and D̄ on the horizon, the vertical line a
// from LineTop down to the height LineBottom (only a y; ALevel, only a y
// too, sets it and A's height), its point A and the plane's corners on the
// horizon.
namespace Case1 {
enum : int { D = 1, DBar, ALevel = 4, LineBottom, LineTop, A, PlaneLeft, PlaneRight };
}
// Case 2: the line a parallel to both planes with its point A, the ends of
// the vanishing line n, the plane's corners.
namespace Case2 {
enum : int { LineStart = 3, LineEnd, A, NTop, NBottom, PlaneTop, PlaneAtA, PlaneBottom };
}
// Case 3: the line a from LineStart to P and its point A, the corners of
// the plane through A, three lines of it perpendicular to a.
namespace Case3 {
enum : int {
    LineStart = 3,
    A,
    PlaneTopLeft,
    PlaneBottomRight,
    Perp1Start,
    Perp1End,
    Perp2Start,
    Perp2End,
    Perp3Start,
    Perp3End
};
}
// Cases 4 and 5 (over case 3's table): the distance points, A, the end of
// case 3's first perpendicular (LabelLevel, whose height places the labels
// a, b, m), B, the corners of case 5's plane in the device copy.
namespace Case4 {
enum : int { D = 1, DBar, A = 7, LabelLevel, B = 15, Plane0 = 50, Plane1, Plane2, Plane3 };
}
// Case 6, in case 4's device copy moved: DU holds D's x and U's y,
// DBarUBar D̄'s x and Ū's y, L only the x of the line l; A (later K) and N.
namespace Case6 {
enum : int { DU = 1, DBarUBar, L, A = 7, N, K = A };
}
// Case 7: the ends 1 and 2 of the angle's sides and its vertex M.
namespace Case7 {
enum : int { DU = 1, DBarUBar, One = 20, M, Two };
}
// Case 8: DU holds D's x and U's y; the segment AB, E, F and C; the
// points of n (only a y, at F's x): the rays NRay0-NRay5, the plane's
// corners, the line to NLineEnd through NLineMark; the base lines' heights
// (only a y), the trace T on the first and T2 on the second, ADrop the end
// of the vertical through A; the plane's corners in the device copy.
namespace Case8 {
// clang-format off
enum : int {
    DU = 1, A, B, E, F, C, NRay0, NRay1, NRay2, NRay3, NRay4, NRay5, NPlaneTop, NPlaneBottom, NLine,
    NLineMark, NLineEnd, Base1Level, T, Plane0, Plane1, Plane2, Base2Level = 30, ADrop, T2,
};
// clang-format on
}  // namespace Case8

// The device point of a design position of the window, truncated as the
// device copy's entries are.
Pt DesignPt(double x, double y) { return ShiftedBy({0, 0}, x, y); }

// A plane of a figure: the polygon of device corners filled with the
// palette brush, outlined in ThinPen(White); both stay selected.
void PlaneFill(Brush brush, std::initializer_list<Pt> corners) {
    Select(ThinPen(White));
    Select(brush);
    PolygonOf(corners);
}

// A label in the Symbol face (height h design units) at p + labelAt and
// its index (Times, 15 units) at p + indexAt, the index moved right where
// the label's ink would reach into it, so that its ink begins a design unit
// after the label's (the "1" of a Π, whose width differs from face to
// face).  Each font is released after its text.
constexpr FontFace SignFace = Symbol;
constexpr FontStyle SignStyle = Regular;
constexpr double IndexHeight = 15;
void LabelWithIndex(Pt p, Pt labelAt, const char* text, double h, Pt indexAt, const char* index) {
    const double dx = labelAt.x, dy = labelAt.y, ix = indexAt.x, iy = indexAt.y, ih = IndexHeight;
    Labels(h, SignFace, SignStyle, {LabelNear(p, dx, dy, text)});
    const PageFont font = {Trunc(h * Sy()), SignFace, SignStyle}, indexFont = {Trunc(ih * Sy()), Times, Regular};
    const double right = TextInk(font, Trunc(p.x + Sx(dx)), text).right;
    double x = Trunc(p.x + Sx(ix));
    const double lead = TextInk(indexFont, 0, index).left;
    if (x + lead < right + Sx(1)) x = Trunc(right + Sx(1) - lead + 0.999);
    Labels(ih, Times, Regular, {{x, p.y, 0, iy, index}});
}

// The fonts of the labels: Symbol signs of 20 and 18.
#define Sign 20, Symbol, Regular
#define Sign18 18, Symbol, Regular

// The horizon of cases 1-7 across the whole client area at device y.
void HorizonLabel() { Labels(18, Italic, {LabelNear({0, 0}, 10, ty[P] + 4, "h")}); }

// --------------------------------------------- case 1: a vertical line a
void ComputeCase1() {
    using namespace Case1;
    d.Set(P, 330, 300);
    d.Set(D, tx[P] - 150, ty[P]);
    d.Set(DBar, tx[P] + 150, ty[P]);
    ty[ALevel] = ty[P] + 170 + 80 * std::sin(Radians(55)) + 5;
    d.Set(LineTop, tx[DBar] - 40, ty[P] - 50);
    ty[LineBottom] = ty[ALevel] - 30;
    d.Set(A, tx[DBar] - 40, ty[ALevel] - 100);
    d.Set(PlaneLeft, tx[D] - 30, ty[P]);
    d.Set(PlaneRight, tx[DBar] + 170, ty[P]);
    CopyTableToDevice(0, 99);
}

// The line a and its point A.
void VerticalLine() {
    using namespace Case1;
    Line(ThickPen(DarkBlue), DevicePt(LineTop), DeviceXY(LineTop, LineBottom));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(A)}, R);
}

// The eight points of the horizon the lines through A vanish at.
constexpr double HorizonPoints1[] = {195, 245, 295, 345, 395, 485, 535, 585};

void Case1Given() {
    using namespace Case1;
    SetCaption("    15.32  Прямые  углы");
    SelectTextColour(BlackText);
    ComputeCase1();
    LineAcross(ThickPen(Black), DevicePt(P).y);
    VerticalLine();
    HorizonLabel();
    const double xa = tx[A], yh = ty[P];
    Labels(18, Italic, {LabelNear({0, 0}, xa + 7, yh - 45, "a"), LabelNear(DevicePt(A), 8, -8, "A")});
    LabelWithIndex({0, 0}, {xa + 20, yh - 46}, "^ P", 20, {xa + 47, yh - 36}, "1");
    Text15_32Page1();
}

void Case1Plane() {
    using namespace Case1;
    PlaneFill(PlaneBrush22, {DevicePt(A), DevicePt(PlaneLeft), DevicePt(PlaneRight)});
    LineAcross(ThickPen(Black), DevicePt(P).y);
    VerticalLine();
    Select(ThinPen(DarkBlue));
    for (double x : HorizonPoints1) Line(DevicePt(A), {DesignPt(x, 0).x, DevicePt(P).y});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(A)}, R);
    for (double x : HorizonPoints1) Dots(ThinPen(DarkBlue), ColorBrush(White), {{DesignPt(x, 0).x, DevicePt(P).y}}, R);
    const double yh = ty[P];
    Labels(Sign, {LabelNear({0, 0}, 630, yh + 20, "S ^")});
    LabelWithIndex({0, 0}, {630, yh + 40}, "S || P", 20, {667, yh + 50}, "1");
    Labels(18, Italic, {LabelNear({0, 0}, 664, yh + 20, "a")});
}

// A line of the plane that misses A, in the pen and brush step 1 left.
void Case1Perpendiculars() {
    using namespace Case1;
    const Pt end = {ShiftedBy(DevicePt(A), 170, 0).x, DevicePt(P).y};
    Line(ShiftedBy(DevicePt(A), -100, -65), end);
    Dot(end, R);
}

// ------------------------- case 2: a line parallel to both planes
void ComputeCase2() {
    using namespace Case2;
    d.Set(P, 330, 300);
    d.Set(LineStart, tx[P] + 100, ty[P] + 150);
    d.Set(LineEnd, tx[LineStart] + 240, ty[LineStart]);
    d.Set(A, tx[LineStart] + 110, ty[LineStart]);
    d.Set(NTop, tx[P], ty[P] - 100);
    d.Set(NBottom, tx[P], ty[P] + 240);
    d.Set(PlaneTop, tx[P], ty[NTop] + 20);
    d.Set(PlaneAtA, tx[A], ty[A]);
    d.Set(PlaneBottom, tx[P], ty[NBottom] - 20);
    CopyTableToDevice(0, 99);
}

void Case2Given() {
    using namespace Case2;
    ComputeCase2();
    ClearScreen();
    LineAcross(ThickPen(Black), DevicePt(P).y);
    Line(ThickPen(DarkBlue), DevicePt(LineStart), DevicePt(LineEnd));
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {DevicePt(P)}, R);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(A)}, R);
    HorizonLabel();
    Labels(18, Italic,
           {LabelNear(DevicePt(P), -15, -22, "P"), LabelNear(DevicePt(A), 4, 5, "A"),
            LabelNear(DevicePt(LineEnd), -30, -24, "a")});
    LabelWithIndex(DevicePt(LineEnd), {-16, -25}, "|| P", 20, {7, -14}, "1");
    Text15_32Page2();
}

// The vanishing line n of the planes perpendicular to a.
void LineN() {
    using namespace Case2;
    Line(ThickPen(DarkBlue), DeviceXY(P, NTop), DeviceXY(P, NBottom));
}

void Case2LineN() {
    using namespace Case2;
    LineN();
    Labels(18, Italic, {LabelNear({0, 0}, tx[P] - 15, 240, "n")});
}

constexpr double NPoints2[] = {240, 270, 320, 360, 400, 440, 470, 510};

void Case2Plane() {
    using namespace Case2;
    PlaneFill(PlaneBrush22, {DevicePt(PlaneTop), DevicePt(PlaneAtA), DevicePt(PlaneBottom)});
    LineAcross(ThickPen(Black), DevicePt(P).y);
    LineN();
    Line(ThickPen(DarkBlue), DevicePt(LineStart), DevicePt(LineEnd));
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {DevicePt(P)}, R);
    Select(ThinPen(DarkBlue));
    for (double y : NPoints2) Line(DevicePt(A), {DevicePt(P).x, DesignPt(0, y).y});
    const Pt a = DesignPt(430, 475), b = DesignPt(330, 345);
    Line(a, b);
    for (double y : NPoints2) Dots(ThinPen(DarkBlue), ColorBrush(White), {{DevicePt(P).x, DesignPt(0, y).y}}, R);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {b, DevicePt(A)}, R);
    const double yh = ty[P];
    Labels(18, Italic, {LabelNear({0, 0}, 514, yh + 20, "a")});
    // Under it: the planes of the lines perpendicular to a are
    // perpendicular to the picture.
    Labels(Sign, {LabelNear({0, 0}, 480, yh + 20, "S ^")});
    LabelWithIndex({0, 0}, {480, yh + 40}, "S ^ P", 20, {517, yh + 50}, "0");
}

// ----------------------- case 3: a line through the principal point
void ComputeCase3() {
    using namespace Case3;
    d.Set(P, 330, 300);
    d.Set(LineStart, tx[P] - 230, ty[P] + 180);
    Lerp(d, A, P, LineStart, 0.8);
    d.Set(PlaneTopLeft, tx[A] - 100, ty[A] - 100);
    d.Set(PlaneBottomRight, tx[A] + 100, ty[A] + 100);
    d.Set(Perp1Start, tx[A] + 105 * std::cos(Radians(30)), ty[A] + 105 * std::sin(Radians(30)));
    d.Set(Perp1End, 2 * tx[A] - tx[Perp1Start], 2 * ty[A] - ty[Perp1Start]);
    d.Set(Perp2Start, tx[A] + 105 * std::cos(Radians(55)), ty[A] - 105 * std::sin(Radians(55)));
    d.Set(Perp2End, 2 * tx[A] - tx[Perp2Start], 2 * ty[A] - ty[Perp2Start]);
    d.Set(Perp3Start, tx[Perp1End] + 5, ty[Perp1End] - 20);
    d.Set(Perp3End, tx[A] + 30, ty[A] + 95);
}

void Case3Given() {
    using namespace Case3;
    ComputeCase3();
    CopyTableToDevice(0, 99);
    ClearScreen();
    LineAcross(ThickPen(Black), DevicePt(P).y);
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {DevicePt(P)}, R);
    Line(ThickPen(DarkBlue), DevicePt(LineStart), DevicePt(P));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {ShiftedBy(DevicePt(A), 1, 0)}, R);
    HorizonLabel();
    const double xp = tx[P], yh = ty[P];
    Labels(18, Italic,
           {LabelNear(DevicePt(P), -3, -22, "P"), LabelNear(DevicePt(A), 4, 3, "A"),
            LabelNear({0, 0}, xp - 60, yh + 50, "a")});
    LabelWithIndex({0, 0}, {xp - 45, yh + 49}, "^ P", 20, {xp - 16, yh + 47}, "0");
    Text15_32Page3();
}

void Case3Perpendiculars() {
    using namespace Case3;
    Select(ThinPen(White));
    Select(PlaneBrush22);
    DrawRectangle(DevicePt(PlaneTopLeft).x, DevicePt(PlaneTopLeft).y, DevicePt(PlaneBottomRight).x,
                  DevicePt(PlaneBottomRight).y);
    Line(ThickPen(DarkBlue), DevicePt(LineStart), DevicePt(P));
    Select(ThinPen(DarkBlue));
    const Pt a = DevicePt(A);
    Line({ShiftedBy(DevicePt(PlaneTopLeft), 5, 0).x, a.y}, {ShiftedBy(DevicePt(PlaneBottomRight), -5, 0).x, a.y});
    Line({a.x, ShiftedBy(DevicePt(PlaneTopLeft), 0, 5).y}, {a.x, ShiftedBy(DevicePt(PlaneBottomRight), 0, -5).y});
    Line(DevicePt(Perp1Start), DevicePt(Perp1End));
    Line(DevicePt(Perp2Start), DevicePt(Perp2End));
    Line(DevicePt(Perp3Start), DevicePt(Perp3End));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {a}, R);
    Labels(18, Italic, {LabelNear(DevicePt(A), 7, 7, "A")});
    const double x6 = tx[PlaneBottomRight], y3 = ty[LineStart];
    Labels(Sign, {LabelNear({0, 0}, x6 + 10, y3 + 14, "S ^")});
    LabelWithIndex({0, 0}, {x6 + 10, y3 + 36}, "S || P", 20, {x6 + 49, y3 + 34}, "0");
    Labels(18, Italic, {LabelNear({0, 0}, x6 + 44, y3 + 15, "a")});
}

// ------------------ case 4: sides vanishing at the two distance points
void Case4Given() {
    using namespace Case4;
    // The entries of case 3 (A keeps the height of case 3's first
    // perpendicular's start, the labels a, b, m are set from its end).
    ComputeCase3();
    d.Set(D, tx[P] - 150, ty[P]);
    d.Set(DBar, tx[P] + 150, ty[P]);
    tx[A] = tx[P] + 30;
    d.Set(B, tx[P] - 20, ty[P] - 80);
    CopyTableToDevice(0, 99);
    ClearScreen();
    LineAcross(ThickPen(Black), DevicePt(P).y);
    LabelBar(DevicePt(DBar), 5, 18, -22);
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {DevicePt(P), DevicePt(D), DevicePt(DBar)}, R);
    Path(ThickPen(DarkBlue), {DevicePt(D), DevicePt(A), DevicePt(DBar)});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(A)}, R);
    HorizonLabel();
    Labels(18, Italic,
           {LabelNear(DevicePt(P), -3, -22, "P"), LabelNear(DevicePt(D), -9, -22, "D"),
            LabelNear(DevicePt(DBar), 5, -22, "D"), LabelNear(DevicePt(A), 8, -5, "A"),
            LabelNear({0, 0}, tx[A] + 42, ty[A] - 60, "b"), LabelNear({0, 0}, 210, ty[LabelLevel] - 45, "a")});
    Text15_32Page4();
}

void Case4AngleAtM() {
    using namespace Case4;
    const Pt m = DesignPt(tx[DBar] + 70, ty[A] - 20);
    Select(ThickPen(DarkBlue));
    Path({DevicePt(D), m, DevicePt(DBar)});
    Select(ThinPen(DarkBlue));
    Dot(m, R);
    Labels(18, Italic,
           {LabelNear(m, 8, -5, "M"), LabelNear({0, 0}, 312, ty[LabelLevel] - 50, "m"),
            LabelNear({0, 0}, 528, 386.5, "k")});
    Labels(18, Italic,
           {LabelNear({0, 0}, 630, 446.5, "a"), LabelNear({0, 0}, 658, 446.5, "b"), LabelNear({0, 0}, 628, 466.5, "m"),
            LabelNear({0, 0}, 660, 466.5, "k"), LabelNear({0, 0}, 620, 486.5, "a,  b,  m,  k  ||")});
    Labels(Sign18, {LabelNear({0, 0}, 644, 446.5, "^"), LabelNear({0, 0}, 645, 466.5, "^")});
    LabelWithIndex({0, 0}, {718, 486.5}, "P", 18, {731, 496.5}, "1");
}

// ------------------- case 5: the planes perpendicular to lines through D
// Entries of case 4's device copy are moved from here on: A, B and the
// plane's corners.

void Case5Labels() {
    using namespace Case4;
    HorizonLabel();
    Labels(18, Italic,
           {LabelNear(DevicePt(P), -3, -22, "P"), LabelNear(DevicePt(D), -12, -22, "D"),
            LabelNear(DevicePt(DBar), 5, -22, "D")});
}

void Case4AngleAtA() {
    using namespace Case4;
    const double xa8 = tx[A];
    MoveDevicePt(A, ShiftedBy(DevicePt(A), -10, -60));
    MoveDevicePt(Plane0, DesignPt(tx[DBar], ty[P] - 140));
    MoveDevicePt(Plane1, DesignPt(tx[DBar], ty[P] + 220));
    MoveDevicePt(Plane2, DesignPt(xa8 - 70, ty[P] + 220));
    MoveDevicePt(Plane3, DesignPt(xa8 - 70, ty[P] - 140));
    ClearScreen();
    Select(PlaneBrush22);
    PolygonOf({DevicePt(Plane0), DevicePt(Plane1), DevicePt(Plane2), DevicePt(Plane3)});
    Line(ThickPen(DarkBlue), DevicePt(Plane0), DevicePt(Plane1));
    Line(ThickPen(DarkBlue), DevicePt(D), DevicePt(A));
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {DevicePt(DBar), DevicePt(P), DevicePt(D)}, R);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(A)}, R);
    LineAcross(ThickPen(Black), DevicePt(P).y);
    LabelBar(DevicePt(DBar), 5, 18, -22);
    Case5Labels();
    Labels(18, Italic,
           {LabelNear(DevicePt(A), -10, 5, "A"), LabelNear(DevicePt(D), 21, 30, "a"), LabelNear({0, 0}, 332, 530, "a"),
            LabelNear(DevicePt(DBar), 8, -80, "n")});
    Labels(Sign, {LabelNear({0, 0}, 300, 530, "S ^")});
    Text15_32Page5();
}

// A point of n (the vertical through D̄) at design height y.
Pt OnN(double y) {
    using namespace Case4;
    return {DevicePt(DBar).x, DesignPt(0, y).y};
}

void Case4Sides() {
    using namespace Case4;
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    const double yh = ty[P];
    const double ys[] = {yh + 200, yh + 90, yh + 20, yh - 100};
    for (double y : ys) Line(DevicePt(A), OnN(y));
    Line(ShiftedBy(DeviceXY(A, P), -20, -110), OnN(yh + 140));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(A)}, R);
    for (double y : ys) Dots(ThinPen(DarkBlue), ColorBrush(White), {OnN(y)}, R);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {OnN(yh + 140)}, R);
    Text15_32Page6();
}

void Case5PlaneThroughC() {
    using namespace Case4;
    const Pt cOnN = OnN(ty[P] - 40);
    Select(ThickPen(DarkBlue));
    Path({DevicePt(D), DevicePt(B), cOnN});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(B), cOnN}, R);
    Labels(18, Italic,
           {LabelNear(DevicePt(D), 60, -32, "b"), LabelNear(DevicePt(B), 5, -20, "B"),
            LabelNear(DeviceXY(A, P), 53, -80, "c")});
    Text15_32Page7();
}

void Case5PlaneThroughK() {
    using namespace Case4;
    const Pt k = DesignPt(tx[D] + 38, ty[P] - 100), end = OnN(ty[P] + 175);
    Select(ThickPen(DarkBlue));
    Path({DevicePt(D), k, end});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {k, end}, R);
    Labels(18, Italic, {LabelNear(k, -19, -8, "K")});
    Text15_32Page8();
}

// -------------------------- case 6: the distance points of a vertical plane
// The device copy of case 4 seen in case 6: the horizon 50 lower, U and Ū
// above and below L at 155 units, D and D̄ on the horizon.
Pt PointD() {
    using namespace Case6;
    return DeviceXY(DU, P);
}
Pt DBar() {
    using namespace Case6;
    return DeviceXY(DBarUBar, P);
}
Pt PointL() {
    using namespace Case6;
    return DeviceXY(L, P);
}
Pt PointU() {
    using namespace Case6;
    return DeviceXY(L, DU);
}
Pt UBar() {
    using namespace Case6;
    return DeviceXY(L, DBarUBar);
}

void Case6Frame() {
    using namespace Case6;
    LineAcross(ThickPen(Black), DevicePt(P).y);
    LabelBar(UBar(), -20, -7, -20);
    LabelBar(DBar(), 5, 18, -22);
}

void Case6Labels(double pdx) {
    using namespace Case6;
    HorizonLabel();
    Labels(18, Italic,
           {LabelNear(DevicePt(P), pdx, -22, "P"), LabelNear(UBar(), -20, -20, "U"), LabelNear(PointU(), -20, -8, "U"),
            LabelNear(PointD(), -9, -22, "D"), LabelNear(DBar(), 5, -22, "D"), LabelNear(PointL(), 5, -22, "L")});
}

void LineL() {
    using namespace Case6;
    Line(ThickPen(DarkBlue), ShiftedBy(PointU(), 0, -20), ShiftedBy(UBar(), 0, 20));
}

void Case6Given() {
    using namespace Case6;
    ty[P] = 350;
    MoveDevicePt(P, {DevicePt(P).x, DevicePt(P).y + Sy(50)});
    const double yh = DevicePt(P).y;
    MoveDevicePt(DU, {DevicePt(DU).x, yh - Sy(155)});
    MoveDevicePt(DBarUBar, {DevicePt(DBarUBar).x, yh + Sy(155)});
    MoveDevicePt(L, {DevicePt(DBarUBar).x + Sx(50), DevicePt(L).y});
    MoveDevicePt(A, {DevicePt(L).x + Sx(150), DevicePt(A).y});
    ClearScreen();
    Select(PlaneBrush22);
    const Pt a = DevicePt(A);
    const Pt lo = ShiftedBy(PointU(), 0, -15), hi = ShiftedBy({a.x, UBar().y}, 40, 15);
    DrawRectangle(Trunc(lo.x), Trunc(lo.y), Trunc(hi.x), Trunc(hi.y));
    Case6Frame();
    LineL();
    Select(ThickPen(DarkBlue));
    Path({PointU(), a, UBar()});
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {DevicePt(P), PointD(), DBar(), PointU(), UBar(), PointL()}, R);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {a}, R);
    Case6Labels(8);
    Labels(18, Italic,
           {LabelNear(PointL(), 8, -90, "l"), LabelNear(DevicePt(A), 8, -5, "A"), LabelNear(DevicePt(A), -75, 30, "a"),
            LabelNear(DevicePt(A), -80, -155, "b")});
    LabelWithIndex({a.x, PointU().y}, {-20, -5}, "S ^ P", 20, {22, 5}, "1");
    Text15_32Page9();
}

void Case6PointA() {
    using namespace Case6;
    MoveDevicePt(A, ShiftedBy(DBar(), 250, -100));
    ClearScreen();
    Case6Frame();
    LineL();
    Select(ThickPen(DarkBlue));
    Path({PointU(), DevicePt(A), UBar()});
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {DevicePt(P), PointD(), DBar(), PointU(), UBar(), PointL()}, R);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(A)}, R);
    Case6Labels(-8);
    Labels(18, Italic, {LabelNear(DevicePt(A), 8, -5, "K")});
    Text15_32Page10();
}

void Case6PointN() {
    using namespace Case6;
    MoveDevicePt(N, ShiftedBy(UBar(), -290, -70));
    const double w = ScreenWidth, yu = UBar().y;
    Select(ThinPen(White));
    Select(PlaneBrush22);
    DrawRectangle(0, Trunc(ShiftedBy(UBar(), 0, -100).y), ScreenWidth, Trunc(yu));
    LineL();
    Line(ThickPen(DarkBlue), {0, yu}, {w, yu});
    Select(ThickPen(DarkBlue));
    Line(DevicePt(A), UBar());
    Line(PointU(), DevicePt(N));
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {UBar()}, R);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(A), DevicePt(N)}, R);
    LabelBar(UBar(), -21, -6, -20);
    Labels(18, Italic,
           {LabelNear(UBar(), -23, -20, "U"), LabelNear({DesignPt(tx[P] - 280, 0).x, yu}, 0, -20, "n"),
            LabelNear({DesignPt(734, 0).x, yu}, 0, -24, "U - N"), LabelNear(DevicePt(N), -20, -15, "N")});
    Labels(Sign, {LabelNear({DesignPt(699, 0).x, yu}, 0, -25, "W ^")});
    Text15_32Page11();
}

void Case6Angle() {
    using namespace Case6;
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    const double yu = UBar().y, xp = tx[P];
    const double xs[] = {DesignPt(xp - 200, 0).x, DesignPt(xp - 70, 0).x, DesignPt(xp + 20, 0).x,
                         ShiftedBy(PointL(), -50, 0).x};
    for (double x : xs) Line(DevicePt(N), {x, yu});
    const Pt a = {DesignPt(xp - 120, 0).x, yu};
    Line(a, ShiftedBy(UBar(), -20, -90));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(N)}, R);
    for (double x : xs) Dots(ThinPen(DarkBlue), ColorBrush(White), {{x, yu}}, R);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {a}, R);
    const Pt b = {DesignPt(xp + 60, 0).x, yu};
    Line(ThickPen(DarkBlue), DevicePt(N), b);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(N), b}, R);
    Text15_32Page12();
}

// ------------------- case 7: sides vanishing beside the vertical distance points
constexpr double DimensionX = 700;

void Case7Points() {
    using namespace Case7;
    MoveDevicePt(One, {DesignPt(320, 0).x, DevicePt(DU).y});
    MoveDevicePt(M, DesignPt(450, ty[P] + 80));
    MoveDevicePt(Two, {DesignPt(600, 0).x, DevicePt(DBarUBar).y});
}

void Case7Given() {
    using namespace Case7;
    Case7Points();
    ClearScreen();
    LineAcross(ThickPen(Black), DevicePt(P).y);
    LabelBar(DBar(), 2, 15, -22);
    const double x = DesignPt(DimensionX, 0).x, yh = DevicePt(P).y;
    Select(ThinPen(Black));
    Line({x, UBar().y}, {x, yh});
    Line({x, PointU().y}, {x, yh});
    // The arrowheads take their tips in design units.
    const double yU = ty[P] - 155, yUbar = ty[P] + 155;
    DrawCircleNeedle(DimensionX, yU, 12, 900, 1);
    DrawCircleNeedle(DimensionX, ty[P], 12, 900, 0);
    DrawCircleNeedle(DimensionX, yUbar, 12, 900, 0);
    DrawCircleNeedle(DimensionX, ty[P], 12, 900, 1);
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {DevicePt(P), PointD(), DBar()}, R);
    const double w = ScreenWidth;
    Line(ThickPen(DarkBlue), {0, PointU().y}, {w, PointU().y});
    Line(ThickPen(DarkBlue), {0, UBar().y}, {w, UBar().y});
    Path(ThickPen(DarkBlue), {DevicePt(One), DevicePt(M), DevicePt(Two)});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(One), DevicePt(Two), DevicePt(M)}, R);
    HorizonLabel();
    Labels(18, Italic,
           {LabelNear(DevicePt(P), -8, -22, "P"), LabelNear(PointD(), -9, -22, "D"), LabelNear(DBar(), 2, -22, "D"),
            LabelNear({0, 0}, 655, ty[P] - 90, "| SP |"), LabelNear({0, 0}, 655, ty[P] + 80, "| SP |"),
            LabelNear({0, 0}, 425, ty[P] + 72, "M")});
    Labels(16, Times, Regular, {LabelNear(DevicePt(One), -9, 4, "1"), LabelNear(DevicePt(Two), 0, -22, "2")});
    Text15_32Page13();
}

void Case7Angle() {
    using namespace Case7;
    Case7Points();
    PlaneFill(PlaneBrush22, {DevicePt(One), DevicePt(M), DevicePt(Two)});
    Line(ThickPen(Teal), DevicePt(One), DevicePt(Two));
    Path(ThickPen(DarkBlue), {DevicePt(One), DevicePt(M), DevicePt(Two)});
    LineAcross(ThickPen(Black), DevicePt(P).y);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(One), DevicePt(Two), DevicePt(M)}, R);
}

// ------------------------------- case 8: a right angle on a segment AB
constexpr double Base1 = 515, Base2 = 545;

void ComputeCase8() {
    using namespace Case8;
    d.Set(P, 240, 320);
    tx[DU] = tx[P] - 150;
    ty[DU] = ty[P] - 160;
    d.Set(A, tx[P] + 120, ty[P] + 140);
    d.Set(B, tx[A] - 70, ty[A] - 50);
    const double abSlope = d.Slope(A, B);
    MeetLevel(E, A, abSlope, ty[P]);
    const double ueSlope = (ty[E] - ty[DU]) / (tx[E] - tx[P]);
    const Pt vanishingF = IntersectLines({tx[P], ty[DU]}, -1 / ueSlope, {0, ty[P]}, 0);
    d.Set(F, vanishingF.x, vanishingF.y);
    d.Set(C, 0.4 * tx[A] + 0.6 * tx[F], 0.4 * ty[A] + 0.6 * ty[F]);
    const double n[] = {40, 80, 120, -40, -80, -120, 135, -145, 100};
    for (int i = 0; i < 9; ++i) d.Set(NRay0 + i, tx[F], ty[P] + n[i]);
    d.Set(NLineMark, 0.7 * tx[F] + 0.3 * tx[A], 0.7 * ty[NRay4] + 0.3 * ty[A]);
    d.Set(NLineEnd, 1.1 * tx[NLineMark] - 0.1 * tx[F], 1.1 * ty[NLineMark] - 0.1 * ty[NLine]);
    ty[Base1Level] = Base1;
    MeetLevel(T, A, abSlope, Base1);
    ty[Base2Level] = Base2;
    tx[ADrop] = tx[A];
    ty[ADrop] = ty[A] + (tx[A] - tx[B]) * abSlope;
    MeetLevel(T2, E, (ty[E] - ty[ADrop]) / (tx[E] - tx[A]), Base2);
    CopyTableToDevice(0, 99);
}

// Lines of this case end at design x 600.
void ShortLine(double y) { Line(ThinPen(Black), DesignPt(0, y), DesignPt(600, y)); }
Pt Case8D() {
    using namespace Case8;
    return DeviceXY(DU, P);
}
Pt Case8U() {
    using namespace Case8;
    return DeviceXY(P, DU);
}
Pt OnN8(int i) {
    using namespace Case8;
    return DeviceXY(F, i);
}

void Case8Given() {
    using namespace Case8;
    ComputeCase8();
    ClearScreen();
    ShortLine(ty[P]);
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {DevicePt(P), Case8D()}, R);
    Line(ThickPen(DarkBlue), DevicePt(A), DevicePt(B));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(A), DevicePt(B)}, R);
    Labels(
        18, Italic,
        {LabelNear({0, 0}, 10, ty[P] + 4, "h"), LabelNear(DevicePt(P), 8, -22, "P"), LabelNear(Case8D(), -4, -22, "D"),
         LabelNear(DevicePt(A), -5, -25, "A"), LabelNear(DevicePt(B), -2, -22, "B")});
    Text15_32Page14();
}

void Case8SegmentBE() {
    using namespace Case8;
    Line(ThinPen(DarkBlue), DevicePt(B), DevicePt(E));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(B), DevicePt(E)}, R);
    Labels(18, Italic, {LabelNear(DevicePt(E), -12, -22, "E")});
    Text15_32Page15();
}

void Case8VerticalDistancePoint() {
    using namespace Case8;
    Line(ThinPen(DarkGreen), DevicePt(P), Case8U());
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {Case8U()}, R);
    Labels(18, Italic, {LabelNear(Case8U(), -22, -8, "U")});
}

void Case8LineEU() {
    using namespace Case8;
    Line(ThinPen(DarkBlue), DevicePt(E), Case8U());
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(E)}, R);
}

void Case8LineUF() {
    using namespace Case8;
    Line(ThinPen(DarkBlue), Case8U(), DevicePt(F));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(F)}, R);
    Labels(18, Italic, {LabelNear(DevicePt(F), 7, -22, "F")});
}

void Case8LineFA() {
    using namespace Case8;
    Line(ThinPen(DarkBlue), DevicePt(F), DevicePt(A));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(F), DevicePt(A)}, R);
}

void Case8SideAC() {
    using namespace Case8;
    Line(ThickPen(DarkBlue), DevicePt(A), DevicePt(C));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(A), DevicePt(C)}, R);
    Labels(18, Italic, {LabelNear(DevicePt(C), 2, -1, "C")});
}

void LineN8() {
    using namespace Case8;
    Line(ThickPen(DarkBlue), ShiftedBy(DevicePt(F), 0, 180), ShiftedBy(DevicePt(F), 0, -180));
}

void Case8LineN() {
    using namespace Case8;
    LineN8();
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(F)}, R);
    Labels(18, Italic, {LabelNear(DevicePt(F), 8, 150, "n")});
}

void Case8Plane() {
    using namespace Case8;
    MoveDevicePt(Plane0, DevicePt(A));
    MoveDevicePt(Plane1, OnN8(NPlaneTop));
    MoveDevicePt(Plane2, OnN8(NPlaneBottom));
    PlaneFill(PlaneBrush22, {DevicePt(Plane0), DevicePt(Plane1), DevicePt(Plane2)});
    ShortLine(ty[P]);
    LineN8();
    Line(ThickPen(DarkBlue), DevicePt(A), DevicePt(C));
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    Line(Case8U(), DevicePt(F));
    Line(DevicePt(C), DevicePt(F));
    for (int i = NRay0; i <= NRay5; ++i) Line(DevicePt(A), OnN8(i));
    Line(OnN8(NLine), DevicePt(NLineEnd));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {Case8D(), Case8U(), DevicePt(A), DevicePt(C), DevicePt(F)}, R);
    for (int i = NRay0; i <= NRay5; ++i) Dots(ThinPen(DarkBlue), ColorBrush(White), {OnN8(i)}, R);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(A), OnN8(NLine), DevicePt(NLineMark)}, R);
    Labels(18, Italic, {LabelNear(DevicePt(C), 2, -1, "C"), LabelNear(OnN8(NPlaneBottom), -48, 30, "AB")});
    Labels(Sign18, {LabelNear(OnN8(NPlaneBottom), -80, 30, "S ^")});
}

void Case8BaseMark() {
    using namespace Case8;
    ShortLine(Base1);
    Line(ThinPen(DarkBlue), DevicePt(A), DevicePt(T));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(A)}, R);
    Labels(18, Italic, {LabelNear({0, 0}, 10, Base1 - 20, "k")});
}

// The first base line, its label and the trace line A T go again in white;
// the picture is then shown with the base line 30 units lower, the angle
// parallel to the object plane.
void Case8Wiped() {
    using namespace Case8;
    Select(ThinPen(White));
    const Pt lo = DesignPt(0, Base1 - 20), hi = DesignPt(30, Base1);
    DrawRectangle(Trunc(lo.x), Trunc(lo.y), Trunc(hi.x), Trunc(hi.y));
    Line(DesignPt(0, Base1), DesignPt(600, Base1));
    Line(DevicePt(A), DevicePt(T));
    Dot(DeviceXY(T, Base1Level), R);
    Line(ThinPen(DarkGreen), DevicePt(A), DeviceXY(A, ADrop));
    Line(ThinPen(DarkBlue), DevicePt(E), DevicePt(T2));
    ShortLine(Base2);
    Labels(18, Italic, {LabelNear({0, 0}, 10, Base2 - 20, "k")});
}

const StepRoutine Steps[] = {Case1Given,
                             Case1Plane,
                             Case1Perpendiculars,
                             Case2Given,
                             Case2LineN,
                             Case2Plane,
                             Case3Given,
                             Case3Perpendiculars,
                             Case4Given,
                             Case4AngleAtM,
                             Case4AngleAtA,
                             Case4Sides,
                             Case5PlaneThroughC,
                             Case5PlaneThroughK,
                             Case6Given,
                             Case6PointA,
                             Case6PointN,
                             Case6Angle,
                             Case7Given,
                             Case7Angle,
                             Case8Given,
                             Case8SegmentBE,
                             Case8VerticalDistancePoint,
                             Case8LineEU,
                             Case8LineUF,
                             Case8LineFA,
                             Case8SideAC,
                             Case8LineN,
                             Case8Plane,
                             Case8BaseMark,
                             Case8Wiped};

}  // namespace

void Illustration15_32() { RunStep(Steps); }
