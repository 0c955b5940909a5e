// Illustration 16.7: the shadows of a cone and of a cylinder in two views,
// for the standard light.  Scene 1 (from GivenObliqueCone to
// ObliqueConeOwnShadowInFront): an oblique cone whose
// apex's shadow on the horizontal plane is imaginary; tangents from it
// bound the shadow, which breaks on the axis at 3 and 4 and ends on the
// frontal plane at K*; then the own shadow.  Scene 2 (from GivenRightCone
// to RightConeOwnShadowInFront, after a cleared screen): the same for a
// right cone.  Scene 3 (from GivenCylinder to CylinderOwnShadow, beside
// it): a right cylinder, the shadow of its top circle on the frontal plane
// traced point by point (TopPointShadow and TopPointShadowKept seven
// times), then as a curve and filled.  The empty steps after it draw
// nothing.
#include "chapters/ch16/ch16_6.h"

#include <array>
#include <cmath>

namespace {

constexpr Brush CastBrush = ColorBrush(LightGrey);
constexpr Brush OwnBrush = MidGreyBrush;
// A point's mark: a white dot ringed in BuildPen, of radius MarkRadius.
constexpr double MarkRadius = 2.5;
constexpr Brush MarkBrush = ColorBrush(White);

// The axis X and the light sign, set by each scene that clears the screen
// (the cylinder stands beside the right cone, on its axis): AxisLeft the
// axis's left end, SignStart and SignEnd the sign's ends (design units).
enum : int { AxisLeft, SignStart, SignEnd, GivenCount };
PointTable<GivenCount> Given;
const View given(CentredMarks, Given, Projection::Plan);

// The base radius of the three solids: 50 at the oblique cone's scale 1.25,
// kept for the right cone and the cylinder (design units).
constexpr double Radius = 50 * 1.25;

// The light's plan runs at 45 degrees up to the right: the plan of the
// ray through a point, at the x of its shadow.
constexpr double LightPlanSlope = -1;
Pt PlanRayAt(Pt through, double x) { return PointAtX(through, LightPlanSlope, x); }

// The point of the axis X at design x.
Pt OnAxis(double x) { return {x, Given[AxisLeft].y}; }
// The x where the line from `from` through `through` meets the axis X.
double AxisCrossingX(Pt from, Pt through) {
    const Pt onAxis = Meet(from, Slope(from, through), given.Stored(AxisLeft), 0);
    return onAxis.x;
}

void RaySign() {
    given.Line(SignPen, OnAxis(Given[SignStart].x), Pt{Given[SignEnd].x, Given[SignStart].y});
    given.Line(OnAxis(Given[SignStart].x), given.Stored(SignEnd));
}
void SignLabels() {
    SelectTextColour(BlackText);
    given.Labels(18, Times, Italic,
                 {{Pt{Given[SignEnd].x, Given[SignStart].y}, 2, -17, "s''"}, {given.Stored(SignEnd), 2, -2, "s'"}});
}

// --------------------------------------------------------- scene 1
namespace oblique_cone {

// The oblique cone with apex K (design units).
enum : int {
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
    PointCount,
};
PointTable<PointCount> P;
const View d(CentredMarks, P, Projection::Plan);

// The point of the axis X plumb with entry i (its front view when it lies
// on the horizontal plane).
Pt AxisBelow(int i) { return OnAxis(P[i].x); }

// The base circle's arc from `from` to `to`, or its chord when `chord`.
void BaseArc(bool chord, int from, int to) {
    const Pt centre = d.Stored(KBaseCentre);
    chord ? d.Chord(centre, Radius, Radius, d.Stored(from), d.Stored(to), BoxCut::AtDesignSums)
          : d.Arc(centre, Radius, Radius, d.Stored(from), d.Stored(to), BoxCut::AtDesignSums);
}

// The givens (the figure's measures at the scale FigureScale): the axis X
// from its left end, the light's sign; the base's centre right of that end
// and before the axis in plan; the apex's plan right of the centre and
// before it, its height above the axis.  The figure places the second rim
// point of the outline two units above the tangency, 2' a unit and 1' two
// units above theirs.
constexpr double FigureScale = 1.25;
constexpr Pt AxisLeftEnd = {20, 360}, SignStartPoint = {60, 330}, SignEndPoint = {30, 390};
constexpr double CentreRightOfAxisEnd = 130 * FigureScale, CentreBeforeAxis = 75 * FigureScale;
constexpr double ApexRightOfCentre = 120 * FigureScale, ApexBeforeCentre = 55 * FigureScale;
constexpr double ApexHeight = 180 * FigureScale;
constexpr double RimSecondAbove = 2, Tangent2Above = 1, Tangent1Above = 2;

void ComputeObliqueCone() {
    given.Set(AxisLeft, AxisLeftEnd);
    given.Set(SignStart, SignStartPoint);
    given.Set(SignEnd, SignEndPoint);
    d.Set(KBaseCentre, Given[AxisLeft].x + CentreRightOfAxisEnd, Given[AxisLeft].y + CentreBeforeAxis);
    d.Set(KApex, P[KBaseCentre].x + ApexRightOfCentre, P[KBaseCentre].y + ApexBeforeCentre);
    const Crossings tangentsFromKApex = CircleTangentsFromPoint(d.Stored(KBaseCentre), Radius, d.Stored(KApex));
    d.Set(KRimFirst, tangentsFromKApex.a);
    d.Set(KRimSecond, tangentsFromKApex.b);
    P[KRimSecond].y -= RimSecondAbove;
    d.Set(KBaseLeft, P[KBaseCentre].x - Radius, Given[AxisLeft].y - ApexHeight);
    d.Set(KBaseRight, P[KBaseCentre].x + Radius, Given[AxisLeft].y);
    const double kx = P[KApex].x + (Given[AxisLeft].y - P[KBaseLeft].y);
    d.Set(KShadowImaginary, PlanRayAt(d.Stored(KApex), kx));
    const Crossings tangentsFromKShadowImaginary = CircleTangentsFromPoint(d.Stored(KBaseCentre), Radius,
                                                                           d.Stored(KShadowImaginary));
    d.Set(KTangent1, tangentsFromKShadowImaginary.a);
    d.Set(KTangent2, tangentsFromKShadowImaginary.b);
    P[KTangent2].y -= Tangent2Above;
    P[KTangent1].y -= Tangent1Above;
    const double rx = P[KApex].x + (P[KApex].y - Given[AxisLeft].y);
    d.Set(KShadowFront, rx, rx - P[KApex].x + P[KBaseLeft].y);
    d.Set(KBreak4, AxisCrossingX(d.Stored(KShadowImaginary), d.Stored(KTangent2)), Given[AxisLeft].y);
    d.Set(KBreak3, AxisCrossingX(d.Stored(KShadowImaginary), d.Stored(KTangent1)), Given[AxisLeft].y);
    d.Meet(KHiddenEnd, KShadowImaginary, d.Slope(KShadowImaginary, KTangent1), KApex, d.Slope(KApex, KRimFirst));
}

// K'', the apex in the front view.
Pt K2() { return {P[KApex].x, P[KBaseLeft].y}; }
// The mark of 2' set half a unit below its point, among marks at theirs.
const OffsetPoint Tangent2Mark{KTangent2, 0, 0.5};

void Cone1Outline() {
    Select(OutlinePen);
    BaseArc(false, KRimFirst, KRimSecond);
    d.Line(KApex, KRimFirst);
    d.Line(KApex, KRimSecond);
}

void GivenObliqueCone() {
    SetCaption("    16.7   Тень  конуса,  цилиндра");
    ComputeObliqueCone();
    d.Line(AxisPen, given.Stored(AxisLeft), Pt{600, Given[AxisLeft].y});
    RaySign();
    Cone1Outline();
    d.Path({AxisBelow(KBaseLeft), K2(), AxisBelow(KBaseRight), AxisBelow(KBaseLeft)});
    Select(HiddenPen);
    BaseArc(false, KRimSecond, KRimFirst);
    d.Line(LinkPen, {K2(), 0, 0}, {K2(), 0, 20});
    d.Line({KApex, 0, 0}, {KApex, 0, -20});
    d.Dots(BuildPen, MarkBrush, {d.Stored(KApex), K2()}, MarkRadius);
    SignLabels();
    SelectTextColour(BlackText);
    d.Labels(18, Times, Italic, {{K2(), -30, -8, "K''"}, {d.Stored(KApex), -6, 4, "K'"}});
    Text16_7Page1();
}
void ImaginaryShadowOfK() {
    d.Line(RayPen, K2(), AxisBelow(KShadowImaginary));
    d.Line(KApex, KShadowImaginary);
    d.Line(LinkPen, d.Stored(KShadowImaginary), AxisBelow(KShadowImaginary));
    d.Dots(BuildPen, MarkBrush, {AxisBelow(KShadowImaginary), d.Stored(KShadowImaginary)}, MarkRadius);
    SelectTextColour(BlackText);
    d.Labels(18, Times, Italic,
             {{d.Stored(KShadowImaginary), -10, -24, "(K*)"}, {AxisBelow(KShadowImaginary), -6, 4, "(K*)"}});
    SelectTextColour(BlackText);
    d.Labels(13, Times, Regular,
             {{d.Stored(KShadowImaginary), 7, -14, "1"}, {AxisBelow(KShadowImaginary), 11, 14, "2"}});
}
void TangentNumbers() {
    SelectTextColour(BlackText);
    d.Labels(16, Times, Regular, {{KTangent1, -14, -14, "1'"}, {KTangent2, -8, 5, "2'"}});
}
void TangentsFromShadowOfK() {
    d.Line(BuildPen, KShadowImaginary, KTangent1);
    d.Line(KShadowImaginary, KTangent2);
    d.Dots(BuildPen, MarkBrush, {{KShadowImaginary, 0, 0}, {KTangent1, 0, 0}, Tangent2Mark}, MarkRadius);
    TangentNumbers();
}
void ShadowOfKOnFrontalPlane() {
    d.Path(LinkPen, {d.Stored(KShadowImaginary), d.Stored(KShadowFront), AxisBelow(KShadowFront)});
    d.Dots(BuildPen, MarkBrush, {d.Stored(KShadowImaginary), d.Stored(KShadowFront), AxisBelow(KShadowFront)},
           MarkRadius);
    SelectTextColour(BlackText);
    d.Labels(18, Times, Italic, {{d.Stored(KShadowFront), -6, -24, "K*"}, {AxisBelow(KShadowFront), -6, 4, "K*"}});
    SelectTextColour(BlackText);
    d.Labels(13, Times, Regular, {{d.Stored(KShadowFront), 7, -14, "2"}, {AxisBelow(KShadowFront), 7, 14, "1"}});
}
void ObliqueConeShadowBreaks() {
    d.Line(BuildPen, KBreak4, KShadowFront);
    d.Line(KBreak3, KShadowFront);
    d.Dots(BuildPen, MarkBrush, {KBreak4, KBreak3, KShadowFront}, MarkRadius);
    SelectTextColour(BlackText);
    d.Labels(16, Times, Regular, {{AxisBelow(KBreak4), -4, -19, "4"}, {AxisBelow(KBreak3), -2, 4, "3"}});
}
void ObliqueConeCastShadow() {
    Select(AxisPen);
    Select(CastBrush);
    d.Polygon({KTangent1, KBreak3, KShadowFront, KBreak4, KTangent2});
    d.Line(given.Stored(AxisLeft), Pt{600, Given[AxisLeft].y});
    Select(ErasePen);
    Select(MarkBrush);
    d.FilledEllipse(d.Stored(KBaseCentre), Radius, Radius, BoxCut::AtDesignSums);
    d.Polygon({KRimFirst, KRimSecond, KApex});
    Cone1Outline();
    Select(HiddenPen);
    BaseArc(false, KRimSecond, KRimFirst);
    d.Line(KTangent1, KHiddenEnd);
    d.Line(BuildPen, KTangent2, KShadowImaginary);
    d.Dots(BuildPen, MarkBrush,
           {{KTangent1, 0, 0},
            Tangent2Mark,
            {KBreak4, 0, 0},
            {KBreak3, 0, 0},
            {KShadowFront, 0, 0},
            {AxisBelow(KShadowImaginary), 0, 0},
            {KShadowImaginary, 0, 0},
            {AxisBelow(KShadowFront), 0, 0},
            {KApex, 0, 0}},
           MarkRadius);
    TangentNumbers();
}
void ObliqueConeContourGenerators() {
    d.Line(BuildPen, KTangent2, KApex);
    d.Line(HiddenPen, KTangent1, KApex);
    d.Dots(BuildPen, MarkBrush, {{KApex, 0, 0}, {KTangent1, 0, 0}, Tangent2Mark}, MarkRadius);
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
    d.Dots(BuildPen, MarkBrush, {{KApex, 0, 0}, {KTangent1, 0, 0}, Tangent2Mark}, MarkRadius);
}
void ObliqueConeContoursInFront() {
    d.Line(LinkPen, d.Stored(KTangent2), AxisBelow(KTangent2));
    d.Line(d.Stored(KTangent1), AxisBelow(KTangent1));
    d.Line(BuildPen, AxisBelow(KTangent1), K2());
    d.Line(HiddenPen, AxisBelow(KTangent2), K2());
    d.Dots(BuildPen, MarkBrush,
           {{KTangent1, 0, 0}, Tangent2Mark, {K2(), 0, 0}, {AxisBelow(KTangent2), 0, 0}, {AxisBelow(KTangent1), 0, 0}},
           MarkRadius);
    SelectTextColour(BlackText);
    d.Labels(16, Times, Regular, {{AxisBelow(KTangent1), -16, 3, "1''"}, {AxisBelow(KTangent2), -16, 3, "2''"}});
}
void ObliqueConeOwnShadowInFront() {
    d.Polygon(OwnEdgePen, OwnBrush, {AxisBelow(KTangent1), K2(), AxisBelow(KBaseRight)});
    d.Path(OutlinePen, {K2(), AxisBelow(KBaseRight), AxisBelow(KTangent1)});
    d.Dots(BuildPen, MarkBrush, {AxisBelow(KTangent1), K2()}, MarkRadius);
}


}  // namespace oblique_cone

// --------------------------------------------------------- scene 2
namespace right_cone {

// The right cone with apex S (design units).
enum : int {
    SCentre,           // S'
    SBaseLeft,         // the base's ends in the front view; SBaseLeft.y is the
    SBaseRight,        // apex's height (S'' above SCentre)
    SShadowImaginary,  // (S*)1
    STangent2,         // 2', 1': the contact points of the tangents from (S*)1
    STangent1,
    SShadowFront,  // S*2
    SBreak4,       // the shadow's breaks on the axis, 4 and 3
    SBreak3,
    PointCount,
};
PointTable<PointCount> P;
const View d(CentredMarks, P, Projection::Plan);

// The point of the axis X plumb with entry i.
Pt AxisBelow(int i) { return OnAxis(P[i].x); }

// The givens (the figure's measures at the scale FigureScale): the axis X
// from its left end, the light's sign; the base's centre right of that end
// and before the axis in plan, the apex's height.  The figure places 2' a
// unit left of its tangency.
constexpr double FigureScale = 1.3;
constexpr Pt AxisLeftEnd = {20, 340}, SignStartPoint = {60, 310}, SignEndPoint = {30, 370};
constexpr double CentreRightOfAxisEnd = 130 * FigureScale, CentreBeforeAxis = 100 * FigureScale;
constexpr double ApexHeight = 150 * FigureScale;
constexpr double Tangent2Left = 1;

void ComputeRightCone() {
    given.Set(AxisLeft, AxisLeftEnd);
    given.Set(SignStart, SignStartPoint);
    given.Set(SignEnd, SignEndPoint);
    d.Set(SCentre, Given[AxisLeft].x + CentreRightOfAxisEnd, Given[AxisLeft].y + CentreBeforeAxis);
    d.Set(SBaseLeft, P[SCentre].x - Radius, Given[AxisLeft].y - ApexHeight);
    d.Set(SBaseRight, P[SCentre].x + Radius, Given[AxisLeft].y);
    const double sStarX = P[SCentre].x + (Given[AxisLeft].y - P[SBaseLeft].y);
    d.Set(SShadowImaginary, PlanRayAt(d.Stored(SCentre), sStarX));
    const Crossings tangentsFromSShadowImaginary = CircleTangentsFromPoint(d.Stored(SCentre), Radius,
                                                                           d.Stored(SShadowImaginary));
    d.Set(STangent2, tangentsFromSShadowImaginary.a);
    d.Set(STangent1, tangentsFromSShadowImaginary.b);
    P[STangent2].x -= Tangent2Left;
    d.Set(SShadowFront, P[SCentre].x + (P[SShadowImaginary].y - P[SBaseLeft].y), P[SShadowImaginary].y);
    d.Set(SBreak4, AxisCrossingX(d.Stored(SShadowImaginary), d.Stored(STangent2)), Given[AxisLeft].y);
    d.Set(SBreak3, AxisCrossingX(d.Stored(SShadowImaginary), d.Stored(STangent1)), Given[AxisLeft].y);
}

// S'', the apex in the front view.
Pt ConeApexFront() { return {P[SCentre].x, P[SBaseLeft].y}; }

void PlanCentreLines2() {
    d.Line(CentrePen, Pt{P[SBaseLeft].x - 5, P[SCentre].y}, Pt{P[SBaseRight].x + 5, P[SCentre].y});
    d.Line(Pt{P[SCentre].x, P[SCentre].y + Radius + 5}, Pt{P[SCentre].x, P[SCentre].y - Radius - 5});
}
void BaseOutline2() {
    Select(OutlinePen);
    d.Circle(SCentre, Radius);
}

void GivenRightCone() {
    ComputeRightCone();
    ClearScreen();
    d.Line(AxisPen, given.Stored(AxisLeft), Pt{790, Given[AxisLeft].y});
    RaySign();
    BaseOutline2();
    d.Path({AxisBelow(SBaseLeft), ConeApexFront(), AxisBelow(SBaseRight), AxisBelow(SBaseLeft)});
    d.Line(CentrePen, Pt{P[SCentre].x, Given[AxisLeft].y + 5}, Pt{P[SCentre].x, P[SBaseLeft].y - 10});
    PlanCentreLines2();
    d.Dots(BuildPen, MarkBrush, {ConeApexFront(), d.Stored(SCentre)}, MarkRadius);
    SignLabels();
    SelectTextColour(BlackText);
    d.Labels(18, Times, Italic, {{d.Stored(SCentre), -16, 3, "S'"}, {ConeApexFront(), -24, -8, "S''"}});
    Text16_7Page2();
}
void ImaginaryShadowOfS() {
    d.Line(RayPen, SCentre, SShadowImaginary);
    d.Line(ConeApexFront(), AxisBelow(SShadowImaginary));
    d.Line(LinkPen, AxisBelow(SShadowImaginary), d.Stored(SShadowImaginary));
    d.Dots(BuildPen, MarkBrush, {d.Stored(SShadowImaginary), AxisBelow(SShadowImaginary), d.Stored(SCentre)},
           MarkRadius);
    SelectTextColour(BlackText);
    d.Labels(18, Times, Italic,
             {{d.Stored(SShadowImaginary), -10, -24, "(S*)"}, {AxisBelow(SShadowImaginary), -6, 4, "(S*)"}});
    SelectTextColour(BlackText);
    d.Labels(13, Times, Regular,
             {{d.Stored(SShadowImaginary), 4, -14, "1"}, {AxisBelow(SShadowImaginary), 8, 14, "2"}});
}
void TangentsFromShadowOfS() {
    d.Line(BuildPen, STangent2, SShadowImaginary);
    d.Line(STangent1, SShadowImaginary);
    d.Dots(BuildPen, MarkBrush, {STangent2, STangent1}, MarkRadius);
    SelectTextColour(BlackText);
    d.Labels(16, Times, Regular, {{STangent2, 7, -4, "2'"}, {STangent1, -16, -11, "1'"}});
}
void ShadowOfSOnFrontalPlane() {
    d.Line(LinkPen, SShadowImaginary, SShadowFront);
    d.Dots(BuildPen, MarkBrush, {SShadowImaginary, SShadowFront}, MarkRadius);
    SelectTextColour(BlackText);
    d.Labels(18, Times, Italic, {{SShadowFront, -5, -24, "S*"}});
    SelectTextColour(BlackText);
    d.Labels(13, Times, Regular, {{SShadowFront, 5, -14, "2"}});
}
// RightConeShadowBreaks and RightConeShadowEdges draw in the construction
// pen and the white brush that ShadowOfSOnFrontalPlane's marks left.
void RightConeShadowBreaks() {
    d.Dots({SBreak4, SBreak3}, MarkRadius);
    SelectTextColour(BlackText);
    d.Labels(16, Times, Regular, {{AxisBelow(SBreak4), 0, 3, "4"}, {AxisBelow(SBreak3), -7, -18, "3"}});
}
void RightConeShadowEdges() {
    d.Line(SBreak4, SShadowFront);
    d.Line(SBreak3, SShadowFront);
    d.Dots({SBreak4, SBreak3, SShadowFront}, MarkRadius);
}
void RightConeCastShadow() {
    Select(AxisPen);
    Select(CastBrush);
    d.Polygon({STangent1, SBreak3, SShadowFront, SBreak4, STangent2});
    d.Line(given.Stored(AxisLeft), Pt{790, Given[AxisLeft].y});
    Select(OutlinePen);
    Select(MarkBrush);
    d.FilledEllipse(d.Stored(SCentre), Radius, Radius, BoxCut::AtDesignSums);
    PlanCentreLines2();
    d.Line(RayPen, SCentre, SShadowImaginary);
    d.Line(BuildPen, SShadowImaginary, SBreak3);
    d.Dots(BuildPen, MarkBrush,
           {d.Stored(SBreak4), d.Stored(SBreak3), d.Stored(SShadowFront), d.Stored(SShadowImaginary),
            AxisBelow(SShadowImaginary), d.Stored(STangent2), d.Stored(STangent1), d.Stored(SCentre)},
           MarkRadius);
    SelectTextColour(BlackText);
    d.Labels(18, Times, Italic, {{SCentre, -16, 3, "S'"}});
}
void RightConeContourGenerators() {
    d.Line(BuildPen, STangent2, SCentre);
    d.Line(STangent1, SCentre);
    d.Dots(BuildPen, MarkBrush, {STangent2, STangent1, SCentre}, MarkRadius);
}
void RightConeOwnShadowInPlan() {
    Select(OwnEdgePen);
    Select(OwnBrush);
    d.Pie(d.Stored(SCentre), Radius, d.Stored(STangent2), d.Stored(STangent1), BoxCut::AtDesignSums);
    d.Line(RayPen, SCentre, SShadowImaginary);
    PlanCentreLines2();
    Select(MarkBrush);
    BaseOutline2();
    d.Dots(BuildPen, MarkBrush, {STangent2, STangent1, SCentre, SShadowImaginary}, MarkRadius);
}
void RightConeContoursInFront() {
    d.Line(LinkPen, d.Stored(STangent2), AxisBelow(STangent2));
    d.Line(d.Stored(STangent1), AxisBelow(STangent1));
    d.Line(HiddenPen, AxisBelow(STangent1), ConeApexFront());
    d.Line(BuildPen, AxisBelow(STangent2), ConeApexFront());
    d.Dots(BuildPen, MarkBrush,
           {d.Stored(STangent2), d.Stored(STangent1), AxisBelow(STangent2), AxisBelow(STangent1), ConeApexFront()},
           MarkRadius);
    SelectTextColour(BlackText);
    d.Labels(16, Times, Regular, {{AxisBelow(STangent2), -16, 3, "2''"}, {AxisBelow(STangent1), -16, 3, "1''"}});
}
void RightConeOwnShadowInFront() {
    d.Polygon(OwnEdgePen, OwnBrush, {AxisBelow(STangent2), ConeApexFront(), AxisBelow(SBaseRight)});
    d.Path(OutlinePen, {ConeApexFront(), AxisBelow(SBaseRight), AxisBelow(STangent2)});
    d.Dots(BuildPen, MarkBrush, {ConeApexFront(), AxisBelow(STangent2)}, MarkRadius);
}


}  // namespace right_cone

// --------------------------------------------------------- scene 3
namespace cylinder {

// The right cylinder with top centre C, beside the right cone on its axis
// (design units).
enum : int {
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
PointTable<PointCount> P;
const View d(CentredMarks, P, Projection::Plan);
// The passes' points and the shadow curve, scaled and not truncated.
const View scaled(DesignUnits, P, Projection::Plan);

// The passes, seven: the top circle's points from 40 half-degrees on, 29
// half-degrees apart the other way (the pass a step draws is its
// StepRepeat).
constexpr int Passes = 7;
constexpr double FirstPassAngle = 40, PassStep = -29;
double PassAngle(int pass) { return FirstPassAngle + pass * PassStep; }

// The point of the axis X plumb with entry i.
Pt AxisBelow(int i) { return OnAxis(P[i].x); }

// The givens (the figure's measures at the scale FigureScale): the base's
// centre right of the axis's left end and before the axis in plan, the
// cylinder's height.  The figure places the first contact point of the
// rays' slope (E, and the first of the shadow's) half a unit, the second
// (B, and the second of the shadow's) a unit up and to the left of the
// computed points, and D* a unit to the right.
constexpr double FigureScale = 1.25;
constexpr double CentreRightOfAxisEnd = 400 * FigureScale, CentreBeforeAxis = 90 * FigureScale;
constexpr double CylinderHeight = 150 * FigureScale;
constexpr double FirstContactOff = 0.5, SecondContactOff = 1, DStarRight = 1;
// The figure breaks the cast shadow's outline on the axis BreakRightOfDStar
// right of D*.
constexpr double BreakRightOfDStar = 1;

void ComputeCylinder() {
    d.Set(CCentre, Given[AxisLeft].x + CentreRightOfAxisEnd, Given[AxisLeft].y + CentreBeforeAxis);
    d.Set(CLeft, P[CCentre].x - Radius, Given[AxisLeft].y - CylinderHeight);
    d.Set(CRight, P[CCentre].x + Radius, Given[AxisLeft].y);
    const double cStarX = P[CCentre].x + (Given[AxisLeft].y - P[CLeft].y);
    d.Set(CShadowImaginary, PlanRayAt(d.Stored(CCentre), cStarX));
    const Crossings tangentsAlongRay = EllipsePointsWithSlope(d.Stored(CCentre), Radius, Radius, LightPlanSlope);
    d.Set(CTangentE, tangentsAlongRay.a.x - FirstContactOff, tangentsAlongRay.a.y - FirstContactOff);
    d.Set(CTangentB, tangentsAlongRay.b.x - SecondContactOff, tangentsAlongRay.b.y - SecondContactOff);
    const Crossings shadowTangentsAlongRay = EllipsePointsWithSlope(d.Stored(CShadowImaginary), Radius, Radius,
                                                                    LightPlanSlope);
    d.Set(CShadowTangentFirst, shadowTangentsAlongRay.a.x - FirstContactOff,
          shadowTangentsAlongRay.a.y - FirstContactOff);
    d.Set(CShadowTangentSecond, shadowTangentsAlongRay.b.x - SecondContactOff,
          shadowTangentsAlongRay.b.y - SecondContactOff);
    const double dStarX = DStarRight + P[CTangentB].x + (P[CTangentB].y - Given[AxisLeft].y);
    d.Set(DStar, dStarX, dStarX - P[CTangentB].x + P[CLeft].y);
    d.Set(CRayFootOfE, P[CTangentE].x + (P[CTangentE].y - Given[AxisLeft].y), Given[AxisLeft].y);
}

// C'', the top's centre in the front view, and the point of the top's
// line in the front view plumb with entry i.
Pt TopCentreFront() { return {P[CCentre].x, P[CLeft].y}; }
Pt TopLevelAt(int i) { return {P[i].x, P[CLeft].y}; }

void CylinderViews() {
    Select(OutlinePen);
    d.Circle(CCentre, Radius);
    d.Path({AxisBelow(CLeft), TopLevelAt(CLeft), TopLevelAt(CRight), AxisBelow(CRight), AxisBelow(CLeft)});
}
void CylinderCentreLines() {
    d.Line(CentrePen, Pt{P[CCentre].x, Given[AxisLeft].y + 5}, Pt{P[CCentre].x, P[CLeft].y - 10});
    d.Line(Pt{P[CLeft].x - 10, P[CCentre].y}, Pt{P[CRight].x + 5, P[CCentre].y});
    d.Line(Pt{P[CCentre].x, P[CCentre].y + Radius + 5}, Pt{P[CCentre].x, P[CCentre].y - Radius - 5});
}
void GeneratorMarks() {
    d.Dots(BuildPen, MarkBrush,
           {AxisBelow(CTangentE), AxisBelow(CTangentB), TopLevelAt(CTangentE), TopLevelAt(CTangentB),
            d.Stored(CTangentE), d.Stored(CTangentB)},
           MarkRadius);
}
void CylinderLabels() {
    SelectTextColour(BlackText);
    d.Labels(18, Times, Italic, {{d.Stored(CCentre), -20, 4, "C'"}, {TopCentreFront(), -24, -20, "C''"}});
}
void TangentLabels() {
    SelectTextColour(BlackText);
    d.Labels(18, Times, Italic, {{CTangentE, -54, -12, "E' = A'"}, {CTangentB, 6, -2, "B' = D'"}});
}
void GeneratorLabels() {
    SelectTextColour(BlackText);
    d.Labels(18, Times, Italic,
             {{AxisBelow(CTangentE), -22, 3, "A''"},
              {AxisBelow(CTangentB), 5, 3, "B''"},
              {TopLevelAt(CTangentE), -8, -21, "E''"},
              {TopLevelAt(CTangentB), -5, -21, "D''"}});
}
void DStarLabels() {
    SelectTextColour(BlackText);
    d.Labels(18, Times, Italic, {{DStar, 4, -21, "D*"}});
    SelectTextColour(BlackText);
    d.Labels(13, Times, Regular, {{DStar, 17, -11, "2"}});
    SelectTextColour(BlackText);
    d.Labels(16, Times, Regular, {{AxisBelow(DStar), 7, 3, "1"}});
}

void GivenCylinder() {
    ComputeCylinder();
    CylinderViews();
    CylinderCentreLines();
    d.Dots(BuildPen, MarkBrush, {d.Stored(CCentre), TopCentreFront()}, MarkRadius);
    CylinderLabels();
    WhiteToRightEdge(0, 0, 100);
    Text16_7Page3();
}
// The rays of the top centre and the shadow of the top circle on the
// horizontal plane, wholly imaginary.
void TopCircleShadow() {
    d.Line(RayPen, TopCentreFront(), AxisBelow(CShadowImaginary));
    d.Line(CCentre, CShadowImaginary);
    d.Line(LinkPen, AxisBelow(CShadowImaginary), d.Stored(CShadowImaginary));
    const Pt foot = AxisBelow(CShadowImaginary);
    d.Path(AxisPen, {{foot, 0, 0}, {foot, 15, 40}, {foot, 50, 40}});
    Select(BuildPen);
    d.Circle(CShadowImaginary, Radius);
}
void TopCentreLabels() {
    SelectTextColour(BlackText);
    d.Labels(18, Times, Italic,
             {{d.Stored(CShadowImaginary), -10, -24, "(C*)"}, {AxisBelow(CShadowImaginary), 20, 16, "(C*)"}});
    SelectTextColour(BlackText);
    d.Labels(13, Times, Regular,
             {{d.Stored(CShadowImaginary), 4, -14, "1"}, {AxisBelow(CShadowImaginary), 33, 26, "2"}});
}
void ImaginaryTopCircleShadow() {
    TopCircleShadow();
    d.Dots(BuildPen, MarkBrush,
           {d.Stored(CCentre), TopCentreFront(), AxisBelow(CShadowImaginary), d.Stored(CShadowImaginary)}, MarkRadius);
    TopCentreLabels();
}
void ParallelTangents() {
    d.Line(RayPen, CTangentE, CShadowTangentFirst);
    d.Line(CTangentB, CShadowTangentSecond);
}
void RayTangentsToTopCircle() {
    ParallelTangents();
    d.Dots(BuildPen, MarkBrush, {CTangentE, CTangentB}, MarkRadius);
    TangentLabels();
}
void CylinderGenerators() {
    d.Line(LinkPen, d.Stored(CTangentE), AxisBelow(CTangentE));
    d.Line(d.Stored(CTangentB), AxisBelow(CTangentB));
    d.Line(HiddenPen, AxisBelow(CTangentE), TopLevelAt(CTangentE));
    d.Line(BuildPen, AxisBelow(CTangentB), TopLevelAt(CTangentB));
}
void CylinderContourGenerators() {
    CylinderGenerators();
    GeneratorMarks();
    GeneratorLabels();
}
void ShadowOfDOnFrontalPlane() {
    d.Line(RayPen, TopLevelAt(CTangentB), d.Stored(DStar));
    d.Line(LinkPen, AxisBelow(DStar), d.Stored(DStar));
    d.Dots(BuildPen, MarkBrush, {AxisBelow(CTangentB), AxisBelow(DStar), d.Stored(DStar)}, MarkRadius);
    DStarLabels();
}

// One point of the top circle at an angle in half-degrees, in plan, and
// its shadow on the frontal plane (design units).
Pt TopPoint(double angle) {
    const double t = angle * Pi / 360;
    return {P[CCentre].x + Radius * std::cos(t), P[CCentre].y + Radius * std::sin(t)};
}
Pt FrontShadow(Pt plan) {
    const double x = plan.x + (plan.y - Given[AxisLeft].y);
    return {x, x - plan.x + P[CLeft].y};
}
// The construction of one point: links, rays, dots (or all of it again in
// white).
void PointConstruction(bool erase) {
    const Pt plan = TopPoint(PassAngle(StepRepeat())), shadow = FrontShadow(plan);
    const Pt front{plan.x, P[CLeft].y}, foot{shadow.x, Given[AxisLeft].y};
    Select(erase ? ErasePen : LinkPen);
    scaled.Line(plan, Pt{plan.x, plan.y - 20});
    scaled.Line(front, Pt{plan.x, P[CLeft].y + 20});
    scaled.Line(foot, shadow);
    Select(erase ? ErasePen : RayPen);
    Select(erase ? MarkBrush : ColorBrush(Red));
    scaled.Line(plan, foot);
    scaled.Line(front, shadow);
    scaled.Dots({plan, front}, 2);
    if (!erase) scaled.Dots({shadow}, 2);
}
void TopPointShadow() { PointConstruction(false); }
// Paints the point's construction out, draws again what the white lines
// crossed (the axis, the rays, links and generators of the scene, the
// shadow points found so far) and the cylinder.
void TopPointShadowKept() {
    PointConstruction(true);
    d.Line(AxisPen, Pt{P[CLeft].x - 10, Given[AxisLeft].y}, Pt{790, Given[AxisLeft].y});
    TopCircleShadow();
    ParallelTangents();
    d.Line(RayPen, TopLevelAt(CTangentB), d.Stored(DStar));
    d.Line(LinkPen, AxisBelow(DStar), d.Stored(DStar));
    CylinderGenerators();
    Select(RayPen);
    Select(ColorBrush(Red));
    for (int pass = 0; pass <= StepRepeat(); ++pass) scaled.Dots({FrontShadow(TopPoint(PassAngle(pass)))}, 2);
    CylinderViews();
    d.Line(BuildPen, AxisBelow(CTangentB), TopLevelAt(CTangentB));
    d.Dots(BuildPen, MarkBrush,
           {AxisBelow(CTangentE), AxisBelow(CTangentB), TopLevelAt(CTangentE), TopLevelAt(CTangentB),
            d.Stored(CTangentE), d.Stored(CTangentB), TopCentreFront(), AxisBelow(DStar), d.Stored(DStar)},
           MarkRadius);
    TopCentreLabels();
    DStarLabels();
    GeneratorLabels();
    TangentLabels();
    CylinderLabels();
}
// The outline of the whole cast shadow of scene 3 (design units,
// truncated to whole units): the shadow of the top circle on the frontal
// plane, its first ShadowArcPoints points from D* to the right side, then
// the corners that close it.
// The arc's points after D* stand a half-degree apart from 87 half-degrees
// on.
constexpr int ShadowArcPoints = 248;
constexpr double ShadowArcStart = 87;
using CastOutlinePoints = std::array<Pt, ShadowArcPoints + 6>;
CastOutlinePoints CastOutline() {
    CastOutlinePoints outline;
    outline[0] = WholeDesignUnits(d.Stored(DStar));
    double angle = ShadowArcStart;
    for (int j = 1; j < ShadowArcPoints; ++j, angle -= 1) outline[j] = WholeDesignUnits(FrontShadow(TopPoint(angle)));
    const Pt closing[] = {AxisBelow(CRight),
                          AxisBelow(CRayFootOfE),
                          d.Stored(CTangentE),
                          d.Stored(CTangentB),
                          {P[DStar].x + BreakRightOfDStar, Given[AxisLeft].y},
                          {P[DStar].x + BreakRightOfDStar, P[DStar].y}};
    for (int k = 0; k < 6; ++k) outline[ShadowArcPoints + k] = WholeDesignUnits(closing[k]);
    return outline;
}

// The shadow of the top circle on the frontal plane, from D* to the right
// side.
void TopCircleShadowOnFrontalPlane() {
    Select(BuildPen);
    scaled.Path(CastOutline().data(), ShadowArcPoints);
    d.Dots(BuildPen, MarkBrush, {d.Stored(DStar), TopCentreFront()}, MarkRadius);
}
void CylinderCastShadow() {
    scaled.WhiteBox({Pt{P[CLeft].x - 10, P[CLeft].y - 20}, 0, 0}, AtWindowEdge(WindowEdge::Right, WindowEdge::Bottom));
    Select(AxisPen);
    Select(CastBrush);
    const CastOutlinePoints outline = CastOutline();
    scaled.Polygon(outline, PolygonOutline::NotDrawn);
    scaled.Path(outline);
    d.Line(Pt{P[CLeft].x - 10, Given[AxisLeft].y}, Pt{790, Given[AxisLeft].y});
    Select(OutlinePen);
    Select(MarkBrush);
    d.FilledEllipse(d.Stored(CCentre), Radius, Radius, BoxCut::AtDesignSums);
    d.Path({AxisBelow(CLeft), TopLevelAt(CLeft), TopLevelAt(CRight), AxisBelow(CRight), AxisBelow(CLeft)});
    CylinderCentreLines();
    d.Line(HiddenPen, AxisBelow(CTangentE), TopLevelAt(CTangentE));
    d.Line(RayPen, TopLevelAt(CTangentB), d.Stored(DStar));
    d.Line(LinkPen, d.Stored(CTangentE), AxisBelow(CTangentE));
    d.Line(d.Stored(CTangentB), AxisBelow(CTangentB));
    Select(MarkBrush);
    d.Line(BuildPen, AxisBelow(CTangentB), TopLevelAt(CTangentB));
    // The break of the outline under D*, scaled: its foot on the axis as
    // drawn.
    const Pt breakTop{P[DStar].x + BreakRightOfDStar, P[DStar].y};
    d.Dots(BuildPen, MarkBrush,
           {d.Stored(CCentre), TopCentreFront(), d.Stored(CTangentE), d.Stored(CTangentB), AxisBelow(CTangentE),
            AxisBelow(CTangentB), TopLevelAt(CTangentE), TopLevelAt(CTangentB)},
           MarkRadius);
    scaled.Dots({Pt{breakTop.x, Given[AxisLeft].y}}, MarkRadius, MarkOnCurve::Level);
    scaled.Dots({breakTop}, MarkRadius);
    CylinderLabels();
    DStarLabels();
    GeneratorLabels();
    TangentLabels();
}
void CylinderOwnShadow() {
    d.Polygon(OwnEdgePen, OwnBrush,
              {AxisBelow(CTangentB), TopLevelAt(CTangentB), TopLevelAt(CRight), AxisBelow(CRight)});
    d.Path(OutlinePen, {TopLevelAt(CTangentB), TopLevelAt(CRight), AxisBelow(CRight), AxisBelow(CTangentB)});
    d.Line(RayPen, TopLevelAt(CTangentB), d.Stored(DStar));
    d.Dots(BuildPen, MarkBrush, {AxisBelow(CTangentB), TopLevelAt(CTangentB), d.Stored(DStar)}, MarkRadius);
}


}  // namespace cylinder

using namespace oblique_cone;
using namespace right_cone;
using namespace cylinder;

// An oblique cone, a right cone, a right cylinder up to the shadow of D;
// the shadow of one point of the top circle, drawn and kept, for each of
// the Passes points; the cylinder's shadows.
constexpr StepRoutine UpToTopPoints[] = {
    // an oblique cone
    GivenObliqueCone,
    ImaginaryShadowOfK,
    TangentsFromShadowOfK,
    ShadowOfKOnFrontalPlane,
    ObliqueConeShadowBreaks,
    ObliqueConeCastShadow,
    ObliqueConeContourGenerators,
    ObliqueConeOwnShadowInPlan,
    ObliqueConeContoursInFront,
    ObliqueConeOwnShadowInFront,
    // a right cone
    GivenRightCone,
    ImaginaryShadowOfS,
    TangentsFromShadowOfS,
    ShadowOfSOnFrontalPlane,
    RightConeShadowBreaks,
    RightConeShadowEdges,
    RightConeCastShadow,
    RightConeContourGenerators,
    RightConeOwnShadowInPlan,
    RightConeContoursInFront,
    RightConeOwnShadowInFront,
    // a right cylinder
    GivenCylinder,
    ImaginaryTopCircleShadow,
    RayTangentsToTopCircle,
    CylinderContourGenerators,
    ShadowOfDOnFrontalPlane,
};
constexpr StepRoutine EachTopPoint[] = {TopPointShadow, TopPointShadowKept};
constexpr StepRoutine CylinderShadows[] = {TopCircleShadowOnFrontalPlane, CylinderCastShadow, CylinderOwnShadow};
constexpr auto Drawn = StepsWithRepeatedGroup<Passes>(UpToTopPoints, EachTopPoint, CylinderShadows);
// The drawing stands for five presses more.
constexpr auto Steps = StepsThenIdlePresses<5>(Drawn);

}  // namespace

void Illustration16_7() { RunStep(Steps); }
