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

constexpr Brush CastBrush = ColorBrush(8);

// The corners of the wall's section in the plan (device pixels), hatched
// again at step 17.
std::array<POINT, 4> WallSection;

// The plan's circle C of the niche: centre (T14.x, T1.y), radius R.
Pt CentreC() { return DeviceXY(14, 1); }

void CylinderNichePoints() {
    const double s = 2.3;
    RadiusR = 50 * s;
    d.Set(0, 30, 390);
    d.Set(1, tx[0], ty[0] + 60 * s);
    d.Set(2, tx[1] + 30 * s, ty[1]);
    d.Set(5, tx[2] + 100 * s, ty[1]);
    d.Set(6, tx[5] + 30 * s, ty[5]);
    d.Set(10, tx[2], ty[0] - 10 * s);
    d.Set(11, tx[5], ty[10]);
    d.Set(12, tx[11], ty[11] - 145 * s);
    d.Set(13, tx[2], ty[12]);
    d.Set(14, (tx[2] + tx[5]) / 2, ty[2] - RadiusR);
    d.Set(15, tx[14], ty[13] + RadiusR);
    d.Set(18, 0.4 * tx[2] + 0.6 * tx[14], 0.4 * ty[2] + 0.6 * ty[14]);
    d.Set(19, 0.4 * tx[13] + 0.6 * tx[15], 0.4 * ty[13] + 0.6 * ty[15]);
    CopyTableToDevice(0, 19);
    WallSection = {PixelPoint(DevicePt(0)), PixelPoint(DeviceXY(0, 1)), PixelPoint(DeviceXY(6, 1)),
                   PixelPoint(DeviceXY(6, 0))};
}

// The point of the top edge whose rays are shown (its plan abscissa) and
// the step to the next one; the pass over the repeated step 15.
double EdgeX, EdgeStep;
int RepeatedPasses;

// The shadow of the top edge's point of plan abscissa x (design units): the
// plan ray of slope -1 from (x, T2.y) meets C, at the larger x, in
// LastRay.shadow; in the front view the shadow lies xs - x below the top
// edge, at LastRay.shadowFrontY.
void EdgePointShadow(double x) {
    const Crossings onC = IntersectLineCircle(tx[14], ty[2], RadiusR, x, ty[2], -1);
    LastRay.fromX = x;
    LastRay.shadow = onC.b;
    LastRay.shadowFrontY = ty[13] + (LastRay.shadow.x - x);
}

void TraceNicheSection() {
    TraceClosed({PixelPt(WallSection[0]), PixelPt(WallSection[1]), PixelPt(WallSection[2]), PixelPt(WallSection[3])});
}

// The niche in both views: the section hatched, the plan's circle cleared,
// the wall's face, the half of C behind it, the opening.
void Niche() {
    Hatch(TraceNicheSection);
    Select(ErasePen);
    Select(ColorBrush(14));
    DrawEllipse(CurveBox::AboutDevice(CentreC(), Sx(RadiusR), Sy(RadiusR)));
    Line(OutlinePen, DevicePt(1), DevicePt(2));
    DrawEllipseArcBetweenSlopes(CentreC().x, CentreC().y, Sx(RadiusR), Sy(RadiusR), 0, 0, FirstToSecond);   // its upper half
    Line(DevicePt(5), DevicePt(6));
    ClosedPath(OutlinePen, {DevicePt(10), DevicePt(11), DevicePt(12), DevicePt(13)});
}

// The axis and the centre mark of C.
void AxisAndCentre() {
    Line(CentrePen, ShiftedBy(DeviceXY(14, 10), 0, 5), ShiftedBy(DeviceXY(14, 12), 0, -5));
    const Pt c = CentreC();
    Line(AxisPen, {c.x - Sx(10), c.y}, {c.x + Sx(10), c.y});
    Line({c.x, c.y - Sy(10)}, {c.x, c.y + Sy(10)});
}

void NicheLabels() {
    Labels(18, 3, {LabelNear(DevicePt(2), -2, 4, "A'"), LabelNear(DevicePt(5), -5, 4, "B'"), LabelNear(DevicePt(13), -25, -8, "A''"), LabelNear(DevicePt(12), 8, -8, "B''")});
}

// The rays of the current top-edge point and their four ends.
void CurrentRays() {
    const Pt plan = {Sx(EdgeX), DevicePt(2).y}, front = {Sx(EdgeX), DevicePt(13).y};
    const Pt shadow = Dev(LastRay.shadow.x, LastRay.shadow.y), frontShadow = Dev(LastRay.shadow.x, LastRay.shadowFrontY);
    Line(plan, shadow);
    Line(front, frontShadow);
    Dots({plan, shadow, front, frontShadow}, 2.5);
}

}  // namespace

void Step11() {
    CylinderNichePoints();
    ClearScreen();
    Niche();
    AxisAndCentre();
    Select(BuildPen);
    Dots({DevicePt(2), DeviceXY(5, 2), DevicePt(13), DevicePt(12)});
    NicheLabels();
    Text16_14Page4();
}

void Step12() {
    Line(RayPen, DevicePt(2), DevicePt(14));
    Line(DevicePt(13), DevicePt(15));
    Select(BuildPen);
    Dots({DevicePt(2), DevicePt(13), DevicePt(14), DevicePt(15)});
    Labels(18, 3, {LabelNear(DevicePt(15), 8, 5, "A*"), LabelNear(DevicePt(14), 0, 4, "A*")});
    Labels(13, 0, {LabelNear(DevicePt(15), 19, 15, "2"), LabelNear({DevicePt(15).x, DevicePt(14).y}, 10, 14, "1")});
    RepeatedPasses = 0;
    EdgeStep = 0.4 * RadiusR;
    EdgeX = tx[2] + EdgeStep;
    EdgePointShadow(EdgeX);
}

void Step13() {
    Select(RayPen);
    Select(ColorBrush(9));
    Dots({{Sx(EdgeX), DevicePt(2).y}, {Sx(EdgeX), DevicePt(13).y}}, 2.5);
}

void Step14() {
    Line(LinkPen, Dev(LastRay.shadow.x, LastRay.shadowFrontY), Dev(LastRay.shadow.x, LastRay.shadow.y));
    Line(SectionPen, DevicePt(2), DeviceXY(5, 2));
    Dots(ThinPen(4), ColorBrush(14), {DevicePt(2), DeviceXY(5, 2)});
    Select(RayPen);
    Select(ColorBrush(9));
    CurrentRays();
}

void Step15() {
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

void Step16() {
    EdgeX = tx[2];
    EdgeStep = 0.025 * RadiusR;
    for (int j = 0; j <= 80; ++j) {
        EdgePointShadow(EdgeX);
        NicheShadowCurve[j] = {Trunc(LastRay.shadow.x), Trunc(ty[13] + LastRay.shadow.x - EdgeX)};
        EdgeX += EdgeStep;
    }
    NicheShadowCurve[81] = {Trunc(tx[13]), Trunc(ty[13])};
    Select(BuildPen);
    DrawPointPathScaled(NicheShadowCurve.data(), 81);
    Line(DeviceXY(14, 10), DevicePt(15));
}

void Step17() {
    ClearScreen();
    Select(ThinPen(8));
    Select(CastBrush);
    FillPointPathScaled(NicheShadowCurve);
    PolygonOf({DevicePt(10), DeviceXY(15, 10), DeviceXY(15, 13), DevicePt(13)});
    Select(ThinPen(7));
    DrawPointPathScaled(NicheShadowCurve.data(), 81);
    Line(DeviceXY(14, 10), DevicePt(15));
    Niche();
    Line(RayPen, DevicePt(2), DevicePt(14));
    Line(DevicePt(13), DevicePt(15));
    DrawCircleNeedle(tx[18], ty[18], 15, -1, 0);
    DrawCircleNeedle(tx[19], ty[19], 15, 1, 0);
    AxisAndCentre();
    Select(BuildPen);
    Select(ColorBrush(14));
    Dots({DevicePt(2), DeviceXY(5, 2), DevicePt(13), DevicePt(12), DevicePt(15), DevicePt(14)});
    NicheLabels();
    Labels(18, 3, {LabelNear(DevicePt(15), 8, 5, "A*"), LabelNear(DevicePt(14), 0, 4, "A*")});
    Labels(13, 0, {LabelNear(DevicePt(15), 19, 15, "2"), LabelNear({DevicePt(15).x, DevicePt(14).y}, 11, 14, "1")});
    Text16_14Page4();
}

// The two radii of the quarter circle marked equal, and its radius named.
void Step18() {
    Select(AxisPen);
    const Pt top = DeviceXY(14, 12);
    Tick(top, -10, 52, 10, 48);
    Tick(top, 58, -10, 62, 10);
    Labels(18, 3, {LabelNear(DevicePt(15), 52, -40, "R")});
}

}  // namespace practice
