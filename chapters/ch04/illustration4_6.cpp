// Illustration 4.6: the bisector of the angle between a segment AB that
// starts on the axis and the axis itself.  The true length of AB (right-
// triangle method) is laid off along the axis from A to C, so that ABC is
// isosceles, and the bisector passes through A and the midpoint D of BC.
#include "chapters/ch04/ch04.h"
#include "kit/drawing.h"
#include "kit/space.h"

namespace {

// ------------------------------------------------------------------ givens
// The axis's height and its right end; A on the axis, B by its x and its
// depth below and height above the axis; the bisector drawn to BisectorEndX.
constexpr double AxisY = 320, AxisRight = 520;
constexpr double GivenAX = 120, GivenBX = 310, GivenBDepth = 225, GivenBHeight = 115, BisectorEndX = 440;
// The marks: the triangle signs of the depth difference (of side
// TriangleSide) beside the leg from B' to the axis and beside the leg at
// B'', the sign of the right angle at B'' (sides SignSide), the ticks of
// BC's equal halves about their middles.
constexpr Pt DepthSignFromLegFoot = {-32, 120}, DepthSignFromB = {-52, -105};
constexpr double TriangleSide = 10, SignSide = 13;
constexpr TickStroke HalfTick = {-8, 2, 8, -2};

// The construction's points in space, in design units: (x, z) in the
// frontal and (x, y) in the horizontal projection; A = A'' = A' and
// C = C'' = C' on the axis, B, the foot of B' on the axis, the end of the
// depth leg on the frontal view, the midpoint D of BC, the middles of BD
// and DC in the front (where the ticks stand) and the end of the bisector
// b.
enum : int { A, B, BOnAxis, DepthLegEnd, C, D, BDMiddle, DCMiddle, BisectorEnd, PointCount };
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);

// -------------------------------------------------------------- construction
// The depth difference y of A and B set off at B'' perpendicular to A''B''
// gives the true length |AB|, laid off along the axis from A to C; D the
// midpoint of BC, the bisector from A through D.
void Construct() {
    P[A] = {GivenAX, AxisY, AxisY};
    P[B] = {GivenBX, AxisY + GivenBDepth, AxisY - GivenBHeight};
    plan.Set(BOnAxis, {P[B].x, AxisY});
    const double slopeAB = front.Slope(A, B);
    front.Set(DepthLegEnd, front.Stored(B) - SlopeVector(-1 / slopeAB, P[B].y - AxisY));
    const double trueLengthAB = Distance(front.Stored(A), front.Stored(DepthLegEnd));
    P[C] = {P[A].x + trueLengthAB, AxisY, AxisY};
    front.Set(D, Midpoint(front.Stored(B), front.Stored(C)));
    plan.Set(D, Midpoint(plan.Stored(B), plan.Stored(C)));
    front.Set(BDMiddle, Midpoint(front.Stored(B), front.Stored(D)));
    front.Set(DCMiddle, Midpoint(front.Stored(D), front.Stored(C)));
    front.Set(BisectorEnd, PointAtX(front.Stored(D), front.Slope(A, D), BisectorEndX));
    plan.Set(BisectorEnd, PointAtX(plan.Stored(D), plan.Slope(A, D), BisectorEndX));
}

// The names, by view, as the steps add them; the true length's on the axis
// and the depth's beside the leg from B' are drawn again with the rhombus.
constexpr double NameHeight = 22;
const TableLabel GivenInPlan[] = {{A, -75, 5, "A=A''=A'"}}, BInFront[] = {{B, 10, -20, "B''"}};
const TableLabel BInPlan[] = {{B, 11, -10, "B'"}};
const TableLabel DepthInPlan[] = {{BOnAxis, -16, 105, "y"}}, DepthInFront[] = {{B, -36, -120, "y"}};
const TableLabel TrueLengthInFront[] = {{DepthLegEnd, -87, 130, "|AB|"}};
const TableLabel TrueLengthOnAxis[] = {{C, -200, 5, "|AB|"}}, CName[] = {{C, 5, 5, "C=C''=C'"}};
const TableLabel DInFront[] = {{D, 0, -25, "D''"}}, DInPlan[] = {{D, -2, 8, "D'"}};
const TableLabel BisectorInFront[] = {{BisectorEnd, -2, 8, "b''"}}, BisectorInPlan[] = {{BisectorEnd, -2, 8, "b'"}};

constexpr Pen PointPen = ThinPen(DarkBlue), FoundPointPen = ThinPen(Red);
constexpr Brush PointBrush = ColorBrush(White);
constexpr Pen SegmentPen = ThickPen(Violet), DepthPen = ThickPen(Magenta), TrueLengthPen = ThickPen(Red);
constexpr Pen SidePen = ThickPen(DarkBlue), BisectorPen = ThickPen(Teal);

// The depth difference y as the leg from B' to the axis, its sign and its
// name.
void DepthLegInPlan() {
    plan.Line(DepthPen, B, BOnAxis);
    plan.Dots(PointPen, PointBrush, {B});
    Select(ThinPen(Black));
    plan.TriangleSign(plan.Stored(BOnAxis) + DepthSignFromLegFoot, TriangleSide);
    SelectTextColour(BlackText);
    plan.Labels(NameHeight, Times, Italic, DepthInPlan);
}

// The true length laid off along the axis, named.
void TrueLengthOnAxisName() {
    SelectTextColour(RedText);
    plan.Labels(NameHeight, Times, Italic, TrueLengthOnAxis);
}

const TextLine Page1Lines[] = {
    {505, 30, "Построить  биссектрису  угла"},
    {440, 53, "между  отрезком  AB  и  осью  X."},
};
const TextLine Page2Lines[] = {
    {522, 80, "Построим  равнобедренный  тре-"},
    {440, 103, "угольник,  боковыми  сторонами  кото-"},
    {438, 126, "рого  будут  отрезок  AB  и  равный  ему"},
    {441, 149, "отрезок  AC  на  оси  X.  Биссектриса"},
    {440, 172, "пройдёт  через  середину  основания."},
};

const TextLine Page1Heading[] = {{435, 28, "Задача:"}};
const PageBlock Page1Text[] = {{HeightAbove165(22, 21), BlackText, Page1Lines}};
const PageDescription Page1 = {.height = FixedHeight(23),
                               .colour = BlueText,
                               .lines = Page1Heading,
                               .blocks = Page1Text};
MORLIN_PAGE("4.6", Page1);

const TextLine Page2Heading[] = {{435, 78, "Решение:"}};
const PageBlock Page2Text[] = {{HeightAbove165(22, 21), BlackText, Page2Lines}};
const PageDescription Page2 = {.height = FixedHeight(23),
                               .colour = BlueText,
                               .lines = Page2Heading,
                               .blocks = Page2Text};
MORLIN_PAGE("4.6", Page2);

}  // namespace

void Text4_6Page1() {
    if (PrintPage(Page1)) TextFontHeight = static_cast<short>(HeightAbove165(22, 21).Height());
}
void Text4_6Page2() {
    if (PrintPage(Page2)) TextFontHeight = static_cast<short>(HeightAbove165(22, 21).Height());
}

namespace {

void Given() {
    SetCaption("   4.6  Биссектриса угла");
    Construct();
    plan.ProjectionAxis(AxisY, AxisRight);
    front.Line(SegmentPen, A, B);
    plan.Line(SegmentPen, A, B);
    plan.Dots(PointPen, PointBrush, {A, B});
    front.Dots({B});
    SelectTextColour(BlackText);
    plan.Labels(NameHeight, Times, Italic, GivenInPlan);
    front.Labels(NameHeight, Times, Italic, BInFront);
    plan.Labels(NameHeight, Times, Italic, BInPlan);
    Text4_6Page1();
}

void DepthDifference() {
    DepthLegInPlan();
    Text4_6Page2();
}

void DepthLegOnFrontal() {
    const double slopeAB = front.Slope(A, B);
    front.Line(DepthPen, B, DepthLegEnd);
    front.Dots(PointPen, PointBrush, {B});
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    front.TriangleSign(front.Stored(B) + DepthSignFromB, TriangleSide);
    SelectTextColour(BlackText);
    front.Labels(NameHeight, Times, Italic, DepthInFront);
    front.RightAngleSign(SignOfSlopeVectors{front.Stored(B), {-1 / slopeAB, -1}, {slopeAB, -1}, SignSide}, 2);
}

void TrueLength() {
    front.Line(TrueLengthPen, A, DepthLegEnd);
    front.Dots(PointPen, PointBrush, {A});
    SelectTextColour(RedText);
    front.Labels(NameHeight, Times, Italic, TrueLengthInFront);
}

void TrueLengthAlongAxis() {
    plan.Line(TrueLengthPen, A, C);
    plan.Dots(PointPen, PointBrush, {C, A});
    TrueLengthOnAxisName();
    SelectTextColour(BlackText);
    plan.Labels(NameHeight, Times, Italic, CName);
}

void SidesBC() {
    front.Line(SidePen, B, C);
    plan.Line(SidePen, B, C);
    plan.Dots(PointPen, PointBrush, {C, A, B});
    front.Dots({B});
}

// The rhombus A B'' C B' across both views, and what its fill covered.
void Rhombus() {
    Select(SidePen);
    Select(FaintLavenderBrush);
    plan.Polygon({plan.Stored(A), front.Stored(B), plan.Stored(C), plan.Stored(B)});
    plan.Line(TrueLengthPen, A, C);
    front.Line(SegmentPen, A, B);
    plan.Line(SegmentPen, A, B);
    plan.Line(DepthPen, B, BOnAxis);
    plan.Dots(PointPen, PointBrush, {C, A, B});
    front.Dots({B});
    Select(ThinPen(Black));
    plan.TriangleSign(plan.Stored(BOnAxis) + DepthSignFromLegFoot, TriangleSide);
    TrueLengthOnAxisName();
    SelectTextColour(BlackText);
    plan.Labels(NameHeight, Times, Italic, DepthInPlan);
}

void MidpointOfBC() {
    // The equal-halves ticks across the halves B''D'' and D''C''.
    Select(ThickPen(Black));
    front.Tick(BDMiddle, HalfTick);
    front.Tick(DCMiddle, HalfTick);
    front.Dots(FoundPointPen, PointBrush, {D});
    SelectTextColour(BlackText);
    front.Labels(NameHeight, Times, Italic, DInFront);
}

void MidpointOnPlan() {
    TwoViewLink(ThinPen(DarkGreen), front, plan, D);
    front.Dots(FoundPointPen, PointBrush, {D});
    plan.Dots({D});
    SelectTextColour(BlackText);
    plan.Labels(NameHeight, Times, Italic, DInPlan);
}

void Bisector() {
    front.Line(BisectorPen, A, BisectorEnd);
    plan.Line(BisectorPen, A, BisectorEnd);
    plan.Dots(FoundPointPen, PointBrush, {D});
    front.Dots({D});
    SelectTextColour(BlackText);
    front.Labels(NameHeight, Times, Italic, BisectorInFront);
    plan.Labels(NameHeight, Times, Italic, BisectorInPlan);
}

const StepRoutine Steps[] = {Given,   DepthDifference, DepthLegOnFrontal, TrueLength,     TrueLengthAlongAxis,
                             SidesBC, Rhombus,         MidpointOfBC,      MidpointOnPlan, Bisector};

}  // namespace

void Illustration4_6() { RunStep(Steps); }
