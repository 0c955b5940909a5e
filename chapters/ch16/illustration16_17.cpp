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
constexpr int LinePen = 185, GreyPen = 188, OwnPen = 189, RayPen = 190, OutlinePen = 205, PurplePen = 206;
constexpr int TealPen = 207, SignPen = 210, HiddenPen = 220;
constexpr int CastBrush = 54, OwnBrush = 79, WhiteBrush = 85;

// The named points of the building and of its shadow.
enum : int {
    Aa = 26, Ap = 29, As = 60, Bb = 19, Bp = 20, Bs = 82, Cc = 24, Cs = 84, Dd = 25, Ds = 85,
};

// The device copy and points on it.
Pt Q(int i) { return DevicePt(i); }
Pt Q(int i, int j) { return DeviceXY(i, j); }
// Device point i moved up by h design units (times ScaleY).
Pt Up(int i, double h) { return {Q(i).x, Q(i).y - Sy(h)}; }
OffsetLabel L(int i, double dx, double dy, const char* text) { return {Q(i).x, Q(i).y, dx, dy, text}; }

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
// Entry into := the point of the line through entry i of slope k at x.
void AtX(int into, int i, double k, double x) { PointAtX(d, into, i, k, x); }
void Mid(int into, int i, int j, double t) { Lerp(d, into, i, j, t); }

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
    AtX(30, 27, Slope5, tx[23]);
    AtX(31, 15, Slope4, tx[17]);
    // the plinth, its panel marks, the storey and pilaster lines
    Mid(32, 27, 28, 0.5);
    Mid(33, 26, 29, 0.5);
    Mid(34, 21, 22, 0.5);
    d.Set(35, T(22));
    Raise(36, 20, 20 * s);
    Raise(37, 12, 20 * s);
    Raise(38, 11, 20 * s);
    Raise(39, 10, 20 * s);
    Mid(40, 10, 11, 0.25);
    Mid(41, 10, 11, 0.5);
    Mid(42, 10, 11, 0.75);
    Mid(43, 11, 12, 0.5);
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
    AtX(62, 61, Slope5, tx[27]);
    // the wing's shadow on the ground and on the tower's front wall
    d.Meet(70, 11, Slope2, 12, Slope5);
    AtX(71, 13, Slope3, tx[70]);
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
    AtX(92, 90, Slope2, tx[Cc]);
    CopyTableToDevice(0, 99);
    ScratchI = 100;
}

// ------------------------------------------------------------- drawing
void Select(int pen, int brush = 0) {
    SelectSlot(pen);
    if (brush) SelectSlot(brush);
}
void Segment(Pt a, Pt b) { DrawLine(a.x, a.y, b.x, b.y); }
void Seg(int i, int j) { Segment(Q(i), Q(j)); }
void Seg(int pen, int i, int j) {
    SelectSlot(pen);
    Seg(i, j);
}
void Chain(std::initializer_list<int> points) {
    const int* p = points.begin();
    DrawLine(Q(p[0]).x, Q(p[0]).y, Q(p[1]).x, Q(p[1]).y);
    for (const int* i = p + 2; i < points.end(); ++i) LineTo(ScreenDC, Trunc(Q(*i).x), Trunc(Q(*i).y));
}
// Point marks of radius 3 in the dark blue pen on white.
void Marks(std::initializer_list<int> points) {
    Select(LinePen, WhiteBrush);
    for (int i : points) DrawCircle(Q(i).x, Q(i).y, 3 * Sy());
}
void Names(std::initializer_list<OffsetLabel> labels) { Labels(17, 0, 3, labels); }
void Numbers(std::initializer_list<OffsetLabel> labels) { Labels(16, 0, 0, labels); }

// A polygon of the device copy's corners, or of a run of QuadPts2.
void PolygonOfEntries(std::initializer_list<int> corners) {
    POINT pts[8];
    int n = 0;
    for (int i : corners) pts[n++] = QuadPts[i];
    Polygon(ScreenDC, pts, n);
}
void Contour(int first, std::initializer_list<int> entries) {
    int n = first;
    for (int i : entries) QuadPts2[n++] = QuadPts[i];
}

// The storey line k of the tower's front wall, from its start (behind the
// wing up to k = 4, at the tower's left edge above) to the tower's right
// edge, and on along its right wall.
void TowerStorey(int k) {
    const Pt start = k <= 4 ? Up(37, k * W()) : Up(17, (k - 4) * W());
    Path({start, Up(36, k * W()), Up(22, k * W())});
}

void BuildingEdges() {
    SelectSlot(OutlinePen);
    Chain({10, 11, 12, 13, 14, 15});
    Seg(10, 15);
    Seg(11, 14);
    Seg(13, 17);
    Chain({17, 18, 19, 20});
    Seg(20, 12);
    Seg(20, 21);
    Chain({21, 22, 23, 24, 25});
    Seg(25, 18);
    Seg(19, 24);
    Seg(22, 26);
    Chain({26, 27, 28, 29});
    Chain({21, 29, 26});
    Seg(27, 30);
    Seg(15, 31);
}
void BuildingDetails() {
    SelectSlot(LinePen);
    Chain({32, 33, 34, 35, 36, 37, 38, 39});
    for (int i = 40; i <= 43; ++i) Segment(Q(i), Up(i, 20 * S()));
    for (int k = 0; k < 3; ++k) Segment(Q(10, 44 + 2 * k), Q(11, 45 + 2 * k));
    Segment(Up(50, -25 * S()), Up(50, -200 * S()));
    Segment(Up(51, -25 * S()), Up(51, -130 * S()));
    Segment(Q(22), Up(22, 10 * W()));
    for (int k = 1; k <= 10; ++k) TowerStorey(k);
}
void LightCube() {
    SelectSlot(GreyPen);
    Seg(0, 1);
    Seg(0, 2);
    Seg(0, 3);
    Seg(2, 4);
    Seg(1, 5);
    Chain({1, 6, 2});
    Seg(6, 7);
    Chain({3, 4, 7, 5, 3});
    SelectSlot(SignPen);
    Seg(5, 2);
    Seg(1, 2);
    Seg(2, 3);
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
    Select(OwnPen, OwnBrush);
    PolygonOfEntries({19, 20, 21, 22, 23, 24});
    PolygonOfEntries({26, 27, 28, 29});
    PolygonOfEntries({11, 12, 13, 14});
}
void CastShadow(int first, int n) {
    Select(GreyPen, CastBrush);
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
    SelectSlot(OutlinePen);
    Chain({19, 20, 21, 22, 23, 24, 19});
    Chain({26, 27, 28, 29, 26});
    Chain({11, 12, 13, 14, 11});
    SelectSlot(LinePen);
    Segment(Q(22), Up(22, 10 * W()));
    Seg(22, 36);
    Seg(32, 33);
    Seg(37, 38);
    Segment(Q(43), Up(43, 20 * S()));
    for (ScratchI = 1; ScratchI <= 10; ++ScratchI) Segment(Up(22, ScratchI * W()), Up(36, ScratchI * W()));
}
void Step2() {
    SelectSlot(RayPen);
    Chain({Aa, As, Ap});
    Marks({Aa, Ap, As});
    Names({L(Aa, -6, -20, "A"), L(Ap, -5, 5, "A'"), L(As, 8, -7, "A*")});
}
void Step3() {
    Seg(RayPen, 27, 61);
    Seg(LinePen, As, 61);
    Marks({27, 61, As});
}
void Step4() {
    Seg(LinePen, 61, 62);
    Marks({61});
}
void Step5() {
    Seg(RayPen, 11, 70);
    Marks({11, 70});
}
void Step6() {
    Seg(RayPen, 13, 71);
    Seg(LinePen, 70, 71);
    Marks({13, 70, 71});
}
void Step7() {
    Seg(RayPen, Bb, Bs);
    Seg(Bp, Bs);
    Seg(LinePen, 70, 71);
    Marks({Bp, Bs, Bb});
    Names({L(Bb, -6, -20, "B"), L(Bp, -5, 5, "B'"), L(Bs, 8, -7, "B*")});
}
void Step8() {
    Chain({80, 81, 83});
    Marks({80, 81, 83});
    Numbers({L(80, -3, 4, "1"), L(81, -3, -18, "2"), L(83, -10, -16, "3")});
}
void Step9() {
    Seg(RayPen, Cc, Cs);
    Seg(LinePen, Bs, Cs);
    Marks({Cc, Cs, Bs});
    Names({L(Cc, -6, -20, "C"), L(Cs, 8, -7, "C*")});
}
void Step10() {
    Seg(RayPen, Dd, Ds);
    Seg(LinePen, Cs, Ds);
    Marks({Dd, Ds, Cs});
    Names({L(Dd, -6, -20, "D"), L(Ds, 3, -18, "D*")});
}
void Step11() {
    Seg(86, Ds);
    Marks({Ds});
}
void Step12() {
    SelectSlot(RayPen);
    Seg(Ds, 87);
    Seg(92, 90);
    SelectSlot(HiddenPen);
    Chain({Dd, 89, 92});
    Chain({90, 91, 87});
    Marks({Dd, Ds, 90});
    Numbers({L(90, -3, -19, "4")});
}
void Step13() {
    Contour(0, {Ap, As, 88, Bs, Cs, Ds, 87, 27, 28, Ap});
    SelectSlot(TealPen);
    Polyline(ScreenDC, &QuadPts2[0], 10);
    Marks({Ap, As, Bs, Cs, Ds, 27});
}
void Step14() {
    Contour(10, {92, 90, 27, 83, 81, 80, Bp, 21, 22, 23, 92});
    SelectSlot(PurplePen);
    Polyline(ScreenDC, &QuadPts2[10], 11);
    Marks({Bp, 80, 81, 83, 90, 27});
}
// The terrace's edges over the fills.
void TerraceEdges() {
    SelectSlot(OutlinePen);
    Chain({30, 27, 26, 22});
}
void Step15() {
    CastShadow(0, 9);
    TerraceEdges();
    Chain({27, 28, 29});
    SelectSlot(RayPen);
    Seg(Bb, Bs);
    Seg(Bp, Bs);
    Seg(87, Ds);
    Seg(Aa, As);
    Seg(Ap, As);
    Marks({Ap, As, Bs, Cs, Ds, 27, Bp, 80, 81, 83, 90, Aa});
}
void Step16() {
    CastShadow(10, 10);
    SelectSlot(OutlinePen);
    Polyline(ScreenDC, &QuadPts2[16], 5);
    Seg(21, 29);
    TerraceEdges();
    SelectSlot(RayPen);
    Seg(90, 92);
    Seg(Bp, Bs);
    SelectSlot(HiddenPen);
    Chain({90, 91, 87});
    Select(LinePen, WhiteBrush);
    Seg(33, 34);
    Marks({90, 27, Aa, 80, 81, 83, Bp});
    Numbers({L(81, -3, -18, "2"), L(83, -10, -16, "3")});
}
void Step17() {
    Contour(21, {11, 70, 71, 13, 12});
    CastShadow(21, 5);
    SelectSlot(OutlinePen);
    Chain({11, 12, 13});
    Seg(12, 20);
    SelectSlot(RayPen);
    Seg(11, 70);
    Seg(13, 71);
    Select(LinePen, WhiteBrush);
    for (int k = 1; k <= 3; ++k) Segment(Up(37, k * W()), Up(36, k * W()));
    Seg(37, 36);
    Marks({11, 13, 70, 71});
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
