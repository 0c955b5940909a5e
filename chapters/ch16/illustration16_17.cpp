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
// Everything is computed at the first step in design units, in the building's own
// table (ch16_15.h); the contours of the cast shadows are lists of its
// entries.
#include "chapters/ch16/ch16_15.h"

#include <array>
#include <cmath>
#include <iterator>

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
// The edges of the cube whose diagonal shows the light's direction.
constexpr Pen CubePen = ThinPen(Grey);
constexpr Brush CastBrush = MidGreyBrush;
constexpr Brush OwnBrush = ColorBrush(LightGrey);

// The dimetric picture, one flat drawing of the table, its marks centred
// on its points (CentredMarks): the lines meet at their dots' centres at
// every size of the window.
const View picture(CentredMarks, P, Projection::Plan);

// ------------------------------------------------------------- the givens
// The dimetric axes: x at XAxisAngle below the horizontal to the right, y
// (towards the viewer) at YAxisAngle below it to the left, in degrees; z
// upright, unshortened.  The cube of the light: its back left foot, its
// side along x and z, and along y shortened by half.
constexpr double XAxisAngle = 7;
constexpr double YAxisAngle = 41;
constexpr Pt CubeCorner = {50, 100};
constexpr double CubeSide = 80;
constexpr double CubeDepth = 40;
// The building, in units of its own scale: the wing's front left foot, its
// width, depth and height; the tower set back from the wing's right end,
// its width and depth and its height above the wing; the terrace's depth
// in front of the tower, its height and length, and its depth behind its
// front right corner A; the plinth's height (half the terrace's on the
// terrace), the wing's panels (their marks, four panels across its front
// and two along its side), the pilasters set in from the
// tower's edges and begun below its top; the storey height, WingStoreys
// storeys to WingStoreysHeight units (the wing's height above its
// plinth), and the tower's storey lines, the first WingStoreys of them
// behind the wing.
constexpr double Scale = 1.5;
constexpr Pt WingCorner = {50, 520};
constexpr double WingWidth = 40;
constexpr double WingDepth = 18;
constexpr double WingHeight = 90;
constexpr double TowerSetBack = 20;
constexpr double TowerWidth = 70;
constexpr double TowerDepth = 50;
constexpr double TowerAboveWing = 130;
constexpr double TerraceDepth = 20;
constexpr double TerraceHeight = 20;
constexpr double TerraceLength = 180;
constexpr double TerraceBackDepth = 85;
constexpr double TowerHeight = WingHeight + TowerAboveWing;
constexpr double TowerAboveTerrace = TowerHeight - TerraceHeight;
constexpr double PlinthHeight = 20;
constexpr double PanelMarkLength = 20;
constexpr int WingFrontPanels = 4;
static_assert(FrontPanel3 - FrontPanel1 == WingFrontPanels - 2, "a mark between each two front panels");
constexpr int WingSidePanels = 2;
constexpr double PlinthShareOfTerrace = 0.5;
constexpr double PilasterInset = 5;
constexpr double PilasterBelowTop = 25;
constexpr double WingStoreysHeight = WingHeight - PlinthHeight;
constexpr int WingStoreys = 4;
constexpr double StoreyHeight = WingStoreysHeight / WingStoreys;
// A storey as drawn, at the building's scale.
constexpr double DrawnStoreyHeight = StoreyHeight * Scale;
constexpr int TowerStoreys = 10;
constexpr int StoreysBehindWing = WingStoreys;

constexpr double LetterHeight = 17;     // names of points, Times italic
constexpr double NumberHeight = 16;     // the breaks 1-4, Times
constexpr double RayLetterHeight = 18;  // s, s', s'' of the cube, Times italic

// ------------------------------------------------------- the construction
// The dimetric directions: X along ex, Y along ey (towards the viewer);
// back is -ey.
Pt AlongX(double t) { return {t * std::cos(Radians(XAxisAngle)), t * std::sin(Radians(XAxisAngle))}; }
Pt AlongY(double t) { return {-t * std::cos(Radians(YAxisAngle)), t * std::sin(Radians(YAxisAngle))}; }
void From(int into, int i, Pt by) { picture.Set(into, P[i].x + by.x, P[i].y + by.y); }
void Raise(int into, int i, double h) { picture.Set(into, P[i].x, P[i].y - h); }
void Lower(int into, int i, double h) { picture.Set(into, P[i].x, P[i].y + h); }

void ComputeDimetricBuilding() {
    const double s = Scale;
    // the cube of the light direction
    picture.Set(CubeBackLeft, CubeCorner);
    From(CubeFrontLeft, CubeBackLeft, AlongY(CubeDepth));
    From(CubeBackRight, CubeBackLeft, AlongX(CubeSide));
    Raise(CubeBackLeftTop, CubeBackLeft, CubeSide);
    Raise(CubeBackRightTop, CubeBackRight, CubeSide);
    Raise(CubeFrontLeftTop, CubeFrontLeft, CubeSide);
    From(CubeFrontRight, CubeFrontLeft, AlongX(CubeSide));
    Raise(CubeFrontRightTop, CubeFrontRight, CubeSide);
    const double raySlope = picture.Slope(CubeFrontLeftTop, CubeBackRight);
    const double planRaySlope = picture.Slope(CubeFrontLeft, CubeBackRight);
    const double frontRaySlope = picture.Slope(CubeBackLeftTop, CubeBackRight);
    const double ySlope = picture.Slope(CubeBackLeft, CubeFrontLeft);
    const double xSlope = picture.Slope(CubeBackLeft, CubeBackRight);
    // the wing, the tower and the terrace
    picture.Set(WingFrontLeft, WingCorner);
    From(WingFrontRight, WingFrontLeft, AlongX(WingWidth * s));
    From(WingBackRight, WingFrontRight, AlongY(-WingDepth * s));
    Raise(WingBackRightTop, WingBackRight, WingHeight * s);
    Raise(WingFrontRightTop, WingFrontRight, WingHeight * s);
    Raise(WingFrontLeftTop, WingFrontLeft, WingHeight * s);
    From(TowerLeftFoot, WingBackRightTop, AlongX(-TowerSetBack * s));
    Raise(TowerTopLeft, TowerLeftFoot, TowerAboveWing * s);
    From(B, TowerTopLeft, AlongX(TowerWidth * s));
    Lower(BPlan, B, TowerHeight * s);
    From(TerraceFrontLeft, BPlan, AlongY(-TerraceDepth * s));
    Raise(TerraceTopLeft, TerraceFrontLeft, TerraceHeight * s);
    From(TowerBackRight, TerraceTopLeft, AlongY(-TowerDepth * s));
    Raise(C, TowerBackRight, TowerAboveTerrace * s);
    From(D, C, AlongX(-TowerWidth * s));
    From(A, TerraceTopLeft, AlongX(TerraceLength * s));
    From(TerraceBackRight, A, AlongY(-TerraceBackDepth * s));
    Lower(TerraceBackRightFoot, TerraceBackRight, TerraceHeight * s);
    Lower(APlan, A, TerraceHeight * s);
    picture.PointAtX(TerraceBackAtTower, TerraceBackRight, xSlope, P[TowerBackRight].x);
    picture.PointAtX(WingBackLeftTop, WingFrontLeftTop, ySlope, P[TowerLeftFoot].x);
    // the plinth, its panel marks, the storey and pilaster lines
    picture.PointAt(PlinthTerraceBack, TerraceBackRight, TerraceBackRightFoot, PlinthShareOfTerrace);
    picture.PointAt(PlinthTerraceFront, A, APlan, PlinthShareOfTerrace);
    picture.PointAt(PlinthTerraceLeft, TerraceFrontLeft, TerraceTopLeft, PlinthShareOfTerrace);
    Raise(PlinthTowerCorner, BPlan, PlinthHeight * s);
    Raise(PlinthWingBack, WingBackRight, PlinthHeight * s);
    Raise(PlinthWingFrontRight, WingFrontRight, PlinthHeight * s);
    Raise(PlinthWingFrontLeft, WingFrontLeft, PlinthHeight * s);
    // the marks between the wing's front panels, k panels from its left end
    for (int k = 1; k < WingFrontPanels; ++k)
        picture.PointAt(FrontPanel1 + (k - 1), WingFrontLeft, WingFrontRight, double(k) / WingFrontPanels);
    picture.PointAt(SidePanel, WingFrontRight, WingBackRight, 1.0 / WingSidePanels);
    for (int k = 0; k < StoreyLeft.count; ++k) {
        picture.Set(StoreyLeft(k), P[WingFrontLeft].x, P[WingFrontLeftTop].y + (k + 1) * DrawnStoreyHeight);
        picture.Set(StoreyRight(k), P[WingFrontRight].x, P[WingFrontRightTop].y + (k + 1) * DrawnStoreyHeight);
    }
    From(PilasterRight, B, AlongX(-PilasterInset * s));
    From(PilasterLeft, TowerTopLeft, AlongX(PilasterInset * s));
    Raise(TowerEdgeTop, TerraceTopLeft, TowerAboveTerrace * s);
    // the shadow of the terrace's corner A
    picture.Meet(AShadow, A, raySlope, APlan, planRaySlope);
    picture.Meet(TerraceBackShadow, AShadow, ySlope, TerraceBackRight, raySlope);
    picture.PointAtX(TerraceBackShadowEnd, TerraceBackShadow, xSlope, P[TerraceBackRight].x);
    // the wing's shadow on the ground and on the tower's front wall
    picture.Meet(WingShadowFoot, WingFrontRight, planRaySlope, WingBackRight, xSlope);
    picture.PointAtX(WingShadowTop, WingBackRightTop, frontRaySlope, P[WingShadowFoot].x);
    // the tower's shadow across the terrace and the ground
    picture.Meet(Break1, BPlan, planRaySlope, TerraceFrontLeft, xSlope);
    Raise(Break2, Break1, TerraceHeight * s);
    picture.Meet(BShadow, BPlan, planRaySlope, B, raySlope);
    picture.Meet(Break3, Break2, planRaySlope, TerraceBackRight, ySlope);
    picture.Meet(CShadow, BShadow, ySlope, C, raySlope);
    picture.Meet(DShadow, CShadow, xSlope, D, raySlope);
    picture.Meet(DShadowOnBackLine, DShadow, ySlope, TerraceBackRight, xSlope);
    picture.Meet(DRayAtTerraceBack, DShadow, planRaySlope, TerraceBackRight, xSlope);
    picture.Meet(ShadowCornerAB, AShadow, ySlope, BShadow, planRaySlope);
    From(DFoot, TowerBackRight, AlongX(-TowerWidth * s));
    picture.Meet(Break4, DFoot, planRaySlope, TerraceBackRight, xSlope);
    Lower(Break4Foot, Break4, TerraceHeight * s);
    picture.PointAtX(TerraceShadowCorner, Break4, planRaySlope, P[C].x);
}

// ------------------------------------------------------------- drawing
// The contours of the cast shadows, closed on their first point: the
// shadow on the ground of the terrace's corner and of the tower, the
// tower's shadow on the terrace (its points from B' on are the tower's foot
// on the terrace, drawn again as an outline once the shadow is filled) and
// the wing's shadow on the ground and on the tower's front wall.
constexpr int GroundShadow[] = {APlan,
                                AShadow,
                                ShadowCornerAB,
                                BShadow,
                                CShadow,
                                DShadow,
                                DRayAtTerraceBack,
                                TerraceBackRight,
                                TerraceBackRightFoot,
                                APlan};
constexpr int TerraceShadow[] = {
    TerraceShadowCorner, Break4,         TerraceBackRight,   Break3, Break2, Break1, BPlan, TerraceFrontLeft,
    TerraceTopLeft,      TowerBackRight, TerraceShadowCorner};
constexpr int WingShadow[] = {WingFrontRight,   WingShadowFoot, WingShadowTop,
                              WingBackRightTop, WingBackRight,  WingFrontRight};
// Where B' stands in TerraceShadow.
constexpr int TowerFootFirst = [] {
    int k = 0;
    while (TerraceShadow[k] != BPlan) ++k;
    return k;
}();

// The points of a contour's entries, in order.
template <std::size_t N>
std::array<Pt, N> ContourPoints(const int (&entries)[N]) {
    std::array<Pt, N> points;
    for (std::size_t k = 0; k < N; ++k) points[k] = picture.Stored(entries[k]);
    return points;
}

// The storey line k of the tower's front wall, from its start (behind the
// wing up to k = StoreysBehindWing, at the tower's left edge above) to the
// tower's right edge, and on along its right wall.
void TowerStorey(int k) {
    const OffsetPoint start = k <= StoreysBehindWing
                                  ? OffsetPoint{PlinthWingBack, 0, -k * DrawnStoreyHeight}
                                  : OffsetPoint{TowerLeftFoot, 0, -(k - StoreysBehindWing) * DrawnStoreyHeight};
    picture.Path({start, {PlinthTowerCorner, 0, -k * DrawnStoreyHeight}, {TerraceTopLeft, 0, -k * DrawnStoreyHeight}});
}

// The storey lines 1 to `storeys` between the upright edges through the
// entries a and b, each a drawn storey above the one below.
void StoreyLinesBetween(int a, int b, int storeys) {
    for (int k = 1; k <= storeys; ++k) picture.Line({a, 0, -k * DrawnStoreyHeight}, {b, 0, -k * DrawnStoreyHeight});
}

void BuildingEdges() {
    Select(OutlinePen);
    picture.Path({WingFrontLeft, WingFrontRight, WingBackRight, WingBackRightTop, WingFrontRightTop, WingFrontLeftTop});
    picture.Line(WingFrontLeft, WingFrontLeftTop);
    picture.Line(WingFrontRight, WingFrontRightTop);
    picture.Line(WingBackRightTop, TowerLeftFoot);
    picture.Path({TowerLeftFoot, TowerTopLeft, B, BPlan});
    picture.Line(BPlan, WingBackRight);
    picture.Line(BPlan, TerraceFrontLeft);
    picture.Path({TerraceFrontLeft, TerraceTopLeft, TowerBackRight, C, D});
    picture.Line(D, TowerTopLeft);
    picture.Line(B, C);
    picture.Line(TerraceTopLeft, A);
    picture.Path({A, TerraceBackRight, TerraceBackRightFoot, APlan});
    picture.Path({TerraceFrontLeft, APlan, A});
    picture.Line(TerraceBackRight, TerraceBackAtTower);
    picture.Line(WingFrontLeftTop, WingBackLeftTop);
}
void BuildingDetails() {
    Select(LinePen);
    picture.Path({PlinthTerraceBack, PlinthTerraceFront, PlinthTerraceLeft, TerraceTopLeft, PlinthTowerCorner,
                  PlinthWingBack, PlinthWingFrontRight, PlinthWingFrontLeft});
    for (int i : {FrontPanel1, FrontPanel2, FrontPanel3, SidePanel}) picture.Tick(i, 0, 0, 0, -PanelMarkLength * Scale);
    for (int k = 0; k < StoreyLeft.count; ++k) picture.Line(StoreyLeft(k), StoreyRight(k));
    picture.Tick(PilasterRight, 0, PilasterBelowTop * Scale, 0, TowerAboveTerrace * Scale);
    picture.Tick(PilasterLeft, 0, PilasterBelowTop * Scale, 0, TowerAboveWing * Scale);
    picture.Tick(TerraceTopLeft, 0, 0, 0, -TowerStoreys * DrawnStoreyHeight);
    for (int k = 1; k <= TowerStoreys; ++k) TowerStorey(k);
}
void LightCube() {
    picture.Line(CubePen, CubeBackLeft, CubeFrontLeft);
    picture.Line(CubePen, CubeBackLeft, CubeBackRight);
    picture.Line(CubePen, CubeBackLeft, CubeBackLeftTop);
    picture.Line(CubePen, CubeBackRight, CubeBackRightTop);
    picture.Line(CubePen, CubeFrontLeft, CubeFrontLeftTop);
    picture.Path(CubePen, {CubeFrontLeft, CubeFrontRight, CubeBackRight});
    picture.Line(CubePen, CubeFrontRight, CubeFrontRightTop);
    picture.Path(CubePen, {CubeBackLeftTop, CubeBackRightTop, CubeFrontRightTop, CubeFrontLeftTop, CubeBackLeftTop});
    // The ray s (the cube's diagonal), s' and s''; s is named from the
    // cube's front left edge at the height of its top's back right corner.
    picture.Line(SignPen, CubeFrontLeftTop, CubeBackRight);
    picture.Line(SignPen, CubeFrontLeft, CubeBackRight);
    picture.Line(SignPen, CubeBackRight, CubeBackLeftTop);
    picture.Labels(RayLetterHeight, Times, Italic,
                   {{{P[CubeFrontLeft].x, P[CubeBackRightTop].y}, 15, 30, "s"},
                    {picture.Stored(CubeFrontLeft), 30, -24, "s'"},
                    {picture.Stored(CubeBackLeftTop), 27, 7, "s''"}});
}
void Building() {
    BuildingEdges();
    BuildingDetails();
    LightCube();
}

// The faces in own shadow, closed on their first point: the tower's right
// wall, the terrace's right end and the wing's right face.
constexpr int TowerRightWall[] = {B, BPlan, TerraceFrontLeft, TerraceTopLeft, TowerBackRight, C, B};
constexpr int TerraceRightEnd[] = {A, TerraceBackRight, TerraceBackRightFoot, APlan, A};
constexpr int WingRightFace[] = {WingFrontRight, WingBackRight, WingBackRightTop, WingFrontRightTop, WingFrontRight};

// A closed contour filled in the pen and brush in force, the polygon taking
// its closing point once.
template <std::size_t N>
void FilledContour(const int (&contour)[N]) {
    picture.Polygon(ContourPoints(contour).data(), N - 1);
}
void OwnShadowFaces() {
    Select(OwnPen);
    Select(OwnBrush);
    FilledContour(TowerRightWall);
    FilledContour(TerraceRightEnd);
    FilledContour(WingRightFace);
}
// A cast shadow filled: the polygon of its contour.
template <std::size_t N>
void CastShadow(const int (&contour)[N]) {
    Select(ThinPen(Grey));
    Select(CastBrush);
    FilledContour(contour);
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
    picture.Path(ContourPoints(TowerRightWall));
    picture.Path(ContourPoints(TerraceRightEnd));
    picture.Path(ContourPoints(WingRightFace));
    Select(LinePen);
    picture.Tick(TerraceTopLeft, 0, 0, 0, -TowerStoreys * DrawnStoreyHeight);
    picture.Line(TerraceTopLeft, PlinthTowerCorner);
    picture.Line(PlinthTerraceBack, PlinthTerraceFront);
    picture.Line(PlinthWingBack, PlinthWingFrontRight);
    picture.Tick(SidePanel, 0, 0, 0, -PanelMarkLength * Scale);
    StoreyLinesBetween(TerraceTopLeft, PlinthTowerCorner, TowerStoreys);
}
// A corner's name above it, its plan's below, its shadow's to the right of
// the shadow; the breaks' numbers 2 and 3 (named in two steps).
constexpr Pt CornerNameAt = {-6, -20};
constexpr Pt PlanNameAt = {-5, 5};
constexpr Pt ShadowNameAt = {8, -7};
constexpr TableLabel CornerName(int point, const char* name) { return {point, CornerNameAt.x, CornerNameAt.y, name}; }
constexpr TableLabel PlanName(int point, const char* name) { return {point, PlanNameAt.x, PlanNameAt.y, name}; }
constexpr TableLabel ShadowName(int point, const char* name) { return {point, ShadowNameAt.x, ShadowNameAt.y, name}; }
constexpr TableLabel Break2Number = {Break2, -3, -18, "2"};
constexpr TableLabel Break3Number = {Break3, -10, -16, "3"};

void ShadowOfA() {
    picture.Path(RayPen, {A, AShadow, APlan});
    picture.Dots(LinePen, ColorBrush(White), {A, APlan, AShadow});
    picture.Labels(LetterHeight, Times, Italic, {CornerName(A, "A"), PlanName(APlan, "A'"), ShadowName(AShadow, "A*")});
}
void ShadowOfTerraceBack() {
    picture.Line(RayPen, TerraceBackRight, TerraceBackShadow);
    picture.Line(LinePen, AShadow, TerraceBackShadow);
    picture.Dots(LinePen, ColorBrush(White), {TerraceBackRight, TerraceBackShadow, AShadow});
}
void TerraceBackShadowLine() {
    picture.Line(LinePen, TerraceBackShadow, TerraceBackShadowEnd);
    picture.Dots(LinePen, ColorBrush(White), {TerraceBackShadow});
}
void RayToWingShadowFoot() {
    picture.Line(RayPen, WingFrontRight, WingShadowFoot);
    picture.Dots(LinePen, ColorBrush(White), {WingFrontRight, WingShadowFoot});
}
void WingShadowOnGround() {
    picture.Line(RayPen, WingBackRightTop, WingShadowTop);
    picture.Line(LinePen, WingShadowFoot, WingShadowTop);
    picture.Dots(LinePen, ColorBrush(White), {WingBackRightTop, WingShadowFoot, WingShadowTop});
}
void ShadowOfB() {
    picture.Line(RayPen, B, BShadow);
    picture.Line(BPlan, BShadow);
    // The wing's shadow line again, over the rays that cross it.
    picture.Line(LinePen, WingShadowFoot, WingShadowTop);
    picture.Dots(LinePen, ColorBrush(White), {BPlan, BShadow, B});
    picture.Labels(LetterHeight, Times, Italic, {CornerName(B, "B"), PlanName(BPlan, "B'"), ShadowName(BShadow, "B*")});
}
void WingShadowBreaks() {
    picture.Path(LinePen, {Break1, Break2, Break3});
    picture.Dots(LinePen, ColorBrush(White), {Break1, Break2, Break3});
    picture.Labels(NumberHeight, Times, Regular, {{Break1, -3, 4, "1"}, Break2Number, Break3Number});
}
void ShadowOfC() {
    picture.Line(RayPen, C, CShadow);
    picture.Line(LinePen, BShadow, CShadow);
    picture.Dots(LinePen, ColorBrush(White), {C, CShadow, BShadow});
    picture.Labels(LetterHeight, Times, Italic, {CornerName(C, "C"), ShadowName(CShadow, "C*")});
}
void ShadowOfD() {
    picture.Line(RayPen, D, DShadow);
    picture.Line(LinePen, CShadow, DShadow);
    picture.Dots(LinePen, ColorBrush(White), {D, DShadow, CShadow});
    picture.Labels(LetterHeight, Times, Italic, {CornerName(D, "D"), {DShadow, 3, -18, "D*"}});
}
void DShadowToBackLine() {
    picture.Line(LinePen, DShadowOnBackLine, DShadow);
    picture.Dots(LinePen, ColorBrush(White), {DShadow});
}
void TowerShadowOnTerrace() {
    Select(RayPen);
    picture.Line(DShadow, DRayAtTerraceBack);
    picture.Line(TerraceShadowCorner, Break4);
    Select(HiddenPen);
    picture.Path({D, DFoot, TerraceShadowCorner});
    picture.Path({Break4, Break4Foot, DRayAtTerraceBack});
    picture.Dots(LinePen, ColorBrush(White), {D, DShadow, Break4});
    picture.Labels(NumberHeight, Times, Regular, {{Break4, -3, -19, "4"}});
}
void GroundShadowContour() {
    Select(ThickPen(Teal));
    picture.Path(ContourPoints(GroundShadow));
    picture.Dots(LinePen, ColorBrush(White), {APlan, AShadow, BShadow, CShadow, DShadow, TerraceBackRight});
}
void TerraceShadowContour() {
    Select(ThickPen(Purple));
    picture.Path(ContourPoints(TerraceShadow));
    picture.Dots(LinePen, ColorBrush(White), {BPlan, Break1, Break2, Break3, Break4, TerraceBackRight});
}
// The terrace's edges over the fills.
void TerraceEdges() { picture.Path(OutlinePen, {TerraceBackAtTower, TerraceBackRight, A, TerraceTopLeft}); }
void GroundShadowFilled() {
    CastShadow(GroundShadow);
    TerraceEdges();
    picture.Path(OutlinePen, {TerraceBackRight, TerraceBackRightFoot, APlan});
    Select(RayPen);
    picture.Line(B, BShadow);
    picture.Line(BPlan, BShadow);
    picture.Line(DRayAtTerraceBack, DShadow);
    picture.Line(A, AShadow);
    picture.Line(APlan, AShadow);
    picture.Dots(
        LinePen, ColorBrush(White),
        {APlan, AShadow, BShadow, CShadow, DShadow, TerraceBackRight, BPlan, Break1, Break2, Break3, Break4, A});
}
void TerraceShadowFilled() {
    CastShadow(TerraceShadow);
    Select(OutlinePen);
    const auto terraceShadow = ContourPoints(TerraceShadow);
    picture.Path(&terraceShadow[TowerFootFirst], static_cast<int>(std::size(TerraceShadow)) - TowerFootFirst);
    picture.Line(TerraceFrontLeft, APlan);
    TerraceEdges();
    Select(RayPen);
    picture.Line(Break4, TerraceShadowCorner);
    picture.Line(BPlan, BShadow);
    picture.Path(HiddenPen, {Break4, Break4Foot, DRayAtTerraceBack});
    picture.Line(LinePen, PlinthTerraceFront, PlinthTerraceLeft);
    picture.Dots(LinePen, ColorBrush(White), {Break4, TerraceBackRight, A, Break1, Break2, Break3, BPlan});
    picture.Labels(NumberHeight, Times, Regular, {Break2Number, Break3Number});
}
void WingShadowFilled() {
    CastShadow(WingShadow);
    Select(OutlinePen);
    picture.Path({WingFrontRight, WingBackRight, WingBackRightTop});
    picture.Line(WingBackRight, BPlan);
    Select(RayPen);
    picture.Line(WingFrontRight, WingShadowFoot);
    picture.Line(WingBackRightTop, WingShadowTop);
    Select(LinePen);
    StoreyLinesBetween(PlinthWingBack, PlinthTowerCorner, StoreyLeft.count);
    picture.Line(PlinthWingBack, PlinthTowerCorner);
    picture.Dots(LinePen, ColorBrush(White), {WingFrontRight, WingBackRightTop, WingShadowFoot, WingShadowTop});
}
void CleanPicture() {
    ClearScreen();
    CastShadow(WingShadow);
    CastShadow(TerraceShadow);
    CastShadow(GroundShadow);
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
