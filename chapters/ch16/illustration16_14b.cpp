// Illustration 16.14, the cylindrical niche: a half-cylinder cut into the
// wall.  The shadow of the niche's top edge falls on the cylinder as a
// quarter of a circle in the front view, that of the left jamb along the
// niche's axis.  Single rays are shown for four points of the top edge, one
// press each, then the whole curve and the filled shadow.
#include "chapters/ch16/ch16_14.h"

#include <array>

// The scene is written in the words of practice (frame.h).
namespace practice {
namespace {

constexpr Brush CastBrush = ColorBrush(LightGrey);

// The cylindrical niche's points in space, its plan (x, y) and its front
// view (x, z) in design units: the wall's section in the plan; the jambs A
// and B, their plans A' and B' on the wall's face and their top corners
// A'' and B'' in the front view, with their feet on the ground; the
// shadow A* of A on the cylinder; the arrow on A's ray; the niche's axis at
// the opening's foot and top, its plan the centre of the plan's circle C.
// Points of the plan alone stand on the ground.
namespace CylindricalNiche {
// clang-format off
enum : int {
    WallBackLeft, WallFrontLeft, WallFrontRight,   // the section's corners
    A, B, AFoot, BFoot,   // the jambs and the opening
    AShadow, RayArrow,   // A* and the arrow on A's ray
    AxisFoot, AxisTop,   // the niche's axis
    PointCount,
};
// clang-format on
PointTable<PointCount> P;
const View plan(CentredMarks, P, Projection::Plan);
const View front(CentredMarks, P, Projection::Front);
// The rays' ends, free points scaled and not truncated.
const View scaled(DesignUnits);
}  // namespace CylindricalNiche
using namespace CylindricalNiche;

// The scene's scale and the niche's radius R at it.
constexpr double Scale = 2.3;
constexpr double NicheRadius = 50 * Scale;
// The wall's section in the plan: its back left corner, the wall's depth
// and the wall's width left of the opening and right of it, in design
// units; the opening, the diameter of the half-cylinder, and the jambs'
// height above the ground. The ground line of the front view stands
// GroundBelowWall under the plan's back line.
constexpr double WallBackLeftX = 30;
constexpr double WallBackY = 390;
constexpr double WallDepth = 60 * Scale;
constexpr double WallBesideOpening = 30 * Scale;
constexpr double OpeningWidth = 2 * NicheRadius;
constexpr double JambHeight = 145 * Scale;
constexpr double GroundBelowWall = 10 * Scale;
// The top edge's points whose rays are shown: NicheEdgeRays of them
// (ch16_14.h), the first EdgeStepShare R right of A', each the same step
// on.
constexpr double EdgeStepShare = 0.4;
// The shadow curve's points along the top edge, CurveStepShare R apart
// from A'.
constexpr double CurveStepShare = 0.025;
// The arrows on the rays of A stand at ArrowShare of them.
constexpr double ArrowShare = 0.6;

// The wall and the opening from the givens; A's shadow A* on the cylinder
// lies on the axis's plane at R behind the face and R below A, as the
// rays run at 45 degrees in both views.
void BuildCylinderNiche() {
    const double ground = WallBackY - GroundBelowWall;
    P[WallBackLeft] = Pt3{WallBackLeftX, WallBackY, ground};
    P[WallFrontLeft] = Pt3{P[WallBackLeft].x, P[WallBackLeft].y + WallDepth, ground};
    P[A] = Pt3{P[WallFrontLeft].x + WallBesideOpening, P[WallFrontLeft].y, ground};
    P[B] = Pt3{P[A].x + OpeningWidth, P[WallFrontLeft].y, ground};
    P[WallFrontRight] = Pt3{P[B].x + WallBesideOpening, P[B].y, ground};
    P[AFoot] = P[A];
    P[BFoot] = P[B];
    P[B].z = ground - JambHeight;
    P[A].z = P[B].z;
    P[AShadow] = Pt3{(P[A].x + P[B].x) / 2, P[A].y - NicheRadius, P[A].z + NicheRadius};
    const Pt planArrow = PointAt(plan.Stored(A), plan.Stored(AShadow), ArrowShare);
    const Pt frontArrow = PointAt(front.Stored(A), front.Stored(AShadow), ArrowShare);
    P[RayArrow] = Pt3{planArrow.x, planArrow.y, frontArrow.y};
    // the axis, its plan the centre of the plan's circle C of radius R
    P[AxisFoot] = Pt3{P[AShadow].x, P[WallFrontLeft].y, ground};
    P[AxisTop] = Pt3{P[AShadow].x, P[WallFrontLeft].y, P[B].z};
}

// A point of the top edge at the design height y of a view, from its plan
// abscissa x: x scaled as a length from the window's left edge, y placed
// as a point of the view is.
OffsetPoint AtEdgeX(double x, double y) { return {Pt{0, y}, x, 0}; }

// The shadow of the top edge's point of plan abscissa x (design units): the
// plan ray of slope -1 from (x, A'.y) meets C at the larger x; in the front
// view the shadow lies xs - x below the top edge.
TracedRay EdgePointShadow(double x) {
    const Crossings onC = LineMeetsCircle({P[AShadow].x, P[A].y}, NicheRadius, {x, P[A].y}, -1);
    return {x, onC.b, P[A].z + (onC.b.x - x)};
}

// The corners of the wall's section in the plan, hatched.
void TraceNicheSection() {
    plan.Path({plan.Stored(WallBackLeft), Pt{P[WallBackLeft].x, P[WallFrontLeft].y},
               Pt{P[WallFrontRight].x, P[WallFrontLeft].y}, Pt{P[WallFrontRight].x, P[WallBackLeft].y}});
}

// The niche in both views: the section hatched, the plan's circle cleared,
// the wall's face, the half of C behind it, the opening.
void Niche() {
    Hatch(TraceNicheSection);
    Select(ErasePen);
    Select(ColorBrush(White));
    plan.FilledEllipse(plan.Stored(AxisFoot), NicheRadius, NicheRadius);
    plan.Line(OutlinePen, WallFrontLeft, A);
    plan.Arc(plan.Stored(AxisFoot), NicheRadius, NicheRadius, 0, 0, FirstToSecond);  // its upper half
    plan.Line(B, WallFrontRight);
    front.Path(OutlinePen, {AFoot, BFoot, B, A, AFoot});
}

// The axis and the centre mark of C.
void AxisAndCentre() {
    front.Line(CentrePen, {AxisFoot, 0, 5}, {AxisTop, 0, -5});
    Select(AxisPen);
    plan.Line({AxisFoot, -10, 0}, {AxisFoot, 10, 0});
    plan.Line({AxisFoot, 0, -10}, {AxisFoot, 0, 10});
}

void NicheLabels() {
    plan.Labels(18, Times, Italic, {{A, -2, 4, "A'"}, {B, -5, 4, "B'"}});
    front.Labels(18, Times, Italic, {{A, -25, -8, "A''"}, {B, 8, -8, "B''"}});
}
// The names of A* in both views, its plan's index `planIndexDx` right of it.
void AShadowLabels(double planIndexDx) {
    front.Labels(18, Times, Italic, {{AShadow, 8, 5, "A*"}});
    plan.Labels(18, Times, Italic, {{AShadow, 0, 4, "A*"}});
    front.Labels(13, Times, Regular, {{AShadow, 19, 15, "2"}});
    plan.Labels(13, Times, Regular, {{AShadow, planIndexDx, 14, "1"}});
}

// The link from a ray's shadow in the front view down to its plan.
void EdgePointLink(const TracedRay& ray) { plan.Line(LinkPen, Pt{ray.shadow.x, ray.shadowFrontY}, ray.shadow); }
// The rays of a top-edge point and their four ends, in the ray pen.
void EdgePointRays(const TracedRay& ray) {
    const Pt frontShadow{ray.shadow.x, ray.shadowFrontY};
    Select(RayPen);
    plan.Line(AtEdgeX(ray.fromX, P[A].y), {ray.shadow, 0, 0});
    plan.Line(AtEdgeX(ray.fromX, P[A].z), {frontShadow, 0, 0});
    // the ends of the rays on the niche scaled, not truncated
    plan.Dot(AtEdgeX(ray.fromX, P[A].y), 2.5);
    scaled.Dot(ray.shadow, 2.5);
    plan.Dot(AtEdgeX(ray.fromX, P[A].z), 2.5);
    scaled.Dot(frontShadow, 2.5);
}

}  // namespace

TracedRay CylinderNicheEdgeRay(int n) {
    const double step = EdgeStepShare * NicheRadius;
    double x = P[A].x + step;
    for (int i = 0; i < n; ++i) x += step;
    return EdgePointShadow(x);
}

std::array<Pt, NicheCurveSteps + 2> NicheShadowCurve() {
    std::array<Pt, NicheCurveSteps + 2> curve;
    double x = P[A].x;
    const double step = CurveStepShare * NicheRadius;
    for (int j = 0; j <= NicheCurveSteps; ++j) {
        const TracedRay ray = EdgePointShadow(x);
        curve[j] = WholeDesignUnits({ray.shadow.x, P[A].z + ray.shadow.x - x});
        x += step;
    }
    curve.back() = WholeDesignUnits(front.Stored(A));
    return curve;
}

void CylinderNicheGiven() {
    BuildCylinderNiche();
    ClearScreen();
    Niche();
    AxisAndCentre();
    Select(BuildPen);
    plan.Dots({A, B});
    front.Dots({A, B});
    NicheLabels();
    Text16_14Page4();
}

void CylinderNicheRaysOfA() {
    plan.Line(RayPen, A, AShadow);
    front.Line(A, AShadow);
    Select(BuildPen);
    plan.Dots({A});
    front.Dots({A});
    plan.Dots({AShadow});
    front.Dots({AShadow});
    AShadowLabels(10);
}

void CylinderNicheEdgePoint() {
    const double x = CylinderNicheEdgeRay(0).fromX;
    plan.Dots(RayPen, ColorBrush(Red), {AtEdgeX(x, P[A].y), AtEdgeX(x, P[A].z)}, 2.5);
}

void CylinderNicheEdgePointRays() {
    const TracedRay ray = CylinderNicheEdgeRay(0);
    EdgePointLink(ray);
    plan.Line(SectionPen, A, B);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {A, B});
    Select(ColorBrush(Red));
    EdgePointRays(ray);
}

// The rays of the edge's next points, one a press.
void CylinderNicheNextEdgePoints() {
    const TracedRay ray = CylinderNicheEdgeRay(StepRepeat() + 1);
    EdgePointLink(ray);
    EdgePointRays(ray);
}

void CylinderNicheEdgeShadow() {
    Select(BuildPen);
    scaled.Path(NicheShadowCurve().data(), NicheCurveSteps + 1);
    front.Line(AxisFoot, AShadow);
}

void CylinderNicheShadow() {
    ClearScreen();
    const auto curve = NicheShadowCurve();
    Select(ThinPen(LightGrey));
    Select(CastBrush);
    scaled.Polygon(curve, PolygonOutline::NotDrawn);
    front.Polygon({AFoot, AxisFoot, AxisTop, A});
    Select(ThinPen(Grey));
    scaled.Path(curve.data(), NicheCurveSteps + 1);
    front.Line(AxisFoot, AShadow);
    Niche();
    plan.Line(RayPen, A, AShadow);
    front.Line(A, AShadow);
    DrawCircleNeedle(P[RayArrow].x, P[RayArrow].y, 15, -1, 0);
    DrawCircleNeedle(P[RayArrow].x, P[RayArrow].z, 15, 1, 0);
    AxisAndCentre();
    plan.Dots(BuildPen, ColorBrush(White), {A, B});
    front.Dots({A, B, AShadow});
    plan.Dots({AShadow});
    NicheLabels();
    AShadowLabels(11);
    Text16_14Page4();
}

// The two radii of the quarter circle marked equal, and its radius named.
void CylinderNicheEqualRadii() {
    Select(AxisPen);
    front.Tick(AxisTop, -10, 52, 10, 48);
    front.Tick(AxisTop, 58, -10, 62, 10);
    front.Labels(18, Times, Italic, {{AShadow, 52, -40, "R"}});
}

}  // namespace practice
