/*
 * Finds points on lines of a triangle in both views at once, one x serving plan and front, and
 * mends the drawing after a link line is wiped.
 */
#include "chapters/ch04/frame.h"

#include "chapters/ch04/ch04.h"

#include "kit/drawing.h"
#include "kit/space.h"
#include "kit/kit.h"

void PointOfLineAt(const View& plan, const View& front, int into, int a, int c, double x) {
    const Pt ap = plan.Stored(a), cp = plan.Stored(c), af = front.Stored(a), cf = front.Stored(c);
    // t is 0 at a and -1 at c, whose x must differ.
    const double t = (x - ap.x) / (ap.x - cp.x);
    plan.Set(into, x, ap.y + t * (ap.y - cp.y));
    front.Set(into, x, af.y + t * (af.y - cf.y));
}

// A and B must differ both in x and in plan y, as both differences end up as divisors.
void FrontalPointOnAB(const View& plan, const View& front, int into, int a, int b, int c) {
    const Pt ap = plan.Stored(a), bp = plan.Stored(b), af = front.Stored(a), bf = front.Stored(b);
    const double slopeABPlan = (ap.y - bp.y) / (ap.x - bp.x);
    const double slopeABFront = (af.y - bf.y) / (ap.x - bp.x);
    const double x = ap.x + (plan.Stored(c).y - ap.y) / slopeABPlan;
    plan.Set(into, x, plan.Stored(c).y);
    front.Set(into, x, af.y + (x - ap.x) * slopeABFront);
}

void WipeLink(const View& plan, const View& front, int p, int onAC, double axisY) {
    // White goes first, or it would cover the pieces and axis redrawn below.
    Select(ThinPen(White));
    TwoViewLink(front, plan, p);
    Select(PlaneQuadPen);
    front.Line(p, onAC);
    plan.Line(p, onAC);
    front.ProjectionAxis(axisY, 400);
}
