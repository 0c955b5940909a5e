// Illustration 6.5: the points of line AB at distance d from line CD.  The
// points at distance d from CD form the cylinder of radius d about CD; the
// first new axis X1 parallel to C'D' shows CD in true length, the second,
// X2, perpendicular to C''1D''1, makes it a point C'2 and the cylinder the
// circle of radius d about it, which meets A'2B'2 in M'2 and N'2; these are
// carried back to view 1 and to both given views.
#include "chapters/ch06/ch06.h"

namespace {

enum { Cc, Dd, Aa, Bb, Count };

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
constexpr HeightRule Body6_5 = TwoLevelHeight(21.2, 19.5);
constexpr ShiftRule Page1LinesShift = WholeShift(-20, -18, -6, -2, -2);
const SetLine Page1Heading[] = {
    {430,
     430,
     20,
     BlackText,
     {{RunFont::Body, 0, "Задача:", 0, BlueText}, {RunFont::Body, 5, "На прямой AB найти точки, удалённые"}}},
};
const PageBlock Page1Rows[] = {{.height = Body6_5, .colour = BlackText, .lines = Page1Lines, .shift = Page1LinesShift}};
const PageDescription Page1 = {.height = Body6_5,
                               .colour = BlueText,
                               .lines = {},
                               .shift = WholeShift(-20, -18, 0, 0, 0),
                               .runs = Page1Rows,
                               .setLines = Page1Heading};
const PageDescription Page2 = {.height = Body6_5, .colour = BlackText, .lines = Page2Lines, .shift = {-10, -10}};
MORLIN_PAGE("6.5", Page1);
MORLIN_PAGE("6.5", Page2);

void GivenLinesCDAB() {
    Select(ThickPen(DarkBlue));
    for (const auto& v : {FrontOf, PlanOf}) {
        DrawLine(v[Cc].x, v[Cc].y, v[Dd].x, v[Dd].y);
        DrawLine(v[Aa].x, v[Aa].y, v[Bb].x, v[Bb].y);
    }
}
Pt DStart() { return {270 * ScaleX, 175 * ScaleY}; }
void DSegment() { Line(ThickPen(Red), DStart(), {DStart().x + DistanceD, DStart().y}); }
void LabelsOfCDAB() {
    Labels(19, Times, Italic,
           {{FrontOf[Cc].x, FrontOf[Cc].y, -10, -20, "C''"},
            {FrontOf[Dd].x, FrontOf[Dd].y, 10, -10, "D''"},
            {FrontOf[Aa].x, FrontOf[Aa].y, -23, -6, "A''"},
            {FrontOf[Bb].x, FrontOf[Bb].y, 0, -20, "B''"},
            {PlanOf[Cc].x, PlanOf[Cc].y, -20, 3, "C'"},
            {PlanOf[Dd].x, PlanOf[Dd].y, 8, -14, "D'"},
            {PlanOf[Aa].x, PlanOf[Aa].y, -18, -10, "A'"},
            {PlanOf[Bb].x, PlanOf[Bb].y, 8, -12, "B'"}});
    Labels(21, Regular, {LabelNear(DStart(), 25, -20, "d")});
}
void AnswerLabels() {
    Labels(18, Times, Italic,
           {{MPlan.x, MPlan.y, -20, 4, "M '"},
            {NPlan.x, NPlan.y, -20, 4, "N '"},
            {MFront.x, MFront.y, -21, -15, "M ''"},
            {NFront.x, NFront.y, -18, -17, "N ''"}});
}

}  // namespace

void Text6_5Page1() {
    if (TextHidden == 1) return;
    Select(ThinPen(DarkBlue));
    DrawLine(435 * ScaleX + Page1LinesShift.Pixels(), 70 * ScaleY, ScreenWidth, 70 * ScaleY);
    PrintPage(Page1);
}
void Text6_5Page2() { PrintPage(Page2); }

namespace {

void GivenLines() {
    SetCaption("    6.5  Дистантные  точки  прямой  относительно  другой  прямой");
    Axis = 230 * ScaleY;
    DistanceD = 59 * ScaleY;
    for (int i = 0; i < Count; ++i) {
        FrontOf[i] = {GivenX[i] * ScaleX, GivenF[i] * ScaleY};
        PlanOf[i] = {GivenX[i] * ScaleX, GivenH[i] * ScaleY};
    }
    SlopeCDPlan = Slope(PlanOf[Cc], PlanOf[Dd]);
    LevelAxis(Axis, 350 * ScaleX);
    DSegment();
    Select(ThinPen(Red));
    for (double x : {DStart().x, DStart().x + DistanceD})
        DrawLine(x, DStart().y - 4 * ScaleY, x, DStart().y + 4 * ScaleY);
    GivenLinesCDAB();
    SelectTextColour(BlackText);
    LabelsOfCDAB();
    Text6_5Page1();
}

void FirstNewAxis() {
    X1AbreastC = LineCircleCrossing(PlanOf[Cc], 65 * ScaleY, PlanOf[Cc], -1 / SlopeCDPlan, true);
    X1Start = LineCircleCrossing(X1AbreastC, 50 * ScaleY, X1AbreastC, SlopeCDPlan, false);
    X1End = LineCircleCrossing(X1AbreastC, 260 * ScaleY, X1AbreastC, SlopeCDPlan, true);
    Line(ThinPen(Black), X1Start, X1End);
    Labels(20, Regular, {LabelNear(X1Start, -10, 5, "X")});
    Labels(15, Regular, {LabelNear(X1Start, 4, 13, "1")});
    Text6_5Page2();
}

void NewFrontalViews() {
    for (int i = 0; i < Count; ++i) {
        X1FootOf[i] = Meet(PlanOf[i], -1 / SlopeCDPlan, X1Start, SlopeCDPlan);
        NewFrontOf[i] = LineCircleCrossing(X1FootOf[i], Axis - FrontOf[i].y, X1FootOf[i], -1 / SlopeCDPlan, true);
        Line(ThinPen(Green), OnLevel(FrontOf[i], Axis), PlanOf[i]);
        Line(ThinPen(Green), PlanOf[i], X1FootOf[i]);
        Line(ThickPen(Olive), FrontOf[i], OnLevel(FrontOf[i], Axis));
        Line(ThickPen(Olive), X1FootOf[i], NewFrontOf[i]);
    }
    Line(ThickPen(DarkBlue), NewFrontOf[Cc], NewFrontOf[Dd]);
    Line(ThickPen(DarkBlue), NewFrontOf[Aa], NewFrontOf[Bb]);
    Labels(19, Times, Italic,
           {{NewFrontOf[Cc].x, NewFrontOf[Cc].y, 0, 5, "C''"},
            {NewFrontOf[Dd].x, NewFrontOf[Dd].y, 0, 5, "D''"},
            {NewFrontOf[Aa].x, NewFrontOf[Aa].y, -5, 8, "A''"},
            {NewFrontOf[Bb].x, NewFrontOf[Bb].y, 0, 4, "B''"}});
    Labels(14, Times, Regular,
           {{NewFrontOf[Cc].x, NewFrontOf[Cc].y, 12, 13, "1"},
            {NewFrontOf[Dd].x, NewFrontOf[Dd].y, 13, 13, "1"},
            {NewFrontOf[Aa].x, NewFrontOf[Aa].y, 5, 16, "1"},
            {NewFrontOf[Bb].x, NewFrontOf[Bb].y, 10, 12, "1"}});
}

void FirstLinksWiped() {
    for (int i = 0; i < Count; ++i) {
        Line(ThickPen(White), OnLevel(FrontOf[i], Axis), PlanOf[i]);
        Line(ThickPen(White), PlanOf[i], X1FootOf[i]);
        Line(ThickPen(White), FrontOf[i], OnLevel(FrontOf[i], Axis));
        Line(ThickPen(White), X1FootOf[i], NewFrontOf[i]);
    }
    Line(ThinPen(Black), X1Start, X1End);
    LevelAxis(Axis, 350 * ScaleX);
    Line(ThickPen(DarkBlue), NewFrontOf[Cc], NewFrontOf[Dd]);
    Select(ThickPen(DarkBlue));
    DrawLine(FrontOf[Cc].x, FrontOf[Cc].y, FrontOf[Dd].x, FrontOf[Dd].y);
    DrawLine(PlanOf[Cc].x, PlanOf[Cc].y, PlanOf[Dd].x, PlanOf[Dd].y);
    DrawLine(FrontOf[Aa].x, FrontOf[Aa].y, FrontOf[Bb].x, FrontOf[Bb].y);
    DrawLine(PlanOf[Aa].x, PlanOf[Aa].y, PlanOf[Bb].x, PlanOf[Bb].y);
}

void SecondNewAxis() {
    SlopeCDNewFront = Slope(NewFrontOf[Cc], NewFrontOf[Dd]);
    X2FootD = LineCircleCrossing(NewFrontOf[Dd], 40 * ScaleY, NewFrontOf[Dd], SlopeCDNewFront, true);
    X2Start = LineCircleCrossing(X2FootD, 110 * ScaleY, X2FootD, -1 / SlopeCDNewFront, false);
    X2End = LineCircleCrossing(X2FootD, 110 * ScaleY, X2FootD, -1 / SlopeCDNewFront, true);
    Line(ThinPen(Black), X2Start, X2End);
    Labels(20, Regular, {LabelNear(X2Start, -10, -21, "X")});
    Labels(15, Regular, {LabelNear(X2Start, 5, -13, "2")});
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
    for (int i = 0; i < Count; ++i) DrawLine(X1FootOf[i].x, X1FootOf[i].y, NewFrontOf[i].x, NewFrontOf[i].y);
    for (int i : {Dd, Aa, Bb}) DrawLine(NewFrontOf[i].x, NewFrontOf[i].y, X2FootOf[i].x, X2FootOf[i].y);
    Select(ThickPen(Olive));
    for (int i = 0; i < Count; ++i) DrawLine(PlanOf[i].x, PlanOf[i].y, X1FootOf[i].x, X1FootOf[i].y);
    for (int i : {Dd, Aa, Bb}) DrawLine(X2FootOf[i].x, X2FootOf[i].y, NewPlanOf[i].x, NewPlanOf[i].y);
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {NewPlanOf[Dd]}, 2);
    Line(ThickPen(DarkBlue), NewPlanOf[Aa], NewPlanOf[Bb]);
    Labels(19, Times, Italic,
           {{NewPlanOf[Cc].x, NewPlanOf[Cc].y, -10, 2, "C'"},
            {NewPlanOf[Aa].x, NewPlanOf[Aa].y, 0, -19, "A'"},
            {NewPlanOf[Bb].x, NewPlanOf[Bb].y, -7, 4, "B'"}});
    Labels(14, Times, Regular,
           {{NewPlanOf[Cc].x, NewPlanOf[Cc].y, 0, 11, "2"},
            {NewPlanOf[Aa].x, NewPlanOf[Aa].y, 10, -10, "2"},
            {NewPlanOf[Bb].x, NewPlanOf[Bb].y, 3, 13, "2"}});
}

void SecondLinksWiped() {
    Select(ThickPen(White));
    for (int i = 0; i < Count; ++i) DrawLine(X1FootOf[i].x, X1FootOf[i].y, NewFrontOf[i].x, NewFrontOf[i].y);
    for (int i : {Dd, Aa, Bb}) DrawLine(NewFrontOf[i].x, NewFrontOf[i].y, X2FootOf[i].x, X2FootOf[i].y);
    for (int i = 0; i < Count; ++i) DrawLine(PlanOf[i].x, PlanOf[i].y, X1FootOf[i].x, X1FootOf[i].y);
    for (int i : {Dd, Aa, Bb}) DrawLine(X2FootOf[i].x, X2FootOf[i].y, NewPlanOf[i].x, NewPlanOf[i].y);
    Line(ThinPen(Black), X1Start, X1End);
    Line(ThinPen(Black), X2Start, X2End);
    Line(ThickPen(DarkBlue), NewFrontOf[Cc], NewFrontOf[Dd]);
    Line(ThickPen(DarkBlue), NewFrontOf[Aa], NewFrontOf[Bb]);
    Line(ThickPen(DarkBlue), PlanOf[Cc], PlanOf[Dd]);
    Line(ThickPen(DarkBlue), PlanOf[Aa], PlanOf[Bb]);
    Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {NewPlanOf[Dd]}, 2);
}

void CircleOfRadiusD() {
    Select(ThickPen(Red));
    EllipseOutline(NewPlanOf[Dd], DistanceD);
}

void PointsInNewPlan() {
    const double k = Slope(NewPlanOf[Aa], NewPlanOf[Bb]);
    MNewPlan = LineCircleCrossing(NewPlanOf[Dd], DistanceD, NewPlanOf[Aa], k, false);
    NNewPlan = LineCircleCrossing(NewPlanOf[Dd], DistanceD, NewPlanOf[Aa], k, true);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {MNewPlan, NNewPlan});
    Labels(18, Times, Italic, {{MNewPlan.x, MNewPlan.y, -19, -25, "M '"}, {NNewPlan.x, NNewPlan.y, 7, -5, "N '"}});
    Labels(14, Times, Regular, {{MNewPlan.x, MNewPlan.y, -4, -16, "2"}, {NNewPlan.x, NNewPlan.y, 19, 4, "2"}});
}

void PointsInNewFront() {
    const double k = Slope(NewFrontOf[Aa], NewFrontOf[Bb]);
    MNewFront = Meet(MNewPlan, SlopeCDNewFront, NewFrontOf[Aa], k);
    NNewFront = Meet(NNewPlan, SlopeCDNewFront, NewFrontOf[Aa], k);
    Line(ThinPen(DarkGreen), MNewPlan, MNewFront);
    Line(ThinPen(DarkGreen), NNewPlan, NNewFront);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {MNewFront, NNewFront, MNewPlan, NNewPlan});
    Labels(18, Times, Italic,
           {{MNewFront.x, MNewFront.y, -23, 2, "M ''"}, {NNewFront.x, NNewFront.y, -5, -25, "N ''"}});
    Labels(14, Times, Regular, {{MNewFront.x, MNewFront.y, -8, 11, "1"}, {NNewFront.x, NNewFront.y, 7, -17, "1"}});
}

void PointsInPlan() {
    const double k = Slope(PlanOf[Aa], PlanOf[Bb]);
    MPlan = Meet(PlanOf[Aa], k, MNewFront, -1 / SlopeCDPlan);
    NPlan = Meet(PlanOf[Aa], k, NNewFront, -1 / SlopeCDPlan);
    Line(ThinPen(DarkGreen), MNewFront, MPlan);
    Line(ThinPen(DarkGreen), NNewFront, NPlan);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {MPlan, NPlan, MNewFront, NNewFront});
    Labels(18, Times, Italic, {{MPlan.x, MPlan.y, -20, 4, "M '"}, {NPlan.x, NPlan.y, -20, 4, "N '"}});
}

void PointsInFront() {
    const double k = Slope(FrontOf[Aa], FrontOf[Bb]);
    MFront = {MPlan.x, FrontOf[Aa].y + (MPlan.x - FrontOf[Aa].x) * k};
    NFront = {NPlan.x, FrontOf[Aa].y + (NPlan.x - FrontOf[Aa].x) * k};
    Line(ThinPen(DarkGreen), MPlan, MFront);
    Line(ThinPen(DarkGreen), NPlan, NFront);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {MFront, NFront, MPlan, NPlan});
    Labels(18, Times, Italic, {{MFront.x, MFront.y, -21, -15, "M ''"}, {NFront.x, NFront.y, -18, -17, "N ''"}});
}

void Answer() {
    ClearScreen();
    LevelAxis(Axis, 350 * ScaleX);
    DSegment();
    GivenLinesCDAB();
    Dots(ThinPen(DarkBlue), ColorBrush(White), {MPlan, NPlan, MFront, NFront});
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
