// Problem 14.2: an oblique circular cylinder (horizontal circular bases, a
// frontal axis), the point A on it and the horizontal projection O' of the
// centre of a sphere through A that cuts the cylinder along a circle; find
// O''.  The horizontal section m1 through A and its mirror image m2 about
// the plane through A perpendicular to the axis are the two circles of the
// cylinder through A; m2 is a parallel of the sphere, so the perpendicular
// to its plane through its centre meets the link line of O' in O''.
// Design units: the frontal view's points in the table (X, Y), the plan's
// free points on the bases' centre line.
#include "chapters/ch14/ch14_1.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>

namespace sphere_cutting_oblique_cylinder {
PointTable<PointCount> P;
}  // namespace sphere_cutting_oblique_cylinder
using namespace sphere_cutting_oblique_cylinder;

namespace {

constexpr int StepCount = 8;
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
constexpr Banded Body1 = SteppedHeight(21, 23, 23, 21.5, 21);
constexpr Banded Body2 = SteppedHeight(21, 22, 22, 21.5, 21);

const TextLine Page1Lines[] = {
    {450, 66, "цилиндр. Найти недостающую"},
    {450, 89, "проекцию центра сферы."},
};
// The statement's first two lines: each word and name after the ink of the
// run before, a blank (5 units) apart, the statement six units after its
// heading.
// clang-format off
const SetLine Page1Named[] = {
    {450, 450, 20, BlackText, {{RunFont::Body, 0, "Задача:", 0, GivenBlue},
                               {RunFont::Body, 6, "Точка"},
                               {RunFont::Italic, 5, "A", 0, GivenBlue},
                               {RunFont::Body, 5, "лежит на окружности,"}}},
    {450, 450, 43, BlackText, {{RunFont::Body, 0, "по которой сфера"},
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
const View d(DesignUnits, P, Projection::Plan);  // the frontal view's points; the plan's are free points

// The cylinder's axis (and generators) in the frontal view.
double AxisSlope() { return d.Slope(BaseLeft, TopLeft); }
// The y of A'', on the right generator.
double AFrontY() { return (AX - P[BaseRight].x) * AxisSlope() + P[BaseRight].y; }
Pt APrime() { return {AX, PlanCentreY}; }
Pt ASecond() { return {AX, AFrontY()}; }
Pt OPrime() { return {OX, PlanCentreY}; }
// The left end of m1'' on the left generator (m1 a circle equal to the
// bases), and its horizontal view.
Pt ESecond() { return {AX - 2 * BaseRadius, AFrontY()}; }
Pt EPrime() { return {AX - 2 * BaseRadius, PlanCentreY}; }
// m2'' from A'' to its end, the sphere's parallel.
double FrontSlopeM2() { return Slope(ASecond(), d.Stored(M2End)); }
// The sphere about O'' through A''.
double SphereRadius() { return Distance(d.Stored(OFront), ASecond()); }

// -------------------------------------------------------------- construction
// The cylinder and A', O' given, A'' on its right generator.  N the foot of
// the perpendicular from A'' to the left generator; m2'' the mirror image of
// m1'' through it; O'' where the perpendicular to m2'' through its centre
// meets the link line of O'.
void Construct() {
    d.Set(BaseLeft, LowerBaseX - BaseRadius, BaseY);
    d.Set(BaseRight, LowerBaseX + BaseRadius, BaseY);
    d.Set(TopLeft, P[BaseLeft].x + BaseShift, BaseY - TopRise);
    d.Set(TopRight, P[BaseRight].x + BaseShift, BaseY - TopRise);
    const double axisSlope = AxisSlope();
    P[AxisTop].y = BaseY - AxisTopRise;
    P[AxisTop].x = (P[AxisTop].y - BaseY) / axisSlope + LowerBaseX;
    d.Set(N, Meet(ASecond(), -1 / axisSlope, d.Stored(BaseLeft), axisSlope));
    d.Set(M2End, 2 * P[N].x - ESecond().x, 2 * P[N].y - AFrontY());
    d.Set(M2Centre, Midpoint(ASecond(), d.Stored(M2End)));
    d.Set(OFront, OX, P[M2Centre].y - (OX - P[M2Centre].x) / FrontSlopeM2());
}

// -------------------------------------------------------------------- steps

void MarksA(bool both) {
    Select(ThinPen(DarkBlue));
    d.Dots({ASecond()});
    if (both) d.Dots({APrime()});
}

void Given() {
    Construct();
    SetCaption("    14.2  Сфера,  пересекающая  цилиндр  по  окружности");
    d.ProjectionAxis(BaseY, 350);
    d.Line(EmeraldPen, ASecond(), APrime());
    Select(ThickPen(DarkBlue));
    d.Path({BaseLeft, BaseRight, TopRight, TopLeft, BaseLeft});
    // The upper base, filled white, and the lower one seen through the
    // cylinder: its near half drawn, its far half dashed.
    d.Dots(ThickPen(DarkBlue), ColorBrush(White), {Pt{UpperBaseX, PlanCentreY}}, BaseRadius);
    d.Line(Pt{LowerBaseX, PlanTop}, Pt{UpperBaseX, PlanTop});
    d.Line(Pt{LowerBaseX, PlanBottom}, Pt{UpperBaseX, PlanBottom});
    const Pt lowerBase = {LowerBaseX, PlanCentreY}, lowerTop = {LowerBaseX, PlanTop},
             lowerBottom = {LowerBaseX, PlanBottom};
    d.Arc(lowerBase, BaseRadius, BaseRadius, lowerTop, lowerBottom);
    Select(DashedPen(Blue));
    d.Arc(lowerBase, BaseRadius, BaseRadius, lowerBottom, lowerTop);
    Select(DashDotPen(Black));
    d.Line(Pt{LowerBaseX, BaseY}, d.Stored(AxisTop));
    d.Line(Pt{P[BaseLeft].x - 12, PlanCentreY}, Pt{P[TopRight].x + 15, PlanCentreY});
    d.Line(Pt{LowerBaseX, PlanTop - 10}, Pt{LowerBaseX, PlanBottom + 10});
    d.Line(Pt{UpperBaseX, PlanTop - 10}, Pt{UpperBaseX, PlanBottom + 10});
    d.Dots(ThinPen(Red), ColorBrush(Red), {OPrime()});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {APrime(), ASecond()});
    SelectTextColour(BlackText);
    d.Labels(
        21, Times, Italic,
        {FreeLabel{OPrime(), 10, 0, "O'"}, FreeLabel{APrime(), 10, 2, "A'"}, FreeLabel{ASecond(), 10, -12, "A''"}});
    Text14_2Page1();
}

void Idea() { Text14_2Page2(); }

// m1: the horizontal section through A, a circle equal to the bases.
void SectionM1() {
    d.Line(ThickPen(Red), ASecond(), ESecond());
    d.EllipseOutline(Pt{AX - BaseRadius, PlanCentreY}, BaseRadius);
    MarksA(true);
    d.Labels(21, Times, Italic, {FreeLabel{ESecond(), 5, 1, "m''"}, FreeLabel{EPrime(), -20, 0, "m'"}});
    d.Labels(14, Times, Regular, {FreeLabel{ESecond(), 19, 12, "1"}, FreeLabel{EPrime(), -6, 11, "1"}});
}

// The perpendicular from A'' to the left generator, its foot N.
void FootN() {
    const double axisSlope = AxisSlope();
    d.RightAngleSign(SignOnRoots{d.Stored(N), axisSlope, -1 / axisSlope, 13, {LargerX, LargerX, LargerX}}, 2);
    d.Line(ThickPen(Teal), ASecond(), d.Stored(N));
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {ASecond()});
}

// m2: the left end of m1'' reflected through N, and its centre.
void SectionM2() {
    d.Line(ThickPen(Red), ASecond(), d.Stored(M2End));
    d.EllipseOutline(Pt{P[M2Centre].x + M2PlanNudge, PlanCentreY}, (AX - P[M2End].x) / 2, BaseRadius);
    MarksA(true);
    const Pt m2Plan = {P[M2Centre].x, PlanBottom};
    d.Labels(21, Times, Italic, {{M2End, 10, 2, "m''"}});
    d.Labels(21, Times, Italic, {FreeLabel{m2Plan, 12, -25, "m'"}});
    d.Labels(14, Times, Regular, {{M2End, 24, 13, "2"}});
    d.Labels(14, Times, Regular, {FreeLabel{m2Plan, 26, -14, "2"}});
    Select(ThickPen(Black));
    for (const Pt c : {Midpoint(ESecond(), d.Stored(N)), Midpoint(d.Stored(N), d.Stored(M2End))})
        d.Line(Pt{c.x - 8, c.y}, Pt{c.x + 8, c.y});
}

void CentreOfM2() { d.Dots(ThinPen(Red), ColorBrush(White), {M2Centre}); }

// O'': where the perpendicular to m2'' through its centre meets the link
// line of O'.
void CentreO() {
    const double frontSlopeM2 = FrontSlopeM2();
    d.Line(EmeraldPen, OPrime(), d.Stored(OFront));
    d.Line(ThickPen(Olive), M2Centre, OFront);
    d.Dots(ThinPen(Red), ColorBrush(White), {M2Centre});
    d.Dots(ThinPen(Red), ColorBrush(Red), {d.Stored(OFront), OPrime()});
    d.RightAngleSign(SignOnRoots{d.Stored(M2Centre), -1 / frontSlopeM2, frontSlopeM2, 13, {LargerX, LargerX, LargerX}},
                     2);
    d.Labels(21, Times, Italic, {{OFront, 5, 0, "O''"}});
}

// The sphere: arcs of its two outlines on their left sides.
void Sphere() {
    const double sphereRadius = SphereRadius();
    Select(ThickPen(DarkBlue));
    d.CircleArc(d.Stored(OFront), sphereRadius, 1.0, -1.7, SecondToSecond);
    d.CircleArc(OPrime(), sphereRadius, 1.43, -7.0, SecondToSecond);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {ASecond()});
}

const StepRoutine Steps[] = {Given, Idea, SectionM1, FootN, SectionM2, CentreOfM2, CentreO, Sphere};
static_assert(sizeof Steps / sizeof Steps[0] == StepCount);

}  // namespace

sphere_cutting_oblique_cylinder::Findings sphere_cutting_oblique_cylinder::Found() {
    return {AFrontY(), OX, SphereRadius()};
}

void Text14_2Page1() { PrintPage(Page1); }

void Text14_2Page2() { PrintPage(Page2); }

void Illustration14_2() { RunStep(Steps); }
