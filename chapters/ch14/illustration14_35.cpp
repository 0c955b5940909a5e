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

Pt DFront() { return Pt{P[A].x, P[D].z}; }  // D''

// -------------------------------------------------------------- construction
// The plan of the angle and D'' given, D' on the bisector of the plan's
// angle.  E seven tenths of the way from B to D; h through E (h' ⊥ B'D')
// meets B'A' in 1' and B'C' in 2'; B''A'' and B''C'' through 1'' and 2''.
void Construct() {
    P[B].x = LeftX;
    P[B].z = GroundY;
    P[B].y = GroundY + BDepth * Unit;
    P[D].x = P[B].x + DRight * Unit;
    P[C].x = P[D].x;
    P[A].x = P[D].x;
    P[A].y = P[B].y - ANearer * Unit;
    P[C].y = P[B].y;
    P[D].z = GroundY - DRise * Unit;
    const double planSlopeBA = PlanSlopeBA(), bisector = BisectorSlope();
    P[D].y = P[B].y + bisector * (P[D].x - P[B].x);
    plan.Set(ArcOnBA, PointAlong({P[B].x, P[B].y}, planSlopeBA, MarkRadius, LargerX));
    plan.Set(ArcOnBC, P[B].x + MarkRadius, P[B].y);
    P[E] = PointAt(P[B], P[D], EOnBD);
    plan.Meet(One, E, -1 / bisector, B, planSlopeBA);  // 1'
    P[Two].z = P[E].z;
    P[One].z = P[Two].z;
    P[Two].x = P[E].x - (P[B].y - P[E].y) * bisector;
    P[Two].y = P[B].y;  // 2'
    const double frontSlopeBA = (P[E].z - P[B].z) / (P[One].x - P[B].x);
    const double frontSlopeBC = (P[E].z - P[B].z) / (P[Two].x - P[B].x);
    P[A].z = P[B].z + frontSlopeBA * (P[A].x - P[B].x);  // A''
    P[C].z = P[B].z + frontSlopeBC * (P[A].x - P[B].x);  // C''
}

// -------------------------------------------------------------------- steps

void Given() {
    Construct();
    SetCaption("    14.35  Достроить  вторую  проекцию  угла");
    Select(ThinPen(Black));
    plan.Arc(Pt{P[B].x, P[B].y}, MarkRadius, MarkRadius, Pt{P[ArcOnBC].x, P[ArcOnBC].y}, Pt{P[ArcOnBA].x, P[ArcOnBA].y},
             BoxCut::AtDesignSums);
    plan.Line(Pt{P[ArcOnBA].x + 4, P[ArcOnBA].y + 10}, Pt{P[ArcOnBA].x + 18, P[ArcOnBA].y + 10});
    plan.Line(Pt{P[ArcOnBC].x - 9, P[ArcOnBC].y - 10}, Pt{P[ArcOnBC].x + 5, P[ArcOnBC].y - 10});
    Select(GivenPen);
    plan.Line(B, A);
    plan.Line(B, D);
    plan.Line(plan.Stored(B), Pt{P[A].x, P[C].y});
    front.Line(front.Stored(B), DFront());
    Select(LinkPen);
    TwoViewLink(plan, front, B);
    plan.Line(Pt{P[A].x, P[B].y}, DFront());
    front.Dots(ThinPen(DarkBlue), ColorBrush(White),
               {front.Stored(B), plan.Stored(B), Pt{P[A].x, P[C].y}, plan.Stored(A), plan.Stored(D), DFront()}, 3);
    SelectTextColour(BlackText);
    front.Labels(20, Times, Italic,
                 {{Pt{P[B].x - 25, P[B].z - 12}, 0, 0, "B''"}, {Pt{P[A].x + 9, P[D].z - 12}, 0, 0, "D''"}});
    plan.Labels(20, Times, Italic,
                {{Pt{P[B].x - 22, P[B].y - 12}, 0, 0, "B'"},
                 {Pt{P[A].x + 9, P[D].y - 12}, 0, 0, "D'"},
                 {Pt{P[A].x + 9, P[A].y - 12}, 0, 0, "A'"},
                 {Pt{P[A].x + 9, P[C].y - 12}, 0, 0, "C'"}});
    Text14_35Page1();
}

void PointE() {
    TwoViewLink(ThickLinkPen, plan, front, E);
    front.Dots(ThinPen(Red), ColorBrush(Red), {front.Stored(E), plan.Stored(E)});
    front.Labels(20, Times, Italic, {{Pt{P[E].x - 13, P[E].z - 22}, 0, 0, "E''"}});
    plan.Labels(20, Times, Italic, {{Pt{P[E].x + 10, P[E].y - 6}, 0, 0, "E'"}});
    Text14_35Page2();
}

void HorizontalPlan() {
    const double bisector = BisectorSlope();
    plan.Line(LevelPen, One, Two);
    plan.RightAngleSign(CornersIntoTable(plan, E, {-1 / bisector, SmallerX}, {bisector, SmallerX}, SignAtE, 13), 2);
    plan.Dot(E, Red);
    plan.Dots(ThinPen(Red), ColorBrush(White), {One, Two});
    plan.Labels(20, Times, Italic, {{Pt{P[E].x + 2, P[E].y + 35}, 0, 0, "h'"}});
    plan.Labels(17, Times, Regular,
                {{Pt{P[One].x - 16, P[One].y - 12}, 0, 0, "1'"}, {Pt{P[Two].x - 3, P[Two].y + 4}, 0, 0, "2'"}});
    Text14_35Page3();
}

void HorizontalFront() {
    front.Line(LevelPen, Pt{P[B].x + 10, P[E].z}, Pt{P[A].x + 20, P[E].z});
    front.Dot(E, Red);
    front.Labels(20, Times, Italic, {{Pt{P[B].x + 30, P[E].z - 22}, 0, 0, "h''"}});
    Text14_35Page4();
}

void PointsOneTwo() {
    Select(ThickLinkPen);
    plan.Line(plan.Stored(One), Pt{P[One].x, P[E].z});
    plan.Line(plan.Stored(Two), Pt{P[Two].x, P[E].z});
    plan.Dots(ThinPen(Red), ColorBrush(White),
              {plan.Stored(One), plan.Stored(Two), Pt{P[One].x, P[E].z}, Pt{P[Two].x, P[E].z}}, 3);
    front.Labels(17, Times, Regular,
                 {{Pt{P[One].x - 10, P[E].z - 18}, 0, 0, "1''"}, {Pt{P[Two].x + 5, P[E].z + 3}, 0, 0, "2''"}});
}

void SidesFront() {
    const Pt a2 = Pt{P[A].x, P[A].z}, c2 = Pt{P[A].x, P[C].z};
    plan.Line(LinkPen, DFront(), a2);
    Select(GivenPen);
    front.Line(front.Stored(B), a2);
    front.Line(front.Stored(B), c2);
    plan.Dots(ThinPen(Red), ColorBrush(White), {Pt{P[One].x, P[E].z}, Pt{P[Two].x, P[E].z}});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {a2, c2, front.Stored(B), DFront()});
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
