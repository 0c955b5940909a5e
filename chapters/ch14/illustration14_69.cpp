// 14.69: the isosceles right triangle ABC with its right angle at B, the
// point where the horizontal h meets the plane Σ(a, b), and C on h left of A.
// b and h are horizontals of one height, so B' = b' ∩ h'.  As the leg BC
// lies on a horizontal, the right angle shows true on the plan: A' lies on
// the perpendicular to h' through B'.  |AB| by the right triangle is laid
// off on h' from B' to C'.
#include "chapters/ch14/ch14_59.h"

#include "kit/drawing.h"
#include "kit/space.h"
#include "kit/right_triangle.h"

namespace {

// The design y the given points' heights (up) and depths (down) are
// measured from, and the x they are laid out from.
constexpr double GroundY = 210, LeftX = 195;

constexpr int StepCount = 9;

using namespace isosceles_right_triangle;
PointTable<PointCount> P;

const View front(DesignUnits, P, Projection::Front);
const View plan(DesignUnits, P, Projection::Plan);

double HorizontalH;  // h'
double TrueAB;       // |AB|, laid off from B' on h'


void Given() {
    SetCaption("    14.69  Построить  прямоугольный  треугольник");
    const double u = 3.6;  // design units per unit of the construction
    P[B0].x = LeftX, P[B0].y = GroundY + 60 * u, P[B0].z = GroundY;
    P[Common].x = P[B0].x + 30 * u, P[Common].y = P[B0].y - 20 * u, P[Common].z = GroundY;
    P[H2].x = P[B0].x, P[H2].y = P[B0].y - 10 * u, P[H2].z = GroundY;
    P[H3].x = P[Common].x + 3 * u, P[H3].y = P[B0].y + 15 * u, P[H3].z = GroundY;
    P[A4].x = P[Common].x - 12 * u, P[A4].y = P[Common].y - 12 * u, P[A4].z = GroundY + 14 * u;
    const double slope2 = plan.Slope(A4, Common), slope3 = front.Slope(Common, A4), slope4 = plan.Slope(B0, Common);
    P[A5].x = P[Common].x + 20 * u, P[A5].y = P[Common].y + (P[A5].x - P[Common].x) * slope2;
    P[A6].x = P[A5].x + 10 * u, P[A6].z = P[Common].z + (P[A6].x - P[Common].x) * slope3;
    P[B7].x = P[Common].x + 10 * u, P[B7].y = P[Common].y + (P[B7].x - P[Common].x) * slope4;
    P[PA].x = P[B7].x - 6 * u, P[PA].z = P[A6].z - 10 * u;
    Select(GivenPen);
    front.Line(front.Stored(B0), Pt{P[A5].x, P[Common].z});
    plan.Line(B0, B7);
    plan.Line(H2, H3);
    plan.Line(A4, A5);
    front.Line(A4, A6);
    Select(LinkPen);
    TwoViewLink(front, plan, Common);
    front.Line(front.Stored(PA), Pt{P[PA].x, GroundY + 15});
    front.Dots(DotPen, NoBrush, {Common});
    plan.Dots({Common});
    front.Dots({PA});
    SelectTextColour(BlackText);
    front.Labels(20, Times, Italic, {{{P[A5].x, GroundY}, -30, -22, "h''  =  b''"}});
    plan.Labels(20, Times, Italic, {{B0, -20, -12, "b'"}, {H3, -5, -28, "h'"}, {A5, -5, -28, "a'"}});
    front.Labels(20, Times, Italic, {{A6, -5, 5, "a''"}, {PA, 10, -12, "A''"}});
    Text14_69Page1();
}

// B' = b' ∩ h'.
void PlanOfB() {
    HorizontalH = plan.Slope(H2, H3);
    plan.Meet(PB, B0, plan.Slope(B0, Common), H2, HorizontalH);
    plan.Dots(DotPen, NoBrush, {PB});
    plan.Labels(20, Times, Italic, {{PB, -8, 6, "B'"}});
    Text14_69Page2();
}

void FrontOfB() {
    P[PB].z = P[B0].z;
    TwoViewLink(LinkPen, plan, front, PB);
    front.Dots(DotPen, NoBrush, {PB});
    plan.Dots({PB});
    front.Labels(20, Times, Italic, {{PB, 5, 2, "B''"}});
}

void LegABFront() {
    front.Line(SoughtPen, PA, PB);
    front.Dots(DotPen, NoBrush, {PB, PA});
}

// A' on the perpendicular to h' through B'.
void PlanOfA() {
    P[PA].y = P[PB].y - (P[PA].x - P[PB].x) / HorizontalH;
    plan.Line(SoughtPen, PA, PB);
    LineAcross(LinkPen, plan, plan.Stored(PA), front, Pt{P[PA].x, GroundY + 15});
    plan.Dots(DotPen, NoBrush, {PB});
    front.Dots({PA});
    plan.Dots({PA});
    plan.Labels(20, Times, Italic, {{PA, 10, -15, "A'"}});
}

// |AB| by the right triangle on A'B' with the difference of heights.
void TrueLengthAB() {
    plan.Set(Leg, PointAlong(plan.Stored(PA), HorizontalH, GroundY - P[PA].z, LargerX));
    Lerp(plan, TickLeg, Leg, PA, 0.5);
    Select(PurpleLegPen);
    plan.Line(PA, Leg);
    front.Line(front.Stored(PA), Pt{P[PA].x, GroundY});
    plan.Line(RadiusPen, Leg, PB);
    Select(SignPen);
    Select(ColorBrush(Black));
    front.Tick(PA, -7, 78, 7, 82);
    plan.Tick(TickLeg, -7, 2, 7, -2);
    plan.RightAngleSign(SignAlongSlopes{plan.Stored(PA), -1 / HorizontalH, HorizontalH, -1, 1, 13}, 2);
    front.Dots(DotPen, ColorBrush(White), {PA});
    plan.Dots({PA, PB});
    front.Labels(20, Symbol, Regular, {{PA, -30, 80, "D"}});
    front.Labels(20, Times, Italic, {{PA, -16, 80, "z"}});
    plan.Labels(20, Times, Italic, {{Leg, -90, -15, "|AB|"}});
}

// C' on h' at the distance |AB| from B', left of A; h' is drawn again to B'.
void PlanOfC() {
    TrueAB = SegmentLength(P[PB].x, P[PB].y, P[Leg].x, P[Leg].y);
    plan.Set(PC, PointAlong(plan.Stored(PB), HorizontalH, TrueAB, SmallerX));
    Lerp(plan, TickBLeg, PB, Leg, 0.4);
    Lerp(plan, TickBC, PB, PC, 0.5);
    plan.Line(ErasePen, H3, H2);
    plan.Line(GivenPen, H3, PB);
    plan.Line(SoughtPen, PB, PC);
    Select(SignPen);
    plan.Tick(TickBLeg, -2, -7, 2, 7);
    plan.Tick(TickBLeg, -7, -6, -3, 8);
    plan.Tick(TickBC, 3, -7, -3, 7);
    plan.Tick(TickBC, 7, -4, 1, 10);
    plan.Dots(DotPen, NoBrush, {PC, PB});
    plan.Labels(20, Times, Italic, {{PC, -12, 5, "C'"}});
}

// C'' on h''; h'' = b'' is drawn again from B''.
void FrontOfC() {
    P[PC].z = P[B0].z;
    TwoViewLink(LinkPen, plan, front, PC);
    front.Line(ErasePen, B0, Common);
    front.Line(GivenPen, PB, Common);
    front.Line(SoughtPen, PB, PC);
    plan.Dots(DotPen, NoBrush, {PC});
    front.Dots({PC, PB});
    front.Labels(20, Times, Italic, {{PC, 7, 3, "C''"}});
}

void Hypotenuse() {
    front.Line(SoughtPen, PA, PC);
    plan.Line(PA, PC);
    plan.Dots(DotPen, NoBrush, {PC});
    front.Dots({PC, PA});
    plan.Dots({PA});
}

const StepRoutine Steps[] = {Given,        PlanOfB, FrontOfB, LegABFront, PlanOfA,
                             TrueLengthAB, PlanOfC, FrontOfC, Hypotenuse};
static_assert(sizeof Steps / sizeof Steps[0] == StepCount);

}  // namespace

void Illustration14_69() { RunStep(Steps); }

ProblemPoints isosceles_right_triangle::Points() { return {P.Xs(), P.Ys(), P.Zs()}; }
