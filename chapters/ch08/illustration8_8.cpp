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

namespace {

// The cube, the directrices and the generators are design values, drawn
// through this drawing.
const View d(DesignUnits);

// ------------------------------------------------------------ the cube
// The cube in oblique projection: its front face's top left corner and its
// edge; the receding edges run up to the right at 0.45 of the edge over the
// diagonal of a unit square.  The directrix a runs from the front face's
// bottom left corner to the back face's top left one, b from the back
// face's bottom right corner to the front face's top right one; the
// generators are drawn with their ends' marks a unit to the right, at most
// MaxHalvings times halved.
constexpr Pt FrontTopLeft = {20, 150};
constexpr double Edge = 335, ObliqueShare = 0.45;
constexpr int MaxHalvings = 5;
const double Depth = ObliqueShare * Edge / std::sqrt(2.0);
// a from its start (the front face's bottom left corner) by the step (Depth,
// -(Edge + Depth)), b from its start (the back face's bottom right corner) by
// (-Depth, Depth - Edge).
Pt FirstOnA() { return {FrontTopLeft.x, FrontTopLeft.y + Edge}; }
Pt FirstOnB() { return {FrontTopLeft.x + Depth + Edge, FrontTopLeft.y - Depth + Edge}; }
Pt StepOnA() { return {Depth, -(Edge + Depth)}; }
Pt StepOnB() { return {-Depth, Depth - Edge}; }
// The generators' end marks stand a unit to the right of their ends.
constexpr Pt EndMark = {1, 0};

// What a press changes: how many times the generators' spacing has been
// halved.
struct State {
    int halvings;
} Halving;

// The generators at the spacing of the halvings so far, with dots at their
// ends: the steps along a and b halved once a halving.
void DrawSkewPlaneGenerators() {
    const double scale = 1 << (Halving.halvings + 1);
    const Pt stepA = StepOnA() / scale, stepB = StepOnB() / scale;
    const Pt a0 = FirstOnA(), b0 = FirstOnB();
    double px = a0.x + stepA.x, py = a0.y + stepA.y, qx = b0.x + stepB.x, qy = b0.y + stepB.y;
    while (px < FrontTopLeft.x + Depth - stepA.x / 2) {
        d.Line(Pt{px, py}, Pt{qx, qy});
        d.Dots({Pt{px, py} + EndMark}, 3);
        d.Dots({Pt{qx, qy} + EndMark}, 3);
        px += stepA.x;
        py += stepA.y;
        qx += stepB.x;
        qy += stepB.y;
    }
}

// ---------------------------------------------------------- Monge's drawing
// The directrices a and b in space, the points A and B by their plans, the
// projection axis and where the names stand.
enum : int { AStart, AEnd, BStart, BEnd, A, B, One, Two, Three, Four, PointCount };
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);
constexpr Pt3 GivenAStart = {45, 530, 10}, GivenAEnd = {160, 290, 270};
constexpr Pt3 GivenBStart = {320, 290, 230}, GivenBEnd = {470, 530, 60};
constexpr Pt APlan = {220, 360}, BPlan = {270, 470};
constexpr double MongeAxisY = 280, MongeAxisEnd = 470;
constexpr Pt AFrontNameAt = {30, 30}, APlanNameAt = {36, 490}, BFrontNameAt = {470, 62}, BPlanNameAt = {466, 490};
constexpr Pt ANameAt = {223, 363}, BNameAt = {273, 473};
// The marks of the generators' ends on a stand a unit right of them, the
// front mark of 4 a unit lower, A'' a unit lower too.
constexpr Pt MarkOnA = {1, 0}, MarkOf4Front = {0, 1}, MarkOfAFront = {0, 1};

// The generator through a point whose plan is at height y: parallel to the
// plane of parallelism (level in the plan), from a to b; in the front, x
// carried to a'' and b''.
Pt3 OnAAtPlanY(double y) {
    const Pt3 s = GivenAStart, e = GivenAEnd;
    const double x = s.x + (y - s.y) * (e.x - s.x) / (e.y - s.y);
    return {x, y, s.z + (x - s.x) * (e.z - s.z) / (e.x - s.x)};
}
Pt3 OnBAtPlanY(double y) {
    const Pt3 s = GivenBStart, e = GivenBEnd;
    const double x = s.x + (y - s.y) * (e.x - s.x) / (e.y - s.y);
    return {x, y, s.z + (x - s.x) * (e.z - s.z) / (e.x - s.x)};
}
// The front height at x of the generator from entry `onA` to entry `onB`.
double FrontalAt(int onA, int onB, double x) {
    const Pt3 g1 = P[onA], g2 = P[onB];
    return g1.z + (x - g1.x) * (g2.z - g1.z) / (g2.x - g1.x);
}

// The Monge construction: the generators 1-2 through A and 3-4 through B,
// A'' and B'' on their fronts.
void Construct() {
    P[AStart] = GivenAStart;
    P[AEnd] = GivenAEnd;
    P[BStart] = GivenBStart;
    P[BEnd] = GivenBEnd;
    P[One] = OnAAtPlanY(APlan.y);
    P[Two] = OnBAtPlanY(APlan.y);
    P[Three] = OnAAtPlanY(BPlan.y);
    P[Four] = OnBAtPlanY(BPlan.y);
    P[A] = {APlan.x, APlan.y, FrontalAt(One, Two, APlan.x)};
    P[B] = {BPlan.x, BPlan.y, FrontalAt(Three, Four, BPlan.x)};
}

// The marks of a generator's ends in one view: the end on a moved by
// MarkOnA, the end on b by `bMark`.
void EndMarks(const View& view, int onA, int onB, Pt bMark = {0, 0}) {
    d.Dots({view.Stored(onA) + MarkOnA}, 3);
    d.Dots({view.Stored(onB) + bMark}, 3);
}

void GivenCube() {
    SetCaption("    8.8  Косая  плоскость");
    const double fx = FrontTopLeft.x, fy = FrontTopLeft.y;
    Select(ThinPen(Black));
    d.Rectangle({fx, fy}, {fx + Edge, fy + Edge});
    const double bx = fx + Depth, by = fy - Depth;
    d.Path({{bx, by}, {bx, by + Edge}, {bx + Edge, by + Edge}, {bx + Edge, by}, {bx, by}});
    d.Line(Pt{fx, fy}, Pt{bx, by});
    d.Line(Pt{fx + Edge, fy}, Pt{bx + Edge, by});
    d.Line(Pt{fx + Edge, fy + Edge}, Pt{bx + Edge, by + Edge});
    d.Line(Pt{fx, fy + Edge}, Pt{bx, by + Edge});
    Select(ThickPen(DarkBlue));
    d.Line(FirstOnA(), Pt{bx, by});
    d.Line(FirstOnB(), Pt{fx + Edge, fy});
    SelectTextColour(BlackText);
    d.Labels(23, Times, Italic,
             {FreeLabel{{FirstOnA().x, fy - Depth + 160}, 45, 0, "a"}, {{FirstOnB().x, fy}, -55, 70, "b"}});
    d.Labels(25, Times, Regular, {FreeLabel{FirstOnA(), 150, 6, "П"}});
    d.Labels(19, Times, Regular, {FreeLabel{FirstOnA(), 167, 17, "1"}});
    Text8_8Page1();
}

void SkewDirectrices() {
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    d.Line(FirstOnA(), FirstOnB());
    d.Line(Pt{FirstOnA().x + Depth, FrontTopLeft.y - Depth}, Pt{FirstOnA().x + Edge, FrontTopLeft.y});
    Halving.halvings = 0;
}

void GeneratorsByHalving() {
    DrawSkewPlaneGenerators();
    if (Halving.halvings + 1 < MaxHalvings) {
        ++Halving.halvings;
        HoldStep();
    }
}

void MongeDrawing() {
    Construct();
    ClearScreen();
    d.Line(ThinPen(Black), Pt{0, MongeAxisY}, Pt{MongeAxisEnd, MongeAxisY});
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
    d.Labels(23, Times, Italic,
             {FreeLabel{AFrontNameAt, 0, 0, "a''"},
              {APlanNameAt, 0, 0, "a'"},
              {BFrontNameAt, 0, 0, "b''"},
              {BPlanNameAt, 0, 0, "b'"}});
    d.Labels(20, Times, Italic, {FreeLabel{ANameAt, 0, 0, "A'"}});
    Text8_8Page2();
}

void GeneratorThroughA() {
    plan.Line(One, Two);
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    EndMarks(plan, One, Two);
    plan.Labels(16, Times, Regular, {TableLabel{One, -17, -8, "1'"}, {Two, 10, -8, "2'"}});
}

void LinksOfGeneratorA() {
    Select(EmeraldPen);
    TwoViewLink(plan, front, One);
    TwoViewLink(plan, front, Two);
    Select(ThinPen(Red));
    front.Dots({One}, 3);
    front.Dots({Two}, 3);
    EndMarks(plan, One, Two);
    front.Labels(16, Times, Regular, {TableLabel{One, -20, -8, "1''"}, {Two, 10, -8, "2''"}});
}

void FrontalGeneratorA() {
    front.Line(ThinPen(DarkBlue), One, Two);
    Select(ThinPen(Red));
    front.Dots({One}, 3);
    front.Dots({Two}, 3);
}

void PointAFront() {
    Select(EmeraldPen);
    TwoViewLink(plan, front, A);
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {front.Stored(A) + MarkOfAFront, plan.Stored(A)});
    front.Labels(20, Times, Italic, {TableLabel{A, -4, -22, "A''"}});
}

void PointBPlan() {
    plan.Dots({B}, 3);
    d.Labels(20, Times, Italic, {FreeLabel{BNameAt, 0, 0, "B'"}});
}

void GeneratorThroughB() {
    plan.Line(Three, Four);
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    EndMarks(plan, Three, Four);
    plan.Labels(16, Times, Regular, {TableLabel{Three, -17, -8, "3'"}, {Four, 10, -8, "4'"}});
}

void FrontalGeneratorB() {
    Select(EmeraldPen);
    TwoViewLink(plan, front, Three);
    TwoViewLink(plan, front, Four);
    front.Line(ThinPen(DarkBlue), Three, Four);
    Select(ThinPen(Red));
    front.Dots({Three}, 3);
    d.Dots({front.Stored(Four) + MarkOf4Front}, 3);
    EndMarks(plan, Three, Four);
    front.Labels(16, Times, Regular, {TableLabel{Three, -20, -8, "3''"}, {Four, 10, -8, "4''"}});
}

void PointBFront() {
    Select(EmeraldPen);
    TwoViewLink(plan, front, B);
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {front.Stored(B), plan.Stored(B)});
    front.Labels(20, Times, Italic, {TableLabel{B, -4, -24, "B''"}});
}

const StepRoutine Steps[] = {GivenCube,         SkewDirectrices,   GeneratorsByHalving, MongeDrawing,
                             GeneratorThroughA, LinksOfGeneratorA, FrontalGeneratorA,   PointAFront,
                             PointBPlan,        GeneratorThroughB, FrontalGeneratorB,   PointBFront};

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
