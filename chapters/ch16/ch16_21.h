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
enum Point : int { H, L, L1, A, B, C, A1, B1, C1, As, Bs, Cs, P12, P1_1, P2_1 };
extern CheckedArray<double, 200> PointX, PointY;
}  // namespace lit_triangle

// ============================================ illustration 16.22
// The cylinder about P: the minor semi-axis of its top's ellipse in the
// picture (design units, signed), set by the step that builds the cylinder;
// the contour of its cast shadow (design units, truncated), set by the step
// that traces it: the shadow of the top circle from 1* (point 0) through
// the points traced to 2* (point TopCircleShadowEnd), then the corners
// that close the region (the point of the right contour line on the line
// from L1 through 2*, the line's foot at the level of O, the point T1).
namespace cylinder_about_p {
extern double TopMinorAxis;
constexpr int TopCircleShadowEnd = 160;
constexpr int ShadowContourPoints = TopCircleShadowEnd + 4;
extern std::array<POINT, ShadowContourPoints> ShadowContour;
}  // namespace cylinder_about_p

// ============================================ illustration 16.23
namespace solids_in_perspective {
// The drawing's points, design units (F1 and L1, the points of the horizon under F
// and above L, have entries of their own).
// clang-format off
enum Point : int {
    O, P1, P2, P3, P4, E1, F, P3_1, P4_1, F1, P5, P6, L1,
    Q14, Q15, N1, B1, Q20, Q21, N, B, Q30, G, C, A,
    Q35, Q36, L, P7_1, P7, P8_1, P8, As, Cs, Gs, P3s,
    Q54, Q55, PointCount,
};
// clang-format on
extern CheckedArray<double, PointCount> X, Y;
}  // namespace solids_in_perspective
