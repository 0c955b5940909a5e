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

// The solid, device pixels: its axis x and the centre y of its horizontal
// view; the axis between the views.  The bowl is the sphere about
// (AxisX, BowlCentreY) of BowlRadius in the front view, cut by the rim
// plane OriginY at RimRadius, RimSlope the slope of the bowl's radius to
// the rim; the cap's meridian is the quarter circle of CapRadius.
double AxisX, PlanCentreY, ViewAxisY, BowlCentreY, BowlRadius, RimSlope, RimRadius, CapRadius;
// The line m: m'' from (MLeftX, MFrontLeftY) to (MRightX, MFrontRightY), m'
// from (MLeftX, MPlanLeftY) to (MRightX, MPlanRightY), and their slopes.
double MLeftX, MRightX, MFrontLeftY, MFrontRightY, MPlanLeftY, MPlanRightY, MFrontSlope, MPlanSlope;
// The ellipse arc of the bowl's circle in the horizontal view (centre x
// tx[5]): its semi-axes and the slope of its end at 2'.
double SectionSemiX, SectionSemiY, SectionEndSlope;
// The radius of the parallel last found, and the spacing of the cap's
// parallels (a twentieth of it for the curve's points).
double ParallelRadius, CapLevelStep;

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

double MFrontalY(double x) { return MFrontLeftY + MFrontSlope * (x - MLeftX); }
double MFrontalX(double y) { return (y - MFrontLeftY) / MFrontSlope + MLeftX; }
double FrontY2() { return 2 * PlanCentreY - ty[2]; }
// A half-chord, nought where rounding leaves the radicand below zero.

// The outline of the solid and its centre lines, without the line m.
void DrawSolid() {
    Line(ThinPen(0), 0, ViewAxisY, 440 * ScaleY, ViewAxisY);
    Select(ThickPen(4));
    DrawCircleArcBetweenSlopes(AxisX, BowlCentreY, BowlRadius, RimSlope - 1.53, RimSlope, 2);
    DrawCircleArcBetweenSlopes(AxisX - RimRadius, OriginY - CapRadius, CapRadius, 200, 0, 0);
    DrawCircleArcBetweenSlopes(AxisX + RimRadius - ScaleX, OriginY - CapRadius, CapRadius, 0, 200, 2);
    DrawLine(AxisX - RimRadius + CapRadius, OriginY - CapRadius, AxisX + RimRadius - CapRadius, OriginY - CapRadius);
    DrawLine(AxisX - RimRadius, OriginY, AxisX + RimRadius, OriginY);
    EllipseOutline({AxisX, PlanCentreY}, RimRadius);
    EllipseOutline({AxisX, PlanCentreY}, RimRadius - CapRadius);
}
void DrawCentreLines() {
    Select(DashDotPen(0));
    DrawLine(AxisX - RimRadius - 20, PlanCentreY, AxisX + RimRadius + 10, PlanCentreY);
    DrawLine(AxisX, 3 * ScaleY, AxisX, ScreenHeight - 5 * ScaleY);
}
void DrawM(Pen pen) {
    Select(pen);
    DrawLine(MLeftX, MFrontLeftY, MRightX, MFrontRightY);
    DrawLine(MLeftX, MPlanLeftY, MRightX, MPlanRightY);
}
void DrawFigure() {
    DrawSolid();
    DrawM(ThickPen(4));
    DrawCentreLines();
}
void MLabels() {
    LabelsIn(BlackText, 21, 0, 3, {{MLeftX + 3 * ScaleX, MFrontLeftY - 28 * ScaleY, 0, 0, "m''"},
                   {MLeftX + 3 * ScaleX, MPlanLeftY + 18 * ScaleY, 0, 0, "m'"}});
}

// The ellipse arc from 2' to 1': the horizontal view of the bowl's circle.
void EllipseArc() { DrawEllipseArcBetweenSlopes(tx[5], PlanCentreY, SectionSemiX, SectionSemiY, SectionEndSlope, 0, 1); }

// The parallel through a point of the frontal view at level y of
// half-width r: its frontal chord and its full circle.
void BowlParallel(double y, double r) {
    DrawLine(AxisX - r, y, AxisX + r, y);
    EllipseOutline({AxisX, PlanCentreY}, r);
}

// The parallel of the cap at level y: ParallelRadius its radius, the meridian
// point's x returned.
double CapParallel(double y) {
    IntersectLineCircle(AxisX - RimRadius, OriginY - CapRadius, CapRadius, 0, y, 0);
    ParallelRadius = AxisX - IsectBX;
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
    ViewAxisY = 215 * ScaleY;
    AxisX = 240 * ScaleX;
    PlanCentreY = 385 * ScaleY;
    BowlRadius = 195 * ScaleY;
    BowlCentreY = 200 * ScaleY - BowlRadius;
    RimRadius = 155 * ScaleY;
    RimSlope = std::sqrt(BowlRadius * BowlRadius - RimRadius * RimRadius) / RimRadius;
    OriginY = std::sqrt(BowlRadius * BowlRadius - RimRadius * RimRadius) + BowlCentreY;
    CapRadius = 105 * ScaleY;
    MLeftX = 30 * ScaleX;
    MFrontLeftY = 200 * ScaleY;
    MRightX = 240 * ScaleX + RimRadius;
    MFrontRightY = 10 * ScaleY;
    MPlanLeftY = 255 * ScaleY;
    MPlanRightY = 555 * ScaleY;
    DrawFigure();
    SelectTextColour(BlackText);
    MLabels();
    Text9_4Page1();
}

void Step1() {
    MFrontSlope = (MFrontLeftY - MFrontRightY) / (MLeftX - MRightX);
    MPlanSlope = (MPlanLeftY - MPlanRightY) / (MLeftX - MRightX);
    IntersectLineCircle(AxisX, BowlCentreY, BowlRadius, MLeftX, MFrontLeftY, MFrontSlope);
    tx[1] = IsectAX;
    tz[1] = IsectAY;
    tx[0] = IsectBX;
    tz[0] = IsectBY;
    tx[2] = MFrontalX(OriginY);
    ty[2] = PlanCentreY - HalfChordAt(RimRadius, AxisX - tx[2]);
    IntersectLineCircle(AxisX + RimRadius - ScaleX, OriginY - CapRadius, CapRadius, MLeftX, MFrontLeftY, MFrontSlope);
    tx[4] = IsectAX;
    tz[4] = IsectAY;
    Line(ThickPen(13), tx[1], tz[1], tx[4], tz[4]);
}

void Step2() {
    Select(ThinPen(2));
    DrawLine(tx[1], tz[1], tx[1], PlanCentreY);
    DrawLine(tx[2], OriginY, tx[2], ty[2]);
    Select(ThinPen(9));
    Select(ColorBrush(14));
    BowlParallel(tz[1], AxisX - tx[1]);
    Dot(tx[1], tz[1], FloatScaled{3});
    Dot(tx[2], OriginY, FloatScaled{3});
    Dot(tx[1], PlanCentreY, FloatScaled{3});
    Dot(tx[2], ty[2], FloatScaled{3});
    LabelsIn(BlackText, 17, 0, 0, {{tx[1], tz[1], -23, -8, "1''"},
                  {tx[2], OriginY, 5, 1, "2''"},
                  {tx[1], PlanCentreY, 5, 3, "1'"},
                  {tx[2], ty[2], 5, -20, "2'"}});
}

void Step3() {
    tx[3] = (tx[1] + tx[2]) / 2;
    tz[3] = (tz[1] + OriginY) / 2;
    IntersectLineCircle(AxisX, BowlCentreY, BowlRadius, 0, tz[3], 0);
    ParallelRadius = AxisX - IsectAX;
    ty[3] = PlanCentreY - HalfChordAt(ParallelRadius, AxisX - tx[3]);
    Select(ThinPen(2));
    DrawLine(tx[3], tz[3], tx[3], ty[3]);
    DrawLine(AxisX + ParallelRadius, tz[3], AxisX + ParallelRadius, PlanCentreY);
    Select(ThinPen(9));
    BowlParallel(tz[3], ParallelRadius);
    Dot(tx[3], tz[3], FloatScaled{3});
    Dot(tx[3], ty[3], FloatScaled{3});
    LabelsIn(BlackText, 17, 0, 0, {{tx[3], tz[3], 5, 1, "3''"}, {tx[3], ty[3], 5, -2, "3'"}});
}

void Step4() {
    tx[5] = (tx[1] + tx[0]) / 2;
    SectionSemiX = tx[5] - tx[1];
    tz[5] = MFrontalY(AxisX);
    IntersectLineCircle(AxisX, BowlCentreY, BowlRadius, 0, tz[5], 0);
    SectionSemiY = (AxisX - IsectAX) + 7 * ScaleX;
    SectionEndSlope = (ty[2] - PlanCentreY) / (tx[2] - tx[5]);
    Select(ThickPen(13));
    EllipseArc();
    Select(ThinPen(9));
    Dot(tx[3], ty[3], FloatScaled{3});
    Dot(tx[2], ty[2], FloatScaled{3});
    Dot(tx[1], PlanCentreY, FloatScaled{3});
}

void Step5() {
    IntersectLineEllipse(tx[5], PlanCentreY, SectionSemiX, SectionSemiY, MLeftX, MPlanLeftY, MPlanSlope);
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
    BowlParallel(tz[3], ParallelRadius);
    BowlParallel(tz[1], AxisX - tx[1]);
    DrawLine(tx[6], ty[6], tx[6], tz[6]);
    DrawLine(tx[3], tz[3], tx[3], ty[3]);
    DrawLine(AxisX + ParallelRadius, tz[3], AxisX + ParallelRadius, PlanCentreY);
    DrawLine(tx[1], tz[1], tx[1], PlanCentreY);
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
    Dot(tx[1], PlanCentreY, FloatScaled{3});
}

void Step8() {
    Select(ThinPen(2));
    DrawLine(tx[4], tz[4], tx[4], PlanCentreY);
    DrawLine(tx[2], OriginY, tx[2], FrontY2());
    Select(ThinPen(9));
    Select(ColorBrush(14));
    Dot(tx[4], tz[4], FloatScaled{3});
    Dot(tx[4], PlanCentreY, FloatScaled{3});
    Dot(tx[2], OriginY, FloatScaled{3});
    Dot(tx[2], FrontY2(), FloatScaled{3});
    BarUnder2();
    const double y = FrontY2() + 8 * ScaleY;
    LabelsIn(BlackText, 17, 0, 0, {{tx[4], tz[4], 10, -3, "4''"}, {tx[4], PlanCentreY, 5, 3, "4'"}, {tx[2] - 3 * ScaleX, y, 0, 0, "2'"}});
}

void Step9_11_13_15() {
    const int level = (StepIndex - 9) / 2;
    if (level == 0) {
        CapLevelStep = 0.2 * (OriginY - tz[4]);
        AnswerTop = OriginY - CapLevelStep;
    } else {
        AnswerTop -= CapLevelStep;
    }
    const int i = 11 + 2 * level;
    tx[i] = CapParallel(AnswerTop);
    tz[i] = AnswerTop;
    Line(ThinPen(2), 2 * AxisX - tx[i], tz[i], 2 * AxisX - tx[i], PlanCentreY);
    Select(ThinPen(9));
    BowlParallel(tz[i], ParallelRadius);
}

void Step10_12_14_16() {
    const int level = (StepIndex - 10) / 2;
    const int i = 12 + 2 * level;
    tz[i] = tz[i - 1];
    tx[i] = MFrontalX(tz[i]);
    ty[i] = PlanCentreY + HalfChordAt(ParallelRadius, tx[i] - AxisX);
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
    CapLevelStep *= 0.05;
    for (int i = 2; i <= 198; i += 2) {
        const double y = OriginY - (i / 2) * CapLevelStep;
        tx[20] = CapParallel(y);
        const int x = Trunc(MFrontalX(y));
        PolyBuf[i] = x;
        PolyBuf[i + 1] = Trunc(HalfChordAt(ParallelRadius, x - AxisX) + PlanCentreY);
    }
    PolyBuf[200] = Trunc(tx[4]);
    PolyBuf[201] = Trunc(PlanCentreY);
    Select(ThickPen(13));
    DrawPolyBuf(100, 0);
    Select(ThinPen(9));
    for (int i : {18, 16, 14, 12}) Dot(tx[i], ty[i], FloatScaled{3});
    Dot(tx[2], FrontY2(), FloatScaled{3});
    Dot(tx[4], PlanCentreY, FloatScaled{3});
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
    Dot(tx[1], PlanCentreY, FloatScaled{3});
    Dot(tx[1], tz[1], FloatScaled{3});
    for (int i : {18, 16, 14, 12}) {
        Dot(tx[i], ty[i], FloatScaled{3});
        Dot(tx[i], tz[i], FloatScaled{3});
    }
    Dot(tx[2], FrontY2(), FloatScaled{3});
    Dot(tx[4], PlanCentreY, FloatScaled{3});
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
                  {tx[4], PlanCentreY, 5, 3, "4'"},
                  {tx[2] - 3 * ScaleX, y, 0, 0, "2'"},
                  {tx[3], tz[3], 5, 1, "3''"},
                  {tx[3], ty[3], 5, -2, "3'"},
                  {tx[1], tz[1], -23, -8, "1''"},
                  {tx[2], OriginY, 5, 1, "2''"},
                  {tx[1], PlanCentreY, 5, 3, "1'"},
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
    Line(ThickPen(14), MLeftX, MFrontLeftY, MRightX, MFrontRightY);
    // The white line notched the outline where m'' crossed it.
    DrawSolid();
    DrawCentreLines();
    Select(ThickPen(4));
    DrawLine(MLeftX, MFrontLeftY, tx[1], tz[1]);
    DrawLine(tx[20], tz[20], MRightX, MFrontRightY);
    Line(DashedPen(12), tx[20], tz[20], tx[1], tz[1]);
    Select(ThinPen(12));
    Select(ColorBrush(14));
    Dot(tx[6], tz[6], FloatScaled{3});
    Dot(tx[20], tz[20], FloatScaled{3});
}

void Step23() {
    IntersectLineCircle(AxisX, PlanCentreY, RimRadius, MLeftX, MPlanLeftY, MPlanSlope);
    tx[0] = IsectAX;
    ty[0] = IsectAY;
    Line(ThickPen(14), MLeftX, MPlanLeftY, MRightX, MPlanRightY);
    DrawSolid();
    DrawCentreLines();
    Select(ThickPen(4));
    DrawLine(MLeftX, MFrontLeftY, tx[1], tz[1]);
    DrawLine(tx[20], tz[20], MRightX, MFrontRightY);
    DrawLine(MLeftX, MPlanLeftY, tx[0], ty[0]);
    DrawLine(tx[20], ty[20], MRightX, MPlanRightY);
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
