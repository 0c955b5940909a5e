// The frame of the chapter: for its cone problems 10.1 and 10.2 the cone,
// the centre of the surface it meets, the points where that surface's
// contour meets the cone's right generator and the dots of the points found;
// the samples of the lines of intersection in whole device pixels; for its
// exercise 10.24 the shuffle of the answer rows.
#pragma once

#include "kit/checked.h"
#include "platform/win.h"

// The cone of 10.1 and 10.2 (Apex, its base from BaseLeft to BaseRight on
// the axis, radius ConeRadius) and the centre of the second surface
// (SurfaceCentre, radius SurfaceRadius), in device pixels from OriginY; the
// slopes of the cone's frontal generators (LeftGeneratorSlope,
// RightGeneratorSlope) and the points ContourA and ContourB where the
// circle of radius SurfaceRadius about SurfaceCentre'' meets the right one.
// The four values are set here and read by the level-plane solvers and the
// figures of both illustrations.
void PlaceConeAndContourPoints();
namespace ch10 {
// The point table's entries both illustrations share: the cone's apex
// (tx; ty its plan, tz its front view), the ends of its base on the axis
// (x), the centre of the second surface, and the points A and B where that
// surface's contour meets the cone's right generator.
enum : int { Apex, BaseLeft, BaseRight, SurfaceCentre, ContourA = 10, ContourB };
extern double ConeRadius, SurfaceRadius;
extern double LeftGeneratorSlope, RightGeneratorSlope;
}  // namespace ch10

// Dots of 3 design units (the float product 3 * ScaleY) in the current pen
// and brush: at the contour points ContourA and ContourB in both views
// (ContourPointDots), and at the first `count` section points of an
// illustration's list (SectionPointDots).
void ContourPointDots();
void SectionPointDots(const POINT* points, int count);

// The link lines of ContourA and ContourB taken away (ThinPen(White)) from their
// frontal views down to the plan.
void WipeEndLinks();

// The answer rows 1 to n in the order of their keys keys[1..n], the
// largest first: keys and Answers.rowTop swapped pairwise.
void SortRowsByKeys(CheckedArray<double, 9>& keys, int n);

// A sample of a sampled line, in whole device pixels: from device pixels
// (DeviceSample) or from design units (DesignSample).
POINT DeviceSample(double x, double y);
POINT DesignSample(double x, double y);
