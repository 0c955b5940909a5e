// Illustration 2.10: constructing the traces of a plane given by a
// rectangle ABCD.  AB is parallel to the axis in both projections, so both
// traces are parallel to the axis; the diagonal AC gives point 1 of the
// horizontal trace (steps 1-3) and point 2 of the frontal trace (steps 4-6);
// step 7 clears the drawing and shows the result.
#include "chapters/ch02/ch02_part2.h"
#include "kit/drawing.h"

namespace {

// The point table: the corners A and C of the rectangle (B has the x of C
// and the ys of A, D the x of A and the ys of C) and the points 1 and 2
// where the diagonal AC meets the horizontal and the frontal plane.
enum : int { A = 1, C, HTracePoint, FTracePoint };


// The views of the diagonal AC (step 1), on which its traces lie (steps 1
// and 4).
double DiagonalFrontSlope, DiagonalPlanSlope;

constexpr Pen PlanePen = ThickPen(DarkBlue);
constexpr Pen Diagonal1Pen = ThickPen(Purple);
constexpr Pen Diagonal2Pen = ThickPen(Magenta);

void DrawRectangles() {
    Select(PlanePen);
    Select(PlaneBrush);
    DrawRectangle(Trunc(tx[A]), Trunc(ty[A]), Trunc(tx[C]), Trunc(ty[C]));
    DrawRectangle(Trunc(tx[A]), Trunc(tz[A]), Trunc(tx[C]), Trunc(tz[C]));
}

void DrawVertexMarks() {
    const double xs[4] = {tx[A], tx[C], tx[C], tx[A]};
    const double hs[4] = {ty[A], ty[A], ty[C], ty[C]};
    const double fs[4] = {tz[A], tz[A], tz[C], tz[C]};
    for (int i = 0; i < 4; ++i) Dots(ThinPen(DarkBlue), ColorBrush(White), {{xs[i], hs[i]}});
    for (int i = 0; i < 4; ++i) Dots(ThinPen(DarkBlue), ColorBrush(White), {{xs[i], fs[i]}});
}

void DrawVertexLabels() {
    SelectTextColour(BlackText);
    Labels(20, Italic,
           {{tx[A], ty[A], -2, 3, "A'"},
            {tx[C], ty[A], -5, 3, "B'"},
            {tx[C], ty[C], -17, -22, "C '"},
            {tx[A], ty[C], 3, -22, "D'"},
            {tx[A], tz[A], -3, 3, "A''"},
            {tx[C], tz[A], -5, 3, "B''"},
            {tx[C], tz[C], -19, -22, "C ''"},
            {tx[A], tz[C], 3, -22, "D''"}});
}

void DrawHorizontalTrace() {
    Select(PlanePen);
    DrawLine(0, ty[HTracePoint], OriginX, ty[HTracePoint]);
}
void DrawFrontalTrace() {
    Select(PlanePen);
    DrawLine(0, tz[FTracePoint], OriginX, tz[FTracePoint]);
}
void LabelHorizontalTrace() {
    Labels(22, Italic, {{23 * (double)ScaleX, ty[HTracePoint], 0, 3, "h'"}});
    Labels(15, Regular, {{35 * (double)ScaleX, ty[HTracePoint], 0, 13, "0"}});
}
void LabelFrontalTrace() {
    Labels(22, Italic, {{23 * (double)ScaleX, tz[FTracePoint], 0, -27, "f ''"}});
    Labels(15, Regular, {{30 * (double)ScaleX, tz[FTracePoint], 0, -17, "0"}});
}

void NumberLabel(double x, double y, double dx, double dy, const char* text) {
    SelectTextColour(BlackText);
    Labels(16, Regular, {{x, y, dx, dy, text}});
}

// The x shift of the pages: -10 * ScaleX above 1.5.
double TextColumnShift() { return ScaleY > 1.5 ? -10 * (double)ScaleX : 0.0; }

// clang-format off
const TextLine Task[] = {
    {505, 30, "Отсек плоскости имеет вид  прямо-"},
    {440, 50, "угольника на фронтальной плоскости  про-"},
    {441, 70, "екций и на горизонтальной плоскости про-"},
    {440, 90, "екций.  Построить следы плоскости,  инци-"},
    {440, 110, "дентной  данной  плоской  фигуре."},
};
// clang-format on
const TextLine Solution[] = {
    {520, 140, "Сторона AB фигуры является од-"},
    {440, 160, "новременно и фронталью, и горизонталью."},
    {441, 180, "Это значит, что оба искомых следа данной"},
    {440, 200, "плоскости параллельны оси  X  (точка схо-"},
    {440, 220, "да следов несобственная,  т.е.  бесконечно"},
    {440, 240, "удалена)."},
    {460, 260, "Используя диагональ  AC,  находим точ-"},
    {440, 280, "ки  1  и  2  горизонтального  и фронтально-"},
    {440, 300, "го  следов,  что  их  и  определяет."},
};

// The pages: a heading in blue and the lines after it in black, moved by
// TextColumnShift (the line under the second page's heading follows it).
constexpr ShiftRule Shift = {0, 0, 0, -10, -10};

const TextLine Page1Heading[] = {{440, 30, "Задача:"}};
const PageBlock Page1Runs[] = {{.height = PageBody2, .colour = BlackText, .lines = Task, .shift = Shift}};
const PageDescription Page1 = {.height = PageBody2,
                               .colour = BlueText,
                               .lines = Page1Heading,
                               .shift = Shift,
                               .runs = Page1Runs,
                               .setsTextFontHeight = true};
MORLIN_PAGE("2.10", Page1);

const TextLine Page2Heading[] = {{440, 140, "Решение:"}};
const PageBlock Page2Runs[] = {{.height = PageBody2, .colour = BlackText, .lines = Solution, .shift = Shift}};
const PageDescription Page2 = {.height = PageBody2,
                               .colour = BlueText,
                               .lines = Page2Heading,
                               .shift = Shift,
                               .runs = Page2Runs,
                               .setsTextFontHeight = true};
MORLIN_PAGE("2.10", Page2);

}  // namespace

void Text2_10Page1() { PrintPage(Page1); }

void Text2_10Page2() {
    if (!PrintPage(Page2)) return;
    const double shift = TextColumnShift();
    Select(ThinPen(DarkBlue));
    DrawLine(Trunc(440 * (double)ScaleX + shift), DevY(135), ScreenWidth, DevY(135));
}

void Card2_10() {
    if (!CardShown(10)) return;
    DrawCardFrame(3, 0);
    TextAt(DevX(15), Trunc(552 * ScaleY - ScrollPixels), "2.10  Задача:  построить следы");
    Select(ColorBrush(White));
    Select(CardThinPen2(10));
    static const CardSegment Axis[] = {{14, 635, 247, 635}};
    DrawCardSegments(Axis);
    Select(CardThickPen2(10));
    DrawRectangle(DevX(108), Trunc(CardY2(710)), DevX(148), Trunc(CardY2(652)));
    DrawRectangle(DevX(108), Trunc(CardY2(623)), DevX(148), Trunc(CardY2(583)));
}

namespace {

void Given() {
    SetCaption("    2.10  Задача:  построить  следы  плоскости");
    OriginY = 240 * (double)ScaleY;
    OriginX = 410 * (double)ScaleX;
    StoreViewPoint(A, 120, 450, 210);
    StoreViewPoint(C, 220, 300, 110);
    ProjectionAxis(OriginX, AxisPen);
    DrawRectangles();
    DrawVertexMarks();
    DrawVertexLabels();
    Text2_10Page1();
}

void DiagonalMeetsPlanFront() {
    DiagonalFrontSlope = (tz[C] - tz[A]) / (tx[C] - tx[A]);
    DiagonalPlanSlope = (ty[C] - ty[A]) / (tx[C] - tx[A]);
    tz[HTracePoint] = OriginY;
    tx[HTracePoint] = tx[C] + (OriginY - tz[C]) / DiagonalFrontSlope;
    ty[HTracePoint] = ty[C] + (tx[HTracePoint] - tx[C]) * DiagonalPlanSlope;
    Select(Diagonal1Pen);
    DrawLine(tx[C], tz[C], tx[HTracePoint], tz[HTracePoint]);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[C], tz[C]}});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[A], tz[A]}});
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[HTracePoint], tz[HTracePoint]}});
    NumberLabel(tx[HTracePoint], tz[HTracePoint], -4, -20, "1''");
    Text2_10Page2();
}

void PointOneInPlan() {
    Select(ThinPen(Green));
    TwoViewLink(HTracePoint);
    Select(Diagonal1Pen);
    DrawLine(tx[C], ty[C], tx[HTracePoint], ty[HTracePoint]);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[C], ty[C]}});
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[A], ty[A]}});
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[HTracePoint], ty[HTracePoint]}});
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[HTracePoint], tz[HTracePoint]}});
    NumberLabel(tx[HTracePoint], ty[HTracePoint], -4, 4, "1'");
}

void HorizontalTrace() {
    DrawHorizontalTrace();
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[HTracePoint], ty[HTracePoint]}});
    SelectTextColour(BlackText);
    LabelHorizontalTrace();
}

void DiagonalMeetsFrontInPlan() {
    ty[FTracePoint] = OriginY;
    tx[FTracePoint] = tx[A] + (OriginY - ty[A]) / DiagonalPlanSlope;
    tz[FTracePoint] = tz[A] + (tx[FTracePoint] - tx[A]) * DiagonalFrontSlope;
    Select(Diagonal2Pen);
    DrawLine(tx[FTracePoint], ty[FTracePoint], tx[C], ty[C]);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[C], ty[C]}});
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[FTracePoint], ty[FTracePoint]}});
    NumberLabel(tx[FTracePoint], ty[FTracePoint], 0, 4, "2'");
}

void PointTwoInFront() {
    Select(ThinPen(Green));
    TwoViewLink(FTracePoint);
    Select(Diagonal2Pen);
    DrawLine(tx[C], tz[C], tx[FTracePoint], tz[FTracePoint]);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[C], tz[C]}});
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[FTracePoint], tz[FTracePoint]}});
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[FTracePoint], ty[FTracePoint]}});
    NumberLabel(tx[FTracePoint], tz[FTracePoint], -4, -20, "2''");
}

void FrontalTrace() {
    DrawFrontalTrace();
    Dots(ThinPen(Red), ColorBrush(Red), {{tx[FTracePoint], tz[FTracePoint]}});
    SelectTextColour(BlackText);
    LabelFrontalTrace();
}

void Traces() {
    Select(ThinPen(White));
    Select(ColorBrush(White));
    DrawRectangle(0, 0, DevX(390), ScreenHeight);
    ProjectionAxis(OriginX, AxisPen);
    DrawRectangles();
    DrawFrontalTrace();
    DrawHorizontalTrace();
    DrawVertexMarks();
    DrawVertexLabels();
    LabelFrontalTrace();
    LabelHorizontalTrace();
}

const StepRoutine Steps[] = {
    Given,           DiagonalMeetsPlanFront, PointOneInPlan, HorizontalTrace, DiagonalMeetsFrontInPlan,
    PointTwoInFront, FrontalTrace,           Traces};

}  // namespace

void Illustration2_10() { RunStep(Steps); }
