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

// Entries of the point table: x in tx, the plan y in ty, the frontal y in tz.
// The edges: EA of A, EB of B, EC of C (tz[EC] the top of the
// prism); tz[BHeight] is the height of B''.
// clang-format off
enum : int {
    EA = 0, EB = 1, EC = 2, BHeight = 3,
    FLo = 6, FHi = 7, HLo = 8, HHi = 9, One = 10,
    A = 12, B = 13, C = 14,    // the vertices of the section
};
// clang-format on

const Drawing front(DesignUnits, tx, tz);
const Drawing plan(DesignUnits, tx, ty);

double FrontSlopeAB;  // A''B'', to which f'' is perpendicular
double PlanSlopeAB;   // A'B', to which h' is perpendicular


void Given() {
    SetCaption("    14.75  Сечение призмы  -  прямоугольный  треугольник");
    OriginX = 150;
    OriginY = 335;
    const double k = 3.1;  // design units per unit of the construction
    tx[EA] = OriginX, ty[EA] = OriginY + 42 * k, tz[EA] = OriginY;
    tx[EB] = OriginX + 60 * k, ty[EB] = ty[EA] + 20 * k, tz[EB] = OriginY;
    tx[EC] = OriginX + 40 * k, ty[EC] = ty[EA] - 30 * k, tz[EC] = OriginY - 100 * k;
    tz[BHeight] = OriginY - 45 * k;
    tx[A] = tx[EA], ty[A] = ty[EA], tz[A] = tz[EA];
    tx[B] = tx[EB], ty[B] = ty[EB], tz[B] = tz[BHeight];
    const double base = tz[EA], top = tz[EC];
    Path(GivenPen, {Dev(tx[EA], base), Dev(tx[EB], base), Dev(tx[EB], top), Dev(tx[EA], top), Dev(tx[EA], base)});
    plan.Path({EA, EB, EC, EA});
    Line(HiddenPen, Dev(tx[EC], base), Dev(tx[EC], top));
    Select(LinkPen);
    for (int e : {EA, EB, EC}) Line(Dev(tx[e], base), plan.At(e));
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
    Line(Dev(tx[FLo] - 30, ty[B]), Dev(tx[FHi] + 30, ty[B]));
    Select(LevelPen);
    plan.Line(HLo, HHi);
    Line(Dev(tx[HLo] - 40, tz[B]), Dev(tx[HHi] + 60, tz[B]));
    front.Dots(DotPen, NoBrush, {B});
    plan.Dots({B});
    front.Labels(20, Times, Italic, {{FHi, 10, -12, "f ''"}});
    plan.Labels(20, Times, Italic, {{HHi, 10, -10, "h'"}});
    Labels(20, Italic, {{Sx(tx[FHi]), Sy(ty[B]), 40, -12, "f '"}, {Sx(tx[HHi]), Sy(tz[B]), 60, -23, "h''"}});
}

// 1' where the line of Γ parallel to f through the edge of C meets h'.
void PointOnePlan() {
    plan.Meet(One, B, -1 / PlanSlopeAB, EC, 0);
    ty[One] = ty[EC];
    tz[One] = tz[B];
    plan.Line(FrontalPen, EC, One);
    plan.Line(LevelPen, HHi, One);
    plan.Dots(DotPen, NoBrush, {EC, One});
    plan.Labels(16, Times, Regular, {{One, 9, -12, "1'"}});
}

void PointOneFront() {
    Line(LinkPen, plan.At(One), front.At(One));
    Line(LevelPen, Dev(tx[HHi], tz[B]), front.At(One));
    plan.Dots(DotPen, NoBrush, {One});
    front.Dots({One});
    front.Labels(16, Times, Regular, {{One, -1, -20, "1''"}});
}

// C'' where the parallel to f'' through 1'' meets the edge of C.
void VertexC() {
    tx[C] = tx[EC], ty[C] = ty[EC], tz[C] = tz[B] - (tx[EC] - tx[One]) / FrontSlopeAB;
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
