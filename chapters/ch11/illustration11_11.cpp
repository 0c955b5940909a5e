// Illustration 11.11: a pyramid restored from its development.  A square
// standing on a corner is the complete development; joining the vertex A
// with the midpoints F and E of the opposite sides, and E with F, cuts it
// into the four faces of a triangular pyramid whose base CEF lies in the
// horizontal plane and whose edge AC stands vertical over C.
#include "chapters/ch11/ch11.h"
#include "chapters/ch11/frame.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>
#include <span>

namespace {

// ------------------------------------------------------------------ givens
// The projection axis at AxisY, drawn to AxisRight; the square of the
// development by its half diagonal, its left corner A SquareLeft across and
// its top corner B SquareBelowAxis below the axis.
constexpr double AxisY = 220, AxisRight = 380;
constexpr double HalfDiagonal = 130, SquareLeft = 50, SquareBelowAxis = 40;
// The strokes that mark AB and the front view of AC equal, by their halves
// (the second along the front of AC's tilt in the figure); the dot of the
// right-angle mark at B half a unit right of its ends' middle; the
// right-angle mark at C'' between the axis and AC'': its side and its dot.
constexpr Pt EqualStrokeOnAB = {8, 0}, EqualStrokeOnAC = {8, -2};
constexpr Pt RightAngleDotAtB = {0.5, 0};
constexpr double SignAtCSide = 13;
constexpr Pt SignAtCDot = {-6, -6.5};

// ------------------------------------------------------------------ points
// The square ABCD of the development standing on its corner A, the
// midpoints F and E of the sides BC and CD, all in the horizontal plane
// (the development laid in it) at the axis's height; the pyramid's apex,
// which stands over C a side of the square high.
enum : int { A, B, C, D, F, E, Apex, PointCount };
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);

// The names: the development's corners and midpoints; the plan of the
// pyramid's base; the front of the base and of the apex, with the plan the
// apex shares with C.
const TableLabel DevelopmentNames[] = {{A, -17, -10, "A"}, {B, -6, -21, "B"}, {C, 8, -10, "C"},
                                       {D, -10, 3, "D"},   {F, 10, -12, "F"}, {E, 8, 0, "E"}};
const TableLabel BasePlanNames[] = {{C, 8, -10, "C'"}, {F, 10, -12, "F'"}, {E, 8, 0, "E'"}};
const TableLabel BaseFrontNames[] = {{C, 8, 2, "C''"}, {F, -25, 2, "F'' = E''"}};
const TableLabel ApexFrontName[] = {{Apex, 10, -10, "A''"}};
const TableLabel ApexPlanName[] = {{Apex, 8, -10, "C' = A'"}};
void Names(const View& in, std::span<const TableLabel> names) { in.Labels(20, Times, Italic, names); }

// ------------------------------------------------------------ construction
// The square from its corner A; F and E, the midpoints of BC and CD; the
// apex over C, AC standing upright: its front view is a side of the square.
void Construct() {
    const Pt a = {SquareLeft, AxisY + SquareBelowAxis + HalfDiagonal};
    plan.Set(A, a);
    plan.Set(B, a + Pt{HalfDiagonal, -HalfDiagonal});
    plan.Set(C, a + Pt{2 * HalfDiagonal, 0});
    plan.Set(D, a + Pt{HalfDiagonal, HalfDiagonal});
    plan.Midpoint(F, B, C);
    plan.Midpoint(E, C, D);
    for (int i : {A, B, C, D, F, E}) P[i].z = AxisY;
    P[Apex] = {P[C].x, P[C].y, AxisY - Distance(plan.Stored(A), plan.Stored(B))};
}

// -------------------------------------------------------------------- steps
void Given() {
    Construct();
    SetCaption("    11.11  Восстановить  пирамиду  по  её  развёртке");
    Select(ThickPen(DarkBlue));
    Select(LavenderGreyBrush);
    plan.Polygon({A, B, C, D});
    Text11_11Page1();
}

void AxisAndVertices() {
    plan.ProjectionAxis(AxisY, AxisRight);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {A, B, C, D}, 2);
    SelectTextColour(BlackText);
    Names(plan, std::span(DevelopmentNames).first(4));
}

void LateralEdges() {
    Select(DashDotDotPen(Black));
    plan.Line(A, F);
    plan.Line(A, E);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {F, E, A}, 2);
    Names(plan, std::span(DevelopmentNames).last(2));
    Text11_11Page2();
}

void SideEF() {
    plan.Line(DashDotDotPen(Black), F, E);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {F, E}, 2);
}

void PlanOfBase() {
    plan.Path(ThickPen(White), {B, C, D});
    Select(ThickPen(DarkBlue));
    plan.Line(B, F);
    plan.Line(D, E);
    Select(ThickPen(Teal));
    Select(ColorBrush(White));
    plan.Polygon({F, C, E});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {B, C, D, F, E}, 2);
    Names(plan, BasePlanNames);
}

void FrontOfBase() {
    front.Line(ThickPen(White), F, C);
    LineBetweenViews(EmeraldPen, plan, F, front, F);
    LineBetweenViews(plan, C, front, C);
    front.Line(ThickPen(Teal), F, C);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {C, F}, 2);
    front.Dots({C, F}, 2);
    Names(front, BaseFrontNames);
}

void FrontOfEdgeAC() {
    front.Line(ThickPen(Teal), C, Apex);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {C, Apex}, 2);
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    // The strokes that mark AB and the front view of AC equal.
    const Pt ab = Midpoint(plan.Stored(A), plan.Stored(B)), ac = Midpoint(front.Stored(C), front.Stored(Apex));
    plan.Line(ab - EqualStrokeOnAB, ab + EqualStrokeOnAB);
    front.Line(ac - EqualStrokeOnAC, ac + EqualStrokeOnAC);
    // The right-angle mark at B: its two ends, its corner and its dot.
    const Pt b = plan.Stored(B);
    const Pt markEnd1 = OnMarkCircle(b, 1, true, MarkRadius);
    const Pt markEnd2 = OnMarkCircle(b, -1, false, MarkRadius);
    const Pt markCorner = OnMarkCircle(markEnd2, 1, true, MarkRadius);
    plan.Path({markEnd1, markCorner, markEnd2});
    plan.Dots({Midpoint(markEnd1, markEnd2) + RightAngleDotAtB}, 2);
    // The right-angle mark at C'' between the axis and the front view of AC.
    const Pt c = front.Stored(C);
    front.Path({c + Pt{-SignAtCSide, 0}, c + Pt{-SignAtCSide, -SignAtCSide}, c + Pt{0, -SignAtCSide}});
    front.Dots({c + SignAtCDot}, 2);
    Names(front, ApexFrontName);
    Names(plan, ApexPlanName);
}

void FrontOfEdgeAF() {
    front.Line(ThickPen(Teal), F, Apex);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {F, Apex}, 2);
}

void ProjectionLinesRemoved() {
    // The projection lines go; the front name that the line from F
    // crossed is written again over itself.
    Select(ThinPen(White));
    LineBetweenViews(plan, F, front, F);
    LineBetweenViews(plan, C, front, C);
    Names(front, BaseFrontNames);
}

const StepRoutine Steps[] = {Given,         AxisAndVertices, LateralEdges,          SideEF, PlanOfBase, FrontOfBase,
                             FrontOfEdgeAC, FrontOfEdgeAF,   ProjectionLinesRemoved};

}  // namespace

void Illustration11_11() { RunStep(Steps); }

namespace {

const TextLine Page1Heading[] = {{425, 110, "Задача:"}};
const TextLine Page1Lines[] = {
    {490, 110, "Данный квадрат – совмещённая с  го-"},
    {430, 133, "ризонтальной плоскостью полная развёртка"},
    {430, 156, "пирамиды. Построить проекции пирамиды."},
};
const PageDescription Page1 = {.height = Body11,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .setsTextFontHeight = true,
                               .heading = Page1Heading,
                               .headingColour = BlueText,
                               .rule = {430, 183, ThinPen(DarkBlue)}};
MORLIN_PAGE("11.11", Page1);

const TextLine Page2Lines[] = {
    {452, 192, "Соединив произвольную вершину квадра-"},
    {430, 215, "та с серединами противолежащих сторон,"},
    {430, 238, "получим на развёртке боковые рёбра AE"},
    {430, 261, "и AF пирамиды."},
    {452, 284, "Соединив E и F, получим боковые грани"},
    {430, 307, "и горизонтальную проекцию основания —"},
    {430, 330, "треугольник C'E'F'."},
    {452, 353, "Фронтальная проекция ребра AC равна"},
    {430, 376, "стороне квадрата и перпендикулярна"},
    {430, 399, "C''E'', так как развёртка сохраняет"},
    {430, 422, "углы."},
};
const PageDescription Page2 = {.height = Body11, .colour = BlackText, .lines = Page2Lines, .setsTextFontHeight = true};
MORLIN_PAGE("11.11", Page2);

}  // namespace

void Text11_11Page1() { PrintPage(Page1); }

void Text11_11Page2() { PrintPage(Page2); }
