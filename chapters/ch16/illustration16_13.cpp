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

#include <array>
#include <iterator>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

using namespace sphere_and_prism;

namespace {

constexpr Brush CastBrush = ColorBrush(LightGrey);
constexpr Brush OwnBrush = MidGreyBrush;

// The drawing's points in space (design units), each seen in the plan
// (x, y) and in the front view (x, z) on one sheet: the axis X's start and
// the light's sign; the sphere's centre O, where the front's outline meets
// the diameter of slope -1 (F5, F6) and the plan's that of slope +1 (H7,
// H8); the prism's vertices; the shadows A*, E* and O* on the plane; the
// terminator's extreme points N and L, the shadows (L*) and N* on the
// plane, the ends of the shadow ellipse's minor axis; the points 1'-4' of
// the plan; L* on the prism's face.
enum : int {
    Start,
    Sign1,
    Sign2,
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
    One1,
    Two1,
    Three1,
    Four1,
    LStar,
    PointCount,
};
PointTable<PointCount> P;
const View plan(CentredMarks, P, Projection::Plan);
const View front(CentredMarks, P, Projection::Front);
// The passes' points M and the shadow's ellipse on the plane, scaled and
// not truncated (their marks sit about the scaled point).
const View scaled(DesignUnits, P, Projection::Plan);


constexpr const char* Title = "    16.13   Тень  шара  на  призме";
constexpr double Axis = 210;
// The sphere's terminator in the standard light, seen in plan or front:
// the ellipse of semi-axes r and r / sqrt 3.
constexpr double TerminatorMinorAxis = SphereRadius / std::numbers::sqrt3;

double EdgeSlope() { return (P[C].y - P[F].y) / (P[C].x - P[F].x); }  // k3, the lateral edges in plan

// The point of the axis X plumb with entry k, and the point plumb with it
// at the height of E''.
Pt AxisAt(int k) { return {P[k].x, P[Start].y}; }
Pt AtHeightE(int k) { return {P[k].x, P[E].z}; }

// The minor semi-axis of the sphere's shadow's ellipse on the plane (design
// units): from the centre's shadow to N's.
double ShadowMinorAxis() { return Distance(plan, OStar, NStar); }

// The givens (design units, measures at the chapter's Scale): the axis X
// from its start; the light's sign; the sphere's centre at its x, above
// the axis in the front and before it in plan.  The prism: D right of the
// centre, E right of D and above the axis, its lateral edges of one
// length, C right of A; in plan D before the axis, E behind D and C before
// E.  The terminator's ends N and L at these angles of the plan's and the
// front's ellipse.  The figure places 1' and 2', where the shadow's
// ellipse passes onto the prism, on D'B' at these shares of the way from
// B' to D'.
constexpr double AxisStartX = 15;
constexpr Pt SignHigh = {50, 180}, SignLow = {20, 240};
constexpr double CentreX = 110, CentreAboveAxis = 115 * Scale, CentreBeforeAxis = 230 * Scale;
constexpr double DRightOfCentre = 18 * Scale, ERightOfD = 35 * Scale, EAboveAxis = 80 * Scale;
constexpr double EdgeLength = 135 * Scale, CRightOfA = 18 * Scale;
constexpr double DBeforeAxis = 135 * Scale, EBehindD = 50 * Scale, CBeforeE = 15 * Scale;
constexpr double NPlanDegrees = 90, LFrontDegrees = -30;
constexpr double OneFromB = 0.756, TwoFromB = 0.23;

void ComputePoints() {
    const double r = SphereRadius;
    plan.Set(Start, AxisStartX, Axis);
    plan.Set(Sign1, SignHigh);
    plan.Set(Sign2, SignLow);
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
    plan.Set(F, P[F].x, P[D].y + (P[F].x - P[D].x) * k2);
    plan.Set(C, P[C].x, P[E].y + CBeforeE);
    const double k3 = EdgeSlope();
    plan.Set(A, P[A].x, P[C].y + (P[A].x - P[C].x) * k2);
    plan.Set(B, P[B].x, P[C].y + (P[B].x - P[C].x) * k2);
    const Pt a = Meet(front.Stored(A), 1, plan.Stored(Start), 0);
    plan.Set(AStar, a.x, P[A].y - (a.x - P[A].x));
    plan.Meet(EStar, AStar, k3, E, -1);
    const Pt o = Meet(front.Stored(O), 1, plan.Stored(Start), 0);
    plan.Set(OStar, o.x, P[O].y - (o.x - P[O].x));
    const double b = TerminatorMinorAxis;
    const Crossings pointsN1AndL1 = EllipsePointPair({P[O].x, P[O].y}, r, b, 1, Radians(NPlanDegrees));
    plan.Set(N, pointsN1AndL1.a);
    plan.Set(L, pointsN1AndL1.b);
    const Crossings pointsL2AndN2 = EllipsePointPair({P[O].x, P[O].z}, r, b, -1, Radians(LFrontDegrees));
    front.Set(L, pointsL2AndN2.a);
    front.Set(N, pointsL2AndN2.b);
    for (int k : {L, N}) {
        const Pt x = Meet(front.Stored(k), 1, plan.Stored(Start), 0);
        plan.Set(k == L ? LImag : NStar, x.x, P[O].y - (x.x - P[O].x));
    }
    const Crossings minor1And2 = PointsAlong(plan.Stored(OStar), 1, r);
    plan.Set(Minor1, minor1And2.a);
    plan.Set(Minor2, minor1And2.b);
    for (const auto& [into, fromB] : {std::pair{One1, OneFromB}, std::pair{Two1, TwoFromB}})
        plan.Set(into, fromB * P[D].x + (1 - fromB) * P[B].x, fromB * P[D].y + (1 - fromB) * P[B].y);
    plan.Meet(Three1, O, -1, D, k3);
    plan.Meet(Four1, O, -1, E, k3);
    const double k4 = (P[E].z - Axis) / (P[Four1].x - P[Three1].x);
    const Pt l = Meet(front.Stored(L), 1, {P[Three1].x, Axis}, k4);
    front.Set(LStar, l);
    plan.Set(LStar, l.x, P[O].y - (l.x - P[O].x));
}

// The shadow of the point M of the terminator given by its plan angle and
// its frontal angle (120 degrees less, so that both views share the x): M'
// and M''; the vertical ray plane through M meets the plans of the edges
// D-B and E-A; it cuts the face along the line from the axis below the
// first to the height of E'' above the second; the ray through M'' meets
// that line at M*2, whose plan is M*1.  Design units.
MShadow ShadowOfM(double planAngle, double frontAngle) {
    const double r = SphereRadius, b = TerminatorMinorAxis, k3 = EdgeSlope();
    const Crossings mPlanCrossings = EllipsePointPair({P[O].x, P[O].y}, r, b, 1, Radians(planAngle));
    const Pt mPlan = {mPlanCrossings.b.x, mPlanCrossings.b.y};
    const Crossings mFrontCrossings = EllipsePointPair({P[O].x, P[O].z}, r, b, -1, Radians(frontAngle));
    const Pt mFront = {mFrontCrossings.a.x, mFrontCrossings.a.y};
    const Pt onEdgeDB = Meet(mPlan, -1, plan.Stored(D), k3), onEdgeEA = Meet(mPlan, -1, plan.Stored(E), k3);
    const double section = (P[E].z - Axis) / (onEdgeEA.x - onEdgeDB.x);
    const Pt mStar2 = Meet(mFront, 1, {onEdgeDB.x, Axis}, section);
    return {mPlan, mFront, onEdgeDB, onEdgeEA, mStar2, {mStar2.x, mPlan.y - (mStar2.x - mPlan.x)}};
}

// ------------------------------------------------------ recurring figures

void AxisLine() { plan.Line(AxisPen, plan.Stored(Start), Pt{450, Axis}); }

void SignLines() {
    plan.Line(ThickPen(Red), AxisAt(Sign1), Pt{P[Sign2].x, P[Sign1].y});
    plan.Line(AxisAt(Sign1), plan.Stored(Sign2));
}

void SignLabels() {
    SelectTextColour(BlackText);
    plan.Labels(18, Times, Italic, {{Pt{P[Sign2].x, P[Sign1].y}, 2, -17, "s''"}, {plan.Stored(Sign2), 2, -2, "s'"}});
}

void CentreLinesOfSpheres() {
    const double r = SphereRadius;
    for (const View* v : {&front, &plan}) v->CentreLines(CentrePen, v->Stored(O), r, r);
}

void PrismOutline() {
    plan.Path(OutlinePen, {F, C, B, D, F});
    plan.Line(A, E);
    front.Path({D, E, A, B});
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

// The sphere's shadow on the plane: its ellipse about O*, semi-axes r and
// r sqrt 3, as 201 points in whole design units.
std::vector<Pt> ShadowEllipse() {
    return EllipseOnDesignGrid(plan.Stored(OStar), SphereRadius, ShadowMinorAxis(), 1, 100);
}

// The stretch of the shadow's ellipse in front of the prism (points 14-67)
// painted and outlined.
void SphereCastShadow() {
    const std::vector<Pt> ellipse = ShadowEllipse();
    Select(AxisPen);
    Select(CastBrush);
    scaled.Polygon(&ellipse[14], 54, PolygonOutline::NotDrawn);
    scaled.PointPath(&ellipse[14], 54);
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
    plan.Labels(17, Times, Italic, PrismPlanNames);
    front.Labels(17, Times, Italic,
                 {{A, -4, -20, "A''"}, {B, -14, -18, "B''"}, cFront, {D, -16, -18, "D''"}, {E, -4, -20, "E''"}});
}

// The name of E*, the shadow of E on the plane, and its index.
void EStarLabels() {
    SelectTextColour(BlackText);
    plan.Labels(17, Times, Italic, {{EStar, -2, 5, "E*"}});
    plan.Labels(13, Times, Regular, {{EStar, 8, 15, "1"}});
}

Pt PointOneFront() { return AxisAt(One1); }
Pt PointTwoFront() { return AxisAt(Two1); }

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
    plan.Dots(ThinPen(Red), ColorBrush(Red),
              {plan.Stored(One1), plan.Stored(Two1), PointOneFront(), PointTwoFront(), front.Stored(LStar),
               plan.Stored(LStar), plan.Stored(L), front.Stored(L)},
              2.5);
    SignLabels();
    PrismLabels(CInRedrawnScene);
    SelectTextColour(BlackText);
    front.Labels(17, Times, Italic, {{LStar, -25, -4, "L*"}});
    plan.Labels(17, Times, Italic, {{LStar, -25, -8, "L*"}, {L, -10, 4, "L'"}});
    front.Labels(17, Times, Italic, {{L, 6, -20, "L''"}});
    SelectTextColour(BlackText);
    plan.Labels(16, Times, Regular,
                {{plan.Stored(One1), -14, 2, "1'"},
                 {plan.Stored(Two1), 2, 4, "2'"},
                 {PointOneFront(), -16, 2, "1''"},
                 {PointTwoFront(), -16, 2, "2''"}});
    SelectTextColour(BlackText);
    front.Labels(13, Times, Regular, {{LStar, -15, 5, "2"}});
    plan.Labels(13, Times, Regular, {{LStar, -15, 1, "1"}});
}

// ------------------------------------------------------------------ steps
// The first step: the sphere and the prism in two views.
void SphereAndPrism() {
    SetCaption(Title);
    ComputePoints();
    AxisLine();
    SignLines();
    Select(OutlinePen);
    front.Circle(O, SphereRadius);
    plan.Circle(O, SphereRadius);
    front.Path({D, E, A, B});
    front.Path({A, C, D});
    plan.Path({F, C, B, D, F});
    plan.Line(A, E);
    CentreLinesOfSpheres();
    front.Dots(BuildPen, ColorBrush(White), {B, A, C, D, E}, 2.5);
    plan.Dots({D, E, F, C, A, B}, 2.5);
    SelectTextColour(BlackText);
    SignLabels();
    PrismLabels(CInGivenScene);
    Text16_13Page1();
}

// The prism's own shadows.
void PrismOwnShadow() {
    PrismOwnShadows();
    front.Dots(BuildPen, ColorBrush(White), {B, A, C}, 2.5);
    plan.Dots({E, F, C, A}, 2.5);
}

// The sphere's own shadow in both views.
void SphereOwnShadow() {
    SpheresWithShadows();
    CentreLinesOfSpheres();
}

// The steps from ShadowOfA to PrismShadowOnPlane: the prism's shadow on
// the plane from the shadows of A and E.
void ShadowOfA() {
    plan.Line(RayPen, front.Stored(A), AxisAt(AStar));
    plan.Line(A, AStar);
    plan.Line(LinkPen, plan.Stored(AStar), AxisAt(AStar));
    plan.Dots(BuildPen, ColorBrush(White), {AStar, A}, 2.5);
    SelectTextColour(BlackText);
    plan.Labels(17, Times, Italic, {{AStar, -2, 3, "A*"}});
    SelectTextColour(BlackText);
    plan.Labels(13, Times, Regular, {{AStar, 8, 13, "1"}});
}

void ShadowOfE() {
    plan.Line(RayPen, E, EStar);
    plan.Line(BuildPen, AStar, EStar);
    plan.Dots(BuildPen, ColorBrush(White), {AStar, EStar, E}, 2.5);
    EStarLabels();
}

// In the construction pen ShadowOfE's marks left.
void PrismShadowEdges() {
    plan.Line(F, EStar);
    plan.Line(B, AStar);
    plan.Dots(BuildPen, ColorBrush(White), {AStar, EStar, F, B}, 2.5);
}

void PrismShadowOnPlane() {
    PrismCastShadow();
    plan.Line(RayPen, E, EStar);
    plan.Line(A, AStar);
    plan.Path(OutlinePen, {F, C, B});
    plan.Dots(BuildPen, ColorBrush(White), {AStar, EStar, F, B, E, A}, 2.5);
    EStarLabels();
}

// The steps from ExtremeRaysNAndL to SphereShadowOnPlane: the extreme
// points N and L of the terminator and the sphere's shadow on the plane.
void ExtremeRaysNAndL() {
    plan.Dots(RayPen, ColorBrush(Red), {N, L}, 3);
    SelectTextColour(BlackText);
    plan.Labels(17, Times, Italic, {{N, -9, 5, "N'"}, {L, -6, 7, "L'"}});
}

void PointNLinked() {
    Select(LinkPen);
    plan.Line({N, 0, 0}, {N, 0, -40});
    front.Line({N, 0, 0}, {N, 0, 30});
    plan.Line({L, 0, 0}, {L, 0, -50});
    front.Line({L, 0, 0}, {L, 0, 30});
    plan.Dots(ThinPen(Red), ColorBrush(Red), {plan.Stored(N), plan.Stored(L), front.Stored(L), front.Stored(N)}, 2.5);
    SelectTextColour(BlackText);
    front.Labels(17, Times, Italic, {{N, -20, 5, "N''"}, {L, 6, -18, "L''"}});
}

void ShadowOfN() {
    Select(LinkPen);
    plan.Line({AxisAt(NStar), 0, 0}, {AxisAt(NStar), 0, 30});
    plan.Line({NStar, 0, 0}, {NStar, 0, -50});
    plan.Line(AxisAt(LImag), plan.Stored(LImag));
    plan.Line(AxisAt(OStar), plan.Stored(OStar));
    plan.Line(RayPen, front.Stored(L), AxisAt(LImag));
    plan.Line(front.Stored(N), AxisAt(NStar));
    plan.Line(OStar, LImag);
    plan.Line(front.Stored(O), AxisAt(OStar));
    plan.Line(N, OStar);
    Select(ColorBrush(White));
    plan.Dots(BuildPen, NoBrush, {{LImag, 0, 1}, {NStar, 0, 1}, {OStar, 0, 1}}, 2.5);
    SelectTextColour(BlackText);
    plan.Labels(17, Times, Italic, {{NStar, -6, 8, "N*"}, {LImag, 6, -18, "(L*)"}});
    SelectTextColour(BlackText);
    plan.Labels(13, Times, Regular, {{NStar, 4, 18, "1"}, {LImag, 18, -9, "1"}});
}

void ShadowEllipseAxes() {
    const std::vector<Pt> ellipse = ShadowEllipse();
    plan.Line(RayPen, H7, Minor1);
    plan.Line(H8, Minor2);
    plan.Line(BuildPen, Minor1, Minor2);
    scaled.PointPath(ellipse);
    plan.Dots(BuildPen, ColorBrush(White),
              {{Minor1, 0, 1}, {Minor2, 0, 1}, {OStar, 0, 1}, {LImag, 0, 1}, {NStar, 0, 1}}, 2.5);
}

void SphereShadowOnPlane() {
    SphereCastShadow();
    plan.Line(RayPen, N, OStar);
    plan.Line(LinkPen, {NStar, 0, 0}, {NStar, 0, -50});
    plan.Dots(BuildPen, ColorBrush(White), {{NStar, 0, 1}, {OStar, 0, 1}}, 2.5);
    Text16_13Page2();
}

// The steps from Points1And2 to LStarLinked: the points 1 and 2 where the
// shadow passes onto the prism,
// and L* on the face through the ray plane through the centre.
void Points1And2() {
    plan.Dots(ThinPen(Red), ColorBrush(Red), {One1, Two1}, 2.5);
    SelectTextColour(BlackText);
    plan.Labels(16, Times, Regular, {{One1, -14, 2, "1'"}, {Two1, 4, 4, "2'"}});
}

void Points1And2Linked() {
    Select(LinkPen);
    plan.Line({One1, 0, 0}, {One1, 0, -50});
    plan.Line({PointOneFront(), 0, 0}, {PointOneFront(), 0, 50});
    plan.Line({Two1, 0, 0}, {Two1, 0, -40});
    plan.Line({PointTwoFront(), 0, 0}, {PointTwoFront(), 0, 40});
    plan.Dots(ThinPen(Red), ColorBrush(Red), {plan.Stored(One1), plan.Stored(Two1), PointOneFront(), PointTwoFront()},
              2.5);
    SelectTextColour(BlackText);
    plan.Labels(16, Times, Regular, {{PointOneFront(), -16, 2, "1''"}, {PointTwoFront(), 4, -18, "2''"}});
}

void Points3And4() {
    plan.Dots(ThinPen(Red), ColorBrush(Red), {Three1, Four1}, 2.5);
    SelectTextColour(BlackText);
    plan.Labels(16, Times, Regular, {{Three1, -12, -18, "3'"}, {Four1, -2, 3, "4'"}});
}

void RayPlaneThroughCentre() {
    const Pt three2 = AxisAt(Three1), four2 = AtHeightE(Four1);
    Select(LinkPen);
    plan.Line({Three1, 0, 0}, {Three1, 0, -40});
    plan.Line({three2, 0, 0}, {three2, 0, 40});
    plan.Line({Four1, 0, 0}, {Four1, 0, -50});
    plan.Line({four2, 0, 0}, {four2, 0, 50});
    plan.Line(BuildPen, three2, four2);
    plan.Dots(ThinPen(Red), ColorBrush(Red), {plan.Stored(Three1), plan.Stored(Four1), three2, four2}, 2.5);
    SelectTextColour(BlackText);
    plan.Labels(16, Times, Regular, {{three2, 5, 3, "3''"}, {four2, -2, -20, "4''"}});
}

// In the pen and brush RayPlaneThroughCentre left.
void ShadowOfLOnFace() {
    front.Dot(LStar, 2.5);
    SelectTextColour(BlackText);
    front.Labels(17, Times, Italic, {{LStar, -25, -6, "L*"}});
    SelectTextColour(BlackText);
    front.Labels(13, Times, Regular, {{LStar, -15, 3, "2"}});
}

void LStarLinked() {
    plan.Line(LinkPen, front.Stored(LStar), plan.Stored(LStar));
    plan.Dots(ThinPen(Red), ColorBrush(Red), {front.Stored(LStar), plan.Stored(LStar)}, 2.5);
    SelectTextColour(BlackText);
    plan.Labels(17, Times, Italic, {{LStar, -25, -10, "L*"}});
    SelectTextColour(BlackText);
    plan.Labels(13, Times, Regular, {{LStar, -15, -1, "1"}});
}

// The passes' points M: from FirstPassPlanAngle on the terminator's plan
// (its frontal angle 120 degrees less), PassAngleStep degrees apart.
constexpr double FirstPassPlanAngle = 110;
constexpr double FrontAngleBehindPlan = 120;
constexpr double PassAngleStep = 20;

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
    scaled.Dots(ThinPen(Red), ColorBrush(Red), {m.plan, m.front}, 2.5);
}

void RayOfMToEdges() {
    const MShadow m = PassM();
    scaled.Line(RayPen, m.plan, m.onEdgeEA);
    scaled.Dots(ThinPen(Red), ColorBrush(Red), {m.onEdgeDB, m.onEdgeEA}, 2.5);
}

void SectionLinked() {
    const MShadow m = PassM();
    scaled.Line(LinkPen, m.onEdgeDB, SectionOnAxis(m));
    scaled.Line(m.onEdgeEA, SectionOnEA(m));
    scaled.Dots(ThinPen(Red), ColorBrush(Red), {m.onEdgeDB, m.onEdgeEA, SectionOnAxis(m), SectionOnEA(m)}, 2.5);
}

void SectionOfFace() {
    const MShadow m = PassM();
    scaled.Line(BuildPen, SectionOnAxis(m), SectionOnEA(m));
    scaled.Dots(ThinPen(Red), ColorBrush(Red), {SectionOnAxis(m), SectionOnEA(m)}, 2.5);
}

void ShadowOfMOnFace() {
    const MShadow m = PassM();
    plan.Line(RayPen, m.front, m.star2);
    plan.Dots(ThinPen(Red), ColorBrush(Red), {m.star2}, 2.5);
}

void MStarLinked() {
    const MShadow m = PassM();
    plan.Line(LinkPen, m.star2, m.star1);
    plan.Dots(ThinPen(Red), ColorBrush(Red), {m.star2, m.star1}, 2.5);
}

// The shadows of M on the face, M*2 and M*1, of the passes up to `last`.
void PassShadowDots(int last) {
    for (int pass = 0; pass <= last; ++pass) {
        const MShadow m = ShadowOfPass(pass);
        plan.Dots(ThinPen(Red), ColorBrush(Red), {m.star2, m.star1}, 2.5);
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

// The two branches of the sphere's shadow contour on the face, in the
// frontal view and in the plan (design units, drawn through the plan
// view as the sheet's points): from L* through the shadows of BranchTo2Samples
// terminator's points to 2, then on to 1 closing the filled shadow; from
// L* through BranchTo1Samples points to 1.  Each from its first point's
// plan and frontal angles, BranchStepDegrees apart.
constexpr int BranchTo2Samples = 21;
constexpr int BranchTo1Samples = 26;
constexpr double BranchStepDegrees = 5;
template <int Samples, int Ends>
struct Branch {
    std::array<Pt, 1 + Samples + Ends> front, plan;
};
using BranchTo2Points = Branch<BranchTo2Samples, 2>;
using BranchTo1Points = Branch<BranchTo1Samples, 1>;

// The points of one branch of the contour on the face: from L* on, the
// shadows of the terminator's points from (a1, a2) by `step` degrees, M*2
// into frontPoints[1 ..] and M*1 into planPoints[1 ..], count points.
void TraceBranch(double a1, double a2, double step, int count, Pt* frontPoints, Pt* planPoints) {
    frontPoints[0] = front.Stored(LStar);
    planPoints[0] = plan.Stored(LStar);
    for (int i = 1; i <= count; ++i) {
        if (i > 1) {
            a1 += step;
            a2 += step;
        }
        const MShadow m = ShadowOfM(a1, a2);
        frontPoints[i] = m.star2;
        planPoints[i] = m.star1;
    }
}

struct Contour {
    BranchTo2Points to2;
    BranchTo1Points to1;
};
Contour ShadowContourOnFace() {
    Contour c;
    TraceBranch(95, -25, BranchStepDegrees, BranchTo2Samples, c.to2.front.data(), c.to2.plan.data());
    c.to2.front[BranchTo2Samples + 1] = PointTwoFront();
    c.to2.front[BranchTo2Samples + 2] = PointOneFront();
    c.to2.plan[BranchTo2Samples + 1] = plan.Stored(Two1);
    c.to2.plan[BranchTo2Samples + 2] = plan.Stored(One1);
    TraceBranch(85, -35, -BranchStepDegrees, BranchTo1Samples, c.to1.front.data(), c.to1.plan.data());
    c.to1.front[BranchTo1Samples + 1] = PointOneFront();
    c.to1.plan[BranchTo1Samples + 1] = plan.Stored(One1);
    return c;
}

// The branch that ends at 2, traced to 2.
void BranchTo2() {
    const BranchTo2Points b = ShadowContourOnFace().to2;
    Select(BuildPen);
    plan.PointPath(b.front.data(), BranchTo2Samples + 2);
    plan.PointPath(b.plan.data(), BranchTo2Samples + 2);
}

// The branch that ends at 1.
void BranchTo1() {
    const BranchTo1Points b = ShadowContourOnFace().to1;
    Select(BuildPen);
    plan.PointPath(b.front);
    plan.PointPath(b.plan);
}

// The sphere's shadow on the face painted in both views.
void ShadowOnFacePainted() {
    const Contour contour = ShadowContourOnFace();
    const BranchTo1Points& to1 = contour.to1;
    const BranchTo2Points& to2 = contour.to2;
    Select(AxisPen);
    Select(CastBrush);
    plan.Polygon(to1.front, PolygonOutline::NotDrawn);
    plan.Polygon(to2.front, PolygonOutline::NotDrawn);
    plan.Polygon(to1.plan, PolygonOutline::NotDrawn);
    plan.Polygon(to2.plan, PolygonOutline::NotDrawn);
    plan.PointPath(to1.front);
    plan.PointPath(to1.plan);
    plan.PointPath(to2.front.data(), BranchTo2Samples + 2);
    plan.PointPath(to2.plan.data(), BranchTo2Samples + 2);
    plan.Line(OutlinePen, D, B);
    front.Line(AxisAt(D), AxisAt(C));
    front.Line(RayPen, L, LStar);
    plan.Line(L, LStar);
    Select(ColorBrush(Red));
    plan.Dots({front.Stored(LStar), plan.Stored(LStar), PointTwoFront(), PointOneFront(), plan.Stored(Two1),
               plan.Stored(One1)},
              2.5);
    for (int pass = 0; pass < MPasses; ++pass) {
        const MShadow m = ShadowOfPass(pass);
        plan.Dot(m.star2, 2.5);
        plan.Dot(m.star1, 2.5);
    }
    SelectTextColour(BlackText);
    front.Labels(17, Times, Italic, {{LStar, -23, 2, "L*"}});
    plan.Labels(17, Times, Italic, {{LStar, -27, -5, "L*"}});
    SelectTextColour(BlackText);
    front.Labels(13, Times, Regular, {{LStar, -13, 11, "2"}});
    plan.Labels(13, Times, Regular, {{LStar, -18, 3, "1"}});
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
