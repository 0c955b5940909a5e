// Illustration 11.8: the development of a cylindroid by triangulation.  Two
// guiding circles of equal diameter, one horizontal and one in a frontal-
// projecting plane, and the frontal plane as the plane of parallelism give
// the surface; its generators are frontal lines.  Nine generators cut the
// front half into eight patches; a diagonal splits each into two triangles,
// whose true sides are laid off one triangle a press.
#include "chapters/ch11/ch11.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>
#include <initializer_list>
#include <span>

namespace {

// ---------------------------------------------------------------- givens
// The figure's unit (design units a unit of the form); the level circle's
// front y, the circles' radius and the half width of the tilted circle's
// plan; the plan's centre line; the tilted and the level circle's centres
// (x) and the tilted circle's left end in the front view; the
// development's first generator starts at DevelopedStart.
constexpr double Unit = 1.65;
constexpr double LevelCircleFrontY = 250, RadiusOfCircles = 50 * Unit, HalfWidthOfTiltedPlan = 30 * Unit;
constexpr double PlanCentreY = LevelCircleFrontY + RadiusOfCircles + 40, TiltedCentreX = 75;
constexpr double LevelCentreX = TiltedCentreX + HalfWidthOfTiltedPlan + RadiusOfCircles + 40 * Unit;
constexpr double TiltedLeftFrontY = LevelCircleFrontY - 40 * Unit;
constexpr Pt DevelopedStart = {420, 248};
// Nine generators C_i E_i, i = 0 to 8, a sixteenth of the circle apart
// (DivisionAngle at the circles' centres, DivisionArc along them); the
// first four run in front of the tilted circle's plan, the fifth is the
// outline's, the last four pass behind it.
constexpr int Generators = 9, FrontGenerators = 4;
constexpr double DivisionAngle = Pi / 8, DivisionArc = Pi * RadiusOfCircles / 8;
// The plan's centre lines run CentreLinePast beyond the circles; the link
// lines from the front run LinkStub down from each point; the views are
// cleared up to ViewsRight, short of the text pages.
constexpr double CentreLinePast = 10, LinkStub = 25, ViewsRight = 398;
// The tilted circle's right end in the front view, and its slope there.
const double TiltedRightFrontY = TiltedLeftFrontY - 2 * HalfChordAt(RadiusOfCircles, HalfWidthOfTiltedPlan);
const double SlopeOfTiltedCircle = (TiltedRightFrontY - TiltedLeftFrontY) / (2 * HalfWidthOfTiltedPlan);
constexpr Pt TiltedPlanCentre = {TiltedCentreX, PlanCentreY}, LevelPlanCentre = {LevelCentreX, PlanCentreY};

// ------------------------------------------------------------------ points
// C_i on the level circle and E_i on the tilted one, in space (x, the
// plan's y as y, the front's as z); the generators' developed ends, laid
// out in the plane of the sheet (seen as the plan is); where the plan of
// the diagonal E_(i-1) C_i passes behind the tilted circle, for the back
// patches.
constexpr PointFamily C{0, Generators}, E{C.End(), Generators};
constexpr PointFamily CDeveloped{E.End(), Generators}, EDeveloped{CDeveloped.End(), Generators};
constexpr PointFamily DiagonalBreak{EDeveloped.End(), Generators};
PointTable<DiagonalBreak.End()> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);
const View sheet(DesignUnits, P, Projection::Plan);

// The names of the points, generator by generator (C_i, then E_i): in the
// plan, in the front and on the development, all in one font.
// clang-format off
const TableLabel PlanLabels[] = {
    {C(0), 5, -15, "1'"}, {E(0), -15, -15, "2'"},
    {C(1), 6, -8, "3'"}, {E(1), -16, -8, "4'"},
    {C(2), 8, -8, "5'"}, {E(2), -16, -9, "6'"},
    {C(3), -3, 2, "7'"}, {E(3), -14, -12, "8'"},
    {C(4), -13, 2, "9'"}, {E(4), 3, 2, "10'"},
    {C(5), -5, -18, "11'"}, {E(5), -13, 3, "12'"},
    {C(6), -2, -18, "13'"}, {E(6), -16, 3, "14'"},
    {C(7), 5, -8, "15'"}, {E(7), -22, -8, "16'"},
    {C(8), 5, -18, "17'"}, {E(8), 5, -18, "18'"},
};
const TableLabel FrontLabels[] = {
    {C(0), 5, 2, "1''"}, {E(0), -5, -18, "2''"},
    {C(1), -13, 2, "3''"}, {E(1), -17, -11, "4''"},
    {C(2), -16, 2, "5''"}, {E(2), -17, -10, "6''"},
    {C(3), -16, 2, "7''"}, {E(3), -14, -12, "8''"},
    {C(4), -16, 2, "9''"}, {E(4), -21, -13, "10''"},
    {C(5), -5, 2, "11''"}, {E(5), -21, -13, "12''"},
    {C(6), -5, 2, "13''"}, {E(6), -21, -13, "14''"},
    {C(7), -10, 2, "15''"}, {E(7), -22, -13, "16''"},
    {C(8), -11, 3, "17''"}, {E(8), -12, 3, "18''"},
};
// The front names of generators 4 to 7 as a back patch redraws them beside
// the next one after a clearing: the figure moves 9'', 13''-16'' there.
const TableLabel FrontLabelsBesideBackPatch[] = {
    {C(4), -5, 2, "9''"}, {E(4), -21, -13, "10''"},
    {C(5), -5, 2, "11''"}, {E(5), -21, -13, "12''"},
    {C(6), -3, 2, "13''"}, {E(6), -21, -14, "14''"},
    {C(7), -1, -18, "15''"}, {E(7), -22, -14, "16''"},
};
const TableLabel DevelopedLabels[] = {
    {CDeveloped(0), -15, -9, "1"}, {EDeveloped(0), -15, -7, "2"},
    {CDeveloped(1), -11, -15, "3"}, {EDeveloped(1), -12, 1, "4"},
    {CDeveloped(2), -11, -13, "5"}, {EDeveloped(2), -12, 1, "6"},
    {CDeveloped(3), -12, -12, "7"}, {EDeveloped(3), -11, 1, "8"},
    {CDeveloped(4), -11, -9, "9"}, {EDeveloped(4), -18, 1, "10"},
    {CDeveloped(5), 0, 3, "11"}, {EDeveloped(5), -18, 1, "12"},
    {CDeveloped(6), -1, 3, "13"}, {EDeveloped(6), -19, 1, "14"},
    {CDeveloped(7), -5, 3, "15"}, {EDeveloped(7), -19, 1, "16"},
    {CDeveloped(8), -7, 3, "17"}, {EDeveloped(8), -19, -1, "18"},
};
// clang-format on

// ---------------------------------------------------------- construction
// The distance between two points in space: a true length.
double TrueLength(int a, int b) {
    const Pt3 d = P[a] - P[b];
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}
// The division of the circles into the generators: C_i a sixteenth apart
// on the level circle, E_i on the tilted circle at C_i's depth (a frontal
// generator), in front of its centre for the front generators, behind it
// for the back ones.  Then the development: the first generator at its
// true length, then for each patch C_i from the diagonal E_(i-1) C_i and
// the division's arc, E_i from the generator's true length and the tilted
// circle's chord E_(i-1) E_i.  Last, where each back diagonal's plan
// crosses the tilted circle's near half.
void Construct() {
    for (int i = 0; i < Generators; ++i) {
        const double depth = PlanCentreY + RadiusOfCircles * std::sin(i * DivisionAngle);
        P[C(i)] = {LevelCentreX + RadiusOfCircles * std::cos(i * DivisionAngle), depth, LevelCircleFrontY};
        const double t = (depth - PlanCentreY) / RadiusOfCircles;
        const double w = HalfWidthOfTiltedPlan * ClampedRoot(1 - t * t);
        const double x = i <= FrontGenerators ? TiltedCentreX + w : TiltedCentreX - w;
        P[E(i)] = {x, depth, TiltedLeftFrontY + SlopeOfTiltedCircle * (x - (TiltedCentreX - HalfWidthOfTiltedPlan))};
    }
    sheet.Set(EDeveloped(0), DevelopedStart);
    sheet.Set(CDeveloped(0), Pt{DevelopedStart.x, DevelopedStart.y + TrueLength(C(0), E(0))});
    for (int i = 1; i < Generators; ++i) {
        const Pt lastC = sheet.Stored(CDeveloped(i - 1)), lastE = sheet.Stored(EDeveloped(i - 1));
        sheet.Set(CDeveloped(i), CircleCrossing(lastE, TrueLength(E(i - 1), C(i)), lastC, DivisionArc, LargerX, lastC));
        sheet.Set(EDeveloped(i), CircleCrossing(sheet.Stored(CDeveloped(i)), TrueLength(C(i), E(i)), lastE,
                                                TrueLength(E(i - 1), E(i)), LargerX, lastE));
    }
    for (int i = FrontGenerators + 2; i < Generators; ++i) {
        const Crossings onBase = LineMeetsEllipse(TiltedPlanCentre, HalfWidthOfTiltedPlan, RadiusOfCircles,
                                                  plan.Stored(C(i)), plan.Slope(E(i - 1), C(i)));
        plan.Set(DiagonalBreak(i), onBase.count > 0 ? onBase.a : plan.Stored(E(i - 1)));
    }
}

// ----------------------------------------------------------------- figure
// The names of generator i in the plan and the front: the front ones the
// table's, or those given (the names beside a back patch).
std::span<const TableLabel> OfGenerator(std::span<const TableLabel> labels, int i) { return labels.subspan(2 * i, 2); }
void GeneratorLabels(int i, std::span<const TableLabel> frontLabels) {
    plan.Labels(16, Times, Regular, OfGenerator(PlanLabels, i));
    front.Labels(16, Times, Regular, frontLabels);
}
void GeneratorLabels(int i) { GeneratorLabels(i, OfGenerator(FrontLabels, i)); }

void CylindroidOutlines() {
    Select(ThickPen(DarkBlue));
    plan.Ellipse(TiltedPlanCentre, HalfWidthOfTiltedPlan, RadiusOfCircles);
    plan.Arc(LevelPlanCentre, RadiusOfCircles, -UprightSlope, UprightSlope, SecondToSecond);
    plan.Line(Pt{TiltedCentreX, PlanCentreY - RadiusOfCircles}, Pt{LevelCentreX, PlanCentreY - RadiusOfCircles});
    plan.Line(Pt{TiltedCentreX, PlanCentreY + RadiusOfCircles}, Pt{LevelCentreX, PlanCentreY + RadiusOfCircles});
    front.Path({{TiltedCentreX - HalfWidthOfTiltedPlan, TiltedLeftFrontY},
                {TiltedCentreX + HalfWidthOfTiltedPlan, TiltedRightFrontY},
                {LevelCentreX + RadiusOfCircles, LevelCircleFrontY},
                {LevelCentreX - RadiusOfCircles, LevelCircleFrontY},
                {TiltedCentreX - HalfWidthOfTiltedPlan, TiltedLeftFrontY}});
    Select(DashedPen(Blue));
    plan.Arc(LevelPlanCentre, RadiusOfCircles, -UprightSlope, UprightSlope, FirstToFirst);
    Select(AxisPen);
    plan.Line(Pt{TiltedCentreX - HalfWidthOfTiltedPlan - CentreLinePast, PlanCentreY},
              Pt{LevelCentreX + RadiusOfCircles + CentreLinePast, PlanCentreY});
    plan.Line(Pt{TiltedCentreX, PlanCentreY + RadiusOfCircles + CentreLinePast},
              Pt{TiltedCentreX, PlanCentreY - RadiusOfCircles - CentreLinePast});
    plan.Line(Pt{LevelCentreX, PlanCentreY + RadiusOfCircles + CentreLinePast},
              Pt{LevelCentreX, PlanCentreY - RadiusOfCircles - CentreLinePast});
}
// Clears the views, short of the text pages, and draws the outlines again.
void ClearViews() {
    WhiteToBottomEdge(0, 0, ViewsRight);
    CylindroidOutlines();
}

// The plan of generator i from C_i' to E_i': dashed for a back generator
// from the circle to where it passes behind the tilted circle's near side.
void PlanGenerator(int i, Pen pen) {
    if (i <= FrontGenerators) {
        plan.Line(pen, C(i), E(i));
        return;
    }
    const Pt behind = MirrorInUpright(plan.Stored(E(i)), TiltedCentreX);
    plan.Line(DashedPen(Red), plan.Stored(C(i)), behind);
    plan.Line(pen, behind, plan.Stored(E(i)));
}
void Generator(int i, Pen pen) {
    PlanGenerator(i, pen);
    front.Line(pen, C(i), E(i));
}
// The outline generators (the first, the fifth, the last) are thick.
Pen GeneratorPen(int i) { return i == 0 || i == FrontGenerators || i == Generators - 1 ? ThickPen(Red) : ThinPen(Red); }

// The diagonal E_(i-1) C_i; its plan dashed where it passes behind the
// tilted circle.
void Diagonal(int i) {
    front.Line(ThickPen(Teal), E(i - 1), C(i));
    if (i <= FrontGenerators) {
        plan.Line(E(i - 1), C(i));
    } else if (i == FrontGenerators + 1) {
        plan.Line(DashedPen(Teal), E(i - 1), C(i));
    } else {
        plan.Line(E(i - 1), DiagonalBreak(i));
        plan.Line(DashedPen(Teal), DiagonalBreak(i), C(i));
    }
}
void GeneratorDots(int i) {
    plan.Dots(ThinPen(Red), ColorBrush(White), {C(i), E(i)}, 2);
    front.Dots({C(i), E(i)}, 2);
}
void DevelopedDots(std::initializer_list<int> points) { sheet.Dots(ThinPen(Red), ColorBrush(White), points, 2); }
void DevelopedLabel(int i) { sheet.Labels(16, Times, Regular, std::span(DevelopedLabels).subspan(i, 1)); }

// -------------------------------------------------------------------- steps
void Given() {
    Construct();
    SetCaption("    11.8  Развёртка  цилиндроида");
    CylindroidOutlines();
    Text11_8Page1();
}

void GeneratorsInPlan() {
    Select(ThickPen(Red));
    plan.Line(C(0), E(0));
    plan.Line(C(FrontGenerators), E(FrontGenerators));
    Select(ThinPen(Red));
    for (int i = 0; i <= FrontGenerators; ++i) plan.Line(C(i), E(i));
    for (int i = 0; i <= FrontGenerators; ++i) plan.Dots(ThinPen(Red), ColorBrush(White), {C(i), E(i)}, 2);
    SelectTextColour(BlackText);
    plan.Labels(16, Times, Regular, std::span(PlanLabels).first(2 * (FrontGenerators + 1)));
    Text11_8Page2();
}

void GeneratorsInFront() {
    Select(EmeraldPen);
    for (int i = 0; i <= FrontGenerators; ++i) {
        for (int p : {C(i), E(i)}) front.Line(front.Stored(p), front.Stored(p) + Pt{0, LinkStub});
    }
    Select(ThickPen(Red));
    front.Line(C(0), E(0));
    front.Line(C(FrontGenerators), E(FrontGenerators));
    Select(ThinPen(Red));
    for (int i = 0; i <= FrontGenerators; ++i) front.Line(C(i), E(i));
    for (int i = 0; i <= FrontGenerators; ++i) GeneratorDots(i);
    front.Labels(16, Times, Regular, std::span(FrontLabels).first(2 * (FrontGenerators + 1)));
}

void Diagonals() {
    for (int i = 1; i <= FrontGenerators; ++i) Diagonal(i);
    for (int i = 0; i <= FrontGenerators; ++i) GeneratorDots(i);
}

void FirstTrueLength() {
    ClearViews();
    Generator(0, ThickPen(Red));
    sheet.Line(EDeveloped(0), CDeveloped(0));
    GeneratorDots(0);
    DevelopedDots({EDeveloped(0), CDeveloped(0)});
    GeneratorLabels(0);
    DevelopedLabel(1);
    DevelopedLabel(0);
}

// Patch i a press group, i = 1 to 8: its generator, diagonal and points in
// both views (a back patch after a clearing, with the generator before it),
// then its point C developed, then its point E.
int Patch() { return StepRepeat() + 1; }
void PatchViews() {
    const int i = Patch();
    if (i <= FrontGenerators) {
        Generator(i, GeneratorPen(i));
        Diagonal(i);
        plan.Dots(ThinPen(Red), ColorBrush(White), {E(i - 1), C(i), E(i)}, 2);
        front.Dots({E(i - 1), C(i), E(i)}, 2);
        GeneratorLabels(i);
        return;
    }
    ClearViews();
    Generator(i - 1, GeneratorPen(i - 1));
    Diagonal(i);
    Generator(i, GeneratorPen(i));
    GeneratorDots(i - 1);
    GeneratorDots(i);
    GeneratorLabels(i - 1, OfGenerator(FrontLabelsBesideBackPatch, i - 1 - FrontGenerators));
    GeneratorLabels(i);
}
void DevelopedC() {
    const int i = Patch();
    sheet.Line(ThickPen(Teal), EDeveloped(i - 1), CDeveloped(i));
    sheet.Line(ThickPen(Red), CDeveloped(i - 1), CDeveloped(i));
    DevelopedDots({CDeveloped(i - 1), EDeveloped(i - 1), CDeveloped(i)});
    DevelopedLabel(2 * i);
}
void DevelopedE() {
    const int i = Patch();
    Select(ThickPen(Red));
    sheet.Line(CDeveloped(i), EDeveloped(i));
    sheet.Line(EDeveloped(i - 1), EDeveloped(i));
    DevelopedDots({EDeveloped(i - 1), CDeveloped(i), EDeveloped(i)});
    DevelopedLabel(2 * i + 1);
}

// The finished development: the strip between the developed E's and C's,
// and its diagonals.
void Development() {
    ClearScreen();
    CylindroidOutlines();
    Pt outline[2 * Generators];
    for (int i = 0; i < Generators; ++i) {
        outline[i] = sheet.Stored(EDeveloped(i));
        outline[2 * Generators - 1 - i] = sheet.Stored(CDeveloped(i));
    }
    Select(ThickPen(DarkBlue));
    Select(PaleLavenderBrush);
    sheet.Polygon(outline, 2 * Generators);
    Select(DashDotDotPen(Black));
    sheet.Path({EDeveloped(0), CDeveloped(1), EDeveloped(1)});
    for (int i = 2; i < Generators; ++i) {
        sheet.PathTo(CDeveloped(i));
        sheet.PathTo(EDeveloped(i));
    }
    Text11_8Page1();
    Text11_8Page2();
}

constexpr StepRoutine Opening[] = {Given, GeneratorsInPlan, GeneratorsInFront, Diagonals, FirstTrueLength};
constexpr StepRoutine EachPatch[] = {PatchViews, DevelopedC, DevelopedE};
constexpr StepRoutine Closing[] = {Development};
constexpr auto Steps = StepsWithRepeatedGroup<Generators - 1>(Opening, EachPatch, Closing);

}  // namespace

void Illustration11_8() { RunStep(Steps); }

namespace {

const TextLine Page1Lines[] = {
    {415, 5, "Требуется изготовить из листового"},      {400, 24, "материала цилиндроид — переход между"},
    {399, 43, "двумя трубами равного диаметра, т. е."}, {400, 62, "построить его развёртку. Образующие"},
    {400, 81, "параллельны фронтальной плоскости."},
};
const PageDescription Page1 = {.height = SteppedLargeBody11,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("11.8", Page1);

const TextLine Page2Lines[] = {
    {415, 105, "Проведя ряд образующих, разобьём"},    {400, 124, "поверхность на неплоские отсеки."},
    {417, 143, "Каждый отсек заменяем двумя тре-"},    {400, 162, "угольниками, проведя диагональ. Длины"},
    {401, 181, "диагоналей и дуг находим по их двум"}, {401, 200, "проекциям."},
};
const PageDescription Page2 = {.height = SteppedLargeBody11,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("11.8", Page2);

}  // namespace

void Text11_8Page1() { PrintPage(Page1); }

void Text11_8Page2() { PrintPage(Page2); }
