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

namespace line_at_angle_to_pi1 {
PointTable<PointCount> P;
}  // namespace line_at_angle_to_pi1
using namespace line_at_angle_to_pi1;

namespace {

// ------------------------------------------------------------- givens
// The design y the given points' heights (up) and depths (down) are
// measured from, the x they are laid out from, and the design units of a
// unit of the construction.
constexpr double GroundY = 230, LeftX = 30, Unit = 2.7;
// In units: Σ'' from (LeftX, GroundY) to its end; A (its x, below the
// ground in the front, its depth); B'' chosen on the parallel through A''
// this far left of Σ'''s end.
constexpr Pt SigmaRun = {70, -70};
constexpr double AX = 20, ABelowGround = 10, ADepth = 105, BLeftOfSigmaEnd = 5;
// α, the angle of k to Π1, in degrees: the statement's 30.
constexpr double Alpha = 30;
// The notch of the angle at B'' (90 - α, 60 degrees from the link line)
// and the foot of its leader on it, this far from B''.
constexpr double NotchRadius = 40;
const double AngleAtB = Radians(90 - Alpha);
// The arc of radius R about A' from 10 degrees below to 80 degrees above
// the x direction; k drawn a tenth of AB beyond A and B.
constexpr double ArcFrom = Pi / 18, ArcTo = 4 * Pi / 9, KOverhang = 0.1;
// B's link line from B'' this far down, and again from this far below B''
// to this far below B'.
constexpr double BLinkDown = 200, BLinkFromFront = 170, BLinkBeyondPlan = 30;


// The pens beside the chapter's: the legs of the right triangle, A''B''
// that sets the angle, and the true length R (the hypotenuse and its arc).
constexpr Pen TriangleLegPen = ThinPen(Black), AngleSidePen = ThickPen(Teal), TrueLengthPen = ThinPen(Red);

const View plan(DesignUnits, P, Projection::Plan);
const View front(DesignUnits, P, Projection::Front);

// R = |A'B'|, from the right triangle.
double R() { return P[A0].x - P[B].x; }


// clang-format off
const SetLine Page1[] = {
    {440, 10, BlackText, {{RunFont::Body, 0, "Задача:", 0, GivenBlue},
                          WithinBlanks(RunFont::Body, " Способом  прямоугольного  тре-")}},
    {450, 30, BlackText, {{RunFont::Body, 0, "угольника  через  точку  "},
                          WithinBlanks(RunFont::Italic, "A", 0, GivenBlue),
                          WithinBlanks(RunFont::Body, "  провести")}},
    {450, 50, BlackText, {{RunFont::Body, 0, "прямую  "}, WithinBlanks(RunFont::Italic, "k", 0, GivenBlue),
                          {RunFont::Body, 1, ",  параллельную  плоскости  "},
                          WithinBlanks(RunFont::Symbol, "S", -2, GivenBlue), {RunFont::Body, 1, ","}}},
    {450, 70, BlackText, {{RunFont::Body, 0, "наклонённую  к  "},
                          WithinBlanks(RunFont::Symbol, "P", -2, GivenBlue),
                          {RunFont::Index, 1, "1", 10, GivenBlue}, WithinBlanks(RunFont::Body, "  под  углом  "),
                          WithinBlanks(RunFont::Symbol, "a =", -2, GivenBlue),
                          WithinBlanks(RunFont::Body, " 30", 0, GivenBlue), RingAfterInk(RingFill::White, 1, 4, GivenBlue),
                          {RunFont::Body, 1, ".", 0, GivenBlue}}},
};
// clang-format on

// clang-format off
const SetLine Page2[] = {
    {450, 100, BlackText, {{RunFont::Body, 0, "1)  "}, WithinBlanks(RunFont::Italic, "A''B'' ||"),
                           WithinBlanks(RunFont::Symbol, " S", -2), {RunFont::Italic, 1, "'',  B''"},
                           WithinBlanks(RunFont::Body, "  –  произвольно;")}},
    {450, 125, BlackText, {{RunFont::Body, 0, "2)  "}, WithinBlanks(RunFont::Symbol, "D", -2),
                           {RunFont::Italic, 1, "z,"}, WithinBlanks(RunFont::Body, "  90"), RingAfterInk(RingFill::White, 1, 4),
                           WithinBlanks(RunFont::Symbol, " - a", -2), WithinBlanks(RunFont::Italic, "  =>  "),
                           WithinBlanks(RunFont::Symbol, "D", -2), {RunFont::Italic, 1, "B''B"},
                           {RunFont::Index, 1, "0", 10}, {RunFont::Italic, 1, "A"},
                           {RunFont::Index, 1, "0", 10}}},
    {570, 147, BlackText, {{RunFont::Italic, 0, "|B"}, {RunFont::Index, 1, "0", 10},
                           {RunFont::Italic, 1, "A"}, {RunFont::Index, 1, "0", 10},
                           {RunFont::Italic, 1, "|  = |A'B'|  =  R"}}},
    {450, 170, BlackText, {{RunFont::Body, 0, "3)  точку  "}, WithinBlanks(RunFont::Italic, "B'"),
                           WithinBlanks(RunFont::Body, "  находим  засечкой  радиуса")}},
    {472, 190, BlackText, {{RunFont::Italic, 0, "R"}, WithinBlanks(RunFont::Body, "  на  линии  связи  точки  "),
                           WithinBlanks(RunFont::Italic, "B"), {RunFont::Body, 1, ";"}}},
    {480, 220, BlackText, {{RunFont::Body, 0, "–  всего два варианта прямой  "},
                           WithinBlanks(RunFont::Italic, "k  =  AB")}},
};
// clang-format on

// The statement ends in its separator, drawn to the window's edge.
const PageDescription Page1Text = ProblemPage(Page1, {.rule = StatementRule(440, 97)});
MORLIN_PAGE("14.49", Page1Text);

const PageDescription Page2Text = ProblemPage(Page2);
MORLIN_PAGE("14.49", Page2Text);

// --------------------------------------------------------- construction
// Every point from the givens, in the order the steps show them.
void Construct() {
    front.Set(SigmaStart, LeftX, GroundY);
    front.Set(SigmaEnd, LeftX + SigmaRun.x * Unit, GroundY + SigmaRun.y * Unit);
    P[A] = {LeftX + AX * Unit, GroundY + ADepth * Unit, GroundY + ABelowGround * Unit};
    // B'' on the parallel to Σ'' through A''.
    P[B].x = P[SigmaEnd].x - BLeftOfSigmaEnd * Unit;
    front.PointAtX(B, A, front.Slope(SigmaStart, SigmaEnd), P[B].x);
    // The right triangle on the leg Δz from B'' to B0 (at A'''s height), its
    // hypotenuse at α to the level of A'' ending in A0; its notch at B''.
    const double triangleSlope = std::tan(Radians(Alpha));
    P[B0] = {P[B].x, 0, P[A].z};
    P[A0] = {PointAtY(front.Stored(B), triangleSlope, P[A].z).x, 0, P[A].z};
    front.Set(NotchEnd, PointAlong(front.Stored(B), triangleSlope, NotchRadius, LargerX));
    front.Set(AngleLeader, P[B].x + NotchRadius * std::cos(AngleAtB), P[B].z + NotchRadius * std::sin(AngleAtB));
    // B' on its link line at R from A'.
    const double r = R(), dx = P[A].x - P[B].x;
    P[B].y = P[A].y - ClampedRoot(r * r - dx * dx);
    plan.Set(ArcStart, P[A].x + r * std::cos(ArcFrom), P[A].y + r * std::sin(ArcFrom));
    plan.Set(ArcEnd, P[A].x + r * std::cos(ArcTo), P[A].y - r * std::sin(ArcTo));
    P[KStart] = PointAt(P[A], P[B], -KOverhang);
    P[KEnd] = PointAt(P[B], P[A], -KOverhang);
}

// The points' names, a table for each view of a step that names them.
constexpr TableLabel GivenFrontSigns[] = {{SigmaEnd, -59, 20, "S"}};
constexpr TableLabel GivenFrontNames[] = {{SigmaEnd, -48, 20, "''"}, {A, -10, -25, "A''"}};
constexpr TableLabel GivenPlanNames[] = {{A, -4, 5, "A'"}};
constexpr TableLabel PointBNames[] = {{B, -10, -25, "B''"}};
constexpr TableLabel HeightDifferenceSigns[] = {{B, -30, 70, "D"}};
constexpr TableLabel HeightDifferenceNames[] = {{B, -15, 70, "z"}};
constexpr TableLabel AngleNinetyMinusAlphaSigns[] = {{AngleLeader, 50, -73, "- a"}};
constexpr TableLabel AngleNinetyMinusAlphaIndices[] = {{AngleLeader, 25, -71, "90"}};
constexpr TableLabel PlanOfBNames[] = {{B, 11, -12, "B'"}};
constexpr TableLabel LineKPlanNames[] = {{B, -60, 53, "k'"}};
constexpr TableLabel LineKFrontNames[] = {{B, -83, 50, "k''"}};

// ---------------------------------------------------------------- steps
void Given() {
    SetCaption("    14.49  Построить  прямую,  параллельную  плоскости");
    Construct();
    front.Line(GivenPen, SigmaStart, SigmaEnd);
    TwoViewLink(EmeraldPen, front, plan, A);
    front.Dots(DotPen, NoBrush, {A});
    plan.Dots(DotPen, NoBrush, {A});
    SelectTextColour(BlackText);
    front.Labels(20, Symbol, Regular, GivenFrontSigns);
    front.Labels(20, Times, Italic, GivenFrontNames);
    plan.Labels(20, Times, Italic, GivenPlanNames);
    Text14_49Page1();
}

void PointB() {
    front.Line(GivenPen, A, B);
    front.Line(EmeraldPen, front.Stored(B), Pt{P[B].x, P[B].z + BLinkDown});
    front.Dots(DotPen, NoBrush, {A, B});
    front.Labels(20, Times, Italic, PointBNames);
    Text14_49Page2();
}

void HeightDifference() {
    front.Line(TriangleLegPen, A, B0);
    front.Dots(DotPen, NoBrush, {A});
    front.Labels(20, Symbol, Regular, HeightDifferenceSigns);
    front.Labels(20, Times, Italic, HeightDifferenceNames);
}

void AngleNinetyMinusAlpha() {
    front.Line(AngleSidePen, B, A0);
    front.Line(TriangleLegPen, A, A0);
    front.Arc(front.Stored(B), NotchRadius, NotchRadius, Pt{P[B].x, P[B].z + NotchRadius}, front.Stored(NotchEnd));
    // The leader to the angle's value, its bends at design offsets from its
    // foot as it lies on the device; the degree sign over it.
    front.Tick(AngleLeader, 0, 0, 20, -50);
    front.Tick(AngleLeader, 20, -50, 80, -50);
    front.Dot(Pt{P[AngleLeader].x + 45, P[AngleLeader].z - 69}, 3);
    front.Dots(DotPen, NoBrush, {A, B});
    front.Labels(22, Symbol, Regular, AngleNinetyMinusAlphaSigns);
    front.Labels(20, Times, Regular, AngleNinetyMinusAlphaIndices);
}

void RightTriangle() {
    front.Line(TrueLengthPen, B0, A0);
    front.Dots(DotPen, NoBrush, {A0, B0});
    const Pt b = front.Stored(B0), a = front.Stored(A0);
    plan.Labels(20, Times, Italic, {{b, 10, 3, "B"}, {a, -5, 3, "A"}, {b, 98, 3, "R"}});
    plan.Labels(15, Times, Regular, {{b, 20, 13, "0"}, {a, 5, 13, "0"}});
}

void CircleOfRadiusR() {
    const double r = R();
    plan.Line(GivenPen, A, B);
    plan.Arc(TrueLengthPen, plan.Stored(A), r, r, plan.Stored(ArcStart), plan.Stored(ArcEnd));
    front.Line(EmeraldPen, Pt{P[B].x, P[B].z + BLinkFromFront}, Pt{P[B].x, P[B].y + BLinkBeyondPlan});
    plan.Dots(DotPen, NoBrush, {A});
    plan.Labels(20, Times, Italic, {{A, r + 5, -45, "R"}});
}

void PlanOfB() {
    plan.Dots(DotPen, NoBrush, {B});
    plan.Labels(20, Times, Italic, PlanOfBNames);
}

void LineK() {
    plan.Line(GivenPen, KStart, KEnd);
    front.Line(GivenPen, KStart, KEnd);
    plan.Dots(DotPen, NoBrush, {B, A});
    front.Dots(DotPen, NoBrush, {B, A});
    plan.Labels(20, Times, Italic, LineKPlanNames);
    front.Labels(20, Times, Italic, LineKFrontNames);
}

const StepRoutine Steps[] = {Given,         PointB,          HeightDifference, AngleNinetyMinusAlpha,
                             RightTriangle, CircleOfRadiusR, PlanOfB,          LineK};

}  // namespace

line_at_angle_to_pi1::Findings line_at_angle_to_pi1::Found() { return {R()}; }

void Text14_49Page1() { PrintPage(Page1Text); }
void Text14_49Page2() { PrintPage(Page2Text); }

void Illustration14_49() { RunStep(Steps); }
