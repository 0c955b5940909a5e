// Illustration 8.4: the main meridian of a surface of revolution from its
// axis and a generator, the space curve SA.  Eight points of the generator
// are rotated one by one about the axis into the frontal plane through it
// (two presses each); then the meridian is drawn as a curve, and the picture
// is redrawn clean with the mirrored half and the parallels of the points.
#include "chapters/ch08/ch08.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <array>
#include <cmath>

namespace {

// The axis, the generator and its points are design points, drawn through
// this drawing.
const View d(DesignUnits);

// The given drawing: the ground line, the axis's views S' and S'', the
// radius of A about the axis and the centre of the generator's plan arc.
constexpr double GroundY = 270, RadiusOfA = 220, SPlanX = 240, SPlanY = 320, SFrontY = GroundY - RadiusOfA;
constexpr Pt GeneratorArcCentre = {SPlanX + 210, SPlanY - 30};
// The generator's front is a quarter of the ellipse about A's x at S's
// height, as high as A is far from the axis; its points 1 to 8 lie over the
// chord AS of its plan, PointShare of the chord apart from A on.
constexpr double GeneratorFrontHalfHeight = RadiusOfA, PointShare = 0.13;
// The axis's centre lines: the front one from AxisTop to AxisBottom, the
// plan's level one overhanging the parallel of A by PlanLeftOverhang and
// PlanRightOverhang, its upright one above S' by PlanUprightAbove; the
// ground line runs GroundOverhang past that parallel; A'' is named
// ANameBelow under the ground line.
constexpr double AxisTop = 35, AxisBottom = 280, PlanLeftOverhang = 10, PlanRightOverhang = 15;
constexpr double PlanUprightAbove = 10, GroundOverhang = 10, ANameBelow = 3;
// The meridian is sampled at this many equal steps of the chord SA.
constexpr int MeridianSteps = 400;

const double RadiusOfGeneratorArc = std::hypot(GeneratorArcCentre.x - SPlanX, GeneratorArcCentre.y - SPlanY);

// The construction's points in space, seen in the plan (x, y) and the front
// (x, z): the axis's S, the generator's end A, its points 1 to 8 and the
// same points turned about the axis into the frontal plane through it.
enum : int { S, A, SingleCount };
constexpr PointFamily Generator{SingleCount, 8}, Turned{Generator.End(), 8};
using Table = PointTable<Turned.End()>;

// The horizontal view of the generator point over the chord point p.
Pt GeneratorPoint(Pt p) {
    return PointsAlong(GeneratorArcCentre, Slope(GeneratorArcCentre, p), RadiusOfGeneratorArc).a;
}
// The generator's front height over x: its ellipse about A's x.
double HeightAt(const Table& t, double x) {
    const double halfWidth = t[A].x - SPlanX;
    return SFrontY +
           GeneratorFrontHalfHeight * ClampedRoot(halfWidth * halfWidth - (x - t[A].x) * (x - t[A].x)) / halfWidth;
}

// A' where the generator's plan arc meets A's parallel, A'' on the ground
// line; each point over its share of the chord A'S', its front on the
// generator's front, then turned about the axis to the frontal plane: at
// its parallel's radius right of the axis, at the same height.
Table Construct() {
    Table p;
    p[S] = {SPlanX, SPlanY, SFrontY};
    const Pt a = CircleMeetsCircle({SPlanX, SPlanY}, RadiusOfA, GeneratorArcCentre, RadiusOfGeneratorArc).b;
    p[A] = {a.x, a.y, GroundY};
    for (int k = 0; k < Generator.count; ++k) {
        const Pt g = GeneratorPoint(PointAt(a, {SPlanX, SPlanY}, PointShare * k));
        const double height = HeightAt(p, g.x);
        p[Generator(k)] = {g.x, g.y, height};
        p[Turned(k)] = {SPlanX + std::hypot(g.x - SPlanX, g.y - SPlanY), SPlanY, height};
    }
    return p;
}
PointTable<Turned.End()> P = Construct();
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);

// The main meridian's half, from the apex S'' down: each sample at its
// generator point's radius right of the axis, at its height.
std::array<Pt, MeridianSteps + 1> SampledMeridian() {
    std::array<Pt, MeridianSteps + 1> m;
    m[0] = {SPlanX, SFrontY};
    for (int k = 1; k <= MeridianSteps; ++k) {
        const Pt g = GeneratorPoint(PointAt(Pt{SPlanX, SPlanY}, plan.Stored(A), k / double(MeridianSteps)));
        m[k] = {SPlanX + std::hypot(g.x - SPlanX, g.y - SPlanY), HeightAt(P, g.x)};
    }
    return m;
}
const std::array<Pt, MeridianSteps + 1> Meridian = SampledMeridian();

// The point TurnPoint and NextPoint turn: each stands in the step table
// once for every point of the generator, and which time it runs
// (StepRepeat) is which point it turns.
int PointTurned() { return StepRepeat(); }

double GeneratorFrontHalfWidth() { return P[A].x - SPlanX; }

void GeneratorViews() {
    d.Arc(GeneratorArcCentre, RadiusOfGeneratorArc, Slope(GeneratorArcCentre, plan.Stored(S)),
          Slope(GeneratorArcCentre, plan.Stored(A)), SecondToSecond);
    const double halfWidth = GeneratorFrontHalfWidth();
    d.Arc({P[A].x, SFrontY}, halfWidth, GeneratorFrontHalfHeight, {P[A].x - halfWidth, SFrontY},
          {P[A].x, SFrontY + GeneratorFrontHalfHeight});
}

void FrontAxis() { d.Line(Pt{SPlanX, AxisTop}, Pt{SPlanX, AxisBottom}); }
void PlanLevelCentreLine() {
    d.Line(Pt{SPlanX - RadiusOfA - PlanLeftOverhang, SPlanY}, Pt{SPlanX + RadiusOfA + PlanRightOverhang, SPlanY});
}
void MeridianAxes() {
    Select(CentrePen);
    FrontAxis();
    PlanLevelCentreLine();
}

void SALabels(double aDx) {
    SelectTextColour(BlackText);
    LabelFont(19, Times, Italic);
    d.Label(front.Stored(S), 8, -8, "S''");
    d.Label(plan.Stored(S), 3, -20, "S'");
    d.Label({P[A].x, GroundY + ANameBelow}, aDx, 0, "A''");
    d.Label(plan.Stored(A), -5, 3, "A'");
    ReleaseFont();
}

// The given drawing: axes, ground line, both views of the generator, the
// dots of A and S and the labels.
void GivenDrawing(double aDx) {
    MeridianAxes();
    d.Line(ThinPen(Black), Pt{0, GroundY}, Pt{SPlanX + RadiusOfA + GroundOverhang, GroundY});
    Select(ThickPen(DarkBlue));
    GeneratorViews();
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {plan.Stored(A), plan.Stored(S), front.Stored(S), front.Stored(A)});
    SALabels(aDx);
}

// The dots of point k: both views before and after its turn.
void PointDots(int k) {
    d.Dots(ThinPen(DarkBlue), ColorBrush(White),
           {front.Stored(Generator(k)), plan.Stored(Generator(k)), plan.Stored(Turned(k)), front.Stored(Turned(k))});
}

// The rotation of point k: its frontal segment and its arc in red, and the
// dots at both ends of each.
void TurnToMeridian(int k) {
    Select(ThickPen(Red));
    front.Line(Generator(k), Turned(k));
    d.Arc(plan.Stored(S), P[Turned(k)].x - SPlanX, plan.Slope(S, Generator(k)), 0, FirstToFirst);
    PointDots(k);
}

// The meridian's half right of the axis or its mirror image.
void DrawMeridian(bool mirrored) {
    std::array<Pt, MeridianSteps + 1> corners;
    for (std::size_t k = 0; k < corners.size(); ++k) {
        const Pt m = Meridian[k];
        corners[k] = mirrored ? MirrorInUpright(m, SPlanX) : m;
    }
    d.Path(corners);
}

}  // namespace

namespace {

// The link lines of point i: from its plan to its front view, before and
// after the turn.
void LinkLines(int i) {
    TwoViewLink(plan, front, Generator(i));
    TwoViewLink(plan, front, Turned(i));
}

void GivenAxisAndGenerator() {
    SetCaption("    8.4  Построение  главного  меридиана  по  образующей");
    GivenDrawing(3);
    Text8_4Page1();
}

void TurnPoint() {
    const int i = PointTurned();
    Select(ThinPen(DarkGreen));
    LinkLines(i);
    TurnToMeridian(i);
    if (i == 0) Text8_4Page2();
}

void NextPoint() {
    const int i = PointTurned();
    Select(ThinPen(White));
    LinkLines(i);
    // The white lines cut every line, dot and label they crossed: the
    // drawing is put back as it stood.
    GivenDrawing(3);
    for (int k = 0; k <= i; ++k) TurnToMeridian(k);
}

void MeridianThroughPoints() {
    Select(ThickPen(DarkBlue));
    DrawMeridian(false);
    plan.Line(S, Turned(0));
    for (int k = 0; k < Generator.count; ++k) PointDots(k);
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {plan.Stored(S), front.Stored(S)});
}

void MirroredMeridianAndParallels() {
    ClearScreen();
    Select(ThickPen(DarkBlue));
    DrawMeridian(false);
    DrawMeridian(true);
    d.Arc(plan.Stored(S), RadiusOfA, 0, 0, SecondToFirst);
    GeneratorViews();
    Select(CentrePen);
    FrontAxis();
    d.Line(Pt{SPlanX, SPlanY - PlanUprightAbove}, Pt{SPlanX, SPlanY + RadiusOfA + PlanRightOverhang});
    PlanLevelCentreLine();
    Select(ThinPen(DarkBlue));
    for (int i : Turned) {
        const Pt turned = front.Stored(i);
        d.Arc(plan.Stored(S), turned.x - SPlanX, 0, 0, SecondToFirst);
        d.Line(turned, MirrorInUpright(turned, SPlanX));
    }
    const Pt first = front.Stored(Turned(0));
    d.Dots(ThinPen(DarkBlue), ColorBrush(White),
           {plan.Stored(A), plan.Stored(S), front.Stored(S), front.Stored(A), plan.Stored(Turned(0)), first,
            MirrorInUpright(first, SPlanX)});
    SALabels(0);
    Text8_4Page1();
    Text8_4Page2();
}

constexpr StepRoutine Opening[] = {GivenAxisAndGenerator};
constexpr StepRoutine EachPoint[] = {TurnPoint, NextPoint};
constexpr StepRoutine Closing[] = {MeridianThroughPoints, MirroredMeridianAndParallels};
constexpr auto Drawn = StepsWithRepeatedGroup<Generator.count>(Opening, EachPoint, Closing);
// The drawing stands for three presses more.
constexpr auto Steps = StepsThenIdlePresses<3>(Drawn);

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
    d.Line(Pt{435, 113}, WindowEdge::Right);
}
