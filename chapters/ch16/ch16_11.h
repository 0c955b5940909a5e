// Chapter 16, shadows: the cards, the step functions and the text pages of
// illustrations 16.11 to 16.13.
#pragma once

#include "chapters/ch16/frame.h"
#include "kit/checked.h"

// ---------------------------------------------------------------- cards
void Card16_11();
void Card16_12();
void Card16_13();

// ------------------------------------------------------- step functions
void Illustration16_11();
void Illustration16_12();
void Illustration16_13();
// The coordinates of the construction that 16.11 (at ImaginaryShadowOfD)
// and 16.12 (when its sphere is given) show in the caption after the
// title, formatted whole
// from the point table.
namespace cone_shadow_on_pyramid {
std::string FormatCaption();
}  // namespace cone_shadow_on_pyramid
namespace own_shadows_of_solids_of_revolution {
std::string FormatCaption();
}  // namespace own_shadows_of_solids_of_revolution

// ------------------------------------------------------------ text pages
void Text16_11Page1();
void Text16_11Page2();
void Text16_11Page3();
void Text16_12Page1();
void Text16_12Page2();
void Text16_12Page3();
void Text16_13Page1();
void Text16_13Page2();

// ============================================ illustration 16.13
// The sphere and the passes over points M of its terminator (design units,
// degrees).
namespace sphere_and_prism {
// The drawing's scale, and the sphere's radius at it.
constexpr double Scale = 1.2;
constexpr double SphereRadius = 45 * Scale;
// The shadow of a point M: M' and M'', where the vertical ray plane through
// M meets the plans of the edges D-B and E-A, and M*2 and its plan M*1.
struct MShadow {
    Pt plan, front, onEdgeDB, onEdgeEA, star2, star1;
};
// The passes, one for each of MPasses points M: M's plan angle, and M with
// its shadow, of a pass; the pass the step due draws (the first outside
// the passes).
constexpr int MPasses = 4;
double PassPlanAngle(int pass);
MShadow ShadowOfPass(int pass);
int CurrentPass();
}  // namespace sphere_and_prism
