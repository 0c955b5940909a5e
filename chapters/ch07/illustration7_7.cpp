// Illustration 7.7: the cylindrical helix.  The circle of the horizontal
// view is divided into twenty parts and the frontal view into equal heights;
// each press adds one point of the helix in both views with its connection
// line, until it has climbed a turn and a quarter.
#include "chapters/ch07/ch07.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>

namespace {

// The givens, in design units: the axis x, the radius, the bottom and top
// of the frontal view, the centre y of the horizontal view, the rise per
// division, and how far the axes run past the views.
constexpr double AxisX = 180, RadiusOfCylinder = 125, FrontBottomY = 280, FrontTopY = 30, CentreY = 420,
                 RisePerDivision = 10;
constexpr double AxisOverhang = 10, AxisOverTop = 15;
// The circle is divided into twenty parts; the helix climbs a turn and a
// quarter, its points 0 to 25, one division on and one rise up each.
constexpr int DivisionCount = 20, RisesOfHelix = 25;
// The generators of divisions 1 to HalfTurn - 1 are drawn: those of the far
// half coincide with them, those of 0 and HalfTurn with the outline's sides.
constexpr int HalfTurn = DivisionCount / 2;
// The helix done, the figure takes this many more presses, drawing nothing.
constexpr int IdlePresses = 9;
// The rule left of the formulas, at this x between these heights.
constexpr double FormulaRuleX = 485, FormulaRuleTop = 420, FormulaRuleBottom = 468;

// The divisions of the circle (their generators' feet on the frontal
// view's bottom), and the helix's points, point n over division n mod 20.
constexpr PointFamily Division{0, DivisionCount}, OnHelix{Division.End(), RisesOfHelix + 1};
PointTable<OnHelix.End()> P;
const View plan(DesignUnits, P, Projection::Plan);
const View front(DesignUnits, P, Projection::Front);

void Construct() {
    for (int k = 0; k < DivisionCount; ++k)
        P[Division(k)] = {AxisX + RadiusOfCylinder * std::cos(k * Pi * (2.0 / DivisionCount)),
                          CentreY - RadiusOfCylinder * std::sin(k * Pi * (2.0 / DivisionCount)), FrontBottomY};
    for (int n = 0; n <= RisesOfHelix; ++n) {
        P[OnHelix(n)] = P[Division(n % DivisionCount)];
        P[OnHelix(n)].z = FrontBottomY - n * RisePerDivision;
    }
}

// The dash-dot axis of the cylinder through both views and the plan's
// horizontal centre line.
void Axes() {
    Select(DashDotPen(Black));
    front.Line(Pt{AxisX, CentreY + RadiusOfCylinder + AxisOverhang}, Pt{AxisX, FrontTopY - AxisOverTop});
    plan.Line(Pt{AxisX - RadiusOfCylinder - AxisOverhang, CentreY},
              Pt{AxisX + RadiusOfCylinder + AxisOverhang, CentreY});
}

// The cylinder's outline in the frontal view.
void FrontOutline(Pen pen) {
    front.Path(pen, {Pt{AxisX - RadiusOfCylinder, FrontTopY}, Pt{AxisX + RadiusOfCylinder, FrontTopY},
                     Pt{AxisX + RadiusOfCylinder, FrontBottomY}, Pt{AxisX - RadiusOfCylinder, FrontBottomY},
                     Pt{AxisX - RadiusOfCylinder, FrontTopY}});
}

void HelixViews(bool thickRectangle) {
    FrontOutline(thickRectangle ? ThickPen(DarkBlue) : ThinPen(DarkBlue));
    Select(ThickPen(DarkBlue));
    plan.Circle(Pt{AxisX, CentreY}, RadiusOfCylinder);
    Axes();
}

// The division marks on the circle and the generators through the
// divisions of the near half, in the pen in force.
void DivisionMarks() {
    for (int k : Division) plan.Dots({k});
    for (int k = 1; k < HalfTurn; ++k) front.Line(front.Stored(Division(k)), Pt{P[Division(k)].x, FrontTopY});
}

// The height line of the helix's point n across the frontal view.
void HeightLine(int n) {
    const double z = P[OnHelix(n)].z;
    front.Line(Pt{AxisX - RadiusOfCylinder, z}, Pt{AxisX + RadiusOfCylinder, z});
}

// All that stays drawn once the helix's points 0 to `last` are placed and
// their links erased, in the order the presses drew it: the views, the
// division marks and generators, and each point's height line under its
// settled marks.  A point's mark in the plan is a division's mark again.
void WhatStays(int last) {
    HelixViews(true);
    Select(ThinPen(DarkBlue));
    DivisionMarks();
    front.Dots({OnHelix(0)});
    for (int n = 1; n <= last; ++n) {
        HeightLine(n);
        front.Dots({OnHelix(n)});
    }
}

// Division k's link line erased once the points 0 to `last` are placed.  The
// white pen runs from the division's mark up to the frontal view's foot and
// wipes whatever it crosses: the circle, the plan's centre line, the axis,
// the marks on the circle, the outline's bottom edge and the generators'
// feet; so all that stays is drawn again after it, in its order.
void EraseLink(int k, int last) {
    TwoViewLink(ThinPen(White), plan, front, Division(k));
    WhatStays(last);
}

const TextLine PageLines[] = {
    {405, 300, "Цилиндрическая винтовая линия постоян-"},
    {370, 323, "ного шага образуется сложением враще-"},
    {370, 346, "ния вокруг оси и перпендикулярного ему"},
    {369, 369, "перемещения — двух равномерных движе-"},
    {369, 392, "ний. Уравнение гелисы"},
    {405, 471, "Гелису строят по равноотстоящим обра-"},
    {370, 494, "зующим и параллелям прямого кругового"},
};
// The text in black, then the formulas in blue as set lines, the Greek
// letters in the Symbol face: φ a blank after "cos" and "sin" and after the
// bracket, π touching the 2 it follows, a comma, a bracket or a full stop
// touching what it follows; the radius R after the words of the last line,
// a blank after their ink; black again after.
constexpr Banded FormulaHeight = FixedHeight(24);
constexpr SetFont Formula = SetFont(FormulaHeight, Times, Italic), Greek = SetFont(FormulaHeight, Symbol, Italic);
// clang-format off
const SetLine PageSetLines[] = {
    {500, 418, BlueText, {{Formula, 0, "x = R cos"}, {Greek, 6, "j", -1},
                          {Formula, 1, ",  y = R sin"}, {Greek, 6, "j", -1},
                          {Formula, 1, ","}}},
    {500, 445, BlueText, {{Formula, 0, "z = (h / 2"}, {Greek, 1, "p", -2},
                          {Formula, 1, ")"}, {Greek, 5, "j", -2},
                          {Formula, 1, "."}}},
    {370, 517, BlackText, {{RunFont::Body, 0, "цилиндра радиуса"}, {Formula, 5, "R.", -1, BlueText}}},
};
// clang-format on
const PageDescription Page1 = {.height = FixedHeight(22),
                               .colour = BlackText,
                               .lines = PageLines,
                               .title = {550, 270, "Гелиса", 26, BlueText},
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText,
                               .setLines = PageSetLines};
MORLIN_PAGE("7.7", Page1);

}  // namespace

void Text7_7Page1() {
    if (!PrintPage(Page1)) return;
    plan.Line(ThinPen(Black), Pt{FormulaRuleX, FormulaRuleTop}, Pt{FormulaRuleX, FormulaRuleBottom});
}

namespace {

void Given() {
    SetCaption("    7.7  Винтовая  линия");
    Construct();
    HelixViews(true);
    Text7_7Page1();
}

void Divisions() {
    Select(ThinPen(DarkBlue));
    DivisionMarks();
}

void FirstPoint() {
    Select(ThinPen(Red));
    plan.Dots({OnHelix(0)});
    front.Dots({OnHelix(0)});
    TwoViewLink(ThinPen(Green), plan, front, Division(0));
}

// A press a NextPoint: the point n of the helix (FirstPoint drew point 0),
// one division on and one rise up; the point before goes back to the pen of
// the points placed.
void NextPoint() {
    const int n = StepRepeat() + 1, i = OnHelix(n), previous = OnHelix(n - 1);
    EraseLink((n - 1) % DivisionCount, n - 1);
    Select(ThinPen(DarkBlue));
    front.Dots({previous});
    plan.Dots({previous});
    Select(ThinPen(Red));
    front.Dots({i});
    plan.Dots({i});
    Select(ThinPen(DarkBlue));
    HeightLine(n);
    TwoViewLink(ThinPen(Green), plan, front, Division(n % DivisionCount));
    Select(ThinPen(Red));
    front.Dots({i});
    plan.Dots({i});
}

void Helix() {
    ClearScreen();
    HelixViews(false);
    Select(ThickPen(DarkBlue));
    front.Line(OnHelix(0), OnHelix(1));
    for (int n = 2; n <= RisesOfHelix; ++n) front.PathTo(OnHelix(n));
    Select(ThinPen(DarkBlue));
    for (int k : Division) plan.Dots({k});
    for (int n : OnHelix) front.Dots({n});
    Text7_7Page1();
}

// The helix a point a press; its last presses (IdlePresses) draw nothing.
constexpr StepRoutine Opening[] = {Given, Divisions, FirstPoint};
constexpr StepRoutine EachPoint[] = {NextPoint};
constexpr StepRoutine Closing[] = {Helix};
constexpr auto Drawn = StepsWithRepeatedGroup<RisesOfHelix>(Opening, EachPoint, Closing);
constexpr auto Steps = StepsThenIdlePresses<IdlePresses>(Drawn);

}  // namespace

void Illustration7_7() { RunStep(Steps); }
