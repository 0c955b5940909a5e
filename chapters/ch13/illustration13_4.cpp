// Illustration 13.4: the principal directions of an affinity given by its
// axis m and the pair A, A'.  The circle through A and A' centred on the
// axis meets it in 1 and 2; A1, A2 and A'1, A'2 are the perpendicular pairs
// n, k and n', k' that correspond to each other.
#include "chapters/ch13/ch13.h"
#include "kit/drawing.h"

#include <cmath>

namespace {

const TextLine Page1Lines[] = {
    {530, 10, "Углы при родственном отобра-"},
    {510, 30, "жении  в  общем  случае  не  со-"},
    {510, 50, "храняются."},
    {530, 70, "Однако  для  всякого  родства"},
    {510, 90, "существуют  так  называемые"},
    {510, 110, "главные  направления:  они  вза-"},
    {510, 130, "имно  перпендикулярны  и  пере-"},
    {510, 150, "ходят  в  направления,  также"},
    {510, 170, "перпендикулярные  друг  другу."},
};
const PageDescription Page1 = {.height = Body13B,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("13.4", Page1);

// The points in device pixels.
const Drawing d(DevicePixels);

void DotsAA() {
    d.Dots(ThinPen(4), ColorBrush(4), {2, 3}, FloatScaled{3});
}
void DotsOneTwo() {
    d.Dots(ThinPen(9), ColorBrush(14), {6, 7}, FloatScaled{3});
}
void SetMidpoint(int into, int i, int j) {
    tx[into] = (tx[i] + tx[j]) / 2;
    ty[into] = (ty[i] + ty[j]) / 2;
}

// The corners of the right-angle sign at vertex v between a line of slope s
// and its perpendicular, kept from index `at` (E1, E2, corner, dot centre),
// each the second (larger) or the first result of its line-circle solve.
RightAngleCorners CornersInto(int v, double s, bool e1Larger, bool e2Larger, bool cLarger, double dotDx, double dotDy,
                int at) {
    const double r = 13 * ScaleY;
    IntersectLineCircle(tx[v], ty[v], r, tx[v], ty[v], -1 / s);
    e1Larger ? d.TakeB(at) : d.TakeA(at);
    IntersectLineCircle(tx[v], ty[v], r, tx[v], ty[v], s);
    e2Larger ? d.TakeB(at + 1) : d.TakeA(at + 1);
    IntersectLineCircle(tx[at], ty[at], r, tx[at], ty[at], s);
    cLarger ? d.TakeB(at + 2) : d.TakeA(at + 2);
    tx[at + 3] = (tx[v] + tx[at + 2]) / 2 + dotDx * ScaleX;
    ty[at + 3] = (ty[v] + ty[at + 2]) / 2 + dotDy * ScaleY;
    return {{tx[at], ty[at]}, {tx[at + 2], ty[at + 2]}, {tx[at + 1], ty[at + 1]}, {tx[at + 3], ty[at + 3]}};
}

// A tick across a segment: a stroke from (-7, -2) to (8, 2) about i.
void TickAcross(int i) { Tick(d.At(i), FloatScaled{-7}, FloatScaled{-2}, FloatScaled{8}, FloatScaled{2}); }

// The slope of the axis of affinity m and the radius R = |OA| of the circle
// about O (device pixels), found in steps 3 and 4 and read by step 5.
double AxisSlope, CircleRadius;

void Step4() {
    CircleRadius = std::hypot(tx[3] - tx[5], ty[3] - ty[5]);
    tx[16] = tx[5] + CircleRadius * std::cos(Pi * 70 / 180);
    ty[16] = ty[5] - CircleRadius * std::sin(Pi * 70 / 180);
    tx[17] = tx[16] + 26 * ScaleX;
    ty[17] = ty[16] - 40 * ScaleY;
    const double leaderSlope = d.Slope(16, 17);
    tx[18] = tx[16] + 6 * ScaleX;
    ty[18] = ty[16] + 6 * ScaleX * leaderSlope;
    IntersectLineCircle(tx[18], ty[18], 4 * ScaleY, tx[18], ty[18], -1 / leaderSlope);
    d.TakeA(19);
    d.TakeB(20);
    ty[20] -= ScaleY;
    Select(ThickPen(6));
    DrawCircleArcBetweenSlopes(tx[5], ty[5], CircleRadius, 0, 0, 0);
    Select(ThinPen(0));
    Path({{tx[16], ty[16]}, {tx[17], ty[17]}, {tx[16] + 115 * ScaleX, ty[17]}});
    DrawLine(tx[16], ty[16], tx[19], ty[19]);
    DrawLine(tx[16], ty[16], tx[20], ty[20]);
    DotsAA();
    Labels(21, 0, 3, {{tx[16], ty[16], 30, -64, "R = | OA |"}});
}

}  // namespace

void Text13_4Page1() { PrintPage(Page1); }

namespace {

void Step0() {
    SetCaption("    13.4  Главные  направления");
    OriginY = 260 * ScaleY;
    tx[0] = 59 * ScaleX;
    ty[0] = OriginY - 171 * ScaleY;
    tx[1] = 423 * ScaleX;
    ty[1] = OriginY + 217 * ScaleY;
    tx[2] = 36 * ScaleX;
    ty[2] = OriginY + 125 * ScaleY;
    tx[3] = 196 * ScaleX;
    ty[3] = OriginY - 194 * ScaleY;
    d.Line(ThickPen(5), 0, 1);
    DotsAA();
    SelectTextColour(BlackText);
    Labels(21, 0, 3,
           {{tx[3], ty[3], -5, -25, "A'"}, {tx[2], ty[2], -15, 2, "A"}, {tx[1], ty[1], -100, -90, "m"}});
    Text13_4Page1();
}

void Step1() {
    d.Line(ThickPen(10), 2, 3);
    d.Dots(ThinPen(4), NoBrush, {2, 3}, FloatScaled{3});
}

void Step2() {
    SetMidpoint(4, 2, 3);
    SetMidpoint(10, 2, 4);
    SetMidpoint(11, 4, 3);
    Select(ThickPen(0));
    TickAcross(10);
    TickAcross(11);
    d.Dots(ThinPen(9), ColorBrush(9), {4}, FloatScaled{3});
    Labels(21, 0, 3, {{tx[4], ty[4], -21, -13, "P"}});
}

void Step3() {
    const double pairSlope = d.Slope(2, 3);
    AxisSlope = d.Slope(0, 1);
    IntersectLines(tx[4], ty[4], -1 / pairSlope, tx[0], ty[0], AxisSlope);
    tx[5] = LineIsectX;
    ty[5] = LineIsectY;
    RightAngleSign(CornersInto(4, pairSlope, true, false, false, 1, 0, 12), 2 * ScaleY);
    d.Line(ThickPen(6), 4, 5);
    d.Dots(ThinPen(9), ColorBrush(9), {5, 4}, FloatScaled{3});
    Labels(21, 0, 3, {{tx[5], ty[5], -15, 3, "O"}});
}

void Step5() {
    IntersectLineCircle(tx[5], ty[5], CircleRadius, tx[0], ty[0], AxisSlope);
    d.TakeA(6);
    d.TakeB(7);
    DotsOneTwo();
    Labels(18, 0, 0, {{tx[6], ty[6], -3, -22, "1"}, {tx[7], ty[7], 12, -9, "2"}});
}

void Step6() {
    SetMidpoint(30, 6, 2);
    SetMidpoint(31, 2, 7);
    Select(ThickPen(9));
    Path({{tx[6], ty[6]}, {tx[2], ty[2]}, {tx[7], ty[7]}});
    d.Dots(ThinPen(4), ColorBrush(4), {2}, FloatScaled{3});
    DotsOneTwo();
    SelectTextColour(RedText);
    Labels(22, 0, 3, {{tx[30], ty[30], -17, 0, "n"}, {tx[31], ty[31], 0, 4, "k"}});
}

void Step7() {
    SetMidpoint(32, 6, 3);
    SetMidpoint(33, 3, 7);
    Select(ThickPen(9));
    Path({{tx[6], ty[6]}, {tx[3], ty[3]}, {tx[7], ty[7]}});
    d.Dots(ThinPen(4), ColorBrush(4), {3}, FloatScaled{3});
    DotsOneTwo();
    Labels(22, 0, 3, {{tx[32], ty[32], -1, 0, "n'"}, {tx[33], ty[33], 0, -27, "k'"}});
}

void Step8() {
    const double nSlope = d.Slope(2, 6);
    RightAngleSign(CornersInto(2, nSlope, true, true, true, 1, 1, 21), 2 * ScaleY);
}

void Step9() {
    const double nImageSlope = d.Slope(3, 6);
    RightAngleSign(CornersInto(3, nImageSlope, true, false, false, 1, 1, 25), 2 * ScaleY);
}

const StepRoutine Steps[] = {Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7, Step8, Step9};

}  // namespace

void Illustration13_4() { RunStep(Steps); }
