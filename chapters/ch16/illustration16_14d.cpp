// Illustration 16.14, the half-column with a half-cylindrical abacus: the
// column's own shadow and its shadow on the wall by the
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
namespace round_abacus {
PointTable<PointCount> P;
}  // namespace round_abacus
namespace {
using namespace round_abacus;

constexpr Brush CastBrush = ColorBrush(LightGrey);
constexpr Brush OwnBrush = MidGreyBrush;

const View d(CentredMarks, P, Projection::Plan);
// The rays' free points, scaled and not truncated.
const View scaled(DesignUnits, P, Projection::Plan);

// ------------------------------------------------------------- the givens
// The scene's scale; the column's radius R and the abacus's Ra at it, both
// about ColumnCentre in the plan: the circles K and Ka.
constexpr double Scale = 2.1;
constexpr double ColumnRadius = 50 * Scale;
constexpr double AbacusRadius = 80 * Scale;

// The reverse rays from the column (ReverseRayPasses of them, ch16_14.h):
// from FirstReverseRayDegrees on K, ReverseRayStepDegrees apart.
constexpr double FirstReverseRayDegrees = 80;
constexpr double ReverseRayStepDegrees = 25;
// The direct rays (their passes counted in ch16_14.h) from the abacus's
// lower edge between 3 and 4 (a quarter of the way apart, the first
// LowerRaysPast3 units past that quarter) and from its upper edge beyond 4
// (a fifth of the way to its right end apart, the first UpperRaysPast4
// units past that fifth).
constexpr double LowerRaysPast3 = 2;
constexpr double UpperRaysPast4 = 6;

// The shadow contours' samples: the lower edge's shadow on the column from
// A'' (180 degrees on K) to 1'' (45 degrees), a degree apart; the lower
// edge's shadow on the wall from 3'' in LowerEdgeDivisions parts of the
// way to 4 and two parts beyond; the upper edge's from 4 in
// UpperEdgeDivisions parts of the way to the abacus's right end, two short
// of it; the abacus's shadow on the wall left of the column from the
// column's contour to the abacus's end in LeftWallDivisions parts.
constexpr int ColumnShadowSamples = 180 - 45 + 1;
constexpr int LowerEdgeDivisions = 80;
constexpr int LowerEdgeSamples = LowerEdgeDivisions + 3;
constexpr int UpperEdgeDivisions = 20;
constexpr int UpperEdgeSamples = UpperEdgeDivisions - 1;
constexpr int LeftWallDivisions = 5;

// Link lines run LinkLength beyond the point they leave; arrows on the rays
// have the radius RayArrowRadius, on the finished rays ArrowRadius, at
// ArrowShare of their rays.
constexpr double LinkLength = 15;
constexpr double RayArrowRadius = 12;
constexpr double ArrowRadius = 15;
constexpr double ArrowShare = 0.6;
// The arrow on the tangent ray's front view stands further on, clear of 1''.
constexpr double TangentFrontArrowShare = 0.72;

// The pass of the repeated step the next press draws.
struct State {
    int pass;
};
State S;

// ------------------------------------------------------- the construction
// The point on the upright through entry i at the level of entry `level`.
Pt Plumb(int i, int level) { return {P[i].x, P[level].y}; }

// The abacus's edge point that shades the point (x, y) of the column or
// the wall: the reverse ray of slope -1 meets Ka at its smaller x.
Pt ReverseRay(double x, double y) {
    const Crossings onAbacusEdge = LineMeetsCircle({P[ColumnCentre].x, P[WallFace].y}, AbacusRadius, {x, y}, -1);
    return onAbacusEdge.a;
}
// The front y of the shadow of the edge point q on the upright through the
// plan x: where the ray from q's point of the lower edge reaches it.
double ShadowFrontY(double x, Pt q) { return P[LowerEdge].y + (x - q.x); }
// The point of the abacus's front arc at the abscissa x, and where its
// plan ray meets the wall line.
double FrontArcY(double x) {
    const double d = x - P[ColumnCentre].x;
    return P[WallFace].y + ClampedRoot(AbacusRadius * AbacusRadius - d * d);
}
double WallX(double x) { return x + (FrontArcY(x) - P[WallFace].y); }
// A direct ray from the front arc's point at the plan x (entry arc) to the
// wall line (entry wall), and from the edge at the design y `edge` to the
// shadow on the wall (entry shadow).
void DirectRay(double x, double edge, int arc, int wall, int shadow) {
    const double wallX = WallX(x);
    d.Set(arc, x, FrontArcY(x));
    d.Set(wall, wallX, P[WallFace].y);
    d.Set(shadow, wallX, edge + (wallX - x));
}

// The rays by pass: the reverse rays from K (their feet at their angles
// from the wall line), and the direct rays from the front arc's points
// over the lower and the upper edge to the wall.
void RayPoints() {
    double angle = Radians(FirstReverseRayDegrees);
    for (int k = 0; k < ReverseRayPasses; ++k) {
        const int foot = ColumnRayFoot(k), edge = ColumnRayEdge(k);
        d.Set(foot, P[ColumnCentre].x + ColumnRadius * std::cos(angle), P[WallFace].y + ColumnRadius * std::sin(angle));
        d.Set(edge, ReverseRay(P[foot].x, P[foot].y));
        d.Set(ColumnRayShadow(k), P[foot].x, ShadowFrontY(P[foot].x, d.Stored(edge)));
        angle += Radians(ReverseRayStepDegrees);
    }
    const double lowerStep = (P[P4Plan].x - P[P3Plan].x) / 4;
    double x = P[P3Plan].x + LowerRaysPast3 + lowerStep;
    for (int k = 0; k < LowerEdgeRayPasses; ++k) {
        DirectRay(x, P[LowerEdge].y, LowerRayArc(k), LowerRayWall(k), LowerRayShadow(k));
        x += lowerStep;
    }
    const double upperStep = (P[UpperRight].x - P[P4Plan].x) / 5;
    x = P[P4Plan].x + upperStep + UpperRaysPast4;
    for (int k = 0; k < UpperEdgeRayPasses; ++k) {
        DirectRay(x, P[UpperLeft].y, UpperRayArc(k), UpperRayWall(k), UpperRayShadow(k));
        x += upperStep;
    }
}

void AbacusPoints() {
    const double s = Scale;
    d.Set(WallLeft, 20, 490);
    d.Set(WallFace, P[WallLeft].x, P[WallLeft].y - 60 * s);
    d.Set(ColumnCentre, P[WallLeft].x + 90 * s, P[WallFace].y);
    d.Set(WallBackRight, P[ColumnCentre].x + ColumnRadius + 70 * s, P[WallFace].y - 15 * s);
    d.Set(AbacusFront, P[ColumnCentre].x, P[WallFace].y + AbacusRadius);
    d.Set(ContourLeft, P[ColumnCentre].x - ColumnRadius, P[WallBackRight].y - 8 * s);
    d.Set(ContourRight, P[ColumnCentre].x + ColumnRadius, P[ContourLeft].y);
    d.Set(LowerEdge, P[ContourLeft].x, P[ContourLeft].y - 110 * s);
    d.Set(UpperLeft, P[ColumnCentre].x - AbacusRadius, P[LowerEdge].y - 25 * s);
    d.Set(UpperRight, P[ColumnCentre].x + AbacusRadius, P[UpperLeft].y);
    const double cosine = std::cos(Pi / 4), sn = std::sin(Pi / 4);
    d.Set(P1Plan, P[ColumnCentre].x + ColumnRadius * cosine, P[WallFace].y + ColumnRadius * sn);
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
    // A' on K's left end and its reverse ray's edge point; A'' where the
    // ray meets the column's left contour
    d.Set(APlan, P[ContourLeft].x, P[WallFace].y);
    d.Set(AEdge, ReverseRay(P[APlan].x, P[APlan].y));
    d.Set(AFront, P[ContourLeft].x, ShadowFrontY(P[APlan].x, d.Stored(AEdge)));
    // the arrows on the finished rays
    d.Set(ArrowPlan12, PointAt(d.Stored(P1Plan), d.Stored(P2Plan), ArrowShare));
    d.Set(ArrowFront12, PointAt(d.Stored(P1Front), d.Stored(P2Front), TangentFrontArrowShare));
    d.Set(ArrowPlan45, PointAt(d.Stored(P4Plan), d.Stored(P5Plan), ArrowShare));
    d.Set(ArrowFront45, PointAt(d.Stored(P4Front), d.Stored(P5Front), ArrowShare));
    d.Set(ArrowUpperFront45, PointAt(d.Stored(P4UpperFront), d.Stored(P5UpperFront), ArrowShare));
    RayPoints();
}

// The shadow on the column: the lower edge's shadow from A'' to 1'' by
// reverse rays from K, then 1'' and the corners that close the column's
// shaded part, and the first point again.
constexpr int ColumnShadowCorners = ColumnShadowSamples + 6;
std::array<Pt, ColumnShadowCorners> ColumnShadowOutline() {
    std::array<Pt, ColumnShadowCorners> outline;
    double angle = Pi;
    const double angleStep = Pi / 180;
    for (int j = 0; j < ColumnShadowSamples; ++j) {
        const double x = P[ColumnCentre].x + ColumnRadius * std::cos(angle);
        const double y = P[WallFace].y + ColumnRadius * std::sin(angle);
        const Pt q = ReverseRay(x, y);
        outline[j] = {x, P[LowerEdge].y + x - q.x};
        angle -= angleStep;
    }
    const Pt closing[] = {d.Stored(P1Front),      Plumb(P1Plan, ContourLeft),
                          d.Stored(ContourRight), Plumb(ContourRight, LowerEdge),
                          d.Stored(LowerEdge),    outline.front()};
    std::copy(std::begin(closing), std::end(closing), outline.begin() + ColumnShadowSamples);
    return outline;
}
// The shadow on the column as the column's steps trace it: the curve and 1''.
void TraceColumnShadow() { d.PointPath(ColumnShadowOutline().data(), ColumnShadowSamples + 1); }

// The abacus's shadow on the wall left of the column, from the column's
// contour to the abacus's end by reverse rays from the wall, then the
// corner under the contour and the first point again.
constexpr int LeftWallSamples = LeftWallDivisions + 1;
std::array<Pt, LeftWallSamples + 2> LeftWallShadowOutline() {
    std::array<Pt, LeftWallSamples + 2> outline;
    for (int k = 0; k < LeftWallSamples; ++k) {
        const double x = P[ContourLeft].x - k * (P[ContourLeft].x - P[UpperLeft].x) / LeftWallDivisions;
        const Pt q = ReverseRay(x, P[WallFace].y);
        outline[k] = {x, P[LowerEdge].y + x - q.x};
    }
    outline[LeftWallSamples] = d.Stored(LowerEdge);
    outline.back() = outline.front();
    return outline;
}
// The shadow left of the column as the steps trace it.
void TraceLeftWallShadow() { d.PointPath(LeftWallShadowOutline().data(), LeftWallSamples); }

// The shadows on the wall right of the column by direct rays: the lower
// edge's shadow from 3'' to two parts beyond 4; the upper edge's from the
// upper 5'' to the abacus's upper right corner, which touches the wall; the
// corners that close them and the first point again.  The outline that is
// filled takes 5'' for the lower curve's last point.
constexpr int UpperEdgeFirst = LowerEdgeSamples;
constexpr int UpperEdgeCorners = UpperEdgeSamples + 2;
constexpr int WallShadowCorners = UpperEdgeFirst + UpperEdgeCorners + 5;
std::array<Pt, WallShadowCorners> WallShadowCurves() {
    std::array<Pt, WallShadowCorners> outline;
    for (int k = 0; k < LowerEdgeSamples; ++k) {
        const double x = P[P3Plan].x + k * (P[P4Plan].x - P[P3Plan].x) / LowerEdgeDivisions, xw = WallX(x);
        outline[k] = {xw, P[LowerEdge].y + xw - x};
    }
    Pt* upper = &outline[UpperEdgeFirst];
    upper[0] = d.Stored(P5UpperFront);
    for (int k = 0; k < UpperEdgeSamples; ++k) {
        const double x = P[P4Plan].x + k * (P[UpperRight].x - P[P4Plan].x) / UpperEdgeDivisions, xw = WallX(x);
        upper[1 + k] = {xw, P[UpperLeft].y + xw - x};
    }
    upper[UpperEdgeCorners - 1] = d.Stored(UpperRight);
    const Pt closing[] = {Plumb(UpperRight, LowerEdge), Plumb(ContourRight, LowerEdge), d.Stored(ContourRight),
                          Plumb(P2Plan, ContourLeft), outline.front()};
    std::copy(std::begin(closing), std::end(closing), outline.begin() + UpperEdgeFirst + UpperEdgeCorners);
    return outline;
}
std::array<Pt, WallShadowCorners> WallShadowOutline() {
    std::array<Pt, WallShadowCorners> outline = WallShadowCurves();
    outline[UpperEdgeFirst - 1] = d.Stored(P5Front);
    return outline;
}
// The lower and the upper edge's shadow as the steps trace them.
void TraceLowerEdgeShadow() { d.PointPath(WallShadowCurves().data(), LowerEdgeSamples); }
void TraceUpperEdgeShadow() { d.PointPath(&WallShadowCurves()[UpperEdgeFirst], UpperEdgeCorners); }

// The abacus's own shadow right of 4 on its front face.
std::array<Pt, 4> AbacusShadedFace() {
    return {d.Stored(P4UpperFront), d.Stored(P4Front), Plumb(UpperRight, LowerEdge), d.Stored(UpperRight)};
}

// ------------------------------------------------------- the base drawing
// The front half of the circle of radius r about the centre of K and Ka,
// between the ends of its diameter along the wall line (the radius laid
// off the centre as drawn), in the pen in force.
void FrontHalf(double r) { d.Arc(d.Stored(ColumnCentre), r, r, {ColumnCentre, -r, 0}, {ColumnCentre, r, 0}); }

void TraceAbacusColumnSection() {
    d.Path({d.Stored(WallFace), Plumb(ContourLeft, WallFace)});
    FrontHalf(ColumnRadius);
    d.Path({Plumb(ContourRight, WallFace), Plumb(WallBackRight, WallFace), d.Stored(WallBackRight),
            Plumb(WallLeft, WallBackRight), d.Stored(WallFace)});
}

void PlanAndContours() {
    d.Line(OutlinePen, d.Stored(WallFace), Plumb(ContourLeft, WallFace));
    FrontHalf(ColumnRadius);
    d.Line(Plumb(ContourRight, WallFace), Plumb(WallBackRight, WallFace));
    FrontHalf(AbacusRadius);
}

// The column's axis in the front view, AxisOverhang beyond the abacus, and
// its centre's stroke on the wall line in the plan.
constexpr double AxisOverhang = 5;
constexpr double CentreStroke = 10;
void AxisAndStroke() {
    d.Line(CentrePen, {Plumb(ColumnCentre, AbacusFront), 0, AxisOverhang},
           {Plumb(ColumnCentre, UpperLeft), 0, -AxisOverhang});
    d.Line(AxisPen, {ColumnCentre, -CentreStroke, 0}, {ColumnCentre, CentreStroke, 0});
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
// rounded (a length from the window's left edge), `down` design units
// below the edge as drawn: a reverse ray's end on the edge.
OffsetPoint OnLowerEdge(double x, double down = 0) { return {Pt{0, P[LowerEdge].y}, x, down}; }

// --------------------------------------------------------- reverse rays
// A reverse ray from the column's plan point `foot` back to the edge point
// `edge`, and from that point of the lower edge to the shadow `shadow` on
// the column: the links, the rays, the arrows and the dots, scaled and not
// truncated.
void DrawReverseRay(int foot, int edge, int shadowAt) {
    const Pt planPoint = d.Stored(foot), q = d.Stored(edge), shadow = d.Stored(shadowAt);
    const Pt planArrow = PointAt(planPoint, q, ArrowShare);
    const Pt frontArrow = PointAt(Pt{q.x, P[LowerEdge].y}, shadow, ArrowShare);
    Select(LinkPen);
    LinkLine(scaled, q, -LinkLength);
    d.Line(OnLowerEdge(q.x), OnLowerEdge(q.x, LinkLength));
    LinkLine(scaled, planPoint, -LinkLength);
    LinkLine(scaled, shadow, LinkLength);
    Select(RayPen);
    scaled.Line(planPoint, q);
    d.Line(OnLowerEdge(q.x), {shadow, 0, 0});
    DrawCircleNeedle(planArrow.x, planArrow.y, RayArrowRadius, -1, 1);
    DrawCircleNeedle(frontArrow.x, frontArrow.y, RayArrowRadius, 1, 0);
    scaled.Dots({planPoint, q});
    d.Dot(OnLowerEdge(q.x));
    scaled.Dot(shadow);
}

// The constructions so far, drawn again on the base drawing.
void LinksAgain() {
    Select(LinkPen);
    LinkLine(P1Plan, -LinkLength);
    LinkLine(P2Plan, -LinkLength);
    LinkLine(P3Plan, -LinkLength);
    LinkLine(P3Front, LinkLength);
}

void OwnShadowLines() {
    d.Line(BuildPen, Plumb(P1Plan, ContourLeft), d.Stored(P1Front));
    d.Line(Plumb(P2Plan, ContourLeft), d.Stored(P2Front));
}

// The labels of the points, each where every step that names it sets it.
constexpr TableLabel Label1Plan = {P1Plan, 8, -3, "1'"};
constexpr TableLabel Label2Plan = {P2Plan, 4, 3, "2'"};
constexpr TableLabel Label3Plan = {P3Plan, 4, 3, "3'"};
constexpr TableLabel Label3Front = {P3Front, -4, -18, "3''"};
constexpr TableLabel Label1Front = {P1Front, -20, -2, "1''"};
constexpr TableLabel Label4Plan = {P4Plan, 8, -3, "4'"};
constexpr TableLabel Label4Front = {P4Front, -18, -18, "4''"};
constexpr TableLabel Label4UpperFront = {P4UpperFront, -12, -18, "4''"};
constexpr TableLabel Label5Plan = {P5Plan, 4, 3, "5'"};
constexpr TableLabel Label5Front = {P5Front, -19, -4, "5''"};
constexpr TableLabel Label5UpperFront = {P5UpperFront, 6, -23, "5''"};

void TangentRayLabels() {
    d.Labels(16, Times, Regular,
             {Label1Plan, Label2Plan, Label3Plan, Label3Front, Label1Front, {P2Front, 8, 2, "2''"}});
    d.Labels(18, Times, Italic, {{APlan, -18, 4, "A'"}, {AFront, -24, 2, "A''"}});
}

void PointFourLabels() {
    d.Labels(16, Times, Regular,
             {Label4Plan, Label4Front, Label4UpperFront, Label5Plan, Label5Front, Label5UpperFront});
}

// The bars over the names of the upper points 4 and 5: from their labels'
// left edges, a unit above their tops, Bar4Length and Bar5Length long.
constexpr double BarAboveLabel = 1;
constexpr double Bar4Length = 12;
constexpr double Bar5Length = 6;
void BarOver(const TableLabel& label, double length) {
    const double y = label.dy - BarAboveLabel;
    d.Tick(label.point, label.dx, y, label.dx + length, y);
}
void Bars() {
    Select(AxisPen);
    BarOver(Label4UpperFront, Bar4Length);
    BarOver(Label5UpperFront, Bar5Length);
}

// A direct ray from the abacus's edge at the design y `edge`: the
// links (the one at the wall `wallLink` long), the rays and the dots (the
// wall's foot too when `footDot`), scaled and not truncated.
void DrawDirectRay(int arc, int wallAt, int shadow, double edge, double wallLink, bool footDot) {
    const Pt p = d.Stored(arc), onEdge{p.x, edge}, wall = d.Stored(wallAt), f = d.Stored(shadow);
    Select(LinkPen);
    LinkLine(scaled, p, -LinkLength);
    LinkLine(scaled, onEdge, LinkLength);
    LinkLine(scaled, wall, -wallLink);
    LinkLine(scaled, f, LinkLength);
    Select(RayPen);
    scaled.Line(p, wall);
    scaled.Line(onEdge, f);
    if (footDot) scaled.Dots({p, f, onEdge, wall});
    else scaled.Dots({p, f, onEdge});
}

// How far the constructions have come: the tangent ray and the shadows
// left of and on the column; the point 4 and the lower edge's shadow on
// the wall; or the upper edge's too with the arrows on the rays.
enum class Reached { TangentRay, LowerEdge, UpperEdge };

// The rays of 1-2 and 4-5 in the front view, in the rays' pen.
void FrontRays() {
    UseRays();
    d.Line(P3Front, P2Front);
    d.Line(P4Front, P5Front);
    d.Line(P4UpperFront, P5UpperFront);
}
void FrontArrows() {
    DrawCircleNeedle(P[ArrowFront12].x, P[ArrowFront12].y, ArrowRadius, 1, 0);
    DrawCircleNeedle(P[ArrowFront45].x, P[ArrowFront45].y, ArrowRadius, 1, 0);
    DrawCircleNeedle(P[ArrowUpperFront45].x, P[ArrowUpperFront45].y, ArrowRadius, 1, 0);
}

// The drawing so far on the base drawing: from the point 4 on, its lines,
// rays and labels and the lower edge's curve; once the upper edge is
// reached, its curve too and the arrows before the bars.
void AllConstructions(Reached reached) {
    const bool pointFour = reached != Reached::TangentRay;
    AbacusBaseDrawing();
    LinksAgain();
    OwnShadowLines();
    if (pointFour) {
        d.Line(P4Front, P4UpperFront);
        d.Line(P5Front, P5UpperFront);
    }
    TraceLeftWallShadow();
    TraceColumnShadow();
    if (pointFour) TraceLowerEdgeShadow();
    if (reached == Reached::UpperEdge) TraceUpperEdgeShadow();
    UseRays();
    d.Line(P2Plan, P3Plan);
    d.Line(P3Front, P2Front);
    if (pointFour) {
        d.Line(P4Plan, P5Plan);
        d.Line(P4Front, P5Front);
        d.Line(P4UpperFront, P5UpperFront);
    }
    d.Dots({P1Plan, P2Plan, P3Plan, P3Front, P1Front, P2Front, APlan, AFront});
    if (pointFour) d.Dots({P4Plan, P4Front, P4UpperFront, P5Plan, P5Front, P5UpperFront});
    if (reached == Reached::UpperEdge) {
        DrawCircleNeedle(P[ArrowPlan12].x, P[ArrowPlan12].y, ArrowRadius, -1, 0);
        DrawCircleNeedle(P[ArrowFront12].x, P[ArrowFront12].y, ArrowRadius, 1, 0);
        DrawCircleNeedle(P[ArrowPlan45].x, P[ArrowPlan45].y, ArrowRadius, -1, 0);
        DrawCircleNeedle(P[ArrowFront45].x, P[ArrowFront45].y, ArrowRadius, 1, 0);
        DrawCircleNeedle(P[ArrowUpperFront45].x, P[ArrowUpperFront45].y, ArrowRadius, 1, 0);
    }
    if (pointFour) Bars();
    TangentRayLabels();
    if (pointFour) PointFourLabels();
    Text16_14Page8();
    Text16_14Page9();
}

// The abacus's own shadow right of 4 on its front face, in the pen and
// brush in force.
void AbacusOwnShadow() { d.Polygon(AbacusShadedFace().data(), 4); }

}  // namespace

// ------------------------------------------------------------- the steps
void RoundAbacusGiven() {
    AbacusPoints();
    AbacusBaseDrawing();
    Text16_14Page8();
}

void RoundAbacusTangentPoint() {
    d.Dot(P1Plan, Red);
    d.Labels(16, Times, Regular, {Label1Plan});
}

void RoundAbacusOwnShadowLine() {
    Select(LinkPen);
    LinkLine(P1Plan, -43);
    d.Line(BuildPen, Plumb(P1Plan, ContourLeft), Plumb(P1Plan, LowerEdge));
    UseRays();
    d.Dots({P1Plan});
}

void RoundAbacusPlanRayToWall() {
    UseRays();
    d.Line(P1Plan, P2Plan);
    d.Dots({P2Plan});
    d.Labels(16, Times, Regular, {Label2Plan});
}

void RoundAbacusContourShadowOnWall() {
    Select(LinkPen);
    LinkLine(P2Plan, -41);
    d.Line(BuildPen, {Plumb(P2Plan, ContourLeft), 0, 0}, {Plumb(P2Plan, LowerEdge), 0, 10});
    UseRays();
    d.Dots({P2Plan});
}

void RoundAbacusPlanRayToAbacus() {
    UseRays();
    d.Line(P1Plan, P3Plan);
    d.Dots({P3Plan});
    d.Labels(16, Times, Regular, {Label3Plan});
}

void RoundAbacusPoint3Front() {
    Select(LinkPen);
    LinkLine(P3Plan, -LinkLength);
    LinkLine(P3Front, LinkLength);
    UseRays();
    d.Dots({P3Plan, P3Front});
    d.Labels(16, Times, Regular, {Label3Front});
}

void RoundAbacusTangentRayFront() {
    UseRays();
    d.Line(P3Front, P2Front);
    d.Dots({P1Front, P2Front});
    d.Labels(16, Times, Regular, {Label1Front, {P2Front, 8, -2, "2''"}});
    S.pass = 0;
}

// Reverse rays from the column, one a press.
void RoundAbacusReverseRaysFromColumn() {
    DrawReverseRay(ColumnRayFoot(S.pass), ColumnRayEdge(S.pass), ColumnRayShadow(S.pass));
    if (S.pass + 1 < ReverseRayPasses) {
        ++S.pass;
        HoldStep();
    }
}

// The same from the column's left contour at the wall, A'; A''s label
// moved clear of the ray (its old place wiped).
void RoundAbacusReverseRayFromA() {
    DrawReverseRay(APlan, AEdge, AFront);
    Select(ErasePen);
    Select(ColorBrush(White));
    d.Dot(LabelPlace(APlan, 8, -14), 12);
    d.Labels(18, Times, Italic, {{APlan, 2, -22, "A'"}, {AFront, -22, 4, "A''"}});
}

// The shadow of the abacus's lower edge on the column, from A'' to 1''.
void RoundAbacusEdgeShadowOnColumn() {
    Select(BuildPen);
    TraceColumnShadow();
}

// One reverse ray from the wall halfway between the abacus's end and the
// column.
void RoundAbacusReverseRayFromWall() {
    const Pt w = {P[ColumnCentre].x - (ColumnRadius + AbacusRadius) / 2, P[WallFace].y};
    const Pt q = ReverseRay(w.x, w.y);
    const Pt shadow{w.x, ShadowFrontY(w.x, q)};
    Select(LinkPen);
    LinkLine(scaled, q, -20);
    d.Line(OnLowerEdge(q.x), OnLowerEdge(q.x, LinkLength));
    LinkLine(scaled, shadow, LinkLength);
    LinkLine(scaled, w, -LinkLength);
    scaled.Dots(RayPen, ColorBrush(Red), {w, q});
    scaled.Line(q, w);
    d.Dot(OnLowerEdge(q.x), 2);
    d.Line(OnLowerEdge(q.x), {shadow, 0, 0});
    scaled.Dot(shadow, 2);
}

// The abacus's shadow on the wall left of the column.
void RoundAbacusShadowLeftOfColumn() {
    Select(BuildPen);
    TraceLeftWallShadow();
    TraceColumnShadow();
}

void RoundAbacusTangentRayDrawnAgain() { AllConstructions(Reached::TangentRay); }

// The abacus's own shadow: the line through 4 on its front face.
void RoundAbacusOwnShadowOf4() {
    Select(LinkPen);
    LinkLine(P4Plan, -40);
    LinkLine(P4Front, 25);
    d.Line(BuildPen, P4Front, P4UpperFront);
    UseRays();
    d.Dots({P4Plan, P4Front, P4UpperFront});
    Select(AxisPen);
    BarOver(Label4UpperFront, Bar4Length);
    d.Labels(16, Times, Regular, {Label4Plan, Label4Front, Label4UpperFront});
}

// Its shadow on the wall.
void RoundAbacusShadowOf4OnWall() {
    Select(LinkPen);
    LinkLine(P5Plan, -LinkLength);
    LinkLine(P5Front, LinkLength);
    d.Line(BuildPen, P5Front, P5UpperFront);
    UseRays();
    d.Line(P4Plan, P5Plan);
    d.Line(P4Front, P5Front);
    d.Line(P4UpperFront, P5UpperFront);
    d.Dots({P5Plan, P5Front, P5UpperFront});
    Select(AxisPen);
    BarOver(Label5UpperFront, Bar5Length);
    d.Labels(16, Times, Regular, {Label5Plan, Label5Front, Label5UpperFront});
    S.pass = 0;
}

// Direct rays from the lower edge between 3 and 4, one a press.
void RoundAbacusDirectRaysFromLowerEdge() {
    DrawDirectRay(LowerRayArc(S.pass), LowerRayWall(S.pass), LowerRayShadow(S.pass), P[LowerEdge].y, 18, true);
    if (S.pass + 1 < LowerEdgeRayPasses) {
        ++S.pass;
        HoldStep();
    }
}

// The lower edge's shadow on the wall, two parts beyond 4.
void RoundAbacusLowerEdgeShadow() {
    Select(BuildPen);
    TraceLowerEdgeShadow();
}

void RoundAbacusLowerEdgeDrawnAgain() {
    AllConstructions(Reached::LowerEdge);
    S.pass = 0;
}

// Direct rays from the upper edge beyond 4, one a press.
void RoundAbacusDirectRaysFromUpperEdge() {
    DrawDirectRay(UpperRayArc(S.pass), UpperRayWall(S.pass), UpperRayShadow(S.pass), P[UpperLeft].y, LinkLength, false);
    if (S.pass + 1 < UpperEdgeRayPasses) {
        ++S.pass;
        HoldStep();
    }
}

// The upper edge's shadow on the wall, from the upper 5'' to the abacus's
// upper right corner, which touches the wall.
void RoundAbacusUpperEdgeShadow() {
    Select(BuildPen);
    TraceUpperEdgeShadow();
}

void RoundAbacusUpperEdgeDrawnAgain() { AllConstructions(Reached::UpperEdge); }

// The shadows on the column.
void RoundAbacusColumnShadows() {
    Select(AxisPen);
    Select(OwnBrush);
    d.Polygon(ColumnShadowOutline(), PolygonOutline::NotDrawn);
    AbacusOwnShadow();
    FrontRays();
    d.Dots({P3Front, P1Front, APlan, AFront, P4Front, P4UpperFront});
}

// The shadows on the wall.
void RoundAbacusWallShadows() {
    Select(ThinPen(Grey));
    Select(CastBrush);
    d.Polygon(WallShadowOutline(), PolygonOutline::NotDrawn);
    d.Polygon(LeftWallShadowOutline(), PolygonOutline::NotDrawn);
    FrontRays();
    d.Dots({P2Front, APlan, AFront, P4Front, P4UpperFront, P5Front, P5UpperFront});
    FrontArrows();
    d.Labels(16, Times, Regular, {Label5Front});
}

// The finished drawing.
void RoundAbacusFinished() {
    ClearScreen();
    Hatch(TraceAbacusColumnSection);
    const auto wallShadow = WallShadowOutline();
    const auto leftWallShadow = LeftWallShadowOutline();
    Select(ThinPen(Grey));
    Select(DarkBrush);
    d.Polygon(wallShadow, PolygonOutline::NotDrawn);
    d.PointPath(wallShadow);
    d.Polygon(leftWallShadow, PolygonOutline::NotDrawn);
    d.PointPath(leftWallShadow);
    Select(AxisPen);
    Select(OwnBrush);
    d.Polygon(ColumnShadowOutline(), PolygonOutline::NotDrawn);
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
