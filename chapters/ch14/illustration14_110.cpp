// 14.110: the sphere of radius r turned about the frontal-projecting axis i
// until it touches the cone (vertex S down, base radius R); the point of
// contact K.  At the moment of contact the centre lies on the surface Θ at
// the distance r from the cone; it moves on the circle a, which lies on
// the sphere Σ about C (where i meets the cone's axis); Σ cuts Θ in the
// circle b, and O1 = a ∩ b.  The meridian plane through O1 gives the
// generator k; turned into the frontal meridian plane, the foot 2 of the
// perpendicular from O2 gives K when turned back.  The point table keeps
// the slots of the construction in design units: x, the frontal projection's y as z, the horizontal one's as y.
#include "chapters/ch14/ch14_97.h"
#include "kit/curves.h"
#include "kit/signs.h"
#include "kit/solvers.h"

#include <cmath>
#include <iterator>

namespace {

using namespace sphere_turned_to_cone;
PointTable<PointCount> P;
constexpr double ApexX = 210;                     // S' and S'', the cone's vertex
constexpr double ApexFrontY = 260;                // S''
const View h(DesignUnits, P, Projection::Plan);   // horizontal view
const View v(DesignUnits, P, Projection::Front);  // frontal view

// ------------------------------------------------------------- givens
// The cone: vertex S at (ApexX, ApexFrontY), its base radius R 20 units of
// Unit design units, 2.2 R above S, its plan BaseGap below the axis x; the
// sphere of radius r = 0.55 R about O, off S in multiples of R.  The callout
// of R at 30 degrees; the surface Θ drawn to ThetaTopGap below the base.
constexpr double Unit = 5.4;
constexpr double RadiusOfConeBase = 20 * Unit, RadiusOfSphere = 0.55 * RadiusOfConeBase, BaseGap = 5 * Unit;
constexpr double CalloutReach = 30, ThetaTopGap = 5;
// The cone's height and the sphere's centre O from S, in multiples of the
// base's radius; the callout of r and Σ's arcs at CalloutAngle degrees;
// the offset's arrow from OffsetArrowShare of the way up Θ's left contour.
constexpr double ConeHeight = 2.2, OAcross = 1.1, OBehind = 0.9, OBelow = 0.81;
constexpr double CalloutAngle = 30, OffsetArrowShare = 0.15;
// Θ's contour round the vertex, a Bézier from its low right corner through
// S'' to its low left corner: two control points off the right corner, two
// off S'', and one across from S'' (x) and up from the corner (y), in design
// units, as the figure bends it.
constexpr Pt ThetaCurveOffLow[] = {{-10, -5}, {-25, -3}};
constexpr Pt ThetaCurveOffS[] = {{0, 8}, {-10, 0}};
constexpr Pt ThetaCurveBend = {-25, -10};

// The pens of the figure's roles.
constexpr Pen ThetaPen = ThickPen(Teal);      // Θ, at r from the cone's outline
constexpr Pen ThetaCurvePen = ThinPen(Teal);  // the curve that closes Θ round the vertex
constexpr Pen CircleAPen = ThickPen(Teal);    // a, the circle the centre moves on
constexpr Pen SigmaPen = ThickPen(Purple);    // the sphere Σ about C and its circle b on Θ
constexpr Pen MeridianPen = ThickPen(Red);    // k, its turning into the frontal meridian plane, O2-2-K
constexpr Pen FoundDotPen = ThinPen(Red);     // 1, 2 and K, the points found

// The right contour generator of the cone in the frontal view; the radii
// of the circle a of the centre's path and of the sphere Σ about C; |S'O1'|;
// k' and k''.
double ContourSlope() { return (P[BaseL].z - P[S].z) / RadiusOfConeBase; }
double RadiusOfA() { return P[O].x - P[S].x; }
double RadiusOfSigma() { return Distance(h.Stored(O), h.Stored(S)); }
double DistanceSO1Plan() { return Distance(h.Stored(O1), h.Stored(S)); }
double PlanSlopeK() { return h.Slope(S, O1); }
double FrontSlopeK() { return v.Slope(S, One); }

// --------------------------------------------------------- construction
// Every point from the givens, in the order the steps show them.
void Construct() {
    h.Set(S, ApexX, ApexFrontY + RadiusOfConeBase + BaseGap);
    P[S].z = ApexFrontY;
    const double baseZ = P[S].z - ConeHeight * RadiusOfConeBase;
    P[BaseL] = Pt3{P[S].x - RadiusOfConeBase, P[S].y, baseZ};
    P[BaseR] = Pt3{P[S].x + RadiusOfConeBase, P[S].y, baseZ};
    h.Set(O, P[S].x + OAcross * RadiusOfConeBase, P[S].y + OBehind * RadiusOfConeBase);
    P[O].z = P[S].z - OBelow * RadiusOfConeBase;
    P[C] = Pt3{P[S].x, P[S].y, P[O].z};
    const Crossings common = CircleMeetsCircle({P[S].x, P[S].y}, RadiusOfConeBase, {P[O].x, P[O].y}, RadiusOfSphere);
    h.Set(A, common.a);
    h.Set(B, common.b);
    const double cosine = std::cos(Radians(CalloutAngle)), sine = std::sin(Radians(CalloutAngle));
    const double reach = RadiusOfSphere + CalloutReach;
    v.Set(LeaderTip, PointOnEllipse(v.Stored(O), RadiusOfSphere, RadiusOfSphere, -CalloutAngle));
    v.Set(LeaderElbow, PointOnEllipse(v.Stored(O), reach, reach, -CalloutAngle));

    // The surface Θ at the distance r from the cone, seen by its contour
    // generators r off the cone's.
    const double contourSlope = ContourSlope();
    v.Set(OffsetOfBaseR, PointAlong({P[BaseR].x, P[BaseR].z}, -1 / contourSlope, RadiusOfSphere, LargerX));
    v.Set(ThetaRightTop,
          Meet({P[OffsetOfBaseR].x, P[OffsetOfBaseR].z}, contourSlope, {0, P[BaseL].z - ThetaTopGap}, 0).x,
          P[BaseL].z - ThetaTopGap);
    v.Set(ThetaLeftTop, MirrorInUpright(v.Stored(ThetaRightTop), P[S].x));
    v.Set(ThetaRightLow, PointAlong(v.Stored(S), -1 / contourSlope, RadiusOfSphere, LargerX));
    v.Set(ThetaLeftLow, MirrorInUpright(v.Stored(ThetaRightLow), P[S].x));
    v.PointAt(OffsetArrowFrom, ThetaLeftLow, ThetaLeftTop, OffsetArrowShare);
    v.Set(OffsetArrowTo,
          Meet({P[OffsetArrowFrom].x, P[OffsetArrowFrom].z}, 1 / contourSlope, {P[S].x, P[S].z}, -contourSlope));

    // Σ about C through O, its arcs; Σ cuts Θ in the circle b, and a meets
    // b in O1.
    const double sigma = RadiusOfSigma();
    h.Set(SigmaPlanRight, P[S].x + sigma * cosine, P[S].y - sigma * sine);
    h.Set(SigmaPlanLeft, P[S].x - sigma * cosine, P[S].y - sigma * sine);
    P[SigmaFrontRight].x = P[S].x + sigma * cosine;
    P[SigmaFrontRight].z = P[C].z + sigma * sine;
    P[SigmaFrontLeft].x = P[S].x - sigma * cosine;
    P[SigmaFrontLeft].z = P[SigmaFrontRight].z;
    v.Set(BRight, LineMeetsCircle({P[C].x, P[C].z}, sigma, {P[ThetaRightLow].x, P[ThetaRightLow].z}, contourSlope).b);
    v.Set(O1, LineMeetsCircle({P[C].x, P[C].z}, RadiusOfA(), {0, P[BRight].z}, 0).b);
    P[O1].y = P[O].y;

    // The meridian plane through O1: k through S and 1 on the base; O1
    // turned into the frontal meridian plane (O2), the foot 2 of its
    // perpendicular on the contour, and K on k at 2's height.
    const Crossings oneCrossings = PointsAlong({P[S].x, P[S].y}, PlanSlopeK(), RadiusOfConeBase);
    h.Set(One, oneCrossings.b);
    P[One].z = P[BaseL].z;
    P[O2].x = LineMeetsCircle({P[S].x, P[S].y}, DistanceSO1Plan(), {0, P[S].y}, 0).b.x;
    P[O2].y = P[S].y;
    P[O2].z = P[BRight].z;
    v.Set(Two, Meet({P[O2].x, P[O2].z}, -1 / contourSlope, {P[S].x, P[S].z}, contourSlope));
    v.Set(K, Meet({P[S].x, P[S].z}, FrontSlopeK(), {0, P[Two].z}, 0));
    h.PointAtX(K, S, PlanSlopeK(), P[K].x);
}

// The points' names, a table for each view of a step that names them.
constexpr TableLabel GivenVNames[] = {{C, -20, -10, "i''"}, {O, 7, -19, "O''"}, {S, -26, -10, "S''"}};
constexpr TableLabel GivenHNames[] = {{S, -15, 40, "i'"}, {O, 6, 2, "O'"}, {S, -18, -19, "S'"}};
constexpr TableLabel GivenVNames2[] = {{LeaderElbow, 5, -19, "R"}};
constexpr TableLabel SurfaceThetaSigns[] = {{ThetaRightTop, 0, 10, "Q"}};
constexpr TableLabel SurfaceThetaNames[] = {{ThetaRightTop, 11, 10, "''"}};
constexpr TableLabel SphereSigmaNames[] = {{S, -56, -19, "C' ="}};
constexpr TableLabel CentreO1FrontNames[] = {{O1, 25, -72, "O''"}};
constexpr TableLabel CentreO1FrontIndices[] = {{O1, 37, -63, "1"}};
constexpr TableLabel CentreO1PlanNames[] = {{O1, -20, 2, "O'"}};
constexpr TableLabel CentreO1PlanIndices[] = {{O1, -9, 11, "1"}};
constexpr TableLabel MeridianKPlanNames[] = {{S, 25, 42, "k'"}};
constexpr TableLabel MeridianKPlanNumbers[] = {{One, -5, 5, "1'"}};
constexpr TableLabel MeridianKFrontNumbers[] = {{One, -5, -19, "1''"}};
constexpr TableLabel CentreO2PlanNames[] = {{O2, -22, 2, "O'"}};
constexpr TableLabel CentreO2PlanIndices[] = {{O2, -11, 11, "2"}};
constexpr TableLabel CentreO2FrontNames[] = {{O2, 10, -12, "O''"}};
constexpr TableLabel CentreO2FrontIndices[] = {{O2, 21, -3, "2"}};
constexpr TableLabel PointTwoNumbers[] = {{Two, -55, -48, "2''"}};
constexpr TableLabel ContactFrontNames[] = {{K, -25, -10, "K''"}};
constexpr TableLabel ContactPlanNames[] = {{K, -18, 3, "K'"}};

// ------------------------------------------------------------- steps
void Given() {
    Construct();
    SetCaption("    14.110  Соприкосновение  сферы  с  конусом");
    Select(SignPen);
    Select(ColorBrush(Black));
    v.Path(SignPen, {v.Stored(LeaderTip), v.Stored(LeaderElbow), Pt{P[LeaderElbow].x + 20, P[LeaderElbow].z}});
    v.ArrowHead(v.Stored(LeaderTip), -std::tan(Radians(30)), 9, View::BackTowardsLargerX, View::WholeHead);
    v.Path(FigurePen, {S, BaseL, BaseR, S});
    h.Circle(FigurePen, h.Stored(S), RadiusOfConeBase);
    v.Circle(FigurePen, v.Stored(O), RadiusOfSphere);
    h.Arc(FigurePen, h.Stored(O), RadiusOfSphere, RadiusOfSphere, h.Stored(A), h.Stored(B));
    h.Arc(HiddenPen, h.Stored(O), RadiusOfSphere, RadiusOfSphere, h.Stored(B), h.Stored(A));
    LineBetweenViews(CentreLine, v, Pt{P[S].x, P[BaseL].z - 10}, h, Pt{P[S].x, P[S].y + RadiusOfConeBase + 10});
    h.Line(CentreLine, Pt{P[S].x - RadiusOfConeBase - 10, P[S].y}, Pt{P[S].x + RadiusOfConeBase + 10, P[S].y});
    for (const Drawing* view : {&v, &h}) {
        const Pt o = view->Stored(O);
        h.CentreLines(o, RadiusOfSphere + 5, RadiusOfSphere + 5);
    }
    v.Dots(DotPen, ColorBrush(White), {S}, 3);
    h.Dots(DotPen, ColorBrush(White), {S}, 3);
    v.Dots(DotPen, ColorBrush(White), {O}, 3);
    h.Dots(DotPen, ColorBrush(White), {O}, 3);
    v.Dots(DotPen, ColorBrush(White), {C}, 3);
    SelectTextColour(BlackText);
    v.Labels(19, Times, Italic, GivenVNames);
    h.Labels(19, Times, Italic, GivenHNames);
    v.Labels(19, Times, Italic, GivenVNames2);
    Text14_110Page1();
}

void SurfaceTheta() {
    v.Line(ThetaPen, Pt{P[ThetaRightTop].x, P[BaseL].z}, v.Stored(ThetaRightLow));
    v.Line(ThetaPen, Pt{P[ThetaLeftTop].x, P[BaseL].z}, v.Stored(ThetaLeftLow));
    Select(ThetaCurvePen);
    const Pt low = v.Stored(ThetaRightLow), s = v.Stored(S);
    const Pt curve[] = {low,
                        {low.x + ThetaCurveOffLow[0].x, low.y + ThetaCurveOffLow[0].y},
                        {low.x + ThetaCurveOffLow[1].x, low.y + ThetaCurveOffLow[1].y},
                        {s.x + ThetaCurveOffS[0].x, s.y + ThetaCurveOffS[0].y},
                        {s.x + ThetaCurveOffS[1].x, s.y + ThetaCurveOffS[1].y},
                        {s.x + ThetaCurveBend.x, low.y + ThetaCurveBend.y},
                        v.Stored(ThetaLeftLow)};
    h.Bezier(curve, static_cast<int>(std::size(curve)));
    Select(SignPen);
    Select(ColorBrush(Black));
    v.Line(SignPen, OffsetArrowFrom, OffsetArrowTo);
    v.ArrowHead(v.Stored(OffsetArrowFrom), 1 / ContourSlope(), 9, View::BackTowardsLargerX, View::WholeHead);
    v.ArrowHead(v.Stored(OffsetArrowTo), 1 / ContourSlope(), 9, View::BackTowardsSmallerX, View::WholeHead);
    v.Labels(20, Symbol, Regular, SurfaceThetaSigns);
    v.Labels(20, Times, Italic, SurfaceThetaNames);
    v.TurnedLabel(19, Times, Italic, 30.0, Pt{P[OffsetArrowFrom].x + 11, P[OffsetArrowFrom].z - 30}, 0, 0, "R");
    Text14_110Page2();
}

void CircleA() {
    const double radiusOfA = RadiusOfA();
    v.Arc(CircleAPen, v.Stored(C), radiusOfA, radiusOfA, v.Stored(O), Pt{P[BaseL].x, P[C].z});
    h.Line(CircleAPen, h.Stored(O), MirrorInUpright(h.Stored(O), P[S].x));
    v.Dots(DotPen, ColorBrush(White), {O}, 3);
    h.Dots(DotPen, ColorBrush(White), {O}, 3);
    h.Dot(Pt{P[S].x, P[O].y}, 3);
    v.Dots({C}, 3);
    v.Labels(19, Times, Italic, {{{P[S].x - 35, P[C].z - radiusOfA - 16}, 0, 0, "a''"}});
    h.Labels(19, Times, Italic, {{{P[S].x - 80, P[O].y + 3}, 0, 0, "a'"}});
}

void SphereSigma() {
    const double sigma = RadiusOfSigma();
    h.Arc(SigmaPen, h.Stored(S), sigma, sigma, h.Stored(SigmaPlanLeft), h.Stored(SigmaPlanRight));
    v.Arc(SigmaPen, v.Stored(C), sigma, sigma, v.Stored(SigmaFrontRight), v.Stored(SigmaFrontLeft));
    h.Dots(DotPen, ColorBrush(White), {O}, 3);
    v.Labels(20, Symbol, Regular, {{{P[S].x - sigma - 23, P[C].z + 30}, 0, 0, "S"}});
    h.Labels(20, Symbol, Regular, {{{P[S].x - sigma - 15, P[S].y + 50}, 0, 0, "S"}});
    v.Labels(19, Times, Italic, {{{P[S].x - sigma - 12, P[C].z + 30}, 0, 0, "''"}});
    h.Labels(19, Times, Italic, {{{P[S].x - sigma - 4, P[S].y + 50}, 0, 0, "'"}});
    h.Labels(19, Times, Italic, SphereSigmaNames);
}

void CircleB() {
    v.Line(SigmaPen, v.Stored(BRight), MirrorInUpright(v.Stored(BRight), P[S].x));
    v.Labels(19, Times, Italic, {{{P[S].x - 56, P[BRight].z - 19}, 0, 0, "b''"}});
}

void CentreO1Front() {
    v.Path(SignPen, v.Stored(O1), {{0, 0}, {20, -50}, {45, -50}});
    v.Dots(DotPen, ColorBrush(White), {O1}, 3);
    v.Labels(19, Times, Italic, CentreO1FrontNames);
    v.Labels(14, Times, Regular, CentreO1FrontIndices);
}

void CentreO1Plan() {
    TwoViewLink(LinkPen, v, h, O1);
    v.Dots(DotPen, ColorBrush(White), {O1}, 3);
    h.Dots(DotPen, ColorBrush(White), {O1}, 3);
    h.Labels(19, Times, Italic, CentreO1PlanNames);
    h.Labels(14, Times, Regular, CentreO1PlanIndices);
}

void MeridianKPlan() {
    h.Line(MeridianPen, O1, S);
    h.Dots(DotPen, ColorBrush(White), {S, O1}, 3);
    h.Dots(FoundDotPen, ColorBrush(White), {One}, 3);
    h.Labels(19, Times, Italic, MeridianKPlanNames);
    h.Labels(16, Times, Regular, MeridianKPlanNumbers);
}

void MeridianKFront() {
    TwoViewLink(LinkPen, h, v, One);
    v.Line(MeridianPen, S, One);
    h.Dots(FoundDotPen, ColorBrush(White), {One}, 3);
    v.Dots(FoundDotPen, ColorBrush(White), {One}, 3);
    v.Dots(DotPen, ColorBrush(White), {S}, 3);
    v.Labels(19, Times, Italic, {{{P[S].x + 20, P[C].z - 40}, 0, 0, "k''"}});
    v.Labels(16, Times, Regular, MeridianKFrontNumbers);
}

void CentreO2Plan() {
    const double so1 = DistanceSO1Plan();
    h.Arc(MeridianPen, h.Stored(S), so1, so1, h.Stored(O1), h.Stored(O2));
    h.Dots(DotPen, ColorBrush(White), {O1, O2}, 3);
    h.Labels(19, Times, Italic, CentreO2PlanNames);
    h.Labels(14, Times, Regular, CentreO2PlanIndices);
}

void CentreO2Front() {
    TwoViewLink(LinkPen, h, v, O2);
    v.Line(MeridianPen, O1, O2);
    v.Dots(DotPen, ColorBrush(White), {O2}, 3);
    h.Dots(DotPen, ColorBrush(White), {O2}, 3);
    v.Dots(DotPen, ColorBrush(White), {O1}, 3);
    v.Labels(19, Times, Italic, CentreO2FrontNames);
    v.Labels(14, Times, Regular, CentreO2FrontIndices);
}

void PointTwo() {
    const double contourSlope = ContourSlope();
    v.RightAngleSign(SignOnRoots{v.Stored(Two), contourSlope, -1 / contourSlope, 11, {LargerX, LargerX, LargerX}}, 2);
    v.Line(MeridianPen, O2, Two);
    v.Path(SignPen, v.Stored(Two), {{0, 0}, {-40, -30}, {-60, -30}});
    v.Dots(DotPen, ColorBrush(White), {O2}, 3);
    v.Dots(FoundDotPen, ColorBrush(White), {Two}, 3);
    v.Labels(16, Times, Regular, PointTwoNumbers);
}

void ContactFront() {
    v.Line(MeridianPen, Two, K);
    v.Dots(FoundDotPen, ColorBrush(White), {Two, K}, 3);
    v.Labels(19, Times, Italic, ContactFrontNames);
}

void ContactPlan() {
    TwoViewLink(LinkPen, v, h, K);
    h.Dots(FoundDotPen, ColorBrush(White), {K}, 3);
    v.Dots(FoundDotPen, ColorBrush(White), {K}, 3);
    h.Labels(19, Times, Italic, ContactPlanNames);
}

const StepRoutine Steps[] = {Given,         SurfaceTheta, CircleA,       SphereSigma,    CircleB,
                             CentreO1Front, CentreO1Plan, MeridianKPlan, MeridianKFront, CentreO2Plan,
                             CentreO2Front, PointTwo,     ContactFront,  ContactPlan};

// The source reference over the statement, in its yellow box.
const TextLine SourceLines[] = {{729, 5, "№ 3.45"}};
const PageBlock SourceBlock[] = {{FixedHeight(14), GivenBlue, SourceLines}};

// clang-format off
const SetLine Page1Lines[] = {
    {460, 25, BlackText, {{RunFont::Body, 0, "Задача:", 0, GivenBlue},
                          {RunFont::Body, 5, "Дана сфера радиуса"},
                          {RunFont::Italic, 5, "R", 0, GivenBlue},
                          {RunFont::Body, 5, "с  центром"}}},
    {470, 45, BlackText, {{RunFont::Body, 0, "в  точке"},
                          {RunFont::Italic, 5, "O", 0, GivenBlue},
                          {RunFont::Body, 5, "и  конус  вращения  с"}}},
    {470, 65, BlackText, {{RunFont::Body, 0, "вершиной"},
                          {RunFont::Italic, 5, "S", 0, GivenBlue},
                          {RunFont::Body, 1, ".  Сфера  вращается  вокруг"}}},
    {470, 85, BlackText, {{RunFont::Body, 0, "фронтально  проецирующей  оси"},
                          {RunFont::Italic, 5, "i", 0, GivenBlue}}},
    {470, 105, BlackText, {{RunFont::Body, 0, "против  часовой  стрелки  до  каса-"}}},
    {470, 125, BlackText, {{RunFont::Body, 0, "ния  с  конусом.  Найти  точку  касания."}}},
};
// clang-format on
const PageDescription Page1 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .blocks = SourceBlock,
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText,
                               .box = TopRightSourceBox,
                               .rule = StatementRule(460, 152),
                               .setLines = Page1Lines};
MORLIN_PAGE("14.110", Page1);

// clang-format off
const SetLine Page2Lines[] = {
    {483, 155, BlackText, {{RunFont::Body, 0, "В момент касания конуса центр сфе-"}}},
    {470, 175, BlackText, {{RunFont::Body, 0, "ры  находится  на  конической  по-"}}},
    {470, 195, BlackText, {{RunFont::Body, 0, "верхности"},
                           {RunFont::Symbol, 5, "Q", -2},
                           {RunFont::Body, 1, ",  удалённой  от  конуса"}}},
    {470, 215, BlackText, {{RunFont::Body, 0, "на"},
                           {RunFont::Italic, 5, "R"},
                           {RunFont::Body, 1, ".  Центр  сферы  движется  по"}}},
    {470, 235, BlackText, {{RunFont::Body, 0, "окружности"},
                           {RunFont::Italic, 5, "a"},
                           {RunFont::Body, 1, ",  которая  заключена"}}},
    {470, 255, BlackText, {{RunFont::Body, 0, "в  сфере"},
                           {RunFont::Symbol, 5, "S", -2},
                           {RunFont::Body, 5, "с  центром"},
                           {RunFont::Italic, 5, "C"},
                           {RunFont::Body, 1, ",  где"}}},
    {470, 275, BlackText, {{RunFont::Body, 0, "ось  конуса  пересекается  с  пер-"}}},
    {470, 295, BlackText, {{RunFont::Body, 0, "пендикуляром  к  плоскости  окруж-"}}},
    {470, 315, BlackText, {{RunFont::Body, 0, "ности  через  её  центр.  Сфера"},
                           {RunFont::Symbol, 5, "S", -2}}},
    {470, 335, BlackText, {{RunFont::Body, 0, "пересекает  поверхность"}, {RunFont::Symbol, 5, "Q", -2}}},
    {470, 355, BlackText, {{RunFont::Body, 0, "по  окружности"},
                           {RunFont::Italic, 5, "b"},
                           {RunFont::Body, 1, ",  которая  на  фрон-"}}},
    {470, 375, BlackText, {{RunFont::Body, 0, "тальной  проекции  –  отрезок."}}},
    {483, 395, BlackText, {{RunFont::Body, 0, "Пересечение"},
                           {RunFont::Italic, 5, "O"},
                           {RunFont::Index, 0, "1", 10},
                           {RunFont::Italic, 2, "= a"},
                           {RunFont::Symbol, 4, "З", -2},
                           {RunFont::Italic, 4, "b"},
                           {RunFont::Body, 5, "определяет"}}},
    {470, 415, BlackText, {{RunFont::Body, 0, "положение  центра  сферы  в  момент"}}},
    {470, 435, BlackText, {{RunFont::Body, 0, "касания.  Точка  касания  лежит  на"}}},
    {470, 455, BlackText, {{RunFont::Body, 0, "образующей,  по  которой  плоскость,"}}},
    {470, 475, BlackText, {{RunFont::Body, 0, "проходящая  через  центр  сферы  и"}}},
    {470, 495, BlackText, {{RunFont::Body, 0, "ось  конуса,  пересекает  конус;  её"}}},
    {470, 515, BlackText, {{RunFont::Body, 0, "находим  поворотом  вокруг  оси  ко-"}}},
    {470, 535, BlackText, {{RunFont::Body, 0, "нуса  и  обратным  поворотом."}}},
};
// clang-format on
const PageDescription Page2 = ProblemPage(Page2Lines);
MORLIN_PAGE("14.110", Page2);

}  // namespace

sphere_turned_to_cone::Findings sphere_turned_to_cone::Found() {
    return {RadiusOfConeBase, RadiusOfSphere, RadiusOfA()};
}

void Illustration14_110() { RunStep(Steps); }

// The statement, under its source box: the sphere, the cone and the axis.
void Text14_110Page1() { PrintPage(Page1); }

// The idea: the centre on the offset surface Θ and on the circle a; Σ
// cuts Θ in b; then the generator of contact.
void Text14_110Page2() { PrintPage(Page2); }

ProblemPoints sphere_turned_to_cone::Points() { return {P.Xs(), P.Ys(), P.Zs()}; }
