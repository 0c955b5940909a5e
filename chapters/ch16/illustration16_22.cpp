// Illustration 16.22: shadows of simple solids in linear perspective.
// Scene 1 (the steps of namespace sun): a right parallelepiped with two
// vanishing points and the sun behind the viewer, its cast shadow found
// point by point by the rays from L and their secondary projections from
// L1.  Scene 2 (namespace side): the same solid 460 units to the right, lit
// by rays parallel to the picture plane from the left.  Scene 3
// (CylinderAboutP to PrismWiped): a right circular cylinder about the
// principal point P built from its circumscribed prism.  Scene 4
// (CylinderInSun to CylinderShadowsFilled): its own and cast shadows with the sun behind the
// viewer; the curved stretch of the cast shadow is the shadow of the top
// circle, traced point by point.  Each scene keeps its points in design
// units in a table of its own (ch16_21.h).
#include "chapters/ch16/ch16_21.h"

#include <array>
#include <cmath>

using namespace simple_solids;

namespace simple_solids {
namespace sun_behind {
PointTable<PointCount> Points;
}  // namespace sun_behind
namespace side_lit {
PointTable<PointCount> Points;
}  // namespace side_lit
namespace cylinder_about_p {
PointTable<PointCount> Points;
double TopMinorAxis() { return (Points[PrismFront2].y - Points[PrismBack1].y) / 2; }
}  // namespace cylinder_about_p
}  // namespace simple_solids

namespace {

constexpr Pen TealEdge = ThickPen(Teal);
constexpr Pen GreyEdge = ThickPen(Grey);
constexpr Pen RedEdge = ThickPen(Red);
constexpr Brush CastBrush = ColorBrush(Grey);
constexpr Brush OwnBrush = MidGreyBrush;
// This file's own roles (the chapter's in frame.h): the horizon; the edge
// of a filled shadow, black for a cast one, grey along an own one; white to
// erase and the white of a mark; the red of the light sources' dots; the
// lines to the principal point P.
constexpr Pen HorizonPen = ThinPen(Black), ShadowEdgePen = ThinPen(Black), ShadeEdgePen = ThinPen(Grey);
constexpr Pen ToPrincipalPointPen = ThinPen(Teal);
constexpr Brush EraseBrush = ColorBrush(White), MarkBrush = ColorBrush(White), SourceBrush = ColorBrush(Red);
// The radius of a point's mark: the sources, the vanishing points and the
// parallelepiped's points; the cylinder's points.
constexpr double MarkRadius = 3, CylinderMarkRadius = 2.5;

void Indices(const View& d, std::initializer_list<TableLabel> labels) { d.Labels(13, Times, Regular, labels); }
void Marks(const View& d, std::initializer_list<int> points, double r) { d.Dots(BuildPen, MarkBrush, points, r); }
void SourceTicks(const View& d) {
    LinkTick(d, L, -1);
    LinkTick(d, L1, 1);
}

// The corners of the parallelepiped of scenes 1 and 2 (scene 2's is scene
// 1's moved right), each scene's entries: its near corner and its left,
// back and right ones, at the foot and at the top.
struct SolidCorners {
    int near, leftBase, backBase, rightBase, nearTop, leftTop, backTop, rightTop;
};
constexpr SolidCorners SunSolid = {sun_behind::Near,      sun_behind::LeftBase, sun_behind::BackBase,
                                   sun_behind::RightBase, sun_behind::NearTop,  sun_behind::LeftTop,
                                   sun_behind::BackTop,   sun_behind::RightTop};
constexpr SolidCorners SideSolid = {side_lit::Near,    side_lit::LeftBase, side_lit::BackBase, side_lit::RightBase,
                                    side_lit::NearTop, side_lit::LeftTop,  side_lit::BackTop,  side_lit::RightTop};
// The parallelepiped's edges in a scene's view, the hidden ones dashed.
void SolidEdges(const View& d, const SolidCorners& c) {
    ScenePath(d, OutlinePen,
              {c.near, c.leftBase, c.leftTop, c.backTop, c.rightTop, c.rightBase, c.near, c.nearTop, c.leftTop});
    SceneLines(d, OutlinePen, {{c.nearTop, c.rightTop}});
    ScenePath(d, HiddenPen, {c.leftBase, c.backBase, c.rightBase});
    SceneLines(d, HiddenPen, {{c.backBase, c.backTop}});
}

// ================================================= scene 1: the sun behind
namespace sun {
using namespace sun_behind;
const View d(CentredMarks, Points, Projection::Plan);

// The givens, measured at the scene's scale: the horizon's named point H;
// L right of H and below the horizon (L1 above it on the horizon); F1 left
// of H and F left of L1; the solid's near foot right of H and above L, its
// height; the left and the right foot this share of the way from F1 and
// from F to the near foot.
constexpr double SceneScale = 1.1;
constexpr Pt HorizonPoint = {10, 300};
constexpr double LRightOfH = 310 * SceneScale, LBelowHorizon = 210 * SceneScale;
constexpr double F1LeftOfH = 40 * SceneScale, FLeftOfL1 = 50 * SceneScale;
constexpr double NearRightOfH = 150 * SceneScale, NearAboveL = 50 * SceneScale;
constexpr double SolidHeight = 120 * SceneScale;
constexpr double LeftFootShare = 0.7, RightFootShare = 0.65;

// The solid, its vanishing points and the shadows of its top corners.
void Compute() {
    d.Set(H, HorizonPoint);
    d.Set(L, Points[H].x + LRightOfH, Points[H].y + LBelowHorizon);
    d.Set(L1, Points[L].x, Points[H].y);
    d.Set(F1, Points[H].x - F1LeftOfH, Points[H].y);
    d.Set(F, Points[L].x - FLeftOfL1, Points[H].y);
    d.Set(Near, Points[H].x + NearRightOfH, Points[L].y - NearAboveL);
    d.PointAt(LeftBase, F1, Near, LeftFootShare);
    d.PointAt(RightBase, F, Near, RightFootShare);
    d.Meet(BackBase, F1, d.Slope(F1, RightBase), F, d.Slope(F, LeftBase));
    d.Set(NearTop, Points[Near].x, Points[Near].y - SolidHeight);
    d.PointAt(LeftTop, F1, NearTop, LeftFootShare);
    d.PointAt(RightTop, F, NearTop, RightFootShare);
    d.Meet(BackTop, F1, d.Slope(F1, RightTop), F, d.Slope(F, LeftTop));
    PointShadow(d, NearShadow, L, NearTop, L1, Near);
    PointShadow(d, RightShadow, L, RightTop, L1, RightBase);
    PointShadow(d, BackShadow, L, BackTop, L1, BackBase);
    // Where the shadow of the top edge from RightTop passes behind the edge
    // RightBase-RightTop.
    d.Set(ShadowBehindEdge, PointAtX(d.Stored(F1), d.Slope(F1, RightShadow), Points[RightBase].x));
}

// The horizon from the window's left edge to design x 370.
void Horizon() { d.Line(HorizonPen, Pt{0, Points[H].y}, Pt{370, Points[H].y}); }

void Solid() { SolidEdges(d, SunSolid); }

void Names(double l1dx, double l1sub) {
    d.Labels(18, Times, Italic, {{H, 0, 3, "h"}, {L, 8, -7, "L"}, {L1, l1dx, 3, "L"}, {F, 4, -20, "F"}});
    Indices(d, {{L1, l1sub, 12, "1"}});
}

void ParallelepipedInSun() {
    SetCaption("    16.22   Тени  простых  тел");
    Compute();
    SelectTextColour(BlackText);
    Horizon();
    SourceTicks(d);
    d.Dots(RayPen, SourceBrush, {L1, L}, MarkRadius);
    Select(MarkBrush);
    Solid();
    SceneLines(d, BuildPen, {{BackBase, F}, {RightBase, F}, {BackTop, F}, {RightTop, F}});
    Marks(d, {F}, MarkRadius);
    Names(5, 15);
    Text16_22Page1();
}

void ShadowOfNearTop() {
    SceneLines(d, RayPen, {{L, NearTop}, {L1, Near}});
    Marks(d, {NearShadow}, 2);
}
void ShadowOfRightTop() {
    SceneLines(d, RayPen, {{L, RightTop}, {L1, RightBase}});
    Marks(d, {RightShadow}, 2);
}
void ShadowOfBackTop() {
    SceneLines(d, RayPen, {{L, BackTop}, {L1, BackBase}});
    Marks(d, {BackShadow}, 2);
}
void CastShadowOutline() { ScenePath(d, BuildPen, {BackBase, BackShadow, RightShadow, NearShadow, Near}); }

void ShadowsFilled() {
    ClearScreen();
    Select(ShadeEdgePen);
    Select(OwnBrush);
    d.Polygon({RightTop, RightBase, Near, NearTop});
    Select(ShadowEdgePen);
    Select(CastBrush);
    d.Polygon({Near, RightBase, ShadowBehindEdge, RightShadow, NearShadow});
    Solid();
    Horizon();
    SourceTicks(d);
    SceneLines(d, RayPen, {{L, NearTop}, {L1, Near}, {L, RightTop}, {L1, RightBase}});
    d.Dots(RayPen, SourceBrush, {L1, L}, MarkRadius);
    SceneLines(d, BuildPen, {{BackBase, F}, {RightBase, F}, {BackTop, F}, {RightTop, F}});
    Marks(d, {F}, MarkRadius);
    Marks(d, {NearShadow, RightShadow}, 2);
    Names(2, 12);
    Text16_22Page1();
}
}  // namespace sun

// ======================================= scene 2: rays parallel to the picture
namespace side {
using namespace side_lit;
const View d(CentredMarks, Points, Projection::Plan);

// The slope of the light's rays (the sign's line from its high end to its
// low end).
double RaySlope() { return d.Slope(SignHigh, SignLow); }

// Entry into := where the ray through entry i meets the horizontal through
// entry base.
void ParallelShadow(int into, int i, int base) { d.Set(into, Meet(d.Stored(i), RaySlope(), {0, Points[base].y}, 0)); }

// The givens: scene 1's solid moved this far to the right; the sign of the
// light's direction, a line at 45 degrees of this run from its low end,
// that end this far above L; its arrow this share of the way from the low
// end to the high, the figure placing the arrow's tip half a unit left of
// the sign's line.
constexpr double SideShift = 460;
constexpr double SignLowX = 510, SignLowAboveL = 20, SignRun = 50;
constexpr double ArrowShare = 0.35, ArrowTipLeft = 0.5;

// Scene 1's solid moved 460 units to the right, the sign, the shadows.
void Compute() {
    sun::Compute();
    const View& given = sun::d;
    for (int i : {H, L, L1}) d.Set(i, given.Stored(i));
    const auto corners = [](const SolidCorners& c) {
        return std::array{c.near, c.leftBase, c.backBase, c.rightBase, c.nearTop, c.leftTop, c.backTop, c.rightTop};
    };
    const auto from = corners(SunSolid), to = corners(SideSolid);
    for (std::size_t k = 0; k < from.size(); ++k) d.Set(to[k], given.Stored(from[k]) + Pt{SideShift, 0});
    d.Set(SignLow, SignLowX, Points[L].y - SignLowAboveL);
    d.Set(SignHigh, SignLowX - SignRun, Points[SignLow].y - SignRun);
    d.Set(SignFoot, Points[SignHigh].x, Points[SignLow].y);
    const double arrowX = (1 - ArrowShare) * Points[SignLow].x + ArrowShare * Points[SignHigh].x;
    d.Set(SignArrow1, arrowX, Points[SignLow].y);
    d.Set(SignArrow, arrowX - ArrowTipLeft, (1 - ArrowShare) * Points[SignLow].y + ArrowShare * Points[SignHigh].y);
    ParallelShadow(NearShadow, NearTop, Near);
    ParallelShadow(RightShadow, RightTop, RightBase);
    ParallelShadow(BackShadow, BackTop, BackBase);
    d.Set(ShadowCorner, Points[RightBase].x, Points[BackShadow].y);
}

void Solid() { SolidEdges(d, SideSolid); }

void ParallelepipedLitFromLeft() {
    Compute();
    SceneLines(d, RedEdge, {{SignHigh, SignLow}});
    d.Line(SignFoot, SignLow);
    Select(RayPen);
    DrawCircleNeedle(Points[SignArrow1].x, Points[SignArrow1].y, 12, 0, 0);
    DrawCircleNeedle(Points[SignArrow].x, Points[SignArrow].y, 12, RaySlope(), 0);
    // The horizon from design x 440 to the window's right edge.
    d.Line(HorizonPen, Pt{440, Points[H].y}, WindowEdge::Right);
    Select(MarkBrush);
    Solid();
    d.Labels(18, Times, Italic,
             {FreeLabel{{450, Points[H].y}, 0, 3, "h"},
              {d.Stored(SignHigh), 10, -15, "l"},
              {d.Stored(SignFoot), 8, 5, "l"}});
    d.Labels(13, Times, Regular, {{SignFoot, 17, 14, "l"}});
    Text16_22Page2();
}

void SideLitNearShadow() {
    SceneLines(d, RayPen, {{Near, NearShadow}, {NearTop, NearShadow}});
    Marks(d, {NearShadow}, 2);
}
void SideLitRightShadow() {
    SceneLines(d, RayPen, {{RightBase, RightShadow}, {RightTop, RightShadow}});
    Marks(d, {RightShadow}, 2);
}
void SideLitBackShadow() {
    SceneLines(d, RayPen, {{BackBase, BackShadow}, {BackTop, BackShadow}});
    Marks(d, {BackShadow}, 2);
}
void SideLitShadowOutline() {
    ScenePath(d, BuildPen, {Near, NearShadow, RightShadow, BackShadow, BackBase});
    Marks(d, {NearShadow, RightShadow, BackShadow}, 2);
}

void SideLitShadowsFilled() {
    Select(ErasePen);
    Select(EraseBrush);
    d.Polygon({Near, LeftBase, LeftTop, BackTop, RightTop, RightBase});
    Select(ShadowEdgePen);
    Select(CastBrush);
    d.Polygon({Near, RightBase, ShadowCorner, BackShadow, RightShadow, NearShadow});
    Select(ShadeEdgePen);
    Select(OwnBrush);
    d.Polygon({RightTop, RightBase, Near, NearTop});
    Solid();
    SceneLines(d, RayPen,
               {{Near, NearShadow},
                {NearTop, NearShadow},
                {RightBase, RightShadow},
                {RightTop, RightShadow},
                {BackBase, BackShadow},
                {BackTop, BackShadow}});
    Marks(d, {NearShadow, RightShadow, BackShadow}, 2);
}
}  // namespace side

// ======================================================== the cylinder
namespace cylinder {
using namespace cylinder_about_p;
const View d(CentredMarks, Points, Projection::Plan);

// The givens: the semi-axes of the base's ellipse; the horizon's named
// point H; L right of H and below the horizon; the base's centre O right
// of H and below the horizon; the prism's height; the angle of the third
// traced point of the top circle.  The figure places T1 a unit above its
// tangency and the right contour generator 0.6 inside the base's rim.
constexpr double BaseA = 80, BaseB = 60;
constexpr Pt HorizonPoint = {10, 250};
constexpr double LRightOfH = 600, LBelowHorizon = 280;
constexpr double ORightOfH = 200, OBelowHorizon = 200;
constexpr double PrismHeight = 350;
constexpr double ThirdPointDegrees = 58;
constexpr double T1AboveTangency = 1, RightContourInside = 0.6;

// The half-height of the ellipse of semi-axes BaseA, b about the upright
// through O at abscissa x, its radicand clamped at 0 so that a point just
// off the ellipse never turns into a NaN.
double Half(double x, double b) {
    return ClampedRoot(BaseA * BaseA - (x - Points[O].x) * (x - Points[O].x)) * b / BaseA;
}
// The point of the top ellipse on the generator through a base point at x:
// the front rule for a base point on the front half, the back rule otherwise.
double TopEllipseY(double x, bool front) {
    return front ? Points[TopCentre].y + Half(x, TopMinorAxis()) : Points[TopCentre].y - Half(x, TopMinorAxis());
}
// The point of the upright through entry i at the level of entry `level`.
Pt Plumb(int i, int level) { return {Points[i].x, Points[level].y}; }

void Compute() {
    const double a = BaseA, b = BaseB;
    d.Set(H, HorizonPoint);
    d.Set(L, Points[H].x + LRightOfH, Points[H].y + LBelowHorizon);
    d.Set(L1, Points[L].x, Points[H].y);
    d.Set(O, Points[H].x + ORightOfH, Points[H].y + OBelowHorizon);
    d.Set(P, Points[O].x, Points[H].y);
    const Crossings baseTangents = EllipseTangentsFromPoint({Points[O].x, Points[O].y}, a, b,
                                                            {Points[P].x, Points[P].y});
    d.Set(BaseTangent1, baseTangents.a);
    d.Set(BaseTangent2, baseTangents.b);
    // The circumscribed square: the sides through P and the tangent points.
    const auto level = [](int into, int through, double y) {
        d.Set(into, Meet(d.Stored(P), d.Slope(P, through), {0, y}, 0));
    };
    level(SquareFront1, BaseTangent1, Points[O].y + b);
    level(SquareFront2, BaseTangent2, Points[O].y + b);
    level(SquareBack1, BaseTangent1, Points[O].y - b);
    level(SquareBack2, BaseTangent2, Points[O].y - b);
    d.Set(PrismFront1, Points[SquareFront1].x, Points[SquareFront1].y - PrismHeight);
    d.Set(PrismFront2, Points[SquareFront2].x, Points[SquareFront1].y - PrismHeight);
    d.Set(PrismBack1, PointAtX(d.Stored(P), d.Slope(P, PrismFront1), Points[SquareBack1].x));
    d.Set(PrismBack2, PointAtX(d.Stored(P), d.Slope(P, PrismFront2), Points[SquareBack2].x));
    d.Set(TopCentre, Points[O].x, (Points[PrismBack1].y + Points[PrismFront2].y) / 2);
    d.Set(LeftContour, Points[O].x - a, Points[O].y);
    // The tangents from L1 to the base: the generators of the shadow contour.
    const Crossings contourFeet = EllipseTangentsFromPoint({Points[O].x, Points[O].y}, a, b,
                                                           {Points[L1].x, Points[L1].y});
    d.Set(T1, contourFeet.a.x, contourFeet.a.y - T1AboveTangency);
    d.Set(T2, contourFeet.b);
    d.Set(Top1, Points[T1].x, TopEllipseY(Points[T1].x, true));
    d.Set(Top2, Points[T2].x, TopEllipseY(Points[T2].x, false));
    PointShadow(d, Shadow1, L, Top1, L1, T1);
    PointShadow(d, Shadow2, L, Top2, L1, T2);
    const double t = Radians(ThirdPointDegrees);
    d.Set(Base3, Points[O].x + a * std::cos(t), Points[O].y - b * std::sin(t));
    d.Set(Top3, Points[Base3].x, TopEllipseY(Points[Base3].x, false));
    PointShadow(d, Shadow3, L, Top3, L1, Base3);
    // The right contour generator, a little inside the base's rim, at the
    // height where the line from L1 through 2* crosses it.
    d.Set(RightContour, PointAtX(d.Stored(L1), d.Slope(L1, Shadow2), Points[O].x + a - RightContourInside));
    d.Set(BaseFrontAtT1, Points[T1].x, Points[O].y + Half(Points[T1].x, b));
    d.Set(BaseBackAtT1, Points[T1].x, Points[O].y - Half(Points[T1].x, b));
    d.Set(TopFrontAtT1, Points[T1].x, TopEllipseY(Points[T1].x, true));
    d.Set(TopBackAtT1, Points[T1].x, TopEllipseY(Points[T1].x, false));
    const Crossings topTangents = EllipseTangentsFromPoint({Points[O].x, Points[TopCentre].y}, a, TopMinorAxis(),
                                                           {Points[P].x, Points[P].y});
    d.Set(TopTangent1, topTangents.a);
    d.Set(TopTangent2, topTangents.b);
}

void BaseEllipse() { d.Ellipse(O, BaseA, BaseB); }
void TopEllipse() { d.Ellipse(TopCentre, BaseA, TopMinorAxis()); }

// The halves of the ellipse about `centre` (O or TopCentre) of minor
// semi-axis b between its contour ends at the x of the two contour
// generators.
void FrontHalf(int centre, double b, bool upper) {
    const Pt right = Plumb(RightContour, centre), left = Plumb(LeftContour, centre);
    if (upper) d.Arc(d.Stored(centre), BaseA, std::fabs(b), right, left);
    else d.Arc(d.Stored(centre), BaseA, std::fabs(b), left, right);
}

void ContourGenerators() {
    Select(OutlinePen);
    for (int g : {LeftContour, RightContour}) d.Line(Plumb(g, O), Plumb(g, TopCentre));
}

// The cylinder's outline: visible halves and contour generators, then the
// hidden halves dashed.
void CylinderContour() {
    Select(OutlinePen);
    FrontHalf(TopCentre, TopMinorAxis(), true);
    FrontHalf(O, BaseB, false);
    ContourGenerators();
    Select(HiddenPen);
    FrontHalf(TopCentre, TopMinorAxis(), false);
    FrontHalf(O, BaseB, true);
}

// Ticks of 5 units either side of the axis at the levels of the tangent
// points.
void AxisTicks() {
    Select(BuildPen);
    for (int i : {TopTangent1, BaseTangent1}) d.Tick(Plumb(O, i), -5, 0, 5, 0);
}

// White marks on the axis at the levels of the entries given.
void CentreMarks(std::initializer_list<int> levels, double r) {
    Select(BuildPen);
    Select(MarkBrush);
    for (int i : levels) d.Dots({Plumb(O, i)}, r);
}

void NumberIndices(std::initializer_list<TableLabel> labels) { d.Labels(12, Times, Regular, labels); }
void Horizon() { d.LineAcross(HorizonPen, Points[H].y); }

void CylinderAboutP() {
    Compute();
    ClearScreen();
    Horizon();
    Select(OutlinePen);
    BaseEllipse();
    d.Dots(BuildPen, FilledBrush, {P}, MarkRadius);
    Marks(d, {O}, CylinderMarkRadius);
    d.Labels(18, Times, Italic, {{H, 0, 3, "h"}, {P, 10, 3, "P"}});
    Text16_22Page3();
}

void CircumscribedSquare() {
    ScenePath(d, TealEdge, {SquareBack1, SquareFront1, SquareFront2, SquareBack2, SquareBack1});
    Select(OutlinePen);
    BaseEllipse();
    SceneLines(d, ToPrincipalPointPen, {{P, BaseTangent1}, {P, BaseTangent2}});
    Marks(d, {BaseTangent1, BaseTangent2}, CylinderMarkRadius);
    CentreMarks({SquareFront1, SquareBack1}, CylinderMarkRadius);
    Marks(d, {O}, MarkRadius);
}

void PrismEdges() {
    SceneLines(d, TealEdge, {{SquareFront1, PrismFront1}, {SquareFront2, PrismFront2}});
    ScenePath(d, TealEdge, {PrismFront1, PrismBack1, SquareBack1});
    ScenePath(d, TealEdge, {PrismFront2, PrismBack2, SquareBack2});
    SceneLines(d, TealEdge, {{PrismFront1, PrismFront2}, {PrismBack1, PrismBack2}});
    SceneLines(d, ToPrincipalPointPen, {{PrismBack1, P}, {PrismBack2, P}});
}

void CylinderOutline() {
    Select(OutlinePen);
    TopEllipse();
    CentreMarks({TopCentre}, CylinderMarkRadius);
    Marks(d, {TopTangent1, TopTangent2}, CylinderMarkRadius);
    CentreMarks({PrismFront1, PrismBack2}, CylinderMarkRadius);
}

void PrismWiped() {
    Select(ErasePen);
    Select(EraseBrush);
    // The two centre marks wiped: the top one of radius 2.5, the base one of 3.
    d.Dot(TopCentre, CylinderMarkRadius);
    d.Dot(O, MarkRadius);
    ContourGenerators();
    Select(CentrePen);
    // The axis from O to 10 units above the top's centre.
    d.Line({O, 0, 0}, {TopCentre, 0, -10});
    AxisTicks();
    CentreMarks({PrismBack1, SquareBack1}, CylinderMarkRadius);
}

void CylinderInSun() {
    ClearScreen();
    Horizon();
    SourceTicks(d);
    d.Dots(RayPen, SourceBrush, {L, L1}, MarkRadius);
    CylinderContour();
    Select(CentrePen);
    d.Line(O, TopCentre);
    AxisTicks();
    d.Labels(18, Times, Italic, {{H, 0, 3, "h"}, {L, 10, -8, "L"}, {L1, 10, 3, "L"}});
    Indices(d, {{L1, 22, 11, "1"}});
    Text16_22Page4();
}

void TangentRaysFromL1() {
    SceneLines(d, RayPen, {{L1, T1}, {L1, T2}});
    Marks(d, {T1, T2}, CylinderMarkRadius);
    d.Labels(16, Times, Regular, {{T1, 2, 5, "1"}, {T2, 2, 5, "2"}});
    NumberIndices({{T1, 9, 13, "1"}, {T2, 11, 13, "1"}});
}

void ShadowGeneratorT1() {
    SceneLines(d, BuildPen, {{T1, Top1}});
    SceneLines(d, HiddenPen, {{T2, Top2}});
    Marks(d, {T1, T2, Top1, Top2}, CylinderMarkRadius);
    d.Labels(16, Times, Regular, {{Top1, -2, -20, "1"}, {Top2, -4, -20, "2"}});
}

void RaysToTopTangents() {
    SceneLines(d, RayPen, {{L, Top1}, {L, Top2}});
    Marks(d, {Top1, Top2, Shadow1, Shadow2}, CylinderMarkRadius);
    d.Labels(16, Times, Regular, {{Shadow1, 12, -5, "1*"}, {Shadow2, -4, -20, "2*"}});
}

void RayFromL1To3() {
    SceneLines(d, RayPen, {{L1, Base3}});
    Marks(d, {Base3}, CylinderMarkRadius);
    d.Labels(16, Times, Regular, {{Base3, -4, 4, "3"}});
    NumberIndices({{Base3, 5, 12, "1"}});
}

void Generator3() {
    SceneLines(d, BuildPen, {{Base3, Top3}});
    Marks(d, {Top3, Base3}, CylinderMarkRadius);
    d.Labels(16, Times, Regular, {{Top3, -4, -20, "3"}});
}

void RayFromLTo3() {
    SceneLines(d, RayPen, {{L, Top3}});
    Marks(d, {Top3, Shadow3}, CylinderMarkRadius);
    d.Labels(16, Times, Regular, {{Shadow3, -7, 5, "3*"}});
}

// The shadow of the top circle from 1* to 2*, point by point: lines from L1
// through the points of the chord 1_1-2_1 meet the base in the points of
// the generators facing L1; the rays through their top points fall on
// those lines.  Then the straight stretches of the contour close the region.
std::array<Pt, ShadowContourPoints> ShadowOfTopCircle() {
    std::array<Pt, ShadowContourPoints> contour;
    // The chord is taken in TopCircleShadowEnd equal steps.
    constexpr double chordStepShare = 1.0 / TopCircleShadowEnd;
    const Pt step = (d.Stored(T1) - d.Stored(T2)) * chordStepShare;
    // Its points sampled on the design grid, as the cylinder's ellipses are.
    contour[0] = WholeDesignUnits(d.Stored(Shadow1));
    for (int k = 1; k < TopCircleShadowEnd; ++k) {
        const double chordX = Points[T1].x - k * step.x;
        const double chordY = Points[T1].y - k * step.y;
        const double raySlope = Slope({Points[L1].x, Points[L1].y}, {chordX, chordY});
        const Crossings baseCrossings = LineMeetsEllipse({Points[O].x, Points[O].y}, BaseA, BaseB,
                                                         {Points[L1].x, Points[L1].y}, raySlope);
        const double baseX = baseCrossings.a.x;
        const double topY = TopEllipseY(baseX, baseCrossings.a.y >= Points[O].y);
        const double topRaySlope = Slope({Points[L].x, Points[L].y}, {baseX, topY});
        contour[k] = WholeDesignUnits(Meet(d.Stored(L1), raySlope, d.Stored(L), topRaySlope));
    }
    const Pt tail[] = {d.Stored(Shadow2), d.Stored(RightContour), Plumb(RightContour, O), d.Stored(T1)};
    for (int i = 0; i < 4; ++i) contour[TopCircleShadowEnd + i] = WholeDesignUnits(tail[i]);
    return contour;
}

void TopCircleShadowTraced() {
    const std::array<Pt, ShadowContourPoints> contour = ShadowOfTopCircle();
    Select(BuildPen);
    d.Path(contour.data(), TopCircleShadowEnd + 1);
    d.Line(Shadow2, RightContour);
    d.Line(T1, Shadow1);
    Marks(d, {Shadow3, Shadow1, Shadow2}, CylinderMarkRadius);
}

void CylinderShadowsFilled() {
    Select(ShadowEdgePen);
    Select(OwnBrush);
    d.Polygon(ShadowOfTopCircle(), PolygonOutline::NotDrawn);
    Select(GreyEdge);
    d.Line({T1, 0, 0}, {Shadow1, -1, 0});
    d.Line(T1, Top1);
    Select(ShadeEdgePen);
    Select(CastBrush);
    d.Chord(d.Stored(O), BaseA, BaseB, d.Stored(BaseFrontAtT1), d.Stored(BaseBackAtT1));
    d.Chord(d.Stored(TopCentre), BaseA, std::fabs(TopMinorAxis()), d.Stored(TopBackAtT1), d.Stored(TopFrontAtT1));
    // The own shadow of the cylinder between the generator through T1 and
    // the right contour generator.
    d.Rectangle(Plumb(T1, O), Plumb(RightContour, TopCentre));
    CylinderContour();
    SceneLines(d, RayPen, {{L, Top3}, {L, Top1}, {L, Top2}, {L1, T1}, {L1, T2}, {L1, Base3}});
    Horizon();
    Marks(d, {Shadow3, Top3, Base3, Shadow2, Shadow1, Top2, Top1, T2, T1}, CylinderMarkRadius);
    d.Labels(16, Times, Regular, {{Shadow3, -7, 5, "3*"}});
}
}  // namespace cylinder

const StepRoutine Steps[] = {
    sun::ParallelepipedInSun,
    sun::ShadowOfNearTop,
    sun::ShadowOfRightTop,
    sun::ShadowOfBackTop,
    sun::CastShadowOutline,
    sun::ShadowsFilled,
    side::ParallelepipedLitFromLeft,
    side::SideLitNearShadow,
    side::SideLitRightShadow,
    side::SideLitBackShadow,
    side::SideLitShadowOutline,
    side::SideLitShadowsFilled,
    cylinder::CylinderAboutP,
    cylinder::CircumscribedSquare,
    cylinder::PrismEdges,
    cylinder::CylinderOutline,
    cylinder::PrismWiped,
    cylinder::CylinderInSun,
    cylinder::TangentRaysFromL1,
    cylinder::ShadowGeneratorT1,
    cylinder::RaysToTopTangents,
    cylinder::RayFromL1To3,
    cylinder::Generator3,
    cylinder::RayFromLTo3,
    cylinder::TopCircleShadowTraced,
    cylinder::CylinderShadowsFilled,
};

}  // namespace

namespace simple_solids::cylinder_about_p {
std::array<Pt, ShadowContourPoints> ShadowContour() { return cylinder::ShadowOfTopCircle(); }
}  // namespace simple_solids::cylinder_about_p

void Illustration16_22() { RunStep(Steps); }
