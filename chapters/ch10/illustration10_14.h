// Illustration 10.14: the names of its points, which its file constructs
// and draws and its test (tests/ch10b_constructions.cpp) reads; the
// points' table itself and the givens stand in illustration10_14.cpp.
#pragma once

#include "kit/space.h"

namespace oblique_cylinders {
// The auxiliary planes shown one by one between the two limiting planes,
// and the planes of the sweep that draws the whole line.
constexpr int ShownPlanes = 5;
constexpr int DensePlanes = 182;
// The drawing's points in space: x; y in the plan, below the projection
// axis; z in the front view, above it.
enum : int {
    // The first cylinder: the centres of its lower base and of its top, and
    // the ends A, B of its plan's two outline generators on them.
    Base1Centre,
    Top1Centre,
    Base1A,
    Base1B,
    Top1A,
    Top1B,
    // The second cylinder, the same way.
    Base2Centre,
    Top2Centre,
    Base2A,
    Base2B,
    Top2A,
    Top2B,
    // In the plan alone: where the second's outline B passes under the
    // first's outline B, and where it comes out from under the first's top.
    ContourCross,
    Top1Cross,
    // The point L, and the traces K1, K2 of the lines through it parallel
    // to the generators of the first and of the second cylinder.
    PointL,
    TraceK1,
    TraceK2,
    // In the plan alone: the ends of the trace m0 of a plane parallel to
    // the directing plane.
    TraceM,
    TraceMEnd,
    // The limiting planes, the first and the second: where each touches
    // the second base (3') and where it cuts the first base (1', 2').
    Limit1Touch,
    Limit1Point1,
    Limit1Point2,
    Limit2Touch,
    Limit2Point1,
    Limit2Point2,
    // The ends of the line's two branches, on the second limiting plane.
    Branch1End,
    Branch2End,
    SingleCount,
};
// Each shown plane's points: where its trace crosses the vertical through
// the first touch point (TraceAt), where it cuts the first base (Cut1 and
// Cut2, as 1' and 2') and the second (Cut3 and Cut4, as 3' and 4').
constexpr PointFamily TraceAt{SingleCount, ShownPlanes}, Cut1{TraceAt.End(), ShownPlanes},
    Cut2{Cut1.End(), ShownPlanes}, Cut3{Cut2.End(), ShownPlanes}, Cut4{Cut3.End(), ShownPlanes};
// The line's two branches, on the first cylinder's generators through 1'
// and through 2': the crossing on the first limiting plane, then two a shown
// plane, with the second cylinder's generators through 3' and through 4'.
constexpr PointFamily Branch1{Cut4.End(), 1 + 2 * ShownPlanes}, Branch2{Branch1.End(), 1 + 2 * ShownPlanes};
// The whole line from the sweep: four chains of crossings (the generator
// through 1' or 2' with that through 3' or 4'), each a crossing on every
// one of the DensePlanes planes that step evenly from the first limiting
// plane to the second; a chain runs from its branch's point on the first
// limiting plane through them to its branch's end.
constexpr PointFamily Chain13{Branch2.End(), DensePlanes}, Chain23{Chain13.End(), DensePlanes},
    Chain14{Chain23.End(), DensePlanes}, Chain24{Chain14.End(), DensePlanes};
extern PointTable<Chain24.End()> P;
// The slope of the directing plane's trace K1 K2 in the plan, which every
// auxiliary plane's trace follows.
double TraceSlope();
}  // namespace oblique_cylinders
