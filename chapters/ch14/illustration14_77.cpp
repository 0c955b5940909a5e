// 14.77: the cube ABCDEFGH completed from its lower edge BC in Π1 and the
// plan A' of the neighbouring vertex.  As BC ∥ Π1, the plane Π4 ⊥ BC (X1
// through B' ⊥ B'C') shows the edges AB and BF in true length at a right
// angle; from the three perpendicular edges of one length at B the cube's
// two views are completed.
#include "chapters/ch14/ch14_59.h"

#include "kit/drawing.h"
#include "kit/space.h"

namespace {

constexpr int StepCount = 18;

// The problem's points (ch14_59.h), named for the tests as well, in one
// table of points in space: x, the plan y (and the new view's y) as y, the
// frontal y as z.
using namespace cube_from_edge;
PointTable<PointCount> P;

const View front(DesignUnits, P, Projection::Front);
const View plan(DesignUnits, P, Projection::Plan);

// ------------------------------------------------------------------- givens
constexpr double AxisY = 215;  // the projection axis's design y
constexpr double LeftX = 180;  // B's x, the x the drawing starts from
constexpr double Unit = 2.6;   // design units per unit of the construction
// In units: B' below the axis; C' to the right of B' and above it; A' to
// the right of B' on the new axis X1; X1's ends beyond A' and before B'.
constexpr double BDepth = 72, CRight = 50, CRise = 20, ARight = 10;
constexpr double X1PastA = 13, X1BeforeB = 23;
// The axis X drawn from this x to the left of B'' and on past C''; its name.
constexpr double AxisStartX = 10, AxisPastC = 50;
constexpr Pt AxisNameAt = {15, 193};

// B'C', which X1 is perpendicular to.
double PlanSlopeBC() { return plan.Slope(B, C); }
// |BC|: BC ∥ Π1, so B'C' shows it; every edge of the cube has this length.
double TrueBC() { return Distance(plan, B, C); }
// B A4 on Π4, which B F4 is perpendicular to.
double NewSlopeBA() { return plan.Slope(B, A4); }

// -------------------------------------------------------------- construction
// B, C and A' given, A' on X1 through B' ⊥ B'C'.  On Π4 (seen through the
// plan, X1 its axis) B4 = C4 = B', A4 at |BC| from B' on A's link and F4 at
// |BC| from B' ⊥ B'A4; the plans D', F', G' complete the square faces, the
// heights read on Π4 give A'', F'', and the frontal view follows by parallels.
void Construct() {
    P[B] = Pt3{LeftX, AxisY + BDepth * Unit, AxisY};
    P[C] = Pt3{LeftX + CRight * Unit, P[B].y - CRise * Unit, AxisY};
    const double planSlopeBC = PlanSlopeBC(), trueBC = TrueBC();
    // The y of X1 (B' ⊥ B'C') at x.
    auto onX1 = [&](double x) { return P[B].y - (x - P[B].x) / planSlopeBC; };
    P[A].x = LeftX + ARight * Unit, P[A].y = onX1(P[A].x);
    P[X1Hi].x = P[A].x + X1PastA * Unit, P[X1Hi].y = onX1(P[X1Hi].x);
    P[X1Lo].x = P[B].x - X1BeforeB * Unit, P[X1Lo].y = onX1(P[X1Lo].x);
    plan.Meet(D, A, planSlopeBC, C, -1 / planSlopeBC);
    plan.Set(A4, LineMeetsCircle({P[B].x, P[B].y}, trueBC, {P[A].x, P[A].y}, planSlopeBC).a);
    plan.Set(F4, PointAlong(plan.Stored(B), -1 / NewSlopeBA(), trueBC, SmallerX));
    plan.Meet(F, F4, planSlopeBC, B, -1 / planSlopeBC);
    plan.Meet(G, F, planSlopeBC, C, -1 / planSlopeBC);
    // The heights above X: |F4F'| and |A4A'| on Π4.
    P[F].z = AxisY - Distance(plan, F4, F);
    P[A].z = AxisY - Distance(plan, A4, A);
    P[D].z = P[A].z;
    P[G].z = P[F].z;
    front.Meet(E, F, front.Slope(B, A), A, front.Slope(B, F));
    P[H].x = P[E].x + (P[C].x - P[B].x);
    P[H].z = P[E].z;
    P[E].y = onX1(P[E].x);
    plan.PointAtX(H, G, -1 / planSlopeBC, P[H].x);
}

// -------------------------------------------------------------------- steps

// The points' names, a table for each view of a step that names them.
constexpr TableLabel GivenFrontNames[] = {{B, 5, 3, "B''"}, {C, 4, 3, "C''"}};
constexpr TableLabel GivenPlanNames[] = {{B, 5, -25, "B'"}, {C, 7, -12, "C'"}, {A, 10, -5, "A'"}};
constexpr TableLabel AxesPlanIndices[] = {{X1Hi, 22, -9, "1"}};
constexpr TableLabel PlanOfDNames[] = {{D, 8, -12, "D'"}};
constexpr TableLabel TrueLengthOnPi4Names[] = {{A4, -25, 2, "A''"}, {B, -79, 2, "B'' = C''"}};
constexpr TableLabel EdgeBFNames[] = {{F4, -25, -12, "F''"}};
constexpr TableLabel PlanOfFNames[] = {{F, -25, -14, "F'"}};
constexpr TableLabel PlanOfGNames[] = {{G, -25, -15, "G'"}};
constexpr TableLabel FrontOfFNames[] = {{F, -25, -14, "F''"}};
constexpr TableLabel FrontOfANames[] = {{A, 2, -24, "A''"}};
constexpr TableLabel FrontOfDNames[] = {{D, 8, -12, "D''"}};
constexpr TableLabel FrontOfENames[] = {{E, -25, -12, "E''"}};
constexpr TableLabel FrontOfHNames[] = {{H, 10, -12, "H''"}};
constexpr TableLabel FrontOfGNames[] = {{G, 10, -12, "G''"}};
constexpr TableLabel PlansOfEHNames[] = {{E, -22, -10, "E'"}, {H, -26, -13, "H'"}};

void Given() {
    Construct();
    SetCaption("    14.77  Достроить  куб");
    const double planSlopeBC = PlanSlopeBC();
    front.Line(GivenPen, B, C);
    plan.Path(GivenPen, {C, B, A});
    plan.RightAngleSign(SignAlongSlopes{plan.Stored(B), -1 / planSlopeBC, planSlopeBC, 1, 1, 11}, 2);
    TwoViewLink(LinkPen, front, plan, B);
    TwoViewLink(LinkPen, front, plan, C);
    front.Dots(DotPen, ColorBrush(White), {B, C});
    plan.Dots(DotPen, ColorBrush(White), {B, C, A});
    SelectTextColour(BlackText);
    front.Labels(20, Times, Italic, GivenFrontNames);
    plan.Labels(20, Times, Italic, GivenPlanNames);
    Text14_77Page1();
}

// The axis X and the new axis X1 through B' ⊥ B'C'.
void Axes() {
    front.Line(SignPen, Pt{AxisStartX, AxisY}, front.Stored(B));
    front.Line(SignPen, front.Stored(C), Pt{P[C].x + AxisPastC, AxisY});
    plan.Line(SignPen, A, X1Hi);
    plan.Line(SignPen, B, X1Lo);
    front.Dots(DotPen, NoBrush, {B});
    plan.Dots(DotPen, NoBrush, {A});
    front.Dots(DotPen, NoBrush, {C});
    plan.Dots(DotPen, NoBrush, {B});
    front.Labels(20, Times, Regular, {{AxisNameAt, 0, 0, "X"}});
    plan.Labels(20, Times, Regular, {{plan.Stored(X1Hi), 8, -18, "X"}});
    plan.Labels(15, Times, Regular, AxesPlanIndices);
    Text14_77Page2();
}

void PlanOfD() {
    plan.Line(GivenPen, A, D);
    plan.Dots(DotPen, NoBrush, {A, D});
    plan.Labels(20, Times, Italic, PlanOfDNames);
}

// AB in true length on Π4: A4 at |BC| from B' on A's new link.
void TrueLengthOnPi4() {
    plan.Line(LinkPen, A, A4);
    // The arc of radius |BC| about B' from A4 round to C'.
    Select(ArcPen);
    plan.Arc(plan.Stored(B), TrueBC(), TrueBC(), plan.Stored(A4), plan.Stored(C), BoxCut::AtDesignSums);
    plan.Line(GivenPen, B, A4);
    plan.Dots(DotPen, NoBrush, {A, A4, B, C});
    plan.LabelBar(A4, -25, -6, 2);
    plan.LabelBar(B, -79, -60, 2);
    plan.LabelBar(B, -39, -20, 2);
    plan.Labels(20, Times, Italic, TrueLengthOnPi4Names);
}

// BF at a right angle to BA on Π4.
void EdgeBF() {
    const double newSlopeBA = NewSlopeBA();
    // The arc of radius |BC| about B' from F4 round to A4.
    Select(ArcPen);
    plan.Arc(plan.Stored(B), TrueBC(), TrueBC(), plan.Stored(F4), plan.Stored(A4), BoxCut::AtDesignSums);
    plan.Line(GivenPen, B, F4);
    plan.RightAngleSign(SignAlongSlopes{plan.Stored(B), -1 / newSlopeBA, newSlopeBA, -1, -1, 11}, 2);
    plan.LabelBar(F4, -25, -6, -12);
    plan.Dots(DotPen, ColorBrush(White), {B, F4, A4});
    plan.Labels(20, Times, Italic, EdgeBFNames);
}

// F' at the foot of F4's link on X1.
void PlanOfF() {
    plan.Line(LinkPen, F4, F);
    plan.Line(GivenPen, B, F);
    plan.Dots(DotPen, NoBrush, {B, F4, F});
    plan.Labels(20, Times, Italic, PlanOfFNames);
}

void PlanOfG() {
    plan.Line(GivenPen, F, G);
    plan.Dots(DotPen, NoBrush, {G, F});
    plan.Labels(20, Times, Italic, PlanOfGNames);
}

void FacePlan() {
    plan.Line(GivenPen, G, D);
    plan.Dots(DotPen, NoBrush, {G, D, C});
}

// The height of p (F or A) from its image on Π4 and its link's foot on X.
void HeightFromPi4(int p, int onPi4) {
    const Pt onAxis = Pt{P[p].x, AxisY};
    plan.Line(LinkPen, plan.Stored(p), onAxis);
    front.Line(HeightPen, onAxis, front.Stored(p));
    plan.Line(HeightPen, onPi4, p);
    front.Line(GivenPen, B, p);
    plan.Dots(DotPen, NoBrush, {p, onPi4});
    front.Dots(DotPen, NoBrush, {p, B});
}

// F'' at the height |F4F'| read on Π4.
void FrontOfF() {
    HeightFromPi4(F, F4);
    front.Labels(20, Times, Italic, FrontOfFNames);
}

// A'' at the height |A4A'|.
void FrontOfA() {
    HeightFromPi4(A, A4);
    front.Labels(20, Times, Italic, FrontOfANames);
}

void FrontOfD() {
    TwoViewLink(LinkPen, front, plan, D);
    front.Path(GivenPen, {A, D, C});
    front.Dots(DotPen, NoBrush, {C, A, D});
    plan.Dots(DotPen, NoBrush, {D});
    front.Labels(20, Times, Italic, FrontOfDNames);
}

// E'' completes the face ABFE in the frontal view.
void FrontOfE() {
    front.Path(GivenPen, {F, E, A});
    front.Dots(DotPen, NoBrush, {E, A, F});
    front.Labels(20, Times, Italic, FrontOfENames);
}

// H'' completes the top face EADH: EH ∥ BC.
void FrontOfH() {
    front.Path(GivenPen, {E, H, D});
    front.Dots(DotPen, NoBrush, {E, H, D});
    front.Labels(20, Times, Italic, FrontOfHNames);
}

// G'', with the three hidden edges at G dashed.
void FrontOfG() {
    front.Path(HiddenPen, {F, G, C});
    front.Line(HiddenPen, H, G);
    front.Dots(DotPen, NoBrush, {G, H, C, F});
    front.Labels(20, Times, Italic, FrontOfGNames);
}

// E' on X1 and H' on G'C'.
void PlansOfEH() {
    TwoViewLink(LinkPen, front, plan, E);
    plan.Line(GivenPen, H, E);
    plan.Dots(DotPen, NoBrush, {E});
    front.Dots(DotPen, NoBrush, {H});
    plan.Dots(DotPen, NoBrush, {H});
    plan.Labels(20, Times, Italic, PlansOfEHNames);
}

// The empty steps at the end of the table draw nothing.
// clang-format off
const StepRoutine Steps[StepCount] = {Given, Axes, PlanOfD, TrueLengthOnPi4, EdgeBF, PlanOfF, PlanOfG, FacePlan,
                                      FrontOfF, FrontOfA, FrontOfD, FrontOfE, FrontOfH, FrontOfG, PlansOfEH};
// clang-format on

}  // namespace

void Illustration14_77() { RunStep(Steps); }

ProblemPoints cube_from_edge::Points() { return {P.Xs(), P.Ys(), P.Zs()}; }
