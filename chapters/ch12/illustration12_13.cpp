// Illustration 12.13: a helix of radius R in rectangular isometry.  The
// isometric circle is divided into equal parts through its inscribed
// circle; from each division point the helix point is raised along z by
// an equal step.
#include "chapters/ch12/ch12.h"
#include "kit/space.h"

#include <cmath>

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
const double Phase = Pi / 13;
// The construction's state: the ellipse's centre (three units lower for
// the final helix), the short axes' length, the angle between divisions,
// the rise of the helix per division and the point the next press raises.
Pt Centre;
double AxisLength, DivisionAngle, RisePerDivision;
int CurrentPoint;

void DrawAxes() {
    d.Line(Centre, Centre + Pt{-AxisLength * std::cos(Pi / 6), AxisLength * std::sin(Pi / 6)});
    d.Line(Centre, Centre + Pt{AxisLength * std::cos(Pi / 6), AxisLength * std::sin(Pi / 6)});
    d.Line(Centre, Centre + Pt{0, -AxisLength});
}
double DivisionAngleOf(int i) { return i * DivisionAngle + Phase; }
// Division i on the inscribed circle and on the ellipse, at one height.
Pt OnInscribedCircle(int i) {
    return {Centre.x + SemiMinorAxis * std::cos(DivisionAngleOf(i)),
            Centre.y - SemiMinorAxis * std::sin(DivisionAngleOf(i))};
}
Pt OnEllipse(int i) {
    return {Centre.x + SemiMajorAxis * std::cos(DivisionAngleOf(i)),
            Centre.y - SemiMinorAxis * std::sin(DivisionAngleOf(i))};
}
// Helix point i: its ellipse point raised by i rises.
Pt OnHelix(int i) { return OnEllipse(i) + Pt{0, -i * RisePerDivision}; }
void Inscribed() { d.EllipseOutline(Centre, SemiMinorAxis); }
void IsometricCircle() { d.EllipseOutline(Centre, SemiMajorAxis, SemiMinorAxis); }

void Given() {
    SetCaption("    12.13  Построение  кривых");
    Centre = {570, 450};
    DivisionAngle = Pi / 10;
    AxisLength = 80;
    Select(ThickPen(Black));
    DrawAxes();
    SelectTextColour(BlackText);
    Text12_13Page1();
}

void Ellipse() {
    Select(ThickPen(DarkBlue));
    IsometricCircle();
    Text12_13Page2();
}

void InscribedCircle() {
    Select(ThickPen(Teal));
    Inscribed();
    Select(ThickPen(DarkBlue));
    IsometricCircle();
}

void Divisions() {
    Select(ThickPen(White));
    DrawAxes();
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    for (int i = 0; i < 20; ++i) {
        d.Line(Centre, OnInscribedCircle(i));
        d.Dots({OnInscribedCircle(i)});
    }
    d.Dots(ThinPen(Black), ColorBrush(Black), {Centre}, 2);
}

void PointsOfEllipse() {
    WhiteToBottomRight(Centre.x - ClearedFromCentre, 0);
    Select(ThickPen(Teal));
    Inscribed();
    Select(ThickPen(DarkBlue));
    IsometricCircle();
    for (int i = 0; i < 20; ++i) {
        d.Line(ThickPen(Red), OnInscribedCircle(i), OnEllipse(i));
        d.Line(ThinPen(Red), Centre, OnInscribedCircle(i));
        d.Dots({OnInscribedCircle(i), OnEllipse(i)});
    }
    CurrentPoint = 0;
    RisePerDivision = 15;
}

struct PointLabel {
    bool helix;
    double dx, dy;
    const char* text;
};
// The labels of the first five points, by pass.
// clang-format off
const PointLabel FirstLabels[5][2] = {
    {{false, 7, -10, "1'  =  1"}, {false, 0, 0, nullptr}},
    {{false, -7, 3, "2'"}, {true, 5, -11, "2"}},
    {{false, -7, 3, "3'"}, {true, 7, -13, "3"}},
    {{false, 6, -14, "4'"}, {true, 6, -11, "4"}},
    {{false, 6, -15, "5'"}, {true, 6, -14, "5"}},
};
// clang-format on

// One helix point per press; 24 passes draw H0 to H23.
void HelixPoint() {
    const int i = CurrentPoint;
    const Pt ellipsePoint = OnEllipse(i), helixPoint = OnHelix(i);
    d.Line(ThickPen(Purple), ellipsePoint, helixPoint);
    if (i > 0) d.Line(ThickPen(DarkBlue), helixPoint, OnHelix(i - 1));
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    d.Dots({helixPoint});
    if (i > 0) d.Dots({OnHelix(i - 1)});
    if (i > 3) d.Dots({OnHelix(1), OnHelix(2), OnHelix(3)});
    Select(ThinPen(Red));
    d.Dots({ellipsePoint});
    if (i < 5) {
        LabelFont(16, Times, Regular);
        for (const PointLabel& l : FirstLabels[i])
            if (l.text) d.Label(l.helix ? helixPoint : ellipsePoint, l.dx, l.dy, l.text);
        ReleaseFont();
    }
    if (i < 23) {
        CurrentPoint++;
        HoldStep();
    }
}

// The final helix, with twice as many divisions.
void WholeHelix() {
    Centre.y += 3;
    AxisLength = 40;
    WhiteToBottomRight(Centre.x - ClearedFromCentre, 0);
    DivisionAngle = Pi / 20;
    RisePerDivision = 7.5;
    for (int i = 1; i < 48; ++i) {
        d.Line(EmeraldPen, OnEllipse(i), OnHelix(i));
        d.Line(ThickPen(DarkBlue), OnHelix(i), OnHelix(i - 1));
    }
    Select(ThinPen(DarkBlue));
    IsometricCircle();
    d.Dots({OnHelix(0), OnHelix(40)});
    Select(ThinPen(Black));
    DrawAxes();
}

const StepRoutine Steps[] = {Given, Ellipse, InscribedCircle, Divisions, PointsOfEllipse, HelixPoint, WholeHelix};

}  // namespace

void Text12_13Page1() { PrintPage(Page1); }

void Text12_13Page2() { PrintPage(Page2); }

void Illustration12_13() { RunStep(Steps); }
