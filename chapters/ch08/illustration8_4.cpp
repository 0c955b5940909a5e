// Illustration 8.4: the main meridian of a surface of revolution from its
// axis and a generator, the space curve SA.  Eight points of the generator
// are rotated one by one about the axis into the frontal plane through it
// (two presses each); then the meridian is drawn as a curve, and the picture
// is redrawn clean with the mirrored half and the parallels of the points.
#include "chapters/ch08/ch08.h"
#include "kit/drawing.h"

#include <cmath>

namespace {


double GroundY, RadiusOfA, SPlanX, SPlanY, SFrontY, GeneratorArcCentreX, GeneratorArcCentreY, RadiusOfGeneratorArc,
    APlanX, APlanY, GeneratorFrontHalfWidth, GeneratorFrontHalfHeight;
double PointPlanX[9], PointPlanY[9], PointFrontY[9], PointRadius[9], PointMeridianX[9];
int PointCounter;

double HeightAt(double x) {
    return SFrontY + GeneratorFrontHalfHeight *
                         ClampedRoot(GeneratorFrontHalfWidth * GeneratorFrontHalfWidth - (x - APlanX) * (x - APlanX)) /
                         GeneratorFrontHalfWidth;
}

// The horizontal view of the generator point over the chord point P.
Pt GeneratorPoint(double px, double py) {
    const Crossings generatorCrossings = PointsAlong({GeneratorArcCentreX, GeneratorArcCentreY},
                                                     Slope(GeneratorArcCentreX, GeneratorArcCentreY, px, py),
                                                     RadiusOfGeneratorArc);
    return generatorCrossings.a;
}

void ComputeMeridian() {
    GroundY = 270 * ScaleY;
    RadiusOfA = 220 * ScaleY;
    SPlanX = 240 * ScaleX;
    SPlanY = 320 * ScaleY;
    SFrontY = GroundY - RadiusOfA;
    GeneratorArcCentreX = SPlanX + 210 * ScaleX;
    GeneratorArcCentreY = SPlanY - 30 * ScaleY;
    RadiusOfGeneratorArc = std::hypot(GeneratorArcCentreX - SPlanX, GeneratorArcCentreY - SPlanY);
    const Crossings circlesMeet = IntersectCircles({SPlanX, SPlanY}, RadiusOfA,
                                                   {GeneratorArcCentreX, GeneratorArcCentreY}, RadiusOfGeneratorArc);
    APlanX = circlesMeet.b.x;
    APlanY = circlesMeet.b.y;
    GeneratorFrontHalfWidth = APlanX - SPlanX;
    GeneratorFrontHalfHeight = RadiusOfA;
    for (int i = 1; i <= 8; ++i) {
        const double t = 0.13 * (i - 1);
        const Pt generator = GeneratorPoint(t * SPlanX + (1 - t) * APlanX, t * SPlanY + (1 - t) * APlanY);
        PointPlanX[i] = generator.x;
        PointPlanY[i] = generator.y;
        PointFrontY[i] = HeightAt(PointPlanX[i]);
        PointRadius[i] = std::hypot(PointPlanX[i] - SPlanX, PointPlanY[i] - SPlanY);
        PointMeridianX[i] = SPlanX + PointRadius[i];
    }
}

void GeneratorViews() {
    DrawCircleArcBetweenSlopes(GeneratorArcCentreX, GeneratorArcCentreY, RadiusOfGeneratorArc,
                               Slope(GeneratorArcCentreX, GeneratorArcCentreY, SPlanX, SPlanY),
                               Slope(GeneratorArcCentreX, GeneratorArcCentreY, APlanX, APlanY), SecondToSecond);
    DrawArc(CurveBox::AboutDevice({APlanX, SFrontY}, GeneratorFrontHalfWidth, GeneratorFrontHalfHeight),
            {APlanX - GeneratorFrontHalfWidth, SFrontY}, {APlanX, SFrontY + GeneratorFrontHalfHeight});
}

void MeridianAxes() {
    Select(CentrePen);
    DrawLine(SPlanX, 35 * ScaleY, SPlanX, 280 * ScaleY);
    DrawLine(SPlanX - RadiusOfA - 10 * ScaleX, SPlanY, SPlanX + RadiusOfA + 15 * ScaleX, SPlanY);
}

void SALabels(double aDx) {
    SelectTextColour(BlackText);
    LabelFont(19, Times, Italic);
    Label(SPlanX, SFrontY, 8, -8, "S''");
    Label(SPlanX, SPlanY, 3, -20, "S'");
    TextAt(Trunc(APlanX + aDx * ScaleX), Trunc(273 * ScaleY), "A''");
    Label(APlanX, APlanY, -5, 3, "A'");
    ReleaseFont();
}

// The given drawing: axes, ground line, both views of the generator, the
// dots of A and S and the labels.
void GivenDrawing(double aDx) {
    MeridianAxes();
    Select(ThinPen(Black));
    DrawLine(0, GroundY, SPlanX + RadiusOfA + 10 * ScaleX, GroundY);
    Select(ThickPen(DarkBlue));
    GeneratorViews();
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {{APlanX, APlanY}, {SPlanX, SPlanY}, {SPlanX, SFrontY}, {APlanX, GroundY}});
    SALabels(aDx);
}

// The rotation of point k: its frontal segment and its arc in red, and the
// dots at both ends of each.
void TurnToMeridian(int k) {
    Select(ThickPen(Red));
    DrawLine(PointPlanX[k], PointFrontY[k], PointMeridianX[k], PointFrontY[k]);
    DrawCircleArcBetweenSlopes(SPlanX, SPlanY, PointMeridianX[k] - SPlanX,
                               Slope(SPlanX, SPlanY, PointPlanX[k], PointPlanY[k]), 0, FirstToFirst);
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {{PointPlanX[k], PointFrontY[k]},
          {PointPlanX[k], PointPlanY[k]},
          {PointMeridianX[k], SPlanY},
          {PointMeridianX[k], PointFrontY[k]}});
}

// The main meridian's half, from the apex S'' down, whole device pixels.
POINT Meridian[401];

void MeridianCurve() {
    Meridian[0] = {Trunc(SPlanX), Trunc(SFrontY)};
    for (int k = 1; k <= 400; ++k) {
        const double t = 0.0025 * k;
        const Pt generator = GeneratorPoint(t * APlanX + (1 - t) * SPlanX, t * APlanY + (1 - t) * SPlanY);
        Meridian[k] = {Trunc(SPlanX + std::hypot(generator.x - SPlanX, generator.y - SPlanY)),
                       Trunc(HeightAt(generator.x))};
    }
}

}  // namespace

namespace {

void GivenAxisAndGenerator() {
    SetCaption("    8.4  Построение  главного  меридиана  по  образующей");
    ComputeMeridian();
    GivenDrawing(3);
    Text8_4Page1();
    PointCounter = 1;
}

void TurnPoint() {
    const int i = PointCounter;
    Select(ThinPen(DarkGreen));
    DrawLine(PointPlanX[i], PointPlanY[i], PointPlanX[i], PointFrontY[i]);
    DrawLine(PointMeridianX[i], SPlanY, PointMeridianX[i], PointFrontY[i]);
    TurnToMeridian(i);
    if (i == 1) Text8_4Page2();
}

void NextPoint() {
    const int i = PointCounter;
    Select(ThinPen(White));
    DrawLine(PointPlanX[i], PointPlanY[i], PointPlanX[i], PointFrontY[i]);
    DrawLine(PointMeridianX[i], SPlanY, PointMeridianX[i], PointFrontY[i]);
    // The white lines cut every line, dot and label they crossed: the
    // drawing is put back as it stood.
    GivenDrawing(3);
    for (int k = 1; k <= i; ++k) TurnToMeridian(k);
    if (PointCounter < 8) {
        ++PointCounter;
        GoToStep(StepIndex - 1);
    }
}

void MeridianThroughPoints() {
    MeridianCurve();
    Select(ThickPen(DarkBlue));
    DrawPointPath(Meridian);
    DrawLine(SPlanX, SPlanY, PointMeridianX[1], SPlanY);
    for (int k = 1; k <= 8; ++k) {
        Dots(ThinPen(DarkBlue), ColorBrush(White),
             {{PointPlanX[k], PointFrontY[k]},
              {PointPlanX[k], PointPlanY[k]},
              {PointMeridianX[k], SPlanY},
              {PointMeridianX[k], PointFrontY[k]}});
    }
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{SPlanX, SPlanY}, {SPlanX, SFrontY}});
}

void MirroredMeridianAndParallels() {
    ClearScreen();
    Select(ThickPen(DarkBlue));
    DrawPointPath(Meridian);
    for (POINT& m : Meridian) m.x = Trunc(2 * SPlanX - m.x);
    DrawPointPath(Meridian);
    DrawCircleArcBetweenSlopes(SPlanX, SPlanY, RadiusOfA, 0, 0, SecondToFirst);
    GeneratorViews();
    Select(CentrePen);
    DrawLine(SPlanX, 35 * ScaleY, SPlanX, 280 * ScaleY);
    DrawLine(SPlanX, SPlanY - 10 * ScaleY, SPlanX, SPlanY + RadiusOfA + 15 * ScaleY);
    DrawLine(SPlanX - RadiusOfA - 10 * ScaleX, SPlanY, SPlanX + RadiusOfA + 15 * ScaleX, SPlanY);
    Select(ThinPen(DarkBlue));
    for (int k = 1; k <= 8; ++k) {
        DrawCircleArcBetweenSlopes(SPlanX, SPlanY, PointMeridianX[k] - SPlanX, 0, 0, SecondToFirst);
        DrawLine(PointMeridianX[k], PointFrontY[k], 2 * SPlanX - PointMeridianX[k], PointFrontY[k]);
    }
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {{APlanX, APlanY},
          {SPlanX, SPlanY},
          {SPlanX, SFrontY},
          {APlanX, GroundY},
          {PointMeridianX[1], SPlanY},
          {PointMeridianX[1], PointFrontY[1]},
          {2 * SPlanX - PointMeridianX[1], PointFrontY[1]}});
    SALabels(0);
    Text8_4Page1();
    Text8_4Page2();
}

const StepRoutine Steps[] = {GivenAxisAndGenerator,        TurnPoint, NextPoint, MeridianThroughPoints,
                             MirroredMeridianAndParallels, nullptr,   nullptr,   nullptr};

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
