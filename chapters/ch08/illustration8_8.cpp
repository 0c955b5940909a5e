// Illustration 8.8: the skew plane (hyperbolic paraboloid), the surface of
// the lines that meet two skew lines and stay parallel to a plane.  A cube
// whose skew face diagonals a, b are the directrices is filled with
// generators by successive halving (one press each); then in Monge's drawing
// the frontal views of two points are found from their horizontal views
// with the generator through each.
#include "chapters/ch08/ch08.h"
#include "kit/drawing.h"

#include <cmath>

namespace {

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
    while (px < Sx(20) + Depth - StepAx / 2) {
        DrawLine(px, py, qx, qy);
        DrawCircle(px + ScaleX, py, 3 * ScaleY);
        DrawCircle(qx + ScaleX, qy, 3 * ScaleY);
        px += StepAx;
        py += StepAy;
        qx += StepBx;
        qy += StepBy;
    }
}


void GivenCube() {
    SetCaption("    8.8  Косая  плоскость");
    Edge = 335 * ScaleX;
    Depth = 0.45 * Edge / std::sqrt(2.0);
    const double fx = Sx(20), fy = Sy(150);
    FirstOnAX = fx;
    FirstOnAY = fy + Edge;
    FirstOnBX = fx + Depth + Edge;
    FirstOnBY = fy - Depth + Edge;
    StepAx = Depth;
    StepAy = -(Edge + Depth);
    StepBx = -Depth;
    StepBy = Depth - Edge;
    Select(ThinPen(Black));
    DrawRectangle(Trunc(fx), Trunc(fy), Trunc(fx + Edge), Trunc(fy + Edge));
    const double bx = fx + Depth, by = fy - Depth;
    Path({{bx, by}, {bx, by + Edge}, {bx + Edge, by + Edge}, {bx + Edge, by}, {bx, by}});
    DrawLine(fx, fy, bx, by);
    DrawLine(fx + Edge, fy, bx + Edge, by);
    DrawLine(fx + Edge, fy + Edge, bx + Edge, by + Edge);
    DrawLine(fx, fy + Edge, bx, by + Edge);
    Select(ThickPen(DarkBlue));
    DrawLine(FirstOnAX, FirstOnAY, bx, by);
    DrawLine(FirstOnBX, FirstOnBY, fx + Edge, fy);
    SelectTextColour(BlackText);
    Labels(23, Times, Italic, {{FirstOnAX, Sy(150) - Depth + Sy(160), 45, 0, "a"}, {FirstOnBX, Sy(150), -55, 70, "b"}});
    Labels(25, Times, Regular, {{FirstOnAX, FirstOnAY, 150, 6, "П"}});
    Labels(19, Times, Regular, {{FirstOnAX, FirstOnAY, 167, 17, "1"}});
    Text8_8Page1();
}

void SkewDirectrices() {
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    DrawLine(FirstOnAX, FirstOnAY, FirstOnBX, FirstOnBY);
    DrawLine(FirstOnAX + Depth, Sy(150) - Depth, FirstOnAX + Edge, Sy(150));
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
    DrawLine(0, Sy(280), Sx(470), Sy(280));
    Select(ThickPen(DarkBlue));
    DrawLine(Sx(45), Sy(10), Sx(160), Sy(270));
    DrawLine(Sx(320), Sy(230), Sx(470), Sy(60));
    DrawLine(Sx(45), Sy(530), Sx(160), Sy(290));
    DrawLine(Sx(320), Sy(290), Sx(470), Sy(530));
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(DarkBlue));
    DrawLine(Sx(45), Sy(530), Sx(470), Sy(530));
    DrawLine(Sx(160), Sy(290), Sx(320), Sy(290));
    DrawLine(Sx(45), Sy(10), Sx(470), Sy(60));
    DrawLine(Sx(160), Sy(270), Sx(320), Sy(230));
    DrawCircle(Sx(220), Sy(360), 3 * ScaleY);
    SelectTextColour(BlackText);
    Labels(23, Times, Italic,
           {{0, 0, 30, 30, "a''"}, {0, 0, 36, 490, "a'"}, {0, 0, 470, 62, "b''"}, {0, 0, 466, 490, "b'"}});
    Labels(20, Times, Italic, {{0, 0, 223, 363, "A'"}});
    Text8_8Page2();
}

void GeneratorThroughA() {
    DrawLine(Sx(GenA.ha), Sy(360), Sx(GenA.hb), Sy(360));
    Dots(ThinPen(Red), ColorBrush(Red), {{Sx(GenA.ha) + ScaleX, Sy(360)}, {Sx(GenA.hb), Sy(360)}});
    Labels(16, Times, Regular, {{Sx(GenA.ha), 0, -17, 352, "1'"}, {Sx(GenA.hb), 0, 10, 352, "2'"}});
}

void LinksOfGeneratorA() {
    Select(EmeraldPen);
    DrawLine(Sx(GenA.ha), Sy(360), Sx(GenA.ha), Sy(GenA.fa));
    DrawLine(Sx(GenA.hb), Sy(360), Sx(GenA.hb), Sy(GenA.fb));
    Select(ThinPen(Red));
    DrawCircle(Sx(GenA.ha), Sy(GenA.fa), 3 * ScaleY);
    DrawCircle(Sx(GenA.hb), Sy(GenA.fb), 3 * ScaleY);
    DrawCircle(Sx(GenA.ha) + ScaleX, Sy(360), 3 * ScaleY);
    DrawCircle(Sx(GenA.hb), Sy(360), 3 * ScaleY);
    Labels(16, Times, Regular, {{Sx(GenA.ha), Sy(GenA.fa), -20, -8, "1''"}, {Sx(GenA.hb), Sy(GenA.fb), 10, -8, "2''"}});
}

void FrontalGeneratorA() {
    Select(ThinPen(DarkBlue));
    DrawLine(Sx(GenA.ha), Sy(GenA.fa), Sx(GenA.hb), Sy(GenA.fb));
    Select(ThinPen(Red));
    DrawCircle(Sx(GenA.ha), Sy(GenA.fa), 3 * ScaleY);
    DrawCircle(Sx(GenA.hb), Sy(GenA.fb), 3 * ScaleY);
}

void PointAFront() {
    Select(EmeraldPen);
    DrawLine(Sx(220), Sy(360), Sx(220), Sy(AFrontY));
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {{Sx(220), Sy(AFrontY) + ScaleY}, {Sx(220), Sy(360)}});
    Labels(20, Times, Italic, {{Sx(220), Sy(AFrontY), -4, -22, "A''"}});
}

void PointBPlan() {
    DrawCircle(Sx(270), Sy(470), 3 * ScaleY);
    Labels(20, Times, Italic, {{0, 0, 273, 473, "B'"}});
}

void GeneratorThroughB() {
    DrawLine(Sx(GenB.ha), Sy(470), Sx(GenB.hb), Sy(470));
    Dots(ThinPen(Red), ColorBrush(Red), {{Sx(GenB.ha) + ScaleX, Sy(470)}, {Sx(GenB.hb), Sy(470)}});
    Labels(16, Times, Regular, {{Sx(GenB.ha), 0, -17, 462, "3'"}, {Sx(GenB.hb), 0, 10, 462, "4'"}});
}

void FrontalGeneratorB() {
    Select(EmeraldPen);
    DrawLine(Sx(GenB.ha), Sy(470), Sx(GenB.ha), Sy(GenB.fa));
    DrawLine(Sx(GenB.hb), Sy(470), Sx(GenB.hb), Sy(GenB.fb));
    Select(ThinPen(DarkBlue));
    DrawLine(Sx(GenB.ha), Sy(GenB.fa), Sx(GenB.hb), Sy(GenB.fb));
    Select(ThinPen(Red));
    DrawCircle(Sx(GenB.ha), Sy(GenB.fa), 3 * ScaleY);
    DrawCircle(Sx(GenB.hb), Sy(GenB.fb) + ScaleY, 3 * ScaleY);
    DrawCircle(Sx(GenB.ha) + ScaleX, Sy(470), 3 * ScaleY);
    DrawCircle(Sx(GenB.hb), Sy(470), 3 * ScaleY);
    Labels(16, Times, Regular, {{Sx(GenB.ha), Sy(GenB.fa), -20, -8, "3''"}, {Sx(GenB.hb), Sy(GenB.fb), 10, -8, "4''"}});
}

void PointBFront() {
    Select(EmeraldPen);
    DrawLine(Sx(270), Sy(470), Sx(270), Sy(BFrontY));
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {{Sx(270), Sy(BFrontY)}, {Sx(270), Sy(470)}});
    Labels(20, Times, Italic, {{Sx(270), Sy(BFrontY), -4, -24, "B''"}});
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
    {490, 165, "получается  косая  плоскость  -"},
    {490, 185, "поверхность  второго  порядка"},
    {490, 205, "(параболический  гиперболоид)."},
    {518, 230, "На  рисунке  направляющими  яв-"},
    {490, 250, "ляются  скрещивающиеся  диагона-"},
    {490, 270, "ли  двух  боковых  граней  куба,  а"},
    {490, 290, "плоскостью  параллелизма  -  его"},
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
    {501, 140, "плоскостью  параллелизма  -  фрон-"},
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
