// Illustration 7.7: the cylindrical helix.  The circle of the horizontal
// view is divided into twenty parts and the frontal view into equal heights;
// each press adds one point of the helix in both views with its connection
// line, until it has climbed a turn and a quarter.
#include "chapters/ch07/ch07.h"
#include "kit/drawing.h"

#include <cmath>

namespace {

constexpr int StepCount = 38;

// The views in design units: the axis x, the radius, the bottom and top of
// the frontal view, the centre y of the horizontal view, the rise per
// division.
constexpr double AxisX = 180, RadiusOfCylinder = 125, FrontBottomY = 280, FrontTopY = 30, CentreY = 420,
                 RisePerDivision = 10;

// The twenty divisions of the circle, design units: division i at
// (DivisionX[i], DivisionY[i]) in the horizontal view, and HelixY[i] the
// frontal height of the helix's point last placed above it.
enum : int { FirstDivision = 0, LastDivision = 19, DivisionCount = 20 };
CheckedArray<double, DivisionCount> DivisionX{}, DivisionY{}, HelixY{};
const Drawing plan(DesignUnits, DivisionX, DivisionY);
const Drawing front(DesignUnits, DivisionX, HelixY);

// Division i's generator at the foot of the frontal view.
Pt OnBottom(int i) { return {DivisionX[i], FrontBottomY}; }

// The dash-dot axis of the cylinder through both views and the plan's
// horizontal centre line.
void Axes() {
    Select(DashDotPen(Black));
    front.Line(Pt{AxisX, CentreY + RadiusOfCylinder + 10}, Pt{AxisX, FrontTopY - 15});
    plan.Line(Pt{AxisX - RadiusOfCylinder - 10, CentreY}, Pt{AxisX + RadiusOfCylinder + 10, CentreY});
}

// The cylinder's outline in the frontal view.
void FrontOutline(Pen pen) {
    front.Path(pen, {Pt{AxisX - RadiusOfCylinder, FrontTopY}, Pt{AxisX + RadiusOfCylinder, FrontTopY},
                     Pt{AxisX + RadiusOfCylinder, FrontBottomY}, Pt{AxisX - RadiusOfCylinder, FrontBottomY},
                     Pt{AxisX - RadiusOfCylinder, FrontTopY}});
}

// Division i's link line erased.  The link runs from the division's dot up to
// the frontal view's foot, crossing the plan's centre line and, for divisions
// 5 and 15 (cosines of 90 and 270 degrees), lying on the axis, perhaps on its
// very pixel column; so the plan below the foot's pixel row gets again what
// lies there, each piece where it was: the thick outline's lower rim (a
// thick pen's second row), the axes, the division dots over them and the
// lower half of the helix's first point, at the foot.
void EraseLink(int i) {
    Select(ThinPen(White));
    plan.Line(plan.Stored(i), OnBottom(i));
    const double left = AxisX - RadiusOfCylinder - 15, right = AxisX + RadiusOfCylinder + 15,
                 bottom = CentreY + RadiusOfCylinder + 15;
    ClipToPolygon({MovedByPixels(plan.At(Pt{left, FrontBottomY}), 0, 1),
                   MovedByPixels(plan.At(Pt{right, FrontBottomY}), 0, 1), plan.At(Pt{right, bottom}),
                   plan.At(Pt{left, bottom})});
    FrontOutline(ThickPen(DarkBlue));
    Axes();
    Select(ThinPen(DarkBlue));
    for (int k = FirstDivision; k < DivisionCount; ++k) plan.Dots({k});
    front.Dots({OnBottom(FirstDivision)});
    RemoveClip();
}

void HelixViews(bool thickRectangle) {
    FrontOutline(thickRectangle ? ThickPen(DarkBlue) : ThinPen(DarkBlue));
    Select(ThickPen(DarkBlue));
    plan.EllipseOutline(Pt{AxisX, CentreY}, RadiusOfCylinder);
    Axes();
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
constexpr HeightRule FormulaHeight = FixedHeight(24);
constexpr SetFont Formula = SetFont(FormulaHeight, Times, Italic), Greek = SetFont(FormulaHeight, Symbol, Italic);
// clang-format off
const SetLine PageSetLines[] = {
    {500, 500, 418, BlueText, {{Formula, 0, "x = R cos"}, {Greek, 6, "j", -1},
                               {Formula, 1, ",  y = R sin"}, {Greek, 6, "j", -1},
                               {Formula, 1, ","}}},
    {500, 500, 445, BlueText, {{Formula, 0, "z = ( h / 2"}, {Greek, 1, "p", -2},
                               {Formula, 1, ")"}, {Greek, 5, "j", -2},
                               {Formula, 1, "."}}},
    {370, 370, 517, BlackText, {{RunFont::Body, 0, "цилиндра радиуса"}, {Formula, 5, "R .", -1, BlueText}}},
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
    plan.Line(ThinPen(Black), Pt{485, 420}, Pt{485, 468});
}

namespace {

void Given() {
    SetCaption("    7.7  Винтовая  линия");
    HelixViews(true);
    Text7_7Page1();
}

void Divisions() {
    for (int i = FirstDivision; i < DivisionCount; ++i) {
        DivisionX[i] = AxisX + RadiusOfCylinder * std::cos(i * Pi * 0.1);
        DivisionY[i] = CentreY - RadiusOfCylinder * std::sin(i * Pi * 0.1);
    }
    Select(ThinPen(DarkBlue));
    for (int i = FirstDivision; i < DivisionCount; ++i) plan.Dots({i});
    for (int i = 1; i <= 9; ++i) front.Line(OnBottom(i), Pt{DivisionX[i], FrontTopY});
}

void FirstPoint() {
    HelixY[FirstDivision] = FrontBottomY;
    Select(ThinPen(Red));
    plan.Dots({FirstDivision});
    front.Dots({FirstDivision});
    Select(ThinPen(Green));
    plan.Line(plan.Stored(FirstDivision), OnBottom(FirstDivision));
}

// Steps 3 to 27: the point n = step - 2 of the helix, one division on and
// one rise up; the point before goes back to the pen of the points placed.
void NextPoint() {
    const int n = StepIndex - 2, i = n % DivisionCount, prev = i == FirstDivision ? LastDivision : i - 1;
    EraseLink(prev);
    Select(ThinPen(DarkBlue));
    front.Dots({prev});
    plan.Dots({prev});
    HelixY[i] = FrontBottomY - n * RisePerDivision;
    Select(ThinPen(Red));
    front.Dots({i});
    plan.Dots({i});
    Select(ThinPen(DarkBlue));
    front.Line(Pt{AxisX - RadiusOfCylinder, HelixY[i]}, Pt{AxisX + RadiusOfCylinder, HelixY[i]});
    Select(ThinPen(Green));
    plan.Line(plan.Stored(i), OnBottom(i));
    Select(ThinPen(Red));
    front.Dots({i});
    plan.Dots({i});
}

// The helix's point over division i after `rises` rises.
Pt HelixPoint(int i, int rises) { return {DivisionX[i], FrontBottomY - rises * RisePerDivision}; }

void Helix() {
    ClearScreen();
    HelixViews(false);
    Select(ThickPen(DarkBlue));
    front.Line(Pt{AxisX + RadiusOfCylinder, FrontBottomY}, HelixPoint(FirstDivision + 1, 1));
    for (int i = FirstDivision + 2; i < DivisionCount; ++i) PathTo(front.At(HelixPoint(i, i)));
    for (int i = 0; i <= 5; ++i) PathTo(front.At(HelixPoint(i, i + DivisionCount)));
    Select(ThinPen(DarkBlue));
    for (int i = FirstDivision; i < DivisionCount; ++i) plan.Dots({i});
    for (int i = FirstDivision; i < DivisionCount; ++i) front.Dots({i});
    for (int i = 0; i <= 5; ++i) front.Dots({HelixPoint(i, i)});
    Text7_7Page1();
}

// clang-format off
const StepRoutine Steps[StepCount] = {
    Given, Divisions, FirstPoint,
    NextPoint, NextPoint, NextPoint, NextPoint, NextPoint, NextPoint, NextPoint, NextPoint, NextPoint,
    NextPoint, NextPoint, NextPoint, NextPoint, NextPoint, NextPoint, NextPoint, NextPoint, NextPoint,
    NextPoint, NextPoint, NextPoint, NextPoint, NextPoint, NextPoint, NextPoint,
    Helix,
};
// clang-format on

}  // namespace

void Illustration7_7() { RunStep(Steps); }
