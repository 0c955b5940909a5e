// Chapter 15, linear perspective: the cards, the step functions and the
// text pages of illustrations 15.10 to 15.19.
#pragma once

#include "browser/browser.h"
#include "chapters/ch15/frame.h"
#include "kit/kit.h"

#include "platform/win.h"

// ---------------------------------------------------------------- cards
void Card15_10();
void Card15_11();
void Card15_12();
void Card15_13();
void Card15_14();
void Card15_15();
void Card15_16();
void Card15_17();
void Card15_18();
void Card15_19();

// ------------------------------------------------------- step functions
void Illustration15_10();
void Illustration15_11();
void Illustration15_12();
void Illustration15_13();
void Illustration15_14();
void Illustration15_15();
void Illustration15_16();
void Illustration15_17();
void Illustration15_18();
void Illustration15_19();

// ------------------------------------------------------------ text pages
void Text15_10Page1();
void Text15_10Page2();
void Text15_10Page3();
void Text15_10Page4();
void Text15_10Page5();
void Text15_10Page6();
void Text15_10Page7();
void Text15_10Page8();
void Text15_11Page1();
void Text15_11Page2();
void Text15_11Page3();
void Text15_11Page4();
void Text15_12Page1();
void Text15_12Page2();
void Text15_12Page3();
void Text15_12Page4();
void Text15_13Page1();
void Text15_13Page2();
void Text15_13Page3();
void Text15_13Page4();
void Text15_13Page5();
void Text15_13Page6();
void Text15_14Page1();
void Text15_14Page2();
void Text15_14Page3();
void Text15_14Page4();
void Text15_15Page1();
void Text15_15Page2();
void Text15_15Page3();
void Text15_15Page4();
void Text15_15Page5();
void Text15_15Page6();
void Text15_15Page7();
void Text15_16Page1();
void Text15_16Page2();
void Text15_16Page3();
void Text15_17Page1();
void Text15_17Page2();
void Text15_17Page3();
void Text15_17Page4();
void Text15_18Page1();
void Text15_18Page2();
void Text15_18Page3();
void Text15_19Page1();

// ============================================ illustration 15.13
namespace circle_in_perspective {
// From PlanAndPicture to EllipseThroughPoints, the plan on the left and
// the picture on the right: the square
// ABCE about the circle of centre O touching it in 1-4, P1 of the plan, h,
// P1, P and D of the picture, the feet on k, the trapezoid A'B'C'E' with
// 1'-4' and O'; the half-circle on the near side and its points carried over
// by the diagonals, then by an arbitrary line and its mirror.
namespace SquarePoints {
// clang-format off
enum : int {
    O, A, B, C, E, Touch1, Touch2, Touch3, Touch4, BaseLevel, PlanP1,   // O, the square, where the circle touches it, the level of k, P1 of the plan
    HorizonLeft, HorizonRight, PictureP1, P, D, Touch1OnBase, Touch3OnBase, Touch4OnBase, Five1Plan, Five1,   // the horizon, P1, P, D, the feet of 1, 3, 4 on k, 5_1 in the plan and on k
    EImage, BImage, AImage, CImage, Touch2Image, Touch4Image, OImage, Touch1Image, Touch3Image,   // the trapezoid, 2', 4', O', 1', 3'
    HalfCentre, HalfSquareLeft, HalfSquareRight, HalfDiagonal1, HalfDiagonal2, Half1OnDiagonal, Half1OnAC, Half2OnDiagonal, Half2OnAC,   // the half-circle's centre, its square's lower corners, its points at 45 degrees, their perspectives on the diagonal and on A'C'
    ArbitraryMark, ArbitraryFoot, ArbitraryOnCircle, ArbitraryFar, ArbitraryPoint1, ArbitraryPoint2, MirrorFoot, MirrorPoint2, MirrorPoint1,   // the arbitrary line: its mark, its foot, its point on the half-circle, on A'C'; its two points, the mirror's foot and points
    SquarePointCount
};
// clang-format on
}  // namespace SquarePoints
// The plan's and the picture's points.
extern PointTable<SquarePoints::SquarePointCount> Square;
}  // namespace circle_in_perspective
