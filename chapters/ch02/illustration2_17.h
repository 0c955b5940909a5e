// Illustration 2.17, sphere, cylinder and cone: the helpers that its three
// parts share (illustration2_17.cpp, _cylinders.cpp, _cone.cpp).
//
// Positions named x, y are device pixels (doubles, truncated where drawn);
// Sx(x) and Sy(y) turn design values into them.  Pens and brushes are
// the palette's (kit/palette.h).
#pragma once

#include <initializer_list>

#include "chapters/ch02/ch02_part2.h"
#include "kit/drawing.h"

namespace ill2_17 {

constexpr Pen CentrePen = DashDotPen(Black);
constexpr Pen ProjectingPen = ThinPen(DarkGreen);
constexpr Pen ConstantPen = ThickPen(Black);
constexpr Pen BarPen = ThinPen(Black);

// A line in a pen from design values (Line(pen, x1, y1, x2, y2) from
// device pixels).
void SegmentInDesignUnits(Pen pen, double x1, double y1, double x2, double y2);

// The steps of the cylinders 22-39 (_cylinders.cpp) and the cones 40-50
// (_cone.cpp).
void UprightCylinder(), FrontOfAOnCylinder(), GeneratorThroughAPage(), PlansOfA(), ProfileLink(), ProfileLinksOfA(),
    ProfilesOfA();
void InclinedSetUp(), FrontOfAOnInclinedCylinder(), GeneratorThroughAInFront(), GeneratorEndsInPlan(),
    GeneratorsInPlan(), PlansOfAOnInclinedCylinder(), FrontOfB();
void GeneratorThroughBInFront(), GeneratorEndsOfBInPlan(), HiddenGeneratorsInPlan(), PlansOfB(), FirstCone(),
    ConeGenerators(), ConeParallels();
void SecondConeForGenerator(), GeneratorThroughAInFrontOfCone(), GeneratorThroughAInPlanOfCone(), PlansOfAByGenerator(),
    SecondConeForParallel(), ParallelThroughAInFrontOfCone(), ParallelThroughAInPlanOfCone(), PlansOfAByParallel();

}  // namespace ill2_17
