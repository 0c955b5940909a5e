// Illustration 16.14, the cylindrical niche: a half-cylinder
// cut into the wall.  The shadow of the niche's top edge falls on the
// cylinder as a quarter of a circle in the front view, that of the left
// jamb along the niche's axis.  Single rays are shown for four points of
// the top edge, one press each, then the whole curve and the filled shadow.
#include "chapters/ch16/ch16_14.h"

#include <array>

// The scene is written in the words of practice (frame.h).
namespace practice {
namespace {

constexpr Brush CastBrush = ColorBrush(LightGrey);

// The cylindrical niche: the wall's section in the plan with the jambs A'
// and B', the opening in the front view (A'', B'' its top corners), the
// shadow A* of A in the plan (on C) and in the front view, the arrows on
// the rays; the centre of C, and the niche's axis at the opening's foot and
// top in the front view.
namespace CylindricalNiche {
// clang-format off
enum : int {
    WallBackLeft, WallFrontLeft, LeftJamb, RightJamb, WallFrontRight,   // the section's corners and jambs
    OpeningBottomLeft, OpeningBottomRight, BFront, AFront,   // the opening
    AShadowPlan, AShadowFront, PlanArrow, FrontArrow,   // A* in the plan and the front view, the arrows
    CentreOfC, AxisFoot, AxisTop,   // C's centre, the axis's ends
    PointCount,
};
// clang-format on
PointTable<PointCount> P;
const View d(DesignUnitsOnPixels, P, Projection::Plan);
// The rays' ends, scaled and not truncated.
const View scaled(DesignUnits, P, Projection::Plan);
}  // namespace CylindricalNiche
using namespace CylindricalNiche;

// The scene's scale and the niche's radius R at it.
constexpr double Scale = 2.3;
constexpr double NicheRadius = 50 * Scale;
// The top edge's points whose rays are shown: EdgePoints of them, the
// first EdgeStepShare R right of A', each the same step on.
constexpr int EdgePoints = 4;
constexpr double EdgeStepShare = 0.4;
// The shadow curve's points along the top edge, CurveStepShare R apart
// from A'.
constexpr double CurveStepShare = 0.025;
// The arrows on the rays of A stand at ArrowShare of them.
constexpr double ArrowShare = 0.6;

// The edge point whose rays the next press draws.
struct State {
    int edgePoint;
};
State S;

void CylinderNichePoints() {
    using namespace CylindricalNiche;
    const double s = Scale;
    d.Set(WallBackLeft, 30, 390);
    d.Set(WallFrontLeft, P[WallBackLeft].x, P[WallBackLeft].y + 60 * s);
    d.Set(LeftJamb, P[WallFrontLeft].x + 30 * s, P[WallFrontLeft].y);
    d.Set(RightJamb, P[LeftJamb].x + 100 * s, P[WallFrontLeft].y);
    d.Set(WallFrontRight, P[RightJamb].x + 30 * s, P[RightJamb].y);
    d.Set(OpeningBottomLeft, P[LeftJamb].x, P[WallBackLeft].y - 10 * s);
    d.Set(OpeningBottomRight, P[RightJamb].x, P[OpeningBottomLeft].y);
    d.Set(BFront, P[OpeningBottomRight].x, P[OpeningBottomRight].y - 145 * s);
    d.Set(AFront, P[LeftJamb].x, P[BFront].y);
    d.Set(AShadowPlan, (P[LeftJamb].x + P[RightJamb].x) / 2, P[LeftJamb].y - NicheRadius);
    d.Set(AShadowFront, P[AShadowPlan].x, P[AFront].y + NicheRadius);
    d.Set(PlanArrow, PointAt(d.Stored(LeftJamb), d.Stored(AShadowPlan), ArrowShare));
    d.Set(FrontArrow, PointAt(d.Stored(AFront), d.Stored(AShadowFront), ArrowShare));
    // the plan's circle C of the niche, of radius R
    d.Set(CentreOfC, P[AShadowPlan].x, P[WallFrontLeft].y);
    d.Set(AxisFoot, P[AShadowPlan].x, P[OpeningBottomLeft].y);
    d.Set(AxisTop, P[AShadowPlan].x, P[BFront].y);
}

// A point of the top edge at the level of entry `level`, from its plan
// abscissa x: x scaled and not truncated (the design x moved from the
// window's left edge), its y at the entry's whole pixel.
View::Offset AtEdgeX(double x, int level) { return {Pt{0, P[level].y}, x, 0}; }

// The shadow of the top edge's point of plan abscissa x (design units): the
// plan ray of slope -1 from (x, LeftJamb.y) meets C at the larger x; in the
// front view the shadow lies xs - x below the top edge.
TracedRay EdgePointShadow(double x) {
    const Crossings onC = IntersectLineCircle({P[AShadowPlan].x, P[LeftJamb].y}, NicheRadius, {x, P[LeftJamb].y}, -1);
    return {x, onC.b, P[AFront].y + (onC.b.x - x)};
}

// The corners of the wall's section in the plan, hatched.
void TraceNicheSection() {
    d.Path({d.Stored(WallBackLeft), Pt{P[WallBackLeft].x, P[WallFrontLeft].y},
            Pt{P[WallFrontRight].x, P[WallFrontLeft].y}, Pt{P[WallFrontRight].x, P[WallBackLeft].y}});
}

// The niche in both views: the section hatched, the plan's circle cleared,
// the wall's face, the half of C behind it, the opening.
void Niche() {
    using namespace CylindricalNiche;
    Hatch(TraceNicheSection);
    Select(ErasePen);
    Select(ColorBrush(White));
    d.FilledEllipse(d.Stored(CentreOfC), NicheRadius, NicheRadius);
    d.Line(OutlinePen, WallFrontLeft, LeftJamb);
    d.EllipseArc(d.Stored(CentreOfC), NicheRadius, NicheRadius, 0, 0, FirstToSecond);  // its upper half
    d.Line(RightJamb, WallFrontRight);
    d.Path(OutlinePen, {OpeningBottomLeft, OpeningBottomRight, BFront, AFront, OpeningBottomLeft});
}

// The axis and the centre mark of C.
void AxisAndCentre() {
    using namespace CylindricalNiche;
    Select(CentrePen);
    d.Line({AxisFoot, 0, 5}, {AxisTop, 0, -5});
    Select(AxisPen);
    d.Line({CentreOfC, -10, 0}, {CentreOfC, 10, 0});
    d.Line({CentreOfC, 0, -10}, {CentreOfC, 0, 10});
}

void NicheLabels() {
    using namespace CylindricalNiche;
    d.Labels(18, Times, Italic,
             {{LeftJamb, -2, 4, "A'"}, {RightJamb, -5, 4, "B'"}, {AFront, -25, -8, "A''"}, {BFront, 8, -8, "B''"}});
}

// The link from a ray's shadow in the front view down to its plan.
void EdgePointLink(const TracedRay& ray) { d.Line(LinkPen, Pt{ray.shadow.x, ray.shadowFrontY}, ray.shadow); }
// The rays of a top-edge point and their four ends, in the ray pen.
void EdgePointRays(const TracedRay& ray) {
    const Pt frontShadow{ray.shadow.x, ray.shadowFrontY};
    Select(RayPen);
    d.Line(AtEdgeX(ray.fromX, LeftJamb), {ray.shadow, 0, 0});
    d.Line(AtEdgeX(ray.fromX, AFront), {frontShadow, 0, 0});
    // the ends of the rays on the niche scaled, not truncated
    d.Dot(AtEdgeX(ray.fromX, LeftJamb), 2.5);
    scaled.Dot(ray.shadow, 2.5);
    d.Dot(AtEdgeX(ray.fromX, AFront), 2.5);
    scaled.Dot(frontShadow, 2.5);
}

}  // namespace

TracedRay CylinderNicheEdgeRay(int n) {
    const double step = EdgeStepShare * NicheRadius;
    double x = P[LeftJamb].x + step;
    for (int i = 0; i < n; ++i) x += step;
    return EdgePointShadow(x);
}

std::array<Pt, NicheCurveSteps + 2> NicheShadowCurve() {
    std::array<Pt, NicheCurveSteps + 2> curve;
    double x = P[LeftJamb].x;
    const double step = CurveStepShare * NicheRadius;
    for (int j = 0; j <= NicheCurveSteps; ++j) {
        const TracedRay ray = EdgePointShadow(x);
        curve[j] = WholeDesignUnits({ray.shadow.x, P[AFront].y + ray.shadow.x - x});
        x += step;
    }
    curve.back() = WholeDesignUnits(d.Stored(AFront));
    return curve;
}

void CylinderNicheGiven() {
    using namespace CylindricalNiche;
    CylinderNichePoints();
    ClearScreen();
    Niche();
    AxisAndCentre();
    Select(BuildPen);
    d.Dots({LeftJamb, RightJamb, AFront, BFront});
    NicheLabels();
    Text16_14Page4();
}

void CylinderNicheRaysOfA() {
    using namespace CylindricalNiche;
    d.Line(RayPen, LeftJamb, AShadowPlan);
    d.Line(AFront, AShadowFront);
    Select(BuildPen);
    d.Dots({LeftJamb, AFront, AShadowPlan, AShadowFront});
    d.Labels(18, Times, Italic, {{AShadowFront, 8, 5, "A*"}, {AShadowPlan, 0, 4, "A*"}});
    d.Labels(13, Times, Regular, {{AShadowFront, 19, 15, "2"}, {AShadowPlan, 10, 14, "1"}});
    S.edgePoint = 0;
}

void CylinderNicheEdgePoint() {
    using namespace CylindricalNiche;
    const double x = CylinderNicheEdgeRay(S.edgePoint).fromX;
    d.Dots(RayPen, ColorBrush(Red), {AtEdgeX(x, LeftJamb), AtEdgeX(x, AFront)}, 2.5);
}

void CylinderNicheEdgePointRays() {
    using namespace CylindricalNiche;
    const TracedRay ray = CylinderNicheEdgeRay(S.edgePoint);
    EdgePointLink(ray);
    d.Line(SectionPen, LeftJamb, RightJamb);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {LeftJamb, RightJamb});
    Select(ColorBrush(Red));
    EdgePointRays(ray);
}

// The rays of the edge's next points, one a press.
void CylinderNicheNextEdgePoints() {
    using namespace CylindricalNiche;
    ++S.edgePoint;
    const TracedRay ray = CylinderNicheEdgeRay(S.edgePoint);
    EdgePointLink(ray);
    EdgePointRays(ray);
    if (S.edgePoint + 1 < EdgePoints) HoldStep();
}

void CylinderNicheEdgeShadow() {
    using namespace CylindricalNiche;
    Select(BuildPen);
    scaled.PointPath(NicheShadowCurve().data(), NicheCurveSteps + 1);
    d.Line(AxisFoot, AShadowFront);
}

void CylinderNicheShadow() {
    using namespace CylindricalNiche;
    ClearScreen();
    const auto curve = NicheShadowCurve();
    Select(ThinPen(LightGrey));
    Select(CastBrush);
    scaled.FilledPointPath(curve);
    d.Polygon({OpeningBottomLeft, AxisFoot, AxisTop, AFront});
    Select(ThinPen(Grey));
    scaled.PointPath(curve.data(), NicheCurveSteps + 1);
    d.Line(AxisFoot, AShadowFront);
    Niche();
    d.Line(RayPen, LeftJamb, AShadowPlan);
    d.Line(AFront, AShadowFront);
    DrawCircleNeedle(P[PlanArrow].x, P[PlanArrow].y, 15, -1, 0);
    DrawCircleNeedle(P[FrontArrow].x, P[FrontArrow].y, 15, 1, 0);
    AxisAndCentre();
    Select(BuildPen);
    Select(ColorBrush(White));
    d.Dots({LeftJamb, RightJamb, AFront, BFront, AShadowFront, AShadowPlan});
    NicheLabels();
    d.Labels(18, Times, Italic, {{AShadowFront, 8, 5, "A*"}, {AShadowPlan, 0, 4, "A*"}});
    d.Labels(13, Times, Regular, {{AShadowFront, 19, 15, "2"}, {AShadowPlan, 11, 14, "1"}});
    Text16_14Page4();
}

// The two radii of the quarter circle marked equal, and its radius named.
void CylinderNicheEqualRadii() {
    using namespace CylindricalNiche;
    Select(AxisPen);
    d.Tick(AxisTop, -10, 52, 10, 48);
    d.Tick(AxisTop, 58, -10, 62, 10);
    d.Labels(18, Times, Italic, {{AShadowFront, 52, -40, "R"}});
}

}  // namespace practice
