// Problem 14.3: the common points of a right circular cone whose axis is a
// frontal line and a horizontal circle whose centre O lies in the cone's
// frontal plane of symmetry, and the circle's visibility.  The point C of
// the axis above O is the centre of a sphere through the circle; the sphere
// cuts the cone in two circles, seen in the frontal view as segments
// perpendicular to the axis; where they cross the circle's plane lie the
// points 1 to 4.  Device pixels: a point's frontal view is (tx, tz), its
// horizontal view's y is in ty (see the enum for the entries that differ).
#include "chapters/ch14/ch14_1.h"
#include "kit/drawing.h"

#include <algorithm>
#include <cmath>

namespace {

// The base ellipse of the plan: its semi-axes along x and y (device pixels).
double BaseSemiA, BaseSemiB;
double CircleRadius;           // the given horizontal circle about O
double Generator;              // the cone's generator S''1'', its length
double SphereRadius;           // the sphere about C through the circle
double PlanSlopeBaseCentreT1;  // from the base's centre to T1', where the base arc turns
double PlanSlopeBaseCentreT2;  // ... to T2'
double PlanSlopeO1;            // from O' to 1', where the circle's visible arcs end
double PlanSlopeO2;            // ... to 2'
double PlanSlopeO3;            // ... to 3'
double PlanSlopeO4;            // ... to 4'
double AxisSlope;              // the cone's axis in the frontal view
double BaseCentreX;            // the x of the base's centre
double BaseCentreY;            // the y of the base's centre in the frontal view

constexpr int StepCount = 9;

// ------------------------------------------------------------------ pages
constexpr HeightRule Body1 = SteppedHeight(21, 22, 22, 21.5, 21);

const TextLine Page1Heading[] = {{415, 25, "[3], № 7"}, {410, 50, "Задача:"}};
// clang-format off
const TextLine Page1Lines[] = {
    {475, 50, "Дан прямой круговой конус,  ось кото-"},
    {415, 73, "рого является фронталью, и горизон-"},
    {415, 96, "тальная окружность, центр которой"},
    {415, 119, "проецируется на ось конуса."},
    {435, 142, "Найти общие точки конуса и окруж-"},
    {415, 165, "ности и определить видимость."},
};
// clang-format on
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
const Drawing f(DevicePixels, tx, tz);  // the frontal view
const Drawing h(DevicePixels);          // the horizontal view

// The apex S and the ends of the base's frontal view, the contact points of
// the plan's contour generators with the base (their plan y: the upper one
// in the tz of Contact, the lower in its ty), the ends drawn of the axis, C
// (its tx is O's); where the sphere meets the contour generators S-BaseUpper
// and S-BaseLower; 1'' and 2''; the half-chords of the circle's plan at the
// x of 1 and of 2 (lengths, in ty), and the plan y of 1', 3', 2', 4'.
// clang-format off
enum : int { S, BaseUpper, Contact, BaseLower, AxisStart, AxisEnd, C, UpperNear, UpperFar, LowerNear, LowerFar, One,
             Two, HalfChordOne, HalfChordTwo, OnePlan, ThreePlan, TwoPlan, FourPlan };
// clang-format on
// The ty of S holds the plan's centre line, through S', O' and the base's
// centre; the circle lies at the height of the base's upper end.
enum : int { PlanAxis = S, CircleLevel = BaseUpper };

Pt ApexPlan() { return {tx[S], ty[S]}; }  // S'
Pt T1() { return {tx[Contact], tz[Contact]}; }
Pt T2() { return {tx[Contact], ty[Contact]}; }
Pt OPrime() { return {tx[C], ty[PlanAxis]}; }
Pt OSecond() { return {tx[C], tz[CircleLevel]}; }
Pt CSecond() { return f.At(C); }
// The points of the horizontal view: 1' and 3' share the x of 1'', 2' and
// 4' that of 2''.
Pt Plan1() { return {tx[One], ty[OnePlan]}; }
Pt Plan3() { return {tx[One], ty[ThreePlan]}; }
Pt Plan2() { return {tx[Two], ty[TwoPlan]}; }
Pt Plan4() { return {tx[Two], ty[FourPlan]}; }

// The base's horizontal view: B1 from T1 round the side away from the apex
// to T2, B2 the rest.
void BaseArc(int which) {
    DrawEllipseArcBetweenSlopes(BaseCentreX, ty[PlanAxis], BaseSemiA, BaseSemiB, PlanSlopeBaseCentreT1,
                                PlanSlopeBaseCentreT2, which);
}
void CircleFrontal() { Line({tx[C] - CircleRadius, tz[CircleLevel]}, {tx[C] + CircleRadius, tz[CircleLevel]}); }
void CircleWhole() { EllipseOutline({tx[C], ty[PlanAxis]}, CircleRadius); }
void ConeCentreLines() {
    Select(DashDotPen(Black));
    Line({BaseCentreX, tz[Contact] - Sy(15)}, {BaseCentreX, ty[Contact] + Sy(15)});
    Line({tx[BaseUpper] - Sx(15), ty[PlanAxis]}, {tx[S] + Sx(15), ty[PlanAxis]});
    f.Line(AxisEnd, AxisStart);
}
void ConeOutline() {
    Line(T1(), ApexPlan());
    Line(T2(), ApexPlan());
    f.Path({S, BaseUpper, BaseLower, S});
}
void VisibleArcs() {
    Line({tx[One], tz[CircleLevel]}, {tx[Two], tz[CircleLevel]});
    DrawCircleArcBetweenSlopes(tx[C], ty[PlanAxis], CircleRadius, PlanSlopeO1, PlanSlopeO2, SecondToFirst);
    DrawCircleArcBetweenSlopes(tx[C], ty[PlanAxis], CircleRadius, PlanSlopeO4, PlanSlopeO3, FirstToSecond);
}
void PointMarks() {
    Dots(ThinPen(Red), ColorBrush(White),
         {MovedBy(Plan1(), 0, -1), MovedBy(Plan3(), 0, 1), MovedBy(Plan2(), 0, -1), MovedBy(Plan4(), 0, 1)},
         FloatScaled{3});
}
void FrontalPointMarks() { Dots({f.At(One), MovedBy(f.At(Two), 1, 1)}, FloatScaled{3}); }
void LabelsOf1234(double dy2) {
    Labels(FloatScaled{16}, Regular,
           {{Plan3().x, Plan3().y, 6, -1, "3'"},
            {Plan4().x, Plan4().y, -16, -1, "4'"},
            {Plan1().x, Plan1().y, 6, -15, "1'"},
            {Plan2().x, Plan2().y, -15, dy2, "2'"}});
}
void FrontalPointLabels() {
    Labels(FloatScaled{16}, Regular, {{tx[One], tz[One], 8, 1, "1''"}, {tx[Two], tz[Two], -19, 1, "2''"}});
}

void Given() {
    SetCaption("    14.3   Пересечение  окружности  с  конусом");
    OriginY = Sy(300);
    BaseSemiB = Sy(101);
    BaseSemiA = Sy(54);
    CircleRadius = Sy(63);
    tx[S] = Sx(368);
    tz[S] = OriginY - Sy(274);
    ty[PlanAxis] = OriginY + BaseSemiB + Sy(30);
    f.Set(BaseUpper, Sx(57), OriginY - Sy(220));
    BaseCentreX = tx[BaseUpper] + BaseSemiA;
    const Crossings contact2 = EllipseTangentsFromPoint(BaseCentreX, ty[PlanAxis], BaseSemiA, BaseSemiB, tx[S],
                                                        ty[PlanAxis]);
    tx[Contact] = contact2.a.x;
    tz[Contact] = contact2.a.y;
    ty[Contact] = contact2.b.y;
    PlanSlopeBaseCentreT1 = Slope({BaseCentreX, ty[PlanAxis]}, T1());
    PlanSlopeBaseCentreT2 = Slope({BaseCentreX, ty[PlanAxis]}, T2());
    Generator = std::hypot(tx[S] - tx[BaseUpper], tz[S] - tz[BaseUpper]);
    tx[BaseLower] = tx[BaseUpper] + BaseSemiB;
    tz[BaseLower] = tz[S] + ClampedRoot(Generator * Generator - (tx[S] - tx[BaseLower]) * (tx[S] - tx[BaseLower]));
    BaseCentreY = (tz[BaseUpper] + tz[BaseLower]) / 2;
    AxisSlope = (tz[S] - BaseCentreY) / (tx[S] - BaseCentreX);
    tx[C] = BaseCentreX + CircleRadius + Sx(4);
    f.Set(AxisStart, PointAlong({BaseCentreX, BaseCentreY}, AxisSlope, Sy(20), SmallerX));
    f.Set(AxisEnd, PointAlong({tx[S], tz[S]}, AxisSlope, Sy(20), LargerX));

    ConeCentreLines();
    Select(ThickPen(DarkBlue));
    CircleWhole();
    CircleFrontal();
    ConeOutline();
    BaseArc(1);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {OPrime(), OSecond()}, FloatScaled{3});
    Select(DashedPen(Blue));
    BaseArc(2);
    SelectTextColour(BlackText);
    Labels(FloatScaled{19}, Italic, {{tx[C], ty[PlanAxis], -10, 5, "O'"}, {tx[C], tz[CircleLevel], -5, -20, "O''"}});
    Text14_3Page1();
}

// C'' on the axis above O''; C' coincides with O'.
void CentreC() {
    tz[C] = (tx[C] - tx[S]) * AxisSlope + tz[S];
    Line(ThinPen(Green), OPrime(), CSecond());
    Dots(ThinPen(DarkBlue), ColorBrush(White), {CSecond(), OPrime()}, FloatScaled{3});
    Labels(FloatScaled{19}, Italic, {{tx[C], ty[PlanAxis], -10, 5, "O' = C '"}, {tx[C], tz[C], 5, -1, "C ''"}});
    Text14_3Page2();
}

// The sphere's radius, from C'' to the circle's frontal view; its letter
// is red, and the text colour stays red until the points are named.
void RadiusOfSphere() {
    SphereRadius = std::sqrt(CircleRadius * CircleRadius + (tz[C] - tz[CircleLevel]) * (tz[C] - tz[CircleLevel]));
    Line(ThickPen(Red), CSecond(), {tx[C] - CircleRadius, tz[CircleLevel]});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {CSecond()}, FloatScaled{3});
    SelectTextColour(RedText);
    Labels(FloatScaled{19}, Italic, {{tx[C], tz[C], -20, -35, "R"}});
}

void Sphere() {
    Select(ThickPen(Red));
    f.Circle(C, SphereRadius);
    EllipseOutline({tx[C], ty[PlanAxis]}, SphereRadius);
}

// The sphere's circles on the cone: chords across the contour generators.
void CirclesOnCone() {
    const double generator1 = f.Slope(S, BaseUpper), generator3 = f.Slope(S, BaseLower);
    const Crossings upperNearAndFar = IntersectLineCircle({tx[C], tz[C]}, SphereRadius, {tx[S], tz[S]}, generator1);
    f.Set(UpperNear, upperNearAndFar.a);
    f.Set(UpperFar, upperNearAndFar.b);
    const Crossings lowerNearAndFar = IntersectLineCircle({tx[C], tz[C]}, SphereRadius, {tx[S], tz[S]}, generator3);
    f.Set(LowerNear, lowerNearAndFar.a);
    f.Set(LowerFar, lowerNearAndFar.b);
    f.Line(ThickPen(Red), UpperNear, LowerNear);
    f.Line(UpperFar, LowerFar);
}

void PointsOneTwoFront() {
    f.Meet(One, UpperNear, -1 / AxisSlope, CircleLevel, 0);
    f.Meet(Two, UpperFar, -1 / AxisSlope, CircleLevel, 0);
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    FrontalPointMarks();
    SelectTextColour(BlackText);
    FrontalPointLabels();
}

// The points on the circle's horizontal view, on the links from 1'' and 2''.
void PointsOnCirclePlan() {
    const double r2 = CircleRadius * CircleRadius;
    ty[HalfChordOne] = ClampedRoot(r2 - (tx[One] - tx[C]) * (tx[One] - tx[C]));
    ty[HalfChordTwo] = ClampedRoot(r2 - (tx[Two] - tx[C]) * (tx[Two] - tx[C]));
    ty[OnePlan] = ty[PlanAxis] + ty[HalfChordOne];
    ty[ThreePlan] = ty[PlanAxis] - ty[HalfChordOne];
    ty[TwoPlan] = ty[PlanAxis] + ty[HalfChordTwo];
    ty[FourPlan] = ty[PlanAxis] - ty[HalfChordTwo];
    Line(ThinPen(Green), f.At(One), Plan1());
    Line(f.At(Two), Plan2());
    PointMarks();
    LabelsOf1234(-15);
}

// The circle split into its hidden (dashed) and visible arcs.
void HiddenAndVisibleArcs() {
    PlanSlopeO1 = Slope(OPrime(), Plan1());
    PlanSlopeO2 = Slope(OPrime(), Plan2());
    PlanSlopeO3 = Slope(OPrime(), Plan3());
    PlanSlopeO4 = Slope(OPrime(), Plan4());
    Select(ThickPen(White));
    CircleWhole();
    CircleFrontal();
    Select(DashedPen(Blue));
    CircleFrontal();
    CircleWhole();
    Select(ThickPen(DarkBlue));
    VisibleArcs();
    PointMarks();
    FrontalPointMarks();
    Dots(ThinPen(DarkBlue), ColorBrush(White), {OSecond()}, FloatScaled{3});
}

// The result alone, without the sphere.
void Result() {
    WhiteRectPx(0, 0, Trunc(tx[AxisEnd]), ScreenHeight);
    ConeCentreLines();
    Select(ThickPen(DarkBlue));
    ConeOutline();
    VisibleArcs();
    BaseArc(1);
    Select(DashedPen(Blue));
    BaseArc(2);
    CircleFrontal();
    CircleWhole();
    Dots(ThinPen(Red), ColorBrush(White), {Plan1(), MovedBy(Plan3(), 0, 1), Plan2(), Plan4(), f.At(One)},
         FloatScaled{3});
    Dots({MovedBy(f.At(Two), 0, 1)}, FloatScaled{2});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {OPrime(), OSecond()}, FloatScaled{3});
    LabelsOf1234(-14);
    FrontalPointLabels();
    Labels(FloatScaled{19}, Italic, {{tx[C], ty[PlanAxis], -5, 3, "O'"}, {tx[C], tz[CircleLevel], -5, -20, "O''"}});
}

const StepRoutine Steps[] = {Given,         CentreC,           RadiusOfSphere,     Sphere,
                             CirclesOnCone, PointsOneTwoFront, PointsOnCirclePlan, HiddenAndVisibleArcs,
                             Result};
static_assert(sizeof Steps / sizeof Steps[0] == StepCount);

}  // namespace

const double& SphereRadius14_3 = SphereRadius;

void Text14_3Page1() { PrintPage(Page1); }
void Text14_3Page2() { PrintPage(Page2); }

void Illustration14_3() { RunStep(Steps); }
