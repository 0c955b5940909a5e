// Illustration 5.16: the plane S, by its traces, through a point D parallel
// to the plane of a triangle ABC.  A horizontal h of ABC and a new frontal
// plane perpendicular to it make ABC projecting; the image of S is the
// parallel line through D1, whose meeting with X1 starts the horizontal
// trace (parallel to h'); the frontal trace is parallel to the frontal AB.
#include "chapters/ch05/ch05.h"
#include "kit/drawing.h"

namespace {

const Drawing plan(DevicePixels, tx, ty), front(DevicePixels, tx, tz);

// The slope of ABC's horizontal h' (the axis X1 runs perpendicular to it);
// the triangle's views in whole pixels, set by the first step.
double SlopeH;
POINT TriangleFront[3], TrianglePlan[3];

void WhiteDot(double x, double y) { Dots(ThinPen(4), ColorBrush(14), {{x, y}}); }
void Carry(int i, int foot, double height) {
    PointAlong5(tx[foot], ty[foot], SlopeH, height, true, &tx[i], &ty[i]);
}

// Axis, both triangles, the dots of D, A, B, C and their labels.
void DrawGiven() {
    ProjectionAxis(400 * ScaleX);
    Select(ThickPen(4));
    Select(PlaneQuadBrush);
    DrawPolygon(TriangleFront, 3);
    DrawPolygon(TrianglePlan, 3);
    Dots(ThinPen(4), ColorBrush(4), {{tx[0], ty[0]}});
    Dots(ThinPen(4), ColorBrush(4), {{tx[0], tz[0]}});
    for (int i = 1; i <= 3; ++i) WhiteDot(tx[i], ty[i]);
    for (int i = 1; i <= 3; ++i) WhiteDot(tx[i], tz[i]);
    Labels(20, 0, 3, {{tx[1], tz[1], -18, -18, "A''"}, {tx[2], tz[2], 5, -17, "B''"},
                      {tx[3], tz[3], 5, -18, "C''"},   {tx[1], ty[1], -8, -20, "A'"},
                      {tx[2], ty[2], 5, -20, "B'"},    {tx[3], ty[3], 7, -11, "C'"},
                      {tx[0], tz[0], -26, -13, "D''"}, {tx[0], ty[0], -26, -13, "D'"}});
}
void HorizontalName() {
    DrawTracePieces(tx[16], ty[16], {"h'", -165, -85, "(S)", -142, -88, -153, -75}, 22, 24, 15);
}
void FrontalName() {
    DrawTracePieces(tx[19], tz[19], {"f ''", -70, -5, "(S)", -45, -8, -62, 7}, 22, 24, 15);
}

const TextLine Page1Heading[] = {{440, 20, "Задача:"}};
const TextLine Page1Lines[] = {
    {510, 20, "Построить  плоскость,  заданную"},
    {440, 43, "следами,  проходящую  через  точку  D"},
    {440, 66, "параллельно  плоскости  ABC."},
};
const TextLine Page2Lines[] = {
    {464, 100, "Следы  искомой  плоскости  не  про-"},
    {440, 123, "ходят  через  точку  D.  Но  если  пере-"},
    {439, 146, "вести  ABC  в  проецирующее  положение,"},
    {439, 169, "то  след  искомой  плоскости  на  соответ-"},
    {439, 192, "ствующей  плоскости  пройдёт  через  D."},
    {463, 215, "Возвращаясь  к  исходной  системе"},
    {439, 238, "плоскостей  проекций,  проводим  следы"},
    {439, 261, "параллельно  фронтали  и  горизонтали"},
    {439, 284, "плоскости  ABC  (отрезок  AB  -  фрон-"},
    {439, 307, "таль)."},
};

// The task: the heading in blue, the lines in black, a rule under them.
const PageDescription Page1 = {.height = TwoLevelHeight(21.5, 20.5),
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .setsTextFontHeight = true,
                               .heading = Page1Heading,
                               .headingColour = BlueText};
MORLIN_PAGE("5.16", Page1);
const PageDescription Page2 = {.height = PageBody, .colour = BlackText, .lines = Page2Lines, .setsTextFontHeight = true};
MORLIN_PAGE("5.16", Page2);

}  // namespace

void Text5_16Page1() {
    if (!PrintPage(Page1)) return;
    Select(ThinPen(4));
    DrawLine(435 * ScaleX, 90 * ScaleY, ScreenWidth, 90 * ScaleY);
}

void Text5_16Page2() { PrintPage(Page2); }

namespace {

void Step0() {
    SetCaption("   5.16  Плоскость,  параллельная заданной");
    OriginY = 240 * ScaleY;
    const double data[4][3] = {{150, 160, 290}, {200, 140, 280}, {290, 30, 280}, {360, 190, 430}};
    for (int i = 0; i < 4; ++i) {
        tx[i] = data[i][0] * ScaleX;
        tz[i] = data[i][1] * ScaleY;
        ty[i] = data[i][2] * ScaleY;
    }
    for (int i = 0; i < 3; ++i) {
        TriangleFront[i] = {Trunc(tx[i + 1]), Trunc(tz[i + 1])};
        TrianglePlan[i] = {Trunc(tx[i + 1]), Trunc(ty[i + 1])};
    }
    SelectTextColour(BlackText);
    DrawGiven();
    Text5_16Page1();
}

void Step1() {
    const double slopeBCf = front.Slope(2, 3);
    const double slopeBCh = plan.Slope(2, 3);
    tx[4] = tx[2] + (tz[1] - tz[2]) / slopeBCf;
    ty[4] = LineYAt(tx[2], ty[2], slopeBCh, tx[4]);
    SlopeH = plan.Slope(1, 4);
    tx[11] = tx[3] + 50 * ScaleX;
    ty[11] = LineYAt(tx[1], ty[1], SlopeH, tx[11]);
    Line(ThickPen(3), tx[1], tz[1], tx[3] + 10 * ScaleX, tz[1]);
    WhiteDot(tx[1], tz[1]);
    Dots(ThinPen(9), ColorBrush(9), {{tx[4], tz[1]}}, 2);
    Labels(21, 0, 3, {{tx[3] + 20 * ScaleX, tz[1], 0, -10, "h''"}});
    Labels(16, 0, 0, {{tx[4], tz[1], 2, -18, "1''"}});
    Text5_16Page2();
}

void Step2() {
    plan.Line(ThickPen(3), 1, 11);
    Line(ThinPen(10), tx[4], tz[1], tx[4], ty[4]);
    Dots(ThinPen(9), ColorBrush(9), {{tx[4], tz[1]}}, 2);
    plan.Dots(ThinPen(9), ColorBrush(9), {4}, 2);
    WhiteDot(tx[1], ty[1]);
    plan.Labels(16, 0, 0, {{4, 5, -16, "1'"}});
    plan.Labels(21, 0, 3, {{11, -40, -50, "h'"}});
}

void Step3() {
    PointAlong5(tx[11], ty[11], SlopeH, 13 * ScaleY, false, &tx[31], &ty[31]);
    PointAlong5(tx[11], ty[11], -1 / SlopeH, 13 * ScaleY, true, &tx[32], &ty[32]);
    tx[33] = tx[31] + tx[32] - tx[11];
    ty[33] = ty[31] + ty[32] - ty[11];
    tx[5] = tx[11] - 70 * ScaleX;
    ty[5] = LineYAt(tx[11], ty[11], -1 / SlopeH, tx[5]);
    tx[6] = tx[11] + 70 * ScaleX;
    ty[6] = LineYAt(tx[11], ty[11], -1 / SlopeH, tx[6]);
    Select(ThinPen(0));
    Select(ColorBrush(0));
    plan.Path({31, 33, 32});
    Dot((tx[33] + tx[11]) / 2 + ScaleX, (ty[33] + ty[11]) / 2, 2);
    plan.Line(5, 6);
    plan.Labels(21, 0, 0, {{5, 10, -3, "X"}});
    plan.Labels(15, 0, 3, {{5, 24, 7, "1"}});
}

void Step4() {
    plan.Meet(10, 0, SlopeH, 11, -1 / SlopeH);
    plan.Meet(12, 2, SlopeH, 11, -1 / SlopeH);
    plan.Meet(13, 3, SlopeH, 11, -1 / SlopeH);
    Select(ThinPen(10));
    plan.Line(0, 10);
    plan.Line(2, 12);
    plan.Line(3, 13);
    Dots(ThinPen(4), ColorBrush(4), {{tx[0], ty[0]}});
    WhiteDot(tx[2], ty[2]);
    WhiteDot(tx[3], ty[3]);
}

void Step5() {
    Carry(20, 10, OriginY - tz[0]);
    Carry(21, 11, OriginY - tz[1]);
    Carry(22, 12, OriginY - tz[2]);
    Carry(23, 13, OriginY - tz[3]);
    Select(ThickPen(13));
    plan.Line(10, 20);
    plan.Line(12, 22);
    plan.Line(13, 23);
    plan.Line(11, 21);
    for (int i : {0, 2, 3, 1}) DrawLine(tx[i], tz[i], tx[i], OriginY);
    plan.Line(ThickPen(4), 22, 23);
    for (int i = 21; i <= 23; ++i) WhiteDot(tx[i], ty[i]);
    for (int i = 1; i <= 3; ++i) WhiteDot(tx[i], tz[i]);
    Dots(ThinPen(4), ColorBrush(4), {{tx[20], ty[20]}});
    plan.Labels(20, 0, 3, {{21, 4, -22, "A''"}, {22, 6, -18, "B''"}, {23, -8, -22, "C''"}, {20, -5, 4, "D''"}});
    plan.Labels(15, 0, 0, {{21, 16, -12, "1"}, {22, 18, -8, "1"}, {20, 9, 14, "1"}, {23, 5, -13, "1"}});
}

void Step6() {
    const double slopeEdge = plan.Slope(22, 23);
    plan.Meet(16, 20, slopeEdge, 11, -1 / SlopeH);
    tx[17] = tx[22];
    ty[17] = LineYAt(tx[20], ty[20], slopeEdge, tx[17]);
    plan.Line(ThickPen(4), 17, 16);
}

void Step7() {
    tx[18] = tx[16] + (OriginY - ty[16]) / SlopeH;
    DrawLine(tx[16], ty[16], tx[18], OriginY);
    HorizontalName();
}

void Step8() {
    const double slopeABf = front.Slope(2, 1);
    tx[19] = 200 * ScaleX;
    tz[19] = LineYAt(tx[18], OriginY, slopeABf, tx[19]);
    Select(ThickPen(4));
    DrawLine(tx[18], OriginY, tx[19], tz[19]);
    FrontalName();
}

void Step9() {
    ClearScreen();
    DrawGiven();
    Select(ThickPen(4));
    DrawLine(tx[16], ty[16], tx[18], OriginY);
    PathTo({tx[19], tz[19]});
    Dots(ThinPen(4), ColorBrush(4), {{tx[0], ty[0]}});
    Dots(ThinPen(4), ColorBrush(4), {{tx[0], tz[0]}});
    HorizontalName();
    FrontalName();
    Text5_16Page1();
    Text5_16Page2();
}

const StepRoutine Steps[] = {Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7, Step8, Step9};

}  // namespace

void Illustration5_16() { RunStep(Steps); }
