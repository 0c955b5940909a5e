// 14.57: the horizontal projection of the line a from a'' and its
// projection on Pi5, reached by two changes of plane.  a is the line of the
// frontally projecting plane Sigma through a'' and of the plane Gamma that
// projects onto Pi5 through its projection there; two horizontals m, n of
// Gamma, carried through Pi4 and Pi5 and back, give m' || n', on which 1'
// and 2' of a lie.
#include "chapters/ch14/ch14_38.h"

#include <cmath>

#include "kit/space.h"
#include "chapters/ch14/frame.h"
#include "kit/drawing.h"
#include "kit/space.h"

namespace two_changes14_57 {
PointTable<PointCount> P;
}  // namespace two_changes14_57
using namespace two_changes14_57;

namespace {

// The axis X (design y) and the x the given points are laid out from.
constexpr double AxisY = 160, LeftX = 150;

const View H(DesignUnits, P, Projection::Plan);
const View F(DesignUnits, P, Projection::Front);

// The distances from X45 on Pi5 that are laid off from X14 in the plan; a
// slope is that of its line in the plan (Plan, Pi4 and Pi5 included) or the
// frontal view (Front).
double DistanceM5;
double DistanceN5Start;
double DistanceN5End;
double FrontSlopeA;
double PlanSlopeA5;
double PlanSlopeAxis14;
double PlanSlopeAxis45;
double PlanSlopeN;  // n', and m' parallel to it

constexpr int StepCount = 18;


// clang-format off
const SetLine Page1[] = {
    {470, 470, 10, BlackText, {{RunFont::Body, 0, "Задача:", 0, GivenBlue},
                               WithinBlanks(RunFont::Body, " Найти  горизонтальную  проек-")}},
    {480, 480, 30, BlackText, {{RunFont::Body, 0, "цию  прямой  "}, WithinBlanks(RunFont::Italic, "a.", 0, GivenBlue)}},
};
// clang-format on

// clang-format off
const SetLine Page2[] = {
    {500, 500, 65, BlackText, {{RunFont::Body, 0, "Недостающие  проекции  прямой  "},
                               WithinBlanks(RunFont::Italic, "a")}},
    {485, 485, 85, BlackText, {{RunFont::Body, 0, "можно  найти,  проведя  через  неё"}}},
    {485, 485, 105, BlackText, {{RunFont::Body, 0, "две  плоскости:  фронтально  проеци-"}}},
    {485, 485, 125, BlackText, {{RunFont::Body, 0, "рующую  "}, WithinBlanks(RunFont::Symbol, "S (S", -2),
                                {RunFont::Italic, 1, "''"}, WithinBlanks(RunFont::Italic, "  =  a''"),
                                {RunFont::Symbol, 1, ")", -2}, WithinBlanks(RunFont::Body, "  и  проецирую-")}},
    {485, 485, 145, BlackText, {{RunFont::Body, 0, "щую  относительно  "}, WithinBlanks(RunFont::Symbol, "P", -2),
                                {RunFont::Index, 1, "5", PlaneIndexDrop}, WithinBlanks(RunFont::Body, "  плоскость")}},
    {485, 485, 167, BlackText, {{RunFont::Symbol, 0, "G (", -2}, {RunFont::Symbol, 1, "G", -2},
                                {RunFont::Italic, 1, "''"}, BarOverRuns(2, 0, 0),
                                WithinBlanks(RunFont::Italic, "  =  "), WithinBlanks(RunFont::Italic, "a''"),
                                BarOverRuns(1, 0, 0), {RunFont::Symbol, 1, ")", -2},
                                {RunFont::Body, 1, ".  Нахождение  недоста-"}}},
    {485, 485, 187, BlackText, {{RunFont::Body, 0, "ющих  проекций  сводится  к  построе-"}}},
    {485, 485, 207, BlackText, {{RunFont::Body, 0, "нию  линии  их  пересечения,  для"}}},
    {485, 485, 227, BlackText, {{RunFont::Body, 0, "чего  используются  прямые"}}},
    {485, 485, 247, BlackText, {{RunFont::Italic, 0, "m, n"}, WithinBlanks(RunFont::Symbol, " М G", -2),
                                {RunFont::Italic, 1, ",  m || n."}}},
};
// clang-format on

// The statement ends in its separator, drawn to the window's edge.
const PageDescription Page1Text = {.height = Ch14Body,
                                   .colour = BlackText,
                                   .lines = {},
                                   .setsTextFontHeight = true,
                                   .rule = StatementRule(470, 57),
                                   .setLines = Page1};
MORLIN_PAGE("14.57", Page1Text);

const PageDescription Page2Text = {.height = Ch14Body,
                                   .colour = BlackText,
                                   .lines = {},
                                   .setsTextFontHeight = true,
                                   .setLines = Page2};
MORLIN_PAGE("14.57", Page2Text);

void Given() {
    SetCaption("    14.57  Найти  горизонтальную  проекцию  прямой");
    const double u = 2.8;  // design units per unit of the construction
    F.Set(LineAFrontStart, LeftX, AxisY - 15 * u);
    F.Set(LineAFrontEnd, P[LineAFrontStart].x + 40 * u, P[LineAFrontStart].z - 30 * u);
    H.Set(Axis14Start, P[LineAFrontEnd].x + 15 * u, AxisY + 20 * u);
    H.Set(Axis14End, 10 * u, P[Axis14Start].y + 70 * u);
    H.Set(Axis45Start, P[Axis14Start].x + 25 * u, P[Axis14Start].y + 20 * u);
    H.Set(Axis45End, P[Axis14Start].x - 5 * u, P[Axis14End].y + 50 * u);
    H.Set(LineA5Start, P[Axis45Start].x - 10 * u, P[Axis45Start].y + 60 * u);
    H.Set(LineA5End, P[LineA5Start].x + 46 * u, P[LineA5Start].y - 45 * u);
    Select(ThinPen(Black));
    H.Line(Pt{P[Axis14End].x, AxisY}, Pt{P[LineAFrontEnd].x + 20, AxisY});
    H.Line(Axis14Start, Axis14End);
    H.Line(Axis45Start, Axis45End);
    H.LabelBar(LineA5End, 10, 26, -12);
    Select(ThickPen(DarkBlue));
    F.Line(LineAFrontStart, LineAFrontEnd);
    H.Line(LineA5Start, LineA5End);
    SelectTextColour(BlackText);
    F.Labels(20, Times, Italic, {{LineAFrontEnd, 10, -12, "a''"}});
    H.Labels(20, Times, Italic, {{LineA5End, 10, -12, "a''"}});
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
    FrontSlopeA = F.Slope(LineAFrontStart, LineAFrontEnd);
    PlanSlopeA5 = H.Slope(LineA5End, LineA5Start);
    PlanSlopeAxis14 = H.Slope(Axis14Start, Axis14End);
    PlanSlopeAxis45 = H.Slope(Axis45Start, Axis45End);
    P[SigmaOnAxisX].x = (AxisY - P[LineAFrontEnd].z) / FrontSlopeA + P[LineAFrontEnd].x;
    H.Meet(GammaOnAxis45, Axis45End, PlanSlopeAxis45, LineA5Start, PlanSlopeA5);
    PointAlong(H, GammaTraceEnd, GammaOnAxis45, -1 / PlanSlopeAxis45, 30, SmallerX);
    Select(ThickPen(DarkBlue));
    const Pt s = {P[SigmaOnAxisX].x, AxisY};  // Σ'' meets the axis X, Σ' runs down from there
    F.Path({F.Stored(LineAFrontStart), s, Pt{P[SigmaOnAxisX].x, AxisY + 30}});
    H.Path({LineA5Start, GammaOnAxis45, GammaTraceEnd});
    H.LabelBar(GammaOnAxis45, 28, 48, -21);
    H.Labels(22, Symbol, Regular, {{s, 13, -44, "S"}, {H.Stored(GammaOnAxis45), 28, -22, "G"}});
    H.Labels(20, Times, Italic, {{s, 25, -44, "''"}, {H.Stored(GammaOnAxis45), 40, -22, "''"}});
    Text14_57Page2();
}

void HorizontalsOnPi4() {
    F.Set(OneOnM, 0.8 * P[LineAFrontStart].x + 0.2 * P[LineAFrontEnd].x,
          0.8 * P[LineAFrontStart].z + 0.2 * P[LineAFrontEnd].z);
    F.Set(TwoOnN, 0.31 * P[LineAFrontStart].x + 0.69 * P[LineAFrontEnd].x,
          0.31 * P[LineAFrontStart].z + 0.69 * P[LineAFrontEnd].z);
    Lerp(H, FootOnAxis14, Axis14Start, Axis14End, 0.2);
    PointAlong(H, LineM4Start, FootOnAxis14, -1 / PlanSlopeAxis14, P[OneOnM].z - AxisY, LargerX);
    PointAlong(H, LineM4End, LineM4Start, PlanSlopeAxis14, 70, SmallerX);
    PointAlong(H, LineN4Start, FootOnAxis14, -1 / PlanSlopeAxis14, P[TwoOnN].z - AxisY, LargerX);
    PointAlong(H, LineN4End, LineN4Start, PlanSlopeAxis14, 80, SmallerX);
    H.Line(ThickPen(Teal), LineM4Start, LineM4End);
    H.Line(ThickPen(Purple), LineN4Start, LineN4End);
    H.Dots(ThinPen(DarkBlue), NoBrush, {LineM4Start, LineN4Start, LineN4End});
    H.LabelBar(LineM4Start, -43, -26, 3);
    H.LabelBar(LineN4Start, -42, -25, 3);
    H.Labels(20, Times, Italic, {{LineM4Start, -43, 2, "m''"}, {LineN4Start, -42, 2, "n''"}});
}

void ImagesOnPi5() {
    const int from[] = {LineM4Start, LineN4Start, LineN4End};
    for (int i = 0; i < 3; ++i) {
        const int p = from[i], foot = M4FootOnAxis45 + 2 * i, image = M5 + 2 * i;
        H.Meet(foot, p, -1 / PlanSlopeAxis45, Axis45End, PlanSlopeAxis45);
        H.Meet(image, p, -1 / PlanSlopeAxis45, LineA5Start, PlanSlopeA5);
        H.Line(EmeraldPen, p, foot);
        H.Line(ThickPen(Green), foot, image);
    }
    H.Dots(ThinPen(DarkBlue), NoBrush, {M5, N5Start, N5End, LineM4Start, LineN4Start, LineN4End});
}

void DistancesFromAxis() {
    DistanceM5 = Distance(H, M4FootOnAxis45, M5);
    DistanceN5Start = Distance(H, N4StartFootOnAxis45, N5Start);
    DistanceN5End = Distance(H, N4EndFootOnAxis45, N5End);
    PointAlong(H, MPlan, FootOnAxis14, -1 / PlanSlopeAxis14, DistanceM5, SmallerX);
    PointAlong(H, NPlanStart, FootOnAxis14, -1 / PlanSlopeAxis14, DistanceN5Start, SmallerX);
    H.Meet(N4EndFootOnAxis14, LineN4End, -1 / PlanSlopeAxis14, Axis14End, PlanSlopeAxis14);
    PointAlong(H, NPlanEnd, N4EndFootOnAxis14, -1 / PlanSlopeAxis14, DistanceN5End, SmallerX);
    Select(EmeraldPen);
    H.Line(LineN4Start, FootOnAxis14);
    H.Line(LineN4End, N4EndFootOnAxis14);
    Select(ThickPen(Green));
    H.Line(FootOnAxis14, MPlan);
    H.Line(N4EndFootOnAxis14, NPlanEnd);
    H.Dots(ThinPen(DarkBlue), NoBrush, {MPlan, NPlanStart, NPlanEnd, LineM4Start, LineN4Start, LineN4End}, 3);
}

void PlanOfN() {
    H.Line(ThickPen(Purple), NPlanStart, NPlanEnd);
    H.Dots(ThinPen(DarkBlue), NoBrush, {NPlanStart, NPlanEnd});
    H.Labels(20, Times, Italic, {{NPlanStart, -17, 30, "n'"}});
}

void PlanOfM() {
    PlanSlopeN = H.Slope(NPlanEnd, NPlanStart);
    PointAlong(H, MPlanEnd, MPlan, PlanSlopeN, 90, SmallerX);
    H.Line(ThickPen(Teal), MPlan, MPlanEnd);
    H.Dots(ThinPen(DarkBlue), NoBrush, {MPlan});
    H.Labels(20, Times, Italic, {{MPlan, -24, -4, "m'"}});
}

void FrontsOfMN() {
    Select(EmeraldPen);
    // m'' and n'' at the heights of 1'' and 2'', the link lines up from m'
    // and n' ending on them.
    const Pt mFront = {P[MPlan].x, P[OneOnM].z}, nFront = {P[NPlanStart].x, P[TwoOnN].z};
    H.Line(H.Stored(MPlan), mFront);
    H.Line(H.Stored(NPlanStart), nFront);
    F.Line(ThickPen(Teal), mFront, Pt{P[OneOnM].x - 60, P[OneOnM].z});
    F.Line(ThickPen(Purple), Pt{P[TwoOnN].x - 70, P[TwoOnN].z}, Pt{P[TwoOnN].x + 30, P[TwoOnN].z});
    H.Dots(ThinPen(DarkBlue), NoBrush, {MPlan, NPlanStart});
    F.Labels(20, Times, Italic, {{OneOnM, -55, -22, "m''"}, {TwoOnN, -65, -22, "n''"}});
}

void PointsOneTwoFront() {
    F.Dots(ThinPen(DarkBlue), NoBrush, {OneOnM, TwoOnN});
    F.Labels(16, Times, Regular, {{OneOnM, -6, -19, "1''"}, {TwoOnN, -6, -19, "2''"}});
}

void PointsOneTwoPlan() {
    P[OneOnM].y = (P[OneOnM].x - P[MPlan].x) * PlanSlopeN + P[MPlan].y;
    P[TwoOnN].y = (P[TwoOnN].x - P[NPlanStart].x) * PlanSlopeN + P[NPlanStart].y;
    Select(EmeraldPen);
    TwoViewLink(F, H, OneOnM);
    TwoViewLink(F, H, TwoOnN);
    H.Line(ThickPen(Purple), NPlanStart, TwoOnN);
    F.Dots(ThinPen(DarkBlue), NoBrush, {OneOnM, TwoOnN}, 3);
    H.Dots({OneOnM, TwoOnN, NPlanStart}, 3);
    H.Labels(16, Times, Regular, {{OneOnM, -13, -17, "1'"}, {TwoOnN, 6, -5, "2'"}});
}

void PlanOfA() {
    Lerp(H, LineAPlanEnd, TwoOnN, OneOnM, 2.5);
    H.Line(ThickPen(DarkBlue), LineAPlanEnd, TwoOnN);
    H.Dots(ThinPen(DarkBlue), NoBrush, {OneOnM, TwoOnN});
    H.Labels(20, Times, Italic, {{LineAPlanEnd, 5, -40, "a'"}});
}

// Steps 11 to 17 draw nothing: the presses only count up to the step count.
// clang-format off
const StepRoutine Steps[] = {Given,   PlanesSigmaGamma,   HorizontalsOnPi4,   ImagesOnPi5,   DistancesFromAxis,   PlanOfN,   PlanOfM,   FrontsOfMN,   PointsOneTwoFront,
                             PointsOneTwoPlan,   PlanOfA,  nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
// clang-format on
static_assert(sizeof Steps / sizeof Steps[0] == StepCount);

}  // namespace

void Text14_57Page1() { PrintPage(Page1Text); }
void Text14_57Page2() { PrintPage(Page2Text); }

void Illustration14_57() { RunStep(Steps); }
