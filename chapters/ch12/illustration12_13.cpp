// Illustration 12.13: a helix of radius R in rectangular isometry.  The
// isometric circle is divided into equal parts through its inscribed
// circle; from each division point the helix point is raised along z by
// an equal step.
#include "chapters/ch12/ch12.h"
#include "kit/space.h"

#include <cmath>
#include <iterator>

namespace {

constexpr double RadiusOfHelix = 140;

const TextLine Page1Lines[] = {
    {48, 10, "В общем случае аксонометрическая проек-"},
    {20, 30, "ция кривой линии – тоже кривая линия."},
    {50, 50, "Её строят по точкам в следующем по-"},
    {20, 70, "рядке:"},
    {20, 95, "1) выбирают множество точек, опреде-"},
    {20, 115, "ляющих кривую, – на чертеже или по"},
    {20, 135, "её уравнению;"},
    {20, 155, "2) по координатам строят вторичные"},
    {20, 175, "аксонометрические проекции точек;"},
    {20, 195, "3) восстанавливают аксонометрические"},
    {20, 215, "проекции точек и проводят кривую."},
    {43, 235, "В ряде случаев построение упрощают."},
    {20, 255, "Построим, например, в прямоуголь-"},
    {20, 275, "ной изометрии гелису  радиуса   R  с  шагом"},
    {20, 295, "винта  h."},
};
const PageDescription Page1 = {FixedHeight(21), BlackText, Page1Lines};
MORLIN_PAGE("12.13", Page1);
// clang-format off
const TextLine Page2Lines[] = {
    {50, 325, "Строим  изометрическую   окружность"},
    {20, 345, "(эллипс 1.22 R на 0.71 R) и делим её на рав-"},
    {20, 365, "ные части как это показано на рис. "},
    {20, 385, "Затем откладываем смещения вдоль оси  Z."},
    {20, 405, "Гелиса проходит через полученные точки."},
};
// clang-format on
const PageDescription Page2 = {FixedHeight(21), BlueText, Page2Lines};
MORLIN_PAGE("12.13", Page2);

const View d(DesignUnits);
// The isometric circle of the helix's axis: an ellipse 1.22 R by 0.71 R.
constexpr double SemiMajorAxis = 1.22 * RadiusOfHelix, SemiMinorAxis = 0.71 * RadiusOfHelix;
// The drawing right of the page starts 1.25 R left of the centre.
constexpr double ClearedFromCentre = 1.25 * RadiusOfHelix;
// The helix's pitch h (its rise in one turn) and the angle of its first
// division from the x axis.
constexpr double Pitch = 300;
const double Phase = Pi / 13;

// A drawing of the helix: the isometric circle's centre, the length of the
// axes drawn from it, the equal parts of a turn and the helix points drawn.
struct HelixDrawing {
    Pt centre;
    double axisLength;
    int divisionsPerTurn, points;
};
// The construction, a point a press; the whole helix, with twice as many
// divisions, which the figure sets WholeHelixLower below the construction.
constexpr Pt ConstructionCentre = {570, 450};
constexpr double WholeHelixLower = 3;
constexpr HelixDrawing Construction = {ConstructionCentre, 80, 20, 24};
constexpr HelixDrawing Whole = {ConstructionCentre + Pt{0, WholeHelixLower}, 40, 40, 48};
// The isometric axes x and y fall at this angle below the level either
// side of the centre; z stands upright.
constexpr double AxisFall = Pi / 6;

void DrawAxes(const HelixDrawing& h) {
    const Pt centre = h.centre;
    const double length = h.axisLength;
    d.Line(centre, centre + Pt{-length * std::cos(AxisFall), length * std::sin(AxisFall)});
    d.Line(centre, centre + Pt{length * std::cos(AxisFall), length * std::sin(AxisFall)});
    d.Line(centre, centre + Pt{0, -length});
}
double DivisionAngleOf(const HelixDrawing& h, int i) { return i * (2 * Pi / h.divisionsPerTurn) + Phase; }
// Division i on the inscribed circle and on the ellipse, at one height.
Pt OnInscribedCircle(const HelixDrawing& h, int i) {
    return {h.centre.x + SemiMinorAxis * std::cos(DivisionAngleOf(h, i)),
            h.centre.y - SemiMinorAxis * std::sin(DivisionAngleOf(h, i))};
}
Pt OnEllipse(const HelixDrawing& h, int i) {
    return {h.centre.x + SemiMajorAxis * std::cos(DivisionAngleOf(h, i)),
            h.centre.y - SemiMinorAxis * std::sin(DivisionAngleOf(h, i))};
}
// Helix point i: its ellipse point raised by i parts of the pitch.
Pt OnHelix(const HelixDrawing& h, int i) { return OnEllipse(h, i) + Pt{0, -i * (Pitch / h.divisionsPerTurn)}; }
void Inscribed() { d.Circle(Construction.centre, SemiMinorAxis); }
void IsometricCircle(const HelixDrawing& h) { d.Ellipse(h.centre, SemiMajorAxis, SemiMinorAxis); }

void Given() {
    SetCaption("    12.13  Построение  кривых");
    Select(ThickPen(Black));
    DrawAxes(Construction);
    SelectTextColour(BlackText);
    Text12_13Page1();
}

void Ellipse() {
    Select(ThickPen(DarkBlue));
    IsometricCircle(Construction);
    Text12_13Page2();
}

void InscribedCircle() {
    Select(ThickPen(Teal));
    Inscribed();
    Select(ThickPen(DarkBlue));
    IsometricCircle(Construction);
}

void Divisions() {
    Select(ThickPen(White));
    DrawAxes(Construction);
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    for (int i = 0; i < Construction.divisionsPerTurn; ++i) {
        d.Line(Construction.centre, OnInscribedCircle(Construction, i));
        d.Dots({OnInscribedCircle(Construction, i)});
    }
    d.Dots(ThinPen(Black), ColorBrush(Black), {Construction.centre}, 2);
}

void PointsOfEllipse() {
    WhiteToBottomRight(Construction.centre.x - ClearedFromCentre, 0);
    Select(ThickPen(Teal));
    Inscribed();
    Select(ThickPen(DarkBlue));
    IsometricCircle(Construction);
    for (int i = 0; i < Construction.divisionsPerTurn; ++i) {
        d.Line(ThickPen(Red), OnInscribedCircle(Construction, i), OnEllipse(Construction, i));
        d.Line(ThinPen(Red), Construction.centre, OnInscribedCircle(Construction, i));
        d.Dots({OnInscribedCircle(Construction, i), OnEllipse(Construction, i)});
    }
}

struct PointLabel {
    bool helix;
    double dx, dy;
    const char* text;
};
// The labels of the first points, by pass.
// clang-format off
const PointLabel FirstLabels[][2] = {
    {{false, 7, -10, "1'  =  1"}, {false, 0, 0, nullptr}},
    {{false, -7, 3, "2'"}, {true, 5, -11, "2"}},
    {{false, -7, 3, "3'"}, {true, 7, -13, "3"}},
    {{false, 6, -14, "4'"}, {true, 6, -11, "4"}},
    {{false, 6, -15, "5'"}, {true, 6, -14, "5"}},
};
// clang-format on
constexpr int LabelledPoints = static_cast<int>(std::size(FirstLabels));

// One helix point per press, H0 to the last of the construction's points:
// the step's repeat is the point's number.
void HelixPoint() {
    const HelixDrawing& h = Construction;
    const int i = StepRepeat();
    const Pt ellipsePoint = OnEllipse(h, i), helixPoint = OnHelix(h, i);
    d.Line(ThickPen(Purple), ellipsePoint, helixPoint);
    if (i > 0) d.Line(ThickPen(DarkBlue), helixPoint, OnHelix(h, i - 1));
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {helixPoint});
    if (i > 0) d.Dots({OnHelix(h, i - 1)});
    if (i > 3) d.Dots({OnHelix(h, 1), OnHelix(h, 2), OnHelix(h, 3)});
    Select(ThinPen(Red));
    d.Dots({ellipsePoint});
    if (i < LabelledPoints) {
        LabelFont(16, Times, Regular);
        for (const PointLabel& l : FirstLabels[i])
            if (l.text) d.Label(l.helix ? helixPoint : ellipsePoint, l.dx, l.dy, l.text);
        ReleaseFont();
    }
}

// The final helix, with twice as many divisions; its points at the start
// and a turn on, a pitch apart.
void WholeHelix() {
    const HelixDrawing& h = Whole;
    WhiteToBottomRight(h.centre.x - ClearedFromCentre, 0);
    for (int i = 1; i < h.points; ++i) {
        d.Line(EmeraldPen, OnEllipse(h, i), OnHelix(h, i));
        d.Line(ThickPen(DarkBlue), OnHelix(h, i), OnHelix(h, i - 1));
    }
    Select(ThinPen(DarkBlue));
    IsometricCircle(h);
    d.Dots({OnHelix(h, 0), OnHelix(h, h.divisionsPerTurn)});
    Select(ThinPen(Black));
    DrawAxes(h);
}

constexpr StepRoutine Opening[] = {Given, Ellipse, InscribedCircle, Divisions, PointsOfEllipse};
constexpr StepRoutine EachHelixPoint[] = {HelixPoint};
constexpr StepRoutine Closing[] = {WholeHelix};
constexpr auto Steps = StepsWithRepeatedGroup<Construction.points>(Opening, EachHelixPoint, Closing);

}  // namespace

void Text12_13Page1() { PrintPage(Page1); }

void Text12_13Page2() { PrintPage(Page2); }

void Illustration12_13() { RunStep(Steps); }
