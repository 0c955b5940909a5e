/*
 * Places the cone and second surface in a two-view table, from which the other functions here read
 * to interpolate along a generator and to dot or unlink A and B.
 */
#include "chapters/ch10/frame.h"

#include "kit/drawing.h"
#include "kit/kit.h"

#include <algorithm>
#include <array>
#include <utility>

using namespace ch10;

// Order matters: the apex and base ends must be stored before the slope and crossings are computed
// from them.
void PlaceConeAndContourPoints(const View& plan, const View& front, double axisY) {
    plan.Set(Apex, 180, axisY + 150);
    front.Set(Apex, 180, axisY - 230);
    front.Set(BaseLeft, 180 - ConeRadius, axisY);
    front.Set(BaseRight, 180 + ConeRadius, axisY);
    plan.Set(SurfaceCentre, 250, plan.Stored(Apex).y);
    front.Set(SurfaceCentre, 250, axisY - 110);
    const Pt apex = front.Stored(Apex);
    const Crossings contourAAndB = LineMeetsCircle(front.Stored(SurfaceCentre), SurfaceRadius, apex,
                                                   front.Slope(Apex, BaseRight));
    // A'' lies a unit below the crossing.
    front.Set(ContourA, contourAAndB.a + Pt{0, 1});
    front.Set(ContourB, contourAAndB.b);
    plan.Set(ContourA, contourAAndB.a.x, plan.Stored(Apex).y);
    plan.Set(ContourB, contourAAndB.b.x, plan.Stored(Apex).y);
}

// Inverts the generator's slope: with axisY 270 the apex is at (180, 40), so h = 155 gives x = 240
// for BaseRight and 120 for BaseLeft.
double GeneratorXAtHeight(const View& front, int baseEnd, double h) {
    return (h - front.Stored(Apex).y) / front.Slope(Apex, baseEnd) + front.Stored(Apex).x;
}

void ContourPointDots(const View& plan, const View& front) {
    front.Dots({ContourA, ContourB});
    plan.Dots({ContourA, ContourB});
}

void SectionPointDots(const View& d, std::span<const Pt> points) {
    for (const Pt& p : points) d.Dots({p});
}

// Overdraws in white, so EndLinksWiped redraws the dots afterwards.
void WipeEndLinks(const View& plan, const View& front) {
    TwoViewLink(ThinPen(White), front, plan, ContourA);
    TwoViewLink(ThinPen(White), front, plan, ContourB);
}
