// 14.57: the horizontal projection of the line a from a'' and its
// projection on Pi5, reached by two changes of plane.  a is the line of the
// frontally projecting plane Sigma through a'' and of the plane Gamma that
// projects onto Pi5 through its projection there; two horizontals m, n of
// Gamma, carried through Pi4 and Pi5 and back, give m' || n', on which 1'
// and 2' of a lie.
#include "chapters/ch14/ch14_38.h"

#include <cmath>

#include "chapters/ch14/frame.h"
#include "kit/drawing.h"
#include "kit/space.h"

namespace {

// The points, in design units: the ends of a'' (LineAFront...); the axes X14 and X45 drawn in the plan;
// a on Pi5 (LineA5...), in Gamma's trace there; the x where Sigma's trace
// meets the axis X (an x alone); Gamma's trace through the point on X45 and
// on to its end at right angles to X45; the points 1 of m and 2 of n on a;
// on Pi4 the foot on X14 of their links and the ends of m and n, with the
// feet on X45 and the points on Pi5 the ends of m and n carry over to, two
// by two; back in the plan m' from MPlan, n' from NPlanStart (the foot on
// X14 of n's far end between) and their ends; the end of a'.
// clang-format off
enum Point : int { LineAFrontStart, LineAFrontEnd, Axis14Start, Axis14End, Axis45Start, Axis45End, LineA5Start, LineA5End,
             SigmaOnAxisX, GammaOnAxis45, GammaTraceEnd, OneOnM, TwoOnN, FootOnAxis14, LineM4Start, LineM4End,
             LineN4Start, LineN4End, M4FootOnAxis45, M5, N4StartFootOnAxis45, N5Start, N4EndFootOnAxis45, N5End,
             MPlan, NPlanStart, N4EndFootOnAxis14, NPlanEnd, MPlanEnd, LineAPlanEnd, PointCount };
// clang-format on
PointTable<PointCount> P;

// ------------------------------------------------------------- givens
// The axis X (design y), the x the given points are laid out from, and the
// design units of a unit of the construction.
constexpr double AxisY = 160, LeftX = 150, Unit = 2.8;
// In units: a'' from its start, at LeftX this far above X, to its end; X14
// from its start (right of the end of a'', below X) to its end (at its own
// x, below its start); X45 from its start (from X14's) to its end (left of
// X14's start, below X14's end); a on Pi5 from its start (from X45's) to its
// end.
constexpr double AFrontStartHeight = 15;
constexpr Pt AFrontStartToEnd = {40, -30};
constexpr Pt X14StartFromAEnd = {15, 20};
constexpr double X14EndX = 10, X14Drop = 70;
constexpr Pt X45StartFromX14 = {25, 20};
constexpr double X45EndLeftOfX14 = 5, X45EndBelowX14End = 50;
constexpr Pt A5StartFromX45 = {-10, 60}, A5StartToEnd = {46, -45};
// 1 of m and 2 of n on a'': shares of a'' from its start.
constexpr double OneAlongA = 0.2, TwoAlongA = 0.69;
// The feet of the links of 1 and 2 on X14, a share of X14 from its start.
constexpr double FootOnX14Along = 0.2;
// Drawn lengths: the axis X beyond the end of a'', Σ' down from X, Γ's
// trace on Pi5 beyond X45; m and n on Pi4; m' from its point on X14's
// link; a' as a share of 2'1' from 2'.
constexpr double AxisXBeyondA = 20, SigmaPlanLength = 30, GammaTraceLength = 30;
constexpr double M4Length = 70, N4Length = 80, MPlanLength = 90, APlanFromTwo = 2.5;
// m'' from its link line to this far left of 1''; n'' from this far left of
// 2'' to this far right of it.
constexpr double MFrontBeforeOne = 60, NFrontBeforeTwo = 70, NFrontAfterTwo = 30;

const View H(DesignUnits, P, Projection::Plan);
const View F(DesignUnits, P, Projection::Front);

// The slopes of the axes X14 and X45 in the plan.
double X14Slope() { return H.Slope(Axis14Start, Axis14End); }
double X45Slope() { return H.Slope(Axis45Start, Axis45End); }

// The ends of m and n on Pi4, each with the foot of its link on X45 and its
// image on Pi5.
struct CarriedToPi5 {
    int onPi4, footOnX45, onPi5;
};
constexpr CarriedToPi5 ToPi5[] = {{LineM4Start, M4FootOnAxis45, M5},
                                  {LineN4Start, N4StartFootOnAxis45, N5Start},
                                  {LineN4End, N4EndFootOnAxis45, N5End}};

// --------------------------------------------------------- construction
// Every point from the givens, in the order the steps show them.
void Construct() {
    F.Set(LineAFrontStart, LeftX, AxisY - AFrontStartHeight * Unit);
    F.Set(LineAFrontEnd, P[LineAFrontStart].x + AFrontStartToEnd.x * Unit,
          P[LineAFrontStart].z + AFrontStartToEnd.y * Unit);
    H.Set(Axis14Start, P[LineAFrontEnd].x + X14StartFromAEnd.x * Unit, AxisY + X14StartFromAEnd.y * Unit);
    H.Set(Axis14End, X14EndX * Unit, P[Axis14Start].y + X14Drop * Unit);
    H.Set(Axis45Start, P[Axis14Start].x + X45StartFromX14.x * Unit, P[Axis14Start].y + X45StartFromX14.y * Unit);
    H.Set(Axis45End, P[Axis14Start].x - X45EndLeftOfX14 * Unit, P[Axis14End].y + X45EndBelowX14End * Unit);
    H.Set(LineA5Start, P[Axis45Start].x + A5StartFromX45.x * Unit, P[Axis45Start].y + A5StartFromX45.y * Unit);
    H.Set(LineA5End, P[LineA5Start].x + A5StartToEnd.x * Unit, P[LineA5Start].y + A5StartToEnd.y * Unit);
    const double x14 = X14Slope(), x45 = X45Slope(), planSlopeA5 = H.Slope(LineA5End, LineA5Start);
    // Σ through a'', projecting on the front: where it meets the axis X;
    // Γ through a on Pi5, projecting there: where it meets X45.
    P[SigmaOnAxisX].x = PointAtY(F.Stored(LineAFrontEnd), F.Slope(LineAFrontStart, LineAFrontEnd), AxisY).x;
    H.Meet(GammaOnAxis45, Axis45End, x45, LineA5Start, planSlopeA5);
    H.PointAlong(GammaTraceEnd, GammaOnAxis45, -1 / x45, GammaTraceLength, SmallerX);
    // The horizontals m through 1 and n through 2 of a, on Pi4 at the
    // heights of 1'' and 2'' from X14.
    F.PointAt(OneOnM, LineAFrontStart, LineAFrontEnd, OneAlongA);
    F.PointAt(TwoOnN, LineAFrontStart, LineAFrontEnd, TwoAlongA);
    H.PointAt(FootOnAxis14, Axis14Start, Axis14End, FootOnX14Along);
    H.PointAlong(LineM4Start, FootOnAxis14, -1 / x14, P[OneOnM].z - AxisY, LargerX);
    H.PointAlong(LineM4End, LineM4Start, x14, M4Length, SmallerX);
    H.PointAlong(LineN4Start, FootOnAxis14, -1 / x14, P[TwoOnN].z - AxisY, LargerX);
    H.PointAlong(LineN4End, LineN4Start, x14, N4Length, SmallerX);
    // Their ends carried onto Pi5, where they lie on Γ's trace.
    for (const CarriedToPi5& c : ToPi5) {
        H.Meet(c.footOnX45, c.onPi4, -1 / x45, Axis45End, x45);
        H.Meet(c.onPi5, c.onPi4, -1 / x45, LineA5Start, planSlopeA5);
    }
    // Back in the plan at their distances from X45 laid off from X14: m'
    // and n', parallel.
    H.PointAlong(MPlan, FootOnAxis14, -1 / x14, Distance(H, M4FootOnAxis45, M5), SmallerX);
    H.PointAlong(NPlanStart, FootOnAxis14, -1 / x14, Distance(H, N4StartFootOnAxis45, N5Start), SmallerX);
    H.Meet(N4EndFootOnAxis14, LineN4End, -1 / x14, Axis14End, x14);
    H.PointAlong(NPlanEnd, N4EndFootOnAxis14, -1 / x14, Distance(H, N4EndFootOnAxis45, N5End), SmallerX);
    const double planSlopeN = H.Slope(NPlanEnd, NPlanStart);
    H.PointAlong(MPlanEnd, MPlan, planSlopeN, MPlanLength, SmallerX);
    // 1' on m' and 2' on n' below 1'' and 2''; a' through them.
    H.PointAtX(OneOnM, MPlan, planSlopeN, P[OneOnM].x);
    H.PointAtX(TwoOnN, NPlanStart, planSlopeN, P[TwoOnN].x);
    H.PointAt(LineAPlanEnd, TwoOnN, OneOnM, APlanFromTwo);
}

// ---------------------------------------------------------------- pages
// clang-format off
const SetLine Page1[] = {
    {470, 10, BlackText, {{RunFont::Body, 0, "Задача:", 0, GivenBlue},
                          WithinBlanks(RunFont::Body, " Найти  горизонтальную  проек-")}},
    {480, 30, BlackText, {{RunFont::Body, 0, "цию  прямой  "}, WithinBlanks(RunFont::Italic, "a.", 0, GivenBlue)}},
};
// clang-format on

// clang-format off
const SetLine Page2[] = {
    {500, 65, BlackText, {{RunFont::Body, 0, "Недостающие  проекции  прямой  "},
                          WithinBlanks(RunFont::Italic, "a")}},
    {485, 85, BlackText, {{RunFont::Body, 0, "можно  найти,  проведя  через  неё"}}},
    {485, 105, BlackText, {{RunFont::Body, 0, "две  плоскости:  фронтально  проеци-"}}},
    {485, 125, BlackText, {{RunFont::Body, 0, "рующую  "}, WithinBlanks(RunFont::Symbol, "S (S", -2),
                           {RunFont::Italic, 1, "''"}, WithinBlanks(RunFont::Italic, "  =  a''"),
                           {RunFont::Symbol, 1, ")", -2}, WithinBlanks(RunFont::Body, "  и  проецирую-")}},
    {485, 145, BlackText, {{RunFont::Body, 0, "щую  относительно  "}, WithinBlanks(RunFont::Symbol, "P", -2),
                           {RunFont::Index, 1, "5", PlaneIndexDrop}, WithinBlanks(RunFont::Body, "  плоскость")}},
    {485, 167, BlackText, {{RunFont::Symbol, 0, "G (", -2}, {RunFont::Symbol, 1, "G", -2},
                           {RunFont::Italic, 1, "''"}, BarOverRuns(2, 0, 0),
                           WithinBlanks(RunFont::Italic, "  =  "), WithinBlanks(RunFont::Italic, "a''"),
                           BarOverRuns(1, 0, 0), {RunFont::Symbol, 1, ")", -2},
                           {RunFont::Body, 1, ".  Нахождение  недоста-"}}},
    {485, 187, BlackText, {{RunFont::Body, 0, "ющих  проекций  сводится  к  построе-"}}},
    {485, 207, BlackText, {{RunFont::Body, 0, "нию  линии  их  пересечения,  для"}}},
    {485, 227, BlackText, {{RunFont::Body, 0, "чего  используются  прямые"}}},
    {485, 247, BlackText, {{RunFont::Italic, 0, "m, n"}, WithinBlanks(RunFont::Symbol, " М G", -2),
                           {RunFont::Italic, 1, ",  m || n."}}},
};
// clang-format on

// The statement ends in its separator, drawn to the window's edge.
const PageDescription Page1Text = ProblemPage(Page1, {.rule = StatementRule(470, 57)});
MORLIN_PAGE("14.57", Page1Text);

const PageDescription Page2Text = ProblemPage(Page2);
MORLIN_PAGE("14.57", Page2Text);

// ---------------------------------------------------------------- steps

// The points' names, a table for each view of a step that names them.
constexpr TableLabel GivenFNames[] = {{LineAFrontEnd, 10, -12, "a''"}};
constexpr TableLabel GivenHNames[] = {{LineA5End, 10, -12, "a''"}};
constexpr TableLabel HorizontalsOnPi4Names[] = {{LineM4Start, -43, 2, "m''"}, {LineN4Start, -42, 2, "n''"}};
constexpr TableLabel PlanOfNNames[] = {{NPlanStart, -17, 30, "n'"}};
constexpr TableLabel PlanOfMNames[] = {{MPlan, -24, -4, "m'"}};
constexpr TableLabel FrontsOfMNNames[] = {{OneOnM, -55, -22, "m''"}, {TwoOnN, -65, -22, "n''"}};
constexpr TableLabel PointsOneTwoFrontNumbers[] = {{OneOnM, -6, -19, "1''"}, {TwoOnN, -6, -19, "2''"}};
constexpr TableLabel PointsOneTwoPlanNumbers[] = {{OneOnM, -13, -17, "1'"}, {TwoOnN, 6, -5, "2'"}};
constexpr TableLabel PlanOfANames[] = {{LineAPlanEnd, 5, -40, "a'"}};

void Given() {
    SetCaption("    14.57  Найти  горизонтальную  проекцию  прямой");
    Construct();
    H.Line(ThinPen(Black), Pt{P[Axis14End].x, AxisY}, Pt{P[LineAFrontEnd].x + AxisXBeyondA, AxisY});
    H.Line(ThinPen(Black), Axis14Start, Axis14End);
    H.Line(ThinPen(Black), Axis45Start, Axis45End);
    H.LabelBar(LineA5End, 10, 26, -12);
    F.Line(ThickPen(DarkBlue), LineAFrontStart, LineAFrontEnd);
    H.Line(ThickPen(DarkBlue), LineA5Start, LineA5End);
    SelectTextColour(BlackText);
    F.Labels(20, Times, Italic, GivenFNames);
    H.Labels(20, Times, Italic, GivenHNames);
    // The planes' names beside the axes: X (where X14 leaves it), X14, X45.
    const Pt t = H.Stored(Axis14End), k = H.Stored(Axis45End), o = {P[Axis14End].x, AxisY};
    H.Labels(22, Symbol, Regular,
             {{o, 7, -25, "P"},
              {o, 7, 2, "P"},
              {t, -5, -35, "P"},
              {t, 27, -20, "P"},
              {k, -23, -30, "P"},
              {k, 12, -20, "P"}});
    H.Labels(15, Symbol, Regular,
             {{o, 23, -15, "2"},
              {o, 23, 12, "1"},
              {t, 11, -25, "1"},
              {t, 44, -10, "4"},
              {k, -6, -20, "4"},
              {k, 28, -10, "5"}});
    Text14_57Page1();
}

void PlanesSigmaGamma() {
    const Pt s = {P[SigmaOnAxisX].x, AxisY};  // Σ'' meets the axis X, Σ' runs down from there
    F.Path(ThickPen(DarkBlue), {F.Stored(LineAFrontStart), s, Pt{P[SigmaOnAxisX].x, AxisY + SigmaPlanLength}});
    H.Path(ThickPen(DarkBlue), {LineA5Start, GammaOnAxis45, GammaTraceEnd});
    H.LabelBar(GammaOnAxis45, 28, 48, -21);
    H.Labels(22, Symbol, Regular, {{s, 13, -44, "S"}, {H.Stored(GammaOnAxis45), 28, -22, "G"}});
    H.Labels(20, Times, Italic, {{s, 25, -44, "''"}, {H.Stored(GammaOnAxis45), 40, -22, "''"}});
    Text14_57Page2();
}

void HorizontalsOnPi4() {
    H.Line(ThickPen(Teal), LineM4Start, LineM4End);
    H.Line(ThickPen(Purple), LineN4Start, LineN4End);
    H.Dots(DotPen, NoBrush, {LineM4Start, LineN4Start, LineN4End});
    H.LabelBar(LineM4Start, -43, -26, 3);
    H.LabelBar(LineN4Start, -42, -25, 3);
    H.Labels(20, Times, Italic, HorizontalsOnPi4Names);
}

void ImagesOnPi5() {
    for (const CarriedToPi5& c : ToPi5) {
        H.Line(EmeraldPen, c.onPi4, c.footOnX45);
        H.Line(ThickPen(Green), c.footOnX45, c.onPi5);
    }
    H.Dots(DotPen, NoBrush, {M5, N5Start, N5End, LineM4Start, LineN4Start, LineN4End});
}

void DistancesFromAxis() {
    H.Line(EmeraldPen, LineN4Start, FootOnAxis14);
    H.Line(EmeraldPen, LineN4End, N4EndFootOnAxis14);
    H.Line(ThickPen(Green), FootOnAxis14, MPlan);
    H.Line(ThickPen(Green), N4EndFootOnAxis14, NPlanEnd);
    H.Dots(DotPen, NoBrush, {MPlan, NPlanStart, NPlanEnd, LineM4Start, LineN4Start, LineN4End}, 3);
}

void PlanOfN() {
    H.Line(ThickPen(Purple), NPlanStart, NPlanEnd);
    H.Dots(DotPen, NoBrush, {NPlanStart, NPlanEnd});
    H.Labels(20, Times, Italic, PlanOfNNames);
}

void PlanOfM() {
    H.Line(ThickPen(Teal), MPlan, MPlanEnd);
    H.Dots(DotPen, NoBrush, {MPlan});
    H.Labels(20, Times, Italic, PlanOfMNames);
}

void FrontsOfMN() {
    // m'' and n'' at the heights of 1'' and 2'', the link lines up from m'
    // and n' ending on them.
    const Pt mFront = {P[MPlan].x, P[OneOnM].z}, nFront = {P[NPlanStart].x, P[TwoOnN].z};
    H.Line(EmeraldPen, H.Stored(MPlan), mFront);
    H.Line(EmeraldPen, H.Stored(NPlanStart), nFront);
    F.Line(ThickPen(Teal), mFront, Pt{P[OneOnM].x - MFrontBeforeOne, P[OneOnM].z});
    F.Line(ThickPen(Purple), Pt{P[TwoOnN].x - NFrontBeforeTwo, P[TwoOnN].z},
           Pt{P[TwoOnN].x + NFrontAfterTwo, P[TwoOnN].z});
    H.Dots(DotPen, NoBrush, {MPlan, NPlanStart});
    F.Labels(20, Times, Italic, FrontsOfMNNames);
}

void PointsOneTwoFront() {
    F.Dots(DotPen, NoBrush, {OneOnM, TwoOnN});
    F.Labels(16, Times, Regular, PointsOneTwoFrontNumbers);
}

void PointsOneTwoPlan() {
    TwoViewLink(EmeraldPen, F, H, OneOnM);
    TwoViewLink(EmeraldPen, F, H, TwoOnN);
    H.Line(ThickPen(Purple), NPlanStart, TwoOnN);
    F.Dots(DotPen, NoBrush, {OneOnM, TwoOnN}, 3);
    H.Dots(DotPen, NoBrush, {OneOnM, TwoOnN, NPlanStart}, 3);
    H.Labels(16, Times, Regular, PointsOneTwoPlanNumbers);
}

void PlanOfA() {
    H.Line(ThickPen(DarkBlue), LineAPlanEnd, TwoOnN);
    H.Dots(DotPen, NoBrush, {OneOnM, TwoOnN});
    H.Labels(20, Times, Italic, PlanOfANames);
}

// clang-format off
constexpr StepRoutine DrawingSteps[] = {Given,   PlanesSigmaGamma,   HorizontalsOnPi4,   ImagesOnPi5,   DistancesFromAxis,   PlanOfN,   PlanOfM,   FrontsOfMN,   PointsOneTwoFront,
                             PointsOneTwoPlan,   PlanOfA,
};
// clang-format on
// The drawing stands for seven presses more.
constexpr auto Steps = StepsThenIdlePresses<7>(DrawingSteps);

}  // namespace

void Text14_57Page1() { PrintPage(Page1Text); }
void Text14_57Page2() { PrintPage(Page2Text); }

void Illustration14_57() { RunStep(Steps); }
