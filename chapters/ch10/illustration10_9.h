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
// The point table's entries both files use: the outline points A'' to D''
// (tx, tz; ty the plans); where the cone's plan outline crosses the dome's
// base (tx, ty), the first one's x and front reused for the touching
// point of the smallest sphere; the slope pairs (tx, ty) that bound the
// visible arcs of the dome's plan, right and left meridian arcs; the points
// of change of visibility on the cone's plan outline.
enum : int {
    OutlineA,
    OutlineB,
    OutlineC,
    OutlineD,
    PlanCross1,
    PlanCross2,
    SmallestTouch = PlanCross1,
    PlanArcSlopes = 23,
    RightArcSlopes,
    LeftArcSlopes,
    Visibility1 = 50,
    Visibility2,
};
extern double DomeAxisX, PlanCentreY, SpheresCentreY;
extern double RightArcCentreX, MeridianCentreY, MeridianRadius;
extern double ConeLeftX, ConeLeftY, LeftRimDX, LeftRimDY, UpperGeneratorSlope;
extern double LargestRadius, SmallestRadius, SphereSpacing;

// Marks of radius r at every point found so far (the outline points, the
// points of change of visibility, the points of the spheres shown), in
// the pen and brush given.
void AllMarks(double r, Pen pen, Brush brush);
// The dome and the cone with their axes: mode 0 their whole outlines, 1
// with the hidden parts dashed at the outline points, 2 besides with the
// cone's plan outline broken where the dome covers it.
void DrawFigure(int mode);
}  // namespace ill10_9
// Steps 30-31: the line of intersection and the final picture.
void Illustration10_9Line(int step);
