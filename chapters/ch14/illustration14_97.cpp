// 14.97: a plane tangent to the sphere Ф that cuts the angle BAC along its
// bisector b.  The bisector is found from |AD| = |AB|; a first change of
// plane (П4 parallel to b) shows b in true length, a second (П5 perpendicular
// to b) shows it as a point, from which the tangent to the sphere's circle
// gives the point of contact L, carried back to both views.  The point table
// P holds the points in space (names in ch14_97.h), in design units: x, the
// horizontal projection's y as y, the frontal one's as z; the points of the
// new planes П4 and П5 (barred) are points of the sheet, in a table of
// their own.
#include "chapters/ch14/ch14_97.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>
#include <initializer_list>

namespace {

using namespace plane_tangent_along_bisector;

// ------------------------------------------------------------- givens
// The angle BAC and the sphere Ф(O, SphereRadius), in units of Unit design
// units: A on the axis x (at AxisY, heights up from it and depths down),
// AFromLeft design units from the sheet's left and ADepth units deep, B
// above A, C level with A; O level with A, its x from C's.
constexpr double AxisY = 140;
constexpr double Unit = 2.2;
constexpr double AFromLeft = 90;
constexpr double ADepth = 40;
constexpr double ABelowAxis = ADepth * Unit;
constexpr Pt3 GivenA = {AFromLeft, AxisY + ABelowAxis, AxisY};
constexpr Pt3 BFromA = {45, 0, -50};
constexpr Pt3 CFromA = {100, 50, 0};
constexpr double OXFromC = 18;
constexpr double OYFromA = 20;
constexpr double SphereRadius = 27 * Unit;

// How far the drawing carries its lines, in design units: b'' from A'', b'
// as a share of A'1' (from A'); the axis x1 at NewAxisFromA off A' (through
// Ā, as A lies on П1), drawn from X1Before before Ā to X1After beyond it; b
// on П4 past 1̄ by a share of ĀK̄1; the axis x2 across O's link line
// X2FromO beyond Ō on П4, X2Half each side of it.
constexpr double BFrontReach = 290;
constexpr double BPlanReach = 2.9;
constexpr double NewAxisFromA = 125;
constexpr double X1Before = 30;
constexpr double X1After = 335;
constexpr double BNewBeyond = 0.3;
constexpr double X2FromO = 70;
constexpr double X2Half = 125;
// The axis x2 is drawn again at the lower right, with 2 of b's point view at
// X2Copy and the axis from X2CopyLeft to the right edge: П5 is built over
// it.  The ticks of BD's equal halves stand TickShare of the way from B to
// 1 and from 1 to D; the axis x is drawn from AxisStart, its name X at
// XNameAt.
constexpr Pt X2Copy = {570, 530};
constexpr double X2CopyLeft = 470;
constexpr double TickShare = 0.6;
constexpr double AxisStart = 10;
constexpr Pt XNameAt = {15, AxisY - 21};
// The centre lines of the sphere's outlines past the outline, and the
// centre line of П4's outline past it.
constexpr double CentreOverhang = 5;
constexpr double NewCentreOverhang = 10;
// The sphere's name Ф off its centre: by the outline's upper right in the
// given views (2 in from its right, 12 down from its top) and on П5, there
// PhiBarRoom lower for the bar over it; by its left on П4; each bar from the
// name's left to its right end, at its height.
constexpr Pt PhiName = {SphereRadius - 2, -SphereRadius + 12};
constexpr double PhiBarRoom = 3;
constexpr Pt PhiNameOnPi5 = {PhiName.x, PhiName.y + PhiBarRoom};
constexpr Pt PhiNameOnPi4 = {-SphereRadius - 25, 5};
constexpr double PhiBarOnPi5End = SphereRadius + 14;
constexpr double PhiBarOnPi4End = -SphereRadius - 7;
// The names of the axis x2 and of its index at the right edge, off the copy
// of x2.
constexpr Pt X2NameByRightEdge = {40, -25};
constexpr Pt X2IndexByRightEdge = {26, -15};
// A name with a bar over it: where its letter stands off its point, and
// the bar's ends across from there (at the letter's height).
struct BarredName {
    Pt at;
    double barFrom, barTo;
};
constexpr BarredName AbarName = {{-15, 7}, 0, 17};
constexpr BarredName OneNameOnPi4 = {{8, -13}, 0, 15};
constexpr BarredName BNameOnPi4 = {{-60, -27}, 0, 18};
constexpr BarredName ONameOnPi4 = {{13, -13}, 1, 19};
constexpr BarredName BNameOnPi5 = {{-22, -12}, 0, 16};
constexpr BarredName ONameOnPi5 = {{8, -20}, 0, 16};
constexpr BarredName LNameOnPi5 = {{9, -3}, 0, 17};
constexpr BarredName LNameOnPi4 = {{13, -10}, 1, 18};
// The marks of equal lengths, strokes about their points: one across AB''
// and one across A'D', two across each half of B''D''.
constexpr TickOffsets TickAcrossAB = {-7, -2, 7, 2};
constexpr TickOffsets TickAcrossAD = {-6, 4, 6, -4};
constexpr TickOffsets DoubleTickAcrossBD[] = {{-5, 2, 5, -2}, {-4, 6, 6, 2}};

// The points of the sheet that the new planes П4 and П5 show: on П4 Ā, the
// ends of the axis x1, 1's foot on x1, 1̄, the end of b, Ō; the points 3
// and 2 of x2 and its ends; on the copy of x2 the points 2 and 3, b's point
// view B̄ and Ō on П5, L̄ on П5, 4; 4 on x2, the ends of Ō's centre line on
// П4, L̄ on П4 and L's foot on x1.
// clang-format off
enum SheetPoint : int {
    Abar, X1Start, X1End, FootOf1OnX1, OneOnPi4, BOnPi4End, ObarOnPi4,
    ThreeOnX2, X2Start, X2End, TwoOnX2, TwoOnCopy, ThreeOnCopy, Bbar, ObarOnPi5, LbarOnPi5, FourOnCopy,
    FourOnX2, CentreLineOnPi4Start, CentreLineOnPi4End, LbarOnPi4, FootOfLOnX1,
    SheetPointCount,
};
// clang-format on

PointTable<PointCount> P;
PointTable<SheetPointCount> Sheet;
const View plan(DesignUnits, P, Projection::Plan);
const View front(DesignUnits, P, Projection::Front);
const View sheet(DesignUnits, Sheet, Projection::Plan);  // П4 and П5 as the sheet shows them

// The heights of the points' letters, of the names of lines, axes and the
// sphere, of the numbered points and of the indices.
constexpr double LetterHeight = 19;
constexpr double NameHeight = 20;
constexpr double NumberHeight = 16;
constexpr double IndexHeight = 15;
// The dots of the points, and the smaller ones of the points on x2 and its
// copy: rings filled white, dark blue for the given points and D, red for
// the points found; red discs for the points on x2 and its copy and for L
// from its contact on П5 on.
constexpr double DotRadius = 3;
constexpr double AxisDotRadius = 2;
constexpr Pen GivenMarkPen = ThinPen(DarkBlue);
constexpr Pen FoundMarkPen = ThinPen(Red);
constexpr Brush RingFill = ColorBrush(White);
constexpr Brush DiscFill = ColorBrush(Red);
// The copy of x2 runs on to the right edge, this far short of it.
constexpr double X2CopyShortOfEdge = 20;

// --------------------------------------------------------- construction
// Every point from the givens, in the order the steps show them.
void Construct() {
    P[A] = GivenA;
    P[B] = P[A] + Unit * BFromA;
    P[C] = P[A] + Unit * CFromA;
    P[O] = {P[C].x + OXFromC * Unit, P[A].y + OYFromA * Unit, P[A].z};

    // D on A'C' as far from A' as B is from A (AB is a frontal), level with
    // A as C is; 1 midway between B and D: A1 is the bisector b; the ticks of
    // the equal lengths.
    plan.Set(D, PointAlong(plan.Stored(A), plan.Slope(A, C), Distance(front, B, A), LargerX));
    P[D].z = P[A].z;
    front.Midpoint(TickOnAB, A, B);
    plan.Midpoint(TickOnAD, A, D);
    plan.Midpoint(One, B, D);
    front.Midpoint(One, B, D);
    front.Set(TickOnB1, PointAt(front.Stored(B), front.Stored(One), TickShare));
    front.Set(TickOn1D, PointAt(front.Stored(One), front.Stored(D), TickShare));
    const double planSlopeB = plan.Slope(A, One);
    front.Set(BFrontEnd, PointAlong(front.Stored(A), front.Slope(A, One), BFrontReach, LargerX));
    plan.Set(BPlanEnd, PointAt(plan.Stored(A), plan.Stored(One), BPlanReach));

    // П4 parallel to b: the axis x1 through Ā; 1̄ at 1's height off x1, Ō.
    sheet.Set(Abar, PointAlong(plan.Stored(A), -1 / planSlopeB, NewAxisFromA, SmallerX));
    sheet.Set(X1Start, PointAlong(sheet.Stored(Abar), planSlopeB, X1Before, SmallerX));
    sheet.Set(X1End, PointAlong(sheet.Stored(Abar), planSlopeB, X1After, LargerX));
    sheet.Set(FootOf1OnX1, Meet(plan.Stored(One), -1 / planSlopeB, sheet.Stored(Abar), planSlopeB));
    sheet.Set(OneOnPi4, PointAlong(sheet.Stored(FootOf1OnX1), -1 / planSlopeB, P[One].z - AxisY, SmallerX));
    sheet.Set(BOnPi4End, PointAt(sheet.Stored(Abar), sheet.Stored(OneOnPi4), 1 + BNewBeyond));
    sheet.Set(ObarOnPi4, Meet(plan.Stored(O), -1 / planSlopeB, sheet.Stored(Abar), planSlopeB));

    // П5 perpendicular to b: the axis x2 square to b on П4, b's point 2 on it
    // and O's 3; on the copy of x2, 2 and 3 as far apart, b's point view and
    // Ō at their heights over x2.
    const double newSlopeB = sheet.Slope(Abar, OneOnPi4);
    sheet.Set(ThreeOnX2, PointAlong(sheet.Stored(ObarOnPi4), newSlopeB, X2FromO, LargerX));
    const Crossings x2Ends = PointsAlong(sheet.Stored(ThreeOnX2), -1 / newSlopeB, X2Half);
    sheet.Set(X2Start, x2Ends.a);
    sheet.Set(X2End, x2Ends.b);
    sheet.Meet(TwoOnX2, OneOnPi4, newSlopeB, ThreeOnX2, -1 / newSlopeB);
    sheet.Set(TwoOnCopy, X2Copy);
    sheet.Set(ThreeOnCopy, X2Copy.x + Distance(sheet, TwoOnX2, ThreeOnX2), X2Copy.y);
    sheet.Set(Bbar, X2Copy.x, X2Copy.y - Distance(sheet.Stored(FootOf1OnX1), plan.Stored(One)));
    sheet.Set(ObarOnPi5, Sheet[ThreeOnCopy].x, X2Copy.y - Distance(sheet.Stored(ObarOnPi4), plan.Stored(O)));

    // L̄ on П5: the tangent from b's point view to the sphere's outline; its
    // 4 on the copy of x2, 4 on x2, L̄ on П4 level with Ō; L back in plan
    // (as far from x1 as L̄ is from x2) and in front (at L̄'s height over x1).
    sheet.Set(LbarOnPi5, EllipseTangentsFromPoint({Sheet[ObarOnPi5].x, Sheet[ObarOnPi5].y}, SphereRadius, SphereRadius,
                                                  {Sheet[Bbar].x, Sheet[Bbar].y})
                             .b);
    sheet.Set(FourOnCopy, Sheet[LbarOnPi5].x, X2Copy.y);
    sheet.Set(FourOnX2, PointAlong(sheet.Stored(TwoOnX2), -1 / newSlopeB, Sheet[LbarOnPi5].x - X2Copy.x, LargerX));
    const Crossings newCentreLine = PointsAlong(sheet.Stored(ObarOnPi4), -1 / newSlopeB,
                                                SphereRadius + NewCentreOverhang);
    sheet.Set(CentreLineOnPi4Start, newCentreLine.a);
    sheet.Set(CentreLineOnPi4End, newCentreLine.b);
    sheet.Meet(LbarOnPi4, CentreLineOnPi4Start, -1 / newSlopeB, FourOnX2, newSlopeB);
    sheet.Meet(FootOfLOnX1, Abar, planSlopeB, LbarOnPi4, -1 / planSlopeB);
    plan.Set(L, PointsAlong(sheet.Stored(FootOfLOnX1), -1 / planSlopeB, X2Copy.y - Sheet[LbarOnPi5].y).b);
    P[L].z = AxisY - Distance(sheet, FootOfLOnX1, LbarOnPi4);
}

// ------------------------------------------------------------- steps
// The bar over a barred name of a point.
void BarOver(int point, const BarredName& name) {
    sheet.LabelBar(point, name.at.x + name.barFrom, name.at.x + name.barTo, name.at.y);
}

// Where the link of entry i between plan and front crosses the axis x.
Pt OnAxisX(int i) { return {P[i].x, AxisY}; }

// Each point's ring in the front, then in the plan.
void RingsInBothViews(Pen pen, std::initializer_list<int> points) {
    Select(pen);
    Select(RingFill);
    for (int i : points) {
        front.Dot(i, DotRadius);
        plan.Dot(i, DotRadius);
    }
}

// The level centre line of a sphere's outline about o, across it and past it.
void CentreLineAcross(Pt o) {
    plan.Line(Pt{o.x - SphereRadius - CentreOverhang, o.y}, Pt{o.x + SphereRadius + CentreOverhang, o.y});
}

// The centre lines of a sphere's outline about o, across it and past it.
void CentreLines(Pt o) {
    plan.Line(Pt{o.x, o.y - SphereRadius - CentreOverhang}, Pt{o.x, o.y + SphereRadius + CentreOverhang});
    CentreLineAcross(o);
}

void Given() {
    Construct();
    SetCaption("    14.97  Касательная  плоскость");
    Select(ThickPen(DarkBlue));
    front.Path({B, A, C});
    plan.Path({B, A, C});
    front.Circle(O, SphereRadius);
    plan.Circle(O, SphereRadius);
    Select(CentreLine);
    CentreLines(front.Stored(O));
    CentreLines(plan.Stored(O));
    Select(LinkPen);
    for (int i : {B, C, A}) TwoViewLink(front, plan, i);
    RingsInBothViews(GivenMarkPen, {A, B, C});
    SelectTextColour(BlackText);
    front.Labels(LetterHeight, Times, Italic,
                 {{O, 8, 3, "O''"}, {A, -20, -22, "A''"}, {B, -5, -22, "B''"}, {C, -10, -20, "C''"}});
    plan.Labels(LetterHeight, Times, Italic,
                {{O, 8, 3, "O'"}, {A, -18, -12, "A'"}, {B, -18, -20, "B'"}, {C, -18, 3, "C'"}});
    LabelFont(NameHeight, Times, Regular);
    front.Label(front.Stored(O), PhiName.x, PhiName.y, "Ф''");
    plan.Label(plan.Stored(O), PhiName.x, PhiName.y, "Ф'");
    ReleaseFont();
    Text14_97Page1();
}

// D on A'C' with |AD| = |AB|, the equal lengths ticked.
void PointDPlan() {
    Select(ThinPen(Black));
    front.Tick(TickOnAB, TickAcrossAB);
    plan.Tick(TickOnAD, TickAcrossAD);
    plan.Dots(GivenMarkPen, RingFill, {D}, DotRadius);
    plan.Labels(LetterHeight, Times, Italic, {{D, 6, -19, "D'"}});
    Text14_97Page2();
}

// D'' on its link, level with A''.
void PointDFront() {
    TwoViewLink(LinkPen, front, plan, D);
    RingsInBothViews(GivenMarkPen, {D});
    front.Labels(LetterHeight, Times, Italic, {{D, 7, -20, "D''"}});
}

// BD in both views.
void SegmentBD() {
    Select(ThickPen(DarkBlue));
    front.Line(B, D);
    plan.Line(B, D);
    RingsInBothViews(GivenMarkPen, {B, D});
}

// 1, the midpoint of BD, its halves ticked.
void PointOneFront() {
    Select(ThinPen(Black));
    for (int t : {TickOnB1, TickOn1D})
        for (const TickOffsets& stroke : DoubleTickAcrossBD) front.Tick(t, stroke);
    front.Dots(FoundMarkPen, RingFill, {One}, DotRadius);
    front.Labels(NumberHeight, Times, Regular, {{One, 8, -2, "1''"}});
}

// 1' on its link from 1''.
void PointOnePlan() {
    TwoViewLink(LinkPen, front, plan, One);
    RingsInBothViews(FoundMarkPen, {One});
    plan.Labels(NumberHeight, Times, Regular, {{One, 4, -18, "1'"}});
}

// The bisector b = A1 in both views.
void BisectorB() {
    Select(ThickPen(Red));
    front.Line(A, BFrontEnd);
    plan.Line(A, BPlanEnd);
    RingsInBothViews(FoundMarkPen, {One});
    RingsInBothViews(GivenMarkPen, {A});
    front.Labels(NameHeight, Times, Italic, {{One, 40, -43, "b''"}});
    plan.Labels(NameHeight, Times, Italic, {{BPlanEnd, -20, 0, "b'"}});
}

// The new axis x1 parallel to b', and Ā on it.
void NewAxisX1() {
    Select(ThinPen(Black));
    sheet.Line(X1Start, X1End);
    LineBetweenViews(plan, Pt{AxisStart, AxisY}, front, front.Stored(A));
    BarOver(Abar, AbarName);
    LineBetweenViews(LinkPen, plan, A, sheet, Abar);
    RingsInBothViews(GivenMarkPen, {A});
    sheet.Dots(GivenMarkPen, RingFill, {Abar}, DotRadius);
    plan.Labels(NameHeight, Times, Regular, {{XNameAt, 0, 0, "X"}, {sheet.Stored(X1Start), -5, -25, "X"}});
    sheet.Labels(IndexHeight, Times, Regular, {{X1Start, 9, -15, "1"}});
    sheet.Labels(LetterHeight, Times, Italic, {{Abar, AbarName.at.x, AbarName.at.y, "A''"}});
}

// The links of 1 and O from the plan to П4.
void LinksToPi4(Pen pen) {
    Select(pen);
    LineBetweenViews(plan, One, sheet, FootOf1OnX1);
    LineBetweenViews(plan, O, sheet, ObarOnPi4);
}

// b on П4 in true length, and the sphere's outline there.
void BisectorOnPi4() {
    LinksToPi4(LinkPen);
    Select(ThickPen(Green));
    sheet.Line(FootOf1OnX1, OneOnPi4);
    LineBetweenViews(plan, OnAxisX(One), front, front.Stored(One));
    sheet.Line(ThickPen(Red), Abar, BOnPi4End);
    Select(ThickPen(DarkBlue));
    sheet.Circle(ObarOnPi4, SphereRadius);
    RingsInBothViews(FoundMarkPen, {One});
    sheet.Dots(FoundMarkPen, RingFill, {OneOnPi4}, DotRadius);
    sheet.Dots(GivenMarkPen, RingFill, {Abar}, DotRadius);
    BarOver(OneOnPi4, OneNameOnPi4);
    BarOver(OneOnPi4, BNameOnPi4);
    BarOver(ObarOnPi4, ONameOnPi4);
    sheet.LabelBar(ObarOnPi4, PhiNameOnPi4.x, PhiBarOnPi4End, PhiNameOnPi4.y);
    sheet.Labels(NumberHeight, Times, Regular, {{OneOnPi4, OneNameOnPi4.at.x, OneNameOnPi4.at.y, "1''"}});
    sheet.Labels(NameHeight, Times, Italic, {{OneOnPi4, BNameOnPi4.at.x, BNameOnPi4.at.y, "b''"}});
    sheet.Labels(LetterHeight, Times, Italic, {{ObarOnPi4, ONameOnPi4.at.x, ONameOnPi4.at.y, "O''"}});
    sheet.Labels(NameHeight, Times, Regular, {{ObarOnPi4, PhiNameOnPi4.x, PhiNameOnPi4.y, "Ф''"}});
}

// The new axis x2 square to b on П4, b's point 2 and O's 3 on it.
void NewAxisX2() {
    Select(LinkPen);
    sheet.Line(BOnPi4End, TwoOnX2);
    sheet.Line(ObarOnPi4, ThreeOnX2);
    sheet.Line(ThinPen(Black), X2Start, X2End);
    sheet.Dots(FoundMarkPen, DiscFill, {TwoOnX2, ThreeOnX2}, AxisDotRadius);
    sheet.Labels(NameHeight, Times, Regular, {{X2End, 0, 5, "X"}});
    sheet.Labels(IndexHeight, Times, Regular, {{X2End, 14, 15, "2"}});
    sheet.Labels(NumberHeight, Times, Regular, {{TwoOnX2, 10, -8, "2"}, {ThreeOnX2, 10, -8, "3"}});
}

// The copy of x2 at the lower right, 2 and 3 on it as far apart as on x2.
void PointsTwoThreeOnCopy() {
    sheet.LineToRightEdge(ThinPen(Black), Pt{X2CopyLeft, X2Copy.y}, X2CopyShortOfEdge);
    sheet.Dots(FoundMarkPen, DiscFill, {TwoOnCopy, ThreeOnCopy}, AxisDotRadius);
    sheet.Labels(NumberHeight, Times, Regular, {{TwoOnCopy, -3, 4, "2"}, {ThreeOnCopy, -3, 4, "3"}});
    // The axis's name x2 at the right edge, above the axis.
    sheet.LabelsByRightEdge(NameHeight, Times, Regular,
                            {{{X2NameByRightEdge.x, X2Copy.y + X2NameByRightEdge.y}, 0, 0, "X"}});
    sheet.LabelsByRightEdge(IndexHeight, Times, Regular,
                            {{{X2IndexByRightEdge.x, X2Copy.y + X2IndexByRightEdge.y}, 0, 0, "2"}});
}

// b's point view and the sphere's outline on П5, the links that carry b and
// O there, from the plan through П4, in purple.
void SphereOnPi5ByItsLinks() {
    Select(ThickPen(Purple));
    sheet.Line(TwoOnCopy, Bbar);
    sheet.Line(ThreeOnCopy, ObarOnPi5);
    LinksToPi4(ThickPen(Purple));
    Select(ThickPen(DarkBlue));
    sheet.Circle(ObarOnPi5, SphereRadius);
    // The upright centre line only from the centre up: below it lies O's
    // link from 3.
    Select(CentreLine);
    const Pt o = sheet.Stored(ObarOnPi5);
    CentreLineAcross(o);
    sheet.Line(o, Pt{o.x, o.y - SphereRadius});
    sheet.Dots(FoundMarkPen, DiscFill, {TwoOnCopy, ThreeOnCopy}, AxisDotRadius);
    sheet.Dots(FoundMarkPen, RingFill, {Bbar}, DotRadius);
    plan.Dots(FoundMarkPen, RingFill, {One}, DotRadius);
    BarOver(Bbar, BNameOnPi5);
    BarOver(ObarOnPi5, ONameOnPi5);
    sheet.LabelBar(ObarOnPi5, PhiNameOnPi5.x, PhiBarOnPi5End, PhiNameOnPi5.y);
    sheet.Labels(NameHeight, Times, Italic, {{Bbar, BNameOnPi5.at.x, BNameOnPi5.at.y, "b'"}});
    sheet.Labels(LetterHeight, Times, Italic, {{ObarOnPi5, ONameOnPi5.at.x, ONameOnPi5.at.y, "O'"}});
    sheet.Labels(NameHeight, Times, Regular, {{ObarOnPi5, PhiNameOnPi5.x, PhiNameOnPi5.y, "Ф'"}});
}

// The plane sought on П5: the tangent from b's point view touching at L̄.
void ContactOnPi5() {
    sheet.Line(ThickPen(DarkBlue), Bbar, LbarOnPi5);
    sheet.Dots(FoundMarkPen, RingFill, {Bbar}, DotRadius);
    sheet.Dots(FoundMarkPen, DiscFill, {LbarOnPi5}, DotRadius);
    BarOver(LbarOnPi5, LNameOnPi5);
    sheet.Labels(LetterHeight, Times, Italic, {{LbarOnPi5, LNameOnPi5.at.x, LNameOnPi5.at.y, "L'"}});
}

// 4, the foot of L̄ on the copy of x2.
void PointFourOnCopy() {
    sheet.Line(LinkPen, LbarOnPi5, FourOnCopy);
    sheet.Dots(FoundMarkPen, DiscFill, {LbarOnPi5}, DotRadius);
    sheet.Dots(FoundMarkPen, DiscFill, {FourOnCopy}, AxisDotRadius);
    sheet.Labels(NumberHeight, Times, Regular, {{FourOnCopy, -3, 4, "4"}});
}

// 4 on x2, as far from 2 as on the copy.
void PointFourOnPi4() {
    sheet.Dots(FoundMarkPen, DiscFill, {FourOnX2}, AxisDotRadius);
    sheet.Labels(NumberHeight, Times, Regular, {{FourOnX2, 10, -8, "4"}});
}

// L̄ on П4, level with Ō.
void ContactOnPi4() {
    sheet.Line(CentreLine, CentreLineOnPi4Start, CentreLineOnPi4End);
    sheet.Line(LinkPen, FourOnX2, LbarOnPi4);
    sheet.Dots(FoundMarkPen, DiscFill, {FourOnX2}, AxisDotRadius);
    sheet.Dots(FoundMarkPen, DiscFill, {LbarOnPi4}, DotRadius);
    BarOver(LbarOnPi4, LNameOnPi4);
    sheet.Labels(LetterHeight, Times, Italic, {{LbarOnPi4, LNameOnPi4.at.x, LNameOnPi4.at.y, "L''"}});
}

// L in plan, and the links that carry it back from П5 through П4, in
// purple.
void ContactPlanByItsLinks() {
    sheet.Line(LinkPen, LbarOnPi4, FootOfLOnX1);
    Select(ThickPen(Purple));
    LineBetweenViews(sheet, FootOfLOnX1, plan, L);
    sheet.Line(LbarOnPi5, FourOnCopy);
    sheet.Dots(FoundMarkPen, DiscFill, {LbarOnPi5}, DotRadius);
    sheet.Dots(FoundMarkPen, DiscFill, {FourOnCopy}, AxisDotRadius);
    sheet.Dots(FoundMarkPen, DiscFill, {LbarOnPi4}, DotRadius);
    plan.Dots(FoundMarkPen, DiscFill, {L}, DotRadius);
    plan.Labels(LetterHeight, Times, Italic, {{L, -21, -8, "L'"}});
}

// L'' on its link, at L̄'s height over x1.
void ContactFront() {
    Select(ThickPen(DarkGreen));
    sheet.Line(LbarOnPi4, FootOfLOnX1);
    LineBetweenViews(plan, OnAxisX(L), front, front.Stored(L));
    plan.Line(LinkPen, plan.Stored(L), OnAxisX(L));
    sheet.Dots(FoundMarkPen, DiscFill, {LbarOnPi4}, DotRadius);
    plan.Dots(FoundMarkPen, DiscFill, {L}, DotRadius);
    front.Dots(FoundMarkPen, DiscFill, {L}, DotRadius);
    front.Labels(LetterHeight, Times, Italic, {{L, -25, -9, "L''"}});
}

const StepRoutine Steps[] = {
    Given,        PointDPlan,      PointDFront,    SegmentBD,    PointOneFront,         PointOnePlan,
    BisectorB,    NewAxisX1,       BisectorOnPi4,  NewAxisX2,    PointsTwoThreeOnCopy,  SphereOnPi5ByItsLinks,
    ContactOnPi5, PointFourOnCopy, PointFourOnPi4, ContactOnPi4, ContactPlanByItsLinks, ContactFront};

// clang-format off
const SetLine Page1Lines[] = {
    {460, 460, 10, BlackText, {{RunFont::Body, 0, "Задача:", 0, GivenBlue},
                               {RunFont::Body, 5, "Провести  плоскость,  касатель-"}}},
    {470, 470, 30, BlackText, {{RunFont::Body, 0, "ную  к  сфере"},
                               {RunFont::Body, 5, "Ф", 0, GivenBlue},
                               {RunFont::Body, 5, "и  пересекающую  угол"}}},
    {470, 470, 50, GivenBlue, {{RunFont::Italic, 0, "ABC"},
                               {RunFont::Body, 5, "по  его  биссектрисе.", 0, BlackText}}},
};
// clang-format on
const PageDescription Page1 = ProblemPage(Page1Lines, {.rule = StatementRule(460, 77)});
MORLIN_PAGE("14.97", Page1);

// clang-format off
const SetLine Page2Lines[] = {
    {490, 490, 80, BlackText, {{RunFont::Body, 0, "На плоскость  проекций,  перпенди-"}}},
    {470, 470, 100, BlackText, {{RunFont::Body, 0, "кулярную  биссектрисе  угла"},
                                {RunFont::Italic, 5, "ABC"},
                                {RunFont::Body, 1, ",  ис-"}}},
    {470, 470, 120, BlackText, {{RunFont::Body, 0, "комая  плоскость  проецируется  в  пря-"}}},
    {470, 470, 140, BlackText, {{RunFont::Body, 0, "мую,  касательную  к  очерку  сферы  Ф."}}},
    {470, 470, 165, BlackText, {{RunFont::Body, 0, "1)"},
                                {RunFont::Italic, 10, "|AB| = |AD|  =>  b"},
                                {RunFont::Body, 6, "– биссектриса"}}},
    {470, 470, 190, BlackText, {{RunFont::Body, 0, "2) П"},
                                {RunFont::SymbolLetter, 1, "4", 10},
                                {RunFont::Italic, 4, "|| b"},
                                {RunFont::Body, 1, ",  П"},
                                {RunFont::SymbolLetter, 1, "5", 10},
                                {RunFont::Symbol, 5, "^", -2},
                                {RunFont::Italic, 5, "b  =>  L"}}},
    {470, 470, 220, BlackText, {{RunFont::Symbol, 0, "S (", -2},
                                {RunFont::Italic, 2, "b, L"},
                                {RunFont::Symbol, 2, ")", -2},
                                {RunFont::Body, 6, "– искомая плоскость"}}},
    {620, 620, 240, BlackText, {{RunFont::Body, 0, "(два варианта)"}}},
};
// clang-format on
const PageDescription Page2 = ProblemPage(Page2Lines, {.runStyle = RunStyle{.symbolLetter = {14, Symbol, Regular}}});
MORLIN_PAGE("14.97", Page2);

}  // namespace

plane_tangent_along_bisector::Findings plane_tangent_along_bisector::Found() { return {SphereRadius}; }

void Illustration14_97() { RunStep(Steps); }

// The statement: the sphere and the angle given, in blue.
void Text14_97Page1() { PrintPage(Page1); }

// The outline: on a plane perpendicular to the bisector the plane sought is
// a line tangent to the sphere's outline.
void Text14_97Page2() { PrintPage(Page2); }

ProblemPoints plane_tangent_along_bisector::Points() { return {P.Xs(), P.Ys(), P.Zs()}; }
