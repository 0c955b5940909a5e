// Figures of the right-triangle method and of metric constructions on a
// two-view drawing: the coordinate-difference label (delta glyph and
// letter) and the point at a distance along a slope (the right-angle sign
// is RightAngleSign of kit/device_words.h).  Positions are device pixels; sizes and
// offsets are design units, scaled here by ScaleX across and ScaleY down.
#pragma once

#include "kit/palette.h"
#include "kit/point.h"

// A coordinate difference: the delta glyph of size 10 * ScaleY in ThinPen(Black)
// with its corner at the device point (x, y), and the italic Times letter
// ("y" or "z") of height h * ScaleY with its top-left corner 16 design units
// to the right and 15 above.  The font is released; the pen stays.
void DeltaLabel(double x, double y, const char* letter, double h = 21);
// The same with its corner at the device point p (Drawing::At of a design
// point).
inline void DeltaLabel(Pt p, const char* letter, double h = 21) { DeltaLabel(p.x, p.y, letter, h); }

// The device length of the segment from (x1, y1) to (x2, y2).
double SegmentLength(double x1, double y1, double x2, double y2);
