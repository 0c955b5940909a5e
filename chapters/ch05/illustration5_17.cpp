// Illustration 5.17: the distance between two planes given by triangles ABC
// and DEF.  A horizontal h of ABC and a new frontal plane perpendicular to
// it make ABC projecting (the line S''); DEF, carried through all three of
// its points, falls on the parallel line W'', and the common perpendicular
// of the two lines is the distance d.
#include "chapters/ch05/ch05.h"
#include "kit/drawing.h"

namespace {

const Drawing plan(DevicePixels, tx, ty), front(DevicePixels, tx, tz);

// The slopes of A''B'' and A'B', of ABC's horizontal h' (the axis X1 runs
// perpendicular to it) and of ABC's edge view S'' in the new frontal view.
double SlopeABf, SlopeABh, SlopeH, SlopeEdge;

void WeighPoints(int i, int a, double wa, int b, double wb) {
    tx[i] = wa * tx[a] + wb * tx[b];
    ty[i] = wa * ty[a] + wb * ty[b];
}
// A 1-pixel black bar from (x + dx1, y + dy) to (x + dx2, y + dy).
// The leader from G through G + (a, b) to G + (c, b), in ThinPen 0.
void LeaderOfG(int g, double a, double b, double c) {
    Select(ThinPen(0));
    DrawLine(tx[g], ty[g], tx[g] + a * ScaleX, ty[g] + b * ScaleY);
    PathTo({tx[g] + c * ScaleX, ty[g] + b * ScaleY});
}
// The point on the new frontal plane of a point with horizontal view
// (x, y) and height h: its foot on X1 into `foot`, itself into `image`.
void Carry(int foot, int image, double x, double y, double h) {
    plan.Set(foot, Meet({x, y}, SlopeH, {tx[11], ty[11]}, -1 / SlopeH));
    PointAlong5(tx[foot], ty[foot], SlopeH, h, true, &tx[image], &ty[image]);
}

const TextLine Page1Lines[] = {
    {445, 20, "Чтобы  найти  расстояние  между  плос-"},
    {432, 40, "костями,  их  переводят  в  проецирую-"},
    {432, 60, "щее  положение  с  помощью  горизонтали"},
    {432, 80, "одной  плоскости  и  двух  её  точек."},
    {445, 100, "Так  как  параллельность  плоскостей"},
    {432, 120, "заранее  не  предполагается,  преобразо-"},
    {432, 140, "ванную  проекцию  второй  плоскости"},
    {432, 160, "строят  по  трём  её  точкам."},
};
const TextLine Page2Lines[] = {
    {445, 190, "Плоскости  параллельны,  поэтому  рас-"},
    {432, 210, "стояние  между  ними  равно  расстоянию"},
    {432, 233, "между их следами"},
    {445, 250, "Если  бы  плоскости  не  были  парал-"},
    {432, 270, "лельны,  расстояние  было  бы  равно  0."},
    {604, 231, "''"},
    {648, 231, "''"},
    {655, 233, "."},
};
const TextLine Page2Signs[] = {{588, 229, "S"}, {613, 229, ",  W"}};

const PageDescription Page1 = {.height = PageBody, .colour = BlackText, .lines = Page1Lines, .setsTextFontHeight = true};
MORLIN_PAGE("5.17", Page1);
// The planes' signs in the Symbol face; their bars are drawn after them.
const PageBlock Page2Rows[] = {{.height = FixedHeight(24), .colour = BlackText, .lines = Page2Signs, .face = 1}};
const PageDescription Page2 = {
    .height = PageBody, .colour = BlackText, .lines = Page2Lines, .runs = Page2Rows, .setsTextFontHeight = true};
MORLIN_PAGE("5.17", Page2);

}  // namespace

void Text5_17Page1() { PrintPage(Page1); }

void Text5_17Page2() {
    if (!PrintPage(Page2)) return;
    Select(ThinPen(0));
    DrawLine(588 * ScaleX, 232 * ScaleY, 611 * ScaleX, 232 * ScaleY);
    DrawLine(628 * ScaleX, 232 * ScaleY, 654 * ScaleX, 232 * ScaleY);
}

namespace {

void Step0() {
    SetCaption("   5.17  Найти  расстояние  между  плоскостями");
    OriginY = 260 * ScaleY;
    const double data[3][3] = {{70, 60, 310}, {200, 210, 510}, {270, 100, 410}};
    for (int i = 0; i < 3; ++i) {
        tx[i] = data[i][0] * ScaleX;
        tz[i] = data[i][1] * ScaleY;
        ty[i] = data[i][2] * ScaleY;
    }
    // D, E, F: points of the sides of ABC scaled by 1.9 in space and
    // shifted, so that DEF is parallel to ABC.
    const int ends[3][2] = {{0, 1}, {0, 2}, {1, 2}};
    const double weights[3] = {0.65, 0.4, 0.5};
    for (int i = 0; i < 3; ++i) {
        const double w = weights[i];
        const int a = ends[i][0], b = ends[i][1];
        const double x = w * tx[a] + (1 - w) * tx[b];
        const double fy = w * tz[a] + (1 - w) * tz[b];
        const double hy = w * ty[a] + (1 - w) * ty[b];
        tx[20 + i] = 1.9 * x - 120 * ScaleX;
        tz[20 + i] = OriginY + 1.9 * (fy - OriginY) + 180 * ScaleY;
        ty[20 + i] = OriginY + 1.9 * (hy - OriginY) - 200 * ScaleY;
    }
    POINT abcFront[3], abcPlan[3], defFront[3], defPlan[3];
    for (int i = 0; i < 3; ++i) {
        abcFront[i] = {Trunc(tx[i]), Trunc(tz[i])};
        abcPlan[i] = {Trunc(tx[i]), Trunc(ty[i])};
        defFront[i] = {Trunc(tx[20 + i]), Trunc(tz[20 + i])};
        defPlan[i] = {Trunc(tx[20 + i]), Trunc(ty[20 + i])};
    }
    SlopeABf = front.Slope(0, 1);
    SlopeABh = plan.Slope(0, 1);
    ProjectionAxis(380 * ScaleX);
    Select(ThickPen(4));
    Select(MistBrush);
    DrawPolygon(defFront, 3);
    DrawPolygon(defPlan, 3);
    Select(BoxFrontBrush);
    DrawPolygon(abcFront, 3);
    DrawPolygon(abcPlan, 3);
    Select(DashedPen(12));
    front.Line(20, 21);
    PathTo(PixelPt(defFront[2].x, defFront[2].y));
    PathTo(PixelPt(defFront[0].x, defFront[0].y));
    SelectTextColour(BlackText);
    Labels(20, 0, 3, {{tx[0], tz[0], -18, -15, "A''"},   {tx[1], tz[1], -5, 2, "B''"},
                      {tx[2], tz[2], 8, -12, "C ''"},    {tx[0], ty[0], -20, -12, "A'"},
                      {tx[1], ty[1], -5, 2, "B'"},       {tx[2], ty[2], -4, 7, "C '"},
                      {tx[20], tz[20], -23, -12, "D''"}, {tx[21], tz[21], -22, 7, "E''"},
                      {tx[22], tz[22], 8, -12, "F''"},   {tx[20], ty[20], -22, -12, "D'"},
                      {tx[21], ty[21], -17, 5, "E'"},    {tx[22], ty[22], -8, 5, "F '"}});
    Labels(21, 0, 0, {{10 * ScaleX, 264 * ScaleY, 0, 0, "X"}});
    Text5_17Page1();
}

void Step1() {
    tx[10] = tx[0] + (tz[2] - tz[0]) / SlopeABf;
    tz[10] = tz[2];
    ty[10] = LineYAt(tx[0], ty[0], SlopeABh, tx[10]);
    SlopeH = plan.Slope(2, 10);
    tx[11] = tx[10] - 80 * ScaleX;
    ty[11] = LineYAt(tx[2], ty[2], SlopeH, tx[11]);
    Line(EmeraldPen, tx[10], ty[10], tx[10], tz[10]);
    Select(ThickPen(6));
    DrawLine(tx[11], tz[2], tx[2], tz[2]);
    plan.Line(11, 2);
    front.Dots(ThinPen(9), ColorBrush(9), {10}, 2);
    plan.Dots(ThinPen(9), ColorBrush(9), {10}, 2);
    Labels(20, 0, 3, {{tx[10] - 75 * ScaleX, tz[2] - 22 * ScaleY, 0, 0, "h''"}, {tx[11], ty[11], 5, 6, "h'"}});
    Labels(18, 0, 0, {{tx[10], tz[10], -2, -20, "1''"}, {tx[10], ty[10], -8, 4, "1'"}});
}

void Step2() {
    tx[11] = tx[2] + 100 * ScaleX;
    ty[11] = LineYAt(tx[2], ty[2], SlopeH, tx[11]);
    double ex, ey, fx, fy;
    PointAlong5(tx[11], ty[11], -1 / SlopeH, 100 * ScaleY, false, &ex, &ey);
    PointAlong5(tx[11], ty[11], -1 / SlopeH, 165 * ScaleY, true, &fx, &fy);
    Line(ThinPen(0), ex, ey, fx, fy);
    Labels(21, 0, 0, {{ex, ey, -26, -10, "X"}});
    Labels(15, 0, 0, {{ex, ey, -10, -1, "1"}});
}

void Step3() {
    PointAlong5(tx[11], ty[11], SlopeH, OriginY - tz[2], true, &tx[13], &ty[13]);
    Carry(12, 14, tx[0], ty[0], OriginY - tz[0]);
    Select(EmeraldPen);
    DrawLine(tx[2], OriginY, tx[2], ty[2]);
    PathTo({tx[11], ty[11]});
    DrawLine(tx[0], OriginY, tx[0], ty[0]);
    PathTo({tx[12], ty[12]});
    Select(ThickPen(3));
    DrawLine(tx[2], OriginY, tx[2], tz[2]);
    DrawLine(tx[0], OriginY, tx[0], tz[0]);
    plan.Line(11, 13);
    plan.Line(12, 14);
    plan.Dots(ThinPen(4), ColorBrush(14), {13, 14});
    plan.Labels(20, 0, 3, {{13, -2, 5, "C ''"}, {14, -2, 5, "A''"}});
    LabelBar({tx[13], ty[13]}, 0, 23, 6);
    LabelBar({tx[14], ty[14]}, -2, 16, 6);
}

void Step4() {
    SlopeEdge = plan.Slope(14, 13);
    tx[15] = tx[13] - 100 * ScaleX;
    ty[15] = LineYAt(tx[13], ty[13], SlopeEdge, tx[15]);
    tx[16] = tx[14] + 120 * ScaleX;
    ty[16] = LineYAt(tx[13], ty[13], SlopeEdge, tx[16]);
    WeighPoints(17, 15, 0.1, 16, 0.9);
    LeaderOfG(17, 50, 45, 80);
    LabelBar({tx[17], ty[17]}, 55, 75, 22);
    plan.Line(ThickPen(4), 15, 16);
    plan.Dots(ThinPen(4), ColorBrush(14), {13, 14});
    plan.Labels(23, 1, 0, {{17, 55, 21, "S"}});
    plan.Labels(21, 0, 3, {{17, 69, 22, "''"}});
}

void Step5() {
    const char* names[3] = {"D ''", "E ''", "F ''"};
    for (int i = 0; i < 3; ++i) {
        Carry(30 + i, 34 + i, tx[20 + i], ty[20 + i], OriginY - tz[20 + i]);
        Select(EmeraldPen);
        DrawLine(tx[20 + i], OriginY, tx[20 + i], ty[20 + i]);
        PathTo({tx[30 + i], ty[30 + i]});
    }
    Select(ThickPen(2));
    for (int i = 0; i < 3; ++i) {
        DrawLine(tx[20 + i], OriginY, tx[20 + i], tz[20 + i]);
        plan.Line(30 + i, 34 + i);
    }
    for (int i = 0; i < 3; ++i) Dots(ThinPen(4), ColorBrush(14), {{tx[34 + i], ty[34 + i]}});
    for (int i = 0; i < 3; ++i) {
        LabelBar({tx[34 + i], ty[34 + i]}, -2, 18, 5);
        plan.Labels(20, 0, 3, {{34 + i, -2, 5, names[i]}});
    }
}

void Step6() {
    plan.Meet(37, 34, SlopeEdge, 11, -1 / SlopeH);
    tx[38] = tx[35] + 70 * ScaleX;
    ty[38] = LineYAt(tx[35], ty[35], SlopeEdge, tx[38]);
    WeighPoints(39, 38, 0.95, 37, 0.05);
    LeaderOfG(39, 50, 30, 80);
    LabelBar({tx[39], ty[39]}, 55, 80, 9);
    plan.Line(ThickPen(4), 38, 37);
    plan.Dots(ThinPen(4), ColorBrush(14), {34, 35, 36});
    plan.Labels(23, 1, 0, {{39, 55, 7, "W"}});
    plan.Labels(21, 0, 3, {{39, 72, 9, "''"}});
}

void Step7() {
    WeighPoints(40, 38, 0.85, 37, 0.15);
    plan.Meet(41, 40, -1 / SlopeEdge, 15, SlopeEdge);
    PointAlong5(tx[41], ty[41], SlopeEdge, 13 * ScaleY, false, &tx[42], &ty[42]);
    PointAlong5(tx[41], ty[41], -1 / SlopeEdge, 13 * ScaleY, false, &tx[43], &ty[43]);
    PointAlong5(tx[43], ty[43], SlopeEdge, 13 * ScaleY, false, &tx[44], &ty[44]);
    Select(ThinPen(0));
    Select(ColorBrush(0));
    plan.Path({43, 44, 42});
    Dot((tx[41] + tx[44]) / 2, (ty[41] + ty[44]) / 2, 2);
    plan.Line(ThickPen(9), 40, 41);
    plan.Labels(22, 0, 3, {{40, 32, 25, "d"}});
    Text5_17Page2();
}

const StepRoutine Steps[] = {Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7};

}  // namespace

void Illustration5_17() { RunStep(Steps); }
