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

using namespace isosceles_prism_section;
constexpr double AxisY = 280;  // the axis x (not drawn): heights are measured up from it, depths down
constexpr double LeftX = 100;  // the x the drawing starts from
CheckedArray<double, PointCount> PointX{}, PointY{}, PointZ{};

const Drawing front(DesignUnits, PointX, PointZ);
const Drawing plan(DesignUnits, PointX, PointY);

double FrontSlopeAB;  // A''B'', to which f'' is perpendicular
double PlanSlopeAB;   // A'B', to which h' is perpendicular

constexpr Pen DashedHeightPen = DashedPen(Red);

void Given() {
    SetCaption("    14.74  Сечение призмы  –  равнобедренный  треугольник");
    const double k = 2.8;  // design units per unit of the construction
    PointX[EC] = LeftX, PointY[EC] = AxisY + 70 * k, PointZ[EC] = AxisY;
    PointX[EB] = LeftX + 60 * k, PointY[EB] = PointY[EC] - 45 * k, PointZ[EB] = AxisY;
    PointX[EA] = LeftX + 30 * k, PointY[EA] = PointY[EC] + 10 * k, PointZ[EA] = AxisY - 90 * k;
    PointZ[BHeight] = AxisY - 50 * k;
    PointX[A] = PointX[EA], PointY[A] = PointY[EA], PointZ[A] = PointZ[EC];
    PointX[B] = PointX[EB], PointY[B] = PointY[EB], PointZ[B] = PointZ[BHeight];
    const double base = PointZ[EC], top = PointZ[EA];
    front.Path(GivenPen, {Pt{PointX[EC], base}, Pt{PointX[EB], base}, Pt{PointX[EB], top}, Pt{PointX[EC], top},
                          Pt{PointX[EC], base}});
    front.Line(Pt{PointX[EA], base}, Pt{PointX[EA], top});
    plan.Path({EC, EB, EA, EC});
    Line(front.At(A), front.At(B));
    Select(LinkPen);
    for (int e : {EC, EB, EA}) Line(front.At(Pt{PointX[e], base}), plan.At(e));
    front.Dots(DotPen, NoBrush, {A, B});
    plan.Dots({A, B});
    SelectTextColour(BlackText);
    front.Labels(20, Times, Italic, {{A, -25, 3, "A''"}, {B, 9, -12, "B''"}});
    plan.Labels(20, Times, Italic, {{EA, 0, 3, "A'"}, {EB, 10, -12, "B'"}});
    Text14_74Page1();
}

// N, the midpoint of AB.
void MidpointN() {
    PointX[N] = (PointX[EA] + PointX[EB]) / 2;
    PointZ[N] = (PointZ[EC] + PointZ[BHeight]) / 2;
    PointY[N] = (PointY[EA] + PointY[EB]) / 2;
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
    FrontSlopeAB = (PointZ[BHeight] - PointZ[EC]) / (PointX[EB] - PointX[EA]);
    PlanSlopeAB = plan.Slope(EA, EB);
    front.Set(FLo, PointAlong(front.Stored(N), -1 / FrontSlopeAB, 90, SmallerX));
    front.Set(FHi, PointAlong(front.Stored(N), -1 / FrontSlopeAB, 90, LargerX));
    plan.Set(HLo, PointAlong(plan.Stored(N), -1 / PlanSlopeAB, 90, SmallerX));
    plan.Set(HHi, PointAlong(plan.Stored(N), -1 / PlanSlopeAB, 90, LargerX));
    // The link line goes for 18 units below N''; the white stroke takes an
    // edge of A''B'' beside N'' with it, which is drawn again, and the marks
    // at its ends over it.
    front.Line(ErasePen, front.Stored(N), Pt{PointX[N], PointZ[N] + 18});
    Line(GivenPen, front.At(A), front.At(B));
    front.Dots(DotPen, ColorBrush(White), {A, B});
    Select(FrontalPen);
    front.Line(FLo, FHi);
    plan.Line(Pt{PointX[FLo], PointY[N]}, Pt{PointX[FHi], PointY[N]});
    Select(LevelPen);
    plan.Line(HLo, HHi);
    front.Line(Pt{PointX[HLo] - 15, PointZ[N]}, Pt{PointX[HHi], PointZ[N]});
    RightAngleSign(CornersAlongSlopes(plan.At(N), -1 / PlanSlopeAB, PlanSlopeAB, 1, -1, 13), plan.Length(2));
    RightAngleSign(CornersAlongSlopes(front.At(N), -1 / FrontSlopeAB, FrontSlopeAB, 1, -1, 13), front.Length(2));
    front.Dots(ThinPen(Red), ColorBrush(White), {N});
    plan.Dots({N});
    front.Labels(19, Times, Italic, {{FHi, -15, 3, "f''"}});
    plan.Labels(19, Times, Italic, {{HLo, -5, 6, "h'"}});
    plan.Labels(19, Times, Italic, {{{PointX[FHi], PointY[N]}, -15, -22, "f'"}});
    front.Labels(19, Times, Italic, {{{PointX[HLo], PointZ[N]}, -20, 3, "h''"}});
}

// 1' where the line of Γ parallel to f through the edge of C meets h'.
void PointOnePlan() {
    plan.Meet(One, N, -1 / PlanSlopeAB, EC, 0);
    PointY[One] = PointY[EC];
    PointZ[One] = PointZ[N];
    Line(FrontalPen, plan.At(EC), plan.At(One));
    plan.Line(LevelPen, HHi, One);
    plan.Dots(DotPen, NoBrush, {EC, One});
    plan.Labels(16, Times, Regular, {{One, 8, -10, "1'"}});
}

void PointOneFront() {
    Line(LinkPen, plan.At(One), front.At(One));
    front.Line(LevelPen, Pt{PointX[HHi], PointZ[N]}, front.Stored(One));
    plan.Dots(DotPen, NoBrush, {One});
    front.Dots({One});
    front.Labels(16, Times, Regular, {{One, 8, -10, "1''"}});
}

// C'' where the parallel to f'' through 1'' meets the edge of C.
void VertexC() {
    PointX[C] = PointX[EC], PointY[C] = PointY[EC], PointZ[C] = PointZ[N] - (PointX[EC] - PointX[One]) / FrontSlopeAB;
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

ProblemPoints isosceles_prism_section::Points() { return {PointX, PointY, PointZ}; }
