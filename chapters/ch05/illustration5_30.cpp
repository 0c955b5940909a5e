// Illustration 5.30: in the plane of a horizontal h and a point A, the lines
// through A inclined to the horizontal plane at 30 degrees.  The frontal
// segment [A,1] at that angle, turned about the horizontally projecting line
// through A, sweeps a cone whose base circle meets h' at B' and C': AB and
// AC are the two solutions.
#include "chapters/ch05/ch05_part3.h"
#include "kit/drawing.h"

#include <cmath>

namespace {

const Drawing plan(DevicePixels);

void BluePoint(double x, double y) { Dots(ThinPen(4), ColorBrush(4), {{x, y}}); }

const TextLine Page1Lines[] = {
    {490, 20, "Из  точки  A  провести  до  прямой  h"},
    {475, 40, "прямую,  наклонённую  к  горизон-"},
    {473, 60, "тальной  плоскости  под  заданным"},
    {473, 80, "углом"},
};
const TextLine Page2Lines[] = {
    {473, 110, "1)  Отрезок  фронтали  [A,1]"},
    {493, 130, "наклоняем  к  горизонтальной"},
    {493, 150, "плоскости  под"},
    {473, 170, "2)  вращаем  его  вокруг  проецирую-"},
    {493, 190, "щей  прямой,  пока  точка  1  не"},
    {493, 210, "окажется  на  прямой  h."},
};
const TextLine Page3Lines[] = {
    {500, 240, "AB  и  AC  -  искомые  отрезки."},
    {500, 260, "Задача  имеет  два  решения."},
};

// The pages and the angle's alpha in the Symbol face, all moved by one
// correction of the band.
constexpr ShiftRule Shift30 = WholeShift(-15, -5, 0, 0, 0);
const TextPiece Page1Alpha[] = {{490, 567, 78, "a ."}};
const TextPiece Page2Alpha[] = {{473, 635, 148, "a ,"}};
const PageBlock Page1Rows[] = {
    {.height = FixedHeight(22), .colour = BlackText, .face = 1, .shift = Shift30, .pieces = Page1Alpha}};
const PageBlock Page2Rows[] = {
    {.height = FixedHeight(22), .colour = BlackText, .face = 1, .shift = Shift30, .pieces = Page2Alpha}};
const PageDescription Page1 = {.height = Body5_28,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .shift = Shift30,
                               .runs = Page1Rows,
                               .setsTextFontHeight = true};
const PageDescription Page2 = {.height = Body5_28,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .shift = Shift30,
                               .runs = Page2Rows,
                               .setsTextFontHeight = true};
const PageDescription Page3 = {
    .height = Body5_28, .colour = BlackText, .lines = Page3Lines, .shift = Shift30, .setsTextFontHeight = true};
MORLIN_PAGE("5.30", Page1);
MORLIN_PAGE("5.30", Page2);
MORLIN_PAGE("5.30", Page3);

// The final picture of step 8: h, the two solutions, their points and labels.
void DrawFinal30() {
    Select(ThickPen(4));
    DrawLine(tx[0], tz[0], tx[1], tz[0]);
    plan.Line(0, 1);
    Select(ThickPen(9));
    DrawLine(tx[2], tz[2], tx[4], tz[0]);
    plan.Line(2, 4);
    plan.Line(2, 6);
    DrawLine(tx[2], tz[2], tx[6], tz[0]);
    Select(ColorBrush(14));
    plan.Dots(ThinPen(9), ColorBrush(14), {4});
    Dots(ThinPen(9), ColorBrush(14), {{tx[4], tz[0]}});
    plan.Dots(ThinPen(9), ColorBrush(14), {6});
    Dots(ThinPen(9), ColorBrush(14), {{tx[6], tz[0]}});
    BluePoint(tx[2], tz[2]);
    BluePoint(tx[2], ty[2]);
}

}  // namespace

void Text5_30Page1() { PrintPage(Page1); }

void Text5_30Page2() { PrintPage(Page2); }

void Text5_30Page3() { PrintPage(Page3); }

namespace {

void Step0() {
    SetCaption("   5.30  В  плоскости  провести  прямую,  наклонённую  к ...");
    OriginY = 230 * ScaleY;
    StoreAxisPoint(0, 30, 30, 130);
    tx[1] = 450 * ScaleX;
    ty[1] = OriginY + 280 * ScaleY;
    StoreAxisPoint(2, 330, 180, 10);
    Select(ThickPen(4));
    DrawLine(tx[0], tz[0], tx[1], tz[0]);
    plan.Line(0, 1);
    Line(EmeraldPen, tx[2], ty[2], tx[2], tz[2]);
    BluePoint(tx[2], tz[2]);
    BluePoint(tx[2], ty[2]);
    SelectTextColour(BlackText);
    Labels(19, 0, 3, {{tx[2], ty[2], 10, -12, "A'"}, {tx[2], tz[2], -3, -20, "A''"},
                      {tx[1], ty[1], -200, -90, "h'"}, {tx[1], tz[0], -200, -20, "h''"}});
    Text5_30Page1();
}

void Step1() {
    const double slope30 = -std::tan(Radians(30));
    const Pt meet = IntersectLines(tx[2], tz[2], slope30, tx[0], tz[0], 0);
    tx[3] = meet.x;
    Select(ThickPen(6));
    DrawLine(tx[2], tz[2], tx[3], tz[0]);
    DrawLine(tx[2], ty[2], tx[3], ty[2]);
    Select(ThinPen(0));
    DrawCircleArcBetweenSlopes(tx[3], tz[0], 25 * ScaleY, 0, slope30, FirstToFirst);
    BluePoint(tx[2], tz[2]);
    BluePoint(tx[2], ty[2]);
    Line(EmeraldPen, tx[3], ty[2], tx[3], tz[0]);
    Dots(ThinPen(6), ColorBrush(14), {{tx[3], tz[0]}});
    Dots(ThinPen(6), ColorBrush(14), {{tx[3], ty[2]}});
    Labels(16, 0, 0, {{tx[3], ty[2], 5, 3, "1'"}, {tx[3], tz[0], 5, 3, "1''"}});
    Labels(21, 1, 0, {{tx[3], tz[0], 28, -20, "a"}});
    Text5_30Page2();
}

void Step2() {
    const double slopeH = plan.Slope(0, 1);
    const double baseRadius = tx[2] - tx[3];
    const Crossings cut = IntersectLineCircle(tx[2], ty[2], baseRadius, tx[0], ty[0], slopeH);
    plan.Set(4, cut.a);
    plan.Set(6, cut.b);
    const Crossings cut2 = IntersectLineCircle(tx[2], ty[2], baseRadius, tx[0], ty[0] - 25 * ScaleY, slopeH);
    plan.Set(5, cut2.b);
    const double slopeToC = plan.Slope(2, 5);
    Select(ThickPen(5));
    DrawCircleArcBetweenSlopes(tx[2], ty[2], baseRadius, 0, slopeToC, SecondToFirst);
    Dots(ThinPen(6), ColorBrush(14), {{tx[3], tz[0]}});
    Dots(ThinPen(6), ColorBrush(14), {{tx[3], ty[2]}});
    plan.Dots(ThinPen(9), ColorBrush(14), {4, 6});
    plan.Labels(19, 0, 3, {{4, -22, -1, "B'"}, {6, -9, 4, "С'"}});
}

void Step3() {
    Select(ThickPen(9));
    plan.Line(2, 4);
    plan.Line(2, 6);
    plan.Dots(ThinPen(9), ColorBrush(14), {4, 6});
    BluePoint(tx[2], ty[2]);
}

void Step4() {
    Line(EmeraldPen, tx[4], ty[4], tx[4], tz[0]);
    plan.Dots(ThinPen(9), ColorBrush(14), {4});
    Dots(ThinPen(9), ColorBrush(14), {{tx[4], tz[0]}});
    Labels(19, 0, 3, {{tx[4], tz[0], 6, 3, "B''"}});
    Text5_30Page3();
}

void Step5() {
    Line(ThickPen(9), tx[2], tz[2], tx[4], tz[0]);
    Dots(ThinPen(9), ColorBrush(14), {{tx[4], tz[0]}});
    BluePoint(tx[2], tz[2]);
}

void Step6() {
    Line(EmeraldPen, tx[6], ty[6], tx[6], tz[0]);
    plan.Dots(ThinPen(9), ColorBrush(14), {6});
    Dots(ThinPen(9), ColorBrush(14), {{tx[6], tz[0]}});
    Labels(19, 0, 3, {{tx[6], tz[0], 6, 3, "C''"}});
}

void Step7() {
    Line(ThickPen(9), tx[2], tz[2], tx[6], tz[0]);
    Dots(ThinPen(9), ColorBrush(14), {{tx[6], tz[0]}});
    BluePoint(tx[2], tz[2]);
}

void Step8() {
    WhiteRectPx(0, 0, tx[1] + 5 * ScaleX, ScreenHeight);
    DrawFinal30();
    Labels(19, 0, 3, {{tx[2], ty[2], 10, -12, "A'"},   {tx[2], tz[2], -3, -20, "A''"},
                      {tx[1], ty[1], -200, -90, "h'"}, {tx[1], tz[0], -200, -20, "h''"},
                      {tx[4], ty[4], -22, -1, "B'"},   {tx[4], tz[0], 6, 3, "B''"},
                      {tx[6], ty[6], -9, 4, "С'"},     {tx[6], tz[0], 6, 3, "C''"}});
}

const StepRoutine Steps[] = {Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7, Step8};

}  // namespace

void Illustration5_30() { RunStep(Steps); }
