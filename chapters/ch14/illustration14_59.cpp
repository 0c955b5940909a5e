// 14.59: the horizontal projection of a dihedral angle completed without
// transforming the drawing.  The faces ACB and ACD make equal angles BAC and
// CAD, and AD is a level line.  A plane Σ(h, f) perpendicular to the edge AC
// cuts equal segments AL and AN off AB and AD: L is found through the
// projecting plane of AB, R = |AL| by the right triangle, N on the horizontal
// h1 where the level plane Γ of AD meets Σ, and D' on the line A'N'.
#include "chapters/ch14/ch14_59.h"

#include <cmath>

#include "kit/drawing.h"
#include "kit/space.h"
#include "kit/right_triangle.h"

namespace {

// ------------------------------------------------------------- givens
// The design y the given points' heights (up) and depths (down) are
// measured from, the x they are laid out from, and the design units of a
// unit of the construction.
constexpr double GroundY = 197, LeftX = 85, Unit = 3.3;
// In units: A (at LeftX on the ground, its depth); C from A; B (right of A
// at C's height and depth); D'' at C's x on the ground line of A''.
constexpr double ADepth = 100;
constexpr Pt3 AToC = {90, -70, -40};
constexpr double BRightOfA = 30;
constexpr double EOnEdge = 0.3;  // E on the edge AC, a share of it from A
// f'' and h' drawn from E this long, f' this far further left; f'' drawn
// 1.8 times E''3'' in the end; h1' from 3' this far back and on.
constexpr double FFrontLength = 160, HPlanLength = 150, FPlanOverreach = 40, FLongShare = 1.8;
constexpr double H1Back = 30, H1On = 90;
// The arc of radius R about A' from 12 degrees below to 25 above the x
// direction; the triangle of depths drawn this far left of A'.
constexpr double ArcFromDegrees = 12, ArcToDegrees = -25, DepthLegLeftOfA = 35;
// The leaders of L'' and L' (their bends and ends from the points), the
// extension lines of the depth difference to DepthLineLeftOfA left of A'.
constexpr Pt LFrontBend = {60, -30}, LFrontEnd = {83, -30}, LPlanBend = {-70, -25}, LPlanEnd = {-90, -25};
constexpr double DepthLineLeftOfA = 42;


// The problem's points (ch14_59.h), named for the tests as well, in one
// table of points in space: x, the plan y as y, the frontal y as z.
using namespace dihedral_angle_plan;
PointTable<PointCount> P;

const View front(DesignUnits, P, Projection::Front);
const View plan(DesignUnits, P, Projection::Plan);

constexpr Pen TrianglePen = ThickPen(Green);
constexpr Pen FoundDotPen = ThinPen(Red);  // the points the construction finds

// Slopes read off the table: the edge A''C'' and A'C', A'B' and A''B''.
double FrontSlopeAC() { return front.Slope(A, C); }
double PlanSlopeAC() { return plan.Slope(A, C); }
double PlanSlopeAB() { return plan.Slope(A, B); }
double FrontSlopeAB() { return front.Slope(A, B); }
// R = |AL|, the hypotenuse of the right triangle on A''L''.
double TrueAL() { return Distance(front.Stored(Leg), front.Stored(A)); }

// --------------------------------------------------------- construction
// Every point from the givens, in the order the steps show them.
void Construct() {
    P[A] = {LeftX, GroundY + ADepth * Unit, GroundY};
    P[C] = {P[A].x + AToC.x * Unit, P[A].y + AToC.y * Unit, P[A].z + AToC.z * Unit};
    P[B] = {P[A].x + BRightOfA * Unit, P[C].y, P[C].z};
    front.Set(D, P[C].x, P[A].z);
    P[E] = P[A] + EOnEdge * (P[C] - P[A]);
    const double frontSlopeAC = FrontSlopeAC(), planSlopeAC = PlanSlopeAC(), planSlopeAB = PlanSlopeAB();
    // Σ(h, f) through E perpendicular to AC: f'' ⊥ A''C'', h' ⊥ A'C'.
    front.Set(FEnd, PointAlong(front.Stored(E), -1 / frontSlopeAC, FFrontLength, SmallerX));
    plan.Set(HEnd, PointAlong(plan.Stored(E), -1 / planSlopeAC, HPlanLength, SmallerX));
    // Σ cuts AB in L: through the projecting plane of AB, whose trace A'B'
    // meets f' in 1 and h' in 2; 1''2'' meets A''B'' in L''.
    plan.Meet(P1, A, planSlopeAB, E, 0);
    front.PointAtX(P1, E, -1 / frontSlopeAC, P[P1].x);
    plan.Meet(P2, A, planSlopeAB, E, -1 / planSlopeAC);
    P[P2].z = P[E].z;
    front.Meet(L, P1, front.Slope(P1, P2), A, FrontSlopeAB());
    plan.PointAtX(L, A, planSlopeAB, P[L].x);
    // R = |AL| by the right triangle on A''L'' with the depth difference.
    front.Set(Leg, PointAlong(front.Stored(L), -1 / FrontSlopeAB(), P[A].y - P[L].y, SmallerX));
    // The level plane Γ of AD meets f in 3 and Σ in h1 ∥ h through 3, on
    // which N' lies at R from A'.
    P[P3] = {P[E].x - (P[D].z - P[E].z) * frontSlopeAC, P[E].y, P[D].z};
    front.PointAt(FLong, E, P3, FLongShare);
    plan.Set(H1Lo, PointAlong(plan.Stored(P3), -1 / planSlopeAC, H1Back, SmallerX));
    plan.Set(H1Hi, PointAlong(plan.Stored(P3), -1 / planSlopeAC, H1On, LargerX));
    const double r = TrueAL();
    plan.Set(ArcFrom, P[A].x + r * std::cos(Radians(ArcFromDegrees)), P[A].y + r * std::sin(Radians(ArcFromDegrees)));
    plan.Set(ArcTo, P[A].x + r * std::cos(Radians(ArcToDegrees)), P[A].y + r * std::sin(Radians(ArcToDegrees)));
    plan.Set(N, LineMeetsCircle(plan.Stored(A), r, plan.Stored(P3), -1 / planSlopeAC).b);
    // D' on A'N'.
    plan.PointAtX(D, A, plan.Slope(A, N), P[D].x);
}

// The points' names, a table for each view of a step that names them.
constexpr TableLabel GivenFrontNames[] = {{A, -5, 3, "A''"},
                                          {C, -10, -23, "C''"},
                                          {B, -3, -23, "B''"},
                                          {D, 6, 3, "D''"}};
constexpr TableLabel GivenPlanNames[] = {{A, -5, 3, "A'"}, {C, 6, -23, "C'"}, {B, -12, -23, "B'"}};
constexpr TableLabel PointEFrontNames[] = {{E, 10, -5, "E''"}};
constexpr TableLabel PointEPlanNames[] = {{E, -6, 5, "E'"}};
constexpr TableLabel PlaneThroughEFrontNames[] = {{FEnd, 30, 24, "f''"}};
constexpr TableLabel PlaneThroughEPlanNames[] = {{HEnd, -7, 15, "h'"}};
constexpr TableLabel PointsOneTwoPlanNumbers[] = {{P1, 3, 3, "1'"}, {P2, 8, -10, "2'"}};
constexpr TableLabel PointsOneTwoFrontNumbers[] = {{P1, 8, -10, "1''"}, {P2, 7, -17, "2''"}};
constexpr TableLabel TrueLengthALPlanSigns[] = {{A, -65, -55, "D"}};
constexpr TableLabel TrueLengthALPlanNames[] = {{A, -50, -55, "y"}};
constexpr TableLabel TrueLengthALFrontNames[] = {{A, -40, -70, "R"}};
constexpr TableLabel PointThreeFrontSigns[] = {{D, -50, -22, "G"}};
constexpr TableLabel PointThreeFrontNames[] = {{D, -40, -22, "''"}};
constexpr TableLabel PointThreeFrontNumbers[] = {{P3, 5, -17, "3''"}};
constexpr TableLabel PointThreePlanNumbers[] = {{P3, 5, -17, "3'"}};
constexpr TableLabel HorizontalH1Names[] = {{H1Hi, 8, -12, "h'"}};
constexpr TableLabel HorizontalH1Indices[] = {{H1Hi, 18, -2, "1"}};
constexpr TableLabel PointNNames[] = {{A, 60, 3, "R"}, {N, 4, -24, "N'"}};
constexpr TableLabel PlanOfDNames[] = {{D, -5, 4, "D'"}};

// ---------------------------------------------------------------- steps
void Given() {
    SetCaption("    14.59  Достроить  горизонтальную  проекцию  двугранного  угла");
    Construct();
    front.Path(GivenPen, {A, D, C, B, A});
    front.Line(GivenPen, A, C);
    plan.Path(GivenPen, {A, C, B, A});
    front.Dots(DotPen, NoBrush, {A, C, B, D});
    plan.Dots(DotPen, NoBrush, {A, C, B});
    SelectTextColour(BlackText);
    front.Labels(20, Times, Italic, GivenFrontNames);
    plan.Labels(20, Times, Italic, GivenPlanNames);
    Text14_59Page1();
}

void PointE() {
    front.Dot(E, Red);
    plan.Dots(FoundDotPen, ColorBrush(Red), {E});
    front.Labels(20, Times, Italic, PointEFrontNames);
    plan.Labels(20, Times, Italic, PointEPlanNames);
    Text14_59Page2();
}

// Σ(h, f) through E perpendicular to AC: f'' and h' normal to A''C'' and A'C'.
void PlaneThroughE() {
    const double frontSlopeAC = FrontSlopeAC(), planSlopeAC = PlanSlopeAC();
    front.Line(TealFrontalPen, E, FEnd);
    plan.Line(TealFrontalPen, plan.Stored(E), Pt{P[FEnd].x - FPlanOverreach, P[E].y});
    front.Line(PurpleLevelPen, front.Stored(E), Pt{P[HEnd].x, P[E].z});
    plan.Line(PurpleLevelPen, E, HEnd);
    front.RightAngleSign(SignAlongSlopes{front.Stored(E), -1 / frontSlopeAC, frontSlopeAC, -1, 1, 13}, 2);
    plan.RightAngleSign(SignAlongSlopes{plan.Stored(E), -1 / planSlopeAC, planSlopeAC, -1, -1, 13}, 2);
    front.Dot(E, Red);
    plan.Dots(FoundDotPen, ColorBrush(Red), {E});
    front.Labels(20, Times, Italic, PlaneThroughEFrontNames);
    plan.Labels(20, Times, Italic, {{{P[FEnd].x, P[E].y}, -38, 3, "f'"}});
    front.Labels(20, Times, Italic, {{{P[HEnd].x, P[E].z}, 2, -22, "h''"}});
    plan.Labels(20, Times, Italic, PlaneThroughEPlanNames);
}

// 1 and 2: where f' and h' cross A'B'.
void PointsOneTwoPlan() {
    plan.Dots(DotPen, ColorBrush(White), {P1, P2});
    plan.Labels(16, Times, Regular, PointsOneTwoPlanNumbers);
}

void PointsOneTwoFront() {
    TwoViewLink(LinkPen, plan, front, P1);
    TwoViewLink(LinkPen, plan, front, P2);
    plan.Dots(DotPen, NoBrush, {P1, P2});
    front.Dots(DotPen, NoBrush, {P1, P2});
    front.Labels(16, Times, Regular, PointsOneTwoFrontNumbers);
}

// L'' where 1''2'' meets A''B''.
void PointLFront() {
    const Pt l = front.Stored(L);
    front.Path(SignPen, {l, l + LFrontBend, l + LFrontEnd});
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    front.Line(ThinPen(Red), P1, P2);
    front.Dot(L);
    front.Dots(DotPen, NoBrush, {P1, P2});
    front.Labels(20, Times, Italic, {{L, 67, -51, "L''"}});
}

void PointLPlan() {
    TwoViewLink(LinkPen, front, plan, L);
    const Pt l = plan.Stored(L);
    plan.Path(SignPen, {l, l + LPlanBend, l + LPlanEnd});
    front.Dots(FoundDotPen, NoBrush, {L});
    plan.Dots(FoundDotPen, NoBrush, {L});
    plan.Labels(20, Times, Italic, {{L, -85, -46, "L'"}});
}

// R = |AL| by the right triangle on A''L'' with the depth difference as its
// other leg.
void TrueLengthAL() {
    const Pt legMid = Midpoint(front.Stored(L), front.Stored(Leg));
    plan.Line(TrianglePen, Pt{P[A].x - DepthLegLeftOfA, P[L].y}, Pt{P[A].x - DepthLegLeftOfA, P[A].y});
    front.Line(TrianglePen, L, Leg);
    front.Line(RadiusPen, A, Leg);
    plan.Line(SignPen, plan.Stored(A), Pt{P[A].x - DepthLineLeftOfA, P[A].y});
    plan.Line(SignPen, plan.Stored(L), Pt{P[A].x - DepthLineLeftOfA, P[L].y});
    front.RightAngleSign(SignAlongSlopes{front.Stored(L), -1 / FrontSlopeAB(), FrontSlopeAB(), -1, -1, 9}, 1);
    plan.Tick(A, -43, -58, -29, -62);
    front.Tick(legMid, -6, 2, 6, -2);
    front.Dots(FoundDotPen, ColorBrush(White), {L});
    plan.Dots(FoundDotPen, ColorBrush(White), {L});
    front.Dots(DotPen, NoBrush, {A});
    plan.Dots(DotPen, NoBrush, {A});
    plan.Labels(20, Symbol, Regular, TrueLengthALPlanSigns);
    plan.Labels(20, Times, Italic, TrueLengthALPlanNames);
    front.Labels(20, Times, Italic, TrueLengthALFrontNames);
    Text14_59Page3();
}

// 3'': f'' meets Γ'', the level plane of A''D''.
void PointThreeFront() {
    front.Line(TealFrontalPen, E, FLong);
    front.Dot(E, Red);
    front.Dots(DotPen, ColorBrush(White), {P3});
    front.Labels(20, Symbol, Regular, PointThreeFrontSigns);
    front.Labels(20, Times, Italic, PointThreeFrontNames);
    front.Labels(16, Times, Regular, PointThreeFrontNumbers);
}

void PointThreePlan() {
    plan.Line(TealFrontalPen, plan.Stored(E), Pt{P[FLong].x, P[E].y});
    TwoViewLink(LinkPen, front, plan, P3);
    plan.Dot(E, Red);
    front.Dots(DotPen, ColorBrush(White), {P3});
    plan.Dots(DotPen, ColorBrush(White), {P3});
    plan.Labels(16, Times, Regular, PointThreePlanNumbers);
}

// h1' through 3' parallel to h'.
void HorizontalH1() {
    plan.Line(PurpleLevelPen, H1Lo, H1Hi);
    plan.Dots(DotPen, NoBrush, {P3});
    plan.Labels(20, Times, Italic, HorizontalH1Names);
    plan.Labels(14, Times, Regular, HorizontalH1Indices);
}

// N' on h1' at the distance R from A'.
void PointN() {
    const double R = TrueAL();
    Select(RadiusPen);
    plan.Arc(plan.Stored(A), R, R, plan.Stored(ArcFrom), plan.Stored(ArcTo), BoxCut::AtDesignSums);
    plan.Line(plan.Stored(A), Pt{P[A].x + R, P[A].y});
    plan.Dots(DotPen, NoBrush, {A});
    plan.Dots(FoundDotPen, NoBrush, {N});
    plan.Labels(20, Times, Italic, PointNNames);
}

void PlanOfD() {
    TwoViewLink(LinkPen, front, plan, D);
    plan.Path(GivenPen, {A, D, C});
    plan.Dots(FoundDotPen, NoBrush, {N});
    plan.Dots(DotPen, NoBrush, {A, D, C});
    front.Dots(DotPen, NoBrush, {D});
    plan.Labels(20, Times, Italic, PlanOfDNames);
}

// clang-format off
const StepRoutine Steps[] = {Given, PointE, PlaneThroughE, PointsOneTwoPlan, PointsOneTwoFront, PointLFront, PointLPlan,
                             TrueLengthAL, PointThreeFront, PointThreePlan, HorizontalH1, PointN, PlanOfD};
// clang-format on

}  // namespace

void Illustration14_59() { RunStep(Steps); }

ProblemPoints dihedral_angle_plan::Points() { return {P.Xs(), P.Ys(), P.Zs()}; }
