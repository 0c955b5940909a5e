// 14.97: a plane tangent to the sphere Ф that cuts the angle BAC along its
// bisector b.  The bisector is found from |AD| = |AB|; a first change of
// plane (П4 parallel to b) shows b in true length, a second (П5 perpendicular
// to b) shows it as a point, from which the tangent to the sphere's circle
// gives the point of contact L, carried back to both views.  The point table
// P is in design units: x, the horizontal projection's y as y, the frontal
// one's as z; the points of the new planes П4 and П5 (barred) and of the
// ticks are points of the sheet, set and drawn through one view (their
// names in ch14_97.h).
#include "chapters/ch14/ch14_97.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>

namespace {

using namespace plane_tangent_along_bisector;

// ------------------------------------------------------------- givens
// The angle BAC and the sphere Ф(O, SphereRadius), in units of Unit design
// units: A on the axis x (at AxisY, heights up from it and depths down),
// B above A, C level with A; O level with A, its x from C's.
constexpr double AxisY = 140, Unit = 2.2;
constexpr Pt3 GivenA = {90, AxisY + 40 * Unit, AxisY};
constexpr Pt3 BFromA = {45, 0, -50}, CFromA = {100, 50, 0};
constexpr double OXFromC = 18, OYFromA = 20;
constexpr double SphereRadius = 27 * Unit;

// How far the drawing carries its lines, in design units: b'' from A'', b'
// as a share of A'1' (from A'); the axis x1 at NewAxisFromA off A' (through
// Ā, as A lies on П1), drawn from X1Before before Ā to X1After beyond it; b
// on П4 past 1̄ by a share of ĀK̄1; the axis x2 across O's link line
// X2FromO beyond Ō on П4, X2Half each side of it.
constexpr double BFrontReach = 290, BPlanReach = 2.9, NewAxisFromA = 125, X1Before = 30, X1After = 335;
constexpr double BNewBeyond = 0.3, X2FromO = 70, X2Half = 125;
// The axis x2 is drawn again at the lower right, with 2 of b's point view at
// X2Copy and the axis from X2CopyLeft to the right edge: П5 is built over
// it.  The ticks of BD's equal halves stand TickShare of the way from B to
// 1 and from 1 to D; the axis x is drawn from AxisStart, its name X at
// XNameAt.
constexpr Pt X2Copy = {570, 530};
constexpr double X2CopyLeft = 470, TickShare = 0.6, AxisStart = 10;
constexpr Pt XNameAt = {15, AxisY - 21};
// The centre lines of the sphere's outlines past the outline, and the
// centre line of П4's outline past it.
constexpr double CentreOverhang = 5, NewCentreOverhang = 10;
// The sphere's name Ф off its centre: by the outline's upper right in the
// given views and on П5, by its left on П4, each with the bar over it there
// (from its left to its right end, at its height).
constexpr Pt PhiName = {SphereRadius - 2, -SphereRadius + 12};
constexpr Pt PhiNameOnPi5 = {SphereRadius - 2, -SphereRadius + 15}, PhiNameOnPi4 = {-SphereRadius - 25, 5};
constexpr double PhiBarOnPi5End = SphereRadius + 14, PhiBarOnPi4End = -SphereRadius - 7;
// The names of the axis x2 and of its index at the right edge, off the copy
// of x2.
constexpr Pt X2NameByRightEdge = {40, -25}, X2IndexByRightEdge = {26, -15};
// The marks of equal lengths, strokes about their points: one across AB''
// and one across A'D', two across each half of B''D''.
constexpr TickOffsets TickAcrossAB = {-7, -2, 7, 2}, TickAcrossAD = {-6, 4, 6, -4};
constexpr TickOffsets DoubleTickAcrossBD[] = {{-5, 2, 5, -2}, {-4, 6, 6, 2}};

PointTable<PointCount> P;
const View h(DesignUnits, P, Projection::Plan);   // horizontal view, and the points of the new planes
const View v(DesignUnits, P, Projection::Front);  // frontal view

// --------------------------------------------------------- construction
// Every point from the givens, in the order the steps show them.
void Construct() {
    P[A] = GivenA;
    P[B] = P[A] + Unit * BFromA;
    P[C] = P[A] + Unit * CFromA;
    P[O] = {P[C].x + OXFromC * Unit, P[A].y + OYFromA * Unit, P[A].z};

    // D on A'C' as far from A' as B is from A (AB is a frontal), 1 midway
    // between B and D: A1 is the bisector b; the ticks of the equal lengths.
    h.Set(D, PointAlong(h.Stored(A), h.Slope(A, C), Distance(v, B, A), LargerX));
    P[D].z = AxisY;
    SetMidpoint(v, TickOnAB, A, B);
    SetMidpoint(h, TickOnAD, A, D);
    SetMidpoint(h, K1, B, D);
    SetMidpoint(v, K1, B, D);
    v.Set(TickOnB1, PointAt(v.Stored(B), v.Stored(K1), TickShare));
    v.Set(TickOn1D, PointAt(v.Stored(K1), v.Stored(D), TickShare));
    const double planSlopeB = h.Slope(A, K1);
    v.Set(BFrontEnd, PointAlong(v.Stored(A), v.Slope(A, K1), BFrontReach, LargerX));
    h.Set(BPlanEnd, PointAt(h.Stored(A), h.Stored(K1), BPlanReach));

    // П4 parallel to b: the axis x1 through Ā; K̄1 at 1's height off x1, Ō.
    h.Set(Abar, PointAlong(h.Stored(A), -1 / planSlopeB, NewAxisFromA, SmallerX));
    h.Set(X1Start, PointAlong(h.Stored(Abar), planSlopeB, X1Before, SmallerX));
    h.Set(X1End, PointAlong(h.Stored(Abar), planSlopeB, X1After, LargerX));
    h.Meet(FootOf1OnX1, K1, -1 / planSlopeB, Abar, planSlopeB);
    h.Set(K1bar, PointAlong(h.Stored(FootOf1OnX1), -1 / planSlopeB, P[K1].z - AxisY, SmallerX));
    h.Set(BOnPi4End, PointAt(h.Stored(Abar), h.Stored(K1bar), 1 + BNewBeyond));
    h.Meet(ObarOnPi4, O, -1 / planSlopeB, Abar, planSlopeB);

    // П5 perpendicular to b: the axis x2 square to b on П4, b's point 2 on it
    // and O's 3; on the copy of x2, 2 and 3 as far apart, b's point view and
    // Ō at their heights over x2.
    const double newSlopeB = h.Slope(Abar, K1bar);
    h.Set(ThreeOnX2, PointAlong(h.Stored(ObarOnPi4), newSlopeB, X2FromO, LargerX));
    const Crossings x2Ends = PointsAlong(h.Stored(ThreeOnX2), -1 / newSlopeB, X2Half);
    h.Set(X2Start, x2Ends.a);
    h.Set(X2End, x2Ends.b);
    h.Meet(TwoOnX2, K1bar, newSlopeB, ThreeOnX2, -1 / newSlopeB);
    h.Set(TwoOnCopy, X2Copy);
    h.Set(ThreeOnCopy, X2Copy.x + Distance(h, TwoOnX2, ThreeOnX2), X2Copy.y);
    h.Set(Bbar, X2Copy.x, X2Copy.y - Distance(h, FootOf1OnX1, K1));
    h.Set(ObarOnPi5, P[ThreeOnCopy].x, X2Copy.y - Distance(h, ObarOnPi4, O));

    // L̄ on П5: the tangent from b's point view to the sphere's outline; its
    // 4 on the copy of x2, 4 on x2, L̄ on П4 level with Ō; L back in plan
    // (as far from x1 as L̄ is from x2) and in front (at L̄'s height over x1).
    h.Set(LbarOnPi5,
          EllipseTangentsFromPoint(P[ObarOnPi5].x, P[ObarOnPi5].y, SphereRadius, SphereRadius, P[Bbar].x, P[Bbar].y).b);
    h.Set(FourOnCopy, P[LbarOnPi5].x, X2Copy.y);
    h.Set(FourOnX2, PointAlong(h.Stored(TwoOnX2), -1 / newSlopeB, P[LbarOnPi5].x - X2Copy.x, LargerX));
    const Crossings newCentreLine = PointsAlong(h.Stored(ObarOnPi4), -1 / newSlopeB, SphereRadius + NewCentreOverhang);
    h.Set(CentreLineOnPi4Start, newCentreLine.a);
    h.Set(CentreLineOnPi4End, newCentreLine.b);
    h.Meet(LbarOnPi4, CentreLineOnPi4Start, -1 / newSlopeB, FourOnX2, newSlopeB);
    h.Meet(FootOfLOnX1, Abar, planSlopeB, LbarOnPi4, -1 / planSlopeB);
    h.Set(L, PointsAlong(h.Stored(FootOfLOnX1), -1 / planSlopeB, X2Copy.y - P[LbarOnPi5].y).b);
    P[L].z = AxisY - Distance(h, FootOfLOnX1, LbarOnPi4);
}

// ------------------------------------------------------------- steps
// The centre lines of a sphere's outline about o, across it and past it.
void CentreLines(Pt o) {
    h.Line(Pt{o.x, o.y - SphereRadius - CentreOverhang}, Pt{o.x, o.y + SphereRadius + CentreOverhang});
    h.Line(Pt{o.x - SphereRadius - CentreOverhang, o.y}, Pt{o.x + SphereRadius + CentreOverhang, o.y});
}

void Given() {
    Construct();
    SetCaption("    14.97  Касательная  плоскость");
    Select(ThickPen(DarkBlue));
    v.Path({B, A, C});
    h.Path({B, A, C});
    v.Circle(O, SphereRadius);
    h.Circle(O, SphereRadius);
    Select(CentreLine);
    CentreLines(v.Stored(O));
    CentreLines(h.Stored(O));
    Select(LinkPen);
    for (int i : {B, C, A}) TwoViewLink(v, h, i);
    Select(ThinPen(DarkBlue));
    for (int i : {A, B, C}) {
        v.Dots({i}, 3);
        h.Dots({i}, 3);
    }
    SelectTextColour(BlackText);
    v.Labels(19, Times, Italic, {{O, 8, 3, "O''"}, {A, -20, -22, "A''"}, {B, -5, -22, "B''"}, {C, -10, -20, "C''"}});
    h.Labels(19, Times, Italic, {{O, 8, 3, "O'"}, {A, -18, -12, "A'"}, {B, -18, -20, "B'"}, {C, -18, 3, "C'"}});
    LabelFont(20, Times, Regular);
    v.Label(v.Stored(O), PhiName.x, PhiName.y, "Ф''");
    h.Label(h.Stored(O), PhiName.x, PhiName.y, "Ф'");
    ReleaseFont();
    Text14_97Page1();
}

// D on A'C' with |AD| = |AB|, the equal lengths ticked.
void PointDPlan() {
    Select(ThinPen(Black));
    v.Tick(TickOnAB, TickAcrossAB);
    h.Tick(TickOnAD, TickAcrossAD);
    h.Dots(ThinPen(DarkBlue), NoBrush, {D}, 3);
    h.Labels(19, Times, Italic, {{D, 6, -19, "D'"}});
    Text14_97Page2();
}

void PointDFront() {
    TwoViewLink(LinkPen, v, h, D);
    Select(ThinPen(DarkBlue));
    h.Dots({D}, 3);
    v.Dots({D}, 3);
    v.Labels(19, Times, Italic, {{D, 7, -20, "D''"}});
}

void SegmentBD() {
    Select(ThickPen(DarkBlue));
    v.Line(B, D);
    h.Line(B, D);
    Select(ThinPen(DarkBlue));
    v.Dots({B}, 3);
    h.Dots({B}, 3);
    h.Dots({D}, 3);
    v.Dots({D}, 3);
}

// 1, the midpoint of BD, its halves ticked.
void PointOneFront() {
    Select(ThinPen(Black));
    for (int t : {TickOnB1, TickOn1D})
        for (const TickOffsets& stroke : DoubleTickAcrossBD) v.Tick(t, stroke);
    v.Dots(ThinPen(Red), NoBrush, {K1}, 3);
    v.Labels(16, Times, Regular, {{K1, 8, -2, "1''"}});
}

void PointOnePlan() {
    TwoViewLink(LinkPen, v, h, K1);
    Select(ThinPen(Red));
    v.Dots({K1}, 3);
    h.Dots({K1}, 3);
    h.Labels(16, Times, Regular, {{K1, 4, -18, "1'"}});
}

// The bisector b = A1 in both views.
void BisectorB() {
    Select(ThickPen(Red));
    v.Line(A, BFrontEnd);
    h.Line(A, BPlanEnd);
    Select(ThinPen(Red));
    v.Dots({K1}, 3);
    h.Dots({K1}, 3);
    Select(ThinPen(DarkBlue));
    v.Dots({A}, 3);
    h.Dots({A}, 3);
    v.Labels(20, Times, Italic, {{K1, 40, -43, "b''"}});
    h.Labels(20, Times, Italic, {{BPlanEnd, -20, 0, "b'"}});
}

// The new axis x1 parallel to b', and Ā on it.
void NewAxisX1() {
    Select(ThinPen(Black));
    h.Line(X1Start, X1End);
    LineAcross(h, Pt{AxisStart, AxisY}, v, v.Stored(A));
    h.LabelBar(Abar, -15, 2, 7);
    h.Line(LinkPen, A, Abar);
    Select(ThinPen(DarkBlue));
    h.Dots({A}, 3);
    v.Dots({A}, 3);
    h.Dots({Abar}, 3);
    h.Labels(20, Times, Regular, {{XNameAt, 0, 0, "X"}, {h.Stored(X1Start), -5, -25, "X"}});
    h.Labels(15, Times, Regular, {{X1Start, 9, -15, "1"}});
    h.Labels(19, Times, Italic, {{Abar, -15, 7, "A''"}});
}

// b on П4 in true length, and the sphere's outline there.
void BisectorOnPi4() {
    Select(LinkPen);
    h.Line(K1, FootOf1OnX1);
    h.Line(O, ObarOnPi4);
    Select(ThickPen(Green));
    h.Line(FootOf1OnX1, K1bar);
    LineAcross(h, Pt{P[K1].x, AxisY}, v, v.Stored(K1));
    h.Line(ThickPen(Red), Abar, BOnPi4End);
    Select(ThickPen(DarkBlue));
    h.Circle(ObarOnPi4, SphereRadius);
    Select(ThinPen(Red));
    v.Dots({K1}, 3);
    h.Dots({K1, K1bar}, 3);
    h.Dots(ThinPen(DarkBlue), NoBrush, {Abar}, 3);
    h.LabelBar(K1bar, 8, 23, -13);
    h.LabelBar(K1bar, -60, -42, -27);
    h.LabelBar(ObarOnPi4, 14, 32, -13);
    h.LabelBar(ObarOnPi4, PhiNameOnPi4.x, PhiBarOnPi4End, PhiNameOnPi4.y);
    h.Labels(16, Times, Regular, {{K1bar, 8, -13, "1''"}});
    h.Labels(20, Times, Italic, {{K1bar, -60, -27, "b''"}});
    h.Labels(19, Times, Italic, {{ObarOnPi4, 13, -13, "O''"}});
    h.Labels(20, Times, Regular, {{ObarOnPi4, PhiNameOnPi4.x, PhiNameOnPi4.y, "Ф''"}});
}

// The new axis x2 square to b on П4, b's point 2 and O's 3 on it.
void NewAxisX2() {
    Select(LinkPen);
    h.Line(BOnPi4End, TwoOnX2);
    h.Line(ObarOnPi4, ThreeOnX2);
    h.Line(ThinPen(Black), X2Start, X2End);
    h.Dots(ThinPen(Red), ColorBrush(Red), {TwoOnX2, ThreeOnX2}, 2);
    h.Labels(20, Times, Regular, {{X2End, 0, 5, "X"}});
    h.Labels(15, Times, Regular, {{X2End, 14, 15, "2"}});
    h.Labels(16, Times, Regular, {{TwoOnX2, 10, -8, "2"}, {ThreeOnX2, 10, -8, "3"}});
}

void PointsTwoThreeOnCopy() {
    h.LineToRightEdge(ThinPen(Black), Pt{X2CopyLeft, X2Copy.y}, 20);
    h.Dots(ThinPen(Red), NoBrush, {TwoOnCopy, ThreeOnCopy}, 2);
    h.Labels(16, Times, Regular, {{TwoOnCopy, -3, 4, "2"}, {ThreeOnCopy, -3, 4, "3"}});
    // The axis's name x2 at the right edge, above the axis.
    h.LabelsByRightEdge(20, Times, Regular, {{{X2NameByRightEdge.x, X2Copy.y + X2NameByRightEdge.y}, 0, 0, "X"}});
    h.LabelsByRightEdge(15, Times, Regular, {{{X2IndexByRightEdge.x, X2Copy.y + X2IndexByRightEdge.y}, 0, 0, "2"}});
}

// b's point view and the sphere's outline on П5.
void SphereOnPi5() {
    Select(ThickPen(Purple));
    h.Line(TwoOnCopy, Bbar);
    h.Line(ThreeOnCopy, ObarOnPi5);
    h.Line(K1, FootOf1OnX1);
    h.Line(O, ObarOnPi4);
    Select(ThickPen(DarkBlue));
    h.Circle(ObarOnPi5, SphereRadius);
    Select(CentreLine);
    const Pt o = h.Stored(ObarOnPi5);
    h.Line(Pt{o.x - SphereRadius - CentreOverhang, o.y}, Pt{o.x + SphereRadius + CentreOverhang, o.y});
    h.Line(o, Pt{o.x, o.y - SphereRadius});
    h.Dots(ThinPen(Red), NoBrush, {TwoOnCopy, ThreeOnCopy}, 2);
    Select(ColorBrush(White));
    h.Dots({Bbar, K1}, 3);
    h.LabelBar(Bbar, -22, -6, -12);
    h.LabelBar(ObarOnPi5, 8, 24, -20);
    h.LabelBar(ObarOnPi5, PhiNameOnPi5.x, PhiBarOnPi5End, PhiNameOnPi5.y);
    h.Labels(20, Times, Italic, {{Bbar, -22, -12, "b'"}});
    h.Labels(19, Times, Italic, {{ObarOnPi5, 8, -20, "O'"}});
    h.Labels(20, Times, Regular, {{ObarOnPi5, PhiNameOnPi5.x, PhiNameOnPi5.y, "Ф'"}});
}

// The plane sought on П5: the tangent from b's point view touching at L̄.
void ContactOnPi5() {
    h.Line(ThickPen(DarkBlue), Bbar, LbarOnPi5);
    h.Dots(ThinPen(Red), NoBrush, {Bbar}, 3);
    Select(ColorBrush(Red));
    h.Dots({LbarOnPi5}, 3);
    h.LabelBar(LbarOnPi5, 9, 26, -3);
    h.Labels(19, Times, Italic, {{LbarOnPi5, 9, -3, "L'"}});
}

void PointFourOnCopy() {
    h.Line(LinkPen, LbarOnPi5, FourOnCopy);
    h.Dots(ThinPen(Red), NoBrush, {LbarOnPi5}, 3);
    h.Dots({FourOnCopy}, 2);
    h.Labels(16, Times, Regular, {{FourOnCopy, -3, 4, "4"}});
}

void PointFourOnPi4() {
    h.Dots(ThinPen(Red), NoBrush, {FourOnX2}, 2);
    h.Labels(16, Times, Regular, {{FourOnX2, 10, -8, "4"}});
}

// L̄ on П4, level with Ō.
void ContactOnPi4() {
    h.Line(CentreLine, CentreLineOnPi4Start, CentreLineOnPi4End);
    h.Line(LinkPen, FourOnX2, LbarOnPi4);
    h.Dots(ThinPen(Red), NoBrush, {FourOnX2}, 2);
    h.Dots({LbarOnPi4}, 3);
    h.LabelBar(LbarOnPi4, 14, 31, -10);
    h.Labels(19, Times, Italic, {{LbarOnPi4, 13, -10, "L''"}});
}

void ContactPlan() {
    h.Line(LinkPen, LbarOnPi4, FootOfLOnX1);
    Select(ThickPen(Purple));
    h.Line(FootOfLOnX1, L);
    h.Line(LbarOnPi5, FourOnCopy);
    Select(ThinPen(Red));
    h.Dots({LbarOnPi5}, 3);
    h.Dots({FourOnCopy}, 2);
    h.Dots({LbarOnPi4, L}, 3);
    h.Labels(19, Times, Italic, {{L, -21, -8, "L'"}});
}

void ContactFront() {
    Select(ThickPen(DarkGreen));
    h.Line(LbarOnPi4, FootOfLOnX1);
    LineAcross(h, Pt{P[L].x, AxisY}, v, v.Stored(L));
    h.Line(LinkPen, h.Stored(L), Pt{P[L].x, AxisY});
    Select(ThinPen(Red));
    h.Dots({LbarOnPi4, L}, 3);
    v.Dots({L}, 3);
    v.Labels(19, Times, Italic, {{L, -25, -9, "L''"}});
}

// clang-format off
const StepRoutine Steps[] = {Given,  PointDPlan,  PointDFront,  SegmentBD,  PointOneFront,  PointOnePlan,  BisectorB,  NewAxisX1,  BisectorOnPi4,
                             NewAxisX2,  PointsTwoThreeOnCopy, SphereOnPi5, ContactOnPi5, PointFourOnCopy, PointFourOnPi4, ContactOnPi4, ContactPlan, ContactFront};
// clang-format on

// clang-format off
const SetLine Page1Lines[] = {
    {460, 460, 10, BlackText, {{RunFont::Body, 0, "Задача:", 0, GivenBlue},
                               {RunFont::Body, 5, "Провести  плоскость,  касатель-"}}},
    {470, 470, 30, BlackText, {{RunFont::Body, 0, "ную  к  сфере"},
                               {RunFont::Body, 5, "Ф", 0, GivenBlue},
                               {RunFont::Body, 5, "и  пересекающую  угол"}}},
    {470, 470, 50, GivenBlue, {{RunFont::Italic, 0, "ABC"},
                               {RunFont::Body, 5, "по  его  биссектрисе.", 0, BlackText}}},
};
// clang-format on
const PageDescription Page1 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .rule = StatementRule(460, 77),
                               .setLines = Page1Lines};
MORLIN_PAGE("14.97", Page1);

// clang-format off
const SetLine Page2Lines[] = {
    {490, 490, 80, BlackText, {{RunFont::Body, 0, "На плоскость  проекций,  перпенди-"}}},
    {470, 470, 100, BlackText, {{RunFont::Body, 0, "кулярную  биссектрисе  угла"},
                                {RunFont::Italic, 5, "ABC"},
                                {RunFont::Body, 1, ",  ис-"}}},
    {470, 470, 120, BlackText, {{RunFont::Body, 0, "комая  плоскость  проецируется  в  пря-"}}},
    {470, 470, 140, BlackText, {{RunFont::Body, 0, "мую,  касательную  к  очерку  сферы  Ф."}}},
    {470, 470, 165, BlackText, {{RunFont::Body, 0, "1)"},
                                {RunFont::Italic, 10, "|AB| = |AD|  =>  b"},
                                {RunFont::Body, 6, "– биссектриса"}}},
    {470, 470, 190, BlackText, {{RunFont::Body, 0, "2) П"},
                                {RunFont::Face1, 1, "4", 10},
                                {RunFont::Italic, 4, "|| b"},
                                {RunFont::Body, 1, ",  П"},
                                {RunFont::Face1, 1, "5", 10},
                                {RunFont::Symbol, 5, "^", -2},
                                {RunFont::Italic, 5, "b  =>  L"}}},
    {470, 470, 220, BlackText, {{RunFont::Symbol, 0, "S (", -2},
                                {RunFont::Italic, 2, "b, L"},
                                {RunFont::Symbol, 2, ")", -2},
                                {RunFont::Body, 6, "– искомая плоскость"}}},
    {620, 620, 240, BlackText, {{RunFont::Body, 0, "(два варианта)"}}},
};
// clang-format on
const PageDescription Page2 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .flowFonts = {.faces = {{14, Symbol, Regular}}},
                               .setLines = Page2Lines};
MORLIN_PAGE("14.97", Page2);

}  // namespace

plane_tangent_along_bisector::Findings plane_tangent_along_bisector::Found() { return {SphereRadius}; }

void Illustration14_97() { RunStep(Steps); }

// The statement: the sphere and the angle given, in blue.
void Text14_97Page1() { PrintPage(Page1); }

// The outline: on a plane perpendicular to the bisector the plane sought is
// a line tangent to the sphere's outline.
void Text14_97Page2() { PrintPage(Page2); }

ProblemPoints plane_tangent_along_bisector::Points() { return {P.Xs(), P.Ys(), P.Zs()}; }
