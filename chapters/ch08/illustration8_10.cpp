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

// The directrices and the generators are design points, drawn through this
// drawing.
const View d(DesignUnits);

Pt O, C, P0, Q0, E0, ArcTop, ArcLeft;
double Radius;
int GeneratorCounter;

struct Generator {
    Pt p, foot, arc, e;
};
Generator Make(int k, int n) {
    Generator g;
    g.p = {P0.x - k * (P0.x - Q0.x) / n, P0.y};
    const double x1 = g.p.x + (C.y - P0.y) * (O.x - g.p.x) / (O.y - P0.y);
    g.foot = {x1, C.y};
    g.arc = {x1, C.y - ClampedRoot(Radius * Radius - (x1 - C.x) * (x1 - C.x))};
    g.e = {O.x, g.p.y + (O.x - g.p.x) * (g.arc.y - g.p.y) / (g.arc.x - g.p.x)};
    return g;
}

void Directrices() {
    Select(ThickPen(DarkBlue));
    d.CircleArc(Pt{C.x, C.y}, Radius, -UprightSlope, 0, FirstToSecond);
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
    Select(ThinPen(Teal));
    d.Line(g.p, O);
    Select(ThickPen(Red));
    d.Line(g.p, g.e);
    Select(ThinPen(DarkBlue));
    d.Line(g.foot, g.arc);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {g.p, g.foot, g.arc, g.e, O});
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
    O = {355, 360};
    C = {O.x + (0.2 * 300), O.y + (0.2 * 300)};
    Radius = 185;
    ArcTop = {C.x, C.y - Radius};
    ArcLeft = {C.x - Radius, C.y};
    P0 = {O.x + (0.5 * 300), O.y + (0.5 * 300)};
    Q0 = {O.x + (P0.y - O.y) * (ArcLeft.x - O.x) / (ArcLeft.y - O.y), P0.y};
    E0 = {O.x, P0.y + (O.x - P0.x) * (ArcTop.y - P0.y) / (ArcTop.x - P0.x)};
    BaseFigure();
    Text8_10Page1();
    GeneratorCounter = 1;
}

void GeneratorsByPlanes() {
    Construction(GeneratorCounter, 8);
    if (GeneratorCounter < 8) {
        ++GeneratorCounter;
        HoldStep();
    } else {
        ClearScreen();
        BaseFigure();
        Text8_10Page1();
        for (int k = 1; k <= 13; ++k) Construction(k, 13);
    }
}

void FinishedSurface() {
    ClearScreen();
    Text8_10Page1();
    const Pt w = {0.85 * Q0.x + 0.15 * O.x, 0.85 * Q0.y + 0.15 * O.y};
    Select(DashedPen(Red));
    d.Line(O, w);
    Select(ThickPen(Red));
    d.Line(Q0, w);
    d.Line(P0, E0);
    for (int k = 1; k <= 24; ++k) {
        const Generator g = Make(k, 25);
        const double t = VisibleShare(k);
        const Pt s = {g.e.x + t * (g.p.x - g.e.x), g.e.y + t * (g.p.y - g.e.y)};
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

// clang-format off
const StepRoutine Steps[] = {
    GivenDirectrices, GeneratorsByPlanes, FinishedSurface, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    nullptr, nullptr, nullptr, nullptr, nullptr,
};
// clang-format on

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
