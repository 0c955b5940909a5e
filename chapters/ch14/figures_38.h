// Figures that problems 14.38-14.58 draw again and again, in design units
// of the point table (scaled when drawn).
#pragma once

#include "kit/drawing.h"

// The right-angle sign at the design vertex v between the line of slope k1
// and the line of slope k2: its legs of `side` design units run along each
// line toward the smaller x (first < 0) or the larger x (first > 0, second
// likewise); the corner polyline in ThinPen 0 and a dot of radius 2 filled
// with ColorBrush 0 midway between the corner and the vertex (both left
// selected).
void RightAngleSign(Pt v, double k1, int first, double k2, int second, double side);

// The arc of the circle about the design point c of design radius r, by its
// box scaled per axis, counter-clockwise from the radial through the design
// point from to the one through to (the whole outline when they coincide),
// in the pen in force.
void ArcBox(Pt c, double r, Pt from, Pt to);
