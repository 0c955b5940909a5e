// 14.101: a plane that cuts the pyramid SABC in an isosceles triangle
// A1B1C1 whose base B1C1 rises at 30 degrees to П1.  In the face BSC the
// segment BL rising at 30 degrees is found by turning the point 3 of a
// 30-degree frontal through B onto a horizontal of the face; the plane
// through the midpoint 4 of BL perpendicular to BL meets the edge SA in E,
// so that EB = EL; the section through A1 is parallel to EBL.  SecondStage and
// ThirdStage clear the screen and keep only what the next stage needs.  The point
// table is in design units: x, the horizontal projection's y as y, the
// frontal one's as z.
#include "chapters/ch14/ch14_97.h"
#include "kit/curves.h"
#include "kit/signs.h"
#include "kit/solvers.h"

#include <cmath>

namespace {

// The pens beside the chapter's: BL, E's lines and the section, the
// horizontal and frontal of the plane through 4 square to BL, and the
// line 5 6.
constexpr Pen CutPen = ThickPen(Teal), SquareHorizontalPen = ThickPen(Red), SquareFrontalPen = ThickPen(Olive),
              FiveSixPen = ThickPen(DarkGreen);

using namespace pyramid_isosceles_section;

// ------------------------------------------------------------- givens
// The pyramid SABC in units of Unit design units: its base ABC at the
// height BaseZ (the frontal view's z; the plan's depths from the same
// level), B and C from the vertex before, S's x from C and its depth from
// A; the point A1 of SA, A1Parts of SAParts equal parts from A; the base
// B1C1's angle to П1.
constexpr double BaseZ = 250, Unit = 3.6, Incline = 30;
constexpr Pt3 GivenA = {50, BaseZ + 38 * Unit, BaseZ};
constexpr Pt3 BFromA = {23, -25, 0}, CFromB = {30, 15, 0};
constexpr double SXFromC = 25, SYFromA = 45, SHeight = 65;
constexpr double SAParts = 100, A1Parts = 55;

// How far the drawing carries its lines, in design units: the frontal f0
// through B at Incline and the arc that marks its angle about B''; the
// horizontal h of the face BSC through 1 and 2 (1 and 2 at OneParts of
// FaceParts parts from B and from C to S), past 2 by HPast; the frontal f1
// and the horizontal h1 of the plane through 4 square to BL; the tick of
// B4 at TickParts of TickWhole from B.
constexpr double F0Reach = 330, AngleArc = 205, FaceParts = 100, OneParts = 68, HPast = 50;
constexpr double H1Reach = 140, F1Reach = 130, TickWhole = 10, TickParts = 7;
constexpr double ArrowLength = 9, UprightTangent = 200, SignSide = 7;

PointTable<PointCount> P;
const View h(DesignUnits, P, Projection::Plan);   // horizontal view
const View v(DesignUnits, P, Projection::Front);  // frontal view, and the angle's mark

constexpr Brush LavenderBrush = ButtonBrush;

// The radius of 3's turn about B's vertical onto h.
double TurnRadius() { return P[P3].x - P[B].x; }

// --------------------------------------------------------- construction
// Every point from the givens, in the order the steps show them.
void Construct() {
    P[A] = GivenA;
    P[B] = P[A] + Unit * BFromA;
    P[C] = P[B] + Unit * CFromB;
    P[S] = {P[C].x + SXFromC * Unit, P[A].y + SYFromA * Unit, BaseZ - SHeight * Unit};
    const double fromA = (SAParts - A1Parts) / SAParts, fromS = A1Parts / SAParts;
    P[A1].x = fromA * P[A].x + fromS * P[S].x;
    P[A1].z = fromA * P[A].z + fromS * P[S].z;

    // f0 through B at Incline, and the ends of the arc that marks it.
    const double cos30 = std::cos(Radians(Incline)), sin30 = std::sin(Radians(Incline));
    P[F] = {P[B].x + F0Reach * cos30, P[B].y, BaseZ - F0Reach * sin30};
    v.Set(P1, P[B].x + AngleArc, P[B].z);
    v.Set(P2, P[B].x + AngleArc * cos30, P[B].z - AngleArc * sin30);

    // The horizontal h of the face BSC through 1 on SB and 2 on SC; 3 where
    // f0 meets h's level, turned about B's vertical onto h' at 3̄; B3̄ meets
    // C'S' at L'; L'' on C''S''.
    const double fromBase = (FaceParts - OneParts) / FaceParts, fromApex = OneParts / FaceParts;
    P[K1] = fromBase * P[B] + fromApex * P[S];
    P[K2] = {fromBase * P[C].x + fromApex * P[S].x, fromBase * P[C].y + fromApex * P[S].y, P[K1].z};
    const double planSlopeH = h.Slope(K1, K2);
    const double hx = P[K2].x + HPast;
    P[H] = {hx, PointAtX(h.Stored(K1), planSlopeH, hx).y, P[K1].z};
    P[P3] = {PointAtY(v.Stored(F), v.Slope(B, F), P[K1].z).x, P[B].y, P[K1].z};
    h.Set(P3bar, LineMeetsCircle(h.Stored(B), TurnRadius(), h.Stored(K1), planSlopeH).b);
    const double planSlopeBL = h.Slope(B, P3bar);
    h.Meet(L, B, planSlopeBL, S, h.Slope(C, S));
    P[L].z = PointAtX(v.Stored(S), v.Slope(C, S), P[L].x).y;

    // 4 midway on BL, the ticks of its halves; the plane (h1, f1) through 4
    // square to BL meets SA in E: 5 where f1 meets SA's plane, 6 where h1
    // does; 5'6' meets S'A' at E'.
    P[M4] = 0.5 * (P[B] + P[L]);
    const double fromB = (TickWhole - TickParts) / TickWhole, fromFour = TickParts / TickWhole;
    v.Set(T1, fromB * P[B].x + fromFour * P[M4].x, fromB * P[B].z + fromFour * P[M4].z);
    v.Set(T2, Midpoint(v.Stored(M4), v.Stored(L)));
    const double frontSlopeBL = v.Slope(B, L), frontSlopeSA = v.Slope(S, A), planSlopeSA = h.Slope(S, A);
    h.Set(H1e, PointAlong(h.Stored(M4), -1 / planSlopeBL, H1Reach, SmallerX));
    v.Set(F1e, PointAlong(v.Stored(M4), -1 / frontSlopeBL, F1Reach, SmallerX));
    const Pt k5Front = Meet(v.Stored(S), frontSlopeSA, v.Stored(M4), -1 / frontSlopeBL);
    P[K5] = {k5Front.x, P[M4].y, k5Front.y};
    const double k6x = PointAtY(v.Stored(S), frontSlopeSA, P[M4].z).x;
    P[K6] = {k6x, PointAtX(h.Stored(M4), -1 / planSlopeBL, k6x).y, P[M4].z};
    h.Meet(E, S, planSlopeSA, K5, h.Slope(K5, K6));
    P[E].z = PointAtX(v.Stored(S), frontSlopeSA, P[E].x).y;

    // The section through A1 parallel to EBL: B1 on SB, C1 on SC.
    P[A1].y = PointAtX(h.Stored(S), planSlopeSA, P[A1].x).y;
    const Pt b1Front = Meet(v.Stored(S), v.Slope(S, B), v.Stored(A1), v.Slope(E, B));
    P[B1] = {b1Front.x, PointAtX(h.Stored(S), h.Slope(S, B), b1Front.x).y, b1Front.y};
    const Pt c1Front = Meet(v.Stored(S), v.Slope(S, C), v.Stored(A1), v.Slope(E, L));
    P[C1] = {c1Front.x, PointAtX(h.Stored(S), h.Slope(S, C), c1Front.x).y, c1Front.y};
}

// ------------------------------------------------------------- steps
// The pyramid's outline in both views, then its hidden edges.
void DrawPyramid() {
    v.Path(EdgePen, {A, C, S, A});
    h.Path(EdgePen, {A, B, C, S, A});
    h.Line(EdgePen, S, B);
    v.Line(DashedPen(Blue), B, S);
    h.Line(DashedPen(Blue), A, C);
}

// The points' names, a table for each view of a step that names them.
constexpr TableLabel GivenVNames[] = {{S, -23, -11, "S''"},
                                      {A, -22, -15, "A''"},
                                      {B, -24, 3, "B''"},
                                      {C, 6, 3, "C''"},
                                      {A1, -23, -21, "A''"}};
constexpr TableLabel GivenHNames[] = {{S, 10, -10, "S'"}, {B, -21, -14, "B'"}, {A, -19, -15, "A'"}, {C, 6, -17, "C'"}};
constexpr TableLabel GivenVIndices[] = {{A1, -13, -11, "1"}};
constexpr TableLabel FrontalAt30VNames[] = {{F, -60, 37, "f''"}};
constexpr TableLabel FrontalAt30HNames[] = {{F, -60, 3, "f'"}};
constexpr TableLabel FrontalAt30VIndices[] = {{F, -52, 47, "0"}};
constexpr TableLabel FrontalAt30HIndices[] = {{F, -53, 13, "0"}};
constexpr TableLabel FrontalAt30VIndices2[] = {{P2, 28, 40, "30"}};
constexpr TableLabel HorizontalOfFaceFrontNames[] = {{H, -10, -20, "h''"}};
constexpr TableLabel HorizontalOfFaceFrontNumbers[] = {{K1, 6, 2, "1''"}, {K2, 6, 2, "2''"}};
constexpr TableLabel PointsOneTwoPlanNumbers[] = {{K1, -10, 3, "1'"}, {K2, 25, -37, "2'"}};
constexpr TableLabel HorizontalOfFacePlanNames[] = {{H, 8, -12, "h'"}};
constexpr TableLabel PointThreeFrontNumbers[] = {{P3, -5, -19, "3''"}};
constexpr TableLabel PointThreePlanNumbers[] = {{P3, 6, -19, "3'"}};
constexpr TableLabel PointThreeTurnedNumbers[] = {{P3bar, 13, -11, "3'"}};
constexpr TableLabel PointLPlanNames[] = {{L, 25, -44, "L'"}};
constexpr TableLabel PointLFrontNames[] = {{L, -21, -10, "L''"}};
constexpr TableLabel RestageVNames[] = {{S, -23, -11, "S''"}, {A, -22, -15, "A''"},  {B, -24, 3, "B''"},
                                        {C, 6, 3, "C''"},     {A1, -22, -25, "A''"}, {L, 8, -10, "L''"}};
constexpr TableLabel RestageHNames[] = {{S, 10, -10, "S'"},
                                        {B, -21, -14, "B'"},
                                        {A, -19, -15, "A'"},
                                        {C, 6, -17, "C'"},
                                        {L, 8, -10, "L'"}};
constexpr TableLabel RestageVNames2[] = {{E, -10, -21, "E''"}};
constexpr TableLabel RestageHNames2[] = {{E, -10, 4, "E'"}};
constexpr TableLabel MidpointFourVNumbers[] = {{M4, 8, -6, "4''"}};
constexpr TableLabel MidpointFourHNumbers[] = {{M4, 8, -11, "4'"}};
constexpr TableLabel PlaneThroughFourVNames[] = {{F1e, -20, -12, "f''"}};
constexpr TableLabel PlaneThroughFourHNames[] = {{H1e, -23, -10, "h'"}};
constexpr TableLabel PlaneThroughFourVIndices[] = {{F1e, -13, -2, "1"}};
constexpr TableLabel PlaneThroughFourHIndices[] = {{H1e, -13, 0, "1"}};
constexpr TableLabel PointsFiveSixFrontNumbers[] = {{K5, -20, -8, "5''"}, {K6, -14, -16, "6''"}};
constexpr TableLabel PointsFiveSixPlanNumbers[] = {{K5, -14, -15, "5'"}, {K6, -2, 4, "6'"}};
constexpr TableLabel PointEPlanNames[] = {{E, 20, 23, "E'"}};
constexpr TableLabel PointEFrontNames[] = {{E, -10, -22, "E''"}};
constexpr TableLabel PointA1Names[] = {{A1, -10, 4, "A'"}};
constexpr TableLabel PointA1Indices[] = {{A1, 0, 13, "1"}};
constexpr TableLabel PointsB1C1VNames[] = {{B1, -25, -9, "B''"}, {C1, 10, -12, "C''"}};
constexpr TableLabel PointsB1C1HNames[] = {{B1, -23, -7, "B'"}, {C1, 10, -10, "C'"}};
constexpr TableLabel PointsB1C1VIndices[] = {{C1, 21, -3, "1"}, {B1, -15, 0, "1"}};
constexpr TableLabel PointsB1C1HIndices[] = {{B1, -13, 2, "1"}, {C1, 20, -1, "1"}};

void Given() {
    Construct();
    SetCaption("    14.101  Сечение  пирамиды  –  равнобедренный  треугольник");
    DrawPyramid();
    v.Dots(DotPen, NoBrush, {A1}, 3);
    SelectTextColour(BlackText);
    v.Labels(19, Times, Italic, GivenVNames);
    h.Labels(19, Times, Italic, GivenHNames);
    v.Labels(15, Times, Regular, GivenVIndices);
    Text14_101Page1();
}

// f0 through B at 30 degrees to П1, its angle marked.
void FrontalAt30() {
    Select(SignPen);
    Select(ColorBrush(Black));
    v.Line(SignPen, Pt{P[C].x, BaseZ}, Pt{P[F].x + 20, BaseZ});
    v.Arc(v.Stored(B), AngleArc, AngleArc, v.Stored(P1), v.Stored(P2));
    v.ArrowHead(v.Stored(P1), UprightTangent, ArrowLength, View::BackTowardsSmallerX, View::WholeHead);
    v.ArrowHead(v.Stored(P2), -1 / v.Slope(B, P2), ArrowLength, View::BackTowardsLargerX, View::WholeHead);
    DegreeSign(P[P2].x + 50, P[P2].z + 45, 3, SignPen);
    v.Line(CutPen, B, F);
    h.Line(CutPen, B, F);
    v.Labels(19, Times, Italic, FrontalAt30VNames);
    h.Labels(19, Times, Italic, FrontalAt30HNames);
    v.Labels(15, Times, Regular, FrontalAt30VIndices);
    h.Labels(15, Times, Regular, FrontalAt30HIndices);
    v.Labels(19, Times, Regular, FrontalAt30VIndices2);
    Text14_101Page2();
}

// The horizontal h of the face BSC through 1 and 2.
void HorizontalOfFaceFront() {
    v.Line(HorizontalPen, K1, H);
    v.Dots(DotPen, ColorBrush(White), {K1, K2}, 3);
    v.Labels(19, Times, Italic, HorizontalOfFaceFrontNames);
    v.Labels(16, Times, Regular, HorizontalOfFaceFrontNumbers);
}

void PointsOneTwoPlan() {
    TwoViewLink(LinkPen, v, h, K1);
    TwoViewLink(LinkPen, v, h, K2);
    h.Path(SignPen, h.Stored(K2), {{0, 0}, {20, -20}, {35, -20}});
    v.Dots(DotPen, NoBrush, {K1, K2}, 3);
    h.Dots(DotPen, NoBrush, {K1, K2}, 3);
    h.Labels(16, Times, Regular, PointsOneTwoPlanNumbers);
}

void HorizontalOfFacePlan() {
    h.Line(HorizontalPen, K1, H);
    h.Dots(DotPen, NoBrush, {K1, K2}, 3);
    h.Labels(19, Times, Italic, HorizontalOfFacePlanNames);
}

// 3 where f0 meets h's level.
void PointThreeFront() {
    v.Line(HorizontalPen, H, P3);
    v.Dots(DotPen, NoBrush, {P3}, 3);
    v.Labels(16, Times, Regular, PointThreeFrontNumbers);
}

void PointThreePlan() {
    TwoViewLink(LinkPen, v, h, P3);
    v.Dots(DotPen, NoBrush, {P3}, 3);
    h.Dots(DotPen, NoBrush, {P3}, 3);
    h.Labels(16, Times, Regular, PointThreePlanNumbers);
}

// 3 turned about B's vertical onto h' at 3̄.
void PointThreeTurned() {
    const double r = TurnRadius();
    Select(CutPen);
    h.Arc(h.Stored(B), r, r, h.Stored(P3bar), h.Stored(P3));
    h.Dots(DotPen, NoBrush, {P3bar, P3}, 3);
    h.LabelBar(P3bar, 13, 24, -11);
    h.Labels(16, Times, Regular, PointThreeTurnedNumbers);
}

// B3̄ meets C'S' at L': BL rises at 30 degrees.
void PointLPlan() {
    h.Line(CutPen, B, P3bar);
    h.Path(SignPen, h.Stored(L), {{0, 0}, {20, -25}, {35, -25}});
    h.Dots(DotPen, NoBrush, {L, B}, 3);
    v.Dots(DotPen, NoBrush, {B}, 3);
    h.Dots(DotPen, NoBrush, {P3bar}, 3);
    h.Labels(19, Times, Italic, PointLPlanNames);
}

void PointLFront() {
    TwoViewLink(LinkPen, h, v, L);
    h.Dots(DotPen, NoBrush, {L}, 3);
    v.Dots(DotPen, NoBrush, {L}, 3);
    v.Labels(19, Times, Italic, PointLFrontNames);
}

void SegmentBL() {
    v.Line(CutPen, B, L);
    v.Dots(DotPen, NoBrush, {B, L}, 3);
}

// What the second and third stages keep: the pyramid, BL with its marks
// and labels, A1'' and both pages.
void Restage(bool withE) {
    ClearScreen();
    DrawPyramid();
    v.Line(CutPen, B, L);
    h.Line(CutPen, B, L);
    if (withE) {
        v.Line(CutPen, E, B);
        v.Line(CutPen, E, L);
        h.Line(CutPen, E, B);
        h.Line(CutPen, E, L);
    }
    v.Line(DashedPen(Blue), B, S);
    h.Line(DashedPen(Blue), A, C);
    Select(DotPen);
    v.Dots(DotPen, NoBrush, {A1, B, L}, 3);
    h.Dots(DotPen, NoBrush, {B, L}, 3);
    if (withE) {
        h.Dots({E}, 3);
        v.Dots({E}, 3);
    }
    v.Labels(19, Times, Italic, RestageVNames);
    h.Labels(19, Times, Italic, RestageHNames);
    if (withE) {
        v.Labels(19, Times, Italic, RestageVNames2);
        h.Labels(19, Times, Italic, RestageHNames2);
    }
    v.Labels(withE ? 14 : 15, Times, Regular, {{A1, -12, withE ? -16.0 : -15.0, "1"}});
    Text14_101Page1();
    Text14_101Page2();
}

void SecondStage() { Restage(false); }

// 4 midway on BL, its halves ticked.
void MidpointFour() {
    Select(SignPen);
    v.Tick(T1, -6, -2, 6, 2);
    v.Tick(T2, -6, -2, 6, 2);
    TwoViewLink(LinkPen, h, v, M4);
    v.Dots(ThinPen(Red), NoBrush, {M4}, 3);
    h.Dots(ThinPen(Red), NoBrush, {M4}, 3);
    v.Labels(16, Times, Regular, MidpointFourVNumbers);
    h.Labels(16, Times, Regular, MidpointFourHNumbers);
}

// The plane (h1, f1) through 4 square to BL.
void PlaneThroughFour() {
    const double planSlopeBL = h.Slope(B, L), frontSlopeBL = v.Slope(B, L);
    h.RightAngleSign(SignOnRoots{h.Stored(M4), planSlopeBL, -1 / planSlopeBL, SignSide, {LargerX, SmallerX, SmallerX}},
                     2);
    v.RightAngleSign(
        SignOnRoots{v.Stored(M4), frontSlopeBL, -1 / frontSlopeBL, SignSide, {LargerX, SmallerX, SmallerX}}, 2);
    h.Line(SquareHorizontalPen, M4, H1e);
    v.Line(SquareHorizontalPen, v.Stored(M4), Pt{P[H1e].x - 20, P[M4].z});
    v.Line(SquareFrontalPen, M4, F1e);
    h.Line(SquareFrontalPen, h.Stored(M4), Pt{P[F1e].x - 18, P[M4].y});
    v.Dots(ThinPen(Red), ColorBrush(White), {M4}, 3);
    h.Dots(ThinPen(Red), ColorBrush(White), {M4}, 3);
    v.Labels(19, Times, Italic, PlaneThroughFourVNames);
    h.Labels(19, Times, Italic, {{{P[F1e].x - 17, P[M4].y + 3}, 0, 0, "f'"}});
    v.Labels(19, Times, Italic, {{{P[H1e].x - 45, P[M4].z - 12}, 0, 0, "h''"}});
    h.Labels(19, Times, Italic, PlaneThroughFourHNames);
    v.Labels(15, Times, Regular, PlaneThroughFourVIndices);
    h.Labels(15, Times, Regular, {{{P[F1e].x - 10, P[M4].y + 13}, 0, 0, "1"}});
    v.Labels(15, Times, Regular, {{{P[H1e].x - 35, P[M4].z - 2}, 0, 0, "1"}});
    h.Labels(15, Times, Regular, PlaneThroughFourHIndices);
}

// 5 where f1 meets SA's frontal view, 6 where h1 does.
void PointsFiveSixFront() {
    v.Dots(DotPen, NoBrush, {K5, K6}, 3);
    v.Labels(16, Times, Regular, PointsFiveSixFrontNumbers);
}

void PointsFiveSixPlan() {
    TwoViewLink(LinkPen, v, h, K5);
    TwoViewLink(LinkPen, v, h, K6);
    v.Dots(DotPen, NoBrush, {K5}, 3);
    h.Dots(DotPen, NoBrush, {K5}, 3);
    v.Dots(DotPen, NoBrush, {K6}, 3);
    h.Dots(DotPen, NoBrush, {K6}, 3);
    h.Labels(16, Times, Regular, PointsFiveSixPlanNumbers);
}

// 5'6' meets S'A' at E': EB = EL.
void PointEPlan() {
    h.Path(SignPen, h.Stored(E), {{0, 0}, {15, 40}, {35, 40}});
    h.Line(FiveSixPen, K5, K6);
    h.Dots(DotPen, NoBrush, {E}, 3);
    h.Labels(19, Times, Italic, PointEPlanNames);
}

void PointEFront() {
    TwoViewLink(LinkPen, h, v, E);
    h.Dots(DotPen, NoBrush, {E}, 3);
    v.Dots(DotPen, NoBrush, {E}, 3);
    v.Labels(19, Times, Italic, PointEFrontNames);
}

void TriangleEBL() {
    v.Line(CutPen, E, B);
    v.Line(CutPen, E, L);
    h.Line(CutPen, E, B);
    h.Line(CutPen, E, L);
    h.Dots(DotPen, NoBrush, {E}, 3);
    v.Dots(DotPen, NoBrush, {E, B, L}, 3);
    h.Dots(DotPen, NoBrush, {B, L}, 3);
}

void ThirdStage() { Restage(true); }

void PointA1() {
    TwoViewLink(LinkPen, v, h, A1);
    h.Dots(DotPen, NoBrush, {A1}, 3);
    v.Dots(DotPen, NoBrush, {A1}, 3);
    h.Labels(19, Times, Italic, PointA1Names);
    h.Labels(14, Times, Regular, PointA1Indices);
}

// The section A1B1C1 through A1 parallel to EBL.
void PointsB1C1() {
    TwoViewLink(ThinPen(White), v, h, A1);
    v.Line(DashedPen(Blue), A1, B1);
    h.Line(DashedPen(Blue), A1, C1);
    v.Line(DashedPen(Blue), B1, C1);
    h.Line(EdgePen, A1, B1);
    v.Line(EdgePen, A1, C1);
    h.Line(EdgePen, B1, C1);
    h.Dots(DotPen, NoBrush, {A1}, 3);
    v.Dots(DotPen, NoBrush, {A1, B1}, 3);
    h.Dots(DotPen, NoBrush, {B1}, 3);
    v.Dots(DotPen, NoBrush, {C1}, 3);
    h.Dots(DotPen, NoBrush, {C1}, 3);
    v.Labels(19, Times, Italic, PointsB1C1VNames);
    h.Labels(19, Times, Italic, PointsB1C1HNames);
    v.Labels(14, Times, Regular, PointsB1C1VIndices);
    h.Labels(14, Times, Regular, PointsB1C1HIndices);
}

void Section() {
    // The section's frontal view, then its plan.
    Select(ThinPen(White));
    Select(LavenderBrush);
    v.Polygon({A1, B1, C1});
    h.Polygon({A1, B1, C1});
    v.Line(DashedPen(Blue), A1, B1);
    h.Line(DashedPen(Blue), A1, C1);
    v.Line(DashedPen(Blue), B1, C1);
    v.Line(DashedPen(Blue), B, S);
    h.Line(EdgePen, A1, B1);
    v.Line(EdgePen, A1, C1);
    h.Line(EdgePen, B1, C1);
    h.Line(EdgePen, S, B);
    h.Line(CutPen, E, L);
    v.Line(CutPen, E, L);
    h.Dots(DotPen, ColorBrush(White), {A1}, 3);
    v.Dots(DotPen, ColorBrush(White), {A1, B1}, 3);
    h.Dots(DotPen, ColorBrush(White), {B1}, 3);
    v.Dots(DotPen, ColorBrush(White), {C1}, 3);
    h.Dots(DotPen, ColorBrush(White), {C1, B}, 3);
    v.Dots(DotPen, ColorBrush(White), {B, L}, 3);
    h.Dots(DotPen, ColorBrush(White), {L, E}, 3);
    v.Dots(DotPen, ColorBrush(White), {E}, 3);
}

const StepRoutine Steps[] = {Given,
                             FrontalAt30,
                             HorizontalOfFaceFront,
                             PointsOneTwoPlan,
                             HorizontalOfFacePlan,
                             PointThreeFront,
                             PointThreePlan,
                             PointThreeTurned,
                             PointLPlan,
                             PointLFront,
                             SegmentBL,
                             SecondStage,
                             MidpointFour,
                             PlaneThroughFour,
                             PointsFiveSixFront,
                             PointsFiveSixPlan,
                             PointEPlan,
                             PointEFront,
                             TriangleEBL,
                             ThirdStage,
                             PointA1,
                             PointsB1C1,
                             Section};

// clang-format off
const SetLine Page1Lines[] = {
    {455, 10, BlackText, {{RunFont::Body, 0, "Задача:", 0, GivenBlue},
                          {RunFont::Body, 5, "Построить плоскость,  пересека-"}}},
    {465, 30, BlackText, {{RunFont::Body, 0, "ющую  пирамиду  по  равнобедрен-"}}},
    {465, 50, GivenBlue, {{RunFont::Body, 0, "ному  треугольнику", 0, BlackText},
                          {RunFont::Italic, 5, "A"},
                          {RunFont::Index, 0, "1", 10},
                          {RunFont::Italic, 3, "B"},
                          {RunFont::Index, 0, "1", 10},
                          {RunFont::Italic, 3, "C"},
                          {RunFont::Index, 0, "1", 10},
                          {RunFont::Body, 1, ",  осно-", 0, BlackText}}},
    {465, 70, GivenBlue, {{RunFont::Body, 0, "вание", 0, BlackText},
                          {RunFont::Italic, 5, "B"},
                          {RunFont::Index, 0, "1", 10},
                          {RunFont::Italic, 3, "C"},
                          {RunFont::Index, 0, "1", 10},
                          {RunFont::Body, 5, "которого  наклонено", 0, BlackText}}},
    {465, 90, BlackText, {{RunFont::Body, 0, "к  плоскости"},
                          {RunFont::Body, 5, "П", 0, GivenBlue},
                          {RunFont::Index, 0, "1", 10, GivenBlue},
                          {RunFont::Body, 5, "под  углом"},
                          {RunFont::Body, 5, "30", 0, GivenBlue},
                          RingAfterNumber(RingFill::White, 5, 5),
                          CellAfter(RunFont::Body, 9, ".", 0, GivenBlue)}},
    {499, 110, BlackText, {{RunFont::Body, 0, "Сколько возможно решений?"}}},
};
// clang-format on
const PageDescription Page1 = ProblemPage(Page1Lines, {.rule = StatementRule(455, 137)});
MORLIN_PAGE("14.101", Page1);

// clang-format off
const SetLine Page2Lines[] = {
    {500, 140, BlackText, {{RunFont::Body, 0, "Через  точку"},
                           {RunFont::Italic, 4, "B"},
                           {RunFont::Body, 4, "проведём в грани"},
                           {RunFont::Italic, 4, "BSC"}}},
    {470, 160, BlackText, {{RunFont::Body, 0, "отрезок"},
                           {RunFont::Italic, 5, "BL"},
                           {RunFont::Body, 5, "под углом  30   к  П"},
                           RingAfterNumber(RingFill::White, 5, 5, LineColour, 21),
                           CellAfter(RunFont::Index, 1, "1", 10)}},
    {470, 180, BlackText, {{RunFont::Body, 0, "("},
                           {RunFont::Italic, 1, "L"},
                           {RunFont::Symbol, 5, "О", -2},
                           {RunFont::Italic, 5, "SC"},
                           {RunFont::Body, 1, ").  Приняв  его  за  основание"}}},
    {470, 200, BlackText, {{RunFont::Body, 0, "равнобедренного  треугольника,"}}},
    {470, 220, BlackText, {{RunFont::Body, 0, "проведём  через  его  середину"}}},
    {470, 240, BlackText, {{RunFont::Body, 0, "плоскость"},
                           {RunFont::Symbol, 5, "G ^", -2},
                           {RunFont::Italic, 5, "BL,"},
                           {RunFont::Body, 5, "которая"}}},
    {470, 260, BlackText, {{RunFont::Body, 0, "пересечёт  ребро"},
                           {RunFont::Italic, 5, "SA"},
                           {RunFont::Body, 5, "в  вершине"},
                           {RunFont::Italic, 5, "E."}}},
    {500, 280, BlackText, {{RunFont::Body, 0, "Стороны  искомого  треугольника"}}},
    {470, 300, BlackText, {{RunFont::Body, 0, "параллельны  сторонам"},
                           {RunFont::Symbol, 5, "D", -2},
                           {RunFont::Italic, 2, "EBL."}}},
};
// clang-format on
const PageDescription Page2 = ProblemPage(Page2Lines);
MORLIN_PAGE("14.101", Page2);

}  // namespace

void Illustration14_101() { RunStep(Steps); }

// The statement: the section through A1, its base at 30 degrees to П1.
void Text14_101Page1() { PrintPage(Page1); }

// The idea: BL at 30 degrees in the face BSC, the apex E on SA from the
// plane through BL's midpoint perpendicular to it.
void Text14_101Page2() { PrintPage(Page2); }

ProblemPoints pyramid_isosceles_section::Points() { return {P.Xs(), P.Ys(), P.Zs()}; }
