// Illustration 14.30: completing both projections of the rhombus ABCD from
// its diagonal AC and the frontal projection B''.  D'' is symmetric to B''
// about O''; on a new horizontal plane parallel to AC the right angle
// between the diagonals shows undistorted, which gives B4, and its distance
// from the new axis gives B', D' symmetric to it.  Points in design units,
// scaled when drawn; the new view shares X, Y.
#include "chapters/ch14/ch14_18.h"
#include "chapters/ch14/frame.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>

namespace rhombus_from_diagonal {
PointTable<PointCount> P;
}  // namespace rhombus_from_diagonal
using namespace rhombus_from_diagonal;

namespace {

// ------------------------------------------------------------------ givens
// The axis X (design y), the x the given points are laid out from and the
// design units of a unit of the construction; A by its height above X and
// its depth below it, B'' from A'', C from B (x) and A (depth, height); all
// in units of the construction.
constexpr double AxisY = 373, LeftX = 150, Unit = 1.7;
constexpr double AHeight = 50, ADepth = 50;
constexpr Pt BFromA = {30, 70};
constexpr Pt3 CFrom = {50, 20, 30};
// X12 drawn this far past A and C; X42 ∥ A''C'' this far from B'', drawn
// this far each way; the pairs of ticks on B''O'' and O''D'' this share of
// the way from B'' to O'' and from O'' to D'' (the rest, 1 − TickShare,
// written as the weights were); the right-angle sign at O4: its side and
// dot.
constexpr double X12Past = 40, X42FromB = 20, X42Reach = 150, TickShare = 0.55, TickRest = 0.45;
constexpr double SignSide = 13, SignDot = 2;
constexpr Pen DistancePen = ThickPen(DarkGreen);

const View plan(DesignUnits, P, Projection::Plan);    // the horizontal view and the new one
const View front(DesignUnits, P, Projection::Front);  // the frontal view

// -------------------------------------------------------------- construction
// O the midpoint of AC, D'' opposite B'' across O''; on П4 ⊥ П2 with X42 ∥
// A''C'', A4 and C4 at the depths of A and C, O4 their midpoint, B4 on the
// normal to A4C4 at O4 and on B's link; B' at B4's distance from X42, D'
// opposite B' across O'.
void Construct() {
    P[A] = {LeftX, AxisY + ADepth * Unit, AxisY - AHeight * Unit};
    front.Set(B, P[A].x + BFromA.x * Unit, P[A].z - BFromA.y * Unit);
    P[C] = Pt3{P[B].x + CFrom.x * Unit, P[A].y + CFrom.y * Unit, P[A].z - CFrom.z * Unit};
    front.Midpoint(O, A, C);
    plan.Midpoint(O, A, C);
    front.Midpoint(TickAO, A, O);
    front.Midpoint(TickOC, C, O);
    front.Set(D, PointAt(front.Stored(B), front.Stored(O), 2));
    front.Set(TicksBO, TickRest * P[B].x + TickShare * P[O].x, TickRest * P[B].z + TickShare * P[O].z);
    front.Set(TicksOD, TickShare * P[D].x + TickRest * P[O].x, TickShare * P[D].z + TickRest * P[O].z);
    plan.Set(X12Start, P[A].x - X12Past * Unit, AxisY);
    P[X12End].x = P[C].x + X12Past * Unit;
    const double kAC = front.Slope(A, C);
    plan.Set(BOnX4, PointAlong(front.Stored(B), -1 / kAC, X42FromB, SmallerX));
    const Crossings x4StartAndEnd = PointsAlong(plan.Stored(BOnX4), kAC, X42Reach);
    plan.Set(X4Start, x4StartAndEnd.a);
    plan.Set(X4End, x4StartAndEnd.b);
    plan.Set(AFoot, Meet(plan.Stored(X4End), kAC, front.Stored(A), -1 / kAC));
    plan.Set(CFoot, Meet(plan.Stored(X4End), kAC, front.Stored(C), -1 / kAC));
    plan.Set(ANew, PointAlong(plan.Stored(AFoot), -1 / kAC, P[A].y - AxisY, SmallerX));
    plan.Set(CNew, PointAlong(plan.Stored(CFoot), -1 / kAC, P[C].y - AxisY, SmallerX));
    plan.Midpoint(ONew, ANew, CNew);
    plan.Set(BNew, Meet(plan.Stored(ONew), -1 / plan.Slope(ANew, CNew), front.Stored(B), -1 / kAC));
    P[B].y = AxisY + Distance(plan, BOnX4, BNew);
    P[D].y = 2 * P[O].y - P[B].y;
}

// The right-angle sign at O4 between B4O4 and A4C4.
RightAngleCorners SignAtO4() {
    const double k = plan.Slope(ANew, CNew);
    return SignCornersAt(plan, ONew, {-1 / k, LargerX}, {k, LargerX}, SignSide);
}

// -------------------------------------------------------------------- steps

// clang-format off
const SetLine Page1Runs[] = {
    {440, 10, GivenBlue, {{RunFont::Body, 0, "Задача:"},
                          WithinBlanks(RunFont::Body, " Достроить проекции ромба", 0, BlackText),
                          WithinBlanks(RunFont::Italic, " ABCD.")}},
};
// clang-format on
const PageDescription Page1 = ProblemPage(Page1Runs, {.rule = StatementRule(440, 35), .runStyle = Ch14Runs});
MORLIN_PAGE("14.30", Page1);

// clang-format off
const SetLine Page2Runs[] = {
    {466, 45, BlackText, {{RunFont::Body, 0, "На плоскость проекций,  параллельную"}}},
    {440, 65, BlackText, {{RunFont::Body, 0, "диагонали ромба,  прямой угол между диа-"}}},
    {440, 85, BlackText, {{RunFont::Body, 0, "гоналями  проецируется  без  искажения."}}},
};
// clang-format on
const PageDescription Page2 = ProblemPage(Page2Runs, {.runStyle = Ch14Runs});
MORLIN_PAGE("14.30", Page2);

// clang-format off
const SetLine Page3Runs[] = {
    {440, 110, BlackText, {{RunFont::Body, 0, "1) отмечаем точку пересечения диагоналей"}}},
    {460, 130, BlackText, {{RunFont::Body, 0, "и строим фронтальную проекцию ромба"}}},
    {440, 155, BlackText, {{RunFont::Body, 0, "2) выбираем новую  горизонтальную плос-"}}},
    {460, 175, BlackText, {{RunFont::Body, 0, "кость  проекций,   параллельную"},
                           WithinBlanks(RunFont::Italic, " AC,"), WithinBlanks(RunFont::Body, " и")}},
    {460, 195, BlackText, {{RunFont::Body, 0, "находим вершину"}, WithinBlanks(RunFont::Italic, " B'"),
                           BarOverRuns(1, 1, 0)}},
    {440, 220, BlackText, {{RunFont::Body, 0, "3) возвращаясь в исходные плоскости про-"}}},
    {460, 240, BlackText, {{RunFont::Body, 0, "екций,  получаем  горизонтальную  про-"}}},
    {460, 260, BlackText, {{RunFont::Body, 0, "екцию  ромба"}}},
};
// clang-format on
const PageDescription Page3 = ProblemPage(Page3Runs, {.runStyle = Ch14Runs});
MORLIN_PAGE("14.30", Page3);

// A label of the new view with its bar, both at offsets from entry i.
void BarredNewLabel(int i, double dx, double dy, double b0, double b1, const char* text) {
    plan.Line(ThinPen(Black), Pt{P[i].x + b0, P[i].y + dy}, Pt{P[i].x + b1, P[i].y + dy});
    plan.Labels(20, Times, Italic, {{i, dx, dy, text}});
}

// The labels of the points, in the order the steps set them.
const LabelInView GivenNames[] = {{&front, {A, -28, -10, "A''"}},
                                  {&front, {B, -27, -8, "B''"}},
                                  {&front, {C, 8, -10, "C''"}},
                                  {&plan, {A, -22, -10, "A'"}},
                                  {&plan, {C, 8, -10, "C'"}}};
const LabelInView CentreONames[] = {{&front, {O, 8, -3, "O''"}}, {&plan, {O, -25, 0, "O'"}}};
const LabelInView FrontOfDNames[] = {{&front, {D, 7, -6, "D''"}}};
const LabelInView PlanOfBNames[] = {{&plan, {B, -25, -10, "B'"}}};
const LabelInView PlanOfDNames[] = {{&plan, {D, 8, -12, "D'"}}};

void Given() {
    Construct();
    SetCaption("    14.30  Достроить  проекции  ромба");
    front.Path(GivenPen, {A, B, C});
    TwoViewLink(ThickLinkPen, front, plan, A);
    TwoViewLink(ThickLinkPen, front, plan, C);
    Select(ThinPen(DarkBlue));
    front.Dots({A, B, C});
    plan.Dots({A, C});
    SelectTextColour(BlackText);
    LabelsInViews(20, Times, Italic, GivenNames);
    Text14_30Page1();
}

void Idea() {
    front.Line(ThickPen(Teal), A, C);
    plan.Line(ThickPen(Teal), A, C);
    Select(ThinPen(DarkBlue));
    front.Dots({A, C});
    plan.Dots({A, C});
    Text14_30Page2();
}

void CentreO() {
    Select(TickPen);
    front.Tick(TickAO, 0, -6, 0, 6);
    front.Tick(TickOC, 0, -6, 0, 6);
    TwoViewLink(ThickLinkPen, front, plan, O);
    front.Dots(ThinPen(Red), ColorBrush(Red), {O});
    plan.Dots(ThinPen(Red), ColorBrush(Red), {O});
    LabelsInViews(20, Times, Italic, CentreONames);
    Text14_30Page3();
}

void DiagonalFront() {
    front.Line(ThickPen(Teal), O, B);
    Select(ThinPen(Red));
    front.Dots({O});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {B});
}

void FrontOfD() {
    front.Line(ThickPen(Teal), O, D);
    Select(TickPen);
    for (int t : {TicksBO, TicksOD}) {
        front.Tick(t, -6, 0, 6, 0);
        front.Tick(t, -5, 4, 7, 4);
    }
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {D});
    front.Dot(O, Red);
    LabelsInViews(20, Times, Italic, FrontOfDNames);
}

void SidesFront() {
    front.Path(GivenPen, {A, D, C});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {D, A, C});
}

const TableLabel AxisX12PlanLabels[] = {{X12Start, 5, -25, "X"}};
const TableLabel AxisX12PlanLabels2[] = {{X12Start, 18, -17, "12"}};
void AxisX12() {
    plan.Line(ThinPen(Black), Pt{P[X12Start].x, P[X12Start].y}, Pt{P[X12End].x, P[X12Start].y});
    plan.Labels(20, Times, Regular, AxisX12PlanLabels);
    plan.Labels(15, Times, Regular, AxisX12PlanLabels2);
}

void NewAxisX4() {
    plan.Line(ThinPen(Black), X4Start, X4End);
    plan.TurnedLabel(20, Times, Regular, 20.0, X4Start, -5, -30, "X");
    plan.TurnedLabel(15, Times, Regular, 20.0, X4Start, 12, -24, "42");
}

void ImagesOnPi4() {
    plan.Line(ThickPen(White), Pt{P[A].x, AxisY}, plan.Stored(A));
    plan.Line(ThickPen(White), Pt{P[C].x, AxisY}, plan.Stored(C));
    plan.Line(DistancePen, AFoot, ANew);
    plan.Line(DistancePen, CFoot, CNew);
    plan.Line(DistancePen, Pt{P[A].x, AxisY}, plan.Stored(A));
    plan.Line(DistancePen, Pt{P[C].x, AxisY}, plan.Stored(C));
    LineBetweenViews(ThickLinkPen, front, A, plan, AFoot);
    LineBetweenViews(ThickLinkPen, front, C, plan, CFoot);
    plan.Line(ThickPen(Teal), ANew, CNew);
    plan.Dots(ThinPen(Red), ColorBrush(Red), {ONew});
    front.Dots(ThinPen(Red), ColorBrush(Red), {O});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {A, C}, 3);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {ANew, CNew, A, C}, 3);
    BarredNewLabel(ANew, -25, -6, -25, -11, "A'");
    BarredNewLabel(CNew, 10, -10, 10, 25, "C'");
    BarredNewLabel(ONew, -12, -22, -12, 4, "O'");
}

void VertexB4() {
    LineBetweenViews(ThickLinkPen, front, B, plan, BNew);
    plan.Line(ThickPen(Teal), BNew, ONew);
    plan.RightAngleSign(SignAtO4(), SignDot);
    BarredNewLabel(BNew, -25, -3, -25, -10, "B'");
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {B});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {BNew});
    plan.Dot(ONew, Red);
}

void PlanOfB() {
    plan.Line(ThickPen(White), BOnX4, BNew);
    plan.Line(DistancePen, BOnX4, BNew);
    front.Line(ThickLinkPen, front.Stored(B), Pt{P[B].x, AxisY});
    plan.Line(DistancePen, Pt{P[B].x, AxisY}, plan.Stored(B));
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {B});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {B, BNew});
    LabelsInViews(20, Times, Italic, PlanOfBNames);
}

void PlanOfD() {
    TwoViewLink(ThickLinkPen, front, plan, D);
    plan.Line(ThickPen(Teal), B, D);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {B, D});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {B});
    plan.Dot(O, Red);
    LabelsInViews(20, Times, Italic, PlanOfDNames);
}

void Rhombus() {
    plan.Path(GivenPen, {A, B, C, D, A});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {A, B, C, D});
}

// clang-format off
const StepRoutine Steps[] = {Given, Idea, CentreO, DiagonalFront, FrontOfD, SidesFront, AxisX12,
                             NewAxisX4, ImagesOnPi4, VertexB4, PlanOfB, PlanOfD, Rhombus};
// clang-format on

}  // namespace

void Text14_30Page1() { PrintPage(Page1); }
void Text14_30Page2() { PrintPage(Page2); }
void Text14_30Page3() { PrintPage(Page3); }

void Illustration14_30() { RunStep(Steps); }
