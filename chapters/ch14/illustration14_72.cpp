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
// The axis x (not drawn): heights are measured up from it, depths down; the
// x the drawing starts from; the design units of a unit of the construction.
// A and the far end N of a, the two points of b, in units (x, depth, height
// down: a height is AxisY less it).
constexpr double AxisY = 250;
constexpr double LeftX = 147;
constexpr double Unit = 2.1;
constexpr Pt3 AFromAxis = {0, 20, 20};
constexpr Pt3 AToN = {140, 35, 40};
constexpr Pt3 BStartFromAxis = {50, 15, 15};
constexpr Pt3 BStartToEnd = {40, -10, 0};
constexpr double B1AlongA = 0.9;   // the free point B1 of a, a share of AN
constexpr double KBackFromA = 80;  // k drawn to this far left of A
// f'' and h' drawn from A.
constexpr double FLength = 120;
constexpr double HLength = 170;
// f' and h'', parallel to the axis, reach this much further left than f''
// and h'.
constexpr double ParallelOverreach = 50;
// The leg AC is ACLength long (the "40" of "|AC| = 40").  The figure draws
// that length to a scale of its own, ACScale design units a unit, not
// Unit's: its sample beside the given is ACSample long, and the length laid
// off on the true-length line, which gives C, is LaidOffPastSample longer
// than the sample, as the worked figure lays it off.
constexpr double ACLength = 40;
constexpr double ACScale = 3;
constexpr double ACSample = ACLength * ACScale;
constexpr double LaidOffPastSample = 10;
constexpr double ACLaidOff = ACSample + LaidOffPastSample;
// The sample's left end, right of the figure, and the given "|AC| = 40"
// written over it: the name and the value from the sample's left end.  The
// end ticks cross the sample this far above and below it.
constexpr Pt SampleStart = {570, 500};
constexpr Pt GivenLengthNameFromSample = {20, -23};
constexpr Pt GivenLengthValueFromSample = {84, -23};
constexpr double SampleTickReach = 5;
// The link line's start above C1' that the true-length triangle wipes, and
// where the tick across the leg Δz stands in the front, above A''s level.
constexpr double LinkErasedAboveC1 = 18;
constexpr double DeltaZTickAboveA = 30;
// The right-angle signs: their sides' length and the dot in their corner.
constexpr double SignSide = 13;
constexpr double SignDot = 2;
// The ticks across Δz (front) and across the leg (plan): half their run
// and half their rise.
constexpr double TickHalfRun = 6;
constexpr double FrontTickRise = 2;
constexpr double PlanTickHalfRise = 3;
// The leader to "|AC|": its foot LeaderFootShare of the way back from the
// laid-off end to A', from there up and left to its bend, then level to its
// end.
constexpr double LeaderFootShare = 0.1;
constexpr Pt LengthLeaderBend = {-10, -30};
constexpr Pt LengthLeaderEnd = {-50, -30};
// A leader's name stands a letter's height over its shelf, this far in from
// the shelf's start.
constexpr double NameInFromShelf = 2;

// The heights of the names: letters of points and lines (Times italic),
// the numbers of points and the indices (Times), Λ and Δ (Symbol).
constexpr double LetterHeight = 20;
constexpr double NumberHeight = 16;
constexpr double IndexHeight = 15;
constexpr double LambdaHeight = 22;
constexpr double DeltaHeight = 20;

PointTable<PointCount> P;

const View front(DesignUnits, P, Projection::Front);
const View plan(DesignUnits, P, Projection::Plan);

// Measures the steps read off the table.
double FrontSlopeAN() { return front.Slope(A, N); }  // a'', f'' across it
double PlanSlopeAN() { return plan.Slope(A, N); }    // a', h' across it
double PlanSlopeAC1() { return plan.Slope(A, C1); }  // A'C1'

// The right-angle sign at a corner of a view between a line of the slope
// given and the line square to it.
void RightAngleSignAt(const View& v, int corner, double slope) {
    v.RightAngleSign(SignAlongSlopes{v.Stored(corner), -1 / slope, slope, -1, 1, SignSide}, SignDot);
}
double PlanSlopeB() { return plan.Slope(B2, B3); }  // b', k' parallel to it


// --------------------------------------------------------- construction
// The entry of the point a given offset (across, in depth, in height, in
// the problem's units) from an entry; and from the axis's left end.
Pt3 Offset(Pt3 from, Pt3 by) { return {from.x + by.x * Unit, from.y + by.y * Unit, from.z - by.z * Unit}; }
Pt3 FromAxis(Pt3 by) { return Offset({LeftX, AxisY, AxisY}, by); }

// Every point from the givens, in the order the steps show them.
void Construct() {
    P[A] = FromAxis(AFromAxis);
    P[N] = Offset(P[A], AToN);
    P[B2] = FromAxis(BStartFromAxis);
    P[B3] = Offset(P[B2], BStartToEnd);
    const double frontSlopeAN = FrontSlopeAN(), planSlopeAN = PlanSlopeAN(), planSlopeB = PlanSlopeB();
    // A free point B1 of a.
    P[B1] = P[A] + B1AlongA * (P[N] - P[A]);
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
    // plan only): the leg from C1' perpendicular to A'C1', as long as A is
    // above C1, its tick at its middle.
    const double planSlopeAC1 = PlanSlopeAC1();
    plan.PointAlong(Leg, C1, -1 / planSlopeAC1, P[A].z - P[C1].z, SmallerX);
    plan.Set(TickLeg, PointAt(plan.Stored(C1), plan.Stored(Leg), 0.5));
    // |AC| laid off from A' on the true-length line, and the foot of its
    // leader.
    plan.PointAlong(OnTrue, A, plan.Slope(Leg, A), ACLaidOff, SmallerX);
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

// Each point's dot in the front view and then in the plan, in the pen and
// brush the step selected for them.
void DotsInBothViews(std::initializer_list<int> points) {
    for (int p : points) {
        front.Dot(p);
        plan.Dot(p);
    }
}

void Given() {
    SetCaption("    14.72  Построить  прямоугольный   треугольник");
    Construct();
    Select(GivenPen);
    front.Line(A, N);
    plan.Line(A, N);
    front.Line(B2, B3);
    plan.Line(B2, B3);
    Select(LinkPen);
    TwoViewLink(front, plan, A);
    TwoViewLink(front, plan, B2);
    front.Line(RadiusPen, SampleStart, SampleStart + Pt{ACSample, 0});
    Select(ThinPen(Red));
    for (double x : {SampleStart.x, SampleStart.x + ACSample})
        front.Line(Pt{x, SampleStart.y - SampleTickReach}, Pt{x, SampleStart.y + SampleTickReach});
    Select(DotPen);
    DotsInBothViews({A, B2});
    SelectTextColour(BlackText);
    front.Labels(LetterHeight, Times, Italic, {{A, 80, -45, "a''"}, {B2, 30, -20, "b''"}, {A, 9, 0, "A''"}});
    plan.Labels(LetterHeight, Times, Italic, {{A, 80, 25, "a'"}, {B2, 30, -5, "b'"}, {A, 9, -20, "A'"}});
    front.Labels(LetterHeight, Times, Italic, {{SampleStart + GivenLengthNameFromSample, 0, 0, "|AC| ="}});
    front.Labels(LetterHeight, Times, Regular, {{SampleStart + GivenLengthValueFromSample, 0, 0, "40"}});
    Text14_72Page1();
}

// A free point B1 of a.
void PointB1() {
    TwoViewLink(LinkPen, front, plan, B1);
    front.Dots(ThinPen(Red), NoBrush, {B1});
    plan.Dots(ThinPen(Red), NoBrush, {B1});
    front.Labels(LetterHeight, Times, Italic, {{B1, 9, 0, "B''"}});
    plan.Labels(LetterHeight, Times, Italic, {{B1, 9, -20, "B'"}});
    front.Labels(IndexHeight, Times, Regular, {{B1, 19, 10, "1"}});
    plan.Labels(IndexHeight, Times, Regular, {{B1, 19, -10, "1"}});
    Text14_72Page2();
}

// The horizontal k through B1 parallel to b.
void HorizontalK() {
    Select(GivenPen);
    front.Line(B1, KEnd);
    plan.Line(B1, KEnd);
    front.Dots(ThinPen(Red), NoBrush, {B1});
    plan.Dots(ThinPen(Red), NoBrush, {B1});
    front.Labels(LetterHeight, Times, Italic, {{B1, -100, -22, "k''"}});
    plan.Labels(LetterHeight, Times, Italic, {{B1, -100, 28, "k'"}});
}

// The plane Σ(h, f) through A perpendicular to a.
void PlaneThroughA() {
    RightAngleSignAt(front, A, FrontSlopeAN());
    RightAngleSignAt(plan, A, PlanSlopeAN());
    Select(PlanePen);
    front.Line(A, FEnd);
    plan.Line(plan.Stored(A), Pt{P[FEnd].x - ParallelOverreach, P[A].y});
    plan.Line(A, HEnd);
    front.Line(front.Stored(A), Pt{P[HEnd].x - ParallelOverreach, P[A].z});
    front.Dots(DotPen, ColorBrush(White), {A});
    plan.Dots({A});
    front.Labels(LetterHeight, Times, Italic, {{FEnd, -5, -24, "f''"}});
    plan.Labels(LetterHeight, Times, Italic, {{HEnd, -5, 3, "h'"}});
    plan.Labels(LetterHeight, Times, Italic, {{{P[FEnd].x, P[A].y}, -70, -12, "f'"}});
    front.Labels(LetterHeight, Times, Italic, {{{P[HEnd].x, P[A].z}, -70, -12, "h''"}});
}

// 1 on f, in the level plane Λ of k: Λ'' named over k'' left of B1'', its
// primes and sign after the letter.
constexpr Pt LambdaFromB1 = {-140, -25};
constexpr Pt PrimesFromB1 = LambdaFromB1 + Pt{11, 2};
void PointOne() {
    TwoViewLink(LinkPen, front, plan, One);
    front.Dots(DotPen, NoBrush, {One});
    plan.Dots({One});
    front.Labels(LambdaHeight, Symbol, Regular, {{B1, LambdaFromB1.x, LambdaFromB1.y, "L"}});
    front.Labels(LetterHeight, Times, Italic, {{B1, PrimesFromB1.x, PrimesFromB1.y, "'' ="}});
    front.Labels(NumberHeight, Times, Regular, {{One, 5, -18, "1''"}});
    plan.Labels(NumberHeight, Times, Regular, {{One, -14, -18, "1'"}});
}

// C1' where the horizontal of Σ through 1 meets k'.
void PointC1Plan() {
    plan.Line(GivenPen, One, C1);
    plan.Dots(DotPen, NoBrush, {One, C1});
    plan.Labels(LetterHeight, Times, Italic, {{C1, -20, 4, "C'"}});
    plan.Labels(IndexHeight, Times, Regular, {{C1, -8, 14, "1"}});
}

void PointC1Front() {
    TwoViewLink(LinkPen, plan, front, C1);
    plan.Dots(DotPen, NoBrush, {C1});
    front.Dots({C1});
    front.Labels(LetterHeight, Times, Italic, {{C1, -18, -28, "C''"}});
    front.Labels(IndexHeight, Times, Regular, {{C1, -6, -18, "1"}});
}

void LegAC1() {
    Select(GivenPen);
    plan.Line(A, C1);
    front.Line(A, C1);
    Select(DotPen);
    DotsInBothViews({C1, A});
}

// The true length of AC1 by the right triangle on A'C1'.
void TrueLengthAC1() {
    // The start of the link line above C1' goes; the white stroke takes an
    // edge of 1'C1' with it, which is drawn again, and the mark of 1' over it.
    plan.Line(ErasePen, plan.Stored(C1), Pt{P[C1].x, P[C1].y - LinkErasedAboveC1});
    plan.Line(GivenPen, One, C1);
    plan.Dots(DotPen, ColorBrush(White), {One});
    Select(LegPen);
    plan.Line(C1, Leg);
    front.Line(front.Stored(C1), Pt{P[C1].x, P[A].z});
    Select(SignPen);
    Select(ColorBrush(Black));
    const Pt deltaZTick = {P[C1].x, P[A].z - DeltaZTickAboveA};  // the tick across Δz in the front
    front.Line(deltaZTick - Pt{TickHalfRun, 0}, deltaZTick + Pt{TickHalfRun, -FrontTickRise});
    plan.Tick(TickLeg, -TickHalfRun, PlanTickHalfRise, TickHalfRun, -PlanTickHalfRise);
    RightAngleSignAt(plan, C1, PlanSlopeAC1());
    plan.Line(RadiusPen, Leg, A);
    plan.Dots(DotPen, ColorBrush(White), {C1, A});
    front.Dots({C1});
    front.Labels(LetterHeight, Times, Italic, {{{P[C1].x, P[A].z}, -18, -50, "z"}});
    front.Labels(DeltaHeight, Symbol, Regular, {{{P[C1].x, P[A].z}, -33, -50, "D"}});
}

// |AC| laid off on the true-length line, named by a leader.
void LengthAC() {
    const Pt foot = plan.Stored(LeaderFoot);
    plan.Path(SignPen, {foot, foot + LengthLeaderBend, foot + LengthLeaderEnd});
    plan.Dots(ThinPen(Red), NoBrush, {OnTrue});
    plan.Labels(LetterHeight, Times, Italic,
                {{LeaderFoot, LengthLeaderEnd.x + NameInFromShelf, LengthLeaderEnd.y - LetterHeight, "|AC|"}});
}

// The leader from C in a view to its name: out to the right and down (in
// the plan) or up (in the front) by `drop`, then along a short shelf, the
// name over the shelf (NameOfC, written after the leader's ends are dotted).
constexpr double CLeaderOut = 40;
constexpr double CLeaderShelfEnd = 60;
constexpr double CLeaderDrop = 80;
constexpr double CNameInFromShelf = 4;
void LeaderOfC(const View& v, double drop) {
    const Pt pointC = v.Stored(C);
    v.Path(SignPen,
           {v.Stored(C), Pt{pointC.x + CLeaderOut, pointC.y + drop}, Pt{pointC.x + CLeaderShelfEnd, pointC.y + drop}});
}
void NameOfC(const View& v, double drop, const char* name) {
    v.Labels(LetterHeight, Times, Italic, {{C, CLeaderOut + CNameInFromShelf, drop - LetterHeight, name}});
}

// C' on A'C1'.
void PlanOfC() {
    LeaderOfC(plan, CLeaderDrop);
    plan.Line(LegPen, OnTrue, C);
    plan.Dots(ThinPen(Red), NoBrush, {OnTrue, C});
    NameOfC(plan, CLeaderDrop, "C'");
}

// C'' on A''C1''.
void FrontOfC() {
    TwoViewLink(LinkPen, plan, front, C);
    LeaderOfC(front, -CLeaderDrop);
    front.Dots(ThinPen(Red), NoBrush, {C});
    plan.Dots({C});
    NameOfC(front, -CLeaderDrop, "C''");
}

// B, where the parallel to b through C meets a.
void PointB() {
    Select(SoughtPen);
    front.Line(C, B);
    plan.Line(C, B);
    Select(ThinPen(Red));
    DotsInBothViews({C, B});
    front.Labels(LetterHeight, Times, Italic, {{B, -5, 3, "B''"}});
    plan.Labels(LetterHeight, Times, Italic, {{B, -5, -22, "B'"}});
}

void Triangle() {
    front.Path(SoughtPen, {C, A, B});
    plan.Path({C, A, B});
    Select(ThinPen(Red));
    DotsInBothViews({C, B, A});
}

// clang-format off
const StepRoutine Steps[] = {Given, PointB1, HorizontalK,  PlaneThroughA,  PointOne,  PointC1Plan,  PointC1Front,
                             LegAC1, TrueLengthAC1, LengthAC, PlanOfC, FrontOfC, PointB, Triangle};
// clang-format on

}  // namespace

void Illustration14_72() { RunStep(Steps); }

ProblemPoints leg_on_line::Points() { return {P.Xs(), P.Ys(), P.Zs()}; }
