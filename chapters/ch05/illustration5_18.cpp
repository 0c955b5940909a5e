// Illustration 5.18: completing the frontal projection of a segment by
// rotation.  Given A'B', A'' and the length |AB|, the segment is turned
// about the horizontally projecting line through A until it is frontal;
// its frontal projection then has the true length, which fixes the height
// of B, and B'' follows on the link line of B'.
#include "chapters/ch05/ch05_part2.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <algorithm>
#include <cmath>

namespace segment_completed_by_rotation {
PointTable<PointCount> P;
}  // namespace segment_completed_by_rotation

using namespace segment_completed_by_rotation;

namespace {

const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);

// The projection axis's height, and where it ends on the right.
constexpr double AxisY = 285;
constexpr double AxisRight = 400;

// The given length |AB| as drawn; A by its x and its depth below and
// height above the axis; B' by its x and depth; the given length drawn
// from GivenStartAt.
constexpr double GivenLengthAB = 340;
constexpr double GivenAX = 100, GivenADepth = 40, GivenAHeight = 30, GivenBX = 270, GivenBDepth = 240;
constexpr Pt GivenStartAt = {420, 500};
// The turned B''s arc is drawn between the points ArcMarkReach either side
// of it, square to A''B''.
constexpr double ArcMarkReach = 40;
// The figure draws that arc a unit outside the turned B''.
constexpr double ArcOutsideB = 1;
// The axis of turn through A' is drawn down from this height, the turned
// B's link line up to this one.
constexpr double AxisOfTurnTop = 50, TurnedLinkTop = 5;
// The given length's end ticks reach this far above and below it, and its
// name stands this far right of and above its start.
constexpr double GivenTickAbove = 5, GivenTickBelow = 6;
constexpr Pt GivenLengthName = {155, -25};
// The equal-length marks across A'B' and across A'B' turned.
constexpr TickStroke PlanMark{-9, 2, 9, -2}, TurnedPlanMark{-7, 6, 7, -6};

// The names: A and B in the given figure, and A as the answer sets it
// again; B'' once found; B turned, in each view, under a bar as long as its
// name that begins where its name does, at its top.
const LabelInView GivenNames[] = {{&front, {A, -28, -15, "A''"}},
                                  {&plan, {A, -25, -15, "A'"}},
                                  {&plan, {B, -5, 3, "B'"}}};
const LabelInView AnswerNames[] = {{&front, {A, -18, -25, "A''"}},
                                   {&plan, {A, -12, -24, "A'"}},
                                   {&plan, {B, -5, 3, "B'"}}};
const TableLabel BInFront[] = {{B, -8, -22, "B''"}};
constexpr TableLabel TurnedBInPlan{BTurned, 8, -10, "B'"}, TurnedBInFront{BTurned, 10, -10, "B''"};
constexpr double PlanBarLength = 15, FrontBarLength = 18;
void BarOver(const View& view, const TableLabel& name, double length) {
    view.LabelBar(name.point, name.dx, name.dx + length, name.dy);
}

// A'B', A'' and the given length; B turned about the projecting line
// through A into the frontal through A, where its front view has the true
// length: a window much narrower than 4:3 makes A'B' longer than the given
// length, and the root then counts as zero.  B'' takes the turned B's
// height.
void Construct() {
    P[A] = {GivenAX, AxisY + GivenADepth, AxisY - GivenAHeight};
    P[B].x = GivenBX;
    P[B].y = AxisY + GivenBDepth;
    plan.Set(GivenStart, GivenStartAt);
    plan.Set(BTurned, P[A].x + PlanLengthAB(), P[A].y);
    P[BTurned].z = P[A].z - ClampedRoot(GivenLengthAB * GivenLengthAB - PlanLengthAB() * PlanLengthAB());
    P[B].z = P[BTurned].z;
    plan.Midpoint(MidPlan, A, B);
    plan.Midpoint(MidTurnedPlan, A, BTurned);
    front.Midpoint(MidTurned, A, BTurned);
    const Crossings arcMarks = PointsAlong(front.Stored(BTurned), Quotient(-1, front.Slope(A, BTurned)), ArcMarkReach);
    front.Set(ArcEndMark, arcMarks.a);
    front.Set(ArcStartMark, arcMarks.b);
}

// The given length with its end ticks and label, right of x 400.
void GivenLength() {
    const Pt start = plan.Stored(GivenStart), end = start + Pt{GivenLengthAB, 0};
    plan.Line(ThickPen(Teal), start, end);
    plan.Line(ThinPen(DarkBlue), start + Pt{0, -GivenTickAbove}, start + Pt{0, GivenTickBelow});
    plan.Line(ThinPen(DarkBlue), end + Pt{0, -GivenTickAbove}, end + Pt{0, GivenTickBelow});
    plan.Labels(21, Times, Italic, {{start, GivenLengthName.x, GivenLengthName.y, "|AB|"}});
}

// ------------------------------------------------------------- text pages
const TextLine Page1Heading[] = {{460, 30, "Задача:"}};
const TextLine Page1Lines[] = {
    {528, 30, "даны  горизонтальная  проек-"},
    {485, 70, "Вращением  вокруг  проецирую-"},
    {460, 90, "щей  прямой  достроить  фрон-"},
    {460, 110, "тальную  проекцию  отрезка."},
};
// The names in italic and the words between them follow the words before
// them.
constexpr SetFont Name = SetFont(FixedHeight(21), Times, Italic);
// clang-format off
const SetLine Page1SetLines[] = {
    {460, 50, BlackText, {{RunFont::Body, 0, "ция"}, {Name, 10, "A'B'"}, {RunFont::Body, 10, "и  длина"},
                          {Name, 10, "|AB|."}}},
};
// clang-format on

const TextLine Page2Lines[] = {
    {478, 145, "Вращением  вокруг  горизонталь-"},    {460, 165, "но  проецирующей  прямой,  проходя-"},
    {460, 205, "во  фронтальное  положение  уров-"},  {460, 225, "ня  (стал  фронталью)."},
    {483, 245, "Фронтальная  проекция  фронтали"},    {460, 265, "равна  длине  отрезка,  что  и"},
    {460, 285, "определяет  положение  фронтальной"}, {483, 325, "Обратным  поворотом  находим"},
};
// The first B'' (the turned point) carries a bar.
// clang-format off
const SetLine Page2SetLines[] = {
    {460, 185, BlackText, {{RunFont::Body, 0, "щей  через"}, {Name, 10, "A"},
                           {RunFont::Body, 1, ",  отрезок  переведён"}}},
    {460, 305, BlackText, {{RunFont::Body, 0, "проекции  точки"}, {Name, 10, "B''."}, BarOverLetters(0, 3)}},
    {460, 345, BlackText, {{RunFont::Body, 0, "фронтальную  проекцию"}, {Name, 10, "B''."}}},
};
// clang-format on

// The task: the heading in blue, the lines in black, a rule under them.
// clang-format off
const PageBlock Page1Rows[] = {{PageBody, BlackText, Page1Lines}};
// clang-format on
const PageDescription Page1 = {.height = PageBody,
                               .colour = BlueText,
                               .lines = Page1Heading,
                               .blocks = Page1Rows,
                               .setLines = Page1SetLines};
MORLIN_PAGE("5.18", Page1);
const PageDescription Page2 = {.height = PageBody, .colour = BlackText, .lines = Page2Lines, .setLines = Page2SetLines};
MORLIN_PAGE("5.18", Page2);

}  // namespace

void Text5_18Page1() {
    if (!PrintPage(Page1)) return;
    plan.Line(ThinPen(DarkBlue), Pt{460, 135}, WindowEdge::Right);
}

void Text5_18Page2() { PrintPage(Page2); }

namespace {

void Given() {
    SetCaption("   5.18  Достроить  проекцию  отрезка");
    Construct();
    plan.ProjectionAxis(AxisY, AxisRight);
    plan.Line(ThickPen(DarkBlue), A, B);
    GivenLength();
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {A});
    plan.Dots({A, B});
    SelectTextColour(BlackText);
    LabelsInViews(21, Times, Italic, GivenNames);
    Text5_18Page1();
}

void TurnedFrontalInPlan() {
    const double slopeABPlan = plan.Slope(A, B);
    plan.Line(ThickPen(DarkBlue), A, BTurned);
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    plan.Arc(ThinPen(Red), plan.Stored(A), PlanLengthAB(), slopeABPlan, 0, FirstToFirst);
    plan.Dot(A, Red);
    front.Dots({A});
    plan.Line(DashDotPen(Red), Pt{P[A].x, AxisOfTurnTop}, Pt{P[A].x, AxisY});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {B, BTurned});
    Select(ThinPen(Black));
    plan.Tick(MidPlan, PlanMark);
    plan.Tick(MidTurnedPlan, TurnedPlanMark);
    BarOver(plan, TurnedBInPlan, PlanBarLength);
    plan.Labels(21, Times, Italic, {TurnedBInPlan});
    Text5_18Page2();
}

void LinkOfTurnedB() {
    plan.Line(EmeraldPen, plan.Stored(BTurned), Pt{P[BTurned].x, TurnedLinkTop});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {BTurned});
}

void TrueLengthInFront() {
    const double slopeArcEnd = front.Slope(A, ArcEndMark);
    const double slopeArcStart = front.Slope(A, ArcStartMark);
    front.Line(ThickPen(Teal), A, BTurned);
    Select(ThinPen(DarkBlue));
    front.Arc(ThinPen(DarkBlue), front.Stored(A), GivenLengthAB + ArcOutsideB, slopeArcStart, slopeArcEnd,
              FirstToFirst);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {BTurned});
    front.Dot(A, Red);
    BarOver(front, TurnedBInFront, FrontBarLength);
    front.TurnedLabel(21, Times, Italic, 38.0, front.Stored(MidTurned), -35, 30, "|AB|");
    front.Labels(21, Times, Italic, {TurnedBInFront});
}

void HeightOfB() {
    front.Line(ThinPen(Red), BTurned, B);
    TwoViewLink(EmeraldPen, plan, front, B);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {B});
    plan.Dots({B});
    front.Labels(21, Times, Italic, BInFront);
}

void FrontOfAB() {
    front.Line(ThickPen(DarkBlue), A, B);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {B});
    front.Dot(A, Red);
}

void Answer() {
    WhiteToBottomEdge(0, 0, AxisRight);
    plan.ProjectionAxis(AxisY, AxisRight);
    front.Line(ThickPen(DarkBlue), A, B);
    plan.Line(ThickPen(DarkBlue), A, B);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {A});
    plan.Dots({A, B});
    front.Dots({B});
    SelectTextColour(BlackText);
    LabelsInViews(21, Times, Italic, AnswerNames);
    front.Labels(21, Times, Italic, BInFront);
}

const StepRoutine Steps[] = {Given,     TurnedFrontalInPlan, LinkOfTurnedB, TrueLengthInFront,
                             HeightOfB, FrontOfAB,           Answer};

}  // namespace

void Illustration5_18() { RunStep(Steps); }
