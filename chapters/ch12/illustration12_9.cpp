// Illustration 12.9: in rectangular dimetry, the point N where the line AB
// meets the plane Σ given by its traces (the triangle KLM).  AB is enclosed
// in its horizontally projecting plane Γ; Γ meets Σ along 1-2, and N is
// where 1-2 crosses AB.  Points in design units, scaled when drawn.
#include "chapters/ch12/ch12.h"
#include "kit/space.h"

#include <cmath>

namespace {

// clang-format off
const TextLine PageLines[] = {
    {470, 30, "Чтобы найти точку пересечения прямой"},
    {455, 50, "с  плоскостью,  заключим  прямую  во"},
    {455, 70, "вспомогательную  проецирующую  плос-"},
    {455, 90, "кость  Г  и  построим  линию  пересече-"},
    {455, 110, "ния  этой  плоскости  с  данной.  Точка,"},
    {455, 130, "в  которой  построенная  линия  пересе-"},
    {455, 150, "кает  прямую,  и  есть  точка  встречи  с"},
    {455, 170, "данной  плоскостью."},
};
// clang-format on

// The drawing of the construction's points, design units scaled when drawn.
const View d(DesignUnits);
// Points of the construction, design units.
Pt O, XAxisEnd, YAxisEnd, ZAxisEnd, K, L, M, APlan, A, BPlan, B, LineEndBeyondA, LineEndBeyondB, Point2Plan, Point2,
    Point1, N;

void PlaneKLM() {
    Select(ThickPen(DarkBlue));
    Select(PaleGreenBrush);
    d.Polygon({K, L, M});
}
void AxesFromOrigin(const Pt& zEnd) {
    Select(ThinPen(Black));
    d.Line(O, XAxisEnd);
    d.Line(O, YAxisEnd);
    d.Line(O, zEnd);
}
void GivenDots() {
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    d.Dots({A, B, K, L, M});
}
void LabelsOfKLM() {
    d.Labels(21, Times, Italic, {{K, -8, 5, "K"}, {L, 8, -16, "L"}, {M, -23, -20, "M"}});
    d.Labels(26, Symbol, Regular, {{O, 120, 40, "S"}});
}

void Given() {
    SetCaption("    12.9  Прямая  и  плоскость");
    const double d1 = Radians(7 + 1.0 / 6), d2 = Radians(42 + 5.0 / 12);
    const Pt ex{-std::cos(d1), std::sin(d1)}, ey{std::cos(d2), std::sin(d2)};
    auto at = [&](double a, double b) { return Pt{O.x + a * ex.x + b * ey.x, O.y + a * ex.y + b * ey.y}; };
    O = {350, 320};
    XAxisEnd = at(340, 0);
    YAxisEnd = at(0, 345);
    ZAxisEnd = {O.x, O.y - 315};
    K = at(300, 0);
    L = at(0, 315);
    M = {O.x, O.y - 286};
    APlan = at(315, 190);
    A = {APlan.x, APlan.y - 325};
    BPlan = at(40, 60);
    BPlan.y -= 15;
    B = {BPlan.x, BPlan.y - 90};
    LineEndBeyondA = {1.2 * A.x - 0.2 * B.x, 1.2 * A.y - 0.2 * B.y};
    LineEndBeyondB = {1.2 * B.x - 0.2 * A.x, 1.2 * B.y - 0.2 * A.y};
    PlaneKLM();
    d.Line(LineEndBeyondA, LineEndBeyondB);
    AxesFromOrigin(ZAxisEnd);
    GivenDots();
    SelectTextColour(BlackText);
    d.Labels(21, Times, Italic, {{A, -4, -25, "A"}, {B, -3, -23, "B"}});
    LabelsOfKLM();
    Text12_9Page1();
}

void ProjectingLines() {
    Select(ThickPen(DarkGreen));
    d.Line(B, BPlan);
    d.Line(A, APlan);
    Select(ThinPen(DarkBlue));
    d.Dots({A, B, APlan, BPlan});
    SelectTextColour(BlackText);
    d.Labels(21, Times, Italic, {{APlan, -4, 3, "A'"}, {BPlan, -4, 4, "B'"}});
    d.Labels(23, Times, Italic, {{APlan, -24, -65, "z"}, {BPlan, -26, -65, "z"}});
    d.Labels(16, Times, Italic, {{APlan, -16, -54, "A"}, {BPlan, -18, -54, "B"}});
}

void TraceOfGamma() {
    // 2: where Γ's trace A'B' meets the y axis, carried up to the trace ML.
    Point2Plan = Meet(APlan, Slope(APlan, BPlan), O, Slope(O, YAxisEnd));
    Point2 = PointAtX(M, Slope(M, L), Point2Plan.x);
    Select(ThickPen(DarkBlue));
    d.Line(APlan, Point2Plan);
    Select(ThinPen(DarkBlue));
    d.Dots({APlan, BPlan});
    d.Labels(26, Symbol, Regular, {{A, 50, 70, "G"}});
}

void TracesMeet() {
    // 1: where Γ's trace A'B' meets the trace KL.
    Point1 = Meet(APlan, Slope(APlan, BPlan), K, Slope(K, L));
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    d.Dots({Point2Plan, Point1});
    d.Labels(16, Times, Regular, {{Point2Plan, 9, -12, "2'"}, {Point1, 17, -10, "1 = 1'"}});
}

void PointTwoRaised() {
    Select(ThickPen(DarkGreen));
    d.Line(Point2Plan, Point2);
    Select(ThinPen(Red));
    d.Dots({Point2, Point2Plan});
    d.Labels(16, Times, Regular, {{Point2, 2, -20, "2 = 2'''"}});
}

void LineOfPlanes() {
    Select(ThickPen(Teal));
    d.Line(Point2, Point1);
    Select(ThinPen(Red));
    d.Dots({Point1, Point2Plan, Point2});
}

void PointN() {
    // N: where the line of the two planes, 1-2, crosses AB.
    N = Meet(A, Slope(A, B), Point1, Slope(Point2, Point1));
    Select(ThinPen(Red));
    d.Dots({N});
    d.Labels(21, Times, Italic, {{N, -23, -2, "N"}});
}

// The result with the line's visibility: solid up to N, dotted behind Σ.
void Visibility() {
    ClearScreen();
    PlaneKLM();
    d.Line(LineEndBeyondA, N);
    AxesFromOrigin({O.x, O.y - 305});
    Select(DottedPen(Blue));
    d.Line(N, LineEndBeyondB);
    GivenDots();
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    d.Dots({N});
    d.Labels(21, Times, Italic, {{N, -23, -2, "N"}, {A, -4, -23, "A"}, {B, -4, -23, "B"}});
    LabelsOfKLM();
    Text12_9Page1();
}

const StepRoutine Steps[] = {Given,          ProjectingLines, TraceOfGamma, TracesMeet,
                             PointTwoRaised, LineOfPlanes,    PointN,       Visibility};
const PageDescription Page = {.height = Body12, .colour = BlackText, .lines = PageLines};
MORLIN_PAGE("12.9", Page);

}  // namespace

void Text12_9Page1() { PrintPage(Page); }

void Illustration12_9() { RunStep(Steps); }
