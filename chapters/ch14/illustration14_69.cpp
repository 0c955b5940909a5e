// 14.69: the isosceles right triangle ABC with its right angle at B, the
// point where the horizontal h meets the plane Σ(a, b), and C on h left of A.
// b and h are horizontals of one height, so B' = b' ∩ h'.  As the leg BC
// lies on a horizontal, the right angle shows true on the plan: A' lies on
// the perpendicular to h' through B'.  |AB| by the right triangle is laid
// off on h' from B' to C'.
#include "chapters/ch14/ch14_59.h"

#include "kit/drawing.h"
#include "kit/space.h"

namespace {

// The design y the given points' heights (up) and depths (down) are
// measured from, and the x they are laid out from.
constexpr double GroundY = 210, LeftX = 195;
constexpr double Unit = 3.6;  // design units per unit of the construction


// The problem's points (ch14_59.h), named for the tests as well, in one
// table of points in space: x, the plan y as y, the frontal y as z.
using namespace isosceles_right_triangle;
PointTable<PointCount> P;

const View front(DesignUnits, P, Projection::Front);
const View plan(DesignUnits, P, Projection::Plan);

// ------------------------------------------------------------------- givens
// In units: b' from its start B0 (below the ground) to 1 = a ∩ b, to the
// right and nearer; h' from its start (above B0) to its end (right of 1,
// below B0), both at the ground's height; a from its point 4 (left of 1 and
// nearer, below the ground) through 1 to its ends on the plan and the front;
// b' drawn on to B7; A'' left of B7 and above the end A6 of a''.
constexpr double BStartDepth = 60, CommonRight = 30, CommonNearer = 20;
constexpr double HStartNearer = 10, HEndRight = 3, HEndDeeper = 15;
constexpr double A4Left = 12, A4Nearer = 12, A4Below = 14, AEndPlanPast = 20, AEndFrontPast = 10;
constexpr double BPlanPast = 10, PointALeftOfB7 = 6, PointAAboveA6 = 10;
// The links from A'' stop this far below the ground.
constexpr double LinkBelowGround = 15;

// h', which BC lies on and A'B' is perpendicular to.
double PlanSlopeH() { return plan.Slope(H2, H3); }
// |AB|, laid off from B' on h'.
double TrueAB() { return Distance(plan, PB, Leg); }

// -------------------------------------------------------------- construction
// b, h, a and A'' given.  B' = b' ∩ h', B'' on h'' = b''; A' on the
// perpendicular to h' through B'; |AB| by the right triangle on A'B' with
// the leg Δz; C' at |AB| from B' on h', C'' on h''.
void Construct() {
    P[B0] = Pt3{LeftX, GroundY + BStartDepth * Unit, GroundY};
    P[Common] = Pt3{P[B0].x + CommonRight * Unit, P[B0].y - CommonNearer * Unit, GroundY};
    P[H2] = Pt3{P[B0].x, P[B0].y - HStartNearer * Unit, GroundY};
    P[H3] = Pt3{P[Common].x + HEndRight * Unit, P[B0].y + HEndDeeper * Unit, GroundY};
    P[A4] = Pt3{P[Common].x - A4Left * Unit, P[Common].y - A4Nearer * Unit, GroundY + A4Below * Unit};
    const double planSlopeA = plan.Slope(A4, Common), frontSlopeA = front.Slope(Common, A4),
                 planSlopeB = plan.Slope(B0, Common);
    P[A5].x = P[Common].x + AEndPlanPast * Unit, P[A5].y = P[Common].y + (P[A5].x - P[Common].x) * planSlopeA;
    P[A6].x = P[A5].x + AEndFrontPast * Unit, P[A6].z = P[Common].z + (P[A6].x - P[Common].x) * frontSlopeA;
    P[B7].x = P[Common].x + BPlanPast * Unit, P[B7].y = P[Common].y + (P[B7].x - P[Common].x) * planSlopeB;
    P[PA].x = P[B7].x - PointALeftOfB7 * Unit, P[PA].z = P[A6].z - PointAAboveA6 * Unit;
    const double planSlopeH = PlanSlopeH();
    plan.Meet(PB, B0, plan.Slope(B0, Common), H2, planSlopeH);
    P[PB].z = P[B0].z;
    plan.PointAtX(PA, PB, -1 / planSlopeH, P[PA].x);
    plan.Set(Leg, PointAlong(plan.Stored(PA), planSlopeH, GroundY - P[PA].z, LargerX));
    plan.Midpoint(TickLeg, Leg, PA);
    plan.Set(PC, PointAlong(plan.Stored(PB), planSlopeH, TrueAB(), SmallerX));
    plan.PointAt(TickBLeg, PB, Leg, 0.4);
    plan.Midpoint(TickBC, PB, PC);
    P[PC].z = P[B0].z;
}

// -------------------------------------------------------------------- steps

// The points' names, a table for each view of a step that names them.
constexpr TableLabel GivenPlanNames[] = {{B0, -20, -12, "b'"}, {H3, -5, -28, "h'"}, {A5, -5, -28, "a'"}};
constexpr TableLabel GivenFrontNames[] = {{A6, -5, 5, "a''"}, {PA, 10, -12, "A''"}};
constexpr TableLabel PlanOfBNames[] = {{PB, -8, 6, "B'"}};
constexpr TableLabel FrontOfBNames[] = {{PB, 5, 2, "B''"}};
constexpr TableLabel PlanOfANames[] = {{PA, 10, -15, "A'"}};
constexpr TableLabel TrueLengthABFrontSigns[] = {{PA, -30, 80, "D"}};
constexpr TableLabel TrueLengthABFrontNames[] = {{PA, -16, 80, "z"}};
constexpr TableLabel TrueLengthABPlanNames[] = {{Leg, -90, -15, "|AB|"}};
constexpr TableLabel PlanOfCNames[] = {{PC, -12, 5, "C'"}};
constexpr TableLabel FrontOfCNames[] = {{PC, 7, 3, "C''"}};

void Given() {
    Construct();
    SetCaption("    14.69  Построить  прямоугольный  треугольник");
    front.Line(GivenPen, front.Stored(B0), Pt{P[A5].x, P[Common].z});
    plan.Line(GivenPen, B0, B7);
    plan.Line(GivenPen, H2, H3);
    plan.Line(GivenPen, A4, A5);
    front.Line(GivenPen, A4, A6);
    TwoViewLink(LinkPen, front, plan, Common);
    front.Line(LinkPen, front.Stored(PA), Pt{P[PA].x, GroundY + LinkBelowGround});
    front.Dots(DotPen, NoBrush, {Common});
    plan.Dots(DotPen, NoBrush, {Common});
    front.Dots(DotPen, NoBrush, {PA});
    SelectTextColour(BlackText);
    front.Labels(20, Times, Italic, {{{P[A5].x, GroundY}, -30, -22, "h''  =  b''"}});
    plan.Labels(20, Times, Italic, GivenPlanNames);
    front.Labels(20, Times, Italic, GivenFrontNames);
    Text14_69Page1();
}

// B' = b' ∩ h'.
void PlanOfB() {
    plan.Dots(DotPen, NoBrush, {PB});
    plan.Labels(20, Times, Italic, PlanOfBNames);
    Text14_69Page2();
}

void FrontOfB() {
    TwoViewLink(LinkPen, plan, front, PB);
    front.Dots(DotPen, NoBrush, {PB});
    plan.Dots(DotPen, NoBrush, {PB});
    front.Labels(20, Times, Italic, FrontOfBNames);
}

void LegABFront() {
    front.Line(SoughtPen, PA, PB);
    front.Dots(DotPen, NoBrush, {PB, PA});
}

// A' on the perpendicular to h' through B'.
void PlanOfA() {
    plan.Line(SoughtPen, PA, PB);
    LineBetweenViews(LinkPen, plan, plan.Stored(PA), front, Pt{P[PA].x, GroundY + LinkBelowGround});
    plan.Dots(DotPen, NoBrush, {PB});
    front.Dots(DotPen, NoBrush, {PA});
    plan.Dots(DotPen, NoBrush, {PA});
    plan.Labels(20, Times, Italic, PlanOfANames);
}

// |AB| by the right triangle on A'B' with the difference of heights.
void TrueLengthAB() {
    const double planSlopeH = PlanSlopeH();
    plan.Line(PurpleLegPen, PA, Leg);
    front.Line(PurpleLegPen, front.Stored(PA), Pt{P[PA].x, GroundY});
    plan.Line(RadiusPen, Leg, PB);
    Select(SignPen);
    Select(ColorBrush(Black));
    front.Tick(PA, -7, 78, 7, 82);
    plan.Tick(TickLeg, -7, 2, 7, -2);
    plan.RightAngleSign(SignAlongSlopes{plan.Stored(PA), -1 / planSlopeH, planSlopeH, -1, 1, 13}, 2);
    front.Dots(DotPen, ColorBrush(White), {PA});
    plan.Dots(DotPen, ColorBrush(White), {PA, PB});
    front.Labels(20, Symbol, Regular, TrueLengthABFrontSigns);
    front.Labels(20, Times, Italic, TrueLengthABFrontNames);
    plan.Labels(20, Times, Italic, TrueLengthABPlanNames);
}

// C' on h' at the distance |AB| from B', left of A; h' is drawn again to B'.
void PlanOfC() {
    plan.Line(ErasePen, H3, H2);
    plan.Line(GivenPen, H3, PB);
    plan.Line(SoughtPen, PB, PC);
    Select(SignPen);
    plan.Tick(TickBLeg, -2, -7, 2, 7);
    plan.Tick(TickBLeg, -7, -6, -3, 8);
    plan.Tick(TickBC, 3, -7, -3, 7);
    plan.Tick(TickBC, 7, -4, 1, 10);
    plan.Dots(DotPen, NoBrush, {PC, PB});
    plan.Labels(20, Times, Italic, PlanOfCNames);
}

// C'' on h''; h'' = b'' is drawn again from B''.
void FrontOfC() {
    TwoViewLink(LinkPen, plan, front, PC);
    front.Line(ErasePen, B0, Common);
    front.Line(GivenPen, PB, Common);
    front.Line(SoughtPen, PB, PC);
    plan.Dots(DotPen, NoBrush, {PC});
    front.Dots(DotPen, NoBrush, {PC, PB});
    front.Labels(20, Times, Italic, FrontOfCNames);
}

void Hypotenuse() {
    front.Line(SoughtPen, PA, PC);
    plan.Line(SoughtPen, PA, PC);
    plan.Dots(DotPen, NoBrush, {PC});
    front.Dots(DotPen, NoBrush, {PC, PA});
    plan.Dots(DotPen, NoBrush, {PA});
}

const StepRoutine Steps[] = {Given,        PlanOfB, FrontOfB, LegABFront, PlanOfA,
                             TrueLengthAB, PlanOfC, FrontOfC, Hypotenuse};

}  // namespace

void Illustration14_69() { RunStep(Steps); }

ProblemPoints isosceles_right_triangle::Points() { return {P.Xs(), P.Ys(), P.Zs()}; }
