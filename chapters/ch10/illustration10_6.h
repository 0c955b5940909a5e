// Illustration 10.6: what its two files share.  Design units; the drawing
// routines scale x by ScaleX and y by ScaleY.
#pragma once

// Set by step 0 and read by every step of both files: the torus's centre
// in the front view and the radii of its outer and inner circles there;
// the plan circles of its two tubes (centres at TubeLeftX and TubeRightX on
// the line TubePlanY, radius TubeRadius); the cylinder's plan circle.
namespace ill10_6 {
extern double TorusCentreX, TorusCentreY, TorusOuterRadius, TorusInnerRadius;
extern double TubeLeftX, TubeRightX, TubePlanY, TubeRadius;
extern double CylinderX, CylinderY, CylinderRadius;
}  // namespace ill10_6

// DrawEllipseArcBetweenSlopes with slopes 0 on the circle (cx, cy, r):
// which 1 the upper half, 0 the whole circle.
void HalfCircle10_6(double cx, double cy, double r, int which);
// Red dots at all points 1 to 11 (plan and front), then (AllPoints10_6)
// their bars and labels (with the offsets of steps 18-19 when late).
void AllPoints10_6(bool late);
void AllDots10_6();
// Steps 18-21: the line of intersection, its visibility, the final picture.
void Illustration10_6Line(int step);
