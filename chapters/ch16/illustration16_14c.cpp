// Illustration 16.14, the half-column with a rectangular abacus (steps
// 19-34): the column's own shadow where the rays touch it, its shadow on
// the wall, the shadow of the abacus on the column (an arc of a circle
// found from the tangent ray 2-1-3), the abacus's shadow on the wall and the
// shadow of its corner A on the column, then a clean drawing of them all.
#include "chapters/ch16/ch16_14.h"

#include "kit/drawing.h"
#include "kit/geometry.h"
#include "kit/signs.h"
#include "kit/solvers.h"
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

const View plan(CentredMarks, P, Projection::Plan);
const View front(CentredMarks, P, Projection::Front);

// ------------------------------------------------------------- the givens
// The scene's scale and the column's radius R at it.  The plan is laid off
// from the wall's left end: its face FaceBehind units behind (up), its back
// WallDepth behind the face, K's centre ColumnRight to the right on the
// face.  The abacus's plan: its left end AbacusLeft right of the wall's end,
// its front AbacusBeyondColumn design units (not scaled) beyond the column,
// so that the shadows of its corners C and E on the wall stay left of the
// page at every size, its right end RightOverhang past the column.  The
// front view: the column's foot FootAboveBack above the wall's back in the
// plan, the column ColumnHeight high, the abacus AbacusHeight.  All but the
// wall's end and the abacus's front in units of the scale.
constexpr double Scale = 2.0;
constexpr double ColumnRadius = 50 * Scale;
constexpr Pt WallLeftEnd = {20, 510};
constexpr double FaceBehind = 60, WallDepth = 20, ColumnRight = 90;
constexpr double AbacusLeft = 25, AbacusBeyondColumn = 25, RightOverhang = 15;
constexpr double FootAboveBack = 10, ColumnHeight = 120, AbacusHeight = 25;
// The plan ray of slope -1 touches K on its radius of slope 1; the figure
// places 1' a unit left of and above that point.
constexpr Pt TangencyAsDrawn = {-1, -1};
// The figure draws the abacus's shadow on the column two units higher than
// the arc of K's radius through 1''.
constexpr double ShadowArcRaisedBy = 2;
// The arrows' tips, as shares of their rays: most at ArrowShare, the front
// ray 2-3 at Arrow23Share, clear of 3'', and A's front ray at NearAShare.
constexpr double ArrowShare = 0.6, Arrow23Share = 0.88, NearAShare = 0.4;
constexpr double ArrowRadius = 17;

// How far the figure's lines reach: the link lines from 1', 2', 2'', 3' and
// C* in the plan and the front, the line of the contour's shadow below the
// abacus, the wall's section past C*, the axis past the abacus and the
// stroke of K's centre on the wall line.
constexpr double LinkFrom1 = 40, LinkFrom2 = 30, LinkFrom3 = 41, LinkFromCStarPlan = 35, LinkFromCStar = 25;
constexpr double ContourShadowBelowAbacus = 20, WallPastCStar = 10, AxisOverhang = 5, CentreStroke = 10;

// The names of the points, each where every step that names it sets it.
constexpr TableLabel GivenNamesInPlan[] = {{A, -21, -9, "A'"}, {B, -20, 4, "B'"}, {C, 7, -2, "C'"}};
constexpr TableLabel GivenNamesInFront[] = {{A, 8, -22, "A'' = B''"}, {C, -65, -22, "C'' = D''"}, {E, -15, -20, "E''"}};
constexpr TableLabel Label1Plan = {P1, 8, -3, "1'"}, Label2Plan = {P2, 2, 4, "2'"}, Label3Plan = {P3, 4, 3, "3'"};
constexpr TableLabel Label1Front = {P1, -20, -2, "1''"}, Label2Front = {P2, 2, -20, "2''"},
                     Label3Front = {P3, 8, 4, "3''"};
constexpr TableLabel ShadowNames[] = {{AStar, -3, 4, "A*"}, {EStar, -15, -37, "E*"}, {CStar, -25, 5, "C*"}};
constexpr TableLabel ShadowIndices[] = {{AStar, 7, 14, "2"}, {EStar, -5, -27, "2"}, {CStar, -15, 15, "2"}};

// ------------------------------------------------------- the construction
void BuildRectAbacus() {
    const double s = Scale;
    // the plan of the wall, K's centre and the abacus
    const double faceY = WallLeftEnd.y - FaceBehind * s, centreX = WallLeftEnd.x + ColumnRight * s;
    P[WallLeft] = {WallLeftEnd.x, WallLeftEnd.y};
    P[WallFace] = {WallLeftEnd.x, faceY};
    P[WallBack] = {WallLeftEnd.x, faceY - WallDepth * s};
    const double abacusLeft = WallLeftEnd.x + AbacusLeft * s, abacusFront = faceY + ColumnRadius + AbacusBeyondColumn;
    const double abacusRight = centreX + ColumnRadius + RightOverhang * s;
    // the heights of the front view
    const double footZ = P[WallBack].y - FootAboveBack * s, lowerZ = footZ - ColumnHeight * s,
                 upperZ = lowerZ - AbacusHeight * s;
    P[ColumnCentre] = {centreX, faceY, footZ};
    P[ColumnTopCentre] = {centreX, faceY, lowerZ};
    P[A] = {abacusLeft, abacusFront, lowerZ};
    P[B] = {abacusLeft, faceY, lowerZ};
    P[C] = {abacusRight, abacusFront, lowerZ};
    P[D] = {abacusRight, faceY, lowerZ};
    P[E] = {abacusRight, abacusFront, upperZ};
    P[AbacusTopLeft] = {abacusLeft, abacusFront, upperZ};
    P[ContourLeftFoot] = {centreX - ColumnRadius, faceY, footZ};
    P[ContourLeftTop] = {centreX - ColumnRadius, faceY, lowerZ};
    P[ContourRightFoot] = {centreX + ColumnRadius, faceY, footZ};
    P[ContourRightTop] = {centreX + ColumnRadius, faceY, lowerZ};

    // The tangent ray: 1' where the plan ray touches K, 2' back on the
    // abacus's front, 2'' on its lower edge; 1'' on the ray from 2'' above
    // 1', and 3 where the ray from 1 reaches the wall.
    const Pt tangency = PointAlong(plan.Stored(ColumnCentre), 1, ColumnRadius, true) + TangencyAsDrawn;
    const Pt3 onAbacus = ShadowOnFrontal({tangency.x, tangency.y, 0}, abacusFront);
    P[P2] = {onAbacus.x, abacusFront, lowerZ};
    P[P1] = {tangency.x, tangency.y, ShadowOnFrontal(P[P2], tangency.y).z};
    P[P3] = ShadowOnFrontal(P[P1], faceY);
    P[OwnShadowFoot] = {tangency.x, tangency.y, footZ};
    P[ContourShadowFoot] = {P[P3].x, faceY, footZ};

    // The abacus's front edge casts on the column an arc of K's radius
    // through 1'' about a centre on the column's axis (raised as the figure
    // draws it); A* is where A''s ray meets it, its plan where A''s ray
    // meets K.
    P[ShadowArcCentre] = {centreX, faceY,
                          P[P1].z + HalfChordAt(ColumnRadius, tangency.x - centreX) - ShadowArcRaisedBy};
    const Pt aStarFront = LineMeetsCircle(front.Stored(ShadowArcCentre), ColumnRadius, front.Stored(A), 1).a;
    const Pt aStarPlan = LineMeetsCircle(plan.Stored(ColumnCentre), ColumnRadius, plan.Stored(A), -1).a;
    P[AStar] = {aStarFront.x, aStarPlan.y, aStarFront.y};
    // the shadow of the overhang's edge at the wall, from B to the contour
    P[OverhangShadow] = FromProjection(PointAtX(front.Stored(B), 1, centreX - ColumnRadius), Projection::Front, faceY);
    P[CStar] = ShadowOnFrontal(P[C], faceY);
    P[EStar] = ShadowOnFrontal(P[E], faceY);

    P[Arrow23] = PointAt(P[P2], P[P3], Arrow23Share);
    P[Arrow13] = PointAt(P[P1], P[P3], ArrowShare);
    P[ArrowC] = PointAt(P[C], P[CStar], ArrowShare);
    P[ArrowE] = PointAt(P[E], P[EStar], ArrowShare);
    P[ArrowA] = PointAt(P[A], P[AStar], ArrowShare);
    P[ArrowNearA] = PointAt(P[A], P[AStar], NearAShare);
}

// The point of the front view under entry i at the height of entry level:
// the ends of construction lines along an upright.
Pt FrontAt(int i, int level) { return {P[i].x, P[level].z}; }

// ------------------------------------------------------ what steps draw
// The front half of the plan's circle K about the column's centre, between
// its ends on the wall line.
void FrontHalfK() {
    plan.Arc(plan.Stored(ColumnCentre), ColumnRadius, ColumnRadius, plan.Stored(ContourLeftFoot),
             plan.Stored(ContourRightFoot));
}

// The wall's band from its left end to WallPastCStar beyond C*'s x and the
// column's half-disc.
void TraceColumnSection() {
    plan.Path({WallFace, ContourLeftFoot});
    FrontHalfK();
    plan.Path({{ContourRightFoot, 0, 0},
               {CStar, WallPastCStar, 0},
               {Pt{P[CStar].x, P[WallBack].y}, WallPastCStar, 0},
               {WallBack, 0, 0},
               {WallFace, 0, 0}});
}

// The plan lines, the abacus's plan, the column's contours and the
// abacus's front face, white.
void Column() {
    plan.Line(OutlinePen, WallFace, ContourLeftFoot);
    FrontHalfK();
    plan.Line({ContourRightFoot, 0, 0}, {CStar, WallPastCStar, 0});
    plan.Path({B, A, C, D});
    front.Line(ContourLeftFoot, ContourLeftTop);
    front.Line(ContourRightFoot, ContourRightTop);
    Select(ColorBrush(White));
    front.Rectangle(front.Stored(A), front.Stored(E));
}

// The column's axis, one line of the sheet from the abacus's front in the
// plan up through the front view past the abacus's top, and the stroke of
// K's centre on the wall line.
void AxisAndStroke() {
    plan.Line(CentrePen, {Pt{P[ColumnCentre].x, P[A].y}, 0, AxisOverhang},
              {Pt{P[ColumnCentre].x, P[E].z}, 0, -AxisOverhang});
    plan.Line(AxisPen, {ColumnCentre, -CentreStroke, 0}, {ColumnCentre, CentreStroke, 0});
}

// The shadows on the wall: right of the column, and under the abacus's
// left overhang.
void WallShadows() {
    front.Polygon({{ColumnCentre, ColumnRadius, 0},
                   {ColumnTopCentre, ColumnRadius, 0},
                   {C, 0, 0},
                   {E, 0, 0},
                   {EStar, 0, 0},
                   {CStar, 0, 0},
                   {P3, 0, 0},
                   {ContourShadowFoot, 0, 0}});
    front.Polygon({B, OverhangShadow, ContourLeftTop});
}

// The shadows on the column: the own shadow right of 1'' with the band
// under the abacus, its lit part under the arc from A* to 1'' taken back.
void ColumnShadows(Pen pen) {
    Select(pen);
    Select(OwnBrush);
    front.Polygon({OwnShadowFoot, P1, AStar, OverhangShadow, ContourLeftTop, ContourRightTop, ContourRightFoot});
    Select(ErasePen);
    Select(ColorBrush(White));
    front.Pie(front.Stored(ShadowArcCentre), ColumnRadius, ColumnRadius, front.Stored(P1), front.Stored(AStar));
}

void ShadowOfA() {
    front.Labels(18, Times, Italic, {ShadowNames[0]});
    front.Labels(13, Times, Regular, {ShadowIndices[0]});
}

// An arrow on a ray at its tip as a view shows it, pointing the ray's way
// (slope k in that view).
void RayArrow(const View& v, int tip, double k) {
    const Pt at = v.Stored(tip);
    DrawCircleNeedle(at.x, at.y, ArrowRadius, k, 0);
}

}  // namespace

void RectAbacusGiven() {
    BuildRectAbacus();
    ClearScreen();
    Hatch(TraceColumnSection);
    Column();
    AxisAndStroke();
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {A, C, E});
    plan.Dots({A, B, C, D});
    LabelsInTwoViews(front, GivenNamesInFront, plan, GivenNamesInPlan, 18, Italic);
    Text16_14Page5();
}

void RectAbacusTangentPoint() {
    plan.Dot(P1, Red);
    plan.Labels(16, Times, Regular, {Label1Plan});
}

void RectAbacusOwnShadowLine() {
    Select(LinkPen);
    plan.Line({P1, 0, 0}, {P1, 0, -LinkFrom1});
    front.Line(BuildPen, front.Stored(OwnShadowFoot), FrontAt(P1, B));
    Select(RayPen);
    plan.Dots({P1});
}

void RectAbacusPlanRayToAbacus() {
    plan.Line(P1, P2);
    plan.Dots({P2});
    plan.Labels(16, Times, Regular, {Label2Plan});
}

void RectAbacusPoint2Front() {
    Select(LinkPen);
    plan.Line({P2, 0, 0}, {P2, 0, -LinkFrom2});
    front.Line({P2, 0, 0}, {P2, 0, LinkFrom2});
    Select(RayPen);
    plan.Dots({P2});
    front.Dots({P2});
    front.Labels(16, Times, Regular, {Label2Front});
}

void RectAbacusTangentRayFront() {
    front.Line(P2, P1);
    front.Dots({P1});
    front.Labels(16, Times, Regular, {Label1Front});
}

void RectAbacusShadowArc() {
    Select(BuildPen);
    front.Arc(front.Stored(ShadowArcCentre), ColumnRadius, ColumnRadius, 0, 0, FirstToSecond);  // its upper half
    Select(RayPen);
    front.Dots({P1});
}

void RectAbacusPlanRayToWall() {
    plan.Line(P1, P3);
    plan.Dots({P3});
    plan.Labels(16, Times, Regular, {Label3Plan});
    Text16_14Page6();
}

void RectAbacusContourShadowOnWall() {
    plan.Line(LinkPen, {P3, 0, 0}, {P3, 0, -LinkFrom3});
    front.Line(BuildPen, {ContourShadowFoot, 0, 0}, {FrontAt(P3, B), 0, ContourShadowBelowAbacus});
    Select(RayPen);
    plan.Dots({P3});
}

void RectAbacusPoint3Front() {
    front.Line(P1, P3);
    front.Dots({P3});
    front.Labels(16, Times, Regular, {Label3Front});
}

void RectAbacusShadowsOfCAndE() {
    front.Line(C, CStar);
    plan.Line(C, CStar);
    front.Line(E, EStar);
    Select(LinkPen);
    plan.Line({CStar, 0, 0}, {CStar, 0, -LinkFromCStarPlan});
    front.Line({CStar, 0, 0}, {CStar, 0, LinkFromCStar});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {C});
    plan.Dots({C});
    front.Dots({E});
    plan.Dots(ThinPen(Red), ColorBrush(Red), {CStar});
    front.Dots({CStar, EStar});
    front.Labels(18, Times, Italic, {ShadowNames[1], ShadowNames[2]});
    front.Labels(13, Times, Regular, {ShadowIndices[1], ShadowIndices[2]});
}

void RectAbacusShadowOnWall() { front.Path(BuildPen, {E, EStar, CStar, P3}); }

void RectAbacusShadowOfA() {
    front.Line(RayPen, A, AStar);
    plan.Line(A, AStar);
    front.Dots({AStar});
    plan.Dots({AStar});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {A});
    ShadowOfA();
    Text16_14Page7();
}

void RectAbacusWallShadows() {
    Select(ThinPen(Grey));
    Select(CastBrush);
    WallShadows();
    front.Line(RayPen, A, AStar);
    front.Line(C, CStar);
    plan.Line(C, CStar);
    front.Line(P1, P3);
    front.Dots(ThinPen(Red), ColorBrush(Red), {P3, AStar});
    plan.Dots({CStar});
    front.Dots({EStar});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {A});
    plan.Dots({A});
    front.Dots({C, E});
}

void RectAbacusColumnShadows() {
    ColumnShadows(AxisPen);
    AxisAndStroke();
    front.Line(OutlinePen, ContourRightFoot, ContourRightTop);
    front.Line(ContourLeftFoot, ContourLeftTop);
    Select(RayPen);
    Select(ColorBrush(Red));
    front.Line(P2, P3);
    front.Line(E, EStar);
    front.Line(A, AStar);
    const struct {
        const View& view;
        int tip;
        double k;
    } arrows[] = {{front, Arrow23, 1}, {plan, Arrow13, -1},    {front, ArrowC, 1}, {front, ArrowE, 1},
                  {plan, ArrowC, -1},  {front, ArrowNearA, 1}, {plan, ArrowA, -1}};
    for (const auto& a : arrows) RayArrow(a.view, a.tip, a.k);
    front.Dots({P3, P1, P2, AStar});
    ShadowOfA();
    front.Labels(16, Times, Regular, {Label1Front});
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
