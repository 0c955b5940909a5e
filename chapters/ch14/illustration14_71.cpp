// 14.71: the right triangle ABC (right angle at A) parallel to the plane
// Σ(h, f), with its hypotenuse BC on the line m.  As AB and m are parallel to
// Σ, A'B' and m'' follow from lines k and n of Σ parallel to them.  The leg
// AC lies in the plane Γ(h1, f1) through A perpendicular to AB; C = m ∩ Γ,
// found with the frontal-projecting plane through m, which cuts Γ along 1-2.
#include "chapters/ch14/ch14_59.h"

#include "kit/drawing.h"
#include "kit/space.h"

namespace {

constexpr int StepCount = 12;

using namespace triangle_parallel_to_plane;
constexpr double AxisY = 293;  // the axis x (not drawn): heights are measured up from it, depths down
constexpr double LeftX = 200;  // the x the drawing starts from
PointTable<PointCount> Table;

const View front(DesignUnits, Table, Projection::Front);
const View plan(DesignUnits, Table, Projection::Plan);

double FrontSlopeAB;  // A''B'', and k'' parallel to it
double PlanSlopeK;    // k' through 10' and 11'
double PlanSlopeM;    // m', and n' parallel to it
double FrontSlopeN;   // n'' through 20'' and 21''

constexpr Pen CutPen = ThickPen(Purple);

void Given() {
    SetCaption("    14.71  Прямоугольный  треугольник  по  заданным  условиям");
    const double u = 3.75;  // design units per unit of the construction
    Table[B].x = LeftX, Table[B].y = AxisY + 65 * u, Table[B].z = AxisY;
    Table[A].x = Table[B].x - 20 * u, Table[A].z = Table[B].z - 50 * u;
    Table[P].x = Table[B].x + 25 * u, Table[P].y = Table[B].y - 50 * u;
    // The plane Σ from an origin and a unit of its own.
    const double sx = 530, sy = 410, v = 3.75;
    Table[K].x = sx, Table[K].y = sy + 15 * v, Table[K].z = sy;
    Table[F4].x = Table[K].x + 40 * v, Table[F4].y = Table[K].y, Table[F4].z = Table[K].z - 25 * v;
    Table[H5].x = Table[K].x + 45 * v, Table[H5].y = Table[K].y + 20 * v, Table[H5].z = Table[K].z;
    Select(GivenPen);
    front.Line(A, B);
    plan.Line(B, P);
    front.Line(K, F4);
    plan.Line(K, F4);
    front.Line(K, H5);
    plan.Line(K, H5);
    Select(LinkPen);
    TwoViewLink(front, plan, B);
    TwoViewLink(front, plan, K);
    front.Dots(DotPen, NoBrush, {B});
    plan.Dots({B});
    front.Dots({A, K});
    plan.Dots({K});
    SelectTextColour(BlackText);
    front.Labels(20, Times, Italic,
                 {{A, -22, -12, "A''"}, {B, 8, -12, "B''"}, {F4, 8, -10, "f''"}, {H5, 10, -12, "h''"}});
    plan.Labels(20, Times, Italic, {{B, -24, -10, "B'"}, {B, 37, -70, "m'"}, {F4, 10, -12, "f'"}, {H5, 8, -18, "h'"}});
    Text14_71Page1();
}

// k'' of Σ parallel to A''B''.
void LineKFront() {
    FrontSlopeAB = front.Slope(B, A);
    Lerp(front, K10, K, F4, 0.4);
    Table[K11].z = Table[K].z;
    Table[K11].x = Table[K10].x + (Table[K].z - Table[K10].z) / FrontSlopeAB;
    Lerp(front, K12, K11, K10, 2.6);
    Lerp(front, K13, K10, K11, 1.6);
    front.Line(GivenPen, K12, K13);
    front.Dots(DotPen, NoBrush, {K10, K11});
    front.Labels(20, Times, Italic, {{K12, -75, 3, "k'' || A''B''"}});
    Text14_71Page2();
}

// k' of Σ through 10' on f' and 11' on h'.
void LineKPlan() {
    const double slope3 = plan.Slope(K, H5);
    Table[K10].y = Table[K].y;
    PointAtX(plan, K11, K, slope3, Table[K11].x);
    PlanSlopeK = plan.Slope(K10, K11);
    Lerp(plan, K14, K11, K10, 2.2);
    Lerp(plan, K15, K10, K11, 2.2);
    Select(LinkPen);
    TwoViewLink(front, plan, K10);
    TwoViewLink(front, plan, K11);
    plan.Line(GivenPen, K15, K14);
    front.Dots(DotPen, NoBrush, {K10, K11});
    plan.Dots({K10, K11});
    plan.Labels(20, Times, Italic, {{K15, -25, -15, "k'"}});
}

// A' from A'B' ∥ k'.
void PlanOfA() {
    PointAtX(plan, A, B, PlanSlopeK, Table[A].x);
    plan.Line(GivenPen, A, B);
    TwoViewLink(LinkPen, front, plan, A);
    plan.Dots(DotPen, NoBrush, {B, A});
    plan.Labels(20, Times, Italic, {{B, -98, -70, "A'B' || k'"}, {A, -20, -12, "A'"}});
}

// n' of Σ parallel to m'.
void LineNPlan() {
    PlanSlopeM = plan.Slope(B, P);
    Lerp(plan, N20, K, H5, 0.67);
    Table[N21].y = Table[K].y;
    Table[N21].x = Table[N20].x + (Table[K].y - Table[N20].y) / PlanSlopeM;
    Lerp(plan, N22, N21, N20, 1.7);
    Lerp(plan, N23, N20, N21, 1.6);
    plan.Line(GivenPen, N22, N23);
    plan.Dots(DotPen, NoBrush, {N20, N21});
    plan.Labels(20, Times, Italic, {{N20, 15, -28, "n' || m'"}});
}

// n'' through 20'' on h'' and 21'' on f''.
void LineNFront() {
    const double slope6 = front.Slope(K, F4);
    Table[N20].z = Table[K].z;
    PointAtX(front, N21, K, slope6, Table[N21].x);
    FrontSlopeN = front.Slope(N20, N21);
    Lerp(front, N24, N21, N20, 1.4);
    Lerp(front, N25, N20, N21, 1.2);
    Select(LinkPen);
    TwoViewLink(front, plan, N20);
    TwoViewLink(front, plan, N21);
    front.Line(GivenPen, N24, N25);
    plan.Dots(DotPen, NoBrush, {N20, N21});
    front.Dots({N20, N21});
    front.Labels(20, Times, Italic, {{N20, -12, -45, "n''"}});
}

// m'' ∥ n''.
void FrontOfM() {
    Table[MEnd].x = Table[P].x - 13;
    PointAtX(front, MEnd, B, FrontSlopeN, Table[MEnd].x);
    front.Line(GivenPen, B, MEnd);
    front.Dots(DotPen, NoBrush, {B});
    front.Labels(20, Times, Italic, {{MEnd, -105, 140, "m'' || n''"}});
}

// The plane Γ(h1, f1) through A perpendicular to AB.
void PlaneThroughA() {
    front.Set(F1End, PointAlong(front.Stored(A), -1 / FrontSlopeAB, 200, LargerX));
    Table[F1End].y = Table[A].y;
    plan.Set(H1End, PointAlong(plan.Stored(A), -1 / PlanSlopeK, 200, LargerX));
    Table[H1End].z = Table[A].z;
    Select(GivenPen);
    front.Line(A, F1End);
    plan.Line(A, F1End);
    front.Line(A, H1End);
    plan.Line(A, H1End);
    front.Dots(DotPen, NoBrush, {A});
    plan.Dots({A});
    front.Labels(20, Times, Italic, {{F1End, 10, -12, "f''"}, {H1End, 10, -12, "h''"}});
    plan.Labels(20, Times, Italic, {{F1End, 10, -12, "f'"}, {H1End, 10, -12, "h'"}});
    front.Labels(15, Times, Regular, {{F1End, 18, -2, "1"}, {H1End, 20, -2, "1"}});
    plan.Labels(15, Times, Regular, {{F1End, 18, -2, "1"}, {H1End, 20, -2, "1"}});
    Text14_71Page3();
}

// The frontal-projecting plane through m cuts Γ along 1-2.
void CutAlongOneTwo() {
    front.Meet(One, B, FrontSlopeN, A, -1 / FrontSlopeAB);
    Table[One].y = Table[A].y;
    front.Meet(Two, B, FrontSlopeN, A, 0);
    Table[Two].y = Table[A].y - (Table[Two].x - Table[A].x) / PlanSlopeK;
    Select(LinkPen);
    TwoViewLink(front, plan, One);
    TwoViewLink(front, plan, Two);
    Select(DotPen);
    for (int p : {One, Two}) {
        front.Dot(p);
        plan.Dot(p);
    }
    front.Labels(16, Times, Regular, {{One, -20, 8, "1''"}, {Two, -14, -19, "2''"}});
    plan.Labels(16, Times, Regular, {{One, -18, -18, "1'"}, {Two, -17, -14, "2'"}});
}

// C' where 1'2' meets m'.
void PlanOfC() {
    plan.Meet(C, One, plan.Slope(One, Two), B, PlanSlopeM);
    PointAtX(front, C, B, FrontSlopeN, Table[C].x);
    plan.Line(CutPen, Two, C);
    plan.Dots(DotPen, NoBrush, {C, One, Two});
    plan.Labels(20, Times, Italic, {{C, 9, -6, "C'"}});
}

void FrontOfC() {
    TwoViewLink(LinkPen, plan, front, C);
    plan.Dots(DotPen, NoBrush, {C});
    front.Dots({C});
    front.Labels(20, Times, Italic, {{C, -25, -15, "C''"}});
}

// The triangle.
void Triangle() {
    Select(SoughtPen);
    for (auto [i, j] : {std::pair{A, C}, std::pair{A, B}, std::pair{B, C}}) {
        plan.Line(i, j);
        front.Line(i, j);
    }
    Select(DotPen);
    for (int p : {C, A, B}) {
        plan.Dot(p);
        front.Dot(p);
    }
    front.Dots({One, Two});
}

const StepRoutine Steps[] = {Given,    LineKFront,    LineKPlan,      PlanOfA, LineNPlan, LineNFront,
                             FrontOfM, PlaneThroughA, CutAlongOneTwo, PlanOfC, FrontOfC,  Triangle};
static_assert(sizeof Steps / sizeof Steps[0] == StepCount);

}  // namespace

void Illustration14_71() { RunStep(Steps); }

ProblemPoints triangle_parallel_to_plane::Points() { return {Table.Xs(), Table.Ys(), Table.Zs()}; }
