// Illustration 9.4: a line meets a solid of revolution, a spherical bowl
// under a cap whose meridian is a quarter circle.  The frontal-projecting
// plane through m cuts the solid in a curve: on the bowl a circle (an
// ellipse in the horizontal view) through points 1, 2, 3, on the cap a
// curve through the parallels of points 4-8; A and B are where that curve
// crosses m'.
#include "chapters/ch09/ch09.h"
#include "kit/drawing.h"

#include <cmath>

namespace {

const TextLine PageLines[] = {
    {498, 20, "Чтобы  найти  точки  пересечения"},
    {480, 40, "прямой  с  поверхностью  вращения"},
    {480, 60, "общего  вида,  через  прямую  прово-"},
    {480, 80, "дят  проецирующую  плоскость  и"},
    {480, 100, "строят  линию,  по  которой  она"},
    {480, 120, "пересекает  поверхность.  Точки"},
    {480, 140, "этой  линии  находят  с  помощью"},
    {480, 160, "параллелей  поверхности."},
    {498, 180, "Искомые  точки  –  это  точки"},
    {480, 200, "пересечения  построенной  линии"},
    {480, 220, "с  проекцией  прямой."},
    {498, 240, "Линию  сечения  строят  не  всю,"},
    {480, 260, "а  только  те  её  части,  которые"},
    {480, 280, "нужны  для  нахождения  точек."},
    {498, 300, "Видимость  прямой  определяют"},
    {480, 320, "по  положению  её  проекций  отно-"},
    {480, 340, "сительно  горизонтальной  и  фрон-"},
    {480, 360, "тальной  линий  видимости."},
};

double MFrontalY(double x) { return WorkY12 + Slope3 * (x - RandomValue); }
double MFrontalX(double y) { return (y - WorkY12) / Slope3 + RandomValue; }
double FrontY2() { return 2 * WorkY1 - ty[2]; }
// A half-chord, nought where rounding leaves the radicand below zero.

// The outline of the solid and its centre lines, without the line m.
void DrawSolid() {
    Line(ThinPen(0), 0, WorkY11, 440 * ScaleY, WorkY11);
    Select(ThickPen(4));
    DrawCircleArcBetweenSlopes(WorkX1, WorkY3, Length1, Slope2 - 1.53, Slope2, 2);
    DrawCircleArcBetweenSlopes(WorkX1 - Length3, OriginY - Length4, Length4, 200, 0, 0);
    DrawCircleArcBetweenSlopes(WorkX1 + Length3 - ScaleX, OriginY - Length4, Length4, 0, 200, 2);
    DrawLine(WorkX1 - Length3 + Length4, OriginY - Length4, WorkX1 + Length3 - Length4, OriginY - Length4);
    DrawLine(WorkX1 - Length3, OriginY, WorkX1 + Length3, OriginY);
    EllipseOutline({WorkX1, WorkY1}, Length3);
    EllipseOutline({WorkX1, WorkY1}, Length3 - Length4);
}
void DrawCentreLines() {
    Select(DashDotPen(0));
    DrawLine(WorkX1 - Length3 - 20, WorkY1, WorkX1 + Length3 + 10, WorkY1);
    DrawLine(WorkX1, 3 * ScaleY, WorkX1, ScreenHeight - 5 * ScaleY);
}
void DrawM(Pen pen) {
    Select(pen);
    DrawLine(RandomValue, WorkY12, WorkX13, WorkY13);
    DrawLine(RandomValue, WorkY14, WorkX13, WorkY15);
}
void DrawFigure() {
    DrawSolid();
    DrawM(ThickPen(4));
    DrawCentreLines();
}
void MLabels() {
    LabelsIn(BlackText, 21, 0, 3, {{RandomValue + 3 * ScaleX, WorkY12 - 28 * ScaleY, 0, 0, "m''"},
                   {RandomValue + 3 * ScaleX, WorkY14 + 18 * ScaleY, 0, 0, "m'"}});
}

// The ellipse arc from 2' to 1': the horizontal view of the bowl's circle.
void EllipseArc() { DrawEllipseArcBetweenSlopes(tx[5], WorkY1, Length6, Length7, Slope5, 0, 1); }

// The parallel through a point of the frontal view at level y of
// half-width r: its frontal chord and its full circle.
void BowlParallel(double y, double r) {
    DrawLine(WorkX1 - r, y, WorkX1 + r, y);
    EllipseOutline({WorkX1, WorkY1}, r);
}

// The parallel of the cap at level y: Length5 its radius, the meridian
// point's x returned.
double CapParallel(double y) {
    IntersectLineCircle(WorkX1 - Length3, OriginY - Length4, Length4, 0, y, 0);
    Length5 = WorkX1 - IsectBX;
    return IsectBX;
}

void BarUnder2() {
    const double y = FrontY2() + 8 * ScaleY;
    Line(ThinPen(0), tx[2] - 3 * ScaleX, y, tx[2] + 8 * ScaleX, y);
}

const PageDescription Page1 = {.height = TwoLevelHeight(21.5, 20.5),
                               .colour = BlackText,
                               .lines = PageLines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("9.4", Page1);

}  // namespace

void Text9_4Page1() { PrintPage(Page1); }

namespace {

void Step0() {
    SetCaption("    9.4  Прямая  и  тело  вращения");
    WorkY11 = 215 * ScaleY;
    WorkX1 = 240 * ScaleX;
    WorkY1 = 385 * ScaleY;
    Length1 = 195 * ScaleY;
    WorkY3 = 200 * ScaleY - Length1;
    Length3 = 155 * ScaleY;
    Slope2 = std::sqrt(Length1 * Length1 - Length3 * Length3) / Length3;
    OriginY = std::sqrt(Length1 * Length1 - Length3 * Length3) + WorkY3;
    Length4 = 105 * ScaleY;
    RandomValue = 30 * ScaleX;
    WorkY12 = 200 * ScaleY;
    WorkX13 = 240 * ScaleX + Length3;
    WorkY13 = 10 * ScaleY;
    WorkY14 = 255 * ScaleY;
    WorkY15 = 555 * ScaleY;
    DrawFigure();
    SelectTextColour(BlackText);
    MLabels();
    Text9_4Page1();
}

void Step1() {
    Slope3 = (WorkY12 - WorkY13) / (RandomValue - WorkX13);
    Slope4 = (WorkY14 - WorkY15) / (RandomValue - WorkX13);
    IntersectLineCircle(WorkX1, WorkY3, Length1, RandomValue, WorkY12, Slope3);
    tx[1] = IsectAX;
    tz[1] = IsectAY;
    tx[0] = IsectBX;
    tz[0] = IsectBY;
    tx[2] = MFrontalX(OriginY);
    ty[2] = WorkY1 - HalfChordAt(Length3, WorkX1 - tx[2]);
    IntersectLineCircle(WorkX1 + Length3 - ScaleX, OriginY - Length4, Length4, RandomValue, WorkY12, Slope3);
    tx[4] = IsectAX;
    tz[4] = IsectAY;
    Line(ThickPen(13), tx[1], tz[1], tx[4], tz[4]);
}

void Step2() {
    Select(ThinPen(2));
    DrawLine(tx[1], tz[1], tx[1], WorkY1);
    DrawLine(tx[2], OriginY, tx[2], ty[2]);
    Select(ThinPen(9));
    Select(ColorBrush(14));
    BowlParallel(tz[1], WorkX1 - tx[1]);
    Dot(tx[1], tz[1], FloatScaled{3});
    Dot(tx[2], OriginY, FloatScaled{3});
    Dot(tx[1], WorkY1, FloatScaled{3});
    Dot(tx[2], ty[2], FloatScaled{3});
    LabelsIn(BlackText, 17, 0, 0, {{tx[1], tz[1], -23, -8, "1''"},
                  {tx[2], OriginY, 5, 1, "2''"},
                  {tx[1], WorkY1, 5, 3, "1'"},
                  {tx[2], ty[2], 5, -20, "2'"}});
}

void Step3() {
    tx[3] = (tx[1] + tx[2]) / 2;
    tz[3] = (tz[1] + OriginY) / 2;
    IntersectLineCircle(WorkX1, WorkY3, Length1, 0, tz[3], 0);
    Length5 = WorkX1 - IsectAX;
    ty[3] = WorkY1 - HalfChordAt(Length5, WorkX1 - tx[3]);
    Select(ThinPen(2));
    DrawLine(tx[3], tz[3], tx[3], ty[3]);
    DrawLine(WorkX1 + Length5, tz[3], WorkX1 + Length5, WorkY1);
    Select(ThinPen(9));
    BowlParallel(tz[3], Length5);
    Dot(tx[3], tz[3], FloatScaled{3});
    Dot(tx[3], ty[3], FloatScaled{3});
    LabelsIn(BlackText, 17, 0, 0, {{tx[3], tz[3], 5, 1, "3''"}, {tx[3], ty[3], 5, -2, "3'"}});
}

void Step4() {
    tx[5] = (tx[1] + tx[0]) / 2;
    Length6 = tx[5] - tx[1];
    tz[5] = MFrontalY(WorkX1);
    IntersectLineCircle(WorkX1, WorkY3, Length1, 0, tz[5], 0);
    Length7 = (WorkX1 - IsectAX) + 7 * ScaleX;
    Slope5 = (ty[2] - WorkY1) / (tx[2] - tx[5]);
    Select(ThickPen(13));
    EllipseArc();
    Select(ThinPen(9));
    Dot(tx[3], ty[3], FloatScaled{3});
    Dot(tx[2], ty[2], FloatScaled{3});
    Dot(tx[1], WorkY1, FloatScaled{3});
}

void Step5() {
    IntersectLineEllipse(tx[5], WorkY1, Length6, Length7, RandomValue, WorkY14, Slope4);
    tx[6] = IsectAX;
    ty[6] = IsectAY;
    tz[6] = MFrontalY(tx[6]);
    Select(ThinPen(9));
    Select(ColorBrush(9));
    Dot(tx[6], ty[6], FloatScaled{3});
    LabelsIn(BlackText, 21, 0, 3, {{tx[6], ty[6], 12, -12, "A'"}});
}

void Step6() {
    Line(ThinPen(2), tx[6], ty[6], tx[6], tz[6]);
    Select(ThinPen(0));
    Path({{tx[6], tz[6]}, {tx[6] - 30 * ScaleX, tz[6] - 50 * ScaleY}, {tx[6] - 50 * ScaleX, tz[6] - 50 * ScaleY}});
    Select(ThinPen(9));
    Dot(tx[6], ty[6], FloatScaled{3});
    Dot(tx[6], tz[6], FloatScaled{3});
    LabelsIn(BlackText, 21, 0, 3, {{tx[6], tz[6], -45, -70, "A''"}});
}

void Step7() {
    // The construction lines of points 1-3 and A go in white; where they
    // crossed the axis and the outlines small gaps stay until the redraw.
    Select(ThinPen(14));
    BowlParallel(tz[3], Length5);
    BowlParallel(tz[1], WorkX1 - tx[1]);
    DrawLine(tx[6], ty[6], tx[6], tz[6]);
    DrawLine(tx[3], tz[3], tx[3], ty[3]);
    DrawLine(WorkX1 + Length5, tz[3], WorkX1 + Length5, WorkY1);
    DrawLine(tx[1], tz[1], tx[1], WorkY1);
    DrawLine(tx[2], OriginY, tx[2], ty[2]);
    Select(ThickPen(13));
    EllipseArc();
    Select(ThinPen(9));
    Select(ColorBrush(9));
    Dot(tx[6], ty[6], FloatScaled{3});
    Dot(tx[6], tz[6], FloatScaled{3});
    Select(ColorBrush(14));
    Dot(tx[3], ty[3], FloatScaled{3});
    Dot(tx[2], ty[2], FloatScaled{3});
    Dot(tx[1], WorkY1, FloatScaled{3});
}

void Step8() {
    Select(ThinPen(2));
    DrawLine(tx[4], tz[4], tx[4], WorkY1);
    DrawLine(tx[2], OriginY, tx[2], FrontY2());
    Select(ThinPen(9));
    Select(ColorBrush(14));
    Dot(tx[4], tz[4], FloatScaled{3});
    Dot(tx[4], WorkY1, FloatScaled{3});
    Dot(tx[2], OriginY, FloatScaled{3});
    Dot(tx[2], FrontY2(), FloatScaled{3});
    BarUnder2();
    const double y = FrontY2() + 8 * ScaleY;
    LabelsIn(BlackText, 17, 0, 0, {{tx[4], tz[4], 10, -3, "4''"}, {tx[4], WorkY1, 5, 3, "4'"}, {tx[2] - 3 * ScaleX, y, 0, 0, "2'"}});
}

void Step9_11_13_15() {
    const int level = (StepIndex - 9) / 2;
    if (level == 0) {
        WorkY8 = 0.2 * (OriginY - tz[4]);
        AnswerTop = OriginY - WorkY8;
    } else {
        AnswerTop -= WorkY8;
    }
    const int i = 11 + 2 * level;
    tx[i] = CapParallel(AnswerTop);
    tz[i] = AnswerTop;
    Line(ThinPen(2), 2 * WorkX1 - tx[i], tz[i], 2 * WorkX1 - tx[i], WorkY1);
    Select(ThinPen(9));
    BowlParallel(tz[i], Length5);
}

void Step10_12_14_16() {
    const int level = (StepIndex - 10) / 2;
    const int i = 12 + 2 * level;
    tz[i] = tz[i - 1];
    tx[i] = MFrontalX(tz[i]);
    ty[i] = WorkY1 + HalfChordAt(Length5, tx[i] - WorkX1);
    Line(ThinPen(2), tx[i], tz[i], tx[i], ty[i]);
    Select(ThinPen(9));
    Dot(tx[i], tz[i], FloatScaled{3});
    Dot(tx[i], ty[i], FloatScaled{3});
    static const char* const Names[4][2] = {{"5''", "5'"}, {"6''", "6'"}, {"7''", "7'"}, {"8''", "8'"}};
    SelectTextColour(BlackText);
    if (level < 2)
        Labels(15, 0, 0, {{tx[i], tz[i], -13, -13, Names[level][0]}, {tx[i], ty[i], -2, 4, Names[level][1]}});
    else
        Labels(15, 0, 0, {{tx[i], tz[i], 4, 0, Names[level][0]}, {tx[i], ty[i], 4, -3, Names[level][1]}});
}

void Step17() {
    PolyBuf[0] = Trunc(tx[2]);
    PolyBuf[1] = Trunc(FrontY2());
    WorkY8 *= 0.05;
    for (ScratchI = 2; ScratchI <= 198; ScratchI += 2) {
        const double y = OriginY - (ScratchI / 2) * WorkY8;
        tx[20] = CapParallel(y);
        const int x = Trunc(MFrontalX(y));
        PolyBuf[ScratchI] = x;
        PolyBuf[ScratchI + 1] = Trunc(HalfChordAt(Length5, x - WorkX1) + WorkY1);
    }
    PolyBuf[200] = Trunc(tx[4]);
    PolyBuf[201] = Trunc(WorkY1);
    Select(ThickPen(13));
    DrawPolyBuf(100, 0);
    Select(ThinPen(9));
    for (int i : {18, 16, 14, 12}) Dot(tx[i], ty[i], FloatScaled{3});
    Dot(tx[2], FrontY2(), FloatScaled{3});
    Dot(tx[4], WorkY1, FloatScaled{3});
}

void Step18() {
    tx[20] = PolyBuf[146] + ScaleX;
    ty[20] = PolyBuf[147];
    tz[20] = MFrontalY(tx[20]);
    Select(ThinPen(0));
    Path({{tx[20], ty[20]}, {tx[20] + 15 * ScaleX, ty[20] + 60 * ScaleY},
          {tx[20] + 35 * ScaleX, ty[20] + 60 * ScaleY}});
    Select(ThinPen(9));
    Select(ColorBrush(9));
    Dot(tx[20], ty[20], FloatScaled{3});
    LabelsIn(BlackText, 21, 0, 3, {{tx[20], ty[20], 20, 40, "B'"}});
}

void Step19() {
    Line(ThinPen(2), tx[20], ty[20], tx[20], tz[20]);
    Select(ThinPen(9));
    Dot(tx[20], ty[20], FloatScaled{3});
    Dot(tx[20], tz[20], FloatScaled{3});
    LabelsIn(BlackText, 21, 0, 3, {{tx[20], tz[20], -8, -23, "B''"}});
}

void Step20() {
    ClearDrawing9(450 * ScaleX);
    DrawFigure();
    Select(ThickPen(13));
    DrawLine(tx[1], tz[1], tx[4], tz[4]);
    EllipseArc();
    DrawPolyBuf(100, 0);
    Select(ThinPen(9));
    Select(ColorBrush(9));
    for (int i : {6, 20}) {
        Dot(tx[i], ty[i], FloatScaled{3});
        Dot(tx[i], tz[i], FloatScaled{3});
    }
    Select(ColorBrush(14));
    Dot(tx[2], ty[2], FloatScaled{3});
    Dot(tx[2], OriginY, FloatScaled{3});
    Dot(tx[3], ty[3], FloatScaled{3});
    Dot(tx[3], tz[3], FloatScaled{3});
    Dot(tx[1], WorkY1, FloatScaled{3});
    Dot(tx[1], tz[1], FloatScaled{3});
    for (int i : {18, 16, 14, 12}) {
        Dot(tx[i], ty[i], FloatScaled{3});
        Dot(tx[i], tz[i], FloatScaled{3});
    }
    Dot(tx[2], FrontY2(), FloatScaled{3});
    Dot(tx[4], WorkY1, FloatScaled{3});
    Dot(tx[4], tz[4], FloatScaled{3});
    BarUnder2();
    MLabels();
    LabelsIn(BlackText, 21, 0, 3, {{tx[20], tz[20], -8, -23, "B''"},
                   {tx[20], ty[20], -10, 5, "B'"},
                   {tx[6], ty[6], 12, -12, "A'"},
                   {tx[6], tz[6], -5, -23, "A''"}});
    Labels(15, 0, 0,
                   {{tx[18], tz[18], 4, 0, "8''"},
                    {tx[18], ty[18], 4, -3, "8'"},
                    {tx[16], tz[16], 4, 0, "7''"},
                    {tx[16], ty[16], -6, 4, "7'"},
                    {tx[14], tz[14], -13, -13, "6''"},
                    {tx[14], ty[14], -2, 4, "6'"},
                    {tx[12], tz[12], -13, -13, "5''"},
                    {tx[12], ty[12], -2, 4, "5'"}});
    const double y = FrontY2() + 8 * ScaleY;
    LabelsIn(BlackText, 17, 0, 0, {{tx[4], tz[4], 10, -3, "4''"},
                  {tx[4], WorkY1, 5, 3, "4'"},
                  {tx[2] - 3 * ScaleX, y, 0, 0, "2'"},
                  {tx[3], tz[3], 5, 1, "3''"},
                  {tx[3], ty[3], 5, -2, "3'"},
                  {tx[1], tz[1], -23, -8, "1''"},
                  {tx[2], OriginY, 5, 1, "2''"},
                  {tx[1], WorkY1, 5, 3, "1'"},
                  {tx[2], ty[2], 5, -20, "2'"}});
}

void Step21() {
    ClearDrawing9(450 * ScaleX);
    DrawFigure();
    Select(ThinPen(12));
    Select(ColorBrush(14));
    for (int i : {6, 20}) {
        Dot(tx[i], ty[i], FloatScaled{3});
        Dot(tx[i], tz[i], FloatScaled{3});
    }
    MLabels();
    LabelsIn(BlackText, 21, 0, 3, {{tx[20], tz[20], -8, -23, "B''"},
                   {tx[20], ty[20], -12, 5, "B'"},
                   {tx[6], ty[6], 12, -12, "A'"},
                   {tx[6], tz[6], -5, -23, "A''"}});
}

void Step22() {
    Line(ThickPen(14), RandomValue, WorkY12, WorkX13, WorkY13);
    // The white line notched the outline where m'' crossed it.
    DrawSolid();
    DrawCentreLines();
    Select(ThickPen(4));
    DrawLine(RandomValue, WorkY12, tx[1], tz[1]);
    DrawLine(tx[20], tz[20], WorkX13, WorkY13);
    Line(DashedPen(12), tx[20], tz[20], tx[1], tz[1]);
    Select(ThinPen(12));
    Select(ColorBrush(14));
    Dot(tx[6], tz[6], FloatScaled{3});
    Dot(tx[20], tz[20], FloatScaled{3});
}

void Step23() {
    IntersectLineCircle(WorkX1, WorkY1, Length3, RandomValue, WorkY14, Slope4);
    tx[0] = IsectAX;
    ty[0] = IsectAY;
    Line(ThickPen(14), RandomValue, WorkY14, WorkX13, WorkY15);
    DrawSolid();
    DrawCentreLines();
    Select(ThickPen(4));
    DrawLine(RandomValue, WorkY12, tx[1], tz[1]);
    DrawLine(tx[20], tz[20], WorkX13, WorkY13);
    DrawLine(RandomValue, WorkY14, tx[0], ty[0]);
    DrawLine(tx[20], ty[20], WorkX13, WorkY15);
    Select(DashedPen(12));
    DrawLine(tx[20], tz[20], tx[1], tz[1]);
    DrawLine(tx[20], ty[20], tx[0], ty[0]);
    Select(ThinPen(12));
    Select(ColorBrush(14));
    for (int i : {6, 20}) {
        Dot(tx[i], ty[i], FloatScaled{3});
        Dot(tx[i], tz[i], FloatScaled{3});
    }
}

const StepRoutine Steps[] = {
    Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7, Step8, Step9_11_13_15, Step10_12_14_16, Step9_11_13_15,
    Step10_12_14_16, Step9_11_13_15, Step10_12_14_16, Step9_11_13_15, Step10_12_14_16, Step17, Step18, Step19,
    Step20, Step21, Step22, Step23,
};

}  // namespace

void Illustration9_4() { RunStep(Steps); }
