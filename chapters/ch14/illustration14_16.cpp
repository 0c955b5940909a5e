// Problem 14.16: a plane through the line a that cuts a vertical cylinder
// in an ellipse with axes in the ratio 2 : 3.  The section drawn edge-on
// from B on the left outline to C on the right gives the plane's
// inclination θ; the cone with apex A on a, a vertical axis and generators
// at θ is touched by the sought plane, which holds the horizontal b through
// the point 1 where a meets the cone's base plane, tangent to the base at 2.
// Design units: X the x, Z the frontal y, Y the horizontal y; no axis.
#include "chapters/ch14/ch14_1.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>

namespace cylinder_section {
PointTable<PointCount> P;
}  // namespace cylinder_section
using namespace cylinder_section;

namespace {

// ------------------------------------------------------------------ givens
// The design y the given points' heights (up) and depths (down) are
// measured from (the cylinder stands on it) and the design units of a unit
// of the construction; the cylinder: its radius, its left outline's x, its
// top's design y, its plan's centre this far below its foot; A and the end
// of a: A by its x, its height above the cylinder's top and its depth above
// the plan's centre, the end of a by its offsets from A (x, depth, height).
constexpr double GroundY = 200, Unit = 2;
constexpr double Radius = 30 * Unit, CylinderLeft = 275, CylinderTop = GroundY - 180, PlanBelow = 40 * Unit;
constexpr double AX = 145, AHeight = 50 * Unit, AFromPlanCentre = -10 * Unit;
constexpr Pt3 AEndFromA = {60 * Unit, Radius + 10 * Unit, -20 * Unit};
// B on the left outline this share of the way down from the top; the cone's
// base plane's design y; b drawn on past 2 to this share of 1-2.
constexpr double BShareDown = 0.6, ConeBaseZ = 160, BReach = 1.8;
// How the drawing shows them: the centre lines this far past the outlines;
// the arc θ's radius and the angle it is drawn for, its base line's length;
// the ratio 2 : 3 of the section's axes written beside the axis.
// The figure draws the arc θ for 30°, the section's inclination
// atan(√5 / 4) = 29.2° rounded to the degree.
constexpr double CentreLinePast = 10, ThetaArcRadius = 30, ThetaDrawnDegrees = 30, ThetaBaseLength = 52;
constexpr Pt MinorAxisLabel = {345, 182}, MajorAxisLabel = {345, 91};

// ------------------------------------------------------------------ pages

const TextLine Page1Heading[] = {{437, 10, "Задача:"}};
// clang-format off
const SetLine Page1Lines[] = {
    {499, 10, BlackText, {{RunFont::Body, 0, "Через прямую"}, WithinBlanks(RunFont::Italic, " a", 0, GivenBlue),
                          WithinBlanks(RunFont::Body, " провести")}},
    {437, 30, BlackText, {{RunFont::Body, 0, "плоскость, пересекающую цилиндр по"}}},
    {437, 50, BlackText, {{RunFont::Body, 0, "эллипсу с отношением осей"},
                          WithinBlanks(RunFont::Body, " 2 : 3.", 0, GivenBlue)}},
};
// clang-format on
constexpr RunStyle Page1Runs = {.italic = 21, .space = RunSpace::OneBlank};
const PageDescription Page1 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText,
                               .heading = Page1Heading,
                               .headingColour = GivenBlue,
                               .rule = StatementRule(437, 75),
                               .runStyle = Page1Runs,
                               .setLines = Page1Lines};
MORLIN_PAGE("14.16", Page1);

// clang-format off
const TextLine Page2Lines[] = {
    {458, 80, "Чтобы найти наклон секущей плоско-"},
    {440, 100, "сти, построим преобразованное положе-"},
    {440, 120, "ние цилиндра, при котором эллипс"},
    {440, 140, "станет проецирующей фигурой: выбе-"},
    {440, 160, "рем произвольно точку B на очерковой"},
    {440, 180, "образующей цилиндра и проведём се-"},
    {440, 200, "чение с сохранением пропорции осей."},
    {440, 220, "Так найдём угол наклона секущей"},
    {440, 240, "плоскости к горизонтальной плоскости"},
    {440, 260, "проекций."},
};
// clang-format on
const PageDescription Page2 = {Ch14Body, BlackText, Page2Lines};
MORLIN_PAGE("14.16", Page2);

// clang-format off
const SetLine Page3Lines[] = {
    {458, 280, BlackText, {{RunFont::Body, 0, "Найдя угол наклона"}, WithinBlanks(RunFont::Symbol, " q"),
                           WithinBlanks(RunFont::Body, " плоскости")}},
    {440, 300, BlackText, {{RunFont::Body, 0, "эллипса к плоскости"}, WithinBlanks(RunFont::Symbol, " P"),
                           {RunFont::Index, 0.5, "1", 10}, {RunFont::Body, 0.5, ", проведём"}}},
    {440, 320, BlackText, {{RunFont::Body, 0, "через"}, WithinBlanks(RunFont::Italic, " a"),
                           WithinBlanks(RunFont::Body, " искомую плоскость, касательную")}},
    {440, 340, BlackText, {{RunFont::Body, 0, "к конусу, образующие которого наклонены"}}},
    {440, 360, BlackText, {{RunFont::Body, 0, "к плоскости"}, WithinBlanks(RunFont::Symbol, " P"),
                           {RunFont::Index, 0.5, "1", PlaneIndexDrop}, WithinBlanks(RunFont::Body, " под углом"),
                           WithinBlanks(RunFont::Symbol, " q,")}},
    {440, 380, BlackText, {{RunFont::Body, 0, "а вершина лежит на прямой"}, WithinBlanks(RunFont::Italic, " a,")}},
    {440, 400, BlackText, {{RunFont::Body, 0, "например, в точке A."}}},
};
// clang-format on
constexpr RunStyle Page3Runs = {.sign = 21, .index = 14, .italic = 21, .space = RunSpace::OneBlank};
const PageDescription Page3 = ProblemPage(Page3Lines, {.runStyle = Page3Runs});
MORLIN_PAGE("14.16", Page3);

const TextLine Page4Lines[] = {
    {458, 440, "Искомую плоскость можно провести"},
    {440, 460, "двумя способами, так как точку 2 можно"},
    {440, 480, "выбрать двумя способами."},
};
const PageDescription Page4 = {Ch14Body, BlackText, Page4Lines};
MORLIN_PAGE("14.16", Page4);

// ---------------------------------------------------------------- drawing

const View plan(DesignUnits, P, Projection::Plan);
const View front(DesignUnits, P, Projection::Front);

// Read off the table: the radius of the cone's base.
double ConeBaseRadius() { return P[A].x - P[BaseLeft].x; }

// -------------------------------------------------------------- construction
// B on the left outline, C on the right one at the rise R·√5/2 across the
// width 2R (the section's axes 2 : 3); the cone about A with generators at
// θ = B''C'' to the base plane; 1 = a ∩ the base plane; b through 1
// tangent to the base at 2.
void Construct() {
    P[OutlineTop] = {CylinderLeft, GroundY + Radius + PlanBelow, CylinderTop};
    front.Set(OutlineBottom, CylinderLeft + 2 * Radius, GroundY);
    plan.Set(Axis, CylinderLeft + Radius, P[OutlineTop].y);
    P[A] = {AX, P[OutlineTop].y + AFromPlanCentre, CylinderTop + AHeight};
    P[LineAEnd] = P[A] + AEndFromA;
    front.Set(B, CylinderLeft, (1 - BShareDown) * CylinderTop + BShareDown * GroundY);
    front.Set(C, P[OutlineBottom].x, P[B].z - Radius * std::sqrt(5.0) / 2);
    front.Set(BaseLeft, Meet(front.Stored(A), front.Slope(B, C), {0, ConeBaseZ}, 0));
    front.Set(BaseRight, AX + ConeBaseRadius(), ConeBaseZ);
    front.Set(One, Meet(front.Stored(A), front.Slope(A, LineAEnd), front.Stored(BaseLeft), 0));
    plan.PointAtX(One, A, plan.Slope(A, LineAEnd), P[One].x);
    const double r = ConeBaseRadius();
    plan.Set(Two, EllipseTangentsFromPoint(plan.Stored(A), r, r, plan.Stored(One)).a);
    P[Two].z = ConeBaseZ;
    plan.Set(LineBEnd, PointAt(plan.Stored(One), plan.Stored(Two), BReach));
    P[LineBEnd].z = ConeBaseZ;
}

// -------------------------------------------------------------------- steps
// The pens of the points' marks (dots white inside): the given points and
// those found on them, B and C, and 2 on b.
constexpr Pen GivenMark = ThinPen(DarkBlue), FoundMark = ThinPen(Red), LineBMark = ThinPen(Teal);

// The labels of the points, in the order the steps set them.
const LabelInView GivenNames[] = {{&front, {A, 80, -53, "a''"}},
                                  {&plan, {A, 80, 73, "a'"}},
                                  {&front, {A, -5, -25, "A''"}},
                                  {&plan, {A, -7, 8, "A'"}}};
const TableLabel PointBNames[] = {{B, 5, 3, "B''"}};
const TableLabel PointCNames[] = {{C, 5, 3, "C''"}};
const LabelInView PointOneNames[] = {{&front, {One, 0, -20, "1''"}}, {&plan, {One, 5, -18, "1'"}}};
const LabelInView PointTwoNames[] = {{&front, {Two, 0, -20, "2''"}}, {&plan, {Two, 5, -18, "2'"}}};
const LabelInView LineBNames[] = {{&front, {LineBEnd, -10, -22, "b''"}}, {&plan, {LineBEnd, -10, -23, "b'"}}};

// The angle θ at a point of the front, drawn for ThetaDrawnDegrees, and
// its letter.
void Theta(int at) {
    front.Arc(ThinPen(Black), front.Stored(at), ThetaArcRadius, 0, -std::tan(Radians(ThetaDrawnDegrees)), FirstToFirst);
    SelectTextColour(BlackText);
    front.Labels(19, Symbol, Regular, {{at, 33, -20, "q"}});
}

void Given() {
    Construct();
    SetCaption("    14.16  Сечение  цилиндра");
    front.Rectangle(ThickPen(DarkBlue), ColorBrush(White), front.Stored(OutlineTop), front.Stored(OutlineBottom));
    plan.Dots(ThickPen(DarkBlue), ColorBrush(White), {Axis}, Radius);
    front.Line(ThickPen(DarkBlue), A, LineAEnd);
    plan.Line(ThickPen(DarkBlue), A, LineAEnd);
    TwoViewLink(ThinPen(DarkGreen), plan, front, A);
    front.Dots(GivenMark, ColorBrush(White), {A});
    plan.Dots(GivenMark, ColorBrush(White), {A});
    plan.Line(DashDotPen(Black), Pt{P[Axis].x, CylinderTop - CentreLinePast},
              Pt{P[Axis].x, P[Axis].y + Radius + CentreLinePast});
    plan.Line(DashDotPen(Black), Pt{CylinderLeft - CentreLinePast, P[Axis].y},
              Pt{P[OutlineBottom].x + CentreLinePast, P[Axis].y});
    SelectTextColour(BlackText);
    LabelsInViews(19, Times, Italic, GivenNames);
    Text14_16Page1();
}

// B on the left outline generator, at 0.6 of its height.
void PointB() {
    front.Dots(FoundMark, ColorBrush(White), {B});
    front.Labels(19, Times, Italic, PointBNames);
    Text14_16Page2();
}

// The section edge-on: the rise across the width 2R is R·√5/2.
void SectionEdgeOn() {
    front.Line(ThickPen(Red), B, C);
    front.Dots(FoundMark, ColorBrush(White), {B, C});
    front.Labels(19, Times, Italic, PointCNames);
    SelectTextColour(GivenBlue);
    front.Labels(16, Times, Regular, {{MinorAxisLabel, 0, 0, "2"}});
    SelectTextColour(RedText);
    front.Labels(16, Times, Regular, {{MajorAxisLabel, 0, 0, "3"}});
}

void AngleTheta() {
    front.Line(ThinPen(Black), front.Stored(B), front.Stored(B) + Pt{ThetaBaseLength, 0});
    Theta(B);
    front.Dots(FoundMark, ColorBrush(White), {B});
}

// The cone with apex A and generators at θ.
void ConeAboutA() {
    front.Line(ThickPen(DarkBlue), A, BaseLeft);
    front.Line(ThickPen(DarkBlue), A, BaseRight);
    plan.Circle(ThickPen(DarkBlue), plan.Stored(A), ConeBaseRadius());
    front.Line(ThickPen(DarkBlue), BaseLeft, BaseRight);
    front.Dots(GivenMark, ColorBrush(White), {A});
    Theta(BaseLeft);
    Text14_16Page3();
}

// 1, where a meets the cone's base plane.
void PointOne() {
    front.Line(ThickPen(DarkBlue), A, One);
    plan.Line(ThickPen(DarkBlue), A, One);
    TwoViewLink(ThinPen(DarkGreen), plan, front, One);
    front.Dots(GivenMark, ColorBrush(White), {One, A});
    plan.Dots(GivenMark, ColorBrush(White), {One, A});
    LabelsInViews(16, Times, Regular, PointOneNames);
}

// b: through 1, tangent to the base circle at 2 (the larger-x tangent).
void LineB() {
    plan.Line(ThickPen(Teal), One, LineBEnd);
    front.Line(ThickPen(Teal), One, LineBEnd);
    TwoViewLink(ThinPen(DarkGreen), plan, front, Two);
    front.Dots(GivenMark, ColorBrush(White), {One});
    plan.Dots(GivenMark, ColorBrush(White), {One});
    plan.Dots(LineBMark, ColorBrush(White), {Two});
    front.Dots(LineBMark, ColorBrush(White), {Two});
    LabelsInViews(16, Times, Regular, PointTwoNames);
}

void Result() {
    LabelsInViews(19, Times, Italic, LineBNames);
    Text14_16Page4();
}

const StepRoutine Steps[] = {Given, PointB, SectionEdgeOn, AngleTheta, ConeAboutA, PointOne, LineB, Result};

}  // namespace

void Text14_16Page1() { PrintPage(Page1); }

void Text14_16Page2() { PrintPage(Page2); }

void Text14_16Page3() { PrintPage(Page3); }

void Text14_16Page4() { PrintPage(Page4); }

void Illustration14_16() { RunStep(Steps); }
