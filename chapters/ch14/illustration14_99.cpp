// 14.99: the point A of the sphere Ф nearest to the line a.  The sphere of
// radius R touches the plane Σ(a, f) and its centre lies above the point of
// contact: on a plane П4 perpendicular to the frontal f the plane is an edge
// line, and the centre's projection Ō' lies at R from it and at the centre's
// depth from X1.  The perpendicular n from O to a comes from the plane
// (h1, f1) through O perpendicular to a, cut by the frontal-projecting plane
// through a along 1-2; the frontal-projecting plane through n cuts the
// sphere in a great circle m, whose horizontal projection is an ellipse, and
// n' meets it in A'.  The point table
// P is in design units: x, the horizontal projection's y as y, the frontal
// one's as z; points of a single view keep their y as y.
#include "chapters/ch14/ch14_97.h"
#include "kit/curves.h"
#include "kit/drawing.h"
#include "kit/space.h"
#include "kit/signs.h"
#include "kit/solvers.h"

namespace {


// Points of both views (O to Apt), then points of one view (S1 on).
// clang-format off
enum {
    O, U, V, LineAStart, C, Q, K1, K2, N, Apt,
    S1, S2, Qf, Qbar, E, D1, D2, T1, T2, T3, R1, R2, M1, M2, Obar, E1, H, E2, Bpt,
    PointCount,
};
// clang-format on
PointTable<PointCount> P;
const View h(DesignUnits, P, Projection::Plan);   // horizontal view, and single-view points
const View v(DesignUnits, P, Projection::Front);  // frontal view

double R;
double BLinkX;     // the link line of B
double MHalfAxis;  // m's half-axis along x
// The slopes of lines, each in the view its name says:
double FrontSlopeA;        // a''
double PlanSlopeA;         // a'
double FrontSlopeF;        // f''
double NewSlopePlaneEdge;  // the plane's edge on П4
double PlanSlope12;        // 1'2'
double FrontSlopeN;        // n''
double PlanSlopeN;         // n'
constexpr double AxisY = 389.4;


void Given() {
    SetCaption("    14.99  Ближайшая  к  прямой  точка  сферы");
    const double s = 3.7;
    h.Set(O, 85, 345 + 38 * s);
    h.Set(U, 85 + 12 * s, 345 + 12 * s);
    P[U].z = 345 - 35 * s;
    h.Set(V, P[U].x + 45 * s, P[U].y);
    P[V].z = P[U].z - 30 * s;
    h.Set(LineAStart, P[U].x + 5 * s, 345);
    P[LineAStart].z = P[V].z - 3 * s;
    h.Set(C, 0.54 * P[U].x + 0.46 * P[V].x, P[U].y);
    P[C].z = 0.54 * P[U].z + 0.46 * P[V].z;
    FrontSlopeA = v.Slope(LineAStart, C);
    PlanSlopeA = h.Slope(LineAStart, C);
    P[Q].x = P[C].x + 20 * s;
    P[Q].z = P[LineAStart].z + FrontSlopeA * (P[Q].x - P[LineAStart].x);
    P[Q].y = P[LineAStart].y + PlanSlopeA * (P[Q].x - P[LineAStart].x);
    Select(ThickPen(DarkBlue));
    h.Line(h.Stored(U), Pt{P[V].x + 10, P[V].y});
    v.Line(U, V);
    h.Line(LineAStart, Q);
    v.Line(LineAStart, Q);
    Select(LinkPen);
    LineAcross(v, C, h, C);
    h.Line(h.Stored(O), Pt{P[O].x, P[O].y - 30});
    Select(ThinPen(DarkBlue));
    v.Dots({C}, 3);
    h.Dots({C, O}, 3);
    SelectTextColour(BlackText);
    h.Labels(19, Times, Italic, {{O, 5, 3, "O'"}, {Q, 9, -10, "a'"}, {V, -2, 4, "f'"}});
    v.Labels(19, Times, Italic, {{LineAStart, 10, -9, "a''"}, {V, -50, 5, "f''"}});
    Text14_99Page1();
}

void NewAxisX1() {
    FrontSlopeF = v.Slope(U, V);
    h.Set(S1, PointAlong({P[V].x, P[V].z}, -1 / FrontSlopeF, 45, SmallerX));
    h.Set(S2, PointAlong({P[V].x, P[V].z}, -1 / FrontSlopeF, 160, LargerX));
    Select(ThinPen(Black));
    h.Line(Pt{10, AxisY}, h.Stored(U));
    h.Line(Pt{P[V].x + 10, AxisY}, Pt{P[V].x + 60, AxisY});
    h.Line(S1, S2);
    v.Dots(ThinPen(DarkBlue), NoBrush, {V}, 3);
    h.Labels(19, Times, Regular, {{{15, AxisY - 20}, 0, 0, "X"}, {{P[S2].x, P[S2].y}, -5, 3, "X"}});
    h.Labels(15, Times, Regular, {{S2, 9, 13, "1"}});
    Text14_99Page2();
}

void PlaneEdgeOnPi4() {
    h.Set(Qf, IntersectLines({P[Q].x, P[Q].z}, FrontSlopeF, {P[V].x, P[V].z}, -1 / FrontSlopeF));
    h.Set(Qbar, PointAlong(h.Stored(Qf), FrontSlopeF, P[Q].y - AxisY, LargerX));
    h.Set(E, 1.2 * P[Qbar].x - 0.2 * P[V].x, 1.2 * P[Qbar].y - 0.2 * P[V].z);
    LineAcross(LinkPen, h, Pt{P[Q].x, AxisY}, v, v.Stored(Q));
    h.PathTo(Qf);
    Select(ThickPen(Green));
    h.Line(Qf, Qbar);
    h.Line(h.Stored(Q), Pt{P[Q].x, AxisY});
    LineAcross(ThickPen(DarkBlue), v, V, h, E);
    v.Dots(ThinPen(DarkBlue), NoBrush, {V}, 3);
    h.LabelBar(E, -10, 7, 6);
    h.Labels(20, Symbol, Regular, {{E, -10, 6, "S"}});
    h.Labels(20, Times, Italic, {{E, 1, 6, "'"}});
}

void DepthOfCentre() {
    h.Set(D1, PointAlong(h.Stored(S1), FrontSlopeF, P[O].y - AxisY, LargerX));
    h.Set(D2, PointAlong(h.Stored(D1), -1 / FrontSlopeF, 140, LargerX));
    h.Set(T1, PointAlong(h.Stored(D1), -1 / FrontSlopeF, 10, LargerX));
    h.Set(T2, PointAlong(h.Stored(S1), -1 / FrontSlopeF, 10, LargerX));
    h.Set(T3, (P[T1].x + P[T2].x) / 2, (P[T1].y + P[T2].y) / 2);
    Select(ThickPen(Green));
    h.Line(h.Stored(O), Pt{P[O].x, AxisY});
    h.Line(T1, T2);
    Select(ThinPen(Black));
    h.Tick(T3, -5, -4, 5, 4);
    h.Line(Pt{P[O].x - 5, P[O].y - 32}, Pt{P[O].x + 5, P[O].y - 38});
    h.Line(ThickPen(Purple), D1, D2);
    h.Dots(ThinPen(DarkBlue), NoBrush, {O}, 3);
    h.Labels(20, Symbol, Regular, {{O, -32, -50, "D"}});
    h.Labels(20, Times, Italic, {{O, -17, -50, "y"}});
}

void RadiusR() {
    R = 70;
    NewSlopePlaneEdge = Slope(P[V].x, P[V].z, P[Qbar].x, P[Qbar].y);
    h.Set(R1, PointAlong(h.Stored(Qbar), -1 / NewSlopePlaneEdge, R, LargerX));
    h.Set(R2, PointAlong(h.Stored(R1), NewSlopePlaneEdge, 110, SmallerX));
    h.Set(M1, PointAlong(h.Stored(R2), NewSlopePlaneEdge, 10, LargerX));
    h.Set(M2, IntersectLines({P[M1].x, P[M1].y}, -1 / NewSlopePlaneEdge, {P[V].x, P[V].z}, NewSlopePlaneEdge));
    h.Line(ThickPen(Red), R1, R2);
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    h.Line(M1, M2);
    h.ArrowHead(h.Stored(M1), -1 / NewSlopePlaneEdge, 9, 0, 2);
    h.ArrowHead(h.Stored(M2), -1 / NewSlopePlaneEdge, 9, 1, 2);
    h.Labels(19, Times, Italic, {{M1, -8, 20, "R"}});
}

void CentreOnPi4() {
    h.Meet(Obar, R1, NewSlopePlaneEdge, D1, -1 / FrontSlopeF);
    h.Dots(ThinPen(DarkBlue), ColorBrush(White), {Obar}, 3);
    h.LabelBar(Obar, 0, 17, -21);
    h.Labels(19, Times, Italic, {{Obar, 0, -21, "O'"}});
}

void SphereOnPi4() {
    Select(ThickPen(DarkBlue));
    h.Circle(Obar, R);
    h.LabelBar(Obar, 0, 17, -R + 10);
    h.Labels(20, Times, Regular, {{Obar, 0, -R + 10, "Ф'"}});
}

void CentreFront() {
    P[O].z = P[Obar].y + (P[O].x - P[Obar].x) * FrontSlopeF;
    LineAcross(LinkPen, h, h.Stored(Obar), v, v.Stored(O));
    h.PathTo(Pt{P[O].x, AxisY});
    Select(ThinPen(DarkBlue));
    v.Dots({O}, 3);
    h.Dots({Obar}, 3);
    v.Labels(19, Times, Italic, {{O, 5, 3, "O''"}});
}

void Sphere() {
    Select(ThickPen(DarkBlue));
    h.Circle(O, R);
    v.Circle(O, R);
    Select(CentreLine);
    for (const Drawing* view : {&v, &h}) {
        const Pt o = view->Stored(O);
        h.Line(Pt{o.x - R - 5, o.y}, Pt{o.x + R + 5, o.y});
        h.Line(Pt{o.x, o.y - R - 5}, Pt{o.x, o.y + R + 5});
    }
    Select(ThinPen(DarkBlue));
    v.Dots({O}, 3);
    h.Dots({O}, 3);
    v.Labels(20, Times, Regular, {{O, -R + 5, -R, "Ф''"}});
    h.Labels(20, Times, Regular, {{O, -R + 5, -R, "Ф'"}});
}

void PerpendicularPlane() {
    const Pt k1Front = IntersectLines({P[O].x, P[O].z}, -1 / FrontSlopeA, {P[LineAStart].x, P[LineAStart].z},
                                      FrontSlopeA);
    h.Set(K1, k1Front.x, P[O].y);
    P[K1].z = k1Front.y;
    h.Set(E1, 1.3 * P[K1].x - 0.3 * P[O].x, 1.3 * P[K1].z - 0.3 * P[O].z);
    h.Meet(H, O, -1 / PlanSlopeA, LineAStart, PlanSlopeA);
    h.Set(E2, 1.5 * P[H].x - 0.5 * P[O].x, 1.5 * P[H].y - 0.5 * P[O].y);
    v.RightAngleSign(SignOnRoots{Pt{P[K1].x, P[K1].z}, FrontSlopeA, -1 / FrontSlopeA, 11, {LargerX, LargerX, LargerX}},
                     2);
    h.RightAngleSign(SignOnRoots{h.Stored(H), PlanSlopeA, -1 / PlanSlopeA, 11, {SmallerX, LargerX, LargerX}}, 2);
    Select(ThickPen(Teal));
    h.Line(h.Stored(O), Pt{P[E1].x, P[O].y});
    LineAcross(v, O, h, E1);
    Select(ThickPen(Olive));
    h.Line(O, E2);
    v.Line(v.Stored(O), Pt{P[E2].x + 35, P[O].z});
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    v.Dots({O}, 3);
    h.Dots({O}, 3);
    v.Labels(19, Times, Italic, {{{P[E2].x + 25, P[O].z + 3}, 0, 0, "h''"}});
    h.Labels(19, Times, Italic,
             {{{P[E2].x, P[E2].y}, -50, 20, "h'"},
              {{P[E1].x, P[E1].y}, 8, -12, "f''"},
              {{P[E1].x - 8, P[O].y + 3}, 0, 0, "f'"}});
    v.Labels(14, Times, Regular, {{{P[E2].x + 35, P[O].z + 12}, 0, 0, "1"}});
    h.Labels(14, Times, Regular,
             {{{P[E2].x, P[E2].y}, -40, 29, "1"},
              {{P[E1].x, P[E1].y}, 17, -3, "1"},
              {{P[E1].x + 1, P[O].y + 12}, 0, 0, "1"}});
}

void PointsOneTwoFront() {
    P[K2].x = P[LineAStart].x + (P[O].z - P[LineAStart].z) / FrontSlopeA;
    P[K2].z = P[O].z;
    P[K2].y = P[O].y - (P[K2].x - P[O].x) / PlanSlopeA;
    v.Line(ThickPen(DarkBlue), Q, K2);
    v.Line(ThickPen(Olive), Pt{P[E2].x + 35, P[O].z}, Pt{P[K2].x + 10, P[O].z});
    v.Dots(ThinPen(DarkBlue), NoBrush, {K1, K2}, 3);
    v.Labels(16, Times, Regular, {{K1, -3, -21, "1''"}, {K2, -1, 4, "2''"}});
}

void PointsOneTwoPlan() {
    Select(LinkPen);
    LineAcross(v, K1, h, K1);
    LineAcross(v, K2, h, K2);
    h.Line(ThickPen(Olive), E2, K2);
    Select(ThinPen(DarkBlue));
    v.Dots({K1, K2}, 3);
    h.Dots({K1, K2}, 3);
    h.Labels(16, Times, Regular, {{K1, -3, 4, "1'"}, {K2, -1, -20, "2'"}});
    // The second stage in the same press: 1'2' gives N' on a'.
    PlanSlope12 = h.Slope(K1, K2);
    h.Meet(N, K1, PlanSlope12, LineAStart, PlanSlopeA);
    h.Line(ThickPen(DarkGreen), K1, K2);
    h.Dots(ThinPen(DarkBlue), NoBrush, {K1, K2}, 3);
    h.Dots(ThinPen(Red), NoBrush, {N}, 3);
    h.Labels(19, Times, Italic, {{N, 10, -12, "N'"}});
}

void FootNFront() {
    PointAtX(v, N, LineAStart, FrontSlopeA, P[N].x);
    LineAcross(LinkPen, v, N, h, N);
    Select(ThinPen(Red));
    h.Dots({N}, 3);
    v.Dots({N}, 3);
    v.Labels(19, Times, Italic, {{N, 10, -12, "N''"}});
}

void PerpendicularN() {
    Select(ThickPen(Red));
    v.Line(O, N);
    h.Line(O, N);
    Select(ThinPen(Red));
    h.Dots({N}, 3);
    v.Dots({N}, 3);
    Select(ThinPen(DarkBlue));
    v.Dots({O}, 3);
    h.Dots({O}, 3);
    v.Labels(19, Times, Italic, {{N, -63, 33, "n''"}});
    h.Labels(19, Times, Italic, {{N, -55, 24, "n'"}});
}

void GreatCircleM() {
    FrontSlopeN = v.Slope(O, N);
    h.Set(Bpt, PointAlong({P[O].x, P[O].z}, FrontSlopeN, R, LargerX));
    BLinkX = P[Bpt].x - 1;
    MHalfAxis = BLinkX - P[O].x - 0.5;
    h.Line(LinkPen, Pt{BLinkX, P[Bpt].y}, Pt{BLinkX, P[O].y});
    const Pt top = {P[O].x, P[O].y - R}, bottom = {P[O].x, P[O].y + R};
    Select(DottedPen(Red));
    h.Arc(h.Stored(O), MHalfAxis, R, top, bottom);
    Select(ThickPen(Red));
    h.Arc(h.Stored(O), MHalfAxis, R, bottom, top);
    h.Labels(19, Times, Italic, {{{P[O].x + MHalfAxis - 32, P[O].y + 30}, 0, 0, "m'"}});
}

void NearestPointPlan() {
    PlanSlopeN = h.Slope(O, N);
    const Crossings onEllipse = IntersectLineEllipse(P[O].x, P[O].y, MHalfAxis, R, P[O].x, P[O].y, PlanSlopeN);
    P[Apt].x = onEllipse.a.x;
    P[Apt].y = onEllipse.a.y;
    h.Dots(ThinPen(Red), NoBrush, {Apt}, 3);
    h.Labels(19, Times, Italic, {{Apt, -23, -10, "A'"}});
}

void NearestPointFront() {
    PointAtX(v, Apt, O, FrontSlopeN, P[Apt].x);
    LineAcross(LinkPen, h, Apt, v, Apt);
    Select(ThinPen(Red));
    h.Dots({Apt}, 3);
    v.Dots({Apt}, 3);
    v.Labels(19, Times, Italic, {{Apt, -21, 9, "A''"}});
}

const StepRoutine Steps[] = {
    Given,       NewAxisX1,      PlaneEdgeOnPi4, DepthOfCentre,      RadiusR,           CentreOnPi4,
    SphereOnPi4, CentreFront,    Sphere,         PerpendicularPlane, PointsOneTwoFront, PointsOneTwoPlan,
    FootNFront,  PerpendicularN, GreatCircleM,   NearestPointPlan,   NearestPointFront};


// clang-format off
const SetLine Page1Lines[] = {
    {478, 478, 10, BlackText, {{RunFont::Body, 0, "Задача:", 0, GivenBlue},
                               {RunFont::Body, 5, "На  сфере"},
                               {RunFont::Body, 5, "Ф", 0, GivenBlue},
                               {RunFont::Body, 1, ",  касающейся"}}},
    {485, 485, 30, GivenBlue, {{RunFont::Body, 0, "плоскости", 0, BlackText},
                               {RunFont::Symbol, 5, "S (", -2},
                               {RunFont::Italic, 2, "a,  f"},
                               {RunFont::Symbol, 2, ")", -2},
                               {RunFont::Body, 1, ",  найти  точку,", 0, BlackText}}},
    {485, 485, 50, BlackText, {{RunFont::Body, 0, "ближайшую  к  прямой"},
                               {RunFont::Italic, 5, "a", 0, GivenBlue},
                               {RunFont::Body, 1, ",  если"}}},
    {485, 485, 70, BlackText, {{RunFont::Body, 0, "радиус  сферы  равен"},
                               {RunFont::Italic, 5, "R", 0, GivenBlue},
                               {RunFont::Body, 1, ",  а  её  центр"}}},
    {485, 485, 90, BlackText, {{RunFont::Body, 0, "расположен  над  точкой  касания."}}},
};
// clang-format on
const PageDescription Page1 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .rule = StatementRule(478, 115),
                               .setLines = Page1Lines};
MORLIN_PAGE("14.99", Page1);

// clang-format off
const SetLine Page2Lines[] = {
    {500, 500, 120, BlackText, {{RunFont::Body, 0, "Спроецируем  плоскость"},
                                {RunFont::Symbol, 5, "S (", -2},
                                {RunFont::Italic, 2, "a,  f"},
                                {RunFont::Symbol, 2, ")", -2}}},
    {485, 485, 140, BlackText, {{RunFont::Body, 0, "на  плоскость  проекций"},
                                {RunFont::Symbol, 5, "P", -2},
                                {RunFont::Index, 1, "4", 10},
                                {RunFont::Symbol, 4, "^", -2},
                                {RunFont::Italic, 4, "f"},
                                {RunFont::Body, 5, "и"}}},
    {485, 485, 160, BlackText, {{RunFont::Body, 0, "построим  сферу.  Из  её  центра"}}},
    {485, 485, 180, BlackText, {{RunFont::Body, 0, "опустим  перпендикуляр"},
                                {RunFont::Italic, 5, "n"},
                                {RunFont::Body, 5, "на"},
                                {RunFont::Italic, 5, "a"},
                                {RunFont::Body, 1, "."}}},
    {485, 485, 200, BlackText, {{RunFont::Body, 0, "Точка"},
                                {RunFont::Italic, 5, "A =  n"},
                                {RunFont::Symbol, 4, "З", -2},
                                WithinBlanks(RunFont::Body, " Ф"),
                                {RunFont::Body, 5, "–  искомая"}}},
    {485, 485, 220, BlackText, {{RunFont::Body, 0, "ближайшая  к  прямой  точка."}}},
    // Item 1: the plane's edge and its bar, then the centre on П4 with its bar.
    {485, 485, 245, BlackText, {{RunFont::Body, 0, "1)"},
                                {RunFont::Symbol, 10, "P", -2},
                                {RunFont::Index, 1, "4", 10},
                                {RunFont::Symbol, 4, "^", -2},
                                {RunFont::Italic, 4, "f  =>"},
                                {RunFont::Symbol, 8, "S", -2},
                                {RunFont::Italic, 1, "'"},
                                BarOverRuns(2, -2),
                                {RunFont::Italic, 0, ""},
                                {RunFont::Symbol, 1, ",", -2}}},
    {485, 500, 265, BlackText, {{RunFont::Symbol, 0, "D", -2},
                                {RunFont::Italic, 2, "y,  R  =>  O'  =>  O''"},
                                BarAfterBytes(11, 13, 2, 0)}},
    {485, 485, 290, BlackText, {{RunFont::Body, 0, "2)"},
                                {RunFont::Italic, 10, "n"},
                                {RunFont::Symbol, 4, "^", -2},
                                {RunFont::Italic, 4, "a  =>  A"}}},
};
// clang-format on
const PageDescription Page2 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .setLines = Page2Lines};
MORLIN_PAGE("14.99", Page2);

}  // namespace

ill14_99::Findings ill14_99::Found() { return {R}; }

void Illustration14_99() { RunStep(Steps); }

// The statement: the sphere, the plane, the line and the radius given.
void Text14_99Page1() { PrintPage(Page1); }

// The outline: П4 perpendicular to f shows the plane as an edge; the
// perpendicular from the centre to a meets the sphere in A.
void Text14_99Page2() { PrintPage(Page2); }

ProblemPoints ill14_99::Points() { return {P.Xs(), P.Ys(), P.Zs()}; }
