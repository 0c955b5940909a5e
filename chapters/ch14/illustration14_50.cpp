// 14.50: the point K of the line a equidistant from the horizontally
// projecting plane Sigma and the frontally projecting plane Gamma.  K lies
// on a bisector plane Omega of their dihedral angle, the plane through
// m = Sigma x Gamma and n = Sigma1 x Gamma1, Sigma1 and Gamma1 parallel to
// them at one distance; the frontally projecting plane Lambda through a
// cuts Omega in k, and k meets a in K.
#include "chapters/ch14/ch14_38.h"

#include "kit/space.h"
#include "chapters/ch14/frame.h"
#include "kit/drawing.h"

namespace {

// ------------------------------------------------------------- givens
// The design y the given points' heights (up) and depths (down) are
// measured from, the x they are laid out from, the design units of a unit of
// the construction.  The traces Σ' and Γ'' and the line a, in units from
// there (x, depth, height down) and from their starts.
constexpr double GroundY = 350, LeftX = 70, Unit = 2.4;
constexpr Pt3 SigmaFromGround = {-10, 30, 0}, SigmaStartToEnd = {80, 40, 0};
constexpr Pt3 GammaFromGround = {15, 0, -40}, GammaStartToEnd = {60, 0, -90};
constexpr Pt3 AFromGround = {40, 60, -60}, AStartToEnd = {70, -50, -15};
// Σ1 and Γ1 parallel to Σ and Γ at the distance Offset, drawn this far; the
// distance marks at shares of Γ'' from its end and of Σ' from its start; Λ''
// past Γ''; k' drawn past 1' and K' by shares of 1'K'.
constexpr double Offset = 60, ReachPlan = 220, ReachFront = 250;
constexpr double ShareOfGammaMark = 0.25, ShareOfSigmaMark = 0.8;
constexpr double LambdaPastGamma = 20, KReach = 1.5;


// The traces Σ' (= m') and Γ'' (= m''), the line a; the end of Λ'' drawn on
// past a''; 1 and 2, where Λ meets m and n, and K; the traces Σ1' and Γ1'';
// the distance marks between Γ'' and Γ1'' and between Σ' and Σ1' (their
// ends and the midpoints where they are ticked); the ends of k'.
// clang-format off
enum : int { SigmaStart, SigmaEnd, GammaStart, GammaEnd, LineAStart, LineAEnd, LambdaEnd, One, Two, K,
             Sigma1Start, Sigma1End, Gamma1Start, Gamma1End, GammaMarkFrom, GammaMarkTo, GammaMarkMid,
             SigmaMarkFrom, SigmaMarkTo, SigmaMarkMid, KStart, KEnd, PointCount };
// clang-format on

PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan);
const View front(DesignUnits, P, Projection::Front);

// Measures the steps read off the table.
double FrontSlopeGamma() { return front.Slope(GammaStart, GammaEnd); }  // Γ''
double PlanSlopeSigma() { return plan.Slope(SigmaStart, SigmaEnd); }    // Σ'

// clang-format off
const SetLine Page1[] = {
    {440, 10, BlackText, {{RunFont::Body, 0, "Задача:", 0, GivenBlue},
                          WithinBlanks(RunFont::Body, " На  прямой  "),
                          WithinBlanks(RunFont::Italic, "a", 0, GivenBlue),
                          WithinBlanks(RunFont::Body, "  найти  точку,  равно-")}},
    {450, 30, BlackText, {{RunFont::Body, 0, "удалённую  от  плоскостей  "},
                          WithinBlanks(RunFont::Symbol, "S", -2, GivenBlue), WithinBlanks(RunFont::Body, "  и  "),
                          WithinBlanks(RunFont::Symbol, "G.", -2, GivenBlue)}},
    {480, 50, BlackText, {{RunFont::Body, 0, "Сколько  возможно  решений?"}}},
};
// clang-format on

// clang-format off
const SetLine Page2[] = {
    {478, 80, BlackText, {{RunFont::Body, 0, "Искомая  точка  –  точка  пересечения"}}},
    {450, 100, BlackText, {{RunFont::Body, 0, "прямой  "}, WithinBlanks(RunFont::Italic, "a"),
                           WithinBlanks(RunFont::Body, "  с  биссекторной  плоскостью")}},
    {450, 120, BlackText, {{RunFont::Body, 0, "двугранного  угла  между  "},
                           WithinBlanks(RunFont::Symbol, "S", -2), WithinBlanks(RunFont::Body, "  и  "),
                           WithinBlanks(RunFont::Symbol, "G", -2), {RunFont::Body, 1, "."}}},
    {450, 145, BlackText, {{RunFont::Body, 0, "1)  "}, WithinBlanks(RunFont::Italic, "m"),
                           WithinBlanks(RunFont::Symbol, " = S З G", -2), WithinBlanks(RunFont::Italic, "  (m' ="),
                           WithinBlanks(RunFont::Symbol, " S", -2), {RunFont::Italic, 1, "',  m'' ="},
                           WithinBlanks(RunFont::Symbol, " G", -2), {RunFont::Italic, 1, "'')"}}},
    {450, 170, BlackText, {{RunFont::Body, 0, "2)  "}, WithinBlanks(RunFont::Symbol, "S", -2),
                           {RunFont::Small, 1, "1", 10}, WithinBlanks(RunFont::Symbol, " || S,  G", -2),
                           {RunFont::Small, 1, "1", 10}, WithinBlanks(RunFont::Symbol, " || G", -2),
                           WithinBlanks(RunFont::Body, "  (на  одинаковых  рас-")}},
    {700, 190, BlackText, {{RunFont::Body, 0, "стояниях)"}}},
    {450, 215, BlackText, {{RunFont::Body, 0, "3)  "}, WithinBlanks(RunFont::Italic, "n"),
                           WithinBlanks(RunFont::Symbol, " = S", -2), {RunFont::Small, 1, "1", 10},
                           WithinBlanks(RunFont::Symbol, " З G", -2), {RunFont::Small, 1, "1", 10},
                           WithinBlanks(RunFont::Italic, "  (n' ="), WithinBlanks(RunFont::Symbol, " S", -2),
                           {RunFont::Italic, 1, "'"}, {RunFont::Small, 1, "1", 10},
                           {RunFont::Italic, 1, ",  n'' ="}, WithinBlanks(RunFont::Symbol, " G", -2),
                           {RunFont::Italic, 1, "''"}, {RunFont::Small, 1, "1", 10}, {RunFont::Italic, 1, ")"}}},
    {450, 240, BlackText, {{RunFont::Body, 0, "4)  "}, WithinBlanks(RunFont::Symbol, "W (", -2),
                           {RunFont::Italic, 1, "m || n"}, {RunFont::Symbol, 1, ")", -2},
                           WithinBlanks(RunFont::Body, "  –  биссекторная  плоскость;")}},
    {450, 265, BlackText, {{RunFont::Body, 0, "5)  "}, WithinBlanks(RunFont::Italic, "k"),
                           WithinBlanks(RunFont::Symbol, " = W З L", -2), WithinBlanks(RunFont::Italic, "  ("),
                           {RunFont::Symbol, 1, "L", -2}, {RunFont::Italic, 1, "'' = a'')"}}},
    {450, 290, BlackText, {{RunFont::Body, 0, "6)  "}, WithinBlanks(RunFont::Italic, "K = k"),
                           WithinBlanks(RunFont::Symbol, " З ", -2), WithinBlanks(RunFont::Italic, " a")}},
};
// clang-format on

// clang-format off
const SetLine Page3[] = {
    {475, 320, BlackText, {{RunFont::Body, 0, "В  общем  случае  задача  имеет  два"}}},
    {450, 340, BlackText, {{RunFont::Body, 0, "решения:  биссекторную  плоскость  мож-"}}},
    {450, 360, BlackText, {{RunFont::Body, 0, "но  провести  двумя  способами."}}},
};
// clang-format on

// The statement ends in its separator, drawn to the window's edge.
const PageDescription Page1Text = ProblemPage(Page1, {.rule = StatementRule(440, 77)});
MORLIN_PAGE("14.50", Page1Text);

const PageDescription Page2Text = ProblemPage(Page2);
MORLIN_PAGE("14.50", Page2Text);

const PageDescription Page3Text = ProblemPage(Page3);
MORLIN_PAGE("14.50", Page3Text);

// The line k, drawn apart from the given lines and the planes.
constexpr Pen KPen = ThickPen(Olive);

// The mark of the distance between two parallel traces: the line from
// entry a to entry b of slope k, a head at each end, a stroke at entry mid.
void DistanceMark(const View& d, int a, int b, double k) {
    Select(ColorBrush(Black));
    d.Line(SignPen, a, b);
    d.ArrowHead(d.Stored(a), k, 9, View::BackTowardsLargerX, View::WholeHead);
    d.ArrowHead(d.Stored(b), k, 9, View::BackTowardsSmallerX, View::WholeHead);
}

// --------------------------------------------------------- construction
// Every point from the givens, in the order the steps show them.
void Construct() {
    plan.Set(SigmaStart, LeftX + SigmaFromGround.x * Unit, GroundY + SigmaFromGround.y * Unit);
    plan.Set(SigmaEnd, P[SigmaStart].x + SigmaStartToEnd.x * Unit, P[SigmaStart].y + SigmaStartToEnd.y * Unit);
    front.Set(GammaStart, LeftX + GammaFromGround.x * Unit, GroundY + GammaFromGround.z * Unit);
    front.Set(GammaEnd, P[GammaStart].x + GammaStartToEnd.x * Unit, P[GammaStart].z + GammaStartToEnd.z * Unit);
    P[LineAStart] = {LeftX + AFromGround.x * Unit, GroundY + AFromGround.y * Unit, GroundY + AFromGround.z * Unit};
    P[LineAEnd] = {P[LineAStart].x + AStartToEnd.x * Unit, P[LineAStart].y + AStartToEnd.y * Unit,
                   P[LineAStart].z + AStartToEnd.z * Unit};

    // Σ1 and Γ1, the planes at the distance Offset from Σ and Γ.
    const double frontSlopeGamma = FrontSlopeGamma();
    const double planSlopeSigma = PlanSlopeSigma();
    const double frontSlopeA = front.Slope(LineAStart, LineAEnd);
    const double planSlopeA = plan.Slope(LineAStart, LineAEnd);
    plan.PointAlong(Sigma1Start, SigmaStart, -1 / planSlopeSigma, Offset, LargerX);
    front.PointAlong(Gamma1Start, GammaStart, -1 / frontSlopeGamma, Offset, LargerX);
    plan.PointAlong(Sigma1End, Sigma1Start, planSlopeSigma, ReachPlan, LargerX);
    front.PointAlong(Gamma1End, Gamma1Start, frontSlopeGamma, ReachFront, LargerX);
    front.PointAt(GammaMarkFrom, GammaEnd, GammaStart, ShareOfGammaMark);
    front.Meet(GammaMarkTo, GammaMarkFrom, -1 / frontSlopeGamma, Gamma1Start, frontSlopeGamma);
    plan.PointAt(SigmaMarkFrom, SigmaStart, SigmaEnd, 1 - ShareOfSigmaMark);
    plan.Meet(SigmaMarkTo, SigmaMarkFrom, -1 / planSlopeSigma, Sigma1Start, planSlopeSigma);
    front.Midpoint(GammaMarkMid, GammaMarkFrom, GammaMarkTo);
    plan.Midpoint(SigmaMarkMid, SigmaMarkFrom, SigmaMarkTo);

    // The level plane Λ through a meets Γ and Γ1 in 1 and 2.
    P[LambdaEnd].x = P[GammaStart].x - LambdaPastGamma;
    front.PointAtX(LambdaEnd, LineAStart, frontSlopeA, P[LambdaEnd].x);
    front.Meet(One, LineAStart, frontSlopeA, GammaStart, frontSlopeGamma);
    plan.PointAtX(One, SigmaStart, planSlopeSigma, P[One].x);
    front.Meet(Two, LineAStart, frontSlopeA, Gamma1Start, frontSlopeGamma);
    plan.PointAtX(Two, Sigma1Start, planSlopeSigma, P[Two].x);

    // k = 12 meets a in K, the point sought.
    const double planSlopeK = plan.Slope(One, Two);
    plan.Meet(K, One, planSlopeK, LineAStart, planSlopeA);
    plan.PointAt(KStart, K, One, KReach);
    plan.PointAt(KEnd, One, K, KReach);
    front.PointAtX(K, LineAStart, frontSlopeA, P[K].x);
}

// The labels of the points, in the order the steps set them.
const LabelInView GivenNames[] = {{&plan, {LineAEnd, -40, 2, "a'"}},
                                  {&plan, {SigmaEnd, 2, 2, "'"}},
                                  {&front, {LineAEnd, -25, -18, "a''"}},
                                  {&front, {GammaEnd, 2, -22, "''"}}};
const LabelInView GivenNames2[] = {{&plan, {SigmaEnd, -10, 2, "S"}}, {&front, {GammaEnd, -10, -22, "G"}}};
const LabelInView LineMNames[] = {{&plan, {SigmaEnd, 15, 4, "=  m'"}}, {&front, {GammaEnd, 15, -20, "=  m''"}}};
const LabelInView ParallelPlanesNames[] = {{&plan, {Sigma1End, -10, 2, "S"}}};
const LabelInView ParallelPlanesIndices[] = {{&plan, {Sigma1End, 2, 2, "'"}}};
const LabelInView ParallelPlanesIndices2[] = {{&plan, {Sigma1End, 3, 12, "1"}}};
const LabelInView ParallelPlanesNames2[] = {{&front, {Gamma1End, -10, -24, "G"}}};
const LabelInView ParallelPlanesIndices3[] = {{&front, {Gamma1End, 2, -24, "''"}}};
const LabelInView ParallelPlanesIndices4[] = {{&front, {Gamma1End, 3, -14, "1"}}};
const LabelInView PointsOneTwoFrontNames[] = {{&front, {One, -12, -17, "1''"}}, {&front, {Two, -12, -17, "2''"}}};
const LabelInView PointsOneTwoFrontNames2[] = {{&front, {LineAEnd, -55, -20, "''"}}};
const LabelInView PointsOneTwoFrontNames3[] = {{&front, {LineAEnd, -67, -20, "L  ="}}};
const LabelInView PointsOneTwoPlanNames[] = {{&plan, {One, -5, 4, "1'"}}, {&plan, {Two, 6, -19, "2'"}}};
const LabelInView PlanOfKNames[] = {{&plan, {KStart, -5, 4, "k'"}}, {&plan, {K, -5, 3, "K'"}}};
const LabelInView FrontOfKNames[] = {{&front, {K, 7, 2, "K''"}}};

void Given() {
    SetCaption("    14.50  Равноудалённая точка прямой");
    Construct();
    plan.Line(GivenPen, SigmaStart, SigmaEnd);
    front.Line(GivenPen, GammaStart, GammaEnd);
    front.Line(GivenPen, LineAStart, LineAEnd);
    plan.Line(GivenPen, LineAStart, LineAEnd);
    TwoViewLink(EmeraldPen, front, plan, LineAEnd);
    Select(ColorBrush(White));
    plan.Dots(DotPen, NoBrush, {LineAEnd});
    front.Dots(DotPen, NoBrush, {LineAEnd});
    SelectTextColour(BlackText);
    LabelsInViews(20, Times, Italic, GivenNames);
    LabelsInViews(22, Symbol, Regular, GivenNames2);
    Text14_50Page1();
}

void LineM() {
    LabelsInViews(20, Times, Italic, LineMNames);
    Text14_50Page2();
}

void ParallelPlanes() {
    plan.Line(TealPlanePen, Sigma1Start, Sigma1End);
    front.Line(TealPlanePen, Gamma1Start, Gamma1End);
    DistanceMark(front, GammaMarkFrom, GammaMarkTo, -1 / FrontSlopeGamma());
    DistanceMark(plan, SigmaMarkFrom, SigmaMarkTo, -1 / PlanSlopeSigma());
    front.Tick(GammaMarkMid, -6, 2, 6, -2);
    plan.Tick(SigmaMarkMid, -6, 0, 6, 0);
    LabelsInViews(22, Symbol, Regular, ParallelPlanesNames);
    LabelsInViews(20, Times, Italic, ParallelPlanesIndices);
    LabelsInViews(15, Times, Regular, ParallelPlanesIndices2);
    LabelsInViews(22, Symbol, Regular, ParallelPlanesNames2);
    LabelsInViews(20, Times, Italic, ParallelPlanesIndices3);
    LabelsInViews(15, Times, Regular, ParallelPlanesIndices4);
}

void PointsOneTwoFront() {
    front.Line(GivenPen, LineAStart, LambdaEnd);
    Select(ColorBrush(White));
    front.Dots(DotPen, NoBrush, {One, Two});
    LabelsInViews(16, Times, Regular, PointsOneTwoFrontNames);
    LabelsInViews(20, Times, Italic, PointsOneTwoFrontNames2);
    LabelsInViews(22, Symbol, Regular, PointsOneTwoFrontNames3);
}

void PointsOneTwoPlan() {
    TwoViewLink(ThickLinkPen, front, plan, One);
    TwoViewLink(ThickLinkPen, front, plan, Two);
    front.Dots(DotPen, NoBrush, {One, Two});
    plan.Dots(DotPen, NoBrush, {One, Two});
    LabelsInViews(16, Times, Regular, PointsOneTwoPlanNames);
}

void PlanOfK() {
    plan.Line(KPen, KStart, KEnd);
    plan.Dots(DotPen, NoBrush, {K, One, Two});
    plan.Dot(K, Red);
    LabelsInViews(20, Times, Italic, PlanOfKNames);
}

void FrontOfK() {
    TwoViewLink(ThickLinkPen, plan, front, K);
    plan.Dot(K, Red);
    front.Dot(K, Red);
    LabelsInViews(20, Times, Italic, FrontOfKNames);
    Text14_50Page3();
}

const StepRoutine Steps[] = {Given, LineM, ParallelPlanes, PointsOneTwoFront, PointsOneTwoPlan, PlanOfK, FrontOfK};

}  // namespace

void Text14_50Page1() { PrintPage(Page1Text); }
void Text14_50Page2() { PrintPage(Page2Text); }
void Text14_50Page3() { PrintPage(Page3Text); }

void Illustration14_50() { RunStep(Steps); }
