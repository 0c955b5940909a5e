// Illustration 6.5: the points of line AB at distance d from line CD.  The
// points at distance d from CD form the cylinder of radius d about CD; the
// first new axis X1 parallel to C'D' shows CD in true length, the second,
// X2, perpendicular to C''1D''1, makes it a point C'2 and the cylinder the
// circle of radius d about it, which meets A'2B'2 in M'2 and N'2; these are
// carried back to view 1 and to both given views.
#include "chapters/ch06/ch06.h"

namespace {

// ---------------------------------------------------------------- givens
// The ends of the lines CD and AB (x, plan y, front z, in design units);
// the distance d, shown as a segment from DStart to DEnd with ticks
// DTickHalf up and down at its ends; the axis X at AxisY, drawn to
// AxisRight.
constexpr Pt3 GivenC = {60, 420, 170};
constexpr Pt3 GivenD = {250, 280, 75};
constexpr Pt3 GivenA = {45, 300, 195};
constexpr Pt3 GivenB = {230, 335, 25};
constexpr double DistanceD = 59;
constexpr Pt DStart = {270, 175};
constexpr Pt DEnd = DStart + Pt{DistanceD, 0};
constexpr double DTickHalf = 4;
constexpr double AxisY = 230;
constexpr double AxisRight = 350;
// The new axis X1, parallel to C'D', through the point X1FromC off C',
// X1BeforeC back and X1AfterC on from it.
constexpr double X1FromC = 65;
constexpr double X1BeforeC = 50;
constexpr double X1AfterC = 260;
// The new axis X2, square to C''1D''1, through the point of it X2BeyondD
// beyond D''1, X2HalfLength to either side.
constexpr double X2BeyondD = 40;
constexpr double X2HalfLength = 110;

// ---------------------------------------------------------- the points
// The ends C, D and A, B of the given lines, the answers M and N, and the
// ends of the new axes, kept with the feet on them.
enum : int { C, D, A, B, M, N, X1Start, X1End, X2Start, X2End, Count };
PointTable<Count> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);
// The two new systems: the points on the first new frontal plane (C''1)
// with their feet on the axis X1, and on the second new horizontal plane
// (C'2) with their feet on the axis X2.  CD projects to the point C'2 =
// D'2 on the second, its foot on X2 kept at D.
NewSystem<Count> System1, System2;
const View &newFront = System1.view, &footOnX1 = System1.foot;
const View &newPlan = System2.view, &footOnX2 = System2.foot;
// The sheet: the segment d, links and labels at free points.
const View sheet(DesignUnits);

// The slopes of C'D' (X1 parallel to it) and of C''1D''1 (X2 square to it).
double CDPlanSlope() { return plan.Slope(C, D); }
double CDNewFrontSlope() { return newFront.Slope(C, D); }

// Every further point from the givens: X1 and view 1, X2 and view 2 (CD a
// point), the crossings M, N of A'2B'2 with the circle of radius d about it,
// carried back to view 1, the plan and the front.
void Construct() {
    P[C] = GivenC;
    P[D] = GivenD;
    P[A] = GivenA;
    P[B] = GivenB;
    const double k = CDPlanSlope();
    const Pt abreastC = PointAlong(plan.Stored(C), -1 / k, X1FromC, LargerX);
    footOnX1.Set(X1Start, PointAlong(abreastC, k, X1BeforeC, SmallerX));
    footOnX1.Set(X1End, PointAlong(abreastC, k, X1AfterC, LargerX));
    for (int i : {C, D, A, B}) {
        footOnX1.Set(i, Meet(plan.Stored(i), -1 / k, footOnX1.Stored(X1Start), k));
        newFront.Set(i, PointAlong(footOnX1.Stored(i), -1 / k, AxisY - P[i].z, LargerX));
    }
    const double k1 = CDNewFrontSlope();
    footOnX2.Set(D, PointAlong(newFront.Stored(D), k1, X2BeyondD, LargerX));
    const Pt footD = footOnX2.Stored(D);
    footOnX2.Set(X2Start, PointAlong(footD, -1 / k1, X2HalfLength, SmallerX));
    footOnX2.Set(X2End, PointAlong(footD, -1 / k1, X2HalfLength, LargerX));
    for (int i : {A, B}) footOnX2.Set(i, Meet(footOnX2.Stored(X2Start), -1 / k1, newFront.Stored(i), k1));
    for (int i : {D, A, B})
        newPlan.Set(i, PointAlong(footOnX2.Stored(i), k1, Distance(plan.Stored(i), footOnX1.Stored(i)), LargerX));
    newPlan.Set(C, newPlan.Stored(D));
    const double ab2 = newPlan.Slope(A, B);
    newPlan.Set(M, LineCircleCrossing(newPlan.Stored(D), DistanceD, newPlan.Stored(A), ab2, false));
    newPlan.Set(N, LineCircleCrossing(newPlan.Stored(D), DistanceD, newPlan.Stored(A), ab2, true));
    const double ab1 = newFront.Slope(A, B), abPlan = plan.Slope(A, B), abFront = front.Slope(A, B);
    for (int i : {M, N}) {
        newFront.Set(i, Meet(newPlan.Stored(i), k1, newFront.Stored(A), ab1));
        plan.Set(i, Meet(plan.Stored(A), abPlan, newFront.Stored(i), -1 / k));
        front.Set(i, PointAtX(front.Stored(A), abFront, P[i].x));
    }
}

// ------------------------------------------------------------ the pages
const TextLine Page1Lines[] = {
    {435, 43, "от прямой CD на расстояние d."},
};
// clang-format off
const TextLine Page2Lines[] = {
    {445, 80, "Все  точки,  удалённые  от  прямой  CD"},
    {433, 100, "на  расстояние  d,  лежат  на  поверхно-"},
    {433, 120, "сти  цилиндра  вращения  радиуса  d,"},
    {433, 140, "осью  которого  является  прямая  CD."},
    {445, 162, "Достаточно  найти  точки  пересечения"},
    {432, 182, "этого  цилиндра  с  прямой  AB.  Для  этого"},
    {433, 202, "заменой  плоскостей  проекций  прямую"},
    {433, 222, "CD  ставят  в  проецирующее  положение."},
    {460, 244, "d > dist (AB, CD)  —  два  решения;"},
    {460, 266, "d = dist (AB, CD)  —  одно  решение;"},
    {460, 288, "d < dist (AB, CD)  —  решений  нет."},
};
// clang-format on

// The task: the heading in blue, the statement in black a word space after
// its ink, the line under them at its own correction of the band.
constexpr Banded Body = HeightAbove165(21.2, 19.5);
constexpr Banded Page1LinesShift = Shift15(-20, -18, -6, -2, -2).Truncated();
const SetLine Page1Heading[] = {
    {430,
     20,
     BlackText,
     {{RunFont::Body, 0, "Задача:", 0, BlueText}, {RunFont::Body, 5, "На прямой AB найти точки, удалённые"}}},
};
const PageBlock Page1Rows[] = {{.height = Body, .colour = BlackText, .lines = Page1Lines, .shift = Page1LinesShift}};
const PageDescription Page1 = {.height = Body,
                               .colour = BlueText,
                               .lines = {},
                               .shift = Shift15(-20, -18, 0, 0, 0).Truncated(),
                               .blocks = Page1Rows,
                               .setLines = Page1Heading};
const PageDescription Page2 = {.height = Body, .colour = BlackText, .lines = Page2Lines, .shift = Shift15(-10, -10)};
MORLIN_PAGE("6.5", Page1);
MORLIN_PAGE("6.5", Page2);

void GivenLinesCDAB() {
    Select(ThickPen(DarkBlue));
    for (const View* v : {&front, &plan}) {
        v->Line(C, D);
        v->Line(A, B);
    }
}
void DSegment() { sheet.Line(ThickPen(Red), DStart, DEnd); }
const LabelInView LabelsOfCDABNames[] = {{&front, {C, -10, -20, "C''"}}, {&front, {D, 10, -10, "D''"}},
                                         {&front, {A, -23, -6, "A''"}},  {&front, {B, 0, -20, "B''"}},
                                         {&plan, {C, -20, 3, "C'"}},     {&plan, {D, 8, -14, "D'"}},
                                         {&plan, {A, -18, -10, "A'"}},   {&plan, {B, 8, -12, "B'"}}};
void LabelsOfCDAB() {
    LabelsInViews(19, Times, Italic, LabelsOfCDABNames);
    sheet.Labels(21, Times, Regular, {{DStart, 25, -20, "d"}});
}
const LabelInView AnswerLabelsNames[] = {{&plan, {M, -20, 4, "M'"}},
                                         {&plan, {N, -20, 4, "N'"}},
                                         {&front, {M, -21, -15, "M''"}},
                                         {&front, {N, -18, -17, "N''"}}};
void AnswerLabels() { LabelsInViews(18, Times, Italic, AnswerLabelsNames); }

}  // namespace

void Text6_5Page1() {
    if (TextHidden) return;
    Select(ThinPen(DarkBlue));
    // The rule under the task follows the page's lines by their shift.
    sheet.ShiftedWithPage(Page1LinesShift).Line(Pt{435, 70}, WindowEdge::Right);
    PrintPage(Page1);
}
void Text6_5Page2() { PrintPage(Page2); }

namespace {

void GivenLines() {
    SetCaption("    6.5  Дистантные  точки  прямой  относительно  другой  прямой");
    Construct();
    sheet.ProjectionAxis(AxisY, AxisRight);
    DSegment();
    Select(ThinPen(Red));
    for (const Pt end : {DStart, DEnd}) sheet.Line(ThinPen(Red), end - Pt{0, DTickHalf}, end + Pt{0, DTickHalf});
    GivenLinesCDAB();
    SelectTextColour(BlackText);
    LabelsOfCDAB();
    Text6_5Page1();
}

void FirstNewAxis() {
    footOnX1.Line(ThinPen(Black), X1Start, X1End);
    SelectTextColour(BlackText);
    sheet.Labels(20, Times, Regular, {{footOnX1.Stored(X1Start), -10, 5, "X"}});
    sheet.Labels(15, Times, Regular, {{footOnX1.Stored(X1Start), 4, 13, "1"}});
    Text6_5Page2();
}

const TableLabel NewFrontalViewsNames[] = {{C, 0, 5, "C''"}, {D, 0, 5, "D''"}, {A, -5, 8, "A''"}, {B, 0, 4, "B''"}};
const TableLabel NewFrontalViewsIndices[] = {{C, 12, 13, "1"}, {D, 13, 13, "1"}, {A, 5, 16, "1"}, {B, 10, 12, "1"}};
void NewFrontalViews() {
    for (int i : {C, D, A, B}) {
        sheet.Line(ThinPen(Green), OnLevel(front.Stored(i), AxisY), plan.Stored(i));
        sheet.Line(ThinPen(Green), plan.Stored(i), footOnX1.Stored(i));
        sheet.Line(ThickPen(Olive), front.Stored(i), OnLevel(front.Stored(i), AxisY));
        sheet.Line(ThickPen(Olive), footOnX1.Stored(i), newFront.Stored(i));
    }
    newFront.Line(ThickPen(DarkBlue), C, D);
    newFront.Line(ThickPen(DarkBlue), A, B);
    SelectTextColour(BlackText);
    newFront.Labels(19, Times, Italic, NewFrontalViewsNames);
    newFront.Labels(14, Times, Regular, NewFrontalViewsIndices);
}

void FirstLinksWiped() {
    for (int i : {C, D, A, B}) {
        sheet.Line(ThickPen(White), OnLevel(front.Stored(i), AxisY), plan.Stored(i));
        sheet.Line(ThickPen(White), plan.Stored(i), footOnX1.Stored(i));
        sheet.Line(ThickPen(White), front.Stored(i), OnLevel(front.Stored(i), AxisY));
        sheet.Line(ThickPen(White), footOnX1.Stored(i), newFront.Stored(i));
    }
    footOnX1.Line(ThinPen(Black), X1Start, X1End);
    sheet.ProjectionAxis(AxisY, AxisRight);
    newFront.Line(ThickPen(DarkBlue), C, D);
    Select(ThickPen(DarkBlue));
    front.Line(C, D);
    plan.Line(C, D);
    front.Line(A, B);
    plan.Line(A, B);
}

void SecondNewAxis() {
    footOnX2.Line(ThinPen(Black), X2Start, X2End);
    SelectTextColour(BlackText);
    sheet.Labels(20, Times, Regular, {{footOnX2.Stored(X2Start), -10, -21, "X"}});
    sheet.Labels(15, Times, Regular, {{footOnX2.Stored(X2Start), 5, -13, "2"}});
}

const TableLabel NewPlanViewsNames[] = {{C, -10, 2, "C'"}, {A, 0, -19, "A'"}, {B, -7, 4, "B'"}};
const TableLabel NewPlanViewsIndices[] = {{C, 0, 11, "2"}, {A, 10, -10, "2"}, {B, 3, 13, "2"}};
void NewPlanViews() {
    Select(ThinPen(Green));
    for (int i : {C, D, A, B}) sheet.Line(footOnX1.Stored(i), newFront.Stored(i));
    for (int i : {D, A, B}) sheet.Line(newFront.Stored(i), footOnX2.Stored(i));
    Select(ThickPen(Olive));
    for (int i : {C, D, A, B}) sheet.Line(plan.Stored(i), footOnX1.Stored(i));
    for (int i : {D, A, B}) sheet.Line(footOnX2.Stored(i), newPlan.Stored(i));
    newPlan.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {D}, 2);
    newPlan.Line(ThickPen(DarkBlue), A, B);
    SelectTextColour(BlackText);
    newPlan.Labels(19, Times, Italic, NewPlanViewsNames);
    newPlan.Labels(14, Times, Regular, NewPlanViewsIndices);
}

void SecondLinksWiped() {
    Select(ThickPen(White));
    for (int i : {C, D, A, B}) sheet.Line(footOnX1.Stored(i), newFront.Stored(i));
    for (int i : {D, A, B}) sheet.Line(newFront.Stored(i), footOnX2.Stored(i));
    for (int i : {C, D, A, B}) sheet.Line(plan.Stored(i), footOnX1.Stored(i));
    for (int i : {D, A, B}) sheet.Line(footOnX2.Stored(i), newPlan.Stored(i));
    footOnX1.Line(ThinPen(Black), X1Start, X1End);
    footOnX2.Line(ThinPen(Black), X2Start, X2End);
    newFront.Line(ThickPen(DarkBlue), C, D);
    newFront.Line(ThickPen(DarkBlue), A, B);
    plan.Line(ThickPen(DarkBlue), C, D);
    plan.Line(ThickPen(DarkBlue), A, B);
    newPlan.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {D}, 2);
}

void CircleOfRadiusD() {
    Select(ThickPen(Red));
    sheet.Circle(newPlan.Stored(D), DistanceD);
}

const TableLabel PointsInNewPlanNames[] = {{M, -19, -25, "M'"}, {N, 7, -5, "N'"}};
const TableLabel PointsInNewPlanIndices[] = {{M, -4, -16, "2"}, {N, 19, 4, "2"}};
void PointsInNewPlan() {
    newPlan.Dots(ThinPen(DarkBlue), ColorBrush(White), {M, N});
    SelectTextColour(BlackText);
    newPlan.Labels(18, Times, Italic, PointsInNewPlanNames);
    newPlan.Labels(14, Times, Regular, PointsInNewPlanIndices);
}

const TableLabel PointsInNewFrontNames[] = {{M, -23, 2, "M''"}, {N, -5, -25, "N''"}};
const TableLabel PointsInNewFrontIndices[] = {{M, -8, 11, "1"}, {N, 7, -17, "1"}};
void PointsInNewFront() {
    sheet.Line(ThinPen(DarkGreen), newPlan.Stored(M), newFront.Stored(M));
    sheet.Line(ThinPen(DarkGreen), newPlan.Stored(N), newFront.Stored(N));
    sheet.Dots(ThinPen(DarkBlue), ColorBrush(White),
               {newFront.Stored(M), newFront.Stored(N), newPlan.Stored(M), newPlan.Stored(N)});
    SelectTextColour(BlackText);
    newFront.Labels(18, Times, Italic, PointsInNewFrontNames);
    newFront.Labels(14, Times, Regular, PointsInNewFrontIndices);
}

const TableLabel PointsInPlanNames[] = {{M, -20, 4, "M'"}, {N, -20, 4, "N'"}};
void PointsInPlan() {
    sheet.Line(ThinPen(DarkGreen), newFront.Stored(M), plan.Stored(M));
    sheet.Line(ThinPen(DarkGreen), newFront.Stored(N), plan.Stored(N));
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {M, N});
    newFront.Dots({M, N});
    SelectTextColour(BlackText);
    plan.Labels(18, Times, Italic, PointsInPlanNames);
}

const TableLabel PointsInFrontNames[] = {{M, -21, -15, "M''"}, {N, -18, -17, "N''"}};
void PointsInFront() {
    TwoViewLink(ThinPen(DarkGreen), plan, front, M);
    TwoViewLink(ThinPen(DarkGreen), plan, front, N);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {M, N});
    plan.Dots({M, N});
    SelectTextColour(BlackText);
    front.Labels(18, Times, Italic, PointsInFrontNames);
}

void Answer() {
    ClearScreen();
    sheet.ProjectionAxis(AxisY, AxisRight);
    DSegment();
    GivenLinesCDAB();
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {M, N});
    front.Dots({M, N});
    SelectTextColour(BlackText);
    AnswerLabels();
    LabelsOfCDAB();
    Text6_5Page1();
    Text6_5Page2();
}

// clang-format off
constexpr StepRoutine DrawingSteps[] = {
    GivenLines, FirstNewAxis, NewFrontalViews, FirstLinksWiped, SecondNewAxis, NewPlanViews, SecondLinksWiped, CircleOfRadiusD, PointsInNewPlan, PointsInNewFront, PointsInPlan, PointsInFront, Answer,
};
// clang-format on
// The presses after the answer draw nothing; they only count on.
constexpr int PressesAfterAnswer = 5;
constexpr auto Steps = StepsThenIdlePresses<PressesAfterAnswer>(DrawingSteps);

}  // namespace

void Illustration6_5() { RunStep(Steps); }
