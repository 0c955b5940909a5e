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

constexpr int StepCount = 8;

using namespace isosceles_prism_section;
constexpr double AxisY = 280;  // the axis x (not drawn): heights are measured up from it, depths down
constexpr double LeftX = 100;  // the x the drawing starts from
PointTable<PointCount> P;

const View front(DesignUnits, P, Projection::Front);
const View plan(DesignUnits, P, Projection::Plan);

double FrontSlopeAB;  // A''B'', to which f'' is perpendicular
double PlanSlopeAB;   // A'B', to which h' is perpendicular

constexpr Pen DashedHeightPen = DashedPen(Red);

void Given() {
    SetCaption("    14.74  Сечение призмы  –  равнобедренный  треугольник");
    const double k = 2.8;  // design units per unit of the construction
    P[EC].x = LeftX, P[EC].y = AxisY + 70 * k, P[EC].z = AxisY;
    P[EB].x = LeftX + 60 * k, P[EB].y = P[EC].y - 45 * k, P[EB].z = AxisY;
    P[EA].x = LeftX + 30 * k, P[EA].y = P[EC].y + 10 * k, P[EA].z = AxisY - 90 * k;
    P[BHeight].z = AxisY - 50 * k;
    P[A].x = P[EA].x, P[A].y = P[EA].y, P[A].z = P[EC].z;
    P[B].x = P[EB].x, P[B].y = P[EB].y, P[B].z = P[BHeight].z;
    const double base = P[EC].z, top = P[EA].z;
    front.Path(GivenPen, {Pt{P[EC].x, base}, Pt{P[EB].x, base}, Pt{P[EB].x, top}, Pt{P[EC].x, top}, Pt{P[EC].x, base}});
    front.Line(Pt{P[EA].x, base}, Pt{P[EA].x, top});
    plan.Path({EC, EB, EA, EC});
    front.Line(A, B);
    Select(LinkPen);
    for (int e : {EC, EB, EA}) LineAcross(front, Pt{P[e].x, base}, plan, plan.Stored(e));
    front.Dots(DotPen, NoBrush, {A, B});
    plan.Dots({A, B});
    SelectTextColour(BlackText);
    front.Labels(20, Times, Italic, {{A, -25, 3, "A''"}, {B, 9, -12, "B''"}});
    plan.Labels(20, Times, Italic, {{EA, 0, 3, "A'"}, {EB, 10, -12, "B'"}});
    Text14_74Page1();
}

// N, the midpoint of AB.
void MidpointN() {
    P[N].x = (P[EA].x + P[EB].x) / 2;
    P[N].z = (P[EC].z + P[BHeight].z) / 2;
    P[N].y = (P[EA].y + P[EB].y) / 2;
    Lerp(plan, TickB, N, EB, 0.5);
    Lerp(plan, TickA, N, EA, 0.5);
    TwoViewLink(LinkPen, front, plan, N);
    Select(SignPen);
    plan.Tick(TickB, -6, 0, 6, 0);
    plan.Tick(TickA, -6, 0, 6, 0);
    front.Dots(ThinPen(Red), NoBrush, {N});
    plan.Dots({N});
    front.Labels(19, Times, Italic, {{N, -28, 2, "N''"}});
    plan.Labels(19, Times, Italic, {{N, 10, -18, "N'"}});
    Text14_74Page2();
}

// The plane Γ(h, f) through N perpendicular to AB.
void PlaneThroughN() {
    FrontSlopeAB = (P[BHeight].z - P[EC].z) / (P[EB].x - P[EA].x);
    PlanSlopeAB = plan.Slope(EA, EB);
    front.Set(FLo, PointAlong(front.Stored(N), -1 / FrontSlopeAB, 90, SmallerX));
    front.Set(FHi, PointAlong(front.Stored(N), -1 / FrontSlopeAB, 90, LargerX));
    plan.Set(HLo, PointAlong(plan.Stored(N), -1 / PlanSlopeAB, 90, SmallerX));
    plan.Set(HHi, PointAlong(plan.Stored(N), -1 / PlanSlopeAB, 90, LargerX));
    // The link line goes for 18 units below N''; the white stroke takes an
    // edge of A''B'' beside N'' with it, which is drawn again, and the marks
    // at its ends over it.
    front.Line(ErasePen, front.Stored(N), Pt{P[N].x, P[N].z + 18});
    front.Line(GivenPen, A, B);
    front.Dots(DotPen, ColorBrush(White), {A, B});
    Select(FrontalPen);
    front.Line(FLo, FHi);
    plan.Line(Pt{P[FLo].x, P[N].y}, Pt{P[FHi].x, P[N].y});
    Select(LevelPen);
    plan.Line(HLo, HHi);
    front.Line(Pt{P[HLo].x - 15, P[N].z}, Pt{P[HHi].x, P[N].z});
    plan.RightAngleSign(SignAlongSlopes{plan.Stored(N), -1 / PlanSlopeAB, PlanSlopeAB, 1, -1, 13}, 2);
    front.RightAngleSign(SignAlongSlopes{front.Stored(N), -1 / FrontSlopeAB, FrontSlopeAB, 1, -1, 13}, 2);
    front.Dots(ThinPen(Red), ColorBrush(White), {N});
    plan.Dots({N});
    front.Labels(19, Times, Italic, {{FHi, -15, 3, "f''"}});
    plan.Labels(19, Times, Italic, {{HLo, -5, 6, "h'"}});
    plan.Labels(19, Times, Italic, {{{P[FHi].x, P[N].y}, -15, -22, "f'"}});
    front.Labels(19, Times, Italic, {{{P[HLo].x, P[N].z}, -20, 3, "h''"}});
}

// 1' where the line of Γ parallel to f through the edge of C meets h'.
void PointOnePlan() {
    plan.Meet(One, N, -1 / PlanSlopeAB, EC, 0);
    P[One].y = P[EC].y;
    P[One].z = P[N].z;
    plan.Line(FrontalPen, EC, One);
    plan.Line(LevelPen, HHi, One);
    plan.Dots(DotPen, NoBrush, {EC, One});
    plan.Labels(16, Times, Regular, {{One, 8, -10, "1'"}});
}

void PointOneFront() {
    TwoViewLink(LinkPen, plan, front, One);
    front.Line(LevelPen, Pt{P[HHi].x, P[N].z}, front.Stored(One));
    plan.Dots(DotPen, NoBrush, {One});
    front.Dots({One});
    front.Labels(16, Times, Regular, {{One, 8, -10, "1''"}});
}

// C'' where the parallel to f'' through 1'' meets the edge of C.
void VertexC() {
    P[C].x = P[EC].x, P[C].y = P[EC].y, P[C].z = P[N].z - (P[EC].x - P[One].x) / FrontSlopeAB;
    front.Line(FrontalPen, One, C);
    front.Dots(DotPen, NoBrush, {One, C});
    front.Labels(20, Times, Italic, {{C, -27, -12, "C''"}});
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
static_assert(sizeof Steps / sizeof Steps[0] == StepCount);

}  // namespace

void Illustration14_74() { RunStep(Steps); }

ProblemPoints isosceles_prism_section::Points() { return {P.Xs(), P.Ys(), P.Zs()}; }
