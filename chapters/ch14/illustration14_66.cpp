// 14.66: through A the line a parallel to the plane Σ(B, f) and equidistant
// from the lines h and f.  B' lies on f', so Σ' = f' and Σ ∥ Π2: a is a
// frontal through A, at the distance R of a' from f' from the line f.  At
// the same distance from h it touches the cylinder of axis h and radius R;
// on Π4 ⊥ h (X1 ⊥ h') the cylinder is the circle Γ̄'' about h̄'' and ā'' a
// tangent to it from Ā''.  A point 1 of the tangent gives a''.
#include "chapters/ch14/ch14_59.h"

#include "kit/curves.h"
#include "kit/drawing.h"
#include "kit/solvers.h"
#include "kit/space.h"

namespace {

// The design y the given points' heights (up) and depths (down) are
// measured from, and the x they are laid out from.
constexpr double GroundY = 265, LeftX = 170;
constexpr double Unit = 3.0;  // design units per unit of the construction

// The item's presses: the steps after the last drawing one draw nothing.
constexpr int StepCount = 18;

// The problem's points (ch14_59.h), named for the tests as well, in one
// table of points in space: x, the plan y (and the new view's y) as y, the frontal y as z.
using namespace tangent_line_point;
PointTable<PointCount> P;

const View front(DesignUnits, P, Projection::Front);
const View plan(DesignUnits, P, Projection::Plan);

// ------------------------------------------------------------------- givens
// In units: f from its start (on the ground in the plan, above it in the
// front) to its end; h from its start (right of f's, deeper, level with f's
// start) to its end on f'; A above h's start; B on f', left of f's end.
constexpr double FStartRise = 40, FRight = 60, FRise = 40;
constexpr double HStartRight = 15, HStartDepth = 40, HRight = 65;
constexpr double ADepth = 20, ARise = 30, BLeftOfFEnd = 15;
// The axis X this many units below the start of f''; drawn from AxisStartX
// to this far past the end of h''.
constexpr double AxisBelowF = 25, AxisStartX = 50, AxisPastH = 50;
constexpr double AxisY = GroundY - FStartRise * Unit + AxisBelowF * Unit;
// Design lengths: Σ' on past f'; a' from right of the start of f' to past
// the end of h'; X1 on each side of its foot.
constexpr double SigmaPast = 30, APlanFromFStart = 10, APlanPastH = 40, X1Reach = 120;
// The leader of R on Γ̄'': its direction in degrees and its length beyond
// the circle.
constexpr double RLeaderAngle = -110, RLeaderLength = 40, RLeaderShelf = 25;
// The dimension of R in the plan (from a' up to f'), this far right of A'.
constexpr double RDimensionRight = 50;
// The point 1 this share along ā'' from the point of contact; ā'' drawn
// from Ā'' to this share of the way to the point of contact (past it).
constexpr double OneOnAShare = 0.45, ADrawnShare = 2.2;
// X1's foot on h' past h's start, as a share of the way from h's end.
constexpr double X1FootShare = 1.1;

// h', to which X1 is perpendicular.
double PlanSlopeH() { return plan.Slope(H2, H3); }
// R = |a' f'|, the radius of the cylinder about h.
double CylinderRadius() { return P[PA].y - P[F1].y; }

// -------------------------------------------------------------- construction
// f, h, A and B given: Σ' = f', a' through A' ∥ f'.  On Π4 (its axis X1 ⊥ h',
// seen through the plan) h is the point h̄'' and the cylinder the circle of
// radius R about it; ā'' is the tangent from Ā'', its point 1 carried back
// to 1' on a' and 1'' at the height read on Π4.
void Construct() {
    P[F0] = Pt3{LeftX, GroundY, GroundY - FStartRise * Unit};
    P[F1] = Pt3{P[F0].x + FRight * Unit, P[F0].y, P[F0].z - FRise * Unit};
    P[H2] = Pt3{LeftX + HStartRight * Unit, GroundY + HStartDepth * Unit, P[F0].z};
    P[H3] = Pt3{P[H2].x + HRight * Unit, P[F0].y, P[H2].z};
    P[PA] = Pt3{P[H2].x, GroundY + ADepth * Unit, P[F0].z - ARise * Unit};
    P[PB] = Pt3{P[F1].x - BLeftOfFEnd * Unit, P[F0].y, P[F0].z};
    plan.Set(ALo, P[F0].x + APlanFromFStart, P[PA].y);
    plan.Set(AHi, P[H3].x + APlanPastH, P[PA].y);
    const double planSlopeH = PlanSlopeH(), cylinderRadius = CylinderRadius();
    plan.PointAt(Axis1, H3, H2, X1FootShare);
    plan.Set(X1Lo, PointAlong(plan.Stored(Axis1), -1 / planSlopeH, X1Reach, SmallerX));
    plan.Set(X1Hi, PointAlong(plan.Stored(Axis1), -1 / planSlopeH, X1Reach, LargerX));
    plan.Set(HPoint, PointAlong(plan.Stored(Axis1), planSlopeH, AxisY - P[H3].z, SmallerX));
    plan.Meet(FootA, Axis1, -1 / planSlopeH, PA, planSlopeH);
    plan.Set(NewA, PointAlong(plan.Stored(FootA), planSlopeH, AxisY - P[PA].z, SmallerX));
    const Pt hPoint = plan.Stored(HPoint);
    plan.Set(Leader1, PointOnEllipse(hPoint, cylinderRadius, cylinderRadius, RLeaderAngle));
    const double leaderEnd = cylinderRadius + RLeaderLength;
    plan.Set(Leader2, PointOnEllipse(hPoint, leaderEnd, leaderEnd, RLeaderAngle));
    plan.Set(Touch, EllipseTangentsFromPoint(hPoint, cylinderRadius, cylinderRadius, plan.Stored(NewA)).a);
    plan.PointAt(AEnd, NewA, Touch, ADrawnShare);
    plan.PointAt(One, Touch, AEnd, OneOnAShare);
    plan.Meet(FootOne, One, planSlopeH, Axis1, -1 / planSlopeH);
    plan.Meet(P1, One, planSlopeH, ALo, 0);
    P[P1].z = AxisY - Distance(plan, One, FootOne);
}

// -------------------------------------------------------------------- steps

// The points' names, a table for each view of a step that names them.
constexpr TableLabel GivenFrontNames[] = {{PA, -5, -24, "A''"},
                                          {PB, -5, -23, "B''"},
                                          {F1, -28, -10, "f''"},
                                          {H2, 30, -22, "h''"}};
constexpr TableLabel GivenPlanNames[] = {{PA, -5, 3, "A'"},
                                         {PB, -21, -22, "B'"},
                                         {F1, -15, -25, "f'"},
                                         {H2, 30, -15, "h'"}};
constexpr TableLabel PlaneAndAxisSigns[] = {{F1, 28, -24, "S"}};
constexpr TableLabel PlaneAndAxisNames[] = {{F1, 8, -23, "="}, {F1, 39, -24, "'"}};
constexpr TableLabel PlanOfANames[] = {{AHi, -100, 2, "a'"}};
constexpr TableLabel NewAxisX1Names[] = {{X1Lo, -20, 5, "X"}};
constexpr TableLabel NewAxisX1Indices[] = {{X1Lo, -6, 14, "1"}};
constexpr TableLabel ViewOnPi4Names[] = {{HPoint, -8, -24, "h''"}, {NewA, -8, -24, "A''"}};
constexpr TableLabel CylinderNames[] = {{Leader2, -18, -20, "R"}};
constexpr TableLabel TangentANames[] = {{AEnd, -8, -26, "a''"}};
constexpr TableLabel PointOneOnNewViewNumbers[] = {{One, -10, 7, "1''"}};
constexpr TableLabel PointOnePlanNumbers[] = {{P1, -2, 4, "1'"}};
constexpr TableLabel PointOneFrontNumbers[] = {{P1, -3, -20, "1''"}};
constexpr TableLabel FrontOfANames[] = {{P1, -90, -44, "a''"}};

void Given() {
    Construct();
    SetCaption("    14.66  Равноудалённая  от  прямых  параллельная  плоскости  прямая");
    for (int p : {F0, H3, PA, PB}) TwoViewLink(LinkPen, plan, front, p);
    front.Line(GivenPen, F0, F1);
    plan.Line(GivenPen, F0, F1);
    front.Line(GivenPen, H2, H3);
    plan.Line(GivenPen, H2, H3);
    front.Dots(DotPen, NoBrush, {F0, H3, PA, PB});
    plan.Dots(DotPen, NoBrush, {F0, H3, PA, PB});
    SelectTextColour(BlackText);
    front.Labels(20, Times, Italic, GivenFrontNames);
    plan.Labels(20, Times, Italic, GivenPlanNames);
    Text14_66Page1();
}

// Σ' = f', and the axis X.
void PlaneAndAxis() {
    plan.Line(GivenPen, plan.Stored(F1), Pt{P[F1].x + SigmaPast, P[F1].y});
    front.Line(SignPen, Pt{AxisStartX, AxisY}, Pt{P[H3].x + AxisPastH, AxisY});
    plan.Labels(22, Symbol, Regular, PlaneAndAxisSigns);
    plan.Labels(20, Times, Italic, PlaneAndAxisNames);
    front.Labels(20, Times, Regular, {{{AxisStartX, AxisY}, 5, -22, "X"}});
    Text14_66Page2();
}

// a' through A' parallel to f'.
void PlanOfA() {
    plan.Line(SoughtPen, ALo, AHi);
    plan.Dots(DotPen, NoBrush, {PA});
    plan.Labels(20, Times, Italic, PlanOfANames);
}

// The new axis X1 ⊥ h'.
void NewAxisX1() {
    plan.Line(SignPen, X1Lo, X1Hi);
    plan.Labels(20, Times, Regular, NewAxisX1Names);
    plan.Labels(15, Times, Regular, NewAxisX1Indices);
}

// The view on Π4: h as the point h̄'', and Ā''.
void ViewOnPi4() {
    plan.Line(LinkPen, H2, Axis1);
    plan.Line(LinkPen, PA, FootA);
    front.Line(HeightPen, front.Stored(H3), Pt{P[H3].x, AxisY});
    plan.Line(HeightPen, Axis1, HPoint);
    front.Line(HeightPen, front.Stored(PA), Pt{P[PA].x, AxisY});
    plan.Line(HeightPen, FootA, NewA);
    front.Dots(DotPen, NoBrush, {PA, H3});
    plan.Dots(DotPen, NoBrush, {PA, NewA});
    plan.Dots(DotPen, ColorBrush(DarkBlue), {HPoint}, 2);
    plan.LabelBar(HPoint, -8, 10, -24);
    plan.LabelBar(NewA, -8, 10, -24);
    plan.Labels(20, Times, Italic, ViewOnPi4Names);
}

// The cylinder: the circle Γ̄'' of radius R = |a' f'| about h̄''.
void Cylinder() {
    plan.Circle(GivenPen, plan.Stored(HPoint), CylinderRadius());
    Select(ColorBrush(Black));
    plan.Path(SignPen, {plan.Stored(Leader1), plan.Stored(Leader2), Pt{P[Leader2].x - RLeaderShelf, P[Leader2].y}});
    plan.ArrowHead(plan.Stored(Leader1), std::tan(Radians(RLeaderAngle)), 9, View::BackTowardsSmallerX,
                   View::WholeHead);
    const double dimensionX = P[PA].x + RDimensionRight;
    DimensionArrows(plan, Pt{dimensionX, P[PA].y}, View::BackTowardsSmallerX, Pt{dimensionX, P[F1].y},
                    View::BackTowardsLargerX, UprightSlope, 9);
    plan.Labels(20, Times, Italic, CylinderNames);
    plan.Labels(20, Times, Italic, {{{P[PA].x, P[F1].y}, 32, 20, "R"}});
}

// The tangent ā'' from Ā'' to Γ̄''.
void TangentA() {
    plan.Line(SoughtPen, NewA, AEnd);
    plan.Dots(ThinPen(Red), ColorBrush(Red), {Touch}, 2);
    plan.Dots(DotPen, ColorBrush(White), {NewA});
    plan.LabelBar(AEnd, -8, 10, -26);
    plan.Labels(20, Times, Italic, TangentANames);
}

// A point 1 of a on the new plan.
void PointOneOnNewView() {
    plan.Dots(DotPen, NoBrush, {One});
    plan.LabelBar(One, -10, 4, 7);
    plan.Labels(16, Times, Regular, PointOneOnNewViewNumbers);
}

// 1' on a'.
void PointOnePlan() {
    plan.Line(LinkPen, One, P1);
    plan.Dots(DotPen, NoBrush, {One, P1});
    plan.Labels(16, Times, Regular, PointOnePlanNumbers);
}

// 1'' at the height read on the new plan.
void PointOneFront() {
    const Pt onAxis = Pt{P[P1].x, AxisY};
    plan.Line(LinkPen, plan.Stored(P1), onAxis);
    front.Line(HeightPen, onAxis, front.Stored(P1));
    plan.Line(HeightPen, One, FootOne);
    plan.Dots(DotPen, NoBrush, {One, P1});
    front.Dots(DotPen, NoBrush, {P1});
    front.Labels(16, Times, Regular, PointOneFrontNumbers);
}

// a'' through A'' and 1''.
void FrontOfA() {
    front.Line(SoughtPen, PA, P1);
    front.Dots(DotPen, NoBrush, {PA, P1});
    front.Labels(20, Times, Italic, FrontOfANames);
}

// The empty steps at the end of the table draw nothing.
const StepRoutine Steps[StepCount] = {Given,    PlaneAndAxis,      PlanOfA,      NewAxisX1,     ViewOnPi4, Cylinder,
                                      TangentA, PointOneOnNewView, PointOnePlan, PointOneFront, FrontOfA};

}  // namespace

void Illustration14_66() { RunStep(Steps); }

ProblemPoints tangent_line_point::Points() { return {P.Xs(), P.Ys(), P.Zs()}; }
