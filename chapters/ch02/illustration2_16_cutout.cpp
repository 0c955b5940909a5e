// Illustration 2.16, steps 29-41: a tetrahedron SABC with a through
// prismatic cut-out KLMN shown in the frontal projection.  L is found with
// level lines on the faces SBC and SAC, K with the line SK through the
// point 2 of the base; KL and MN are profile lines, LM and KN parallel to
// the base, and M, N follow by symmetry; step 41 shows the finished drawing.
#include "chapters/ch02/illustration2_16.h"

#include <cmath>

namespace ill2_16 {

namespace {
// The cut-out's points: the tetrahedron's apex S and base ABC; K (K'' the
// hole's corner, K' on the face SAC) and M (M'' the opposite corner of the
// hole); the point 1 of SC on the level line of L; L' on the face SAC (L'
// on SBC has the y of the point 1, L'' the height of M''); the point 2
// where SK meets the base; K' on SBC; and the ends on S'A' of the lines
// through L and K parallel to A'C'.  The hole's other corners and the
// points on the far side of the cut share the x of K or of M.
namespace CutoutScene {
enum : int { S, A, B, C, K, M, LevelOnSC, LOnSAC, SKOnBase, KOnSBC, LOnSA, KOnSA, PointCount };
CheckedArray<double, PointCount> X{}, Y{}, Z{};
const Drawing plan(DesignUnits, X, Y);
const Drawing front(DesignUnits, X, Z);
// A point of a view on the upright through K or through M.
Pt OnK(double y) { return {X[K], y}; }
Pt OnM(double y) { return {X[M], y}; }
// The upright through S, on which the lines parallel to A'C' end.
constexpr double MiddleX = 200;
// The slope of A'C' (step 31), to which the cut's lines in the plan run
// parallel.
double SlopeACPlan;
}  // namespace CutoutScene
}  // namespace

// A label's leader in the plan: from p by (dx1, dy1), then level to dx2.
void LeaderLine(Pt p, double dx1, double dy1, double dx2) {
    CutoutScene::plan.Path(LeaderPen, {p, p + Pt{dx1, dy1}, p + Pt{dx2, dy1}});
}

void Hole() {
    using namespace CutoutScene;
    Select(EdgePen);
    Select(ColorBrush(White));
    front.Rectangle(front.Stored(K), front.Stored(M));
}

void TetrahedronWithCutOut() {
    using namespace CutoutScene;
    ClearScreen();
    const double baseZ = TetrahedronAxisY - 70;
    const double cy = TetrahedronAxisY + 60;
    const double c30 = std::cos(Radians(30)), s30 = std::sin(Radians(30));
    SetTwoViewPoint(plan, front, S, MiddleX, cy, baseZ - std::sqrt(2.0) * 160);
    SetTwoViewPoint(plan, front, A, MiddleX, cy + 160 - 15, baseZ);
    SetTwoViewPoint(plan, front, B, MiddleX + 160 * c30, cy - 160 * s30, baseZ);
    SetTwoViewPoint(plan, front, C, MiddleX - 160 * c30, Y[B], baseZ);
    const double cutMiddle = (2 * baseZ + Z[S]) / 3;
    front.Set(K, 160, cutMiddle - 40);
    front.Set(M, 240, cutMiddle + 40);

    plan.Path(EdgePen, {A, B, C, A});
    for (int k = A; k <= C; ++k) plan.Path(EdgePen, {S, k});
    front.Path(EdgePen, {B, C, S, B});
    front.Path(EdgePen, {S, A});
    Hole();
    for (int k = S; k <= C; ++k) {
        Markers(front, {k});
        Markers(plan, {k});
    }
    Markers(front, {front.Stored(K), OnK(Z[M]), OnM(Z[K]), front.Stored(M)});
    BlackLabels(plan, 19, Italic, {{A, -4, 3, "A'"}, {B, 7, -12, "B'"}, {C, -27, -12, "C'"}, {S, 7, -2, "S'"}});
    front.Labels(19, Times, Italic,
                 {{A, -4, 4, "A''"}, {B, 7, -12, "B''"}, {C, -29, -12, "C''"}, {S, -4, -23, "S''"}, {K, 4, 3, "K''"}});
    front.Labels(19, Times, Italic,
                 {{OnK(Z[M]), 4, -20, "L''"}, {front.Stored(M), -26, -20, "M''"}, {OnM(Z[K]), -24, 3, "N''"}});
    Text2_16Page12();
}

void LevelLineOnSBC() {
    using namespace CutoutScene;
    const double scFront = (Z[C] - Z[S]) / (X[C] - X[S]);
    X[LevelOnSC] = X[S] + (Z[M] - Z[S]) / scFront;
    Z[LevelOnSC] = Z[M];
    const double scPlan = (Y[C] - Y[S]) / (X[C] - X[S]);
    Y[LevelOnSC] = Y[S] + (X[LevelOnSC] - X[S]) * scPlan;
    front.Path(AuxPen, {OnK(Z[M]), front.Stored(LevelOnSC)});
    TwoViewLink(ThickLinkPen, front, plan, LevelOnSC);
    Markers(front, {OnK(Z[M])});
    LeaderLine(plan.Stored(LevelOnSC), -30, 40, -50);
    front.Dots(ThinPen(Red), ColorBrush(Red), {LevelOnSC});
    plan.Dots(ThinPen(Red), ColorBrush(Red), {LevelOnSC});
    BlackLabels(front, 16, Regular, {{LevelOnSC, -24, -12, "1''"}});
    plan.Labels(16, Times, Regular, {{LevelOnSC, -42, 20, "1'"}});
}

void PlanOfLAndL1() {
    using namespace CutoutScene;
    SlopeACPlan = (Y[C] - Y[A]) / (X[C] - X[A]);
    SetTwoViewPoint(plan, front, LOnSAC, X[K], Y[LevelOnSC] + (X[K] - X[LevelOnSC]) * SlopeACPlan, Z[M]);
    plan.Path(AuxPen, {plan.Stored(LevelOnSC), OnK(Y[LevelOnSC])});
    plan.Path(AuxPen, {LevelOnSC, LOnSAC});
    TwoViewLink(ThickLinkPen, front, plan, LOnSAC);
    Select(ThinPen(Red));
    plan.Dot(LevelOnSC, 3);
    Markers(front, {OnK(Z[M])});
    Markers(plan, {OnK(Y[LevelOnSC]), plan.Stored(LOnSAC)});
    BlackLabels(plan, 19, Italic, {{OnK(Y[LevelOnSC]), 4, 2, "L'"}, {plan.Stored(LOnSAC), 6, -12, "L'"}});
    plan.Labels(14, Times, Regular, {{OnK(Y[LevelOnSC]), 14, 12, "1"}});
}

void LineSKInFront() {
    using namespace CutoutScene;
    const double skFront = (Z[K] - Z[S]) / (X[K] - X[S]);
    front.Set(SKOnBase, X[S] + (Z[A] - Z[S]) / skFront, Z[A]);
    front.Path(AuxPen, {S, SKOnBase});
    Markers(front, {S, K});
    front.Dots(ThinPen(Red), ColorBrush(Red), {SKOnBase});
    BlackLabels(front, 16, Regular, {{SKOnBase, 4, 4, "2''"}});
}

void PointTwoOnBase() {
    using namespace CutoutScene;
    Y[SKOnBase] = Y[A] + (X[SKOnBase] - X[A]) * SlopeACPlan;
    TwoViewLink(ThickLinkPen, front, plan, SKOnBase);
    const Pt onBC = {X[SKOnBase], Y[B]};
    plan.Dots(ThinPen(Red), ColorBrush(Red), {onBC});
    plan.Dots(ThinPen(Red), ColorBrush(Red), {SKOnBase});
    front.Dots(ThinPen(Red), ColorBrush(Red), {SKOnBase});
    BlackLabels(plan, 16, Regular, {{onBC, 4, -21, "2'"}, {plan.Stored(SKOnBase), -10, 2, "2'"}});
    plan.Labels(13, Times, Regular, {{onBC, 12, -14, "1"}});
}

void LineSKInPlan() {
    using namespace CutoutScene;
    const Pt onBC = {X[SKOnBase], Y[B]};
    plan.Path(AuxPen, {plan.Stored(S), onBC});
    plan.Path(AuxPen, {S, SKOnBase});
    plan.Dots(ThinPen(Red), ColorBrush(Red), {onBC});
    plan.Dots(ThinPen(Red), ColorBrush(Red), {SKOnBase});
    Markers(plan, {S});
}

void PlanOfKAndK1() {
    using namespace CutoutScene;
    const double toC = (Y[B] - Y[S]) / (X[SKOnBase] - X[S]);
    const double toNine = (Y[SKOnBase] - Y[S]) / (X[SKOnBase] - X[S]);
    SetTwoViewPoint(plan, front, KOnSBC, X[K], Y[S] + (X[K] - X[S]) * toC, Z[K]);
    Y[K] = Y[S] + (X[K] - X[S]) * toNine;
    LeaderLine(plan.Stored(KOnSBC), -100, 50, -125);
    Markers(plan, {K, KOnSBC});
    BlackLabels(plan, 19, Italic, {{KOnSBC, -120, 28, "K'"}, {K, -20, -18, "K'"}});
    plan.Labels(14, Times, Regular, {{KOnSBC, -107, 37, "1"}});
}

void ProfileEdgesKL() {
    using namespace CutoutScene;
    plan.Path(EdgePen, {plan.Stored(KOnSBC), OnK(Y[LevelOnSC])});
    plan.Path(EdgePen, {LOnSAC, K});
    Markers(plan, {plan.Stored(K), plan.Stored(KOnSBC), OnK(Y[LevelOnSC]), plan.Stored(LOnSAC)});
}

void HiddenEdgeOfCutOut() {
    using namespace CutoutScene;
    plan.Path(ErasePen, {K, KOnSBC});
    plan.Path(HiddenPen, {K, KOnSBC});
    Markers(plan, {K, KOnSBC});
}

void EdgesThroughM() {
    using namespace CutoutScene;
    plan.Path(EdgePen, {OnK(Y[LevelOnSC]), OnM(Y[LevelOnSC]), OnM(Y[KOnSBC]), plan.Stored(KOnSBC)});
    Line(ThickLinkPen, front.At(OnM(Z[K])), plan.At(OnM(Y[LevelOnSC])));
    LeaderLine(OnM(Y[KOnSBC]), 100, 50, 125);
    Markers(plan, {OnK(Y[LevelOnSC]), plan.Stored(KOnSBC), OnM(Y[LevelOnSC]), OnM(Y[KOnSBC])});
    BlackLabels(plan, 19, Italic, {{OnM(Y[LevelOnSC]), -25, 2, "M'"}, {OnM(Y[KOnSBC]), 105, 28, "N'"}});
    plan.Labels(14, Times, Regular, {{OnM(Y[LevelOnSC]), -10, 12, "1"}, {OnM(Y[KOnSBC]), 117, 37, "1"}});
}

void EdgesParallelToBaseThroughK() {
    using namespace CutoutScene;
    plan.Set(LOnSA, MiddleX, Y[LevelOnSC] + (MiddleX - X[LevelOnSC]) * SlopeACPlan);
    plan.Set(KOnSA, MiddleX, Y[K] + (MiddleX - X[K]) * SlopeACPlan);
    plan.Path(ErasePen, {KOnSA, LOnSA});
    plan.Path(EdgePen, {LOnSAC, LOnSA});
    plan.Path(EdgePen, {K, KOnSA});
    Markers(plan, {LOnSAC, K});
}

void EdgesParallelToBaseThroughM() {
    using namespace CutoutScene;
    plan.Path(EdgePen, {OnM(Y[LOnSAC]), plan.Stored(LOnSA)});
    plan.Path(EdgePen, {OnM(Y[K]), plan.Stored(KOnSA)});
    plan.Path(EdgePen, {OnM(Y[LOnSAC]), OnM(Y[K])});
    plan.Path(HiddenPen, {OnM(Y[K]), OnM(Y[KOnSBC])});
    Markers(plan, {OnM(Y[LOnSAC]), OnM(Y[K]), OnM(Y[KOnSBC])});
    BlackLabels(plan, 19, Italic, {{OnM(Y[K]), 7, -15, "N'"}, {OnM(Y[LOnSAC]), -23, -12, "M'"}});
}

void FinishedDrawing() {
    using namespace CutoutScene;
    ClearScreen();
    plan.Path(EdgePen, {A, B, C, A});
    plan.Path(EdgePen, {S, KOnSA});
    plan.Path(EdgePen, {A, LOnSA});
    plan.Path(EdgePen, {S, B});
    plan.Path(EdgePen, {S, C});
    front.Path(EdgePen, {B, C, S, B});
    front.Path(EdgePen, {S, A});
    Hole();
    plan.Rectangle(OnK(Y[LevelOnSC]), OnM(Y[KOnSBC]));
    plan.Path(EdgePen, {plan.Stored(K), plan.Stored(LOnSAC), plan.Stored(LOnSA), OnM(Y[LOnSAC]), OnM(Y[K]),
                        plan.Stored(KOnSA), plan.Stored(K)});
    plan.Path(HiddenPen, {K, KOnSBC});
    plan.Path(HiddenPen, {OnM(Y[K]), OnM(Y[KOnSBC])});
}

}  // namespace ill2_16
