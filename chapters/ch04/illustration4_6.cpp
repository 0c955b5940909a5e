// Illustration 4.6: the bisector of the angle between a segment AB that
// starts on the axis and the axis itself.  The true length of AB (right-
// triangle method) is laid off along the axis from A to C, so that ABC is
// isosceles, and the bisector passes through A and the midpoint D of BC.
#include "chapters/ch04/ch04.h"
#include "kit/drawing.h"
#include "kit/space.h"

namespace {

// The construction's points in space, in design units: (x, z) in the
// frontal and (x, y) in the horizontal projection; A = A'' = A' and
// C = C'' = C' on the axis, B, the end of the depth leg on the frontal view,
// the midpoint D of BC and the end of the bisector b.
namespace Bisect {
enum : int { A, B, DepthLegEnd, C, D, BisectorEnd, PointCount };
PointTable<PointCount> P;
}  // namespace Bisect
const View plan(DesignUnits, Bisect::P, Projection::Plan), front(DesignUnits, Bisect::P, Projection::Front);
// The axis's design y.
constexpr double AxisY = 320;

// The sign of the depth difference beside the leg B'B on the axis.
void DepthSign() {
    using namespace Bisect;
    Select(ThinPen(Black));
    plan.TriangleSign({P[B].x - 32, AxisY + 120}, 10);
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
    using namespace Bisect;
    SetCaption("   4.6  Биссектриса угла");
    P[A] = {120, AxisY, AxisY};
    P[B] = {310, AxisY + 225, AxisY - 115};
    plan.ProjectionAxis(AxisY, 520);
    Select(ThickPen(Violet));
    front.Line(A, B);
    plan.Line(A, B);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {A, B});
    front.Dots({B});
    SelectTextColour(BlackText);
    plan.Labels(22, Times, Italic, {{A, -75, 5, "A=A''=A'"}});
    front.Labels(22, Times, Italic, {{B, 10, -20, "B''"}});
    plan.Labels(22, Times, Italic, {{B, 11, -10, "B'"}});
    Text4_6Page1();
}

void DepthDifference() {
    using namespace Bisect;
    plan.Line(ThickPen(Magenta), plan.Stored(B), {P[B].x, AxisY});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {B});
    DepthSign();
    SelectTextColour(BlackText);
    plan.Labels(22, Times, Italic, {{{P[B].x, AxisY}, -16, 105, "y"}});
    Text4_6Page2();
}

void DepthLegOnFrontal() {
    using namespace Bisect;
    const double slopeAB = front.Slope(A, B);
    front.Set(DepthLegEnd, front.Stored(B) - SlopeVector(-1 / slopeAB, P[B].y - AxisY));
    front.Line(ThickPen(Magenta), B, DepthLegEnd);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {B});
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    front.TriangleSign(front.Stored(B) + Pt{-52, -105}, 10);
    SelectTextColour(BlackText);
    front.Labels(22, Times, Italic, {{B, -36, -120, "y"}});
    front.RightAngleSign(SignOfSlopeVectors{front.Stored(B), {-1 / slopeAB, -1}, {slopeAB, -1}, 13}, 2);
}

void TrueLength() {
    using namespace Bisect;
    front.Line(ThickPen(Red), A, DepthLegEnd);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {A});
    SelectTextColour(RedText);
    front.Labels(22, Times, Italic, {{DepthLegEnd, -87, 130, "|AB|"}});
}

void TrueLengthAlongAxis() {
    using namespace Bisect;
    const double trueLengthAB = Distance(front.Stored(A), front.Stored(DepthLegEnd));
    P[C] = {P[A].x + trueLengthAB, AxisY, AxisY};
    plan.Line(ThickPen(Red), A, C);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {C, A});
    SelectTextColour(RedText);
    plan.Labels(22, Times, Italic, {{C, -200, 5, "|AB|"}});
    SelectTextColour(BlackText);
    plan.Labels(22, Times, Italic, {{C, 5, 5, "C=C''=C'"}});
}

void SidesBC() {
    using namespace Bisect;
    Select(ThickPen(DarkBlue));
    front.Line(B, C);
    plan.Line(B, C);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {C, A, B});
    front.Dots({B});
}

void Rhombus() {
    using namespace Bisect;
    Select(ThickPen(DarkBlue));
    Select(FaintLavenderBrush);
    // The rhombus A B'' C B' across both views.
    plan.Polygon({plan.Stored(A), front.Stored(B), plan.Stored(C), plan.Stored(B)});
    plan.Line(ThickPen(Red), A, C);
    Select(ThickPen(Violet));
    front.Line(A, B);
    plan.Line(A, B);
    plan.Line(ThickPen(Magenta), plan.Stored(B), {P[B].x, AxisY});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {C, A, B});
    front.Dots({B});
    DepthSign();
    SelectTextColour(RedText);
    plan.Labels(22, Times, Italic, {{C, -200, 5, "|AB|"}});
    SelectTextColour(BlackText);
    plan.Labels(22, Times, Italic, {{{P[B].x, AxisY}, -16, 105, "y"}});
}

void MidpointOfBC() {
    using namespace Bisect;
    front.Set(D, Midpoint(front.Stored(B), front.Stored(C)));
    plan.Set(D, Midpoint(plan.Stored(B), plan.Stored(C)));
    // The equal-halves ticks across the halves B''D'' and D''C''.
    Select(ThickPen(Black));
    for (const Pt m : {Midpoint(front.Stored(B), front.Stored(D)), Midpoint(front.Stored(D), front.Stored(C))})
        front.Line(m + Pt{-8, 2}, m + Pt{8, -2});
    front.Dots(ThinPen(Red), ColorBrush(White), {D});
    SelectTextColour(BlackText);
    front.Labels(22, Times, Italic, {{D, 0, -25, "D''"}});
}

void MidpointOnPlan() {
    using namespace Bisect;
    constexpr double BisectorEndX = 440;
    front.Set(BisectorEnd, PointAtX(front.Stored(D), front.Slope(A, D), BisectorEndX));
    plan.Set(BisectorEnd, PointAtX(plan.Stored(D), plan.Slope(A, D), BisectorEndX));
    TwoViewLink(ThinPen(DarkGreen), front, plan, D);
    front.Dots(ThinPen(Red), ColorBrush(White), {D});
    plan.Dots({D});
    SelectTextColour(BlackText);
    plan.Labels(22, Times, Italic, {{D, -2, 8, "D'"}});
}

void Bisector() {
    using namespace Bisect;
    Select(ThickPen(Teal));
    front.Line(A, BisectorEnd);
    plan.Line(A, BisectorEnd);
    plan.Dots(ThinPen(Red), ColorBrush(White), {D});
    front.Dots({D});
    SelectTextColour(BlackText);
    front.Labels(22, Times, Italic, {{BisectorEnd, -2, 8, "b''"}});
    plan.Labels(22, Times, Italic, {{BisectorEnd, -2, 8, "b'"}});
}

const StepRoutine Steps[] = {Given,   DepthDifference, DepthLegOnFrontal, TrueLength,     TrueLengthAlongAxis,
                             SidesBC, Rhombus,         MidpointOfBC,      MidpointOnPlan, Bisector};

}  // namespace

void Illustration4_6() { RunStep(Steps); }
