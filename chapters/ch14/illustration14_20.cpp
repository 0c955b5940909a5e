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

const View h(DesignUnits, P, Projection::Plan);   // the horizontal view and П4
const View f(DesignUnits, P, Projection::Front);  // the frontal view
// The same views with their marks centred on the points as drawn: the
// result's marks about the triangles' corners.
const View hCorners(CentredMarks, P, Projection::Plan);
const View fCorners(CentredMarks, P, Projection::Front);

// Read off the table: the slope of Σ'; the radius of the cone's base and its
// generator, the true length of AB and of BC.
double PlanSlopeSigma() { return h.Slope(SigmaStart, SigmaEnd); }
double ConeBaseRadius() {
    return std::hypot(P[ConeBaseRim1].x - P[ConeBaseCentre].x, P[ConeBaseRim1].y - P[ConeBaseCentre].y);
}
double GeneratorLength() { return std::hypot(P[ConeBaseRim1].x - P[B].x, P[ConeBaseRim1].y - P[B].y); }

// -------------------------------------------------------------- construction
// A point of the plan given in units of the construction.
Pt PlanGiven(Pt p) { return {LeftX + p.x * Unit, GroundY - p.y * Unit}; }

// A'' (C''): the distance of Ā'' (C̄'') from the new axis, its link's foot
// there, laid off above the height of B''.
void LayOffHeight(int onP4, int foot, int into, double kSigma) {
    h.Meet(foot, BBarred, kSigma, onP4, -1 / kSigma);
    P[into].z = P[B].z - std::hypot(P[onP4].x - P[foot].x, P[onP4].y - P[foot].y);
}

// The cone's axis i through B' ⊥ Σ' meets Σ' in its base's centre, its
// outline at 45° to Σ' in the base's ends; on П4 ∥ Σ, B̄'' a base radius and
// more from B', Ā'' on the base's circle on A''s link; C̄'' a generator from
// B̄'' perpendicular to B̄''Ā''; C' on Σ' back on its link; A'' and C'' at
// their distances from the new axis above B''.
void Construct() {
    h.Set(SigmaStart, PlanGiven(SigmaStartGiven));
    h.Set(SigmaEnd, PlanGiven(SigmaEndGiven));
    h.Set(A, PlanGiven(AGiven));
    h.Midpoint(B, SigmaStart, SigmaEnd);
    P[B].z = GroundY - BHeight * Unit;
    const double kSigma = PlanSlopeSigma(), k45 = (1 + kSigma) / (1 - kSigma);  // k45: at 45° to Σ'
    h.Meet(ConeBaseCentre, A, kSigma, B, -1 / kSigma);
    h.Meet(ConeBaseRim1, A, kSigma, B, -1 / k45);
    h.Meet(ConeBaseRim2, A, kSigma, B, k45);
    h.Set(TickToRim2, PointAt(h.Stored(ConeBaseRim2), h.Stored(B), TickShareToB));
    h.Set(TickToRim1, PointAt(h.Stored(ConeBaseRim1), h.Stored(B), TickShareToB));
    h.Set(AngleArcStart, PointAlong(h.Stored(ConeBaseRim2), kSigma, AngleArcRadius, LargerX));
    h.Set(AngleArcEnd, PointAlong(h.Stored(ConeBaseRim2), k45, AngleArcRadius, LargerX));
    const double r = ConeBaseRadius();
    h.Set(BBarred, PointAlong(h.Stored(B), -1 / kSigma, r + Pi4Beyond, LargerX));
    const Crossings newAxisStartAndEnd = PointsAlong(h.Stored(BBarred), kSigma, NewAxisReach);
    h.Set(NewAxisStart, newAxisStartAndEnd.a);
    h.Set(NewAxisEnd, newAxisStartAndEnd.b);
    h.Set(Rim2OnPi4, PointAlong(h.Stored(BBarred), kSigma, r, SmallerX));
    h.Set(ABarred, LineMeetsCircle(h.Stored(BBarred), r, h.Stored(A), -1 / kSigma).b);
    const double kBA = h.Slope(BBarred, ABarred);
    h.Set(CBarred, PointAlong(h.Stored(BBarred), -1 / kBA, GeneratorLength(), LargerX));
    h.Midpoint(TickOnBarredBC, BBarred, CBarred);
    CornersIntoTable(h, BBarred, {kBA, LargerX}, {-1 / kBA, LargerX}, SignOnBA, SignSideOnBA, SignSideOnBC);
    h.Meet(C, SigmaStart, kSigma, CBarred, -1 / kSigma);
    LayOffHeight(ABarred, ABarredFoot, A, kSigma);
    LayOffHeight(CBarred, CBarredFoot, C, kSigma);
}

// The right-angle sign at B̄'', as the construction keeps it.
RightAngleCorners SignAtBBarred() {
    return {h.Stored(SignOnBA), h.Stored(SignCorner), h.Stored(SignOnBC), h.Stored(SignDot)};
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
    h.Labels(20, Times, Italic, {{i, dx, dy, text}});
    Select(ThinPen(Black));
    h.LabelBar(i, bar0, bar1, dy);
}

// "П" with its index at a point of a view plus the offsets of each.
void NameOfPlanePi(const View& v, Pt p, double dx, double dy, double idx, double idy, const char* index) {
    v.Labels(20, Times, Regular, {{p, dx, dy, "П"}});
    v.Labels(15, Times, Regular, {{p, idx, idy, index}});
}

void TickBarredBC() {
    Select(TickPen);
    h.Tick(TickOnBarredBC, -4, 9, 4, -9);
}

void ConeBase() {
    Select(ConePen);
    const double r = ConeBaseRadius();
    const Pt top = {P[BBarred].x, P[BBarred].y - r};  // the arc runs all round from its top
    h.Arc(h.Stored(BBarred), r, r, top, top, BoxCut::AtDesignSums);
}

// The labels of the points, in the order the steps set them.
const LabelInView GivenNames[] = {{&h, {A, -22, -15, "A'"}}, {&h, {B, 11, -7, "B'"}}, {&f, {B, -2, -26, "B''"}}};
const LabelInView GivenNames2[] = {{&h, {SigmaStart, -8, -25, "S"}}};
const LabelInView GivenNames3[] = {{&h, {SigmaStart, 4, -25, "'"}}};
const LabelInView ConeAt45Names[] = {{&h, {AngleArcStart, 8, -1, "45"}}};
const LabelInView PlanOfCNames[] = {{&h, {C, 10, -6, "C'"}}};
const LabelInView FrontOfANames[] = {{&f, {A, -26, -10, "A''"}}};
const LabelInView FrontOfCNames[] = {{&f, {C, 8, -10, "C''"}}};
const LabelInView ResultNames[] = {{&f, {B, -2, -26, "B''"}}};

void Given() {
    Construct();
    SetCaption("    14.20  Построить  равнобедренный  треугольник");
    h.Line(FigurePen, SigmaStart, SigmaEnd);  // Σ'
    h.Line(FigurePen, A, B);                  // A'B'
    TwoViewLink(ThickLinkPen, h, f, B);
    h.Dots(PointPen, ColorBrush(White), {A, B});
    f.Dots({B});
    SelectTextColour(BlackText);
    LabelsInViews(20, Times, Italic, GivenNames);
    LabelsInViews(22, Symbol, Regular, GivenNames2);
    LabelsInViews(20, Times, Italic, GivenNames3);
    Text14_20Page1();
}

void ConeAt45() {
    h.Line(AxisOfCone, B, ConeBaseCentre);
    h.Path(ConePen, {B, ConeBaseRim1, ConeBaseRim2, B});
    h.Dots(PointPen, ColorBrush(White), {A, B});
    Select(TickPen);
    h.Tick(TickToRim2, -3, 10, 3, -10);
    h.Tick(TickToRim1, -7, -7, 7, 7);
    Select(ThinPen(Black));
    h.Arc(h.Stored(ConeBaseRim2), AngleArcRadius, AngleArcRadius, h.Stored(AngleArcEnd), h.Stored(AngleArcStart),
          BoxCut::AtDesignSums);
    SelectTextColour(BlackText);
    LabelsInViews(16, Times, Regular, ConeAt45Names);
    h.Dot({AngleArcStart, 26, 1}, 2.8);  // the degree ring after "45"
    Text14_20Page2();
}

void TurnedB() {
    h.Line(ThinPen(Black), NewAxisStart, NewAxisEnd);
    NameOfPlanePi(h, h.Stored(NewAxisStart), 8, -2, 23, 7, "4");
    NameOfPlanePi(h, h.Stored(NewAxisStart), -12, -32, 3, -23, "2");
    Text14_20Page3();
}

void ConeAxisOnPi4() {
    h.Line(AxisOfCone, BBarred, ConeBaseCentre);
    Select(PointPen);
    h.Dots({BBarred, B});
    h.Line(ThickLinkPen, ConeBaseRim2, Rim2OnPi4);
    ConeBase();
    BarredViewLabel(BBarred, 0, -25, 0, 19, "B''");
}

void TurnedA() {
    h.Line(ThickLinkPen, A, ABarred);
    h.Line(FigurePen, BBarred, ABarred);
    Select(PointPen);
    h.Dots({BBarred, A, ABarred});
    BarredViewLabel(ABarred, 6, 2, 7, 24, "A''");
}

void TurnedC() {
    h.Line(FigurePen, BBarred, CBarred);
    Select(PointPen);
    h.Dots({BBarred, CBarred});
    TickBarredBC();
    h.RightAngleSign(SignAtBBarred(), SignDotRadius);
    BarredViewLabel(CBarred, 3, 7, 3, 21, "C''");
    Text14_20Page4();
}

void TurnedSideAC() {
    h.Line(FigurePen, ABarred, CBarred);
    h.Dots(PointPen, ColorBrush(White), {ABarred, CBarred});
}

void PlanOfC() {
    h.Line(ThickLinkPen, CBarred, C);
    Select(PointPen);
    h.Dots({C, CBarred});
    LabelsInViews(20, Times, Italic, PlanOfCNames);
}

void SideCAPlan() {
    h.Line(FigurePen, C, A);
    Select(PointPen);
    h.Dots({C, A});
}

void FrontalTrace() {
    const Pt end = {P[B].x - FrontAxisReach, P[B].z};
    f.Line(ThinPen(Black), end, Pt{P[B].x + FrontAxisReach, P[B].z});
    Select(PointPen);
    f.Dots({B});
    NameOfPlanePi(f, end, 0, -25, 13, -16, "1");
    NameOfPlanePi(f, end, 0, 3, 13, 12, "2");
}

// A'' (C''): its distance from the new axis on П4 carried to its link line
// above the height of B''.
void HeightLaidOff(int onP4, int foot, int at) {
    const Pt top = f.Stored(at);
    LineBetweenViews(ThickLinkPen, h, h.Stored(at), f, top);
    f.Line(RedHeightPen, Pt{P[at].x, P[B].z}, top);
    h.Line(RedHeightPen, onP4, foot);
    Select(PointPen);
    h.Dots({onP4, at});
    f.Dots({top});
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
    f.Path(FigurePen, {f.Stored(B), f.Stored(A), f.Stored(C), f.Stored(B)});
    Select(PointPen);
    f.Dots({f.Stored(B), f.Stored(A), f.Stored(C)});
}

void Result() {
    // The three triangles.
    Select(FigurePen);
    Select(FaceBrush);
    h.Polygon({BBarred, ABarred, CBarred});
    h.Polygon({A, B, C});
    f.Polygon({f.Stored(A), f.Stored(B), f.Stored(C)});
    TwoViewLink(ThickLinkPen, h, f, B);
    h.Line(ConePen, B, ConeBaseRim1);
    ConeBase();
    h.Line(AxisOfCone, B, ConeBaseCentre);
    TickBarredBC();
    h.Path(ThinPen(Black), {SignOnBA, SignCorner, SignOnBC});
    h.Dots(ThinPen(Black), ColorBrush(Black), {SignDot}, SignDotRadius);
    hCorners.Dots(PointPen, ColorBrush(White), {BBarred, ABarred, CBarred, A, B, C});
    fCorners.Dots({A, B, C});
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
