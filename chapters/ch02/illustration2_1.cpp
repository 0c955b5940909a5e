// Illustration 2.1: problems on three lines.  Problem 1 (steps 0-4): through
// a point A draw a line a meeting the lines m and n, m being perpendicular to
// the horizontal plane.  Problem 2 (steps 5-10): through A, given by A'', draw
// a horizontal h meeting the skew lines m and n, and find A'.
#include <array>

#include "chapters/ch02/ch02.h"
#include "kit/drawing.h"

namespace {

// The front view's slope of the side BC (step 2), on which step 3 finds
// 1''; the slope of the horizontal's plan h' (step 9), on which step 10
// finds the point's plan.
double SlopeOfBCFront, HorizontalPlanSlope;

// A red disc with the brush that is still selected.
void FoundDiscKeepBrush(double x, double y) {
    Select(ThinPen(9));
    Dot(x, y, 3);
}

}  // namespace

void Card2_1() {
    if (!CardShown(1)) return;
    DrawCardFrame(0, 0);
    TextAt(DevX(14), Trunc(12 * ScaleY - ScrollPixels), "2.1   Задачи  о  трёх  прямых");
    static const CardSegment Lines[] = {
        {80, 33, 80, 95}, {110, 85, 180, 50}, {110, 110, 180, 160}, {210, 120, 80, 140}, {210, 80, 80, 62}};
    static const CardSegment Axis[] = {{17, 95, 247, 95}};
    static const CardDisc Discs[] = {{80, 63, 2}, {80, 141, 2}, {210, 120, 2}, {210, 80, 2}};
    Select(ColorBrush(14));
    Select(CardThickPen2(1));
    DrawCardSegments(Lines);
    Select(CardThinPen2(1));
    DrawCardSegments(Axis);
    DrawCardDiscs(Discs);
}

namespace {

void Step0() {
    SetCaption("    2.1  Задачи  о  трех  прямых");
    OriginY = 250 * ScaleY;
    StoreDesignPoint(1, 70, 400, 40);
    StoreDesignPoint(2, 160, 310, 205);
    StoreDesignPoint(3, 340, 470, 105);
    StoreDesignPoint(4, 410, 330, 190);
    SelectTextColour(BlackText);
    ProjectionAxis(ScreenWidth, AxisPen);
    Select(LinePen);
    DrawLine(tx[2], ty[2], tx[3], ty[3]);
    DrawLine(tx[2], tz[2], tx[3], tz[3]);
    DrawLine(tx[1], tz[1], tx[1], OriginY);
    Dots(ThinPen(4), ColorBrush(4), {{tx[1], ty[1]}});
    Dots(ThinPen(4), ColorBrush(4), {{tx[4], ty[4]}});
    Dots(ThinPen(4), ColorBrush(4), {{tx[4], tz[4]}});
    Labels(22, 3,
             {{tx[1], tz[1], 10, 5, "m''"},
              {tx[3], tz[3], -20, -20, "n''"},
              {tx[4], tz[4], -5, -27, "A''"},
              {tx[1], ty[1], -5, -27, "m'"},
              {tx[3], ty[3], -10, -35, "n'"},
              {tx[4], ty[4], -5, -27, "A'"}});
    Labels(20, 0, {{15 * ScaleX, OriginY, 0, -22, "X"}});
    Text2_1Page1();
}

void Step1() {
    Select(LinePen);
    DrawLine(tx[4], ty[4], tx[1], ty[1]);
    Labels(22, 3, {{tx[1], ty[1], 80, -18, "a'"}});
    Text2_1Page2();
}

void Step2() {
    const double bcPlan = (ty[3] - ty[2]) / (tx[3] - tx[2]);
    SlopeOfBCFront = (tz[3] - tz[2]) / (tx[3] - tx[2]);
    HorizontalPlanSlope = (ty[4] - ty[1]) / (tx[4] - tx[1]);
    const Pt meet = IntersectLines(tx[1], ty[1], HorizontalPlanSlope, tx[2], ty[2], bcPlan);
    tx[5] = meet.x;
    ty[5] = meet.y;
    RedDot({tx[5] + ScaleX, ty[5]});
    Labels(16, 0, {{tx[5], ty[5], 8, -21, "1'"}});
}

void Step3() {
    tz[5] = tz[2] + (tx[5] - tx[2]) * SlopeOfBCFront;
    Select(ThickLinkPen);
    DrawLine(tx[5], ty[5], tx[5], tz[5]);
    // The red brush of step 2 is still selected.
    FoundDiscKeepBrush(tx[5], tz[5] + ScaleY);
    FoundDiscKeepBrush(tx[5] + ScaleX, ty[5]);
    Labels(16, 0, {{tx[5], tz[5], -2, -21, "1''"}});
}

void Step4() {
    const double hFront = (tz[5] - tz[4]) / (tx[5] - tx[4]);
    tx[6] = tx[1];
    tz[6] = tz[4] + (tx[6] - tx[4]) * hFront;
    Select(LinePen);
    DrawLine(tx[4], tz[4], tx[6], tz[6]);
    FoundDiscKeepBrush(tx[6], tz[6]);
    FoundDiscKeepBrush(tx[5], tz[5] + ScaleY);
    Labels(16, 0, {{tx[6], tz[6], 5, -20, "2''"}});
    Labels(22, 3, {{tx[6], tz[6], 75, -15, "a''"}});
}

void Step5() {
    StoreDesignPoint(0, 240, 0, 150);
    StoreDesignPoint(1, 70, 350, 200);
    StoreDesignPoint(2, 220, 500, 110);
    StoreDesignPoint(3, 290, 320, 80);
    StoreDesignPoint(4, 440, 420, 210);
    ClearScreen();
    ProjectionAxis(ScreenWidth, AxisPen);
    Select(LinePen);
    DrawLine(tx[1], ty[1], tx[2], ty[2]);
    DrawLine(tx[3], ty[3], tx[4], ty[4]);
    DrawLine(tx[1], tz[1], tx[2], tz[2]);
    DrawLine(tx[3], tz[3], tx[4], tz[4]);
    Dots(ThinPen(4), ColorBrush(4), {{tx[0], tz[0]}});
    Labels(20, 0, {{15 * ScaleX, OriginY, 0, -22, "X"}});
    Labels(22, 3,
             {{tx[1], tz[1], 10, -8, "m''"},
              {tx[3], tz[3], 15, -14, "n''"},
              {tx[0], tz[0], -5, -27, "A''"},
              {tx[1], ty[1], 15, -13, "m'"},
              {tx[3], ty[3], 15, -14, "n'"}});
    Text2_1Page3();
}

void Step6() {
    tx[5] = 20 * ScaleX;
    tx[6] = 450 * ScaleX;
    Select(LinePen);
    DrawLine(tx[5], tz[0], tx[6], tz[0]);
    Labels(22, 3, {{tx[5], tz[0], 25, -22, "h''"}});
    Text2_1Page4();
}

void Step7() {
    const double abFront = (tz[2] - tz[1]) / (tx[2] - tx[1]);
    const double abPlan = (ty[2] - ty[1]) / (tx[2] - tx[1]);
    const double cdFront = (tz[4] - tz[3]) / (tx[4] - tx[3]);
    const double cdPlan = (ty[4] - ty[3]) / (tx[4] - tx[3]);
    tx[7] = tx[1] + (tz[0] - tz[1]) / abFront;
    tx[8] = tx[3] + (tz[0] - tz[3]) / cdFront;
    ty[7] = ty[1] + (tx[7] - tx[1]) * abPlan;
    ty[8] = ty[3] + (tx[8] - tx[3]) * cdPlan;
    tz[7] = tz[0];
    tz[8] = tz[0];
    RedDot({tx[7], tz[7]});
    RedDot({tx[8], tz[8]});
    Labels(16, 0, {{tx[7], tz[7], -9, -18, "1''"}, {tx[8], tz[8], 4, -18, "2''"}});
}

void Step8() {
    Select(ThickLinkPen);
    DrawLine(tx[7], tz[7], tx[7], ty[7]);
    DrawLine(tx[8], tz[8], tx[8], ty[8]);
    FoundDiscKeepBrush(tx[7], ty[7]);
    FoundDiscKeepBrush(tx[8], ty[8]);
    FoundDiscKeepBrush(tx[7], tz[7]);
    FoundDiscKeepBrush(tx[8], tz[8]);
    Labels(16, 0, {{tx[7], ty[7], -12, 6, "1'"}, {tx[8], ty[8], -12, 6, "2'"}});
}

void Step9() {
    HorizontalPlanSlope = (ty[8] - ty[7]) / (tx[8] - tx[7]);
    ty[5] = ty[7] + (tx[5] - tx[7]) * HorizontalPlanSlope;
    ty[6] = ty[7] + (tx[6] - tx[7]) * HorizontalPlanSlope;
    Select(LinePen);
    DrawLine(tx[5], ty[5], tx[6], ty[6]);
    FoundDiscKeepBrush(tx[7], ty[7]);
    FoundDiscKeepBrush(tx[8], ty[8]);
    Labels(22, 3, {{tx[5], ty[5], 25, -32, "h'"}});
}

void Step10() {
    ty[0] = ty[7] + (tx[0] - tx[7]) * HorizontalPlanSlope;
    Select(LinkPen);
    DrawLine(tx[0], tz[0], tx[0], ty[0]);
    Dots(ThinPen(4), ColorBrush(4), {{tx[0], ty[0]}});
    Labels(22, 3, {{tx[0], ty[0], -5, 5, "A'"}});
}

const StepRoutine Steps[] = {Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7, Step8, Step9, Step10};

}  // namespace

void Illustration2_1() { RunStep(Steps); }

// ------------------------------------------------------------ text pages
// Each page: a blue heading at x 490 and black lines, the first on the
// heading's row.

namespace {

const TextLine Page1Heading[] = {{490, 300, "Задача:"}};
const TextLine Page1Lines[] = {
    {565, 300, "через точку A"},
    {490, 323, "провести прямую a, которая"},
    {490, 346, "пересекает прямые m и n."},
};
const PageDescription Page1 = {.height = PageBody2_1,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .setsTextFontHeight = true,
                               .heading = Page1Heading,
                               .headingColour = BlueText};
MORLIN_PAGE("2.1", Page1);

const TextLine Page2Heading[] = {{490, 375, "Решение:"}};
const TextLine Page2Lines[] = {
    {580, 375, "горизонтальная"},
    {490, 398, "проекция a' искомой прямой"},
    {490, 421, "проходит через A' и m'."},
    {520, 444, "Фронтальную проекцию a''"},
    {490, 467, "строим через точку 1"},
    {490, 490, "пересечения прямых a и n."},
};
const PageDescription Page2 = {.height = PageBody2_1,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .setsTextFontHeight = true,
                               .heading = Page2Heading,
                               .headingColour = BlueText};
MORLIN_PAGE("2.1", Page2);

const TextLine Page3Heading[] = {{490, 280, "Задача:"}};
const TextLine Page3Lines[] = {
    {560, 280, "через точку A"},
    {490, 303, "провести горизонталь h,"},
    {490, 326, "пересекающую скрещивающиеся"},
    {490, 349, "прямые m и n, и найти"},
    {490, 372, "недостающую проекцию A'."},
};
const PageDescription Page3 = {.height = PageBody2_1,
                               .colour = BlackText,
                               .lines = Page3Lines,
                               .setsTextFontHeight = true,
                               .heading = Page3Heading,
                               .headingColour = BlueText};
MORLIN_PAGE("2.1", Page3);

const TextLine Page4Heading[] = {{490, 400, "Решение:"}};
const TextLine Page4Lines[] = {
    {575, 400, "фронтальная"},
    {490, 423, "проекция h'' горизонтали"},
    {490, 446, "сразу проводится через A''"},
    {490, 469, "параллельно оси X. Линии"},
    {490, 492, "связи дают точки 1', 2', затем"},
    {490, 515, "h' и на ней точку A'."},
};
const PageDescription Page4 = {.height = PageBody2_1,
                               .colour = BlackText,
                               .lines = Page4Lines,
                               .setsTextFontHeight = true,
                               .heading = Page4Heading,
                               .headingColour = BlueText};
MORLIN_PAGE("2.1", Page4);

}  // namespace

void Text2_1Page1() { PrintPage(Page1); }
void Text2_1Page2() { PrintPage(Page2); }
void Text2_1Page3() { PrintPage(Page3); }
void Text2_1Page4() { PrintPage(Page4); }
