// 14.74: the plane through A (the foot of one edge of a right triangular
// prism) and B (on a second edge) that cuts the prism in an isosceles
// triangle ABC with base AB.  C lies on the third edge, in the plane
// Γ(h, f) through the midpoint N of AB perpendicular to AB; the line of Γ
// parallel to f through the point 1 of that edge's plan gives C''.
#include "chapters/ch14/ch14_59.h"

#include "kit/drawing.h"
#include "kit/space.h"
#include "kit/right_triangle.h"

namespace {


// The problem's points (ch14_59.h), named for the tests as well, in one
// table of points in space: x, the plan y as y, the frontal y as z.
using namespace isosceles_prism_section;
PointTable<PointCount> P;

const View front(DesignUnits, P, Projection::Front);
const View plan(DesignUnits, P, Projection::Plan);

// ------------------------------------------------------------------- givens
constexpr double AxisY = 280;  // the axis x (not drawn): heights are measured up from it, depths down
constexpr double LeftX = 100;  // the edge of C, the x the drawing starts from
constexpr double Unit = 2.8;   // design units per unit of the construction
// In units: the depth of C's edge; the edges of B and A from it (right,
// shallower or deeper); the prism's height and B's height on its edge.
constexpr double EdgeCDepth = 70, EdgeBRight = 60, EdgeBShallower = 45, EdgeARight = 30, EdgeADeeper = 10;
constexpr double PrismHeight = 90, BRise = 50;
// Design lengths: f'' and h' from N each way; h'' on before the start of
// h'; the white stroke that takes the link below N'' off the drawing.
constexpr double PlaneLineReach = 90, HFrontBefore = 15, LinkBelowN = 18;

constexpr Pen DashedHeightPen = DashedPen(Red);

// A''B'' and A'B', to which f'' and h' are perpendicular.
double FrontSlopeAB() { return front.Slope(A, B); }
double PlanSlopeAB() { return plan.Slope(A, B); }

// -------------------------------------------------------------- construction
// The prism's edges, A at the foot of the first and B on the second given;
// N the midpoint of AB, Γ(h, f) through N ⊥ AB; 1' where h' meets the line
// of Γ ∥ f through the edge of C, and C on that edge at the height of the
// parallel to f'' through 1''.
void Construct() {
    P[EC] = Pt3{LeftX, AxisY + EdgeCDepth * Unit, AxisY};
    P[EB] = Pt3{LeftX + EdgeBRight * Unit, P[EC].y - EdgeBShallower * Unit, AxisY};
    P[EA] = Pt3{LeftX + EdgeARight * Unit, P[EC].y + EdgeADeeper * Unit, AxisY - PrismHeight * Unit};
    P[BHeight].z = AxisY - BRise * Unit;
    P[A] = Pt3{P[EA].x, P[EA].y, P[EC].z};
    P[B] = Pt3{P[EB].x, P[EB].y, P[BHeight].z};
    P[N].x = (P[A].x + P[B].x) / 2;
    P[N].z = (P[A].z + P[B].z) / 2;
    P[N].y = (P[A].y + P[B].y) / 2;
    plan.Midpoint(TickB, N, EB);
    plan.Midpoint(TickA, N, EA);
    const double frontSlopeAB = FrontSlopeAB(), planSlopeAB = PlanSlopeAB();
    front.Set(FLo, PointAlong(front.Stored(N), -1 / frontSlopeAB, PlaneLineReach, SmallerX));
    front.Set(FHi, PointAlong(front.Stored(N), -1 / frontSlopeAB, PlaneLineReach, LargerX));
    plan.Set(HLo, PointAlong(plan.Stored(N), -1 / planSlopeAB, PlaneLineReach, SmallerX));
    plan.Set(HHi, PointAlong(plan.Stored(N), -1 / planSlopeAB, PlaneLineReach, LargerX));
    plan.Meet(One, N, -1 / planSlopeAB, EC, 0);
    P[One].y = P[EC].y;
    P[One].z = P[N].z;
    P[C] = Pt3{P[EC].x, P[EC].y, P[N].z - (P[EC].x - P[One].x) / frontSlopeAB};
}

// -------------------------------------------------------------------- steps

// The points' names, a table for each view of a step that names them.
constexpr TableLabel GivenFrontNames[] = {{A, -25, 3, "A''"}, {B, 9, -12, "B''"}};
constexpr TableLabel GivenPlanNames[] = {{EA, 0, 3, "A'"}, {EB, 10, -12, "B'"}};
constexpr TableLabel MidpointNFrontNames[] = {{N, -28, 2, "N''"}};
constexpr TableLabel MidpointNPlanNames[] = {{N, 10, -18, "N'"}};
constexpr TableLabel PlaneThroughNFrontNames[] = {{FHi, -15, 3, "f''"}};
constexpr TableLabel PlaneThroughNPlanNames[] = {{HLo, -5, 6, "h'"}};
constexpr TableLabel PointOnePlanNumbers[] = {{One, 8, -10, "1'"}};
constexpr TableLabel PointOneFrontNumbers[] = {{One, 8, -10, "1''"}};
constexpr TableLabel VertexCNames[] = {{C, -27, -12, "C''"}};

void Given() {
    Construct();
    SetCaption("    14.74  Сечение призмы  –  равнобедренный  треугольник");
    const double base = P[EC].z, top = P[EA].z;
    front.Path(GivenPen, {Pt{P[EC].x, base}, Pt{P[EB].x, base}, Pt{P[EB].x, top}, Pt{P[EC].x, top}, Pt{P[EC].x, base}});
    front.Line(GivenPen, Pt{P[EA].x, base}, Pt{P[EA].x, top});
    plan.Path(GivenPen, {EC, EB, EA, EC});
    front.Line(GivenPen, A, B);
    for (int e : {EC, EB, EA}) LineBetweenViews(LinkPen, front, Pt{P[e].x, base}, plan, plan.Stored(e));
    front.Dots(DotPen, NoBrush, {A, B});
    plan.Dots(DotPen, NoBrush, {A, B});
    SelectTextColour(BlackText);
    front.Labels(20, Times, Italic, GivenFrontNames);
    plan.Labels(20, Times, Italic, GivenPlanNames);
    Text14_74Page1();
}

// N, the midpoint of AB.
void MidpointN() {
    TwoViewLink(LinkPen, front, plan, N);
    Select(SignPen);
    plan.Tick(TickB, -6, 0, 6, 0);
    plan.Tick(TickA, -6, 0, 6, 0);
    front.Dots(ThinPen(Red), NoBrush, {N});
    plan.Dots(ThinPen(Red), NoBrush, {N});
    front.Labels(19, Times, Italic, MidpointNFrontNames);
    plan.Labels(19, Times, Italic, MidpointNPlanNames);
    Text14_74Page2();
}

// The plane Γ(h, f) through N perpendicular to AB.
void PlaneThroughN() {
    const double frontSlopeAB = FrontSlopeAB(), planSlopeAB = PlanSlopeAB();
    // The link line goes on below N''; the white stroke takes an
    // edge of A''B'' beside N'' with it, which is drawn again, and the marks
    // at its ends over it.
    front.Line(ErasePen, front.Stored(N), Pt{P[N].x, P[N].z + LinkBelowN});
    front.Line(GivenPen, A, B);
    front.Dots(DotPen, ColorBrush(White), {A, B});
    front.Line(FrontalPen, FLo, FHi);
    plan.Line(FrontalPen, Pt{P[FLo].x, P[N].y}, Pt{P[FHi].x, P[N].y});
    plan.Line(LevelPen, HLo, HHi);
    front.Line(LevelPen, Pt{P[HLo].x - HFrontBefore, P[N].z}, Pt{P[HHi].x, P[N].z});
    plan.RightAngleSign(SignAlongSlopes{plan.Stored(N), -1 / planSlopeAB, planSlopeAB, 1, -1, 13}, 2);
    front.RightAngleSign(SignAlongSlopes{front.Stored(N), -1 / frontSlopeAB, frontSlopeAB, 1, -1, 13}, 2);
    front.Dots(ThinPen(Red), ColorBrush(White), {N});
    plan.Dots(ThinPen(Red), ColorBrush(White), {N});
    front.Labels(19, Times, Italic, PlaneThroughNFrontNames);
    plan.Labels(19, Times, Italic, PlaneThroughNPlanNames);
    plan.Labels(19, Times, Italic, {{{P[FHi].x, P[N].y}, -15, -22, "f'"}});
    front.Labels(19, Times, Italic, {{{P[HLo].x, P[N].z}, -20, 3, "h''"}});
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
    front.Line(LevelPen, Pt{P[HHi].x, P[N].z}, front.Stored(One));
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

// The section: the side on the front face solid, the one on the rear dashed.
void Section() {
    front.Line(GivenPen, C, A);
    front.Line(HiddenPen, C, B);
    front.Dots(DotPen, NoBrush, {C, A, B});
}

// The height CN.
void HeightCN() {
    front.Line(DashedHeightPen, C, N);
    front.Dots(DotPen, NoBrush, {C});
    front.Dots(ThinPen(Red), NoBrush, {N});
}

const StepRoutine Steps[] = {Given, MidpointN, PlaneThroughN, PointOnePlan, PointOneFront, VertexC, Section, HeightCN};

}  // namespace

void Illustration14_74() { RunStep(Steps); }

ProblemPoints isosceles_prism_section::Points() { return {P.Xs(), P.Ys(), P.Zs()}; }
