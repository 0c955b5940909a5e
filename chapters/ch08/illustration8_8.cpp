// Illustration 8.8: the skew plane (hyperbolic paraboloid), the surface of
// the lines that meet two skew lines and stay parallel to a plane.  A cube
// whose skew face diagonals a, b are the directrices is filled with
// generators by successive halving (one press each); then in Monge's drawing
// the frontal views of two points are found from their horizontal views
// with the generator through each.
#include "chapters/ch08/ch08.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>
#include <tuple>
#include <utility>

namespace {

// ------------------------------------------------------------ the cube
// The cube in oblique projection: its front face's top left corner and its
// edge; the receding edges run up to the right at 0.45 of the edge over the
// diagonal of a unit square.  The directrix a runs from the front face's
// bottom left corner to the back face's top left one, b from the back
// face's bottom right corner to the front face's top right one; the
// generators halve their spacing along a and b a press, MaxHalvings times.
constexpr Pt FrontTopLeft = {20, 150};
constexpr double Edge = 335, ObliqueShare = 0.45;
constexpr int MaxHalvings = 5;
const double Depth = ObliqueShare * Edge / std::sqrt(2.0);
// The figure sets the dots at the generators' ends on a and b 1 to the
// right of the ends, in the cube and in the plan.
constexpr Pt EndDotOffset = {1, 0};
// The names of a, b and of the plane of parallelism П1 in the cube: a
// GivenNameAHeight below the back face's top, b on the level of the front
// face's top.
constexpr double GivenNameAHeight = 160;

// The cube's corners, front face and back face, in the oblique picture.
enum : int { FrontTL, FrontTR, FrontBR, FrontBL, BackTL, BackTR, BackBR, BackBL, CubeCorners };
PointTable<CubeCorners> Cube;
const View oblique(DesignUnits, Cube, Projection::Plan);

void ConstructCube() {
    const Pt back = FrontTopLeft + Pt{Depth, -Depth};
    for (auto [tl, tr, br, bl, at] : {std::tuple{FrontTL, FrontTR, FrontBR, FrontBL, FrontTopLeft},
                                      std::tuple{BackTL, BackTR, BackBR, BackBL, back}}) {
        oblique.Set(tl, at);
        oblique.Set(tr, at + Pt{Edge, 0});
        oblique.Set(br, at + Pt{Edge, Edge});
        oblique.Set(bl, at + Pt{0, Edge});
    }
}

// The generators at the spacing of the halvings so far (StepRepeat), with
// dots at their ends: the points that divide a and b into 2, 4, 8 ...
// equal parts.
void DrawSkewPlaneGenerators() {
    const int parts = 1 << (StepRepeat() + 1);
    for (int k = 1; k < parts; ++k) {
        const double t = static_cast<double>(k) / parts;
        const Pt onA = PointAt(oblique.Stored(FrontBL), oblique.Stored(BackTL), t);
        const Pt onB = PointAt(oblique.Stored(BackBR), oblique.Stored(FrontTR), t);
        oblique.Line(onA, onB);
        oblique.Dots({onA + EndDotOffset}, 3);
        oblique.Dots({onB + EndDotOffset}, 3);
    }
}

// ---------------------------------------------------------- Monge's drawing
// The directrices a and b in space, the points A and B by their plans, the
// projection axis and where the names stand.
enum : int { AStart, AEnd, BStart, BEnd, A, B, One, Two, Three, Four, PointCount };
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);
// The projection axis and the names of a and b: free points of the sheet.
const View sheet(DesignUnits);
constexpr Pt3 GivenAStart = {45, 530, 10}, GivenAEnd = {160, 290, 270};
constexpr Pt3 GivenBStart = {320, 290, 230}, GivenBEnd = {470, 530, 60};
constexpr Pt APlan = {220, 360}, BPlan = {270, 470};
constexpr double MongeAxisY = 280, MongeAxisEnd = 470;
// The figure sets the front dots of 4 and A 1 below the points.
constexpr Pt DotBelowOffset = {0, 1};

// ------------------------------------------------------------------ names
const FreeLabel NamesOfAAndB[] = {{{30, 30}, 0, 0, "a''"},
                                  {{36, 490}, 0, 0, "a'"},
                                  {{470, 62}, 0, 0, "b''"},
                                  {{466, 490}, 0, 0, "b'"}};
const TableLabel PlanNameOfA[] = {{A, 3, 3, "A'"}}, PlanNameOfB[] = {{B, 3, 3, "B'"}};
const TableLabel FrontNameOfA[] = {{A, -4, -22, "A''"}}, FrontNameOfB[] = {{B, -4, -24, "B''"}};
const TableLabel PlanNamesOf12[] = {{One, -17, -8, "1'"}, {Two, 10, -8, "2'"}};
const TableLabel FrontNamesOf12[] = {{One, -20, -8, "1''"}, {Two, 10, -8, "2''"}};
const TableLabel PlanNamesOf34[] = {{Three, -17, -8, "3'"}, {Four, 10, -8, "4'"}};
const TableLabel FrontNamesOf34[] = {{Three, -20, -8, "3''"}, {Four, 10, -8, "4''"}};
void PointNames(const View& v, std::span<const TableLabel> names) { v.Labels(20, Times, Italic, names); }
void GeneratorEndNames(const View& v, std::span<const TableLabel> names) { v.Labels(16, Times, Regular, names); }

// The generator through a point whose plan is at height y: parallel to the
// plane of parallelism (level in the plan), from a to b; in the front, the
// point of a'' (or b'') at the x found in the plan.
Pt3 OnLineAtPlanY(Pt3 start, Pt3 end, double y) {
    const Pt startPlan = ProjectionOf(start, Projection::Plan), endPlan = ProjectionOf(end, Projection::Plan);
    const Pt startFront = ProjectionOf(start, Projection::Front), endFront = ProjectionOf(end, Projection::Front);
    const Pt plan = PointAtY(startPlan, Slope(startPlan, endPlan), y);
    return FromProjection(plan, Projection::Plan, PointAtX(startFront, Slope(startFront, endFront), plan.x).y);
}
// The point of the generator from entry `onA` to entry `onB` whose plan is p.
Pt3 OnGenerator(int onA, int onB, Pt p) {
    return FromProjection(p, Projection::Plan, PointAtX(front.Stored(onA), front.Slope(onA, onB), p.x).y);
}

// The Monge construction: the generators 1-2 through A and 3-4 through B,
// A'' and B'' on their fronts.
void Construct() {
    P[AStart] = GivenAStart;
    P[AEnd] = GivenAEnd;
    P[BStart] = GivenBStart;
    P[BEnd] = GivenBEnd;
    P[One] = OnLineAtPlanY(GivenAStart, GivenAEnd, APlan.y);
    P[Two] = OnLineAtPlanY(GivenBStart, GivenBEnd, APlan.y);
    P[Three] = OnLineAtPlanY(GivenAStart, GivenAEnd, BPlan.y);
    P[Four] = OnLineAtPlanY(GivenBStart, GivenBEnd, BPlan.y);
    P[A] = OnGenerator(One, Two, APlan);
    P[B] = OnGenerator(Three, Four, BPlan);
}

// The dots of a generator's ends in one view: the end on a moved by
// EndDotOffset, the end on b by `bOffset`.
void EndMarks(const View& view, int onA, int onB, Pt bOffset = {0, 0}) {
    sheet.Dots({view.Stored(onA) + EndDotOffset}, 3);
    sheet.Dots({view.Stored(onB) + bOffset}, 3);
}

void GivenCube() {
    SetCaption("    8.8  Косая  плоскость");
    ConstructCube();
    Select(ThinPen(Black));
    oblique.Rectangle(oblique.Stored(FrontTL), oblique.Stored(FrontBR));
    oblique.Path({BackTL, BackBL, BackBR, BackTR, BackTL});
    for (auto [front, back] : {std::pair{FrontTL, BackTL}, {FrontTR, BackTR}, {FrontBR, BackBR}, {FrontBL, BackBL}})
        oblique.Line(front, back);
    Select(ThickPen(DarkBlue));
    oblique.Line(FrontBL, BackTL);
    oblique.Line(BackBR, FrontTR);
    SelectTextColour(BlackText);
    const Pt a = oblique.Stored(FrontBL);
    oblique.Labels(23, Times, Italic,
                   {FreeLabel{{a.x, oblique.Stored(BackTL).y + GivenNameAHeight}, 45, 0, "a"},
                    {{oblique.Stored(BackBR).x, oblique.Stored(FrontTL).y}, -55, 70, "b"}});
    oblique.Labels(25, Times, Regular, {FreeLabel{a, 150, 6, "П"}});
    oblique.Labels(19, Times, Regular, {FreeLabel{a, 167, 17, "1"}});
    Text8_8Page1();
}

void SkewDirectrices() {
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    oblique.Line(FrontBL, BackBR);
    oblique.Line(BackTL, FrontTR);
}

void GeneratorsByHalving() { DrawSkewPlaneGenerators(); }

void MongeDrawing() {
    Construct();
    ClearScreen();
    sheet.Line(ThinPen(Black), Pt{0, MongeAxisY}, Pt{MongeAxisEnd, MongeAxisY});
    Select(ThickPen(DarkBlue));
    front.Line(AStart, AEnd);
    front.Line(BStart, BEnd);
    plan.Line(AStart, AEnd);
    plan.Line(BStart, BEnd);
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(DarkBlue));
    plan.Line(AStart, BEnd);
    plan.Line(AEnd, BStart);
    front.Line(AStart, BEnd);
    front.Line(AEnd, BStart);
    plan.Dots({A}, 3);
    SelectTextColour(BlackText);
    for (const FreeLabel& name : NamesOfAAndB) sheet.Labels(23, Times, Italic, {name});
    PointNames(plan, PlanNameOfA);
    Text8_8Page2();
}

// The plan of the generator from entry onA to entry onB through a given
// point, its ends marked and named.
void GeneratorPlan(int onA, int onB, std::span<const TableLabel> names) {
    plan.Line(ThinPen(DarkBlue), onA, onB);
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    EndMarks(plan, onA, onB);
    GeneratorEndNames(plan, names);
}
// The front of a point found on its generator: linked up from its plan,
// both dotted (the front's dot moved by frontDot), and named.
void PointFront(int i, Pt frontDot, std::span<const TableLabel> names) {
    Select(EmeraldPen);
    TwoViewLink(plan, front, i);
    sheet.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {front.Stored(i) + frontDot, plan.Stored(i)});
    PointNames(front, names);
}

void GeneratorThroughA() { GeneratorPlan(One, Two, PlanNamesOf12); }

void LinksOfGeneratorA() {
    Select(EmeraldPen);
    TwoViewLink(plan, front, One);
    TwoViewLink(plan, front, Two);
    Select(ThinPen(Red));
    front.Dots({One}, 3);
    front.Dots({Two}, 3);
    EndMarks(plan, One, Two);
    GeneratorEndNames(front, FrontNamesOf12);
}

void FrontalGeneratorA() {
    front.Line(ThinPen(DarkBlue), One, Two);
    Select(ThinPen(Red));
    front.Dots({One}, 3);
    front.Dots({Two}, 3);
}

void PointAFront() { PointFront(A, DotBelowOffset, FrontNameOfA); }

void PointBPlan() {
    plan.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {B}, 3);
    PointNames(plan, PlanNameOfB);
}

void GeneratorThroughB() { GeneratorPlan(Three, Four, PlanNamesOf34); }

void FrontalGeneratorB() {
    Select(EmeraldPen);
    TwoViewLink(plan, front, Three);
    TwoViewLink(plan, front, Four);
    front.Line(ThinPen(DarkBlue), Three, Four);
    Select(ThinPen(Red));
    front.Dots({Three}, 3);
    sheet.Dots({front.Stored(Four) + DotBelowOffset}, 3);
    EndMarks(plan, Three, Four);
    GeneratorEndNames(front, FrontNamesOf34);
}

void PointBFront() { PointFront(B, {0, 0}, FrontNameOfB); }

constexpr StepRoutine Opening[] = {GivenCube, SkewDirectrices};
constexpr StepRoutine EachHalving[] = {GeneratorsByHalving};
constexpr StepRoutine Monge[] = {MongeDrawing, GeneratorThroughA, LinksOfGeneratorA, FrontalGeneratorA, PointAFront,
                                 PointBPlan,   GeneratorThroughB, FrontalGeneratorB, PointBFront};
constexpr auto Steps = StepsWithRepeatedGroup<MaxHalvings>(Opening, EachHalving, Monge);

}  // namespace

void Illustration8_8() { RunStep(Steps); }

// ------------------------------------------------------------ text pages
namespace {

const TextLine Page1Blue[] = {
    {518, 20, "Если  одна  из  направляющих"},
    {490, 40, "несобственная,  то  поверхность"},
    {490, 60, "имеет  две  направляющие  и  плос-"},
    {490, 80, "кость  (поверхность)  параллелизма."},
};
const TextLine Page1Black[] = {
    {518, 105, "Если  задана  плоскость  паралле-"},
    {490, 125, "лизма,  а  направляющими  служат"},
    {490, 145, "две  скрещивающиеся  прямые,  то"},
    {490, 165, "получается  косая  плоскость  –"},
    {490, 185, "поверхность  второго  порядка"},
    {490, 205, "(параболический  гиперболоид)."},
    {518, 230, "На  рисунке  направляющими  яв-"},
    {490, 250, "ляются  скрещивающиеся  диагона-"},
    {490, 270, "ли  двух  боковых  граней  куба,  а"},
    {490, 290, "плоскостью  параллелизма  –  его"},
    {490, 310, "горизонтальная  грань."},
};
const PageDescription Page1 = {.height = LargeBody8,
                               .colour = BlackText,
                               .lines = Page1Black,
                               .setsTextFontHeight = true,
                               .heading = Page1Blue,
                               .headingColour = NavyText};
MORLIN_PAGE("8.8", Page1);

// clang-format off
const TextLine Page2Lines[] = {
    {520, 80, "На  рисунке  косая  плоскость"},
    {499, 120, "(скрещивающимися  прямыми)  и"},
    {501, 140, "плоскостью  параллелизма  –  фрон-"},
    {501, 160, "тальной  плоскостью  уровня."},
    {521, 190, "Фронтальную  проекцию  точки"},
    {500, 210, "косой  плоскости  легко  найти  по"},
    {500, 230, "её  горизонтальной  проекции  с"},
    {498, 250, "помощью  образующей,  проходя-"},
    {500, 270, "щей  через  эту  точку."},
};
// clang-format on
// The directrices' names a, b (blue, as on the drawing) the line's two blanks after
// the words that introduce them.
constexpr SetFont DirectrixNames = {FixedHeight(22), Times, Italic};
// clang-format off
const SetLine Page2Directrices[] = {
    {500, 100, BlackText, {{RunFont::Body, 0, "задана  двумя  направляющими"},
                           {DirectrixNames, 10, "a,  b", 0, BlueText}}},
};
// clang-format on
const PageDescription Page2 = {.height = LargeBody8Tall21,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .colourAfter = BlackText,
                               .setLines = Page2Directrices};
MORLIN_PAGE("8.8", Page2);

}  // namespace

void Text8_8Page1() { PrintPage(Page1); }

void Text8_8Page2() { PrintPage(Page2); }
