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

const Drawing d(DesignUnits);

constexpr Brush CastBrush = ColorBrush(LightGrey);

// The cylindrical niche: the wall's section in the plan with the jambs A'
// and B', the opening in the front view (A'', B'' its top corners), the
// shadow A* of A in the plan (on C) and in the front view, and the arrows on
// the rays.
namespace CylindricalNiche {
// clang-format off
enum : int {
    WallBackLeft = 0, WallFrontLeft, LeftJamb, RightJamb = 5, WallFrontRight,   // the section's corners and jambs
    OpeningBottomLeft = 10, OpeningBottomRight, BFront, AFront,   // the opening
    AShadowPlan, AShadowFront, PlanArrow = 18, FrontArrow   // A* in the plan and the front view, the arrows
};
// clang-format on
}  // namespace CylindricalNiche

// The corners of the wall's section in the plan (device pixels), hatched
// again at step 17.
std::array<POINT, 4> WallSection;

// The plan's circle C of the niche: centre (AShadowPlan.x, WallFrontLeft.y), radius R.
Pt CentreC() {
    using namespace CylindricalNiche;
    return DeviceXY(AShadowPlan, WallFrontLeft);
}

void CylinderNichePoints() {
    using namespace CylindricalNiche;
    const double s = 2.3;
    RadiusR = 50 * s;
    d.Set(WallBackLeft, 30, 390);
    d.Set(WallFrontLeft, tx[WallBackLeft], ty[WallBackLeft] + 60 * s);
    d.Set(LeftJamb, tx[WallFrontLeft] + 30 * s, ty[WallFrontLeft]);
    d.Set(RightJamb, tx[LeftJamb] + 100 * s, ty[WallFrontLeft]);
    d.Set(WallFrontRight, tx[RightJamb] + 30 * s, ty[RightJamb]);
    d.Set(OpeningBottomLeft, tx[LeftJamb], ty[WallBackLeft] - 10 * s);
    d.Set(OpeningBottomRight, tx[RightJamb], ty[OpeningBottomLeft]);
    d.Set(BFront, tx[OpeningBottomRight], ty[OpeningBottomRight] - 145 * s);
    d.Set(AFront, tx[LeftJamb], ty[BFront]);
    d.Set(AShadowPlan, (tx[LeftJamb] + tx[RightJamb]) / 2, ty[LeftJamb] - RadiusR);
    d.Set(AShadowFront, tx[AShadowPlan], ty[AFront] + RadiusR);
    d.Set(PlanArrow, 0.4 * tx[LeftJamb] + 0.6 * tx[AShadowPlan], 0.4 * ty[LeftJamb] + 0.6 * ty[AShadowPlan]);
    d.Set(FrontArrow, 0.4 * tx[AFront] + 0.6 * tx[AShadowFront], 0.4 * ty[AFront] + 0.6 * ty[AShadowFront]);
    CopyTableToDevice(0, 19);
    WallSection = {PixelPoint(DevicePt(WallBackLeft)), PixelPoint(DeviceXY(WallBackLeft, WallFrontLeft)),
                   PixelPoint(DeviceXY(WallFrontRight, WallFrontLeft)),
                   PixelPoint(DeviceXY(WallFrontRight, WallBackLeft))};
}

// The point of the top edge whose rays are shown (its plan abscissa) and
// the step to the next one; the pass over the repeated step 15.
double EdgeX, EdgeStep;
int RepeatedPasses;

// The shadow of the top edge's point of plan abscissa x (design units): the
// plan ray of slope -1 from (x, LeftJamb.y) meets C, at the larger x, in
// LastRay.shadow; in the front view the shadow lies xs - x below the top
// edge, at LastRay.shadowFrontY.
void EdgePointShadow(double x) {
    using namespace CylindricalNiche;
    const Crossings onC = IntersectLineCircle({tx[AShadowPlan], ty[LeftJamb]}, RadiusR, {x, ty[LeftJamb]}, -1);
    LastRay.fromX = x;
    LastRay.shadow = onC.b;
    LastRay.shadowFrontY = ty[AFront] + (LastRay.shadow.x - x);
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
    DrawEllipse(CurveBox::AboutDevice(CentreC(), Sx(RadiusR), Sy(RadiusR)));
    Line(OutlinePen, DevicePt(WallFrontLeft), DevicePt(LeftJamb));
    DrawEllipseArcBetweenSlopes(CentreC().x, CentreC().y, Sx(RadiusR), Sy(RadiusR), 0, 0,
                                FirstToSecond);  // its upper half
    Line(DevicePt(RightJamb), DevicePt(WallFrontRight));
    ClosedPath(OutlinePen,
               {DevicePt(OpeningBottomLeft), DevicePt(OpeningBottomRight), DevicePt(BFront), DevicePt(AFront)});
}

// The axis and the centre mark of C.
void AxisAndCentre() {
    using namespace CylindricalNiche;
    Line(CentrePen, ShiftedBy(DeviceXY(AShadowPlan, OpeningBottomLeft), 0, 5),
         ShiftedBy(DeviceXY(AShadowPlan, BFront), 0, -5));
    const Pt centreC = CentreC();
    Line(AxisPen, {centreC.x - Sx(10), centreC.y}, {centreC.x + Sx(10), centreC.y});
    Line({centreC.x, centreC.y - Sy(10)}, {centreC.x, centreC.y + Sy(10)});
}

void NicheLabels() {
    using namespace CylindricalNiche;
    Labels(18, Italic,
           {LabelNear(DevicePt(LeftJamb), -2, 4, "A'"), LabelNear(DevicePt(RightJamb), -5, 4, "B'"),
            LabelNear(DevicePt(AFront), -25, -8, "A''"), LabelNear(DevicePt(BFront), 8, -8, "B''")});
}

// The rays of the current top-edge point and their four ends.
void CurrentRays() {
    using namespace CylindricalNiche;
    const Pt plan = {Sx(EdgeX), DevicePt(LeftJamb).y}, front = {Sx(EdgeX), DevicePt(AFront).y};
    const Pt shadow = Dev(LastRay.shadow.x, LastRay.shadow.y),
             frontShadow = Dev(LastRay.shadow.x, LastRay.shadowFrontY);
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
    Dots({DevicePt(LeftJamb), DeviceXY(RightJamb, LeftJamb), DevicePt(AFront), DevicePt(BFront)});
    NicheLabels();
    Text16_14Page4();
}

void CylinderNicheRaysOfA() {
    using namespace CylindricalNiche;
    Line(RayPen, DevicePt(LeftJamb), DevicePt(AShadowPlan));
    Line(DevicePt(AFront), DevicePt(AShadowFront));
    Select(BuildPen);
    Dots({DevicePt(LeftJamb), DevicePt(AFront), DevicePt(AShadowPlan), DevicePt(AShadowFront)});
    Labels(18, Italic, {LabelNear(DevicePt(AShadowFront), 8, 5, "A*"), LabelNear(DevicePt(AShadowPlan), 0, 4, "A*")});
    Labels(13, Regular,
           {LabelNear(DevicePt(AShadowFront), 19, 15, "2"),
            LabelNear({DevicePt(AShadowFront).x, DevicePt(AShadowPlan).y}, 10, 14, "1")});
    RepeatedPasses = 0;
    EdgeStep = 0.4 * RadiusR;
    EdgeX = tx[LeftJamb] + EdgeStep;
    EdgePointShadow(EdgeX);
}

void CylinderNicheEdgePoint() {
    using namespace CylindricalNiche;
    Select(RayPen);
    Select(ColorBrush(Red));
    Dots({{Sx(EdgeX), DevicePt(LeftJamb).y}, {Sx(EdgeX), DevicePt(AFront).y}}, 2.5);
}

void CylinderNicheEdgePointRays() {
    using namespace CylindricalNiche;
    Line(LinkPen, Dev(LastRay.shadow.x, LastRay.shadowFrontY), Dev(LastRay.shadow.x, LastRay.shadow.y));
    Line(SectionPen, DevicePt(LeftJamb), DeviceXY(RightJamb, LeftJamb));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DevicePt(LeftJamb), DeviceXY(RightJamb, LeftJamb)});
    Select(RayPen);
    Select(ColorBrush(Red));
    CurrentRays();
}

void CylinderNicheNextEdgePoints() {
    using namespace CylindricalNiche;
    EdgeX += EdgeStep;
    EdgePointShadow(EdgeX);
    Line(LinkPen, Dev(LastRay.shadow.x, LastRay.shadowFrontY), Dev(LastRay.shadow.x, LastRay.shadow.y));
    Select(RayPen);
    CurrentRays();
    if (RepeatedPasses < 2) {
        ++RepeatedPasses;
        HoldStep();
    }
}

void CylinderNicheEdgeShadow() {
    using namespace CylindricalNiche;
    EdgeX = tx[LeftJamb];
    EdgeStep = 0.025 * RadiusR;
    for (int j = 0; j <= 80; ++j) {
        EdgePointShadow(EdgeX);
        NicheShadowCurve[j] = {Trunc(LastRay.shadow.x), Trunc(ty[AFront] + LastRay.shadow.x - EdgeX)};
        EdgeX += EdgeStep;
    }
    NicheShadowCurve[81] = {Trunc(tx[AFront]), Trunc(ty[AFront])};
    Select(BuildPen);
    DrawPointPathScaled(NicheShadowCurve.data(), 81);
    Line(DeviceXY(AShadowPlan, OpeningBottomLeft), DevicePt(AShadowFront));
}

void CylinderNicheShadow() {
    using namespace CylindricalNiche;
    ClearScreen();
    Select(ThinPen(LightGrey));
    Select(CastBrush);
    FillPointPathScaled(NicheShadowCurve);
    PolygonOf({DevicePt(OpeningBottomLeft), DeviceXY(AShadowFront, OpeningBottomLeft), DeviceXY(AShadowFront, AFront),
               DevicePt(AFront)});
    Select(ThinPen(Grey));
    DrawPointPathScaled(NicheShadowCurve.data(), 81);
    Line(DeviceXY(AShadowPlan, OpeningBottomLeft), DevicePt(AShadowFront));
    Niche();
    Line(RayPen, DevicePt(LeftJamb), DevicePt(AShadowPlan));
    Line(DevicePt(AFront), DevicePt(AShadowFront));
    DrawCircleNeedle(tx[PlanArrow], ty[PlanArrow], 15, -1, 0);
    DrawCircleNeedle(tx[FrontArrow], ty[FrontArrow], 15, 1, 0);
    AxisAndCentre();
    Select(BuildPen);
    Select(ColorBrush(White));
    Dots({DevicePt(LeftJamb), DeviceXY(RightJamb, LeftJamb), DevicePt(AFront), DevicePt(BFront), DevicePt(AShadowFront),
          DevicePt(AShadowPlan)});
    NicheLabels();
    Labels(18, Italic, {LabelNear(DevicePt(AShadowFront), 8, 5, "A*"), LabelNear(DevicePt(AShadowPlan), 0, 4, "A*")});
    Labels(13, Regular,
           {LabelNear(DevicePt(AShadowFront), 19, 15, "2"),
            LabelNear({DevicePt(AShadowFront).x, DevicePt(AShadowPlan).y}, 11, 14, "1")});
    Text16_14Page4();
}

// The two radii of the quarter circle marked equal, and its radius named.
void CylinderNicheEqualRadii() {
    using namespace CylindricalNiche;
    Select(AxisPen);
    const Pt top = DeviceXY(AShadowPlan, BFront);
    Tick(top, -10, 52, 10, 48);
    Tick(top, 58, -10, 62, 10);
    Labels(18, Italic, {LabelNear(DevicePt(AShadowFront), 52, -40, "R")});
}

}  // namespace practice
