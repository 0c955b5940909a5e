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

// ------------------------------------------------------------------ givens
// The axis, and where it ends on the right; A by its x and its depth below
// and height above the axis; B's front B'' BRight right of A'' and BRise
// higher.  The angle of the hypotenuse to A''B'', in degrees; the
// hypotenuse is drawn HypotenuseDrawnLength from A'', the angle marked by an
// arc of AngleArcRadius, the sign of the right angle at B'' with sides of
// SignSide.
constexpr double AxisY = 295, AxisRight = 380;
constexpr double GivenAX = 90, GivenADepth = 40, GivenAHeight = 30, BRight = 240, BRise = 50;
constexpr double HypotenuseAngle = 40, HypotenuseDrawnLength = 330, AngleArcRadius = 25, SignSide = 15;
// The marks' places, as design offsets: the degree ring after the 40 from
// A'', the triangle sign (of side TriangleSide) and the name y from the
// middles of the legs of y, the name |AB| from the hypotenuse's middle; the
// figure sets the right-angle sign's dot a unit right of and below its
// corner's middle.
constexpr Pt DegreeRingFromA = {46, -27}, TriangleFromLeg = {10, 0};
constexpr double TriangleSide = 12;
constexpr Pt SignDot = {1, 1};

// The construction's points in space: (x, y) in the plan and (x, z) in
// the front view.  The hypotenuse's drawn end from A'', the leg's end at B''
// on it, B level with A in the plan (where the depth difference is set off
// from), and the middles the names stand by; the hypotenuse, its leg and
// their middles lie in the front view alone, the depth's middle in the plan.
enum : int { A, B, HypotenuseEnd, LegEndAtB, BLevelWithA, LegMiddle, DepthMiddle, HypotenuseMiddle, PointCount };
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);
// The slopes of A''B'' and of the hypotenuse at HypotenuseAngle to it.
double FrontSlopeOfAB() { return front.Slope(A, B); }
double HypotenuseSlope() {
    const double slopeAB = FrontSlopeOfAB();
    const double tangent = std::tan(Pi * HypotenuseAngle / 180);
    return (slopeAB - tangent) / (1 + slopeAB * tangent);
}

// -------------------------------------------------------------- construction
// The hypotenuse from A'' at the angle to A''B''; the leg from B''
// perpendicular to A''B'' up to it, the depth difference y; B' that much
// deeper than A'.
void Construct() {
    P[A] = {GivenAX, AxisY + GivenADepth, AxisY - GivenAHeight};
    P[B].x = P[A].x + BRight;
    P[B].z = P[A].z - BRise;
    front.Set(HypotenuseEnd, PointsAlong(front.Stored(A), HypotenuseSlope(), HypotenuseDrawnLength).b);
    front.Meet(LegEndAtB, A, HypotenuseSlope(), B, -1 / FrontSlopeOfAB());
    front.Set(LegMiddle, Midpoint(front.Stored(B), front.Stored(LegEndAtB)));
    front.Set(HypotenuseMiddle, Midpoint(front.Stored(A), front.Stored(LegEndAtB)));
    const double depthDifference = Distance(front, B, LegEndAtB);
    P[B].y = P[A].y + depthDifference;
    plan.Set(BLevelWithA, {P[B].x, P[A].y});
    plan.Set(DepthMiddle, plan.Stored(BLevelWithA) + Pt{0, depthDifference / 2});
}

constexpr Pen PointPen = ThinPen(DarkBlue);
constexpr Brush PointBrush = ColorBrush(White);
constexpr Pen SegmentPen = ThickPen(DarkBlue), HypotenusePen = ThickPen(Red), LegPen = ThickPen(Magenta);
constexpr double NameHeight = 21, DegreesHeight = 19;

// The names, by view, as the steps add them (A'' before A', B'' after).
const TableLabel GivenInFront[] = {{A, -25, -15, "A''"}, {B, 10, -10, "B''"}};
const TableLabel AInPlan[] = {{A, -25, -15, "A'"}};
const TableLabel AngleInFront[] = {{A, 25, -32, "40"}};
const TableLabel TriangleInFront[] = {{LegMiddle, 28, -15, "y"}, {HypotenuseMiddle, -50, -20, "|AB|"}};
const TableLabel BInPlan[] = {{B, 12, -7, "B'"}, {DepthMiddle, 28, -15, "y"}};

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
    Construct();
    plan.ProjectionAxis(AxisY, AxisRight);
    front.Line(SegmentPen, A, B);
    TwoViewLink(LinkPen, front, plan, A);
    plan.Dots(PointPen, PointBrush, {A});
    front.Dots(PointPen, PointBrush, {A, B});
    SelectTextColour(BlackText);
    front.Labels(NameHeight, Times, Italic, {GivenInFront[0]});
    plan.Labels(NameHeight, Times, Italic, AInPlan);
    front.Labels(NameHeight, Times, Italic, {GivenInFront[1]});
    Text4_18Page1();
}

void HypotenuseAt40() {
    front.Line(HypotenusePen, A, HypotenuseEnd);
    front.Dots(PointPen, PointBrush, {A});
    Select(ThinPen(Black));
    front.Arc(ThinPen(Black), front.Stored(A), AngleArcRadius, FrontSlopeOfAB(), HypotenuseSlope(), FirstToFirst);
    // The degree ring after the 40, in the white brush of the dots.
    front.Dots({front.Stored(A) + DegreeRingFromA}, 3);
    front.Labels(DegreesHeight, Times, Regular, AngleInFront);
    Text4_18Page2();
}

void DepthDifferenceLeg() {
    const double slopeAB = FrontSlopeOfAB();
    front.Line(LegPen, B, LegEndAtB);
    front.Dots(PointPen, PointBrush, {B});
    front.RightAngleSign(CornersAlong(front.Stored(B), {slopeAB, -1}, {-1 / slopeAB, -1}, SignSide,
                                      {.dotDx = SignDot.x, .dotDy = SignDot.y}),
                         2);
}

void TrueLengthAndDifference() {
    front.Dots(ThinPen(Red), PointBrush, {LegEndAtB});
    Select(ThinPen(Black));
    front.TriangleSign(front.Stored(LegMiddle) + TriangleFromLeg, TriangleSide);
    front.Labels(NameHeight, Times, Italic, TriangleInFront);
}

void BOnPlan() {
    plan.Line(LegPen, BLevelWithA, B);
    LineBetweenViews(LinkPen, front, B, plan, BLevelWithA);
    plan.Line(LinkPen, A, BLevelWithA);
    plan.Dots(PointPen, PointBrush, {B, A});
    front.Dots(PointPen, PointBrush, {B});
    Select(ThinPen(Black));
    plan.TriangleSign(plan.Stored(DepthMiddle) + TriangleFromLeg, TriangleSide);
    plan.Labels(NameHeight, Times, Italic, BInPlan);
}

void PlanOfAB() {
    plan.Line(SegmentPen, A, B);
    plan.Dots(PointPen, PointBrush, {B, A});
}

const StepRoutine Steps[] = {Given, HypotenuseAt40, DepthDifferenceLeg, TrueLengthAndDifference, BOnPlan, PlanOfAB};

}  // namespace

void Illustration4_18() { RunStep(Steps); }
