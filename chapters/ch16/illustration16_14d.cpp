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

constexpr Brush CastBrush = ColorBrush(LightGrey);
constexpr Brush OwnBrush = MidGreyBrush;

// The drawing's points (design units).  In the plan: the wall's left end, the
// wall's face (its y the line through the circles' centre) and its back
// right corner; the abacus's front point on Ka and the centre of K and Ka.
// In the front view: the column's contours at its foot, the abacus's lower
// edge (at the left contour's x) and its upper corners.  The tangent ray's
// points 1' (on K), 2' (on the wall), 3' (on Ka) and 1'', 2''; the point 4'
// of the abacus's own shadow, its ray's 5' on the wall and the shadows 5''
// of the lower and upper edges; the arrows on the rays 1-2 and 4-5.
// clang-format off
enum : int {
    WallLeft, WallFace, WallBackRight, AbacusFront, ContourLeft, ContourRight, LowerEdge, UpperLeft,
    ColumnCentre, UpperRight, P1Plan, P2Plan, P3Plan, P1Front, P2Front, P4Plan, P5Plan, P5Front, P5UpperFront,
    ArrowPlan12, ArrowFront12, ArrowPlan45, ArrowFront45, ArrowUpperFront45,
    PointCount,
};
// clang-format on
CheckedArray<double, PointCount> X{}, Y{};
const Drawing d(DesignUnitsOnPixels, X, Y);
// The rays' free points, scaled and not truncated.
const Drawing scaled(DesignUnits, X, Y);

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
    d.Set(WallFace, X[WallLeft], Y[WallLeft] - 60 * s);
    d.Set(ColumnCentre, X[WallLeft] + 90 * s, Y[WallFace]);
    d.Set(WallBackRight, X[ColumnCentre] + RadiusR + 70 * s, Y[WallFace] - 15 * s);
    d.Set(AbacusFront, X[ColumnCentre], Y[WallFace] + AbacusRadius);
    d.Set(ContourLeft, X[ColumnCentre] - RadiusR, Y[WallBackRight] - 8 * s);
    d.Set(ContourRight, X[ColumnCentre] + RadiusR, Y[ContourLeft]);
    d.Set(LowerEdge, X[ContourLeft], Y[ContourLeft] - 110 * s);
    d.Set(UpperLeft, X[ColumnCentre] - AbacusRadius, Y[LowerEdge] - 25 * s);
    d.Set(UpperRight, X[ColumnCentre] + AbacusRadius, Y[UpperLeft]);
    const double cosine = std::cos(Pi / 4), sn = std::sin(Pi / 4);
    d.Set(P1Plan, X[ColumnCentre] + RadiusR * cosine, Y[WallFace] + RadiusR * sn);
    d.Set(P2Plan, X[P1Plan] + (Y[P1Plan] - Y[WallFace]), Y[WallFace]);
    d.Set(P3Plan, X[P1Plan] - (Y[AbacusFront] - Y[P1Plan]), Y[AbacusFront]);
    d.Set(P1Front, X[P1Plan], Y[LowerEdge] + (X[P1Plan] - X[P3Plan]) + 1);
    d.Set(P2Front, X[P2Plan], Y[LowerEdge] + (X[P2Plan] - X[P3Plan]) + 1);
    d.Set(P4Plan, X[ColumnCentre] + AbacusRadius * cosine, Y[WallFace] + AbacusRadius * sn);
    d.Set(P5Plan, X[P4Plan] + (Y[P4Plan] - Y[WallFace]), Y[WallFace]);
    d.Set(P5Front, X[P5Plan], Y[LowerEdge] + (X[P5Plan] - X[P4Plan]));
    d.Set(P5UpperFront, X[P5Front], Y[P5Front] - (Y[LowerEdge] - Y[UpperLeft]));
}

// The abacus's edge point that shades the point (x, y) of the column or
// the wall: the reverse ray of slope -1 meets Ka at its smaller x.
Pt ReverseRay(double x, double y) {
    const Crossings onAbacusEdge = IntersectLineCircle({X[ColumnCentre], Y[WallFace]}, AbacusRadius, {x, y}, -1);
    return onAbacusEdge.a;
}
// The point of the abacus's front arc at the abscissa x, and where its
// plan ray meets the wall line.
double FrontArcY(double x) {
    const double d = x - X[ColumnCentre];
    return Y[WallFace] + ClampedRoot(AbacusRadius * AbacusRadius - d * d);
}
double WallX(double x) { return x + (FrontArcY(x) - Y[WallFace]); }

// ------------------------------------------------------- the base drawing
Pt CentreK() { return d.XOfYOf(ColumnCentre, WallFace); }
void FrontHalf(double r) {
    const Pt centreK = CentreK();
    const Pt radii = d.Radii(r, r);
    DrawArc(CurveBox::AboutDevice(centreK, radii.x, radii.y), MovedBy(centreK, -r, 0), MovedBy(centreK, r, 0));
}

void TraceAbacusColumnSection() {
    TraceClosed({d.XOfYOf(WallLeft, WallFace), d.XOfYOf(ContourLeft, WallFace)});
    FrontHalf(RadiusR);
    TraceClosed({d.XOfYOf(ContourRight, WallFace), d.XOfYOf(WallBackRight, WallFace), d.At(WallBackRight),
                 d.XOfYOf(WallLeft, WallBackRight), d.XOfYOf(WallLeft, WallFace)});
}

void PlanAndContours() {
    Line(OutlinePen, d.XOfYOf(WallLeft, WallFace), d.XOfYOf(ContourLeft, WallFace));
    FrontHalf(RadiusR);
    Line(d.XOfYOf(ContourRight, WallFace), d.XOfYOf(WallBackRight, WallFace));
    FrontHalf(AbacusRadius);
}

void AxisAndStroke() {
    Line(CentrePen, ShiftedBy(d.XOfYOf(ColumnCentre, AbacusFront), 0, 5),
         ShiftedBy(d.XOfYOf(ColumnCentre, UpperLeft), 0, -5));
    const Pt centreK = CentreK();
    Line(AxisPen, MovedBy(centreK, -10, 0), MovedBy(centreK, 10, 0));
}

void Contours() {
    Line(d.At(ContourLeft), d.XOfYOf(ContourLeft, LowerEdge));
    Line(d.At(ContourRight), d.XOfYOf(ContourRight, LowerEdge));
}

void AbacusBaseDrawing() {
    ClearScreen();
    Hatch(TraceAbacusColumnSection);
    PlanAndContours();
    Select(ColorBrush(White));
    d.Rectangle(Pt{X[UpperLeft], Y[LowerEdge]}, Pt{X[UpperRight], Y[UpperLeft]});
    Contours();
    AxisAndStroke();
}

// A' on the column's left contour at the wall, and A'' where the abacus's
// shadow crosses that contour (its device y kept at step 44).
Pt APlan() { return d.XOfYOf(ContourLeft, WallFace); }
Pt AFront() { return {d.X(ContourLeft), static_cast<double>(AFrontY)}; }

// A link line from p, len design units up (negative) or down.
void LinkLine(Pt p, double len) { Line(p, ShiftedBy(p, 0, len)); }

// --------------------------------------------------------- reverse rays
// The reverse ray from the column's or the wall's plan point: its edge point
// Q, the shadow's front y in LastRay, the links, the rays, the arrows
// (radius 12) and the dots.
void ReverseRayFrom(Pt planPoint) {
    const Pt q = ReverseRay(planPoint.x, planPoint.y);
    LastRay = {planPoint.x, q, Y[LowerEdge] + (planPoint.x - q.x)};
    const double planArrowX = 0.4 * planPoint.x + 0.6 * q.x;
    const double planArrowY = 0.4 * planPoint.y + 0.6 * q.y;
    const double frontArrowX = 0.6 * planPoint.x + 0.4 * q.x;
    const double frontArrowY = 0.4 * Y[LowerEdge] + 0.6 * LastRay.shadowFrontY;
    const Pt planDev = scaled.At(Pt{planPoint.x, planPoint.y}), Q = scaled.At(Pt{q.x, q.y}),
             qEdge = {Q.x, d.Y(LowerEdge)}, shadow = scaled.At(Pt{planPoint.x, LastRay.shadowFrontY});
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
    LinkLine(d.At(P1Plan), -15);
    LinkLine(d.At(P2Plan), -15);
    LinkLine(d.At(P3Plan), -15);
    LinkLine(d.XOfYOf(P3Plan, LowerEdge), 15);
}

void OwnShadowLines() {
    Line(BuildPen, d.XOfYOf(P1Plan, ContourLeft), d.XOfYOf(P1Plan, P1Front));
    Line(d.XOfYOf(P2Plan, ContourLeft), d.XOfYOf(P2Plan, P2Front));
}

void TangentRayLabels() {
    Labels(16, Regular,
           {LabelNear(d.At(P1Plan), 8, -3, "1'"), LabelNear(d.At(P2Plan), 4, 3, "2'"),
            LabelNear(d.At(P3Plan), 4, 3, "3'"), LabelNear(d.XOfYOf(P3Plan, LowerEdge), -4, -18, "3''"),
            LabelNear(d.At(P1Front), -20, -2, "1''"), LabelNear(d.At(P2Front), 8, 2, "2''")});
    Labels(18, Italic, {LabelNear(APlan(), -18, 4, "A'"), LabelNear(AFront(), -24, 2, "A''")});
}

void PointFourLabels() {
    Labels(16, Regular,
           {LabelNear(d.At(P4Plan), 8, -3, "4'"), LabelNear(d.XOfYOf(P4Plan, LowerEdge), -18, -18, "4''"),
            LabelNear(d.XOfYOf(P4Plan, UpperLeft), -12, -18, "4''"), LabelNear(d.At(P5Plan), 4, 3, "5'"),
            LabelNear(d.At(P5Front), -19, -4, "5''"), LabelNear(d.At(P5UpperFront), 6, -23, "5''")});
}

// The bars over the names of the upper points 4 and 5.
void Bars() {
    Select(AxisPen);
    Tick(d.XOfYOf(P4Plan, UpperLeft), -12, -19, 0, -19);
    Tick(d.At(P5UpperFront), 6, -24, 12, -24);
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
    const Pt p = scaled.At(Pt{EdgeX, arcY}), onEdge = scaled.At(Pt{EdgeX, edge}),
             wall = scaled.At(Pt{wallX, Y[WallFace]}), f = scaled.At(Pt{wallX, shadowY});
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
    Line(d.XOfYOf(P4Plan, LowerEdge), d.XOfYOf(P4Plan, UpperLeft));
    Line(d.XOfYOf(P5Plan, P5Front), d.XOfYOf(P5Plan, P5UpperFront));
    DrawPointPath(LeftWallShadow.data(), 6);
    DrawPointPath(ColumnShadow.data(), 137);
    DrawPointPath(WallShadow.data(), 83);
    if (reached == Reached::UpperEdge) DrawPointPath(&WallShadow[UpperEdgeFirst], 21);
    UseRays();
    d.Line(P2Plan, P3Plan);
    Line(d.XOfYOf(P3Plan, LowerEdge), d.At(P2Front));
    d.Line(P4Plan, P5Plan);
    Line(d.XOfYOf(P4Plan, LowerEdge), d.At(P5Front));
    Line(d.XOfYOf(P4Plan, UpperLeft), d.At(P5UpperFront));
    Dots({d.At(P1Plan), d.At(P2Plan), d.At(P3Plan), d.XOfYOf(P3Plan, LowerEdge), d.At(P1Front), d.At(P2Front), APlan(),
          AFront(), d.At(P4Plan), d.XOfYOf(P4Plan, LowerEdge), d.XOfYOf(P4Plan, UpperLeft), d.At(P5Plan), d.At(P5Front),
          d.At(P5UpperFront)});
    if (reached == Reached::UpperEdge) {
        d.Set(ArrowPlan12, 0.4 * X[P1Plan] + 0.6 * X[P2Plan], 0.4 * Y[P1Plan] + 0.6 * Y[P2Plan]);
        d.Set(ArrowFront12, 0.28 * X[P1Front] + 0.72 * X[P2Front], 0.28 * Y[P1Front] + 0.72 * Y[P2Front]);
        d.Set(ArrowPlan45, 0.4 * X[P4Plan] + 0.6 * X[P5Plan], 0.4 * Y[P4Plan] + 0.6 * Y[P5Plan]);
        d.Set(ArrowFront45, 0.4 * X[P4Plan] + 0.6 * X[P5Front], 0.4 * Y[LowerEdge] + 0.6 * Y[P5Front]);
        d.Set(ArrowUpperFront45, 0.4 * X[P4Plan] + 0.6 * X[P5UpperFront], 0.4 * Y[UpperLeft] + 0.6 * Y[P5UpperFront]);
        DrawCircleNeedle(X[ArrowPlan12], Y[ArrowPlan12], 15, -1, 0);
        DrawCircleNeedle(X[ArrowFront12], Y[ArrowFront12], 15, 1, 0);
        DrawCircleNeedle(X[ArrowPlan45], Y[ArrowPlan45], 15, -1, 0);
        DrawCircleNeedle(X[ArrowFront45], Y[ArrowFront45], 15, 1, 0);
        DrawCircleNeedle(X[ArrowUpperFront45], Y[ArrowUpperFront45], 15, 1, 0);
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
    d.Dots(ThinPen(Red), ColorBrush(Red), {P1Plan});
    d.Labels(16, Times, Regular, {{P1Plan, 8, -3, "1'"}});
}

void RoundAbacusOwnShadowLine() {
    Line(LinkPen, d.At(P1Plan), ShiftedBy(d.At(P1Plan), 0, -43));
    Line(BuildPen, d.XOfYOf(P1Plan, ContourLeft), d.XOfYOf(P1Plan, LowerEdge));
    Select(RayPen);
    d.Dots({P1Plan});
}

void RoundAbacusPlanRayToWall() {
    d.Line(P1Plan, P2Plan);
    d.Dots({P2Plan});
    d.Labels(16, Times, Regular, {{P2Plan, 4, 3, "2'"}});
}

void RoundAbacusContourShadowOnWall() {
    Line(LinkPen, d.At(P2Plan), ShiftedBy(d.At(P2Plan), 0, -41));
    Line(BuildPen, d.XOfYOf(P2Plan, ContourLeft), ShiftedBy(d.XOfYOf(P2Plan, LowerEdge), 0, 10));
    Select(RayPen);
    d.Dots({P2Plan});
}

void RoundAbacusPlanRayToAbacus() {
    d.Line(P1Plan, P3Plan);
    d.Dots({P3Plan});
    d.Labels(16, Times, Regular, {{P3Plan, 4, 3, "3'"}});
}

void RoundAbacusPoint3Front() {
    Select(LinkPen);
    LinkLine(d.At(P3Plan), -15);
    LinkLine(d.XOfYOf(P3Plan, LowerEdge), 15);
    Select(RayPen);
    Dots({d.At(P3Plan), d.XOfYOf(P3Plan, LowerEdge)});
    Labels(16, Regular, {LabelNear(d.XOfYOf(P3Plan, LowerEdge), -4, -18, "3''")});
}

void RoundAbacusTangentRayFront() {
    Line(d.XOfYOf(P3Plan, LowerEdge), d.At(P2Front));
    d.Dots({P1Front, P2Front});
    d.Labels(16, Times, Regular, {{P1Front, -20, -2, "1''"}, {P2Front, 8, -2, "2''"}});
    RepeatedPasses = 0;
    RayAngle = Radians(80);
    AngleStep = Radians(25);
}

// Reverse rays from the column at 80, 105, 130 and 155 degrees.
void RoundAbacusReverseRaysFromColumn() {
    ReverseRayFrom({X[ColumnCentre] + RadiusR * std::cos(RayAngle), Y[WallFace] + RadiusR * std::sin(RayAngle)});
    if (RepeatedPasses < 3) {
        ++RepeatedPasses;
        HoldStep();
        RayAngle += AngleStep;
    }
}

// The same from the column's left contour at the wall, A'.
void RoundAbacusReverseRayFromA() {
    ReverseRayFrom({X[ColumnCentre] - RadiusR, Y[WallFace]});
    AFrontY = d.PixelPoint(Pt{0, LastRay.shadowFrontY}).y;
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
        const double x = X[ColumnCentre] + RadiusR * std::cos(angle), y = Y[WallFace] + RadiusR * std::sin(angle);
        const Pt q = ReverseRay(x, y);
        ColumnShadow[j] = d.PixelPoint(Pt{x, Y[LowerEdge] + x - q.x});
        angle -= angleStep;
    }
    ColumnShadow[136] = d.PixelPoint(Pt{X[P1Plan], Y[P1Front]});
    Select(BuildPen);
    DrawPointPath(ColumnShadow.data(), 137);
}

// One reverse ray from the wall between the abacus's end and the column.
void RoundAbacusReverseRayFromWall() {
    const Pt w = {X[ColumnCentre] - (RadiusR + AbacusRadius) / 2, Y[WallFace]};
    const Pt q = ReverseRay(w.x, w.y);
    const Pt W = scaled.At(Pt{w.x, w.y}), Q = scaled.At(Pt{q.x, q.y}), qEdge = {Q.x, d.Y(LowerEdge)},
             F = scaled.At(Pt{w.x, Y[LowerEdge] + (w.x - q.x)});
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
        const double x = X[ContourLeft] - k * (X[ContourLeft] - X[UpperLeft]) / 5;
        const Pt q = ReverseRay(x, Y[WallFace]);
        LeftWallShadow[k] = d.PixelPoint(Pt{x, Y[LowerEdge] + x - q.x});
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
    d.Line(P2Plan, P3Plan);
    Line(d.XOfYOf(P3Plan, LowerEdge), d.At(P2Front));
    Dots({d.At(P1Plan), d.At(P2Plan), d.At(P3Plan), d.XOfYOf(P3Plan, LowerEdge), d.At(P1Front), d.At(P2Front), APlan(),
          AFront()});
    TangentRayLabels();
    Text16_14Page8();
    Text16_14Page9();
}

// The abacus's own shadow: the line through 4 on its front face.
void RoundAbacusOwnShadowOf4() {
    Select(LinkPen);
    LinkLine(d.At(P4Plan), -40);
    LinkLine(d.XOfYOf(P4Plan, LowerEdge), 25);
    Line(BuildPen, d.XOfYOf(P4Plan, LowerEdge), d.XOfYOf(P4Plan, UpperLeft));
    Select(RayPen);
    Dots({d.At(P4Plan), d.XOfYOf(P4Plan, LowerEdge), d.XOfYOf(P4Plan, UpperLeft)});
    Select(AxisPen);
    Tick(d.XOfYOf(P4Plan, UpperLeft), -12, -19, 0, -19);
    Labels(16, Regular,
           {LabelNear(d.At(P4Plan), 8, -3, "4'"), LabelNear(d.XOfYOf(P4Plan, LowerEdge), -18, -18, "4''"),
            LabelNear(d.XOfYOf(P4Plan, UpperLeft), -12, -18, "4''")});
}

// Its shadow on the wall.
void RoundAbacusShadowOf4OnWall() {
    Select(LinkPen);
    LinkLine(d.At(P5Plan), -15);
    LinkLine(d.XOfYOf(P5Plan, P5Front), 15);
    Line(BuildPen, d.XOfYOf(P5Plan, P5Front), d.XOfYOf(P5Plan, P5UpperFront));
    Select(RayPen);
    d.Line(P4Plan, P5Plan);
    Line(d.XOfYOf(P4Plan, LowerEdge), d.At(P5Front));
    Line(d.XOfYOf(P4Plan, UpperLeft), d.At(P5UpperFront));
    d.Dots({P5Plan, P5Front, P5UpperFront});
    Select(AxisPen);
    Tick(d.At(P5UpperFront), 6, -24, 12, -24);
    d.Labels(16, Times, Regular, {{P5Plan, 4, 3, "5'"}, {P5Front, -19, -4, "5''"}, {P5UpperFront, 6, -23, "5''"}});
    RepeatedPasses = 0;
    EdgeStep = (X[P4Plan] - X[P3Plan]) / 4;
    EdgeX = X[P3Plan] + 2 + EdgeStep;
}

// Direct rays from the lower edge between 3 and 4.
void RoundAbacusDirectRaysFromLowerEdge() {
    DirectRay(Y[LowerEdge], 18, true);
    if (RepeatedPasses < 2) {
        ++RepeatedPasses;
        HoldStep();
        EdgeX += EdgeStep;
    }
}

// The lower edge's shadow on the wall, two steps beyond 4.
void RoundAbacusLowerEdgeShadow() {
    for (int k = 0; k <= 82; ++k) {
        const double x = X[P3Plan] + k * (X[P4Plan] - X[P3Plan]) / 80, xw = WallX(x);
        WallShadow[k] = d.PixelPoint(Pt{xw, Y[LowerEdge] + xw - x});
    }
    Select(BuildPen);
    DrawPointPath(WallShadow.data(), 83);
}

void RoundAbacusLowerEdgeDrawnAgain() {
    AllConstructions(Reached::LowerEdge);
    RepeatedPasses = 0;
    EdgeStep = (X[UpperRight] - X[P4Plan]) / 5;
    EdgeX = X[P4Plan] + EdgeStep + 6;
}

// Direct rays from the upper edge beyond 4.
void RoundAbacusDirectRaysFromUpperEdge() {
    DirectRay(Y[UpperLeft], 15, false);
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
    upperEdge[0] = PixelPoint(d.At(P5UpperFront));
    for (int k = 0; k <= 18; ++k) {
        const double x = X[P4Plan] + k * (X[UpperRight] - X[P4Plan]) / 20, xw = WallX(x);
        upperEdge[1 + k] = d.PixelPoint(Pt{xw, Y[UpperLeft] + xw - x});
    }
    upperEdge[20] = d.PixelPoint(Pt{X[UpperRight], Y[UpperLeft]});
    Select(BuildPen);
    DrawPointPath(upperEdge, 21);
}

void RoundAbacusUpperEdgeDrawnAgain() { AllConstructions(Reached::UpperEdge); }

// The shadows on the column.
void RoundAbacusColumnShadows() {
    const Pt closing[] = {d.XOfYOf(P1Plan, ContourLeft), d.XOfYOf(ContourRight, ContourLeft),
                          d.XOfYOf(ContourRight, LowerEdge), d.XOfYOf(ContourLeft, LowerEdge)};
    for (int k = 0; k < 4; ++k) ColumnShadow[137 + k] = PixelPoint(closing[k]);
    ColumnShadow[141] = ColumnShadow[0];
    AbacusShadedFace = {PixelPoint(d.XOfYOf(P4Plan, UpperLeft)), PixelPoint(d.XOfYOf(P4Plan, LowerEdge)),
                        PixelPoint(d.XOfYOf(UpperRight, LowerEdge)), PixelPoint(d.XOfYOf(UpperRight, UpperLeft))};
    Select(AxisPen);
    Select(OwnBrush);
    FillPointPath(ColumnShadow);
    AbacusOwnShadow();
    UseRays();
    Line(d.XOfYOf(P3Plan, LowerEdge), d.At(P2Front));
    Line(d.XOfYOf(P4Plan, LowerEdge), d.At(P5Front));
    Line(d.XOfYOf(P4Plan, UpperLeft), d.At(P5UpperFront));
    Dots({d.XOfYOf(P3Plan, LowerEdge), d.At(P1Front), APlan(), AFront(), d.XOfYOf(P4Plan, LowerEdge),
          d.XOfYOf(P4Plan, UpperLeft)});
}

// The shadows on the wall.
void RoundAbacusWallShadows() {
    WallShadow[UpperEdgeFirst - 1] = PixelPoint(d.At(P5Front));
    const Pt closing[] = {d.XOfYOf(UpperRight, LowerEdge), d.XOfYOf(ContourRight, LowerEdge),
                          d.XOfYOf(ContourRight, ContourLeft), d.XOfYOf(P2Plan, ContourLeft)};
    for (int k = 0; k < 4; ++k) WallShadow[104 + k] = PixelPoint(closing[k]);
    WallShadow[108] = WallShadow[0];
    LeftWallShadow[6] = PixelPoint(d.XOfYOf(ContourLeft, LowerEdge));
    LeftWallShadow[7] = LeftWallShadow[0];
    Select(ThinPen(Grey));
    Select(CastBrush);
    FillPointPath(WallShadow);
    FillPointPath(LeftWallShadow);
    UseRays();
    Line(d.XOfYOf(P3Plan, LowerEdge), d.At(P2Front));
    Line(d.XOfYOf(P4Plan, LowerEdge), d.At(P5Front));
    Line(d.XOfYOf(P4Plan, UpperLeft), d.At(P5UpperFront));
    Dots({d.At(P2Front), APlan(), AFront(), d.XOfYOf(P4Plan, LowerEdge), d.XOfYOf(P4Plan, UpperLeft), d.At(P5Front),
          d.At(P5UpperFront)});
    DrawCircleNeedle(X[ArrowFront12], Y[ArrowFront12], 15, 1, 0);
    DrawCircleNeedle(X[ArrowFront45], Y[ArrowFront45], 15, 1, 0);
    DrawCircleNeedle(X[ArrowUpperFront45], Y[ArrowUpperFront45], 15, 1, 0);
    d.Labels(16, Times, Regular, {{P5Front, -19, -4, "5''"}});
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
    ClosedPath(OutlinePen, {d.XOfYOf(UpperLeft, LowerEdge), d.XOfYOf(UpperRight, LowerEdge),
                            d.XOfYOf(UpperRight, UpperLeft), d.XOfYOf(UpperLeft, UpperLeft)});
    Contours();
    AxisAndStroke();
    Text16_14Page8();
    Text16_14Page9();
}

}  // namespace practice
