// 14.69: the isosceles right triangle ABC with its right angle at B, the
// point where the horizontal h meets the plane Σ(a, b), and C on h left of A.
// b and h are horizontals of one height, so B' = b' ∩ h'.  As the leg BC
// lies on a horizontal, the right angle shows true on the plan: A' lies on
// the perpendicular to h' through B'.  |AB| by the right triangle is laid
// off on h' from B' to C'.
#include "chapters/ch14/ch14_59.h"

#include "kit/drawing.h"
#include "kit/right_triangle.h"

namespace {

// The design y the given points' heights (up) and depths (down) are
// measured from, and the x they are laid out from.
constexpr double GroundY = 210, LeftX = 195;

constexpr int StepCount = 9;

using namespace isosceles_right_triangle;
CheckedArray<double, PointCount> PointX{}, PointY{}, PointZ{};

const Drawing front(DesignUnits, PointX, PointZ);
const Drawing plan(DesignUnits, PointX, PointY);

double HorizontalH;  // h'
double TrueAB;       // |AB|, laid off from B' on h'


void Given() {
    SetCaption("    14.69  Построить  прямоугольный  треугольник");
    const double u = 3.6;  // design units per unit of the construction
    PointX[B0] = LeftX, PointY[B0] = GroundY + 60 * u, PointZ[B0] = GroundY;
    PointX[Common] = PointX[B0] + 30 * u, PointY[Common] = PointY[B0] - 20 * u, PointZ[Common] = GroundY;
    PointX[H2] = PointX[B0], PointY[H2] = PointY[B0] - 10 * u, PointZ[H2] = GroundY;
    PointX[H3] = PointX[Common] + 3 * u, PointY[H3] = PointY[B0] + 15 * u, PointZ[H3] = GroundY;
    PointX[A4] = PointX[Common] - 12 * u, PointY[A4] = PointY[Common] - 12 * u, PointZ[A4] = GroundY + 14 * u;
    const double slope2 = plan.Slope(A4, Common), slope3 = front.Slope(Common, A4), slope4 = plan.Slope(B0, Common);
    PointX[A5] = PointX[Common] + 20 * u, PointY[A5] = PointY[Common] + (PointX[A5] - PointX[Common]) * slope2;
    PointX[A6] = PointX[A5] + 10 * u, PointZ[A6] = PointZ[Common] + (PointX[A6] - PointX[Common]) * slope3;
    PointX[B7] = PointX[Common] + 10 * u, PointY[B7] = PointY[Common] + (PointX[B7] - PointX[Common]) * slope4;
    PointX[PA] = PointX[B7] - 6 * u, PointZ[PA] = PointZ[A6] - 10 * u;
    Select(GivenPen);
    front.Line(front.Stored(B0), Pt{PointX[A5], PointZ[Common]});
    plan.Line(B0, B7);
    plan.Line(H2, H3);
    plan.Line(A4, A5);
    front.Line(A4, A6);
    Select(LinkPen);
    Line(front.At(Common), plan.At(Common));
    front.Line(front.Stored(PA), Pt{PointX[PA], GroundY + 15});
    front.Dots(DotPen, NoBrush, {Common});
    plan.Dots({Common});
    front.Dots({PA});
    SelectTextColour(BlackText);
    front.Labels(20, Times, Italic, {{{PointX[A5], GroundY}, -30, -22, "h''  =  b''"}});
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
    PointZ[PB] = PointZ[B0];
    Line(LinkPen, plan.At(PB), front.At(PB));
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
    PointY[PA] = PointY[PB] - (PointX[PA] - PointX[PB]) / HorizontalH;
    plan.Line(SoughtPen, PA, PB);
    Line(LinkPen, plan.At(PA), front.At(Pt{PointX[PA], GroundY + 15}));
    plan.Dots(DotPen, NoBrush, {PB});
    front.Dots({PA});
    plan.Dots({PA});
    plan.Labels(20, Times, Italic, {{PA, 10, -15, "A'"}});
}

// |AB| by the right triangle on A'B' with the difference of heights.
void TrueLengthAB() {
    plan.Set(Leg, PointAlong(plan.Stored(PA), HorizontalH, GroundY - PointZ[PA], LargerX));
    Lerp(plan, TickLeg, Leg, PA, 0.5);
    Select(PurpleLegPen);
    plan.Line(PA, Leg);
    front.Line(front.Stored(PA), Pt{PointX[PA], GroundY});
    plan.Line(RadiusPen, Leg, PB);
    Select(SignPen);
    Select(ColorBrush(Black));
    Tick(front.At(PA), -7, 78, 7, 82);
    Tick(plan.At(TickLeg), -7, 2, 7, -2);
    RightAngleSign(CornersAlongSlopes(plan.At(PA), -1 / HorizontalH, HorizontalH, -1, 1, 13), plan.Length(2));
    front.Dots(DotPen, ColorBrush(White), {PA});
    plan.Dots({PA, PB});
    front.Labels(20, Symbol, Regular, {{PA, -30, 80, "D"}});
    front.Labels(20, Times, Italic, {{PA, -16, 80, "z"}});
    plan.Labels(20, Times, Italic, {{Leg, -90, -15, "|AB|"}});
}

// C' on h' at the distance |AB| from B', left of A; h' is drawn again to B'.
void PlanOfC() {
    TrueAB = SegmentLength(PointX[PB], PointY[PB], PointX[Leg], PointY[Leg]);
    plan.Set(PC, PointAlong(plan.Stored(PB), HorizontalH, TrueAB, SmallerX));
    Lerp(plan, Tick55, PB, Leg, 0.4);
    Lerp(plan, Tick56, PB, PC, 0.5);
    plan.Line(ErasePen, H3, H2);
    plan.Line(GivenPen, H3, PB);
    plan.Line(SoughtPen, PB, PC);
    Select(SignPen);
    Tick(plan.At(Tick55), -2, -7, 2, 7);
    Tick(plan.At(Tick55), -7, -6, -3, 8);
    Tick(plan.At(Tick56), 3, -7, -3, 7);
    Tick(plan.At(Tick56), 7, -4, 1, 10);
    plan.Dots(DotPen, NoBrush, {PC, PB});
    plan.Labels(20, Times, Italic, {{PC, -12, 5, "C'"}});
}

// C'' on h''; h'' = b'' is drawn again from B''.
void FrontOfC() {
    PointZ[PC] = PointZ[B0];
    Line(LinkPen, plan.At(PC), front.At(PC));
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

ProblemPoints isosceles_right_triangle::Points() { return {PointX, PointY, PointZ}; }
