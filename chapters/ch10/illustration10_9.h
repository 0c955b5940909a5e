// Illustration 10.9: what its two files share, in design units but for
// the line's branches (whole device pixels).
#pragma once

#include "kit/checked.h"
#include "kit/palette.h"
#include "kit/point.h"
#include "platform/win.h"

#include <array>

// Set by the set-up and steps 0-9, read by the spheres and the sweeps of
// step 30: the dome's axis (x) and the centre of its plan (y); the centre
// of the spheres on the axis in the front view; the dome's right meridian
// arc (centre and radius); the cone's left end (centre, and the offsets of
// its rim's upper end, which with UpperGeneratorSlope gives the upper
// contour generator); the largest and smallest sphere and the spacing of
// the radii between them (coarse for the five spheres shown, fine for the
// sweeps).
namespace ill10_9 {
// The drawing's own table of points, design units (X, Y the plan, Z the
// front view), and the entries both files use: the outline points A'' to D''
// (X, Z; Y the plans); where the cone's plan outline crosses the dome's
// base (X, Y); the point where the smallest sphere touches the dome's
// meridian (X, Z); the points of change of visibility on the cone's plan
// outline.
enum : int {
    OutlineA,
    OutlineB,
    OutlineC,
    OutlineD,
    PlanCross1,
    PlanCross2,
    SmallestTouch,
    Visibility1,
    Visibility2,
    PointCount,
};
extern PointTable<PointCount> P;
extern double DomeAxisX, PlanCentreY, SpheresCentreY;
extern double RightArcCentreX, MeridianCentreY, MeridianRadius;
extern double ConeLeftX, ConeLeftY, LeftRimDX, LeftRimDY, UpperGeneratorSlope;
extern double LargestRadius, SmallestRadius, SphereSpacing;
// One of the five spheres shown, about the spheres' centre: its radius;
// where it meets the dome's right meridian in the front view (x, z), the
// height of the dome's parallel on it, whose left end mirrors that point
// about the dome's axis; whether it cuts the cone (each does in the figure
// as designed: one that does not has no cone circles and no points of the
// line); and the cone's two circles on it.
struct ShownSphere {
    // A circle of the cone on the sphere: in the front view a vertical
    // segment from its end on the cone's upper generator (x, z) to its
    // mirror below the cone's axis (bottomZ); the point of the line where
    // the dome's parallel crosses it lies at x, and in the plan at planY
    // (its mirror below the centre line is the other point).
    struct ConeCircle {
        Pt top;
        double bottomZ, planY;
    };
    double radius;
    Pt meridianPoint;
    bool meetsCone;
    ConeCircle first, second;
    double ParallelLeftX(double axisX) const { return 2 * axisX - meridianPoint.x; }
    // The point of the line on a circle, in the front view.
    Pt FrontPoint(const ConeCircle& c) const { return {c.top.x, meridianPoint.y}; }
};
extern ShownSphere Spheres[5];

// The line's two branches, as step 30 samples them: the points stored so
// far (count) of each of its three stretches, the frontal view and the plan
// halves above and below the centre line (design units drawn at their
// whole device pixels; the first count of each are the branch's).
constexpr int StretchPoints = 150;
struct LineBranch {
    std::array<Pt, StretchPoints> frontal{}, upper{}, lower{};
    int count = 0;
};
// The branch on the cone's circle right of the dome's axis (from C'') and
// the one left of it (from A'').
extern LineBranch Branch1, Branch2;

// Marks of radius r at every point found so far (the outline points, the
// points of change of visibility, the points of the spheres shown), in
// the pen and brush given.
void AllMarks(double r, Pen pen, Brush brush);
// The dome and the cone with their axes: mode 0 their whole outlines, 1
// with the hidden parts dashed at the outline points, 2 besides with the
// cone's plan outline broken where the dome covers it.
void DrawFigure(int mode);
// The two presses of the line of intersection: the line, then the final
// picture.
void DrawIntersectionLine();
}  // namespace ill10_9
