// 14.98: the sphere Ф that touches both sides of the angle BAC, given the
// horizontal projection O' of its centre.  The centre lies in the plane
// through the bisector b perpendicular to the angle's plane: |AB| by a right
// triangle laid off on the frontal AC gives the isosceles ABD and the
// bisector A1; the normal n of the angle's plane comes from its horizontal h
// and the frontal AC; the line m through O parallel to n meets b in 3, gives
// O'' above O' and, where m'' cuts A''C'', the point of contact 4''.  The
// point table P is in design units: x, the horizontal projection's y as y, the
// frontal one's as z; points of a single view keep their y as y.
#include "chapters/ch14/ch14_97.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>

namespace {


// Points of both views (the end of h has its frontal projection at A''y),
// then points of one view (T on).
enum {
    A,
    B,
    C,
    O,
    D,
    K1,
    Bend,
    P2,
    P3,
    Hend,
    T,
    Hback,
    N1a,
    N1b,
    N2a,
    N2b,
    Ma,
    Mb,
    M1,
    M2,
    P4,
    PointCount,
};
PointTable<PointCount> P;
const View h(DesignUnits, P, Projection::Plan);   // horizontal view, and single-view points
const View v(DesignUnits, P, Projection::Front);  // frontal view

double TrueAB;
double R;
double DepthAB;
// The slopes of lines, each in the view its name says:
double FrontSlopeAB;  // A''B''
double FrontSlopeAC;  // A''C''
double PlanSlopeH;    // A'2', the horizontal h'
double PlanSlopeB;    // A'1', b'
double FrontSlopeB;   // A''1'', b''


void Given() {
    SetCaption("    14.98  Касательная  сторонам  угла  сфера");
    const double u = 4.1;
    h.Set(A, 90, 240 + 58 * u);
    P[A].z = 240;
    h.Set(B, P[A].x + 28 * u, P[A].y - 30 * u);
    P[B].z = P[A].z - 38 * u;
    h.Set(C, P[A].x + 70 * u, P[A].y);
    P[C].z = P[A].z + 23 * u;
    h.Set(O, P[B].x - 5 * u, P[A].y);
    Select(ThickPen(DarkBlue));
    v.Path({B, A, C});
    h.Path({B, A, C});
    Select(LinkPen);
    for (int i : {B, C, A}) TwoViewLink(v, h, i);
    Select(ThinPen(DarkBlue));
    h.Dots({A}, 3);
    v.Dots({A}, 3);
    h.Dots({B}, 3);
    v.Dots({B}, 3);
    h.Dots({C}, 3);
    v.Dots({C}, 3);
    h.Dots({O}, 3);
    SelectTextColour(BlackText);
    h.Labels(19, Times, Italic, {{O, 8, 3, "O'"}, {A, -22, -18, "A'"}, {B, 9, -12, "B'"}, {C, -10, 3, "C'"}});
    v.Labels(19, Times, Italic, {{A, -23, -12, "A''"}, {B, 9, -12, "B''"}, {C, -10, -20, "C''"}});
    Text14_98Page1();
}

void DepthDifference() {
    DepthAB = P[A].y - P[B].y;
    h.Line(LinkPen, h.Stored(B), Pt{P[A].x, P[B].y});
    h.Line(ThickPen(Olive), Pt{P[A].x, P[B].y}, h.Stored(A));
    h.Dots(ThinPen(DarkBlue), NoBrush, {A, B}, 3);
    h.Labels(19, Times, Italic, {{A, -24, -80, "y"}});
    h.Labels(19, Symbol, Regular, {{A, -38, -82, "D"}});
    Text14_98Page2();
}

void RightTriangleOnAB() {
    FrontSlopeAB = v.Slope(A, B);
    h.Set(T, PointAlong({P[B].x, P[B].z}, -1 / FrontSlopeAB, DepthAB, SmallerX));
    Select(ThinPen(Black));
    const Pt mid = Pt{(P[B].x + P[T].x) / 2, (P[B].z + P[T].y) / 2};
    v.Tick(mid, -6, 2, 6, -2);
    const Pt depth = Pt{P[A].x, 0.4 * P[A].y + 0.6 * P[B].y};
    h.Tick(depth, -6, 2, 6, -2);
    v.RightAngleSign(SignOnRoots{v.Stored(B), FrontSlopeAB, -1 / FrontSlopeAB, 11, {SmallerX, SmallerX, SmallerX}}, 2);
    LineAcross(ThickPen(Olive), v, B, h, T);
    v.Dots(ThinPen(DarkBlue), ColorBrush(White), {B}, 3);
}

void TrueLengthAB() {
    LineAcross(ThickPen(Purple), v, A, h, T);
    v.Dots(ThinPen(DarkBlue), ColorBrush(White), {A}, 3);
    v.Labels(19, Times, Italic, {{A, -35, -120, "|AB|"}});
}

void PointDFront() {
    TrueAB = std::hypot(P[T].x - P[A].x, P[T].y - P[A].z);
    FrontSlopeAC = v.Slope(A, C);
    const Crossings trueABOnAC = PointsAlong({P[A].x, P[A].z}, FrontSlopeAC, TrueAB);
    h.Set(D, trueABOnAC.b.x, P[A].y);
    P[D].z = trueABOnAC.b.y;
    v.Dots(ThinPen(DarkBlue), NoBrush, {D}, 3);
    v.Labels(19, Times, Italic, {{D, 5, -20, "D''"}});
}

void PointDPlan() {
    TwoViewLink(LinkPen, v, h, D);
    Select(ThinPen(DarkBlue));
    v.Dots({D}, 3);
    h.Dots({D}, 3);
    h.Labels(19, Times, Italic, {{D, 7, -21, "D'"}});
}

void SegmentBD() {
    Select(ThickPen(DarkBlue));
    v.Line(B, D);
    h.Line(B, D);
    Select(ThinPen(DarkBlue));
    v.Dots({D}, 3);
    h.Dots({D}, 3);
    v.Dots({B}, 3);
    h.Dots({B}, 3);
}

void PointOneFront() {
    h.Set(K1, (P[B].x + P[D].x) / 2, (P[B].y + P[D].y) / 2);
    P[K1].z = (P[B].z + P[D].z) / 2;
    Select(ThinPen(Black));
    for (int end : {B, D}) {
        const Pt t = Pt{0.3 * P[K1].x + 0.7 * P[end].x, 0.3 * P[K1].z + 0.7 * P[end].z};
        v.Tick(t, -6, 0, 6, 0);
        v.Tick(t, -3, 5, 9, 5);
    }
    v.Dots(ThinPen(Red), NoBrush, {K1}, 3);
    v.Labels(16, Times, Regular, {{K1, 5, -20, "1''"}});
}

void PointOnePlan() {
    TwoViewLink(LinkPen, v, h, K1);
    Select(ThinPen(Red));
    v.Dots({K1}, 3);
    h.Dots({K1}, 3);
    h.Labels(16, Times, Regular, {{K1, 5, -20, "1'"}});
}

void BisectorB() {
    h.Set(Bend, 2 * P[K1].x - P[A].x, 2 * P[K1].y - P[A].y);
    P[Bend].z = 2 * P[K1].z - P[A].z;
    Select(ThickPen(Red));
    v.Line(A, Bend);
    h.Line(A, Bend);
    Select(ThinPen(DarkBlue));
    v.Dots({A}, 3);
    h.Dots({A}, 3);
    Select(ThinPen(Red));
    v.Dots({K1}, 3);
    h.Dots({K1}, 3);
    v.Labels(19, Times, Italic, {{Bend, -33, -12, "b''"}});
    h.Labels(19, Times, Italic, {{Bend, -20, 10, "b'"}});
}

void HorizontalFront() {
    const double kBD2 = v.Slope(B, D), kBD1 = h.Slope(B, D);
    const double x2 = P[B].x + (P[A].z - P[B].z) / kBD2;
    h.Set(P2, x2, P[B].y + kBD1 * (x2 - P[B].x));
    P[P2].z = P[A].z;
    h.Set(Hend, 1.5 * P[P2].x - 0.5 * P[A].x, 1.5 * P[P2].y - 0.5 * P[A].y);
    P[Hend].z = P[A].z;
    v.Line(ThickPen(DarkBlue), A, Hend);
    v.Dots(ThinPen(DarkBlue), NoBrush, {P2, A}, 3);
    v.Labels(16, Times, Regular, {{P2, 2, -20, "2''"}});
    v.Labels(19, Times, Italic, {{Hend, -15, 3, "h''"}});
}

void HorizontalPlan() {
    TwoViewLink(LinkPen, v, h, P2);
    h.Line(ThickPen(DarkBlue), A, Hend);
    Select(ThinPen(DarkBlue));
    v.Dots({P2}, 3);
    h.Dots({P2, A}, 3);
    h.Labels(16, Times, Regular, {{P2, 6, -20, "2'"}});
    h.Labels(19, Times, Italic, {{Hend, -15, 6, "h'"}});
}

void NormalPlan() {
    PlanSlopeH = h.Slope(A, P2);
    h.Set(Hback, 1.2 * P[A].x - 0.2 * P[P2].x, 1.2 * P[A].y - 0.2 * P[P2].y);
    const Crossings n1aAnd1b = PointsAlong({P[A].x, P[A].y}, -1 / PlanSlopeH, 55);
    h.Set(N1a, n1aAnd1b.a);
    h.Set(N1b, n1aAnd1b.b);
    h.RightAngleSign(SignOnRoots{h.Stored(A), PlanSlopeH, -1 / PlanSlopeH, 11, {SmallerX, LargerX, LargerX}}, 2);
    h.Line(ThickPen(DarkBlue), A, Hback);
    h.Line(ThickPen(Red), N1a, N1b);
    h.Dots(ThinPen(DarkBlue), ColorBrush(White), {A}, 3);
    h.Labels(19, Times, Italic, {{N1b, -22, -20, "n'"}});
}

void NormalFront() {
    const Crossings n2aAnd2b = PointsAlong({P[A].x, P[A].z}, -1 / FrontSlopeAC, 70);
    h.Set(N2a, n2aAnd2b.a);
    h.Set(N2b, n2aAnd2b.b);
    v.Line(ThickPen(White), v.Stored(A), Pt{P[A].x, P[A].z + 15});
    v.RightAngleSign(SignOnRoots{v.Stored(A), FrontSlopeAC, -1 / FrontSlopeAC, 11, {LargerX, SmallerX, SmallerX}}, 2);
    h.Line(ThickPen(Red), N2a, N2b);
    v.Dots(ThinPen(DarkBlue), ColorBrush(White), {A}, 3);
    h.Labels(19, Times, Italic, {{N2a, -17, -25, "n''"}});
}

void LineMPlan() {
    const Crossings pointsMaAndMb = PointsAlong({P[O].x, P[O].y}, -1 / PlanSlopeH, 55);
    h.Set(Ma, pointsMaAndMb.a);
    h.Set(Mb, pointsMaAndMb.b);
    PlanSlopeB = h.Slope(A, K1);
    FrontSlopeB = v.Slope(A, K1);
    h.Meet(P3, A, PlanSlopeB, O, -1 / PlanSlopeH);
    P[P3].z = P[A].z + FrontSlopeB * (P[P3].x - P[A].x);
    h.Line(ThickPen(Red), Ma, Mb);
    h.Dots(ThinPen(DarkBlue), NoBrush, {O}, 3);
    h.Dots(ThinPen(Red), NoBrush, {P3}, 3);
    h.Labels(19, Times, Italic, {{Mb, 8, -15, "m'"}});
    h.Labels(16, Times, Regular, {{P3, -15, -12, "3'"}});
    Text14_98Page3();
}

void PointThreeFront() {
    TwoViewLink(LinkPen, h, v, P3);
    Select(ThinPen(Red));
    h.Dots({P3}, 3);
    v.Dots({P3}, 3);
    v.Labels(16, Times, Regular, {{P3, -15, -13, "3''"}});
}

void LineMFront() {
    const Crossings pointsM1And2 = PointsAlong({P[P3].x, P[P3].z}, -1 / FrontSlopeAC, 70);
    h.Set(M1, pointsM1And2.a);
    h.Set(M2, pointsM1And2.b);
    h.Line(ThickPen(Red), M1, M2);
    v.Dots(ThinPen(Red), NoBrush, {P3}, 3);
    h.Labels(19, Times, Italic, {{M1, -15, 3, "m''"}});
}

void CentreFront() {
    P[O].z = P[M1].y - (P[O].x - P[M1].x) / FrontSlopeAC;
    TwoViewLink(LinkPen, h, v, O);
    Select(ThinPen(DarkBlue));
    h.Dots({O}, 3);
    v.Dots({O}, 3);
    v.Labels(19, Times, Italic, {{O, -22, -15, "O''"}});
}

void SphereFront() {
    h.Set(P4, IntersectLines({P[M1].x, P[M1].y}, -1 / FrontSlopeAC, {P[A].x, P[A].z}, FrontSlopeAC));
    R = std::hypot(P[O].x - P[P4].x, P[O].z - P[P4].y) + 1;
    Select(ThickPen(DarkBlue));
    v.Circle(O, R);
    h.Dots(ThinPen(DarkBlue), NoBrush, {P4}, 2);
    h.Labels(16, Times, Regular, {{P4, -18, 0, "4''"}});
    v.Labels(20, Times, Regular, {{{P[O].x - R + 5, P[O].z - 70}, 0, 0, "Ф''"}});
}

void SpherePlan() {
    Select(ThickPen(DarkBlue));
    h.Circle(O, R);
    h.Labels(20, Times, Regular, {{{P[O].x + R - 5, P[O].y + 30}, 0, 0, "Ф'"}});
}

// clang-format off
const StepRoutine Steps[] = {Given,  DepthDifference,  RightTriangleOnAB,  TrueLengthAB,  PointDFront,  PointDPlan,  SegmentBD,
                             PointOneFront,  PointOnePlan,  BisectorB,  HorizontalFront, HorizontalPlan, NormalPlan, NormalFront,
                             LineMPlan, PointThreeFront, LineMFront, CentreFront, SphereFront, SpherePlan};
// clang-format on


// clang-format off
const SetLine Page1Lines[] = {
    {460, 460, 10, BlackText, {{RunFont::Body, 0, "Задача:", 0, GivenBlue},
                               {RunFont::Body, 5, "Построить сферу,  касательную"}}},
    {468, 468, 30, BlackText, {{RunFont::Body, 0, "к  сторонам  угла"},
                               {RunFont::Italic, 5, "ABC", 0, GivenBlue},
                               {RunFont::Body, 1, ",  если"},
                               {RunFont::Italic, 5, "O'", 0, GivenBlue},
                               {RunFont::Body, 5, "-"}}},
    {468, 468, 50, BlackText, {{RunFont::Body, 0, "горизонтальная  проекция  её  центра."}}},
};
// clang-format on
const PageDescription Page1 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .rule = StatementRule(460, 77),
                               .setLines = Page1Lines};
MORLIN_PAGE("14.98", Page1);

// clang-format off
const SetLine Page2Lines[] = {
    {486, 486, 80, BlackText, {{RunFont::Body, 0, "Центр сферы находится в плоскости"}}},
    {468, 468, 100, BlackText, {{RunFont::Symbol, 0, "S", -2},
                                {RunFont::Body, 1, ",  проходящей  через  биссектрису"}}},
    {468, 468, 120, BlackText, {{RunFont::Body, 0, "угла"},
                                {RunFont::Italic, 5, "ABC"},
                                {RunFont::Body, 1, ",  перпендикулярно  плоско-"}}},
    {468, 468, 140, BlackText, {{RunFont::Body, 0, "сти  угла."}}},
    {468, 468, 165, BlackText, {{RunFont::Body, 0, "1)"},
                                {RunFont::Italic, 10, "|AD| = |AB|  =>  b"},
                                {RunFont::Body, 6, "– биссектриса"}}},
    {468, 468, 190, BlackText, {{RunFont::Body, 0, "2)"},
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
const PageDescription Page2 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .setLines = Page2Lines};
MORLIN_PAGE("14.98", Page2);

// clang-format off
const SetLine Page3Lines[] = {
    {470, 470, 215, BlackText, {{RunFont::Body, 0, "3)"},
                                {RunFont::Italic, 10, "O"},
                                {RunFont::Symbol, 4, "О", -2},
                                {RunFont::Italic, 4, "m || n  =>  m"},
                                {RunFont::Symbol, 4, "М S", -2}}},
    {470, 470, 240, BlackText, {{RunFont::Body, 0, "4)  3"},
                                {RunFont::Italic, 5, "= m"},
                                {RunFont::Symbol, 4, "З", -2},
                                {RunFont::Italic, 4, "b  =>  O''"}}},
    {470, 470, 265, BlackText, {{RunFont::Body, 0, "5)  4''"},
                                {RunFont::Italic, 5, "= m''"},
                                {RunFont::Symbol, 4, "З", -2},
                                {RunFont::Italic, 4, "A''D''  =>  R = |O''"},
                                {RunFont::Body, 4, "4''|"}}},
    {675, 675, 288, BlackText, {{RunFont::Body, 0, "=>  Ф'',  Ф''"}}},
};
// clang-format on
const PageDescription Page3 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .setLines = Page3Lines};
MORLIN_PAGE("14.98", Page3);

}  // namespace

ill14_98::Findings ill14_98::Found() { return {R}; }

void Illustration14_98() { RunStep(Steps); }

// The statement: the angle and the centre's horizontal projection given.
void Text14_98Page1() { PrintPage(Page1); }

// The outline: the centre lies in the plane through the bisector
// perpendicular to the angle's plane.
void Text14_98Page2() { PrintPage(Page2); }

// The note of items 3 to 5: the centre on m, and the radius.
void Text14_98Page3() { PrintPage(Page3); }

ProblemPoints ill14_98::Points() { return {P.Xs(), P.Ys(), P.Zs()}; }
