// Illustration 14.37: the line b through the point A that crosses the line
// a and is equally inclined to both projection planes.  It lies in the
// bisector plane Γ(q, p) through A (the axis drawn midway between A'' and
// A'); a pierces Γ in B, found with the frontally projecting plane Σ ⊃ a,
// which cuts Γ along the line 12.  Points in design units, scaled when
// drawn.
#include "chapters/ch14/ch14_18.h"
#include "chapters/ch14/frame.h"
#include "kit/drawing.h"
#include "kit/space.h"

namespace equally_inclined {
PointTable<PointCount> P;
}  // namespace equally_inclined
using namespace equally_inclined;

namespace {

// ------------------------------------------------------------------ givens
// The design y the given points' heights (up) and depths (down) are
// measured from, the x they are laid out from and the design units of a
// unit of the construction; a by its start (height and depth), the end of
// a'' and of a' from it; A from the end of a'' (x) and a's start (depth,
// height); all in units of the construction.
constexpr double GroundY = 200, LeftX = 100, Unit = 1.7;
constexpr double AStartHeight = 30, AStartDepth = 100;
constexpr Pt AFrontEndFrom = {120, 70}, APlanEndFrom = {70, 90};
constexpr Pt3 AFrom = {5, 45, 5};
// V, where q meets the axis X12, this far right of A'; the angle's arc
// about V; the axis drawn from before a's start to past V, the level lines
// p through A from before A to past V; b drawn on past B and back past A by
// these shares of AB.
constexpr double VRightOfA = 50, ArcRadius = 25, AxisBeforeA = 55, LinesPastV = 30, LevelBeforeA = 50;
constexpr double BPastB = 0.8, BPastA = 0.2;

const View plan(DesignUnits, P, Projection::Plan);    // X, Y: the horizontal view
const View front(DesignUnits, P, Projection::Front);  // X, Z: the frontal view

// Read off the table: q' = V'A' (q'' its mirror in the axis); a'' and a'.
double PlanSlopeQ() { return plan.Slope(V, A); }
double FrontSlopeA() { return front.Slope(LineAStart, LineAFrontEnd); }
double PlanSlopeA() { return plan.Slope(LineAStart, LineAPlanEnd); }

// -------------------------------------------------------------- construction
// q through A at α to both planes meets the axis in V; the plane of p (level
// through A) and q cuts a in 1 and 2 (1 on p, 2 on q), and 1'2' meets a' in
// B, where b crosses a.
void Construct() {
    P[LineAStart] = {LeftX, GroundY + AStartDepth * Unit, GroundY - AStartHeight * Unit};
    front.Set(LineAFrontEnd, P[LineAStart].x + AFrontEndFrom.x * Unit, P[LineAStart].z - AFrontEndFrom.y * Unit);
    plan.Set(LineAPlanEnd, P[LineAStart].x + APlanEndFrom.x * Unit, P[LineAStart].y + APlanEndFrom.y * Unit);
    P[A] = Pt3{P[LineAFrontEnd].x + AFrom.x * Unit, P[LineAStart].y + AFrom.y * Unit, P[LineAStart].z - AFrom.z * Unit};
    plan.Set(V, P[A].x + VRightOfA, (P[A].z + P[A].y) / 2);
    const double kQ = PlanSlopeQ(), kA = FrontSlopeA();
    plan.Set(ArcOnQ, PointAlong(plan.Stored(V), kQ, ArcRadius, SmallerX));
    plan.Set(ArcOnQFront, MirrorInLevel(plan.Stored(ArcOnQ), P[V].y));
    plan.Set(ArcOnAxis, P[V].x - ArcRadius, P[V].y);
    front.Set(One, Meet(front.Stored(LineAStart), kA, {0, P[A].z}, 0));
    P[One].y = P[A].y;
    front.Set(Two, Meet(front.Stored(LineAStart), kA, front.Stored(A), -kQ));
    plan.PointAtX(Two, A, kQ, P[Two].x);
    plan.Meet(B, LineAStart, PlanSlopeA(), One, plan.Slope(One, Two));
    front.PointAtX(B, LineAStart, kA, P[B].x);
    P[BEnd] = (1 + BPastB) * P[B] - BPastB * P[A];
    P[BStart] = (1 + BPastA) * P[A] - BPastA * P[B];
}

// -------------------------------------------------------------------- steps


// clang-format off
const SetLine Page1Runs[] = {
    {450, 10, GivenBlue, {{RunFont::Body, 0, "Задача:"}, WithinBlanks(RunFont::Body, " Через точку", 0, BlackText),
                          WithinBlanks(RunFont::Italic, " A"),
                          WithinBlanks(RunFont::Body, " провести прямую", 0, BlackText)}},
    {460, 30, GivenBlue, {{RunFont::Italic, 0, "b"}, {RunFont::Body, 1, ",  пересекающую  прямую", 0, BlackText},
                          WithinBlanks(RunFont::Italic, " a"),
                          WithinBlanks(RunFont::Body, " и  равно-", 0, BlackText)}},
    {460, 50, BlackText, {{RunFont::Body, 0, "наклонённую  к  плоскостям  проекций."}}},
};
// clang-format on
const PageDescription Page1 = ProblemPage(Page1Runs, {.rule = StatementRule(450, 77), .runStyle = Ch14Runs});
MORLIN_PAGE("14.37", Page1);

// clang-format off
const SetLine Page2Runs[] = {
    {470, 85, BlackText, {{RunFont::Body, 0, "Искомая  прямая"}, WithinBlanks(RunFont::Italic, " b"),
                          WithinBlanks(RunFont::Body, " лежит  в  биссект-")}},
    {460, 105, BlackText, {{RunFont::Body, 0, "ральной  плоскости   (или  перпендику-"}}},
    {460, 125, BlackText, {{RunFont::Body, 0, "лярной  биссектральной),   проходящей"}}},
    {460, 145, BlackText, {{RunFont::Body, 0, "через  точку"}, WithinBlanks(RunFont::Italic, " A.")}},
    {460, 170, BlackText, {{RunFont::Body, 0, "1)"}, WithinBlanks(RunFont::Symbol, " G (", -2),
                           {RunFont::Italic, 1, "q, p"}, {RunFont::Symbol, 1, ")", -2},
                           {RunFont::Italic, 1, ",  A"}, WithinBlanks(RunFont::Symbol, " О G", -2),
                           WithinBlanks(RunFont::Body, " (где"), WithinBlanks(RunFont::Italic, " q"),
                           WithinBlanks(RunFont::Body, " – любая  рав-")}},
    {460, 190, BlackText, {{RunFont::Body, 0, "нонаклонённая к плоскостям проекций"}}},
    {460, 210, BlackText, {{RunFont::Body, 0, "прямая,  а"}, WithinBlanks(RunFont::Italic, " p"),
                           WithinBlanks(RunFont::Body, " – профильно  проецирую-")}},
    {460, 230, BlackText, {{RunFont::Body, 0, "щая  прямая)."}}},
    {460, 255, BlackText, {{RunFont::Body, 0, "2)"}, WithinBlanks(RunFont::Symbol, " G З", -2),
                           WithinBlanks(RunFont::Italic, " a = B"), WithinBlanks(RunFont::Symbol, " (S Й", -2),
                           WithinBlanks(RunFont::Italic, " a,"), WithinBlanks(RunFont::Symbol, " S ^ P", -2),
                           {RunFont::Small, 1, "2", PlaneIndexDropClose}}},
    {584, 275, BlackText, {{RunFont::Symbol, 0, "S З G", -2}, WithinBlanks(RunFont::Body, " = 12,  12"),
                           WithinBlanks(RunFont::Symbol, " З", -2), WithinBlanks(RunFont::Italic, " a = B"),
                           {RunFont::Symbol, 1, ")", -2}}},
    {460, 300, BlackText, {{RunFont::Body, 0, "3)"}, WithinBlanks(RunFont::Italic, " AB  =  b")}},
};
// clang-format on
const PageDescription Page2 = ProblemPage(Page2Runs, {.runStyle = Ch14Runs});
MORLIN_PAGE("14.37", Page2);

// The labels of the points, in the order the steps set them.
const LabelInView GivenNames[] = {{&plan, {A, 6, 3, "A'"}},
                                  {&plan, {LineAPlanEnd, -20, -2, "a'"}},
                                  {&front, {A, 8, -22, "A''"}},
                                  {&front, {LineAFrontEnd, 10, -15, "a''"}}};
const LabelInView PointsOneTwoFrontNames[] = {{&front, {One, -10, -20, "1''"}}, {&front, {Two, -13, -18, "2''"}}};
const LabelInView PointsOneTwoPlanNames[] = {{&plan, {One, -18, -10, "1'"}}, {&plan, {Two, 10, -10, "2'"}}};
const LabelInView CrossingBPlanNames[] = {{&plan, {B, 6, -24, "B'"}}};
const LabelInView CrossingBFrontNames[] = {{&front, {B, -3, -25, "B''"}}};
const LabelInView LineBNames[] = {{&front, {BEnd, 12, -19, "b''"}}, {&plan, {BEnd, 10, -28, "b'"}}};

void Given() {
    Construct();
    SetCaption("    14.37  Равнонаклонённая  прямая,  пересекающая  данную");
    front.Line(GivenPen, LineAStart, LineAFrontEnd);
    plan.Line(GivenPen, LineAStart, LineAPlanEnd);
    TwoViewLink(ThinLink, front, plan, LineAStart);
    TwoViewLink(ThinLink, front, plan, A);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {LineAStart, A});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {LineAStart, A});
    SelectTextColour(BlackText);
    LabelsInViews(20, Times, Italic, GivenNames);
    Text14_37Page1();
}

void AuxiliaryLineQ() {
    plan.Line(ThinPen(Black), Pt{P[LineAStart].x - AxisBeforeA, P[V].y}, Pt{P[V].x + LinesPastV, P[V].y});
    plan.Labels(
        22, Symbol, Regular,
        {{Pt{P[LineAStart].x - 50, P[V].y + 3}, 0, 0, "P"}, {Pt{P[LineAStart].x - 50, P[V].y - 25}, 0, 0, "P"}});
    plan.Labels(
        15, Times, Regular,
        {{Pt{P[LineAStart].x - 35, P[V].y + 13}, 0, 0, "1"}, {Pt{P[LineAStart].x - 35, P[V].y - 15}, 0, 0, "2"}});
    Text14_37Page2();
}

const TableLabel AnglePlanLabels[] = {{V, -36, 7, "a"}};
const TableLabel AnglePlanNames[] = {{V, -22, 80, "q'"}};
void AnglePlan() {
    plan.Line(ThickPen(Teal), V, A);
    plan.Dots(ThinPen(DarkBlue), NoBrush, {A, V});
    Select(ThinPen(Black));
    plan.Arc(plan.Stored(V), ArcRadius, ArcRadius, plan.Stored(ArcOnAxis), plan.Stored(ArcOnQ), BoxCut::AtDesignSums);
    plan.Labels(22, Symbol, Regular, AnglePlanLabels);
    plan.Labels(20, Times, Italic, AnglePlanNames);
}

const TableLabel AngleFrontPlanLabels[] = {{V, -36, -33, "a"}};
const TableLabel AngleFrontPlanNames[] = {{V, -17, -90, "q''"}};
void AngleFront() {
    front.Line(ThickPen(Teal), front.Stored(A), plan.Stored(V));
    front.Dots(ThinPen(DarkBlue), NoBrush, {A});
    plan.Dots(ThinPen(DarkBlue), NoBrush, {V});
    Select(ThinPen(Black));
    plan.Arc(plan.Stored(V), ArcRadius, ArcRadius, plan.Stored(ArcOnQFront), plan.Stored(ArcOnAxis),
             BoxCut::AtDesignSums);
    plan.Labels(22, Symbol, Regular, AngleFrontPlanLabels);
    plan.Labels(20, Times, Italic, AngleFrontPlanNames);
}

void LevelLinesThroughA() {
    front.Line(ThickPen(Teal), Pt{P[A].x - LevelBeforeA, P[A].z}, Pt{P[V].x + LinesPastV, P[A].z});
    plan.Line(ThickPen(Teal), Pt{P[A].x - LevelBeforeA, P[A].y}, Pt{P[V].x + LinesPastV, P[A].y});
    front.Dots(ThinPen(DarkBlue), NoBrush, {A});
    plan.Dots(ThinPen(DarkBlue), NoBrush, {A});
    front.Labels(20, Times, Italic, {{Pt{P[V].x + 15, P[A].z - 25}, 0, 0, "p''"}});
    plan.Labels(20, Times, Italic, {{Pt{P[V].x + 13, P[A].y + 2}, 0, 0, "p'"}});
}

void PointsOneTwoFront() {
    front.Line(ThickPen(Teal), A, One);
    front.Line(ThickPen(Teal), A, Two);
    front.Dots(ThinPen(DarkBlue), NoBrush, {A, One, Two});
    LabelsInViews(18, Times, Regular, PointsOneTwoFrontNames);
}

void PointsOneTwoPlan() {
    plan.Line(ThickPen(Teal), A, One);
    plan.Line(ThickPen(Teal), A, Two);
    TwoViewLink(ThickLinkPen, plan, front, One);
    TwoViewLink(ThickLinkPen, plan, front, Two);
    plan.Dots(ThinPen(DarkBlue), NoBrush, {A, One, Two});
    front.Dots(ThinPen(DarkBlue), NoBrush, {One, Two});
    LabelsInViews(18, Times, Regular, PointsOneTwoPlanNames);
}

void CrossingBPlan() {
    plan.Line(ThickPen(Red), One, Two);
    plan.Dots(ThinPen(DarkBlue), NoBrush, {One, Two, B});
    LabelsInViews(20, Times, Italic, CrossingBPlanNames);
}

void CrossingBFront() {
    TwoViewLink(ThickLinkPen, plan, front, B);
    front.Dots(ThinPen(DarkBlue), NoBrush, {B});
    plan.Dots(ThinPen(DarkBlue), NoBrush, {B});
    LabelsInViews(20, Times, Italic, CrossingBFrontNames);
}

void LineB() {
    front.Line(GivenPen, BStart, BEnd);
    plan.Line(GivenPen, BStart, BEnd);
    front.Dots(ThinPen(DarkBlue), NoBrush, {B, A});
    plan.Dots(ThinPen(DarkBlue), NoBrush, {B, A});
    LabelsInViews(20, Times, Italic, LineBNames);
}

const StepRoutine Steps[] = {
    Given,         AuxiliaryLineQ, AnglePlan, AngleFront, LevelLinesThroughA, PointsOneTwoFront, PointsOneTwoPlan,
    CrossingBPlan, CrossingBFront, LineB};

}  // namespace

equally_inclined::Findings equally_inclined::Found() { return {PlanSlopeA()}; }

void Text14_37Page1() { PrintPage(Page1); }
void Text14_37Page2() { PrintPage(Page2); }

void Illustration14_37() { RunStep(Steps); }
