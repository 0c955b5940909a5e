// 14.98: the sphere Ф that touches both sides of the angle BAC, given the
// horizontal projection O' of its centre.  The centre lies in the plane
// through the bisector b perpendicular to the angle's plane: |AB| by a right
// triangle laid off on the frontal AC gives the isosceles ABD and the
// bisector A1; the normal n of the angle's plane comes from its horizontal h
// and the frontal AC; the line m through O parallel to n meets b in 3, gives
// O'' above O' and, where m'' cuts A''C'', the point of contact 4''.  The
// point table P is in design units: x, the horizontal projection's y as y, the
// frontal one's as z.
#include "chapters/ch14/ch14_97.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>

namespace {

using namespace sphere_touching_angle;

// ------------------------------------------------------------- givens
// The angle BAC and O' in units of Unit design units: A on the line AX,
// its frontal view at AFrontY, its plan AtoPlan units lower; B, C and O'
// off A.
constexpr double Unit = 4.1, AX = 90, AFrontY = 240, AtoPlan = 58 * Unit;
constexpr Pt3 GivenA = {AX, AFrontY + AtoPlan, AFrontY};
constexpr Pt3 BFromA = {28 * Unit, -30 * Unit, -38 * Unit}, CFromA = {70 * Unit, 0, 23 * Unit};
constexpr double OFromB = -5 * Unit;  // O' left of B', at the depth of A'
// How far the drawing carries its lines: n' and m' NPlanReach each way, n''
// and m'' NFrontReach; h past 2 by HBeyond of A2, back past A by HBack of
// it.  The sphere is drawn DrawnOver past its distance from AC.
constexpr double NPlanReach = 55, NFrontReach = 70, HBeyond = 0.5, HBack = 0.2, DrawnOver = 1;
// The tick on the difference of depths, that share of it from A'.
constexpr double DepthTickAlong = 0.6;
// Where the sphere's names stand off its outlines' centres: Ф'' left and
// above, Ф' right and below.
constexpr Pt SphereFrontNameFrom = {5, -70}, SpherePlanNameFrom = {-5, 30};

// The pens of the figure's roles.
constexpr Pen AnglePen = ThickPen(DarkBlue);     // the given angle BAC, BD and h
constexpr Pen DepthLegPen = ThickPen(Olive);     // the difference of depths of A and B, the leg
constexpr Pen TrueLengthPen = ThickPen(Purple);  // |AB|, the hypotenuse
constexpr Pen CentreLinePen = ThickPen(Red);     // b, n and m, the lines that carry the centre
constexpr Pen FoundDotPen = ThinPen(Red);        // 1 and 3, the points on b
constexpr Pen SpherePen = ThickPen(DarkBlue);    // the sphere's outlines

PointTable<PointCount> P;
const View h(DesignUnits, P, Projection::Plan);   // horizontal view
const View v(DesignUnits, P, Projection::Front);  // frontal view

// A''C'' and the horizontal h' (A'2'); the radius of the sphere drawn.
double FrontSlopeAC() { return v.Slope(A, C); }
double PlanSlopeH() { return h.Slope(A, Two); }
double DrawnRadius() { return std::hypot(P[O].x - P[Four].x, P[O].z - P[Four].z) + DrawnOver; }

// --------------------------------------------------------- construction
// Every point from the givens, in the order the steps show them.
void Construct() {
    P[A] = GivenA;
    P[B] = P[A] + BFromA;
    P[C] = P[A] + CFromA;
    h.Set(O, P[B].x + OFromB, P[A].y);

    // |AB| by the right triangle on A''B'' (the difference of depths its
    // leg), laid off on A''C'' from A'': D, and the isosceles ABD.
    const double depthAB = P[A].y - P[B].y, frontSlopeAB = v.Slope(A, B);
    v.Set(ABLegEnd, PointAlong(v.Stored(B), -1 / frontSlopeAB, depthAB, SmallerX));
    const double trueAB = Distance(v, A, ABLegEnd);
    const double frontSlopeAC = FrontSlopeAC();
    P[D] = FromProjection(PointsAlong(v.Stored(A), frontSlopeAC, trueAB).b, Projection::Front, P[A].y);

    // 1 midway between B and D; the bisector b through A and 1.
    v.Set(One, Midpoint(v.Stored(B), v.Stored(D)));
    h.Set(One, Midpoint(h.Stored(B), h.Stored(D)));
    v.Set(BisectorEnd, MirrorInPoint(v.Stored(A), v.Stored(One)));
    h.Set(BisectorEnd, PointAt(h.Stored(A), h.Stored(One), 2));

    // The horizontal h through A meets BD at 2.
    const double kBD2 = v.Slope(B, D), kBD1 = h.Slope(B, D);
    const double x2 = PointAtY(v.Stored(B), kBD2, P[A].z).x;
    P[Two] = FromProjection(PointAtX(h.Stored(B), kBD1, x2), Projection::Plan, P[A].z);
    P[HEnd] = PointAt(P[A], P[Two], 1 + HBeyond);

    // The normal n at A: n' ⊥ h', n'' ⊥ A''C''.
    const double planSlopeH = PlanSlopeH();
    h.Set(HBackEnd, PointAt(h.Stored(A), h.Stored(Two), -HBack));
    const Crossings nPlan = PointsAlong(h.Stored(A), -1 / planSlopeH, NPlanReach);
    h.Set(NPlanLo, nPlan.a);
    h.Set(NPlanHi, nPlan.b);
    const Crossings nFront = PointsAlong(v.Stored(A), -1 / frontSlopeAC, NFrontReach);
    v.Set(NFrontLo, nFront.a);
    v.Set(NFrontHi, nFront.b);

    // m through O parallel to n meets b in 3; O'' on m'' above O', and the
    // point of contact 4'' where m'' meets A''C''.
    const Crossings mPlan = PointsAlong(h.Stored(O), -1 / planSlopeH, NPlanReach);
    h.Set(MPlanLo, mPlan.a);
    h.Set(MPlanHi, mPlan.b);
    h.Meet(Three, A, h.Slope(A, One), O, -1 / planSlopeH);
    v.PointAtX(Three, A, v.Slope(A, One), P[Three].x);
    const Crossings mFront = PointsAlong(v.Stored(Three), -1 / frontSlopeAC, NFrontReach);
    v.Set(MFrontLo, mFront.a);
    v.Set(MFrontHi, mFront.b);
    v.PointAtX(O, MFrontLo, -1 / frontSlopeAC, P[O].x);
    v.Meet(Four, MFrontLo, -1 / frontSlopeAC, A, frontSlopeAC);
}

// The points' names, a table for each view of a step that names them.
constexpr TableLabel GivenHNames[] = {{O, 8, 3, "O'"}, {A, -22, -18, "A'"}, {B, 9, -12, "B'"}, {C, -10, 3, "C'"}};
constexpr TableLabel GivenVNames[] = {{A, -23, -12, "A''"}, {B, 9, -12, "B''"}, {C, -10, -20, "C''"}};
constexpr TableLabel DepthDifferenceNames[] = {{A, -24, -80, "y"}};
constexpr TableLabel DepthDifferenceSigns[] = {{A, -38, -82, "D"}};
constexpr TableLabel TrueLengthABNames[] = {{A, -35, -120, "|AB|"}};
constexpr TableLabel PointDFrontNames[] = {{D, 5, -20, "D''"}};
constexpr TableLabel PointDPlanNames[] = {{D, 7, -21, "D'"}};
constexpr TableLabel PointOneFrontNumbers[] = {{One, 5, -20, "1''"}};
constexpr TableLabel PointOnePlanNumbers[] = {{One, 5, -20, "1'"}};
constexpr TableLabel BisectorBVNames[] = {{BisectorEnd, -33, -12, "b''"}};
constexpr TableLabel BisectorBHNames[] = {{BisectorEnd, -20, 10, "b'"}};
constexpr TableLabel HorizontalFrontNumbers[] = {{Two, 2, -20, "2''"}};
constexpr TableLabel HorizontalFrontNames[] = {{HEnd, -15, 3, "h''"}};
constexpr TableLabel HorizontalPlanNumbers[] = {{Two, 6, -20, "2'"}};
constexpr TableLabel HorizontalPlanNames[] = {{HEnd, -15, 6, "h'"}};
constexpr TableLabel NormalPlanNames[] = {{NPlanHi, -22, -20, "n'"}};
constexpr TableLabel NormalFrontNames[] = {{NFrontLo, -17, -25, "n''"}};
constexpr TableLabel LineMPlanNames[] = {{MPlanHi, 8, -15, "m'"}};
constexpr TableLabel LineMPlanNumbers[] = {{Three, -15, -12, "3'"}};
constexpr TableLabel PointThreeFrontNumbers[] = {{Three, -15, -13, "3''"}};
constexpr TableLabel LineMFrontNames[] = {{MFrontLo, -15, 3, "m''"}};
constexpr TableLabel CentreFrontNames[] = {{O, -22, -15, "O''"}};
constexpr TableLabel SphereFrontNumbers[] = {{Four, -18, 0, "4''"}};

// ------------------------------------------------------------- steps
void Given() {
    Construct();
    SetCaption("    14.98  Касательная  сторонам  угла  сфера");
    v.Path(AnglePen, {B, A, C});
    h.Path(AnglePen, {B, A, C});
    for (int i : {B, C, A}) TwoViewLink(LinkPen, v, h, i);
    h.Dots(DotPen, NoBrush, {A, B, C, O}, 3);
    v.Dots(DotPen, NoBrush, {A, B, C}, 3);
    SelectTextColour(BlackText);
    h.Labels(19, Times, Italic, GivenHNames);
    v.Labels(19, Times, Italic, GivenVNames);
    Text14_98Page1();
}

void DepthDifference() {
    h.Line(LinkPen, h.Stored(B), Pt{P[A].x, P[B].y});
    h.Line(DepthLegPen, Pt{P[A].x, P[B].y}, h.Stored(A));
    h.Dots(DotPen, NoBrush, {A, B}, 3);
    h.Labels(19, Times, Italic, DepthDifferenceNames);
    h.Labels(19, Symbol, Regular, DepthDifferenceSigns);
    Text14_98Page2();
}

void RightTriangleOnAB() {
    const double frontSlopeAB = v.Slope(A, B);
    Select(SignPen);
    const Pt mid = Midpoint(v.Stored(B), v.Stored(ABLegEnd));
    v.Tick(mid, -6, 2, 6, -2);
    const Pt depth = Pt{P[A].x, (1 - DepthTickAlong) * P[A].y + DepthTickAlong * P[B].y};
    h.Tick(depth, -6, 2, 6, -2);
    v.RightAngleSign(SignOnRoots{v.Stored(B), frontSlopeAB, -1 / frontSlopeAB, 11, {SmallerX, SmallerX, SmallerX}}, 2);
    v.Line(DepthLegPen, B, ABLegEnd);
    v.Dots(DotPen, ColorBrush(White), {B}, 3);
}

void TrueLengthAB() {
    v.Line(TrueLengthPen, A, ABLegEnd);
    v.Dots(DotPen, ColorBrush(White), {A}, 3);
    v.Labels(19, Times, Italic, TrueLengthABNames);
}

void PointDFront() {
    v.Dots(DotPen, NoBrush, {D}, 3);
    v.Labels(19, Times, Italic, PointDFrontNames);
}

void PointDPlan() {
    TwoViewLink(LinkPen, v, h, D);
    v.Dots(DotPen, NoBrush, {D}, 3);
    h.Dots(DotPen, NoBrush, {D}, 3);
    h.Labels(19, Times, Italic, PointDPlanNames);
}

void SegmentBD() {
    v.Line(AnglePen, B, D);
    h.Line(AnglePen, B, D);
    v.Dots(DotPen, NoBrush, {D}, 3);
    h.Dots(DotPen, NoBrush, {D}, 3);
    v.Dots(DotPen, NoBrush, {B}, 3);
    h.Dots(DotPen, NoBrush, {B}, 3);
}

void PointOneFront() {
    Select(SignPen);
    for (int end : {B, D}) {
        const Pt t = Pt{0.3 * P[One].x + 0.7 * P[end].x, 0.3 * P[One].z + 0.7 * P[end].z};
        v.Tick(t, -6, 0, 6, 0);
        v.Tick(t, -3, 5, 9, 5);
    }
    v.Dots(FoundDotPen, NoBrush, {One}, 3);
    v.Labels(16, Times, Regular, PointOneFrontNumbers);
}

void PointOnePlan() {
    TwoViewLink(LinkPen, v, h, One);
    v.Dots(FoundDotPen, NoBrush, {One}, 3);
    h.Dots(FoundDotPen, NoBrush, {One}, 3);
    h.Labels(16, Times, Regular, PointOnePlanNumbers);
}

void BisectorB() {
    v.Line(CentreLinePen, A, BisectorEnd);
    h.Line(CentreLinePen, A, BisectorEnd);
    v.Dots(DotPen, NoBrush, {A}, 3);
    h.Dots(DotPen, NoBrush, {A}, 3);
    v.Dots(FoundDotPen, NoBrush, {One}, 3);
    h.Dots(FoundDotPen, NoBrush, {One}, 3);
    v.Labels(19, Times, Italic, BisectorBVNames);
    h.Labels(19, Times, Italic, BisectorBHNames);
}

void HorizontalFront() {
    v.Line(AnglePen, A, HEnd);
    v.Dots(DotPen, NoBrush, {Two, A}, 3);
    v.Labels(16, Times, Regular, HorizontalFrontNumbers);
    v.Labels(19, Times, Italic, HorizontalFrontNames);
}

void HorizontalPlan() {
    TwoViewLink(LinkPen, v, h, Two);
    h.Line(AnglePen, A, HEnd);
    v.Dots(DotPen, NoBrush, {Two}, 3);
    h.Dots(DotPen, NoBrush, {Two, A}, 3);
    h.Labels(16, Times, Regular, HorizontalPlanNumbers);
    h.Labels(19, Times, Italic, HorizontalPlanNames);
}

void NormalPlan() {
    const double planSlopeH = PlanSlopeH();
    h.RightAngleSign(SignOnRoots{h.Stored(A), planSlopeH, -1 / planSlopeH, 11, {SmallerX, LargerX, LargerX}}, 2);
    h.Line(AnglePen, A, HBackEnd);
    h.Line(CentreLinePen, NPlanLo, NPlanHi);
    h.Dots(DotPen, ColorBrush(White), {A}, 3);
    h.Labels(19, Times, Italic, NormalPlanNames);
}

void NormalFront() {
    const double frontSlopeAC = FrontSlopeAC();
    v.Line(ErasePen, v.Stored(A), Pt{P[A].x, P[A].z + 15});
    v.RightAngleSign(SignOnRoots{v.Stored(A), frontSlopeAC, -1 / frontSlopeAC, 11, {LargerX, SmallerX, SmallerX}}, 2);
    v.Line(CentreLinePen, NFrontLo, NFrontHi);
    v.Dots(DotPen, ColorBrush(White), {A}, 3);
    v.Labels(19, Times, Italic, NormalFrontNames);
}

void LineMPlan() {
    h.Line(CentreLinePen, MPlanLo, MPlanHi);
    h.Dots(DotPen, NoBrush, {O}, 3);
    h.Dots(FoundDotPen, NoBrush, {Three}, 3);
    h.Labels(19, Times, Italic, LineMPlanNames);
    h.Labels(16, Times, Regular, LineMPlanNumbers);
    Text14_98Page3();
}

void PointThreeFront() {
    TwoViewLink(LinkPen, h, v, Three);
    h.Dots(FoundDotPen, NoBrush, {Three}, 3);
    v.Dots(FoundDotPen, NoBrush, {Three}, 3);
    v.Labels(16, Times, Regular, PointThreeFrontNumbers);
}

void LineMFront() {
    v.Line(CentreLinePen, MFrontLo, MFrontHi);
    v.Dots(FoundDotPen, NoBrush, {Three}, 3);
    v.Labels(19, Times, Italic, LineMFrontNames);
}

void CentreFront() {
    TwoViewLink(LinkPen, h, v, O);
    h.Dots(DotPen, NoBrush, {O}, 3);
    v.Dots(DotPen, NoBrush, {O}, 3);
    v.Labels(19, Times, Italic, CentreFrontNames);
}

void SphereFront() {
    const double r = DrawnRadius();
    v.Circle(SpherePen, v.Stored(O), r);
    v.Dots(DotPen, NoBrush, {Four}, 2);
    v.Labels(16, Times, Regular, SphereFrontNumbers);
    v.Labels(20, Times, Regular, {{v.Stored(O) + Pt{-r, 0} + SphereFrontNameFrom, 0, 0, "Ф''"}});
}

void SpherePlan() {
    const double r = DrawnRadius();
    h.Circle(SpherePen, h.Stored(O), r);
    h.Labels(20, Times, Regular, {{h.Stored(O) + Pt{r, 0} + SpherePlanNameFrom, 0, 0, "Ф'"}});
}

// clang-format off
const StepRoutine Steps[] = {Given,  DepthDifference,  RightTriangleOnAB,  TrueLengthAB,  PointDFront,  PointDPlan,  SegmentBD,
                             PointOneFront,  PointOnePlan,  BisectorB,  HorizontalFront, HorizontalPlan, NormalPlan, NormalFront,
                             LineMPlan, PointThreeFront, LineMFront, CentreFront, SphereFront, SpherePlan};
// clang-format on

// clang-format off
const SetLine Page1Lines[] = {
    {460, 10, BlackText, {{RunFont::Body, 0, "Задача:", 0, GivenBlue},
                          {RunFont::Body, 5, "Построить сферу,  касательную"}}},
    {468, 30, BlackText, {{RunFont::Body, 0, "к  сторонам  угла"},
                          {RunFont::Italic, 5, "ABC", 0, GivenBlue},
                          {RunFont::Body, 1, ",  если"},
                          {RunFont::Italic, 5, "O'", 0, GivenBlue},
                          {RunFont::Body, 5, "–"}}},
    {468, 50, BlackText, {{RunFont::Body, 0, "горизонтальная  проекция  её  центра."}}},
};
// clang-format on
const PageDescription Page1 = ProblemPage(Page1Lines, {.rule = StatementRule(460, 77)});
MORLIN_PAGE("14.98", Page1);

// clang-format off
const SetLine Page2Lines[] = {
    {486, 80, BlackText, {{RunFont::Body, 0, "Центр сферы находится в плоскости"}}},
    {468, 100, BlackText, {{RunFont::Symbol, 0, "S", -2},
                           {RunFont::Body, 1, ",  проходящей  через  биссектрису"}}},
    {468, 120, BlackText, {{RunFont::Body, 0, "угла"},
                           {RunFont::Italic, 5, "ABC"},
                           {RunFont::Body, 1, ",  перпендикулярно  плоско-"}}},
    {468, 140, BlackText, {{RunFont::Body, 0, "сти  угла."}}},
    {468, 165, BlackText, {{RunFont::Body, 0, "1)"},
                           {RunFont::Italic, 10, "|AD| = |AB|  =>  b"},
                           {RunFont::Body, 6, "– биссектриса"}}},
    {468, 190, BlackText, {{RunFont::Body, 0, "2)"},
                           {RunFont::Italic, 10, "A"},
                           {RunFont::Symbol, 4, "О", -2},
                           {RunFont::Italic, 4, "n,  n"},
                           {RunFont::Symbol, 4, "^ L (", -2},
                           {RunFont::Italic, 2, "ABC"},
                           {RunFont::Symbol, 2, ")  =>  S (", -2},
                           {RunFont::Italic, 2, "b, n"},
                           {RunFont::Symbol, 2, ")", -2}}},
};
// clang-format on
const PageDescription Page2 = ProblemPage(Page2Lines);
MORLIN_PAGE("14.98", Page2);

// clang-format off
const SetLine Page3Lines[] = {
    {470, 215, BlackText, {{RunFont::Body, 0, "3)"},
                           {RunFont::Italic, 10, "O"},
                           {RunFont::Symbol, 4, "О", -2},
                           {RunFont::Italic, 4, "m || n  =>  m"},
                           {RunFont::Symbol, 4, "М S", -2}}},
    {470, 240, BlackText, {{RunFont::Body, 0, "4)  3"},
                           {RunFont::Italic, 5, "= m"},
                           {RunFont::Symbol, 4, "З", -2},
                           {RunFont::Italic, 4, "b  =>  O''"}}},
    {470, 265, BlackText, {{RunFont::Body, 0, "5)  4''"},
                           {RunFont::Italic, 5, "= m''"},
                           {RunFont::Symbol, 4, "З", -2},
                           {RunFont::Italic, 4, "A''D''  =>  R = |O''"},
                           {RunFont::Body, 4, "4''|"}}},
    {675, 288, BlackText, {{RunFont::Body, 0, "=>  Ф'',  Ф''"}}},
};
// clang-format on
const PageDescription Page3 = ProblemPage(Page3Lines);
MORLIN_PAGE("14.98", Page3);

}  // namespace

sphere_touching_angle::Findings sphere_touching_angle::Found() { return {DrawnRadius()}; }

void Illustration14_98() { RunStep(Steps); }

// The statement: the angle and the centre's horizontal projection given.
void Text14_98Page1() { PrintPage(Page1); }

// The outline: the centre lies in the plane through the bisector
// perpendicular to the angle's plane.
void Text14_98Page2() { PrintPage(Page2); }

// The note of items 3 to 5: the centre on m, and the radius.
void Text14_98Page3() { PrintPage(Page3); }

ProblemPoints sphere_touching_angle::Points() { return {P.Xs(), P.Ys(), P.Zs()}; }
