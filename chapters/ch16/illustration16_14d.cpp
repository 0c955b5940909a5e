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
#include "kit/space.h"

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
// of the lower and upper edges; the arrows on the rays 1-2 and 4-5; 3'' and
// 4'' on the lower edge, 4'' on the upper; A' on the column's left contour
// at the wall and A'' where the abacus's shadow crosses that contour (found
// at step 44).
// clang-format off
enum : int {
    WallLeft, WallFace, WallBackRight, AbacusFront, ContourLeft, ContourRight, LowerEdge, UpperLeft,
    ColumnCentre, UpperRight, P1Plan, P2Plan, P3Plan, P1Front, P2Front, P4Plan, P5Plan, P5Front, P5UpperFront,
    ArrowPlan12, ArrowFront12, ArrowPlan45, ArrowFront45, ArrowUpperFront45, P3Front, P4Front, P4UpperFront,
    APlan, AFront,
    PointCount,
};
// clang-format on
PointTable<PointCount> P;
const View d(DesignUnitsOnPixels, P, Projection::Plan);
// The rays' free points, scaled and not truncated.
const View scaled(DesignUnits, P, Projection::Plan);

// The column's radius R and the abacus's Ra, both about ColumnCentre in the
// plan: the circles K and Ka.
double AbacusRadius;
// The reverse rays'
// angle on the column and its step; the edge point of the direct rays and
// its step; the passes over a repeated step (design units, radians).
double RayAngle, AngleStep, EdgeX, EdgeStep;
int RepeatedPasses;

// The shadow contours, each point at its whole device pixel (design
// units).  On the column: the shadow of the
// abacus's lower edge from A'' to 1'' (step 45), then the corners that close
// the column's shaded part and the first point again (step 57).
std::array<Pt, 142> ColumnShadow;
// On the wall right of the column: the lower edge's shadow from 3'' to two
// steps beyond 4 (step 52), its last point moved to 5'' at step 58; the
// upper edge's shadow from 5'' to the abacus's upper right corner (step 55);
// the corners that close it and the first point again (step 58).
std::array<Pt, 109> WallShadow;
constexpr int UpperEdgeFirst = 83;
// On the wall left of the column: the abacus's shadow from the column's
// contour to the abacus's end (step 47), the corner under the contour and
// the first point again (step 58).
std::array<Pt, 8> LeftWallShadow;
// The abacus's own shadow right of 4 on its front face (step 57).
std::array<Pt, 4> AbacusShadedFace;

void AbacusPoints() {
    const double s = 2.1;
    RadiusR = 50 * s;
    AbacusRadius = 80 * s;
    d.Set(WallLeft, 20, 490);
    d.Set(WallFace, P[WallLeft].x, P[WallLeft].y - 60 * s);
    d.Set(ColumnCentre, P[WallLeft].x + 90 * s, P[WallFace].y);
    d.Set(WallBackRight, P[ColumnCentre].x + RadiusR + 70 * s, P[WallFace].y - 15 * s);
    d.Set(AbacusFront, P[ColumnCentre].x, P[WallFace].y + AbacusRadius);
    d.Set(ContourLeft, P[ColumnCentre].x - RadiusR, P[WallBackRight].y - 8 * s);
    d.Set(ContourRight, P[ColumnCentre].x + RadiusR, P[ContourLeft].y);
    d.Set(LowerEdge, P[ContourLeft].x, P[ContourLeft].y - 110 * s);
    d.Set(UpperLeft, P[ColumnCentre].x - AbacusRadius, P[LowerEdge].y - 25 * s);
    d.Set(UpperRight, P[ColumnCentre].x + AbacusRadius, P[UpperLeft].y);
    const double cosine = std::cos(Pi / 4), sn = std::sin(Pi / 4);
    d.Set(P1Plan, P[ColumnCentre].x + RadiusR * cosine, P[WallFace].y + RadiusR * sn);
    d.Set(P2Plan, P[P1Plan].x + (P[P1Plan].y - P[WallFace].y), P[WallFace].y);
    d.Set(P3Plan, P[P1Plan].x - (P[AbacusFront].y - P[P1Plan].y), P[AbacusFront].y);
    d.Set(P1Front, P[P1Plan].x, P[LowerEdge].y + (P[P1Plan].x - P[P3Plan].x) + 1);
    d.Set(P2Front, P[P2Plan].x, P[LowerEdge].y + (P[P2Plan].x - P[P3Plan].x) + 1);
    d.Set(P4Plan, P[ColumnCentre].x + AbacusRadius * cosine, P[WallFace].y + AbacusRadius * sn);
    d.Set(P5Plan, P[P4Plan].x + (P[P4Plan].y - P[WallFace].y), P[WallFace].y);
    d.Set(P5Front, P[P5Plan].x, P[LowerEdge].y + (P[P5Plan].x - P[P4Plan].x));
    d.Set(P5UpperFront, P[P5Front].x, P[P5Front].y - (P[LowerEdge].y - P[UpperLeft].y));
    d.Set(P3Front, P[P3Plan].x, P[LowerEdge].y);
    d.Set(P4Front, P[P4Plan].x, P[LowerEdge].y);
    d.Set(P4UpperFront, P[P4Plan].x, P[UpperLeft].y);
    d.Set(APlan, P[ContourLeft].x, P[WallFace].y);
}

// The abacus's edge point that shades the point (x, y) of the column or
// the wall: the reverse ray of slope -1 meets Ka at its smaller x.
Pt ReverseRay(double x, double y) {
    const Crossings onAbacusEdge = IntersectLineCircle({P[ColumnCentre].x, P[WallFace].y}, AbacusRadius, {x, y}, -1);
    return onAbacusEdge.a;
}
// The point of the abacus's front arc at the abscissa x, and where its
// plan ray meets the wall line.
double FrontArcY(double x) {
    const double d = x - P[ColumnCentre].x;
    return P[WallFace].y + ClampedRoot(AbacusRadius * AbacusRadius - d * d);
}
double WallX(double x) { return x + (FrontArcY(x) - P[WallFace].y); }

// ------------------------------------------------------- the base drawing
// The point on the upright through entry i at the level of entry `level`.
Pt Plumb(int i, int level) { return {P[i].x, P[level].y}; }

// The front half of the circle of radius r about the centre of K and Ka,
// between the ends of its diameter along the wall line (the radius scaled
// off the centre's whole pixel).
void FrontHalf(double r) { d.Arc(d.Stored(ColumnCentre), r, r, {ColumnCentre, -r, 0}, {ColumnCentre, r, 0}); }

void TraceAbacusColumnSection() {
    d.Path({d.Stored(WallFace), Plumb(ContourLeft, WallFace)});
    FrontHalf(RadiusR);
    d.Path({Plumb(ContourRight, WallFace), Plumb(WallBackRight, WallFace), d.Stored(WallBackRight),
            Plumb(WallLeft, WallBackRight), d.Stored(WallFace)});
}

void PlanAndContours() {
    d.Line(OutlinePen, d.Stored(WallFace), Plumb(ContourLeft, WallFace));
    FrontHalf(RadiusR);
    d.Line(Plumb(ContourRight, WallFace), Plumb(WallBackRight, WallFace));
    FrontHalf(AbacusRadius);
}

void AxisAndStroke() {
    Select(CentrePen);
    d.Line({Plumb(ColumnCentre, AbacusFront), 0, 5}, {Plumb(ColumnCentre, UpperLeft), 0, -5});
    Select(AxisPen);
    d.Line({ColumnCentre, -10, 0}, {ColumnCentre, 10, 0});
}

void Contours() {
    d.Line(ContourLeft, LowerEdge);
    d.Line(d.Stored(ContourRight), Plumb(ContourRight, LowerEdge));
}

void AbacusBaseDrawing() {
    ClearScreen();
    Hatch(TraceAbacusColumnSection);
    PlanAndContours();
    Select(ColorBrush(White));
    d.Rectangle(Pt{P[UpperLeft].x, P[LowerEdge].y}, Pt{P[UpperRight].x, P[UpperLeft].y});
    Contours();
    AxisAndStroke();
}

// A link line from a point of a view, len design units up (negative) or
// down, in the pen in force.
void LinkLine(const View& v, Pt p, double len) { v.Line({p, 0, 0}, {p, 0, len}); }
void LinkLine(int i, double len) { d.Line({i, 0, 0}, {i, 0, len}); }
// The point of the lower edge under the plan x: its x scaled and not
// truncated (moved from the window's left edge), moved down by `down`
// design units from the edge's whole pixel: a reverse ray's end on the edge.
View::Offset OnLowerEdge(double x, double down = 0) { return {Pt{0, P[LowerEdge].y}, x, down}; }

// --------------------------------------------------------- reverse rays
// The reverse ray from the column's or the wall's plan point: its edge point
// Q, the shadow's front y in LastRay, the links, the rays, the arrows
// (radius 12) and the dots, scaled and not truncated.
void ReverseRayFrom(Pt planPoint) {
    const Pt q = ReverseRay(planPoint.x, planPoint.y);
    LastRay = {planPoint.x, q, P[LowerEdge].y + (planPoint.x - q.x)};
    const double planArrowX = 0.4 * planPoint.x + 0.6 * q.x;
    const double planArrowY = 0.4 * planPoint.y + 0.6 * q.y;
    const double frontArrowX = 0.6 * planPoint.x + 0.4 * q.x;
    const double frontArrowY = 0.4 * P[LowerEdge].y + 0.6 * LastRay.shadowFrontY;
    const Pt shadow{planPoint.x, LastRay.shadowFrontY};
    Select(LinkPen);
    LinkLine(scaled, q, -15);
    d.Line(OnLowerEdge(q.x), OnLowerEdge(q.x, 15));
    LinkLine(scaled, planPoint, -15);
    LinkLine(scaled, shadow, 15);
    Select(RayPen);
    scaled.Line(planPoint, q);
    d.Line(OnLowerEdge(q.x), {shadow, 0, 0});
    DrawCircleNeedle(planArrowX, planArrowY, 12, -1, 1);
    DrawCircleNeedle(frontArrowX, frontArrowY, 12, 1, 0);
    scaled.Dots({planPoint, q});
    d.Dot(OnLowerEdge(q.x));
    scaled.Dot(shadow);
}

// The constructions so far, drawn again on the base drawing.
void LinksAgain() {
    Select(LinkPen);
    LinkLine(P1Plan, -15);
    LinkLine(P2Plan, -15);
    LinkLine(P3Plan, -15);
    LinkLine(P3Front, 15);
}

void OwnShadowLines() {
    d.Line(BuildPen, Plumb(P1Plan, ContourLeft), d.Stored(P1Front));
    d.Line(Plumb(P2Plan, ContourLeft), d.Stored(P2Front));
}

void TangentRayLabels() {
    d.Labels(16, Times, Regular,
             {{P1Plan, 8, -3, "1'"},
              {P2Plan, 4, 3, "2'"},
              {P3Plan, 4, 3, "3'"},
              {P3Front, -4, -18, "3''"},
              {P1Front, -20, -2, "1''"},
              {P2Front, 8, 2, "2''"}});
    d.Labels(18, Times, Italic, {{APlan, -18, 4, "A'"}, {AFront, -24, 2, "A''"}});
}

void PointFourLabels() {
    d.Labels(16, Times, Regular,
             {{P4Plan, 8, -3, "4'"},
              {P4Front, -18, -18, "4''"},
              {P4UpperFront, -12, -18, "4''"},
              {P5Plan, 4, 3, "5'"},
              {P5Front, -19, -4, "5''"},
              {P5UpperFront, 6, -23, "5''"}});
}

// The bars over the names of the upper points 4 and 5.
void Bars() {
    Select(AxisPen);
    d.Tick(P4UpperFront, -12, -19, 0, -19);
    d.Tick(P5UpperFront, 6, -24, 12, -24);
}

// A direct ray from the front arc's point at EdgeX to the wall, from its
// edge at the design y `edge`: the links (the one at the wall `wallLink`
// long), the rays and the dots (the wall's foot too when `footDot`), scaled
// and not truncated.
void DirectRay(double edge, double wallLink, bool footDot) {
    const double arcY = FrontArcY(EdgeX);
    const double wallX = WallX(EdgeX);
    const double shadowY = edge + (wallX - EdgeX);
    LastRay.fromX = EdgeX;
    LastRay.shadow = {wallX, shadowY};
    const Pt p{EdgeX, arcY}, onEdge{EdgeX, edge}, wall{wallX, P[WallFace].y}, f{wallX, shadowY};
    Select(LinkPen);
    LinkLine(scaled, p, -15);
    LinkLine(scaled, onEdge, 15);
    LinkLine(scaled, wall, -wallLink);
    LinkLine(scaled, f, 15);
    Select(RayPen);
    scaled.Line(p, wall);
    scaled.Line(onEdge, f);
    if (footDot) scaled.Dots({p, f, onEdge, wall});
    else scaled.Dots({p, f, onEdge});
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
    d.Line(P4Front, P4UpperFront);
    d.Line(P5Front, P5UpperFront);
    d.PointPath(LeftWallShadow.data(), 6);
    d.PointPath(ColumnShadow.data(), 137);
    d.PointPath(WallShadow.data(), 83);
    if (reached == Reached::UpperEdge) d.PointPath(&WallShadow[UpperEdgeFirst], 21);
    UseRays();
    d.Line(P2Plan, P3Plan);
    d.Line(P3Front, P2Front);
    d.Line(P4Plan, P5Plan);
    d.Line(P4Front, P5Front);
    d.Line(P4UpperFront, P5UpperFront);
    d.Dots({P1Plan, P2Plan, P3Plan, P3Front, P1Front, P2Front, APlan, AFront, P4Plan, P4Front, P4UpperFront, P5Plan,
            P5Front, P5UpperFront});
    if (reached == Reached::UpperEdge) {
        d.Set(ArrowPlan12, 0.4 * P[P1Plan].x + 0.6 * P[P2Plan].x, 0.4 * P[P1Plan].y + 0.6 * P[P2Plan].y);
        d.Set(ArrowFront12, 0.28 * P[P1Front].x + 0.72 * P[P2Front].x, 0.28 * P[P1Front].y + 0.72 * P[P2Front].y);
        d.Set(ArrowPlan45, 0.4 * P[P4Plan].x + 0.6 * P[P5Plan].x, 0.4 * P[P4Plan].y + 0.6 * P[P5Plan].y);
        d.Set(ArrowFront45, 0.4 * P[P4Plan].x + 0.6 * P[P5Front].x, 0.4 * P[LowerEdge].y + 0.6 * P[P5Front].y);
        d.Set(ArrowUpperFront45, 0.4 * P[P4Plan].x + 0.6 * P[P5UpperFront].x,
              0.4 * P[UpperLeft].y + 0.6 * P[P5UpperFront].y);
        DrawCircleNeedle(P[ArrowPlan12].x, P[ArrowPlan12].y, 15, -1, 0);
        DrawCircleNeedle(P[ArrowFront12].x, P[ArrowFront12].y, 15, 1, 0);
        DrawCircleNeedle(P[ArrowPlan45].x, P[ArrowPlan45].y, 15, -1, 0);
        DrawCircleNeedle(P[ArrowFront45].x, P[ArrowFront45].y, 15, 1, 0);
        DrawCircleNeedle(P[ArrowUpperFront45].x, P[ArrowUpperFront45].y, 15, 1, 0);
    }
    Bars();
    TangentRayLabels();
    PointFourLabels();
    Text16_14Page8();
    Text16_14Page9();
}

// The abacus's own shadow right of 4 on its front face.
void AbacusOwnShadow() { d.Polygon(AbacusShadedFace.data(), 4); }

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
    Select(LinkPen);
    LinkLine(P1Plan, -43);
    d.Line(BuildPen, Plumb(P1Plan, ContourLeft), Plumb(P1Plan, LowerEdge));
    Select(RayPen);
    d.Dots({P1Plan});
}

void RoundAbacusPlanRayToWall() {
    d.Line(P1Plan, P2Plan);
    d.Dots({P2Plan});
    d.Labels(16, Times, Regular, {{P2Plan, 4, 3, "2'"}});
}

void RoundAbacusContourShadowOnWall() {
    Select(LinkPen);
    LinkLine(P2Plan, -41);
    Select(BuildPen);
    d.Line({Plumb(P2Plan, ContourLeft), 0, 0}, {Plumb(P2Plan, LowerEdge), 0, 10});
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
    LinkLine(P3Plan, -15);
    LinkLine(P3Front, 15);
    Select(RayPen);
    d.Dots({P3Plan, P3Front});
    d.Labels(16, Times, Regular, {{P3Front, -4, -18, "3''"}});
}

void RoundAbacusTangentRayFront() {
    d.Line(P3Front, P2Front);
    d.Dots({P1Front, P2Front});
    d.Labels(16, Times, Regular, {{P1Front, -20, -2, "1''"}, {P2Front, 8, -2, "2''"}});
    RepeatedPasses = 0;
    RayAngle = Radians(80);
    AngleStep = Radians(25);
}

// Reverse rays from the column at 80, 105, 130 and 155 degrees.
void RoundAbacusReverseRaysFromColumn() {
    ReverseRayFrom({P[ColumnCentre].x + RadiusR * std::cos(RayAngle), P[WallFace].y + RadiusR * std::sin(RayAngle)});
    if (RepeatedPasses < 3) {
        ++RepeatedPasses;
        HoldStep();
        RayAngle += AngleStep;
    }
}

// The same from the column's left contour at the wall, A'.
void RoundAbacusReverseRayFromA() {
    ReverseRayFrom({P[ColumnCentre].x - RadiusR, P[WallFace].y});
    d.Set(AFront, P[ContourLeft].x, LastRay.shadowFrontY);
    Select(ErasePen);
    Select(ColorBrush(White));
    d.Dot(LabelPlace(APlan, 8, -14), 12);
    d.Labels(18, Times, Italic, {{APlan, 2, -22, "A'"}, {AFront, -22, 4, "A''"}});
}

// The shadow of the abacus's lower edge on the column, from A'' (180
// degrees) to 1'' (45 degrees).
void RoundAbacusEdgeShadowOnColumn() {
    double angle = Pi;
    const double angleStep = Pi / 180;
    for (int j = 0; j <= 135; ++j) {
        const double x = P[ColumnCentre].x + RadiusR * std::cos(angle), y = P[WallFace].y + RadiusR * std::sin(angle);
        const Pt q = ReverseRay(x, y);
        ColumnShadow[j] = {x, P[LowerEdge].y + x - q.x};
        angle -= angleStep;
    }
    ColumnShadow[136] = d.Stored(P1Front);
    Select(BuildPen);
    d.PointPath(ColumnShadow.data(), 137);
}

// One reverse ray from the wall between the abacus's end and the column.
void RoundAbacusReverseRayFromWall() {
    const Pt w = {P[ColumnCentre].x - (RadiusR + AbacusRadius) / 2, P[WallFace].y};
    const Pt q = ReverseRay(w.x, w.y);
    const Pt shadow{w.x, P[LowerEdge].y + (w.x - q.x)};
    Select(LinkPen);
    LinkLine(scaled, q, -20);
    d.Line(OnLowerEdge(q.x), OnLowerEdge(q.x, 15));
    LinkLine(scaled, shadow, 15);
    LinkLine(scaled, w, -15);
    scaled.Dots(ThinPen(Red), ColorBrush(Red), {w, q});
    scaled.Line(q, w);
    d.Dot(OnLowerEdge(q.x), 2);
    d.Line(OnLowerEdge(q.x), {shadow, 0, 0});
    scaled.Dot(shadow, 2);
}

// The abacus's shadow on the wall left of the column.
void RoundAbacusShadowLeftOfColumn() {
    for (int k = 0; k <= 5; ++k) {
        const double x = P[ContourLeft].x - k * (P[ContourLeft].x - P[UpperLeft].x) / 5;
        const Pt q = ReverseRay(x, P[WallFace].y);
        LeftWallShadow[k] = {x, P[LowerEdge].y + x - q.x};
    }
    Select(BuildPen);
    d.PointPath(LeftWallShadow.data(), 6);
    d.PointPath(ColumnShadow.data(), 137);
}

void RoundAbacusTangentRayDrawnAgain() {
    AbacusBaseDrawing();
    LinksAgain();
    OwnShadowLines();
    d.PointPath(LeftWallShadow.data(), 6);
    d.PointPath(ColumnShadow.data(), 137);
    UseRays();
    d.Line(P2Plan, P3Plan);
    d.Line(P3Front, P2Front);
    d.Dots({P1Plan, P2Plan, P3Plan, P3Front, P1Front, P2Front, APlan, AFront});
    TangentRayLabels();
    Text16_14Page8();
    Text16_14Page9();
}

// The abacus's own shadow: the line through 4 on its front face.
void RoundAbacusOwnShadowOf4() {
    Select(LinkPen);
    LinkLine(P4Plan, -40);
    LinkLine(P4Front, 25);
    d.Line(BuildPen, P4Front, P4UpperFront);
    Select(RayPen);
    d.Dots({P4Plan, P4Front, P4UpperFront});
    Select(AxisPen);
    d.Tick(P4UpperFront, -12, -19, 0, -19);
    d.Labels(16, Times, Regular, {{P4Plan, 8, -3, "4'"}, {P4Front, -18, -18, "4''"}, {P4UpperFront, -12, -18, "4''"}});
}

// Its shadow on the wall.
void RoundAbacusShadowOf4OnWall() {
    Select(LinkPen);
    LinkLine(P5Plan, -15);
    LinkLine(P5Front, 15);
    d.Line(BuildPen, P5Front, P5UpperFront);
    Select(RayPen);
    d.Line(P4Plan, P5Plan);
    d.Line(P4Front, P5Front);
    d.Line(P4UpperFront, P5UpperFront);
    d.Dots({P5Plan, P5Front, P5UpperFront});
    Select(AxisPen);
    d.Tick(P5UpperFront, 6, -24, 12, -24);
    d.Labels(16, Times, Regular, {{P5Plan, 4, 3, "5'"}, {P5Front, -19, -4, "5''"}, {P5UpperFront, 6, -23, "5''"}});
    RepeatedPasses = 0;
    EdgeStep = (P[P4Plan].x - P[P3Plan].x) / 4;
    EdgeX = P[P3Plan].x + 2 + EdgeStep;
}

// Direct rays from the lower edge between 3 and 4.
void RoundAbacusDirectRaysFromLowerEdge() {
    DirectRay(P[LowerEdge].y, 18, true);
    if (RepeatedPasses < 2) {
        ++RepeatedPasses;
        HoldStep();
        EdgeX += EdgeStep;
    }
}

// The lower edge's shadow on the wall, two steps beyond 4.
void RoundAbacusLowerEdgeShadow() {
    for (int k = 0; k <= 82; ++k) {
        const double x = P[P3Plan].x + k * (P[P4Plan].x - P[P3Plan].x) / 80, xw = WallX(x);
        WallShadow[k] = {xw, P[LowerEdge].y + xw - x};
    }
    Select(BuildPen);
    d.PointPath(WallShadow.data(), 83);
}

void RoundAbacusLowerEdgeDrawnAgain() {
    AllConstructions(Reached::LowerEdge);
    RepeatedPasses = 0;
    EdgeStep = (P[UpperRight].x - P[P4Plan].x) / 5;
    EdgeX = P[P4Plan].x + EdgeStep + 6;
}

// Direct rays from the upper edge beyond 4.
void RoundAbacusDirectRaysFromUpperEdge() {
    DirectRay(P[UpperLeft].y, 15, false);
    if (RepeatedPasses < 3) {
        ++RepeatedPasses;
        HoldStep();
        EdgeX += EdgeStep;
    }
}

// The upper edge's shadow on the wall, from the upper 5'' to the abacus's upper
// right corner, which touches the wall.
void RoundAbacusUpperEdgeShadow() {
    Pt* upperEdge = &WallShadow[UpperEdgeFirst];
    upperEdge[0] = d.Stored(P5UpperFront);
    for (int k = 0; k <= 18; ++k) {
        const double x = P[P4Plan].x + k * (P[UpperRight].x - P[P4Plan].x) / 20, xw = WallX(x);
        upperEdge[1 + k] = {xw, P[UpperLeft].y + xw - x};
    }
    upperEdge[20] = d.Stored(UpperRight);
    Select(BuildPen);
    d.PointPath(upperEdge, 21);
}

void RoundAbacusUpperEdgeDrawnAgain() { AllConstructions(Reached::UpperEdge); }

// The shadows on the column.
void RoundAbacusColumnShadows() {
    const Pt closing[] = {Plumb(P1Plan, ContourLeft), d.Stored(ContourRight), Plumb(ContourRight, LowerEdge),
                          d.Stored(LowerEdge)};
    for (int k = 0; k < 4; ++k) ColumnShadow[137 + k] = closing[k];
    ColumnShadow[141] = ColumnShadow[0];
    AbacusShadedFace = {d.Stored(P4UpperFront), d.Stored(P4Front), Plumb(UpperRight, LowerEdge), d.Stored(UpperRight)};
    Select(AxisPen);
    Select(OwnBrush);
    d.FilledPointPath(ColumnShadow);
    AbacusOwnShadow();
    UseRays();
    d.Line(P3Front, P2Front);
    d.Line(P4Front, P5Front);
    d.Line(P4UpperFront, P5UpperFront);
    d.Dots({P3Front, P1Front, APlan, AFront, P4Front, P4UpperFront});
}

// The shadows on the wall.
void RoundAbacusWallShadows() {
    WallShadow[UpperEdgeFirst - 1] = d.Stored(P5Front);
    const Pt closing[] = {Plumb(UpperRight, LowerEdge), Plumb(ContourRight, LowerEdge), d.Stored(ContourRight),
                          Plumb(P2Plan, ContourLeft)};
    for (int k = 0; k < 4; ++k) WallShadow[104 + k] = closing[k];
    WallShadow[108] = WallShadow[0];
    LeftWallShadow[6] = d.Stored(LowerEdge);
    LeftWallShadow[7] = LeftWallShadow[0];
    Select(ThinPen(Grey));
    Select(CastBrush);
    d.FilledPointPath(WallShadow);
    d.FilledPointPath(LeftWallShadow);
    UseRays();
    d.Line(P3Front, P2Front);
    d.Line(P4Front, P5Front);
    d.Line(P4UpperFront, P5UpperFront);
    d.Dots({P2Front, APlan, AFront, P4Front, P4UpperFront, P5Front, P5UpperFront});
    DrawCircleNeedle(P[ArrowFront12].x, P[ArrowFront12].y, 15, 1, 0);
    DrawCircleNeedle(P[ArrowFront45].x, P[ArrowFront45].y, 15, 1, 0);
    DrawCircleNeedle(P[ArrowUpperFront45].x, P[ArrowUpperFront45].y, 15, 1, 0);
    d.Labels(16, Times, Regular, {{P5Front, -19, -4, "5''"}});
}

// The finished drawing.
void RoundAbacusFinished() {
    ClearScreen();
    Hatch(TraceAbacusColumnSection);
    Select(ThinPen(Grey));
    Select(DarkBrush);
    d.FilledPointPath(WallShadow);
    d.PointPath(WallShadow);
    d.FilledPointPath(LeftWallShadow);
    d.PointPath(LeftWallShadow);
    Select(AxisPen);
    Select(OwnBrush);
    d.FilledPointPath(ColumnShadow);
    AbacusOwnShadow();
    PlanAndContours();
    d.Path(OutlinePen, {Plumb(UpperLeft, LowerEdge), Plumb(UpperRight, LowerEdge), d.Stored(UpperRight),
                        d.Stored(UpperLeft), Plumb(UpperLeft, LowerEdge)});
    Contours();
    AxisAndStroke();
    Text16_14Page8();
    Text16_14Page9();
}

}  // namespace practice
