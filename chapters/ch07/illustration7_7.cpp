// Illustration 7.7: the cylindrical helix.  The circle of the horizontal
// view is divided into twenty parts and the frontal view into equal heights;
// each press adds one point of the helix in both views with its connection
// line, until it has climbed a turn and a quarter.
#include "chapters/ch07/ch07.h"
#include "kit/drawing.h"

#include <cmath>

namespace {

constexpr int StepCount = 38;

// Device geometry of step 0: the axis x, the radius, the bottom and top of
// the frontal view, the centre y of the horizontal view, the rise per
// division.
double AxisX, RadiusOfCylinder, FrontBottomY, FrontTopY, CentreY, RisePerDivision;

// The twenty divisions of the circle, device pixels: division i at
// (DivisionX[i], DivisionY[i]) in the horizontal view, and HelixY[i] the
// frontal height of the helix's point last placed above it.
enum : int { FirstDivision = 0, LastDivision = 19, DivisionCount = 20 };
CheckedArray<double, DivisionCount> DivisionX{}, DivisionY{}, HelixY{};

void HelixViews(bool thickRectangle) {
    if (thickRectangle) {
        Select(ThickPen(DarkBlue));
    } else {
        Select(ThinPen(DarkBlue));
    }
    Path({{AxisX - RadiusOfCylinder, FrontTopY},
          {AxisX + RadiusOfCylinder, FrontTopY},
          {AxisX + RadiusOfCylinder, FrontBottomY},
          {AxisX - RadiusOfCylinder, FrontBottomY},
          {AxisX - RadiusOfCylinder, FrontTopY}});
    Select(ThickPen(DarkBlue));
    EllipseOutline({AxisX, CentreY}, RadiusOfCylinder);
    Select(DashDotPen(Black));
    DrawLine(AxisX, CentreY + RadiusOfCylinder + 10 * ScaleY, AxisX, FrontTopY - 15 * ScaleY);
    DrawLine(AxisX - RadiusOfCylinder - 10 * ScaleX, CentreY, AxisX + RadiusOfCylinder + 10 * ScaleX, CentreY);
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
    Select(ThinPen(Black));
    DrawLine(485 * ScaleX, 420 * ScaleY, 485 * ScaleX, 468 * ScaleY);
}

namespace {

void Given() {
    SetCaption("    7.7  Винтовая  линия");
    AxisX = 180 * ScaleX;
    RadiusOfCylinder = 125 * ScaleX;
    FrontBottomY = 280 * ScaleY;
    FrontTopY = 30 * ScaleY;
    CentreY = 420 * ScaleY;
    RisePerDivision = 10 * ScaleY;
    HelixViews(true);
    Text7_7Page1();
}

void Divisions() {
    for (int i = FirstDivision; i < DivisionCount; ++i) {
        DivisionX[i] = AxisX + RadiusOfCylinder * std::cos(i * Pi * 0.1);
        DivisionY[i] = CentreY - RadiusOfCylinder * std::sin(i * Pi * 0.1);
    }
    Select(ThinPen(DarkBlue));
    for (int i = FirstDivision; i < DivisionCount; ++i) Dot(DivisionX[i], DivisionY[i], FloatScaled{3});
    for (int i = 1; i <= 9; ++i) DrawLine(DivisionX[i], FrontBottomY, DivisionX[i], FrontTopY);
}

void FirstPoint() {
    HelixY[FirstDivision] = FrontBottomY;
    Select(ThinPen(Red));
    Dot(DivisionX[FirstDivision], DivisionY[FirstDivision], FloatScaled{3});
    Dot(DivisionX[FirstDivision], FrontBottomY, FloatScaled{3});
    Select(ThinPen(Green));
    DrawLine(DivisionX[FirstDivision], DivisionY[FirstDivision], DivisionX[FirstDivision], FrontBottomY);
}

// Steps 3 to 27: the point n = step - 2 of the helix, one division on and
// one rise up; the point before goes back to the pen of the points placed.
void NextPoint() {
    const int n = StepIndex - 2, i = n % DivisionCount, prev = i == FirstDivision ? LastDivision : i - 1;
    Select(ThinPen(White));
    DrawLine(DivisionX[prev], DivisionY[prev], DivisionX[prev], FrontBottomY);
    Select(ThinPen(DarkBlue));
    Dot(DivisionX[prev], HelixY[prev], FloatScaled{3});
    Dot(DivisionX[prev], DivisionY[prev], FloatScaled{3});
    HelixY[i] = FrontBottomY - n * RisePerDivision;
    Select(ThinPen(Red));
    Dot(DivisionX[i], HelixY[i], FloatScaled{3});
    Dot(DivisionX[i], DivisionY[i], FloatScaled{3});
    Select(ThinPen(DarkBlue));
    DrawLine(AxisX - RadiusOfCylinder, HelixY[i], AxisX + RadiusOfCylinder, HelixY[i]);
    Select(ThinPen(Green));
    DrawLine(DivisionX[i], DivisionY[i], DivisionX[i], FrontBottomY);
    Select(ThinPen(Red));
    Dot(DivisionX[i], HelixY[i], FloatScaled{3});
    Dot(DivisionX[i], DivisionY[i], FloatScaled{3});
}

void Helix() {
    ClearScreen();
    HelixViews(false);
    Select(ThickPen(DarkBlue));
    DrawLine(AxisX + RadiusOfCylinder, FrontBottomY, DivisionX[FirstDivision + 1], FrontBottomY - RisePerDivision);
    for (int i = FirstDivision + 2; i < DivisionCount; ++i) PathTo({DivisionX[i], FrontBottomY - i * RisePerDivision});
    for (int i = 0; i <= 5; ++i) PathTo({DivisionX[i], FrontBottomY - (i + DivisionCount) * RisePerDivision});
    Select(ThinPen(DarkBlue));
    for (int i = FirstDivision; i < DivisionCount; ++i) Dot(DivisionX[i], DivisionY[i], FloatScaled{3});
    for (int i = FirstDivision; i < DivisionCount; ++i) Dot(DivisionX[i], HelixY[i], FloatScaled{3});
    for (int i = 0; i <= 5; ++i) Dot(DivisionX[i], FrontBottomY - i * RisePerDivision, FloatScaled{3});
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
