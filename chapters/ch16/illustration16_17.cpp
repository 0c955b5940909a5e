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
// Everything is computed at step 0 in design units (tx, ty) and drawn from
// the device copy of entries 0-99; the contours of the cast shadows are
// lists of those device points.
#include "chapters/ch16/ch16_15.h"

#include <array>
#include <cmath>

namespace {

const Drawing d(DesignUnits);

// Pens and brushes of the palette.
// (RayPen, OutlinePen, SignPen, HiddenPen and ColorBrush(White) are the chapter's;
// the building's cast and own shadows take the two shadow brushes the other
// way round from the chapter's names.)
constexpr Pen LinePen = ThinPen(DarkBlue);
constexpr Brush CastBrush = MidGreyBrush;
constexpr Brush OwnBrush = ColorBrush(LightGrey);

// The point table (design units).  The cube of the light's direction: its
// bottom corners (back left, front left towards the viewer, back right,
// front right) and the top corners above them.  The wing: its bottom and
// top corners, the back left top corner on the top's left edge.  The tower:
// its left edge's foot on the wing's top, its top front corners (the right
// one B, B' its foot on the ground), its back right corner at the terrace's
// level and its top back corners C and D.  The terrace: its front left foot
// and top corner against the tower, its top front right corner A (A' its
// foot), its back right corner with its foot, and where its back edge meets
// the tower.  The plinth line round the solids, the marks of the wing's
// front and side panels, the storey lines' heights on the wing's front
// edges (y only), the pilasters on the tower's front, the top of the
// tower's edge over the terrace.  The shadows: A*, B*, C*, D* and the
// shadow of the terrace's back corner with the end of its back edge's
// shadow; the wing's shadow at the tower's wall and on it; the breaks 1-4
// of the tower's shadow over the terrace (4 under D's foot, with its foot);
// the lines from D* to the line of the terrace's back edge, the corner of
// the ground shadow between A* and B*, and the corner of the shadow on the
// terrace.
// clang-format off
enum : int {
    CubeBackLeft, CubeFrontLeft, CubeBackRight, CubeBackLeftTop, CubeBackRightTop, CubeFrontLeftTop, CubeFrontRight,
    CubeFrontRightTop, WingFrontLeft = 10, WingFrontRight, WingBackRight, WingBackRightTop, WingFrontRightTop,
    WingFrontLeftTop, TowerLeftFoot = 17, TowerTopLeft, B, BPlan, TerraceFrontLeft, TerraceTopLeft, TowerBackRight, C,
    D, A, TerraceBackRight, TerraceBackRightFoot, APlan, TerraceBackAtTower, WingBackLeftTop, PlinthTerraceBack,
    PlinthTerraceFront, PlinthTerraceLeft, PlinthTerraceTop, PlinthTowerCorner, PlinthWingBack, PlinthWingFrontRight,
    PlinthWingFrontLeft, FrontPanel1, FrontPanel2, FrontPanel3, SidePanel, StoreyLeft1, StoreyRight1, StoreyLeft2,
    StoreyRight2, StoreyLeft3, StoreyRight3, PilasterRight, PilasterLeft, TowerEdgeTop, AShadow = 60,
    TerraceBackShadow, TerraceBackShadowEnd, WingShadowFoot = 70, WingShadowTop, Break1 = 80, Break2, BShadow, Break3,
    CShadow, DShadow, DShadowOnBackLine, DRayAtTerraceBack, ShadowCornerAB, DFoot, Break4, Break4Foot,
    TerraceShadowCorner,
};
// clang-format on

// The scale of the building and the storey height.
double ScaleS, StoreyHeight;

// ------------------------------------------------------- the construction
// The dimetric directions: X along ex, Y along ey (towards the viewer);
// back is -ey.
Pt AlongX(double t) { return {t * std::cos(Radians(7)), t * std::sin(Radians(7))}; }
Pt AlongY(double t) { return {-t * std::cos(Radians(41)), t * std::sin(Radians(41))}; }
void From(int into, int i, Pt by) { d.Set(into, tx[i] + by.x, ty[i] + by.y); }
void Raise(int into, int i, double h) { d.Set(into, tx[i], ty[i] - h); }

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
    PointAtX(d, TerraceBackAtTower, TerraceBackRight, xSlope, tx[TowerBackRight]);
    PointAtX(d, WingBackLeftTop, WingFrontLeftTop, ySlope, tx[TowerLeftFoot]);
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
        ty[StoreyLeft1 + 2 * (k - 1)] = ty[WingFrontLeftTop] + k * StoreyHeight;
        ty[StoreyRight1 + 2 * (k - 1)] = ty[WingFrontRightTop] + k * StoreyHeight;
    }
    From(PilasterRight, B, AlongX(-5 * s));
    From(PilasterLeft, TowerTopLeft, AlongX(5 * s));
    Raise(TowerEdgeTop, TerraceTopLeft, 200 * s);
    // the shadow of the terrace's corner A
    d.Meet(AShadow, A, raySlope, APlan, planRaySlope);
    d.Meet(TerraceBackShadow, AShadow, ySlope, TerraceBackRight, raySlope);
    PointAtX(d, TerraceBackShadowEnd, TerraceBackShadow, xSlope, tx[TerraceBackRight]);
    // the wing's shadow on the ground and on the tower's front wall
    d.Meet(WingShadowFoot, WingFrontRight, planRaySlope, WingBackRight, xSlope);
    PointAtX(d, WingShadowTop, WingBackRightTop, frontRaySlope, tx[WingShadowFoot]);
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
    PointAtX(d, TerraceShadowCorner, Break4, planRaySlope, tx[C]);
    CopyTableToDevice(0, 99);
}

// ------------------------------------------------------------- drawing
// The contours of the cast shadows, closed on their first point: the
// shadow on the ground of the terrace's corner and of the tower (step 13),
// the tower's shadow on the terrace (step 14; its last five points, from
// B' on, are drawn again as an outline at step 16) and the wing's shadow on
// the ground and on the tower's front wall (step 17).
std::array<POINT, 10> GroundShadow;
std::array<POINT, 11> TerraceShadow;
std::array<POINT, 5> WingShadow;
constexpr int TowerFootFirst = 6;
// A contour := the device points of the entries, in order.
template <std::size_t N>
void Contour(std::array<POINT, N>& into, std::initializer_list<int> entries) {
    std::size_t n = 0;
    for (int i : entries)
        if (n < N) into[n++] = PixelPoint(DevicePt(i));
}

// The storey line k of the tower's front wall, from its start (behind the
// wing up to k = 4, at the tower's left edge above) to the tower's right
// edge, and on along its right wall.
void TowerStorey(int k) {
    const Pt start = k <= 4 ? DevicePt(PlinthWingBack, 0, -k * StoreyHeight)
                            : DevicePt(TowerLeftFoot, 0, -(k - 4) * StoreyHeight);
    Path({start, DevicePt(PlinthTowerCorner, 0, -k * StoreyHeight), DevicePt(TerraceTopLeft, 0, -k * StoreyHeight)});
}

void BuildingEdges() {
    Select(OutlinePen);
    Path({DevicePt(WingFrontLeft), DevicePt(WingFrontRight), DevicePt(WingBackRight), DevicePt(WingBackRightTop),
          DevicePt(WingFrontRightTop), DevicePt(WingFrontLeftTop)});
    Line(DevicePt(WingFrontLeft), DevicePt(WingFrontLeftTop));
    Line(DevicePt(WingFrontRight), DevicePt(WingFrontRightTop));
    Line(DevicePt(WingBackRightTop), DevicePt(TowerLeftFoot));
    Path({DevicePt(TowerLeftFoot), DevicePt(TowerTopLeft), DevicePt(B), DevicePt(BPlan)});
    Line(DevicePt(BPlan), DevicePt(WingBackRight));
    Line(DevicePt(BPlan), DevicePt(TerraceFrontLeft));
    Path({DevicePt(TerraceFrontLeft), DevicePt(TerraceTopLeft), DevicePt(TowerBackRight), DevicePt(C), DevicePt(D)});
    Line(DevicePt(D), DevicePt(TowerTopLeft));
    Line(DevicePt(B), DevicePt(C));
    Line(DevicePt(TerraceTopLeft), DevicePt(A));
    Path({DevicePt(A), DevicePt(TerraceBackRight), DevicePt(TerraceBackRightFoot), DevicePt(APlan)});
    Path({DevicePt(TerraceFrontLeft), DevicePt(APlan), DevicePt(A)});
    Line(DevicePt(TerraceBackRight), DevicePt(TerraceBackAtTower));
    Line(DevicePt(WingFrontLeftTop), DevicePt(WingBackLeftTop));
}
void BuildingDetails() {
    Select(LinePen);
    Path({DevicePt(PlinthTerraceBack), DevicePt(PlinthTerraceFront), DevicePt(PlinthTerraceLeft),
          DevicePt(PlinthTerraceTop), DevicePt(PlinthTowerCorner), DevicePt(PlinthWingBack),
          DevicePt(PlinthWingFrontRight), DevicePt(PlinthWingFrontLeft)});
    for (int i = FrontPanel1; i <= SidePanel; ++i) Line(DevicePt(i), DevicePt(i, 0, -20 * ScaleS));
    for (int k = 0; k < 3; ++k)
        Line(DeviceXY(WingFrontLeft, StoreyLeft1 + 2 * k), DeviceXY(WingFrontRight, StoreyRight1 + 2 * k));
    Line(DevicePt(PilasterRight, 0, 25 * ScaleS), DevicePt(PilasterRight, 0, 200 * ScaleS));
    Line(DevicePt(PilasterLeft, 0, 25 * ScaleS), DevicePt(PilasterLeft, 0, 130 * ScaleS));
    Line(DevicePt(TerraceTopLeft), DevicePt(TerraceTopLeft, 0, -10 * StoreyHeight));
    for (int k = 1; k <= 10; ++k) TowerStorey(k);
}
void LightCube() {
    Select(ThinPen(Grey));
    Line(DevicePt(CubeBackLeft), DevicePt(CubeFrontLeft));
    Line(DevicePt(CubeBackLeft), DevicePt(CubeBackRight));
    Line(DevicePt(CubeBackLeft), DevicePt(CubeBackLeftTop));
    Line(DevicePt(CubeBackRight), DevicePt(CubeBackRightTop));
    Line(DevicePt(CubeFrontLeft), DevicePt(CubeFrontLeftTop));
    Path({DevicePt(CubeFrontLeft), DevicePt(CubeFrontRight), DevicePt(CubeBackRight)});
    Line(DevicePt(CubeFrontRight), DevicePt(CubeFrontRightTop));
    Path({DevicePt(CubeBackLeftTop), DevicePt(CubeBackRightTop), DevicePt(CubeFrontRightTop),
          DevicePt(CubeFrontLeftTop), DevicePt(CubeBackLeftTop)});
    Select(SignPen);
    Line(DevicePt(CubeFrontLeftTop), DevicePt(CubeBackRight));
    Line(DevicePt(CubeFrontLeft), DevicePt(CubeBackRight));
    Line(DevicePt(CubeBackRight), DevicePt(CubeBackLeftTop));
    Labels(18, Times, Italic,
           {{DevicePt(CubeFrontLeft).x, DevicePt(CubeBackRightTop).y, 15, 30, "s"},
            LabelNear(DevicePt(CubeFrontLeft), 30, -24, "s'"),
            {DevicePt(CubeBackLeft).x, DevicePt(CubeBackLeftTop).y, 27, 7, "s''"}});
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
    PolygonOf({DevicePt(B), DevicePt(BPlan), DevicePt(TerraceFrontLeft), DevicePt(TerraceTopLeft),
               DevicePt(TowerBackRight), DevicePt(C)});
    PolygonOf({DevicePt(A), DevicePt(TerraceBackRight), DevicePt(TerraceBackRightFoot), DevicePt(APlan)});
    PolygonOf(
        {DevicePt(WingFrontRight), DevicePt(WingBackRight), DevicePt(WingBackRightTop), DevicePt(WingFrontRightTop)});
}
// A cast shadow filled: the polygon of the contour's first n points.
void CastShadow(const POINT* contour, int n) {
    Select(ThinPen(Grey));
    Select(CastBrush);
    DrawPolygon(contour, n);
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
    Path({DevicePt(B), DevicePt(BPlan), DevicePt(TerraceFrontLeft), DevicePt(TerraceTopLeft), DevicePt(TowerBackRight),
          DevicePt(C), DevicePt(B)});
    Path({DevicePt(A), DevicePt(TerraceBackRight), DevicePt(TerraceBackRightFoot), DevicePt(APlan), DevicePt(A)});
    Path({DevicePt(WingFrontRight), DevicePt(WingBackRight), DevicePt(WingBackRightTop), DevicePt(WingFrontRightTop),
          DevicePt(WingFrontRight)});
    Select(LinePen);
    Line(DevicePt(TerraceTopLeft), DevicePt(TerraceTopLeft, 0, -10 * StoreyHeight));
    Line(DevicePt(TerraceTopLeft), DevicePt(PlinthTowerCorner));
    Line(DevicePt(PlinthTerraceBack), DevicePt(PlinthTerraceFront));
    Line(DevicePt(PlinthWingBack), DevicePt(PlinthWingFrontRight));
    Line(DevicePt(SidePanel), DevicePt(SidePanel, 0, -20 * ScaleS));
    for (int i = 1; i <= 10; ++i)
        Line(DevicePt(TerraceTopLeft, 0, -i * StoreyHeight), DevicePt(PlinthTowerCorner, 0, -i * StoreyHeight));
}
void ShadowOfA() {
    Select(RayPen);
    Path({DevicePt(A), DevicePt(AShadow), DevicePt(APlan)});
    Dots(LinePen, ColorBrush(White), {DevicePt(A), DevicePt(APlan), DevicePt(AShadow)});
    Labels(17, Italic,
           {LabelNear(DevicePt(A), -6, -20, "A"), LabelNear(DevicePt(APlan), -5, 5, "A'"),
            LabelNear(DevicePt(AShadow), 8, -7, "A*")});
}
void ShadowOfTerraceBack() {
    Line(RayPen, DevicePt(TerraceBackRight), DevicePt(TerraceBackShadow));
    Line(LinePen, DevicePt(AShadow), DevicePt(TerraceBackShadow));
    Dots(LinePen, ColorBrush(White), {DevicePt(TerraceBackRight), DevicePt(TerraceBackShadow), DevicePt(AShadow)});
}
void TerraceBackShadowLine() {
    Line(LinePen, DevicePt(TerraceBackShadow), DevicePt(TerraceBackShadowEnd));
    Dots(LinePen, ColorBrush(White), {DevicePt(TerraceBackShadow)});
}
void RayToWingShadowFoot() {
    Line(RayPen, DevicePt(WingFrontRight), DevicePt(WingShadowFoot));
    Dots(LinePen, ColorBrush(White), {DevicePt(WingFrontRight), DevicePt(WingShadowFoot)});
}
void WingShadowOnGround() {
    Line(RayPen, DevicePt(WingBackRightTop), DevicePt(WingShadowTop));
    Line(LinePen, DevicePt(WingShadowFoot), DevicePt(WingShadowTop));
    Dots(LinePen, ColorBrush(White), {DevicePt(WingBackRightTop), DevicePt(WingShadowFoot), DevicePt(WingShadowTop)});
}
void ShadowOfB() {
    Line(RayPen, DevicePt(B), DevicePt(BShadow));
    Line(DevicePt(BPlan), DevicePt(BShadow));
    Line(LinePen, DevicePt(WingShadowFoot), DevicePt(WingShadowTop));
    Dots(LinePen, ColorBrush(White), {DevicePt(BPlan), DevicePt(BShadow), DevicePt(B)});
    Labels(17, Italic,
           {LabelNear(DevicePt(B), -6, -20, "B"), LabelNear(DevicePt(BPlan), -5, 5, "B'"),
            LabelNear(DevicePt(BShadow), 8, -7, "B*")});
}
void WingShadowBreaks() {
    Path({DevicePt(Break1), DevicePt(Break2), DevicePt(Break3)});
    Dots(LinePen, ColorBrush(White), {DevicePt(Break1), DevicePt(Break2), DevicePt(Break3)});
    Labels(16, Regular,
           {LabelNear(DevicePt(Break1), -3, 4, "1"), LabelNear(DevicePt(Break2), -3, -18, "2"),
            LabelNear(DevicePt(Break3), -10, -16, "3")});
}
void ShadowOfC() {
    Line(RayPen, DevicePt(C), DevicePt(CShadow));
    Line(LinePen, DevicePt(BShadow), DevicePt(CShadow));
    Dots(LinePen, ColorBrush(White), {DevicePt(C), DevicePt(CShadow), DevicePt(BShadow)});
    Labels(17, Italic, {LabelNear(DevicePt(C), -6, -20, "C"), LabelNear(DevicePt(CShadow), 8, -7, "C*")});
}
void ShadowOfD() {
    Line(RayPen, DevicePt(D), DevicePt(DShadow));
    Line(LinePen, DevicePt(CShadow), DevicePt(DShadow));
    Dots(LinePen, ColorBrush(White), {DevicePt(D), DevicePt(DShadow), DevicePt(CShadow)});
    Labels(17, Italic, {LabelNear(DevicePt(D), -6, -20, "D"), LabelNear(DevicePt(DShadow), 3, -18, "D*")});
}
void DShadowToBackLine() {
    Line(DevicePt(DShadowOnBackLine), DevicePt(DShadow));
    Dots(LinePen, ColorBrush(White), {DevicePt(DShadow)});
}
void TowerShadowOnTerrace() {
    Select(RayPen);
    Line(DevicePt(DShadow), DevicePt(DRayAtTerraceBack));
    Line(DevicePt(TerraceShadowCorner), DevicePt(Break4));
    Select(HiddenPen);
    Path({DevicePt(D), DevicePt(DFoot), DevicePt(TerraceShadowCorner)});
    Path({DevicePt(Break4), DevicePt(Break4Foot), DevicePt(DRayAtTerraceBack)});
    Dots(LinePen, ColorBrush(White), {DevicePt(D), DevicePt(DShadow), DevicePt(Break4)});
    Labels(16, Regular, {LabelNear(DevicePt(Break4), -3, -19, "4")});
}
void GroundShadowContour() {
    Contour(GroundShadow, {APlan, AShadow, ShadowCornerAB, BShadow, CShadow, DShadow, DRayAtTerraceBack,
                           TerraceBackRight, TerraceBackRightFoot, APlan});
    Select(ThickPen(Teal));
    DrawPolyline(GroundShadow);
    Dots(LinePen, ColorBrush(White),
         {DevicePt(APlan), DevicePt(AShadow), DevicePt(BShadow), DevicePt(CShadow), DevicePt(DShadow),
          DevicePt(TerraceBackRight)});
}
void TerraceShadowContour() {
    Contour(TerraceShadow, {TerraceShadowCorner, Break4, TerraceBackRight, Break3, Break2, Break1, BPlan,
                            TerraceFrontLeft, TerraceTopLeft, TowerBackRight, TerraceShadowCorner});
    Select(ThickPen(Purple));
    DrawPolyline(TerraceShadow);
    Dots(LinePen, ColorBrush(White),
         {DevicePt(BPlan), DevicePt(Break1), DevicePt(Break2), DevicePt(Break3), DevicePt(Break4),
          DevicePt(TerraceBackRight)});
}
// The terrace's edges over the fills.
void TerraceEdges() {
    Select(OutlinePen);
    Path({DevicePt(TerraceBackAtTower), DevicePt(TerraceBackRight), DevicePt(A), DevicePt(TerraceTopLeft)});
}
void GroundShadowFilled() {
    CastShadow(GroundShadow.data(), 9);
    TerraceEdges();
    Path({DevicePt(TerraceBackRight), DevicePt(TerraceBackRightFoot), DevicePt(APlan)});
    Select(RayPen);
    Line(DevicePt(B), DevicePt(BShadow));
    Line(DevicePt(BPlan), DevicePt(BShadow));
    Line(DevicePt(DRayAtTerraceBack), DevicePt(DShadow));
    Line(DevicePt(A), DevicePt(AShadow));
    Line(DevicePt(APlan), DevicePt(AShadow));
    Dots(LinePen, ColorBrush(White),
         {DevicePt(APlan), DevicePt(AShadow), DevicePt(BShadow), DevicePt(CShadow), DevicePt(DShadow),
          DevicePt(TerraceBackRight), DevicePt(BPlan), DevicePt(Break1), DevicePt(Break2), DevicePt(Break3),
          DevicePt(Break4), DevicePt(A)});
}
void TerraceShadowFilled() {
    CastShadow(TerraceShadow.data(), 10);
    Select(OutlinePen);
    DrawPolyline(&TerraceShadow[TowerFootFirst], 5);
    Line(DevicePt(TerraceFrontLeft), DevicePt(APlan));
    TerraceEdges();
    Select(RayPen);
    Line(DevicePt(Break4), DevicePt(TerraceShadowCorner));
    Line(DevicePt(BPlan), DevicePt(BShadow));
    Select(HiddenPen);
    Path({DevicePt(Break4), DevicePt(Break4Foot), DevicePt(DRayAtTerraceBack)});
    Select(LinePen);
    Select(ColorBrush(White));
    Line(DevicePt(PlinthTerraceFront), DevicePt(PlinthTerraceLeft));
    Dots(LinePen, ColorBrush(White),
         {DevicePt(Break4), DevicePt(TerraceBackRight), DevicePt(A), DevicePt(Break1), DevicePt(Break2),
          DevicePt(Break3), DevicePt(BPlan)});
    Labels(16, Regular, {LabelNear(DevicePt(Break2), -3, -18, "2"), LabelNear(DevicePt(Break3), -10, -16, "3")});
}
void WingShadowFilled() {
    Contour(WingShadow, {WingFrontRight, WingShadowFoot, WingShadowTop, WingBackRightTop, WingBackRight});
    CastShadow(WingShadow.data(), 5);
    Select(OutlinePen);
    Path({DevicePt(WingFrontRight), DevicePt(WingBackRight), DevicePt(WingBackRightTop)});
    Line(DevicePt(WingBackRight), DevicePt(BPlan));
    Select(RayPen);
    Line(DevicePt(WingFrontRight), DevicePt(WingShadowFoot));
    Line(DevicePt(WingBackRightTop), DevicePt(WingShadowTop));
    Select(LinePen);
    Select(ColorBrush(White));
    for (int k = 1; k <= 3; ++k)
        Line(DevicePt(PlinthWingBack, 0, -k * StoreyHeight), DevicePt(PlinthTowerCorner, 0, -k * StoreyHeight));
    Line(DevicePt(PlinthWingBack), DevicePt(PlinthTowerCorner));
    Dots(LinePen, ColorBrush(White),
         {DevicePt(WingFrontRight), DevicePt(WingBackRightTop), DevicePt(WingShadowFoot), DevicePt(WingShadowTop)});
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
