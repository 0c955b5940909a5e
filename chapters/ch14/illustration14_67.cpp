// 14.67: the missing plan h' of the horizontal h that with the frontal f
// fixes the plane Σ, when A is as far from B as from Σ.  Σ touches the
// sphere Φ of centre A and radius R = |AB| (found by the right triangle).
// On Π4 ⊥ f (X1 ⊥ f'') Σ is a line through the point f̄' tangent to the
// circle Φ̄'; a point 1 of it carried back gives h'.
#include "chapters/ch14/ch14_59.h"

#include "kit/drawing.h"
#include "kit/space.h"
#include "kit/marks.h"

namespace {

// The axis X (design y) and the x the given points are laid out from.
constexpr double AxisY = 435, LeftX = 80;
constexpr double Unit = 3.0;  // design units per unit of the construction


// The problem's points (ch14_59.h), named for the tests as well, in one
// table of points in space: x, the plan y (and the new view's y) as y, the
// frontal y as z.
using namespace horizontal_of_plane;
PointTable<PointCount> P;

const View front(DesignUnits, P, Projection::Front);
const View plan(DesignUnits, P, Projection::Plan);

// ------------------------------------------------------------------- givens
// In units: A on the axis in the plan, above it in the front; B right of A,
// below the axis and above it; f ∩ h right of B (f' on the axis); the ends
// of f and of h'' from it.
constexpr double ARise = 45, BRight = 30, BDepth = 20, BRise = 30;
constexpr double CommonRight = 15, CommonRise = 25, FRight = 50, FRise = 40, HRight = 60;
// X1 ⊥ f'' through f̄', this share along f'' from f ∩ h, reaching this far
// on each side; the point 1 this share along Σ̄' from f̄'.
constexpr double X1OnFShare = 0.92, X1ReachRight = 100, X1ReachLeft = 190, OneOnSigmaShare = 0.7;
constexpr double AxisStartX = 10;  // X drawn from here to f ∩ h
// Σ drawn from f's point past the touch and back past it, its label's foot
// on the second part, h from the common point past 1, as shares of the
// way from the first point named.
constexpr double SigmaPastTouch = 2.2, SigmaPastF = 2.7, SigmaLabelShare = 0.4, HPastOne = 1.7;

// f'', to which X1 is perpendicular.
double FrontSlopeF() { return front.Slope(Common, F3); }
// R = |AB| by the right triangle, the radius of Φ.
double SphereRadius() { return Distance(plan, PA, Leg); }

// -------------------------------------------------------------- construction
// A, B, f and h'' given.  R = |AB| by the right triangle on A'B' with the leg
// Δz; on Π4 (its axis X1 ⊥ f'', seen through the plan) f is the point f̄'
// and A the point Ā' on X1; Σ̄' is the tangent from f̄' to the circle of
// radius R about Ā'; its point 1 is carried back to 1'' on h'' and 1' at
// the depth read on Π4, and h' runs through f ∩ h and 1'.
void Construct() {
    P[PA] = Pt3{LeftX, AxisY, AxisY - ARise * Unit};
    P[PB] = Pt3{P[PA].x + BRight * Unit, AxisY + BDepth * Unit, AxisY - BRise * Unit};
    P[Common] = Pt3{P[PB].x + CommonRight * Unit, AxisY, AxisY - CommonRise * Unit};
    P[F3] = Pt3{P[Common].x + FRight * Unit, P[Common].y, P[Common].z - FRise * Unit};
    P[H4].x = P[Common].x + HRight * Unit, P[H4].z = P[Common].z;
    plan.Set(Leg, PointAlong(plan.Stored(PB), -1 / plan.Slope(PA, PB), P[PB].z - P[PA].z, SmallerX));
    const double frontSlopeF = FrontSlopeF(), sphereRadius = SphereRadius();
    front.PointAt(FPoint, Common, F3, X1OnFShare);
    P[FPoint].y = P[FPoint].z;
    plan.Set(X1Hi, PointAlong(plan.Stored(FPoint), -1 / frontSlopeF, X1ReachRight, LargerX));
    plan.Set(X1Lo, PointAlong(plan.Stored(FPoint), -1 / frontSlopeF, X1ReachLeft, SmallerX));
    plan.Set(NewA, Meet(plan.Stored(FPoint), -1 / frontSlopeF, front.Stored(PA), frontSlopeF));
    plan.Set(
        Touch,
        EllipseTangentsFromPoint({P[NewA].x, P[NewA].y}, sphereRadius, sphereRadius, {P[FPoint].x, P[FPoint].y}).b);
    plan.PointAt(SigmaLo, FPoint, Touch, SigmaPastTouch);
    plan.PointAt(SigmaHi, Touch, FPoint, SigmaPastF);
    plan.PointAt(LabelFoot, FPoint, SigmaHi, SigmaLabelShare);
    plan.PointAt(One, FPoint, SigmaHi, OneOnSigmaShare);
    const Pt oneFront = Meet(plan.Stored(One), frontSlopeF, front.Stored(Common), 0);
    P[P1].x = oneFront.x;
    P[P1].z = oneFront.y;
    plan.Meet(FootOne, One, frontSlopeF, FPoint, -1 / frontSlopeF);
    P[P1].y = AxisY + Distance(plan, One, FootOne);
    plan.PointAt(HEnd, Common, P1, HPastOne);
}

// -------------------------------------------------------------------- steps

// The points' names, a table for each view of a step that names them.
constexpr TableLabel GivenFrontNames[] = {{PA, -5, -25, "A''"},
                                          {PB, -5, -24, "B''"},
                                          {F3, -103, 50, "f''"},
                                          {H4, -20, -22, "h''"}};
constexpr TableLabel GivenPlanNames[] = {{PA, -12, 5, "A'"}, {PB, 8, -12, "B'"}, {F3, -15, -25, "f'"}};
constexpr TableLabel TrueLengthABNames[] = {{PA, 17, 45, "R"}};
constexpr TableLabel NewAxisX1Numbers[] = {{X1Lo, 19, -10, "1"}};
constexpr TableLabel NewViewOfAFNames[] = {{NewA, 5, -20, "A'"}, {FPoint, 60, 6, "f'"}};
constexpr TableLabel SphereOnPi4PlanNames[] = {{NewA, -60, -21, "R"}};
constexpr TableLabel TangentPlaneNames[] = {{LabelFoot, 0, -61, "S"}};
constexpr TableLabel TangentPlaneNames2[] = {{LabelFoot, 11, -61, "' = h'"}};
constexpr TableLabel PointOneOnNewViewNumbers[] = {{One, -5, -20, "1'"}};
constexpr TableLabel PointOneFrontNumbers[] = {{P1, 7, 3, "1''"}};
constexpr TableLabel PointOnePlanNumbers[] = {{P1, 8, -12, "1'"}};
constexpr TableLabel PlanOfHNames[] = {{HEnd, 4, -20, "h'"}};

void Given() {
    Construct();
    SetCaption("    14.67  Доопределить  горизонталь,  задающую  плоскость");
    for (int p : {PA, PB, Common}) TwoViewLink(LinkPen, plan, front, p);
    front.Line(GivenPen, Common, F3);
    plan.Line(GivenPen, Common, F3);
    front.Line(GivenPen, Common, H4);
    Select(DotPen);
    for (int p : {PA, PB, Common}) {
        front.Dot(p);
        plan.Dot(p);
    }
    SelectTextColour(BlackText);
    front.Labels(20, Times, Italic, GivenFrontNames);
    plan.Labels(20, Times, Italic, GivenPlanNames);
    Text14_67Page1();
}

// The difference of heights Δ of A and B.
void HeightDifference() {
    const Pt corner = Pt{P[PA].x, P[PB].z};
    front.RightAngleSign(SignOnAxes{corner, 1, 1, 11, 5.5, 5.5}, 2, SignPen, ColorBrush(Black));
    plan.Line(PurpleLegPen, PA, PB);
    front.Line(PurpleLegPen, front.Stored(PA), corner);
    front.Line(LinkPen, front.Stored(PB), corner);
    front.Dots(DotPen, ColorBrush(White), {PA, PB});
    plan.Dots(DotPen, ColorBrush(White), {PA, PB});
    front.Labels(20, Symbol, Regular, {{corner, 8, -35, "D"}});
    Text14_67Page2();
}

// The true length R = |AB| by the right triangle on A'B'.
void TrueLengthAB() {
    const double planSlopeAB = plan.Slope(PA, PB);
    const Pt legMid = Midpoint(plan.Stored(PB), plan.Stored(Leg));
    plan.RightAngleSign(SignAlongSlopes{plan.Stored(PB), -1 / planSlopeAB, planSlopeAB, -1, -1, 11}, 2);
    // Δ and the leg laid off on the plan marked alike, a tick across each.
    front.Line(SignPen, Pt{P[PA].x - 5, P[PB].z - 23}, Pt{P[PA].x + 5, P[PB].z - 27});
    plan.Tick(legMid, -5, 0, 5, 0);
    plan.Line(PurpleLegPen, Leg, PB);
    plan.Line(RadiusPen, Leg, PA);
    plan.Dots(DotPen, ColorBrush(White), {PA, PB});
    plan.Labels(20, Times, Italic, TrueLengthABNames);
}

// The new axis X1 ⊥ f''.
void NewAxisX1() {
    plan.Line(SignPen, X1Lo, X1Hi);
    front.Line(SignPen, Pt{AxisStartX, AxisY}, Pt{P[Common].x, AxisY});
    plan.Dots(DotPen, NoBrush, {PA, Common});
    front.Labels(20, Times, Regular, {{{15, AxisY}, 0, 3, "X"}});
    plan.Labels(20, Times, Regular, {{plan.Stored(X1Lo), 5, -20, "X"}});
    plan.Labels(15, Times, Regular, NewAxisX1Numbers);
}

// Ā' on X1 (A lies in the frontal plane), and f̄' the point 10.
void NewViewOfAF() {
    LineBetweenViews(LinkPen, front, PA, plan, NewA);
    const Pt f = plan.Stored(FPoint);
    plan.LabelBar(NewA, 5, 21, -20);
    plan.Path({plan.Stored(FPoint), Pt{f.x + 50, f.y + 30}, Pt{f.x + 75, f.y + 30}});
    plan.LabelBar(FPoint, 60, 76, 6);
    front.Dots(DotPen, NoBrush, {PA});
    plan.Dots(DotPen, NoBrush, {NewA, FPoint});
    plan.Labels(20, Times, Italic, NewViewOfAFNames);
}

// The sphere Φ on Π4: the circle of radius R about Ā'.
void SphereOnPi4() {
    const double sphereRadius = SphereRadius();
    const Pt a = plan.Stored(NewA);
    const Pt left = Pt{a.x - sphereRadius, a.y};
    plan.Circle(RadiusPen, plan.Stored(NewA), sphereRadius);
    Select(ColorBrush(Black));
    plan.Line(SignPen, plan.Stored(NewA), left);
    front.ArrowHead(left, 0.01, 9, View::BackTowardsLargerX, View::WholeHead);
    const Pt name = Pt{a.x - sphereRadius, a.y - sphereRadius};
    front.LabelBar(name, 17, 34, 17);
    plan.Dots(DotPen, ColorBrush(White), {NewA});
    plan.Labels(20, Times, Italic, SphereOnPi4PlanNames);
    front.Labels(20, Times, Italic, {{name, 28, 17, "'"}});
    front.Labels(20, Symbol, Regular, {{name, 17, 17, "F"}});
}

// Σ̄' from f̄' tangent to Φ̄'.
void TangentPlane() {
    plan.Line(GivenPen, SigmaLo, SigmaHi);
    plan.Dots(ThinPen(Red), NoBrush, {Touch}, 2);
    plan.Dots(DotPen, NoBrush, {FPoint});
    const Pt l = plan.Stored(LabelFoot);
    plan.Path(SignPen, {plan.Stored(LabelFoot), Pt{l.x - 5, l.y - 40}, Pt{l.x + 50, l.y - 40}});
    plan.LabelBar(LabelFoot, 0, 17, -61);
    plan.LabelBar(LabelFoot, 35, 51, -61);
    plan.Labels(20, Symbol, Regular, TangentPlaneNames);
    plan.Labels(20, Times, Italic, TangentPlaneNames2);
}

// A point 1 of h on the new plan.
void PointOneOnNewView() {
    plan.Dot(One, Red);
    plan.LabelBar(One, -6, 7, -20);
    plan.Labels(16, Times, Regular, PointOneOnNewViewNumbers);
}

// 1'' on h''.
void PointOneFront() {
    LineBetweenViews(LinkPen, plan, One, front, P1);
    plan.Dots(ThinPen(Red), NoBrush, {One});
    front.Dots(ThinPen(Red), NoBrush, {P1});
    front.Labels(16, Times, Regular, PointOneFrontNumbers);
}

// 1' at the depth read on the new plan.
void PointOnePlan() {
    const Pt onAxis = Pt{P[P1].x, AxisY};
    front.Line(LinkPen, front.Stored(P1), onAxis);
    plan.Line(DepthPen, One, FootOne);
    plan.Line(DepthPen, onAxis, plan.Stored(P1));
    plan.Dots(ThinPen(Red), NoBrush, {One});
    front.Dots(ThinPen(Red), NoBrush, {P1});
    plan.Dots(ThinPen(Red), NoBrush, {P1});
    plan.Labels(16, Times, Regular, PointOnePlanNumbers);
}

// h' through 2' and 1'.
void PlanOfH() {
    plan.Line(GivenPen, Common, HEnd);
    plan.Dots(ThinPen(Red), NoBrush, {P1});
    plan.Labels(20, Times, Italic, PlanOfHNames);
}

const StepRoutine Steps[] = {Given,        HeightDifference,  TrueLengthAB,  NewAxisX1,    NewViewOfAF, SphereOnPi4,
                             TangentPlane, PointOneOnNewView, PointOneFront, PointOnePlan, PlanOfH};

}  // namespace

void Illustration14_67() { RunStep(Steps); }

ProblemPoints horizontal_of_plane::Points() { return {P.Xs(), P.Ys(), P.Zs()}; }
