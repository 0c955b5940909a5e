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
// The point A, the ends of the line k, the ends of the chord k' cuts from
// the circle about A' and the answers 1 and 2, seen through the plan and
// the front; the new system (axis X1 parallel to k') holds their views on
// the new frontal plane (A''1, k''1, 1''1...) and their feet on X1.
enum { A, KLeft, KRight, ChordEnd1, ChordEnd2, Point1, Point2, Count };
PointTable<Count> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);
NewSystem<Count> System1;
const View &newFront = System1.view, &footOnX1 = System1.foot;

// Points and lengths of the construction, kept from step to step.
double Axis, DistanceD, RadiusOfSection, SlopeKPlan, SlopeKNewFront;
Pt FrontLeaderStart, FrontLeaderEnd, PlanLeaderStart, PlanLeaderEnd, X1AbreastP, X1AbreastQ, X1End1, X1End2,
    KPlanOnAxis;
Pt NewFrontLeaderStart, NewFrontLeaderEnd;
Pt CentreLineEnd1, CentreLineEnd2;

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
    Views.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {front.Stored(A), plan.Stored(A)}, 3);
    Select(ThickPen(DarkBlue));
    plan.Line(KLeft, KRight);
    front.Line(KLeft, KRight);
    const Pt d0 = {15, 30};
    const Pt d1 = {d0.x + DistanceD, d0.y};
    Views.Line(ThickPen(Teal), d0, d1);
    Select(ThinPen(Teal));
    for (const Pt& e : {d0, d1}) Views.Line(e - Pt{0, 5}, e + Pt{0, 5});
    SelectTextColour(BlackText);
    Views.Labels(20, Times, Italic,
                 {{front.Stored(A), -7, -23, "A''"},
                  {plan.Stored(A), -20, -10, "A'"},
                  {front.Stored(KLeft), 15, -18, "k''"},
                  {plan.Stored(KLeft), 15, -30, "k'"},
                  {d0, 40, -20, "d"}});
}

void AnswerLabelsH() { plan.Labels(16, Times, Regular, {{Point1, 9, 0, "1'"}, {Point2, -10, 5, "2'"}}); }
void AnswerLabelsF() { front.Labels(16, Times, Regular, {{Point1, 5, -18, "1''"}, {Point2, -5, -20, "2''"}}); }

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
    P[A] = {200, Axis + DistanceD + 15, Axis - (DistanceD + 10)};
    P[KLeft] = {40, Axis + 110, Axis - 90};
    P[KRight] = {280, Axis + 30, Axis - 20};
    GivenAxisAndPoints();
    Text6_2Page1();
}

void SphereOfRadiusD() {
    FrontLeaderStart = PolarPoint(front.Stored(A), DistanceD, DistanceD, 30);
    FrontLeaderEnd = PolarPoint(front.Stored(A), DistanceD + 30, DistanceD + 30, 30);
    PlanLeaderStart = PolarPoint(plan.Stored(A), DistanceD, DistanceD, 20);
    PlanLeaderEnd = PolarPoint(plan.Stored(A), DistanceD + 40, DistanceD + 40, 20);
    Select(ThickPen(Teal));
    Views.EllipseOutline(front.Stored(A), DistanceD);
    Views.EllipseOutline(plan.Stored(A), DistanceD);
    LeaderWithArrow(Views, FrontLeaderStart, FrontLeaderEnd);
    LeaderWithArrow(Views, PlanLeaderStart, PlanLeaderEnd);
    Views.Labels(20, Times, Italic, {{FrontLeaderEnd, 7, -20, "d"}, {PlanLeaderEnd, 7, -20, "d"}});
    Text6_2Page2();
}

void ChordInPlan() {
    SlopeKPlan = Slope(plan.Stored(KLeft), plan.Stored(KRight));
    X1AbreastP = LineCircleCrossing(plan.Stored(KLeft), 1.6 * DistanceD, plan.Stored(KLeft), -1 / SlopeKPlan, true);
    X1AbreastQ = LineCircleCrossing(plan.Stored(KRight), 1.6 * DistanceD, plan.Stored(KRight), -1 / SlopeKPlan, true);
    X1End1 = PointAt(X1AbreastP, X1AbreastQ, -0.2);
    X1End2 = PointAt(X1AbreastQ, X1AbreastP, -0.2);
    KPlanOnAxis = Meet(plan.Stored(KLeft), SlopeKPlan, {0, Axis}, 0);
    plan.Set(ChordEnd1, LineCircleCrossing(plan.Stored(A), DistanceD, plan.Stored(KLeft), SlopeKPlan, false));
    plan.Set(ChordEnd2, LineCircleCrossing(plan.Stored(A), DistanceD, plan.Stored(KLeft), SlopeKPlan, true));
    RadiusOfSection = Distance(plan.Stored(ChordEnd1), plan.Stored(ChordEnd2)) / 2;
    Select(ThinPen(Red));
    Views.Line(plan.Stored(KRight), KPlanOnAxis);
    Views.PathTo(Pt{KPlanOnAxis.x, Axis - 40});
    plan.Line(ThickPen(Red), ChordEnd1, ChordEnd2);
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    Views.RightAngleSign(SignOnAxes{{KPlanOnAxis.x, Axis}, -1, -1, 13, -6, -6}, 2, NoPen, NoBrush);
    Text6_2Page3();
}

void NewAxis() { Views.Line(ThinPen(Black), X1End1, X1End2); }

void NewFrontalViews() {
    footOnX1.Set(A, PerpendicularFoot(plan.Stored(A), X1End1, SlopeKPlan));
    footOnX1.Set(KLeft, PerpendicularFoot(plan.Stored(KLeft), X1End1, SlopeKPlan));
    footOnX1.Set(KRight, PerpendicularFoot(plan.Stored(KRight), X1End1, SlopeKPlan));
    newFront.Set(A, LineCircleCrossing(footOnX1.Stored(A), Axis - P[A].z, footOnX1.Stored(A), -1 / SlopeKPlan, true));
    newFront.Set(KLeft, LineCircleCrossing(footOnX1.Stored(KLeft), Axis - P[KLeft].z, footOnX1.Stored(KLeft),
                                           -1 / SlopeKPlan, true));
    newFront.Set(KRight, LineCircleCrossing(footOnX1.Stored(KRight), Axis - P[KRight].z, footOnX1.Stored(KRight),
                                            -1 / SlopeKPlan, true));
    NewFrontLeaderStart = PolarPoint(newFront.Stored(A), DistanceD, DistanceD, -45);
    NewFrontLeaderEnd = PolarPoint(newFront.Stored(A), DistanceD + 30, DistanceD + 30, -45);
    for (int i : {A, KLeft, KRight}) {
        Select(ThickPen(Green));
        Views.Line(front.Stored(i), OnLevel(front.Stored(i), Axis));
        Views.Line(footOnX1.Stored(i), newFront.Stored(i));
        Select(LinkPen);
        Views.Line(OnLevel(plan.Stored(i), Axis), plan.Stored(i));
        footOnX1.PathTo(i);
    }
    Select(ThickPen(Teal));
    Views.EllipseOutline(newFront.Stored(A), DistanceD);
    newFront.Line(ThickPen(DarkBlue), KLeft, KRight);
    Views.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {newFront.Stored(A), front.Stored(A), plan.Stored(A)}, 3);
    Select(ColorBrush(White));
    Views.Dots({front.Stored(KLeft), front.Stored(KRight), plan.Stored(KLeft), plan.Stored(KRight),
                newFront.Stored(KLeft), newFront.Stored(KRight)},
               2);
    LeaderWithArrow(Views, NewFrontLeaderStart, NewFrontLeaderEnd);
    Views.Labels(20, Times, Italic,
                 {{newFront.Stored(A), -6, 4, "A''"},
                  {newFront.Stored(KLeft), 20, -10, "k''"},
                  {NewFrontLeaderEnd, 7, -20, "d"}});
    newFront.Labels(15, Times, Regular, {{A, 6, 14, "1"}, {KLeft, 29, 0, "1"}});
}

void SectionOfTheSphere() {
    newFront.Set(ChordEnd1, PerpendicularFoot(plan.Stored(ChordEnd1), newFront.Stored(A), SlopeKPlan));
    newFront.Set(ChordEnd2, PerpendicularFoot(plan.Stored(ChordEnd2), newFront.Stored(A), SlopeKPlan));
    CentreLineEnd1 = LineCircleCrossing(newFront.Stored(A), DistanceD + 20, newFront.Stored(A), SlopeKPlan, false);
    CentreLineEnd2 = LineCircleCrossing(newFront.Stored(A), DistanceD + 20, newFront.Stored(A), SlopeKPlan, true);
    Views.Line(LinkPen, plan.Stored(ChordEnd1), newFront.Stored(ChordEnd1));
    Views.Line(LinkPen, plan.Stored(ChordEnd2), newFront.Stored(ChordEnd2));
    Views.Line(CentrePen, CentreLineEnd1, CentreLineEnd2);
    Select(ThickPen(Red));
    Views.EllipseOutline(newFront.Stored(A), RadiusOfSection);
    plan.Dots(ThinPen(Red), ColorBrush(White), {ChordEnd1}, 2);
    Views.Dots({plan.Stored(ChordEnd2), newFront.Stored(ChordEnd1), newFront.Stored(ChordEnd2)}, 2);
}

void PointsInNewFront() {
    SlopeKNewFront = Slope(newFront.Stored(KLeft), newFront.Stored(KRight));
    newFront.Set(
        Point1, LineCircleCrossing(newFront.Stored(A), RadiusOfSection, newFront.Stored(KLeft), SlopeKNewFront, false));
    newFront.Set(Point2,
                 LineCircleCrossing(newFront.Stored(A), RadiusOfSection, newFront.Stored(KLeft), SlopeKNewFront, true));
    newFront.Dots(ThinPen(Red), ColorBrush(White), {Point1}, 3);
    newFront.Dots({Point2}, 3);
    newFront.Labels(16, Times, Regular, {{Point1, 6, 0, "1''"}, {Point2, -5, 5, "2''"}});
    newFront.Labels(14, Times, Regular, {{Point1, 14, 8, "1"}, {Point2, 3, 13, "1"}});
}

void PointsInPlan() {
    plan.Set(Point1, PerpendicularFoot(newFront.Stored(Point1), plan.Stored(KLeft), SlopeKPlan));
    plan.Set(Point2, PerpendicularFoot(newFront.Stored(Point2), plan.Stored(KLeft), SlopeKPlan));
    Views.Line(LinkPen, newFront.Stored(Point1), plan.Stored(Point1));
    Views.Line(LinkPen, newFront.Stored(Point2), plan.Stored(Point2));
    Select(ThinPen(Red));
    Views.Dots({newFront.Stored(Point1), newFront.Stored(Point2), plan.Stored(Point1), plan.Stored(Point2)}, 3);
    AnswerLabelsH();
}

void PointsInFront() {
    const double slopeKFront = Slope(front.Stored(KLeft), front.Stored(KRight));
    for (int i : {Point1, Point2}) P[i].z = P[KLeft].z + (P[i].x - P[KLeft].x) * slopeKFront;
    Views.Line(LinkPen, plan.Stored(Point1), front.Stored(Point1));
    Views.Line(LinkPen, plan.Stored(Point2), front.Stored(Point2));
    Select(ThinPen(Red));
    Views.Dots({plan.Stored(Point1), plan.Stored(Point2), front.Stored(Point1), front.Stored(Point2)}, 3);
    AnswerLabelsF();
    Text6_2Page4();
}

void Answer() {
    ClearScreen();
    GivenAxisAndPoints();
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {Point1}, 3);
    Views.Dots({plan.Stored(Point2), front.Stored(Point1), front.Stored(Point2)}, 3);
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
