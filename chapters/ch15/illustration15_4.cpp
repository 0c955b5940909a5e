// Illustration 15.4: projecting planes, the planes through the viewpoint S.
// Two planes through a projecting line of general position, their object
// and picture traces, and the perspective of a point of an object trace;
// then pencils of projecting planes whose axis is perpendicular to П1,
// parallel to П0 at α to П1, perpendicular to П0, parallel to П1 at α to
// П0, and parallel to k, each ending with the plan and the picture beside
// the sketch.  Points in design units; every step draws from the device
// copy of the points (the planes of a pencil from their own corners).
#include "chapters/ch15/ch15_1.h"

#include <array>
#include <cmath>

namespace {

const Drawing d(DesignUnits);

constexpr Brush PlaneBrush = TanBrush;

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

// The scale of the scene on the screen; the slopes of the depth direction
// k1 and of the direction of k; of the axis of the pencil (SM, SP or SN);
// of the two planes' rays from a point of the axis; of the traces drawn
// parallel (the object traces of scene 1, the plan's traces in the panels).
// Design units.
double Scale, DepthSlope, KSlope, AxisSlope, FirstRaySlope, SecondRaySlope, TraceSlope;

void BuildScene(int n) {
    const Scene& c = Scenes[n - 1];
    OriginX = c.ox;
    OriginY = c.oy;
    Scale = c.s;
    const double depth = c.depthX * c.s;
    const double width = 50 * c.s;
    const double side = c.sideY * c.s;
    BuildApparatus({{OriginX, OriginY}, {depth, -width}, {width, side}, c.f, 100 * c.s,
                    {c.standX * c.s, c.standY * c.s}, c.eye * c.s});
    DepthSlope = d.Slope(0, 1);   // k1, the depth direction
    KSlope = d.Slope(4, 5);   // k2, the direction of k
}

// The plan (31-34) and the picture (35-38) beside the sketch, the level of
// h (39), and for the scenes with the axis in a particular position P1 of
// the plan (40), P1 (41) and P (42) of the picture and S1 of the plan (43).
struct Panel {
    double yb, g1, w, g2, f2, e, d;
};
void BuildPanel(const Panel& p) {
    const double s = Scale;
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

// The planes of the pencil shown, four corners each (whole pixels).
std::array<POINT, 16> PencilPlanes;
// The corners of a pencil's planes, from the device copy of the points.
void StorePlanes(std::initializer_list<std::initializer_list<int>> planes) {
    int k = 0;
    for (const auto& plane : planes)
        for (int i : plane) PencilPlanes[k++] = PixelPoint(DevicePt(i));
}

// П1 and П0 filled, white outlined.
void FillApparatus() {
    Select(ThinPen(14));
    Select(PlaneBrush);
    DrawPolygon(DeviceCorners(0, 4));
    DrawPolygon(DeviceCorners(4, 4));
}

// The first count planes of the pencil, white outlined, then П1 and П0
// over them.
void FillPencil(int count) {
    Select(ThinPen(14));
    Select(RayPlaneBrush);
    for (int k = 0; k < count; ++k) DrawPolygon(&PencilPlanes[4 * k], 4);
    FillApparatus();
}

void PlanAndPictureOutlines() {
    Path(ThinPen(4), {DevicePt(0), DevicePt(1), DevicePt(2), DevicePt(3), DevicePt(0)});
    Path({DevicePt(4), DevicePt(7), DevicePt(6), DevicePt(5)});
}

void KAndH() {
    Select(ThickPen(4));
    Line(DevicePt(4), DevicePt(5));
    Line(DevicePt(12), DevicePt(13));
}

// S1 → P1 → P → S, in the current pen.
void PrincipalRays() { Path({DevicePt(8), DevicePt(10), DevicePt(11), DevicePt(9)}); }

// The plan and the picture of the panel, outlined in pen, with their k
// and h.
void PanelFrames(Pen pen) {
    Select(pen);
    Select(PlaneBrush);
    DrawPolygon(DeviceCorners(31, 4));
    DrawPolygon(DeviceCorners(35, 4));
    Select(ThickPen(4));
    Line(DevicePt(35), DevicePt(36));
    Line(XOfYOf(DevicePt(31), DevicePt(35)), XOfYOf(DevicePt(32), DevicePt(35)));
    Line(XOfYOf(DevicePt(35), DevicePt(39)), XOfYOf(DevicePt(36), DevicePt(39)));
}

// ------------------------------------------------------------ scene 1
void Step0() {
    SetCaption("    15.4  Проецирующие  плоскости");
    BuildScene(1);
    const double s = Scale;
    d.Set(10, tx[0] + 15 * s, ty[0] - 2 * s);                 // M
    AxisSlope = d.Slope(9, 10);                                 // the line SM
    d.Set(11, tx[9] + 20 * s, ty[9] + 20 * s * AxisSlope);       // N
    d.Set(13, tx[1] + 10 * s, ty[1] + 15 * s);
    FirstRaySlope = d.Slope(10, 13);
    d.Meet(12, 13, AxisSlope, 11, FirstRaySlope);                     // Ω: M N 12 13
    d.Set(14, tx[13] + 20 * s, ty[13] + 20 * s);
    SecondRaySlope = d.Slope(10, 14);
    d.Meet(15, 14, AxisSlope, 11, SecondRaySlope);                     // Σ: 14 15 N M
    d.Set(16, tx[11], ty[11]);
    d.Set(17, tx[10], ty[10]);
    TraceSlope = d.Slope(4, 5);
    d.Meet(18, 5, TraceSlope, 13, FirstRaySlope);                      // B
    d.Meet(19, 5, TraceSlope, 14, SecondRaySlope);                      // A
    Lerp(d, 20, 19, 14, 0.75);                                // C
    d.Meet(21, 9, d.Slope(9, 20), 19, d.Slope(19, 11));     // C'
    CopyTableToDevice(0, 24);
    FillApparatus();
    PlanAndPictureOutlines();
    Dots(ThinPen(4), ColorBrush(4), {DevicePt(9)});
    Line(ThickPen(4), DevicePt(4), DevicePt(5));
    SelectTextColour(BlackText);
    PictureAndObjectPlaneNames(-25, 12, -8, 26);
    Labels(21, 0, 3, {LabelNear(DevicePt(9), -18, -10, "S"), LabelNear(DevicePt(5), 5, 3, "k")});
    Text15_4Page1();
}

void MAndN() {
    Line(ThickPen(9), DevicePt(10), DevicePt(11));
    Dots(ThinPen(4), ColorBrush(4), {DevicePt(9), DevicePt(10), DevicePt(11)});
    Labels(19, 0, 3, {LabelNear(DevicePt(10), -10, 2, "M"), LabelNear(DevicePt(11), -18, -12, "N")});
}

void Step1() {
    MAndN();
    Text15_4Page2();
}

void Step2() {
    Select(ThinPen(14));
    Select(RayPlaneBrush);
    PolygonOf({DevicePt(10), DevicePt(11), DevicePt(12), DevicePt(13)});
    PolygonOf({DevicePt(14), DevicePt(15), DevicePt(16), DevicePt(17)});
    FillApparatus();
    Line(ThickPen(9), DevicePt(10), DevicePt(11));
    Select(ColorBrush(4));
    PlanAndPictureOutlines();
    Path({DevicePt(10), DevicePt(13), DevicePt(12), DevicePt(11)});
    Path({DevicePt(10), DevicePt(14), DevicePt(15), DevicePt(11)});
    Dots({DevicePt(9), DevicePt(10), DevicePt(11)});
    Line(ThickPen(4), DevicePt(4), DevicePt(5));
    SelectTextColour(BlackText);
    Labels(25, 1, 0, {LabelNear(DevicePt(15), -35, 5, "S"), LabelNear(DevicePt(12), -35, 12, "W")});
    Labels(19, 0, 3, {LabelNear(DevicePt(10), -10, 2, "M"), LabelNear(DevicePt(11), -18, -12, "N")});
    Text15_4Page2();
}

void Step3() {
    Select(ThickPen(5));
    Line(DevicePt(10), DevicePt(13));
    Line(DevicePt(10), DevicePt(14));
    Dots(ThinPen(4), NoBrush, {DevicePt(18), DevicePt(19), DevicePt(10)});
    Labels(20, 0, 3, {LabelNear(DevicePt(14), -25, -22, "a"), LabelNear(DevicePt(13), -35, -18, "b")});
    Labels(19, 0, 3, {LabelNear(DevicePt(19), -7, 5, "A"), LabelNear(DevicePt(18), -7, 3, "B")});
    Labels(13, 0, 0, {LabelNear(DevicePt(14), -15, -12, "1"), LabelNear(DevicePt(13), -25, -8, "1")});
}

void Step4() {
    Select(ThickPen(5));
    Line(DevicePt(18), DevicePt(11));
    Line(DevicePt(19), DevicePt(11));
    Dots(ThinPen(4), NoBrush, {DevicePt(18), DevicePt(19), DevicePt(11)});
    Labels(20, 0, 3, {LabelNear(DevicePt(11), 10, 80, "a'"), LabelNear(DevicePt(18), -14, -55, "b'")});
}

void Step5() {
    Dots(ThinPen(4), ColorBrush(4), {DevicePt(20)});
    Labels(20, 0, 3, {LabelNear(DevicePt(20), -5, -23, "C")});
    Text15_4Page3();
}

void Step6() {
    Line(ThickPen(9), DevicePt(9), DevicePt(20));
    Dots(ThinPen(4), NoBrush, {DevicePt(21), DevicePt(20), DevicePt(9)});
    Labels(20, 0, 3, {LabelNear(DevicePt(21), 7, -17, "C'")});
}

// ------------------------------------------------------------ scene 2
void Step7() {
    BuildScene(2);
    const double s = Scale, l = 7 * s;
    const Crossings hits = IntersectLineCircle(tx[10], ty[10], l, tx[4], ty[4], KSlope);
    d.Set(14, hits.a.x, hits.a.y);
    d.Set(15, hits.b.x, hits.b.y);
    const Crossings hits2 = IntersectLineCircle(tx[10], ty[10], 1.75 * l, tx[4], ty[4], KSlope);
    d.Set(16, hits2.a.x, hits2.a.y);
    d.Set(17, hits2.b.x, hits2.b.y);
    Lerp(d, 18, 0, 1, 0.92);
    const int near[] = {14, 16, 15, 17};
    for (int k = 0; k < 4; ++k) {
        d.Meet(19 + k, 18, KSlope, 8, d.Slope(8, near[k]));   // the object traces, to the far side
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
    CopyTableToDevice(0, 55);
    StorePlanes({{8, 19, 27, 9}, {8, 20, 28, 9}, {8, 21, 29, 9}, {8, 22, 30, 9}});
    ClearScreen();
    FillApparatus();
    Line(ThickPen(9), DevicePt(9), DevicePt(8));
    KAndH();
    Select(ColorBrush(4));
    PlanAndPictureOutlines();
    PrincipalRays();
    Dots({DevicePt(9), DevicePt(8), DevicePt(10), DevicePt(11)});
    SelectTextColour(BlackText);
    PictureAndObjectPlaneNames(-25, 12, -8, 26);
    Labels(21, 0, 3, {LabelNear(DevicePt(11), 8, -18, "P"), LabelNear(DevicePt(9), -18, -10, "S"), LabelNear(DevicePt(5), 5, 3, "k"), LabelNear(DevicePt(13), 5, -5, "h"),
                      LabelNear(DevicePt(8), -21, -20, "S"), LabelNear(DevicePt(10), -10, 6, "P")});
    Labels(13, 0, 0, {LabelNear(DevicePt(8), -11, -10, "1"), LabelNear(DevicePt(10), 0, 16, "1")});
    Text15_4Page4();
}

void Step8() {
    FillPencil(4);
    const int near[] = {14, 16, 15, 17};
    for (int k = 0; k < 4; ++k) {
        Select(ThickPen(5));
        Line(DevicePt(near[k]), DevicePt(23 + k));
        Line(DevicePt(8), DevicePt(19 + k));
        Path(ThinPen(4), {DevicePt(19 + k), DevicePt(27 + k), DevicePt(9)});
    }
    Line(ThickPen(9), DevicePt(9), DevicePt(8));
    KAndH();
    Select(ColorBrush(4));
    PlanAndPictureOutlines();
    PrincipalRays();
    Path(ThinPen(0), {DevicePt(10), ShiftedBy(DevicePt(10), -30, 60), ShiftedBy(DevicePt(10), -52, 60)});
    Select(ColorBrush(4));
    Dots({DevicePt(9), DevicePt(8), DevicePt(10), DevicePt(11)});
    Select(ColorBrush(14));
    Dots({DevicePt(14), DevicePt(16), DevicePt(15), DevicePt(17)}, 2);
    Labels(21, 0, 3, {LabelNear(DevicePt(13), 5, -5, "h"), LabelNear(DevicePt(11), 8, -18, "P"), LabelNear(DevicePt(10), -47, 36, "P"), LabelNear(DevicePt(8), -21, -20, "S")});
    Labels(13, 0, 0, {LabelNear(DevicePt(8), -11, -10, "1"), LabelNear(DevicePt(10), -37, 46, "1"), LabelNear(DevicePt(16), -12, -7, "1"), LabelNear(DevicePt(14), -4, 4, "2"),
                      LabelNear(DevicePt(15), 2, -15, "3"), LabelNear(DevicePt(17), -4, 4, "4")});
    Labels(22, 1, 0, {LabelNear(DevicePt(27), -40, -8, "S"), LabelNear(DevicePt(28), 28, 25, "S"), LabelNear(DevicePt(29), -25, -20, "S"), LabelNear(DevicePt(30), -45, 20, "S")});
    Labels(13, 0, 0, {LabelNear(DevicePt(27), -29, 2, "1"), LabelNear(DevicePt(28), 39, 35, "2"), LabelNear(DevicePt(29), -14, -10, "3"), LabelNear(DevicePt(30), -34, 30, "4")});
}

void Step9() {
    PanelFrames(ThinPen(14));
    Select(ThinPen(4));
    Line(DevicePt(40), DevicePt(41));
    Line(DevicePt(42), DevicePt(43));
    Dots(ThinPen(4), ColorBrush(4), {DevicePt(40), DevicePt(41), DevicePt(42), DevicePt(43)});
    Select(ThickPen(5));
    for (int k = 0; k < 4; ++k) {
        Line(DevicePt(48 + k), XOfYOf(DevicePt(48 + k), DevicePt(43)));
        Line(DevicePt(40), DevicePt(52 + k));
    }
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(44), DevicePt(45), DevicePt(46), DevicePt(47), DevicePt(48), DevicePt(49), DevicePt(50), DevicePt(51)}, 2);
    Labels(25, 1, 0, {LabelNear(DevicePt(34), 80, 2, "P"), LabelNear(DevicePt(38), 15, 2, "P")});
    Labels(14, 0, 0, {LabelNear(DevicePt(34), 98, 16, "1"), LabelNear(DevicePt(38), 32, 4, "0")});
    Labels(21, 0, 3, {LabelNear(DevicePt(41), -5, -27, "P"), LabelNear(DevicePt(40), 9, -10, "S"), LabelNear(DevicePt(42), -5, 5, "P"), LabelNear(DevicePt(43), -5, -25, "P"),
                      LabelNear(XOfYOf(DevicePt(31), DevicePt(35)), 10, -20, "k"), LabelNear(DevicePt(35), 10, -20, "k"), LabelNear(DevicePt(37), -20, 12, "h")});
    Labels(13, 0, 0, {LabelNear(DevicePt(41), 4, -17, "1"), LabelNear(DevicePt(40), 19, 0, "1"), LabelNear(DevicePt(42), 4, 15, "1"), LabelNear(DevicePt(44), -6, 2, "1"),
                      LabelNear(DevicePt(45), -8, -14, "2"), LabelNear(DevicePt(46), 5, -14, "3"), LabelNear(DevicePt(47), 4, 2, "4"), LabelNear(DevicePt(48), -3, 2, "1"),
                      LabelNear(DevicePt(49), -3, 2, "2"), LabelNear(DevicePt(50), -3, 2, "3"), LabelNear(DevicePt(51), -3, 2, "4")});
}

// ------------------------------------------------------------ scene 3
void Scene3Axis() {
    Line(EmeraldPen, DevicePt(9), DevicePt(8));
    Line(ThickPen(9), DevicePt(9), DevicePt(15));
    KAndH();
}

void Scene3Lines() {
    Select(ThinPen(4));
    Select(ColorBrush(4));
    Line(DevicePt(8), DevicePt(15));
    PlanAndPictureOutlines();
    PrincipalRays();
    Dots({DevicePt(9), DevicePt(8), DevicePt(10), DevicePt(11), DevicePt(15)});
}

void Scene3Labels() {
    Select(ThickPen(0));
    DrawEllipseArcBetweenSlopes(DevicePt(15).x, DevicePt(15).y, Sx(20), Sy(35), AxisSlope, KSlope, FirstToFirst);
    SelectTextColour(BlackText);
    PictureAndObjectPlaneNames(-25, 12, -8, 26);
    Labels(22, 1, 0, {LabelNear(DevicePt(15), -28, -47, "a")});
    Labels(20, 0, 3, {LabelNear(DevicePt(11), 8, -18, "P"), LabelNear(DevicePt(9), -18, -10, "S"), LabelNear(DevicePt(5), 5, 3, "k"), LabelNear(DevicePt(13), 5, -5, "h"),
                      LabelNear(DevicePt(8), -21, -20, "S"), LabelNear(DevicePt(10), -10, 6, "P"), LabelNear(DevicePt(15), 2, -30, "M")});
    Labels(13, 0, 0, {LabelNear(DevicePt(8), -11, -10, "1"), LabelNear(DevicePt(10), -2, 16, "1")});
}

void Step10() {
    BuildScene(3);
    Lerp(d, 14, 4, 5, 0.9);
    d.Meet(15, 14, DepthSlope, 8, KSlope);   // M
    Lerp(d, 16, 4, 5, 0.8);
    Lerp(d, 17, 4, 5, 0.65);
    AxisSlope = d.Slope(9, 15);             // the axis SM
    d.Meet(18, 16, AxisSlope, 12, KSlope);
    d.Meet(19, 17, AxisSlope, 12, KSlope);
    FirstRaySlope = d.Slope(15, 16);
    SecondRaySlope = d.Slope(15, 17);
    Lerp(d, 20, 0, 1, 0.92);
    d.Meet(21, 15, FirstRaySlope, 20, KSlope);
    d.Meet(22, 15, SecondRaySlope, 20, KSlope);
    d.Meet(23, 9, FirstRaySlope, 21, AxisSlope);
    d.Meet(24, 9, SecondRaySlope, 22, AxisSlope);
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
    TraceSlope = d.Slope(41, 51);
    d.Set(54, tx[47] - (ty[39] - ty[35]) / TraceSlope, ty[39]);
    d.Set(55, tx[48] - (ty[39] - ty[35]) / TraceSlope, ty[39]);
    CopyTableToDevice(0, 55);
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
    Select(ThickPen(5));
    Line(DevicePt(16), DevicePt(18));
    Line(DevicePt(17), DevicePt(19));
    Line(DevicePt(15), DevicePt(21));
    Line(DevicePt(15), DevicePt(22));
    Select(ThinPen(4));
    Path({DevicePt(9), DevicePt(23), DevicePt(21)});
    Path({DevicePt(9), DevicePt(24), DevicePt(22)});
    Scene3Lines();
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(16), DevicePt(17)});
    Scene3Labels();
    Labels(22, 1, 0, {LabelNear(DevicePt(23), -15, 14, "S"), LabelNear(DevicePt(24), -15, 14, "S")});
    Labels(14, 0, 0, {LabelNear(DevicePt(16), -2, 6, "1"), LabelNear(DevicePt(17), -2, 6, "2")});
    Labels(13, 0, 0, {LabelNear(DevicePt(23), -3, 25, "1"), LabelNear(DevicePt(24), -3, 25, "2")});
    Text15_4Page5();
}

void Step12() {
    PanelFrames(ThinPen(14));
    Select(ThickPen(5));
    Line(DevicePt(44), DevicePt(49));
    Line(DevicePt(44), DevicePt(50));
    Line(DevicePt(47), DevicePt(54));
    Line(DevicePt(48), DevicePt(55));
    Select(ThinPen(4));
    Select(ColorBrush(4));
    Line(DevicePt(41), DevicePt(42));
    Line(DevicePt(40), DevicePt(43));
    Line(DevicePt(43), DevicePt(44));
    Line(DevicePt(41), DevicePt(51));
    Dots({DevicePt(40), DevicePt(41), DevicePt(42), DevicePt(43), DevicePt(44)});
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(45), DevicePt(46), DevicePt(47), DevicePt(48)});
    Select(ThickPen(0));
    for (int i : {52, 53}) Line({DevicePt(i).x - Sx(2), DevicePt(i).y - Sx(7)}, {DevicePt(i).x + Sx(2), DevicePt(i).y + Sx(7)});
    DrawCircleArcBetweenSlopes(DevicePt(51).x, DevicePt(51).y, Sy(17), 0.01, TraceSlope, SecondToSecond);
    DrawCircleArcBetweenSlopes(DevicePt(48).x, DevicePt(48).y, Sy(17), -TraceSlope, 0.01, SecondToSecond);
    const Pt plan = XOfYOf(DevicePt(31), DevicePt(34)), picture = XOfYOf(DevicePt(35), DevicePt(34));
    Labels(22, 1, 0, {LabelNear(plan, 5, 2, "P"), LabelNear(picture, 5, -13, "P")});
    Labels(13, 0, 0, {LabelNear(plan, 20, 13, "1"), LabelNear(picture, 20, -12, "0")});
    Labels(20, 1, 0, {LabelNear(DevicePt(51), -27, 2, "a"), LabelNear(DevicePt(48), -30, -25, "a")});
    Labels(19, 0, 3, {LabelNear(DevicePt(41), -3, 5, "P"), LabelNear(XOfYOf(DevicePt(41), DevicePt(39)), -3, -21, "P"), LabelNear(XOfYOf(DevicePt(31), DevicePt(35)), 10, -19, "k"),
                      LabelNear(DevicePt(35), 10, -19, "k"), LabelNear(XOfYOf(DevicePt(35), DevicePt(39)), 5, 4, "h"), LabelNear(DevicePt(43), -22, -14, "S"),
                      LabelNear(DevicePt(40), -20, 3, "P"), LabelNear(DevicePt(44), 4, -20, "M")});
    Labels(13, 0, 0, {LabelNear(DevicePt(41), 7, 15, "1"), LabelNear(DevicePt(43), -12, -4, "1"), LabelNear(DevicePt(40), -10, 13, "1"), LabelNear(DevicePt(45), 4, -14, "1"),
                      LabelNear(DevicePt(46), 4, -14, "2"), LabelNear(DevicePt(47), -3, 4, "1"), LabelNear(DevicePt(48), -3, 4, "2")});
}

// ------------------------------------------------------------ scene 4
void Scene4Lines() {
    Line(ThickPen(9), DevicePt(9), DevicePt(27));
    Select(ThinPen(4));
    PlanAndPictureOutlines();
    Path({DevicePt(8), DevicePt(10), DevicePt(11)});
    Line(EmeraldPen, DevicePt(9), DevicePt(8));
    KAndH();
}

void Scene4Labels() {
    Dots(ThinPen(4), ColorBrush(4), {DevicePt(9), DevicePt(8), DevicePt(10), DevicePt(11)});
    SelectTextColour(BlackText);
    PictureAndObjectPlaneNames(-50, 22, -33, 36);
    Labels(19, 0, 3, {LabelNear(DevicePt(11), 3, -22, "P"), LabelNear(DevicePt(9), -16, -10, "S"), LabelNear(DevicePt(5), 5, 3, "k"), LabelNear(DevicePt(13), 5, -5, "h"),
                      LabelNear(DevicePt(8), -17, -7, "S"), LabelNear(DevicePt(10), -7, 3, "P")});
    Labels(13, 0, 0, {LabelNear(DevicePt(8), -8, 3, "1"), LabelNear(DevicePt(10), 1, 13, "1")});
}

void Step13() {
    BuildScene(4);
    const double l = 12 * Scale;
    const Crossings hits = IntersectLineCircle(tx[10], ty[10], l, tx[4], ty[4], KSlope);
    d.Set(14, hits.a.x, hits.a.y);
    d.Set(15, hits.b.x, hits.b.y);
    const Crossings hits2 = IntersectLineCircle(tx[10], ty[10], 2 * l, tx[4], ty[4], KSlope);
    d.Set(16, hits2.a.x, hits2.a.y);
    d.Set(17, hits2.b.x, hits2.b.y);
    Lerp(d, 22, 0, 1, 0.95);
    for (int k = 0; k < 4; ++k) {
        d.Meet(18 + k, 14 + k, DepthSlope, 8, KSlope);
        d.Meet(23 + k, 14 + k, DepthSlope, 22, KSlope);
    }
    FirstRaySlope = d.Slope(17, 11);
    d.Meet(27, 11, DepthSlope, 26, FirstRaySlope);   // the axis SP beyond P
    BuildPanel({540, 10, 25, 8, 0.4, 10, 25});
    const double l2 = 1.2 * l;
    const Crossings hits3 = IntersectLineCircle(tx[40], ty[40], l2, tx[31], ty[35], 0);
    d.Set(44, hits3.a.x, hits3.a.y);
    d.Set(45, hits3.b.x, hits3.b.y);
    const Crossings hits4 = IntersectLineCircle(tx[40], ty[40], 1.9 * l2, tx[31], ty[35], 0);
    d.Set(46, hits4.a.x, hits4.a.y);
    d.Set(47, hits4.b.x, hits4.b.y);
    for (int k = 0; k < 4; ++k) d.Set(48 + k, tx[44 + k] + tx[41] - tx[40], ty[44 + k]);
    CopyTableToDevice(0, 51);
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
    Line(ThickPen(9), DevicePt(9), DevicePt(27));
    Select(ThinPen(4));
    Line(DevicePt(20), DevicePt(21));
    for (int i : {26, 25, 24, 23}) Line(DevicePt(i), DevicePt(27));
    for (int i : {18, 19, 20, 21}) Line(DevicePt(i), DevicePt(9));
    Scene4Lines();
    Select(ThickPen(5));
    for (int k = 0; k < 4; ++k) {
        Line(DevicePt(14 + k), DevicePt(11));
        Line(DevicePt(18 + k), DevicePt(23 + k));
    }
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(14), DevicePt(15), DevicePt(16), DevicePt(17)}, 2);
    Scene4Labels();
    Labels(14, 0, 0, {LabelNear(DevicePt(16), -2, 4, "1"), LabelNear(DevicePt(14), -2, 4, "2"), LabelNear(DevicePt(15), -2, 4, "3"), LabelNear(DevicePt(17), -2, 4, "4")});
    Text15_4Page6();
}

void Step15() {
    PanelFrames(ThinPen(4));
    Select(ThinPen(4));
    Line(DevicePt(43), DevicePt(40));
    Line(DevicePt(41), DevicePt(42));
    Select(ThickPen(4));
    Line(XOfYOf(DevicePt(31), DevicePt(35)), XOfYOf(DevicePt(32), DevicePt(35)));
    Select(ThickPen(5));
    for (int k = 0; k < 4; ++k) {
        Line(XOfYOf(DevicePt(44 + k), DevicePt(43)), {DevicePt(44 + k).x, DevicePt(39).y + Sy(10)});
        Line(DevicePt(48 + k), DevicePt(42));
    }
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(44), DevicePt(45), DevicePt(46), DevicePt(47), DevicePt(48), DevicePt(49), DevicePt(50), DevicePt(51)}, 2);
    Dots(ThinPen(4), ColorBrush(4), {DevicePt(40), DevicePt(41), DevicePt(42), DevicePt(43)});
    const Pt plan = XOfYOf(DevicePt(31), DevicePt(34)), picture = XOfYOf(DevicePt(35), DevicePt(34));
    Labels(25, 1, 0, {LabelNear(DevicePt(7), -30, 0, "P"), LabelNear(DevicePt(2), -50, 22, "P")});
    Labels(22, 1, 0, {LabelNear(plan, 5, 2, "P"), LabelNear(picture, 5, -13, "P")});
    Labels(19, 0, 3, {LabelNear(DevicePt(40), -3, -25, "P"), LabelNear(DevicePt(43), -20, -10, "S"), LabelNear(DevicePt(41), -3, 4, "P"), LabelNear(DevicePt(42), -3, -23, "P"),
                      LabelNear(XOfYOf(DevicePt(31), DevicePt(35)), -12, -10, "k"), LabelNear(DevicePt(36), -14, -19, "k"), LabelNear(XOfYOf(DevicePt(35), DevicePt(39)), 10, 4, "h")});
    Labels(13, 0, 0, {LabelNear(DevicePt(8), -8, 3, "1"), LabelNear(DevicePt(44), 5, 3, "2"), LabelNear(DevicePt(46), 5, 3, "1"), LabelNear(DevicePt(45), 5, 3, "3"), LabelNear(DevicePt(47), 5, 3, "4"),
                      LabelNear(DevicePt(48), -2, 3, "2"), LabelNear(DevicePt(50), -2, 3, "1"), LabelNear(DevicePt(49), -2, 3, "3"), LabelNear(DevicePt(51), -2, 3, "4"),
                      LabelNear(DevicePt(40), 6, -15, "1"), LabelNear(DevicePt(43), -10, 0, "1"), LabelNear(DevicePt(41), 6, 14, "1"), LabelNear(plan, 21, 13, "1"),
                      LabelNear(picture, 21, -12, "0")});
}

// ------------------------------------------------------------ scene 5
void Scene5Lines() {
    Select(ThinPen(4));
    PlanAndPictureOutlines();
    PrincipalRays();
    Path({DevicePt(14), DevicePt(24), DevicePt(8)});
    Line(EmeraldPen, DevicePt(9), DevicePt(8));
    Line(ThickPen(9), DevicePt(9), DevicePt(22));
    KAndH();
}

void Scene5Marks(double dy1, double idy1) {
    Path(ThinPen(0), {DevicePt(10), ShiftedBy(DevicePt(10), 40, -48), ShiftedBy(DevicePt(10), 63, -48)});
    Path({DevicePt(24), ShiftedBy(DevicePt(24), -30, 60), ShiftedBy(DevicePt(24), -52, 60)});
    Select(ThickPen(0));
    DrawCircleArcBetweenSlopes(DevicePt(24).x, DevicePt(24).y, Sy(13), KSlope, AxisSlope, SecondToSecond);
    Dots(ThinPen(4), ColorBrush(4), {DevicePt(9), DevicePt(8), DevicePt(10), DevicePt(11)});
    SelectTextColour(BlackText);
    PictureAndObjectPlaneNames(-55, dy1, -38, idy1);
    Labels(19, 1, 0, {LabelNear(DevicePt(24), -25, -16, "a")});
    Labels(19, 0, 3, {LabelNear(DevicePt(11), 3, -22, "P"), LabelNear(DevicePt(9), -16, -10, "S"), LabelNear(DevicePt(5), 5, 3, "k"), LabelNear(DevicePt(13), 5, -5, "h"),
                      LabelNear(DevicePt(8), -17, -7, "S"), LabelNear(DevicePt(10), 45, -71, "P"), LabelNear(DevicePt(14), 0, -22, "N"), LabelNear(DevicePt(24), -48, 37, "N")});
    Labels(13, 0, 0, {LabelNear(DevicePt(8), -8, 3, "1"), LabelNear(DevicePt(10), 54, -61, "1"), LabelNear(DevicePt(24), -37, 47, "1")});
}

void Step16() {
    BuildScene(5);
    Lerp(d, 14, 12, 13, 0.5);   // N
    Lerp(d, 16, 4, 5, 0.23);
    Lerp(d, 15, 4, 5, 0.65);
    AxisSlope = d.Slope(9, 14);  // the axis SN
    d.Meet(17, 15, AxisSlope, 8, KSlope);
    d.Meet(18, 16, AxisSlope, 8, KSlope);
    Lerp(d, 19, 0, 1, 0.95);
    d.Meet(20, 15, AxisSlope, 19, KSlope);
    d.Meet(21, 16, AxisSlope, 19, KSlope);
    FirstRaySlope = d.Slope(14, 15);
    SecondRaySlope = d.Slope(14, 16);
    d.Meet(22, 20, FirstRaySlope, 14, AxisSlope);
    d.Meet(23, 21, SecondRaySlope, 14, AxisSlope);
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
    TraceSlope = d.Slope(43, 49);
    for (int k = 0; k < 2; ++k) {
        d.Set(50 + k, tx[45 + k] + (ty[33] + 15 - ty[35]) / TraceSlope, ty[33] + 15);
        d.Set(52 + k, tx[45 + k] + (ty[43] - ty[35]) / TraceSlope, ty[43]);
    }
    CopyTableToDevice(0, 59);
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
    Select(ThinPen(4));
    Select(ColorBrush(4));
    Line(DevicePt(17), DevicePt(18));
    Line(DevicePt(9), DevicePt(17));
    Line(DevicePt(20), DevicePt(22));
    Line(DevicePt(9), DevicePt(18));
    Line(DevicePt(21), DevicePt(23));
    Scene5Lines();
    Select(ThickPen(5));
    Line(DevicePt(14), DevicePt(15));
    Line(DevicePt(17), DevicePt(20));
    Line(DevicePt(14), DevicePt(16));
    Line(DevicePt(18), DevicePt(21));
    Select(ThinPen(5));
    Line(DevicePt(55), DevicePt(56));
    Line(DevicePt(57), DevicePt(58));
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(15), DevicePt(16), DevicePt(14), DevicePt(24)}, 2);
    Scene5Marks(22, 36);
    Labels(14, 0, 0, {LabelNear(DevicePt(16), -6, -20, "1"), LabelNear(DevicePt(15), -2, 6, "2")});
    Text15_4Page7(1);
}

void Step18() {
    PanelFrames(ThinPen(4));
    Select(ThickPen(5));
    Line(DevicePt(47), DevicePt(44));
    Line(DevicePt(48), DevicePt(44));
    Line(DevicePt(52), DevicePt(50));
    Line(DevicePt(53), DevicePt(51));
    Select(ThinPen(4));
    Select(ColorBrush(4));
    Line(DevicePt(43), DevicePt(49));
    Line(DevicePt(40), DevicePt(43));
    Line(DevicePt(41), DevicePt(42));
    Dots({DevicePt(40), DevicePt(41), DevicePt(42), DevicePt(43)});
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(45), DevicePt(46), DevicePt(47), DevicePt(48), DevicePt(44), DevicePt(49)}, 2);
    Select(ThinPen(0));
    DrawCircleArcBetweenSlopes(DevicePt(49).x, DevicePt(49).y, Sy(12), 0, TraceSlope, SecondToSecond);
    DrawCircleArcBetweenSlopes(DevicePt(45).x, DevicePt(45).y, Sy(12), 0, TraceSlope, FirstToFirst);
    const Pt plan = XOfYOf(DevicePt(31), DevicePt(34)), picture = XOfYOf(DevicePt(35), DevicePt(34));
    Labels(22, 1, 0, {LabelNear(plan, 5, 2, "P"), LabelNear(picture, 5, -13, "P")});
    Labels(19, 1, 0, {LabelNear(DevicePt(49), -20, 0, "a"), LabelNear(DevicePt(45), 13, -21, "a")});
    Labels(19, 0, 3, {LabelNear(DevicePt(40), -3, -25, "P"), LabelNear(DevicePt(43), -20, -10, "S"), LabelNear(DevicePt(49), -3, -25, "N"), LabelNear(DevicePt(41), -3, 4, "P"),
                      LabelNear(DevicePt(42), -3, -23, "P"), LabelNear(DevicePt(44), -3, -23, "N"), LabelNear(XOfYOf(DevicePt(31), DevicePt(35)), 10, -19, "k"),
                      LabelNear(DevicePt(35), 10, -19, "k"), LabelNear(XOfYOf(DevicePt(35), DevicePt(39)), 10, 4, "h")});
    Labels(13, 0, 0, {LabelNear(DevicePt(40), 6, -15, "1"), LabelNear(DevicePt(43), -10, 0, "1"), LabelNear(DevicePt(49), 7, -15, "1"), LabelNear(DevicePt(41), 6, 14, "1"),
                      LabelNear(plan, 21, 13, "1"), LabelNear(picture, 21, -12, "0")});
    Labels(14, 0, 0, {LabelNear(DevicePt(46), -11, 3, "1"), LabelNear(DevicePt(45), 6, 3, "2"), LabelNear(DevicePt(48), -2, 3, "1"), LabelNear(DevicePt(47), -2, 3, "2")});
}

// ------------------------------------------------------------ scene 6
void Scene6Labels() {
    Dots(ThinPen(4), ColorBrush(4), {DevicePt(9), DevicePt(8), DevicePt(10), DevicePt(11)});
    SelectTextColour(BlackText);
    PictureAndObjectPlaneNames(-70, 28, -53, 44);
    Labels(19, 0, 3, {LabelNear(DevicePt(11), 3, -22, "P"), LabelNear(DevicePt(9), -2, -22, "S"), LabelNear(DevicePt(5), 5, 3, "k"), LabelNear(DevicePt(13), -12, -32, "h"),
                      LabelNear(DevicePt(15), -30, -20, "m"), LabelNear(DevicePt(8), 5, 0, "S"), LabelNear(DevicePt(10), -7, 5, "P")});
    Labels(13, 0, 0, {LabelNear(DevicePt(8), 15, 10, "1"), LabelNear(DevicePt(10), 2, 15, "1")});
}

void Step19() {
    BuildScene(6);
    d.Meet(14, 12, DepthSlope, 9, KSlope);
    d.Meet(15, 13, DepthSlope, 9, KSlope);   // m
    d.Set(16, tx[4], 0.7 * ty[12] + 0.3 * ty[4]);
    d.Set(17, tx[5], 0.7 * ty[13] + 0.3 * ty[5]);   // b'
    d.Set(22, tx[16], ty[16] + 74);
    d.Set(23, tx[17], ty[17] + 74);                 // a'
    const double kb = d.Slope(14, 16), ka = d.Slope(14, 22);
    d.Meet(18, 14, kb, 0, DepthSlope);
    d.Meet(19, 15, kb, 3, DepthSlope);                // b
    d.Meet(26, 14, ka, 0, DepthSlope);
    d.Meet(27, 15, ka, 3, DepthSlope);                // a
    BuildPanel({540, 7, 15, 8, 0.3, 10, 25});
    // The panel's traces: a and b across the plan, a' and b' across the
    // picture.
    const double rises[] = {41, 182, 69, 143};
    for (int k = 0; k < 4; ++k) {
        const int from = k < 2 ? 31 : 35, to = k < 2 ? 32 : 36;
        d.Set(44 + 2 * k, tx[from], ty[35] - rises[k]);
        d.Set(45 + 2 * k, tx[to], ty[35] - rises[k]);
    }
    CopyTableToDevice(0, 59);
    StorePlanes({{14, 18, 19, 15}, {14, 26, 27, 15}});
    ClearScreen();
    FillApparatus();
    Line(ThickPen(9), DevicePt(14), DevicePt(15));
    KAndH();
    Line(EmeraldPen, DevicePt(9), DevicePt(8));
    Select(ThinPen(4));
    Select(ColorBrush(4));
    PlanAndPictureOutlines();
    PrincipalRays();
    Scene6Labels();
    Text15_4Page8();
}

void Step20() {
    ClearScreen();
    FillPencil(2);
    Line(ThickPen(9), DevicePt(14), DevicePt(15));
    Select(ThickPen(5));
    Line(DevicePt(16), DevicePt(17));
    Line(DevicePt(18), DevicePt(19));
    Line(DevicePt(22), DevicePt(23));
    Line(DevicePt(26), DevicePt(27));
    Line(EmeraldPen, DevicePt(9), DevicePt(8));
    KAndH();
    Select(ThinPen(4));
    Select(ColorBrush(4));
    Line(DevicePt(14), DevicePt(18));
    Line(DevicePt(15), DevicePt(19));
    Line(DevicePt(14), DevicePt(26));
    Line(DevicePt(15), DevicePt(27));
    PlanAndPictureOutlines();
    Line(DevicePt(8), DevicePt(9));
    Path({DevicePt(9), DevicePt(11), {DevicePt(11).x, DevicePt(11).y + Sy(25)}});
    Path({DevicePt(8), DevicePt(10), {DevicePt(10).x, DevicePt(10).y - Sy(25)}});
    Scene6Labels();
    Labels(19, 0, 3, {LabelNear(DevicePt(27), -70, -58, "a"), LabelNear(DevicePt(27), -119, -148, "a'"), LabelNear(DevicePt(19), -60, -75, "b"), LabelNear(DevicePt(17), -50, -65, "b'")});
    Text15_4Page8();
    Text15_4Page9();
}

void Step21() {
    PanelFrames(ThinPen(4));
    Select(ThickPen(5));
    for (int k = 0; k < 4; ++k) Line(DevicePt(44 + 2 * k), DevicePt(45 + 2 * k));
    Select(ThinPen(4));
    Select(ColorBrush(4));
    Line(DevicePt(43), DevicePt(40));
    Line(DevicePt(41), {DevicePt(41).x, DevicePt(41).y - Sy(25)});
    Line(DevicePt(42), {DevicePt(42).x, DevicePt(42).y + Sy(25)});
    Dots({DevicePt(40), DevicePt(41), DevicePt(42), DevicePt(43)});
    const Pt plan = XOfYOf(DevicePt(31), DevicePt(34)), picture = XOfYOf(DevicePt(35), DevicePt(34));
    Labels(22, 1, 0, {LabelNear(plan, 10, 0, "P"), LabelNear(picture, 10, 25, "P")});
    Labels(13, 0, 0, {LabelNear(plan, 26, 10, "1"), LabelNear(picture, 26, 24, "0")});
    Labels(19, 0, 3, {LabelNear(DevicePt(40), -3, -25, "P"), LabelNear(DevicePt(43), -20, -10, "S"), LabelNear(DevicePt(41), -3, 4, "P"), LabelNear(DevicePt(42), -3, -23, "P"),
                      LabelNear(XOfYOf(DevicePt(31), DevicePt(35)), 12, -19, "k"), LabelNear(DevicePt(36), -17, -19, "k"), LabelNear(XOfYOf(DevicePt(36), DevicePt(39)), -17, -19, "h"),
                      LabelNear(XOfYOf(DevicePt(40), DevicePt(44)), 3, -20, "a"), LabelNear(XOfYOf(DevicePt(40), DevicePt(46)), 3, -20, "b"),
                      LabelNear(XOfYOf(DevicePt(41), DevicePt(48)), 3, -20, "a'"), LabelNear(XOfYOf(DevicePt(41), DevicePt(50)), 3, -20, "b'")});
    Labels(13, 0, 0, {LabelNear(DevicePt(40), 6, -15, "1"), LabelNear(DevicePt(43), -11, 0, "1"), LabelNear(DevicePt(41), 6, 14, "1")});
}

const StepRoutine Steps[] = {Step0,  Step1,  Step2,  Step3,  Step4,  Step5,  Step6,  Step7,
                             Step8,  Step9,  Step10, Step11, Step12, Step13, Step14, Step15,
                             Step16, Step17, Step18, Step19, Step20, Step21};

}  // namespace

void Illustration15_4() { RunStep(Steps); }
