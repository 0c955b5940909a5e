// Chapter 16, shadows in linear perspective: the cards, the step functions
// and the text pages of illustrations 16.21 to 16.23.
#pragma once

#include <array>

#include "chapters/ch16/frame.h"

// ---------------------------------------------------------------- cards
void Card16_21();
void Card16_22();
void Card16_23();

// ------------------------------------------------------- step functions
void Illustration16_21();
void Illustration16_22();
void Illustration16_23();

// ------------------------------------------------------------ text pages
void Text16_21Page1();
void Text16_21Page2();
void Text16_22Page1();
void Text16_22Page2();
void Text16_22Page3();
void Text16_22Page4();
void Text16_23Page1();
void Text16_23Page2();
void Text16_23Page3();

// ============================================ illustration 16.21
// The named points of the lit triangle (design units): the horizon's left
// end H, the light L and its secondary projection L1 on the horizon, the
// triangle ABC and its secondary projection A1B1C1, their shadows A*, B*, C*
// (As, Bs, Cs), the competing points 1 = 2 (P12) and their secondary
// projections P1_1 (on the ray L1-B1) and P2_1 (on the side A1C1).
namespace lit_triangle {
enum Point : int { H, L, L1, A, B, C, A1, B1, C1, As, Bs, Cs, P12, P1_1, P2_1, PointCount };
extern PointTable<PointCount> P;
}  // namespace lit_triangle

// ============================================ illustration 16.22
// Each scene keeps its named points in design units in a table of its own.
// Every table begins with
// the horizon's base H, the light L and its secondary projection L1 on the
// horizon.
namespace simple_solids {
enum SceneEntry : int { H, L, L1, SceneEntries };

// Scene 1, the sun behind the viewer: the vanishing points F1 (left) and F;
// the parallelepiped's base corners (the near one, the ones towards F1 and
// F, the hidden back one) and the top corners above them; the shadows of
// three top corners and where the shadow of the top edge from RightTop
// passes behind the edge RightBase-RightTop.
namespace sun_behind {
// clang-format off
enum Point : int {
    F1 = SceneEntries, F, Near, LeftBase, BackBase, RightBase, NearTop, LeftTop, BackTop, RightTop, NearShadow,
    RightShadow, BackShadow, ShadowBehindEdge, PointCount,
};
// clang-format on
extern PointTable<PointCount> Points;
}  // namespace sun_behind

// Scene 2, rays parallel to the picture plane: the sign of the light's
// direction (its low end, its high end, the foot below the high end at the
// low end's level, the arrows on its two lines); the solid of scene 1 moved
// to the right, corner for corner; the shadows of its top corners and the
// corner of the shadow under the right base corner.  H and L are scene 1's.
namespace side_lit {
// clang-format off
enum Point : int {
    SignLow = SceneEntries, SignHigh, SignFoot, SignArrow1, SignArrow, Near, LeftBase, BackBase, RightBase, NearTop,
    LeftTop, BackTop, RightTop, NearShadow, RightShadow, BackShadow, ShadowCorner, PointCount,
};
// clang-format on
extern PointTable<PointCount> Points;
}  // namespace side_lit

// Scenes 3 and 4, the cylinder about the principal point: the base's centre
// O and the principal point P; the tangent points from P to the base, the
// circumscribed square's front and back corners on the tangents through
// them, and the prism's top corners above them; the top ellipse's centre
// (above O) and the contour generators' feet (the right one at the height
// where the shadow's contour meets it).  The generators of the shadow's
// contour through T1, T2 with their top points and shadows 1*, 2*, a third
// generator with its shadow 3*; the base's and the top's front and back
// points at the x of T1; the tangent points from P to the top ellipse.
namespace cylinder_about_p {
// clang-format off
enum Point : int {
    O = SceneEntries, P, BaseTangent1, BaseTangent2, SquareFront1, SquareFront2, SquareBack1, SquareBack2,
    PrismFront1, PrismFront2, PrismBack1, PrismBack2, TopCentre, LeftContour, RightContour, T1, T2, Top1, Top2,
    Shadow1, Shadow2, Base3, Top3, Shadow3, BaseFrontAtT1, BaseBackAtT1, TopFrontAtT1, TopBackAtT1, TopTangent1,
    TopTangent2, PointCount,
};
// clang-format on
extern PointTable<PointCount> Points;
// The minor semi-axis of the top's ellipse in the picture (design units,
// signed), read from the table the step that builds the cylinder fills;
// the contour of its cast shadow (whole design units), traced from that
// table: the shadow of the top circle from 1* (point 0) through the points traced
// to 2* (point TopCircleShadowEnd), then the corners that close the region
// (the point of the right contour line on the line from L1 through 2*, the
// line's foot at the level of O, the point T1).
double TopMinorAxis();  // half the top's depth in the picture, read from the table
constexpr int TopCircleShadowEnd = 160;
constexpr int ShadowContourPoints = TopCircleShadowEnd + 4;
std::array<Pt, ShadowContourPoints> ShadowContour();
}  // namespace cylinder_about_p
}  // namespace simple_solids

// ============================================ illustration 16.23
namespace solids_in_perspective {
// The drawing's points, design units.  O is the horizon's left end.  The
// square 1-2-3-4 (P1 to P4) of the inclined plane stands on the ground on
// its edge 1-2, which runs to E1 on the horizon; its sides 2-3 and 1-4 rise
// to F, above F1 on the horizon; P3_1 and P4_1 are the secondary
// projections 3₁ and 4₁ of 3 and 4 on the ground; 5 and 6 (P5, P6) are on
// the edge 1-2.  The body stands on the inclined plane: its footprint on the
// ground has the corners B1 (in front), N1 (right), LeftFoot and BackFoot;
// its base corners above them are B, N, LeftBase and BackBase, its top
// corners A, C, LeftTop and G.  The sides 3-4 and 1-4 pass behind the body
// at Side34BehindBody and Side14BehindBody.  The light L and L1 on the
// horizon above it; the ray planes' points 7 and 8 (P7, P8) on the side 2-3
// and 7₁ and 8₁ (P7_1, P8_1) under them on 2-3₁; the shadows A*, C*, G*
// and 3* (As, Cs, Gs, P3s); where the shadow of CG passes behind the edge
// NC and where the square's shadow of 3-4 on the ground passes behind its
// side 2-3.
// clang-format off
enum Point : int {
    O, P1, P2, P3, P4, E1, F, P3_1, P4_1, F1, P5, P6, L1,
    BackFoot, LeftFoot, N1, B1, LeftBase, BackBase, N, B, LeftTop, G, C, A,
    Side34BehindBody, Side14BehindBody, L, P7_1, P7, P8_1, P8, As, Cs, Gs, P3s,
    Shadow34BehindSide23, ShadowOfCGBehindNC, PointCount,
};
// clang-format on
extern PointTable<PointCount> P;
}  // namespace solids_in_perspective
