// Illustration 16.23: shadows of solids on a plane in linear perspective,
// the sun behind the viewer.  A square patch of an inclined plane stands on
// the ground with its lower edge 1-2; it is built from its secondary
// projection (steps 0-4), the footprint of a vertical parallelepiped is
// centred in it (5-8) and the body raised on the inclined plane (9-13).
// The shadows follow by vertical ray planes: the plane through AB meets
// the ground in B1-L1 and the inclined plane in B-7 (15-17), the one
// through CN gives C* (18-20); CG is parallel to the inclined plane, so its
// shadow runs from C* to E1 (22-23); the square's own shadow on the ground
// ends at 3* (25-26).  The last steps show the outline alone and fill the
// shadows.  Computed at step 0 in design units, drawn from the device copy.
#include "chapters/ch16/ch16_21.h"

namespace {

const Drawing d(DesignUnits);

constexpr Brush OwnBrush = MidGreyBrush;

// Entries of the point table (F1 and L1, the points of the horizon under F
// and above L, have entries of their own).
// clang-format off
enum : int {
    O = 0, P1 = 1, P2 = 2, P3 = 3, P4 = 4, E1 = 5, F = 6, P3_1 = 7, P4_1 = 8, F1 = 9, P5 = 10, P6 = 11, L1 = 12,
    Q14 = 14, Q15 = 15, N1 = 16, B1 = 17, Q20 = 20, Q21 = 21, N = 22, B = 23, Q30 = 30, G = 31, C = 32, A = 33,
    Q35 = 35, Q36 = 36, L = 40, P7_1 = 41, P7 = 42, P8_1 = 43, P8 = 44, As = 50, Cs = 51, Gs = 52, P3s = 53,
    Q54 = 54, Q55 = 55,
};
// clang-format on

void ComputePatchAndSolids() {
    const double s = 1.2;
    d.Set(O, -15, 290);
    d.Set(P1, tx[O] + 80 * s, ty[O] + 150 * s);
    d.Set(P2, tx[P1] + 220 * s, ty[P1] + 60 * s);
    d.Set(P3, tx[P2] + 120 * s, ty[P2] - 185 * s);
    const Pt e1 = IntersectLines({tx[P1], ty[P1]}, d.Slope(P1, P2), {0, ty[O]}, 0);
    d.Set(E1, e1.x, e1.y);
    PointAtX(d, F, P2, d.Slope(P2, P3), tx[O] + 520 * s);
    d.Set(F1, tx[F], ty[O]);
    d.Meet(P4, P1, d.Slope(P1, F), P3, d.Slope(P3, E1));
    PointAtX(d, P3_1, P2, d.Slope(P2, F1), tx[P3]);
    d.Meet(P4_1, P1, d.Slope(P1, F1), P3_1, d.Slope(P3_1, E1));
    Lerp(d, P5, P1, P2, 0.24);
    // The footprint of the base, centred in the ground quadrilateral.
    d.Meet(Q14, F1, d.Slope(F1, P5), P2, d.Slope(P2, P4_1));
    d.Meet(Q15, F1, d.Slope(F1, P5), P1, d.Slope(P1, P3_1));
    d.Meet(N1, E1, d.Slope(E1, Q14), P1, d.Slope(P1, P3_1));
    d.Meet(B1, E1, d.Slope(E1, Q15), P2, d.Slope(P2, P4_1));
    d.Meet(P6, F1, d.Slope(F1, B1), P2, d.Slope(P2, P1));
    // The base on the inclined plane, the top above it.
    PointAtX(d, Q20, F, d.Slope(F, P5), tx[Q15]);
    PointAtX(d, Q21, F, d.Slope(F, P5), tx[Q14]);
    PointAtX(d, N, F, d.Slope(F, P6), tx[N1]);
    PointAtX(d, B, F, d.Slope(F, P6), tx[B1]);
    const double height = 200 * s;
    d.Set(A, tx[B], ty[B] - height);
    PointAtX(d, C, F1, d.Slope(F1, A), tx[N]);
    PointAtX(d, Q30, E1, d.Slope(E1, A), tx[Q20]);
    PointAtX(d, G, F1, d.Slope(F1, Q30), tx[Q21]);
    PointAtX(d, Q35, E1, d.Slope(E1, P3), tx[N]);
    PointAtX(d, Q36, F, d.Slope(F, P1), tx[Q20]);
    // The shadows by vertical ray planes.
    d.Set(L, 775, ty[O] + 800 * s);
    d.Set(L1, tx[L], ty[O]);
    d.Meet(P7_1, L1, d.Slope(L1, B1), F1, d.Slope(F1, P2));
    PointAtX(d, P7, F, d.Slope(F, P2), tx[P7_1]);
    d.Meet(P8_1, L1, d.Slope(L1, N1), F1, d.Slope(F1, P2));
    PointAtX(d, P8, F, d.Slope(F, P2), tx[P8_1]);
    d.Meet(As, B, d.Slope(B, P7), L, d.Slope(L, A));
    d.Meet(Cs, N, d.Slope(N, P8), L, d.Slope(L, C));
    d.Meet(Gs, L, d.Slope(L, G), E1, d.Slope(E1, Cs));
    d.Meet(P3s, L, d.Slope(L, P3), L1, d.Slope(L1, P3_1));
    d.Meet(Q54, E1, d.Slope(E1, P3s), P2, d.Slope(P2, F));
    PointAtX(d, Q55, E1, d.Slope(E1, Cs), tx[N]);
    CopyTableToDevice(0, 99);
}

// ------------------------------------------------------------ helpers
double HorizonY() { return DevicePt(O).y; }
// Marks at device points.
// Device points moved by whole design units.
Pt Right1(int i) { return {DevicePt(i).x + Sx(), DevicePt(i).y}; }
Pt MovedDown(int i, double dy) { return {DevicePt(i).x, DevicePt(i).y + Sy(dy)}; }
// The segment from entry p toward entry q, the fraction f of the way.
void Toward(Pen pen, int p, int q, double f) {
    const Pt a = DevicePt(p), b = DevicePt(q);
    Line(pen, a, {(1 - f) * a.x + f * b.x, (1 - f) * a.y + f * b.y});
}
void LinkTicks(std::initializer_list<int> down, std::initializer_list<int> up) {
    for (int i : down) LinkTick(i, 1);
    for (int i : up) LinkTick(i, -1);
}
// Labels at design places of the window, relative to the horizon.
void AtHorizon(double h, FontStyle style, double x, double dy, const char* text) {
    LabelFont(h, Times, style);
    Label(0, HorizonY(), x, dy, text);
    ReleaseFont();
}
void HorizonName() { AtHorizon(18, Italic, 10, -18, "h"); }
// The body and the visible outline of the square.
void VisibleOutline() {
    ScenePath(OutlinePen, {Q30, A, C, N, B, Q20, Q30});
    SceneLines(OutlinePen, {{B, A}});
    ScenePath(OutlinePen, {Q35, P3, P2, P1, Q36});
}

// ---------------------------------------------------------------- steps
void GroundEdge12() {
    SetCaption("    16.23   Тени  тел  на  плоскости");
    ComputePatchAndSolids();
    LineAcross(ThinPen(Black), HorizonY());
    Select(ColorBrush(White));
    ScenePath(ThinPen(DarkBlue), {E1, P2, F1, P1});
    SceneLines(ThinPen(DarkBlue), {{P3_1, E1}});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(P1), DevicePt(P2), DevicePt(P4_1)}, 2);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {Right1(P3_1)}, 2);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(F1)}, 2.5);
    SelectTextColour(BlackText);
    Labels(16, Regular,
           {LabelNear(DevicePt(P1), -8, 4, "1"), LabelNear(DevicePt(P2), 12, -6, "2"),
            LabelNear(DevicePt(P3_1), 12, -6, "3"), LabelNear(DevicePt(P4_1), -15, -25, "4")});
    Labels(18, Italic, {LabelNear(DevicePt(F1), -2, 5, "F")});
    AtHorizon(18, Italic, 20, 40, "к  E");
    HorizonName();
    Labels(13, Regular,
           {LabelNear(DevicePt(P1), -1, 13, "1"), LabelNear(DevicePt(P2), 20, 3, "1"),
            LabelNear(DevicePt(P3_1), 20, 3, "1"), LabelNear(DevicePt(P4_1), -8, -16, "1"),
            LabelNear(DevicePt(F1), 8, 15, "1")});
    AtHorizon(13, Regular, 50, 49, "1");
    Text16_23Page1();
}

void PatchSide23() {
    ScenePath(OutlinePen, {P1, P2, P3});
    LinkTicks({F}, {F1});
    SceneLines(ThinPen(DarkGreen), {{P3_1, P3}});
    SceneLines(ThinPen(DarkBlue), {{P3, F}});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(P1), DevicePt(P2)}, 2);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {Right1(P3_1), MovedDown(P3, 1)}, 2);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(F1), DevicePt(F)}, 2.5);
    Labels(18, Italic, {LabelNear(DevicePt(F), 8, 2, "F")});
    Labels(16, Regular, {LabelNear(DevicePt(P3), 10, -10, "3")});
}

void PatchClosed() {
    ScenePath(OutlinePen, {P3, P4, P1});
    SceneLines(ThinPen(DarkBlue), {{P4, F}});
    Toward(ThinPen(DarkBlue), P4, E1, 0.3);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(P1)}, 2);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {MovedDown(P3, 1)}, 2);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(P4)}, 2);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(F)}, 2.5);
    Labels(16, Regular, {LabelNear(DevicePt(P4), -10, -17, "4")});
}

void SecondaryProjectionOfPatch() {
    SceneLines(ThinPen(DarkBlue), {{P4_1, P2}, {P3_1, P1}});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(P1)}, 2);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {Right1(P3_1)}, 2);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(P4_1), DevicePt(P2)}, 2);
}

void CentrePoint5() {
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(P5)}, 2.5);
    Labels(16, Regular,
           {LabelNear(DevicePt(P5), -3, 4, "5"), LabelNear(DevicePt(P1), -30, 4, "1 ="),
            LabelNear(DevicePt(P2), 30, -6, "=  2")});
}

void FootprintToF1() {
    SceneLines(ThinPen(DarkBlue), {{P5, F1}});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(Q14), DevicePt(Q15), DevicePt(F1)}, 2.5);
}

void FootprintSides() {
    Toward(ThinPen(DarkBlue), N1, E1, 0.36);
    Toward(ThinPen(DarkBlue), B1, E1, 0.35);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(N1), DevicePt(B1)}, 3);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(Q14), DevicePt(Q15)}, 2.5);
}

void Footprint() {
    SceneLines(ThinPen(DarkBlue), {{P6, F1}});
    ScenePath(ThickPen(Teal), {Q14, Q15, B1, N1, Q14});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(F1)}, 2.5);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(N1), DevicePt(B1), DevicePt(P6)}, 3);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(Q14), DevicePt(Q15)}, 2.5);
    Labels(16, Regular, {LabelNear(DevicePt(P6), -3, 4, "6")});
}

void FootprintOnInclinedPlane() {
    SceneLines(ThinPen(DarkBlue), {{P5, F}, {P6, F}});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(P5), DevicePt(P6), DevicePt(F)}, 3);
}

void BodyRaised() {
    SceneLines(ThinPen(DarkGreen), {{Q15, Q20}, {Q14, Q21}, {N1, N}, {B1, B}});
    ScenePath(OutlinePen, {Q20, Q21, N, B, Q20});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(N1), DevicePt(B1)}, 3);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(Q14), DevicePt(Q15)}, 2.5);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(Q20), DevicePt(Q21)}, 3);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(N), DevicePt(B)}, 2.5);
}

void EdgeBA() {
    SceneLines(OutlinePen, {{B, A}});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(B)}, 2.5);
}

void EdgesUpToC() {
    SceneLines(OutlinePen, {{Q20, Q30}, {N, C}});
    SceneLines(ThinPen(DarkBlue), {{A, F1}});
    Toward(ThinPen(DarkBlue), A, E1, 0.32);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(F1)}, 2.5);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(Q20)}, 3);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(N)}, 2.5);
}

void BackEdges() {
    SceneLines(ThinPen(DarkBlue), {{Q30, F1}});
    SceneLines(HiddenPen, {{Q21, G}});
}

void LineToF1Wiped() {
    SceneLines(ThinPen(White), {{Q30, F1}});
    // The white line crossed the edges BA and NC and the lines to F and F1
    // and ran into the lines that end at F1: they are drawn again in the
    // order they were drawn, with the marks at their ends.
    SceneLines(ThinPen(DarkBlue), {{P2, F1}, {F1, P1}, {P3, F}, {P4, F}, {P5, F1}, {P6, F1}, {P5, F}, {P6, F}});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(P1), DevicePt(P2)}, 2);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {MovedDown(P3, 1)}, 2);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(P4)}, 2);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(P5), DevicePt(P6), DevicePt(F)}, 3);
    SceneLines(OutlinePen, {{B, A}, {N, C}});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(B), DevicePt(N)}, 2.5);
    SceneLines(ThinPen(DarkBlue), {{A, F1}});
    ScenePath(HiddenPen, {Q30, G, C});
    ScenePath(OutlinePen, {C, A, Q30});
    SceneLines(ThinPen(DarkBlue), {{G, F1}});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(F1)}, 2.5);
}

void OutlineAlone() {
    ClearScreen();
    VisibleOutline();
    ScenePath(HiddenPen, {Q20, Q21, N});
    ScenePath(HiddenPen, {Q30, G, C});
    SceneLines(HiddenPen, {{Q21, G}});
    LinkTicks({F}, {F1});
    SceneLines(ThinPen(DarkGreen), {{B, B1}, {N, N1}});
    LinkTicks({L1}, {});
    LineAcross(ThinPen(Black), HorizonY());
    SceneLines(ThinPen(DarkBlue), {{P6, F1}, {P1, E1}, {P2, F1}, {P3, P3_1}, {P3, F}, {N, F}, {B, P6}});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(A), DevicePt(B), DevicePt(C), DevicePt(N)}, 2);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(B1), DevicePt(N1), DevicePt(P6)}, 2.5);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(P2)}, 2);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {MovedDown(P3_1, 2)}, 2);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(P3)}, 2);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(F), DevicePt(F1)}, 2.5);
    Dots(ThinPen(Red), ColorBrush(Red), {DevicePt(L), DevicePt(L1)}, 2.5);
    Labels(16, Regular,
           {LabelNear(DevicePt(P1), -8, 4, "1"), LabelNear(DevicePt(P2), 10, -6, "2"),
            LabelNear(DevicePt(P3_1), -4, 5, "3"), LabelNear(DevicePt(P3), -8, -17, "3"),
            LabelNear(DevicePt(P6), -5, 3, "6")});
    Labels(18, Italic, {LabelNear(DevicePt(F), 8, 2, "F"), LabelNear(DevicePt(F1), -2, 5, "F")});
    AtHorizon(18, Italic, 20, 130, "к  E");
    HorizonName();
    Labels(18, Italic,
           {LabelNear(DevicePt(A), -2, -20, "A"), LabelNear(DevicePt(B), -15, -21, "B"),
            LabelNear(DevicePt(B1), -4, 4, "B"), LabelNear(DevicePt(C), -2, -20, "C"),
            LabelNear(DevicePt(G), -16, 3, "G"), LabelNear(DevicePt(N), -17, -20, "N"),
            LabelNear(DevicePt(N1), -22, -19, "N"), LabelNear(DevicePt(L1), -12, -27, "L")});
    Labels(13, Regular,
           {LabelNear(DevicePt(P3_1), 3, 14, "1"), LabelNear(DevicePt(F1), 8, 15, "1"),
            LabelNear(DevicePt(N1), -11, -9, "1"), LabelNear(DevicePt(L1), -1, -17, "1")});
    AtHorizon(13, Regular, 47, 139, "1");
    Labels(13, Regular, {LabelNear(DevicePt(B1), 6, 14, "1")});
    Text16_23Page2();
}

void GroundTraceOfRayPlaneAB() {
    SceneLines(ThinPen(Red), {{B1, L1}});
    Dots(ThinPen(Red), ColorBrush(Red), {DevicePt(P7_1)}, 2);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(B1)}, 2.5);
    Labels(16, Regular, {LabelNear(DevicePt(P7_1), 1, 3, "7")});
    Labels(13, Regular, {LabelNear(DevicePt(P7_1), 9, 12, "1")});
    WhiteRectPx(0, 0, ScreenWidth, Trunc(Sy(50)));
    Text16_23Page3();
}

void Point7OnInclinedPlane() {
    SceneLines(ThinPen(DarkGreen), {{P7_1, P7}});
    Dots(ThinPen(Red), ColorBrush(Red), {DevicePt(P7_1), DevicePt(P7)}, 2);
    Labels(16, Regular, {LabelNear(DevicePt(P7), 6, 1, "7")});
    SceneLines(ThinPen(Red), {{B, P7}});
    // The red line crosses the label of 3: wiped and written again.
    Select(ThinPen(White));
    Select(ColorBrush(White));
    DrawCircle(DevicePt(P3).x - Sx(4), DevicePt(P3).y - Sy(8), Sy(6));
    Labels(16, Regular, {LabelNear(DevicePt(P3), -8, -17, "3")});
}

void ShadowOfA() {
    SceneLines(ThinPen(Red), {{A, L}});
    Dots(ThinPen(Red), ColorBrush(Red), {DevicePt(As)}, 2.5);
    Labels(18, Italic, {LabelNear(DevicePt(P2), 80, -20, "к  L"), LabelNear(DevicePt(As), 8, -8, "A*")});
}

void GroundTraceOfRayPlaneCN() {
    SceneLines(ThinPen(Red), {{N1, L1}});
    Dots(ThinPen(Red), ColorBrush(Red), {DevicePt(P8_1)}, 2);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(N1)}, 2.5);
    Labels(16, Regular, {LabelNear(DevicePt(P8_1), -14, -20, "8")});
    Labels(13, Regular, {LabelNear(DevicePt(P8_1), -7, -12, "1")});
}

void Point8OnInclinedPlane() {
    SceneLines(ThinPen(DarkGreen), {{P8_1, P8}});
    Dots(ThinPen(Red), ColorBrush(Red), {DevicePt(P8_1), DevicePt(P8)}, 2);
    SceneLines(ThinPen(Red), {{P8, N}});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(N)}, 2);
    Labels(16, Regular, {LabelNear(DevicePt(P8), -14, -13, "8")});
}

void ShadowOfC() {
    Toward(ThinPen(Red), C, L, 0.32);
    Dots(ThinPen(Red), ColorBrush(Red), {DevicePt(Cs)}, 2.5);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(C)}, 2);
    Labels(18, Italic, {LabelNear(DevicePt(Cs), 4, -24, "C*")});
}

void ShadowOfAC() { SceneLines(ThinPen(Red), {{As, Cs}}); }

void ShadowOfCG() {
    Toward(ThinPen(Red), G, L, 0.32);
    Toward(ThinPen(DarkBlue), Cs, E1, 0.4);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(G)}, 2);
    Dots(ThinPen(Red), ColorBrush(Red), {DevicePt(Gs)}, 2.5);
    Labels(18, Italic, {LabelNear(DevicePt(Gs), -20, -24, "(G*)")});
}

void ShadowFromG() {
    SceneLines(ThinPen(Red), {{Gs, Q21}});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(Q21)}, 2);
}

void OutlineAgain() {
    ClearScreen();
    VisibleOutline();
    LinkTicks({F, L1}, {F1});
    LineAcross(ThinPen(Black), HorizonY());
    SceneLines(ThinPen(DarkBlue), {{P1, E1}, {P2, F1}, {P3, P3_1}, {P3, F}});
    ScenePath(ThinPen(DarkBlue), {B, As, Cs, Q55});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {MovedDown(P3_1, 2)}, 2);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(P3)}, 2);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(F), DevicePt(F1)}, 2.5);
    Dots(ThinPen(Red), ColorBrush(Red), {DevicePt(L1)}, 2.5);
    Labels(16, Regular,
           {LabelNear(DevicePt(P1), -8, 4, "1"), LabelNear(DevicePt(P2), 10, -6, "2"),
            LabelNear(DevicePt(P3_1), -18, -12, "3"), LabelNear(DevicePt(P3), -8, -17, "3")});
    Labels(18, Italic, {LabelNear(DevicePt(F), 8, 2, "F"), LabelNear(DevicePt(F1), -2, 5, "F")});
    AtHorizon(18, Italic, 20, 130, "к  E");
    HorizonName();
    Labels(18, Italic,
           {LabelNear(DevicePt(A), -2, -20, "A"), LabelNear(DevicePt(B), -15, -21, "B"),
            LabelNear(DevicePt(C), -2, -20, "C"), LabelNear(DevicePt(N), -17, -20, "N"),
            LabelNear(DevicePt(L1), -12, -27, "L"), LabelNear(DevicePt(Cs), 6, -3, "C*"),
            LabelNear(DevicePt(As), 7, -8, "A*")});
    Labels(13, Regular,
           {LabelNear(DevicePt(P3_1), -12, -3, "1"), LabelNear(DevicePt(F1), 8, 15, "1"),
            LabelNear(DevicePt(L1), -1, -17, "1")});
    AtHorizon(13, Regular, 47, 139, "1");
    Text16_23Page3();
}

void OwnShadowPoint3() {
    SceneLines(ThinPen(Red), {{P3, L}, {P3_1, L1}});
    Dots(ThinPen(Red), ColorBrush(Red), {DevicePt(P3s)}, 2.5);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {MovedDown(P3_1, 2)}, 2);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(P3)}, 2);
    Labels(16, Regular, {LabelNear(DevicePt(P3s), 10, -3, "3*")});
    Labels(18, Italic, {LabelNear(DevicePt(P2), 220, -20, "к  L")});
}

void SquareShadowOnGround() {
    SceneLines(ThinPen(DarkBlue), {{P3s, E1}, {P2, P3s}});
    Dots(ThinPen(Red), ColorBrush(Red), {DevicePt(P3s)}, 2.5);
}

void OutlineWithHorizon() {
    ClearScreen();
    // The body hides the horizon between its sides.
    Select(ThinPen(Black));
    DrawLine(0, HorizonY(), DevicePt(Q20).x, HorizonY());
    DrawLine(DevicePt(N).x, HorizonY(), ScreenWidth, HorizonY());
    VisibleOutline();
    ScenePath(ThinPen(DarkBlue), {B, As, Cs, Q55});
    ScenePath(ThinPen(DarkBlue), {P2, P3s, Q54});
    HorizonName();
}

void ShadowsFilled() {
    PolygonOf(ThinPen(Black), ColorBrush(Grey), {DevicePt(B), DevicePt(As), DevicePt(Cs), DevicePt(Q55), DevicePt(N)});
    PolygonOf(ThinPen(Black), ColorBrush(Grey), {DevicePt(P2), DevicePt(P3s), DevicePt(Q54)});
    PolygonOf(OutlinePen, OwnBrush, {DevicePt(B), DevicePt(A), DevicePt(C), DevicePt(N)});
    SceneLines(OutlinePen, {{P2, P3}});
}

const StepRoutine Steps[] = {
    GroundEdge12,
    PatchSide23,
    PatchClosed,
    SecondaryProjectionOfPatch,
    CentrePoint5,
    FootprintToF1,
    FootprintSides,
    Footprint,
    FootprintOnInclinedPlane,
    BodyRaised,
    EdgeBA,
    EdgesUpToC,
    BackEdges,
    LineToF1Wiped,
    OutlineAlone,
    GroundTraceOfRayPlaneAB,
    Point7OnInclinedPlane,
    ShadowOfA,
    GroundTraceOfRayPlaneCN,
    Point8OnInclinedPlane,
    ShadowOfC,
    ShadowOfAC,
    ShadowOfCG,
    ShadowFromG,
    OutlineAgain,
    OwnShadowPoint3,
    SquareShadowOnGround,
    OutlineWithHorizon,
    ShadowsFilled,
};

}  // namespace

void Illustration16_23() { RunStep(Steps); }
