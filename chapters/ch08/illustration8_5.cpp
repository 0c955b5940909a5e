// Illustration 8.5: the torus.  A circle turns about an axis in its plane:
// an animation turns the generator once in both views of a Monge drawing, a
// second pass leaves it drawn at twenty positions; then the outline with its
// hidden inner halves, and the surface lines: meridians, parallels, the
// equator.
#include "chapters/ch08/ch08.h"
#include "kit/drawing.h"
#include "kit/space.h"

namespace {

// The torus and its generator are design values, drawn through this drawing.
const View d(DesignUnits);

// The torus: its top-view centre, its equator's height in the front, the
// distance of its generator's centre from the axis and the generator's
// radius.
constexpr TorusFigure Torus = {.centreX = 215, .centreY = 365, .equatorY = 80, .R = 120, .r = 65};

// The generator g in its meridian plane: its front view and its plan.
void GeneratorViews(const TorusGenerator& g) {
    d.Ellipse({g.centreX, Torus.equatorY}, g.semiAxis, Torus.r);
    d.Line(Pt{g.outer.x, g.outer.y}, Pt{g.inner.x, g.inner.y});
}

void FrontalAxis() {
    d.Line(CentrePen, Pt{Torus.centreX, Torus.equatorY - Torus.r - 20},
           Pt{Torus.centreX, Torus.equatorY + Torus.r + 20});
}

void OutlineCrosses() {
    CentreCross(d, {Torus.centreX - Torus.R, Torus.equatorY}, 10);
    CentreCross(d, {Torus.centreX + Torus.R, Torus.equatorY}, 10);
}

// The hidden inner halves of the front view's generator circles.
void HiddenHalves() {
    d.Arc(Pt{Torus.centreX - Torus.R, Torus.equatorY}, Torus.r, 100, -100, FirstToFirst);
    d.Arc(Pt{Torus.centreX + Torus.R, Torus.equatorY}, Torus.r, -100, 100, FirstToFirst);
}

void GroundLine() { d.Line(ThinPen(Black), Pt{0, 165}, Pt{400, 165}); }

}  // namespace

namespace {

void GeneratorCircle() {
    SetCaption("    8.5  Тор");
    const TorusGenerator first = PlaceTorusGenerator(Torus, 0);
    GroundLine();
    FrontalAxis();
    Select(ThinPen(DarkBlue));
    GeneratorViews(first);
    Select(ThinPen(Black));
    CentreCross(d, {first.centreX, Torus.equatorY}, 10);
    CentreCross(d, {Torus.centreX, Torus.centreY}, 10);
    Text8_5Page1();
}

// The generator turns once about the axis from the first step's place, then
// stands at each tenth of a half turn.
void TurnGenerator() {
    double angle = 0;
    TorusGenerator generator = PlaceTorusGenerator(Torus, angle);
    Select(ThinPen(White));
    CentreCross(d, {generator.centreX, Torus.equatorY}, 10);
    for (int k = 1; k <= 100; ++k) {
        Select(ThinPen(White));
        GeneratorViews(generator);
        angle += 0.02 * Pi;
        generator = PlaceTorusGenerator(Torus, angle);
        Select(ThinPen(DarkBlue));
        GeneratorViews(generator);
        FrontalAxis();
        Sleep(20);
    }
    Select(ThinPen(DarkBlue));
    for (int k = 1; k <= 19; ++k) {
        GeneratorViews(PlaceTorusGenerator(Torus, k * 0.1 * Pi));
        Sleep(50);
    }
    Select(ThinPen(DarkBlue));
    d.Line(Pt{Torus.centreX - Torus.R, Torus.equatorY - Torus.r},
           Pt{Torus.centreX + Torus.R, Torus.equatorY - Torus.r});
    d.Line(Pt{Torus.centreX - Torus.R, Torus.equatorY + Torus.r},
           Pt{Torus.centreX + Torus.R, Torus.equatorY + Torus.r});
    d.Line(Pt{Torus.centreX, Torus.equatorY + Torus.r}, Pt{Torus.centreX, Torus.equatorY - Torus.r});
    d.Circle({Torus.centreX, Torus.centreY}, Torus.R + Torus.r);
    d.Circle({Torus.centreX, Torus.centreY}, Torus.R - Torus.r);
    Select(ThinPen(Black));
    OutlineCrosses();
}

void OutlineWithHiddenHalves() {
    ClearUpToPage(400, 0);
    GroundLine();
    FrontalAxis();
    const double reachX = (Torus.R + Torus.r) + 20;
    const double reachY = (Torus.R + Torus.r) + 20;
    d.Line(Pt{Torus.centreX, Torus.centreY - reachY}, Pt{Torus.centreX, Torus.centreY + reachY});
    d.Line(Pt{Torus.centreX - reachX, Torus.centreY}, Pt{Torus.centreX + reachX, Torus.centreY});
    Select(ThickPen(DarkBlue));
    DrawTorusOutline(Torus);
    Select(DashedPen(Blue));
    HiddenHalves();
    Select(ThinPen(Black));
    OutlineCrosses();
}

void SurfaceLines() {
    Select(ThinPen(White));
    HiddenHalves();
    OutlineCrosses();
    Select(ThinPen(DarkBlue));
    DrawTorusSurfaceLines(Torus);
    Select(ThickPen(DarkBlue));
    DrawTorusOutline(Torus);
}

const StepRoutine Steps[] = {GeneratorCircle, TurnGenerator, OutlineWithHiddenHalves, SurfaceLines};

const TextLine Page1Lines[] = {
    {465, 67, "Тор  образуется  вращением  окруж-"},
    {435, 90, "ности  вокруг  оси,  лежащей  в  её"},
    {435, 113, "плоскости  и  не  проходящей  через"},
    {434, 136, "её  центр."},
    {467, 159, "Если  радиус  образующей  окружности"},
    {435, 182, "меньше  расстояния  от  её  центра  до"},
    {434, 205, "оси,  то  тор  называют  открытым"},
    {435, 228, "(кольцом),  в  противном  случае  –"},
    {435, 251, "закрытым."},
};
const PageDescription Page1 = {.height = LargeBody8, .colour = BlackText, .lines = Page1Lines};
MORLIN_PAGE("8.5", Page1);

}  // namespace

void Illustration8_5() { RunStep(Steps); }

// The title "Тор" in an upright 24, not fitted as the body is; then the body.
void Text8_5Page1() {
    if (TextHidden) return;
    SelectTextColour(BlueText);
    d.PrintText(LabelPageFont(24, Times, Regular), {600, 40}, "Тор");
    PrintPage(Page1);
}
