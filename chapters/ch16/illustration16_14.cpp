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
// The scenes' tables are in ch16_14.h; each is seen through a plan and a
// front view.
namespace RectangularNiche {
PointTable<PointCount> P;
const View plan(CentredMarks, P, Projection::Plan), front(CentredMarks, P, Projection::Front);
}  // namespace RectangularNiche
namespace GabledNiche {
PointTable<PointCount> P;
const View plan(CentredMarks, P, Projection::Plan), front(CentredMarks, P, Projection::Front);
}  // namespace GabledNiche
namespace SemicircularNiche {
PointTable<PointCount> P;
const View plan(CentredMarks, P, Projection::Plan), front(CentredMarks, P, Projection::Front);
}  // namespace SemicircularNiche

namespace {

constexpr Brush CastBrush = ColorBrush(LightGrey);
// The white marks of the points.
constexpr Brush MarkBrush = ColorBrush(White);
// The lit part of a shadow painted back in white (with ErasePen).
constexpr Brush EraseBrush = ColorBrush(White);

// ------------------------------------------------------------- the givens
// The wall of a niche: its scale, its back's y in the plan, the recess's
// depth and width (units of the scale).  Every wall starts at the design x
// WallLeftX, WallThickness thick, its jambs WallToJamb from its left end
// and its right end as far from the right jamb; the opening's foot
// FootBehindBack above the back in the sheet.
struct NicheWall {
    double scale, backY, recessDepth, recessWidth;
};
constexpr NicheWall RectangularWall{2.3, 400, 30, 100}, GabledWall{2.2, 400, 30, 140}, ArchedWall{2.2, 405, 25, 90};
constexpr double WallLeftX = 30, WallThickness = 50, WallToJamb = 30, FootBehindBack = 10;
// The openings' heights over their foot (units of the scale): the
// rectangle's, the gable's eaves and its rise to the apex, the arch's
// springing.
constexpr double RectangleHeight = 150, GableEaves = 120, GableRise = 40, ArchSpringing = 120;
// The arch's radius R, and the radius of the arch's shadow on its back
// wall, a little short of R; the figure sets the arch's centre ArchCentreRight
// right of the opening's middle and the shadows A* and (B*) a given way
// off the rays' ends.
constexpr double ArchRadius = 45.1 * ArchedWall.scale;
constexpr double ShadowRadius = ArchRadius - 0.9;
constexpr double ArchCentreRight = 0.31;
constexpr Pt3 ArchShadowsAsDrawn = {-2, 0, -2};
// The arrows on the rays stand at ArrowShare of them, ArrowRadius large;
// the white box that takes back the lit corner at A* reaches LitCornerBox
// right and down.
constexpr double ArrowShare = 0.6, ArrowRadius = 15, LitCornerBox = 10;

// ------------------------------------------------ the wall's section
// The section of the wall with the niche's recess, T0 ... T8, in the plan.
void TraceWallSection(const View& plan) {
    using namespace WallPoints;
    plan.Path({WallBackLeft, WallFrontLeft, LeftJamb, RecessBackLeft, RecessBackRight, RightJamb, WallFrontRight,
               WallBackRight, WallClose});
}
// The wall's face with the recess, in the outline pen.
void WallFace(const View& plan) {
    using namespace WallPoints;
    plan.Path(OutlinePen, {WallFrontLeft, LeftJamb, RecessBackLeft, RecessBackRight, RightJamb, WallFrontRight});
}

// The wall of scenes 1-3 in plan: from the left end (T0 back, T1 front) to
// the opening (T2), the recess T2-T3-T4-T5 and on to the right end T6-T7;
// the opening's foot at the jambs, FootBehindBack above the back in the
// front view.
void BuildWall(const View& plan, const View& front, const NicheWall& w) {
    using namespace WallPoints;
    const double s = w.scale;
    const auto x = [&plan](int i) { return plan.Stored(i).x; };
    const auto y = [&plan](int i) { return plan.Stored(i).y; };
    plan.Set(WallBackLeft, WallLeftX, w.backY);
    plan.Set(WallFrontLeft, x(WallBackLeft), y(WallBackLeft) + WallThickness * s);
    plan.Set(LeftJamb, x(WallFrontLeft) + WallToJamb * s, y(WallFrontLeft));
    plan.Set(RecessBackLeft, x(LeftJamb), y(LeftJamb) - w.recessDepth * s);
    plan.Set(RecessBackRight, x(RecessBackLeft) + w.recessWidth * s, y(RecessBackLeft));
    plan.Set(RightJamb, x(RecessBackRight), y(WallFrontLeft));
    plan.Set(WallFrontRight, x(RightJamb) + WallToJamb * s, y(RightJamb));
    plan.Set(WallBackRight, x(WallFrontRight), y(WallBackLeft));
    plan.Set(WallClose, x(WallBackLeft), y(WallBackLeft));
    plan.Set(OpeningBottomLeft, plan.Stored(LeftJamb));
    plan.Set(OpeningBottomRight, plan.Stored(RightJamb));
    front.Set(OpeningBottomLeft, x(LeftJamb), y(WallBackLeft) - FootBehindBack * s);
    front.Set(OpeningBottomRight, x(RecessBackRight), front.Stored(OpeningBottomLeft).y);
}

// The shadow of a point of the opening on the recess's back (the frontal
// plane through T3): its ray goes as far right and down as the point is in
// front of the back.
template <std::size_t N>
Pt3 OnRecessBack(const PointTable<N>& P, int i) {
    return ShadowOnFrontal(P[i], P[WallPoints::RecessBackLeft].y);
}

// An arrow on a ray at its tip as a view shows it, pointing the ray's way
// (down to the right in the front, up to the right in the plan).
void RayArrows(const View& plan, const View& front, int tip) {
    const Pt inPlan = plan.Stored(tip), inFront = front.Stored(tip);
    DrawCircleNeedle(inPlan.x, inPlan.y, ArrowRadius, -1, 0);
    DrawCircleNeedle(inFront.x, inFront.y, ArrowRadius, 1, 0);
}

// -------------------------------------------- scene 1, rectangular niche
namespace rectangular {
using namespace RectangularNiche;

void BuildRectangularNiche() {
    const double s = RectangularWall.scale;
    BuildWall(plan, front, RectangularWall);
    const double topZ = P[OpeningBottomRight].z - RectangleHeight * s;
    P[A] = {P[LeftJamb].x, P[LeftJamb].y, topZ};
    P[C] = {P[RightJamb].x, P[RightJamb].y, topZ};
    P[AShadow] = OnRecessBack(P, A);
    P[AArrow] = PointAt(P[A], P[AShadow], ArrowShare);
    front.Set(ShadowTopRight, P[C].x, P[AShadow].z);
    front.Set(ShadowFoot, P[AShadow].x, P[OpeningBottomLeft].z);
}

constexpr TableLabel GivenNamesInPlan[] = {{A, -25, 4, "A' = B'"}, {C, -5, 4, "C'"}};
constexpr TableLabel GivenNamesInFront[] = {{A, -25, -8, "A''"},
                                            {OpeningBottomLeft, -25, -8, "B''"},
                                            {C, 8, -8, "C''"}};
constexpr TableLabel ShadowNamesInPlan[] = {{AShadow, -2, 3, "A*"}};
constexpr TableLabel ShadowNamesInFront[] = {{AShadow, 8, 3, "A*"}};
constexpr TableLabel ShadowIndicesInPlan[] = {{AShadow, 9, 13, "1"}};
constexpr TableLabel ShadowIndicesInFront[] = {{AShadow, 19, 13, "2"}};

void Opening() { front.Path(OutlinePen, {OpeningBottomLeft, OpeningBottomRight, C, A, OpeningBottomLeft}); }

void Given() {
    SetCaption("    16.14   Тени  в  строительной  практике");
    BuildRectangularNiche();
    Hatch([] { TraceWallSection(plan); });
    WallFace(plan);
    Opening();
    plan.Dots(BuildPen, MarkBrush, {A, C});
    front.Dots(BuildPen, MarkBrush, {OpeningBottomLeft, A, C});
    SelectTextColour(BlackText);
    LabelsInTwoViews(plan, GivenNamesInPlan, front, GivenNamesInFront, 18, Italic);
    Text16_14Page1();
}

void RaysOfA() {
    plan.Line(RayPen, A, AShadow);
    front.Line(A, AShadow);
    plan.Dots(BuildPen, MarkBrush, {A});
    front.Dots(BuildPen, MarkBrush, {A});
    plan.Dots(BuildPen, MarkBrush, {AShadow});
    front.Dots(BuildPen, MarkBrush, {AShadow});
    LabelsInTwoViews(plan, ShadowNamesInPlan, front, ShadowNamesInFront, 18, Italic);
    LabelsInTwoViews(plan, ShadowIndicesInPlan, front, ShadowIndicesInFront, 13, Regular);
}

void Shadow() {
    Select(ThinPen(Grey));
    Select(CastBrush);
    front.Polygon({OpeningBottomLeft, A, C, ShadowTopRight, AShadow, ShadowFoot});
    Opening();
    Select(RayPen);
    RayArrows(plan, front, AArrow);
    front.Line(A, AShadow);
    front.Dots(BuildPen, MarkBrush, {AShadow, OpeningBottomLeft, A, C});
}
}  // namespace rectangular

// ------------------------------------------ scene 2, gabled niche
namespace gabled {
using namespace GabledNiche;

void BuildGabledNiche() {
    const double s = GabledWall.scale;
    BuildWall(plan, front, GabledWall);
    const double eavesZ = P[OpeningBottomRight].z - GableEaves * s;
    P[D] = {P[RightJamb].x, P[RightJamb].y, eavesZ};
    P[C] = {Midpoint(plan.Stored(LeftJamb), plan.Stored(RecessBackRight)).x, P[LeftJamb].y, eavesZ - GableRise * s};
    P[B] = {P[LeftJamb].x, P[LeftJamb].y, eavesZ};
    P[AShadow] = OnRecessBack(P, B);
    P[CShadow] = OnRecessBack(P, C);
    // The shadow of the edge C''D'' runs parallel to it from C* to the right
    // jamb.
    const double k = front.Slope(C, D);
    front.Set(EdgeShadowOnJamb, PointAtX(front.Stored(CShadow), k, P[D].x));
    P[AArrow] = PointAt(P[B], P[AShadow], ArrowShare);
    P[CArrow] = PointAt(P[C], P[CShadow], ArrowShare);
    front.Set(ShadowFoot, P[AShadow].x, P[OpeningBottomLeft].z);
}

constexpr TableLabel GivenNamesInPlan[] = {{B, -25, 4, "A' = B'"}, {D, -5, 4, "D'"}, {C, -5, 4, "C'"}};
constexpr TableLabel GivenNamesInFront[] = {{B, -25, -8, "B''"},
                                            {OpeningBottomLeft, -25, -8, "A''"},
                                            {C, 8, -16, "C''"},
                                            {D, 8, -8, "D''"}};
// The shadows' names, set in turn in the plan and the front.
const LabelInView ShadowNames[] = {{&plan, {AShadow, -2, 4, "A*"}},
                                   {&front, {AShadow, 8, 3, "A*"}},
                                   {&plan, {CShadow, 2, 3, "C*"}},
                                   {&front, {CShadow, -8, 8, "C*"}}};
const LabelInView ShadowIndices[] = {{&plan, {AShadow, 9, 13, "1"}},
                                     {&front, {AShadow, 19, 13, "2"}},
                                     {&plan, {CShadow, 13, 13, "1"}},
                                     {&front, {CShadow, 3, 18, "2"}}};

void Opening() { front.Path(OutlinePen, {OpeningBottomLeft, OpeningBottomRight, D, C, B, OpeningBottomLeft}); }
// The marks of the opening's corners in the front view.
void OpeningMarks() { front.Dots(BuildPen, MarkBrush, {OpeningBottomLeft, B, C, D}); }
// The marks of the given points in both views.
void GivenMarks() {
    plan.Dots(BuildPen, MarkBrush, {B, D, C});
    front.Dots(BuildPen, MarkBrush, {OpeningBottomLeft, B, C, D});
}

void Given() {
    BuildGabledNiche();
    ClearScreen();
    Hatch([] { TraceWallSection(plan); });
    WallFace(plan);
    Opening();
    GivenMarks();
    LabelsInTwoViews(plan, GivenNamesInPlan, front, GivenNamesInFront, 18, Italic);
    Text16_14Page2();
}

void RaysOfAAndC() {
    plan.Line(RayPen, B, AShadow);
    plan.Line(C, CShadow);
    front.Line(B, AShadow);
    front.Line(C, CShadow);
    GivenMarks();
    plan.Dots(BuildPen, MarkBrush, {AShadow, CShadow});
    front.Dots(BuildPen, MarkBrush, {AShadow, CShadow});
    LabelsInViews(18, Times, Italic, ShadowNames);
    LabelsInViews(13, Times, Regular, ShadowIndices);
}

void ShadowOutline() {
    front.Path(BuildPen, {ShadowFoot, AShadow, CShadow, EdgeShadowOnJamb});
    OpeningMarks();
    front.Dots(BuildPen, MarkBrush, {AShadow, CShadow});
}

void Shadow() {
    Select(ThinPen(Grey));
    Select(CastBrush);
    front.Polygon({OpeningBottomLeft, B, C, D, EdgeShadowOnJamb, CShadow, AShadow, ShadowFoot});
    Opening();
    front.Line(RayPen, B, AShadow);
    front.Line(C, CShadow);
    RayArrows(plan, front, AArrow);
    RayArrows(plan, front, CArrow);
    OpeningMarks();
    front.Dots(BuildPen, MarkBrush, {AShadow, CShadow});
}
}  // namespace gabled

// -------------------------------------------- scene 3, semicircular niche
namespace arched {
using namespace SemicircularNiche;

void BuildSemicircularNiche() {
    const double s = ArchedWall.scale;
    BuildWall(plan, front, ArchedWall);
    front.Set(OpeningTopRight, P[OpeningBottomRight].x, P[OpeningBottomRight].z - ArchSpringing * s);
    const double springingZ = P[OpeningTopRight].z;
    P[A] = {P[LeftJamb].x, P[LeftJamb].y, springingZ};
    P[B] = {Midpoint(front.Stored(A), front.Stored(OpeningTopRight)).x + ArchCentreRight, P[LeftJamb].y, springingZ};
    P[AShadow] = OnRecessBack(P, A) + ArchShadowsAsDrawn;
    P[BShadow] = OnRecessBack(P, B) + ArchShadowsAsDrawn;
    const Crossings archCrossesShadow = CircleMeetsCircle(front.Stored(B), ArchRadius, front.Stored(BShadow),
                                                          ArchRadius);
    front.Set(ArchShadowEnd, archCrossesShadow.b);
    P[AArrow] = PointAt(P[A], P[AShadow], ArrowShare);
    P[BArrow] = PointAt(P[B], P[BShadow], ArrowShare);
    front.Set(ShadowTopRight, P[AShadow].x, P[A].z);
    front.Set(ShadowFoot, P[AShadow].x, P[OpeningBottomLeft].z);
}

constexpr TableLabel BFrontName = {B, -17, 4, "B''"};
constexpr TableLabel AShadowFrontName = {AShadow, 8, -8, "A*"}, AShadowFrontIndex = {AShadow, 19, 2, "2"};
constexpr TableLabel GivenNamesInPlan[] = {{A, -5, 4, "A'"}, {B, -5, 4, "B'"}};
constexpr TableLabel GivenNamesInFront[] = {{A, -25, -8, "A''"}, BFrontName};
constexpr TableLabel ShadowNamesInPlan[] = {{AShadow, -2, 4, "A*"}, {BShadow, -2, 4, "(B*)"}};
constexpr TableLabel ShadowNamesInFront[] = {AShadowFrontName, {BShadow, 5, 3, "(B*)"}};
constexpr TableLabel ShadowIndicesInPlan[] = {{AShadow, 8, 14, "1"}, {BShadow, 13, 14, "1"}};
constexpr TableLabel ShadowIndicesInFront[] = {AShadowFrontIndex, {BShadow, 20, 13, "2"}};

void Opening() {
    front.Path(OutlinePen, {A, OpeningBottomLeft, OpeningBottomRight, OpeningTopRight});
    front.Arc(front.Stored(B), ArchRadius, ArchRadius, 0, 0, FirstToSecond);  // its upper half
}
void ArchShadow() {
    front.Arc(front.Stored(BShadow), ShadowRadius, ShadowRadius, front.Stored(ArchShadowEnd), front.Stored(AShadow));
}
// The marks of the given points in both views.
void GivenMarks() {
    plan.Dots(BuildPen, MarkBrush, {A});
    front.Dots(BuildPen, MarkBrush, {A, B});
    plan.Dots(BuildPen, MarkBrush, {B});
}

void Given() {
    BuildSemicircularNiche();
    ClearScreen();
    Hatch([] { TraceWallSection(plan); });
    WallFace(plan);
    Opening();
    GivenMarks();
    LabelsInTwoViews(plan, GivenNamesInPlan, front, GivenNamesInFront, 18, Italic);
    Text16_14Page3();
}

void RaysOfAAndB() {
    plan.Line(RayPen, A, AShadow);
    plan.Line(B, BShadow);
    front.Line(A, AShadow);
    front.Line(B, BShadow);
    GivenMarks();
    front.Dots(BuildPen, MarkBrush, {AShadow, BShadow});
    plan.Dots(BuildPen, MarkBrush, {AShadow, BShadow});
    LabelsInTwoViews(front, ShadowNamesInFront, plan, ShadowNamesInPlan, 18, Italic);
    LabelsInTwoViews(front, ShadowIndicesInFront, plan, ShadowIndicesInPlan, 13, Regular);
}

void ShadowOutline() {
    front.Line(ShadowFoot, AShadow);
    ArchShadow();
    front.Dots(BuildPen, MarkBrush, {AShadow});
}

void Shadow() {
    Select(ThinPen(LightGrey));
    Select(CastBrush);
    front.Polygon({OpeningBottomLeft, A, ShadowTopRight, ShadowFoot});
    front.Chord(front.Stored(B), ArchRadius, ArchRadius, front.Stored(ArchShadowEnd), front.Stored(AShadow));
    Select(ErasePen);
    Select(EraseBrush);
    front.Pie(front.Stored(BShadow), ShadowRadius, ShadowRadius, front.Stored(ArchShadowEnd), front.Stored(AShadow));
    front.RectangleAbout(front.Stored(AShadow), 0, 0, LitCornerBox, LitCornerBox);
    front.Line(ThinPen(Grey), ShadowFoot, AShadow);
    ArchShadow();
    Opening();
    front.Line(RayPen, A, AShadow);
    front.Line(B, BShadow);
    RayArrows(plan, front, AArrow);
    RayArrows(plan, front, BArrow);
    Select(BuildPen);
    front.Dots(BuildPen, MarkBrush, {A, B, AShadow, BShadow});
    front.Labels(18, Times, Italic, {BFrontName, AShadowFrontName});
    front.Labels(13, Times, Regular, {AShadowFrontIndex});
}
}  // namespace arched

}  // namespace

// The six scenes one after another: the niches of this file, then the
// cylindrical niche and the two half-columns of their own files.
// clang-format off
constexpr StepRoutine Steps[] = {
    // the rectangular niche
    rectangular::Given, rectangular::RaysOfA, rectangular::Shadow,
    // the gabled niche
    gabled::Given, gabled::RaysOfAAndC, gabled::ShadowOutline, gabled::Shadow,
    // the semicircular niche
    arched::Given, arched::RaysOfAAndB, arched::ShadowOutline, arched::Shadow,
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
STEP_TABLE_CHECK(StepEntries(Steps, CylinderNicheNextEdgePoints) == NicheEdgeRays - 1);
STEP_TABLE_CHECK(StepEntries(Steps, RoundAbacusReverseRaysFromColumn) == round_abacus::ReverseRayPasses);
STEP_TABLE_CHECK(StepEntries(Steps, RoundAbacusDirectRaysFromLowerEdge) == round_abacus::LowerEdgeRayPasses);
STEP_TABLE_CHECK(StepEntries(Steps, RoundAbacusDirectRaysFromUpperEdge) == round_abacus::UpperEdgeRayPasses);

}  // namespace practice

void Illustration16_14() { RunStep(practice::Steps); }
