// Illustration 13.4: the principal directions of an affinity given by its
// axis m and the pair A, A'.  The circle through A and A' centred on the
// axis meets it in 1 and 2; A1, A2 and A'1, A'2 are the perpendicular pairs
// n, k and n', k' that correspond to each other.
#include "chapters/ch13/ch13.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>

namespace {

const TextLine Page1Lines[] = {
    {530, 10, "Углы при родственном отобра-"},
    {510, 30, "жении  в  общем  случае  не  со-"},
    {510, 50, "храняются."},
    {530, 70, "Однако  для  всякого  родства"},
    {510, 90, "существуют  так  называемые"},
    {510, 110, "главные  направления:  они  вза-"},
    {510, 130, "имно  перпендикулярны  и  пере-"},
    {510, 150, "ходят  в  направления,  также"},
    {510, 170, "перпендикулярные  друг  другу."},
};
const PageDescription Page1 = {.height = Body13B, .colour = BlackText, .lines = Page1Lines, .setsTextFontHeight = true};
MORLIN_PAGE("13.4", Page1);

// ---------------------------------------------------------------- givens
// The axis m by its ends and the pair A, A', measured from the height AxisY.
constexpr double AxisY = 260;
constexpr Pt AxisStartAt = {59, AxisY - 171}, AxisEndAt = {423, AxisY + 217};
constexpr Pt AAt = {36, AxisY + 125}, A1At = {196, AxisY - 194};
// The leader of the radius's name: from the circle at LeaderDegrees above
// O's right, bent LeaderBendBy on and run LeaderRun across; its arrowhead
// ArrowLength along it and ArrowHalfWidth either side, the second barb
// BarbRaise higher.
constexpr double LeaderDegrees = 70, LeaderRun = 115, ArrowLength = 6, ArrowHalfWidth = 4, BarbRaise = 1;
constexpr Pt LeaderBendBy = {26, -40};

// ---------------------------------------------------------- construction
// The points, design units: the axis m from its left end, A and A', P the
// midpoint of AA' (with the ticks of its halves) and O where the
// perpendicular at P meets m, 1 and 2 where the circle about O through A
// and A' meets m; the leader of the radius's name with its arrowhead; where
// the names n, k, n' and k' stand.
// clang-format off
enum : int {
    AxisStart, AxisEnd, A, A1, P, O, One, Two, TickAP, TickPA1, Leader, LeaderBend, ArrowBase, ArrowBarb1,
    ArrowBarb2, NameN, NameK, NameN1, NameK1, PointCount,
};
// clang-format on
PointTable<PointCount> Points;
const View d(DesignUnits, Points, Projection::Plan);

// The slope of the axis of affinity m and the radius R = |OA| of the circle
// about O.
double AxisSlope() { return d.Slope(AxisStart, AxisEnd); }
double CircleRadius() { return Distance(d, A1, O); }

void Construct() {
    d.Set(AxisStart, AxisStartAt);
    d.Set(AxisEnd, AxisEndAt);
    d.Set(A, AAt);
    d.Set(A1, A1At);
    d.Midpoint(P, A, A1);
    d.Midpoint(TickAP, A, P);
    d.Midpoint(TickPA1, P, A1);
    // O: the perpendicular bisector of AA' meets m.
    d.Set(O, Meet(d.Stored(P), -1 / d.Slope(A, A1), d.Stored(AxisStart), AxisSlope()));
    const double radius = CircleRadius();
    d.Set(Leader, d.Stored(O) + radius * Pt{std::cos(Pi * LeaderDegrees / 180), -std::sin(Pi * LeaderDegrees / 180)});
    d.Set(LeaderBend, d.Stored(Leader) + LeaderBendBy);
    const double leaderSlope = d.Slope(Leader, LeaderBend);
    d.Set(ArrowBase, d.Stored(Leader) + Pt{ArrowLength, ArrowLength * leaderSlope});
    const Crossings barbs = PointsAlong(d.Stored(ArrowBase), -1 / leaderSlope, ArrowHalfWidth);
    d.Set(ArrowBarb1, barbs.a);
    d.Set(ArrowBarb2, barbs.b - Pt{0, BarbRaise});
    // 1 and 2: the circle about O through A and A' meets m.
    const Crossings oneAndTwo = LineMeetsCircle(d.Stored(O), radius, d.Stored(AxisStart), AxisSlope());
    d.Set(One, oneAndTwo.a);
    d.Set(Two, oneAndTwo.b);
    d.Midpoint(NameN, One, A);
    d.Midpoint(NameK, A, Two);
    d.Midpoint(NameN1, One, A1);
    d.Midpoint(NameK1, A1, Two);
}

// ----------------------------------------------------------------- steps
void DotsAA() { d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {A, A1}, 3); }
void DotsOneTwo() { d.Dots(ThinPen(Red), ColorBrush(White), {One, Two}, 3); }
// The right-angle sign at vertex v between a line of slope s and its
// perpendicular, 13 units a side: E1 across the line, E2 along it, the
// corner from E1 along it, the dot between v and the corner moved by
// (dotDx, dotDy); the crossings `picks` names (E1 the sign's first end,
// the corner, E2 its other end).  Its dot is 2 units in radius.
void SignAt(int v, double s, SignCornerPicks picks, double dotDx, double dotDy) {
    constexpr double side = 13;
    const Pt vertex = d.Stored(v);
    const Pt e1 = PointAlong(vertex, -1 / s, side, picks.from);
    const Pt e2 = PointAlong(vertex, s, side, picks.to);
    const Pt corner = PointAlong(e1, s, side, picks.corner);
    const Pt dot = Midpoint(vertex, corner) + Pt{dotDx, dotDy};
    d.RightAngleSign({e1, corner, e2, dot}, 2.0);
}

// A tick across a segment: a stroke from (-7, -2) to (8, 2) about i.
void TickAcross(int i) { d.Tick(i, -7, -2, 8, 2); }

const TableLabel CircleThroughPairNames[] = {{Leader, 30, -64, "R = |OA|"}};
void CircleThroughPair() {
    Select(ThickPen(Teal));
    d.Circle(d.Stored(O), CircleRadius());
    Select(ThinPen(Black));
    d.Path({d.Stored(Leader), d.Stored(LeaderBend), {Points[Leader].x + LeaderRun, Points[LeaderBend].y}});
    d.Line(Leader, ArrowBarb1);
    d.Line(Leader, ArrowBarb2);
    DotsAA();
    d.Labels(21, Times, Italic, CircleThroughPairNames);
}

}  // namespace

void Text13_4Page1() { PrintPage(Page1); }

namespace {

const TableLabel GivenNames[] = {{A1, -5, -25, "A'"}, {A, -15, 2, "A"}, {AxisEnd, -100, -90, "m"}};
void Given() {
    Construct();
    SetCaption("    13.4  Главные  направления");
    d.Line(ThickPen(Purple), AxisStart, AxisEnd);
    DotsAA();
    SelectTextColour(BlackText);
    d.Labels(21, Times, Italic, GivenNames);
    Text13_4Page1();
}

void PairJoined() {
    d.Line(ThickPen(Green), A, A1);
    d.Dots(ThinPen(DarkBlue), NoBrush, {A, A1}, 3);
}

const TableLabel MidpointPNames[] = {{P, -21, -13, "P"}};
void MidpointP() {
    Select(ThickPen(Black));
    TickAcross(TickAP);
    TickAcross(TickPA1);
    d.Dots(ThinPen(Red), ColorBrush(Red), {P}, 3);
    d.Labels(21, Times, Italic, MidpointPNames);
}

const TableLabel CentreONames[] = {{O, -15, 3, "O"}};
void CentreO() {
    SignAt(P, d.Slope(A, A1), {LargerX, SmallerX, SmallerX}, 1, 0);
    d.Line(ThickPen(Teal), P, O);
    d.Dots(ThinPen(Red), ColorBrush(Red), {O, P}, 3);
    d.Labels(21, Times, Italic, CentreONames);
}

const TableLabel PointsOneTwoNames[] = {{One, -3, -22, "1"}, {Two, 12, -9, "2"}};
void PointsOneTwo() {
    DotsOneTwo();
    d.Labels(18, Times, Regular, PointsOneTwoNames);
}

const TableLabel LinesNKNames[] = {{NameN, -17, 0, "n"}, {NameK, 0, 4, "k"}};
void LinesNK() {
    d.Path(ThickPen(Red), {One, A, Two});
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {A}, 3);
    DotsOneTwo();
    SelectTextColour(RedText);
    d.Labels(22, Times, Italic, LinesNKNames);
}

const TableLabel ImagesNKNames[] = {{NameN1, -1, 0, "n'"}, {NameK1, 0, -27, "k'"}};
void ImagesNK() {
    d.Path(ThickPen(Red), {One, A1, Two});
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {A1}, 3);
    DotsOneTwo();
    d.Labels(22, Times, Italic, ImagesNKNames);
}

void RightAngleAtA() {
    const double nSlope = d.Slope(A, One);
    SignAt(A, nSlope, {LargerX, LargerX, LargerX}, 1, 1);
}

void RightAngleAtA1() {
    const double nImageSlope = d.Slope(A1, One);
    SignAt(A1, nImageSlope, {LargerX, SmallerX, SmallerX}, 1, 1);
}

const StepRoutine Steps[] = {Given,        PairJoined, MidpointP, CentreO,       CircleThroughPair,
                             PointsOneTwo, LinesNK,    ImagesNK,  RightAngleAtA, RightAngleAtA1};

}  // namespace

void Illustration13_4() { RunStep(Steps); }
