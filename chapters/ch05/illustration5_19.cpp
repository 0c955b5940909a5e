// Illustration 5.19: bringing a segment into a projecting plane by
// rotation.  The line AB meets the horizontally projecting plane Σ at P;
// turned about the projecting line through P, both ends come onto the
// horizontal trace of Σ while their heights stay.
#include "chapters/ch05/ch05_part2.h"
#include "kit/drawing.h"

#include <cmath>

namespace ill5_19 {
double RadiusA, RadiusB;
}  // namespace ill5_19

using namespace ill5_19;

namespace {

const Drawing plan(DevicePixels, tx, ty), front(DevicePixels, tx, tz);

// The slopes of the plane's horizontal trace and of A'B'.
double SlopeTrace, SlopeAB;

void Plane() {
    Select(ThickPen(6));
    DrawLine(tx[3], tz[3], tx[3], OriginY);
    PathTo({tx[4], ty[4]});
}
void LabelsOfABFS() {
    SelectTextColour(BlackText);
    Labels(21, 3, {{tx[1], tz[1], -5, -25, "A''"}, {tx[2], tz[2], -10, 5, "B''"}, {tx[1], ty[1], -10, -22, "A'"},
                   {tx[2], ty[2], -10, -22, "B'"}, {tx[4], ty[4], 25, -20, "'"}, {tx[3], tz[3], -55, 5, "f"}});
    Labels(22, 0, 0, {{0, OriginY, 10, -22, "X"}});
    front.Labels(17, 0, 0, {{3, -47, 15, "0"}});
    Labels(24, 1, 0, {{tx[4], ty[4], 10, -20, "S"}, {tx[3], tz[3], -35, 2, "(S)"}});
}
// The turned points Ā', B̄' and their frontal projections: bars and labels.
void TurnedLabels(bool frontal) {
    if (!frontal) {
        LabelBar({tx[6], ty[6]}, 11, 26, -12);
        LabelBar({tx[7], ty[7]}, 10, 25, -12);
        plan.Labels(21, 0, 3, {{6, 11, -12, "A'"}, {7, 10, -12, "B'"}});
    } else {
        LabelBar({tx[6], tz[1]}, -5, 13, -25);
        LabelBar({tx[7], tz[2]}, 8, 26, 5);
        Labels(21, 3, {{tx[6], tz[1], -5, -25, "A''"}, {tx[7], tz[2], 8, 5, "B''"}});
    }
}

// ------------------------------------------------------------- text pages
const TextLine Page1Heading[] = {{535, 30, "Задача:"}};
const TextLine Page1Lines[] = {
    {600, 30, "поместить  вращением"},
    {535, 53, "вокруг  проецирующей  прямой"},
    {535, 76, "отрезок"},
    {645, 76, "в  проецирующую"},
    {535, 99, "плоскость"},
};
const TextPiece Page1Name[] = {{535, 610, 76, "AB"}};
const TextPiece Page1Sigma[] = {{535, 625, 95, "S ."}};

const TextLine Page2Lines[] = {
    {550, 135, "Отрезок"},
    {658, 135, "лежит  в  плоско-"},
    {535, 155, "сти,  если  прямая"},
    {733, 155, "ле-"},
    {535, 175, "жит  в  этой  плоскости."},
    {550, 195, "Прямая"},
    {655, 195, "пересе-"},
    {535, 215, "кает"},
    {610, 215, "в  точке"},
    {703, 215, "Ось"},
    {535, 235, "вращения  должна  проходить"},
    {535, 255, "через  эту  точку."},
};
const TextPiece Page2Names[] = {{550, 628, 135, "AB"}, {535, 702, 155, "AB"}, {550, 622, 195, "AB"}, {535, 678, 215, "P."}};
const TextPiece Page2Sigma[] = {{535, 588, 211, "S"}};

// The task: the heading in blue, the lines in black, a rule under them.
const PageBlock Page1Rows[] = {
    {PageBody, BlackText, Page1Lines},
    {.height = FixedHeight(21), .colour = BlackText, .style = 3, .pieces = Page1Name},
    {.height = FixedHeight(24), .colour = BlackText, .face = 1, .pieces = Page1Sigma}};
const PageDescription Page1 = {.height = PageBody, .colour = BlueText, .lines = Page1Heading, .runs = Page1Rows};
MORLIN_PAGE("5.19", Page1);
const PageBlock Page2Rows[] = {{.height = FixedHeight(21), .colour = BlackText, .style = 3, .pieces = Page2Names},
                               {.height = FixedHeight(24), .colour = BlackText, .face = 1, .pieces = Page2Sigma}};
const PageDescription Page2 = {.height = PageBody, .colour = BlackText, .lines = Page2Lines, .runs = Page2Rows};
MORLIN_PAGE("5.19", Page2);

}  // namespace

void Text5_19Page1() {
    if (!PrintPage(Page1)) return;
    Select(ThinPen(4));
    DrawLine(Sx(535), Sy(125), ScreenWidth, Sy(125));
}

void Text5_19Page2() { PrintPage(Page2); }

namespace {

void Step0() {
    SetCaption("   5.19  Совместить  отрезок  с  плоскостью");
    OriginY = Sy(228);
    StoreViewPoint(1, 40, 338, 48);
    StoreViewPoint(2, 230, 288, 188);
    tx[3] = Sx(290);
    tz[3] = Sy(10);
    tx[4] = Sx(520);
    ty[4] = Sy(538);
    ProjectionAxis(Sx(500));
    Select(ThickPen(4));
    plan.Line(1, 2);
    front.Line(1, 2);
    Plane();
    Dots(ThinPen(4), ColorBrush(14), {plan.At(1), plan.At(2)}, FloatScaled{3});
    Dots(ThinPen(4), ColorBrush(14), {front.At(1), front.At(2)}, FloatScaled{3});
    LabelsOfABFS();
    Text5_19Page1();
}

void Step1() {
    SlopeTrace = (ty[4] - OriginY) / (tx[4] - tx[3]);
    SlopeAB = plan.Slope(1, 2);
    plan.Meet(5, 1, SlopeAB, 4, SlopeTrace);
    plan.Line(ThinPen(9), 2, 5);
    Dots(ThinPen(4), ColorBrush(14), {plan.At(2)}, FloatScaled{3});
    Dots(ThinPen(9), ColorBrush(9), {plan.At(5)}, FloatScaled{3});
    plan.Labels(21, 0, 3, {{5, 10, -12, "P '"}});
    Text5_19Page2();
}

void Step2() {
    Line(DashDotPen(9), tx[5], Sy(10), tx[5], OriginY);
    Labels(21, 3, {{tx[5], tz[3], 10, 2, "p''"}});
}

void Step3() {
    RadiusA = std::hypot(tx[1] - tx[5], ty[1] - ty[5]);
    RadiusB = std::hypot(tx[2] - tx[5], ty[2] - ty[5]);
    const Crossings ends = IntersectLineCircle(tx[5], ty[5], RadiusA, tx[5], ty[5], SlopeTrace);
    plan.Set(6, ends.b);
    const Crossings ends2 = IntersectLineCircle(tx[5], ty[5], RadiusB, tx[5], ty[5], SlopeTrace);
    plan.Set(7, ends2.b);
    Select(ThinPen(9));
    DrawCircleArcBetweenSlopes(tx[5], ty[5], RadiusA, SlopeAB, SlopeTrace, SecondToFirst);
    DrawCircleArcBetweenSlopes(tx[5], ty[5], RadiusB, SlopeAB, SlopeTrace, SecondToFirst);
    plan.Line(ThickPen(4), 6, 7);
    Dots(ThinPen(4), ColorBrush(14), {plan.At(1), plan.At(2), plan.At(6), plan.At(7)}, FloatScaled{3});
    TurnedLabels(false);
}

void Step4() {
    Select(ThinPen(9));
    DrawLine(tx[1], tz[1], tx[6], tz[1]);
    DrawLine(tx[2], tz[2], tx[7], tz[2]);
    Select(ThickPen(10));
    DrawLine(tx[6], ty[6], tx[6], tz[1]);
    DrawLine(tx[7], ty[7], tx[7], tz[2]);
    Dots(ThinPen(4), ColorBrush(14), {{tx[6], tz[1]}}, FloatScaled{3});
    Dots(ThinPen(4), ColorBrush(14), {{tx[7], tz[2]}}, FloatScaled{3});
    Dots(ThinPen(4), ColorBrush(14), {plan.At(6), plan.At(7)}, FloatScaled{3});
    Dots(ThinPen(4), ColorBrush(14), {front.At(1), front.At(2)}, FloatScaled{3});
    TurnedLabels(true);
}

void Step5() {
    Line(ThickPen(4), tx[6], tz[1], tx[7], tz[2]);
    Dots(ThinPen(4), ColorBrush(14), {{tx[6], tz[1]}}, FloatScaled{3});
    Dots(ThinPen(4), ColorBrush(14), {{tx[7], tz[2]}}, FloatScaled{3});
}

void Step6() {
    WhiteRectPx(0, 0, tx[6] + Sx(10), ScreenHeight);
    Plane();
    Select(ThickPen(4));
    plan.Line(1, 2);
    front.Line(1, 2);
    plan.Line(6, 7);
    DrawLine(tx[6], tz[1], tx[7], tz[2]);
    for (int i = 1; i <= 2; ++i) {
        Dots(ThinPen(4), ColorBrush(14), {plan.At(i)}, FloatScaled{3});
        Dots(ThinPen(4), ColorBrush(14), {front.At(i)}, FloatScaled{3});
    }
    Dots(ThinPen(4), ColorBrush(14), {{tx[6], tz[1]}}, FloatScaled{3});
    Dots(ThinPen(4), ColorBrush(14), {{tx[7], tz[2]}}, FloatScaled{3});
    Dots(ThinPen(4), ColorBrush(14), {plan.At(6), plan.At(7)}, FloatScaled{3});
    ProjectionAxis(Sx(500));
    LabelsOfABFS();
    TurnedLabels(false);
    TurnedLabels(true);
}

const StepRoutine Steps[] = {Step0, Step1, Step2, Step3, Step4, Step5, Step6};

}  // namespace

void Illustration5_19() { RunStep(Steps); }
