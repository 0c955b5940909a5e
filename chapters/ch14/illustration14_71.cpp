// 14.71: the right triangle ABC (right angle at A) parallel to the plane
// Σ(h, f), with its hypotenuse BC on the line m.  As AB and m are parallel to
// Σ, A'B' and m'' follow from lines k and n of Σ parallel to them.  The leg
// AC lies in the plane Γ(h1, f1) through A perpendicular to AB; C = m ∩ Γ,
// found with the frontal-projecting plane through m, which cuts Γ along 1-2.
#include "chapters/ch14/ch14_59.h"

#include "kit/drawing.h"

namespace {

constexpr int StepCount = 12;

using namespace triangle_parallel_to_plane;
constexpr double AxisY = 293;  // the axis x (not drawn): heights are measured up from it, depths down
constexpr double LeftX = 200;  // the x the drawing starts from
CheckedArray<double, PointCount> PointX{}, PointY{}, PointZ{};

const Drawing front(DesignUnits, PointX, PointZ);
const Drawing plan(DesignUnits, PointX, PointY);

double FrontSlopeAB;  // A''B'', and k'' parallel to it
double PlanSlopeK;    // k' through 10' and 11'
double PlanSlopeM;    // m', and n' parallel to it
double FrontSlopeN;   // n'' through 20'' and 21''

constexpr Pen CutPen = ThickPen(Purple);

void Given() {
    SetCaption("    14.71  Прямоугольный  треугольник  по  заданным  условиям");
    const double u = 3.75;  // design units per unit of the construction
    PointX[B] = LeftX, PointY[B] = AxisY + 65 * u, PointZ[B] = AxisY;
    PointX[A] = PointX[B] - 20 * u, PointZ[A] = PointZ[B] - 50 * u;
    PointX[P] = PointX[B] + 25 * u, PointY[P] = PointY[B] - 50 * u;
    // The plane Σ from an origin and a unit of its own.
    const double sx = 530, sy = 410, v = 3.75;
    PointX[K] = sx, PointY[K] = sy + 15 * v, PointZ[K] = sy;
    PointX[F4] = PointX[K] + 40 * v, PointY[F4] = PointY[K], PointZ[F4] = PointZ[K] - 25 * v;
    PointX[H5] = PointX[K] + 45 * v, PointY[H5] = PointY[K] + 20 * v, PointZ[H5] = PointZ[K];
    Select(GivenPen);
    front.Line(A, B);
    plan.Line(B, P);
    front.Line(K, F4);
    plan.Line(K, F4);
    front.Line(K, H5);
    plan.Line(K, H5);
    Select(LinkPen);
    Line(front.At(B), plan.At(B));
    Line(front.At(K), plan.At(K));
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
    PointZ[K11] = PointZ[K];
    PointX[K11] = PointX[K10] + (PointZ[K] - PointZ[K10]) / FrontSlopeAB;
    Lerp(front, K12, K11, K10, 2.6);
    Lerp(front, K13, K10, K11, 1.6);
    front.Line(GivenPen, K12, K13);
    front.Dots(DotPen, NoBrush, {K10, K11});
    Labels(20, Italic, {{front.X(K12), front.Y(K12), -75, 3, "k'' || A''B''"}});
    Text14_71Page2();
}

// k' of Σ through 10' on f' and 11' on h'.
void LineKPlan() {
    const double slope3 = plan.Slope(K, H5);
    PointY[K10] = PointY[K];
    PointAtX(plan, K11, K, slope3, PointX[K11]);
    PlanSlopeK = plan.Slope(K10, K11);
    Lerp(plan, K14, K11, K10, 2.2);
    Lerp(plan, K15, K10, K11, 2.2);
    Select(LinkPen);
    Line(front.At(K10), plan.At(K10));
    Line(front.At(K11), plan.At(K11));
    plan.Line(GivenPen, K15, K14);
    front.Dots(DotPen, NoBrush, {K10, K11});
    plan.Dots({K10, K11});
    plan.Labels(20, Times, Italic, {{K15, -25, -15, "k'"}});
}

// A' from A'B' ∥ k'.
void PlanOfA() {
    PointAtX(plan, A, B, PlanSlopeK, PointX[A]);
    plan.Line(GivenPen, A, B);
    Line(LinkPen, front.At(A), plan.At(A));
    plan.Dots(DotPen, NoBrush, {B, A});
    plan.Labels(20, Times, Italic, {{B, -98, -70, "A'B' || k'"}, {A, -20, -12, "A'"}});
}

// n' of Σ parallel to m'.
void LineNPlan() {
    PlanSlopeM = plan.Slope(B, P);
    Lerp(plan, N20, K, H5, 0.67);
    PointY[N21] = PointY[K];
    PointX[N21] = PointX[N20] + (PointY[K] - PointY[N20]) / PlanSlopeM;
    Lerp(plan, N22, N21, N20, 1.7);
    Lerp(plan, N23, N20, N21, 1.6);
    plan.Line(GivenPen, N22, N23);
    plan.Dots(DotPen, NoBrush, {N20, N21});
    plan.Labels(20, Times, Italic, {{N20, 15, -28, "n' || m'"}});
}

// n'' through 20'' on h'' and 21'' on f''.
void LineNFront() {
    const double slope6 = front.Slope(K, F4);
    PointZ[N20] = PointZ[K];
    PointAtX(front, N21, K, slope6, PointX[N21]);
    FrontSlopeN = front.Slope(N20, N21);
    Lerp(front, N24, N21, N20, 1.4);
    Lerp(front, N25, N20, N21, 1.2);
    Select(LinkPen);
    Line(front.At(N20), plan.At(N20));
    Line(front.At(N21), plan.At(N21));
    front.Line(GivenPen, N24, N25);
    plan.Dots(DotPen, NoBrush, {N20, N21});
    front.Dots({N20, N21});
    front.Labels(20, Times, Italic, {{N20, -12, -45, "n''"}});
}

// m'' ∥ n''.
void FrontOfM() {
    PointX[MEnd] = PointX[P] - 13;
    PointAtX(front, MEnd, B, FrontSlopeN, PointX[MEnd]);
    front.Line(GivenPen, B, MEnd);
    front.Dots(DotPen, NoBrush, {B});
    front.Labels(20, Times, Italic, {{MEnd, -105, 140, "m'' || n''"}});
}

// The plane Γ(h1, f1) through A perpendicular to AB.
void PlaneThroughA() {
    front.Set(F1End, PointAlong(front.Stored(A), -1 / FrontSlopeAB, 200, LargerX));
    PointY[F1End] = PointY[A];
    plan.Set(H1End, PointAlong(plan.Stored(A), -1 / PlanSlopeK, 200, LargerX));
    PointZ[H1End] = PointZ[A];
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
    PointY[One] = PointY[A];
    front.Meet(Two, B, FrontSlopeN, A, 0);
    PointY[Two] = PointY[A] - (PointX[Two] - PointX[A]) / PlanSlopeK;
    Select(LinkPen);
    Line(front.At(One), plan.At(One));
    Line(front.At(Two), plan.At(Two));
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
    PointAtX(front, C, B, FrontSlopeN, PointX[C]);
    plan.Line(CutPen, Two, C);
    plan.Dots(DotPen, NoBrush, {C, One, Two});
    plan.Labels(20, Times, Italic, {{C, 9, -6, "C'"}});
}

void FrontOfC() {
    Line(LinkPen, plan.At(C), front.At(C));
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

ProblemPoints triangle_parallel_to_plane::Points() { return {PointX, PointY, PointZ}; }
