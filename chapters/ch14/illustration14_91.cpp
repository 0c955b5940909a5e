// 14.91: the axis about which the point A of a hemisphere moves by the
// shortest path into the position Ā on its base circle.  A then moves on a
// great circle about the centre O, so the axis i is the perpendicular at O
// to the plane Σ(A, Ā, O): i' ⊥ O'Ā' (a horizontal of Σ), i'' ⊥ f'' (the
// frontal f of Σ through A).
//
// Each point of the table P: its x, y (the y of its plan) and z (that of its
// frontal view), in design units.
#include "chapters/ch14/ch14_79.h"
#include "chapters/ch14/frame.h"

#include <cmath>
#include "kit/drawing.h"
#include "kit/space.h"

namespace {

using namespace sphere_axis_turn;

// ------------------------------------------------------------- givens
// The hemisphere about O on the axis x at AxisY (not drawn: heights are
// measured up from it, depths down), O OLeft units right of the line LeftX
// and its plan ODepth units below the outline, its radius 100 units of
// Unit design units.  A'' half a radius left of O'' and AHeight radii high,
// Ā'' ATurnedRight radii right of O'' on the base.  i' runs IPlanReach from
// O' each way, i'' IFrontBack and IFrontOn from O''.
constexpr double AxisY = 190, LeftX = 100, Unit = 1.5;
constexpr double Radius = 100 * Unit, OLeft = 100 * Unit, ODepth = 30 * Unit;
constexpr double AHeight = 0.75, ATurnedRight = 0.42;
constexpr double IPlanReach = 130, IFrontBack = 60, IFrontOn = 135;
// f''s leader from FLeaderShare of the way from A'' to 1''; f' drawn
// from A' to the x of m''s right end.
constexpr double FLeaderShare = 0.55;
// The centre lines reach CentreLinePast beyond the sphere's outline; the
// base's axis is cleared for i''s right-angle sign from O' to SignClear's
// far corner (and as far above O').
constexpr double CentreLinePast = 5;
constexpr Pt SignClear = {20, 5};
// f''s leader: its bend and end from its start, its name past the start.
constexpr Pt FLeaderBend = {30, -30}, FLeaderEnd = {50, -30};

PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan);
const View front(DesignUnits, P, Projection::Front);

// The radius of the parallel m through A; the slopes of the horizontal
// O'Ā' (i' is square to it) and of the frontal f'' through A (i'' square
// to it).
double ParallelRadius() { return P[O].x - P[MLeft].x; }
double PlanSlopeOATurned() { return plan.Slope(O, ATurned); }
double FrontSlopeF() { return front.Slope(One, A); }

constexpr Pen ParallelPen = ThickPen(Teal);   // m
constexpr Pen AxisOfTurnPen = ThickPen(Red);  // i

// --------------------------------------------------------------- pages
// clang-format off
const SetLine Page1Runs[] = {
    {450, 10, GivenBlue, {{RunFont::Body, 0, "Задача:"},
                          WithinBlanks(RunFont::Body, " Найти ось,  при вращении  вокруг", 0, BlackText)}},
    {458, 30, BlackText, {{RunFont::Body, 0, "которой точка"}, WithinBlanks(RunFont::Italic, " A", 0, GivenBlue),
                          WithinBlanks(RunFont::Body, " переместится кратчай-")}},
    {458, 50, BlackText, {{RunFont::Body, 0, "шим путём в положение"},
                          WithinBlanks(RunFont::Italic, " A", 0, GivenBlue), BarOverRuns(1, 1, 0, GivenBlue),
                          {RunFont::Italic, 1, ".", 0, GivenBlue}}},
};
// clang-format on
const PageDescription Page1 = ProblemPage(Page1Runs, {.rule = StatementRule(450, 75)});
MORLIN_PAGE("14.91", Page1);

// clang-format off
const SetLine Page2Runs[] = {
    {485, 80, BlackText, {{RunFont::Body, 0, "При вращении вокруг искомой оси"},
                          WithinBlanks(RunFont::Italic, " i")}},
    {460, 100, BlackText, {{RunFont::Body, 0, "точка"}, WithinBlanks(RunFont::Italic, " A"),
                           WithinBlanks(RunFont::Body, " будет перемещаться  по  кругу")}},
    {460, 120, BlackText, {{RunFont::Body, 0, "с центром в точке"}, WithinBlanks(RunFont::Italic, " O"),
                           {RunFont::Body, 1, ".  Определив  плос-"}}},
    {460, 140, BlackText, {{RunFont::Body, 0, "кость"}, WithinBlanks(RunFont::Symbol, " S (", -2),
                           {RunFont::Italic, 1, "A,"}, WithinBlanks(RunFont::Italic, " A"), BarOverRuns(1, 1, 0),
                           {RunFont::Italic, 1, ", O"}, {RunFont::Symbol, 1, ")", -2},
                           {RunFont::Body, 1, ",  строим перпендику-"}}},
    {460, 160, BlackText, {{RunFont::Body, 0, "ляр  к  ней  в  точке"}, WithinBlanks(RunFont::Italic, " O.")}},
};
// clang-format on
const PageDescription Page2 = ProblemPage(Page2Runs);
MORLIN_PAGE("14.91", Page2);

// --------------------------------------------------------- construction
// Every point from the givens, in the order the steps show them.
void Construct() {
    const double r = Radius;
    P[O] = {LeftX + OLeft, AxisY + r + ODepth, AxisY};
    // Ā on the near half of the base circle.
    const double aTurnedX = P[O].x + ATurnedRight * r;
    P[ATurned] = {aTurnedX, P[O].y + HalfChordAt(Radius, aTurnedX - P[O].x), P[O].z};
    // The parallel m of the sphere at A's height: its ends in the front,
    // its centre on the axis, its back point in the plan; A' on m'.
    const double aX = P[O].x - r / 2, aZ = P[O].z - AHeight * r;
    P[MCentre] = {P[O].x, P[O].y, aZ};
    P[MLeft] = {P[O].x - HalfChordAt(Radius, aZ - P[O].z), P[O].y, aZ};
    front.Set(MRight, MirrorInUpright(front.Stored(MLeft), P[O].x));
    P[MRight].y = P[O].y;
    const double m = ParallelRadius();
    P[MBack] = {P[O].x, P[O].y - m, aZ};
    P[A] = {aX, P[O].y + HalfChordAt(m, aX - P[O].x), aZ};

    // i' square to the horizontal O'Ā'; the frontal f of Σ through A meets
    // O'Ā' at 1; i'' square to f''.
    const double planSlopeH = PlanSlopeOATurned();
    plan.Set(IPlanStart, PointAlong(plan.Stored(O), -1 / planSlopeH, IPlanReach, SmallerX));
    plan.Set(IPlanEnd, PointAlong(plan.Stored(O), -1 / planSlopeH, IPlanReach, LargerX));
    plan.Set(One, PointAtY(plan.Stored(O), planSlopeH, P[A].y));
    P[One].z = P[O].z;
    plan.Set(FPlanEnd, P[MRight].x, P[A].y);
    front.PointAt(FLeader, A, One, FLeaderShare);
    const double frontSlopeF = FrontSlopeF();
    front.Set(IFrontStart, PointAlong(front.Stored(O), -1 / frontSlopeF, IFrontBack, SmallerX));
    front.Set(IFrontEnd, PointAlong(front.Stored(O), -1 / frontSlopeF, IFrontOn, LargerX));
    front.Meet(IOnF, O, -1 / frontSlopeF, A, frontSlopeF);
}

// The points' names, a table for each view of a step that names them.
constexpr TableLabel GivenFrontNames[] = {{O, 6, 3, "O''"}, {A, 3, -21, "A''"}, {ATurned, 2, -21, "A''"}};
constexpr TableLabel GivenPlanNames[] = {{O, -21, -18, "O'"}};
constexpr TableLabel TurnedPointPlanNames[] = {{ATurned, 2, 6, "A'"}};
constexpr TableLabel ParallelMFrontNames[] = {{MCentre, 30, -21, "m''"}};
constexpr TableLabel ParallelMPlanNames[] = {{MBack, -50, -12, "m'"}};
constexpr TableLabel PlanOfANames[] = {{A, -22, -8, "A'"}};
constexpr TableLabel AxisPlanNames[] = {{IPlanEnd, -5, 6, "i'"}};
constexpr TableLabel FrontalPlanNumbers[] = {{One, -15, 3, "1'"}};
constexpr TableLabel FrontalPlanNames[] = {{FPlanEnd, -5, 3, "f'"}};
constexpr TableLabel FrontalFrontNumbers[] = {{One, 7, 2, "1''"}};
constexpr TableLabel FrontalFrontNames[] = {{FLeader, 35, -55, "f''"}};
constexpr TableLabel AxisFrontNames[] = {{IFrontEnd, -5, 6, "i''"}};

// ------------------------------------------------------------- steps
void Given() {
    Construct();
    SetCaption("    14.91  Ось  вращения");
    const double r = Radius;
    Select(EdgePen);
    plan.Circle(O, r);
    front.Arc(front.Stored(O), r, r, front.Stored(O) + Pt{r, 0}, front.Stored(O) - Pt{r, 0});
    const double reach = r + CentreLinePast;
    LineBetweenViews(AxisPen, front, front.Stored(O) - Pt{0, reach}, plan, plan.Stored(O) + Pt{0, reach});
    front.Line(AxisPen, front.Stored(O) - Pt{reach, 0}, front.Stored(O) + Pt{reach, 0});
    plan.Line(AxisPen, plan.Stored(O) - Pt{reach, 0}, plan.Stored(O) + Pt{reach, 0});
    plan.Dots(MarkPen, ColorBrush(White), {O});
    front.Dots(MarkPen, ColorBrush(White), {O, A, ATurned});
    front.LabelBar(ATurned, 2, 20, -21);
    SelectTextColour(BlackText);
    front.Labels(19, Times, Italic, GivenFrontNames);
    plan.Labels(19, Times, Italic, GivenPlanNames);
    Text14_91Page1();
}

// Ā' on the near half of the base circle.
void TurnedPointPlan() {
    TwoViewLink(LinkPen, front, plan, ATurned);
    front.Dots(MarkPen, ColorBrush(White), {ATurned});
    plan.Dots(MarkPen, ColorBrush(White), {ATurned});
    plan.LabelBar(ATurned, 2, 18, 6);
    plan.Labels(19, Times, Italic, TurnedPointPlanNames);
    Text14_91Page2();
}

// The parallel m of the sphere through A.
void ParallelMFront() {
    front.Line(ParallelPen, MLeft, MRight);
    front.Dots(MarkPen, ColorBrush(White), {A});
    front.Labels(20, Times, Italic, ParallelMFrontNames);
}

void ParallelMPlan() {
    LineBetweenViews(LinkPen, front, MLeft, plan, MLeft);
    Select(ParallelPen);
    plan.Circle(O, ParallelRadius());
    plan.Labels(20, Times, Italic, ParallelMPlanNames);
}

// A' on m'.
void PlanOfA() {
    TwoViewLink(LinkPen, front, plan, A);
    front.Dots(MarkPen, ColorBrush(White), {A});
    plan.Dots(MarkPen, ColorBrush(White), {A});
    plan.Labels(20, Times, Italic, PlanOfANames);
}

// The plane Σ(A, Ā, O) in both views.
void PlaneSigma() {
    front.Path(EdgePen, {A, ATurned, O, A});
    plan.Path(EdgePen, {A, ATurned, O, A});
    front.Dots(MarkPen, ColorBrush(White), {A, ATurned, O});
    plan.Dots(MarkPen, ColorBrush(White), {A, ATurned, O});
}

// i' perpendicular to the horizontal O'Ā'.
void AxisPlan() {
    plan.WhiteBox(plan.Stored(O) - Pt{0, SignClear.y}, plan.Stored(O) + SignClear);
    const double slopeH = PlanSlopeOATurned();
    plan.RightAngleSign(SignOnRoots{plan.Stored(O), -1 / slopeH, slopeH, 11, {LargerX, LargerX, LargerX}}, 2);
    plan.Line(AxisOfTurnPen, IPlanStart, IPlanEnd);
    plan.Line(EdgePen, O, ATurned);
    plan.Dots(MarkPen, ColorBrush(White), {O, ATurned});
    plan.Labels(20, Times, Italic, AxisPlanNames);
}

// The frontal f of Σ through A: its point 1 on O'Ā'.
void FrontalPlan() {
    plan.Line(EdgePen, A, FPlanEnd);
    plan.Dots(MarkPen, ColorBrush(White), {A, One});
    plan.Labels(16, Times, Regular, FrontalPlanNumbers);
    plan.Labels(20, Times, Italic, FrontalPlanNames);
}

void FrontalFront() {
    TwoViewLink(LinkPen, plan, front, One);
    front.Path(SignPen, front.Stored(FLeader), {{0, 0}, FLeaderBend, FLeaderEnd});
    front.Line(EdgePen, A, One);
    front.Dots(MarkPen, ColorBrush(White), {A});
    plan.Dots(MarkPen, ColorBrush(White), {One});
    front.Dots(MarkPen, ColorBrush(White), {One});
    front.Labels(16, Times, Regular, FrontalFrontNumbers);
    front.Labels(20, Times, Italic, FrontalFrontNames);
}

// i'' perpendicular to f''.
void AxisFront() {
    const double slopeF = FrontSlopeF();
    front.RightAngleSign(SignOnRoots{front.Stored(IOnF), -1 / slopeF, slopeF, 11, {LargerX, LargerX, LargerX}}, 2);
    front.Line(AxisOfTurnPen, IFrontStart, IFrontEnd);
    front.Dots(MarkPen, ColorBrush(White), {O});
    front.Labels(20, Times, Italic, AxisFrontNames);
}

const StepRoutine Steps[] = {Given,      TurnedPointPlan, ParallelMFront, ParallelMPlan, PlanOfA,
                             PlaneSigma, AxisPlan,        FrontalPlan,    FrontalFront,  AxisFront};

}  // namespace

sphere_axis_turn::Findings sphere_axis_turn::Found() { return {Radius}; }

void Text14_91Page1() { PrintPage(Page1); }
void Text14_91Page2() { PrintPage(Page2); }

void Illustration14_91() { RunStep(Steps); }

ProblemPoints sphere_axis_turn::Points() { return {P.Xs(), P.Ys(), P.Zs()}; }
