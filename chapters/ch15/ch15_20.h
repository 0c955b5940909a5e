// Chapter 15, linear perspective: the cards, the step functions and the
// text pages of illustrations 15.20 to 15.26.
#pragma once

#include "browser/browser.h"
#include "chapters/ch15/frame.h"
#include "kit/kit.h"
#include "kit/space.h"

#include "platform/win.h"

#include <vector>

// ---------------------------------------------------------------- cards
void Card15_20();
void Card15_21();
void Card15_22();
void Card15_23();
void Card15_24();
void Card15_25();
void Card15_26();

// ------------------------------------------------------- step functions
void Illustration15_20();
void Illustration15_21();
void Illustration15_22();
// Its construction's own points, as the tests read them.
namespace ruled_bodies_in_perspective {
// The standing cylinder's: the horizon's start and the base line's end;
// the front side's middle and ends B1, A1 of the square about the base; P,
// D, D'; the back corners, the centre and the base's touch points on the
// square; the lower end of the radius turned down on the front side and its
// points at 45 degrees, the base's points on the diagonals; the height
// scale (its top, its foot on k below the top, and its vanishing point)
// with its foot and top at the front
// and at the back; the marks of the centre and of the top's centre.  The
// cylinder's whose front base lies in the picture plane (on the same h, k
// and P): the front base's foot on k, its centre and its touch points from
// P, the length laid off on k, the back base's foot and centre and its
// touch points, the axis's ends.  The conoid's (its h and k set anew): the
// half circle's centre, the vertical's foot and top.
// clang-format off
enum : int {
    HLeft, KRight, Front, B1, A1, P, D, Dprime, BackLeft, BackRight, Centre, BackTouch, LeftTouch, RightTouch, Lower,
    TurnedDiagonal1, TurnedDiagonal2, OnDiagonal1, OnDiagonal2, OnDiagonal3, OnDiagonal4, ScaleTop, ScaleFoot, ScaleV,
    ScaleFrontFoot, ScaleFrontTop, ScaleBackFoot, ScaleBackTop, CentreMarkB1, CentreMarkB2, CentreMarkA1,
    CentreMarkA2, TopCentre, TopMarkB1, TopMarkB2, TopMarkA1, TopMarkA2,
    FrontFoot, FrontCentre, FrontTangent1, FrontTangent2, LengthOnK, BackFoot, BackCentre, BackTangent1,
    BackTangent2, AxisBack, AxisFront,
    HalfCentre, VerticalFoot, VerticalTop, SingleCount
};
// clang-format on
// The second cylinder's generators on its visible side by their points on
// the front and the back circle; the conoid's half circle of up to 20
// divisions (its points from the right end), and the vertical's points and
// the generators' vanishing points of its constructions with 10 and with 20
// generators.
constexpr PointFamily GeneratorOnFront{SingleCount, 8}, GeneratorOnBack{GeneratorOnFront.End(), 8},
    HalfCirclePoint{GeneratorOnBack.End(), 21}, CoarseVertical{HalfCirclePoint.End(), 11},
    CoarseVanishing{CoarseVertical.End(), 11}, FineVertical{CoarseVanishing.End(), 21},
    FineVanishing{FineVertical.End(), 21};
constexpr int PointCount = FineVanishing.End();
const View& Points();
}  // namespace ruled_bodies_in_perspective
void Illustration15_23();
void Illustration15_24();
void Illustration15_25();
// 15.25's constructions, each a table of its own, as the tests read them.
namespace PictureAndViewpoint {
// From BlockGiven to LowBlock, one block under a normal and a low horizon: the plan's
// corners (front, left, right, back), the ends of k1, P1, S1, the
// elevation's ground and top on k2, L1 and K1, the trace 3 on k1, the
// horizon h2; the normal horizon's k and h, P, K, L, the points 1-3 on k,
// the feet and the tops; the low horizon's the same, its ground points,
// tops and bottoms; the raised block's elevation.
namespace block {
// clang-format off
enum : int {
    Front, LeftC, RightC, BackC, K1LeftEnd, K1RightEnd, P1, S1, Ground, Top, L1, K1, T3, H2, NormalBaseLine,
    NormalHorizon, PNormalPerspective, KNormalPerspective, LNormalPerspective, Point1NormalPerspective,
    Point2NormalPerspective, Point3NormalPerspective, NormalLeftFoot, NormalBackFoot, NormalRightFoot,
    NormalFrontTop, NormalLeftTop, NormalRightTop, NormalBackTop, LowBaseLine, LowHorizon, PLowPerspective,
    KLowPerspective, LLowPerspective, Point1LowPerspective, Point2LowPerspective, Point3LowPerspective,
    LowLeftGround, LowBackGround, LowRightGround, LowFrontTop, LowLeftTop, LowRightTop, LowBackTop, LowFrontBottom,
    LowLeftBottom, LowRightBottom, LowBackBottom, LowGround, LowTop, RaisedGround, LowH2,
    BlockPointCount
};
// clang-format on
}  // namespace block
// From AngleOfView30 to HighBlock, the angle of view: the plan (the right end of its k, its
// corners) with (а)'s S1, K and L, its rays' traces, its block's corners
// and its arc's ends; (б)'s the same; the copy of the plan 500 to the left
// and its perspective; the high horizon's front edge and corners; the right
// ends of the base lines and horizons of (а) and (б).
namespace angle {
// clang-format off
enum : int {
    PlanBaseLineRightEnd, AS1, PlanFront, PlanLeft, PlanBack, PlanRight, AK, AL, ARightTrace, ALeftTrace, AFrontTop,
    ARightTop, ALeftTop, ARightBottom, ALeftBottom, AArc1, AArc2, BS1, BK, BL, BLeftTrace, BRightTrace, BFrontTop,
    BLeftTop, BRightTop, BLeftBottom, BRightBottom, BArc1, BArc2, CS1, CFront, CLeft, CBack, CRight, CK, CL,
    CLeftTrace, CRightTrace, CFrontTop, CLeftTop, CRightTop, CLeftBottom, CRightBottom, CArcL, CArcR, HFoot,
    HHorizon, HFrontTop, HLeftBottom, HRightBottom, HLeftTop, HRightTop, HBackTop, ABaseLine, AHorizon, BBaseLine,
    BHorizon,
    AnglePointCount
};
// clang-format on
}  // namespace angle
// From PicturePlanePositions to HiddenEdges, the principal distance: the building's plan (S1, the wings'
// corners and ridge ends, the V), the traces k''', k'', k', k and the
// boundary rays' points 1-8 on them; the perspective for k: its base line,
// horizon and P, the points carried onto it, the corners, K and L, the
// eaves, the ridges' feet, the height scales and the ridges' apex.
namespace building {
// clang-format off
enum : int {
    VS1, E1, E2, E3, E4, E5, E6, E7, E8, E9, TraceLevel, KTriplePrimeLeft, KTriplePrimeRight, KDoublePrimeLeft,
    KDoublePrimeRight, KPrimeLeft, KPrimeRight, KLeft, KRight, Point2, Point1, Point4, Point3, Point6, Point5,
    Point7, Point8, VBase, VHorizon, VP, B7, B8, B9, F2, F1, OuterLeft, OuterRight, Eave9, F6, F4, VK, VL, InnerLeft,
    InnerRight, InnerV, EaveOuterLeft, EaveOuterRight, EaveInnerLeft, EaveInnerRight, EaveInnerV, RidgeFootLeft,
    RidgeFootRight, LeftScaleTop, LeftScaleVanish, LeftRidgeHeight, RightScaleTop, RightScaleVanish,
    RightRidgeHeight, RidgeApex,
    BuildingPointCount
};
// clang-format on
}  // namespace building
// From WallGiven to FrontalResult, a frontal perspective: P, the arches' centres, the jambs'
// front and back feet, the wall's corners, the base line, the horizon and
// the wall's bottom.
namespace frontal {
// clang-format off
enum : int {
    FrontalP, LeftArchCentre, LeftFrontJamb1, LeftFrontJamb2, LeftBackJamb1, LeftBackJamb2, LeftBackJambTop,
    WallTopLeft, WallRight, RightArchCentre, RightFrontJamb1, RightFrontJamb2, RightBackJamb, RightBackArchCentre,
    BackArchCrossing, WallBaseLine, FrontalHorizon, WallBottom,
    FrontalPointCount
};
// clang-format on
}  // namespace frontal
const Drawing& BlockPoints();
const Drawing& AnglePoints();
const Drawing& BuildingPoints();
const Drawing& FrontalPoints();
}  // namespace PictureAndViewpoint
void Illustration15_26();
// 15.24's construction: its outline of the sphere as its last sphere step draws it,
// 1401 points in whole design units, from the front end of the axis
// through the rear end (point 700) back to the front end; the points of
// its two stages, each a table of its own, as the tests read them.
namespace SurfacesOfSecondOrder {
std::vector<POINT> SphereOutline();
// The sphere: the trace k of the picture from KLeft to KRight,
// the principal point P and the measuring point D on h, the centre O of
// the section through the sphere's centre and O1 its radius below it; K on
// k below P-O1, the true centre above it and its radius's end; the centre
// carried onto k from D, the ends of the axis on k, in the plan and their
// poles.  Then each section at f R in front of (Front) or behind (Back) the
// centre: its point on k, its plan point, its centre on the axis, the point
// carrying its true radius on the vertical through K (shared by the
// sections at plus and minus the same fraction) and the point of P-T over
// the plan point.
namespace sphere {
// clang-format off
enum : int {
    KLeft, KRight, P, D, O, O1, K, TrueCentre, CentreOnK, RearOnK, FrontOnK, RearPlan, RearPole, FrontPlan,
    FrontPole, TrueEnd,
    OnKBackHalf, OnKFrontHalf, PlanBackHalf, CentreBackHalf, PlanFrontHalf, CentreFrontHalf, CarrierHalf,
    OverBackHalf, OverFrontHalf, OnKFrontThreeQuarters, OnKBackThreeQuarters, PlanFrontThreeQuarters,
    CentreFrontThreeQuarters, PlanBackThreeQuarters, CentreBackThreeQuarters, CarrierThreeQuarters,
    OverFrontThreeQuarters, OverBackThreeQuarters, OnKFrontQuarter, OnKBackQuarter, PlanFrontQuarter,
    CentreFrontQuarter, PlanBackQuarter, CentreBackQuarter, CarrierQuarter, OverFrontQuarter, OverBackQuarter,
    SpherePointCount
};
// clang-format on
}  // namespace sphere
// The paraboloid in two views: the ground line, the vertex,
// the plan's centre, S1 and S2, the tangent points from S1 and their traces
// 4 and 3, the contour's touch point from S2 and its trace; a horizontal
// section's ends, its tangent points and traces, and its points on the
// picture plane's trace in the front view (the rays to its centre, to its
// ends and their middle).  Then the picture: k and h, P, D and D with a
// bar, the square's corners, its far side, its sides' points 3 and 4, the
// base's centre, the square's centre and the apex.
namespace paraboloid {
// clang-format off
enum : int {
    GroundLeft, GroundRight, Vertex, PlanCentre, S1, S2, PlanTangent1, PlanTangent2, TracePoint4, TracePoint3,
    ContourTouch, ContourOnTrace, SectionLeft, SectionRight, SectionTangent1, SectionTangent2, SectionTraceNear,
    SectionTraceFar, SectionCentreOnTrace, SectionLeftOnTrace, SectionRightOnTrace, SectionMiddleOnTrace,
    KStart, HRight, PictureP, PictureD, PictureDBar, Corner1, Corner2, FarLeft, FarRight, Side3, Side4,
    BaseCentre, SquareCentre, Apex, ParaboloidPointCount
};
// clang-format on
// The horizontal sections, each with a table of its own.
enum class Cut { First, Second, Third, NearBase };
}  // namespace paraboloid
const View& SpherePoints();
const View& ParaboloidPoints();
const View& EnlargedParaboloidPoints();
const View& SectionPoints(paraboloid::Cut cut);
}  // namespace SurfacesOfSecondOrder

// ------------------------------------------------------------ text pages
void Text15_20Page1();
void Text15_20Page2();
void Text15_20Page3();
void Text15_21Page1();
void Text15_21Page2();
void Text15_21Page3();
void Text15_21Page4();
void Text15_21Page5();
void Text15_21Page6();
void Text15_22Page1();
void Text15_22Page2();
void Text15_22Page3();
void Text15_22Page4();
void Text15_22Page5();
void Text15_22Page6();
void Text15_22Page7();
void Text15_23Page1();
void Text15_23Page2();
void Text15_24Page1();
void Text15_24Page2();
void Text15_24Page3();
void Text15_24Page4();
void Text15_24Page5();
void Text15_24Page6();
void Text15_24Page7();
void Text15_25Page1();
void Text15_25Page2();
void Text15_25Page3();
void Text15_25Page4();
void Text15_25Page5();
void Text15_25Page6();
void Text15_25Page7();
void Text15_25Page8();
void Text15_25Page9();
void Text15_25Page10();
void Text15_26Page1();
void Text15_26Page2();
void Text15_26Page3();
void Text15_26Page4();
void Text15_26Page5();
