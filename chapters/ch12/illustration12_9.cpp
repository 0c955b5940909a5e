// Illustration 12.9: in rectangular dimetry, the point N where the line AB
// meets the plane Σ given by its traces (the triangle KLM).  AB is enclosed
// in its horizontally projecting plane Γ; Γ meets Σ along 1-2, and N is
// where 1-2 crosses AB.  Points in design units, scaled when drawn.
#include "chapters/ch12/ch12.h"
#include "kit/drawing.h"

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

// Points of the construction, design units.
Pt O, XAxisEnd, YAxisEnd, ZAxisEnd, K, L, M, APlan, A, BPlan, B, LineEndBeyondA, LineEndBeyondB, Point2Plan, Point2,
    Point1, N;

void PlaneKLM() {
    Select(ThickPen(DarkBlue));
    Select(PaleGreenBrush);
    POINT pts[3] = {
        {Trunc(Sx(K.x)), Trunc(Sy(K.y))}, {Trunc(Sx(L.x)), Trunc(Sy(L.y))}, {Trunc(Sx(M.x)), Trunc(Sy(M.y))}};
    DrawPolygon(pts, 3);
}
void AxesFromOrigin(const Pt& zEnd) {
    Select(ThinPen(Black));
    Line(Dev(O), Dev(XAxisEnd));
    Line(Dev(O), Dev(YAxisEnd));
    Line(Dev(O), Dev(zEnd));
}
void GivenDots() {
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    Dots({Dev(A), Dev(B), Dev(K), Dev(L), Dev(M)}, FloatScaled{3});
}
void LabelsOfKLM() {
    Labels(21, Times, Italic,
           {{Sx(K.x), Sy(K.y), -8, 5, "K"}, {Sx(L.x), Sy(L.y), 8, -16, "L"}, {Sx(M.x), Sy(M.y), -23, -20, "M"}});
    Labels(26, Symbol, Regular, {{Sx(O.x), Sy(O.y), 120, 40, "S"}});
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
    Line(Dev(LineEndBeyondA), Dev(LineEndBeyondB));
    AxesFromOrigin(ZAxisEnd);
    GivenDots();
    SelectTextColour(BlackText);
    Labels(21, Times, Italic, {{Sx(A.x), Sy(A.y), -4, -25, "A"}, {Sx(B.x), Sy(B.y), -3, -23, "B"}});
    LabelsOfKLM();
    Text12_9Page1();
}

void ProjectingLines() {
    Select(ThickPen(DarkGreen));
    Line(Dev(B), Dev(BPlan));
    Line(Dev(A), Dev(APlan));
    Select(ThinPen(DarkBlue));
    Dots({Dev(A), Dev(B), Dev(APlan), Dev(BPlan)}, FloatScaled{3});
    SelectTextColour(BlackText);
    Labels(21, Times, Italic, {{Sx(APlan.x), Sy(APlan.y), -4, 3, "A'"}, {Sx(BPlan.x), Sy(BPlan.y), -4, 4, "B'"}});
    Labels(23, Times, Italic, {{Sx(APlan.x), Sy(APlan.y), -24, -65, "z"}, {Sx(BPlan.x), Sy(BPlan.y), -26, -65, "z"}});
    Labels(16, Times, Italic, {{Sx(APlan.x), Sy(APlan.y), -16, -54, "A"}, {Sx(BPlan.x), Sy(BPlan.y), -18, -54, "B"}});
}

void TraceOfGamma() {
    // 2: where Γ's trace A'B' meets the y axis, carried up to the trace ML.
    Point2Plan = Meet(APlan, Slope(APlan, BPlan), O, Slope(O, YAxisEnd));
    Point2 = PointAtX(M, Slope(M, L), Point2Plan.x);
    Select(ThickPen(DarkBlue));
    Line(Dev(APlan), Dev(Point2Plan));
    Select(ThinPen(DarkBlue));
    Dots({Dev(APlan), Dev(BPlan)}, FloatScaled{3});
    Labels(26, Symbol, Regular, {{Sx(A.x), Sy(A.y), 50, 70, "G"}});
}

void TracesMeet() {
    // 1: where Γ's trace A'B' meets the trace KL.
    Point1 = Meet(APlan, Slope(APlan, BPlan), K, Slope(K, L));
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    Dots({Dev(Point2Plan), Dev(Point1)}, FloatScaled{3});
    Labels(16, Times, Regular,
           {{Sx(Point2Plan.x), Sy(Point2Plan.y), 9, -12, "2'"}, {Sx(Point1.x), Sy(Point1.y), 17, -10, "1 = 1'"}});
}

void PointTwoRaised() {
    Select(ThickPen(DarkGreen));
    Line(Dev(Point2Plan), Dev(Point2));
    Select(ThinPen(Red));
    Dots({Dev(Point2), Dev(Point2Plan)}, FloatScaled{3});
    Labels(16, Times, Regular, {{Sx(Point2.x), Sy(Point2.y), 2, -20, "2 = 2'''"}});
}

void LineOfPlanes() {
    Select(ThickPen(Teal));
    Line(Dev(Point2), Dev(Point1));
    Select(ThinPen(Red));
    Dots({Dev(Point1), Dev(Point2Plan), Dev(Point2)}, FloatScaled{3});
}

void PointN() {
    // N: where the line of the two planes, 1-2, crosses AB.
    N = Meet(A, Slope(A, B), Point1, Slope(Point2, Point1));
    Select(ThinPen(Red));
    Dots({Dev(N)}, FloatScaled{3});
    Labels(21, Times, Italic, {{Sx(N.x), Sy(N.y), -23, -2, "N"}});
}

// The result with the line's visibility: solid up to N, dotted behind Σ.
void Visibility() {
    ClearScreen();
    PlaneKLM();
    Line(Dev(LineEndBeyondA), Dev(N));
    AxesFromOrigin({O.x, O.y - 305});
    Select(DottedPen(Blue));
    Line(Dev(N), Dev(LineEndBeyondB));
    GivenDots();
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    Dots({Dev(N)}, FloatScaled{3});
    Labels(21, Times, Italic,
           {{Sx(N.x), Sy(N.y), -23, -2, "N"}, {Sx(A.x), Sy(A.y), -4, -23, "A"}, {Sx(B.x), Sy(B.y), -4, -23, "B"}});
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
