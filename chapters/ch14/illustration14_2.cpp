// Problem 14.2: an oblique circular cylinder (horizontal circular bases, a
// frontal axis), the point A on it and the horizontal projection O' of the
// centre of a sphere through A that cuts the cylinder along a circle; find
// O''.  The horizontal section m1 through A and its mirror image m2 about
// the plane through A perpendicular to the axis are the two circles of the
// cylinder through A; m2 is a parallel of the sphere, so the perpendicular
// to its plane through its centre meets the link line of O' in O''.
// Design units: the points in one table of points in space, seen through
// the plan and the frontal view.
#include "chapters/ch14/ch14_1.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>

namespace sphere_cutting_oblique_cylinder {
PointTable<PointCount> P;
}  // namespace sphere_cutting_oblique_cylinder
using namespace sphere_cutting_oblique_cylinder;

namespace {

constexpr double BaseRadius = 75;    // the bases' circles
constexpr double BaseShift = 195;    // from the lower base's centre to the upper one's, across
constexpr double TopRise = 230;      // and up
constexpr double AxisTopRise = 255;  // the axis drawn to this height above the lower base
constexpr double BaseY = 280;        // the lower base in the frontal view, on the axis x
constexpr double PlanCentreY = 442;  // the plan's centre line: the bases' centres, A' and O'
constexpr double LowerBaseX = 30 + BaseRadius;
constexpr double AX = LowerBaseX + BaseShift - BaseRadius;      // A' on the upper base's left end
constexpr double OX = LowerBaseX + BaseShift + BaseRadius - 1;  // O' a unit inside the outline
// The figure draws m2' a unit right of its centre's link line.
constexpr double M2PlanShift = 1;
// The centre lines of the plan: past the outline at the left and right
// ends, and past the bases' circles above and below.
constexpr double CentreLineLeft = 12, CentreLineRight = 15, CentreLineOverBases = 10;
constexpr double HalfTick = 8;  // the ticks on the equal halves of m2''
// The sphere's outlines drawn as arcs between these slopes, on the left.
constexpr double FrontArcFrom = 1.0, FrontArcTo = -1.7, PlanArcFrom = 1.43, PlanArcTo = -7.0;

// ------------------------------------------------------------------ pages
constexpr Banded Body1 = Height15Scaled(21, 23, 23, 21.5, 21);
constexpr Banded Body2 = Height15Scaled(21, 22, 22, 21.5, 21);

const TextLine Page1Lines[] = {
    {450, 66, "цилиндр. Найти недостающую"},
    {450, 89, "проекцию центра сферы."},
};
// The statement's first two lines: each word and name after the ink of the
// run before, a blank (5 units) apart, the statement six units after its
// heading.
// clang-format off
const SetLine Page1Named[] = {
    {450, 20, BlackText, {{RunFont::Body, 0, "Задача:", 0, GivenBlue},
                          {RunFont::Body, 6, "Точка"},
                          {RunFont::Italic, 5, "A", 0, GivenBlue},
                          {RunFont::Body, 5, "лежит на окружности,"}}},
    {450, 43, BlackText, {{RunFont::Body, 0, "по которой сфера"},
                          {RunFont::Italic, 5, "S(O, A)", 0, GivenBlue},
                          {RunFont::Body, 5, "пересекает"}}},
};
// clang-format on
const PageDescription Page1 = {.height = Body1,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .colourAfter = BlackText,
                               .setLines = Page1Named};
MORLIN_PAGE("14.2", Page1);

const TextLine Page2Lines[] = {
    {468, 122, "Данный прямой эллиптический"},
    {451, 145, "цилиндр пересекается по окружностям,"},
    {450, 168, "проходящим через точку A, двумя"},
    {449, 191, "плоскостями, одинаково наклонёнными"},
    {450, 214, "к оси цилиндра, но в разные стороны."},
    {470, 237, "Эти окружности являются параллелями"},
    {452, 260, "искомой сферы. Восставив перпендикуляр"},
    {450, 283, "к плоскости окружности из её центра,"},
    {450, 306, "получим центр искомой сферы."},
};
const PageDescription Page2 = {.height = Body2,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .rule = StatementRule(450, 113)};
MORLIN_PAGE("14.2", Page2);

// ---------------------------------------------------------------- drawing
// One table of points in space: x, the plan y as y, the frontal y as z.
// Every named point lies in the frontal plane of the axis, so its plan is
// on the centre line.
const View front(DesignUnits, P, Projection::Front);
const View plan(DesignUnits, P, Projection::Plan);

// The cylinder's axis (and generators) in the frontal view.
double AxisSlope() { return front.Slope(BaseLeft, TopLeft); }
// m2'' from A'' to its end, the sphere's parallel.
double FrontSlopeM2() { return front.Slope(A, M2End); }
// The sphere about O'' through A''.
double SphereRadius() { return Distance(front.Stored(O), front.Stored(A)); }

// -------------------------------------------------------------- construction
// The cylinder and its bases' centres, A' and O' given, A'' on its right
// generator; m1'' from A'' to the left generator (m1 a circle equal to the
// bases).  N the foot of the perpendicular from A'' to the left generator;
// m2'' the mirror image of m1'' in it; O'' where the perpendicular to m2''
// through its centre meets the link line of O'.
void Construct() {
    P[LowerCentre] = {LowerBaseX, PlanCentreY, BaseY};
    P[UpperCentre] = P[LowerCentre] + Pt3{BaseShift, 0, -TopRise};
    const Pt3 radius = {BaseRadius, 0, 0}, planRadius = {0, BaseRadius, 0};
    P[BaseLeft] = P[LowerCentre] - radius;
    P[BaseRight] = P[LowerCentre] + radius;
    P[TopLeft] = P[UpperCentre] - radius;
    P[TopRight] = P[UpperCentre] + radius;
    P[LowerBack] = P[LowerCentre] - planRadius;
    P[LowerFront] = P[LowerCentre] + planRadius;
    P[UpperBack] = P[UpperCentre] - planRadius;
    P[UpperFront] = P[UpperCentre] + planRadius;
    P[AxisTop] = PointAtZ(P[LowerCentre], P[UpperCentre], BaseY - AxisTopRise);
    P[A] = PointAtX(P[BaseRight], P[TopRight], AX);
    P[E] = P[A] - 2 * radius;
    P[M1Centre] = P[A] - radius;
    front.Set(N, PerpendicularFoot(front.Stored(A), front.Stored(BaseLeft), AxisSlope()));
    front.Set(M2End, MirrorInPoint(front.Stored(E), front.Stored(N)));
    front.Set(M2Centre, Midpoint(front.Stored(A), front.Stored(M2End)));
    front.Set(O, PointAtX(front.Stored(M2Centre), -1 / FrontSlopeM2(), OX));
    for (int p : {N, M2End, M2Centre, O}) P[p].y = PlanCentreY;
    P[M2Front] = {P[M2Centre].x, PlanCentreY + BaseRadius, P[M2Centre].z};
}

// -------------------------------------------------------------------- steps

// A marked in both views, over the lines drawn through it.
void MarksA() {
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {A});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {A});
}

// The labels of the points, in the order the steps set them.
const LabelInView GivenNames[] = {{&plan, {O, 10, 0, "O'"}}, {&plan, {A, 10, 2, "A'"}}, {&front, {A, 10, -12, "A''"}}};
const LabelInView SectionM1Names[] = {{&front, {E, 5, 1, "m''"}}, {&plan, {E, -20, 0, "m'"}}};
const LabelInView SectionM1Indices[] = {{&front, {E, 19, 12, "1"}}, {&plan, {E, -6, 11, "1"}}};
const LabelInView SectionM2Names[] = {{&front, {M2End, 10, 2, "m''"}}, {&plan, {M2Front, 12, -25, "m'"}}};
const LabelInView SectionM2Indices[] = {{&front, {M2End, 24, 13, "2"}}, {&plan, {M2Front, 26, -14, "2"}}};
const LabelInView CentreONames[] = {{&front, {O, 5, 0, "O''"}}};

void Given() {
    Construct();
    SetCaption("    14.2  Сфера,  пересекающая  цилиндр  по  окружности");
    front.ProjectionAxis(BaseY, 350);
    front.Line(EmeraldPen, front.Stored(A), plan.Stored(A));
    front.Path(ThickPen(DarkBlue), {BaseLeft, BaseRight, TopRight, TopLeft, BaseLeft});
    // The upper base, filled white, and the lower one seen through the
    // cylinder: its near half drawn, its far half dashed.
    plan.Dots(ThickPen(DarkBlue), ColorBrush(White), {UpperCentre}, BaseRadius);
    plan.Line(ThickPen(DarkBlue), LowerBack, UpperBack);
    plan.Line(ThickPen(DarkBlue), LowerFront, UpperFront);
    const Pt lowerBase = plan.Stored(LowerCentre), lowerBack = plan.Stored(LowerBack),
             lowerFront = plan.Stored(LowerFront);
    Select(ThickPen(DarkBlue));
    plan.Arc(lowerBase, BaseRadius, BaseRadius, lowerBack, lowerFront);
    Select(DashedPen(Blue));
    plan.Arc(lowerBase, BaseRadius, BaseRadius, lowerFront, lowerBack);
    front.Line(DashDotPen(Black), LowerCentre, AxisTop);
    plan.Line(DashDotPen(Black), Pt{P[BaseLeft].x - CentreLineLeft, PlanCentreY},
              Pt{P[TopRight].x + CentreLineRight, PlanCentreY});
    for (const int centre : {LowerCentre, UpperCentre})
        plan.Line(DashDotPen(Black), plan.Stored(centre) - Pt{0, BaseRadius + CentreLineOverBases},
                  plan.Stored(centre) + Pt{0, BaseRadius + CentreLineOverBases});
    plan.Dot(O, Red);
    MarksA();
    SelectTextColour(BlackText);
    LabelsInViews(21, Times, Italic, GivenNames);
    Text14_2Page1();
}

void Idea() { Text14_2Page2(); }

// m1: the horizontal section through A, a circle equal to the bases.
void SectionM1() {
    front.Line(ThickPen(Red), A, E);
    plan.Circle(ThickPen(Red), plan.Stored(M1Centre), BaseRadius);
    MarksA();
    LabelsInViews(21, Times, Italic, SectionM1Names);
    LabelsInViews(14, Times, Regular, SectionM1Indices);
}

// The perpendicular from A'' to the left generator, its foot N.
void FootN() {
    const double axisSlope = AxisSlope();
    front.RightAngleSign(SignOnRoots{front.Stored(N), axisSlope, -1 / axisSlope, 13, {LargerX, LargerX, LargerX}}, 2);
    front.Line(ThickPen(Teal), A, N);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {A});
}

// m2: the left end of m1'' reflected through N, and its centre.
void SectionM2() {
    front.Line(ThickPen(Red), A, M2End);
    // m2' an ellipse, its semi-axis across half the run of m2'' across.
    plan.Ellipse(ThickPen(Red), plan.Stored(M2Centre) + Pt{M2PlanShift, 0}, (P[A].x - P[M2End].x) / 2, BaseRadius);
    MarksA();
    LabelsInViews(21, Times, Italic, SectionM2Names);
    LabelsInViews(14, Times, Regular, SectionM2Indices);
    // The equal halves E''N'' and N''M2'' ticked.
    for (const Pt c : {Midpoint(front.Stored(E), front.Stored(N)), Midpoint(front.Stored(N), front.Stored(M2End))})
        front.Line(ThickPen(Black), c - Pt{HalfTick, 0}, c + Pt{HalfTick, 0});
}

void CentreOfM2() { front.Dots(ThinPen(Red), ColorBrush(White), {M2Centre}); }

// O'': where the perpendicular to m2'' through its centre meets the link
// line of O'.
void CentreO() {
    const double frontSlopeM2 = FrontSlopeM2();
    front.Line(EmeraldPen, plan.Stored(O), front.Stored(O));
    front.Line(ThickPen(Olive), M2Centre, O);
    front.Dots(ThinPen(Red), ColorBrush(White), {M2Centre});
    front.Dot(O, Red);
    plan.Dot(O, Red);
    front.RightAngleSign(
        SignOnRoots{front.Stored(M2Centre), -1 / frontSlopeM2, frontSlopeM2, 13, {LargerX, LargerX, LargerX}}, 2);
    LabelsInViews(21, Times, Italic, CentreONames);
}

// The sphere: arcs of its two outlines on their left sides.
void Sphere() {
    const double sphereRadius = SphereRadius();
    front.Arc(ThickPen(DarkBlue), front.Stored(O), sphereRadius, FrontArcFrom, FrontArcTo, SecondToSecond);
    plan.Arc(ThickPen(DarkBlue), plan.Stored(O), sphereRadius, PlanArcFrom, PlanArcTo, SecondToSecond);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {A});
}

const StepRoutine Steps[] = {Given, Idea, SectionM1, FootN, SectionM2, CentreOfM2, CentreO, Sphere};

}  // namespace

sphere_cutting_oblique_cylinder::Findings sphere_cutting_oblique_cylinder::Found() {
    return {P[A].z, OX, SphereRadius()};
}

void Text14_2Page1() { PrintPage(Page1); }

void Text14_2Page2() { PrintPage(Page2); }

void Illustration14_2() { RunStep(Steps); }
