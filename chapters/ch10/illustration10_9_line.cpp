// Illustration 10.9, the last two steps (LineOfIntersection): the line of
// intersection of the dome and
// the cone from a sweep of sphere radii down from Rmax to Rmin and back up,
// in two branches (on the cone's circles right and left of the dome's
// axis), each in three stretches: frontal view, plan half above and plan
// half below the centre line.  Then the final picture with its visibility.
#include "chapters/ch10/ch10.h"
#include "chapters/ch10/frame.h"
#include "chapters/ch10/illustration10_9.h"

#include <cmath>
#include "kit/drawing.h"
#include "kit/space.h"

using namespace concentric_spheres;

namespace {

// A hundred radius steps between Rmax and Rmin: the sweeps take the 99
// radii strictly between them, counted so that neither end enters twice.
constexpr int SweepRadii = 99;
using Branch = LineBranch;

// The branches' points are design units, each drawn where the view places
// it.
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);

// Appends a point (frontal x, y; plan y of the upper half), leaving room
// for the branch's last point.
void Append(Branch& b, double x, double y, double planY, bool last) {
    if (!last && b.count >= StretchPoints - 1) return;
    b.frontal[b.count] = {x, y};
    b.upper[b.count] = {x, planY};
    b.lower[b.count] = {x, 2 * PlanCentreY - planY};
    ++b.count;
}

// Which parallel of a sphere a point of the branch lies on: the lower while
// the spheres shrink, the upper while they grow.
enum class SphereParallel { Lower, Upper };

// The point of the sphere of radius R on the branch (right: the cone's
// right circle), on the parallel `parallel`.
void SpherePoint(Branch& b, double R, bool right, SphereParallel parallel) {
    const bool lowerParallel = parallel == SphereParallel::Lower;
    const Crossings sphereOnMeridian = CircleMeetsCircle({DomeAxisX, SpheresCentreY}, R,
                                                         {RightArcCentreX, MeridianCentreY}, MeridianRadius);
    if (sphereOnMeridian.count == 0) return;
    // Where the sphere meets the dome's meridian (its parallel there), and
    // the cone's contour generator (its circle there), front view.
    const Pt onParallel = lowerParallel ? sphereOnMeridian.b : sphereOnMeridian.a;
    const double parallelRadius = std::fabs(DomeAxisX - onParallel.x);
    const Crossings cone = LineMeetsCircle({DomeAxisX, SpheresCentreY}, R, LeftRimTop, UpperGeneratorSlope);
    if (cone.count == 0) return;
    const Pt onCone = right ? cone.b : cone.a;
    const double yP = onParallel.y;
    if (!(onCone.y < yP && yP < 2 * SpheresCentreY - onCone.y)) return;
    const double dx = onCone.x - DomeAxisX;
    const double s = ClampedRoot(parallelRadius * parallelRadius - dx * dx);
    Append(b, onCone.x, yP, PlanCentreY - s, false);
}

}  // namespace

// From C'' or A'' down the sweep of spheres to the smallest one's point and
// back up to D'' or B''.
LineBranch concentric_spheres::BuildBranch(const Construction& f, bool right) {
    Branch b;
    const int first = right ? OutlineC : OutlineA, last = right ? OutlineD : OutlineB;
    const double spacing = (f.largestRadius - f.smallestRadius) * FineSpacingShare;
    // The smallest sphere's point: on its first cone circle for the right
    // branch, on its second for the left.
    const ShownSphere& smallest = f.spheres[ShownSpheres - 1];
    const ShownSphere::ConeCircle& inscribed = right ? smallest.first : smallest.second;
    Append(b, P[first].x, P[first].z, PlanCentreY, false);
    for (int k = 1; k <= SweepRadii; ++k) {
        const double radius = f.largestRadius - k * spacing;
        SpherePoint(b, radius, right, SphereParallel::Lower);
    }
    if (smallest.meetsCone) Append(b, inscribed.top.x, P[SmallestTouch].z, inscribed.planY, false);
    for (int k = 1; k <= SweepRadii; ++k) {
        const double radius = f.smallestRadius + k * spacing;
        SpherePoint(b, radius, right, SphereParallel::Upper);
    }
    Append(b, P[last].x, P[last].z, PlanCentreY, true);
    return b;
}

namespace {

// The plan polylines: the last 36 segments solid (the points on the upper
// half of the cone, seen from above), the rest dashed.
constexpr int SolidSegments = 36;
void PlanSolid(const Pt* line, int n) {
    if (n <= SolidSegments) plan.Path(line, n + 1);
    else plan.Path(line + n - SolidSegments, SolidSegments + 1);
}
void PlanDashed(const Pt* line, int n) {
    if (n > SolidSegments) plan.Path(line, n - SolidSegments + 1);
}

}  // namespace

void concentric_spheres::DrawIntersectionLine() {
    const LineBranch &b1 = Built.branch1, &b2 = Built.branch2;
    const int n1 = b1.count - 1, n2 = b2.count - 1;
    // Twice: the line, then the final picture with its visibility.
    if (StepRepeat() == 0) {
        Select(ThickPen(DarkBlue));
        front.Path(b1.frontal.data(), n1 + 1);
        plan.Path(b1.upper.data(), n1 + 1);
        plan.Path(b1.lower.data(), n1 + 1);
        front.Path(b2.frontal.data(), n2 + 1);
        plan.Path(b2.upper.data(), n2 + 1);
        plan.Path(b2.lower.data(), n2 + 1);
        AllMarks(2, ThinPen(DarkBlue), ColorBrush(White), ShownSpheres);
        return;
    }
    ClearScreen();
    DrawFigure(2);
    Select(ThickPen(DarkBlue));
    front.Path(b1.frontal.data(), n1 + 1);
    front.Path(b2.frontal.data(), n2 + 1);
    PlanSolid(b1.upper.data(), n1);
    PlanSolid(b1.lower.data(), n1);
    PlanSolid(b2.upper.data(), n2);
    PlanSolid(b2.lower.data(), n2);
    Select(DashedPen(Blue));
    PlanDashed(b1.upper.data(), n1);
    PlanDashed(b1.lower.data(), n1);
    PlanDashed(b2.upper.data(), n2);
    PlanDashed(b2.lower.data(), n2);
    Text10_9Page1();
}
