// Illustration 16.13: a sphere hanging above the horizontal plane and a
// triangular prism lying on it, in two views, with their own and cast
// shadows.  Steps 0-7 the prism's own shadow and its shadow on the plane;
// steps 8-12 the sphere's terminator (an ellipse in each view), its extreme
// points N and L and its shadow on the plane, an ellipse about the shadow of
// the centre; steps 13-18 the points 1 and 2 where the shadow passes onto
// the prism and the shadow L* of L on the prism's front face, found in the
// vertical ray plane through the centre; steps 19-26 the same ray-plane
// construction for a point M of the terminator, four passes for four
// positions of M; steps 27-29 the two branches of the shadow's contour on
// the face, traced through many points, and the painted shadow.
#include "chapters/ch16/ch16_11.h"

#include <array>
#include <cmath>
#include <vector>

namespace sphere_and_prism {
double SphereRadius;
CheckedArray<POINT, 8> MShadowPoints;
int PassEntry;
double PlanAngle, FrontAngle, AngleStep;
MShadow CurrentM;
}  // namespace sphere_and_prism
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
CheckedArray<double, PointCount> X{}, Y{};
const Drawing d(DesignUnitsOnPixels, X, Y);
// The passes' points M and the terminators' radii, scaled and not
// truncated (their marks sit about the scaled point).
const Drawing scaled(DesignUnits, X, Y);


constexpr const char* Title = "    16.13   Тень  шара  на  призме";
constexpr double Axis = 210;

double EdgeSlope() { return (Y[C1] - Y[F1]) / (X[C1] - X[F1]); }  // k3, the lateral edges in plan

Pt AxisAt(int k) { return d.XOfYOf(k, Start); }
Pt AtHeightE(int k) { return d.XOfYOf(k, E2); }

// The minor semi-axis of the sphere's shadow's ellipse on the plane (design
// units).
double ShadowMinorAxis;

void ComputePoints() {
    const double s = 1.2;
    SphereRadius = 45 * s;
    const double r = SphereRadius;
    d.Set(Start, 15, Axis);
    d.Set(Sign1, 50, 180);
    d.Set(Sign2, 20, 240);
    d.Set(O2, 110, Axis - 115 * s);
    d.Set(O1, 110, Axis + 230 * s);
    const Crossings pointsF5And6 = PointsAlong({X[O2], Y[O2]}, -1, r);
    d.Set(F5, pointsF5And6.a);
    d.Set(F6, pointsF5And6.b);
    const Crossings pointsH7And8 = PointsAlong({X[O1], Y[O1]}, 1, r);
    d.Set(H7, pointsH7And8.a);
    d.Set(H8, pointsH7And8.b);
    d.Set(D2, X[O2] + 18 * s, Axis);
    d.Set(E2, X[D2] + 35 * s, Axis - 80 * s);
    d.Set(A2, X[E2] + 135 * s, Y[E2]);
    d.Set(B2, X[D2] + 135 * s, Axis);
    d.Set(C2, X[A2] + 18 * s, Axis);
    d.Set(F2x, X[C2] - 135 * s, Axis);
    d.Set(D1, X[D2], Axis + 135 * s);
    d.Set(E1, X[E2], Y[D1] - 50 * s);
    const double k2 = d.Slope(D1, E1);
    d.Set(F1, X[F2x], Y[D1] + (X[F2x] - X[D1]) * k2);
    d.Set(C1, X[C2], Y[E1] + 15 * s);
    const double k3 = EdgeSlope();
    d.Set(A1, X[A2], Y[C1] + (X[A2] - X[C1]) * k2);
    d.Set(B1, X[B2], Y[C1] + (X[B2] - X[C1]) * k2);
    const Pt a = Meet(d.Stored(A2), 1, d.Stored(Start), 0);
    d.Set(AStar, a.x, Y[A1] - (a.x - X[A1]));
    d.Meet(EStar, AStar, k3, E1, -1);
    const Pt o = Meet(d.Stored(O2), 1, d.Stored(Start), 0);
    d.Set(OStar, o.x, Y[O1] - (o.x - X[O1]));
    const double b = r / std::sqrt(3.0);
    const Crossings pointsN1AndL1 = EllipsePointPair(X[O1], Y[O1], r, b, 1, Radians(90));
    d.Set(N1, pointsN1AndL1.a);
    d.Set(L1, pointsN1AndL1.b);
    const Crossings pointsL2AndN2 = EllipsePointPair(X[O2], Y[O2], r, b, -1, Radians(-30));
    d.Set(L2, pointsL2AndN2.a);
    d.Set(N2, pointsL2AndN2.b);
    for (int k : {L2, N2}) {
        const Pt x = Meet(d.Stored(k), 1, d.Stored(Start), 0);
        d.Set(k == L2 ? LImag : NStar, x.x, Y[O1] - (x.x - X[O1]));
    }
    const Crossings minor1And2 = PointsAlong({X[OStar], Y[OStar]}, 1, r);
    d.Set(Minor1, minor1And2.a);
    d.Set(Minor2, minor1And2.b);
    ShadowMinorAxis = Distance(d, OStar, NStar);
    d.Set(One1, 0.756 * X[D1] + 0.244 * X[B1], 0.756 * Y[D1] + 0.244 * Y[B1]);
    d.Set(Two1, 0.23 * X[D1] + 0.77 * X[B1], 0.23 * Y[D1] + 0.77 * Y[B1]);
    d.Meet(Three1, O1, -1, D1, k3);
    d.Meet(Four1, O1, -1, E1, k3);
    const double k4 = (Y[E2] - Axis) / (X[Four1] - X[Three1]);
    const Pt l = Meet(d.Stored(L2), 1, {X[Three1], Axis}, k4);
    d.Set(LStar2, l);
    d.Set(LStar1, l.x, Y[O1] - (l.x - X[O1]));
}

// The shadow of the point M of the terminator given by its plan angle and
// its frontal angle (120 degrees less, so that both views share the x): M'
// and M''; the vertical ray plane through M meets the plans of the edges
// D-B and E-A; it cuts the face along the line from the axis below the
// first to the height of E'' above the second; the ray through M'' meets
// that line at M*2, whose plan is M*1.  Design units.
MShadow ShadowOfM(double planAngle, double frontAngle) {
    const double r = SphereRadius, b = r / std::sqrt(3.0), k3 = EdgeSlope();
    const Crossings mPlanCrossings = EllipsePointPair(X[O1], Y[O1], r, b, 1, Radians(planAngle));
    const Pt mPlan = {mPlanCrossings.b.x, mPlanCrossings.b.y};
    const Crossings mFrontCrossings = EllipsePointPair(X[O2], Y[O2], r, b, -1, Radians(frontAngle));
    const Pt mFront = {mFrontCrossings.a.x, mFrontCrossings.a.y};
    const Pt onEdgeDB = Meet(mPlan, -1, d.Stored(D1), k3), onEdgeEA = Meet(mPlan, -1, d.Stored(E1), k3);
    const double section = (Y[E2] - Axis) / (onEdgeEA.x - onEdgeDB.x);
    const Pt mStar2 = Meet(mFront, 1, {onEdgeDB.x, Axis}, section);
    return {mPlan, mFront, onEdgeDB, onEdgeEA, mStar2, {mStar2.x, mPlan.y - (mStar2.x - mPlan.x)}};
}

// ------------------------------------------------------ recurring figures

void AxisLine() { d.Line(AxisPen, d.Stored(Start), Pt{450, Axis}); }

void SignLines() {
    Line(ThickPen(Red), AxisAt(Sign1), d.XOfYOf(Sign2, Sign1));
    Line(AxisAt(Sign1), d.At(Sign2));
}

void SignLabels() {
    LabelsIn(BlackText, 18, Times, Italic,
             {LabelNear(d.XOfYOf(Sign2, Sign1), 2, -17, "s''"), LabelNear(d.At(Sign2), 2, -2, "s'")});
}

void CentreLinesOfSpheres() {
    const double r = SphereRadius;
    Select(CentrePen);
    for (int c : {O2, O1}) {
        d.Line(Pt{X[c] - r, Y[c]}, Pt{X[c] + r, Y[c]});
        d.Line(Pt{X[c], Y[c] - r}, Pt{X[c], Y[c] + r});
    }
}

void PrismOutline() {
    d.Path(OutlinePen, {F1, C1, B1, D1, F1});
    d.Line(A1, E1);
    d.Path({D2, E2, A2, B2});
    d.Path({A2, C2, D2});
}

// The terminator of one view, from the device centre: the 201 points of
// the ellipse of semi-axes r and r / sqrt 3 (r scaled before it is divided).
std::vector<POINT> Terminator(int centre, double k) {
    const Pt radii = scaled.At(Pt{SphereRadius, SphereRadius});
    return EllipsePoints(d.X(centre), d.Y(centre), radii.x, radii.y / std::sqrt(3.0), k, 100);
}

// The terminator's halves: in the frontal view points 0-100 seen, 100-200
// hidden; in the plan the other way round.
void TerminatorHalves(const std::vector<POINT>& terminator, bool frontal) {
    Select(frontal ? BuildPen : HiddenPen);
    DrawPointPath(terminator.data(), 101);
    Select(frontal ? HiddenPen : BuildPen);
    DrawPointPath(&terminator[100], 101);
}

// Step 2: the sphere's terminator in both views.
void Terminators() {
    TerminatorHalves(Terminator(O2, -1), true);
    TerminatorHalves(Terminator(O1, 1), false);
}

// The sphere in one view with its own shadow: the grey disc, the lit side
// (the terminator's ellipse and the half-disc on the light's side) painted
// back white, the outline, the terminator.
void SphereWithShadow(int centre, double k, int e1, int e2) {
    const double r = SphereRadius;
    Select(AxisPen);
    Select(OwnBrush);
    DrawEllipse(CurveBox::AboutDesign({X[centre], Y[centre]}, r, r));
    const std::vector<POINT> terminator = Terminator(centre, k);
    Select(ErasePen);
    Select(ColorBrush(White));
    FillPointPath(terminator);
    DrawChord(CurveBox::AboutDesign({X[centre], Y[centre]}, r, r), d.At(e1), d.At(e2));
    Select(OutlinePen);
    d.Circle(centre, r);
    TerminatorHalves(terminator, k < 0);
}

void SpheresWithShadows() {
    SphereWithShadow(O2, -1, F6, F5);
    SphereWithShadow(O1, 1, H7, H8);
}

// The prism's own shadows, the face EFCA in plan and the base BAC in the
// frontal view.
void PrismOwnShadows() {
    PolygonOf(OutlinePen, OwnBrush, {d.At(E1), d.At(F1), d.At(C1), d.At(A1)});
    d.Polygon({B2, A2, C2});
}

void PrismCastShadow() { PolygonOf(AxisPen, CastBrush, {d.At(B1), d.At(C1), d.At(F1), d.At(EStar), d.At(AStar)}); }

// The sphere's shadow on the plane: its ellipse about O*, semi-axes r and
// r sqrt 3, as 201 points in design units.
std::vector<POINT> ShadowEllipse() { return EllipsePoints(X[OStar], Y[OStar], SphereRadius, ShadowMinorAxis, 1, 100); }

// The stretch of the shadow's ellipse in front of the prism (points 14-67)
// painted and outlined.
void SphereCastShadow() {
    const std::vector<POINT> ellipse = ShadowEllipse();
    Select(AxisPen);
    Select(CastBrush);
    FillPointPathScaled(&ellipse[14], 54);
    DrawPointPathScaled(&ellipse[14], 54);
}

// The names of the prism's vertices, as step 0 writes them; C'' stands
// elsewhere in the redrawn scene.
void PrismLabels(double c2dx, double c2dy) {
    LabelsIn(BlackText, 17, Times, Italic,
             {LabelNear(d.At(A1), -22, -2, "A'"), LabelNear(d.At(B1), 5, -2, "B'"), LabelNear(d.At(C1), -5, -20, "C'"),
              LabelNear(d.At(D1), -21, -7, "D'"), LabelNear(d.At(E1), -18, -7, "E'"),
              LabelNear(d.At(F1), -10, -18, "F'"), LabelNear(d.At(A2), -4, -20, "A''"),
              LabelNear(d.At(B2), -14, -18, "B''"), LabelNear(d.At(C2), c2dx, c2dy, "C''"),
              LabelNear(d.At(D2), -16, -18, "D''"), LabelNear(d.At(E2), -4, -20, "E''")});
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
    Dots(ThinPen(Red), ColorBrush(Red),
         {d.At(One1), d.At(Two1), PointOneFront(), PointTwoFront(), d.At(LStar2), d.At(LStar1), d.At(L1), d.At(L2)},
         2.5);
    SignLabels();
    PrismLabels(6, -17);
    LabelsIn(BlackText, 17, Times, Italic,
             {LabelNear(d.At(LStar2), -25, -4, "L*"), LabelNear(d.At(LStar1), -25, -8, "L*"),
              LabelNear(d.At(L1), -10, 4, "L'"), LabelNear(d.At(L2), 6, -20, "L''")});
    LabelsIn(BlackText, 16, Times, Regular,
             {LabelNear(d.At(One1), -14, 2, "1'"), LabelNear(d.At(Two1), 2, 4, "2'"),
              LabelNear(PointOneFront(), -16, 2, "1''"), LabelNear(PointTwoFront(), -16, 2, "2''")});
    LabelsIn(BlackText, 13, Times, Regular,
             {LabelNear(d.At(LStar2), -15, 5, "2"), LabelNear(d.At(LStar1), -15, 1, "1")});
}

// ------------------------------------------------------------------ steps
// Step 0: the sphere and the prism in two views.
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

// Step 1: the prism's own shadows.
void PrismOwnShadow() {
    PrismOwnShadows();
    d.Dots(BuildPen, ColorBrush(White), {B2, A2, C2, E1, F1, C1, A1}, 2.5);
}

// Step 3: the sphere's own shadow in both views.
void SphereOwnShadow() {
    SpheresWithShadows();
    CentreLinesOfSpheres();
}

// Steps 4-7: the prism's shadow on the plane from the shadows of A and E.
void ShadowOfA() {
    Line(RayPen, d.At(A2), AxisAt(AStar));
    d.Line(A1, AStar);
    Line(LinkPen, d.At(AStar), AxisAt(AStar));
    d.Dots(BuildPen, ColorBrush(White), {AStar, A1}, 2.5);
    LabelsIn(BlackText, 17, Times, Italic, {LabelNear(d.At(AStar), -2, 3, "A*")});
    LabelsIn(BlackText, 13, Times, Regular, {LabelNear(d.At(AStar), 8, 13, "1")});
}

void ShadowOfE() {
    d.Line(RayPen, E1, EStar);
    d.Line(BuildPen, AStar, EStar);
    d.Dots(BuildPen, ColorBrush(White), {AStar, EStar, E1}, 2.5);
    LabelsIn(BlackText, 17, Times, Italic, {LabelNear(d.At(EStar), -2, 5, "E*")});
    LabelsIn(BlackText, 13, Times, Regular, {LabelNear(d.At(EStar), 8, 15, "1")});
}

// Step 6: in the construction pen step 5's marks left.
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
    LabelsIn(BlackText, 17, Times, Italic, {LabelNear(d.At(EStar), -2, 5, "E*")});
    LabelsIn(BlackText, 13, Times, Regular, {LabelNear(d.At(EStar), 8, 15, "1")});
}

// Steps 8-12: the extreme points N and L of the terminator and the
// sphere's shadow on the plane.
void ExtremeRaysNAndL() {
    Select(RayPen);
    Select(ColorBrush(Red));
    d.Dots({N1, L1}, 3);
    LabelsIn(BlackText, 17, Times, Italic, {LabelNear(d.At(N1), -9, 5, "N'"), LabelNear(d.At(L1), -6, 7, "L'")});
}

void PointNLinked() {
    Select(LinkPen);
    Line(d.At(N1), MovedBy(d.At(N1), 0, -40));
    Line(d.At(N2), MovedBy(d.At(N2), 0, 30));
    Line(d.At(L1), MovedBy(d.At(L1), 0, -50));
    Line(d.At(L2), MovedBy(d.At(L2), 0, 30));
    d.Dots(ThinPen(Red), ColorBrush(Red), {N1, L1, L2, N2}, 2.5);
    LabelsIn(BlackText, 17, Times, Italic, {LabelNear(d.At(N2), -20, 5, "N''"), LabelNear(d.At(L2), 6, -18, "L''")});
}

void ShadowOfN() {
    Select(LinkPen);
    Line(AxisAt(NStar), MovedBy(AxisAt(NStar), 0, 30));
    Line(d.At(NStar), MovedBy(d.At(NStar), 0, -50));
    Line(AxisAt(LImag), d.At(LImag));
    Line(AxisAt(OStar), d.At(OStar));
    Line(RayPen, d.At(L2), AxisAt(LImag));
    Line(d.At(N2), AxisAt(NStar));
    d.Line(OStar, LImag);
    Line(d.At(O2), AxisAt(OStar));
    d.Line(N1, OStar);
    Select(ColorBrush(White));
    Dots(BuildPen, NoBrush, {MovedBy(d.At(LImag), 0, 1), MovedBy(d.At(NStar), 0, 1), MovedBy(d.At(OStar), 0, 1)}, 2.5);
    LabelsIn(BlackText, 17, Times, Italic,
             {LabelNear(d.At(NStar), -6, 8, "N*"), LabelNear(d.At(LImag), 6, -18, "(L*)")});
    LabelsIn(BlackText, 13, Times, Regular, {LabelNear(d.At(NStar), 4, 18, "1"), LabelNear(d.At(LImag), 18, -9, "1")});
}

void ShadowEllipseAxes() {
    const std::vector<POINT> ellipse = ShadowEllipse();
    d.Line(RayPen, H7, Minor1);
    d.Line(H8, Minor2);
    d.Line(BuildPen, Minor1, Minor2);
    DrawPointPathScaled(ellipse);
    Dots(BuildPen, ColorBrush(White),
         {MovedBy(d.At(Minor1), 0, 1), MovedBy(d.At(Minor2), 0, 1), MovedBy(d.At(OStar), 0, 1),
          MovedBy(d.At(LImag), 0, 1), MovedBy(d.At(NStar), 0, 1)},
         2.5);
}

void SphereShadowOnPlane() {
    SphereCastShadow();
    d.Line(RayPen, N1, OStar);
    Line(LinkPen, d.At(NStar), MovedBy(d.At(NStar), 0, -50));
    Dots(BuildPen, ColorBrush(White), {MovedBy(d.At(NStar), 0, 1), MovedBy(d.At(OStar), 0, 1)}, 2.5);
    Text16_13Page2();
}

// Steps 13-18: the points 1 and 2 where the shadow passes onto the prism,
// and L* on the face through the ray plane through the centre.
void Points1And2() {
    d.Dots(ThinPen(Red), ColorBrush(Red), {One1, Two1}, 2.5);
    LabelsIn(BlackText, 16, Times, Regular, {LabelNear(d.At(One1), -14, 2, "1'"), LabelNear(d.At(Two1), 4, 4, "2'")});
}

void Points1And2Linked() {
    Select(LinkPen);
    Line(d.At(One1), MovedBy(d.At(One1), 0, -50));
    Line(PointOneFront(), MovedBy(PointOneFront(), 0, 50));
    Line(d.At(Two1), MovedBy(d.At(Two1), 0, -40));
    Line(PointTwoFront(), MovedBy(PointTwoFront(), 0, 40));
    Dots(ThinPen(Red), ColorBrush(Red), {d.At(One1), d.At(Two1), PointOneFront(), PointTwoFront()}, 2.5);
    LabelsIn(BlackText, 16, Times, Regular,
             {LabelNear(PointOneFront(), -16, 2, "1''"), LabelNear(PointTwoFront(), 4, -18, "2''")});
}

void Points3And4() {
    d.Dots(ThinPen(Red), ColorBrush(Red), {Three1, Four1}, 2.5);
    LabelsIn(BlackText, 16, Times, Regular,
             {LabelNear(d.At(Three1), -12, -18, "3'"), LabelNear(d.At(Four1), -2, 3, "4'")});
}

void RayPlaneThroughCentre() {
    const Pt three2 = AxisAt(Three1), four2 = AtHeightE(Four1);
    Select(LinkPen);
    Line(d.At(Three1), MovedBy(d.At(Three1), 0, -40));
    Line(three2, MovedBy(three2, 0, 40));
    Line(d.At(Four1), MovedBy(d.At(Four1), 0, -50));
    Line(four2, MovedBy(four2, 0, 50));
    Line(BuildPen, three2, four2);
    Dots(ThinPen(Red), ColorBrush(Red), {d.At(Three1), d.At(Four1), three2, four2}, 2.5);
    LabelsIn(BlackText, 16, Times, Regular, {LabelNear(three2, 5, 3, "3''"), LabelNear(four2, -2, -20, "4''")});
}

// Step 17: in the pen and brush step 16 left.
void ShadowOfLOnFace() {
    d.Dot(LStar2, 2.5);
    LabelsIn(BlackText, 17, Times, Italic, {LabelNear(d.At(LStar2), -25, -6, "L*")});
    LabelsIn(BlackText, 13, Times, Regular, {LabelNear(d.At(LStar2), -15, 3, "2")});
}

void LStarLinked() {
    d.Line(LinkPen, LStar2, LStar1);
    d.Dots(ThinPen(Red), ColorBrush(Red), {LStar2, LStar1}, 2.5);
    LabelsIn(BlackText, 17, Times, Italic, {LabelNear(d.At(LStar1), -25, -10, "L*")});
    LabelsIn(BlackText, 13, Times, Regular, {LabelNear(d.At(LStar1), -15, -1, "1")});
}

// Step 19: the scene redrawn; the passes over a point M begin.
void SceneForPointM() {
    ClearScreen();
    SceneWithLStar();
    PassEntry = 0;
    PlanAngle = 110;
    FrontAngle = -10;
    AngleStep = 20;
    Text16_13Page1();
    Text16_13Page2();
}

// Steps 20-25: one pass for the point M.
Pt PointM() { return scaled.At(CurrentM.plan); }
Pt M2() { return scaled.At(CurrentM.front); }
Pt OnEdgeDB() { return scaled.At(CurrentM.onEdgeDB); }
Pt OnEdgeEA() { return scaled.At(CurrentM.onEdgeEA); }
Pt SectionOnAxis() { return scaled.At(Pt{CurrentM.onEdgeDB.x, Axis}); }
Pt SectionOnEA() { return scaled.At(Pt{CurrentM.onEdgeEA.x, Y[E2]}); }
// The shadow of the pass's M on the face, frontal view and plan.
Pt MStar2(int entry) { return PixelPt(MShadowPoints[entry]); }
Pt MStar1(int entry) { return PixelPt(MShadowPoints[entry + 1]); }

void PointMOnTerminator() {
    CurrentM = ShadowOfM(PlanAngle, FrontAngle);
    MShadowPoints[PassEntry] = d.PixelPoint(CurrentM.star2);
    MShadowPoints[PassEntry + 1] = d.PixelPoint(CurrentM.star1);
    Line(LinkPen, PointM(), M2());
    Dots(ThinPen(Red), ColorBrush(Red), {PointM(), M2()}, 2.5);
}

void RayOfMToEdges() {
    Line(RayPen, PointM(), OnEdgeEA());
    Dots(ThinPen(Red), ColorBrush(Red), {OnEdgeDB(), OnEdgeEA()}, 2.5);
}

void SectionLinked() {
    Line(LinkPen, OnEdgeDB(), SectionOnAxis());
    Line(OnEdgeEA(), SectionOnEA());
    Dots(ThinPen(Red), ColorBrush(Red), {OnEdgeDB(), OnEdgeEA(), SectionOnAxis(), SectionOnEA()}, 2.5);
}

void SectionOfFace() {
    Line(BuildPen, SectionOnAxis(), SectionOnEA());
    Dots(ThinPen(Red), ColorBrush(Red), {SectionOnAxis(), SectionOnEA()}, 2.5);
}

void ShadowOfMOnFace() {
    Line(RayPen, M2(), MStar2(PassEntry));
    Dots(ThinPen(Red), ColorBrush(Red), {MStar2(PassEntry)}, 2.5);
}

void MStarLinked() {
    Line(LinkPen, MStar2(PassEntry), MStar1(PassEntry));
    Dots(ThinPen(Red), ColorBrush(Red), {MStar2(PassEntry), MStar1(PassEntry)}, 2.5);
}

// Step 26: the scene again with the shadows of every M so far; back to
// step 20 for the next M until four are found.
void ShadowContourPage() {
    ClearScreen();
    Text16_13Page1();
    Text16_13Page2();
    SceneWithLStar();
    for (int i = 0; i <= PassEntry; i += 2) Dots(ThinPen(Red), ColorBrush(Red), {MStar2(i), MStar1(i)}, 2.5);
    PassEntry += 2;
    PlanAngle += AngleStep;
    FrontAngle += AngleStep;
    if (PassEntry < 7) GoToStep(PointMOnTerminator);
}

// The two branches of the sphere's shadow contour on the face, in the
// frontal view and in the plan (device pixels): from L* through the shadows
// of the terminator's points to 2, then on to 1 closing the filled shadow
// (step 27); from L* to 1 (step 28).
std::array<POINT, 24> BranchTo2Front, BranchTo2Plan;
std::array<POINT, 28> BranchTo1Front, BranchTo1Plan;

// The points of one branch of the contour on the face: from L* on, the
// shadows of the terminator's points from (a1, a2) by `step` degrees, M*2
// into front[1 ..] and M*1 into plan[1 ..], count points.
void TraceBranch(double a1, double a2, double step, int count, POINT* front, POINT* plan) {
    front[0] = PixelPoint(d.At(LStar2));
    plan[0] = PixelPoint(d.At(LStar1));
    for (int i = 1; i <= count; ++i) {
        if (i > 1) {
            a1 += step;
            a2 += step;
        }
        const MShadow m = ShadowOfM(a1, a2);
        front[i] = d.PixelPoint(m.star2);
        plan[i] = d.PixelPoint(m.star1);
    }
}

// Step 27: the branch that ends at 2.
void BranchTo2() {
    TraceBranch(95, -25, 5, 21, BranchTo2Front.data(), BranchTo2Plan.data());
    BranchTo2Front[22] = PixelPoint(PointTwoFront());
    BranchTo2Front[23] = PixelPoint(PointOneFront());
    BranchTo2Plan[22] = PixelPoint(d.At(Two1));
    BranchTo2Plan[23] = PixelPoint(d.At(One1));
    Select(BuildPen);
    DrawPointPath(BranchTo2Front.data(), 23);
    DrawPointPath(BranchTo2Plan.data(), 23);
}

// Step 28: the branch that ends at 1, in the pen of step 27.
void BranchTo1() {
    TraceBranch(85, -35, -5, 26, BranchTo1Front.data(), BranchTo1Plan.data());
    BranchTo1Front[27] = PixelPoint(PointOneFront());
    BranchTo1Plan[27] = PixelPoint(d.At(One1));
    DrawPointPath(BranchTo1Front);
    DrawPointPath(BranchTo1Plan);
}

// Step 29: the sphere's shadow on the face painted in both views.
void ShadowOnFacePainted() {
    Select(AxisPen);
    Select(CastBrush);
    FillPointPath(BranchTo1Front);
    FillPointPath(BranchTo2Front);
    FillPointPath(BranchTo1Plan);
    FillPointPath(BranchTo2Plan);
    DrawPointPath(BranchTo1Front);
    DrawPointPath(BranchTo1Plan);
    DrawPointPath(BranchTo2Front.data(), 23);
    DrawPointPath(BranchTo2Plan.data(), 23);
    d.Line(OutlinePen, D1, B1);
    Line(AxisAt(D2), AxisAt(C2));
    d.Line(RayPen, L2, LStar2);
    d.Line(L1, LStar1);
    Select(ColorBrush(Red));
    Dots({d.At(LStar2), d.At(LStar1), PointTwoFront(), PointOneFront(), d.At(Two1), d.At(One1)}, 2.5);
    for (const POINT& p : MShadowPoints) Dot(PixelPt(p), 2.5);
    LabelsIn(BlackText, 17, Times, Italic,
             {LabelNear(d.At(LStar2), -23, 2, "L*"), LabelNear(d.At(LStar1), -27, -5, "L*")});
    LabelsIn(BlackText, 13, Times, Regular,
             {LabelNear(d.At(LStar2), -13, 11, "2"), LabelNear(d.At(LStar1), -18, 3, "1")});
}

const StepRoutine Steps[] = {
    SphereAndPrism,     PrismOwnShadow,        Terminators,         SphereOwnShadow,  ShadowOfA,
    ShadowOfE,          PrismShadowEdges,      PrismShadowOnPlane,  ExtremeRaysNAndL, PointNLinked,
    ShadowOfN,          ShadowEllipseAxes,     SphereShadowOnPlane, Points1And2,      Points1And2Linked,
    Points3And4,        RayPlaneThroughCentre, ShadowOfLOnFace,     LStarLinked,      SceneForPointM,
    PointMOnTerminator, RayOfMToEdges,         SectionLinked,       SectionOfFace,    ShadowOfMOnFace,
    MStarLinked,        ShadowContourPage,     BranchTo2,           BranchTo1,        ShadowOnFacePainted,
};

}  // namespace

void Illustration16_13() { RunStep(Steps); }
