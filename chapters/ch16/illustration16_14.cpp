// Illustration 16.14: shadows in building practice, for the standard light
// (45 degrees in both views: down to the right in the front view, up to the
// right in the plan).  Six scenes, each in plan (below) and front view
// (above): a rectangular niche, a niche with a gabled top and a
// semicircular niche (this file), a cylindrical niche, and two half-columns
// at a wall, one with a rectangular and one with a half-cylindrical abacus
// (their own files).
#include "chapters/ch16/ch16_14.h"

// The scene is written in the words of practice (frame.h).
namespace practice {
// The scenes' tables are in ch16_14.h.
namespace RectangularNiche {
PointTable<PointCount> P;
const View d(CentredMarks, P, Projection::Plan);
}  // namespace RectangularNiche
namespace GabledNiche {
PointTable<PointCount> P;
const View d(CentredMarks, P, Projection::Plan);
}  // namespace GabledNiche
namespace SemicircularNiche {
PointTable<PointCount> P;
const View d(CentredMarks, P, Projection::Plan);
}  // namespace SemicircularNiche

namespace {

constexpr Brush CastBrush = ColorBrush(LightGrey);


// ------------------------------------------------ the wall's section
// The section of the wall with the niche's recess, T0 ... T8, in the plan.
void TraceWallSection(const View& d) {
    using namespace WallPoints;
    d.Path({WallBackLeft, WallFrontLeft, LeftJamb, RecessBackLeft, RecessBackRight, RightJamb, WallFrontRight,
            WallBackRight, WallClose});
}

// The wall of scenes 1-3 in plan: from the left end (T0 back, T1 front) to
// the opening (T2), the recess T2-T3-T4-T5 and on to the right end T6-T7.
// The opening's jambs stand at T2 and T4 and its sill 10 s behind the back.
void WallPlan(const View& d, double s, double y0, double recessDepth, double recessWidth) {
    using namespace WallPoints;
    const auto x = [&d](int i) { return d.Stored(i).x; };
    const auto y = [&d](int i) { return d.Stored(i).y; };
    d.Set(WallBackLeft, 30, y0);
    d.Set(WallFrontLeft, x(WallBackLeft), y(WallBackLeft) + 50 * s);
    d.Set(LeftJamb, x(WallFrontLeft) + 30 * s, y(WallFrontLeft));
    d.Set(RecessBackLeft, x(LeftJamb), y(LeftJamb) - recessDepth * s);
    d.Set(RecessBackRight, x(RecessBackLeft) + recessWidth * s, y(RecessBackLeft));
    d.Set(RightJamb, x(RecessBackRight), y(WallFrontLeft));
    d.Set(WallFrontRight, x(RightJamb) + 30 * s, y(RightJamb));
    d.Set(WallBackRight, x(WallFrontRight), y(WallBackLeft));
    d.Set(WallClose, x(WallBackLeft), y(WallBackLeft));
    d.Set(OpeningBottomLeft, x(LeftJamb), y(WallBackLeft) - 10 * s);
    d.Set(OpeningBottomRight, x(RecessBackRight), y(OpeningBottomLeft));
}

// Entry into := a t of entry b and 1 - t of entry a.
void MixOf(const View& d, int into, int a, int b, double t) {
    const Pt p = d.Stored(a), q = d.Stored(b);
    d.Set(into, (1 - t) * p.x + t * q.x, (1 - t) * p.y + t * q.y);
}
// Entry into := the same blend in x, with the y 0.6 of the way from the
// wall's front (T2) to the recess's back (T3): an arrow's tip on a plan ray.
void PlanTip(const View& d, int into, int a, int b) {
    using namespace WallPoints;
    d.Set(into, 0.4 * d.Stored(a).x + 0.6 * d.Stored(b).x,
          0.4 * d.Stored(LeftJamb).y + 0.6 * d.Stored(RecessBackLeft).y);
}
// Entry into := the x of entry i with the y of entry j: a point on the
// upright through i at the level of j.
void Plumb(const View& d, int into, int i, int j) { d.Set(into, d.Stored(i).x, d.Stored(j).y); }

// -------------------------------------------- scene 1, rectangular niche
void RectangularNichePoints() {
    using namespace RectangularNiche;
    const double s = 2.3;
    WallPlan(d, s, 400, 30, 100);
    d.Set(CFront, P[OpeningBottomRight].x, P[OpeningBottomRight].y - 150 * s);
    d.Set(AFront, P[LeftJamb].x, P[CFront].y);
    d.Set(AShadow, P[AFront].x + 30 * s, P[AFront].y + 30 * s);
    MixOf(d, AShadowArrow, AFront, AShadow, 0.6);
    PlanTip(d, APlanArrow, LeftJamb, AShadow);
    Plumb(d, AShadowPlan, AShadow, RecessBackLeft);
    Plumb(d, ShadowTopRight, CFront, AShadow);
    Plumb(d, ShadowFoot, AShadow, OpeningBottomLeft);
}

void RectangleOpening() {
    using namespace RectangularNiche;
    d.Path(OutlinePen, {OpeningBottomLeft, OpeningBottomRight, CFront, AFront, OpeningBottomLeft});
}

void RectNicheGiven() {
    using namespace RectangularNiche;
    SetCaption("    16.14   Тени  в  строительной  практике");
    RectangularNichePoints();
    Hatch([] { TraceWallSection(RectangularNiche::d); });
    d.Path(OutlinePen, {WallFrontLeft, LeftJamb, RecessBackLeft, RecessBackRight, RightJamb, WallFrontRight});
    RectangleOpening();
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {LeftJamb, RightJamb, OpeningBottomLeft, AFront, CFront});
    SelectTextColour(BlackText);
    d.Labels(18, Times, Italic,
             {{LeftJamb, -25, 4, "A' = B'"},
              {RightJamb, -5, 4, "C'"},
              {AFront, -25, -8, "A''"},
              {OpeningBottomLeft, -25, -8, "B''"},
              {CFront, 8, -8, "C''"}});
    Text16_14Page1();
}

void RectNicheRaysOfA() {
    using namespace RectangularNiche;
    d.Line(RayPen, LeftJamb, AShadowPlan);
    d.Line(AFront, AShadow);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {LeftJamb, AFront, AShadowPlan, AShadow});
    d.Labels(18, Times, Italic, {{AShadowPlan, -2, 3, "A*"}, {AShadow, 8, 3, "A*"}});
    d.Labels(13, Times, Regular, {{AShadowPlan, 9, 13, "1"}, {AShadow, 19, 13, "2"}});
}

void RectNicheShadow() {
    using namespace RectangularNiche;
    Select(ThinPen(Grey));
    Select(CastBrush);
    d.Polygon({OpeningBottomLeft, AFront, CFront, ShadowTopRight, AShadow, ShadowFoot});
    RectangleOpening();
    Select(RayPen);
    DrawCircleNeedle(P[APlanArrow].x, P[APlanArrow].y, 15, -1, 0);
    DrawCircleNeedle(P[AShadowArrow].x, P[AShadowArrow].y, 15, 1, 0);
    d.Line(AFront, AShadow);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {AShadow, OpeningBottomLeft, AFront, CFront});
}

// ------------------------------------------ scene 2, gabled niche
void GabledNichePoints() {
    using namespace GabledNiche;
    const double s = 2.2;
    WallPlan(d, s, 400, 30, 140);
    d.Set(DFront, P[OpeningBottomRight].x, P[OpeningBottomRight].y - 120 * s);
    d.Set(CFront, (P[LeftJamb].x + P[RecessBackRight].x) / 2, P[DFront].y - 40 * s);
    d.Set(BFront, P[LeftJamb].x, P[DFront].y);
    d.Set(AShadow, P[BFront].x + 30 * s, P[BFront].y + 30 * s);
    d.Set(CShadow, P[CFront].x + 30 * s, P[CFront].y + 30 * s);
    // The shadow of the edge C''D'' runs parallel to it from C* to the right
    // jamb.
    const double k = (P[DFront].y - P[CFront].y) / (P[DFront].x - P[CFront].x);
    d.Set(EdgeShadowOnJamb, P[DFront].x, P[CShadow].y + (P[DFront].x - P[CShadow].x) * k);
    MixOf(d, AShadowArrow, BFront, AShadow, 0.6);
    PlanTip(d, APlanArrow, LeftJamb, AShadow);
    PlanTip(d, CPlanArrow, CFront, CShadow);
    MixOf(d, CShadowArrow, CFront, CShadow, 0.6);
    Plumb(d, CPlan, CFront, LeftJamb);
    Plumb(d, AShadowPlan, AShadow, RecessBackLeft);
    Plumb(d, CShadowPlan, CShadow, RecessBackLeft);
    Plumb(d, ShadowFoot, AShadow, OpeningBottomLeft);
}

void GabledOpening() {
    using namespace GabledNiche;
    d.Path(OutlinePen, {OpeningBottomLeft, OpeningBottomRight, DFront, CFront, BFront, OpeningBottomLeft});
}
void GabledMarks() {
    using namespace GabledNiche;
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {OpeningBottomLeft, BFront, CFront, DFront});
}

void GableNicheGiven() {
    using namespace GabledNiche;
    GabledNichePoints();
    ClearScreen();
    Hatch([] { TraceWallSection(GabledNiche::d); });
    d.Path(OutlinePen, {WallFrontLeft, LeftJamb, RecessBackLeft, RecessBackRight, RightJamb, WallFrontRight});
    GabledOpening();
    d.Dots(ThinPen(DarkBlue), ColorBrush(White),
           {LeftJamb, RightJamb, CPlan, OpeningBottomLeft, BFront, CFront, DFront});
    d.Labels(18, Times, Italic,
             {{LeftJamb, -25, 4, "A' = B'"},
              {RightJamb, -5, 4, "D'"},
              {CPlan, -5, 4, "C'"},
              {BFront, -25, -8, "B''"},
              {OpeningBottomLeft, -25, -8, "A''"},
              {CFront, 8, -16, "C''"},
              {DFront, 8, -8, "D''"}});
    Text16_14Page2();
}

void GableNicheRaysOfAAndC() {
    using namespace GabledNiche;
    d.Line(RayPen, LeftJamb, AShadowPlan);
    d.Line(CPlan, CShadowPlan);
    d.Line(BFront, AShadow);
    d.Line(CFront, CShadow);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White),
           {LeftJamb, RightJamb, CPlan, OpeningBottomLeft, BFront, CFront, DFront, AShadowPlan, CShadowPlan, AShadow,
            CShadow});
    d.Labels(18, Times, Italic,
             {{AShadowPlan, -2, 4, "A*"}, {AShadow, 8, 3, "A*"}, {CShadowPlan, 2, 3, "C*"}, {CShadow, -8, 8, "C*"}});
    d.Labels(13, Times, Regular,
             {{AShadowPlan, 9, 13, "1"}, {AShadow, 19, 13, "2"}, {CShadowPlan, 13, 13, "1"}, {CShadow, 3, 18, "2"}});
}

void GableNicheShadowOutline() {
    using namespace GabledNiche;
    d.Path(BuildPen, {ShadowFoot, AShadow, CShadow, EdgeShadowOnJamb});
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {OpeningBottomLeft, BFront, CFront, DFront, AShadow, CShadow});
}

void GableNicheShadow() {
    using namespace GabledNiche;
    Select(ThinPen(Grey));
    Select(CastBrush);
    d.Polygon({OpeningBottomLeft, BFront, CFront, DFront, EdgeShadowOnJamb, CShadow, AShadow, ShadowFoot});
    GabledOpening();
    d.Line(RayPen, BFront, AShadow);
    d.Line(CFront, CShadow);
    DrawCircleNeedle(P[AShadowArrow].x, P[AShadowArrow].y, 15, 1, 0);
    DrawCircleNeedle(P[APlanArrow].x, P[APlanArrow].y, 15, -1, 0);
    DrawCircleNeedle(P[CPlanArrow].x, P[CPlanArrow].y, 15, -1, 0);
    DrawCircleNeedle(P[CShadowArrow].x, P[CShadowArrow].y, 15, 1, 0);
    GabledMarks();
    d.Dots({AShadow, CShadow});
}

// -------------------------------------------- scene 3, semicircular niche
// The niche's scale, the arch's radius R, and the radius of the arch's
// shadow on its back wall, a little short of R.
constexpr double NicheScale = 2.2;
constexpr double ArchRadius = 45.1 * NicheScale;
constexpr double ShadowRadius = ArchRadius - 0.9;

void SemicircularNichePoints() {
    using namespace SemicircularNiche;
    const double s = NicheScale;
    WallPlan(d, s, 405, 25, 90);
    d.Set(OpeningTopRight, P[OpeningBottomRight].x, P[OpeningBottomRight].y - 120 * s);
    d.Set(AFront, P[LeftJamb].x, P[OpeningTopRight].y);
    d.Set(BFront, (P[AFront].x + P[OpeningTopRight].x) / 2 + 0.31, P[AFront].y);
    d.Set(AShadow, P[AFront].x + 25 * s - 2, P[AFront].y + 25 * s - 2);
    d.Set(BShadow, P[BFront].x + 25 * s - 2, P[BFront].y + 25 * s - 2);
    const Crossings archCrossesShadow = CircleMeetsCircle(d.Stored(BFront), ArchRadius, d.Stored(BShadow), ArchRadius);
    d.Set(ArchShadowEnd, archCrossesShadow.b.x, archCrossesShadow.b.y);
    PlanTip(d, APlanArrow, LeftJamb, AShadow);
    MixOf(d, AShadowArrow, AFront, AShadow, 0.6);
    PlanTip(d, BPlanArrow, BFront, BShadow);
    MixOf(d, BShadowArrow, BFront, BShadow, 0.6);
    Plumb(d, BPlan, BFront, LeftJamb);
    Plumb(d, AShadowPlan, AShadow, RecessBackLeft);
    Plumb(d, BShadowPlan, BShadow, RecessBackLeft);
    Plumb(d, ShadowTopRight, AShadow, AFront);
    Plumb(d, ShadowFoot, AShadow, OpeningBottomLeft);
}

void ArchedOpening() {
    using namespace SemicircularNiche;
    d.Path(OutlinePen, {AFront, OpeningBottomLeft, OpeningBottomRight, OpeningTopRight});
    d.Arc(d.Stored(BFront), ArchRadius, ArchRadius, 0, 0, FirstToSecond);  // its upper half
}
void ArchShadow() {
    using namespace SemicircularNiche;
    d.Arc(d.Stored(BShadow), ShadowRadius, ShadowRadius, d.Stored(ArchShadowEnd), d.Stored(AShadow));
}

void ArchNicheGiven() {
    using namespace SemicircularNiche;
    SemicircularNichePoints();
    ClearScreen();
    Hatch([] { TraceWallSection(SemicircularNiche::d); });
    d.Path(OutlinePen, {WallFrontLeft, LeftJamb, RecessBackLeft, RecessBackRight, RightJamb, WallFrontRight});
    ArchedOpening();
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {LeftJamb, AFront, BFront, BPlan});
    d.Labels(18, Times, Italic,
             {{LeftJamb, -5, 4, "A'"}, {BPlan, -5, 4, "B'"}, {AFront, -25, -8, "A''"}, {BFront, -17, 4, "B''"}});
    Text16_14Page3();
}

void ArchNicheRaysOfAAndB() {
    using namespace SemicircularNiche;
    d.Line(RayPen, LeftJamb, AShadowPlan);
    d.Line(BPlan, BShadowPlan);
    d.Line(AFront, AShadow);
    d.Line(BFront, BShadow);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White),
           {LeftJamb, AFront, BFront, BPlan, AShadow, BShadow, AShadowPlan, BShadowPlan});
    d.Labels(
        18, Times, Italic,
        {{AShadow, 8, -8, "A*"}, {BShadow, 5, 3, "(B*)"}, {AShadowPlan, -2, 4, "A*"}, {BShadowPlan, -2, 4, "(B*)"}});
    d.Labels(13, Times, Regular,
             {{AShadow, 19, 2, "2"}, {BShadow, 20, 13, "2"}, {AShadowPlan, 8, 14, "1"}, {BShadowPlan, 13, 14, "1"}});
}

void ArchNicheShadowOutline() {
    using namespace SemicircularNiche;
    d.Line(ShadowFoot, AShadow);
    ArchShadow();
    d.Dots({AShadow});
}

void ArchNicheShadow() {
    using namespace SemicircularNiche;
    Select(ThinPen(LightGrey));
    Select(CastBrush);
    d.Polygon({OpeningBottomLeft, AFront, ShadowTopRight, ShadowFoot});
    d.Chord(d.Stored(BFront), ArchRadius, ArchRadius, d.Stored(ArchShadowEnd), d.Stored(AShadow));
    Select(ErasePen);
    Select(ColorBrush(White));
    d.Pie(d.Stored(BShadow), ShadowRadius, ShadowRadius, d.Stored(ArchShadowEnd), d.Stored(AShadow));
    d.RectangleAbout(d.Stored(AShadow), 0, 0, 10, 10);
    d.Line(ThinPen(Grey), ShadowFoot, AShadow);
    ArchShadow();
    ArchedOpening();
    d.Line(RayPen, AFront, AShadow);
    d.Line(BFront, BShadow);
    DrawCircleNeedle(P[APlanArrow].x, P[APlanArrow].y, 15, -1, 0);
    DrawCircleNeedle(P[AShadowArrow].x, P[AShadowArrow].y, 15, 1, 0);
    DrawCircleNeedle(P[BPlanArrow].x, P[BPlanArrow].y, 15, -1, 0);
    DrawCircleNeedle(P[BShadowArrow].x, P[BShadowArrow].y, 15, 1, 0);
    Select(BuildPen);
    d.Dots({AFront, BFront, AShadow, BShadow});
    d.Labels(18, Times, Italic, {{BFront, -17, 4, "B''"}, {AShadow, 8, -8, "A*"}});
    d.Labels(13, Times, Regular, {{AShadow, 19, 2, "2"}});
}

}  // namespace

// How many entries of a step table hold the step: a step drawn one ray a
// press stands once for each of its rays.
template <std::size_t N>
constexpr int EntriesOf(const StepRoutine (&steps)[N], StepRoutine step) {
    int entries = 0;
    for (StepRoutine s : steps) entries += s == step;
    return entries;
}

// The six scenes one after another: the niches of this file, then the
// cylindrical niche and the two half-columns of their own files.
// clang-format off
constexpr StepRoutine Steps[] = {
    // the rectangular niche
    RectNicheGiven, RectNicheRaysOfA, RectNicheShadow,
    // the gabled niche
    GableNicheGiven, GableNicheRaysOfAAndC, GableNicheShadowOutline, GableNicheShadow,
    // the semicircular niche
    ArchNicheGiven, ArchNicheRaysOfAAndB, ArchNicheShadowOutline, ArchNicheShadow,
    // the cylindrical niche
    CylinderNicheGiven, CylinderNicheRaysOfA, CylinderNicheEdgePoint, CylinderNicheEdgePointRays,
    CylinderNicheNextEdgePoints, CylinderNicheNextEdgePoints, CylinderNicheNextEdgePoints,
    CylinderNicheEdgeShadow, CylinderNicheShadow, CylinderNicheEqualRadii,
    // the half-column with a rectangular abacus
    RectAbacusGiven, RectAbacusTangentPoint, RectAbacusOwnShadowLine, RectAbacusPlanRayToAbacus,
    RectAbacusPoint2Front, RectAbacusTangentRayFront, RectAbacusShadowArc, RectAbacusPlanRayToWall,
    RectAbacusContourShadowOnWall, RectAbacusPoint3Front, RectAbacusShadowsOfCAndE, RectAbacusShadowOnWall,
    RectAbacusShadowOfA, RectAbacusWallShadows, RectAbacusColumnShadows, RectAbacusFinished,
    // the half-column with a half-cylindrical abacus
    RoundAbacusGiven, RoundAbacusTangentPoint, RoundAbacusOwnShadowLine, RoundAbacusPlanRayToWall,
    RoundAbacusContourShadowOnWall, RoundAbacusPlanRayToAbacus, RoundAbacusPoint3Front, RoundAbacusTangentRayFront,
    RoundAbacusReverseRaysFromColumn, RoundAbacusReverseRaysFromColumn, RoundAbacusReverseRaysFromColumn,
    RoundAbacusReverseRaysFromColumn,
    RoundAbacusReverseRayFromA, RoundAbacusEdgeShadowOnColumn,
    RoundAbacusReverseRayFromWall, RoundAbacusShadowLeftOfColumn, RoundAbacusTangentRayDrawnAgain,
    RoundAbacusOwnShadowOf4, RoundAbacusShadowOf4OnWall,
    RoundAbacusDirectRaysFromLowerEdge, RoundAbacusDirectRaysFromLowerEdge, RoundAbacusDirectRaysFromLowerEdge,
    RoundAbacusLowerEdgeShadow, RoundAbacusLowerEdgeDrawnAgain,
    RoundAbacusDirectRaysFromUpperEdge, RoundAbacusDirectRaysFromUpperEdge, RoundAbacusDirectRaysFromUpperEdge,
    RoundAbacusDirectRaysFromUpperEdge,
    RoundAbacusUpperEdgeShadow, RoundAbacusUpperEdgeDrawnAgain, RoundAbacusColumnShadows, RoundAbacusWallShadows,
    RoundAbacusFinished,
};
// clang-format on
// The cylindrical niche's first edge ray has steps of its own.
static_assert(EntriesOf(Steps, CylinderNicheNextEdgePoints) == NicheEdgeRays - 1);
static_assert(EntriesOf(Steps, RoundAbacusReverseRaysFromColumn) == round_abacus::ReverseRayPasses);
static_assert(EntriesOf(Steps, RoundAbacusDirectRaysFromLowerEdge) == round_abacus::LowerEdgeRayPasses);
static_assert(EntriesOf(Steps, RoundAbacusDirectRaysFromUpperEdge) == round_abacus::UpperEdgeRayPasses);

}  // namespace practice

void Illustration16_14() { RunStep(practice::Steps); }
