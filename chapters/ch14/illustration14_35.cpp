// Illustration 14.35: the frontal projection of the angle ABC from its
// horizontal projection and its bisector BD, whose projection halves the
// projected angle.  Then BD is the plane's line of slope: the horizontal h
// through a point E of BD has h' ⊥ B'D', and its points 1 and 2 on the
// sides give the directions B''A'' and B''C''.  Points in design units,
// scaled when drawn.
#include "chapters/ch14/ch14_18.h"
#include "chapters/ch14/frame.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>

namespace angle_front_from_bisector {
PointTable<PointCount> P;
}  // namespace angle_front_from_bisector
using namespace angle_front_from_bisector;

namespace {

// The design y the given points' heights (up) and depths (down) are
// measured from, and the x they are laid out from.
constexpr double GroundY = 200, LeftX = 100;
constexpr double Unit = 2.55;  // design units per unit of the construction

// In units: B on the ground in the front, below it in the plan; A', D' and
// C' on one upright to the right of B', C' at the depth of B', A' nearer;
// D'' above the ground.  The arc that marks the equal halves at B' has the
// radius MarkRadius.
constexpr double BDepth = 130, DRight = 90, ANearer = 130, DRise = 50;
constexpr double MarkRadius = 20 * Unit;
// E on BD at EOnBD of the way from B.
constexpr double EOnBD = 0.7;

const View plan(DesignUnits, P, Projection::Plan);    // X, Y: the horizontal view
const View front(DesignUnits, P, Projection::Front);  // X, Z: the frontal view

// B'A', and the bisector of the plan's angle at B (B'C' level): B'D'.
double PlanSlopeBA() { return plan.Slope(B, A); }
double BisectorSlope() { return std::tan(0.5 * std::atan(PlanSlopeBA())); }

// clang-format off
const SetLine Page1Runs[] = {
    {420, 10, GivenBlue, {{RunFont::Body, 0, "Задача:"}, WithinBlanks(RunFont::Italic, " BD"),
                          WithinBlanks(RunFont::Body, " – биссектриса угла", 0, BlackText),
                          WithinBlanks(RunFont::Italic, " ABC"), {RunFont::Body, 1, ".  Пост-", 0, BlackText}}},
    {430, 30, BlackText, {{RunFont::Body, 0, "роить  вторую  проекцию  угла"},
                          WithinBlanks(RunFont::Italic, " ABC", 0, GivenBlue), {RunFont::Body, 1, ",  если"}}},
    {430, 51, GivenBlue, {{RunFont::Symbol, 0, "Р", -2}, {RunFont::Italic, 1, "A'B'D'  ="},
                          WithinBlanks(RunFont::Symbol, " Р", -2), {RunFont::Italic, 1, "D'B'C'."}}},
};
// clang-format on
const PageDescription Page1 = ProblemPage(Page1Runs, {.rule = StatementRule(420, 77), .runStyle = Ch14Runs});
MORLIN_PAGE("14.35", Page1);

// clang-format off
const SetLine Page2Runs[] = {
    {460, 85, BlackText, {{RunFont::Body, 0, "Так как"}, WithinBlanks(RunFont::Symbol, " Р", -2),
                          {RunFont::Italic, 1, "A'B'D'  ="}, WithinBlanks(RunFont::Symbol, " Р", -2),
                          {RunFont::Italic, 1, "D'B'C'"}, {RunFont::Body, 1, ",  то  бис-"}}},
    {430, 105, BlackText, {{RunFont::Body, 0, "сектриса"}, WithinBlanks(RunFont::Italic, " BD"),
                           WithinBlanks(RunFont::Body, " является линией ската  плос-")}},
    {430, 125, BlackText, {{RunFont::Body, 0, "кости"}, WithinBlanks(RunFont::Symbol, " S (", -2),
                           {RunFont::Italic, 1, "A, B, C"}, {RunFont::Symbol, 1, ").", -2}}},
};
// clang-format on
const PageDescription Page2 = ProblemPage(Page2Runs, {.runStyle = Ch14Runs});
MORLIN_PAGE("14.35", Page2);

// clang-format off
const SetLine Page3Runs[] = {
    {460, 150, BlackText, {{RunFont::Body, 0, "1)  через  произвольную  точку"},
                           WithinBlanks(RunFont::Italic, " E"), WithinBlanks(RunFont::Symbol, " О", -2),
                           WithinBlanks(RunFont::Italic, " BD")}},
    {460, 170, BlackText, {{RunFont::Body, 0, "проводим горизонталь"}, WithinBlanks(RunFont::Italic, " h"),
                           WithinBlanks(RunFont::Symbol, " М", -2), WithinBlanks(RunFont::Symbol, " S (", -2),
                           {RunFont::Italic, 1, "A, B, C"}, {RunFont::Symbol, 1, "):", -2}}},
    {460, 190, BlackText, {{RunFont::Italic, 0, "h"}, WithinBlanks(RunFont::Symbol, " ^", -2),
                           WithinBlanks(RunFont::Italic, " BD  =>  h'"), WithinBlanks(RunFont::Symbol, " ^", -2),
                           WithinBlanks(RunFont::Italic, " B'D'  =>"), WithinBlanks(RunFont::Body, " 1',  2'")}},
};
// clang-format on
const PageDescription Page3 = ProblemPage(Page3Runs, {.runStyle = Ch14Runs});
MORLIN_PAGE("14.35", Page3);

// clang-format off
const SetLine Page4Runs[] = {
    {460, 215, BlackText, {{RunFont::Body, 0, "2)"}, WithinBlanks(RunFont::Italic, " h''  =>"),
                           WithinBlanks(RunFont::Body, " 1'',  2''"),
                           WithinBlanks(RunFont::Italic, " =>  B''A'',  B''C''")}},
};
// clang-format on
const PageDescription Page4 = ProblemPage(Page4Runs, {.runStyle = Ch14Runs});
MORLIN_PAGE("14.35", Page4);

// -------------------------------------------------------------- construction
// The plan of the angle and D'' given, D' on the bisector of the plan's
// angle.  E seven tenths of the way from B to D; h through E (h' ⊥ B'D')
// meets B'A' in 1' and B'C' in 2'; B''A'' and B''C'' through 1'' and 2''.
void Construct() {
    P[B] = Pt3{LeftX, GroundY + BDepth * Unit, GroundY};
    const double rightX = P[B].x + DRight * Unit;    // A, C and D on one link line
    P[A] = Pt3{rightX, P[B].y - ANearer * Unit, 0};  // A'' found last
    P[C] = Pt3{rightX, P[B].y, 0};                   // C'' found last
    P[D] = Pt3{rightX, 0, GroundY - DRise * Unit};   // D' on the bisector
    const double planSlopeBA = PlanSlopeBA(), bisector = BisectorSlope();
    P[D].y = PointAtX(plan.Stored(B), bisector, P[D].x).y;
    plan.Set(ArcOnBA, PointAlong(plan.Stored(B), planSlopeBA, MarkRadius, LargerX));
    plan.Set(ArcOnBC, P[B].x + MarkRadius, P[B].y);
    P[E] = PointAt(P[B], P[D], EOnBD);
    plan.Meet(One, E, -1 / bisector, B, planSlopeBA);  // 1'
    P[One].z = P[E].z;                                 // 1 and 2 on the horizontal through E
    P[Two] = FromProjection(PointAtY(plan.Stored(E), -1 / bisector, P[B].y), Projection::Plan, P[E].z);  // 2' on B'C'
    front.PointAtX(A, B, front.Slope(B, One), P[A].x);  // A'' on B''1''
    front.PointAtX(C, B, front.Slope(B, Two), P[C].x);  // C'' on B''2''
}

// ------------------------------------------------------------ the points' names
// Each view's names of the points, in the groups the steps add them: the
// givens, E, the horizontal h (its plan, its front) and its points 1 and 2.
constexpr TableLabel GivenFrontNames[] = {{B, -25, -12, "B''"}, {D, 9, -12, "D''"}};
constexpr TableLabel GivenPlanNames[] = {{B, -22, -12, "B'"}, {D, 9, -12, "D'"}, {A, 9, -12, "A'"}, {C, 9, -12, "C'"}};
constexpr TableLabel EFrontName[] = {{E, -13, -22, "E''"}};
constexpr TableLabel EPlanName[] = {{E, 10, -6, "E'"}};
constexpr TableLabel HPlanName[] = {{E, 2, 35, "h'"}};
constexpr TableLabel OneTwoPlanNames[] = {{One, -16, -12, "1'"}, {Two, -3, 4, "2'"}};
constexpr TableLabel OneTwoFrontNames[] = {{One, -10, -18, "1''"}, {Two, 5, 3, "2''"}};
// h'' is named at a place on it HNameAfterB to the right of B''.
constexpr double HNameAfterB = 30;
// The strokes that mark the equal halves of the angle at B', at the ends of
// the arc on B'A' and on B'C'.
constexpr TickStroke HalfMarkOnBA = {4, 10, 18, 10}, HalfMarkOnBC = {-9, -10, 5, -10};
// h'' drawn from HStartAfterB right of B'' to HEndAfterA right of A''.
constexpr double HStartAfterB = 10, HEndAfterA = 20;

// -------------------------------------------------------------------- steps

void Given() {
    Construct();
    SetCaption("    14.35  Достроить  вторую  проекцию  угла");
    Select(ThinPen(Black));
    plan.Arc(plan.Stored(B), MarkRadius, MarkRadius, plan.Stored(ArcOnBC), plan.Stored(ArcOnBA), BoxCut::AtDesignSums);
    plan.Tick(ArcOnBA, HalfMarkOnBA);
    plan.Tick(ArcOnBC, HalfMarkOnBC);
    plan.Line(GivenPen, B, A);
    plan.Line(GivenPen, B, D);
    plan.Line(GivenPen, B, C);
    front.Line(GivenPen, B, D);
    TwoViewLink(LinkPen, plan, front, B);
    LineBetweenViews(LinkPen, plan, C, front, D);  // C', A', D' and D'' on one link line
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {B, D});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {B, C, A, D});
    SelectTextColour(BlackText);
    front.Labels(20, Times, Italic, GivenFrontNames);
    plan.Labels(20, Times, Italic, GivenPlanNames);
    Text14_35Page1();
}

void PointE() {
    TwoViewLink(ThickLinkPen, plan, front, E);
    front.Dots(ThinPen(Red), ColorBrush(Red), {E});
    plan.Dots(ThinPen(Red), ColorBrush(Red), {E});
    front.Labels(20, Times, Italic, EFrontName);
    plan.Labels(20, Times, Italic, EPlanName);
    Text14_35Page2();
}

void HorizontalPlan() {
    const double bisector = BisectorSlope();
    plan.Line(LevelPen, One, Two);
    plan.RightAngleSign(CornersIntoTable(plan, E, {-1 / bisector, SmallerX}, {bisector, SmallerX}, SignAtE, 13), 2);
    plan.Dot(E, Red);
    plan.Dots(ThinPen(Red), ColorBrush(White), {One, Two});
    plan.Labels(20, Times, Italic, HPlanName);
    plan.Labels(17, Times, Regular, OneTwoPlanNames);
    Text14_35Page3();
}

void HorizontalFront() {
    front.Line(LevelPen, Pt{P[B].x + HStartAfterB, P[E].z}, Pt{P[A].x + HEndAfterA, P[E].z});
    front.Dot(E, Red);
    front.Labels(20, Times, Italic, {{Pt{P[B].x + HNameAfterB, P[E].z}, 0, -22, "h''"}});
    Text14_35Page4();
}

void PointsOneTwo() {
    TwoViewLink(ThickLinkPen, plan, front, One);
    TwoViewLink(ThickLinkPen, plan, front, Two);
    plan.Dots(ThinPen(Red), ColorBrush(White), {One, Two});
    front.Dots(ThinPen(Red), ColorBrush(White), {One, Two});
    front.Labels(17, Times, Regular, OneTwoFrontNames);
}

void SidesFront() {
    front.Line(LinkPen, D, A);
    front.Line(GivenPen, B, A);
    front.Line(GivenPen, B, C);
    front.Dots(ThinPen(Red), ColorBrush(White), {One, Two});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {A, C, B, D});
}

constexpr StepRoutine Drawn[] = {
    Given, PointE, HorizontalPlan, HorizontalFront, PointsOneTwo, SidesFront,
};
// The drawing stands for one press more.
constexpr auto Steps = StepsThenIdlePresses<1>(Drawn);

}  // namespace

void Text14_35Page1() { PrintPage(Page1); }
void Text14_35Page2() { PrintPage(Page2); }
void Text14_35Page3() { PrintPage(Page3); }
void Text14_35Page4() { PrintPage(Page4); }

void Illustration14_35() { RunStep(Steps); }
