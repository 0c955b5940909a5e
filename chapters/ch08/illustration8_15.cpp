// Illustration 8.15: the nearest points of a sphere and a line.  They lie
// on the perpendicular from the centre to the line: two changes of the
// projection planes make the line first parallel to a new plane and then
// projecting; the points found there are carried back into the given
// views, and the last step redraws the given views with the answer.
#include "chapters/ch08/ch08.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>

namespace {

// ----------------------------------------------------------------- givens
// The ground line x, the sphere's centre O and radius, the line a through M
// and N, drawn in the front from AFrontStart: M below O in the plan,
// MBeyondOutline past the sphere's outline, N NBeyondOutline right of the
// outline; the axis x1 stands X1Off from the foot of O' on a', X1Half each
// side of its point there; x2 crosses b X2Off beyond N on the new plane,
// X2Half each side; the second new plan of O stands NewPlanGap further from
// x2 than O' from a'.
constexpr double Ground = 250, RadiusOfSphere = 90;
constexpr Pt3 GivenO = {140, 360, 95};
constexpr Pt AFrontStart = {110, 240};
constexpr double MBeyondOutline = 75, NBeyondOutline = 70, NPlanY = 340, NFrontZ = 120;
constexpr Pt MPlan = {GivenO.x, GivenO.y + RadiusOfSphere + MBeyondOutline};
constexpr double X1Off = 20, X1Half = 140, X2Off = 20, X2Half = 100, NewPlanGap = 20;
// The sphere's outline on the second new plane: the arc between the lines
// through points ArcStartAbove above and ArcEndBelow below its centre.
constexpr double ArcStartAbove = 25, ArcEndBelow = 20;
// The centre lines overhang the sphere; the right angle's mark at A'' on
// the new plane has sides of RightAngleSide, and the name of A'' is at the
// end of a leader.
constexpr double CentreLineOverhang = 5, RightAngleSide = 10;
constexpr Pt LeaderBend = {-10, -50}, LeaderEnd = {20, -50};
// The ground line runs past N by GroundPastN, in the answer by
// GroundPastNInAnswer.
constexpr double GroundPastN = 10, GroundPastNInAnswer = 20;

// --------------------------------------------------------------- points
// Points in space in both given views (plan x, y; front x, z): O, M, N and
// the nearest points A on a and B on the sphere; then points of one view
// each: the foot of O' on a' (plan); the axis x1 through X1Point (feet on
// x1), the axis x2 through X2Point (feet on x2), the ends of the sphere's
// outline on the second new plan, and the right angle's mark at A'' on the
// first new front.
enum : int {
    O,
    M,
    N,
    A,
    B,
    FootOfOOnA,
    X1Point,
    X1Start,
    X1End,
    X2Point,
    X2Start,
    X2End,
    ArcStartNewPlan,
    ArcEndNewPlan,
    RightAngleMarkStart,
    RightAngleMarkEnd,
    RightAngleMarkCorner,
    PointCount
};
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);
// Free points of the sheet: the line a'' from its start, the ground line.
const View sheet(DesignUnits);
// The two changes of planes: the new frontal views of O, M, N, A and B with
// their feet on x1, and the second new plans of O, A (where a is a point)
// and B with their feet on x2.
NewSystem<PointCount> X1System, X2System;
const View &newFront = X1System.view, &footOnX1 = X1System.foot;
const View &newPlan = X2System.view, &footOnX2 = X2System.foot;

// The slopes of a in the front, in the plan and on the new frontal plane.
double SlopeOfLineAFront() { return Slope(AFrontStart, front.Stored(N)); }
double SlopeOfLineAPlan() { return plan.Slope(M, N); }
double SlopeOfLineANewFront() { return newFront.Slope(M, N); }

// The projection of a point on the new frontal plane: the foot on x1 of
// the perpendicular from its horizontal projection, and its height set off
// from there.
void NewFrontal(int i) {
    const double k = SlopeOfLineAPlan();
    footOnX1.Set(i, Meet(plan.Stored(i), -1 / k, footOnX1.Stored(X1Point), k));
    newFront.Set(i, PointAlong(footOnX1.Stored(i), -1 / k, Ground - front.Stored(i).y, LargerX));
}

// The construction from the givens, in the order the steps show it.
void Construct() {
    P[O] = GivenO;
    P[N] = {GivenO.x + RadiusOfSphere + NBeyondOutline, NPlanY, NFrontZ};
    P[M] = FromProjection(MPlan, Projection::Plan, PointAtX(AFrontStart, SlopeOfLineAFront(), MPlan.x).y);
    const double kPlan = SlopeOfLineAPlan();
    // x1 parallel to a', and the new frontal views over it.
    plan.Set(FootOfOOnA, Meet(plan.Stored(O), -1 / kPlan, plan.Stored(M), kPlan));
    footOnX1.Set(X1Point, PointAlong(plan.Stored(FootOfOOnA), -1 / kPlan, X1Off, LargerX));
    footOnX1.Set(X1Start, PointAlong(footOnX1.Stored(X1Point), kPlan, X1Half, SmallerX));
    footOnX1.Set(X1End, PointAlong(footOnX1.Stored(X1Point), kPlan, X1Half, LargerX));
    for (int i : {O, M, N}) NewFrontal(i);
    // x2 square to a on the new frontal plane; there a is the point A, O
    // as far from x2 as O' is from a', and B on the outline towards A.
    const double k = SlopeOfLineANewFront();
    footOnX2.Set(X2Point, PointAlong(newFront.Stored(N), k, X2Off, LargerX));
    footOnX2.Set(X2Start, PointAlong(footOnX2.Stored(X2Point), -1 / k, X2Half, SmallerX));
    footOnX2.Set(X2End, PointAlong(footOnX2.Stored(X2Point), -1 / k, X2Half, LargerX));
    footOnX2.Set(O, Meet(newFront.Stored(O), k, footOnX2.Stored(X2Point), -1 / k));
    newPlan.Set(O, PointAlong(footOnX2.Stored(O), k, Distance(plan, FootOfOOnA, O) + NewPlanGap, LargerX));
    newPlan.Set(A, PointAlong(footOnX2.Stored(X2Point), k, X2Off, LargerX));
    const Pt o = newPlan.Stored(O);
    newPlan.Set(ArcStartNewPlan, LineMeetsCircle(o, RadiusOfSphere, {o.x, o.y - ArcStartAbove}, -1 / k).a);
    newPlan.Set(ArcEndNewPlan, LineMeetsCircle(o, RadiusOfSphere, {o.x, o.y + ArcEndBelow}, k).a);
    newPlan.Set(B, PointsAlong(o, newPlan.Slope(O, A), RadiusOfSphere).a);
    // Back: A'' on the new frontal plane at the foot of the perpendicular
    // from O to a, B'' on it; A' and B' on their link lines from there, A''
    // and B'' on a'' and on O''A''.
    newFront.Set(A, Meet(newFront.Stored(O), -1 / k, newFront.Stored(M), k));
    newFront.Set(RightAngleMarkStart, PointAlong(newFront.Stored(A), k, RightAngleSide, LargerX));
    newFront.Set(RightAngleMarkEnd, PointAlong(newFront.Stored(A), -1 / k, RightAngleSide, LargerX));
    newFront.Meet(RightAngleMarkCorner, RightAngleMarkEnd, k, RightAngleMarkStart, -1 / k);
    newFront.Set(B, Meet(newPlan.Stored(B), k, newFront.Stored(A), -1 / k));
    const Pt aPlan = Meet(newFront.Stored(A), -1 / kPlan, plan.Stored(M), kPlan);
    P[A] = FromProjection(aPlan, Projection::Plan, PointAtX(AFrontStart, SlopeOfLineAFront(), aPlan.x).y);
    const Pt bPlan = Meet(newFront.Stored(B), -1 / kPlan, plan.Stored(O), plan.Slope(O, A));
    P[B] = FromProjection(bPlan, Projection::Plan, PointAtX(front.Stored(O), front.Slope(O, A), bPlan.x).y);
}

// ---------------------------------------------------------------- names
// Each view's names of its points (the text's corner from the point), in
// italics at 19, the indices of the new systems' views at 14 beside them.
const TableLabel FrontNameOfO[] = {{O, -26, -18, "O''"}}, PlanNameOfO[] = {{O, -20, -18, "O'"}};
// a'' and a' are named off the x where a'' starts, a' at the depth of M'.
constexpr FreeLabel FrontNameOfLineA = {AFrontStart, 55, -33, "a''"};
constexpr FreeLabel PlanNameOfLineA = {{AFrontStart.x, MPlan.y}, 50, -58, "a'"};
// A point's name on a new plane and its index, set in turn.
struct NameAndIndex {
    TableLabel name, index;
};
const NameAndIndex NewFrontNamesOfOA[] = {{{O, -36, -10, "O''"}, {O, -24, 0, "1"}},
                                          {{M, 40, -53, "a''"}, {M, 51, -43, "1"}}};
const NameAndIndex NewPlanNamesOfOA[] = {{{O, -11, 7, "O'"}, {O, 1, 17, "2"}},
                                         {{A, -18, -28, "a'"}, {A, -7, -18, "2"}}};
const NameAndIndex NewPlanNamesOfBA[] = {{{B, 7, -21, "B'"}, {B, 17, -11, "2"}},
                                         {{A, 2, -28, "= A'"}, {A, 28, -18, "2"}}};
const NameAndIndex NewFrontNameOfA[] = {{{A, -2, -74, "A''"}, {A, 9, -64, "1"}}};
const NameAndIndex NewFrontNameOfB[] = {{{B, 10, -6, "B''"}, {B, 21, 4, "1"}}};
const TableLabel PlanNameOfA[] = {{A, 10, -13, "A'"}}, PlanNameOfB[] = {{B, -18, -26, "B'"}};
const TableLabel FrontNameOfA[] = {{A, 10, -8, "A''"}}, FrontNameOfB[] = {{B, -8, -24, "B''"}};
// The answer, with the links gone, sets B' nearer its dot.
const TableLabel PlanNameOfBInAnswer[] = {{B, -8, -23, "B'"}};
void Names(const View& v, std::span<const TableLabel> names) { v.Labels(19, Times, Italic, names); }
void Names(const View& v, std::span<const NameAndIndex> names) {
    for (const NameAndIndex& n : names) {
        v.Labels(19, Times, Italic, {n.name});
        v.Labels(14, Times, Regular, {n.index});
    }
}

void CentreLinesAbout(Pt centre) {
    const double h = RadiusOfSphere + CentreLineOverhang;
    sheet.CentreLines(DashDotPen(Black), centre, h, h);
}

void GivenViews(double groundPastN) {
    Select(ThickPen(DarkBlue));
    front.Circle(O, RadiusOfSphere);
    plan.Circle(O, RadiusOfSphere);
    sheet.Line(AFrontStart, front.Stored(N));
    plan.Line(M, N);
    Select(ColorBrush(DarkBlue));
    plan.Dots({O}, 2);
    front.Dots({O}, 2);
    CentreLinesAbout(front.Stored(O));
    CentreLinesAbout(plan.Stored(O));
    sheet.Line(ThinPen(Black), Pt{0, Ground}, Pt{P[N].x + groundPastN, Ground});
    SelectTextColour(BlackText);
    Names(front, FrontNameOfO);
    Names(plan, PlanNameOfO);
    sheet.Labels(19, Times, Italic, {FrontNameOfLineA, PlanNameOfLineA});
}

}  // namespace

namespace {

void GivenSphereAndLine() {
    SetCaption("    8.15  На  сфере  и  прямой  найти  наиболее  близкие  точки");
    Construct();
    GivenViews(GroundPastN);
    Text8_15Page1();
}

void NewAxisX1() {
    footOnX1.Line(ThinPen(Black), X1Start, X1End);
    Text8_15Page2();
}

void LineParallelToNewPlane() {
    Select(ThinPen(DarkGreen));
    sheet.Path({front.Stored(O), plan.Stored(O), newFront.Stored(O)});
    sheet.Path({plan.Stored(O), plan.Stored(M), newFront.Stored(M)});
    sheet.Path({front.Stored(N), plan.Stored(N), newFront.Stored(N)});
    Select(ThinPen(DarkBlue));
    newFront.Dots({O}, 2);
    Select(ThickPen(DarkBlue));
    newFront.Line(M, N);
    newFront.Circle(O, RadiusOfSphere);
    sheet.Dots(
        ThinPen(DarkBlue), ColorBrush(White),
        {front.Stored(N), plan.Stored(N), front.Stored(M), plan.Stored(M), newFront.Stored(M), newFront.Stored(N)}, 3);
    Names(newFront, NewFrontNamesOfOA);
}

void NewAxisX2() { footOnX2.Line(ThinPen(Black), X2Start, X2End); }

void LineProjecting() {
    TwoViewLink(ThinPen(DarkGreen), newFront, newPlan, O);
    LineBetweenViews(newFront, N, newPlan, A);
    newFront.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {O}, 2);
    newPlan.Dots({O}, 2);
    newPlan.Dots({A}, 3);
    Select(ColorBrush(White));
    newFront.Dots({N}, 3);
    Select(ThickPen(DarkBlue));
    newPlan.Arc(newPlan.Stored(O), RadiusOfSphere, RadiusOfSphere, newPlan.Stored(ArcStartNewPlan),
                newPlan.Stored(ArcEndNewPlan));
    Names(newPlan, NewPlanNamesOfOA);
}

void NearestPointB2() {
    newPlan.Line(ThickPen(Teal), O, A);
    newPlan.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {O}, 2);
    newPlan.Dots(ThinPen(Red), ColorBrush(Red), {B}, 3);
    newPlan.Dots({A}, 3);
    Names(newPlan, NewPlanNamesOfBA);
}

void PerpendicularFromCentre() {
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    newFront.Path({RightAngleMarkStart, RightAngleMarkCorner, RightAngleMarkEnd});
    newFront.Path(newFront.Stored(A), {{0, 0}, LeaderBend, LeaderEnd});
    newFront.Dots({Midpoint(newFront.Stored(RightAngleMarkStart), newFront.Stored(RightAngleMarkEnd))}, 1);
    newFront.Line(ThickPen(Teal), O, A);
    Select(ColorBrush(DarkBlue));
    newFront.Dots({O}, 2);
    newFront.Dots(ThinPen(Red), ColorBrush(Red), {A}, 3);
    Names(newFront, NewFrontNameOfA);
}

void PointB1() {
    TwoViewLink(ThinPen(DarkGreen), newPlan, newFront, B);
    newPlan.Dots(ThinPen(Red), ColorBrush(Red), {B}, 3);
    newFront.Dots({B}, 3);
    Names(newFront, NewFrontNameOfB);
}

void PointAPlan() {
    TwoViewLink(ThinPen(DarkGreen), newFront, plan, A);
    newFront.Dots(ThinPen(Red), ColorBrush(Red), {A}, 3);
    plan.Dots({A}, 3);
    Names(plan, PlanNameOfA);
}

void PerpendicularPlan() {
    plan.Line(ThickPen(Teal), O, A);
    plan.Dots(ThinPen(Red), ColorBrush(Red), {A}, 3);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {O}, 2);
}

void PointBPlan() {
    TwoViewLink(ThinPen(DarkGreen), newFront, plan, B);
    plan.Dots(ThinPen(Red), ColorBrush(Red), {B}, 3);
    newFront.Dots({B}, 3);
    Names(plan, PlanNameOfB);
}

void PointAFront() {
    TwoViewLink(ThinPen(DarkGreen), plan, front, A);
    front.Dots(ThinPen(Red), ColorBrush(Red), {A}, 3);
    plan.Dots({A}, 3);
    Names(front, FrontNameOfA);
}

void PerpendicularFront() {
    front.Line(ThickPen(Teal), O, A);
    front.Dots(ThinPen(Red), ColorBrush(Red), {A}, 3);
    front.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {O}, 2);
}

void PointBFront() {
    TwoViewLink(ThinPen(DarkGreen), plan, front, B);
    front.Dots(ThinPen(Red), ColorBrush(Red), {B}, 3);
    plan.Dots({B}, 3);
    Names(front, FrontNameOfB);
}

void Answer() {
    ClearScreen();
    GivenViews(GroundPastNInAnswer);
    Select(ThinPen(Teal));
    front.Line(O, A);
    plan.Line(O, A);
    sheet.Dots(ThinPen(Red), ColorBrush(Red), {front.Stored(B), plan.Stored(B), front.Stored(A), plan.Stored(A)}, 3);
    Names(plan, PlanNameOfA);
    Names(plan, PlanNameOfBInAnswer);
    Names(front, FrontNameOfA);
    Names(front, FrontNameOfB);
    Text8_15Page1();
}

const StepRoutine Steps[] = {
    GivenSphereAndLine,
    NewAxisX1,
    LineParallelToNewPlane,
    NewAxisX2,
    LineProjecting,
    NearestPointB2,
    PerpendicularFromCentre,
    PointB1,
    PointAPlan,
    PerpendicularPlan,
    PointBPlan,
    PointAFront,
    PerpendicularFront,
    PointBFront,
    Answer,
};

}  // namespace

void Illustration8_15() { RunStep(Steps); }

// ------------------------------------------------------------ text pages
namespace {


const TextLine Page1Title[] = {{330, 20, "Задача:"}};
const TextLine Page1Lines[] = {
    {395, 20, "даны  сфера  и  прямая.  Найти  на  сфере  и"},
    {335, 40, "на  прямой  две  ближайшие  друг  к  другу  точки."},
};
const PageDescription Page1 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .setsTextFontHeight = true,
                               .heading = Page1Title,
                               .headingColour = NavyText};
MORLIN_PAGE("8.15", Page1);

const TextLine Page2Title[] = {{360, 70, "Решение:"}};
// clang-format off
const TextLine Page2Lines[] = {
    {445, 70, "искомые  точки  лежат  на  перпендикуляре,"},
    {365, 90, "опущенном  из  центра  сферы  на  прямую."},
    {380, 110, "Заменой  плоскостей  проекций  прямую"},
    {365, 130, "переводят  в  проецирующее  положение."},
    {380, 150, "Остальное  ясно  из  построения."},
};
// clang-format on
const PageDescription Page2 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .setsTextFontHeight = true,
                               .heading = Page2Title,
                               .headingColour = NavyText};
MORLIN_PAGE("8.15", Page2);

}  // namespace

void Text8_15Page1() { PrintPage(Page1); }

void Text8_15Page2() {
    if (!PrintPage(Page2)) return;
    Select(ThinPen(DarkBlue));
    sheet.Line(Pt{330, 65}, WindowEdge::Right);
}
