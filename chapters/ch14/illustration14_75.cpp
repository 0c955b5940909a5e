// 14.75: the plane through A (the foot of one edge of a right triangular
// prism) and B (on a second edge) that cuts the prism in a right triangle
// ABC with the right angle at B.  C lies on the third edge (hidden in the
// frontal view) where it meets the plane Γ(h, f) through B perpendicular to
// AB; the line of Γ parallel to f through the point 1 of that edge's plan
// gives C''.
#include "chapters/ch14/ch14_59.h"

#include "kit/drawing.h"

namespace {

constexpr int StepCount = 7;

using namespace right_angled_prism_section;
constexpr double AxisY = 335;  // the axis x (not drawn): heights are measured up from it, depths down
constexpr double LeftX = 150;  // the x the drawing starts from
CheckedArray<double, PointCount> PointX{}, PointY{}, PointZ{};

const Drawing front(DesignUnits, PointX, PointZ);
const Drawing plan(DesignUnits, PointX, PointY);

double FrontSlopeAB;  // A''B'', to which f'' is perpendicular
double PlanSlopeAB;   // A'B', to which h' is perpendicular


void Given() {
    SetCaption("    14.75  Сечение призмы  –  прямоугольный  треугольник");
    const double k = 3.1;  // design units per unit of the construction
    PointX[EA] = LeftX, PointY[EA] = AxisY + 42 * k, PointZ[EA] = AxisY;
    PointX[EB] = LeftX + 60 * k, PointY[EB] = PointY[EA] + 20 * k, PointZ[EB] = AxisY;
    PointX[EC] = LeftX + 40 * k, PointY[EC] = PointY[EA] - 30 * k, PointZ[EC] = AxisY - 100 * k;
    PointZ[BHeight] = AxisY - 45 * k;
    PointX[A] = PointX[EA], PointY[A] = PointY[EA], PointZ[A] = PointZ[EA];
    PointX[B] = PointX[EB], PointY[B] = PointY[EB], PointZ[B] = PointZ[BHeight];
    const double base = PointZ[EA], top = PointZ[EC];
    front.Path(GivenPen, {Pt{PointX[EA], base}, Pt{PointX[EB], base}, Pt{PointX[EB], top}, Pt{PointX[EA], top},
                          Pt{PointX[EA], base}});
    plan.Path({EA, EB, EC, EA});
    front.Line(HiddenPen, Pt{PointX[EC], base}, Pt{PointX[EC], top});
    Select(LinkPen);
    for (int e : {EA, EB, EC}) Line(front.At(Pt{PointX[e], base}), plan.At(e));
    front.Dots(DotPen, NoBrush, {A});
    plan.Dots({B});
    front.Dots({B});
    SelectTextColour(BlackText);
    front.Labels(20, Times, Italic, {{A, -25, -12, "A''"}, {B, 8, -22, "B''"}});
    plan.Labels(20, Times, Italic, {{A, -20, -12, "A'"}, {B, 6, 2, "B'"}, {EC, 8, -22, "C'"}});
    Text14_75Page1();
}

void SideAB() {
    front.Line(GivenPen, A, B);
    front.Dots(DotPen, NoBrush, {A, B});
    Text14_75Page2();
}

// The plane Γ(h, f) through B perpendicular to AB.
void PlaneThroughB() {
    FrontSlopeAB = front.Slope(A, B);
    PlanSlopeAB = plan.Slope(A, B);
    front.Set(FLo, PointAlong(front.Stored(B), -1 / FrontSlopeAB, 110, SmallerX));
    front.Set(FHi, PointAlong(front.Stored(B), -1 / FrontSlopeAB, 110, LargerX));
    plan.Set(HLo, PointAlong(plan.Stored(B), -1 / PlanSlopeAB, 30, SmallerX));
    plan.Set(HHi, PointAlong(plan.Stored(B), -1 / PlanSlopeAB, 90, LargerX));
    Select(FrontalPen);
    front.Line(FLo, FHi);
    plan.Line(Pt{PointX[FLo] - 30, PointY[B]}, Pt{PointX[FHi] + 30, PointY[B]});
    Select(LevelPen);
    plan.Line(HLo, HHi);
    front.Line(Pt{PointX[HLo] - 40, PointZ[B]}, Pt{PointX[HHi] + 60, PointZ[B]});
    front.Dots(DotPen, NoBrush, {B});
    plan.Dots({B});
    front.Labels(20, Times, Italic, {{FHi, 10, -12, "f''"}});
    plan.Labels(20, Times, Italic, {{HHi, 10, -10, "h'"}});
    plan.Labels(20, Times, Italic, {{{PointX[FHi], PointY[B]}, 40, -12, "f'"}});
    front.Labels(20, Times, Italic, {{{PointX[HHi], PointZ[B]}, 60, -23, "h''"}});
}

// 1' where the line of Γ parallel to f through the edge of C meets h'.
void PointOnePlan() {
    plan.Meet(One, B, -1 / PlanSlopeAB, EC, 0);
    PointY[One] = PointY[EC];
    PointZ[One] = PointZ[B];
    plan.Line(FrontalPen, EC, One);
    plan.Line(LevelPen, HHi, One);
    plan.Dots(DotPen, NoBrush, {EC, One});
    plan.Labels(16, Times, Regular, {{One, 9, -12, "1'"}});
}

void PointOneFront() {
    Line(LinkPen, plan.At(One), front.At(One));
    front.Line(LevelPen, Pt{PointX[HHi], PointZ[B]}, front.Stored(One));
    plan.Dots(DotPen, NoBrush, {One});
    front.Dots({One});
    front.Labels(16, Times, Regular, {{One, -1, -20, "1''"}});
}

// C'' where the parallel to f'' through 1'' meets the edge of C.
void VertexC() {
    PointX[C] = PointX[EC], PointY[C] = PointY[EC], PointZ[C] = PointZ[B] - (PointX[EC] - PointX[One]) / FrontSlopeAB;
    front.Line(FrontalPen, One, C);
    front.Dots(DotPen, NoBrush, {One, C});
    front.Labels(20, Times, Italic, {{C, 4, -19, "C''"}});
}

// The two sides through C, on the hidden edge, dashed.
void Section() {
    front.Path(HiddenPen, {A, C, B});
    front.Dots(DotPen, NoBrush, {A, C, B});
}

const StepRoutine Steps[] = {Given, SideAB, PlaneThroughB, PointOnePlan, PointOneFront, VertexC, Section};
static_assert(sizeof Steps / sizeof Steps[0] == StepCount);

}  // namespace

void Illustration14_75() { RunStep(Steps); }

ProblemPoints right_angled_prism_section::Points() { return {PointX, PointY, PointZ}; }
