// Illustration 15.4: projecting planes, the planes through the viewpoint S.
// Two planes through a projecting line of general position, their object
// and picture traces, and the perspective of a point of an object trace;
// then pencils of projecting planes whose axis is perpendicular to П1,
// parallel to П0 at α to П1, perpendicular to П0, parallel to П1 at α to
// П0, and parallel to k, each ending with the plan and the picture beside
// the sketch.  Points in design units; every step draws from the device
// points kept in QuadPts (the planes of a pencil in QuadPts2).
#include "chapters/ch15/ch15_1.h"

#include <cmath>

namespace {

const Drawing d(DesignUnits);

constexpr int StepCount = 22;

// Entry into := where the line through i of slope ki meets the line
// through j of slope kj.

// The sketch of a scene: origin, scale, the side edge's y, the standing
// point and the eye height in units of s, the fraction of k on the depth
// edge.
struct Scene {
    double ox, oy, s, depthX, sideY, f, standX, standY, eye;
};
const Scene Scenes[] = {
    {20, 475, 2.57, 110, 30, 0.4, 40, 30, 80},
    {20, 310, 2.3, 121, 45, 0.4, 32, 20, 85},
    {20, 320, 2.3, 121, 45, 0.4, 27, 16, 80},
    {20, 320, 2.3, 121, 45, 0.4, 35, 17, 80},
    {10, 320, 2.5, 121, 45, 0.4, 25, 12, 80},
    {10, 290, 2.4, 121, 45, 0.3, 28, 17, 85},
};

void BuildScene(int n) {
    const Scene& c = Scenes[n - 1];
    OriginX = c.ox;
    OriginY = c.oy;
    Slope25 = c.s;
    Length3 = c.depthX * c.s;
    Length4 = 50 * c.s;
    Length5 = c.sideY * c.s;
    BuildApparatus({{OriginX, OriginY}, {Length3, -Length4}, {Length4, Length5}, c.f, 100 * c.s,
                    {c.standX * c.s, c.standY * c.s}, c.eye * c.s});
    Slope1 = d.Slope(0, 1);   // k1, the depth direction
    Slope2 = d.Slope(4, 5);   // k2, the direction of k
}

// The plan (31-34) and the picture (35-38) beside the sketch, the level of
// h (39), and for the scenes with the axis in a particular position P1 of
// the plan (40), P1 (41) and P (42) of the picture and S1 of the plan (43).
struct Panel {
    double yb, g1, w, g2, f2, e, d;
};
void BuildPanel(const Panel& p) {
    const double s = Slope25;
    d.Set(31, tx[2] + p.g1, p.yb);
    d.Set(32, tx[31] + Distance(d, 4, 5) + p.w, p.yb);
    d.Set(33, tx[32], p.yb - Distance(d, 0, 1) - 60);
    d.Set(34, tx[31], ty[33]);
    d.Set(35, tx[32] + p.g2, (1 - p.f2) * p.yb + p.f2 * ty[33]);
    d.Set(36, tx[35] + tx[32] - tx[31], ty[35]);
    d.Set(37, tx[36], ty[35] - 100 * s);
    d.Set(38, tx[35], ty[37]);
    d.Set(39, tx[35], ty[35] - (ty[8] - ty[9]));
    d.Set(40, tx[31] + Distance(d, 4, 10) + p.e, ty[35]);
    d.Set(41, tx[40] - tx[31] + tx[35], ty[35]);
    d.Set(42, tx[41], ty[39]);
    d.Set(43, tx[40], p.yb - p.d);
}

// The planes of a pencil, four corners each, into QuadPts2.
void StorePlanes(std::initializer_list<std::initializer_list<int>> planes) {
    int k = 0;
    for (const auto& plane : planes)
        for (int i : plane) QuadPts2[k++] = QuadPts[i];
}

// П1 and П0 filled, white outlined.
void FillApparatus() {
    SelectSlot(Thin(14));
    SelectSlot(PlaneBrush);
    DrawQuadPts(0, 4);
    DrawQuadPts(4, 4);
}

// The first count planes of QuadPts2, white outlined, then П1 and П0 over
// them.
void FillPencil(int count) {
    SelectSlot(Thin(14));
    SelectSlot(RayPlaneBrush);
    for (int k = 0; k < count; ++k) DrawQuadPts(100 + 4 * k, 4);
    FillApparatus();
}

void Outlines() {
    Path(Thin(4), {Q(0), Q(1), Q(2), Q(3), Q(0)});
    Path({Q(4), Q(7), Q(6), Q(5)});
}

void KAndH() {
    SelectSlot(Thick(4));
    Line(Q(4), Q(5));
    Line(Q(12), Q(13));
}

// S1 → P1 → P → S, in the current pen.
void PrincipalRays() { Path({Q(8), Q(10), Q(11), Q(9)}); }


void PlaneNames(double dx1, double dy1, double idx1, double idy1) {
    PlaneName(Q(7), -30, 0, "0", -12, 2);
    PlaneName(Q(2), dx1, dy1, "1", idx1, idy1);
}

// The plan and the picture of the panel, outlined in pen, with their k
// and h.
void PanelFrames(int pen) {
    SelectSlot(pen);
    SelectSlot(PlaneBrush);
    DrawQuadPts(31, 4);
    DrawQuadPts(35, 4);
    SelectSlot(Thick(4));
    Line(Q(35), Q(36));
    Line(XY(Q(31), Q(35)), XY(Q(32), Q(35)));
    Line(XY(Q(35), Q(39)), XY(Q(36), Q(39)));
}

// ------------------------------------------------------------ scene 1
void Step0() {
    SetCaption("    15.4  Проецирующие  плоскости");
    BuildScene(1);
    const double s = Slope25;
    d.Set(10, tx[0] + 15 * s, ty[0] - 2 * s);                 // M
    Slope3 = d.Slope(9, 10);                                 // the line SM
    d.Set(11, tx[9] + 20 * s, ty[9] + 20 * s * Slope3);       // N
    d.Set(13, tx[1] + 10 * s, ty[1] + 15 * s);
    Slope4 = d.Slope(10, 13);
    d.Meet(12, 13, Slope3, 11, Slope4);                     // Ω: M N 12 13
    d.Set(14, tx[13] + 20 * s, ty[13] + 20 * s);
    Slope5 = d.Slope(10, 14);
    d.Meet(15, 14, Slope3, 11, Slope5);                     // Σ: 14 15 N M
    d.Set(16, tx[11], ty[11]);
    d.Set(17, tx[10], ty[10]);
    Slope6 = d.Slope(4, 5);
    d.Meet(18, 5, Slope6, 13, Slope4);                      // B
    d.Meet(19, 5, Slope6, 14, Slope5);                      // A
    Lerp(d, 20, 19, 14, 0.75);                                // C
    d.Meet(21, 9, d.Slope(9, 20), 19, d.Slope(19, 11));     // C'
    ToDevice15(0, 24);
    FillApparatus();
    Outlines();
    GivenDots({Q(9)});
    Line(Thick(4), Q(4), Q(5));
    SetTextColor(ScreenDC, 0);
    PlaneNames(-25, 12, -8, 26);
    Labels(21, 0, 3, {L(9, -18, -10, "S"), L(5, 5, 3, "k")});
    Text15_4Page1();
}

void MAndN() {
    Line(Thick(9), Q(10), Q(11));
    GivenDots({Q(9), Q(10), Q(11)});
    Labels(19, 0, 3, {L(10, -10, 2, "M"), L(11, -18, -12, "N")});
}

void Step1() {
    MAndN();
    Text15_4Page2();
}

void Step2() {
    SelectSlot(Thin(14));
    SelectSlot(RayPlaneBrush);
    Polygon15({Q(10), Q(11), Q(12), Q(13)});
    Polygon15({Q(14), Q(15), Q(16), Q(17)});
    FillApparatus();
    Line(Thick(9), Q(10), Q(11));
    SelectSlot(ColorBrush(4));
    Outlines();
    Path({Q(10), Q(13), Q(12), Q(11)});
    Path({Q(10), Q(14), Q(15), Q(11)});
    Dots({Q(9), Q(10), Q(11)});
    Line(Thick(4), Q(4), Q(5));
    SetTextColor(ScreenDC, 0);
    Labels(25, 1, 0, {L(15, -35, 5, "S"), L(12, -35, 12, "W")});
    Labels(19, 0, 3, {L(10, -10, 2, "M"), L(11, -18, -12, "N")});
    Text15_4Page2();
}

void Step3() {
    SelectSlot(Thick(5));
    Line(Q(10), Q(13));
    Line(Q(10), Q(14));
    Dots(Thin(4), 0, {Q(18), Q(19), Q(10)});
    Labels(20, 0, 3, {L(14, -25, -22, "a"), L(13, -35, -18, "b")});
    Labels(19, 0, 3, {L(19, -7, 5, "A"), L(18, -7, 3, "B")});
    Labels(13, 0, 0, {L(14, -15, -12, "1"), L(13, -25, -8, "1")});
}

void Step4() {
    SelectSlot(Thick(5));
    Line(Q(18), Q(11));
    Line(Q(19), Q(11));
    Dots(Thin(4), 0, {Q(18), Q(19), Q(11)});
    Labels(20, 0, 3, {L(11, 10, 80, "a'"), L(18, -14, -55, "b'")});
}

void Step5() {
    GivenDots({Q(20)});
    Labels(20, 0, 3, {L(20, -5, -23, "C")});
    Text15_4Page3();
}

void Step6() {
    Line(Thick(9), Q(9), Q(20));
    Dots(Thin(4), 0, {Q(21), Q(20), Q(9)});
    Labels(20, 0, 3, {L(21, 7, -17, "C'")});
}

// ------------------------------------------------------------ scene 2
void Step7() {
    BuildScene(2);
    const double s = Slope25, l = 7 * s;
    IntersectLineCircle(tx[10], ty[10], l, tx[4], ty[4], Slope2);
    d.Set(14, IsectAX, IsectAY);
    d.Set(15, IsectBX, IsectBY);
    IntersectLineCircle(tx[10], ty[10], 1.75 * l, tx[4], ty[4], Slope2);
    d.Set(16, IsectAX, IsectAY);
    d.Set(17, IsectBX, IsectBY);
    Lerp(d, 18, 0, 1, 0.92);
    const int near[] = {14, 16, 15, 17};
    for (int k = 0; k < 4; ++k) {
        d.Meet(19 + k, 18, Slope2, 8, d.Slope(8, near[k]));   // the object traces, to the far side
        d.Set(23 + k, tx[near[k]], ty[near[k]] - 85 * s);
        d.Set(27 + k, tx[19 + k], ty[19 + k] - 85 * s);
    }
    BuildPanel({540, 10, 20, 10, 0.4, 0, 18});
    d.Set(40, (tx[31] + tx[32]) / 2, 540 - 18);    // S1 of the plan
    d.Set(41, tx[40], ty[35]);                      // P1 of the plan
    d.Set(42, (tx[35] + tx[36]) / 2, ty[35]);       // P1 of the picture
    d.Set(43, tx[42], ty[39]);                      // P of the picture
    const double offsets[] = {-1.75 * l, -l, l, 1.75 * l};
    for (int k = 0; k < 4; ++k) {
        d.Set(44 + k, tx[41] + offsets[k], ty[35]);
        d.Set(48 + k, tx[43] + offsets[k], ty[35]);
        d.Set(52 + k, tx[40] + (ty[33] + 10 - ty[40]) / d.Slope(40, 44 + k), ty[33] + 10);
    }
    ToDevice15(0, 55);
    StorePlanes({{8, 19, 27, 9}, {8, 20, 28, 9}, {8, 21, 29, 9}, {8, 22, 30, 9}});
    ClearScreen();
    FillApparatus();
    Line(Thick(9), Q(9), Q(8));
    KAndH();
    SelectSlot(ColorBrush(4));
    Outlines();
    PrincipalRays();
    Dots({Q(9), Q(8), Q(10), Q(11)});
    SetTextColor(ScreenDC, 0);
    PlaneNames(-25, 12, -8, 26);
    Labels(21, 0, 3, {L(11, 8, -18, "P"), L(9, -18, -10, "S"), L(5, 5, 3, "k"), L(13, 5, -5, "h"),
                      L(8, -21, -20, "S"), L(10, -10, 6, "P")});
    Labels(13, 0, 0, {L(8, -11, -10, "1"), L(10, 0, 16, "1")});
    Text15_4Page4();
}

void Step8() {
    FillPencil(4);
    const int near[] = {14, 16, 15, 17};
    for (int k = 0; k < 4; ++k) {
        SelectSlot(Thick(5));
        Line(Q(near[k]), Q(23 + k));
        Line(Q(8), Q(19 + k));
        Path(Thin(4), {Q(19 + k), Q(27 + k), Q(9)});
    }
    Line(Thick(9), Q(9), Q(8));
    KAndH();
    SelectSlot(ColorBrush(4));
    Outlines();
    PrincipalRays();
    Path(Thin(0), {Q(10), At(Q(10), -30, 60), At(Q(10), -52, 60)});
    SelectSlot(ColorBrush(4));
    Dots({Q(9), Q(8), Q(10), Q(11)});
    SelectSlot(ColorBrush(14));
    Dots({Q(14), Q(16), Q(15), Q(17)}, 2);
    Labels(21, 0, 3, {L(13, 5, -5, "h"), L(11, 8, -18, "P"), L(10, -47, 36, "P"), L(8, -21, -20, "S")});
    Labels(13, 0, 0, {L(8, -11, -10, "1"), L(10, -37, 46, "1"), L(16, -12, -7, "1"), L(14, -4, 4, "2"),
                      L(15, 2, -15, "3"), L(17, -4, 4, "4")});
    Labels(22, 1, 0, {L(27, -40, -8, "S"), L(28, 28, 25, "S"), L(29, -25, -20, "S"), L(30, -45, 20, "S")});
    Labels(13, 0, 0, {L(27, -29, 2, "1"), L(28, 39, 35, "2"), L(29, -14, -10, "3"), L(30, -34, 30, "4")});
}

void Step9() {
    PanelFrames(Thin(14));
    SelectSlot(Thin(4));
    Line(Q(40), Q(41));
    Line(Q(42), Q(43));
    GivenDots({Q(40), Q(41), Q(42), Q(43)});
    SelectSlot(Thick(5));
    for (int k = 0; k < 4; ++k) {
        Line(Q(48 + k), XY(Q(48 + k), Q(43)));
        Line(Q(40), Q(52 + k));
    }
    OpenDots({Q(44), Q(45), Q(46), Q(47), Q(48), Q(49), Q(50), Q(51)}, 2);
    Labels(25, 1, 0, {L(34, 80, 2, "P"), L(38, 15, 2, "P")});
    Labels(14, 0, 0, {L(34, 98, 16, "1"), L(38, 32, 4, "0")});
    Labels(21, 0, 3, {L(41, -5, -27, "P"), L(40, 9, -10, "S"), L(42, -5, 5, "P"), L(43, -5, -25, "P"),
                      L(XY(Q(31), Q(35)), 10, -20, "k"), L(35, 10, -20, "k"), L(37, -20, 12, "h")});
    Labels(13, 0, 0, {L(41, 4, -17, "1"), L(40, 19, 0, "1"), L(42, 4, 15, "1"), L(44, -6, 2, "1"),
                      L(45, -8, -14, "2"), L(46, 5, -14, "3"), L(47, 4, 2, "4"), L(48, -3, 2, "1"),
                      L(49, -3, 2, "2"), L(50, -3, 2, "3"), L(51, -3, 2, "4")});
}

// ------------------------------------------------------------ scene 3
void Scene3Axis() {
    Line(LinkGreen, Q(9), Q(8));
    Line(Thick(9), Q(9), Q(15));
    KAndH();
}

void Scene3Lines() {
    SelectSlot(Thin(4));
    SelectSlot(ColorBrush(4));
    Line(Q(8), Q(15));
    Outlines();
    PrincipalRays();
    Dots({Q(9), Q(8), Q(10), Q(11), Q(15)});
}

void Scene3Labels() {
    SelectSlot(Thick(0));
    DrawEllipseArcBetweenSlopes(Q(15).x, Q(15).y, Sx(20), Sy(35), Slope3, Slope2, 0);
    SetTextColor(ScreenDC, 0);
    PlaneNames(-25, 12, -8, 26);
    Labels(22, 1, 0, {L(15, -28, -47, "a")});
    Labels(20, 0, 3, {L(11, 8, -18, "P"), L(9, -18, -10, "S"), L(5, 5, 3, "k"), L(13, 5, -5, "h"),
                      L(8, -21, -20, "S"), L(10, -10, 6, "P"), L(15, 2, -30, "M")});
    Labels(13, 0, 0, {L(8, -11, -10, "1"), L(10, -2, 16, "1")});
}

void Step10() {
    BuildScene(3);
    Lerp(d, 14, 4, 5, 0.9);
    d.Meet(15, 14, Slope1, 8, Slope2);   // M
    Lerp(d, 16, 4, 5, 0.8);
    Lerp(d, 17, 4, 5, 0.65);
    Slope3 = d.Slope(9, 15);             // the axis SM
    d.Meet(18, 16, Slope3, 12, Slope2);
    d.Meet(19, 17, Slope3, 12, Slope2);
    Slope4 = d.Slope(15, 16);
    Slope5 = d.Slope(15, 17);
    Lerp(d, 20, 0, 1, 0.92);
    d.Meet(21, 15, Slope4, 20, Slope2);
    d.Meet(22, 15, Slope5, 20, Slope2);
    d.Meet(23, 9, Slope4, 21, Slope3);
    d.Meet(24, 9, Slope5, 22, Slope3);
    BuildPanel({540, 10, 20, 10, 0.4, 0, 17});
    d.Set(44, tx[32] - 20, ty[43]);                          // M1
    d.Set(45, 0.2 * tx[31] + 0.8 * tx[32], ty[35]);
    d.Set(46, 0.35 * tx[31] + 0.65 * tx[32], ty[35]);
    d.Set(47, tx[45] - tx[31] + tx[35], ty[35]);
    d.Set(48, tx[46] - tx[31] + tx[35], ty[35]);
    for (int k = 0; k < 2; ++k)
        d.Set(49 + k, tx[44] + (ty[33] + 15 - ty[44]) / d.Slope(44, 45 + k), ty[33] + 15);
    d.Set(51, tx[44] - tx[40] + tx[42], ty[39]);
    d.Set(52, (tx[42] + tx[51]) / 2, ty[39]);
    d.Set(53, (tx[40] + tx[44]) / 2, ty[43]);
    Slope6 = d.Slope(41, 51);
    d.Set(54, tx[47] - (ty[39] - ty[35]) / Slope6, ty[39]);
    d.Set(55, tx[48] - (ty[39] - ty[35]) / Slope6, ty[39]);
    ToDevice15(0, 55);
    StorePlanes({{9, 15, 21, 23}, {9, 15, 22, 24}});
    ClearScreen();
    FillApparatus();
    Scene3Axis();
    Scene3Lines();
    Scene3Labels();
    Text15_4Page5();
}

void Step11() {
    ClearScreen();
    FillPencil(2);
    Scene3Axis();
    SelectSlot(Thick(5));
    Line(Q(16), Q(18));
    Line(Q(17), Q(19));
    Line(Q(15), Q(21));
    Line(Q(15), Q(22));
    SelectSlot(Thin(4));
    Path({Q(9), Q(23), Q(21)});
    Path({Q(9), Q(24), Q(22)});
    Scene3Lines();
    OpenDots({Q(16), Q(17)});
    Scene3Labels();
    Labels(22, 1, 0, {L(23, -15, 14, "S"), L(24, -15, 14, "S")});
    Labels(14, 0, 0, {L(16, -2, 6, "1"), L(17, -2, 6, "2")});
    Labels(13, 0, 0, {L(23, -3, 25, "1"), L(24, -3, 25, "2")});
    Text15_4Page5();
}

void Step12() {
    PanelFrames(Thin(14));
    SelectSlot(Thick(5));
    Line(Q(44), Q(49));
    Line(Q(44), Q(50));
    Line(Q(47), Q(54));
    Line(Q(48), Q(55));
    SelectSlot(Thin(4));
    SelectSlot(ColorBrush(4));
    Line(Q(41), Q(42));
    Line(Q(40), Q(43));
    Line(Q(43), Q(44));
    Line(Q(41), Q(51));
    Dots({Q(40), Q(41), Q(42), Q(43), Q(44)});
    OpenDots({Q(45), Q(46), Q(47), Q(48)});
    SelectSlot(Thick(0));
    for (int i : {52, 53}) Line({Q(i).x - Sx(2), Q(i).y - Sx(7)}, {Q(i).x + Sx(2), Q(i).y + Sx(7)});
    DrawCircleArcBetweenSlopes(Q(51).x, Q(51).y, Sy(17), 0.01, Slope6, 3);
    DrawCircleArcBetweenSlopes(Q(48).x, Q(48).y, Sy(17), -Slope6, 0.01, 3);
    const Pt plan = XY(Q(31), Q(34)), picture = XY(Q(35), Q(34));
    Labels(22, 1, 0, {L(plan, 5, 2, "P"), L(picture, 5, -13, "P")});
    Labels(13, 0, 0, {L(plan, 20, 13, "1"), L(picture, 20, -12, "0")});
    Labels(20, 1, 0, {L(51, -27, 2, "a"), L(48, -30, -25, "a")});
    Labels(19, 0, 3, {L(41, -3, 5, "P"), L(XY(Q(41), Q(39)), -3, -21, "P"), L(XY(Q(31), Q(35)), 10, -19, "k"),
                      L(35, 10, -19, "k"), L(XY(Q(35), Q(39)), 5, 4, "h"), L(43, -22, -14, "S"),
                      L(40, -20, 3, "P"), L(44, 4, -20, "M")});
    Labels(13, 0, 0, {L(41, 7, 15, "1"), L(43, -12, -4, "1"), L(40, -10, 13, "1"), L(45, 4, -14, "1"),
                      L(46, 4, -14, "2"), L(47, -3, 4, "1"), L(48, -3, 4, "2")});
}

// ------------------------------------------------------------ scene 4
void Scene4Lines() {
    Line(Thick(9), Q(9), Q(27));
    SelectSlot(Thin(4));
    Outlines();
    Path({Q(8), Q(10), Q(11)});
    Line(LinkGreen, Q(9), Q(8));
    KAndH();
}

void Scene4Labels() {
    GivenDots({Q(9), Q(8), Q(10), Q(11)});
    SetTextColor(ScreenDC, 0);
    PlaneNames(-50, 22, -33, 36);
    Labels(19, 0, 3, {L(11, 3, -22, "P"), L(9, -16, -10, "S"), L(5, 5, 3, "k"), L(13, 5, -5, "h"),
                      L(8, -17, -7, "S"), L(10, -7, 3, "P")});
    Labels(13, 0, 0, {L(8, -8, 3, "1"), L(10, 1, 13, "1")});
}

void Step13() {
    BuildScene(4);
    const double l = 12 * Slope25;
    IntersectLineCircle(tx[10], ty[10], l, tx[4], ty[4], Slope2);
    d.Set(14, IsectAX, IsectAY);
    d.Set(15, IsectBX, IsectBY);
    IntersectLineCircle(tx[10], ty[10], 2 * l, tx[4], ty[4], Slope2);
    d.Set(16, IsectAX, IsectAY);
    d.Set(17, IsectBX, IsectBY);
    Lerp(d, 22, 0, 1, 0.95);
    for (int k = 0; k < 4; ++k) {
        d.Meet(18 + k, 14 + k, Slope1, 8, Slope2);
        d.Meet(23 + k, 14 + k, Slope1, 22, Slope2);
    }
    Slope4 = d.Slope(17, 11);
    d.Meet(27, 11, Slope1, 26, Slope4);   // the axis SP beyond P
    BuildPanel({540, 10, 25, 8, 0.4, 10, 25});
    const double l2 = 1.2 * l;
    IntersectLineCircle(tx[40], ty[40], l2, tx[31], ty[35], 0);
    d.Set(44, IsectAX, IsectAY);
    d.Set(45, IsectBX, IsectBY);
    IntersectLineCircle(tx[40], ty[40], 1.9 * l2, tx[31], ty[35], 0);
    d.Set(46, IsectAX, IsectAY);
    d.Set(47, IsectBX, IsectBY);
    for (int k = 0; k < 4; ++k) d.Set(48 + k, tx[44 + k] + tx[41] - tx[40], ty[44 + k]);
    ToDevice15(0, 51);
    StorePlanes({{9, 20, 25, 27}, {9, 21, 26, 27}});
    ClearScreen();
    FillApparatus();
    Scene4Lines();
    Scene4Labels();
    Text15_4Page6();
}

void Step14() {
    ClearScreen();
    FillPencil(2);
    Line(Thick(9), Q(9), Q(27));
    SelectSlot(Thin(4));
    Line(Q(20), Q(21));
    for (int i : {26, 25, 24, 23}) Line(Q(i), Q(27));
    for (int i : {18, 19, 20, 21}) Line(Q(i), Q(9));
    Scene4Lines();
    SelectSlot(Thick(5));
    for (int k = 0; k < 4; ++k) {
        Line(Q(14 + k), Q(11));
        Line(Q(18 + k), Q(23 + k));
    }
    OpenDots({Q(14), Q(15), Q(16), Q(17)}, 2);
    Scene4Labels();
    Labels(14, 0, 0, {L(16, -2, 4, "1"), L(14, -2, 4, "2"), L(15, -2, 4, "3"), L(17, -2, 4, "4")});
    Text15_4Page6();
}

void Step15() {
    PanelFrames(Thin(4));
    SelectSlot(Thin(4));
    Line(Q(43), Q(40));
    Line(Q(41), Q(42));
    SelectSlot(Thick(4));
    Line(XY(Q(31), Q(35)), XY(Q(32), Q(35)));
    SelectSlot(Thick(5));
    for (int k = 0; k < 4; ++k) {
        Line(XY(Q(44 + k), Q(43)), {Q(44 + k).x, Q(39).y + Sy(10)});
        Line(Q(48 + k), Q(42));
    }
    OpenDots({Q(44), Q(45), Q(46), Q(47), Q(48), Q(49), Q(50), Q(51)}, 2);
    GivenDots({Q(40), Q(41), Q(42), Q(43)});
    const Pt plan = XY(Q(31), Q(34)), picture = XY(Q(35), Q(34));
    Labels(25, 1, 0, {L(7, -30, 0, "P"), L(2, -50, 22, "P")});
    Labels(22, 1, 0, {L(plan, 5, 2, "P"), L(picture, 5, -13, "P")});
    Labels(19, 0, 3, {L(40, -3, -25, "P"), L(43, -20, -10, "S"), L(41, -3, 4, "P"), L(42, -3, -23, "P"),
                      L(XY(Q(31), Q(35)), -12, -10, "k"), L(36, -14, -19, "k"), L(XY(Q(35), Q(39)), 10, 4, "h")});
    Labels(13, 0, 0, {L(8, -8, 3, "1"), L(44, 5, 3, "2"), L(46, 5, 3, "1"), L(45, 5, 3, "3"), L(47, 5, 3, "4"),
                      L(48, -2, 3, "2"), L(50, -2, 3, "1"), L(49, -2, 3, "3"), L(51, -2, 3, "4"),
                      L(40, 6, -15, "1"), L(43, -10, 0, "1"), L(41, 6, 14, "1"), L(plan, 21, 13, "1"),
                      L(picture, 21, -12, "0")});
}

// ------------------------------------------------------------ scene 5
void Scene5Lines() {
    SelectSlot(Thin(4));
    Outlines();
    PrincipalRays();
    Path({Q(14), Q(24), Q(8)});
    Line(LinkGreen, Q(9), Q(8));
    Line(Thick(9), Q(9), Q(22));
    KAndH();
}

void Scene5Marks(double dy1, double idy1) {
    Path(Thin(0), {Q(10), At(Q(10), 40, -48), At(Q(10), 63, -48)});
    Path({Q(24), At(Q(24), -30, 60), At(Q(24), -52, 60)});
    SelectSlot(Thick(0));
    DrawCircleArcBetweenSlopes(Q(24).x, Q(24).y, Sy(13), Slope2, Slope3, 3);
    GivenDots({Q(9), Q(8), Q(10), Q(11)});
    SetTextColor(ScreenDC, 0);
    PlaneNames(-55, dy1, -38, idy1);
    Labels(19, 1, 0, {L(24, -25, -16, "a")});
    Labels(19, 0, 3, {L(11, 3, -22, "P"), L(9, -16, -10, "S"), L(5, 5, 3, "k"), L(13, 5, -5, "h"),
                      L(8, -17, -7, "S"), L(10, 45, -71, "P"), L(14, 0, -22, "N"), L(24, -48, 37, "N")});
    Labels(13, 0, 0, {L(8, -8, 3, "1"), L(10, 54, -61, "1"), L(24, -37, 47, "1")});
}

void Step16() {
    BuildScene(5);
    Lerp(d, 14, 12, 13, 0.5);   // N
    Lerp(d, 16, 4, 5, 0.23);
    Lerp(d, 15, 4, 5, 0.65);
    Slope3 = d.Slope(9, 14);  // the axis SN
    d.Meet(17, 15, Slope3, 8, Slope2);
    d.Meet(18, 16, Slope3, 8, Slope2);
    Lerp(d, 19, 0, 1, 0.95);
    d.Meet(20, 15, Slope3, 19, Slope2);
    d.Meet(21, 16, Slope3, 19, Slope2);
    Slope4 = d.Slope(14, 15);
    Slope5 = d.Slope(14, 16);
    d.Meet(22, 20, Slope4, 14, Slope3);
    d.Meet(23, 21, Slope5, 14, Slope3);
    Lerp(d, 24, 4, 5, 0.5);     // N1
    Lerp(d, 55, 14, 15, 0.23);
    Lerp(d, 56, 22, 20, 0.23);
    Lerp(d, 57, 14, 15, 0.4);
    Lerp(d, 58, 22, 20, 0.4);
    BuildPanel({550, 5, 4, 5, 0.4, 9, 17});
    d.Set(44, 0.45 * tx[35] + 0.55 * tx[36], ty[39]);
    d.Set(45, 0.3 * tx[31] + 0.7 * tx[32], ty[35]);
    d.Set(46, 0.77 * tx[31] + 0.23 * tx[32], ty[35]);
    d.Set(47, tx[45] - tx[31] + tx[35], ty[35]);
    d.Set(48, tx[46] - tx[31] + tx[35], ty[35]);
    d.Set(49, 0.45 * tx[31] + 0.55 * tx[32], ty[35]);
    Slope6 = d.Slope(43, 49);
    for (int k = 0; k < 2; ++k) {
        d.Set(50 + k, tx[45 + k] + (ty[33] + 15 - ty[35]) / Slope6, ty[33] + 15);
        d.Set(52 + k, tx[45 + k] + (ty[43] - ty[35]) / Slope6, ty[43]);
    }
    ToDevice15(0, 59);
    StorePlanes({{9, 17, 20, 22}, {9, 18, 21, 23}});
    ClearScreen();
    FillApparatus();
    Scene5Lines();
    Scene5Marks(24, 38);
    Text15_4Page7(0);
}

void Step17() {
    ClearScreen();
    FillPencil(2);
    SelectSlot(Thin(4));
    SelectSlot(ColorBrush(4));
    Line(Q(17), Q(18));
    Line(Q(9), Q(17));
    Line(Q(20), Q(22));
    Line(Q(9), Q(18));
    Line(Q(21), Q(23));
    Scene5Lines();
    SelectSlot(Thick(5));
    Line(Q(14), Q(15));
    Line(Q(17), Q(20));
    Line(Q(14), Q(16));
    Line(Q(18), Q(21));
    SelectSlot(Thin(5));
    Line(Q(55), Q(56));
    Line(Q(57), Q(58));
    OpenDots({Q(15), Q(16), Q(14), Q(24)}, 2);
    Scene5Marks(22, 36);
    Labels(14, 0, 0, {L(16, -6, -20, "1"), L(15, -2, 6, "2")});
    Text15_4Page7(1);
}

void Step18() {
    PanelFrames(Thin(4));
    SelectSlot(Thick(5));
    Line(Q(47), Q(44));
    Line(Q(48), Q(44));
    Line(Q(52), Q(50));
    Line(Q(53), Q(51));
    SelectSlot(Thin(4));
    SelectSlot(ColorBrush(4));
    Line(Q(43), Q(49));
    Line(Q(40), Q(43));
    Line(Q(41), Q(42));
    Dots({Q(40), Q(41), Q(42), Q(43)});
    OpenDots({Q(45), Q(46), Q(47), Q(48), Q(44), Q(49)}, 2);
    SelectSlot(Thin(0));
    DrawCircleArcBetweenSlopes(Q(49).x, Q(49).y, Sy(12), 0, Slope6, 3);
    DrawCircleArcBetweenSlopes(Q(45).x, Q(45).y, Sy(12), 0, Slope6, 0);
    const Pt plan = XY(Q(31), Q(34)), picture = XY(Q(35), Q(34));
    Labels(22, 1, 0, {L(plan, 5, 2, "P"), L(picture, 5, -13, "P")});
    Labels(19, 1, 0, {L(49, -20, 0, "a"), L(45, 13, -21, "a")});
    Labels(19, 0, 3, {L(40, -3, -25, "P"), L(43, -20, -10, "S"), L(49, -3, -25, "N"), L(41, -3, 4, "P"),
                      L(42, -3, -23, "P"), L(44, -3, -23, "N"), L(XY(Q(31), Q(35)), 10, -19, "k"),
                      L(35, 10, -19, "k"), L(XY(Q(35), Q(39)), 10, 4, "h")});
    Labels(13, 0, 0, {L(40, 6, -15, "1"), L(43, -10, 0, "1"), L(49, 7, -15, "1"), L(41, 6, 14, "1"),
                      L(plan, 21, 13, "1"), L(picture, 21, -12, "0")});
    Labels(14, 0, 0, {L(46, -11, 3, "1"), L(45, 6, 3, "2"), L(48, -2, 3, "1"), L(47, -2, 3, "2")});
}

// ------------------------------------------------------------ scene 6
void Scene6Labels() {
    GivenDots({Q(9), Q(8), Q(10), Q(11)});
    SetTextColor(ScreenDC, 0);
    PlaneNames(-70, 28, -53, 44);
    Labels(19, 0, 3, {L(11, 3, -22, "P"), L(9, -2, -22, "S"), L(5, 5, 3, "k"), L(13, -12, -32, "h"),
                      L(15, -30, -20, "m"), L(8, 5, 0, "S"), L(10, -7, 5, "P")});
    Labels(13, 0, 0, {L(8, 15, 10, "1"), L(10, 2, 15, "1")});
}

void Step19() {
    BuildScene(6);
    d.Meet(14, 12, Slope1, 9, Slope2);
    d.Meet(15, 13, Slope1, 9, Slope2);   // m
    d.Set(16, tx[4], 0.7 * ty[12] + 0.3 * ty[4]);
    d.Set(17, tx[5], 0.7 * ty[13] + 0.3 * ty[5]);   // b'
    d.Set(22, tx[16], ty[16] + 74);
    d.Set(23, tx[17], ty[17] + 74);                 // a'
    const double kb = d.Slope(14, 16), ka = d.Slope(14, 22);
    d.Meet(18, 14, kb, 0, Slope1);
    d.Meet(19, 15, kb, 3, Slope1);                // b
    d.Meet(26, 14, ka, 0, Slope1);
    d.Meet(27, 15, ka, 3, Slope1);                // a
    BuildPanel({540, 7, 15, 8, 0.3, 10, 25});
    // The panel's traces: a and b across the plan, a' and b' across the
    // picture.
    const double rises[] = {41, 182, 69, 143};
    for (int k = 0; k < 4; ++k) {
        const int from = k < 2 ? 31 : 35, to = k < 2 ? 32 : 36;
        d.Set(44 + 2 * k, tx[from], ty[35] - rises[k]);
        d.Set(45 + 2 * k, tx[to], ty[35] - rises[k]);
    }
    ToDevice15(0, 59);
    StorePlanes({{14, 18, 19, 15}, {14, 26, 27, 15}});
    ClearScreen();
    FillApparatus();
    Line(Thick(9), Q(14), Q(15));
    KAndH();
    Line(LinkGreen, Q(9), Q(8));
    SelectSlot(Thin(4));
    SelectSlot(ColorBrush(4));
    Outlines();
    PrincipalRays();
    Scene6Labels();
    Text15_4Page8();
}

void Step20() {
    ClearScreen();
    FillPencil(2);
    Line(Thick(9), Q(14), Q(15));
    SelectSlot(Thick(5));
    Line(Q(16), Q(17));
    Line(Q(18), Q(19));
    Line(Q(22), Q(23));
    Line(Q(26), Q(27));
    Line(LinkGreen, Q(9), Q(8));
    KAndH();
    SelectSlot(Thin(4));
    SelectSlot(ColorBrush(4));
    Line(Q(14), Q(18));
    Line(Q(15), Q(19));
    Line(Q(14), Q(26));
    Line(Q(15), Q(27));
    Outlines();
    Line(Q(8), Q(9));
    Path({Q(9), Q(11), {Q(11).x, Q(11).y + Sy(25)}});
    Path({Q(8), Q(10), {Q(10).x, Q(10).y - Sy(25)}});
    Scene6Labels();
    Labels(19, 0, 3, {L(27, -70, -58, "a"), L(27, -119, -148, "a'"), L(19, -60, -75, "b"), L(17, -50, -65, "b'")});
    Text15_4Page8();
    Text15_4Page9();
}

void Step21() {
    PanelFrames(Thin(4));
    SelectSlot(Thick(5));
    for (int k = 0; k < 4; ++k) Line(Q(44 + 2 * k), Q(45 + 2 * k));
    SelectSlot(Thin(4));
    SelectSlot(ColorBrush(4));
    Line(Q(43), Q(40));
    Line(Q(41), {Q(41).x, Q(41).y - Sy(25)});
    Line(Q(42), {Q(42).x, Q(42).y + Sy(25)});
    Dots({Q(40), Q(41), Q(42), Q(43)});
    const Pt plan = XY(Q(31), Q(34)), picture = XY(Q(35), Q(34));
    Labels(22, 1, 0, {L(plan, 10, 0, "P"), L(picture, 10, 25, "P")});
    Labels(13, 0, 0, {L(plan, 26, 10, "1"), L(picture, 26, 24, "0")});
    Labels(19, 0, 3, {L(40, -3, -25, "P"), L(43, -20, -10, "S"), L(41, -3, 4, "P"), L(42, -3, -23, "P"),
                      L(XY(Q(31), Q(35)), 12, -19, "k"), L(36, -17, -19, "k"), L(XY(Q(36), Q(39)), -17, -19, "h"),
                      L(XY(Q(40), Q(44)), 3, -20, "a"), L(XY(Q(40), Q(46)), 3, -20, "b"),
                      L(XY(Q(41), Q(48)), 3, -20, "a'"), L(XY(Q(41), Q(50)), 3, -20, "b'")});
    Labels(13, 0, 0, {L(40, 6, -15, "1"), L(43, -11, 0, "1"), L(41, 6, 14, "1")});
}

const StepRoutine Steps[] = {Step0,  Step1,  Step2,  Step3,  Step4,  Step5,  Step6,  Step7,
                             Step8,  Step9,  Step10, Step11, Step12, Step13, Step14, Step15,
                             Step16, Step17, Step18, Step19, Step20, Step21};
static_assert(sizeof Steps / sizeof Steps[0] == StepCount);

}  // namespace

void Illustration15_4() { RunStep(Steps); }
