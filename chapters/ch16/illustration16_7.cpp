// Illustration 16.7: the shadows of a cone and of a cylinder in two views,
// for the standard light.  Scene 1 (steps 0-9): an oblique cone whose
// apex's shadow on the horizontal plane is imaginary; tangents from it
// bound the shadow, which breaks on the axis at 3 and 4 and ends on the
// frontal plane at K*; then the own shadow.  Scene 2 (steps 10-20, after a
// cleared screen): the same for a right cone.  Scene 3 (steps 21-30, beside
// it): a right cylinder, the shadow of its top circle on the frontal plane
// traced point by point (steps 26-27 seven times), then as a curve and
// filled.  Steps 31-35 draw nothing.
#include "chapters/ch16/ch16_6.h"

#include <array>
#include <cmath>

namespace {

constexpr Brush CastBrush = ColorBrush(LightGrey);
constexpr Brush OwnBrush = MidGreyBrush;

// The construction's points, in design units.  AxisLeft is the left end
// of the axis X in every scene; SignStart, SignEnd the light sign.
enum : int {
    AxisLeft,
    SignStart,
    SignEnd,
    // scene 1, the oblique cone with apex K
    KBaseCentre,  // the base centre in plan
    KApex,        // K'
    KRimFirst,    // where the plan outline touches the base
    KRimSecond,
    KBaseLeft,         // the base's ends in the front view; KBaseLeft.y is the
    KBaseRight,        // apex's height (K'' above KApex)
    KShadowImaginary,  // (K*)1
    KTangent1,         // 1', 2': the contact points of the tangents from (K*)1
    KTangent2,
    KShadowFront,  // K*2
    KBreak4,       // the shadow's breaks on the axis, 4 and 3
    KBreak3,
    KHiddenEnd,  // where the tangent (K*)1-1' meets K'-KRimFirst
    // scene 2, the right cone with apex S
    SCentre,           // S'
    SBaseLeft,         // the base's ends in the front view; SBaseLeft.y is the
    SBaseRight,        // apex's height (S'' above SCentre)
    SShadowImaginary,  // (S*)1
    STangent2,         // 2', 1': the contact points of the tangents from (S*)1
    STangent1,
    SShadowFront,  // S*2
    SBreak4,       // the shadow's breaks on the axis, 4 and 3
    SBreak3,
    // scene 3, the right cylinder with top centre C
    CCentre,              // C'
    CLeft,                // the sides in the front view; CLeft.y is the top's
    CRight,               // height
    CShadowImaginary,     // (C*)1
    CTangentE,            // E' = A', B' = D': the top circle's points whose
    CTangentB,            // tangents run along the ray
    CShadowTangentFirst,  // the same points of the shadow circle
    CShadowTangentSecond,
    DStar,        // D*, the shadow of D on the frontal plane
    CRayFootOfE,  // where the plan ray through E' meets the axis
    PointCount,
};
CheckedArray<double, PointCount> X{}, Y{};
const Drawing d(DesignUnitsOnPixels, X, Y);
// The passes' points of scene 3, scaled and not truncated.
const Drawing scaled(DesignUnits, X, Y);

// The base radius, kept from the oblique cone for the right cone and set
// again for the cylinder.
double Radius;  // the cone's base radius (design units)
// Scene 3's passes: the number of the current pass, the angle of the
// top circle's point in half-degrees and the step between passes; the
// current point's plan and its shadow on the frontal plane (design units).
int Pass;
double PassAngle, AngleStep;
Pt PassPlan, PassShadow;

Pt AxisPointAt(double x) { return {x, d.Y(AxisLeft)}; }
Pt AxisBelow(int i) { return AxisPointAt(d.X(i)); }
double AxisCrossingX(int i, int j) {
    const Pt onAxis = IntersectLines({X[i], Y[i]}, d.Slope(i, j), {X[AxisLeft], Y[AxisLeft]}, 0);
    return onAxis.x;
}
void TangentPoints(int centre, int from, int first, int second) {
    const Crossings tangents = TangentPointsFromPoint({X[centre], Y[centre]}, Radius, {X[from], Y[from]});
    d.Set(first, tangents.a);
    d.Set(second, tangents.b);
}

void RaySign() {
    Line(SignPen, AxisBelow(SignStart), {d.X(SignEnd), d.Y(SignStart)});
    Line(AxisBelow(SignStart), d.At(SignEnd));
}
void SignLabels() {
    LabelsIn(BlackText, 18, Times, Italic,
             {{d.X(SignEnd), d.Y(SignStart), 2, -17, "s''"}, LabelNear(d.At(SignEnd), 2, -2, "s'")});
}

// The base circle's arc from `from` to `to`, or its chord when `chord`.
void BaseArc(bool chord, int from, int to) {
    const CurveBox base = CurveBox::AboutDesign({X[KBaseCentre], Y[KBaseCentre]}, Radius, Radius);
    chord ? DrawChord(base, d.At(from), d.At(to)) : DrawArc(base, d.At(from), d.At(to));
}

// --------------------------------------------------------- scene 1
void ComputeObliqueCone() {
    const double s = 1.25;
    d.Set(AxisLeft, 20, 360);
    d.Set(SignStart, 60, 330);
    d.Set(SignEnd, 30, 390);
    d.Set(KBaseCentre, X[AxisLeft] + 130 * s, Y[AxisLeft] + 75 * s);
    Radius = 50 * s;
    d.Set(KApex, X[KBaseCentre] + 120 * s, Y[KBaseCentre] + 55 * s);
    TangentPoints(KBaseCentre, KApex, KRimFirst, KRimSecond);
    Y[KRimSecond] -= 2;
    d.Set(KBaseLeft, X[KBaseCentre] - Radius, Y[AxisLeft] - 180 * s);
    d.Set(KBaseRight, X[KBaseCentre] + Radius, Y[AxisLeft]);
    const double kx = X[KApex] + (Y[AxisLeft] - Y[KBaseLeft]);
    d.Set(KShadowImaginary, kx, Y[KApex] - (kx - X[KApex]));
    TangentPoints(KBaseCentre, KShadowImaginary, KTangent1, KTangent2);
    Y[KTangent2] -= 1;
    Y[KTangent1] -= 2;
    const double rx = X[KApex] + (Y[KApex] - Y[AxisLeft]);
    d.Set(KShadowFront, rx, rx - X[KApex] + Y[KBaseLeft]);
    d.Set(KBreak4, AxisCrossingX(KShadowImaginary, KTangent2), Y[AxisLeft]);
    d.Set(KBreak3, AxisCrossingX(KShadowImaginary, KTangent1), Y[AxisLeft]);
    d.Meet(KHiddenEnd, KShadowImaginary, d.Slope(KShadowImaginary, KTangent1), KApex, d.Slope(KApex, KRimFirst));
}

Pt K2() { return {d.X(KApex), d.Y(KBaseLeft)}; }

void Cone1Outline() {
    Select(OutlinePen);
    BaseArc(false, KRimFirst, KRimSecond);
    d.Line(KApex, KRimFirst);
    d.Line(KApex, KRimSecond);
}

void GivenObliqueCone() {
    SetCaption("    16.7   Тень  конуса,  цилиндра");
    ComputeObliqueCone();
    d.Line(AxisPen, d.Stored(AxisLeft), Pt{600, Y[AxisLeft]});
    RaySign();
    Cone1Outline();
    Path({AxisBelow(KBaseLeft), K2(), AxisBelow(KBaseRight), AxisBelow(KBaseLeft)});
    Select(HiddenPen);
    BaseArc(false, KRimSecond, KRimFirst);
    Line(LinkPen, K2(), MovedBy(K2(), 0, 20));
    Line(d.At(KApex), MovedBy(d.At(KApex), 0, -20));
    Dots(BuildPen, ColorBrush(White), {d.At(KApex), K2()}, 2.5);
    SignLabels();
    LabelsIn(BlackText, 18, Times, Italic, {{d.X(KApex), K2().y, -30, -8, "K''"}, LabelNear(d.At(KApex), -6, 4, "K'")});
    Text16_7Page1();
}
void ImaginaryShadowOfK() {
    Line(RayPen, K2(), AxisBelow(KShadowImaginary));
    d.Line(KApex, KShadowImaginary);
    Line(LinkPen, d.At(KShadowImaginary), AxisBelow(KShadowImaginary));
    Dots(BuildPen, ColorBrush(White), {AxisBelow(KShadowImaginary), d.At(KShadowImaginary)}, 2.5);
    LabelsIn(
        BlackText, 18, Times, Italic,
        {LabelNear(d.At(KShadowImaginary), -10, -24, "(K*)"), {d.X(KShadowImaginary), d.Y(AxisLeft), -6, 4, "(K*)"}});
    LabelsIn(BlackText, 13, Times, Regular,
             {LabelNear(d.At(KShadowImaginary), 7, -14, "1"), {d.X(KShadowImaginary), d.Y(AxisLeft), 11, 14, "2"}});
}
void TangentNumbers() {
    LabelsIn(BlackText, 16, Times, Regular,
             {LabelNear(d.At(KTangent1), -14, -14, "1'"), LabelNear(d.At(KTangent2), -8, 5, "2'")});
}
void TangentsFromShadowOfK() {
    d.Line(BuildPen, KShadowImaginary, KTangent1);
    d.Line(KShadowImaginary, KTangent2);
    Dots(BuildPen, ColorBrush(White), {d.At(KShadowImaginary), d.At(KTangent1), MovedBy(d.At(KTangent2), 0, 0.5)}, 2.5);
    TangentNumbers();
}
void ShadowOfKOnFrontalPlane() {
    Path(LinkPen, {d.At(KShadowImaginary), d.At(KShadowFront), AxisBelow(KShadowFront)});
    Dots(BuildPen, ColorBrush(White), {d.At(KShadowImaginary), d.At(KShadowFront), AxisBelow(KShadowFront)}, 2.5);
    LabelsIn(BlackText, 18, Times, Italic,
             {LabelNear(d.At(KShadowFront), -6, -24, "K*"), {d.X(KShadowFront), d.Y(AxisLeft), -6, 4, "K*"}});
    LabelsIn(BlackText, 13, Times, Regular,
             {LabelNear(d.At(KShadowFront), 7, -14, "2"), {d.X(KShadowFront), d.Y(AxisLeft), 7, 14, "1"}});
}
void ObliqueConeShadowBreaks() {
    d.Line(BuildPen, KBreak4, KShadowFront);
    d.Line(KBreak3, KShadowFront);
    d.Dots(BuildPen, ColorBrush(White), {KBreak4, KBreak3, KShadowFront}, 2.5);
    LabelsIn(BlackText, 16, Times, Regular,
             {{d.X(KBreak4), d.Y(AxisLeft), -4, -19, "4"}, {d.X(KBreak3), d.Y(AxisLeft), -2, 4, "3"}});
}
void ObliqueConeCastShadow() {
    PolygonOf(AxisPen, CastBrush, {d.At(KTangent1), d.At(KBreak3), d.At(KShadowFront), d.At(KBreak4), d.At(KTangent2)});
    d.Line(d.Stored(AxisLeft), Pt{600, Y[AxisLeft]});
    Select(ErasePen);
    Select(ColorBrush(White));
    DrawEllipse(CurveBox::AboutDesign({X[KBaseCentre], Y[KBaseCentre]}, Radius, Radius));
    d.Polygon({KRimFirst, KRimSecond, KApex});
    Cone1Outline();
    Select(HiddenPen);
    BaseArc(false, KRimSecond, KRimFirst);
    d.Line(KTangent1, KHiddenEnd);
    d.Line(BuildPen, KTangent2, KShadowImaginary);
    Dots(BuildPen, ColorBrush(White),
         {d.At(KTangent1), MovedBy(d.At(KTangent2), 0, 0.5), d.At(KBreak4), d.At(KBreak3), d.At(KShadowFront),
          AxisBelow(KShadowImaginary), d.At(KShadowImaginary), AxisBelow(KShadowFront), d.At(KApex)},
         2.5);
    TangentNumbers();
}
void ObliqueConeContourGenerators() {
    d.Line(BuildPen, KTangent2, KApex);
    d.Line(HiddenPen, KTangent1, KApex);
    Dots(BuildPen, ColorBrush(White), {d.At(KApex), d.At(KTangent1), MovedBy(d.At(KTangent2), 0, 0.5)}, 2.5);
}
void ObliqueConeOwnShadowInPlan() {
    Select(OwnEdgePen);
    Select(OwnBrush);
    BaseArc(true, KRimFirst, KTangent2);
    d.Polygon({KTangent2, KApex, KRimFirst});
    Select(HiddenPen);
    BaseArc(false, KRimSecond, KRimFirst);
    d.Line(KTangent1, KHiddenEnd);
    Select(OutlinePen);
    BaseArc(false, KRimFirst, KRimSecond);
    d.Line(KRimFirst, KApex);
    Dots(BuildPen, ColorBrush(White), {d.At(KApex), d.At(KTangent1), MovedBy(d.At(KTangent2), 0, 0.5)}, 2.5);
}
void ObliqueConeContoursInFront() {
    Line(LinkPen, d.At(KTangent2), AxisBelow(KTangent2));
    Line(d.At(KTangent1), AxisBelow(KTangent1));
    Line(BuildPen, AxisBelow(KTangent1), K2());
    Line(HiddenPen, AxisBelow(KTangent2), K2());
    Dots(BuildPen, ColorBrush(White),
         {d.At(KTangent1), MovedBy(d.At(KTangent2), 0, 0.5), K2(), AxisBelow(KTangent2), AxisBelow(KTangent1)}, 2.5);
    LabelsIn(BlackText, 16, Times, Regular,
             {{d.X(KTangent1), d.Y(AxisLeft), -16, 3, "1''"}, {d.X(KTangent2), d.Y(AxisLeft), -16, 3, "2''"}});
}
void ObliqueConeOwnShadowInFront() {
    PolygonOf(OwnEdgePen, OwnBrush, {AxisBelow(KTangent1), K2(), AxisBelow(KBaseRight)});
    Path(OutlinePen, {K2(), AxisBelow(KBaseRight), AxisBelow(KTangent1)});
    Dots(BuildPen, ColorBrush(White), {AxisBelow(KTangent1), K2()}, 2.5);
}

// --------------------------------------------------------- scene 2
void ComputeRightCone() {
    const double s = 1.3;
    d.Set(AxisLeft, 20, 340);
    d.Set(SignStart, 60, 310);
    d.Set(SignEnd, 30, 370);
    d.Set(SCentre, X[AxisLeft] + 130 * s, Y[AxisLeft] + 100 * s);
    d.Set(SBaseLeft, X[SCentre] - Radius, Y[AxisLeft] - 150 * s);
    d.Set(SBaseRight, X[SCentre] + Radius, Y[AxisLeft]);
    const double sStarX = X[SCentre] + (Y[AxisLeft] - Y[SBaseLeft]);
    d.Set(SShadowImaginary, sStarX, Y[SCentre] - (sStarX - X[SCentre]));
    TangentPoints(SCentre, SShadowImaginary, STangent2, STangent1);
    X[STangent2] -= 1;
    d.Set(SShadowFront, X[SCentre] + (Y[SShadowImaginary] - Y[SBaseLeft]), Y[SShadowImaginary]);
    d.Set(SBreak4, AxisCrossingX(SShadowImaginary, STangent2), Y[AxisLeft]);
    d.Set(SBreak3, AxisCrossingX(SShadowImaginary, STangent1), Y[AxisLeft]);
}

Pt ConeApexFront() { return {d.X(SCentre), d.Y(SBaseLeft)}; }

void PlanCentreLines2() {
    d.Line(CentrePen, Pt{X[SBaseLeft] - 5, Y[SCentre]}, Pt{X[SBaseRight] + 5, Y[SCentre]});
    d.Line(Pt{X[SCentre], Y[SCentre] + Radius + 5}, Pt{X[SCentre], Y[SCentre] - Radius - 5});
}
void BaseOutline2() {
    Select(OutlinePen);
    d.Circle(SCentre, Radius);
}

void GivenRightCone() {
    ComputeRightCone();
    ClearScreen();
    d.Line(AxisPen, d.Stored(AxisLeft), Pt{790, Y[AxisLeft]});
    RaySign();
    BaseOutline2();
    Path({AxisBelow(SBaseLeft), ConeApexFront(), AxisBelow(SBaseRight), AxisBelow(SBaseLeft)});
    d.Line(CentrePen, Pt{X[SCentre], Y[AxisLeft] + 5}, Pt{X[SCentre], Y[SBaseLeft] - 10});
    PlanCentreLines2();
    Dots(BuildPen, ColorBrush(White), {ConeApexFront(), d.At(SCentre)}, 2.5);
    SignLabels();
    LabelsIn(BlackText, 18, Times, Italic,
             {LabelNear(d.At(SCentre), -16, 3, "S'"), {d.X(SCentre), ConeApexFront().y, -24, -8, "S''"}});
    Text16_7Page2();
}
void ImaginaryShadowOfS() {
    d.Line(RayPen, SCentre, SShadowImaginary);
    Line(ConeApexFront(), AxisBelow(SShadowImaginary));
    Line(LinkPen, AxisBelow(SShadowImaginary), d.At(SShadowImaginary));
    Dots(BuildPen, ColorBrush(White), {d.At(SShadowImaginary), AxisBelow(SShadowImaginary), d.At(SCentre)}, 2.5);
    LabelsIn(
        BlackText, 18, Times, Italic,
        {LabelNear(d.At(SShadowImaginary), -10, -24, "(S*)"), {d.X(SShadowImaginary), d.Y(AxisLeft), -6, 4, "(S*)"}});
    LabelsIn(BlackText, 13, Times, Regular,
             {LabelNear(d.At(SShadowImaginary), 4, -14, "1"), {d.X(SShadowImaginary), d.Y(AxisLeft), 8, 14, "2"}});
}
void TangentsFromShadowOfS() {
    d.Line(BuildPen, STangent2, SShadowImaginary);
    d.Line(STangent1, SShadowImaginary);
    d.Dots(BuildPen, ColorBrush(White), {STangent2, STangent1}, 2.5);
    LabelsIn(BlackText, 16, Times, Regular,
             {LabelNear(d.At(STangent2), 7, -4, "2'"), LabelNear(d.At(STangent1), -16, -11, "1'")});
}
void ShadowOfSOnFrontalPlane() {
    d.Line(LinkPen, SShadowImaginary, SShadowFront);
    d.Dots(BuildPen, ColorBrush(White), {SShadowImaginary, SShadowFront}, 2.5);
    LabelsIn(BlackText, 18, Times, Italic, {LabelNear(d.At(SShadowFront), -5, -24, "S*")});
    LabelsIn(BlackText, 13, Times, Regular, {LabelNear(d.At(SShadowFront), 5, -14, "2")});
}
// RightConeShadowBreaks and RightConeShadowEdges draw in the construction
// pen and the white brush that ShadowOfSOnFrontalPlane's marks left.
void RightConeShadowBreaks() {
    d.Dots({SBreak4, SBreak3}, 2.5);
    LabelsIn(BlackText, 16, Times, Regular,
             {{d.X(SBreak4), d.Y(AxisLeft), 0, 3, "4"}, {d.X(SBreak3), d.Y(AxisLeft), -7, -18, "3"}});
}
void RightConeShadowEdges() {
    d.Line(SBreak4, SShadowFront);
    d.Line(SBreak3, SShadowFront);
    d.Dots({SBreak4, SBreak3, SShadowFront}, 2.5);
}
void RightConeCastShadow() {
    PolygonOf(AxisPen, CastBrush, {d.At(STangent1), d.At(SBreak3), d.At(SShadowFront), d.At(SBreak4), d.At(STangent2)});
    d.Line(d.Stored(AxisLeft), Pt{790, Y[AxisLeft]});
    Select(OutlinePen);
    Select(ColorBrush(White));
    DrawEllipse(CurveBox::AboutDesign({X[SCentre], Y[SCentre]}, Radius, Radius));
    PlanCentreLines2();
    d.Line(RayPen, SCentre, SShadowImaginary);
    d.Line(BuildPen, SShadowImaginary, SBreak3);
    Dots(BuildPen, ColorBrush(White),
         {d.At(SBreak4), d.At(SBreak3), d.At(SShadowFront), d.At(SShadowImaginary), AxisBelow(SShadowImaginary),
          d.At(STangent2), d.At(STangent1), d.At(SCentre)},
         2.5);
    LabelsIn(BlackText, 18, Times, Italic, {LabelNear(d.At(SCentre), -16, 3, "S'")});
}
void RightConeContourGenerators() {
    d.Line(BuildPen, STangent2, SCentre);
    d.Line(STangent1, SCentre);
    d.Dots(BuildPen, ColorBrush(White), {STangent2, STangent1, SCentre}, 2.5);
}
void RightConeOwnShadowInPlan() {
    Select(OwnEdgePen);
    Select(OwnBrush);
    DrawPie(CurveBox::AboutDesign({X[SCentre], Y[SCentre]}, Radius, Radius), d.At(STangent2), d.At(STangent1));
    d.Line(RayPen, SCentre, SShadowImaginary);
    PlanCentreLines2();
    Select(ColorBrush(White));
    BaseOutline2();
    d.Dots(BuildPen, ColorBrush(White), {STangent2, STangent1, SCentre, SShadowImaginary}, 2.5);
}
void RightConeContoursInFront() {
    Line(LinkPen, d.At(STangent2), AxisBelow(STangent2));
    Line(d.At(STangent1), AxisBelow(STangent1));
    Line(HiddenPen, AxisBelow(STangent1), ConeApexFront());
    Line(BuildPen, AxisBelow(STangent2), ConeApexFront());
    Dots(BuildPen, ColorBrush(White),
         {d.At(STangent2), d.At(STangent1), AxisBelow(STangent2), AxisBelow(STangent1), ConeApexFront()}, 2.5);
    LabelsIn(BlackText, 16, Times, Regular,
             {{d.X(STangent2), d.Y(AxisLeft), -16, 3, "2''"}, {d.X(STangent1), d.Y(AxisLeft), -16, 3, "1''"}});
}
void RightConeOwnShadowInFront() {
    PolygonOf(OwnEdgePen, OwnBrush, {AxisBelow(STangent2), ConeApexFront(), AxisBelow(SBaseRight)});
    Path(OutlinePen, {ConeApexFront(), AxisBelow(SBaseRight), AxisBelow(STangent2)});
    Dots(BuildPen, ColorBrush(White), {ConeApexFront(), AxisBelow(STangent2)}, 2.5);
}

// --------------------------------------------------------- scene 3
void ComputeCylinder() {
    const double s = 1.25;
    Radius = 50 * s;
    d.Set(CCentre, X[AxisLeft] + 400 * s, Y[AxisLeft] + 90 * s);
    d.Set(CLeft, X[CCentre] - Radius, Y[AxisLeft] - 150 * s);
    d.Set(CRight, X[CCentre] + Radius, Y[AxisLeft]);
    const double cStarX = X[CCentre] + (Y[AxisLeft] - Y[CLeft]);
    d.Set(CShadowImaginary, cStarX, Y[CCentre] - (cStarX - X[CCentre]));
    const Crossings tangentsAlongRay = EllipsePointsWithSlope(X[CCentre], Y[CCentre], Radius, Radius, -1);
    d.Set(CTangentE, tangentsAlongRay.a.x - 0.5, tangentsAlongRay.a.y - 0.5);
    d.Set(CTangentB, tangentsAlongRay.b.x - 1, tangentsAlongRay.b.y - 1);
    const Crossings shadowTangentsAlongRay = EllipsePointsWithSlope(X[CShadowImaginary], Y[CShadowImaginary], Radius,
                                                                    Radius, -1);
    d.Set(CShadowTangentFirst, shadowTangentsAlongRay.a.x - 0.5, shadowTangentsAlongRay.a.y - 0.5);
    d.Set(CShadowTangentSecond, shadowTangentsAlongRay.b.x - 1, shadowTangentsAlongRay.b.y - 1);
    const double dStarX = 1 + X[CTangentB] + (Y[CTangentB] - Y[AxisLeft]);
    d.Set(DStar, dStarX, dStarX - X[CTangentB] + Y[CLeft]);
    d.Set(CRayFootOfE, X[CTangentE] + (Y[CTangentE] - Y[AxisLeft]), Y[AxisLeft]);
}

Pt TopCentreFront() { return {d.X(CCentre), d.Y(CLeft)}; }
Pt TopLevelAt(int i) { return {d.X(i), d.Y(CLeft)}; }

void CylinderViews() {
    Select(OutlinePen);
    d.Circle(CCentre, Radius);
    Path({AxisBelow(CLeft), TopLevelAt(CLeft), TopLevelAt(CRight), AxisBelow(CRight), AxisBelow(CLeft)});
}
void CylinderCentreLines() {
    d.Line(CentrePen, Pt{X[CCentre], Y[AxisLeft] + 5}, Pt{X[CCentre], Y[CLeft] - 10});
    d.Line(Pt{X[CLeft] - 10, Y[CCentre]}, Pt{X[CRight] + 5, Y[CCentre]});
    d.Line(Pt{X[CCentre], Y[CCentre] + Radius + 5}, Pt{X[CCentre], Y[CCentre] - Radius - 5});
}
void GeneratorMarks() {
    Dots(BuildPen, ColorBrush(White),
         {AxisBelow(CTangentE), AxisBelow(CTangentB), TopLevelAt(CTangentE), TopLevelAt(CTangentB), d.At(CTangentE),
          d.At(CTangentB)},
         2.5);
}
void CylinderLabels() {
    LabelsIn(BlackText, 18, Times, Italic,
             {LabelNear(d.At(CCentre), -20, 4, "C'"), {d.X(CCentre), d.Y(CLeft), -24, -20, "C''"}});
}
void TangentLabels() {
    LabelsIn(BlackText, 18, Times, Italic,
             {LabelNear(d.At(CTangentE), -54, -12, "E' = A'"), LabelNear(d.At(CTangentB), 6, -2, "B' = D'")});
}
void GeneratorLabels() {
    LabelsIn(BlackText, 18, Times, Italic,
             {{d.X(CTangentE), d.Y(AxisLeft), -22, 3, "A''"},
              {d.X(CTangentB), d.Y(AxisLeft), 5, 3, "B''"},
              {d.X(CTangentE), d.Y(CLeft), -8, -21, "E''"},
              {d.X(CTangentB), d.Y(CLeft), -5, -21, "D''"}});
}
void DStarLabels() {
    LabelsIn(BlackText, 18, Times, Italic, {LabelNear(d.At(DStar), 4, -21, "D*")});
    LabelsIn(BlackText, 13, Times, Regular, {LabelNear(d.At(DStar), 17, -11, "2")});
    LabelsIn(BlackText, 16, Times, Regular, {{d.X(DStar), d.Y(AxisLeft), 7, 3, "1"}});
}

void GivenCylinder() {
    ComputeCylinder();
    CylinderViews();
    CylinderCentreLines();
    Dots(BuildPen, ColorBrush(White), {d.At(CCentre), TopCentreFront()}, 2.5);
    CylinderLabels();
    WhiteToRightEdge(0, 0, 100);
    Text16_7Page3();
}
// The rays of the top centre and the shadow of the top circle on the
// horizontal plane, wholly imaginary.
void TopCircleShadow() {
    Line(RayPen, TopCentreFront(), AxisBelow(CShadowImaginary));
    d.Line(CCentre, CShadowImaginary);
    Line(LinkPen, AxisBelow(CShadowImaginary), d.At(CShadowImaginary));
    Path(AxisPen, {AxisBelow(CShadowImaginary), MovedBy(AxisBelow(CShadowImaginary), 15, 40),
                   MovedBy(AxisBelow(CShadowImaginary), 50, 40)});
    Select(BuildPen);
    d.Circle(CShadowImaginary, Radius);
}
void TopCentreLabels() {
    LabelsIn(
        BlackText, 18, Times, Italic,
        {LabelNear(d.At(CShadowImaginary), -10, -24, "(C*)"), {d.X(CShadowImaginary), d.Y(AxisLeft), 20, 16, "(C*)"}});
    LabelsIn(BlackText, 13, Times, Regular,
             {LabelNear(d.At(CShadowImaginary), 4, -14, "1"), {d.X(CShadowImaginary), d.Y(AxisLeft), 33, 26, "2"}});
}
void ImaginaryTopCircleShadow() {
    TopCircleShadow();
    Dots(BuildPen, ColorBrush(White),
         {d.At(CCentre), TopCentreFront(), AxisBelow(CShadowImaginary), d.At(CShadowImaginary)}, 2.5);
    TopCentreLabels();
}
void ParallelTangents() {
    d.Line(RayPen, CTangentE, CShadowTangentFirst);
    d.Line(CTangentB, CShadowTangentSecond);
}
void RayTangentsToTopCircle() {
    ParallelTangents();
    d.Dots(BuildPen, ColorBrush(White), {CTangentE, CTangentB}, 2.5);
    TangentLabels();
}
void CylinderGenerators() {
    Line(LinkPen, d.At(CTangentE), AxisBelow(CTangentE));
    Line(d.At(CTangentB), AxisBelow(CTangentB));
    Line(HiddenPen, AxisBelow(CTangentE), TopLevelAt(CTangentE));
    Line(BuildPen, AxisBelow(CTangentB), TopLevelAt(CTangentB));
}
void CylinderContourGenerators() {
    CylinderGenerators();
    GeneratorMarks();
    GeneratorLabels();
}
void ShadowOfDOnFrontalPlane() {
    Line(RayPen, TopLevelAt(CTangentB), d.At(DStar));
    Line(LinkPen, AxisBelow(DStar), d.At(DStar));
    Dots(BuildPen, ColorBrush(White), {AxisBelow(CTangentB), AxisBelow(DStar), d.At(DStar)}, 2.5);
    DStarLabels();
    AngleStep = -29;
    PassAngle = 40;
    Pass = 0;
}

// One point of the top circle at PassAngle half-degrees, in plan, and its
// shadow on the frontal plane (design units).
Pt TopPoint(double angle) {
    const double t = angle * Pi / 360;
    return {X[CCentre] + Radius * std::cos(t), Y[CCentre] + Radius * std::sin(t)};
}
Pt FrontShadow(Pt plan) {
    const double x = plan.x + (plan.y - Y[AxisLeft]);
    return {x, x - plan.x + Y[CLeft]};
}
// The construction of one point: links, rays, dots (or all of it again in
// white).
void PointConstruction(bool erase) {
    const Pt plan = scaled.At(PassPlan), front = scaled.At(Pt{PassPlan.x, Y[CLeft]}), shadow = scaled.At(PassShadow),
             foot = scaled.At(Pt{PassShadow.x, Y[AxisLeft]});
    Select(erase ? ErasePen : LinkPen);
    Line(plan, scaled.At(Pt{PassPlan.x, PassPlan.y - 20}));
    Line(front, scaled.At(Pt{PassPlan.x, Y[CLeft] + 20}));
    Line(foot, shadow);
    Select(erase ? ErasePen : RayPen);
    Select(erase ? ColorBrush(White) : ColorBrush(Red));
    Line(plan, foot);
    Line(front, shadow);
    Dots({plan, front}, 2);
    if (!erase) Dots({shadow}, 2);
}
void TopPointShadow() {
    const Pt w = TopPoint(PassAngle), shadow = FrontShadow(w);
    PassPlan = w;
    PassShadow = shadow;
    PointConstruction(false);
}
// Paints the point's construction out, draws again what the white lines
// crossed (the axis, the rays, links and generators of the scene, the
// shadow points found so far) and the cylinder, then sends the next press
// back to TopPointShadow for the next point while points are left.
void TopPointShadowKept() {
    PointConstruction(true);
    d.Line(AxisPen, Pt{X[CLeft] - 10, Y[AxisLeft]}, Pt{790, Y[AxisLeft]});
    TopCircleShadow();
    ParallelTangents();
    Line(RayPen, TopLevelAt(CTangentB), d.At(DStar));
    Line(LinkPen, AxisBelow(DStar), d.At(DStar));
    CylinderGenerators();
    Dots(RayPen, ColorBrush(Red), {}, 2);
    for (double a = 40; a >= PassAngle; a += AngleStep) scaled.Dots({FrontShadow(TopPoint(a))}, 2);
    CylinderViews();
    Line(BuildPen, AxisBelow(CTangentB), TopLevelAt(CTangentB));
    Dots(BuildPen, ColorBrush(White),
         {AxisBelow(CTangentE), AxisBelow(CTangentB), TopLevelAt(CTangentE), TopLevelAt(CTangentB), d.At(CTangentE),
          d.At(CTangentB), TopCentreFront(), AxisBelow(DStar), d.At(DStar)},
         2.5);
    TopCentreLabels();
    DStarLabels();
    GeneratorLabels();
    TangentLabels();
    CylinderLabels();
    if (Pass < 6) {
        GoToStep(TopPointShadow);
        PassAngle += AngleStep;
        ++Pass;
    }
}
// The outline of the whole cast shadow of scene 3 (design units,
// truncated): the shadow of the top circle on the frontal plane, its first
// ShadowArcPoints points from D* to the right side, then the corners that
// close it.
constexpr int ShadowArcPoints = 248;
std::array<POINT, ShadowArcPoints + 6> CastOutline;

// The shadow of the top circle on the frontal plane, from D* to the right
// side, and the outline of the whole cast shadow.
void TopCircleShadowOnFrontalPlane() {
    CastOutline[0] = PixelPoint(d.Stored(DStar));
    PassAngle = 87;
    for (int j = 1; j < ShadowArcPoints; ++j, PassAngle -= 1)
        CastOutline[j] = PixelPoint(FrontShadow(TopPoint(PassAngle)));
    // clang-format off
    const Pt closing[] = {{X[CRight], Y[AxisLeft]},       {X[CRayFootOfE], Y[AxisLeft]},      {X[CTangentE], Y[CTangentE]},
                          {X[CTangentB], Y[CTangentB]},      {X[DStar] + 1, Y[AxisLeft]}, {X[DStar] + 1, Y[DStar]}};
    // clang-format on
    for (int k = 0; k < 6; ++k) CastOutline[ShadowArcPoints + k] = PixelPoint(closing[k]);
    Select(BuildPen);
    DrawPointPathScaled(CastOutline.data(), ShadowArcPoints);
    Dots(BuildPen, ColorBrush(White), {d.At(DStar), TopCentreFront()}, 2.5);
}
void CylinderCastShadow() {
    WhiteRectPx(scaled.At(Pt{X[CLeft] - 10, Y[CLeft] - 20}), PixelPt(ScreenWidth, ScreenHeight));
    Select(AxisPen);
    Select(CastBrush);
    FillPointPathScaled(CastOutline);
    DrawPointPathScaled(CastOutline);
    d.Line(Pt{X[CLeft] - 10, Y[AxisLeft]}, Pt{790, Y[AxisLeft]});
    Select(OutlinePen);
    Select(ColorBrush(White));
    DrawEllipse(CurveBox::AboutDesign({X[CCentre], Y[CCentre]}, Radius, Radius));
    Path({AxisBelow(CLeft), TopLevelAt(CLeft), TopLevelAt(CRight), AxisBelow(CRight), AxisBelow(CLeft)});
    CylinderCentreLines();
    Line(HiddenPen, AxisBelow(CTangentE), TopLevelAt(CTangentE));
    Line(RayPen, TopLevelAt(CTangentB), d.At(DStar));
    Line(LinkPen, d.At(CTangentE), AxisBelow(CTangentE));
    Line(d.At(CTangentB), AxisBelow(CTangentB));
    Select(ColorBrush(White));
    Line(BuildPen, AxisBelow(CTangentB), TopLevelAt(CTangentB));
    const Pt breakTop = scaled.At(Pt{X[DStar] + 1, Y[DStar]}), breakFoot = XOfYOf(breakTop, d.At(AxisLeft));
    Dots(BuildPen, ColorBrush(White),
         {d.At(CCentre), TopCentreFront(), d.At(CTangentE), d.At(CTangentB), AxisBelow(CTangentE), AxisBelow(CTangentB),
          TopLevelAt(CTangentE), TopLevelAt(CTangentB), breakFoot, breakTop},
         2.5);
    CylinderLabels();
    DStarLabels();
    GeneratorLabels();
    TangentLabels();
}
void CylinderOwnShadow() {
    PolygonOf(OwnEdgePen, OwnBrush,
              {AxisBelow(CTangentB), TopLevelAt(CTangentB), TopLevelAt(CRight), AxisBelow(CRight)});
    Path(OutlinePen, {TopLevelAt(CTangentB), TopLevelAt(CRight), AxisBelow(CRight), AxisBelow(CTangentB)});
    Line(RayPen, TopLevelAt(CTangentB), d.At(DStar));
    Dots(BuildPen, ColorBrush(White), {AxisBelow(CTangentB), TopLevelAt(CTangentB), d.At(DStar)}, 2.5);
}

// clang-format off
const StepRoutine Steps[] = {
    // an oblique cone
    GivenObliqueCone, ImaginaryShadowOfK, TangentsFromShadowOfK, ShadowOfKOnFrontalPlane, ObliqueConeShadowBreaks,
    ObliqueConeCastShadow, ObliqueConeContourGenerators, ObliqueConeOwnShadowInPlan, ObliqueConeContoursInFront,
    ObliqueConeOwnShadowInFront,
    // a right cone
    GivenRightCone, ImaginaryShadowOfS, TangentsFromShadowOfS, ShadowOfSOnFrontalPlane, RightConeShadowBreaks,
    RightConeShadowEdges, RightConeCastShadow, RightConeContourGenerators, RightConeOwnShadowInPlan,
    RightConeContoursInFront, RightConeOwnShadowInFront,
    // a right cylinder; TopPointShadow and TopPointShadowKept take seven
    // points in turn
    GivenCylinder, ImaginaryTopCircleShadow, RayTangentsToTopCircle, CylinderContourGenerators,
    ShadowOfDOnFrontalPlane, TopPointShadow, TopPointShadowKept, TopCircleShadowOnFrontalPlane,
    CylinderCastShadow, CylinderOwnShadow,
    nullptr, nullptr, nullptr, nullptr, nullptr,
};
// clang-format on

}  // namespace

void Illustration16_7() { RunStep(Steps); }
