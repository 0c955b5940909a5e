// Illustration 5.14: the distance from a point L to the plane of a triangle
// ABC.  A horizontal h of the plane and a new frontal plane perpendicular
// to it (X1 perpendicular to h') make the plane frontally projecting; the
// perpendicular d from L''1 to its new view is the distance, and its foot N
// is carried back to both given views.
#include "chapters/ch05/ch05.h"
#include "kit/drawing.h"

#include <cmath>

namespace {

const Drawing plan(DevicePixels, tx, ty), front(DevicePixels, tx, tz);

// The slopes of the horizontal h' (the axis X1 runs perpendicular to it)
// and of the plane's edge view in the new frontal view.
double SlopeH, SlopeEdge;

void RedRing(double x, double y) { Dots(ThinPen(9), ColorBrush(14), {{x, y}}); }
void BlueRing(double x, double y) { Dots(ThinPen(4), ColorBrush(14), {{x, y}}); }

const TextLine PageLines[] = {
    {448, 30, "Расстояние  от  точки  до  плоскости"},
    {420, 50, "определяют,  переведя  плоскость  в  про-"},
    {420, 70, "ецирующее  положение  одной  заменой"},
    {420, 90, "плоскости  проекций  или  одним  плоско-"},
    {420, 110, "параллельным  перемещением."},
    {448, 130, "Для  этого  достаточно  иметь  линию"},
    {420, 150, "уровня  плоскости  и  любые  две  её"},
    {420, 170, "точки."},
};

const PageDescription Page1 = {.height = TwoLevelHeight(21.5, 20.5),
                               .colour = BlackText,
                               .lines = PageLines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("5.14", Page1);

}  // namespace

void Text5_14Page1() { PrintPage(Page1); }

namespace {

void Step0() {
    SetCaption("   5.14  Расстояние  от  точки  до  плоскости");
    OriginY = 225 * ScaleY;
    StoreAxisPoint(0, 110, 200, 45);
    StoreAxisPoint(1, 60, 170, 155);
    StoreAxisPoint(2, 180, 40, 55);
    StoreAxisPoint(3, 350, 90, 185);
    POINT planCorners[3], frontCorners[3];
    for (int i = 0; i < 3; ++i) {
        planCorners[i] = {Trunc(tx[i + 1]), Trunc(ty[i + 1])};
        frontCorners[i] = {Trunc(tx[i + 1]), Trunc(tz[i + 1])};
    }
    ProjectionAxis(400 * ScaleX, ThickPen(0));
    Select(ThickPen(4));
    Select(BoxFrontBrush);
    DrawPolygon(planCorners, 3);
    DrawPolygon(frontCorners, 3);
    Dots(ThinPen(4), ColorBrush(4), {{tx[0], ty[0]}});
    Dots(ThinPen(4), ColorBrush(4), {{tx[0], tz[0]}});
    Select(ColorBrush(14));
    for (int i = 1; i <= 3; ++i) Dot(plan.At(i), FloatScaled{3});
    for (int i = 1; i <= 3; ++i) Dot(front.At(i), FloatScaled{3});
    SelectTextColour(BlackText);
    Labels(21, 0, 3, {{tx[1], ty[1], -14, 3, "C '"},   {tx[2], ty[2], 8, -16, "B'"},
                      {tx[3], ty[3], -7, 5, "A'"},     {tx[1], tz[1], -25, -18, "C ''"},
                      {tx[2], tz[2], 8, 1, "B''"},     {tx[3], tz[3], 10, -8, "A''"},
                      {tx[0], ty[0], -20, -18, "L'"},  {tx[0], tz[0], 8, -8, "L''"}});
    Labels(21, 0, 0, {{10 * ScaleX, OriginY, 0, -22, "X"}});
    Text5_14Page1();
}

void Step1() {
    const double slopeABh = plan.Slope(1, 2);
    const double slopeABf = front.Slope(1, 2);
    tx[4] = tx[1] + (tz[3] - tz[1]) / slopeABf;
    ty[4] = ty[1] + (tx[4] - tx[1]) * slopeABh;
    Line(EmeraldPen, tx[4], tz[3], tx[4], ty[4]);
    Select(ThickPen(6));
    DrawLine(tx[3], tz[3], tx[4], tz[3]);
    plan.Line(3, 4);
    BlueRing(tx[3], ty[3]);
    BlueRing(tx[3], tz[3]);
    Dots(ThinPen(9), ColorBrush(9), {{tx[4], tz[3]}}, 2);
    plan.Dots(ThinPen(9), ColorBrush(9), {4}, 2);
    Labels(21, 0, 3, {{tx[4], tz[3], 50, -22, "h''"}, {tx[4], ty[2], 50, 68, "h'"}});
    Labels(16, 0, 0, {{tx[4], tz[3], -20, -5, "1''"}, {tx[4], ty[4], -19, -12, "1'"}});
}

void Step2() {
    SlopeH = plan.Slope(3, 4);
    tx[5] = tx[3] + 60 * ScaleX;
    ty[5] = ty[3] + (tx[5] - tx[3]) * SlopeH;
    TablePointAlong5(7, 5, -1 / SlopeH, 130 * ScaleY, true);
    TablePointAlong5(6, 5, -1 / SlopeH, 100 * ScaleY, false);
    plan.Line(ThickPen(0), 6, 7);
    plan.Labels(21, 0, 0, {{6, -13, 4, "X"}});
    plan.Labels(15, 0, 0, {{6, 3, 14, "1"}});
}

void Step3() {
    plan.Meet(8, 5, -1 / SlopeH, 2, SlopeH);
    plan.Meet(11, 5, -1 / SlopeH, 0, SlopeH);
    TablePointAlong5(9, 5, SlopeH, OriginY - tz[3], true);
    TablePointAlong5(10, 8, SlopeH, OriginY - tz[2], true);
    TablePointAlong5(12, 11, SlopeH, OriginY - tz[0], true);
    SlopeEdge = plan.Slope(9, 10);
    plan.Meet(13, 5, -1 / SlopeH, 10, SlopeEdge);
    tx[14] = tx[9] + 30 * ScaleX;
    ty[14] = ty[9] + (tx[14] - tx[9]) * SlopeEdge;
    Select(EmeraldPen);
    const int links[3][2] = {{2, 8}, {3, 5}, {0, 11}};
    for (const auto& l : links) {
        DrawLine(tx[l[0]], OriginY, tx[l[0]], ty[l[0]]);
        PathTo({tx[l[1]], ty[l[1]]});
    }
    Select(ThickPen(2));
    plan.Line(8, 10);
    plan.Line(5, 9);
    plan.Line(11, 12);
    for (int i : {2, 3, 0}) DrawLine(tx[i], OriginY, tx[i], tz[i]);
    plan.Line(ThickPen(4), 13, 14);
    Dots(ThinPen(4), ColorBrush(4), {{tx[0], ty[0]}});
    Dots(ThinPen(4), ColorBrush(4), {{tx[0], tz[0]}});
    Select(ColorBrush(14));
    for (int i : {2, 3}) Dot(front.At(i), FloatScaled{3});
    for (int i : {2, 3}) Dot(plan.At(i), FloatScaled{3});
    for (int i : {9, 10, 12}) Dot(plan.At(i), FloatScaled{3});
    plan.Labels(21, 0, 3, {{10, 10, -8, "B''"}, {9, 10, -8, "A''"}, {12, 10, -8, "L''"}});
    plan.Labels(14, 0, 0, {{10, 22, 3, "1"}, {9, 22, 3, "1"}, {12, 22, 3, "1"}});
}

void Step4() {
    plan.Meet(15, 12, -1 / SlopeEdge, 10, SlopeEdge);
    plan.Line(ThickPen(9), 12, 15);
    RedRing(tx[15], ty[15]);
    Select(ThinPen(4));
    Dot(plan.At(12), FloatScaled{3});
    TablePointAlong5(16, 15, -1 / SlopeEdge, 13 * ScaleY, true);
    TablePointAlong5(17, 15, SlopeEdge, 13 * ScaleY, true);
    TablePointAlong5(18, 16, SlopeEdge, 13 * ScaleY, true);
    tx[19] = (tx[15] + tx[18]) / 2;
    ty[19] = (ty[15] + ty[18]) / 2;
    RightAngleSign({plan.At(16), plan.At(18), plan.At(17), plan.At(19)}, Sy(2));
    plan.Labels(23, 0, 3, {{12, -40, 16, "d"}});
    plan.Labels(21, 0, 3, {{15, -28, 0, "N ''"}});
    plan.Labels(14, 0, 0, {{15, -15, 11, "1"}});
}

void Step5() {
    plan.Meet(21, 0, -1 / SlopeH, 15, SlopeH);
    tx[22] = 1.1 * tx[21] - 0.1 * tx[15];
    ty[22] = 1.1 * ty[21] - 0.1 * ty[15];
    plan.Line(ThinPen(10), 22, 15);
    plan.Line(ThickPen(9), 21, 0);
    RedRing(tx[21], ty[21]);
    RedRing(tx[15], ty[15]);
    Dots(ThinPen(4), ColorBrush(4), {{tx[0], ty[0]}});
    TablePointAlong5(23, 21, SlopeH, 13 * ScaleY, true);
    TablePointAlong5(24, 21, -1 / SlopeH, 13 * ScaleY, true);
    TablePointAlong5(25, 24, SlopeH, 13 * ScaleY, true);
    tx[26] = (tx[21] + tx[25]) / 2 + ScaleX;
    ty[26] = (ty[21] + ty[25]) / 2;
    RightAngleSign({plan.At(23), plan.At(25), plan.At(24), plan.At(26)}, Sy(2));
    plan.Labels(21, 0, 3, {{21, -17, 3, "N '"}});
}

void Step6() {
    plan.Meet(27, 15, SlopeH, 6, -1 / SlopeH);
    const double distance = std::hypot(tx[15] - tx[27], ty[15] - ty[27]);
    tz[21] = OriginY - distance;
    Line(ThinPen(10), tx[21], ty[21], tx[21], OriginY);
    Select(ThickPen(3));
    plan.Line(27, 15);
    DrawLine(tx[21], OriginY, tx[21], tz[21]);
    front.Line(ThickPen(9), 0, 21);
    RedRing(tx[21], ty[21]);
    RedRing(tx[21], tz[21]);
    RedRing(tx[15], ty[15]);
    Dots(ThinPen(4), ColorBrush(4), {{tx[0], tz[0]}});
    front.Labels(21, 0, 3, {{21, -25, -15, "N ''"}});
}

const StepRoutine Steps[] = {Step0, Step1, Step2, Step3, Step4, Step5, Step6};

}  // namespace

void Illustration5_14() { RunStep(Steps); }
