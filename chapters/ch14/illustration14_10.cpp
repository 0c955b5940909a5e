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
// The arrowheads: their length, and the slope of the upright dimension line
// they sit on; the right-angle signs at S: their sides and dots.
constexpr double ArrowLength = 9, UprightSlope = 200, SignSide = 13, SignDot = 2;
constexpr double FBack = 50, FShortOfNormal = 15, HBack = 80, HPastBase = 20, FPlanPast = 30, HFrontPast = 50;

// ------------------------------------------------------------------ pages
constexpr Banded Body1 = Height15Scaled(21, 22, 22, 22, 20.5);
// Greek letters a unit above the line, subscripts nine below it; a
// subscript and a comma half a unit clear of the letter before them.
constexpr RunStyle Page2Runs = {.index = 15, .space = RunSpace::OneBlank};
constexpr RunStyle Page3Runs = {.index = 15, .space = RunSpace::OneBlank};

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
const PageDescription Page2 = ProblemPage(Page2Lines,
                                          {.height = PageBody, .rule = StatementRule(414, 85), .runStyle = Page2Runs});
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
const PageDescription Page3 = ProblemPage(Page3Lines, {.height = PageBody, .runStyle = Page3Runs});
MORLIN_PAGE("14.10", Page3);

const TextLine Page4Lines[] = {
    {428, 380, "Искомая плоскость задаётся фронталью"},
    {415, 400, "и горизонталью, проведёнными через S"},
    {415, 420, "перпендикулярно построенному отрезку SN."},
};
const PageDescription Page4 = {PageBody, BlackText, Page4Lines};
MORLIN_PAGE("14.10", Page4);

// ---------------------------------------------------------------- drawing
// The apex S, the base's left end (its Z the base's) and the x of its
// right end, the ends of the arc α, N, the ends of f and of h, the tip and
// bend of R's leader, the tick on S''N''.
// clang-format off
enum : int { S, BaseLeft, BaseRight, ArcOnGenerator, ArcOnBase, N, FEnd, FStart, HEnd, HStart, RArrowTip, RLeaderBend,
             TickSN, PointCount };
// clang-format on

PointTable<PointCount> P;
const View h(DesignUnits, P, Projection::Plan);
const View f(DesignUnits, P, Projection::Front);

// Read off the table: h, the cone's height, as long as the normal's views.
double ConeHeight() { return P[BaseLeft].z - P[S].z; }

// -------------------------------------------------------------- construction
// The arc α at the base's left end; R's leader at 45° in the plan; N'' at h
// from S'' and R above it, N' R nearer than S'; f and h through S
// perpendicular to S''N'' and S'N'.
void Construct() {
    P[S] = {SX, GroundY + BaseRadius + PlanBelow, SZ};
    P[BaseLeft].x = P[S].x - BaseRadius;
    P[BaseLeft].z = GroundY;
    P[BaseRight].x = P[S].x + BaseRadius;
    P[BaseRight].z = GroundY;
    const double generator = f.Slope(S, BaseLeft);
    f.Set(ArcOnGenerator, PointAlong(f.Stored(BaseLeft), generator, AlphaArcRadius, LargerX));
    f.Set(ArcOnBase, PointAlong(f.Stored(BaseLeft), 0, AlphaArcRadius, LargerX));
    const double cosine = std::cos(Radians(45)), s = std::sin(Radians(45));
    h.Set(RArrowTip, P[S].x - BaseRadius * cosine, P[S].y + BaseRadius * s);
    h.Set(RLeaderBend, P[S].x - (BaseRadius + LeaderPastBase) * cosine, P[S].y + (BaseRadius + LeaderPastBase) * s);
    f.Set(N, LineMeetsCircle(f.Stored(S), ConeHeight(), {0, P[S].z - BaseRadius}, 0).b);
    P[N].y = P[S].y + BaseRadius;
    f.Midpoint(TickSN, S, N);
    const double frontSlopeN = f.Slope(S, N), planSlopeN = h.Slope(S, N);
    f.Set(FStart, PointAlong(f.Stored(S), -1 / frontSlopeN, FBack, SmallerX));
    f.Set(FEnd, PointAlong(f.Stored(S), -1 / frontSlopeN, ConeHeight() - FShortOfNormal, LargerX));
    h.Set(HStart, PointAlong(h.Stored(S), -1 / planSlopeN, HBack, SmallerX));
    h.Set(HEnd, PointAlong(h.Stored(S), -1 / planSlopeN, BaseRadius + HPastBase, LargerX));
}

// -------------------------------------------------------------------- steps

void MarksS() {
    h.Dots(ThinPen(DarkBlue), ColorBrush(White), {S});
    f.Dots({S});
}

// The labels of the points, in the order the steps set them.
const LabelInView GivenNames[] = {{&f, {S, -25, -17, "S''"}}, {&h, {S, -18, -20, "S'"}}};
const LabelInView AngleAndRadiusNames[] = {{&h, {RLeaderBend, -15, -18, "R"}}};
const LabelInView AngleAndRadiusNames2[] = {{&f, {BaseLeft, 27, -29, "a"}}};
const LabelInView NormalFrontNames[] = {{&f, {N, 8, -10, "N''"}}};
const LabelInView NormalPlanNames[] = {{&h, {N, 8, -10, "N'"}}};
const LabelInView FrontalThroughSNames[] = {{&f, {FEnd, -10, -55, "f''"}}};
const LabelInView HorizontalThroughSNames[] = {{&h, {HEnd, -15, 35, "h'"}}};

void Given() {
    Construct();
    SetCaption("    14.10  Равнонаклонённая  к  плоскостям  проекций  касательная  к  конусу  плоскость");
    f.Path(ThickPen(DarkBlue), {S, BaseLeft, BaseRight, S});
    h.Circle(h.Stored(S), BaseRadius);
    h.Line(DashDotPen(Black), Pt{P[BaseLeft].x - 10, P[S].y}, Pt{P[BaseRight].x + 10, P[S].y});
    f.Line(DashDotPen(Black), Pt{P[S].x, P[S].z - 2}, Pt{P[S].x, P[BaseLeft].z + 10});
    h.Line(DashDotPen(Black), Pt{P[S].x, P[S].y - BaseRadius - 10}, Pt{P[S].x, P[S].y + BaseRadius + 10});
    SelectTextColour(BlackText);
    LabelsInViews(19, Times, Italic, GivenNames);
    Text14_10Page1();
}

// The base angle α and the radius R.
void AngleAndRadius() {
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    f.Arc(f.Stored(BaseLeft), AlphaArcRadius, AlphaArcRadius, f.Stored(ArcOnBase), f.Stored(ArcOnGenerator));
    h.Line(S, RLeaderBend);
    h.Tick(RLeaderBend, 0, 0, -20, 0);
    h.ArrowHead(h.Stored(RArrowTip), -1, ArrowLength, View::BackTowardsLargerX, View::WholeHead);
    LabelsInViews(19, Times, Italic, AngleAndRadiusNames);
    LabelsInViews(21, Symbol, Regular, AngleAndRadiusNames2);
    Text14_10Page2();
}

// The normal's frontal view: as long as h, its end R above S''.
void NormalFront() {
    f.Line(ThickPen(DarkBlue), S, N);
    Select(ThinPen(Black));
    const double dx = P[S].x - DimensionLeft;
    const Pt top = {dx, P[S].z}, bottom = {dx, P[N].z};
    f.Line(ThinPen(Black), top, bottom);
    f.Line(ThinPen(Black), Pt{P[S].x - DimensionLeadersLeft, P[S].z}, f.Stored(S));
    f.Line(ThinPen(Black), Pt{P[S].x - DimensionLeadersLeft, P[N].z}, f.Stored(N));
    f.ArrowHead(top, UprightSlope, ArrowLength, View::BackTowardsSmallerX, View::WholeHead);
    f.ArrowHead(bottom, UprightSlope, ArrowLength, View::BackTowardsLargerX, View::WholeHead);
    f.Arc(f.Stored(S), ConeHeight(), ConeHeight(), Pt{P[S].x, P[BaseLeft].z}, f.Stored(N), BoxCut::AtDesignSums);
    const double tickZ = P[S].z + AxisTickBelowS;
    f.Line(Pt{P[S].x - 6, tickZ + 3}, Pt{P[S].x + 6, tickZ});
    f.Tick(TickSN, -6, -5, 6, 5);
    f.Dots(ThinPen(DarkBlue), ColorBrush(White), {S, N});
    f.TurnedLabel(19, Times, Italic, 90.0, f.Stored(S), -75, -40, "R");
    LabelsInViews(19, Times, Italic, NormalFrontNames);
    Text14_10Page3();
}

void NormalPlan() {
    h.Line(ThickPen(DarkBlue), S, N);
    TwoViewLink(ThinPen(DarkGreen), f, h, N);
    Select(ThinPen(DarkBlue));
    h.Dots({S});
    f.Dots({N});
    h.Dots({N});
    LabelsInViews(19, Times, Italic, NormalPlanNames);
}

// The frontal f through S: f'' perpendicular to S''N'', f' parallel to X.
void FrontalThroughS() {
    const double frontSlopeN = f.Slope(S, N);
    f.RightAngleSign(SignOnRoots{f.Stored(S), -1 / frontSlopeN, frontSlopeN, SignSide, {SmallerX, LargerX, LargerX}},
                     SignDot);
    f.Line(ThickPen(Red), FStart, FEnd);
    h.Line(ThickPen(Red), Pt{P[FStart].x - FPlanPast, P[S].y}, Pt{P[FEnd].x + FPlanPast, P[S].y});
    MarksS();
    LabelsInViews(19, Times, Italic, FrontalThroughSNames);
    h.Labels(19, Times, Italic, {{Pt{P[FEnd].x + 20, P[S].y - 22}, 0, 0, "f'"}});
    Text14_10Page4();
}

// The horizontal h through S: h' perpendicular to S'N', h'' parallel to X.
void HorizontalThroughS() {
    const double planSlopeN = h.Slope(S, N);
    h.RightAngleSign(SignOnRoots{h.Stored(S), -1 / planSlopeN, planSlopeN, SignSide, {SmallerX, LargerX, LargerX}},
                     SignDot);
    h.Line(ThickPen(Red), HStart, HEnd);
    f.Line(ThickPen(Red), Pt{P[HStart].x, P[S].z}, Pt{P[HEnd].x + HFrontPast, P[S].z});
    MarksS();
    f.Labels(19, Times, Italic, {{Pt{P[HEnd].x + 40, P[S].z - 20}, 0, 0, "h''"}});
    LabelsInViews(19, Times, Italic, HorizontalThroughSNames);
}

const StepRoutine Steps[] = {Given, AngleAndRadius, NormalFront, NormalPlan, FrontalThroughS, HorizontalThroughS};

}  // namespace

void Text14_10Page1() { PrintPage(Page1); }

void Text14_10Page2() { PrintPage(Page2); }

void Text14_10Page3() { PrintPage(Page3); }

void Text14_10Page4() { PrintPage(Page4); }

void Illustration14_10() { RunStep(Steps); }
