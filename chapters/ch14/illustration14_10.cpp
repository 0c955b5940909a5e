// Problem 14.10: a plane tangent to a right circular cone (vertical axis)
// and equally inclined to both planes of projection.  A tangent plane makes
// the base angle α with Π1, so its normal makes 90° − α with both planes and
// its projections are equally long; drawn from the apex S as long as the
// height h, its end N lies R higher and R nearer.  The plane is given by the
// frontal f and the horizontal h through S perpendicular to SN.  Design
// units: a point's plan is (X, Y), its frontal view (X, Z); no axis is
// drawn.
#include "chapters/ch14/ch14_1.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>

namespace {

// ------------------------------------------------------------------ givens
// The design y the given points' heights (up) and depths (down) are
// measured from (the cone's base stands on it); the cone's base radius R,
// the apex S'' by its x and design y, S' (the base's centre) PlanBelow
// below the base's circle touching the ground line.
constexpr double GroundY = 320, BaseRadius = 95, SX = 150, SZ = 110, PlanBelow = 30;
// How the drawing shows them: the radius of the arc α; R's leader in the
// plan, at 45° from S', this far past the base; the dimension R beside S''N''
// (its line and its leaders' reach left of S''); the tick across the axis
// this far below S'' (h = |S''N''|); f and h drawn back from S and ahead
// (f'' short of the normal's length, h' past the base), f' and h'' past
// their ends.
constexpr double AlphaArcRadius = 25, LeaderPastBase = 25, DimensionLeft = 55, DimensionLeadersLeft = 60;
constexpr double AxisTickBelowS = 120;
// The arrowheads' length (on the upright dimension line they take the
// kit's UprightSlope); the right-angle signs at S: their sides and dots.
constexpr double ArrowLength = 9, SignSide = 13, SignDot = 2;
constexpr double FBack = 50, FShortOfNormal = 15, HBack = 80, HPastBase = 20, FPlanPast = 30, HFrontPast = 50;
// The centre lines past the base's circle and outline, the cone's axis from
// a little above S''; R's leader run on level from its bend; the strokes
// that mark the axis's h and S''N'' as equal, the first AxisTickBelowS below
// S''.
constexpr double CentreLinePast = 10, AxisAboveS = 2, LeaderLevel = 20;
constexpr TickStroke AxisTick = {-6, 3, 6, 0}, NormalTick = {-6, -5, 6, 5};

// ------------------------------------------------------------------ pages
constexpr Banded Body1 = Height15Scaled(21, 22, 22, 22, 20.5);
// Greek letters a unit above the line, subscripts nine below it; a
// subscript and a comma half a unit clear of the letter before them.
constexpr RunStyle StatementRuns = {.index = 15, .space = RunSpace::OneBlank};

const TextLine Page1Heading[] = {{425, 20, "Задача:"}};
const TextLine Page1Lines[] = {
    {491, 20, "Построить плоскость, касательную"},
    {425, 40, "к конусу и равнонаклонённую к фронталь-"},
    {425, 60, "ной и горизонтальной плоскостям проекций."},
};
const PageDescription Page1 = {.height = Body1,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .colourAfter = BlackText,
                               .heading = Page1Heading,
                               .headingColour = GivenBlue};
MORLIN_PAGE("14.10", Page1);

// Π1 and α in the Symbol face; the degree sign after the 90 and the
// difference "- α" after it.
// clang-format off
const SetLine Page2Lines[] = {
    {428, 90, BlackText, {{RunFont::Body, 0, "Касательная к конусу плоскость наклонена к"}}},
    {415, 110, BlackText, {{RunFont::Symbol, 0, "P", -1}, {RunFont::Index, 0.5, "1", PlaneIndexDrop},
                           WithinBlanks(RunFont::Body, " под углом"), WithinBlanks(RunFont::Symbol, " a.", -1)}},
    {428, 130, BlackText, {{RunFont::Body, 0, "Следовательно, перпендикуляр к искомой"}}},
    {415, 150, BlackText, {{RunFont::Body, 0, "плоскости наклонён к обеим плоскостям"}}},
    {415, 170, BlackText, {{RunFont::Body, 0, "проекций под углом 90"}, RingAfterInk(RingFill::White, 1, 4),
                           WithinBlanks(RunFont::Symbol, " - a.", -1)}},
};
// clang-format on
const PageDescription Page2 = ProblemPage(
    Page2Lines, {.height = PageBody, .rule = StatementRule(414, 85), .runStyle = StatementRuns});
MORLIN_PAGE("14.10", Page2);

// clang-format off
const SetLine Page3Lines[] = {
    {428, 190, BlackText, {{RunFont::Body, 0, "Этот перпендикуляр проведём из вершины"}}},
    {415, 210, BlackText, {{RunFont::Body, 0, "конуса S. Из-за равного наклона к плос-"}}},
    {416, 230, BlackText, {{RunFont::Body, 0, "костям проекций обе его проекции имеют"}}},
    {416, 250, BlackText, {{RunFont::Body, 0, "одинаковую длину. Чтобы не измерять"}}},
    {414, 270, BlackText, {{RunFont::Body, 0, "углы, примем длину проекций равной"}}},
    {416, 290, BlackText, {{RunFont::Body, 0, "высоте конуса h. Тогда разности коорди-"}}},
    {415, 310, BlackText, {{RunFont::Body, 0, "нат его концов"}, WithinBlanks(RunFont::Symbol, " D", -2),
                           {RunFont::Italic, 1, "z,"}, WithinBlanks(RunFont::Symbol, " D", -2),
                           {RunFont::Italic, 1, "y"}, WithinBlanks(RunFont::Body, " равны")}},
    {415, 330, BlackText, {{RunFont::Body, 0, "радиусу основания конуса R."}}},
    {415, 350, BlackText, {{RunFont::Body, 0, "Так находим точку N."}}},
};
// clang-format on
const PageDescription Page3 = ProblemPage(Page3Lines, {.height = PageBody, .runStyle = StatementRuns});
MORLIN_PAGE("14.10", Page3);

const TextLine Page4Lines[] = {
    {428, 380, "Искомая плоскость задаётся фронталью"},
    {415, 400, "и горизонталью, проведёнными через S"},
    {415, 420, "перпендикулярно построенному отрезку SN."},
};
const PageDescription Page4 = {PageBody, BlackText, Page4Lines};
MORLIN_PAGE("14.10", Page4);

// ---------------------------------------------------------------- drawing
// The apex S, the base's left and right ends and its centre, the ends of the arc α, N, the
// ends of f and of h (both through S: f at S's depth, h at its height), the
// tip and bend of R's leader, the ticks on S''N'' and on the axis.
// clang-format off
enum : int { S, BaseLeft, BaseRight, BaseCentre, ArcOnGenerator, ArcOnBase, N, FEnd, FStart, HEnd, HStart, RArrowTip,
             RLeaderBend, TickSN, TickOnAxis, PointCount };
// clang-format on

PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan);
const View front(DesignUnits, P, Projection::Front);

// Read off the table: h, the cone's height, as long as the normal's views.
double ConeHeight() { return P[BaseLeft].z - P[S].z; }

// -------------------------------------------------------------- construction
// The arc α at the base's left end; R's leader at 45° in the plan; N'' at h
// from S'' and R above it, N' R nearer than S'; f and h through S
// perpendicular to S''N'' and S'N'.
void Construct() {
    P[S] = {SX, GroundY + BaseRadius + PlanBelow, SZ};
    P[BaseLeft] = Pt3{P[S].x - BaseRadius, P[S].y, GroundY};
    P[BaseRight] = Pt3{P[S].x + BaseRadius, P[S].y, GroundY};
    P[BaseCentre] = Pt3{P[S].x, P[S].y, GroundY};
    P[TickOnAxis] = Pt3{P[S].x, P[S].y, P[S].z + AxisTickBelowS};
    const double generator = front.Slope(S, BaseLeft);
    front.Set(ArcOnGenerator, PointAlong(front.Stored(BaseLeft), generator, AlphaArcRadius, LargerX));
    front.Set(ArcOnBase, PointAlong(front.Stored(BaseLeft), 0, AlphaArcRadius, LargerX));
    // R's leader down to the left at 45° from S' (its x taken leftward).
    const double bend = BaseRadius + LeaderPastBase;
    plan.Set(RArrowTip, PointOnEllipse(plan.Stored(S), -BaseRadius, BaseRadius, 45));
    plan.Set(RLeaderBend, PointOnEllipse(plan.Stored(S), -bend, bend, 45));
    front.Set(N, LineMeetsCircle(front.Stored(S), ConeHeight(), {0, P[S].z - BaseRadius}, 0).b);
    P[N].y = P[S].y + BaseRadius;
    front.Midpoint(TickSN, S, N);
    const double frontSlopeN = front.Slope(S, N), planSlopeN = plan.Slope(S, N);
    P[FStart].y = P[FEnd].y = P[S].y;
    front.PointAlong(FStart, S, -1 / frontSlopeN, FBack, SmallerX);
    front.PointAlong(FEnd, S, -1 / frontSlopeN, ConeHeight() - FShortOfNormal, LargerX);
    P[HStart].z = P[HEnd].z = P[S].z;
    plan.PointAlong(HStart, S, -1 / planSlopeN, HBack, SmallerX);
    plan.PointAlong(HEnd, S, -1 / planSlopeN, BaseRadius + HPastBase, LargerX);
}

// -------------------------------------------------------------------- steps

void MarksS() {
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {S});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {S});
}

// The labels of the points, in the order the steps set them.
const LabelInView GivenNames[] = {{&front, {S, -25, -17, "S''"}}, {&plan, {S, -18, -20, "S'"}}};
const LabelInView RadiusName[] = {{&plan, {RLeaderBend, -15, -18, "R"}}};
const LabelInView AngleSign[] = {{&front, {BaseLeft, 27, -29, "a"}}};
const LabelInView NormalFrontNames[] = {{&front, {N, 8, -10, "N''"}}};
const LabelInView NormalPlanNames[] = {{&plan, {N, 8, -10, "N'"}}};
const LabelInView FrontalThroughSNames[] = {{&front, {FEnd, -10, -55, "f''"}}};
const LabelInView HorizontalThroughSNames[] = {{&front, {HEnd, 40, -20, "h''"}}, {&plan, {HEnd, -15, 35, "h'"}}};
const LabelInView FrontalPlanName[] = {{&plan, {FEnd, 20, -22, "f'"}}};
constexpr TableLabel DimensionName = {S, -75, -40, "R"};  // turned up the dimension line

void Given() {
    Construct();
    SetCaption("    14.10  Равнонаклонённая  к  плоскостям  проекций  касательная  к  конусу  плоскость");
    front.Path(ThickPen(DarkBlue), {S, BaseLeft, BaseRight, S});
    plan.Circle(ThickPen(DarkBlue), plan.Stored(S), BaseRadius);
    plan.Line(DashDotPen(Black), OffsetPoint(BaseLeft, -CentreLinePast, 0), OffsetPoint(BaseRight, CentreLinePast, 0));
    front.Line(DashDotPen(Black), OffsetPoint(S, 0, -AxisAboveS), OffsetPoint(BaseCentre, 0, CentreLinePast));
    plan.Line(DashDotPen(Black), OffsetPoint(S, 0, -BaseRadius - CentreLinePast),
              OffsetPoint(S, 0, BaseRadius + CentreLinePast));
    SelectTextColour(BlackText);
    LabelsInViews(19, Times, Italic, GivenNames);
    Text14_10Page1();
}

// The base angle α and the radius R.
void AngleAndRadius() {
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    front.Arc(front.Stored(BaseLeft), AlphaArcRadius, AlphaArcRadius, front.Stored(ArcOnBase),
              front.Stored(ArcOnGenerator));
    plan.Line(ThinPen(Black), S, RLeaderBend);
    plan.Tick(RLeaderBend, 0, 0, -LeaderLevel, 0);
    plan.ArrowHead(plan.Stored(RArrowTip), -1, ArrowLength, View::BackTowardsLargerX, View::WholeHead);
    LabelsInViews(19, Times, Italic, RadiusName);
    LabelsInViews(21, Symbol, Regular, AngleSign);
    Text14_10Page2();
}

// The normal's frontal view: as long as h, its end R above S''.
void NormalFront() {
    front.Line(ThickPen(DarkBlue), S, N);
    const double dimensionX = P[S].x - DimensionLeft;
    const Pt top = {dimensionX, P[S].z}, bottom = {dimensionX, P[N].z};
    front.Line(ThinPen(Black), top, bottom);
    front.Line(ThinPen(Black), Pt{P[S].x - DimensionLeadersLeft, P[S].z}, front.Stored(S));
    front.Line(ThinPen(Black), Pt{P[S].x - DimensionLeadersLeft, P[N].z}, front.Stored(N));
    front.ArrowHead(top, UprightSlope, ArrowLength, View::BackTowardsSmallerX, View::WholeHead);
    front.ArrowHead(bottom, UprightSlope, ArrowLength, View::BackTowardsLargerX, View::WholeHead);
    front.Arc(front.Stored(S), ConeHeight(), ConeHeight(), front.Stored(BaseCentre), front.Stored(N),
              BoxCut::AtDesignSums);
    front.Tick(TickOnAxis, AxisTick);
    front.Tick(TickSN, NormalTick);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {S, N});
    front.TurnedLabel(19, Times, Italic, 90.0, DimensionName.point, DimensionName.dx, DimensionName.dy,
                      DimensionName.text);
    LabelsInViews(19, Times, Italic, NormalFrontNames);
    Text14_10Page3();
}

void NormalPlan() {
    plan.Line(ThickPen(DarkBlue), S, N);
    TwoViewLink(ThinPen(DarkGreen), front, plan, N);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {S});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {N});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {N});
    LabelsInViews(19, Times, Italic, NormalPlanNames);
}

// The frontal f through S: f'' perpendicular to S''N'', f' parallel to X.
void FrontalThroughS() {
    const double frontSlopeN = front.Slope(S, N);
    front.RightAngleSign(
        SignOnRoots{front.Stored(S), -1 / frontSlopeN, frontSlopeN, SignSide, {SmallerX, LargerX, LargerX}}, SignDot);
    front.Line(ThickPen(Red), FStart, FEnd);
    plan.Line(ThickPen(Red), OffsetPoint(FStart, -FPlanPast, 0), OffsetPoint(FEnd, FPlanPast, 0));
    MarksS();
    LabelsInViews(19, Times, Italic, FrontalThroughSNames);
    LabelsInViews(19, Times, Italic, FrontalPlanName);
    Text14_10Page4();
}

// The horizontal h through S: h' perpendicular to S'N', h'' parallel to X.
void HorizontalThroughS() {
    const double planSlopeN = plan.Slope(S, N);
    plan.RightAngleSign(
        SignOnRoots{plan.Stored(S), -1 / planSlopeN, planSlopeN, SignSide, {SmallerX, LargerX, LargerX}}, SignDot);
    plan.Line(ThickPen(Red), HStart, HEnd);
    front.Line(ThickPen(Red), OffsetPoint(HStart, 0, 0), OffsetPoint(HEnd, HFrontPast, 0));
    MarksS();
    LabelsInViews(19, Times, Italic, HorizontalThroughSNames);
}

const StepRoutine Steps[] = {Given, AngleAndRadius, NormalFront, NormalPlan, FrontalThroughS, HorizontalThroughS};

}  // namespace

void Text14_10Page1() { PrintPage(Page1); }

void Text14_10Page2() { PrintPage(Page2); }

void Text14_10Page3() { PrintPage(Page3); }

void Text14_10Page4() { PrintPage(Page4); }

void Illustration14_10() { RunStep(Steps); }
