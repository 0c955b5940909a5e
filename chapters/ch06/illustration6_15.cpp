// Illustration 6.15: in the plane of triangle ABC, through A, a line at the
// distance d from the line m.  The lines at distance d from m touch the
// cylinder of radius d about m.  A new frontal plane parallel to m shows it
// in true length, a new horizontal plane perpendicular to it shows it as a
// point: the cylinder becomes the circle of radius d, the answer the tangent
// from A'2, and its crossing 1 with BC is carried back to every view.
#include "chapters/ch06/ch06.h"

#include <cmath>

namespace {


// The given points B, A, C and the ends U, V of m; then the point 1 of BC on
// the sought line.
enum { B, A, C, U, V, Given, Point1 = Given, Count };

// The construction in design units, drawn through one Drawing; the
// projection axis at AxisY.
const View Views(DesignUnits);
// The given points in space, seen through the plan and the front.
PointTable<Count> P{{35, 275, 155}, {120, 265, 50}, {245, 315, 115}, {80, 390, 60}, {200, 240, 140}};
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);
constexpr double AxisY = 210;

double DistanceD, SlopeMPlan, SlopeMNewFront;
// The two new systems: the points on the first new frontal plane (B''1)
// with their feet on the axis X1, and on the second new horizontal plane
// (B'2) with their feet on the axis X2.
NewSystem<Count> System1, System2;
const View &newFront = System1.view, &footOnX1 = System1.foot;
const View &newPlan = System2.view, &footOnX2 = System2.foot;
Pt X1FootC, X1Start, X1End, X2FootM, X2Start, X2End, MNewPlan, RadiusMark, TangentPoint;
// Where the sought line n through A and 1 is drawn to, in each view.
Pt NNewPlan, NNewFront, NPlan, NFront;


const TextLine Page1Lines[] = {
    {554, 10, "В пл. ABC  через точку  A  про-"},
    {489, 30, "вести прямую, удалённую от прямой  m"},
    {489, 50, "на  расстояние  d."},
};
// clang-format off
const TextLine Page2Lines[] = {
    {500, 80, "Искомая прямая является касательной"},
    {490, 100, "к  цилиндру  вращения  радиуса  d,"},
    {490, 120, "ось  которого  —  прямая  m."},
    {500, 140, "Если  прямую  m  поставить  в  про-"},
    {488, 160, "ецирующее  положение,  то  и  ци-"},
    {490, 180, "линдр  станет  проецирующим  и"},
    {490, 200, "примет  вид  окружности  ради-"},
    {490, 220, "уса  d,  а  касательная  к  цилиндру"},
    {491, 240, "изобразится  касательной  к  этой"},
    {490, 260, "окружности,  проходящей  через  A."},
    {500, 280, "Отмечаем  точку  пересечения  ка-"},
    {490, 300, "сательной  со  стороной  BC."},
    {500, 320, "Остальное  ясно  из  построения."},
};
// clang-format on
const TextLine Page3Lines[] = {
    {500, 350, "Решений  два,  если  точка  A  удалена"},
    {490, 370, "от  прямой  m  более,  чем  на  d."},
};
// The ρ of the distance follows the words before it, its bracket touching it.
constexpr SetFont Rho = SetFont(FixedHeight(22), Symbol, Regular);
// clang-format off
const SetLine Page3SetLines[] = {
    {500, 500, 390, BlackText, {{RunFont::Body, 0, "Решений  нет,  если"},
                                {Rho, 10, "r", -2}, {RunFont::Body, 1, "(A, m) < d."}}},
    {500, 500, 410, BlackText, {{RunFont::Body, 0, "Решение  одно,  если"},
                                {Rho, 10, "r", -2}, {RunFont::Body, 1, "(A, m) = d."}}},
};
// clang-format on

// Every line of the pages moved by one correction of the band; the task's
// heading in blue, its lines in black, the rule under them (Text6_15Page1).
constexpr Banded PageShift = ShiftBy(-5, 0, -10);
const TextLine Page1Heading[] = {{490, 10, "Задача:"}};
const PageBlock Page1Rows[] = {{.height = Body6_14, .colour = BlackText, .lines = Page1Lines, .shift = PageShift}};
const PageDescription Page1 = {.height = Body6_14,
                               .colour = BlueText,
                               .lines = Page1Heading,
                               .shift = PageShift,
                               .runs = Page1Rows,
                               .setsTextFontHeight = true};
const PageDescription Page2 = {.height = Body6_14,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .shift = PageShift,
                               .setsTextFontHeight = true};
const PageDescription Page3 = {.height = Body6_14,
                               .colour = BlackText,
                               .lines = Page3Lines,
                               .shift = PageShift,
                               .setsTextFontHeight = true,
                               .setLines = Page3SetLines};
MORLIN_PAGE("6.15", Page1);
MORLIN_PAGE("6.15", Page2);
MORLIN_PAGE("6.15", Page3);

void OutlineBAC(const View& v) { v.Path(ThickPen(DarkBlue), {B, A, C, B}); }
void LabelsOfMABC() {
    SelectTextColour(BlackText);
    front.Labels(19, Times, Italic, {{U, -16, -18, "m''"}});
    plan.Labels(19, Times, Italic, {{U, -18, 3, "m'"}});
    front.Labels(19, Times, Italic, {{B, -22, -10, "B''"}, {A, -16, -18, "A''"}, {C, -5, -20, "C''"}});
    plan.Labels(19, Times, Italic, {{B, -22, -10, "B'"}, {A, -18, -18, "A'"}, {C, 5, -16, "C'"}});
}
void ShelfLeader(Pt p, double dx, double dy, double dx2) {
    Select(ThinPen(Black));
    const Pt q = p + Pt{dx, dy};
    Views.Line(p, q);
    Views.PathTo(q + Pt{dx2, 0});
}

}  // namespace

void Text6_15Page1() {
    if (!PrintPage(Page1)) return;
    Select(ThinPen(DarkBlue));
    // The rule under the task follows the page's lines by their shift.
    Views.ShiftedWithPage(PageShift).LineToRightEdge(Pt{489, 75});
}
void Text6_15Page2() { PrintPage(Page2); }
void Text6_15Page3() { PrintPage(Page3); }

namespace {

void GivenPlaneLineAndPoint() {
    SetCaption("   6.15  Дистантная  прямая  в  плоскости");
    DistanceD = 53;
    OutlineBAC(front);
    OutlineBAC(plan);
    front.Line(ThickPen(DarkBlue), U, V);
    plan.Line(ThickPen(DarkBlue), U, V);
    Views.ProjectionAxis(AxisY, 270);
    LabelsOfMABC();
    Text6_15Page1();
}

void FirstNewAxis() {
    SlopeMPlan = plan.Slope(U, V);
    X1FootC = PointAtX(plan.Stored(C), -1 / SlopeMPlan, 260);
    X1Start = LineCircleCrossing(X1FootC, 200, X1FootC, SlopeMPlan, false);
    X1End = LineCircleCrossing(X1FootC, 60, X1FootC, SlopeMPlan, true);
    Views.Line(ThinPen(Black), X1Start, X1End);
    SelectTextColour(BlackText);
    Views.Labels(19, Times, Regular, {{X1Start, -13, 3, "X"}});
    SelectTextColour(BlackText);
    Views.Labels(14, Times, Regular, {{X1Start, 0, 13, "1"}});
    Text6_15Page2();
}

void NewFrontalViews() {
    for (int i = 0; i < Given; ++i) {
        footOnX1.Set(i, i == C ? X1FootC : Meet(plan.Stored(i), -1 / SlopeMPlan, X1Start, SlopeMPlan));
        newFront.Set(i,
                     LineCircleCrossing(footOnX1.Stored(i), AxisY - P[i].z, footOnX1.Stored(i), -1 / SlopeMPlan, true));
        TwoViewLink(LinkPen, front, plan, i);
        Views.Line(LinkPen, plan.Stored(i), newFront.Stored(i));
    }
    OutlineBAC(newFront);
    newFront.Line(ThickPen(DarkBlue), U, V);
    SelectTextColour(BlackText);
    newFront.Labels(19, Times, Italic,
                    {{U, 12, -25, "m''"}, {B, -22, 0, "B''"}, {A, -16, 2, "A''"}, {C, 7, -13, "C''"}});
    SelectTextColour(BlackText);
    newFront.Labels(14, Times, Regular, {{U, 24, -15, "1"}, {B, -11, 10, "1"}, {A, -6, 12, "1"}, {C, 17, -3, "1"}});
}

void SecondNewAxis() {
    SlopeMNewFront = Slope(newFront.Stored(U), newFront.Stored(V));
    X2FootM = LineCircleCrossing(newFront.Stored(V), 110, newFront.Stored(V), SlopeMNewFront, true);
    X2Start = LineCircleCrossing(X2FootM, 90, X2FootM, -1 / SlopeMNewFront, false);
    X2End = LineCircleCrossing(X2FootM, 90, X2FootM, -1 / SlopeMNewFront, true);
    Views.Line(ThinPen(Black), X2Start, X2End);
    SelectTextColour(BlackText);
    Views.Labels(19, Times, Regular, {{X2End, -23, 3, "X"}});
    SelectTextColour(BlackText);
    Views.Labels(14, Times, Regular, {{X2End, -10, 13, "2"}});
}

void NewPlanViews() {
    for (int i : {B, A, C}) {
        footOnX2.Set(i, Meet(newFront.Stored(i), SlopeMNewFront, X2End, -1 / SlopeMNewFront));
        newPlan.Set(i, LineCircleCrossing(footOnX2.Stored(i), Distance(plan.Stored(i), footOnX1.Stored(i)),
                                          footOnX2.Stored(i), SlopeMNewFront, true));
    }
    MNewPlan = LineCircleCrossing(X2FootM, Distance(plan.Stored(V), footOnX1.Stored(V)), X2FootM, SlopeMNewFront, true);
    for (int i : {B, A, C}) Views.Line(LinkPen, newFront.Stored(i), newPlan.Stored(i));
    Views.Line(LinkPen, newFront.Stored(V), MNewPlan);
    OutlineBAC(newPlan);
    Views.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {MNewPlan}, 2);
    SelectTextColour(BlackText);
    Views.Labels(19, Times, Italic,
                 {{MNewPlan, 8, -5, "m'"},
                  {newPlan.Stored(B), -22, -12, "B'"},
                  {newPlan.Stored(A), -12, -30, "A'"},
                  {newPlan.Stored(C), 7, -3, "C'"}});
    SelectTextColour(BlackText);
    Views.Labels(14, Times, Regular,
                 {{newPlan.Stored(B), -12, -2, "2"},
                  {newPlan.Stored(C), 17, 7, "2"},
                  {newPlan.Stored(A), -2, -20, "2"},
                  {MNewPlan, 20, 5, "2"}});
}

void CircleOfRadiusD() {
    RadiusMark = PolarPoint(MNewPlan, DistanceD, DistanceD, 150);
    Select(ThickPen(Teal));
    Views.EllipseOutline(MNewPlan, DistanceD);
    ShelfLeader(RadiusMark, -30, -30, -20);
    SelectTextColour(BlackText);
    Views.Labels(19, Times, Italic, {{RadiusMark, -42, -49, "d"}});
}

void TangentInNewPlan() {
    const Crossings tangentPoints = EllipseTangentsFromPoint(MNewPlan.x, MNewPlan.y, DistanceD, DistanceD,
                                                             newPlan.Stored(A).x, newPlan.Stored(A).y);
    TangentPoint = {tangentPoints.b.x, tangentPoints.b.y};
    newPlan.Set(Point1, Meet(newPlan.Stored(A), Slope(newPlan.Stored(A), TangentPoint), newPlan.Stored(B),
                             Slope(newPlan.Stored(B), newPlan.Stored(C))));
    NNewPlan = PointAt(newPlan.Stored(A), newPlan.Stored(Point1), 1.5);
    Views.Line(ThickPen(Red), newPlan.Stored(A), NNewPlan);
    newPlan.Dots(ThinPen(Red), ColorBrush(White), {Point1}, 3);
    Views.Dots({TangentPoint, newPlan.Stored(A)});
    SelectTextColour(BlackText);
    newPlan.Labels(16, Times, Regular, {{Point1, 3, -18, "1'"}});
    SelectTextColour(BlackText);
    newPlan.Labels(13, Times, Regular, {{Point1, 11, -9, "2"}});
}

void LineInNewFront() {
    newFront.Set(Point1, Meet(newPlan.Stored(Point1), SlopeMNewFront, newFront.Stored(B),
                              Slope(newFront.Stored(B), newFront.Stored(C))));
    NNewFront = PointAt(newFront.Stored(A), newFront.Stored(Point1), 1.5);
    Views.Line(LinkPen, newPlan.Stored(Point1), newFront.Stored(Point1));
    Views.Line(ThickPen(Red), newFront.Stored(A), NNewFront);
    ShelfLeader(newFront.Stored(Point1), 5, 50, 20);
    Select(ThinPen(Red));
    Views.Dots({newPlan.Stored(Point1), newFront.Stored(Point1), newFront.Stored(A)});
    SelectTextColour(BlackText);
    newFront.Labels(16, Times, Regular, {{Point1, 10, 27, "1''"}});
    SelectTextColour(BlackText);
    newFront.Labels(13, Times, Regular, {{Point1, 16, 36, "1"}});
}

void LineInPlan() {
    plan.Set(Point1, Meet(newFront.Stored(Point1), -1 / SlopeMPlan, plan.Stored(B), plan.Slope(B, C)));
    NPlan = PointAt(plan.Stored(A), plan.Stored(Point1), 2.1);
    Views.Line(LinkPen, newFront.Stored(Point1), plan.Stored(Point1));
    Views.Line(ThickPen(Red), plan.Stored(A), NPlan);
    Select(ThinPen(Red));
    Views.Dots({newFront.Stored(Point1), plan.Stored(Point1)});
    plan.Dots({A});
    SelectTextColour(BlackText);
    plan.Labels(16, Times, Regular, {{Point1, -4, 4, "1'"}});
}

void LineInFront() {
    P[Point1].z = P[B].z + (P[Point1].x - P[B].x) * front.Slope(B, C);
    NFront = PointAt(front.Stored(A), front.Stored(Point1), 1.6);
    Views.Line(LinkPen, plan.Stored(Point1), front.Stored(Point1));
    Views.Line(ThickPen(Red), front.Stored(A), NFront);
    Select(ThinPen(Red));
    Views.Dots({front.Stored(Point1), plan.Stored(Point1)});
    front.Dots({A});
    SelectTextColour(BlackText);
    front.Labels(16, Times, Regular, {{Point1, 5, 2, "1''"}});
    Text6_15Page3();
}

void Answer() {
    ClearScreen();
    OutlineBAC(front);
    OutlineBAC(plan);
    front.Line(ThickPen(DarkBlue), U, V);
    plan.Line(ThickPen(DarkBlue), U, V);
    Views.Line(ThickPen(DarkBlue), front.Stored(A), NFront);
    Views.Line(ThickPen(DarkBlue), plan.Stored(A), NPlan);
    Select(ThinPen(DarkBlue));
    Views.Dots({front.Stored(Point1), plan.Stored(Point1)});
    front.Dots({A});
    plan.Dots({A});
    SelectTextColour(BlackText);
    Views.Labels(16, Times, Regular, {{front.Stored(Point1), 5, 2, "1''"}, {plan.Stored(Point1), -4, 4, "1'"}});
    LabelsOfMABC();
    Text6_15Page1();
    Text6_15Page2();
    Text6_15Page3();
}

const StepRoutine Steps[] = {
    GivenPlaneLineAndPoint, FirstNewAxis,   NewFrontalViews, SecondNewAxis, NewPlanViews, CircleOfRadiusD,
    TangentInNewPlan,       LineInNewFront, LineInPlan,      LineInFront,   Answer};

}  // namespace

void Illustration6_15() { RunStep(Steps); }
