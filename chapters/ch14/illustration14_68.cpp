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
// The arcs of Φ's outlines, from and to these angles (degrees) about O.
constexpr double FrontArcFromDegrees = 50, FrontArcToDegrees = 155, PlanArcToDegrees = 20, PlanArcFromDegrees = 130;
// X1 through the foot of O's link line this far from O', drawn this far
// back and on from it; the axis X through O'' drawn past Φ by a little.
constexpr double X1FromO = 180, X1Back = 165, X1On = 120, AxisXPastSphere = 10;


using namespace hypotenuse_parallel_to_plane;
PointTable<PointCount> P;

const View front(DesignUnits, P, Projection::Front);
const View view(DesignUnits, P, Projection::Plan);

constexpr Pen PurpleLinePen = ThickPen(Purple);

// Slopes and radii read off the table: A''B''; 3''5'' and 3'5' of a (X1 ∥
// a'); the sphere Φ on the hypotenuse (R, by the right triangle); the
// circle where Γ cuts Φ.
double FrontSlopeAB() { return front.Slope(PA, PB); }
double FrontSlopeA3A5() { return front.Slope(A3, A5); }
double PlanSlopeA3A5() { return view.Slope(A3, A5); }
double SphereRadius() { return Distance(front, O, Leg); }
double CutRadius() { return Distance(view, Axis1, DiameterFoot); }

// --------------------------------------------------------- construction
// Every point from the givens, in the order the steps show them.
void Construct() {
    P[B0] = {LeftX, GroundY + B0Depth * Unit, GroundY + B0Below * Unit};
    P[B1] = {P[B0].x + B0ToB1.x * Unit, P[B0].y + B0ToB1.y * Unit, P[B0].z + B0ToB1.z * Unit};
    view.PointAt(B2, B0, B1, B2Share);
    P[A3] = {P[B0].x + A3RightOfB0 * Unit, P[B0].y - A3LessDeep * Unit, P[B1].z};
    front.PointAt(Common, B0, B1, CommonShare);
    view.PointAt(Common, B0, B1, CommonShare);
    front.PointAt(A5, A3, Common, A5Share);
    view.PointAt(A5, A3, Common, A5Share);
    P[PA].x = P[B2].x - AXLeftOfB2 * Unit;
    P[PA].y = P[B0].y + (P[PA].x - P[B0].x) * view.Slope(B0, B1);
    P[PA].z = GroundY;
    front.Set(PB, P[PA].x + BFrontFromA.x * Unit, GroundY + BFrontFromA.y * Unit);
    const double frontSlopeAB = FrontSlopeAB(), frontSlopeA = FrontSlopeA3A5(), planSlopeA = PlanSlopeA3A5();
    // k of Σ with k'' ∥ A''B'' through 2 of b, meeting a in 3; A'B' ∥ k'.
    front.PointAt(Two, B0, B1, TwoShare);
    view.PointAt(Two, B0, B1, TwoShare);
    front.Meet(Three, Two, frontSlopeAB, A3, frontSlopeA);
    view.PointAtX(Three, A3, planSlopeA, P[Three].x);
    P[PB].y = P[PA].y + (P[PB].x - P[PA].x) * view.Slope(Two, Three);
    // O, the midpoint of AB, the ticks of its halves; R = |OB| by the right
    // triangle on O''B'' with the difference of depths; the arcs of Φ.
    front.Midpoint(O, PA, PB);
    view.Midpoint(O, PA, PB);
    view.Midpoint(TickAO, PA, O);
    view.Midpoint(TickBO, PB, O);
    front.Set(Leg, PointAlong(front.Stored(PB), -1 / frontSlopeAB, P[PB].y - P[O].y, LargerX));
    const double r = SphereRadius(), d = Pi / 180;
    const Pt of = front.Stored(O), oh = view.Stored(O);
    front.Set(FrontArcFrom, of.x + std::cos(FrontArcFromDegrees * d) * r, of.y + std::sin(FrontArcFromDegrees * d) * r);
    front.Set(FrontArcTo, of.x + std::cos(FrontArcToDegrees * d) * r, of.y - std::sin(FrontArcToDegrees * d) * r);
    view.Set(PlanArcTo, oh.x + std::cos(PlanArcToDegrees * d) * r, oh.y + std::sin(PlanArcToDegrees * d) * r);
    view.Set(PlanArcFrom, oh.x + std::cos(PlanArcFromDegrees * d) * r, oh.y - std::sin(PlanArcFromDegrees * d) * r);
    // Π4 ∥ Γ (X1 ∥ a'): the circle where Γ cuts Φ about the new O.
    view.Set(Axis1, PointAlong(view.Stored(O), -1 / planSlopeA, X1FromO, SmallerX));
    view.Set(X1Lo, PointAlong(view.Stored(Axis1), planSlopeA, X1Back, SmallerX));
    view.Set(X1Hi, PointAlong(view.Stored(Axis1), planSlopeA, X1On, LargerX));
    const Crossings diameterEnds = LineMeetsCircle(view.Stored(O), r, view.Stored(A3), planSlopeA);
    view.Set(DiameterEndB, diameterEnds.b);
    view.Set(DiameterEndA, diameterEnds.a);
    view.Meet(DiameterFoot, DiameterEndB, -1 / planSlopeA, Axis1, planSlopeA);
    view.PointAt(AExt, A5, DiameterEndB, 1.1);
    // The new image of a through those of 3 and 1, at their heights above X.
    const double normal = -1 / planSlopeA;
    view.Meet(ThreeFoot, Three, normal, Axis1, planSlopeA);
    view.Set(NewThree, PointAlong(view.Stored(ThreeFoot), normal, P[Three].z - P[O].z, SmallerX));
    view.Meet(CommonFoot, Common, normal, Axis1, planSlopeA);
    view.Set(New4, PointAlong(view.Stored(CommonFoot), normal, P[O].z - P[Common].z, SmallerX));
    // C and C1 where it meets the circle; C carried back onto a.
    const Crossings newCAndC1 = LineMeetsCircle(view.Stored(Axis1), CutRadius(), view.Stored(New4),
                                                view.Slope(New4, NewThree));
    view.Set(NewC1, newCAndC1.a);
    view.Set(NewC, newCAndC1.b);
    view.PointAt(NewAEnd, New4, NewC, 1.1);
    view.Meet(PC, NewC, -1 / planSlopeA, A3, planSlopeA);
    front.PointAtX(PC, A5, frontSlopeA, P[PC].x);
    front.PointAt(AEnd, A5, PC, 1.2);
}

// The points' names, a table for each view of a step that names them.
constexpr TableLabel GivenFrontNames[] = {{B0, 2, -30, "b''"},
                                          {A3, 5, -20, "a''"},
                                          {PA, -3, -25, "A''"},
                                          {PB, -23, 2, "B''"}};
constexpr TableLabel GivenViewNames[] = {{B0, 5, -24, "b'"}, {A3, 15, -5, "a'"}, {PA, 5, -22, "A'"}};
constexpr TableLabel GivenFrontNames2[] = {{Common, -3, -22, "1''"}};
constexpr TableLabel GivenViewNames2[] = {{Common, 6, -20, "1'"}};
constexpr TableLabel LineKFrontNames[] = {{Two, -5, -20, "2''"}, {Three, 7, -13, "3''"}};
constexpr TableLabel LineKFrontNames2[] = {{Three, -40, -10, "k''"}};
constexpr TableLabel LineKPlanNames[] = {{Two, -15, -16, "2'"}, {Three, -20, -5, "3'"}};
constexpr TableLabel LineKPlanNames2[] = {{Three, -60, -32, "k'"}};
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
constexpr TableLabel NewImageOfANames[] = {{New4, -2, 5, "1''"}, {NewThree, -10, -19, "3''"}};
constexpr TableLabel NewImageOfANames2[] = {{New4, 50, -10, "a''"}};
constexpr TableLabel VerticesOnPi4Names[] = {{NewC, 35, 31, "C''"}, {NewC1, -55, 27, "C''"}};
constexpr TableLabel VerticesOnPi4Indices[] = {{NewC1, -43, 36, "1"}};
constexpr TableLabel VertexCViewNames[] = {{PC, 7, -22, "C'"}};
constexpr TableLabel VertexCFrontNames[] = {{PC, 7, -21, "C''"}};

// ---------------------------------------------------------------- steps
void Given() {
    SetCaption("    14.68  Достроить  прямоугольный  треугольник");
    Construct();
    TwoViewLink(LinkPen, front, view, Common);
    TwoViewLink(LinkPen, front, view, PA);
    front.Line(GivenPen, B0, B1);
    view.Line(GivenPen, B0, B2);
    front.Line(GivenPen, A3, A5);
    view.Line(GivenPen, A3, A5);
    front.Line(SoughtPen, PA, PB);
    front.Dots(DotPen, NoBrush, {Common});
    view.Dots(DotPen, NoBrush, {Common});
    front.Dots(DotPen, NoBrush, {PA, PB});
    view.Dots(DotPen, NoBrush, {PA});
    SelectTextColour(BlackText);
    front.Labels(20, Times, Italic, GivenFrontNames);
    view.Labels(20, Times, Italic, GivenViewNames);
    front.Labels(16, Times, Regular, GivenFrontNames2);
    view.Labels(16, Times, Regular, GivenViewNames2);
    Text14_68Page1();
}

// k'' of Σ parallel to A''B''.
void LineKFront() {
    front.Line(PurpleLinePen, Two, Three);
    front.Dots(DotPen, NoBrush, {Two, Three});
    front.Labels(16, Times, Regular, LineKFrontNames);
    front.Labels(20, Times, Italic, LineKFrontNames2);
    Text14_68Page2();
}

void LineKPlan() {
    TwoViewLink(LinkPen, front, view, Two);
    TwoViewLink(LinkPen, front, view, Three);
    view.Line(PurpleLinePen, Two, Three);
    Select(DotPen);
    for (int p : {Two, Three}) {
        front.Dot(p);
        view.Dot(p);
    }
    view.Labels(16, Times, Regular, LineKPlanNames);
    view.Labels(20, Times, Italic, LineKPlanNames2);
}

// B' from A'B' ∥ k'.
void PlanOfB() {
    TwoViewLink(LinkPen, front, view, PB);
    view.Line(SoughtPen, PA, PB);
    view.Dots(DotPen, NoBrush, {PA, PB});
    front.Dots(DotPen, NoBrush, {PB});
    view.Labels(20, Times, Italic, PlanOfBNames);
}

// O, the midpoint of AB.
void MidpointO() {
    Select(SignPen);
    view.Tick(TickAO, 2, -6, -2, 6);
    view.Tick(TickBO, 2, -6, -2, 6);
    TwoViewLink(LinkPen, view, front, O);
    front.Dot(O, Red);
    view.Dots(ThinPen(Red), ColorBrush(Red), {O});
    front.Labels(20, Times, Italic, MidpointOFrontNames);
    view.Labels(20, Times, Italic, MidpointOViewNames);
}

// R = |OB| by the right triangle on O''B'' with the difference of depths.
void RadiusByRightTriangle() {
    const double frontSlopeAB = FrontSlopeAB();
    const Pt legMid = Midpoint(front.Stored(PB), front.Stored(Leg));
    const Pt m = Pt{P[PB].x, P[O].y};
    front.RightAngleSign(SignAlongSlopes{front.Stored(PB), -1 / frontSlopeAB, frontSlopeAB, 1, -1, 11}, 2);
    front.RightAngleSign(SignOnAxes{m, -1, 1, 11, -5.5, 5.5}, 2, NoPen, NoBrush);
    view.Tick(m, -5, 41, 5, 39);
    view.Tick(m, -5, 44, 5, 42);
    front.Tick(legMid, -5, 0, 5, 0);
    front.Tick(legMid, -7, 4, 3, 4);
    view.Line(LinkPen, view.Stored(O), m);
    view.Dot(O, Red);
    view.Line(LegPen, m, view.Stored(PB));
    front.Line(LegPen, PB, Leg);
    front.Line(RadiusPen, O, Leg);
    view.Dots(DotPen, ColorBrush(White), {PB});
    front.Dots(DotPen, ColorBrush(White), {PB});
    view.Labels(20, Symbol, Regular, RadiusByRightTriangleViewSigns);
    front.Labels(20, Times, Italic, RadiusByRightTriangleFrontNames);
}

// The outlines of Φ in both views.
void SphereF() {
    const double r = SphereRadius();
    const Pt of = front.Stored(O), oh = view.Stored(O);
    Select(RadiusPen);
    front.Arc(of, r, r, front.Stored(FrontArcFrom), front.Stored(FrontArcTo), BoxCut::AtDesignSums);
    view.Arc(oh, r, r, view.Stored(PlanArcFrom), view.Stored(PlanArcTo), BoxCut::AtDesignSums);
    front.Labels(20, Times, Regular, {{{of.x, of.y - r}, -2, -22, "Ф''"}, {{oh.x, oh.y + r}, -2, 2, "Ф'"}});
}

// The new axis X1 ∥ a', and the axis X through O''.
void NewAxisX1() {
    view.Line(SignPen, X1Lo, X1Hi);
    front.Line(SignPen, Pt{10, P[O].z}, Pt{P[O].x + SphereRadius() + AxisXPastSphere, P[O].z});
    front.Dot(O, Red);
    front.Labels(20, Times, Regular, {{{12, P[O].z}, 0, -22, "X"}});
    view.Labels(20, Times, Regular, NewAxisX1Names);
    view.Labels(15, Times, Regular, NewAxisX1Indices);
    view.Labels(20, Symbol, Regular, NewAxisX1Signs);
    view.Labels(20, Times, Italic, NewAxisX1Names2);
}

// The circle where Γ cuts Φ, in true size about Ō''.
void CutCircle() {
    view.Line(GivenPen, A5, AExt);
    view.Line(LinkPen, O, Axis1);
    view.Line(LinkPen, DiameterEndB, DiameterFoot);
    Select(RadiusPen);
    view.Circle(Axis1, CutRadius());
    view.Dots(ThinPen(Red), NoBrush, {Axis1, O});
    view.Dots(ThinPen(Red), ColorBrush(White), {DiameterEndB, DiameterFoot, DiameterEndA}, 2);
    view.LabelBar(Axis1, -20, 0, 6);
    view.Labels(20, Times, Italic, CutCircleNames);
}

// The new image of a through those of 3 and 1, at their heights above X.
void NewImageOfA() {
    view.Line(LinkPen, Three, ThreeFoot);
    view.Line(LinkPen, Common, CommonFoot);
    view.Line(HeightPen, CommonFoot, New4);
    front.Line(HeightPen, front.Stored(Common), Pt{P[Common].x, P[O].z});
    view.Line(HeightPen, ThreeFoot, NewThree);
    front.Line(HeightPen, front.Stored(Three), Pt{P[Three].x, P[O].z});
    view.Line(GivenPen, New4, NewThree);
    view.Dots(DotPen, ColorBrush(White), {NewThree, New4});
    front.Dots(DotPen, ColorBrush(White), {Common, Three});
    view.Dots(DotPen, ColorBrush(White), {Common, Three});
    view.LabelBar(New4, -2, 10, 6);
    view.LabelBar(NewThree, -10, 2, -19);
    view.LabelBar(New4, 50, 68, -10);
    view.Labels(16, Times, Regular, NewImageOfANames);
    view.Labels(20, Times, Italic, NewImageOfANames2);
}

// C and C1 where the new image of a meets the circle.
void VerticesOnPi4() {
    const Pt newC = view.Stored(NewC), c1 = view.Stored(NewC1);
    view.Path(SignPen, {view.Stored(NewC), Pt{newC.x + 30, newC.y + 50}, Pt{newC.x + 55, newC.y + 50}});
    view.LabelBar(NewC, 35, 55, 31);
    view.Path({view.Stored(NewC1), Pt{c1.x - 30, c1.y + 50}, Pt{c1.x - 60, c1.y + 50}});
    view.LabelBar(NewC1, -55, -35, 27);
    view.Line(GivenPen, NewThree, NewAEnd);
    view.Dots(DotPen, NoBrush, {NewThree, NewC1, NewC});
    view.Labels(20, Times, Italic, VerticesOnPi4Names);
    view.Labels(14, Times, Regular, VerticesOnPi4Indices);
}

// C back on a' and a''.
void VertexC() {
    view.Path(LinkPen, {view.Stored(NewC), view.Stored(PC), front.Stored(PC)});
    front.Line(GivenPen, A5, AEnd);
    view.Dots(DotPen, NoBrush, {PC});
    front.Dots(DotPen, NoBrush, {PC});
    view.Dots(DotPen, NoBrush, {NewC});
    view.Labels(20, Times, Italic, VertexCViewNames);
    front.Labels(20, Times, Italic, VertexCFrontNames);
}

// The triangle.
void Triangle() {
    front.Path(SoughtPen, {PA, PC, PB});
    view.Path(SoughtPen, {PA, PC, PB});
    view.Dots(DotPen, NoBrush, {PA, PC, PB});
    front.Dots(DotPen, NoBrush, {PA, PC, PB});
}

// clang-format off
const StepRoutine Steps[] = {Given, LineKFront, LineKPlan, PlanOfB, MidpointO, RadiusByRightTriangle, SphereF,
                             NewAxisX1, CutCircle, NewImageOfA, VerticesOnPi4, VertexC, Triangle};
// clang-format on

}  // namespace

void Illustration14_68() { RunStep(Steps); }

ProblemPoints hypotenuse_parallel_to_plane::Points() { return {P.Xs(), P.Ys(), P.Zs()}; }
