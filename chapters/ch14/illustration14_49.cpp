// 14.49: through A the line k parallel to the frontally projecting plane
// Sigma and inclined to Pi1 at the angle alpha, by the right triangle: A''B''
// parallel to Sigma'' with B'' chosen freely, the triangle on the leg
// Delta z with the angle 90 - alpha at B'' gives |A'B'| = R, and B' is the
// notch of radius R on the link line of B.
#include "chapters/ch14/ch14_38.h"

#include <cmath>

#include "chapters/ch14/frame.h"
#include "kit/drawing.h"
#include "kit/space.h"

namespace inclined_line14_49 {
PointTable<PointCount> P;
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


const View H(DesignUnits, P, Projection::Plan);
const View F(DesignUnits, P, Projection::Front);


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
    P[A].y = GroundY + 105 * u;
    F.Line(ThickPen(DarkBlue), SigmaStart, SigmaEnd);
    TwoViewLink(EmeraldPen, F, H, A);
    F.Dots(ThinPen(DarkBlue), NoBrush, {A});
    H.Dots({A});
    SelectTextColour(BlackText);
    F.Labels(20, Symbol, Regular, {{SigmaEnd, -59, 20, "S"}});
    F.Labels(20, Times, Italic, {{SigmaEnd, -48, 20, "''"}, {A, -10, -25, "A''"}});
    H.Labels(20, Times, Italic, {{A, -4, 5, "A'"}});
    Text14_49Page1();
}

void PointB() {
    FrontSlopeSigma = F.Slope(SigmaStart, SigmaEnd);
    P[B].x = P[SigmaEnd].x - 5 * Unit;
    PointAtX(F, B, A, FrontSlopeSigma, P[B].x);
    F.Line(ThickPen(DarkBlue), A, B);
    F.Line(EmeraldPen, F.Stored(B), Pt{P[B].x, P[B].z + 200});
    F.Dots(ThinPen(DarkBlue), NoBrush, {A, B});
    F.Labels(20, Times, Italic, {{B, -10, -25, "B''"}});
    Text14_49Page2();
}

// B0, the foot of the link line of B at the height of A'', and A0.
Pt PointB0() { return {P[B].x, P[A].z}; }
Pt PointA0() { return {P[A0].x, P[A].z}; }

void HeightDifference() {
    // The angle of the statement; the triangle at B'' has 90 - alpha.
    Alpha = 30;
    TriangleSlope = std::tan(Radians(Alpha));
    P[A0].x = P[B].x + (P[A].z - P[B].z) / TriangleSlope;
    F.Line(ThinPen(Black), F.Stored(A), PointB0());
    F.Dots(ThinPen(DarkBlue), NoBrush, {A});
    F.Labels(20, Symbol, Regular, {{B, -30, 70, "D"}});
    F.Labels(20, Times, Italic, {{B, -15, 70, "z"}});
}

void AngleNinetyMinusAlpha() {
    NotchRadius = 40;
    F.Set(NotchEnd, PointAlong({P[B].x, P[B].z}, TriangleSlope, NotchRadius, LargerX));
    F.Set(AngleLeader, P[B].x + 40 * std::cos(Pi / 3), P[B].z + 40 * std::sin(Pi / 3));
    F.Line(ThickPen(Teal), F.Stored(B), PointA0());
    Select(ThinPen(Black));
    F.Line(F.Stored(A), PointA0());
    F.Arc(F.Stored(B), NotchRadius, NotchRadius, Pt{P[B].x, P[B].z + NotchRadius}, F.Stored(NotchEnd));
    // The leader to the angle's value, its bends at design offsets from its
    // foot as it lies on the device; the degree sign over it.
    F.Tick(AngleLeader, 0, 0, 20, -50);
    F.Tick(AngleLeader, 20, -50, 80, -50);
    F.Dot(Pt{P[AngleLeader].x + 45, P[AngleLeader].z - 69}, 3);
    F.Dots(ThinPen(DarkBlue), NoBrush, {A, B});
    F.Labels(22, Symbol, Regular, {{AngleLeader, 50, -73, "- a"}});
    F.Labels(20, Times, Regular, {{AngleLeader, 25, -71, "90"}});
}

void RightTriangle() {
    H.Line(ThinPen(Red), PointB0(), PointA0());
    H.Dots(ThinPen(DarkBlue), NoBrush, {PointA0(), PointB0()});
    const Pt b = PointB0(), a = PointA0();
    H.Labels(20, Times, Italic, {{b, 10, 3, "B"}, {a, -5, 3, "A"}, {b, 98, 3, "R"}});
    H.Labels(15, Times, Regular, {{b, 20, 13, "0"}, {a, 5, 13, "0"}});
}

void CircleOfRadiusR() {
    R = P[A0].x - P[B].x;
    const double dx = P[A].x - P[B].x;
    P[B].y = P[A].y - ClampedRoot(R * R - dx * dx);
    const double r = R;
    H.Set(ArcStart, P[A].x + r * std::cos(Pi / 18), P[A].y + r * std::sin(Pi / 18));
    H.Set(ArcEnd, P[A].x + r * std::cos(4 * Pi / 9), P[A].y - r * std::sin(4 * Pi / 9));
    H.Line(ThickPen(DarkBlue), A, B);
    Select(ThinPen(Red));
    H.Arc(H.Stored(A), r, r, H.Stored(ArcStart), H.Stored(ArcEnd));
    F.Line(EmeraldPen, Pt{P[B].x, P[B].z + 170}, Pt{P[B].x, P[B].y + 30});
    H.Dots(ThinPen(DarkBlue), NoBrush, {A});
    H.Labels(20, Times, Italic, {{A, r + 5, -45, "R"}});
}

void PlanOfB() {
    H.Dots(ThinPen(DarkBlue), NoBrush, {B});
    H.Labels(20, Times, Italic, {{B, 11, -12, "B'"}});
}

void LineK() {
    P[KStart] = 1.1 * Pt3(P[A]) - 0.1 * Pt3(P[B]);
    P[KEnd] = 1.1 * Pt3(P[B]) - 0.1 * Pt3(P[A]);
    Select(ThickPen(DarkBlue));
    H.Line(KStart, KEnd);
    F.Line(KStart, KEnd);
    H.Dots(ThinPen(DarkBlue), NoBrush, {B, A});
    F.Dots({B, A});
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
