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

// The design y the given points' heights (up) and depths (down) are
// measured from, and the x they are laid out from.
constexpr double GroundY = 197, LeftX = 85;

constexpr int StepCount = 13;

// The problem's points (ch14_59.h), named for the tests as well, in one
// table of points in space: x, the plan y as y, the frontal y as z.
using namespace dihedral_angle_plan;
PointTable<PointCount> P;

const View front(DesignUnits, P, Projection::Front);
const View plan(DesignUnits, P, Projection::Plan);

double FrontSlopeAC;  // A''C'', the edge
double PlanSlopeAC;   // A'C'
double PlanSlopeAB;   // A'B'
double FrontSlopeAB;  // A''B''
double TrueAL;        // R = |AL|, from the right triangle

constexpr Pen TrianglePen = ThickPen(Green);

void Given() {
    SetCaption("    14.59  Достроить  горизонтальную  проекцию  двугранного  угла");
    const double u = 3.3;  // design units per unit of the construction
    P[A].x = LeftX, P[A].z = GroundY, P[A].y = GroundY + 100 * u;
    P[C].x = P[A].x + 90 * u, P[C].z = P[A].z - 40 * u, P[C].y = P[A].y - 70 * u;
    P[B].x = P[A].x + 30 * u, P[B].z = P[C].z, P[B].y = P[C].y;
    P[D].x = P[C].x, P[D].z = P[A].z;
    front.Path(GivenPen, {A, D, C, B, A});
    front.Line(A, C);
    plan.Path({A, C, B, A});
    front.Dots(DotPen, NoBrush, {A, C, B, D});
    plan.Dots({A, C, B});
    SelectTextColour(BlackText);
    front.Labels(20, Times, Italic, {{A, -5, 3, "A''"}, {C, -10, -23, "C''"}, {B, -3, -23, "B''"}, {D, 6, 3, "D''"}});
    plan.Labels(20, Times, Italic, {{A, -5, 3, "A'"}, {C, 6, -23, "C'"}, {B, -12, -23, "B'"}});
    Text14_59Page1();
}

void PointE() {
    Lerp(front, E, A, C, 0.3);
    Lerp(plan, E, A, C, 0.3);
    front.Dots(ThinPen(Red), ColorBrush(Red), {E});
    plan.Dots({E});
    front.Labels(20, Times, Italic, {{E, 10, -5, "E''"}});
    plan.Labels(20, Times, Italic, {{E, -6, 5, "E'"}});
    Text14_59Page2();
}

// Σ(h, f) through E perpendicular to AC: f'' and h' normal to A''C'' and A'C'.
void PlaneThroughE() {
    FrontSlopeAC = front.Slope(A, C);
    PlanSlopeAC = plan.Slope(A, C);
    front.Set(FEnd, PointAlong(front.Stored(E), -1 / FrontSlopeAC, 160, SmallerX));
    plan.Set(HEnd, PointAlong(plan.Stored(E), -1 / PlanSlopeAC, 150, SmallerX));
    Select(TealFrontalPen);
    front.Line(E, FEnd);
    plan.Line(plan.Stored(E), Pt{P[FEnd].x - 40, P[E].y});
    Select(PurpleLevelPen);
    front.Line(front.Stored(E), Pt{P[HEnd].x, P[E].z});
    plan.Line(E, HEnd);
    front.RightAngleSign(SignAlongSlopes{front.Stored(E), -1 / FrontSlopeAC, FrontSlopeAC, -1, 1, 13}, 2);
    plan.RightAngleSign(SignAlongSlopes{plan.Stored(E), -1 / PlanSlopeAC, PlanSlopeAC, -1, -1, 13}, 2);
    front.Dots(ThinPen(Red), ColorBrush(Red), {E});
    plan.Dots({E});
    front.Labels(20, Times, Italic, {{{P[FEnd].x, P[FEnd].z}, 30, 24, "f''"}});
    plan.Labels(20, Times, Italic, {{{P[FEnd].x, P[E].y}, -38, 3, "f'"}});
    front.Labels(20, Times, Italic, {{{P[HEnd].x, P[E].z}, 2, -22, "h''"}});
    plan.Labels(20, Times, Italic, {{{P[HEnd].x, P[HEnd].y}, -7, 15, "h'"}});
}

// 1 and 2: where f' and h' cross A'B'.
void PointsOneTwoPlan() {
    PlanSlopeAB = plan.Slope(A, B);
    plan.Meet(P1, A, PlanSlopeAB, E, 0);
    P[P1].z = P[E].z - (P[P1].x - P[E].x) / FrontSlopeAC;
    plan.Meet(P2, A, PlanSlopeAB, E, -1 / PlanSlopeAC);
    P[P2].z = P[E].z;
    plan.Dots(DotPen, ColorBrush(White), {P1, P2});
    plan.Labels(16, Times, Regular, {{P1, 3, 3, "1'"}, {P2, 8, -10, "2'"}});
}

void PointsOneTwoFront() {
    Select(LinkPen);
    TwoViewLink(plan, front, P1);
    TwoViewLink(plan, front, P2);
    plan.Dots(DotPen, NoBrush, {P1, P2});
    front.Dots({P1, P2});
    front.Labels(16, Times, Regular, {{P1, 8, -10, "1''"}, {P2, 7, -17, "2''"}});
}

// L'' where 1''2'' meets A''B''.
void PointLFront() {
    FrontSlopeAB = front.Slope(A, B);
    const double slope6 = front.Slope(P1, P2);
    front.Meet(L, P1, slope6, A, FrontSlopeAB);
    PointAtX(plan, L, A, PlanSlopeAB, P[L].x);
    front.Path(SignPen, {front.Stored(L), Pt{P[L].x + 60, P[L].z - 30}, Pt{P[L].x + 83, P[L].z - 30}});
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    front.Line(P1, P2);
    front.Dot(L);
    front.Dots(DotPen, NoBrush, {P1, P2});
    front.Labels(20, Times, Italic, {{L, 67, -51, "L''"}});
}

void PointLPlan() {
    Select(LinkPen);
    TwoViewLink(front, plan, L);
    plan.Path(SignPen, {plan.Stored(L), Pt{P[L].x - 70, P[L].y - 25}, Pt{P[L].x - 90, P[L].y - 25}});
    front.Dots(ThinPen(Red), NoBrush, {L});
    plan.Dots({L});
    plan.Labels(20, Times, Italic, {{L, -85, -46, "L'"}});
}

// R = |AL| by the right triangle on A''L'' with the depth difference as its
// other leg.
void TrueLengthAL() {
    const double depth = P[A].y - P[L].y;
    front.Set(Leg, PointAlong(front.Stored(L), -1 / FrontSlopeAB, depth, SmallerX));
    TrueAL = std::sqrt((P[Leg].x - P[A].x) * (P[Leg].x - P[A].x) + (P[Leg].z - P[A].z) * (P[Leg].z - P[A].z));
    const Pt legMid = PointBetween(front.Stored(L), front.Stored(Leg), 0.5);
    Select(TrianglePen);
    plan.Line(Pt{P[A].x - 35, P[L].y}, Pt{P[A].x - 35, P[A].y});
    front.Line(L, Leg);
    front.Line(RadiusPen, A, Leg);
    Select(SignPen);
    plan.Line(plan.Stored(A), Pt{P[A].x - 42, P[A].y});
    plan.Line(plan.Stored(L), Pt{P[A].x - 42, P[L].y});
    front.RightAngleSign(SignAlongSlopes{front.Stored(L), -1 / FrontSlopeAB, FrontSlopeAB, -1, -1, 9}, 1);
    plan.Tick(A, -43, -58, -29, -62);
    front.Tick(legMid, -6, 2, 6, -2);
    front.Dots(ThinPen(Red), ColorBrush(White), {L});
    plan.Dots({L});
    front.Dots(DotPen, NoBrush, {A});
    plan.Dots({A});
    plan.Labels(20, Symbol, Regular, {{A, -65, -55, "D"}});
    plan.Labels(20, Times, Italic, {{A, -50, -55, "y"}});
    front.Labels(20, Times, Italic, {{A, -40, -70, "R"}});
    Text14_59Page3();
}

// 3'': f'' meets Γ'', the level plane of A''D''.
void PointThreeFront() {
    P[P3].z = P[D].z;
    P[P3].x = P[E].x - (P[D].z - P[E].z) * FrontSlopeAC;
    P[P3].y = P[E].y;
    Lerp(front, FLong, E, P3, 1.8);
    front.Line(TealFrontalPen, E, FLong);
    front.Dots(ThinPen(Red), ColorBrush(Red), {E});
    front.Dots(DotPen, ColorBrush(White), {P3});
    front.Labels(20, Symbol, Regular, {{D, -50, -22, "G"}});
    front.Labels(20, Times, Italic, {{D, -40, -22, "''"}});
    front.Labels(16, Times, Regular, {{P3, 5, -17, "3''"}});
}

void PointThreePlan() {
    plan.Line(TealFrontalPen, plan.Stored(E), Pt{P[FLong].x, P[E].y});
    Select(LinkPen);
    TwoViewLink(front, plan, P3);
    plan.Dots(ThinPen(Red), ColorBrush(Red), {E});
    front.Dots(DotPen, ColorBrush(White), {P3});
    plan.Dots({P3});
    plan.Labels(16, Times, Regular, {{P3, 5, -17, "3'"}});
}

// h1' through 3' parallel to h'.
void HorizontalH1() {
    plan.Set(H1Lo, PointAlong(plan.Stored(P3), -1 / PlanSlopeAC, 30, SmallerX));
    plan.Set(H1Hi, PointAlong(plan.Stored(P3), -1 / PlanSlopeAC, 90, LargerX));
    plan.Line(PurpleLevelPen, H1Lo, H1Hi);
    plan.Dots(DotPen, NoBrush, {P3});
    plan.Labels(20, Times, Italic, {{H1Hi, 8, -12, "h'"}});
    plan.Labels(14, Times, Regular, {{H1Hi, 18, -2, "1"}});
}

// N' on h1' at the distance R from A'.
void PointN() {
    const double R = TrueAL;
    P[ArcFrom].x = P[A].x + R * std::cos(Radians(12));
    P[ArcFrom].y = P[A].y + R * std::sin(Radians(12));
    P[ArcTo].x = P[A].x + R * std::cos(Radians(-25));
    P[ArcTo].y = P[A].y + R * std::sin(Radians(-25));
    plan.Set(N, IntersectLineCircle({P[A].x, P[A].y}, R, {P[P3].x, P[P3].y}, -1 / PlanSlopeAC).b);
    Select(RadiusPen);
    plan.ArcInDesignBox(plan.Stored(A), R, plan.Stored(ArcFrom), plan.Stored(ArcTo));
    plan.Line(plan.Stored(A), Pt{P[A].x + R, P[A].y});
    plan.Dots(DotPen, NoBrush, {A});
    plan.Dots(ThinPen(Red), NoBrush, {N});
    plan.Labels(20, Times, Italic, {{A, 60, 3, "R"}, {N, 4, -24, "N'"}});
}

void PlanOfD() {
    const double slope7 = plan.Slope(A, N);
    PointAtX(plan, D, A, slope7, P[D].x);
    Select(LinkPen);
    TwoViewLink(front, plan, D);
    plan.Path(GivenPen, {A, D, C});
    plan.Dots(ThinPen(Red), NoBrush, {N});
    plan.Dots(DotPen, NoBrush, {A, D, C});
    front.Dots({D});
    plan.Labels(20, Times, Italic, {{D, -5, 4, "D'"}});
}

// clang-format off
const StepRoutine Steps[] = {Given, PointE, PlaneThroughE, PointsOneTwoPlan, PointsOneTwoFront, PointLFront, PointLPlan,
                             TrueLengthAL, PointThreeFront, PointThreePlan, HorizontalH1, PointN, PlanOfD};
// clang-format on
static_assert(sizeof Steps / sizeof Steps[0] == StepCount);

}  // namespace

void Illustration14_59() { RunStep(Steps); }

ProblemPoints dihedral_angle_plan::Points() { return {P.Xs(), P.Ys(), P.Zs()}; }
