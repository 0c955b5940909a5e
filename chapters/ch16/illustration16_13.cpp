// Illustration 16.13: a sphere hanging above the horizontal plane and a
// triangular prism lying on it, in two views, with their own and cast
// shadows.  First the prism's own shadow and its shadow on the plane; then
// the sphere's terminator (an ellipse in each view), its extreme points N
// and L and its shadow on the plane, an ellipse about the shadow of the
// centre; then the points 1 and 2 where the shadow passes onto the prism
// and the shadow L* of L on the prism's front face, found in the vertical
// ray plane through the centre; then the same ray-plane construction for a
// point M of the terminator, four passes for four positions of M; last the
// two branches of the shadow's contour on the face, traced through many
// points, and the painted shadow.
#include "chapters/ch16/ch16_11.h"
#include "kit/view_links.h"

#include <initializer_list>
#include <iterator>
#include <cmath>
#include <numbers>
#include <vector>

using namespace sphere_and_prism;

namespace {

constexpr Brush CastBrush = ColorBrush(LightGrey);
constexpr Brush OwnBrush = MidGreyBrush;
constexpr Pen SignPen = ThickPen(Red);
// The found points' marks, red discs; the marks' radius.
constexpr Pen FoundPen = ThinPen(Red);
constexpr Brush FoundBrush = ColorBrush(Red);
constexpr double DotRadius = 2.5;
// The names: of the light's sign (Times italic), of a point (italic), of
// a numbered point (upright) and the index of a shadow.
constexpr double SignNameHeight = 18, NameHeight = 17, NumberHeight = 16, IndexHeight = 13;

// The givens (design units, measures at the chapter's Scale): the axis X
// from its start; the light's sign s (its foot on the axis, s' and the
// height of s''); the sphere's centre at its x, above
// the axis in the front and before it in plan.  The prism: D right of the
// centre, E right of D and above the axis, its lateral edges of one
// length, C right of A; in plan D before the axis, E behind D and C before
// E.  The terminator's ends N and L at these angles of the plan's and the
// front's ellipse.
// The figure places 1' and 2', where the shadow's ellipse on the plane
// (drawn through whole design units) passes onto the prism, on D'B' at
// these shares of the way from B' to D': the exact ellipse crosses D'B'
// half a unit from 1' (TiltedEllipseMeetsLine), which would move the
// marks of 1 and 2 and the contour's last points.
constexpr const char* Title = "    16.13   Тень  шара  на  призме";
constexpr double Axis = 210;
constexpr double AxisStartX = 15, AxisEndX = 450;
constexpr double SignFootX = 50;
constexpr Pt SignPlan = {20, 240};
constexpr double SignFrontZ = 180;
constexpr double CentreX = 110, CentreAboveAxis = 115 * Scale, CentreBeforeAxis = 230 * Scale;
constexpr double DRightOfCentre = 18 * Scale, ERightOfD = 35 * Scale, EAboveAxis = 80 * Scale;
constexpr double EdgeLength = 135 * Scale, CRightOfA = 18 * Scale;
constexpr double DBeforeAxis = 135 * Scale, EBehindD = 50 * Scale, CBeforeE = 15 * Scale;
constexpr double NPlanDegrees = 90, LFrontDegrees = -30;
constexpr double OneFromB = 0.756, TwoFromB = 0.23;
// The figure sets the marks of the points of the shadow's ellipse on the
// plane (its centre O*, N*, (L*), the ends of its minor axis) this far
// below them, as the ellipse is drawn through whole design units.
constexpr double MarkBelowOnEllipse = 1;
// The passes' points M: from FirstPassPlanAngle on the terminator's plan
// (its frontal angle 120 degrees less), PassAngleStep degrees apart.
constexpr double FirstPassPlanAngle = 110;
constexpr double FrontAngleBehindPlan = 120;
constexpr double PassAngleStep = 20;
// The contour's branches on the face, traced through the shadows of the
// terminator's points BranchStepDegrees apart: the branch to 2 through
// BranchTo2Samples of them from the plan angle BranchTo2From on (upward),
// the branch to 1 through BranchTo1Samples from BranchTo1From (downward),
// each point's frontal angle FrontAngleBehindPlan less.
constexpr int BranchTo2Samples = 21;
constexpr int BranchTo1Samples = 26;
constexpr double BranchStepDegrees = 5;
constexpr double BranchTo2From = 95, BranchTo1From = 85;


// The drawing's points in space (design units), each seen in the plan
// (x, y) and in the front view (x, z) on one sheet: the axis X's start,
// the light's sign s from its foot on the axis; the sphere's centre O, where the front's outline meets
// the diameter of slope -1 (F5, F6) and the plan's that of slope +1 (H7,
// H8); the prism's vertices; the shadows A*, E* and O* on the plane; the
// terminator's extreme points N and L, the shadows (L*) and N* on the
// plane, the ends of the shadow ellipse's minor axis; the points 1 and 2
// where the shadow passes onto the prism (on the plane), 3 and 4 where
// the ray plane through the centre meets the edges D-B and E-A; L* on the
// prism's face.
enum : int {
    Start,
    SignFoot,
    Sign,
    O,
    F5,
    F6,
    H7,
    H8,
    D,
    E,
    A,
    B,
    C,
    F,
    AStar,
    EStar,
    OStar,
    N,
    L,
    LImag,
    NStar,
    Minor1,
    Minor2,
    One,
    Two,
    Three,
    Four,
    LStar,
    SingleCount,
};
// The two branches of the shadow's contour on the face, each one entry a
// point (M*2 its front, M*1 its plan): from L* through the shadows of
// BranchTo2Samples terminator points to 2 and on to 1, and from L* through
// BranchTo1Samples to 1.
constexpr PointFamily ContourTo2{SingleCount, 1 + BranchTo2Samples + 2};
constexpr PointFamily ContourTo1{ContourTo2.End(), 1 + BranchTo1Samples + 1};
PointTable<ContourTo1.End()> P;
const View plan(CentredMarks, P, Projection::Plan);
const View front(CentredMarks, P, Projection::Front);
// The passes' points M and the shadow's ellipse on the plane, scaled and
// not truncated (their marks sit about the scaled point).
const View scaled(DesignUnits, P, Projection::Plan);

// The sphere's terminator in the standard light, seen in plan or front:
// the ellipse of semi-axes r and r / sqrt 3.
constexpr double TerminatorMinorAxis = SphereRadius / std::numbers::sqrt3;

// The lateral edges' slope in plan (F'C', D'B', E'A').
double EdgeSlope() { return plan.Slope(F, C); }

// The major semi-axis of the sphere's shadow's ellipse on the plane (design
// units), along the light's plan: from the centre's shadow to N's.
double ShadowMajorAxis() { return Distance(plan, OStar, NStar); }

// The light's rays in the standard light: slope +1 in the front view, -1
// in the plan.
constexpr double FrontRaySlope = 1, PlanRaySlope = -1;
// The shadow on the plane, into entry `into`, of the ray whose front passes
// through frontPoint and whose plan through planPoint: its front where the
// ray's front meets the axis X, its plan on the ray's plan at that x.
void SetShadowOnPlane(int into, Pt frontPoint, Pt planPoint) {
    const Pt onAxis = Meet(frontPoint, FrontRaySlope, plan.Stored(Start), 0);
    plan.Set(into, PointAtX(planPoint, PlanRaySlope, onAxis.x));
    front.Set(into, P[into].x, Axis);
}
// The shadow on the face E-A-B-D (its front) of the point whose front is
// frontPoint, cut by the vertical ray plane that meets the plans of the
// edges D-B and E-A at onEdgeDB and onEdgeEA: the plane cuts the face along
// the line from the axis below the first to the height of E'' above the
// second, and the ray through frontPoint meets that line.
Pt ShadowOnFace(Pt frontPoint, Pt onEdgeDB, Pt onEdgeEA) {
    const Pt onAxis = {onEdgeDB.x, Axis};
    return Meet(frontPoint, FrontRaySlope, onAxis, Slope(onAxis, {onEdgeEA.x, P[E].z}));
}

void ComputePoints() {
    const double r = SphereRadius;
    plan.Set(Start, AxisStartX, Axis);
    plan.Set(SignFoot, SignFootX, Axis);
    front.Set(SignFoot, SignFootX, Axis);
    plan.Set(Sign, SignPlan);
    front.Set(Sign, SignPlan.x, SignFrontZ);
    front.Set(O, CentreX, Axis - CentreAboveAxis);
    plan.Set(O, CentreX, Axis + CentreBeforeAxis);
    const Crossings pointsF5And6 = PointsAlong(front.Stored(O), -1, r);
    front.Set(F5, pointsF5And6.a);
    front.Set(F6, pointsF5And6.b);
    const Crossings pointsH7And8 = PointsAlong(plan.Stored(O), 1, r);
    plan.Set(H7, pointsH7And8.a);
    plan.Set(H8, pointsH7And8.b);
    front.Set(D, P[O].x + DRightOfCentre, Axis);
    front.Set(E, P[D].x + ERightOfD, Axis - EAboveAxis);
    front.Set(A, P[E].x + EdgeLength, P[E].z);
    front.Set(B, P[D].x + EdgeLength, Axis);
    front.Set(C, P[A].x + CRightOfA, Axis);
    front.Set(F, P[C].x - EdgeLength, Axis);
    plan.Set(D, P[D].x, Axis + DBeforeAxis);
    plan.Set(E, P[E].x, P[D].y - EBehindD);
    const double k2 = plan.Slope(D, E);
    plan.Set(F, PointAtX(plan.Stored(D), k2, P[F].x));
    plan.Set(C, P[C].x, P[E].y + CBeforeE);
    const double k3 = EdgeSlope();
    plan.Set(A, PointAtX(plan.Stored(C), k2, P[A].x));
    plan.Set(B, PointAtX(plan.Stored(C), k2, P[B].x));
    SetShadowOnPlane(AStar, front.Stored(A), plan.Stored(A));
    plan.Meet(EStar, AStar, k3, E, PlanRaySlope);
    SetShadowOnPlane(OStar, front.Stored(O), plan.Stored(O));
    const double b = TerminatorMinorAxis;
    const Crossings pointsN1AndL1 = EllipsePointPair({P[O].x, P[O].y}, r, b, 1, Radians(NPlanDegrees));
    plan.Set(N, pointsN1AndL1.a);
    plan.Set(L, pointsN1AndL1.b);
    const Crossings pointsL2AndN2 = EllipsePointPair({P[O].x, P[O].z}, r, b, -1, Radians(LFrontDegrees));
    front.Set(L, pointsL2AndN2.a);
    front.Set(N, pointsL2AndN2.b);
    // N and L lie in the ray plane through the centre: their plans' rays
    // are the one through O'.
    SetShadowOnPlane(LImag, front.Stored(L), plan.Stored(O));
    SetShadowOnPlane(NStar, front.Stored(N), plan.Stored(O));
    const Crossings minor1And2 = PointsAlong(plan.Stored(OStar), 1, r);
    plan.Set(Minor1, minor1And2.a);
    plan.Set(Minor2, minor1And2.b);
    plan.Set(One, PointAt(plan.Stored(B), plan.Stored(D), OneFromB));
    plan.Set(Two, PointAt(plan.Stored(B), plan.Stored(D), TwoFromB));
    plan.Meet(Three, O, PlanRaySlope, D, k3);
    plan.Meet(Four, O, PlanRaySlope, E, k3);
    for (int k : {One, Two, Three}) front.Set(k, P[k].x, Axis);
    front.Set(Four, P[Four].x, P[E].z);
    front.Set(LStar, ShadowOnFace(front.Stored(L), plan.Stored(Three), plan.Stored(Four)));
    plan.Set(LStar, PointAtX(plan.Stored(O), PlanRaySlope, P[LStar].x));
}

// The shadow of the point M of the terminator given by its plan angle and
// its frontal angle (120 degrees less, so that both views share the x): M'
// and M''; the vertical ray plane through M meets the plans of the edges
// D-B and E-A; the shadow on the face M*2 (ShadowOnFace), whose plan is
// M*1.  Design units.
MShadow ShadowOfM(double planAngle, double frontAngle) {
    const double r = SphereRadius, b = TerminatorMinorAxis, k3 = EdgeSlope();
    const Crossings mPlanCrossings = EllipsePointPair({P[O].x, P[O].y}, r, b, 1, Radians(planAngle));
    const Pt mPlan = {mPlanCrossings.b.x, mPlanCrossings.b.y};
    const Crossings mFrontCrossings = EllipsePointPair({P[O].x, P[O].z}, r, b, -1, Radians(frontAngle));
    const Pt mFront = {mFrontCrossings.a.x, mFrontCrossings.a.y};
    const Pt onEdgeDB = Meet(mPlan, PlanRaySlope, plan.Stored(D), k3);
    const Pt onEdgeEA = Meet(mPlan, PlanRaySlope, plan.Stored(E), k3);
    const Pt mStar2 = ShadowOnFace(mFront, onEdgeDB, onEdgeEA);
    return {mPlan, mFront, onEdgeDB, onEdgeEA, mStar2, PointAtX(mPlan, PlanRaySlope, mStar2.x)};
}

// Entry `into` set to entry `from` in both views.
void SetAsEntry(int into, int from) {
    plan.Set(into, plan.Stored(from));
    front.Set(into, front.Stored(from));
}
// One branch of the contour on the face into its family: L*, then the
// shadows of `count` terminator points from the plan angle `from` by `step`
// degrees (their frontal angles FrontAngleBehindPlan less), then `ends`.
void TraceBranch(PointFamily into, double from, double step, int count, std::initializer_list<int> ends) {
    SetAsEntry(into(0), LStar);
    double planAngle = from, frontAngle = from - FrontAngleBehindPlan;
    for (int i = 1; i <= count; ++i) {
        if (i > 1) {
            planAngle += step;
            frontAngle += step;
        }
        const MShadow m = ShadowOfM(planAngle, frontAngle);
        plan.Set(into(i), m.star1);
        front.Set(into(i), m.star2);
    }
    int k = count + 1;
    for (int end : ends) SetAsEntry(into(k++), end);
}
// The contour on the face, once the points up to L* are found.
void ComputeContour() {
    TraceBranch(ContourTo2, BranchTo2From, BranchStepDegrees, BranchTo2Samples, {Two, One});
    TraceBranch(ContourTo1, BranchTo1From, -BranchStepDegrees, BranchTo1Samples, {One});
}

// ------------------------------------------------------ recurring figures

void AxisLine() { plan.Line(AxisPen, plan.Stored(Start), Pt{AxisEndX, Axis}); }

void SignLines() {
    front.Line(SignPen, SignFoot, Sign);
    plan.Line(SignPen, SignFoot, Sign);
}

constexpr LabelInView SignNames[] = {{&front, {Sign, 2, -17, "s''"}}, {&plan, {Sign, 2, -2, "s'"}}};
void SignLabels() {
    SelectTextColour(BlackText);
    LabelsInViews(SignNameHeight, Times, Italic, SignNames);
}

void CentreLinesOfSpheres() {
    const double r = SphereRadius;
    for (const View* v : {&front, &plan}) v->CentreLines(CentrePen, v->Stored(O), r, r);
}

// Found points marked in both views: their plans, then their fronts.
void FoundMarks(std::initializer_list<int> plans, std::initializer_list<int> fronts) {
    plan.Dots(FoundPen, FoundBrush, plans, DotRadius);
    front.Dots(FoundPen, FoundBrush, fronts, DotRadius);
}

void PrismOutline() {
    plan.Path(OutlinePen, {F, C, B, D, F});
    plan.Line(A, E);
    front.Path(OutlinePen, {D, E, A, B});
    front.Path({A, C, D});
}

// The terminator of one view about its centre, 201 points of the ellipse
// of semi-axes r and TerminatorMinorAxis along slope k.
constexpr int TerminatorHalfPoints = 100;

// The terminator's halves in view v, its ellipse along slope k: in the
// frontal view (k = -1) points 0-100 seen, 100-200 hidden; in the plan
// (k = +1) the other way round.
void TerminatorHalves(const View& v, double k) {
    const bool frontal = k < 0;
    const Pt c = v.Stored(O);
    Select(frontal ? BuildPen : HiddenPen);
    v.TiltedEllipse(c, SphereRadius, TerminatorMinorAxis, k, TerminatorHalfPoints, 0, TerminatorHalfPoints + 1);
    Select(frontal ? HiddenPen : BuildPen);
    v.TiltedEllipse(c, SphereRadius, TerminatorMinorAxis, k, TerminatorHalfPoints, TerminatorHalfPoints,
                    TerminatorHalfPoints + 1);
}

// The sphere's terminator in both views.
void Terminators() {
    TerminatorHalves(front, -1);
    TerminatorHalves(plan, 1);
}

// The sphere in view v with its own shadow: the grey disc, the lit side
// (the terminator's ellipse and the half-disc on the light's side, from
// the outline's point e1 to e2) painted back white, the outline, the
// terminator.
void SphereWithShadow(const View& v, double k, int e1, int e2) {
    const double r = SphereRadius;
    Select(AxisPen);
    Select(OwnBrush);
    v.FilledEllipse(v.Stored(O), r, r, BoxCut::AtDesignSums);
    Select(ErasePen);
    Select(ColorBrush(White));
    v.FilledTiltedEllipse(O, r, TerminatorMinorAxis, k, TerminatorHalfPoints);
    v.Chord(v.Stored(O), r, r, v.Stored(e1), v.Stored(e2), BoxCut::AtDesignSums);
    Select(OutlinePen);
    v.Circle(O, r);
    TerminatorHalves(v, k);
}

void SpheresWithShadows() {
    SphereWithShadow(front, -1, F6, F5);
    SphereWithShadow(plan, 1, H7, H8);
}

// The prism's own shadows, the face EFCA in plan and the base BAC in the
// frontal view.
void PrismOwnShadows() {
    Select(OutlinePen);
    Select(OwnBrush);
    plan.Polygon({E, F, C, A});
    front.Polygon({B, A, C});
}

void PrismCastShadow() {
    Select(AxisPen);
    Select(CastBrush);
    plan.Polygon({B, C, F, EStar, AStar});
}

// The mark of a point of the shadow's ellipse on the plane (O*, N*, (L*),
// the minor axis's ends), set MarkBelowOnEllipse below the point.
OffsetPoint OnDrawnEllipse(int k) { return {k, 0, MarkBelowOnEllipse}; }

// The sphere's shadow on the plane: its ellipse about O*, semi-axes r and
// r sqrt 3, as 201 points in whole design units.
std::vector<Pt> ShadowEllipse() {
    return EllipseOnDesignGrid(plan.Stored(OStar), SphereRadius, ShadowMajorAxis(), 1, 100);
}

// The stretch of the shadow's ellipse in front of the prism (points 14-67)
// painted and outlined.
void SphereCastShadow() {
    const std::vector<Pt> ellipse = ShadowEllipse();
    Select(AxisPen);
    Select(CastBrush);
    scaled.Polygon(&ellipse[14], 54, PolygonOutline::NotDrawn);
    scaled.Path(&ellipse[14], 54);
}

// The names of the prism's vertices, a table per view; C'' stands below
// and right of its vertex in the given scene, above it once the scene is
// redrawn.
constexpr TableLabel PrismPlanNames[] = {
    {A, -22, -2, "A'"}, {B, 5, -2, "B'"},   {C, -5, -20, "C'"},
    {D, -21, -7, "D'"}, {E, -18, -7, "E'"}, {F, -10, -18, "F'"},
};
constexpr TableLabel CInGivenScene = {C, -4, 4, "C''"};
constexpr TableLabel CInRedrawnScene = {C, 6, -17, "C''"};
void PrismLabels(const TableLabel& cFront) {
    SelectTextColour(BlackText);
    plan.Labels(NameHeight, Times, Italic, PrismPlanNames);
    front.Labels(NameHeight, Times, Italic,
                 {{A, -4, -20, "A''"}, {B, -14, -18, "B''"}, cFront, {D, -16, -18, "D''"}, {E, -4, -20, "E''"}});
}

// The names of further points, each a table per view and font: a
// point's name (17 high, italic; a numbered point's 16 high) and the index
// of a shadow (13 high) after it.  Where a scene sets a name again at
// another place, that scene's table.
constexpr IndexedNameOf AStarName = {AStar, -2, 3, "A*", "1", 8, 13};
constexpr IndexedNameOf EStarName = {EStar, -2, 5, "E*", "1", 8, 15};
constexpr TableLabel NAndLPlanNames[] = {{N, -9, 5, "N'"}, {L, -6, 7, "L'"}};
constexpr TableLabel NAndLFrontNames[] = {{N, -20, 5, "N''"}, {L, 6, -18, "L''"}};
constexpr TableLabel ShadowsOfNAndLNames[] = {{NStar, -6, 8, "N*"}, {LImag, 6, -18, "(L*)"}};
constexpr TableLabel ShadowsOfNAndLIndices[] = {{NStar, 4, 18, "1"}, {LImag, 18, -9, "1"}};
constexpr TableLabel Points1And2PlanNames[] = {{One, -14, 2, "1'"}, {Two, 4, 4, "2'"}};
constexpr TableLabel Points1And2FrontNames[] = {{One, -16, 2, "1''"}, {Two, 4, -18, "2''"}};
constexpr TableLabel Points3And4PlanNames[] = {{Three, -12, -18, "3'"}, {Four, -2, 3, "4'"}};
constexpr TableLabel Points3And4FrontNames[] = {{Three, 5, 3, "3''"}, {Four, -2, -20, "4''"}};
constexpr IndexedNameOf LStarOnFaceName = {LStar, -25, -6, "L*", "2", -15, 3};
constexpr IndexedNameOf LStarPlanName = {LStar, -25, -10, "L*", "1", -15, -1};
// L and L* and the points 1 and 2 as the redrawn scene names them.
constexpr LabelInView LAndLStarRedrawn[] = {{&front, {LStar, -25, -4, "L*"}},
                                            {&plan, {LStar, -25, -8, "L*"}},
                                            {&plan, {L, -10, 4, "L'"}},
                                            {&front, {L, 6, -20, "L''"}}};
constexpr LabelInView Points1And2Redrawn[] = {{&plan, {One, -14, 2, "1'"}},
                                              {&plan, {Two, 2, 4, "2'"}},
                                              {&front, {One, -16, 2, "1''"}},
                                              {&front, {Two, -16, 2, "2''"}}};
constexpr LabelInView LStarIndicesRedrawn[] = {{&front, {LStar, -15, 5, "2"}}, {&plan, {LStar, -15, 1, "1"}}};
// L* as the painted shadow names it.
constexpr LabelInView LStarPainted[] = {{&front, {LStar, -23, 2, "L*"}}, {&plan, {LStar, -27, -5, "L*"}}};
constexpr LabelInView LStarIndicesPainted[] = {{&front, {LStar, -13, 11, "2"}}, {&plan, {LStar, -18, 3, "1"}}};

// The scene as it stands once L* is found and linked, without clearing:
// the prism and the sphere with their shadows, the points 1 and 2, L and L*.
void SceneWithLStar() {
    AxisLine();
    SignLines();
    PrismOwnShadows();
    SpheresWithShadows();
    CentreLinesOfSpheres();
    PrismCastShadow();
    SphereCastShadow();
    PrismOutline();
    FoundMarks({One, Two, LStar, L}, {One, Two, LStar, L});
    SignLabels();
    PrismLabels(CInRedrawnScene);
    SelectTextColour(BlackText);
    LabelsInViews(NameHeight, Times, Italic, LAndLStarRedrawn);
    LabelsInViews(NumberHeight, Times, Regular, Points1And2Redrawn);
    LabelsInViews(IndexHeight, Times, Regular, LStarIndicesRedrawn);
}

// ------------------------------------------------------------------ steps
// The first step: the sphere and the prism in two views.
void SphereAndPrism() {
    SetCaption(Title);
    ComputePoints();
    ComputeContour();
    AxisLine();
    SignLines();
    Select(OutlinePen);
    front.Circle(O, SphereRadius);
    plan.Circle(O, SphereRadius);
    PrismOutline();
    CentreLinesOfSpheres();
    front.Dots(BuildPen, ColorBrush(White), {B, A, C, D, E}, DotRadius);
    plan.Dots({D, E, F, C, A, B}, DotRadius);
    SelectTextColour(BlackText);
    SignLabels();
    PrismLabels(CInGivenScene);
    Text16_13Page1();
}

// The prism's own shadows.
void PrismOwnShadow() {
    PrismOwnShadows();
    front.Dots(BuildPen, ColorBrush(White), {B, A, C}, DotRadius);
    plan.Dots({E, F, C, A}, DotRadius);
}

// The sphere's own shadow in both views.
void SphereOwnShadow() {
    SpheresWithShadows();
    CentreLinesOfSpheres();
}

// The steps from ShadowOfA to PrismShadowOnPlane: the prism's shadow on
// the plane from the shadows of A and E.
void ShadowOfA() {
    front.Line(RayPen, A, AStar);
    plan.Line(RayPen, A, AStar);
    LineBetweenViews(LinkPen, plan, AStar, front, AStar);
    plan.Dots(BuildPen, ColorBrush(White), {AStar, A}, DotRadius);
    SelectTextColour(BlackText);
    plan.IndexedNames(NameHeight, IndexHeight, {AStarName});
}

void ShadowOfE() {
    plan.Line(RayPen, E, EStar);
    plan.Line(BuildPen, AStar, EStar);
    plan.Dots(BuildPen, ColorBrush(White), {AStar, EStar, E}, DotRadius);
    SelectTextColour(BlackText);
    plan.IndexedNames(NameHeight, IndexHeight, {EStarName});
}

void PrismShadowEdges() {
    plan.Line(BuildPen, F, EStar);
    plan.Line(B, AStar);
    plan.Dots(BuildPen, ColorBrush(White), {AStar, EStar, F, B}, DotRadius);
}

void PrismShadowOnPlane() {
    PrismCastShadow();
    plan.Line(RayPen, E, EStar);
    plan.Line(A, AStar);
    plan.Path(OutlinePen, {F, C, B});
    plan.Dots(BuildPen, ColorBrush(White), {AStar, EStar, F, B, E, A}, DotRadius);
    SelectTextColour(BlackText);
    plan.IndexedNames(NameHeight, IndexHeight, {EStarName});
}

// The steps from ExtremeRaysNAndL to SphereShadowOnPlane: the extreme
// points N and L of the terminator and the sphere's shadow on the plane.
void ExtremeRaysNAndL() {
    plan.Dots(RayPen, ColorBrush(Red), {N, L}, 3);
    SelectTextColour(BlackText);
    plan.Labels(NameHeight, Times, Italic, NAndLPlanNames);
}

void PointNLinked() {
    Select(LinkPen);
    plan.Line({N, 0, 0}, {N, 0, -40});
    front.Line({N, 0, 0}, {N, 0, 30});
    plan.Line({L, 0, 0}, {L, 0, -50});
    front.Line({L, 0, 0}, {L, 0, 30});
    FoundMarks({N, L}, {L, N});
    SelectTextColour(BlackText);
    front.Labels(NameHeight, Times, Italic, NAndLFrontNames);
}

void ShadowOfN() {
    Select(LinkPen);
    front.Line({NStar, 0, 0}, {NStar, 0, 30});
    plan.Line({NStar, 0, 0}, {NStar, 0, -50});
    LineBetweenViews(front, LImag, plan, LImag);
    LineBetweenViews(front, OStar, plan, OStar);
    front.Line(RayPen, L, LImag);
    front.Line(N, NStar);
    plan.Line(OStar, LImag);
    front.Line(O, OStar);
    plan.Line(N, OStar);
    plan.Dots(BuildPen, ColorBrush(White), {OnDrawnEllipse(LImag), OnDrawnEllipse(NStar), OnDrawnEllipse(OStar)},
              DotRadius);
    SelectTextColour(BlackText);
    plan.Labels(NameHeight, Times, Italic, ShadowsOfNAndLNames);
    plan.Labels(IndexHeight, Times, Regular, ShadowsOfNAndLIndices);
}

void ShadowEllipseAxes() {
    const std::vector<Pt> ellipse = ShadowEllipse();
    plan.Line(RayPen, H7, Minor1);
    plan.Line(H8, Minor2);
    plan.Line(BuildPen, Minor1, Minor2);
    scaled.Path(ellipse);
    plan.Dots(BuildPen, ColorBrush(White),
              {OnDrawnEllipse(Minor1), OnDrawnEllipse(Minor2), OnDrawnEllipse(OStar), OnDrawnEllipse(LImag),
               OnDrawnEllipse(NStar)},
              DotRadius);
}

void SphereShadowOnPlane() {
    SphereCastShadow();
    plan.Line(RayPen, N, OStar);
    plan.Line(LinkPen, {NStar, 0, 0}, {NStar, 0, -50});
    plan.Dots(BuildPen, ColorBrush(White), {OnDrawnEllipse(NStar), OnDrawnEllipse(OStar)}, DotRadius);
    Text16_13Page2();
}

// The steps from Points1And2 to LStarLinked: the points 1 and 2 where the
// shadow passes onto the prism,
// and L* on the face through the ray plane through the centre.
void Points1And2() {
    plan.Dots(FoundPen, FoundBrush, {One, Two}, DotRadius);
    SelectTextColour(BlackText);
    plan.Labels(NumberHeight, Times, Regular, Points1And2PlanNames);
}

void Points1And2Linked() {
    Select(LinkPen);
    plan.Line({One, 0, 0}, {One, 0, -50});
    front.Line({One, 0, 0}, {One, 0, 50});
    plan.Line({Two, 0, 0}, {Two, 0, -40});
    front.Line({Two, 0, 0}, {Two, 0, 40});
    FoundMarks({One, Two}, {One, Two});
    SelectTextColour(BlackText);
    front.Labels(NumberHeight, Times, Regular, Points1And2FrontNames);
}

void Points3And4() {
    plan.Dots(FoundPen, FoundBrush, {Three, Four}, DotRadius);
    SelectTextColour(BlackText);
    plan.Labels(NumberHeight, Times, Regular, Points3And4PlanNames);
}

void RayPlaneThroughCentre() {
    Select(LinkPen);
    plan.Line({Three, 0, 0}, {Three, 0, -40});
    front.Line({Three, 0, 0}, {Three, 0, 40});
    plan.Line({Four, 0, 0}, {Four, 0, -50});
    front.Line({Four, 0, 0}, {Four, 0, 50});
    front.Line(BuildPen, Three, Four);
    FoundMarks({Three, Four}, {Three, Four});
    SelectTextColour(BlackText);
    front.Labels(NumberHeight, Times, Regular, Points3And4FrontNames);
}

void ShadowOfLOnFace() {
    front.Dots(FoundPen, FoundBrush, {LStar}, DotRadius);
    SelectTextColour(BlackText);
    front.IndexedNames(NameHeight, IndexHeight, {LStarOnFaceName});
}

void LStarLinked() {
    TwoViewLink(LinkPen, front, plan, LStar);
    FoundMarks({LStar}, {LStar});
    SelectTextColour(BlackText);
    plan.IndexedNames(NameHeight, IndexHeight, {LStarPlanName});
}

// The scene redrawn; the passes over a point M begin.
void SceneForPointM() {
    ClearScreen();
    SceneWithLStar();
    Text16_13Page1();
    Text16_13Page2();
}

// One pass for the point M (the pass a step of the repeated group draws is
// its StepRepeat), drawn through the scaled view; the shadow of M on the
// face is marked through the plan view, as the sheet's points are.
MShadow PassM() { return ShadowOfPass(StepRepeat()); }
// The section of the face by the ray plane: its foot on the axis under the
// edge D-B and its top at the height of E'' over the edge E-A.
Pt SectionOnAxis(const MShadow& m) { return {m.onEdgeDB.x, Axis}; }
Pt SectionOnEA(const MShadow& m) { return {m.onEdgeEA.x, P[E].z}; }

void PointMOnTerminator() {
    const MShadow m = PassM();
    scaled.Line(LinkPen, m.plan, m.front);
    scaled.Dots(FoundPen, FoundBrush, {m.plan, m.front}, DotRadius);
}

void RayOfMToEdges() {
    const MShadow m = PassM();
    scaled.Line(RayPen, m.plan, m.onEdgeEA);
    scaled.Dots(FoundPen, FoundBrush, {m.onEdgeDB, m.onEdgeEA}, DotRadius);
}

void SectionLinked() {
    const MShadow m = PassM();
    scaled.Line(LinkPen, m.onEdgeDB, SectionOnAxis(m));
    scaled.Line(m.onEdgeEA, SectionOnEA(m));
    scaled.Dots(FoundPen, FoundBrush, {m.onEdgeDB, m.onEdgeEA, SectionOnAxis(m), SectionOnEA(m)}, DotRadius);
}

void SectionOfFace() {
    const MShadow m = PassM();
    scaled.Line(BuildPen, SectionOnAxis(m), SectionOnEA(m));
    scaled.Dots(FoundPen, FoundBrush, {SectionOnAxis(m), SectionOnEA(m)}, DotRadius);
}

void ShadowOfMOnFace() {
    const MShadow m = PassM();
    plan.Line(RayPen, m.front, m.star2);
    plan.Dots(FoundPen, FoundBrush, {m.star2}, DotRadius);
}

void MStarLinked() {
    const MShadow m = PassM();
    plan.Line(LinkPen, m.star2, m.star1);
    plan.Dots(FoundPen, FoundBrush, {m.star2, m.star1}, DotRadius);
}

// The shadows of M on the face, M*2 and M*1, of the passes up to `last`.
void PassShadowDots(int last) {
    for (int pass = 0; pass <= last; ++pass) {
        const MShadow m = ShadowOfPass(pass);
        plan.Dots(FoundPen, FoundBrush, {m.star2, m.star1}, DotRadius);
    }
}

// The scene again with the shadows of every M so far.
void ShadowContourPage() {
    ClearScreen();
    Text16_13Page1();
    Text16_13Page2();
    SceneWithLStar();
    PassShadowDots(StepRepeat());
}

// The first n entries of a family as view v shows them (all by default).
std::vector<Pt> Run(const View& v, PointFamily f, int n = -1) {
    std::vector<Pt> run;
    for (int k = 0; k < (n < 0 ? f.count : n); ++k) run.push_back(v.Stored(f(k)));
    return run;
}

// The branch that ends at 2, traced to 2.
void BranchTo2() {
    Select(BuildPen);
    plan.Path(Run(front, ContourTo2, ContourTo2.count - 1));
    plan.Path(Run(plan, ContourTo2, ContourTo2.count - 1));
}

// The branch that ends at 1.
void BranchTo1() {
    Select(BuildPen);
    plan.Path(Run(front, ContourTo1));
    plan.Path(Run(plan, ContourTo1));
}

// The sphere's shadow on the face painted in both views.
void ShadowOnFacePainted() {
    Select(AxisPen);
    Select(CastBrush);
    plan.Polygon(Run(front, ContourTo1), PolygonOutline::NotDrawn);
    plan.Polygon(Run(front, ContourTo2), PolygonOutline::NotDrawn);
    plan.Polygon(Run(plan, ContourTo1), PolygonOutline::NotDrawn);
    plan.Polygon(Run(plan, ContourTo2), PolygonOutline::NotDrawn);
    plan.Path(Run(front, ContourTo1));
    plan.Path(Run(plan, ContourTo1));
    plan.Path(Run(front, ContourTo2, ContourTo2.count - 1));
    plan.Path(Run(plan, ContourTo2, ContourTo2.count - 1));
    plan.Line(OutlinePen, D, B);
    front.Line(D, C);
    front.Line(RayPen, L, LStar);
    plan.Line(L, LStar);
    FoundMarks({LStar, Two, One}, {LStar, Two, One});
    for (int pass = 0; pass < MPasses; ++pass) {
        const MShadow m = ShadowOfPass(pass);
        front.Dots(FoundPen, FoundBrush, {m.star2}, DotRadius);
        plan.Dots(FoundPen, FoundBrush, {m.star1}, DotRadius);
    }
    SelectTextColour(BlackText);
    LabelsInViews(NameHeight, Times, Italic, LStarPainted);
    LabelsInViews(IndexHeight, Times, Regular, LStarIndicesPainted);
}

// The construction up to L* and the scene redrawn for the points M; the
// seven steps of a point M, once for each of MPasses points; the contour
// on the face.
constexpr StepRoutine UpToPointM[] = {
    SphereAndPrism, PrismOwnShadow,        Terminators,         SphereOwnShadow,  ShadowOfA,
    ShadowOfE,      PrismShadowEdges,      PrismShadowOnPlane,  ExtremeRaysNAndL, PointNLinked,
    ShadowOfN,      ShadowEllipseAxes,     SphereShadowOnPlane, Points1And2,      Points1And2Linked,
    Points3And4,    RayPlaneThroughCentre, ShadowOfLOnFace,     LStarLinked,      SceneForPointM,
};
constexpr StepRoutine EachPointM[] = {
    PointMOnTerminator, RayOfMToEdges, SectionLinked, SectionOfFace, ShadowOfMOnFace, MStarLinked, ShadowContourPage,
};
constexpr StepRoutine ContourSteps[] = {BranchTo2, BranchTo1, ShadowOnFacePainted};
constexpr auto Steps = StepsWithRepeatedGroup<MPasses>(UpToPointM, EachPointM, ContourSteps);

}  // namespace

double sphere_and_prism::PassPlanAngle(int pass) { return FirstPassPlanAngle + pass * PassAngleStep; }
MShadow sphere_and_prism::ShadowOfPass(int pass) {
    return ShadowOfM(PassPlanAngle(pass), PassPlanAngle(pass) - FrontAngleBehindPlan);
}
int sphere_and_prism::CurrentPass() { return RepeatOfStepDue(Steps); }

void Illustration16_13() { RunStep(Steps); }
