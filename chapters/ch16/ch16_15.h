// Chapter 16, shadows: the cards, the step functions and the text pages of
// illustrations 16.15 to 16.17 (shadows with the light at infinity along the
// standard ray: a composite solid of revolution, a flight of stairs in
// axonometry, a building in rectangular dimetry).
#pragma once

#include "browser/browser.h"
#include "chapters/ch16/frame.h"
#include "kit/drawing.h"
#include "kit/kit.h"
#include "kit/space.h"
#include "kit/text_page.h"

#include "platform/win.h"

// ---------------------------------------------------------------- cards
void Card16_15();
void Card16_16();
void Card16_17();

// ------------------------------------------------------- step functions
void Illustration16_15();
void Illustration16_16();
void Illustration16_17();


// ------------------------------------------------------------ text pages
void Text16_15Page1();
void Text16_15Page2();
void Text16_15Page3();
void Text16_16Page1();
void Text16_17Page1();

// ---------------------------------------- what the three pages share
// Running text in the chapter's ShadowPageBody; indices upright 12, nine
// units below their line.
constexpr RunStyle LightRayRuns = {.sign = 19, .index = 12, .small = 12, .ring = 3, .rulePen = ThinPen(DarkBlue)};

// Each drawing keeps its points in design units in a table of its own
// (below), its marks centred on its points as drawn, its labels placed
// by LabelNear.

// ============================================ illustration 16.17
namespace dimetric_building {
// The building's points (design units).  The cube of the light's direction: its
// bottom corners (back left, front left towards the viewer, back right,
// front right) and the top corners above them.  The wing: its bottom and
// top corners, the back left top corner on the top's left edge.  The tower:
// its left edge's foot on the wing's top, its top front corners (the right
// one B, B' its foot on the ground), its back right corner at the terrace's
// level and its top back corners C and D.  The terrace: its front left foot
// and top corner against the tower, its top front right corner A (A' its
// foot), its back right corner with its foot, and where its back edge meets
// the tower.  The plinth line round the solids, the marks of the wing's
// front and side panels, the pilasters on the tower's front, the top of
// the tower's edge over the terrace.  The shadows: A*, B*, C*, D* and the
// shadow of the terrace's back corner with the end of its back edge's
// shadow; the wing's shadow at the tower's wall and on it; the breaks 1-4
// of the tower's shadow over the terrace (4 under D's foot, with its foot);
// the lines from D* to the line of the terrace's back edge, the corner of
// the ground shadow between A* and B*, and the corner of the shadow on the
// terrace.  Then the ends of the storey lines on the wing's front, on its
// left edge and on its right edge.
// clang-format off
enum Point : int {
    CubeBackLeft, CubeFrontLeft, CubeBackRight, CubeBackLeftTop, CubeBackRightTop, CubeFrontLeftTop, CubeFrontRight,
    CubeFrontRightTop, WingFrontLeft, WingFrontRight, WingBackRight, WingBackRightTop, WingFrontRightTop,
    WingFrontLeftTop, TowerLeftFoot, TowerTopLeft, B, BPlan, TerraceFrontLeft, TerraceTopLeft, TowerBackRight, C,
    D, A, TerraceBackRight, TerraceBackRightFoot, APlan, TerraceBackAtTower, WingBackLeftTop, PlinthTerraceBack,
    PlinthTerraceFront, PlinthTerraceLeft, PlinthTowerCorner, PlinthWingBack, PlinthWingFrontRight,
    PlinthWingFrontLeft, FrontPanel1, FrontPanel2, FrontPanel3, SidePanel, PilasterRight, PilasterLeft, TowerEdgeTop, AShadow,
    TerraceBackShadow, TerraceBackShadowEnd, WingShadowFoot, WingShadowTop, Break1, Break2, BShadow, Break3,
    CShadow, DShadow, DShadowOnBackLine, DRayAtTerraceBack, ShadowCornerAB, DFoot, Break4, Break4Foot,
    TerraceShadowCorner, SingleCount,
};
// clang-format on
constexpr PointFamily StoreyLeft{SingleCount, 3}, StoreyRight{StoreyLeft.End(), 3};
constexpr int PointCount = StoreyRight.End();
extern PointTable<PointCount> P;
}  // namespace dimetric_building

// ============================================ illustration 16.16
namespace stairs {
// The points of the stairs, the cube and the shadows (design units).
// clang-format off
enum Point : int {
    CheekOut, Afoot, Atop, CheekOutTop, Riser1, Riser1Top, Riser2, Riser2Top,
    Riser3, Landing, LandingBack, CheekBackTop, UnderD, Dtop, CheekOutD,
    CheekOutBack, Right1, Right2, Right3, RightBack, RightTop1, RightTop2,
    RightTop3, RightGround,
    Cube, CubeLeft, CubeRight, CubeTop,
    P1, P2, B, Astar, P3, Clevel, P4, Tread3, P5, Dstar,
    P6, P7, P8, P9, P10, P11, P12, WallEnd,
    CubeFront, CubeRightTop, CubeFrontTop, CubeLeftTop, PointCount,
};
// clang-format on
extern PointTable<PointCount> P;
}  // namespace stairs

// ============================================ illustration 16.15
namespace solid_of_revolution {
// The point table (design units), set by the layout: the ball's centre
// (its x the axis), the neck's top left and bottom right corners (its top
// where it meets the ball, its foot on the truncated cone), the common
// base's left end and BaseRight, its right end (whose y is the inverted
// cone's apex).  For each cone the foot of the helping line parallel to its
// left generator (its y the front point of the base's half-plan) and the
// point of contact on the base's half-plan; TruncatedShadowFoot: its x where
// the truncated cone's own-shadow generator meets the neck's foot, its y
// the truncated cone's apex.  The cylinder's own-shadow generator in the
// neck's half-plan, the ends of the ball's own-shadow axis and the end of
// the trace of the ray plane through the cylinder's generator.
// clang-format off
enum Point : int {
    BallCentre, NeckTopLeft, NeckFootRight, BaseLeft, BaseRight, InvertedHelperFoot, InvertedContact,
    TruncatedHelperFoot, TruncatedContact, TruncatedShadowFoot, NeckShadowPlan, BallAxisLeft, BallAxisRight,
    RayTraceEnd,
    PointCount,
};
// clang-format on
extern PointTable<PointCount> P;
}  // namespace solid_of_revolution
