// Illustration 5.11: the distance from a point A to a line a in general
// position.  A new frontal plane parallel to a (X1 parallel to a') shows a in
// true length; a new horizontal plane perpendicular to it (X2 perpendicular
// to a''1) shows it as the point a'2, and a'2A'2 is the distance.
#include "chapters/ch05/ch05.h"
#include "kit/drawing.h"

namespace {

const Drawing plan(DevicePixels, tx, ty), front(DevicePixels, tx, tz);

constexpr Pen ThickLinkPen = ThickPen(10);
constexpr Pen DistancePen = ThickPen(9);

void Point5_11(int i, double x, double y) {
    tx[i] = x;
    ty[i] = y;
}
void BlackDot(double x, double y) {
    Select(ColorBrush(0));
    Dot(x, y, 2);
}

// The right-angle sign T1 -> T3 -> T2 with its dot midway between the foot
// and T3.
void Sign5_11(double fx, double fy, double t1x, double t1y, double t2x, double t2y, double t3x, double t3y) {
    Select(AxisPen);
    DrawLine(t1x, t1y, t3x, t3y);
    PathTo({t2x, t2y});
    BlackDot((fx + t3x) / 2, (fy + t3y) / 2);
}

const TextLine PageLines[] = {
    {401, 30, "Для  определения  расстояния  от  точки"},
    {368, 53, "до  прямой  общего  положения  достаточно"},
    {367, 76, "перевести  прямую  в  проецирующее  поло-"},
    {368, 99, "жение  двумя  заменами  плоскостей  проекций."},
};

const PageDescription Page1 = {.height = TwoLevelHeight(22, 20.5),
                               .colour = BlackText,
                               .lines = PageLines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("5.11", Page1);

}  // namespace

void Text5_11Page1() { PrintPage(Page1); }

namespace {

void Step0() {
    SetCaption("   5.11  Расстояние  от  точки  до  прямой");
    OriginY = 195 * ScaleY;
    StoreAxisPoint(0, 140, 155, 40);
    StoreAxisPoint(1, 100, 55, 155);
    StoreAxisPoint(2, 240, 170, 70);
    Slope2 = plan.Slope(1, 2);
    tx[31] = 1.1 * tx[1] - 0.1 * tx[2];
    tz[31] = 1.1 * tz[1] - 0.1 * tz[2];
    tx[32] = 1.1 * tx[2] - 0.1 * tx[1];
    tz[32] = 1.1 * tz[2] - 0.1 * tz[1];
    tx[33] = 1.15 * tx[1] - 0.15 * tx[2];
    ty[33] = 1.15 * ty[1] - 0.15 * ty[2];
    tx[34] = 1.12 * tx[2] - 0.12 * tx[1];
    ty[34] = 1.12 * ty[2] - 0.12 * ty[1];
    ProjectionAxis(320 * ScaleX, AxisPen);
    Select(LinePen);
    front.Line(31, 32);
    plan.Line(33, 34);
    PointMark5(tx[0], tz[0], ColorBrush(4));
    PointMark5(tx[0], ty[0], ColorBrush(4));
    SelectTextColour(BlackText);
    Labels(21, 0, 3, {{tx[0], ty[0], 7, -8, "A'"}, {tx[0], tz[0], -27, -14, "A''"},
                      {tx[34], ty[34], -2, -24, "a'"}, {tx[32], tz[32], 4, -18, "a''"}});
    Labels(21, 0, 0, {{10 * ScaleX, OriginY, 0, -22, "X"}});
    Text5_11Page1();
}

void Step1() {
    TablePointAlong5(3, 1, -1 / Slope2, 85 * ScaleY, true);
    Point5_11(4, tx[3] - 50 * ScaleX, LineYAt(tx[3], ty[3], Slope2, tx[3] - 50 * ScaleX));
    TablePointAlong5(5, 3, Slope2, 250 * ScaleY, true);
    Select(AxisPen);
    plan.Line(4, 5);
    plan.Labels(21, 0, 0, {{4, -10, 2, "X"}});
    plan.Labels(16, 0, 0, {{4, 3, 12, "1"}});
}

void Step2() {
    TableFoot5(6, tx[2], ty[2], tx[3], ty[3], Slope2);
    TableFoot5(7, tx[0], ty[0], tx[3], ty[3], Slope2);
    TablePointAlong5(8, 3, -1 / Slope2, OriginY - tz[1], true);
    TablePointAlong5(9, 6, -1 / Slope2, OriginY - tz[2], true);
    TablePointAlong5(10, 7, -1 / Slope2, OriginY - tz[0], true);
    Point5_11(43, 1.1 * tx[8] - 0.1 * tx[9], 1.1 * ty[8] - 0.1 * ty[9]);
    Point5_11(44, 1.1 * tx[9] - 0.1 * tx[8], 1.1 * ty[9] - 0.1 * ty[8]);
    Select(ThickLinkPen);
    const int feet[3][2] = {{1, 8}, {2, 9}, {0, 10}};
    for (const auto& f : feet) {
        DrawLine(tx[f[0]], tz[f[0]], tx[f[0]], ty[f[0]]);
        PathTo({tx[f[1]], ty[f[1]]});
    }
    Select(LinePen);
    plan.Line(43, 44);
    PointMark5(tx[10], ty[10], ColorBrush(4));
    PointMark5(tx[0], tz[0], ColorBrush(4));
    PointMark5(tx[0], ty[0], ColorBrush(4));
    plan.Dots(ThinPen(9), ColorBrush(9), {8, 9}, 2);
    front.Dots(ThinPen(9), ColorBrush(9), {1, 2}, 2);
    plan.Dots(ThinPen(9), ColorBrush(9), {1, 2}, 2);
    // The equal-length strokes on the heights and on the new link lines.
    tz[20] = 0.5 * tz[1] + 0.5 * OriginY;
    tz[21] = 0.5 * tz[2] + 0.5 * OriginY;
    tz[22] = 0.4 * tz[0] + 0.6 * OriginY;
    Point5_11(20, 0.8 * tx[8] + 0.2 * tx[1], 0.8 * ty[8] + 0.2 * ty[1]);
    Point5_11(21, 0.7 * tx[9] + 0.3 * tx[2], 0.7 * ty[9] + 0.3 * ty[2]);
    Point5_11(22, 0.75 * tx[10] + 0.25 * tx[0], 0.75 * ty[10] + 0.25 * ty[0]);
    Select(AxisPen);
    Tick({tx[1], tz[20]}, -6, -2, 6, 2);
    Tick({tx[20], ty[20]}, -7, 0, 7, 0);
    Tick({tx[2], tz[21]}, -6, -5, 6, -1);
    Tick({tx[2], tz[21]}, -6, 1, 6, 5);
    Tick({tx[21], ty[21]}, -7, 0, 7, 0);
    Tick({tx[21], ty[21]}, -11, -6, 3, -6);
    Tick({tx[0], tz[22]}, -6, -2, 6, 2);
    Tick({tx[0], tz[22]}, -6, 3, 6, 7);
    Tick({tx[0], tz[22]}, -6, 9, 6, 13);
    Tick({tx[22], ty[22]}, -7, 0, 7, 0);
    Tick({tx[22], ty[22]}, -11, -6, 3, -6);
    Tick({tx[22], ty[22]}, -15, -12, -1, -12);
    // Beside 2 on the axis, and at F2 on X1.
    Select(AxisPen);
    DrawLine(tx[2], OriginY - 13 * ScaleY, tx[2] + 13 * ScaleX, OriginY - 13 * ScaleY);
    PathTo({tx[2] + 13 * ScaleX, OriginY});
    BlackDot(tx[2] + 6.5 * ScaleX, OriginY - 6.5 * ScaleY);
    TablePointAlong5(23, 6, Slope2, 13 * ScaleY, true);
    TablePointAlong5(24, 6, -1 / Slope2, 13 * ScaleY, false);
    TablePointAlong5(25, 24, Slope2, 13 * ScaleY, true);
    Sign5_11(tx[6], ty[6], tx[23], ty[23], tx[24], ty[24], tx[25], ty[25]);
    plan.Labels(21, 0, 3, {{10, 8, -6, "A''"}, {44, 2, -26, "a''"}});
    plan.Labels(15, 0, 0, {{10, 21, 4, "1"}, {44, 15, -16, "1"}});
    Labels(16, 0, 0, {{tx[1], tz[1], -10, -22, "1''"}, {tx[2], tz[2], -6, -22, "2''"},
                      {tx[1], ty[1], -16, -6, "1'"}, {tx[2], ty[2], -16, -20, "2'"},
                      {tx[8], ty[8], -6, 3, "1''"}, {tx[9], ty[9], -6, 3, "2''"}});
    plan.Labels(13, 0, 0, {{8, 5, 11, "1"}, {9, 5, 11, "1"}});
}

void Step3() {
    Slope3 = plan.Slope(9, 8);
    Point5_11(11, tx[9] + 50 * ScaleX, LineYAt(tx[9], ty[9], Slope3, tx[9] + 50 * ScaleX));
    ty[12] = ScreenHeight - 10 * ScaleY;
    tx[12] = tx[11] - (ty[12] - ty[11]) * Slope3;
    TablePointAlong5(13, 11, -1 / Slope3, 140 * ScaleY, true);
    Select(AxisPen);
    plan.Line(12, 13);
    plan.Labels(21, 0, 0, {{13, 4, -12, "X"}});
    plan.Labels(16, 0, 0, {{13, 17, -2, "2"}});
}

void Step4() {
    IntersectLines(tx[10], ty[10], Slope3, tx[11], ty[11], -1 / Slope3);
    Point5_11(14, LineIsectX, LineIsectY);
    Length3 = TableDistance5(1, 3);
    Length4 = TableDistance5(0, 7);
    TablePointAlong5(15, 11, Slope3, Length3, true);
    TablePointAlong5(16, 14, Slope3, Length4, true);
    Select(ThickLinkPen);
    plan.Line(9, 15);
    plan.Line(10, 16);
    plan.Dots(ThinPen(9), ColorBrush(9), {9}, 2);
    PointMark5(tx[15], ty[15], ColorBrush(4));
    PointMark5(tx[16], ty[16], ColorBrush(4));
    PointMark5(tx[10], ty[10], ColorBrush(4));
    TablePointAlong5(35, 14, Slope3, 13 * ScaleY, false);
    TablePointAlong5(36, 14, -1 / Slope3, 13 * ScaleY, false);
    TablePointAlong5(37, 36, Slope3, 13 * ScaleY, false);
    Sign5_11(tx[14], ty[14], tx[35], ty[35], tx[36], ty[36], tx[37], ty[37]);
    // Equal distances marked by small circles and half circles.
    Point5_11(39, 0.35 * tx[0] + 0.65 * tx[7], 0.35 * ty[0] + 0.65 * ty[7]);
    Point5_11(40, (tx[14] + tx[16]) / 2, (ty[14] + ty[16]) / 2);
    Point5_11(41, (tx[1] + tx[3]) / 2 + ScaleX, (ty[1] + ty[3]) / 2);
    Point5_11(42, (tx[11] + tx[15]) / 2, (ty[11] + ty[15]) / 2);
    Select(AxisPen);
    DrawCircleArcBetweenSlopes(tx[39], ty[39], 5 * ScaleY, 0, 0, 0);
    DrawCircleArcBetweenSlopes(tx[40], ty[40], 5 * ScaleY, 0, 0, 0);
    DrawCircleArcBetweenSlopes(tx[41], ty[41], 6 * ScaleY, 0, 0, 2);
    DrawCircleArcBetweenSlopes(tx[42], ty[42], 6 * ScaleY, -100, 100, 0);
    plan.Labels(21, 0, 3, {{16, 8, -6, "A'"}, {15, 8, -18, "a'"}});
    plan.Labels(15, 0, 0, {{16, 19, 4, "2"}, {15, 18, -8, "2"}});
}

void Step5() {
    Select(DistancePen);
    plan.Line(15, 16);
    PointMark5(tx[15], ty[15], ColorBrush(4));
    PointMark5(tx[16], ty[16], ColorBrush(4));
    plan.Labels(23, 0, 3, {{16, -40, -40, "d"}});
}

const StepRoutine Steps[] = {Step0, Step1, Step2, Step3, Step4, Step5};

}  // namespace

void Illustration5_11() { RunStep(Steps); }
