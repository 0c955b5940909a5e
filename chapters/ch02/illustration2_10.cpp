// Illustration 2.10: constructing the traces of a plane given by a
// rectangle ABCD.  AB is parallel to the axis in both projections, so both
// traces are parallel to the axis; the diagonal AC gives point 1 of the
// horizontal trace and point 2 of the frontal trace;
// the last step (Traces) clears the drawing and shows the result.
#include "browser/card_sketch.h"
#include "chapters/ch02/ch02_part2.h"
#include "kit/drawing.h"
#include "kit/space.h"

namespace {

// The construction in design units (each entry's x in both views, its y in
// the top view, its z in the front view): the corners A, B, C, D of the rectangle (AB and CD
// parallel to the axis) and the points 1 and 2 where the diagonal AC meets
// the horizontal and the frontal plane.
enum : int { A, B, C, D, HTracePoint, FTracePoint, PointCount };
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);
// The axis, and where it ends on the right.
constexpr double AxisY = 240, AxisRight = 410;

// The givens: the corners A, B and C of the rectangle; D completes it.
constexpr Pt3 GivenA = {120, 450, 210}, GivenB = {220, 450, 210}, GivenC = {220, 300, 110};
constexpr Pt3 GivenD = GivenC - (GivenB - GivenA);

// The construction: the points 1 and 2 where the diagonal AC meets the
// horizontal and the frontal plane, each found on the axis in one view and
// carried along its link onto AC in the other.
void Construct() {
    P[A] = GivenA;
    P[B] = GivenB;
    P[C] = GivenC;
    P[D] = GivenD;
    const double acFront = front.Slope(A, C), acPlan = plan.Slope(A, C);
    front.Set(HTracePoint, PointAtY(front.Stored(C), acFront, AxisY));
    plan.PointAtX(HTracePoint, C, acPlan, P[HTracePoint].x);
    plan.Set(FTracePoint, PointAtY(plan.Stored(A), acPlan, AxisY));
    front.PointAtX(FTracePoint, A, acFront, P[FTracePoint].x);
}

// The points' names, once per view: the corners, and the points 1 and 2.
const TableLabel PlanCornerNames[] = {{A, -2, 3, "A'"}, {B, -5, 3, "B'"}, {C, -17, -22, "C'"}, {D, 3, -22, "D'"}};
const TableLabel FrontCornerNames[] = {{A, -3, 3, "A''"}, {B, -5, 3, "B''"}, {C, -19, -22, "C''"}, {D, 3, -22, "D''"}};
constexpr TableLabel PointOneFront = {HTracePoint, -4, -20, "1''"}, PointOnePlan = {HTracePoint, -4, 4, "1'"};
constexpr TableLabel PointTwoPlan = {FTracePoint, 0, 4, "2'"}, PointTwoFront = {FTracePoint, -4, -20, "2''"};
// The traces' names at the window's left: the letter at TraceNameX, its
// index "0" at the index's x of each trace.
constexpr double TraceNameX = 23, HIndexX = 35, FIndexX = 30;

constexpr Pen PlanePen = ThickPen(DarkBlue);
constexpr Pen Diagonal1Pen = ThickPen(Purple);
constexpr Pen Diagonal2Pen = ThickPen(Magenta);
constexpr Pen PointPen = ThinPen(DarkBlue);
constexpr Pen TraceLinkPen = ThinPen(Green);

void DrawRectangles() {
    Select(PlanePen);
    Select(PlaneBrush);
    plan.Rectangle(plan.Stored(A), plan.Stored(C));
    front.Rectangle(front.Stored(A), front.Stored(C));
}

void DrawVertexMarks() {
    plan.Dots(PointPen, ColorBrush(White), {A, B, C, D});
    front.Dots({A, B, C, D});
}

void DrawVertexLabels() {
    SelectTextColour(BlackText);
    plan.Labels(20, Times, Italic, PlanCornerNames);
    front.Labels(20, Times, Italic, FrontCornerNames);
}

// A trace: the level line of the plane from the window's left edge to the
// axis's end, through the point where the diagonal meets it.
void DrawTrace(const View& view, int point) {
    view.Line(PlanePen, Pt{0, view.Stored(point).y}, Pt{AxisRight, view.Stored(point).y});
}
void DrawHorizontalTrace() { DrawTrace(plan, HTracePoint); }
void DrawFrontalTrace() { DrawTrace(front, FTracePoint); }
void LabelHorizontalTrace() {
    plan.Labels(22, Times, Italic, {{Pt{TraceNameX, P[HTracePoint].y}, 0, 3, "h'"}});
    plan.Labels(15, Times, Regular, {{Pt{HIndexX, P[HTracePoint].y}, 0, 13, "0"}});
}
void LabelFrontalTrace() {
    front.Labels(22, Times, Italic, {{Pt{TraceNameX, P[FTracePoint].z}, 0, -27, "f''"}});
    front.Labels(15, Times, Regular, {{Pt{FIndexX, P[FTracePoint].z}, 0, -17, "0"}});
}

void NumberLabel(const View& view, const TableLabel& name) {
    SelectTextColour(BlackText);
    view.Labels(16, Times, Regular, {name});
}

// clang-format off
const TextLine Task[] = {
    {505, 30, "Отсек плоскости имеет вид  прямо-"},
    {440, 50, "угольника на фронтальной плоскости  про-"},
    {441, 70, "екций и на горизонтальной плоскости про-"},
    {440, 90, "екций.  Построить следы плоскости,  инци-"},
    {440, 110, "дентной  данной  плоской  фигуре."},
};
// clang-format on
const TextLine Solution[] = {
    {520, 140, "Сторона AB фигуры является од-"},
    {440, 160, "новременно и фронталью, и горизонталью."},
    {441, 180, "Это значит, что оба искомых следа данной"},
    {440, 200, "плоскости параллельны оси  X  (точка схо-"},
    {440, 220, "да следов несобственная,  т.е.  бесконечно"},
    {440, 240, "удалена)."},
    {460, 260, "Используя диагональ  AC,  находим точ-"},
    {440, 280, "ки  1  и  2  горизонтального  и фронтально-"},
    {440, 300, "го  следов,  что  их  и  определяет."},
};

// The pages: a heading in blue and the lines after it in black, moved 10
// units left above scale 1.5 (the line under the second page's heading
// follows them).
constexpr Banded Shift = Shift15(0, 0, 0, -10, -10);

const TextLine Page1Heading[] = {{440, 30, "Задача:"}};
const PageBlock Page1Runs[] = {{.height = PageBody2, .colour = BlackText, .lines = Task, .shift = Shift}};
const PageDescription Page1 = {.height = PageBody2,
                               .colour = BlueText,
                               .lines = Page1Heading,
                               .shift = Shift,
                               .blocks = Page1Runs,
                               .setsTextFontHeight = true};
MORLIN_PAGE("2.10", Page1);

const TextLine Page2Heading[] = {{440, 140, "Решение:"}};
const PageBlock Page2Runs[] = {{.height = PageBody2, .colour = BlackText, .lines = Solution, .shift = Shift}};
const PageDescription Page2 = {.height = PageBody2,
                               .colour = BlueText,
                               .lines = Page2Heading,
                               .shift = Shift,
                               .blocks = Page2Runs,
                               .setsTextFontHeight = true};
MORLIN_PAGE("2.10", Page2);

}  // namespace

void Text2_10Page1() { PrintPage(Page1); }

void Text2_10Page2() {
    if (!PrintPage(Page2)) return;
    plan.ShiftedWithPage(Shift).Line(ThinPen(DarkBlue), Pt{440, 135}, WindowEdge::Right);
}

// The card: the axis in the thin pen, the two views of the projecting
// plane's rectangle in the thick pen.
void Card2_10() {
    static const CardStroke Sketch[] = {
        {'t', 'L', 2, {14, 635, 247, 635}},
        {'T', 'R', 0, {108, 710, 148, 652}},
        {0, 'R', 0, {108, 623, 148, 583}},
    };
    DrawCard(10, 15, 552, "2.10  Задача:  построить следы", 0, 0, nullptr, Sketch);
}

namespace {

void Given() {
    SetCaption("    2.10  Задача:  построить  следы  плоскости");
    Construct();
    plan.ProjectionAxis(AxisY, AxisRight, AxisPen);
    DrawRectangles();
    DrawVertexMarks();
    DrawVertexLabels();
    Text2_10Page1();
}

void DiagonalMeetsPlanFront() {
    front.Line(Diagonal1Pen, C, HTracePoint);
    front.Dots(PointPen, ColorBrush(White), {C, A});
    front.Dot(HTracePoint, Red);
    NumberLabel(front, PointOneFront);
    Text2_10Page2();
}


void PointOneInPlan() {
    TwoViewLink(TraceLinkPen, front, plan, HTracePoint);
    plan.Line(Diagonal1Pen, C, HTracePoint);
    plan.Dots(PointPen, ColorBrush(White), {C, A});
    plan.Dot(HTracePoint, Red);
    front.Dots({HTracePoint});
    NumberLabel(plan, PointOnePlan);
}

void HorizontalTrace() {
    DrawHorizontalTrace();
    plan.Dot(HTracePoint, Red);
    SelectTextColour(BlackText);
    LabelHorizontalTrace();
}

void DiagonalMeetsFrontInPlan() {
    plan.Line(Diagonal2Pen, FTracePoint, C);
    plan.Dots(PointPen, ColorBrush(White), {C});
    plan.Dot(FTracePoint, Red);
    NumberLabel(plan, PointTwoPlan);
}

void PointTwoInFront() {
    TwoViewLink(TraceLinkPen, front, plan, FTracePoint);
    front.Line(Diagonal2Pen, C, FTracePoint);
    front.Dots(PointPen, ColorBrush(White), {C});
    front.Dot(FTracePoint, Red);
    plan.Dots({FTracePoint});
    NumberLabel(front, PointTwoFront);
}

void FrontalTrace() {
    DrawFrontalTrace();
    front.Dot(FTracePoint, Red);
    SelectTextColour(BlackText);
    LabelFrontalTrace();
}

void Traces() {
    ClearUpToPage(390, 0);
    plan.ProjectionAxis(AxisY, AxisRight, AxisPen);
    DrawRectangles();
    DrawFrontalTrace();
    DrawHorizontalTrace();
    DrawVertexMarks();
    DrawVertexLabels();
    LabelFrontalTrace();
    LabelHorizontalTrace();
}

const StepRoutine Steps[] = {
    Given,           DiagonalMeetsPlanFront, PointOneInPlan, HorizontalTrace, DiagonalMeetsFrontInPlan,
    PointTwoInFront, FrontalTrace,           Traces};

}  // namespace

void Illustration2_10() { RunStep(Steps); }
