// The frame of the chapter: for its cone problems 10.1 and 10.2 the cone,
// the centre of the surface it meets, the points where that surface's
// contour meets the cone's right generator and the dots of the points found;
// for its exercise 10.24 the shuffle of the answer rows.
#pragma once

#include "kit/checked.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <span>
#include "platform/win.h"

namespace ch10 {
// The entries every table of the cone problems 10.1 and 10.2 begins with:
// the cone's apex (its plan and front view), the ends of its base on the
// axis (x), the centre of the second surface, and the points A and B where
// that surface's contour meets the cone's right generator (front view; their
// plan on the level of the apex's plan).  A problem's own entries follow
// from ConeEntries on.
enum : int { Apex, BaseLeft, BaseRight, SurfaceCentre, ContourA, ContourB, ConeEntries };
// The radius of the cone's base and of the second surface, design units.
constexpr double ConeRadius = 120, SurfaceRadius = 100;
}  // namespace ch10

// The cone and the centre of the second surface placed in a two-view table
// (plan and front share their x) over the axis at design height axisY, and
// the contour points A and B (the slopes of the cone's generators are the
// front view's Slope from Apex to BaseLeft or BaseRight).
void PlaceConeAndContourPoints(const View& plan, const View& front, double axisY);

// The x at which the cone's front generator from the apex to baseEnd
// (BaseLeft or BaseRight) reaches the height h: an end of the cone's
// parallel there.
double GeneratorXAtHeight(const View& front, int baseEnd, double h);

// Dots of 3 design units in the current pen and brush at the contour points
// A and B in both views.
void ContourPointDots(const View& plan, const View& front);

// Dots of 3 design units in the current pen and brush at section points
// (free design points of either view).
void SectionPointDots(const View& d, std::span<const Pt> points);

// The link lines of A and B taken away (ThinPen(White)) from their frontal
// views down to the plan.
void WipeEndLinks(const View& plan, const View& front);
