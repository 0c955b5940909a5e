// Chapter 16, shadows: the card, the step function and the text pages of
// illustration 16.14, shadows in building practice.
#pragma once

#include <array>

#include "browser/browser.h"
#include "chapters/ch16/frame.h"
#include "kit/kit.h"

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

// The shadow of the cylindrical niche's top edge in the front view, as step
// 16 finds it: 81 points of the edge's shadow on the cylinder from A*'s
// front point to B'', then A'' closing the filled shadow (design units,
// truncated).
extern std::array<POINT, 82> NicheShadowCurve;
}  // namespace practice

// ============================================ illustration 16.14, the half-column with a rectangular abacus
namespace practice::rect_abacus {
// The point table (design units).  In the plan: the wall's left end, its
// face (its y the line through K's centre) and its back; the abacus's
// corners B' (at the wall), A' (its y the abacus's front) and C'.  In the
// front view: the column's contours at its foot, the abacus's lower edge
// (at the left contour's x), its upper left corner and its right edge.
// The tangent ray's points 1' (on K), 3' (on the wall), 2' (on the
// abacus's front) and 1''; the centre of the arc of the abacus's shadow on
// the column; the shadows A*, C*, E* and the corner of the shadow under the
// left overhang; A*'s plan on K; the arrows' tips on the rays.
// clang-format off
enum Point : int {
    WallLeft, WallFace, WallBack, BPlan, APlan, CPlan, ContourLeft, ContourRight, LowerEdge, UpperLeft,
    ColumnCentre, RightEdge, P1Plan, P3Plan, P2Plan, P1Front, ShadowArcCentre, AStar, OverhangShadow, CStar,
    EStar, AStarPlan, ArrowFront23, ArrowPlan13, ArrowFrontC, ArrowFrontE, ArrowPlanC, ArrowFrontA, ArrowPlanA, PointCount,
};
// clang-format on
extern CheckedArray<double, PointCount> X, Y;
}  // namespace practice::rect_abacus
