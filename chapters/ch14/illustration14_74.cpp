// 14.74: the plane through A (the foot of one edge of a right triangular
// prism) and B (on a second edge) that cuts the prism in an isosceles
// triangle ABC with base AB.  C lies on the third edge, in the plane
// Γ(h, f) through the midpoint N of AB perpendicular to AB; the line of Γ
// parallel to f through the point 1 of that edge's plan gives C''.
#include "chapters/ch14/ch14_59.h"

#include "kit/drawing.h"
#include "kit/right_triangle.h"

namespace {

constexpr int StepCount = 8;

// Entries of the point table: x in tx, the plan y in ty, the frontal y in tz.
// The edges: EC of C, EB of B, EA of A (tz[EA] the top of the
// prism); tz[BHeight] is the height of B''.
// clang-format off
enum : int {
    EC = 0, EB = 1, EA = 2, BHeight = 3,
    N = 5, FLo = 6, FHi = 7, HLo = 8, HHi = 9, One = 10, TickB = 20, TickA = 21,
    A = 12, B = 13, C = 14,    // the vertices of the section
};
// clang-format on

const Drawing front(DesignUnits, tx, tz);
const Drawing plan(DesignUnits, tx, ty);

double FrontSlopeAB;  // A''B'', to which f'' is perpendicular
double PlanSlopeAB;   // A'B', to which h' is perpendicular

constexpr Pen DashedHeightPen = DashedPen(Red);

void Given() {
    SetCaption("    14.74  Сечение призмы  -  равнобедренный  треугольник");
    OriginX = 100;
    OriginY = 280;
    const double k = 2.8;  // design units per unit of the construction
    tx[EC] = OriginX, ty[EC] = OriginY + 70 * k, tz[EC] = OriginY;
    tx[EB] = OriginX + 60 * k, ty[EB] = ty[EC] - 45 * k, tz[EB] = OriginY;
    tx[EA] = OriginX + 30 * k, ty[EA] = ty[EC] + 10 * k, tz[EA] = OriginY - 90 * k;
    tz[BHeight] = OriginY - 50 * k;
    tx[A] = tx[EA], ty[A] = ty[EA], tz[A] = tz[EC];
    tx[B] = tx[EB], ty[B] = ty[EB], tz[B] = tz[BHeight];
    const double base = tz[EC], top = tz[EA];
    Path(GivenPen, {Dev(tx[EC], base), Dev(tx[EB], base), Dev(tx[EB], top), Dev(tx[EC], top), Dev(tx[EC], base)});
    Line(Dev(tx[EA], base), Dev(tx[EA], top));
    plan.Path({EC, EB, EA, EC});
    Line(front.At(A), front.At(B));
    Select(LinkPen);
    for (int e : {EC, EB, EA}) Line(Dev(tx[e], base), plan.At(e));
    front.Dots(DotPen, NoBrush, {A, B});
    plan.Dots({A, B});
    SelectTextColour(BlackText);
    front.Labels(20, Times, Italic, {{A, -25, 3, "A''"}, {B, 9, -12, "B''"}});
    plan.Labels(20, Times, Italic, {{EA, 0, 3, "A'"}, {EB, 10, -12, "B'"}});
    Text14_74Page1();
}

// N, the midpoint of AB.
void MidpointN() {
    tx[N] = (tx[EA] + tx[EB]) / 2;
    tz[N] = (tz[EC] + tz[BHeight]) / 2;
    ty[N] = (ty[EA] + ty[EB]) / 2;
    Lerp(plan, TickB, N, EB, 0.5);
    Lerp(plan, TickA, N, EA, 0.5);
    Line(LinkPen, front.At(N), plan.At(N));
    Select(SignPen);
    Tick(plan.At(TickB), -6, 0, 6, 0);
    Tick(plan.At(TickA), -6, 0, 6, 0);
    front.Dots(ThinPen(Red), NoBrush, {N});
    plan.Dots({N});
    front.Labels(19, Times, Italic, {{N, -28, 2, "N''"}});
    plan.Labels(19, Times, Italic, {{N, 10, -18, "N'"}});
    Text14_74Page2();
}

// The plane Γ(h, f) through N perpendicular to AB.
void PlaneThroughN() {
    FrontSlopeAB = (tz[BHeight] - tz[EC]) / (tx[EB] - tx[EA]);
    PlanSlopeAB = plan.Slope(EA, EB);
    front.Set(FLo, PointAlong(front.Stored(N), -1 / FrontSlopeAB, 90, SmallerX));
    front.Set(FHi, PointAlong(front.Stored(N), -1 / FrontSlopeAB, 90, LargerX));
    plan.Set(HLo, PointAlong(plan.Stored(N), -1 / PlanSlopeAB, 90, SmallerX));
    plan.Set(HHi, PointAlong(plan.Stored(N), -1 / PlanSlopeAB, 90, LargerX));
    // The link line goes for 18 units below N''; the white stroke takes an
    // edge of A''B'' beside N'' with it, which is drawn again, and the marks
    // at its ends over it.
    Line(ErasePen, front.At(N), Dev(tx[N], tz[N] + 18));
    Line(GivenPen, front.At(A), front.At(B));
    front.Dots(DotPen, ColorBrush(White), {A, B});
    Select(FrontalPen);
    front.Line(FLo, FHi);
    Line(Dev(tx[FLo], ty[N]), Dev(tx[FHi], ty[N]));
    Select(LevelPen);
    plan.Line(HLo, HHi);
    Line(Dev(tx[HLo] - 15, tz[N]), Dev(tx[HHi], tz[N]));
    RightAngleSign(CornersAlongSlopes(plan.At(N), -1 / PlanSlopeAB, PlanSlopeAB, 1, -1, 13), Sy(2));
    RightAngleSign(CornersAlongSlopes(front.At(N), -1 / FrontSlopeAB, FrontSlopeAB, 1, -1, 13), Sy(2));
    front.Dots(ThinPen(Red), ColorBrush(White), {N});
    plan.Dots({N});
    front.Labels(19, Times, Italic, {{FHi, -15, 3, "f ''"}});
    plan.Labels(19, Times, Italic, {{HLo, -5, 6, "h'"}});
    Labels(19, Italic, {{Sx(tx[FHi]), Sy(ty[N]), -15, -22, "f '"}, {Sx(tx[HLo]), Sy(tz[N]), -20, 3, "h''"}});
}

// 1' where the line of Γ parallel to f through the edge of C meets h'.
void PointOnePlan() {
    plan.Meet(One, N, -1 / PlanSlopeAB, EC, 0);
    ty[One] = ty[EC];
    tz[One] = tz[N];
    Line(FrontalPen, plan.At(EC), plan.At(One));
    plan.Line(LevelPen, HHi, One);
    plan.Dots(DotPen, NoBrush, {EC, One});
    plan.Labels(16, Times, Regular, {{One, 8, -10, "1'"}});
}

void PointOneFront() {
    Line(LinkPen, plan.At(One), front.At(One));
    Line(LevelPen, Dev(tx[HHi], tz[N]), front.At(One));
    plan.Dots(DotPen, NoBrush, {One});
    front.Dots({One});
    front.Labels(16, Times, Regular, {{One, 8, -10, "1''"}});
}

// C'' where the parallel to f'' through 1'' meets the edge of C.
void VertexC() {
    tx[C] = tx[EC], ty[C] = ty[EC], tz[C] = tz[N] - (tx[EC] - tx[One]) / FrontSlopeAB;
    Line(FrontalPen, front.At(One), front.At(C));
    front.Dots(DotPen, NoBrush, {One, C});
    front.Labels(20, Times, Italic, {{C, -27, -12, "C''"}});
}

// The section: the side on the front face solid, the one on the rear dashed.
void Section() {
    Line(GivenPen, front.At(C), front.At(A));
    Line(HiddenPen, front.At(C), front.At(B));
    front.Dots(DotPen, NoBrush, {C, A, B});
}

// The height CN.
void HeightCN() {
    Line(DashedHeightPen, front.At(C), front.At(N));
    front.Dots(DotPen, NoBrush, {C});
    front.Dots(ThinPen(Red), NoBrush, {N});
}

const StepRoutine Steps[] = {Given, MidpointN, PlaneThroughN, PointOnePlan, PointOneFront, VertexC, Section, HeightCN};
static_assert(sizeof Steps / sizeof Steps[0] == StepCount);

}  // namespace

void Illustration14_74() { RunStep(Steps); }
