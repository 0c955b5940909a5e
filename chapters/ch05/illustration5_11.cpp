// Illustration 5.11: the distance from a point A to a line a in general
// position.  A new frontal plane parallel to a (X1 parallel to a') shows a in
// true length; a new horizontal plane perpendicular to it (X2 perpendicular
// to a''1) shows it as the point a'2, and a'2A'2 is the distance.
#include "chapters/ch05/ch05.h"
#include "kit/drawing.h"
#include "kit/space.h"

namespace point_to_line_distance {
PointTable<PointCount> P;
}  // namespace point_to_line_distance

using namespace point_to_line_distance;

namespace {

const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);

constexpr Pen ThickLinkPen = ThickPen(Green);
constexpr Pen DistancePen = ThickPen(Red);

// The projection axis's height, and where it ends on the right.
constexpr double AxisY = 195, AxisRight = 320;

// The slopes of a' (the axis X1 runs parallel to it) and of a''1 (the axis
// X2 runs perpendicular to it).
double PlanSlopeOfA() { return plan.Slope(P1, P2); }
double NewSlopeOfA() { return plan.Slope(NewP2, NewP1); }

// The right-angle sign T1 -> T3 -> T2 at the foot f in the plan, its dot
// midway between the foot and T3.
void FootSign(int foot, int t1, int t2, int t3) {
    plan.RightAngleSign(
        {plan.Stored(t1), plan.Stored(t3), plan.Stored(t2), Midpoint(plan.Stored(foot), plan.Stored(t3))}, 2, AxisPen);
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

void Given() {
    SetCaption("   5.11  Расстояние  от  точки  до  прямой");
    P[A] = {140, AxisY + 40, AxisY - 155};
    P[P1] = {100, AxisY + 155, AxisY - 55};
    P[P2] = {240, AxisY + 70, AxisY - 170};
    front.Set(AfStart, 1.1 * front.Stored(P1) - 0.1 * front.Stored(P2));
    front.Set(AfEnd, 1.1 * front.Stored(P2) - 0.1 * front.Stored(P1));
    plan.Set(AhStart, 1.15 * plan.Stored(P1) - 0.15 * plan.Stored(P2));
    plan.Set(AhEnd, 1.12 * plan.Stored(P2) - 0.12 * plan.Stored(P1));
    plan.ProjectionAxis(AxisY, AxisRight, AxisPen);
    Select(LinePen);
    front.Line(AfStart, AfEnd);
    plan.Line(AhStart, AhEnd);
    MarkPoint(front, A, ColorBrush(DarkBlue));
    MarkPoint(plan, A, ColorBrush(DarkBlue));
    SelectTextColour(BlackText);
    plan.Labels(21, Times, Italic, {{A, 7, -8, "A'"}});
    front.Labels(21, Times, Italic, {{A, -27, -14, "A''"}});
    plan.Labels(21, Times, Italic, {{AhEnd, -2, -24, "a'"}});
    front.Labels(21, Times, Italic, {{AfEnd, 4, -18, "a''"}});
    plan.Labels(21, Times, Regular, {{Pt{10, AxisY}, 0, -22, "X"}});
    Text5_11Page1();
}

void FirstNewAxis() {
    const double slopeA = PlanSlopeOfA();
    plan.PointAlong(X1Point, P1, -1 / slopeA, 85, LargerX);
    plan.PointAtX(X1Start, X1Point, slopeA, P[X1Point].x - 50);
    plan.PointAlong(X1End, X1Point, slopeA, 250, LargerX);
    Select(AxisPen);
    plan.Line(X1Start, X1End);
    plan.Labels(21, Times, Regular, {{X1Start, -10, 2, "X"}});
    plan.Labels(16, Times, Regular, {{X1Start, 3, 12, "1"}});
}

void NewFrontalView() {
    const double slopeA = PlanSlopeOfA();
    plan.Meet(FootP2, P2, -1 / slopeA, X1Point, slopeA);
    plan.Meet(FootA, A, -1 / slopeA, X1Point, slopeA);
    plan.PointAlong(NewP1, X1Point, -1 / slopeA, AxisY - P[P1].z, LargerX);
    plan.PointAlong(NewP2, FootP2, -1 / slopeA, AxisY - P[P2].z, LargerX);
    plan.PointAlong(NewA, FootA, -1 / slopeA, AxisY - P[A].z, LargerX);
    plan.Set(NewLineStart, 1.1 * plan.Stored(NewP1) - 0.1 * plan.Stored(NewP2));
    plan.Set(NewLineEnd, 1.1 * plan.Stored(NewP2) - 0.1 * plan.Stored(NewP1));
    Select(ThickLinkPen);
    const int feet[3][2] = {{P1, NewP1}, {P2, NewP2}, {A, NewA}};
    for (const auto& f : feet) {
        TwoViewLink(front, plan, f[0]);
        plan.PathTo(f[1]);
    }
    Select(LinePen);
    plan.Line(NewLineStart, NewLineEnd);
    MarkPoint(plan, NewA, ColorBrush(DarkBlue));
    MarkPoint(front, A, ColorBrush(DarkBlue));
    MarkPoint(plan, A, ColorBrush(DarkBlue));
    plan.Dots(ThinPen(Red), ColorBrush(Red), {NewP1, NewP2}, 2);
    front.Dots(ThinPen(Red), ColorBrush(Red), {P1, P2}, 2);
    plan.Dots(ThinPen(Red), ColorBrush(Red), {P1, P2}, 2);
    // The equal-length strokes on the heights and on the new link lines.
    front.Set(HeightTickP1, P[P1].x, 0.5 * P[P1].z + 0.5 * AxisY);
    front.Set(HeightTickP2, P[P2].x, 0.5 * P[P2].z + 0.5 * AxisY);
    front.Set(HeightTickA, P[A].x, 0.4 * P[A].z + 0.6 * AxisY);
    plan.Set(LinkTickP1, 0.8 * plan.Stored(NewP1) + 0.2 * plan.Stored(P1));
    plan.Set(LinkTickP2, 0.7 * plan.Stored(NewP2) + 0.3 * plan.Stored(P2));
    plan.Set(LinkTickA, 0.75 * plan.Stored(NewA) + 0.25 * plan.Stored(A));
    Select(AxisPen);
    front.Tick(HeightTickP1, -6, -2, 6, 2);
    plan.Tick(LinkTickP1, -7, 0, 7, 0);
    front.Tick(HeightTickP2, -6, -5, 6, -1);
    front.Tick(HeightTickP2, -6, 1, 6, 5);
    plan.Tick(LinkTickP2, -7, 0, 7, 0);
    plan.Tick(LinkTickP2, -11, -6, 3, -6);
    front.Tick(HeightTickA, -6, -2, 6, 2);
    front.Tick(HeightTickA, -6, 3, 6, 7);
    front.Tick(HeightTickA, -6, 9, 6, 13);
    plan.Tick(LinkTickA, -7, 0, 7, 0);
    plan.Tick(LinkTickA, -11, -6, 3, -6);
    plan.Tick(LinkTickA, -15, -12, -1, -12);
    // Beside 2 on the axis, and at F2 on X1.
    front.Path(AxisPen, {Pt{P[P2].x, AxisY - 13}, Pt{P[P2].x + 13, AxisY - 13}, Pt{P[P2].x + 13, AxisY}});
    Select(ColorBrush(Black));
    front.Dots({Pt{P[P2].x + 6.5, AxisY - 6.5}}, 2);
    plan.PointAlong(SignP2a, FootP2, slopeA, 13, LargerX);
    plan.PointAlong(SignP2b, FootP2, -1 / slopeA, 13, SmallerX);
    plan.PointAlong(SignP2c, SignP2b, slopeA, 13, LargerX);
    FootSign(FootP2, SignP2a, SignP2b, SignP2c);
    plan.Labels(21, Times, Italic, {{NewA, 8, -6, "A''"}, {NewLineEnd, 2, -26, "a''"}});
    plan.Labels(15, Times, Regular, {{NewA, 21, 4, "1"}, {NewLineEnd, 15, -16, "1"}});
    front.Labels(16, Times, Regular, {{P1, -10, -22, "1''"}, {P2, -6, -22, "2''"}});
    plan.Labels(16, Times, Regular,
                {{P1, -16, -6, "1'"}, {P2, -16, -20, "2'"}, {NewP1, -6, 3, "1''"}, {NewP2, -6, 3, "2''"}});
    plan.Labels(13, Times, Regular, {{NewP1, 5, 11, "1"}, {NewP2, 5, 11, "1"}});
}

void SecondNewAxis() {
    const double slopeA1 = NewSlopeOfA();
    plan.PointAtX(X2Point, NewP2, slopeA1, P[NewP2].x + 50);
    // X2 runs down to 10 units above the window's bottom edge.
    P[X2End].y = DesignY(ScreenHeight) - 10;
    P[X2End].x = P[X2Point].x - (P[X2End].y - P[X2Point].y) * slopeA1;
    plan.PointAlong(X2Start, X2Point, -1 / slopeA1, 140, LargerX);
    Select(AxisPen);
    plan.Line(X2End, X2Start);
    plan.Labels(21, Times, Regular, {{X2Start, 4, -12, "X"}});
    plan.Labels(16, Times, Regular, {{X2Start, 17, -2, "2"}});
}

void PointViewOfA() {
    const double slopeA1 = NewSlopeOfA();
    plan.Set(FootX2, Meet(plan.Stored(NewA), slopeA1, plan.Stored(X2Point), -1 / slopeA1));
    const double depthOfLine = Distance(plan, P1, X1Point);
    const double depthOfA = Distance(plan, A, FootA);
    plan.PointAlong(PointViewA, X2Point, slopeA1, depthOfLine, LargerX);
    plan.PointAlong(A2, FootX2, slopeA1, depthOfA, LargerX);
    Select(ThickLinkPen);
    plan.Line(NewP2, PointViewA);
    plan.Line(NewA, A2);
    plan.Dots(ThinPen(Red), ColorBrush(Red), {NewP2}, 2);
    MarkPoint(plan, PointViewA, ColorBrush(DarkBlue));
    MarkPoint(plan, A2, ColorBrush(DarkBlue));
    MarkPoint(plan, NewA, ColorBrush(DarkBlue));
    plan.PointAlong(SignX2a, FootX2, slopeA1, 13, SmallerX);
    plan.PointAlong(SignX2b, FootX2, -1 / slopeA1, 13, SmallerX);
    plan.PointAlong(SignX2c, SignX2b, slopeA1, 13, SmallerX);
    FootSign(FootX2, SignX2a, SignX2b, SignX2c);
    // Equal distances marked by small circles and half circles (the mark on
    // the depth of 1 a unit right of its middle).
    plan.Set(MarkA, 0.35 * plan.Stored(A) + 0.65 * plan.Stored(FootA));
    plan.Midpoint(MarkA2, FootX2, A2);
    plan.Set(MarkP1, Midpoint(plan.Stored(P1), plan.Stored(X1Point)) + Pt{1, 0});
    plan.Midpoint(MarkNewP1, X2Point, PointViewA);
    Select(AxisPen);
    plan.Circle(plan.Stored(MarkA), 5);
    plan.Circle(plan.Stored(MarkA2), 5);
    plan.Arc(plan.Stored(MarkP1), 6, 0, 0, SecondToFirst);
    plan.Arc(plan.Stored(MarkNewP1), 6, -100, 100, FirstToFirst);
    plan.Labels(21, Times, Italic, {{A2, 8, -6, "A'"}, {PointViewA, 8, -18, "a'"}});
    plan.Labels(15, Times, Regular, {{A2, 19, 4, "2"}, {PointViewA, 18, -8, "2"}});
}

void DistanceD() {
    Select(DistancePen);
    plan.Line(PointViewA, A2);
    MarkPoint(plan, PointViewA, ColorBrush(DarkBlue));
    MarkPoint(plan, A2, ColorBrush(DarkBlue));
    plan.Labels(23, Times, Italic, {{A2, -40, -40, "d"}});
}

const StepRoutine Steps[] = {Given, FirstNewAxis, NewFrontalView, SecondNewAxis, PointViewOfA, DistanceD};

}  // namespace

void Illustration5_11() { RunStep(Steps); }
