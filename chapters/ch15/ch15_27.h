// Chapter 15, linear perspective: the cards, the step functions and the
// text pages of illustrations 15.27 and 15.28, the reconstruction of a
// perspective.
#pragma once

#include "browser/browser.h"
#include "chapters/ch15/frame.h"
#include "kit/kit.h"
#include "kit/space.h"

#include "platform/win.h"

// ---------------------------------------------------------------- cards
void Card15_27();
void Card15_28();

// ------------------------------------------------------- step functions
void Illustration15_27();
// Its constructions' own points, each scene a table of its own, as the
// tests read them.
namespace ill15_27 {
// The quadrilateral taken as a parallelogram or a square, and its plan:
// the horizon's ends (HorizonEnd only an x), the vanishing points L and F,
// the quadrilateral ABCE; the point 1 on BC at the height of E, B, C and 1
// moved right and projected from K onto the frontal line through 1 (the
// points 2 and 3); 8 and P1 of the picture.  The plan A'B'C'E' (A1 ...
// E1), the points 3, 1 and 1' of the division of B'C', the plan of the
// frontal line E'1' (the foot of the perpendicular from A', its ends); the
// auxiliary drawing (E', 1', 1, 5, 4 copied, 4' and 5' found); 4', 5', S1,
// 6', 7', the picture base k in plan, 8', 9', P1 in plan.
namespace quadrilateral {
// clang-format off
enum : int {
    HorizonStart, HorizonEnd, VanishL, VanishF, A, C, B, E, One, BMoved, K, CMoved, OneMoved, Two, Three, Eight, P1,
    A1, B1, C1, E1, PlanThree, PlanOne, PlanOnePrime, FrontalFoot, FrontalStart, FrontalEnd,
    CopyE, CopyOnePrime, CopyOne, CopyFive, CopyFour, CopyFourPrime, CopyFivePrime,
    FourPrime, FivePrime, S1, SixPrime, SevenPrime, PlanBaseStart, PlanBaseEnd, EightPrime, NinePrime,
    P1Plan, PointCount
};
// clang-format on
const Drawing& Points();
}  // namespace quadrilateral
// The cone on its base ellipse: the horizon's ends (HorizonEnd only an x),
// P, the ellipse's centre and the end of its axis, the points where the
// tangents touch it, the trapezium EACB of the tangents, the distance point
// D; E and C carried along the rays from P onto the picture base;
// OneAndHeight holds the x of the point 1 on the base and the y of the
// height's top; the base's centre 0 and ApexLevel (only a y); the bars of
// 2R and H; the ends of the outline generators on the ellipse.  Then the
// plan of the square E'A'B'C' of the tangents, S1, E1 and C1 on the rays
// from S1, the plan O1 of the base's centre and Plan1 (only an x), the
// point 1 on the picture base.
namespace cone {
// clang-format off
enum : int {
    HorizonStart, HorizonEnd, P, Centre, AxisEnd, TouchC, TouchD, TouchB, TouchA, ConeE, ConeA, ConeC, ConeB, D,
    EBeyond, CBeyond, OneAndHeight, BaseCentre, ApexLevel, RadiusBarStart, RadiusBarEnd, HeightBarStart, HeightBarEnd,
    GeneratorEnd1, GeneratorEnd2, PlanE, PlanA, PlanB, PlanC, PlanS, PlanE1, PlanC1, PlanO, Plan1, PointCount
};
// clang-format on
const Drawing& Points();
}  // namespace cone
}  // namespace ill15_27
void Illustration15_28();
// The lengths 15.28's layout gives: the radius of the arc that gives the
// measuring point N, and the principal distance.
struct ReconstructionLengths {
    double measureRadius, principalDistance;
};
// Its construction's own points, as the tests read them.
namespace ill15_28 {
const Drawing& Points();
// The scene laid out at the scale s: the given perspective, its plan, the
// construction of the viewpoint and the facade, into its table, returning
// the radius |F 10| of the arc that gives the measuring point N and the
// principal distance.
ReconstructionLengths LayOutScene(double s);
}  // namespace ill15_28

// ------------------------------------------------------------ text pages
void Text15_27Page1();
void Text15_27Page2();
void Text15_27Page3();
void Text15_27Page4();
void Text15_27Page5();
void Text15_27Page6();
void Text15_27Page7();
void Text15_27Page8();
void Text15_27Page9();
void Text15_27Page10();
void Text15_27Page11();
void Text15_27Page12();
void Text15_27Page13();
void Text15_27Page14();
void Text15_27Page15();
void Text15_28Page1();
void Text15_28Page2();
void Text15_28Page3();
