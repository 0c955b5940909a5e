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

constexpr Pen OutlinePen = ThickPen(4);
constexpr Pen HiddenPen = DashedPen(12);
constexpr Pen CentrePen = DashDotPen(0);
constexpr Pen LinkPen = ThickPen(10);
constexpr Pen ProjectingPen = ThinPen(2);
constexpr Pen ConstantPen = ThickPen(0);
constexpr Pen BarPen = ThinPen(0);

// A line in a pen from design values (Line(pen, x1, y1, x2, y2) from
// device pixels).
void SegD(Pen pen, double x1, double y1, double x2, double y2);
// A whole ellipse (or an arc between slopes) about a device centre.
void EllipseAt(double cx, double cy, double rx, double ry, double k1 = 0, double k2 = 0, int which = 0);
// Markers of radius 3 * ScaleY: hollow (numbered auxiliary points), centre
// (blue); the given and sought points are red dots, Dots(ThinPen(9), ColorBrush(9), ...).
void HollowPoint(double x, double y);
void CentrePoint(double x, double y);
// Black labels at a device point plus a design offset: italic letters of
// height h, normal numerals of height 16.
void Letters(double h, std::initializer_list<OffsetLabel> labels);
void Numerals(std::initializer_list<OffsetLabel> labels);
// The bar over the letter of the farther competing point, device pixels.
void Bar(double x1, double x2, double y);

void CylinderStep(int step);   // 22-39
void ConeStep(int step);       // 40-50

}  // namespace ill2_17
