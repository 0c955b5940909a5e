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
double PlanSlopeK;    // k' through its points on f' and h'
double PlanSlopeM;    // m', and n' parallel to it
double FrontSlopeN;   // n'' through its points on h'' and f''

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
    Lerp(front, KOnF, K, F4, 0.4);
    Table[KOnH].z = Table[K].z;
    Table[KOnH].x = Table[KOnF].x + (Table[K].z - Table[KOnF].z) / FrontSlopeAB;
    Lerp(front, KFrontFrom, KOnH, KOnF, 2.6);
    Lerp(front, KFrontTo, KOnF, KOnH, 1.6);
    front.Line(GivenPen, KFrontFrom, KFrontTo);
    front.Dots(DotPen, NoBrush, {KOnF, KOnH});
    front.Labels(20, Times, Italic, {{KFrontFrom, -75, 3, "k'' || A''B''"}});
    Text14_71Page2();
}

// k' of Σ through its points on f' and on h'.
void LineKPlan() {
    const double slope3 = plan.Slope(K, H5);
    Table[KOnF].y = Table[K].y;
    PointAtX(plan, KOnH, K, slope3, Table[KOnH].x);
    PlanSlopeK = plan.Slope(KOnF, KOnH);
    Lerp(plan, KPlanFrom, KOnH, KOnF, 2.2);
    Lerp(plan, KPlanTo, KOnF, KOnH, 2.2);
    Select(LinkPen);
    TwoViewLink(front, plan, KOnF);
    TwoViewLink(front, plan, KOnH);
    plan.Line(GivenPen, KPlanTo, KPlanFrom);
    front.Dots(DotPen, NoBrush, {KOnF, KOnH});
    plan.Dots({KOnF, KOnH});
    plan.Labels(20, Times, Italic, {{KPlanTo, -25, -15, "k'"}});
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
    Lerp(plan, NOnH, K, H5, 0.67);
    Table[NOnF].y = Table[K].y;
    Table[NOnF].x = Table[NOnH].x + (Table[K].y - Table[NOnH].y) / PlanSlopeM;
    Lerp(plan, NPlanFrom, NOnF, NOnH, 1.7);
    Lerp(plan, NPlanTo, NOnH, NOnF, 1.6);
    plan.Line(GivenPen, NPlanFrom, NPlanTo);
    plan.Dots(DotPen, NoBrush, {NOnH, NOnF});
    plan.Labels(20, Times, Italic, {{NOnH, 15, -28, "n' || m'"}});
}

// n'' through its points on h'' and on f''.
void LineNFront() {
    const double slope6 = front.Slope(K, F4);
    Table[NOnH].z = Table[K].z;
    PointAtX(front, NOnF, K, slope6, Table[NOnF].x);
    FrontSlopeN = front.Slope(NOnH, NOnF);
    Lerp(front, NFrontFrom, NOnF, NOnH, 1.4);
    Lerp(front, NFrontTo, NOnH, NOnF, 1.2);
    Select(LinkPen);
    TwoViewLink(front, plan, NOnH);
    TwoViewLink(front, plan, NOnF);
    front.Line(GivenPen, NFrontFrom, NFrontTo);
    plan.Dots(DotPen, NoBrush, {NOnH, NOnF});
    front.Dots({NOnH, NOnF});
    front.Labels(20, Times, Italic, {{NOnH, -12, -45, "n''"}});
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
