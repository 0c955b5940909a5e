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

// The presses, named for what they draw.  A press that moves a generator
// on returns before the step moves on, so that the next press moves it on
// again.
enum Press {
    RightClosedHelicoid,
    RightClosedGenerator,
    HelicalParallel,
    Parallels90And60,
    Parallels60And30,
    CoaxialCylinder,
    ObliqueClosedHelicoid,
    ObliqueClosedGenerator,
    DirectorConeErased,
    RightOpenHelicoid,
    RightOpenGenerator,
    ObliqueOpenHelicoid,
    ObliqueOpenGenerator,
    StepCount
};


// Both views are drawn in design units; the helices are kept as the whole
// device pixels of their frontal views.
const View d(DesignUnits);
// The helices' points drawn at their whole device pixels.
const View helixPixels(DesignUnitsOnPixels);
// The helical axis's x, the plan's centre on it and the generator's length
// (the radius of the guide helix of a closed helicoid).
double AxisX, PlanCentreY, GeneratorLength;
int Position;  // the generator's position counter

// The frontal views of the helices, design units: the outer one (the
// step's guide helix or helical parallel, the open helicoids' outer helix)
// and the open helicoids' inner one, on the cylinder their generator
// touches.  The longest helix has 127 points (rising 2.625 from 340 while
// above 9).
using HelixPoints = std::array<Pt, 127>;
HelixPoints OuterHelix, InnerHelix;

// A helix of radius r, start angle a0, base y and rise h (all design units) per 0.025 pi, into `into`: count points, or while y
// stays above 9 when count is 0.  Returns the points.
int Helix(double r, double a0, double base, double h, HelixPoints& into, int count) {
    int k = 0;
    for (;; ++k) {
        const double y = base - k * h;
        if (count > 0 ? k >= count : !(y > 9)) break;
        into[k] = {AxisX + r * std::cos(a0 + 0.025 * Pi * k), y};
    }
    return k;
}

// The axis's point in the plan.
Pt PlanCentre() { return {AxisX, PlanCentreY}; }


void CentreDot() {
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    d.Dots({PlanCentre()}, 2);
}

void HelixAxis(double bottom) {
    Select(CentrePen);
    d.Line(Pt{AxisX, 0}, Pt{AxisX, bottom});
}

void PartialClearing() {
    WhiteToBottomEdge(0, 0, 390);
    WhiteToBottomRight(380, 178);
}

// ---------------------------------------------------------- closed helicoids
bool Oblique;  // the oblique closed helicoid (steps 6-8)

double ClosedBase() { return Oblique ? 340 : 287; }
double ClosedRise() { return Oblique ? 13.125 : 12.5; }

// The generator of position j in the pen in force, with its rings (the
// brush in force).
void ClosedGenerator(int j) {
    const double a = j * Pi / 8;
    const double y = ClosedBase() - ClosedRise() * j;
    double ox = AxisX + GeneratorLength * std::cos(a);
    if (j == 12 || j == 20) ox = AxisX;
    double hy = PlanCentreY + GeneratorLength * std::sin(a);
    if (Oblique && j == 24) hy = PlanCentreY;
    if (Oblique) d.Line(Pt{ox, y}, Pt{AxisX, y - 1.1 * GeneratorLength});
    else d.Line(Pt{AxisX, y}, Pt{ox, y});
    d.Line(PlanCentre(), Pt{ox, hy});
    // The plan's ring sits one design unit inside the guide circle.
    const double ringX = j == 12 || j == 20 ? AxisX : AxisX + (GeneratorLength - 1) * std::cos(a);
    d.Dots({Pt{ox, y}, Pt{ringX, hy}});
}

void DirectorGenerator(int j) { d.Line(Pt{AxisX, 274}, Pt{AxisX + 60 * std::cos(j * Pi / 8), 340}); }

bool ClosedCanAdvance(int j) { return ClosedBase() - ClosedRise() * j > 14; }

// ------------------------------------------------------------ open helicoids
void OpenGenerator(int k) {
    const double t = 0.025 * Pi * k;
    // The frontal ends are the helices' pixels; the plan's ends stand under
    // them, at the level of their design points on the two circles.
    const Pt outer = OuterHelix[k], inner = InnerHelix[k];
    const Pt outerPlan{outer.x, PlanCentreY + 120 * std::sin(-Pi / 6 + t)};
    const Pt innerPlan{inner.x, PlanCentreY + 60 * std::sin(1.5 * Pi + t)};
    helixPixels.Line(outer, inner);
    helixPixels.Line(outerPlan, innerPlan);
    helixPixels.Dots({outer, inner});
    d.Dots({outerPlan, innerPlan}, 3, BySample::Plumb);
}

void OpenPicture(int innerPoints) {
    PartialClearing();
    HelixAxis(287);
    Select(ThickPen(DarkBlue));
    d.EllipseOutline(PlanCentre(), 120);
    d.PointPath(OuterHelix.data(), 112);
    d.EllipseOutline(PlanCentre(), 60);
    d.PointPath(InnerHelix.data(), innerPoints);
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    OpenGenerator(0);
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    d.Line(Pt{0, 297}, Pt{340, 297});
    d.Dots({PlanCentre()}, 2);
    for (double r : {120.0, -120.0, 60.0, -60.0}) d.Line(Pt{AxisX + r, 0}, Pt{AxisX + r, 287});
    Select(ColorBrush(White));
    Position = 0;
}

// The oblique closed helicoid as it stands after its generators are drawn
// (all blue): drawn again after the director cone is wiped in white.
void ObliqueStanding() {
    Select(ThinPen(Black));
    d.Line(Pt{0, 340}, Pt{320, 340});
    Select(ThickPen(DarkBlue));
    d.EllipseOutline(PlanCentre(), GeneratorLength);
    Helix(100, 0, 340, 2.625, OuterHelix, 0);
    d.PointPath(OuterHelix.data(), 127);
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    for (int j = 0; j <= 25; ++j) ClosedGenerator(j);
    CentreDot();
    Select(ColorBrush(White));
}

}  // namespace

void Illustration8_11() {
    if (StepIndex == StepCount) return;
    // An animation that keeps its own switch: the right open helicoid's
    // generator moves on five positions a press, and its last press goes on
    // to the oblique open helicoid.
    switch (StepIndex) {
    case RightClosedHelicoid: {
        SetCaption("    8.11  Геликоиды");
        AxisX = 170;
        GeneratorLength = 120;
        PlanCentreY = 429;
        Oblique = false;
        const int n = Helix(120, 0, 287, 2.5, OuterHelix, 0);
        Select(ThinPen(Black));
        Select(ColorBrush(Black));
        d.Line(Pt{0, 297}, Pt{340, 297});
        d.Dots({PlanCentre()}, 2);
        Select(ThickPen(DarkBlue));
        d.EllipseOutline(PlanCentre(), GeneratorLength);
        d.PointPath(OuterHelix.data(), n);
        HelixAxis(287);
        Select(ThinPen(Red));
        Select(ColorBrush(White));
        ClosedGenerator(0);
        Position = 0;
        Text8_11Page1();
        break;
    }
    case RightClosedGenerator:
        Select(ThinPen(DarkBlue));
        ClosedGenerator(Position);
        if (ClosedCanAdvance(Position)) {
            ++Position;
            Select(ThinPen(Red));
            ClosedGenerator(Position);
            return;
        }
        break;
    case HelicalParallel: {
        const int n = Helix(90, 0, 287, 2.5, OuterHelix, 0);
        Select(ThinPen(Red));
        d.EllipseOutline(PlanCentre(), 90);
        d.PointPath(OuterHelix.data(), n);
        Text8_11Page2();
        break;
    }
    case Parallels90And60:
    case Parallels60And30: {
        const double r = StepIndex == Parallels90And60 ? 90 : 60;
        int n = Helix(r, 0, 287, 2.5, OuterHelix, 0);
        Select(ThinPen(DarkBlue));
        d.EllipseOutline(PlanCentre(), r);
        d.PointPath(OuterHelix.data(), n);
        n = Helix(r - 30, 0, 287, 2.5, OuterHelix, 0);
        Select(ThinPen(Red));
        d.EllipseOutline(PlanCentre(), r - 30);
        d.PointPath(OuterHelix.data(), n);
        break;
    }
    case CoaxialCylinder: {
        Select(ThinPen(White));
        for (int j = 0; j <= 22; ++j) {
            const double y = 287 - 12.5 * j;
            if (!(y > 9)) break;
            d.Line(Pt{AxisX, y}, Pt{AxisX + 30 * std::cos(j * Pi / 8), y});
        }
        // The white strokes began on the axis: it is drawn again.
        HelixAxis(287);
        Select(ThickPen(DarkBlue));
        Select(ColorBrush(White));
        d.Dots({PlanCentre()}, 30);  // the cylinder's section, filled white
        const int n = Helix(30, 0, 287, 2.5, OuterHelix, 0);
        d.PointPath(OuterHelix.data(), n);
        Select(ThinPen(DarkBlue));
        d.Dots({Pt{AxisX, 237}, Pt{AxisX, 137}, Pt{AxisX, 37}});
        CentreDot();
        break;
    }
    case ObliqueClosedHelicoid: {
        Oblique = true;
        GeneratorLength = 100;
        PlanCentreY = 454;
        const int n = Helix(100, 0, 340, 2.625, OuterHelix, 0);
        PartialClearing();
        Select(ThinPen(Black));
        Select(ColorBrush(Black));
        d.Line(Pt{0, 340}, Pt{320, 340});
        d.Dots({PlanCentre()}, 2);
        d.Path({Pt{AxisX - 60, 340}, Pt{AxisX, 274}, Pt{AxisX + 60, 340}});
        d.EllipseOutline(PlanCentre(), 60);
        Select(ThickPen(DarkBlue));
        d.EllipseOutline(PlanCentre(), GeneratorLength);
        d.PointPath(OuterHelix.data(), n);
        HelixAxis(340);
        Select(ThinPen(Red));
        Select(ColorBrush(White));
        ClosedGenerator(0);
        DirectorGenerator(0);
        Position = 0;
        Text8_11Page3();
        break;
    }
    case ObliqueClosedGenerator:
        Select(ThinPen(DarkBlue));
        Select(ColorBrush(White));
        ClosedGenerator(Position);
        Select(ThinPen(Black));
        DirectorGenerator(Position);
        if (ClosedCanAdvance(Position)) {
            ++Position;
            Select(ThinPen(Red));
            ClosedGenerator(Position);
            DirectorGenerator(Position);
            return;
        }
        break;
    case DirectorConeErased:
        Select(ThinPen(White));
        for (int j = 0; j <= 8; ++j) DirectorGenerator(-j);
        d.EllipseOutline(PlanCentre(), 60);
        // The white cone cut the helicoid's lines it crossed.
        ObliqueStanding();
        HelixAxis(340);
        Select(ThinPen(DarkBlue));
        d.Dots({Pt{AxisX, 77.5}});
        Text8_11Page4();
        break;
    case RightOpenHelicoid:
        PlanCentreY = 429;
        Helix(120, -Pi / 6, 287, 2.5, OuterHelix, 0);
        Helix(60, 1.5 * Pi, 287, 2.5, InnerHelix, 0);
        OpenPicture(112);
        Text8_11Page5();
        break;
    case RightOpenGenerator:
        Select(ThinPen(DarkBlue));
        OpenGenerator(Position);
        if (Position + 5 <= 110) {
            Position += 5;
            Select(ThinPen(Red));
            OpenGenerator(Position);
            return;
        }
        AdvanceStep();
        [[fallthrough]];
    case ObliqueOpenHelicoid:
        Helix(60, 1.5 * Pi, 207, 2.5, InnerHelix, 111);
        OpenPicture(111);
        Text8_11Page6();
        break;
    case ObliqueOpenGenerator:
        Select(ThinPen(DarkBlue));
        OpenGenerator(Position);
        if (Position < 110) {
            ++Position;
            Select(ThinPen(Red));
            OpenGenerator(Position);
            return;
        }
        break;
    default: break;
    }
    AdvanceStep();
}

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
