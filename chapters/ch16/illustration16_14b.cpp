// Illustration 16.14, the cylindrical niche (steps 11-18): a half-cylinder
// cut into the wall.  The shadow of the niche's top edge falls on the
// cylinder as a quarter of a circle in the front view, that of the left
// jamb along the niche's axis.  Single rays are shown for four points of
// the top edge, one press each, then the whole curve and the filled shadow.
#include "chapters/ch16/ch16_14.h"

#include <array>

// The scene is written in the words of practice (frame.h).
namespace practice {

std::array<Pt, 82> NicheShadowCurve;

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

// The corners of the wall's section in the plan, hatched again at step 17.
std::array<Pt, 4> WallSection;

void CylinderNichePoints() {
    using namespace CylindricalNiche;
    const double s = 2.3;
    RadiusR = 50 * s;
    d.Set(WallBackLeft, 30, 390);
    d.Set(WallFrontLeft, P[WallBackLeft].x, P[WallBackLeft].y + 60 * s);
    d.Set(LeftJamb, P[WallFrontLeft].x + 30 * s, P[WallFrontLeft].y);
    d.Set(RightJamb, P[LeftJamb].x + 100 * s, P[WallFrontLeft].y);
    d.Set(WallFrontRight, P[RightJamb].x + 30 * s, P[RightJamb].y);
    d.Set(OpeningBottomLeft, P[LeftJamb].x, P[WallBackLeft].y - 10 * s);
    d.Set(OpeningBottomRight, P[RightJamb].x, P[OpeningBottomLeft].y);
    d.Set(BFront, P[OpeningBottomRight].x, P[OpeningBottomRight].y - 145 * s);
    d.Set(AFront, P[LeftJamb].x, P[BFront].y);
    d.Set(AShadowPlan, (P[LeftJamb].x + P[RightJamb].x) / 2, P[LeftJamb].y - RadiusR);
    d.Set(AShadowFront, P[AShadowPlan].x, P[AFront].y + RadiusR);
    d.Set(PlanArrow, 0.4 * P[LeftJamb].x + 0.6 * P[AShadowPlan].x, 0.4 * P[LeftJamb].y + 0.6 * P[AShadowPlan].y);
    d.Set(FrontArrow, 0.4 * P[AFront].x + 0.6 * P[AShadowFront].x, 0.4 * P[AFront].y + 0.6 * P[AShadowFront].y);
    // the plan's circle C of the niche, of radius R
    d.Set(CentreOfC, P[AShadowPlan].x, P[WallFrontLeft].y);
    d.Set(AxisFoot, P[AShadowPlan].x, P[OpeningBottomLeft].y);
    d.Set(AxisTop, P[AShadowPlan].x, P[BFront].y);
    WallSection = {d.Stored(WallBackLeft), Pt{P[WallBackLeft].x, P[WallFrontLeft].y},
                   Pt{P[WallFrontRight].x, P[WallFrontLeft].y}, Pt{P[WallFrontRight].x, P[WallBackLeft].y}};
}

// The point of the top edge whose rays are shown (its plan abscissa) and
// the step to the next one; the pass over the repeated step 15.
double EdgeX, EdgeStep;
// The current top-edge point at the level of entry `level`: its x scaled
// and not truncated (the design x moved from the window's left edge), its
// y at the entry's whole pixel.
View::Offset AtEdgeX(int level) { return {Pt{0, P[level].y}, EdgeX, 0}; }
int RepeatedPasses;

// The shadow of the top edge's point of plan abscissa x (design units): the
// plan ray of slope -1 from (x, LeftJamb.y) meets C, at the larger x, in
// LastRay.shadow; in the front view the shadow lies xs - x below the top
// edge, at LastRay.shadowFrontY.
void EdgePointShadow(double x) {
    using namespace CylindricalNiche;
    const Crossings onC = IntersectLineCircle({P[AShadowPlan].x, P[LeftJamb].y}, RadiusR, {x, P[LeftJamb].y}, -1);
    LastRay.fromX = x;
    LastRay.shadow = onC.b;
    LastRay.shadowFrontY = P[AFront].y + (LastRay.shadow.x - x);
}

void TraceNicheSection() { d.Path({WallSection[0], WallSection[1], WallSection[2], WallSection[3]}); }

// The niche in both views: the section hatched, the plan's circle cleared,
// the wall's face, the half of C behind it, the opening.
void Niche() {
    using namespace CylindricalNiche;
    Hatch(TraceNicheSection);
    Select(ErasePen);
    Select(ColorBrush(White));
    d.FilledEllipse(d.Stored(CentreOfC), RadiusR, RadiusR);
    d.Line(OutlinePen, WallFrontLeft, LeftJamb);
    d.EllipseArc(d.Stored(CentreOfC), RadiusR, RadiusR, 0, 0, FirstToSecond);  // its upper half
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

// The rays of the current top-edge point and their four ends.
void CurrentRays() {
    using namespace CylindricalNiche;
    const Pt frontShadow{LastRay.shadow.x, LastRay.shadowFrontY};
    d.Line(AtEdgeX(LeftJamb), {LastRay.shadow, 0, 0});
    d.Line(AtEdgeX(AFront), {frontShadow, 0, 0});
    // the ends of the rays on the niche scaled, not truncated
    d.Dot(AtEdgeX(LeftJamb), 2.5);
    scaled.Dot(LastRay.shadow, 2.5);
    d.Dot(AtEdgeX(AFront), 2.5);
    scaled.Dot(frontShadow, 2.5);
}

}  // namespace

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
    RepeatedPasses = 0;
    EdgeStep = 0.4 * RadiusR;
    EdgeX = P[LeftJamb].x + EdgeStep;
    EdgePointShadow(EdgeX);
}

void CylinderNicheEdgePoint() {
    using namespace CylindricalNiche;
    d.Dots(RayPen, ColorBrush(Red), {AtEdgeX(LeftJamb), AtEdgeX(AFront)}, 2.5);
}

void CylinderNicheEdgePointRays() {
    using namespace CylindricalNiche;
    d.Line(LinkPen, Pt{LastRay.shadow.x, LastRay.shadowFrontY}, Pt{LastRay.shadow.x, LastRay.shadow.y});
    d.Line(SectionPen, LeftJamb, RightJamb);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {LeftJamb, RightJamb});
    Select(RayPen);
    Select(ColorBrush(Red));
    CurrentRays();
}

void CylinderNicheNextEdgePoints() {
    using namespace CylindricalNiche;
    EdgeX += EdgeStep;
    EdgePointShadow(EdgeX);
    d.Line(LinkPen, Pt{LastRay.shadow.x, LastRay.shadowFrontY}, Pt{LastRay.shadow.x, LastRay.shadow.y});
    Select(RayPen);
    CurrentRays();
    if (RepeatedPasses < 2) {
        ++RepeatedPasses;
        HoldStep();
    }
}

void CylinderNicheEdgeShadow() {
    using namespace CylindricalNiche;
    EdgeX = P[LeftJamb].x;
    EdgeStep = 0.025 * RadiusR;
    for (int j = 0; j <= 80; ++j) {
        EdgePointShadow(EdgeX);
        NicheShadowCurve[j] = WholeDesignUnits({LastRay.shadow.x, P[AFront].y + LastRay.shadow.x - EdgeX});
        EdgeX += EdgeStep;
    }
    NicheShadowCurve[81] = WholeDesignUnits(d.Stored(AFront));
    Select(BuildPen);
    scaled.PointPath(NicheShadowCurve.data(), 81);
    d.Line(AxisFoot, AShadowFront);
}

void CylinderNicheShadow() {
    using namespace CylindricalNiche;
    ClearScreen();
    Select(ThinPen(LightGrey));
    Select(CastBrush);
    scaled.FilledPointPath(NicheShadowCurve);
    d.Polygon({OpeningBottomLeft, AxisFoot, AxisTop, AFront});
    Select(ThinPen(Grey));
    scaled.PointPath(NicheShadowCurve.data(), 81);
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
