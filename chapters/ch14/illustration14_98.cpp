// 14.98: the sphere Ф that touches both sides of the angle BAC, given the
// horizontal projection O' of its centre.  The centre lies in the plane
// through the bisector b perpendicular to the angle's plane: |AB| by a right
// triangle laid off on the frontal AC gives the isosceles ABD and the
// bisector A1; the normal n of the angle's plane comes from its horizontal h
// and the frontal AC; the line m through O parallel to n meets b in 3, gives
// O'' above O' and, where m'' cuts A''C'', the point of contact 4''.  The
// point table is in design units: x in PointX, the horizontal projection's y in
// PointY, the frontal one's in PointZ; points of a single view keep their y in PointY.
#include "chapters/ch14/ch14_97.h"
#include "kit/drawing.h"

#include <cmath>

namespace {


// Points of both views (the end of h has its frontal projection at A''y).
enum { A, B, C, O, D, K1, Bend, P2, P3, Hend };
// Points of one view.
enum { T = 10, Hback, N1a, N1b, N2a, N2b, Ma, Mb, M1, M2, P4, PointCount };
CheckedArray<double, PointCount> PointX{}, PointY{}, PointZ{};
const Drawing h(DesignUnits, PointX, PointY);  // horizontal view, and single-view points
const Drawing v(DesignUnits, PointX, PointZ);  // frontal view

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
    PointZ[A] = 240;
    h.Set(B, PointX[A] + 28 * u, PointY[A] - 30 * u);
    PointZ[B] = PointZ[A] - 38 * u;
    h.Set(C, PointX[A] + 70 * u, PointY[A]);
    PointZ[C] = PointZ[A] + 23 * u;
    h.Set(O, PointX[B] - 5 * u, PointY[A]);
    Select(ThickPen(DarkBlue));
    v.Path({B, A, C});
    h.Path({B, A, C});
    Select(LinkPen);
    for (int i : {B, C, A}) Line(v.At(i), h.At(i));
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
    DepthAB = PointY[A] - PointY[B];
    h.Line(LinkPen, h.Stored(B), Pt{PointX[A], PointY[B]});
    h.Line(ThickPen(Olive), Pt{PointX[A], PointY[B]}, h.Stored(A));
    h.Dots(ThinPen(DarkBlue), NoBrush, {A, B}, 3);
    h.Labels(19, Times, Italic, {{A, -24, -80, "y"}});
    h.Labels(19, Symbol, Regular, {{A, -38, -82, "D"}});
    Text14_98Page2();
}

void RightTriangleOnAB() {
    FrontSlopeAB = v.Slope(A, B);
    h.Set(T, PointAlong({PointX[B], PointZ[B]}, -1 / FrontSlopeAB, DepthAB, SmallerX));
    Select(ThinPen(Black));
    const Pt mid = v.At(Pt{(PointX[B] + PointX[T]) / 2, (PointZ[B] + PointY[T]) / 2});
    DrawLine(mid.x - h.Length(6), mid.y + h.Length(2), mid.x + h.Length(6), mid.y - h.Length(2));
    const Pt depth = h.At(Pt{PointX[A], 0.4 * PointY[A] + 0.6 * PointY[B]});
    DrawLine(depth.x - h.Length(6), depth.y + h.Length(2), depth.x + h.Length(6), depth.y - h.Length(2));
    RightAngleSign(CornersOnRoots(v.At(B), FrontSlopeAB, -1 / FrontSlopeAB, 11, {SmallerX, SmallerX, SmallerX}),
                   v.Length(2));
    Line(ThickPen(Olive), v.At(B), h.At(T));
    v.Dots(ThinPen(DarkBlue), ColorBrush(White), {B}, 3);
}

void TrueLengthAB() {
    Line(ThickPen(Purple), v.At(A), h.At(T));
    v.Dots(ThinPen(DarkBlue), ColorBrush(White), {A}, 3);
    v.Labels(19, Times, Italic, {{A, -35, -120, "|AB|"}});
}

void PointDFront() {
    TrueAB = std::hypot(PointX[T] - PointX[A], PointY[T] - PointZ[A]);
    FrontSlopeAC = v.Slope(A, C);
    const Crossings trueABOnAC = PointsAlong({PointX[A], PointZ[A]}, FrontSlopeAC, TrueAB);
    h.Set(D, trueABOnAC.b.x, PointY[A]);
    PointZ[D] = trueABOnAC.b.y;
    v.Dots(ThinPen(DarkBlue), NoBrush, {D}, 3);
    v.Labels(19, Times, Italic, {{D, 5, -20, "D''"}});
}

void PointDPlan() {
    Line(LinkPen, v.At(D), h.At(D));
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
    h.Set(K1, (PointX[B] + PointX[D]) / 2, (PointY[B] + PointY[D]) / 2);
    PointZ[K1] = (PointZ[B] + PointZ[D]) / 2;
    Select(ThinPen(Black));
    for (int end : {B, D}) {
        const Pt t = v.At(Pt{0.3 * PointX[K1] + 0.7 * PointX[end], 0.3 * PointZ[K1] + 0.7 * PointZ[end]});
        DrawLine(t.x - h.Length(6), t.y, t.x + h.Length(6), t.y);
        DrawLine(t.x - h.Length(3), t.y + h.Length(5), t.x + h.Length(9), t.y + h.Length(5));
    }
    v.Dots(ThinPen(Red), NoBrush, {K1}, 3);
    v.Labels(16, Times, Regular, {{K1, 5, -20, "1''"}});
}

void PointOnePlan() {
    Line(LinkPen, v.At(K1), h.At(K1));
    Select(ThinPen(Red));
    v.Dots({K1}, 3);
    h.Dots({K1}, 3);
    h.Labels(16, Times, Regular, {{K1, 5, -20, "1'"}});
}

void BisectorB() {
    h.Set(Bend, 2 * PointX[K1] - PointX[A], 2 * PointY[K1] - PointY[A]);
    PointZ[Bend] = 2 * PointZ[K1] - PointZ[A];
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
    const double x2 = PointX[B] + (PointZ[A] - PointZ[B]) / kBD2;
    h.Set(P2, x2, PointY[B] + kBD1 * (x2 - PointX[B]));
    PointZ[P2] = PointZ[A];
    h.Set(Hend, 1.5 * PointX[P2] - 0.5 * PointX[A], 1.5 * PointY[P2] - 0.5 * PointY[A]);
    PointZ[Hend] = PointZ[A];
    v.Line(ThickPen(DarkBlue), A, Hend);
    v.Dots(ThinPen(DarkBlue), NoBrush, {P2, A}, 3);
    v.Labels(16, Times, Regular, {{P2, 2, -20, "2''"}});
    v.Labels(19, Times, Italic, {{Hend, -15, 3, "h''"}});
}

void HorizontalPlan() {
    Line(LinkPen, v.At(P2), h.At(P2));
    h.Line(ThickPen(DarkBlue), A, Hend);
    Select(ThinPen(DarkBlue));
    v.Dots({P2}, 3);
    h.Dots({P2, A}, 3);
    h.Labels(16, Times, Regular, {{P2, 6, -20, "2'"}});
    h.Labels(19, Times, Italic, {{Hend, -15, 6, "h'"}});
}

void NormalPlan() {
    PlanSlopeH = h.Slope(A, P2);
    h.Set(Hback, 1.2 * PointX[A] - 0.2 * PointX[P2], 1.2 * PointY[A] - 0.2 * PointY[P2]);
    const Crossings n1aAnd1b = PointsAlong({PointX[A], PointY[A]}, -1 / PlanSlopeH, 55);
    h.Set(N1a, n1aAnd1b.a);
    h.Set(N1b, n1aAnd1b.b);
    RightAngleSign(CornersOnRoots(h.At(A), PlanSlopeH, -1 / PlanSlopeH, 11, {SmallerX, LargerX, LargerX}), h.Length(2));
    h.Line(ThickPen(DarkBlue), A, Hback);
    h.Line(ThickPen(Red), N1a, N1b);
    h.Dots(ThinPen(DarkBlue), ColorBrush(White), {A}, 3);
    h.Labels(19, Times, Italic, {{N1b, -22, -20, "n'"}});
}

void NormalFront() {
    const Crossings n2aAnd2b = PointsAlong({PointX[A], PointZ[A]}, -1 / FrontSlopeAC, 70);
    h.Set(N2a, n2aAnd2b.a);
    h.Set(N2b, n2aAnd2b.b);
    v.Line(ThickPen(White), v.Stored(A), Pt{PointX[A], PointZ[A] + 15});
    RightAngleSign(CornersOnRoots(v.At(A), FrontSlopeAC, -1 / FrontSlopeAC, 11, {LargerX, SmallerX, SmallerX}),
                   v.Length(2));
    h.Line(ThickPen(Red), N2a, N2b);
    v.Dots(ThinPen(DarkBlue), ColorBrush(White), {A}, 3);
    h.Labels(19, Times, Italic, {{N2a, -17, -25, "n''"}});
}

void LineMPlan() {
    const Crossings pointsMaAndMb = PointsAlong({PointX[O], PointY[O]}, -1 / PlanSlopeH, 55);
    h.Set(Ma, pointsMaAndMb.a);
    h.Set(Mb, pointsMaAndMb.b);
    PlanSlopeB = h.Slope(A, K1);
    FrontSlopeB = v.Slope(A, K1);
    h.Meet(P3, A, PlanSlopeB, O, -1 / PlanSlopeH);
    PointZ[P3] = PointZ[A] + FrontSlopeB * (PointX[P3] - PointX[A]);
    h.Line(ThickPen(Red), Ma, Mb);
    h.Dots(ThinPen(DarkBlue), NoBrush, {O}, 3);
    h.Dots(ThinPen(Red), NoBrush, {P3}, 3);
    h.Labels(19, Times, Italic, {{Mb, 8, -15, "m'"}});
    h.Labels(16, Times, Regular, {{P3, -15, -12, "3'"}});
    Text14_98Page3();
}

void PointThreeFront() {
    Line(LinkPen, h.At(P3), v.At(P3));
    Select(ThinPen(Red));
    h.Dots({P3}, 3);
    v.Dots({P3}, 3);
    v.Labels(16, Times, Regular, {{P3, -15, -13, "3''"}});
}

void LineMFront() {
    const Crossings pointsM1And2 = PointsAlong({PointX[P3], PointZ[P3]}, -1 / FrontSlopeAC, 70);
    h.Set(M1, pointsM1And2.a);
    h.Set(M2, pointsM1And2.b);
    h.Line(ThickPen(Red), M1, M2);
    v.Dots(ThinPen(Red), NoBrush, {P3}, 3);
    h.Labels(19, Times, Italic, {{M1, -15, 3, "m''"}});
}

void CentreFront() {
    PointZ[O] = PointY[M1] - (PointX[O] - PointX[M1]) / FrontSlopeAC;
    Line(LinkPen, h.At(O), v.At(O));
    Select(ThinPen(DarkBlue));
    h.Dots({O}, 3);
    v.Dots({O}, 3);
    v.Labels(19, Times, Italic, {{O, -22, -15, "O''"}});
}

void SphereFront() {
    h.Set(P4, IntersectLines({PointX[M1], PointY[M1]}, -1 / FrontSlopeAC, {PointX[A], PointZ[A]}, FrontSlopeAC));
    R = std::hypot(PointX[O] - PointX[P4], PointZ[O] - PointY[P4]) + 1;
    Select(ThickPen(DarkBlue));
    v.Circle(O, R);
    h.Dots(ThinPen(DarkBlue), NoBrush, {P4}, 2);
    h.Labels(16, Times, Regular, {{P4, -18, 0, "4''"}});
    v.Labels(20, Times, Regular, {{{PointX[O] - R + 5, PointZ[O] - 70}, 0, 0, "Ф''"}});
}

void SpherePlan() {
    Select(ThickPen(DarkBlue));
    h.Circle(O, R);
    h.Labels(20, Times, Regular, {{{PointX[O] + R - 5, PointY[O] + 30}, 0, 0, "Ф'"}});
}

// clang-format off
const StepRoutine Steps[] = {Given,  DepthDifference,  RightTriangleOnAB,  TrueLengthAB,  PointDFront,  PointDPlan,  SegmentBD,
                             PointOneFront,  PointOnePlan,  BisectorB,  HorizontalFront, HorizontalPlan, NormalPlan, NormalFront,
                             LineMPlan, PointThreeFront, LineMFront, CentreFront, SphereFront, SpherePlan};
// clang-format on


// clang-format off
const SetLine Page1Lines[] = {
    {460, 460, 10, GivenBlue, {{RunFont::Body, 0, "Задача:"}}},
    {460, 527, 10, BlackText, {{RunFont::Body, 0, "Построить сферу,  касательную"}}},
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

ProblemPoints ill14_98::Points() { return {PointX, PointY, PointZ}; }
