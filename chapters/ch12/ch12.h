// Chapter 12, axonometry: the cards of items 1-18, and the step functions
// and the text pages of illustrations 12.1, 12.4, 12.9, 12.10, 12.13 and
// 12.17 (the others' are in ch12_part2.h and ch12_part3.h).
#pragma once

#include <array>

#include "browser/browser.h"
#include "kit/kit.h"
#include "kit/space.h"

#include "platform/win.h"

// ---------------------------------------------------------------- cards
void Card12_1();
void Card12_2();
void Card12_3();
void Card12_4();
void Card12_5();
void Card12_6();
void Card12_7();
void Card12_8();
void Card12_9();
void Card12_10();
void Card12_11();
void Card12_12();
void Card12_13();
void Card12_14();
void Card12_15();
void Card12_16();
void Card12_17();
void Card12_18();

// ------------------------------------------------------- step functions
void Illustration12_1();
void Illustration12_4();
void Illustration12_13();
void Illustration12_9();
void Illustration12_10();
// 12.10's points (design units), as its Construct sets them, here for the
// chapter's test that reads them: the given corners A-H, the plane's
// corners, the projections A1-H1 (A'-H') and T, the common projection of B
// and H.
namespace parallelepiped {
// clang-format off
enum Point : int {
    A, B, C, D, E, F, G, H, Plane0, Plane1, Plane2, Plane3, A1, B1, C1, D1, E1, F1, G1, H1, T, PointCount,
};
// clang-format on
extern PointTable<PointCount> P;
}  // namespace parallelepiped
void Illustration12_17();

// ------------------------------------------------------------ text pages
// The body of most of the chapter's pages: trunc(TextScaleY * 21), 20
// above a scale of 1.65.
constexpr Banded Body12 = HeightAbove165(21, 20);

void Text12_1Page1();
void Text12_1Page2();
void Text12_1Page3();
void Text12_1Page4();
void Text12_1Page5();
void Text12_1Page6();
void Text12_1Page7();
void Text12_1Page8();
void Text12_1Page9();
void Text12_4Page1();
void Text12_4Page2();
void Text12_4Page3();
void Text12_13Page1();
void Text12_13Page2();
void Text12_9Page1();
void Text12_10Page1();
void Text12_10Page2();
void Text12_17Page1();

// -------------------------------------------- the part of 12.17 pictured
namespace pictured_part {
// Where a pictorial of the part stands: its scale and the design point of
// the model's origin.  Every word below draws the part in the frame it is
// given.
struct Frame {
    double scale;
    Pt origin;
};
// The part's silhouette as one polygon, in the pen and brush in force.
void Silhouette(const Frame& f);
// The visible edges, the rims of the plate's holes and the eight faces,
// in the pen and brush in force.
void Edges(const Frame& f);
void Holes(const Frame& f);
void Faces(const Frame& f);
// The hole in the back wall, its back edge seen through it (a disc in the
// brush discBrush, or an outline when 0).
void BackHole(const Frame& f, Brush discBrush);
// The hatching of the cut on Y = 30: lines from design (x0 + step i, 0)
// falling along the screen's diagonal; of the cut on X = 67.5: lines from
// the screen's point (0.7 ScreenWidth, ScreenHeight) moved back by design
// (step i, rise i), rising to the right.  Each in the pen in force, clipped
// to its faces.
void HatchY30(const Frame& f, double x0, double step, int count);
void HatchX67(const Frame& f, double step, double rise, int count);
}  // namespace pictured_part

// ------------------------------------------------------------ pen roles
// Axes and centre lines.
constexpr Pen AxisPen = DashDotPen(Black);
