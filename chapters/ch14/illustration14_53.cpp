// 14.53: the horizontal projections of A and B, from which every point of
// the line a is equidistant.  a lies in the plane through the midpoint C of
// AB perpendicular to AB; its frontal and horizontal through C meet a in 1
// and 2, which give C' and h'; A' and B' lie on the perpendicular to h'
// through C'.
#include "chapters/ch14/ch14_38.h"

#include "chapters/ch14/frame.h"
#include "kit/drawing.h"
#include "kit/space.h"

namespace equidistant_points {
PointTable<PointCount> P;
}  // namespace equidistant_points
using namespace equidistant_points;

namespace {

// ------------------------------------------------------------- givens
// The design y the given points' heights (up) and depths (down) are
// measured from, the x they are laid out from, and the design units of a
// unit of the construction.
constexpr double GroundY = 240, LeftX = 100, Unit = 2.75;
// In units: A'' at LeftX and B'' right of it, by their heights; a from its
// start (x from LeftX, depth, height) to its end.
constexpr double AHeight = 50, BRight = 55, BHeight = 5;
constexpr Pt3 AStartFromGround = {60, 70, -80}, AStartToEnd = {40, -55, 60};
// f'' and h'' drawn this far (in x) past 1'' and 2''; f' and h' this far
// back from C'; the perpendicular to h' this far either side of C'; the
// link stubs of A'' and B''.
constexpr double FrontPast = 10, FPlanBack = 70, HPlanBack = 30, PerpHalfLength = 160, LinkStub = 30;

constexpr Pen FPen = ThickPen(Teal);   // the frontal f through C
constexpr Pen HPen = ThickPen(Olive);  // the horizontal h through C


const View plan(DesignUnits, P, Projection::Plan);
const View front(DesignUnits, P, Projection::Front);

// Slopes read off the table: A''B'' (f'' perpendicular to it), h' from C'
// to 2' (A'B' perpendicular to it).
double FrontSlopeAB() { return front.Slope(A, B); }
double PlanSlopeH() { return plan.Slope(C, Two); }


// clang-format off
const SetLine Page1[] = {
    {450, 10, BlackText, {{RunFont::Body, 0, "Задача:", 0, GivenBlue},
                          WithinBlanks(RunFont::Body, " Все  точки  прямой  "),
                          WithinBlanks(RunFont::Italic, "a", 0, GivenBlue),
                          WithinBlanks(RunFont::Body, "  равно-")}},
    {460, 30, BlackText, {{RunFont::Body, 0, "удалены  от  точек  "},
                          WithinBlanks(RunFont::Italic, "A", 0, GivenBlue), WithinBlanks(RunFont::Body, "  и  "),
                          WithinBlanks(RunFont::Italic, "B", 0, GivenBlue), {RunFont::Body, 1, ".  Найти"}}},
    {460, 50, BlackText, {{RunFont::Body, 0, "недостающие  проекции  этих  точек."}}},
};
// clang-format on

// clang-format off
const SetLine Page2[] = {
    {477, 80, BlackText, {{RunFont::Body, 0, "Прямая  "}, WithinBlanks(RunFont::Italic, "a"),
                          WithinBlanks(RunFont::Body, "  лежит  в  плоскости,  про-")}},
    {460, 100, BlackText, {{RunFont::Body, 0, "ходящей  через  середину  отрезка  "},
                           WithinBlanks(RunFont::Italic, "AB")}},
    {460, 120, BlackText, {{RunFont::Body, 0, "перпендикулярно  к  нему.  Горизон-"}}},
    {460, 140, BlackText, {{RunFont::Body, 0, "таль  и  фронталь  этой  плоскости"}}},
    {460, 160, BlackText, {{RunFont::Body, 0, "пересекают  прямую  "}, WithinBlanks(RunFont::Italic, "a.")}},
};
// clang-format on

// The statement ends in its separator, drawn to the window's edge.
const PageDescription Page1Text = ProblemPage(Page1, {.rule = StatementRule(450, 77)});
MORLIN_PAGE("14.53", Page1Text);

const PageDescription Page2Text = ProblemPage(Page2);
MORLIN_PAGE("14.53", Page2Text);

// --------------------------------------------------------- construction
// Every point from the givens, in the order the steps show them.
void Construct() {
    front.Set(A, LeftX, GroundY - AHeight * Unit);
    front.Set(B, LeftX + BRight * Unit, GroundY - BHeight * Unit);
    P[LineAStart] = {LeftX + AStartFromGround.x * Unit, GroundY + AStartFromGround.y * Unit,
                     GroundY + AStartFromGround.z * Unit};
    P[LineAEnd] = P[LineAStart] + Unit * AStartToEnd;
    // C, the midpoint of AB, and the midpoints of its halves.
    front.Set(C, Midpoint(front.Stored(A), front.Stored(B)));
    front.Set(MidAC, Midpoint(front.Stored(A), front.Stored(C)));
    front.Set(MidCB, Midpoint(front.Stored(B), front.Stored(C)));
    const double frontSlopeAB = FrontSlopeAB(), frontSlopeA = front.Slope(LineAStart, LineAEnd);
    const double planSlopeA = plan.Slope(LineAStart, LineAEnd);
    // The plane through C perpendicular to AB: its frontal f (f'' ⊥ A''B'')
    // meets a in 1, which gives C' on f'; its horizontal h meets a in 2.
    front.Meet(One, C, -1 / frontSlopeAB, LineAEnd, frontSlopeA);
    front.PointAtX(FEnd, One, -1 / frontSlopeAB, P[One].x + FrontPast);
    plan.PointAtX(One, LineAStart, planSlopeA, P[One].x);
    P[C].y = P[One].y;
    plan.Set(FPlanEnd, P[C].x - FPlanBack, P[One].y);  // f' level through 1'
    front.Set(Two, PointAtY(front.Stored(LineAEnd), frontSlopeA, P[C].z));
    plan.PointAtX(Two, LineAStart, planSlopeA, P[Two].x);
    front.Set(HFrontEnd, P[Two].x + FrontPast, P[C].z);  // h'' level through C''
    // A' and B' on the perpendicular to h' through C'.
    const double planSlopeH = PlanSlopeH();
    plan.PointAtX(HEnd, C, planSlopeH, P[C].x - HPlanBack);
    const Crossings perpEnds = PointsAlong(plan.Stored(C), -1 / planSlopeH, PerpHalfLength);
    plan.Set(PerpStart, perpEnds.a);
    plan.Set(PerpEnd, perpEnds.b);
    plan.PointAtX(A, C, -1 / planSlopeH, P[A].x);
    plan.PointAtX(B, C, -1 / planSlopeH, P[B].x);
}

// ---------------------------------------------------------------- steps
void GivenLineA() {
    front.Line(EdgePen, LineAStart, LineAEnd);
    plan.Line(EdgePen, LineAStart, LineAEnd);
}

// The labels of the points, in the order the steps set them.
const LabelInView ABaNames[] = {{&front, {A, -3, -24, "A''"}},
                                {&front, {B, -3, -26, "B''"}},
                                {&front, {LineAEnd, -40, -90, "a''"}},
                                {&plan, {LineAEnd, -40, 60, "a'"}}};
const LabelInView MidpointCNames[] = {{&front, {C, -27, 0, "C''"}}};
const LabelInView LevelLinesFrontNames[] = {{&front, {One, -55, 30, "f''"}}, {&front, {C, 60, -22, "h''"}}};
const LabelInView FrontalPlanNames[] = {{&plan, {One, 10, -9, "1'"}}};
const LabelInView FrontalPlanNames2[] = {{&plan, {C, -65, 3, "f'"}}};
const LabelInView PlanOfCNames[] = {{&plan, {C, -5, 5, "C'"}}};
const LabelInView HorizontalPlanNames[] = {{&plan, {Two, 10, -9, "2'"}}};
const LabelInView HorizontalPlanNames2[] = {{&plan, {Two, -60, 10, "h'"}}};
const LabelInView PerpendicularThroughCNames[] = {{&plan, {C, 12, 0, "C'"}}};
const TableLabel FrontNamesOneTwo[] = {{One, 10, -9, "1''"}, {Two, 5, -20, "2''"}};
const TableLabel PlanNamesAB[] = {{A, 10, -12, "A'"}, {B, 10, -12, "B'"}};
// The white box that takes back C''s first name below it.
const BoxSides UnderC = {-5, 5, 13, 25};

void LabelsOfABa() { LabelsInViews(20, Times, Italic, ABaNames); }
void LabelsFound() { plan.Labels(20, Times, Italic, PlanNamesAB); }

// The end of the stub of the link below a front point.
Pt LinkStubEnd(int i) { return {P[i].x, P[i].z + LinkStub}; }

void Given() {
    SetCaption("    14.53  Найти  недостающие  проекции  точек");
    Construct();
    GivenLineA();
    front.Line(LinkPen, front.Stored(A), LinkStubEnd(A));
    front.Line(LinkPen, front.Stored(B), LinkStubEnd(B));
    front.Dots(DotPen, NoBrush, {A, B});
    SelectTextColour(BlackText);
    LabelsOfABa();
    Text14_53Page1();
}

void SegmentAB() {
    front.Line(EdgePen, A, B);
    front.Dots(DotPen, NoBrush, {A, B});
    Text14_53Page2();
}

void MidpointC() {
    Select(ThinPen(Black));
    front.Tick(MidAC, -8, 2, 8, -2);
    front.Tick(MidCB, -8, 2, 8, -2);
    front.Dots(ThinPen(Red), NoBrush, {C});
    LabelsInViews(20, Times, Italic, MidpointCNames);
}

void LevelLinesFront() {
    const double frontSlopeAB = FrontSlopeAB();
    front.Line(FPen, C, FEnd);
    front.Line(HPen, C, HFrontEnd);
    front.Dots(ThinPen(Red), NoBrush, {C});
    front.Dots(DotPen, NoBrush, {front.Stored(One), front.Stored(Two)});
    front.RightAngleSign(
        SignOnRoots{front.Stored(C), frontSlopeAB, -1 / frontSlopeAB, 13, {SmallerX, LargerX, LargerX}}, 2);
    LabelsInViews(20, Times, Italic, LevelLinesFrontNames);
    front.Labels(16, Times, Regular, FrontNamesOneTwo);
}

void FrontalPlan() {
    TwoViewLink(LinkPen, front, plan, One);
    plan.Line(FPen, One, FPlanEnd);
    front.Dots(DotPen, ColorBrush(White), {One});
    plan.Dots(DotPen, ColorBrush(White), {One});
    LabelsInViews(16, Times, Regular, FrontalPlanNames);
    LabelsInViews(20, Times, Italic, FrontalPlanNames2);
}

void PlanOfC() {
    TwoViewLink(LinkPen, front, plan, C);
    front.Dots(ThinPen(Red), NoBrush, {C});
    plan.Dots(ThinPen(Red), NoBrush, {C});
    LabelsInViews(20, Times, Italic, PlanOfCNames);
}

void HorizontalPlan() {
    front.Line(LinkPen, front.Stored(Two), plan.Stored(Two));
    plan.Line(HPen, Two, HEnd);
    front.Dots(DotPen, NoBrush, {front.Stored(Two), plan.Stored(Two)});
    plan.Dots(ThinPen(Red), NoBrush, {C});
    LabelsInViews(16, Times, Regular, HorizontalPlanNames);
    LabelsInViews(20, Times, Italic, HorizontalPlanNames2);
}

void PerpendicularThroughC() {
    const double planSlopeH = PlanSlopeH();
    // The label below C' gives way to the new lines: a white box over it,
    // which may take a corner of h' with it: h' is drawn again, and the mark
    // of 2' over it.
    plan.WhiteBox(C, UnderC);
    plan.Line(HPen, Two, HEnd);
    plan.Dots(DotPen, ColorBrush(White), {Two});
    plan.RightAngleSign(SignOnRoots{plan.Stored(C), planSlopeH, -1 / planSlopeH, 13, {SmallerX, LargerX, LargerX}}, 2);
    plan.Line(EdgePen, PerpStart, PerpEnd);
    plan.Dots(ThinPen(Red), ColorBrush(White), {C});
    LabelsInViews(20, Times, Italic, PerpendicularThroughCNames);
}

void PlansOfAB() {
    front.Line(LinkPen, LinkStubEnd(A), plan.Stored(A));
    front.Line(LinkPen, LinkStubEnd(B), plan.Stored(B));
    plan.Dots(DotPen, NoBrush, {A, B});
    LabelsFound();
}

void Result() {
    ClearScreen();
    GivenLineA();
    TwoViewLink(LinkPen, front, plan, A);
    TwoViewLink(LinkPen, front, plan, B);
    plan.Dots(DotPen, NoBrush, {A, B});
    front.Dots(DotPen, NoBrush, {A, B});
    LabelsFound();
    LabelsOfABa();
    Text14_53Page1();
    Text14_53Page2();
}

const StepRoutine Steps[] = {Given,       SegmentAB, MidpointC,      LevelLinesFront,
                             FrontalPlan, PlanOfC,   HorizontalPlan, PerpendicularThroughC,
                             PlansOfAB,   Result};

}  // namespace

void Text14_53Page1() { PrintPage(Page1Text); }
void Text14_53Page2() { PrintPage(Page2Text); }

void Illustration14_53() { RunStep(Steps); }
