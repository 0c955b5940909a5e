// 14.70: the right triangle ABC on the segment AB whose right-angle vertex C
// lies on the segment ED ⊥ AB.  As E''D'' ⊥ A''B'', ED is a frontal (D' on
// the parallel to the axis through E').  C lies on the sphere Φ on AB as
// diameter (centre O, R = |AB|/2 by the right triangle); the frontal plane
// through ED cuts it in a circle seen true in the frontal view, which meets
// E''D'' in C''.
#include "chapters/ch14/ch14_59.h"

#include "kit/drawing.h"
#include "kit/space.h"

namespace {


// The problem's points (ch14_59.h), named for the tests as well, in one
// table of points in space: x, the plan y as y, the frontal y as z.
using namespace vertex_on_perpendicular;
PointTable<PointCount> P;

const View front(DesignUnits, P, Projection::Front);
const View plan(DesignUnits, P, Projection::Plan);

// ------------------------------------------------------------------- givens
constexpr double AxisY = 335;  // the axis x (not drawn): heights are measured up from it, depths down
constexpr double LeftX = 80;   // E's x, the x the drawing starts from
constexpr double Unit = 3.5;   // design units per unit of the construction
// In units: E' below the axis; D'' to the right of E'' and above it; A to
// the right of E, below the axis in the plan and below D'' in the front; B'
// to the left of D' and deeper than A' (B'' on the perpendicular to E''D''
// through A'').
constexpr double EDepth = 10, DRight = 73, DRise = 80;
constexpr double ARight = 20, ADepth = 8, ABelowD = 3, BLeftOfD = 8, BDeeper = 38;
// Φ is drawn, and cut, a design unit over R = |O'Leg|.
constexpr double SphereOverR = 1;

// E''D'', which A''B'' is perpendicular to.
double FrontSlopeED() { return front.Slope(E, D); }
// The sphere Φ on AB as diameter, about O.
double SphereRadius() { return Distance(plan, O, Leg) + SphereOverR; }
// The circle where the frontal plane of ED cuts Φ, about O''.
double CutRadius() { return P[O].x - P[Cut].x; }

// -------------------------------------------------------------- construction
// E, D'', A and B' given, B'' on the perpendicular to E''D'' through A'', D'
// level with E' (ED a frontal).  O the midpoint of AB; R = |OB| by the right
// triangle on O'B' with the leg Δz; the frontal plane of ED cuts Φ where E'
// meets Φ', and that circle meets E''D'' in C''.
void Construct() {
    P[E] = Pt3{LeftX, AxisY + EDepth * Unit, AxisY};
    P[D].x = P[E].x + DRight * Unit, P[D].z = P[E].z - DRise * Unit;
    const double frontSlopeED = FrontSlopeED();
    P[A] = Pt3{P[E].x + ARight * Unit, AxisY + ADepth * Unit, P[D].z + ABelowD * Unit};
    P[B].x = P[D].x - BLeftOfD * Unit, P[B].y = P[A].y + BDeeper * Unit,
    front.PointAtX(B, A, -1 / frontSlopeED, P[B].x);
    front.Meet(Corner, E, frontSlopeED, A, -1 / frontSlopeED);
    P[D].y = P[E].y;
    front.Midpoint(O, A, B);
    plan.Midpoint(O, A, B);
    front.Midpoint(TickAO, A, O);
    front.Midpoint(TickBO, B, O);
    plan.Set(Leg, PointAlong(plan.Stored(B), -1 / plan.Slope(A, B), P[O].z - P[A].z, SmallerX));
    P[Cut].x = LineMeetsCircle({P[O].x, P[O].y}, SphereRadius(), {P[E].x, P[E].y}, 0).a.x;
    front.Set(C, LineMeetsCircle({P[O].x, P[O].z}, CutRadius(), {P[E].x, P[E].z}, frontSlopeED).b);
    P[C].y = P[E].y;
}

// -------------------------------------------------------------------- steps

// The points' names, a table for each view of a step that names them.
constexpr TableLabel GivenFrontNames[] = {{A, -22, -12, "A''"},
                                          {B, -25, -2, "B''"},
                                          {E, -25, -12, "E''"},
                                          {D, 8, -12, "D''"}};
constexpr TableLabel GivenPlanNames[] = {{A, 8, -20, "A'"}, {B, 7, -12, "B'"}, {E, -20, -12, "E'"}};
constexpr TableLabel PlanOfEDNames[] = {{D, 10, -15, "D'"}};
constexpr TableLabel MidpointOFrontNames[] = {{O, 9, -14, "O''"}};
constexpr TableLabel MidpointOPlanNames[] = {{O, 9, -15, "O'"}};
constexpr TableLabel RadiusByRightTrianglePlanNames[] = {{O, 0, 50, "R"}};
constexpr TableLabel VertexCFrontNames[] = {{C, 55, 10, "C''"}};
constexpr TableLabel VertexCPlanNames[] = {{C, 55, -60, "C'"}};

void Given() {
    Construct();
    SetCaption("    14.70  Достроить  прямоугольный  треугольник");
    front.Line(GivenPen, E, D);
    front.Line(SoughtPen, A, B);
    plan.Line(SoughtPen, A, B);
    for (int p : {E, A, B}) TwoViewLink(LinkPen, front, plan, p);
    front.Dots(DotPen, NoBrush, {E});
    plan.Dots(DotPen, NoBrush, {E});
    front.Dots(DotPen, NoBrush, {D, A});
    plan.Dots(DotPen, NoBrush, {A});
    front.Dots(DotPen, NoBrush, {B});
    plan.Dots(DotPen, NoBrush, {B});
    SelectTextColour(BlackText);
    front.Labels(20, Times, Italic, GivenFrontNames);
    plan.Labels(20, Times, Italic, GivenPlanNames);
    Text14_70Page1();
}

// ED ⊥ AB in the frontal view: the right angle where they meet.
void RightAngleAtE() {
    const double frontSlopeED = FrontSlopeED();
    front.RightAngleSign(SignAlongSlopes{front.Stored(Corner), -1 / frontSlopeED, frontSlopeED, 1, -1, 13}, 2);
    Text14_70Page2();
}

// D' on the parallel to the axis through E'.
void PlanOfED() {
    plan.Line(GivenPen, E, D);
    plan.Dots(DotPen, ColorBrush(White), {E, D});
    plan.Labels(20, Times, Italic, PlanOfEDNames);
}

// O, the midpoint of AB.
void MidpointO() {
    front.Dot(O, Red);
    plan.Dots(ThinPen(Red), ColorBrush(Red), {O});
    Select(SignPen);
    front.Tick(TickAO, 2, -6, -2, 6);
    front.Tick(TickBO, 2, -6, -2, 6);
    front.Labels(20, Times, Italic, MidpointOFrontNames);
    plan.Labels(20, Times, Italic, MidpointOPlanNames);
}

// R = |OB| by the right triangle on O'B'.
void RadiusByRightTriangle() {
    const double planSlopeAB = plan.Slope(A, B);
    const Pt foot = Pt{P[A].x, P[O].z};
    front.Line(LinkPen, front.Stored(O), foot);
    front.Line(PurpleLegPen, foot, front.Stored(A));
    plan.Line(PurpleLegPen, B, Leg);
    plan.RightAngleSign(SignAlongSlopes{plan.Stored(B), -1 / planSlopeAB, planSlopeAB, -1, -1, 13}, 2);
    plan.Line(RadiusPen, O, Leg);
    front.Dot(O, Red);
    front.Dots(DotPen, ColorBrush(White), {A});
    plan.Dots(DotPen, ColorBrush(White), {B});
    front.Labels(20, Symbol, Regular, {{foot, 7, -30, "D"}});
    front.Labels(20, Times, Italic, {{foot, 21, -30, "z"}});
    plan.Labels(20, Times, Italic, RadiusByRightTrianglePlanNames);
}

// The sphere Φ in both views.
void SphereF() {
    const double sphereRadius = SphereRadius();
    Select(RadiusPen);
    front.Circle(O, sphereRadius);
    plan.Circle(O, sphereRadius);
    front.Labels(21, Times, Regular, {{O, sphereRadius + 8, 20, "Ф''"}});
    plan.Labels(21, Times, Regular, {{O, sphereRadius + 8, 20, "Ф'"}});
}

// The circle where the frontal plane of ED cuts Φ, true in the frontal view.
void FrontalCut() {
    front.Circle(O, CutRadius());
    const Pt low = Pt{P[Cut].x, P[E].y}, high = Pt{P[Cut].x, P[O].z};
    front.Line(LinkPen, low, high);
    front.Dots(ThinPen(Red), NoBrush, {low, high}, 2);
}

// C'' where that circle meets E''D'', and C' below it.
void VertexC() {
    TwoViewLink(LinkPen, front, plan, C);
    const Pt cf = front.Stored(C), cp = plan.Stored(C);
    front.Path(SignPen, {front.Stored(C), Pt{cf.x + 50, cf.y + 30}, Pt{cf.x + 75, cf.y + 30}});
    plan.Path(SignPen, {plan.Stored(C), Pt{cp.x + 50, cp.y - 40}, Pt{cp.x + 70, cp.y - 40}});
    front.Dots(DotPen, NoBrush, {C});
    plan.Dots(DotPen, NoBrush, {C});
    front.Labels(20, Times, Italic, VertexCFrontNames);
    plan.Labels(20, Times, Italic, VertexCPlanNames);
}

void Triangle() {
    front.Path(SoughtPen, {A, C, B});
    plan.Path(SoughtPen, {A, C, B});
    Select(DotPen);
    for (int p : {C, A, B}) {
        front.Dot(p);
        plan.Dot(p);
    }
}

const StepRoutine Steps[] = {Given,   RightAngleAtE, PlanOfED, MidpointO, RadiusByRightTriangle,
                             SphereF, FrontalCut,    VertexC,  Triangle};

}  // namespace

void Illustration14_70() { RunStep(Steps); }

ProblemPoints vertex_on_perpendicular::Points() { return {P.Xs(), P.Ys(), P.Zs()}; }
