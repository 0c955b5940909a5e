// Illustration 4.18: completing the horizontal projection of a segment AB
// that lies at 40 degrees to the frontal plane, and its length.  The right
// triangle is built on the leg A''B'' with the angle 40 degrees at A''; its
// hypotenuse is |AB| and its other leg the depth difference, set off below
// A' to give B'.
#include <cmath>

#include "chapters/ch04/ch04_part2.h"
#include "kit/drawing.h"

using namespace ch04b;

namespace {

// The point table in device pixels: x with y for the horizontal
// projection, with z for the frontal one.
const Drawing plan(DevicePixels, tx, ty), front(DevicePixels, tx, tz);

constexpr int A = 1, B = 2, LegEndAtB = 3;
// The slopes of A''B'' and of the hypotenuse at 40 degrees to it.
double SlopeAB, SlopeHypotenuse;

const TextLine Page1Lines[] = {
    {478, 40, "Построить горизонтальную проек-"},
    {420, 86, "с фронтальной плоскостью проекций, и"},
    {420, 109, "определить длину отрезка."},
};

const TextLine Page2Lines[] = {
    {500, 135, "Для определения длины"},
    {420, 158, "отрезка AB строим прямоугольный тре-"},
    {420, 204, "между этим катетом и гипотенузой."},
    {440, 227, "В этом треугольнике гипотенуза равна"},
    {420, 250, "| AB |, а второй катет равен разности"},
    {420, 296, "разности находим B'."},
    {438, 320, "Задача имеет два решения: B' можно"},
    {420, 343, "отложить ''выше'' или ''ниже'' A'."},
};

// Each page opens with its heading in blue; the text follows in black at
// the body height, which later labels read.  The angles, their degree
// rings, the triangle's sign and the y after it follow the ink of the words
// before them.
constexpr double TriangleSignGap = 4, TriangleSignSize = 10;
const TextLine Page1Heading[] = {{410, 40, "Задача:"}};
// clang-format off
const SetLine Page1SetLines[] = {
    {420, 420, 63, BlackText, {{RunFont::Body, 0, "цию отрезка AB, составляющего угол"}, {RunFont::Body, 5, "40"},
                               DegreeRing(5, 5)}},
};
// clang-format on
const PageBlock Page1Text[] = {{PageBody, BlackText, Page1Lines}};
const PageDescription Page1 = {.height = PageBody,
                               .colour = HeadingBlue,
                               .lines = Page1Heading,
                               .runs = Page1Text,
                               .setsTextFontHeight = true,
                               .setLines = Page1SetLines};
MORLIN_PAGE("4.18", Page1);

const TextLine Page2Heading[] = {{415, 135, "Решение:"}};
// clang-format off
const SetLine Page2SetLines[] = {
    {420, 420, 181, BlackText, {{RunFont::Body, 0, "угольник по катету A''B'' и углу"}, {RunFont::Body, 5, "40"},
                                DegreeRing(5, 5)}},
    {420, 420, 273, BlackText, {{RunFont::Body, 0, "удалений концов отрезка"},
                                SignRun(SignShape::Triangle, TriangleSignGap, TriangleSignSize, 16),
                                {RunFont::Body, 3, "y. По этой"}}},
};
// clang-format on
const PageBlock Page2Text[] = {{PageBody, BlackText, Page2Lines}};
const PageDescription Page2 = {.height = PageBody,
                               .colour = HeadingBlue,
                               .lines = Page2Heading,
                               .runs = Page2Text,
                               .setsTextFontHeight = true,
                               .setLines = Page2SetLines};
MORLIN_PAGE("4.18", Page2);

}  // namespace

void Text4_18Page1() { PrintPage(Page1); }

void Text4_18Page2() { PrintPage(Page2); }

namespace {

void Given() {
    SetCaption("   4.18  Достроить  проекцию  и  найти  длину  отрезка");
    OriginY = 295 * ScaleY;
    tx[A] = 90 * ScaleX;
    tz[A] = OriginY - 30 * ScaleY;
    ty[A] = OriginY + 40 * ScaleY;
    tx[B] = tx[A] + 240 * ScaleX;
    tz[B] = tz[A] - 50 * ScaleY;
    ProjectionAxis(380 * ScaleX);
    front.Line(ThickPen(DarkBlue), A, B);
    Line(LinkPen, tx[A], tz[A], tx[A], ty[A]);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {A});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {A, B});
    SelectTextColour(BlackText);
    Labels(21, Times, Italic,
           {{tx[A], tz[A], -25, -15, "A''"}, {tx[A], ty[A], -25, -15, "A'"}, {tx[B], tz[B], 10, -10, "B''"}});
    Text4_18Page1();
}

void HypotenuseAt40() {
    SlopeAB = Slope(tx[A], tz[A], tx[B], tz[B]);
    const double t40 = std::tan(Pi * 40 / 180);
    SlopeHypotenuse = (SlopeAB - t40) / (1 + SlopeAB * t40);
    const Crossings ends = PointsAlong({tx[A], tz[A]}, SlopeHypotenuse, 330 * ScaleY);
    Line(ThickPen(Red), tx[A], tz[A], ends.b.x, ends.b.y);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {A});
    Select(ThinPen(Black));
    DrawCircleArcBetweenSlopes(tx[A], tz[A], 25 * ScaleY, SlopeAB, SlopeHypotenuse, FirstToFirst);
    DrawCircle(tx[A] + 46 * ScaleX, tz[A] - 27 * ScaleY, 3 * ScaleY);
    front.Labels(19, Times, Regular, {{A, 25, -32, "40"}});
    Text4_18Page2();
}

void DepthDifferenceLeg() {
    const Pt legEndFront = IntersectLines({tx[A], tz[A]}, SlopeHypotenuse, {tx[B], tz[B]}, -1 / SlopeAB);
    tx[LegEndAtB] = legEndFront.x;
    tz[LegEndAtB] = legEndFront.y;
    front.Line(ThickPen(Magenta), B, LegEndAtB);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {B});
    RightAngleSign(CornersAlong(front.Stored(B), {SlopeAB, -1}, {-1 / SlopeAB, -1}, Sy(15), {.dotDx = 1, .dotDy = 1}),
                   Sy(2));
}

void TrueLengthAndDifference() {
    front.Dots(ThinPen(Red), ColorBrush(White), {LegEndAtB});
    const double mx = Mid(tx[B], tx[LegEndAtB]);
    const double my = Mid(tz[B], tz[LegEndAtB]);
    Select(ThinPen(Black));
    DrawTriangleSign(Trunc(mx + 10 * ScaleX), Trunc(my), Trunc(12 * ScaleY));
    Labels(21, Times, Italic,
           {{mx, my, 28, -15, "y"}, {Mid(tx[A], tx[LegEndAtB]), Mid(tz[A], tz[LegEndAtB]), -50, -20, "| AB |"}});
}

void BOnPlan() {
    const double depthDifference = std::hypot(tx[LegEndAtB] - tx[B], tz[LegEndAtB] - tz[B]);
    ty[B] = ty[A] + depthDifference;
    Line(ThickPen(Magenta), tx[B], ty[A], tx[B], ty[B]);
    Line(LinkPen, tx[B], tz[B], tx[B], ty[A]);
    Line(LinkPen, tx[A], ty[A], tx[B], ty[A]);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {B, A});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {B});
    Select(ThinPen(Black));
    DrawTriangleSign(Trunc(tx[B] + 10 * ScaleX), Trunc(ty[A] + depthDifference / 2), Trunc(12 * ScaleY));
    Labels(21, Times, Italic, {{tx[B], ty[B], 12, -7, "B'"}, {tx[B], ty[A] + depthDifference / 2, 28, -15, "y"}});
}

void PlanOfAB() {
    plan.Line(ThickPen(DarkBlue), A, B);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {B, A});
}

const StepRoutine Steps[] = {Given, HypotenuseAt40, DepthDifferenceLeg, TrueLengthAndDifference, BOnPlan, PlanOfAB};

}  // namespace

void Illustration4_18() { RunStep(Steps); }
