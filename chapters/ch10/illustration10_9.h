// Illustration 10.9: what its two files share.  Device pixels throughout.
#pragma once

#include "kit/palette.h"

// Marks of radius r at every point found so far (the outline points, the
// points of change of visibility, the points of the spheres shown), in
// the pen and brush given.
void AllMarks10_9(double r, Pen pen, Brush brush);
// Steps 30-31: the line of intersection and the final picture.
void Illustration10_9Line(int step);
