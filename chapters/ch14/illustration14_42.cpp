// 14.42: the horizontal projection of a line a from its frontal projection
// and its projection on Pi4, which replaces the frontal plane.  The change
// keeps the heights: A and B marked on a'' stand on the projection on Pi4 at
// their heights from X1, and the link lines back meet the link lines from
// A'' and B'' in A' and B'.
#include "chapters/ch14/ch14_38.h"

#include "kit/space.h"
#include "chapters/ch14/frame.h"
#include "kit/drawing.h"

namespace {

// ------------------------------------------------------------- givens
// The design y the given points' heights (up) and depths (down) are
// measured from, the x they are laid out from, and the design units of a
// unit of the construction.
constexpr double GroundY = 180, LeftX = 100, Unit = 2;
// In units of the construction: a'' from the axis X at LeftX to its end;
// X1 from its start (right of a'''s end and below the axis) to its end;
// a's projection on Pi4 from its start to its end.
constexpr Pt AFrontRun = {100, -70};
constexpr Pt X1StartFromAEnd = {30, 7.5};
constexpr Pt X1Run = {40, 170}, Pi4StartFromX1 = {20, 20}, Pi4Run = {55, 90};
// A'' and B'' on a'': the share of a'' each lies from its end.
constexpr double ShareOfA = 0.8, ShareOfB = 0.4;
// The feet of A's and B's links on X1, as shares of X1 from its start; the
// projection on Pi4 drawn this far (in x, in units) beyond A on Pi4; a'
// drawn a fifth of AB beyond A' and B'.
constexpr double AFootOnX1Share = 0.05, BFootOnX1Share = 0.85, Pi4BeyondA = 5, APlanOverhang = 0.2;
// The axis X from the design x 20 to this far (in units) right of a'''s end.
constexpr double AxisXFrom = 20, AxisXBeyondA = 25;
// The ticks that mark each height over the axis X equal to its copy laid
// off from X1, about the heights' middles: one for A, two for B.
constexpr TickStroke AHeightTick = {-6, -16, 6, -12}, BHeightTicks[] = {{-6, -37, 6, -33}, {-6, -42, 6, -38}};
constexpr TickStroke ACopyTick = {-3, -6, 3, 6}, BCopyTicks[] = {{-3, -6, 3, 6}, {2, -7, 8, 5}};


// a'' (from the axis X to LineFrontEnd), the axis X1, a's projection on Pi4;
// A and B; their link lines' feet on X1, the ends of their heights laid off
// from X1 and A, B on Pi4, found on the projection at those heights; the far
// end of the projection on Pi4; the ends of a'; the heights' midpoints, where
// they are ticked; the feet of A'' and B'' on the axis X; the axis X's ends.
// clang-format off
enum : int { LineFrontStart, LineFrontEnd, X1Start, X1End, LinePi4Start, LinePi4End, A, B, AFootOnX1, BFootOnX1,
             AHeight, BHeight, APi4, BPi4, LinePi4Far, LinePlanStart, LinePlanEnd, AHeightMid, BHeightMid, AFootOnX, BFootOnX,
             AxisXStart, AxisXEnd, PointCount };
// clang-format on

PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan);
const View front(DesignUnits, P, Projection::Front);

// X1 and a's projection on Pi4, in the plan.
double X1Slope() { return plan.Slope(X1Start, X1End); }
double Pi4Slope() { return plan.Slope(LinePi4Start, LinePi4End); }


// clang-format off
const SetLine Page1[] = {
    {450, 10, BlackText, {{RunFont::Body, 0, "Задача:", 0, GivenBlue},
                          WithinBlanks(RunFont::Body, " Даны  фронтальная  проекция")}},
    {457, 30, BlackText, {{RunFont::Body, 0, "прямой  и  её  дополнительная  проек-"}}},
    {457, 50, BlackText, {{RunFont::Body, 0, "ция.  Найти  горизонтальную  проекцию."}}},
};
// clang-format on

// clang-format off
const SetLine Page2[] = {
    {480, 85, BlackText, {{RunFont::Body, 0, "Отметим  на  фронтальной  проекции"}}},
    {460, 105, BlackText, {{RunFont::Body, 0, "прямой  две  точки  "}, WithinBlanks(RunFont::Italic, "A''"),
                           {RunFont::Body, 1, ",  "}, WithinBlanks(RunFont::Italic, "B''"),
                           WithinBlanks(RunFont::Body, "  и  учтём,")}},
    {460, 125, BlackText, {{RunFont::Body, 0, "что  при  замене  фронтальной  плоско-"}}},
    {460, 145, BlackText, {{RunFont::Body, 0, "сти  проекций  сохраняется  координата"},
                           WithinBlanks(RunFont::Italic, "  z.")}},
    {480, 165, BlackText, {{RunFont::Body, 0, "Горизонтальную  проекцию  прямой"}}},
    {460, 185, BlackText, {{RunFont::Body, 0, "находим  по  линиям  связи."}}},
};
// clang-format on

// The statement ends in its separator, drawn to the window's edge.
const PageDescription Page1Text = ProblemPage(Page1, {.rule = StatementRule(450, 77)});
MORLIN_PAGE("14.42", Page1Text);

const PageDescription Page2Text = ProblemPage(Page2);
MORLIN_PAGE("14.42", Page2Text);

// --------------------------------------------------------- construction
// Every point from the givens, in the order the steps show them.
void Construct() {
    front.Set(LineFrontStart, LeftX, GroundY);
    front.Set(LineFrontEnd, P[LineFrontStart].x + AFrontRun.x * Unit, P[LineFrontStart].z + AFrontRun.y * Unit);
    plan.Set(X1Start, P[LineFrontEnd].x + X1StartFromAEnd.x * Unit, P[LineFrontStart].z + X1StartFromAEnd.y * Unit);
    plan.Set(X1End, P[X1Start].x + X1Run.x * Unit, P[X1Start].y + X1Run.y * Unit);
    plan.Set(LinePi4Start, P[X1Start].x + Pi4StartFromX1.x * Unit, P[X1Start].y + Pi4StartFromX1.y * Unit);
    plan.Set(LinePi4End, P[LinePi4Start].x + Pi4Run.x * Unit, P[LinePi4Start].y + Pi4Run.y * Unit);
    // A'' and B'' on a'', their feet on the axis X.
    front.PointAt(A, LineFrontStart, LineFrontEnd, 1 - ShareOfA);
    front.PointAt(B, LineFrontStart, LineFrontEnd, 1 - ShareOfB);
    P[AFootOnX] = {P[A].x, 0, P[LineFrontStart].z};
    P[BFootOnX] = {P[B].x, 0, P[LineFrontStart].z};
    P[AxisXStart] = {AxisXFrom, 0, P[LineFrontStart].z};
    P[AxisXEnd] = {P[LineFrontEnd].x + AxisXBeyondA * Unit, 0, P[LineFrontStart].z};
    // Their heights over the axis X laid off from X1, the midpoints ticked.
    const double x1Slope = X1Slope(), pi4Slope = Pi4Slope();
    plan.PointAt(AFootOnX1, X1Start, X1End, AFootOnX1Share);
    plan.PointAt(BFootOnX1, X1Start, X1End, BFootOnX1Share);
    plan.PointAlong(AHeight, AFootOnX1, -1 / x1Slope, P[LineFrontStart].z - P[A].z, LargerX);
    plan.PointAlong(BHeight, BFootOnX1, -1 / x1Slope, P[LineFrontStart].z - P[B].z, LargerX);
    plan.Midpoint(AHeightMid, AFootOnX1, AHeight);
    plan.Midpoint(BHeightMid, BFootOnX1, BHeight);
    // A and B on Pi4, on the projection at those heights; back in the plan
    // on the links from the front.
    plan.Meet(APi4, AHeight, x1Slope, LinePi4Start, pi4Slope);
    plan.Meet(BPi4, BHeight, x1Slope, LinePi4Start, pi4Slope);
    plan.PointAtX(LinePi4Far, APi4, pi4Slope, P[APi4].x - Pi4BeyondA * Unit);
    plan.PointAtX(A, APi4, -1 / x1Slope, P[A].x);
    plan.PointAtX(B, BPi4, -1 / x1Slope, P[B].x);
    plan.PointAt(LinePlanStart, A, B, -APlanOverhang);
    plan.PointAt(LinePlanEnd, B, A, -APlanOverhang);
}

// ---------------------------------------------------------------- steps
// The labels of the points, in the order the steps set them.
const LabelInView GivenNames[] = {{&front, {LineFrontEnd, -48, 5, "a''"}}, {&plan, {LinePi4Start, 48, 50, "a''"}}};
const LabelInView AxesNames[] = {{&front, {AxisXStart, 5, -21, "X"}}, {&plan, {X1End, 7, -20, "X"}}};
const LabelInView X1Index[] = {{&plan, {X1End, 22, -10, "1"}}};
const LabelInView PointsABNames[] = {{&front, {A, -6, -25, "A''"}}, {&front, {B, -6, -25, "B''"}}};
const LabelInView ImagesOnPi4Names[] = {{&plan, {APi4, 10, -15, "A''"}}, {&plan, {BPi4, 10, -15, "B''"}}};
const LabelInView PlansOfABNames[] = {{&plan, {A, -25, -7, "A'"}}, {&plan, {B, -25, -7, "B'"}}};
const LabelInView PlanOfANames[] = {{&plan, {A, 40, 50, "a'"}}};

void Given() {
    SetCaption("    14.42  Построить  горизонтальную  проекцию  прямой");
    Construct();
    front.Line(ThinPen(Black), AxisXStart, AxisXEnd);
    plan.Line(ThinPen(Black), X1Start, X1End);
    front.Line(ThickPen(DarkBlue), LineFrontStart, LineFrontEnd);
    plan.Line(ThickPen(DarkBlue), LinePi4Start, LinePi4End);
    plan.LabelBar(LinePi4Start, 48, 66, 50);
    SelectTextColour(BlackText);
    LabelsInViews(21, Times, Italic, GivenNames);
    LabelsInViews(20, Times, Regular, AxesNames);
    LabelsInViews(15, Times, Regular, X1Index);
    Text14_42Page1();
}

void PointsAB() {
    front.Dots(ThinPen(Red), ColorBrush(Red), {A, B});
    LabelsInViews(20, Times, Italic, PointsABNames);
    Text14_42Page2();
}

void LinksFromFront() {
    front.Line(ThickPen(Green), A, AFootOnX);
    front.Line(ThickPen(Green), B, BFootOnX);
    front.Dots(ThinPen(Red), ColorBrush(Red), {A, B});
}

void HeightsFromX1() {
    // The heights of A and B over the axis X, laid off from X1.
    plan.Line(ThickPen(Green), AFootOnX1, AHeight);
    plan.Line(ThickPen(Green), BFootOnX1, BHeight);
    Select(ThinPen(Black));
    front.Tick(AFootOnX, AHeightTick);
    for (const TickStroke& t : BHeightTicks) front.Tick(BFootOnX, t);
    plan.Tick(AHeightMid, ACopyTick);
    for (const TickStroke& t : BCopyTicks) plan.Tick(BHeightMid, t);
    plan.Dots(ThinPen(Red), ColorBrush(White), {AHeight, BHeight});
}

void ImagesOnPi4() {
    plan.Line(ThickPen(DarkBlue), LinePi4Start, LinePi4Far);
    plan.Line(EmeraldPen, AHeight, APi4);
    plan.Line(EmeraldPen, BHeight, BPi4);
    plan.Dots(ThinPen(Red), NoBrush, {AHeight, BHeight});
    plan.Dots(ThinPen(Red), ColorBrush(Red), {APi4, BPi4});
    plan.LabelBar(APi4, 10, 28, -15);
    plan.LabelBar(BPi4, 10, 28, -15);
    LabelsInViews(20, Times, Italic, ImagesOnPi4Names);
}

void PlansOfAB() {
    // Down from the image on Pi4 to the plan and on up to the axis X, where
    // the link line from the front ends: both views scale alike.
    plan.Path(ThinPen(Green), {plan.Stored(APi4), plan.Stored(A), front.Stored(AFootOnX)});
    plan.Path(ThinPen(Green), {plan.Stored(BPi4), plan.Stored(B), front.Stored(BFootOnX)});
    plan.Dots(ThinPen(Red), NoBrush, {APi4, BPi4, A, B});
    LabelsInViews(20, Times, Italic, PlansOfABNames);
}

void PlanOfA() {
    plan.Line(ThickPen(DarkBlue), LinePlanStart, LinePlanEnd);
    plan.Dots(ThinPen(Red), NoBrush, {A, B});
    LabelsInViews(21, Times, Italic, PlanOfANames);
}

const StepRoutine Steps[] = {Given, PointsAB, LinksFromFront, HeightsFromX1, ImagesOnPi4, PlansOfAB, PlanOfA};

}  // namespace

void Text14_42Page1() { PrintPage(Page1Text); }
void Text14_42Page2() { PrintPage(Page2Text); }

void Illustration14_42() { RunStep(Steps); }
