// Illustration 5.9: compound moves.  A rotation about a line that is not
// projecting: first the point A is turned about a frontal line f (a new
// horizontal plane perpendicular to f makes it projecting), then the
// segment AB about a line n in general position (two changes of planes);
// each time the turned position is carried back to the given planes.
#include "chapters/ch05/ch05.h"
#include "kit/drawing.h"

#include <cmath>

namespace {

const Drawing plan(DevicePixels, tx, ty), front(DevicePixels, tx, tz);

// Part 1: the slope of the frontal f''.  Part 2: the slopes of the first new
// axis X1 and of n in the first new view (the second new axis runs
// perpendicular to it).
double SlopeF, SlopeX1, SlopeN1;

void RedCircle(double x, double y) { Dots(ThinPen(9), ColorBrush(9), {{x, y}}, FloatScaled{3}); }
void GivenCircle(double x, double y) { Dots(ThinPen(4), ColorBrush(14), {{x, y}}, FloatScaled{3}); }
void TurnedCircle(double x, double y) { Dots(ThinPen(6), ColorBrush(14), {{x, y}}, FloatScaled{3}); }
void AlongSlopeInto(int i, double cx, double cy, double k, double r, bool largerX) {
    PointAlong5(cx, cy, k, r, largerX, &tx[i], &ty[i]);
}

// The end of a right-angle sign's side: `side` units (times ScaleY) from the
// vertex v along the slope k, towards the larger or the smaller x.
Pt SideEnd(Pt v, double k, double side, bool largerX) {
    Pt end;
    PointAlong5(v.x, v.y, k, side * ScaleY, largerX, &end.x, &end.y);
    return end;
}

// Where the sign's dot sits before its offset: midway between the two side
// ends, or midway along the diagonal from the corner to the vertex.
enum class SignDot { BetweenEnds, OnDiagonal };

// The sign at v with the side ends e1 and e2: the corner e1 + e2 - v, the
// dot where `dot` says, moved (dotDx, dotDy) units.
RightAngleCorners CornersFromSideEnds(Pt v, Pt e1, Pt e2, SignDot dot, double dotDx, double dotDy) {
    const Pt corner = {e1.x + e2.x - v.x, e1.y + e2.y - v.y};
    const Pt mid = dot == SignDot::OnDiagonal ? Pt{(corner.x + v.x) / 2, (corner.y + v.y) / 2}
                                              : Pt{(e1.x + e2.x) / 2, (e1.y + e2.y) / 2};
    return {e1, corner, e2, {mid.x + dotDx * ScaleX, mid.y + dotDy * ScaleY}};
}

// The right-angle sign at v between a line of slope k and its normal, both
// sides `side` units long (the side along k towards the larger x when
// alongLarger, the normal's towards the smaller x), its dot of radius 2.
void SignAtNormal(Pt v, double k, bool alongLarger, double side, SignDot dot, double dotDx, double dotDy) {
    const Pt alongEnd = SideEnd(v, k, side, alongLarger);
    const Pt normalEnd = SideEnd(v, -1 / k, side, false);
    RightAngleSign(CornersFromSideEnds(v, alongEnd, normalEnd, dot, dotDx, dotDy), 2 * Sy());
}

// The arrowhead of problem 1 with its tip at (x, y) on a line of slope k,
// its barbs 16 units back on the smaller- or larger-x side.
void Arrow(double x, double y, double k, bool largerX, double lastDy) {
    double ux, uy, b1x, b1y, b2x, b2y;
    PointAlong5(x, y, k, 16 * ScaleY, largerX, &ux, &uy);
    PointAlong5(ux, uy, -1 / k, 4 * ScaleY, false, &b1x, &b1y);
    PointAlong5(ux, uy, -1 / k, 4 * ScaleY, true, &b2x, &b2y);
    Select(ThinPen(0));
    DrawLine(b1x, b1y, x, y);
    PathTo({b2x, b2y + lastDy * ScaleY});
}
// The fixed arrowheads of problem 2: strokes from the tip to tip + (ax, ay)
// and from tip + (cx, 0) to tip + (bx, by).
void FixedArrow(double x, double y, double ax, double ay, double cx, double bx, double by) {
    Tick({x, y}, 0, 0, ax, ay);
    Tick({x, y}, cx, 0, bx, by);
}
void ArrowDown(double x, double y) { FixedArrow(x, y, 3, 15, 0, 11, 12); }
void ArrowUp(double x, double y) { FixedArrow(x, y, 4, 14, 0, -4, 14); }

// ------------------------------------------------------------- text pages
const TextLine Page1Heading[] = {{430, 150, "Задача:"}};
const TextLine Page1Lines[] = {
    {495, 150, "повернуть  точку  A  вокруг"},
    {430, 173, "фронтали  f  на  заданный  угол."},
};
const TextLine Page2Lines[] = {
    {462, 205, "Заменой  горизонтальной  плоскости"},
    {430, 228, "проекций  фронталь  переводится  в  проеци-"},
    {430, 251, "рующее  положение."},
    {462, 274, "В  новой  системе  плоскостей  новое"},
    {430, 297, "положение  точки  находится  вращением"},
    {430, 320, "вокруг  проецирующей  прямой."},
    {464, 343, "Затем  выполняется  возврат  к  исход-"},
    {430, 366, "ной  системе  плоскостей  проекций."},
};
const TextLine Page3Lines[] = {
    {460, 395, "Непосредственное  вращение  точки"},
    {430, 418, "вокруг  фронтали  было  бы  неудобным,"},
    {430, 441, "так  как  её  горизонтальная  проекция"},
    {432, 464, "перемещалась  бы  при  этом  по  дуге"},
    {430, 487, "эллипса."},
};
const TextLine Page4Heading[] = {{470, 150, "Задача:"}};
const TextLine Page4Lines[] = {
    {535, 150, "повернуть  отрезок  AB  вокруг"},
    {470, 173, "прямой  n  общего  положения."},
    {500, 205, "Двумя  заменами  плоскостей  проек-"},
    {470, 228, "ций  прямая  n  переводится  в  прое-"},
    {468, 251, "цирующее  положение,  и  отрезок  AB"},
    {470, 274, "поворачивается  вокруг  неё  на  угол."},
    {500, 297, "Затем  выполняется  возврат  к"},
    {470, 320, "исходным  плоскостям  проекций."},
    {502, 343, "На  чертеже  отрезок  повёрнут"},
    {470, 366, "на  71  градус  по  часовой  стрелке."},
};
const TextLine Page5Lines[] = {
    {500, 395, "Все  преобразования  выполняются"},
    {470, 418, "обычным  способом."},
    {500, 441, "В  исходных  плоскостях  проекций"},
    {470, 464, "концы  отрезка  перемещаются  по  дугам"},
    {470, 487, "четырёх  различных  эллипсов."},
};

constexpr COLORREF Crimson = 3276950;
// A task: the heading in blue, the rows in black, and a rule under them
// (TaskRule); a crimson page leaves its crimson as the text colour.
const PageDescription Page1 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .setsTextFontHeight = true,
                               .heading = Page1Heading,
                               .headingColour = BlueText};
const PageDescription Page3 = {.height = PageBody, .colour = Crimson, .lines = Page3Lines, .setsTextFontHeight = true};
const PageDescription Page4 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page4Lines,
                               .setsTextFontHeight = true,
                               .heading = Page4Heading,
                               .headingColour = BlueText};
const PageDescription Page5 = {.height = PageBody, .colour = Crimson, .lines = Page5Lines, .setsTextFontHeight = true};
const PageDescription Page2 = {.height = PageBody, .colour = BlackText, .lines = Page2Lines, .setsTextFontHeight = true};
MORLIN_PAGE("5.9", Page1);
MORLIN_PAGE("5.9", Page2);
MORLIN_PAGE("5.9", Page3);
MORLIN_PAGE("5.9", Page4);
MORLIN_PAGE("5.9", Page5);
// The rule at y 198 from x under a task, in ThinPen 4 (left selected).
void TaskRule(double ruleX) {
    Select(ThinPen(4));
    DrawLine(ruleX * ScaleX, 198 * ScaleY, ScreenWidth, 198 * ScaleY);
}

// Problem 2's given data and labels (steps 8 and 17).
void DrawGiven2(double axisEnd) {
    ProjectionAxis(axisEnd * ScaleX);
    Select(ThickPen(4));
    plan.Line(1, 2);
    front.Line(1, 2);
    plan.Line(3, 4);
    front.Line(3, 4);
    for (int i : {3, 4}) GivenCircle(tx[i], ty[i]);
    for (int i : {3, 4}) GivenCircle(tx[i], tz[i]);
    SelectTextColour(BlackText);
    Labels(20, 3, {{tx[1], ty[1], 8, -30, "n'"}, {tx[1], tz[1], 8, 21, "n''"}});
}
void TurnedLabels() {
    Labels(19, 3,
           {{tx[36], tz[36], -22, -9, "A''"}, {tx[38], tz[38], 5, 4, "B''"},
            {tx[36], ty[36], -18, -9, "A'"}, {tx[38], ty[38], 6, -12, "B'"}});
    Labels(14, 0,
           {{tx[36], tz[36], -11, 1, "1"}, {tx[38], tz[38], 15, 14, "1"},
            {tx[36], ty[36], -7, 1, "1"}, {tx[38], ty[38], 16, -2, "1"}});
}

}  // namespace

// Leaves ThinPen 4 selected.
void Text5_9Page1() {
    if (!PrintPage(Page1)) return;
    TaskRule(430);
}
void Text5_9Page2() { PrintPage(Page2); }
void Text5_9Page3() { PrintPage(Page3); }
// Leaves ThinPen 4 selected.
void Text5_9Page4() {
    if (!PrintPage(Page4)) return;
    TaskRule(470);
}
void Text5_9Page5() { PrintPage(Page5); }

namespace {

void Step0() {
    SetCaption("   5.9  Сложные  перемещения");
    OriginY = 360 * ScaleY;
    tx[0] = 200 * ScaleX;
    ty[0] = 420 * ScaleY;
    tz[0] = 260 * ScaleY;
    tx[1] = 80 * ScaleX;
    ty[1] = 470 * ScaleY;
    tz[1] = 300 * ScaleY;
    tx[2] = 250 * ScaleX;
    ty[2] = 470 * ScaleY;
    tz[2] = 160 * ScaleY;
    ProjectionAxis(350 * ScaleX);
    Select(ThickPen(4));
    plan.Line(1, 2);
    front.Line(1, 2);
    RedCircle(tx[0], ty[0]);
    RedCircle(tx[0], tz[0]);
    Text5_9Page1();
    SelectTextColour(BlackText);
    Labels(20, 0, {{7 * ScaleX, 340 * ScaleY, 0, 0, "X"}});
    Labels(20, 3,
           {{tx[0], ty[0], 8, -6, "A'"}, {tx[0], tz[0], 8, -6, "A''"},
            {tx[1], ty[1], 20, 5, "f '"}, {tx[1], tz[1], 20, -12, "f ''"}});
}

void Step1() {
    SlopeF = front.Slope(1, 2);
    tx[3] = tx[2] + 40 * ScaleX;
    tz[3] = tz[2] + 40 * ScaleX * SlopeF;
    tx[4] = tx[3] - 70 * ScaleX;
    tz[4] = tz[3] - (tx[4] - tx[3]) / SlopeF;
    tx[5] = tx[3] + 70 * ScaleX;
    tz[5] = tz[3] - (tx[5] - tx[3]) / SlopeF;
    front.Line(ThinPen(0), 4, 5);
    LabelBar({tx[4], tz[4]}, 14, 30, -7);
    front.Labels(20, 0, 0, {{4, 15, -7, "X"}});
    Text5_9Page2();
}

void Step2() {
    AlongSlopeInto(6, tx[3], tz[3], SlopeF, ty[1] - OriginY, true);
    const double tickY = (ty[1] + OriginY) / 2;
    const double m2x = (tx[3] + tx[6]) / 2, m2y = (tz[3] + ty[6]) / 2;
    Select(ThickPen(10));
    front.Line(2, 3);
    DrawLine(tx[1], tz[1], tx[1], OriginY);
    Select(ThickPen(13));
    DrawLine(tx[1], OriginY, tx[1], ty[1]);
    DrawLine(tx[3], tz[3], tx[6], ty[6]);
    Tick({tx[1], tickY}, -9, -2, 9, 2);
    Tick({m2x, m2y}, -9, -4, 9, 4);
    Dots(ThinPen(4), ColorBrush(4), {plan.At(6)}, FloatScaled{3});
    SignAtNormal({tx[3], tz[3]}, SlopeF, false, 13, SignDot::BetweenEnds, 0, 1);
    LabelBar({tx[6], ty[6]}, -8, 10, -30);
    plan.Labels(20, 0, 3, {{6, -7, -29, "f '"}});
}

void Step3() {
    front.Meet(7, 0, SlopeF, 3, -1 / SlopeF);
    AlongSlopeInto(8, tx[7], tz[7], SlopeF, ty[0] - OriginY, true);
    const double tx30 = 0.4 * tx[0] + 0.6 * tx[7], tz30 = 0.4 * tz[0] + 0.6 * tz[7];
    const double tickY = (ty[0] + OriginY) / 2;
    const double m3x = (tx[7] + tx[8]) / 2, m3y = (tz[7] + ty[8]) / 2;
    Select(ThickPen(10));
    front.Line(0, 7);
    DrawLine(tx[0], tz[0], tx[0], OriginY);
    Arrow(tx30, tz30, SlopeF, false, 1);
    Select(ThickPen(13));
    DrawLine(tx[0], OriginY, tx[0], ty[0]);
    DrawLine(tx[7], tz[7], tx[8], ty[8]);
    Tick({tx[0], tickY}, -9, 1, 9, 5);
    Tick({tx[0], tickY}, -9, -5, 9, -1);
    Tick({m3x, m3y}, -6, -6, 12, 2);
    Tick({m3x, m3y}, -12, -2, 6, 6);
    RedCircle(tx[8], ty[8]);
    RedCircle(tx[0], ty[0]);
    RedCircle(tx[0], tz[0]);
    LabelBar({tx[8], ty[8]}, 0, 15, 6);
    plan.Labels(20, 0, 3, {{8, -2, 5, "A'"}});
}

void Step4() {
    const double slopeToA = plan.Slope(6, 8);
    const double radius = Distance({tx[6], ty[6]}, {tx[8], ty[8]});
    const double angle = -Pi / 9;
    tx[9] = tx[6] + radius * std::cos(angle);
    ty[9] = ty[6] + radius * std::sin(angle);
    const double slopeTurned = plan.Slope(6, 9);
    front.Set(10, Meet({tx[0], tz[0]}, -1 / SlopeF, {tx[9], ty[9]}, SlopeF));
    front.Set(11, Meet({tx[9], ty[9]}, SlopeF, {tx[3], tz[3]}, -1 / SlopeF));
    front.Meet(40, 10, -1 / SlopeF, 1, SlopeF);
    PointAlong5(tx[40], tz[40], -1 / SlopeF, radius, false, &tx[41], &tz[41]);
    Select(ThickPen(6));
    DrawCircleArcBetweenSlopes(tx[6], ty[6], radius, slopeToA, slopeTurned, SecondToFirst);
    Select(ThinPen(9));
    DrawCircleArcBetweenSlopes(tx[6], ty[6], 20 * ScaleY, slopeToA, slopeTurned, SecondToFirst);
    plan.Line(6, 8);
    plan.Line(6, 9);
    RedCircle(tx[9], ty[9]);
    RedCircle(tx[8], ty[8]);
    Dots(ThinPen(4), ColorBrush(4), {plan.At(6)}, FloatScaled{3});
    LabelBar({tx[9], ty[9]}, 11, 26, -10);
    plan.Labels(20, 0, 3, {{9, 9, -11, "A'"}});
    plan.Labels(14, 0, 0, {{9, 21, -1, "1"}});
    SelectTextColour(RedText);
    plan.Labels(23, 1, 0, {{6, 17, 10, "j"}});
}

void Step5() {
    SignAtNormal({tx[40], tz[40]}, SlopeF, true, 13, SignDot::OnDiagonal, 0, 0);
    Line(ThickPen(10), tx[10], tz[10], tx[9], ty[9]);
    front.Line(ThickPen(6), 41, 0);
    RedCircle(tx[9], ty[9]);
    RedCircle(tx[10], tz[10]);
    RedCircle(tx[0], tz[0]);
    Arrow(0.4 * tx[10] + 0.6 * tx[11], 0.4 * tz[10] + 0.6 * tz[11], SlopeF, true, 0);
    SelectTextColour(BlackText);
    front.Labels(20, 0, 3, {{10, -26, -8, "A''"}});
    front.Labels(14, 0, 0, {{10, -14, 2, "1"}});
}

void Step6() {
    const double depth = Distance({tx[9], ty[9]}, {tx[11], tz[11]});
    ty[10] = OriginY + depth;
    const double tickY = (ty[10] + OriginY) / 2;
    const double m6x = 0.25 * tx[9] + 0.75 * tx[11], m6y = 0.25 * ty[9] + 0.75 * tz[11];
    Line(EmeraldPen, tx[10], tz[10], tx[10], OriginY);
    Line(ThickPen(14), tx[9], ty[9], tx[11], tz[11]);
    Select(ThickPen(13));
    DrawLine(tx[10], OriginY, tx[10], ty[10]);
    DrawLine(tx[9], ty[9], tx[11], tz[11]);
    for (double d : {3.0, -2.0, -7.0}) Tick({tx[10], tickY}, -9, d, 9, d + 4);
    Tick({m6x, m6y}, -6, -6, 12, 2);
    Tick({m6x, m6y}, -12, -2, 6, 6);
    Tick({m6x, m6y}, -18, 2, 0, 10);
    RedCircle(tx[10], ty[10]);
    RedCircle(tx[10], tz[10]);
    RedCircle(tx[9], ty[9]);
    plan.Labels(20, 0, 3, {{10, 9, -11, "A'"}});
    plan.Labels(14, 0, 0, {{10, 21, -1, "1"}});
}

void Step8() {
    OriginY = 190 * ScaleY;
    const double data[4][3] = {{65, 345, 20}, {210, 275, 130}, {80, 255, 94}, {140, 275, 165}};
    for (int i = 0; i < 4; ++i) {
        tx[1 + i] = data[i][0] * ScaleX;
        ty[1 + i] = data[i][1] * ScaleY;
        tz[1 + i] = data[i][2] * ScaleY;
    }
    ClearScreen();
    DrawGiven2(250);
    Labels(19, 3,
           {{tx[3], ty[3], 6, -18, "A'"}, {tx[4], ty[4], -14, 2, "B'"},
            {tx[3], tz[3], -5, -20, "A''"}, {tx[4], tz[4], 0, -22, "B''"}});
    Labels(20, 0, {{7 * ScaleX, 168 * ScaleY, 0, 0, "X"}});
    Text5_9Page4();
}

void Step9() {
    SlopeX1 = plan.Slope(1, 2);
    tx[6] = tx[1] - 20 * ScaleY;
    ty[6] = ty[1] + 60 * ScaleY;
    tx[7] = tx[2] + 30 * ScaleX;
    ty[7] = ty[6] + (tx[7] - tx[6]) * SlopeX1;
    plan.Line(ThinPen(0), 6, 7);
    LabelBar({tx[6], ty[6]}, -5, 8, -26);
    plan.Labels(20, 0, 0, {{6, -5, -26, "X"}});
}

void Step10() {
    for (int i = 1; i <= 4; ++i) {
        plan.Meet(10 + i, i, -1 / SlopeX1, 6, SlopeX1);
        AlongSlopeInto(15 + i, tx[10 + i], ty[10 + i], -1 / SlopeX1, OriginY - tz[i], true);
        Select(ThinPen(2));
        DrawLine(tx[i], ty[i], tx[i], OriginY);
        plan.Line(i, 10 + i);
        Select(ThinPen(13));
        plan.Line(10 + i, 15 + i);
        DrawLine(tx[i], OriginY, tx[i], tz[i]);
    }
    Select(ThickPen(4));
    plan.Line(16, 17);
    plan.Line(18, 19);
    for (int i : {3, 4}) GivenCircle(tx[i], ty[i]);
    for (int i : {3, 4}) GivenCircle(tx[i], tz[i]);
    for (int i : {18, 19}) GivenCircle(tx[i], ty[i]);
    LabelBar({tx[16], ty[16]}, 12, 30, -6);
    LabelBar({tx[19], ty[19]}, -26, -10, -6);
    LabelBar({tx[18], ty[18]}, -13, 3, 6);
    plan.Labels(20, 0, 3, {{16, 12, -6, "n''"}});
    plan.Labels(19, 0, 3, {{18, -15, 6, "A''"}, {19, -26, -6, "B''"}});
}

void Step11() {
    SlopeN1 = plan.Slope(16, 17);
    tx[21] = tx[17] + 60 * ScaleX;
    ty[21] = ty[16] + (tx[21] - tx[16]) * SlopeN1;
    AlongSlopeInto(22, tx[21], ty[21], -1 / SlopeN1, 90 * ScaleY, false);
    AlongSlopeInto(23, tx[21], ty[21], -1 / SlopeN1, 90 * ScaleY, true);
    plan.Line(ThinPen(0), 22, 23);
    LabelBar({tx[23], ty[23]}, -2, 11, -25);
    LabelBar({tx[23], ty[23]}, -2, 11, -28);
    plan.Labels(20, 0, 0, {{23, -2, -25, "X"}});
}

void Step12() {
    plan.Meet(24, 18, SlopeN1, 22, -1 / SlopeN1);
    plan.Meet(25, 19, SlopeN1, 22, -1 / SlopeN1);
    AlongSlopeInto(26, tx[24], ty[24], SlopeN1, Distance({tx[3], ty[3]}, {tx[13], ty[13]}), true);
    AlongSlopeInto(27, tx[25], ty[25], SlopeN1, Distance({tx[4], ty[4]}, {tx[14], ty[14]}), true);
    AlongSlopeInto(28, tx[21], ty[21], SlopeN1, Distance({tx[1], ty[1]}, {tx[11], ty[11]}), true);
    Select(EmeraldPen);
    plan.Line(18, 24);
    plan.Line(19, 25);
    plan.Line(17, 21);
    Select(ThinPen(9));
    plan.Line(24, 26);
    plan.Line(25, 27);
    plan.Line(21, 28);
    for (int i = 1; i <= 4; ++i) plan.Line(i, 10 + i);
    Dots(ThinPen(4), ColorBrush(4), {{tx[28] + ScaleX, ty[28]}}, FloatScaled{3});
    plan.Line(ThickPen(4), 26, 27);
    for (int i : {26, 27, 18, 19}) GivenCircle(tx[i], ty[i]);
    for (double dy : {-5.0, -8.0}) LabelBar({tx[28], ty[28]}, -21, -10, dy);
    for (double dy : {-19.0, -22.0}) LabelBar({tx[26], ty[26]}, -1, 11, dy);
    for (double dy : {-21.0, -24.0}) LabelBar({tx[27], ty[27]}, -1, 11, dy);
    plan.Labels(20, 0, 3, {{28, -21, -6, "n'"}});
    plan.Labels(19, 0, 3, {{26, -3, -20, "A'"}, {27, -3, -22, "B'"}});
}

void Step13() {
    const double angle = Radians(-71);
    const double c = std::cos(angle), s = std::sin(angle);
    for (int k = 0; k < 2; ++k) {
        const double dx = tx[26 + k] - tx[28], dy = ty[26 + k] - ty[28];
        tx[29 + k] = tx[28] + dx * c + dy * s;
        ty[29 + k] = ty[28] - dx * s + dy * c;
    }
    const double slopeA = plan.Slope(28, 26);
    const double slopeB = plan.Slope(28, 27);
    const double slopeATurned = plan.Slope(28, 29);
    const double slopeBTurned = plan.Slope(28, 30);
    plan.Meet(31, 18, -1 / SlopeN1, 29, SlopeN1);
    plan.Meet(32, 19, -1 / SlopeN1, 30, SlopeN1);
    tx[33] = (tx[26] + tx[27]) / 2;
    ty[33] = (ty[26] + ty[27]) / 2;
    tx[34] = (tx[29] + tx[30]) / 2;
    ty[34] = (ty[29] + ty[30]) / 2;
    tx[35] = 0.5 * tx[31] + 0.5 * tx[29];
    ty[35] = 0.5 * ty[31] + 0.5 * ty[29];
    tx[36] = 0.65 * tx[32] + 0.35 * tx[30];
    ty[36] = 0.65 * ty[32] + 0.35 * ty[30];
    plan.Meet(37, 18, -1 / SlopeN1, 16, SlopeN1);
    plan.Meet(41, 19, -1 / SlopeN1, 16, SlopeN1);
    plan.Line(ThickPen(6), 29, 30);
    Select(ThinPen(9));
    DrawCircleArcBetweenSlopes(tx[28], ty[28], 20 * ScaleY, slopeATurned, slopeA, FirstToFirst);
    DrawCircleArcBetweenSlopes(tx[28], ty[28], 26 * ScaleY, slopeBTurned, slopeB, FirstToSecond);
    for (int i : {26, 27, 29, 30}) plan.Line(28, i);
    Tick({tx[28], ty[28]}, -5, -26, -5, -110);
    PathTo({tx[28] - 25 * ScaleX, ty[28] - 110 * ScaleY});
    TurnedCircle(tx[29], ty[29]);
    TurnedCircle(tx[30], ty[30]);
    GivenCircle(tx[26], ty[26]);
    GivenCircle(tx[27], ty[27]);
    Dots(ThinPen(4), ColorBrush(4), {{tx[28] + ScaleX, ty[28]}}, FloatScaled{3});
    Select(ThinPen(0));
    Tick({tx[33], ty[33]}, -7, -4, 7, 4);
    Tick({tx[34], ty[34]}, -8, 2, 9, -2);
    for (double dy : {-19.0, -22.0}) LabelBar({tx[29], ty[29]}, 4, 17, dy);
    for (double dy : {-20.0, -23.0}) LabelBar({tx[30], ty[30]}, 1, 15, dy);
    plan.Labels(19, 0, 3, {{29, 2, -19, "A'"}, {30, -1, -20, "B'"}});
    plan.Labels(14, 0, 0, {{29, 13, -9, "1"}, {30, 9, -10, "1"}});
    SelectTextColour(RedText);
    plan.Labels(21, 1, 3, {{28, -20, -135, "j"}});
}

void Step14() {
    plan.Line(ThickPen(6), 31, 32);
    Select(EmeraldPen);
    plan.Line(29, 31);
    plan.Line(30, 32);
    FixedArrow(tx[35], ty[35], 3, -13, 1, 10, -9);
    FixedArrow(tx[36], ty[36], 3, -13, 1, 10, -9);
    plan.Line(29, 30);
    Select(ThinPen(9));
    plan.Line(31, 18);
    plan.Line(32, 19);
    for (int i : {31, 32, 29, 30}) TurnedCircle(tx[i], ty[i]);
    SignAtNormal({tx[37], ty[37]}, SlopeN1, false, 11, SignDot::BetweenEnds, 1, 0);
    SignAtNormal({tx[41], ty[41]}, SlopeN1, false, 11, SignDot::BetweenEnds, 0, 0);
    LabelBar({tx[31], ty[31]}, 14, 30, -8);
    LabelBar({tx[32], ty[32]}, 11, 28, -7);
    SelectTextColour(BlackText);
    plan.Labels(19, 0, 3, {{31, 12, -8, "A''"}, {32, 10, -7, "B''"}});
    plan.Labels(14, 0, 0, {{31, 23, 2, "1"}, {32, 20, 3, "1"}});
}

void Step15() {
    plan.Meet(33, 29, SlopeN1, 22, -1 / SlopeN1);
    const double lengthA1 = Distance({tx[29], ty[29]}, {tx[33], ty[33]});
    plan.Meet(35, 31, -1 / SlopeX1, 6, SlopeX1);
    const double heightA = Distance({tx[31], ty[31]}, {tx[35], ty[35]});
    AlongSlopeInto(36, tx[35], ty[35], -1 / SlopeX1, lengthA1, false);
    tz[36] = OriginY - heightA;
    plan.Meet(34, 30, SlopeN1, 22, -1 / SlopeN1);
    const double lengthB1 = Distance({tx[30], ty[30]}, {tx[34], ty[34]});
    plan.Meet(37, 32, -1 / SlopeX1, 6, SlopeX1);
    const double heightB = Distance({tx[32], ty[32]}, {tx[37], ty[37]});
    AlongSlopeInto(38, tx[37], ty[37], -1 / SlopeX1, lengthB1, false);
    tz[38] = OriginY - heightB;
    tx[39] = 0.43 * tx[31] + 0.57 * tx[35];
    ty[39] = 0.43 * ty[31] + 0.57 * ty[35];
    tx[40] = 0.5 * tx[32] + 0.5 * tx[37];
    ty[40] = 0.5 * ty[32] + 0.5 * ty[37];
    Select(ThinPen(2));
    plan.Line(35, 31);
    plan.Line(37, 32);
    ArrowDown(tx[39], ty[39]);
    ArrowDown(tx[40], ty[40]);
    Select(ThinPen(1));
    plan.Line(30, 34);
    plan.Line(29, 33);
    plan.Line(35, 36);
    plan.Line(37, 38);
    plan.Line(ThickPen(6), 36, 38);
    for (int i : {36, 38, 31, 32}) TurnedCircle(tx[i], ty[i]);
    plan.Labels(19, 0, 3, {{36, -18, -9, "A'"}, {38, 6, -12, "B'"}});
    plan.Labels(14, 0, 0, {{36, -7, 1, "1"}, {38, 16, -2, "1"}});
}

void Step16() {
    tz[39] = 0.5 * OriginY + 0.5 * tz[36];
    tz[40] = 0.6 * OriginY + 0.4 * tz[38];
    Select(EmeraldPen);
    DrawLine(tx[36], ty[36], tx[36], OriginY);
    DrawLine(tx[38], ty[38], tx[38], OriginY);
    Select(ThinPen(13));
    DrawLine(tx[36], OriginY, tx[36], tz[36]);
    DrawLine(tx[38], OriginY, tx[38], tz[38]);
    plan.Line(35, 31);
    plan.Line(37, 32);
    ArrowDown(tx[39], ty[39]);
    ArrowDown(tx[40], ty[40]);
    ArrowUp(tx[36], tz[39]);
    ArrowUp(tx[38], tz[40]);
    front.Line(ThickPen(6), 36, 38);
    for (int i : {36, 38}) TurnedCircle(tx[i], ty[i]);
    for (int i : {36, 38}) TurnedCircle(tx[i], tz[i]);
    front.Labels(19, 0, 3, {{36, -22, -9, "A''"}, {38, 5, 4, "B''"}});
    front.Labels(14, 0, 0, {{36, -11, 1, "1"}, {38, 15, 14, "1"}});
}

void Step17() {
    // The area of the construction, left of design x 440 (the right
    // part keeps the text of step 8).
    WhiteRectPx(0, 0, 440 * ScaleX, ScreenHeight);
    DrawGiven2(300);
    Select(ThickPen(6));
    front.Line(36, 38);
    plan.Line(36, 38);
    for (int i : {36, 38}) TurnedCircle(tx[i], ty[i]);
    for (int i : {36, 38}) TurnedCircle(tx[i], tz[i]);
    TurnedLabels();
    Labels(19, 3,
           {{tx[3], ty[3], 6, -18, "A'"}, {tx[4], ty[4], -14, 1, "B'"},
            {tx[3], tz[3], -5, -20, "A''"}, {tx[4], tz[4], 0, -22, "B''"}});
    Text5_9Page5();
}

const StepRoutine Steps[] = {Step0, Step1, Step2, Step3, Step4, Step5, Step6, Text5_9Page3, Step8, Step9,
                              Step10, Step11, Step12, Step13, Step14, Step15, Step16, Step17};

}  // namespace

void Illustration5_9() { RunStep(Steps); }
