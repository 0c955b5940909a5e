// Illustration 16.17: the shadow of a building in rectangular dimetry, the
// light along the standard ray shown by a small dimetric cube in the upper
// left corner (its diagonal s the ray, s' and s'' the ray's horizontal and
// frontal projections).  The building is three prisms with vertical and
// horizontal edges: a low wing with storey lines, a tower behind it and a
// long low terrace beside the tower.  The steps build the shadow of one
// corner of the terrace, the wing's shadow on the ground and on the tower's
// front wall and the tower's broken shadow across the terrace and the
// ground, then draw the contours, fill the shadows and end with the clean
// picture.
//
// Everything is computed at step 0 in design units, in the building's own
// table (ch16_15.h), and each point is drawn at its whole device pixel; the
// contours of the cast shadows are lists of those pixels.
#include "chapters/ch16/ch16_15.h"

#include <array>
#include <cmath>

namespace dimetric_building {
PointTable<PointCount> P;
}  // namespace dimetric_building
using namespace dimetric_building;

namespace {

// Pens and brushes of the palette.
// (RayPen, OutlinePen, SignPen, HiddenPen and ColorBrush(White) are the chapter's;
// the building's cast and own shadows take the two shadow brushes the other
// way round from the chapter's names.)
constexpr Pen LinePen = ThinPen(DarkBlue);
constexpr Brush CastBrush = MidGreyBrush;
constexpr Brush OwnBrush = ColorBrush(LightGrey);

const View d(DesignUnitsOnPixels, P, Projection::Plan);

// The scale of the building and the storey height.
double ScaleS, StoreyHeight;

// ------------------------------------------------------- the construction
// The dimetric directions: X along ex, Y along ey (towards the viewer);
// back is -ey.
Pt AlongX(double t) { return {t * std::cos(Radians(7)), t * std::sin(Radians(7))}; }
Pt AlongY(double t) { return {-t * std::cos(Radians(41)), t * std::sin(Radians(41))}; }
void From(int into, int i, Pt by) { d.Set(into, P[i].x + by.x, P[i].y + by.y); }
void Raise(int into, int i, double h) { d.Set(into, P[i].x, P[i].y - h); }

void ComputeDimetricBuilding() {
    const double s = 1.5;
    ScaleS = s;
    StoreyHeight = 70 * s / 4;
    // the cube of the light direction
    d.Set(CubeBackLeft, 50, 100);
    From(CubeFrontLeft, CubeBackLeft, AlongY(40));
    From(CubeBackRight, CubeBackLeft, AlongX(80));
    Raise(CubeBackLeftTop, CubeBackLeft, 80);
    Raise(CubeBackRightTop, CubeBackRight, 80);
    Raise(CubeFrontLeftTop, CubeFrontLeft, 80);
    From(CubeFrontRight, CubeFrontLeft, AlongX(80));
    Raise(CubeFrontRightTop, CubeFrontRight, 80);
    const double raySlope = d.Slope(CubeFrontLeftTop, CubeBackRight);
    const double planRaySlope = d.Slope(CubeFrontLeft, CubeBackRight);
    const double frontRaySlope = d.Slope(CubeBackLeftTop, CubeBackRight);
    const double ySlope = d.Slope(CubeBackLeft, CubeFrontLeft);
    const double xSlope = d.Slope(CubeBackLeft, CubeBackRight);
    // the wing, the tower and the terrace
    d.Set(WingFrontLeft, 50, 520);
    From(WingFrontRight, WingFrontLeft, AlongX(40 * s));
    From(WingBackRight, WingFrontRight, AlongY(-18 * s));
    Raise(WingBackRightTop, WingBackRight, 90 * s);
    Raise(WingFrontRightTop, WingFrontRight, 90 * s);
    Raise(WingFrontLeftTop, WingFrontLeft, 90 * s);
    From(TowerLeftFoot, WingBackRightTop, AlongX(-20 * s));
    Raise(TowerTopLeft, TowerLeftFoot, 130 * s);
    From(B, TowerTopLeft, AlongX(70 * s));
    Raise(BPlan, B, -220 * s);
    From(TerraceFrontLeft, BPlan, AlongY(-20 * s));
    Raise(TerraceTopLeft, TerraceFrontLeft, 20 * s);
    From(TowerBackRight, TerraceTopLeft, AlongY(-50 * s));
    Raise(C, TowerBackRight, 200 * s);
    From(D, C, AlongX(-70 * s));
    From(A, TerraceTopLeft, AlongX(180 * s));
    From(TerraceBackRight, A, AlongY(-85 * s));
    Raise(TerraceBackRightFoot, TerraceBackRight, -20 * s);
    Raise(APlan, A, -20 * s);
    PointAtX(d, TerraceBackAtTower, TerraceBackRight, xSlope, P[TowerBackRight].x);
    PointAtX(d, WingBackLeftTop, WingFrontLeftTop, ySlope, P[TowerLeftFoot].x);
    // the plinth, its panel marks, the storey and pilaster lines
    Lerp(d, PlinthTerraceBack, TerraceBackRight, TerraceBackRightFoot, 0.5);
    Lerp(d, PlinthTerraceFront, A, APlan, 0.5);
    Lerp(d, PlinthTerraceLeft, TerraceFrontLeft, TerraceTopLeft, 0.5);
    d.Set(PlinthTerraceTop, d.Stored(TerraceTopLeft));
    Raise(PlinthTowerCorner, BPlan, 20 * s);
    Raise(PlinthWingBack, WingBackRight, 20 * s);
    Raise(PlinthWingFrontRight, WingFrontRight, 20 * s);
    Raise(PlinthWingFrontLeft, WingFrontLeft, 20 * s);
    Lerp(d, FrontPanel1, WingFrontLeft, WingFrontRight, 0.25);
    Lerp(d, FrontPanel2, WingFrontLeft, WingFrontRight, 0.5);
    Lerp(d, FrontPanel3, WingFrontLeft, WingFrontRight, 0.75);
    Lerp(d, SidePanel, WingFrontRight, WingBackRight, 0.5);
    for (int k = 1; k <= 3; ++k) {
        P[StoreyLeft1 + 2 * (k - 1)].y = P[WingFrontLeftTop].y + k * StoreyHeight;
        P[StoreyRight1 + 2 * (k - 1)].y = P[WingFrontRightTop].y + k * StoreyHeight;
    }
    From(PilasterRight, B, AlongX(-5 * s));
    From(PilasterLeft, TowerTopLeft, AlongX(5 * s));
    Raise(TowerEdgeTop, TerraceTopLeft, 200 * s);
    // the shadow of the terrace's corner A
    d.Meet(AShadow, A, raySlope, APlan, planRaySlope);
    d.Meet(TerraceBackShadow, AShadow, ySlope, TerraceBackRight, raySlope);
    PointAtX(d, TerraceBackShadowEnd, TerraceBackShadow, xSlope, P[TerraceBackRight].x);
    // the wing's shadow on the ground and on the tower's front wall
    d.Meet(WingShadowFoot, WingFrontRight, planRaySlope, WingBackRight, xSlope);
    PointAtX(d, WingShadowTop, WingBackRightTop, frontRaySlope, P[WingShadowFoot].x);
    // the tower's shadow across the terrace and the ground
    d.Meet(Break1, BPlan, planRaySlope, TerraceFrontLeft, xSlope);
    Raise(Break2, Break1, 20 * s);
    d.Meet(BShadow, BPlan, planRaySlope, B, raySlope);
    d.Meet(Break3, Break2, planRaySlope, TerraceBackRight, ySlope);
    d.Meet(CShadow, BShadow, ySlope, C, raySlope);
    d.Meet(DShadow, CShadow, xSlope, D, raySlope);
    d.Meet(DShadowOnBackLine, DShadow, ySlope, TerraceBackRight, xSlope);
    d.Meet(DRayAtTerraceBack, DShadow, planRaySlope, TerraceBackRight, xSlope);
    d.Meet(ShadowCornerAB, AShadow, ySlope, BShadow, planRaySlope);
    From(DFoot, TowerBackRight, AlongX(-70 * s));
    d.Meet(Break4, DFoot, planRaySlope, TerraceBackRight, xSlope);
    Raise(Break4Foot, Break4, -20 * s);
    PointAtX(d, TerraceShadowCorner, Break4, planRaySlope, P[C].x);
}

// ------------------------------------------------------------- drawing
// The contours of the cast shadows, closed on their first point: the
// shadow on the ground of the terrace's corner and of the tower (step 13),
// the tower's shadow on the terrace (step 14; its last five points, from
// B' on, are drawn again as an outline at step 16) and the wing's shadow on
// the ground and on the tower's front wall (step 17).
std::array<Pt, 10> GroundShadow;
std::array<Pt, 11> TerraceShadow;
std::array<Pt, 5> WingShadow;
constexpr int TowerFootFirst = 6;
// A contour := the points of the entries, in order.
template <std::size_t N>
void Contour(std::array<Pt, N>& into, std::initializer_list<int> entries) {
    std::size_t n = 0;
    for (int i : entries)
        if (n < N) into[n++] = d.Stored(i);
}

// The storey line k of the tower's front wall, from its start (behind the
// wing up to k = 4, at the tower's left edge above) to the tower's right
// edge, and on along its right wall.
void TowerStorey(int k) {
    const View::Offset start = k <= 4 ? View::Offset{PlinthWingBack, 0, -k * StoreyHeight}
                                      : View::Offset{TowerLeftFoot, 0, -(k - 4) * StoreyHeight};
    d.Path({start, {PlinthTowerCorner, 0, -k * StoreyHeight}, {TerraceTopLeft, 0, -k * StoreyHeight}});
}

void BuildingEdges() {
    Select(OutlinePen);
    d.Path({WingFrontLeft, WingFrontRight, WingBackRight, WingBackRightTop, WingFrontRightTop, WingFrontLeftTop});
    d.Line(WingFrontLeft, WingFrontLeftTop);
    d.Line(WingFrontRight, WingFrontRightTop);
    d.Line(WingBackRightTop, TowerLeftFoot);
    d.Path({TowerLeftFoot, TowerTopLeft, B, BPlan});
    d.Line(BPlan, WingBackRight);
    d.Line(BPlan, TerraceFrontLeft);
    d.Path({TerraceFrontLeft, TerraceTopLeft, TowerBackRight, C, D});
    d.Line(D, TowerTopLeft);
    d.Line(B, C);
    d.Line(TerraceTopLeft, A);
    d.Path({A, TerraceBackRight, TerraceBackRightFoot, APlan});
    d.Path({TerraceFrontLeft, APlan, A});
    d.Line(TerraceBackRight, TerraceBackAtTower);
    d.Line(WingFrontLeftTop, WingBackLeftTop);
}
void BuildingDetails() {
    Select(LinePen);
    d.Path({PlinthTerraceBack, PlinthTerraceFront, PlinthTerraceLeft, PlinthTerraceTop, PlinthTowerCorner,
            PlinthWingBack, PlinthWingFrontRight, PlinthWingFrontLeft});
    for (int i = FrontPanel1; i <= SidePanel; ++i) d.Tick(i, 0, 0, 0, -20 * ScaleS);
    for (int k = 0; k < 3; ++k)
        d.Line(Pt{P[WingFrontLeft].x, P[StoreyLeft1 + 2 * k].y}, Pt{P[WingFrontRight].x, P[StoreyRight1 + 2 * k].y});
    d.Tick(PilasterRight, 0, 25 * ScaleS, 0, 200 * ScaleS);
    d.Tick(PilasterLeft, 0, 25 * ScaleS, 0, 130 * ScaleS);
    d.Tick(TerraceTopLeft, 0, 0, 0, -10 * StoreyHeight);
    for (int k = 1; k <= 10; ++k) TowerStorey(k);
}
void LightCube() {
    Select(ThinPen(Grey));
    d.Line(CubeBackLeft, CubeFrontLeft);
    d.Line(CubeBackLeft, CubeBackRight);
    d.Line(CubeBackLeft, CubeBackLeftTop);
    d.Line(CubeBackRight, CubeBackRightTop);
    d.Line(CubeFrontLeft, CubeFrontLeftTop);
    d.Path({CubeFrontLeft, CubeFrontRight, CubeBackRight});
    d.Line(CubeFrontRight, CubeFrontRightTop);
    d.Path({CubeBackLeftTop, CubeBackRightTop, CubeFrontRightTop, CubeFrontLeftTop, CubeBackLeftTop});
    Select(SignPen);
    d.Line(CubeFrontLeftTop, CubeBackRight);
    d.Line(CubeFrontLeft, CubeBackRight);
    d.Line(CubeBackRight, CubeBackLeftTop);
    d.Labels(18, Times, Italic,
             {{{P[CubeFrontLeft].x, P[CubeBackRightTop].y}, 15, 30, "s"},
              {d.Stored(CubeFrontLeft), 30, -24, "s'"},
              {{P[CubeBackLeft].x, P[CubeBackLeftTop].y}, 27, 7, "s''"}});
}
void Building() {
    BuildingEdges();
    BuildingDetails();
    LightCube();
}

// The faces in own shadow: the tower's right wall, the terrace's right end
// and the wing's right face.
void OwnShadowFaces() {
    Select(OwnPen);
    Select(OwnBrush);
    d.Polygon({B, BPlan, TerraceFrontLeft, TerraceTopLeft, TowerBackRight, C});
    d.Polygon({A, TerraceBackRight, TerraceBackRightFoot, APlan});
    d.Polygon({WingFrontRight, WingBackRight, WingBackRightTop, WingFrontRightTop});
}
// A cast shadow filled: the polygon of the contour's first n points.
void CastShadow(const Pt* contour, int n) {
    Select(ThinPen(Grey));
    Select(CastBrush);
    d.Polygon(contour, n);
}

// ------------------------------------------------------------- steps
void GivenBuilding() {
    SetCaption("    16.17   Тень  здания  в  прямоугольной  диметрии");
    SelectTextColour(BlackText);
    ComputeDimetricBuilding();
    Building();
    Text16_17Page1();
}
void OwnShadowAndTerrace() {
    OwnShadowFaces();
    Select(OutlinePen);
    d.Path({B, BPlan, TerraceFrontLeft, TerraceTopLeft, TowerBackRight, C, B});
    d.Path({A, TerraceBackRight, TerraceBackRightFoot, APlan, A});
    d.Path({WingFrontRight, WingBackRight, WingBackRightTop, WingFrontRightTop, WingFrontRight});
    Select(LinePen);
    d.Tick(TerraceTopLeft, 0, 0, 0, -10 * StoreyHeight);
    d.Line(TerraceTopLeft, PlinthTowerCorner);
    d.Line(PlinthTerraceBack, PlinthTerraceFront);
    d.Line(PlinthWingBack, PlinthWingFrontRight);
    d.Tick(SidePanel, 0, 0, 0, -20 * ScaleS);
    for (int i = 1; i <= 10; ++i)
        d.Line({TerraceTopLeft, 0, -i * StoreyHeight}, {PlinthTowerCorner, 0, -i * StoreyHeight});
}
void ShadowOfA() {
    Select(RayPen);
    d.Path({A, AShadow, APlan});
    d.Dots(LinePen, ColorBrush(White), {A, APlan, AShadow});
    d.Labels(17, Times, Italic, {{A, -6, -20, "A"}, {APlan, -5, 5, "A'"}, {AShadow, 8, -7, "A*"}});
}
void ShadowOfTerraceBack() {
    d.Line(RayPen, TerraceBackRight, TerraceBackShadow);
    d.Line(LinePen, AShadow, TerraceBackShadow);
    d.Dots(LinePen, ColorBrush(White), {TerraceBackRight, TerraceBackShadow, AShadow});
}
void TerraceBackShadowLine() {
    d.Line(LinePen, TerraceBackShadow, TerraceBackShadowEnd);
    d.Dots(LinePen, ColorBrush(White), {TerraceBackShadow});
}
void RayToWingShadowFoot() {
    d.Line(RayPen, WingFrontRight, WingShadowFoot);
    d.Dots(LinePen, ColorBrush(White), {WingFrontRight, WingShadowFoot});
}
void WingShadowOnGround() {
    d.Line(RayPen, WingBackRightTop, WingShadowTop);
    d.Line(LinePen, WingShadowFoot, WingShadowTop);
    d.Dots(LinePen, ColorBrush(White), {WingBackRightTop, WingShadowFoot, WingShadowTop});
}
void ShadowOfB() {
    d.Line(RayPen, B, BShadow);
    d.Line(BPlan, BShadow);
    d.Line(LinePen, WingShadowFoot, WingShadowTop);
    d.Dots(LinePen, ColorBrush(White), {BPlan, BShadow, B});
    d.Labels(17, Times, Italic, {{B, -6, -20, "B"}, {BPlan, -5, 5, "B'"}, {BShadow, 8, -7, "B*"}});
}
void WingShadowBreaks() {
    d.Path({Break1, Break2, Break3});
    d.Dots(LinePen, ColorBrush(White), {Break1, Break2, Break3});
    d.Labels(16, Times, Regular, {{Break1, -3, 4, "1"}, {Break2, -3, -18, "2"}, {Break3, -10, -16, "3"}});
}
void ShadowOfC() {
    d.Line(RayPen, C, CShadow);
    d.Line(LinePen, BShadow, CShadow);
    d.Dots(LinePen, ColorBrush(White), {C, CShadow, BShadow});
    d.Labels(17, Times, Italic, {{C, -6, -20, "C"}, {CShadow, 8, -7, "C*"}});
}
void ShadowOfD() {
    d.Line(RayPen, D, DShadow);
    d.Line(LinePen, CShadow, DShadow);
    d.Dots(LinePen, ColorBrush(White), {D, DShadow, CShadow});
    d.Labels(17, Times, Italic, {{D, -6, -20, "D"}, {DShadow, 3, -18, "D*"}});
}
void DShadowToBackLine() {
    d.Line(DShadowOnBackLine, DShadow);
    d.Dots(LinePen, ColorBrush(White), {DShadow});
}
void TowerShadowOnTerrace() {
    Select(RayPen);
    d.Line(DShadow, DRayAtTerraceBack);
    d.Line(TerraceShadowCorner, Break4);
    Select(HiddenPen);
    d.Path({D, DFoot, TerraceShadowCorner});
    d.Path({Break4, Break4Foot, DRayAtTerraceBack});
    d.Dots(LinePen, ColorBrush(White), {D, DShadow, Break4});
    d.Labels(16, Times, Regular, {{Break4, -3, -19, "4"}});
}
void GroundShadowContour() {
    Contour(GroundShadow, {APlan, AShadow, ShadowCornerAB, BShadow, CShadow, DShadow, DRayAtTerraceBack,
                           TerraceBackRight, TerraceBackRightFoot, APlan});
    Select(ThickPen(Teal));
    d.PointPath(GroundShadow);
    d.Dots(LinePen, ColorBrush(White), {APlan, AShadow, BShadow, CShadow, DShadow, TerraceBackRight});
}
void TerraceShadowContour() {
    Contour(TerraceShadow, {TerraceShadowCorner, Break4, TerraceBackRight, Break3, Break2, Break1, BPlan,
                            TerraceFrontLeft, TerraceTopLeft, TowerBackRight, TerraceShadowCorner});
    Select(ThickPen(Purple));
    d.PointPath(TerraceShadow);
    d.Dots(LinePen, ColorBrush(White), {BPlan, Break1, Break2, Break3, Break4, TerraceBackRight});
}
// The terrace's edges over the fills.
void TerraceEdges() {
    Select(OutlinePen);
    d.Path({TerraceBackAtTower, TerraceBackRight, A, TerraceTopLeft});
}
void GroundShadowFilled() {
    CastShadow(GroundShadow.data(), 9);
    TerraceEdges();
    d.Path({TerraceBackRight, TerraceBackRightFoot, APlan});
    Select(RayPen);
    d.Line(B, BShadow);
    d.Line(BPlan, BShadow);
    d.Line(DRayAtTerraceBack, DShadow);
    d.Line(A, AShadow);
    d.Line(APlan, AShadow);
    d.Dots(LinePen, ColorBrush(White),
           {APlan, AShadow, BShadow, CShadow, DShadow, TerraceBackRight, BPlan, Break1, Break2, Break3, Break4, A});
}
void TerraceShadowFilled() {
    CastShadow(TerraceShadow.data(), 10);
    Select(OutlinePen);
    d.PointPath(&TerraceShadow[TowerFootFirst], 5);
    d.Line(TerraceFrontLeft, APlan);
    TerraceEdges();
    Select(RayPen);
    d.Line(Break4, TerraceShadowCorner);
    d.Line(BPlan, BShadow);
    Select(HiddenPen);
    d.Path({Break4, Break4Foot, DRayAtTerraceBack});
    Select(LinePen);
    Select(ColorBrush(White));
    d.Line(PlinthTerraceFront, PlinthTerraceLeft);
    d.Dots(LinePen, ColorBrush(White), {Break4, TerraceBackRight, A, Break1, Break2, Break3, BPlan});
    d.Labels(16, Times, Regular, {{Break2, -3, -18, "2"}, {Break3, -10, -16, "3"}});
}
void WingShadowFilled() {
    Contour(WingShadow, {WingFrontRight, WingShadowFoot, WingShadowTop, WingBackRightTop, WingBackRight});
    CastShadow(WingShadow.data(), 5);
    Select(OutlinePen);
    d.Path({WingFrontRight, WingBackRight, WingBackRightTop});
    d.Line(WingBackRight, BPlan);
    Select(RayPen);
    d.Line(WingFrontRight, WingShadowFoot);
    d.Line(WingBackRightTop, WingShadowTop);
    Select(LinePen);
    Select(ColorBrush(White));
    for (int k = 1; k <= 3; ++k)
        d.Line({PlinthWingBack, 0, -k * StoreyHeight}, {PlinthTowerCorner, 0, -k * StoreyHeight});
    d.Line(PlinthWingBack, PlinthTowerCorner);
    d.Dots(LinePen, ColorBrush(White), {WingFrontRight, WingBackRightTop, WingShadowFoot, WingShadowTop});
}
void CleanPicture() {
    ClearScreen();
    CastShadow(WingShadow.data(), 5);
    CastShadow(TerraceShadow.data(), 10);
    CastShadow(GroundShadow.data(), 9);
    OwnShadowFaces();
    Building();
}

const StepRoutine Steps[] = {
    GivenBuilding,
    OwnShadowAndTerrace,
    ShadowOfA,
    ShadowOfTerraceBack,
    TerraceBackShadowLine,
    RayToWingShadowFoot,
    WingShadowOnGround,
    ShadowOfB,
    WingShadowBreaks,
    ShadowOfC,
    ShadowOfD,
    DShadowToBackLine,
    TowerShadowOnTerrace,
    GroundShadowContour,
    TerraceShadowContour,
    GroundShadowFilled,
    TerraceShadowFilled,
    WingShadowFilled,
    CleanPicture,
};

}  // namespace

void Illustration16_17() { RunStep(Steps); }
