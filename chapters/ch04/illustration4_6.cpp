// Illustration 4.6: the bisector of the angle between a segment AB that
// starts on the axis and the axis itself.  The true length of AB (right-
// triangle method) is laid off along the axis from A to C, so that ABC is
// isosceles, and the bisector passes through A and the midpoint D of BC.
#include "chapters/ch04/ch04.h"
#include "kit/drawing.h"
#include "kit/space.h"

namespace {

// The construction's points in design units, each projection a point of
// its own: A = A'' = A' and C = C'' = C' on the axis, B'' and B', the end of
// the depth leg on the frontal view, the midpoint D of BC and the ends of
// the bisector b in both views.
namespace Bisect {
enum : int { A, BFront, BPlan, DepthLegEnd, C, DFront, DPlan, BisectorFrontEnd, BisectorPlanEnd, PointCount };
PointTable<PointCount> P;
}  // namespace Bisect
const View d(DesignUnits, Bisect::P, Projection::Plan);
// The axis's design y; the slope of A''B'', the true length |AB|.
constexpr double AxisY = 320;
double SlopeAB, TrueLengthAB;

// The sign of the depth difference beside the leg B'B on the axis.
void DepthSign() {
    using namespace Bisect;
    Select(ThinPen(Black));
    d.TriangleSign({P[BPlan].x - 32, AxisY + 120}, 10);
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
const PageBlock Page1Text[] = {{TwoLevelHeight(22, 21), BlackText, Page1Lines}};
const PageDescription Page1 = {.height = FixedHeight(23), .colour = BlueText, .lines = Page1Heading, .runs = Page1Text};
MORLIN_PAGE("4.6", Page1);

const TextLine Page2Heading[] = {{435, 78, "Решение:"}};
const PageBlock Page2Text[] = {{TwoLevelHeight(22, 21), BlackText, Page2Lines}};
const PageDescription Page2 = {.height = FixedHeight(23), .colour = BlueText, .lines = Page2Heading, .runs = Page2Text};
MORLIN_PAGE("4.6", Page2);

}  // namespace

void Text4_6Page1() {
    if (PrintPage(Page1)) TextFontHeight = static_cast<short>(TwoLevelHeight(22, 21).Height());
}
void Text4_6Page2() {
    if (PrintPage(Page2)) TextFontHeight = static_cast<short>(TwoLevelHeight(22, 21).Height());
}

namespace {

void Given() {
    using namespace Bisect;
    SetCaption("   4.6  Биссектриса угла");
    d.Set(A, 120, AxisY);
    d.Set(BFront, 310, AxisY - 115);
    d.Set(BPlan, 310, AxisY + 225);
    d.ProjectionAxis(AxisY, 520);
    Select(ThickPen(Violet));
    d.Line(A, BFront);
    d.Line(A, BPlan);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {A, BPlan, BFront});
    SelectTextColour(BlackText);
    d.Labels(22, Times, Italic, {{A, -75, 5, "A=A''=A'"}, {BFront, 10, -20, "B''"}, {BPlan, 11, -10, "B'"}});
    Text4_6Page1();
}

void DepthDifference() {
    using namespace Bisect;
    Select(ThickPen(Magenta));
    d.Line(d.Stored(BPlan), {P[BPlan].x, AxisY});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {BPlan});
    DepthSign();
    SelectTextColour(BlackText);
    d.Labels(22, Times, Italic, {{{P[BPlan].x, AxisY}, -16, 105, "y"}});
    Text4_6Page2();
}

void DepthLegOnFrontal() {
    using namespace Bisect;
    SlopeAB = d.Slope(A, BFront);
    d.Set(DepthLegEnd, d.Stored(BFront) - SlopeVector(-1 / SlopeAB, P[BPlan].y - AxisY));
    Select(ThickPen(Magenta));
    d.Line(BFront, DepthLegEnd);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {BFront});
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    d.TriangleSign(d.Stored(BFront) + Pt{-52, -105}, 10);
    SelectTextColour(BlackText);
    d.Labels(22, Times, Italic, {{BFront, -36, -120, "y"}});
    d.RightAngleSign(SignOfSlopeVectors{d.Stored(BFront), {-1 / SlopeAB, -1}, {SlopeAB, -1}, 13}, 2);
}

void TrueLength() {
    using namespace Bisect;
    Select(ThickPen(Red));
    d.Line(A, DepthLegEnd);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {A});
    SelectTextColour(RedText);
    d.Labels(22, Times, Italic, {{DepthLegEnd, -87, 130, "|AB|"}});
}

void TrueLengthAlongAxis() {
    using namespace Bisect;
    TrueLengthAB = Distance(d.Stored(A), d.Stored(DepthLegEnd));
    d.Set(C, P[A].x + TrueLengthAB, AxisY);
    Select(ThickPen(Red));
    d.Line(A, C);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {C, A});
    SelectTextColour(RedText);
    d.Labels(22, Times, Italic, {{C, -200, 5, "|AB|"}});
    SelectTextColour(BlackText);
    d.Labels(22, Times, Italic, {{C, 5, 5, "C=C''=C'"}});
}

void SidesBC() {
    using namespace Bisect;
    Select(ThickPen(DarkBlue));
    d.Line(BFront, C);
    d.Line(BPlan, C);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {C, A, BPlan, BFront});
}

void Rhombus() {
    using namespace Bisect;
    Select(ThickPen(DarkBlue));
    Select(FaintLavenderBrush);
    d.Polygon({A, BFront, C, BPlan});
    Select(ThickPen(Red));
    d.Line(A, C);
    Select(ThickPen(Violet));
    d.Line(A, BFront);
    d.Line(A, BPlan);
    Select(ThickPen(Magenta));
    d.Line(d.Stored(BPlan), {P[BPlan].x, AxisY});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {C, A, BPlan, BFront});
    DepthSign();
    SelectTextColour(RedText);
    d.Labels(22, Times, Italic, {{C, -200, 5, "|AB|"}});
    SelectTextColour(BlackText);
    d.Labels(22, Times, Italic, {{{P[BPlan].x, AxisY}, -16, 105, "y"}});
}

void MidpointOfBC() {
    using namespace Bisect;
    d.Set(DFront, Midpoint(d.Stored(BFront), d.Stored(C)));
    d.Set(DPlan, Midpoint(d.Stored(BPlan), d.Stored(C)));
    // The equal-halves ticks across the halves B''D'' and D''C''.
    Select(ThickPen(Black));
    for (const Pt m : {Midpoint(d.Stored(BFront), d.Stored(DFront)), Midpoint(d.Stored(DFront), d.Stored(C))})
        d.Line(m + Pt{-8, 2}, m + Pt{8, -2});
    d.Dots(ThinPen(Red), ColorBrush(White), {DFront});
    SelectTextColour(BlackText);
    d.Labels(22, Times, Italic, {{DFront, 0, -25, "D''"}});
}

void MidpointOnPlan() {
    using namespace Bisect;
    constexpr double BisectorEndX = 440;
    d.Set(BisectorFrontEnd, PointAtX(d.Stored(DFront), d.Slope(A, DFront), BisectorEndX));
    d.Set(BisectorPlanEnd, PointAtX(d.Stored(DPlan), d.Slope(A, DPlan), BisectorEndX));
    Select(ThinPen(DarkGreen));
    d.Line(DFront, DPlan);
    d.Dots(ThinPen(Red), ColorBrush(White), {DFront, DPlan});
    SelectTextColour(BlackText);
    d.Labels(22, Times, Italic, {{DPlan, -2, 8, "D'"}});
}

void Bisector() {
    using namespace Bisect;
    Select(ThickPen(Teal));
    d.Line(A, BisectorFrontEnd);
    d.Line(A, BisectorPlanEnd);
    d.Dots(ThinPen(Red), ColorBrush(White), {DPlan, DFront});
    SelectTextColour(BlackText);
    d.Labels(22, Times, Italic, {{BisectorFrontEnd, -2, 8, "b''"}, {BisectorPlanEnd, -2, 8, "b'"}});
}

const StepRoutine Steps[] = {Given,   DepthDifference, DepthLegOnFrontal, TrueLength,     TrueLengthAlongAxis,
                             SidesBC, Rhombus,         MidpointOfBC,      MidpointOnPlan, Bisector};

}  // namespace

void Illustration4_6() { RunStep(Steps); }
