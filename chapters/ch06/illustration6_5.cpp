// Illustration 6.5: the points of line AB at distance d from line CD.  The
// points at distance d from CD form the cylinder of radius d about CD; the
// first new axis X1 parallel to C'D' shows CD in true length, the second,
// X2, perpendicular to C''1D''1, makes it a point C'2 and the cylinder the
// circle of radius d about it, which meets A'2B'2 in M'2 and N'2; these are
// carried back to view 1 and to both given views.
#include "chapters/ch06/ch06.h"

namespace {

enum { Cc, Dd, Aa, Bb, M, N, Count };

// The points in space, seen in the given planes through the plan and the
// front; the free points of the new views and axes through Views.  M and N
// are the answer, found in the new views and carried back.
PointTable<Count> P{{60, 420, 170}, {250, 280, 75}, {45, 300, 195}, {230, 335, 25}};
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);
const View Views(DesignUnits);
// The given lines' ends.
constexpr int GivenEnds[] = {Cc, Dd, Aa, Bb};

double Axis, DistanceD, SlopeCDPlan, SlopeCDNewFront;
// The two new systems: the points on the first new frontal plane (C''1)
// with their feet on the axis X1, and on the second new horizontal plane
// (C'2) with their feet on the axis X2.
NewSystem<Count> System1, System2;
const View &newFront = System1.view, &footOnX1 = System1.foot;
const View &newPlan = System2.view, &footOnX2 = System2.foot;
Pt X1AbreastC, X1Start, X1End, X2FootD, X2Start, X2End;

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
constexpr Banded Body = TwoLevelHeight(21.2, 19.5);
constexpr Banded Page1LinesShift = ShiftBy(-20, -18, -6, -2, -2).Truncated();
const SetLine Page1Heading[] = {
    {430,
     430,
     20,
     BlackText,
     {{RunFont::Body, 0, "Задача:", 0, BlueText}, {RunFont::Body, 5, "На прямой AB найти точки, удалённые"}}},
};
const PageBlock Page1Rows[] = {{.height = Body, .colour = BlackText, .lines = Page1Lines, .shift = Page1LinesShift}};
const PageDescription Page1 = {.height = Body,
                               .colour = BlueText,
                               .lines = {},
                               .shift = ShiftBy(-20, -18, 0, 0, 0).Truncated(),
                               .runs = Page1Rows,
                               .setLines = Page1Heading};
const PageDescription Page2 = {.height = Body, .colour = BlackText, .lines = Page2Lines, .shift = ShiftBy(-10, -10)};
MORLIN_PAGE("6.5", Page1);
MORLIN_PAGE("6.5", Page2);

void GivenLinesCDAB() {
    Select(ThickPen(DarkBlue));
    for (const View* v : {&front, &plan}) {
        v->Line(Cc, Dd);
        v->Line(Aa, Bb);
    }
}
// The given segment d: its left end.
constexpr Pt DStart = {270, 175};
void DSegment() { Views.Line(ThickPen(Red), DStart, DStart + Pt{DistanceD, 0}); }
void LabelsOfCDAB() {
    front.Labels(19, Times, Italic,
                 {{Cc, -10, -20, "C''"}, {Dd, 10, -10, "D''"}, {Aa, -23, -6, "A''"}, {Bb, 0, -20, "B''"}});
    plan.Labels(19, Times, Italic, {{Cc, -20, 3, "C'"}, {Dd, 8, -14, "D'"}, {Aa, -18, -10, "A'"}, {Bb, 8, -12, "B'"}});
    Views.Labels(21, Times, Regular, {{DStart, 25, -20, "d"}});
}
void AnswerLabels() {
    plan.Labels(18, Times, Italic, {{M, -20, 4, "M'"}, {N, -20, 4, "N'"}});
    front.Labels(18, Times, Italic, {{M, -21, -15, "M''"}, {N, -18, -17, "N''"}});
}

}  // namespace

void Text6_5Page1() {
    if (TextHidden) return;
    Select(ThinPen(DarkBlue));
    // The rule under the task follows the page's lines by their shift.
    Views.ShiftedWithPage(Page1LinesShift).LineToRightEdge(Pt{435, 70});
    PrintPage(Page1);
}
void Text6_5Page2() { PrintPage(Page2); }

namespace {

void GivenLines() {
    SetCaption("    6.5  Дистантные  точки  прямой  относительно  другой  прямой");
    Axis = 230;
    DistanceD = 59;
    SlopeCDPlan = plan.Slope(Cc, Dd);
    Views.ProjectionAxis(Axis, 350);
    DSegment();
    Select(ThinPen(Red));
    for (const Pt end : {DStart, DStart + Pt{DistanceD, 0}}) Views.Line(end - Pt{0, 4}, end + Pt{0, 4});
    GivenLinesCDAB();
    SelectTextColour(BlackText);
    LabelsOfCDAB();
    Text6_5Page1();
}

void FirstNewAxis() {
    X1AbreastC = LineCircleCrossing(plan.Stored(Cc), 65, plan.Stored(Cc), -1 / SlopeCDPlan, true);
    X1Start = LineCircleCrossing(X1AbreastC, 50, X1AbreastC, SlopeCDPlan, false);
    X1End = LineCircleCrossing(X1AbreastC, 260, X1AbreastC, SlopeCDPlan, true);
    Views.Line(ThinPen(Black), X1Start, X1End);
    Views.Labels(20, Times, Regular, {{X1Start, -10, 5, "X"}});
    Views.Labels(15, Times, Regular, {{X1Start, 4, 13, "1"}});
    Text6_5Page2();
}

void NewFrontalViews() {
    for (int i : GivenEnds) {
        footOnX1.Set(i, Meet(plan.Stored(i), -1 / SlopeCDPlan, X1Start, SlopeCDPlan));
        newFront.Set(i,
                     LineCircleCrossing(footOnX1.Stored(i), Axis - P[i].z, footOnX1.Stored(i), -1 / SlopeCDPlan, true));
        Views.Line(ThinPen(Green), OnLevel(front.Stored(i), Axis), plan.Stored(i));
        Views.Line(ThinPen(Green), plan.Stored(i), footOnX1.Stored(i));
        Views.Line(ThickPen(Olive), front.Stored(i), OnLevel(front.Stored(i), Axis));
        Views.Line(ThickPen(Olive), footOnX1.Stored(i), newFront.Stored(i));
    }
    newFront.Line(ThickPen(DarkBlue), Cc, Dd);
    newFront.Line(ThickPen(DarkBlue), Aa, Bb);
    newFront.Labels(19, Times, Italic, {{Cc, 0, 5, "C''"}, {Dd, 0, 5, "D''"}, {Aa, -5, 8, "A''"}, {Bb, 0, 4, "B''"}});
    newFront.Labels(14, Times, Regular, {{Cc, 12, 13, "1"}, {Dd, 13, 13, "1"}, {Aa, 5, 16, "1"}, {Bb, 10, 12, "1"}});
}

void FirstLinksWiped() {
    for (int i : GivenEnds) {
        Views.Line(ThickPen(White), OnLevel(front.Stored(i), Axis), plan.Stored(i));
        Views.Line(ThickPen(White), plan.Stored(i), footOnX1.Stored(i));
        Views.Line(ThickPen(White), front.Stored(i), OnLevel(front.Stored(i), Axis));
        Views.Line(ThickPen(White), footOnX1.Stored(i), newFront.Stored(i));
    }
    Views.Line(ThinPen(Black), X1Start, X1End);
    Views.ProjectionAxis(Axis, 350);
    newFront.Line(ThickPen(DarkBlue), Cc, Dd);
    Select(ThickPen(DarkBlue));
    front.Line(Cc, Dd);
    plan.Line(Cc, Dd);
    front.Line(Aa, Bb);
    plan.Line(Aa, Bb);
}

void SecondNewAxis() {
    SlopeCDNewFront = Slope(newFront.Stored(Cc), newFront.Stored(Dd));
    X2FootD = LineCircleCrossing(newFront.Stored(Dd), 40, newFront.Stored(Dd), SlopeCDNewFront, true);
    X2Start = LineCircleCrossing(X2FootD, 110, X2FootD, -1 / SlopeCDNewFront, false);
    X2End = LineCircleCrossing(X2FootD, 110, X2FootD, -1 / SlopeCDNewFront, true);
    Views.Line(ThinPen(Black), X2Start, X2End);
    Views.Labels(20, Times, Regular, {{X2Start, -10, -21, "X"}});
    Views.Labels(15, Times, Regular, {{X2Start, 5, -13, "2"}});
}

void NewPlanViews() {
    footOnX2.Set(Dd, X2FootD);
    footOnX2.Set(Aa, Meet(X2Start, -1 / SlopeCDNewFront, newFront.Stored(Aa), SlopeCDNewFront));
    footOnX2.Set(Bb, Meet(X2Start, -1 / SlopeCDNewFront, newFront.Stored(Bb), SlopeCDNewFront));
    for (int i : {Dd, Aa, Bb})
        newPlan.Set(i, LineCircleCrossing(footOnX2.Stored(i), Distance(plan.Stored(i), footOnX1.Stored(i)),
                                          footOnX2.Stored(i), SlopeCDNewFront, true));
    newPlan.Set(Cc, newPlan.Stored(Dd));
    Select(ThinPen(Green));
    for (int i : GivenEnds) Views.Line(footOnX1.Stored(i), newFront.Stored(i));
    for (int i : {Dd, Aa, Bb}) Views.Line(newFront.Stored(i), footOnX2.Stored(i));
    Select(ThickPen(Olive));
    for (int i : GivenEnds) Views.Line(plan.Stored(i), footOnX1.Stored(i));
    for (int i : {Dd, Aa, Bb}) Views.Line(footOnX2.Stored(i), newPlan.Stored(i));
    newPlan.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {Dd}, 2);
    newPlan.Line(ThickPen(DarkBlue), Aa, Bb);
    newPlan.Labels(19, Times, Italic, {{Cc, -10, 2, "C'"}, {Aa, 0, -19, "A'"}, {Bb, -7, 4, "B'"}});
    newPlan.Labels(14, Times, Regular, {{Cc, 0, 11, "2"}, {Aa, 10, -10, "2"}, {Bb, 3, 13, "2"}});
}

void SecondLinksWiped() {
    Select(ThickPen(White));
    for (int i : GivenEnds) Views.Line(footOnX1.Stored(i), newFront.Stored(i));
    for (int i : {Dd, Aa, Bb}) Views.Line(newFront.Stored(i), footOnX2.Stored(i));
    for (int i : GivenEnds) Views.Line(plan.Stored(i), footOnX1.Stored(i));
    for (int i : {Dd, Aa, Bb}) Views.Line(footOnX2.Stored(i), newPlan.Stored(i));
    Views.Line(ThinPen(Black), X1Start, X1End);
    Views.Line(ThinPen(Black), X2Start, X2End);
    newFront.Line(ThickPen(DarkBlue), Cc, Dd);
    newFront.Line(ThickPen(DarkBlue), Aa, Bb);
    plan.Line(ThickPen(DarkBlue), Cc, Dd);
    plan.Line(ThickPen(DarkBlue), Aa, Bb);
    newPlan.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {Dd}, 2);
}

void CircleOfRadiusD() {
    Select(ThickPen(Red));
    Views.EllipseOutline(newPlan.Stored(Dd), DistanceD);
}

void PointsInNewPlan() {
    const double k = Slope(newPlan.Stored(Aa), newPlan.Stored(Bb));
    newPlan.Set(M, LineCircleCrossing(newPlan.Stored(Dd), DistanceD, newPlan.Stored(Aa), k, false));
    newPlan.Set(N, LineCircleCrossing(newPlan.Stored(Dd), DistanceD, newPlan.Stored(Aa), k, true));
    newPlan.Dots(ThinPen(DarkBlue), ColorBrush(White), {M, N});
    newPlan.Labels(18, Times, Italic, {{M, -19, -25, "M'"}, {N, 7, -5, "N'"}});
    newPlan.Labels(14, Times, Regular, {{M, -4, -16, "2"}, {N, 19, 4, "2"}});
}

void PointsInNewFront() {
    const double k = Slope(newFront.Stored(Aa), newFront.Stored(Bb));
    newFront.Set(M, Meet(newPlan.Stored(M), SlopeCDNewFront, newFront.Stored(Aa), k));
    newFront.Set(N, Meet(newPlan.Stored(N), SlopeCDNewFront, newFront.Stored(Aa), k));
    Views.Line(ThinPen(DarkGreen), newPlan.Stored(M), newFront.Stored(M));
    Views.Line(ThinPen(DarkGreen), newPlan.Stored(N), newFront.Stored(N));
    Views.Dots(ThinPen(DarkBlue), ColorBrush(White),
               {newFront.Stored(M), newFront.Stored(N), newPlan.Stored(M), newPlan.Stored(N)});
    newFront.Labels(18, Times, Italic, {{M, -23, 2, "M''"}, {N, -5, -25, "N''"}});
    newFront.Labels(14, Times, Regular, {{M, -8, 11, "1"}, {N, 7, -17, "1"}});
}

void PointsInPlan() {
    const double k = plan.Slope(Aa, Bb);
    plan.Set(M, Meet(plan.Stored(Aa), k, newFront.Stored(M), -1 / SlopeCDPlan));
    plan.Set(N, Meet(plan.Stored(Aa), k, newFront.Stored(N), -1 / SlopeCDPlan));
    Views.Line(ThinPen(DarkGreen), newFront.Stored(M), plan.Stored(M));
    Views.Line(ThinPen(DarkGreen), newFront.Stored(N), plan.Stored(N));
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {M, N});
    newFront.Dots({M, N});
    plan.Labels(18, Times, Italic, {{M, -20, 4, "M'"}, {N, -20, 4, "N'"}});
}

void PointsInFront() {
    const double k = front.Slope(Aa, Bb);
    for (int i : {M, N}) P[i].z = P[Aa].z + (P[i].x - P[Aa].x) * k;
    TwoViewLink(ThinPen(DarkGreen), plan, front, M);
    TwoViewLink(ThinPen(DarkGreen), plan, front, N);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {M, N});
    plan.Dots({M, N});
    front.Labels(18, Times, Italic, {{M, -21, -15, "M''"}, {N, -18, -17, "N''"}});
}

void Answer() {
    ClearScreen();
    Views.ProjectionAxis(Axis, 350);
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
const StepRoutine Steps[] = {
    GivenLines, FirstNewAxis, NewFrontalViews, FirstLinksWiped, SecondNewAxis, NewPlanViews, SecondLinksWiped, CircleOfRadiusD, PointsInNewPlan, PointsInNewFront, PointsInPlan, PointsInFront, Answer, nullptr, nullptr,
    nullptr, nullptr, nullptr,
};
// clang-format on

}  // namespace

void Illustration6_5() { RunStep(Steps); }
