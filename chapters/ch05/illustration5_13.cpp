// Illustration 5.13: the distance between skew lines a and b.  Two changes
// of the projection planes make a projecting (X1 parallel to a', X2
// perpendicular to a''1); the perpendicular d from the point a'2 to b'2 is
// the distance, and its ends A and B are carried back to the given views.
#include "chapters/ch05/ch05.h"
#include "kit/drawing.h"

#include <cmath>

namespace {

const Drawing plan(DevicePixels, tx, ty), front(DevicePixels, tx, tz);

// The slopes of a' (the axis X1 runs parallel to it) and of a''1 (the axis
// X2 runs perpendicular to it).
double SlopeAh, SlopeA1;

void Ring(double x, double y) { Dots(ThinPen(9), ColorBrush(14), {{x, y}}); }

// (tx[i], *y) = the point at distance r from (cx, cy) along slope k.
void AlongInto(int i, double* y, double cx, double cy, double k, double r, bool largerX) {
    PointAlong5(cx, cy, k, r, largerX, &tx[i], y);
}

// The right-angle mark at the corner (tx[c], ty[c]) with sides of slopes k
// and -1/k, its first corner on the larger-x side or the smaller.
RightAngleCorners CornersInto40(int c, double k, bool largerX) {
    AlongInto(40, &ty[40], tx[c], ty[c], k, 13 * ScaleY, largerX);
    AlongInto(41, &ty[41], tx[c], ty[c], -1 / k, 13 * ScaleY, true);
    tx[42] = tx[40] + tx[41] - tx[c];
    ty[42] = ty[40] + ty[41] - ty[c];
    tx[43] = (tx[40] + tx[41]) / 2;
    ty[43] = (ty[40] + ty[41]) / 2;
    return {plan.At(40), plan.At(42), plan.At(41), plan.At(43)};
}

const TextLine PageLines[] = {
    {400, 30, "Расстояние  между  скрещивающимися"},
    {380, 53, "прямыми  равно  длине  кратчайшего  отрезка,"},
    {380, 76, "соединяющего  их,  который  перпендикулярен"},
    {380, 99, "обеим  прямым."},
    {400, 122, "Заменой  плоскостей  проекций  одну  из"},
    {380, 145, "прямых  переводят  в  проецирующее  положение."},
};

const PageDescription Page1 = {.height = TwoLevelHeight(21.5, 20.5),
                               .colour = BlackText,
                               .lines = PageLines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("5.13", Page1);

}  // namespace

void Text5_13Page1() { PrintPage(Page1); }

namespace {

void Step0() {
    SetCaption("   5.13  Скрещивающиеся  прямые");
    OriginY = 170 * ScaleY;
    StoreAxisPoint(1, 60, 0, 150);
    StoreAxisPoint(2, 220, 120, 30);
    StoreAxisPoint(3, 120, 140, 180);
    StoreAxisPoint(4, 270, 30, 130);
    ProjectionAxis(330 * ScaleX, ThickPen(0));
    Select(ThickPen(4));
    front.Line(1, 2);
    front.Line(3, 4);
    plan.Line(1, 2);
    plan.Line(3, 4);
    SelectTextColour(BlackText);
    Labels(22, 0, 3, {{tx[1], tz[1], 5, -35, "a''"}, {tx[3], tz[3], 20, -10, "b''"},
                      {tx[1], ty[1], 5, -35, "a'"}, {tx[3], ty[3], 15, -30, "b'"}});
    Labels(21, 0, 0, {{7 * ScaleX, OriginY, 0, -22, "X"}});
    Text5_13Page1();
}

void Step1() {
    SlopeAh = plan.Slope(1, 2);
    TablePointAlong5(5, 1, -1 / SlopeAh, 140 * ScaleY, true);
    tx[6] = tx[5] - 50 * ScaleX;
    tx[7] = tx[5] + 170 * ScaleX;
    ty[6] = ty[5] + (tx[6] - tx[5]) * SlopeAh;
    ty[7] = ty[5] + (tx[7] - tx[5]) * SlopeAh;
    plan.Line(ThickPen(0), 6, 7);
    plan.Labels(21, 0, 0, {{6, -20, -5, "X"}});
    plan.Labels(15, 0, 0, {{6, -6, 4, "1"}});
}

void Step2() {
    for (int i = 1; i <= 4; ++i) {
        front.Set(10 + i, Meet({tx[i], ty[i]}, -1 / SlopeAh, {tx[6], ty[6]}, SlopeAh));
        AlongInto(15 + i, &tz[15 + i], tx[10 + i], tz[10 + i], -1 / SlopeAh, OriginY - tz[i], true);
        Select(ThinPen(10));
        DrawLine(tx[i], ty[i], tx[10 + i], tz[10 + i]);
        DrawLine(tx[i], ty[i], tx[i], OriginY);
        Select(ThickPen(2));
        front.Line(15 + i, 10 + i);
        DrawLine(tx[i], tz[i], tx[i], OriginY);
    }
    Select(ThickPen(4));
    front.Line(16, 17);
    front.Line(18, 19);
    front.Dots(ThinPen(9), ColorBrush(9), {1, 2}, 2);
    plan.Dots(ThinPen(9), ColorBrush(9), {1, 2}, 2);
    front.Dots(ThinPen(9), ColorBrush(9), {3, 4}, 2);
    plan.Dots(ThinPen(9), ColorBrush(9), {3, 4}, 2);
    front.Dots(ThinPen(9), ColorBrush(9), {16, 17, 18, 19}, 2);
    front.Labels(22, 0, 3, {{16, 55, -5, "a''"}, {18, 15, -30, "b''"}});
    front.Labels(14, 0, 0, {{16, 66, 5, "1"}, {18, 26, -20, "1"}});
    Labels(16, 0, 0, {{tx[1], tz[1], 5, 3, "1''"},      {tx[2], tz[2], 6, -10, "2''"},
                      {tx[3], tz[3], -17, -10, "3''"},  {tx[4], tz[4], 6, -10, "4''"},
                      {tx[1], ty[1], -15, -10, "1'"},   {tx[2], ty[2], 7, -10, "2'"},
                      {tx[3], ty[3], -16, -10, "3'"},   {tx[4], ty[4], 6, -10, "4'"},
                      {tx[16], tz[16], 2, 3, "1''"},    {tx[17], tz[17], -2, 3, "2''"},
                      {tx[18], tz[18], -4, 3, "3''"},   {tx[19], tz[19], -20, -7, "4''"}});
    front.Labels(14, 0, 0, {{16, 10, 12, "1"}, {17, 6, 12, "1"}, {18, 4, 12, "1"}, {19, -12, 2, "1"}});
}

void Step3() {
    SlopeA1 = front.Slope(16, 17);
    tx[20] = tx[17] + 40 * ScaleX;
    ty[20] = tz[17] + (tx[20] - tx[17]) * SlopeA1;
    tx[21] = tx[20] - 10 * ScaleX;
    tx[22] = tx[20] + 15 * ScaleX;
    ty[21] = ty[20] - (tx[21] - tx[20]) / SlopeA1;
    ty[22] = ty[20] - (tx[22] - tx[20]) / SlopeA1;
    plan.Line(ThickPen(0), 21, 22);
    plan.Labels(21, 0, 0, {{21, -10, -27, "X"}});
    plan.Labels(15, 0, 0, {{21, 4, -18, "2"}});
}

void Step4() {
    const double depthA = std::hypot(tx[1] - tx[11], ty[1] - tz[11]);
    const double depthB1 = std::hypot(tx[3] - tx[13], ty[3] - tz[13]);
    const double depthB2 = std::hypot(tx[4] - tx[14], ty[4] - tz[14]);
    plan.Set(28, Meet({tx[18], tz[18]}, SlopeA1, {tx[21], ty[21]}, -1 / SlopeA1));
    plan.Set(29, Meet({tx[19], tz[19]}, SlopeA1, {tx[21], ty[21]}, -1 / SlopeA1));
    TablePointAlong5(30, 20, SlopeA1, depthA, true);
    TablePointAlong5(31, 28, SlopeA1, depthB1, true);
    TablePointAlong5(32, 29, SlopeA1, depthB2, true);
    Select(ThinPen(10));
    DrawLine(tx[18], tz[18], tx[28], ty[28]);
    DrawLine(tx[19], tz[19], tx[29], ty[29]);
    DrawLine(tx[17], tz[17], tx[20], ty[20]);
    Select(ThickPen(6));
    plan.Line(20, 30);
    plan.Line(28, 31);
    plan.Line(29, 32);
    for (int i = 1; i <= 4; ++i) DrawLine(tx[i], ty[i], tx[10 + i], tz[10 + i]);
    plan.Line(ThickPen(4), 32, 31);
    plan.Dots(ThinPen(4), ColorBrush(4), {30});
    plan.Dots(ThinPen(9), ColorBrush(9), {1, 2, 3, 4}, 2);
    front.Dots(ThinPen(9), ColorBrush(9), {16, 17, 18, 19}, 2);
    plan.Dots(ThinPen(9), ColorBrush(9), {32, 31}, 2);
    plan.Labels(22, 0, 3, {{30, 5, -25, "a'"}, {31, 3, -35, "b'"}});
    plan.Labels(16, 0, 0, {{31, -4, 4, "3'"}, {32, -2, -21, "4'"}});
    plan.Labels(14, 0, 0, {{31, 14, -25, "2"}, {30, 16, -15, "2"}, {31, 4, 13, "2"}, {32, 6, -12, "2"}});
}

void Step5() {
    const double slopeB2 = plan.Slope(31, 32);
    plan.Meet(35, 31, slopeB2, 30, -1 / slopeB2);
    plan.Line(ThickPen(9), 30, 35);
    plan.Dots(ThinPen(4), ColorBrush(4), {30});
    Ring(tx[35], ty[35]);
    RightAngleSign(CornersInto40(35, slopeB2, true), Sy(2));
    plan.Labels(23, 0, 3, {{30, -40, 17, "d"}});
}

void Step6() {
    plan.Labels(21, 0, 3, {{35, -20, 3, "B'"}});
    plan.Labels(15, 0, 0, {{35, -8, 13, "2"}});
}

void Step7() {
    const double slopeB1 = front.Slope(19, 18);
    plan.Set(36, Meet({tx[35], ty[35]}, SlopeA1, {tx[18], tz[18]}, slopeB1));
    plan.Line(ThinPen(10), 35, 36);
    Ring(tx[36], ty[36]);
    Ring(tx[35], ty[35]);
    plan.Labels(21, 0, 3, {{36, 4, 2, "B''"}});
    plan.Labels(14, 0, 0, {{36, 16, 12, "1"}});
}

void Step8() {
    plan.Set(37, Meet({tx[36], ty[36]}, -1 / SlopeA1, {tx[16], tz[16]}, SlopeA1));
    RightAngleSign(CornersInto40(37, SlopeA1, false), Sy(2));
    plan.Line(ThickPen(9), 36, 37);
    Ring(tx[36], ty[36]);
    Ring(tx[37], ty[37]);
    plan.Labels(21, 0, 3, {{37, -10, -27, "A''"}});
    plan.Labels(14, 0, 0, {{37, 2, -17, "1"}});
}

void Step9() {
    const double slopeBh = plan.Slope(4, 3);
    plan.Meet(38, 36, -1 / SlopeAh, 3, slopeBh);
    plan.Meet(39, 37, -1 / SlopeAh, 1, SlopeAh);
    Select(ThinPen(10));
    plan.Line(36, 38);
    plan.Line(37, 39);
    plan.Line(ThickPen(9), 38, 39);
    Select(ThinPen(9));
    for (int i : {38, 39, 36, 37}) Dot(plan.At(i), FloatScaled{3});
    plan.Labels(21, 0, 3, {{39, -20, -15, "A'"}, {38, -15, 5, "B'"}});
}

void Step10() {
    const double slopeAf = front.Slope(2, 1);
    const double slopeBf = front.Slope(4, 3);
    tz[39] = tz[1] + (tx[39] - tx[1]) * slopeAf;
    tz[38] = tz[3] + (tx[38] - tx[3]) * slopeBf;
    Select(ThinPen(10));
    DrawLine(tx[39], ty[39], tx[39], tz[39]);
    DrawLine(tx[38], ty[38], tx[38], tz[38]);
    front.Line(ThickPen(9), 38, 39);
    Dots(ThinPen(9), ColorBrush(14), {front.At(38), front.At(39)}, FloatScaled{3});
    for (int i : {38, 39}) Dot(plan.At(i), FloatScaled{3});
    front.Labels(21, 0, 3, {{39, -20, -15, "A''"}, {38, -13, 7, "B''"}});
}

const StepRoutine Steps[] = {Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7, Step8, Step9, Step10};

}  // namespace

void Illustration5_13() { RunStep(Steps); }
