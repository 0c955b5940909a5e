// 14.97: a plane tangent to the sphere Ф that cuts the angle BAC along its
// bisector b.  The bisector is found from |AD| = |AB|; a first change of
// plane (П4 parallel to b) shows b in true length, a second (П5 perpendicular
// to b) shows it as a point, from which the tangent to the sphere's circle
// gives the point of contact L, carried back to both views.  The point table
// P holds the points in space (names in ch14_97.h), in design units: x, the
// horizontal projection's y as y, the frontal one's as z.  П4 and П5 lie
// turned onto the sheet: their points are flat points of the sheet, in a
// table of their own, each image of a point of P found from that point by
// OnPi4 or OnPi5, but L's, which are found first and carry L back.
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
// on П4 past 1̄ by a share of Ā1̄; the axis x2 across O's link line
// X2FromO beyond Ō on П4, X2Half each side of it.
constexpr double BFrontReach = 290;
constexpr double BPlanReach = 2.9;
constexpr double NewAxisFromA = 125;
constexpr double X1Before = 30;
constexpr double X1After = 335;
constexpr double BNewBeyond = 0.3;
constexpr double X2FromO = 70;
constexpr double X2Half = 125;
// П5 is laid out over a level copy of the axis x2 at the lower right, b's
// point 2 at X2Copy, the copy drawn from X2CopyLeft on to the right edge,
// X2CopyShortOfEdge short of it.  The ticks of BD's equal halves stand
// TickShare of the way from B to 1 and from 1 to D; the axis x is drawn
// from AxisStart, its name X at XNameAt.
constexpr Pt X2Copy = {570, 530};
constexpr double X2CopyLeft = 470;
constexpr double X2CopyShortOfEdge = 20;
constexpr double TickShare = 0.6;
constexpr double AxisStart = 10;
constexpr Pt XNameAt = {15, AxisY - 21};
// The centre lines of the sphere's outlines past the outline, and the
// centre line of П4's outline past it.
constexpr double CentreOverhang = 5;
constexpr double NewCentreOverhang = 10;

// ----------------------------------------------------------- names
// The heights of the points' letters, of the names of lines, axes and the
// sphere, of the numbered points and of the indices.
constexpr double LetterHeight = 19;
constexpr double NameHeight = 20;
constexpr double NumberHeight = 16;
constexpr double IndexHeight = 15;
// A name on a new plane, with the bar over it: its height, its style, its
// text, where it stands off its point, and the bar's ends across from
// there (at the name's height), over its letters as they are drawn.
struct BarredName {
    double height;
    FontStyle style;
    const char* text;
    Pt at;
    double barFrom, barTo;
};
// The sphere's name Ф off its centre: by the outline's upper right in the
// given views (2 in from its right, 12 down from its top) and on П5, there
// PhiBarRoom lower for the bar over it; by its left on П4.
constexpr Pt PhiName = {SphereRadius - 2, -SphereRadius + 12};
constexpr double PhiBarRoom = 3;
constexpr BarredName AName = {LetterHeight, Italic, "A''", {-15, 7}, 0, 17};
constexpr BarredName OneNameOnPi4 = {NumberHeight, Regular, "1''", {8, -13}, 0, 15};
constexpr BarredName BNameOnPi4 = {NameHeight, Italic, "b''", {-60, -27}, 0, 18};
constexpr BarredName ONameOnPi4 = {LetterHeight, Italic, "O''", {13, -13}, 1, 19};
constexpr BarredName PhiNameOnPi4 = {NameHeight, Regular, "Ф''", {-SphereRadius - 25, 5}, 0, 18};
constexpr BarredName BNameOnPi5 = {NameHeight, Italic, "b'", {-22, -12}, 0, 16};
constexpr BarredName ONameOnPi5 = {LetterHeight, Italic, "O'", {8, -20}, 0, 16};
constexpr BarredName PhiNameOnPi5 = {NameHeight, Regular, "Ф'", {PhiName.x, PhiName.y + PhiBarRoom}, 0, 16};
constexpr BarredName LNameOnPi5 = {LetterHeight, Italic, "L'", {9, -3}, 0, 17};
constexpr BarredName LNameOnPi4 = {LetterHeight, Italic, "L''", {13, -10}, 1, 18};
// The names off their points: O's in both given views, of the numbered
// points on x2 and on its copy (below them); x2's name at the right edge,
// its distance left of the edge and its place off the copy of x2.
constexpr Pt OName = {8, 3};
constexpr Pt NumberOnX2 = {10, -8};
constexpr Pt NumberOnCopy = {-3, 4};
constexpr Pt X2NameByRightEdge = {40, -25};
// The names of the new axes off their ends (x1's start, x2's end), and
// each axis's index off its name X, to the right and lower.
constexpr Pt X1Name = {-5, -25};
constexpr Pt X2Name = {0, 5};
constexpr Pt AxisIndexFromName = {14, 10};
// The marks of equal lengths, strokes about their points: one across AB''
// and one across A'D', two across each half of B''D''; each its two ends'
// design offsets from the point it marks.
constexpr TickStroke TickAcrossAB = {-7, -2, 7, 2};
constexpr TickStroke TickAcrossAD = {-6, 4, 6, -4};
constexpr TickStroke DoubleTickAcrossBD[] = {{-5, 2, 5, -2}, {-4, 6, 6, 2}};

// ------------------------------------------------------- pens and dots
// The axes and the marks of equal lengths; the given angle and sphere, BD
// and the plane sought on П5; b; the height of 1 carried to П4 and of L
// carried back; the links that carry b and O to П5 and L back from it.
constexpr Pen AxisLinePen = ThinPen(Black);
constexpr Pen EqualMarkPen = ThinPen(Black);
constexpr Pen OutlinePen = GivenPen;
constexpr Pen PlaneSoughtPen = GivenPen;
constexpr Pen BPen = RedBisectorPen;
constexpr Pen HeightToPi4Pen = HeightPen;
constexpr Pen HeightBackPen = LegPen;
constexpr Pen CarryingPen = ThickPen(Purple);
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

// ------------------------------------------------------ the new planes
// The points of П4 and П5 as they lie on the sheet: on П4 the images of A,
// 1 and O, the ends of the axis x1, 1's foot on x1, the end of b; on x2
// the points 3 (O's) and 2 (b's) and its ends; on П5 the images of b (a
// point), O and L, the points 2, 3 and 4 of the copy of x2; back on П4 4
// on x2, the ends of Ō's centre line, the image of L and its foot on x1.
// clang-format off
enum NewPlanePoint : int {
    AOnPi4, X1Start, X1End, FootOf1OnX1, OneOnPi4, BOnPi4End, OOnPi4,
    ThreeOnX2, X2Start, X2End, TwoOnX2, BOnPi5, OOnPi5, TwoOnCopy, ThreeOnCopy, LOnPi5, FourOnCopy,
    FourOnX2, CentreLineOnPi4Start, CentreLineOnPi4End, LOnPi4, FootOfLOnX1,
    NewPlanePointCount,
};
// clang-format on

PointTable<PointCount> P;
PointTable<NewPlanePointCount> Turned;
const View plan(DesignUnits, P, Projection::Plan);
const View front(DesignUnits, P, Projection::Front);
// П4 and П5 as the sheet shows them, the sheet's x across and y down.
const View newPlanes(DesignUnits, Turned, Projection::Plan);

// П4 stands parallel to b, on the axis x1 along b' through Ā.  A point's
// image on П4 stands on the perpendicular to x1 through its plan (its link
// from the plan), as far from x1 on the side away from the plan as the
// point is above x in the front.
double X1Slope() { return plan.Slope(A, One); }
Pt FootOnX1(int i) { return Meet(plan.Stored(i), -1 / X1Slope(), newPlanes.Stored(AOnPi4), X1Slope()); }
Pt OnPi4(int i) { return PointAlong(FootOnX1(i), -1 / X1Slope(), P[i].z - AxisY, SmallerX); }

// П5 stands perpendicular to b, on the axis x2 square to b on П4 through
// 3.  A point's image on П5, laid out over the copy of x2: as far along
// the copy from 2 as the foot of its image on П4 is along x2 from 2 (the
// points carried lie on 3's side of it), as far above the copy as its plan
// is from x1.
double BSlopeOnPi4() { return newPlanes.Slope(AOnPi4, OneOnPi4); }
double X2Slope() { return -1 / BSlopeOnPi4(); }
Pt FootOnX2(int i) { return Meet(OnPi4(i), BSlopeOnPi4(), newPlanes.Stored(ThreeOnX2), X2Slope()); }
Pt OnPi5(int i) {
    return {X2Copy.x + Distance(newPlanes.Stored(TwoOnX2), FootOnX2(i)),
            X2Copy.y - Distance(FootOnX1(i), plan.Stored(i))};
}
// The foot of a point of П5 on the copy of x2.
Pt OnCopyOfX2(int onPi5) { return {Turned[onPi5].x, X2Copy.y}; }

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
    front.Set(BFrontEnd, PointAlong(front.Stored(A), front.Slope(A, One), BFrontReach, LargerX));
    plan.Set(BPlanEnd, PointAt(plan.Stored(A), plan.Stored(One), BPlanReach));

    // П4: Ā on A's link NewAxisFromA off A' (A lies on П1), the axis x1
    // through it; 1̄ and Ō.
    newPlanes.Set(AOnPi4, PointAlong(plan.Stored(A), -1 / X1Slope(), NewAxisFromA, SmallerX));
    newPlanes.Set(X1Start, PointAlong(newPlanes.Stored(AOnPi4), X1Slope(), X1Before, SmallerX));
    newPlanes.Set(X1End, PointAlong(newPlanes.Stored(AOnPi4), X1Slope(), X1After, LargerX));
    newPlanes.Set(FootOf1OnX1, FootOnX1(One));
    newPlanes.Set(OneOnPi4, OnPi4(One));
    newPlanes.Set(BOnPi4End, PointAt(newPlanes.Stored(AOnPi4), newPlanes.Stored(OneOnPi4), 1 + BNewBeyond));
    newPlanes.Set(OOnPi4, OnPi4(O));

    // П5: the axis x2 square to b on П4, O's point 3 on it X2FromO beyond Ō
    // and b's point 2; on П5 b's point view and Ō, and their feet 2 and 3
    // on the copy of x2.
    newPlanes.Set(ThreeOnX2, PointAlong(newPlanes.Stored(OOnPi4), BSlopeOnPi4(), X2FromO, LargerX));
    const Crossings x2Ends = PointsAlong(newPlanes.Stored(ThreeOnX2), X2Slope(), X2Half);
    newPlanes.Set(X2Start, x2Ends.a);
    newPlanes.Set(X2End, x2Ends.b);
    newPlanes.Set(TwoOnX2, FootOnX2(One));
    newPlanes.Set(BOnPi5, OnPi5(One));
    newPlanes.Set(OOnPi5, OnPi5(O));
    newPlanes.Set(TwoOnCopy, OnCopyOfX2(BOnPi5));
    newPlanes.Set(ThreeOnCopy, OnCopyOfX2(OOnPi5));

    // L̄ on П5: the tangent from b's point view to the sphere's outline; L
    // carried back: its 4 on the copy of x2, 4 on x2 as far from 2, L̄ on
    // П4 on 4's link, level with Ō (L lies in the plane through O square to
    // b); L in plan as far from x1 as L̄ is from the copy, in front at L̄'s
    // distance from x1 above x.
    newPlanes.Set(LOnPi5, CircleTangentsFromPoint(newPlanes.Stored(OOnPi5), SphereRadius, newPlanes.Stored(BOnPi5)).b);
    newPlanes.Set(FourOnCopy, OnCopyOfX2(LOnPi5));
    newPlanes.Set(FourOnX2, PointAlong(newPlanes.Stored(TwoOnX2), X2Slope(), Turned[LOnPi5].x - X2Copy.x, LargerX));
    const Crossings newCentreLine = PointsAlong(newPlanes.Stored(OOnPi4), X2Slope(), SphereRadius + NewCentreOverhang);
    newPlanes.Set(CentreLineOnPi4Start, newCentreLine.a);
    newPlanes.Set(CentreLineOnPi4End, newCentreLine.b);
    newPlanes.Meet(LOnPi4, OOnPi4, X2Slope(), FourOnX2, BSlopeOnPi4());
    newPlanes.Meet(FootOfLOnX1, AOnPi4, X1Slope(), LOnPi4, -1 / X1Slope());
    plan.Set(L, PointsAlong(newPlanes.Stored(FootOfLOnX1), -1 / X1Slope(), X2Copy.y - Turned[LOnPi5].y).b);
    P[L].z = AxisY - Distance(newPlanes, FootOfLOnX1, LOnPi4);
}

// ------------------------------------------------------------- steps
// A point's name on a new plane, and the bar over it.
void NameWithBar(int point, const BarredName& name) {
    newPlanes.LabelBar(point, name.at.x + name.barFrom, name.at.x + name.barTo, name.at.y);
    newPlanes.Labels(name.height, Times, name.style, {{point, name.at.x, name.at.y, name.text}});
}

// A new axis's name X off its end, and its index.
void NewAxisName(int end, Pt name, const char* index) {
    newPlanes.Labels(NameHeight, Times, Regular, {{end, name.x, name.y, "X"}});
    newPlanes.Labels(IndexHeight, Times, Regular,
                     {{end, name.x + AxisIndexFromName.x, name.y + AxisIndexFromName.y, index}});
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

// The level centre line of a sphere's outline about entry o of a view,
// across it and past it, in the pen in force.
void CentreLineAcross(const View& view, int o) {
    const Pt c = view.Stored(o);
    view.Line(Pt{c.x - SphereRadius - CentreOverhang, c.y}, Pt{c.x + SphereRadius + CentreOverhang, c.y});
}

// Both centre lines of a sphere's outline about entry o of a view, upright
// and level, across it and past it, in the pen in force.
void CentreLines(const View& view, int o) {
    const Pt c = view.Stored(o);
    view.Line(Pt{c.x, c.y - SphereRadius - CentreOverhang}, Pt{c.x, c.y + SphereRadius + CentreOverhang});
    CentreLineAcross(view, o);
}

void Given() {
    Construct();
    SetCaption("    14.97  Касательная  плоскость");
    front.Path(OutlinePen, {B, A, C});
    plan.Path(OutlinePen, {B, A, C});
    front.Circle(O, SphereRadius);
    plan.Circle(O, SphereRadius);
    Select(CentreLine);
    CentreLines(front, O);
    CentreLines(plan, O);
    for (int i : {B, C, A}) TwoViewLink(LinkPen, front, plan, i);
    RingsInBothViews(GivenMarkPen, {A, B, C});
    SelectTextColour(BlackText);
    front.Labels(LetterHeight, Times, Italic,
                 {{O, OName.x, OName.y, "O''"}, {A, -20, -22, "A''"}, {B, -5, -22, "B''"}, {C, -10, -20, "C''"}});
    plan.Labels(LetterHeight, Times, Italic,
                {{O, OName.x, OName.y, "O'"}, {A, -18, -12, "A'"}, {B, -18, -20, "B'"}, {C, -18, 3, "C'"}});
    front.Labels(NameHeight, Times, Regular, {{O, PhiName.x, PhiName.y, "Ф''"}});
    plan.Labels(NameHeight, Times, Regular, {{O, PhiName.x, PhiName.y, "Ф'"}});
    Text14_97Page1();
}

// The points' names, a table for each view of a step that names them.
constexpr TableLabel PointDPlanNames[] = {{D, 6, -19, "D'"}};
constexpr TableLabel PointDFrontNames[] = {{D, 7, -20, "D''"}};
constexpr TableLabel PointOneFrontNumbers[] = {{One, 8, -2, "1''"}};
constexpr TableLabel PointOnePlanNumbers[] = {{One, 4, -18, "1'"}};
constexpr TableLabel BisectorBNames[] = {{One, 40, -43, "b''"}};
constexpr TableLabel BisectorBNames2[] = {{BPlanEnd, -20, 0, "b'"}};
constexpr TableLabel ContactPlanByItsLinksNames[] = {{L, -21, -8, "L'"}};
constexpr TableLabel ContactFrontNames[] = {{L, -25, -9, "L''"}};

// D on A'C' with |AD| = |AB|, the equal lengths ticked.
void PointDPlan() {
    Select(EqualMarkPen);
    front.Tick(TickOnAB, TickAcrossAB);
    plan.Tick(TickOnAD, TickAcrossAD);
    plan.Dots(GivenMarkPen, RingFill, {D}, DotRadius);
    plan.Labels(LetterHeight, Times, Italic, PointDPlanNames);
    Text14_97Page2();
}

// D'' on its link, level with A''.
void PointDFront() {
    TwoViewLink(LinkPen, front, plan, D);
    RingsInBothViews(GivenMarkPen, {D});
    front.Labels(LetterHeight, Times, Italic, PointDFrontNames);
}

// BD in both views.
void SegmentBD() {
    front.Line(OutlinePen, B, D);
    plan.Line(OutlinePen, B, D);
    RingsInBothViews(GivenMarkPen, {B, D});
}

// 1, the midpoint of BD, its halves ticked.
void PointOneFront() {
    Select(EqualMarkPen);
    for (int t : {TickOnB1, TickOn1D})
        for (const TickStroke& stroke : DoubleTickAcrossBD) front.Tick(t, stroke);
    front.Dots(FoundMarkPen, RingFill, {One}, DotRadius);
    front.Labels(NumberHeight, Times, Regular, PointOneFrontNumbers);
}

// 1' on its link from 1''.
void PointOnePlan() {
    TwoViewLink(LinkPen, front, plan, One);
    RingsInBothViews(FoundMarkPen, {One});
    plan.Labels(NumberHeight, Times, Regular, PointOnePlanNumbers);
}

// The bisector b = A1 in both views.
void BisectorB() {
    front.Line(BPen, A, BFrontEnd);
    plan.Line(BPen, A, BPlanEnd);
    RingsInBothViews(FoundMarkPen, {One});
    RingsInBothViews(GivenMarkPen, {A});
    front.Labels(NameHeight, Times, Italic, BisectorBNames);
    plan.Labels(NameHeight, Times, Italic, BisectorBNames2);
}

// The new axis x1 parallel to b', and Ā on it.
void NewAxisX1() {
    newPlanes.Line(AxisLinePen, X1Start, X1End);
    LineBetweenViews(AxisLinePen, plan, Pt{AxisStart, AxisY}, front, front.Stored(A));
    LineBetweenViews(LinkPen, plan, A, newPlanes, AOnPi4);
    RingsInBothViews(GivenMarkPen, {A});
    newPlanes.Dots(GivenMarkPen, RingFill, {AOnPi4}, DotRadius);
    plan.Labels(NameHeight, Times, Regular, {{XNameAt, 0, 0, "X"}});
    NewAxisName(X1Start, X1Name, "1");
    NameWithBar(AOnPi4, AName);
}

// The links of 1 and O from the plan to П4.
void LinksToPi4(Pen pen) {
    LineBetweenViews(pen, plan, One, newPlanes, FootOf1OnX1);
    LineBetweenViews(pen, plan, O, newPlanes, OOnPi4);
}

// b on П4 in true length, and the sphere's outline there.
void BisectorOnPi4() {
    LinksToPi4(LinkPen);
    newPlanes.Line(HeightToPi4Pen, FootOf1OnX1, OneOnPi4);
    LineBetweenViews(HeightToPi4Pen, plan, OnAxisX(One), front, front.Stored(One));
    newPlanes.Line(BPen, AOnPi4, BOnPi4End);
    Select(OutlinePen);
    newPlanes.Circle(OOnPi4, SphereRadius);
    RingsInBothViews(FoundMarkPen, {One});
    newPlanes.Dots(FoundMarkPen, RingFill, {OneOnPi4}, DotRadius);
    newPlanes.Dots(GivenMarkPen, RingFill, {AOnPi4}, DotRadius);
    for (const BarredName* name : {&OneNameOnPi4, &BNameOnPi4}) NameWithBar(OneOnPi4, *name);
    for (const BarredName* name : {&ONameOnPi4, &PhiNameOnPi4}) NameWithBar(OOnPi4, *name);
}

// The new axis x2 square to b on П4, b's point 2 and O's 3 on it.
void NewAxisX2() {
    newPlanes.Line(LinkPen, BOnPi4End, TwoOnX2);
    newPlanes.Line(LinkPen, OOnPi4, ThreeOnX2);
    newPlanes.Line(AxisLinePen, X2Start, X2End);
    newPlanes.Dots(FoundMarkPen, DiscFill, {TwoOnX2, ThreeOnX2}, AxisDotRadius);
    NewAxisName(X2End, X2Name, "2");
    newPlanes.Labels(NumberHeight, Times, Regular,
                     {{TwoOnX2, NumberOnX2.x, NumberOnX2.y, "2"}, {ThreeOnX2, NumberOnX2.x, NumberOnX2.y, "3"}});
}

// The copy of x2 at the lower right, run on under the page to the right
// edge, 2 and 3 on it as far apart as on x2.
void PointsTwoThreeOnCopy() {
    newPlanes.Line(AxisLinePen, Pt{X2CopyLeft, X2Copy.y}, WindowEdge::Right, X2CopyShortOfEdge);
    newPlanes.Dots(FoundMarkPen, DiscFill, {TwoOnCopy, ThreeOnCopy}, AxisDotRadius);
    newPlanes.Labels(
        NumberHeight, Times, Regular,
        {{TwoOnCopy, NumberOnCopy.x, NumberOnCopy.y, "2"}, {ThreeOnCopy, NumberOnCopy.x, NumberOnCopy.y, "3"}});
    // The axis's name x2 at the right edge, above the axis.
    newPlanes.Labels(NameHeight, Times, Regular, {{{X2NameByRightEdge.x, X2Copy.y + X2NameByRightEdge.y}, 0, 0, "X"}},
                     WindowEdge::Right);
    newPlanes.Labels(
        IndexHeight, Times, Regular,
        {{{X2NameByRightEdge.x - AxisIndexFromName.x, X2Copy.y + X2NameByRightEdge.y + AxisIndexFromName.y},
          0,
          0,
          "2"}},
        WindowEdge::Right);
}

// b's point view and the sphere's outline on П5, the links that carry b and
// O there, from the plan through П4.
void SphereOnPi5ByItsLinks() {
    newPlanes.Line(CarryingPen, TwoOnCopy, BOnPi5);
    newPlanes.Line(CarryingPen, ThreeOnCopy, OOnPi5);
    LinksToPi4(CarryingPen);
    Select(OutlinePen);
    newPlanes.Circle(OOnPi5, SphereRadius);
    // The upright centre line only from the centre up: below it lies O's
    // link from 3.
    Select(CentreLine);
    CentreLineAcross(newPlanes, OOnPi5);
    const Pt o = newPlanes.Stored(OOnPi5);
    newPlanes.Line(o, Pt{o.x, o.y - SphereRadius});
    newPlanes.Dots(FoundMarkPen, DiscFill, {TwoOnCopy, ThreeOnCopy}, AxisDotRadius);
    newPlanes.Dots(FoundMarkPen, RingFill, {BOnPi5}, DotRadius);
    plan.Dots(FoundMarkPen, RingFill, {One}, DotRadius);
    NameWithBar(BOnPi5, BNameOnPi5);
    for (const BarredName* name : {&ONameOnPi5, &PhiNameOnPi5}) NameWithBar(OOnPi5, *name);
}

// The plane sought on П5: the tangent from b's point view touching at L̄.
void ContactOnPi5() {
    newPlanes.Line(PlaneSoughtPen, BOnPi5, LOnPi5);
    newPlanes.Dots(FoundMarkPen, RingFill, {BOnPi5}, DotRadius);
    newPlanes.Dots(FoundMarkPen, DiscFill, {LOnPi5}, DotRadius);
    NameWithBar(LOnPi5, LNameOnPi5);
}

// 4, the foot of L̄ on the copy of x2.
void PointFourOnCopy() {
    newPlanes.Line(LinkPen, LOnPi5, FourOnCopy);
    newPlanes.Dots(FoundMarkPen, DiscFill, {LOnPi5}, DotRadius);
    newPlanes.Dots(FoundMarkPen, DiscFill, {FourOnCopy}, AxisDotRadius);
    newPlanes.Labels(NumberHeight, Times, Regular, {{FourOnCopy, NumberOnCopy.x, NumberOnCopy.y, "4"}});
}

// 4 on x2, as far from 2 as on the copy.
void PointFourOnPi4() {
    newPlanes.Dots(FoundMarkPen, DiscFill, {FourOnX2}, AxisDotRadius);
    newPlanes.Labels(NumberHeight, Times, Regular, {{FourOnX2, NumberOnX2.x, NumberOnX2.y, "4"}});
}

// L̄ on П4, level with Ō.
void ContactOnPi4() {
    newPlanes.Line(CentreLine, CentreLineOnPi4Start, CentreLineOnPi4End);
    newPlanes.Line(LinkPen, FourOnX2, LOnPi4);
    newPlanes.Dots(FoundMarkPen, DiscFill, {FourOnX2}, AxisDotRadius);
    newPlanes.Dots(FoundMarkPen, DiscFill, {LOnPi4}, DotRadius);
    NameWithBar(LOnPi4, LNameOnPi4);
}

// L in plan, and the links that carry it back from П5 through П4.
void ContactPlanByItsLinks() {
    newPlanes.Line(LinkPen, LOnPi4, FootOfLOnX1);
    LineBetweenViews(CarryingPen, newPlanes, FootOfLOnX1, plan, L);
    newPlanes.Line(CarryingPen, LOnPi5, FourOnCopy);
    newPlanes.Dots(FoundMarkPen, DiscFill, {LOnPi5}, DotRadius);
    newPlanes.Dots(FoundMarkPen, DiscFill, {FourOnCopy}, AxisDotRadius);
    newPlanes.Dots(FoundMarkPen, DiscFill, {LOnPi4}, DotRadius);
    plan.Dots(FoundMarkPen, DiscFill, {L}, DotRadius);
    plan.Labels(LetterHeight, Times, Italic, ContactPlanByItsLinksNames);
}

// L'' on its link, at L̄'s height over x1.
void ContactFront() {
    newPlanes.Line(HeightBackPen, LOnPi4, FootOfLOnX1);
    LineBetweenViews(HeightBackPen, plan, OnAxisX(L), front, front.Stored(L));
    plan.Line(LinkPen, plan.Stored(L), OnAxisX(L));
    newPlanes.Dots(FoundMarkPen, DiscFill, {LOnPi4}, DotRadius);
    plan.Dots(FoundMarkPen, DiscFill, {L}, DotRadius);
    front.Dots(FoundMarkPen, DiscFill, {L}, DotRadius);
    front.Labels(LetterHeight, Times, Italic, ContactFrontNames);
}

const StepRoutine Steps[] = {
    Given,        PointDPlan,      PointDFront,    SegmentBD,    PointOneFront,         PointOnePlan,
    BisectorB,    NewAxisX1,       BisectorOnPi4,  NewAxisX2,    PointsTwoThreeOnCopy,  SphereOnPi5ByItsLinks,
    ContactOnPi5, PointFourOnCopy, PointFourOnPi4, ContactOnPi4, ContactPlanByItsLinks, ContactFront};

// clang-format off
const SetLine Page1Lines[] = {
    {460, 10, BlackText, {{RunFont::Body, 0, "Задача:", 0, GivenBlue},
                          {RunFont::Body, 5, "Провести  плоскость,  касатель-"}}},
    {470, 30, BlackText, {{RunFont::Body, 0, "ную  к  сфере"},
                          {RunFont::Body, 5, "Ф", 0, GivenBlue},
                          {RunFont::Body, 5, "и  пересекающую  угол"}}},
    {470, 50, GivenBlue, {{RunFont::Italic, 0, "ABC"},
                          {RunFont::Body, 5, "по  его  биссектрисе.", 0, BlackText}}},
};
// clang-format on
const PageDescription Page1 = ProblemPage(Page1Lines, {.rule = StatementRule(460, 77)});
MORLIN_PAGE("14.97", Page1);

// clang-format off
const SetLine Page2Lines[] = {
    {490, 80, BlackText, {{RunFont::Body, 0, "На плоскость  проекций,  перпенди-"}}},
    {470, 100, BlackText, {{RunFont::Body, 0, "кулярную  биссектрисе  угла"},
                           {RunFont::Italic, 5, "ABC"},
                           {RunFont::Body, 1, ",  ис-"}}},
    {470, 120, BlackText, {{RunFont::Body, 0, "комая  плоскость  проецируется  в  пря-"}}},
    {470, 140, BlackText, {{RunFont::Body, 0, "мую,  касательную  к  очерку  сферы  Ф."}}},
    {470, 165, BlackText, {{RunFont::Body, 0, "1)"},
                           {RunFont::Italic, 10, "|AB| = |AD|  =>  b"},
                           {RunFont::Body, 6, "– биссектриса"}}},
    {470, 190, BlackText, {{RunFont::Body, 0, "2) П"},
                           {RunFont::SymbolLetter, 1, "4", 10},
                           {RunFont::Italic, 4, "|| b"},
                           {RunFont::Body, 1, ",  П"},
                           {RunFont::SymbolLetter, 1, "5", 10},
                           {RunFont::Symbol, 5, "^", -2},
                           {RunFont::Italic, 5, "b  =>  L"}}},
    {470, 220, BlackText, {{RunFont::Symbol, 0, "S (", -2},
                           {RunFont::Italic, 2, "b, L"},
                           {RunFont::Symbol, 2, ")", -2},
                           {RunFont::Body, 6, "– искомая плоскость"}}},
    {620, 240, BlackText, {{RunFont::Body, 0, "(два варианта)"}}},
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
