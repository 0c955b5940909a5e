// 14.59: the horizontal projection of a dihedral angle completed without
// transforming the drawing.  The faces ACB and ACD make equal angles BAC and
// CAD, and AD is a level line.  A plane Σ(h, f) perpendicular to the edge AC
// cuts equal segments AL and AN off AB and AD: L is found through the
// projecting plane of AB, R = |AL| by the right triangle, N on the horizontal
// h1 where the level plane Γ of AD meets Σ, and D' on the line A'N'.
#include "chapters/ch14/ch14_59.h"

#include <cmath>

#include "kit/drawing.h"
#include "kit/right_triangle.h"

namespace {

// The design y the given points' heights (up) and depths (down) are
// measured from, and the x they are laid out from.
constexpr double GroundY = 197, LeftX = 85;

constexpr int StepCount = 13;

// The problem's points (ch14_59.h), named for the tests as well: x in
// PointX, the frontal y in PointZ, the plan y in PointY.
using namespace dihedral_angle_plan;
CheckedArray<double, PointCount> PointX{}, PointY{}, PointZ{};

const Drawing front(DesignUnits, PointX, PointZ);
const Drawing plan(DesignUnits, PointX, PointY);

double FrontSlopeAC;  // A''C'', the edge
double PlanSlopeAC;   // A'C'
double PlanSlopeAB;   // A'B'
double FrontSlopeAB;  // A''B''
double TrueAL;        // R = |AL|, from the right triangle

constexpr Pen TrianglePen = ThickPen(Green);

void Given() {
    SetCaption("    14.59  Достроить  горизонтальную  проекцию  двугранного  угла");
    const double u = 3.3;  // design units per unit of the construction
    PointX[A] = LeftX, PointZ[A] = GroundY, PointY[A] = GroundY + 100 * u;
    PointX[C] = PointX[A] + 90 * u, PointZ[C] = PointZ[A] - 40 * u, PointY[C] = PointY[A] - 70 * u;
    PointX[B] = PointX[A] + 30 * u, PointZ[B] = PointZ[C], PointY[B] = PointY[C];
    PointX[D] = PointX[C], PointZ[D] = PointZ[A];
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
    plan.Line(plan.Stored(E), Pt{PointX[FEnd] - 40, PointY[E]});
    Select(PurpleLevelPen);
    front.Line(front.Stored(E), Pt{PointX[HEnd], PointZ[E]});
    plan.Line(E, HEnd);
    RightAngleSign(CornersAlongSlopes(front.At(E), -1 / FrontSlopeAC, FrontSlopeAC, -1, 1, 13), front.Length(2));
    RightAngleSign(CornersAlongSlopes(plan.At(E), -1 / PlanSlopeAC, PlanSlopeAC, -1, -1, 13), plan.Length(2));
    front.Dots(ThinPen(Red), ColorBrush(Red), {E});
    plan.Dots({E});
    front.Labels(20, Times, Italic, {{{PointX[FEnd], PointZ[FEnd]}, 30, 24, "f''"}});
    plan.Labels(20, Times, Italic, {{{PointX[FEnd], PointY[E]}, -38, 3, "f'"}});
    front.Labels(20, Times, Italic, {{{PointX[HEnd], PointZ[E]}, 2, -22, "h''"}});
    plan.Labels(20, Times, Italic, {{{PointX[HEnd], PointY[HEnd]}, -7, 15, "h'"}});
}

// 1 and 2: where f' and h' cross A'B'.
void PointsOneTwoPlan() {
    PlanSlopeAB = plan.Slope(A, B);
    plan.Meet(P1, A, PlanSlopeAB, E, 0);
    PointZ[P1] = PointZ[E] - (PointX[P1] - PointX[E]) / FrontSlopeAC;
    plan.Meet(P2, A, PlanSlopeAB, E, -1 / PlanSlopeAC);
    PointZ[P2] = PointZ[E];
    plan.Dots(DotPen, ColorBrush(White), {P1, P2});
    plan.Labels(16, Times, Regular, {{P1, 3, 3, "1'"}, {P2, 8, -10, "2'"}});
}

void PointsOneTwoFront() {
    Select(LinkPen);
    Line(plan.At(P1), front.At(P1));
    Line(plan.At(P2), front.At(P2));
    plan.Dots(DotPen, NoBrush, {P1, P2});
    front.Dots({P1, P2});
    front.Labels(16, Times, Regular, {{P1, 8, -10, "1''"}, {P2, 7, -17, "2''"}});
}

// L'' where 1''2'' meets A''B''.
void PointLFront() {
    FrontSlopeAB = front.Slope(A, B);
    const double slope6 = front.Slope(P1, P2);
    front.Meet(L, P1, slope6, A, FrontSlopeAB);
    PointAtX(plan, L, A, PlanSlopeAB, PointX[L]);
    front.Path(SignPen, {front.Stored(L), Pt{PointX[L] + 60, PointZ[L] - 30}, Pt{PointX[L] + 83, PointZ[L] - 30}});
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    front.Line(P1, P2);
    front.Dot(L);
    front.Dots(DotPen, NoBrush, {P1, P2});
    front.Labels(20, Times, Italic, {{L, 67, -51, "L''"}});
}

void PointLPlan() {
    Select(LinkPen);
    Line(front.At(L), plan.At(L));
    plan.Path(SignPen, {plan.Stored(L), Pt{PointX[L] - 70, PointY[L] - 25}, Pt{PointX[L] - 90, PointY[L] - 25}});
    front.Dots(ThinPen(Red), NoBrush, {L});
    plan.Dots({L});
    plan.Labels(20, Times, Italic, {{L, -85, -46, "L'"}});
}

// R = |AL| by the right triangle on A''L'' with the depth difference as its
// other leg.
void TrueLengthAL() {
    const double depth = PointY[A] - PointY[L];
    front.Set(Leg, PointAlong(front.Stored(L), -1 / FrontSlopeAB, depth, SmallerX));
    TrueAL = std::sqrt((PointX[Leg] - PointX[A]) * (PointX[Leg] - PointX[A]) +
                       (PointZ[Leg] - PointZ[A]) * (PointZ[Leg] - PointZ[A]));
    const Pt legMid = {(front.X(L) + front.X(Leg)) / 2, (front.Y(L) + front.Y(Leg)) / 2};
    Select(TrianglePen);
    plan.Line(Pt{PointX[A] - 35, PointY[L]}, Pt{PointX[A] - 35, PointY[A]});
    front.Line(L, Leg);
    front.Line(RadiusPen, A, Leg);
    Select(SignPen);
    plan.Line(plan.Stored(A), Pt{PointX[A] - 42, PointY[A]});
    plan.Line(plan.Stored(L), Pt{PointX[A] - 42, PointY[L]});
    RightAngleSign(CornersAlongSlopes(front.At(L), -1 / FrontSlopeAB, FrontSlopeAB, -1, -1, 9), front.Length(1));
    Tick(plan.At(A), -43, -58, -29, -62);
    Tick(legMid, -6, 2, 6, -2);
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
    PointZ[P3] = PointZ[D];
    PointX[P3] = PointX[E] - (PointZ[D] - PointZ[E]) * FrontSlopeAC;
    PointY[P3] = PointY[E];
    Lerp(front, FLong, E, P3, 1.8);
    front.Line(TealFrontalPen, E, FLong);
    front.Dots(ThinPen(Red), ColorBrush(Red), {E});
    front.Dots(DotPen, ColorBrush(White), {P3});
    front.Labels(20, Symbol, Regular, {{D, -50, -22, "G"}});
    front.Labels(20, Times, Italic, {{D, -40, -22, "''"}});
    front.Labels(16, Times, Regular, {{P3, 5, -17, "3''"}});
}

void PointThreePlan() {
    plan.Line(TealFrontalPen, plan.Stored(E), Pt{PointX[FLong], PointY[E]});
    Select(LinkPen);
    Line(front.At(P3), plan.At(P3));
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
    PointX[ArcFrom] = PointX[A] + R * std::cos(Radians(12));
    PointY[ArcFrom] = PointY[A] + R * std::sin(Radians(12));
    PointX[ArcTo] = PointX[A] + R * std::cos(Radians(-25));
    PointY[ArcTo] = PointY[A] + R * std::sin(Radians(-25));
    plan.Set(N, IntersectLineCircle({PointX[A], PointY[A]}, R, {PointX[P3], PointY[P3]}, -1 / PlanSlopeAC).b);
    Select(RadiusPen);
    DrawArc(CurveBox::AboutDesign({PointX[A], PointY[A]}, R, R), plan.At(ArcFrom), plan.At(ArcTo));
    plan.Line(plan.Stored(A), Pt{PointX[A] + R, PointY[A]});
    plan.Dots(DotPen, NoBrush, {A});
    plan.Dots(ThinPen(Red), NoBrush, {N});
    plan.Labels(20, Times, Italic, {{A, 60, 3, "R"}, {N, 4, -24, "N'"}});
}

void PlanOfD() {
    const double slope7 = plan.Slope(A, N);
    PointAtX(plan, D, A, slope7, PointX[D]);
    Select(LinkPen);
    Line(front.At(D), plan.At(D));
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

ProblemPoints dihedral_angle_plan::Points() { return {PointX, PointY, PointZ}; }
