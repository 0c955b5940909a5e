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
namespace perspective_reconstruction {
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
}  // namespace perspective_reconstruction
void Illustration15_28();
// The lengths 15.28's layout gives: the radius of the arc that gives the
// measuring point N, and the principal distance.
struct ReconstructionLengths {
    double measureRadius, principalDistance;
};
// Its constructions' own points, each scene a table of its own, as the
// tests read them.
namespace free_perspective_reconstruction {
// The layout: the horizon's start O, the vanishing points, the rectangle
// ABCE, the point 1 on CB at the height of E, K and the points 2, 3 on the
// frontal line, the ticks of PD (only an x) and of P1S1, 8, P1, D and N of
// the picture; the plan A'B'C'E', the points 3, 1, 1' of the division of
// B'C', the plan of the frontal line (the perpendicular's foot from A', its
// ends); the auxiliary frame at W (E') with 1', 1, 5, 4 copied and 4', 5'
// found; 4', 5', S1, 6', 7', the trace k in plan, 8', 9', P1 in plan.
namespace layout {
// clang-format off
enum : int {
    O, VanishL, VanishF, A, C, B, E, One, K, Two, Three, TickD, TickS, Eight, P1, Dist, N,
    A1, B1, C1, E1, PlanThree, PlanOne, PlanOnePrime, FrontalFoot, FrontalStart, FrontalEnd,
    W, CopyOnePrime, CopyOne, CopyFive, CopyFour, CopyFourPrime, CopyFivePrime,
    FourPrime, FivePrime, S1, Six, Seven, Trace1, Trace2, Eight1, Nine1, P1Plan, PointCount
};
// clang-format on
const Drawing& Points();
}  // namespace layout
// The facade below the plan, moved beside the building element: the wall's
// corners, the rectangular opening's and the triangular opening's corners.
namespace facade {
enum : int {
    FacadeE,
    FacadeC,
    FacadeTop,
    FacadeH,
    OpeningBottomLeft,
    OpeningBottomRight,
    OpeningTopRight,
    OpeningTopLeft,
    TriangleLeft,
    TriangleRight,
    TriangleApex,
    PointCount
};
const Drawing& Points();
}  // namespace facade
// The building element on the layout laid out again: the layout's h (O), L,
// F, A, C, B, E, k (Eight) and N moved; C+ and B+ on E-C and A-B produced,
// E-C brought onto the base line from N, the facade's widths there and on
// E-C, the height scale's top (only a y) and the heights carried to the
// vertical through C, the wall's top corners and the far end of its top
// edge, the lines of the face to F (their ends at E, the tops of the
// widths, their far ends), the openings' corners, the reveals' back
// corners.
namespace element {
// clang-format off
enum : int {
    O, VanishL, VanishF, A, C, B, E, Eight, N,
    CPlus, BPlus, EOnBase, COnBase, K1, K2, K3, OnEC1, OnEC2, OnEC3, HeightOnBase, CTop, C4, C5, C6, C7,
    ETop, Far, ATop, E4, E5, E6, E7, T1, T2, T3, R4, R5, R6, R7, Open1, Open2, Open3, Open4, Tri1, Tri2, TriApex,
    Back1, Back2, Back3, Back4, BTop, Back5, Back6, Back7, BackApex, Back8, Back9, Back10, PointCount
};
// clang-format on
const Drawing& Points();
}  // namespace element
// The scene laid out at the scale s: the given perspective, its plan, the
// construction of the viewpoint and the facade, into their tables, returning
// the radius |F 10| of the arc that gives the measuring point N and the
// principal distance.
ReconstructionLengths LayOutScene(double s);
}  // namespace free_perspective_reconstruction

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
