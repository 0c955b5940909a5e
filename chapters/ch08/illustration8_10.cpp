// Illustration 8.10: a ruled surface given by three directrices (a double
// conoid): two skew straight lines and an arc of a circle.  Each generator
// is found with a plane through the vertical directrix; key frames add the
// generators one at a time, then a denser set, and the finished surface is
// drawn with its hidden parts dashed.
#include "chapters/ch08/ch08.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>

namespace {

// The givens: the foot O of the vertical directrix, the centre C of the
// arc (a quarter circle of radius Radius) and the start P0 of the level
// directrix, both below and right of O by shares of Unit.
constexpr Pt GivenO = {355, 360};
constexpr double Unit = 300, CentreShare = 0.2, PShare = 0.5, Radius = 185;
// The first presses add GeneratorsOneByOne generators, then the picture
// shows DenseGenerators; the finished surface shows SurfaceGenerators - 1.
constexpr int GeneratorsOneByOne = 8;
constexpr int DenseGenerators = 13;
constexpr int SurfaceGenerators = 25;
// The line OQ0 is hidden from O to the point ShareOfOQ0Hidden of the way
// to Q0.
constexpr double ShareOfOQ0Hidden = 0.85;

// The points: O, the arc's centre C, top and left end, the level
// directrix from P0 to Q0 (where it meets the plane of O and the arc's left
// end), the vertical one from O up to E0 (where it meets the line from P0
// to the arc's top).
enum : int { O, C, ArcTop, ArcLeft, P0, Q0, E0, PointCount };
PointTable<PointCount> P;
const View d(DesignUnits, P, Projection::Plan);

void Construct() {
    const Pt o = GivenO;
    P[O] = {o.x, o.y};
    P[C] = {o.x + (CentreShare * Unit), o.y + (CentreShare * Unit)};
    P[ArcTop] = {P[C].x, P[C].y - Radius};
    P[ArcLeft] = {P[C].x - Radius, P[C].y};
    P[P0] = {o.x + (PShare * Unit), o.y + (PShare * Unit)};
    const Pt p0 = d.Stored(P0);
    d.Set(Q0, PointAtY(o, d.Slope(O, ArcLeft), p0.y));
    d.Set(E0, PointAtX(p0, d.Slope(P0, ArcTop), o.x));
}

struct Generator {
    Pt p, foot, arc, e;
};
// Generator k of n: from its point p, k/n of the way from P0 to Q0, in the
// plane through O's directrix; its foot where the line from p to O meets
// the level of the arc's centre, its point on the arc above that foot, and
// its end where the line from p through that point meets OE0.
Generator Make(int k, int n) {
    const Pt p0 = d.Stored(P0), q0 = d.Stored(Q0), o = d.Stored(O), c = d.Stored(C);
    Generator g;
    g.p = PointAt(p0, q0, static_cast<double>(k) / n);
    g.foot = PointAtY(g.p, Slope(g.p, o), c.y);
    g.arc = {g.foot.x, c.y - HalfChordAt(Radius, g.foot.x - c.x)};
    g.e = PointAtX(g.p, Slope(g.p, g.arc), o.x);
    return g;
}

void Directrices() {
    Select(ThickPen(DarkBlue));
    d.Arc(d.Stored(C), Radius, -UprightSlope, 0, FirstToSecond);
    d.Line(P0, Q0);
    d.Line(O, E0);
}

void BaseFigure() {
    Select(ThinPen(Teal));
    d.Line(O, P0);
    Directrices();
    Select(ThickPen(Red));
    d.Line(O, Q0);
    d.Line(P0, E0);
    Select(ThinPen(DarkBlue));
    d.Line(C, ArcLeft);
    d.Line(C, ArcTop);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {P0, Q0, O, E0, ArcTop, ArcLeft, C});
}

void Construction(int k, int n) {
    const Generator g = Make(k, n);
    d.Line(ThinPen(Teal), g.p, d.Stored(O));
    d.Line(ThickPen(Red), g.p, g.e);
    d.Line(ThinPen(DarkBlue), g.foot, g.arc);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {g.p, g.foot, g.arc, g.e, d.Stored(O)});
}

// The share of P-E that the generator k of 25 shows before it passes
// behind the surface.
double VisibleShare(int k) {
    switch (k) {
    case 15:
    case 16:
    case 17: return 0.1;
    case 18: return 0.17;
    case 19: return 0.25;
    case 20:
    case 21: return 0.3;
    case 22: return 0.4;
    case 23: return 0.5;
    case 24: return 0.65;
    default: return 0;
    }
}

}  // namespace

namespace {

void GivenDirectrices() {
    SetCaption("    8.10  Три  направляющие");
    Construct();
    BaseFigure();
    Text8_10Page1();
}

// A generator a press, by its plane: the step stands once for each of the
// first GeneratorsOneByOne - 1 generators, and which time it runs
// (StepRepeat) is which generator it adds.
void GeneratorByPlanes() { Construction(1 + StepRepeat(), GeneratorsOneByOne); }

void DenseGeneratorsByPlanes() {
    ClearScreen();
    BaseFigure();
    Text8_10Page1();
    for (int k = 1; k <= DenseGenerators; ++k) Construction(k, DenseGenerators);
}

void FinishedSurface() {
    ClearScreen();
    Text8_10Page1();
    const Pt w = PointAt(d.Stored(O), d.Stored(Q0), ShareOfOQ0Hidden);
    d.Line(DashedPen(Red), d.Stored(O), w);
    Select(ThickPen(Red));
    d.Line(d.Stored(Q0), w);
    d.Line(P0, E0);
    for (int k = 1; k < SurfaceGenerators; ++k) {
        const Generator g = Make(k, SurfaceGenerators);
        const double t = VisibleShare(k);
        const Pt s = PointAt(g.e, g.p, t);
        Select(ThickPen(Red));
        d.Line(g.p, s);
        if (t > 0) {
            Select(DashedPen(Red));
            d.PathTo(g.e);
        }
    }
    Directrices();
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {P0, Q0, O, E0});
}

constexpr StepRoutine Opening[] = {GivenDirectrices};
constexpr StepRoutine EachGenerator[] = {GeneratorByPlanes};
constexpr StepRoutine Closing[] = {DenseGeneratorsByPlanes, FinishedSurface};
constexpr auto Drawn = StepsWithRepeatedGroup<GeneratorsOneByOne - 1>(Opening, EachGenerator, Closing);
// The drawing stands for 15 presses more.
constexpr auto Steps = StepsThenIdlePresses<15>(Drawn);

}  // namespace

void Illustration8_10() { RunStep(Steps); }

namespace {

// clang-format off
const TextLine Page1Lines[] = {
    {470, 10, "На  рисунке  изображён  двойной  ко-"},
    {451, 30, "ноид.  Его  направляющими  являются"},
    {452, 50, "две  скрещивающиеся  прямые  и  дуга"},
    {451, 70, "окружности."},
    {470, 90, "Текущую  образующую  находят  с  по-"},
    {451, 110, "мощью  плоскостей,  проходящих  через"},
    {452, 130, "одну  из  прямолинейных  направляю-"},
    {451, 150, "щих.  Каждая  такая  плоскость  пересе-"},
    {452, 170, "кает  две  другие  направляющие  в"},
    {451, 190, "точках,  определяющих  образующую."},
};
// clang-format on
const PageDescription Page1 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("8.10", Page1);

}  // namespace

void Text8_10Page1() { PrintPage(Page1); }
