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
// (RayPen, OutlinePen, SignPen, HiddenPen and ColorBrush(14) are the chapter's;
// the building's cast and own shadows take the two shadow brushes the other
// way round from the chapter's names.)
constexpr Pen LinePen = ThinPen(4);
constexpr Brush CastBrush = MidGreyBrush;
constexpr Brush OwnBrush = ColorBrush(8);

// The named points of the building and of its shadow.
enum : int {
    Aa = 26, Ap = 29, As = 60, Bb = 19, Bp = 20, Bs = 82, Cc = 24, Cs = 84, Dd = 25, Ds = 85,
};

// The scale of the building and the storey height.
double ScaleS, StoreyHeight;

// ------------------------------------------------------- the construction
// The dimetric directions: X along ex, Y along ey (towards the viewer);
// back is -ey.
Pt Ex(double t) { return {t * std::cos(Radians(7)), t * std::sin(Radians(7))}; }
Pt Ey(double t) { return {-t * std::cos(Radians(41)), t * std::sin(Radians(41))}; }
void From(int into, int i, Pt by) { d.Set(into, tx[i] + by.x, ty[i] + by.y); }
void Raise(int into, int i, double h) { d.Set(into, tx[i], ty[i] - h); }

void ComputeDimetricBuilding() {
    const double s = 1.5;
    ScaleS = s;
    StoreyHeight = 70 * s / 4;
    // the cube of the light direction
    d.Set(0, 50, 100);
    From(1, 0, Ey(40));
    From(2, 0, Ex(80));
    Raise(3, 0, 80);
    Raise(4, 2, 80);
    Raise(5, 1, 80);
    From(6, 1, Ex(80));
    Raise(7, 6, 80);
    const double raySlope = d.Slope(5, 2);
    const double planRaySlope = d.Slope(1, 2);
    const double frontRaySlope = d.Slope(3, 2);
    const double ySlope = d.Slope(0, 1);
    const double xSlope = d.Slope(0, 2);
    // the wing, the tower and the terrace
    d.Set(10, 50, 520);
    From(11, 10, Ex(40 * s));
    From(12, 11, Ey(-18 * s));
    Raise(13, 12, 90 * s);
    Raise(14, 11, 90 * s);
    Raise(15, 10, 90 * s);
    From(17, 13, Ex(-20 * s));
    Raise(18, 17, 130 * s);
    From(19, 18, Ex(70 * s));
    Raise(20, 19, -220 * s);
    From(21, 20, Ey(-20 * s));
    Raise(22, 21, 20 * s);
    From(23, 22, Ey(-50 * s));
    Raise(24, 23, 200 * s);
    From(25, 24, Ex(-70 * s));
    From(26, 22, Ex(180 * s));
    From(27, 26, Ey(-85 * s));
    Raise(28, 27, -20 * s);
    Raise(29, 26, -20 * s);
    PointAtX(d, 30, 27, xSlope, tx[23]);
    PointAtX(d, 31, 15, ySlope, tx[17]);
    // the plinth, its panel marks, the storey and pilaster lines
    Lerp(d, 32, 27, 28, 0.5);
    Lerp(d, 33, 26, 29, 0.5);
    Lerp(d, 34, 21, 22, 0.5);
    d.Set(35, d.Stored(22));
    Raise(36, 20, 20 * s);
    Raise(37, 12, 20 * s);
    Raise(38, 11, 20 * s);
    Raise(39, 10, 20 * s);
    Lerp(d, 40, 10, 11, 0.25);
    Lerp(d, 41, 10, 11, 0.5);
    Lerp(d, 42, 10, 11, 0.75);
    Lerp(d, 43, 11, 12, 0.5);
    for (int k = 1; k <= 3; ++k) {
        ty[42 + 2 * k] = ty[15] + k * StoreyHeight;
        ty[43 + 2 * k] = ty[14] + k * StoreyHeight;
    }
    From(50, 19, Ex(-5 * s));
    From(51, 18, Ex(5 * s));
    Raise(52, 22, 200 * s);
    // the shadow of the terrace's corner A
    d.Meet(As, Aa, raySlope, Ap, planRaySlope);
    d.Meet(61, As, ySlope, 27, raySlope);
    PointAtX(d, 62, 61, xSlope, tx[27]);
    // the wing's shadow on the ground and on the tower's front wall
    d.Meet(70, 11, planRaySlope, 12, xSlope);
    PointAtX(d, 71, 13, frontRaySlope, tx[70]);
    // the tower's shadow across the terrace and the ground
    d.Meet(80, Bp, planRaySlope, 21, xSlope);
    Raise(81, 80, 20 * s);
    d.Meet(Bs, Bp, planRaySlope, Bb, raySlope);
    d.Meet(83, 81, planRaySlope, 27, ySlope);
    d.Meet(Cs, Bs, ySlope, Cc, raySlope);
    d.Meet(Ds, Cs, xSlope, Dd, raySlope);
    d.Meet(86, Ds, ySlope, 27, xSlope);
    d.Meet(87, Ds, planRaySlope, 27, xSlope);
    d.Meet(88, As, ySlope, Bs, planRaySlope);
    From(89, 23, Ex(-70 * s));
    d.Meet(90, 89, planRaySlope, 27, xSlope);
    Raise(91, 90, -20 * s);
    PointAtX(d, 92, 90, planRaySlope, tx[Cc]);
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
    const Pt start = k <= 4 ? DevicePt(37, 0, -k * StoreyHeight) : DevicePt(17, 0, -(k - 4) * StoreyHeight);
    Path({start, DevicePt(36, 0, -k * StoreyHeight), DevicePt(22, 0, -k * StoreyHeight)});
}

void BuildingEdges() {
    Select(OutlinePen);
    Path({DevicePt(10), DevicePt(11), DevicePt(12), DevicePt(13), DevicePt(14), DevicePt(15)});
    Line(DevicePt(10), DevicePt(15));
    Line(DevicePt(11), DevicePt(14));
    Line(DevicePt(13), DevicePt(17));
    Path({DevicePt(17), DevicePt(18), DevicePt(19), DevicePt(20)});
    Line(DevicePt(20), DevicePt(12));
    Line(DevicePt(20), DevicePt(21));
    Path({DevicePt(21), DevicePt(22), DevicePt(23), DevicePt(24), DevicePt(25)});
    Line(DevicePt(25), DevicePt(18));
    Line(DevicePt(19), DevicePt(24));
    Line(DevicePt(22), DevicePt(26));
    Path({DevicePt(26), DevicePt(27), DevicePt(28), DevicePt(29)});
    Path({DevicePt(21), DevicePt(29), DevicePt(26)});
    Line(DevicePt(27), DevicePt(30));
    Line(DevicePt(15), DevicePt(31));
}
void BuildingDetails() {
    Select(LinePen);
    Path({DevicePt(32), DevicePt(33), DevicePt(34), DevicePt(35), DevicePt(36), DevicePt(37), DevicePt(38), DevicePt(39)});
    for (int i = 40; i <= 43; ++i) Line(DevicePt(i), DevicePt(i, 0, -20 * ScaleS));
    for (int k = 0; k < 3; ++k) Line(DeviceXY(10, 44 + 2 * k), DeviceXY(11, 45 + 2 * k));
    Line(DevicePt(50, 0, 25 * ScaleS), DevicePt(50, 0, 200 * ScaleS));
    Line(DevicePt(51, 0, 25 * ScaleS), DevicePt(51, 0, 130 * ScaleS));
    Line(DevicePt(22), DevicePt(22, 0, -10 * StoreyHeight));
    for (int k = 1; k <= 10; ++k) TowerStorey(k);
}
void LightCube() {
    Select(ThinPen(7));
    Line(DevicePt(0), DevicePt(1));
    Line(DevicePt(0), DevicePt(2));
    Line(DevicePt(0), DevicePt(3));
    Line(DevicePt(2), DevicePt(4));
    Line(DevicePt(1), DevicePt(5));
    Path({DevicePt(1), DevicePt(6), DevicePt(2)});
    Line(DevicePt(6), DevicePt(7));
    Path({DevicePt(3), DevicePt(4), DevicePt(7), DevicePt(5), DevicePt(3)});
    Select(SignPen);
    Line(DevicePt(5), DevicePt(2));
    Line(DevicePt(1), DevicePt(2));
    Line(DevicePt(2), DevicePt(3));
    Labels(18, 0, 3,
           {{DevicePt(1).x, DevicePt(4).y, 15, 30, "s"}, LabelNear(DevicePt(1), 30, -24, "s'"), {DevicePt(0).x, DevicePt(3).y, 27, 7, "s''"}});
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
    PolygonOf({DevicePt(19), DevicePt(20), DevicePt(21), DevicePt(22), DevicePt(23), DevicePt(24)});
    PolygonOf({DevicePt(26), DevicePt(27), DevicePt(28), DevicePt(29)});
    PolygonOf({DevicePt(11), DevicePt(12), DevicePt(13), DevicePt(14)});
}
// A cast shadow filled: the polygon of the contour's first n points.
void CastShadow(const POINT* contour, int n) {
    Select(ThinPen(7));
    Select(CastBrush);
    DrawPolygon(contour, n);
}

// ------------------------------------------------------------- steps
void Step0() {
    SetCaption("    16.17   Тень  здания  в  прямоугольной  диметрии");
    SelectTextColour(BlackText);
    ComputeDimetricBuilding();
    Building();
    Text16_17Page1();
}
void Step1() {
    OwnShadowFaces();
    Select(OutlinePen);
    Path({DevicePt(19), DevicePt(20), DevicePt(21), DevicePt(22), DevicePt(23), DevicePt(24), DevicePt(19)});
    Path({DevicePt(26), DevicePt(27), DevicePt(28), DevicePt(29), DevicePt(26)});
    Path({DevicePt(11), DevicePt(12), DevicePt(13), DevicePt(14), DevicePt(11)});
    Select(LinePen);
    Line(DevicePt(22), DevicePt(22, 0, -10 * StoreyHeight));
    Line(DevicePt(22), DevicePt(36));
    Line(DevicePt(32), DevicePt(33));
    Line(DevicePt(37), DevicePt(38));
    Line(DevicePt(43), DevicePt(43, 0, -20 * ScaleS));
    for (int i = 1; i <= 10; ++i) Line(DevicePt(22, 0, -i * StoreyHeight), DevicePt(36, 0, -i * StoreyHeight));
}
void Step2() {
    Select(RayPen);
    Path({DevicePt(Aa), DevicePt(As), DevicePt(Ap)});
    Dots(LinePen, ColorBrush(14), {DevicePt(Aa), DevicePt(Ap), DevicePt(As)});
    Labels(17, 3, {LabelNear(DevicePt(Aa), -6, -20, "A"), LabelNear(DevicePt(Ap), -5, 5, "A'"), LabelNear(DevicePt(As), 8, -7, "A*")});
}
void Step3() {
    Line(RayPen, DevicePt(27), DevicePt(61));
    Line(LinePen, DevicePt(As), DevicePt(61));
    Dots(LinePen, ColorBrush(14), {DevicePt(27), DevicePt(61), DevicePt(As)});
}
void Step4() {
    Line(LinePen, DevicePt(61), DevicePt(62));
    Dots(LinePen, ColorBrush(14), {DevicePt(61)});
}
void Step5() {
    Line(RayPen, DevicePt(11), DevicePt(70));
    Dots(LinePen, ColorBrush(14), {DevicePt(11), DevicePt(70)});
}
void Step6() {
    Line(RayPen, DevicePt(13), DevicePt(71));
    Line(LinePen, DevicePt(70), DevicePt(71));
    Dots(LinePen, ColorBrush(14), {DevicePt(13), DevicePt(70), DevicePt(71)});
}
void Step7() {
    Line(RayPen, DevicePt(Bb), DevicePt(Bs));
    Line(DevicePt(Bp), DevicePt(Bs));
    Line(LinePen, DevicePt(70), DevicePt(71));
    Dots(LinePen, ColorBrush(14), {DevicePt(Bp), DevicePt(Bs), DevicePt(Bb)});
    Labels(17, 3, {LabelNear(DevicePt(Bb), -6, -20, "B"), LabelNear(DevicePt(Bp), -5, 5, "B'"), LabelNear(DevicePt(Bs), 8, -7, "B*")});
}
void Step8() {
    Path({DevicePt(80), DevicePt(81), DevicePt(83)});
    Dots(LinePen, ColorBrush(14), {DevicePt(80), DevicePt(81), DevicePt(83)});
    Labels(16, 0, {LabelNear(DevicePt(80), -3, 4, "1"), LabelNear(DevicePt(81), -3, -18, "2"), LabelNear(DevicePt(83), -10, -16, "3")});
}
void Step9() {
    Line(RayPen, DevicePt(Cc), DevicePt(Cs));
    Line(LinePen, DevicePt(Bs), DevicePt(Cs));
    Dots(LinePen, ColorBrush(14), {DevicePt(Cc), DevicePt(Cs), DevicePt(Bs)});
    Labels(17, 3, {LabelNear(DevicePt(Cc), -6, -20, "C"), LabelNear(DevicePt(Cs), 8, -7, "C*")});
}
void Step10() {
    Line(RayPen, DevicePt(Dd), DevicePt(Ds));
    Line(LinePen, DevicePt(Cs), DevicePt(Ds));
    Dots(LinePen, ColorBrush(14), {DevicePt(Dd), DevicePt(Ds), DevicePt(Cs)});
    Labels(17, 3, {LabelNear(DevicePt(Dd), -6, -20, "D"), LabelNear(DevicePt(Ds), 3, -18, "D*")});
}
void Step11() {
    Line(DevicePt(86), DevicePt(Ds));
    Dots(LinePen, ColorBrush(14), {DevicePt(Ds)});
}
void Step12() {
    Select(RayPen);
    Line(DevicePt(Ds), DevicePt(87));
    Line(DevicePt(92), DevicePt(90));
    Select(HiddenPen);
    Path({DevicePt(Dd), DevicePt(89), DevicePt(92)});
    Path({DevicePt(90), DevicePt(91), DevicePt(87)});
    Dots(LinePen, ColorBrush(14), {DevicePt(Dd), DevicePt(Ds), DevicePt(90)});
    Labels(16, 0, {LabelNear(DevicePt(90), -3, -19, "4")});
}
void Step13() {
    Contour(GroundShadow, {Ap, As, 88, Bs, Cs, Ds, 87, 27, 28, Ap});
    Select(ThickPen(6));
    DrawPolyline(GroundShadow);
    Dots(LinePen, ColorBrush(14), {DevicePt(Ap), DevicePt(As), DevicePt(Bs), DevicePt(Cs), DevicePt(Ds), DevicePt(27)});
}
void Step14() {
    Contour(TerraceShadow, {92, 90, 27, 83, 81, 80, Bp, 21, 22, 23, 92});
    Select(ThickPen(5));
    DrawPolyline(TerraceShadow);
    Dots(LinePen, ColorBrush(14), {DevicePt(Bp), DevicePt(80), DevicePt(81), DevicePt(83), DevicePt(90), DevicePt(27)});
}
// The terrace's edges over the fills.
void TerraceEdges() {
    Select(OutlinePen);
    Path({DevicePt(30), DevicePt(27), DevicePt(26), DevicePt(22)});
}
void Step15() {
    CastShadow(GroundShadow.data(), 9);
    TerraceEdges();
    Path({DevicePt(27), DevicePt(28), DevicePt(29)});
    Select(RayPen);
    Line(DevicePt(Bb), DevicePt(Bs));
    Line(DevicePt(Bp), DevicePt(Bs));
    Line(DevicePt(87), DevicePt(Ds));
    Line(DevicePt(Aa), DevicePt(As));
    Line(DevicePt(Ap), DevicePt(As));
    Dots(LinePen, ColorBrush(14), {DevicePt(Ap), DevicePt(As), DevicePt(Bs), DevicePt(Cs), DevicePt(Ds), DevicePt(27), DevicePt(Bp), DevicePt(80), DevicePt(81), DevicePt(83), DevicePt(90), DevicePt(Aa)});
}
void Step16() {
    CastShadow(TerraceShadow.data(), 10);
    Select(OutlinePen);
    DrawPolyline(&TerraceShadow[TowerFootFirst], 5);
    Line(DevicePt(21), DevicePt(29));
    TerraceEdges();
    Select(RayPen);
    Line(DevicePt(90), DevicePt(92));
    Line(DevicePt(Bp), DevicePt(Bs));
    Select(HiddenPen);
    Path({DevicePt(90), DevicePt(91), DevicePt(87)});
    Select(LinePen);
    Select(ColorBrush(14));
    Line(DevicePt(33), DevicePt(34));
    Dots(LinePen, ColorBrush(14), {DevicePt(90), DevicePt(27), DevicePt(Aa), DevicePt(80), DevicePt(81), DevicePt(83), DevicePt(Bp)});
    Labels(16, 0, {LabelNear(DevicePt(81), -3, -18, "2"), LabelNear(DevicePt(83), -10, -16, "3")});
}
void Step17() {
    Contour(WingShadow, {11, 70, 71, 13, 12});
    CastShadow(WingShadow.data(), 5);
    Select(OutlinePen);
    Path({DevicePt(11), DevicePt(12), DevicePt(13)});
    Line(DevicePt(12), DevicePt(20));
    Select(RayPen);
    Line(DevicePt(11), DevicePt(70));
    Line(DevicePt(13), DevicePt(71));
    Select(LinePen);
    Select(ColorBrush(14));
    for (int k = 1; k <= 3; ++k) Line(DevicePt(37, 0, -k * StoreyHeight), DevicePt(36, 0, -k * StoreyHeight));
    Line(DevicePt(37), DevicePt(36));
    Dots(LinePen, ColorBrush(14), {DevicePt(11), DevicePt(13), DevicePt(70), DevicePt(71)});
}
void Step18() {
    ClearScreen();
    CastShadow(WingShadow.data(), 5);
    CastShadow(TerraceShadow.data(), 10);
    CastShadow(GroundShadow.data(), 9);
    OwnShadowFaces();
    Building();
}

const StepRoutine Steps[] = {
    Step0, Step1, Step2,  Step3,  Step4,  Step5,  Step6,  Step7,  Step8,  Step9,
    Step10, Step11, Step12, Step13, Step14, Step15, Step16, Step17, Step18,
};

}  // namespace

void Illustration16_17() { RunStep(Steps); }
