// Illustration 16.22: shadows of simple solids in linear perspective.
// Scene 1 (steps 0-5): a right parallelepiped with two vanishing points and
// the sun behind the viewer, its cast shadow found point by point by the
// rays from L and their secondary projections from L1.  Scene 2 (steps
// 6-11): the same solid 460 units to the right, lit by rays parallel to the
// picture plane from the left.  Scene 3 (steps 12-16): a right circular
// cylinder about the principal point P built from its circumscribed prism.
// Scene 4 (steps 17-25): its own and cast shadows with the sun behind the
// viewer; the curved stretch of the cast shadow is the shadow of the top
// circle, traced point by point.  Each scene keeps its points in design
// units in a table of its own (ch16_21.h) and draws each at its whole
// device pixel.
#include "chapters/ch16/ch16_21.h"

#include <array>
#include <cmath>

using namespace simple_solids;

namespace simple_solids {
namespace sun_behind {
CheckedArray<double, PointCount> X{}, Y{};
}  // namespace sun_behind
namespace side_lit {
CheckedArray<double, PointCount> X{}, Y{};
}  // namespace side_lit
namespace cylinder_about_p {
CheckedArray<double, PointCount> X{}, Y{};
double TopMinorAxis;
std::array<POINT, ShadowContourPoints> ShadowContour;
}  // namespace cylinder_about_p
}  // namespace simple_solids

namespace {

constexpr Pen TealEdge = ThickPen(Teal);
constexpr Pen GreyEdge = ThickPen(Grey);
constexpr Pen RedEdge = ThickPen(Red);
constexpr Brush CastBrush = ColorBrush(Grey);
constexpr Brush OwnBrush = MidGreyBrush;

void Indices(const Drawing& d, std::initializer_list<TableLabel> labels) { d.Labels(13, Times, Regular, labels); }
void Marks(const Drawing& d, std::initializer_list<int> points, double r) {
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), points, r);
}
void SourceTicks(const Drawing& d) {
    LinkTick(d, L, -1);
    LinkTick(d, L1, 1);
}

// ================================================= scene 1: the sun behind
namespace sun {
using namespace sun_behind;
const Drawing d(DesignUnitsOnPixels, X, Y);

// The solid, its vanishing points and the shadows of its top corners.
void Compute() {
    const double s = 1.1;
    d.Set(H, 10, 300);
    d.Set(L, X[H] + 310 * s, Y[H] + 210 * s);
    d.Set(L1, X[L], Y[H]);
    d.Set(F1, X[H] - 40 * s, Y[H]);
    d.Set(F, X[L] - 50 * s, Y[H]);
    d.Set(Near, X[H] + 150 * s, Y[L] - 50 * s);
    Lerp(d, LeftBase, F1, Near, 0.7);
    Lerp(d, RightBase, F, Near, 0.65);
    d.Meet(BackBase, F1, d.Slope(F1, RightBase), F, d.Slope(F, LeftBase));
    d.Set(NearTop, X[Near], Y[Near] - 120 * s);
    Lerp(d, LeftTop, F1, NearTop, 0.7);
    Lerp(d, RightTop, F, NearTop, 0.65);
    d.Meet(BackTop, F1, d.Slope(F1, RightTop), F, d.Slope(F, LeftTop));
    PointShadow(d, NearShadow, L, NearTop, L1, Near);
    PointShadow(d, RightShadow, L, RightTop, L1, RightBase);
    PointShadow(d, BackShadow, L, BackTop, L1, BackBase);
    // Where the shadow of the top edge from RightTop passes behind the edge
    // RightBase-RightTop.
    d.Set(ShadowBehindEdge, PointAtX(d.Stored(F1), d.Slope(F1, RightShadow), X[RightBase]));
}

// The horizon from the window's left edge to design x 370.
void Horizon() { d.Line(ThinPen(Black), Pt{0, Y[H]}, Pt{370, Y[H]}); }

void Solid() {
    ScenePath(d, OutlinePen, {Near, LeftBase, LeftTop, BackTop, RightTop, RightBase, Near, NearTop, LeftTop});
    SceneLines(d, OutlinePen, {{NearTop, RightTop}});
    ScenePath(d, HiddenPen, {LeftBase, BackBase, RightBase});
    SceneLines(d, HiddenPen, {{BackBase, BackTop}});
}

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
    d.Dots(ThinPen(Red), ColorBrush(Red), {L1, L}, 3);
    Select(ColorBrush(White));
    Solid();
    SceneLines(d, ThinPen(DarkBlue), {{BackBase, F}, {RightBase, F}, {BackTop, F}, {RightTop, F}});
    Marks(d, {F}, 3);
    Names(5, 15);
    Text16_22Page1();
}

void ShadowOfNearTop() {
    SceneLines(d, ThinPen(Red), {{L, NearTop}, {L1, Near}});
    Marks(d, {NearShadow}, 2);
}
void ShadowOfRightTop() {
    SceneLines(d, ThinPen(Red), {{L, RightTop}, {L1, RightBase}});
    Marks(d, {RightShadow}, 2);
}
void ShadowOfBackTop() {
    SceneLines(d, ThinPen(Red), {{L, BackTop}, {L1, BackBase}});
    Marks(d, {BackShadow}, 2);
}
void CastShadowOutline() { ScenePath(d, ThinPen(DarkBlue), {BackBase, BackShadow, RightShadow, NearShadow, Near}); }

void ShadowsFilled() {
    ClearScreen();
    Select(ThinPen(Grey));
    Select(OwnBrush);
    d.Polygon({RightTop, RightBase, Near, NearTop});
    Select(ThinPen(Black));
    Select(CastBrush);
    d.Polygon({Near, RightBase, ShadowBehindEdge, RightShadow, NearShadow});
    Solid();
    Horizon();
    SourceTicks(d);
    SceneLines(d, ThinPen(Red), {{L, NearTop}, {L1, Near}, {L, RightTop}, {L1, RightBase}});
    d.Dots(ThinPen(Red), ColorBrush(Red), {L1, L}, 3);
    SceneLines(d, ThinPen(DarkBlue), {{BackBase, F}, {RightBase, F}, {BackTop, F}, {RightTop, F}});
    Marks(d, {F}, 3);
    Marks(d, {NearShadow, RightShadow}, 2);
    Names(2, 12);
    Text16_22Page1();
}
}  // namespace sun

// ======================================= scene 2: rays parallel to the picture
namespace side {
using namespace side_lit;
const Drawing d(DesignUnitsOnPixels, X, Y);

// The slope of the light's rays (the sign's line from its high end to its
// low end).
double RaySlope;

// Entry into := where the ray through entry i meets the horizontal through
// entry base.
void ParallelShadow(int into, int i, int base) { d.Set(into, IntersectLines(d.Stored(i), RaySlope, {0, Y[base]}, 0)); }

// Scene 1's solid moved 460 units to the right, the sign, the shadows.
void Compute() {
    sun::Compute();
    const Drawing& given = sun::d;
    for (int i : {H, L, L1}) d.Set(i, given.Stored(i));
    struct Moved {
        int from, to;
    };
    for (const Moved& m : {Moved{sun_behind::Near, Near}, Moved{sun_behind::LeftBase, LeftBase},
                           Moved{sun_behind::BackBase, BackBase}, Moved{sun_behind::RightBase, RightBase},
                           Moved{sun_behind::NearTop, NearTop}, Moved{sun_behind::LeftTop, LeftTop},
                           Moved{sun_behind::BackTop, BackTop}, Moved{sun_behind::RightTop, RightTop}})
        d.Set(m.to, given.Stored(m.from) + Pt{460, 0});
    d.Set(SignLow, 510, Y[L] - 20);
    d.Set(SignHigh, 460, Y[SignLow] - 50);
    d.Set(SignFoot, X[SignHigh], Y[SignLow]);
    RaySlope = d.Slope(SignHigh, SignLow);
    d.Set(SignArrow1, 0.65 * X[SignLow] + 0.35 * X[SignHigh], Y[SignLow]);
    d.Set(SignArrow, 0.65 * X[SignLow] + 0.35 * X[SignHigh] - 0.5, 0.65 * Y[SignLow] + 0.35 * Y[SignHigh]);
    ParallelShadow(NearShadow, NearTop, Near);
    ParallelShadow(RightShadow, RightTop, RightBase);
    ParallelShadow(BackShadow, BackTop, BackBase);
    d.Set(ShadowCorner, X[RightBase], Y[BackShadow]);
}

void Solid() {
    ScenePath(d, OutlinePen, {Near, LeftBase, LeftTop, BackTop, RightTop, RightBase, Near, NearTop, LeftTop});
    SceneLines(d, OutlinePen, {{NearTop, RightTop}});
    ScenePath(d, HiddenPen, {LeftBase, BackBase, RightBase});
    SceneLines(d, HiddenPen, {{BackBase, BackTop}});
}

void ParallelepipedLitFromLeft() {
    Compute();
    SceneLines(d, RedEdge, {{SignHigh, SignLow}});
    d.Line(SignFoot, SignLow);
    Select(ThinPen(Red));
    DrawCircleNeedle(X[SignArrow1], Y[SignArrow1], 12, 0, 0);
    DrawCircleNeedle(X[SignArrow], Y[SignArrow], 12, RaySlope, 0);
    // The horizon from design x 440 to the window's right edge.
    LineToRightEdge(ThinPen(Black), d.At(Pt{440, Y[H]}));
    Select(ColorBrush(White));
    Solid();
    d.Labels(18, Times, Italic,
             {FreeLabel{{450, Y[H]}, 0, 3, "h"}, {d.Stored(SignHigh), 10, -15, "l"}, {d.Stored(SignFoot), 8, 5, "l"}});
    d.Labels(13, Times, Regular, {{SignFoot, 17, 14, "l"}});
    Text16_22Page2();
}

void SideLitNearShadow() {
    SceneLines(d, ThinPen(Red), {{Near, NearShadow}, {NearTop, NearShadow}});
    Marks(d, {NearShadow}, 2);
}
void SideLitRightShadow() {
    SceneLines(d, ThinPen(Red), {{RightBase, RightShadow}, {RightTop, RightShadow}});
    Marks(d, {RightShadow}, 2);
}
void SideLitBackShadow() {
    SceneLines(d, ThinPen(Red), {{BackBase, BackShadow}, {BackTop, BackShadow}});
    Marks(d, {BackShadow}, 2);
}
void SideLitShadowOutline() {
    ScenePath(d, ThinPen(DarkBlue), {Near, NearShadow, RightShadow, BackShadow, BackBase});
    Marks(d, {NearShadow, RightShadow, BackShadow}, 2);
}

void SideLitShadowsFilled() {
    Select(ThinPen(White));
    Select(ColorBrush(White));
    d.Polygon({Near, LeftBase, LeftTop, BackTop, RightTop, RightBase});
    Select(ThinPen(Black));
    Select(CastBrush);
    d.Polygon({Near, RightBase, ShadowCorner, BackShadow, RightShadow, NearShadow});
    Select(ThinPen(Grey));
    Select(OwnBrush);
    d.Polygon({RightTop, RightBase, Near, NearTop});
    Solid();
    SceneLines(d, ThinPen(Red),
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
const Drawing d(DesignUnitsOnPixels, X, Y);

// The semi-axes of the base's ellipse.
constexpr double BaseA = 80, BaseB = 60;

// The half-height of the ellipse of semi-axes BaseA, b about the upright
// through O at abscissa x, its radicand clamped at 0 so that a point just
// off the ellipse never turns into a NaN.
double Half(double x, double b) { return ClampedRoot(BaseA * BaseA - (x - X[O]) * (x - X[O])) * b / BaseA; }
// The point of the top ellipse on the generator through a base point at x:
// the front rule for a base point on the front half, the back rule otherwise.
double TopEllipseY(double x, bool front) {
    return front ? Y[TopCentre] + Half(x, TopMinorAxis) : Y[TopCentre] - Half(x, TopMinorAxis);
}
// The point of the upright through entry i at the level of entry `level`.
Pt Plumb(int i, int level) { return {X[i], Y[level]}; }

void Compute() {
    const double a = BaseA, b = BaseB;
    d.Set(H, 10, 250);
    d.Set(L, X[H] + 600, Y[H] + 280);
    d.Set(L1, X[L], Y[H]);
    d.Set(O, X[H] + 200, Y[H] + 200);
    d.Set(P, X[O], Y[H]);
    const Crossings baseTangents = EllipseTangentsFromPoint(X[O], Y[O], a, b, X[P], Y[P]);
    d.Set(BaseTangent1, baseTangents.a);
    d.Set(BaseTangent2, baseTangents.b);
    // The circumscribed square: the sides through P and the tangent points.
    const auto level = [](int into, int through, double y) {
        d.Set(into, IntersectLines(d.Stored(P), d.Slope(P, through), {0, y}, 0));
    };
    level(SquareFront1, BaseTangent1, Y[O] + b);
    level(SquareFront2, BaseTangent2, Y[O] + b);
    level(SquareBack1, BaseTangent1, Y[O] - b);
    level(SquareBack2, BaseTangent2, Y[O] - b);
    d.Set(PrismFront1, X[SquareFront1], Y[SquareFront1] - 350);
    d.Set(PrismFront2, X[SquareFront2], Y[SquareFront1] - 350);
    d.Set(PrismBack1, PointAtX(d.Stored(P), d.Slope(P, PrismFront1), X[SquareBack1]));
    d.Set(PrismBack2, PointAtX(d.Stored(P), d.Slope(P, PrismFront2), X[SquareBack2]));
    TopMinorAxis = (Y[PrismFront2] - Y[PrismBack1]) / 2;
    d.Set(TopCentre, X[O], (Y[PrismBack1] + Y[PrismFront2]) / 2);
    d.Set(LeftContour, X[O] - a, Y[O]);
    // The tangents from L1 to the base: the generators of the shadow contour.
    const Crossings contourFeet = EllipseTangentsFromPoint(X[O], Y[O], a, b, X[L1], Y[L1]);
    d.Set(T1, contourFeet.a.x, contourFeet.a.y - 1);
    d.Set(T2, contourFeet.b);
    d.Set(Top1, X[T1], TopEllipseY(X[T1], true));
    d.Set(Top2, X[T2], TopEllipseY(X[T2], false));
    PointShadow(d, Shadow1, L, Top1, L1, T1);
    PointShadow(d, Shadow2, L, Top2, L1, T2);
    const double t = Radians(58);
    d.Set(Base3, X[O] + a * std::cos(t), Y[O] - b * std::sin(t));
    d.Set(Top3, X[Base3], TopEllipseY(X[Base3], false));
    PointShadow(d, Shadow3, L, Top3, L1, Base3);
    // The right contour generator, a little inside the base's rim, at the
    // height where the line from L1 through 2* crosses it.
    d.Set(RightContour, PointAtX(d.Stored(L1), d.Slope(L1, Shadow2), X[O] + a - 0.6));
    d.Set(BaseFrontAtT1, X[T1], Y[O] + Half(X[T1], b));
    d.Set(BaseBackAtT1, X[T1], Y[O] - Half(X[T1], b));
    d.Set(TopFrontAtT1, X[T1], TopEllipseY(X[T1], true));
    d.Set(TopBackAtT1, X[T1], TopEllipseY(X[T1], false));
    const Crossings topTangents = EllipseTangentsFromPoint(X[O], Y[TopCentre], a, TopMinorAxis, X[P], Y[P]);
    d.Set(TopTangent1, topTangents.a);
    d.Set(TopTangent2, topTangents.b);
}

void BaseEllipse() { d.Ellipse(O, BaseA, BaseB); }
void TopEllipse() { d.Ellipse(TopCentre, BaseA, TopMinorAxis); }

// The halves of the ellipse about `centre` (O or TopCentre) of minor
// semi-axis b between its contour ends at the x of the two contour
// generators.
void FrontHalf(int centre, double b, bool upper) {
    const CurveBox box = d.BoxAbout(centre, BaseA, std::fabs(b));
    const Pt right = d.At(Plumb(RightContour, centre)), left = d.At(Plumb(LeftContour, centre));
    if (upper) DrawArc(box, right, left);
    else DrawArc(box, left, right);
}

void ContourGenerators() {
    Select(OutlinePen);
    for (int g : {LeftContour, RightContour}) d.Line(Plumb(g, O), Plumb(g, TopCentre));
}

// The cylinder's outline: visible halves and contour generators, then the
// hidden halves dashed.
void CylinderContour() {
    Select(OutlinePen);
    FrontHalf(TopCentre, TopMinorAxis, true);
    FrontHalf(O, BaseB, false);
    ContourGenerators();
    Select(HiddenPen);
    FrontHalf(TopCentre, TopMinorAxis, false);
    FrontHalf(O, BaseB, true);
}

// Ticks of 5 units either side of the axis at the levels of the tangent
// points.
void AxisTicks() {
    Select(ThinPen(DarkBlue));
    for (int i : {TopTangent1, BaseTangent1}) Tick(d.At(Plumb(O, i)), -5, 0, 5, 0);
}

// White marks on the axis at the levels of the entries given.
void CentreMarks(std::initializer_list<int> levels, double r) {
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    for (int i : levels) d.Dots({Plumb(O, i)}, r);
}

void NumberIndices(std::initializer_list<TableLabel> labels) { d.Labels(12, Times, Regular, labels); }
void Horizon() { d.LineAcross(ThinPen(Black), Y[H]); }

void CylinderAboutP() {
    Compute();
    ClearScreen();
    Horizon();
    Select(OutlinePen);
    BaseEllipse();
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {P}, 3);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {O}, 2.5);
    d.Labels(18, Times, Italic, {{H, 0, 3, "h"}, {P, 10, 3, "P"}});
    Text16_22Page3();
}

void CircumscribedSquare() {
    ScenePath(d, TealEdge, {SquareBack1, SquareFront1, SquareFront2, SquareBack2, SquareBack1});
    Select(OutlinePen);
    BaseEllipse();
    SceneLines(d, ThinPen(Teal), {{P, BaseTangent1}, {P, BaseTangent2}});
    Marks(d, {BaseTangent1, BaseTangent2}, 2.5);
    CentreMarks({SquareFront1, SquareBack1}, 2.5);
    Marks(d, {O}, 3);
}

void PrismEdges() {
    SceneLines(d, TealEdge, {{SquareFront1, PrismFront1}, {SquareFront2, PrismFront2}});
    ScenePath(d, TealEdge, {PrismFront1, PrismBack1, SquareBack1});
    ScenePath(d, TealEdge, {PrismFront2, PrismBack2, SquareBack2});
    SceneLines(d, TealEdge, {{PrismFront1, PrismFront2}, {PrismBack1, PrismBack2}});
    SceneLines(d, ThinPen(Teal), {{PrismBack1, P}, {PrismBack2, P}});
}

void CylinderOutline() {
    Select(OutlinePen);
    TopEllipse();
    CentreMarks({TopCentre}, 2.5);
    Marks(d, {TopTangent1, TopTangent2}, 2.5);
    CentreMarks({PrismFront1, PrismBack2}, 2.5);
}

void PrismWiped() {
    Select(ThinPen(White));
    Select(ColorBrush(White));
    // The two centre marks wiped: the top one of radius 2.5, the base one of 3.
    d.Dot(TopCentre, 2.5);
    d.Dot(O, 3);
    ContourGenerators();
    Select(CentrePen);
    // The axis from O to 10 units above the top's centre.
    Line(d.At(O), MovedBy(d.At(TopCentre), 0, -10));
    AxisTicks();
    CentreMarks({PrismBack1, SquareBack1}, 2.5);
}

void CylinderInSun() {
    ClearScreen();
    Horizon();
    SourceTicks(d);
    d.Dots(ThinPen(Red), ColorBrush(Red), {L, L1}, 3);
    CylinderContour();
    Select(CentrePen);
    d.Line(O, TopCentre);
    AxisTicks();
    d.Labels(18, Times, Italic, {{H, 0, 3, "h"}, {L, 10, -8, "L"}, {L1, 10, 3, "L"}});
    Indices(d, {{L1, 22, 11, "1"}});
    Text16_22Page4();
}

void TangentRaysFromL1() {
    SceneLines(d, ThinPen(Red), {{L1, T1}, {L1, T2}});
    Marks(d, {T1, T2}, 2.5);
    d.Labels(16, Times, Regular, {{T1, 2, 5, "1"}, {T2, 2, 5, "2"}});
    NumberIndices({{T1, 9, 13, "1"}, {T2, 11, 13, "1"}});
}

void ShadowGeneratorT1() {
    SceneLines(d, ThinPen(DarkBlue), {{T1, Top1}});
    SceneLines(d, HiddenPen, {{T2, Top2}});
    Marks(d, {T1, T2, Top1, Top2}, 2.5);
    d.Labels(16, Times, Regular, {{Top1, -2, -20, "1"}, {Top2, -4, -20, "2"}});
}

void RaysToTopTangents() {
    SceneLines(d, ThinPen(Red), {{L, Top1}, {L, Top2}});
    Marks(d, {Top1, Top2, Shadow1, Shadow2}, 2.5);
    d.Labels(16, Times, Regular, {{Shadow1, 12, -5, "1*"}, {Shadow2, -4, -20, "2*"}});
}

void RayFromL1To3() {
    SceneLines(d, ThinPen(Red), {{L1, Base3}});
    Marks(d, {Base3}, 2.5);
    d.Labels(16, Times, Regular, {{Base3, -4, 4, "3"}});
    NumberIndices({{Base3, 5, 12, "1"}});
}

void Generator3() {
    SceneLines(d, ThinPen(DarkBlue), {{Base3, Top3}});
    Marks(d, {Top3, Base3}, 2.5);
    d.Labels(16, Times, Regular, {{Top3, -4, -20, "3"}});
}

void RayFromLTo3() {
    SceneLines(d, ThinPen(Red), {{L, Top3}});
    Marks(d, {Top3, Shadow3}, 2.5);
    d.Labels(16, Times, Regular, {{Shadow3, -7, 5, "3*"}});
}

// The shadow of the top circle from 1* to 2*, point by point: lines from L1
// through the points of the chord 1_1-2_1 meet the base in the points of
// the generators facing L1; the rays through their top points fall on
// those lines.  Then the straight stretches of the contour close the region.
void ShadowOfTopCircle() {
    const Pt step = (d.Stored(T1) - d.Stored(T2)) * 0.00625;
    ShadowContour[0] = PixelPoint(d.Stored(Shadow1));
    for (int k = 1; k <= 159; ++k) {
        const double chordX = X[T1] - k * step.x;
        const double chordY = Y[T1] - k * step.y;
        const double raySlope = Slope(X[L1], Y[L1], chordX, chordY);
        const Crossings baseCrossings = IntersectLineEllipse(X[O], Y[O], BaseA, BaseB, X[L1], Y[L1], raySlope);
        const double baseX = baseCrossings.a.x;
        const double topY = TopEllipseY(baseX, baseCrossings.a.y >= Y[O]);
        const double topRaySlope = Slope(X[L], Y[L], baseX, topY);
        ShadowContour[k] = PixelPoint(IntersectLines(d.Stored(L1), raySlope, d.Stored(L), topRaySlope));
    }
    const Pt tail[] = {d.Stored(Shadow2), d.Stored(RightContour), Plumb(RightContour, O), d.Stored(T1)};
    for (int i = 0; i < 4; ++i) ShadowContour[TopCircleShadowEnd + i] = PixelPoint(tail[i]);
}

void TopCircleShadowTraced() {
    ShadowOfTopCircle();
    Select(ThinPen(DarkBlue));
    DrawPointPathScaled(ShadowContour.data(), TopCircleShadowEnd + 1);
    d.Line(Shadow2, RightContour);
    d.Line(T1, Shadow1);
    Marks(d, {Shadow3, Shadow1, Shadow2}, 2.5);
}

void CylinderShadowsFilled() {
    Select(ThinPen(Black));
    Select(OwnBrush);
    FillPointPathScaled(ShadowContour);
    Select(GreyEdge);
    Line(d.At(T1), MovedBy(d.At(Shadow1), -1, 0));
    d.Line(T1, Top1);
    Select(ThinPen(Grey));
    Select(CastBrush);
    DrawChord(d.BoxAbout(O, BaseA, BaseB), d.At(BaseFrontAtT1), d.At(BaseBackAtT1));
    DrawChord(d.BoxAbout(TopCentre, BaseA, std::fabs(TopMinorAxis)), d.At(TopBackAtT1), d.At(TopFrontAtT1));
    // The own shadow of the cylinder between the generator through T1 and
    // the right contour generator.
    d.Rectangle(Plumb(T1, O), Plumb(RightContour, TopCentre));
    CylinderContour();
    SceneLines(d, ThinPen(Red), {{L, Top3}, {L, Top1}, {L, Top2}, {L1, T1}, {L1, T2}, {L1, Base3}});
    Horizon();
    Marks(d, {Shadow3, Top3, Base3, Shadow2, Shadow1, Top2, Top1, T2, T1}, 2.5);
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

void Illustration16_22() { RunStep(Steps); }
