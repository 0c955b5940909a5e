// Illustration 4.18: completing the horizontal projection of a segment AB
// that lies at 40 degrees to the frontal plane, and its length.  The right
// triangle is built on the leg A''B'' with the angle 40 degrees at A''; its
// hypotenuse is |AB| and its other leg the depth difference, set off below
// A' to give B'.
#include <cmath>

#include "chapters/ch04/ch04_part2.h"
#include "kit/drawing.h"
#include "kit/space.h"

using namespace ch04b;

namespace {

// The construction in design units: each point in space shows as (x, y) in the
// plan and as (x, z) in the front view.
enum : int { A, B, LegEndAtB, PointCount };
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);
// The axis, and where it ends on the right.
constexpr double AxisY = 295, AxisRight = 380;
// The angle of the hypotenuse to A''B'', in degrees; the hypotenuse is drawn
// HypotenuseDrawnLength from A'', the angle marked by an arc of
// AngleArcRadius.
constexpr double HypotenuseAngle = 40, HypotenuseDrawnLength = 330, AngleArcRadius = 25;
// The slopes of A''B'' and of the hypotenuse at HypotenuseAngle to it.
double FrontSlopeOfAB() { return front.Slope(A, B); }
double HypotenuseSlope() {
    const double slopeAB = FrontSlopeOfAB();
    const double tangent = std::tan(Pi * HypotenuseAngle / 180);
    return (slopeAB - tangent) / (1 + slopeAB * tangent);
}

const TextLine Page1Lines[] = {
    {420, 86, "с фронтальной плоскостью проекций, и"},
    {420, 109, "определить длину отрезка."},
};

const TextLine Page2Lines[] = {
    {420, 158, "отрезка AB строим прямоугольный тре-"},
    {420, 204, "между этим катетом и гипотенузой."},
    {440, 227, "В этом треугольнике гипотенуза равна"},
    {420, 250, "|AB|, а второй катет равен разности"},
    {420, 296, "разности находим B'."},
    {438, 320, "Задача имеет два решения: B' можно"},
    {420, 343, "отложить ''выше'' или ''ниже'' A'."},
};

// Each page opens with its heading in blue, its text a word space after
// its ink; the text follows in black at the body height, which later labels
// read.  The angles, their degree
// rings, the triangle's sign and the y after it follow the ink of the words
// before them.
constexpr double TriangleSignGap = 4, TriangleSignSize = 10;
// clang-format off
const SetLine Page1SetLines[] = {
    {410, 40, BlackText, {{RunFont::Body, 0, "Задача:", 0, HeadingBlue},
                          {RunFont::Body, 5, "Построить горизонтальную проек-"}}},
    {420, 63, BlackText, {{RunFont::Body, 0, "цию отрезка AB, составляющего угол"}, {RunFont::Body, 5, "40"},
                          RingAfterNumber(RingFill::White, 5, 5)}},
};
// clang-format on
const PageBlock Page1Text[] = {{PageBody, BlackText, Page1Lines}};
const PageDescription Page1 = {.height = PageBody,
                               .colour = HeadingBlue,
                               .lines = {},
                               .blocks = Page1Text,
                               .setsTextFontHeight = true,
                               .setLines = Page1SetLines};
MORLIN_PAGE("4.18", Page1);

// clang-format off
const SetLine Page2SetLines[] = {
    {415, 135, BlackText, {{RunFont::Body, 0, "Решение:", 0, HeadingBlue},
                           {RunFont::Body, 5, "Для определения длины"}}},
    {420, 181, BlackText, {{RunFont::Body, 0, "угольник по катету A''B'' и углу"}, {RunFont::Body, 5, "40"},
                           RingAfterNumber(RingFill::White, 5, 5)}},
    {420, 273, BlackText, {{RunFont::Body, 0, "удалений концов отрезка"},
                           SignRun(SignShape::Triangle, TriangleSignGap, TriangleSignSize, 16),
                           {RunFont::Body, 3, "y. По этой"}}},
};
// clang-format on
const PageBlock Page2Text[] = {{PageBody, BlackText, Page2Lines}};
const PageDescription Page2 = {.height = PageBody,
                               .colour = HeadingBlue,
                               .lines = {},
                               .blocks = Page2Text,
                               .setsTextFontHeight = true,
                               .setLines = Page2SetLines};
MORLIN_PAGE("4.18", Page2);

}  // namespace

void Text4_18Page1() { PrintPage(Page1); }

void Text4_18Page2() { PrintPage(Page2); }

namespace {

void Given() {
    SetCaption("   4.18  Достроить  проекцию  и  найти  длину  отрезка");
    P[A] = {90, AxisY + 40, AxisY - 30};
    P[B].x = P[A].x + 240;
    P[B].z = P[A].z - 50;
    plan.ProjectionAxis(AxisY, AxisRight);
    front.Line(ThickPen(DarkBlue), A, B);
    TwoViewLink(LinkPen, front, plan, A);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {A});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {A, B});
    SelectTextColour(BlackText);
    front.Labels(21, Times, Italic, {{A, -25, -15, "A''"}});
    plan.Labels(21, Times, Italic, {{A, -25, -15, "A'"}});
    front.Labels(21, Times, Italic, {{B, 10, -10, "B''"}});
    Text4_18Page1();
}

void HypotenuseAt40() {
    const double slopeAB = FrontSlopeOfAB(), slopeHypotenuse = HypotenuseSlope();
    const Crossings ends = PointsAlong(front.Stored(A), slopeHypotenuse, HypotenuseDrawnLength);
    front.Line(ThickPen(Red), front.Stored(A), ends.b);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {A});
    Select(ThinPen(Black));
    front.Arc(front.Stored(A), AngleArcRadius, slopeAB, slopeHypotenuse, FirstToFirst);
    // The degree ring after the 40, in the white brush of the dots.
    front.Dots({front.Stored(A) + Pt{46, -27}}, 3);
    front.Labels(19, Times, Regular, {{A, 25, -32, "40"}});
    Text4_18Page2();
}

void DepthDifferenceLeg() {
    const double slopeAB = FrontSlopeOfAB();
    front.Meet(LegEndAtB, A, HypotenuseSlope(), B, -1 / slopeAB);
    front.Line(ThickPen(Magenta), B, LegEndAtB);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {B});
    front.RightAngleSign(CornersAlong(front.Stored(B), {slopeAB, -1}, {-1 / slopeAB, -1}, 15, {.dotDx = 1, .dotDy = 1}),
                         2);
}

void TrueLengthAndDifference() {
    front.Dots(ThinPen(Red), ColorBrush(White), {LegEndAtB});
    const Pt legMiddle = Midpoint(front.Stored(B), front.Stored(LegEndAtB));
    Select(ThinPen(Black));
    front.TriangleSign(legMiddle + Pt{10, 0}, 12);
    front.Labels(21, Times, Italic,
                 {{legMiddle, 28, -15, "y"}, {Midpoint(front.Stored(A), front.Stored(LegEndAtB)), -50, -20, "|AB|"}});
}

void BOnPlan() {
    const double depthDifference = Distance(front, B, LegEndAtB);
    P[B].y = P[A].y + depthDifference;
    const Pt bLevelWithA = {P[B].x, P[A].y};
    plan.Line(ThickPen(Magenta), bLevelWithA, plan.Stored(B));
    front.Line(LinkPen, front.Stored(B), bLevelWithA);
    plan.Line(LinkPen, plan.Stored(A), bLevelWithA);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {B, A});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {B});
    const Pt depthMiddle = bLevelWithA + Pt{0, depthDifference / 2};
    Select(ThinPen(Black));
    plan.TriangleSign(depthMiddle + Pt{10, 0}, 12);
    plan.Labels(21, Times, Italic, {{plan.Stored(B), 12, -7, "B'"}, {depthMiddle, 28, -15, "y"}});
}

void PlanOfAB() {
    plan.Line(ThickPen(DarkBlue), A, B);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {B, A});
}

const StepRoutine Steps[] = {Given, HypotenuseAt40, DepthDifferenceLeg, TrueLengthAndDifference, BOnPlan, PlanOfAB};

}  // namespace

void Illustration4_18() { RunStep(Steps); }
