// Illustration 10.6: what its two files share.  Design units; the drawing
// routines scale x by ScaleX and y by ScaleY.
#pragma once

// DrawEllipseArcBetweenSlopes with slopes 0 on the circle (cx, cy, r):
// which 1 the upper half, 0 the whole circle.
void HalfCircle10_6(double cx, double cy, double r, int which);
// Red dots at all points 1 to 11 (plan and front), then (AllPoints10_6)
// their bars and labels (with the offsets of steps 18-19 when late).
void AllPoints10_6(bool late);
void AllDots10_6();
// Steps 18-21: the line of intersection, its visibility, the final picture.
void Illustration10_6Line(int step);
