// Illustration 16.14, the cylindrical niche (steps 11-18): a half-cylinder
// cut into the wall.  The shadow of the niche's top edge falls on the
// cylinder as a quarter of a circle in the front view, that of the left
// jamb along the niche's axis.  Single rays are shown for four points of
// the top edge, one press each, then the whole curve and the filled shadow.
#include "chapters/ch16/ch16_14.h"

#include <array>

// The scene is written in the words of practice (frame.h).
namespace practice {

std::array<POINT, 82> NicheShadowCurve;

namespace {

constexpr Brush CastBrush = ColorBrush(LightGrey);

// The cylindrical niche: the wall's section in the plan with the jambs A'
// and B', the opening in the front view (A'', B'' its top corners), the
// shadow A* of A in the plan (on C) and in the front view, and the arrows on
// the rays.
namespace CylindricalNiche {
// clang-format off
enum : int {
    WallBackLeft, WallFrontLeft, LeftJamb, RightJamb, WallFrontRight,   // the section's corners and jambs
    OpeningBottomLeft, OpeningBottomRight, BFront, AFront,   // the opening
    AShadowPlan, AShadowFront, PlanArrow, FrontArrow,   // A* in the plan and the front view, the arrows
    PointCount,
};
// clang-format on
CheckedArray<double, PointCount> X{}, Y{};
const Drawing d(DesignUnitsOnPixels, X, Y);
// The rays' ends, scaled and not truncated.
const Drawing scaled(DesignUnits, X, Y);
}  // namespace CylindricalNiche
using namespace CylindricalNiche;

// The corners of the wall's section in the plan (device pixels), hatched
// again at step 17.
std::array<POINT, 4> WallSection;

// The plan's circle C of the niche: centre (AShadowPlan.x, WallFrontLeft.y), radius R.
Pt CentreC() {
    using namespace CylindricalNiche;
    return d.XOfYOf(AShadowPlan, WallFrontLeft);
}

void CylinderNichePoints() {
    using namespace CylindricalNiche;
    const double s = 2.3;
    RadiusR = 50 * s;
    d.Set(WallBackLeft, 30, 390);
    d.Set(WallFrontLeft, X[WallBackLeft], Y[WallBackLeft] + 60 * s);
    d.Set(LeftJamb, X[WallFrontLeft] + 30 * s, Y[WallFrontLeft]);
    d.Set(RightJamb, X[LeftJamb] + 100 * s, Y[WallFrontLeft]);
    d.Set(WallFrontRight, X[RightJamb] + 30 * s, Y[RightJamb]);
    d.Set(OpeningBottomLeft, X[LeftJamb], Y[WallBackLeft] - 10 * s);
    d.Set(OpeningBottomRight, X[RightJamb], Y[OpeningBottomLeft]);
    d.Set(BFront, X[OpeningBottomRight], Y[OpeningBottomRight] - 145 * s);
    d.Set(AFront, X[LeftJamb], Y[BFront]);
    d.Set(AShadowPlan, (X[LeftJamb] + X[RightJamb]) / 2, Y[LeftJamb] - RadiusR);
    d.Set(AShadowFront, X[AShadowPlan], Y[AFront] + RadiusR);
    d.Set(PlanArrow, 0.4 * X[LeftJamb] + 0.6 * X[AShadowPlan], 0.4 * Y[LeftJamb] + 0.6 * Y[AShadowPlan]);
    d.Set(FrontArrow, 0.4 * X[AFront] + 0.6 * X[AShadowFront], 0.4 * Y[AFront] + 0.6 * Y[AShadowFront]);
    WallSection = {PixelPoint(d.At(WallBackLeft)), PixelPoint(d.XOfYOf(WallBackLeft, WallFrontLeft)),
                   PixelPoint(d.XOfYOf(WallFrontRight, WallFrontLeft)),
                   PixelPoint(d.XOfYOf(WallFrontRight, WallBackLeft))};
}

// The point of the top edge whose rays are shown (its plan abscissa) and
// the step to the next one; the pass over the repeated step 15.
double EdgeX, EdgeStep;
// The current top-edge point's x (scaled, not truncated) at the level of
// entry `level`.
Pt AtEdgeX(int level) { return MovedBy(Pt{0, d.Y(level)}, EdgeX, 0); }
int RepeatedPasses;

// The shadow of the top edge's point of plan abscissa x (design units): the
// plan ray of slope -1 from (x, LeftJamb.y) meets C, at the larger x, in
// LastRay.shadow; in the front view the shadow lies xs - x below the top
// edge, at LastRay.shadowFrontY.
void EdgePointShadow(double x) {
    using namespace CylindricalNiche;
    const Crossings onC = IntersectLineCircle({X[AShadowPlan], Y[LeftJamb]}, RadiusR, {x, Y[LeftJamb]}, -1);
    LastRay.fromX = x;
    LastRay.shadow = onC.b;
    LastRay.shadowFrontY = Y[AFront] + (LastRay.shadow.x - x);
}

void TraceNicheSection() {
    TraceClosed({PixelPt(WallSection[0]), PixelPt(WallSection[1]), PixelPt(WallSection[2]), PixelPt(WallSection[3])});
}

// The niche in both views: the section hatched, the plan's circle cleared,
// the wall's face, the half of C behind it, the opening.
void Niche() {
    using namespace CylindricalNiche;
    Hatch(TraceNicheSection);
    Select(ErasePen);
    Select(ColorBrush(White));
    const Pt radii = d.Radii(RadiusR, RadiusR);
    DrawEllipse(CurveBox::AboutDevice(CentreC(), radii.x, radii.y));
    d.Line(OutlinePen, WallFrontLeft, LeftJamb);
    // its upper half
    DrawEllipseArcBetweenSlopes(CentreC().x, CentreC().y, radii.x, radii.y, 0, 0, FirstToSecond);
    d.Line(RightJamb, WallFrontRight);
    ClosedPath(OutlinePen, {d.At(OpeningBottomLeft), d.At(OpeningBottomRight), d.At(BFront), d.At(AFront)});
}

// The axis and the centre mark of C.
void AxisAndCentre() {
    using namespace CylindricalNiche;
    Line(CentrePen, ShiftedBy(d.XOfYOf(AShadowPlan, OpeningBottomLeft), 0, 5),
         ShiftedBy(d.XOfYOf(AShadowPlan, BFront), 0, -5));
    const Pt centreC = CentreC();
    Line(AxisPen, MovedBy(centreC, -10, 0), MovedBy(centreC, 10, 0));
    Line(MovedBy(centreC, 0, -10), MovedBy(centreC, 0, 10));
}

void NicheLabels() {
    using namespace CylindricalNiche;
    d.Labels(18, Times, Italic,
             {{LeftJamb, -2, 4, "A'"}, {RightJamb, -5, 4, "B'"}, {AFront, -25, -8, "A''"}, {BFront, 8, -8, "B''"}});
}

// The rays of the current top-edge point and their four ends.
void CurrentRays() {
    using namespace CylindricalNiche;
    const Pt plan = AtEdgeX(LeftJamb), front = AtEdgeX(AFront);
    const Pt shadow = scaled.At(LastRay.shadow), frontShadow = scaled.At(Pt{LastRay.shadow.x, LastRay.shadowFrontY});
    Line(plan, shadow);
    Line(front, frontShadow);
    Dots({plan, shadow, front, frontShadow}, 2.5);
}

}  // namespace

void CylinderNicheGiven() {
    using namespace CylindricalNiche;
    CylinderNichePoints();
    ClearScreen();
    Niche();
    AxisAndCentre();
    Select(BuildPen);
    Dots({d.At(LeftJamb), d.XOfYOf(RightJamb, LeftJamb), d.At(AFront), d.At(BFront)});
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
    Labels(13, Regular,
           {LabelNear(d.At(AShadowFront), 19, 15, "2"), LabelNear({d.X(AShadowFront), d.Y(AShadowPlan)}, 10, 14, "1")});
    RepeatedPasses = 0;
    EdgeStep = 0.4 * RadiusR;
    EdgeX = X[LeftJamb] + EdgeStep;
    EdgePointShadow(EdgeX);
}

void CylinderNicheEdgePoint() {
    using namespace CylindricalNiche;
    Select(RayPen);
    Select(ColorBrush(Red));
    Dots({AtEdgeX(LeftJamb), AtEdgeX(AFront)}, 2.5);
}

void CylinderNicheEdgePointRays() {
    using namespace CylindricalNiche;
    d.Line(LinkPen, Pt{LastRay.shadow.x, LastRay.shadowFrontY}, Pt{LastRay.shadow.x, LastRay.shadow.y});
    Line(SectionPen, d.At(LeftJamb), d.XOfYOf(RightJamb, LeftJamb));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {d.At(LeftJamb), d.XOfYOf(RightJamb, LeftJamb)});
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
    EdgeX = X[LeftJamb];
    EdgeStep = 0.025 * RadiusR;
    for (int j = 0; j <= 80; ++j) {
        EdgePointShadow(EdgeX);
        NicheShadowCurve[j] = {Trunc(LastRay.shadow.x), Trunc(Y[AFront] + LastRay.shadow.x - EdgeX)};
        EdgeX += EdgeStep;
    }
    NicheShadowCurve[81] = {Trunc(X[AFront]), Trunc(Y[AFront])};
    Select(BuildPen);
    DrawPointPathScaled(NicheShadowCurve.data(), 81);
    Line(d.XOfYOf(AShadowPlan, OpeningBottomLeft), d.At(AShadowFront));
}

void CylinderNicheShadow() {
    using namespace CylindricalNiche;
    ClearScreen();
    Select(ThinPen(LightGrey));
    Select(CastBrush);
    FillPointPathScaled(NicheShadowCurve);
    PolygonOf({d.At(OpeningBottomLeft), d.XOfYOf(AShadowFront, OpeningBottomLeft), d.XOfYOf(AShadowFront, AFront),
               d.At(AFront)});
    Select(ThinPen(Grey));
    DrawPointPathScaled(NicheShadowCurve.data(), 81);
    Line(d.XOfYOf(AShadowPlan, OpeningBottomLeft), d.At(AShadowFront));
    Niche();
    d.Line(RayPen, LeftJamb, AShadowPlan);
    d.Line(AFront, AShadowFront);
    DrawCircleNeedle(X[PlanArrow], Y[PlanArrow], 15, -1, 0);
    DrawCircleNeedle(X[FrontArrow], Y[FrontArrow], 15, 1, 0);
    AxisAndCentre();
    Select(BuildPen);
    Select(ColorBrush(White));
    Dots({d.At(LeftJamb), d.XOfYOf(RightJamb, LeftJamb), d.At(AFront), d.At(BFront), d.At(AShadowFront),
          d.At(AShadowPlan)});
    NicheLabels();
    d.Labels(18, Times, Italic, {{AShadowFront, 8, 5, "A*"}, {AShadowPlan, 0, 4, "A*"}});
    Labels(13, Regular,
           {LabelNear(d.At(AShadowFront), 19, 15, "2"), LabelNear({d.X(AShadowFront), d.Y(AShadowPlan)}, 11, 14, "1")});
    Text16_14Page4();
}

// The two radii of the quarter circle marked equal, and its radius named.
void CylinderNicheEqualRadii() {
    using namespace CylindricalNiche;
    Select(AxisPen);
    const Pt top = d.XOfYOf(AShadowPlan, BFront);
    Tick(top, -10, 52, 10, 48);
    Tick(top, 58, -10, 62, 10);
    d.Labels(18, Times, Italic, {{AShadowFront, 52, -40, "R"}});
}

}  // namespace practice
