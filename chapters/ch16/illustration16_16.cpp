// Illustration 16.16: the shadows on a flight of stairs in axonometry, the
// light at infinity given by a cube beside the stairs (its space diagonal s
// the ray, the diagonals s' and s'' of its bottom and side faces the ray's
// horizontal and frontal projections).  Three identical steps lead up to a
// landing; a cheek on the left has the sloping top edge a from its front
// corner A up to D and the horizontal edge b from D to the back wall.
// Steps 1-11 build the cheek's shadow point by point (on the ground, up the
// first riser, across the treads and risers, on the landing and up the
// back wall), steps 12-17 the flight's shadow on the ground, steps 18-19
// fill the own and the cast shadows, step 20 shows the finished picture.
//
// Everything is computed at step 0 in design units (tx, ty) and drawn from
// the device copy of entries 0-149 (QuadPts, running on into QuadPts2 from
// entry 100: the cube's corners 100-103).  Ti/j names the point with the x
// of entry i and the y of entry j, on a vertical through entry i.
#include "chapters/ch16/ch16_15.h"

#include <cmath>

namespace {

constexpr int StepCount = 21;

const Drawing d(DesignUnits);

constexpr Brush OwnBrush = MidGreyBrush;

// Pens and brushes of the palette.
// (RayPen, OutlinePen, SignPen, OwnBrush and ColorBrush(14) are the chapter's;
// the stairs' own shadow line and cast shadows take other slots than the
// chapter's pens and brushes of those names.)
constexpr Pen ShadowLinePen = ThinPen(4);
constexpr Brush CastBrush = ColorBrush(7);

// The entries of the point table.
enum : int {
    CheekOut = 0, Afoot = 1, Atop = 2, CheekOutTop = 3, Riser1 = 4, Riser1Top = 5, Riser2 = 6, Riser2Top = 7,
    Riser3 = 8, Landing = 9, LandingBack = 10, CheekBackTop = 11, UnderD = 12, Dtop = 13, CheekOutD = 14,
    CheekOutBack = 15, Right1 = 16, Right2 = 17, Right3 = 18, RightBack = 19, RightTop1 = 20, RightTop2 = 21,
    RightTop3 = 22, RightGround = 23,
    Cube = 25, CubeLeft = 26, CubeRight = 27, CubeTop = 28,
    P1 = 30, P2 = 31, B = 32, Astar = 33, P3 = 34, Clevel = 35, P4 = 36, Tread3 = 37, P5 = 38, Dstar = 39,
    P6 = 40, P7 = 41, P8 = 42, P9 = 43, P10 = 44, P11 = 45, P12 = 46, WallEnd = 47,
    CubeFront = 100, CubeRightTop = 101, CubeFrontTop = 102, CubeLeftTop = 103,
};

// The named points that sit on a vertical through another entry.
Pt A() { return DeviceXY(Afoot, Atop); }
Pt D() { return DeviceXY(UnderD, Dtop); }
Pt C() { return DeviceXY(Riser2, Clevel); }
// Design point with the x of entry i and the y of entry j.
Pt T(int i, int j) { return {tx[i], ty[j]}; }
Pt T(int i) { return T(i, i); }

// The drawing directions: width u (15 degrees down to the right), depth v
// (20 degrees up to the right), and the vertical.
Pt U(double t) { return {t * std::cos(Radians(15)), t * std::sin(Radians(15))}; }
Pt V(double t) { return {t * std::cos(Radians(20)), -t * std::sin(Radians(20))}; }
void SetAt(int i, Pt from, Pt by) { d.Set(i, from.x + by.x, from.y + by.y); }
void Store(int i, Pt p) { d.Set(i, p); }

// ------------------------------------------------------- the construction
void Compute() {
    const double k = 1.9;
    Slope25 = k;
    Length1 = 50 * k;
    Length3 = 15 * k;
    Length4 = 2 * Length3;
    Length5 = 7 * Length3;
    Length6 = 9 * Length3;
    const double riser = 1.3 * Length3, cheek = 35 * k;
    // the stairs and the cheek
    d.Set(CheekOut, 50, 460);
    SetAt(Afoot, T(CheekOut), U(Length1));
    d.Set(Atop, tx[Afoot], ty[Afoot] - Length1);
    d.Set(CheekOutTop, tx[CheekOut], ty[CheekOut] - Length1);
    SetAt(Riser1, T(Afoot), V(Length3));
    d.Set(Riser1Top, tx[Riser1], ty[Riser1] - riser);
    SetAt(Riser2, T(Riser1, Riser1Top), V(Length4));
    d.Set(Riser2Top, tx[Riser2], ty[Riser2] - riser);
    SetAt(Riser3, T(Riser2, Riser2Top), V(Length4));
    d.Set(Landing, tx[Riser3], ty[Riser3] - riser);
    SetAt(LandingBack, T(Riser3, Landing), V(Length5));
    d.Set(CheekBackTop, tx[LandingBack], ty[LandingBack] - cheek);
    SetAt(UnderD, T(Riser3, Landing), V(15 * k));
    d.Set(Dtop, tx[UnderD], ty[UnderD] - cheek);
    SetAt(CheekOutD, T(UnderD, Dtop), U(-Length1));
    SetAt(CheekOutBack, T(LandingBack, CheekBackTop), U(-Length1));
    SetAt(Right1, T(Riser1), U(Length6));
    SetAt(Right2, T(Riser2), U(Length6));
    SetAt(Right3, T(Riser3), U(Length6));
    SetAt(RightBack, T(LandingBack), U(Length6));
    d.Set(RightTop1, tx[Right1], ty[Right1] - riser);
    d.Set(RightTop2, tx[Right2], ty[Right2] - riser);
    d.Set(RightTop3, tx[Right3], ty[Right3] - riser);
    d.Set(RightGround, tx[RightBack], ty[RightBack] + 3 * riser);
    // the light cube
    d.Set(Cube, 640, 240);
    SetAt(CubeLeft, T(Cube), V(-60));
    SetAt(CubeRight, T(Cube), U(35));
    d.Set(CubeTop, 640, 180);
    SetAt(CubeFront, T(CubeRight), V(-60));
    d.Set(CubeRightTop, tx[CubeRight], ty[CubeRight] - 60);
    SetAt(CubeFrontTop, T(CubeRightTop), V(-60));
    d.Set(CubeLeftTop, tx[CubeLeft], ty[CubeLeft] - 60);
    // the directions: the ray s, its plan s', u, v and the cheek's edge a
    Slope2 = d.Slope(CubeRight, CubeLeftTop);
    Slope3 = d.Slope(CubeRight, CubeLeft);
    Slope4 = d.Slope(CheekOut, Afoot);
    Slope5 = d.Slope(Riser1, Afoot);
    Slope6 = Slope(T(Afoot, Atop), T(UnderD, Dtop));
    // the shadow of the edge A-A' and of the line a
    Store(P1, Meet(T(Afoot), Slope3, T(Riser1), Slope4));
    d.Set(P2, tx[P1], ty[P1] - riser);
    Store(B, Meet(T(Afoot, Atop), Slope6, T(Riser1, Riser1Top), Slope5));
    Store(Astar, Meet(T(Afoot, Atop), Slope2, T(P1, P2), Slope3));
    Slope7 = d.Slope(B, Astar);
    Store(P3, Meet(T(B), Slope7, T(Riser2), Slope4));
    ty[Clevel] = ty[B] + (tx[Riser2] - tx[B]) * Slope6;
    tx[Clevel] = tx[Riser2];
    Slope8 = (ty[Clevel] - ty[P3]) / (tx[Riser2] - tx[P3]);
    Store(P4, Meet(T(Riser2, Clevel), Slope8, T(Riser2, Riser2Top), Slope4));
    Store(Tread3, Meet(T(P4), Slope7, T(Riser3), Slope4));
    Store(P5, Meet(T(Tread3), Slope8, T(Riser3, Landing), Slope4));
    Store(Dstar, Meet(T(P5), Slope7, T(UnderD, Dtop), Slope2));
    Store(P6, Meet(T(Dstar), Slope5, T(LandingBack), Slope4));
    // the shadow of the flight's right side on the ground
    Store(P7, Meet(T(Right1), Slope3, T(Right1, RightTop1), Slope2));
    Store(P8, Meet(T(P7), Slope5, T(Right2), Slope2));
    Store(P9, Meet(T(P8), Slope3, T(Right2, RightTop2), Slope2));
    Store(P10, Meet(T(P9), Slope5, T(Right3), Slope2));
    Store(P11, Meet(T(P10), Slope3, T(Right3, RightTop3), Slope2));
    Store(P12, Meet(T(P11), Slope5, T(RightBack, RightGround), Slope4));
    d.Set(WallEnd, 1.2 * tx[P12] - 0.2 * tx[RightBack], 1.2 * ty[P12] - 0.2 * ty[RightGround]);
    CopyTableToDevice(0, 149);
    ScratchI = 150;
}

// ------------------------------------------------------------- drawing
// The lines along u at the risers' feet and the landing's back, and the
// nosings.
void WidthLines() {
    Select(OutlinePen);
    Line(DevicePt(Riser1), DevicePt(Right1));
    Line(DevicePt(Riser2), DevicePt(Right2));
    Line(DevicePt(Riser3), DevicePt(Right3));
    Line(DevicePt(LandingBack), DevicePt(RightBack));
    Line(DeviceXY(Riser1, Riser1Top), DeviceXY(Right1, RightTop1));
    Line(DeviceXY(Riser2, Riser2Top), DeviceXY(Right2, RightTop2));
    Line(DeviceXY(Riser3, Landing), DeviceXY(Right3, RightTop3));
}

void Outline() {
    Select(OutlinePen);
    Path({DevicePt(CheekOut), DevicePt(Afoot), A(), DeviceXY(CheekOut, CheekOutTop), DevicePt(CheekOut)});
    Path({DevicePt(Afoot), DevicePt(Riser1), DeviceXY(Riser1, Riser1Top), DevicePt(Riser2), DeviceXY(Riser2, Riser2Top), DevicePt(Riser3), DeviceXY(Riser3, Landing),
          DevicePt(LandingBack), DeviceXY(LandingBack, CheekBackTop), D(), A()});
    Line(D(), DevicePt(CheekOutD));
    Path({DeviceXY(LandingBack, CheekBackTop), DevicePt(CheekOutBack), DevicePt(CheekOutD), DeviceXY(CheekOut, CheekOutTop)});
    WidthLines();
    Path({DevicePt(RightBack), DeviceXY(Right3, RightTop3), DevicePt(Right3), DeviceXY(Right2, RightTop2), DevicePt(Right2), DeviceXY(Right1, RightTop1),
          DevicePt(Right1)});
    Path({DevicePt(RightBack), DeviceXY(RightBack, RightGround), DevicePt(Right1)});
}

// The cube of the light direction and its diagonals s, s', s''.
void LightCube() {
    Select(ThinPen(7));
    const int edges[][2] = {{Cube, CubeLeft},          {Cube, CubeRight},        {Cube, CubeTop},
                            {CubeLeft, CubeLeftTop},   {CubeTop, CubeLeftTop},   {CubeRight, CubeRightTop},
                            {CubeRightTop, CubeTop},   {CubeRight, CubeFront},   {CubeFront, CubeLeft},
                            {CubeRightTop, CubeFrontTop}, {CubeFrontTop, CubeLeftTop}, {CubeFront, CubeFrontTop}};
    for (const auto& e : edges) Line(DevicePt(e[0]), DevicePt(e[1]));
    Select(SignPen);
    Line(DevicePt(CubeRight), DevicePt(CubeLeftTop));
    Line(DevicePt(CubeLeft), DevicePt(CubeRight));
    Line(DevicePt(CubeRight), DevicePt(CubeTop));
}
void CubeLabels() {
    Labels(18, 3, {LabelNear(DevicePt(CubeLeft), 10, -52, "s"), LabelNear(DevicePt(CubeLeft), 14, -1, "s'"), LabelNear(DeviceXY(Cube, CubeTop), 16, 8, "s''")});
}

// ------------------------------------------------- the shadow polygons
// Stored in entries 50-98 of the device copy: the inner face of the cheek
// (50-60, its outline closed on 61), the flight's right side (62-69, closed
// on 70), the cheek's cast shadow (71-88) and the flight's (90-98).
constexpr int OwnCheek = 50, OwnSide = 62, CastCheek = 71, CastFlight = 90;
void Corners(int first, std::initializer_list<Pt> corners) {
    int n = first;
    for (const Pt& p : corners) QuadPts[n++] = {Trunc(p.x), Trunc(p.y)};
}
void OwnShadowCorners() {
    Corners(OwnCheek, {DevicePt(Afoot), DevicePt(Riser1), DeviceXY(Riser1, Riser1Top), DevicePt(Riser2), DeviceXY(Riser2, Riser2Top), DevicePt(Riser3),
                       DeviceXY(Riser3, Landing), DevicePt(LandingBack), DeviceXY(LandingBack, CheekBackTop), D(), A(), DevicePt(Afoot)});
    Corners(OwnSide, {DevicePt(Right1), DeviceXY(Right1, RightTop1), DevicePt(Right2), DeviceXY(Right2, RightTop2), DevicePt(Right3),
                      DeviceXY(Right3, RightTop3), DevicePt(RightBack), DeviceXY(RightBack, RightGround), DevicePt(Right1)});
}
void CastShadowCorners() {
    Corners(CastCheek, {DevicePt(Afoot), DevicePt(P1), DeviceXY(P1, P2), DevicePt(Astar), DevicePt(P3), DevicePt(P4), DevicePt(Tread3), DevicePt(P5), DevicePt(Dstar), DevicePt(P6),
                        DeviceXY(LandingBack, CheekBackTop), DevicePt(LandingBack), DeviceXY(Riser3, Landing), DevicePt(Riser3),
                        DeviceXY(Riser2, Riser2Top), DevicePt(Riser2), DeviceXY(Riser1, Riser1Top), DevicePt(Riser1)});
    Corners(CastFlight, {DevicePt(Right1), DevicePt(P7), DevicePt(P8), DevicePt(P9), DevicePt(P10), DevicePt(P11), DevicePt(P12), DevicePt(RightBack),
                         DeviceXY(RightBack, RightGround)});
}
void OwnShadows(Pen pen) {
    Select(pen);
    Select(OwnBrush);
    DrawPolygon(&QuadPts[OwnCheek], 11);
    DrawPolygon(&QuadPts[OwnSide], 8);
}
void OwnShadowOutlines() {
    Select(OutlinePen);
    DrawPolyline(&QuadPts[OwnCheek], 12);
    DrawPolyline(&QuadPts[OwnSide], 9);
}
void CastShadows() {
    Select(ThinPen(7));
    Select(CastBrush);
    DrawPolygon(&QuadPts[CastCheek], 18);
    DrawPolygon(&QuadPts[CastFlight], 9);
}

// The parallel sign by a line that climbs the back wall.
void ParallelSign(Pt p, double dx, double dy) { Labels(18, 3, {LabelNear(p, dx, dy, "|| s''")}); }

// ------------------------------------------------------------- steps
void Step0() {
    SetCaption("    16.16   Тени  на  лестнице");
    SelectTextColour(BlackText);
    Compute();
    Outline();
    LightCube();
    Dots(ShadowLinePen, ColorBrush(14), {DevicePt(Afoot), A()});
    Labels(18, 3, {LabelNear(D(), -60, 25, "a"), LabelNear(DeviceXY(LandingBack, CheekBackTop), -80, 3, "b"), LabelNear(DevicePt(Afoot), -6, 5, "A'"),
           LabelNear(A(), -5, -22, "A")});
    CubeLabels();
    Text16_16Page1();
}
void Step1() {
    Line(RayPen, DevicePt(Afoot), DevicePt(P1));
    Dots(ShadowLinePen, ColorBrush(14), {DevicePt(P1), DevicePt(Afoot)});
    Labels(16, 0, {LabelNear(DevicePt(P1), -5, 4, "1")});
}
void Step2() {
    Line(ShadowLinePen, DevicePt(P1), DeviceXY(P1, P2));
    Dots(ShadowLinePen, ColorBrush(14), {DevicePt(P1), DeviceXY(P1, P2)});
    Labels(16, 0, {LabelNear(DeviceXY(P1, P2), 6, 6, "2")});
}
void Step3() {
    Path({A(), DevicePt(B), DeviceXY(Riser1, Riser1Top)});
    Dots(ShadowLinePen, ColorBrush(14), {A(), DevicePt(B)});
    Labels(18, 3, {LabelNear(DevicePt(B), -10, 5, "B = (B*)")});
}
void Step4() {
    Select(RayPen);
    Line(A(), DevicePt(Astar));
    Line(DeviceXY(P1, P2), DevicePt(Astar));
    Dots(ShadowLinePen, ColorBrush(14), {A(), DeviceXY(P1, P2)});
    Dots(ShadowLinePen, ColorBrush(14), {DevicePt(Astar)}, 2.5);
    Labels(18, 3, {LabelNear(DevicePt(Astar), 7, -1, "A*")});
}
void Step5() {
    Line(DevicePt(B), DevicePt(P3));
    Dots(ShadowLinePen, ColorBrush(14), {DevicePt(B)});
    Dots(ShadowLinePen, ColorBrush(14), {DevicePt(Astar)}, 2.5);
    Dots(ShadowLinePen, ColorBrush(14), {DevicePt(P3)});
    Labels(16, 0, {LabelNear(DevicePt(P3), 5, -17, "3")});
}
void Step6() {
    Line(DevicePt(Riser2), C());
    Dots(ShadowLinePen, ColorBrush(14), {C()});
    Labels(18, 3, {LabelNear(C(), -70, -10, "С = (С*)")});
}
void Step7() {
    Line(RayPen, C(), DevicePt(P4));
    Line(ShadowLinePen, DevicePt(P4), DevicePt(P3));
    Dots(ShadowLinePen, ColorBrush(14), {C(), DevicePt(P3), DevicePt(P4), DeviceXY(Riser2, Riser2Top)});
    Labels(16, 0, {LabelNear(DevicePt(P4), -8, 4, "4")});
}
void Step8() {
    Line(DevicePt(P4), DevicePt(Tread3));
    Dots(ShadowLinePen, ColorBrush(14), {DevicePt(P4), DevicePt(Tread3)});
}
void Step9() {
    Line(DevicePt(Tread3), DevicePt(P5));
    Dots(ShadowLinePen, ColorBrush(14), {DevicePt(P5), DevicePt(Tread3)});
    Labels(16, 0, {LabelNear(DevicePt(P5), -8, 4, "5")});
}
void Step10() {
    Line(RayPen, D(), DevicePt(Dstar));
    Line(ShadowLinePen, DevicePt(P5), DevicePt(Dstar));
    Dots(ShadowLinePen, ColorBrush(14), {D(), DevicePt(P5), DevicePt(Dstar)});
    Labels(18, 3, {LabelNear(D(), -7, -21, "D"), LabelNear(DevicePt(Dstar), -4, 4, "D*")});
}
void Step11() {
    Line(RayPen, DeviceXY(LandingBack, CheekBackTop), DevicePt(P6));
    Line(ShadowLinePen, DevicePt(Dstar), DevicePt(P6));
    Dots(ShadowLinePen, ColorBrush(14), {DeviceXY(LandingBack, CheekBackTop), DevicePt(P6)});
    Labels(16, 0, {LabelNear(DevicePt(P6), -6, 4, "6")});
    ParallelSign(DeviceXY(LandingBack, CheekBackTop), 25, 20);
}
void Step12() {
    Select(RayPen);
    Line(DevicePt(Right1), DevicePt(P7));
    Line(DeviceXY(Right1, RightTop1), DevicePt(P7));
    Dots(ShadowLinePen, ColorBrush(14), {DevicePt(Right1), DeviceXY(Right1, RightTop1), DevicePt(P7)});
    Labels(16, 0, {LabelNear(DevicePt(P7), -4, 4, "7")});
}
void Step13() {
    Line(RayPen, DevicePt(Right2), DevicePt(P8));
    Line(ShadowLinePen, DevicePt(P7), DevicePt(P8));
    Dots(ShadowLinePen, ColorBrush(14), {DevicePt(Right2), DevicePt(P7), DevicePt(P8)});
    Labels(16, 0, {LabelNear(DevicePt(P8), -4, 4, "8")});
}
void Step14() {
    Select(RayPen);
    Line(DevicePt(P8), DevicePt(P9));
    Line(DeviceXY(Right2, RightTop2), DevicePt(P9));
    Dots(ShadowLinePen, ColorBrush(14), {DevicePt(P8), DevicePt(P9), DeviceXY(Right2, RightTop2)});
    Labels(16, 0, {LabelNear(DevicePt(P9), -4, 4, "9")});
}
void Step15() {
    Line(RayPen, DevicePt(Right3), DevicePt(P10));
    Line(ShadowLinePen, DevicePt(P9), DevicePt(P10));
    Dots(ShadowLinePen, ColorBrush(14), {DevicePt(Right3), DevicePt(P9), DevicePt(P10)});
    Labels(16, 0, {LabelNear(DevicePt(P10), -6, 4, "10")});
}
void Step16() {
    Select(RayPen);
    Line(DevicePt(P10), DevicePt(P11));
    Line(DeviceXY(Right3, RightTop3), DevicePt(P11));
    const Pt top3 = DeviceXY(Right3, RightTop3);
    Dots(ShadowLinePen, ColorBrush(14), {DevicePt(P10), DevicePt(P11), {top3.x, top3.y + Sy()}});
    Labels(16, 0, {LabelNear(DevicePt(P11), -6, 4, "11")});
}
void Step17() {
    Line(RayPen, DevicePt(RightBack), DevicePt(P12));
    Select(ShadowLinePen);
    Line(DevicePt(P11), DevicePt(P12));
    Line(DeviceXY(RightBack, RightGround), DevicePt(P12));
    Dots(ShadowLinePen, ColorBrush(14), {DevicePt(RightBack), DevicePt(P11), DevicePt(P12), DeviceXY(RightBack, RightGround)});
    Labels(16, 0, {LabelNear(DevicePt(P12), -6, 5, "12")});
    ParallelSign(DevicePt(RightBack), 40, 50);
}
// The rays and the red construction lines that the fills cover, drawn
// again over them.
void RedLinesAgain(std::initializer_list<std::pair<Pt, Pt>> lines) {
    Select(RayPen);
    Select(ColorBrush(14));
    for (const auto& l : lines) Line(l.first, l.second);
}
void Step18() {
    OwnShadowCorners();
    OwnShadows(ThinPen(14));
    OwnShadowOutlines();
    RedLinesAgain({{A(), DevicePt(Astar)},
                   {C(), DevicePt(P4)},
                   {D(), DevicePt(Dstar)},
                   {DeviceXY(Right1, RightTop1), DevicePt(P7)},
                   {DevicePt(Right2), DevicePt(P8)},
                   {DeviceXY(Right2, RightTop2), DevicePt(P9)},
                   {DevicePt(Right3), DevicePt(P10)},
                   {DeviceXY(Right3, RightTop3), DevicePt(P11)}});
    Select(ShadowLinePen);
    Line(DevicePt(B), DevicePt(P3));
    Line(DevicePt(B), DeviceXY(Riser1, Riser1Top));
    Dots(ShadowLinePen, ColorBrush(14), {DevicePt(B), DevicePt(Afoot), A(), DevicePt(Astar), C(), DevicePt(P4), D(), DevicePt(Dstar), DeviceXY(LandingBack, CheekBackTop),
           DeviceXY(Right1, RightTop1), DevicePt(P7), DevicePt(Right2), DevicePt(P8), DeviceXY(Right2, RightTop2), DevicePt(P9), DevicePt(Right3), DevicePt(P10),
           DeviceXY(Right3, RightTop3), DevicePt(P11), DevicePt(RightBack), DevicePt(Right1)});
}
// The cast shadows' fills run along the outlines of the own shadows (the
// cheek's inner face, the flight's right side), which are drawn again.
void Step19() {
    CastShadowCorners();
    CastShadows();
    OwnShadowOutlines();
    WidthLines();
    Line(DeviceXY(RightBack, RightGround), DevicePt(WallEnd));
    RedLinesAgain({{A(), DevicePt(Astar)},
                   {C(), DevicePt(P4)},
                   {D(), DevicePt(Dstar)},
                   {DevicePt(Afoot), DevicePt(P1)},
                   {DeviceXY(LandingBack, CheekBackTop), DevicePt(P6)},
                   {DeviceXY(P1, P2), DevicePt(Astar)},
                   {DeviceXY(Right1, RightTop1), DevicePt(P7)},
                   {DevicePt(Right2), DevicePt(P8)},
                   {DeviceXY(Right2, RightTop2), DevicePt(P9)},
                   {DevicePt(Right3), DevicePt(P10)},
                   {DeviceXY(Right3, RightTop3), DevicePt(P11)},
                   {DevicePt(RightBack), DevicePt(P12)},
                   {DevicePt(Right1), DevicePt(P7)},
                   {DevicePt(P8), DevicePt(P9)},
                   {DevicePt(P10), DevicePt(P11)}});
    Line(ShadowLinePen, DevicePt(B), DevicePt(P3));
    Dots(ShadowLinePen, ColorBrush(14), {DevicePt(Afoot), A(), DevicePt(P1), DeviceXY(P1, P2), DevicePt(B), DevicePt(Astar), DevicePt(P3), C(), DevicePt(P4), DevicePt(Tread3), DevicePt(P5), D(), DevicePt(Dstar),
           DevicePt(P6), DeviceXY(LandingBack, CheekBackTop), DeviceXY(Right1, RightTop1), DevicePt(P7), DevicePt(Right2), DevicePt(P8), DeviceXY(Right2, RightTop2),
           DevicePt(P9), DevicePt(Right3), DevicePt(P10), DeviceXY(Right3, RightTop3), DevicePt(P11), DevicePt(RightBack), DevicePt(Right1), DevicePt(P12)});
    Labels(16, 0, {LabelNear(DevicePt(P4), -8, 4, "4"), LabelNear(DevicePt(P5), -8, 4, "5")});
}
void Step20() {
    ClearScreen();
    CastShadows();
    OwnShadows(OutlinePen);
    WidthLines();
    Line(DeviceXY(RightBack, RightGround), DevicePt(WallEnd));
    Line(A(), DeviceXY(CheekOut, CheekOutTop));
    Line(D(), DevicePt(CheekOutD));
    Path({DeviceXY(LandingBack, CheekBackTop), DevicePt(CheekOutBack), DevicePt(CheekOutD), DeviceXY(CheekOut, CheekOutTop), DevicePt(CheekOut),
          DevicePt(Afoot)});
    LightCube();
    CubeLabels();
}

const StepRoutine Steps[StepCount] = {
    Step0,  Step1,  Step2,  Step3,  Step4,  Step5,  Step6,  Step7,  Step8,  Step9,  Step10,
    Step11, Step12, Step13, Step14, Step15, Step16, Step17, Step18, Step19, Step20,
};

}  // namespace

void Illustration16_16() { RunStep(Steps); }
