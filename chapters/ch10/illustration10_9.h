// Illustration 10.9: what its two files share.  Device pixels throughout.
#pragma once

#include "kit/palette.h"

// Set by the set-up and steps 0-9, read by the spheres and the sweeps of
// step 30: the dome's axis (x) and the centre of its plan (y); the centre
// of the spheres on the axis in the front view; the dome's right meridian
// arc (centre and radius); the cone's left end (centre, and the offsets of
// its rim's upper end, which with UpperGeneratorSlope gives the upper
// contour generator); the largest and smallest sphere and the spacing of
// the radii between them (coarse for the five spheres shown, fine for the
// sweeps).
namespace ill10_9 {
extern double DomeAxisX, PlanCentreY, SpheresCentreY;
extern double RightArcCentreX, MeridianCentreY, MeridianRadius;
extern double ConeLeftX, ConeLeftY, LeftRimDX, LeftRimDY, UpperGeneratorSlope;
extern double LargestRadius, SmallestRadius, SphereSpacing;
}  // namespace ill10_9

// Marks of radius r at every point found so far (the outline points, the
// points of change of visibility, the points of the spheres shown), in
// the pen and brush given.
void AllMarks10_9(double r, Pen pen, Brush brush);
// Steps 30-31: the line of intersection and the final picture.
void Illustration10_9Line(int step);
