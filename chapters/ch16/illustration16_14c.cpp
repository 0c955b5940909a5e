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
namespace {

const Drawing d(DesignUnits);

constexpr Brush CastBrush = ColorBrush(LightGrey);
constexpr Brush OwnBrush = MidGreyBrush;

// The point table (design units).  In the plan: the wall's left end, its
// face (its y the line through K's centre) and its back; the abacus's
// corners B' (at the wall), A' (its y the abacus's front) and C'.  In the
// front view: the column's contours at its foot, the abacus's lower edge
// (at the left contour's x), its upper left corner and its right edge.
// The tangent ray's points 1' (on K), 3' (on the wall), 2' (on the
// abacus's front) and 1''; the centre of the arc of the abacus's shadow on
// the column; the shadows A*, C*, E* and the corner of the shadow under the
// left overhang; A*'s plan on K; the arrows' tips on the rays.
// clang-format off
enum : int {
    WallLeft, WallFace, WallBack, BPlan, APlan, CPlan, ContourLeft = 10, ContourRight, LowerEdge, UpperLeft,
    ColumnCentre, RightEdge, P1Plan = 20, P3Plan, P2Plan, P1Front, ShadowArcCentre, AStar, OverhangShadow, CStar,
    EStar, AStarPlan, ArrowFront23, ArrowPlan13, ArrowFrontC, ArrowFrontE, ArrowPlanC, ArrowFrontA, ArrowPlanA,
};
// clang-format on

void ColumnPoints() {
    const double s = 2.0;
    RadiusR = 50 * s;
    d.Set(WallLeft, 20, 510);
    d.Set(WallFace, tx[WallLeft], ty[WallLeft] - 60 * s);
    d.Set(ColumnCentre, tx[WallLeft] + 90 * s, ty[WallFace]);
    d.Set(WallBack, tx[WallLeft], ty[WallFace] - 20 * s);
    d.Set(BPlan, tx[WallFace] + 25 * s, ty[WallFace]);
    // The abacus's front 25 design units (not 25 s) beyond the column, at
    // every scale: the shadows of its corners C and E on the wall then stay
    // left of the page at every size.
    d.Set(APlan, tx[BPlan], ty[WallFace] + RadiusR + 25);
    d.Set(CPlan, tx[ColumnCentre] + RadiusR + 15 * s, ty[APlan]);
    d.Set(ContourLeft, tx[ColumnCentre] - RadiusR, ty[WallBack] - 10 * s);
    d.Set(ContourRight, tx[ColumnCentre] + RadiusR, ty[ContourLeft]);
    d.Set(LowerEdge, tx[ContourLeft], ty[ContourLeft] - 120 * s);
    d.Set(UpperLeft, tx[BPlan], ty[LowerEdge] - 25 * s);
    d.Set(RightEdge, tx[CPlan], ty[CPlan]);
    const double cos45 = std::cos(Pi / 4), sin45 = std::sin(Pi / 4);
    d.Set(P1Plan, tx[ColumnCentre] + RadiusR * cos45 - 1, ty[WallFace] + RadiusR * sin45 - 1);
    d.Set(P3Plan, tx[P1Plan] + (ty[P1Plan] - ty[WallFace]), ty[WallFace]);
    d.Set(P2Plan, tx[P1Plan] - (ty[APlan] - ty[P1Plan]), ty[APlan]);
    d.Set(P1Front, tx[P1Plan], ty[LowerEdge] + (tx[P1Plan] - tx[P2Plan]));
    const double dx = tx[P1Front] - tx[ColumnCentre];
    d.Set(ShadowArcCentre, tx[ColumnCentre], ty[P1Front] + ClampedRoot(RadiusR * RadiusR - dx * dx) - 2);
    const Crossings aStarOnShadowArc = IntersectLineCircle({tx[ShadowArcCentre], ty[ShadowArcCentre]}, RadiusR,
                                                           {tx[BPlan], ty[LowerEdge]}, 1);
    d.Set(AStar, aStarOnShadowArc.a.x, aStarOnShadowArc.a.y);
    d.Set(OverhangShadow, tx[ContourLeft], ty[LowerEdge] + (tx[ContourLeft] - tx[BPlan]));
    const Pt cRayOnWall = IntersectLines({tx[CPlan], ty[CPlan]}, -1, {0, ty[WallFace]}, 0);
    d.Set(CStar, cRayOnWall.x, ty[LowerEdge] + (cRayOnWall.x - tx[CPlan]));
    d.Set(EStar, tx[CStar], ty[CStar] - (ty[LowerEdge] - ty[UpperLeft]));
    const Crossings aRayOnK = IntersectLineCircle({tx[ColumnCentre], ty[WallFace]}, RadiusR, {tx[APlan], ty[APlan]},
                                                  -1);
    d.Set(AStarPlan, tx[AStar], aRayOnK.a.y);
    CopyTableToDevice(0, 99);
}

// The plan's circle K of the column about ColumnCentre and its ends on
// the wall line.
Pt CentreK() { return DeviceXY(ColumnCentre, WallFace); }
void FrontHalfK() {
    DrawArc(CurveBox::AboutDevice(CentreK(), Sx(RadiusR), Sy(RadiusR)), DeviceXY(ContourLeft, WallFace),
            DeviceXY(ContourRight, WallFace));
}

// The wall's band from x 20 to 10 beyond C*'s x and the column's half-disc.
void TraceColumnSection() {
    const Pt end = ShiftedBy(DeviceXY(CStar, WallFace), 10, 0), back = {end.x, DevicePt(WallBack).y};
    TraceClosed({DeviceXY(WallLeft, WallFace), DeviceXY(ContourLeft, WallFace)});
    FrontHalfK();
    TraceClosed({DeviceXY(ContourRight, WallFace), end, back, DevicePt(WallBack), DeviceXY(WallLeft, WallFace)});
}

// The plan lines, the abacus's plan, the column's contours and the
// abacus's front face, white.
void Column() {
    Line(OutlinePen, DeviceXY(WallLeft, WallFace), DeviceXY(ContourLeft, WallFace));
    FrontHalfK();
    Line(DeviceXY(ContourRight, WallFace), ShiftedBy(DeviceXY(CStar, WallFace), 10, 0));
    Path({DevicePt(BPlan), DeviceXY(BPlan, APlan), DevicePt(CPlan), DeviceXY(CPlan, WallFace)});
    Line(DevicePt(ContourLeft), DeviceXY(ContourLeft, LowerEdge));
    Line(DevicePt(ContourRight), DeviceXY(ContourRight, LowerEdge));
    Select(ColorBrush(White));
    DrawRectangle(Trunc(DevicePt(UpperLeft).x), Trunc(DevicePt(LowerEdge).y), Trunc(DevicePt(RightEdge).x),
                  Trunc(DevicePt(UpperLeft).y));
}

void AxisAndStroke() {
    Line(CentrePen, ShiftedBy(DeviceXY(ColumnCentre, APlan), 0, 5),
         ShiftedBy(DeviceXY(ColumnCentre, UpperLeft), 0, -5));
    const Pt centreK = CentreK();
    Line(AxisPen, {centreK.x - Sx(10), centreK.y}, {centreK.x + Sx(10), centreK.y});
}

// The shadows on the wall: right of the column, and under the abacus's
// left overhang.
void WallShadows() {
    PolygonOf({{DevicePt(ColumnCentre).x + Sx(RadiusR), DevicePt(ContourLeft).y},
               {DevicePt(ColumnCentre).x + Sx(RadiusR), DevicePt(LowerEdge).y},
               DeviceXY(CPlan, LowerEdge),
               DeviceXY(CPlan, UpperLeft),
               DevicePt(EStar),
               DeviceXY(EStar, CStar),
               DeviceXY(P3Plan, CStar),
               DeviceXY(P3Plan, ContourLeft)});
    PolygonOf({DeviceXY(BPlan, LowerEdge), DeviceXY(ContourLeft, OverhangShadow), DeviceXY(ContourLeft, LowerEdge)});
}

// The shadows on the column: the own shadow right of 1'' with the band
// under the abacus, its lit part under the arc from A* to 1'' taken back.
void ColumnShadows(Pen pen) {
    Select(pen);
    Select(OwnBrush);
    PolygonOf({DeviceXY(P1Plan, ContourLeft), DevicePt(P1Front), DevicePt(AStar), DeviceXY(ContourLeft, OverhangShadow),
               DeviceXY(ContourLeft, LowerEdge), DeviceXY(ContourRight, LowerEdge),
               DeviceXY(ContourRight, ContourLeft)});
    Select(ErasePen);
    Select(ColorBrush(White));
    DrawPie(CurveBox::AboutDevice(DevicePt(ShadowArcCentre), Sx(RadiusR), Sy(RadiusR)), DevicePt(P1Front),
            DevicePt(AStar));
}

void ShadowOfA() {
    Labels(18, Italic, {LabelNear(DevicePt(AStar), -3, 4, "A*")});
    Labels(13, Regular, {LabelNear(DevicePt(AStar), 7, 14, "2")});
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
         {DeviceXY(UpperLeft, LowerEdge), DeviceXY(RightEdge, LowerEdge), DeviceXY(RightEdge, UpperLeft),
          DeviceXY(BPlan, APlan), DeviceXY(BPlan, WallFace), DevicePt(CPlan), DeviceXY(CPlan, WallFace)});
    Labels(
        18, Italic,
        {LabelNear(DeviceXY(UpperLeft, LowerEdge), 8, -22, "A'' = B''"),
         LabelNear(DeviceXY(RightEdge, LowerEdge), -65, -22, "C'' = D''"),
         LabelNear(DeviceXY(RightEdge, UpperLeft), -15, -20, "E''"), LabelNear(DeviceXY(BPlan, APlan), -21, -9, "A'"),
         LabelNear(DeviceXY(BPlan, WallFace), -20, 4, "B'"), LabelNear(DeviceXY(CPlan, APlan), 7, -2, "C '")});
    Text16_14Page5();
}

void RectAbacusTangentPoint() {
    Dots(ThinPen(Red), ColorBrush(Red), {DevicePt(P1Plan)});
    Labels(16, Regular, {LabelNear(DevicePt(P1Plan), 8, -3, "1'")});
}

void RectAbacusOwnShadowLine() {
    Line(LinkPen, DevicePt(P1Plan), ShiftedBy(DevicePt(P1Plan), 0, -40));
    Line(BuildPen, DeviceXY(P1Plan, ContourLeft), DeviceXY(P1Plan, LowerEdge));
    Select(RayPen);
    Dots({DevicePt(P1Plan)});
}

void RectAbacusPlanRayToAbacus() {
    Line(DevicePt(P1Plan), DevicePt(P2Plan));
    Dots({DevicePt(P2Plan)});
    Labels(16, Regular, {LabelNear(DevicePt(P2Plan), 2, 4, "2'")});
}

void RectAbacusPoint2Front() {
    Line(LinkPen, DevicePt(P2Plan), ShiftedBy(DevicePt(P2Plan), 0, -30));
    Line(DeviceXY(P2Plan, LowerEdge), ShiftedBy(DeviceXY(P2Plan, LowerEdge), 0, 30));
    Select(RayPen);
    Dots({DevicePt(P2Plan), DeviceXY(P2Plan, LowerEdge)});
    Labels(16, Regular, {LabelNear(DeviceXY(P2Plan, LowerEdge), 2, -20, "2''")});
}

void RectAbacusTangentRayFront() {
    Line(DeviceXY(P2Plan, LowerEdge), DevicePt(P1Front));
    Dots({DevicePt(P1Front)});
    Labels(16, Regular, {LabelNear(DevicePt(P1Front), -20, -2, "1''")});
}

void RectAbacusShadowArc() {
    Select(BuildPen);
    DrawEllipseArcBetweenSlopes(DevicePt(ShadowArcCentre).x, DevicePt(ShadowArcCentre).y, Sx(RadiusR), Sy(RadiusR), 0,
                                0, FirstToSecond);  // its upper half
    Select(RayPen);
    Dots({DevicePt(P1Front)});
}

void RectAbacusPlanRayToWall() {
    Line(DevicePt(P1Plan), DevicePt(P3Plan));
    Dots({DevicePt(P3Plan)});
    Labels(16, Regular, {LabelNear(DevicePt(P3Plan), 4, 3, "3'")});
    Text16_14Page6();
}

void RectAbacusContourShadowOnWall() {
    Line(LinkPen, DevicePt(P3Plan), ShiftedBy(DevicePt(P3Plan), 0, -41));
    Line(BuildPen, DeviceXY(P3Plan, ContourLeft), ShiftedBy(DeviceXY(P3Plan, LowerEdge), 0, 20));
    Select(RayPen);
    Dots({DevicePt(P3Plan)});
}

void RectAbacusPoint3Front() {
    Line(DevicePt(P1Front), DeviceXY(P3Plan, CStar));
    Dots({DeviceXY(P3Plan, CStar)});
    Labels(16, Regular, {LabelNear(DeviceXY(P3Plan, CStar), 8, 4, "3''")});
}

void RectAbacusShadowsOfCAndE() {
    Line(DeviceXY(CPlan, LowerEdge), DevicePt(CStar));
    Line(DevicePt(CPlan), DeviceXY(CStar, WallFace));
    Line(DeviceXY(CPlan, UpperLeft), DevicePt(EStar));
    Line(LinkPen, DeviceXY(CStar, WallFace), ShiftedBy(DeviceXY(CStar, WallFace), 0, -35));
    Line(DevicePt(CStar), ShiftedBy(DevicePt(CStar), 0, 25));
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {DeviceXY(CPlan, LowerEdge), DevicePt(CPlan), DeviceXY(CPlan, UpperLeft)});
    Dots(ThinPen(Red), ColorBrush(Red), {DeviceXY(CStar, WallFace), DevicePt(CStar), DevicePt(EStar)});
    Labels(18, Italic, {LabelNear(DevicePt(EStar), -15, -37, "E*"), LabelNear(DevicePt(CStar), -25, 5, "C*")});
    Labels(13, Regular, {LabelNear(DevicePt(EStar), -5, -27, "2"), LabelNear(DevicePt(CStar), -15, 15, "2")});
}

void RectAbacusShadowOnWall() {
    Path(BuildPen, {DeviceXY(CPlan, UpperLeft), DevicePt(EStar), DevicePt(CStar), DeviceXY(P3Plan, CStar)});
}

void RectAbacusShadowOfA() {
    Line(RayPen, DeviceXY(BPlan, LowerEdge), DevicePt(AStar));
    Line(DeviceXY(BPlan, APlan), DeviceXY(AStar, AStarPlan));
    Dots({DevicePt(AStar), DeviceXY(AStar, AStarPlan)});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {DeviceXY(BPlan, APlan)});
    ShadowOfA();
    Text16_14Page7();
}

void RectAbacusWallShadows() {
    Select(ThinPen(Grey));
    Select(CastBrush);
    WallShadows();
    Line(RayPen, DeviceXY(BPlan, LowerEdge), DevicePt(AStar));
    Line(DeviceXY(CPlan, LowerEdge), DevicePt(CStar));
    Line(DevicePt(CPlan), DeviceXY(CStar, WallFace));
    Line(DevicePt(P1Front), DeviceXY(P3Plan, CStar));
    Dots(ThinPen(Red), ColorBrush(Red),
         {DeviceXY(P3Plan, CStar), DevicePt(AStar), DeviceXY(CStar, WallFace), DevicePt(EStar)});
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {DeviceXY(BPlan, LowerEdge), DeviceXY(BPlan, APlan), DeviceXY(CPlan, LowerEdge), DeviceXY(CPlan, UpperLeft)});
}

void RectAbacusColumnShadows() {
    ColumnShadows(AxisPen);
    AxisAndStroke();
    Line(OutlinePen, DevicePt(ContourRight), DeviceXY(ContourRight, LowerEdge));
    Line(DevicePt(ContourLeft), DeviceXY(ContourLeft, LowerEdge));
    Tip(ArrowFront23, tx[P2Plan], tx[P3Plan], ty[LowerEdge], ty[CStar], 0.88);
    Tip(ArrowPlan13, tx[P1Plan], tx[P3Plan], ty[P1Plan], ty[WallFace]);
    Tip(ArrowFrontC, tx[CPlan], tx[CStar], ty[LowerEdge], ty[CStar]);
    Tip(ArrowFrontE, tx[CPlan], tx[EStar], ty[UpperLeft], ty[EStar]);
    Tip(ArrowPlanC, tx[CPlan], tx[CStar], ty[APlan], ty[WallFace]);
    Tip(ArrowFrontA, tx[BPlan], tx[AStar], ty[LowerEdge], ty[AStar], 0.4);
    Tip(ArrowPlanA, tx[BPlan], tx[AStar], ty[APlan], ty[AStarPlan]);
    Select(RayPen);
    Select(ColorBrush(Red));
    Line(DeviceXY(P2Plan, LowerEdge), DeviceXY(P3Plan, CStar));
    Line(DeviceXY(CPlan, UpperLeft), DevicePt(EStar));
    Line(DeviceXY(BPlan, LowerEdge), DevicePt(AStar));
    const struct {
        int tip;
        double k;
    } arrows[] = {{ArrowFront23, 1}, {ArrowPlan13, -1}, {ArrowFrontC, 1}, {ArrowFrontE, 1},
                  {ArrowPlanC, -1},  {ArrowFrontA, 1},  {ArrowPlanA, -1}};
    for (const auto& a : arrows) DrawCircleNeedle(tx[a.tip], ty[a.tip], 17, a.k, 0);
    Dots({DeviceXY(P3Plan, CStar), DevicePt(P1Front), DeviceXY(P2Plan, LowerEdge), DevicePt(AStar)});
    ShadowOfA();
    Labels(16, Regular, {LabelNear(DevicePt(P1Front), -20, -2, "1''")});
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
