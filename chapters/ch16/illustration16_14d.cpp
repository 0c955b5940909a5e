// Illustration 16.14, the half-column with a half-cylindrical abacus
// (steps 35-59): the column's own shadow and its shadow on the wall by the
// tangent ray 3-1-2; the shadow of the abacus's lower edge on the column by
// reverse rays from points of the column back to the edge; the abacus's
// shadow on the wall left of the column; its own shadow (point 4) and the
// shadows of its lower and upper edges on the wall by direct rays; then
// every shadow filled.
#include "chapters/ch16/ch16_14.h"

#include <algorithm>
#include <array>
#include <cmath>
#include "kit/drawing.h"

// The scene is written in the words of practice (frame.h).
namespace practice {
namespace {

const Drawing d(DesignUnits);

constexpr Brush CastBrush = ColorBrush(LightGrey);
constexpr Brush OwnBrush = MidGreyBrush;

// The point table (design units).  In the plan: the wall's left end, the
// wall's face (its y the line through the circles' centre) and its back
// right corner; the abacus's front point on Ka and the centre of K and Ka.
// In the front view: the column's contours at its foot, the abacus's lower
// edge (at the left contour's x) and its upper corners.  The tangent ray's
// points 1' (on K), 2' (on the wall), 3' (on Ka) and 1'', 2''; the point 4'
// of the abacus's own shadow, its ray's 5' on the wall and the shadows 5''
// of the lower and upper edges; the arrows on the rays 1-2 and 4-5.
// clang-format off
enum : int {
    WallLeft, WallFace, WallBackRight, AbacusFront = 4, ContourLeft = 10, ContourRight, LowerEdge, UpperLeft,
    ColumnCentre, UpperRight, P1Plan = 20, P2Plan, P3Plan, P1Front, P2Front, P4Plan, P5Plan, P5Front, P5UpperFront,
    ArrowPlan12 = 32, ArrowFront12, ArrowPlan45, ArrowFront45, ArrowUpperFront45,
};
// clang-format on

// The column's radius R and the abacus's Ra, both about ColumnCentre in the
// plan: the circles K and Ka.
double AbacusRadius;
// The reverse rays'
// angle on the column and its step; the edge point of the direct rays and
// its step; the passes over a repeated step (design units, radians).
double RayAngle, AngleStep, EdgeX, EdgeStep;
int RepeatedPasses;

// The shadow contours, in device pixels.  On the column: the shadow of the
// abacus's lower edge from A'' to 1'' (step 45), then the corners that close
// the column's shaded part and the first point again (step 57).
std::array<POINT, 142> ColumnShadow;
// On the wall right of the column: the lower edge's shadow from 3'' to two
// steps beyond 4 (step 52), its last point moved to 5'' at step 58; the
// upper edge's shadow from 5'' to the abacus's upper right corner (step 55);
// the corners that close it and the first point again (step 58).
std::array<POINT, 109> WallShadow;
constexpr int UpperEdgeFirst = 83;
// On the wall left of the column: the abacus's shadow from the column's
// contour to the abacus's end (step 47), the corner under the contour and
// the first point again (step 58).
std::array<POINT, 8> LeftWallShadow;
// The device y of A'', where the abacus's shadow crosses the column's left
// contour (step 44).
int AFrontY;
// The abacus's own shadow right of 4 on its front face (step 57).
std::array<POINT, 4> AbacusShadedFace;

void AbacusPoints() {
    const double s = 2.1;
    RadiusR = 50 * s;
    AbacusRadius = 80 * s;
    d.Set(WallLeft, 20, 490);
    d.Set(WallFace, tx[WallLeft], ty[WallLeft] - 60 * s);
    d.Set(ColumnCentre, tx[WallLeft] + 90 * s, ty[WallFace]);
    d.Set(WallBackRight, tx[ColumnCentre] + RadiusR + 70 * s, ty[WallFace] - 15 * s);
    d.Set(AbacusFront, tx[ColumnCentre], ty[WallFace] + AbacusRadius);
    d.Set(ContourLeft, tx[ColumnCentre] - RadiusR, ty[WallBackRight] - 8 * s);
    d.Set(ContourRight, tx[ColumnCentre] + RadiusR, ty[ContourLeft]);
    d.Set(LowerEdge, tx[ContourLeft], ty[ContourLeft] - 110 * s);
    d.Set(UpperLeft, tx[ColumnCentre] - AbacusRadius, ty[LowerEdge] - 25 * s);
    d.Set(UpperRight, tx[ColumnCentre] + AbacusRadius, ty[UpperLeft]);
    const double cosine = std::cos(Pi / 4), sn = std::sin(Pi / 4);
    d.Set(P1Plan, tx[ColumnCentre] + RadiusR * cosine, ty[WallFace] + RadiusR * sn);
    d.Set(P2Plan, tx[P1Plan] + (ty[P1Plan] - ty[WallFace]), ty[WallFace]);
    d.Set(P3Plan, tx[P1Plan] - (ty[AbacusFront] - ty[P1Plan]), ty[AbacusFront]);
    d.Set(P1Front, tx[P1Plan], ty[LowerEdge] + (tx[P1Plan] - tx[P3Plan]) + 1);
    d.Set(P2Front, tx[P2Plan], ty[LowerEdge] + (tx[P2Plan] - tx[P3Plan]) + 1);
    d.Set(P4Plan, tx[ColumnCentre] + AbacusRadius * cosine, ty[WallFace] + AbacusRadius * sn);
    d.Set(P5Plan, tx[P4Plan] + (ty[P4Plan] - ty[WallFace]), ty[WallFace]);
    d.Set(P5Front, tx[P5Plan], ty[LowerEdge] + (tx[P5Plan] - tx[P4Plan]));
    d.Set(P5UpperFront, tx[P5Front], ty[P5Front] - (ty[LowerEdge] - ty[UpperLeft]));
    CopyTableToDevice(0, 99);
}

// The abacus's edge point that shades the point (x, y) of the column or
// the wall: the reverse ray of slope -1 meets Ka at its smaller x.
Pt ReverseRay(double x, double y) {
    const Crossings onAbacusEdge = IntersectLineCircle({tx[ColumnCentre], ty[WallFace]}, AbacusRadius, {x, y}, -1);
    return onAbacusEdge.a;
}
// The point of the abacus's front arc at the abscissa x, and where its
// plan ray meets the wall line.
double FrontArcY(double x) {
    const double d = x - tx[ColumnCentre];
    return ty[WallFace] + ClampedRoot(AbacusRadius * AbacusRadius - d * d);
}
double WallX(double x) { return x + (FrontArcY(x) - ty[WallFace]); }

// ------------------------------------------------------- the base drawing
Pt CentreK() { return DeviceXY(ColumnCentre, WallFace); }
void FrontHalf(double r) {
    const Pt centreK = CentreK();
    DrawArc(CurveBox::AboutDevice(centreK, Sx(r), Sy(r)), {centreK.x - Sx(r), centreK.y},
            {centreK.x + Sx(r), centreK.y});
}

void TraceAbacusColumnSection() {
    TraceClosed({DeviceXY(WallLeft, WallFace), DeviceXY(ContourLeft, WallFace)});
    FrontHalf(RadiusR);
    TraceClosed({DeviceXY(ContourRight, WallFace), DeviceXY(WallBackRight, WallFace), DevicePt(WallBackRight),
                 DeviceXY(WallLeft, WallBackRight), DeviceXY(WallLeft, WallFace)});
}

void PlanAndContours() {
    Line(OutlinePen, DeviceXY(WallLeft, WallFace), DeviceXY(ContourLeft, WallFace));
    FrontHalf(RadiusR);
    Line(DeviceXY(ContourRight, WallFace), DeviceXY(WallBackRight, WallFace));
    FrontHalf(AbacusRadius);
}

void AxisAndStroke() {
    Line(CentrePen, ShiftedBy(DeviceXY(ColumnCentre, AbacusFront), 0, 5),
         ShiftedBy(DeviceXY(ColumnCentre, UpperLeft), 0, -5));
    const Pt centreK = CentreK();
    Line(AxisPen, {centreK.x - Sx(10), centreK.y}, {centreK.x + Sx(10), centreK.y});
}

void Contours() {
    Line(DevicePt(ContourLeft), DeviceXY(ContourLeft, LowerEdge));
    Line(DevicePt(ContourRight), DeviceXY(ContourRight, LowerEdge));
}

void AbacusBaseDrawing() {
    ClearScreen();
    Hatch(TraceAbacusColumnSection);
    PlanAndContours();
    Select(ColorBrush(White));
    DrawRectangle(Trunc(DevicePt(UpperLeft).x), Trunc(DevicePt(LowerEdge).y), Trunc(DevicePt(UpperRight).x),
                  Trunc(DevicePt(UpperLeft).y));
    Contours();
    AxisAndStroke();
}

// A' on the column's left contour at the wall, and A'' where the abacus's
// shadow crosses that contour (its device y kept at step 44).
Pt APlan() { return DeviceXY(ContourLeft, WallFace); }
Pt AFront() { return {DevicePt(ContourLeft).x, static_cast<double>(AFrontY)}; }

// A link line from p, len design units up (negative) or down.
void LinkLine(Pt p, double len) { Line(p, ShiftedBy(p, 0, len)); }

// --------------------------------------------------------- reverse rays
// The reverse ray from the column's or the wall's plan point: its edge point
// Q, the shadow's front y in LastRay, the links, the rays, the arrows
// (radius 12) and the dots.
void ReverseRayFrom(Pt planPoint) {
    const Pt q = ReverseRay(planPoint.x, planPoint.y);
    LastRay = {planPoint.x, q, ty[LowerEdge] + (planPoint.x - q.x)};
    const double planArrowX = 0.4 * planPoint.x + 0.6 * q.x;
    const double planArrowY = 0.4 * planPoint.y + 0.6 * q.y;
    const double frontArrowX = 0.6 * planPoint.x + 0.4 * q.x;
    const double frontArrowY = 0.4 * ty[LowerEdge] + 0.6 * LastRay.shadowFrontY;
    const Pt planDev = Dev(planPoint.x, planPoint.y), Q = Dev(q.x, q.y), qEdge = {Q.x, DevicePt(LowerEdge).y},
             shadow = Dev(planPoint.x, LastRay.shadowFrontY);
    Select(LinkPen);
    LinkLine(Q, -15);
    LinkLine(qEdge, 15);
    LinkLine(planDev, -15);
    LinkLine(shadow, 15);
    Select(RayPen);
    Line(planDev, Q);
    Line(qEdge, shadow);
    DrawCircleNeedle(planArrowX, planArrowY, 12, -1, 1);
    DrawCircleNeedle(frontArrowX, frontArrowY, 12, 1, 0);
    Dots({planDev, Q, qEdge, shadow});
}

// The constructions so far, drawn again on the base drawing.
void LinksAgain() {
    Select(LinkPen);
    LinkLine(DevicePt(P1Plan), -15);
    LinkLine(DevicePt(P2Plan), -15);
    LinkLine(DevicePt(P3Plan), -15);
    LinkLine(DeviceXY(P3Plan, LowerEdge), 15);
}

void OwnShadowLines() {
    Line(BuildPen, DeviceXY(P1Plan, ContourLeft), DeviceXY(P1Plan, P1Front));
    Line(DeviceXY(P2Plan, ContourLeft), DeviceXY(P2Plan, P2Front));
}

void TangentRayLabels() {
    Labels(16, Regular,
           {LabelNear(DevicePt(P1Plan), 8, -3, "1'"), LabelNear(DevicePt(P2Plan), 4, 3, "2'"),
            LabelNear(DevicePt(P3Plan), 4, 3, "3'"), LabelNear(DeviceXY(P3Plan, LowerEdge), -4, -18, "3''"),
            LabelNear(DevicePt(P1Front), -20, -2, "1''"), LabelNear(DevicePt(P2Front), 8, 2, "2''")});
    Labels(18, Italic, {LabelNear(APlan(), -18, 4, "A'"), LabelNear(AFront(), -24, 2, "A''")});
}

void PointFourLabels() {
    Labels(16, Regular,
           {LabelNear(DevicePt(P4Plan), 8, -3, "4'"), LabelNear(DeviceXY(P4Plan, LowerEdge), -18, -18, "4''"),
            LabelNear(DeviceXY(P4Plan, UpperLeft), -12, -18, "4''"), LabelNear(DevicePt(P5Plan), 4, 3, "5'"),
            LabelNear(DevicePt(P5Front), -19, -4, "5''"), LabelNear(DevicePt(P5UpperFront), 6, -23, "5''")});
}

// The bars over the names of the upper points 4 and 5.
void Bars() {
    Select(AxisPen);
    Tick(DeviceXY(P4Plan, UpperLeft), -12, -19, 0, -19);
    Tick(DevicePt(P5UpperFront), 6, -24, 12, -24);
}

// A direct ray from the front arc's point at EdgeX to the wall, from its
// edge at the design y `edge`: the links (the one at the wall `wallLink`
// long), the rays and the dots (the wall's foot too when `footDot`).
void DirectRay(double edge, double wallLink, bool footDot) {
    const double arcY = FrontArcY(EdgeX);
    const double wallX = WallX(EdgeX);
    const double shadowY = edge + (wallX - EdgeX);
    LastRay.fromX = EdgeX;
    LastRay.shadow = {wallX, shadowY};
    const Pt p = Dev(EdgeX, arcY), onEdge = Dev(EdgeX, edge), wall = Dev(wallX, ty[WallFace]), f = Dev(wallX, shadowY);
    Select(LinkPen);
    LinkLine(p, -15);
    LinkLine(onEdge, 15);
    LinkLine(wall, -wallLink);
    LinkLine(f, 15);
    Select(RayPen);
    Line(p, wall);
    Line(onEdge, f);
    if (footDot) Dots({p, f, onEdge, wall});
    else Dots({p, f, onEdge});
}

// How far the constructions have come: the lower edge's shadow on the wall,
// or the upper edge's too with the arrows on the rays.
enum class Reached { LowerEdge, UpperEdge };

// The drawing so far on the base drawing; once the upper edge is reached,
// its curve too and the arrows before the bars.
void AllConstructions(Reached reached) {
    AbacusBaseDrawing();
    LinksAgain();
    OwnShadowLines();
    Line(DeviceXY(P4Plan, LowerEdge), DeviceXY(P4Plan, UpperLeft));
    Line(DeviceXY(P5Plan, P5Front), DeviceXY(P5Plan, P5UpperFront));
    DrawPointPath(LeftWallShadow.data(), 6);
    DrawPointPath(ColumnShadow.data(), 137);
    DrawPointPath(WallShadow.data(), 83);
    if (reached == Reached::UpperEdge) DrawPointPath(&WallShadow[UpperEdgeFirst], 21);
    UseRays();
    Line(DevicePt(P2Plan), DevicePt(P3Plan));
    Line(DeviceXY(P3Plan, LowerEdge), DevicePt(P2Front));
    Line(DevicePt(P4Plan), DevicePt(P5Plan));
    Line(DeviceXY(P4Plan, LowerEdge), DevicePt(P5Front));
    Line(DeviceXY(P4Plan, UpperLeft), DevicePt(P5UpperFront));
    Dots({DevicePt(P1Plan), DevicePt(P2Plan), DevicePt(P3Plan), DeviceXY(P3Plan, LowerEdge), DevicePt(P1Front),
          DevicePt(P2Front), APlan(), AFront(), DevicePt(P4Plan), DeviceXY(P4Plan, LowerEdge),
          DeviceXY(P4Plan, UpperLeft), DevicePt(P5Plan), DevicePt(P5Front), DevicePt(P5UpperFront)});
    if (reached == Reached::UpperEdge) {
        d.Set(ArrowPlan12, 0.4 * tx[P1Plan] + 0.6 * tx[P2Plan], 0.4 * ty[P1Plan] + 0.6 * ty[P2Plan]);
        d.Set(ArrowFront12, 0.28 * tx[P1Front] + 0.72 * tx[P2Front], 0.28 * ty[P1Front] + 0.72 * ty[P2Front]);
        d.Set(ArrowPlan45, 0.4 * tx[P4Plan] + 0.6 * tx[P5Plan], 0.4 * ty[P4Plan] + 0.6 * ty[P5Plan]);
        d.Set(ArrowFront45, 0.4 * tx[P4Plan] + 0.6 * tx[P5Front], 0.4 * ty[LowerEdge] + 0.6 * ty[P5Front]);
        d.Set(ArrowUpperFront45, 0.4 * tx[P4Plan] + 0.6 * tx[P5UpperFront],
              0.4 * ty[UpperLeft] + 0.6 * ty[P5UpperFront]);
        DrawCircleNeedle(tx[ArrowPlan12], ty[ArrowPlan12], 15, -1, 0);
        DrawCircleNeedle(tx[ArrowFront12], ty[ArrowFront12], 15, 1, 0);
        DrawCircleNeedle(tx[ArrowPlan45], ty[ArrowPlan45], 15, -1, 0);
        DrawCircleNeedle(tx[ArrowFront45], ty[ArrowFront45], 15, 1, 0);
        DrawCircleNeedle(tx[ArrowUpperFront45], ty[ArrowUpperFront45], 15, 1, 0);
    }
    Bars();
    TangentRayLabels();
    PointFourLabels();
    Text16_14Page8();
    Text16_14Page9();
}

// The abacus's own shadow right of 4 on its front face.
void AbacusOwnShadow() { DrawPolygon(AbacusShadedFace); }

}  // namespace

// ------------------------------------------------------------- the steps
void RoundAbacusGiven() {
    AbacusPoints();
    AbacusBaseDrawing();
    Text16_14Page8();
}

void RoundAbacusTangentPoint() {
    Dots(ThinPen(Red), ColorBrush(Red), {DevicePt(P1Plan)});
    Labels(16, Regular, {LabelNear(DevicePt(P1Plan), 8, -3, "1'")});
}

void RoundAbacusOwnShadowLine() {
    Line(LinkPen, DevicePt(P1Plan), ShiftedBy(DevicePt(P1Plan), 0, -43));
    Line(BuildPen, DeviceXY(P1Plan, ContourLeft), DeviceXY(P1Plan, LowerEdge));
    Select(RayPen);
    Dots({DevicePt(P1Plan)});
}

void RoundAbacusPlanRayToWall() {
    Line(DevicePt(P1Plan), DevicePt(P2Plan));
    Dots({DevicePt(P2Plan)});
    Labels(16, Regular, {LabelNear(DevicePt(P2Plan), 4, 3, "2'")});
}

void RoundAbacusContourShadowOnWall() {
    Line(LinkPen, DevicePt(P2Plan), ShiftedBy(DevicePt(P2Plan), 0, -41));
    Line(BuildPen, DeviceXY(P2Plan, ContourLeft), ShiftedBy(DeviceXY(P2Plan, LowerEdge), 0, 10));
    Select(RayPen);
    Dots({DevicePt(P2Plan)});
}

void RoundAbacusPlanRayToAbacus() {
    Line(DevicePt(P1Plan), DevicePt(P3Plan));
    Dots({DevicePt(P3Plan)});
    Labels(16, Regular, {LabelNear(DevicePt(P3Plan), 4, 3, "3'")});
}

void RoundAbacusPoint3Front() {
    Select(LinkPen);
    LinkLine(DevicePt(P3Plan), -15);
    LinkLine(DeviceXY(P3Plan, LowerEdge), 15);
    Select(RayPen);
    Dots({DevicePt(P3Plan), DeviceXY(P3Plan, LowerEdge)});
    Labels(16, Regular, {LabelNear(DeviceXY(P3Plan, LowerEdge), -4, -18, "3''")});
}

void RoundAbacusTangentRayFront() {
    Line(DeviceXY(P3Plan, LowerEdge), DevicePt(P2Front));
    Dots({DevicePt(P1Front), DevicePt(P2Front)});
    Labels(16, Regular, {LabelNear(DevicePt(P1Front), -20, -2, "1''"), LabelNear(DevicePt(P2Front), 8, -2, "2''")});
    RepeatedPasses = 0;
    RayAngle = Radians(80);
    AngleStep = Radians(25);
}

// Reverse rays from the column at 80, 105, 130 and 155 degrees.
void RoundAbacusReverseRaysFromColumn() {
    ReverseRayFrom({tx[ColumnCentre] + RadiusR * std::cos(RayAngle), ty[WallFace] + RadiusR * std::sin(RayAngle)});
    if (RepeatedPasses < 3) {
        ++RepeatedPasses;
        HoldStep();
        RayAngle += AngleStep;
    }
}

// The same from the column's left contour at the wall, A'.
void RoundAbacusReverseRayFromA() {
    ReverseRayFrom({tx[ColumnCentre] - RadiusR, ty[WallFace]});
    AFrontY = DevY(LastRay.shadowFrontY);
    Select(ErasePen);
    Select(ColorBrush(White));
    Dot(ShiftedBy(APlan(), 8, -14), 12);
    Labels(18, Italic, {LabelNear(APlan(), 2, -22, "A'"), LabelNear(AFront(), -22, 4, "A''")});
}

// The shadow of the abacus's lower edge on the column, from A'' (180
// degrees) to 1'' (45 degrees).
void RoundAbacusEdgeShadowOnColumn() {
    double angle = Pi;
    const double angleStep = Pi / 180;
    for (int j = 0; j <= 135; ++j) {
        const double x = tx[ColumnCentre] + RadiusR * std::cos(angle), y = ty[WallFace] + RadiusR * std::sin(angle);
        const Pt q = ReverseRay(x, y);
        ColumnShadow[j] = {DevX(x), DevY(ty[LowerEdge] + x - q.x)};
        angle -= angleStep;
    }
    ColumnShadow[136] = {DevX(tx[P1Plan]), DevY(ty[P1Front])};
    Select(BuildPen);
    DrawPointPath(ColumnShadow.data(), 137);
}

// One reverse ray from the wall between the abacus's end and the column.
void RoundAbacusReverseRayFromWall() {
    const Pt w = {tx[ColumnCentre] - (RadiusR + AbacusRadius) / 2, ty[WallFace]};
    const Pt q = ReverseRay(w.x, w.y);
    const Pt W = Dev(w.x, w.y), Q = Dev(q.x, q.y), qEdge = {Q.x, DevicePt(LowerEdge).y},
             F = Dev(w.x, ty[LowerEdge] + (w.x - q.x));
    Select(LinkPen);
    LinkLine(Q, -20);
    LinkLine(qEdge, 15);
    LinkLine(F, 15);
    LinkLine(W, -15);
    Dots(ThinPen(Red), ColorBrush(Red), {W, Q});
    Line(Q, W);
    Dots({qEdge}, 2);
    Line(qEdge, F);
    Dots({F}, 2);
}

// The abacus's shadow on the wall left of the column.
void RoundAbacusShadowLeftOfColumn() {
    for (int k = 0; k <= 5; ++k) {
        const double x = tx[ContourLeft] - k * (tx[ContourLeft] - tx[UpperLeft]) / 5;
        const Pt q = ReverseRay(x, ty[WallFace]);
        LeftWallShadow[k] = {DevX(x), DevY(ty[LowerEdge] + x - q.x)};
    }
    Select(BuildPen);
    DrawPointPath(LeftWallShadow.data(), 6);
    DrawPointPath(ColumnShadow.data(), 137);
}

void RoundAbacusTangentRayDrawnAgain() {
    AbacusBaseDrawing();
    LinksAgain();
    OwnShadowLines();
    DrawPointPath(LeftWallShadow.data(), 6);
    DrawPointPath(ColumnShadow.data(), 137);
    UseRays();
    Line(DevicePt(P2Plan), DevicePt(P3Plan));
    Line(DeviceXY(P3Plan, LowerEdge), DevicePt(P2Front));
    Dots({DevicePt(P1Plan), DevicePt(P2Plan), DevicePt(P3Plan), DeviceXY(P3Plan, LowerEdge), DevicePt(P1Front),
          DevicePt(P2Front), APlan(), AFront()});
    TangentRayLabels();
    Text16_14Page8();
    Text16_14Page9();
}

// The abacus's own shadow: the line through 4 on its front face.
void RoundAbacusOwnShadowOf4() {
    Select(LinkPen);
    LinkLine(DevicePt(P4Plan), -40);
    LinkLine(DeviceXY(P4Plan, LowerEdge), 25);
    Line(BuildPen, DeviceXY(P4Plan, LowerEdge), DeviceXY(P4Plan, UpperLeft));
    Select(RayPen);
    Dots({DevicePt(P4Plan), DeviceXY(P4Plan, LowerEdge), DeviceXY(P4Plan, UpperLeft)});
    Select(AxisPen);
    Tick(DeviceXY(P4Plan, UpperLeft), -12, -19, 0, -19);
    Labels(16, Regular,
           {LabelNear(DevicePt(P4Plan), 8, -3, "4'"), LabelNear(DeviceXY(P4Plan, LowerEdge), -18, -18, "4''"),
            LabelNear(DeviceXY(P4Plan, UpperLeft), -12, -18, "4''")});
}

// Its shadow on the wall.
void RoundAbacusShadowOf4OnWall() {
    Select(LinkPen);
    LinkLine(DevicePt(P5Plan), -15);
    LinkLine(DeviceXY(P5Plan, P5Front), 15);
    Line(BuildPen, DeviceXY(P5Plan, P5Front), DeviceXY(P5Plan, P5UpperFront));
    Select(RayPen);
    Line(DevicePt(P4Plan), DevicePt(P5Plan));
    Line(DeviceXY(P4Plan, LowerEdge), DevicePt(P5Front));
    Line(DeviceXY(P4Plan, UpperLeft), DevicePt(P5UpperFront));
    Dots({DevicePt(P5Plan), DevicePt(P5Front), DevicePt(P5UpperFront)});
    Select(AxisPen);
    Tick(DevicePt(P5UpperFront), 6, -24, 12, -24);
    Labels(16, Regular,
           {LabelNear(DevicePt(P5Plan), 4, 3, "5'"), LabelNear(DevicePt(P5Front), -19, -4, "5''"),
            LabelNear(DevicePt(P5UpperFront), 6, -23, "5''")});
    RepeatedPasses = 0;
    EdgeStep = (tx[P4Plan] - tx[P3Plan]) / 4;
    EdgeX = tx[P3Plan] + 2 + EdgeStep;
}

// Direct rays from the lower edge between 3 and 4.
void RoundAbacusDirectRaysFromLowerEdge() {
    DirectRay(ty[LowerEdge], 18, true);
    if (RepeatedPasses < 2) {
        ++RepeatedPasses;
        HoldStep();
        EdgeX += EdgeStep;
    }
}

// The lower edge's shadow on the wall, two steps beyond 4.
void RoundAbacusLowerEdgeShadow() {
    for (int k = 0; k <= 82; ++k) {
        const double x = tx[P3Plan] + k * (tx[P4Plan] - tx[P3Plan]) / 80, xw = WallX(x);
        WallShadow[k] = {DevX(xw), DevY(ty[LowerEdge] + xw - x)};
    }
    Select(BuildPen);
    DrawPointPath(WallShadow.data(), 83);
}

void RoundAbacusLowerEdgeDrawnAgain() {
    AllConstructions(Reached::LowerEdge);
    RepeatedPasses = 0;
    EdgeStep = (tx[UpperRight] - tx[P4Plan]) / 5;
    EdgeX = tx[P4Plan] + EdgeStep + 6;
}

// Direct rays from the upper edge beyond 4.
void RoundAbacusDirectRaysFromUpperEdge() {
    DirectRay(ty[UpperLeft], 15, false);
    if (RepeatedPasses < 3) {
        ++RepeatedPasses;
        HoldStep();
        EdgeX += EdgeStep;
    }
}

// The upper edge's shadow on the wall, from the upper 5'' to the abacus's upper
// right corner, which touches the wall.
void RoundAbacusUpperEdgeShadow() {
    POINT* upperEdge = &WallShadow[UpperEdgeFirst];
    upperEdge[0] = PixelPoint(DevicePt(P5UpperFront));
    for (int k = 0; k <= 18; ++k) {
        const double x = tx[P4Plan] + k * (tx[UpperRight] - tx[P4Plan]) / 20, xw = WallX(x);
        upperEdge[1 + k] = {DevX(xw), DevY(ty[UpperLeft] + xw - x)};
    }
    upperEdge[20] = {DevX(tx[UpperRight]), DevY(ty[UpperLeft])};
    Select(BuildPen);
    DrawPointPath(upperEdge, 21);
}

void RoundAbacusUpperEdgeDrawnAgain() { AllConstructions(Reached::UpperEdge); }

// The shadows on the column.
void RoundAbacusColumnShadows() {
    const Pt closing[] = {DeviceXY(P1Plan, ContourLeft), DeviceXY(ContourRight, ContourLeft),
                          DeviceXY(ContourRight, LowerEdge), DeviceXY(ContourLeft, LowerEdge)};
    for (int k = 0; k < 4; ++k) ColumnShadow[137 + k] = PixelPoint(closing[k]);
    ColumnShadow[141] = ColumnShadow[0];
    AbacusShadedFace = {PixelPoint(DeviceXY(P4Plan, UpperLeft)), PixelPoint(DeviceXY(P4Plan, LowerEdge)),
                        PixelPoint(DeviceXY(UpperRight, LowerEdge)), PixelPoint(DeviceXY(UpperRight, UpperLeft))};
    Select(AxisPen);
    Select(OwnBrush);
    FillPointPath(ColumnShadow);
    AbacusOwnShadow();
    UseRays();
    Line(DeviceXY(P3Plan, LowerEdge), DevicePt(P2Front));
    Line(DeviceXY(P4Plan, LowerEdge), DevicePt(P5Front));
    Line(DeviceXY(P4Plan, UpperLeft), DevicePt(P5UpperFront));
    Dots({DeviceXY(P3Plan, LowerEdge), DevicePt(P1Front), APlan(), AFront(), DeviceXY(P4Plan, LowerEdge),
          DeviceXY(P4Plan, UpperLeft)});
}

// The shadows on the wall.
void RoundAbacusWallShadows() {
    WallShadow[UpperEdgeFirst - 1] = PixelPoint(DevicePt(P5Front));
    const Pt closing[] = {DeviceXY(UpperRight, LowerEdge), DeviceXY(ContourRight, LowerEdge),
                          DeviceXY(ContourRight, ContourLeft), DeviceXY(P2Plan, ContourLeft)};
    for (int k = 0; k < 4; ++k) WallShadow[104 + k] = PixelPoint(closing[k]);
    WallShadow[108] = WallShadow[0];
    LeftWallShadow[6] = PixelPoint(DeviceXY(ContourLeft, LowerEdge));
    LeftWallShadow[7] = LeftWallShadow[0];
    Select(ThinPen(Grey));
    Select(CastBrush);
    FillPointPath(WallShadow);
    FillPointPath(LeftWallShadow);
    UseRays();
    Line(DeviceXY(P3Plan, LowerEdge), DevicePt(P2Front));
    Line(DeviceXY(P4Plan, LowerEdge), DevicePt(P5Front));
    Line(DeviceXY(P4Plan, UpperLeft), DevicePt(P5UpperFront));
    Dots({DevicePt(P2Front), APlan(), AFront(), DeviceXY(P4Plan, LowerEdge), DeviceXY(P4Plan, UpperLeft),
          DevicePt(P5Front), DevicePt(P5UpperFront)});
    DrawCircleNeedle(tx[ArrowFront12], ty[ArrowFront12], 15, 1, 0);
    DrawCircleNeedle(tx[ArrowFront45], ty[ArrowFront45], 15, 1, 0);
    DrawCircleNeedle(tx[ArrowUpperFront45], ty[ArrowUpperFront45], 15, 1, 0);
    Labels(16, Regular, {LabelNear(DevicePt(P5Front), -19, -4, "5''")});
}

// The finished drawing.
void RoundAbacusFinished() {
    ClearScreen();
    Hatch(TraceAbacusColumnSection);
    Select(ThinPen(Grey));
    Select(DarkBrush);
    FillPointPath(WallShadow);
    DrawPointPath(WallShadow);
    FillPointPath(LeftWallShadow);
    DrawPointPath(LeftWallShadow);
    Select(AxisPen);
    Select(OwnBrush);
    FillPointPath(ColumnShadow);
    AbacusOwnShadow();
    PlanAndContours();
    ClosedPath(OutlinePen, {DeviceXY(UpperLeft, LowerEdge), DeviceXY(UpperRight, LowerEdge),
                            DeviceXY(UpperRight, UpperLeft), DeviceXY(UpperLeft, UpperLeft)});
    Contours();
    AxisAndStroke();
    Text16_14Page8();
    Text16_14Page9();
}

}  // namespace practice
