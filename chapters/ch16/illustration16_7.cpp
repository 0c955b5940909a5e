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

// Entries by the numbers of the construction: P0 is the left end of the
// axis X in every scene; P1, P2 the light sign.  Scene 1: P3 the base
// centre in plan, P4 = K' the apex, P5, P6 the contour tangents' contact
// points, P7, P8 the base ends in the front view (P7.y the apex height,
// P7 = K''), P9 = (K*)1, P10, P11 the contact points of the tangents from
// it, P12 = K*2, P13, P14 the breaks on the axis, P15 where P9-P10 meets
// K'-P5.  Scene 2: P3 = S', P4 = S'' (P4.x, P5.x the base ends), P6 =
// (S*)1, P7, P8 the contact points, P9 = S*2, P10, P11 the breaks.  Scene
// 3 (P20-P29): P20 = C', P21, P22 the sides in the front view (P21.y
// the top), P23 = (C*)1, P24, P25 the tangent points parallel to the ray
// (E' = A', B' = D'), P26, P27 those of the shadow circle, P28 = D*, P29
// where the plan ray through P24 meets the axis.
// clang-format off
enum : int {
    P0, P1, P2, P3, P4, P5, P6, P7, P8, P9, P10, P11, P12, P13, P14, P15,
    P20, P21, P22, P23, P24, P25, P26, P27, P28, P29, PointCount,
};
// clang-format on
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

Pt AxisPointAt(double x) { return {x, d.Y(P0)}; }
Pt AxisBelow(int i) { return AxisPointAt(d.X(i)); }
double AxisCrossingX(int i, int j) {
    const Pt onAxis = IntersectLines({X[i], Y[i]}, d.Slope(i, j), {X[P0], Y[P0]}, 0);
    return onAxis.x;
}
void TangentPoints(int centre, int from, int first, int second) {
    const Crossings tangents = TangentPointsFromPoint({X[centre], Y[centre]}, Radius, {X[from], Y[from]});
    d.Set(first, tangents.a);
    d.Set(second, tangents.b);
}

void RaySign() {
    Line(SignPen, AxisBelow(P1), {d.X(P2), d.Y(P1)});
    Line(AxisBelow(P1), d.At(P2));
}
void SignLabels() {
    LabelsIn(BlackText, 18, Times, Italic, {{d.X(P2), d.Y(P1), 2, -17, "s''"}, LabelNear(d.At(P2), 2, -2, "s'")});
}

// The base circle's arc from `from` to `to`, or its chord when `chord`.
void BaseArc(bool chord, int from, int to) {
    const CurveBox base = CurveBox::AboutDesign({X[P3], Y[P3]}, Radius, Radius);
    chord ? DrawChord(base, d.At(from), d.At(to)) : DrawArc(base, d.At(from), d.At(to));
}

// --------------------------------------------------------- scene 1
void ComputeObliqueCone() {
    const double s = 1.25;
    d.Set(P0, 20, 360);
    d.Set(P1, 60, 330);
    d.Set(P2, 30, 390);
    d.Set(P3, X[P0] + 130 * s, Y[P0] + 75 * s);
    Radius = 50 * s;
    d.Set(P4, X[P3] + 120 * s, Y[P3] + 55 * s);
    TangentPoints(P3, P4, P5, P6);
    Y[P6] -= 2;
    d.Set(P7, X[P3] - Radius, Y[P0] - 180 * s);
    d.Set(P8, X[P3] + Radius, Y[P0]);
    const double kx = X[P4] + (Y[P0] - Y[P7]);
    d.Set(P9, kx, Y[P4] - (kx - X[P4]));
    TangentPoints(P3, P9, P10, P11);
    Y[P11] -= 1;
    Y[P10] -= 2;
    const double rx = X[P4] + (Y[P4] - Y[P0]);
    d.Set(P12, rx, rx - X[P4] + Y[P7]);
    d.Set(P13, AxisCrossingX(P9, P11), Y[P0]);
    d.Set(P14, AxisCrossingX(P9, P10), Y[P0]);
    d.Meet(P15, P9, d.Slope(P9, P10), P4, d.Slope(P4, P5));
}

Pt K2() { return {d.X(P4), d.Y(P7)}; }

void Cone1Outline() {
    Select(OutlinePen);
    BaseArc(false, P5, P6);
    d.Line(P4, P5);
    d.Line(P4, P6);
}

void GivenObliqueCone() {
    SetCaption("    16.7   Тень  конуса,  цилиндра");
    ComputeObliqueCone();
    d.Line(AxisPen, d.Stored(P0), Pt{600, Y[P0]});
    RaySign();
    Cone1Outline();
    Path({AxisBelow(P7), K2(), AxisBelow(P8), AxisBelow(P7)});
    Select(HiddenPen);
    BaseArc(false, P6, P5);
    Line(LinkPen, K2(), MovedBy(K2(), 0, 20));
    Line(d.At(P4), MovedBy(d.At(P4), 0, -20));
    Dots(BuildPen, ColorBrush(White), {d.At(P4), K2()}, 2.5);
    SignLabels();
    LabelsIn(BlackText, 18, Times, Italic, {{d.X(P4), K2().y, -30, -8, "K ''"}, LabelNear(d.At(P4), -6, 4, "K '")});
    Text16_7Page1();
}
void ImaginaryShadowOfK() {
    Line(RayPen, K2(), AxisBelow(P9));
    d.Line(P4, P9);
    Line(LinkPen, d.At(P9), AxisBelow(P9));
    Dots(BuildPen, ColorBrush(White), {AxisBelow(P9), d.At(P9)}, 2.5);
    LabelsIn(BlackText, 18, Times, Italic, {LabelNear(d.At(P9), -10, -24, "(K*)"), {d.X(P9), d.Y(P0), -6, 4, "(K*)"}});
    LabelsIn(BlackText, 13, Times, Regular, {LabelNear(d.At(P9), 7, -14, "1"), {d.X(P9), d.Y(P0), 11, 14, "2"}});
}
void TangentNumbers() {
    LabelsIn(BlackText, 16, Times, Regular, {LabelNear(d.At(P10), -14, -14, "1'"), LabelNear(d.At(P11), -8, 5, "2'")});
}
void TangentsFromShadowOfK() {
    d.Line(BuildPen, P9, P10);
    d.Line(P9, P11);
    Dots(BuildPen, ColorBrush(White), {d.At(P9), d.At(P10), MovedBy(d.At(P11), 0, 0.5)}, 2.5);
    TangentNumbers();
}
void ShadowOfKOnFrontalPlane() {
    Path(LinkPen, {d.At(P9), d.At(P12), AxisBelow(P12)});
    Dots(BuildPen, ColorBrush(White), {d.At(P9), d.At(P12), AxisBelow(P12)}, 2.5);
    LabelsIn(BlackText, 18, Times, Italic, {LabelNear(d.At(P12), -6, -24, "K*"), {d.X(P12), d.Y(P0), -6, 4, "K*"}});
    LabelsIn(BlackText, 13, Times, Regular, {LabelNear(d.At(P12), 7, -14, "2"), {d.X(P12), d.Y(P0), 7, 14, "1"}});
}
void ObliqueConeShadowBreaks() {
    d.Line(BuildPen, P13, P12);
    d.Line(P14, P12);
    d.Dots(BuildPen, ColorBrush(White), {P13, P14, P12}, 2.5);
    LabelsIn(BlackText, 16, Times, Regular, {{d.X(P13), d.Y(P0), -4, -19, "4"}, {d.X(P14), d.Y(P0), -2, 4, "3"}});
}
void ObliqueConeCastShadow() {
    PolygonOf(AxisPen, CastBrush, {d.At(P10), d.At(P14), d.At(P12), d.At(P13), d.At(P11)});
    d.Line(d.Stored(P0), Pt{600, Y[P0]});
    Select(ErasePen);
    Select(ColorBrush(White));
    DrawEllipse(CurveBox::AboutDesign({X[P3], Y[P3]}, Radius, Radius));
    d.Polygon({P5, P6, P4});
    Cone1Outline();
    Select(HiddenPen);
    BaseArc(false, P6, P5);
    d.Line(P10, P15);
    d.Line(BuildPen, P11, P9);
    Dots(BuildPen, ColorBrush(White),
         {d.At(P10), MovedBy(d.At(P11), 0, 0.5), d.At(P13), d.At(P14), d.At(P12), AxisBelow(P9), d.At(P9),
          AxisBelow(P12), d.At(P4)},
         2.5);
    TangentNumbers();
}
void ObliqueConeContourGenerators() {
    d.Line(BuildPen, P11, P4);
    d.Line(HiddenPen, P10, P4);
    Dots(BuildPen, ColorBrush(White), {d.At(P4), d.At(P10), MovedBy(d.At(P11), 0, 0.5)}, 2.5);
}
void ObliqueConeOwnShadowInPlan() {
    Select(OwnEdgePen);
    Select(OwnBrush);
    BaseArc(true, P5, P11);
    d.Polygon({P11, P4, P5});
    Select(HiddenPen);
    BaseArc(false, P6, P5);
    d.Line(P10, P15);
    Select(OutlinePen);
    BaseArc(false, P5, P6);
    d.Line(P5, P4);
    Dots(BuildPen, ColorBrush(White), {d.At(P4), d.At(P10), MovedBy(d.At(P11), 0, 0.5)}, 2.5);
}
void ObliqueConeContoursInFront() {
    Line(LinkPen, d.At(P11), AxisBelow(P11));
    Line(d.At(P10), AxisBelow(P10));
    Line(BuildPen, AxisBelow(P10), K2());
    Line(HiddenPen, AxisBelow(P11), K2());
    Dots(BuildPen, ColorBrush(White), {d.At(P10), MovedBy(d.At(P11), 0, 0.5), K2(), AxisBelow(P11), AxisBelow(P10)},
         2.5);
    LabelsIn(BlackText, 16, Times, Regular, {{d.X(P10), d.Y(P0), -16, 3, "1''"}, {d.X(P11), d.Y(P0), -16, 3, "2''"}});
}
void ObliqueConeOwnShadowInFront() {
    PolygonOf(OwnEdgePen, OwnBrush, {AxisBelow(P10), K2(), AxisBelow(P8)});
    Path(OutlinePen, {K2(), AxisBelow(P8), AxisBelow(P10)});
    Dots(BuildPen, ColorBrush(White), {AxisBelow(P10), K2()}, 2.5);
}

// --------------------------------------------------------- scene 2
void ComputeRightCone() {
    const double s = 1.3;
    d.Set(P0, 20, 340);
    d.Set(P1, 60, 310);
    d.Set(P2, 30, 370);
    d.Set(P3, X[P0] + 130 * s, Y[P0] + 100 * s);
    d.Set(P4, X[P3] - Radius, Y[P0] - 150 * s);
    d.Set(P5, X[P3] + Radius, Y[P0]);
    const double x6 = X[P3] + (Y[P0] - Y[P4]);
    d.Set(P6, x6, Y[P3] - (x6 - X[P3]));
    TangentPoints(P3, P6, P7, P8);
    X[P7] -= 1;
    d.Set(P9, X[P3] + (Y[P6] - Y[P4]), Y[P6]);
    d.Set(P10, AxisCrossingX(P6, P7), Y[P0]);
    d.Set(P11, AxisCrossingX(P6, P8), Y[P0]);
}

Pt ConeApexFront() { return {d.X(P3), d.Y(P4)}; }

void PlanCentreLines2() {
    d.Line(CentrePen, Pt{X[P4] - 5, Y[P3]}, Pt{X[P5] + 5, Y[P3]});
    d.Line(Pt{X[P3], Y[P3] + Radius + 5}, Pt{X[P3], Y[P3] - Radius - 5});
}
void BaseOutline2() {
    Select(OutlinePen);
    d.Circle(P3, Radius);
}

void GivenRightCone() {
    ComputeRightCone();
    ClearScreen();
    d.Line(AxisPen, d.Stored(P0), Pt{790, Y[P0]});
    RaySign();
    BaseOutline2();
    Path({AxisBelow(P4), ConeApexFront(), AxisBelow(P5), AxisBelow(P4)});
    d.Line(CentrePen, Pt{X[P3], Y[P0] + 5}, Pt{X[P3], Y[P4] - 10});
    PlanCentreLines2();
    Dots(BuildPen, ColorBrush(White), {ConeApexFront(), d.At(P3)}, 2.5);
    SignLabels();
    LabelsIn(BlackText, 18, Times, Italic,
             {LabelNear(d.At(P3), -16, 3, "S'"), {d.X(P3), ConeApexFront().y, -24, -8, "S''"}});
    Text16_7Page2();
}
void ImaginaryShadowOfS() {
    d.Line(RayPen, P3, P6);
    Line(ConeApexFront(), AxisBelow(P6));
    Line(LinkPen, AxisBelow(P6), d.At(P6));
    Dots(BuildPen, ColorBrush(White), {d.At(P6), AxisBelow(P6), d.At(P3)}, 2.5);
    LabelsIn(BlackText, 18, Times, Italic, {LabelNear(d.At(P6), -10, -24, "(S*)"), {d.X(P6), d.Y(P0), -6, 4, "(S*)"}});
    LabelsIn(BlackText, 13, Times, Regular, {LabelNear(d.At(P6), 4, -14, "1"), {d.X(P6), d.Y(P0), 8, 14, "2"}});
}
void TangentsFromShadowOfS() {
    d.Line(BuildPen, P7, P6);
    d.Line(P8, P6);
    d.Dots(BuildPen, ColorBrush(White), {P7, P8}, 2.5);
    LabelsIn(BlackText, 16, Times, Regular, {LabelNear(d.At(P7), 7, -4, "2'"), LabelNear(d.At(P8), -16, -11, "1'")});
}
void ShadowOfSOnFrontalPlane() {
    d.Line(LinkPen, P6, P9);
    d.Dots(BuildPen, ColorBrush(White), {P6, P9}, 2.5);
    LabelsIn(BlackText, 18, Times, Italic, {LabelNear(d.At(P9), -5, -24, "S*")});
    LabelsIn(BlackText, 13, Times, Regular, {LabelNear(d.At(P9), 5, -14, "2")});
}
// RightConeShadowBreaks and RightConeShadowEdges draw in the construction
// pen and the white brush that ShadowOfSOnFrontalPlane's marks left.
void RightConeShadowBreaks() {
    d.Dots({P10, P11}, 2.5);
    LabelsIn(BlackText, 16, Times, Regular, {{d.X(P10), d.Y(P0), 0, 3, "4"}, {d.X(P11), d.Y(P0), -7, -18, "3"}});
}
void RightConeShadowEdges() {
    d.Line(P10, P9);
    d.Line(P11, P9);
    d.Dots({P10, P11, P9}, 2.5);
}
void RightConeCastShadow() {
    PolygonOf(AxisPen, CastBrush, {d.At(P8), d.At(P11), d.At(P9), d.At(P10), d.At(P7)});
    d.Line(d.Stored(P0), Pt{790, Y[P0]});
    Select(OutlinePen);
    Select(ColorBrush(White));
    DrawEllipse(CurveBox::AboutDesign({X[P3], Y[P3]}, Radius, Radius));
    PlanCentreLines2();
    d.Line(RayPen, P3, P6);
    d.Line(BuildPen, P6, P11);
    Dots(BuildPen, ColorBrush(White),
         {d.At(P10), d.At(P11), d.At(P9), d.At(P6), AxisBelow(P6), d.At(P7), d.At(P8), d.At(P3)}, 2.5);
    LabelsIn(BlackText, 18, Times, Italic, {LabelNear(d.At(P3), -16, 3, "S'")});
}
void RightConeContourGenerators() {
    d.Line(BuildPen, P7, P3);
    d.Line(P8, P3);
    d.Dots(BuildPen, ColorBrush(White), {P7, P8, P3}, 2.5);
}
void RightConeOwnShadowInPlan() {
    Select(OwnEdgePen);
    Select(OwnBrush);
    DrawPie(CurveBox::AboutDesign({X[P3], Y[P3]}, Radius, Radius), d.At(P7), d.At(P8));
    d.Line(RayPen, P3, P6);
    PlanCentreLines2();
    Select(ColorBrush(White));
    BaseOutline2();
    d.Dots(BuildPen, ColorBrush(White), {P7, P8, P3, P6}, 2.5);
}
void RightConeContoursInFront() {
    Line(LinkPen, d.At(P7), AxisBelow(P7));
    Line(d.At(P8), AxisBelow(P8));
    Line(HiddenPen, AxisBelow(P8), ConeApexFront());
    Line(BuildPen, AxisBelow(P7), ConeApexFront());
    Dots(BuildPen, ColorBrush(White), {d.At(P7), d.At(P8), AxisBelow(P7), AxisBelow(P8), ConeApexFront()}, 2.5);
    LabelsIn(BlackText, 16, Times, Regular, {{d.X(P7), d.Y(P0), -16, 3, "2''"}, {d.X(P8), d.Y(P0), -16, 3, "1''"}});
}
void RightConeOwnShadowInFront() {
    PolygonOf(OwnEdgePen, OwnBrush, {AxisBelow(P7), ConeApexFront(), AxisBelow(P5)});
    Path(OutlinePen, {ConeApexFront(), AxisBelow(P5), AxisBelow(P7)});
    Dots(BuildPen, ColorBrush(White), {ConeApexFront(), AxisBelow(P7)}, 2.5);
}

// --------------------------------------------------------- scene 3
void ComputeCylinder() {
    const double s = 1.25;
    Radius = 50 * s;
    d.Set(P20, X[P0] + 400 * s, Y[P0] + 90 * s);
    d.Set(P21, X[P20] - Radius, Y[P0] - 150 * s);
    d.Set(P22, X[P20] + Radius, Y[P0]);
    const double cStarX = X[P20] + (Y[P0] - Y[P21]);
    d.Set(P23, cStarX, Y[P20] - (cStarX - X[P20]));
    const Crossings tangentsAlongRay = EllipsePointsWithSlope(X[P20], Y[P20], Radius, Radius, -1);
    d.Set(P24, tangentsAlongRay.a.x - 0.5, tangentsAlongRay.a.y - 0.5);
    d.Set(P25, tangentsAlongRay.b.x - 1, tangentsAlongRay.b.y - 1);
    const Crossings shadowTangentsAlongRay = EllipsePointsWithSlope(X[P23], Y[P23], Radius, Radius, -1);
    d.Set(P26, shadowTangentsAlongRay.a.x - 0.5, shadowTangentsAlongRay.a.y - 0.5);
    d.Set(P27, shadowTangentsAlongRay.b.x - 1, shadowTangentsAlongRay.b.y - 1);
    const double dStarX = 1 + X[P25] + (Y[P25] - Y[P0]);
    d.Set(P28, dStarX, dStarX - X[P25] + Y[P21]);
    d.Set(P29, X[P24] + (Y[P24] - Y[P0]), Y[P0]);
}

Pt TopCentreFront() { return {d.X(P20), d.Y(P21)}; }
Pt TopLevelAt(int i) { return {d.X(i), d.Y(P21)}; }
Pt DStar() { return d.At(P28); }

void CylinderViews() {
    Select(OutlinePen);
    d.Circle(P20, Radius);
    Path({AxisBelow(P21), TopLevelAt(P21), TopLevelAt(P22), AxisBelow(P22), AxisBelow(P21)});
}
void CylinderCentreLines() {
    d.Line(CentrePen, Pt{X[P20], Y[P0] + 5}, Pt{X[P20], Y[P21] - 10});
    d.Line(Pt{X[P21] - 10, Y[P20]}, Pt{X[P22] + 5, Y[P20]});
    d.Line(Pt{X[P20], Y[P20] + Radius + 5}, Pt{X[P20], Y[P20] - Radius - 5});
}
void GeneratorMarks() {
    Dots(BuildPen, ColorBrush(White),
         {AxisBelow(P24), AxisBelow(P25), TopLevelAt(P24), TopLevelAt(P25), d.At(P24), d.At(P25)}, 2.5);
}
void CylinderLabels() {
    LabelsIn(BlackText, 18, Times, Italic, {LabelNear(d.At(P20), -20, 4, "C'"), {d.X(P20), d.Y(P21), -24, -20, "C''"}});
}
void TangentLabels() {
    LabelsIn(BlackText, 18, Times, Italic,
             {LabelNear(d.At(P24), -54, -12, "E' = A'"), LabelNear(d.At(P25), 6, -2, "B' = D'")});
}
void GeneratorLabels() {
    LabelsIn(BlackText, 18, Times, Italic,
             {{d.X(P24), d.Y(P0), -22, 3, "A''"},
              {d.X(P25), d.Y(P0), 5, 3, "B''"},
              {d.X(P24), d.Y(P21), -8, -21, "E''"},
              {d.X(P25), d.Y(P21), -5, -21, "D''"}});
}
void DStarLabels() {
    LabelsIn(BlackText, 18, Times, Italic, {LabelNear(d.At(P28), 4, -21, "D*")});
    LabelsIn(BlackText, 13, Times, Regular, {LabelNear(d.At(P28), 17, -11, "2")});
    LabelsIn(BlackText, 16, Times, Regular, {{d.X(P28), d.Y(P0), 7, 3, "1"}});
}

void GivenCylinder() {
    ComputeCylinder();
    CylinderViews();
    CylinderCentreLines();
    Dots(BuildPen, ColorBrush(White), {d.At(P20), TopCentreFront()}, 2.5);
    CylinderLabels();
    WhiteToRightEdge(0, 0, 100);
    Text16_7Page3();
}
// The rays of the top centre and the shadow of the top circle on the
// horizontal plane, wholly imaginary.
void TopCircleShadow() {
    Line(RayPen, TopCentreFront(), AxisBelow(P23));
    d.Line(P20, P23);
    Line(LinkPen, AxisBelow(P23), d.At(P23));
    Path(AxisPen, {AxisBelow(P23), MovedBy(AxisBelow(P23), 15, 40), MovedBy(AxisBelow(P23), 50, 40)});
    Select(BuildPen);
    d.Circle(P23, Radius);
}
void TopCentreLabels() {
    LabelsIn(BlackText, 18, Times, Italic,
             {LabelNear(d.At(P23), -10, -24, "(C*)"), {d.X(P23), d.Y(P0), 20, 16, "(C*)"}});
    LabelsIn(BlackText, 13, Times, Regular, {LabelNear(d.At(P23), 4, -14, "1"), {d.X(P23), d.Y(P0), 33, 26, "2"}});
}
void ImaginaryTopCircleShadow() {
    TopCircleShadow();
    Dots(BuildPen, ColorBrush(White), {d.At(P20), TopCentreFront(), AxisBelow(P23), d.At(P23)}, 2.5);
    TopCentreLabels();
}
void ParallelTangents() {
    d.Line(RayPen, P24, P26);
    d.Line(P25, P27);
}
void RayTangentsToTopCircle() {
    ParallelTangents();
    d.Dots(BuildPen, ColorBrush(White), {P24, P25}, 2.5);
    TangentLabels();
}
void CylinderGenerators() {
    Line(LinkPen, d.At(P24), AxisBelow(P24));
    Line(d.At(P25), AxisBelow(P25));
    Line(HiddenPen, AxisBelow(P24), TopLevelAt(P24));
    Line(BuildPen, AxisBelow(P25), TopLevelAt(P25));
}
void CylinderContourGenerators() {
    CylinderGenerators();
    GeneratorMarks();
    GeneratorLabels();
}
void ShadowOfDOnFrontalPlane() {
    Line(RayPen, TopLevelAt(P25), DStar());
    Line(LinkPen, AxisBelow(P28), DStar());
    Dots(BuildPen, ColorBrush(White), {AxisBelow(P25), AxisBelow(P28), DStar()}, 2.5);
    DStarLabels();
    AngleStep = -29;
    PassAngle = 40;
    Pass = 0;
}

// One point of the top circle at PassAngle half-degrees, in plan, and its
// shadow on the frontal plane (design units).
Pt TopPoint(double angle) {
    const double t = angle * Pi / 360;
    return {X[P20] + Radius * std::cos(t), Y[P20] + Radius * std::sin(t)};
}
Pt FrontShadow(Pt plan) {
    const double x = plan.x + (plan.y - Y[P0]);
    return {x, x - plan.x + Y[P21]};
}
// The construction of one point: links, rays, dots (or all of it again in
// white).
void PointConstruction(bool erase) {
    const Pt plan = scaled.At(PassPlan), front = scaled.At(Pt{PassPlan.x, Y[P21]}), shadow = scaled.At(PassShadow),
             foot = scaled.At(Pt{PassShadow.x, Y[P0]});
    Select(erase ? ErasePen : LinkPen);
    Line(plan, scaled.At(Pt{PassPlan.x, PassPlan.y - 20}));
    Line(front, scaled.At(Pt{PassPlan.x, Y[P21] + 20}));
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
    d.Line(AxisPen, Pt{X[P21] - 10, Y[P0]}, Pt{790, Y[P0]});
    TopCircleShadow();
    ParallelTangents();
    Line(RayPen, TopLevelAt(P25), DStar());
    Line(LinkPen, AxisBelow(P28), DStar());
    CylinderGenerators();
    Dots(RayPen, ColorBrush(Red), {}, 2);
    for (double a = 40; a >= PassAngle; a += AngleStep) scaled.Dots({FrontShadow(TopPoint(a))}, 2);
    CylinderViews();
    Line(BuildPen, AxisBelow(P25), TopLevelAt(P25));
    Dots(BuildPen, ColorBrush(White),
         {AxisBelow(P24), AxisBelow(P25), TopLevelAt(P24), TopLevelAt(P25), d.At(P24), d.At(P25), TopCentreFront(),
          AxisBelow(P28), DStar()},
         2.5);
    TopCentreLabels();
    DStarLabels();
    GeneratorLabels();
    TangentLabels();
    CylinderLabels();
    if (Pass < 6) {
        GoToStep(StepIndex - 1);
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
    CastOutline[0] = PixelPoint(d.Stored(P28));
    PassAngle = 87;
    for (int j = 1; j < ShadowArcPoints; ++j, PassAngle -= 1)
        CastOutline[j] = PixelPoint(FrontShadow(TopPoint(PassAngle)));
    // clang-format off
    const Pt closing[] = {{X[P22], Y[P0]},       {X[P29], Y[P0]},      {X[P24], Y[P24]},
                          {X[P25], Y[P25]},      {X[P28] + 1, Y[P0]}, {X[P28] + 1, Y[P28]}};
    // clang-format on
    for (int k = 0; k < 6; ++k) CastOutline[ShadowArcPoints + k] = PixelPoint(closing[k]);
    Select(BuildPen);
    DrawPointPathScaled(CastOutline.data(), ShadowArcPoints);
    Dots(BuildPen, ColorBrush(White), {d.At(P28), TopCentreFront()}, 2.5);
}
void CylinderCastShadow() {
    WhiteRectPx(scaled.At(Pt{X[P21] - 10, Y[P21] - 20}), PixelPt(ScreenWidth, ScreenHeight));
    Select(AxisPen);
    Select(CastBrush);
    FillPointPathScaled(CastOutline);
    DrawPointPathScaled(CastOutline);
    d.Line(Pt{X[P21] - 10, Y[P0]}, Pt{790, Y[P0]});
    Select(OutlinePen);
    Select(ColorBrush(White));
    DrawEllipse(CurveBox::AboutDesign({X[P20], Y[P20]}, Radius, Radius));
    Path({AxisBelow(P21), TopLevelAt(P21), TopLevelAt(P22), AxisBelow(P22), AxisBelow(P21)});
    CylinderCentreLines();
    Line(HiddenPen, AxisBelow(P24), TopLevelAt(P24));
    Line(RayPen, TopLevelAt(P25), DStar());
    Line(LinkPen, d.At(P24), AxisBelow(P24));
    Line(d.At(P25), AxisBelow(P25));
    Select(ColorBrush(White));
    Line(BuildPen, AxisBelow(P25), TopLevelAt(P25));
    const Pt breakTop = scaled.At(Pt{X[P28] + 1, Y[P28]}), breakFoot = XOfYOf(breakTop, d.At(P0));
    Dots(BuildPen, ColorBrush(White),
         {d.At(P20), TopCentreFront(), d.At(P24), d.At(P25), AxisBelow(P24), AxisBelow(P25), TopLevelAt(P24),
          TopLevelAt(P25), breakFoot, breakTop},
         2.5);
    CylinderLabels();
    DStarLabels();
    GeneratorLabels();
    TangentLabels();
}
void CylinderOwnShadow() {
    PolygonOf(OwnEdgePen, OwnBrush, {AxisBelow(P25), TopLevelAt(P25), TopLevelAt(P22), AxisBelow(P22)});
    Path(OutlinePen, {TopLevelAt(P25), TopLevelAt(P22), AxisBelow(P22), AxisBelow(P25)});
    Line(RayPen, TopLevelAt(P25), DStar());
    Dots(BuildPen, ColorBrush(White), {AxisBelow(P25), TopLevelAt(P25), DStar()}, 2.5);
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
