// Illustration 12.13: a helix of radius R in rectangular isometry.  The
// isometric circle is divided into equal parts through its inscribed
// circle; from each division point the helix point is raised along z by
// an equal step.  Device pixels.
#include "chapters/ch12/ch12.h"
#include "kit/drawing.h"

#include <cmath>

namespace {

constexpr double RadiusOfHelix = 140;

const TextLine Page1Lines[] = {
    {48, 10, "В общем случае аксонометрическая проек-"},
    {20, 30, "ция кривой линии - тоже кривая линия."},
    {50, 50, "Её строят по точкам в следующем по-"},
    {20, 70, "рядке:"},
    {20, 95, "1) выбирают множество точек, опреде-"},
    {20, 115, "ляющих кривую, - на чертеже или по"},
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

double CentreX, CentreY, SemiMajorAxis, SemiMinorAxis, RisePerDivision, DivisionAngle;
const double Phase = Pi / 13;
int CurrentPoint;
double EllipsePointX, EllipsePointY, HelixPointX, HelixPointY, PreviousHelixPointX, PreviousHelixPointY;
double AxisEndX[3], AxisEndY[3];

void ShortAxes(double len) {
    AxisEndX[0] = CentreX - len * ScaleX * std::cos(Pi / 6);
    AxisEndY[0] = CentreY + len * ScaleY * std::sin(Pi / 6);
    AxisEndX[1] = CentreX + len * ScaleX * std::cos(Pi / 6);
    AxisEndY[1] = AxisEndY[0];
    AxisEndX[2] = CentreX;
    AxisEndY[2] = CentreY - len * ScaleY;
}
void DrawAxes() {
    for (int k = 0; k < 3; ++k) DrawLine(CentreX, CentreY, AxisEndX[k], AxisEndY[k]);
}
double InscribedCircleX(int i) { return CentreX + SemiMinorAxis * std::cos(i * DivisionAngle + Phase); }
double EllipseX(int i) { return CentreX + SemiMajorAxis * std::cos(i * DivisionAngle + Phase); }
double DivisionY(int i) { return CentreY - SemiMinorAxis * std::sin(i * DivisionAngle + Phase); }
void Inscribed() { EllipseOutline({CentreX, CentreY}, SemiMinorAxis); }

void Given() {
    SetCaption("    12.13  Построение  кривых");
    CentreX = 570 * ScaleX;
    CentreY = 450 * ScaleY;
    SemiMajorAxis = 1.22 * RadiusOfHelix * ScaleX;
    SemiMinorAxis = 0.71 * RadiusOfHelix * ScaleY;
    DivisionAngle = Pi / 10;
    ShortAxes(80);
    Select(ThickPen(Black));
    DrawAxes();
    SelectTextColour(BlackText);
    Text12_13Page1();
}

void Ellipse() {
    Select(ThickPen(DarkBlue));
    EllipseOutline({CentreX, CentreY}, SemiMajorAxis, SemiMinorAxis);
    Text12_13Page2();
}

void InscribedCircle() {
    Select(ThickPen(Teal));
    Inscribed();
    Select(ThickPen(DarkBlue));
    EllipseOutline({CentreX, CentreY}, SemiMajorAxis, SemiMinorAxis);
}

void Divisions() {
    Select(ThickPen(White));
    DrawAxes();
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    for (int i = 0; i < 20; ++i) {
        DrawLine(CentreX, CentreY, InscribedCircleX(i), DivisionY(i));
        Dot(InscribedCircleX(i), DivisionY(i), FloatScaled{3});
    }
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    DrawCircle(CentreX, CentreY, 2 * ScaleY);
}

void PointsOfEllipse() {
    WhiteRectPx(CentreX - 1.25 * RadiusOfHelix * ScaleX, 0, ScreenWidth, ScreenHeight);
    Select(ThickPen(Teal));
    Inscribed();
    Select(ThickPen(DarkBlue));
    EllipseOutline({CentreX, CentreY}, SemiMajorAxis, SemiMinorAxis);
    for (int i = 0; i < 20; ++i) {
        Select(ThickPen(Red));
        DrawLine(InscribedCircleX(i), DivisionY(i), EllipseX(i), DivisionY(i));
        Select(ThinPen(Red));
        DrawLine(CentreX, CentreY, InscribedCircleX(i), DivisionY(i));
        Dot(InscribedCircleX(i), DivisionY(i), FloatScaled{3});
        Dot(EllipseX(i), DivisionY(i), FloatScaled{3});
    }
    CurrentPoint = 0;
    RisePerDivision = 15 * ScaleY;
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
double HelixX(int i) { return EllipseX(i); }
double HelixY(int i) { return DivisionY(i) - i * RisePerDivision; }

// One helix point per press; 24 passes draw H0 to H23.
void HelixPoint() {
    const int i = CurrentPoint;
    EllipsePointX = EllipseX(i);
    EllipsePointY = DivisionY(i);
    HelixPointX = HelixX(i);
    HelixPointY = HelixY(i);
    Select(ThickPen(Purple));
    DrawLine(EllipsePointX, EllipsePointY, HelixPointX, HelixPointY);
    if (i > 0) {
        Select(ThickPen(DarkBlue));
        DrawLine(HelixPointX, HelixPointY, PreviousHelixPointX, PreviousHelixPointY);
    }
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    Dot(HelixPointX, HelixPointY, FloatScaled{3});
    if (i > 0) Dot(PreviousHelixPointX, PreviousHelixPointY, FloatScaled{3});
    if (i > 3)
        for (int k = 1; k <= 3; ++k) Dot(HelixX(k), HelixY(k), FloatScaled{3});
    Select(ThinPen(Red));
    Dot(EllipsePointX, EllipsePointY, FloatScaled{3});
    if (i < 5) {
        SelectFont(0, Trunc(16 * ScaleY), Times, Regular);
        for (const PointLabel& l : FirstLabels[i]) {
            if (!l.text) continue;
            const double x = l.helix ? HelixPointX : EllipsePointX, y = l.helix ? HelixPointY : EllipsePointY;
            TextAt(Trunc(x + l.dx * ScaleX), Trunc(y + l.dy * ScaleY), l.text);
        }
        ReleaseFont();
    }
    PreviousHelixPointX = HelixPointX;
    PreviousHelixPointY = HelixPointY;
    if (i < 23) {
        CurrentPoint++;
        GoToStep(5);
    }
}

// The final helix, with twice as many divisions.
void WholeHelix() {
    CentreY += 3 * ScaleY;
    ShortAxes(40);
    WhiteRectPx(CentreX - 1.25 * RadiusOfHelix * ScaleX, 0, ScreenWidth, ScreenHeight);
    DivisionAngle = Pi / 20;
    RisePerDivision = 7.5 * ScaleY;
    for (int i = 1; i < 48; ++i) {
        Select(EmeraldPen);
        DrawLine(EllipseX(i), DivisionY(i), HelixX(i), HelixY(i));
        Select(ThickPen(DarkBlue));
        DrawLine(HelixX(i), HelixY(i), HelixX(i - 1), HelixY(i - 1));
    }
    Select(ThinPen(DarkBlue));
    EllipseOutline({CentreX, CentreY}, SemiMajorAxis, SemiMinorAxis);
    Dot(HelixX(0), HelixY(0), FloatScaled{3});
    Dot(HelixX(40), HelixY(40), FloatScaled{3});
    Select(ThinPen(Black));
    DrawAxes();
}

const StepRoutine Steps[] = {Given, Ellipse, InscribedCircle, Divisions, PointsOfEllipse, HelixPoint, WholeHelix};

}  // namespace

void Text12_13Page1() { PrintPage(Page1); }

void Text12_13Page2() { PrintPage(Page2); }

void Illustration12_13() { RunStep(Steps); }
