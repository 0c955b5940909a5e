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
// the device copy of entries 0-149 (the cube's corners are entries
// 100-103).  Ti/j names the point with the x
// of entry i and the y of entry j, on a vertical through entry i.
#include "chapters/ch16/ch16_15.h"

#include <array>
#include <cmath>

namespace {

const Drawing d(DesignUnits);

constexpr Brush OwnBrush = MidGreyBrush;

// Pens and brushes of the palette.
// (RayPen, OutlinePen, SignPen, OwnBrush and ColorBrush(White) are the chapter's;
// the stairs' own shadow line and cast shadows take other slots than the
// chapter's pens and brushes of those names.)
constexpr Brush CastBrush = ColorBrush(Grey);

// The entries of the point table.
// clang-format off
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
// clang-format on

// The named points that sit on a vertical through another entry.
Pt StairA() { return DeviceXY(Afoot, Atop); }
Pt StairD() { return DeviceXY(UnderD, Dtop); }
Pt StairC() { return DeviceXY(Riser2, Clevel); }
// Design point with the x of entry i and the y of entry j.
Pt StoredXY(int i, int j) { return {tx[i], ty[j]}; }

// The drawing directions: width u (15 degrees down to the right), depth v
// (20 degrees up to the right), and the vertical.
Pt WidthStep(double t) { return {t * std::cos(Radians(15)), t * std::sin(Radians(15))}; }
Pt DepthStep(double t) { return {t * std::cos(Radians(20)), -t * std::sin(Radians(20))}; }
void SetAt(int i, Pt from, Pt by) { d.Set(i, from.x + by.x, from.y + by.y); }

// ------------------------------------------------------- the construction
void ComputeStairs() {
    const double k = 1.9;
    const double cheekWidth = 50 * k;
    const double unit = 15 * k;
    const double treadDepth = 2 * unit;
    const double landingDepth = 7 * unit;
    const double flightWidth = 9 * unit;
    const double riser = 1.3 * unit, cheek = 35 * k;
    // the stairs and the cheek
    d.Set(CheekOut, 50, 460);
    SetAt(Afoot, d.Stored(CheekOut), WidthStep(cheekWidth));
    d.Set(Atop, tx[Afoot], ty[Afoot] - cheekWidth);
    d.Set(CheekOutTop, tx[CheekOut], ty[CheekOut] - cheekWidth);
    SetAt(Riser1, d.Stored(Afoot), DepthStep(unit));
    d.Set(Riser1Top, tx[Riser1], ty[Riser1] - riser);
    SetAt(Riser2, StoredXY(Riser1, Riser1Top), DepthStep(treadDepth));
    d.Set(Riser2Top, tx[Riser2], ty[Riser2] - riser);
    SetAt(Riser3, StoredXY(Riser2, Riser2Top), DepthStep(treadDepth));
    d.Set(Landing, tx[Riser3], ty[Riser3] - riser);
    SetAt(LandingBack, StoredXY(Riser3, Landing), DepthStep(landingDepth));
    d.Set(CheekBackTop, tx[LandingBack], ty[LandingBack] - cheek);
    SetAt(UnderD, StoredXY(Riser3, Landing), DepthStep(15 * k));
    d.Set(Dtop, tx[UnderD], ty[UnderD] - cheek);
    SetAt(CheekOutD, StoredXY(UnderD, Dtop), WidthStep(-cheekWidth));
    SetAt(CheekOutBack, StoredXY(LandingBack, CheekBackTop), WidthStep(-cheekWidth));
    SetAt(Right1, d.Stored(Riser1), WidthStep(flightWidth));
    SetAt(Right2, d.Stored(Riser2), WidthStep(flightWidth));
    SetAt(Right3, d.Stored(Riser3), WidthStep(flightWidth));
    SetAt(RightBack, d.Stored(LandingBack), WidthStep(flightWidth));
    d.Set(RightTop1, tx[Right1], ty[Right1] - riser);
    d.Set(RightTop2, tx[Right2], ty[Right2] - riser);
    d.Set(RightTop3, tx[Right3], ty[Right3] - riser);
    d.Set(RightGround, tx[RightBack], ty[RightBack] + 3 * riser);
    // the light cube
    d.Set(Cube, 640, 240);
    SetAt(CubeLeft, d.Stored(Cube), DepthStep(-60));
    SetAt(CubeRight, d.Stored(Cube), WidthStep(35));
    d.Set(CubeTop, 640, 180);
    SetAt(CubeFront, d.Stored(CubeRight), DepthStep(-60));
    d.Set(CubeRightTop, tx[CubeRight], ty[CubeRight] - 60);
    SetAt(CubeFrontTop, d.Stored(CubeRightTop), DepthStep(-60));
    d.Set(CubeLeftTop, tx[CubeLeft], ty[CubeLeft] - 60);
    // the directions: the ray s, its plan s', u, v and the cheek's edge a
    const double raySlope = d.Slope(CubeRight, CubeLeftTop);
    const double rayPlanSlope = d.Slope(CubeRight, CubeLeft);
    const double uSlope = d.Slope(CheekOut, Afoot);
    const double vSlope = d.Slope(Riser1, Afoot);
    const double edgeASlope = Slope(StoredXY(Afoot, Atop), StoredXY(UnderD, Dtop));
    // the shadow of the edge A-A' and of the line a
    d.Set(P1, Meet(d.Stored(Afoot), rayPlanSlope, d.Stored(Riser1), uSlope));
    d.Set(P2, tx[P1], ty[P1] - riser);
    d.Set(B, Meet(StoredXY(Afoot, Atop), edgeASlope, StoredXY(Riser1, Riser1Top), vSlope));
    d.Set(Astar, Meet(StoredXY(Afoot, Atop), raySlope, StoredXY(P1, P2), rayPlanSlope));
    const double edgeAShadowSlope = d.Slope(B, Astar);
    d.Set(P3, Meet(d.Stored(B), edgeAShadowSlope, d.Stored(Riser2), uSlope));
    ty[Clevel] = ty[B] + (tx[Riser2] - tx[B]) * edgeASlope;
    tx[Clevel] = tx[Riser2];
    const double riserShadowSlope = (ty[Clevel] - ty[P3]) / (tx[Riser2] - tx[P3]);
    d.Set(P4, Meet(StoredXY(Riser2, Clevel), riserShadowSlope, StoredXY(Riser2, Riser2Top), uSlope));
    d.Set(Tread3, Meet(d.Stored(P4), edgeAShadowSlope, d.Stored(Riser3), uSlope));
    d.Set(P5, Meet(d.Stored(Tread3), riserShadowSlope, StoredXY(Riser3, Landing), uSlope));
    d.Set(Dstar, Meet(d.Stored(P5), edgeAShadowSlope, StoredXY(UnderD, Dtop), raySlope));
    d.Set(P6, Meet(d.Stored(Dstar), vSlope, d.Stored(LandingBack), uSlope));
    // the shadow of the flight's right side on the ground
    d.Set(P7, Meet(d.Stored(Right1), rayPlanSlope, StoredXY(Right1, RightTop1), raySlope));
    d.Set(P8, Meet(d.Stored(P7), vSlope, d.Stored(Right2), raySlope));
    d.Set(P9, Meet(d.Stored(P8), rayPlanSlope, StoredXY(Right2, RightTop2), raySlope));
    d.Set(P10, Meet(d.Stored(P9), vSlope, d.Stored(Right3), raySlope));
    d.Set(P11, Meet(d.Stored(P10), rayPlanSlope, StoredXY(Right3, RightTop3), raySlope));
    d.Set(P12, Meet(d.Stored(P11), vSlope, StoredXY(RightBack, RightGround), uSlope));
    d.Set(WallEnd, 1.2 * tx[P12] - 0.2 * tx[RightBack], 1.2 * ty[P12] - 0.2 * ty[RightGround]);
    CopyTableToDevice(0, 149);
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

void StairsOutline() {
    Select(OutlinePen);
    Path({DevicePt(CheekOut), DevicePt(Afoot), StairA(), DeviceXY(CheekOut, CheekOutTop), DevicePt(CheekOut)});
    Path({DevicePt(Afoot), DevicePt(Riser1), DeviceXY(Riser1, Riser1Top), DevicePt(Riser2), DeviceXY(Riser2, Riser2Top),
          DevicePt(Riser3), DeviceXY(Riser3, Landing), DevicePt(LandingBack), DeviceXY(LandingBack, CheekBackTop),
          StairD(), StairA()});
    Line(StairD(), DevicePt(CheekOutD));
    Path({DeviceXY(LandingBack, CheekBackTop), DevicePt(CheekOutBack), DevicePt(CheekOutD),
          DeviceXY(CheekOut, CheekOutTop)});
    WidthLines();
    Path({DevicePt(RightBack), DeviceXY(Right3, RightTop3), DevicePt(Right3), DeviceXY(Right2, RightTop2),
          DevicePt(Right2), DeviceXY(Right1, RightTop1), DevicePt(Right1)});
    Path({DevicePt(RightBack), DeviceXY(RightBack, RightGround), DevicePt(Right1)});
}

// The cube of the light direction and its diagonals s, s', s''.
void LightCube() {
    Select(ThinPen(Grey));
    // clang-format off
    const int edges[][2] = {{Cube, CubeLeft},          {Cube, CubeRight},        {Cube, CubeTop},
                            {CubeLeft, CubeLeftTop},   {CubeTop, CubeLeftTop},   {CubeRight, CubeRightTop},
                            {CubeRightTop, CubeTop},   {CubeRight, CubeFront},   {CubeFront, CubeLeft},
                            {CubeRightTop, CubeFrontTop}, {CubeFrontTop, CubeLeftTop}, {CubeFront, CubeFrontTop}};
    // clang-format on
    for (const auto& e : edges) Line(DevicePt(e[0]), DevicePt(e[1]));
    Select(SignPen);
    Line(DevicePt(CubeRight), DevicePt(CubeLeftTop));
    Line(DevicePt(CubeLeft), DevicePt(CubeRight));
    Line(DevicePt(CubeRight), DevicePt(CubeTop));
}
void CubeLabels() {
    Labels(18, Italic,
           {LabelNear(DevicePt(CubeLeft), 10, -52, "s"), LabelNear(DevicePt(CubeLeft), 14, -1, "s'"),
            LabelNear(DeviceXY(Cube, CubeTop), 16, 8, "s''")});
}

// ------------------------------------------------- the shadow polygons
// Their corners in device pixels: the inner face of the cheek (11 corners,
// its outline closed on a twelfth, the first again), the flight's right
// side (8, closed on a ninth), the cheek's cast shadow (18) and the
// flight's (9).
std::array<POINT, 12> CheekOwnShadow;
std::array<POINT, 9> SideOwnShadow;
std::array<POINT, 18> CheekCastShadow;
std::array<POINT, 9> FlightCastShadow;
template <std::size_t N>
void StoreCorners(std::array<POINT, N>& into, std::initializer_list<Pt> corners) {
    std::size_t n = 0;
    for (const Pt& p : corners)
        if (n < N) into[n++] = PixelPoint(p);
}
void OwnShadowCorners() {
    StoreCorners(CheekOwnShadow,
                 {DevicePt(Afoot), DevicePt(Riser1), DeviceXY(Riser1, Riser1Top), DevicePt(Riser2),
                  DeviceXY(Riser2, Riser2Top), DevicePt(Riser3), DeviceXY(Riser3, Landing), DevicePt(LandingBack),
                  DeviceXY(LandingBack, CheekBackTop), StairD(), StairA(), DevicePt(Afoot)});
    StoreCorners(SideOwnShadow, {DevicePt(Right1), DeviceXY(Right1, RightTop1), DevicePt(Right2),
                                 DeviceXY(Right2, RightTop2), DevicePt(Right3), DeviceXY(Right3, RightTop3),
                                 DevicePt(RightBack), DeviceXY(RightBack, RightGround), DevicePt(Right1)});
}
void CastShadowCorners() {
    StoreCorners(CheekCastShadow,
                 {DevicePt(Afoot), DevicePt(P1), DeviceXY(P1, P2), DevicePt(Astar), DevicePt(P3), DevicePt(P4),
                  DevicePt(Tread3), DevicePt(P5), DevicePt(Dstar), DevicePt(P6), DeviceXY(LandingBack, CheekBackTop),
                  DevicePt(LandingBack), DeviceXY(Riser3, Landing), DevicePt(Riser3), DeviceXY(Riser2, Riser2Top),
                  DevicePt(Riser2), DeviceXY(Riser1, Riser1Top), DevicePt(Riser1)});
    StoreCorners(FlightCastShadow,
                 {DevicePt(Right1), DevicePt(P7), DevicePt(P8), DevicePt(P9), DevicePt(P10), DevicePt(P11),
                  DevicePt(P12), DevicePt(RightBack), DeviceXY(RightBack, RightGround)});
}
void OwnShadowFaces(Pen pen) {
    Select(pen);
    Select(OwnBrush);
    DrawPolygon(CheekOwnShadow.data(), 11);
    DrawPolygon(SideOwnShadow.data(), 8);
}
void OwnShadowOutlines() {
    Select(OutlinePen);
    DrawPolyline(CheekOwnShadow);
    DrawPolyline(SideOwnShadow);
}
void CastShadows() {
    Select(ThinPen(Grey));
    Select(CastBrush);
    DrawPolygon(CheekCastShadow);
    DrawPolygon(FlightCastShadow);
}

// The parallel sign by a line that climbs the back wall.
void ParallelSign(Pt p, double dx, double dy) { Labels(18, Italic, {LabelNear(p, dx, dy, "|| s''")}); }

// ------------------------------------------------------------- steps
void StairsAndLightCube() {
    SetCaption("    16.16   Тени  на  лестнице");
    SelectTextColour(BlackText);
    ComputeStairs();
    StairsOutline();
    LightCube();
    Dots(BuildPen, ColorBrush(White), {DevicePt(Afoot), StairA()});
    Labels(18, Italic,
           {LabelNear(StairD(), -60, 25, "a"), LabelNear(DeviceXY(LandingBack, CheekBackTop), -80, 3, "b"),
            LabelNear(DevicePt(Afoot), -6, 5, "A'"), LabelNear(StairA(), -5, -22, "A")});
    CubeLabels();
    Text16_16Page1();
}
void ShadowOfAFootOnGround() {
    Line(RayPen, DevicePt(Afoot), DevicePt(P1));
    Dots(BuildPen, ColorBrush(White), {DevicePt(P1), DevicePt(Afoot)});
    Labels(16, Regular, {LabelNear(DevicePt(P1), -5, 4, "1")});
}
void UpTheFirstRiser() {
    Line(BuildPen, DevicePt(P1), DeviceXY(P1, P2));
    Dots(BuildPen, ColorBrush(White), {DevicePt(P1), DeviceXY(P1, P2)});
    Labels(16, Regular, {LabelNear(DeviceXY(P1, P2), 6, 6, "2")});
}
void CheekEdgeAB() {
    Path({StairA(), DevicePt(B), DeviceXY(Riser1, Riser1Top)});
    Dots(BuildPen, ColorBrush(White), {StairA(), DevicePt(B)});
    Labels(18, Italic, {LabelNear(DevicePt(B), -10, 5, "B = (B*)")});
}
void ShadowOfA() {
    Select(RayPen);
    Line(StairA(), DevicePt(Astar));
    Line(DeviceXY(P1, P2), DevicePt(Astar));
    Dots(BuildPen, ColorBrush(White), {StairA(), DeviceXY(P1, P2)});
    Dots(BuildPen, ColorBrush(White), {DevicePt(Astar)}, 2.5);
    Labels(18, Italic, {LabelNear(DevicePt(Astar), 7, -1, "A*")});
}
void AcrossTheFirstTread() {
    Line(DevicePt(B), DevicePt(P3));
    Dots(BuildPen, ColorBrush(White), {DevicePt(B)});
    Dots(BuildPen, ColorBrush(White), {DevicePt(Astar)}, 2.5);
    Dots(BuildPen, ColorBrush(White), {DevicePt(P3)});
    Labels(16, Regular, {LabelNear(DevicePt(P3), 5, -17, "3")});
}
void CheekEdgeToC() {
    Line(DevicePt(Riser2), StairC());
    Dots(BuildPen, ColorBrush(White), {StairC()});
    Labels(18, Italic, {LabelNear(StairC(), -70, -10, "C = (C*)")});
}
void ShadowOfC() {
    Line(RayPen, StairC(), DevicePt(P4));
    Line(BuildPen, DevicePt(P4), DevicePt(P3));
    Dots(BuildPen, ColorBrush(White), {StairC(), DevicePt(P3), DevicePt(P4), DeviceXY(Riser2, Riser2Top)});
    Labels(16, Regular, {LabelNear(DevicePt(P4), -8, 4, "4")});
}
void OntoTheThirdTread() {
    Line(DevicePt(P4), DevicePt(Tread3));
    Dots(BuildPen, ColorBrush(White), {DevicePt(P4), DevicePt(Tread3)});
}
void AcrossTheThirdTread() {
    Line(DevicePt(Tread3), DevicePt(P5));
    Dots(BuildPen, ColorBrush(White), {DevicePt(P5), DevicePt(Tread3)});
    Labels(16, Regular, {LabelNear(DevicePt(P5), -8, 4, "5")});
}
void ShadowOfD() {
    Line(RayPen, StairD(), DevicePt(Dstar));
    Line(BuildPen, DevicePt(P5), DevicePt(Dstar));
    Dots(BuildPen, ColorBrush(White), {StairD(), DevicePt(P5), DevicePt(Dstar)});
    Labels(18, Italic, {LabelNear(StairD(), -7, -21, "D"), LabelNear(DevicePt(Dstar), -4, 4, "D*")});
}
void ShadowUpTheBackWall() {
    Line(RayPen, DeviceXY(LandingBack, CheekBackTop), DevicePt(P6));
    Line(BuildPen, DevicePt(Dstar), DevicePt(P6));
    Dots(BuildPen, ColorBrush(White), {DeviceXY(LandingBack, CheekBackTop), DevicePt(P6)});
    Labels(16, Regular, {LabelNear(DevicePt(P6), -6, 4, "6")});
    ParallelSign(DeviceXY(LandingBack, CheekBackTop), 25, 20);
}
void FlightShadowRight1() {
    Select(RayPen);
    Line(DevicePt(Right1), DevicePt(P7));
    Line(DeviceXY(Right1, RightTop1), DevicePt(P7));
    Dots(BuildPen, ColorBrush(White), {DevicePt(Right1), DeviceXY(Right1, RightTop1), DevicePt(P7)});
    Labels(16, Regular, {LabelNear(DevicePt(P7), -4, 4, "7")});
}
void FlightShadowRight2() {
    Line(RayPen, DevicePt(Right2), DevicePt(P8));
    Line(BuildPen, DevicePt(P7), DevicePt(P8));
    Dots(BuildPen, ColorBrush(White), {DevicePt(Right2), DevicePt(P7), DevicePt(P8)});
    Labels(16, Regular, {LabelNear(DevicePt(P8), -4, 4, "8")});
}
void FlightShadowStep2() {
    Select(RayPen);
    Line(DevicePt(P8), DevicePt(P9));
    Line(DeviceXY(Right2, RightTop2), DevicePt(P9));
    Dots(BuildPen, ColorBrush(White), {DevicePt(P8), DevicePt(P9), DeviceXY(Right2, RightTop2)});
    Labels(16, Regular, {LabelNear(DevicePt(P9), -4, 4, "9")});
}
void FlightShadowRight3() {
    Line(RayPen, DevicePt(Right3), DevicePt(P10));
    Line(BuildPen, DevicePt(P9), DevicePt(P10));
    Dots(BuildPen, ColorBrush(White), {DevicePt(Right3), DevicePt(P9), DevicePt(P10)});
    Labels(16, Regular, {LabelNear(DevicePt(P10), -6, 4, "10")});
}
void FlightShadowStep3() {
    Select(RayPen);
    Line(DevicePt(P10), DevicePt(P11));
    Line(DeviceXY(Right3, RightTop3), DevicePt(P11));
    const Pt top3 = DeviceXY(Right3, RightTop3);
    Dots(BuildPen, ColorBrush(White), {DevicePt(P10), DevicePt(P11), {top3.x, top3.y + Sy()}});
    Labels(16, Regular, {LabelNear(DevicePt(P11), -6, 4, "11")});
}
void FlightShadowBack() {
    Line(RayPen, DevicePt(RightBack), DevicePt(P12));
    Select(BuildPen);
    Line(DevicePt(P11), DevicePt(P12));
    Line(DeviceXY(RightBack, RightGround), DevicePt(P12));
    Dots(BuildPen, ColorBrush(White),
         {DevicePt(RightBack), DevicePt(P11), DevicePt(P12), DeviceXY(RightBack, RightGround)});
    Labels(16, Regular, {LabelNear(DevicePt(P12), -6, 5, "12")});
    ParallelSign(DevicePt(RightBack), 40, 50);
}
// The rays and the red construction lines that the fills cover, drawn
// again over them.
void RedLinesAgain(std::initializer_list<std::pair<Pt, Pt>> lines) {
    Select(RayPen);
    Select(ColorBrush(White));
    for (const auto& l : lines) Line(l.first, l.second);
}
void OwnShadowsFilled() {
    OwnShadowCorners();
    OwnShadowFaces(ThinPen(White));
    OwnShadowOutlines();
    RedLinesAgain({{StairA(), DevicePt(Astar)},
                   {StairC(), DevicePt(P4)},
                   {StairD(), DevicePt(Dstar)},
                   {DeviceXY(Right1, RightTop1), DevicePt(P7)},
                   {DevicePt(Right2), DevicePt(P8)},
                   {DeviceXY(Right2, RightTop2), DevicePt(P9)},
                   {DevicePt(Right3), DevicePt(P10)},
                   {DeviceXY(Right3, RightTop3), DevicePt(P11)}});
    Select(BuildPen);
    Line(DevicePt(B), DevicePt(P3));
    Line(DevicePt(B), DeviceXY(Riser1, Riser1Top));
    Dots(BuildPen, ColorBrush(White),
         {DevicePt(B),
          DevicePt(Afoot),
          StairA(),
          DevicePt(Astar),
          StairC(),
          DevicePt(P4),
          StairD(),
          DevicePt(Dstar),
          DeviceXY(LandingBack, CheekBackTop),
          DeviceXY(Right1, RightTop1),
          DevicePt(P7),
          DevicePt(Right2),
          DevicePt(P8),
          DeviceXY(Right2, RightTop2),
          DevicePt(P9),
          DevicePt(Right3),
          DevicePt(P10),
          DeviceXY(Right3, RightTop3),
          DevicePt(P11),
          DevicePt(RightBack),
          DevicePt(Right1)});
}
// The cast shadows' fills run along the outlines of the own shadows (the
// cheek's inner face, the flight's right side), which are drawn again.
void CastShadowsFilled() {
    CastShadowCorners();
    CastShadows();
    OwnShadowOutlines();
    WidthLines();
    Line(DeviceXY(RightBack, RightGround), DevicePt(WallEnd));
    RedLinesAgain({{StairA(), DevicePt(Astar)},
                   {StairC(), DevicePt(P4)},
                   {StairD(), DevicePt(Dstar)},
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
    Line(BuildPen, DevicePt(B), DevicePt(P3));
    Dots(BuildPen, ColorBrush(White),
         {DevicePt(Afoot),
          StairA(),
          DevicePt(P1),
          DeviceXY(P1, P2),
          DevicePt(B),
          DevicePt(Astar),
          DevicePt(P3),
          StairC(),
          DevicePt(P4),
          DevicePt(Tread3),
          DevicePt(P5),
          StairD(),
          DevicePt(Dstar),
          DevicePt(P6),
          DeviceXY(LandingBack, CheekBackTop),
          DeviceXY(Right1, RightTop1),
          DevicePt(P7),
          DevicePt(Right2),
          DevicePt(P8),
          DeviceXY(Right2, RightTop2),
          DevicePt(P9),
          DevicePt(Right3),
          DevicePt(P10),
          DeviceXY(Right3, RightTop3),
          DevicePt(P11),
          DevicePt(RightBack),
          DevicePt(Right1),
          DevicePt(P12)});
    Labels(16, Regular, {LabelNear(DevicePt(P4), -8, 4, "4"), LabelNear(DevicePt(P5), -8, 4, "5")});
}
void FinishedPicture() {
    ClearScreen();
    CastShadows();
    OwnShadowFaces(OutlinePen);
    WidthLines();
    Line(DeviceXY(RightBack, RightGround), DevicePt(WallEnd));
    Line(StairA(), DeviceXY(CheekOut, CheekOutTop));
    Line(StairD(), DevicePt(CheekOutD));
    Path({DeviceXY(LandingBack, CheekBackTop), DevicePt(CheekOutBack), DevicePt(CheekOutD),
          DeviceXY(CheekOut, CheekOutTop), DevicePt(CheekOut), DevicePt(Afoot)});
    LightCube();
    CubeLabels();
}

const StepRoutine Steps[] = {
    StairsAndLightCube,  ShadowOfAFootOnGround, UpTheFirstRiser,    CheekEdgeAB,        ShadowOfA,
    AcrossTheFirstTread, CheekEdgeToC,          ShadowOfC,          OntoTheThirdTread,  AcrossTheThirdTread,
    ShadowOfD,           ShadowUpTheBackWall,   FlightShadowRight1, FlightShadowRight2, FlightShadowStep2,
    FlightShadowRight3,  FlightShadowStep3,     FlightShadowBack,   OwnShadowsFilled,   CastShadowsFilled,
    FinishedPicture,
};

}  // namespace

void Illustration16_16() { RunStep(Steps); }
