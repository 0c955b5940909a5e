// Illustration 8.5: the torus.  A circle turns about an axis in its plane:
// an animation turns the generator once in both views of a Monge drawing, a
// second pass leaves it drawn at twenty positions; then the outline with its
// hidden inner halves, and the surface lines: meridians, parallels, the
// equator.
#include "chapters/ch08/ch08.h"
#include "kit/drawing.h"

namespace {

// The generator's meridian plane: its angle and where it puts the generator.
double GeneratorAngle;
TorusGenerator Generator;

void PlaceGenerator(double phi) {
    GeneratorAngle = phi;
    Generator = PlaceTorusGenerator(phi);
}

void GeneratorViews() {
    EllipseOutline({Generator.centreX, Torus.equatorY}, Generator.semiAxis, Torus.r);
    DrawLine(Generator.outer.x, Generator.outer.y, Generator.inner.x, Generator.inner.y);
}

void FrontalAxis() {
    Select(CentrePen);
    DrawLine(Torus.centreX, Torus.equatorY - Torus.r - 20 * ScaleY, Torus.centreX,
             Torus.equatorY + Torus.r + 20 * ScaleY);
}

void OutlineCrosses() {
    CentreCross(Torus.centreX - Torus.R, Torus.equatorY, 10);
    CentreCross(Torus.centreX + Torus.R, Torus.equatorY, 10);
}

// The hidden inner halves of the front view's generator circles.
void HiddenHalves() {
    DrawCircleArcBetweenSlopes(Torus.centreX - Torus.R, Torus.equatorY, Torus.r, 100, -100, FirstToFirst);
    DrawCircleArcBetweenSlopes(Torus.centreX + Torus.R, Torus.equatorY, Torus.r, -100, 100, FirstToFirst);
}

void GroundLine() {
    Select(ThinPen(Black));
    DrawLine(0, 165 * ScaleY, 400 * ScaleX, 165 * ScaleY);
}

}  // namespace

namespace {

void GeneratorCircle() {
    SetCaption("    8.5  Тор");
    Torus.centreX = 215 * ScaleX;
    Torus.centreY = 365 * ScaleY;
    Torus.equatorY = 80 * ScaleY;
    Torus.R = 120 * ScaleY;
    Torus.r = 65 * ScaleY;
    PlaceGenerator(0);
    GroundLine();
    FrontalAxis();
    Select(ThinPen(DarkBlue));
    GeneratorViews();
    Select(ThinPen(Black));
    CentreCross(Generator.centreX, Torus.equatorY, 10);
    CentreCross(Torus.centreX, Torus.centreY, 10);
    Text8_5Page1();
}

void TurnGenerator() {
    Select(ThinPen(White));
    CentreCross(Generator.centreX, Torus.equatorY, 10);
    for (int k = 1; k <= 100; ++k) {
        Select(ThinPen(White));
        GeneratorViews();
        PlaceGenerator(GeneratorAngle + 0.02 * Pi);
        Select(ThinPen(DarkBlue));
        GeneratorViews();
        FrontalAxis();
        Sleep(20);
    }
    Select(ThinPen(DarkBlue));
    for (int k = 1; k <= 19; ++k) {
        PlaceGenerator(k * 0.1 * Pi);
        GeneratorViews();
        Sleep(50);
    }
    Select(ThinPen(DarkBlue));
    DrawLine(Torus.centreX - Torus.R, Torus.equatorY - Torus.r, Torus.centreX + Torus.R, Torus.equatorY - Torus.r);
    DrawLine(Torus.centreX - Torus.R, Torus.equatorY + Torus.r, Torus.centreX + Torus.R, Torus.equatorY + Torus.r);
    DrawLine(Torus.centreX, Torus.equatorY + Torus.r, Torus.centreX, Torus.equatorY - Torus.r);
    EllipseOutline({Torus.centreX, Torus.centreY}, Torus.R + Torus.r);
    EllipseOutline({Torus.centreX, Torus.centreY}, Torus.R - Torus.r);
    Select(ThinPen(Black));
    OutlineCrosses();
}

void OutlineWithHiddenHalves() {
    WhiteRectPx(0, 0, 400 * ScaleX, ScreenHeight);
    GroundLine();
    FrontalAxis();
    const double reachX = (Torus.R + Torus.r) + 20 * ScaleX;
    const double reachY = (Torus.R + Torus.r) + 20 * ScaleY;
    DrawLine(Torus.centreX, Torus.centreY - reachY, Torus.centreX, Torus.centreY + reachY);
    DrawLine(Torus.centreX - reachX, Torus.centreY, Torus.centreX + reachX, Torus.centreY);
    Select(ThickPen(DarkBlue));
    DrawTorusOutline();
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
    DrawTorusSurfaceLines();
    Select(ThickPen(DarkBlue));
    DrawTorusOutline();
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
    {435, 228, "(кольцом),  в  противном  случае  -"},
    {435, 251, "закрытым."},
};
const PageDescription Page1 = {.height = LargeBody8, .colour = BlackText, .lines = Page1Lines};
MORLIN_PAGE("8.5", Page1);

}  // namespace

void Illustration8_5() { RunStep(Steps); }

// The title "Тор" in an upright 24 at the float product of ScaleY, not
// fitted as the body is; then the body.
void Text8_5Page1() {
    if (TextHidden) return;
    SelectTextColour(BlueText);
    PrintPiece({Trunc(24 * ScaleY), Times, Regular}, DevX(600), DevY(40), "Тор");
    PrintPage(Page1);
}
