// 14.75: the plane through A (the foot of one edge of a right triangular
// prism) and B (on a second edge) that cuts the prism in a right triangle
// ABC with the right angle at B.  C lies on the third edge (hidden in the
// frontal view) where it meets the plane Γ(h, f) through B perpendicular to
// AB; the line of Γ parallel to f through the point 1 of that edge's plan
// gives C''.
#include "chapters/ch14/ch14_59.h"

#include "kit/drawing.h"
#include "kit/space.h"

namespace {


// The problem's points (ch14_59.h), named for the tests as well, in one
// table of points in space: x, the plan y as y, the frontal y as z.
using namespace right_angled_prism_section;
PointTable<PointCount> P;

const View front(DesignUnits, P, Projection::Front);
const View plan(DesignUnits, P, Projection::Plan);

// ------------------------------------------------------------------- givens
constexpr double AxisY = 335;  // the axis x (not drawn): heights are measured up from it, depths down
constexpr double LeftX = 150;  // the edge of A, the x the drawing starts from
constexpr double Unit = 3.1;   // design units per unit of the construction
// In units: the depth of A's edge; the edges of B and C from it (right,
// deeper or shallower); the prism's height and B's height on its edge.
constexpr double EdgeADepth = 42, EdgeBRight = 60, EdgeBDeeper = 20, EdgeCRight = 40, EdgeCShallower = 30;
constexpr double PrismHeight = 100, BRise = 45;
// Design lengths: f'' from B'' each way, h' from B' back and on; f' on
// beyond the ends of f'', h'' before the start of h' and past its end.
constexpr double FReach = 110, HReachBack = 30, HReachOn = 90;
constexpr double FPlanOverhang = 30, HFrontBefore = 40, HFrontPast = 60;

// A''B'' and A'B', to which f'' and h' are perpendicular.
double FrontSlopeAB() { return front.Slope(A, B); }
double PlanSlopeAB() { return plan.Slope(A, B); }

// -------------------------------------------------------------- construction
// The prism's edges, A at the foot of the first and B on the second given;
// Γ(h, f) through B ⊥ AB; 1' where h' meets the line of Γ ∥ f through the
// edge of C, and C on that edge at the height of the parallel to f'' through
// 1''.
void Construct() {
    P[EA] = Pt3{LeftX, AxisY + EdgeADepth * Unit, AxisY};
    P[EB] = Pt3{LeftX + EdgeBRight * Unit, P[EA].y + EdgeBDeeper * Unit, AxisY};
    P[EC].x = LeftX + EdgeCRight * Unit, P[EC].y = P[EA].y - EdgeCShallower * Unit,
    P[EC].z = AxisY - PrismHeight * Unit;
    P[BHeight].z = AxisY - BRise * Unit;
    P[A] = P[EA];
    P[B] = Pt3{P[EB].x, P[EB].y, P[BHeight].z};
    const double frontSlopeAB = FrontSlopeAB(), planSlopeAB = PlanSlopeAB();
    front.Set(FLo, PointAlong(front.Stored(B), -1 / frontSlopeAB, FReach, SmallerX));
    front.Set(FHi, PointAlong(front.Stored(B), -1 / frontSlopeAB, FReach, LargerX));
    plan.Set(HLo, PointAlong(plan.Stored(B), -1 / planSlopeAB, HReachBack, SmallerX));
    plan.Set(HHi, PointAlong(plan.Stored(B), -1 / planSlopeAB, HReachOn, LargerX));
    plan.Meet(One, B, -1 / planSlopeAB, EC, 0);
    P[One].y = P[EC].y;
    P[One].z = P[B].z;
    P[C] = Pt3{P[EC].x, P[EC].y, P[B].z - (P[EC].x - P[One].x) / frontSlopeAB};
}

// -------------------------------------------------------------------- steps

// The points' names, a table for each view of a step that names them.
constexpr TableLabel GivenFrontNames[] = {{A, -25, -12, "A''"}, {B, 8, -22, "B''"}};
constexpr TableLabel GivenPlanNames[] = {{A, -20, -12, "A'"}, {B, 6, 2, "B'"}, {EC, 8, -22, "C'"}};
constexpr TableLabel PlaneThroughBFrontNames[] = {{FHi, 10, -12, "f''"}};
constexpr TableLabel PlaneThroughBPlanNames[] = {{HHi, 10, -10, "h'"}};
constexpr TableLabel PointOnePlanNumbers[] = {{One, 9, -12, "1'"}};
constexpr TableLabel PointOneFrontNumbers[] = {{One, -1, -20, "1''"}};
constexpr TableLabel VertexCNames[] = {{C, 4, -19, "C''"}};

void Given() {
    Construct();
    SetCaption("    14.75  Сечение призмы  –  прямоугольный  треугольник");
    const double base = P[EA].z, top = P[EC].z;
    front.Path(GivenPen, {Pt{P[EA].x, base}, Pt{P[EB].x, base}, Pt{P[EB].x, top}, Pt{P[EA].x, top}, Pt{P[EA].x, base}});
    plan.Path(GivenPen, {EA, EB, EC, EA});
    front.Line(HiddenPen, Pt{P[EC].x, base}, Pt{P[EC].x, top});
    for (int e : {EA, EB, EC}) LineBetweenViews(LinkPen, front, Pt{P[e].x, base}, plan, plan.Stored(e));
    front.Dots(DotPen, NoBrush, {A});
    plan.Dots(DotPen, NoBrush, {B});
    front.Dots(DotPen, NoBrush, {B});
    SelectTextColour(BlackText);
    front.Labels(20, Times, Italic, GivenFrontNames);
    plan.Labels(20, Times, Italic, GivenPlanNames);
    Text14_75Page1();
}

void SideAB() {
    front.Line(GivenPen, A, B);
    front.Dots(DotPen, NoBrush, {A, B});
    Text14_75Page2();
}

// The plane Γ(h, f) through B perpendicular to AB.
void PlaneThroughB() {
    front.Line(FrontalPen, FLo, FHi);
    plan.Line(FrontalPen, Pt{P[FLo].x - FPlanOverhang, P[B].y}, Pt{P[FHi].x + FPlanOverhang, P[B].y});
    plan.Line(LevelPen, HLo, HHi);
    front.Line(LevelPen, Pt{P[HLo].x - HFrontBefore, P[B].z}, Pt{P[HHi].x + HFrontPast, P[B].z});
    front.Dots(DotPen, NoBrush, {B});
    plan.Dots(DotPen, NoBrush, {B});
    front.Labels(20, Times, Italic, PlaneThroughBFrontNames);
    plan.Labels(20, Times, Italic, PlaneThroughBPlanNames);
    plan.Labels(20, Times, Italic, {{{P[FHi].x, P[B].y}, 40, -12, "f'"}});
    front.Labels(20, Times, Italic, {{{P[HHi].x, P[B].z}, 60, -23, "h''"}});
}

// 1' where the line of Γ parallel to f through the edge of C meets h'.
void PointOnePlan() {
    plan.Line(FrontalPen, EC, One);
    plan.Line(LevelPen, HHi, One);
    plan.Dots(DotPen, NoBrush, {EC, One});
    plan.Labels(16, Times, Regular, PointOnePlanNumbers);
}

void PointOneFront() {
    TwoViewLink(LinkPen, plan, front, One);
    front.Line(LevelPen, Pt{P[HHi].x, P[B].z}, front.Stored(One));
    plan.Dots(DotPen, NoBrush, {One});
    front.Dots(DotPen, NoBrush, {One});
    front.Labels(16, Times, Regular, PointOneFrontNumbers);
}

// C'' where the parallel to f'' through 1'' meets the edge of C.
void VertexC() {
    front.Line(FrontalPen, One, C);
    front.Dots(DotPen, NoBrush, {One, C});
    front.Labels(20, Times, Italic, VertexCNames);
}

// The two sides through C, on the hidden edge, dashed.
void Section() {
    front.Path(HiddenPen, {A, C, B});
    front.Dots(DotPen, NoBrush, {A, C, B});
}

const StepRoutine Steps[] = {Given, SideAB, PlaneThroughB, PointOnePlan, PointOneFront, VertexC, Section};

}  // namespace

void Illustration14_75() { RunStep(Steps); }

ProblemPoints right_angled_prism_section::Points() { return {P.Xs(), P.Ys(), P.Zs()}; }
