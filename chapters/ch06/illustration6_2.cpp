// Illustration 6.2: the points of line k at distance d from point A.  The
// points at distance d from A form a sphere; k is put into its horizontally
// projecting plane, which cuts the sphere in a circle, and a change of the
// frontal plane (new axis X1 parallel to k') shows that circle in true size
// about A''1, where it meets k''1 in 1''1 and 2''1; these are carried back
// to k' and k''.
#include "chapters/ch06/ch06.h"

namespace {

// The construction in design units, drawn through one Drawing.
const View Views(DesignUnits);

// Points and lengths of the construction, kept from step to step.
// The new frontal plane has axis X1 parallel to k'; "NewFront" is a point's
// projection on it (A''1, k''1, 1''1...); the chord is the one k' cuts
// from the circle about A' (the section of the sphere).
double Axis, DistanceD, RadiusOfSection, SlopeKPlan, SlopeKNewFront;
Pt AFront, APlan, PFront, QFront, PPlan, QPlan;
Pt FrontLeaderStart, FrontLeaderEnd, PlanLeaderStart, PlanLeaderEnd, X1AbreastP, X1AbreastQ, X1End1, X1End2,
    KPlanOnAxis, ChordEnd1Plan, ChordEnd2Plan;
Pt X1FootA, X1FootP, X1FootQ, ANewFront, PNewFront, QNewFront, NewFrontLeaderStart, NewFrontLeaderEnd;
Pt ChordEnd1NewFront, ChordEnd2NewFront, CentreLineEnd1, CentreLineEnd2, R1NewFront, R2NewFront, R1Plan, R2Plan,
    R1Front, R2Front;

const TextLine Page1Lines[] = {
    {490, 20, "Найти точки прямой  k, удалённые от"},
    {420, 40, "точки  A  на заданное расстояние  d."},
};
const TextLine Page2Lines[] = {
    {440, 80, "Геометрическое  место  точек,  удалённых"},
    {420, 100, "от  точки  A  на  расстояние  d,  есть  сфера"},
    {420, 120, "радиуса  d  с  центром  в  точке  A.  Поэтому"},
    {420, 140, "задача  сводится  к  нахождению  точек"},
    {420, 160, "пересечения  прямой  k  со  сферой."},
};
const TextLine Page3Lines[] = {
    {440, 190, "Чтобы  найти  точки  пересечения  сферы"},
    {415, 210, "с  прямой,  прямую  заключают  в  проеци-"},
    {415, 230, "рующую  плоскость."},
    {440, 250, "Плоскость  пересекает  сферу  по  окруж-"},
    {415, 270, "ности.  Заменой  плоскостей  проекций  её"},
    {415, 290, "строят  без  искажения  и  решают  задачу."},
};
// clang-format off
const TextLine Page4Lines[] = {
    {420, 330, "Задача  имеет  два  решения,  если  рас-"},
    {420, 350, "стояние  от  прямой  k  до  A  меньше  d;"},
    {418, 370, "одно  решение,  если  это  расстояние"},
    {420, 390, "равно  d;"},
    {420, 410, "решений  нет,  если  расстояние  от  пря-"},
    {420, 430, "мой  k  до  точки  A  больше  d."},
};
// clang-format on

// The task: the heading in blue, the lines in black, a rule under them.
const TextLine Page1Heading[] = {{420, 20, "Задача:"}};
const PageDescription Page1 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .heading = Page1Heading,
                               .headingColour = BlueText,
                               .rule = {420, 70, ThinPen(DarkBlue)}};
const PageDescription Page2 = {.height = PageBody, .colour = BlackText, .lines = Page2Lines};
const PageDescription Page3 = {.height = PageBody, .colour = BlackText, .lines = Page3Lines};
const PageDescription Page4 = {.height = PageBody, .colour = BlackText, .lines = Page4Lines};
MORLIN_PAGE("6.2", Page1);
MORLIN_PAGE("6.2", Page2);
MORLIN_PAGE("6.2", Page3);
MORLIN_PAGE("6.2", Page4);

// Axis, A'' and A', the projections of k and the segment d with its ticks
// and the labels of the given data.
void GivenAxisAndPoints() {
    Views.ProjectionAxis(Axis, 395);
    Views.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {AFront, APlan}, 3);
    Select(ThickPen(DarkBlue));
    Views.Line(PPlan, QPlan);
    Views.Line(PFront, QFront);
    const Pt d0 = {15, 30};
    const Pt d1 = {d0.x + DistanceD, d0.y};
    Views.Line(ThickPen(Teal), d0, d1);
    Select(ThinPen(Teal));
    for (const Pt& e : {d0, d1}) Views.Line(e - Pt{0, 5}, e + Pt{0, 5});
    SelectTextColour(BlackText);
    Views.Labels(20, Times, Italic,
                 {{AFront, -7, -23, "A''"},
                  {APlan, -20, -10, "A'"},
                  {PFront, 15, -18, "k''"},
                  {PPlan, 15, -30, "k'"},
                  {d0, 40, -20, "d"}});
}

void AnswerLabelsH() { Views.Labels(16, Times, Regular, {{R1Plan, 9, 0, "1'"}, {R2Plan, -10, 5, "2'"}}); }
void AnswerLabelsF() { Views.Labels(16, Times, Regular, {{R1Front, 5, -18, "1''"}, {R2Front, -5, -20, "2''"}}); }

}  // namespace

void Text6_2Page1() { PrintPage(Page1); }
void Text6_2Page2() { PrintPage(Page2); }
void Text6_2Page3() { PrintPage(Page3); }
void Text6_2Page4() { PrintPage(Page4); }

namespace {

void GivenPointAndLine() {
    SetCaption("    6.2  Дистантные  точки  прямой");
    Axis = 187;
    DistanceD = 85;
    AFront = {200, Axis - (DistanceD + 10)};
    APlan = {200, Axis + DistanceD + 15};
    PFront = {40, Axis - 90};
    QFront = {280, Axis - 20};
    PPlan = {40, Axis + 110};
    QPlan = {280, Axis + 30};
    GivenAxisAndPoints();
    Text6_2Page1();
}

void SphereOfRadiusD() {
    FrontLeaderStart = PolarPoint(AFront, DistanceD, DistanceD, 30);
    FrontLeaderEnd = PolarPoint(AFront, DistanceD + 30, DistanceD + 30, 30);
    PlanLeaderStart = PolarPoint(APlan, DistanceD, DistanceD, 20);
    PlanLeaderEnd = PolarPoint(APlan, DistanceD + 40, DistanceD + 40, 20);
    Select(ThickPen(Teal));
    Views.EllipseOutline(AFront, DistanceD);
    Views.EllipseOutline(APlan, DistanceD);
    LeaderWithArrow(Views, FrontLeaderStart, FrontLeaderEnd);
    LeaderWithArrow(Views, PlanLeaderStart, PlanLeaderEnd);
    Views.Labels(20, Times, Italic, {{FrontLeaderEnd, 7, -20, "d"}, {PlanLeaderEnd, 7, -20, "d"}});
    Text6_2Page2();
}

void ChordInPlan() {
    SlopeKPlan = Slope(PPlan, QPlan);
    X1AbreastP = LineCircleCrossing(PPlan, 1.6 * DistanceD, PPlan, -1 / SlopeKPlan, true);
    X1AbreastQ = LineCircleCrossing(QPlan, 1.6 * DistanceD, QPlan, -1 / SlopeKPlan, true);
    X1End1 = PointAt(X1AbreastP, X1AbreastQ, -0.2);
    X1End2 = PointAt(X1AbreastQ, X1AbreastP, -0.2);
    KPlanOnAxis = Meet(PPlan, SlopeKPlan, {0, Axis}, 0);
    ChordEnd1Plan = LineCircleCrossing(APlan, DistanceD, PPlan, SlopeKPlan, false);
    ChordEnd2Plan = LineCircleCrossing(APlan, DistanceD, PPlan, SlopeKPlan, true);
    RadiusOfSection = Distance(ChordEnd1Plan, ChordEnd2Plan) / 2;
    Select(ThinPen(Red));
    Views.Line(QPlan, KPlanOnAxis);
    Views.PathTo(Pt{KPlanOnAxis.x, Axis - 40});
    Views.Line(ThickPen(Red), ChordEnd1Plan, ChordEnd2Plan);
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    Views.RightAngleSign(SignOnAxes{{KPlanOnAxis.x, Axis}, -1, -1, 13, -6, -6}, 2, NoPen, NoBrush);
    Text6_2Page3();
}

void NewAxis() { Views.Line(ThinPen(Black), X1End1, X1End2); }

void NewFrontalViews() {
    X1FootA = PerpendicularFoot(APlan, X1End1, SlopeKPlan);
    X1FootP = PerpendicularFoot(PPlan, X1End1, SlopeKPlan);
    X1FootQ = PerpendicularFoot(QPlan, X1End1, SlopeKPlan);
    ANewFront = LineCircleCrossing(X1FootA, Axis - AFront.y, X1FootA, -1 / SlopeKPlan, true);
    PNewFront = LineCircleCrossing(X1FootP, Axis - PFront.y, X1FootP, -1 / SlopeKPlan, true);
    QNewFront = LineCircleCrossing(X1FootQ, Axis - QFront.y, X1FootQ, -1 / SlopeKPlan, true);
    NewFrontLeaderStart = PolarPoint(ANewFront, DistanceD, DistanceD, -45);
    NewFrontLeaderEnd = PolarPoint(ANewFront, DistanceD + 30, DistanceD + 30, -45);
    const Pt frontal[3] = {AFront, PFront, QFront};
    const Pt horizontal[3] = {APlan, PPlan, QPlan};
    const Pt feet[3] = {X1FootA, X1FootP, X1FootQ};
    const Pt carried[3] = {ANewFront, PNewFront, QNewFront};
    for (int i = 0; i < 3; ++i) {
        Select(ThickPen(Green));
        Views.Line(frontal[i], OnLevel(frontal[i], Axis));
        Views.Line(feet[i], carried[i]);
        Select(LinkPen);
        Views.Line(OnLevel(horizontal[i], Axis), horizontal[i]);
        Views.PathTo(feet[i]);
    }
    Select(ThickPen(Teal));
    Views.EllipseOutline(ANewFront, DistanceD);
    Views.Line(ThickPen(DarkBlue), PNewFront, QNewFront);
    Views.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {ANewFront, AFront, APlan}, 3);
    Select(ColorBrush(White));
    Views.Dots({PFront, QFront, PPlan, QPlan, PNewFront, QNewFront}, 2);
    LeaderWithArrow(Views, NewFrontLeaderStart, NewFrontLeaderEnd);
    Views.Labels(20, Times, Italic,
                 {{ANewFront, -6, 4, "A''"}, {PNewFront, 20, -10, "k''"}, {NewFrontLeaderEnd, 7, -20, "d"}});
    Views.Labels(15, Times, Regular, {{ANewFront, 6, 14, "1"}, {PNewFront, 29, 0, "1"}});
}

void SectionOfTheSphere() {
    ChordEnd1NewFront = PerpendicularFoot(ChordEnd1Plan, ANewFront, SlopeKPlan);
    ChordEnd2NewFront = PerpendicularFoot(ChordEnd2Plan, ANewFront, SlopeKPlan);
    CentreLineEnd1 = LineCircleCrossing(ANewFront, DistanceD + 20, ANewFront, SlopeKPlan, false);
    CentreLineEnd2 = LineCircleCrossing(ANewFront, DistanceD + 20, ANewFront, SlopeKPlan, true);
    Views.Line(LinkPen, ChordEnd1Plan, ChordEnd1NewFront);
    Views.Line(LinkPen, ChordEnd2Plan, ChordEnd2NewFront);
    Views.Line(CentrePen, CentreLineEnd1, CentreLineEnd2);
    Select(ThickPen(Red));
    Views.EllipseOutline(ANewFront, RadiusOfSection);
    Views.Dots(ThinPen(Red), ColorBrush(White), {ChordEnd1Plan}, 2);
    Views.Dots({ChordEnd2Plan, ChordEnd1NewFront, ChordEnd2NewFront}, 2);
}

void PointsInNewFront() {
    SlopeKNewFront = Slope(PNewFront, QNewFront);
    R1NewFront = LineCircleCrossing(ANewFront, RadiusOfSection, PNewFront, SlopeKNewFront, false);
    R2NewFront = LineCircleCrossing(ANewFront, RadiusOfSection, PNewFront, SlopeKNewFront, true);
    Views.Dots(ThinPen(Red), ColorBrush(White), {R1NewFront}, 3);
    Views.Dots({R2NewFront}, 3);
    Views.Labels(16, Times, Regular, {{R1NewFront, 6, 0, "1''"}, {R2NewFront, -5, 5, "2''"}});
    Views.Labels(14, Times, Regular, {{R1NewFront, 14, 8, "1"}, {R2NewFront, 3, 13, "1"}});
}

void PointsInPlan() {
    R1Plan = PerpendicularFoot(R1NewFront, PPlan, SlopeKPlan);
    R2Plan = PerpendicularFoot(R2NewFront, PPlan, SlopeKPlan);
    Views.Line(LinkPen, R1NewFront, R1Plan);
    Views.Line(LinkPen, R2NewFront, R2Plan);
    Select(ThinPen(Red));
    Views.Dots({R1NewFront, R2NewFront, R1Plan, R2Plan}, 3);
    AnswerLabelsH();
}

void PointsInFront() {
    const double slopeKFront = Slope(PFront, QFront);
    R1Front = {R1Plan.x, PFront.y + (R1Plan.x - PFront.x) * slopeKFront};
    R2Front = {R2Plan.x, PFront.y + (R2Plan.x - PFront.x) * slopeKFront};
    Views.Line(LinkPen, R1Plan, R1Front);
    Views.Line(LinkPen, R2Plan, R2Front);
    Select(ThinPen(Red));
    Views.Dots({R1Plan, R2Plan, R1Front, R2Front}, 3);
    AnswerLabelsF();
    Text6_2Page4();
}

void Answer() {
    ClearScreen();
    GivenAxisAndPoints();
    Views.Dots(ThinPen(DarkBlue), ColorBrush(White), {R1Plan}, 3);
    Views.Dots({R2Plan, R1Front, R2Front}, 3);
    AnswerLabelsH();
    AnswerLabelsF();
    Text6_2Page1();
    Text6_2Page2();
    Text6_2Page3();
    Text6_2Page4();
}

// clang-format off
const StepRoutine Steps[] = {
    GivenPointAndLine, SphereOfRadiusD, ChordInPlan, NewAxis, NewFrontalViews, SectionOfTheSphere, PointsInNewFront, PointsInPlan, PointsInFront, Answer, nullptr, nullptr, nullptr, nullptr,
    nullptr, nullptr, nullptr, nullptr,
};
// clang-format on

}  // namespace

void Illustration6_2() { RunStep(Steps); }
