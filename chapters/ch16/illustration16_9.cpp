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

// Entries by the numbers of the construction (see the comments of
// ComputeHouse); FlueLow is the flue opening's lower corner below P43,
// FlueDown the end of the line drawn down from P43.
// clang-format off
enum : int {
    P0, P1, P2, P3, P4, P5, P6, P7, P8, P9, P10, P11, P12, P13, P14,
    B, A, C, P18, P19, P20, P21, P22, P23, P24, Ep, P26, P27, P28, P29, P30,
    P31, P32, P33, P34, F, P36, P37, E, P39, P40, P41, P42, P43, P44, P45, P46, P47, P48, P49, P50,
    P51, P52, P53, FlueLow, FlueDown,
    P60, Ap, P62, Cp, Bp, P65, P66,
    AStar, BStar, CStar, P73, DStar, D, P76, P77, P78, Lp, L, EStar, P82, FStar, P84, P85, P86, PointCount,
};
// clang-format on
PointTable<PointCount> P;
const View d(CentredMarks, P, Projection::Plan);


// ------------------------------------------------------------------ givens
// The house in units of HouseScale, drawn at HouseCorner (the near lower
// corner P0): its length along AlongDegrees, its depth along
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
// The chimney: its footprint's sides on P1P0 by the weights of P1 and P0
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
    d.Set(P0, HouseCorner);
    d.Set(P1, PointAtAngle(d.Stored(P0), HouseLength * s, AlongDegrees));
    d.Set(P2, PointAtAngle(d.Stored(P1), HouseDepth * s, AcrossDegrees));
    d.Set(P3, PointAtAngle(d.Stored(P0), HouseDepth * s, AcrossDegrees));
    // the walls' tops P4-P7 over the corners P0-P3
    for (int i = P0; i <= P3; ++i) d.Set(P4 + (i - P0), P[i].x, P[i].y - WallHeight * s);
    d.PointAt(P8, P1, P2, 0.5);
    d.Set(P9, P[P8].x, P[P8].y - RidgeHeight * s);
    d.PointAt(P10, P9, P5, 1 + RoofEdgeRunOn);
    d.PointAt(P11, P9, P6, 1 + RoofEdgeRunOn);
    const double bx = HouseLength * s * std::cos(Radians(AlongDegrees)),
                 by = HouseLength * s * std::sin(Radians(AlongDegrees));
    d.Set(P12, P[P11].x - bx, P[P11].y - by);
    d.Set(P13, P[P10].x - bx, P[P10].y - by);
    d.Set(P14, P[P9].x - bx, P[P9].y - by);
    // The ridge and the eaves, run on past the house at both ends.
    d.PointAt(B, P14, P9, 1 + EavesRunOn);
    d.PointAt(A, P13, P10, 1 + EavesRunOn);
    d.PointAt(C, P12, P11, 1 + EavesRunOn);
    d.PointAt(P18, P11, P12, 1 + EavesRunOn);
    d.PointAt(P19, P10, P13, 1 + EavesRunOn);
    d.PointAt(P20, P9, P14, 1 + EavesRunOn);
    // Slopes on the drawing: of P9P6, across the building and along it, of
    // the rafter.
    const double slopeP9P6 = d.Slope(P9, P6), across = d.Slope(P5, P6), along = d.Slope(P0, P1),
                 rafter = d.Slope(P5, P9);
    // The chimney's footprint about the centre line of the roof's plan.
    WeightedEntry(P21, ChimneyLeftP1, P1, ChimneyLeftP0, P0);
    WeightedEntry(P23, ChimneyRightP1, P1, ChimneyRightP0, P0);
    d.Meet(P22, P21, across, P8, along);
    d.Meet(P24, P23, across, P8, along);
    WeightedEntry(Ep, ChimneyFrontWall, P21, ChimneyFrontCentre, P22);
    WeightedEntry(P26, ChimneyFrontWall, P23, ChimneyFrontCentre, P24);
    WeightedEntry(P27, ChimneyBackWall, P21, ChimneyBackCentre, P22);
    WeightedEntry(P28, ChimneyBackWall, P23, ChimneyBackCentre, P24);
    d.Set(P29, P[P22].x, P[P22].y - ChimneyHeight * s);
    d.Set(P30, P[P24].x, P[P24].y - ChimneyHeight * s);
    d.PointAtX(P31, P29, rafter, P[Ep].x);
    d.PointAtX(P32, P29, rafter, P[P27].x);
    d.PointAtX(P33, P30, rafter, P[P26].x);
    d.PointAtX(P34, P30, rafter, P[P28].x);
    d.Set(F, P[P32].x, P[P32].y - ChimneyTop * s);
    d.Set(P36, P[P34].x, P[P34].y - ChimneyTop * s);
    d.PointAtX(P37, P36, across, P[P33].x);
    d.PointAtX(E, F, across, P[P31].x);
    // The flue opening, inside the chimney's top.
    d.Set(P39, PointsAlong(d.Stored(F), across, FlueInset * s).a);
    d.Set(P40, PointsAlong(d.Stored(F), along, FlueInset * s).a);
    d.Set(P41, PointsAlong(d.Stored(P37), across, FlueInset * s).b);
    d.Set(P42, PointsAlong(d.Stored(P37), along, FlueInset * s).b);
    d.Meet(P43, P39, along, P42, across);
    d.Meet(P44, P41, along, P43, across);
    d.Meet(P45, P41, along, P40, across);
    d.Meet(P46, P43, along, P40, across);
    d.Set(FlueLow, P[P43].x, P[P43].y + FlueLowDepth * s);
    d.Set(FlueDown, P[P43].x, P[P43].y + FlueLineDepth * s);
    d.PointAtX(P47, A, along, P[P0].x);
    d.PointAtX(P48, A, along, P[P1].x);
    d.PointAtX(P49, B, along, P[P32].x);
    d.Meet(P50, B, along, P36, across);
    d.Set(P51, P[P0].x + LightSignFromCorner.x, P[P0].y + LightSignFromCorner.y);
    d.Set(P52, PointAtAngle(d.Stored(P51), LightSignLength, LightDegrees));
    const double raySlope = d.Slope(P51, P52);  // the ray s
    d.PointAtX(P53, B, slopeP9P6, P[P2].x);
    // The feet of the roof's points on the ground.
    d.PointAtX(P60, P2, across, P[P10].x);
    d.PointAtX(Ap, P60, along, P[A].x);
    d.PointAtX(P62, P60, along, P[P19].x);
    d.PointAtX(Cp, Ap, across, P[C].x);
    d.Set(Bp, P[B].x, (P[Ap].y + P[Cp].y) / 2);
    d.PointAtX(P65, P62, across, P[P0].x);
    d.PointAtX(P66, Cp, along, P[P2].x);
    // The shadows on the ground, the break D* and the reverse ray to D.
    Shadow(AStar, A, Ap, raySlope);
    Shadow(BStar, B, Bp, raySlope);
    Shadow(CStar, C, Cp, raySlope);
    d.PointAtX(P73, CStar, along, P[P2].x);
    d.Meet(DStar, AStar, along, P1, 0);
    d.PointAtX(D, DStar, raySlope, P[P1].x);
    d.PointAtX(P76, D, along, P[P0].x);
    d.Meet(P77, P31, rafter, A, along);
    d.PointAtX(P78, Ap, along, P[P77].x);
    // The chimney's shadow on the roof by the ray plane through EE'.
    d.Meet(Lp, Ep, 0, P8, along);
    d.PointAtX(L, P9, along, P[Lp].x);
    // The slope of the roof's section by the ray plane.
    const double roofSection = d.Slope(P31, L);
    d.Meet(EStar, L, roofSection, E, raySlope);
    d.Meet(P82, P32, roofSection, P9, along);
    d.Meet(FStar, P32, roofSection, F, raySlope);
    d.PointAtX(P84, FStar, along, P[P32].x);
    d.Meet(P85, P43, FlueShadowSlope, P45, across);
    d.Meet(P86, P19, raySlope, P76, along);
}

void GableWall() { d.Polygon({P1, P48, A, B, P53, P2}); }
void Ground() { d.Polygon({P1, P2, P73, CStar, BStar, AStar, DStar}); }
void FrontWall() { d.Polygon({D, P76, P47, P48}); }
void ChimneyFace() { d.Polygon({P31, E, F, P32}); }
void Roof() { d.Polygon({P31, P32, P84, FStar, EStar}); }
void FlueOwn() { d.Polygon({P44, P45, FlueLow, P43}); }
void FlueCast() { d.Polygon({P43, P85, FlueLow}); }

void HouseOutline(Pen pen) {
    d.Path(pen, {P0, P1, P2});
    d.Line(P0, P47);
    d.Line(P1, P48);
    d.Line(P2, P53);
    d.Line(P49, B);
    d.Line(P50, P20);
    d.Line(P19, A);
    d.Path({P19, P20, P18, C, B, A});
    d.Line(P31, P32);
    d.Line(P31, P33);
    d.Line(P32, F);
    d.Line(P33, P37);
    d.Line(P31, E);
    d.Path({F, P36, P37, E, F});
    d.Path({P43, P44, P45, P46, P43});
    d.Line(P43, FlueDown);
}
void HouseLightSign() {
    d.Path(SignPen, {d.Stored(P51), d.Stored(P52), Pt{P[P51].x, P[P52].y}});
    SelectTextColour(BlackText);
    d.Labels(18, Times, Italic, {{d.Stored(P51), 2, -17, "s"}, {Pt{P[P51].x, P[P52].y}, 2, 3, "s'"}});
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
    d.Path({B, Bp, P8});
    d.Dots({B, P8, Bp}, 2.5);
}
void SecondaryProjectionsOfRoof() {
    d.Path({A, Ap, Cp, C});
    d.Dots({A, C, Ap, Cp, Bp}, 2.5);
}
void CornerEdgeProjection() {
    d.Path({Ap, P62, P19});
    d.Dots({P19, Ap, P62}, 2.5);
}
void EavesProjections() {
    d.Line(P62, P65);
    d.Line(Cp, P66);
    d.Dots({P62, Cp}, 2.5);
}
// ShadowOfA, ShadowOfB and ShadowOfC: the shadow of a roof point by its ray and its foot's
// horizontal.
void ShadowStep(int point, int foot, int star, std::initializer_list<TableLabel> labels) {
    d.Line(RayPen, point, star);
    d.Line(foot, star);
    Select(BuildPen);
    d.Dots({star, point, foot}, 2.5);
    SelectTextColour(BlackText);
    d.Labels(18, Times, Italic, labels);
}
void ShadowOfA() { ShadowStep(A, Ap, AStar, {{A, -6, -24, "A"}, {Ap, -4, 4, "A'"}, {AStar, -2, 3, "A*"}}); }
void ShadowOfB() { ShadowStep(B, Bp, BStar, {{B, -18, -6, "B"}, {Bp, -4, 4, "B'"}, {BStar, -2, 3, "B*"}}); }
void ShadowOfC() { ShadowStep(C, Cp, CStar, {{C, -16, 0, "C"}, {Cp, -4, 4, "C'"}, {CStar, 4, 3, "C*"}}); }
void RoofEdgesShadow() {
    d.Path(BuildPen, {AStar, BStar, CStar});
    d.Dots({AStar, BStar, CStar}, 2.5);
}
void EavesShadowFromC() {
    d.Line(CStar, P73);
    d.Dots({CStar}, 2.5);
    SelectTextColour(BlackText);
    d.Labels(18, Times, Italic,
             {{d.Stored(P10), -20, -35, "a"},
              {d.Stored(P11), -42, -50, "b"},
              {Pt{P[A].x, P[P1].y}, -20, -50, "d"},
              {d.Stored(CStar), -90, -83, "b*"}});
}
void CornerEdgeShadowToD() {
    d.Line(RayPen, P1, DStar);
    d.Line(BuildPen, AStar, DStar);
    d.Dots({AStar, DStar, P1}, 2.5);
    SelectTextColour(BlackText);
    d.Labels(18, Times, Italic, {{DStar, -14, 4, "D*"}, {AStar, -18, -29, "a*"}, {P1, 40, -17, "d*"}});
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
    d.Path({B, Bp, P8});
    d.Line(Cp, P66);
    d.Dots({AStar, DStar, P1, BStar, CStar, B, P8, Bp, Cp, C, Ap}, 2.5);
    SelectTextColour(BlackText);
    d.Labels(18, Times, Italic, {{Bp, -4, 4, "B'"}, {Cp, -4, 4, "C'"}, {AStar, -18, -29, "a*"}, {P1, 40, -17, "d*"}});
}
void ReverseRayToD() {
    d.Line(RayPen, DStar, D);
    Select(BuildPen);
    d.Dots({D, DStar}, 2.5);
    SelectTextColour(BlackText);
    d.Labels(18, Times, Italic, {{D, -18, -3, "D"}});
}
void ShadowOnWallFromD() {
    d.Line(RayPen, P19, P86);
    d.Line(BuildPen, D, P86);
    d.Dots({D, P86, P19}, 2.5);
}
void WallShadowPainted() {
    Select(AxisPen);
    Select(CastBrush);
    FrontWall();
    d.Dots(BuildPen, ColorBrush(White), {D}, 2.5);
}
void GableOwnShadow() {
    Select(AxisPen);
    Select(OwnBrush);
    GableWall();
    d.Line(OutlinePen, P1, P2);
    d.Path({A, B, C});
    d.Line(P1, P48);
    d.Line(P2, P53);
    d.Line(A, P19);
    d.Line(RayPen, DStar, D);
    d.Line(A, AStar);
    d.Line(B, BStar);
    Select(ColorBrush(White));
    d.Path(BuildPen, {B, Bp, P8});
    d.Line(A, Ap);
    d.Dots({D, A, Ap, Bp, P8, B, AStar, BStar, DStar, P1, P2, P19, C}, 2.5);
    WhiteToRightEdge(320, 0, 130);
    Text16_9Page2();
}
void ChimneyBase() {
    d.Path(BuildPen, {P31, P77, P78});
    d.Dots({P31, P77, P78}, 2.5);
}
void ChimneyEdgeE() {
    d.Path({P78, Ep, P31});
    d.Dots({P31, Ep, P78, E}, 2.5);
    SelectTextColour(BlackText);
    d.Labels(18, Times, Italic, {{Ep, -4, 3, "E'"}, {E, -15, -1, "E"}});
}
void RayPlaneThroughEdge() {
    d.Line(RayPen, Ep, Lp);
    d.Line(BuildPen, Lp, P8);
    d.Dots({Lp, Ep, P8}, 2.5);
    SelectTextColour(BlackText);
    d.Labels(18, Times, Italic, {{Lp, 7, -15, "L'"}});
}
void RidgePointL() {
    d.Line(Lp, L);
    d.Dots({L, Lp}, 2.5);
    SelectTextColour(BlackText);
    d.Labels(18, Times, Italic, {{L, 4, 12, "L"}});
}
void LineToL() {
    d.Line(P31, L);
    d.Dots({L, P31}, 2.5);
}
void ShadowOfE() {
    d.Line(RayPen, E, EStar);
    Select(BuildPen);
    d.Dots({E, EStar}, 2.5);
    SelectTextColour(BlackText);
    d.Labels(18, Times, Italic, {{EStar, -4, 4, "E*"}});
}
void ChimneyEdgeShadow() {
    d.Line(P32, P82);
    d.Dots({P32}, 2.5);
    d.Dots({P82}, 1.8);
}
void ShadowOfF() {
    d.Line(RayPen, F, FStar);
    Select(AxisPen);
    d.Tick(FStar, 0, 0, 60, 0);
    Select(BuildPen);
    d.Dots({F, FStar}, 2.5);
    SelectTextColour(BlackText);
    d.Labels(18, Times, Italic, {{F, -15, 8, "F"}, {FStar, 43, -17, "F*"}});
}
void ShadowEF() {
    d.Line(EStar, FStar);
    d.Dots({EStar, FStar}, 2.5);
}
void ShadowFromF() {
    d.Line(FStar, P84);
    d.Dots({FStar}, 2.5);
}
void ChimneyShadowPainted() {
    Select(AxisPen);
    Select(CastBrush);
    Roof();
    d.Line(RayPen, E, EStar);
    Select(ColorBrush(White));
    d.Line(BuildPen, P32, P82);
    d.Dots({P82}, 1.8);
    d.Dots({FStar, EStar, P31, P32, E}, 2.5);
}
void ChimneyOwnShadow() {
    Select(OutlinePen);
    Select(OwnBrush);
    ChimneyFace();
    d.Line(RayPen, E, EStar);
    d.Dots(BuildPen, ColorBrush(White), {P31, P32, E, F, EStar}, 2.5);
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
    d.Line(OutlinePen, P45, P46);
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
