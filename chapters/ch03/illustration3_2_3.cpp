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

// The plan (tx, ty) and the front view (tx, tz) of the table, in pixels.
const Drawing plan(DevicePixels, tx, ty), front(DevicePixels, tx, tz);

// The point table of 3.2, the same entries for each of its three planes:
// the traces meet the axis at TracesMeet and end at FrontalTraceEnd (on
// f0'') and HorizontalTraceEnd (on h0'); the line m runs from MStart to
// MEnd, and MPastEnd carries it a fifth further on (its hidden part in
// problem 1).  The frontally projecting plane through m cuts the plane
// along the line from Point1 (1'' on f0'', 1' on the axis) to Point2 (2''
// on the axis, 2' on h0'); N is the point sought.  The plane of problem 3
// has its traces parallel to the axis, at the heights of ParallelTraces,
// which also keeps the x where they start.
namespace TracedPlaneScene {
enum : int { TracesMeet, FrontalTraceEnd, HorizontalTraceEnd, MStart, MEnd, Point2, Point1, N, MPastEnd = 10 };
constexpr int ParallelTraces = FrontalTraceEnd;
}  // namespace TracedPlaneScene
// The point table of 3.3: the traces as in 3.2, the horizontal line m from
// MStart to MEnd, Point1 where the level plane through m meets f0'' (1''),
// CutLineEnd the far end of the cut line, parallel to h0', from 1', and A
// the point sought.
namespace LevelPlaneScene {
enum : int { TracesMeet, FrontalTraceEnd, HorizontalTraceEnd, MStart, MEnd, Point1 = 6, CutLineEnd, A };
}

// The views of the line m and the slope of the plane's frontal trace, set
// with the figure of each plane of 3.2.
double SlopeMFront, SlopeMPlan, FrontalTraceSlope;

constexpr Pen LevelLinkPen = EmeraldPen;
constexpr Pen ParallelPen = ThickPen(Teal);

// ---------------------------------------------------------------- 3.2

// Clears the drawing area up to design x w, keeping the text page.
void ClearDrawing(double w) {
    WhiteRectPx(0, 0, Trunc(w * ScaleX), ScreenHeight);
    ProjectionAxis(400 * ScaleX, AxisPen);
}

// The traces of problem 3: parallel to the axis from their start to x 0.
void DrawParallelTraces() {
    using namespace TracedPlaneScene;
    Select(GivenPen);
    DrawLine(tx[ParallelTraces], tz[ParallelTraces], 0, tz[ParallelTraces]);
    DrawLine(tx[ParallelTraces], ty[ParallelTraces], 0, ty[ParallelTraces]);
}
void DrawLineM() {
    using namespace TracedPlaneScene;
    Select(GivenPen);
    DrawLine(tx[MStart], tz[MStart], tx[MEnd], tz[MEnd]);
    DrawLine(tx[MStart], ty[MStart], tx[MEnd], ty[MEnd]);
}

const TracePieces FrontalTrace = {"f '' (     )", -15, -27, "S", 20, -32, -5, -15};
const TracePieces HorizontalTrace = {"h'  (     )", 0, 3, "S", 33, -2, 14, 14};
// Problem 3: at absolute design x, from the heights of ParallelTraces.
const TracePieces FrontalTrace3 = {"f '' (     )", 20, -27, "S", 55, -32, 30, -15};
const TracePieces HorizontalTrace3 = {"h'  (     )", 20, 5, "S", 53, 0, 34, 16};

void TraceLabels() {
    using namespace TracedPlaneScene;
    DrawTracePieces(tx[FrontalTraceEnd], tz[FrontalTraceEnd], FrontalTrace, 22, 30, 14);
    DrawTracePieces(tx[HorizontalTraceEnd], ty[HorizontalTraceEnd], HorizontalTrace, 22, 30, 14);
}

void LabelsOfProblem(int problem) {
    using namespace TracedPlaneScene;
    switch (problem) {
    case 1:
        TraceLabels();
        Labels(22, Times, Italic, {{tx[MStart], ty[MStart], 15, 5, "m'"}, {tx[MStart], tz[MStart], 15, -17, "m''"}});
        break;
    case 2:
        TraceLabels();
        Labels(22, Times, Italic, {{tx[MStart], ty[MStart], -15, 5, "m'"}, {tx[MStart], tz[MStart], -15, 7, "m''"}});
        break;
    default:
        DrawTracePieces(0, tz[ParallelTraces], FrontalTrace3, 22, 30, 14);
        DrawTracePieces(0, ty[ParallelTraces], HorizontalTrace3, 22, 30, 14);
        Labels(22, Times, Italic, {{tx[MEnd], tz[MEnd], 15, -12, "m''"}, {tx[MEnd], ty[MEnd], 15, -8, "m'"}});
        break;
    }
}

// Slopes of m and of the traces, and the point 2 where m'' meets the axis,
// with its horizontal projection on h0'.
void SlopesAndPoint2() {
    using namespace TracedPlaneScene;
    SlopeMFront = Slope(tx[MStart], tz[MStart], tx[MEnd], tz[MEnd]);
    SlopeMPlan = Slope(tx[MStart], ty[MStart], tx[MEnd], ty[MEnd]);
    FrontalTraceSlope = Slope(tx[TracesMeet], OriginY, tx[FrontalTraceEnd], tz[FrontalTraceEnd]);
    const double horizontalTrace = Slope(tx[TracesMeet], OriginY, tx[HorizontalTraceEnd], ty[HorizontalTraceEnd]);
    tx[Point2] = tx[MStart] + (OriginY - tz[MStart]) / SlopeMFront;
    ty[Point2] = LineYAt(tx[TracesMeet], OriginY, horizontalTrace, tx[Point2]);
}
// The point 1: 1'' where m'' crosses f0''; its horizontal projection is on the axis.
void FindPoint1() {
    using namespace TracedPlaneScene;
    const Pt point1Front = IntersectLines({tx[TracesMeet], OriginY}, FrontalTraceSlope, {tx[MStart], tz[MStart]},
                                          SlopeMFront);
    tx[Point1] = point1Front.x;
    tz[Point1] = point1Front.y;
}
// N on m' and 1'2', and on m''.
void FindN() {
    using namespace TracedPlaneScene;
    const double line12Plan = Slope(tx[Point1], OriginY, tx[Point2], ty[Point2]);
    MeetInBothViews(plan, front, N, {MStart, SlopeMPlan}, {Point2, line12Plan}, {MStart, SlopeMFront});
}
void Auxiliary(double down) {
    using namespace TracedPlaneScene;
    Path(AuxPen, {{tx[MEnd], tz[MEnd]}, {tx[Point2], OriginY}, {tx[Point2], OriginY + down * ScaleY}});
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
// The three formulas between the lines, in pieces of three fonts: the
// letters in italic, the signs in the Symbol face, the subscripts upright.
// Each formula starts at its own place in the text column; every later piece
// follows the ink of the one before it, a subscript its Π.
constexpr double FormulaLineX = 450;
constexpr SetFont Letter3_2 = SetFont(FixedHeight(23), Times, Italic);
constexpr SetFont Index3_2 = SetFont(FixedHeight(18), Times, Regular);
constexpr SetFont Sign3_2 = SetFont(FixedHeight(25), Symbol, Regular);
// clang-format off
const SetLine Formulas3_2[] = {
    {FormulaLineX, 495, 129, BlackText, {{Sign3_2, 0, "G Й "}, {Letter3_2, 5, "m", 2}, {Sign3_2, 10, "( G ^ Х"},
                                         {Index3_2, 1, "1", 13}, {Letter3_2, 6, "или", 2},
                                         {Sign3_2, 8, "G ^ Х"}, {Index3_2, 1, "2", 13}, {Sign3_2, 1, ")"}}},
    {FormulaLineX, 588, 228, BlackText, {{Letter3_2, 0, "n", 2}, {Sign3_2, 6, "= G З е"}}},
    {FormulaLineX, 550, 333, BlackText, {{Letter3_2, 0, "N = m", 2}, {Sign3_2, 6, "З"}, {Letter3_2, 6, "n = m", 2},
                                         {Sign3_2, 6, "З е ."}}},
};
// clang-format on

// ---------------------------------------------------------------- 3.3

const TracePieces FrontalTrace3_3 = {"f '' (     )", 30, -27, "S", 65, -32, 40, -15};
const TracePieces HorizontalTrace3_3 = {"h'  (     )", 15, -7, "S", 48, -12, 29, 4};

void TraceAndLineLabels() {
    using namespace LevelPlaneScene;
    DrawTracePieces(0, tz[FrontalTraceEnd], FrontalTrace3_3, 22, 30, 14);
    DrawTracePieces(tx[HorizontalTraceEnd], ty[HorizontalTraceEnd], HorizontalTrace3_3, 22, 30, 14);
    Labels(22, Times, Italic, {{tx[MStart], tz[MStart], 5, -23, "m''"}, {tx[MStart], ty[MStart], 5, -28, "m'"}});
}
void LabelsOfA() {
    using namespace LevelPlaneScene;
    Labels(19, Times, Italic, {{tx[A], ty[A], -11, 5, "A'"}, {tx[A], tz[A], -8, -24, "A''"}});
}

// The lines of the page in black; the letters m, A', A'' and the plane's Σ
// in blue follow the ink of the words before them.
const TextPiece Page3_3[] = {
    {420, 420, 60, "зонтальную  плоскость  уровня."},
    {448, 448, 80, "Линия пересечения плоскостей параллельна"},
    {420, 420, 100, "горизонтальному  следу  пл."},
};
constexpr SetFont Words3_3 = SetFont(SmallPageBody3, Times, Regular);
constexpr SetFont Letter3_3 = SetFont(SmallPageBody3, Times, Italic);
// clang-format off
const SetLine Page3_3Lines[] = {
    {440, 440, 20, BlackText, {{Words3_3, 0, "Чтобы найти точку встречи прямой"}, {Letter3_3, 5, "m", 0, BlueText},
                               {Words3_3, 5, "на рис."}}},
    {420, 420, 40, BlackText, {{Words3_3, 0, "с  плоскостью"}, {SetFont(FixedHeight(24), Symbol, Regular), 10, "S", -3, BlueText},
                               {Words3_3, 1, ",  поместим  прямую"}, {Letter3_3, 10, "m", 0, BlueText},
                               {Words3_3, 10, "в  гори-"}}},
    {440, 440, 120, BlackText, {{Words3_3, 0, "Это определит  проекцию  искомой  точки"},
                                {Letter3_3, 10, "A'.", -1, BlueText}}},
    {420, 420, 140, BlackText, {{Letter3_3, 0, "A''", -1, BlueText}, {Words3_3, 10, "получаем  линией  связи."}}},
};
// clang-format on

const PageDescription Page3_2Body = {.height = PageBody3,
                                     .colour = BlackText,
                                     .lines = Page3_2,
                                     .setsTextFontHeight = true,
                                     .setLines = Formulas3_2};
MORLIN_PAGE("3.2", Page3_2Body);

// 3.3: the lines in black, their letters in blue.
const PageBlock Page3_3Rest[] = {{.height = SmallPageBody3, .colour = BlackText, .pieces = Page3_3}};
const PageDescription Page3_3Body = {.height = SmallPageBody3,
                                     .colour = BlueText,
                                     .lines = {},
                                     .style = Italic,
                                     .runs = Page3_3Rest,
                                     .setsTextFontHeight = true,
                                     .setLines = Page3_3Lines};
MORLIN_PAGE("3.3", Page3_3Body);

}  // namespace

void Text3_2Page1() { PrintPage(Page3_2Body); }

// The plane's Σ follows the "пл." of its line a blank after its ink, and the
// full stop follows the Σ.
void Text3_3Page1() {
    if (!PrintPage(Page3_3Body)) return;
    const PageFont body = PageBodyFont(Page3_3Body);
    const PageFont upright = {body.height, Times, Regular};
    const PageFont sigma = {ScaledFontHeight(24), Symbol, Regular};
    const char* line = "горизонтальному  следу  пл.";
    SelectTextColour(BlueText);
    const double x = PieceAfterText(upright, Trunc(PageX(420, 420)), line, "пл.", sigma, "S", Trunc(97 * ScaleY), 4);
    SelectTextColour(BlackText);
    PieceAfterText(sigma, x, "S", "S", upright, ".", Trunc(100 * ScaleY), 1);
}

namespace ill3_2 {
namespace {

// ---------------------------------- problem 1: plane in general position
void FirstProblem() {
    using namespace TracedPlaneScene;
    SetCaption("    3.2  Пересечение  прямой  с  плоскостью,  заданная следами");
    OriginY = 259 * ScaleY;
    StoreAxisPoint(TracesMeet, 80, 0, 0);
    StoreAxisPoint(FrontalTraceEnd, 300, 150, 0);
    StoreAxisPoint(HorizontalTraceEnd, 380, 0, 200);
    StoreAxisPoint(MStart, 60, 120, 80);
    StoreAxisPoint(MEnd, 280, 10, 100);
    ProjectionAxis(400 * ScaleX, AxisPen);
    Path(GivenPen, {{tx[FrontalTraceEnd], tz[FrontalTraceEnd]},
                    {tx[TracesMeet], OriginY},
                    {tx[HorizontalTraceEnd], ty[HorizontalTraceEnd]}});
    DrawLineM();
    SelectTextColour(BlackText);
    LabelsOfProblem(1);
    Text3_2Page1();
}

void AuxiliaryPlaneThroughM() {
    using namespace TracedPlaneScene;
    SlopesAndPoint2();
    Auxiliary(220);
}

void PointsOneAndTwo() {
    using namespace TracedPlaneScene;
    FindPoint1();
    RedDot({tx[Point1], tz[Point1]});
    Dot(tx[Point2], ty[Point2], 3);
    Labels(16, Times, Regular, {{tx[Point1], tz[Point1], -5, -20, "1''"}, {tx[Point2], ty[Point2], 10, -12, "2'"}});
}

void PlanOfPointOne() {
    using namespace TracedPlaneScene;
    Line(LinkPen, tx[Point1], tz[Point1], tx[Point1], OriginY);
    RedDot({tx[Point1], OriginY});
    Dot(tx[Point1], tz[Point1], 3);
    Labels(16, Times, Regular, {{tx[Point1], OriginY, -12, 5, "1'"}});
}

void PlanOfN() {
    using namespace TracedPlaneScene;
    FindN();
    Line(AuxPen, tx[Point1], OriginY, tx[Point2], ty[Point2]);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[N], ty[N]}});
    Labels(20, Times, Italic, {{tx[N], ty[N], 10, -19, "N '"}});
}

void FrontOfN() {
    using namespace TracedPlaneScene;
    Line(LinkPen, tx[N], ty[N], tx[N], tz[N]);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[N], tz[N]}});
    Dot(tx[N], ty[N], 3);
    Labels(20, Times, Italic, {{tx[N], tz[N], -2, -25, "N ''"}});
}

void FirstProblemAnswer() {
    using namespace TracedPlaneScene;
    tx[MPastEnd] = 1.2 * tx[MEnd] - 0.2 * tx[MStart];
    ty[MPastEnd] = 1.2 * ty[MEnd] - 0.2 * ty[MStart];
    tz[MPastEnd] = 1.2 * tz[MEnd] - 0.2 * tz[MStart];
    ClearDrawing(430);
    Path(GivenPen, {{tx[FrontalTraceEnd], tz[FrontalTraceEnd]},
                    {tx[TracesMeet], OriginY},
                    {tx[HorizontalTraceEnd], ty[HorizontalTraceEnd]}});
    DrawLine(tx[MStart], tz[MStart], tx[N], tz[N]);
    DrawLine(tx[MStart], ty[MStart], tx[N], ty[N]);
    Select(HiddenPen);
    DrawLine(tx[MPastEnd], tz[MPastEnd], tx[N], tz[N]);
    DrawLine(tx[MPastEnd], ty[MPastEnd], tx[N], ty[N]);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[N], ty[N]}});
    Dot(tx[N], tz[N], 3);
    LabelsOfProblem(1);
    Labels(20, Times, Italic, {{tx[N], ty[N], 10, -19, "N '"}, {tx[N], tz[N], -2, -25, "N ''"}});
}

// ------------------------ problem 2: horizontal trace to the left
void SecondProblem() {
    using namespace TracedPlaneScene;
    StoreAxisPoint(TracesMeet, 230, 0, 0);
    StoreAxisPoint(FrontalTraceEnd, 310, 200, 0);
    StoreAxisPoint(HorizontalTraceEnd, 20, 0, 210);
    StoreAxisPoint(MStart, 370, 180, 120);
    StoreAxisPoint(MEnd, 100, 30, 80);
    ClearDrawing(450);
    Path(GivenPen, {{tx[FrontalTraceEnd], tz[FrontalTraceEnd]},
                    {tx[TracesMeet], OriginY},
                    {tx[HorizontalTraceEnd], ty[HorizontalTraceEnd]}});
    DrawLineM();
    LabelsOfProblem(2);
}

void SecondAuxiliaryPlane() {
    using namespace TracedPlaneScene;
    SlopesAndPoint2();
    Auxiliary(200);
}

void SecondPointsOneAndTwo() {
    using namespace TracedPlaneScene;
    FindPoint1();
    RedDot({tx[Point1], tz[Point1]});
    Dot(tx[Point2], ty[Point2], 3);
    Labels(16, Times, Regular, {{tx[Point1], tz[Point1], 7, -2, "1''"}, {tx[Point2], ty[Point2], 7, -5, "2'"}});
}

void SecondPlanOfPointOne() {
    using namespace TracedPlaneScene;
    Line(LinkPen, tx[Point1], tz[Point1], tx[Point1], OriginY);
    RedDot({tx[Point1], OriginY});
    Labels(16, Times, Regular, {{tx[Point1], OriginY, -5, 5, "1'"}});
}

void SecondPlanOfN() {
    using namespace TracedPlaneScene;
    FindN();
    Line(AuxPen, tx[Point1], OriginY, tx[Point2], ty[Point2]);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[N], ty[N]}});
    Labels(20, Times, Italic, {{tx[N], ty[N], -3, 6, "N '"}});
}

void SecondFrontOfN() {
    using namespace TracedPlaneScene;
    Line(LinkPen, tx[N], ty[N], tx[N], tz[N]);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[N], tz[N]}});
    Dot(tx[N], ty[N], 3);
    Labels(20, Times, Italic, {{tx[N], tz[N], -5, -25, "N ''"}});
}

void SecondProblemAnswer() {
    using namespace TracedPlaneScene;
    ClearDrawing(450);
    Path(GivenPen, {{tx[FrontalTraceEnd], tz[FrontalTraceEnd]},
                    {tx[TracesMeet], OriginY},
                    {tx[HorizontalTraceEnd], ty[HorizontalTraceEnd]}});
    DrawLine(tx[MStart], tz[MStart], tx[N], tz[N]);
    DrawLine(tx[MStart], ty[MStart], tx[N], ty[N]);
    Select(HiddenPen);
    DrawLine(tx[N], tz[N], tx[MEnd], tz[MEnd]);
    DrawLine(tx[N], ty[N], tx[MEnd], ty[MEnd]);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[N], tz[N]}});
    Dot(tx[N], ty[N], 3);
    LabelsOfProblem(2);
    Labels(20, Times, Italic, {{tx[N], ty[N], -3, 6, "N '"}, {tx[N], tz[N], -5, -25, "N ''"}});
}

// ------------------------- problem 3: traces parallel to the axis
void ThirdProblem() {
    using namespace TracedPlaneScene;
    StoreAxisPoint(ParallelTraces, 390, 160, 100);
    StoreAxisPoint(MStart, 320, 30, 40);
    StoreAxisPoint(MEnd, 120, 220, 140);
    ClearDrawing(450);
    DrawParallelTraces();
    DrawLineM();
    LabelsOfProblem(3);
}

void ThirdAuxiliaryPlane() {
    using namespace TracedPlaneScene;
    SlopeMFront = Slope(tx[MStart], tz[MStart], tx[MEnd], tz[MEnd]);
    SlopeMPlan = Slope(tx[MStart], ty[MStart], tx[MEnd], ty[MEnd]);
    tx[Point2] = tx[MStart] + (OriginY - tz[MStart]) / SlopeMFront;
    tx[Point1] = tx[MStart] + (tz[ParallelTraces] - tz[MStart]) / SlopeMFront;
    Path(AuxPen, {{tx[MStart], tz[MStart]}, {tx[Point2], OriginY}, {tx[Point2], OriginY + 140 * ScaleY}});
}

void ThirdPointsOneAndTwo() {
    using namespace TracedPlaneScene;
    RedDot({tx[Point1], tz[ParallelTraces]});
    Dot(tx[Point2], OriginY, 3);
    Labels(16, Times, Regular, {{tx[Point1], tz[ParallelTraces], 0, -20, "1''"}, {tx[Point2], OriginY, 0, -20, "2''"}});
}

void ThirdPlanOfPointOne() {
    using namespace TracedPlaneScene;
    Line(LinkPen, tx[Point1], tz[ParallelTraces], tx[Point1], OriginY);
    RedDot({tx[Point1], OriginY});
    Dot(tx[Point2], ty[ParallelTraces], 3);
    Dot(tx[Point1], tz[ParallelTraces], 3);
    Dot(tx[Point2], OriginY, 3);
    Labels(16, Times, Regular, {{tx[Point1], OriginY, -15, 5, "1'"}, {tx[Point2], ty[ParallelTraces], 5, 5, "2'"}});
}

void SectionLineInPlan() {
    using namespace TracedPlaneScene;
    Line(AuxPen, tx[Point2], ty[ParallelTraces], tx[Point1], OriginY);
}

void ThirdPlanOfN() {
    using namespace TracedPlaneScene;
    const double line12Plan = Slope(tx[Point1], OriginY, tx[Point2], ty[ParallelTraces]);
    const Pt nPlan = IntersectLines({tx[MStart], ty[MStart]}, SlopeMPlan, {tx[Point1], OriginY}, line12Plan);
    tx[N] = nPlan.x;
    ty[N] = nPlan.y;
    tz[N] = LineYAt(tx[MStart], tz[MStart], SlopeMFront, tx[N]);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[N], ty[N]}});
    Labels(20, Times, Italic, {{tx[N], ty[N], -10, 8, "N '"}});
}

void ThirdFrontOfN() {
    using namespace TracedPlaneScene;
    Line(LinkPen, tx[N], ty[N], tx[N], tz[N]);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[N], tz[N]}});
    Dot(tx[N], ty[N], 3);
    Labels(20, Times, Italic, {{tx[N], tz[N], 0, -22, "N ''"}});
}

void ThirdProblemRedrawn() {
    using namespace TracedPlaneScene;
    ClearDrawing(450);
    DrawParallelTraces();
    DrawLineM();
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[N], tz[N]}});
    Dot(tx[N], ty[N], 3);
    LabelsOfProblem(3);
    Labels(20, Times, Italic, {{tx[N], tz[N], 0, -22, "N ''"}, {tx[N], ty[N], -10, 8, "N '"}});
}

void ThirdProblemAnswer() {
    using namespace TracedPlaneScene;
    Select(ErasePen);
    DrawLine(tx[MEnd], ty[MEnd], tx[MStart], ty[MStart]);
    DrawLine(tx[MEnd], tz[MEnd], tx[MStart], tz[MStart]);
    Select(GivenPen);
    DrawLine(tx[N], ty[N], tx[MEnd], ty[MEnd]);
    DrawLine(tx[N], tz[N], tx[MEnd], tz[MEnd]);
    Select(HiddenPen);
    DrawLine(tx[N], ty[N], tx[MStart], ty[MStart]);
    DrawLine(tx[N], tz[N], tx[MStart], tz[MStart]);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[N], tz[N]}});
    Dot(tx[N], ty[N], 3);
}

// clang-format off
const StepRoutine Steps[] = {FirstProblem, AuxiliaryPlaneThroughM, PointsOneAndTwo, PlanOfPointOne, PlanOfN, FrontOfN, FirstProblemAnswer, SecondProblem, SecondAuxiliaryPlane, SecondPointsOneAndTwo, SecondPlanOfPointOne,
                              SecondPlanOfN, SecondFrontOfN, SecondProblemAnswer, ThirdProblem, ThirdAuxiliaryPlane, ThirdPointsOneAndTwo, ThirdPlanOfPointOne, SectionLineInPlan, ThirdPlanOfN, ThirdFrontOfN,
                              ThirdProblemRedrawn, ThirdProblemAnswer, nullptr};
// clang-format on

}  // namespace
}  // namespace ill3_2

void Illustration3_2() { RunStep(ill3_2::Steps); }

namespace ill3_3 {
namespace {

// The slopes of the plane's traces and of the plan of the horizontal m
// (step 1).
double FrontalTraceSlope, HorizontalTraceSlope, SlopeMPlan;

void Given() {
    using namespace LevelPlaneScene;
    SetCaption("    3.3  Пересечение  прямой  с  плоскостью,  заданной  следами");
    OriginY = 320 * ScaleY;
    OriginX = 700 * ScaleX;
    StoreAxisPoint(TracesMeet, 250, 0, 0);
    StoreAxisPoint(FrontalTraceEnd, 80, 200, 0);
    StoreAxisPoint(HorizontalTraceEnd, 550, 0, 200);
    StoreAxisPoint(MStart, 70, 100, 200);
    tx[MStart] = tx[FrontalTraceEnd] - 10 * ScaleX;
    tx[MEnd] = OriginX - 70 * ScaleX;
    tz[MEnd] = tz[MStart];
    ty[MEnd] = OriginY + 20 * ScaleY;
    ProjectionAxis(ScreenWidth, AxisPen);
    Path(GivenPen, {{tx[FrontalTraceEnd], tz[FrontalTraceEnd]},
                    {tx[TracesMeet], OriginY},
                    {tx[HorizontalTraceEnd], ty[HorizontalTraceEnd]}});
    DrawLineM();
    SelectTextColour(BlackText);
    TraceAndLineLabels();
    Text3_3Page1();
}

void LevelPlaneMeetsFrontalTrace() {
    using namespace LevelPlaneScene;
    FrontalTraceSlope = Slope(tx[TracesMeet], OriginY, tx[FrontalTraceEnd], tz[FrontalTraceEnd]);
    HorizontalTraceSlope = Slope(tx[TracesMeet], OriginY, tx[HorizontalTraceEnd], ty[HorizontalTraceEnd]);
    SlopeMPlan = Slope(tx[MStart], ty[MStart], tx[MEnd], ty[MEnd]);
    const Pt point1Front = IntersectLines({0, tz[MStart]}, 0, {tx[TracesMeet], OriginY}, FrontalTraceSlope);
    tx[Point1] = point1Front.x;
    tz[Point1] = tz[MStart];
    Select(PointPen);
    Dot(tx[Point1], tz[Point1], 3);
    Labels(16, Times, Regular, {{tx[Point1], tz[Point1], 2, -20, "1''"}});
}

void PlanOfPointOne() {
    using namespace LevelPlaneScene;
    Line(LevelLinkPen, tx[Point1], tz[Point1], tx[Point1], OriginY);
    Dots(ThinPen(Red), ColorBrush(White), {{tx[Point1], tz[Point1]}});
    Dot(tx[Point1], OriginY, 3);
    Labels(16, Times, Regular, {{tx[Point1], OriginY, -11, 4, "1'"}});
}

void SectionLineParallelToTrace() {
    using namespace LevelPlaneScene;
    tx[CutLineEnd] = tx[TracesMeet] + 200 * ScaleX;
    ty[CutLineEnd] = LineYAt(tx[Point1], OriginY, HorizontalTraceSlope, tx[CutLineEnd]);
    Line(ParallelPen, tx[Point1], OriginY, tx[CutLineEnd], ty[CutLineEnd]);
    Dots(ThinPen(Red), ColorBrush(White), {{tx[Point1], OriginY}});
}

void PlanOfA() {
    using namespace LevelPlaneScene;
    const Pt aPlan = IntersectLines({tx[Point1], OriginY}, HorizontalTraceSlope, {tx[MStart], ty[MStart]}, SlopeMPlan);
    tx[A] = aPlan.x;
    ty[A] = aPlan.y;
    tz[A] = tz[MStart];
    Select(ColorBrush(Red));
    Dot(tx[A], ty[A], 3);
    Labels(19, Times, Italic, {{tx[A], ty[A], -11, 5, "A'"}});
}

void FrontOfA() {
    using namespace LevelPlaneScene;
    Line(LevelLinkPen, tx[A], ty[A], tx[A], tz[A]);
    RedDot({tx[A], ty[A]});
    Dot(tx[A], tz[A], 3);
    Labels(19, Times, Italic, {{tx[A], tz[A], -8, -24, "A''"}});
}

void VisibilityOfM() {
    using namespace LevelPlaneScene;
    Select(ErasePen);
    DrawLine(tx[MStart], tz[MStart], tx[MEnd], tz[MStart]);
    DrawLine(tx[MStart], ty[MStart], tx[MEnd], ty[MEnd]);
    Select(GivenPen);
    DrawLine(tx[MStart], tz[MStart], tx[A], tz[A]);
    DrawLine(tx[MStart], ty[MStart], tx[A], ty[A]);
    Select(HiddenPen);
    DrawLine(tx[MEnd], tz[MEnd], tx[A], tz[A]);
    DrawLine(tx[MEnd], ty[MEnd], tx[A], ty[A]);
    RedDot({tx[A], ty[A]});
    Dot(tx[A], tz[A], 3);
}

void Answer() {
    using namespace LevelPlaneScene;
    ClearScreen();
    ProjectionAxis(ScreenWidth, AxisPen);
    Path(GivenPen, {{tx[FrontalTraceEnd], tz[FrontalTraceEnd]},
                    {tx[TracesMeet], OriginY},
                    {tx[HorizontalTraceEnd], ty[HorizontalTraceEnd]}});
    DrawLine(tx[MStart], tz[MStart], tx[A], tz[A]);
    DrawLine(tx[MStart], ty[MStart], tx[A], ty[A]);
    Select(HiddenPen);
    DrawLine(tx[MEnd], tz[MEnd], tx[A], tz[A]);
    DrawLine(tx[MEnd], ty[MEnd], tx[A], ty[A]);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {{tx[A], ty[A]}});
    Dot(tx[A], tz[A], 3);
    TraceAndLineLabels();
    LabelsOfA();
    Text3_3Page1();
}

// clang-format off
const StepRoutine Steps[] = {Given, LevelPlaneMeetsFrontalTrace, PlanOfPointOne, SectionLineParallelToTrace, PlanOfA, FrontOfA, VisibilityOfM, Answer, nullptr, nullptr,
                              nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
// clang-format on

}  // namespace
}  // namespace ill3_3

void Illustration3_3() { RunStep(ill3_3::Steps); }
