// Illustration 10.6: what its two files share.  Design units; the drawing
// routines scale x by ScaleX and y by ScaleY.
#pragma once

// Set by step 0 and read by every step of both files: the torus's centre
// in the front view and the radii of its outer and inner circles there;
// the plan circles of its two tubes (centres at TubeLeftX and TubeRightX on
// the line TubePlanY, radius TubeRadius); the cylinder's plan circle.
namespace ill10_6 {
// The point table's entries of the points 1 to 11 (tx, ty the plan; tz the
// front, the Second entries' tz on the second section circle): 5 and 6 lie
// on the cylinder's contour generators (tx their x, ty of Point5 the
// cylinder's top in the front view), 11 on its axis (ty the plan).
enum : int {
    Point5,
    Point6,
    Point6Second,
    Point2 = 10,
    Point1,
    Point3,
    Point4,
    Point4Second,
    Point7,
    Point8,
    Point8Second,
    Point9,
    Point10,
    Point10Second,
    Point11,
    Point11Second,
};
extern double TorusCentreX, TorusCentreY, TorusOuterRadius, TorusInnerRadius;
extern double TubeLeftX, TubeRightX, TubePlanY, TubeRadius;
extern double CylinderX, CylinderY, CylinderRadius;

// DrawEllipseArcBetweenSlopes with slopes 0 on the circle (cx, cy, r):
// which 1 the upper half, 0 the whole circle.
void HalfCircle(double cx, double cy, double r, int which);
// Red dots at all points 1 to 11 (plan and front), then (AllPoints)
// their bars and labels (with the offsets of steps 18-19 when late).
void AllPoints(bool late);
void AllDots();
// The torus, the cylinder and their axes.
void DrawFigure();
}  // namespace ill10_6

// Steps 18-21: the line of intersection, its visibility, the final picture.
void Illustration10_6Line(int step);
