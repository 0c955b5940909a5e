// Illustrations 3.2 and 3.3: the point where a line meets a plane given by
// its traces.
// 3.2 applies the general algorithm with a frontally projecting plane three
// times: a plane in general position, a second one whose
// horizontal trace runs to the left, and a plane whose traces
// are parallel to the axis.
// 3.3: a horizontal line m, enclosed in a horizontal level plane that cuts
// the plane along a line parallel to its horizontal trace.
#include "chapters/ch03/ch03.h"
#include "chapters/ch03/frame.h"
#include "kit/drawing.h"
#include "kit/space.h"

namespace {

constexpr Pen LevelLinkPen = EmeraldPen;
constexpr Pen ParallelPen = ThickPen(Teal);

// ---------------------------------------------------------------- 3.2

// The points of 3.2 in design units, the same entries for each of its three
// planes: the traces meet the axis at TracesMeet and end at FrontalTraceEnd
// (on f0'') and HorizontalTraceEnd (on h0'); the line m runs from MStart to
// MEnd, and MPastEnd carries it a fifth further on (its hidden part in
// problem 1).  The frontally projecting plane through m cuts the plane along
// the line from Point1 (1'' on f0'', 1' on the axis) to Point2 (2'' on the
// axis, 2' on h0'); N is the point sought.  The plane of problem 3 has its
// traces parallel to the axis, from ParallelTraces to TracesLeftEnd at the
// window's left edge.
namespace TracedPlaneScene {
enum : int {
    TracesMeet,
    FrontalTraceEnd,
    HorizontalTraceEnd,
    ParallelTraces,
    TracesLeftEnd,
    MStart,
    MEnd,
    MPastEnd,
    Point1,
    Point2,
    N,
    PointCount
};
PointTable<PointCount> P;
// The plan (x with y) and the front view (x with z).
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);
constexpr double AxisY = 259;

// The slopes of the line m in both views and of the plane's frontal trace.
double FrontSlopeOfM() { return front.Slope(MStart, MEnd); }
double PlanSlopeOfM() { return plan.Slope(MStart, MEnd); }
double FrontSlopeOfFrontalTrace() { return front.Slope(TracesMeet, FrontalTraceEnd); }

// Clears the drawing area up to design x w, keeping the text page.
void ClearDrawing(double w) {
    ClearUpToPage(w, 0);
    plan.ProjectionAxis(AxisY, 400, AxisPen);
}

// The given plane's traces: from the end of f0'' to the axis and on to the
// end of h0', one path.
void DrawTraces() {
    front.Path(GivenPen, {front.Stored(FrontalTraceEnd), front.Stored(TracesMeet), plan.Stored(HorizontalTraceEnd)});
}
// The traces of problem 3: parallel to the axis from their start to the
// window's left edge.
void DrawParallelTraces() {
    Select(GivenPen);
    front.Line(ParallelTraces, TracesLeftEnd);
    plan.Line(ParallelTraces, TracesLeftEnd);
}
void DrawLineM() {
    Select(GivenPen);
    front.Line(MStart, MEnd);
    plan.Line(MStart, MEnd);
}

const TraceInBrackets FrontalTrace = {"f", "''", "S", -15, -27, 12, -5};
const TraceInBrackets HorizontalTrace = {"h", "'", "S", 0, 3, 11, -5};
// Problem 3: at absolute design x, from the heights of ParallelTraces.
const TraceInBrackets FrontalTrace3 = {"f", "''", "S", 20, -27, 12, -5};
const TraceInBrackets HorizontalTrace3 = {"h", "'", "S", 20, 5, 11, -5};

void TraceLabels() {
    TraceLabel(front, FrontalTraceEnd, FrontalTrace, 22, 30, 14);
    TraceLabel(plan, HorizontalTraceEnd, HorizontalTrace, 22, 30, 14);
}

void LabelsOfProblem(int problem) {
    switch (problem) {
    case 1:
        TraceLabels();
        plan.Labels(22, Times, Italic, {{MStart, 15, 5, "m'"}});
        front.Labels(22, Times, Italic, {{MStart, 15, -17, "m''"}});
        break;
    case 2:
        TraceLabels();
        plan.Labels(22, Times, Italic, {{MStart, -15, 5, "m'"}});
        front.Labels(22, Times, Italic, {{MStart, -15, 7, "m''"}});
        break;
    default:
        TraceLabel(front, TracesLeftEnd, FrontalTrace3, 22, 30, 14);
        TraceLabel(plan, TracesLeftEnd, HorizontalTrace3, 22, 30, 14);
        front.Labels(22, Times, Italic, {{MEnd, 15, -12, "m''"}});
        plan.Labels(22, Times, Italic, {{MEnd, 15, -8, "m'"}});
        break;
    }
}

// 2'' where m'' meets the axis.
void Point2OnAxis() { front.Set(Point2, PointAtY(front.Stored(MStart), FrontSlopeOfM(), AxisY)); }
// The point 2 where m'' meets the axis,
// with its horizontal projection on h0'.
void Point2OnAxisAndOnHorizontalTrace() {
    Point2OnAxis();
    plan.PointAtX(Point2, TracesMeet, plan.Slope(TracesMeet, HorizontalTraceEnd), P[Point2].x);
}
// The point 1: 1'' where m'' crosses f0''; its horizontal projection is on the axis.
void FindPoint1() {
    front.Meet(Point1, TracesMeet, FrontSlopeOfFrontalTrace(), MStart, FrontSlopeOfM());
    P[Point1].y = AxisY;
}
// N on m' and 1'2', and on m''.
void FindN() {
    MeetInBothViews(plan, front, N, {MStart, PlanSlopeOfM()}, {Point2, plan.Slope(Point1, Point2)},
                    {MStart, FrontSlopeOfM()});
}
// The frontally projecting plane through m: its frontal trace along m''
// from the end `from` to 2'' on the axis, and its horizontal trace down
// from there by `down`.
void Auxiliary(int from, double down) {
    front.Path(AuxPen, {front.Stored(from), front.Stored(Point2), {P[Point2].x, AxisY + down}});
}

// ----------------------------------------------------------------- givens
// Each problem's plane by its traces (where they meet the axis, f0'''s end
// on the front, h0''s end on the plan) and its line m from MStart to MEnd,
// as sheet points (x, the plan's y below the axis, the front's z above it).
// Problem 3's traces run parallel to the axis from x 0 to
// ParallelTracesEnd's x.  Problem 1's m is drawn on, hidden, to MPastEndAt
// of its length.
struct TracedProblem {
    Pt3 tracesMeet, frontalTraceEnd, horizontalTraceEnd, mStart, mEnd;
};
constexpr TracedProblem FirstGiven = {{80, AxisY, AxisY},
                                      {300, AxisY, AxisY - 150},
                                      {380, AxisY + 200, AxisY},
                                      {60, AxisY + 80, AxisY - 120},
                                      {280, AxisY + 100, AxisY - 10}};
constexpr TracedProblem SecondGiven = {{230, AxisY, AxisY},
                                       {310, AxisY, AxisY - 200},
                                       {20, AxisY + 210, AxisY},
                                       {370, AxisY + 120, AxisY - 180},
                                       {100, AxisY + 80, AxisY - 30}};
constexpr Pt3 ParallelTracesEnd = {390, AxisY + 100, AxisY - 160};
constexpr Pt3 ThirdMStart = {320, AxisY + 40, AxisY - 30}, ThirdMEnd = {120, AxisY + 140, AxisY - 220};
constexpr double MPastEndAt = 1.2;

// Problems 1 and 2: the plane and m; the frontally projecting plane
// through m meets the axis at 2'' (2' on h0') and f0'' at 1'' (1' on the
// axis); N where m' crosses 1'2', on m''.
void BuildTracedProblem(const TracedProblem& given) {
    P[TracesMeet] = given.tracesMeet;
    P[FrontalTraceEnd] = given.frontalTraceEnd;
    P[HorizontalTraceEnd] = given.horizontalTraceEnd;
    P[MStart] = given.mStart;
    P[MEnd] = given.mEnd;
    Point2OnAxisAndOnHorizontalTrace();
    FindPoint1();
    FindN();
    front.PointAt(MPastEnd, MStart, MEnd, MPastEndAt);
    plan.PointAt(MPastEnd, MStart, MEnd, MPastEndAt);
}

// Problem 3: the traces parallel to the axis and m; the frontally
// projecting plane through m meets the frontal trace at 1'' (1' on the
// axis) and the axis at 2'' (2' on the horizontal trace); N where m'
// crosses 1'2', on m''.
void BuildParallelTracesProblem() {
    P[ParallelTraces] = ParallelTracesEnd;
    P[TracesLeftEnd] = {0, ParallelTracesEnd.y, ParallelTracesEnd.z};
    P[MStart] = ThirdMStart;
    P[MEnd] = ThirdMEnd;
    Point2OnAxis();
    P[Point2].y = P[ParallelTraces].y;
    front.Set(Point1, PointAtY(front.Stored(MStart), FrontSlopeOfM(), P[ParallelTraces].z));
    P[Point1].y = AxisY;
    MeetInBothViews(plan, front, N, {MStart, PlanSlopeOfM()}, {Point1, plan.Slope(Point1, Point2)},
                    {MStart, FrontSlopeOfM()});
}
}  // namespace TracedPlaneScene


}  // namespace

namespace line_meets_traced_plane_steps {
namespace {
const TextLine PageLines[] = {
    {470, 30, "Для того, чтобы найти точку пересече-"},
    {450, 53, "ния прямой с плоскостью:"},
    {450, 80, "1)  поместим  прямую  в  проецирующую"},
    {475, 103, "вспомогательную  плоскость:"},
    {450, 162, "2)  найдем линию пересечения этой плос-"},
    {475, 185, "кости с плоскостью, данной в услови-"},
    {475, 208, "ях  задачи:"},
    {450, 261, "3)  прямая  пересекается с найденной  ли-"},
    {475, 284, "нией – это и есть искомая точка встре-"},
    {475, 307, "чи  прямой  с  плоскостью:"},
};
// The three formulas between the lines, in pieces of three fonts: the
// letters in italic, the signs in the Symbol face, the subscripts upright.
// Each formula starts at its own place in the text column; every later piece
// follows the ink of the one before it, a subscript its Π.
constexpr double FormulaLineX = 450;
constexpr SetFont FormulaLetter = SetFont(FixedHeight(23), Times, Italic);
constexpr SetFont FormulaIndex = SetFont(FixedHeight(18), Times, Regular);
constexpr SetFont FormulaSign = SetFont(FixedHeight(25), Symbol, Regular);
// clang-format off
const SetLine Formulas[] = {
    {{FormulaLineX, 495}, 129, BlackText, {{FormulaSign, 0, "G Й "}, {FormulaLetter, 5, "m", 2}, {FormulaSign, 10, "(G ^ Х"},
                                           {FormulaIndex, 1, "1", 13}, {FormulaLetter, 6, "или", 2},
                                           {FormulaSign, 8, "G ^ Х"}, {FormulaIndex, 1, "2", 13}, {FormulaSign, 1, ")"}}},
    {{FormulaLineX, 588}, 228, BlackText, {{FormulaLetter, 0, "n", 2}, {FormulaSign, 6, "= G З е"}}},
    {{FormulaLineX, 550}, 333, BlackText, {{FormulaLetter, 0, "N = m", 2}, {FormulaSign, 6, "З"}, {FormulaLetter, 6, "n = m", 2},
                                           {FormulaSign, 6, "З е."}}},
};
// clang-format on

const PageDescription Page = {.height = PageBody3,
                              .colour = BlackText,
                              .lines = PageLines,
                              .setsTextFontHeight = true,
                              .setLines = Formulas};
MORLIN_PAGE("3.2", Page);
}  // namespace
}  // namespace line_meets_traced_plane_steps

namespace {

// ---------------------------------------------------------------- 3.3

// The points of 3.3 in design units: the traces as in 3.2, the horizontal
// line m from MStart to MEnd, Point1 where the level plane through m meets
// f0'' (1''), CutLineEnd the far end of the cut line, parallel to h0', from
// 1', and A the point sought.
namespace LevelPlaneScene {
enum : int { TracesMeet, FrontalTraceEnd, HorizontalTraceEnd, MStart, MEnd, Point1, CutLineEnd, A, PointCount };
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);
constexpr double AxisY = 320;

const TraceInBrackets FrontalTrace = {"f", "''", "S", 30, -27, 12, -5};
const TraceInBrackets HorizontalTrace = {"h", "'", "S", 15, -7, 11, -5};

void DrawTraces() {
    front.Path(GivenPen, {front.Stored(FrontalTraceEnd), front.Stored(TracesMeet), plan.Stored(HorizontalTraceEnd)});
}
void DrawLineM() {
    Select(GivenPen);
    front.Line(MStart, MEnd);
    plan.Line(MStart, MEnd);
}
// The projection axis across the whole window.

void TraceAndLineLabels() {
    TraceLabel(front, Pt{0, P[FrontalTraceEnd].z}, FrontalTrace, 22, 30, 14);
    TraceLabel(plan, HorizontalTraceEnd, HorizontalTrace, 22, 30, 14);
    front.Labels(22, Times, Italic, {{MStart, 5, -23, "m''"}});
    plan.Labels(22, Times, Italic, {{MStart, 5, -28, "m'"}});
}
void LabelsOfA() {
    plan.Labels(19, Times, Italic, {{A, -11, 5, "A'"}});
    front.Labels(19, Times, Italic, {{A, -8, -24, "A''"}});
}
}  // namespace LevelPlaneScene

}  // namespace

namespace level_line_meets_traced_plane_steps {
namespace {
// The lines of the page in black; the letters m, A', A'' and the plane's Σ
// in blue follow the ink of the words before them.
const TextLine PageLines[] = {
    {420, 60, "зонтальную  плоскость  уровня."},
    {448, 80, "Линия пересечения плоскостей параллельна"},
};
constexpr SetFont Words = SetFont(SmallPageBody3, Times, Regular);
constexpr SetFont Letter = SetFont(SmallPageBody3, Times, Italic);
// clang-format off
const SetLine PageRuns[] = {
    {440, 20, BlackText, {{Words, 0, "Чтобы найти точку встречи прямой"}, {Letter, 5, "m", 0, BlueText},
                          {Words, 5, "на рис."}}},
    {420, 40, BlackText, {{Words, 0, "с  плоскостью"}, {SetFont(FixedHeight(24), Symbol, Regular), 10, "S", -3, BlueText},
                          {Words, 1, ",  поместим  прямую"}, {Letter, 10, "m", 0, BlueText},
                          {Words, 10, "в  гори-"}}},
    {440, 120, BlackText, {{Words, 0, "Это определит  проекцию  искомой  точки"},
                           {Letter, 10, "A'.", -1, BlueText}}},
    {420, 140, BlackText, {{Letter, 0, "A''", -1, BlueText}, {Words, 10, "получаем  линией  связи."}}},
    {420, 100, BlackText, {{Words, 0, "горизонтальному  следу  пл."},
                           {SetFont(FixedHeight(24), Symbol, Regular), 4, "S", -3, BlueText},
                           {Words, 1, "."}}},
};
// clang-format on


// 3.3: the lines in black, their letters in blue.
const PageBlock PageBlocks[] = {{.height = SmallPageBody3, .colour = BlackText, .lines = PageLines}};
const PageDescription Page = {.height = SmallPageBody3,
                              .colour = BlueText,
                              .lines = {},
                              .style = Italic,
                              .blocks = PageBlocks,
                              .setsTextFontHeight = true,
                              .setLines = PageRuns};
MORLIN_PAGE("3.3", Page);

}  // namespace
}  // namespace level_line_meets_traced_plane_steps

void Text3_2Page1() { PrintPage(line_meets_traced_plane_steps::Page); }

void Text3_3Page1() { PrintPage(level_line_meets_traced_plane_steps::Page); }

namespace line_meets_traced_plane_steps {
namespace {

using namespace TracedPlaneScene;

// The point N sought, an open dot, and its names in each problem (20
// italic): its plan's and its front's.
constexpr Pen NPen = ThinPen(DarkBlue);
constexpr Brush NBrush = ColorBrush(White);
constexpr double NNameHeight = 20;
struct NamesOfN {
    TableLabel inPlan, inFront;
};
constexpr NamesOfN FirstN = {{N, 10, -19, "N'"}, {N, -2, -25, "N''"}};
constexpr NamesOfN SecondN = {{N, -3, 6, "N'"}, {N, -5, -25, "N''"}};
constexpr NamesOfN ThirdN = {{N, -10, 8, "N'"}, {N, 0, -22, "N''"}};

// N' where the section line 1'2' meets m' (problems 1 and 2).
void PlanOfNOnSection(const NamesOfN& names) {
    plan.Line(AuxPen, Point1, Point2);
    plan.Dots(NPen, NBrush, {N});
    plan.Labels(NNameHeight, Times, Italic, {names.inPlan});
}

// N'' linked up from N'.
void FrontOfNLinked(const NamesOfN& names) {
    TwoViewLink(LinkPen, plan, front, N);
    front.Dots(NPen, NBrush, {N});
    plan.Dot(N);
    front.Labels(NNameHeight, Times, Italic, {names.inFront});
}

// N's names in the plan and in the front.
void NameN(const NamesOfN& names) {
    plan.Labels(NNameHeight, Times, Italic, {names.inPlan});
    front.Labels(NNameHeight, Times, Italic, {names.inFront});
}

// ---------------------------------- problem 1: plane in general position
void FirstProblem() {
    BuildTracedProblem(FirstGiven);
    SetCaption("    3.2  Пересечение  прямой  с  плоскостью,  заданная следами");
    plan.ProjectionAxis(AxisY, 400, AxisPen);
    DrawTraces();
    DrawLineM();
    SelectTextColour(BlackText);
    LabelsOfProblem(1);
    Text3_2Page1();
}

void AuxiliaryPlaneThroughM() { Auxiliary(MEnd, 220); }

void PointsOneAndTwo() {
    front.Dot(Point1, Red);
    plan.Dot(Point2);
    front.Labels(16, Times, Regular, {{Point1, -5, -20, "1''"}});
    plan.Labels(16, Times, Regular, {{Point2, 10, -12, "2'"}});
}

void PlanOfPointOne() {
    TwoViewLink(LinkPen, front, plan, Point1);
    plan.Dot(Point1, Red);
    front.Dot(Point1);
    plan.Labels(16, Times, Regular, {{Point1, -12, 5, "1'"}});
}

void PlanOfN() { PlanOfNOnSection(FirstN); }
void FrontOfN() { FrontOfNLinked(FirstN); }

void FirstProblemAnswer() {
    ClearDrawing(430);
    DrawTraces();
    front.Line(MStart, N);
    plan.Line(MStart, N);
    Select(HiddenPen);
    front.Line(MPastEnd, N);
    plan.Line(MPastEnd, N);
    plan.Dots(NPen, NBrush, {N});
    front.Dot(N);
    LabelsOfProblem(1);
    NameN(FirstN);
}

// ------------------------ problem 2: horizontal trace to the left
void SecondProblem() {
    BuildTracedProblem(SecondGiven);
    ClearDrawing(450);
    DrawTraces();
    DrawLineM();
    LabelsOfProblem(2);
}

void SecondAuxiliaryPlane() { Auxiliary(MEnd, 200); }

void SecondPointsOneAndTwo() {
    front.Dot(Point1, Red);
    plan.Dot(Point2);
    front.Labels(16, Times, Regular, {{Point1, 7, -2, "1''"}});
    plan.Labels(16, Times, Regular, {{Point2, 7, -5, "2'"}});
}

void SecondPlanOfPointOne() {
    TwoViewLink(LinkPen, front, plan, Point1);
    plan.Dot(Point1, Red);
    plan.Labels(16, Times, Regular, {{Point1, -5, 5, "1'"}});
}

void SecondPlanOfN() { PlanOfNOnSection(SecondN); }
void SecondFrontOfN() { FrontOfNLinked(SecondN); }

void SecondProblemAnswer() {
    ClearDrawing(450);
    DrawTraces();
    front.Line(MStart, N);
    plan.Line(MStart, N);
    Select(HiddenPen);
    front.Line(N, MEnd);
    plan.Line(N, MEnd);
    front.Dots(NPen, NBrush, {N});
    plan.Dot(N);
    LabelsOfProblem(2);
    NameN(SecondN);
}

// ------------------------- problem 3: traces parallel to the axis
void ThirdProblem() {
    BuildParallelTracesProblem();
    ClearDrawing(450);
    DrawParallelTraces();
    DrawLineM();
    LabelsOfProblem(3);
}

// The frontally projecting plane through m meets the frontal trace at 1''
// (1' on the axis) and the axis at 2'' (2' on the horizontal trace).
void ThirdAuxiliaryPlane() { Auxiliary(MStart, 140); }

void ThirdPointsOneAndTwo() {
    front.Dot(Point1, Red);
    front.Dot(Point2);
    front.Labels(16, Times, Regular, {{Point1, 0, -20, "1''"}, {Point2, 0, -20, "2''"}});
}

void ThirdPlanOfPointOne() {
    TwoViewLink(LinkPen, front, plan, Point1);
    plan.Dot(Point1, Red);
    plan.Dot(Point2);
    front.Dot(Point1);
    front.Dot(Point2);
    plan.Labels(16, Times, Regular, {{Point1, -15, 5, "1'"}, {Point2, 5, 5, "2'"}});
}

void SectionLineInPlan() { plan.Line(AuxPen, Point2, Point1); }

void ThirdPlanOfN() {
    plan.Dots(NPen, NBrush, {N});
    plan.Labels(NNameHeight, Times, Italic, {ThirdN.inPlan});
}

void ThirdFrontOfN() { FrontOfNLinked(ThirdN); }

void ThirdProblemRedrawn() {
    ClearDrawing(450);
    DrawParallelTraces();
    DrawLineM();
    front.Dots(NPen, NBrush, {N});
    plan.Dot(N);
    LabelsOfProblem(3);
    front.Labels(NNameHeight, Times, Italic, {ThirdN.inFront});
    plan.Labels(NNameHeight, Times, Italic, {ThirdN.inPlan});
}

void ThirdProblemAnswer() {
    Select(ErasePen);
    plan.Line(MEnd, MStart);
    front.Line(MEnd, MStart);
    Select(GivenPen);
    plan.Line(N, MEnd);
    front.Line(N, MEnd);
    Select(HiddenPen);
    plan.Line(N, MStart);
    front.Line(N, MStart);
    front.Dots(NPen, NBrush, {N});
    plan.Dot(N);
}

// clang-format off
constexpr StepRoutine Drawn[] = {FirstProblem, AuxiliaryPlaneThroughM, PointsOneAndTwo, PlanOfPointOne, PlanOfN, FrontOfN, FirstProblemAnswer, SecondProblem, SecondAuxiliaryPlane, SecondPointsOneAndTwo, SecondPlanOfPointOne,
                              SecondPlanOfN, SecondFrontOfN, SecondProblemAnswer, ThirdProblem, ThirdAuxiliaryPlane, ThirdPointsOneAndTwo, ThirdPlanOfPointOne, SectionLineInPlan, ThirdPlanOfN, ThirdFrontOfN,
                              ThirdProblemRedrawn, ThirdProblemAnswer,
};
// clang-format on
// The drawing stands for one press more.
constexpr auto Steps = StepsThenIdlePresses<1>(Drawn);

}  // namespace
}  // namespace line_meets_traced_plane_steps

void Illustration3_2() { RunStep(line_meets_traced_plane_steps::Steps); }

namespace level_line_meets_traced_plane_steps {
namespace {

using namespace LevelPlaneScene;

// The slopes of the plane's traces and of the plan of the horizontal m.
double FrontSlopeOfFrontalTrace() { return front.Slope(TracesMeet, FrontalTraceEnd); }
double PlanSlopeOfHorizontalTrace() { return plan.Slope(TracesMeet, HorizontalTraceEnd); }
double PlanSlopeOfM() { return plan.Slope(MStart, MEnd); }

// The plane by its traces and the horizontal m, as sheet points: m starts
// MBeforeFrontalTrace left of the end of f0'' and ends at MEndX, at the
// height MHeight above the axis; the plan's section line runs from 1' to
// CutLineRun right of the traces' meet.
constexpr Pt3 GivenTracesMeet = {250, AxisY, AxisY};
constexpr Pt3 GivenFrontalTraceEnd = {80, AxisY, AxisY - 200};
constexpr Pt3 GivenHorizontalTraceEnd = {550, AxisY + 200, AxisY};
constexpr double MBeforeFrontalTrace = 10, MEndX = 630, MHeight = 100;
constexpr double MStartDepth = 200, MEndDepth = 20, CutLineRun = 200;

// The plane and m; the level plane through m cuts the frontal trace at 1''
// (1' on the axis) and the plane in the line through 1' parallel to h0',
// which crosses m' at A'.
void Construct() {
    P[TracesMeet] = GivenTracesMeet;
    P[FrontalTraceEnd] = GivenFrontalTraceEnd;
    P[HorizontalTraceEnd] = GivenHorizontalTraceEnd;
    P[MStart] = {P[FrontalTraceEnd].x - MBeforeFrontalTrace, AxisY + MStartDepth, AxisY - MHeight};
    P[MEnd] = {MEndX, AxisY + MEndDepth, AxisY - MHeight};
    front.Meet(Point1, MStart, 0, TracesMeet, FrontSlopeOfFrontalTrace());
    P[Point1].z = P[MStart].z;
    P[Point1].y = AxisY;
    plan.PointAtX(CutLineEnd, Point1, PlanSlopeOfHorizontalTrace(), P[TracesMeet].x + CutLineRun);
    plan.Meet(A, Point1, PlanSlopeOfHorizontalTrace(), MStart, PlanSlopeOfM());
    P[A].z = P[MStart].z;
}

void Given() {
    Construct();
    SetCaption("    3.3  Пересечение  прямой  с  плоскостью,  заданной  следами");
    plan.LineAcross(AxisPen, AxisY);
    DrawTraces();
    DrawLineM();
    SelectTextColour(BlackText);
    TraceAndLineLabels();
    Text3_3Page1();
}

void LevelPlaneMeetsFrontalTrace() {
    Select(PointPen);
    front.Dot(Point1);
    front.Labels(16, Times, Regular, {{Point1, 2, -20, "1''"}});
}

void PlanOfPointOne() {
    TwoViewLink(LevelLinkPen, front, plan, Point1);
    front.Dots(ThinPen(Red), ColorBrush(White), {Point1});
    plan.Dot(Point1);
    plan.Labels(16, Times, Regular, {{Point1, -11, 4, "1'"}});
}

void SectionLineParallelToTrace() {
    plan.Line(ParallelPen, Point1, CutLineEnd);
    plan.Dots(ThinPen(Red), ColorBrush(White), {Point1});
}

void PlanOfA() {
    Select(ColorBrush(Red));
    plan.Dot(A);
    plan.Labels(19, Times, Italic, {{A, -11, 5, "A'"}});
}

void FrontOfA() {
    TwoViewLink(LevelLinkPen, plan, front, A);
    plan.Dot(A, Red);
    front.Dot(A);
    front.Labels(19, Times, Italic, {{A, -8, -24, "A''"}});
}

void VisibilityOfM() {
    Select(ErasePen);
    front.Line(MStart, MEnd);
    plan.Line(MStart, MEnd);
    Select(GivenPen);
    front.Line(MStart, A);
    plan.Line(MStart, A);
    Select(HiddenPen);
    front.Line(MEnd, A);
    plan.Line(MEnd, A);
    plan.Dot(A, Red);
    front.Dot(A);
}

void Answer() {
    ClearScreen();
    plan.LineAcross(AxisPen, AxisY);
    DrawTraces();
    front.Line(MStart, A);
    plan.Line(MStart, A);
    Select(HiddenPen);
    front.Line(MEnd, A);
    plan.Line(MEnd, A);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {A});
    front.Dot(A);
    TraceAndLineLabels();
    LabelsOfA();
    Text3_3Page1();
}

// clang-format off
constexpr StepRoutine Drawn[] = {Given, LevelPlaneMeetsFrontalTrace, PlanOfPointOne, SectionLineParallelToTrace, PlanOfA, FrontOfA, VisibilityOfM, Answer,
};
// clang-format on
// The drawing stands for ten presses more.
constexpr auto Steps = StepsThenIdlePresses<10>(Drawn);

}  // namespace
}  // namespace level_line_meets_traced_plane_steps

void Illustration3_3() { RunStep(level_line_meets_traced_plane_steps::Steps); }
