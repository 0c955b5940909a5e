// 14.72: the right triangle ABC (right angle at A) with the leg AB on the
// line a, the leg AC of length 40 and the hypotenuse parallel to the
// horizontal b.  AC lies in the plane Σ(h, f) through A perpendicular to a.
// From a free point B1 of a the horizontal k ∥ b meets Σ in C1 (through the
// level plane Λ of k); |AC| is laid off on AC1 in true size (right
// triangle), which gives C, and the parallel to b through C meets a in B.
#include "chapters/ch14/ch14_59.h"
#include "kit/drawing.h"
#include "kit/space.h"
#include "kit/right_triangle.h"

#include <initializer_list>

namespace {

using namespace leg_on_line;

// ------------------------------------------------------------- givens
// The axis x (not drawn) at AxisY: a point's height is measured up from it
// in the front, its depth down from it in the plan.  A point is given in
// units of the construction, Unit design units each, as (across, depth,
// height) from the axis's point at LeftX or from an earlier point.
constexpr double AxisY = 250;
constexpr double LeftX = 147;
constexpr double Unit = 2.1;
// The line a by its vertex A and its far end N; the horizontal b by its two
// points (the second level with the first).
constexpr Pt3 AFromAxis = {0, 20, 20};
constexpr Pt3 AToN = {140, 35, 40};
constexpr Pt3 BStartFromAxis = {50, 15, 15};
constexpr Pt3 BStartToEnd = {40, -10, 0};
// The free point B1 of a, a share of AN from A.
constexpr double B1AlongA = 0.9;
// The leg |AC| = 40 of the statement, in the two lengths the figure draws
// for it: laid off from A' on the true-length line (which gives C), and as
// the sample bar under the given "|AC| = 40".  The figure is not to scale in
// this: neither is 40 units of Unit, and the sample is the shorter.
constexpr double LegLaidOff = 130;
constexpr double LegSample = 120;

// ------------------------------------------------ how the drawing shows them
// k drawn to this far left of A; f'' and h' drawn this long from A; f' and
// h'', parallel to the axis, reaching this much further left than f'' and h'.
constexpr double KBackFromA = 80;
constexpr double FLength = 120;
constexpr double HLength = 170;
constexpr double ParallelOverreach = 50;
// The sample's left end, right of the figure, the given "|AC| = 40" written
// over it (the name and the value from the sample's left end), and how far
// the ticks at its ends cross it above and below.
constexpr Pt SampleStart = {570, 500};
constexpr Pt GivenLengthNameFromSample = {20, -23};
constexpr Pt GivenLengthValueFromSample = {84, -23};
constexpr double SampleTickReach = 5;
// The link of C1 is taken back from C1' up to this far above it, past the
// corner of the right-angle sign at C1', which it would cross.
constexpr double LinkErasedAboveC1 = 18;
// The right-angle signs: their sides' length and the dot in their corner.
constexpr double SignSide = 13;
constexpr double SignDot = 2;
// The ticks that mark Δz (front) and the leg (plan) as equal: half their
// run; the front's rise and where it stands above A''s level; half the
// plan's rise.
constexpr double TickHalfRun = 6;
constexpr double FrontTickRise = 2;
constexpr double DeltaZTickAboveA = 30;
constexpr double PlanTickHalfRise = 3;
// The leader to "|AC|": its foot LeaderFootShare of the way back from the
// laid-off end to A', from there up and left to its bend, then level to its
// end; its name a letter's height over the shelf, this far in from its end.
constexpr double LeaderFootShare = 0.1;
constexpr Pt LengthLeaderBend = {-10, -30};
constexpr Pt LengthLeaderEnd = {-50, -30};
constexpr double NameInFromShelf = 2;
// The leaders from C' and C'' to their names: out to the right and down (in
// the plan) or up (in the front) by CLeaderDrop, then along a short shelf,
// the name over the shelf, this far in from its start.
constexpr double CLeaderOut = 40;
constexpr double CLeaderShelfEnd = 60;
constexpr double CLeaderDrop = 80;
constexpr double CNameInFromShelf = 4;

// The heights of the names: letters of points and lines (Times italic),
// the numbers of points and the indices (Times), Λ and Δ (Symbol).
constexpr double LetterHeight = 20;
constexpr double NumberHeight = 16;
constexpr double IndexHeight = 15;
constexpr double LambdaHeight = 22;
constexpr double DeltaHeight = 20;
// Where the names stand from their points: A and B1, points of a, named
// right of them (level with them in the front, above them in the plan); the index 1 of B1 and
// of C1 under its letter's primes; the names f' and h'' left of the ends of
// f' and h''; Λ'' over k'' left of B1'', its primes and sign after it.
constexpr Pt NameRightInFront = {9, 0};
constexpr Pt NameRightInPlan = {9, -20};
constexpr Pt IndexOfBFromName = {10, 10};
constexpr Pt IndexOfCFromName = {12, 10};
constexpr Pt ParallelNameFromEnd = {-20, -12};
constexpr Pt LambdaFromB1 = {-140, -25};
constexpr Pt PrimesFromLambda = {11, 2};

// The marks of points, rings filled white: dark blue (DotPen) for the given
// and auxiliary points, red for the point chosen and the points found.
constexpr Pen FoundPointPen = ThinPen(Red);
// The ticks at the ends of the sample of the given length.
constexpr Pen SampleTickPen = ThinPen(Red);
constexpr Brush MarkFill = ColorBrush(White);

// The construction's points, named in ch14_59.h (where the tests read them
// too), in one table of points in space: x, the plan's y as y, the front's
// y as z.
PointTable<PointCount> P;

const View front(DesignUnits, P, Projection::Front);
const View plan(DesignUnits, P, Projection::Plan);


// The slopes the construction and the signs read off the table.
double FrontSlopeAN() { return front.Slope(A, N); }  // a'', f'' square to it
double PlanSlopeAN() { return plan.Slope(A, N); }    // a', h' square to it
double PlanSlopeB() { return plan.Slope(B2, B3); }   // b', k' parallel to it
double PlanSlopeAC1() { return plan.Slope(A, C1); }  // A'C1'

// --------------------------------------------------------- construction
// The point given by an offset in units (across, depth, height) from a
// point, and from the axis's point at LeftX (a height up is a smaller z, as
// the front's y grows down the screen).
Pt3 FromPoint(Pt3 from, Pt3 by) { return {from.x + by.x * Unit, from.y + by.y * Unit, from.z - by.z * Unit}; }
Pt3 FromAxis(Pt3 by) { return FromPoint({LeftX, AxisY, AxisY}, by); }

// Every point from the givens, in the order the steps show them.
void Construct() {
    P[A] = FromAxis(AFromAxis);
    P[N] = FromPoint(P[A], AToN);
    P[B2] = FromAxis(BStartFromAxis);
    P[B3] = FromPoint(P[B2], BStartToEnd);
    const double frontSlopeAN = FrontSlopeAN(), planSlopeAN = PlanSlopeAN(), planSlopeB = PlanSlopeB();
    // A free point B1 of a.
    P[B1] = PointAt(P[A], P[N], B1AlongA);
    // The horizontal k through B1 parallel to b, at the level of B1.
    const double kEndX = P[A].x - KBackFromA;
    P[KEnd] = {kEndX, PointAtX(plan.Stored(B1), planSlopeB, kEndX).y, P[B1].z};
    // The plane Σ(h, f) through A perpendicular to a: the frontal f (f''
    // perpendicular to a'', f' at the depth of A) and the horizontal h (h'
    // perpendicular to a', h'' at the height of A).
    P[FEnd] = FromProjection(PointAlong(front.Stored(A), -1 / frontSlopeAN, FLength, SmallerX), Projection::Front,
                             P[A].y);
    P[HEnd] = FromProjection(PointAlong(plan.Stored(A), -1 / planSlopeAN, HLength, SmallerX), Projection::Plan, P[A].z);
    // 1 where f meets the level plane Λ of k.
    P[One] = FromProjection(Meet(front.Stored(A), -1 / frontSlopeAN, front.Stored(B1), 0), Projection::Front, P[A].y);
    // C1 where the horizontal of Σ through 1 meets k: in the plan, at the
    // level of k.
    P[C1] = FromProjection(Meet(plan.Stored(One), -1 / planSlopeAN, plan.Stored(B1), planSlopeB), Projection::Plan,
                           P[B1].z);
    // The true length of AC1 by the right triangle on A'C1' (drawn in the
    // plan only): the leg from C1' perpendicular to A'C1', as long as C1 is
    // above A, its tick at its middle.
    const double planSlopeAC1 = PlanSlopeAC1();
    plan.PointAlong(Leg, C1, -1 / planSlopeAC1, P[A].z - P[C1].z, SmallerX);
    plan.Set(TickLeg, Midpoint(plan.Stored(C1), plan.Stored(Leg)));
    // |AC| laid off from A' on the true-length line, and the foot of its
    // leader.
    plan.PointAlong(OnTrue, A, plan.Slope(Leg, A), LegLaidOff, SmallerX);
    plan.Set(LeaderFoot, PointAt(plan.Stored(OnTrue), plan.Stored(A), LeaderFootShare));
    // C: C' where the perpendicular from the laid-off end meets A'C1', C''
    // on A''C1'' above it.
    plan.Meet(C, OnTrue, -1 / planSlopeAC1, A, planSlopeAC1);
    front.PointAtX(C, A, front.Slope(A, C1), P[C].x);
    // B, where the parallel to b through C meets a: B'' on a'', B' on a'
    // below it.
    front.Meet(B, C, 0, A, frontSlopeAN);
    plan.PointAtX(B, A, planSlopeAN, P[B].x);
}

// The far ends of f' and h'', parallel to the axis at the depth and the
// height of A; the foot of the leg Δz in the front, under C1'' at the level
// of A''; the end of the stretch of C1's link taken back above C1'.
Pt PlanEndOfF() { return {P[FEnd].x - ParallelOverreach, P[A].y}; }
Pt FrontEndOfH() { return {P[HEnd].x - ParallelOverreach, P[A].z}; }
Pt FootOfDeltaZ() { return {P[C1].x, P[A].z}; }
Pt LinkErasedTo() { return {P[C1].x, P[C1].y - LinkErasedAboveC1}; }

// ---------------------------------------------------------------- steps
// A segment and the marks of points drawn alike in the front and in the
// plan (each point's mark in the front, then in the plan).
void LineInBothViews(Pen pen, int from, int to) {
    front.Line(pen, from, to);
    plan.Line(pen, from, to);
}
void MarksInBothViews(Pen ring, std::initializer_list<int> points) {
    Select(ring);
    Select(MarkFill);
    for (int p : points) {
        front.Dot(p);
        plan.Dot(p);
    }
}

// The right-angle sign at a corner of a view between a line of the slope
// given and the line square to it: one side along the square line towards
// smaller x, the other along the line towards larger x.
void RightAngleSignAt(const View& v, int corner, double slope) {
    v.RightAngleSign(SignAlongSlopes{v.Stored(corner), -1 / slope, slope, -1, 1, SignSide}, SignDot);
}

void Given() {
    SetCaption("    14.72  Построить  прямоугольный   треугольник");
    Construct();
    LineInBothViews(GivenPen, A, N);
    LineInBothViews(GivenPen, B2, B3);
    TwoViewLink(LinkPen, front, plan, A);
    TwoViewLink(LinkPen, front, plan, B2);
    // The sample of the given length, its ends ticked (free points beside
    // the figure, drawn to the front's scale).
    front.Line(RadiusPen, SampleStart, SampleStart + Pt{LegSample, 0});
    for (double x : {SampleStart.x, SampleStart.x + LegSample})
        front.Line(SampleTickPen, Pt{x, SampleStart.y - SampleTickReach}, Pt{x, SampleStart.y + SampleTickReach});
    MarksInBothViews(DotPen, {A, B2});
    SelectTextColour(BlackText);
    front.Labels(LetterHeight, Times, Italic,
                 {{A, 80, -45, "a''"}, {B2, 30, -20, "b''"}, LabelAt(A, NameRightInFront, "A''")});
    plan.Labels(LetterHeight, Times, Italic,
                {{A, 80, 25, "a'"}, {B2, 30, -5, "b'"}, LabelAt(A, NameRightInPlan, "A'")});
    front.Labels(LetterHeight, Times, Italic, {{SampleStart + GivenLengthNameFromSample, 0, 0, "|AC| ="}});
    front.Labels(LetterHeight, Times, Regular, {{SampleStart + GivenLengthValueFromSample, 0, 0, "40"}});
    Text14_72Page1();
}

// A free point B1 of a.
void PointB1() {
    TwoViewLink(LinkPen, front, plan, B1);
    MarksInBothViews(FoundPointPen, {B1});
    front.Labels(LetterHeight, Times, Italic, {LabelAt(B1, NameRightInFront, "B''")});
    plan.Labels(LetterHeight, Times, Italic, {LabelAt(B1, NameRightInPlan, "B'")});
    front.Labels(IndexHeight, Times, Regular, {LabelAt(B1, NameRightInFront + IndexOfBFromName, "1")});
    plan.Labels(IndexHeight, Times, Regular, {LabelAt(B1, NameRightInPlan + IndexOfBFromName, "1")});
    Text14_72Page2();
}

// The points' names, a table for each view of a step that names them.
constexpr TableLabel HorizontalKNames[] = {{B1, -100, -22, "k''"}};
constexpr TableLabel HorizontalKNames2[] = {{B1, -100, 28, "k'"}};
constexpr TableLabel PlaneThroughANames[] = {{FEnd, -5, -24, "f''"}};
constexpr TableLabel PlaneThroughANames2[] = {{HEnd, -5, 3, "h'"}};
constexpr TableLabel PointOneNumbers[] = {{One, 5, -18, "1''"}};
constexpr TableLabel PointOneNumbers2[] = {{One, -14, -18, "1'"}};
constexpr TableLabel PointBNames[] = {{B, -5, 3, "B''"}};
constexpr TableLabel PointBNames2[] = {{B, -5, -22, "B'"}};

// The horizontal k through B1 parallel to b.
void HorizontalK() {
    LineInBothViews(GivenPen, B1, KEnd);
    MarksInBothViews(FoundPointPen, {B1});  // over k's end
    front.Labels(LetterHeight, Times, Italic, HorizontalKNames);
    plan.Labels(LetterHeight, Times, Italic, HorizontalKNames2);
}

// The plane Σ(h, f) through A perpendicular to a.
void PlaneThroughA() {
    RightAngleSignAt(front, A, FrontSlopeAN());
    RightAngleSignAt(plan, A, PlanSlopeAN());
    front.Line(PlanePen, A, FEnd);
    plan.Line(PlanePen, plan.Stored(A), PlanEndOfF());
    plan.Line(PlanePen, A, HEnd);
    front.Line(PlanePen, front.Stored(A), FrontEndOfH());
    MarksInBothViews(DotPen, {A});
    front.Labels(LetterHeight, Times, Italic, PlaneThroughANames);
    plan.Labels(LetterHeight, Times, Italic, PlaneThroughANames2);
    plan.Labels(LetterHeight, Times, Italic, {{PlanEndOfF(), ParallelNameFromEnd.x, ParallelNameFromEnd.y, "f'"}});
    front.Labels(LetterHeight, Times, Italic, {{FrontEndOfH(), ParallelNameFromEnd.x, ParallelNameFromEnd.y, "h''"}});
}

// 1 on f, in the level plane Λ of k.
void PointOne() {
    TwoViewLink(LinkPen, front, plan, One);
    MarksInBothViews(DotPen, {One});
    front.Labels(LambdaHeight, Symbol, Regular, {LabelAt(B1, LambdaFromB1, "L")});
    front.Labels(LetterHeight, Times, Italic, {LabelAt(B1, LambdaFromB1 + PrimesFromLambda, "'' =")});
    front.Labels(NumberHeight, Times, Regular, PointOneNumbers);
    plan.Labels(NumberHeight, Times, Regular, PointOneNumbers2);
}

// 1'C1', the horizontal of Σ through 1 in the plan, and the mark of 1' over
// its end.
void HorizontalThroughOnePlan() {
    plan.Line(GivenPen, One, C1);
    plan.Dots(DotPen, MarkFill, {One});
}

// C1' where the horizontal of Σ through 1 meets k'.
constexpr Pt C1NameInPlan = {-20, 4};
void PointC1Plan() {
    HorizontalThroughOnePlan();
    plan.Dots(DotPen, MarkFill, {C1});
    plan.Labels(LetterHeight, Times, Italic, {LabelAt(C1, C1NameInPlan, "C'")});
    plan.Labels(IndexHeight, Times, Regular, {LabelAt(C1, C1NameInPlan + IndexOfCFromName, "1")});
}

// C1'' on k'' above it.
constexpr Pt C1NameInFront = {-18, -28};
void PointC1Front() {
    TwoViewLink(LinkPen, plan, front, C1);
    MarksInBothViews(DotPen, {C1});
    front.Labels(LetterHeight, Times, Italic, {LabelAt(C1, C1NameInFront, "C''")});
    front.Labels(IndexHeight, Times, Regular, {LabelAt(C1, C1NameInFront + IndexOfCFromName, "1")});
}

// A'C1' and A''C1'', on which C lies.
void LegAC1() {
    LineInBothViews(GivenPen, A, C1);
    MarksInBothViews(DotPen, {C1, A});
}

// The true length of AC1 by the right triangle on A'C1' with the leg Δz,
// named left of the leg in the front (Δ, then z after it).
constexpr Pt DeltaZName = {-33, -50};
constexpr double ZAfterDelta = 15;
void TrueLengthAC1() {
    // The link of C1 taken back from C1' clear of the sign; the white stroke
    // takes an edge of 1'C1' beside it, which is drawn again.
    plan.Line(ErasePen, plan.Stored(C1), LinkErasedTo());
    HorizontalThroughOnePlan();
    plan.Line(LegPen, C1, Leg);
    front.Line(LegPen, front.Stored(C1), FootOfDeltaZ());
    Select(SignPen);
    front.Tick(FootOfDeltaZ() - Pt{0, DeltaZTickAboveA}, -TickHalfRun, 0, TickHalfRun, -FrontTickRise);
    plan.Tick(TickLeg, -TickHalfRun, PlanTickHalfRise, TickHalfRun, -PlanTickHalfRise);
    RightAngleSignAt(plan, C1, PlanSlopeAC1());
    plan.Line(RadiusPen, Leg, A);
    plan.Dots(DotPen, MarkFill, {C1, A});
    front.Dots(DotPen, MarkFill, {C1});
    front.Labels(LetterHeight, Times, Italic, {{FootOfDeltaZ(), DeltaZName.x + ZAfterDelta, DeltaZName.y, "z"}});
    front.Labels(DeltaHeight, Symbol, Regular, {{FootOfDeltaZ(), DeltaZName.x, DeltaZName.y, "D"}});
}

// |AC| laid off on the true-length line, named by a leader.
void LengthAC() {
    const Pt foot = plan.Stored(LeaderFoot);
    plan.Path(SignPen, {foot, foot + LengthLeaderBend, foot + LengthLeaderEnd});
    plan.Dots(FoundPointPen, MarkFill, {OnTrue});
    plan.Labels(LetterHeight, Times, Italic,
                {{LeaderFoot, LengthLeaderEnd.x + NameInFromShelf, LengthLeaderEnd.y - LetterHeight, "|AC|"}});
}

// The leader from C in a view to its name, out to the right and down by
// `drop` (up where it is less than 0), then along its shelf; and the name
// over the shelf (written after the leader's ends are marked).
void LeaderOfC(const View& v, double drop) {
    const Pt pointC = v.Stored(C);
    v.Path(SignPen,
           {pointC, Pt{pointC.x + CLeaderOut, pointC.y + drop}, Pt{pointC.x + CLeaderShelfEnd, pointC.y + drop}});
}
void NameOfC(const View& v, double drop, const char* name) {
    v.Labels(LetterHeight, Times, Italic, {{C, CLeaderOut + CNameInFromShelf, drop - LetterHeight, name}});
}

// C' on A'C1'.
void PlanOfC() {
    LeaderOfC(plan, CLeaderDrop);
    plan.Line(LegPen, OnTrue, C);
    plan.Dots(FoundPointPen, MarkFill, {OnTrue, C});
    NameOfC(plan, CLeaderDrop, "C'");
}

// C'' on A''C1''.
void FrontOfC() {
    TwoViewLink(LinkPen, plan, front, C);
    LeaderOfC(front, -CLeaderDrop);
    MarksInBothViews(FoundPointPen, {C});
    NameOfC(front, -CLeaderDrop, "C''");
}

// B, where the parallel to b through C meets a.
void PointB() {
    LineInBothViews(SoughtPen, C, B);
    MarksInBothViews(FoundPointPen, {C, B});
    front.Labels(LetterHeight, Times, Italic, PointBNames);
    plan.Labels(LetterHeight, Times, Italic, PointBNames2);
}

void Triangle() {
    front.Path(SoughtPen, {C, A, B});
    plan.Path(SoughtPen, {C, A, B});
    MarksInBothViews(FoundPointPen, {C, B, A});
}

const StepRoutine Steps[] = {Given,  PointB1,       HorizontalK, PlaneThroughA, PointOne, PointC1Plan, PointC1Front,
                             LegAC1, TrueLengthAC1, LengthAC,    PlanOfC,       FrontOfC, PointB,      Triangle};

}  // namespace

void Illustration14_72() { RunStep(Steps); }

ProblemPoints leg_on_line::Points() { return {P.Xs(), P.Ys(), P.Zs()}; }
