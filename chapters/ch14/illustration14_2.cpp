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
constexpr double BaseShift = 195;    // from the lower base's centre to the upper one's
constexpr double BaseY = 280;        // the lower base in the frontal view, on the axis x
constexpr double PlanCentreY = 442;  // the plan's centre line: the bases' centres, A' and O'
constexpr double LowerBaseX = 30 + BaseRadius;
constexpr double UpperBaseX = LowerBaseX + BaseShift;
constexpr double PlanTop = PlanCentreY - BaseRadius;     // the plan's outline above the centre line
constexpr double PlanBottom = PlanCentreY + BaseRadius;  // and below it
constexpr double AX = UpperBaseX - BaseRadius;           // the x of A
constexpr double OX = UpperBaseX + BaseRadius - 1;       // the x of O, a unit inside the outline
constexpr double TopRise = 230, AxisTopRise = 255;       // the upper base and the axis's end above BaseY
constexpr double M2PlanNudge = 1;                        // m2' drawn a unit right of its centre's link line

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
// The cylinder, A' and O' given, A'' on its right generator; m1'' from A''
// to the left generator (m1 a circle equal to the bases).  N the foot of
// the perpendicular from A'' to the left generator; m2'' the mirror image of
// m1'' through it; O'' where the perpendicular to m2'' through its centre
// meets the link line of O'.
void Construct() {
    front.Set(BaseLeft, LowerBaseX - BaseRadius, BaseY);
    front.Set(BaseRight, LowerBaseX + BaseRadius, BaseY);
    front.Set(TopLeft, P[BaseLeft].x + BaseShift, BaseY - TopRise);
    front.Set(TopRight, P[BaseRight].x + BaseShift, BaseY - TopRise);
    const double axisSlope = AxisSlope();
    P[AxisTop].z = BaseY - AxisTopRise;
    P[AxisTop].x = (P[AxisTop].z - BaseY) / axisSlope + LowerBaseX;
    front.Set(A, AX, (AX - P[BaseRight].x) * axisSlope + P[BaseRight].z);
    front.Set(E, AX - 2 * BaseRadius, P[A].z);
    front.Set(N, Meet(front.Stored(A), -1 / axisSlope, front.Stored(BaseLeft), axisSlope));
    front.Set(M2End, 2 * P[N].x - P[E].x, 2 * P[N].z - P[A].z);
    front.Set(M2Centre, Midpoint(front.Stored(A), front.Stored(M2End)));
    front.Set(O, OX, P[M2Centre].z - (OX - P[M2Centre].x) / FrontSlopeM2());
    for (int p : {BaseLeft, BaseRight, TopLeft, TopRight, AxisTop, A, E, N, M2End, M2Centre, O}) P[p].y = PlanCentreY;
}

// -------------------------------------------------------------------- steps

void MarksA(bool both) {
    Select(ThinPen(DarkBlue));
    front.Dots({A});
    if (both) plan.Dots({A});
}

// The labels of the points, in the order the steps set them.
const LabelInView GivenNames[] = {{&plan, {O, 10, 0, "O'"}}, {&plan, {A, 10, 2, "A'"}}, {&front, {A, 10, -12, "A''"}}};
const LabelInView SectionM1Names[] = {{&front, {E, 5, 1, "m''"}}, {&plan, {E, -20, 0, "m'"}}};
const LabelInView SectionM1Indices[] = {{&front, {E, 19, 12, "1"}}, {&plan, {E, -6, 11, "1"}}};
const LabelInView SectionM2Names[] = {{&front, {M2End, 10, 2, "m''"}}};
const LabelInView SectionM2Indices[] = {{&front, {M2End, 24, 13, "2"}}};
const LabelInView CentreONames[] = {{&front, {O, 5, 0, "O''"}}};

void Given() {
    Construct();
    SetCaption("    14.2  Сфера,  пересекающая  цилиндр  по  окружности");
    front.ProjectionAxis(BaseY, 350);
    front.Line(EmeraldPen, front.Stored(A), plan.Stored(A));
    front.Path(ThickPen(DarkBlue), {BaseLeft, BaseRight, TopRight, TopLeft, BaseLeft});
    // The upper base, filled white, and the lower one seen through the
    // cylinder: its near half drawn, its far half dashed.
    plan.Dots(ThickPen(DarkBlue), ColorBrush(White), {Pt{UpperBaseX, PlanCentreY}}, BaseRadius);
    plan.Line(Pt{LowerBaseX, PlanTop}, Pt{UpperBaseX, PlanTop});
    plan.Line(Pt{LowerBaseX, PlanBottom}, Pt{UpperBaseX, PlanBottom});
    const Pt lowerBase = {LowerBaseX, PlanCentreY}, lowerTop = {LowerBaseX, PlanTop},
             lowerBottom = {LowerBaseX, PlanBottom};
    plan.Arc(lowerBase, BaseRadius, BaseRadius, lowerTop, lowerBottom);
    Select(DashedPen(Blue));
    plan.Arc(lowerBase, BaseRadius, BaseRadius, lowerBottom, lowerTop);
    front.Line(DashDotPen(Black), Pt{LowerBaseX, BaseY}, front.Stored(AxisTop));
    plan.Line(DashDotPen(Black), Pt{P[BaseLeft].x - 12, PlanCentreY}, Pt{P[TopRight].x + 15, PlanCentreY});
    plan.Line(DashDotPen(Black), Pt{LowerBaseX, PlanTop - 10}, Pt{LowerBaseX, PlanBottom + 10});
    plan.Line(DashDotPen(Black), Pt{UpperBaseX, PlanTop - 10}, Pt{UpperBaseX, PlanBottom + 10});
    plan.Dot(O, Red);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {A});
    front.Dots({A});
    SelectTextColour(BlackText);
    LabelsInViews(21, Times, Italic, GivenNames);
    Text14_2Page1();
}

void Idea() { Text14_2Page2(); }

// m1: the horizontal section through A, a circle equal to the bases.
void SectionM1() {
    front.Line(ThickPen(Red), A, E);
    plan.Circle(Pt{AX - BaseRadius, PlanCentreY}, BaseRadius);
    MarksA(true);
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
    plan.Ellipse(Pt{P[M2Centre].x + M2PlanNudge, PlanCentreY}, (AX - P[M2End].x) / 2, BaseRadius);
    MarksA(true);
    const Pt m2Plan = {P[M2Centre].x, PlanBottom};
    LabelsInViews(21, Times, Italic, SectionM2Names);
    plan.Labels(21, Times, Italic, {FreeLabel{m2Plan, 12, -25, "m'"}});
    LabelsInViews(14, Times, Regular, SectionM2Indices);
    plan.Labels(14, Times, Regular, {FreeLabel{m2Plan, 26, -14, "2"}});
    // The equal halves E''N'' and N''M2'' ticked.
    Select(ThickPen(Black));
    for (const Pt c : {Midpoint(front.Stored(E), front.Stored(N)), Midpoint(front.Stored(N), front.Stored(M2End))})
        front.Line(Pt{c.x - 8, c.y}, Pt{c.x + 8, c.y});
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
    plan.Dots({O});
    front.RightAngleSign(
        SignOnRoots{front.Stored(M2Centre), -1 / frontSlopeM2, frontSlopeM2, 13, {LargerX, LargerX, LargerX}}, 2);
    LabelsInViews(21, Times, Italic, CentreONames);
}

// The sphere: arcs of its two outlines on their left sides.
void Sphere() {
    const double sphereRadius = SphereRadius();
    Select(ThickPen(DarkBlue));
    front.Arc(front.Stored(O), sphereRadius, 1.0, -1.7, SecondToSecond);
    plan.Arc(plan.Stored(O), sphereRadius, 1.43, -7.0, SecondToSecond);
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
