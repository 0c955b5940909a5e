// Illustration 4.19: completing the horizontal projection of a point A at
// the distance 20 from a horizontal h.  The right triangle A''KP with the
// hypotenuse 20 and the leg Δz gives the horizontal projection |A'h'| of
// the perpendicular; A' lies on the line m' parallel to h' at that distance.
#include <cmath>

#include "chapters/ch04/ch04_part2.h"
#include "kit/drawing.h"
#include "kit/space.h"
#include "kit/fixed_on_screen.h"

using namespace ch04b;

namespace {

// The construction in design units: each point in space shows as (x, y) in the
// plan and as (x, z) in the front view.
enum : int { H1, H2, A, P, K, S, T, E, B, PointCount };
PointTable<PointCount> Points;
const View plan(DesignUnits, Points, Projection::Plan), front(DesignUnits, Points, Projection::Front);
// The axis, and where it ends on the right (where the page begins).
constexpr double AxisY = 225, AxisRight = 400;
// The given distance |Ah| = 20 as drawn, the left end of its segment.
constexpr double GivenDistance = 170;
constexpr Pt GivenSegmentLeft = {20, 40};
// The horizontal h by its ends (x, above and below the axis) and A'' by its
// x and its height above the axis.
struct AxisGiven {
    double x, above, below;
};
constexpr AxisGiven GivenH1 = {40, 135, 195}, GivenH2 = {375, 135, 40};
constexpr double GivenAX = 145, GivenAAbove = 40;
// The perpendicular ST to h' stands SBeforeH2 left of h's right end; m' is
// drawn down to the height MEndY.
constexpr double SBeforeH2 = 90, MEndY = 540;

// The marks: the end ticks of the given segment (EndTick up and down),
// its name's place and the tick across it that the hypotenuse's tick
// repeats; the hypotenuse's arc about A'' between two slopes; the triangle
// sign of the height difference (TriangleSide) beside the leg's middle; the
// double ticks on KP (back from P) and on ST; the right-angle sign at S
// (SignSide); the closing line's x, fixed on the screen.  The figure sets
// the marks of A' and B' a unit right of and below their points
// (MarkShift).
constexpr double EndTick = 4, TriangleSide = 10, SignSide = 13, ClosingLineX = 100;
constexpr Pt DistanceNameAt = {90, 15}, SegmentTickFrom = {100, 46}, SegmentTickTo = {108, 34};
constexpr TickStroke HypotenuseTick = {-6, -3, 6, 3};
constexpr double ArcFromSlope = -0.1, ArcToSlope = -1.0;
constexpr Pt TriangleFromLeg = {5, 0}, MarkShift = {1, 1};
constexpr TickStroke KPTicks[] = {{-35, -6, -39, 6}, {-30, -6, -34, 6}};
constexpr TickStroke STTicks[] = {{-6, 0, 6, 0}, {-3, 5, 9, 5}};
// The pens by role: the given h (and the finished drawing); the given
// distance and the hypotenuse equal to it; the thin red of the distance's
// end ticks, the hypotenuse's arc and m'; the height difference; the
// perpendicular's projections and KP, ST equal to it; the ticks; the dots.
constexpr Pen GivenPen = ThickPen(DarkBlue), DistancePen = ThickPen(Red), ConstructionPen = ThinPen(Red);
constexpr Pen HeightPen = ThickPen(Olive), PerpendicularPen = ThickPen(Teal), TickPen = ThinPen(Black);
constexpr Pen PointPen = ThinPen(DarkBlue);

// The slope of h'.
double PlanSlopeOfH() { return plan.Slope(H1, H2); }

// The hypotenuse A''P = |Ah| to the height of h'', the leg A''K; ST square
// to h' of the length KP; m' through T parallel to h', A' on it below A'',
// and the foot B of the perpendicular from A to h.
void Construct() {
    Points[H1] = {GivenH1.x, AxisY + GivenH1.below, AxisY - GivenH1.above};
    Points[H2] = {GivenH2.x, AxisY + GivenH2.below, AxisY - GivenH2.above};
    Points[A].x = GivenAX;
    Points[A].z = AxisY - GivenAAbove;
    const Crossings pCrossings = LineMeetsCircle(front.Stored(A), GivenDistance, {0, Points[H1].z}, 0);
    Points[P].x = pCrossings.b.x;
    Points[P].z = Points[H1].z;
    Points[K].x = Points[A].x;
    Points[K].z = Points[H1].z;
    const double slopeH = PlanSlopeOfH();
    Points[S].x = Points[H2].x - SBeforeH2;
    plan.PointAtX(S, H1, slopeH, Points[S].x);
    const Crossings tCrossings = PointsAlong(plan.Stored(S), -1 / slopeH, Points[P].x - Points[A].x);
    plan.Set(T, tCrossings.b);
    plan.Set(E, Meet(plan.Stored(T), slopeH, {0, MEndY}, 0));
    plan.PointAtX(A, T, slopeH, Points[A].x);
    plan.Set(B, Meet(plan.Stored(H1), slopeH, plan.Stored(A), -1 / slopeH));
    Points[B].z = Points[H1].z;
}

// The given segment |Ah| = 20 with its end ticks, in the pens given.
void GivenSegment(Pen segmentPen, Pen tickPen) {
    const Pt right = GivenSegmentLeft + Pt{GivenDistance, 0};
    front.Line(segmentPen, GivenSegmentLeft, right);
    front.Line(tickPen, GivenSegmentLeft + Pt{0, EndTick}, GivenSegmentLeft + Pt{0, -EndTick});
    front.Line(tickPen, right + Pt{0, EndTick}, right + Pt{0, -EndTick});
}
// The name 20 of the given segment, in the style given.
void NameOfGivenSegment(FontStyle style) {
    front.Labels(21, Times, style, {{Pt{0, 0}, DistanceNameAt.x, DistanceNameAt.y, "20"}});
}

// The fonts of the pages' lines with names, indices and signs set into
// them, each run after the ink of the run before: a name a word space
// after a word, a subscript or a comma touching what it follows, the minus
// of a difference three units clear of its terms, a sign five units clear.
// In the Symbol face "^" is the perpendicular sign and "О" the sign of
// belonging.
constexpr SetFont Words = SetFont(FixedHeight(21.5), Times, Regular);
constexpr SetFont Name = SetFont(FixedHeight(21), Times, Italic);
constexpr SetFont Sub = SetFont(FixedHeight(16), Times, Italic);
constexpr SetFont Sign = SetFont(FixedHeight(23), Symbol, Regular);

const TextLine Page1Lines[] = {{511, 30, "Найти горизонтальную проекцию"}};
// The second line of the task: a word space of the line's single blanks
// (5 units) between words, names and signs, and a little more (8) before
// the bar of |Ah|, whose own blank follows it; the comma after A, each
// subscript after its y and the full stop after the last subscript touch
// what they follow (one unit).
constexpr SetFont TaskIndex = SetFont(Height1Unfitted(16, 16, 16), Times, Regular);
// clang-format off
const SetLine Page1SetLines[] = {
    {445, 53, BlackText, {{Words, 0, "точки"}, {Name, 5, "A"}, {Words, 1, ", если"}, {Name, 8, "|Ah| = 20"},
                          {Words, 5, "и"}, {Name, 5, "y", -1}, {TaskIndex, 1, "A", 8}, {Name, 5, ">", 1},
                          {Name, 5, "y", -1}, {TaskIndex, 1, "h", 8}, {Name, 1, ".", -1}}},
};
// clang-format on

const TextLine Page2Lines[] = {
    {445, 110, "длину горизонтальной проекции перпен-"},
    {470, 156, "Её находят из прямоугольного тре-"},
    {445, 179, "угольника, гипотенуза которого равна"},
};
const TextLine Page2Italic[] = {
    // item 1
    {475, 280, "|A''P| = |Ah| = 20,"},
    // item 3
    {700, 386, "|AB| = 20"},
};
// The lines of the solution with names, indices and signs set into them,
// its heading's statement a word space after the heading's ink.
// clang-format off
const SetLine Page2SetLines[] = {
    {445, 87, BlackText, {{Words, 0, "Решение:", 0, HeadingBlue}, {Words, 5, "Для построения нужно найти"}}},
    {445, 133, BlackText, {{Words, 0, "дикуляра из точки"}, {Name, 5, "A"}, {Words, 5, "на горизонталь"},
                           {Name, 5, "h."}}},
    {445, 202, BlackText, {{Name, 0, "|Ah|"}, {Words, 1, ", а один из катетов равен"}}},
    {445, 225, BlackText, {{Words, 0, "разности высот"}, {Name, 5, "z"}, {Sub, 1, "A", 8}, {Name, 3, "_", -8},
                           {Name, 3, "z"}, {Sub, 1, "h", 8}}},
    {445, 248, BlackText, {{Words, 0, "Второй катет и даёт искомую"}, {Name, 8, "|A'h'|."}}},
    {475, 303, BlackText, {{Name, 0, "|A''Q| = z"}, {Sub, 1, "A", 8}, {Name, 3, "_", -8}, {Name, 3, "z"},
                           {Sub, 1, "h", 8}, {Name, 8, "=> |PQ| = |A'h'|"}}},
    {475, 335, BlackText, {{Name, 0, "m' || h',  |m'h'| = |PQ|  =>  A'"}, {Sign, 5, "О", -2},
                           {Name, 5, "m'"}}},
    {475, 363, BlackText, {{Name, 0, "A'B'"}, {Sign, 5, "^", -2}, {Name, 5, "h',  B"}, {Sign, 5, "О", -2},
                           {Name, 5, "h   =>  AB"}, {Sign, 5, "^", -2}, {Name, 5, "h,"}}},
};
// clang-format on

// Each page opens with its heading in blue; the text follows in black at
// the body height, which later labels read, the solution's steps numbered
// in blue.
const TextLine Page1Heading[] = {{445, 30, "Задача:"}};
const PageBlock Page1Text[] = {{FixedHeight(21.5), BlackText, Page1Lines}};
const PageDescription Page1 = {.height = FixedHeight(21.5),
                               .colour = HeadingBlue,
                               .lines = Page1Heading,
                               .blocks = Page1Text,
                               .setsTextFontHeight = true,
                               .setLines = Page1SetLines};
MORLIN_PAGE("4.19", Page1);

const TextLine Page2Items[] = {{450, 280, "1)"}, {450, 335, "2)"}, {450, 363, "3)"}};
// clang-format off
const PageBlock Page2Text[] = {
    {FixedHeight(21.5), BlackText, Page2Lines},
    {FixedHeight(21.5), HeadingBlue, Page2Items},
    {FixedHeight(21), BlackText, Page2Italic, Times, Italic},
};
// clang-format on
const PageDescription Page2 = {.height = FixedHeight(21.5),
                               .colour = HeadingBlue,
                               .lines = {},
                               .blocks = Page2Text,
                               .setsTextFontHeight = true,
                               .setLines = Page2SetLines};
MORLIN_PAGE("4.19", Page2);

}  // namespace

void Text4_19Page1() { PrintPage(Page1); }

void Text4_19Page2() {
    if (PrintPage(Page2)) RuleToRightEdge(445, 80);
}

namespace {

const LabelInView GivenNames[] = {{&front, {H2, -30, -20, "h''"}},
                                  {&plan, {H2, -30, -10, "h'"}},
                                  {&front, {A, 10, 0, "A''"}}};

void Given() {
    SetCaption("   4.19  Достроить  проекцию  точки");
    Construct();
    plan.ProjectionAxis(AxisY, AxisRight);
    front.Dot(A, DarkBlue);
    GivenSegment(DistancePen, ConstructionPen);
    front.Line(GivenPen, H1, H2);
    plan.Line(GivenPen, H1, H2);
    SelectTextColour(RedText);
    NameOfGivenSegment(Regular);
    SelectTextColour(BlackText);
    LabelsInViews(21, Times, Italic, GivenNames);
    Text4_19Page1();
}

const LabelInView HypotenuseNames[] = {{&front, {P, 5, -20, "P"}}};

void Hypotenuse() {
    front.Line(DistancePen, A, P);
    front.Line(TickPen, SegmentTickFrom, SegmentTickTo);
    // The tick at the middle of the hypotenuse A''P.
    const Pt ap = Midpoint(front.Stored(A), front.Stored(P));
    Select(TickPen);
    front.Tick(ap, HypotenuseTick.dx1, HypotenuseTick.dy1, HypotenuseTick.dx2, HypotenuseTick.dy2);
    front.Arc(ConstructionPen, front.Stored(A), GivenDistance, ArcFromSlope, ArcToSlope, FirstToFirst);
    front.Dots(PointPen, ColorBrush(White), {P});
    LabelsInViews(21, Times, Italic, HypotenuseNames);
    Text4_19Page2();
}

const LabelInView HeightDifferenceNames[] = {{&front, {K, -9, -25, "K"}}};

void HeightDifference() {
    const Pt heightMiddle = Midpoint(front.Stored(K), front.Stored(A));
    front.Line(HeightPen, A, K);
    front.Dots(PointPen, ColorBrush(White), {K});
    Select(TickPen);
    front.TriangleSign(heightMiddle + TriangleFromLeg, TriangleSide);
    front.Labels(22, Times, Italic, {{heightMiddle, 20, -15, "z"}});
    LabelsInViews(21, Times, Italic, HeightDifferenceNames);
}

void PlanLengthOfThePerpendicular() {
    front.Line(PerpendicularPen, K, P);
    front.Dots(PointPen, ColorBrush(White), {K, P});
    front.Labels(21, Times, Italic, {{Midpoint(front.Stored(K), front.Stored(P)), -40, -22, "|A'h'|"}});
}

void ParallelAtThatLength() {
    const double slopeH = PlanSlopeOfH();
    // The mark keeps its sides (13) and its dot (radius 2) fixed on the
    // screen, one size at every size of the window.
    RightAngleSignFixedOnScreen(plan, SignOfSlopeVectors{plan.Stored(S), {slopeH, 1}, {-1 / slopeH, 1}, SignSide, 1},
                                ScreenLength{2});
    Select(TickPen);
    for (const TickStroke& t : KPTicks) front.Tick(P, t);
    // The double tick at the middle of ST, equal to KP.
    const Pt st = Midpoint(plan.Stored(S), plan.Stored(T));
    for (const TickStroke& t : STTicks) plan.Tick(st, t.dx1, t.dy1, t.dx2, t.dy2);
    plan.Line(PerpendicularPen, S, T);
}

void LineM() {
    plan.Line(ConstructionPen, T, E);
    plan.Labels(21, Times, Italic, {{Midpoint(plan.Stored(T), plan.Stored(E)), 35, -15, "m'"}});
}

// The mark of A' (filled) or B' (white), set off its point.
Pt MarkPlace(int i) { return plan.Stored(i) + MarkShift; }

const LabelInView APlanOnMNames[] = {{&plan, {A, 5, 0, "A'"}}};

void APlanOnM() {
    TwoViewLink(LinkPen, front, plan, A);
    plan.Dots(PointPen, ColorBrush(DarkBlue), {MarkPlace(A)});
    front.Dot(A, DarkBlue);
    LabelsInViews(21, Times, Italic, APlanOnMNames);
}

const LabelInView PerpendicularOnPlanNames[] = {{&plan, {B, -20, -15, "B'"}}};

void PerpendicularOnPlan() {
    plan.Line(PerpendicularPen, A, B);
    plan.Dots(PointPen, ColorBrush(DarkBlue), {MarkPlace(A)});
    plan.Dots(PointPen, ColorBrush(White), {MarkPlace(B)});
    LabelsInViews(21, Times, Italic, PerpendicularOnPlanNames);
}

const LabelInView BOnFrontalNames[] = {{&front, {B, -20, -20, "B''"}}};

void BOnFrontal() {
    TwoViewLink(LinkPen, plan, front, B);
    plan.Dots(PointPen, ColorBrush(White), {B});
    front.Dots(PointPen, ColorBrush(White), {B});
    LabelsInViews(21, Times, Italic, BOnFrontalNames);
}

void PerpendicularOnFrontal() {
    front.Line(PerpendicularPen, A, B);
    front.Dots(PointPen, ColorBrush(White), {B});
    front.Dot(A, DarkBlue);
}

void FinishedDrawing() {
    ClearUpToPage(AxisRight, 0);
    plan.ProjectionAxis(AxisY, AxisRight);
    plan.Line(GivenPen, A, B);
    front.Line(GivenPen, A, B);
    front.Line(GivenPen, H1, H2);
    plan.Line(GivenPen, H1, H2);
    front.Dot(A, DarkBlue);
    plan.Dot(A, DarkBlue);
    GivenSegment(GivenPen, PointPen);
    plan.Dots(PointPen, ColorBrush(White), {MarkPlace(B)});
    front.Dots(PointPen, ColorBrush(White), {B});
    SelectTextColour(BlackText);
    NameOfGivenSegment(Italic);
    // The names of the given and of the points found, as each step set them.
    LabelsInViews(21, Times, Italic, GivenNames);
    LabelsInViews(21, Times, Italic, APlanOnMNames);
    LabelsInViews(21, Times, Italic, PerpendicularOnPlanNames);
    LabelsInViews(21, Times, Italic, BOnFrontalNames);
    // The closing line's x is 100, fixed on the screen at every window size.
    MovedOnScreen(front, {ClosingLineX, 0}).Labels(21, Times, Italic, {{Pt{0, 0}, 0, 250, "|AB| = 20"}});
}

const StepRoutine Steps[] = {
    Given,    Hypotenuse,          HeightDifference, PlanLengthOfThePerpendicular, ParallelAtThatLength, LineM,
    APlanOnM, PerpendicularOnPlan, BOnFrontal,       PerpendicularOnFrontal,       FinishedDrawing};

}  // namespace

void Illustration4_19() { RunStep(Steps); }
