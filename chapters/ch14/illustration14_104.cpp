// 14.104: the centre O of the sphere whose top point is M and which touches
// the plane Σ through A inclined at 60 degrees to both planes of
// projection.  A segment CD at 30 degrees to both planes gives the
// direction of Σ's normal n through A; Σ is drawn by its frontal and
// horizontal through A.  On a plane П4 perpendicular to h, Σ and the
// horizontal plane Γ through M are edges; the centre lies on the bisector
// Λ of their angle and on the vertical m through M.  The point table is in
// design units: x, the horizontal projection's y as y, the frontal one's as z; points of a single view keep their y as y.
#include "chapters/ch14/ch14_97.h"
#include "kit/curves.h"
#include "kit/solvers.h"

#include <cmath>

namespace {


// Points of both views: A, M, C, D, the point 1 and O; the ends of n'' and
// n' (N, Nh) have x of their own.
// Then points of one view (Q on).
enum {
    A,
    M,
    C,
    D,
    N,
    K1,
    O,
    Q,
    U,
    F1,
    F2,
    H1,
    H2,
    E1,
    E2,
    Kf,
    P14,
    M4,
    T1,
    T2,
    T3,
    O4,
    L1,
    Z,
    Nh,
    PointCount,
};
PointTable<PointCount> P;
const View h(DesignUnits, P, Projection::Plan);   // horizontal view, and single-view points
const View v(DesignUnits, P, Projection::Front);  // frontal view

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
    P[A].z = 180;
    h.Set(M, 260 + 50 * u, 180 + 40 * u);
    P[M].z = 180 - 55 * u;
    Select(LinkPen);
    TwoViewLink(v, h, A);
    TwoViewLink(v, h, M);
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
    h.Set(C, P[A].x - 235, P[A].z + 30);
    P[C].z = P[A].z;
    const double tan30 = std::tan(Radians(30));
    h.Set(Q, P[C].x + 95, P[A].z - 95 * tan30);
    h.Set(U, PointAlong({P[C].x, P[C].z}, -tan30, 35, LargerX));
    Select(ThinPen(Black));
    h.Line(Pt{P[Q].x + 10, AxisY}, Pt{P[M].x + 20, AxisY});
    v.Arc(v.Stored(C), 35, 35, Pt{P[C].x + 35, P[C].z}, h.Stored(U));
    DegreeSign(P[U].x + 28, P[C].z - 17, 2.5, ThinPen(Black));
    v.Line(ThickPen(Teal), v.Stored(C), Pt{P[Q].x, P[C].z});
    Select(ThickPen(Olive));
    h.PathTo(Q);
    v.PathTo(C);
    v.Dots(ThinPen(DarkBlue), NoBrush, {A}, 3);
    v.Labels(16, Times, Regular, {{{P[U].x + 10, P[C].z - 20}, 0, 0, "30"}});
    v.Labels(18, Times, Italic, {{{P[C].x + 30, P[A].z + 3}, 0, 0, "|C'D'|"}});
    Text14_104Page2();
}

void FrontalOfCD() {
    const Crossings pointsToD = IntersectLineCircle({P[C].x, P[C].z}, 95, {0, P[Q].y}, 0);
    P[D].x = pointsToD.b.x;
    P[D].z = pointsToD.b.y;
    P[D].y = P[C].y + (P[C].z - P[Q].y);
    Select(LinkPen);
    LineAcross(h, Q, v, D);
    v.Arc(v.Stored(C), 95, 95, Pt{P[C].x + 95, P[C].z}, v.Stored(D));
    Select(ThickPen(Teal));
    v.Line(C, D);
    Select(ThinPen(DarkBlue));
    v.Dots({C, D}, 3);
    v.Labels(18, Times, Italic, {{C, -8, -22, "C''"}, {D, -7, -20, "D''"}});
}

void PlanOfCD() {
    Select(LinkPen);
    TwoViewLink(v, h, D);
    TwoViewLink(v, h, C);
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
    const Crossings pointsToN = PointsAlong({P[A].x, P[A].z}, FrontSlopeN, 100);
    P[N].x = pointsToN.b.x;
    P[N].z = pointsToN.b.y;
    h.Set(Nh, PointAlong({P[A].x, P[A].y}, PlanSlopeN, 95, LargerX));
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
    h.Set(F2, 1.3 * P[A].x - 0.3 * P[F1].x, 1.3 * P[A].z - 0.3 * P[F1].y);
    h.Set(H1, PointAlong(h.Stored(A), -1 / PlanSlopeN, 100, SmallerX));
    h.Set(H2, 1.3 * P[A].x - 0.3 * P[H1].x, 1.3 * P[A].y - 0.3 * P[H1].y);
    v.RightAngleSign(SignOnRoots{v.Stored(A), FrontSlopeN, -1 / FrontSlopeN, 11, {LargerX, SmallerX, SmallerX}}, 2);
    h.RightAngleSign(SignOnRoots{h.Stored(A), PlanSlopeN, -1 / PlanSlopeN, 11, {LargerX, SmallerX, SmallerX}}, 2);
    Select(ThickPen(DarkBlue));
    h.Line(F1, F2);
    v.Line(Pt{P[F2].x, P[A].z}, Pt{P[H1].x, P[A].z});
    h.Line(H1, H2);
    h.Line(Pt{P[F2].x, P[A].y}, Pt{P[F1].x, P[A].y});
    Select(ColorBrush(White));
    v.Dots(ThinPen(DarkBlue), NoBrush, {A}, 3);
    h.Dots({A}, 3);
    h.Labels(19, Times, Italic, {{{P[F1].x, P[F1].y}, 60, 50, "f''"}, {{P[F1].x + 45, P[A].y + 3}, 0, 0, "f'"}});
    v.Labels(19, Times, Italic, {{{P[F1].x + 60, P[A].z - 20}, 0, 0, "h''"}});
    h.Labels(19, Times, Italic, {{{P[H1].x, P[H1].y}, 34, -40, "h'"}});
}

void PlaneGammaThroughM() {
    P[K1].x = P[A].x - (P[M].z - P[A].z) * FrontSlopeN;
    P[K1].z = P[M].z;
    P[K1].y = P[A].y;
    v.Line(ThickPen(DarkBlue), v.Stored(M), Pt{P[F1].x, P[M].z});
    v.Dots(ThinPen(DarkBlue), NoBrush, {K1, M}, 3);
    v.Labels(16, Times, Regular, {{K1, 4, -19, "1''"}});
    v.Labels(20, Symbol, Regular, {{M, -80, -21, "G"}});
    v.Labels(20, Times, Italic, {{M, -69, -21, "''"}});
    Text14_104Page3();
}

void PlanOfPoint1() {
    TwoViewLink(LinkPen, v, h, K1);
    Select(ThinPen(DarkBlue));
    v.Dots({K1}, 3);
    h.Dots({K1}, 3);
    h.Labels(16, Times, Regular, {{K1, 6, -19, "1'"}});
}

void NewAxisAcrossH() {
    h.Set(E1, PointAlong(h.Stored(H1), PlanSlopeN, 120, SmallerX));
    h.Set(E2, PointAlong(h.Stored(H1), PlanSlopeN, 140, LargerX));
    h.Line(ThinPen(Black), E1, E2);
    v.Labels(20, Times, Regular, {{{P[M].x - 30, P[A].z - 20}, 0, 0, "X"}});
    h.Labels(20, Times, Regular, {{{P[E2].x, P[E2].y}, 6, -19, "X"}});
    h.Labels(15, Times, Regular, {{E2, 19, -9, "1"}});
}

void Point1OnNewPlane() {
    h.Meet(Kf, K1, -1 / PlanSlopeN, H1, PlanSlopeN);
    h.Set(P14, PointAlong(h.Stored(Kf), -1 / PlanSlopeN, P[A].z - P[M].z, SmallerX));
    h.Line(LinkPen, K1, Kf);
    Select(ThickPen(Green));
    h.Line(Kf, P14);
    v.Line(Pt{P[K1].x, P[A].z}, Pt{P[K1].x, P[M].z});
    Select(ThinPen(DarkBlue));
    h.Dots({K1, P14}, 3);
    v.Dots({K1}, 3);
    h.LabelBar(P14, -20, -6, -12);
    h.Labels(16, Times, Regular, {{P14, -20, -12, "1''"}});
}

void SigmaOnNewPlane() {
    h.Line(ThickPen(DarkBlue), P14, H1);
    h.Dots(ThinPen(DarkBlue), NoBrush, {H1, P14}, 3);
    h.LabelBar(P14, 70, 89, -60);
    h.Labels(20, Symbol, Regular, {{P14, 70, -60, "S"}});
    h.Labels(20, Times, Italic, {{P14, 81, -60, "''"}});
}

void GammaAndMOnNewPlane() {
    h.Meet(M4, M, -1 / PlanSlopeN, P14, PlanSlopeN);
    h.Line(LinkPen, M, M4);
    h.Line(ThickPen(DarkBlue), P14, M4);
    h.Dots(ThinPen(DarkBlue), NoBrush, {M, P14, M4}, 3);
    h.LabelBar(P14, 65, 84, 65);
    h.LabelBar(M4, 12, 38, -10);
    h.LabelBar(M4, 12, 33, -60);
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
    h.Set(T3, (P[T1].x + P[T2].x) / 2, (P[T1].y + P[T2].y) / 2);
    NewSlopeLambda = h.Slope(T3, P14);
    h.Meet(O4, P14, NewSlopeLambda, M, -1 / PlanSlopeN);
    h.Set(L1, 1.1 * P[O4].x - 0.1 * P[P14].x, 1.1 * P[O4].y - 0.1 * P[P14].y);
    h.Line(ThickPen(DarkBlue), P14, L1);
    h.Dots(ThinPen(DarkBlue), NoBrush, {P14}, 3);
    Select(ColorBrush(Red));
    h.Dots(ThinPen(Red), NoBrush, {O4}, 3);
    h.LabelBar(P14, 100, 119, -13);
    h.LabelBar(O4, 0, 19, 8);
    h.Labels(20, Symbol, Regular, {{P14, 100, -13, "L"}});
    h.Labels(20, Times, Italic, {{P14, 111, -13, "''"}});
    h.Labels(19, Times, Italic, {{O4, 0, 8, "O''"}});
}

void CentreO() {
    h.Meet(Z, O4, -1 / PlanSlopeN, H1, PlanSlopeN);
    Height = std::hypot(P[O4].x - P[Z].x, P[O4].y - P[Z].y);
    h.Set(O, P[M].x, P[M].y);
    P[O].z = P[A].z - Height;
    Select(ThickPen(Green));
    h.Line(O4, Z);
    v.Line(Pt{P[M].x, P[A].z}, v.Stored(O));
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
    {447, 447, 10, BlackText, {{RunFont::Body, 0, "Задача:", 0, GivenBlue},
                               {RunFont::Body, 5, "Точка"},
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

ProblemPoints ill14_104::Points() { return {P.Xs(), P.Ys(), P.Zs()}; }
