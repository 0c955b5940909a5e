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

#include <algorithm>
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

// The drawing's points (design units).
enum : int {
    Start,  // the axis X is y = 210
    Sign1,
    Sign2,
    O2,  // the sphere's centre, frontal view and plan
    O1,
    F5,  // the frontal outline met by the diameter of slope -1
    F6,
    H7,  // the plan outline met by the diameter of slope +1
    H8,
    D2,
    E2,
    A2,
    B2,
    C2,
    F2x,  // the frontal view of F (on the axis)
    D1,
    E1,
    F1,
    C1,
    A1,
    B1,
    AStar,  // A*1, E*1
    EStar,
    OStar,  // the shadow of the sphere's centre on the plane
    N1,     // N', L', L'', N''
    L1,
    L2,
    N2,
    LImag,  // (L*)1, N*1
    NStar,
    Minor1,  // the ends of the shadow ellipse's minor axis
    Minor2,
    One1,  // 1', 2', 3', 4'
    Two1,
    Three1,
    Four1,
    LStar2,  // L* on the face, frontal view and plan
    LStar1,
    PointCount,
};
PointTable<PointCount> P;
const View d(CentredMarks, P, Projection::Plan);
// The passes' points M and the shadow's ellipse on the plane, scaled and
// not truncated (their marks sit about the scaled point).
const View scaled(DesignUnits, P, Projection::Plan);


constexpr const char* Title = "    16.13   Тень  шара  на  призме";
constexpr double Axis = 210;
// The sphere's terminator in the standard light, seen in plan or front:
// the ellipse of semi-axes r and r / sqrt 3.
constexpr double TerminatorMinorAxis = SphereRadius / std::numbers::sqrt3;

double EdgeSlope() { return (P[C1].y - P[F1].y) / (P[C1].x - P[F1].x); }  // k3, the lateral edges in plan

// The point of the axis X plumb with entry k, and the point plumb with it
// at the height of E''.
Pt AxisAt(int k) { return {P[k].x, P[Start].y}; }
Pt AtHeightE(int k) { return {P[k].x, P[E2].y}; }

// The minor semi-axis of the sphere's shadow's ellipse on the plane (design
// units): from the centre's shadow to N's.
double ShadowMinorAxis() { return Distance(d, OStar, NStar); }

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
    d.Set(Start, AxisStartX, Axis);
    d.Set(Sign1, SignHigh);
    d.Set(Sign2, SignLow);
    d.Set(O2, CentreX, Axis - CentreAboveAxis);
    d.Set(O1, CentreX, Axis + CentreBeforeAxis);
    const Crossings pointsF5And6 = PointsAlong(d.Stored(O2), -1, r);
    d.Set(F5, pointsF5And6.a);
    d.Set(F6, pointsF5And6.b);
    const Crossings pointsH7And8 = PointsAlong(d.Stored(O1), 1, r);
    d.Set(H7, pointsH7And8.a);
    d.Set(H8, pointsH7And8.b);
    d.Set(D2, P[O2].x + DRightOfCentre, Axis);
    d.Set(E2, P[D2].x + ERightOfD, Axis - EAboveAxis);
    d.Set(A2, P[E2].x + EdgeLength, P[E2].y);
    d.Set(B2, P[D2].x + EdgeLength, Axis);
    d.Set(C2, P[A2].x + CRightOfA, Axis);
    d.Set(F2x, P[C2].x - EdgeLength, Axis);
    d.Set(D1, P[D2].x, Axis + DBeforeAxis);
    d.Set(E1, P[E2].x, P[D1].y - EBehindD);
    const double k2 = d.Slope(D1, E1);
    d.Set(F1, P[F2x].x, P[D1].y + (P[F2x].x - P[D1].x) * k2);
    d.Set(C1, P[C2].x, P[E1].y + CBeforeE);
    const double k3 = EdgeSlope();
    d.Set(A1, P[A2].x, P[C1].y + (P[A2].x - P[C1].x) * k2);
    d.Set(B1, P[B2].x, P[C1].y + (P[B2].x - P[C1].x) * k2);
    const Pt a = Meet(d.Stored(A2), 1, d.Stored(Start), 0);
    d.Set(AStar, a.x, P[A1].y - (a.x - P[A1].x));
    d.Meet(EStar, AStar, k3, E1, -1);
    const Pt o = Meet(d.Stored(O2), 1, d.Stored(Start), 0);
    d.Set(OStar, o.x, P[O1].y - (o.x - P[O1].x));
    const double b = TerminatorMinorAxis;
    const Crossings pointsN1AndL1 = EllipsePointPair({P[O1].x, P[O1].y}, r, b, 1, Radians(NPlanDegrees));
    d.Set(N1, pointsN1AndL1.a);
    d.Set(L1, pointsN1AndL1.b);
    const Crossings pointsL2AndN2 = EllipsePointPair({P[O2].x, P[O2].y}, r, b, -1, Radians(LFrontDegrees));
    d.Set(L2, pointsL2AndN2.a);
    d.Set(N2, pointsL2AndN2.b);
    for (int k : {L2, N2}) {
        const Pt x = Meet(d.Stored(k), 1, d.Stored(Start), 0);
        d.Set(k == L2 ? LImag : NStar, x.x, P[O1].y - (x.x - P[O1].x));
    }
    const Crossings minor1And2 = PointsAlong(d.Stored(OStar), 1, r);
    d.Set(Minor1, minor1And2.a);
    d.Set(Minor2, minor1And2.b);
    for (const auto& [into, fromB] : {std::pair{One1, OneFromB}, std::pair{Two1, TwoFromB}})
        d.Set(into, fromB * P[D1].x + (1 - fromB) * P[B1].x, fromB * P[D1].y + (1 - fromB) * P[B1].y);
    d.Meet(Three1, O1, -1, D1, k3);
    d.Meet(Four1, O1, -1, E1, k3);
    const double k4 = (P[E2].y - Axis) / (P[Four1].x - P[Three1].x);
    const Pt l = Meet(d.Stored(L2), 1, {P[Three1].x, Axis}, k4);
    d.Set(LStar2, l);
    d.Set(LStar1, l.x, P[O1].y - (l.x - P[O1].x));
}

// The shadow of the point M of the terminator given by its plan angle and
// its frontal angle (120 degrees less, so that both views share the x): M'
// and M''; the vertical ray plane through M meets the plans of the edges
// D-B and E-A; it cuts the face along the line from the axis below the
// first to the height of E'' above the second; the ray through M'' meets
// that line at M*2, whose plan is M*1.  Design units.
MShadow ShadowOfM(double planAngle, double frontAngle) {
    const double r = SphereRadius, b = TerminatorMinorAxis, k3 = EdgeSlope();
    const Crossings mPlanCrossings = EllipsePointPair({P[O1].x, P[O1].y}, r, b, 1, Radians(planAngle));
    const Pt mPlan = {mPlanCrossings.b.x, mPlanCrossings.b.y};
    const Crossings mFrontCrossings = EllipsePointPair({P[O2].x, P[O2].y}, r, b, -1, Radians(frontAngle));
    const Pt mFront = {mFrontCrossings.a.x, mFrontCrossings.a.y};
    const Pt onEdgeDB = Meet(mPlan, -1, d.Stored(D1), k3), onEdgeEA = Meet(mPlan, -1, d.Stored(E1), k3);
    const double section = (P[E2].y - Axis) / (onEdgeEA.x - onEdgeDB.x);
    const Pt mStar2 = Meet(mFront, 1, {onEdgeDB.x, Axis}, section);
    return {mPlan, mFront, onEdgeDB, onEdgeEA, mStar2, {mStar2.x, mPlan.y - (mStar2.x - mPlan.x)}};
}

// ------------------------------------------------------ recurring figures

void AxisLine() { d.Line(AxisPen, d.Stored(Start), Pt{450, Axis}); }

void SignLines() {
    d.Line(ThickPen(Red), AxisAt(Sign1), Pt{P[Sign2].x, P[Sign1].y});
    d.Line(AxisAt(Sign1), d.Stored(Sign2));
}

void SignLabels() {
    SelectTextColour(BlackText);
    d.Labels(18, Times, Italic, {{Pt{P[Sign2].x, P[Sign1].y}, 2, -17, "s''"}, {d.Stored(Sign2), 2, -2, "s'"}});
}

void CentreLinesOfSpheres() {
    const double r = SphereRadius;
    for (int c : {O2, O1}) d.CentreLines(CentrePen, d.Stored(c), r, r);
}

void PrismOutline() {
    d.Path(OutlinePen, {F1, C1, B1, D1, F1});
    d.Line(A1, E1);
    d.Path({D2, E2, A2, B2});
    d.Path({A2, C2, D2});
}

// The terminator of one view about its centre, 201 points of the ellipse
// of semi-axes r and TerminatorMinorAxis along slope k.
constexpr int TerminatorHalfPoints = 100;

// The terminator's halves: in the frontal view points 0-100 seen, 100-200
// hidden; in the plan the other way round.
void TerminatorHalves(int centre, double k) {
    const bool frontal = k < 0;
    const Pt c = d.Stored(centre);
    Select(frontal ? BuildPen : HiddenPen);
    d.TiltedEllipse(c, SphereRadius, TerminatorMinorAxis, k, TerminatorHalfPoints, 0, TerminatorHalfPoints + 1);
    Select(frontal ? HiddenPen : BuildPen);
    d.TiltedEllipse(c, SphereRadius, TerminatorMinorAxis, k, TerminatorHalfPoints, TerminatorHalfPoints,
                    TerminatorHalfPoints + 1);
}

// The sphere's terminator in both views.
void Terminators() {
    TerminatorHalves(O2, -1);
    TerminatorHalves(O1, 1);
}

// The sphere in one view with its own shadow: the grey disc, the lit side
// (the terminator's ellipse and the half-disc on the light's side) painted
// back white, the outline, the terminator.
void SphereWithShadow(int centre, double k, int e1, int e2) {
    const double r = SphereRadius;
    Select(AxisPen);
    Select(OwnBrush);
    d.FilledEllipse(d.Stored(centre), r, r, BoxCut::AtDesignSums);
    Select(ErasePen);
    Select(ColorBrush(White));
    d.FilledTiltedEllipse(centre, r, TerminatorMinorAxis, k, TerminatorHalfPoints);
    d.Chord(d.Stored(centre), r, r, d.Stored(e1), d.Stored(e2), BoxCut::AtDesignSums);
    Select(OutlinePen);
    d.Circle(centre, r);
    TerminatorHalves(centre, k);
}

void SpheresWithShadows() {
    SphereWithShadow(O2, -1, F6, F5);
    SphereWithShadow(O1, 1, H7, H8);
}

// The prism's own shadows, the face EFCA in plan and the base BAC in the
// frontal view.
void PrismOwnShadows() {
    Select(OutlinePen);
    Select(OwnBrush);
    d.Polygon({E1, F1, C1, A1});
    d.Polygon({B2, A2, C2});
}

void PrismCastShadow() {
    Select(AxisPen);
    Select(CastBrush);
    d.Polygon({B1, C1, F1, EStar, AStar});
}

// The sphere's shadow on the plane: its ellipse about O*, semi-axes r and
// r sqrt 3, as 201 points in whole design units.
std::vector<Pt> ShadowEllipse() {
    return EllipseOnDesignGrid(d.Stored(OStar), SphereRadius, ShadowMinorAxis(), 1, 100);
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

// The names of the prism's vertices, as the given scene writes them; C'' stands
// elsewhere in the redrawn scene.
void PrismLabels(double c2dx, double c2dy) {
    SelectTextColour(BlackText);
    d.Labels(17, Times, Italic,
             {{d.Stored(A1), -22, -2, "A'"},
              {d.Stored(B1), 5, -2, "B'"},
              {d.Stored(C1), -5, -20, "C'"},
              {d.Stored(D1), -21, -7, "D'"},
              {d.Stored(E1), -18, -7, "E'"},
              {d.Stored(F1), -10, -18, "F'"},
              {d.Stored(A2), -4, -20, "A''"},
              {d.Stored(B2), -14, -18, "B''"},
              {d.Stored(C2), c2dx, c2dy, "C''"},
              {d.Stored(D2), -16, -18, "D''"},
              {d.Stored(E2), -4, -20, "E''"}});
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
    d.Dots(ThinPen(Red), ColorBrush(Red),
           {d.Stored(One1), d.Stored(Two1), PointOneFront(), PointTwoFront(), d.Stored(LStar2), d.Stored(LStar1),
            d.Stored(L1), d.Stored(L2)},
           2.5);
    SignLabels();
    PrismLabels(6, -17);
    SelectTextColour(BlackText);
    d.Labels(17, Times, Italic,
             {{d.Stored(LStar2), -25, -4, "L*"},
              {d.Stored(LStar1), -25, -8, "L*"},
              {d.Stored(L1), -10, 4, "L'"},
              {d.Stored(L2), 6, -20, "L''"}});
    SelectTextColour(BlackText);
    d.Labels(16, Times, Regular,
             {{d.Stored(One1), -14, 2, "1'"},
              {d.Stored(Two1), 2, 4, "2'"},
              {PointOneFront(), -16, 2, "1''"},
              {PointTwoFront(), -16, 2, "2''"}});
    SelectTextColour(BlackText);
    d.Labels(13, Times, Regular, {{d.Stored(LStar2), -15, 5, "2"}, {d.Stored(LStar1), -15, 1, "1"}});
}

// ------------------------------------------------------------------ steps
// The first step: the sphere and the prism in two views.
void SphereAndPrism() {
    SetCaption(Title);
    ComputePoints();
    AxisLine();
    SignLines();
    Select(OutlinePen);
    d.Circle(O2, SphereRadius);
    d.Circle(O1, SphereRadius);
    d.Path({D2, E2, A2, B2});
    d.Path({A2, C2, D2});
    d.Path({F1, C1, B1, D1, F1});
    d.Line(A1, E1);
    CentreLinesOfSpheres();
    d.Dots(BuildPen, ColorBrush(White), {B2, A2, C2, D2, E2, D1, E1, F1, C1, A1, B1}, 2.5);
    SelectTextColour(BlackText);
    SignLabels();
    PrismLabels(-4, 4);
    Text16_13Page1();
}

// The prism's own shadows.
void PrismOwnShadow() {
    PrismOwnShadows();
    d.Dots(BuildPen, ColorBrush(White), {B2, A2, C2, E1, F1, C1, A1}, 2.5);
}

// The sphere's own shadow in both views.
void SphereOwnShadow() {
    SpheresWithShadows();
    CentreLinesOfSpheres();
}

// The steps from ShadowOfA to PrismShadowOnPlane: the prism's shadow on
// the plane from the shadows of A and E.
void ShadowOfA() {
    d.Line(RayPen, d.Stored(A2), AxisAt(AStar));
    d.Line(A1, AStar);
    d.Line(LinkPen, d.Stored(AStar), AxisAt(AStar));
    d.Dots(BuildPen, ColorBrush(White), {AStar, A1}, 2.5);
    SelectTextColour(BlackText);
    d.Labels(17, Times, Italic, {{d.Stored(AStar), -2, 3, "A*"}});
    SelectTextColour(BlackText);
    d.Labels(13, Times, Regular, {{d.Stored(AStar), 8, 13, "1"}});
}

void ShadowOfE() {
    d.Line(RayPen, E1, EStar);
    d.Line(BuildPen, AStar, EStar);
    d.Dots(BuildPen, ColorBrush(White), {AStar, EStar, E1}, 2.5);
    SelectTextColour(BlackText);
    d.Labels(17, Times, Italic, {{d.Stored(EStar), -2, 5, "E*"}});
    SelectTextColour(BlackText);
    d.Labels(13, Times, Regular, {{d.Stored(EStar), 8, 15, "1"}});
}

// In the construction pen ShadowOfE's marks left.
void PrismShadowEdges() {
    d.Line(F1, EStar);
    d.Line(B1, AStar);
    d.Dots(BuildPen, ColorBrush(White), {AStar, EStar, F1, B1}, 2.5);
}

void PrismShadowOnPlane() {
    PrismCastShadow();
    d.Line(RayPen, E1, EStar);
    d.Line(A1, AStar);
    d.Path(OutlinePen, {F1, C1, B1});
    d.Dots(BuildPen, ColorBrush(White), {AStar, EStar, F1, B1, E1, A1}, 2.5);
    SelectTextColour(BlackText);
    d.Labels(17, Times, Italic, {{d.Stored(EStar), -2, 5, "E*"}});
    SelectTextColour(BlackText);
    d.Labels(13, Times, Regular, {{d.Stored(EStar), 8, 15, "1"}});
}

// The steps from ExtremeRaysNAndL to SphereShadowOnPlane: the extreme
// points N and L of the terminator and the sphere's shadow on the plane.
void ExtremeRaysNAndL() {
    d.Dots(RayPen, ColorBrush(Red), {N1, L1}, 3);
    SelectTextColour(BlackText);
    d.Labels(17, Times, Italic, {{d.Stored(N1), -9, 5, "N'"}, {d.Stored(L1), -6, 7, "L'"}});
}

void PointNLinked() {
    Select(LinkPen);
    d.Line({N1, 0, 0}, {N1, 0, -40});
    d.Line({N2, 0, 0}, {N2, 0, 30});
    d.Line({L1, 0, 0}, {L1, 0, -50});
    d.Line({L2, 0, 0}, {L2, 0, 30});
    d.Dots(ThinPen(Red), ColorBrush(Red), {N1, L1, L2, N2}, 2.5);
    SelectTextColour(BlackText);
    d.Labels(17, Times, Italic, {{d.Stored(N2), -20, 5, "N''"}, {d.Stored(L2), 6, -18, "L''"}});
}

void ShadowOfN() {
    Select(LinkPen);
    d.Line({AxisAt(NStar), 0, 0}, {AxisAt(NStar), 0, 30});
    d.Line({NStar, 0, 0}, {NStar, 0, -50});
    d.Line(AxisAt(LImag), d.Stored(LImag));
    d.Line(AxisAt(OStar), d.Stored(OStar));
    d.Line(RayPen, d.Stored(L2), AxisAt(LImag));
    d.Line(d.Stored(N2), AxisAt(NStar));
    d.Line(OStar, LImag);
    d.Line(d.Stored(O2), AxisAt(OStar));
    d.Line(N1, OStar);
    Select(ColorBrush(White));
    d.Dots(BuildPen, NoBrush, {{LImag, 0, 1}, {NStar, 0, 1}, {OStar, 0, 1}}, 2.5);
    SelectTextColour(BlackText);
    d.Labels(17, Times, Italic, {{d.Stored(NStar), -6, 8, "N*"}, {d.Stored(LImag), 6, -18, "(L*)"}});
    SelectTextColour(BlackText);
    d.Labels(13, Times, Regular, {{d.Stored(NStar), 4, 18, "1"}, {d.Stored(LImag), 18, -9, "1"}});
}

void ShadowEllipseAxes() {
    const std::vector<Pt> ellipse = ShadowEllipse();
    d.Line(RayPen, H7, Minor1);
    d.Line(H8, Minor2);
    d.Line(BuildPen, Minor1, Minor2);
    scaled.PointPath(ellipse);
    d.Dots(BuildPen, ColorBrush(White), {{Minor1, 0, 1}, {Minor2, 0, 1}, {OStar, 0, 1}, {LImag, 0, 1}, {NStar, 0, 1}},
           2.5);
}

void SphereShadowOnPlane() {
    SphereCastShadow();
    d.Line(RayPen, N1, OStar);
    d.Line(LinkPen, {NStar, 0, 0}, {NStar, 0, -50});
    d.Dots(BuildPen, ColorBrush(White), {{NStar, 0, 1}, {OStar, 0, 1}}, 2.5);
    Text16_13Page2();
}

// The steps from Points1And2 to LStarLinked: the points 1 and 2 where the
// shadow passes onto the prism,
// and L* on the face through the ray plane through the centre.
void Points1And2() {
    d.Dots(ThinPen(Red), ColorBrush(Red), {One1, Two1}, 2.5);
    SelectTextColour(BlackText);
    d.Labels(16, Times, Regular, {{d.Stored(One1), -14, 2, "1'"}, {d.Stored(Two1), 4, 4, "2'"}});
}

void Points1And2Linked() {
    Select(LinkPen);
    d.Line({One1, 0, 0}, {One1, 0, -50});
    d.Line({PointOneFront(), 0, 0}, {PointOneFront(), 0, 50});
    d.Line({Two1, 0, 0}, {Two1, 0, -40});
    d.Line({PointTwoFront(), 0, 0}, {PointTwoFront(), 0, 40});
    d.Dots(ThinPen(Red), ColorBrush(Red), {d.Stored(One1), d.Stored(Two1), PointOneFront(), PointTwoFront()}, 2.5);
    SelectTextColour(BlackText);
    d.Labels(16, Times, Regular, {{PointOneFront(), -16, 2, "1''"}, {PointTwoFront(), 4, -18, "2''"}});
}

void Points3And4() {
    d.Dots(ThinPen(Red), ColorBrush(Red), {Three1, Four1}, 2.5);
    SelectTextColour(BlackText);
    d.Labels(16, Times, Regular, {{d.Stored(Three1), -12, -18, "3'"}, {d.Stored(Four1), -2, 3, "4'"}});
}

void RayPlaneThroughCentre() {
    const Pt three2 = AxisAt(Three1), four2 = AtHeightE(Four1);
    Select(LinkPen);
    d.Line({Three1, 0, 0}, {Three1, 0, -40});
    d.Line({three2, 0, 0}, {three2, 0, 40});
    d.Line({Four1, 0, 0}, {Four1, 0, -50});
    d.Line({four2, 0, 0}, {four2, 0, 50});
    d.Line(BuildPen, three2, four2);
    d.Dots(ThinPen(Red), ColorBrush(Red), {d.Stored(Three1), d.Stored(Four1), three2, four2}, 2.5);
    SelectTextColour(BlackText);
    d.Labels(16, Times, Regular, {{three2, 5, 3, "3''"}, {four2, -2, -20, "4''"}});
}

// In the pen and brush RayPlaneThroughCentre left.
void ShadowOfLOnFace() {
    d.Dot(LStar2, 2.5);
    SelectTextColour(BlackText);
    d.Labels(17, Times, Italic, {{d.Stored(LStar2), -25, -6, "L*"}});
    SelectTextColour(BlackText);
    d.Labels(13, Times, Regular, {{d.Stored(LStar2), -15, 3, "2"}});
}

void LStarLinked() {
    d.Line(LinkPen, LStar2, LStar1);
    d.Dots(ThinPen(Red), ColorBrush(Red), {LStar2, LStar1}, 2.5);
    SelectTextColour(BlackText);
    d.Labels(17, Times, Italic, {{d.Stored(LStar1), -25, -10, "L*"}});
    SelectTextColour(BlackText);
    d.Labels(13, Times, Regular, {{d.Stored(LStar1), -15, -1, "1"}});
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
// face is marked through d, whose marks stand on its points as drawn.
MShadow PassM() { return ShadowOfPass(StepRepeat()); }
// The section of the face by the ray plane: its foot on the axis under the
// edge D-B and its top at the height of E'' over the edge E-A.
Pt SectionOnAxis(const MShadow& m) { return {m.onEdgeDB.x, Axis}; }
Pt SectionOnEA(const MShadow& m) { return {m.onEdgeEA.x, P[E2].y}; }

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
    d.Line(RayPen, m.front, m.star2);
    d.Dots(ThinPen(Red), ColorBrush(Red), {m.star2}, 2.5);
}

void MStarLinked() {
    const MShadow m = PassM();
    d.Line(LinkPen, m.star2, m.star1);
    d.Dots(ThinPen(Red), ColorBrush(Red), {m.star2, m.star1}, 2.5);
}

// The shadows of M on the face, M*2 and M*1, of the passes up to `last`.
void PassShadowDots(int last) {
    for (int pass = 0; pass <= last; ++pass) {
        const MShadow m = ShadowOfPass(pass);
        d.Dots(ThinPen(Red), ColorBrush(Red), {m.star2, m.star1}, 2.5);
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
// frontal view and in the plan (design units, each marked at its whole
// pixel through d): from L* through the shadows of BranchTo2Samples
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
// into front[1 ..] and M*1 into plan[1 ..], count points.
void TraceBranch(double a1, double a2, double step, int count, Pt* front, Pt* plan) {
    front[0] = d.Stored(LStar2);
    plan[0] = d.Stored(LStar1);
    for (int i = 1; i <= count; ++i) {
        if (i > 1) {
            a1 += step;
            a2 += step;
        }
        const MShadow m = ShadowOfM(a1, a2);
        front[i] = m.star2;
        plan[i] = m.star1;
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
    c.to2.plan[BranchTo2Samples + 1] = d.Stored(Two1);
    c.to2.plan[BranchTo2Samples + 2] = d.Stored(One1);
    TraceBranch(85, -35, -BranchStepDegrees, BranchTo1Samples, c.to1.front.data(), c.to1.plan.data());
    c.to1.front[BranchTo1Samples + 1] = PointOneFront();
    c.to1.plan[BranchTo1Samples + 1] = d.Stored(One1);
    return c;
}

// The branch that ends at 2, traced to 2.
void BranchTo2() {
    const BranchTo2Points b = ShadowContourOnFace().to2;
    Select(BuildPen);
    d.PointPath(b.front.data(), BranchTo2Samples + 2);
    d.PointPath(b.plan.data(), BranchTo2Samples + 2);
}

// The branch that ends at 1.
void BranchTo1() {
    const BranchTo1Points b = ShadowContourOnFace().to1;
    Select(BuildPen);
    d.PointPath(b.front);
    d.PointPath(b.plan);
}

// The sphere's shadow on the face painted in both views.
void ShadowOnFacePainted() {
    const Contour contour = ShadowContourOnFace();
    const BranchTo1Points& to1 = contour.to1;
    const BranchTo2Points& to2 = contour.to2;
    Select(AxisPen);
    Select(CastBrush);
    d.Polygon(to1.front, PolygonOutline::NotDrawn);
    d.Polygon(to2.front, PolygonOutline::NotDrawn);
    d.Polygon(to1.plan, PolygonOutline::NotDrawn);
    d.Polygon(to2.plan, PolygonOutline::NotDrawn);
    d.PointPath(to1.front);
    d.PointPath(to1.plan);
    d.PointPath(to2.front.data(), BranchTo2Samples + 2);
    d.PointPath(to2.plan.data(), BranchTo2Samples + 2);
    d.Line(OutlinePen, D1, B1);
    d.Line(AxisAt(D2), AxisAt(C2));
    d.Line(RayPen, L2, LStar2);
    d.Line(L1, LStar1);
    Select(ColorBrush(Red));
    d.Dots({d.Stored(LStar2), d.Stored(LStar1), PointTwoFront(), PointOneFront(), d.Stored(Two1), d.Stored(One1)}, 2.5);
    for (int pass = 0; pass < MPasses; ++pass) {
        const MShadow m = ShadowOfPass(pass);
        d.Dot(m.star2, 2.5);
        d.Dot(m.star1, 2.5);
    }
    SelectTextColour(BlackText);
    d.Labels(17, Times, Italic, {{d.Stored(LStar2), -23, 2, "L*"}, {d.Stored(LStar1), -27, -5, "L*"}});
    SelectTextColour(BlackText);
    d.Labels(13, Times, Regular, {{d.Stored(LStar2), -13, 11, "2"}, {d.Stored(LStar1), -18, 3, "1"}});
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
int sphere_and_prism::CurrentPass() {
    const int intoPasses = StepIndex - int(std::size(UpToPointM));
    return std::clamp(intoPasses / int(std::size(EachPointM)), 0, MPasses - 1);
}

void Illustration16_13() { RunStep(Steps); }
