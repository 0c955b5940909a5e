// 14.103: a plane Θ tangent to the sphere Ф and inclined at α = 45 degrees
// to П1 and at β = 60 degrees to П2.  Its normal n through the centre O
// makes 90 - α with П1 and 90 - β with П2: two right triangles on one
// hypotenuse give the lengths of the projections of a segment OA of n and
// its height Δz, from which A'' and A' follow.  The frontal-projecting
// plane through n cuts the sphere in a great circle, seen in the plan as
// an ellipse, which n' meets in N'; Θ is given by its frontal and its
// horizontal through N.  The point table is in design units: x in PointX, the
// horizontal projection's y in PointY, the frontal one's in PointZ; points of a
// single view keep their y in PointY.
#include "chapters/ch14/ch14_97.h"
#include "kit/curves.h"
#include "kit/signs.h"
#include "kit/solvers.h"

#include <cmath>
#include "kit/drawing.h"

namespace {


// Points of both views.
enum { O, A, E, Y, N };
// Points of one view.
enum { Z = 10, O0, A0, Pa, Pb, Ma, Mb, Mz, G1, G2, G3, G4, T, F1, F2, H1, H2, PointCount };
CheckedArray<double, PointCount> PointX{}, PointY{}, PointZ{};
const Drawing h(DesignUnits, PointX, PointY);  // horizontal view, and single-view points
const Drawing v(DesignUnits, PointX, PointZ);  // frontal view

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
    PointZ[O] = 280 - R - 10;
    Select(ThickPen(DarkBlue));
    h.Circle(O, R);
    v.Circle(O, R);
    Select(CentreLine);
    Line(h.At(Pt{PointX[O], PointY[O] + R + 5}), v.At(Pt{PointX[O], PointZ[O] - R - 5}));
    h.Line(Pt{PointX[O] - R - 5, PointY[O]}, Pt{PointX[O] + R + 5, PointY[O]});
    v.Line(Pt{PointX[O] - R - 5, PointZ[O]}, Pt{PointX[O] + R + 5, PointZ[O]});
    Select(ThinPen(DarkBlue));
    v.Dots({O}, 3);
    h.Dots({O}, 3);
    SelectTextColour(BlackText);
    v.Labels(19, Times, Italic, {{O, -24, 3, "O''"}});
    h.Labels(19, Times, Italic, {{O, -20, -19, "O'"}});
    v.Labels(19, Times, Regular, {{{PointX[O] - R - 15, PointZ[O] - 0.5 * R}, 0, 0, "Ф''"}});
    h.Labels(19, Times, Regular, {{{PointX[O] - R - 12, PointY[O] - 0.5 * R}, 0, 0, "Ф'"}});
    Text14_103Page1();
}

void CircleOfHypotenuse() {
    h.Set(Z, 630, 455);
    h.Set(O0, PointX[Z] - 59.8, 455);
    h.Set(A0, PointX[Z] + 59.8, 455);
    Select(ThickPen(DarkBlue));
    h.Circle(Z, 59.8);
    h.Line(O0, A0);
    h.Labels(19, Times, Italic, {{O0, -22, -12, "O"}, {A0, 10, -12, "A"}});
    Text14_103Page2();
}

void AnglesAlphaBeta() {
    h.Set(Pa, IntersectLineCircle({PointX[Z], PointY[Z]}, 59.8, {PointX[O0], PointY[O0]}, std::tan(Radians(45))).b);
    h.Set(Pb, IntersectLineCircle({PointX[Z], PointY[Z]}, 59.8, {PointX[O0], PointY[O0]}, -std::tan(Radians(60))).b);
    Select(ThinPen(Black));
    h.Arc(h.Stored(O0), 25, 25, h.Stored(Pa), Pt{PointX[O0] + 25, 455});
    for (double r : {30.0, 37.0}) h.Arc(h.Stored(O0), r, r, Pt{PointX[O0] + r, 455}, h.Stored(Pb));
    Select(ThickPen(DarkBlue));
    h.Line(O0, Pa);
    h.Line(O0, Pb);
    h.Labels(20, Symbol, Regular, {{O0, 27, 2, "a"}});
    h.Labels(20, Symbol, Regular, {{{PointX[Pb] + 8, 455 - 33}, 0, 0, "b"}});
}

void ProjectionLengths() {
    AlphaLegSlope = h.Slope(O0, Pa);
    BetaLegSlope = h.Slope(O0, Pb);
    h.Set(Ma, (PointX[Pa] + PointX[A0]) / 2, (PointY[Pa] + PointY[A0]) / 2);
    h.Set(Mb, (PointX[Pb] + PointX[A0]) / 2, (PointY[Pb] + PointY[A0]) / 2);
    h.Set(Mz, (PointX[O0] + PointX[Pa]) / 2, (PointY[O0] + PointY[Pa]) / 2);
    RightAngleSign(CornersOnRoots(h.At(Pa), AlphaLegSlope, -1 / AlphaLegSlope, 11, {SmallerX, LargerX, LargerX}),
                   h.Length(2));
    RightAngleSign(CornersOnRoots(h.At(Pb), BetaLegSlope, -1 / BetaLegSlope, 11, {SmallerX, LargerX, LargerX}),
                   h.Length(2));
    LeaderShelf(h.At(Ma), 30, 30, 80, 30);
    LeaderShelf(h.At(Mb), 40, -30, 100, -30);
    LeaderShelf(h.At(Mz), -30, 30, -60, 30);
    Select(ThickPen(Teal));
    h.Line(Pa, A0);
    h.Line(Pb, A0);
    h.Labels(19, Times, Italic, {{Ma, 33, 10, "|O'A'|"}, {Mb, 43, -50, "|O''A''|"}});
    h.Labels(20, Times, Regular, {{Mz, -40, 11, "z"}});
    h.Labels(20, Symbol, Regular, {{Mz, -55, 10, "D"}});
}

void ProjectionCircles() {
    Lambda1 = std::hypot(PointX[Pa] - PointX[A0], PointY[Pa] - PointY[A0]);
    Lambda2 = std::hypot(PointX[Pb] - PointX[A0], PointY[Pb] - PointY[A0]);
    const double cos20 = std::cos(Radians(20)), sin20 = std::sin(Radians(20));
    const double cos30 = std::cos(Radians(30)), sin30 = std::sin(Radians(30));
    h.Set(G1, PointX[O] - Lambda1 * cos20, PointY[O] + Lambda1 * sin20);
    h.Set(G2, PointX[O] - (Lambda1 + 50) * cos20, PointY[O] + (Lambda1 + 50) * sin20);
    h.Set(G3, PointX[O] - Lambda2 * cos30, PointZ[O] + Lambda2 * sin30);
    h.Set(G4, PointX[O] - (Lambda2 + 50) * cos30, PointZ[O] + (Lambda2 + 50) * sin30);
    Select(ThinPen(Black));
    h.Path({h.Stored(G1), h.Stored(G2), Pt{PointX[G2] - 50, PointY[G2]}});
    h.ArrowHead(h.Stored(G1), -std::tan(Radians(20)), 9, 0, 2);
    Select(ThinPen(Black));
    h.Path({h.Stored(G3), h.Stored(G4), Pt{PointX[G4] - 57, PointY[G4]}});
    h.ArrowHead(h.Stored(G3), -std::tan(Radians(30)), 9, 0, 2);
    Select(ThickPen(Teal));
    h.Circle(O, Lambda1);
    v.Circle(O, Lambda2);
    h.Labels(19, Times, Italic, {{G2, -48, -20, "|O'A'|"}, {G4, -55, -20, "|O''A''|"}});
}

void PointA() {
    PointX[A] = PointX[O] - ClampedRoot(Lambda2 * Lambda2 - Lambda1 * Lambda1);
    PointZ[A] = PointZ[O] - Lambda1;
    const double depth = ClampedRoot(2 * Lambda1 * Lambda1 - Lambda2 * Lambda2);
    PointY[A] = PointY[O] + depth;
    LowerY = PointZ[O] + Lambda1;
    UpperY = PointY[O] - depth;
    OppositeX = 2 * PointX[O] - PointX[A];
    Select(ThinPen(Black));
    v.ArrowHead(Pt{PointX[O], PointZ[O] - Lambda1}, 200, 9, 1, 2);
    v.ArrowHead(Pt{PointX[O], PointZ[O] + Lambda1}, 200, 9, 0, 2);
    Select(ThickPen(Teal));
    v.Line(Pt{PointX[O] - Lambda2 - 10, PointZ[O] - Lambda1}, Pt{PointX[O] + 5, PointZ[O] - Lambda1});
    v.Line(Pt{PointX[O] - Lambda2 - 10, PointZ[O] + Lambda1}, Pt{PointX[O] + 5, PointZ[O] + Lambda1});
    Select(ColorBrush(White));
    Dots(ThinPen(DarkBlue), NoBrush, {h.At(Pt{PointX[A], LowerY}), v.At(A)}, 3);
    // Δz beside each of the two heights, turned upright.
    for (double dz : {65.0, -35.0})
        TurnedLabel(20, Symbol, Regular, 900, v.At(Pt{PointX[O] - 22, PointZ[O] + dz}), 0, 0, "D");
    for (double dz : {50.0, -50.0})
        TurnedLabel(20, Times, Regular, 900, v.At(Pt{PointX[O] - 22, PointZ[O] + dz}), 0, 0, "z");
}

void LinkOfA() {
    Line(LinkPen, v.At(A), h.At(A));
    Dots(ThinPen(DarkBlue), NoBrush, {h.At(Pt{PointX[A], LowerY}), v.At(A), h.At(Pt{PointX[A], UpperY}), h.At(A)}, 3);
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
    PointX[E] = 1.4 * OppositeX - 0.4 * PointX[A];
    PointY[E] = 1.4 * (2 * PointY[O] - PointY[A]) - 0.4 * PointY[A];
    PointZ[E] = (PointX[E] - PointX[O]) * FrontSlopeN + PointZ[O];
    PointX[Y] = 1.3 * PointX[O] - 0.3 * PointX[E];
    PointY[Y] = 1.3 * PointY[O] - 0.3 * PointY[E];
    PointZ[Y] = 1.3 * PointZ[O] - 0.3 * PointZ[E];
    Select(ThickPen(Teal));
    h.Line(O, E);
    v.Line(O, E);
    Select(ThinPen(DarkBlue));
    v.Dots({O}, 3);
    h.Dots({O}, 3);
    v.Labels(20, Times, Italic, {{Y, -15, 5, "n''"}});
    h.Labels(20, Times, Italic, {{Y, -15, -15, "n'"}});
    // The second part in the same press: the great circle of n and N'.
    h.Set(T, PointAlong({PointX[O], PointZ[O]}, FrontSlopeN, R, LargerX));
    HalfA = PointX[T] - PointX[O];
    PlanSlopeN = h.Slope(O, E);
    const Crossings onEllipse = IntersectLineEllipse(PointX[O], PointY[O], HalfA, R, PointX[O], PointY[O], PlanSlopeN);
    PointX[N] = onEllipse.a.x;
    PointY[N] = onEllipse.a.y;
    PointZ[N] = (PointX[N] - PointX[O]) * FrontSlopeN + PointZ[O];
    h.Line(LinkPen, h.Stored(T), Pt{PointX[T], PointY[O]});
    Select(ThinPen(DarkBlue));
    h.Arc(h.Stored(O), HalfA, R, Pt{PointX[O], PointY[O] + R}, Pt{PointX[O], PointY[O] - R});
    LeaderShelf(h.At(N), 60, -30, 82, -30);
    h.Dots(ThinPen(Red), NoBrush, {N}, 3);
    h.Labels(19, Times, Italic, {{N, 65, -48, "N'"}});
}

void PointN() {
    Line(LinkPen, h.At(N), v.At(N));
    LeaderShelf(v.At(N), 60, 30, 88, 30);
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
    Line(h.At(N), v.At(N));
    h.Line(h.Stored(T), Pt{PointX[T], PointY[O]});
    h.Arc(h.Stored(O), HalfA, R, Pt{PointX[O], PointY[O] + R}, Pt{PointX[O], PointY[O] - R});
    RightAngleSign(CornersOnRoots(v.At(N), FrontSlopeN, -1 / FrontSlopeN, 11, {LargerX, SmallerX, SmallerX}),
                   v.Length(2));
    RightAngleSign(CornersOnRoots(h.At(N), PlanSlopeN, -1 / PlanSlopeN, 11, {LargerX, SmallerX, SmallerX}),
                   h.Length(2));
    Select(ThickPen(DarkBlue));
    h.Circle(O, R);
    h.Line(F1, F2);
    h.Line(Pt{PointX[O] - 20, PointY[N]}, Pt{PointX[F2], PointY[N]});
    h.Line(H1, H2);
    v.Line(Pt{PointX[H1], PointZ[N]}, Pt{PointX[H2] + 10, PointZ[N]});
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    h.Dots({N}, 3);
    v.Dots({N}, 3);
    h.Labels(19, Times, Italic,
             {{{PointX[F2], PointY[F2]}, -10, -20, "f''"}, {{PointX[F2] - 20, PointY[N] + 3}, 0, 0, "f'"}});
    v.Labels(19, Times, Italic, {{{PointX[H2] - 10, PointZ[N] - 20}, 0, 0, "h''"}});
    h.Labels(19, Times, Italic, {{{PointX[H2], PointY[H2]}, 10, -8, "h'"}});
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
    {465, 465, 10, GivenBlue, {{RunFont::Body, 0, "Задача:"}}},
    {465, 532, 10, BlackText, {{RunFont::Body, 0, "Провести  плоскость"},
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
    {507, 507, 90, BlackText, {{RunFont::Body, 0, "Сколько возможно решений ?"}}},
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

ProblemPoints ill14_103::Points() { return {PointX, PointY, PointZ}; }
