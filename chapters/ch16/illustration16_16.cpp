// Illustration 16.16: the shadows on a flight of stairs in axonometry, the
// light at infinity given by a cube beside the stairs (its space diagonal s
// the ray, the diagonals s' and s'' of its bottom and side faces the ray's
// horizontal and frontal projections).  Three identical steps lead up to a
// landing; a cheek on the left has the sloping top edge a from its front
// corner A up to D and the horizontal edge b from D to the back wall.
// The steps from ShadowOfAFootOnGround to ShadowUpTheBackWall build the
// cheek's shadow point by point (on the ground, up the first riser, across
// the treads and risers, on the landing and up the back wall), those from
// FlightShadowRight1 to FlightShadowBack the flight's shadow on the ground,
// OwnShadowsFilled and CastShadowsFilled fill the own and the cast shadows,
// FinishedPicture shows the finished picture.
//
// Everything is computed when the item opens, in design units, in the
// stairs' own table (ch16_15.h).
// Ti/j names the point with the x of entry i and the y of entry j, on a
// vertical through entry i.
#include "chapters/ch16/ch16_15.h"

#include <array>
#include <cmath>

namespace stairs {
PointTable<PointCount> P;
}  // namespace stairs
using namespace stairs;

namespace {

constexpr Brush OwnBrush = MidGreyBrush;
// A point's mark: a white dot ringed in BuildPen.
constexpr Brush MarkBrush = ColorBrush(White);

// Pens and brushes of the palette.
// (RayPen, OutlinePen, SignPen and OwnBrush are the chapter's, MarkBrush above this file's;
// the stairs' own shadow line and cast shadows take other slots than the
// chapter's pens and brushes of those names.)
constexpr Brush CastBrush = ColorBrush(Grey);

const View d(CentredMarks, P, Projection::Plan);

// ------------------------------------------------------------ the givens
// The drawing's directions: width u at this angle down to the right, depth
// v at this angle up to the right, and the vertical.  The stairs, measured
// at the scale FigureScale: the cheek's width and height, the stairs' unit,
// a tread two units deep, the landing seven, the flight nine units wide, a
// riser 1.3 units high; the cheek's outer foot; the ground line three
// risers below the landing's right back corner.  The light cube: its near
// foot and its top, its edges along v and u, its height.  The wall's line
// runs on past P12 by this share of its length from the ground corner.
constexpr double WidthDegrees = 15, DepthDegrees = 20;
constexpr double FigureScale = 1.9;
constexpr double CheekWidth = 50 * FigureScale, CheekHeight = 35 * FigureScale;
constexpr double Unit = 15 * FigureScale;
constexpr double TreadDepth = 2 * Unit, LandingDepth = 7 * Unit, FlightWidth = 9 * Unit, Riser = 1.3 * Unit;
constexpr Pt CheekOutFoot = {50, 460};
constexpr double GroundBelowLanding = 3;
constexpr Pt CubeFoot = {640, 240}, CubeTopPoint = {640, 180};
constexpr double CubeDepth = 60, CubeWidth = 35, CubeHeight = 60;
constexpr double WallOvershoot = 0.2;
// The figure marks the third riser's top right corner this far below it.
constexpr double ThirdTopMarkBelow = 1;

// Design point with the x of entry i and the y of entry j.
Pt StoredXY(int i, int j) { return {P[i].x, P[j].y}; }
// The named points that sit on a vertical through another entry.
Pt StairA() { return StoredXY(Afoot, Atop); }
Pt StairD() { return StoredXY(UnderD, Dtop); }
Pt StairC() { return StoredXY(Riser2, Clevel); }

// The drawing directions: width u (15 degrees down to the right), depth v
// (20 degrees up to the right), and the vertical.
Pt WidthStep(double t) { return {t * std::cos(Radians(WidthDegrees)), t * std::sin(Radians(WidthDegrees))}; }
Pt DepthStep(double t) { return {t * std::cos(Radians(DepthDegrees)), -t * std::sin(Radians(DepthDegrees))}; }
void SetAt(int i, Pt from, Pt by) { d.Set(i, from.x + by.x, from.y + by.y); }

// ------------------------------------------------------- the construction
void ComputeStairs() {
    // the stairs and the cheek
    d.Set(CheekOut, CheekOutFoot);
    SetAt(Afoot, d.Stored(CheekOut), WidthStep(CheekWidth));
    d.Set(Atop, P[Afoot].x, P[Afoot].y - CheekWidth);
    d.Set(CheekOutTop, P[CheekOut].x, P[CheekOut].y - CheekWidth);
    SetAt(Riser1, d.Stored(Afoot), DepthStep(Unit));
    d.Set(Riser1Top, P[Riser1].x, P[Riser1].y - Riser);
    SetAt(Riser2, StoredXY(Riser1, Riser1Top), DepthStep(TreadDepth));
    d.Set(Riser2Top, P[Riser2].x, P[Riser2].y - Riser);
    SetAt(Riser3, StoredXY(Riser2, Riser2Top), DepthStep(TreadDepth));
    d.Set(Landing, P[Riser3].x, P[Riser3].y - Riser);
    SetAt(LandingBack, StoredXY(Riser3, Landing), DepthStep(LandingDepth));
    d.Set(CheekBackTop, P[LandingBack].x, P[LandingBack].y - CheekHeight);
    SetAt(UnderD, StoredXY(Riser3, Landing), DepthStep(Unit));
    d.Set(Dtop, P[UnderD].x, P[UnderD].y - CheekHeight);
    SetAt(CheekOutD, StoredXY(UnderD, Dtop), WidthStep(-CheekWidth));
    SetAt(CheekOutBack, StoredXY(LandingBack, CheekBackTop), WidthStep(-CheekWidth));
    SetAt(Right1, d.Stored(Riser1), WidthStep(FlightWidth));
    SetAt(Right2, d.Stored(Riser2), WidthStep(FlightWidth));
    SetAt(Right3, d.Stored(Riser3), WidthStep(FlightWidth));
    SetAt(RightBack, d.Stored(LandingBack), WidthStep(FlightWidth));
    d.Set(RightTop1, P[Right1].x, P[Right1].y - Riser);
    d.Set(RightTop2, P[Right2].x, P[Right2].y - Riser);
    d.Set(RightTop3, P[Right3].x, P[Right3].y - Riser);
    d.Set(RightGround, P[RightBack].x, P[RightBack].y + GroundBelowLanding * Riser);
    // the light cube
    d.Set(Cube, CubeFoot);
    SetAt(CubeLeft, d.Stored(Cube), DepthStep(-CubeDepth));
    SetAt(CubeRight, d.Stored(Cube), WidthStep(CubeWidth));
    d.Set(CubeTop, CubeTopPoint);
    SetAt(CubeFront, d.Stored(CubeRight), DepthStep(-CubeDepth));
    d.Set(CubeRightTop, P[CubeRight].x, P[CubeRight].y - CubeHeight);
    SetAt(CubeFrontTop, d.Stored(CubeRightTop), DepthStep(-CubeDepth));
    d.Set(CubeLeftTop, P[CubeLeft].x, P[CubeLeft].y - CubeHeight);
    // the directions: the ray s, its plan s', u, v and the cheek's edge a
    const double raySlope = d.Slope(CubeRight, CubeLeftTop);
    const double rayPlanSlope = d.Slope(CubeRight, CubeLeft);
    const double uSlope = d.Slope(CheekOut, Afoot);
    const double vSlope = d.Slope(Riser1, Afoot);
    const double edgeASlope = Slope(StoredXY(Afoot, Atop), StoredXY(UnderD, Dtop));
    // the shadow of the edge A-A' and of the line a
    d.Set(P1, Meet(d.Stored(Afoot), rayPlanSlope, d.Stored(Riser1), uSlope));
    d.Set(P2, P[P1].x, P[P1].y - Riser);
    d.Set(B, Meet(StoredXY(Afoot, Atop), edgeASlope, StoredXY(Riser1, Riser1Top), vSlope));
    d.Set(Astar, Meet(StoredXY(Afoot, Atop), raySlope, StoredXY(P1, P2), rayPlanSlope));
    const double edgeAShadowSlope = d.Slope(B, Astar);
    d.Set(P3, Meet(d.Stored(B), edgeAShadowSlope, d.Stored(Riser2), uSlope));
    P[Clevel].y = P[B].y + (P[Riser2].x - P[B].x) * edgeASlope;
    P[Clevel].x = P[Riser2].x;
    const double riserShadowSlope = (P[Clevel].y - P[P3].y) / (P[Riser2].x - P[P3].x);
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
    d.Set(WallEnd, (1 + WallOvershoot) * P[P12].x - WallOvershoot * P[RightBack].x,
          (1 + WallOvershoot) * P[P12].y - WallOvershoot * P[RightGround].y);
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
    d.Line(StoredXY(Riser1, Riser1Top), StoredXY(Right1, RightTop1));
    d.Line(StoredXY(Riser2, Riser2Top), StoredXY(Right2, RightTop2));
    d.Line(StoredXY(Riser3, Landing), StoredXY(Right3, RightTop3));
}

void StairsOutline() {
    Select(OutlinePen);
    d.Path({d.Stored(CheekOut), d.Stored(Afoot), StairA(), StoredXY(CheekOut, CheekOutTop), d.Stored(CheekOut)});
    d.Path({d.Stored(Afoot), d.Stored(Riser1), StoredXY(Riser1, Riser1Top), d.Stored(Riser2),
            StoredXY(Riser2, Riser2Top), d.Stored(Riser3), StoredXY(Riser3, Landing), d.Stored(LandingBack),
            StoredXY(LandingBack, CheekBackTop), StairD(), StairA()});
    d.Line(StairD(), d.Stored(CheekOutD));
    d.Path({StoredXY(LandingBack, CheekBackTop), d.Stored(CheekOutBack), d.Stored(CheekOutD),
            StoredXY(CheekOut, CheekOutTop)});
    WidthLines();
    d.Path({d.Stored(RightBack), StoredXY(Right3, RightTop3), d.Stored(Right3), StoredXY(Right2, RightTop2),
            d.Stored(Right2), StoredXY(Right1, RightTop1), d.Stored(Right1)});
    d.Path({d.Stored(RightBack), StoredXY(RightBack, RightGround), d.Stored(Right1)});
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
    d.Labels(18, Times, Italic,
             {{d.Stored(CubeLeft), 10, -52, "s"},
              {d.Stored(CubeLeft), 14, -1, "s'"},
              {StoredXY(Cube, CubeTop), 16, 8, "s''"}});
}

// ------------------------------------------------- the shadow polygons
// Their corners from the table (design units): the inner face of the cheek and the flight's right side,
// each outline closed on its first corner again; the cheek's cast shadow
// and the flight's.
std::array<Pt, 12> CheekOwnShadow() {
    return {d.Stored(Afoot),
            d.Stored(Riser1),
            StoredXY(Riser1, Riser1Top),
            d.Stored(Riser2),
            StoredXY(Riser2, Riser2Top),
            d.Stored(Riser3),
            StoredXY(Riser3, Landing),
            d.Stored(LandingBack),
            StoredXY(LandingBack, CheekBackTop),
            StairD(),
            StairA(),
            d.Stored(Afoot)};
}
std::array<Pt, 9> SideOwnShadow() {
    return {d.Stored(Right1), StoredXY(Right1, RightTop1), d.Stored(Right2),    StoredXY(Right2, RightTop2),
            d.Stored(Right3), StoredXY(Right3, RightTop3), d.Stored(RightBack), StoredXY(RightBack, RightGround),
            d.Stored(Right1)};
}
std::array<Pt, 18> CheekCastShadow() {
    return {d.Stored(Afoot),
            d.Stored(P1),
            StoredXY(P1, P2),
            d.Stored(Astar),
            d.Stored(P3),
            d.Stored(P4),
            d.Stored(Tread3),
            d.Stored(P5),
            d.Stored(Dstar),
            d.Stored(P6),
            StoredXY(LandingBack, CheekBackTop),
            d.Stored(LandingBack),
            StoredXY(Riser3, Landing),
            d.Stored(Riser3),
            StoredXY(Riser2, Riser2Top),
            d.Stored(Riser2),
            StoredXY(Riser1, Riser1Top),
            d.Stored(Riser1)};
}
std::array<Pt, 9> FlightCastShadow() {
    return {d.Stored(Right1), d.Stored(P7),        d.Stored(P8),
            d.Stored(P9),     d.Stored(P10),       d.Stored(P11),
            d.Stored(P12),    d.Stored(RightBack), StoredXY(RightBack, RightGround)};
}
// A closed outline's face: its corners but the closing one.
template <std::size_t N>
void Face(const std::array<Pt, N>& outline) {
    d.Polygon(outline.data(), N - 1);
}
template <std::size_t N>
void Outline(const std::array<Pt, N>& outline) {
    d.Path(outline.data(), N, PathStroke::AsOneFigure);
}
template <std::size_t N>
void CastFace(const std::array<Pt, N>& corners) {
    d.Polygon(corners.data(), N);
}
void OwnShadowFaces(Pen pen) {
    Select(pen);
    Select(OwnBrush);
    Face(CheekOwnShadow());
    Face(SideOwnShadow());
}
void OwnShadowOutlines() {
    Select(OutlinePen);
    Outline(CheekOwnShadow());
    Outline(SideOwnShadow());
}
void CastShadows() {
    Select(ThinPen(Grey));
    Select(CastBrush);
    CastFace(CheekCastShadow());
    CastFace(FlightCastShadow());
}

// The parallel sign by a line that climbs the back wall.
void ParallelSign(Pt p, double dx, double dy) { d.Labels(18, Times, Italic, {{p, dx, dy, "|| s''"}}); }

// ------------------------------------------------------------- steps
void StairsAndLightCube() {
    SetCaption("    16.16   Тени  на  лестнице");
    SelectTextColour(BlackText);
    ComputeStairs();
    StairsOutline();
    LightCube();
    d.Dots(BuildPen, MarkBrush, {d.Stored(Afoot), StairA()});
    d.Labels(18, Times, Italic,
             {{StairD(), -60, 25, "a"},
              {StoredXY(LandingBack, CheekBackTop), -80, 3, "b"},
              {d.Stored(Afoot), -6, 5, "A'"},
              {StairA(), -5, -22, "A"}});
    CubeLabels();
    Text16_16Page1();
}
void ShadowOfAFootOnGround() {
    d.Line(RayPen, Afoot, P1);
    d.Dots(BuildPen, MarkBrush, {P1, Afoot});
    d.Labels(16, Times, Regular, {{P1, -5, 4, "1"}});
}
void UpTheFirstRiser() {
    d.Line(BuildPen, d.Stored(P1), StoredXY(P1, P2));
    d.Dots(BuildPen, MarkBrush, {d.Stored(P1), StoredXY(P1, P2)});
    d.Labels(16, Times, Regular, {{StoredXY(P1, P2), 6, 6, "2"}});
}
void CheekEdgeAB() {
    d.Path({StairA(), d.Stored(B), StoredXY(Riser1, Riser1Top)});
    d.Dots(BuildPen, MarkBrush, {StairA(), d.Stored(B)});
    d.Labels(18, Times, Italic, {{B, -10, 5, "B = (B*)"}});
}
void ShadowOfA() {
    Select(RayPen);
    d.Line(StairA(), d.Stored(Astar));
    d.Line(StoredXY(P1, P2), d.Stored(Astar));
    d.Dots(BuildPen, MarkBrush, {StairA(), StoredXY(P1, P2)});
    d.Dots(BuildPen, MarkBrush, {Astar}, 2.5);
    d.Labels(18, Times, Italic, {{Astar, 7, -1, "A*"}});
}
void AcrossTheFirstTread() {
    d.Line(B, P3);
    d.Dots(BuildPen, MarkBrush, {B});
    d.Dots(BuildPen, MarkBrush, {Astar}, 2.5);
    d.Dots(BuildPen, MarkBrush, {P3});
    d.Labels(16, Times, Regular, {{P3, 5, -17, "3"}});
}
void CheekEdgeToC() {
    d.Line(d.Stored(Riser2), StairC());
    d.Dots(BuildPen, MarkBrush, {StairC()});
    d.Labels(18, Times, Italic, {{StairC(), -70, -10, "C = (C*)"}});
}
void ShadowOfC() {
    d.Line(RayPen, StairC(), d.Stored(P4));
    d.Line(BuildPen, P4, P3);
    d.Dots(BuildPen, MarkBrush, {StairC(), d.Stored(P3), d.Stored(P4), StoredXY(Riser2, Riser2Top)});
    d.Labels(16, Times, Regular, {{P4, -8, 4, "4"}});
}
void OntoTheThirdTread() {
    d.Line(P4, Tread3);
    d.Dots(BuildPen, MarkBrush, {P4, Tread3});
}
void AcrossTheThirdTread() {
    d.Line(Tread3, P5);
    d.Dots(BuildPen, MarkBrush, {P5, Tread3});
    d.Labels(16, Times, Regular, {{P5, -8, 4, "5"}});
}
void ShadowOfD() {
    d.Line(RayPen, StairD(), d.Stored(Dstar));
    d.Line(BuildPen, P5, Dstar);
    d.Dots(BuildPen, MarkBrush, {StairD(), d.Stored(P5), d.Stored(Dstar)});
    d.Labels(18, Times, Italic, {{StairD(), -7, -21, "D"}, {d.Stored(Dstar), -4, 4, "D*"}});
}
void ShadowUpTheBackWall() {
    d.Line(RayPen, StoredXY(LandingBack, CheekBackTop), d.Stored(P6));
    d.Line(BuildPen, Dstar, P6);
    d.Dots(BuildPen, MarkBrush, {StoredXY(LandingBack, CheekBackTop), d.Stored(P6)});
    d.Labels(16, Times, Regular, {{P6, -6, 4, "6"}});
    ParallelSign(StoredXY(LandingBack, CheekBackTop), 25, 20);
}
// The shadow of a riser's top right corner: the rays to it (`to`) from the
// shadow before it (`from`, or the first riser's foot) and from the corner
// (over the entry foot at the level of top, its mark markBelow lower), and
// the number of `to` (its place and text).
struct TopCornerShadow {
    int from, to, foot, top;
    double markBelow;
    TableLabel number;
};
constexpr TopCornerShadow FirstTopCorner = {Right1, P7, Right1, RightTop1, 0, {P7, -4, 4, "7"}};
constexpr TopCornerShadow SecondTopCorner = {P8, P9, Right2, RightTop2, 0, {P9, -4, 4, "9"}};
constexpr TopCornerShadow ThirdTopCorner = {P10, P11, Right3, RightTop3, ThirdTopMarkBelow, {P11, -6, 4, "11"}};
void TopCornerRays(const TopCornerShadow& e) {
    const Pt corner = StoredXY(e.foot, e.top);
    d.Line(RayPen, e.from, e.to);
    d.Line(RayPen, corner, d.Stored(e.to));
    d.Dots(BuildPen, MarkBrush, {{e.from, 0, 0}, {e.to, 0, 0}, {corner, 0, e.markBelow}});
    d.Labels(16, Times, Regular, {e.number});
}
void FlightShadowRight1() { TopCornerRays(FirstTopCorner); }
// The shadow of a riser's right edge on the ground: the ray from its foot
// to the shadow `to` and the shadow's line on from `from`, the number of
// `to` (its place and text).
struct RiserEdgeShadow {
    int foot, from, to;
    TableLabel number;
};
constexpr RiserEdgeShadow SecondRiserEdge = {Right2, P7, P8, {P8, -4, 4, "8"}};
constexpr RiserEdgeShadow ThirdRiserEdge = {Right3, P9, P10, {P10, -6, 4, "10"}};
void RiserEdgeShadowOnGround(const RiserEdgeShadow& e) {
    d.Line(RayPen, e.foot, e.to);
    d.Line(BuildPen, e.from, e.to);
    d.Dots(BuildPen, MarkBrush, {e.foot, e.from, e.to});
    d.Labels(16, Times, Regular, {e.number});
}
void FlightShadowRight2() { RiserEdgeShadowOnGround(SecondRiserEdge); }
void FlightShadowRightTop2() { TopCornerRays(SecondTopCorner); }
void FlightShadowRight3() { RiserEdgeShadowOnGround(ThirdRiserEdge); }
void FlightShadowRightTop3() { TopCornerRays(ThirdTopCorner); }
void FlightShadowBack() {
    d.Line(RayPen, RightBack, P12);
    Select(BuildPen);
    d.Line(P11, P12);
    d.Line(StoredXY(RightBack, RightGround), d.Stored(P12));
    d.Dots(BuildPen, MarkBrush, {d.Stored(RightBack), d.Stored(P11), d.Stored(P12), StoredXY(RightBack, RightGround)});
    d.Labels(16, Times, Regular, {{P12, -6, 5, "12"}});
    ParallelSign(d.Stored(RightBack), 40, 50);
}
// The rays and the red construction lines that the fills cover, drawn
// again over them.
void RedLinesAgain(std::initializer_list<std::pair<Pt, Pt>> lines) {
    Select(RayPen);
    Select(MarkBrush);
    for (const auto& l : lines) d.Line(l.first, l.second);
}
void OwnShadowsFilled() {
    OwnShadowFaces(ThinPen(White));
    OwnShadowOutlines();
    RedLinesAgain({{StairA(), d.Stored(Astar)},
                   {StairC(), d.Stored(P4)},
                   {StairD(), d.Stored(Dstar)},
                   {StoredXY(Right1, RightTop1), d.Stored(P7)},
                   {d.Stored(Right2), d.Stored(P8)},
                   {StoredXY(Right2, RightTop2), d.Stored(P9)},
                   {d.Stored(Right3), d.Stored(P10)},
                   {StoredXY(Right3, RightTop3), d.Stored(P11)}});
    Select(BuildPen);
    d.Line(B, P3);
    d.Line(d.Stored(B), StoredXY(Riser1, Riser1Top));
    d.Dots(BuildPen, MarkBrush,
           {d.Stored(B),
            d.Stored(Afoot),
            StairA(),
            d.Stored(Astar),
            StairC(),
            d.Stored(P4),
            StairD(),
            d.Stored(Dstar),
            StoredXY(LandingBack, CheekBackTop),
            StoredXY(Right1, RightTop1),
            d.Stored(P7),
            d.Stored(Right2),
            d.Stored(P8),
            StoredXY(Right2, RightTop2),
            d.Stored(P9),
            d.Stored(Right3),
            d.Stored(P10),
            StoredXY(Right3, RightTop3),
            d.Stored(P11),
            d.Stored(RightBack),
            d.Stored(Right1)});
}
// The cast shadows' fills run along the outlines of the own shadows (the
// cheek's inner face, the flight's right side), which are drawn again.
void CastShadowsFilled() {
    CastShadows();
    OwnShadowOutlines();
    WidthLines();
    d.Line(StoredXY(RightBack, RightGround), d.Stored(WallEnd));
    RedLinesAgain({{StairA(), d.Stored(Astar)},
                   {StairC(), d.Stored(P4)},
                   {StairD(), d.Stored(Dstar)},
                   {d.Stored(Afoot), d.Stored(P1)},
                   {StoredXY(LandingBack, CheekBackTop), d.Stored(P6)},
                   {StoredXY(P1, P2), d.Stored(Astar)},
                   {StoredXY(Right1, RightTop1), d.Stored(P7)},
                   {d.Stored(Right2), d.Stored(P8)},
                   {StoredXY(Right2, RightTop2), d.Stored(P9)},
                   {d.Stored(Right3), d.Stored(P10)},
                   {StoredXY(Right3, RightTop3), d.Stored(P11)},
                   {d.Stored(RightBack), d.Stored(P12)},
                   {d.Stored(Right1), d.Stored(P7)},
                   {d.Stored(P8), d.Stored(P9)},
                   {d.Stored(P10), d.Stored(P11)}});
    d.Line(BuildPen, B, P3);
    d.Dots(BuildPen, MarkBrush,
           {d.Stored(Afoot),
            StairA(),
            d.Stored(P1),
            StoredXY(P1, P2),
            d.Stored(B),
            d.Stored(Astar),
            d.Stored(P3),
            StairC(),
            d.Stored(P4),
            d.Stored(Tread3),
            d.Stored(P5),
            StairD(),
            d.Stored(Dstar),
            d.Stored(P6),
            StoredXY(LandingBack, CheekBackTop),
            StoredXY(Right1, RightTop1),
            d.Stored(P7),
            d.Stored(Right2),
            d.Stored(P8),
            StoredXY(Right2, RightTop2),
            d.Stored(P9),
            d.Stored(Right3),
            d.Stored(P10),
            StoredXY(Right3, RightTop3),
            d.Stored(P11),
            d.Stored(RightBack),
            d.Stored(Right1),
            d.Stored(P12)});
    d.Labels(16, Times, Regular, {{P4, -8, 4, "4"}, {P5, -8, 4, "5"}});
}
void FinishedPicture() {
    ClearScreen();
    CastShadows();
    OwnShadowFaces(OutlinePen);
    WidthLines();
    d.Line(StoredXY(RightBack, RightGround), d.Stored(WallEnd));
    d.Line(StairA(), StoredXY(CheekOut, CheekOutTop));
    d.Line(StairD(), d.Stored(CheekOutD));
    d.Path({StoredXY(LandingBack, CheekBackTop), d.Stored(CheekOutBack), d.Stored(CheekOutD),
            StoredXY(CheekOut, CheekOutTop), d.Stored(CheekOut), d.Stored(Afoot)});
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
