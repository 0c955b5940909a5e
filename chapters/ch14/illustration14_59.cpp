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

constexpr int StepCount = 13;

// Entries of the point table: x in tx, the frontal y in tz, the plan y in ty.
// clang-format off
enum : int {
    A = 0, C = 1, B = 2, D = 3,
    E = 5,            // the point of AC the plane Σ passes through
    FEnd = 6,         // the far end of f''
    HEnd = 7,         // the far end of h'
    P1 = 10, P2 = 11, // where f' and h' cross A'B', and their frontal images
    L = 12,           // AB ∩ Σ
    Leg = 13,         // the far end of the right triangle's leg on A''B''
    P3 = 15,          // f ∩ Γ
    FLong = 16,       // the end of f extended through 3
    H1Lo = 17, H1Hi = 18,
    ArcFrom = 19, ArcTo = 20,
    N = 21,           // AD ∩ Σ
};
// clang-format on

const Drawing front(DesignUnits, tx, tz);
const Drawing plan(DesignUnits, tx, ty);

double FrontSlopeAC;  // A''C'', the edge
double PlanSlopeAC;   // A'C'
double PlanSlopeAB;   // A'B'
double FrontSlopeAB;  // A''B''
double TrueAL;        // R = |AL|, from the right triangle

constexpr Pen TrianglePen = ThickPen(Green);

void Given() {
    SetCaption("    14.59  Достроить  горизонтальную  проекцию  двугранного  угла");
    OriginX = 85;
    OriginY = 197;
    const double u = 3.3;  // design units per unit of the construction
    tx[A] = OriginX, tz[A] = OriginY, ty[A] = OriginY + 100 * u;
    tx[C] = tx[A] + 90 * u, tz[C] = tz[A] - 40 * u, ty[C] = ty[A] - 70 * u;
    tx[B] = tx[A] + 30 * u, tz[B] = tz[C], ty[B] = ty[C];
    tx[D] = tx[C], tz[D] = tz[A];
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
    Line(plan.At(E), Dev(tx[FEnd] - 40, ty[E]));
    Select(PurpleLevelPen);
    Line(front.At(E), Dev(tx[HEnd], tz[E]));
    plan.Line(E, HEnd);
    RightAngleSign(CornersAlongSlopes(front.At(E), -1 / FrontSlopeAC, FrontSlopeAC, -1, 1, 13), Sy(2));
    RightAngleSign(CornersAlongSlopes(plan.At(E), -1 / PlanSlopeAC, PlanSlopeAC, -1, -1, 13), Sy(2));
    front.Dots(ThinPen(Red), ColorBrush(Red), {E});
    plan.Dots({E});
    Labels(20, Italic,
           {{front.X(FEnd), front.Y(FEnd), 30, 24, "f ''"},
            {Sx(tx[FEnd]), plan.Y(E), -38, 3, "f '"},
            {Sx(tx[HEnd]), front.Y(E), 2, -22, "h''"},
            {plan.X(HEnd), plan.Y(HEnd), -7, 15, "h'"}});
}

// 1 and 2: where f' and h' cross A'B'.
void PointsOneTwoPlan() {
    PlanSlopeAB = plan.Slope(A, B);
    plan.Meet(P1, A, PlanSlopeAB, E, 0);
    tz[P1] = tz[E] - (tx[P1] - tx[E]) / FrontSlopeAC;
    plan.Meet(P2, A, PlanSlopeAB, E, -1 / PlanSlopeAC);
    tz[P2] = tz[E];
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
    PointAtX(plan, L, A, PlanSlopeAB, tx[L]);
    Path(SignPen, {front.At(L), Dev(tx[L] + 60, tz[L] - 30), Dev(tx[L] + 83, tz[L] - 30)});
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
    Path(SignPen, {plan.At(L), Dev(tx[L] - 70, ty[L] - 25), Dev(tx[L] - 90, ty[L] - 25)});
    front.Dots(ThinPen(Red), NoBrush, {L});
    plan.Dots({L});
    plan.Labels(20, Times, Italic, {{L, -85, -46, "L'"}});
}

// R = |AL| by the right triangle on A''L'' with the depth difference as its
// other leg.
void TrueLengthAL() {
    const double depth = ty[A] - ty[L];
    front.Set(Leg, PointAlong(front.Stored(L), -1 / FrontSlopeAB, depth, SmallerX));
    TrueAL = std::sqrt((tx[Leg] - tx[A]) * (tx[Leg] - tx[A]) + (tz[Leg] - tz[A]) * (tz[Leg] - tz[A]));
    const Pt legMid = {(front.X(L) + front.X(Leg)) / 2, (front.Y(L) + front.Y(Leg)) / 2};
    Select(TrianglePen);
    Line(Dev(tx[A] - 35, ty[L]), Dev(tx[A] - 35, ty[A]));
    front.Line(L, Leg);
    front.Line(RadiusPen, A, Leg);
    Select(SignPen);
    Line(plan.At(A), Dev(tx[A] - 42, ty[A]));
    Line(plan.At(L), Dev(tx[A] - 42, ty[L]));
    RightAngleSign(CornersAlongSlopes(front.At(L), -1 / FrontSlopeAB, FrontSlopeAB, -1, -1, 9), Sy(1));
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
    tz[P3] = tz[D];
    tx[P3] = tx[E] - (tz[D] - tz[E]) * FrontSlopeAC;
    ty[P3] = ty[E];
    Lerp(front, FLong, E, P3, 1.8);
    front.Line(TealFrontalPen, E, FLong);
    front.Dots(ThinPen(Red), ColorBrush(Red), {E});
    front.Dots(DotPen, ColorBrush(White), {P3});
    front.Labels(20, Symbol, Regular, {{D, -50, -22, "G"}});
    front.Labels(20, Times, Italic, {{D, -40, -22, "''"}});
    front.Labels(16, Times, Regular, {{P3, 5, -17, "3''"}});
}

void PointThreePlan() {
    Line(TealFrontalPen, plan.At(E), Dev(tx[FLong], ty[E]));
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
    tx[ArcFrom] = tx[A] + R * std::cos(Radians(12));
    ty[ArcFrom] = ty[A] + R * std::sin(Radians(12));
    tx[ArcTo] = tx[A] + R * std::cos(Radians(-25));
    ty[ArcTo] = ty[A] + R * std::sin(Radians(-25));
    plan.Set(N, IntersectLineCircle({tx[A], ty[A]}, R, {tx[P3], ty[P3]}, -1 / PlanSlopeAC).b);
    Select(RadiusPen);
    DrawArc(CurveBox::AboutDesign({tx[A], ty[A]}, R, R), plan.At(ArcFrom), plan.At(ArcTo));
    Line(plan.At(A), Dev(tx[A] + R, ty[A]));
    plan.Dots(DotPen, NoBrush, {A});
    plan.Dots(ThinPen(Red), NoBrush, {N});
    plan.Labels(20, Times, Italic, {{A, 60, 3, "R"}, {N, 4, -24, "N'"}});
}

void PlanOfD() {
    const double slope7 = plan.Slope(A, N);
    PointAtX(plan, D, A, slope7, tx[D]);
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
