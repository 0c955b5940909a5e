// Illustration 2.17, sphere, cylinder and cone: the helpers that its three
// parts share (illustration2_17.cpp, _cylinders.cpp, _cone.cpp).
//
// Each part keeps its points in design units, in tables of its own drawn
// through views; pens and brushes are the palette's (kit/palette.h).
#pragma once

#include <initializer_list>

#include "chapters/ch02/ch02_part2.h"
#include "kit/drawing.h"
#include "kit/space.h"

namespace sphere_cylinder_cone {

// The illustration's title: its caption and its card's.
constexpr const char* Title = "2.17  Сфера,  цилиндр,  конус";

constexpr Pen CentrePen = DashDotPen(Black);
constexpr Pen ProjectingPen = ThinPen(DarkGreen);
constexpr Pen ConstantPen = ThickPen(Black);
// A point's dot (as Dot(i, Red) draws it), and the dot of a point hidden
// behind another.
constexpr Pen PointPen = ThinPen(Red);
constexpr Brush PointBrush = ColorBrush(Red), HiddenPointBrush = ColorBrush(White);
// The open dot of a point the construction passes through (a generator's
// or a parallel's end, a point carried from view to view).
constexpr Pen OpenDotPen = ThinPen(DarkBlue);
constexpr Brush OpenDotBrush = ColorBrush(White);

// The parts of page 6 (the point A on the upright cylinder), the number
// Text2_17Page6 takes, in the order the steps print them: the task, the
// generator through A with its two competing answers in the top view, and
// the two in the profile view.
enum CylinderPointPart : int { MissingProjectionsOfA, ByGeneratorThroughA, CompetingInProfile };

// The steps of the cylinders (_cylinders.cpp) and of the cones (_cone.cpp),
// in the order of the step table (illustration2_17.cpp).
void UprightCylinder(), FrontOfAOnCylinder(), GeneratorThroughAPage(), PlansOfA(), ProfileLink(), ProfileLinksOfA(),
    ProfilesOfA();
void InclinedSetUp(), FrontOfAOnInclinedCylinder(), GeneratorThroughAInFront(), GeneratorEndsInPlan(),
    GeneratorsInPlan(), PlansOfAOnInclinedCylinder(), FrontOfB();
void GeneratorThroughBInFront(), GeneratorEndsOfBInPlan(), HiddenGeneratorsInPlan(), PlansOfB(), FirstCone(),
    ConeGenerators(), ConeParallels();
void SecondConeForGenerator(), GeneratorThroughAInFrontOfCone(), GeneratorThroughAInPlanOfCone(), PlansOfAByGenerator(),
    SecondConeForParallel(), ParallelThroughAInFrontOfCone(), ParallelThroughAInPlanOfCone(), PlansOfAByParallel();

}  // namespace sphere_cylinder_cone
