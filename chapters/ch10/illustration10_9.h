// Illustration 10.9: what its two files share: the givens, the table of
// points, and what the construction finds (design units, but for the
// line's branches, drawn at their whole device pixels).
#pragma once

#include "kit/checked.h"
#include "kit/palette.h"
#include "kit/point.h"
#include "kit/space.h"
#include "platform/win.h"

#include <array>

namespace concentric_spheres {

// ----------------------------------------------------------------- givens
// The dome: its meridian's two arcs of one radius (centres on one line in
// the front view, the right arc's left of the left arc's), the plan's
// centre line; the dome's base radius and axis follow from the arcs.
constexpr double RightArcCentreX = 45, LeftArcCentreX = 450, MeridianCentreY = 275, MeridianRadius = 335;
constexpr double PlanCentreY = 420;
constexpr double DomeBaseRadius = (RightArcCentreX - LeftArcCentreX) * 0.5 + MeridianRadius;
constexpr double DomeAxisX = RightArcCentreX + MeridianRadius - DomeBaseRadius;
// The truncated cone with a horizontal axis: the centres of its ends in the
// front view and their radii; its rims stand upright.  The spheres are
// centred where its axis crosses the dome's, O''.
constexpr Pt ConeLeftCentre = {30, 140}, ConeRightCentre = {415, 140};
constexpr double ConeLeftRadius = 60, ConeRightRadius = 90;
constexpr double SpheresCentreY = ConeLeftCentre.y;
constexpr Pt LeftRimTop = {ConeLeftCentre.x, ConeLeftCentre.y - ConeLeftRadius};
constexpr Pt LeftRimBottom = {ConeLeftCentre.x, ConeLeftCentre.y + ConeLeftRadius};
constexpr Pt RightRimTop = {ConeRightCentre.x, ConeRightCentre.y - ConeRightRadius};
constexpr Pt RightRimBottom = {ConeRightCentre.x, ConeRightCentre.y + ConeRightRadius};
// The slope of the cone's upper contour generator in the front view (the
// far one's in the plan is the same).
constexpr double UpperGeneratorSlope = (LeftRimTop.y - RightRimTop.y) / (LeftRimTop.x - RightRimTop.x);
// The five spheres shown stand this share of the range of radii apart
// (sphere k at Rmax less SphereSteps[k] spacings, the fifth at Rmin); the
// line's sweeps, this finer share.
constexpr double CoarseSpacingShare = 0.12, FineSpacingShare = 0.01;
constexpr int ShownSpheres = 5;
constexpr double SphereSteps[ShownSpheres - 1] = {1, 3, 5, 7.6};

// ------------------------------------------------------------------ points
// The drawing's points in space (x; y in the plan; z the front view's
// design y): the outline points A'' to D'' (their plans on the centre
// line); where the cone's far plan outline crosses the dome's base (plan);
// the point where the smallest sphere touches the dome's meridian (front);
// the points of change of visibility G and H on the cone's far plan
// outline, at the height of the cone's axis.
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

// One of the five spheres shown, about the spheres' centre: its radius;
// where it meets the dome's right meridian in the front view, the height
// of the dome's parallel on it, whose left end mirrors that point about
// the dome's axis; whether it cuts the cone (each does in the figure as
// designed: one that does not has no cone circles and no points of the
// line); and the cone's two circles on it.
struct ShownSphere {
    // A circle of the cone on the sphere: in the front view a vertical
    // segment from its end on the cone's upper generator to its mirror
    // below the cone's axis (bottomZ); the point of the line where the
    // dome's parallel crosses it lies at x, and in the plan at planY (its
    // mirror below the centre line is the other point).
    struct ConeCircle {
        Pt top;
        double bottomZ, planY;
    };
    double radius;
    Pt meridianPoint;
    bool meetsCone;
    ConeCircle first, second;
    double ParallelLeftX() const { return 2 * DomeAxisX - meridianPoint.x; }
    // The point of the line on a circle, in the front view.
    Pt FrontPoint(const ConeCircle& c) const { return {c.top.x, meridianPoint.y}; }
};

// A branch of the line as the sweep samples it: its points in the front
// view and in the plan halves above and below the centre line, the first
// count of each.
constexpr int StretchPoints = 150;
struct LineBranch {
    std::array<Pt, StretchPoints> frontal{}, upper{}, lower{};
    int count = 0;
};

// ------------------------------------------------------------ construction
// What the construction finds besides its points.  The dome's top and the
// slope to it from the right arc's centre; whether the cone's far plan
// outline crosses the dome's base (E and F exist) and, when it does not,
// whether the whole base lies under the cone's plan; whether that outline
// meets the dome's parallel at the height of the cone's axis (G and H
// exist: else the outline stays outside the dome and the line has no
// points of change of visibility), and that parallel's radius; the slopes
// from the arcs' centres that bound the visible pieces (of the base at E
// and F, zero when the outline misses it; of the right meridian arc at C''
// and D'', of the left one at A'' and B''); the largest and smallest
// sphere, the five spheres shown and the two branches of the line (on the
// cone's circles right and left of the dome's axis, from C'' and A'').
struct Construction {
    double domeTopY, meridianTopSlope;
    bool baseCrossed, baseUnderCone, visibilityFound;
    double axisLevelParallelRadius;
    double slopeE, slopeF, slopeC, slopeD, slopeA, slopeB;
    double largestRadius, smallestRadius;
    std::array<ShownSphere, ShownSpheres> spheres;
    LineBranch branch1, branch2;
};
extern const Construction Built;
// The branch on the cone's circle right of the dome's axis (from C'') or
// left of it (from A''), from the spheres of f (illustration10_9_line.cpp).
LineBranch BuildBranch(const Construction& f, bool right);

// Marks of radius r at every point found so far (the outline points, the
// points of change of visibility, the points of the first `spheresShown`
// spheres), in the pen and brush given.
void AllMarks(double r, Pen pen, Brush brush, int spheresShown);
// The dome and the cone with their axes: mode 0 their whole outlines, 1
// with the hidden parts dashed at the outline points, 2 besides with the
// cone's plan outline broken where the dome covers it.
void DrawFigure(int mode);
// The two presses of the line of intersection: the line, then the final
// picture.
void DrawIntersectionLine();
}  // namespace concentric_spheres
