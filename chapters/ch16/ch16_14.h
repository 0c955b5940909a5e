// Chapter 16, shadows: the card, the step function and the text pages of
// illustration 16.14, shadows in building practice.
#pragma once

#include <array>

#include "browser/browser.h"
#include "chapters/ch16/frame.h"
#include "kit/kit.h"
#include "kit/space.h"

#include "platform/win.h"

void Card16_14();
void Illustration16_14();

void Text16_14Page1();
void Text16_14Page2();
void Text16_14Page3();
void Text16_14Page4();
void Text16_14Page5();
void Text16_14Page6();
void Text16_14Page7();
void Text16_14Page8();
void Text16_14Page9();

// The steps of the scenes of 16.14 in their own files, each drawing one
// press: the cylindrical niche (presses 11-18), the half-column with a
// rectangular abacus (19-34) and the one with a half-cylindrical abacus
// (35-59); the three niches (0-10) and the table of all the steps are in
// illustration16_14.cpp.
namespace practice {
void CylinderNicheGiven();
void CylinderNicheRaysOfA();
void CylinderNicheEdgePoint();
void CylinderNicheEdgePointRays();
void CylinderNicheNextEdgePoints();
void CylinderNicheEdgeShadow();
void CylinderNicheShadow();
void CylinderNicheEqualRadii();
void RectAbacusGiven();
void RectAbacusTangentPoint();
void RectAbacusOwnShadowLine();
void RectAbacusPlanRayToAbacus();
void RectAbacusPoint2Front();
void RectAbacusTangentRayFront();
void RectAbacusShadowArc();
void RectAbacusPlanRayToWall();
void RectAbacusContourShadowOnWall();
void RectAbacusPoint3Front();
void RectAbacusShadowsOfCAndE();
void RectAbacusShadowOnWall();
void RectAbacusShadowOfA();
void RectAbacusWallShadows();
void RectAbacusColumnShadows();
void RectAbacusFinished();
void RoundAbacusGiven();
void RoundAbacusTangentPoint();
void RoundAbacusOwnShadowLine();
void RoundAbacusPlanRayToWall();
void RoundAbacusContourShadowOnWall();
void RoundAbacusPlanRayToAbacus();
void RoundAbacusPoint3Front();
void RoundAbacusTangentRayFront();
void RoundAbacusReverseRaysFromColumn();
void RoundAbacusReverseRayFromA();
void RoundAbacusEdgeShadowOnColumn();
void RoundAbacusReverseRayFromWall();
void RoundAbacusShadowLeftOfColumn();
void RoundAbacusTangentRayDrawnAgain();
void RoundAbacusOwnShadowOf4();
void RoundAbacusShadowOf4OnWall();
void RoundAbacusDirectRaysFromLowerEdge();
void RoundAbacusLowerEdgeShadow();
void RoundAbacusLowerEdgeDrawnAgain();
void RoundAbacusDirectRaysFromUpperEdge();
void RoundAbacusUpperEdgeShadow();
void RoundAbacusUpperEdgeDrawnAgain();
void RoundAbacusColumnShadows();
void RoundAbacusWallShadows();
void RoundAbacusFinished();

// The cylindrical niche: the rays of the points of its top edge whose rays
// are shown (NicheEdgeRays of them), one a press (n from 0); the shadow of the top edge in the
// front view, the edge's shadow on the cylinder from A*'s front point to
// B'' in NicheCurveSteps steps, then A'' closing the filled shadow (design
// units, truncated).
constexpr int NicheEdgeRays = 4;
TracedRay CylinderNicheEdgeRay(int n);
constexpr int NicheCurveSteps = 80;
std::array<Pt, NicheCurveSteps + 2> NicheShadowCurve();
}  // namespace practice

// ============================================ illustration 16.14, the half-column with a rectangular abacus
namespace practice::rect_abacus {
// The point table (design units), each point once in space: the plan shows
// its x and y, the front its x and z.  The wall's left end, its face (the
// line through K's centre) and its back, in the plan.  The centres of the
// column's foot and top circles.  The abacus's lower corners A (front
// left), B (at the wall), C (front right) and D (C's at the wall), E over C
// and the corner over A on its upper face.  The column's contours at its
// foot and under the abacus.  The tangent ray's points 1 (on K), 2 (on the
// abacus's front) and 3 (on the wall), the feet of the own shadow's line
// through 1 and of the contour's shadow through 3; the centre of the arc of
// the abacus's shadow on the column (in the front view); the shadows A* (on
// the column), C* and E* (on the wall) and the corner of the shadow under
// the left overhang; the arrows' tips on the rays (the ray from A has one
// in each view, at shares of its own).  The tests read A*, C*, 2 and the
// arc's centre.
// clang-format off
enum Point : int {
    WallLeft, WallFace, WallBack, ColumnCentre, ColumnTopCentre, A, B, C, D, E, AbacusTopLeft,
    ContourLeftFoot, ContourLeftTop, ContourRightFoot, ContourRightTop, P1, P2, P3, OwnShadowFoot, ContourShadowFoot,
    ShadowArcCentre, AStar, OverhangShadow, CStar, EStar, Arrow23, Arrow13, ArrowC, ArrowE, ArrowA, ArrowNearA,
    PointCount,
};
// clang-format on
extern PointTable<PointCount> P;
}  // namespace practice::rect_abacus

// ============================================ illustration 16.14, the half-column with a half-cylindrical abacus
namespace practice::round_abacus {
// The point table (design units), each point once in space: the plan shows
// its x and y, the front its x and z.  The wall: its left end, its face
// (the line through the circles' centre), its face's and its back's right
// corners and its back's left one; the abacus's front point on Ka and the
// centre of K and Ka (at the column's foot).  The column's contours at its
// foot and under the abacus; the abacus's lower and upper corners at the
// wall.  The tangent ray's points 1 (on K), 2 (on the wall) and 3 (on the
// abacus's lower edge); the point 4 of the abacus's own shadow on its lower
// and its upper edge and their shadows 5 on the wall; the feet of the own
// shadow's line through 1 and of the contour's shadow through 2; the arrows'
// tips on the rays 1-2 (one in each view, at shares of its own) and 4-5; A
// on the column's left contour at the wall, where the abacus's shadow
// crosses that contour, and its reverse ray's point on the lower edge; the
// reverse ray from the wall halfway between the abacus's end and the
// column, and its point on the lower edge.
// clang-format off
enum Point : int {
    WallLeft, WallFace, WallFaceRight, WallBackRight, WallBackLeft, AbacusFront, ColumnCentre,
    ContourLeftFoot, ContourLeftTop, ContourRightFoot, ContourRightTop, LowerLeft, LowerRight, UpperLeft, UpperRight,
    P1, P2, P3, P4, P4Upper, P5, P5Upper, OwnShadowFoot, ContourShadowFoot, Arrow12, Arrow12Far, Arrow45, Arrow45Upper,
    A, AEdge, WallRayShadow, WallRayEdge,
    SingleCount,
};
// clang-format on
// The rays, one a press: the reverse rays from the column (each its shadow
// on the column, seen in the plan on K, and its point on the lower edge,
// seen in the plan on Ka), and the direct rays from the lower and the upper
// edge (each its point on the front arc and its shadow on the wall).
constexpr int ReverseRayPasses = 4;
constexpr int LowerEdgeRayPasses = 3;
constexpr int UpperEdgeRayPasses = 4;
constexpr PointFamily ColumnRayShadow{SingleCount, ReverseRayPasses};
constexpr PointFamily ColumnRayEdge{ColumnRayShadow.End(), ReverseRayPasses};
constexpr PointFamily LowerRayEdge{ColumnRayEdge.End(), LowerEdgeRayPasses};
constexpr PointFamily LowerRayShadow{LowerRayEdge.End(), LowerEdgeRayPasses};
constexpr PointFamily UpperRayEdge{LowerRayShadow.End(), UpperEdgeRayPasses};
constexpr PointFamily UpperRayShadow{UpperRayEdge.End(), UpperEdgeRayPasses};
constexpr int PointCount = UpperRayShadow.End();
extern PointTable<PointCount> P;
}  // namespace practice::round_abacus

// ============================================ illustration 16.14, the niches
namespace practice {
// The wall of scenes 1-3, each point once in space (the plan shows its x
// and y, the front its x and z): its section in the plan (T0 back, T1
// front, the recess between the jambs T2 and T5, the right end, T8 closing
// the section at T0) and the opening's foot at the jambs.
namespace WallPoints {
// clang-format off
enum : int {
    WallBackLeft, WallFrontLeft, LeftJamb, RecessBackLeft, RecessBackRight, RightJamb, WallFrontRight, WallBackRight, WallClose,   // the section
    OpeningBottomLeft, OpeningBottomRight,   // the opening's foot
    WallPointCount,
};
// clang-format on
}  // namespace WallPoints

// Scene 1: the rectangular opening's corners A (upper left) and C (upper
// right) at the jambs, B its foot's left end (OpeningBottomLeft), the
// shadow A* of A on the recess's back, the shadow's corners level with C''
// and on the foot, and the arrow on A's ray.
namespace RectangularNiche {
using namespace WallPoints;
// clang-format off
enum : int {
    C = WallPointCount, A, AShadow, AArrow, ShadowTopRight, ShadowFoot,
    PointCount
};
// clang-format on
extern PointTable<PointCount> P;
}  // namespace RectangularNiche

// Scene 2: the gabled opening: its foot's left end A'' (OpeningBottomLeft),
// the eaves B over it and D at the right jamb, the apex C, the shadows A*
// (of B, the figure's name) and C* on the recess's back, the shadow of CD
// on the right jamb, the arrows on the rays, the shadow's corner on the
// foot.
namespace GabledNiche {
using namespace WallPoints;
// clang-format off
enum : int {
    D = WallPointCount, C, B, AShadow, CShadow, EdgeShadowOnJamb, AArrow, CArrow, ShadowFoot, PointCount
};
// clang-format on
extern PointTable<PointCount> P;
}  // namespace GabledNiche

// Scene 3: the arched opening with the arch's springing A and its centre
// B, the shadows A* and (B*) on the recess's back, where the arch's shadow
// meets the arch, the arrows on the rays, the shadow's corners level with
// A'' and on the foot, the opening's upper right corner.
namespace SemicircularNiche {
using namespace WallPoints;
// clang-format off
enum : int {
    OpeningTopRight = WallPointCount, A, B, AShadow, BShadow, ArchShadowEnd, AArrow, BArrow,
    ShadowTopRight, ShadowFoot, PointCount
};
// clang-format on
extern PointTable<PointCount> P;
}  // namespace SemicircularNiche
}  // namespace practice
