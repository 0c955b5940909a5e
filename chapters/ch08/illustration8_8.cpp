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

// Halves the step vectors along a and b and draws the generators at that
// spacing, with dots at their ends.
void DrawSkewPlaneGenerators();

double Edge, Depth, FirstOnAX, FirstOnAY, FirstOnBX, FirstOnBY, StepAx, StepAy, StepBx, StepBy;
int HalvingCounter;

// A point of the Monge picture given by its horizontal view y (design): the
// ends of its generator on a and b in both views and the point itself at x.
struct GeneratorPoint {
    double ha, hb, fa, fb;  // x of the ends (design), y of the frontal ends (design)
};
GeneratorPoint Through(double y) {
    GeneratorPoint g;
    g.ha = 45 + (y - 530) * 115 / (290 - 530);
    g.hb = 320 + (y - 290) * 150 / (530 - 290);
    g.fa = 10 + (g.ha - 45) * 260 / 115;
    g.fb = 230 - (g.hb - 320) * 170 / 150;
    return g;
}
double FrontalAt(const GeneratorPoint& g, double x) { return g.fa + (x - g.ha) * (g.fb - g.fa) / (g.hb - g.ha); }

GeneratorPoint GenA, GenB;
double AFrontY, BFrontY;


void DrawSkewPlaneGenerators() {
    StepAx /= 2;
    StepAy /= 2;
    StepBx /= 2;
    StepBy /= 2;
    double px = FirstOnAX + StepAx, py = FirstOnAY + StepAy, qx = FirstOnBX + StepBx, qy = FirstOnBY + StepBy;
    while (px < 20 + Depth - StepAx / 2) {
        d.Line(Pt{px, py}, Pt{qx, qy});
        d.Dots({Pt{px + 1, py}}, 3);
        d.Dots({Pt{qx + 1, qy}}, 3);
        px += StepAx;
        py += StepAy;
        qx += StepBx;
        qy += StepBy;
    }
}


void GivenCube() {
    SetCaption("    8.8  Косая  плоскость");
    Edge = 335;
    Depth = 0.45 * Edge / std::sqrt(2.0);
    const double fx = 20, fy = 150;
    FirstOnAX = fx;
    FirstOnAY = fy + Edge;
    FirstOnBX = fx + Depth + Edge;
    FirstOnBY = fy - Depth + Edge;
    StepAx = Depth;
    StepAy = -(Edge + Depth);
    StepBx = -Depth;
    StepBy = Depth - Edge;
    Select(ThinPen(Black));
    d.Rectangle({fx, fy}, {fx + Edge, fy + Edge});
    const double bx = fx + Depth, by = fy - Depth;
    d.Path({{bx, by}, {bx, by + Edge}, {bx + Edge, by + Edge}, {bx + Edge, by}, {bx, by}});
    d.Line(Pt{fx, fy}, Pt{bx, by});
    d.Line(Pt{fx + Edge, fy}, Pt{bx + Edge, by});
    d.Line(Pt{fx + Edge, fy + Edge}, Pt{bx + Edge, by + Edge});
    d.Line(Pt{fx, fy + Edge}, Pt{bx, by + Edge});
    Select(ThickPen(DarkBlue));
    d.Line(Pt{FirstOnAX, FirstOnAY}, Pt{bx, by});
    d.Line(Pt{FirstOnBX, FirstOnBY}, Pt{fx + Edge, fy});
    SelectTextColour(BlackText);
    d.Labels(23, Times, Italic,
             {FreeLabel{{FirstOnAX, 150 - Depth + 160}, 45, 0, "a"}, {{FirstOnBX, 150}, -55, 70, "b"}});
    d.Labels(25, Times, Regular, {FreeLabel{{FirstOnAX, FirstOnAY}, 150, 6, "П"}});
    d.Labels(19, Times, Regular, {FreeLabel{{FirstOnAX, FirstOnAY}, 167, 17, "1"}});
    Text8_8Page1();
}

void SkewDirectrices() {
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    d.Line(Pt{FirstOnAX, FirstOnAY}, Pt{FirstOnBX, FirstOnBY});
    d.Line(Pt{FirstOnAX + Depth, 150 - Depth}, Pt{FirstOnAX + Edge, 150});
    HalvingCounter = 0;
}

void GeneratorsByHalving() {
    DrawSkewPlaneGenerators();
    if (HalvingCounter < 4) {
        ++HalvingCounter;
        HoldStep();
    }
}

void MongeDrawing() {
    GenA = Through(360);
    GenB = Through(470);
    AFrontY = FrontalAt(GenA, 220);
    BFrontY = FrontalAt(GenB, 270);
    ClearScreen();
    Select(ThinPen(Black));
    d.Line(Pt{0, 280}, Pt{470, 280});
    Select(ThickPen(DarkBlue));
    d.Line(Pt{45, 10}, Pt{160, 270});
    d.Line(Pt{320, 230}, Pt{470, 60});
    d.Line(Pt{45, 530}, Pt{160, 290});
    d.Line(Pt{320, 290}, Pt{470, 530});
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(DarkBlue));
    d.Line(Pt{45, 530}, Pt{470, 530});
    d.Line(Pt{160, 290}, Pt{320, 290});
    d.Line(Pt{45, 10}, Pt{470, 60});
    d.Line(Pt{160, 270}, Pt{320, 230});
    d.Dots({Pt{220, 360}}, 3);
    SelectTextColour(BlackText);
    d.Labels(23, Times, Italic,
             {FreeLabel{{0, 0}, 30, 30, "a''"},
              {{0, 0}, 36, 490, "a'"},
              {{0, 0}, 470, 62, "b''"},
              {{0, 0}, 466, 490, "b'"}});
    d.Labels(20, Times, Italic, {FreeLabel{{0, 0}, 223, 363, "A'"}});
    Text8_8Page2();
}

void GeneratorThroughA() {
    d.Line(Pt{GenA.ha, 360}, Pt{GenA.hb, 360});
    d.Dots(ThinPen(Red), ColorBrush(Red), {{GenA.ha + 1, 360}, {GenA.hb, 360}});
    d.Labels(16, Times, Regular, {FreeLabel{{GenA.ha, 0}, -17, 352, "1'"}, {{GenA.hb, 0}, 10, 352, "2'"}});
}

void LinksOfGeneratorA() {
    Select(EmeraldPen);
    d.Line(Pt{GenA.ha, 360}, Pt{GenA.ha, GenA.fa});
    d.Line(Pt{GenA.hb, 360}, Pt{GenA.hb, GenA.fb});
    Select(ThinPen(Red));
    d.Dots({Pt{GenA.ha, GenA.fa}}, 3);
    d.Dots({Pt{GenA.hb, GenA.fb}}, 3);
    d.Dots({Pt{GenA.ha + 1, 360}}, 3);
    d.Dots({Pt{GenA.hb, 360}}, 3);
    d.Labels(16, Times, Regular, {FreeLabel{{GenA.ha, GenA.fa}, -20, -8, "1''"}, {{GenA.hb, GenA.fb}, 10, -8, "2''"}});
}

void FrontalGeneratorA() {
    Select(ThinPen(DarkBlue));
    d.Line(Pt{GenA.ha, GenA.fa}, Pt{GenA.hb, GenA.fb});
    Select(ThinPen(Red));
    d.Dots({Pt{GenA.ha, GenA.fa}}, 3);
    d.Dots({Pt{GenA.hb, GenA.fb}}, 3);
}

void PointAFront() {
    Select(EmeraldPen);
    d.Line(Pt{220, 360}, Pt{220, AFrontY});
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {{220, AFrontY + 1}, {220, 360}});
    d.Labels(20, Times, Italic, {FreeLabel{{220, AFrontY}, -4, -22, "A''"}});
}

void PointBPlan() {
    d.Dots({Pt{270, 470}}, 3);
    d.Labels(20, Times, Italic, {FreeLabel{{0, 0}, 273, 473, "B'"}});
}

void GeneratorThroughB() {
    d.Line(Pt{GenB.ha, 470}, Pt{GenB.hb, 470});
    d.Dots(ThinPen(Red), ColorBrush(Red), {{GenB.ha + 1, 470}, {GenB.hb, 470}});
    d.Labels(16, Times, Regular, {FreeLabel{{GenB.ha, 0}, -17, 462, "3'"}, {{GenB.hb, 0}, 10, 462, "4'"}});
}

void FrontalGeneratorB() {
    Select(EmeraldPen);
    d.Line(Pt{GenB.ha, 470}, Pt{GenB.ha, GenB.fa});
    d.Line(Pt{GenB.hb, 470}, Pt{GenB.hb, GenB.fb});
    Select(ThinPen(DarkBlue));
    d.Line(Pt{GenB.ha, GenB.fa}, Pt{GenB.hb, GenB.fb});
    Select(ThinPen(Red));
    d.Dots({Pt{GenB.ha, GenB.fa}}, 3);
    d.Dots({Pt{GenB.hb, GenB.fb + 1}}, 3);
    d.Dots({Pt{GenB.ha + 1, 470}}, 3);
    d.Dots({Pt{GenB.hb, 470}}, 3);
    d.Labels(16, Times, Regular, {FreeLabel{{GenB.ha, GenB.fa}, -20, -8, "3''"}, {{GenB.hb, GenB.fb}, 10, -8, "4''"}});
}

void PointBFront() {
    Select(EmeraldPen);
    d.Line(Pt{270, 470}, Pt{270, BFrontY});
    d.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {{270, BFrontY}, {270, 470}});
    d.Labels(20, Times, Italic, {FreeLabel{{270, BFrontY}, -4, -24, "B''"}});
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
    {500, 500, 100, BlackText, {{RunFont::Body, 0, "задана  двумя  направляющими"},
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
