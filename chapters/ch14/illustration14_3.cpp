// Problem 14.3: the common points of a right circular cone whose axis is a
// frontal line and a horizontal circle whose centre O lies in the cone's
// frontal plane of symmetry, and the circle's visibility.  The point C of
// the axis above O is the centre of a sphere through the circle; the sphere
// cuts the cone in two circles, seen in the frontal view as segments
// perpendicular to the axis; where they cross the circle's plane lie the
// points 1 to 4.  Device pixels: F(k) = (tx, tz) in the frontal view, the
// horizontal view's y in ty (and, for the upper contact point, tz[2]).
#include "chapters/ch14/ch14_1.h"
#include "kit/drawing.h"

#include <algorithm>
#include <cmath>

namespace {

// The base ellipse of the plan: its semi-axes along x and y (device pixels).
double BaseSemiA, BaseSemiB;
double CircleRadius;  // the given horizontal circle about O
double Generator;     // the cone's generator S''1'', its length
double SphereRadius;  // the sphere about C through the circle
double ToT1;          // from the base's centre to T1', where the base arc turns
double ToT2;          // ... to T2'
double To1;           // from O' to 1', where the circle's visible arcs end
double To2;           // ... to 2'
double To3;           // ... to 3'
double To4;           // ... to 4'
double AxisSlope;     // the cone's axis in the frontal view
double BaseCentreX;   // the x of the base's centre
double BaseCentreY;   // the y of the base's centre in the frontal view

constexpr int StepCount = 9;

// ------------------------------------------------------------------ pages
constexpr HeightRule Body1 = SteppedHeight(21, 22, 22, 21.5, 21);

const TextLine Page1Heading[] = {{415, 25, "[3], № 7"}, {410, 50, "Задача:"}};
const TextLine Page1Lines[] = {
    {475, 50, "Дан прямой круговой конус,  ось кото-"},
    {415, 73, "рого является фронталью, и горизон-"},
    {415, 96, "тальная окружность, центр которой"},
    {415, 119, "проецируется на ось конуса."},
    {435, 142, "Найти общие точки конуса и окруж-"},
    {415, 165, "ности и определить видимость."},
};
const PageDescription Page1 = {.height = Body1,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .colourAfter = BlackText,
                               .heading = Page1Heading,
                               .headingColour = GivenBlue,
                               .box = SourceBox(410, 25, 478, 45)};
MORLIN_PAGE("14.3", Page1);

const TextLine Page2Lines[] = {
    {435, 197, "Центр окружности и ось конуса  лежат в од-"},
    {415, 220, "ной фронтальной плоскости уровня."},
    {435, 243, "Поэтому можно выбрать вспомогательную"},
    {415, 266, "сферу с центром на оси конуса, которая"},
    {415, 289, "содержит данную окружность."},
    {435, 312, "Эта сфера пересекает конус по двум"},
    {415, 335, "окружностям, которые на фронтальную"},
    {415, 358, "плоскость проецируются в отрезки, пер-"},
    {415, 381, "пендикулярные оси конуса."},
    {435, 404, "Точки пересечения этих окружностей с"},
    {415, 427, "данной окружностью и есть искомые"},
    {415, 450, "точки на поверхности конуса."},
    {435, 473, "Часть окружности, лежащая внутри"},
    {415, 496, "конуса, невидима."},
};
const PageDescription Page2 = {.height = Ch14BodyWide,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .rule = StatementRule(412, 190)};
MORLIN_PAGE("14.3", Page2);

// ---------------------------------------------------------------- drawing
const Drawing f(DevicePixels, tx, tz);   // the frontal view
const Drawing h(DevicePixels);           // the horizontal view

Pt ApexPlan() { return {tx[0], ty[0]}; }     // S'
Pt T1() { return {tx[2], tz[2]}; }
Pt T2() { return {tx[2], ty[2]}; }
Pt OPrime() { return {tx[6], ty[0]}; }
Pt OSecond() { return {tx[6], tz[1]}; }
Pt CSecond() { return f.At(6); }
// The points of the horizontal view: 1' and 3' share the x of F(11), 2' and
// 4' that of F(12).
Pt Plan1() { return {tx[11], ty[15]}; }
Pt Plan3() { return {tx[11], ty[16]}; }
Pt Plan2() { return {tx[12], ty[17]}; }
Pt Plan4() { return {tx[12], ty[18]}; }

// The base's horizontal view: B1 from T1 round the side away from the apex
// to T2, B2 the rest.
void BaseArc(int which) {
    DrawEllipseArcBetweenSlopes(BaseCentreX, ty[0], BaseSemiA, BaseSemiB, ToT1, ToT2, which);
}
void CircleFrontal() { Line({tx[6] - CircleRadius, tz[1]}, {tx[6] + CircleRadius, tz[1]}); }
void CircleWhole() { EllipseOutline({tx[6], ty[0]}, CircleRadius); }
void ConeCentreLines() {
    Select(DashDotPen(0));
    Line({BaseCentreX, tz[2] - Sy(15)}, {BaseCentreX, ty[2] + Sy(15)});
    Line({tx[1] - Sx(15), ty[0]}, {tx[0] + Sx(15), ty[0]});
    f.Line(5, 4);
}
void ConeOutline() {
    Line(T1(), ApexPlan());
    Line(T2(), ApexPlan());
    f.Path({0, 1, 3, 0});
}
void VisibleArcs() {
    Line({tx[11], tz[1]}, {tx[12], tz[1]});
    DrawCircleArcBetweenSlopes(tx[6], ty[0], CircleRadius, To1, To2, SecondToFirst);
    DrawCircleArcBetweenSlopes(tx[6], ty[0], CircleRadius, To4, To3, FirstToSecond);
}
void PointMarks() {
    Dots(ThinPen(9), ColorBrush(14), {MovedBy(Plan1(), 0, -1), MovedBy(Plan3(), 0, 1), MovedBy(Plan2(), 0, -1), MovedBy(Plan4(), 0, 1)}, FloatScaled{3});
}
void FrontalPointMarks() { Dots({f.At(11), MovedBy(f.At(12), 1, 1)}, FloatScaled{3}); }
void LabelsOf1234(double dy2) {
    Labels(FloatScaled{16}, 0, {{Plan3().x, Plan3().y, 6, -1, "3'"},
                 {Plan4().x, Plan4().y, -16, -1, "4'"},
                 {Plan1().x, Plan1().y, 6, -15, "1'"},
                 {Plan2().x, Plan2().y, -15, dy2, "2'"}});
}
void FrontalPointLabels() {
    Labels(FloatScaled{16}, 0, {{tx[11], tz[11], 8, 1, "1''"}, {tx[12], tz[12], -19, 1, "2''"}});
}

void Step0() {
    SetCaption("    14.3   Пересечение  окружности  с  конусом");
    OriginY = Sy(300);
    BaseSemiB = Sy(101);
    BaseSemiA = Sy(54);
    CircleRadius = Sy(63);
    tx[0] = Sx(368);
    tz[0] = OriginY - Sy(274);
    ty[0] = OriginY + BaseSemiB + Sy(30);
    f.Set(1, Sx(57), OriginY - Sy(220));
    BaseCentreX = tx[1] + BaseSemiA;
    const Crossings contact2 = EllipseTangentsFromPoint(BaseCentreX, ty[0], BaseSemiA, BaseSemiB, tx[0], ty[0]);
    tx[2] = contact2.a.x;
    tz[2] = contact2.a.y;
    ty[2] = contact2.b.y;
    ToT1 = Slope({BaseCentreX, ty[0]}, T1());
    ToT2 = Slope({BaseCentreX, ty[0]}, T2());
    Generator = std::hypot(tx[0] - tx[1], tz[0] - tz[1]);
    tx[3] = tx[1] + BaseSemiB;
    tz[3] = tz[0] + ClampedRoot(Generator * Generator - (tx[0] - tx[3]) * (tx[0] - tx[3]));
    BaseCentreY = (tz[1] + tz[3]) / 2;
    AxisSlope = (tz[0] - BaseCentreY) / (tx[0] - BaseCentreX);
    tx[6] = BaseCentreX + CircleRadius + Sx(4);
    f.Set(4, IntersectLineCircle(BaseCentreX, BaseCentreY, Sy(20), BaseCentreX, BaseCentreY, AxisSlope).a);
    f.Set(5, IntersectLineCircle(tx[0], tz[0], Sy(20), tx[0], tz[0], AxisSlope).b);

    ConeCentreLines();
    Select(ThickPen(4));
    CircleWhole();
    CircleFrontal();
    ConeOutline();
    BaseArc(1);
    Dots(ThinPen(4), ColorBrush(14), {OPrime(), OSecond()}, FloatScaled{3});
    Select(DashedPen(12));
    BaseArc(2);
    SelectTextColour(BlackText);
    Labels(FloatScaled{19}, 3, {{tx[6], ty[0], -10, 5, "O'"}, {tx[6], tz[1], -5, -20, "O''"}});
    Text14_3Page1();
}

// C'' on the axis above O''; C' coincides with O'.
void Step1() {
    tz[6] = (tx[6] - tx[0]) * AxisSlope + tz[0];
    Line(ThinPen(10), OPrime(), CSecond());
    Dots(ThinPen(4), ColorBrush(14), {CSecond(), OPrime()}, FloatScaled{3});
    Labels(FloatScaled{19}, 3, {{tx[6], ty[0], -10, 5, "O' = C '"}, {tx[6], tz[6], 5, -1, "C ''"}});
    Text14_3Page2();
}

// The sphere's radius, from C'' to the circle's frontal view; its letter
// is red, and the text colour stays red until the points are named.
void Step2() {
    SphereRadius = std::sqrt(CircleRadius * CircleRadius + (tz[6] - tz[1]) * (tz[6] - tz[1]));
    Line(ThickPen(9), CSecond(), {tx[6] - CircleRadius, tz[1]});
    Dots(ThinPen(4), ColorBrush(14), {CSecond()}, FloatScaled{3});
    SelectTextColour(RedText);
    Labels(FloatScaled{19}, 3, {{tx[6], tz[6], -20, -35, "R"}});
}

void Step3() {
    Select(ThickPen(9));
    f.Circle(6, SphereRadius);
    EllipseOutline({tx[6], ty[0]}, SphereRadius);
}

// The sphere's circles on the cone: chords across the contour generators.
void Step4() {
    const double generator1 = f.Slope(0, 1), generator3 = f.Slope(0, 3);
    const Crossings onCircle = IntersectLineCircle(tx[6], tz[6], SphereRadius, tx[0], tz[0], generator1);
    f.Set(7, onCircle.a);
    f.Set(8, onCircle.b);
    const Crossings onCircle2 = IntersectLineCircle(tx[6], tz[6], SphereRadius, tx[0], tz[0], generator3);
    f.Set(9, onCircle2.a);
    f.Set(10, onCircle2.b);
    f.Line(ThickPen(9), 7, 9);
    f.Line(8, 10);
}

void Step5() {
    f.Meet(11, 7, -1 / AxisSlope, 1, 0);
    f.Meet(12, 8, -1 / AxisSlope, 1, 0);
    Select(ThinPen(9));
    Select(ColorBrush(14));
    FrontalPointMarks();
    SelectTextColour(BlackText);
    FrontalPointLabels();
}

// The points on the circle's horizontal view, on the links from 1'' and 2''.
void Step6() {
    const double r2 = CircleRadius * CircleRadius;
    ty[13] = ClampedRoot(r2 - (tx[11] - tx[6]) * (tx[11] - tx[6]));
    ty[14] = ClampedRoot(r2 - (tx[12] - tx[6]) * (tx[12] - tx[6]));
    ty[15] = ty[0] + ty[13];
    ty[16] = ty[0] - ty[13];
    ty[17] = ty[0] + ty[14];
    ty[18] = ty[0] - ty[14];
    Line(ThinPen(10), f.At(11), Plan1());
    Line(f.At(12), Plan2());
    PointMarks();
    LabelsOf1234(-15);
}

// The circle split into its hidden (dashed) and visible arcs.
void Step7() {
    To1 = Slope(OPrime(), Plan1());
    To2 = Slope(OPrime(), Plan2());
    To3 = Slope(OPrime(), Plan3());
    To4 = Slope(OPrime(), Plan4());
    Select(ThickPen(14));
    CircleWhole();
    CircleFrontal();
    Select(DashedPen(12));
    CircleFrontal();
    CircleWhole();
    Select(ThickPen(4));
    VisibleArcs();
    PointMarks();
    FrontalPointMarks();
    Dots(ThinPen(4), ColorBrush(14), {OSecond()}, FloatScaled{3});
}

// The result alone, without the sphere.
void Step8() {
    WhiteRectPx(0, 0, Trunc(tx[5]), ScreenHeight);
    ConeCentreLines();
    Select(ThickPen(4));
    ConeOutline();
    VisibleArcs();
    BaseArc(1);
    Select(DashedPen(12));
    BaseArc(2);
    CircleFrontal();
    CircleWhole();
    Dots(ThinPen(9), ColorBrush(14), {Plan1(), MovedBy(Plan3(), 0, 1), Plan2(), Plan4(), f.At(11)}, FloatScaled{3});
    Dots({MovedBy(f.At(12), 0, 1)}, FloatScaled{2});
    Dots(ThinPen(4), ColorBrush(14), {OPrime(), OSecond()}, FloatScaled{3});
    LabelsOf1234(-14);
    FrontalPointLabels();
    Labels(FloatScaled{19}, 3, {{tx[6], ty[0], -5, 3, "O'"}, {tx[6], tz[1], -5, -20, "O''"}});
}

const StepRoutine Steps[] = {Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7, Step8};
static_assert(sizeof Steps / sizeof Steps[0] == StepCount);

}  // namespace

const double& SphereRadius14_3 = SphereRadius;

void Text14_3Page1() { PrintPage(Page1); }
void Text14_3Page2() { PrintPage(Page2); }

void Illustration14_3() { RunStep(Steps); }

