// Illustration 16.8: the shadow of a segment on the surface of a cone.
// Scene 1 (steps 0-13, the left half): a vertical segment AB beside a cone
// on the horizontal plane; its shadow on the cone, an arc of a hyperbola in
// the front view, is found point by point with horizontal circular
// sections.  Scene 2 (steps 14-25, beside it): a segment perpendicular to
// the frontal plane; its shadow on a second cone is the section by the ray
// plane through AB, an ellipse in the plan.  Scene 3 (steps 26-38, after a
// cleared screen): a segment in general position and a cone in axonometry,
// the shadow on the cone by reverse rays, one pass per generator (steps
// 35-36 five times).
#include "chapters/ch16/ch16_6.h"

#include <algorithm>
#include <array>
#include <cmath>
#include "kit/drawing.h"

namespace {

const Drawing d(DesignUnits);

constexpr Brush CastBrush = ColorBrush(LightGrey);
constexpr Brush OwnBrush = MidGreyBrush;

// ------------------------------------------------- scenes 1 and 2, two views
// P0 is the left end of the axis X (y 310); S1, S2 the plan and front view
// of the cone's apex and base centre; S0 the imaginary shadow of the apex
// on the horizontal plane, Sv its real one on the frontal plane; T1, T2 the
// contact points of the tangents from S0 to the base (T1 the one of larger
// x); Break1, Break2 where those tangents' shadows meet the axis.
// clang-format off
enum : int {
    P0, SignUp, SignDown, S1, S2, BaseL, BaseR, S0, T1, T2, Sv, Break1, Break2,
    // scene 1
    A2, B2, AB1, Cut, K1, K2, Mid, Sec2Low, Sec2Top, Cut3, Cut4, K2Mirror,
    // scene 2
    A1 = A2, B1 = B2, AB2 = AB1, BStar = Cut, Front1 = K1, Front2 = K2, Centre = Mid,
};
// clang-format on

constexpr double Scale = 1.3;
// The cone's base radius and the slope of the left generator in the front
// view; the radii and heights of the four sections of scene 1; the section
// of scene 2 (the x of its ends, its radius, which is the shadow ellipse's
// semi-axis along x, and that ellipse's semi-axis along y).
double Radius, GeneratorSlope, Section1Radius, Section2Radius, Section3Radius, Section4Radius, Section1Y, Section2Y,
    Section3Y, Section4Y, SectionLeftX, SectionRightX;
double Scene2SectionRadius, ShadowEllipseHalfHeight;

// The cone of either scene about the plan centre (x, 440); the apex's
// shadows and the tangents to the base.
void ComputeConeAt(double x) {
    d.Set(P0, 20, 310);
    d.Set(SignUp, 60, 280);
    d.Set(SignDown, 30, 340);
    Radius = 55 * Scale;
    d.Set(S1, x, 440);
    d.Set(S2, x, 310 - 150 * Scale);
    d.Set(BaseL, x - Radius, 310);
    d.Set(BaseR, x + Radius, 310);
    d.Meet(S0, S2, 1, P0, 0);
    d.Set(S0, tx[S0], ty[S1] - (tx[S0] - tx[S1]));
    const Crossings tangentPoints = TangentPointsFromPoint({tx[S1], ty[S1]}, Radius, {tx[S0], ty[S0]});
    d.Set(T1, tangentPoints.a.x - 1, tangentPoints.a.y);
    d.Set(T2, tangentPoints.b);
    d.Set(Sv, tx[S2] + (ty[S0] - ty[S2]), ty[S0]);
    d.Meet(Break1, T1, d.Slope(T1, S0), P0, 0);
    d.Meet(Break2, T2, d.Slope(T2, S0), P0, 0);
    GeneratorSlope = (ty[S2] - 310) / (tx[S1] - tx[BaseL]);
}

// The x where the cone's left generator in the front view reaches y.
double LeftGeneratorX(double y) { return tx[S2] + (y - ty[S2]) / GeneratorSlope; }
// A point of the axis X below or above a device x.
Pt AxisPointAt(double x) { return {x, DevicePt(P0).y}; }
Pt AtDesignY(int i, double designY) { return {DevicePt(i).x, Sy(designY)}; }

void ComputeVerticalSegment() {
    ComputeConeAt(20 + 130 * Scale);
    d.Set(A2, 117.5 + 20 * Scale, 310);
    d.Set(B2, tx[A2], ty[S2] + 35 * Scale);
    d.Set(AB1, tx[A2], ty[S1] + Radius + 20 * Scale);
    const Crossings rayOnBase = IntersectLineCircle({tx[S1], ty[S1]}, Radius, {tx[AB1], ty[AB1]}, -1);
    d.Set(Cut, rayOnBase.a);
    d.Meet(K1, AB1, -1, S1, d.Slope(S1, T1));
    const double generatorT1Slope = (ty[S2] - 310) / (tx[S1] - tx[T1]);
    d.Set(K2, tx[K1], ty[S2] + (tx[K1] - tx[S1]) * generatorT1Slope);
    d.Meet(Mid, AB1, -1, S1, 1);
    Section1Radius = std::hypot(tx[Mid] - tx[S1], ty[Mid] - ty[S1]);
    Section1Y = ty[S2] - Section1Radius * GeneratorSlope;
    d.Set(Sec2Low, tx[S1], ty[AB1] - (tx[S1] - tx[AB1]));
    Section2Radius = ty[Sec2Low] - ty[S1];
    Section2Y = ty[S2] - Section2Radius * GeneratorSlope;
    d.Set(Sec2Top, tx[S1], Section2Y);
    Section3Y = Section2Y - 20 * Scale;
    Section3Radius = tx[S1] - LeftGeneratorX(Section3Y);
    const Crossings rayOnSection3 = IntersectLineCircle({tx[S1], ty[S1]}, Section3Radius, {tx[AB1], ty[AB1]}, -1);
    d.Set(Cut3, rayOnSection3.a);
    Section4Y = Section2Y + 20 * Scale;
    Section4Radius = tx[S1] - LeftGeneratorX(Section4Y);
    const Crossings rayOnSection4 = IntersectLineCircle({tx[S1], ty[S1]}, Section4Radius, {tx[AB1], ty[AB1]}, -1);
    d.Set(Cut4, rayOnSection4.a);
    d.Set(K2Mirror, 2 * tx[Mid] - tx[K1], ty[K2]);
    CopyTableToDevice(0, 99);
}

void ComputePerpendicularSegment() {
    ComputeConeAt(20 + 400 * Scale);
    d.Set(AB2, tx[BaseL] - 10 * Scale, 310 - 140 * Scale);
    d.Set(A1, tx[AB2], 310);
    d.Set(B1, tx[AB2], ty[S1] + Radius + 20 * Scale);
    const double depth = 310 - ty[AB2];
    d.Set(BStar, tx[AB2] + depth, ty[B1] - depth);
    d.Meet(Front1, AB2, 1, S2, GeneratorSlope);
    d.Meet(Front2, AB2, 1, S2, -GeneratorSlope);
    Lerp(d, Centre, Front1, Front2, 0.5);
    SectionLeftX = LeftGeneratorX(ty[Centre]);
    SectionRightX = 2 * tx[S1] - SectionLeftX;
    Scene2SectionRadius = tx[S1] - SectionLeftX;
    ShadowEllipseHalfHeight = ClampedRoot(Scene2SectionRadius * Scene2SectionRadius -
                                          (tx[Centre] - tx[S1]) * (tx[Centre] - tx[S1]));
    CopyTableToDevice(0, 99);
}

// Circles about the plan centre of the cone, outlines only.
void BaseOutline() { EllipseOutline(DevicePt(S1), Sx(Radius), Sy(Radius)); }
void SectionCircle(double r) { EllipseOutline(DevicePt(S1), Sx(r), Sy(r)); }
void ConeFrontView() { Path(OutlinePen, {DevicePt(BaseL), DevicePt(S2), DevicePt(BaseR), DevicePt(BaseL)}); }

// The three centre lines: the cone's axis in the front view and the plan's.
void ConeCentreLines() {
    const double x = tx[S1];
    Line(CentrePen, Dev(x, 315), Dev(x, 105));
    Line(Dev(x - Radius - 5, 440), Dev(x + Radius + 5, 440));
    Line(Dev(x, 440 + Radius + 5), Dev(x, 440 - Radius - 5));
}
void ConePlanCentreLines() {
    const double x = tx[S1];
    Line(CentrePen, Dev(x - Radius - 5, 440), Dev(x + Radius + 5, 440));
    Line(Dev(x, 440 + Radius + 5), Dev(x, 440 - Radius - 5));
}

// The cone's cast shadow: on the horizontal plane between the tangents, on
// the frontal plane up to Sv.
void CastShadow() {
    PolygonOf(
        AxisPen, CastBrush,
        {DevicePt(T2), AxisPointAt(DevicePt(Break2).x), DevicePt(Sv), AxisPointAt(DevicePt(Break1).x), DevicePt(T1)});
}
// The own shadow: the sector of the base facing away from the light and
// the strip of the front view behind the generator through T1.
void OwnShadow() {
    Select(OwnEdgePen);
    Select(OwnBrush);
    DrawPie(CurveBox::AboutDesign({tx[S1], ty[S1]}, Radius, Radius), DevicePt(T1), DevicePt(T2));
    PolygonOf({AxisPointAt(DevicePt(T1).x), DevicePt(S2), DevicePt(BaseR)});
}

void SignAndLabels() {
    LabelsIn(BlackText, 18, Times, Italic,
             {{DevicePt(SignDown).x, DevicePt(SignUp).y, 2, -17, "s''"},
              LabelNear(DevicePt(SignDown), 2, -2, "s'"),
              LabelNear(DevicePt(S1), -16, 3, "S'"),
              LabelNear(DevicePt(S2), -24, -8, "S''")});
}

// Items 1-6 of scene 1's picture: the sign, the cone's shadows and
// outlines, the segment, the centre lines.
void Scene1Shadows() {
    Line(SignPen, AxisPointAt(DevicePt(SignUp).x), {DevicePt(SignDown).x, DevicePt(SignUp).y});
    Line(AxisPointAt(DevicePt(SignUp).x), DevicePt(SignDown));
    CastShadow();
    Line(DevicePt(P0), Dev(790, 310));
    Select(OutlinePen);
    Select(ColorBrush(White));
    DrawEllipse(CurveBox::AboutDesign({tx[S1], ty[S1]}, Radius, Radius));
    OwnShadow();
    Select(OutlinePen);
    BaseOutline();
    ConeFrontView();
    Line(DevicePt(A2), DevicePt(B2));
    ConeCentreLines();
}

// Items 7-9: the rays of the apex, its links, the tangents and their
// shadows.
void Scene1Rays() {
    Line(RayPen, DevicePt(S1), DevicePt(S0));
    Line(DevicePt(S2), AxisPointAt(DevicePt(S0).x));
    Line(LinkPen, AxisPointAt(DevicePt(S0).x), DevicePt(S0));
    Line(DevicePt(S0), DevicePt(Sv));
    Select(ColorBrush(White));
    Line(BuildPen, DevicePt(T1), DevicePt(S0));
    Line(DevicePt(T2), DevicePt(S0));
    Line(AxisPointAt(DevicePt(Break1).x), DevicePt(Sv));
    Line(AxisPointAt(DevicePt(Break2).x), DevicePt(Sv));
    Line(DevicePt(T1), DevicePt(S1));
    Line(DevicePt(T2), DevicePt(S1));
}

void Scene1Labels() {
    SignAndLabels();
    LabelsIn(BlackText, 18, Times, Italic,
             {LabelNear(DevicePt(A2), -4, 4, "A''"), LabelNear(DevicePt(B2), -4, -22, "B''"),
              LabelNear(DevicePt(AB1), -54, -10, "A' = B'")});
}

void VerticalSegmentGiven() {
    SetCaption("    16.8   Тень  отрезка  на  поверхности");
    ComputeVerticalSegment();
    Scene1Shadows();
    Scene1Rays();
    Dots(BuildPen, ColorBrush(White), {DevicePt(S2), DevicePt(S1), DevicePt(A2), DevicePt(B2)}, 2.5);
    Dots(BuildPen, FilledBrush, {DevicePt(AB1)}, 2.5);
    Scene1Labels();
    Text16_8Page1();
}

// Steps 1-3: the plan of the shadow on the cone, K on the own-shadow
// boundary, and K'' in the front view.
void ShadowPlanOnCone() { Line(ShadowLinePen, DevicePt(AB1), DevicePt(K1)); }
void PointKOnOwnShadowBoundary() { Dots(RayPen, ColorBrush(Red), {DevicePt(Cut), DevicePt(K1, 0, -2)}, 1.8); }
void PointKFront() {
    Line(LinkPen, DevicePt(K1), DevicePt(K2));
    Line(DevicePt(Cut), AtDesignY(Cut, 460));
    Line(AtDesignY(Cut, 445), AtDesignY(Cut, 310));
    Dots(RayPen, NoBrush, {DevicePt(K2), AtDesignY(Cut, 310), DevicePt(K1, 0, -2), DevicePt(Cut)}, 1.8);
}

// Steps 4-11: the horizontal sections, each a circle in the plan and a
// chord in the front view, and the points where the ray plane meets them.
void SectionStep(double r, double y) {
    Select(BuildPen);
    SectionCircle(r);
    Line(Dev(tx[S1] - r, y), Dev(tx[S1] + r, y));
}
void FirstSection() { SectionStep(Section1Radius, Section1Y); }
void FirstSectionPoint() {
    Line(LinkPen, DevicePt(Mid), AtDesignY(Mid, Section1Y));
    Dots(RayPen, NoBrush, {DevicePt(Mid), AtDesignY(Mid, Section1Y)}, 1.8);
}
void SecondSectionPoints() {
    SectionStep(Section2Radius, Section2Y);
    Dots(RayPen, NoBrush, {DevicePt(Sec2Low), DevicePt(Sec2Top)}, 1.8);
}
void ThirdSection() { SectionStep(Section3Radius, Section3Y); }
void ThirdSectionPoint() {
    Line(LinkPen, AtDesignY(Cut3, Section3Y), DevicePt(Cut3));
    Dots(RayPen, NoBrush, {AtDesignY(Cut3, Section3Y), DevicePt(Cut3)}, 1.8);
}
void FourthSection() { SectionStep(Section4Radius, Section4Y); }
void FourthSectionPoint() {
    Line(LinkPen, AtDesignY(Cut4, Section4Y), DevicePt(Cut4));
    Dots(RayPen, NoBrush, {AtDesignY(Cut4, Section4Y), DevicePt(Cut4)}, 1.8);
}
void MirroredPointK() { Dots({DevicePt(K2Mirror)}, 1.8); }

// The shadow of AB on the cone in the front view, 148 points of integer
// design coordinates: from the base up the sections of shrinking radius to
// the highest point, then mirrored about its vertical.  Scene 1 clean
// draws it without its last point.
std::array<POINT, 148> FrontShadowCurve;

void ShadowOnConeFront() {
    FrontShadowCurve[0] = {Trunc(tx[Cut]), 310};
    double r = Radius, x = tx[Cut];
    for (int k = 1; k <= 139; ++k) {
        r -= 0.25;
        const Crossings section = IntersectLineCircle({tx[S1], ty[S1]}, r, {tx[AB1], ty[AB1]}, -1);
        if (section.count > 0) x = section.a.x;
        FrontShadowCurve[k] = {Trunc(x), Trunc(ty[S2] - r * GeneratorSlope)};
    }
    FrontShadowCurve[140] = {Trunc(tx[Mid]), Trunc(Section1Y)};
    for (int k = 141; k <= 147; ++k) {
        const POINT from = FrontShadowCurve[139 - (k - 141)];
        FrontShadowCurve[k] = {Trunc(2 * tx[Mid] - from.x), from.y};
    }
    Select(RayPen);
    DrawPointPathScaled(FrontShadowCurve);
}

// Step 13: scene 1 again, clean, with the shadow of AB on the cone.
void VerticalSegmentShadow() {
    ClearScreen();
    Scene1Shadows();
    Select(ShadowLinePen);
    Line(DevicePt(AB1), DevicePt(K1));
    DrawPointPathScaled(FrontShadowCurve.data(), 147);
    Scene1Rays();
    Dots(BuildPen, ColorBrush(White),
         {DevicePt(A2), DevicePt(B2), DevicePt(S2), DevicePt(S1), DevicePt(Cut), DevicePt(K1),
          AxisPointAt(DevicePt(Cut).x), DevicePt(K2, 0, -2)},
         2.5);
    Dots(BuildPen, FilledBrush, {DevicePt(AB1)}, 2.5);
    Scene1Labels();
    Text16_8Page1();
}

// Scene 2: the outlines of the cone and of the segment's plan.
void Scene2Outlines() {
    Select(OutlinePen);
    BaseOutline();
    ConeFrontView();
    Line(DevicePt(A1), DevicePt(B1));
    ConeCentreLines();
}
void Scene2Marks() {
    Dots(BuildPen, ColorBrush(White), {DevicePt(S2), DevicePt(S1), DevicePt(A1), DevicePt(B1)}, 2.5);
    Dots(BuildPen, FilledBrush, {DevicePt(AB2)}, 2.5);
}
void SegmentLabels() {
    LabelsIn(BlackText, 18, Times, Italic,
             {LabelNear(DevicePt(A1), -4, -21, "A'"), LabelNear(DevicePt(B1), -22, -8, "B'")});
}
void FrontLabel() { LabelsIn(BlackText, 18, Times, Italic, {LabelNear(DevicePt(AB2), -66, -10, "A'' = B''")}); }
void StarLabel() {
    LabelsIn(BlackText, 18, Times, Italic, {LabelNear(DevicePt(BStar), -4, 5, "B*")});
    LabelsIn(BlackText, 13, Times, Regular, {LabelNear(DevicePt(BStar), 6, 15, "1")});
}
// The plan of the shadow on the cone: the ellipse about (centre.x, 440).
void ShadowEllipse() {
    Select(ShadowLinePen);
    EllipseOutline(AtDesignY(Centre, 440), Sx(Scene2SectionRadius), Sy(ShadowEllipseHalfHeight));
}
void SegmentShadow() { Path(ShadowLinePen, {DevicePt(AB2), AxisPointAt(DevicePt(BStar).x), DevicePt(BStar)}); }

void PerpendicularSegmentGiven() {
    ComputePerpendicularSegment();
    Scene2Outlines();
    Scene2Marks();
    SignAndLabels();
    SegmentLabels();
    FrontLabel();
    Text16_8Page2();
}
void RaysOfB() {
    Line(RayPen, DevicePt(AB2), AxisPointAt(DevicePt(BStar).x));
    Line(DevicePt(B1), DevicePt(BStar));
    Line(LinkPen, AxisPointAt(DevicePt(BStar).x), DevicePt(BStar));
}
void ShadowOfABOnPlanes() {
    SegmentShadow();
    Dots(BuildPen, ColorBrush(White), {DevicePt(BStar)}, 2.5);
    StarLabel();
}
void ShadowEndsFront() { Dots(RayPen, ColorBrush(Red), {DevicePt(Front1), DevicePt(Front2)}, 2.5); }
void ShadowEndsInPlan() {
    Line(LinkPen, DevicePt(Front1), AtDesignY(Front1, 440));
    Line(DevicePt(Front2), AtDesignY(Front2, 440));
    Dots(RayPen, ColorBrush(Red), {DevicePt(Front1), DevicePt(Front2), AtDesignY(Front1, 440), AtDesignY(Front2, 440)},
         2.5);
}
void SectionByRayPlane() {
    Line(BuildPen, Dev(SectionLeftX, ty[Centre]), Dev(SectionRightX, ty[Centre]));
    Dots(RayPen, NoBrush, {DevicePt(Centre)}, 2.5);
}
void SectionInPlan() {
    Line(LinkPen, DevicePt(Centre), AtDesignY(Centre, 440));
    Line(Dev(SectionLeftX, ty[Centre]), Dev(SectionLeftX, 440));
    Select(BuildPen);
    SectionCircle(Scene2SectionRadius);
    Dots(RayPen, NoBrush, {DevicePt(Centre), AtDesignY(Centre, 440)}, 2.5);
}
void EllipseSemiAxis() {
    Select(ColorBrush(Red));
    Line(AtDesignY(Centre, 440), AtDesignY(Centre, 440 - ShadowEllipseHalfHeight));
    Dots({AtDesignY(Centre, 440 - ShadowEllipseHalfHeight)}, 2.5);
}

// Step 23: the right part of the drawing painted white from design x 450
// (so that the front label "A'' = B''" that ends near there stays whole; it
// is written again over the wipe's edge on every shape of window) and the
// scene drawn again without its construction.
void PerpendicularSegmentShadow() {
    WhiteRectPx(Sx(450), Sy(ty[S2] - 20), ScreenWidth, ScreenHeight);
    Line(AxisPen, Dev(435.5, 310), Dev(790, 310));
    Scene2Outlines();
    ShadowEllipse();
    SegmentShadow();
    Dots(BuildPen, ColorBrush(White), {DevicePt(S2), DevicePt(S1), DevicePt(B1), DevicePt(A1), DevicePt(BStar)}, 2.5);
    Dots(BuildPen, FilledBrush, {DevicePt(AB2)}, 2.5);
    SegmentLabels();
    LabelsIn(BlackText, 18, Times, Italic,
             {LabelNear(DevicePt(S1), -16, 3, "S'"), LabelNear(DevicePt(S2), -24, -8, "S''")});
    StarLabel();
    FrontLabel();
}
void SecondConeOwnShadow() {
    OwnShadow();
    Select(OutlinePen);
    BaseOutline();
    Path({DevicePt(S2), DevicePt(BaseR), AxisPointAt(DevicePt(T1).x)});
    ConeCentreLines();
    Dots(BuildPen, ColorBrush(White), {DevicePt(S2), DevicePt(S1)}, 2.5);
}
// Step 25: the cone's shadows painted over the segment's shadow where they
// cover it.
void SecondConeCastShadow() {
    CastShadow();
    Line(Dev(435.5, 310), Dev(790, 310));
    Select(OutlinePen);
    Select(ColorBrush(White));
    DrawEllipse(CurveBox::AboutDesign({tx[S1], ty[S1]}, Radius, Radius));
    ShadowEllipse();
    Select(OwnEdgePen);
    Select(OwnBrush);
    DrawPie(CurveBox::AboutDesign({tx[S1], ty[S1]}, Radius, Radius), DevicePt(T1), DevicePt(T2));
    Select(OutlinePen);
    BaseOutline();
    ConePlanCentreLines();
    Dots(BuildPen, ColorBrush(White), {DevicePt(S2), DevicePt(S1), DevicePt(A1)}, 2.5);
    Dots(BuildPen, FilledBrush, {DevicePt(AB2)}, 2.5);
    LabelsIn(BlackText, 18, Times, Italic,
             {LabelNear(DevicePt(S1), -16, 3, "S'"), LabelNear(DevicePt(S2), -24, -8, "S''")});
}

// ------------------------------------------------- scene 3, axonometry
// The base ellipse about C (the plan of the apex S) with semi-axes
// BaseA, BaseB; E2, E3 the contact points of the contour generators;
// the light s from L0 to Ls and its secondary projection from L0 to Ls1;
// F1, F2 the contact points of the tangents from S*; entries 20-34 the
// five passes of the reverse rays (a base point, the meeting of its
// generator's shadow with that of AB, the point on the generator); KBase
// (F1 again), KStar and K, the same for the own-shadow boundary; Hid where
// the shadow contour from F2 goes behind the cone.
// clang-format off
enum : int {
    C, S, E2, E3, A, B, Bfoot, L0, Ls, Ls1, SStar, F1, F2, BStar3, Foot, Pass = 20, KBase = 35, KStar, K, Hid,
};
// clang-format on
constexpr int LastPass = 32;
double RaySlope, SegmentSlope;
// The semi-axes of the base ellipse; the first entry of the pass that the
// reverse-ray steps draw.
double BaseA, BaseB;
int PassEntry;

Pt BasePoint(double degrees) {
    const double t = Radians(degrees);
    return {tx[C] + BaseA * std::cos(t), ty[C] + BaseB * std::sin(t)};
}
// Entry into := where the line from S* through the base point w meets the
// shadow of AB; the reverse ray of slope s from there meets the generator
// S-w at entry onto.
void ReverseRay(Pt w, int meet, int onto) {
    const Pt star = d.Stored(SStar), apex = d.Stored(S);
    d.Set(meet, ::Meet(star, Slope(star, w), d.Stored(A), SegmentSlope));
    d.Set(onto, ::Meet(d.Stored(meet), RaySlope, apex, Slope(apex, w)));
}

void ComputeAxonometricScene() {
    const double s = 1.3;
    d.Set(C, 270, 400);
    d.Set(S, tx[C], ty[C] - 200 * s);
    BaseA = 70 * s * 1.22;
    BaseB = 70 * s * 0.71;
    const Crossings pointsToE2 = EllipseTangentsFromPoint(tx[C], ty[C], BaseA, BaseB, tx[S], ty[S]);
    d.Set(E2, pointsToE2.a);
    d.Set(E3, pointsToE2.b.x - 1.5, pointsToE2.b.y);
    d.Set(A, tx[E3] - 70 * s, ty[C] + 15 * s);
    d.Set(B, tx[C] + 20 * s, ty[C] - 110 * s);
    d.Set(Bfoot, tx[B], ty[C] + 80 * s);
    d.Set(L0, 100, 150);
    d.Set(Ls, tx[L0] - 50 * std::cos(Radians(32)), ty[L0] - 50 * std::sin(Radians(32)));
    d.Set(Ls1, tx[Ls], ty[L0] + 5);
    RaySlope = d.Slope(L0, Ls);
    const double secondary = d.Slope(L0, Ls1);
    d.Meet(SStar, S, RaySlope, C, secondary);
    const Crossings pointsToF2 = EllipseTangentsFromPoint(tx[C], ty[C], BaseA, BaseB, tx[SStar], ty[SStar]);
    d.Set(F1, pointsToF2.a.x, pointsToF2.a.y - 1);
    d.Set(F2, pointsToF2.b);
    d.Meet(BStar3, B, RaySlope, Bfoot, secondary);
    SegmentSlope = d.Slope(A, BStar3);
    const Crossings footCrossings = IntersectLineEllipse(tx[C], ty[C], BaseA, BaseB, tx[A], ty[A], SegmentSlope);
    d.Set(Foot, footCrossings.a);
    for (int i = Pass, t = 141; i <= LastPass; i += 3, t -= 16) {
        d.Set(i, BasePoint(t));
        ReverseRay(d.Stored(i), i + 1, i + 2);
    }
    d.Set(KBase, d.Stored(F1));
    ReverseRay(d.Stored(F1), KStar, K);
    d.Meet(Hid, SStar, d.Slope(SStar, F2), S, d.Slope(S, E2));
    CopyTableToDevice(0, 99);
}

void NearHalf() {
    Select(OutlinePen);
    DrawArc(CurveBox::AboutDesign({tx[C], ty[C]}, BaseA, BaseB + 1), DevicePt(E3), DevicePt(E2));
}
void FarHalf() {
    Select(HiddenPen);
    DrawArc(CurveBox::AboutDesign({tx[C], ty[C]}, BaseA, BaseB), DevicePt(E2), DevicePt(E3));
}
void Contours() {
    Line(OutlinePen, DevicePt(S), DevicePt(E2));
    Line(DevicePt(S), DevicePt(E3));
    Line(DevicePt(A), DevicePt(B));
    Line(DevicePt(A), DevicePt(Bfoot));
}
void ConeCastShadow() { PolygonOf(AxisPen, CastBrush, {DevicePt(SStar), DevicePt(F2), DevicePt(F1)}); }
void ConeOwnShadow() {
    Select(OwnEdgePen);
    Select(OwnBrush);
    DrawChord(CurveBox::AboutDesign({tx[C], ty[C]}, BaseA, BaseB), DevicePt(F1), DevicePt(E2));
    PolygonOf({DevicePt(F1), DevicePt(S), DevicePt(E2)});
}
void WhiteBase() {
    Select(ErasePen);
    Select(ColorBrush(White));
    DrawEllipse(CurveBox::AboutDesign({tx[C], ty[C]}, BaseA, BaseB));
}
void LightSignLines() {
    Line(SignPen, DevicePt(L0), DevicePt(Ls));
    Line(DevicePt(L0), DevicePt(Ls1));
}
// The outlines of the finished scene over its shadows.
void Scene3Outlines() {
    Line(BuildPen, DevicePt(A), DevicePt(BStar3));
    NearHalf();
    Contours();
    FarHalf();
    Line(DevicePt(F2), DevicePt(Hid));
    Line(CentrePen, DevicePt(S), DevicePt(C));
}

// The names of the ray s, the source S with its plan, and A and B of the
// third scene, in black.
void Scene3Names() {
    LabelsIn(BlackText, 18, Times, Italic,
             {LabelNear(DevicePt(Ls), 2, -17, "s"), LabelNear(DevicePt(Ls1), 2, 2, "s'"),
              LabelNear(DevicePt(S), -16, -10, "S"), LabelNear(DevicePt(C), 3, -22, "S'"),
              LabelNear(DevicePt(A), -33, 5, "A = A'"), LabelNear(DevicePt(B), -4, -22, "B")});
}

void AxonometryGiven() {
    ComputeAxonometricScene();
    ClearScreen();
    LightSignLines();
    NearHalf();
    Contours();
    FarHalf();
    Line(CentrePen, DevicePt(S), DevicePt(C));
    Dots(BuildPen, ColorBrush(White), {DevicePt(S), DevicePt(C), DevicePt(A), DevicePt(B), DevicePt(Bfoot)}, 2.5);
    Scene3Names();
    LabelsIn(BlackText, 18, Times, Italic, {LabelNear(DevicePt(Bfoot), -4, 4, "B'")});
    Text16_8Page3();
}
void ShadowOfApex() {
    Line(RayPen, DevicePt(S), DevicePt(SStar));
    Line(DevicePt(C), DevicePt(SStar));
    Dots(BuildPen, NoBrush, {DevicePt(S), DevicePt(C), DevicePt(SStar)}, 2.5);
    LabelsIn(BlackText, 18, Times, Italic, {LabelNear(DevicePt(SStar), 8, -10, "S*")});
}
void TangentsFromApexShadow() {
    Line(RayPen, DevicePt(SStar), DevicePt(F1));
    Line(DevicePt(SStar), DevicePt(F2));
    Dots(BuildPen, NoBrush, {DevicePt(SStar)}, 2.5);
}
void OwnShadowGenerator() {
    Line(DevicePt(F1), DevicePt(S));
    Dots({DevicePt(S)}, 2.5);
}
void ShadowOfB() {
    Line(RayPen, DevicePt(B), DevicePt(BStar3));
    Line(DevicePt(Bfoot), DevicePt(BStar3));
    Dots(BuildPen, NoBrush, {DevicePt(Bfoot), DevicePt(B), DevicePt(BStar3)}, 2.5);
    LabelsIn(BlackText, 18, Times, Italic, {LabelNear(DevicePt(BStar3), 8, -10, "B*")});
}
void ShadowOfABOnBase() {
    Line(BuildPen, DevicePt(A), DevicePt(BStar3));
    Dots({DevicePt(A), DevicePt(BStar3)}, 2.5);
}
void AxonometryShadows() {
    Line(ShadowLinePen, DevicePt(A), DevicePt(BStar3));
    ConeCastShadow();
    WhiteBase();
    ConeOwnShadow();
    Scene3Outlines();
    Line(RayPen, DevicePt(SStar), DevicePt(C));
    Line(DevicePt(B), DevicePt(BStar3));
    Select(ColorBrush(White));
    Line(BuildPen, DevicePt(F1), DevicePt(S));
    Dots({DevicePt(A), DevicePt(BStar3), DevicePt(Bfoot), DevicePt(B), DevicePt(BStar3), DevicePt(S), DevicePt(C),
          DevicePt(SStar)},
         2.5);
    LabelsIn(BlackText, 18, Times, Italic,
             {LabelNear(DevicePt(C), 3, -22, "S'"), LabelNear(DevicePt(B), -4, -22, "B")});
}
void PointKStar() {
    Dots(RayPen, ColorBrush(Red), {DevicePt(Foot)}, 2.5);
    Dots({DevicePt(KStar)}, 1.8);
    LabelsIn(BlackText, 18, Times, Italic, {LabelNear(DevicePt(KStar), -6, 5, "K*")});
}
void ReverseRayToK() {
    Line(RayPen, DevicePt(KStar), DevicePt(K));
    Dots({DevicePt(KStar)}, 1.8);
    Dots({DevicePt(K)}, 2.5);
    LabelsIn(BlackText, 18, Times, Italic, {LabelNear(DevicePt(K), 3, -21, "K")});
    PassEntry = Pass;
}
// Steps 35-36, once per pass: the generator through a base point and its
// shadow from S*, then the reverse ray to the point of the shadow on it.
void PassGenerator() {
    const int i = PassEntry;
    Path(BuildPen, {DevicePt(SStar), DevicePt(i), DevicePt(S)});
    Dots({DevicePt(SStar), DevicePt(S)}, 2.5);
}
void PassReverseRay() {
    const int i = PassEntry;
    Line(RayPen, DevicePt(i + 1), DevicePt(i + 2));
    Dots({DevicePt(i + 2)}, 2.5);
    if (PassEntry < LastPass - 1) {
        PassEntry += 3;
        GoToStep(StepIndex - 1);
    }
}
// Step 37: the shadow on the cone, 963 points of integer design
// coordinates: from the base up the generators from 150 to 90.0625
// degrees, then the last pass's point and K.
std::array<POINT, 963> ConeShadowCurve;

void FillShadowCurve() {
    ConeShadowCurve[0] = PixelPoint(d.Stored(Foot));
    for (int k = 1; k <= 960; ++k) {
        const Pt w = BasePoint(150 - 0.0625 * (k - 1));
        const Pt star = d.Stored(SStar), apex = d.Stored(S);
        const Pt v = ::Meet(star, Slope(star, w), d.Stored(A), SegmentSlope);
        const Pt p = ::Meet(v, RaySlope, apex, Slope(apex, w));
        ConeShadowCurve[k] = PixelPoint(p);
    }
    ConeShadowCurve[961] = PixelPoint(d.Stored(LastPass + 2));
    ConeShadowCurve[962] = PixelPoint(d.Stored(K));
}
void ShadowOnConeAxonometry() {
    FillShadowCurve();
    Select(ShadowLinePen);
    DrawPointPathScaled(ConeShadowCurve);
}
void AxonometryFinished() {
    ClearScreen();
    LightSignLines();
    Line(ShadowLinePen, DevicePt(A), DevicePt(BStar3));
    ConeCastShadow();
    WhiteBase();
    ConeOwnShadow();
    Select(ShadowLinePen);
    DrawPointPathScaled(ConeShadowCurve);
    Scene3Outlines();
    Line(RayPen, DevicePt(SStar), DevicePt(C));
    Line(DevicePt(B), DevicePt(BStar3));
    Line(DevicePt(Bfoot), DevicePt(BStar3));
    Line(DevicePt(KStar), DevicePt(K));
    Dots(BuildPen, ColorBrush(White),
         {DevicePt(A), DevicePt(BStar3), DevicePt(Bfoot), DevicePt(B), DevicePt(BStar3), DevicePt(S), DevicePt(C),
          DevicePt(SStar), DevicePt(Foot), DevicePt(K)},
         2.5);
    Scene3Names();
    LabelsIn(BlackText, 18, Times, Italic,
             {LabelNear(DevicePt(KStar), -6, 5, "K*"), LabelNear(DevicePt(K), 3, -21, "K"),
              LabelNear(DevicePt(BStar3), 8, -10, "B*"), LabelNear(DevicePt(SStar), 8, -10, "S*")});
}

// clang-format off
const StepRoutine Steps[] = {
    // the vertical segment
    VerticalSegmentGiven, ShadowPlanOnCone, PointKOnOwnShadowBoundary, PointKFront, FirstSection, FirstSectionPoint,
    SecondSectionPoints, ThirdSection, ThirdSectionPoint, FourthSection, FourthSectionPoint, MirroredPointK,
    ShadowOnConeFront, VerticalSegmentShadow,
    // the segment perpendicular to the frontal plane
    PerpendicularSegmentGiven, RaysOfB, ShadowOfABOnPlanes, ShadowEndsFront, ShadowEndsInPlan, SectionByRayPlane,
    SectionInPlan, EllipseSemiAxis, ShadowEllipse, PerpendicularSegmentShadow, SecondConeOwnShadow,
    SecondConeCastShadow,
    // the segment in general position, in axonometry
    AxonometryGiven, ShadowOfApex, TangentsFromApexShadow, OwnShadowGenerator, ShadowOfB, ShadowOfABOnBase,
    AxonometryShadows, PointKStar, ReverseRayToK, PassGenerator, PassReverseRay, ShadowOnConeAxonometry,
    AxonometryFinished,
};
// clang-format on

}  // namespace

void Illustration16_8() { RunStep(Steps); }
