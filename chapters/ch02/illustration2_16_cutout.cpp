// Illustration 2.16, steps 29-41: a tetrahedron SABC with a through
// prismatic cut-out KLMN shown in the frontal projection.  L is found with
// level lines on the faces SBC and SAC, K with the line SK through the
// point 2 of the base; KL and MN are profile lines, LM and KN parallel to
// the base, and M, N follow by symmetry; step 41 shows the finished drawing.
#include "chapters/ch02/illustration2_16.h"

#include <cmath>

namespace convex_and_nonconvex_polyhedra {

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
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan);
const View front(DesignUnits, P, Projection::Front);
// A point of a view on the upright through K or through M.
Pt OnK(double y) { return {P[K].x, y}; }
Pt OnM(double y) { return {P[M].x, y}; }
// The upright through S, on which the lines parallel to A'C' end.
constexpr double MiddleX = 200;
// The tetrahedron: its base BaseAboveAxis above the axis in the front, its
// centre BaseCentreBelowAxis below it in the plan, B and C on the base's
// circle of radius BaseRadius, A on its diameter BaseRadius less AInside
// from the centre (the figure sets A so), the apex sqrt(2) radii above the
// base.  The hole: from x HoleLeftX to HoleRightX, HoleHalfHeight either
// side of a third of the way up from the base to the apex.
constexpr double BaseAboveAxis = 70, BaseCentreBelowAxis = 60, BaseRadius = 160, AInside = 15;
constexpr double HoleLeftX = 160, HoleRightX = 240, HoleHalfHeight = 40;
// The slope of A'C', to which the cut's lines in the plan run parallel.
double SlopeACPlan() { return plan.Slope(A, C); }

// The tetrahedron and the hole's corners K'' and M''; L on the level line
// of M'' through the point 1 of SC, across to SAC; the point 2 where SK
// meets the base, and K' on SBC and on SAC through it; the ends on S'A' of
// the lines through L and K parallel to A'C'.
void Construct() {
    const double baseZ = TetrahedronAxisY - BaseAboveAxis;
    const double cy = TetrahedronAxisY + BaseCentreBelowAxis;
    const double c30 = std::cos(Radians(30)), s30 = std::sin(Radians(30));
    P[S] = {MiddleX, cy, baseZ - std::sqrt(2.0) * BaseRadius};
    P[A] = {MiddleX, cy + BaseRadius - AInside, baseZ};
    P[B] = {MiddleX + BaseRadius * c30, cy - BaseRadius * s30, baseZ};
    P[C] = {MiddleX - BaseRadius * c30, P[B].y, baseZ};
    const double cutMiddle = (2 * baseZ + P[S].z) / 3;
    front.Set(K, HoleLeftX, cutMiddle - HoleHalfHeight);
    front.Set(M, HoleRightX, cutMiddle + HoleHalfHeight);

    P[LevelOnSC].x = PointAtY(front.Stored(S), front.Slope(S, C), P[M].z).x;
    P[LevelOnSC].z = P[M].z;
    P[LevelOnSC].y = PointAtX(plan.Stored(S), plan.Slope(S, C), P[LevelOnSC].x).y;
    P[LOnSAC] = {P[K].x, PointAtX(plan.Stored(LevelOnSC), SlopeACPlan(), P[K].x).y, P[M].z};

    front.Set(SKOnBase, PointAtY(front.Stored(S), front.Slope(S, K), P[A].z).x, P[A].z);
    P[SKOnBase].y = PointAtX(plan.Stored(A), SlopeACPlan(), P[SKOnBase].x).y;
    const double toC = Slope(plan.Stored(S), {P[SKOnBase].x, P[B].y});
    const double toNine = plan.Slope(S, SKOnBase);
    P[KOnSBC] = {P[K].x, PointAtX(plan.Stored(S), toC, P[K].x).y, P[K].z};
    P[K].y = PointAtX(plan.Stored(S), toNine, P[K].x).y;

    plan.Set(LOnSA, MiddleX, PointAtX(plan.Stored(LevelOnSC), SlopeACPlan(), MiddleX).y);
    plan.Set(KOnSA, MiddleX, PointAtX(plan.Stored(K), SlopeACPlan(), MiddleX).y);
}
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
    Construct();

    plan.Path(EdgePen, {A, B, C, A});
    for (int k = A; k <= C; ++k) plan.Path(EdgePen, {S, k});
    front.Path(EdgePen, {B, C, S, B});
    front.Path(EdgePen, {S, A});
    Hole();
    for (int k = S; k <= C; ++k) {
        Markers(front, {k});
        Markers(plan, {k});
    }
    Markers<Pt>(front, {front.Stored(K), OnK(P[M].z), OnM(P[K].z), front.Stored(M)});
    BlackLabels(plan, 19, Italic, {{A, -4, 3, "A'"}, {B, 7, -12, "B'"}, {C, -27, -12, "C'"}, {S, 7, -2, "S'"}});
    front.Labels(19, Times, Italic,
                 {{A, -4, 4, "A''"}, {B, 7, -12, "B''"}, {C, -29, -12, "C''"}, {S, -4, -23, "S''"}, {K, 4, 3, "K''"}});
    front.Labels(19, Times, Italic,
                 {{OnK(P[M].z), 4, -20, "L''"}, {front.Stored(M), -26, -20, "M''"}, {OnM(P[K].z), -24, 3, "N''"}});
    Text2_16Page12();
}

void LevelLineOnSBC() {
    using namespace CutoutScene;
    front.Path(AuxPen, {OnK(P[M].z), front.Stored(LevelOnSC)});
    TwoViewLink(ThickLinkPen, front, plan, LevelOnSC);
    Markers<Pt>(front, {OnK(P[M].z)});
    LeaderLine(plan.Stored(LevelOnSC), -30, 40, -50);
    front.Dot(LevelOnSC, Red);
    plan.Dot(LevelOnSC, Red);
    BlackLabels(front, 16, Regular, {{LevelOnSC, -24, -12, "1''"}});
    plan.Labels(16, Times, Regular, {{LevelOnSC, -42, 20, "1'"}});
}

void PlanOfLAndL1() {
    using namespace CutoutScene;
    plan.Path(AuxPen, {plan.Stored(LevelOnSC), OnK(P[LevelOnSC].y)});
    plan.Path(AuxPen, {LevelOnSC, LOnSAC});
    TwoViewLink(ThickLinkPen, front, plan, LOnSAC);
    Select(ThinPen(Red));
    plan.Dot(LevelOnSC, 3);
    Markers<Pt>(front, {OnK(P[M].z)});
    Markers<Pt>(plan, {OnK(P[LevelOnSC].y), plan.Stored(LOnSAC)});
    BlackLabels<FreeLabel>(plan, 19, Italic, {{OnK(P[LevelOnSC].y), 4, 2, "L'"}, {plan.Stored(LOnSAC), 6, -12, "L'"}});
    plan.Labels(14, Times, Regular, {{OnK(P[LevelOnSC].y), 14, 12, "1"}});
}

void LineSKInFront() {
    using namespace CutoutScene;
    front.Path(AuxPen, {S, SKOnBase});
    Markers(front, {S, K});
    front.Dot(SKOnBase, Red);
    BlackLabels(front, 16, Regular, {{SKOnBase, 4, 4, "2''"}});
}

void PointTwoOnBase() {
    using namespace CutoutScene;
    TwoViewLink(ThickLinkPen, front, plan, SKOnBase);
    const Pt onBC = {P[SKOnBase].x, P[B].y};
    plan.Dot(onBC, Red);
    plan.Dot(SKOnBase, Red);
    front.Dot(SKOnBase, Red);
    BlackLabels<FreeLabel>(plan, 16, Regular, {{onBC, 4, -21, "2'"}, {plan.Stored(SKOnBase), -10, 2, "2'"}});
    plan.Labels(13, Times, Regular, {{onBC, 12, -14, "1"}});
}

void LineSKInPlan() {
    using namespace CutoutScene;
    const Pt onBC = {P[SKOnBase].x, P[B].y};
    plan.Path(AuxPen, {plan.Stored(S), onBC});
    plan.Path(AuxPen, {S, SKOnBase});
    plan.Dot(onBC, Red);
    plan.Dot(SKOnBase, Red);
    Markers(plan, {S});
}

void PlanOfKAndK1() {
    using namespace CutoutScene;
    LeaderLine(plan.Stored(KOnSBC), -100, 50, -125);
    Markers(plan, {K, KOnSBC});
    BlackLabels(plan, 19, Italic, {{KOnSBC, -120, 28, "K'"}, {K, -20, -18, "K'"}});
    plan.Labels(14, Times, Regular, {{KOnSBC, -107, 37, "1"}});
}

void ProfileEdgesKL() {
    using namespace CutoutScene;
    plan.Path(EdgePen, {plan.Stored(KOnSBC), OnK(P[LevelOnSC].y)});
    plan.Path(EdgePen, {LOnSAC, K});
    Markers<Pt>(plan, {plan.Stored(K), plan.Stored(KOnSBC), OnK(P[LevelOnSC].y), plan.Stored(LOnSAC)});
}

void HiddenEdgeOfCutOut() {
    using namespace CutoutScene;
    plan.Path(ErasePen, {K, KOnSBC});
    plan.Path(HiddenPen, {K, KOnSBC});
    Markers(plan, {K, KOnSBC});
}

void EdgesThroughM() {
    using namespace CutoutScene;
    plan.Path(EdgePen, {OnK(P[LevelOnSC].y), OnM(P[LevelOnSC].y), OnM(P[KOnSBC].y), plan.Stored(KOnSBC)});
    LineBetweenViews(ThickLinkPen, front, OnM(P[K].z), plan, OnM(P[LevelOnSC].y));
    LeaderLine(OnM(P[KOnSBC].y), 100, 50, 125);
    Markers<Pt>(plan, {OnK(P[LevelOnSC].y), plan.Stored(KOnSBC), OnM(P[LevelOnSC].y), OnM(P[KOnSBC].y)});
    BlackLabels<FreeLabel>(plan, 19, Italic, {{OnM(P[LevelOnSC].y), -25, 2, "M'"}, {OnM(P[KOnSBC].y), 105, 28, "N'"}});
    plan.Labels(14, Times, Regular, {{OnM(P[LevelOnSC].y), -10, 12, "1"}, {OnM(P[KOnSBC].y), 117, 37, "1"}});
}

void EdgesParallelToBaseThroughK() {
    using namespace CutoutScene;
    plan.Path(ErasePen, {KOnSA, LOnSA});
    plan.Path(EdgePen, {LOnSAC, LOnSA});
    plan.Path(EdgePen, {K, KOnSA});
    Markers(plan, {LOnSAC, K});
}

void EdgesParallelToBaseThroughM() {
    using namespace CutoutScene;
    plan.Path(EdgePen, {OnM(P[LOnSAC].y), plan.Stored(LOnSA)});
    plan.Path(EdgePen, {OnM(P[K].y), plan.Stored(KOnSA)});
    plan.Path(EdgePen, {OnM(P[LOnSAC].y), OnM(P[K].y)});
    plan.Path(HiddenPen, {OnM(P[K].y), OnM(P[KOnSBC].y)});
    Markers<Pt>(plan, {OnM(P[LOnSAC].y), OnM(P[K].y), OnM(P[KOnSBC].y)});
    BlackLabels<FreeLabel>(plan, 19, Italic, {{OnM(P[K].y), 7, -15, "N'"}, {OnM(P[LOnSAC].y), -23, -12, "M'"}});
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
    plan.Rectangle(OnK(P[LevelOnSC].y), OnM(P[KOnSBC].y));
    plan.Path(EdgePen, {plan.Stored(K), plan.Stored(LOnSAC), plan.Stored(LOnSA), OnM(P[LOnSAC].y), OnM(P[K].y),
                        plan.Stored(KOnSA), plan.Stored(K)});
    plan.Path(HiddenPen, {K, KOnSBC});
    plan.Path(HiddenPen, {OnM(P[K].y), OnM(P[KOnSBC].y)});
}

}  // namespace convex_and_nonconvex_polyhedra
