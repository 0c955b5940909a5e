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

namespace two_changes14_57 {
CheckedArray<double, PointCount> X{}, Y{}, Z{};
}  // namespace two_changes14_57
using namespace two_changes14_57;

namespace {

// The axis X (design y) and the x the given points are laid out from.
constexpr double AxisY = 160, LeftX = 150;

const Drawing H(DesignUnits, X, Y);
const Drawing F(DesignUnits, X, Z);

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
                                {RunFont::Index, 1, "5", 10}, WithinBlanks(RunFont::Body, "  плоскость")}},
    {485, 485, 167, BlackText, {{RunFont::Symbol, 0, "G (", -2}, WithinBlanks(RunFont::Symbol, " G", -2),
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
    F.Set(LineAFrontEnd, X[LineAFrontStart] + 40 * u, Z[LineAFrontStart] - 30 * u);
    H.Set(Axis14Start, X[LineAFrontEnd] + 15 * u, AxisY + 20 * u);
    H.Set(Axis14End, 10 * u, Y[Axis14Start] + 70 * u);
    H.Set(Axis45Start, X[Axis14Start] + 25 * u, Y[Axis14Start] + 20 * u);
    H.Set(Axis45End, X[Axis14Start] - 5 * u, Y[Axis14End] + 50 * u);
    H.Set(LineA5Start, X[Axis45Start] - 10 * u, Y[Axis45Start] + 60 * u);
    H.Set(LineA5End, X[LineA5Start] + 46 * u, Y[LineA5Start] - 45 * u);
    Select(ThinPen(Black));
    Line(H.At(Pt{X[Axis14End], AxisY}), H.At(Pt{X[LineAFrontEnd] + 20, AxisY}));
    H.Line(Axis14Start, Axis14End);
    H.Line(Axis45Start, Axis45End);
    LabelBar(H.At(LineA5End), 10, 26, -12);
    Select(ThickPen(DarkBlue));
    F.Line(LineAFrontStart, LineAFrontEnd);
    H.Line(LineA5Start, LineA5End);
    SelectTextColour(BlackText);
    Labels(
        20, Times, Italic,
        {{F.X(LineAFrontEnd), F.Y(LineAFrontEnd), 10, -12, "a''"}, {H.X(LineA5End), H.Y(LineA5End), 10, -12, "a''"}});
    const Pt t = H.At(Axis14End), k = H.At(Axis45End), o = H.At(Pt{X[Axis14End], AxisY});
    Labels(22, Symbol, Regular,
           {{o.x, o.y, 7, -25, "P"},
            {o.x, o.y, 7, 2, "P"},
            {t.x, t.y, -5, -35, "P"},
            {t.x, t.y, 27, -20, "P"},
            {k.x, k.y, -23, -30, "P"},
            {k.x, k.y, 12, -20, "P"}});
    Labels(15, Symbol, Regular,
           {{o.x, o.y, 23, -15, "2"},
            {o.x, o.y, 23, 12, "1"},
            {t.x, t.y, 11, -25, "1"},
            {t.x, t.y, 44, -10, "4"},
            {k.x, k.y, -6, -20, "4"},
            {k.x, k.y, 28, -10, "5"}});
    Text14_57Page1();
}

void PlanesSigmaGamma() {
    FrontSlopeA = F.Slope(LineAFrontStart, LineAFrontEnd);
    PlanSlopeA5 = H.Slope(LineA5End, LineA5Start);
    PlanSlopeAxis14 = H.Slope(Axis14Start, Axis14End);
    PlanSlopeAxis45 = H.Slope(Axis45Start, Axis45End);
    X[SigmaOnAxisX] = (AxisY - Z[LineAFrontEnd]) / FrontSlopeA + X[LineAFrontEnd];
    H.Meet(GammaOnAxis45, Axis45End, PlanSlopeAxis45, LineA5Start, PlanSlopeA5);
    PointAlong(H, GammaTraceEnd, GammaOnAxis45, -1 / PlanSlopeAxis45, 30, SmallerX);
    Select(ThickPen(DarkBlue));
    Path({F.At(LineAFrontStart), H.At(Pt{X[SigmaOnAxisX], AxisY}), H.At(Pt{X[SigmaOnAxisX], AxisY + 30})});
    H.Path({LineA5Start, GammaOnAxis45, GammaTraceEnd});
    LabelBar(H.At(GammaOnAxis45), 28, 48, -21);
    const Pt s = H.At(Pt{X[SigmaOnAxisX], AxisY});
    Labels(22, Symbol, Regular, {{s.x, s.y, 13, -44, "S"}, {H.X(GammaOnAxis45), H.Y(GammaOnAxis45), 28, -22, "G"}});
    Labels(20, Times, Italic, {{s.x, s.y, 25, -44, "''"}, {H.X(GammaOnAxis45), H.Y(GammaOnAxis45), 40, -22, "''"}});
    Text14_57Page2();
}

void HorizontalsOnPi4() {
    F.Set(OneOnM, 0.8 * X[LineAFrontStart] + 0.2 * X[LineAFrontEnd], 0.8 * Z[LineAFrontStart] + 0.2 * Z[LineAFrontEnd]);
    F.Set(TwoOnN, 0.31 * X[LineAFrontStart] + 0.69 * X[LineAFrontEnd],
          0.31 * Z[LineAFrontStart] + 0.69 * Z[LineAFrontEnd]);
    Lerp(H, FootOnAxis14, Axis14Start, Axis14End, 0.2);
    PointAlong(H, LineM4Start, FootOnAxis14, -1 / PlanSlopeAxis14, Z[OneOnM] - AxisY, LargerX);
    PointAlong(H, LineM4End, LineM4Start, PlanSlopeAxis14, 70, SmallerX);
    PointAlong(H, LineN4Start, FootOnAxis14, -1 / PlanSlopeAxis14, Z[TwoOnN] - AxisY, LargerX);
    PointAlong(H, LineN4End, LineN4Start, PlanSlopeAxis14, 80, SmallerX);
    H.Line(ThickPen(Teal), LineM4Start, LineM4End);
    H.Line(ThickPen(Purple), LineN4Start, LineN4End);
    Dots(ThinPen(DarkBlue), NoBrush, {H.At(LineM4Start), H.At(LineN4Start), H.At(LineN4End)});
    LabelBar(H.At(LineM4Start), -43, -26, 3);
    LabelBar(H.At(LineN4Start), -42, -25, 3);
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
    Dots(ThinPen(DarkBlue), NoBrush,
         {H.At(M5), H.At(N5Start), H.At(N5End), H.At(LineM4Start), H.At(LineN4Start), H.At(LineN4End)});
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
    Dots(ThinPen(DarkBlue), NoBrush,
         {H.At(MPlan), H.At(NPlanStart), H.At(NPlanEnd), H.At(LineM4Start), H.At(LineN4Start), H.At(LineN4End)}, 3);
}

void PlanOfN() {
    H.Line(ThickPen(Purple), NPlanStart, NPlanEnd);
    Dots(ThinPen(DarkBlue), NoBrush, {H.At(NPlanStart), H.At(NPlanEnd)});
    H.Labels(20, Times, Italic, {{NPlanStart, -17, 30, "n'"}});
}

void PlanOfM() {
    PlanSlopeN = H.Slope(NPlanEnd, NPlanStart);
    PointAlong(H, MPlanEnd, MPlan, PlanSlopeN, 90, SmallerX);
    H.Line(ThickPen(Teal), MPlan, MPlanEnd);
    Dots(ThinPen(DarkBlue), NoBrush, {H.At(MPlan)});
    H.Labels(20, Times, Italic, {{MPlan, -24, -4, "m'"}});
}

void FrontsOfMN() {
    Select(EmeraldPen);
    Line(H.At(MPlan), F.XOfYOf(MPlan, OneOnM));
    Line(H.At(NPlanStart), F.XOfYOf(NPlanStart, TwoOnN));
    Line(ThickPen(Teal), F.XOfYOf(MPlan, OneOnM), F.At(Pt{X[OneOnM] - 60, Z[OneOnM]}));
    Line(ThickPen(Purple), F.At(Pt{X[TwoOnN] - 70, Z[TwoOnN]}), F.At(Pt{X[TwoOnN] + 30, Z[TwoOnN]}));
    Dots(ThinPen(DarkBlue), NoBrush, {H.At(MPlan), H.At(NPlanStart)});
    F.Labels(20, Times, Italic, {{OneOnM, -55, -22, "m''"}, {TwoOnN, -65, -22, "n''"}});
}

void PointsOneTwoFront() {
    Dots(ThinPen(DarkBlue), NoBrush, {F.At(OneOnM), F.At(TwoOnN)});
    F.Labels(16, Times, Regular, {{OneOnM, -6, -19, "1''"}, {TwoOnN, -6, -19, "2''"}});
}

void PointsOneTwoPlan() {
    Y[OneOnM] = (X[OneOnM] - X[MPlan]) * PlanSlopeN + Y[MPlan];
    Y[TwoOnN] = (X[TwoOnN] - X[NPlanStart]) * PlanSlopeN + Y[NPlanStart];
    Select(EmeraldPen);
    Line(F.At(OneOnM), H.At(OneOnM));
    Line(F.At(TwoOnN), H.At(TwoOnN));
    H.Line(ThickPen(Purple), NPlanStart, TwoOnN);
    Dots(ThinPen(DarkBlue), NoBrush, {F.At(OneOnM), F.At(TwoOnN), H.At(OneOnM), H.At(TwoOnN), H.At(NPlanStart)}, 3);
    H.Labels(16, Times, Regular, {{OneOnM, -13, -17, "1'"}, {TwoOnN, 6, -5, "2'"}});
}

void PlanOfA() {
    Lerp(H, LineAPlanEnd, TwoOnN, OneOnM, 2.5);
    H.Line(ThickPen(DarkBlue), LineAPlanEnd, TwoOnN);
    Dots(ThinPen(DarkBlue), NoBrush, {H.At(OneOnM), H.At(TwoOnN)});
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
