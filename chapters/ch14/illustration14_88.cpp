// 14.88: the frontal projection of the segment NA perpendicular to a plane
// tangent to the cone Ф.  The tangent plane touches the cone along a
// generator k whose plan lies on N'A'; it is given by k, the horizontal h
// tangent to the base at the foot 1 of k and the frontal f through S, and
// N''A'' is perpendicular to f''.
//
// Each point of the table P: its x, y (the y of its plan) and z (that of its
// frontal view), in design units.
#include "chapters/ch14/ch14_79.h"
#include "chapters/ch14/frame.h"

namespace {

using namespace cone_horizontal_point;

// ------------------------------------------------------------- givens
// The cone Ф: its base on the axis x at AxisY, its left end on the line
// LeftX, BaseRadius units of Unit design units, the plan's centre line
// PlanAxisGap units below the base's plan; its apex S 1.5 radii high.  A'
// lies ABeyond units right of the base and ABelow below the centre line;
// N' at NShare of the way from S' to A', N'' NHeight radii high.  h' runs
// from 1' HBack and HOn design units each way.
constexpr double AxisY = 220, LeftX = 50, Unit = 6.7;
constexpr double Radius = 18 * Unit;
constexpr double PlanAxisY = AxisY + Radius + 4 * Unit;  // the plan's centre line
constexpr double ApexHeight = 1.5, ABeyond = 2 * Unit, ABelow = 8 * Unit, NShare = 0.44, NHeight = 0.95;
constexpr double HBack = 80, HOn = 190;
// The cone's axis runs AxisPast beyond S'' and the plan's circle, the
// plan's centre line CentreLinePast beyond the base.
constexpr double AxisPast = 2, CentreLinePast = 10;
// The white box that clears N'''s first name for f'''s stroke, its sides
// from N'', the stroke StrokeRun long.
const BoxSides NNameBox = {11, -8, 33, 12};
constexpr double StrokeRun = 50;

PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan);
const View front(DesignUnits, P, Projection::Front);

// N'A' through S', and f'' = S''2''.
double PlanSlopeNA() { return plan.Slope(S, A); }
double FrontSlopeF() { return front.Slope(Two, S); }

// --------------------------------------------------------------- pages
// clang-format off
const SetLine Page1Runs[] = {
    {470, 10, GivenBlue, {{RunFont::Body, 0, "Задача:"},
                          WithinBlanks(RunFont::Body, " Найти  вторую  проекцию  от-", 0, BlackText)}},
    {480, 30, BlackText, {{RunFont::Body, 0, "резка"}, WithinBlanks(RunFont::Italic, " NA", 0, GivenBlue),
                          {RunFont::Body, 1, ",  если"}, WithinBlanks(RunFont::Italic, " NA", 0, GivenBlue),
                          WithinBlanks(RunFont::Body, " – перпендикуляр")}},
    {480, 50, BlackText, {{RunFont::Body, 0, "к  плоскости,  касательной  к  данно-"}}},
    {480, 70, BlackText, {{RunFont::Body, 0, "му  конусу"}, WithinBlanks(RunFont::Body, " Ф.", 0, GivenBlue)}},
};
// clang-format on
const PageDescription Page1 = ProblemPage(Page1Runs, {.rule = StatementRule(470, 97)});
MORLIN_PAGE("14.88", Page1);

// Σ, ⊂ and ⊥ in the Symbol face, one unit higher.
// clang-format off
const SetLine Page2Runs[] = {
    {500, 100, BlackText, {{RunFont::Body, 0, "Если  прямая"}, WithinBlanks(RunFont::Italic, " NA"),
                           WithinBlanks(RunFont::Body, " перпендикуляр-")}},
    {480, 120, BlackText, {{RunFont::Body, 0, "на  касательной к конусу  плоскости,"}}},
    {480, 140, BlackText, {{RunFont::Body, 0, "то эта плоскость касается  конуса  по"}}},
    {480, 160, BlackText, {{RunFont::Body, 0, "образующей"}, WithinBlanks(RunFont::Italic, " k"),
                           {RunFont::Body, 1, ",  горизонтальная про-"}}},
    {480, 180, BlackText, {{RunFont::Body, 0, "екция которой совпадает с"},
                           WithinBlanks(RunFont::Italic, " N'A'.")}},
    {500, 200, BlackText, {{RunFont::Body, 0, "Построим  касательную плоскость"}}},
    {480, 220, BlackText, {{RunFont::Symbol, 0, "S (", -1}, {RunFont::Italic, 1, "k,  h"},
                           {RunFont::Symbol, 1, ")", -1}, {RunFont::Body, 1, ".  Проведём фронталь"},
                           WithinBlanks(RunFont::Italic, " f"), WithinBlanks(RunFont::Symbol, " М S,", -1)}},
    {480, 240, BlackText, {{RunFont::Body, 0, "тогда"}, WithinBlanks(RunFont::Italic, " N''A''"),
                           WithinBlanks(RunFont::Symbol, " ^", -1), WithinBlanks(RunFont::Italic, " f''.")}},
};
// clang-format on
const PageDescription Page2 = ProblemPage(Page2Runs, {.runStyle = RunStyle{.sign = 22}});
MORLIN_PAGE("14.88", Page2);

// --------------------------------------------------------- construction
// Every point from the givens, in the order the steps show them.
void Construct() {
    P[BaseLeft] = {LeftX, PlanAxisY, AxisY};
    P[BaseRight] = {LeftX + 2 * Radius, PlanAxisY, AxisY};
    P[S] = {LeftX + Radius, PlanAxisY, AxisY - ApexHeight * Radius};
    plan.Set(A, P[S].x + Radius + ABeyond, PlanAxisY + Radius + ABelow);
    plan.PointAt(N, S, A, NShare);
    P[N].z = AxisY - NHeight * Radius;

    // The generator k on N'A' through S', its foot 1 on the base, and the
    // horizontal h tangent to the base there.
    const double planSlopeNA = PlanSlopeNA();
    plan.Set(One, PointAlong(plan.Stored(S), planSlopeNA, Radius, LargerX));
    P[One].z = AxisY;
    plan.Set(HStart, PointAlong(plan.Stored(One), -1 / planSlopeNA, HBack, SmallerX));
    plan.Set(HEnd, PointAlong(plan.Stored(One), -1 / planSlopeNA, HOn, LargerX));
    for (int end : {HStart, HEnd}) P[end].z = AxisY;

    // The frontal f through S meets h at 2; A'' on the perpendicular from
    // N'' to f''.
    plan.Meet(Two, One, -1 / planSlopeNA, S, 0);
    P[Two].z = AxisY;
    const double frontSlopeF = FrontSlopeF();
    front.PointAtX(A, N, -1 / frontSlopeF, P[A].x);
    front.Meet(FootOnF, S, frontSlopeF, N, -1 / frontSlopeF);
}

// The points' names, a table for each view of a step that names them.
constexpr TableLabel GivenFrontNames[] = {{N, 13, -8, "N''"}, {S, -7, -22, "S''"}};
constexpr TableLabel GivenPlanNames[] = {{N, -16, 4, "N'"}, {S, 7, -22, "S'"}, {A, 10, -12, "A'"}};
constexpr TableLabel GivenFrontNames2[] = {{BaseLeft, 30, -97, "Ф''"}};
constexpr TableLabel GeneratorKNames[] = {{S, 20, 48, "k'"}};
constexpr TableLabel GeneratorKNumbers[] = {{One, -7, 6, "1'"}};
constexpr TableLabel TangentHorizontalNames[] = {{HEnd, -60, 50, "h'"}};
constexpr TableLabel FrontOfGeneratorNames[] = {{HEnd, -5, 3, "h''"}, {S, 25, 113, "k''"}};
constexpr TableLabel FrontOfGeneratorNumbers[] = {{One, 7, 3, "1''"}};
constexpr TableLabel FrontalThroughSNumbers[] = {{Two, -3, 3, "2'"}};
constexpr TableLabel FrontOfFrontalNames[] = {{Two, -20, -50, "f''"}, {N, 32, -20, "N''"}};
constexpr TableLabel FrontOfFrontalNumbers[] = {{Two, -2, -20, "2''"}};
constexpr TableLabel FootANames[] = {{A, 10, -12, "A''"}};

// ------------------------------------------------------------- steps
void Given() {
    Construct();
    SetCaption("    14.88  Нормаль  к  конусу");
    front.Path(EdgePen, {BaseLeft, BaseRight, S, BaseLeft});
    plan.Circle(S, Radius);
    plan.Line(N, A);
    LineBetweenViews(AxisPen, front, front.Stored(S) - Pt{0, AxisPast}, plan,
                     plan.Stored(S) + Pt{0, Radius + AxisPast});
    plan.Line(AxisPen, plan.Stored(BaseLeft) - Pt{CentreLinePast, 0}, plan.Stored(BaseRight) + Pt{CentreLinePast, 0});
    plan.Line(MarkPen, N, S);
    plan.Dots(MarkPen, ColorBrush(White), {A, N});
    front.Dots(MarkPen, ColorBrush(White), {N});
    plan.Dots(MarkPen, ColorBrush(White), {S});
    front.Dots(MarkPen, ColorBrush(White), {S});
    SelectTextColour(BlackText);
    front.Labels(20, Times, Italic, GivenFrontNames);
    plan.Labels(20, Times, Italic, GivenPlanNames);
    front.Labels(20, Times, Regular, GivenFrontNames2);
    plan.Labels(20, Times, Regular, {{BaseLeft, 30, Radius - 24, "Ф'"}});
    Text14_88Page1();
}

// The generator k: its plan lies on N'A' through S'.
void GeneratorK() {
    plan.Line(AuxPen, S, N);
    plan.Dots(MarkPen, ColorBrush(White), {S, One, N});
    plan.Labels(20, Times, Italic, GeneratorKNames);
    plan.Labels(16, Times, Regular, GeneratorKNumbers);
    Text14_88Page2();
}

// The horizontal h tangent to the base at 1'.
void TangentHorizontal() {
    const double slopeNA = PlanSlopeNA();
    plan.RightAngleSign(SignOnRoots{plan.Stored(One), -1 / slopeNA, slopeNA, 13, {LargerX, LargerX, LargerX}}, 2);
    plan.Line(AuxPen, HStart, HEnd);
    plan.Dots(MarkPen, ColorBrush(White), {One});
    plan.Labels(20, Times, Italic, TangentHorizontalNames);
}

void FrontOfGenerator() {
    TwoViewLink(LinkPen, plan, front, One);
    front.Line(AuxPen, S, One);
    front.Line(AuxPen, One, HEnd);
    plan.Dots(MarkPen, ColorBrush(White), {One});
    front.Dots(MarkPen, ColorBrush(White), {One});
    front.Labels(20, Times, Italic, FrontOfGeneratorNames);
    front.Labels(16, Times, Regular, FrontOfGeneratorNumbers);
}

// The frontal f through S, meeting h' in 2'.
void FrontalThroughS() {
    plan.Line(AuxPen, plan.Stored(S), Pt{P[HEnd].x, PlanAxisY});
    plan.Dots(MarkPen, ColorBrush(White), {Two, S});
    plan.Labels(20, Times, Italic, {{Pt{P[One].x, PlanAxisY}, 10, 3, "f'"}});
    plan.Labels(16, Times, Regular, FrontalThroughSNumbers);
}

// f'': the label of N'' moves above the new stroke from N''.
void FrontOfFrontal() {
    front.WhiteBox(N, NNameBox);
    TwoViewLink(LinkPen, plan, front, Two);
    front.Line(AuxPen, S, Two);
    front.Line(SignPen, front.Stored(N), front.Stored(N) + Pt{StrokeRun, 0});
    plan.Dots(MarkPen, ColorBrush(White), {Two});
    front.Dots(MarkPen, ColorBrush(White), {Two, N, S});
    front.Labels(20, Times, Italic, FrontOfFrontalNames);
    front.Labels(16, Times, Regular, FrontOfFrontalNumbers);
}

// A'' on the perpendicular from N'' to f''.
void FootA() {
    const double slopeF = FrontSlopeF();
    front.RightAngleSign(SignOnRoots{front.Stored(FootOnF), -1 / slopeF, slopeF, 13, {LargerX, SmallerX, SmallerX}}, 2);
    TwoViewLink(LinkPen, plan, front, A);
    front.Line(EdgePen, N, A);
    front.Dots(MarkPen, ColorBrush(White), {N, A});
    plan.Dots(MarkPen, ColorBrush(White), {A});
    front.Labels(20, Times, Italic, FootANames);
}

const StepRoutine Steps[] = {Given,          GeneratorK, TangentHorizontal, FrontOfGenerator, FrontalThroughS,
                             FrontOfFrontal, FootA};

}  // namespace

cone_horizontal_point::Findings cone_horizontal_point::Found() { return {Radius, PlanAxisY}; }

void Text14_88Page1() { PrintPage(Page1); }
void Text14_88Page2() { PrintPage(Page2); }

void Illustration14_88() { RunStep(Steps); }

ProblemPoints cone_horizontal_point::Points() { return {P.Xs(), P.Ys(), P.Zs()}; }
