// Illustration 16.14, the half-column with a rectangular abacus (steps
// 19-34): the column's own shadow where the rays touch it, its shadow on
// the wall, the shadow of the abacus on the column (an arc of a circle
// found from the tangent ray 2-1-3), the abacus's shadow on the wall and the
// shadow of its corner A on the column, then a clean drawing of them all.
#include "chapters/ch16/ch16_14.h"

#include <algorithm>
#include <cmath>
#include "kit/drawing.h"

// The scene is written in the words of practice (frame.h).
namespace practice {
namespace rect_abacus {
CheckedArray<double, PointCount> X{}, Y{};
}  // namespace rect_abacus
using namespace rect_abacus;

namespace {

constexpr Brush CastBrush = ColorBrush(LightGrey);
constexpr Brush OwnBrush = MidGreyBrush;

const Drawing d(DesignUnitsOnPixels, X, Y);

void ColumnPoints() {
    const double s = 2.0;
    RadiusR = 50 * s;
    d.Set(WallLeft, 20, 510);
    d.Set(WallFace, X[WallLeft], Y[WallLeft] - 60 * s);
    d.Set(ColumnCentre, X[WallLeft] + 90 * s, Y[WallFace]);
    d.Set(WallBack, X[WallLeft], Y[WallFace] - 20 * s);
    d.Set(BPlan, X[WallFace] + 25 * s, Y[WallFace]);
    // The abacus's front 25 design units (not 25 s) beyond the column, at
    // every scale: the shadows of its corners C and E on the wall then stay
    // left of the page at every size.
    d.Set(APlan, X[BPlan], Y[WallFace] + RadiusR + 25);
    d.Set(CPlan, X[ColumnCentre] + RadiusR + 15 * s, Y[APlan]);
    d.Set(ContourLeft, X[ColumnCentre] - RadiusR, Y[WallBack] - 10 * s);
    d.Set(ContourRight, X[ColumnCentre] + RadiusR, Y[ContourLeft]);
    d.Set(LowerEdge, X[ContourLeft], Y[ContourLeft] - 120 * s);
    d.Set(UpperLeft, X[BPlan], Y[LowerEdge] - 25 * s);
    d.Set(RightEdge, X[CPlan], Y[CPlan]);
    const double cos45 = std::cos(Pi / 4), sin45 = std::sin(Pi / 4);
    d.Set(P1Plan, X[ColumnCentre] + RadiusR * cos45 - 1, Y[WallFace] + RadiusR * sin45 - 1);
    d.Set(P3Plan, X[P1Plan] + (Y[P1Plan] - Y[WallFace]), Y[WallFace]);
    d.Set(P2Plan, X[P1Plan] - (Y[APlan] - Y[P1Plan]), Y[APlan]);
    d.Set(P1Front, X[P1Plan], Y[LowerEdge] + (X[P1Plan] - X[P2Plan]));
    const double dx = X[P1Front] - X[ColumnCentre];
    d.Set(ShadowArcCentre, X[ColumnCentre], Y[P1Front] + ClampedRoot(RadiusR * RadiusR - dx * dx) - 2);
    const Crossings aStarOnShadowArc = IntersectLineCircle({X[ShadowArcCentre], Y[ShadowArcCentre]}, RadiusR,
                                                           {X[BPlan], Y[LowerEdge]}, 1);
    d.Set(AStar, aStarOnShadowArc.a.x, aStarOnShadowArc.a.y);
    d.Set(OverhangShadow, X[ContourLeft], Y[LowerEdge] + (X[ContourLeft] - X[BPlan]));
    const Pt cRayOnWall = IntersectLines({X[CPlan], Y[CPlan]}, -1, {0, Y[WallFace]}, 0);
    d.Set(CStar, cRayOnWall.x, Y[LowerEdge] + (cRayOnWall.x - X[CPlan]));
    d.Set(EStar, X[CStar], Y[CStar] - (Y[LowerEdge] - Y[UpperLeft]));
    const Crossings aRayOnK = IntersectLineCircle({X[ColumnCentre], Y[WallFace]}, RadiusR, {X[APlan], Y[APlan]}, -1);
    d.Set(AStarPlan, X[AStar], aRayOnK.a.y);
}

// The plan's circle K of the column about ColumnCentre and its ends on
// the wall line.
Pt CentreK() { return d.XOfYOf(ColumnCentre, WallFace); }
void FrontHalfK() {
    const Pt radii = d.Radii(RadiusR, RadiusR);
    DrawArc(CurveBox::AboutDevice(CentreK(), radii.x, radii.y), d.XOfYOf(ContourLeft, WallFace),
            d.XOfYOf(ContourRight, WallFace));
}

// The wall's band from x 20 to 10 beyond C*'s x and the column's half-disc.
void TraceColumnSection() {
    const Pt end = ShiftedBy(d.XOfYOf(CStar, WallFace), 10, 0), back = {end.x, d.Y(WallBack)};
    TraceClosed({d.XOfYOf(WallLeft, WallFace), d.XOfYOf(ContourLeft, WallFace)});
    FrontHalfK();
    TraceClosed({d.XOfYOf(ContourRight, WallFace), end, back, d.At(WallBack), d.XOfYOf(WallLeft, WallFace)});
}

// The plan lines, the abacus's plan, the column's contours and the
// abacus's front face, white.
void Column() {
    Line(OutlinePen, d.XOfYOf(WallLeft, WallFace), d.XOfYOf(ContourLeft, WallFace));
    FrontHalfK();
    Line(d.XOfYOf(ContourRight, WallFace), ShiftedBy(d.XOfYOf(CStar, WallFace), 10, 0));
    Path({d.At(BPlan), d.XOfYOf(BPlan, APlan), d.At(CPlan), d.XOfYOf(CPlan, WallFace)});
    Line(d.At(ContourLeft), d.XOfYOf(ContourLeft, LowerEdge));
    Line(d.At(ContourRight), d.XOfYOf(ContourRight, LowerEdge));
    Select(ColorBrush(White));
    d.Rectangle(Pt{X[UpperLeft], Y[LowerEdge]}, Pt{X[RightEdge], Y[UpperLeft]});
}

void AxisAndStroke() {
    Line(CentrePen, ShiftedBy(d.XOfYOf(ColumnCentre, APlan), 0, 5),
         ShiftedBy(d.XOfYOf(ColumnCentre, UpperLeft), 0, -5));
    const Pt centreK = CentreK();
    Line(AxisPen, MovedBy(centreK, -10, 0), MovedBy(centreK, 10, 0));
}

// The shadows on the wall: right of the column, and under the abacus's
// left overhang.
void WallShadows() {
    PolygonOf({MovedBy(d.XOfYOf(ColumnCentre, ContourLeft), RadiusR, 0),
               MovedBy(d.XOfYOf(ColumnCentre, LowerEdge), RadiusR, 0), d.XOfYOf(CPlan, LowerEdge),
               d.XOfYOf(CPlan, UpperLeft), d.At(EStar), d.XOfYOf(EStar, CStar), d.XOfYOf(P3Plan, CStar),
               d.XOfYOf(P3Plan, ContourLeft)});
    PolygonOf({d.XOfYOf(BPlan, LowerEdge), d.XOfYOf(ContourLeft, OverhangShadow), d.XOfYOf(ContourLeft, LowerEdge)});
}

// The shadows on the column: the own shadow right of 1'' with the band
// under the abacus, its lit part under the arc from A* to 1'' taken back.
void ColumnShadows(Pen pen) {
    Select(pen);
    Select(OwnBrush);
    PolygonOf({d.XOfYOf(P1Plan, ContourLeft), d.At(P1Front), d.At(AStar), d.XOfYOf(ContourLeft, OverhangShadow),
               d.XOfYOf(ContourLeft, LowerEdge), d.XOfYOf(ContourRight, LowerEdge),
               d.XOfYOf(ContourRight, ContourLeft)});
    Select(ErasePen);
    Select(ColorBrush(White));
    DrawPie(d.BoxAbout(ShadowArcCentre, RadiusR, RadiusR), d.At(P1Front), d.At(AStar));
}

void ShadowOfA() {
    d.Labels(18, Times, Italic, {{AStar, -3, 4, "A*"}});
    d.Labels(13, Times, Regular, {{AStar, 7, 14, "2"}});
}

// Entry into := the point t of the way from (ax, ay) to (bx, by): an
// arrow's tip on the ray between them.
void Tip(int into, double ax, double bx, double ay, double by, double t = 0.6) {
    d.Set(into, (1 - t) * ax + t * bx, (1 - t) * ay + t * by);
}

}  // namespace

void RectAbacusGiven() {
    ColumnPoints();
    ClearScreen();
    Hatch(TraceColumnSection);
    Column();
    AxisAndStroke();
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {d.XOfYOf(UpperLeft, LowerEdge), d.XOfYOf(RightEdge, LowerEdge), d.XOfYOf(RightEdge, UpperLeft),
          d.XOfYOf(BPlan, APlan), d.XOfYOf(BPlan, WallFace), d.At(CPlan), d.XOfYOf(CPlan, WallFace)});
    Labels(
        18, Italic,
        {LabelNear(d.XOfYOf(UpperLeft, LowerEdge), 8, -22, "A'' = B''"),
         LabelNear(d.XOfYOf(RightEdge, LowerEdge), -65, -22, "C'' = D''"),
         LabelNear(d.XOfYOf(RightEdge, UpperLeft), -15, -20, "E''"), LabelNear(d.XOfYOf(BPlan, APlan), -21, -9, "A'"),
         LabelNear(d.XOfYOf(BPlan, WallFace), -20, 4, "B'"), LabelNear(d.XOfYOf(CPlan, APlan), 7, -2, "C'")});
    Text16_14Page5();
}

void RectAbacusTangentPoint() {
    d.Dots(ThinPen(Red), ColorBrush(Red), {P1Plan});
    d.Labels(16, Times, Regular, {{P1Plan, 8, -3, "1'"}});
}

void RectAbacusOwnShadowLine() {
    Line(LinkPen, d.At(P1Plan), ShiftedBy(d.At(P1Plan), 0, -40));
    Line(BuildPen, d.XOfYOf(P1Plan, ContourLeft), d.XOfYOf(P1Plan, LowerEdge));
    Select(RayPen);
    d.Dots({P1Plan});
}

void RectAbacusPlanRayToAbacus() {
    d.Line(P1Plan, P2Plan);
    d.Dots({P2Plan});
    d.Labels(16, Times, Regular, {{P2Plan, 2, 4, "2'"}});
}

void RectAbacusPoint2Front() {
    Line(LinkPen, d.At(P2Plan), ShiftedBy(d.At(P2Plan), 0, -30));
    Line(d.XOfYOf(P2Plan, LowerEdge), ShiftedBy(d.XOfYOf(P2Plan, LowerEdge), 0, 30));
    Select(RayPen);
    Dots({d.At(P2Plan), d.XOfYOf(P2Plan, LowerEdge)});
    Labels(16, Regular, {LabelNear(d.XOfYOf(P2Plan, LowerEdge), 2, -20, "2''")});
}

void RectAbacusTangentRayFront() {
    Line(d.XOfYOf(P2Plan, LowerEdge), d.At(P1Front));
    d.Dots({P1Front});
    d.Labels(16, Times, Regular, {{P1Front, -20, -2, "1''"}});
}

void RectAbacusShadowArc() {
    Select(BuildPen);
    const Pt radii = d.Radii(RadiusR, RadiusR);
    // its upper half
    DrawEllipseArcBetweenSlopes(d.X(ShadowArcCentre), d.Y(ShadowArcCentre), radii.x, radii.y, 0, 0, FirstToSecond);
    Select(RayPen);
    d.Dots({P1Front});
}

void RectAbacusPlanRayToWall() {
    d.Line(P1Plan, P3Plan);
    d.Dots({P3Plan});
    d.Labels(16, Times, Regular, {{P3Plan, 4, 3, "3'"}});
    Text16_14Page6();
}

void RectAbacusContourShadowOnWall() {
    Line(LinkPen, d.At(P3Plan), ShiftedBy(d.At(P3Plan), 0, -41));
    Line(BuildPen, d.XOfYOf(P3Plan, ContourLeft), ShiftedBy(d.XOfYOf(P3Plan, LowerEdge), 0, 20));
    Select(RayPen);
    d.Dots({P3Plan});
}

void RectAbacusPoint3Front() {
    Line(d.At(P1Front), d.XOfYOf(P3Plan, CStar));
    Dots({d.XOfYOf(P3Plan, CStar)});
    Labels(16, Regular, {LabelNear(d.XOfYOf(P3Plan, CStar), 8, 4, "3''")});
}

void RectAbacusShadowsOfCAndE() {
    Line(d.XOfYOf(CPlan, LowerEdge), d.At(CStar));
    Line(d.At(CPlan), d.XOfYOf(CStar, WallFace));
    Line(d.XOfYOf(CPlan, UpperLeft), d.At(EStar));
    Line(LinkPen, d.XOfYOf(CStar, WallFace), ShiftedBy(d.XOfYOf(CStar, WallFace), 0, -35));
    Line(d.At(CStar), ShiftedBy(d.At(CStar), 0, 25));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {d.XOfYOf(CPlan, LowerEdge), d.At(CPlan), d.XOfYOf(CPlan, UpperLeft)});
    Dots(ThinPen(Red), ColorBrush(Red), {d.XOfYOf(CStar, WallFace), d.At(CStar), d.At(EStar)});
    d.Labels(18, Times, Italic, {{EStar, -15, -37, "E*"}, {CStar, -25, 5, "C*"}});
    d.Labels(13, Times, Regular, {{EStar, -5, -27, "2"}, {CStar, -15, 15, "2"}});
}

void RectAbacusShadowOnWall() {
    Path(BuildPen, {d.XOfYOf(CPlan, UpperLeft), d.At(EStar), d.At(CStar), d.XOfYOf(P3Plan, CStar)});
}

void RectAbacusShadowOfA() {
    Line(RayPen, d.XOfYOf(BPlan, LowerEdge), d.At(AStar));
    Line(d.XOfYOf(BPlan, APlan), d.XOfYOf(AStar, AStarPlan));
    Dots({d.At(AStar), d.XOfYOf(AStar, AStarPlan)});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {d.XOfYOf(BPlan, APlan)});
    ShadowOfA();
    Text16_14Page7();
}

void RectAbacusWallShadows() {
    Select(ThinPen(Grey));
    Select(CastBrush);
    WallShadows();
    Line(RayPen, d.XOfYOf(BPlan, LowerEdge), d.At(AStar));
    Line(d.XOfYOf(CPlan, LowerEdge), d.At(CStar));
    Line(d.At(CPlan), d.XOfYOf(CStar, WallFace));
    Line(d.At(P1Front), d.XOfYOf(P3Plan, CStar));
    Dots(ThinPen(Red), ColorBrush(Red), {d.XOfYOf(P3Plan, CStar), d.At(AStar), d.XOfYOf(CStar, WallFace), d.At(EStar)});
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {d.XOfYOf(BPlan, LowerEdge), d.XOfYOf(BPlan, APlan), d.XOfYOf(CPlan, LowerEdge), d.XOfYOf(CPlan, UpperLeft)});
}

void RectAbacusColumnShadows() {
    ColumnShadows(AxisPen);
    AxisAndStroke();
    Line(OutlinePen, d.At(ContourRight), d.XOfYOf(ContourRight, LowerEdge));
    Line(d.At(ContourLeft), d.XOfYOf(ContourLeft, LowerEdge));
    Tip(ArrowFront23, X[P2Plan], X[P3Plan], Y[LowerEdge], Y[CStar], 0.88);
    Tip(ArrowPlan13, X[P1Plan], X[P3Plan], Y[P1Plan], Y[WallFace]);
    Tip(ArrowFrontC, X[CPlan], X[CStar], Y[LowerEdge], Y[CStar]);
    Tip(ArrowFrontE, X[CPlan], X[EStar], Y[UpperLeft], Y[EStar]);
    Tip(ArrowPlanC, X[CPlan], X[CStar], Y[APlan], Y[WallFace]);
    Tip(ArrowFrontA, X[BPlan], X[AStar], Y[LowerEdge], Y[AStar], 0.4);
    Tip(ArrowPlanA, X[BPlan], X[AStar], Y[APlan], Y[AStarPlan]);
    Select(RayPen);
    Select(ColorBrush(Red));
    Line(d.XOfYOf(P2Plan, LowerEdge), d.XOfYOf(P3Plan, CStar));
    Line(d.XOfYOf(CPlan, UpperLeft), d.At(EStar));
    Line(d.XOfYOf(BPlan, LowerEdge), d.At(AStar));
    const struct {
        int tip;
        double k;
    } arrows[] = {{ArrowFront23, 1}, {ArrowPlan13, -1}, {ArrowFrontC, 1}, {ArrowFrontE, 1},
                  {ArrowPlanC, -1},  {ArrowFrontA, 1},  {ArrowPlanA, -1}};
    for (const auto& a : arrows) DrawCircleNeedle(X[a.tip], Y[a.tip], 17, a.k, 0);
    Dots({d.XOfYOf(P3Plan, CStar), d.At(P1Front), d.XOfYOf(P2Plan, LowerEdge), d.At(AStar)});
    ShadowOfA();
    d.Labels(16, Times, Regular, {{P1Front, -20, -2, "1''"}});
}

void RectAbacusFinished() {
    ClearScreen();
    Select(ThinPen(Grey));
    Select(CastBrush);
    WallShadows();
    ColumnShadows(ThinPen(LightGrey));
    Hatch(TraceColumnSection);
    Column();
    AxisAndStroke();
    Text16_14Page5();
    Text16_14Page6();
    Text16_14Page7();
}

}  // namespace practice
