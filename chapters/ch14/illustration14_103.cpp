// 14.103: a plane Θ tangent to the sphere Ф and inclined at α = 45 degrees
// to П1 and at β = 60 degrees to П2.  Its normal n through the centre O
// makes 90 - α with П1 and 90 - β with П2: two right triangles on one
// hypotenuse give the lengths of the projections of a segment OA of n and
// its height Δz, from which A'' and A' follow.  The frontal-projecting
// plane through n cuts the sphere in a great circle, seen in the plan as
// an ellipse, which n' meets in N'; Θ is given by its frontal and its
// horizontal through N.  The point table is in design units: x, the horizontal projection's y as y, the frontal one's as z; points of a single view keep their y as y.
#include "chapters/ch14/ch14_97.h"
#include "kit/curves.h"
#include "kit/signs.h"
#include "kit/solvers.h"

#include <cmath>
#include "kit/drawing.h"
#include "kit/space.h"

namespace {


// Points of both views, then points of one view (Z on).
enum {
    O,
    A,
    E,
    Y,
    N,
    Z,
    O0,
    A0,
    Pa,
    Pb,
    Ma,
    Mb,
    Mz,
    G1,
    G2,
    G3,
    G4,
    T,
    F1,
    F2,
    H1,
    H2,
    PointCount,
};
PointTable<PointCount> P;
const View h(DesignUnits, P, Projection::Plan);   // horizontal view, and single-view points
const View v(DesignUnits, P, Projection::Front);  // frontal view

double R;
double Lambda1;        // |O'A'|
double Lambda2;        // |O''A''|
double HalfA;          // the great circle's half-axis along x in the plan
double LowerY;         // A'' on the lower level
double UpperY;         // A' on the upper half of (O', λ1)
double AlphaLegSlope;  // the legs O0-Pa and O0-Pb of the triangles of α and β
double BetaLegSlope;
double FrontSlopeN;  // n''
double PlanSlopeN;   // n'
double OppositeX;    // the x of the point opposite A across O


void Given() {
    SetCaption("    14.103  Касательная  к  сфере  наклонная  плоскость ");
    R = 50 * 2.6;
    h.Set(O, 240, 280 + R + 10);
    P[O].z = 280 - R - 10;
    Select(ThickPen(DarkBlue));
    h.Circle(O, R);
    v.Circle(O, R);
    Select(CentreLine);
    LineAcross(h, Pt{P[O].x, P[O].y + R + 5}, v, Pt{P[O].x, P[O].z - R - 5});
    h.Line(Pt{P[O].x - R - 5, P[O].y}, Pt{P[O].x + R + 5, P[O].y});
    v.Line(Pt{P[O].x - R - 5, P[O].z}, Pt{P[O].x + R + 5, P[O].z});
    Select(ThinPen(DarkBlue));
    v.Dots({O}, 3);
    h.Dots({O}, 3);
    SelectTextColour(BlackText);
    v.Labels(19, Times, Italic, {{O, -24, 3, "O''"}});
    h.Labels(19, Times, Italic, {{O, -20, -19, "O'"}});
    v.Labels(19, Times, Regular, {{{P[O].x - R - 15, P[O].z - 0.5 * R}, 0, 0, "Ф''"}});
    h.Labels(19, Times, Regular, {{{P[O].x - R - 12, P[O].y - 0.5 * R}, 0, 0, "Ф'"}});
    Text14_103Page1();
}

void CircleOfHypotenuse() {
    h.Set(Z, 630, 455);
    h.Set(O0, P[Z].x - 59.8, 455);
    h.Set(A0, P[Z].x + 59.8, 455);
    Select(ThickPen(DarkBlue));
    h.Circle(Z, 59.8);
    h.Line(O0, A0);
    h.Labels(19, Times, Italic, {{O0, -22, -12, "O"}, {A0, 10, -12, "A"}});
    Text14_103Page2();
}

void AnglesAlphaBeta() {
    h.Set(Pa, IntersectLineCircle({P[Z].x, P[Z].y}, 59.8, {P[O0].x, P[O0].y}, std::tan(Radians(45))).b);
    h.Set(Pb, IntersectLineCircle({P[Z].x, P[Z].y}, 59.8, {P[O0].x, P[O0].y}, -std::tan(Radians(60))).b);
    Select(ThinPen(Black));
    h.Arc(h.Stored(O0), 25, 25, h.Stored(Pa), Pt{P[O0].x + 25, 455});
    for (double r : {30.0, 37.0}) h.Arc(h.Stored(O0), r, r, Pt{P[O0].x + r, 455}, h.Stored(Pb));
    Select(ThickPen(DarkBlue));
    h.Line(O0, Pa);
    h.Line(O0, Pb);
    h.Labels(20, Symbol, Regular, {{O0, 27, 2, "a"}});
    h.Labels(20, Symbol, Regular, {{{P[Pb].x + 8, 455 - 33}, 0, 0, "b"}});
}

void ProjectionLengths() {
    AlphaLegSlope = h.Slope(O0, Pa);
    BetaLegSlope = h.Slope(O0, Pb);
    h.Set(Ma, (P[Pa].x + P[A0].x) / 2, (P[Pa].y + P[A0].y) / 2);
    h.Set(Mb, (P[Pb].x + P[A0].x) / 2, (P[Pb].y + P[A0].y) / 2);
    h.Set(Mz, (P[O0].x + P[Pa].x) / 2, (P[O0].y + P[Pa].y) / 2);
    h.RightAngleSign(SignOnRoots{h.Stored(Pa), AlphaLegSlope, -1 / AlphaLegSlope, 11, {SmallerX, LargerX, LargerX}}, 2);
    h.RightAngleSign(SignOnRoots{h.Stored(Pb), BetaLegSlope, -1 / BetaLegSlope, 11, {SmallerX, LargerX, LargerX}}, 2);
    Select(ThinPen(Black));
    h.PathAbout(h.Stored(Ma), {{0, 0}, {30, 30}, {80, 30}});
    Select(ThinPen(Black));
    h.PathAbout(h.Stored(Mb), {{0, 0}, {40, -30}, {100, -30}});
    Select(ThinPen(Black));
    h.PathAbout(h.Stored(Mz), {{0, 0}, {-30, 30}, {-60, 30}});
    Select(ThickPen(Teal));
    h.Line(Pa, A0);
    h.Line(Pb, A0);
    h.Labels(19, Times, Italic, {{Ma, 33, 10, "|O'A'|"}, {Mb, 43, -50, "|O''A''|"}});
    h.Labels(20, Times, Regular, {{Mz, -40, 11, "z"}});
    h.Labels(20, Symbol, Regular, {{Mz, -55, 10, "D"}});
}

void ProjectionCircles() {
    Lambda1 = std::hypot(P[Pa].x - P[A0].x, P[Pa].y - P[A0].y);
    Lambda2 = std::hypot(P[Pb].x - P[A0].x, P[Pb].y - P[A0].y);
    const double cos20 = std::cos(Radians(20)), sin20 = std::sin(Radians(20));
    const double cos30 = std::cos(Radians(30)), sin30 = std::sin(Radians(30));
    h.Set(G1, P[O].x - Lambda1 * cos20, P[O].y + Lambda1 * sin20);
    h.Set(G2, P[O].x - (Lambda1 + 50) * cos20, P[O].y + (Lambda1 + 50) * sin20);
    h.Set(G3, P[O].x - Lambda2 * cos30, P[O].z + Lambda2 * sin30);
    h.Set(G4, P[O].x - (Lambda2 + 50) * cos30, P[O].z + (Lambda2 + 50) * sin30);
    Select(ThinPen(Black));
    h.Path({h.Stored(G1), h.Stored(G2), Pt{P[G2].x - 50, P[G2].y}});
    h.ArrowHead(h.Stored(G1), -std::tan(Radians(20)), 9, 0, 2);
    Select(ThinPen(Black));
    h.Path({h.Stored(G3), h.Stored(G4), Pt{P[G4].x - 57, P[G4].y}});
    h.ArrowHead(h.Stored(G3), -std::tan(Radians(30)), 9, 0, 2);
    Select(ThickPen(Teal));
    h.Circle(O, Lambda1);
    v.Circle(O, Lambda2);
    h.Labels(19, Times, Italic, {{G2, -48, -20, "|O'A'|"}, {G4, -55, -20, "|O''A''|"}});
}

void PointA() {
    P[A].x = P[O].x - ClampedRoot(Lambda2 * Lambda2 - Lambda1 * Lambda1);
    P[A].z = P[O].z - Lambda1;
    const double depth = ClampedRoot(2 * Lambda1 * Lambda1 - Lambda2 * Lambda2);
    P[A].y = P[O].y + depth;
    LowerY = P[O].z + Lambda1;
    UpperY = P[O].y - depth;
    OppositeX = 2 * P[O].x - P[A].x;
    Select(ThinPen(Black));
    v.ArrowHead(Pt{P[O].x, P[O].z - Lambda1}, 200, 9, 1, 2);
    v.ArrowHead(Pt{P[O].x, P[O].z + Lambda1}, 200, 9, 0, 2);
    Select(ThickPen(Teal));
    v.Line(Pt{P[O].x - Lambda2 - 10, P[O].z - Lambda1}, Pt{P[O].x + 5, P[O].z - Lambda1});
    v.Line(Pt{P[O].x - Lambda2 - 10, P[O].z + Lambda1}, Pt{P[O].x + 5, P[O].z + Lambda1});
    Select(ColorBrush(White));
    h.Dots(ThinPen(DarkBlue), NoBrush, {Pt{P[A].x, LowerY}}, 3);
    v.Dots({A}, 3);
    // Δz beside each of the two heights, turned upright.
    for (double dz : {65.0, -35.0}) v.TurnedLabel(20, Symbol, Regular, 900, Pt{P[O].x - 22, P[O].z + dz}, 0, 0, "D");
    for (double dz : {50.0, -50.0}) v.TurnedLabel(20, Times, Regular, 900, Pt{P[O].x - 22, P[O].z + dz}, 0, 0, "z");
}

void LinkOfA() {
    TwoViewLink(LinkPen, v, h, A);
    h.Dots(ThinPen(DarkBlue), NoBrush, {Pt{P[A].x, LowerY}}, 3);
    v.Dots({A}, 3);
    h.Dots({Pt{P[A].x, UpperY}, h.Stored(A)}, 3);
}

void NamesOfA() {
    Select(ThickPen(Teal));
    v.Line(O, A);
    h.Line(O, A);
    Select(ThinPen(DarkBlue));
    v.Dots({O, A}, 3);
    h.Dots({O, A}, 3);
    v.Labels(19, Times, Italic, {{A, -6, -22, "A''"}});
    h.Labels(19, Times, Italic, {{A, -20, 0, "A'"}});
}

void NormalN() {
    FrontSlopeN = v.Slope(A, O);
    P[E].x = 1.4 * OppositeX - 0.4 * P[A].x;
    P[E].y = 1.4 * (2 * P[O].y - P[A].y) - 0.4 * P[A].y;
    P[E].z = (P[E].x - P[O].x) * FrontSlopeN + P[O].z;
    P[Y].x = 1.3 * P[O].x - 0.3 * P[E].x;
    P[Y].y = 1.3 * P[O].y - 0.3 * P[E].y;
    P[Y].z = 1.3 * P[O].z - 0.3 * P[E].z;
    Select(ThickPen(Teal));
    h.Line(O, E);
    v.Line(O, E);
    Select(ThinPen(DarkBlue));
    v.Dots({O}, 3);
    h.Dots({O}, 3);
    v.Labels(20, Times, Italic, {{Y, -15, 5, "n''"}});
    h.Labels(20, Times, Italic, {{Y, -15, -15, "n'"}});
    // The second part in the same press: the great circle of n and N'.
    h.Set(T, PointAlong({P[O].x, P[O].z}, FrontSlopeN, R, LargerX));
    HalfA = P[T].x - P[O].x;
    PlanSlopeN = h.Slope(O, E);
    const Crossings onEllipse = IntersectLineEllipse(P[O].x, P[O].y, HalfA, R, P[O].x, P[O].y, PlanSlopeN);
    P[N].x = onEllipse.a.x;
    P[N].y = onEllipse.a.y;
    P[N].z = (P[N].x - P[O].x) * FrontSlopeN + P[O].z;
    h.Line(LinkPen, h.Stored(T), Pt{P[T].x, P[O].y});
    Select(ThinPen(DarkBlue));
    h.Arc(h.Stored(O), HalfA, R, Pt{P[O].x, P[O].y + R}, Pt{P[O].x, P[O].y - R});
    Select(ThinPen(Black));
    h.PathAbout(h.Stored(N), {{0, 0}, {60, -30}, {82, -30}});
    h.Dots(ThinPen(Red), NoBrush, {N}, 3);
    h.Labels(19, Times, Italic, {{N, 65, -48, "N'"}});
}

void PointN() {
    TwoViewLink(LinkPen, h, v, N);
    Select(ThinPen(Black));
    v.PathAbout(v.Stored(N), {{0, 0}, {60, 30}, {88, 30}});
    Select(ThinPen(Red));
    h.Dots({N}, 3);
    v.Dots({N}, 3);
    v.Labels(19, Times, Italic, {{N, 65, 12, "N''"}});
}

void TangentPlane() {
    h.Set(F1, PointAlong(v.Stored(N), -1 / FrontSlopeN, 50, SmallerX));
    h.Set(F2, PointAlong(v.Stored(N), -1 / FrontSlopeN, 150, LargerX));
    h.Set(H1, PointAlong(h.Stored(N), -1 / PlanSlopeN, 60, SmallerX));
    h.Set(H2, PointAlong(h.Stored(N), -1 / PlanSlopeN, 130, LargerX));
    Select(ThinPen(White));
    TwoViewLink(h, v, N);
    h.Line(h.Stored(T), Pt{P[T].x, P[O].y});
    h.Arc(h.Stored(O), HalfA, R, Pt{P[O].x, P[O].y + R}, Pt{P[O].x, P[O].y - R});
    v.RightAngleSign(SignOnRoots{v.Stored(N), FrontSlopeN, -1 / FrontSlopeN, 11, {LargerX, SmallerX, SmallerX}}, 2);
    h.RightAngleSign(SignOnRoots{h.Stored(N), PlanSlopeN, -1 / PlanSlopeN, 11, {LargerX, SmallerX, SmallerX}}, 2);
    Select(ThickPen(DarkBlue));
    h.Circle(O, R);
    h.Line(F1, F2);
    h.Line(Pt{P[O].x - 20, P[N].y}, Pt{P[F2].x, P[N].y});
    h.Line(H1, H2);
    v.Line(Pt{P[H1].x, P[N].z}, Pt{P[H2].x + 10, P[N].z});
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    h.Dots({N}, 3);
    v.Dots({N}, 3);
    h.Labels(19, Times, Italic, {{{P[F2].x, P[F2].y}, -10, -20, "f''"}, {{P[F2].x - 20, P[N].y + 3}, 0, 0, "f'"}});
    v.Labels(19, Times, Italic, {{{P[H2].x - 10, P[N].z - 20}, 0, 0, "h''"}});
    h.Labels(19, Times, Italic, {{{P[H2].x, P[H2].y}, 10, -8, "h'"}});
}

const StepRoutine Steps[] = {Given,
                             CircleOfHypotenuse,
                             AnglesAlphaBeta,
                             ProjectionLengths,
                             ProjectionCircles,
                             PointA,
                             LinkOfA,
                             NamesOfA,
                             NormalN,
                             PointN,
                             TangentPlane};

// clang-format off
const SetLine Page1Lines[] = {
    {465, 465, 10, BlackText, {{RunFont::Body, 0, "Задача:", 0, GivenBlue},
                               {RunFont::Body, 5, "Провести  плоскость"},
                               {RunFont::Symbol, 5, "Q", -2, GivenBlue},
                               {RunFont::Body, 1, ","}}},
    {475, 475, 30, BlackText, {{RunFont::Body, 0, "касательную  к  сфере"},
                               {RunFont::Body, 5, "Ф", 0, GivenBlue},
                               {RunFont::Body, 5, "и  наклонён-"}}},
    {475, 475, 50, GivenBlue, {{RunFont::Body, 0, "ную  к  плоскостям  проекций", 0, BlackText},
                               {RunFont::Symbol, 5, "P", -2},
                               {RunFont::Index, 0, "1", 10},
                               {RunFont::Body, 5, "и", 0, BlackText},
                               {RunFont::Symbol, 5, "P", -2},
                               {RunFont::Index, 0, "2", 10}}},
    {475, 475, 70, BlackText, {{RunFont::Body, 0, "под  углами"},
                               {RunFont::Symbol, 5, "a = 45", -2, GivenBlue},
                               DegreeRing(5, 5),
                               CellAfter(RunFont::Body, 12, "и"),
                               {RunFont::Symbol, 5, "b = 60", -2, GivenBlue},
                               DegreeRing(5, 5),
                               CellAfter(RunFont::Body, 9, ".")}},
    {507, 507, 90, BlackText, {{RunFont::Body, 0, "Сколько возможно решений?"}}},
};
// clang-format on
const PageDescription Page1 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .rule = StatementRule(465, 117),
                               .setLines = Page1Lines};
MORLIN_PAGE("14.103", Page1);

// clang-format off
const SetLine Page2Lines[] = {
    {507, 507, 120, BlackText, {{RunFont::Body, 0, "Строим прямую"},
                                {RunFont::Italic, 5, "n"},
                                {RunFont::Symbol, 5, "^ Q", -2},
                                {RunFont::Body, 1, "."}}},
    {475, 475, 140, BlackText, {{RunFont::Body, 0, "Проведя  её  через  центр  сферы"},
                                {RunFont::Body, 5, "Ф"},
                                {RunFont::Body, 1, ","}}},
    {475, 475, 160, BlackText, {{RunFont::Body, 0, "получим  точку"},
                                {RunFont::Italic, 5, "N = n"},
                                {RunFont::Symbol, 4, "З", -2},
                                WithinBlanks(RunFont::Body, " Ф"),
                                {RunFont::Body, 1, ","}}},
    {475, 475, 180, BlackText, {{RunFont::Body, 0, "принадлежащую  плоскости"}, {RunFont::Symbol, 5, "Q.", -2}}},
    {507, 507, 200, BlackText, {{RunFont::Body, 0, "Так  как  возможны  четыре  поло-"}}},
    {475, 475, 220, BlackText, {{RunFont::Body, 0, "жения  прямой"},
                                {RunFont::Italic, 5, "n,"},
                                {RunFont::Body, 5, "а  для  каждого"}}},
    {475, 475, 240, BlackText, {{RunFont::Body, 0, "из  них  две  точки  на  сфере,  задача"}}},
    {475, 475, 260, BlackText, {{RunFont::Body, 0, "имеет  8  различных  решений."}}},
    // Item 1: the angles of n with П1 and П2, with their degree signs.
    {475, 475, 285, BlackText, {{RunFont::Body, 0, "1)"},
                                {RunFont::Symbol, 8, "Р (", -2},
                                {RunFont::Italic, 1, "n,"},
                                {RunFont::Symbol, 3, "P", -2},
                                {RunFont::Index, 0, "1", 10},
                                {RunFont::Symbol, 1, ") = 90   - a,", -2},
                                DegreeRing(4, 5, 6)}},
    {475, 500, 305, BlackText, {{RunFont::Symbol, 0, "Р (", -2},
                                {RunFont::Italic, 1, "n,"},
                                {RunFont::Symbol, 3, "P", -2},
                                {RunFont::Index, 0, "2", 10},
                                {RunFont::Symbol, 1, ") = 90  - b", -2},
                                DegreeRing(4, 5, 6),
                                CellAfter(RunFont::Italic, 6, "=>  n"),
                                {RunFont::Symbol, 5, "^ Q", -2}}},
    {475, 475, 330, BlackText, {{RunFont::Body, 0, "2)"},
                                {RunFont::Italic, 8, "O"},
                                {RunFont::Symbol, 5, "О", -2},
                                {RunFont::Italic, 5, "n  =>  N = n"},
                                {RunFont::Symbol, 4, "З", -2},
                                WithinBlanks(RunFont::Body, " Ф"),
                                {RunFont::Italic, 5, "=>"},
                                {RunFont::Symbol, 5, "Q (", -2},
                                {RunFont::Italic, 2, "h, f"},
                                {RunFont::Symbol, 2, ")", -2}}},
};
// clang-format on
const PageDescription Page2 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .setLines = Page2Lines};
MORLIN_PAGE("14.103", Page2);

}  // namespace

ill14_103::Findings ill14_103::Found() { return {R}; }

void Illustration14_103() { RunStep(Steps); }

// The statement: the sphere and the two angles given.
void Text14_103Page1() { PrintPage(Page1); }

// The plan: the normal n of Θ through the centre, its point N on the
// sphere, and Θ through N; eight solutions.
void Text14_103Page2() { PrintPage(Page2); }

ProblemPoints ill14_103::Points() { return {P.Xs(), P.Ys(), P.Zs()}; }
