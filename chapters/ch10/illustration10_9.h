// Illustration 10.9: what its two files share.  Device pixels throughout.
#pragma once

// Marks of radius r at every point found so far (the outline points, the
// points of change of visibility, the points of the spheres shown), in
// ThinPen pen and ColorBrush brush.
void AllMarks10_9(double r, int pen, int brush);
// Steps 30-31: the line of intersection and the final picture.
void Illustration10_9Line(int step);
