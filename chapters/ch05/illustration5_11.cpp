// Illustration 5.11: the distance from a point A to a line a in general
// position.  A new frontal plane parallel to a (X1 parallel to a') shows a in
// true length; a new horizontal plane perpendicular to it (X2 perpendicular
// to a''1) shows it as the point a'2, and a'2A'2 is the distance.
#include "chapters/ch05/ch05.h"
#include "kit/drawing.h"
#include "kit/space.h"
#include "kit/fixed_on_screen.h"

#include <span>

namespace point_to_line_distance {
PointTable<PointCount> P;
}  // namespace point_to_line_distance

using namespace point_to_line_distance;

namespace {

const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);

constexpr Pen ThickLinkPen = ThickPen(Green);
constexpr Pen DistancePen = ThickPen(Red);

// ------------------------------------------------------------------ givens
// The projection axis's height, and where it ends on the right; the point
// A and the line a by its points 1 (P1) and 2 (P2), each by its x and its
// depth below and height above the axis.  a'' is drawn a tenth of 1''2''
// past each end, a' 0.15 of its length past 1' and 0.12 past 2', a''1 a
// tenth past each end.
constexpr double AxisY = 195, AxisRight = 320;
struct GivenPoint {
    double x, depth, height;
};
constexpr GivenPoint GivenA = {140, 40, 155}, GivenP1 = {100, 155, 55}, GivenP2 = {240, 70, 170};
constexpr Pt3 InViews(GivenPoint p) { return {p.x, AxisY + p.depth, AxisY - p.height}; }
constexpr double FrontPast = 0.1, PlanPastP1 = 0.15, PlanPastP2 = 0.12, NewFrontPast = 0.1;
// X1 parallel to a', X1Depth from 1' (its point X1Point); it runs X1Back
// back in x from there and X1Reach on along a'.  X2 perpendicular to a''1
// through the point X2PastNewP2 right of 2''1 on a''1, from X2Reach above
// a''1 down to X2AboveBottom above the window's foot.
constexpr double X1Depth = 85, X1Back = 50, X1Reach = 250, X2PastNewP2 = 50, X2Reach = 140, X2AboveBottom = 10;
// The marks: the signs of the right angle (sides of SignSide); the ticks of
// equal heights (from the point to the axis) and new link lengths (from
// the new view back), at the shares of the way along them
// where they stand, one, two or three strokes; the circles (CircleMark) and
// half circles (HalfCircleMark, between the steep slopes ±SteepSlope) of
// equal distances, A's MarkAOnDepth of the way from A' to its foot, the
// figure's mark on the depth of 1 a unit right of its middle.
constexpr double SignSide = 13;
constexpr double HeightTickShareP1 = 0.5, HeightTickShareP2 = 0.5, HeightTickShareA = 0.6;
constexpr double LinkTickShareP1 = 0.2, LinkTickShareP2 = 0.3, LinkTickShareA = 0.25;
constexpr TickStroke HeightTicksP1[] = {{-6, -2, 6, 2}}, HeightTicksP2[] = {{-6, -5, 6, -1}, {-6, 1, 6, 5}},
                     HeightTicksA[] = {{-6, -2, 6, 2}, {-6, 3, 6, 7}, {-6, 9, 6, 13}};
constexpr TickStroke LinkTicksP1[] = {{-7, 0, 7, 0}}, LinkTicksP2[] = {{-7, 0, 7, 0}, {-11, -6, 3, -6}},
                     LinkTicksA[] = {{-7, 0, 7, 0}, {-11, -6, 3, -6}, {-15, -12, -1, -12}};
constexpr double CircleMark = 5, HalfCircleMark = 6, SteepSlope = 100, MarkAOnDepth = 0.65;
constexpr Pt MarkP1Shift = {1, 0};

// The slopes of a' (the axis X1 runs parallel to it) and of a''1 (the axis
// X2 runs perpendicular to it).
double PlanSlopeOfA() { return plan.Slope(P1, P2); }
double NewSlopeOfA() { return plan.Slope(NewP2, NewP1); }

// The point `share` of the segment's length past its end `end`, away from
// `other`: a line drawn on past its points.
Pt PastEnd(Pt end, Pt other, double share) { return (1 + share) * end - share * other; }

// -------------------------------------------------------------- construction
// X1 parallel to a' and the first new views (each point's height laid off
// from X1 on its new link); X2 perpendicular to a''1 and the second new
// views, a'2 a point, A'2 at A's depth from X2; the signs' corners and the
// marks' places.
void Construct() {
    P[A] = InViews(GivenA);
    P[P1] = InViews(GivenP1);
    P[P2] = InViews(GivenP2);
    front.Set(AfStart, PastEnd(front.Stored(P1), front.Stored(P2), FrontPast));
    front.Set(AfEnd, PastEnd(front.Stored(P2), front.Stored(P1), FrontPast));
    plan.Set(AhStart, PastEnd(plan.Stored(P1), plan.Stored(P2), PlanPastP1));
    plan.Set(AhEnd, PastEnd(plan.Stored(P2), plan.Stored(P1), PlanPastP2));

    const double slopeA = PlanSlopeOfA();
    plan.PointAlong(X1Point, P1, -1 / slopeA, X1Depth, LargerX);
    plan.PointAtX(X1Start, X1Point, slopeA, P[X1Point].x - X1Back);
    plan.PointAlong(X1End, X1Point, slopeA, X1Reach, LargerX);
    plan.Meet(FootP2, P2, -1 / slopeA, X1Point, slopeA);
    plan.Meet(FootA, A, -1 / slopeA, X1Point, slopeA);
    plan.PointAlong(NewP1, X1Point, -1 / slopeA, AxisY - P[P1].z, LargerX);
    plan.PointAlong(NewP2, FootP2, -1 / slopeA, AxisY - P[P2].z, LargerX);
    plan.PointAlong(NewA, FootA, -1 / slopeA, AxisY - P[A].z, LargerX);
    plan.Set(NewLineStart, PastEnd(plan.Stored(NewP1), plan.Stored(NewP2), NewFrontPast));
    plan.Set(NewLineEnd, PastEnd(plan.Stored(NewP2), plan.Stored(NewP1), NewFrontPast));
    front.Set(HeightTickP1, PointAt(front.Stored(P1), Pt{P[P1].x, AxisY}, HeightTickShareP1));
    front.Set(HeightTickP2, PointAt(front.Stored(P2), Pt{P[P2].x, AxisY}, HeightTickShareP2));
    front.Set(HeightTickA, PointAt(front.Stored(A), Pt{P[A].x, AxisY}, HeightTickShareA));
    plan.Set(LinkTickP1, PointAt(plan.Stored(NewP1), plan.Stored(P1), LinkTickShareP1));
    plan.Set(LinkTickP2, PointAt(plan.Stored(NewP2), plan.Stored(P2), LinkTickShareP2));
    plan.Set(LinkTickA, PointAt(plan.Stored(NewA), plan.Stored(A), LinkTickShareA));
    plan.PointAlong(SignP2a, FootP2, slopeA, SignSide, LargerX);
    plan.PointAlong(SignP2b, FootP2, -1 / slopeA, SignSide, SmallerX);
    plan.PointAlong(SignP2c, SignP2b, slopeA, SignSide, LargerX);

    const double slopeA1 = NewSlopeOfA();
    plan.PointAtX(X2Point, NewP2, slopeA1, P[NewP2].x + X2PastNewP2);
    plan.Set(X2End, PointAtY(plan.Stored(X2Point), -1 / slopeA1, WindowBottomOf(plan) - X2AboveBottom));
    plan.PointAlong(X2Start, X2Point, -1 / slopeA1, X2Reach, LargerX);
    plan.Set(FootX2, Meet(plan.Stored(NewA), slopeA1, plan.Stored(X2Point), -1 / slopeA1));
    const double depthOfLine = Distance(plan, P1, X1Point);
    const double depthOfA = Distance(plan, A, FootA);
    plan.PointAlong(PointViewA, X2Point, slopeA1, depthOfLine, LargerX);
    plan.PointAlong(A2, FootX2, slopeA1, depthOfA, LargerX);
    plan.PointAlong(SignX2a, FootX2, slopeA1, SignSide, SmallerX);
    plan.PointAlong(SignX2b, FootX2, -1 / slopeA1, SignSide, SmallerX);
    plan.PointAlong(SignX2c, SignX2b, slopeA1, SignSide, SmallerX);
    plan.Set(MarkA, PointAt(plan.Stored(A), plan.Stored(FootA), MarkAOnDepth));
    plan.Midpoint(MarkA2, FootX2, A2);
    plan.Set(MarkP1, Midpoint(plan.Stored(P1), plan.Stored(X1Point)) + MarkP1Shift);
    plan.Midpoint(MarkNewP1, X2Point, PointViewA);
}

// The right-angle sign T1 -> T3 -> T2 at the foot f in the plan, its dot
// midway between the foot and T3.
void FootSign(int foot, int t1, int t2, int t3) {
    plan.RightAngleSign(
        {plan.Stored(t1), plan.Stored(t3), plan.Stored(t2), Midpoint(plan.Stored(foot), plan.Stored(t3))}, 2, AxisPen);
}

// The strokes of an equal-length mark about entry i of a view.
void Ticks(const View& view, int i, std::span<const TickStroke> strokes) {
    for (const TickStroke& t : strokes) view.Tick(i, t);
}

const TextLine PageLines[] = {
    {401, 30, "Для  определения  расстояния  от  точки"},
    {368, 53, "до  прямой  общего  положения  достаточно"},
    {367, 76, "перевести  прямую  в  проецирующее  поло-"},
    {368, 99, "жение  двумя  заменами  плоскостей  проекций."},
};

const PageDescription Page1 = {.height = HeightAbove165(22, 20.5),
                               .colour = BlackText,
                               .lines = PageLines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("5.11", Page1);

}  // namespace

void Text5_11Page1() { PrintPage(Page1); }

namespace {

const LabelInView GivenNames[] = {{&plan, {A, 7, -8, "A'"}},
                                  {&front, {A, -27, -14, "A''"}},
                                  {&plan, {AhEnd, -2, -24, "a'"}},
                                  {&front, {AfEnd, 4, -18, "a''"}}};

void Given() {
    SetCaption("   5.11  Расстояние  от  точки  до  прямой");
    Construct();
    plan.ProjectionAxis(AxisY, AxisRight, AxisPen);
    front.Line(LinePen, AfStart, AfEnd);
    plan.Line(LinePen, AhStart, AhEnd);
    MarkPoint(front, A, ColorBrush(DarkBlue));
    MarkPoint(plan, A, ColorBrush(DarkBlue));
    SelectTextColour(BlackText);
    LabelsInViews(21, Times, Italic, GivenNames);
    plan.Labels(21, Times, Regular, {{Pt{10, AxisY}, 0, -22, "X"}});
    Text5_11Page1();
}

const LabelInView FirstNewAxisLetters[] = {{&plan, {X1Start, -10, 2, "X"}}};
const LabelInView FirstNewAxisIndices[] = {{&plan, {X1Start, 3, 12, "1"}}};

void FirstNewAxis() {
    plan.Line(AxisPen, X1Start, X1End);
    LabelsInViews(21, Times, Regular, FirstNewAxisLetters);
    LabelsInViews(16, Times, Regular, FirstNewAxisIndices);
}

const LabelInView NewFrontalViewNames[] = {{&plan, {NewA, 8, -6, "A''"}}, {&plan, {NewLineEnd, 2, -26, "a''"}}};
const LabelInView NewFrontalViewIndices[] = {{&plan, {NewA, 21, 4, "1"}}, {&plan, {NewLineEnd, 15, -16, "1"}}};
const LabelInView NewFrontalViewNumbers[] = {{&front, {P1, -10, -22, "1''"}}, {&front, {P2, -6, -22, "2''"}},
                                             {&plan, {P1, -16, -6, "1'"}},    {&plan, {P2, -16, -20, "2'"}},
                                             {&plan, {NewP1, -6, 3, "1''"}},  {&plan, {NewP2, -6, 3, "2''"}}};
const LabelInView NewFrontalViewIndices2[] = {{&plan, {NewP1, 5, 11, "1"}}, {&plan, {NewP2, 5, 11, "1"}}};

void NewFrontalView() {
    Select(ThickLinkPen);
    const int feet[3][2] = {{P1, NewP1}, {P2, NewP2}, {A, NewA}};
    for (const auto& f : feet) {
        TwoViewLink(ThickLinkPen, front, plan, f[0]);
        plan.PathTo(f[1]);
    }
    plan.Line(LinePen, NewLineStart, NewLineEnd);
    MarkPoint(plan, NewA, ColorBrush(DarkBlue));
    MarkPoint(front, A, ColorBrush(DarkBlue));
    MarkPoint(plan, A, ColorBrush(DarkBlue));
    plan.Dots(ThinPen(Red), ColorBrush(Red), {NewP1, NewP2}, 2);
    front.Dots(ThinPen(Red), ColorBrush(Red), {P1, P2}, 2);
    plan.Dots(ThinPen(Red), ColorBrush(Red), {P1, P2}, 2);
    // The equal-length strokes on the heights and on the new link lines.
    Select(AxisPen);
    Ticks(front, HeightTickP1, HeightTicksP1);
    Ticks(plan, LinkTickP1, LinkTicksP1);
    Ticks(front, HeightTickP2, HeightTicksP2);
    Ticks(plan, LinkTickP2, LinkTicksP2);
    Ticks(front, HeightTickA, HeightTicksA);
    Ticks(plan, LinkTickA, LinkTicksA);
    // Beside 2 on the axis, and at F2 on X1.
    front.Path(AxisPen, {Pt{P[P2].x, AxisY - SignSide}, Pt{P[P2].x + SignSide, AxisY - SignSide},
                         Pt{P[P2].x + SignSide, AxisY}});
    Select(ColorBrush(Black));
    front.Dots({Pt{P[P2].x + SignSide / 2, AxisY - SignSide / 2}}, 2);
    FootSign(FootP2, SignP2a, SignP2b, SignP2c);
    LabelsInViews(21, Times, Italic, NewFrontalViewNames);
    LabelsInViews(15, Times, Regular, NewFrontalViewIndices);
    LabelsInViews(16, Times, Regular, NewFrontalViewNumbers);
    LabelsInViews(13, Times, Regular, NewFrontalViewIndices2);
}

const LabelInView SecondNewAxisLetters[] = {{&plan, {X2Start, 4, -12, "X"}}};
const LabelInView SecondNewAxisIndices[] = {{&plan, {X2Start, 17, -2, "2"}}};

void SecondNewAxis() {
    plan.Line(AxisPen, X2End, X2Start);
    LabelsInViews(21, Times, Regular, SecondNewAxisLetters);
    LabelsInViews(16, Times, Regular, SecondNewAxisIndices);
}

const LabelInView PointViewOfANames[] = {{&plan, {A2, 8, -6, "A'"}}, {&plan, {PointViewA, 8, -18, "a'"}}};
const LabelInView PointViewOfAIndices[] = {{&plan, {A2, 19, 4, "2"}}, {&plan, {PointViewA, 18, -8, "2"}}};

void PointViewOfA() {
    plan.Line(ThickLinkPen, NewP2, PointViewA);
    plan.Line(ThickLinkPen, NewA, A2);
    plan.Dots(ThinPen(Red), ColorBrush(Red), {NewP2}, 2);
    MarkPoint(plan, PointViewA, ColorBrush(DarkBlue));
    MarkPoint(plan, A2, ColorBrush(DarkBlue));
    MarkPoint(plan, NewA, ColorBrush(DarkBlue));
    FootSign(FootX2, SignX2a, SignX2b, SignX2c);
    // Equal distances marked by small circles and half circles.
    Select(AxisPen);
    plan.Circle(plan.Stored(MarkA), CircleMark);
    plan.Circle(plan.Stored(MarkA2), CircleMark);
    plan.Arc(AxisPen, plan.Stored(MarkP1), HalfCircleMark, 0, 0, SecondToFirst);
    plan.Arc(AxisPen, plan.Stored(MarkNewP1), HalfCircleMark, -SteepSlope, SteepSlope, FirstToFirst);
    LabelsInViews(21, Times, Italic, PointViewOfANames);
    LabelsInViews(15, Times, Regular, PointViewOfAIndices);
}

const LabelInView DistanceDNames[] = {{&plan, {A2, -40, -40, "d"}}};

void DistanceD() {
    plan.Line(DistancePen, PointViewA, A2);
    MarkPoint(plan, PointViewA, ColorBrush(DarkBlue));
    MarkPoint(plan, A2, ColorBrush(DarkBlue));
    LabelsInViews(23, Times, Italic, DistanceDNames);
}

const StepRoutine Steps[] = {Given, FirstNewAxis, NewFrontalView, SecondNewAxis, PointViewOfA, DistanceD};

}  // namespace

void Illustration5_11() { RunStep(Steps); }
