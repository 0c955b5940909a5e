// Illustration 6.2: the points of line k at distance d from point A.  The
// points at distance d from A form a sphere; k is put into its horizontally
// projecting plane, which cuts the sphere in a circle, and a change of the
// frontal plane (new axis X1 parallel to k') shows that circle in true size
// about A''1, where it meets k''1 in 1''1 and 2''1; these are carried back
// to k' and k''.
#include "chapters/ch06/ch06.h"

namespace {

// ---------------------------------------------------------------- givens
// The axis X at the level AxisY, drawn to AxisRight; the distance d; the
// point A and the ends of the line k (x, plan y, front z, in design units).
constexpr double AxisY = 187;
constexpr double AxisRight = 395;
constexpr double DistanceD = 85;
constexpr Pt3 GivenA = {200, AxisY + DistanceD + 15, AxisY - (DistanceD + 10)};
constexpr Pt3 GivenKLeft = {40, AxisY + 110, AxisY - 90};
constexpr Pt3 GivenKRight = {280, AxisY + 30, AxisY - 20};
// The segment d as the task shows it, from DSegmentStart, with ticks this
// far up and down at its ends.
constexpr Pt DSegmentStart = {15, 30};
constexpr double DTickHalf = 5;
// The front trace of k's horizontally projecting plane rises this far above
// the axis X from the plane's plan trace.
constexpr double FrontTraceHeight = 40;
// The new axis X1, parallel to k', this far from it, and drawn beyond the
// plumbs of k's ends by this share of their distance at either end.
constexpr double X1FromKPlan = 1.6 * DistanceD;
constexpr double X1Overhang = 0.2;
// The centre line of the circle about A''1, parallel to X1, reaches this far
// beyond the sphere's outline.
constexpr double CentreLineOverhang = 20;

// A leader that names the radius d of a sphere's outline: it leaves the
// outline at the angle `degrees` and reaches `reach` beyond it.
struct RadiusLeader {
    double degrees, reach;
};
constexpr RadiusLeader FrontLeader = {30, 30};
constexpr RadiusLeader PlanLeader = {20, 40};
constexpr RadiusLeader NewFrontLeader = {-45, 30};

// ---------------------------------------------------------- the points
// The point A, the ends of the line k, the ends of the chord k' cuts from
// the circle about A', the answers 1 and 2, and the plan trace of k's
// horizontally projecting plane on the axis X; the ends of the new axis X1
// are kept with the feet on it.
enum : int { A, KLeft, KRight, ChordEnd1, ChordEnd2, Point1, Point2, PlaneTrace, X1Start, X1End, Count };
PointTable<Count> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);
// The new system (axis X1 parallel to k'): the views on the new frontal
// plane (A''1, k''1, 1''1...) and their feet on X1.
NewSystem<Count> System1;
const View &newFront = System1.view, &footOnX1 = System1.foot;
// The sheet: the free points of the construction (the segment d, the
// leaders, the links), drawn as they stand.
const View sheet(DesignUnits);

// The slope of k' (the direction of every link into the new system), and
// the radius of the circle the projecting plane cuts from the sphere, half
// its chord on k'.
double KPlanSlope() { return plan.Slope(KLeft, KRight); }
double SectionRadius() { return Distance(plan.Stored(ChordEnd1), plan.Stored(ChordEnd2)) / 2; }

// Every further point from the givens: the chord on k', X1, the new frontal
// views, the circle's chord in them, the answers on k''1 and their plan and
// front on k.
void Construct() {
    P[A] = GivenA;
    P[KLeft] = GivenKLeft;
    P[KRight] = GivenKRight;
    const double kPlan = KPlanSlope();
    plan.Set(ChordEnd1, LineCircleCrossing(plan.Stored(A), DistanceD, plan.Stored(KLeft), kPlan, false));
    plan.Set(ChordEnd2, LineCircleCrossing(plan.Stored(A), DistanceD, plan.Stored(KLeft), kPlan, true));
    plan.Set(PlaneTrace, Meet(plan.Stored(KLeft), kPlan, {0, AxisY}, 0));
    const Pt abreastKLeft = PointAlong(plan.Stored(KLeft), -1 / kPlan, X1FromKPlan, LargerX);
    const Pt abreastKRight = PointAlong(plan.Stored(KRight), -1 / kPlan, X1FromKPlan, LargerX);
    footOnX1.Set(X1Start, PointAt(abreastKLeft, abreastKRight, -X1Overhang));
    footOnX1.Set(X1End, PointAt(abreastKRight, abreastKLeft, -X1Overhang));
    for (int i : {A, KLeft, KRight}) {
        footOnX1.Set(i, PerpendicularFoot(plan.Stored(i), footOnX1.Stored(X1Start), kPlan));
        newFront.Set(i, PointAlong(footOnX1.Stored(i), -1 / kPlan, AxisY - P[i].z, LargerX));
    }
    for (int i : {ChordEnd1, ChordEnd2}) newFront.Set(i, PerpendicularFoot(plan.Stored(i), newFront.Stored(A), kPlan));
    const double kNewFront = newFront.Slope(KLeft, KRight);
    newFront.Set(Point1,
                 LineCircleCrossing(newFront.Stored(A), SectionRadius(), newFront.Stored(KLeft), kNewFront, false));
    newFront.Set(Point2,
                 LineCircleCrossing(newFront.Stored(A), SectionRadius(), newFront.Stored(KLeft), kNewFront, true));
    const double kFront = front.Slope(KLeft, KRight);
    for (int i : {Point1, Point2}) {
        plan.Set(i, PerpendicularFoot(newFront.Stored(i), plan.Stored(KLeft), kPlan));
        front.Set(i, PointAtX(front.Stored(KLeft), kFront, P[i].x));
    }
}

// ------------------------------------------------------------ the pages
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

// ----------------------------------------------------- drawn by the steps
// The axis, A'' and A', the projections of k and the segment d with its
// ticks, and the names of the given data.
void GivenData() {
    sheet.ProjectionAxis(AxisY, AxisRight);
    sheet.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {front.Stored(A), plan.Stored(A)}, 3);
    plan.Line(ThickPen(DarkBlue), KLeft, KRight);
    front.Line(ThickPen(DarkBlue), KLeft, KRight);
    const Pt dEnd = DSegmentStart + Pt{DistanceD, 0};
    sheet.Line(ThickPen(Teal), DSegmentStart, dEnd);
    for (const Pt& e : {DSegmentStart, dEnd}) sheet.Line(ThinPen(Teal), e - Pt{0, DTickHalf}, e + Pt{0, DTickHalf});
    SelectTextColour(BlackText);
    sheet.Labels(20, Times, Italic,
                 {{front.Stored(A), -7, -23, "A''"},
                  {plan.Stored(A), -20, -10, "A'"},
                  {front.Stored(KLeft), 15, -18, "k''"},
                  {plan.Stored(KLeft), 15, -30, "k'"},
                  {DSegmentStart, 40, -20, "d"}});
}

// The leader of the radius d of the sphere's outline about `centre`, and
// its name d.
void LeaderOfD(Pt centre, RadiusLeader leader) {
    const double reach = DistanceD + leader.reach;
    const Pt outer = PolarPoint(centre, reach, reach, leader.degrees);
    LeaderWithArrow(sheet, PolarPoint(centre, DistanceD, DistanceD, leader.degrees), outer);
    SelectTextColour(BlackText);
    sheet.Labels(20, Times, Italic, {{outer, 7, -20, "d"}});
}

const TableLabel AnswerNamesInPlanLabels[] = {{Point1, 9, 0, "1'"}, {Point2, -10, 5, "2'"}};
// The names of the answers in the plan and in the front.
void AnswerNamesInPlan() {
    SelectTextColour(BlackText);
    plan.Labels(16, Times, Regular, AnswerNamesInPlanLabels);
}
const TableLabel AnswerNamesInFrontLabels[] = {{Point1, 5, -18, "1''"}, {Point2, -5, -20, "2''"}};
void AnswerNamesInFront() {
    SelectTextColour(BlackText);
    front.Labels(16, Times, Regular, AnswerNamesInFrontLabels);
}

}  // namespace

void Text6_2Page1() { PrintPage(Page1); }
void Text6_2Page2() { PrintPage(Page2); }
void Text6_2Page3() { PrintPage(Page3); }
void Text6_2Page4() { PrintPage(Page4); }

namespace {

void GivenPointAndLine() {
    SetCaption("    6.2  Дистантные  точки  прямой");
    Construct();
    GivenData();
    PrintPage(Page1);
}

void SphereOfRadiusD() {
    Select(ThickPen(Teal));
    sheet.Circle(front.Stored(A), DistanceD);
    sheet.Circle(plan.Stored(A), DistanceD);
    LeaderOfD(front.Stored(A), FrontLeader);
    LeaderOfD(plan.Stored(A), PlanLeader);
    PrintPage(Page2);
}

void ChordInPlan() {
    Select(ThinPen(Red));
    plan.Line(KRight, PlaneTrace);
    sheet.PathTo(OnLevel(plan.Stored(PlaneTrace), AxisY - FrontTraceHeight));
    plan.Line(ThickPen(Red), ChordEnd1, ChordEnd2);
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    sheet.RightAngleSign(
        SignOnAxes{
            .foot = OnLevel(plan.Stored(PlaneTrace), AxisY), .sx = -1, .sy = -1, .size = 13, .dotDx = -6, .dotDy = -6},
        2, NoPen, NoBrush);
    PrintPage(Page3);
}

void NewAxis() { footOnX1.Line(ThinPen(Black), X1Start, X1End); }

const TableLabel NewFrontalViewsNames[] = {{A, -6, 4, "A''"}, {KLeft, 20, -10, "k''"}};
const TableLabel NewFrontalViewsIndices[] = {{A, 6, 14, "1"}, {KLeft, 29, 0, "1"}};
void NewFrontalViews() {
    for (int i : {A, KLeft, KRight}) {
        sheet.Line(ThickPen(Green), front.Stored(i), OnLevel(front.Stored(i), AxisY));
        sheet.Line(footOnX1.Stored(i), newFront.Stored(i));
        sheet.Line(LinkPen, OnLevel(plan.Stored(i), AxisY), plan.Stored(i));
        footOnX1.PathTo(i);
    }
    Select(ThickPen(Teal));
    sheet.Circle(newFront.Stored(A), DistanceD);
    newFront.Line(ThickPen(DarkBlue), KLeft, KRight);
    sheet.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {newFront.Stored(A), front.Stored(A), plan.Stored(A)}, 3);
    sheet.Dots(ThinPen(DarkBlue), ColorBrush(White),
               {front.Stored(KLeft), front.Stored(KRight), plan.Stored(KLeft), plan.Stored(KRight),
                newFront.Stored(KLeft), newFront.Stored(KRight)},
               2);
    SelectTextColour(BlackText);
    newFront.Labels(20, Times, Italic, NewFrontalViewsNames);
    LeaderOfD(newFront.Stored(A), NewFrontLeader);
    newFront.Labels(15, Times, Regular, NewFrontalViewsIndices);
}

void SectionOfTheSphere() {
    const Pt centreLineEnd1 = PointAlong(newFront.Stored(A), KPlanSlope(), DistanceD + CentreLineOverhang, SmallerX);
    const Pt centreLineEnd2 = PointAlong(newFront.Stored(A), KPlanSlope(), DistanceD + CentreLineOverhang, LargerX);
    sheet.Line(LinkPen, plan.Stored(ChordEnd1), newFront.Stored(ChordEnd1));
    sheet.Line(LinkPen, plan.Stored(ChordEnd2), newFront.Stored(ChordEnd2));
    sheet.Line(CentrePen, centreLineEnd1, centreLineEnd2);
    Select(ThickPen(Red));
    sheet.Circle(newFront.Stored(A), SectionRadius());
    sheet.Dots(ThinPen(Red), ColorBrush(White),
               {plan.Stored(ChordEnd1), plan.Stored(ChordEnd2), newFront.Stored(ChordEnd1), newFront.Stored(ChordEnd2)},
               2);
}

const TableLabel PointsInNewFrontLabels[] = {{Point1, 6, 0, "1''"}, {Point2, -5, 5, "2''"}};
const TableLabel PointsInNewFrontIndices[] = {{Point1, 14, 8, "1"}, {Point2, 3, 13, "1"}};
void PointsInNewFront() {
    newFront.Dots(ThinPen(Red), ColorBrush(White), {Point1, Point2}, 3);
    SelectTextColour(BlackText);
    newFront.Labels(16, Times, Regular, PointsInNewFrontLabels);
    newFront.Labels(14, Times, Regular, PointsInNewFrontIndices);
}

void PointsInPlan() {
    sheet.Line(LinkPen, newFront.Stored(Point1), plan.Stored(Point1));
    sheet.Line(LinkPen, newFront.Stored(Point2), plan.Stored(Point2));
    sheet.Dots(ThinPen(Red), ColorBrush(White),
               {newFront.Stored(Point1), newFront.Stored(Point2), plan.Stored(Point1), plan.Stored(Point2)}, 3);
    AnswerNamesInPlan();
}

void PointsInFront() {
    sheet.Line(LinkPen, plan.Stored(Point1), front.Stored(Point1));
    sheet.Line(LinkPen, plan.Stored(Point2), front.Stored(Point2));
    sheet.Dots(ThinPen(Red), ColorBrush(White),
               {plan.Stored(Point1), plan.Stored(Point2), front.Stored(Point1), front.Stored(Point2)}, 3);
    AnswerNamesInFront();
    PrintPage(Page4);
}

void Answer() {
    ClearScreen();
    GivenData();
    sheet.Dots(ThinPen(DarkBlue), ColorBrush(White),
               {plan.Stored(Point1), plan.Stored(Point2), front.Stored(Point1), front.Stored(Point2)}, 3);
    AnswerNamesInPlan();
    AnswerNamesInFront();
    for (const PageDescription* page : {&Page1, &Page2, &Page3, &Page4}) PrintPage(*page);
}

constexpr StepRoutine DrawingSteps[] = {
    GivenPointAndLine,  SphereOfRadiusD,  ChordInPlan,  NewAxis,       NewFrontalViews,
    SectionOfTheSphere, PointsInNewFront, PointsInPlan, PointsInFront, Answer,
};
// The presses after the answer draw nothing; they only count on.
constexpr int PressesAfterAnswer = 8;
constexpr auto Steps = StepsThenIdlePresses<PressesAfterAnswer>(DrawingSteps);

}  // namespace

void Illustration6_2() { RunStep(Steps); }
