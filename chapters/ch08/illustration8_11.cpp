// Illustration 8.11: the four helicoids in two-view drawings with a vertical
// helical axis: the right closed, the oblique closed (with its director
// cone), the right open and the oblique open helicoid.  Presses move the
// generator along its helices one position at a time (the current one red,
// the earlier ones blue); between the surfaces the helical parallels of the
// right helicoid are drawn and it is cut by a coaxial cylinder.
#include "chapters/ch08/ch08.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <array>
#include <cmath>

namespace {

// ----------------------------------------------------------------- givens
// The helical axis stands upright at AxisX in both views.  A helix's
// samples turn SampleTurn about it and rise by the helicoid's rise each;
// a generator's position turns GeneratorTurn, a half turn over
// HalfTurnPositions, SamplesPerPosition samples.
// A helix is drawn from its base while it stays below HelixTop.
constexpr double AxisX = 170;
constexpr double SampleTurn = 0.025 * Pi;
constexpr int HalfTurnPositions = 8;
constexpr double GeneratorTurn = Pi / HalfTurnPositions;
constexpr int SamplesPerPosition = 5;
constexpr double HelixTop = 9;
// A closed helicoid's generator moves on from a position below
// GeneratorTop.
constexpr double GeneratorTop = 14;

// A scene of the drawing: the plan's centre on the axis, the guide helix's
// radius (the closed helicoid's generator's length), the front's base level
// of the helices, each sample's rise, and the ground line's level and end.
struct HelicoidScene {
    double planCentreY, generatorLength, base, rise, groundY, groundRight;
    bool oblique;
};
constexpr HelicoidScene RightClosed = {429, 120, 287, 2.5, 297, 340, false};
// The oblique closed helicoid's director cone: its apex at ConeApexY on the
// axis, its base of ConeRadius on the ground line; a generator's front
// rises GeneratorSlope times its length from its end on the guide helix.
constexpr HelicoidScene ObliqueClosed = {454, 100, 340, 2.625, 340, 320, true};
constexpr double ConeApexY = 274;
constexpr double ConeRadius = 60;
constexpr double GeneratorSlope = 1.1;
// The point of the axis marked when the cone is wiped.
constexpr double AxisMarkY = 77.5;
// The right helicoid's helical parallels, RadiusStep apart, and its
// coaxial cylinder of CylinderRadius, its points marked at the levels
// CylinderMarks.
constexpr double RadiusStep = 30;
constexpr double CylinderRadius = 30;
constexpr double CylinderMarks[] = {237, 137, 37};
// The open helicoids: the outer helix of OuterRadius from OuterStart, the
// inner of InnerRadius from InnerStart (on the cylinder the generator
// touches); the oblique one's inner helix starts at ObliqueInnerBase.  The
// right one's generator moves OpenStride samples a press, up to OpenLast.
constexpr HelicoidScene Open = {429, 120, 287, 2.5, 297, 340, false};
constexpr double OuterRadius = 120;
constexpr double InnerRadius = 60;
constexpr double OuterStart = -Pi / 6;
constexpr double InnerStart = 1.5 * Pi;
constexpr double ObliqueInnerBase = 207;
constexpr int OpenStride = 5;
constexpr int OpenLast = 110;
// The oblique one's inner helix has ObliqueInnerCount points.
constexpr int ObliqueInnerCount = 111;

// The steps that open the second and third scenes (declared here, defined
// with the steps below).
void ObliqueClosedHelicoid();
void RightOpenHelicoid();

// The scene the running step draws in.
const HelicoidScene& Scene() {
    if (StepReached(RightOpenHelicoid)) return Open;
    return StepReached(ObliqueClosedHelicoid) ? ObliqueClosed : RightClosed;
}

// What a press changes: the generator's position.
struct AnimationState {
    int position = 0;
};
AnimationState State;

// Both views are drawn in design units; the helices' marks centred on
// their points as drawn.
const View d(DesignUnits);
const View helixMarks(CentredMarks);

// A helix's frontal view, design units: its samples and how many there are,
// room for the longest, the oblique closed helicoid's guide helix.
constexpr int LongestHelix = static_cast<int>((ObliqueClosed.base - HelixTop) / ObliqueClosed.rise) + 1;
struct HelixView {
    std::array<Pt, LongestHelix> points;
    int count;
};

// The sample k of a helix of radius r and start angle a0 from the base
// level, rising `rise` a sample; and the helix of count samples, or of
// those that stay below HelixTop when count is 0.
Pt HelixPoint(double r, double a0, double base, double rise, int k) {
    return {AxisX + r * std::cos(a0 + SampleTurn * k), base - k * rise};
}
HelixView Helix(double r, double a0, double base, double rise, int count = 0) {
    HelixView helix;
    int k = 0;
    for (;; ++k) {
        if (count > 0 ? k >= count : !(base - k * rise > HelixTop)) break;
        helix.points[k] = HelixPoint(r, a0, base, rise, k);
    }
    helix.count = k;
    return helix;
}
// The helix of radius r of a scene, from angle 0, drawn in the pen given.
void SceneHelix(Pen pen, const HelicoidScene& scene, double r) {
    const HelixView helix = Helix(r, 0, scene.base, scene.rise);
    Select(pen);
    d.Path(helix.points.data(), helix.count);
}
// The open helicoids' outer helix and their inner ones.
HelixView OuterOpenHelix() { return Helix(OuterRadius, OuterStart, Open.base, Open.rise); }
HelixView InnerOpenHelix(bool oblique) {
    return oblique ? Helix(InnerRadius, InnerStart, ObliqueInnerBase, Open.rise, ObliqueInnerCount)
                   : Helix(InnerRadius, InnerStart, Open.base, Open.rise);
}

// The axis's point in the plan.
Pt PlanCentre() { return {AxisX, Scene().planCentreY}; }

// The guide circle and helix of a closed helicoid.
constexpr Pen GuidePen = ThickPen(DarkBlue);

void CentreDot() { d.Dots(ThinPen(Black), ColorBrush(Black), {PlanCentre()}, 2); }

void HelixAxis(double bottom) { d.Line(CentrePen, Pt{AxisX, 0}, Pt{AxisX, bottom}); }
// The ground line of a scene.
void GroundLine(const HelicoidScene& scene) {
    d.Line(ThinPen(Black), Pt{0, scene.groundY}, Pt{scene.groundRight, scene.groundY});
}

void PartialClearing() {
    WhiteToBottomEdge(0, 0, 390);
    WhiteToBottomRight(380, 178);
}

// ---------------------------------------------------------- closed helicoids
// A generator's rise a position.
double ClosedRise() { return SamplesPerPosition * Scene().rise; }

// The generator of position j in the pen in force, with its rings (the
// brush in force).  A quarter turn whose cosine comes out a hair below or
// above zero (positions 12 and 20) puts the end on the axis exactly, and so
// does the oblique helicoid's last half turn (24) with its sine.
void ClosedGenerator(int j) {
    const HelicoidScene& scene = Scene();
    const double a = j * GeneratorTurn;
    const double y = scene.base - ClosedRise() * j;
    const bool onAxisUpright = j == 12 || j == 20;
    const double ox = onAxisUpright ? AxisX : AxisX + scene.generatorLength * std::cos(a);
    const double hy = scene.oblique && j == 24 ? scene.planCentreY
                                               : scene.planCentreY + scene.generatorLength * std::sin(a);
    if (scene.oblique) d.Line(Pt{ox, y}, Pt{AxisX, y - GeneratorSlope * scene.generatorLength});
    else d.Line(Pt{AxisX, y}, Pt{ox, y});
    d.Line(PlanCentre(), Pt{ox, hy});
    // The plan's ring sits one design unit inside the guide circle.
    const double ringX = onAxisUpright ? AxisX : AxisX + (scene.generatorLength - 1) * std::cos(a);
    d.Dots({Pt{ox, y}, Pt{ringX, hy}});
}

// The director cone's generator of position j, in the pen in force.
void DirectorGenerator(int j) {
    d.Line(Pt{AxisX, ConeApexY}, Pt{AxisX + ConeRadius * std::cos(j * GeneratorTurn), ObliqueClosed.base});
}

bool ClosedCanAdvance(int j) { return Scene().base - ClosedRise() * j > GeneratorTop; }
// Whether the generator reaches position j.
bool PositionReached(int j) { return ClosedCanAdvance(j - 1); }

// ------------------------------------------------------------ open helicoids
// The generator of sample k of the right (oblique false) or the oblique
// open helicoid.
void OpenGenerator(bool oblique, int k) {
    const double t = SampleTurn * k;
    // The frontal ends are the helices' points as drawn; the plan's ends
    // stand under them, at the level of their design points on the two
    // circles.
    const double innerBase = oblique ? ObliqueInnerBase : Open.base;
    const Pt outer = HelixPoint(OuterRadius, OuterStart, Open.base, Open.rise, k);
    const Pt inner = HelixPoint(InnerRadius, InnerStart, innerBase, Open.rise, k);
    const Pt outerPlan{outer.x, Open.planCentreY + OuterRadius * std::sin(OuterStart + t)};
    const Pt innerPlan{inner.x, Open.planCentreY + InnerRadius * std::sin(InnerStart + t)};
    helixMarks.Line(outer, inner);
    helixMarks.Line(outerPlan, innerPlan);
    helixMarks.Dots({outer, inner});
    d.Dots({outerPlan, innerPlan}, 3, MarkOnCurve::Plumb);
}
void RightOpenGeneratorAt(int k) { OpenGenerator(false, k); }
void ObliqueOpenGeneratorAt(int k) { OpenGenerator(true, k); }

void OpenPicture(bool oblique) {
    const HelixView outer = OuterOpenHelix(), inner = InnerOpenHelix(oblique);
    PartialClearing();
    HelixAxis(Open.base);
    Select(ThickPen(DarkBlue));
    d.Circle(PlanCentre(), OuterRadius);
    d.Path(outer.points.data(), outer.count);
    d.Circle(PlanCentre(), InnerRadius);
    d.Path(inner.points.data(), inner.count);
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    OpenGenerator(oblique, 0);
    GroundLine(Open);
    CentreDot();
    for (double r : {OuterRadius, -OuterRadius, InnerRadius, -InnerRadius})
        d.Line(Pt{AxisX + r, 0}, Pt{AxisX + r, Open.base});
    Select(ColorBrush(White));
    State.position = 0;
}

// The oblique closed helicoid as it stands after its generators are drawn
// (all blue): drawn again after the director cone is wiped in white.
void ObliqueStanding() {
    GroundLine(ObliqueClosed);
    d.Circle(GuidePen, PlanCentre(), ObliqueClosed.generatorLength);
    SceneHelix(GuidePen, ObliqueClosed, ObliqueClosed.generatorLength);
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    for (int j = 0; PositionReached(j); ++j) ClosedGenerator(j);
    CentreDot();
    Select(ColorBrush(White));
}

// A press that moves a generator on: the one in position, drawn red, is
// drawn again (`passed`, in blue), and while `canAdvance` holds the
// generator `stride` positions on is drawn red (`current`), each in the pen
// selected before it, and the step is held for the next press.  Returns
// whether it moved on.
bool MoveGeneratorOn(void (*passed)(int), void (*current)(int), bool canAdvance, int stride) {
    Select(ThinPen(DarkBlue));
    passed(State.position);
    if (!canAdvance) return false;
    State.position += stride;
    Select(ThinPen(Red));
    current(State.position);
    HoldStep();
    return true;
}
// The oblique helicoid's generator with the director cone's: passed (the
// cone's in black) and current.
void ObliqueClosedPassed(int j) {
    ClosedGenerator(j);
    Select(ThinPen(Black));
    DirectorGenerator(j);
}
void ObliqueClosedPosition(int j) {
    ClosedGenerator(j);
    DirectorGenerator(j);
}


// A closed helicoid's scene as its first step opens it: the ground line,
// the plan's centre, the oblique helicoid's director cone, the guide circle
// and helix, and the axis.
void OpenClosedScene(const HelicoidScene& scene) {
    GroundLine(scene);
    CentreDot();
    if (scene.oblique) {
        d.Path(ThinPen(Black),
               {Pt{AxisX - ConeRadius, scene.base}, Pt{AxisX, ConeApexY}, Pt{AxisX + ConeRadius, scene.base}});
        d.Circle(ThinPen(Black), PlanCentre(), ConeRadius);
    }
    d.Circle(GuidePen, PlanCentre(), scene.generatorLength);
    SceneHelix(GuidePen, scene, scene.generatorLength);
    HelixAxis(scene.base);
}

// ------------------------------------------------------------------ steps
// A step that moves a generator on is held while it moves (MoveGeneratorOn).
void RightClosedHelicoid() {
    SetCaption("    8.11  Геликоиды");
    OpenClosedScene(RightClosed);
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    ClosedGenerator(0);
    State.position = 0;
    Text8_11Page1();
}
void RightClosedGenerator() { MoveGeneratorOn(ClosedGenerator, ClosedGenerator, ClosedCanAdvance(State.position), 1); }
void HelicalParallel() {
    d.Circle(ThinPen(Red), PlanCentre(), RightClosed.generatorLength - RadiusStep);
    SceneHelix(ThinPen(Red), RightClosed, RightClosed.generatorLength - RadiusStep);
    Text8_11Page2();
}
// The helical parallel `n` radius steps inside the guide helix turns blue
// and the next one inside it is drawn red.
void NextParallel(int n) {
    const double r = RightClosed.generatorLength - n * RadiusStep;
    d.Circle(ThinPen(DarkBlue), PlanCentre(), r);
    SceneHelix(ThinPen(DarkBlue), RightClosed, r);
    d.Circle(ThinPen(Red), PlanCentre(), r - RadiusStep);
    SceneHelix(ThinPen(Red), RightClosed, r - RadiusStep);
}
void Parallels90And60() { NextParallel(1); }
void Parallels60And30() { NextParallel(2); }
void CoaxialCylinder() {
    // The generators' pieces inside the cylinder wiped in white, from
    // the axis.
    Select(ThinPen(White));
    for (int j = 0; PositionReached(j); ++j) {
        const double y = RightClosed.base - ClosedRise() * j;
        d.Line(Pt{AxisX, y}, Pt{AxisX + CylinderRadius * std::cos(j * GeneratorTurn), y});
    }
    // The white strokes began on the axis: it is drawn again.
    HelixAxis(RightClosed.base);
    d.Dots(ThickPen(DarkBlue), ColorBrush(White), {PlanCentre()},
           CylinderRadius);  // the cylinder's section, filled white
    SceneHelix(ThickPen(DarkBlue), RightClosed, CylinderRadius);
    Select(ThinPen(DarkBlue));
    for (double y : CylinderMarks) d.Dots({Pt{AxisX, y}});
    CentreDot();
}
void ObliqueClosedHelicoid() {
    PartialClearing();
    OpenClosedScene(ObliqueClosed);
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    ObliqueClosedPosition(0);
    State.position = 0;
    Text8_11Page3();
}
void ObliqueClosedGenerator() {
    Select(ColorBrush(White));
    MoveGeneratorOn(ObliqueClosedPassed, ObliqueClosedPosition, ClosedCanAdvance(State.position), 1);
}
void DirectorConeErased() {
    // The director cone wiped in white: its generators over a half turn
    // (the other half's fronts fall on them) and its base.
    Select(ThinPen(White));
    for (int j = 0; j <= HalfTurnPositions; ++j) DirectorGenerator(-j);
    d.Circle(PlanCentre(), ConeRadius);
    // The white cone cut the helicoid's lines it crossed.
    ObliqueStanding();
    HelixAxis(ObliqueClosed.base);
    Select(ThinPen(DarkBlue));
    d.Dots({Pt{AxisX, AxisMarkY}});
    Text8_11Page4();
}
void RightOpenHelicoid() {
    OpenPicture(false);
    Text8_11Page5();
}
void ObliqueOpenHelicoid() {
    OpenPicture(true);
    Text8_11Page6();
}
void ObliqueOpenGenerator() {
    MoveGeneratorOn(ObliqueOpenGeneratorAt, ObliqueOpenGeneratorAt, State.position < OpenLast, 1);
}
// The right open helicoid's generator moves on OpenStride samples a press;
// its last press goes on to the oblique open helicoid, whose picture it
// draws, so that the next press moves the oblique one's generator.
void RightOpenGenerator() {
    if (MoveGeneratorOn(RightOpenGeneratorAt, RightOpenGeneratorAt, State.position + OpenStride <= OpenLast,
                        OpenStride))
        return;
    ObliqueOpenHelicoid();
    GoToStep(ObliqueOpenGenerator);
}

constexpr StepRoutine Steps[] = {
    RightClosedHelicoid, RightClosedGenerator,  HelicalParallel,        Parallels90And60,   Parallels60And30,
    CoaxialCylinder,     ObliqueClosedHelicoid, ObliqueClosedGenerator, DirectorConeErased, RightOpenHelicoid,
    RightOpenGenerator,  ObliqueOpenHelicoid,   ObliqueOpenGenerator};

}  // namespace

void Illustration8_11() { RunStep(Steps); }

// ------------------------------------------------------------ text pages
namespace {

// clang-format off
const TextLine Page1Navy[] = {
    {425, 15, "Поверхности,  образованные  винтовым"},
    {405, 35, "движением  прямолинейной  образующей"},
    {405, 55, "с  постоянным  шагом,  –  геликоиды."},
    {425, 75, "Геликоид  прямой  или  наклонный,  если"},
    {405, 95, "образующая  перпендикулярна  или  на-"},
    {405, 115, "клонна  к  оси  винтового  движения;"},
    {405, 135, "закрытый  или  открытый,  если  образую-"},
    {405, 155, "щая  пересекает  ось  или  скрещивается."},
};
// clang-format on
// clang-format off
const TextLine Page1Black[] = {
    {425, 180, "На  рисунке  изображён  прямой  закры-"},
    {405, 200, "тый  геликоид.  Его  образующая  во  всех"},
    {405, 220, "положениях  пересекает  ось  и  направля-"},
    {405, 240, "ющую  винтовую  линию  и  остаётся  па-"},
    {405, 260, "раллельной  горизонтальной  плоскости."},
    {425, 280, "Среди  линейчатых  поверхностей  с  двумя"},
    {405, 300, "направляющими  линиями  и  плоскостью"},
    {405, 320, "параллелизма  прямой  закрытый  гелико-"},
    {405, 340, "ид  –  прямой  коноид  (его  прямолинейная"},
    {405, 360, "направляющая  –  ось  геликоида)."},
};
// clang-format on
const TextLine Page2Lines[] = {
    {425, 385, "При  винтовом  движении  каждая  точка"},
    {405, 405, "образующей  описывает  винтовую  линию  –"},
    {405, 425, "винтовую  параллель.  Соосный  круговой"},
    {405, 445, "цилиндр  пересекает  поверхность  по"},
    {405, 465, "винтовой  параллели."},
    {425, 485, "Все  винтовые  параллели  имеют  одина-"},
    {405, 505, "ковый  шаг,  и  любую  из  них  можно"},
    {405, 525, "принять  за  направляющую."},
};
const TextLine Page3Lines[] = {
    {425, 180, "Образующие  закрытого  наклонного  ге-"},
    {405, 200, "ликоида  наклонены  к  плоскости  парал-"},
    {405, 220, "лелизма  под  постоянным  углом  (парал-"},
    {405, 240, "лельны  образующим  соосного  конуса)."},
    {425, 260, "Таким  образом,  закрытый  наклонный"},
    {405, 280, "геликоид  –  наклонный  коноид  с  на-"},
    {405, 300, "правляющим  конусом."},
    {425, 320, "Его  называют  также  архимедовой  по-"},
    {405, 340, "верхностью:  его  нормальное  сечение  –"},
    {405, 360, "архимедова  спираль.  Такой  геликоид"},
    {405, 380, "образует  поверхность  архимедова  винта."},
};
const TextLine Page4Lines[] = {
    {425, 405, "Архимедов  винт  применяют  для  пере-"},
    {405, 425, "мещения  сыпучих  и  жидких  тел  (в  том"},
    {405, 445, "числе  вверх),  для  их  перемешивания,"},
    {405, 465, "в  шнековых  транспортёрах  и  в  резьбо-"},
    {405, 485, "вых  соединениях."},
};
const TextLine Page5Lines[] = {
    {425, 180, "Образующая  прямого  открытого  гели-"},
    {405, 200, "коида  касается  цилиндра,  несущего"},
    {405, 220, "направляющую  винтовую  линию."},
    {425, 240, "Радиус  этого  цилиндра  равен  кратчай-"},
    {405, 260, "шему  расстоянию  от  образующей  до  оси."},
    {425, 280, "Образующая  всё  время  параллельна"},
    {405, 300, "плоскости,  поэтому  прямой  открытый"},
    {405, 320, "геликоид  является  цилиндроидом."},
};
const TextLine Page6Lines[] = {
    {425, 180, "Образующая  наклонного  открытого  ге-"},
    {405, 200, "ликоида  касается  цилиндра,  радиус  ко-"},
    {405, 220, "торого  равен  её  расстоянию  до  оси,  и"},
    {405, 240, "во  всех  положениях  одинаково  накло-"},
    {405, 260, "нена  к  оси:  она  параллельна  образую-"},
    {405, 280, "щим  направляющего  однополостного  ги-"},
    {405, 300, "перболоида  вращения."},
};

const PageDescription Page1 = {.height = LargeBody8Tall21,
                               .colour = BlackText,
                               .lines = Page1Black,
                               .heading = Page1Navy,
                               .headingColour = 8388608};
MORLIN_PAGE("8.11", Page1);
const PageDescription Page2 = {.height = LargeBody8Tall21, .colour = BlackText, .lines = Page2Lines};
MORLIN_PAGE("8.11", Page2);
const PageDescription Page3 = {.height = LargeBody8Tall21, .colour = BlackText, .lines = Page3Lines};
MORLIN_PAGE("8.11", Page3);
const PageDescription Page4 = {.height = LargeBody8Tall21, .colour = BlackText, .lines = Page4Lines};
MORLIN_PAGE("8.11", Page4);
const PageDescription Page5 = {.height = LargeBody8Tall21, .colour = BlackText, .lines = Page5Lines};
MORLIN_PAGE("8.11", Page5);
const PageDescription Page6 = {.height = LargeBody8Tall21, .colour = BlackText, .lines = Page6Lines};
MORLIN_PAGE("8.11", Page6);

}  // namespace

void Text8_11Page1() { PrintPage(Page1); }

void Text8_11Page2() { PrintPage(Page2); }
void Text8_11Page3() { PrintPage(Page3); }
void Text8_11Page4() { PrintPage(Page4); }
void Text8_11Page5() { PrintPage(Page5); }
void Text8_11Page6() { PrintPage(Page6); }
