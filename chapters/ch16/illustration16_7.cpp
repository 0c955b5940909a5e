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

const Drawing d(DesignUnits);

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
// 3 (entries 20-29): P20 = C', P21, P22 the sides in the front view (P21.y
// the top), P23 = (C*)1, P24, P25 the tangent points parallel to the ray
// (E' = A', B' = D'), P26, P27 those of the shadow circle, P28 = D*, P29
// where the plan ray through P24 meets the axis.
enum : int { P0, P1, P2, P3, P4, P5, P6, P7, P8, P9, P10, P11, P12, P13, P14, P15 };
enum : int { P20 = 20, P21, P22, P23, P24, P25, P26, P27, P28, P29 };

// The base radius, kept from step 0 for the second cone and set again at
// step 21.
double Radius;  // the cone's base radius (design units)
// Scene 3's passes: the number of the current pass, the angle of the
// top circle's point in half-degrees and the step between passes; the
// current point's plan and its shadow on the frontal plane (design units).
int Pass;
double PassAngle, AngleStep;
Pt PassPlan, PassShadow;

Pt AxisPointAt(double x) { return {x, DevicePt(P0).y}; }
Pt AxisBelow(int i) { return AxisPointAt(DevicePt(i).x); }
double AxisCrossingX(int i, int j) {
    const Pt onAxis = IntersectLines({tx[i], ty[i]}, d.Slope(i, j), {tx[P0], ty[P0]}, 0);
    return onAxis.x;
}
void TangentPoints(int centre, int from, int first, int second) {
    const Crossings tangents = TangentPointsFromPoint({tx[centre], ty[centre]}, Radius, {tx[from], ty[from]});
    d.Set(first, tangents.a);
    d.Set(second, tangents.b);
}

void RaySign() {
    Line(SignPen, AxisBelow(P1), {DevicePt(P2).x, DevicePt(P1).y});
    Line(AxisBelow(P1), DevicePt(P2));
}
void SignLabels() {
    LabelsIn(BlackText, 18, Times, Italic,
             {{DevicePt(P2).x, DevicePt(P1).y, 2, -17, "s''"}, LabelNear(DevicePt(P2), 2, -2, "s'")});
}

// The base circle's arc from `from` to `to`, or its chord when `chord`.
void BaseArc(bool chord, int from, int to) {
    const CurveBox base = CurveBox::AboutDesign({tx[P3], ty[P3]}, Radius, Radius);
    chord ? DrawChord(base, DevicePt(from), DevicePt(to)) : DrawArc(base, DevicePt(from), DevicePt(to));
}

// --------------------------------------------------------- scene 1
void ComputeObliqueCone() {
    const double s = 1.25;
    d.Set(P0, 20, 360);
    d.Set(P1, 60, 330);
    d.Set(P2, 30, 390);
    d.Set(P3, tx[P0] + 130 * s, ty[P0] + 75 * s);
    Radius = 50 * s;
    d.Set(P4, tx[P3] + 120 * s, ty[P3] + 55 * s);
    TangentPoints(P3, P4, P5, P6);
    ty[P6] -= 2;
    d.Set(P7, tx[P3] - Radius, ty[P0] - 180 * s);
    d.Set(P8, tx[P3] + Radius, ty[P0]);
    const double kx = tx[P4] + (ty[P0] - ty[P7]);
    d.Set(P9, kx, ty[P4] - (kx - tx[P4]));
    TangentPoints(P3, P9, P10, P11);
    ty[P11] -= 1;
    ty[P10] -= 2;
    const double rx = tx[P4] + (ty[P4] - ty[P0]);
    d.Set(P12, rx, rx - tx[P4] + ty[P7]);
    d.Set(P13, AxisCrossingX(P9, P11), ty[P0]);
    d.Set(P14, AxisCrossingX(P9, P10), ty[P0]);
    d.Meet(P15, P9, d.Slope(P9, P10), P4, d.Slope(P4, P5));
    CopyTableToDevice(0, 99);
}

Pt K2() { return {DevicePt(P4).x, DevicePt(P7).y}; }

void Cone1Outline() {
    Select(OutlinePen);
    BaseArc(false, P5, P6);
    Line(DevicePt(P4), DevicePt(P5));
    Line(DevicePt(P4), DevicePt(P6));
}

void Scene1Step0() {
    SetCaption("    16.7   Тень  конуса,  цилиндра");
    ComputeObliqueCone();
    Line(AxisPen, DevicePt(P0), Dev(600, ty[P0]));
    RaySign();
    Cone1Outline();
    Path({AxisBelow(P7), K2(), AxisBelow(P8), AxisBelow(P7)});
    Select(HiddenPen);
    BaseArc(false, P6, P5);
    Line(LinkPen, K2(), {K2().x, K2().y + Sy(20)});
    Line(DevicePt(P4), DevicePt(P4, 0, -20));
    Dots(BuildPen, ColorBrush(White), {DevicePt(P4), K2()}, 2.5);
    SignLabels();
    LabelsIn(BlackText, 18, Times, Italic,
             {{DevicePt(P4).x, K2().y, -30, -8, "K ''"}, LabelNear(DevicePt(P4), -6, 4, "K '")});
    Text16_7Page1();
}
void Scene1Step1() {
    Line(RayPen, K2(), AxisBelow(P9));
    Line(DevicePt(P4), DevicePt(P9));
    Line(LinkPen, DevicePt(P9), AxisBelow(P9));
    Dots(BuildPen, ColorBrush(White), {AxisBelow(P9), DevicePt(P9)}, 2.5);
    LabelsIn(BlackText, 18, Times, Italic,
             {LabelNear(DevicePt(P9), -10, -24, "(K*)"), {DevicePt(P9).x, DevicePt(P0).y, -6, 4, "(K*)"}});
    LabelsIn(BlackText, 13, Times, Regular,
             {LabelNear(DevicePt(P9), 7, -14, "1"), {DevicePt(P9).x, DevicePt(P0).y, 11, 14, "2"}});
}
void TangentNumbers() {
    LabelsIn(BlackText, 16, Times, Regular,
             {LabelNear(DevicePt(P10), -14, -14, "1'"), LabelNear(DevicePt(P11), -8, 5, "2'")});
}
void Scene1Step2() {
    Line(BuildPen, DevicePt(P9), DevicePt(P10));
    Line(DevicePt(P9), DevicePt(P11));
    Dots(BuildPen, ColorBrush(White), {DevicePt(P9), DevicePt(P10), DevicePt(P11, 0, 0.5)}, 2.5);
    TangentNumbers();
}
void Scene1Step3() {
    Path(LinkPen, {DevicePt(P9), DevicePt(P12), AxisBelow(P12)});
    Dots(BuildPen, ColorBrush(White), {DevicePt(P9), DevicePt(P12), AxisBelow(P12)}, 2.5);
    LabelsIn(BlackText, 18, Times, Italic,
             {LabelNear(DevicePt(P12), -6, -24, "K*"), {DevicePt(P12).x, DevicePt(P0).y, -6, 4, "K*"}});
    LabelsIn(BlackText, 13, Times, Regular,
             {LabelNear(DevicePt(P12), 7, -14, "2"), {DevicePt(P12).x, DevicePt(P0).y, 7, 14, "1"}});
}
void Scene1Step4() {
    Line(BuildPen, DevicePt(P13), DevicePt(P12));
    Line(DevicePt(P14), DevicePt(P12));
    Dots(BuildPen, ColorBrush(White), {DevicePt(P13), DevicePt(P14), DevicePt(P12)}, 2.5);
    LabelsIn(BlackText, 16, Times, Regular,
             {{DevicePt(P13).x, DevicePt(P0).y, -4, -19, "4"}, {DevicePt(P14).x, DevicePt(P0).y, -2, 4, "3"}});
}
void Scene1Step5() {
    PolygonOf(AxisPen, CastBrush, {DevicePt(P10), DevicePt(P14), DevicePt(P12), DevicePt(P13), DevicePt(P11)});
    Line(DevicePt(P0), Dev(600, ty[P0]));
    Select(ErasePen);
    Select(ColorBrush(White));
    DrawEllipse(CurveBox::AboutDesign({tx[P3], ty[P3]}, Radius, Radius));
    PolygonOf({DevicePt(P5), DevicePt(P6), DevicePt(P4)});
    Cone1Outline();
    Select(HiddenPen);
    BaseArc(false, P6, P5);
    Line(DevicePt(P10), DevicePt(P15));
    Line(BuildPen, DevicePt(P11), DevicePt(P9));
    Dots(BuildPen, ColorBrush(White),
         {DevicePt(P10), DevicePt(P11, 0, 0.5), DevicePt(P13), DevicePt(P14), DevicePt(P12), AxisBelow(P9),
          DevicePt(P9), AxisBelow(P12), DevicePt(P4)},
         2.5);
    TangentNumbers();
}
void Scene1Step6() {
    Line(BuildPen, DevicePt(P11), DevicePt(P4));
    Line(HiddenPen, DevicePt(P10), DevicePt(P4));
    Dots(BuildPen, ColorBrush(White), {DevicePt(P4), DevicePt(P10), DevicePt(P11, 0, 0.5)}, 2.5);
}
void Scene1Step7() {
    Select(OwnEdgePen);
    Select(OwnBrush);
    BaseArc(true, P5, P11);
    PolygonOf({DevicePt(P11), DevicePt(P4), DevicePt(P5)});
    Select(HiddenPen);
    BaseArc(false, P6, P5);
    Line(DevicePt(P10), DevicePt(P15));
    Select(OutlinePen);
    BaseArc(false, P5, P6);
    Line(DevicePt(P5), DevicePt(P4));
    Dots(BuildPen, ColorBrush(White), {DevicePt(P4), DevicePt(P10), DevicePt(P11, 0, 0.5)}, 2.5);
}
void Scene1Step8() {
    Line(LinkPen, DevicePt(P11), AxisBelow(P11));
    Line(DevicePt(P10), AxisBelow(P10));
    Line(BuildPen, AxisBelow(P10), K2());
    Line(HiddenPen, AxisBelow(P11), K2());
    Dots(BuildPen, ColorBrush(White), {DevicePt(P10), DevicePt(P11, 0, 0.5), K2(), AxisBelow(P11), AxisBelow(P10)},
         2.5);
    LabelsIn(BlackText, 16, Times, Regular,
             {{DevicePt(P10).x, DevicePt(P0).y, -16, 3, "1''"}, {DevicePt(P11).x, DevicePt(P0).y, -16, 3, "2''"}});
}
void Scene1Step9() {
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
    d.Set(P3, tx[P0] + 130 * s, ty[P0] + 100 * s);
    d.Set(P4, tx[P3] - Radius, ty[P0] - 150 * s);
    d.Set(P5, tx[P3] + Radius, ty[P0]);
    const double x6 = tx[P3] + (ty[P0] - ty[P4]);
    d.Set(P6, x6, ty[P3] - (x6 - tx[P3]));
    TangentPoints(P3, P6, P7, P8);
    tx[P7] -= 1;
    d.Set(P9, tx[P3] + (ty[P6] - ty[P4]), ty[P6]);
    d.Set(P10, AxisCrossingX(P6, P7), ty[P0]);
    d.Set(P11, AxisCrossingX(P6, P8), ty[P0]);
    CopyTableToDevice(0, 99);
}

Pt ConeApexFront() { return {DevicePt(P3).x, DevicePt(P4).y}; }

void PlanCentreLines2() {
    Line(CentrePen, Dev(tx[P4] - 5, ty[P3]), Dev(tx[P5] + 5, ty[P3]));
    Line(Dev(tx[P3], ty[P3] + Radius + 5), Dev(tx[P3], ty[P3] - Radius - 5));
}
void BaseOutline2() {
    Select(OutlinePen);
    EllipseOutline(DevicePt(P3), Sx(Radius), Sy(Radius));
}

void Scene2Step10() {
    ComputeRightCone();
    ClearScreen();
    Line(AxisPen, DevicePt(P0), Dev(790, ty[P0]));
    RaySign();
    BaseOutline2();
    Path({AxisBelow(P4), ConeApexFront(), AxisBelow(P5), AxisBelow(P4)});
    Line(CentrePen, Dev(tx[P3], ty[P0] + 5), Dev(tx[P3], ty[P4] - 10));
    PlanCentreLines2();
    Dots(BuildPen, ColorBrush(White), {ConeApexFront(), DevicePt(P3)}, 2.5);
    SignLabels();
    LabelsIn(BlackText, 18, Times, Italic,
             {LabelNear(DevicePt(P3), -16, 3, "S'"), {DevicePt(P3).x, ConeApexFront().y, -24, -8, "S''"}});
    Text16_7Page2();
}
void Scene2Step11() {
    Line(RayPen, DevicePt(P3), DevicePt(P6));
    Line(ConeApexFront(), AxisBelow(P6));
    Line(LinkPen, AxisBelow(P6), DevicePt(P6));
    Dots(BuildPen, ColorBrush(White), {DevicePt(P6), AxisBelow(P6), DevicePt(P3)}, 2.5);
    LabelsIn(BlackText, 18, Times, Italic,
             {LabelNear(DevicePt(P6), -10, -24, "(S*)"), {DevicePt(P6).x, DevicePt(P0).y, -6, 4, "(S*)"}});
    LabelsIn(BlackText, 13, Times, Regular,
             {LabelNear(DevicePt(P6), 4, -14, "1"), {DevicePt(P6).x, DevicePt(P0).y, 8, 14, "2"}});
}
void Scene2Step12() {
    Line(BuildPen, DevicePt(P7), DevicePt(P6));
    Line(DevicePt(P8), DevicePt(P6));
    Dots(BuildPen, ColorBrush(White), {DevicePt(P7), DevicePt(P8)}, 2.5);
    LabelsIn(BlackText, 16, Times, Regular,
             {LabelNear(DevicePt(P7), 7, -4, "2'"), LabelNear(DevicePt(P8), -16, -11, "1'")});
}
void Scene2Step13() {
    Line(LinkPen, DevicePt(P6), DevicePt(P9));
    Dots(BuildPen, ColorBrush(White), {DevicePt(P6), DevicePt(P9)}, 2.5);
    LabelsIn(BlackText, 18, Times, Italic, {LabelNear(DevicePt(P9), -5, -24, "S*")});
    LabelsIn(BlackText, 13, Times, Regular, {LabelNear(DevicePt(P9), 5, -14, "2")});
}
// Steps 14 and 15 draw in the construction pen and the white brush that
// step 13's marks left.
void Scene2Step14() {
    Dots({DevicePt(P10), DevicePt(P11)}, 2.5);
    LabelsIn(BlackText, 16, Times, Regular,
             {{DevicePt(P10).x, DevicePt(P0).y, 0, 3, "4"}, {DevicePt(P11).x, DevicePt(P0).y, -7, -18, "3"}});
}
void Scene2Step15() {
    Line(DevicePt(P10), DevicePt(P9));
    Line(DevicePt(P11), DevicePt(P9));
    Dots({DevicePt(P10), DevicePt(P11), DevicePt(P9)}, 2.5);
}
void Scene2Step16() {
    PolygonOf(AxisPen, CastBrush, {DevicePt(P8), DevicePt(P11), DevicePt(P9), DevicePt(P10), DevicePt(P7)});
    Line(DevicePt(P0), Dev(790, ty[P0]));
    Select(OutlinePen);
    Select(ColorBrush(White));
    DrawEllipse(CurveBox::AboutDesign({tx[P3], ty[P3]}, Radius, Radius));
    PlanCentreLines2();
    Line(RayPen, DevicePt(P3), DevicePt(P6));
    Line(BuildPen, DevicePt(P6), DevicePt(P11));
    Dots(BuildPen, ColorBrush(White),
         {DevicePt(P10), DevicePt(P11), DevicePt(P9), DevicePt(P6), AxisBelow(P6), DevicePt(P7), DevicePt(P8),
          DevicePt(P3)},
         2.5);
    LabelsIn(BlackText, 18, Times, Italic, {LabelNear(DevicePt(P3), -16, 3, "S'")});
}
void Scene2Step17() {
    Line(BuildPen, DevicePt(P7), DevicePt(P3));
    Line(DevicePt(P8), DevicePt(P3));
    Dots(BuildPen, ColorBrush(White), {DevicePt(P7), DevicePt(P8), DevicePt(P3)}, 2.5);
}
void Scene2Step18() {
    Select(OwnEdgePen);
    Select(OwnBrush);
    DrawPie(CurveBox::AboutDesign({tx[P3], ty[P3]}, Radius, Radius), DevicePt(P7), DevicePt(P8));
    Line(RayPen, DevicePt(P3), DevicePt(P6));
    PlanCentreLines2();
    Select(ColorBrush(White));
    BaseOutline2();
    Dots(BuildPen, ColorBrush(White), {DevicePt(P7), DevicePt(P8), DevicePt(P3), DevicePt(P6)}, 2.5);
}
void Scene2Step19() {
    Line(LinkPen, DevicePt(P7), AxisBelow(P7));
    Line(DevicePt(P8), AxisBelow(P8));
    Line(HiddenPen, AxisBelow(P8), ConeApexFront());
    Line(BuildPen, AxisBelow(P7), ConeApexFront());
    Dots(BuildPen, ColorBrush(White), {DevicePt(P7), DevicePt(P8), AxisBelow(P7), AxisBelow(P8), ConeApexFront()}, 2.5);
    LabelsIn(BlackText, 16, Times, Regular,
             {{DevicePt(P7).x, DevicePt(P0).y, -16, 3, "2''"}, {DevicePt(P8).x, DevicePt(P0).y, -16, 3, "1''"}});
}
void Scene2Step20() {
    PolygonOf(OwnEdgePen, OwnBrush, {AxisBelow(P7), ConeApexFront(), AxisBelow(P5)});
    Path(OutlinePen, {ConeApexFront(), AxisBelow(P5), AxisBelow(P7)});
    Dots(BuildPen, ColorBrush(White), {ConeApexFront(), AxisBelow(P7)}, 2.5);
}

// --------------------------------------------------------- scene 3
void ComputeCylinder() {
    const double s = 1.25;
    Radius = 50 * s;
    d.Set(P20, tx[P0] + 400 * s, ty[P0] + 90 * s);
    d.Set(P21, tx[P20] - Radius, ty[P0] - 150 * s);
    d.Set(P22, tx[P20] + Radius, ty[P0]);
    const double cStarX = tx[P20] + (ty[P0] - ty[P21]);
    d.Set(P23, cStarX, ty[P20] - (cStarX - tx[P20]));
    const Crossings tangentsAlongRay = EllipsePointsWithSlope(tx[P20], ty[P20], Radius, Radius, -1);
    d.Set(P24, tangentsAlongRay.a.x - 0.5, tangentsAlongRay.a.y - 0.5);
    d.Set(P25, tangentsAlongRay.b.x - 1, tangentsAlongRay.b.y - 1);
    const Crossings shadowTangentsAlongRay = EllipsePointsWithSlope(tx[P23], ty[P23], Radius, Radius, -1);
    d.Set(P26, shadowTangentsAlongRay.a.x - 0.5, shadowTangentsAlongRay.a.y - 0.5);
    d.Set(P27, shadowTangentsAlongRay.b.x - 1, shadowTangentsAlongRay.b.y - 1);
    const double dStarX = 1 + tx[P25] + (ty[P25] - ty[P0]);
    d.Set(P28, dStarX, dStarX - tx[P25] + ty[P21]);
    d.Set(P29, tx[P24] + (ty[P24] - ty[P0]), ty[P0]);
    CopyTableToDevice(0, 99);
}

Pt TopCentreFront() { return {DevicePt(P20).x, DevicePt(P21).y}; }
Pt TopLevelAt(int i) { return {DevicePt(i).x, DevicePt(P21).y}; }
Pt DStar() { return DevicePt(P28); }

void CylinderViews() {
    Select(OutlinePen);
    EllipseOutline(DevicePt(P20), Sx(Radius), Sy(Radius));
    Path({AxisBelow(P21), TopLevelAt(P21), TopLevelAt(P22), AxisBelow(P22), AxisBelow(P21)});
}
void CylinderCentreLines() {
    Line(CentrePen, Dev(tx[P20], ty[P0] + 5), Dev(tx[P20], ty[P21] - 10));
    Line(Dev(tx[P21] - 10, ty[P20]), Dev(tx[P22] + 5, ty[P20]));
    Line(Dev(tx[P20], ty[P20] + Radius + 5), Dev(tx[P20], ty[P20] - Radius - 5));
}
void GeneratorMarks() {
    Dots(BuildPen, ColorBrush(White),
         {AxisBelow(P24), AxisBelow(P25), TopLevelAt(P24), TopLevelAt(P25), DevicePt(P24), DevicePt(P25)}, 2.5);
}
void CylinderLabels() {
    LabelsIn(BlackText, 18, Times, Italic,
             {LabelNear(DevicePt(P20), -20, 4, "C'"), {DevicePt(P20).x, DevicePt(P21).y, -24, -20, "C''"}});
}
void TangentLabels() {
    LabelsIn(BlackText, 18, Times, Italic,
             {LabelNear(DevicePt(P24), -54, -12, "E' = A'"), LabelNear(DevicePt(P25), 6, -2, "B' = D'")});
}
void GeneratorLabels() {
    LabelsIn(BlackText, 18, Times, Italic,
             {{DevicePt(P24).x, DevicePt(P0).y, -22, 3, "A''"},
              {DevicePt(P25).x, DevicePt(P0).y, 5, 3, "B''"},
              {DevicePt(P24).x, DevicePt(P21).y, -8, -21, "E''"},
              {DevicePt(P25).x, DevicePt(P21).y, -5, -21, "D''"}});
}
void DStarLabels() {
    LabelsIn(BlackText, 18, Times, Italic, {LabelNear(DevicePt(P28), 4, -21, "D*")});
    LabelsIn(BlackText, 13, Times, Regular, {LabelNear(DevicePt(P28), 17, -11, "2")});
    LabelsIn(BlackText, 16, Times, Regular, {{DevicePt(P28).x, DevicePt(P0).y, 7, 3, "1"}});
}

void Scene3Step21() {
    ComputeCylinder();
    CylinderViews();
    CylinderCentreLines();
    Dots(BuildPen, ColorBrush(White), {DevicePt(P20), TopCentreFront()}, 2.5);
    CylinderLabels();
    WhiteRectPx(0, 0, ScreenWidth, Sy(100));
    Text16_7Page3();
}
// The rays of the top centre and the shadow of the top circle on the
// horizontal plane, wholly imaginary.
void TopCircleShadow() {
    Line(RayPen, TopCentreFront(), AxisBelow(P23));
    Line(DevicePt(P20), DevicePt(P23));
    Line(LinkPen, AxisBelow(P23), DevicePt(P23));
    Path(AxisPen, {AxisBelow(P23),
                   {DevicePt(P23).x + Sx(15), DevicePt(P0).y + Sy(40)},
                   {DevicePt(P23).x + Sx(50), DevicePt(P0).y + Sy(40)}});
    Select(BuildPen);
    EllipseOutline(DevicePt(P23), Sx(Radius), Sy(Radius));
}
void TopCentreLabels() {
    LabelsIn(BlackText, 18, Times, Italic,
             {LabelNear(DevicePt(P23), -10, -24, "(C*)"), {DevicePt(P23).x, DevicePt(P0).y, 20, 16, "(C*)"}});
    LabelsIn(BlackText, 13, Times, Regular,
             {LabelNear(DevicePt(P23), 4, -14, "1"), {DevicePt(P23).x, DevicePt(P0).y, 33, 26, "2"}});
}
void Scene3Step22() {
    TopCircleShadow();
    Dots(BuildPen, ColorBrush(White), {DevicePt(P20), TopCentreFront(), AxisBelow(P23), DevicePt(P23)}, 2.5);
    TopCentreLabels();
}
void ParallelTangents() {
    Line(RayPen, DevicePt(P24), DevicePt(P26));
    Line(DevicePt(P25), DevicePt(P27));
}
void Scene3Step23() {
    ParallelTangents();
    Dots(BuildPen, ColorBrush(White), {DevicePt(P24), DevicePt(P25)}, 2.5);
    TangentLabels();
}
void CylinderGenerators() {
    Line(LinkPen, DevicePt(P24), AxisBelow(P24));
    Line(DevicePt(P25), AxisBelow(P25));
    Line(HiddenPen, AxisBelow(P24), TopLevelAt(P24));
    Line(BuildPen, AxisBelow(P25), TopLevelAt(P25));
}
void Scene3Step24() {
    CylinderGenerators();
    GeneratorMarks();
    GeneratorLabels();
}
void Scene3Step25() {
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
    return {tx[P20] + Radius * std::cos(t), ty[P20] + Radius * std::sin(t)};
}
Pt FrontShadow(Pt plan) {
    const double x = plan.x + (plan.y - ty[P0]);
    return {x, x - plan.x + ty[P21]};
}
// The construction of one point: links, rays, dots (or all of it again in
// white).
void PointConstruction(bool erase) {
    const Pt plan = Dev(PassPlan), front = Dev(PassPlan.x, ty[P21]), shadow = Dev(PassShadow),
             foot = Dev(PassShadow.x, ty[P0]);
    Select(erase ? ErasePen : LinkPen);
    Line(plan, Dev(PassPlan.x, PassPlan.y - 20));
    Line(front, Dev(PassPlan.x, ty[P21] + 20));
    Line(foot, shadow);
    Select(erase ? ErasePen : RayPen);
    Select(erase ? ColorBrush(White) : ColorBrush(Red));
    Line(plan, foot);
    Line(front, shadow);
    Dots({plan, front}, 2);
    if (!erase) Dots({shadow}, 2);
}
void Scene3Step26() {
    const Pt w = TopPoint(PassAngle), shadow = FrontShadow(w);
    PassPlan = w;
    PassShadow = shadow;
    PointConstruction(false);
}
// Step 27 paints the point's construction out, draws again what the white
// lines crossed (the axis, the rays, links and generators of the scene, the
// shadow points found so far) and the cylinder, then sends the next press
// back to step 26 for the next point while points are left.
void Scene3Step27() {
    PointConstruction(true);
    Line(AxisPen, Dev(tx[P21] - 10, ty[P0]), Dev(790, ty[P0]));
    TopCircleShadow();
    ParallelTangents();
    Line(RayPen, TopLevelAt(P25), DStar());
    Line(LinkPen, AxisBelow(P28), DStar());
    CylinderGenerators();
    Dots(RayPen, ColorBrush(Red), {}, 2);
    for (double a = 40; a >= PassAngle; a += AngleStep) Dots({Dev(FrontShadow(TopPoint(a)))}, 2);
    CylinderViews();
    Line(BuildPen, AxisBelow(P25), TopLevelAt(P25));
    Dots(BuildPen, ColorBrush(White),
         {AxisBelow(P24), AxisBelow(P25), TopLevelAt(P24), TopLevelAt(P25), DevicePt(P24), DevicePt(P25),
          TopCentreFront(), AxisBelow(P28), DStar()},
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

// Step 28: the shadow of the top circle on the frontal plane, from D* to
// the right side, and the outline of the whole cast shadow.
void Scene3Step28() {
    CastOutline[0] = PixelPoint(d.Stored(P28));
    PassAngle = 87;
    for (int j = 1; j < ShadowArcPoints; ++j, PassAngle -= 1)
        CastOutline[j] = PixelPoint(FrontShadow(TopPoint(PassAngle)));
    // clang-format off
    const Pt closing[] = {{tx[P22], ty[P0]},       {tx[P29], ty[P0]},      {tx[P24], ty[P24]},
                          {tx[P25], ty[P25]},      {tx[P28] + 1, ty[P0]}, {tx[P28] + 1, ty[P28]}};
    // clang-format on
    for (int k = 0; k < 6; ++k) CastOutline[ShadowArcPoints + k] = PixelPoint(closing[k]);
    Select(BuildPen);
    DrawPointPathScaled(CastOutline.data(), ShadowArcPoints);
    Dots(BuildPen, ColorBrush(White), {DevicePt(P28), TopCentreFront()}, 2.5);
}
void Scene3Step29() {
    WhiteRectPx(Sx(tx[P21] - 10), Sy(ty[P21] - 20), ScreenWidth, ScreenHeight);
    Select(AxisPen);
    Select(CastBrush);
    FillPointPathScaled(CastOutline);
    DrawPointPathScaled(CastOutline);
    Line(Dev(tx[P21] - 10, ty[P0]), Dev(790, ty[P0]));
    Select(OutlinePen);
    Select(ColorBrush(White));
    DrawEllipse(CurveBox::AboutDesign({tx[P20], ty[P20]}, Radius, Radius));
    Path({AxisBelow(P21), TopLevelAt(P21), TopLevelAt(P22), AxisBelow(P22), AxisBelow(P21)});
    CylinderCentreLines();
    Line(HiddenPen, AxisBelow(P24), TopLevelAt(P24));
    Line(RayPen, TopLevelAt(P25), DStar());
    Line(LinkPen, DevicePt(P24), AxisBelow(P24));
    Line(DevicePt(P25), AxisBelow(P25));
    Select(ColorBrush(White));
    Line(BuildPen, AxisBelow(P25), TopLevelAt(P25));
    const Pt breakFoot = {Sx(tx[P28] + 1), DevicePt(P0).y}, breakTop = Dev(tx[P28] + 1, ty[P28]);
    Dots(BuildPen, ColorBrush(White),
         {DevicePt(P20), TopCentreFront(), DevicePt(P24), DevicePt(P25), AxisBelow(P24), AxisBelow(P25),
          TopLevelAt(P24), TopLevelAt(P25), breakFoot, breakTop},
         2.5);
    CylinderLabels();
    DStarLabels();
    GeneratorLabels();
    TangentLabels();
}
void Scene3Step30() {
    PolygonOf(OwnEdgePen, OwnBrush, {AxisBelow(P25), TopLevelAt(P25), TopLevelAt(P22), AxisBelow(P22)});
    Path(OutlinePen, {TopLevelAt(P25), TopLevelAt(P22), AxisBelow(P22), AxisBelow(P25)});
    Line(RayPen, TopLevelAt(P25), DStar());
    Dots(BuildPen, ColorBrush(White), {AxisBelow(P25), TopLevelAt(P25), DStar()}, 2.5);
}

// clang-format off
const StepRoutine Steps[] = {
    Scene1Step0,  Scene1Step1,  Scene1Step2,  Scene1Step3,  Scene1Step4,  Scene1Step5,  Scene1Step6,
    Scene1Step7,  Scene1Step8,  Scene1Step9,  Scene2Step10, Scene2Step11, Scene2Step12, Scene2Step13,
    Scene2Step14, Scene2Step15, Scene2Step16, Scene2Step17, Scene2Step18, Scene2Step19, Scene2Step20,
    Scene3Step21, Scene3Step22, Scene3Step23, Scene3Step24, Scene3Step25, Scene3Step26, Scene3Step27,
    Scene3Step28, Scene3Step29, Scene3Step30, nullptr,      nullptr,      nullptr,      nullptr,
    nullptr,
};
// clang-format on

}  // namespace

void Illustration16_7() { RunStep(Steps); }
