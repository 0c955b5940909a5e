// 14.68: the right triangle ABC whose hypotenuse AB is parallel to the plane
// Σ(a, b) and whose vertex C lies on a.  B' follows from AB ∥ Σ (a line k of
// Σ with k'' ∥ A''B'', then A'B' ∥ k').  The right-angle vertex lies on the
// sphere Φ on AB as diameter (centre O, radius R = |OB| by the right
// triangle); the plane Γ through a (Γ' = a') cuts it in a circle, seen in
// true size on Π4 ∥ Γ (X1 ∥ a'), where the new image of a meets it in C and
// C1.  C is carried back and the triangle drawn.
#include "chapters/ch14/ch14_59.h"

#include <cmath>

#include "kit/drawing.h"
#include "kit/space.h"
#include "kit/marks.h"

namespace {

// ------------------------------------------------------------- givens
// The design y the given points' heights (up) and depths (down) are
// measured from, the x they are laid out from, and the design units of a
// unit of the construction.
constexpr double GroundY = 130, LeftX = 50, Unit = 2.85;
// In units: b from its start B0 (at LeftX, its depth, below the ground) to
// B1; a from A3 (right of B0, less deep, at B1's height) through the common
// point 1 of a and b; A'' (on the ground, left of b's plan end, A' on b')
// and B'' from it.
constexpr double B0Depth = 60, B0Below = 10;
constexpr Pt3 B0ToB1 = {50, -8, -40};
constexpr double A3RightOfB0 = 20, A3LessDeep = 20;
constexpr double AXLeftOfB2 = 10;
constexpr Pt BFrontFromA = {60, 30};
// Shares along the given lines: b' drawn half of b beyond B1; 1 on b; a
// drawn to three times A3-1; 2 of k on b.
constexpr double B2Share = 1.5, CommonShare = 0.65, A5Share = 3, TwoShare = 0.45;
// a' drawn on past the end of the circle's diameter by a tenth of the way
// from 5'.
constexpr double APlanPastDiameter = 1.1;
// The arcs of Φ's outlines, from and to these angles (degrees) about O.
constexpr double FrontArcFromDegrees = 50, FrontArcToDegrees = 155, PlanArcToDegrees = 20, PlanArcFromDegrees = 130;
// X1 through the foot of O's link line this far from O', drawn this far
// back and on from it; the axis X through O'' drawn past Φ by a little.
constexpr double X1FromO = 180, X1Back = 165, X1On = 120, AxisXPastSphere = 10;


using namespace hypotenuse_parallel_to_plane;
PointTable<PointCount> P;

const View front(DesignUnits, P, Projection::Front);
const View plan(DesignUnits, P, Projection::Plan);

constexpr Pen PurpleLinePen = ThickPen(Purple);

// Slopes and radii read off the table: A''B''; 3''5'' and 3'5' of a (X1 ∥
// a'); the sphere Φ on the hypotenuse (R, by the right triangle); the
// circle where Γ cuts Φ.
double FrontSlopeAB() { return front.Slope(PA, PB); }
double FrontSlopeA3A5() { return front.Slope(A3, A5); }
double PlanSlopeA3A5() { return plan.Slope(A3, A5); }
double SphereRadius() { return Distance(front, O, Leg); }
double CutRadius() { return Distance(plan, Axis1, DiameterFoot); }

// --------------------------------------------------------- construction
// Every point from the givens, in the order the steps show them.
void Construct() {
    P[B0] = {LeftX, GroundY + B0Depth * Unit, GroundY + B0Below * Unit};
    P[B1] = {P[B0].x + B0ToB1.x * Unit, P[B0].y + B0ToB1.y * Unit, P[B0].z + B0ToB1.z * Unit};
    plan.PointAt(B2, B0, B1, B2Share);
    P[A3] = {P[B0].x + A3RightOfB0 * Unit, P[B0].y - A3LessDeep * Unit, P[B1].z};
    front.PointAt(Common, B0, B1, CommonShare);
    plan.PointAt(Common, B0, B1, CommonShare);
    front.PointAt(A5, A3, Common, A5Share);
    plan.PointAt(A5, A3, Common, A5Share);
    P[PA].x = P[B2].x - AXLeftOfB2 * Unit;
    plan.PointAtX(PA, B0, plan.Slope(B0, B1), P[PA].x);  // A' on b'

    P[PA].z = GroundY;
    front.Set(PB, P[PA].x + BFrontFromA.x * Unit, GroundY + BFrontFromA.y * Unit);
    const double frontSlopeAB = FrontSlopeAB(), frontSlopeA = FrontSlopeA3A5(), planSlopeA = PlanSlopeA3A5();
    // k of Σ with k'' ∥ A''B'' through 2 of b, meeting a in 3; A'B' ∥ k'.
    front.PointAt(Two, B0, B1, TwoShare);
    plan.PointAt(Two, B0, B1, TwoShare);
    front.Meet(Three, Two, frontSlopeAB, A3, frontSlopeA);
    plan.PointAtX(Three, A3, planSlopeA, P[Three].x);
    plan.PointAtX(PB, PA, plan.Slope(Two, Three), P[PB].x);
    // O, the midpoint of AB, the ticks of its halves; R = |OB| by the right
    // triangle on O''B'' with the difference of depths; the arcs of Φ.
    front.Midpoint(O, PA, PB);
    plan.Midpoint(O, PA, PB);
    plan.Midpoint(TickAO, PA, O);
    plan.Midpoint(TickBO, PB, O);
    front.Set(Leg, PointAlong(front.Stored(PB), -1 / frontSlopeAB, P[PB].y - P[O].y, LargerX));
    const double r = SphereRadius();
    // The arcs' ends: below the level through O at the angles named "from"
    // in the front and "to" in the plan, above it at the others.
    front.Set(FrontArcFrom, PointOnEllipse(front.Stored(O), r, r, FrontArcFromDegrees));
    front.Set(FrontArcTo, PointOnEllipse(front.Stored(O), r, r, -FrontArcToDegrees));
    plan.Set(PlanArcTo, PointOnEllipse(plan.Stored(O), r, r, PlanArcToDegrees));
    plan.Set(PlanArcFrom, PointOnEllipse(plan.Stored(O), r, r, -PlanArcFromDegrees));
    // Π4 ∥ Γ (X1 ∥ a'): the circle where Γ cuts Φ about the new O.
    plan.Set(Axis1, PointAlong(plan.Stored(O), -1 / planSlopeA, X1FromO, SmallerX));
    plan.Set(X1Lo, PointAlong(plan.Stored(Axis1), planSlopeA, X1Back, SmallerX));
    plan.Set(X1Hi, PointAlong(plan.Stored(Axis1), planSlopeA, X1On, LargerX));
    const Crossings diameterEnds = LineMeetsCircle(plan.Stored(O), r, plan.Stored(A3), planSlopeA);
    plan.Set(DiameterEndB, diameterEnds.b);
    plan.Set(DiameterEndA, diameterEnds.a);
    plan.Meet(DiameterFoot, DiameterEndB, -1 / planSlopeA, Axis1, planSlopeA);
    plan.PointAt(AExt, A5, DiameterEndB, APlanPastDiameter);
    // The new image of a through those of 3 and 1, at their heights above X.
    const double normal = -1 / planSlopeA;
    plan.Meet(ThreeFoot, Three, normal, Axis1, planSlopeA);
    plan.Set(NewThree, PointAlong(plan.Stored(ThreeFoot), normal, P[Three].z - P[O].z, SmallerX));
    plan.Meet(CommonFoot, Common, normal, Axis1, planSlopeA);
    plan.Set(New4, PointAlong(plan.Stored(CommonFoot), normal, P[O].z - P[Common].z, SmallerX));
    // C and C1 where it meets the circle; C carried back onto a.
    const Crossings newCAndC1 = LineMeetsCircle(plan.Stored(Axis1), CutRadius(), plan.Stored(New4),
                                                plan.Slope(New4, NewThree));
    plan.Set(NewC1, newCAndC1.a);
    plan.Set(NewC, newCAndC1.b);
    plan.PointAt(NewAEnd, New4, NewC, 1.1);
    plan.Meet(PC, NewC, -1 / planSlopeA, A3, planSlopeA);
    front.PointAtX(PC, A5, frontSlopeA, P[PC].x);
    front.PointAt(AEnd, A5, PC, 1.2);
}

// The points' names, a table for each view of a step that names them.
constexpr TableLabel GivenFrontNames[] = {{B0, 2, -30, "b''"},
                                          {A3, 5, -20, "a''"},
                                          {PA, -3, -25, "A''"},
                                          {PB, -23, 2, "B''"}};
constexpr TableLabel GivenViewNames[] = {{B0, 5, -24, "b'"}, {A3, 15, -5, "a'"}, {PA, 5, -22, "A'"}};
constexpr TableLabel GivenFrontNumbers[] = {{Common, -3, -22, "1''"}};
constexpr TableLabel GivenViewNumbers[] = {{Common, 6, -20, "1'"}};
constexpr TableLabel LineKFrontNumbers[] = {{Two, -5, -20, "2''"}, {Three, 7, -13, "3''"}};
constexpr TableLabel LineKFrontNames[] = {{Three, -40, -10, "k''"}};
constexpr TableLabel LineKPlanNumbers[] = {{Two, -15, -16, "2'"}, {Three, -20, -5, "3'"}};
constexpr TableLabel LineKPlanNames[] = {{Three, -60, -32, "k'"}};
constexpr TableLabel PlanOfBNames[] = {{PB, -20, 3, "B'"}};
constexpr TableLabel MidpointOFrontNames[] = {{O, -5, -22, "O''"}};
constexpr TableLabel MidpointOViewNames[] = {{O, 6, -21, "O'"}};
constexpr TableLabel RadiusByRightTriangleViewSigns[] = {{PB, -15, -45, "D"}};
constexpr TableLabel RadiusByRightTriangleFrontNames[] = {{O, 52, -29, "R"}};
constexpr TableLabel NewAxisX1Names[] = {{X1Hi, 5, -12, "X"}};
constexpr TableLabel NewAxisX1Indices[] = {{X1Hi, 19, -2, "1"}};
constexpr TableLabel NewAxisX1Signs[] = {{Three, -33, -60, "G"}};
constexpr TableLabel NewAxisX1Names2[] = {{Three, -24, -60, "'"}};
constexpr TableLabel CutCircleNames[] = {{Axis1, -20, 5, "O''"}};
constexpr TableLabel NewImageOfANumbers[] = {{New4, -2, 5, "1''"}, {NewThree, -10, -19, "3''"}};
constexpr TableLabel NewImageOfANames[] = {{New4, 50, -10, "a''"}};
constexpr TableLabel VerticesOnPi4Names[] = {{NewC, 35, 31, "C''"}, {NewC1, -55, 27, "C''"}};
constexpr TableLabel VerticesOnPi4Indices[] = {{NewC1, -43, 36, "1"}};
constexpr TableLabel VertexCViewNames[] = {{PC, 7, -22, "C'"}};
constexpr TableLabel VertexCFrontNames[] = {{PC, 7, -21, "C''"}};

// ---------------------------------------------------------------- steps
void Given() {
    SetCaption("    14.68  Достроить  прямоугольный  треугольник");
    Construct();
    TwoViewLink(LinkPen, front, plan, Common);
    TwoViewLink(LinkPen, front, plan, PA);
    front.Line(GivenPen, B0, B1);
    plan.Line(GivenPen, B0, B2);
    front.Line(GivenPen, A3, A5);
    plan.Line(GivenPen, A3, A5);
    front.Line(SoughtPen, PA, PB);
    front.Dots(DotPen, NoBrush, {Common});
    plan.Dots(DotPen, NoBrush, {Common});
    front.Dots(DotPen, NoBrush, {PA, PB});
    plan.Dots(DotPen, NoBrush, {PA});
    SelectTextColour(BlackText);
    front.Labels(20, Times, Italic, GivenFrontNames);
    plan.Labels(20, Times, Italic, GivenViewNames);
    front.Labels(16, Times, Regular, GivenFrontNumbers);
    plan.Labels(16, Times, Regular, GivenViewNumbers);
    Text14_68Page1();
}

// k'' of Σ parallel to A''B''.
void LineKFront() {
    front.Line(PurpleLinePen, Two, Three);
    front.Dots(DotPen, NoBrush, {Two, Three});
    front.Labels(16, Times, Regular, LineKFrontNumbers);
    front.Labels(20, Times, Italic, LineKFrontNames);
    Text14_68Page2();
}

void LineKPlan() {
    TwoViewLink(LinkPen, front, plan, Two);
    TwoViewLink(LinkPen, front, plan, Three);
    plan.Line(PurpleLinePen, Two, Three);
    Select(DotPen);
    for (int p : {Two, Three}) {
        front.Dot(p);
        plan.Dot(p);
    }
    plan.Labels(16, Times, Regular, LineKPlanNumbers);
    plan.Labels(20, Times, Italic, LineKPlanNames);
}

// B' from A'B' ∥ k'.
void PlanOfB() {
    TwoViewLink(LinkPen, front, plan, PB);
    plan.Line(SoughtPen, PA, PB);
    plan.Dots(DotPen, NoBrush, {PA, PB});
    front.Dots(DotPen, NoBrush, {PB});
    plan.Labels(20, Times, Italic, PlanOfBNames);
}

// O, the midpoint of AB.
void MidpointO() {
    Select(SignPen);
    plan.Tick(TickAO, 2, -6, -2, 6);
    plan.Tick(TickBO, 2, -6, -2, 6);
    TwoViewLink(LinkPen, plan, front, O);
    front.Dot(O, Red);
    plan.Dots(ThinPen(Red), ColorBrush(Red), {O});
    front.Labels(20, Times, Italic, MidpointOFrontNames);
    plan.Labels(20, Times, Italic, MidpointOViewNames);
}

// R = |OB| by the right triangle on O''B'' with the difference of depths.
void RadiusByRightTriangle() {
    const double frontSlopeAB = FrontSlopeAB();
    const Pt legMid = Midpoint(front.Stored(PB), front.Stored(Leg));
    const Pt m = Pt{P[PB].x, P[O].y};
    front.RightAngleSign(SignAlongSlopes{front.Stored(PB), -1 / frontSlopeAB, frontSlopeAB, 1, -1, 11}, 2);
    front.RightAngleSign(SignOnAxes{m, -1, 1, 11, -5.5, 5.5}, 2, NoPen, NoBrush);
    plan.Tick(m, -5, 41, 5, 39);
    plan.Tick(m, -5, 44, 5, 42);
    front.Tick(legMid, -5, 0, 5, 0);
    front.Tick(legMid, -7, 4, 3, 4);
    plan.Line(LinkPen, plan.Stored(O), m);
    plan.Dot(O, Red);
    plan.Line(LegPen, m, plan.Stored(PB));
    front.Line(LegPen, PB, Leg);
    front.Line(RadiusPen, O, Leg);
    plan.Dots(DotPen, ColorBrush(White), {PB});
    front.Dots(DotPen, ColorBrush(White), {PB});
    plan.Labels(20, Symbol, Regular, RadiusByRightTriangleViewSigns);
    front.Labels(20, Times, Italic, RadiusByRightTriangleFrontNames);
}

// The outlines of Φ in both views.
void SphereF() {
    const double r = SphereRadius();
    const Pt of = front.Stored(O), oh = plan.Stored(O);
    Select(RadiusPen);
    front.Arc(of, r, r, front.Stored(FrontArcFrom), front.Stored(FrontArcTo), BoxCut::AtDesignSums);
    plan.Arc(oh, r, r, plan.Stored(PlanArcFrom), plan.Stored(PlanArcTo), BoxCut::AtDesignSums);
    front.Labels(20, Times, Regular, {{{of.x, of.y - r}, -2, -22, "Ф''"}, {{oh.x, oh.y + r}, -2, 2, "Ф'"}});
}

// The new axis X1 ∥ a', and the axis X through O''.
void NewAxisX1() {
    plan.Line(SignPen, X1Lo, X1Hi);
    front.Line(SignPen, Pt{10, P[O].z}, Pt{P[O].x + SphereRadius() + AxisXPastSphere, P[O].z});
    front.Dot(O, Red);
    front.Labels(20, Times, Regular, {{{12, P[O].z}, 0, -22, "X"}});
    plan.Labels(20, Times, Regular, NewAxisX1Names);
    plan.Labels(15, Times, Regular, NewAxisX1Indices);
    plan.Labels(20, Symbol, Regular, NewAxisX1Signs);
    plan.Labels(20, Times, Italic, NewAxisX1Names2);
}

// The circle where Γ cuts Φ, in true size about Ō''.
void CutCircle() {
    plan.Line(GivenPen, A5, AExt);
    plan.Line(LinkPen, O, Axis1);
    plan.Line(LinkPen, DiameterEndB, DiameterFoot);
    Select(RadiusPen);
    plan.Circle(Axis1, CutRadius());
    plan.Dots(ThinPen(Red), NoBrush, {Axis1, O});
    plan.Dots(ThinPen(Red), ColorBrush(White), {DiameterEndB, DiameterFoot, DiameterEndA}, 2);
    plan.LabelBar(Axis1, -20, 0, 6);
    plan.Labels(20, Times, Italic, CutCircleNames);
}

// The new image of a through those of 3 and 1, at their heights above X.
void NewImageOfA() {
    plan.Line(LinkPen, Three, ThreeFoot);
    plan.Line(LinkPen, Common, CommonFoot);
    plan.Line(HeightPen, CommonFoot, New4);
    front.Line(HeightPen, front.Stored(Common), Pt{P[Common].x, P[O].z});
    plan.Line(HeightPen, ThreeFoot, NewThree);
    front.Line(HeightPen, front.Stored(Three), Pt{P[Three].x, P[O].z});
    plan.Line(GivenPen, New4, NewThree);
    plan.Dots(DotPen, ColorBrush(White), {NewThree, New4});
    front.Dots(DotPen, ColorBrush(White), {Common, Three});
    plan.Dots(DotPen, ColorBrush(White), {Common, Three});
    plan.LabelBar(New4, -2, 10, 6);
    plan.LabelBar(NewThree, -10, 2, -19);
    plan.LabelBar(New4, 50, 68, -10);
    plan.Labels(16, Times, Regular, NewImageOfANumbers);
    plan.Labels(20, Times, Italic, NewImageOfANames);
}

// C and C1 where the new image of a meets the circle.
void VerticesOnPi4() {
    const Pt newC = plan.Stored(NewC), c1 = plan.Stored(NewC1);
    plan.Path(SignPen, {plan.Stored(NewC), Pt{newC.x + 30, newC.y + 50}, Pt{newC.x + 55, newC.y + 50}});
    plan.LabelBar(NewC, 35, 55, 31);
    plan.Path({plan.Stored(NewC1), Pt{c1.x - 30, c1.y + 50}, Pt{c1.x - 60, c1.y + 50}});
    plan.LabelBar(NewC1, -55, -35, 27);
    plan.Line(GivenPen, NewThree, NewAEnd);
    plan.Dots(DotPen, NoBrush, {NewThree, NewC1, NewC});
    plan.Labels(20, Times, Italic, VerticesOnPi4Names);
    plan.Labels(14, Times, Regular, VerticesOnPi4Indices);
}

// C back on a' and a''.
void VertexC() {
    plan.Path(LinkPen, {plan.Stored(NewC), plan.Stored(PC), front.Stored(PC)});
    front.Line(GivenPen, A5, AEnd);
    plan.Dots(DotPen, NoBrush, {PC});
    front.Dots(DotPen, NoBrush, {PC});
    plan.Dots(DotPen, NoBrush, {NewC});
    plan.Labels(20, Times, Italic, VertexCViewNames);
    front.Labels(20, Times, Italic, VertexCFrontNames);
}

// The triangle.
void Triangle() {
    front.Path(SoughtPen, {PA, PC, PB});
    plan.Path(SoughtPen, {PA, PC, PB});
    plan.Dots(DotPen, NoBrush, {PA, PC, PB});
    front.Dots(DotPen, NoBrush, {PA, PC, PB});
}

// clang-format off
const StepRoutine Steps[] = {Given, LineKFront, LineKPlan, PlanOfB, MidpointO, RadiusByRightTriangle, SphereF,
                             NewAxisX1, CutCircle, NewImageOfA, VerticesOnPi4, VertexC, Triangle};
// clang-format on

}  // namespace

void Illustration14_68() { RunStep(Steps); }

ProblemPoints hypotenuse_parallel_to_plane::Points() { return {P.Xs(), P.Ys(), P.Zs()}; }
