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

const Drawing d(DesignUnits);

constexpr Brush CastBrush = ColorBrush(LightGrey);
constexpr Brush OwnBrush = MidGreyBrush;

// Entries of the point table.
enum : int {
    Start = 0,  // the axis X is y = 210
    Sign1 = 1,
    Sign2 = 2,
    O2 = 3,  // the sphere's centre, frontal view and plan
    O1 = 4,
    F5 = 5,  // the frontal outline met by the diameter of slope -1
    F6 = 6,
    H7 = 7,  // the plan outline met by the diameter of slope +1
    H8 = 8,
    D2 = 10,
    E2 = 11,
    A2 = 12,
    B2 = 13,
    C2 = 14,
    F2x = 15,  // the frontal view of F (on the axis)
    D1 = 20,
    E1 = 21,
    F1 = 22,
    C1 = 23,
    A1 = 24,
    B1 = 25,
    AStar = 26,  // A*1, E*1
    EStar = 27,
    OStar = 28,  // the shadow of the sphere's centre on the plane
    N1 = 30,     // N', L', L'', N''
    L1 = 31,
    L2 = 32,
    N2 = 33,
    LImag = 34,  // (L*)1, N*1
    NStar = 35,
    Minor1 = 36,  // the ends of the shadow ellipse's minor axis
    Minor2 = 37,
    One1 = 38,  // 1', 2', 3', 4'
    Two1 = 39,
    Three1 = 40,
    Four1 = 41,
    LStar2 = 42,  // L* on the face, frontal view and plan
    LStar1 = 43,
};

constexpr const char* Title = "    16.13   Тень  шара  на  призме";
constexpr double Axis = 210;

double EdgeSlope() { return (ty[C1] - ty[F1]) / (tx[C1] - tx[F1]); }  // k3, the lateral edges in plan

Pt AxisAt(int k) { return DeviceXY(k, Start); }
Pt AtHeightE(int k) { return DeviceXY(k, E2); }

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
    const Crossings pointsF5And6 = PointsAlong({tx[O2], ty[O2]}, -1, r);
    d.Set(F5, pointsF5And6.a);
    d.Set(F6, pointsF5And6.b);
    const Crossings pointsH7And8 = PointsAlong({tx[O1], ty[O1]}, 1, r);
    d.Set(H7, pointsH7And8.a);
    d.Set(H8, pointsH7And8.b);
    d.Set(D2, tx[O2] + 18 * s, Axis);
    d.Set(E2, tx[D2] + 35 * s, Axis - 80 * s);
    d.Set(A2, tx[E2] + 135 * s, ty[E2]);
    d.Set(B2, tx[D2] + 135 * s, Axis);
    d.Set(C2, tx[A2] + 18 * s, Axis);
    d.Set(F2x, tx[C2] - 135 * s, Axis);
    d.Set(D1, tx[D2], Axis + 135 * s);
    d.Set(E1, tx[E2], ty[D1] - 50 * s);
    const double k2 = d.Slope(D1, E1);
    d.Set(F1, tx[F2x], ty[D1] + (tx[F2x] - tx[D1]) * k2);
    d.Set(C1, tx[C2], ty[E1] + 15 * s);
    const double k3 = EdgeSlope();
    d.Set(A1, tx[A2], ty[C1] + (tx[A2] - tx[C1]) * k2);
    d.Set(B1, tx[B2], ty[C1] + (tx[B2] - tx[C1]) * k2);
    const Pt a = Meet(d.Stored(A2), 1, d.Stored(Start), 0);
    d.Set(AStar, a.x, ty[A1] - (a.x - tx[A1]));
    d.Meet(EStar, AStar, k3, E1, -1);
    const Pt o = Meet(d.Stored(O2), 1, d.Stored(Start), 0);
    d.Set(OStar, o.x, ty[O1] - (o.x - tx[O1]));
    const double b = r / std::sqrt(3.0);
    const Crossings pointsN1AndL1 = EllipsePointPair(tx[O1], ty[O1], r, b, 1, Radians(90));
    d.Set(N1, pointsN1AndL1.a);
    d.Set(L1, pointsN1AndL1.b);
    const Crossings pointsL2AndN2 = EllipsePointPair(tx[O2], ty[O2], r, b, -1, Radians(-30));
    d.Set(L2, pointsL2AndN2.a);
    d.Set(N2, pointsL2AndN2.b);
    for (int k : {L2, N2}) {
        const Pt x = Meet(d.Stored(k), 1, d.Stored(Start), 0);
        d.Set(k == L2 ? LImag : NStar, x.x, ty[O1] - (x.x - tx[O1]));
    }
    const Crossings minor1And2 = PointsAlong({tx[OStar], ty[OStar]}, 1, r);
    d.Set(Minor1, minor1And2.a);
    d.Set(Minor2, minor1And2.b);
    ShadowMinorAxis = Distance(d, OStar, NStar);
    d.Set(One1, 0.756 * tx[D1] + 0.244 * tx[B1], 0.756 * ty[D1] + 0.244 * ty[B1]);
    d.Set(Two1, 0.23 * tx[D1] + 0.77 * tx[B1], 0.23 * ty[D1] + 0.77 * ty[B1]);
    d.Meet(Three1, O1, -1, D1, k3);
    d.Meet(Four1, O1, -1, E1, k3);
    const double k4 = (ty[E2] - Axis) / (tx[Four1] - tx[Three1]);
    const Pt l = Meet(d.Stored(L2), 1, {tx[Three1], Axis}, k4);
    d.Set(LStar2, l);
    d.Set(LStar1, l.x, ty[O1] - (l.x - tx[O1]));
    CopyTableToDevice(0, 99);
}

// The shadow of the point M of the terminator given by its plan angle and
// its frontal angle (120 degrees less, so that both views share the x): M'
// and M''; the vertical ray plane through M meets the plans of the edges
// D-B and E-A; it cuts the face along the line from the axis below the
// first to the height of E'' above the second; the ray through M'' meets
// that line at M*2, whose plan is M*1.  Design units.
MShadow ShadowOfM(double planAngle, double frontAngle) {
    const double r = SphereRadius, b = r / std::sqrt(3.0), k3 = EdgeSlope();
    const Crossings mPlanCrossings = EllipsePointPair(tx[O1], ty[O1], r, b, 1, Radians(planAngle));
    const Pt mPlan = {mPlanCrossings.b.x, mPlanCrossings.b.y};
    const Crossings mFrontCrossings = EllipsePointPair(tx[O2], ty[O2], r, b, -1, Radians(frontAngle));
    const Pt mFront = {mFrontCrossings.a.x, mFrontCrossings.a.y};
    const Pt onEdgeDB = Meet(mPlan, -1, d.Stored(D1), k3), onEdgeEA = Meet(mPlan, -1, d.Stored(E1), k3);
    const double section = (ty[E2] - Axis) / (onEdgeEA.x - onEdgeDB.x);
    const Pt mStar2 = Meet(mFront, 1, {onEdgeDB.x, Axis}, section);
    return {mPlan, mFront, onEdgeDB, onEdgeEA, mStar2, {mStar2.x, mPlan.y - (mStar2.x - mPlan.x)}};
}

// ------------------------------------------------------ recurring figures

void AxisLine() { Line(AxisPen, DevicePt(Start), Dev(450, Axis)); }

void SignLines() {
    Line(ThickPen(Red), AxisAt(Sign1), DeviceXY(Sign2, Sign1));
    Line(AxisAt(Sign1), DevicePt(Sign2));
}

void SignLabels() {
    LabelsIn(BlackText, 18, Times, Italic,
             {LabelNear(DeviceXY(Sign2, Sign1), 2, -17, "s''"), LabelNear(DevicePt(Sign2), 2, -2, "s'")});
}

void CentreLinesOfSpheres() {
    const double r = SphereRadius;
    Select(CentrePen);
    for (int c : {O2, O1}) {
        Line(Dev(tx[c] - r, ty[c]), Dev(tx[c] + r, ty[c]));
        Line(Dev(tx[c], ty[c] - r), Dev(tx[c], ty[c] + r));
    }
}

void PrismOutline() {
    Path(OutlinePen, {DevicePt(F1), DevicePt(C1), DevicePt(B1), DevicePt(D1), DevicePt(F1)});
    Line(DevicePt(A1), DevicePt(E1));
    Path({DevicePt(D2), DevicePt(E2), DevicePt(A2), DevicePt(B2)});
    Path({DevicePt(A2), DevicePt(C2), DevicePt(D2)});
}

// The terminator of one view, from the device centre: the 201 points of
// the ellipse of semi-axes r ScaleX and r ScaleY / sqrt 3.
std::vector<POINT> Terminator(int centre, double k) {
    return EllipsePoints(DevicePt(centre).x, DevicePt(centre).y, Sx(SphereRadius), Sy(SphereRadius) / std::sqrt(3.0), k,
                         100);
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
    DrawEllipse(CurveBox::AboutDesign({tx[centre], ty[centre]}, r, r));
    const std::vector<POINT> terminator = Terminator(centre, k);
    Select(ErasePen);
    Select(ColorBrush(White));
    FillPointPath(terminator);
    DrawChord(CurveBox::AboutDesign({tx[centre], ty[centre]}, r, r), DevicePt(e1), DevicePt(e2));
    Select(OutlinePen);
    EllipseOutline(DevicePt(centre), Sx(r), Sy(r));
    TerminatorHalves(terminator, k < 0);
}

void SpheresWithShadows() {
    SphereWithShadow(O2, -1, F6, F5);
    SphereWithShadow(O1, 1, H7, H8);
}

// The prism's own shadows, the face EFCA in plan and the base BAC in the
// frontal view.
void PrismOwnShadows() {
    PolygonOf(OutlinePen, OwnBrush, {DevicePt(E1), DevicePt(F1), DevicePt(C1), DevicePt(A1)});
    PolygonOf({DevicePt(B2), DevicePt(A2), DevicePt(C2)});
}

void PrismCastShadow() {
    PolygonOf(AxisPen, CastBrush, {DevicePt(B1), DevicePt(C1), DevicePt(F1), DevicePt(EStar), DevicePt(AStar)});
}

// The sphere's shadow on the plane: its ellipse about O*, semi-axes r and
// r sqrt 3, as 201 points in design units.
std::vector<POINT> ShadowEllipse() {
    return EllipsePoints(tx[OStar], ty[OStar], SphereRadius, ShadowMinorAxis, 1, 100);
}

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
             {LabelNear(DevicePt(A1), -22, -2, "A'"), LabelNear(DevicePt(B1), 5, -2, "B'"),
              LabelNear(DevicePt(C1), -5, -20, "C'"), LabelNear(DevicePt(D1), -21, -7, "D'"),
              LabelNear(DevicePt(E1), -18, -7, "E'"), LabelNear(DevicePt(F1), -10, -18, "F'"),
              LabelNear(DevicePt(A2), -4, -20, "A''"), LabelNear(DevicePt(B2), -14, -18, "B''"),
              LabelNear(DevicePt(C2), c2dx, c2dy, "C''"), LabelNear(DevicePt(D2), -16, -18, "D''"),
              LabelNear(DevicePt(E2), -4, -20, "E''")});
}

Pt PointOneFront() { return AxisAt(One1); }
Pt PointTwoFront() { return AxisAt(Two1); }

// The scene as it stands after step 18, without clearing.
void SceneAfterStep18() {
    AxisLine();
    SignLines();
    PrismOwnShadows();
    SpheresWithShadows();
    CentreLinesOfSpheres();
    PrismCastShadow();
    SphereCastShadow();
    PrismOutline();
    Dots(ThinPen(Red), ColorBrush(Red),
         {DevicePt(One1), DevicePt(Two1), PointOneFront(), PointTwoFront(), DevicePt(LStar2), DevicePt(LStar1),
          DevicePt(L1), DevicePt(L2)},
         2.5);
    SignLabels();
    PrismLabels(6, -17);
    LabelsIn(BlackText, 17, Times, Italic,
             {LabelNear(DevicePt(LStar2), -25, -4, "L*"), LabelNear(DevicePt(LStar1), -25, -8, "L*"),
              LabelNear(DevicePt(L1), -10, 4, "L'"), LabelNear(DevicePt(L2), 6, -20, "L''")});
    LabelsIn(BlackText, 16, Times, Regular,
             {LabelNear(DevicePt(One1), -14, 2, "1'"), LabelNear(DevicePt(Two1), 2, 4, "2'"),
              LabelNear(PointOneFront(), -16, 2, "1''"), LabelNear(PointTwoFront(), -16, 2, "2''")});
    LabelsIn(BlackText, 13, Times, Regular,
             {LabelNear(DevicePt(LStar2), -15, 5, "2"), LabelNear(DevicePt(LStar1), -15, 1, "1")});
}

// ------------------------------------------------------------------ steps
// Step 0: the sphere and the prism in two views.
void SphereAndPrism() {
    SetCaption(Title);
    ComputePoints();
    AxisLine();
    SignLines();
    Select(OutlinePen);
    EllipseOutline(DevicePt(O2), Sx(SphereRadius), Sy(SphereRadius));
    EllipseOutline(DevicePt(O1), Sx(SphereRadius), Sy(SphereRadius));
    Path({DevicePt(D2), DevicePt(E2), DevicePt(A2), DevicePt(B2)});
    Path({DevicePt(A2), DevicePt(C2), DevicePt(D2)});
    Path({DevicePt(F1), DevicePt(C1), DevicePt(B1), DevicePt(D1), DevicePt(F1)});
    Line(DevicePt(A1), DevicePt(E1));
    CentreLinesOfSpheres();
    Dots(BuildPen, ColorBrush(White),
         {DevicePt(B2), DevicePt(A2), DevicePt(C2), DevicePt(D2), DevicePt(E2), DevicePt(D1), DevicePt(E1),
          DevicePt(F1), DevicePt(C1), DevicePt(A1), DevicePt(B1)},
         2.5);
    SelectTextColour(BlackText);
    SignLabels();
    PrismLabels(-4, 4);
    Text16_13Page1();
}

// Step 1: the prism's own shadows.
void PrismOwnShadow() {
    PrismOwnShadows();
    Dots(BuildPen, ColorBrush(White),
         {DevicePt(B2), DevicePt(A2), DevicePt(C2), DevicePt(E1), DevicePt(F1), DevicePt(C1), DevicePt(A1)}, 2.5);
}

// Step 3: the sphere's own shadow in both views.
void SphereOwnShadow() {
    SpheresWithShadows();
    CentreLinesOfSpheres();
}

// Steps 4-7: the prism's shadow on the plane from the shadows of A and E.
void ShadowOfA() {
    Line(RayPen, DevicePt(A2), AxisAt(AStar));
    Line(DevicePt(A1), DevicePt(AStar));
    Line(LinkPen, DevicePt(AStar), AxisAt(AStar));
    Dots(BuildPen, ColorBrush(White), {DevicePt(AStar), DevicePt(A1)}, 2.5);
    LabelsIn(BlackText, 17, Times, Italic, {LabelNear(DevicePt(AStar), -2, 3, "A*")});
    LabelsIn(BlackText, 13, Times, Regular, {LabelNear(DevicePt(AStar), 8, 13, "1")});
}

void ShadowOfE() {
    Line(RayPen, DevicePt(E1), DevicePt(EStar));
    Line(BuildPen, DevicePt(AStar), DevicePt(EStar));
    Dots(BuildPen, ColorBrush(White), {DevicePt(AStar), DevicePt(EStar), DevicePt(E1)}, 2.5);
    LabelsIn(BlackText, 17, Times, Italic, {LabelNear(DevicePt(EStar), -2, 5, "E*")});
    LabelsIn(BlackText, 13, Times, Regular, {LabelNear(DevicePt(EStar), 8, 15, "1")});
}

// Step 6: in the construction pen step 5's marks left.
void PrismShadowEdges() {
    Line(DevicePt(F1), DevicePt(EStar));
    Line(DevicePt(B1), DevicePt(AStar));
    Dots(BuildPen, ColorBrush(White), {DevicePt(AStar), DevicePt(EStar), DevicePt(F1), DevicePt(B1)}, 2.5);
}

void PrismShadowOnPlane() {
    PrismCastShadow();
    Line(RayPen, DevicePt(E1), DevicePt(EStar));
    Line(DevicePt(A1), DevicePt(AStar));
    Path(OutlinePen, {DevicePt(F1), DevicePt(C1), DevicePt(B1)});
    Dots(BuildPen, ColorBrush(White),
         {DevicePt(AStar), DevicePt(EStar), DevicePt(F1), DevicePt(B1), DevicePt(E1), DevicePt(A1)}, 2.5);
    LabelsIn(BlackText, 17, Times, Italic, {LabelNear(DevicePt(EStar), -2, 5, "E*")});
    LabelsIn(BlackText, 13, Times, Regular, {LabelNear(DevicePt(EStar), 8, 15, "1")});
}

// Steps 8-12: the extreme points N and L of the terminator and the
// sphere's shadow on the plane.
void ExtremeRaysNAndL() {
    Select(RayPen);
    Select(ColorBrush(Red));
    Dots({DevicePt(N1), DevicePt(L1)}, 3);
    LabelsIn(BlackText, 17, Times, Italic,
             {LabelNear(DevicePt(N1), -9, 5, "N'"), LabelNear(DevicePt(L1), -6, 7, "L'")});
}

void PointNLinked() {
    Select(LinkPen);
    Line(DevicePt(N1), DevicePt(N1, 0, -40));
    Line(DevicePt(N2), DevicePt(N2, 0, 30));
    Line(DevicePt(L1), DevicePt(L1, 0, -50));
    Line(DevicePt(L2), DevicePt(L2, 0, 30));
    Dots(ThinPen(Red), ColorBrush(Red), {DevicePt(N1), DevicePt(L1), DevicePt(L2), DevicePt(N2)}, 2.5);
    LabelsIn(BlackText, 17, Times, Italic,
             {LabelNear(DevicePt(N2), -20, 5, "N''"), LabelNear(DevicePt(L2), 6, -18, "L''")});
}

void ShadowOfN() {
    Select(LinkPen);
    Line(AxisAt(NStar), Pt{AxisAt(NStar).x, AxisAt(NStar).y + Sy(30)});
    Line(DevicePt(NStar), DevicePt(NStar, 0, -50));
    Line(AxisAt(LImag), DevicePt(LImag));
    Line(AxisAt(OStar), DevicePt(OStar));
    Line(RayPen, DevicePt(L2), AxisAt(LImag));
    Line(DevicePt(N2), AxisAt(NStar));
    Line(DevicePt(OStar), DevicePt(LImag));
    Line(DevicePt(O2), AxisAt(OStar));
    Line(DevicePt(N1), DevicePt(OStar));
    Select(ColorBrush(White));
    Dots(BuildPen, NoBrush, {DevicePt(LImag, 0, 1), DevicePt(NStar, 0, 1), DevicePt(OStar, 0, 1)}, 2.5);
    LabelsIn(BlackText, 17, Times, Italic,
             {LabelNear(DevicePt(NStar), -6, 8, "N*"), LabelNear(DevicePt(LImag), 6, -18, "(L*)")});
    LabelsIn(BlackText, 13, Times, Regular,
             {LabelNear(DevicePt(NStar), 4, 18, "1"), LabelNear(DevicePt(LImag), 18, -9, "1")});
}

void ShadowEllipseAxes() {
    const std::vector<POINT> ellipse = ShadowEllipse();
    Line(RayPen, DevicePt(H7), DevicePt(Minor1));
    Line(DevicePt(H8), DevicePt(Minor2));
    Line(BuildPen, DevicePt(Minor1), DevicePt(Minor2));
    DrawPointPathScaled(ellipse);
    Dots(BuildPen, ColorBrush(White),
         {DevicePt(Minor1, 0, 1), DevicePt(Minor2, 0, 1), DevicePt(OStar, 0, 1), DevicePt(LImag, 0, 1),
          DevicePt(NStar, 0, 1)},
         2.5);
}

void SphereShadowOnPlane() {
    SphereCastShadow();
    Line(RayPen, DevicePt(N1), DevicePt(OStar));
    Line(LinkPen, DevicePt(NStar), DevicePt(NStar, 0, -50));
    Dots(BuildPen, ColorBrush(White), {DevicePt(NStar, 0, 1), DevicePt(OStar, 0, 1)}, 2.5);
    Text16_13Page2();
}

// Steps 13-18: the points 1 and 2 where the shadow passes onto the prism,
// and L* on the face through the ray plane through the centre.
void Points1And2() {
    Dots(ThinPen(Red), ColorBrush(Red), {DevicePt(One1), DevicePt(Two1)}, 2.5);
    LabelsIn(BlackText, 16, Times, Regular,
             {LabelNear(DevicePt(One1), -14, 2, "1'"), LabelNear(DevicePt(Two1), 4, 4, "2'")});
}

void Points1And2Linked() {
    Select(LinkPen);
    Line(DevicePt(One1), DevicePt(One1, 0, -50));
    Line(PointOneFront(), Pt{PointOneFront().x, PointOneFront().y + Sy(50)});
    Line(DevicePt(Two1), DevicePt(Two1, 0, -40));
    Line(PointTwoFront(), Pt{PointTwoFront().x, PointTwoFront().y + Sy(40)});
    Dots(ThinPen(Red), ColorBrush(Red), {DevicePt(One1), DevicePt(Two1), PointOneFront(), PointTwoFront()}, 2.5);
    LabelsIn(BlackText, 16, Times, Regular,
             {LabelNear(PointOneFront(), -16, 2, "1''"), LabelNear(PointTwoFront(), 4, -18, "2''")});
}

void Points3And4() {
    Dots(ThinPen(Red), ColorBrush(Red), {DevicePt(Three1), DevicePt(Four1)}, 2.5);
    LabelsIn(BlackText, 16, Times, Regular,
             {LabelNear(DevicePt(Three1), -12, -18, "3'"), LabelNear(DevicePt(Four1), -2, 3, "4'")});
}

void RayPlaneThroughCentre() {
    const Pt three2 = AxisAt(Three1), four2 = AtHeightE(Four1);
    Select(LinkPen);
    Line(DevicePt(Three1), DevicePt(Three1, 0, -40));
    Line(three2, Pt{three2.x, three2.y + Sy(40)});
    Line(DevicePt(Four1), DevicePt(Four1, 0, -50));
    Line(four2, Pt{four2.x, four2.y + Sy(50)});
    Line(BuildPen, three2, four2);
    Dots(ThinPen(Red), ColorBrush(Red), {DevicePt(Three1), DevicePt(Four1), three2, four2}, 2.5);
    LabelsIn(BlackText, 16, Times, Regular, {LabelNear(three2, 5, 3, "3''"), LabelNear(four2, -2, -20, "4''")});
}

// Step 17: in the pen and brush step 16 left.
void ShadowOfLOnFace() {
    Dot(DevicePt(LStar2), 2.5);
    LabelsIn(BlackText, 17, Times, Italic, {LabelNear(DevicePt(LStar2), -25, -6, "L*")});
    LabelsIn(BlackText, 13, Times, Regular, {LabelNear(DevicePt(LStar2), -15, 3, "2")});
}

void LStarLinked() {
    Line(LinkPen, DevicePt(LStar2), DevicePt(LStar1));
    Dots(ThinPen(Red), ColorBrush(Red), {DevicePt(LStar2), DevicePt(LStar1)}, 2.5);
    LabelsIn(BlackText, 17, Times, Italic, {LabelNear(DevicePt(LStar1), -25, -10, "L*")});
    LabelsIn(BlackText, 13, Times, Regular, {LabelNear(DevicePt(LStar1), -15, -1, "1")});
}

// Step 19: the scene redrawn; the passes over a point M begin.
void SceneForPointM() {
    ClearScreen();
    SceneAfterStep18();
    PassEntry = 0;
    PlanAngle = 110;
    FrontAngle = -10;
    AngleStep = 20;
    Text16_13Page1();
    Text16_13Page2();
}

// Steps 20-25: one pass for the point M.
Pt PointM() { return Dev(CurrentM.plan); }
Pt M2() { return Dev(CurrentM.front); }
Pt OnEdgeDB() { return Dev(CurrentM.onEdgeDB); }
Pt OnEdgeEA() { return Dev(CurrentM.onEdgeEA); }
Pt SectionOnAxis() { return Dev(CurrentM.onEdgeDB.x, Axis); }
Pt SectionOnEA() { return Dev(CurrentM.onEdgeEA.x, ty[E2]); }
// The shadow of the pass's M on the face, frontal view and plan.
Pt MStar2(int entry) { return PixelPt(MShadowPoints[entry]); }
Pt MStar1(int entry) { return PixelPt(MShadowPoints[entry + 1]); }

void PointMOnTerminator() {
    CurrentM = ShadowOfM(PlanAngle, FrontAngle);
    MShadowPoints[PassEntry] = {DevX(CurrentM.star2.x), DevY(CurrentM.star2.y)};
    MShadowPoints[PassEntry + 1] = {DevX(CurrentM.star1.x), DevY(CurrentM.star1.y)};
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
    SceneAfterStep18();
    for (int i = 0; i <= PassEntry; i += 2) Dots(ThinPen(Red), ColorBrush(Red), {MStar2(i), MStar1(i)}, 2.5);
    PassEntry += 2;
    PlanAngle += AngleStep;
    FrontAngle += AngleStep;
    if (PassEntry < 7) GoToStep(StepIndex - 6);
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
    front[0] = PixelPoint(DevicePt(LStar2));
    plan[0] = PixelPoint(DevicePt(LStar1));
    for (int i = 1; i <= count; ++i) {
        if (i > 1) {
            a1 += step;
            a2 += step;
        }
        const MShadow m = ShadowOfM(a1, a2);
        front[i] = {DevX(m.star2.x), DevY(m.star2.y)};
        plan[i] = {DevX(m.star1.x), DevY(m.star1.y)};
    }
}

// Step 27: the branch that ends at 2.
void BranchTo2() {
    TraceBranch(95, -25, 5, 21, BranchTo2Front.data(), BranchTo2Plan.data());
    BranchTo2Front[22] = PixelPoint(PointTwoFront());
    BranchTo2Front[23] = PixelPoint(PointOneFront());
    BranchTo2Plan[22] = PixelPoint(DevicePt(Two1));
    BranchTo2Plan[23] = PixelPoint(DevicePt(One1));
    Select(BuildPen);
    DrawPointPath(BranchTo2Front.data(), 23);
    DrawPointPath(BranchTo2Plan.data(), 23);
}

// Step 28: the branch that ends at 1, in the pen of step 27.
void BranchTo1() {
    TraceBranch(85, -35, -5, 26, BranchTo1Front.data(), BranchTo1Plan.data());
    BranchTo1Front[27] = PixelPoint(PointOneFront());
    BranchTo1Plan[27] = PixelPoint(DevicePt(One1));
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
    Line(OutlinePen, DevicePt(D1), DevicePt(B1));
    Line(AxisAt(D2), AxisAt(C2));
    Line(RayPen, DevicePt(L2), DevicePt(LStar2));
    Line(DevicePt(L1), DevicePt(LStar1));
    Select(ColorBrush(Red));
    Dots({DevicePt(LStar2), DevicePt(LStar1), PointTwoFront(), PointOneFront(), DevicePt(Two1), DevicePt(One1)}, 2.5);
    for (const POINT& p : MShadowPoints) Dot(PixelPt(p), 2.5);
    LabelsIn(BlackText, 17, Times, Italic,
             {LabelNear(DevicePt(LStar2), -23, 2, "L*"), LabelNear(DevicePt(LStar1), -27, -5, "L*")});
    LabelsIn(BlackText, 13, Times, Regular,
             {LabelNear(DevicePt(LStar2), -13, 11, "2"), LabelNear(DevicePt(LStar1), -18, 3, "1")});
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
