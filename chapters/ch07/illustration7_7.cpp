// Illustration 7.7: the cylindrical helix.  The circle of the horizontal
// view is divided into twenty parts and the frontal view into equal heights;
// each press adds one point of the helix in both views with its connection
// line, until it has climbed a turn and a quarter.
#include "chapters/ch07/ch07.h"
#include "kit/drawing.h"
#include "kit/space.h"
#include "kit/fixed_on_screen.h"

#include <cmath>

namespace {

constexpr int StepCount = 38;

// The views in design units: the axis x, the radius, the bottom and top of
// the frontal view, the centre y of the horizontal view, the rise per
// division.
constexpr double AxisX = 180, RadiusOfCylinder = 125, FrontBottomY = 280, FrontTopY = 30, CentreY = 420,
                 RisePerDivision = 10;

// The twenty divisions of the circle, design units: division k at
// (x, y) of Division(k) in the horizontal view, its z the frontal height of
// the helix's point last placed above it.
constexpr PointFamily Division{0, 20};
constexpr int DivisionCount = Division.count;
PointTable<Division.End()> P;
const View plan(DesignUnits, P, Projection::Plan);
const View front(DesignUnits, P, Projection::Front);

// Division k's generator at the foot of the frontal view.
Pt OnBottom(int k) { return {P[Division(k)].x, FrontBottomY}; }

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

void HelixViews(bool thickRectangle) {
    FrontOutline(thickRectangle ? ThickPen(DarkBlue) : ThinPen(DarkBlue));
    Select(ThickPen(DarkBlue));
    plan.Circle(Pt{AxisX, CentreY}, RadiusOfCylinder);
    Axes();
}

// The helix's point over division k after `rises` rises.
Pt HelixPoint(int k, int rises) { return {P[Division(k)].x, FrontBottomY - rises * RisePerDivision}; }

// The division marks on the circle and the generators through divisions 1
// to 9 (those of 11 to 19 coincide with them, those of 0 and 10 with the
// outline's sides), in the pen in force.
void DivisionMarks() {
    for (int k = 0; k < DivisionCount; ++k) plan.Dots({Division(k)});
    for (int k = 1; k <= 9; ++k) front.Line(OnBottom(k), Pt{P[Division(k)].x, FrontTopY});
}

// All that stays drawn once the helix's points 0 to `last` are placed and
// their links erased, in the order the presses drew it: the views, the
// division marks and generators, and each point's height line under its
// settled marks.  A point's mark in the plan is a division's mark again.
void WhatStays(int last) {
    HelixViews(true);
    Select(ThinPen(DarkBlue));
    DivisionMarks();
    front.Dots({OnBottom(0)});
    for (int n = 1; n <= last; ++n) {
        const Pt p = HelixPoint(n % DivisionCount, n);
        front.Line(Pt{AxisX - RadiusOfCylinder, p.y}, Pt{AxisX + RadiusOfCylinder, p.y});
        front.Dots({p});
    }
}

// Division k's link line erased once the points 0 to `last` are placed.  The
// white pen runs from the division's mark up to the frontal view's foot and
// wipes whatever it crosses: the circle (along its own column at divisions
// 0 and 10), the plan's centre line, the axis (divisions 5 and 15 lie on
// it), the marks of the opposite division on the circle's far side, the
// outline's bottom edge and the generators' feet.  So the link's strip,
// two pixels on either side of its pixels and beyond its ends, gets again
// all that stays there, drawn again in its order.
void EraseLink(int k, int last) {
    const int i = Division(k);
    Select(ThinPen(White));
    plan.Line(plan.Stored(i), OnBottom(k));
    const Pt mark = plan.Stored(i), foot = OnBottom(k);
    ClipToPolygonMovedOnScreen(plan, {{foot, {-2, -2}}, {foot, {2, -2}}, {mark, {2, 2}}, {mark, {-2, 2}}});
    WhatStays(last);
    RemoveClip();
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
    plan.Line(ThinPen(Black), Pt{485, 420}, Pt{485, 468});
}

namespace {

void Given() {
    SetCaption("    7.7  Винтовая  линия");
    HelixViews(true);
    Text7_7Page1();
}

void Divisions() {
    for (int k = 0; k < DivisionCount; ++k) {
        P[Division(k)].x = AxisX + RadiusOfCylinder * std::cos(k * Pi * 0.1);
        P[Division(k)].y = CentreY - RadiusOfCylinder * std::sin(k * Pi * 0.1);
    }
    Select(ThinPen(DarkBlue));
    DivisionMarks();
}

void FirstPoint() {
    P[Division(0)].z = FrontBottomY;
    Select(ThinPen(Red));
    plan.Dots({Division(0)});
    front.Dots({Division(0)});
    plan.Line(ThinPen(Green), plan.Stored(Division(0)), OnBottom(0));
}

// A press a NextPoint: the point n of the helix (FirstPoint drew point 0),
// one division on and one rise up; the point before goes back to the pen of the points placed.
void NextPoint() {
    const int n = StepRepeat() + 1, k = n % DivisionCount, previous = k == 0 ? DivisionCount - 1 : k - 1;
    const int i = Division(k), prev = Division(previous);
    EraseLink(previous, n - 1);
    Select(ThinPen(DarkBlue));
    front.Dots({prev});
    plan.Dots({prev});
    P[i].z = FrontBottomY - n * RisePerDivision;
    Select(ThinPen(Red));
    front.Dots({i});
    plan.Dots({i});
    front.Line(ThinPen(DarkBlue), Pt{AxisX - RadiusOfCylinder, P[i].z}, Pt{AxisX + RadiusOfCylinder, P[i].z});
    plan.Line(ThinPen(Green), plan.Stored(i), OnBottom(k));
    Select(ThinPen(Red));
    front.Dots({i});
    plan.Dots({i});
}

void Helix() {
    ClearScreen();
    HelixViews(false);
    Select(ThickPen(DarkBlue));
    front.Line(Pt{AxisX + RadiusOfCylinder, FrontBottomY}, HelixPoint(1, 1));
    for (int k = 2; k < DivisionCount; ++k) front.PathTo(HelixPoint(k, k));
    for (int i = 0; i <= 5; ++i) front.PathTo(HelixPoint(i, i + DivisionCount));
    Select(ThinPen(DarkBlue));
    for (int k = 0; k < DivisionCount; ++k) plan.Dots({Division(k)});
    for (int k = 0; k < DivisionCount; ++k) front.Dots({Division(k)});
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
