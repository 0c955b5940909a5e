// Illustration 8.4: the main meridian of a surface of revolution from its
// axis and a generator, the space curve SA.  Eight points of the generator
// are rotated one by one about the axis into the frontal plane through it
// (two presses each); then the meridian is drawn as a curve, and the picture
// is redrawn clean with the mirrored half and the parallels of the points.
#include "chapters/ch08/ch08.h"
#include "kit/drawing.h"

#include <cmath>

namespace {


double GroundY, R, Sx0, Sy0, Sfy, Mx, My, Rho, Ahx, Ahy, EllA, EllB;
double Xi[9], Yi[9], Zi[9], Ri[9], Mi[9];
int PointCounter;

double HeightAt(double x) { return Sfy + EllB * ClampedRoot(EllA * EllA - (x - Ahx) * (x - Ahx)) / EllA; }

// The horizontal view of the generator point over the chord point P.
Pt GeneratorPoint(double px, double py) {
    const Crossings generatorCrossings = PointsAlong({Mx, My}, Slope(Mx, My, px, py), Rho);
    return generatorCrossings.a;
}

void ComputeMeridian() {
    GroundY = 270 * ScaleY;
    R = 220 * ScaleY;
    Sx0 = 240 * ScaleX;
    Sy0 = 320 * ScaleY;
    Sfy = GroundY - R;
    Mx = Sx0 + 210 * ScaleX;
    My = Sy0 - 30 * ScaleY;
    Rho = std::hypot(Mx - Sx0, My - Sy0);
    const Crossings circlesMeet = IntersectCircles({Sx0, Sy0}, R, {Mx, My}, Rho);
    Ahx = circlesMeet.b.x;
    Ahy = circlesMeet.b.y;
    EllA = Ahx - Sx0;
    EllB = R;
    for (int i = 1; i <= 8; ++i) {
        const double t = 0.13 * (i - 1);
        const Pt generator = GeneratorPoint(t * Sx0 + (1 - t) * Ahx, t * Sy0 + (1 - t) * Ahy);
        Xi[i] = generator.x;
        Yi[i] = generator.y;
        Zi[i] = HeightAt(Xi[i]);
        Ri[i] = std::hypot(Xi[i] - Sx0, Yi[i] - Sy0);
        Mi[i] = Sx0 + Ri[i];
    }
}

void GeneratorViews() {
    DrawCircleArcBetweenSlopes(Mx, My, Rho, Slope(Mx, My, Sx0, Sy0), Slope(Mx, My, Ahx, Ahy), SecondToSecond);
    DrawArc(CurveBox::AboutDevice({Ahx, Sfy}, EllA, EllB), {Ahx - EllA, Sfy}, {Ahx, Sfy + EllB});
}

void MeridianAxes() {
    Select(CentrePen);
    DrawLine(Sx0, 35 * ScaleY, Sx0, 280 * ScaleY);
    DrawLine(Sx0 - R - 10 * ScaleX, Sy0, Sx0 + R + 15 * ScaleX, Sy0);
}

void SALabels(double aDx) {
    SelectTextColour(BlackText);
    LabelFont(19, Times, Italic);
    Label(Sx0, Sfy, 8, -8, "S''");
    Label(Sx0, Sy0, 3, -20, "S'");
    TextAt(Trunc(Ahx + aDx * ScaleX), Trunc(273 * ScaleY), "A''");
    Label(Ahx, Ahy, -5, 3, "A'");
    ReleaseFont();
}

// The given drawing: axes, ground line, both views of the generator, the
// dots of A and S and the labels.
void GivenDrawing(double aDx) {
    MeridianAxes();
    Select(ThinPen(Black));
    DrawLine(0, GroundY, Sx0 + R + 10 * ScaleX, GroundY);
    Select(ThickPen(DarkBlue));
    GeneratorViews();
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{Ahx, Ahy}, {Sx0, Sy0}, {Sx0, Sfy}, {Ahx, GroundY}});
    SALabels(aDx);
}

// The rotation of point k: its frontal segment and its arc in red, and the
// dots at both ends of each.
void TurnToMeridian(int k) {
    Select(ThickPen(Red));
    DrawLine(Xi[k], Zi[k], Mi[k], Zi[k]);
    DrawCircleArcBetweenSlopes(Sx0, Sy0, Mi[k] - Sx0, Slope(Sx0, Sy0, Xi[k], Yi[k]), 0, FirstToFirst);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{Xi[k], Zi[k]}, {Xi[k], Yi[k]}, {Mi[k], Sy0}, {Mi[k], Zi[k]}});
}

// The main meridian's half, from the apex S'' down, whole device pixels.
POINT Meridian[401];

void MeridianCurve() {
    Meridian[0] = {Trunc(Sx0), Trunc(Sfy)};
    for (int k = 1; k <= 400; ++k) {
        const double t = 0.0025 * k;
        const Pt generator = GeneratorPoint(t * Ahx + (1 - t) * Sx0, t * Ahy + (1 - t) * Sy0);
        Meridian[k] = {Trunc(Sx0 + std::hypot(generator.x - Sx0, generator.y - Sy0)), Trunc(HeightAt(generator.x))};
    }
}

}  // namespace

namespace {

void Step0() {
    SetCaption("    8.4  Построение  главного  меридиана  по  образующей");
    ComputeMeridian();
    GivenDrawing(3);
    Text8_4Page1();
    PointCounter = 1;
}

void Step1() {
    const int i = PointCounter;
    Select(ThinPen(DarkGreen));
    DrawLine(Xi[i], Yi[i], Xi[i], Zi[i]);
    DrawLine(Mi[i], Sy0, Mi[i], Zi[i]);
    TurnToMeridian(i);
    if (i == 1) Text8_4Page2();
}

void Step2() {
    const int i = PointCounter;
    Select(ThinPen(White));
    DrawLine(Xi[i], Yi[i], Xi[i], Zi[i]);
    DrawLine(Mi[i], Sy0, Mi[i], Zi[i]);
    // The white lines cut every line, dot and label they crossed: the
    // drawing is put back as it stood.
    GivenDrawing(3);
    for (int k = 1; k <= i; ++k) TurnToMeridian(k);
    if (PointCounter < 8) {
        ++PointCounter;
        GoToStep(StepIndex - 1);
    }
}

void Step3() {
    MeridianCurve();
    Select(ThickPen(DarkBlue));
    DrawPointPath(Meridian);
    DrawLine(Sx0, Sy0, Mi[1], Sy0);
    for (int k = 1; k <= 8; ++k) {
        Dots(ThinPen(DarkBlue), ColorBrush(White), {{Xi[k], Zi[k]}, {Xi[k], Yi[k]}, {Mi[k], Sy0}, {Mi[k], Zi[k]}});
    }
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{Sx0, Sy0}, {Sx0, Sfy}});
}

void Step4() {
    ClearScreen();
    Select(ThickPen(DarkBlue));
    DrawPointPath(Meridian);
    for (POINT& m : Meridian) m.x = Trunc(2 * Sx0 - m.x);
    DrawPointPath(Meridian);
    DrawCircleArcBetweenSlopes(Sx0, Sy0, R, 0, 0, SecondToFirst);
    GeneratorViews();
    Select(CentrePen);
    DrawLine(Sx0, 35 * ScaleY, Sx0, 280 * ScaleY);
    DrawLine(Sx0, Sy0 - 10 * ScaleY, Sx0, Sy0 + R + 15 * ScaleY);
    DrawLine(Sx0 - R - 10 * ScaleX, Sy0, Sx0 + R + 15 * ScaleX, Sy0);
    Select(ThinPen(DarkBlue));
    for (int k = 1; k <= 8; ++k) {
        DrawCircleArcBetweenSlopes(Sx0, Sy0, Mi[k] - Sx0, 0, 0, SecondToFirst);
        DrawLine(Mi[k], Zi[k], 2 * Sx0 - Mi[k], Zi[k]);
    }
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {{Ahx, Ahy}, {Sx0, Sy0}, {Sx0, Sfy}, {Ahx, GroundY}, {Mi[1], Sy0}, {Mi[1], Zi[1]}, {2 * Sx0 - Mi[1], Zi[1]}});
    SALabels(0);
    Text8_4Page1();
    Text8_4Page2();
}

const StepRoutine Steps[] = {Step0, Step1, Step2, Step3, Step4, nullptr, nullptr, nullptr};

}  // namespace

void Illustration8_4() { RunStep(Steps); }

// ------------------------------------------------------------ text pages
namespace {

const TextLine Page1Title[] = {{435, 20, "Задача:"}};
const TextLine Page1Lines[] = {
    {506, 20, "построить  главный  меридиан"},
    {435, 43, "поверхности  вращения  по  её  оси  и"},
    {435, 66, "образующей  -  пространственной  кри-"},
    {435, 89, "вой  SA."},
};
const PageDescription Page1 = {.height = FixedHeight(21.5),
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .heading = Page1Title,
                               .headingColour = BlueText};
MORLIN_PAGE("8.4", Page1);

// clang-format off
const TextLine Page2Lines[] = {
    {458, 115, "При  вращении  образующей  SA  её"},
    {435, 135, "точки  пересекают  плоскость  главного"},
    {435, 155, "меридиана  в  разные  моменты  време-"},
    {435, 175, "ни.  Для  построения  меридиана  это"},
    {435, 195, "несущественно,  поэтому  точки  обра-"},
    {435, 215, "зующей  вращают  поочерёдно."},
};
// clang-format on
const PageDescription Page2 = {.height = FixedHeight(21.5), .colour = BlackText, .lines = Page2Lines};
MORLIN_PAGE("8.4", Page2);

}  // namespace

void Text8_4Page1() { PrintPage(Page1); }

void Text8_4Page2() {
    if (!PrintPage(Page2)) return;
    Select(ThinPen(DarkBlue));
    DrawLine(435 * ScaleX, 113 * ScaleY, ScreenWidth, 113 * ScaleY);
}
