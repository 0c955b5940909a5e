// Illustration 15.32: angles that are right in reality although the
// picture shows them distorted.  Eight cases, each on a cleared screen:
// lines perpendicular to a vertical line (1), to a line parallel to the
// object plane and the picture (2), to a line through the principal point
// (3); angles whose sides vanish at the two distance points (4); the planes
// perpendicular to the lines through D (5); the vertical distance points of
// a vertical plane (6) and of the horizon (7); a right angle built on a
// segment of the object plane (8).
#include "chapters/ch15/ch15_32.h"

#include <cmath>

namespace {

constexpr double R = 2.5;                         // the radius of every point mark
constexpr Brush PlaneBrush22 = SecondCreamBrush;  // light yellow planes

// Each case keeps its points in a table of its own (cases 4 and 5 one,
// cases 6 and 7 one), in design units, each drawn at its whole device
// pixel.

// Case 1: the principal point P, the distance points D and D̄ on the
// horizon, the vertical line a from LineTop down to the height LineBottom
// (only a y), its point A and the plane's corners on the horizon.
namespace Case1 {
enum : int { P, D, DBar, LineBottom, LineTop, A, PlaneLeft, PlaneRight, PointCount };
CheckedArray<double, PointCount> X{}, Y{};
const Drawing d(DesignUnitsOnPixels, X, Y);
}  // namespace Case1
// Case 2: P, the line a parallel to both planes with its point A, the ends
// of the vanishing line n, the plane's corners.
namespace Case2 {
enum : int { P, LineStart, LineEnd, A, NTop, NBottom, PlaneTop, PlaneAtA, PlaneBottom, PointCount };
CheckedArray<double, PointCount> X{}, Y{};
const Drawing d(DesignUnitsOnPixels, X, Y);
}  // namespace Case2
// Case 3 (its enum in the chapter's header): the line a from LineStart to
// P and its point A, the corners of the plane through A, three lines of it
// perpendicular to a.
namespace Case3 {
using namespace right_angles15_32::frontal_square;
CheckedArray<double, PointCount> X{}, Y{};
const Drawing d(DesignUnitsOnPixels, X, Y);
}  // namespace Case3
// Cases 4 and 5: P, the distance points D and D̄, A (at the height of
// case 3's first perpendicular's start), B; A5 (A moved up left) and the
// corners of case 5's plane through it.  LabelLevel, the height of case
// 3's first perpendicular's end, places the labels a, b, m.
namespace Case4 {
enum : int { P, D, DBar, A, B, A5, Plane0, Plane1, Plane2, Plane3, PointCount };
CheckedArray<double, PointCount> X{}, Y{};
const Drawing d(DesignUnitsOnPixels, X, Y);
double LabelLevel;
}  // namespace Case4
// Cases 6 and 7, the horizon lower: P, D and D̄ on it, the line l through
// L, the vertical distance points U and Ū on it, the points A and K of the
// plane, N; case 7's ends 1 and 2 of the angle's sides and its vertex M.
namespace Case6 {
enum : int { P, D, DBar, L, U, UBar, A, K, N, One, M, Two, PointCount };
CheckedArray<double, PointCount> X{}, Y{};
const Drawing d(DesignUnitsOnPixels, X, Y);
}  // namespace Case6
// Case 8 (its enum in the chapter's header): DU holds D's x and U's y; the
// segment AB, E, F and C; the points of n (only a y, at F's x): the rays
// NRay0-NRay5, the plane's corners, the line to NLineEnd through
// NLineMark; the first base line's height (only a y), the trace T on it
// and T2 on the second, ADrop the end of the vertical through A.
namespace Case8 {
using namespace right_angles15_32::segment_ab;
CheckedArray<double, PointCount> X{}, Y{};
const Drawing d(DesignUnitsOnPixels, X, Y);
}  // namespace Case8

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
    const PageFont font = LabelPageFont(h, SignFace, SignStyle), indexFont = LabelPageFont(ih, Times, Regular);
    const double right = TextInk(font, ShiftedBy(p, dx, 0).x, text).right;
    const double lead = TextInk(indexFont, 0, index).left;
    const double unitAfterInk = MovedBy({right, 0}, 1, 0).x;
    double x = ShiftedBy(p, ix, 0).x;
    // The label truncates x: the first whole pixel whose lead clears the ink.
    if (x + lead < unitAfterInk) x = unitAfterInk - lead + 0.999;
    Labels(ih, Times, Regular, {{x, p.y, 0, iy, index}});
}

// The fonts of the labels: Symbol signs of 20 and 18.
#define Sign 20, Symbol, Regular
#define Sign18 18, Symbol, Regular

// The label h of the horizon of cases 1-7, at its design height yh.
void HorizonLabel(double yh) { Labels(18, Italic, {LabelNear({0, 0}, 10, yh + 4, "h")}); }

// --------------------------------------------- case 1: a vertical line a
void ComputeCase1() {
    using namespace Case1;
    d.Set(P, 330, 300);
    d.Set(D, X[P] - 150, Y[P]);
    d.Set(DBar, X[P] + 150, Y[P]);
    const double aLevel = Y[P] + 170 + 80 * std::sin(Radians(55)) + 5;
    d.Set(LineTop, X[DBar] - 40, Y[P] - 50);
    Y[LineBottom] = aLevel - 30;
    d.Set(A, X[DBar] - 40, aLevel - 100);
    d.Set(PlaneLeft, X[D] - 30, Y[P]);
    d.Set(PlaneRight, X[DBar] + 170, Y[P]);
}

// The line a and its point A.
void VerticalLine() {
    using namespace Case1;
    Line(ThickPen(DarkBlue), d.At(LineTop), d.XOfYOf(LineTop, LineBottom));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {d.At(A)}, R);
}

// The eight points of the horizon the lines through A vanish at.
constexpr double HorizonPoints1[] = {195, 245, 295, 345, 395, 485, 535, 585};

void Case1Given() {
    using namespace Case1;
    SetCaption("    15.32  Прямые  углы");
    SelectTextColour(BlackText);
    ComputeCase1();
    LineAcross(ThickPen(Black), d.At(P).y);
    VerticalLine();
    HorizonLabel(Y[P]);
    const double xa = X[A], yh = Y[P];
    Labels(18, Italic, {LabelNear({0, 0}, xa + 7, yh - 45, "a"), LabelNear(d.At(A), 8, -8, "A")});
    LabelWithIndex({0, 0}, {xa + 20, yh - 46}, "^ P", 20, {xa + 47, yh - 36}, "1");
    Text15_32Page1();
}

void Case1Plane() {
    using namespace Case1;
    PlaneFill(PlaneBrush22, {d.At(A), d.At(PlaneLeft), d.At(PlaneRight)});
    LineAcross(ThickPen(Black), d.At(P).y);
    VerticalLine();
    Select(ThinPen(DarkBlue));
    for (double x : HorizonPoints1) Line(d.At(A), d.At(Pt{x, Y[P]}));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {d.At(A)}, R);
    for (double x : HorizonPoints1) Dots(ThinPen(DarkBlue), ColorBrush(White), {d.At(Pt{x, Y[P]})}, R);
    const double yh = Y[P];
    Labels(Sign, {LabelNear({0, 0}, 630, yh + 20, "S ^")});
    LabelWithIndex({0, 0}, {630, yh + 40}, "S || P", 20, {667, yh + 50}, "1");
    Labels(18, Italic, {LabelNear({0, 0}, 664, yh + 20, "a")});
}

// A line of the plane that misses A, in the pen and brush step 1 left.
void Case1Perpendiculars() {
    using namespace Case1;
    const Pt end = {ShiftedBy(d.At(A), 170, 0).x, d.At(P).y};
    Line(ShiftedBy(d.At(A), -100, -65), end);
    Dot(end, R);
}

// ------------------------- case 2: a line parallel to both planes
void ComputeCase2() {
    using namespace Case2;
    d.Set(P, 330, 300);
    d.Set(LineStart, X[P] + 100, Y[P] + 150);
    d.Set(LineEnd, X[LineStart] + 240, Y[LineStart]);
    d.Set(A, X[LineStart] + 110, Y[LineStart]);
    d.Set(NTop, X[P], Y[P] - 100);
    d.Set(NBottom, X[P], Y[P] + 240);
    d.Set(PlaneTop, X[P], Y[NTop] + 20);
    d.Set(PlaneAtA, X[A], Y[A]);
    d.Set(PlaneBottom, X[P], Y[NBottom] - 20);
}

void Case2Given() {
    using namespace Case2;
    ComputeCase2();
    ClearScreen();
    LineAcross(ThickPen(Black), d.At(P).y);
    Line(ThickPen(DarkBlue), d.At(LineStart), d.At(LineEnd));
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {d.At(P)}, R);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {d.At(A)}, R);
    HorizonLabel(Y[P]);
    Labels(18, Italic,
           {LabelNear(d.At(P), -15, -22, "P"), LabelNear(d.At(A), 4, 5, "A"), LabelNear(d.At(LineEnd), -30, -24, "a")});
    LabelWithIndex(d.At(LineEnd), {-16, -25}, "|| P", 20, {7, -14}, "1");
    Text15_32Page2();
}

// The vanishing line n of the planes perpendicular to a.
void LineN() {
    using namespace Case2;
    Line(ThickPen(DarkBlue), d.XOfYOf(P, NTop), d.XOfYOf(P, NBottom));
}

void Case2LineN() {
    using namespace Case2;
    LineN();
    Labels(18, Italic, {LabelNear({0, 0}, X[P] - 15, 240, "n")});
}

constexpr double NPoints2[] = {240, 270, 320, 360, 400, 440, 470, 510};

void Case2Plane() {
    using namespace Case2;
    PlaneFill(PlaneBrush22, {d.At(PlaneTop), d.At(PlaneAtA), d.At(PlaneBottom)});
    LineAcross(ThickPen(Black), d.At(P).y);
    LineN();
    Line(ThickPen(DarkBlue), d.At(LineStart), d.At(LineEnd));
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {d.At(P)}, R);
    Select(ThinPen(DarkBlue));
    for (double y : NPoints2) Line(d.At(A), d.At(Pt{X[P], y}));
    const Pt a = d.At(Pt{430, 475}), b = d.At(Pt{330, 345});
    Line(a, b);
    for (double y : NPoints2) Dots(ThinPen(DarkBlue), ColorBrush(White), {d.At(Pt{X[P], y})}, R);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {b, d.At(A)}, R);
    const double yh = Y[P];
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
    d.Set(LineStart, X[P] - 230, Y[P] + 180);
    Lerp(d, A, P, LineStart, 0.8);
    d.Set(PlaneTopLeft, X[A] - 100, Y[A] - 100);
    d.Set(PlaneBottomRight, X[A] + 100, Y[A] + 100);
    d.Set(Perp1Start, X[A] + 105 * std::cos(Radians(30)), Y[A] + 105 * std::sin(Radians(30)));
    d.Set(Perp1End, 2 * X[A] - X[Perp1Start], 2 * Y[A] - Y[Perp1Start]);
    d.Set(Perp2Start, X[A] + 105 * std::cos(Radians(55)), Y[A] - 105 * std::sin(Radians(55)));
    d.Set(Perp2End, 2 * X[A] - X[Perp2Start], 2 * Y[A] - Y[Perp2Start]);
    d.Set(Perp3Start, X[Perp1End] + 5, Y[Perp1End] - 20);
    d.Set(Perp3End, X[A] + 30, Y[A] + 95);
}

void Case3Given() {
    using namespace Case3;
    ComputeCase3();
    ClearScreen();
    LineAcross(ThickPen(Black), d.At(P).y);
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {d.At(P)}, R);
    Line(ThickPen(DarkBlue), d.At(LineStart), d.At(P));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {ShiftedBy(d.At(A), 1, 0)}, R);
    HorizonLabel(Y[P]);
    const double xp = X[P], yh = Y[P];
    Labels(18, Italic,
           {LabelNear(d.At(P), -3, -22, "P"), LabelNear(d.At(A), 4, 3, "A"), LabelNear({0, 0}, xp - 60, yh + 50, "a")});
    LabelWithIndex({0, 0}, {xp - 45, yh + 49}, "^ P", 20, {xp - 16, yh + 47}, "0");
    Text15_32Page3();
}

void Case3Perpendiculars() {
    using namespace Case3;
    Select(ThinPen(White));
    Select(PlaneBrush22);
    DrawRectangle(d.At(PlaneTopLeft).x, d.At(PlaneTopLeft).y, d.At(PlaneBottomRight).x, d.At(PlaneBottomRight).y);
    Line(ThickPen(DarkBlue), d.At(LineStart), d.At(P));
    Select(ThinPen(DarkBlue));
    const Pt a = d.At(A);
    Line({ShiftedBy(d.At(PlaneTopLeft), 5, 0).x, a.y}, {ShiftedBy(d.At(PlaneBottomRight), -5, 0).x, a.y});
    Line({a.x, ShiftedBy(d.At(PlaneTopLeft), 0, 5).y}, {a.x, ShiftedBy(d.At(PlaneBottomRight), 0, -5).y});
    Line(d.At(Perp1Start), d.At(Perp1End));
    Line(d.At(Perp2Start), d.At(Perp2End));
    Line(d.At(Perp3Start), d.At(Perp3End));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {a}, R);
    Labels(18, Italic, {LabelNear(d.At(A), 7, 7, "A")});
    const double x6 = X[PlaneBottomRight], y3 = Y[LineStart];
    Labels(Sign, {LabelNear({0, 0}, x6 + 10, y3 + 14, "S ^")});
    LabelWithIndex({0, 0}, {x6 + 10, y3 + 36}, "S || P", 20, {x6 + 49, y3 + 34}, "0");
    Labels(18, Italic, {LabelNear({0, 0}, x6 + 44, y3 + 15, "a")});
}

// ------------------ case 4: sides vanishing at the two distance points
void Case4Given() {
    using namespace Case4;
    // P as in case 3; A keeps the height of case 3's first perpendicular's
    // start, the labels a, b, m are set from its end.
    ComputeCase3();
    const Pt p = Case3::d.Stored(Case3::P);
    d.Set(P, p);
    d.Set(D, p.x - 150, p.y);
    d.Set(DBar, p.x + 150, p.y);
    d.Set(A, p.x + 30, Case3::Y[Case3::Perp1Start]);
    LabelLevel = Case3::Y[Case3::Perp1End];
    d.Set(B, p.x - 20, p.y - 80);
    ClearScreen();
    LineAcross(ThickPen(Black), d.Y(P));
    LabelBar(d.At(DBar), 5, 18, -22);
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {P, D, DBar}, R);
    d.Path(ThickPen(DarkBlue), {D, A, DBar});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {A}, R);
    HorizonLabel(Y[P]);
    Labels(18, Italic,
           {LabelNear(d.At(P), -3, -22, "P"), LabelNear(d.At(D), -9, -22, "D"), LabelNear(d.At(DBar), 5, -22, "D"),
            LabelNear(d.At(A), 8, -5, "A"), LabelNear({0, 0}, X[A] + 42, Y[A] - 60, "b"),
            LabelNear({0, 0}, 210, LabelLevel - 45, "a")});
    Text15_32Page4();
}

void Case4AngleAtM() {
    using namespace Case4;
    const Pt m = d.At(Pt{X[DBar] + 70, Y[A] - 20});
    Select(ThickPen(DarkBlue));
    Path({d.At(D), m, d.At(DBar)});
    Select(ThinPen(DarkBlue));
    Dot(m, R);
    Labels(
        18, Italic,
        {LabelNear(m, 8, -5, "M"), LabelNear({0, 0}, 312, LabelLevel - 50, "m"), LabelNear({0, 0}, 528, 386.5, "k")});
    Labels(18, Italic,
           {LabelNear({0, 0}, 630, 446.5, "a"), LabelNear({0, 0}, 658, 446.5, "b"), LabelNear({0, 0}, 628, 466.5, "m"),
            LabelNear({0, 0}, 660, 466.5, "k"), LabelNear({0, 0}, 620, 486.5, "a,  b,  m,  k  ||")});
    Labels(Sign18, {LabelNear({0, 0}, 644, 446.5, "^"), LabelNear({0, 0}, 645, 466.5, "^")});
    LabelWithIndex({0, 0}, {718, 486.5}, "P", 18, {731, 496.5}, "1");
}

// ------------------- case 5: the planes perpendicular to lines through D
// A moved up left to A5, the plane through it by the corners Plane0-3.

void Case5Labels() {
    using namespace Case4;
    HorizonLabel(Y[P]);
    Labels(18, Italic,
           {LabelNear(d.At(P), -3, -22, "P"), LabelNear(d.At(D), -12, -22, "D"), LabelNear(d.At(DBar), 5, -22, "D")});
}

void Case4AngleAtA() {
    using namespace Case4;
    d.Set(A5, X[A] - 10, Y[A] - 60);
    d.Set(Plane0, X[DBar], Y[P] - 140);
    d.Set(Plane1, X[DBar], Y[P] + 220);
    d.Set(Plane2, X[A] - 70, Y[P] + 220);
    d.Set(Plane3, X[A] - 70, Y[P] - 140);
    ClearScreen();
    Select(PlaneBrush22);
    d.Polygon({Plane0, Plane1, Plane2, Plane3});
    d.Line(ThickPen(DarkBlue), Plane0, Plane1);
    d.Line(ThickPen(DarkBlue), D, A5);
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {DBar, P, D}, R);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {A5}, R);
    LineAcross(ThickPen(Black), d.Y(P));
    LabelBar(d.At(DBar), 5, 18, -22);
    Case5Labels();
    Labels(18, Italic,
           {LabelNear(d.At(A5), -10, 5, "A"), LabelNear(d.At(D), 21, 30, "a"), LabelNear({0, 0}, 332, 530, "a"),
            LabelNear(d.At(DBar), 8, -80, "n")});
    Labels(Sign, {LabelNear({0, 0}, 300, 530, "S ^")});
    Text15_32Page5();
}

// A point of n (the vertical through D̄) at design height y.
Pt OnN(double y) {
    using namespace Case4;
    return d.At(Pt{X[DBar], y});
}

void Case4Sides() {
    using namespace Case4;
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    const double yh = Y[P];
    const double ys[] = {yh + 200, yh + 90, yh + 20, yh - 100};
    for (double y : ys) Line(d.At(A5), OnN(y));
    Line(d.At(Pt{X[A5] - 20, yh - 110}), OnN(yh + 140));
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {A5}, R);
    for (double y : ys) Dots(ThinPen(DarkBlue), ColorBrush(White), {OnN(y)}, R);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {OnN(yh + 140)}, R);
    Text15_32Page6();
}

void Case5PlaneThroughC() {
    using namespace Case4;
    const Pt cOnN = OnN(Y[P] - 40);
    Select(ThickPen(DarkBlue));
    Path({d.At(D), d.At(B), cOnN});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {d.At(B), cOnN}, R);
    Labels(
        18, Italic,
        {LabelNear(d.At(D), 60, -32, "b"), LabelNear(d.At(B), 5, -20, "B"), LabelNear(d.XOfYOf(A5, P), 53, -80, "c")});
    Text15_32Page7();
}

void Case5PlaneThroughK() {
    using namespace Case4;
    const Pt k = d.At(Pt{X[D] + 38, Y[P] - 100}), end = OnN(Y[P] + 175);
    Select(ThickPen(DarkBlue));
    Path({d.At(D), k, end});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {k, end}, R);
    Labels(18, Italic, {LabelNear(k, -19, -8, "K")});
    Text15_32Page8();
}

// -------------------------- case 6: the distance points of a vertical plane
// The horizon 50 lower than case 4's: D and D̄ on it, the line l 50 right
// of D̄, U and Ū on l 155 above and below the horizon.
void ComputeCase6() {
    using namespace Case6;
    const Pt p = Case4::d.Stored(Case4::P);
    d.Set(P, p.x, p.y + 50);
    d.Set(D, Case4::X[Case4::D], Y[P]);
    d.Set(DBar, Case4::X[Case4::DBar], Y[P]);
    d.Set(L, X[DBar] + 50, Y[P]);
    d.Set(U, X[L], Y[P] - 155);
    d.Set(UBar, X[L], Y[P] + 155);
}

void Case6Frame() {
    using namespace Case6;
    LineAcross(ThickPen(Black), d.Y(P));
    LabelBar(d.At(UBar), -20, -7, -20);
    LabelBar(d.At(DBar), 5, 18, -22);
}

void Case6Labels(double pdx) {
    using namespace Case6;
    HorizonLabel(Y[P]);
    Labels(18, Italic,
           {LabelNear(d.At(P), pdx, -22, "P"), LabelNear(d.At(UBar), -20, -20, "U"), LabelNear(d.At(U), -20, -8, "U"),
            LabelNear(d.At(D), -9, -22, "D"), LabelNear(d.At(DBar), 5, -22, "D"), LabelNear(d.At(L), 5, -22, "L")});
}

void LineL() {
    using namespace Case6;
    Line(ThickPen(DarkBlue), d.At(Pt{X[U], Y[U] - 20}), d.At(Pt{X[UBar], Y[UBar] + 20}));
}

void Case6Given() {
    using namespace Case6;
    ComputeCase6();
    d.Set(A, X[L] + 150, Case4::Y[Case4::A5]);
    ClearScreen();
    Select(PlaneBrush22);
    d.Rectangle(Pt{X[U], Y[U] - 15}, Pt{X[A] + 40, Y[UBar] + 15});
    Case6Frame();
    LineL();
    d.Path(ThickPen(DarkBlue), {U, A, UBar});
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {P, D, DBar, U, UBar, L}, R);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {A}, R);
    Case6Labels(8);
    Labels(18, Italic,
           {LabelNear(d.At(L), 8, -90, "l"), LabelNear(d.At(A), 8, -5, "A"), LabelNear(d.At(A), -75, 30, "a"),
            LabelNear(d.At(A), -80, -155, "b")});
    LabelWithIndex(d.XOfYOf(A, U), {-20, -5}, "S ^ P", 20, {22, 5}, "1");
    Text15_32Page9();
}

void Case6PointK() {
    using namespace Case6;
    d.Set(K, X[DBar] + 250, Y[DBar] - 100);
    ClearScreen();
    Case6Frame();
    LineL();
    d.Path(ThickPen(DarkBlue), {U, K, UBar});
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {P, D, DBar, U, UBar, L}, R);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {K}, R);
    Case6Labels(-8);
    Labels(18, Italic, {LabelNear(d.At(K), 8, -5, "K")});
    Text15_32Page10();
}

void Case6PointN() {
    using namespace Case6;
    d.Set(N, X[UBar] - 290, Y[UBar] - 70);
    const double w = ScreenWidth, yu = d.Y(UBar);
    Select(ThinPen(White));
    Select(PlaneBrush22);
    DrawRectangle(0, PixelPoint(d.At(Pt{0, Y[UBar] - 100})).y, ScreenWidth, PixelPoint(d.At(UBar)).y);
    LineL();
    Line(ThickPen(DarkBlue), {0, yu}, {w, yu});
    Select(ThickPen(DarkBlue));
    d.Line(K, UBar);
    d.Line(U, N);
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {UBar}, R);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {K, N}, R);
    LabelBar(d.At(UBar), -21, -6, -20);
    Labels(18, Italic,
           {LabelNear(d.At(UBar), -23, -20, "U"), LabelNear(d.At(Pt{X[P] - 280, Y[UBar]}), 0, -20, "n"),
            LabelNear(d.At(Pt{734, Y[UBar]}), 0, -24, "U - N"), LabelNear(d.At(N), -20, -15, "N")});
    Labels(Sign, {LabelNear(d.At(Pt{699, Y[UBar]}), 0, -25, "W ^")});
    Text15_32Page11();
}

void Case6Angle() {
    using namespace Case6;
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    const double yu = Y[UBar], xp = X[P];
    const Pt ends[] = {d.At(Pt{xp - 200, yu}), d.At(Pt{xp - 70, yu}), d.At(Pt{xp + 20, yu}), d.At(Pt{X[L] - 50, yu})};
    for (Pt end : ends) Line(d.At(N), end);
    const Pt a = d.At(Pt{xp - 120, yu});
    Line(a, d.At(Pt{X[UBar] - 20, yu - 90}));
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {N}, R);
    for (Pt end : ends) Dots(ThinPen(DarkBlue), ColorBrush(White), {end}, R);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {a}, R);
    const Pt b = d.At(Pt{xp + 60, yu});
    Line(ThickPen(DarkBlue), d.At(N), b);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {d.At(N), b}, R);
    Text15_32Page12();
}

// ------------------- case 7: sides vanishing beside the vertical distance points
constexpr double DimensionX = 700;

// The ends 1 and 2 of the angle's sides on the lines through U and Ū and
// its vertex M, in case 6's table.
void Case7Points() {
    using namespace Case6;
    d.Set(One, 320, Y[U]);
    d.Set(M, 450, Y[P] + 80);
    d.Set(Two, 600, Y[UBar]);
}

void Case7Given() {
    using namespace Case6;
    Case7Points();
    ClearScreen();
    LineAcross(ThickPen(Black), d.Y(P));
    LabelBar(d.At(DBar), 2, 15, -22);
    const double x = d.At(Pt{DimensionX, 0}).x, yh = d.Y(P);
    Select(ThinPen(Black));
    Line({x, d.Y(UBar)}, {x, yh});
    Line({x, d.Y(U)}, {x, yh});
    // The arrowheads take their tips in design units.
    DrawCircleNeedle(DimensionX, Y[U], 12, 900, 1);
    DrawCircleNeedle(DimensionX, Y[P], 12, 900, 0);
    DrawCircleNeedle(DimensionX, Y[UBar], 12, 900, 0);
    DrawCircleNeedle(DimensionX, Y[P], 12, 900, 1);
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {P, D, DBar}, R);
    const double w = ScreenWidth;
    Line(ThickPen(DarkBlue), {0, d.Y(U)}, {w, d.Y(U)});
    Line(ThickPen(DarkBlue), {0, d.Y(UBar)}, {w, d.Y(UBar)});
    d.Path(ThickPen(DarkBlue), {One, M, Two});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {One, Two, M}, R);
    HorizonLabel(Y[P]);
    Labels(18, Italic,
           {LabelNear(d.At(P), -8, -22, "P"), LabelNear(d.At(D), -9, -22, "D"), LabelNear(d.At(DBar), 2, -22, "D"),
            LabelNear({0, 0}, 655, Y[P] - 90, "|SP|"), LabelNear({0, 0}, 655, Y[P] + 80, "|SP|"),
            LabelNear({0, 0}, 425, Y[P] + 72, "M")});
    Labels(16, Times, Regular, {LabelNear(d.At(One), -9, 4, "1"), LabelNear(d.At(Two), 0, -22, "2")});
    Text15_32Page13();
}

void Case7Angle() {
    using namespace Case6;
    Case7Points();
    PlaneFill(PlaneBrush22, {d.At(One), d.At(M), d.At(Two)});
    d.Line(ThickPen(Teal), One, Two);
    d.Path(ThickPen(DarkBlue), {One, M, Two});
    LineAcross(ThickPen(Black), d.Y(P));
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {One, Two, M}, R);
}

// ------------------------------- case 8: a right angle on a segment AB
constexpr double Base1 = 515, Base2 = 545;

void ComputeCase8() {
    using namespace Case8;
    d.Set(P, 240, 320);
    X[DU] = X[P] - 150;
    Y[DU] = Y[P] - 160;
    d.Set(A, X[P] + 120, Y[P] + 140);
    d.Set(B, X[A] - 70, Y[A] - 50);
    const double abSlope = d.Slope(A, B);
    MeetLevel(d, E, A, abSlope, Y[P]);
    const double ueSlope = (Y[E] - Y[DU]) / (X[E] - X[P]);
    const Pt vanishingF = IntersectLines({X[P], Y[DU]}, -1 / ueSlope, {0, Y[P]}, 0);
    d.Set(F, vanishingF.x, vanishingF.y);
    d.Set(C, 0.4 * X[A] + 0.6 * X[F], 0.4 * Y[A] + 0.6 * Y[F]);
    const double n[] = {40, 80, 120, -40, -80, -120, 135, -145, 100};
    for (int i = 0; i < 9; ++i) d.Set(NRay0 + i, X[F], Y[P] + n[i]);
    d.Set(NLineMark, 0.7 * X[F] + 0.3 * X[A], 0.7 * Y[NRay4] + 0.3 * Y[A]);
    d.Set(NLineEnd, 1.1 * X[NLineMark] - 0.1 * X[F], 1.1 * Y[NLineMark] - 0.1 * Y[NLine]);
    Y[Base1Level] = Base1;
    MeetLevel(d, T, A, abSlope, Base1);
    X[ADrop] = X[A];
    Y[ADrop] = Y[A] + (X[A] - X[B]) * abSlope;
    MeetLevel(d, T2, E, (Y[E] - Y[ADrop]) / (X[E] - X[A]), Base2);
}

// Lines of this case end at design x 600.
void ShortLine(double y) { Case8::d.Line(ThinPen(Black), Pt{0, y}, Pt{600, y}); }
Pt Case8D() {
    using namespace Case8;
    return d.XOfYOf(DU, P);
}
Pt Case8U() {
    using namespace Case8;
    return d.XOfYOf(P, DU);
}
Pt OnN8(int i) {
    using namespace Case8;
    return d.XOfYOf(F, i);
}

void Case8Given() {
    using namespace Case8;
    ComputeCase8();
    ClearScreen();
    ShortLine(Y[P]);
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {d.At(P), Case8D()}, R);
    Line(ThickPen(DarkBlue), d.At(A), d.At(B));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {d.At(A), d.At(B)}, R);
    Labels(18, Italic,
           {LabelNear({0, 0}, 10, Y[P] + 4, "h"), LabelNear(d.At(P), 8, -22, "P"), LabelNear(Case8D(), -4, -22, "D"),
            LabelNear(d.At(A), -5, -25, "A"), LabelNear(d.At(B), -2, -22, "B")});
    Text15_32Page14();
}

void Case8SegmentBE() {
    using namespace Case8;
    Line(ThinPen(DarkBlue), d.At(B), d.At(E));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {d.At(B), d.At(E)}, R);
    Labels(18, Italic, {LabelNear(d.At(E), -12, -22, "E")});
    Text15_32Page15();
}

void Case8VerticalDistancePoint() {
    using namespace Case8;
    Line(ThinPen(DarkGreen), d.At(P), Case8U());
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {Case8U()}, R);
    Labels(18, Italic, {LabelNear(Case8U(), -22, -8, "U")});
}

void Case8LineEU() {
    using namespace Case8;
    Line(ThinPen(DarkBlue), d.At(E), Case8U());
    Dots(ThinPen(DarkBlue), ColorBrush(White), {d.At(E)}, R);
}

void Case8LineUF() {
    using namespace Case8;
    Line(ThinPen(DarkBlue), Case8U(), d.At(F));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {d.At(F)}, R);
    Labels(18, Italic, {LabelNear(d.At(F), 7, -22, "F")});
}

void Case8LineFA() {
    using namespace Case8;
    Line(ThinPen(DarkBlue), d.At(F), d.At(A));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {d.At(F), d.At(A)}, R);
}

void Case8SideAC() {
    using namespace Case8;
    Line(ThickPen(DarkBlue), d.At(A), d.At(C));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {d.At(A), d.At(C)}, R);
    Labels(18, Italic, {LabelNear(d.At(C), 2, -1, "C")});
}

void LineN8() {
    using namespace Case8;
    Line(ThickPen(DarkBlue), ShiftedBy(d.At(F), 0, 180), ShiftedBy(d.At(F), 0, -180));
}

void Case8LineN() {
    using namespace Case8;
    LineN8();
    Dots(ThinPen(DarkBlue), ColorBrush(White), {d.At(F)}, R);
    Labels(18, Italic, {LabelNear(d.At(F), 8, 150, "n")});
}

void Case8Plane() {
    using namespace Case8;
    PlaneFill(PlaneBrush22, {d.At(A), OnN8(NPlaneTop), OnN8(NPlaneBottom)});
    ShortLine(Y[P]);
    LineN8();
    Line(ThickPen(DarkBlue), d.At(A), d.At(C));
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    Line(Case8U(), d.At(F));
    Line(d.At(C), d.At(F));
    for (int i = NRay0; i <= NRay5; ++i) Line(d.At(A), OnN8(i));
    Line(OnN8(NLine), d.At(NLineEnd));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {Case8D(), Case8U(), d.At(A), d.At(C), d.At(F)}, R);
    for (int i = NRay0; i <= NRay5; ++i) Dots(ThinPen(DarkBlue), ColorBrush(White), {OnN8(i)}, R);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {d.At(A), OnN8(NLine), d.At(NLineMark)}, R);
    Labels(18, Italic, {LabelNear(d.At(C), 2, -1, "C"), LabelNear(OnN8(NPlaneBottom), -48, 30, "AB")});
    Labels(Sign18, {LabelNear(OnN8(NPlaneBottom), -80, 30, "S ^")});
}

void Case8BaseMark() {
    using namespace Case8;
    ShortLine(Base1);
    Line(ThinPen(DarkBlue), d.At(A), d.At(T));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {d.At(A)}, R);
    Labels(18, Italic, {LabelNear({0, 0}, 10, Base1 - 20, "k")});
}

// The first base line, its label and the trace line A T go again in white;
// the picture is then shown with the base line 30 units lower, the angle
// parallel to the object plane.
void Case8Wiped() {
    using namespace Case8;
    Select(ThinPen(White));
    d.Rectangle(Pt{0, Base1 - 20}, Pt{30, Base1});
    d.Line(Pt{0, Base1}, Pt{600, Base1});
    Line(d.At(A), d.At(T));
    Dot(d.XOfYOf(T, Base1Level), R);
    Line(ThinPen(DarkGreen), d.At(A), d.XOfYOf(A, ADrop));
    Line(ThinPen(DarkBlue), d.At(E), d.At(T2));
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
                             Case6PointK,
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

const Drawing& right_angles15_32::frontal_square::Points() { return Case3::d; }
const Drawing& right_angles15_32::segment_ab::Points() { return Case8::d; }

void Illustration15_32() { RunStep(Steps); }
