// Illustration 10.9, steps 30-31: the line of intersection of the dome and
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

using namespace ill10_9;

namespace ill10_9 {
LineBranch Branch1, Branch2;
}  // namespace ill10_9

namespace {

// A hundred radius steps between Rmax and Rmin: the sweeps take the 99
// radii strictly between them, counted so that neither end enters twice.
constexpr int SweepRadii = 99;
using Branch = LineBranch;

// The figure is in design units (the table and the values of
// illustration10_9.h), the branches' points too, drawn through their whole
// device pixels.
const View d(DesignUnits, P, Projection::Plan);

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
    const Crossings sphereOnMeridian = IntersectCircles({DomeAxisX, SpheresCentreY}, R,
                                                        {RightArcCentreX, MeridianCentreY}, MeridianRadius);
    if (sphereOnMeridian.count == 0) return;
    // Where the sphere meets the dome's meridian (its parallel there), and
    // the cone's contour generator (its circle there), front view.
    const Pt onParallel = lowerParallel ? sphereOnMeridian.b : sphereOnMeridian.a;
    const double parallelRadius = std::fabs(DomeAxisX - onParallel.x);
    const Crossings cone = IntersectLineCircle({DomeAxisX, SpheresCentreY}, R,
                                               {ConeLeftX - LeftRimDX, ConeLeftY - LeftRimDY}, UpperGeneratorSlope);
    if (cone.count == 0) return;
    const Pt onCone = right ? cone.b : cone.a;
    const double yP = onParallel.y;
    if (!(onCone.y < yP && yP < 2 * SpheresCentreY - onCone.y)) return;
    const double dx = onCone.x - DomeAxisX;
    const double s = ClampedRoot(parallelRadius * parallelRadius - dx * dx);
    Append(b, onCone.x, yP, PlanCentreY - s, false);
}

void BuildBranch(Branch& b, bool right) {
    const int first = right ? OutlineC : OutlineA, last = right ? OutlineD : OutlineB;
    // The smallest sphere's point: on its first cone circle for the right
    // branch, on its second for the left.
    const ShownSphere& smallest = Spheres[4];
    const ShownSphere::ConeCircle& inscribed = right ? smallest.first : smallest.second;
    b.count = 0;
    Append(b, P[first].x, P[first].z, PlanCentreY, false);
    for (int k = 1; k <= SweepRadii; ++k) {
        const double radius = LargestRadius - k * SphereSpacing;
        SpherePoint(b, radius, right, SphereParallel::Lower);
    }
    if (smallest.meetsCone) Append(b, inscribed.top.x, P[SmallestTouch].z, inscribed.planY, false);
    for (int k = 1; k <= SweepRadii; ++k) {
        const double radius = SmallestRadius + k * SphereSpacing;
        SpherePoint(b, radius, right, SphereParallel::Upper);
    }
    Append(b, P[last].x, P[last].z, PlanCentreY, true);
}

// The plan polylines: the last 36 segments solid (the points on the upper
// half of the cone, seen from above), the rest dashed.
constexpr int SolidSegments = 36;
void PlanSolid(const Pt* line, int n) {
    if (n <= SolidSegments) d.PointPath(line, n + 1);
    else d.PointPath(line + n - SolidSegments, SolidSegments + 1);
}
void PlanDashed(const Pt* line, int n) {
    if (n > SolidSegments) d.PointPath(line, n - SolidSegments + 1);
}

}  // namespace

void ill10_9::DrawIntersectionLine() {
    const int n1 = Branch1.count - 1, n2 = Branch2.count - 1;
    // Twice: the line built and drawn, then the final picture.
    if (StepRepeat() == 0) {
        SphereSpacing = (LargestRadius - SmallestRadius) * 0.01;
        BuildBranch(Branch1, true);
        BuildBranch(Branch2, false);
        const int m1 = Branch1.count - 1, m2 = Branch2.count - 1;
        Select(ThickPen(DarkBlue));
        d.PointPath(Branch1.frontal.data(), m1 + 1);
        d.PointPath(Branch1.upper.data(), m1 + 1);
        d.PointPath(Branch1.lower.data(), m1 + 1);
        d.PointPath(Branch2.frontal.data(), m2 + 1);
        d.PointPath(Branch2.upper.data(), m2 + 1);
        d.PointPath(Branch2.lower.data(), m2 + 1);
        AllMarks(2, ThinPen(DarkBlue), ColorBrush(White));
        return;
    }
    ClearScreen();
    DrawFigure(2);
    Select(ThickPen(DarkBlue));
    d.PointPath(Branch1.frontal.data(), n1 + 1);
    d.PointPath(Branch2.frontal.data(), n2 + 1);
    PlanSolid(Branch1.upper.data(), n1);
    PlanSolid(Branch1.lower.data(), n1);
    PlanSolid(Branch2.upper.data(), n2);
    PlanSolid(Branch2.lower.data(), n2);
    Select(DashedPen(Blue));
    PlanDashed(Branch1.upper.data(), n1);
    PlanDashed(Branch1.lower.data(), n1);
    PlanDashed(Branch2.upper.data(), n2);
    PlanDashed(Branch2.lower.data(), n2);
    Text10_9Page1();
}
