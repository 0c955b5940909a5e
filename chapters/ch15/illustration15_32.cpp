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
// Pens and brushes by role: the horizon, the base lines and dimension
// lines, the given and found lines, the construction lines, case 7's
// hypotenuse 1-2, the verticals of case 8, the white edge of a plane and
// the white that wipes; a point's dot open (white), a vanishing point's
// filled.
constexpr Pen HorizonPen = ThickPen(Black);
constexpr Pen BaseLinePen = ThinPen(Black);
constexpr Pen OutlinePen = ThickPen(DarkBlue);
constexpr Pen LinePen = ThinPen(DarkBlue);
constexpr Pen HypotenusePen = ThickPen(Teal);
constexpr Pen VerticalPen = ThinPen(DarkGreen);
constexpr Pen PlaneEdgePen = ThinPen(White);
constexpr Pen ErasePen = ThinPen(White);
constexpr Brush OpenDot = ColorBrush(White);
constexpr Brush VanishingDot = ColorBrush(DarkBlue);

// Each case keeps its points in a table of its own (cases 4 and 5 one,
// Cases4And5, cases 6 and 7 one, Cases6And7).

// Case 1: the principal point P, the distance points D and D̄ on the
// horizon, the vertical line a from LineTop down to LineBottom, its point
// A and the plane's corners on the horizon.
namespace Case1 {
enum : int { P, D, DBar, LineBottom, LineTop, A, PlaneLeft, PlaneRight, PointCount };
PointTable<PointCount> Table;
const View d(CentredMarks, Table, Projection::Plan);
}  // namespace Case1
// Case 2: P, the line a parallel to both planes with its point A, the ends
// of the vanishing line n, the plane's corners.
namespace Case2 {
enum : int { P, LineStart, LineEnd, A, NTop, NBottom, PlaneTop, PlaneAtA, PlaneBottom, PointCount };
PointTable<PointCount> Table;
const View d(CentredMarks, Table, Projection::Plan);
}  // namespace Case2
// Case 3 (its enum in the chapter's header): the line a from LineStart to
// P and its point A, the corners of the plane through A, three lines of it
// perpendicular to a.
namespace Case3 {
using namespace right_angles::frontal_square;
PointTable<PointCount> Table;
const View d(CentredMarks, Table, Projection::Plan);
}  // namespace Case3
// Cases 4 and 5: P, the distance points D and D̄, A (at the height of
// case 3's first perpendicular's start), B; A5 (A moved up left) and the
// corners of case 5's plane through it; M, the vertex of case 4's second
// angle; C and K's lines' ends on n (COnN, KOnN) and K.  LabelLevel, the
// height of case 3's first perpendicular's end, places the labels a, b, m.
namespace Cases4And5 {
enum : int { P, D, DBar, A, B, A5, Plane0, Plane1, Plane2, Plane3, M, COnN, K, KOnN, PointCount };
PointTable<PointCount> Table;
const View d(CentredMarks, Table, Projection::Plan);
double LabelLevel();  // after case 3's givens
}  // namespace Cases4And5
// Cases 6 and 7, the horizon lower: P, D and D̄ on it, the line l through
// L, the vertical distance points U and Ū on it, the points A and K of the
// plane, N; case 7's ends 1 and 2 of the angle's sides and its vertex M.
namespace Cases6And7 {
enum : int { P, D, DBar, L, U, UBar, A, K, N, One, M, Two, PointCount };
PointTable<PointCount> Table;
const View d(CentredMarks, Table, Projection::Plan);
}  // namespace Cases6And7
// Case 8 (its enum in the chapter's header): D and U; the
// segment AB, E, F and C; the points of n (only a y, at F's x): the rays
// NRay0-NRay5, the plane's corners, the line to NLineEnd through
// NLineMark; the first base line's height (only a y), the trace T on it
// and T2 on the second, ADrop the end of the vertical through A.
namespace Case8 {
using namespace right_angles::segment_ab;
PointTable<PointCount> Table;
const View d(CentredMarks, Table, Projection::Plan);
}  // namespace Case8

// A plane of a figure: the polygon through design corners of a case's
// view filled with the palette brush, outlined in PlaneEdgePen; both stay
// selected.
void PlaneFill(const View& v, Brush brush, std::initializer_list<Pt> corners) {
    v.Polygon(PlaneEdgePen, brush, corners);
}

// The window's free points, for the labels every case sets alike, marked
// as the cases' own points are.
const View Window(CentredMarks);

// A label in the Symbol face (height h design units) at p + labelAt and
// its index (Times, 15 units) at p + indexAt, the index moved right where
// the label's ink would reach into it, so that its ink begins a design unit
// after the label's (the "1" of a Π, whose width differs from face to
// face).  Each font is released after its text.
constexpr FontFace SignFace = Symbol;
constexpr FontStyle SignStyle = Regular;
constexpr double IndexHeight = 15;
constexpr InkRoom IndexRoom{1};
void LabelWithIndex(Pt p, Pt labelAt, const char* text, double h, Pt indexAt, const char* index) {
    Window.LabelsClearOfInk(p, {{labelAt, SignFace, SignStyle, h, text}, {indexAt, Times, Regular, IndexHeight, index}},
                            IndexRoom);
}


// The label h of the horizon of cases 1-7, at its design height yh.
void HorizonLabel(double yh) { Window.Labels(18, Times, Italic, {{{0, 0}, 10, yh + 4, "h"}}); }

// The principal point of cases 1 to 3, and their principal distance.
constexpr Pt PrincipalPoint = {330, 300};
constexpr double PrincipalDistance = 150;

// --------------------------------------------- case 1: a vertical line a
// The line a 40 left of D̄, from 50 above h down to 30 above the level the
// figure takes for it, 170 + 80 sin 55° + 5 below h; A 100 above that
// level; the plane's corners on h 30 left of D and 170 right of D̄.
constexpr double LineALeftOfDBar = 40, LineATopAboveH = 50, LineABottomAboveLevel = 30, AAboveLevel = 100;
constexpr double LevelBelowH = 170, LevelArm = 80, LevelDegrees = 55, LevelExtra = 5;
constexpr double PlaneLeftOfD = 30, PlaneRightOfDBar = 170;

void ComputeCase1() {
    using namespace Case1;
    d.Set(P, PrincipalPoint);
    d.Set(D, Table[P].x - PrincipalDistance, Table[P].y);
    d.Set(DBar, Table[P].x + PrincipalDistance, Table[P].y);
    const double aLevel = Table[P].y + LevelBelowH + LevelArm * std::sin(Radians(LevelDegrees)) + LevelExtra;
    d.Set(LineTop, Table[DBar].x - LineALeftOfDBar, Table[P].y - LineATopAboveH);
    d.Set(LineBottom, Table[LineTop].x, aLevel - LineABottomAboveLevel);
    d.Set(A, Table[DBar].x - LineALeftOfDBar, aLevel - AAboveLevel);
    d.Set(PlaneLeft, Table[D].x - PlaneLeftOfD, Table[P].y);
    d.Set(PlaneRight, Table[DBar].x + PlaneRightOfDBar, Table[P].y);
}

// The line a and its point A.
void VerticalLine() {
    using namespace Case1;
    d.Line(OutlinePen, d.Stored(LineTop), d.Stored(LineBottom));
    d.Dots(LinePen, OpenDot, {A}, R);
}

// The eight points of the horizon the lines through A vanish at.
constexpr double HorizonPoints1[] = {195, 245, 295, 345, 395, 485, 535, 585};

void Case1Given() {
    using namespace Case1;
    SetCaption("    15.32  Прямые  углы");
    SelectTextColour(BlackText);
    ComputeCase1();
    d.LineAcross(HorizonPen, Table[P].y);
    VerticalLine();
    HorizonLabel(Table[P].y);
    const double xa = Table[A].x, yh = Table[P].y;
    d.Labels(18, Times, Italic, {{{0, 0}, xa + 7, yh - 45, "a"}, {d.Stored(A), 8, -8, "A"}});
    LabelWithIndex({0, 0}, {xa + 20, yh - 46}, "^ P", 20, {xa + 47, yh - 36}, "1");
    Text15_32Page1();
}

void Case1Plane() {
    using namespace Case1;
    PlaneFill(d, PlaneBrush22, {d.Stored(A), d.Stored(PlaneLeft), d.Stored(PlaneRight)});
    d.LineAcross(HorizonPen, Table[P].y);
    VerticalLine();
    Select(LinePen);
    for (double x : HorizonPoints1) d.Line(d.Stored(A), Pt{x, Table[P].y});
    d.Dots(LinePen, OpenDot, {A}, R);
    for (double x : HorizonPoints1) d.Dots(LinePen, OpenDot, {Pt{x, Table[P].y}}, R);
    const double yh = Table[P].y;
    d.Labels(20, Symbol, Regular, {{{0, 0}, 630, yh + 20, "S ^"}});
    LabelWithIndex({0, 0}, {630, yh + 40}, "S || P", 20, {667, yh + 50}, "1");
    d.Labels(18, Times, Italic, {{{0, 0}, 664, yh + 20, "a"}});
}

// A line of the plane that misses A, in the pen and brush Case1Plane left.
void Case1Perpendiculars() {
    using namespace Case1;
    d.Line(OffsetPoint(A, -100, -65), OffsetPoint(AtLevelOf(Table, A, P), 170, 0));
    d.Dot(LabelPlace(AtLevelOf(Table, A, P), 170, 0), R);
}

// ------------------------- case 2: a line parallel to both planes
// The line a from 100 right of and 150 below P, 240 long, A 110 along it;
// n through P from 100 above h to 240 below it, the plane 20 inside its
// ends.
constexpr Pt LineAFromP = {100, 150};
constexpr double LineALength = 240, AAlongA = 110, NAboveH = 100, NBelowH = 240, PlaneInsideN = 20;

void ComputeCase2() {
    using namespace Case2;
    d.Set(P, PrincipalPoint);
    d.Set(LineStart, d.Stored(P) + LineAFromP);
    d.Set(LineEnd, Table[LineStart].x + LineALength, Table[LineStart].y);
    d.Set(A, Table[LineStart].x + AAlongA, Table[LineStart].y);
    d.Set(NTop, Table[P].x, Table[P].y - NAboveH);
    d.Set(NBottom, Table[P].x, Table[P].y + NBelowH);
    d.Set(PlaneTop, Table[P].x, Table[NTop].y + PlaneInsideN);
    d.Set(PlaneAtA, Table[A].x, Table[A].y);
    d.Set(PlaneBottom, Table[P].x, Table[NBottom].y - PlaneInsideN);
}

void Case2Given() {
    using namespace Case2;
    ComputeCase2();
    ClearScreen();
    d.LineAcross(HorizonPen, Table[P].y);
    d.Line(OutlinePen, LineStart, LineEnd);
    d.Dots(LinePen, VanishingDot, {P}, R);
    d.Dots(LinePen, OpenDot, {A}, R);
    HorizonLabel(Table[P].y);
    d.Labels(18, Times, Italic, {{P, -15, -22, "P"}, {A, 4, 5, "A"}, {LineEnd, -30, -24, "a"}});
    LabelWithIndex(d.Stored(LineEnd), {-16, -25}, "|| P", 20, {7, -14}, "1");
    Text15_32Page2();
}

// The vanishing line n of the planes perpendicular to a.
void LineN() {
    using namespace Case2;
    d.Line(OutlinePen, AtLevelOf(Table, P, NTop), AtLevelOf(Table, P, NBottom));
}

void Case2LineN() {
    using namespace Case2;
    LineN();
    d.Labels(18, Times, Italic, {{{0, 0}, Table[P].x - 15, 240, "n"}});
}

// The points of n the lines through A vanish at, by their heights; a line
// of the plane that misses A, from LineMissingAStart to n at the height
// LineMissingAOnN.
constexpr double NPoints2[] = {240, 270, 320, 360, 400, 440, 470, 510};
constexpr Pt LineMissingAStart = {430, 475};
constexpr double LineMissingAOnN = 345;

void Case2Plane() {
    using namespace Case2;
    PlaneFill(d, PlaneBrush22, {d.Stored(PlaneTop), d.Stored(PlaneAtA), d.Stored(PlaneBottom)});
    d.LineAcross(HorizonPen, Table[P].y);
    LineN();
    d.Line(OutlinePen, LineStart, LineEnd);
    d.Dots(LinePen, VanishingDot, {P}, R);
    Select(LinePen);
    for (double y : NPoints2) d.Line(d.Stored(A), Pt{Table[P].x, y});
    const Pt a = LineMissingAStart, b = Pt{Table[P].x, LineMissingAOnN};
    d.Line(a, b);
    for (double y : NPoints2) d.Dots(LinePen, OpenDot, {Pt{Table[P].x, y}}, R);
    d.Dots(LinePen, OpenDot, {b, d.Stored(A)}, R);
    const double yh = Table[P].y;
    d.Labels(18, Times, Italic, {{{0, 0}, 514, yh + 20, "a"}});
    // Under it: the planes of the lines perpendicular to a are
    // perpendicular to the picture.
    d.Labels(20, Symbol, Regular, {{{0, 0}, 480, yh + 20, "S ^"}});
    LabelWithIndex({0, 0}, {480, yh + 40}, "S ^ P", 20, {517, yh + 50}, "0");
}

// ----------------------- case 3: a line through the principal point
// The line a from 230 left of and 180 below P up to P, A 0.8 of the way
// from P; the plane a square of half-side 100 about A; the perpendiculars
// through A 105 either side of it at 30° below and 55° above the level;
// the third from 5 right of and 20 above the first's end to 30 right of
// and 95 below A.
constexpr Pt LineStartFromP = {-230, 180};
constexpr double AShare = 0.8, PlaneHalfSide = 100, PerpendicularHalf = 105;
constexpr double FirstPerpendicularDegrees = 30, SecondPerpendicularDegrees = 55;
constexpr Pt ThirdStartFromFirstEnd = {5, -20}, ThirdEndFromA = {30, 95};

// Case 3's A and the ends of its first perpendicular, from the givens:
// cases 4 to 7 set points at their heights.
Pt Case3A() { return PointAt(PrincipalPoint, PrincipalPoint + LineStartFromP, AShare); }
Pt FirstPerpendicularStart() {
    const Pt a = Case3A();
    return {a.x + PerpendicularHalf * std::cos(Radians(FirstPerpendicularDegrees)),
            a.y + PerpendicularHalf * std::sin(Radians(FirstPerpendicularDegrees))};
}
Pt FirstPerpendicularEnd() { return MirrorInPoint(FirstPerpendicularStart(), Case3A()); }
double Cases4And5::LabelLevel() { return FirstPerpendicularEnd().y; }

void ComputeCase3() {
    using namespace Case3;
    d.Set(P, PrincipalPoint);
    d.Set(LineStart, d.Stored(P) + LineStartFromP);
    d.PointAt(A, P, LineStart, AShare);
    d.Set(PlaneTopLeft, Table[A].x - PlaneHalfSide, Table[A].y - PlaneHalfSide);
    d.Set(PlaneBottomRight, Table[A].x + PlaneHalfSide, Table[A].y + PlaneHalfSide);
    d.Set(Perp1Start, FirstPerpendicularStart());
    d.Set(Perp1End, FirstPerpendicularEnd());
    d.Set(Perp2Start, Table[A].x + PerpendicularHalf * std::cos(Radians(SecondPerpendicularDegrees)),
          Table[A].y - PerpendicularHalf * std::sin(Radians(SecondPerpendicularDegrees)));
    d.Set(Perp2End, MirrorInPoint(d.Stored(Perp2Start), d.Stored(A)));
    d.Set(Perp3Start, d.Stored(Perp1End) + ThirdStartFromFirstEnd);
    d.Set(Perp3End, d.Stored(A) + ThirdEndFromA);
}

void Case3Given() {
    using namespace Case3;
    ComputeCase3();
    ClearScreen();
    d.LineAcross(HorizonPen, Table[P].y);
    d.Dots(LinePen, VanishingDot, {P}, R);
    d.Line(OutlinePen, LineStart, P);
    Select(LinePen);
    Select(OpenDot);
    d.Dot(LabelPlace(A, 1, 0), R);
    HorizonLabel(Table[P].y);
    const double xp = Table[P].x, yh = Table[P].y;
    d.Labels(18, Times, Italic,
             {{d.Stored(P), -3, -22, "P"}, {d.Stored(A), 4, 3, "A"}, {{0, 0}, xp - 60, yh + 50, "a"}});
    LabelWithIndex({0, 0}, {xp - 45, yh + 49}, "^ P", 20, {xp - 16, yh + 47}, "0");
    Text15_32Page3();
}

void Case3Perpendiculars() {
    using namespace Case3;
    Select(PlaneEdgePen);
    Select(PlaneBrush22);
    d.Rectangle(d.Stored(PlaneTopLeft), d.Stored(PlaneBottomRight));
    d.Line(OutlinePen, LineStart, P);
    Select(LinePen);
    const Pt a = d.Stored(A);
    d.Line(OffsetPoint(AtLevelOf(Table, PlaneTopLeft, A), 5, 0),
           OffsetPoint(AtLevelOf(Table, PlaneBottomRight, A), -5, 0));
    d.Line(OffsetPoint(AtLevelOf(Table, A, PlaneTopLeft), 0, 5),
           OffsetPoint(AtLevelOf(Table, A, PlaneBottomRight), 0, -5));
    d.Line(Perp1Start, Perp1End);
    d.Line(Perp2Start, Perp2End);
    d.Line(Perp3Start, Perp3End);
    d.Dots(LinePen, OpenDot, {a}, R);
    d.Labels(18, Times, Italic, {{A, 7, 7, "A"}});
    const double x6 = Table[PlaneBottomRight].x, y3 = Table[LineStart].y;
    d.Labels(20, Symbol, Regular, {{{0, 0}, x6 + 10, y3 + 14, "S ^"}});
    LabelWithIndex({0, 0}, {x6 + 10, y3 + 36}, "S || P", 20, {x6 + 49, y3 + 34}, "0");
    d.Labels(18, Times, Italic, {{{0, 0}, x6 + 44, y3 + 15, "a"}});
}

// ------------------ case 4: sides vanishing at the two distance points
// Cases 4 and 5's givens: P as in case 3, D and D̄ 150 either side of it;
// A 30 right of P at the height of case 3's first perpendicular's start, B
// 20 left of and 80 above P; case 5's A5 10 left of and 60 above A, its
// plane from D̄'s vertical to 70 left of A, 140 above and 220 below h.
constexpr double DistanceFromP4 = 150, ARightOfP4 = 30;
constexpr Pt BFromP4 = {-20, -80}, A5FromA = {-10, -60};
constexpr double PlaneLeftOfA = 70, PlaneAboveH = 140, PlaneBelowH = 220;
// The vertex M 70 right of D̄ and 20 above A; on n (the vertical through
// D̄), the end of the line through B 40 above h and that of the line
// through K 175 below it, K 38 right of D and 100 above h.
constexpr Pt MFromDBarAtA = {70, -20}, KFromD5 = {38, -100};
constexpr double COnNAboveH = 40, KOnNBelowH = 175;

void ComputeCase4() {
    using namespace Cases4And5;
    const Pt p = PrincipalPoint;
    d.Set(P, p);
    d.Set(D, p.x - DistanceFromP4, p.y);
    d.Set(DBar, p.x + DistanceFromP4, p.y);
    d.Set(A, p.x + ARightOfP4, FirstPerpendicularStart().y);
    d.Set(B, p.x + BFromP4.x, p.y + BFromP4.y);
    d.Set(A5, Table[A].x + A5FromA.x, Table[A].y + A5FromA.y);
    d.Set(Plane0, Table[DBar].x, Table[P].y - PlaneAboveH);
    d.Set(Plane1, Table[DBar].x, Table[P].y + PlaneBelowH);
    d.Set(Plane2, Table[A].x - PlaneLeftOfA, Table[P].y + PlaneBelowH);
    d.Set(Plane3, Table[A].x - PlaneLeftOfA, Table[P].y - PlaneAboveH);
    d.Set(M, Table[DBar].x + MFromDBarAtA.x, Table[A].y + MFromDBarAtA.y);
    d.Set(COnN, Table[DBar].x, Table[P].y - COnNAboveH);
    d.Set(K, Table[D].x + KFromD5.x, Table[P].y + KFromD5.y);
    d.Set(KOnN, Table[DBar].x, Table[P].y + KOnNBelowH);
}

void Case4Given() {
    using namespace Cases4And5;
    // The labels a, b, m are set from case 3's first perpendicular's end.
    ComputeCase4();
    ClearScreen();
    d.LineAcross(HorizonPen, Table[P].y);
    d.LabelBar(DBar, 5, 18, -22);
    d.Dots(LinePen, VanishingDot, {P, D, DBar}, R);
    d.Path(OutlinePen, {D, A, DBar});
    d.Dots(LinePen, OpenDot, {A}, R);
    HorizonLabel(Table[P].y);
    d.Labels(18, Times, Italic,
             {{d.Stored(P), -3, -22, "P"},
              {d.Stored(D), -9, -22, "D"},
              {d.Stored(DBar), 5, -22, "D"},
              {d.Stored(A), 8, -5, "A"},
              {{0, 0}, Table[A].x + 42, Table[A].y - 60, "b"},
              {{0, 0}, 210, LabelLevel() - 45, "a"}});
    Text15_32Page4();
}

// The room a relation's right term keeps after the ink of its sign (⊥): the
// term stands where it is, or moved right where the sign's ink would come
// nearer, as it stands at 800x600.
constexpr InkRoom RelationRoom{3};
// Case 4's relations, written under the drawing on the right at the
// figure's places: "a ⊥ b", "m ⊥ k" and "a, b, m, k || П1" (the plane's
// letter and its index).
constexpr FreeLabel Case4RelationLetters[] = {{{0, 0}, 630, 446.5, "a"},
                                              {{0, 0}, 628, 466.5, "m"},
                                              {{0, 0}, 620, 486.5, "a,  b,  m,  k  ||"}};
constexpr FontLabel Case4APerpendicularB[] = {{{644, 446.5}, Symbol, Regular, 18, "^"},
                                              {{658, 446.5}, Times, Italic, 18, "b"}};
constexpr FontLabel Case4MPerpendicularK[] = {{{645, 466.5}, Symbol, Regular, 18, "^"},
                                              {{660, 466.5}, Times, Italic, 18, "k"}};
constexpr Pt Case4PlaneName = {718, 486.5}, Case4PlaneIndex = {731, 496.5};

void Case4AngleAtM() {
    using namespace Cases4And5;
    d.Path(OutlinePen, {D, M, DBar});
    Select(LinePen);
    d.Dot(M, R);
    d.Labels(18, Times, Italic,
             {{d.Stored(M), 8, -5, "M"}, {{0, 0}, 312, LabelLevel() - 50, "m"}, {{0, 0}, 528, 386.5, "k"}});
    for (const FreeLabel& letters : Case4RelationLetters) d.Labels(18, Times, Italic, {letters});
    // "a ⊥ b", "m ⊥ k": the right term after the sign's ink (RelationRoom).
    d.LabelsClearOfInk(Pt{0, 0}, Case4APerpendicularB, RelationRoom);
    d.LabelsClearOfInk(Pt{0, 0}, Case4MPerpendicularK, RelationRoom);
    LabelWithIndex({0, 0}, Case4PlaneName, "P", 18, Case4PlaneIndex, "1");
}

// ------------------- case 5: the planes perpendicular to lines through D
// A moved up left to A5, the plane through it by the corners Plane0-3.

void Case5Labels() {
    using namespace Cases4And5;
    HorizonLabel(Table[P].y);
    d.Labels(18, Times, Italic, {{P, -3, -22, "P"}, {D, -12, -22, "D"}, {DBar, 5, -22, "D"}});
}

void Case5PlaneThroughA() {
    using namespace Cases4And5;
    ClearScreen();
    Select(PlaneBrush22);
    d.Polygon({Plane0, Plane1, Plane2, Plane3});
    d.Line(OutlinePen, Plane0, Plane1);
    d.Line(OutlinePen, D, A5);
    d.Dots(LinePen, VanishingDot, {DBar, P, D}, R);
    d.Dots(LinePen, OpenDot, {A5}, R);
    d.LineAcross(HorizonPen, Table[P].y);
    d.LabelBar(DBar, 5, 18, -22);
    Case5Labels();
    d.Labels(18, Times, Italic,
             {{d.Stored(A5), -10, 5, "A"},
              {d.Stored(D), 21, 30, "a"},
              {{0, 0}, 332, 530, "a"},
              {d.Stored(DBar), 8, -80, "n"}});
    d.Labels(20, Symbol, Regular, {{{0, 0}, 300, 530, "S ^"}});
    Text15_32Page5();
}

// A point of n (the vertical through D̄) at design height y.
Pt OnN(double y) {
    using namespace Cases4And5;
    return Pt{Table[DBar].x, y};
}

void Case5LinesToN() {
    using namespace Cases4And5;
    Select(LinePen);
    Select(OpenDot);
    const double yh = Table[P].y;
    const double ys[] = {yh + 200, yh + 90, yh + 20, yh - 100};
    for (double y : ys) d.Line(d.Stored(A5), OnN(y));
    d.Line(Pt{Table[A5].x - 20, yh - 110}, OnN(yh + 140));
    d.Dots(LinePen, OpenDot, {A5}, R);
    for (double y : ys) d.Dots(LinePen, OpenDot, {OnN(y)}, R);
    d.Dots(LinePen, OpenDot, {OnN(yh + 140)}, R);
    Text15_32Page6();
}

void Case5PlaneThroughC() {
    using namespace Cases4And5;
    d.Path(OutlinePen, {D, B, COnN});
    d.Dots(LinePen, OpenDot, {B, COnN}, R);
    d.Labels(18, Times, Italic,
             {{d.Stored(D), 60, -32, "b"}, {d.Stored(B), 5, -20, "B"}, {AtLevelOf(Table, A5, P), 53, -80, "c"}});
    Text15_32Page7();
}

void Case5PlaneThroughK() {
    using namespace Cases4And5;
    d.Path(OutlinePen, {D, K, KOnN});
    d.Dots(LinePen, OpenDot, {K, KOnN}, R);
    d.Labels(18, Times, Italic, {{K, -19, -8, "K"}});
    Text15_32Page8();
}

// -------------------------- case 6: the distance points of a vertical plane
// The horizon 50 lower than case 4's: D and D̄ on it, the line l 50 right
// of D̄, U and Ū on l 155 above and below the horizon; the plane's point A
// 150 right of l at case 5's height of A, K 250 right of D̄ and 100 above
// the horizon, N 290 left of and 70 above Ū.
constexpr double HorizonLower6 = 50, LRightOfDBar = 50, UFromH = 155, ARightOfL6 = 150;
constexpr Pt KFromDBar6 = {250, -100}, NFromUBar6 = {-290, -70};

void ComputeCase6() {
    using namespace Cases6And7;
    const Pt p = PrincipalPoint;
    d.Set(P, p.x, p.y + HorizonLower6);
    d.Set(D, p.x - DistanceFromP4, Table[P].y);
    d.Set(DBar, p.x + DistanceFromP4, Table[P].y);
    d.Set(L, Table[DBar].x + LRightOfDBar, Table[P].y);
    d.Set(U, Table[L].x, Table[P].y - UFromH);
    d.Set(UBar, Table[L].x, Table[P].y + UFromH);
    d.Set(A, Table[L].x + ARightOfL6, FirstPerpendicularStart().y + A5FromA.y);
    d.Set(K, Table[DBar].x + KFromDBar6.x, Table[DBar].y + KFromDBar6.y);
    d.Set(N, Table[UBar].x + NFromUBar6.x, Table[UBar].y + NFromUBar6.y);
}

void Case6Frame() {
    using namespace Cases6And7;
    d.LineAcross(HorizonPen, Table[P].y);
    d.LabelBar(UBar, -20, -7, -20);
    d.LabelBar(DBar, 5, 18, -22);
}

void Case6Labels(double pdx) {
    using namespace Cases6And7;
    HorizonLabel(Table[P].y);
    d.Labels(18, Times, Italic,
             {{P, pdx, -22, "P"},
              {UBar, -20, -20, "U"},
              {U, -20, -8, "U"},
              {D, -9, -22, "D"},
              {DBar, 5, -22, "D"},
              {L, 5, -22, "L"}});
}

void LineL() {
    using namespace Cases6And7;
    d.Line(OutlinePen, Pt{Table[U].x, Table[U].y - 20}, Pt{Table[UBar].x, Table[UBar].y + 20});
}

void Case6Given() {
    using namespace Cases6And7;
    ComputeCase6();
    ClearScreen();
    Select(PlaneBrush22);
    d.Rectangle(Pt{Table[U].x, Table[U].y - 15}, Pt{Table[A].x + 40, Table[UBar].y + 15});
    Case6Frame();
    LineL();
    d.Path(OutlinePen, {U, A, UBar});
    d.Dots(LinePen, VanishingDot, {P, D, DBar, U, UBar, L}, R);
    d.Dots(LinePen, OpenDot, {A}, R);
    Case6Labels(8);
    d.Labels(18, Times, Italic, {{L, 8, -90, "l"}, {A, 8, -5, "A"}, {A, -75, 30, "a"}, {A, -80, -155, "b"}});
    LabelWithIndex(AtLevelOf(Table, A, U), {-20, -5}, "S ^ P", 20, {22, 5}, "1");
    Text15_32Page9();
}

void Case6PointK() {
    using namespace Cases6And7;
    ClearScreen();
    Case6Frame();
    LineL();
    d.Path(OutlinePen, {U, K, UBar});
    d.Dots(LinePen, VanishingDot, {P, D, DBar, U, UBar, L}, R);
    d.Dots(LinePen, OpenDot, {K}, R);
    Case6Labels(-8);
    d.Labels(18, Times, Italic, {{K, 8, -5, "K"}});
    Text15_32Page10();
}

void Case6PointN() {
    using namespace Cases6And7;
    Select(PlaneEdgePen);
    Select(PlaneBrush22);
    d.Rectangle(AtWindowEdge(Pt{0, Table[UBar].y - 100}, WindowEdge::Left),
                AtWindowEdge(Pt{0, Table[UBar].y}, WindowEdge::Right));
    LineL();
    d.LineAcross(OutlinePen, Table[UBar].y);
    Select(OutlinePen);
    d.Line(K, UBar);
    d.Line(U, N);
    d.Dots(LinePen, VanishingDot, {UBar}, R);
    d.Dots(LinePen, OpenDot, {K, N}, R);
    d.LabelBar(UBar, -21, -6, -20);
    d.Labels(18, Times, Italic,
             {{d.Stored(UBar), -23, -20, "U"},
              {Pt{Table[P].x - 280, Table[UBar].y}, 0, -20, "n"},
              {d.Stored(N), -20, -15, "N"}});
    // "Ω ⊥ U – N", its right term after the sign's ink.
    const FontLabel planeNormalToUN[] = {{{699, -25}, Symbol, Regular, 20, "W ^"},
                                         {{734, -24}, Times, Italic, 18, "U – N"}};
    d.LabelsClearOfInk(Pt{0, Table[UBar].y}, planeNormalToUN, RelationRoom);
    Text15_32Page11();
}

void Case6Angle() {
    using namespace Cases6And7;
    Select(LinePen);
    Select(OpenDot);
    const double yu = Table[UBar].y, xp = Table[P].x;
    const Pt ends[] = {Pt{xp - 200, yu}, Pt{xp - 70, yu}, Pt{xp + 20, yu}, Pt{Table[L].x - 50, yu}};
    for (Pt end : ends) d.Line(d.Stored(N), end);
    const Pt a = Pt{xp - 120, yu};
    d.Line(a, Pt{Table[UBar].x - 20, yu - 90});
    d.Dots(LinePen, OpenDot, {N}, R);
    for (Pt end : ends) d.Dots(LinePen, OpenDot, {end}, R);
    d.Dots(LinePen, OpenDot, {a}, R);
    const Pt b = Pt{xp + 60, yu};
    d.Line(OutlinePen, d.Stored(N), b);
    d.Dots(LinePen, OpenDot, {d.Stored(N), b}, R);
    Text15_32Page12();
}

// ------------------- case 7: sides vanishing beside the vertical distance points
constexpr double DimensionX = 700;

// Case 7's givens: the end 1 of the angle's side at x 320 on the line
// through U, the end 2 at x 600 on the line through Ū, the vertex M at x
// 450, 80 below the horizon.
constexpr double OneX7 = 320, TwoX7 = 600;
constexpr Pt MFromH7 = {450, 80};

// The ends 1 and 2 and the vertex M, in case 6's table.
void ComputeCase7() {
    using namespace Cases6And7;
    d.Set(One, OneX7, Table[U].y);
    d.Set(M, MFromH7.x, Table[P].y + MFromH7.y);
    d.Set(Two, TwoX7, Table[UBar].y);
}

void Case7Given() {
    using namespace Cases6And7;
    ComputeCase7();
    ClearScreen();
    d.LineAcross(HorizonPen, Table[P].y);
    d.LabelBar(DBar, 2, 15, -22);
    Select(BaseLinePen);
    d.Line(Pt{DimensionX, Table[UBar].y}, Pt{DimensionX, Table[P].y});
    d.Line(Pt{DimensionX, Table[U].y}, Pt{DimensionX, Table[P].y});
    // The arrowheads take their tips in design units.
    DrawCircleNeedle(DimensionX, Table[U].y, 12, 900, 1);
    DrawCircleNeedle(DimensionX, Table[P].y, 12, 900, 0);
    DrawCircleNeedle(DimensionX, Table[UBar].y, 12, 900, 0);
    DrawCircleNeedle(DimensionX, Table[P].y, 12, 900, 1);
    d.Dots(LinePen, VanishingDot, {P, D, DBar}, R);
    d.LineAcross(OutlinePen, Table[U].y);
    d.LineAcross(OutlinePen, Table[UBar].y);
    d.Path(OutlinePen, {One, M, Two});
    d.Dots(LinePen, OpenDot, {One, Two, M}, R);
    HorizonLabel(Table[P].y);
    d.Labels(18, Times, Italic,
             {{d.Stored(P), -8, -22, "P"},
              {d.Stored(D), -9, -22, "D"},
              {d.Stored(DBar), 2, -22, "D"},
              {{0, 0}, 655, Table[P].y - 90, "|SP|"},
              {{0, 0}, 655, Table[P].y + 80, "|SP|"},
              {{0, 0}, 425, Table[P].y + 72, "M"}});
    d.Labels(16, Times, Regular, {{One, -9, 4, "1"}, {Two, 0, -22, "2"}});
    Text15_32Page13();
}

void Case7Angle() {
    using namespace Cases6And7;
    PlaneFill(d, PlaneBrush22, {d.Stored(One), d.Stored(M), d.Stored(Two)});
    d.Line(HypotenusePen, One, Two);
    d.Path(OutlinePen, {One, M, Two});
    d.LineAcross(HorizonPen, Table[P].y);
    d.Dots(LinePen, OpenDot, {One, Two, M}, R);
}

// ------------------------------- case 8: a right angle on a segment AB
constexpr double Base1 = 515, Base2 = 545;
// P at (240, 320), D 150 left of it, U 160 above it; A 120 right of and 140
// below P, B 70 left of and 50 above A; C 0.6 of the way from A to F.  The
// points of n at F's x, their heights from h: the rays' 40, 80, 120 either
// side, the plane's 135 below and 145 above, the line's 100 below; the
// line's mark 0.3 of the way from F (at the fifth ray's height) to A, its
// end a tenth beyond the mark.
constexpr Pt PrincipalPoint8 = {240, 320};
constexpr double PrincipalDistance8 = 150, UAboveP8 = 160, CShare8 = 0.6, NLineMarkShare = 0.3, NLineBeyond = 0.1;
constexpr Pt AFromP8 = {120, 140}, BFromA8 = {-70, -50};
constexpr double NRayApart = 40, NPlaneBelow = 135, NPlaneAbove = 145, NLineBelow = 100;

void ComputeCase8() {
    using namespace Case8;
    d.Set(P, PrincipalPoint8);
    d.Set(D, Table[P].x - PrincipalDistance8, Table[P].y);
    d.Set(U, Table[P].x, Table[P].y - UAboveP8);
    d.Set(A, d.Stored(P) + AFromP8);
    d.Set(B, d.Stored(A) + BFromA8);
    const double abSlope = d.Slope(A, B);
    MeetLevel(d, E, A, abSlope, Table[P].y);
    const double ueSlope = (Table[E].y - Table[U].y) / (Table[E].x - Table[P].x);
    MeetLevel(d, F, U, -1 / ueSlope, Table[P].y);
    d.PointAt(C, A, F, CShare8);
    // The points of n: each at F's x, its height from the horizon.
    struct OnN {
        int entry;
        double dy;
    };
    const OnN pointsOnN[] = {{NRay0, NRayApart},       {NRay1, 2 * NRayApart},       {NRay2, 3 * NRayApart},
                             {NRay3, -NRayApart},      {NRay4, -2 * NRayApart},      {NRay5, -3 * NRayApart},
                             {NPlaneTop, NPlaneBelow}, {NPlaneBottom, -NPlaneAbove}, {NLine, NLineBelow}};
    for (const OnN& e : pointsOnN) d.Set(e.entry, Table[F].x, Table[P].y + e.dy);
    d.PointAt(NLineMark, NRay4, A, NLineMarkShare);
    d.PointAt(NLineEnd, NLine, NLineMark, 1 + NLineBeyond);
    Table[Base1Level].y = Base1;
    MeetLevel(d, T, A, abSlope, Base1);
    Table[ADrop].x = Table[A].x;
    Table[ADrop].y = Table[A].y + (Table[A].x - Table[B].x) * abSlope;
    MeetLevel(d, T2, E, (Table[E].y - Table[ADrop].y) / (Table[E].x - Table[A].x), Base2);
}

// Lines of this case end at design x 600.
void ShortLine(double y) { Case8::d.Line(BaseLinePen, Pt{0, y}, Pt{600, y}); }
Pt Case8D() { return Case8::d.Stored(Case8::D); }
Pt Case8U() { return Case8::d.Stored(Case8::U); }
Pt OnN8(int i) {
    using namespace Case8;
    return AtLevelOf(Table, F, i);
}

void Case8Given() {
    using namespace Case8;
    ComputeCase8();
    ClearScreen();
    ShortLine(Table[P].y);
    d.Dots(LinePen, VanishingDot, {d.Stored(P), Case8D()}, R);
    d.Line(OutlinePen, A, B);
    d.Dots(LinePen, OpenDot, {A, B}, R);
    d.Labels(18, Times, Italic,
             {{{0, 0}, 10, Table[P].y + 4, "h"},
              {d.Stored(P), 8, -22, "P"},
              {Case8D(), -4, -22, "D"},
              {d.Stored(A), -5, -25, "A"},
              {d.Stored(B), -2, -22, "B"}});
    Text15_32Page14();
}

void Case8SegmentBE() {
    using namespace Case8;
    d.Line(LinePen, B, E);
    d.Dots(LinePen, OpenDot, {B, E}, R);
    d.Labels(18, Times, Italic, {{E, -12, -22, "E"}});
    Text15_32Page15();
}

void Case8VerticalDistancePoint() {
    using namespace Case8;
    d.Line(VerticalPen, d.Stored(P), Case8U());
    d.Dots(LinePen, VanishingDot, {Case8U()}, R);
    d.Labels(18, Times, Italic, {{Case8U(), -22, -8, "U"}});
}

void Case8LineEU() {
    using namespace Case8;
    d.Line(LinePen, d.Stored(E), Case8U());
    d.Dots(LinePen, OpenDot, {E}, R);
}

void Case8LineUF() {
    using namespace Case8;
    d.Line(LinePen, Case8U(), d.Stored(F));
    d.Dots(LinePen, OpenDot, {F}, R);
    d.Labels(18, Times, Italic, {{F, 7, -22, "F"}});
}

void Case8LineFA() {
    using namespace Case8;
    d.Line(LinePen, F, A);
    d.Dots(LinePen, OpenDot, {F, A}, R);
}

void Case8SideAC() {
    using namespace Case8;
    d.Line(OutlinePen, A, C);
    d.Dots(LinePen, OpenDot, {A, C}, R);
    d.Labels(18, Times, Italic, {{C, 2, -1, "C"}});
}

void LineN8() {
    using namespace Case8;
    d.Line(OutlinePen, OffsetPoint(F, 0, 180), OffsetPoint(F, 0, -180));
}

void Case8LineN() {
    using namespace Case8;
    LineN8();
    d.Dots(LinePen, OpenDot, {F}, R);
    d.Labels(18, Times, Italic, {{F, 8, 150, "n"}});
}

void Case8Plane() {
    using namespace Case8;
    PlaneFill(d, PlaneBrush22, {d.Stored(A), OnN8(NPlaneTop), OnN8(NPlaneBottom)});
    ShortLine(Table[P].y);
    LineN8();
    d.Line(OutlinePen, A, C);
    Select(LinePen);
    Select(OpenDot);
    d.Line(Case8U(), d.Stored(F));
    d.Line(C, F);
    for (int i : {NRay0, NRay1, NRay2, NRay3, NRay4, NRay5}) d.Line(d.Stored(A), OnN8(i));
    d.Line(OnN8(NLine), d.Stored(NLineEnd));
    d.Dots(LinePen, OpenDot, {Case8D(), Case8U(), d.Stored(A), d.Stored(C), d.Stored(F)}, R);
    for (int i : {NRay0, NRay1, NRay2, NRay3, NRay4, NRay5}) d.Dots(LinePen, OpenDot, {OnN8(i)}, R);
    d.Dots(LinePen, OpenDot, {d.Stored(A), OnN8(NLine), d.Stored(NLineMark)}, R);
    d.Labels(18, Times, Italic, {{d.Stored(C), 2, -1, "C"}, {OnN8(NPlaneBottom), -48, 30, "AB"}});
    d.Labels(18, Symbol, Regular, {{OnN8(NPlaneBottom), -80, 30, "S ^"}});
}

void Case8BaseMark() {
    using namespace Case8;
    ShortLine(Base1);
    d.Line(LinePen, A, T);
    d.Dots(LinePen, OpenDot, {A}, R);
    d.Labels(18, Times, Italic, {{{0, 0}, 10, Base1 - 20, "k"}});
}

// The first base line, its label and the trace line A T go again in white;
// the picture is then shown with the base line 30 units lower, the angle
// parallel to the object plane.
void Case8Wiped() {
    using namespace Case8;
    Select(ErasePen);
    d.Rectangle(Pt{0, Base1 - 20}, Pt{30, Base1});
    d.Line(Pt{0, Base1}, Pt{600, Base1});
    d.Line(A, T);
    d.Dot(AtLevelOf(Table, T, Base1Level), R);
    d.Line(VerticalPen, d.Stored(A), AtLevelOf(Table, A, ADrop));
    d.Line(LinePen, E, T2);
    ShortLine(Base2);
    d.Labels(18, Times, Italic, {{{0, 0}, 10, Base2 - 20, "k"}});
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
                             Case5PlaneThroughA,
                             Case5LinesToN,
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

const Drawing& right_angles::frontal_square::Points() { return Case3::d; }
const Drawing& right_angles::segment_ab::Points() { return Case8::d; }

void Illustration15_32() { RunStep(Steps); }
