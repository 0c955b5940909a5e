// Chapter 15, linear perspective: the cards, the step functions and the
// text pages of illustrations 15.32 and 15.33.
#pragma once

#include "browser/browser.h"
#include "chapters/ch15/frame.h"
#include "kit/kit.h"
#include "kit/space.h"

#include "platform/win.h"

// ---------------------------------------------------------------- cards
void Card15_32();
void Card15_33();

// ------------------------------------------------------- step functions
void Illustration15_32();
void Illustration15_33();
// The own points of 15.32's third case (the frontal square through A) and
// of its eighth (the right angle on the segment AB), as the tests read
// them.
namespace right_angles {
namespace frontal_square {
enum : int {
    P,
    LineStart,
    A,
    PlaneTopLeft,
    PlaneBottomRight,
    Perp1Start,
    Perp1End,
    Perp2Start,
    Perp2End,
    Perp3Start,
    Perp3End,
    PointCount
};
// Its points, as the tests read them.
const Drawing& Points();
}  // namespace frontal_square
namespace segment_ab {
// clang-format off
enum : int {
    P, D, U, A, B, E, F, C, NRay0, NRay1, NRay2, NRay3, NRay4, NRay5, NPlaneTop, NPlaneBottom, NLine, NLineMark,
    NLineEnd, Base1Level, T, ADrop, T2, PointCount
};
// clang-format on
// Its points, as the tests read them.
const Drawing& Points();
}  // namespace segment_ab
}  // namespace right_angles
// The points of the problem on the screen (each problem keeps a table of
// its own), as the tests read them.
namespace further_perspective_problems {
const Drawing& Points();
// Problem 3's points: P, D, A, B, C, A1, B1, C1, E, F (E1, F1 below them
// on h); M, O, S double bar, S bar, the left end of k; the corner marks at
// M, at S double bar and at P.
namespace problem3 {
// clang-format off
enum : int {
    P, D, A, B, C, A1, B1, C1, E, F,
    M, O, SDoubleBar, SBar, BaseLeft,
    MCorner1, MCorner2, MCorner3, SCorner1, SCorner2, SCorner3, PCorner1, PCorner2, PCorner3, PointCount
};
// clang-format on
}  // namespace problem3
// Problem 4's points: the base point (its y is h), A, B, C, G; 1, 2, O, 3,
// D, S bar; the ends of the two 45-degree arcs: the first on S bar 1 and
// S bar 3, the second across S bar 1 and on S bar 3.
namespace problem4 {
// clang-format off
enum : int {
    HorizonMark, A, B, C, G,
    Point1, Point2, O, Point3, D, SBar,
    FirstArcOn1, FirstArcOn3, SecondArcAcross, SecondArcOn3, PointCount
};
// clang-format on
}  // namespace problem4
}  // namespace further_perspective_problems

// ------------------------------------------------------------ text pages
void Text15_32Page1();
void Text15_32Page2();
void Text15_32Page3();
void Text15_32Page4();
void Text15_32Page5();
void Text15_32Page6();
void Text15_32Page7();
void Text15_32Page8();
void Text15_32Page9();
void Text15_32Page10();
void Text15_32Page11();
void Text15_32Page12();
void Text15_32Page13();
void Text15_32Page14();
void Text15_32Page15();
void Text15_33Page1();
void Text15_33Page2();
void Text15_33Page3();
void Text15_33Page4();
void Text15_33Page5();
void Text15_33Page6();
void Text15_33Page7();
