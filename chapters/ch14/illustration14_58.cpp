// 14.58: the horizontal a at the level of C, equidistant from A and B and
// parallel to the plane ABC.  a is parallel to the horizontals of the
// plane, so on Pi4 perpendicular to them it is a point; there the plane is
// a line, the mid-plane of AB the perpendicular bisector of the new AB, and
// the point of a lies on it at the level of C.
#include "chapters/ch14/ch14_38.h"

#include "chapters/ch14/frame.h"
#include "kit/drawing.h"
#include "kit/space.h"

namespace equidistant_level_line {
PointTable<PointCount> P;
}  // namespace equidistant_level_line
using namespace equidistant_level_line;

namespace {

// The design y the given points' heights (up) and depths (down) are
// measured from, and the x they are laid out from.
constexpr double GroundY = 180, LeftX = 180;
constexpr double Unit = 3.4;  // design units per unit of the construction

// In units: A on the ground in the front, below it in the plan; C right of
// A at its depth, higher; B over C's x, deeper and higher; a'' at the
// height of C from right of C'' back to left of A''.
constexpr double ADepth = 30, CRight = 60, CRise = 20, BDeeper = 30, BRise = 25;
constexpr double LevelPastC = 10, LevelPastA = 5;
// Design lengths: X1 ⊥ h' this far back from the end of h', reaching each
// way; the axis X through A'' from this far before it to that far past C'';
// the mid-plane's trace each way from the midpoint.
constexpr double X1BeforeHEnd = 50, X1Reach = 130, AxisBeforeA = 100, AxisPastC = 30, BisectorReach = 60;
// h drawn from C past its point on AB; on П4 the level line from C past the
// line's point, the line from its point on П4 past its foot on X1 and back,
// as shares of the way from the first point named.
constexpr double HPastAB = 1.4, LevelPi4Reach = 3.7, LinePlanBack = 1.4, LinePlanOn = 4.6;


const View plan(DesignUnits, P, Projection::Plan);
const View front(DesignUnits, P, Projection::Front);

// h', the plane's horizontal through C, to which X1 is perpendicular; AB on
// Π4 (seen through the plan), bisected by Λ.
double PlanSlopeH() { return plan.Slope(C, HOnAB); }
double Pi4SlopeAB() { return plan.Slope(APi4, BPi4); }

// clang-format off
const SetLine Page1[] = {
    {450, 10, BlackText, {{RunFont::Body, 0, "Задача:", 0, GivenBlue},
                          WithinBlanks(RunFont::Body, " Найти  горизонтальную  проек-")}},
    {460, 30, BlackText, {{RunFont::Body, 0, "цию  прямой  "}, WithinBlanks(RunFont::Italic, "a", 0, GivenBlue),
                          {RunFont::Body, 1, ",  равноудалённой"}}},
    {460, 50, BlackText, {{RunFont::Body, 0, "от  точек  "}, WithinBlanks(RunFont::Italic, "A", 0, GivenBlue),
                          WithinBlanks(RunFont::Body, "  и  "), WithinBlanks(RunFont::Italic, "B", 0, GivenBlue),
                          WithinBlanks(RunFont::Body, "  и  параллельной")}},
    {460, 70, BlackText, {{RunFont::Body, 0, "плоскости  "}, WithinBlanks(RunFont::Symbol, "S (", -2, GivenBlue),
                          {RunFont::Italic, 1, "ABC", 0, GivenBlue}, {RunFont::Symbol, 1, ").", -2, GivenBlue}}},
};
// clang-format on

// clang-format off
const SetLine Page2[] = {
    {480, 100, BlackText, {{RunFont::Body, 0, "Так  как  прямая  "}, WithinBlanks(RunFont::Italic, "a"),
                           WithinBlanks(RunFont::Body, "  –  горизон-")}},
    {460, 120, BlackText, {{RunFont::Body, 0, "таль,  она  параллельна  горизонталям"}}},
    {460, 140, BlackText, {{RunFont::Body, 0, "плоскости  "}, WithinBlanks(RunFont::Symbol, "S", -2),
                           WithinBlanks(RunFont::Body, "  и  потому  проецируется")}},
    {460, 160, BlackText, {{RunFont::Body, 0, "в  точку  на  плоскость,  перпендику-"}}},
    {460, 180, BlackText, {{RunFont::Body, 0, "лярную  горизонталям  "}, WithinBlanks(RunFont::Symbol, "S", -2),
                           {RunFont::Body, 1, "."}}},
    {460, 205, BlackText, {{RunFont::Body, 0, "1)  "}, WithinBlanks(RunFont::Italic, "h"),
                           WithinBlanks(RunFont::Symbol, " М S", -2), {RunFont::Italic, 1, ",  h''  = a''"}}},
    {460, 230, BlackText, {{RunFont::Body, 0, "2)  "}, WithinBlanks(RunFont::Symbol, "P", -2),
                           {RunFont::Index, 1, "4", 10}, WithinBlanks(RunFont::Symbol, " ^ S, P", -2),
                           {RunFont::Index, 1, "1", 10}, WithinBlanks(RunFont::Body, " (X"),
                           {RunFont::Index, 1, "1", 10}, WithinBlanks(RunFont::Symbol, " ^ ", -2),
                           WithinBlanks(RunFont::Italic, " h'"), {RunFont::Body, 1, ")"},
                           WithinBlanks(RunFont::Italic, " => "), WithinBlanks(RunFont::Italic, "A''"),
                           BarOverRuns(1, 0, 0), {RunFont::Italic, 1, ","}, WithinBlanks(RunFont::Italic, "  B''"),
                           BarOverRuns(1, 0, 0), {RunFont::Italic, 1, ","}, WithinBlanks(RunFont::Italic, "  C''"),
                           BarOverRuns(1, 0, 0)}},
    {460, 255, BlackText, {{RunFont::Body, 0, "3) "}, WithinBlanks(RunFont::Symbol, "L", -2),
                           WithinBlanks(RunFont::Body, " – срединная плоскость отрезка"),
                           WithinBlanks(RunFont::Italic, " AB,")}},
    {484, 278, BlackText, {{RunFont::Symbol, 0, "L"}, {RunFont::Italic, 1, "''"}, BarOverRuns(2, 0, 0),
                           WithinBlanks(RunFont::Symbol, " ^ "), WithinBlanks(RunFont::Symbol, " S"),
                           {RunFont::Italic, 1, "''"}, BarOverRuns(2, 0, 0),
                           WithinBlanks(RunFont::Italic, "  =>  "), WithinBlanks(RunFont::Italic, "a''"),
                           BarOverRuns(1, 0, 0), WithinBlanks(RunFont::Italic, "  =>  a'")}},
};
// clang-format on

// The statement ends in its separator, drawn to the window's edge.
const PageDescription Page1Text = ProblemPage(Page1, {.rule = StatementRule(450, 97)});
MORLIN_PAGE("14.58", Page1Text);

const PageDescription Page2Text = ProblemPage(Page2);
MORLIN_PAGE("14.58", Page2Text);

// -------------------------------------------------------------- construction
// A, B, C and a'' given.  h through C meets AB at the height of C; on Π4
// (X1 ⊥ h') the plane is the line through A4, B4 and C4, a is a point; the
// mid-plane Λ of AB is the perpendicular bisector of A4B4, and a4 lies on it
// at the height of C (on the perpendicular to X1 through C4); a' runs
// through a4's foot on X1 parallel to h'.
void Construct() {
    P[A] = Pt3{LeftX, GroundY + ADepth * Unit, GroundY};
    P[C] = Pt3{P[A].x + CRight * Unit, P[A].y, P[A].z - CRise * Unit};
    P[B] = Pt3{P[C].x, P[C].y + BDeeper * Unit, P[C].z - BRise * Unit};
    front.Set(LevelStart, P[C].x + LevelPastC * Unit, P[C].z);
    front.Set(LevelEnd, P[A].x - LevelPastA * Unit, P[C].z);
    // h through C: its point on AB at the height of C.
    front.Set(HOnAB, PointAtY(front.Stored(A), front.Slope(A, B), P[C].z));
    plan.PointAtX(HOnAB, A, plan.Slope(A, B), P[HOnAB].x);
    plan.PointAt(HEnd, C, HOnAB, HPastAB);
    // Π4: the heights above A laid off from X1.
    const double planSlopeH = PlanSlopeH();
    plan.PointAlong(X1OnH, HEnd, planSlopeH, X1BeforeHEnd, SmallerX);
    const Crossings x1StartAndEnd = PointsAlong({P[X1OnH].x, P[X1OnH].y}, -1 / planSlopeH, X1Reach);
    plan.Set(X1Start, x1StartAndEnd.a);
    plan.Set(X1End, x1StartAndEnd.b);
    plan.Meet(APi4, A, planSlopeH, X1OnH, -1 / planSlopeH);
    plan.Meet(BFootOnX1, B, planSlopeH, X1OnH, -1 / planSlopeH);
    plan.PointAlong(BPi4, BFootOnX1, planSlopeH, P[A].z - P[B].z, SmallerX);
    plan.PointAlong(CPi4, X1OnH, planSlopeH, P[A].z - P[C].z, SmallerX);
    // Λ, the perpendicular bisector of A4B4, and a4 on it.
    const double pi4SlopeAB = Pi4SlopeAB();
    plan.Midpoint(MidABPi4, APi4, BPi4);
    plan.Midpoint(MidBPi4, BPi4, MidABPi4);
    plan.Midpoint(MidAPi4, MidABPi4, APi4);
    const Crossings bisectorStartAndEnd = PointsAlong({P[MidABPi4].x, P[MidABPi4].y}, -1 / pi4SlopeAB, BisectorReach);
    plan.Set(BisectorStart, bisectorStartAndEnd.a);
    plan.Set(BisectorEnd, bisectorStartAndEnd.b);
    plan.Meet(LinePi4, CPi4, -1 / planSlopeH, MidABPi4, -1 / pi4SlopeAB);
    plan.PointAt(LevelPi4End, CPi4, LinePi4, LevelPi4Reach);
    // a' through the foot of a4's link on X1.
    plan.Meet(LineFootOnX1, LinePi4, planSlopeH, X1OnH, -1 / planSlopeH);
    plan.PointAt(LinePlanStart, LinePi4, LineFootOnX1, LinePlanBack);
    plan.PointAt(LinePlanEnd, LinePi4, LineFootOnX1, LinePlanOn);
}

// -------------------------------------------------------------------- steps

// The points' names, a table for each view of a step that names them.
constexpr TableLabel GivenFrontNames[] = {{A, -18, -22, "A''"},
                                          {C, 5, 2, "C''"},
                                          {B, 9, -11, "B''"},
                                          {LevelEnd, 5, -22, "a''"}};
constexpr TableLabel GivenPlanNames[] = {{A, -15, -22, "A'"}, {C, 5, -17, "C'"}, {B, 9, -10, "B'"}};
constexpr TableLabel HorizontalThroughCPlanNames[] = {{C, -75, 5, "h'"}};
constexpr TableLabel HorizontalThroughCFrontNames[] = {{LevelEnd, 29, -22, "=  h''"}};
constexpr TableLabel NewAxisX1FrontNames[] = {{A, -95, -22, "X"}};
constexpr TableLabel NewAxisX1PlanNames[] = {{X1End, -5, 5, "X"}};
constexpr TableLabel NewAxisX1PlanIndices[] = {{X1End, 9, 15, "1"}};
constexpr TableLabel ImagesOnPi4Names[] = {{APi4, -26, -10, "A''"}, {BPi4, -3, 8, "B''"}};
constexpr TableLabel BisectorPlaneSigns[] = {{BisectorStart, -25, -12, "L"}};
constexpr TableLabel BisectorPlaneNames[] = {{BisectorStart, -13, -12, "''"}};
constexpr TableLabel LineOnPi4Names[] = {{LinePi4, -65, 24, "a''"}};
constexpr TableLabel LinePlanNames[] = {{LinePlanStart, 20, -10, "a'"}};

void Given() {
    Construct();
    SetCaption("    14.58  Эквидистантная  горизонталь,  параллельная  плоскости");
    Select(ThickPen(DarkBlue));
    Select(PaleLavenderBrush);
    front.Polygon({A, C, B});
    plan.Polygon({A, C, B});
    front.Line(ThickPen(Teal), LevelStart, LevelEnd);
    plan.Dots(DotPen, ColorBrush(White), {A, B});
    front.Dots(DotPen, ColorBrush(White), {A, B});
    SelectTextColour(BlackText);
    front.Labels(20, Times, Italic, GivenFrontNames);
    plan.Labels(20, Times, Italic, GivenPlanNames);
    Text14_58Page1();
}

void HorizontalThroughC() {
    TwoViewLink(EmeraldPen, front, plan, HOnAB);
    plan.Line(ThickPen(DarkBlue), C, HEnd);
    plan.Labels(20, Times, Italic, HorizontalThroughCPlanNames);
    front.Labels(20, Times, Italic, HorizontalThroughCFrontNames);
    Text14_58Page2();
}

void NewAxisX1() {
    front.Line(ThinPen(Black), Pt{P[A].x - AxisBeforeA, P[A].z}, Pt{P[C].x + AxisPastC, P[A].z});
    plan.Line(ThinPen(Black), X1Start, X1End);
    front.Dots(DotPen, ColorBrush(White), {A});
    front.Labels(20, Times, Regular, NewAxisX1FrontNames);
    plan.Labels(20, Times, Regular, NewAxisX1PlanNames);
    plan.Labels(15, Times, Regular, NewAxisX1PlanIndices);
}

void ImagesOnPi4() {
    plan.Line(EmeraldPen, A, APi4);
    plan.Line(EmeraldPen, B, BFootOnX1);
    plan.Line(EmeraldPen, HEnd, X1OnH);
    TwoViewLink(EmeraldPen, front, plan, C);
    plan.Line(ThickPen(Green), BPi4, BFootOnX1);
    plan.Line(ThickPen(Green), X1OnH, CPi4);
    front.Line(ThickPen(Green), front.Stored(HOnAB), Pt{P[HOnAB].x, P[A].z});
    plan.Line(ThickPen(DarkBlue), APi4, BPi4);
    plan.Dots(DotPen, ColorBrush(White), {A, APi4, BPi4, B, CPi4});
    plan.LabelBar(APi4, -26, -8, -10);
    plan.LabelBar(BPi4, -3, 15, 8);
    plan.Labels(20, Times, Italic, ImagesOnPi4Names);
}

void BisectorPlane() {
    const double pi4SlopeAB = Pi4SlopeAB();
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    plan.Tick(MidBPi4, -7, 0, 7, 0);
    plan.Tick(MidAPi4, -7, 0, 7, 0);
    plan.RightAngleSign(
        SignOnRoots{plan.Stored(MidABPi4), -1 / pi4SlopeAB, pi4SlopeAB, 11, {SmallerX, SmallerX, SmallerX}}, 2);
    plan.LabelBar(BisectorStart, -25, -5, -12);
    plan.Line(ThickPen(Red), BisectorStart, BisectorEnd);
    plan.Dots(ThinPen(Red), ColorBrush(White), {MidABPi4});
    plan.Labels(22, Symbol, Regular, BisectorPlaneSigns);
    plan.Labels(20, Times, Italic, BisectorPlaneNames);
}

void LineOnPi4() {
    plan.Path(ThickPen(Red), {CPi4, LinePi4, LevelPi4End});
    Select(ThinPen(Black));
    // The leader to a's name, its bends at design offsets from a as it lies
    // on the device.
    plan.Tick(LinePi4, 0, 0, -50, 45);
    plan.Tick(LinePi4, -50, 45, -75, 45);
    plan.LabelBar(LinePi4, -65, -46, 24);
    plan.Dot(LinePi4, Teal);
    plan.Dots(DotPen, ColorBrush(White), {CPi4});
    plan.Labels(20, Times, Italic, LineOnPi4Names);
}

void LinePlan() {
    plan.Line(EmeraldPen, LinePi4, LinePlanStart);
    plan.Line(ThickPen(Teal), LinePlanStart, LinePlanEnd);
    plan.Dot(LinePi4, Teal);
    plan.Labels(20, Times, Italic, LinePlanNames);
}

const StepRoutine Steps[] = {Given, HorizontalThroughC, NewAxisX1, ImagesOnPi4, BisectorPlane, LineOnPi4, LinePlan};

}  // namespace

void Text14_58Page1() { PrintPage(Page1Text); }
void Text14_58Page2() { PrintPage(Page2Text); }

void Illustration14_58() { RunStep(Steps); }
