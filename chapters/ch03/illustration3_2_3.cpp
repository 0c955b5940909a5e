// Illustrations 3.2 and 3.3: the point where a line meets a plane given by
// its traces.
// 3.2 applies the general algorithm with a frontally projecting plane three
// times: a plane in general position (steps 0-6), a second one whose
// horizontal trace runs to the left (steps 7-13), and a plane whose traces
// are parallel to the axis (steps 14-22).
// 3.3: a horizontal line m, enclosed in a horizontal level plane that cuts
// the plane along a line parallel to its horizontal trace (steps 0-7).
#include "chapters/ch03/ch03.h"
#include "chapters/ch03/frame.h"
#include "kit/drawing.h"

namespace {

// The views of the line m and the slope of the plane's frontal trace, set
// with the figure of each plane of 3.2.
double MFront, MPlan, FrontalTraceSlope;

constexpr Pen LevelLinkPen = EmeraldPen;
constexpr Pen ParallelPen = ThickPen(6);

// ---------------------------------------------------------------- 3.2

// Clears the drawing area up to design x w, keeping the text page.
void ClearDrawing(double w) {
    WhiteRectPx(0, 0, Trunc(w * ScaleX), ScreenHeight);
    ProjectionAxis(400 * ScaleX, AxisPen);
}

// The traces of problem 3: parallel to the axis from point 1 to x 0.
void DrawParallelTraces() {
    Select(GivenPen);
    DrawLine(tx[1], tz[1], 0, tz[1]);
    DrawLine(tx[1], ty[1], 0, ty[1]);
}
void DrawLineM() {
    Select(GivenPen);
    DrawLine(tx[3], tz[3], tx[4], tz[4]);
    DrawLine(tx[3], ty[3], tx[4], ty[4]);
}

const TracePieces FrontalTrace = {"f '' (     )", -15, -27, "S", 20, -32, -5, -15};
const TracePieces HorizontalTrace = {"h'  (     )", 0, 3, "S", 33, -2, 14, 14};
// Problem 3: at absolute design x, from the heights of point 1.
const TracePieces FrontalTrace3 = {"f '' (     )", 20, -27, "S", 55, -32, 30, -15};
const TracePieces HorizontalTrace3 = {"h'  (     )", 20, 5, "S", 53, 0, 34, 16};

void TraceLabels() {
    DrawTracePieces(tx[1], tz[1], FrontalTrace, 22, 30, 14);
    DrawTracePieces(tx[2], ty[2], HorizontalTrace, 22, 30, 14);
}

void LabelsOfProblem(int problem) {
    switch (problem) {
    case 1:
        TraceLabels();
        Labels(22, 0, 3, {{tx[3], ty[3], 15, 5, "m'"}, {tx[3], tz[3], 15, -17, "m''"}});
        break;
    case 2:
        TraceLabels();
        Labels(22, 0, 3, {{tx[3], ty[3], -15, 5, "m'"}, {tx[3], tz[3], -15, 7, "m''"}});
        break;
    default:
        DrawTracePieces(0, tz[1], FrontalTrace3, 22, 30, 14);
        DrawTracePieces(0, ty[1], HorizontalTrace3, 22, 30, 14);
        Labels(22, 0, 3, {{tx[4], tz[4], 15, -12, "m''"}, {tx[4], ty[4], 15, -8, "m'"}});
        break;
    }
}

// Slopes of m and of the traces, and point 5 where m'' meets the axis,
// with its horizontal projection on h0'.
void SlopesAndPoint5() {
    MFront = Slope(tx[3], tz[3], tx[4], tz[4]);
    MPlan = Slope(tx[3], ty[3], tx[4], ty[4]);
    FrontalTraceSlope = Slope(tx[0], OriginY, tx[1], tz[1]);
    const double horizontalTrace = Slope(tx[0], OriginY, tx[2], ty[2]);
    tx[5] = tx[3] + (OriginY - tz[3]) / MFront;
    ty[5] = LineYAt(tx[0], OriginY, horizontalTrace, tx[5]);
}
// Point 6: 1'' where m'' crosses f0''; its horizontal projection is on the axis.
void Point6() {
    const Pt meet = IntersectLines(tx[0], OriginY, FrontalTraceSlope, tx[3], tz[3], MFront);
    tx[6] = meet.x;
    tz[6] = meet.y;
}
// N (point 7) on m' and 1'2', and on m''.
void PointN() {
    const double line12Plan = Slope(tx[6], OriginY, tx[5], ty[5]);
    const Pt meet = IntersectLines(tx[3], ty[3], MPlan, tx[5], ty[5], line12Plan);
    tx[7] = meet.x;
    ty[7] = meet.y;
    tz[7] = LineYAt(tx[3], tz[3], MFront, tx[7]);
}
void Auxiliary(double down) {
    Path(AuxPen, {{tx[4], tz[4]}, {tx[5], OriginY}, {tx[5], OriginY + down * ScaleY}});
}

const TextLine Page3_2[] = {
    {470, 30, "Для того, чтобы найти точку пересече-"},
    {450, 53, "ния прямой с плоскостью :"},
    {450, 80, "1)  поместим  прямую  в  проецирующую"},
    {475, 103, "вспомогательную  плоскость :"},
    {450, 162, "2)  найдем линию пересечения этой плос-"},
    {475, 185, "кости с плоскостью, данной в услови-"},
    {475, 208, "ях  задачи :"},
    {450, 261, "3)  прямая  пересекается с найденной  ли-"},
    {475, 284, "нией - это и есть искомая точка встре-"},
    {475, 307, "чи  прямой  с  плоскостью :"},
};
// The three formulas between the lines, in pieces of three fonts; each
// piece keeps its place in the text column, whose items start at x 450.
constexpr double FormulaLineX = 450;
const TextPiece Formula3_2Letters[] = {
    {FormulaLineX, 533, 131, "m"},     {FormulaLineX, 657, 131, "или"},   {FormulaLineX, 588, 230, "n"},
    {FormulaLineX, 550, 335, "N = m"}, {FormulaLineX, 632, 335, "n = m"},
};
const TextPiece Formula3_2Subscripts[] = {{FormulaLineX, 642, 142, "1"}, {FormulaLineX, 753, 142, "2"}};
const TextPiece Formula3_2Signs[] = {
    {FormulaLineX, 495, 129, "G Й "},    {FormulaLineX, 575, 129, "( G ^ Х"}, {FormulaLineX, 698, 129, "G ^ Х   )"},
    {FormulaLineX, 608, 228, "= G З е"}, {FormulaLineX, 610, 333, "З"},       {FormulaLineX, 690, 333, "З е ."},
};

// ---------------------------------------------------------------- 3.3

const TracePieces FrontalTrace3_3 = {"f '' (     )", 30, -27, "S", 65, -32, 40, -15};
const TracePieces HorizontalTrace3_3 = {"h'  (     )", 15, -7, "S", 48, -12, 29, 4};

void TraceAndLineLabels() {
    DrawTracePieces(0, tz[1], FrontalTrace3_3, 22, 30, 14);
    DrawTracePieces(tx[2], ty[2], HorizontalTrace3_3, 22, 30, 14);
    Labels(22, 0, 3, {{tx[3], tz[3], 5, -23, "m''"}, {tx[3], ty[3], 5, -28, "m'"}});
}
void LabelsOfA() { Labels(19, 0, 3, {{tx[8], ty[8], -11, 5, "A'"}, {tx[8], tz[8], -8, -24, "A''"}}); }

// The lines of the page in pieces, each with the x where its line starts:
// the letters m, A', A'' and the plane's Σ go into the gaps between them.
const TextPiece Page3_3[] = {
    {440, 440, 20, "Чтобы найти точку встречи прямой"},
    {440, 743, 20, "на рис."},
    {420, 420, 40, "с  плоскостью"},
    {420, 549, 40, ",  поместим  прямую"},
    {420, 735, 40, "в  гори-"},
    {420, 420, 60, "зонтальную  плоскость  уровня."},
    {448, 448, 80, "Линия пересечения плоскостей параллельна"},
    {420, 420, 100, "горизонтальному  следу  пл.    ."},
    {440, 440, 120, "Это определит  проекцию  искомой  точки"},
    {420, 446, 140, "получаем  линией  связи."},
};

// The formula of the first lines: its letters, subscripts and signs, each
// in its own font.
const PageBlock Page3_2Formula[] = {
    {.height = FixedHeight(23), .colour = BlackText, .style = 3, .pieces = Formula3_2Letters},
    {.height = FixedHeight(18),
     .colour = BlackText,
     .shift = {0, -3, 0, 2, 3},
     .pieces = Formula3_2Subscripts},
    {.height = FixedHeight(25), .colour = BlackText, .face = 1, .pieces = Formula3_2Signs},
};
const PageDescription Page3_2Body = {.height = PageBody3,
                                     .colour = BlackText,
                                     .lines = Page3_2,
                                     .runs = Page3_2Formula,
                                     .setsTextFontHeight = true};
MORLIN_PAGE("3.2", Page3_2Body);

// 3.3: the letters m, A', A'' in blue in the gaps of the lines and the
// plane's Σ, each nudged by the band of ScaleY, then the lines in black.
const TextPiece Page3_3M1[] = {{440, 722, 20, "m"}};
const TextPiece Page3_3M2[] = {{420, 714, 40, "m"}};
const TextPiece Page3_3A1[] = {{440, 777, 119, "A'."}};
const TextPiece Page3_3A2[] = {{420, 420, 139, "A''"}};
const TextPiece Page3_3S1[] = {{420, 533, 37, "S"}};
const TextPiece Page3_3S2[] = {{420, 640, 97, "S"}};
const PageBlock Page3_3Rest[] = {
    {.height = SmallPageBody3, .colour = BlueText, .style = 3, .pieces = Page3_3M2},
    {.height = SmallPageBody3, .colour = BlueText, .style = 3, .shift = {0, -2, 2, -10, -8}, .pieces = Page3_3A1},
    {.height = SmallPageBody3, .colour = BlueText, .style = 3, .pieces = Page3_3A2},
    {.height = FixedHeight(24), .colour = BlueText, .face = 1, .shift = {0, 2, 2, -2, 2}, .pieces = Page3_3S1},
    {.height = FixedHeight(24), .colour = BlueText, .face = 1, .shift = {3, 2, 3, -7, -5}, .pieces = Page3_3S2},
    {.height = SmallPageBody3, .colour = BlackText, .pieces = Page3_3},
};
const PageDescription Page3_3Body = {.height = SmallPageBody3,
                                     .colour = BlueText,
                                     .lines = {},
                                     .style = 3,
                                     .shift = {2, 1, 2, -3, -3},
                                     .pieces = Page3_3M1,
                                     .runs = Page3_3Rest,
                                     .setsTextFontHeight = true};
MORLIN_PAGE("3.3", Page3_3Body);

}  // namespace

void Text3_2Page1() { PrintPage(Page3_2Body); }

void Text3_3Page1() { PrintPage(Page3_3Body); }

namespace ill3_2 {
namespace {

// ---------------------------------- problem 1: plane in general position
void Step0() {
    SetCaption("    3.2  Пересечение  прямой  с  плоскостью,  заданная следами");
    OriginY = 259 * ScaleY;
    StoreAxisPoint(0, 80, 0, 0);
    StoreAxisPoint(1, 300, 150, 0);
    StoreAxisPoint(2, 380, 0, 200);
    StoreAxisPoint(3, 60, 120, 80);
    StoreAxisPoint(4, 280, 10, 100);
    ProjectionAxis(400 * ScaleX, AxisPen);
    Path(GivenPen, {{tx[1], tz[1]}, {tx[0], OriginY}, {tx[2], ty[2]}});
    DrawLineM();
    SelectTextColour(BlackText);
    LabelsOfProblem(1);
    Text3_2Page1();
}

void Step1() {
    SlopesAndPoint5();
    Auxiliary(220);
}

void Step2() {
    Point6();
    RedDot({tx[6], tz[6]});
    Dot(tx[5], ty[5], 3);
    Labels(16, 0, 0, {{tx[6], tz[6], -5, -20, "1''"}, {tx[5], ty[5], 10, -12, "2'"}});
}

void Step3() {
    Line(LinkPen, tx[6], tz[6], tx[6], OriginY);
    RedDot({tx[6], OriginY});
    Dot(tx[6], tz[6], 3);
    Labels(16, 0, 0, {{tx[6], OriginY, -12, 5, "1'"}});
}

void Step4() {
    PointN();
    Line(AuxPen, tx[6], OriginY, tx[5], ty[5]);
    Dots(ThinPen(4), ColorBrush(14), {{tx[7], ty[7]}});
    Labels(20, 0, 3, {{tx[7], ty[7], 10, -19, "N '"}});
}

void Step5() {
    Line(LinkPen, tx[7], ty[7], tx[7], tz[7]);
    Dots(ThinPen(4), ColorBrush(14), {{tx[7], tz[7]}});
    Dot(tx[7], ty[7], 3);
    Labels(20, 0, 3, {{tx[7], tz[7], -2, -25, "N ''"}});
}

void Step6() {
    tx[10] = 1.2 * tx[4] - 0.2 * tx[3];
    ty[10] = 1.2 * ty[4] - 0.2 * ty[3];
    tz[10] = 1.2 * tz[4] - 0.2 * tz[3];
    ClearDrawing(430);
    Path(GivenPen, {{tx[1], tz[1]}, {tx[0], OriginY}, {tx[2], ty[2]}});
    DrawLine(tx[3], tz[3], tx[7], tz[7]);
    DrawLine(tx[3], ty[3], tx[7], ty[7]);
    Select(HiddenPen);
    DrawLine(tx[10], tz[10], tx[7], tz[7]);
    DrawLine(tx[10], ty[10], tx[7], ty[7]);
    Dots(ThinPen(4), ColorBrush(14), {{tx[7], ty[7]}});
    Dot(tx[7], tz[7], 3);
    LabelsOfProblem(1);
    Labels(20, 0, 3, {{tx[7], ty[7], 10, -19, "N '"}, {tx[7], tz[7], -2, -25, "N ''"}});
}

// ------------------------ problem 2: horizontal trace to the left
void Step7() {
    StoreAxisPoint(0, 230, 0, 0);
    StoreAxisPoint(1, 310, 200, 0);
    StoreAxisPoint(2, 20, 0, 210);
    StoreAxisPoint(3, 370, 180, 120);
    StoreAxisPoint(4, 100, 30, 80);
    ClearDrawing(450);
    Path(GivenPen, {{tx[1], tz[1]}, {tx[0], OriginY}, {tx[2], ty[2]}});
    DrawLineM();
    LabelsOfProblem(2);
}

void Step8() {
    SlopesAndPoint5();
    Auxiliary(200);
}

void Step9() {
    Point6();
    RedDot({tx[6], tz[6]});
    Dot(tx[5], ty[5], 3);
    Labels(16, 0, 0, {{tx[6], tz[6], 7, -2, "1''"}, {tx[5], ty[5], 7, -5, "2'"}});
}

void Step10() {
    Line(LinkPen, tx[6], tz[6], tx[6], OriginY);
    RedDot({tx[6], OriginY});
    Labels(16, 0, 0, {{tx[6], OriginY, -5, 5, "1'"}});
}

void Step11() {
    PointN();
    Line(AuxPen, tx[6], OriginY, tx[5], ty[5]);
    Dots(ThinPen(4), ColorBrush(14), {{tx[7], ty[7]}});
    Labels(20, 0, 3, {{tx[7], ty[7], -3, 6, "N '"}});
}

void Step12() {
    Line(LinkPen, tx[7], ty[7], tx[7], tz[7]);
    Dots(ThinPen(4), ColorBrush(14), {{tx[7], tz[7]}});
    Dot(tx[7], ty[7], 3);
    Labels(20, 0, 3, {{tx[7], tz[7], -5, -25, "N ''"}});
}

void Step13() {
    ClearDrawing(450);
    Path(GivenPen, {{tx[1], tz[1]}, {tx[0], OriginY}, {tx[2], ty[2]}});
    DrawLine(tx[3], tz[3], tx[7], tz[7]);
    DrawLine(tx[3], ty[3], tx[7], ty[7]);
    Select(HiddenPen);
    DrawLine(tx[7], tz[7], tx[4], tz[4]);
    DrawLine(tx[7], ty[7], tx[4], ty[4]);
    Dots(ThinPen(4), ColorBrush(14), {{tx[7], tz[7]}});
    Dot(tx[7], ty[7], 3);
    LabelsOfProblem(2);
    Labels(20, 0, 3, {{tx[7], ty[7], -3, 6, "N '"}, {tx[7], tz[7], -5, -25, "N ''"}});
}

// ------------------------- problem 3: traces parallel to the axis
void Step14() {
    StoreAxisPoint(1, 390, 160, 100);
    StoreAxisPoint(3, 320, 30, 40);
    StoreAxisPoint(4, 120, 220, 140);
    ClearDrawing(450);
    DrawParallelTraces();
    DrawLineM();
    LabelsOfProblem(3);
}

void Step15() {
    MFront = Slope(tx[3], tz[3], tx[4], tz[4]);
    MPlan = Slope(tx[3], ty[3], tx[4], ty[4]);
    tx[5] = tx[3] + (OriginY - tz[3]) / MFront;
    tx[6] = tx[3] + (tz[1] - tz[3]) / MFront;
    Path(AuxPen, {{tx[3], tz[3]}, {tx[5], OriginY}, {tx[5], OriginY + 140 * ScaleY}});
}

void Step16() {
    RedDot({tx[6], tz[1]});
    Dot(tx[5], OriginY, 3);
    Labels(16, 0, 0, {{tx[6], tz[1], 0, -20, "1''"}, {tx[5], OriginY, 0, -20, "2''"}});
}

void Step17() {
    Line(LinkPen, tx[6], tz[1], tx[6], OriginY);
    RedDot({tx[6], OriginY});
    Dot(tx[5], ty[1], 3);
    Dot(tx[6], tz[1], 3);
    Dot(tx[5], OriginY, 3);
    Labels(16, 0, 0, {{tx[6], OriginY, -15, 5, "1'"}, {tx[5], ty[1], 5, 5, "2'"}});
}

void Step18() {
    Line(AuxPen, tx[5], ty[1], tx[6], OriginY);
}

void Step19() {
    const double line12Plan = Slope(tx[6], OriginY, tx[5], ty[1]);
    const Pt meet = IntersectLines(tx[3], ty[3], MPlan, tx[6], OriginY, line12Plan);
    tx[7] = meet.x;
    ty[7] = meet.y;
    tz[7] = LineYAt(tx[3], tz[3], MFront, tx[7]);
    Dots(ThinPen(4), ColorBrush(14), {{tx[7], ty[7]}});
    Labels(20, 0, 3, {{tx[7], ty[7], -10, 8, "N '"}});
}

void Step20() {
    Line(LinkPen, tx[7], ty[7], tx[7], tz[7]);
    Dots(ThinPen(4), ColorBrush(14), {{tx[7], tz[7]}});
    Dot(tx[7], ty[7], 3);
    Labels(20, 0, 3, {{tx[7], tz[7], 0, -22, "N ''"}});
}

void Step21() {
    ClearDrawing(450);
    DrawParallelTraces();
    DrawLineM();
    Dots(ThinPen(4), ColorBrush(14), {{tx[7], tz[7]}});
    Dot(tx[7], ty[7], 3);
    LabelsOfProblem(3);
    Labels(20, 0, 3, {{tx[7], tz[7], 0, -22, "N ''"}, {tx[7], ty[7], -10, 8, "N '"}});
}

void Step22() {
    Select(ErasePen);
    DrawLine(tx[4], ty[4], tx[3], ty[3]);
    DrawLine(tx[4], tz[4], tx[3], tz[3]);
    Select(GivenPen);
    DrawLine(tx[7], ty[7], tx[4], ty[4]);
    DrawLine(tx[7], tz[7], tx[4], tz[4]);
    Select(HiddenPen);
    DrawLine(tx[7], ty[7], tx[3], ty[3]);
    DrawLine(tx[7], tz[7], tx[3], tz[3]);
    Dots(ThinPen(4), ColorBrush(14), {{tx[7], tz[7]}});
    Dot(tx[7], ty[7], 3);
}

const StepRoutine Steps[] = {Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7, Step8, Step9, Step10,
                              Step11, Step12, Step13, Step14, Step15, Step16, Step17, Step18, Step19, Step20,
                              Step21, Step22, nullptr};

}  // namespace
}  // namespace ill3_2

void Illustration3_2() { RunStep(ill3_2::Steps); }

namespace ill3_3 {
namespace {

// The slopes of the plane's traces and of the plan of the horizontal m
// (step 1).
double FrontalTraceSlope, HorizontalTraceSlope, MPlan;

void Step0() {
    SetCaption("    3.3  Пересечение  прямой  с  плоскостью,  заданной  следами");
    OriginY = 320 * ScaleY;
    OriginX = 700 * ScaleX;
    StoreAxisPoint(0, 250, 0, 0);
    StoreAxisPoint(1, 80, 200, 0);
    StoreAxisPoint(2, 550, 0, 200);
    StoreAxisPoint(3, 70, 100, 200);
    tx[3] = tx[1] - 10 * ScaleX;
    tx[4] = OriginX - 70 * ScaleX;
    tz[4] = tz[3];
    ty[4] = OriginY + 20 * ScaleY;
    ProjectionAxis(ScreenWidth, AxisPen);
    Path(GivenPen, {{tx[1], tz[1]}, {tx[0], OriginY}, {tx[2], ty[2]}});
    DrawLineM();
    SelectTextColour(BlackText);
    TraceAndLineLabels();
    Text3_3Page1();
}

void Step1() {
    FrontalTraceSlope = Slope(tx[0], OriginY, tx[1], tz[1]);
    HorizontalTraceSlope = Slope(tx[0], OriginY, tx[2], ty[2]);
    MPlan = Slope(tx[3], ty[3], tx[4], ty[4]);
    const Pt meet = IntersectLines(0, tz[3], 0, tx[0], OriginY, FrontalTraceSlope);
    tx[6] = meet.x;
    tz[6] = tz[3];
    Select(PointPen);
    Dot(tx[6], tz[6], 3);
    Labels(16, 0, 0, {{tx[6], tz[6], 2, -20, "1''"}});
}

void Step2() {
    Line(LevelLinkPen, tx[6], tz[6], tx[6], OriginY);
    Dots(ThinPen(9), ColorBrush(14), {{tx[6], tz[6]}});
    Dot(tx[6], OriginY, 3);
    Labels(16, 0, 0, {{tx[6], OriginY, -11, 4, "1'"}});
}

void Step3() {
    tx[7] = tx[0] + 200 * ScaleX;
    ty[7] = LineYAt(tx[6], OriginY, HorizontalTraceSlope, tx[7]);
    Line(ParallelPen, tx[6], OriginY, tx[7], ty[7]);
    Dots(ThinPen(9), ColorBrush(14), {{tx[6], OriginY}});
}

void Step4() {
    const Pt meet = IntersectLines(tx[6], OriginY, HorizontalTraceSlope, tx[3], ty[3], MPlan);
    tx[8] = meet.x;
    ty[8] = meet.y;
    tz[8] = tz[3];
    Select(ColorBrush(9));
    Dot(tx[8], ty[8], 3);
    Labels(19, 0, 3, {{tx[8], ty[8], -11, 5, "A'"}});
}

void Step5() {
    Line(LevelLinkPen, tx[8], ty[8], tx[8], tz[8]);
    RedDot({tx[8], ty[8]});
    Dot(tx[8], tz[8], 3);
    Labels(19, 0, 3, {{tx[8], tz[8], -8, -24, "A''"}});
}

void Step6() {
    Select(ErasePen);
    DrawLine(tx[3], tz[3], tx[4], tz[3]);
    DrawLine(tx[3], ty[3], tx[4], ty[4]);
    Select(GivenPen);
    DrawLine(tx[3], tz[3], tx[8], tz[8]);
    DrawLine(tx[3], ty[3], tx[8], ty[8]);
    Select(HiddenPen);
    DrawLine(tx[4], tz[4], tx[8], tz[8]);
    DrawLine(tx[4], ty[4], tx[8], ty[8]);
    RedDot({tx[8], ty[8]});
    Dot(tx[8], tz[8], 3);
}

void Step7() {
    ClearScreen();
    ProjectionAxis(ScreenWidth, AxisPen);
    Path(GivenPen, {{tx[1], tz[1]}, {tx[0], OriginY}, {tx[2], ty[2]}});
    DrawLine(tx[3], tz[3], tx[8], tz[8]);
    DrawLine(tx[3], ty[3], tx[8], ty[8]);
    Select(HiddenPen);
    DrawLine(tx[4], tz[4], tx[8], tz[8]);
    DrawLine(tx[4], ty[4], tx[8], ty[8]);
    Dots(ThinPen(4), ColorBrush(14), {{tx[8], ty[8]}});
    Dot(tx[8], tz[8], 3);
    TraceAndLineLabels();
    LabelsOfA();
    Text3_3Page1();
}

const StepRoutine Steps[] = {Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7, nullptr, nullptr,
                              nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};

}  // namespace
}  // namespace ill3_3

void Illustration3_3() { RunStep(ill3_3::Steps); }
