// Illustration 2.16, steps 29-41: a tetrahedron SABC with a through
// prismatic cut-out KLMN shown in the frontal projection.  L is found with
// level lines on the faces SBC and SAC, K with the line SK through the
// point 2 of the base; KL and MN are profile lines, LM and KN parallel to
// the base, and M, N follow by symmetry; step 41 shows the finished drawing.
#include "chapters/ch02/illustration2_16.h"

#include <cmath>

namespace ill2_16 {

namespace {
// The point table of the cut-out: the tetrahedron's apex S and base ABC;
// K with its x and the z of K'' and N'', M with its x and the z of L'' and
// M'' (the corners of the hole); the point 1 of SC on the level line of L;
// the point 2 where SK meets the base; and the middle height of the hole
// (only its z).  LOnSAC, KOnSBC, LOnSA and KOnSA keep only a y: that of
// L' on the face SAC (L' on SBC has the y of the point 1), of K' on SBC
// (K's own y is that of K' on SAC), and of the ends on S'A' of the lines
// through L and K parallel to A'C'.
namespace CutoutScene {
enum : int { S, A, B, C, K, M, LevelOnSC, LOnSAC, SKOnBase = 9, KOnSBC, LOnSA, KOnSA, CutMiddle = 23 };
}
}  // namespace

// The slope of A'C' (step 31), to which the cut's lines in the plan run
// parallel.
double SlopeACPlan;

void LeaderLine(double x, double y, double dx1, double dy1, double dx2) {
    PathXY(LeaderPen, {x, y, x + dx1 * Sx(), y + dy1 * Sy(), x + dx2 * Sx(), y + dy1 * Sy()});
}

void Hole() {
    using namespace CutoutScene;
    Select(EdgePen);
    Select(ColorBrush(White));
    DrawRectangle(Trunc(tx[K]), Trunc(tz[K]), Trunc(tx[M]), Trunc(tz[M]));
}

void TetrahedronWithCutOut() {
    using namespace CutoutScene;
    ClearScreen();
    OriginY += 45 * Sy();
    const double baseY = OriginY - 70 * Sy();
    const double cy = OriginY + 60 * Sy();
    const double c30 = std::cos(Radians(30)), s30 = std::sin(Radians(30));
    tx[S] = 200 * Sx();
    tz[S] = baseY - std::sqrt(2.0) * 160 * Sy();
    ty[S] = cy;
    tx[A] = 200 * Sx();
    tz[A] = baseY;
    ty[A] = cy + 160 * Sy() - 15 * Sy();
    tx[B] = 200 * Sx() + 160 * c30 * Sx();
    tz[B] = baseY;
    ty[B] = cy - 160 * s30 * Sy();
    tx[C] = 200 * Sx() - 160 * c30 * Sx();
    tz[C] = baseY;
    ty[C] = ty[B];
    tz[CutMiddle] = (2 * baseY + tz[S]) / 3;
    tx[K] = 160 * Sx();
    tx[M] = 240 * Sx();
    tz[K] = tz[CutMiddle] - 40 * Sy();
    tz[M] = tz[CutMiddle] + 40 * Sy();

    plan.Path(EdgePen, {A, B, C, A});
    for (int k = A; k <= C; ++k) plan.Path(EdgePen, {S, k});
    front.Path(EdgePen, {B, C, S, B});
    front.Path(EdgePen, {S, A});
    Hole();
    for (int k = S; k <= C; ++k) {
        Select(ThinPen(DarkBlue));
        Select(ColorBrush(White));
        TwoViewMarks(k, 3);
    }
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[K], tz[K]}, {tx[K], tz[M]}, {tx[M], tz[K]}, {tx[M], tz[M]}});
    LabelsIn(BlackText, 19, Times, Italic,
             {{tx[A], ty[A], -4, 3, "A'"},
              {tx[B], ty[B], 7, -12, "B'"},
              {tx[C], ty[C], -27, -12, "C '"},
              {tx[S], ty[S], 7, -2, "S'"},
              {tx[A], tz[A], -4, 4, "A''"},
              {tx[B], tz[B], 7, -12, "B''"},
              {tx[C], tz[C], -29, -12, "C ''"},
              {tx[S], tz[S], -4, -23, "S''"},
              {tx[K], tz[K], 4, 3, "K''"},
              {tx[K], tz[M], 4, -20, "L''"},
              {tx[M], tz[M], -26, -20, "M''"},
              {tx[M], tz[K], -24, 3, "N''"}});
    Text2_16Page12();
}


void LevelLineOnSBC() {
    using namespace CutoutScene;
    const double scFront = (tz[C] - tz[S]) / (tx[C] - tx[S]);
    tx[LevelOnSC] = tx[S] + (tz[M] - tz[S]) / scFront;
    const double scPlan = (ty[C] - ty[S]) / (tx[C] - tx[S]);
    ty[LevelOnSC] = ty[S] + (tx[LevelOnSC] - tx[S]) * scPlan;
    PathXY(AuxPen, {tx[K], tz[M], tx[LevelOnSC], tz[M]});
    PathXY(ThickLinkPen, {tx[LevelOnSC], tz[M], tx[LevelOnSC], ty[LevelOnSC]});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[K], tz[M]}});
    LeaderLine(tx[LevelOnSC], ty[LevelOnSC], -30, 40, -50);
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[LevelOnSC], tz[M]}});
    plan.Dots(ThinPen(Red), ColorBrush(Red), {LevelOnSC});
    LabelsIn(BlackText, 16, Times, Regular,
             {{tx[LevelOnSC], tz[M], -24, -12, "1''"}, {tx[LevelOnSC], ty[LevelOnSC], -42, 20, "1'"}});
}

void PlanOfLAndL1() {
    using namespace CutoutScene;
    SlopeACPlan = (ty[C] - ty[A]) / (tx[C] - tx[A]);
    ty[LOnSAC] = ty[LevelOnSC] + (tx[K] - tx[LevelOnSC]) * SlopeACPlan;
    PathXY(AuxPen, {tx[LevelOnSC], ty[LevelOnSC], tx[K], ty[LevelOnSC]});
    PathXY(AuxPen, {tx[LevelOnSC], ty[LevelOnSC], tx[K], ty[LOnSAC]});
    PathXY(ThickLinkPen, {tx[K], tz[M], tx[K], ty[LOnSAC]});
    Select(ThinPen(Red));
    Dot(tx[LevelOnSC], ty[LevelOnSC], 3);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[K], tz[M]}, {tx[K], ty[LevelOnSC]}, {tx[K], ty[LOnSAC]}});
    LabelsIn(BlackText, 19, Times, Italic, {{tx[K], ty[LevelOnSC], 4, 2, "L'"}, {tx[K], ty[LOnSAC], 6, -12, "L'"}});
    LabelsIn(BlackText, 14, Times, Regular, {{tx[K], ty[LevelOnSC], 14, 12, "1"}});
}

void LineSKInFront() {
    using namespace CutoutScene;
    const double skFront = (tz[K] - tz[S]) / (tx[K] - tx[S]);
    tx[SKOnBase] = tx[S] + (tz[A] - tz[S]) / skFront;
    PathXY(AuxPen, {tx[S], tz[S], tx[SKOnBase], tz[A]});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[S], tz[S]}, {tx[K], tz[K]}});
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[SKOnBase], tz[A]}});
    LabelsIn(BlackText, 16, Times, Regular, {{tx[SKOnBase], tz[A], 4, 4, "2''"}});
}

void PointTwoOnBase() {
    using namespace CutoutScene;
    ty[SKOnBase] = ty[A] + (tx[SKOnBase] - tx[A]) * SlopeACPlan;
    PathXY(ThickLinkPen, {tx[SKOnBase], tz[A], tx[SKOnBase], ty[SKOnBase]});
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[SKOnBase], ty[B]}});
    plan.Dots(ThinPen(Red), ColorBrush(Red), {SKOnBase});
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[SKOnBase], tz[A]}});
    LabelsIn(BlackText, 16, Times, Regular,
             {{tx[SKOnBase], ty[B], 4, -21, "2'"}, {tx[SKOnBase], ty[SKOnBase], -10, 2, "2'"}});
    LabelsIn(BlackText, 13, Times, Regular, {{tx[SKOnBase], ty[B], 12, -14, "1"}});
}

void LineSKInPlan() {
    using namespace CutoutScene;
    PathXY(AuxPen, {tx[S], ty[S], tx[SKOnBase], ty[B]});
    PathXY(AuxPen, {tx[S], ty[S], tx[SKOnBase], ty[SKOnBase]});
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[SKOnBase], ty[B]}});
    plan.Dots(ThinPen(Red), ColorBrush(Red), {SKOnBase});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[S], ty[S]}});
}

void PlanOfKAndK1() {
    using namespace CutoutScene;
    const double toC = (ty[B] - ty[S]) / (tx[SKOnBase] - tx[S]);
    const double toNine = (ty[SKOnBase] - ty[S]) / (tx[SKOnBase] - tx[S]);
    ty[KOnSBC] = ty[S] + (tx[K] - tx[S]) * toC;
    ty[K] = ty[S] + (tx[K] - tx[S]) * toNine;
    LeaderLine(tx[K], ty[KOnSBC], -100, 50, -125);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[K], ty[K]}, {tx[K], ty[KOnSBC]}});
    LabelsIn(BlackText, 19, Times, Italic, {{tx[K], ty[KOnSBC], -120, 28, "K'"}, {tx[K], ty[K], -20, -18, "K'"}});
    LabelsIn(BlackText, 14, Times, Regular, {{tx[K], ty[KOnSBC], -107, 37, "1"}});
}

void ProfileEdgesKL() {
    using namespace CutoutScene;
    PathXY(EdgePen, {tx[K], ty[KOnSBC], tx[K], ty[LevelOnSC]});
    PathXY(EdgePen, {tx[K], ty[LOnSAC], tx[K], ty[K]});
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {{tx[K], ty[K]}, {tx[K], ty[KOnSBC]}, {tx[K], ty[LevelOnSC]}, {tx[K], ty[LOnSAC]}});
}

void HiddenEdgeOfCutOut() {
    using namespace CutoutScene;
    PathXY(ErasePen, {tx[K], ty[K], tx[K], ty[KOnSBC]});
    PathXY(HiddenPen, {tx[K], ty[K], tx[K], ty[KOnSBC]});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[K], ty[K]}, {tx[K], ty[KOnSBC]}});
}

void EdgesThroughM() {
    using namespace CutoutScene;
    PathXY(EdgePen, {tx[K], ty[LevelOnSC], tx[M], ty[LevelOnSC], tx[M], ty[KOnSBC], tx[K], ty[KOnSBC]});
    PathXY(ThickLinkPen, {tx[M], tz[K], tx[M], ty[LevelOnSC]});
    LeaderLine(tx[M], ty[KOnSBC], 100, 50, 125);
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {{tx[K], ty[LevelOnSC]}, {tx[K], ty[KOnSBC]}, {tx[M], ty[LevelOnSC]}, {tx[M], ty[KOnSBC]}});
    LabelsIn(BlackText, 19, Times, Italic, {{tx[M], ty[LevelOnSC], -25, 2, "M'"}, {tx[M], ty[KOnSBC], 105, 28, "N '"}});
    LabelsIn(BlackText, 14, Times, Regular, {{tx[M], ty[LevelOnSC], -10, 12, "1"}, {tx[M], ty[KOnSBC], 117, 37, "1"}});
}

void EdgesParallelToBaseThroughK() {
    using namespace CutoutScene;
    const double mid = 200 * Sx();
    ty[LOnSA] = ty[LevelOnSC] + (mid - tx[LevelOnSC]) * SlopeACPlan;
    ty[KOnSA] = ty[K] + (mid - tx[K]) * SlopeACPlan;
    PathXY(ErasePen, {tx[S], ty[KOnSA], tx[S], ty[LOnSA]});
    PathXY(EdgePen, {tx[K], ty[LOnSAC], mid, ty[LOnSA]});
    PathXY(EdgePen, {tx[K], ty[K], mid, ty[KOnSA]});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[K], ty[LOnSAC]}, {tx[K], ty[K]}});
}

void EdgesParallelToBaseThroughM() {
    using namespace CutoutScene;
    const double mid = 200 * Sx();
    PathXY(EdgePen, {tx[M], ty[LOnSAC], mid, ty[LOnSA]});
    PathXY(EdgePen, {tx[M], ty[K], mid, ty[KOnSA]});
    PathXY(EdgePen, {tx[M], ty[LOnSAC], tx[M], ty[K]});
    PathXY(HiddenPen, {tx[M], ty[K], tx[M], ty[KOnSBC]});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[M], ty[LOnSAC]}, {tx[M], ty[K]}, {tx[M], ty[KOnSBC]}});
    LabelsIn(BlackText, 19, Times, Italic, {{tx[M], ty[K], 7, -15, "N '"}, {tx[M], ty[LOnSAC], -23, -12, "M'"}});
}

void FinishedDrawing() {
    using namespace CutoutScene;
    const double mid = 200 * Sx();
    ClearScreen();
    plan.Path(EdgePen, {A, B, C, A});
    PathXY(EdgePen, {tx[S], ty[S], mid, ty[KOnSA]});
    PathXY(EdgePen, {tx[A], ty[A], mid, ty[LOnSA]});
    plan.Path(EdgePen, {S, B});
    plan.Path(EdgePen, {S, C});
    front.Path(EdgePen, {B, C, S, B});
    front.Path(EdgePen, {S, A});
    Hole();
    DrawRectangle(Trunc(tx[K]), Trunc(ty[LevelOnSC]), Trunc(tx[M]), Trunc(ty[KOnSBC]));
    PathXY(EdgePen, {tx[K], ty[K], tx[K], ty[LOnSAC], mid, ty[LOnSA], tx[M], ty[LOnSAC], tx[M], ty[K], mid, ty[KOnSA],
                     tx[K], ty[K]});
    PathXY(HiddenPen, {tx[K], ty[K], tx[K], ty[KOnSBC]});
    PathXY(HiddenPen, {tx[M], ty[K], tx[M], ty[KOnSBC]});
}

}  // namespace ill2_16
