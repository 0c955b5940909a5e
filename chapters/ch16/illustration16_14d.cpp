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
#include "kit/geometry.h"
#include "kit/signs.h"
#include "kit/solvers.h"
#include "kit/space.h"
#include "kit/steps.h"

// The scene is written in the words of practice (frame.h).
namespace practice {
namespace round_abacus {
PointTable<PointCount> P;
}  // namespace round_abacus
namespace {
using namespace round_abacus;

constexpr Brush CastBrush = ColorBrush(LightGrey);
constexpr Brush OwnBrush = MidGreyBrush;

const View plan(CentredMarks, P, Projection::Plan);
const View front(CentredMarks, P, Projection::Front);
// The rays' free points, scaled and not truncated.
const View scaledPlan(DesignUnits, P, Projection::Plan);
const View scaledFront(DesignUnits, P, Projection::Front);

// ------------------------------------------------------------- the givens
// The scene's scale; the column's radius R and the abacus's Ra at it, both
// about ColumnCentre in the plan: the circles K and Ka.  The plan is laid
// off from the wall's left end: its face FaceBehind units behind (up), K's
// centre ColumnRight to the right on the face, the wall's back WallDepth
// behind the face and its right end WallPastColumn past K.  The front
// view: the column's foot FootAboveBack above the wall's back in the plan,
// the column ColumnHeight high, the abacus AbacusHeight.  All but the
// wall's end in units of the scale.
constexpr double Scale = 2.1;
constexpr double ColumnRadius = 50 * Scale;
constexpr double AbacusRadius = 80 * Scale;
constexpr Pt WallLeftEnd = {20, 490};
constexpr double FaceBehind = 60, ColumnRight = 90, WallDepth = 15, WallPastColumn = 70;
constexpr double FootAboveBack = 8, ColumnHeight = 110, AbacusHeight = 25;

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

// Link lines run LinkLength beyond the point they leave (the first ones of
// the tangent ray, of the point 4 and of the ray from the wall as long as
// given here); arrows on the rays have the radius RayArrowRadius, on the
// finished rays ArrowRadius, at ArrowShare of their rays.
constexpr double LinkLength = 15;
constexpr double LinkFrom1 = 43, LinkFrom2 = 41, LinkFrom4 = 40, LinkFrom4Front = 25, LinkFromWallRayEdge = 20;
constexpr double LowerRayWallLink = 18, ContourShadowBelowAbacus = 10;
constexpr double RayArrowRadius = 12;
constexpr double ArrowRadius = 15;
constexpr double ArrowShare = 0.6;
// The arrow on the tangent ray's front view stands further on, clear of 1''.
constexpr double TangentFrontArrowShare = 0.72;
// The figure draws the front view of the tangent ray 3-1-2 a unit lower
// than the ray from 3''.
constexpr double TangentRayFrontLowered = 1;

// ------------------------------------------------------- the construction
// The abacus's edge point that shades the point (x, y) of the column or
// the wall: the reverse ray of slope -1 meets Ka at its smaller x.
Pt ReverseRay(double x, double y) {
    const Crossings onAbacusEdge = LineMeetsCircle({P[ColumnCentre].x, P[WallFace].y}, AbacusRadius, {x, y}, -1);
    return onAbacusEdge.a;
}
// The front z of the shadow of the edge point q on the upright through the
// plan x: where the ray from q's point of the lower edge reaches it.
double ShadowFrontZ(double x, Pt q) { return P[ContourLeftTop].z + (x - q.x); }
// The point of the abacus's front arc at the abscissa x, and where its
// plan ray meets the wall line.
double FrontArcY(double x) {
    const double d = x - P[ColumnCentre].x;
    return P[WallFace].y + ClampedRoot(AbacusRadius * AbacusRadius - d * d);
}
double WallX(double x) { return x + (FrontArcY(x) - P[WallFace].y); }
// The reverse ray from the point `at` of the column or the wall (its plan
// given): the shadow `shadow` there and the point `edge` of the lower edge
// that casts it.
void ReverseRayPoints(Pt at, int shadow, int edge) {
    const Pt q = ReverseRay(at.x, at.y);
    P[edge] = {q.x, q.y, P[ContourLeftTop].z};
    P[shadow] = {at.x, at.y, ShadowFrontZ(at.x, q)};
}
// A direct ray from the edge at the height edgeZ over the front arc's
// point at the plan x (entry edge) to its shadow on the wall (entry shadow).
void DirectRay(double x, double edgeZ, int edge, int shadow) {
    const double wallX = WallX(x);
    P[edge] = {x, FrontArcY(x), edgeZ};
    P[shadow] = {wallX, P[WallFace].y, edgeZ + (wallX - x)};
}

// The rays by pass: the reverse rays from K (their feet at their angles
// from the wall line), and the direct rays from the front arc's points
// over the lower and the upper edge to the wall.
void RayPoints() {
    double angle = Radians(FirstReverseRayDegrees);
    for (int k = 0; k < ReverseRayPasses; ++k) {
        const Pt foot = {P[ColumnCentre].x + ColumnRadius * std::cos(angle),
                         P[WallFace].y + ColumnRadius * std::sin(angle)};
        ReverseRayPoints(foot, ColumnRayShadow(k), ColumnRayEdge(k));
        angle += Radians(ReverseRayStepDegrees);
    }
    const double lowerStep = (P[P4].x - P[P3].x) / 4;
    double x = P[P3].x + LowerRaysPast3 + lowerStep;
    for (int k = 0; k < LowerEdgeRayPasses; ++k) {
        DirectRay(x, P[LowerLeft].z, LowerRayEdge(k), LowerRayShadow(k));
        x += lowerStep;
    }
    const double upperStep = (P[UpperRight].x - P[P4].x) / 5;
    x = P[P4].x + upperStep + UpperRaysPast4;
    for (int k = 0; k < UpperEdgeRayPasses; ++k) {
        DirectRay(x, P[UpperLeft].z, UpperRayEdge(k), UpperRayShadow(k));
        x += upperStep;
    }
}

void BuildRoundAbacus() {
    const double s = Scale;
    // the plan of the wall, the circles' centre and the abacus's front
    const double faceY = WallLeftEnd.y - FaceBehind * s, centreX = WallLeftEnd.x + ColumnRight * s;
    P[WallLeft] = {WallLeftEnd.x, WallLeftEnd.y};
    P[WallFace] = {WallLeftEnd.x, faceY};
    P[WallBackRight] = {centreX + ColumnRadius + WallPastColumn * s, faceY - WallDepth * s};
    P[WallFaceRight] = {P[WallBackRight].x, faceY};
    P[WallBackLeft] = {WallLeftEnd.x, P[WallBackRight].y};
    P[AbacusFront] = {centreX, faceY + AbacusRadius};
    // the heights of the front view
    const double footZ = P[WallBackRight].y - FootAboveBack * s, lowerZ = footZ - ColumnHeight * s,
                 upperZ = lowerZ - AbacusHeight * s;
    P[ColumnCentre] = {centreX, faceY, footZ};
    P[ContourLeftFoot] = {centreX - ColumnRadius, faceY, footZ};
    P[ContourLeftTop] = {centreX - ColumnRadius, faceY, lowerZ};
    P[ContourRightFoot] = {centreX + ColumnRadius, faceY, footZ};
    P[ContourRightTop] = {centreX + ColumnRadius, faceY, lowerZ};
    P[LowerLeft] = {centreX - AbacusRadius, faceY, lowerZ};
    P[LowerRight] = {centreX + AbacusRadius, faceY, lowerZ};
    P[UpperLeft] = {centreX - AbacusRadius, faceY, upperZ};
    P[UpperRight] = {centreX + AbacusRadius, faceY, upperZ};

    // The tangent ray: 1' where the plan ray touches K, 3 back on the
    // abacus's front line at its lower edge; 1'' and 2'' on the ray from
    // 3'' above 1' and 2', 2 where the ray from 1 reaches the wall.
    const double cosine = std::cos(Pi / 4), sine = std::sin(Pi / 4);
    const Pt tangency = {centreX + ColumnRadius * cosine, faceY + ColumnRadius * sine};
    const Pt3 onAbacus = ShadowOnFrontal({tangency.x, tangency.y, 0}, P[AbacusFront].y);
    P[P3] = {onAbacus.x, P[AbacusFront].y, lowerZ};
    const auto onFrontRay = [](double x) { return PointAtX(front.Stored(P3), 1, x).y + TangentRayFrontLowered; };
    P[P1] = {tangency.x, tangency.y, onFrontRay(tangency.x)};
    const Pt3 onWall = ShadowOnFrontal(P[P1], faceY);
    P[P2] = {onWall.x, faceY, onFrontRay(onWall.x)};
    P[OwnShadowFoot] = {tangency.x, tangency.y, footZ};
    P[ContourShadowFoot] = {P[P2].x, faceY, footZ};
    // 4 where the plan ray touches Ka, on the lower and the upper edge, and
    // their shadows 5 on the wall.
    const Pt touch = {centreX + AbacusRadius * cosine, faceY + AbacusRadius * sine};
    P[P4] = {touch.x, touch.y, lowerZ};
    P[P4Upper] = {touch.x, touch.y, upperZ};
    const double x5 = ShadowOnFrontal(P[P4], faceY).x;
    P[P5] = {x5, faceY, PointAtX(front.Stored(P4), 1, x5).y};
    P[P5Upper] = {x5, faceY, P[P5].z - (lowerZ - upperZ)};
    // A on K's left end at the wall, its reverse ray's edge point, and the
    // shadow there on the column's left contour; the ray from the wall
    // halfway between the abacus's end and the column.
    ReverseRayPoints(plan.Stored(ContourLeftFoot), A, AEdge);
    ReverseRayPoints({centreX - (ColumnRadius + AbacusRadius) / 2, faceY}, WallRayShadow, WallRayEdge);
    // the arrows on the finished rays
    P[Arrow12] = PointAt(P[P1], P[P2], ArrowShare);
    P[Arrow12Far] = PointAt(P[P1], P[P2], TangentFrontArrowShare);
    P[Arrow45] = PointAt(P[P4], P[P5], ArrowShare);
    P[Arrow45Upper] = PointAt(P[P4Upper], P[P5Upper], ArrowShare);
    RayPoints();
}

// The point of the front view under entry i at the height of entry level:
// the ends of construction lines along an upright.
Pt FrontAt(int i, int level) { return {P[i].x, P[level].z}; }

// ------------------------------------------------------- the shadows' outlines
// The shadow on the column: the lower edge's shadow from A'' to 1'' by
// reverse rays from K, then 1'' and the corners that close the column's
// shaded part, and the first point again (the front view's points).
constexpr int ColumnShadowCorners = ColumnShadowSamples + 6;
std::array<Pt, ColumnShadowCorners> ColumnShadowOutline() {
    std::array<Pt, ColumnShadowCorners> outline;
    double angle = Pi;
    const double angleStep = Pi / 180;
    for (int j = 0; j < ColumnShadowSamples; ++j) {
        const double x = P[ColumnCentre].x + ColumnRadius * std::cos(angle);
        const double y = P[WallFace].y + ColumnRadius * std::sin(angle);
        const Pt q = ReverseRay(x, y);
        outline[j] = {x, P[LowerLeft].z + x - q.x};
        angle -= angleStep;
    }
    const Pt closing[] = {front.Stored(P1),
                          front.Stored(OwnShadowFoot),
                          front.Stored(ContourRightFoot),
                          front.Stored(ContourRightTop),
                          front.Stored(ContourLeftTop),
                          outline.front()};
    std::copy(std::begin(closing), std::end(closing), outline.begin() + ColumnShadowSamples);
    return outline;
}
// The shadow on the column as the column's steps trace it: the curve and 1''.
void TraceColumnShadow() { front.Path(ColumnShadowOutline().data(), ColumnShadowSamples + 1); }

// The abacus's shadow on the wall left of the column, from the column's
// contour to the abacus's end by reverse rays from the wall, then the
// corner under the contour and the first point again.
constexpr int LeftWallSamples = LeftWallDivisions + 1;
std::array<Pt, LeftWallSamples + 2> LeftWallShadowOutline() {
    std::array<Pt, LeftWallSamples + 2> outline;
    const double contourX = P[ContourLeftFoot].x, endX = P[UpperLeft].x;
    for (int k = 0; k < LeftWallSamples; ++k) {
        const double x = contourX - k * (contourX - endX) / LeftWallDivisions;
        const Pt q = ReverseRay(x, P[WallFace].y);
        outline[k] = {x, P[LowerLeft].z + x - q.x};
    }
    outline[LeftWallSamples] = front.Stored(ContourLeftTop);
    outline.back() = outline.front();
    return outline;
}
// The shadow left of the column as the steps trace it.
void TraceLeftWallShadow() { front.Path(LeftWallShadowOutline().data(), LeftWallSamples); }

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
        const double x = P[P3].x + k * (P[P4].x - P[P3].x) / LowerEdgeDivisions, xw = WallX(x);
        outline[k] = {xw, P[LowerLeft].z + xw - x};
    }
    Pt* upper = &outline[UpperEdgeFirst];
    upper[0] = front.Stored(P5Upper);
    for (int k = 0; k < UpperEdgeSamples; ++k) {
        const double x = P[P4].x + k * (P[UpperRight].x - P[P4].x) / UpperEdgeDivisions, xw = WallX(x);
        upper[1 + k] = {xw, P[UpperLeft].z + xw - x};
    }
    upper[UpperEdgeCorners - 1] = front.Stored(UpperRight);
    const Pt closing[] = {front.Stored(LowerRight), front.Stored(ContourRightTop), front.Stored(ContourRightFoot),
                          front.Stored(ContourShadowFoot), outline.front()};
    std::copy(std::begin(closing), std::end(closing), outline.begin() + UpperEdgeFirst + UpperEdgeCorners);
    return outline;
}
std::array<Pt, WallShadowCorners> WallShadowOutline() {
    std::array<Pt, WallShadowCorners> outline = WallShadowCurves();
    outline[UpperEdgeFirst - 1] = front.Stored(P5);
    return outline;
}
// The lower and the upper edge's shadow as the steps trace them.
void TraceLowerEdgeShadow() { front.Path(WallShadowCurves().data(), LowerEdgeSamples); }
void TraceUpperEdgeShadow() { front.Path(&WallShadowCurves()[UpperEdgeFirst], UpperEdgeCorners); }

// The abacus's own shadow right of 4 on its front face, in the pen and
// brush in force.
void AbacusOwnShadow() { front.Polygon({P4Upper, P4, LowerRight, UpperRight}); }

// ------------------------------------------------------- the base drawing
// The front half of the circle of radius r about the centre of K and Ka,
// between the ends of its diameter along the wall line (the radius laid
// off the centre as drawn), in the pen in force.
void FrontHalf(double r) { plan.Arc(plan.Stored(ColumnCentre), r, r, {ColumnCentre, -r, 0}, {ColumnCentre, r, 0}); }

void TraceAbacusColumnSection() {
    plan.Path({WallFace, ContourLeftFoot});
    FrontHalf(ColumnRadius);
    plan.Path({ContourRightFoot, WallFaceRight, WallBackRight, WallBackLeft, WallFace});
}

void PlanAndContours() {
    plan.Line(OutlinePen, WallFace, ContourLeftFoot);
    FrontHalf(ColumnRadius);
    plan.Line(ContourRightFoot, WallFaceRight);
    FrontHalf(AbacusRadius);
}

// The column's axis, one line of the sheet from the abacus's front in the
// plan up through the front view, AxisOverhang beyond the abacus at both
// ends, and its centre's stroke on the wall line in the plan.
constexpr double AxisOverhang = 5;
constexpr double CentreStroke = 10;
void AxisAndStroke() {
    plan.Line(CentrePen, {AbacusFront, 0, AxisOverhang}, {Pt{P[ColumnCentre].x, P[UpperLeft].z}, 0, -AxisOverhang});
    plan.Line(AxisPen, {ColumnCentre, -CentreStroke, 0}, {ColumnCentre, CentreStroke, 0});
}

void Contours() {
    front.Line(ContourLeftFoot, ContourLeftTop);
    front.Line(ContourRightFoot, ContourRightTop);
}

void AbacusBaseDrawing() {
    ClearScreen();
    Hatch(TraceAbacusColumnSection);
    PlanAndContours();
    Select(ColorBrush(White));
    front.Rectangle(front.Stored(LowerLeft), front.Stored(UpperRight));
    Contours();
    AxisAndStroke();
}

// A link line from entry i in a view, len design units up (negative) or
// down, in the pen in force.
void LinkLine(const View& v, int i, double len) { v.Line({i, 0, 0}, {i, 0, len}); }
// The point of the lower edge under the plan x: its x scaled and not
// rounded (a length from the window's left edge), `down` design units
// below the edge as drawn: a reverse ray's end on the edge.
OffsetPoint OnLowerEdge(double x, double down = 0) { return {Pt{0, P[LowerLeft].z}, x, down}; }

// --------------------------------------------------------- reverse rays
// A reverse ray from the column's point `shadow` (its plan on K) back to
// the edge point `edge` (its plan on Ka), and from that point of the lower
// edge to the shadow on the column in the front view: the links, the rays,
// the arrows (the plan's from the column, the front's towards it) and the
// dots, scaled and not truncated.
void DrawReverseRay(int shadow, int edge) {
    const double edgeX = P[edge].x;
    const Pt planArrow = PointAt(plan.Stored(shadow), plan.Stored(edge), ArrowShare);
    const Pt frontArrow = PointAt(front.Stored(edge), front.Stored(shadow), ArrowShare);
    Select(LinkPen);
    LinkLine(scaledPlan, edge, -LinkLength);
    front.Line(OnLowerEdge(edgeX), OnLowerEdge(edgeX, LinkLength));
    LinkLine(scaledPlan, shadow, -LinkLength);
    LinkLine(scaledFront, shadow, LinkLength);
    Select(RayPen);
    scaledPlan.Line(shadow, edge);
    front.Line(OnLowerEdge(edgeX), {shadow, 0, 0});
    DrawCircleNeedle(planArrow.x, planArrow.y, RayArrowRadius, -1, 1);
    DrawCircleNeedle(frontArrow.x, frontArrow.y, RayArrowRadius, 1, 0);
    scaledPlan.Dots({shadow, edge});
    front.Dot(OnLowerEdge(edgeX));
    scaledFront.Dot(shadow);
}

// An arrow on a ray at its tip as a view shows it, pointing the ray's way
// (slope k in that view).
void RayArrow(const View& v, int tip, double k) {
    const Pt at = v.Stored(tip);
    DrawCircleNeedle(at.x, at.y, ArrowRadius, k, 0);
}

// The constructions so far, drawn again on the base drawing.
void LinksAgain() {
    Select(LinkPen);
    LinkLine(plan, P1, -LinkLength);
    LinkLine(plan, P2, -LinkLength);
    LinkLine(plan, P3, -LinkLength);
    LinkLine(front, P3, LinkLength);
}

void OwnShadowLines() {
    front.Line(BuildPen, OwnShadowFoot, P1);
    front.Line(ContourShadowFoot, P2);
}

// The labels of the points, each where every step that names it sets it;
// 2'' stands lower where the drawing is drawn again.
constexpr TableLabel Label1Plan = {P1, 8, -3, "1'"};
constexpr TableLabel Label2Plan = {P2, 4, 3, "2'"};
constexpr TableLabel Label3Plan = {P3, 4, 3, "3'"};
constexpr TableLabel Label3Front = {P3, -4, -18, "3''"};
constexpr TableLabel Label1Front = {P1, -20, -2, "1''"};
constexpr TableLabel Label2Front = {P2, 8, -2, "2''"};
constexpr TableLabel Label2FrontAgain = {P2, 8, 2, "2''"};
constexpr TableLabel Label4Plan = {P4, 8, -3, "4'"};
constexpr TableLabel Label4Front = {P4, -18, -18, "4''"};
constexpr TableLabel Label4UpperFront = {P4Upper, -12, -18, "4''"};
constexpr TableLabel Label5Plan = {P5, 4, 3, "5'"};
constexpr TableLabel Label5Front = {P5, -19, -4, "5''"};
constexpr TableLabel Label5UpperFront = {P5Upper, 6, -23, "5''"};
// A's names, and where they stand once its reverse ray is drawn (the plan's
// old place wiped by a disc of AWipeRadius about AWipe).
constexpr TableLabel LabelAPlan = {A, -18, 4, "A'"}, LabelAFront = {A, -24, 2, "A''"};
constexpr TableLabel LabelAPlanMoved = {A, 2, -22, "A'"}, LabelAFrontMoved = {A, -22, 4, "A''"};
constexpr Pt AWipe = {8, -14};
constexpr double AWipeRadius = 12;

constexpr TableLabel TangentRayNamesInPlan[] = {Label1Plan, Label2Plan, Label3Plan};
constexpr TableLabel TangentRayNamesInFront[] = {Label3Front, Label1Front, Label2FrontAgain};
const LabelInView PointFourNames[] = {
    {&plan, Label4Plan}, {&front, Label4Front}, {&front, Label4UpperFront},
    {&plan, Label5Plan}, {&front, Label5Front}, {&front, Label5UpperFront},
};

void TangentRayLabels() {
    LabelsInTwoViews(plan, TangentRayNamesInPlan, front, TangentRayNamesInFront, 16, Regular);
    plan.Labels(18, Times, Italic, {LabelAPlan});
    front.Labels(18, Times, Italic, {LabelAFront});
}

void PointFourLabels() { LabelsInViews(16, Times, Regular, PointFourNames); }

// The bars over the names of the upper points 4 and 5: from their labels'
// left edges, a unit above their tops, Bar4Length and Bar5Length long.
constexpr double BarAboveLabel = 1;
constexpr double Bar4Length = 12;
constexpr double Bar5Length = 6;
void BarOver(const TableLabel& label, double length) {
    const double y = label.dy - BarAboveLabel;
    front.Tick(label.point, label.dx, y, label.dx + length, y);
}
void Bars() {
    Select(AxisPen);
    BarOver(Label4UpperFront, Bar4Length);
    BarOver(Label5UpperFront, Bar5Length);
}

// A direct ray from the abacus's edge point `edge` to its shadow `shadow`
// on the wall: the links (the one at the wall `wallLink` long), the rays and
// the dots (the wall's foot in the plan too when `footDot`), scaled and not
// truncated.
void DrawDirectRay(int edge, int shadow, double wallLink, bool footDot) {
    Select(LinkPen);
    LinkLine(scaledPlan, edge, -LinkLength);
    LinkLine(scaledFront, edge, LinkLength);
    LinkLine(scaledPlan, shadow, -wallLink);
    LinkLine(scaledFront, shadow, LinkLength);
    Select(RayPen);
    scaledPlan.Line(edge, shadow);
    scaledFront.Line(edge, shadow);
    scaledPlan.Dots({edge});
    scaledFront.Dots({shadow, edge});
    if (footDot) scaledPlan.Dots({shadow});
}

// How far the constructions have come: the tangent ray and the shadows
// left of and on the column; the point 4 and the lower edge's shadow on
// the wall; or the upper edge's too with the arrows on the rays.
enum class Reached { TangentRay, LowerEdge, UpperEdge };

// The rays of 1-2 and 4-5 in the front view, in the rays' pen.
void FrontRays() {
    UseRays();
    front.Line(P3, P2);
    front.Line(P4, P5);
    front.Line(P4Upper, P5Upper);
}
void FrontArrows() {
    RayArrow(front, Arrow12Far, 1);
    RayArrow(front, Arrow45, 1);
    RayArrow(front, Arrow45Upper, 1);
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
        front.Line(P4, P4Upper);
        front.Line(P5, P5Upper);
    }
    TraceLeftWallShadow();
    TraceColumnShadow();
    if (pointFour) TraceLowerEdgeShadow();
    if (reached == Reached::UpperEdge) TraceUpperEdgeShadow();
    UseRays();
    plan.Line(P2, P3);
    front.Line(P3, P2);
    if (pointFour) {
        plan.Line(P4, P5);
        front.Line(P4, P5);
        front.Line(P4Upper, P5Upper);
    }
    plan.Dots({P1, P2, P3});
    front.Dots({P3, P1, P2});
    plan.Dots({A});
    front.Dots({A});
    if (pointFour) {
        plan.Dots({P4});
        front.Dots({P4, P4Upper});
        plan.Dots({P5});
        front.Dots({P5, P5Upper});
    }
    if (reached == Reached::UpperEdge) {
        RayArrow(plan, Arrow12, -1);
        RayArrow(front, Arrow12Far, 1);
        RayArrow(plan, Arrow45, -1);
        RayArrow(front, Arrow45, 1);
        RayArrow(front, Arrow45Upper, 1);
    }
    if (pointFour) Bars();
    TangentRayLabels();
    if (pointFour) PointFourLabels();
    Text16_14Page8();
    Text16_14Page9();
}

}  // namespace

// ------------------------------------------------------------- the steps
void RoundAbacusGiven() {
    BuildRoundAbacus();
    AbacusBaseDrawing();
    Text16_14Page8();
}

void RoundAbacusTangentPoint() {
    plan.Dot(P1, Red);
    plan.Labels(16, Times, Regular, {Label1Plan});
}

void RoundAbacusOwnShadowLine() {
    Select(LinkPen);
    LinkLine(plan, P1, -LinkFrom1);
    front.Line(BuildPen, front.Stored(OwnShadowFoot), FrontAt(P1, LowerLeft));
    UseRays();
    plan.Dots({P1});
}

void RoundAbacusPlanRayToWall() {
    UseRays();
    plan.Line(P1, P2);
    plan.Dots({P2});
    plan.Labels(16, Times, Regular, {Label2Plan});
}

void RoundAbacusContourShadowOnWall() {
    Select(LinkPen);
    LinkLine(plan, P2, -LinkFrom2);
    front.Line(BuildPen, {ContourShadowFoot, 0, 0}, {FrontAt(P2, LowerLeft), 0, ContourShadowBelowAbacus});
    UseRays();
    plan.Dots({P2});
}

void RoundAbacusPlanRayToAbacus() {
    UseRays();
    plan.Line(P1, P3);
    plan.Dots({P3});
    plan.Labels(16, Times, Regular, {Label3Plan});
}

void RoundAbacusPoint3Front() {
    Select(LinkPen);
    LinkLine(plan, P3, -LinkLength);
    LinkLine(front, P3, LinkLength);
    UseRays();
    plan.Dots({P3});
    front.Dots({P3});
    front.Labels(16, Times, Regular, {Label3Front});
}

void RoundAbacusTangentRayFront() {
    UseRays();
    front.Line(P3, P2);
    front.Dots({P1, P2});
    front.Labels(16, Times, Regular, {Label1Front, Label2Front});
}

// Reverse rays from the column, one a press.
void RoundAbacusReverseRaysFromColumn() { DrawReverseRay(ColumnRayShadow(StepRepeat()), ColumnRayEdge(StepRepeat())); }

// The same from the column's left contour at the wall, A'; A''s label
// moved clear of the ray (its old place wiped).
void RoundAbacusReverseRayFromA() {
    DrawReverseRay(A, AEdge);
    Select(ErasePen);
    Select(ColorBrush(White));
    plan.Dot(LabelPlace(A, AWipe.x, AWipe.y), AWipeRadius);
    plan.Labels(18, Times, Italic, {LabelAPlanMoved});
    front.Labels(18, Times, Italic, {LabelAFrontMoved});
}

// The shadow of the abacus's lower edge on the column, from A'' to 1''.
void RoundAbacusEdgeShadowOnColumn() {
    Select(BuildPen);
    TraceColumnShadow();
}

// One reverse ray from the wall halfway between the abacus's end and the
// column.
void RoundAbacusReverseRayFromWall() {
    const double edgeX = P[WallRayEdge].x;
    Select(LinkPen);
    LinkLine(scaledPlan, WallRayEdge, -LinkFromWallRayEdge);
    front.Line(OnLowerEdge(edgeX), OnLowerEdge(edgeX, LinkLength));
    LinkLine(scaledFront, WallRayShadow, LinkLength);
    LinkLine(scaledPlan, WallRayShadow, -LinkLength);
    scaledPlan.Dots(RayPen, ColorBrush(Red), {WallRayShadow, WallRayEdge});
    scaledPlan.Line(WallRayEdge, WallRayShadow);
    front.Dot(OnLowerEdge(edgeX), 2);
    front.Line(OnLowerEdge(edgeX), {WallRayShadow, 0, 0});
    scaledFront.Dot(WallRayShadow, 2);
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
    LinkLine(plan, P4, -LinkFrom4);
    LinkLine(front, P4, LinkFrom4Front);
    front.Line(BuildPen, P4, P4Upper);
    UseRays();
    plan.Dots({P4});
    front.Dots({P4, P4Upper});
    Select(AxisPen);
    BarOver(Label4UpperFront, Bar4Length);
    plan.Labels(16, Times, Regular, {Label4Plan});
    front.Labels(16, Times, Regular, {Label4Front, Label4UpperFront});
}

// Its shadow on the wall.
void RoundAbacusShadowOf4OnWall() {
    Select(LinkPen);
    LinkLine(plan, P5, -LinkLength);
    LinkLine(front, P5, LinkLength);
    front.Line(BuildPen, P5, P5Upper);
    UseRays();
    plan.Line(P4, P5);
    front.Line(P4, P5);
    front.Line(P4Upper, P5Upper);
    plan.Dots({P5});
    front.Dots({P5, P5Upper});
    Select(AxisPen);
    BarOver(Label5UpperFront, Bar5Length);
    plan.Labels(16, Times, Regular, {Label5Plan});
    front.Labels(16, Times, Regular, {Label5Front, Label5UpperFront});
}

// Direct rays from the lower edge between 3 and 4, one a press.
void RoundAbacusDirectRaysFromLowerEdge() {
    DrawDirectRay(LowerRayEdge(StepRepeat()), LowerRayShadow(StepRepeat()), LowerRayWallLink, true);
}

// The lower edge's shadow on the wall, two parts beyond 4.
void RoundAbacusLowerEdgeShadow() {
    Select(BuildPen);
    TraceLowerEdgeShadow();
}

void RoundAbacusLowerEdgeDrawnAgain() { AllConstructions(Reached::LowerEdge); }

// Direct rays from the upper edge beyond 4, one a press.
void RoundAbacusDirectRaysFromUpperEdge() {
    DrawDirectRay(UpperRayEdge(StepRepeat()), UpperRayShadow(StepRepeat()), LinkLength, false);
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
    front.Polygon(ColumnShadowOutline(), PolygonOutline::NotDrawn);
    AbacusOwnShadow();
    FrontRays();
    front.Dots({P3, P1});
    plan.Dots({A});
    front.Dots({A, P4, P4Upper});
}

// The shadows on the wall.
void RoundAbacusWallShadows() {
    Select(ThinPen(Grey));
    Select(CastBrush);
    front.Polygon(WallShadowOutline(), PolygonOutline::NotDrawn);
    front.Polygon(LeftWallShadowOutline(), PolygonOutline::NotDrawn);
    FrontRays();
    front.Dots({P2});
    plan.Dots({A});
    front.Dots({A, P4, P4Upper, P5, P5Upper});
    FrontArrows();
    front.Labels(16, Times, Regular, {Label5Front});
}

// The finished drawing.
void RoundAbacusFinished() {
    ClearScreen();
    Hatch(TraceAbacusColumnSection);
    const auto wallShadow = WallShadowOutline();
    const auto leftWallShadow = LeftWallShadowOutline();
    Select(ThinPen(Grey));
    Select(DarkBrush);
    front.Polygon(wallShadow, PolygonOutline::NotDrawn);
    front.Path(wallShadow);
    front.Polygon(leftWallShadow, PolygonOutline::NotDrawn);
    front.Path(leftWallShadow);
    Select(AxisPen);
    Select(OwnBrush);
    front.Polygon(ColumnShadowOutline(), PolygonOutline::NotDrawn);
    AbacusOwnShadow();
    PlanAndContours();
    front.Path(OutlinePen, {LowerLeft, LowerRight, UpperRight, UpperLeft, LowerLeft});
    Contours();
    AxisAndStroke();
    Text16_14Page8();
    Text16_14Page9();
}

}  // namespace practice
