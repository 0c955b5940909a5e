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

namespace cone_circle {
PointTable<PointCount> P;
}  // namespace cone_circle
using namespace cone_circle;

namespace {

// The base ellipse of the plan: its semi-axes along x and y.
constexpr double BaseSemiA = 54, BaseSemiB = 101;
constexpr double CircleRadius = 63;                   // the given horizontal circle about O
constexpr double AxisY = 300;                         // the axis X of the two views
constexpr double PlanAxisY = AxisY + BaseSemiB + 30;  // the plan's centre line, through S', O' and the base's centre
// The apex S and the base's upper end in front; C on the axis CFromCircle
// right of the circle's end; the axis drawn AxisOverhang past the base's
// centre and past S.
constexpr double SX = 368, SZ = AxisY - 274, BaseUpperX = 57, BaseUpperZ = AxisY - 220;
constexpr double CFromCircle = 4, AxisOverhang = 20;
// ------------------------------------------------------------------ pages
constexpr Banded Body1 = Height15Scaled(21, 22, 22, 21.5, 21);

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
const View front(DesignUnits, P, Projection::Front);  // the frontal view
const View plan(DesignUnits, P, Projection::Plan);    // the horizontal view

// The circle lies at the height of the base's upper end.
double CircleLevel() { return P[BaseUpper].z; }
// The sphere about C through the circle.
double SphereRadius() { return std::hypot(CircleRadius, P[C].z - CircleLevel()); }

// -------------------------------------------------------------- construction
// The apex S and the base's upper end given, the base's lower end one
// generator from S; the contact points T1, T2 of the contour generators in
// plan; the axis through the base's centre and S; C on it above O; the
// sphere about C through the circle cuts the contour generators, its
// circles on the cone meet the circle's level in 1'' = 3'' and 2'' = 4'',
// and the links from them meet the circle's plan in 1', 3', 2', 4'.
void Construct() {
    P[S] = {SX, PlanAxisY, SZ};
    front.Set(BaseUpper, BaseUpperX, BaseUpperZ);
    const double baseCentreX = P[BaseUpper].x + BaseSemiA;
    const Crossings contact2 = EllipseTangentsFromPoint({baseCentreX, PlanAxisY}, BaseSemiA, BaseSemiB,
                                                        {P[S].x, PlanAxisY});
    plan.Set(T1, contact2.a);
    plan.Set(T2, contact2.a.x, contact2.b.y);
    const double generator = Distance(front.Stored(S), front.Stored(BaseUpper));
    P[BaseLower].x = P[BaseUpper].x + BaseSemiB;
    P[BaseLower].z = P[S].z +
                     ClampedRoot(generator * generator - (P[S].x - P[BaseLower].x) * (P[S].x - P[BaseLower].x));
    // The plan's ellipse about the base's centre, BaseSemiA right of the
    // upper end; in front the centre at the height of the base's middle.
    P[BaseCentre] = {baseCentreX, PlanAxisY, (P[BaseUpper].z + P[BaseLower].z) / 2};
    const double axisSlope = front.Slope(BaseCentre, S);
    P[C].x = baseCentreX + CircleRadius + CFromCircle;
    P[C].y = PlanAxisY;
    front.Set(AxisStart, PointAlong(front.Stored(BaseCentre), axisSlope, AxisOverhang, SmallerX));
    front.Set(AxisEnd, PointAlong(front.Stored(S), axisSlope, AxisOverhang, LargerX));
    front.PointAtX(C, S, axisSlope, P[C].x);
    P[O] = {P[C].x, PlanAxisY, CircleLevel()};
    P[CircleLeft] = P[O] - Pt3{CircleRadius, 0, 0};
    P[CircleRight] = P[O] + Pt3{CircleRadius, 0, 0};
    const double generator1 = front.Slope(S, BaseUpper), generator3 = front.Slope(S, BaseLower);
    const Crossings upperNearAndFar = LineMeetsCircle(front.Stored(C), SphereRadius(), front.Stored(S), generator1);
    front.Set(UpperNear, upperNearAndFar.a);
    front.Set(UpperFar, upperNearAndFar.b);
    const Crossings lowerNearAndFar = LineMeetsCircle(front.Stored(C), SphereRadius(), front.Stored(S), generator3);
    front.Set(LowerNear, lowerNearAndFar.a);
    front.Set(LowerFar, lowerNearAndFar.b);
    front.Meet(One, UpperNear, -1 / axisSlope, BaseUpper, 0);
    front.Meet(Two, UpperFar, -1 / axisSlope, BaseUpper, 0);
    // 1 and 3 (2 and 4) on one link, the circle's half chord in front of
    // and behind the plane of symmetry.
    for (const auto& [near, far] : {std::pair{One, Three}, std::pair{Two, Four}}) {
        const double halfChord = HalfChordAt(CircleRadius, P[near].x - P[C].x);
        P[far] = P[near];
        P[near].y = PlanAxisY + halfChord;
        P[far].y = PlanAxisY - halfChord;
    }
}

// ------------------------------------------------------------------ steps
// The centre lines of the plan run this far past the base and the apex.
constexpr double CentreLineOverhang = 15;
// The figure marks 1' and 2' a unit above their points and 3' and 4' a
// unit below, clear of the circle's line, and 2'' a unit right and below.
constexpr Pt MarkLift = {0, 1}, TwoFrontMark = {1, 1};
// In the result the figure marks 3' a unit below and 2'' a unit below, in a
// dot of radius 2.
constexpr double ResultTwoDot = 2;

// The base's horizontal view: B1 from T1 round the side away from the apex
// to T2, B2 the rest.
void BaseArc(Pen pen, ArcEnds which) {
    const Pt centre = plan.Stored(BaseCentre);
    Select(pen);
    plan.Arc(centre, BaseSemiA, BaseSemiB, Slope(centre, plan.Stored(T1)), Slope(centre, plan.Stored(T2)), which);
}
void CircleFrontal(Pen pen) { front.Line(pen, CircleLeft, CircleRight); }
void CircleWhole(Pen pen) { plan.Circle(pen, plan.Stored(O), CircleRadius); }
void ConeCentreLines() {
    plan.Line(DashDotPen(Black), Pt{P[BaseCentre].x, P[T1].y - CentreLineOverhang},
              Pt{P[BaseCentre].x, P[T2].y + CentreLineOverhang});
    plan.Line(DashDotPen(Black), Pt{P[BaseUpper].x - CentreLineOverhang, PlanAxisY},
              Pt{P[S].x + CentreLineOverhang, PlanAxisY});
    front.Line(DashDotPen(Black), AxisEnd, AxisStart);
}
void ConeOutline(Pen pen) {
    plan.Line(pen, T1, S);
    plan.Line(pen, T2, S);
    front.Path(pen, {S, BaseUpper, BaseLower, S});
}
void VisibleArcs(Pen pen) {
    front.Line(pen, Pt{P[One].x, CircleLevel()}, Pt{P[Two].x, CircleLevel()});  // on the circle's level
    const Pt o = plan.Stored(O);
    plan.Arc(pen, o, CircleRadius, Slope(o, plan.Stored(One)), Slope(o, plan.Stored(Two)), SecondToFirst);
    plan.Arc(pen, o, CircleRadius, Slope(o, plan.Stored(Four)), Slope(o, plan.Stored(Three)), FirstToSecond);
}
void PointMarks() {
    plan.Dots(ThinPen(Red), ColorBrush(White),
              {plan.Stored(One) - MarkLift, plan.Stored(Three) + MarkLift, plan.Stored(Two) - MarkLift,
               plan.Stored(Four) + MarkLift});
}
void FrontalPointMarks() {
    front.Dots(ThinPen(Red), ColorBrush(White), {front.Stored(One), front.Stored(Two) + TwoFrontMark});
}

// The labels of the points, in the order the steps set them.
const LabelInView GivenNames[] = {{&plan, {O, -10, 5, "O'"}}, {&front, {O, -5, -20, "O''"}}};
const LabelInView CentreCNames[] = {{&plan, {O, -10, 5, "O' = C'"}}, {&front, {C, 5, -1, "C''"}}};
const LabelInView RadiusOfSphereNames[] = {{&front, {C, -20, -35, "R"}}};
const TableLabel FrontPointNames[] = {{One, 8, 1, "1''"}, {Two, -19, 1, "2''"}};
const TableLabel PlanPointNames[] = {{Three, 6, -1, "3'"},
                                     {Four, -16, -1, "4'"},
                                     {One, 6, -15, "1'"},
                                     {Two, -15, -15, "2'"}};
// In the result the figure sets 2' a unit lower, O' nearer its point.
const TableLabel ResultPlanPointNames[] = {{Three, 6, -1, "3'"},
                                           {Four, -16, -1, "4'"},
                                           {One, 6, -15, "1'"},
                                           {Two, -15, -14, "2'"}};
const LabelInView ResultNames[] = {{&plan, {O, -5, 3, "O'"}}, {&front, {O, -5, -20, "O''"}}};

void Given() {
    Construct();
    SetCaption("    14.3   Пересечение  окружности  с  конусом");
    ConeCentreLines();
    CircleWhole(ThickPen(DarkBlue));
    CircleFrontal(ThickPen(DarkBlue));
    ConeOutline(ThickPen(DarkBlue));
    BaseArc(ThickPen(DarkBlue), FirstToSecond);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {O});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {O});
    BaseArc(DashedPen(Blue), SecondToFirst);
    SelectTextColour(BlackText);
    LabelsInViews(19, Times, Italic, GivenNames);
    Text14_3Page1();
}

// C'' on the axis above O''; C' coincides with O'.
void CentreC() {
    LineBetweenViews(ThinPen(Green), plan, O, front, C);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {C});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {O});
    LabelsInViews(19, Times, Italic, CentreCNames);
    Text14_3Page2();
}

// The sphere's radius, from C'' to the circle's frontal view; its letter
// is red, and the text colour stays red until the points are named.
void RadiusOfSphere() {
    front.Line(ThickPen(Red), C, CircleLeft);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {C});
    SelectTextColour(RedText);
    LabelsInViews(19, Times, Italic, RadiusOfSphereNames);
}

void Sphere() {
    front.Circle(ThickPen(Red), front.Stored(C), SphereRadius());
    plan.Circle(ThickPen(Red), plan.Stored(O), SphereRadius());
}

// The sphere's circles on the cone: chords across the contour generators.
void CirclesOnCone() {
    front.Line(ThickPen(Red), UpperNear, LowerNear);
    front.Line(ThickPen(Red), UpperFar, LowerFar);
}

// 1'' and 2'' on the circle's level (that of the base's upper end).
void PointsOneTwoFront() {
    FrontalPointMarks();
    SelectTextColour(BlackText);
    front.Labels(16, Times, Regular, FrontPointNames);
}

// The points on the circle's horizontal view, on the links from 1'' and 2''.
void PointsOnCirclePlan() {
    LineBetweenViews(ThinPen(Green), front, One, plan, One);
    LineBetweenViews(ThinPen(Green), front, Two, plan, Two);
    PointMarks();
    plan.Labels(16, Times, Regular, PlanPointNames);
}

// The circle split into its hidden (dashed) and visible arcs: painted out
// and drawn again dashed, its visible arcs over it.
void HiddenAndVisibleArcs() {
    CircleWhole(ThickPen(White));
    CircleFrontal(ThickPen(White));
    CircleFrontal(DashedPen(Blue));
    CircleWhole(DashedPen(Blue));
    VisibleArcs(ThickPen(DarkBlue));
    PointMarks();
    FrontalPointMarks();
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {O});
}

// The result alone, without the sphere: the drawing wiped up to the axis's end.
void Result() {
    front.WhiteBox(OffsetPoint(Pt{0, 0}, 0, 0), AtWindowEdge(Pt{P[AxisEnd].x, 0}, WindowEdge::Bottom));
    ConeCentreLines();
    ConeOutline(ThickPen(DarkBlue));
    VisibleArcs(ThickPen(DarkBlue));
    BaseArc(ThickPen(DarkBlue), FirstToSecond);
    BaseArc(DashedPen(Blue), SecondToFirst);
    CircleFrontal(DashedPen(Blue));
    CircleWhole(DashedPen(Blue));
    plan.Dots(ThinPen(Red), ColorBrush(White),
              {plan.Stored(One), plan.Stored(Three) + MarkLift, plan.Stored(Two), plan.Stored(Four)});
    front.Dots(ThinPen(Red), ColorBrush(White), {One});
    front.Dots(ThinPen(Red), ColorBrush(White), {front.Stored(Two) + MarkLift}, ResultTwoDot);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {O});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {O});
    plan.Labels(16, Times, Regular, ResultPlanPointNames);
    front.Labels(16, Times, Regular, FrontPointNames);
    LabelsInViews(19, Times, Italic, ResultNames);
}

const StepRoutine Steps[] = {Given,         CentreC,           RadiusOfSphere,     Sphere,
                             CirclesOnCone, PointsOneTwoFront, PointsOnCirclePlan, HiddenAndVisibleArcs,
                             Result};

}  // namespace

cone_circle::Findings cone_circle::Found() { return {SphereRadius()}; }

void Text14_3Page1() { PrintPage(Page1); }
void Text14_3Page2() { PrintPage(Page2); }

void Illustration14_3() { RunStep(Steps); }
