// 14.71: the right triangle ABC (right angle at A) parallel to the plane
// Σ(h, f), with its hypotenuse BC on the line m.  As AB and m are parallel to
// Σ, A'B' and m'' follow from lines k and n of Σ parallel to them.  The leg
// AC lies in the plane Γ(h1, f1) through A perpendicular to AB; C = m ∩ Γ,
// found with the frontal-projecting plane through m, which cuts Γ along 1-2.
#include "chapters/ch14/ch14_59.h"

#include "kit/drawing.h"
#include "kit/space.h"

namespace {


// The problem's points (ch14_59.h), named for the tests as well, in one
// table of points in space: x, the plan y as y, the frontal y as z.
using namespace triangle_parallel_to_plane;
PointTable<PointCount> Table;

const View front(DesignUnits, Table, Projection::Front);
const View plan(DesignUnits, Table, Projection::Plan);

// ------------------------------------------------------------------- givens
constexpr double AxisY = 293;  // the axis x (not drawn): heights are measured up from it, depths down
constexpr double LeftX = 200;  // B's x, the x the drawing starts from
constexpr double Unit = 3.75;  // design units per unit of the construction
// In units: B' below the axis; A'' to the left of B'' and above it; the end
// P' of m' to the right of B' and nearer the axis.
constexpr double BDepth = 65, ALeft = 20, ARise = 50, PRight = 25, PShallower = 50;
// The plane Σ(h, f) from an origin and a unit of its own: K = f ∩ h at the
// origin's x, KDepth units below its y in the plan, at its y in the front;
// the ends of f and h from K, in units.
constexpr double SigmaX = 530, SigmaY = 410, SigmaUnit = 3.75;
constexpr double KDepth = 15, FRight = 40, FRise = 25, HRight = 45, HDepth = 20;
// Where k meets f and n meets h, as shares of f and h from K.
constexpr double KOnFShare = 0.4, NOnHShare = 0.67;
// m'' ends this far short of the x of P; f1 and h1 reach this far from A.
constexpr double MFrontShort = 13, PlaneThroughAReach = 200;

constexpr Pen CutPen = ThickPen(Purple);

// A''B'' (k'' ∥ it), k' through its points on f' and h', m' (n' ∥ it) and
// n'' through its points on h'' and f''.
double FrontSlopeAB() { return front.Slope(B, A); }
double PlanSlopeK() { return plan.Slope(FMeetsK, HMeetsK); }
double PlanSlopeM() { return plan.Slope(B, P); }
double FrontSlopeN() { return front.Slope(HMeetsN, FMeetsN); }

// -------------------------------------------------------------- construction
// A line of Σ parallel to a direction of slope `slope` in the view `seen`:
// its first point on the trace from K to `firstEnd` at `share` from K, its
// second where the parallel through the first meets the other trace, level
// through K in that view; in the view `other` the first point lies on the
// level trace through K and the second on the trace from K to `secondEnd`.
// It is drawn in each view past its points by its reaches: from the second
// point past the first, then from the first past the second.
struct LineOfSigma {
    int onFirst, onSecond, seenFrom, seenTo, otherFrom, otherTo;
    double seenFromReach, seenToReach, otherFromReach, otherToReach;
};
constexpr LineOfSigma LineK = {FMeetsK, HMeetsK, KFrontFrom, KFrontTo, KPlanFrom, KPlanTo, 2.6, 1.6, 2.2, 2.2};
constexpr LineOfSigma LineN = {HMeetsN, FMeetsN, NPlanFrom, NPlanTo, NFrontFrom, NFrontTo, 1.7, 1.6, 1.4, 1.2};

void ConstructLineOfSigma(const View& seen, const View& other, int firstEnd, int secondEnd, double share, double slope,
                          const LineOfSigma& l) {
    seen.PointAt(l.onFirst, K, firstEnd, share);
    seen.Set(l.onSecond, PointAtY(seen.Stored(l.onFirst), slope, seen.Stored(K).y));
    seen.PointAt(l.seenFrom, l.onSecond, l.onFirst, l.seenFromReach);
    seen.PointAt(l.seenTo, l.onFirst, l.onSecond, l.seenToReach);
    other.Set(l.onFirst, other.Stored(l.onFirst).x, other.Stored(K).y);
    other.PointAtX(l.onSecond, K, other.Slope(K, secondEnd), other.Stored(l.onSecond).x);
    other.PointAt(l.otherFrom, l.onSecond, l.onFirst, l.otherFromReach);
    other.PointAt(l.otherTo, l.onFirst, l.onSecond, l.otherToReach);
}

// B, A'', m' and Σ given.  k of Σ ∥ AB through its points on f and h gives
// A' (A'B' ∥ k'); n of Σ ∥ m through its points on h and f gives m'' ∥ n''.
// Γ(h1, f1) through A ⊥ AB; the frontal-projecting plane through m cuts Γ
// along 1-2, which meets m' in C'.  The lines k and n are drawn beyond their
// two points by the shares of PointAt.
void Construct() {
    Table[B] = Pt3{LeftX, AxisY + BDepth * Unit, AxisY};
    front.Set(A, Table[B].x - ALeft * Unit, Table[B].z - ARise * Unit);  // A' follows from k'
    plan.Set(P, Table[B].x + PRight * Unit, Table[B].y - PShallower * Unit);
    Table[K] = Pt3{SigmaX, SigmaY + KDepth * SigmaUnit, SigmaY};
    Table[F4] = Pt3{Table[K].x + FRight * SigmaUnit, Table[K].y, Table[K].z - FRise * SigmaUnit};
    Table[H5] = Pt3{Table[K].x + HRight * SigmaUnit, Table[K].y + HDepth * SigmaUnit, Table[K].z};
    // k: on f'' by its share, on h'' by the parallel to A''B''; k' through
    // their plans.
    const double frontSlopeAB = FrontSlopeAB();
    ConstructLineOfSigma(front, plan, F4, H5, KOnFShare, frontSlopeAB, LineK);
    const double planSlopeK = PlanSlopeK();
    plan.PointAtX(A, B, planSlopeK, Table[A].x);
    // n: on h' by its share, on f' by the parallel to m'; n'' through their
    // fronts, and m'' ∥ n''.
    const double planSlopeM = PlanSlopeM();
    ConstructLineOfSigma(plan, front, H5, F4, NOnHShare, planSlopeM, LineN);
    const double frontSlopeN = FrontSlopeN();
    Table[MEnd].x = Table[P].x - MFrontShort;
    front.PointAtX(MEnd, B, frontSlopeN, Table[MEnd].x);
    // Γ(h1, f1) through A: f1'' ⊥ A''B'', h1' ⊥ k'.
    front.Set(F1End, PointAlong(front.Stored(A), -1 / frontSlopeAB, PlaneThroughAReach, LargerX));
    Table[F1End].y = Table[A].y;
    plan.Set(H1End, PointAlong(plan.Stored(A), -1 / planSlopeK, PlaneThroughAReach, LargerX));
    Table[H1End].z = Table[A].z;
    // 1 = m ∩ f1 and 2 = m ∩ h1 on the front; C' = 1'2' ∩ m'.
    front.Meet(One, B, frontSlopeN, A, -1 / frontSlopeAB);
    Table[One].y = Table[A].y;
    front.Meet(Two, B, frontSlopeN, A, 0);
    // 2' on h1', square to k' through A'.
    Table[Two].y = Table[A].y - (Table[Two].x - Table[A].x) / planSlopeK;
    plan.Meet(C, One, plan.Slope(One, Two), B, planSlopeM);
    front.PointAtX(C, B, frontSlopeN, Table[C].x);
}

// -------------------------------------------------------------------- steps

// The points' names, a table for each view of a step that names them.
constexpr TableLabel GivenFrontNames[] = {{A, -22, -12, "A''"},
                                          {B, 8, -12, "B''"},
                                          {F4, 8, -10, "f''"},
                                          {H5, 10, -12, "h''"}};
constexpr TableLabel GivenPlanNames[] = {{B, -24, -10, "B'"},
                                         {B, 37, -70, "m'"},
                                         {F4, 10, -12, "f'"},
                                         {H5, 8, -18, "h'"}};
constexpr TableLabel LineKFrontNames[] = {{KFrontFrom, -75, 3, "k'' || A''B''"}};
constexpr TableLabel LineKPlanNames[] = {{KPlanTo, -25, -15, "k'"}};
constexpr TableLabel PlanOfANames[] = {{B, -98, -70, "A'B' || k'"}, {A, -20, -12, "A'"}};
constexpr TableLabel LineNPlanNames[] = {{HMeetsN, 15, -28, "n' || m'"}};
constexpr TableLabel LineNFrontNames[] = {{HMeetsN, -12, -45, "n''"}};
constexpr TableLabel PlaneThroughAFrontNames[] = {{F1End, 10, -12, "f''"}, {H1End, 10, -12, "h''"}};
constexpr TableLabel PlaneThroughAPlanNames[] = {{F1End, 10, -12, "f'"}, {H1End, 10, -12, "h'"}};
constexpr TableLabel PlaneThroughAFrontIndices[] = {{F1End, 18, -2, "1"}, {H1End, 20, -2, "1"}};
constexpr TableLabel CutAlongOneTwoFrontNumbers[] = {{One, -20, 8, "1''"}, {Two, -14, -19, "2''"}};
constexpr TableLabel CutAlongOneTwoPlanNumbers[] = {{One, -18, -18, "1'"}, {Two, -17, -14, "2'"}};
constexpr TableLabel PlanOfCNames[] = {{C, 9, -6, "C'"}};
constexpr TableLabel FrontOfCNames[] = {{C, -25, -15, "C''"}};

void Given() {
    Construct();
    SetCaption("    14.71  Прямоугольный  треугольник  по  заданным  условиям");
    front.Line(GivenPen, A, B);
    plan.Line(GivenPen, B, P);
    front.Line(GivenPen, K, F4);
    plan.Line(GivenPen, K, F4);
    front.Line(GivenPen, K, H5);
    plan.Line(GivenPen, K, H5);
    TwoViewLink(LinkPen, front, plan, B);
    TwoViewLink(LinkPen, front, plan, K);
    front.Dots(DotPen, NoBrush, {B});
    plan.Dots(DotPen, NoBrush, {B});
    front.Dots(DotPen, NoBrush, {A, K});
    plan.Dots(DotPen, NoBrush, {K});
    SelectTextColour(BlackText);
    front.Labels(20, Times, Italic, GivenFrontNames);
    plan.Labels(20, Times, Italic, GivenPlanNames);
    Text14_71Page1();
}

// k'' of Σ parallel to A''B''.
void LineKFront() {
    front.Line(GivenPen, KFrontFrom, KFrontTo);
    front.Dots(DotPen, NoBrush, {FMeetsK, HMeetsK});
    front.Labels(20, Times, Italic, LineKFrontNames);
    Text14_71Page2();
}

// k' of Σ through its points on f' and on h'.
void LineKPlan() {
    TwoViewLink(LinkPen, front, plan, FMeetsK);
    TwoViewLink(LinkPen, front, plan, HMeetsK);
    plan.Line(GivenPen, KPlanTo, KPlanFrom);
    front.Dots(DotPen, NoBrush, {FMeetsK, HMeetsK});
    plan.Dots(DotPen, NoBrush, {FMeetsK, HMeetsK});
    plan.Labels(20, Times, Italic, LineKPlanNames);
}

// A' from A'B' ∥ k'.
void PlanOfA() {
    plan.Line(GivenPen, A, B);
    TwoViewLink(LinkPen, front, plan, A);
    plan.Dots(DotPen, NoBrush, {B, A});
    plan.Labels(20, Times, Italic, PlanOfANames);
}

// n' of Σ parallel to m'.
void LineNPlan() {
    plan.Line(GivenPen, NPlanFrom, NPlanTo);
    plan.Dots(DotPen, NoBrush, {HMeetsN, FMeetsN});
    plan.Labels(20, Times, Italic, LineNPlanNames);
}

// n'' through its points on h'' and on f''.
void LineNFront() {
    TwoViewLink(LinkPen, front, plan, HMeetsN);
    TwoViewLink(LinkPen, front, plan, FMeetsN);
    front.Line(GivenPen, NFrontFrom, NFrontTo);
    plan.Dots(DotPen, NoBrush, {HMeetsN, FMeetsN});
    front.Dots(DotPen, NoBrush, {HMeetsN, FMeetsN});
    front.Labels(20, Times, Italic, LineNFrontNames);
}

// m'' ∥ n''.
void FrontOfM() {
    front.Line(GivenPen, B, MEnd);
    front.Dots(DotPen, NoBrush, {B});
    front.Labels(20, Times, Italic, {{MEnd, -105, 140, "m'' || n''"}});
}

// The plane Γ(h1, f1) through A perpendicular to AB.
void PlaneThroughA() {
    front.Line(GivenPen, A, F1End);
    plan.Line(GivenPen, A, F1End);
    front.Line(GivenPen, A, H1End);
    plan.Line(GivenPen, A, H1End);
    front.Dots(DotPen, NoBrush, {A});
    plan.Dots(DotPen, NoBrush, {A});
    front.Labels(20, Times, Italic, PlaneThroughAFrontNames);
    plan.Labels(20, Times, Italic, PlaneThroughAPlanNames);
    front.Labels(15, Times, Regular, PlaneThroughAFrontIndices);
    plan.Labels(15, Times, Regular, PlaneThroughAFrontIndices);
    Text14_71Page3();
}

// The frontal-projecting plane through m cuts Γ along 1-2.
void CutAlongOneTwo() {
    TwoViewLink(LinkPen, front, plan, One);
    TwoViewLink(LinkPen, front, plan, Two);
    Select(DotPen);
    for (int p : {One, Two}) {
        front.Dot(p);
        plan.Dot(p);
    }
    front.Labels(16, Times, Regular, CutAlongOneTwoFrontNumbers);
    plan.Labels(16, Times, Regular, CutAlongOneTwoPlanNumbers);
}

// C' where 1'2' meets m'.
void PlanOfC() {
    plan.Line(CutPen, Two, C);
    plan.Dots(DotPen, NoBrush, {C, One, Two});
    plan.Labels(20, Times, Italic, PlanOfCNames);
}

void FrontOfC() {
    TwoViewLink(LinkPen, plan, front, C);
    plan.Dots(DotPen, NoBrush, {C});
    front.Dots(DotPen, NoBrush, {C});
    front.Labels(20, Times, Italic, FrontOfCNames);
}

// The triangle.
void Triangle() {
    Select(SoughtPen);
    for (auto [i, j] : {std::pair{A, C}, std::pair{A, B}, std::pair{B, C}}) {
        plan.Line(SoughtPen, i, j);
        front.Line(SoughtPen, i, j);
    }
    Select(DotPen);
    for (int p : {C, A, B}) {
        plan.Dot(p);
        front.Dot(p);
    }
    front.Dots({One, Two});
}

const StepRoutine Steps[] = {Given,    LineKFront,    LineKPlan,      PlanOfA, LineNPlan, LineNFront,
                             FrontOfM, PlaneThroughA, CutAlongOneTwo, PlanOfC, FrontOfC,  Triangle};

}  // namespace

void Illustration14_71() { RunStep(Steps); }

ProblemPoints triangle_parallel_to_plane::Points() { return {Table.Xs(), Table.Ys(), Table.Zs()}; }
