// Illustration 2.17, sphere, cylinder and cone: the helpers that its three
// parts share (illustration2_17.cpp, _cylinders.cpp, _cone.cpp).
//
// Positions named x, y are device pixels (doubles, truncated where drawn);
// Sx(x) and Sy(y) turn design values into them.  Pens and brushes are
// the palette's (kit/palette.h).
#pragma once

#include <initializer_list>

#include "chapters/ch02/ch02_part2.h"
#include "kit/drawing.h"

namespace ill2_17 {

constexpr Pen CentrePen = DashDotPen(Black);
constexpr Pen ProjectingPen = ThinPen(DarkGreen);
constexpr Pen ConstantPen = ThickPen(Black);
constexpr Pen BarPen = ThinPen(Black);

// A line in a pen from design values (Line(pen, x1, y1, x2, y2) from
// device pixels).
void SegmentInDesignUnits(Pen pen, double x1, double y1, double x2, double y2);

// The steps of the cylinders 22-39 (_cylinders.cpp) and the cones 40-50
// (_cone.cpp).
void Step22(), Step23(), Step24(), Step25(), Step26(), Step27(), Step28();
void InclinedSetUp(), Step30(), Step31(), Step32(), Step33(), Step34(), Step35();
void Step36(), Step37(), Step38(), Step39(), FirstCone(), ConeGenerators(), ConeParallels();
void Step43(), Step44(), Step45(), Step46(), Step47(), Step48(), Step49(), Step50();

}  // namespace ill2_17
