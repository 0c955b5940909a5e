// Chapter 15, linear perspective: the cards, the step functions and the
// text pages of illustrations 15.29 to 15.31.
#pragma once

#include "browser/browser.h"
#include "chapters/ch15/frame.h"
#include "kit/kit.h"
#include "kit/space.h"

#include "platform/win.h"

// ---------------------------------------------------------------- cards
void Card15_29();
void Card15_30();
void Card15_31();

// ------------------------------------------------------- step functions
void Illustration15_29();
// Its construction's own points, as the tests read them.
namespace ill15_29 {
const Drawing& Points();
}  // namespace ill15_29
void Illustration15_30();
// Its construction's own points, as the tests read them.
namespace ill15_30 {
const Drawing& Points();
}  // namespace ill15_30
void Illustration15_31();
// Its constructions' own points, each square a table of its own, as the
// tests read them.
namespace ill15_31 {
// The symmetric square: P; Ref, the x of D and the level of the front
// side; A; Corner, N below AE (its x is E's, its y T's); C, B, the centre
// O; the ellipse's points 4 and 3 on the horizontal through O; the half
// circle's point 5 at 45 degrees and its mirror, and the ellipse's points
// they give on the diagonals; for the directions 6 and 7 the point on TN
// (AE for the mirror), the half circle's point, the ray's end on BC, the
// ellipse's points behind and before the centre and their mirrors;
// EllipseCentreLevel only a y.
namespace symmetric {
// clang-format off
enum : int {
    P, Ref, A, Corner, C, B, O, Point4, Point3, Circle5, Circle5Mirror,
    Diagonal1By5, Diagonal2By5, Diagonal1By5Mirror, Diagonal2By5Mirror,
    OnTN6, Circle6, Back6, Behind6, Before6, Back6Mirror, OnAE6Mirror, Behind6Mirror, Before6Mirror,
    OnTN7, Circle7, Back7, Behind7, Before7, Behind7Mirror, Before7Mirror, EllipseCentreLevel, PointCount
};
// clang-format on
const Drawing& Points();
}  // namespace symmetric
// The shifted square: P, Ref and A as the symmetric square placed them;
// K, M, H, G, its centre; the pieces of lines kept when their neighbours
// are erased; the ray through the centre on KM and on GH (the half
// circle's centre), the ellipse's points on the horizontal through the
// centre, TopLevel only a y (the half rectangle's top); for the directions
// 1-3 the point on the top side (2 and 3), the half circle's point, the
// foot on KM of the ray through the top point, the lines across the
// centre, the foot on KM of the ray through the half circle's point, the
// ellipse's points and their mirrors.
namespace shifted {
// clang-format off
enum : int {
    P, Ref, A, K, M, H, G, Centre, ADPiece, DAPiece, DKPiece, PMPiece, PCentrePiece,
    CentreRayOnKM, CentreRayOnGH, CentreOnKG, CentreOnMH, TopLevel,
    Arc1, ArcFoot1, Behind1, Before1, Behind1Mirror, Before1Mirror,
    Top2, Arc2, Foot2, Cross2Front, Cross2Back, ArcFoot2, Behind2, Before2, Behind2Mirror, Before2Mirror,
    Top3, Arc3, Foot3, Cross3Front, Cross3Back, ArcFoot3, Behind3, Before3, Behind3Mirror, Before3Mirror, PointCount
};
// clang-format on
const Drawing& Points();
}  // namespace shifted
}  // namespace ill15_31

// ------------------------------------------------------------ text pages
void Text15_29Page1();
void Text15_29Page2();
void Text15_29Page3();
void Text15_30Page1();
void Text15_30Page2();
void Text15_30Page3();
void Text15_30Page4();
void Text15_30Page5();
void Text15_30Page6();
void Text15_30Page7();
void Text15_30Page8();
void Text15_31Page1();
void Text15_31Page2();
void Text15_31Page3();
