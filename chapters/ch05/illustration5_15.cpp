// Illustration 5.15: a plane W parallel to a plane S (given by its traces)
// at a given distance d.  A new frontal plane perpendicular to h'0 makes S
// projecting; the image of W is the parallel line at distance d, which
// meets X1 in a point D of W's horizontal trace, and W's traces are drawn
// parallel to those of S.  The last step shows the result alone.
#include "chapters/ch05/ch05.h"
#include "kit/drawing.h"

namespace ill5_15 {
double DistanceD;
}  // namespace ill5_15

using namespace ill5_15;

namespace {

const Drawing plan(DevicePixels, tx, ty), front(DevicePixels, tx, tz);

// The slopes of S's frontal trace f0'' and horizontal trace h0' (the axis
// X1 runs perpendicular to it) and of S's edge view in the new frontal view.
double SlopeF0, SlopeH0, SlopeEdge;

// The trace names: a frontal one ("f ''", "0" and the plane) about the end
// of the trace, a horizontal one about its end on h'0.
void FrontalName(double x, double y, const char* plane) {
    DrawTracePieces(x, y, {"f ''", -50, -25, plane, -25, -28, -42, -13}, 22, 24, 15);
}
void HorizontalName(double x, double y, const char* plane) {
    DrawTracePieces(x, y, {"h'", -45, -85, plane, -22, -88, -33, -75}, 22, 24, 15);
}

// Axis, traces of S, the segment d with its end ticks and their labels.
void DrawGiven() {
    ProjectionAxis(410 * ScaleX);
    Select(ThickPen(4));
    DrawLine(tx[1], tz[1], tx[0], OriginY);
    PathTo({tx[2], ty[2]});
    Select(ThickPen(6));
    DrawLine(tx[3], tz[3], tx[4], tz[3]);
    DrawLine(tx[3], 25 * ScaleY, tx[3], 36 * ScaleY);
    DrawLine(tx[4], 25 * ScaleY, tx[4], 36 * ScaleY);
    FrontalName(tx[1], tz[1], "(S)");
    HorizontalName(tx[2], ty[2], "(S)");
    Labels(21, 0, 0, {{7 * ScaleX, 208 * ScaleY, 0, 0, "X"}});
    Labels(22, 0, 3, {{90 * ScaleX, 37 * ScaleY, 0, 0, "d"}});
}

// The right-angle mark at (x, y) between the slopes k and -1/k, all three
// points on the smaller-x side; ThinPen 0 and a black dot.
RightAngleCorners CornersInto30(double x, double y, double k) {
    PointAlong5(x, y, k, 13 * ScaleY, false, &tx[30], &ty[30]);
    PointAlong5(x, y, -1 / k, 13 * ScaleY, false, &tx[31], &ty[31]);
    PointAlong5(tx[31], ty[31], k, 13 * ScaleY, false, &tx[32], &ty[32]);
    return {plan.At(30), plan.At(32), plan.At(31), {(x + tx[32]) / 2, (y + ty[32]) / 2}};
}

const TextLine Page1Lines[] = {
    {510, 30, "Построить  плоскость,  парал-"},
    {440, 53, "лельную  заданной  и  удалённую  от"},
    {440, 76, "неё  на  заданное  расстояние  d."},
};
const TextLine Page1Heading[] = {{440, 30, "Задача:"}};

const TextLine Page2Lines[] = {
    {470, 107, "Заданную  плоскость  переводим  в"},
    {440, 130, "проецирующее  положение,  выбирая"},
    {440, 153, "новую  ось  перпендикулярно  следу."},
    {470, 176, "С  помощью  точки  L  находим  след"},
    {440, 199, "плоскости  на  новой  плоскости  проекций."},
    {470, 222, "На  этой  плоскости  след  искомой"},
    {440, 245, "плоскости  отстоит  от  следа  заданной"},
    {440, 268, "на  расстояние  d;  так  находим  точку  D"},
    {440, 291, "горизонтального  следа  искомой  плоскости."},
    {470, 314, "Остальное  ясно  из  построения."},
};

// The task: the heading in blue, the lines in black, a rule under them.
const PageDescription Page1 = {.height = TwoLevelHeight(21.5, 20.5),
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .setsTextFontHeight = true,
                               .heading = Page1Heading,
                               .headingColour = BlueText};
MORLIN_PAGE("5.15", Page1);
const PageDescription Page2 = {.height = PageBody, .colour = BlackText, .lines = Page2Lines, .setsTextFontHeight = true};
MORLIN_PAGE("5.15", Page2);

}  // namespace

void Text5_15Page1() {
    if (!PrintPage(Page1)) return;
    Select(ThinPen(4));
    DrawLine(435 * ScaleX, 100 * ScaleY, ScreenWidth, 100 * ScaleY);
}

void Text5_15Page2() { PrintPage(Page2); }

namespace {

void Step0() {
    SetCaption("   5.15  Плоскость,  удаленная  от  заданной  на  расстояние  d");
    OriginY = 230 * ScaleY;
    tx[0] = 160 * ScaleX;
    tx[1] = 390 * ScaleX;
    tz[1] = 50 * ScaleY;
    tx[2] = 300 * ScaleX;
    ty[2] = 410 * ScaleY;
    DistanceD = 70 * ScaleX;
    tx[3] = 60 * ScaleX;
    tx[4] = tx[3] + DistanceD;
    tz[3] = 30 * ScaleY;
    SlopeF0 = (tz[1] - OriginY) / (tx[1] - tx[0]);
    SlopeH0 = (ty[2] - OriginY) / (tx[2] - tx[0]);
    SelectTextColour(BlackText);
    DrawGiven();
    Text5_15Page1();
}

void Step1() {
    tx[5] = tx[0] + 100 * ScaleX;
    tz[5] = LineYAt(tx[0], OriginY, SlopeF0, tx[5]);
    tx[6] = tx[2] + 120 * ScaleX;
    ty[6] = LineYAt(tx[2], ty[2], -1 / SlopeH0, tx[6]);
    tx[7] = tx[2] - 120 * ScaleX;
    ty[7] = LineYAt(tx[2], ty[2], -1 / SlopeH0, tx[7]);
    Select(ThinPen(0));
    Select(ColorBrush(0));
    plan.Line(6, 7);
    RightAngleSign(CornersInto30(tx[2], ty[2], SlopeH0), Sy(2));
    plan.Labels(21, 0, 0, {{7, -25, -3, "X"}});
    plan.Labels(15, 0, 0, {{7, -9, 6, "1"}});
    Text5_15Page2();
}

void Step2() {
    Line(ThinPen(10), tx[5], tz[5], tx[5], OriginY);
    Dots(ThinPen(9), ColorBrush(9), {{tx[5], tz[5] + 1}}, FloatScaled{3});
    Dots(ThinPen(9), ColorBrush(9), {{tx[5], OriginY}}, FloatScaled{3});
    Labels(20, 0, 3, {{tx[5], tz[5], -10, -24, "L''"}, {tx[5], OriginY, 8, -22, "L'"}});
}

void Step3() {
    plan.Set(8, Meet({tx[2], ty[2]}, -1 / SlopeH0, {tx[5], OriginY}, SlopeH0));
    PointAlong5(tx[8], ty[8], SlopeH0, OriginY - tz[5], true, &tx[9], &ty[9]);
    Line(ThinPen(10), tx[5], OriginY, tx[8], ty[8]);
    Select(ThickPen(2));
    DrawLine(tx[5], OriginY, tx[5], tz[5]);
    plan.Line(8, 9);
    Select(ThinPen(0));
    const double mx = (tx[8] + tx[9]) / 2, my = (ty[8] + ty[9]) / 2;
    DrawLine(mx - 8 * ScaleX, my + 4 * ScaleY, mx + 8 * ScaleX, my - 4 * ScaleY);
    tz[21] = (OriginY + tz[5]) / 2;
    DrawLine(tx[5] - 8 * ScaleX, tz[21] + 3 * ScaleY, tx[5] + 8 * ScaleX, tz[21] - 3 * ScaleY);
    Dots(ThinPen(9), ColorBrush(9), {front.At(5)}, FloatScaled{3});
    Dots(ThinPen(9), ColorBrush(9), {{tx[5], OriginY}}, FloatScaled{3});
    Dots(ThinPen(9), ColorBrush(9), {plan.At(9)}, FloatScaled{3});
    plan.Labels(20, 0, 3, {{9, -10, 5, "L''"}});
    plan.Labels(16, 0, 0, {{9, 2, 14, "1"}});
}

void Step4() {
    SlopeEdge = plan.Slope(2, 9);
    tx[10] = tx[2] + 230 * ScaleX;
    ty[10] = LineYAt(tx[2], ty[2], SlopeEdge, tx[10]);
    plan.Line(ThickPen(4), 2, 10);
    Dots(ThinPen(9), ColorBrush(9), {plan.At(9)}, FloatScaled{3});
    Line(ThinPen(0), tx[10] - 20 * ScaleX, ty[10] + 10 * ScaleY, tx[10], ty[10] + 10 * ScaleY);
    DrawTracePieces(tx[10], ty[10], {"f ''", -20, 10, "(S)", 5, 7, -12, 22}, 22, 24, 15);
}

void Step5() {
    tx[11] = 0.8 * tx[2] + 0.2 * tx[10];
    ty[11] = 0.8 * ty[2] + 0.2 * ty[10];
    PointAlong5(tx[11], ty[11], -1 / SlopeEdge, DistanceD, false, &tx[12], &ty[12]);
    tx[13] = tx[10] + tx[12] - tx[11];
    ty[13] = ty[10] + ty[12] - ty[11];
    plan.Meet(14, 2, -1 / SlopeH0, 13, SlopeEdge);
    RightAngleSign(CornersInto30(tx[11], ty[11], SlopeEdge), Sy(2));
    plan.Line(ThickPen(4), 13, 14);
    plan.Line(ThickPen(6), 11, 12);
    Line(ThinPen(0), tx[13] - 20 * ScaleX, ty[13] + 8 * ScaleY, tx[13], ty[13] + 8 * ScaleY);
    plan.Labels(22, 0, 3, {{11, 5, 25, "d"}});
    DrawTracePieces(tx[13], ty[13], {"f ''", -20, 8, "(W)", 5, 5, -12, 20}, 22, 24, 15);
}

void Step6() {
    Dots(ThinPen(9), ColorBrush(9), {plan.At(14)}, FloatScaled{3});
    plan.Labels(21, 0, 3, {{14, -2, 3, "D"}});
}

void Step7() {
    tx[15] = tx[14] + (OriginY - ty[14]) / SlopeH0;
    ty[15] = OriginY;
    plan.Line(ThickPen(4), 14, 15);
    Dots(ThinPen(9), ColorBrush(9), {plan.At(14)}, FloatScaled{3});
    HorizontalName(tx[14], ty[14], "(W)");
}

void Step8() {
    tx[16] = tx[15] + 250 * ScaleX;
    tz[16] = LineYAt(tx[15], OriginY, SlopeF0, tx[16]);
    Line(ThickPen(4), tx[15], OriginY, tx[16], tz[16]);
    FrontalName(tx[16], tz[16], "(W)");
}

void Step9() {
    WhiteRectPx(0, 0, 400 * ScaleX, ScreenHeight);
    WhiteRectPx(0, 300 * ScaleY, ScreenWidth, ScreenHeight);
    DrawGiven();
    Select(ThickPen(4));
    DrawLine(tx[15], OriginY, tx[16], tz[16]);
    DrawLine(tx[14], ty[14], tx[15], OriginY);
    HorizontalName(tx[14], ty[14], "(W)");
    FrontalName(tx[16], tz[16], "(W)");
    Text5_15Page1();
    Text5_15Page2();
}

const StepRoutine Steps[] = {Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7, Step8, Step9};

}  // namespace

void Illustration5_15() { RunStep(Steps); }
