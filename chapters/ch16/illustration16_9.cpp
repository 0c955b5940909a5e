// Illustration 16.9: the shadows of a house in a pictorial view, a block
// with an overhanging gable roof and a chimney on the front slope, lit
// along s with its horizontal secondary projection s'.  The steps find the
// shadow of the roof edges on the ground (A*, B*, C*, the eaves' shadows
// parallel to them), the shadow of the corner edge d along s', the break D*
// and by a reverse ray the point D on the wall; the gable wall's own
// shadow; the chimney's shadow on the roof by the vertical ray plane
// through its edge EE' (L on the ridge, E* and F*); the own shadows of the
// chimney and its flue; and a final picture.
#include "chapters/ch16/ch16_6.h"

#include <cmath>

namespace {

constexpr Brush CastBrush = ColorBrush(LightGrey);
constexpr Brush OwnBrush = MidGreyBrush;
// The marks' radius; the smaller mark of the back corner's section on the
// ridge.
constexpr double MarkRadius = 2.5, SmallMarkRadius = 1.8;

// The entries: the house's feet at the front left (its near lower
// corner), front right, back right and back left, and the walls' tops over
// them; the right gable's foot in the middle, the ridge's and the eaves'
// ends over it and at the left; the ridge and the eaves run on (B, A and C
// at the right, the left ends); the chimney's footprint beside the wall
// and on the roof's centre line, its corners (E' the front left) and its
// edges raised to the roof (the rafters' points) and to its top (E and F
// the front and back left, the others on the right); the flue opening's
// inset points and corners, FlueLow its lower corner below the first,
// FlueDown the end of the line drawn down from it; the eaves and the ridge
// over the walls and the chimney; the light sign's ends; the gable's back
// edge over its foot; the feet of the roof's points on the ground (A', B',
// C' and the eaves' left end); the shadows A*, B*, C*, the break D* and D
// on the wall by the reverse ray, the rafter's meeting with the front
// eaves and its foot; L on the ridge, L' its plan, E* and F* on the roof,
// the back corner's section on the ridge, the flue's shadow corner and the
// front eaves' shadow on the wall.
// clang-format off
enum : int {
    FrontLeftFoot, FrontRightFoot, BackRightFoot, BackLeftFoot, FrontLeftTop, FrontRightTop, BackRightTop,
    BackLeftTop, GableFoot, RidgeRight, GableEavesFront, GableEavesBack, LeftEavesBack, LeftEavesFront, RidgeLeft, B,
    A, C, BackEavesLeftEnd, FrontEavesLeftEnd, RidgeLeftEnd, ChimneyLeftOnWall, ChimneyLeftOnCentre,
    ChimneyRightOnWall, ChimneyRightOnCentre, Ep, ChimneyFrontRightFoot, ChimneyBackLeftFoot, ChimneyBackRightFoot,
    ChimneyLeftRaised, ChimneyRightRaised, ChimneyFrontLeftOnRoof, ChimneyBackLeftOnRoof, ChimneyFrontRightOnRoof,
    ChimneyBackRightOnRoof, F, ChimneyTopBackRight, ChimneyTopFrontRight, E, FlueInsetAcross, FlueInsetAlong,
    FlueInsetAcrossFront, FlueInsetAlongFront, FlueCorner1, FlueCorner2, FlueCorner3, FlueCorner4, EavesOverFrontLeft,
    EavesOverFrontRight, RidgeBehindChimney, RidgeAcrossChimneyTop, LightSignStart, LightSignEnd,
    GableBackEdgeOverFoot, FlueLow, FlueDown, GableEavesFrontFoot, Ap, FrontEavesLeftFoot, Cp, Bp,
    FrontEavesLeftFootAcross, BackEavesFootAtBackRight, AStar, BStar, CStar, BackEavesShadowAtBackRight, DStar, D,
    WallShadowLeft, RafterOnFrontEaves, RafterOnFrontEavesFoot, Lp, L, EStar, BackSectionOnRidge, FStar,
    FStarOnChimneyBack, FlueShadowCorner, FrontEavesShadowOnWall, PointCount,
};
// clang-format on
PointTable<PointCount> P;
const View d(CentredMarks, P, Projection::Plan);


// ------------------------------------------------------------------ givens
// The house in units of HouseScale, drawn at HouseCorner (the near lower
// corner FrontLeftFoot): its length along AlongDegrees, its depth along
// AcrossDegrees, its walls WallHeight high, the ridge RidgeHeight above
// the gable's foot; the ridge and the eaves run on EavesRunOn of the
// house's length past both gables.
constexpr double HouseScale = 3.1;
constexpr Pt HouseCorner = {70, 340};
constexpr double HouseLength = 95, HouseDepth = 65, AlongDegrees = 35, AcrossDegrees = -25;
constexpr double WallHeight = 50, RidgeHeight = 80, EavesRunOn = 0.1;
// The roof's edge of the gable, drawn on RoofEdgeRunOn of the ridge's
// height past the eaves.
constexpr double RoofEdgeRunOn = 0.2;
// The chimney: its footprint's sides on P1P0 by the weights of FrontRightFoot and FrontLeftFoot
// the figure blends them with (ChimneyLeft..., ChimneyRight...), its front
// and its back by the weights of the wall's top and of the centre line
// (ChimneyFront..., ChimneyBack...); ChimneyHeight high
// over the wall's top, its top ChimneyTop above the roof, its flue
// FlueInset inside the top and FlueLowDepth and FlueLineDepth deep.
constexpr double ChimneyLeftP1 = 0.575, ChimneyLeftP0 = 0.435, ChimneyRightP1 = 0.425, ChimneyRightP0 = 0.575;
constexpr double ChimneyFrontWall = 0.7, ChimneyFrontCentre = 0.3, ChimneyBackWall = 0.2, ChimneyBackCentre = 0.8;
constexpr double ChimneyHeight = 80, ChimneyTop = 14, FlueInset = 3, FlueLowDepth = 9.5, FlueLineDepth = 11.9;
// The slope of the flue's cast shadow's edge on its opening.
constexpr double FlueShadowSlope = 2.2;
// The light sign: its start LightSignFromCorner off the house's corner (in
// design units), the ray s LightSignLength long at LightDegrees.
constexpr Pt LightSignFromCorner = {-10, 100};
constexpr double LightSignLength = 60, LightDegrees = 50;

Pt PointAtAngle(Pt p, double length, double degrees) {
    const double t = Radians(degrees);
    return {p.x + length * std::cos(t), p.y + length * std::sin(t)};
}
void WeightedEntry(int into, double wa, int a, double wb, int b) {
    d.Set(into, wa * P[a].x + wb * P[b].x, wa * P[a].y + wb * P[b].y);
}
// The shadow on the ground of a point with its foot: the ray s
// through the point meets the horizontal through the foot.
void Shadow(int into, int point, int foot, double raySlope) { d.Meet(into, point, raySlope, foot, 0); }

void ComputeHouse() {
    const double s = HouseScale;
    d.Set(FrontLeftFoot, HouseCorner);
    d.Set(FrontRightFoot, PointAtAngle(d.Stored(FrontLeftFoot), HouseLength * s, AlongDegrees));
    d.Set(BackRightFoot, PointAtAngle(d.Stored(FrontRightFoot), HouseDepth * s, AcrossDegrees));
    d.Set(BackLeftFoot, PointAtAngle(d.Stored(FrontLeftFoot), HouseDepth * s, AcrossDegrees));
    // the walls' tops over the feet, in the feet's order
    for (int i = FrontLeftFoot; i <= BackLeftFoot; ++i)
        d.Set(FrontLeftTop + (i - FrontLeftFoot), P[i].x, P[i].y - WallHeight * s);
    d.PointAt(GableFoot, FrontRightFoot, BackRightFoot, 0.5);
    d.Set(RidgeRight, P[GableFoot].x, P[GableFoot].y - RidgeHeight * s);
    d.PointAt(GableEavesFront, RidgeRight, FrontRightTop, 1 + RoofEdgeRunOn);
    d.PointAt(GableEavesBack, RidgeRight, BackRightTop, 1 + RoofEdgeRunOn);
    const double bx = HouseLength * s * std::cos(Radians(AlongDegrees)),
                 by = HouseLength * s * std::sin(Radians(AlongDegrees));
    d.Set(LeftEavesBack, P[GableEavesBack].x - bx, P[GableEavesBack].y - by);
    d.Set(LeftEavesFront, P[GableEavesFront].x - bx, P[GableEavesFront].y - by);
    d.Set(RidgeLeft, P[RidgeRight].x - bx, P[RidgeRight].y - by);
    // The ridge and the eaves, run on past the house at both ends.
    d.PointAt(B, RidgeLeft, RidgeRight, 1 + EavesRunOn);
    d.PointAt(A, LeftEavesFront, GableEavesFront, 1 + EavesRunOn);
    d.PointAt(C, LeftEavesBack, GableEavesBack, 1 + EavesRunOn);
    d.PointAt(BackEavesLeftEnd, GableEavesBack, LeftEavesBack, 1 + EavesRunOn);
    d.PointAt(FrontEavesLeftEnd, GableEavesFront, LeftEavesFront, 1 + EavesRunOn);
    d.PointAt(RidgeLeftEnd, RidgeRight, RidgeLeft, 1 + EavesRunOn);
    // Slopes on the drawing: of P9P6, across the building and along it, of
    // the rafter.
    const double slopeP9P6 = d.Slope(RidgeRight, BackRightTop), across = d.Slope(FrontRightTop, BackRightTop),
                 along = d.Slope(FrontLeftFoot, FrontRightFoot), rafter = d.Slope(FrontRightTop, RidgeRight);
    // The chimney's footprint about the centre line of the roof's plan.
    WeightedEntry(ChimneyLeftOnWall, ChimneyLeftP1, FrontRightFoot, ChimneyLeftP0, FrontLeftFoot);
    WeightedEntry(ChimneyRightOnWall, ChimneyRightP1, FrontRightFoot, ChimneyRightP0, FrontLeftFoot);
    d.Meet(ChimneyLeftOnCentre, ChimneyLeftOnWall, across, GableFoot, along);
    d.Meet(ChimneyRightOnCentre, ChimneyRightOnWall, across, GableFoot, along);
    WeightedEntry(Ep, ChimneyFrontWall, ChimneyLeftOnWall, ChimneyFrontCentre, ChimneyLeftOnCentre);
    WeightedEntry(ChimneyFrontRightFoot, ChimneyFrontWall, ChimneyRightOnWall, ChimneyFrontCentre,
                  ChimneyRightOnCentre);
    WeightedEntry(ChimneyBackLeftFoot, ChimneyBackWall, ChimneyLeftOnWall, ChimneyBackCentre, ChimneyLeftOnCentre);
    WeightedEntry(ChimneyBackRightFoot, ChimneyBackWall, ChimneyRightOnWall, ChimneyBackCentre, ChimneyRightOnCentre);
    d.Set(ChimneyLeftRaised, P[ChimneyLeftOnCentre].x, P[ChimneyLeftOnCentre].y - ChimneyHeight * s);
    d.Set(ChimneyRightRaised, P[ChimneyRightOnCentre].x, P[ChimneyRightOnCentre].y - ChimneyHeight * s);
    d.PointAtX(ChimneyFrontLeftOnRoof, ChimneyLeftRaised, rafter, P[Ep].x);
    d.PointAtX(ChimneyBackLeftOnRoof, ChimneyLeftRaised, rafter, P[ChimneyBackLeftFoot].x);
    d.PointAtX(ChimneyFrontRightOnRoof, ChimneyRightRaised, rafter, P[ChimneyFrontRightFoot].x);
    d.PointAtX(ChimneyBackRightOnRoof, ChimneyRightRaised, rafter, P[ChimneyBackRightFoot].x);
    d.Set(F, P[ChimneyBackLeftOnRoof].x, P[ChimneyBackLeftOnRoof].y - ChimneyTop * s);
    d.Set(ChimneyTopBackRight, P[ChimneyBackRightOnRoof].x, P[ChimneyBackRightOnRoof].y - ChimneyTop * s);
    d.PointAtX(ChimneyTopFrontRight, ChimneyTopBackRight, across, P[ChimneyFrontRightOnRoof].x);
    d.PointAtX(E, F, across, P[ChimneyFrontLeftOnRoof].x);
    // The flue opening, inside the chimney's top.
    d.Set(FlueInsetAcross, PointsAlong(d.Stored(F), across, FlueInset * s).a);
    d.Set(FlueInsetAlong, PointsAlong(d.Stored(F), along, FlueInset * s).a);
    d.Set(FlueInsetAcrossFront, PointsAlong(d.Stored(ChimneyTopFrontRight), across, FlueInset * s).b);
    d.Set(FlueInsetAlongFront, PointsAlong(d.Stored(ChimneyTopFrontRight), along, FlueInset * s).b);
    d.Meet(FlueCorner1, FlueInsetAcross, along, FlueInsetAlongFront, across);
    d.Meet(FlueCorner2, FlueInsetAcrossFront, along, FlueCorner1, across);
    d.Meet(FlueCorner3, FlueInsetAcrossFront, along, FlueInsetAlong, across);
    d.Meet(FlueCorner4, FlueCorner1, along, FlueInsetAlong, across);
    d.Set(FlueLow, P[FlueCorner1].x, P[FlueCorner1].y + FlueLowDepth * s);
    d.Set(FlueDown, P[FlueCorner1].x, P[FlueCorner1].y + FlueLineDepth * s);
    d.PointAtX(EavesOverFrontLeft, A, along, P[FrontLeftFoot].x);
    d.PointAtX(EavesOverFrontRight, A, along, P[FrontRightFoot].x);
    d.PointAtX(RidgeBehindChimney, B, along, P[ChimneyBackLeftOnRoof].x);
    d.Meet(RidgeAcrossChimneyTop, B, along, ChimneyTopBackRight, across);
    d.Set(LightSignStart, P[FrontLeftFoot].x + LightSignFromCorner.x, P[FrontLeftFoot].y + LightSignFromCorner.y);
    d.Set(LightSignEnd, PointAtAngle(d.Stored(LightSignStart), LightSignLength, LightDegrees));
    const double raySlope = d.Slope(LightSignStart, LightSignEnd);  // the ray s
    d.PointAtX(GableBackEdgeOverFoot, B, slopeP9P6, P[BackRightFoot].x);
    // The feet of the roof's points on the ground.
    d.PointAtX(GableEavesFrontFoot, BackRightFoot, across, P[GableEavesFront].x);
    d.PointAtX(Ap, GableEavesFrontFoot, along, P[A].x);
    d.PointAtX(FrontEavesLeftFoot, GableEavesFrontFoot, along, P[FrontEavesLeftEnd].x);
    d.PointAtX(Cp, Ap, across, P[C].x);
    d.Set(Bp, P[B].x, (P[Ap].y + P[Cp].y) / 2);
    d.PointAtX(FrontEavesLeftFootAcross, FrontEavesLeftFoot, across, P[FrontLeftFoot].x);
    d.PointAtX(BackEavesFootAtBackRight, Cp, along, P[BackRightFoot].x);
    // The shadows on the ground, the break D* and the reverse ray to D.
    Shadow(AStar, A, Ap, raySlope);
    Shadow(BStar, B, Bp, raySlope);
    Shadow(CStar, C, Cp, raySlope);
    d.PointAtX(BackEavesShadowAtBackRight, CStar, along, P[BackRightFoot].x);
    d.Meet(DStar, AStar, along, FrontRightFoot, 0);
    d.PointAtX(D, DStar, raySlope, P[FrontRightFoot].x);
    d.PointAtX(WallShadowLeft, D, along, P[FrontLeftFoot].x);
    d.Meet(RafterOnFrontEaves, ChimneyFrontLeftOnRoof, rafter, A, along);
    d.PointAtX(RafterOnFrontEavesFoot, Ap, along, P[RafterOnFrontEaves].x);
    // The chimney's shadow on the roof by the ray plane through EE'.
    d.Meet(Lp, Ep, 0, GableFoot, along);
    d.PointAtX(L, RidgeRight, along, P[Lp].x);
    // The slope of the roof's section by the ray plane.
    const double roofSection = d.Slope(ChimneyFrontLeftOnRoof, L);
    d.Meet(EStar, L, roofSection, E, raySlope);
    d.Meet(BackSectionOnRidge, ChimneyBackLeftOnRoof, roofSection, RidgeRight, along);
    d.Meet(FStar, ChimneyBackLeftOnRoof, roofSection, F, raySlope);
    d.PointAtX(FStarOnChimneyBack, FStar, along, P[ChimneyBackLeftOnRoof].x);
    d.Meet(FlueShadowCorner, FlueCorner1, FlueShadowSlope, FlueCorner3, across);
    d.Meet(FrontEavesShadowOnWall, FrontEavesLeftEnd, raySlope, WallShadowLeft, along);
}

void GableWall() { d.Polygon({FrontRightFoot, EavesOverFrontRight, A, B, GableBackEdgeOverFoot, BackRightFoot}); }
void Ground() { d.Polygon({FrontRightFoot, BackRightFoot, BackEavesShadowAtBackRight, CStar, BStar, AStar, DStar}); }
void FrontWall() { d.Polygon({D, WallShadowLeft, EavesOverFrontLeft, EavesOverFrontRight}); }
void ChimneyFace() { d.Polygon({ChimneyFrontLeftOnRoof, E, F, ChimneyBackLeftOnRoof}); }
void Roof() { d.Polygon({ChimneyFrontLeftOnRoof, ChimneyBackLeftOnRoof, FStarOnChimneyBack, FStar, EStar}); }
void FlueOwn() { d.Polygon({FlueCorner2, FlueCorner3, FlueLow, FlueCorner1}); }
void FlueCast() { d.Polygon({FlueCorner1, FlueShadowCorner, FlueLow}); }

void HouseOutline(Pen pen) {
    d.Path(pen, {FrontLeftFoot, FrontRightFoot, BackRightFoot});
    d.Line(FrontLeftFoot, EavesOverFrontLeft);
    d.Line(FrontRightFoot, EavesOverFrontRight);
    d.Line(BackRightFoot, GableBackEdgeOverFoot);
    d.Line(RidgeBehindChimney, B);
    d.Line(RidgeAcrossChimneyTop, RidgeLeftEnd);
    d.Line(FrontEavesLeftEnd, A);
    d.Path({FrontEavesLeftEnd, RidgeLeftEnd, BackEavesLeftEnd, C, B, A});
    d.Line(ChimneyFrontLeftOnRoof, ChimneyBackLeftOnRoof);
    d.Line(ChimneyFrontLeftOnRoof, ChimneyFrontRightOnRoof);
    d.Line(ChimneyBackLeftOnRoof, F);
    d.Line(ChimneyFrontRightOnRoof, ChimneyTopFrontRight);
    d.Line(ChimneyFrontLeftOnRoof, E);
    d.Path({F, ChimneyTopBackRight, ChimneyTopFrontRight, E, F});
    d.Path({FlueCorner1, FlueCorner2, FlueCorner3, FlueCorner4, FlueCorner1});
    d.Line(FlueCorner1, FlueDown);
}
void HouseLightSign() {
    d.Path(SignPen, {d.Stored(LightSignStart), d.Stored(LightSignEnd), Pt{P[LightSignStart].x, P[LightSignEnd].y}});
    SelectTextColour(BlackText);
    d.Labels(18, Times, Italic,
             {{d.Stored(LightSignStart), 2, -17, "s"}, {Pt{P[LightSignStart].x, P[LightSignEnd].y}, 2, 3, "s'"}});
}

void HouseAndLight() {
    SetCaption("    16.9   Тень  здания");
    ComputeHouse();
    HouseOutline(OutlinePen);
    HouseLightSign();
    Text16_9Page1();
}
void RoofEdgesMarked() {
    Select(BuildPen);
    Select(ColorBrush(White));
    d.Path({B, Bp, GableFoot});
    d.Dots({B, GableFoot, Bp}, MarkRadius);
}
void SecondaryProjectionsOfRoof() {
    d.Path({A, Ap, Cp, C});
    d.Dots({A, C, Ap, Cp, Bp}, MarkRadius);
}
void CornerEdgeProjection() {
    d.Path({Ap, FrontEavesLeftFoot, FrontEavesLeftEnd});
    d.Dots({FrontEavesLeftEnd, Ap, FrontEavesLeftFoot}, MarkRadius);
}
void EavesProjections() {
    d.Line(FrontEavesLeftFoot, FrontEavesLeftFootAcross);
    d.Line(Cp, BackEavesFootAtBackRight);
    d.Dots({FrontEavesLeftFoot, Cp}, MarkRadius);
}
// ShadowOfA, ShadowOfB and ShadowOfC: the shadow of a roof point by its ray and its foot's
// horizontal.
void ShadowStep(int point, int foot, int star, std::initializer_list<TableLabel> labels) {
    d.Line(RayPen, point, star);
    d.Line(foot, star);
    Select(BuildPen);
    d.Dots({star, point, foot}, MarkRadius);
    SelectTextColour(BlackText);
    d.Labels(18, Times, Italic, labels);
}
void ShadowOfA() { ShadowStep(A, Ap, AStar, {{A, -6, -24, "A"}, {Ap, -4, 4, "A'"}, {AStar, -2, 3, "A*"}}); }
void ShadowOfB() { ShadowStep(B, Bp, BStar, {{B, -18, -6, "B"}, {Bp, -4, 4, "B'"}, {BStar, -2, 3, "B*"}}); }
void ShadowOfC() { ShadowStep(C, Cp, CStar, {{C, -16, 0, "C"}, {Cp, -4, 4, "C'"}, {CStar, 4, 3, "C*"}}); }
void RoofEdgesShadow() {
    d.Path(BuildPen, {AStar, BStar, CStar});
    d.Dots({AStar, BStar, CStar}, MarkRadius);
}
void EavesShadowFromC() {
    d.Line(CStar, BackEavesShadowAtBackRight);
    d.Dots({CStar}, MarkRadius);
    SelectTextColour(BlackText);
    d.Labels(18, Times, Italic,
             {{d.Stored(GableEavesFront), -20, -35, "a"},
              {d.Stored(GableEavesBack), -42, -50, "b"},
              {Pt{P[A].x, P[FrontRightFoot].y}, -20, -50, "d"},
              {d.Stored(CStar), -90, -83, "b*"}});
}
void CornerEdgeShadowToD() {
    d.Line(RayPen, FrontRightFoot, DStar);
    d.Line(BuildPen, AStar, DStar);
    d.Dots({AStar, DStar, FrontRightFoot}, MarkRadius);
    SelectTextColour(BlackText);
    d.Labels(18, Times, Italic, {{DStar, -14, 4, "D*"}, {AStar, -18, -29, "a*"}, {FrontRightFoot, 40, -17, "d*"}});
}
void GroundShadowPainted() {
    Select(AxisPen);
    Select(CastBrush);
    Ground();
    Select(ColorBrush(White));
    d.Line(RayPen, A, AStar);
    d.Line(B, BStar);
    d.Line(Bp, BStar);
    d.Line(Cp, CStar);
    d.Path(BuildPen, {A, Ap, Cp, C});
    d.Path({B, Bp, GableFoot});
    d.Line(Cp, BackEavesFootAtBackRight);
    d.Dots({AStar, DStar, FrontRightFoot, BStar, CStar, B, GableFoot, Bp, Cp, C, Ap}, MarkRadius);
    SelectTextColour(BlackText);
    d.Labels(18, Times, Italic,
             {{Bp, -4, 4, "B'"}, {Cp, -4, 4, "C'"}, {AStar, -18, -29, "a*"}, {FrontRightFoot, 40, -17, "d*"}});
}
void ReverseRayToD() {
    d.Line(RayPen, DStar, D);
    Select(BuildPen);
    d.Dots({D, DStar}, MarkRadius);
    SelectTextColour(BlackText);
    d.Labels(18, Times, Italic, {{D, -18, -3, "D"}});
}
void ShadowOnWallFromD() {
    d.Line(RayPen, FrontEavesLeftEnd, FrontEavesShadowOnWall);
    d.Line(BuildPen, D, FrontEavesShadowOnWall);
    d.Dots({D, FrontEavesShadowOnWall, FrontEavesLeftEnd}, MarkRadius);
}
void WallShadowPainted() {
    Select(AxisPen);
    Select(CastBrush);
    FrontWall();
    d.Dots(BuildPen, ColorBrush(White), {D}, MarkRadius);
}
void GableOwnShadow() {
    Select(AxisPen);
    Select(OwnBrush);
    GableWall();
    d.Line(OutlinePen, FrontRightFoot, BackRightFoot);
    d.Path({A, B, C});
    d.Line(FrontRightFoot, EavesOverFrontRight);
    d.Line(BackRightFoot, GableBackEdgeOverFoot);
    d.Line(A, FrontEavesLeftEnd);
    d.Line(RayPen, DStar, D);
    d.Line(A, AStar);
    d.Line(B, BStar);
    Select(ColorBrush(White));
    d.Path(BuildPen, {B, Bp, GableFoot});
    d.Line(A, Ap);
    d.Dots({D, A, Ap, Bp, GableFoot, B, AStar, BStar, DStar, FrontRightFoot, BackRightFoot, FrontEavesLeftEnd, C},
           MarkRadius);
    WhiteToRightEdge(320, 0, 130);
    Text16_9Page2();
}
void ChimneyBase() {
    d.Path(BuildPen, {ChimneyFrontLeftOnRoof, RafterOnFrontEaves, RafterOnFrontEavesFoot});
    d.Dots({ChimneyFrontLeftOnRoof, RafterOnFrontEaves, RafterOnFrontEavesFoot}, MarkRadius);
}
void ChimneyEdgeE() {
    d.Path({RafterOnFrontEavesFoot, Ep, ChimneyFrontLeftOnRoof});
    d.Dots({ChimneyFrontLeftOnRoof, Ep, RafterOnFrontEavesFoot, E}, MarkRadius);
    SelectTextColour(BlackText);
    d.Labels(18, Times, Italic, {{Ep, -4, 3, "E'"}, {E, -15, -1, "E"}});
}
void RayPlaneThroughEdge() {
    d.Line(RayPen, Ep, Lp);
    d.Line(BuildPen, Lp, GableFoot);
    d.Dots({Lp, Ep, GableFoot}, MarkRadius);
    SelectTextColour(BlackText);
    d.Labels(18, Times, Italic, {{Lp, 7, -15, "L'"}});
}
void RidgePointL() {
    d.Line(Lp, L);
    d.Dots({L, Lp}, MarkRadius);
    SelectTextColour(BlackText);
    d.Labels(18, Times, Italic, {{L, 4, 12, "L"}});
}
void LineToL() {
    d.Line(ChimneyFrontLeftOnRoof, L);
    d.Dots({L, ChimneyFrontLeftOnRoof}, MarkRadius);
}
void ShadowOfE() {
    d.Line(RayPen, E, EStar);
    Select(BuildPen);
    d.Dots({E, EStar}, MarkRadius);
    SelectTextColour(BlackText);
    d.Labels(18, Times, Italic, {{EStar, -4, 4, "E*"}});
}
void ChimneyEdgeShadow() {
    d.Line(ChimneyBackLeftOnRoof, BackSectionOnRidge);
    d.Dots({ChimneyBackLeftOnRoof}, MarkRadius);
    d.Dots({BackSectionOnRidge}, SmallMarkRadius);
}
void ShadowOfF() {
    d.Line(RayPen, F, FStar);
    Select(AxisPen);
    d.Tick(FStar, 0, 0, 60, 0);
    Select(BuildPen);
    d.Dots({F, FStar}, MarkRadius);
    SelectTextColour(BlackText);
    d.Labels(18, Times, Italic, {{F, -15, 8, "F"}, {FStar, 43, -17, "F*"}});
}
void ShadowEF() {
    d.Line(EStar, FStar);
    d.Dots({EStar, FStar}, MarkRadius);
}
void ShadowFromF() {
    d.Line(FStar, FStarOnChimneyBack);
    d.Dots({FStar}, MarkRadius);
}
void ChimneyShadowPainted() {
    Select(AxisPen);
    Select(CastBrush);
    Roof();
    d.Line(RayPen, E, EStar);
    Select(ColorBrush(White));
    d.Line(BuildPen, ChimneyBackLeftOnRoof, BackSectionOnRidge);
    d.Dots({BackSectionOnRidge}, SmallMarkRadius);
    d.Dots({FStar, EStar, ChimneyFrontLeftOnRoof, ChimneyBackLeftOnRoof, E}, MarkRadius);
}
void ChimneyOwnShadow() {
    Select(OutlinePen);
    Select(OwnBrush);
    ChimneyFace();
    d.Line(RayPen, E, EStar);
    d.Dots(BuildPen, ColorBrush(White), {ChimneyFrontLeftOnRoof, ChimneyBackLeftOnRoof, E, F, EStar}, MarkRadius);
    SelectTextColour(BlackText);
    d.Labels(18, Times, Italic, {{F, -15, 8, "F"}});
}
void FlueOwnShadow() {
    Select(AxisPen);
    Select(OwnBrush);
    FlueOwn();
}
void FlueShadowPainted() {
    Select(AxisPen);
    Select(CastBrush);
    FlueCast();
    d.Line(OutlinePen, FlueCorner3, FlueCorner4);
}
// ShadowsAlone and FinalPicture: the shadows alone, their outlines in their own colours, then
// the house's outline in black and the light sign.
void ShadowsAlone() {
    ClearScreen();
    Select(ThinPen(LightGrey));
    Select(CastBrush);
    Ground();
    FlueCast();
    Roof();
    FrontWall();
    Select(ThinPen(Grey));
    Select(OwnBrush);
    FlueOwn();
    ChimneyFace();
    GableWall();
    Select(OutlinePen);
    Select(ColorBrush(White));
}
void FinalPicture() {
    HouseOutline(ThickPen(Black));
    HouseLightSign();
}

const StepRoutine Steps[] = {
    HouseAndLight,
    RoofEdgesMarked,
    SecondaryProjectionsOfRoof,
    CornerEdgeProjection,
    EavesProjections,
    ShadowOfA,
    ShadowOfB,
    ShadowOfC,
    RoofEdgesShadow,
    EavesShadowFromC,
    CornerEdgeShadowToD,
    GroundShadowPainted,
    ReverseRayToD,
    ShadowOnWallFromD,
    WallShadowPainted,
    GableOwnShadow,
    ChimneyBase,
    ChimneyEdgeE,
    RayPlaneThroughEdge,
    RidgePointL,
    LineToL,
    ShadowOfE,
    ChimneyEdgeShadow,
    ShadowOfF,
    ShadowEF,
    ShadowFromF,
    ChimneyShadowPainted,
    ChimneyOwnShadow,
    FlueOwnShadow,
    FlueShadowPainted,
    ShadowsAlone,
    FinalPicture,
};

}  // namespace

void Illustration16_9() { RunStep(Steps); }
