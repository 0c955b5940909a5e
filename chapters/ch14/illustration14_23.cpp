// Illustration 14.23: the horizontal projection of the equilateral triangle
// ABC from its frontal projection with |A''B''| = |A''C''|.  The plane is
// perpendicular to П1; rotated about the axis i ⊥ П1 through A until it is
// parallel to П2, the triangle shows in true size (60° at A''), and the
// rotation back along the circle about A' gives B' = C'.  Points in design
// units, scaled when drawn.
#include "chapters/ch14/ch14_18.h"
#include "chapters/ch14/frame.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <algorithm>
#include <cmath>

namespace equilateral_plan_by_turning {
PointTable<PointCount> P;
}  // namespace equilateral_plan_by_turning
using namespace equilateral_plan_by_turning;

namespace {

// The design y the given points' heights (up) and depths (down) are
// measured from.
constexpr double GroundY = 230;
constexpr double Unit = 3.5;  // design units per unit of the construction

// In units: A (its x from the window's left edge, above the ground, below
// it in the plan); B'' and C'' on one upright to the right of A'', as far
// above and below it.
constexpr double AX = 35, ARise = 20, ADepth = 85, BRight = 30, BCHalf = 35;
// The arrowheads of this length, the one on the arc back at this angle about A'; the
// radius of the arc that marks the angle at A''.
constexpr double ArcArrowDegrees = 30, ArrowLength = 12, AngleMarkRadius = 30;
// The arrowheads on the paths PathArrowShare of the way from B'' to B̄'',
// PathArrowRest the rest of it.
constexpr double PathArrowShare = 0.6, PathArrowRest = 0.4;

const View plan(DesignUnits, P, Projection::Plan);    // X, Y: the horizontal view
const View front(DesignUnits, P, Projection::Front);  // X, Z: the frontal view

constexpr Brush FaceBrush = PaleLavenderBrush;
constexpr Pen PathPen = ThinPen(Red);      // the paths of the rotation
constexpr Pen TurnedPen = ThickPen(Teal);  // the rotated triangle

// The line from A'' at 30 degrees below the level: half the turned angle.
double Rise30() { return -std::tan(Pi / 6); }
// R, the side of the triangle: |A''B̄''|.
double R() { return P[TurnedB].x - P[A].x; }

// clang-format off
const SetLine Page1Runs[] = {
    {460, 10, GivenBlue, {{RunFont::Body, 0, "Задача:"},
                          WithinBlanks(RunFont::Body, " Достроить горизонтальную про-", 0, BlackText)}},
    {470, 30, BlackText, {{RunFont::Body, 0, "екцию  равностороннего  треугольника"}}},
    {472, 50, GivenBlue, {{RunFont::Italic, 0, "ABC"}, {RunFont::Body, 1, ",  если", 0, BlackText},
                          WithinBlanks(RunFont::Italic, " |A''B''|  =  |A''C''|.")}},
};
// clang-format on
const PageDescription Page1 = ProblemPage(Page1Runs, {.rule = StatementRule(460, 75), .runStyle = Ch14Runs});
MORLIN_PAGE("14.23", Page1);

// clang-format off
const SetLine Page2Runs[] = {
    {480, 80, BlackText, {{RunFont::Body, 0, "Так как"},
                          WithinBlanks(RunFont::Italic, " |A''B''|  =  |A''C''|"),
                          {RunFont::Body, 1, ",  то  плос-"}}},
    {460, 100, BlackText, {{RunFont::Body, 0, "кость треугольника перпендикулярна"},
                           WithinBlanks(RunFont::Symbol, " P", -2), {RunFont::SymbolLetter, 1, "1", 10}}},
    {460, 120, BlackText, {{RunFont::Body, 0, "и"}, WithinBlanks(RunFont::Italic, " |B''C''|  =  |BC|.")}},
};
// clang-format on
const PageDescription Page2 = ProblemPage(Page2Runs, {.runStyle = Ch14Runs});
MORLIN_PAGE("14.23", Page2);

// clang-format off
const SetLine Page3Runs[] = {
    {460, 145, BlackText, {{RunFont::Body, 0, "1) выбираем ось вращения"}, WithinBlanks(RunFont::Italic, " i"),
                           WithinBlanks(RunFont::Symbol, " ^ P", -2), {RunFont::SymbolLetter, 1, "1", PlaneIndexDropClose},
                           {RunFont::Italic, 1, ", A"}, WithinBlanks(RunFont::Symbol, " О", -2),
                           WithinBlanks(RunFont::Italic, " i")}},
};
// clang-format on
const PageDescription Page3 = ProblemPage(Page3Runs, {.runStyle = Ch14Runs});
MORLIN_PAGE("14.23", Page3);

// clang-format off
const SetLine Page4Runs[] = {
    {460, 170, BlackText, {{RunFont::Body, 0, "2) поворачиваем"}, WithinBlanks(RunFont::Symbol, " D", -2),
                           {RunFont::Italic, 1, "ABC"}, WithinBlanks(RunFont::Body, " вокруг оси"),
                           WithinBlanks(RunFont::Italic, " i"), WithinBlanks(RunFont::Body, " до")}},
    {480, 190, BlackText, {{RunFont::Body, 0, "положения, параллельного "}, WithinBlanks(RunFont::Symbol, "P", -2),
                           {RunFont::SymbolLetter, 1, "2", PlaneIndexDropClose}, {RunFont::Body, 1, ", полу-"}}},
    {480, 210, BlackText, {{RunFont::Body, 0, "чая его натуральную величину"}}},
};
// clang-format on
const PageDescription Page4 = ProblemPage(Page4Runs, {.runStyle = Ch14Runs});
MORLIN_PAGE("14.23", Page4);

// clang-format off
const SetLine Page5Runs[] = {
    {460, 235, BlackText, {{RunFont::Body, 0, "3) возвращая треугольник в исходное по-"}}},
    {480, 255, BlackText, {{RunFont::Body, 0, "ложение,  находим  его  горизонталь-"}}},
    {480, 275, BlackText, {{RunFont::Body, 0, "ную проекцию."}}},
    {460, 305, GivenBlue, {{RunFont::Body, 0, "Решений  –  два  варианта"}}},
};
// clang-format on
const PageDescription Page5 = ProblemPage(Page5Runs, {.runStyle = Ch14Runs, .colourAfter = GivenBlue});
MORLIN_PAGE("14.23", Page5);

// -------------------------------------------------------------- construction
// A'', B'' and C'' given, A' below A''.  Turned about i through A until
// parallel to Π2, B and C reach B̄'' and C̄'' on their levels where the
// lines at 30 degrees from A'' meet them; back on the circle of radius R
// about A', B' = C' lies on the link of B''.
void Construct() {
    P[A] = Pt3{AX * Unit, GroundY + ADepth * Unit, GroundY - ARise * Unit};
    P[B] = Pt3{P[A].x + BRight * Unit, 0, P[A].z - BCHalf * Unit};  // B' found below
    P[C] = Pt3{P[B].x, 0, P[A].z + BCHalf * Unit};
    front.Midpoint(MidAB, A, B);
    front.Midpoint(MidAC, A, C);
    // B̄ and C̄ on their levels, where the lines at 30 degrees from A'' meet
    // them; B̄' = C̄' level with A'.
    const double turnedX = Meet(front.Stored(A), Rise30(), front.Stored(B), 0).x;
    P[TurnedB] = Pt3{turnedX, P[A].y, P[B].z};
    P[TurnedC] = Pt3{turnedX, P[A].y, P[C].z};
    // The arrowheads on the paths three fifths of the way to B̄'' and C̄''.
    const double arrowX = PathArrowRest * P[B].x + PathArrowShare * turnedX;
    P[PathArrowB] = Pt3{arrowX, 0, P[B].z};
    P[PathArrowC] = Pt3{arrowX, 0, P[C].z};
    const double r = R();
    P[B].y = P[C].y = CircleAtX(plan.Stored(A), r, P[B].x).a.y;  // on the circle of radius R about A'
    // The arrowhead on the arc back, ArcArrowDegrees up from the level about A'.
    plan.Set(ArcArrowBack, PointOnEllipse(plan.Stored(A), r, -r, ArcArrowDegrees));
    plan.Set(ArcArrowTip, CircleMeetsCircle(plan.Stored(ArcArrowBack), ArrowLength, plan.Stored(A), r).a);
}

// -------------------------------------------------------------------- steps

// A label of a rotated position with its bars (offsets from the label's
// own place) along its top edge.
void LabelWithBars(Pt p, double dx, double dy, const char* text, std::initializer_list<Pt> bars) {
    plan.Labels(20, Times, Italic, {{p, dx, dy, text}});
    Select(ThinPen(Black));
    for (const Pt& b : bars) plan.LabelBar(p, dx + b.x, dx + b.y, dy);
}

// The labels of the points, in the order the steps set them.
const LabelInView GivenNames[] = {{&front, {A, -25, -10, "A''"}},
                                  {&front, {B, 5, -22, "B''"}},
                                  {&front, {C, 5, 2, "C''"}},
                                  {&plan, {A, -24, -10, "A'"}}};
const LabelInView AxisINames[] = {{&front, {A, -63, -10, "i'' ="}}, {&plan, {A, -54, -10, "i' ="}}};
const LabelInView TriangleTurnedNames[] = {{&front, {A, 36, -10, "60"}}};

void Given() {
    Construct();
    SetCaption("    14.23  Достроить  проекцию  равностороннего  треугольника");
    Select(FigurePen);
    Select(FaceBrush);
    front.Polygon({A, B, C});
    TwoViewLink(ThickLinkPen, front, plan, A);
    Select(TickPen);
    front.Tick(MidAB, -7, 0, 7, 0);
    front.Tick(MidAC, -7, 0, 7, 0);
    front.Dots(PointPen, ColorBrush(White), {A, B, C});
    plan.Dots(PointPen, ColorBrush(White), {A});
    SelectTextColour(BlackText);
    LabelsInViews(20, Times, Italic, GivenNames);
    Text14_23Page1();
}

void Idea() { Text14_23Page2(); }

void AxisI() {
    TwoViewLink(ThickPen(White), front, plan, A);
    TwoViewLink(AxisPen, front, plan, A);
    front.Dots(PointPen, ColorBrush(White), {A});
    plan.Dots(PointPen, ColorBrush(White), {A});
    LabelsInViews(20, Times, Italic, AxisINames);
    Text14_23Page3();
}

void TriangleTurned() {
    const double rise30 = Rise30();
    Select(PathPen);
    Select(ColorBrush(Red));
    front.Line(PathPen, B, TurnedB);
    front.Line(PathPen, C, TurnedC);
    front.ArrowHead(front.Stored(PathArrowB), 0.01, ArrowLength, View::BackTowardsSmallerX, View::WholeHead);
    front.ArrowHead(front.Stored(PathArrowC), 0.01, ArrowLength, View::BackTowardsSmallerX, View::WholeHead);
    front.Path(TurnedPen, {A, TurnedB, TurnedC, A});
    front.Dots(PointPen, ColorBrush(White), {A, B, C, TurnedB, TurnedC});
    front.Arc(ThinPen(Black), front.Stored(A), AngleMarkRadius, -rise30, rise30, FirstToFirst);
    LabelsInViews(20, Times, Regular, TriangleTurnedNames);
    front.Circle(Pt{P[A].x + 58, P[A].z - 6}, 3);
    LabelWithBars(front.Stored(TurnedB), 6, -22, "B''", {{0, 18}});
    LabelWithBars(front.Stored(TurnedC), 6, 2, "C''", {{0, 18}});
    Text14_23Page4();
}

void TurnedPlan() {
    plan.Line(TurnedPen, A, TurnedB);
    LineBetweenViews(ThickLinkPen, front, TurnedC, plan, TurnedB);
    plan.Dots(PointPen, ColorBrush(White), {A, TurnedB});
    front.Dots(PointPen, ColorBrush(White), {TurnedC});
    LabelWithBars(plan.Stored(TurnedB), 10, -10, "B' = C'", {{0, 15}, {36, 51}});
}

const TableLabel PlansOfBCPlanNames[] = {{B, 9, -19, "B' = C'"}};
void PlansOfBC() {
    Select(PathPen);
    plan.Arc(plan.Stored(A), R(), R(), plan.Stored(TurnedB), plan.Stored(B), BoxCut::AtDesignSums);
    Select(ColorBrush(Red));
    plan.ArrowHead(plan.Stored(ArcArrowTip), plan.Slope(ArcArrowBack, ArcArrowTip), ArrowLength,
                   View::BackTowardsLargerX, View::WholeHead);
    plan.Line(FigurePen, A, B);
    LineBetweenViews(ThickLinkPen, front, C, plan, B);
    plan.Dots(PointPen, ColorBrush(White), {A, B, TurnedB});
    front.Dots(PointPen, ColorBrush(White), {C});
    plan.Labels(20, Times, Italic, PlansOfBCPlanNames);
    Text14_23Page5();
}

const StepRoutine Steps[] = {Given, Idea, AxisI, TriangleTurned, TurnedPlan, PlansOfBC};

}  // namespace

void Text14_23Page1() { PrintPage(Page1); }
void Text14_23Page2() { PrintPage(Page2); }
void Text14_23Page3() { PrintPage(Page3); }
void Text14_23Page4() { PrintPage(Page4); }
void Text14_23Page5() { PrintPage(Page5); }

void Illustration14_23() { RunStep(Steps); }
