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
// The axis and the plan's centre lines run this far past the torus; the
// centre crosses are this big; the hidden inner halves end where the
// slopes of HiddenHalfSlope (near upright) cut their circles.  The ground
// line at GroundY runs to the drawing's right edge.
constexpr double AxisOverhang = 20, CrossSize = 10, HiddenHalfSlope = 100;
constexpr double GroundY = 165, DrawingRight = 400;
// The turning generator: TurnFrames frames of TurnStep each, FrameDelay
// milliseconds apart, once round; then it stands at each of the
// StandingPositions shares (StandShare) of a half turn past the first,
// StandDelay apart.
constexpr int TurnFrames = 100, StandingPositions = 19;
constexpr double TurnStep = 0.02 * Pi, StandShare = 0.1;
constexpr int FrameDelay = 20, StandDelay = 50;
// A turned generator is taken back in white.
constexpr Pen ErasingPen = ThinPen(White);
// The title's place beside the drawing.
constexpr Pt TitleAt = {600, 40};

// The generator g in its meridian plane: its front view and its plan.
void GeneratorViews(const TorusGenerator& g) {
    d.Ellipse({g.centreX, Torus.equatorY}, g.semiAxis, Torus.r);
    d.Line(Pt{g.outer.x, g.outer.y}, Pt{g.inner.x, g.inner.y});
}

void FrontalAxis() {
    d.Line(CentrePen, Pt{Torus.centreX, Torus.equatorY - Torus.r - AxisOverhang},
           Pt{Torus.centreX, Torus.equatorY + Torus.r + AxisOverhang});
}

void OutlineCrosses() {
    CentreCross(d, {Torus.centreX - Torus.R, Torus.equatorY}, CrossSize);
    CentreCross(d, {Torus.centreX + Torus.R, Torus.equatorY}, CrossSize);
}

// The hidden inner halves of the front view's generator circles.
void HiddenHalves() {
    d.Arc(Pt{Torus.centreX - Torus.R, Torus.equatorY}, Torus.r, HiddenHalfSlope, -HiddenHalfSlope, FirstToFirst);
    d.Arc(Pt{Torus.centreX + Torus.R, Torus.equatorY}, Torus.r, -HiddenHalfSlope, HiddenHalfSlope, FirstToFirst);
}

void GroundLine() { d.Line(ThinPen(Black), Pt{0, GroundY}, Pt{DrawingRight, GroundY}); }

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
    CentreCross(d, {first.centreX, Torus.equatorY}, CrossSize);
    CentreCross(d, {Torus.centreX, Torus.centreY}, CrossSize);
    Text8_5Page1();
}

// The generator turns once about the axis from the first step's place, then
// stands at each tenth of a half turn.
void TurnGenerator() {
    double angle = 0;
    TorusGenerator generator = PlaceTorusGenerator(Torus, angle);
    Select(ErasingPen);
    CentreCross(d, {generator.centreX, Torus.equatorY}, CrossSize);
    for (int k = 1; k <= TurnFrames; ++k) {
        Select(ErasingPen);
        GeneratorViews(generator);
        angle += TurnStep;
        generator = PlaceTorusGenerator(Torus, angle);
        Select(ThinPen(DarkBlue));
        GeneratorViews(generator);
        FrontalAxis();
        Sleep(FrameDelay);
    }
    Select(ThinPen(DarkBlue));
    for (int k = 1; k <= StandingPositions; ++k) {
        GeneratorViews(PlaceTorusGenerator(Torus, k * StandShare * Pi));
        Sleep(StandDelay);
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
    ClearUpToPage(DrawingRight, 0);
    GroundLine();
    FrontalAxis();
    const double reach = (Torus.R + Torus.r) + AxisOverhang;
    d.Line(Pt{Torus.centreX, Torus.centreY - reach}, Pt{Torus.centreX, Torus.centreY + reach});
    d.Line(Pt{Torus.centreX - reach, Torus.centreY}, Pt{Torus.centreX + reach, Torus.centreY});
    Select(ThickPen(DarkBlue));
    DrawTorusOutline(Torus);
    Select(DashedPen(Blue));
    HiddenHalves();
    Select(ThinPen(Black));
    OutlineCrosses();
}

void SurfaceLines() {
    Select(ErasingPen);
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
    d.PrintText(LabelPageFont(24, Times, Regular), TitleAt, "Тор");
    PrintPage(Page1);
}
