// Figures of the right-triangle method and of metric constructions on a
// two-view drawing: the right-angle corner set off along a slope and its
// normal, the coordinate-difference label (delta glyph and letter), and the
// point at a distance along a slope.  Positions are device pixels; sizes and
// offsets are design units, scaled here by ScaleX across and ScaleY down.
#pragma once

#include "kit/palette.h"

// The right-angle corner at the vertex (vx, vy) of a right triangle whose one
// leg lies on the line of slope k and whose other leg is normal to it: with
// u the vector of length `side` along the normal (slope -1/k) and w the one
// along k (both pointing right, then scaled by ScaleX, ScaleY), the corners
// are P1 = V + su u, P2 = P1 + sw w and P3 = V + sw w (su, sw = +1 or -1),
// P2 raised by p2Up design units; the polyline P1, P2, P3 in ThinPen 0 and a
// dot of radius dotR * ScaleY filled with ColorBrush 0 at the midpoint of P1
// and P3 moved by (dotDx, dotDy).  The pen and brush stay selected.
void RightTriangleMark(double vx, double vy, double k, int su, int sw, double side, double p2Up,
                       double dotDx, double dotDy, double dotR = 2);
// The corner from device vectors: P1 = V + u, P2 = P1 + w, P3 = V + w, the
// polyline P1, P2, P3 in ThinPen 0 and the dot (dotDx, dotDy in design
// units from the midpoint of P1 and P3) filled with ColorBrush 0 (or in the
// pen and brush given).
void RightAngleCorner(double vx, double vy, double ux, double uy, double wx, double wy, double dotDx,
                      double dotDy, double dotR = 2, Pen pen = ThinPen(0), Brush brush = ColorBrush(0));
// The same corner when the leg along the normal is vertical (k = 0) or the
// normal slope is given directly: u along kn, w along kw.
void RightAngleBetween(double vx, double vy, double kn, double kw, int su, int sw, double side,
                       double p2Up, double dotDx, double dotDy, double dotR = 2);

// A coordinate difference: the delta glyph of size 10 * ScaleY in ThinPen 0
// with its corner at the device point (x, y), and the italic Times letter
// ("y" or "z") of height h * ScaleY with its top-left corner 16 design units
// to the right and 15 above.  The font is released; the pen stays.
void DeltaLabel(double x, double y, const char* letter, double h = 21);

// The device point at distance r (device pixels) from (x, y) along slope k,
// on the right for r > 0 and on the left for r < 0, into *px, *py.
void PointAlongSlope(double x, double y, double k, double r, double* px, double* py);
// The device length of the segment from (x1, y1) to (x2, y2).
double SegmentLength(double x1, double y1, double x2, double y2);
