// Illustration 8.4: the main meridian of a surface of revolution from its
// axis and a generator, the space curve SA.  Eight points of the generator
// are rotated one by one about the axis into the frontal plane through it
// (two presses each); then the meridian is drawn as a curve, and the picture
// is redrawn clean with the mirrored half and the parallels of the points.
#include "chapters/ch08/ch08.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>

namespace {

// The axis, the generator and its points are design points, drawn through
// this drawing.
const View d(DesignUnits);

// The given drawing: the ground line, the axis's views S' and S'', the
// radius of A about the axis and the centre of the generator's plan arc.
constexpr double GroundY = 270, RadiusOfA = 220, SPlanX = 240, SPlanY = 320, SFrontY = GroundY - RadiusOfA;
constexpr Pt GeneratorArcCentre = {SPlanX + 210, SPlanY - 30};

double RadiusOfGeneratorArc, APlanX, APlanY, GeneratorFrontHalfWidth, GeneratorFrontHalfHeight;
double PointPlanX[9], PointPlanY[9], PointFrontY[9], PointRadius[9], PointMeridianX[9];
int PointCounter;

double HeightAt(double x) {
    return SFrontY + GeneratorFrontHalfHeight *
                         ClampedRoot(GeneratorFrontHalfWidth * GeneratorFrontHalfWidth - (x - APlanX) * (x - APlanX)) /
                         GeneratorFrontHalfWidth;
}

// The horizontal view of the generator point over the chord point P.
Pt GeneratorPoint(double px, double py) {
    const Crossings generatorCrossings = PointsAlong(
        GeneratorArcCentre, Slope(GeneratorArcCentre.x, GeneratorArcCentre.y, px, py), RadiusOfGeneratorArc);
    return generatorCrossings.a;
}

void ComputeMeridian() {
    RadiusOfGeneratorArc = std::hypot(GeneratorArcCentre.x - SPlanX, GeneratorArcCentre.y - SPlanY);
    const Crossings circlesMeet = IntersectCircles({SPlanX, SPlanY}, RadiusOfA, GeneratorArcCentre,
                                                   RadiusOfGeneratorArc);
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
    d.CircleArc(GeneratorArcCentre, RadiusOfGeneratorArc,
                Slope(GeneratorArcCentre.x, GeneratorArcCentre.y, SPlanX, SPlanY),
                Slope(GeneratorArcCentre.x, GeneratorArcCentre.y, APlanX, APlanY), SecondToSecond);
    d.Arc({APlanX, SFrontY}, GeneratorFrontHalfWidth, GeneratorFrontHalfHeight,
          {APlanX - GeneratorFrontHalfWidth, SFrontY}, {APlanX, SFrontY + GeneratorFrontHalfHeight});
}

void MeridianAxes() {
    Select(CentrePen);
    d.Line(Pt{SPlanX, 35}, Pt{SPlanX, 280});
    d.Line(Pt{SPlanX - RadiusOfA - 10, SPlanY}, Pt{SPlanX + RadiusOfA + 15, SPlanY});
}

void SALabels(double aDx) {
    SelectTextColour(BlackText);
    LabelFont(19, Times, Italic);
    d.Label({SPlanX, SFrontY}, 8, -8, "S''");
    d.Label({SPlanX, SPlanY}, 3, -20, "S'");
    d.Label({APlanX, 273}, aDx, 0, "A''");
    d.Label({APlanX, APlanY}, -5, 3, "A'");
    ReleaseFont();
}

// The given drawing: axes, ground line, both views of the generator, the
// dots of A and S and the labels.
void GivenDrawing(double aDx) {
    MeridianAxes();
    Select(ThinPen(Black));
    d.Line(Pt{0, GroundY}, Pt{SPlanX + RadiusOfA + 10, GroundY});
    Select(ThickPen(DarkBlue));
    GeneratorViews();
    d.Dots(ThinPen(DarkBlue), ColorBrush(White),
           {{APlanX, APlanY}, {SPlanX, SPlanY}, {SPlanX, SFrontY}, {APlanX, GroundY}});
    SALabels(aDx);
}

// The dots of point k: both views before and after its turn.
void PointDots(int k) {
    d.Dots(ThinPen(DarkBlue), ColorBrush(White),
           {{PointPlanX[k], PointFrontY[k]},
            {PointPlanX[k], PointPlanY[k]},
            {PointMeridianX[k], SPlanY},
            {PointMeridianX[k], PointFrontY[k]}});
}

// The rotation of point k: its frontal segment and its arc in red, and the
// dots at both ends of each.
void TurnToMeridian(int k) {
    Select(ThickPen(Red));
    d.Line(Pt{PointPlanX[k], PointFrontY[k]}, Pt{PointMeridianX[k], PointFrontY[k]});
    d.CircleArc({SPlanX, SPlanY}, PointMeridianX[k] - SPlanX, Slope(SPlanX, SPlanY, PointPlanX[k], PointPlanY[k]), 0,
                FirstToFirst);
    PointDots(k);
}

// The main meridian's half, from the apex S'' down (design points), and the
// curve drawn of it, the half right of the axis or its mirror image.
Pt Meridian[401];
Pt MeridianCorners[401];

void MeridianCurve() {
    Meridian[0] = {SPlanX, SFrontY};
    for (int k = 1; k <= 400; ++k) {
        const double t = 0.0025 * k;
        const Pt generator = GeneratorPoint(t * APlanX + (1 - t) * SPlanX, t * APlanY + (1 - t) * SPlanY);
        Meridian[k] = {SPlanX + std::hypot(generator.x - SPlanX, generator.y - SPlanY), HeightAt(generator.x)};
    }
}

void DrawMeridian(bool mirrored) {
    for (int k = 0; k <= 400; ++k) {
        const Pt m = Meridian[k];
        MeridianCorners[k] = mirrored ? Pt{2 * SPlanX - m.x, m.y} : m;
    }
    d.PointPath(MeridianCorners);
}

}  // namespace

namespace {

// The link lines of point i: from its plan to its front view, before and
// after the turn.
void LinkLines(int i) {
    d.Line(Pt{PointPlanX[i], PointPlanY[i]}, Pt{PointPlanX[i], PointFrontY[i]});
    d.Line(Pt{PointMeridianX[i], SPlanY}, Pt{PointMeridianX[i], PointFrontY[i]});
}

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
    LinkLines(i);
    TurnToMeridian(i);
    if (i == 1) Text8_4Page2();
}

void NextPoint() {
    const int i = PointCounter;
    Select(ThinPen(White));
    LinkLines(i);
    // The white lines cut every line, dot and label they crossed: the
    // drawing is put back as it stood.
    GivenDrawing(3);
    for (int k = 1; k <= i; ++k) TurnToMeridian(k);
    if (PointCounter < 8) {
        ++PointCounter;
        GoToStep(TurnPoint);
    }
}

void MeridianThroughPoints() {
    MeridianCurve();
    Select(ThickPen(DarkBlue));
    DrawMeridian(false);
    d.Line(Pt{SPlanX, SPlanY}, Pt{PointMeridianX[1], SPlanY});
    for (int k = 1; k <= 8; ++k) PointDots(k);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {{SPlanX, SPlanY}, {SPlanX, SFrontY}});
}

void MirroredMeridianAndParallels() {
    ClearScreen();
    Select(ThickPen(DarkBlue));
    DrawMeridian(false);
    DrawMeridian(true);
    d.CircleArc({SPlanX, SPlanY}, RadiusOfA, 0, 0, SecondToFirst);
    GeneratorViews();
    Select(CentrePen);
    d.Line(Pt{SPlanX, 35}, Pt{SPlanX, 280});
    d.Line(Pt{SPlanX, SPlanY - 10}, Pt{SPlanX, SPlanY + RadiusOfA + 15});
    d.Line(Pt{SPlanX - RadiusOfA - 10, SPlanY}, Pt{SPlanX + RadiusOfA + 15, SPlanY});
    Select(ThinPen(DarkBlue));
    for (int k = 1; k <= 8; ++k) {
        d.CircleArc({SPlanX, SPlanY}, PointMeridianX[k] - SPlanX, 0, 0, SecondToFirst);
        d.Line(Pt{PointMeridianX[k], PointFrontY[k]}, Pt{2 * SPlanX - PointMeridianX[k], PointFrontY[k]});
    }
    d.Dots(ThinPen(DarkBlue), ColorBrush(White),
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
    {435, 66, "образующей  –  пространственной  кри-"},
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
    d.LineToRightEdge(Pt{435, 113});
}
