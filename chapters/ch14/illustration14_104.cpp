// 14.104: the centre O of the sphere whose top point is M and which touches
// the plane Σ through A inclined at 60 degrees to both planes of
// projection.  A segment CD at 30 degrees to both planes gives the
// direction of Σ's normal n through A; Σ is drawn by its frontal and
// horizontal through A.  On a plane П4 perpendicular to h, Σ and the
// horizontal plane Γ through M are edges; the centre lies on the bisector
// Λ of their angle and on the vertical m through M.  The point table is in
// design units: x in PointX, the horizontal projection's y in PointY, the frontal
// one's in PointZ; points of a single view keep their y in PointY.
#include "chapters/ch14/ch14_97.h"
#include "kit/curves.h"
#include "kit/solvers.h"

#include <cmath>

namespace {


// Points of both views: A, M, C, D, the point 1 and O; the ends of n'' and
// n' (N, Nh) have x of their own.
enum { A, M, C, D, N, K1, O };
// Points of one view.
enum { Q = 10, U, F1, F2, H1, H2, E1, E2, Kf, P14, M4, T1, T2, T3, O4, L1, Z, Nh, PointCount };
CheckedArray<double, PointCount> PointX{}, PointY{}, PointZ{};
const Drawing h(DesignUnits, PointX, PointY);  // horizontal view, and single-view points
const Drawing v(DesignUnits, PointX, PointZ);  // frontal view

double Height;  // the height of O above the axis
// The slopes of lines, each in the view its name says:
double FrontSlopeN;     // C''D'', n''
double PlanSlopeN;      // C'D', n'
double NewSlopeSigma;   // Σ on П4
double NewSlopeLambda;  // Λ on П4
constexpr double AxisY = 180;


void Given() {
    SetCaption("    14.104  Найти  центр  сферы,  касательной  к  плоскости");
    const double u = 2.6;
    h.Set(A, 260, 180 + 40 * u);
    PointZ[A] = 180;
    h.Set(M, 260 + 50 * u, 180 + 40 * u);
    PointZ[M] = 180 - 55 * u;
    Select(LinkPen);
    Line(v.At(A), h.At(A));
    Line(v.At(M), h.At(M));
    Select(ThinPen(DarkBlue));
    h.Dots({A}, 3);
    v.Dots({A}, 3);
    h.Dots({M}, 3);
    v.Dots({M}, 3);
    SelectTextColour(BlackText);
    v.Labels(19, Times, Italic, {{A, -24, 3, "A''"}, {M, -5, -20, "M''"}});
    h.Labels(19, Times, Italic, {{A, -20, -20, "A'"}, {M, -26, -12, "M'"}});
    Text14_104Page1();
}

void ThirtyDegreesAtC() {
    h.Set(C, PointX[A] - 235, PointZ[A] + 30);
    PointZ[C] = PointZ[A];
    const double tan30 = std::tan(Radians(30));
    h.Set(Q, PointX[C] + 95, PointZ[A] - 95 * tan30);
    h.Set(U, PointAlong({PointX[C], PointZ[C]}, -tan30, 35, LargerX));
    Select(ThinPen(Black));
    h.Line(Pt{PointX[Q] + 10, AxisY}, Pt{PointX[M] + 20, AxisY});
    v.Arc(v.Stored(C), 35, 35, Pt{PointX[C] + 35, PointZ[C]}, h.Stored(U));
    DegreeSign(PointX[U] + 28, PointZ[C] - 17, 2.5, ThinPen(Black));
    v.Line(ThickPen(Teal), v.Stored(C), Pt{PointX[Q], PointZ[C]});
    Select(ThickPen(Olive));
    PathTo(h.At(Q));
    PathTo(v.At(C));
    v.Dots(ThinPen(DarkBlue), NoBrush, {A}, 3);
    v.Labels(16, Times, Regular, {{{PointX[U] + 10, PointZ[C] - 20}, 0, 0, "30"}});
    v.Labels(18, Times, Italic, {{{PointX[C] + 30, PointZ[A] + 3}, 0, 0, "|C'D'|"}});
    Text14_104Page2();
}

void FrontalOfCD() {
    const Crossings pointsToD = IntersectLineCircle({PointX[C], PointZ[C]}, 95, {0, PointY[Q]}, 0);
    PointX[D] = pointsToD.b.x;
    PointZ[D] = pointsToD.b.y;
    PointY[D] = PointY[C] + (PointZ[C] - PointY[Q]);
    Select(LinkPen);
    Line(h.At(Q), v.At(D));
    v.Arc(v.Stored(C), 95, 95, Pt{PointX[C] + 95, PointZ[C]}, v.Stored(D));
    Select(ThickPen(Teal));
    v.Line(C, D);
    Select(ThinPen(DarkBlue));
    v.Dots({C, D}, 3);
    v.Labels(18, Times, Italic, {{C, -8, -22, "C''"}, {D, -7, -20, "D''"}});
}

void PlanOfCD() {
    Select(LinkPen);
    Line(v.At(D), h.At(D));
    Line(v.At(C), h.At(C));
    Select(ThickPen(Teal));
    v.Line(C, D);
    h.Line(C, D);
    Select(ThinPen(DarkBlue));
    v.Dots({C, D}, 3);
    h.Dots({C, D}, 3);
    h.Labels(18, Times, Italic, {{C, -10, 6, "C'"}, {D, -6, 4, "D'"}});
}

void NormalN() {
    FrontSlopeN = v.Slope(C, D);
    PlanSlopeN = h.Slope(C, D);
    const Crossings pointsToN = PointsAlong({PointX[A], PointZ[A]}, FrontSlopeN, 100);
    PointX[N] = pointsToN.b.x;
    PointZ[N] = pointsToN.b.y;
    h.Set(Nh, PointAlong({PointX[A], PointY[A]}, PlanSlopeN, 95, LargerX));
    Select(ThickPen(Teal));
    v.Line(A, N);
    h.Line(A, Nh);
    Select(ThinPen(DarkBlue));
    v.Dots({A}, 3);
    h.Dots({A}, 3);
    v.Labels(19, Times, Italic, {{N, -10, -20, "n''"}});
    h.Labels(19, Times, Italic, {{Nh, -30, -6, "n'"}});
}

void FrontalAndHorizontalOfSigma() {
    h.Set(F1, PointAlong(v.Stored(A), -1 / FrontSlopeN, 200, SmallerX));
    h.Set(F2, 1.3 * PointX[A] - 0.3 * PointX[F1], 1.3 * PointZ[A] - 0.3 * PointY[F1]);
    h.Set(H1, PointAlong(h.Stored(A), -1 / PlanSlopeN, 100, SmallerX));
    h.Set(H2, 1.3 * PointX[A] - 0.3 * PointX[H1], 1.3 * PointY[A] - 0.3 * PointY[H1]);
    RightAngleSign(CornersOnRoots(v.At(A), FrontSlopeN, -1 / FrontSlopeN, 11, {LargerX, SmallerX, SmallerX}),
                   v.Length(2));
    RightAngleSign(CornersOnRoots(h.At(A), PlanSlopeN, -1 / PlanSlopeN, 11, {LargerX, SmallerX, SmallerX}),
                   h.Length(2));
    Select(ThickPen(DarkBlue));
    h.Line(F1, F2);
    v.Line(Pt{PointX[F2], PointZ[A]}, Pt{PointX[H1], PointZ[A]});
    h.Line(H1, H2);
    h.Line(Pt{PointX[F2], PointY[A]}, Pt{PointX[F1], PointY[A]});
    Select(ColorBrush(White));
    v.Dots(ThinPen(DarkBlue), NoBrush, {A}, 3);
    h.Dots({A}, 3);
    h.Labels(19, Times, Italic,
             {{{PointX[F1], PointY[F1]}, 60, 50, "f''"}, {{PointX[F1] + 45, PointY[A] + 3}, 0, 0, "f'"}});
    v.Labels(19, Times, Italic, {{{PointX[F1] + 60, PointZ[A] - 20}, 0, 0, "h''"}});
    h.Labels(19, Times, Italic, {{{PointX[H1], PointY[H1]}, 34, -40, "h'"}});
}

void PlaneGammaThroughM() {
    PointX[K1] = PointX[A] - (PointZ[M] - PointZ[A]) * FrontSlopeN;
    PointZ[K1] = PointZ[M];
    PointY[K1] = PointY[A];
    v.Line(ThickPen(DarkBlue), v.Stored(M), Pt{PointX[F1], PointZ[M]});
    v.Dots(ThinPen(DarkBlue), NoBrush, {K1, M}, 3);
    v.Labels(16, Times, Regular, {{K1, 4, -19, "1''"}});
    v.Labels(20, Symbol, Regular, {{M, -80, -21, "G"}});
    v.Labels(20, Times, Italic, {{M, -69, -21, "''"}});
    Text14_104Page3();
}

void PlanOfPoint1() {
    Line(LinkPen, v.At(K1), h.At(K1));
    Select(ThinPen(DarkBlue));
    v.Dots({K1}, 3);
    h.Dots({K1}, 3);
    h.Labels(16, Times, Regular, {{K1, 6, -19, "1'"}});
}

void NewAxisAcrossH() {
    h.Set(E1, PointAlong(h.Stored(H1), PlanSlopeN, 120, SmallerX));
    h.Set(E2, PointAlong(h.Stored(H1), PlanSlopeN, 140, LargerX));
    h.Line(ThinPen(Black), E1, E2);
    v.Labels(20, Times, Regular, {{{PointX[M] - 30, PointZ[A] - 20}, 0, 0, "X"}});
    h.Labels(20, Times, Regular, {{{PointX[E2], PointY[E2]}, 6, -19, "X"}});
    h.Labels(15, Times, Regular, {{E2, 19, -9, "1"}});
}

void Point1OnNewPlane() {
    h.Meet(Kf, K1, -1 / PlanSlopeN, H1, PlanSlopeN);
    h.Set(P14, PointAlong(h.Stored(Kf), -1 / PlanSlopeN, PointZ[A] - PointZ[M], SmallerX));
    Line(LinkPen, h.At(K1), h.At(Kf));
    Select(ThickPen(Green));
    h.Line(Kf, P14);
    v.Line(Pt{PointX[K1], PointZ[A]}, Pt{PointX[K1], PointZ[M]});
    Select(ThinPen(DarkBlue));
    h.Dots({K1, P14}, 3);
    v.Dots({K1}, 3);
    LabelBar(h.At(P14), -20, -6, -12);
    h.Labels(16, Times, Regular, {{P14, -20, -12, "1''"}});
}

void SigmaOnNewPlane() {
    h.Line(ThickPen(DarkBlue), P14, H1);
    h.Dots(ThinPen(DarkBlue), NoBrush, {H1, P14}, 3);
    LabelBar(h.At(P14), 70, 89, -60);
    h.Labels(20, Symbol, Regular, {{P14, 70, -60, "S"}});
    h.Labels(20, Times, Italic, {{P14, 81, -60, "''"}});
}

void GammaAndMOnNewPlane() {
    h.Meet(M4, M, -1 / PlanSlopeN, P14, PlanSlopeN);
    Line(LinkPen, h.At(M), h.At(M4));
    h.Line(ThickPen(DarkBlue), P14, M4);
    h.Dots(ThinPen(DarkBlue), NoBrush, {M, P14, M4}, 3);
    LabelBar(h.At(P14), 65, 84, 65);
    LabelBar(h.At(M4), 12, 38, -10);
    LabelBar(h.At(M4), 12, 33, -60);
    h.Labels(20, Symbol, Regular, {{P14, 65, 65, "G"}});
    h.Labels(20, Times, Italic, {{P14, 76, 65, "''"}});
    h.Labels(19, Times, Italic, {{M4, 12, -10, "M''"}, {M4, 12, -60, "m''"}});
    v.Labels(19, Times, Italic, {{M, -25, 40, "m''"}});
}

void AngleOfSigmaAndGamma() {
    NewSlopeSigma = h.Slope(H1, P14);
    h.Set(T1, PointAlong(h.Stored(P14), NewSlopeSigma, 50, LargerX));
    h.Set(T2, PointAlong(h.Stored(P14), PlanSlopeN, 50, LargerX));
    Select(ThinPen(Black));
    h.Arc(h.Stored(P14), 50, 50, h.Stored(T2), h.Stored(T1));
}

void BisectorLambda() {
    h.Set(T3, (PointX[T1] + PointX[T2]) / 2, (PointY[T1] + PointY[T2]) / 2);
    NewSlopeLambda = h.Slope(T3, P14);
    h.Meet(O4, P14, NewSlopeLambda, M, -1 / PlanSlopeN);
    h.Set(L1, 1.1 * PointX[O4] - 0.1 * PointX[P14], 1.1 * PointY[O4] - 0.1 * PointY[P14]);
    h.Line(ThickPen(DarkBlue), P14, L1);
    h.Dots(ThinPen(DarkBlue), NoBrush, {P14}, 3);
    Select(ColorBrush(Red));
    h.Dots(ThinPen(Red), NoBrush, {O4}, 3);
    LabelBar(h.At(P14), 100, 119, -13);
    LabelBar(h.At(O4), 0, 19, 8);
    h.Labels(20, Symbol, Regular, {{P14, 100, -13, "L"}});
    h.Labels(20, Times, Italic, {{P14, 111, -13, "''"}});
    h.Labels(19, Times, Italic, {{O4, 0, 8, "O''"}});
}

void CentreO() {
    h.Meet(Z, O4, -1 / PlanSlopeN, H1, PlanSlopeN);
    Height = std::hypot(PointX[O4] - PointX[Z], PointY[O4] - PointY[Z]);
    h.Set(O, PointX[M], PointY[M]);
    PointZ[O] = PointZ[A] - Height;
    Select(ThickPen(Green));
    h.Line(O4, Z);
    v.Line(Pt{PointX[M], PointZ[A]}, v.Stored(O));
    Select(ThinPen(Red));
    v.Dots({O}, 3);
    h.Dots({O4, O}, 3);
    h.Labels(19, Times, Italic, {{M, -64, -12, "O' ="}});
    v.Labels(19, Times, Italic, {{O, -25, -12, "O''"}});
}

const StepRoutine Steps[] = {Given,
                             ThirtyDegreesAtC,
                             FrontalOfCD,
                             PlanOfCD,
                             NormalN,
                             FrontalAndHorizontalOfSigma,
                             PlaneGammaThroughM,
                             PlanOfPoint1,
                             NewAxisAcrossH,
                             Point1OnNewPlane,
                             SigmaOnNewPlane,
                             GammaAndMOnNewPlane,
                             AngleOfSigmaAndGamma,
                             BisectorLambda,
                             CentreO};

// clang-format off
const SetLine Page1Lines[] = {
    {447, 447, 10, GivenBlue, {{RunFont::Body, 0, "Задача:"}}},
    {447, 512, 10, BlackText, {{RunFont::Body, 0, "Точка"},
                               {RunFont::Italic, 5, "M", 0, GivenBlue},
                               {RunFont::Body, 5, "–  верхняя  точка  сферы,"}}},
    {457, 457, 30, BlackText, {{RunFont::Body, 0, "касательной  к  плоскости"},
                               {RunFont::Symbol, 5, "S", -2, GivenBlue},
                               {RunFont::Body, 1, ",  которая"}}},
    {457, 457, 50, BlackText, {{RunFont::Body, 0, "проходит  через  точку"},
                               {RunFont::Italic, 5, "A", 0, GivenBlue},
                               {RunFont::Body, 5, "и  наклонена"}}},
    {457, 457, 70, BlackText, {{RunFont::Body, 0, "к"},
                               {RunFont::Symbol, 5, "P", -2, GivenBlue},
                               {RunFont::Index, 0, "1", 10, GivenBlue},
                               {RunFont::Body, 1, ","},
                               {RunFont::Symbol, 5, "P", -2, GivenBlue},
                               {RunFont::Index, 0, "2", 10, GivenBlue},
                               {RunFont::Body, 5, "под  равными  углами"},
                               {RunFont::Body, 5, "60", 0, GivenBlue},
                               DegreeRing(5, 6),
                               CellAfter(RunFont::Body, 9, ".")}},
    {457, 457, 90, BlackText, {{RunFont::Body, 0, "Найти  центр  сферы."}}},
};
// clang-format on
const PageDescription Page1 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .rule = StatementRule(447, 117),
                               .setLines = Page1Lines};
MORLIN_PAGE("14.104", Page1);

// clang-format off
const SetLine Page2Lines[] = {
    {481, 481, 120, BlackText, {{RunFont::Body, 0, "Положение  плоскости"},
                                {RunFont::Symbol, 5, "S", -2},
                                {RunFont::Body, 4, "определяется"}}},
    {457, 457, 140, BlackText, {{RunFont::Body, 0, "её  нормалью"},
                                {RunFont::Italic, 5, "n"},
                                {RunFont::Symbol, 5, "(a = b = 30", -2},
                                DegreeRing(5, 4),
                                CellAfter(RunFont::Symbol, 9, ").", -2)}},
    {481, 481, 160, BlackText, {{RunFont::Body, 0, "Центр сферы – точка пересечения"}}},
    {457, 457, 180, BlackText, {{RunFont::Body, 0, "биссекторной плоскости"},
                                {RunFont::Symbol, 5, "L", -2},
                                {RunFont::Body, 4, "двугранного"}}},
    {457, 457, 200, BlackText, {{RunFont::Body, 0, "угла между"},
                                {RunFont::Symbol, 4, "S", -2},
                                {RunFont::Body, 4, "и горизонтальной плоско-"}}},
    {457, 457, 220, BlackText, {{RunFont::Body, 0, "стью"},
                                {RunFont::Symbol, 5, "G", -2},
                                {RunFont::Body, 1, ", проходящей через точку"},
                                {RunFont::Italic, 5, "M"},
                                {RunFont::Body, 1, ","}}},
    {457, 457, 240, BlackText, {{RunFont::Body, 0, "с  горизонтально  проецирующей"}}},
    {457, 457, 260, BlackText, {{RunFont::Body, 0, "прямой"},
                                {RunFont::Italic, 5, "m"},
                                {RunFont::Body, 5, "через  точку"},
                                {RunFont::Italic, 5, "M."}}},
    {457, 457, 285, BlackText, {{RunFont::Body, 0, "1)  строим  отрезок"},
                                {RunFont::Italic, 5, "CD"},
                                {RunFont::Body, 1, ",  наклонённый"}}},
    {457, 480, 305, BlackText, {{RunFont::Body, 0, "к плоскостям проекций под углом  30"},
                                DegreeRing(5, 5),
                                CellAfter(RunFont::Body, 9, ";")}},
    {457, 457, 330, BlackText, {{RunFont::Body, 0, "2)"},
                                {RunFont::Italic, 8, "A"},
                                {RunFont::Symbol, 5, "О", -2},
                                {RunFont::Italic, 5, "n,  n || CD  =>"},
                                {RunFont::Symbol, 5, "S (", -2},
                                {RunFont::Italic, 2, "h,  f"},
                                {RunFont::Symbol, 2, ") ^", -2},
                                {RunFont::Italic, 5, "n"}}},
};
// clang-format on
const PageDescription Page2 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .setLines = Page2Lines};
MORLIN_PAGE("14.104", Page2);

// Items 3 to 5.  The projections on П4 carry bars: each barred name follows
// an empty run (the page writes one before every name, and before every
// sign between them), and its bar spans from its ink to the end of its
// primes.
// clang-format off
const SetLine Page3Lines[] = {
    {457, 457, 355, BlackText, {{RunFont::Body, 0, "3)"},
                                {RunFont::Italic, 8, "M"},
                                {RunFont::Symbol, 5, "О G,  G || P", -2},
                                {RunFont::Index, 0, "1", 10},
                                {RunFont::Body, 5, "=>  1 ="},
                                {RunFont::Italic, 4, "f"},
                                {RunFont::Symbol, 3, "З G", -2}}},
    {457, 457, 380, BlackText, {{RunFont::Body, 0, "4)"},
                                {RunFont::Symbol, 8, "P", -2},
                                {RunFont::Index, 0, "4", 10},
                                {RunFont::Symbol, 5, "^", -2},
                                {RunFont::Italic, 5, "h  =>"},
                                {RunFont::Body, 0, ""},
                                {RunFont::Symbol, 5, "S", -2},
                                {RunFont::Body, 0, ""},
                                {RunFont::Italic, 1, "''"},
                                BarOverRuns(3, -1),
                                {RunFont::Body, 0, ""},
                                {RunFont::Symbol, 1, ",", -2},
                                {RunFont::Body, 0, ""},
                                {RunFont::Symbol, 5, "G", -2},
                                {RunFont::Body, 0, ""},
                                {RunFont::Italic, 1, "''"},
                                BarOverRuns(3, -1),
                                {RunFont::Body, 0, ""},
                                {RunFont::Italic, 1, ","},
                                {RunFont::Body, 0, ""},
                                {RunFont::Italic, 5, "M''"},
                                BarOverRuns(1, -1),
                                {RunFont::Body, 0, ""},
                                {RunFont::Italic, 1, ","},
                                {RunFont::Body, 0, ""},
                                {RunFont::Italic, 5, "m''"},
                                BarOverRuns(1, -1),
                                {RunFont::Body, 0, ""},
                                {RunFont::Italic, 5, "=>"},
                                {RunFont::Body, 0, ""},
                                {RunFont::Symbol, 5, "L", -2},
                                {RunFont::Body, 0, ""},
                                {RunFont::Italic, 1, "''"},
                                BarOverRuns(3, -1)}},
    {457, 457, 405, BlackText, {{RunFont::Body, 0, "5)"},
                                {RunFont::Body, 0, ""},
                                {RunFont::Italic, 8, "O''"},
                                BarOverRuns(1, -1),
                                {RunFont::Body, 0, ""},
                                {RunFont::Italic, 4, "="},
                                {RunFont::Body, 0, ""},
                                {RunFont::Italic, 4, "m''"},
                                BarOverRuns(1, -1),
                                {RunFont::Body, 0, ""},
                                {RunFont::Symbol, 4, "З", -2},
                                {RunFont::Body, 0, ""},
                                {RunFont::Symbol, 4, "L", -2},
                                {RunFont::Body, 0, ""},
                                {RunFont::Italic, 1, "''"},
                                BarOverRuns(3, -1),
                                {RunFont::Body, 0, ""},
                                {RunFont::Italic, 5, "=>  O',  O''"}}},
};
// clang-format on
const PageDescription Page3 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .setLines = Page3Lines};
MORLIN_PAGE("14.104", Page3);

}  // namespace

void Illustration14_104() { RunStep(Steps); }

// The statement: the top point M, the plane through A at 60 degrees to
// both planes of projection.
void Text14_104Page1() { PrintPage(Page1); }

// The idea: the normal n at 30 degrees, the bisecting plane Λ and the
// vertical m through M; items 1 and 2.
void Text14_104Page2() { PrintPage(Page2); }

// Items 3 to 5: the point 1, the view on П4 and the centre.
void Text14_104Page3() { PrintPage(Page3); }

ProblemPoints ill14_104::Points() { return {PointX, PointY, PointZ}; }
