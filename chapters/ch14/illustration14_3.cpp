// Problem 14.3: the common points of a right circular cone whose axis is a
// frontal line and a horizontal circle whose centre O lies in the cone's
// frontal plane of symmetry, and the circle's visibility.  The point C of
// the axis above O is the centre of a sphere through the circle; the sphere
// cuts the cone in two circles, seen in the frontal view as segments
// perpendicular to the axis; where they cross the circle's plane lie the
// points 1 to 4.  Design units: a point's frontal view is (X, Z), its
// horizontal view (X, Y).
#include "chapters/ch14/ch14_1.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <algorithm>
#include <cmath>

namespace cone_circle14_3 {
PointTable<PointCount> P;
}  // namespace cone_circle14_3
using namespace cone_circle14_3;

namespace {

// The base ellipse of the plan: its semi-axes along x and y.
constexpr double BaseSemiA = 54, BaseSemiB = 101;
constexpr double CircleRadius = 63;                   // the given horizontal circle about O
constexpr double AxisY = 300;                         // the axis X of the two views
constexpr double PlanAxisY = AxisY + BaseSemiB + 30;  // the plan's centre line, through S', O' and the base's centre
double Generator;                                     // the cone's generator S''1'', its length
double SphereRadius;                                  // the sphere about C through the circle
double PlanSlopeBaseCentreT1;                         // from the base's centre to T1', where the base arc turns
double PlanSlopeBaseCentreT2;                         // ... to T2'
double PlanSlopeO1;                                   // from O' to 1', where the circle's visible arcs end
double PlanSlopeO2;                                   // ... to 2'
double PlanSlopeO3;                                   // ... to 3'
double PlanSlopeO4;                                   // ... to 4'
double AxisSlope;                                     // the cone's axis in the frontal view
double BaseCentreX;                                   // the x of the base's centre
double BaseCentreY;                                   // the y of the base's centre in the frontal view

constexpr int StepCount = 9;

// ------------------------------------------------------------------ pages
constexpr Banded Body1 = SteppedHeight(21, 22, 22, 21.5, 21);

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
const View f(DesignUnits, P, Projection::Front);  // the frontal view
const View h(DesignUnits, P, Projection::Plan);   // the horizontal view

// The circle lies at the height of the base's upper end.
double CircleLevel() { return P[BaseUpper].z; }

Pt ApexPlan() { return {P[S].x, PlanAxisY}; }  // S'
Pt OPrime() { return {P[C].x, PlanAxisY}; }
Pt OSecond() { return {P[C].x, CircleLevel()}; }

// The base's horizontal view: B1 from T1 round the side away from the apex
// to T2, B2 the rest.
void BaseArc(int which) {
    h.EllipseArc(Pt{BaseCentreX, PlanAxisY}, BaseSemiA, BaseSemiB, PlanSlopeBaseCentreT1, PlanSlopeBaseCentreT2, which);
}
void CircleFrontal() { f.Line(Pt{P[C].x - CircleRadius, CircleLevel()}, Pt{P[C].x + CircleRadius, CircleLevel()}); }
void CircleWhole() { h.EllipseOutline(OPrime(), CircleRadius); }
void ConeCentreLines() {
    Select(DashDotPen(Black));
    h.Line(Pt{BaseCentreX, P[T1].y - 15}, Pt{BaseCentreX, P[T2].y + 15});
    h.Line(Pt{P[BaseUpper].x - 15, PlanAxisY}, Pt{P[S].x + 15, PlanAxisY});
    f.Line(AxisEnd, AxisStart);
}
void ConeOutline() {
    h.Line(h.Stored(T1), ApexPlan());
    h.Line(h.Stored(T2), ApexPlan());
    f.Path({S, BaseUpper, BaseLower, S});
}
void VisibleArcs() {
    f.Line(Pt{P[One].x, CircleLevel()}, Pt{P[Two].x, CircleLevel()});
    h.CircleArc(OPrime(), CircleRadius, PlanSlopeO1, PlanSlopeO2, SecondToFirst);
    h.CircleArc(OPrime(), CircleRadius, PlanSlopeO4, PlanSlopeO3, FirstToSecond);
}
// The marks of 1' and 2' a unit above their points, of 3' and 4' a unit
// below, clear of the circle's line.
void PointMarks() {
    const Pt up = {0, 1};
    h.Dots(ThinPen(Red), ColorBrush(White),
           {h.Stored(OnePlan) - up, h.Stored(ThreePlan) + up, h.Stored(TwoPlan) - up, h.Stored(FourPlan) + up});
}
void FrontalPointMarks() { f.Dots({f.Stored(One), f.Stored(Two) + Pt{1, 1}}); }
void LabelsOf1234(double dy2) {
    h.Labels(16, Times, Regular,
             {{ThreePlan, 6, -1, "3'"}, {FourPlan, -16, -1, "4'"}, {OnePlan, 6, -15, "1'"}, {TwoPlan, -15, dy2, "2'"}});
}
void FrontalPointLabels() { f.Labels(16, Times, Regular, {{One, 8, 1, "1''"}, {Two, -19, 1, "2''"}}); }
// O' and O'' with their names.
void NamesOfO(double dxPlan, double dyPlan, const char* planName) {
    LabelFont(19, Times, Italic);
    h.Label(OPrime(), dxPlan, dyPlan, planName);
    f.Label(OSecond(), -5, -20, "O''");
    ReleaseFont();
}

void Given() {
    SetCaption("    14.3   Пересечение  окружности  с  конусом");
    P[S].x = 368;
    P[S].z = AxisY - 274;
    f.Set(BaseUpper, 57, AxisY - 220);
    BaseCentreX = P[BaseUpper].x + BaseSemiA;
    const Crossings contact2 = EllipseTangentsFromPoint(BaseCentreX, PlanAxisY, BaseSemiA, BaseSemiB, P[S].x,
                                                        PlanAxisY);
    h.Set(T1, contact2.a);
    h.Set(T2, contact2.a.x, contact2.b.y);
    PlanSlopeBaseCentreT1 = Slope({BaseCentreX, PlanAxisY}, h.Stored(T1));
    PlanSlopeBaseCentreT2 = Slope({BaseCentreX, PlanAxisY}, h.Stored(T2));
    Generator = Distance(f.Stored(S), f.Stored(BaseUpper));
    P[BaseLower].x = P[BaseUpper].x + BaseSemiB;
    P[BaseLower].z = P[S].z +
                     ClampedRoot(Generator * Generator - (P[S].x - P[BaseLower].x) * (P[S].x - P[BaseLower].x));
    BaseCentreY = (P[BaseUpper].z + P[BaseLower].z) / 2;
    AxisSlope = (P[S].z - BaseCentreY) / (P[S].x - BaseCentreX);
    P[C].x = BaseCentreX + CircleRadius + 4;
    f.Set(AxisStart, PointAlong({BaseCentreX, BaseCentreY}, AxisSlope, 20, SmallerX));
    f.Set(AxisEnd, PointAlong(f.Stored(S), AxisSlope, 20, LargerX));

    ConeCentreLines();
    Select(ThickPen(DarkBlue));
    CircleWhole();
    CircleFrontal();
    ConeOutline();
    BaseArc(1);
    h.Dots(ThinPen(DarkBlue), ColorBrush(White), {OPrime()});
    f.Dots({OSecond()});
    Select(DashedPen(Blue));
    BaseArc(2);
    SelectTextColour(BlackText);
    NamesOfO(-10, 5, "O'");
    Text14_3Page1();
}

// C'' on the axis above O''; C' coincides with O'.
void CentreC() {
    P[C].z = (P[C].x - P[S].x) * AxisSlope + P[S].z;
    LineAcross(ThinPen(Green), h, OPrime(), f, f.Stored(C));
    f.Dots(ThinPen(DarkBlue), ColorBrush(White), {C});
    h.Dots({OPrime()});
    LabelFont(19, Times, Italic);
    h.Label(OPrime(), -10, 5, "O' = C'");
    f.Label(f.Stored(C), 5, -1, "C''");
    ReleaseFont();
    Text14_3Page2();
}

// The sphere's radius, from C'' to the circle's frontal view; its letter
// is red, and the text colour stays red until the points are named.
void RadiusOfSphere() {
    SphereRadius = std::hypot(CircleRadius, P[C].z - CircleLevel());
    f.Line(ThickPen(Red), f.Stored(C), Pt{P[C].x - CircleRadius, CircleLevel()});
    f.Dots(ThinPen(DarkBlue), ColorBrush(White), {C});
    SelectTextColour(RedText);
    f.Labels(19, Times, Italic, {{C, -20, -35, "R"}});
}

void Sphere() {
    Select(ThickPen(Red));
    f.Circle(C, SphereRadius);
    h.EllipseOutline(OPrime(), SphereRadius);
}

// The sphere's circles on the cone: chords across the contour generators.
void CirclesOnCone() {
    const double generator1 = f.Slope(S, BaseUpper), generator3 = f.Slope(S, BaseLower);
    const Crossings upperNearAndFar = IntersectLineCircle(f.Stored(C), SphereRadius, f.Stored(S), generator1);
    f.Set(UpperNear, upperNearAndFar.a);
    f.Set(UpperFar, upperNearAndFar.b);
    const Crossings lowerNearAndFar = IntersectLineCircle(f.Stored(C), SphereRadius, f.Stored(S), generator3);
    f.Set(LowerNear, lowerNearAndFar.a);
    f.Set(LowerFar, lowerNearAndFar.b);
    f.Line(ThickPen(Red), UpperNear, LowerNear);
    f.Line(UpperFar, LowerFar);
}

// 1'' and 2'' on the circle's level (that of the base's upper end).
void PointsOneTwoFront() {
    f.Meet(One, UpperNear, -1 / AxisSlope, BaseUpper, 0);
    f.Meet(Two, UpperFar, -1 / AxisSlope, BaseUpper, 0);
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    FrontalPointMarks();
    SelectTextColour(BlackText);
    FrontalPointLabels();
}

// The points on the circle's horizontal view, on the links from 1'' and 2''.
void PointsOnCirclePlan() {
    const double halfChordOne = HalfChordAt(CircleRadius, P[One].x - P[C].x);
    const double halfChordTwo = HalfChordAt(CircleRadius, P[Two].x - P[C].x);
    h.Set(OnePlan, P[One].x, PlanAxisY + halfChordOne);
    h.Set(ThreePlan, P[One].x, PlanAxisY - halfChordOne);
    h.Set(TwoPlan, P[Two].x, PlanAxisY + halfChordTwo);
    h.Set(FourPlan, P[Two].x, PlanAxisY - halfChordTwo);
    LineAcross(ThinPen(Green), f, One, h, OnePlan);
    LineAcross(f, Two, h, TwoPlan);
    PointMarks();
    LabelsOf1234(-15);
}

// The circle split into its hidden (dashed) and visible arcs.
void HiddenAndVisibleArcs() {
    PlanSlopeO1 = Slope(OPrime(), h.Stored(OnePlan));
    PlanSlopeO2 = Slope(OPrime(), h.Stored(TwoPlan));
    PlanSlopeO3 = Slope(OPrime(), h.Stored(ThreePlan));
    PlanSlopeO4 = Slope(OPrime(), h.Stored(FourPlan));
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
    f.Dots(ThinPen(DarkBlue), ColorBrush(White), {OSecond()});
}

// The result alone, without the sphere: the drawing wiped up to the axis's end.
void Result() {
    Select(ThinPen(White));
    Select(ColorBrush(White));
    f.RectangleToBottomEdge(Pt{0, 0}, P[AxisEnd].x);
    ConeCentreLines();
    Select(ThickPen(DarkBlue));
    ConeOutline();
    VisibleArcs();
    BaseArc(1);
    Select(DashedPen(Blue));
    BaseArc(2);
    CircleFrontal();
    CircleWhole();
    h.Dots(ThinPen(Red), ColorBrush(White),
           {h.Stored(OnePlan), h.Stored(ThreePlan) + Pt{0, 1}, h.Stored(TwoPlan), h.Stored(FourPlan)});
    f.Dots({One});
    f.Dots({f.Stored(Two) + Pt{0, 1}}, 2);
    h.Dots(ThinPen(DarkBlue), ColorBrush(White), {OPrime()});
    f.Dots({OSecond()});
    LabelsOf1234(-14);
    FrontalPointLabels();
    NamesOfO(-5, 3, "O'");
}

const StepRoutine Steps[] = {Given,         CentreC,           RadiusOfSphere,     Sphere,
                             CirclesOnCone, PointsOneTwoFront, PointsOnCirclePlan, HiddenAndVisibleArcs,
                             Result};
static_assert(sizeof Steps / sizeof Steps[0] == StepCount);

}  // namespace

cone_circle14_3::Findings cone_circle14_3::Found() { return {SphereRadius}; }

void Text14_3Page1() { PrintPage(Page1); }
void Text14_3Page2() { PrintPage(Page2); }

void Illustration14_3() { RunStep(Steps); }
