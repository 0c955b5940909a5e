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
// the device copy of entries 0-99 in QuadPts; the contours of the cast
// shadows are lists of those device points in QuadPts2.
#include "chapters/ch16/ch16_15.h"

#include <cmath>

namespace {

constexpr int StepCount = 19;

const Drawing d(DesignUnits);

// Pens and brushes of the palette.
// (RayPen, OutlinePen, SignPen, HiddenPen and ColorBrush(14) are the chapter's;
// the building's cast and own shadows take the two shadow brushes the other
// way round from the chapter's names.)
constexpr Pen LinePen = ThinPen(4);
constexpr Pen OwnPen = ThinPen(8);
constexpr Brush CastBrush = MidGreyBrush;
constexpr Brush OwnBrush = ColorBrush(8);

// The named points of the building and of its shadow.
enum : int {
    Aa = 26, Ap = 29, As = 60, Bb = 19, Bp = 20, Bs = 82, Cc = 24, Cs = 84, Dd = 25, Ds = 85,
};

// The scale of the building and the storey height.
double S() { return Slope25; }
double W() { return WorkY8; }

// ------------------------------------------------------- the construction
// The dimetric directions: X along ex, Y along ey (towards the viewer);
// back is -ey.
Pt Ex(double t) { return {t * std::cos(7 * Pi / 180), t * std::sin(7 * Pi / 180)}; }
Pt Ey(double t) { return {-t * std::cos(41 * Pi / 180), t * std::sin(41 * Pi / 180)}; }
Pt T(int i) { return d.Stored(i); }
void From(int into, int i, Pt by) { d.Set(into, tx[i] + by.x, ty[i] + by.y); }
void Raise(int into, int i, double h) { d.Set(into, tx[i], ty[i] - h); }

void Compute() {
    const double s = 1.5;
    Slope25 = s;
    WorkY8 = 70 * s / 4;
    Angle2 = 41;
    Angle3 = 7;
    // the cube of the light direction
    d.Set(0, 50, 100);
    From(1, 0, Ey(40));
    From(2, 0, Ex(80));
    Raise(3, 0, 80);
    Raise(4, 2, 80);
    Raise(5, 1, 80);
    From(6, 1, Ex(80));
    Raise(7, 6, 80);
    Slope1 = d.Slope(5, 2);
    Slope2 = d.Slope(1, 2);
    Slope3 = d.Slope(3, 2);
    Slope4 = d.Slope(0, 1);
    Slope5 = d.Slope(0, 2);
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
    PointAtX(d, 30, 27, Slope5, tx[23]);
    PointAtX(d, 31, 15, Slope4, tx[17]);
    // the plinth, its panel marks, the storey and pilaster lines
    Lerp(d, 32, 27, 28, 0.5);
    Lerp(d, 33, 26, 29, 0.5);
    Lerp(d, 34, 21, 22, 0.5);
    d.Set(35, T(22));
    Raise(36, 20, 20 * s);
    Raise(37, 12, 20 * s);
    Raise(38, 11, 20 * s);
    Raise(39, 10, 20 * s);
    Lerp(d, 40, 10, 11, 0.25);
    Lerp(d, 41, 10, 11, 0.5);
    Lerp(d, 42, 10, 11, 0.75);
    Lerp(d, 43, 11, 12, 0.5);
    for (int k = 1; k <= 3; ++k) {
        ty[42 + 2 * k] = ty[15] + k * W();
        ty[43 + 2 * k] = ty[14] + k * W();
    }
    From(50, 19, Ex(-5 * s));
    From(51, 18, Ex(5 * s));
    Raise(52, 22, 200 * s);
    // the shadow of the terrace's corner A
    d.Meet(As, Aa, Slope1, Ap, Slope2);
    d.Meet(61, As, Slope4, 27, Slope1);
    PointAtX(d, 62, 61, Slope5, tx[27]);
    // the wing's shadow on the ground and on the tower's front wall
    d.Meet(70, 11, Slope2, 12, Slope5);
    PointAtX(d, 71, 13, Slope3, tx[70]);
    // the tower's shadow across the terrace and the ground
    d.Meet(80, Bp, Slope2, 21, Slope5);
    Raise(81, 80, 20 * s);
    d.Meet(Bs, Bp, Slope2, Bb, Slope1);
    d.Meet(83, 81, Slope2, 27, Slope4);
    d.Meet(Cs, Bs, Slope4, Cc, Slope1);
    d.Meet(Ds, Cs, Slope5, Dd, Slope1);
    d.Meet(86, Ds, Slope4, 27, Slope5);
    d.Meet(87, Ds, Slope2, 27, Slope5);
    d.Meet(88, As, Slope4, Bs, Slope2);
    From(89, 23, Ex(-70 * s));
    d.Meet(90, 89, Slope2, 27, Slope5);
    Raise(91, 90, -20 * s);
    PointAtX(d, 92, 90, Slope2, tx[Cc]);
    CopyTableToDevice(0, 99);
    ScratchI = 100;
}

// ------------------------------------------------------------- drawing
// A run of QuadPts2: copies of the device points of the entries.
void Contour(int first, std::initializer_list<int> entries) {
    int n = first;
    for (int i : entries) QuadPts2[n++] = QuadPts[i];
}

// The storey line k of the tower's front wall, from its start (behind the
// wing up to k = 4, at the tower's left edge above) to the tower's right
// edge, and on along its right wall.
void TowerStorey(int k) {
    const Pt start = k <= 4 ? DevicePt(37, 0, -k * W()) : DevicePt(17, 0, -(k - 4) * W());
    Path({start, DevicePt(36, 0, -k * W()), DevicePt(22, 0, -k * W())});
}

void BuildingEdges() {
    Select(OutlinePen);
    Path({Q(10), Q(11), Q(12), Q(13), Q(14), Q(15)});
    Line(Q(10), Q(15));
    Line(Q(11), Q(14));
    Line(Q(13), Q(17));
    Path({Q(17), Q(18), Q(19), Q(20)});
    Line(Q(20), Q(12));
    Line(Q(20), Q(21));
    Path({Q(21), Q(22), Q(23), Q(24), Q(25)});
    Line(Q(25), Q(18));
    Line(Q(19), Q(24));
    Line(Q(22), Q(26));
    Path({Q(26), Q(27), Q(28), Q(29)});
    Path({Q(21), Q(29), Q(26)});
    Line(Q(27), Q(30));
    Line(Q(15), Q(31));
}
void BuildingDetails() {
    Select(LinePen);
    Path({Q(32), Q(33), Q(34), Q(35), Q(36), Q(37), Q(38), Q(39)});
    for (int i = 40; i <= 43; ++i) Line(Q(i), DevicePt(i, 0, -20 * S()));
    for (int k = 0; k < 3; ++k) Line(Q(10, 44 + 2 * k), Q(11, 45 + 2 * k));
    Line(DevicePt(50, 0, 25 * S()), DevicePt(50, 0, 200 * S()));
    Line(DevicePt(51, 0, 25 * S()), DevicePt(51, 0, 130 * S()));
    Line(Q(22), DevicePt(22, 0, -10 * W()));
    for (int k = 1; k <= 10; ++k) TowerStorey(k);
}
void LightCube() {
    Select(ThinPen(7));
    Line(Q(0), Q(1));
    Line(Q(0), Q(2));
    Line(Q(0), Q(3));
    Line(Q(2), Q(4));
    Line(Q(1), Q(5));
    Path({Q(1), Q(6), Q(2)});
    Line(Q(6), Q(7));
    Path({Q(3), Q(4), Q(7), Q(5), Q(3)});
    Select(SignPen);
    Line(Q(5), Q(2));
    Line(Q(1), Q(2));
    Line(Q(2), Q(3));
    Labels(18, 0, 3,
           {{Q(1).x, Q(4).y, 15, 30, "s"}, {Q(1).x, Q(1).y, 30, -24, "s'"}, {Q(0).x, Q(3).y, 27, 7, "s''"}});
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
    PolygonOf({Q(19), Q(20), Q(21), Q(22), Q(23), Q(24)});
    PolygonOf({Q(26), Q(27), Q(28), Q(29)});
    PolygonOf({Q(11), Q(12), Q(13), Q(14)});
}
void CastShadow(int first, int n) {
    Select(ThinPen(7));
    Select(CastBrush);
    Polygon(ScreenDC, &QuadPts2[first], n);
}

// ------------------------------------------------------------- steps
void Step0() {
    SetCaption("    16.17   Тень  здания  в  прямоугольной  диметрии");
    SetTextColor(ScreenDC, 0);
    Compute();
    Building();
    Text16_17Page1();
}
void Step1() {
    OwnShadowFaces();
    Select(OutlinePen);
    Path({Q(19), Q(20), Q(21), Q(22), Q(23), Q(24), Q(19)});
    Path({Q(26), Q(27), Q(28), Q(29), Q(26)});
    Path({Q(11), Q(12), Q(13), Q(14), Q(11)});
    Select(LinePen);
    Line(Q(22), DevicePt(22, 0, -10 * W()));
    Line(Q(22), Q(36));
    Line(Q(32), Q(33));
    Line(Q(37), Q(38));
    Line(Q(43), DevicePt(43, 0, -20 * S()));
    for (ScratchI = 1; ScratchI <= 10; ++ScratchI) Line(DevicePt(22, 0, -ScratchI * W()), DevicePt(36, 0, -ScratchI * W()));
}
void Step2() {
    Select(RayPen);
    Path({Q(Aa), Q(As), Q(Ap)});
    Dots(LinePen, ColorBrush(14), {Q(Aa), Q(Ap), Q(As)});
    Labels(17, 3, {QLabel(Aa, -6, -20, "A"), QLabel(Ap, -5, 5, "A'"), QLabel(As, 8, -7, "A*")});
}
void Step3() {
    Line(RayPen, Q(27), Q(61));
    Line(LinePen, Q(As), Q(61));
    Dots(LinePen, ColorBrush(14), {Q(27), Q(61), Q(As)});
}
void Step4() {
    Line(LinePen, Q(61), Q(62));
    Dots(LinePen, ColorBrush(14), {Q(61)});
}
void Step5() {
    Line(RayPen, Q(11), Q(70));
    Dots(LinePen, ColorBrush(14), {Q(11), Q(70)});
}
void Step6() {
    Line(RayPen, Q(13), Q(71));
    Line(LinePen, Q(70), Q(71));
    Dots(LinePen, ColorBrush(14), {Q(13), Q(70), Q(71)});
}
void Step7() {
    Line(RayPen, Q(Bb), Q(Bs));
    Line(Q(Bp), Q(Bs));
    Line(LinePen, Q(70), Q(71));
    Dots(LinePen, ColorBrush(14), {Q(Bp), Q(Bs), Q(Bb)});
    Labels(17, 3, {QLabel(Bb, -6, -20, "B"), QLabel(Bp, -5, 5, "B'"), QLabel(Bs, 8, -7, "B*")});
}
void Step8() {
    Path({Q(80), Q(81), Q(83)});
    Dots(LinePen, ColorBrush(14), {Q(80), Q(81), Q(83)});
    Labels(16, 0, {QLabel(80, -3, 4, "1"), QLabel(81, -3, -18, "2"), QLabel(83, -10, -16, "3")});
}
void Step9() {
    Line(RayPen, Q(Cc), Q(Cs));
    Line(LinePen, Q(Bs), Q(Cs));
    Dots(LinePen, ColorBrush(14), {Q(Cc), Q(Cs), Q(Bs)});
    Labels(17, 3, {QLabel(Cc, -6, -20, "C"), QLabel(Cs, 8, -7, "C*")});
}
void Step10() {
    Line(RayPen, Q(Dd), Q(Ds));
    Line(LinePen, Q(Cs), Q(Ds));
    Dots(LinePen, ColorBrush(14), {Q(Dd), Q(Ds), Q(Cs)});
    Labels(17, 3, {QLabel(Dd, -6, -20, "D"), QLabel(Ds, 3, -18, "D*")});
}
void Step11() {
    Line(Q(86), Q(Ds));
    Dots(LinePen, ColorBrush(14), {Q(Ds)});
}
void Step12() {
    Select(RayPen);
    Line(Q(Ds), Q(87));
    Line(Q(92), Q(90));
    Select(HiddenPen);
    Path({Q(Dd), Q(89), Q(92)});
    Path({Q(90), Q(91), Q(87)});
    Dots(LinePen, ColorBrush(14), {Q(Dd), Q(Ds), Q(90)});
    Labels(16, 0, {QLabel(90, -3, -19, "4")});
}
void Step13() {
    Contour(0, {Ap, As, 88, Bs, Cs, Ds, 87, 27, 28, Ap});
    Select(ThickPen(6));
    Polyline(ScreenDC, &QuadPts2[0], 10);
    Dots(LinePen, ColorBrush(14), {Q(Ap), Q(As), Q(Bs), Q(Cs), Q(Ds), Q(27)});
}
void Step14() {
    Contour(10, {92, 90, 27, 83, 81, 80, Bp, 21, 22, 23, 92});
    Select(ThickPen(5));
    Polyline(ScreenDC, &QuadPts2[10], 11);
    Dots(LinePen, ColorBrush(14), {Q(Bp), Q(80), Q(81), Q(83), Q(90), Q(27)});
}
// The terrace's edges over the fills.
void TerraceEdges() {
    Select(OutlinePen);
    Path({Q(30), Q(27), Q(26), Q(22)});
}
void Step15() {
    CastShadow(0, 9);
    TerraceEdges();
    Path({Q(27), Q(28), Q(29)});
    Select(RayPen);
    Line(Q(Bb), Q(Bs));
    Line(Q(Bp), Q(Bs));
    Line(Q(87), Q(Ds));
    Line(Q(Aa), Q(As));
    Line(Q(Ap), Q(As));
    Dots(LinePen, ColorBrush(14), {Q(Ap), Q(As), Q(Bs), Q(Cs), Q(Ds), Q(27), Q(Bp), Q(80), Q(81), Q(83), Q(90), Q(Aa)});
}
void Step16() {
    CastShadow(10, 10);
    Select(OutlinePen);
    Polyline(ScreenDC, &QuadPts2[16], 5);
    Line(Q(21), Q(29));
    TerraceEdges();
    Select(RayPen);
    Line(Q(90), Q(92));
    Line(Q(Bp), Q(Bs));
    Select(HiddenPen);
    Path({Q(90), Q(91), Q(87)});
    Select(LinePen);
    Select(ColorBrush(14));
    Line(Q(33), Q(34));
    Dots(LinePen, ColorBrush(14), {Q(90), Q(27), Q(Aa), Q(80), Q(81), Q(83), Q(Bp)});
    Labels(16, 0, {QLabel(81, -3, -18, "2"), QLabel(83, -10, -16, "3")});
}
void Step17() {
    Contour(21, {11, 70, 71, 13, 12});
    CastShadow(21, 5);
    Select(OutlinePen);
    Path({Q(11), Q(12), Q(13)});
    Line(Q(12), Q(20));
    Select(RayPen);
    Line(Q(11), Q(70));
    Line(Q(13), Q(71));
    Select(LinePen);
    Select(ColorBrush(14));
    for (int k = 1; k <= 3; ++k) Line(DevicePt(37, 0, -k * W()), DevicePt(36, 0, -k * W()));
    Line(Q(37), Q(36));
    Dots(LinePen, ColorBrush(14), {Q(11), Q(13), Q(70), Q(71)});
}
void Step18() {
    ClearScreen();
    CastShadow(21, 5);
    CastShadow(10, 10);
    CastShadow(0, 9);
    OwnShadowFaces();
    Building();
}

const StepRoutine Steps[StepCount] = {
    Step0, Step1, Step2,  Step3,  Step4,  Step5,  Step6,  Step7,  Step8,  Step9,
    Step10, Step11, Step12, Step13, Step14, Step15, Step16, Step17, Step18,
};

}  // namespace

void Illustration16_17() { RunStep(Steps); }
