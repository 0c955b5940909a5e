// Illustration 6.5: the points of line AB at distance d from line CD.  The
// points at distance d from CD form the cylinder of radius d about CD; the
// first new axis X1 parallel to C'D' shows CD in true length, the second,
// X2, perpendicular to C''1D''1, makes it a point C'2 and the cylinder the
// circle of radius d about it, which meets A'2B'2 in M'2 and N'2; these are
// carried back to view 1 and to both given views.
#include "chapters/ch06/ch06.h"

namespace {

enum { Cc, Dd, Aa, Bb, Count };

// The construction in design units, drawn through one Drawing.
const View Views(DesignUnits);

double Axis, DistanceD, SlopeCDPlan, SlopeCDNewFront;
Pt FrontOf[Count], PlanOf[Count], NewFrontOf[Count], NewPlanOf[Count], X1FootOf[Count], X2FootOf[Count];
Pt X1AbreastC, X1Start, X1End, X2FootD, X2Start, X2End, MNewPlan, NNewPlan, MNewFront, NNewFront, MPlan, NPlan, MFront,
    NFront;

const double GivenX[Count] = {60, 250, 45, 230};
const double GivenF[Count] = {170, 75, 195, 25};
const double GivenH[Count] = {420, 280, 300, 335};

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
    for (const auto& v : {FrontOf, PlanOf}) {
        Views.Line(v[Cc], v[Dd]);
        Views.Line(v[Aa], v[Bb]);
    }
}
// The given segment d: its left end.
constexpr Pt DStart = {270, 175};
void DSegment() { Views.Line(ThickPen(Red), DStart, DStart + Pt{DistanceD, 0}); }
void LabelsOfCDAB() {
    Views.Labels(19, Times, Italic,
                 {{FrontOf[Cc], -10, -20, "C''"},
                  {FrontOf[Dd], 10, -10, "D''"},
                  {FrontOf[Aa], -23, -6, "A''"},
                  {FrontOf[Bb], 0, -20, "B''"},
                  {PlanOf[Cc], -20, 3, "C'"},
                  {PlanOf[Dd], 8, -14, "D'"},
                  {PlanOf[Aa], -18, -10, "A'"},
                  {PlanOf[Bb], 8, -12, "B'"}});
    Views.Labels(21, Times, Regular, {{DStart, 25, -20, "d"}});
}
void AnswerLabels() {
    Views.Labels(18, Times, Italic,
                 {{MPlan, -20, 4, "M'"}, {NPlan, -20, 4, "N'"}, {MFront, -21, -15, "M''"}, {NFront, -18, -17, "N''"}});
}

}  // namespace

void Text6_5Page1() {
    if (TextHidden) return;
    Select(ThinPen(DarkBlue));
    // The rule under the task follows the page's lines by their shift.
    Views.NudgedByPixels(Page1LinesShift.Pixels(), 0).LineToRightEdge(Pt{435, 70});
    PrintPage(Page1);
}
void Text6_5Page2() { PrintPage(Page2); }

namespace {

void GivenLines() {
    SetCaption("    6.5  Дистантные  точки  прямой  относительно  другой  прямой");
    Axis = 230;
    DistanceD = 59;
    for (int i = 0; i < Count; ++i) {
        FrontOf[i] = {GivenX[i], GivenF[i]};
        PlanOf[i] = {GivenX[i], GivenH[i]};
    }
    SlopeCDPlan = Slope(PlanOf[Cc], PlanOf[Dd]);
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
    X1AbreastC = LineCircleCrossing(PlanOf[Cc], 65, PlanOf[Cc], -1 / SlopeCDPlan, true);
    X1Start = LineCircleCrossing(X1AbreastC, 50, X1AbreastC, SlopeCDPlan, false);
    X1End = LineCircleCrossing(X1AbreastC, 260, X1AbreastC, SlopeCDPlan, true);
    Views.Line(ThinPen(Black), X1Start, X1End);
    Views.Labels(20, Times, Regular, {{X1Start, -10, 5, "X"}});
    Views.Labels(15, Times, Regular, {{X1Start, 4, 13, "1"}});
    Text6_5Page2();
}

void NewFrontalViews() {
    for (int i = 0; i < Count; ++i) {
        X1FootOf[i] = Meet(PlanOf[i], -1 / SlopeCDPlan, X1Start, SlopeCDPlan);
        NewFrontOf[i] = LineCircleCrossing(X1FootOf[i], Axis - FrontOf[i].y, X1FootOf[i], -1 / SlopeCDPlan, true);
        Views.Line(ThinPen(Green), OnLevel(FrontOf[i], Axis), PlanOf[i]);
        Views.Line(ThinPen(Green), PlanOf[i], X1FootOf[i]);
        Views.Line(ThickPen(Olive), FrontOf[i], OnLevel(FrontOf[i], Axis));
        Views.Line(ThickPen(Olive), X1FootOf[i], NewFrontOf[i]);
    }
    Views.Line(ThickPen(DarkBlue), NewFrontOf[Cc], NewFrontOf[Dd]);
    Views.Line(ThickPen(DarkBlue), NewFrontOf[Aa], NewFrontOf[Bb]);
    Views.Labels(19, Times, Italic,
                 {{NewFrontOf[Cc], 0, 5, "C''"},
                  {NewFrontOf[Dd], 0, 5, "D''"},
                  {NewFrontOf[Aa], -5, 8, "A''"},
                  {NewFrontOf[Bb], 0, 4, "B''"}});
    Views.Labels(14, Times, Regular,
                 {{NewFrontOf[Cc], 12, 13, "1"},
                  {NewFrontOf[Dd], 13, 13, "1"},
                  {NewFrontOf[Aa], 5, 16, "1"},
                  {NewFrontOf[Bb], 10, 12, "1"}});
}

void FirstLinksWiped() {
    for (int i = 0; i < Count; ++i) {
        Views.Line(ThickPen(White), OnLevel(FrontOf[i], Axis), PlanOf[i]);
        Views.Line(ThickPen(White), PlanOf[i], X1FootOf[i]);
        Views.Line(ThickPen(White), FrontOf[i], OnLevel(FrontOf[i], Axis));
        Views.Line(ThickPen(White), X1FootOf[i], NewFrontOf[i]);
    }
    Views.Line(ThinPen(Black), X1Start, X1End);
    Views.ProjectionAxis(Axis, 350);
    Views.Line(ThickPen(DarkBlue), NewFrontOf[Cc], NewFrontOf[Dd]);
    Select(ThickPen(DarkBlue));
    Views.Line(FrontOf[Cc], FrontOf[Dd]);
    Views.Line(PlanOf[Cc], PlanOf[Dd]);
    Views.Line(FrontOf[Aa], FrontOf[Bb]);
    Views.Line(PlanOf[Aa], PlanOf[Bb]);
}

void SecondNewAxis() {
    SlopeCDNewFront = Slope(NewFrontOf[Cc], NewFrontOf[Dd]);
    X2FootD = LineCircleCrossing(NewFrontOf[Dd], 40, NewFrontOf[Dd], SlopeCDNewFront, true);
    X2Start = LineCircleCrossing(X2FootD, 110, X2FootD, -1 / SlopeCDNewFront, false);
    X2End = LineCircleCrossing(X2FootD, 110, X2FootD, -1 / SlopeCDNewFront, true);
    Views.Line(ThinPen(Black), X2Start, X2End);
    Views.Labels(20, Times, Regular, {{X2Start, -10, -21, "X"}});
    Views.Labels(15, Times, Regular, {{X2Start, 5, -13, "2"}});
}

void NewPlanViews() {
    X2FootOf[Dd] = X2FootD;
    X2FootOf[Aa] = Meet(X2Start, -1 / SlopeCDNewFront, NewFrontOf[Aa], SlopeCDNewFront);
    X2FootOf[Bb] = Meet(X2Start, -1 / SlopeCDNewFront, NewFrontOf[Bb], SlopeCDNewFront);
    for (int i : {Dd, Aa, Bb})
        NewPlanOf[i] = LineCircleCrossing(X2FootOf[i], Distance(PlanOf[i], X1FootOf[i]), X2FootOf[i], SlopeCDNewFront,
                                          true);
    NewPlanOf[Cc] = NewPlanOf[Dd];
    Select(ThinPen(Green));
    for (int i = 0; i < Count; ++i) Views.Line(X1FootOf[i], NewFrontOf[i]);
    for (int i : {Dd, Aa, Bb}) Views.Line(NewFrontOf[i], X2FootOf[i]);
    Select(ThickPen(Olive));
    for (int i = 0; i < Count; ++i) Views.Line(PlanOf[i], X1FootOf[i]);
    for (int i : {Dd, Aa, Bb}) Views.Line(X2FootOf[i], NewPlanOf[i]);
    Views.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {NewPlanOf[Dd]}, 2);
    Views.Line(ThickPen(DarkBlue), NewPlanOf[Aa], NewPlanOf[Bb]);
    Views.Labels(19, Times, Italic,
                 {{NewPlanOf[Cc], -10, 2, "C'"}, {NewPlanOf[Aa], 0, -19, "A'"}, {NewPlanOf[Bb], -7, 4, "B'"}});
    Views.Labels(14, Times, Regular,
                 {{NewPlanOf[Cc], 0, 11, "2"}, {NewPlanOf[Aa], 10, -10, "2"}, {NewPlanOf[Bb], 3, 13, "2"}});
}

void SecondLinksWiped() {
    Select(ThickPen(White));
    for (int i = 0; i < Count; ++i) Views.Line(X1FootOf[i], NewFrontOf[i]);
    for (int i : {Dd, Aa, Bb}) Views.Line(NewFrontOf[i], X2FootOf[i]);
    for (int i = 0; i < Count; ++i) Views.Line(PlanOf[i], X1FootOf[i]);
    for (int i : {Dd, Aa, Bb}) Views.Line(X2FootOf[i], NewPlanOf[i]);
    Views.Line(ThinPen(Black), X1Start, X1End);
    Views.Line(ThinPen(Black), X2Start, X2End);
    Views.Line(ThickPen(DarkBlue), NewFrontOf[Cc], NewFrontOf[Dd]);
    Views.Line(ThickPen(DarkBlue), NewFrontOf[Aa], NewFrontOf[Bb]);
    Views.Line(ThickPen(DarkBlue), PlanOf[Cc], PlanOf[Dd]);
    Views.Line(ThickPen(DarkBlue), PlanOf[Aa], PlanOf[Bb]);
    Views.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {NewPlanOf[Dd]}, 2);
}

void CircleOfRadiusD() {
    Select(ThickPen(Red));
    Views.EllipseOutline(NewPlanOf[Dd], DistanceD);
}

void PointsInNewPlan() {
    const double k = Slope(NewPlanOf[Aa], NewPlanOf[Bb]);
    MNewPlan = LineCircleCrossing(NewPlanOf[Dd], DistanceD, NewPlanOf[Aa], k, false);
    NNewPlan = LineCircleCrossing(NewPlanOf[Dd], DistanceD, NewPlanOf[Aa], k, true);
    Views.Dots(ThinPen(DarkBlue), ColorBrush(White), {MNewPlan, NNewPlan});
    Views.Labels(18, Times, Italic, {{MNewPlan, -19, -25, "M'"}, {NNewPlan, 7, -5, "N'"}});
    Views.Labels(14, Times, Regular, {{MNewPlan, -4, -16, "2"}, {NNewPlan, 19, 4, "2"}});
}

void PointsInNewFront() {
    const double k = Slope(NewFrontOf[Aa], NewFrontOf[Bb]);
    MNewFront = Meet(MNewPlan, SlopeCDNewFront, NewFrontOf[Aa], k);
    NNewFront = Meet(NNewPlan, SlopeCDNewFront, NewFrontOf[Aa], k);
    Views.Line(ThinPen(DarkGreen), MNewPlan, MNewFront);
    Views.Line(ThinPen(DarkGreen), NNewPlan, NNewFront);
    Views.Dots(ThinPen(DarkBlue), ColorBrush(White), {MNewFront, NNewFront, MNewPlan, NNewPlan});
    Views.Labels(18, Times, Italic, {{MNewFront, -23, 2, "M''"}, {NNewFront, -5, -25, "N''"}});
    Views.Labels(14, Times, Regular, {{MNewFront, -8, 11, "1"}, {NNewFront, 7, -17, "1"}});
}

void PointsInPlan() {
    const double k = Slope(PlanOf[Aa], PlanOf[Bb]);
    MPlan = Meet(PlanOf[Aa], k, MNewFront, -1 / SlopeCDPlan);
    NPlan = Meet(PlanOf[Aa], k, NNewFront, -1 / SlopeCDPlan);
    Views.Line(ThinPen(DarkGreen), MNewFront, MPlan);
    Views.Line(ThinPen(DarkGreen), NNewFront, NPlan);
    Views.Dots(ThinPen(DarkBlue), ColorBrush(White), {MPlan, NPlan, MNewFront, NNewFront});
    Views.Labels(18, Times, Italic, {{MPlan, -20, 4, "M'"}, {NPlan, -20, 4, "N'"}});
}

void PointsInFront() {
    const double k = Slope(FrontOf[Aa], FrontOf[Bb]);
    MFront = {MPlan.x, FrontOf[Aa].y + (MPlan.x - FrontOf[Aa].x) * k};
    NFront = {NPlan.x, FrontOf[Aa].y + (NPlan.x - FrontOf[Aa].x) * k};
    Views.Line(ThinPen(DarkGreen), MPlan, MFront);
    Views.Line(ThinPen(DarkGreen), NPlan, NFront);
    Views.Dots(ThinPen(DarkBlue), ColorBrush(White), {MFront, NFront, MPlan, NPlan});
    Views.Labels(18, Times, Italic, {{MFront, -21, -15, "M''"}, {NFront, -18, -17, "N''"}});
}

void Answer() {
    ClearScreen();
    Views.ProjectionAxis(Axis, 350);
    DSegment();
    GivenLinesCDAB();
    Views.Dots(ThinPen(DarkBlue), ColorBrush(White), {MPlan, NPlan, MFront, NFront});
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
