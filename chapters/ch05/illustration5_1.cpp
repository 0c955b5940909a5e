// Illustration 5.1: change of projection planes.  First a segment AB in
// general position becomes a frontal line (new frontal plane parallel to AB,
// axis X1 parallel to A'B') and then a projecting line (axis X2 perpendicular
// to A1''B1''); then a triangle ABC becomes projecting by a new frontal plane
// perpendicular to its horizontal h, and shows its true shape on a second,
// new horizontal plane parallel to it.
#include "chapters/ch05/ch05.h"
#include "kit/drawing.h"

#include <cmath>

namespace {

const Drawing plan(DevicePixels, tx, ty), front(DevicePixels, tx, tz);

constexpr Pen GivenPen = ThickPen(4);
constexpr Pen NewLinkPen = ThinPen(9);
constexpr Brush FaceBrush = PlaneQuadBrush;

// The segment AB: the slopes of A'B' (the axis X1 runs parallel to it) and
// of A1''B1'' (the axis X2 runs perpendicular to it).
double SlopeSegmentH, SlopeSegmentNew;
// The triangle ABC: the slopes of A''B'' and A'B', of the horizontal h'
// (the axis X3 runs perpendicular to it) and of the triangle's edge view on
// the new frontal plane (the axis X4 runs parallel to it); its two views in
// whole pixels.
double SlopeTriangleABf, SlopeTriangleABh, SlopeH, SlopeEdge;
POINT TriangleFront[3], TrianglePlan[3];

void TableLine(Pen pen, int i, int j) { plan.Line(pen, i, j); }

void StoreTriangle(int a, int b, int c, bool frontal, POINT* corners) {
    const int ids[3] = {a, b, c};
    for (int k = 0; k < 3; ++k) {
        corners[k].x = Trunc(tx[ids[k]]);
        corners[k].y = Trunc(frontal ? tz[ids[k]] : ty[ids[k]]);
    }
}

// ------------------------------------------------------------- text pages
const TextLine Page1Lines[] = {
    {430, 268, "Одна  замена  плоскости  проекций"},
    {410, 291, "позволяет  перевести  отрезок  общего"},
    {410, 314, "положения  в  положение  прямой  уров-"},
    {410, 337, "ня,  а  вторая  замена  -  в  положение"},
    {410, 360, "проецирующей  прямой."},
    {430, 383, "На  чертеже  новая  фронтальная  плос-"},
    {410, 406, "кость  ||  AB"},
    {534, 406, "( X"},
    {572, 406, "||  A'B'),  линии  связи"},
    {410, 429, "перпендикулярны  к  новой  оси"},
    {665, 429, "X"},
    {690, 429, ","},
    {410, 452, "а  координата  z  точек  сохраняется."},
    {430, 475, "Затем  новая  горизонтальная  плос-"},
    {410, 498, "кость  взята  перпендикулярной  AB,"},
    {410, 521, "при  этом  сохраняется  координата  y."},
};
const TextLine Page1Sub1[] = {{560, 413, "1"}};
const TextLine Page1Sub2[] = {{680, 436, "1"}};

const TextLine Page2Lines[] = {
    {490, 283, "Одна  замена  переводит  плоскость"},
    {465, 306, "общего  положения  в  проецирующую,"},
    {465, 329, "вторая  -  в  плоскость  уровня."},
    {490, 352, "На  чертеже  новая  фронтальная"},
    {465, 375, "плоскость  взята  перпендикулярной"},
    {465, 398, "плоскости  ABC."},
    {490, 421, "Для  этого  использована  гори-"},
    {465, 444, "зонталь  плоскости:  новая  ось"},
    {465, 467, "проведена  перпендикулярно  h'"},
    {465, 490, "( X"},
    {520, 490, "h ' ) ."},
    {465, 513, "Вторая  новая  плоскость  ||  ABC."},
};
const TextLine Page2Sub[] = {{490, 500, "1"}};

// The subscripts of page 1 follow at their own shifts (see Text5_1Page1).
const PageDescription Page1 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .title = {475, 240, "Замена плоскостей проекций", 24, 16711680},
                               .setsTextFontHeight = true};
const PageBlock Page2Subs[] = {{FixedHeight(17), BlackText, Page2Sub}};
const PageDescription Page2 = {
    .height = PageBody, .colour = BlackText, .lines = Page2Lines, .runs = Page2Subs, .setsTextFontHeight = true};
MORLIN_PAGE("5.1", Page1);
MORLIN_PAGE("5.1", Page2);

}  // namespace

void Text5_1Page1() {
    if (!PrintPage(Page1)) return;
    TextShiftX = Trunc(BandShift(0, 2, -2, -1, 1));
    PrintLines(Page1Sub1, ScaledFontHeight(17), 0, 0, TextShiftX);
    TextShiftX = Trunc(BandShift(0, 1, -10, -5, -3));
    PrintLines(Page1Sub2, ScaledFontHeight(17), 0, 0, TextShiftX);
}

void Text5_1Page2() {
    if (!PrintPage(Page2)) return;
    Select(ThinPen(0));
    DrawPerpSign(static_cast<float>(501 * ScaleX), static_cast<float>(505 * ScaleY),
                 static_cast<float>(12 * ScaleY));
}

namespace {

void ComputeProblem1() {
    OriginY = 200 * ScaleY;
    tx[1] = 60 * ScaleX;
    ty[1] = OriginY + 190 * ScaleY;
    tz[1] = OriginY - 170 * ScaleY;
    tx[2] = 150 * ScaleX;
    ty[2] = OriginY + 60 * ScaleY;
    tz[2] = OriginY - 85 * ScaleY;
    SlopeSegmentH = Slope(tx[1], ty[1], tx[2], ty[2]);
    tx[3] = tx[1] + 25 * ScaleX;
    ty[3] = OriginY + 260 * ScaleY;
    ty[4] = OriginY + 60 * ScaleY;
    tx[4] = tx[3] + (ty[4] - ty[3]) / SlopeSegmentH;
    TableFoot5(5, tx[1], ty[1], tx[3], ty[3], SlopeSegmentH);
    TableFoot5(6, tx[2], ty[2], tx[3], ty[3], SlopeSegmentH);
    TablePointAlong5(7, 5, -1 / SlopeSegmentH, OriginY - tz[1], true);
    TablePointAlong5(8, 6, -1 / SlopeSegmentH, OriginY - tz[2], true);
    SlopeSegmentNew = Slope(tx[7], ty[7], tx[8], ty[8]);
    tx[9] = 300 * ScaleX;
    ty[9] = OriginY + 40 * ScaleY;
    TablePointAlong5(10, 9, -1 / SlopeSegmentNew, 80 * ScaleY, false);
    TablePointAlong5(11, 9, -1 / SlopeSegmentNew, 80 * ScaleY, true);
    plan.Meet(12, 10, -1 / SlopeSegmentNew, 8, SlopeSegmentNew);
    const double lengthA1 = TableDistance5(1, 5);
    TablePointAlong5(13, 12, SlopeSegmentNew, lengthA1, true);
}

void ComputeProblem2() {
    OriginY = 220 * ScaleY;
    tx[1] = 60 * ScaleX;
    tz[1] = OriginY;
    ty[1] = OriginY + 95 * ScaleY;
    tx[2] = 160 * ScaleX;
    tz[2] = OriginY - 135 * ScaleY;
    ty[2] = OriginY + 65 * ScaleY;
    tx[3] = 210 * ScaleX;
    tz[3] = OriginY - 40 * ScaleY;
    ty[3] = OriginY + 175 * ScaleY;
    StoreTriangle(1, 2, 3, true, TriangleFront);
    StoreTriangle(1, 2, 3, false, TrianglePlan);
    SlopeTriangleABf = Slope(tx[1], tz[1], tx[2], tz[2]);
    SlopeTriangleABh = Slope(tx[1], ty[1], tx[2], ty[2]);
    tx[5] = 40 * ScaleX;
}

// (tx[i], ty[i]) = (tx[j], ty[j]) + SlopeVector(k, r).
void Offset(int i, int j, double k, double r) {
    const Pt along = SlopeVector(k, r);
    tx[i] = tx[j] + along.x;
    ty[i] = ty[j] + along.y;
}

}  // namespace

namespace {

void Step0() {
    SetCaption("   5.1  Замена  плоскостей  проекций");
    ComputeProblem1();
    SelectTextColour(BlackText);
    Line(AxisPen, 10 * ScaleX, OriginY, 220 * ScaleX, OriginY);
    Select(GivenPen);
    front.Line(1, 2);
    plan.Line(1, 2);
    Select(LinkPen);
    DrawLine(tx[1], tz[1], tx[1], ty[1]);
    DrawLine(tx[2], tz[2], tx[2], ty[2]);
    front.Dots(ThinPen(4), ColorBrush(14), {1, 2}, FloatScaled{3});
    plan.Dots(ThinPen(4), ColorBrush(14), {1, 2}, FloatScaled{3});
    Labels(22, 0, 3, {{tx[1], ty[1], -25, -8, "A'"}, {tx[1], tz[1], -23, -15, "A''"},
                      {tx[2], ty[2], 9, -18, "B'"}, {tx[2], tz[2], 9, -12, "B''"}});
    Labels(20, 0, 0, {{15 * ScaleX, OriginY, 0, -22, "X"}});
    Text5_1Page1();
}

void Step1() {
    TableLine(AxisPen, 3, 4);
    plan.Labels(20, 0, 0, {{3, -11, 6, "X"}});
    plan.Labels(14, 0, 0, {{3, 3, 16, "1"}});
}

void Step2() {
    Select(LinkPen);
    plan.Line(1, 5);
    plan.Line(2, 6);
    Select(NewLinkPen);
    plan.Line(5, 7);
    plan.Line(6, 8);
    DrawLine(tx[1], tz[1], tx[1], OriginY);
    DrawLine(tx[2], tz[2], tx[2], OriginY);
    Ticks5(tx[1], tz[1], tx[1], OriginY, 2, true, false);
    Ticks5(tx[5], ty[5], tx[7], ty[7], 2, false, false);
    Ticks5(tx[2], tz[2], tx[2], OriginY, 1, true, false);
    Ticks5(tx[6], ty[6], tx[8], ty[8], 1, false, false);
    TableLine(GivenPen, 7, 8);
    front.Dots(ThinPen(4), ColorBrush(14), {1, 2}, FloatScaled{3});
    plan.Dots(ThinPen(4), ColorBrush(14), {1, 2}, FloatScaled{3});
    plan.Dots(ThinPen(4), ColorBrush(14), {7, 8}, FloatScaled{3});
    RightAngleSign(CornersAtFoot5(tx[6], ty[6], SlopeSegmentH, false, 0), Sy(2));
    plan.Labels(22, 0, 3, {{7, 10, -12, "A''"}, {8, 10, -12, "B''"}});
    plan.Labels(15, 0, 0, {{7, 23, -2, "1"}, {8, 23, -2, "1"}});
}

void Step3() {
    TableLine(AxisPen, 10, 11);
    plan.Labels(20, 0, 0, {{11, -11, -29, "X"}});
    plan.Labels(14, 0, 0, {{11, 3, -19, "2"}});
}

void Step4() {
    TableLine(LinkPen, 8, 12);
    Select(ThinPen(6));
    Ticks5(tx[1], ty[1], tx[5], ty[5], 3, false, false);
    Ticks5(tx[2], ty[2], tx[6], ty[6], 3, false, false);
    Ticks5(tx[12], ty[12], tx[13], ty[13], 3, false, true);
    plan.Line(1, 5);
    plan.Line(2, 6);
    plan.Line(12, 13);
    PointMark5(tx[13], ty[13], ColorBrush(4));
    RightAngleSign(CornersAtFoot5(tx[12], ty[12], SlopeSegmentNew, false, 0), Sy(2));
    plan.Labels(22, 0, 3, {{13, 14, -12, "A'  =  B'"}});
    plan.Labels(15, 0, 0, {{13, 27, -2, "2"}, {13, 73, -2, "2"}});
}

void Step5() {
    ComputeProblem2();
    ClearScreen();
    Line(AxisPen, 10 * ScaleX, OriginY, 250 * ScaleX, OriginY);
    Select(GivenPen);
    Select(FaceBrush);
    DrawPolygon(TriangleFront, 3);
    DrawPolygon(TrianglePlan, 3);
    Select(ThinPen(2));
    for (int i = 1; i <= 3; ++i) DrawLine(tx[i], tz[i], tx[i], ty[i]);
    front.Dots(ThinPen(4), ColorBrush(14), {1, 2, 3}, FloatScaled{3});
    plan.Dots(ThinPen(4), ColorBrush(14), {1, 2, 3}, FloatScaled{3});
    Labels(20, 0, 0, {{10 * ScaleX, OriginY, 0, 4, "X"}});
    Labels(21, 0, 3, {{tx[1], ty[1], -23, -12, "A'"}, {tx[2], ty[2], 5, -17, "B'"},
                      {tx[3], ty[3], 5, -17, "C '"}, {tx[1], tz[1], -20, -22, "A''"},
                      {tx[2], tz[2], 5, -18, "B''"}, {tx[3], tz[3], 6, -17, "C ''"}});
    Text5_1Page2();
}

void Step6() {
    tx[4] = tx[1] + (tz[3] - tz[1]) / SlopeTriangleABf + ScaleX;
    ty[4] = ty[1] + SlopeTriangleABh * (tx[4] - tx[1]) + ScaleX;
    SlopeH = Slope(tx[4], ty[4], tx[3], ty[3]);
    ty[5] = LineYAt(tx[3], ty[3], SlopeH, tx[5]);
    Line(LinkPen, tx[4], tz[3], tx[4], ty[4]);
    Select(ThickPen(6));
    DrawLine(tx[3], tz[3], tx[5], tz[3]);
    plan.Line(3, 5);
    front.Dots(ThinPen(4), ColorBrush(14), {3}, FloatScaled{3});
    plan.Dots(ThinPen(4), ColorBrush(14), {3}, FloatScaled{3});
    PointMark5(tx[4], tz[3], ColorBrush(14));
    PointMark5(tx[4], ty[4], ColorBrush(14));
    Labels(20, 0, 3, {{tx[5], tz[3], 1, -22, "h''"}, {tx[5], ty[5], -17, -12, "h'"}});
}

void Step7() {
    Offset(6, 3, SlopeH, 65 * ScaleY);
    const Pt along = SlopeVector(-1 / SlopeH, 90 * ScaleY);
    tx[7] = tx[6] + along.x;
    ty[7] = ty[6] + along.y;
    tx[8] = tx[6] - along.x;
    ty[8] = ty[6] - along.y;
    TableLine(AxisPen, 7, 8);
    RightAngleSign(CornersAtFoot5(tx[6], ty[6], SlopeH, false, 0), Sy(2));
    TableLine(ThickPen(6), 3, 6);
    plan.Dots(ThinPen(4), ColorBrush(14), {3}, FloatScaled{3});
    plan.Labels(20, 0, 0, {{8, -25, -5, "X"}});
    plan.Labels(14, 0, 0, {{8, -12, 5, "1"}});
}

void Step8() {
    plan.Meet(9, 1, SlopeH, 7, -1 / SlopeH);
    plan.Meet(10, 2, SlopeH, 7, -1 / SlopeH);
    TableLine(LinkPen, 1, 9);
    TableLine(LinkPen, 2, 10);
    plan.Dots(ThinPen(4), ColorBrush(14), {1, 2}, FloatScaled{3});
}

void Step9() {
    Offset(11, 9, SlopeH, OriginY - tz[1]);
    Offset(12, 10, SlopeH, OriginY - tz[2]);
    Offset(13, 6, SlopeH, OriginY - tz[3]);
    Select(ThickPen(9));
    plan.Line(9, 11);
    plan.Line(10, 12);
    plan.Line(6, 13);
    for (int i = 1; i <= 3; ++i) DrawLine(tx[i], tz[i], tx[i], OriginY);
    TableLine(GivenPen, 11, 12);
    plan.Dots(ThinPen(4), ColorBrush(14), {11, 12, 13}, FloatScaled{3});
    front.Dots(ThinPen(4), ColorBrush(14), {2, 3}, FloatScaled{3});
    plan.Labels(21, 0, 3, {{11, -3, 5, "A''"}, {12, -3, 5, "B''"}, {13, -3, 5, "C ''"}});
    plan.Labels(14, 0, 0, {{11, 10, 15, "1"}, {12, 10, 15, "1"}, {13, 10, 15, "1"}});
}

void Step10() {
    SlopeEdge = Slope(tx[11], ty[11], tx[12], ty[12]);
    double vx, vy;
    UpNormal5(SlopeEdge, 180 * ScaleY, &vx, &vy);
    for (int i = 0; i < 3; ++i) {
        tx[14 + i] = tx[11 + i] + vx;
        ty[14 + i] = ty[11 + i] + vy;
    }
    const Pt along = SlopeVector(SlopeEdge, 13 * ScaleY);
    tx[17] = tx[14] - along.x;
    ty[17] = ty[14] - along.y;
    tx[18] = tx[15] + 2 * along.x;
    ty[18] = ty[15] + 2 * along.y;
    TableLine(AxisPen, 17, 18);
    plan.Labels(20, 0, 0, {{18, -15, -27, "X"}});
    plan.Labels(14, 0, 0, {{18, 0, -17, "2"}});
}

void Step11() {
    Select(LinkPen);
    for (int i = 0; i < 3; ++i) plan.Line(11 + i, 14 + i);
    // The normal points up; the mark stands on the side away from it.
    double vx, vy;
    UpNormal5(SlopeEdge, 1, &vx, &vy);
    const Pt along = SlopeVector(-1 / SlopeEdge, 1);
    RightAngleSign(CornersAtFoot5(tx[15], ty[15], SlopeEdge, (along.y > 0) == (vy > 0), 1), Sy(2));
}

void Step12() {
    const double lengthA = TableDistance5(1, 9);
    const double lengthB = TableDistance5(2, 10);
    const double lengthC = TableDistance5(3, 6);
    const double lengths[3] = {lengthA, lengthB, lengthC};
    POINT trueShape[3];
    for (int i = 0; i < 3; ++i) {
        double vx, vy;
        UpNormal5(SlopeEdge, lengths[i], &vx, &vy);
        tx[20 + i] = tx[14 + i] + vx;
        ty[20 + i] = ty[14 + i] + vy;
        trueShape[i].x = Trunc(tx[20 + i]);
        trueShape[i].y = Trunc(ty[20 + i]);
    }
    Select(ThickPen(5));
    for (int i = 0; i < 3; ++i) plan.Line(14 + i, 20 + i);
    plan.Line(1, 9);
    plan.Line(2, 10);
    plan.Line(3, 6);
    Select(GivenPen);
    Select(FaceBrush);
    DrawPolygon(trueShape, 3);
    plan.Dots(ThinPen(4), ColorBrush(14), {20, 21, 22, 1, 2, 3, 11, 12, 13}, FloatScaled{3});
    plan.Labels(21, 0, 3, {{20, -2, -24, "A'"}, {21, -3, -24, "B'"}, {22, 7, 0, "C '"}});
    plan.Labels(15, 0, 0, {{20, 11, -14, "2"}, {21, 10, -14, "2"}, {22, 20, 10, "2"}});
}

const StepRoutine Steps[] = {Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7, Step8, Step9, Step10,
                              Step11, Step12};

}  // namespace

void Illustration5_1() { RunStep(Steps); }
