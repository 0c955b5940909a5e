// Illustration 16.14, the half-column with a rectangular abacus (steps
// 19-34): the column's own shadow where the rays touch it, its shadow on
// the wall, the shadow of the abacus on the column (an arc of a circle
// found from the tangent ray 2-1-3), the abacus's shadow on the wall and the
// shadow of its corner A on the column, then a clean drawing of them all.
#include "chapters/ch16/ch16_14.h"

#include <algorithm>
#include <cmath>
#include "kit/drawing.h"
#include "kit/space.h"

// The scene is written in the words of practice (frame.h).
namespace practice {
namespace rect_abacus {
PointTable<PointCount> P;
}  // namespace rect_abacus
using namespace rect_abacus;

namespace {

constexpr Brush CastBrush = ColorBrush(LightGrey);
constexpr Brush OwnBrush = MidGreyBrush;

const View d(CentredMarks, P, Projection::Plan);

// The scene's scale and the column's radius R at it.
constexpr double Scale = 2.0;
constexpr double ColumnRadius = 50 * Scale;

void ColumnPoints() {
    const double s = Scale;
    d.Set(WallLeft, 20, 510);
    d.Set(WallFace, P[WallLeft].x, P[WallLeft].y - 60 * s);
    d.Set(ColumnCentre, P[WallLeft].x + 90 * s, P[WallFace].y);
    d.Set(WallBack, P[WallLeft].x, P[WallFace].y - 20 * s);
    d.Set(BPlan, P[WallFace].x + 25 * s, P[WallFace].y);
    // The abacus's front 25 design units (not 25 s) beyond the column, at
    // every scale: the shadows of its corners C and E on the wall then stay
    // left of the page at every size.
    d.Set(APlan, P[BPlan].x, P[WallFace].y + ColumnRadius + 25);
    d.Set(CPlan, P[ColumnCentre].x + ColumnRadius + 15 * s, P[APlan].y);
    d.Set(ContourLeft, P[ColumnCentre].x - ColumnRadius, P[WallBack].y - 10 * s);
    d.Set(ContourRight, P[ColumnCentre].x + ColumnRadius, P[ContourLeft].y);
    d.Set(LowerEdge, P[ContourLeft].x, P[ContourLeft].y - 120 * s);
    d.Set(UpperLeft, P[BPlan].x, P[LowerEdge].y - 25 * s);
    d.Set(RightEdge, P[CPlan].x, P[CPlan].y);
    const double cos45 = std::cos(Pi / 4), sin45 = std::sin(Pi / 4);
    d.Set(P1Plan, P[ColumnCentre].x + ColumnRadius * cos45 - 1, P[WallFace].y + ColumnRadius * sin45 - 1);
    d.Set(P3Plan, P[P1Plan].x + (P[P1Plan].y - P[WallFace].y), P[WallFace].y);
    d.Set(P2Plan, P[P1Plan].x - (P[APlan].y - P[P1Plan].y), P[APlan].y);
    d.Set(P1Front, P[P1Plan].x, P[LowerEdge].y + (P[P1Plan].x - P[P2Plan].x));
    const double dx = P[P1Front].x - P[ColumnCentre].x;
    d.Set(ShadowArcCentre, P[ColumnCentre].x, P[P1Front].y + ClampedRoot(ColumnRadius * ColumnRadius - dx * dx) - 2);
    const Crossings aStarOnShadowArc = LineMeetsCircle({P[ShadowArcCentre].x, P[ShadowArcCentre].y}, ColumnRadius,
                                                       {P[BPlan].x, P[LowerEdge].y}, 1);
    d.Set(AStar, aStarOnShadowArc.a.x, aStarOnShadowArc.a.y);
    d.Set(OverhangShadow, P[ContourLeft].x, P[LowerEdge].y + (P[ContourLeft].x - P[BPlan].x));
    const Pt cRayOnWall = Meet({P[CPlan].x, P[CPlan].y}, -1, {0, P[WallFace].y}, 0);
    d.Set(CStar, cRayOnWall.x, P[LowerEdge].y + (cRayOnWall.x - P[CPlan].x));
    d.Set(EStar, P[CStar].x, P[CStar].y - (P[LowerEdge].y - P[UpperLeft].y));
    const Crossings aRayOnK = LineMeetsCircle({P[ColumnCentre].x, P[WallFace].y}, ColumnRadius,
                                              {P[APlan].x, P[APlan].y}, -1);
    d.Set(AStarPlan, P[AStar].x, aRayOnK.a.y);
}

// The point on the upright through entry i at the level of entry `level`.
Pt Plumb(int i, int level) { return {P[i].x, P[level].y}; }

// The front half of the plan's circle K of the column about ColumnCentre
// (on the wall line), between its ends on the wall line.
void FrontHalfK() {
    d.Arc(d.Stored(ColumnCentre), ColumnRadius, ColumnRadius, Plumb(ContourLeft, WallFace),
          Plumb(ContourRight, WallFace));
}

// The wall's band from x 20 to 10 beyond C*'s x and the column's half-disc.
void TraceColumnSection() {
    d.Path({d.Stored(WallFace), Plumb(ContourLeft, WallFace)});
    FrontHalfK();
    d.Path({{Plumb(ContourRight, WallFace), 0, 0},
            {Plumb(CStar, WallFace), 10, 0},
            {Plumb(CStar, WallBack), 10, 0},
            {WallBack, 0, 0},
            {WallFace, 0, 0}});
}

// The plan lines, the abacus's plan, the column's contours and the
// abacus's front face, white.
void Column() {
    d.Line(OutlinePen, d.Stored(WallFace), Plumb(ContourLeft, WallFace));
    FrontHalfK();
    d.Line({Plumb(ContourRight, WallFace), 0, 0}, {Plumb(CStar, WallFace), 10, 0});
    d.Path({d.Stored(BPlan), d.Stored(APlan), d.Stored(CPlan), Plumb(CPlan, WallFace)});
    d.Line(ContourLeft, LowerEdge);
    d.Line(d.Stored(ContourRight), Plumb(ContourRight, LowerEdge));
    Select(ColorBrush(White));
    d.Rectangle(Pt{P[UpperLeft].x, P[LowerEdge].y}, Pt{P[RightEdge].x, P[UpperLeft].y});
}

void AxisAndStroke() {
    d.Line(CentrePen, {Plumb(ColumnCentre, APlan), 0, 5}, {Plumb(ColumnCentre, UpperLeft), 0, -5});
    d.Line(AxisPen, {ColumnCentre, -10, 0}, {ColumnCentre, 10, 0});
}

// The shadows on the wall: right of the column, and under the abacus's
// left overhang.
void WallShadows() {
    d.Polygon({{Plumb(ColumnCentre, ContourLeft), ColumnRadius, 0},
               {Plumb(ColumnCentre, LowerEdge), ColumnRadius, 0},
               {Plumb(CPlan, LowerEdge), 0, 0},
               {Plumb(CPlan, UpperLeft), 0, 0},
               {EStar, 0, 0},
               {Plumb(EStar, CStar), 0, 0},
               {Plumb(P3Plan, CStar), 0, 0},
               {Plumb(P3Plan, ContourLeft), 0, 0}});
    d.Polygon({Plumb(BPlan, LowerEdge), d.Stored(OverhangShadow), d.Stored(LowerEdge)});
}

// The shadows on the column: the own shadow right of 1'' with the band
// under the abacus, its lit part under the arc from A* to 1'' taken back.
void ColumnShadows(Pen pen) {
    Select(pen);
    Select(OwnBrush);
    d.Polygon({Plumb(P1Plan, ContourLeft), d.Stored(P1Front), d.Stored(AStar), d.Stored(OverhangShadow),
               d.Stored(LowerEdge), Plumb(ContourRight, LowerEdge), d.Stored(ContourRight)});
    Select(ErasePen);
    Select(ColorBrush(White));
    d.Pie(d.Stored(ShadowArcCentre), ColumnRadius, ColumnRadius, d.Stored(P1Front), d.Stored(AStar));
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
    d.Dots(ThinPen(DarkBlue), ColorBrush(White),
           {Plumb(UpperLeft, LowerEdge), Plumb(RightEdge, LowerEdge), Plumb(RightEdge, UpperLeft), d.Stored(APlan),
            d.Stored(BPlan), d.Stored(CPlan), Plumb(CPlan, WallFace)});
    d.Labels(18, Times, Italic,
             {{Plumb(UpperLeft, LowerEdge), 8, -22, "A'' = B''"},
              {Plumb(RightEdge, LowerEdge), -65, -22, "C'' = D''"},
              {Plumb(RightEdge, UpperLeft), -15, -20, "E''"},
              {d.Stored(APlan), -21, -9, "A'"},
              {d.Stored(BPlan), -20, 4, "B'"},
              {d.Stored(CPlan), 7, -2, "C'"}});
    Text16_14Page5();
}

void RectAbacusTangentPoint() {
    d.Dot(P1Plan, Red);
    d.Labels(16, Times, Regular, {{P1Plan, 8, -3, "1'"}});
}

void RectAbacusOwnShadowLine() {
    Select(LinkPen);
    d.Line({P1Plan, 0, 0}, {P1Plan, 0, -40});
    d.Line(BuildPen, Plumb(P1Plan, ContourLeft), Plumb(P1Plan, LowerEdge));
    Select(RayPen);
    d.Dots({P1Plan});
}

void RectAbacusPlanRayToAbacus() {
    d.Line(P1Plan, P2Plan);
    d.Dots({P2Plan});
    d.Labels(16, Times, Regular, {{P2Plan, 2, 4, "2'"}});
}

void RectAbacusPoint2Front() {
    const Pt p2Front = Plumb(P2Plan, LowerEdge);
    Select(LinkPen);
    d.Line({P2Plan, 0, 0}, {P2Plan, 0, -30});
    d.Line({p2Front, 0, 0}, {p2Front, 0, 30});
    Select(RayPen);
    d.Dots({d.Stored(P2Plan), p2Front});
    d.Labels(16, Times, Regular, {{p2Front, 2, -20, "2''"}});
}

void RectAbacusTangentRayFront() {
    d.Line(Plumb(P2Plan, LowerEdge), d.Stored(P1Front));
    d.Dots({P1Front});
    d.Labels(16, Times, Regular, {{P1Front, -20, -2, "1''"}});
}

void RectAbacusShadowArc() {
    Select(BuildPen);
    d.Arc(d.Stored(ShadowArcCentre), ColumnRadius, ColumnRadius, 0, 0, FirstToSecond);  // its upper half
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
    d.Line(LinkPen, {P3Plan, 0, 0}, {P3Plan, 0, -41});
    d.Line(BuildPen, {Plumb(P3Plan, ContourLeft), 0, 0}, {Plumb(P3Plan, LowerEdge), 0, 20});
    Select(RayPen);
    d.Dots({P3Plan});
}

void RectAbacusPoint3Front() {
    d.Line(d.Stored(P1Front), Plumb(P3Plan, CStar));
    d.Dots({Plumb(P3Plan, CStar)});
    d.Labels(16, Times, Regular, {{Plumb(P3Plan, CStar), 8, 4, "3''"}});
}

void RectAbacusShadowsOfCAndE() {
    d.Line(Plumb(CPlan, LowerEdge), d.Stored(CStar));
    d.Line(d.Stored(CPlan), Plumb(CStar, WallFace));
    d.Line(Plumb(CPlan, UpperLeft), d.Stored(EStar));
    Select(LinkPen);
    d.Line({Plumb(CStar, WallFace), 0, 0}, {Plumb(CStar, WallFace), 0, -35});
    d.Line({CStar, 0, 0}, {CStar, 0, 25});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Plumb(CPlan, LowerEdge), d.Stored(CPlan), Plumb(CPlan, UpperLeft)});
    d.Dots(ThinPen(Red), ColorBrush(Red), {Plumb(CStar, WallFace), d.Stored(CStar), d.Stored(EStar)});
    d.Labels(18, Times, Italic, {{EStar, -15, -37, "E*"}, {CStar, -25, 5, "C*"}});
    d.Labels(13, Times, Regular, {{EStar, -5, -27, "2"}, {CStar, -15, 15, "2"}});
}

void RectAbacusShadowOnWall() {
    d.Path(BuildPen, {Plumb(CPlan, UpperLeft), d.Stored(EStar), d.Stored(CStar), Plumb(P3Plan, CStar)});
}

void RectAbacusShadowOfA() {
    d.Line(RayPen, Plumb(BPlan, LowerEdge), d.Stored(AStar));
    d.Line(APlan, AStarPlan);
    d.Dots({AStar, AStarPlan});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {APlan});
    ShadowOfA();
    Text16_14Page7();
}

void RectAbacusWallShadows() {
    Select(ThinPen(Grey));
    Select(CastBrush);
    WallShadows();
    d.Line(RayPen, Plumb(BPlan, LowerEdge), d.Stored(AStar));
    d.Line(Plumb(CPlan, LowerEdge), d.Stored(CStar));
    d.Line(d.Stored(CPlan), Plumb(CStar, WallFace));
    d.Line(d.Stored(P1Front), Plumb(P3Plan, CStar));
    d.Dots(ThinPen(Red), ColorBrush(Red),
           {Plumb(P3Plan, CStar), d.Stored(AStar), Plumb(CStar, WallFace), d.Stored(EStar)});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White),
           {Plumb(BPlan, LowerEdge), d.Stored(APlan), Plumb(CPlan, LowerEdge), Plumb(CPlan, UpperLeft)});
}

void RectAbacusColumnShadows() {
    ColumnShadows(AxisPen);
    AxisAndStroke();
    d.Line(OutlinePen, d.Stored(ContourRight), Plumb(ContourRight, LowerEdge));
    d.Line(ContourLeft, LowerEdge);
    Tip(ArrowFront23, P[P2Plan].x, P[P3Plan].x, P[LowerEdge].y, P[CStar].y, 0.88);
    Tip(ArrowPlan13, P[P1Plan].x, P[P3Plan].x, P[P1Plan].y, P[WallFace].y);
    Tip(ArrowFrontC, P[CPlan].x, P[CStar].x, P[LowerEdge].y, P[CStar].y);
    Tip(ArrowFrontE, P[CPlan].x, P[EStar].x, P[UpperLeft].y, P[EStar].y);
    Tip(ArrowPlanC, P[CPlan].x, P[CStar].x, P[APlan].y, P[WallFace].y);
    Tip(ArrowFrontA, P[BPlan].x, P[AStar].x, P[LowerEdge].y, P[AStar].y, 0.4);
    Tip(ArrowPlanA, P[BPlan].x, P[AStar].x, P[APlan].y, P[AStarPlan].y);
    Select(RayPen);
    Select(ColorBrush(Red));
    d.Line(Plumb(P2Plan, LowerEdge), Plumb(P3Plan, CStar));
    d.Line(Plumb(CPlan, UpperLeft), d.Stored(EStar));
    d.Line(Plumb(BPlan, LowerEdge), d.Stored(AStar));
    const struct {
        int tip;
        double k;
    } arrows[] = {{ArrowFront23, 1}, {ArrowPlan13, -1}, {ArrowFrontC, 1}, {ArrowFrontE, 1},
                  {ArrowPlanC, -1},  {ArrowFrontA, 1},  {ArrowPlanA, -1}};
    for (const auto& a : arrows) DrawCircleNeedle(P[a.tip].x, P[a.tip].y, 17, a.k, 0);
    d.Dots({Plumb(P3Plan, CStar), d.Stored(P1Front), Plumb(P2Plan, LowerEdge), d.Stored(AStar)});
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
