// Figures that problems 14.38-14.58 draw again and again, in design units
// of the point table (scaled when drawn).
#pragma once

#include "kit/drawing.h"

// The arc of the circle about the design point c of design radius r, by its
// box scaled per axis, counter-clockwise from the radial through the design
// point from to the one through to (the whole outline when they coincide),
// in the pen in force.
void ArcBox(Pt c, double r, Pt from, Pt to);
