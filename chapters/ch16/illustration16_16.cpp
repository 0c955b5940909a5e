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
// Everything is computed at step 0 in design units, in the stairs' own
// table (ch16_15.h), and each point is drawn at its whole device pixel.
// Ti/j names the point with the x of entry i and the y of entry j, on a
// vertical through entry i.
#include "chapters/ch16/ch16_15.h"

#include <array>
#include <cmath>

namespace stairs {
CheckedArray<double, PointCount> X{}, Y{};
}  // namespace stairs
using namespace stairs;

namespace {

constexpr Brush OwnBrush = MidGreyBrush;

// Pens and brushes of the palette.
// (RayPen, OutlinePen, SignPen, OwnBrush and ColorBrush(White) are the chapter's;
// the stairs' own shadow line and cast shadows take other slots than the
// chapter's pens and brushes of those names.)
constexpr Brush CastBrush = ColorBrush(Grey);

const Drawing d(DesignUnitsOnPixels, X, Y);

// The named points that sit on a vertical through another entry.
Pt StairA() { return d.XOfYOf(Afoot, Atop); }
Pt StairD() { return d.XOfYOf(UnderD, Dtop); }
Pt StairC() { return d.XOfYOf(Riser2, Clevel); }
// Design point with the x of entry i and the y of entry j.
Pt StoredXY(int i, int j) { return {X[i], Y[j]}; }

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
    d.Set(Atop, X[Afoot], Y[Afoot] - cheekWidth);
    d.Set(CheekOutTop, X[CheekOut], Y[CheekOut] - cheekWidth);
    SetAt(Riser1, d.Stored(Afoot), DepthStep(unit));
    d.Set(Riser1Top, X[Riser1], Y[Riser1] - riser);
    SetAt(Riser2, StoredXY(Riser1, Riser1Top), DepthStep(treadDepth));
    d.Set(Riser2Top, X[Riser2], Y[Riser2] - riser);
    SetAt(Riser3, StoredXY(Riser2, Riser2Top), DepthStep(treadDepth));
    d.Set(Landing, X[Riser3], Y[Riser3] - riser);
    SetAt(LandingBack, StoredXY(Riser3, Landing), DepthStep(landingDepth));
    d.Set(CheekBackTop, X[LandingBack], Y[LandingBack] - cheek);
    SetAt(UnderD, StoredXY(Riser3, Landing), DepthStep(15 * k));
    d.Set(Dtop, X[UnderD], Y[UnderD] - cheek);
    SetAt(CheekOutD, StoredXY(UnderD, Dtop), WidthStep(-cheekWidth));
    SetAt(CheekOutBack, StoredXY(LandingBack, CheekBackTop), WidthStep(-cheekWidth));
    SetAt(Right1, d.Stored(Riser1), WidthStep(flightWidth));
    SetAt(Right2, d.Stored(Riser2), WidthStep(flightWidth));
    SetAt(Right3, d.Stored(Riser3), WidthStep(flightWidth));
    SetAt(RightBack, d.Stored(LandingBack), WidthStep(flightWidth));
    d.Set(RightTop1, X[Right1], Y[Right1] - riser);
    d.Set(RightTop2, X[Right2], Y[Right2] - riser);
    d.Set(RightTop3, X[Right3], Y[Right3] - riser);
    d.Set(RightGround, X[RightBack], Y[RightBack] + 3 * riser);
    // the light cube
    d.Set(Cube, 640, 240);
    SetAt(CubeLeft, d.Stored(Cube), DepthStep(-60));
    SetAt(CubeRight, d.Stored(Cube), WidthStep(35));
    d.Set(CubeTop, 640, 180);
    SetAt(CubeFront, d.Stored(CubeRight), DepthStep(-60));
    d.Set(CubeRightTop, X[CubeRight], Y[CubeRight] - 60);
    SetAt(CubeFrontTop, d.Stored(CubeRightTop), DepthStep(-60));
    d.Set(CubeLeftTop, X[CubeLeft], Y[CubeLeft] - 60);
    // the directions: the ray s, its plan s', u, v and the cheek's edge a
    const double raySlope = d.Slope(CubeRight, CubeLeftTop);
    const double rayPlanSlope = d.Slope(CubeRight, CubeLeft);
    const double uSlope = d.Slope(CheekOut, Afoot);
    const double vSlope = d.Slope(Riser1, Afoot);
    const double edgeASlope = Slope(StoredXY(Afoot, Atop), StoredXY(UnderD, Dtop));
    // the shadow of the edge A-A' and of the line a
    d.Set(P1, Meet(d.Stored(Afoot), rayPlanSlope, d.Stored(Riser1), uSlope));
    d.Set(P2, X[P1], Y[P1] - riser);
    d.Set(B, Meet(StoredXY(Afoot, Atop), edgeASlope, StoredXY(Riser1, Riser1Top), vSlope));
    d.Set(Astar, Meet(StoredXY(Afoot, Atop), raySlope, StoredXY(P1, P2), rayPlanSlope));
    const double edgeAShadowSlope = d.Slope(B, Astar);
    d.Set(P3, Meet(d.Stored(B), edgeAShadowSlope, d.Stored(Riser2), uSlope));
    Y[Clevel] = Y[B] + (X[Riser2] - X[B]) * edgeASlope;
    X[Clevel] = X[Riser2];
    const double riserShadowSlope = (Y[Clevel] - Y[P3]) / (X[Riser2] - X[P3]);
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
    d.Set(WallEnd, 1.2 * X[P12] - 0.2 * X[RightBack], 1.2 * Y[P12] - 0.2 * Y[RightGround]);
}

// ------------------------------------------------------------- drawing
// The lines along u at the risers' feet and the landing's back, and the
// nosings.
void WidthLines() {
    Select(OutlinePen);
    d.Line(Riser1, Right1);
    d.Line(Riser2, Right2);
    d.Line(Riser3, Right3);
    d.Line(LandingBack, RightBack);
    Line(d.XOfYOf(Riser1, Riser1Top), d.XOfYOf(Right1, RightTop1));
    Line(d.XOfYOf(Riser2, Riser2Top), d.XOfYOf(Right2, RightTop2));
    Line(d.XOfYOf(Riser3, Landing), d.XOfYOf(Right3, RightTop3));
}

void StairsOutline() {
    Select(OutlinePen);
    Path({d.At(CheekOut), d.At(Afoot), StairA(), d.XOfYOf(CheekOut, CheekOutTop), d.At(CheekOut)});
    Path({d.At(Afoot), d.At(Riser1), d.XOfYOf(Riser1, Riser1Top), d.At(Riser2), d.XOfYOf(Riser2, Riser2Top),
          d.At(Riser3), d.XOfYOf(Riser3, Landing), d.At(LandingBack), d.XOfYOf(LandingBack, CheekBackTop), StairD(),
          StairA()});
    Line(StairD(), d.At(CheekOutD));
    Path({d.XOfYOf(LandingBack, CheekBackTop), d.At(CheekOutBack), d.At(CheekOutD), d.XOfYOf(CheekOut, CheekOutTop)});
    WidthLines();
    Path({d.At(RightBack), d.XOfYOf(Right3, RightTop3), d.At(Right3), d.XOfYOf(Right2, RightTop2), d.At(Right2),
          d.XOfYOf(Right1, RightTop1), d.At(Right1)});
    Path({d.At(RightBack), d.XOfYOf(RightBack, RightGround), d.At(Right1)});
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
    for (const auto& e : edges) d.Line(e[0], e[1]);
    Select(SignPen);
    d.Line(CubeRight, CubeLeftTop);
    d.Line(CubeLeft, CubeRight);
    d.Line(CubeRight, CubeTop);
}
void CubeLabels() {
    Labels(18, Italic,
           {LabelNear(d.At(CubeLeft), 10, -52, "s"), LabelNear(d.At(CubeLeft), 14, -1, "s'"),
            LabelNear(d.XOfYOf(Cube, CubeTop), 16, 8, "s''")});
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
                 {d.At(Afoot), d.At(Riser1), d.XOfYOf(Riser1, Riser1Top), d.At(Riser2), d.XOfYOf(Riser2, Riser2Top),
                  d.At(Riser3), d.XOfYOf(Riser3, Landing), d.At(LandingBack), d.XOfYOf(LandingBack, CheekBackTop),
                  StairD(), StairA(), d.At(Afoot)});
    StoreCorners(SideOwnShadow,
                 {d.At(Right1), d.XOfYOf(Right1, RightTop1), d.At(Right2), d.XOfYOf(Right2, RightTop2), d.At(Right3),
                  d.XOfYOf(Right3, RightTop3), d.At(RightBack), d.XOfYOf(RightBack, RightGround), d.At(Right1)});
}
void CastShadowCorners() {
    StoreCorners(
        CheekCastShadow,
        {d.At(Afoot), d.At(P1), d.XOfYOf(P1, P2), d.At(Astar), d.At(P3), d.At(P4), d.At(Tread3), d.At(P5), d.At(Dstar),
         d.At(P6), d.XOfYOf(LandingBack, CheekBackTop), d.At(LandingBack), d.XOfYOf(Riser3, Landing), d.At(Riser3),
         d.XOfYOf(Riser2, Riser2Top), d.At(Riser2), d.XOfYOf(Riser1, Riser1Top), d.At(Riser1)});
    StoreCorners(FlightCastShadow, {d.At(Right1), d.At(P7), d.At(P8), d.At(P9), d.At(P10), d.At(P11), d.At(P12),
                                    d.At(RightBack), d.XOfYOf(RightBack, RightGround)});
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
    Dots(BuildPen, ColorBrush(White), {d.At(Afoot), StairA()});
    Labels(18, Italic,
           {LabelNear(StairD(), -60, 25, "a"), LabelNear(d.XOfYOf(LandingBack, CheekBackTop), -80, 3, "b"),
            LabelNear(d.At(Afoot), -6, 5, "A'"), LabelNear(StairA(), -5, -22, "A")});
    CubeLabels();
    Text16_16Page1();
}
void ShadowOfAFootOnGround() {
    d.Line(RayPen, Afoot, P1);
    d.Dots(BuildPen, ColorBrush(White), {P1, Afoot});
    d.Labels(16, Times, Regular, {{P1, -5, 4, "1"}});
}
void UpTheFirstRiser() {
    Line(BuildPen, d.At(P1), d.XOfYOf(P1, P2));
    Dots(BuildPen, ColorBrush(White), {d.At(P1), d.XOfYOf(P1, P2)});
    Labels(16, Regular, {LabelNear(d.XOfYOf(P1, P2), 6, 6, "2")});
}
void CheekEdgeAB() {
    Path({StairA(), d.At(B), d.XOfYOf(Riser1, Riser1Top)});
    Dots(BuildPen, ColorBrush(White), {StairA(), d.At(B)});
    d.Labels(18, Times, Italic, {{B, -10, 5, "B = (B*)"}});
}
void ShadowOfA() {
    Select(RayPen);
    Line(StairA(), d.At(Astar));
    Line(d.XOfYOf(P1, P2), d.At(Astar));
    Dots(BuildPen, ColorBrush(White), {StairA(), d.XOfYOf(P1, P2)});
    d.Dots(BuildPen, ColorBrush(White), {Astar}, 2.5);
    d.Labels(18, Times, Italic, {{Astar, 7, -1, "A*"}});
}
void AcrossTheFirstTread() {
    d.Line(B, P3);
    d.Dots(BuildPen, ColorBrush(White), {B});
    d.Dots(BuildPen, ColorBrush(White), {Astar}, 2.5);
    d.Dots(BuildPen, ColorBrush(White), {P3});
    d.Labels(16, Times, Regular, {{P3, 5, -17, "3"}});
}
void CheekEdgeToC() {
    Line(d.At(Riser2), StairC());
    Dots(BuildPen, ColorBrush(White), {StairC()});
    Labels(18, Italic, {LabelNear(StairC(), -70, -10, "C = (C*)")});
}
void ShadowOfC() {
    Line(RayPen, StairC(), d.At(P4));
    d.Line(BuildPen, P4, P3);
    Dots(BuildPen, ColorBrush(White), {StairC(), d.At(P3), d.At(P4), d.XOfYOf(Riser2, Riser2Top)});
    d.Labels(16, Times, Regular, {{P4, -8, 4, "4"}});
}
void OntoTheThirdTread() {
    d.Line(P4, Tread3);
    d.Dots(BuildPen, ColorBrush(White), {P4, Tread3});
}
void AcrossTheThirdTread() {
    d.Line(Tread3, P5);
    d.Dots(BuildPen, ColorBrush(White), {P5, Tread3});
    d.Labels(16, Times, Regular, {{P5, -8, 4, "5"}});
}
void ShadowOfD() {
    Line(RayPen, StairD(), d.At(Dstar));
    d.Line(BuildPen, P5, Dstar);
    Dots(BuildPen, ColorBrush(White), {StairD(), d.At(P5), d.At(Dstar)});
    Labels(18, Italic, {LabelNear(StairD(), -7, -21, "D"), LabelNear(d.At(Dstar), -4, 4, "D*")});
}
void ShadowUpTheBackWall() {
    Line(RayPen, d.XOfYOf(LandingBack, CheekBackTop), d.At(P6));
    d.Line(BuildPen, Dstar, P6);
    Dots(BuildPen, ColorBrush(White), {d.XOfYOf(LandingBack, CheekBackTop), d.At(P6)});
    d.Labels(16, Times, Regular, {{P6, -6, 4, "6"}});
    ParallelSign(d.XOfYOf(LandingBack, CheekBackTop), 25, 20);
}
void FlightShadowRight1() {
    Select(RayPen);
    d.Line(Right1, P7);
    Line(d.XOfYOf(Right1, RightTop1), d.At(P7));
    Dots(BuildPen, ColorBrush(White), {d.At(Right1), d.XOfYOf(Right1, RightTop1), d.At(P7)});
    d.Labels(16, Times, Regular, {{P7, -4, 4, "7"}});
}
void FlightShadowRight2() {
    d.Line(RayPen, Right2, P8);
    d.Line(BuildPen, P7, P8);
    d.Dots(BuildPen, ColorBrush(White), {Right2, P7, P8});
    d.Labels(16, Times, Regular, {{P8, -4, 4, "8"}});
}
void FlightShadowRightTop2() {
    Select(RayPen);
    d.Line(P8, P9);
    Line(d.XOfYOf(Right2, RightTop2), d.At(P9));
    Dots(BuildPen, ColorBrush(White), {d.At(P8), d.At(P9), d.XOfYOf(Right2, RightTop2)});
    d.Labels(16, Times, Regular, {{P9, -4, 4, "9"}});
}
void FlightShadowRight3() {
    d.Line(RayPen, Right3, P10);
    d.Line(BuildPen, P9, P10);
    d.Dots(BuildPen, ColorBrush(White), {Right3, P9, P10});
    d.Labels(16, Times, Regular, {{P10, -6, 4, "10"}});
}
void FlightShadowRightTop3() {
    Select(RayPen);
    d.Line(P10, P11);
    Line(d.XOfYOf(Right3, RightTop3), d.At(P11));
    const Pt top3 = d.XOfYOf(Right3, RightTop3);
    Dots(BuildPen, ColorBrush(White), {d.At(P10), d.At(P11), MovedBy(top3, 0, 1)});
    d.Labels(16, Times, Regular, {{P11, -6, 4, "11"}});
}
void FlightShadowBack() {
    d.Line(RayPen, RightBack, P12);
    Select(BuildPen);
    d.Line(P11, P12);
    Line(d.XOfYOf(RightBack, RightGround), d.At(P12));
    Dots(BuildPen, ColorBrush(White), {d.At(RightBack), d.At(P11), d.At(P12), d.XOfYOf(RightBack, RightGround)});
    d.Labels(16, Times, Regular, {{P12, -6, 5, "12"}});
    ParallelSign(d.At(RightBack), 40, 50);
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
    RedLinesAgain({{StairA(), d.At(Astar)},
                   {StairC(), d.At(P4)},
                   {StairD(), d.At(Dstar)},
                   {d.XOfYOf(Right1, RightTop1), d.At(P7)},
                   {d.At(Right2), d.At(P8)},
                   {d.XOfYOf(Right2, RightTop2), d.At(P9)},
                   {d.At(Right3), d.At(P10)},
                   {d.XOfYOf(Right3, RightTop3), d.At(P11)}});
    Select(BuildPen);
    d.Line(B, P3);
    Line(d.At(B), d.XOfYOf(Riser1, Riser1Top));
    Dots(BuildPen, ColorBrush(White),
         {d.At(B),
          d.At(Afoot),
          StairA(),
          d.At(Astar),
          StairC(),
          d.At(P4),
          StairD(),
          d.At(Dstar),
          d.XOfYOf(LandingBack, CheekBackTop),
          d.XOfYOf(Right1, RightTop1),
          d.At(P7),
          d.At(Right2),
          d.At(P8),
          d.XOfYOf(Right2, RightTop2),
          d.At(P9),
          d.At(Right3),
          d.At(P10),
          d.XOfYOf(Right3, RightTop3),
          d.At(P11),
          d.At(RightBack),
          d.At(Right1)});
}
// The cast shadows' fills run along the outlines of the own shadows (the
// cheek's inner face, the flight's right side), which are drawn again.
void CastShadowsFilled() {
    CastShadowCorners();
    CastShadows();
    OwnShadowOutlines();
    WidthLines();
    Line(d.XOfYOf(RightBack, RightGround), d.At(WallEnd));
    RedLinesAgain({{StairA(), d.At(Astar)},
                   {StairC(), d.At(P4)},
                   {StairD(), d.At(Dstar)},
                   {d.At(Afoot), d.At(P1)},
                   {d.XOfYOf(LandingBack, CheekBackTop), d.At(P6)},
                   {d.XOfYOf(P1, P2), d.At(Astar)},
                   {d.XOfYOf(Right1, RightTop1), d.At(P7)},
                   {d.At(Right2), d.At(P8)},
                   {d.XOfYOf(Right2, RightTop2), d.At(P9)},
                   {d.At(Right3), d.At(P10)},
                   {d.XOfYOf(Right3, RightTop3), d.At(P11)},
                   {d.At(RightBack), d.At(P12)},
                   {d.At(Right1), d.At(P7)},
                   {d.At(P8), d.At(P9)},
                   {d.At(P10), d.At(P11)}});
    d.Line(BuildPen, B, P3);
    Dots(BuildPen, ColorBrush(White),
         {d.At(Afoot),
          StairA(),
          d.At(P1),
          d.XOfYOf(P1, P2),
          d.At(B),
          d.At(Astar),
          d.At(P3),
          StairC(),
          d.At(P4),
          d.At(Tread3),
          d.At(P5),
          StairD(),
          d.At(Dstar),
          d.At(P6),
          d.XOfYOf(LandingBack, CheekBackTop),
          d.XOfYOf(Right1, RightTop1),
          d.At(P7),
          d.At(Right2),
          d.At(P8),
          d.XOfYOf(Right2, RightTop2),
          d.At(P9),
          d.At(Right3),
          d.At(P10),
          d.XOfYOf(Right3, RightTop3),
          d.At(P11),
          d.At(RightBack),
          d.At(Right1),
          d.At(P12)});
    d.Labels(16, Times, Regular, {{P4, -8, 4, "4"}, {P5, -8, 4, "5"}});
}
void FinishedPicture() {
    ClearScreen();
    CastShadows();
    OwnShadowFaces(OutlinePen);
    WidthLines();
    Line(d.XOfYOf(RightBack, RightGround), d.At(WallEnd));
    Line(StairA(), d.XOfYOf(CheekOut, CheekOutTop));
    Line(StairD(), d.At(CheekOutD));
    Path({d.XOfYOf(LandingBack, CheekBackTop), d.At(CheekOutBack), d.At(CheekOutD), d.XOfYOf(CheekOut, CheekOutTop),
          d.At(CheekOut), d.At(Afoot)});
    LightCube();
    CubeLabels();
}

const StepRoutine Steps[] = {
    StairsAndLightCube,  ShadowOfAFootOnGround, UpTheFirstRiser,    CheekEdgeAB,        ShadowOfA,
    AcrossTheFirstTread, CheekEdgeToC,          ShadowOfC,          OntoTheThirdTread,  AcrossTheThirdTread,
    ShadowOfD,           ShadowUpTheBackWall,   FlightShadowRight1, FlightShadowRight2, FlightShadowRightTop2,
    FlightShadowRight3,  FlightShadowRightTop3, FlightShadowBack,   OwnShadowsFilled,   CastShadowsFilled,
    FinishedPicture,
};

}  // namespace

void Illustration16_16() { RunStep(Steps); }
