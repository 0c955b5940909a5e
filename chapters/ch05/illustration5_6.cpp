// Illustration 5.6: the method of coincidence.  A plane given by its traces
// is turned about its horizontal trace into the horizontal plane: first the
// coincided frontal trace is found from one point A (the radius of rotation
// by the right-triangle method, then more simply by an arc about X), then a
// point A of the plane is brought down with a horizontal line h.
#include "chapters/ch05/ch05.h"
#include "kit/drawing.h"

#include <cmath>

namespace {

constexpr COLORREF BrightBlueText = 15073280;   // (0, 0, 230)

constexpr COLORREF DarkBlueText = 10485760;   // (0, 0, 160)

const Drawing plan(DevicePixels, tx, ty), front(DevicePixels, tx, tz);

// The slopes of the plane's frontal trace f0'' and horizontal trace h0', and
// of the turned frontal trace; the radius of the arc about X that turns it.
double SlopeF0, SlopeH0, SlopeF0Turned, ArcRadius;

// The right-angle sign at V = (vx, vy): P1 along h0' (slope SlopeH0) and P2
// along its perpendicular, 13 units from V, each the smaller-x point or the
// larger; corner P1 + P2 - V; the dot one unit right of their midpoint.
RightAngleCorners CornersOnH0(double vx, double vy, bool p1Larger, bool p2Larger, int first) {
    PointAlong5(vx, vy, SlopeH0, 13 * ScaleY, p1Larger, &tx[first], &ty[first]);
    PointAlong5(vx, vy, -1 / SlopeH0, 13 * ScaleY, p2Larger, &tx[first + 1], &ty[first + 1]);
    tx[first + 2] = tx[first] + tx[first + 1] - vx;
    ty[first + 2] = ty[first] + ty[first + 1] - vy;
    tx[first + 3] = (tx[first] + tx[first + 1]) / 2 + ScaleX;
    ty[first + 3] = (ty[first] + ty[first + 1]) / 2;
    return {plan.At(first), plan.At(first + 2), plan.At(first + 1), plan.At(first + 3)};
}

// The axis and both traces with their names; the index "0" of f''0 stands
// subDx units left of the trace's end.
void DrawTraces(double subDx) {
    ProjectionAxis(410 * ScaleX);
    Select(ThickPen(4));
    DrawLine(tx[1], tz[1], tx[0], OriginY);
    PathTo({tx[2], ty[2]});
    Labels(21, 0, 3, {{tx[1], tz[1], -40, -7, "f ''"}, {tx[2], ty[2], -35, -12, "h'"}});
    Labels(15, 0, 0, {{tx[1], tz[1], subDx, 3, "0"}, {tx[2], ty[2], -22, -1, "0"}});
    Labels(21, 0, 0, {{10 * ScaleX, OriginY, 0, -22, "X"}});
}

// The red signs "~" over the equal segments XA'' and XA.
void EqualSigns() {
    SelectTextColour(RedText);
    SelectFont(-300, Trunc(40 * ScaleY), 0, 0);
    TextAt(Trunc(tx[26]), Trunc(tz[26]), "~");
    TextAt(Trunc(tx[25]), Trunc(ty[25]), "~");
    ReleaseFont();
}

const TextLine Page1Heading[] = {{468, 25, "Совмещение"}};
const TextLine Page1Lines[] = {
    {577, 25, "является  частным  случаем"},
    {440, 48, "вращения  вокруг  фронтали  или  гори-"},
    {440, 71, "зонтали:  плоскость  вращают  вокруг"},
    {440, 94, "её  следа  до  совмещения  с  плоскостью"},
    {440, 117, "проекций."},
    {470, 140, "След,  вокруг  которого  вращают"},
    {440, 163, "плоскость,  остаётся  неподвижным,"},
    {440, 186, "поэтому  достаточно  найти  совмещён-"},
    {440, 209, "ное  положение  ещё  одной  точки"},
    {440, 232, "плоскости."},
    {470, 255, "Удобно  взять  точку  другого  следа"},
    {440, 278, "плоскости:  тогда  одновременно  по-"},
    {440, 301, "лучаем  и  совмещённое  положение"},
    {440, 324, "этого  следа,  который  проходит"},
    {440, 347, "через  точку  X."},
};
const TextLine Page2Lines[] = {
    {470, 370, "Совмещённое  положение  точки  и"},
    {440, 393, "следа  можно  найти  и  без  центра  и"},
    {440, 416, "радиуса  вращения,  так  как  отрезки"},
    {440, 439, "следа  при  совмещении  сохраняют"},
    {440, 462, "свою  длину."},
};
const TextLine Page3Lines[] = {
    {470, 485, "Совмещённые  положения  любых"},
    {440, 508, "точек  находят  с  помощью  линий"},
    {440, 531, "уровня  плоскости."},
};

// The heading in blue, the lines in black.
const PageDescription Page1 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .setsTextFontHeight = true,
                               .heading = Page1Heading,
                               .headingColour = BlueText};
// Page 2 leaves its dark blue as the text colour, page 3 its blue.
const PageDescription Page2 = {.height = PageBody, .colour = DarkBlueText, .lines = Page2Lines, .setsTextFontHeight = true};
const PageDescription Page3 = {.height = PageBody, .colour = BrightBlueText, .lines = Page3Lines, .setsTextFontHeight = true};
MORLIN_PAGE("5.6", Page1);
MORLIN_PAGE("5.6", Page2);
MORLIN_PAGE("5.6", Page3);

}  // namespace

void Text5_6Page1() { PrintPage(Page1); }

void Text5_6Page2() { PrintPage(Page2); }

void Text5_6Page3() { PrintPage(Page3); }

namespace {

void Step0() {
    SetCaption("   5.6  Способ совмещения");
    OriginY = 260 * ScaleY;
    tx[0] = 187 * ScaleX;
    tx[1] = 407 * ScaleX;
    tz[1] = OriginY - 200 * ScaleY;
    tx[2] = 367 * ScaleX;
    ty[2] = OriginY + 200 * ScaleY;
    SlopeF0 = (tz[1] - OriginY) / (tx[1] - tx[0]);
    SlopeH0 = (ty[2] - OriginY) / (tx[2] - tx[0]);
    SelectTextColour(BlackText);
    DrawTraces(-32);
    Text5_6Page1();
}

void Step1() {
    tx[3] = tx[0] + 115 * ScaleX;
    tz[3] = (tx[3] - tx[1]) * SlopeF0 + tz[1];
    Line(ThickPen(10), tx[3], tz[3], tx[3], OriginY);
    OpenPoint5(tx[3], tz[3], ThinPen(9));
    OpenPoint5(tx[3], OriginY, ThinPen(9));
    Labels(21, 0, 3, {{tx[3], tz[3], -6, -27, "A''"}, {tx[3], OriginY, 10, -22, "A'"}});
}

void Step2() {
    tx[4] = tx[0] - 90 * ScaleX;
    ty[4] = OriginY - (tx[4] - tx[3]) / SlopeH0 - ScaleY;
    plan.Set(5, Meet({tx[0], OriginY}, SlopeH0, {tx[3], OriginY}, -1 / SlopeH0));
    Line(ThickPen(10), tx[3], OriginY, tx[5], ty[5]);
    PathTo({tx[4], ty[4]});
    OpenPoint5(tx[5], ty[5], ThinPen(9));
    OpenPoint5(tx[3], OriginY, ThinPen(9));
    RightAngleSign(CornersOnH0(tx[5], ty[5], false, false, 15), Sy(2));
    plan.Labels(19, 0, 3, {{5, -10, 7, "O"}});
    plan.Labels(15, 0, 0, {{5, 0, 16, "A"}});
}

void Step3() {
    PointAlong5(tx[3], OriginY, SlopeH0, OriginY - tz[3], true, &tx[6], &ty[6]);
    tx[10] = (tx[3] + tx[6]) / 2;
    ty[10] = (OriginY + ty[6]) / 2;
    tz[10] = (OriginY + tz[3]) / 2;
    Line(ThickPen(10), tx[3], OriginY, tx[6], ty[6]);
    DrawCircleArcBetweenSlopes(tx[3], OriginY, OriginY - tz[3], SlopeH0, -20, FirstToFirst);
    OpenPoint5(tx[3], OriginY, ThinPen(9));
    Select(ThickPen(0));
    Tick({tx[3], tz[10]}, -9, 4, 9, -4);
    Tick({tx[10], ty[10]}, -9, 4, 9, -4);
    RightAngleSign(CornersOnH0(tx[3], OriginY, true, false, 11), Sy(2));
}

void Step4() {
    plan.Line(ThickPen(13), 5, 6);
    OpenPoint5(tx[5], ty[5], ThinPen(9));
    plan.Labels(20, 0, 3, {{5, 65, 14, "R"}});
    plan.Labels(15, 0, 0, {{5, 76, 24, "A"}});
}

void Step5() {
    const double radiusA = std::hypot(tx[6] - tx[5], ty[6] - ty[5]);
    PointAlong5(tx[5], ty[5], -1 / SlopeH0, radiusA, false, &tx[7], &ty[7]);
    const double slopeRadius = plan.Slope(5, 6);
    tx[20] = 0.3 * tx[5] + 0.7 * tx[6];
    ty[20] = 0.3 * ty[5] + 0.7 * ty[6];
    tx[21] = 0.3 * tx[5] + 0.7 * tx[7];
    ty[21] = 0.3 * ty[5] + 0.7 * ty[7];
    Select(ThickPen(13));
    DrawCircleArcBetweenSlopes(tx[5], ty[5], radiusA, -1 / SlopeH0, slopeRadius, SecondToFirst);
    OpenPoint5(tx[7] + ScaleX, ty[7], ThinPen(9));
    Select(ThickPen(0));
    Tick({tx[20], ty[20]}, 6, -7, -6, 7);
    Tick({tx[20], ty[20]}, 14, -5, 2, 9);
    Tick({tx[21], ty[21]}, 7, 6, -7, -6);
    Tick({tx[21], ty[21]}, 12, 1, -2, -11);
    Tick({tx[7], ty[7]}, -9, -25, 3, -25);
    plan.Labels(21, 0, 3, {{7, -10, -25, "A"}});
}

void Step6() {
    SlopeF0Turned = (ty[7] - OriginY) / (tx[7] - tx[0]);
    tx[8] = tx[7] - 35 * ScaleX;
    ty[8] = (tx[8] - tx[0]) * SlopeF0Turned + OriginY;
    Line(ThickPen(6), tx[0], OriginY, tx[8], ty[8]);
    OpenPoint5(tx[7], ty[7], ThinPen(9));
    Select(ThinPen(0));
    Tick({tx[8], ty[8]}, 10, -7, 24, -7);
    plan.Labels(21, 0, 3, {{8, 10, -7, "f"}});
    plan.Labels(15, 0, 0, {{8, 18, 3, "0"}});
}

void Step7() {
    ArcRadius = std::hypot(tx[0] - tx[3], OriginY - tz[3]);
    tx[25] = (tx[0] + tx[7]) / 2 + 5 * ScaleX;
    ty[25] = (OriginY + ty[7]) / 2 - 29 * ScaleY;
    tx[26] = (tx[0] + tx[3]) / 2 + ScaleX;
    tz[26] = (OriginY + tz[3]) / 2 - 25 * ScaleY;
    EqualSigns();
    Text5_6Page2();
}

void Step8() {
    Select(ThickPen(9));
    DrawCircleArcBetweenSlopes(tx[0], OriginY, ArcRadius, SlopeF0, SlopeF0Turned, FirstToSecond);
    OpenPoint5(tx[7], ty[7], ThinPen(9));
    OpenPoint5(tx[3], tz[3], ThinPen(9));
}

void Step9() {
    WhiteRectPx(0, 0, 430 * ScaleX, ScreenHeight);
    SelectTextColour(BlackText);
    DrawTraces(-31);
    Line(ThickPen(6), tx[0], OriginY, tx[8], ty[8]);
    Line(ThickPen(10), tx[3], tz[3], tx[3], OriginY);
    DrawLine(tx[4], ty[4], tx[3], OriginY);
    Select(ThickPen(9));
    DrawCircleArcBetweenSlopes(tx[0], OriginY, ArcRadius, SlopeF0, SlopeF0Turned, FirstToSecond);
    OpenPoint5(tx[3], tz[3], ThinPen(9));
    OpenPoint5(tx[3], OriginY, ThinPen(9));
    OpenPoint5(tx[7], ty[7], ThinPen(9));
    EqualSigns();
    SelectTextColour(BlackText);
    Labels(21, 0, 3, {{tx[3], tz[3], -6, -27, "A''"}, {tx[3], OriginY, 10, -22, "A'"},
                      {tx[7], ty[7], -10, -25, "A"}, {tx[8], ty[8], 10, -7, "f"}});
    plan.Labels(15, 0, 0, {{8, 19, 3, "0"}});
    Text5_6Page3();
}

void Step10() {
    WhiteRectPx(0, 0, 410 * ScaleX, ScreenHeight);
    tx[3] = tx[0] + 155 * ScaleX;
    tz[3] = OriginY - 90 * ScaleY;
    SelectTextColour(BlackText);
    DrawTraces(-31);
    OpenPoint5(tx[3], tz[3]);
    front.Labels(21, 0, 3, {{3, -6, -23, "A''"}});
}

void Step11() {
    tx[4] = (tz[3] - OriginY) / SlopeF0 + tx[0];
    tx[5] = tx[3] + 40 * ScaleX;
    ty[3] = (tx[3] - tx[4]) * SlopeH0 + OriginY;
    ty[5] = (tx[5] - tx[4]) * SlopeH0 + OriginY;
    Select(ThickPen(13));
    DrawLine(tx[5] + 30 * ScaleX, tz[3], tx[4], tz[3]);
    DrawLine(tx[4], OriginY, tx[5], ty[5]);
    Select(ThickPen(10));
    DrawLine(tx[4], tz[3], tx[4], OriginY);
    DrawLine(tx[3], tz[3], tx[3], ty[3]);
    OpenPoint5(tx[3], tz[3]);
    OpenPoint5(tx[3], ty[3]);
    OpenPoint5(tx[4], tz[3], ThinPen(9));
    OpenPoint5(tx[4], OriginY, ThinPen(9));
    Labels(21, 0, 3, {{tx[3], ty[3], 10, -20, "A'"}, {tx[5], tz[3], 10, 3, "h''"}, {tx[5], ty[5], 5, -8, "h'"}});
    Labels(16, 0, 0, {{tx[4], tz[3], 7, 3, "1''"}, {tx[4], OriginY, 7, -18, "1'"}});
}

void Step12() {
    const double radiusA = std::hypot(tx[4] - tx[0], tz[3] - OriginY);
    tx[6] = tx[0] - 80 * ScaleX;
    ty[6] = OriginY - ((tx[6] - tx[4]) - ScaleX) / SlopeH0 - 2 * ScaleY;
    const Crossings cut = IntersectLineCircle(tx[0], OriginY, radiusA, tx[4], OriginY, -1 / SlopeH0);
    plan.Set(7, cut.a);
    const double slopeF0Turned = (ty[7] - OriginY) / (tx[7] - tx[0]);
    tx[8] = tx[7] - 30 * ScaleX;
    ty[8] = (tx[8] - tx[0]) * slopeF0Turned + OriginY;
    plan.Set(40, Meet({tx[4], OriginY}, -1 / SlopeH0, {tx[0], OriginY}, SlopeH0));
    tx[45] = (tx[0] + tx[4]) / 2;
    tz[45] = (OriginY + tz[3]) / 2;
    tx[46] = (tx[0] + tx[7]) / 2;
    ty[46] = (OriginY + ty[7]) / 2;
    RightAngleSign(CornersOnH0(tx[40], ty[40], true, false, 41), Sy(2));
    Line(ThickPen(6), tx[0], OriginY, tx[8], ty[8]);
    Line(ThickPen(10), tx[4], OriginY, tx[6], ty[6]);
    Select(ThickPen(9));
    DrawCircleArcBetweenSlopes(tx[0], OriginY, radiusA + ScaleY, SlopeF0, slopeF0Turned, FirstToSecond);
    Select(ThickPen(0));
    Tick({tx[45], tz[45]}, -8, -4, 8, 4);
    Tick({tx[46], ty[46]}, -8, -3, 9, 3);
    OpenPoint5(tx[7], ty[7], ThinPen(9));
    OpenPoint5(tx[4], tz[3], ThinPen(9));
    OpenPoint5(tx[4], OriginY, ThinPen(9));
    plan.Labels(17, 0, 0, {{7, -8, -20, "1"}});
    plan.Labels(21, 0, 3, {{8, 10, -7, "f"}});
    plan.Labels(15, 0, 0, {{8, 19, 3, "0"}});
}

void Step13() {
    tx[9] = tx[7] + 130 * ScaleX;
    ty[9] = ty[7] + (tx[9] - tx[7]) * SlopeH0;
    plan.Meet(10, 3, -1 / SlopeH0, 7, SlopeH0);
    plan.Line(ThickPen(13), 7, 9);
    OpenPoint5(tx[7], ty[7], ThinPen(9));
    Select(ThinPen(0));
    Tick({tx[9], ty[9]}, 7, -5, 17, -5);
    plan.Labels(21, 0, 3, {{9, 7, -5, "h"}});
}

void Step14() {
    plan.Line(ThickPen(10), 3, 10);
    OpenPoint5(tx[10], ty[10]);
    OpenPoint5(tx[3], ty[3]);
    Select(ThinPen(0));
    Tick({tx[10], ty[10]}, -19, 3, -6, 3);
    plan.Labels(21, 0, 3, {{10, -20, 2, "A"}});
}

const StepRoutine Steps[] = {Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7, Step8, Step9, Step10,
                              Step11, Step12, Step13, Step14};

}  // namespace

void Illustration5_6() { RunStep(Steps); }
