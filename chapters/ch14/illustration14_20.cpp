// Illustration 14.20: the isosceles right triangle ABC with AB at 45° to the
// horizontally projecting plane Σ and BC in Σ.  The lines through B at 45°
// to Σ form a cone about the axis i ⊥ Σ; on the plane П4 ∥ Σ its base is a
// circle that gives Ā'', and there the right angle and |BC| = |AB| show
// undistorted, which gives C̄'', then C', A'' and C''.  Points in design
// units, scaled when drawn.
#include "chapters/ch14/ch14_18.h"
#include "chapters/ch14/frame.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>

namespace cone_lay_off {
PointTable<PointCount> P;
}  // namespace cone_lay_off
using namespace cone_lay_off;

namespace {

// ------------------------------------------------------------------ givens
// The design y the given points' heights (up) and depths (down) are
// measured from, the x they are laid out from and the design units of a
// unit of the construction; the ends of Σ' and A' in units of the
// construction (x, depth), B' midway between Σ''s ends, B'' by its height.
constexpr double GroundY = 377, LeftX = -470, Unit = 1.51;
constexpr Pt SigmaStartGiven = {350, -10}, SigmaEndGiven = {530, 95}, AGiven = {380, 90};
constexpr double BHeight = 170;
// How П4 is laid: its axis this far beyond the cone's base from B', drawn
// this far each side of B̄''; the 45° arc's radius; the axis x12 drawn this
// far each side of B''.
constexpr double Pi4Beyond = 25, NewAxisReach = 160, AngleArcRadius = 20, FrontAxisReach = 150;
// The ticks on the cone's outline this share of the way from its base's end
// to B'; the right-angle sign at B̄'': its sides along B̄''Ā'' and B̄''C̄''.
constexpr double TickShareToB = 0.4, SignSideOnBA = 13, SignSideOnBC = 14, SignDotRadius = 2;

const View plan(DesignUnits, P, Projection::Plan);    // the horizontal view and П4
const View front(DesignUnits, P, Projection::Front);  // the frontal view
// The same views with their marks centred on the points as drawn: the
// result's marks about the triangles' corners.
const View hCorners(CentredMarks, P, Projection::Plan);
const View fCorners(CentredMarks, P, Projection::Front);

// Read off the table: the slope of Σ'; the radius of the cone's base and its
// generator, the true length of AB and of BC.
double PlanSlopeSigma() { return plan.Slope(SigmaStart, SigmaEnd); }
double ConeBaseRadius() { return Distance(plan, ConeBaseCentre, ConeBaseRim1); }
double GeneratorLength() { return Distance(plan, B, ConeBaseRim1); }

// -------------------------------------------------------------- construction
// A point of the plan given in units of the construction.
Pt PlanGiven(Pt p) { return {LeftX + p.x * Unit, GroundY - p.y * Unit}; }

// A'' (C''): the distance of Ā'' (C̄'') from the new axis, its link's foot
// there, laid off above the height of B''.
void LayOffHeight(int onP4, int foot, int into, double kSigma) {
    plan.Meet(foot, BBarred, kSigma, onP4, -1 / kSigma);
    P[into].z = P[B].z - Distance(plan, foot, onP4);
}

// The cone's axis i through B' ⊥ Σ' meets Σ' in its base's centre, its
// outline at 45° to Σ' in the base's ends; on П4 ∥ Σ, B̄'' a base radius and
// more from B', Ā'' on the base's circle on A''s link; C̄'' a generator from
// B̄'' perpendicular to B̄''Ā''; C' on Σ' back on its link; A'' and C'' at
// their distances from the new axis above B''.
void Construct() {
    plan.Set(SigmaStart, PlanGiven(SigmaStartGiven));
    plan.Set(SigmaEnd, PlanGiven(SigmaEndGiven));
    plan.Set(A, PlanGiven(AGiven));
    plan.Midpoint(B, SigmaStart, SigmaEnd);
    P[B].z = GroundY - BHeight * Unit;
    const double kSigma = PlanSlopeSigma(), k45 = SlopeTurnedBy(kSigma, 1);  // k45: at 45° to Σ'
    plan.Meet(ConeBaseCentre, A, kSigma, B, -1 / kSigma);
    plan.Meet(ConeBaseRim1, A, kSigma, B, -1 / k45);
    plan.Meet(ConeBaseRim2, A, kSigma, B, k45);
    plan.Set(TickToRim2, PointAt(plan.Stored(ConeBaseRim2), plan.Stored(B), TickShareToB));
    plan.Set(TickToRim1, PointAt(plan.Stored(ConeBaseRim1), plan.Stored(B), TickShareToB));
    plan.Set(AngleArcStart, PointAlong(plan.Stored(ConeBaseRim2), kSigma, AngleArcRadius, LargerX));
    plan.Set(AngleArcEnd, PointAlong(plan.Stored(ConeBaseRim2), k45, AngleArcRadius, LargerX));
    const double r = ConeBaseRadius();
    plan.Set(BBarred, PointAlong(plan.Stored(B), -1 / kSigma, r + Pi4Beyond, LargerX));
    const Crossings newAxisStartAndEnd = PointsAlong(plan.Stored(BBarred), kSigma, NewAxisReach);
    plan.Set(NewAxisStart, newAxisStartAndEnd.a);
    plan.Set(NewAxisEnd, newAxisStartAndEnd.b);
    plan.Set(Rim2OnPi4, PointAlong(plan.Stored(BBarred), kSigma, r, SmallerX));
    plan.Set(ABarred, LineMeetsCircle(plan.Stored(BBarred), r, plan.Stored(A), -1 / kSigma).b);
    const double kBA = plan.Slope(BBarred, ABarred);
    plan.Set(CBarred, PointAlong(plan.Stored(BBarred), -1 / kBA, GeneratorLength(), LargerX));
    plan.Midpoint(TickOnBarredBC, BBarred, CBarred);
    CornersIntoTable(plan, BBarred, {kBA, LargerX}, {-1 / kBA, LargerX}, SignOnBA, SignSideOnBA, SignSideOnBC);
    plan.Meet(C, SigmaStart, kSigma, CBarred, -1 / kSigma);
    LayOffHeight(ABarred, ABarredFoot, A, kSigma);
    LayOffHeight(CBarred, CBarredFoot, C, kSigma);
}

// The right-angle sign at B̄'', as the construction keeps it.
RightAngleCorners SignAtBBarred() {
    return {plan.Stored(SignOnBA), plan.Stored(SignCorner), plan.Stored(SignOnBC), plan.Stored(SignDot)};
}

// -------------------------------------------------------------------- steps

constexpr Brush FaceBrush = PaleLavenderBrush;
constexpr Pen AxisOfCone = DashDotPen(Black);  // i'
constexpr Pen RedHeightPen = ThickPen(Red);    // the heights carried over

// clang-format off
const SetLine Page1Runs[] = {
    {460, 10, GivenBlue, {{RunFont::Body, 0, "Задача:"},
                          WithinBlanks(RunFont::Body, " Построить равнобедренный тре-", 0, BlackText)}},
    {470, 30, BlackText, {{RunFont::Body, 0, "угольник"}, WithinBlanks(RunFont::NameItalic, " ABC", 0, GivenBlue),
                          {RunFont::Body, 0.5, ",  у которого сторона"},
                          WithinBlanks(RunFont::NameItalic, " AB", 0, GivenBlue)}},
    {470, 50, BlackText, {{RunFont::Body, 0, "наклонена к плоскости"},
                          WithinBlanks(RunFont::Symbol, " S", -2, GivenBlue), WithinBlanks(RunFont::Body, " под"),
                          WithinBlanks(RunFont::Symbol, " 45", -2, GivenBlue), RingAfterInk(RingFill::White, 1, 4, GivenBlue),
                          {RunFont::Body, 0.5, ", сто-"}}},
    {470, 70, BlackText, {{RunFont::Body, 0, "рона"}, WithinBlanks(RunFont::NameItalic, " BC", 0, GivenBlue),
                          WithinBlanks(RunFont::Body, " принадлежит плоскости"),
                          WithinBlanks(RunFont::Symbol, " S", -2, GivenBlue), {RunFont::Body, 0.5, ", а"}}},
    {470, 90, BlackText, {{RunFont::Body, 0, "угол при вершине"},
                          WithinBlanks(RunFont::NameItalic, " B", 0, GivenBlue),
                          WithinBlanks(RunFont::Body, " – прямой.")}},
};
// clang-format on
const PageDescription Page1 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .rule = StatementRule(460, 115),
                               .runStyle = {.ring = 2.5, .space = RunSpace::OneBlank},
                               .setLines = Page1Runs};
MORLIN_PAGE("14.20", Page1);

// clang-format off
const SetLine Page2Runs[] = {
    {465, 130, BlackText, {{RunFont::Body, 0, "Множеством всех прямых, наклонённых"}}},
    {450, 150, BlackText, {{RunFont::Body, 0, "под углом 45"}, RingAfterInk(RingFill::White, 1, 4),
                           WithinBlanks(RunFont::Body, " к плоскости"), WithinBlanks(RunFont::Symbol, " S", -2),
                           WithinBlanks(RunFont::Body, " является кру-")}},
    {450, 170, BlackText, {{RunFont::Body, 0, "говой конус с осью"}, WithinBlanks(RunFont::Italic, " i"),
                           WithinBlanks(RunFont::Symbol, " Й", -2), WithinBlanks(RunFont::Italic, " B, i"),
                           WithinBlanks(RunFont::Symbol, " ^ S", -2), WithinBlanks(RunFont::Body, " и  привер-")}},
    {450, 190, BlackText, {{RunFont::Body, 0, "шинным углом 90"}, RingAfterInk(RingFill::White, 1, 4), {RunFont::Body, 0.5, "."}}},
    {449, 215, BlackText, {{RunFont::Body, 0, "1) строим горизонтальную проекцию кону-"}}},
    {450, 235, BlackText, {{RunFont::Body, 0, "са с основанием, инцидентным точке"},
                           WithinBlanks(RunFont::Italic, " A")}},
};
// clang-format on
const PageDescription Page2 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .runStyle = {.ring = 2.5, .space = RunSpace::OneBlank},
                               .setLines = Page2Runs};
MORLIN_PAGE("14.20", Page2);

// Every name under a bar is a run of its own, the bar after it.
// clang-format off
const SetLine Page3Runs[] = {
    {450, 260, BlackText, {{RunFont::Body, 0, "2)"}, WithinBlanks(RunFont::Symbol, " Х", -2),
                           {RunFont::Small, 1, "4", 10}, WithinBlanks(RunFont::Symbol, " || S =>", -2),
                           WithinBlanks(RunFont::Italic, " B''"), BarOverRuns(1, 0, 0),
                           WithinBlanks(RunFont::Italic, " ="), WithinBlanks(RunFont::Italic, " i''"),
                           BarOverRuns(1, 0, 0), {RunFont::Italic, 1, ","}, WithinBlanks(RunFont::Italic, " A''"),
                           BarOverRuns(1, 0, 0)}},
};
// clang-format on
const PageDescription Page3 = ProblemPage(Page3Runs, {.runStyle = Ch14Runs});
MORLIN_PAGE("14.20", Page3);

// clang-format off
const SetLine Page4Runs[] = {
    {450, 285, BlackText, {{RunFont::Body, 0, "3) так как"}, WithinBlanks(RunFont::Italic, " BC"),
                           WithinBlanks(RunFont::Symbol, " М S", -2), WithinBlanks(RunFont::Body, " и"),
                           WithinBlanks(RunFont::Italic, " BC"), WithinBlanks(RunFont::Symbol, " ^", -2),
                           WithinBlanks(RunFont::Italic, " AB"), {RunFont::Body, 1, ",  то"}}},
    {650, 310, BlackText, {{RunFont::Italic, 0, "B''"}, BarOverRuns(1, 0, 0),
                           {RunFont::Italic, 3, "C''"}, BarOverRuns(1, 0, 0),
                           WithinBlanks(RunFont::Symbol, " ^", -2), WithinBlanks(RunFont::Italic, " A''"),
                           BarOverRuns(1, 0, 0), {RunFont::Italic, 3, "B''"}, BarOverRuns(1, 0, 0),
                           {RunFont::Italic, 1, "."}}},
    {470, 335, BlackText, {{RunFont::Body, 0, "Кроме того,"}, WithinBlanks(RunFont::Italic, " |"),
                           {RunFont::Italic, 1, "B''"}, BarOverRuns(1, 0, 0),
                           {RunFont::Italic, 3, "C''"}, BarOverRuns(1, 0, 0),
                           {RunFont::Italic, 1, "| = |BC| = |AB|,"}}},
    {530, 357, BlackText, {{RunFont::Body, 0, "т.е. равно образующей конуса."}}},
};
// clang-format on
const PageDescription Page4 = ProblemPage(Page4Runs, {.runStyle = Ch14Runs});
MORLIN_PAGE("14.20", Page4);

// A label of a projection on П4: the letters and the bar over them.
void BarredViewLabel(int i, double dx, double dy, double bar0, double bar1, const char* text) {
    plan.Labels(20, Times, Italic, {{i, dx, dy, text}});
    Select(ThinPen(Black));
    plan.LabelBar(i, bar0, bar1, dy);
}

// "П" with its index at a point of a view plus the offsets of each.
void NameOfPlanePi(const View& v, Pt p, double dx, double dy, double idx, double idy, const char* index) {
    v.Labels(20, Times, Regular, {{p, dx, dy, "П"}});
    v.Labels(15, Times, Regular, {{p, idx, idy, index}});
}

void TickBarredBC() {
    Select(TickPen);
    plan.Tick(TickOnBarredBC, -4, 9, 4, -9);
}

void ConeBase() {
    Select(ConePen);
    const double r = ConeBaseRadius();
    const Pt top = {P[BBarred].x, P[BBarred].y - r};  // the arc runs all round from its top
    plan.Arc(plan.Stored(BBarred), r, r, top, top, BoxCut::AtDesignSums);
}

// The labels of the points, in the order the steps set them.
const LabelInView GivenNames[] = {{&plan, {A, -22, -15, "A'"}},
                                  {&plan, {B, 11, -7, "B'"}},
                                  {&front, {B, -2, -26, "B''"}}};
const LabelInView SigmaLetter[] = {{&plan, {SigmaStart, -8, -25, "S"}}};
const LabelInView SigmaPrime[] = {{&plan, {SigmaStart, 4, -25, "'"}}};
const LabelInView ConeAt45Names[] = {{&plan, {AngleArcStart, 8, -1, "45"}}};
const LabelInView PlanOfCNames[] = {{&plan, {C, 10, -6, "C'"}}};
const LabelInView FrontOfANames[] = {{&front, {A, -26, -10, "A''"}}};
const LabelInView FrontOfCNames[] = {{&front, {C, 8, -10, "C''"}}};
const LabelInView ResultNames[] = {{&front, {B, -2, -26, "B''"}}};

void Given() {
    Construct();
    SetCaption("    14.20  Построить  равнобедренный  треугольник");
    plan.Line(FigurePen, SigmaStart, SigmaEnd);  // Σ'
    plan.Line(FigurePen, A, B);                  // A'B'
    TwoViewLink(ThickLinkPen, plan, front, B);
    plan.Dots(PointPen, ColorBrush(White), {A, B});
    front.Dots(PointPen, ColorBrush(White), {B});
    SelectTextColour(BlackText);
    LabelsInViews(20, Times, Italic, GivenNames);
    LabelsInViews(22, Symbol, Regular, SigmaLetter);
    LabelsInViews(20, Times, Italic, SigmaPrime);
    Text14_20Page1();
}

void ConeAt45() {
    plan.Line(AxisOfCone, B, ConeBaseCentre);
    plan.Path(ConePen, {B, ConeBaseRim1, ConeBaseRim2, B});
    plan.Dots(PointPen, ColorBrush(White), {A, B});
    Select(TickPen);
    plan.Tick(TickToRim2, -3, 10, 3, -10);
    plan.Tick(TickToRim1, -7, -7, 7, 7);
    Select(ThinPen(Black));
    plan.Arc(plan.Stored(ConeBaseRim2), AngleArcRadius, AngleArcRadius, plan.Stored(AngleArcEnd),
             plan.Stored(AngleArcStart), BoxCut::AtDesignSums);
    SelectTextColour(BlackText);
    LabelsInViews(16, Times, Regular, ConeAt45Names);
    plan.Dot({AngleArcStart, 26, 1}, 2.8);  // the degree ring after "45"
    Text14_20Page2();
}

void TurnedB() {
    plan.Line(ThinPen(Black), NewAxisStart, NewAxisEnd);
    NameOfPlanePi(plan, plan.Stored(NewAxisStart), 8, -2, 23, 7, "4");
    NameOfPlanePi(plan, plan.Stored(NewAxisStart), -12, -32, 3, -23, "2");
    Text14_20Page3();
}

void ConeAxisOnPi4() {
    plan.Line(AxisOfCone, BBarred, ConeBaseCentre);
    Select(PointPen);
    plan.Dots({BBarred, B});
    plan.Line(ThickLinkPen, ConeBaseRim2, Rim2OnPi4);
    ConeBase();
    BarredViewLabel(BBarred, 0, -25, 0, 19, "B''");
}

void TurnedA() {
    plan.Line(ThickLinkPen, A, ABarred);
    plan.Line(FigurePen, BBarred, ABarred);
    Select(PointPen);
    plan.Dots({BBarred, A, ABarred});
    BarredViewLabel(ABarred, 6, 2, 7, 24, "A''");
}

void TurnedC() {
    plan.Line(FigurePen, BBarred, CBarred);
    Select(PointPen);
    plan.Dots({BBarred, CBarred});
    TickBarredBC();
    plan.RightAngleSign(SignAtBBarred(), SignDotRadius);
    BarredViewLabel(CBarred, 3, 7, 3, 21, "C''");
    Text14_20Page4();
}

void TurnedSideAC() {
    plan.Line(FigurePen, ABarred, CBarred);
    plan.Dots(PointPen, ColorBrush(White), {ABarred, CBarred});
}

void PlanOfC() {
    plan.Line(ThickLinkPen, CBarred, C);
    Select(PointPen);
    plan.Dots({C, CBarred});
    LabelsInViews(20, Times, Italic, PlanOfCNames);
}

void SideCAPlan() {
    plan.Line(FigurePen, C, A);
    Select(PointPen);
    plan.Dots({C, A});
}

void FrontalTrace() {
    const Pt end = {P[B].x - FrontAxisReach, P[B].z};
    front.Line(ThinPen(Black), end, Pt{P[B].x + FrontAxisReach, P[B].z});
    Select(PointPen);
    front.Dots({B});
    NameOfPlanePi(front, end, 0, -25, 13, -16, "1");
    NameOfPlanePi(front, end, 0, 3, 13, 12, "2");
}

// A'' (C''): its distance from the new axis on П4 carried to its link line
// above the height of B''.
void HeightLaidOff(int onP4, int foot, int at) {
    const Pt top = front.Stored(at);
    LineBetweenViews(ThickLinkPen, plan, plan.Stored(at), front, top);
    front.Line(RedHeightPen, Pt{P[at].x, P[B].z}, top);
    plan.Line(RedHeightPen, onP4, foot);
    Select(PointPen);
    plan.Dots({onP4, at});
    front.Dots({top});
}

void FrontOfA() {
    HeightLaidOff(ABarred, ABarredFoot, A);
    LabelsInViews(20, Times, Italic, FrontOfANames);
}

void FrontOfC() {
    HeightLaidOff(CBarred, CBarredFoot, C);
    LabelsInViews(20, Times, Italic, FrontOfCNames);
}

void TriangleFront() {
    front.Path(FigurePen, {front.Stored(B), front.Stored(A), front.Stored(C), front.Stored(B)});
    Select(PointPen);
    front.Dots({B, A, C});
}

void Result() {
    // The three triangles.
    Select(FigurePen);
    Select(FaceBrush);
    plan.Polygon({BBarred, ABarred, CBarred});
    plan.Polygon({A, B, C});
    front.Polygon({front.Stored(A), front.Stored(B), front.Stored(C)});
    TwoViewLink(ThickLinkPen, plan, front, B);
    plan.Line(ConePen, B, ConeBaseRim1);
    ConeBase();
    plan.Line(AxisOfCone, B, ConeBaseCentre);
    TickBarredBC();
    plan.Path(ThinPen(Black), {SignOnBA, SignCorner, SignOnBC});
    plan.Dots(ThinPen(Black), ColorBrush(Black), {SignDot}, SignDotRadius);
    hCorners.Dots(PointPen, ColorBrush(White), {BBarred, ABarred, CBarred, A, B, C});
    fCorners.Dots(PointPen, ColorBrush(White), {A, B, C});
    LabelsInViews(20, Times, Italic, ResultNames);
}

// clang-format off
const StepRoutine Steps[] = {Given, ConeAt45, TurnedB,  ConeAxisOnPi4,  TurnedA,  TurnedC,  TurnedSideAC,
                             PlanOfC, SideCAPlan, FrontalTrace, FrontOfA, FrontOfC, TriangleFront, Result};
// clang-format on

}  // namespace

void Text14_20Page1() { PrintPage(Page1); }
void Text14_20Page2() { PrintPage(Page2); }
void Text14_20Page3() { PrintPage(Page3); }
void Text14_20Page4() { PrintPage(Page4); }

void Illustration14_20() { RunStep(Steps); }
