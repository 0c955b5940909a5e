// 14.49: through A the line k parallel to the frontally projecting plane
// Sigma and inclined to Pi1 at the angle alpha, by the right triangle: A''B''
// parallel to Sigma'' with B'' chosen freely, the triangle on the leg
// Delta z with the angle 90 - alpha at B'' gives |A'B'| = R, and B' is the
// notch of radius R on the link line of B.
#include "chapters/ch14/ch14_38.h"

#include <cmath>

#include "chapters/ch14/frame.h"
#include "kit/drawing.h"

namespace inclined_line14_49 {
CheckedArray<double, PointCount> X{}, Y{}, Z{};
}  // namespace inclined_line14_49
using namespace inclined_line14_49;

namespace {

// The design y the given points' heights (up) and depths (down) are
// measured from, and the x they are laid out from.
constexpr double GroundY = 230, LeftX = 30;

double Alpha;            // α, the angle of k to Π1, in degrees
double NotchRadius;      // the radius of the arc that marks B on the right triangle
double R;                // R = |A'B'|, from the right triangle
double FrontSlopeSigma;  // Σ'', and A''B'' parallel to it
double TriangleSlope;    // the hypotenuse at α
double Unit;             // design units per unit of the construction

constexpr int StepCount = 8;


const Drawing H(DesignUnits, X, Y);
const Drawing F(DesignUnits, X, Z);


// clang-format off
const SetLine Page1[] = {
    {440, 440, 10, BlackText, {{RunFont::Body, 0, "Задача:", 0, GivenBlue},
                               WithinBlanks(RunFont::Body, " Способом  прямоугольного  тре-")}},
    {450, 450, 30, BlackText, {{RunFont::Body, 0, "угольника  через  точку  "},
                               WithinBlanks(RunFont::Italic, "A", 0, GivenBlue),
                               WithinBlanks(RunFont::Body, "  провести")}},
    {450, 450, 50, BlackText, {{RunFont::Body, 0, "прямую  "}, WithinBlanks(RunFont::Italic, "k", 0, GivenBlue),
                               {RunFont::Body, 1, ",  параллельную  плоскости  "},
                               WithinBlanks(RunFont::Symbol, "S", -2, GivenBlue), {RunFont::Body, 1, ","}}},
    {450, 450, 70, BlackText, {{RunFont::Body, 0, "наклонённую  к  "},
                               WithinBlanks(RunFont::Symbol, "P", -2, GivenBlue),
                               {RunFont::Index, 1, "1", 10, GivenBlue}, WithinBlanks(RunFont::Body, "  под  углом  "),
                               WithinBlanks(RunFont::Symbol, "a =", -2, GivenBlue),
                               WithinBlanks(RunFont::Body, " 30", 0, GivenBlue), FilledRingRun(1, 4, GivenBlue),
                               {RunFont::Body, 1, ".", 0, GivenBlue}}},
};
// clang-format on

// clang-format off
const SetLine Page2[] = {
    {450, 450, 100, BlackText, {{RunFont::Body, 0, "1)  "}, WithinBlanks(RunFont::Italic, "A''B'' ||"),
                                WithinBlanks(RunFont::Symbol, " S", -2), {RunFont::Italic, 1, "'',  B''"},
                                WithinBlanks(RunFont::Body, "  –  произвольно;")}},
    {450, 450, 125, BlackText, {{RunFont::Body, 0, "2)  "}, WithinBlanks(RunFont::Symbol, "D", -2),
                                {RunFont::Italic, 1, "z,"}, WithinBlanks(RunFont::Body, "  90"), FilledRingRun(1, 4),
                                WithinBlanks(RunFont::Symbol, " - a", -2), WithinBlanks(RunFont::Italic, "  =>  "),
                                WithinBlanks(RunFont::Symbol, "D", -2), {RunFont::Italic, 1, "B''B"},
                                {RunFont::Index, 1, "0", 10}, WithinBlanks(RunFont::Italic, " A"),
                                {RunFont::Index, 1, "0", 10}}},
    {570, 570, 147, BlackText, {{RunFont::Italic, 0, "|B"}, {RunFont::Index, 1, "0", 10},
                                WithinBlanks(RunFont::Italic, " A"), {RunFont::Index, 1, "0", 10},
                                {RunFont::Italic, 1, "|  = |A'B'|  =  R"}}},
    {450, 450, 170, BlackText, {{RunFont::Body, 0, "3)  точку  "}, WithinBlanks(RunFont::Italic, "B'"),
                                WithinBlanks(RunFont::Body, "  находим  засечкой  радиуса")}},
    {472, 472, 190, BlackText, {{RunFont::Italic, 0, "R"}, WithinBlanks(RunFont::Body, "  на  линии  связи  точки  "),
                                WithinBlanks(RunFont::Italic, "B"), {RunFont::Body, 1, ";"}}},
    {480, 480, 220, BlackText, {{RunFont::Body, 0, "–  всего два варианта прямой  "},
                                WithinBlanks(RunFont::Italic, "k  =  AB")}},
};
// clang-format on

// The statement ends in its separator, drawn to the window's edge.
const PageDescription Page1Text = {.height = Ch14Body,
                                   .colour = BlackText,
                                   .lines = {},
                                   .setsTextFontHeight = true,
                                   .rule = StatementRule(440, 97),
                                   .setLines = Page1};
MORLIN_PAGE("14.49", Page1Text);

const PageDescription Page2Text = {.height = Ch14Body,
                                   .colour = BlackText,
                                   .lines = {},
                                   .setsTextFontHeight = true,
                                   .setLines = Page2};
MORLIN_PAGE("14.49", Page2Text);

void Given() {
    SetCaption("    14.49  Построить  прямую,  параллельную  плоскости");
    Unit = 2.7;
    const double u = Unit;
    F.Set(SigmaStart, LeftX, GroundY);
    F.Set(SigmaEnd, LeftX + 70 * u, GroundY - 70 * u);
    F.Set(A, LeftX + 20 * u, GroundY + 10 * u);
    Y[A] = GroundY + 105 * u;
    F.Line(ThickPen(DarkBlue), SigmaStart, SigmaEnd);
    Line(EmeraldPen, F.At(A), H.At(A));
    Dots(ThinPen(DarkBlue), NoBrush, {F.At(A), H.At(A)});
    SelectTextColour(BlackText);
    F.Labels(20, Symbol, Regular, {{SigmaEnd, -59, 20, "S"}});
    F.Labels(20, Times, Italic, {{SigmaEnd, -48, 20, "''"}, {A, -10, -25, "A''"}});
    H.Labels(20, Times, Italic, {{A, -4, 5, "A'"}});
    Text14_49Page1();
}

void PointB() {
    FrontSlopeSigma = F.Slope(SigmaStart, SigmaEnd);
    X[B] = X[SigmaEnd] - 5 * Unit;
    PointAtX(F, B, A, FrontSlopeSigma, X[B]);
    F.Line(ThickPen(DarkBlue), A, B);
    Line(EmeraldPen, F.At(B), F.At(Pt{X[B], Z[B] + 200}));
    Dots(ThinPen(DarkBlue), NoBrush, {F.At(A), F.At(B)});
    F.Labels(20, Times, Italic, {{B, -10, -25, "B''"}});
    Text14_49Page2();
}

// B0, the foot of the link line of B at the height of A'', and A0.
Pt PointB0() { return {X[B], Z[A]}; }
Pt PointA0() { return {X[A0], Z[A]}; }

void HeightDifference() {
    // The angle of the statement; the triangle at B'' has 90 - alpha.
    Alpha = 30;
    TriangleSlope = std::tan(Radians(Alpha));
    X[A0] = X[B] + (Z[A] - Z[B]) / TriangleSlope;
    Line(ThinPen(Black), F.At(A), H.At(PointB0()));
    Dots(ThinPen(DarkBlue), NoBrush, {F.At(A)});
    F.Labels(20, Symbol, Regular, {{B, -30, 70, "D"}});
    F.Labels(20, Times, Italic, {{B, -15, 70, "z"}});
}

void AngleNinetyMinusAlpha() {
    NotchRadius = 40;
    F.Set(NotchEnd, PointAlong({X[B], Z[B]}, TriangleSlope, NotchRadius, LargerX));
    F.Set(AngleLeader, X[B] + 40 * std::cos(Pi / 3), Z[B] + 40 * std::sin(Pi / 3));
    Line(ThickPen(Teal), F.At(B), H.At(PointA0()));
    Select(ThinPen(Black));
    Line(F.At(A), H.At(PointA0()));
    F.Arc(F.Stored(B), NotchRadius, NotchRadius, Pt{X[B], Z[B] + NotchRadius}, F.Stored(NotchEnd));
    const Pt p = F.At(AngleLeader);
    Path({p, MovedBy(p, 20, -50), MovedBy(p, 80, -50)});
    Dot(MovedBy(p, 45, -69), 3);
    Dots(ThinPen(DarkBlue), NoBrush, {F.At(A), F.At(B)});
    F.Labels(22, Symbol, Regular, {{AngleLeader, 50, -73, "- a"}});
    F.Labels(20, Times, Regular, {{AngleLeader, 25, -71, "90"}});
}

void RightTriangle() {
    Line(ThinPen(Red), H.At(PointB0()), H.At(PointA0()));
    Dots(ThinPen(DarkBlue), NoBrush, {H.At(PointA0()), H.At(PointB0())});
    const Pt b = H.At(PointB0()), a = H.At(PointA0());
    Labels(20, Times, Italic, {{b.x, b.y, 10, 3, "B"}, {a.x, a.y, -5, 3, "A"}, {b.x, b.y, 98, 3, "R"}});
    Labels(15, Times, Regular, {{b.x, b.y, 20, 13, "0"}, {a.x, a.y, 5, 13, "0"}});
}

void CircleOfRadiusR() {
    R = X[A0] - X[B];
    const double dx = X[A] - X[B];
    Y[B] = Y[A] - ClampedRoot(R * R - dx * dx);
    const double r = R;
    H.Set(ArcStart, X[A] + r * std::cos(Pi / 18), Y[A] + r * std::sin(Pi / 18));
    H.Set(ArcEnd, X[A] + r * std::cos(4 * Pi / 9), Y[A] - r * std::sin(4 * Pi / 9));
    H.Line(ThickPen(DarkBlue), A, B);
    Select(ThinPen(Red));
    H.Arc(H.Stored(A), r, r, H.Stored(ArcStart), H.Stored(ArcEnd));
    Line(EmeraldPen, F.At(Pt{X[B], Z[B] + 170}), H.At(Pt{X[B], Y[B] + 30}));
    Dots(ThinPen(DarkBlue), NoBrush, {H.At(A)});
    H.Labels(20, Times, Italic, {{A, r + 5, -45, "R"}});
}

void PlanOfB() {
    Dots(ThinPen(DarkBlue), NoBrush, {H.At(B)});
    H.Labels(20, Times, Italic, {{B, 11, -12, "B'"}});
}

void LineK() {
    for (auto* v : {&X, &Y, &Z}) {
        (*v)[KStart] = 1.1 * (*v)[A] - 0.1 * (*v)[B];
        (*v)[KEnd] = 1.1 * (*v)[B] - 0.1 * (*v)[A];
    }
    Select(ThickPen(DarkBlue));
    H.Line(KStart, KEnd);
    F.Line(KStart, KEnd);
    Dots(ThinPen(DarkBlue), NoBrush, {H.At(B), F.At(B), H.At(A), F.At(A)});
    H.Labels(20, Times, Italic, {{B, -60, 53, "k'"}});
    F.Labels(20, Times, Italic, {{B, -83, 50, "k''"}});
}

const StepRoutine Steps[] = {Given,         PointB,          HeightDifference, AngleNinetyMinusAlpha,
                             RightTriangle, CircleOfRadiusR, PlanOfB,          LineK};
static_assert(sizeof Steps / sizeof Steps[0] == StepCount);

}  // namespace

inclined_line14_49::Findings inclined_line14_49::Found() { return {R}; }

void Text14_49Page1() { PrintPage(Page1Text); }
void Text14_49Page2() { PrintPage(Page2Text); }

void Illustration14_49() { RunStep(Steps); }
