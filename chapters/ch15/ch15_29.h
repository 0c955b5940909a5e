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
namespace plane_point_from_picture {
// The file's points.  The rectangle's corners B, C, E, G, each one entry
// in space, its plan (x, y) and front view (x, z).  The trace k through
// TraceMiddle, P1, S1, the right-angle sign at P1, L1 and F1.  The
// picture: the base line from BaseStart and the horizon from
// HorizonStart; P, L and F on the base line and on the horizon; the
// reference points 1-4 on k and on the base line, 3 raised by the
// rectangle's height, the right-angle sign at 4; the rectangle's
// perspective E, C, B, G with the secondary projections of C and B, the
// vanishing point F-bar; the given point A of the picture and the
// reference point 5; from A the points 6 and 7 of the base line, A1 and
// the top of A's height H, the points 6 and 7 of k, and A found in space;
// the point 3 of k at the level of C' (where C'B' drawn on meets k), and
// the top of A's true height in the front view, beside E''.
// clang-format off
enum : int {
    CornerB, CornerC, CornerE, CornerG, TraceMiddle, TraceStart, TraceEnd, P1,
    S1, SignOnTrace, SignOnRay, SignCorner, L1, F1,
    BaseStart, HorizonStart, POnBase, POnHorizon, LOnBase, LOnHorizon, FOnBase, FOnHorizon,
    Ref1Plan, Ref2Plan, Ref3Plan, Ref4Plan, Ref1OnBase, Ref2OnBase, Ref3OnBase, Ref3Raised, Ref4OnBase,
    Sign4OnTrace, Sign4OnRay, Sign4Corner,
    E, CPlanImage, BPlanImage, G, C, B, FBar, A, Ref5,
    Ref6OnBase, Ref7OnBase, A1, AHeightTop, Ref6Plan, Ref7Plan, AFound, Ref3OnCB, AHeightFront, PointCount
};
// clang-format on
const Drawing& Points();     // the plan and the picture (x, y)
const Drawing& FrontView();  // the front view (x, z) of the same points
}  // namespace plane_point_from_picture
void Illustration15_30();
// Its constructions' own points, each problem a table of its own, as the
// tests read them.
namespace perspective_metric_problems::segment_length {
// P, D, the secondary projection A1B1 and the perspective AB of the
// segment, Base only the y of the base line k; F_U, M_x, the true length
// A0B0 rotated into the picture, Ax where the plan's trace meets k (its y
// on AB); the feet of the arrows on A1B1, AB and A0B0 at the x of M_x.
// clang-format off
enum : int {
    P1, D1, A1, B1, A, B, Base, FU, Mx, A0, B0, Ax,
    ArrowFootPlan, ArrowFootAB, ArrowFootA0B0, PointCount
};
// clang-format on
const Drawing& Points();
}  // namespace perspective_metric_problems::segment_length
namespace perspective_metric_problems::plane_angle {
// P, D, the angle's secondary projection A1B1C1 and perspective ABC, the
// vanishing points E and F of its sides, the ends of the vanishing line m,
// M the foot of the normal from P, the right-angle signs at M and at P,
// the arrow on the swing of D, S-bar swung onto the horizon and S-bar
// rotated about m, the ends of the arc at it; the ends of the arcs of the
// angle at A1 and at A.  The sketch: the object plane's and the picture
// plane's corners, the horizon, S and its foot, P and its foot, the
// vanishing line m, E, F, M and the angle at A.
// clang-format off
enum : int {
    P2, D2, A12, B12, C12, A2, B2, C2, E2, F2,
    MStart2, MEnd2, M2, SignM2OnM, SignM2Corner, SignM2OnNormal, SignP2OnNormal, SignP2Corner, SignP2OnM, SwingArrow2,
    SBar, SBar2, SArcStart2, SArcEnd2,
    AngleArcPlanB, AngleArcPlanC, AngleArcB, AngleArcC,
    ObjectPlane0, ObjectPlane1, ObjectPlane2, ObjectPlane3, PicturePlane0, PicturePlane1, PicturePlane2, PicturePlane3,
    SketchHorizonStart, SketchHorizonEnd, SketchSFoot, SketchS, SketchP, SketchPFoot, SketchMStart, SketchMEnd,
    SketchE, SketchF, SketchM, SketchA, SketchB, SketchC, PointCount
};
// clang-format on
const Drawing& Points();
}  // namespace perspective_metric_problems::plane_angle
namespace perspective_metric_problems::square_from_side {
// P, DU (the x of D, the y of U), the side AB, its vanishing point E, F
// and K on the horizon, the corners C and G; U; the ends of the arcs of
// the 45-degree angle and of the rest of the right angle at U, the
// right-angle sign at U.
// clang-format off
enum : int {
    P3, DU, A3, B3, E3, F3, K3, C3, G3, U3,
    Arc45Start3, Arc45End3, ArcRestStart3, ArcRestEnd3, SignU3OnE, SignU3OnF, SignU3Corner, PointCount
};
// clang-format on
const Drawing& Points();
}  // namespace perspective_metric_problems::square_from_side
void Illustration15_31();
// Its constructions' own points, each square a table of its own, as the
// tests read them.
namespace horizontal_circle_in_perspective {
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
}  // namespace horizontal_circle_in_perspective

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
