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
// The coordinates of the construction that 16.11 (at its step 6) and 16.12
// (at its step 15) show in the caption after the title, formatted whole
// from the point table.
namespace ill16_11 {
std::string FormatCaption();
}  // namespace ill16_11
namespace ill16_12 {
std::string FormatCaption();
}  // namespace ill16_12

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
// The sphere and the passes of steps 20-26 over points M of its terminator,
// as the steps leave them (design units, degrees).
namespace sphere_and_prism {
// The shadow of a point M: M' and M'', where the vertical ray plane through
// M meets the plans of the edges D-B and E-A, and M*2 and its plan M*1.
struct MShadow {
    Pt plan, front, onEdgeDB, onEdgeEA, star2, star1;
};
extern double SphereRadius;
// The shadows of the passes' points M on the face, M*2 (frontal view) and
// M*1 (plan) of each pass in turn (design units).
extern CheckedArray<Pt, 8> MShadowPoints;
// The pass: the entry of MShadowPoints that takes the shadow of M, M's plan
// and frontal angles and their step, and M with its shadow.
extern int PassEntry;
extern double PlanAngle, FrontAngle, AngleStep;
extern MShadow CurrentM;
}  // namespace sphere_and_prism
