// Illustration 5.18: completing the frontal projection of a segment by
// rotation.  Given A'B', A'' and the length |AB|, the segment is turned
// about the horizontally projecting line through A until it is frontal;
// its frontal projection then has the true length, which fixes the height
// of B, and B'' follows on the link line of B'.
#include "chapters/ch05/ch05_part2.h"
#include "kit/drawing.h"

#include <algorithm>
#include <cmath>

namespace ill5_18 {
double PlanLengthAB;
}  // namespace ill5_18

using namespace ill5_18;

namespace {

const Drawing plan(DevicePixels, tx, ty), front(DevicePixels, tx, tz);

// The given length |AB| as drawn (device pixels), set by the first step.
double GivenLengthAB;

// The given length with its end ticks and label, right of x 400.
void GivenLength() {
    const double y = ty[10];
    Line(ThickPen(6), tx[10], y, tx[10] + GivenLengthAB, y);
    Select(ThinPen(4));
    DrawLine(tx[10], y - Sy(5), tx[10], y + Sy(6));
    DrawLine(tx[10] + GivenLengthAB, y - Sy(5), tx[10] + GivenLengthAB, y + Sy(6));
    Labels(21, 3, {{tx[10], y, 155, -25, "| AB |"}});
}

// ------------------------------------------------------------- text pages
const TextLine Page1Heading[] = {{460, 30, "Задача:"}};
const TextLine Page1Lines[] = {
    {528, 30, "даны  горизонтальная  проек-"},
    {460, 50, "ция"},
    {573, 50, "и  длина"},
    {485, 70, "Вращением  вокруг  проецирую-"},
    {460, 90, "щей  прямой  достроить  фрон-"},
    {460, 110, "тальную  проекцию  отрезка."},
};
const TextPiece Page1Names[] = {{460, 532, 50, "A'B'"}, {573, 685, 50, "| АВ | ."}};

const TextLine Page2Lines[] = {
    {478, 145, "Вращением  вокруг  горизонталь-"},
    {460, 165, "но  проецирующей  прямой,  проходя-"},
    {460, 185, "щей  через"},
    {577, 185, ",  отрезок  переведён"},
    {460, 205, "во  фронтальное  положение  уров-"},
    {460, 225, "ня  (стал  фронталью)."},
    {483, 245, "Фронтальная  проекция  фронтали"},
    {460, 265, "равна  длине  отрезка,  что  и"},
    {460, 285, "определяет  положение  фронтальной"},
    {460, 305, "проекции  точки"},
    {483, 325, "Обратным  поворотом  находим"},
    {460, 345, "фронтальную  проекцию"},
};
const TextPiece Page2Names[] = {{460, 565, 185, "A"}, {460, 603, 305, "B''."}, {460, 690, 345, "B''."}};

// The task: the heading in blue, the lines in black, a rule under them.
const PageBlock Page1Rows[] = {
    {PageBody, BlackText, Page1Lines},
    {.height = FixedHeight(21), .colour = BlackText, .style = 3, .pieces = Page1Names}};
const PageDescription Page1 = {.height = PageBody, .colour = BlueText, .lines = Page1Heading, .runs = Page1Rows};
MORLIN_PAGE("5.18", Page1);
const PageBlock Page2Rows[] = {{.height = FixedHeight(21), .colour = BlackText, .style = 3, .pieces = Page2Names}};
const PageDescription Page2 = {.height = PageBody, .colour = BlackText, .lines = Page2Lines, .runs = Page2Rows};
MORLIN_PAGE("5.18", Page2);

}  // namespace

void Text5_18Page1() {
    if (!PrintPage(Page1)) return;
    Select(ThinPen(4));
    DrawLine(Sx(460), Sy(135), ScreenWidth, Sy(135));
}

void Text5_18Page2() {
    if (!PrintPage(Page2)) return;
    // The bar over the first B'' (the turned point).
    const double x = PageX(460, 603);
    Select(ThinPen(0));
    DrawLine(x, Sy(305), x + 18 * ScaleX, Sy(305));
}

namespace {

void Step0() {
    SetCaption("   5.18  Достроить  проекцию  отрезка");
    OriginY = Sy(285);
    tx[0] = Sx(100);
    tz[0] = OriginY - Sy(30);
    ty[0] = OriginY + Sy(40);
    tx[1] = Sx(270);
    ty[1] = OriginY + Sy(240);
    tx[10] = Sx(420);
    ty[10] = Sy(500);
    GivenLengthAB = 340 * ScaleX;
    ProjectionAxis(Sx(400));
    plan.Line(ThickPen(4), 0, 1);
    GivenLength();
    Dots(ThinPen(4), ColorBrush(14), {front.At(0)}, FloatScaled{3});
    Dots(ThinPen(4), ColorBrush(14), {plan.At(0), plan.At(1)}, FloatScaled{3});
    SelectTextColour(BlackText);
    Labels(21, 3, {{tx[0], tz[0], -28, -15, "A''"}, {tx[0], ty[0], -25, -15, "A'"}, {tx[1], ty[1], -5, 3, "B'"}});
    Text5_18Page1();
}

void Step1() {
    PlanLengthAB = std::hypot(ty[1] - ty[0], tx[1] - tx[0]);
    const double slopeABh = plan.Slope(0, 1);
    tx[3] = tx[0] + PlanLengthAB;
    tx[30] = (tx[0] + tx[1]) / 2;
    ty[30] = (ty[0] + ty[1]) / 2;
    tx[31] = (tx[0] + tx[3]) / 2;
    Line(ThickPen(4), tx[0], ty[0], tx[3], ty[0]);
    Select(ThinPen(9));
    Select(ColorBrush(9));
    DrawCircleArcBetweenSlopes(tx[0], ty[0], PlanLengthAB, slopeABh, 0, FirstToFirst);
    Dots(ThinPen(9), ColorBrush(9), {plan.At(0)}, FloatScaled{3});
    Dots(ThinPen(9), ColorBrush(9), {front.At(0)}, FloatScaled{3});
    Line(DashDotPen(9), tx[0], Sy(50), tx[0], OriginY);
    Dots(ThinPen(4), ColorBrush(14), {plan.At(1)}, FloatScaled{3});
    Dots(ThinPen(4), ColorBrush(14), {{tx[3], ty[0]}}, FloatScaled{3});
    Select(ThinPen(0));
    DrawLine(tx[30] - Sx(9), ty[30] + Sy(2), tx[30] + Sx(9), ty[30] - Sy(2));
    DrawLine(tx[31] - Sx(7), ty[0] + Sy(6), tx[31] + Sx(7), ty[0] - Sy(6));
    LabelBar({tx[3], ty[0]}, 8, 23, -10);
    Labels(21, 3, {{tx[3], ty[0], 8, -10, "B'"}});
    Text5_18Page2();
}

void Step2() {
    Line(EmeraldPen, tx[3], ty[0], tx[3], Sy(5));
    Dots(ThinPen(4), ColorBrush(14), {{tx[3], ty[0]}}, FloatScaled{3});
}

void Step3() {
    // A window much narrower than 4:3 makes A'B' longer than the given
    // length: the root then counts as zero.
    tz[3] = tz[0] - ClampedRoot(GivenLengthAB * GivenLengthAB - PlanLengthAB * PlanLengthAB);
    const double slopeABf = front.Slope(0, 3);
    tx[11] = (tx[0] + tx[3]) / 2;
    tz[11] = (tz[0] + tz[3]) / 2;
    const Crossings cut = IntersectLineCircle(tx[3], tz[3], 40 * ScaleY, tx[3], tz[3], Quotient(-1, slopeABf));
    front.Set(12, cut.a);
    front.Set(13, cut.b);
    const double slopeArcEnd = front.Slope(0, 12);
    const double slopeArcStart = front.Slope(0, 13);
    front.Line(ThickPen(6), 0, 3);
    Select(ThinPen(4));
    DrawCircleArcBetweenSlopes(tx[0], tz[0], GivenLengthAB + ScaleY, slopeArcStart, slopeArcEnd, FirstToFirst);
    Dots(ThinPen(4), ColorBrush(14), {front.At(3)}, FloatScaled{3});
    Dots(ThinPen(9), ColorBrush(9), {front.At(0)}, FloatScaled{3});
    LabelBar({tx[3], tz[3]}, 10, 28, -10);
    TurnedLabel(21, 0, 3, 380, {tx[11], tz[11]}, -35, 30, "| AB |");
    front.Labels(21, 0, 3, {{3, 10, -10, "B''"}});
}

void Step4() {
    Line(ThinPen(9), tx[3], tz[3], tx[1], tz[3]);
    Line(EmeraldPen, tx[1], ty[1], tx[1], tz[3]);
    Dots(ThinPen(4), ColorBrush(14), {{tx[1], tz[3]}}, FloatScaled{3});
    Dots(ThinPen(4), ColorBrush(14), {plan.At(1)}, FloatScaled{3});
    Labels(21, 3, {{tx[1], tz[3], -8, -22, "B''"}});
}

void Step5() {
    Line(ThickPen(4), tx[0], tz[0], tx[1], tz[3]);
    Dots(ThinPen(4), ColorBrush(14), {{tx[1], tz[3]}}, FloatScaled{3});
    Dots(ThinPen(9), ColorBrush(9), {front.At(0)}, FloatScaled{3});
}

void Step6() {
    WhiteRectPx(0, 0, Sx(400), ScreenHeight);
    ProjectionAxis(Sx(400));
    Line(ThickPen(4), tx[0], tz[0], tx[1], tz[3]);
    plan.Line(ThickPen(4), 0, 1);
    Dots(ThinPen(4), ColorBrush(14), {front.At(0)}, FloatScaled{3});
    Dots(ThinPen(4), ColorBrush(14), {plan.At(0), plan.At(1)}, FloatScaled{3});
    Dots(ThinPen(4), ColorBrush(14), {{tx[1], tz[3]}}, FloatScaled{3});
    SelectTextColour(BlackText);
    Labels(21, 3, {{tx[0], tz[0], -18, -25, "A''"}, {tx[0], ty[0], -12, -24, "A'"}, {tx[1], ty[1], -5, 3, "B'"},
                   {tx[1], tz[3], -8, -22, "B''"}});
}

const StepRoutine Steps[] = {Step0, Step1, Step2, Step3, Step4, Step5, Step6};

}  // namespace

void Illustration5_18() { RunStep(Steps); }
