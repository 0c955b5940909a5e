// Illustration 6.13: the point N of line m equidistant from points A and B.
// The points equidistant from A and B form the plane Σ through the midpoint
// C of AB perpendicular to it, given here by its frontal f and horizontal h
// through C.  The frontally projecting plane through m cuts f in 1 and h in
// 2, and the line 1'2' meets m' in N'.
#include "chapters/ch06/ch06.h"

namespace {


// The construction in design units, drawn through one Drawing.
const View Views(DesignUnits);

// The ends M0, M1 of the line m, the points A and B and the midpoint C of
// AB, the points 1 and 2 where the plane through m cuts f and h, and the
// answer N, seen through the plan and the front.
enum { M0, M1, A, B, C, Point1, Point2, N, Count };
PointTable<Count> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);

const TextLine Page1Lines[] = {
    {525, 20, "Найти точку прямой, равноудалён-"},
    {460, 40, "ную от двух данных точек."},
};
// clang-format off
const TextLine Page2Lines[] = {
    {490, 80, "Множество  точек,  равноудалённых"},
    {460, 100, "от  точек  A  и  B,  есть  плоскость,  про-"},
    {460, 120, "ходящая  через  середину  отрезка  AB"},
    {460, 140, "перпендикулярно  к  нему."},
    {490, 160, "Точка  пересечения  прямой  m  с  этой"},
    {460, 180, "плоскостью  и  есть  точка  прямой,"},
    {460, 200, "равноудалённая  от  точек  A  и  B."},
};
// clang-format on

// The task: the heading in blue, the lines in black, a rule under them.
constexpr Banded Body = Height1Scaled(20.5, 21, 19.5);
const TextLine Page1Heading[] = {{460, 20, "Задача:"}};
const PageDescription Page1 = {.height = Body,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .heading = Page1Heading,
                               .headingColour = BlueText,
                               .rule = {460, 65, ThinPen(DarkBlue)}};
const PageDescription Page2 = {.height = Body, .colour = BlackText, .lines = Page2Lines};
MORLIN_PAGE("6.13", Page1);
MORLIN_PAGE("6.13", Page2);

void GivenLineMAndPoints() {
    Select(ThickPen(DarkBlue));
    front.Line(M0, M1);
    plan.Line(M0, M1);
    Views.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue),
               {front.Stored(A), plan.Stored(A), front.Stored(B), plan.Stored(B)}, 3);
}
void LabelsOfABM() {
    SelectTextColour(BlackText);
    Views.Labels(19, Times, Italic,
                 {{front.Stored(A), -6, -22, "A''"},
                  {plan.Stored(A), -21, -12, "A'"},
                  {front.Stored(B), 8, -10, "B''"},
                  {plan.Stored(B), -5, 3, "B'"},
                  {front.Stored(M0), 10, -35, "m''"},
                  {plan.Stored(M0), 10, -37, "m'"}});
}
void NLabelH() { plan.Labels(19, Times, Italic, {{N, -24, -14, "N'"}}); }
void NLabelF() { front.Labels(19, Times, Italic, {{N, -20, -17, "N''"}}); }

}  // namespace

void Text6_13Page1() { PrintPage(Page1); }
void Text6_13Page2() { PrintPage(Page2); }

namespace {

void GivenLineAndPoints() {
    SetCaption("   6.13  Равноудалённая  точка  прямой  относительно  двух  точек");
    const double base = 250;
    P[M0] = {60, base + 235, base - 25};
    P[M1] = {310, base + 45, base - 170};
    P[A] = {160, base + 110, base - 215};
    P[B] = {230, base + 255, base - 25};
    GivenLineMAndPoints();
    LabelsOfABM();
    Text6_13Page1();
}

void Method() { Text6_13Page2(); }

void MidpointOfAB() {
    front.Set(C, PointAt(front.Stored(A), front.Stored(B), 0.5));
    plan.Set(C, PointAt(plan.Stored(A), plan.Stored(B), 0.5));
    front.Line(ThickPen(Purple), A, B);
    plan.Line(ThickPen(Purple), A, B);
    Select(ThinPen(DarkBlue));
    Views.Dots({front.Stored(A), plan.Stored(A), front.Stored(B), plan.Stored(B)}, 3);
    front.Dots(ThinPen(Purple), ColorBrush(White), {C}, 3);
    plan.Dots({C}, 3);
    SelectTextColour(BlackText);
    Views.Labels(19, Times, Italic, {{front.Stored(C), -28, -12, "C''"}, {plan.Stored(C), -21, 2, "C'"}});
}

void LinesOfTheMidPlane() {
    const double slopeABFront = Slope(front.Stored(A), front.Stored(B)),
                 slopeABPlan = Slope(plan.Stored(A), plan.Stored(B));
    // The far ends of the frontal f and the horizontal h through C.
    const Pt frontalFrontEnd = {front.Stored(C).x + 130, front.Stored(C).y - 130 / slopeABFront};
    const Pt horizontalPlanEnd = {plan.Stored(C).x + 150, plan.Stored(C).y - 150 / slopeABPlan};
    Views.Line(ThickPen(Teal), front.Stored(C), frontalFrontEnd);
    Views.Line(ThickPen(Teal), plan.Stored(C), Pt{frontalFrontEnd.x, plan.Stored(C).y});
    Views.Line(ThickPen(Olive), front.Stored(C), Pt{horizontalPlanEnd.x, front.Stored(C).y});
    Views.Line(ThickPen(Olive), plan.Stored(C), horizontalPlanEnd);
}

void PointsInFront() {
    const double slopeABFront = Slope(front.Stored(A), front.Stored(B)),
                 slopeABPlan = Slope(plan.Stored(A), plan.Stored(B));
    const double slopeMFront = Slope(front.Stored(M0), front.Stored(M1));
    front.Set(Point1, Meet(front.Stored(M0), slopeMFront, front.Stored(C), -1 / slopeABFront));
    plan.Set(Point1, {front.Stored(Point1).x, plan.Stored(C).y});
    front.Set(Point2, Meet(front.Stored(M0), slopeMFront, front.Stored(C), 0));
    plan.Set(Point2,
             {front.Stored(Point2).x, plan.Stored(C).y - (front.Stored(Point2).x - plan.Stored(C).x) / slopeABPlan});
    front.Dots(ThinPen(Red), ColorBrush(White), {Point1}, 3);
    front.Dots({Point2}, 3);
    SelectTextColour(BlackText);
    front.Labels(16, Times, Regular, {{Point1, 5, 2, "1''"}, {Point2, 5, 2, "2''"}});
}

void PointsInPlan() {
    Views.Line(LinkPen, front.Stored(Point1), plan.Stored(Point1));
    Views.Line(LinkPen, front.Stored(Point2), plan.Stored(Point2));
    Select(ThinPen(Red));
    Views.Dots({front.Stored(Point1), front.Stored(Point2), plan.Stored(Point1), plan.Stored(Point2)}, 3);
    SelectTextColour(BlackText);
    plan.Labels(16, Times, Regular, {{Point1, 5, -18, "1'"}, {Point2, 5, -22, "2'"}});
}

void NInPlan() {
    plan.Set(N, Meet(plan.Stored(M0), Slope(plan.Stored(M0), plan.Stored(M1)), plan.Stored(Point1),
                     Slope(plan.Stored(Point1), plan.Stored(Point2))));
    front.Set(N, {plan.Stored(N).x, front.Stored(M0).y + (plan.Stored(N).x - front.Stored(M0).x) *
                                                             Slope(front.Stored(M0), front.Stored(M1))});
    plan.Line(ThickPen(Red), Point1, N);
    Select(ThinPen(Red));
    plan.Dots({Point1}, 3);
    plan.Dots({Point2}, 3);
    Select(ThinPen(DarkBlue));
    plan.Dots({N}, 3);
    SelectTextColour(BlackText);
    NLabelH();
}

void NInFront() {
    Views.Line(LinkPen, front.Stored(N), plan.Stored(N));
    Select(ThinPen(DarkBlue));
    plan.Dots({N}, 3);
    front.Dots({N}, 3);
    SelectTextColour(BlackText);
    NLabelF();
}

void Answer() {
    ClearScreen();
    GivenLineMAndPoints();
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {N}, 3);
    front.Dots({N}, 3);
    LabelsOfABM();
    NLabelH();
    NLabelF();
    Text6_13Page1();
    Text6_13Page2();
}

const StepRoutine Steps[] = {
    GivenLineAndPoints, Method, MidpointOfAB, LinesOfTheMidPlane, PointsInFront, PointsInPlan, NInPlan,
    NInFront,           Answer};

}  // namespace

void Illustration6_13() { RunStep(Steps); }
