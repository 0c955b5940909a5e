// 14.97: a plane tangent to the sphere Ф that cuts the angle BAC along its
// bisector b.  The bisector is found from |AD| = |AB|; a first change of
// plane (П4 parallel to b) shows b in true length, a second (П5 perpendicular
// to b) shows it as a point, from which the tangent to the sphere's circle
// gives the point of contact L, carried back to both views.  The point table
// P is in design units: x, the horizontal projection's y as y, the frontal
// one's as z; the points of the new planes П4 and П5 (barred) and of the
// ticks are points of the sheet, set and drawn through one view.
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
    h.Set(D, PointAlong({P[A].x, P[A].y}, h.Slope(A, C), std::hypot(P[A].x - P[B].x, P[A].z - P[B].z), LargerX));
    P[D].z = AxisY;
    v.Set(T1, (P[A].x + P[B].x) / 2, (P[A].z + P[B].z) / 2);
    h.Set(T2, (P[A].x + P[D].x) / 2, (P[A].y + P[D].y) / 2);
    P[K1] = {(P[B].x + P[D].x) / 2, (P[B].y + P[D].y) / 2, (P[B].z + P[D].z) / 2};
    v.Set(T3, TickShare * P[K1].x + (1 - TickShare) * P[B].x, TickShare * P[K1].z + (1 - TickShare) * P[B].z);
    v.Set(T4, (1 - TickShare) * P[K1].x + TickShare * P[D].x, (1 - TickShare) * P[K1].z + TickShare * P[D].z);
    const double planSlopeB = h.Slope(A, K1);
    v.Set(E1, PointAlong({P[A].x, P[A].z}, v.Slope(A, K1), BFrontReach, LargerX));
    h.Set(E2, BPlanReach * P[K1].x + (1 - BPlanReach) * P[A].x, BPlanReach * P[K1].y + (1 - BPlanReach) * P[A].y);

    // П4 parallel to b: the axis x1 through Ā; K̄1 at 1's height off x1, Ō.
    h.Set(Abar, PointAlong({P[A].x, P[A].y}, -1 / planSlopeB, NewAxisFromA, SmallerX));
    h.Set(S1, PointAlong({P[Abar].x, P[Abar].y}, planSlopeB, X1Before, SmallerX));
    h.Set(S2, PointAlong({P[Abar].x, P[Abar].y}, planSlopeB, X1After, LargerX));
    h.Meet(F1, K1, -1 / planSlopeB, Abar, planSlopeB);
    h.Set(K1bar, PointAlong({P[F1].x, P[F1].y}, -1 / planSlopeB, P[K1].z - AxisY, SmallerX));
    h.Set(E3, (1 + BNewBeyond) * P[K1bar].x - BNewBeyond * P[Abar].x,
          (1 + BNewBeyond) * P[K1bar].y - BNewBeyond * P[Abar].y);
    h.Meet(Obar2, O, -1 / planSlopeB, Abar, planSlopeB);

    // П5 perpendicular to b: the axis x2 square to b on П4, b's point 2 on it
    // and O's 3; on the copy of x2, 2 and 3 as far apart, b's point view and
    // Ō at their heights over x2.
    const double newSlopeB = h.Slope(Abar, K1bar);
    h.Set(P3, PointAlong({P[Obar2].x, P[Obar2].y}, newSlopeB, X2FromO, LargerX));
    const Crossings x2Ends = PointsAlong({P[P3].x, P[P3].y}, -1 / newSlopeB, X2Half);
    h.Set(S3, x2Ends.a);
    h.Set(S4, x2Ends.b);
    h.Meet(P2, K1bar, newSlopeB, P3, -1 / newSlopeB);
    h.Set(V2, X2Copy);
    h.Set(V3, X2Copy.x + std::hypot(P[P3].x - P[P2].x, P[P3].y - P[P2].y), X2Copy.y);
    h.Set(Bbar, X2Copy.x, X2Copy.y - std::hypot(P[K1].x - P[F1].x, P[K1].y - P[F1].y));
    h.Set(Obar1, P[V3].x, X2Copy.y - std::hypot(P[O].x - P[Obar2].x, P[O].y - P[Obar2].y));

    // L̄ on П5: the tangent from b's point view to the sphere's outline; its
    // 4 on the copy of x2, 4 on x2, L̄ on П4 level with Ō; L back in plan
    // (as far from x1 as L̄ is from x2) and in front (at L̄'s height over x1).
    h.Set(Lbar1, EllipseTangentsFromPoint(P[Obar1].x, P[Obar1].y, SphereRadius, SphereRadius, P[Bbar].x, P[Bbar].y).b);
    h.Set(V4, P[Lbar1].x, X2Copy.y);
    h.Set(P4, PointAlong({P[P2].x, P[P2].y}, -1 / newSlopeB, P[Lbar1].x - X2Copy.x, LargerX));
    const Crossings newCentreLine = PointsAlong({P[Obar2].x, P[Obar2].y}, -1 / newSlopeB,
                                                SphereRadius + NewCentreOverhang);
    h.Set(Q1, newCentreLine.a);
    h.Set(Q2, newCentreLine.b);
    h.Meet(Lbar2, Q1, -1 / newSlopeB, P4, newSlopeB);
    h.Meet(F2, Abar, planSlopeB, Lbar2, -1 / planSlopeB);
    h.Set(L, PointsAlong({P[F2].x, P[F2].y}, -1 / planSlopeB, X2Copy.y - P[Lbar1].y).b);
    P[L].z = AxisY - std::hypot(P[Lbar2].x - P[F2].x, P[Lbar2].y - P[F2].y);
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
    v.Label(v.Stored(O), SphereRadius - 2, -SphereRadius + 12, "Ф''");
    h.Label(h.Stored(O), SphereRadius - 2, -SphereRadius + 12, "Ф'");
    ReleaseFont();
    Text14_97Page1();
}

// D on A'C' with |AD| = |AB|, the equal lengths ticked.
void PointDPlan() {
    Select(ThinPen(Black));
    v.Tick(T1, -7, -2, 7, 2);
    h.Tick(T2, -6, 4, 6, -4);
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
    for (int t : {T3, T4}) {
        v.Tick(t, -5, 2, 5, -2);
        v.Tick(t, -4, 6, 6, 2);
    }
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
    v.Line(A, E1);
    h.Line(A, E2);
    Select(ThinPen(Red));
    v.Dots({K1}, 3);
    h.Dots({K1}, 3);
    Select(ThinPen(DarkBlue));
    v.Dots({A}, 3);
    h.Dots({A}, 3);
    v.Labels(20, Times, Italic, {{K1, 40, -43, "b''"}});
    h.Labels(20, Times, Italic, {{E2, -20, 0, "b'"}});
}

// The new axis x1 parallel to b', and Ā on it.
void NewAxisX1() {
    Select(ThinPen(Black));
    h.Line(S1, S2);
    LineAcross(h, Pt{AxisStart, AxisY}, v, v.Stored(A));
    h.LabelBar(Abar, -15, 2, 7);
    h.Line(LinkPen, A, Abar);
    Select(ThinPen(DarkBlue));
    h.Dots({A}, 3);
    v.Dots({A}, 3);
    h.Dots({Abar}, 3);
    h.Labels(20, Times, Regular, {{XNameAt, 0, 0, "X"}, {{P[S1].x, P[S1].y}, -5, -25, "X"}});
    h.Labels(15, Times, Regular, {{S1, 9, -15, "1"}});
    h.Labels(19, Times, Italic, {{Abar, -15, 7, "A''"}});
}

// b on П4 in true length, and the sphere's outline there.
void BisectorOnPi4() {
    Select(LinkPen);
    h.Line(K1, F1);
    h.Line(O, Obar2);
    Select(ThickPen(Green));
    h.Line(F1, K1bar);
    LineAcross(h, Pt{P[K1].x, AxisY}, v, v.Stored(K1));
    h.Line(ThickPen(Red), Abar, E3);
    Select(ThickPen(DarkBlue));
    h.Circle(Obar2, SphereRadius);
    Select(ThinPen(Red));
    v.Dots({K1}, 3);
    h.Dots({K1, K1bar}, 3);
    h.Dots(ThinPen(DarkBlue), NoBrush, {Abar}, 3);
    h.LabelBar(K1bar, 8, 23, -13);
    h.LabelBar(K1bar, -60, -42, -27);
    h.LabelBar(Obar2, 14, 32, -13);
    h.LabelBar(Obar2, -SphereRadius - 25, -SphereRadius - 7, 5);
    h.Labels(16, Times, Regular, {{K1bar, 8, -13, "1''"}});
    h.Labels(20, Times, Italic, {{K1bar, -60, -27, "b''"}});
    h.Labels(19, Times, Italic, {{Obar2, 13, -13, "O''"}});
    h.Labels(20, Times, Regular, {{Obar2, -SphereRadius - 25, 5, "Ф''"}});
}

// The new axis x2 square to b on П4, b's point 2 and O's 3 on it.
void NewAxisX2() {
    Select(LinkPen);
    h.Line(E3, P2);
    h.Line(Obar2, P3);
    h.Line(ThinPen(Black), S3, S4);
    h.Dots(ThinPen(Red), ColorBrush(Red), {P2, P3}, 2);
    h.Labels(20, Times, Regular, {{S4, 0, 5, "X"}});
    h.Labels(15, Times, Regular, {{S4, 14, 15, "2"}});
    h.Labels(16, Times, Regular, {{P2, 10, -8, "2"}, {P3, 10, -8, "3"}});
}

void PointsTwoThreeOnCopy() {
    h.LineToRightEdge(ThinPen(Black), Pt{X2CopyLeft, X2Copy.y}, 20);
    h.Dots(ThinPen(Red), NoBrush, {V2, V3}, 2);
    h.Labels(16, Times, Regular, {{V2, -3, 4, "2"}, {V3, -3, 4, "3"}});
    // The axis's name x2 at the right edge, above the axis.
    h.LabelsByRightEdge(20, Times, Regular, {{{40, X2Copy.y - 25}, 0, 0, "X"}});
    h.LabelsByRightEdge(15, Times, Regular, {{{26, X2Copy.y - 15}, 0, 0, "2"}});
}

// b's point view and the sphere's outline on П5.
void SphereOnPi5() {
    Select(ThickPen(Purple));
    h.Line(V2, Bbar);
    h.Line(V3, Obar1);
    h.Line(K1, F1);
    h.Line(O, Obar2);
    Select(ThickPen(DarkBlue));
    h.Circle(Obar1, SphereRadius);
    Select(CentreLine);
    const Pt o = h.Stored(Obar1);
    h.Line(Pt{o.x - SphereRadius - CentreOverhang, o.y}, Pt{o.x + SphereRadius + CentreOverhang, o.y});
    h.Line(o, Pt{o.x, o.y - SphereRadius});
    h.Dots(ThinPen(Red), NoBrush, {V2, V3}, 2);
    Select(ColorBrush(White));
    h.Dots({Bbar, K1}, 3);
    h.LabelBar(Bbar, -22, -6, -12);
    h.LabelBar(Obar1, 8, 24, -20);
    h.LabelBar(Obar1, SphereRadius - 2, SphereRadius + 14, -SphereRadius + 15);
    h.Labels(20, Times, Italic, {{Bbar, -22, -12, "b'"}});
    h.Labels(19, Times, Italic, {{Obar1, 8, -20, "O'"}});
    h.Labels(20, Times, Regular, {{Obar1, SphereRadius - 2, -SphereRadius + 15, "Ф'"}});
}

// The plane sought on П5: the tangent from b's point view touching at L̄.
void ContactOnPi5() {
    h.Line(ThickPen(DarkBlue), Bbar, Lbar1);
    h.Dots(ThinPen(Red), NoBrush, {Bbar}, 3);
    Select(ColorBrush(Red));
    h.Dots({Lbar1}, 3);
    h.LabelBar(Lbar1, 9, 26, -3);
    h.Labels(19, Times, Italic, {{Lbar1, 9, -3, "L'"}});
}

void PointFourOnCopy() {
    h.Line(LinkPen, Lbar1, V4);
    h.Dots(ThinPen(Red), NoBrush, {Lbar1}, 3);
    h.Dots({V4}, 2);
    h.Labels(16, Times, Regular, {{V4, -3, 4, "4"}});
}

void PointFourOnPi4() {
    h.Dots(ThinPen(Red), NoBrush, {P4}, 2);
    h.Labels(16, Times, Regular, {{P4, 10, -8, "4"}});
}

// L̄ on П4, level with Ō.
void ContactOnPi4() {
    h.Line(CentreLine, Q1, Q2);
    h.Line(LinkPen, P4, Lbar2);
    h.Dots(ThinPen(Red), NoBrush, {P4}, 2);
    h.Dots({Lbar2}, 3);
    h.LabelBar(Lbar2, 14, 31, -10);
    h.Labels(19, Times, Italic, {{Lbar2, 13, -10, "L''"}});
}

void ContactPlan() {
    h.Line(LinkPen, Lbar2, F2);
    Select(ThickPen(Purple));
    h.Line(F2, L);
    h.Line(Lbar1, V4);
    Select(ThinPen(Red));
    h.Dots({Lbar1}, 3);
    h.Dots({V4}, 2);
    h.Dots({Lbar2, L}, 3);
    h.Labels(19, Times, Italic, {{L, -21, -8, "L'"}});
}

void ContactFront() {
    Select(ThickPen(DarkGreen));
    h.Line(Lbar2, F2);
    LineAcross(h, Pt{P[L].x, AxisY}, v, v.Stored(L));
    h.Line(LinkPen, h.Stored(L), Pt{P[L].x, AxisY});
    Select(ThinPen(Red));
    h.Dots({Lbar2, L}, 3);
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
