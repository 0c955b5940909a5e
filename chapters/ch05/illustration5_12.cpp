// Illustration 5.12: the distance between two parallel lines a and b.  A new
// frontal plane parallel to them (X1 parallel to a') shows them in true
// length; a new horizontal plane perpendicular to them (X2 perpendicular to
// a''1) shows them as the points a'2 and b'2, whose distance is rho(a, b).
#include "chapters/ch05/ch05.h"
#include "kit/drawing.h"
#include "kit/space.h"
#include "kit/fixed_on_screen.h"

namespace parallel_lines_distance {
PointTable<PointCount> P;
}  // namespace parallel_lines_distance

using namespace parallel_lines_distance;

namespace {

const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);

// ------------------------------------------------------------------ givens
// The projection axis's height and ends; a by its points A1 and A2, b by B1 (each
// x, the plan's y, the front's z) and its points B2 at B2X, B3 B3PastB1
// right of B1 and B4 B4BeforeB2 left of B2, all on b parallel to a.  X1
// parallel to a' through the point X1FromB1 off B1', reaching X1On and
// X1Back along it; X2 X2Along along a''1 from its end, reaching X2Back and
// X2On either side (lengths fixed on the screen, each as long as it would
// stand down the screen).
constexpr double AxisY = 200, AxisLeft = 10, AxisRight = 330;
constexpr Pt3 GivenA1 = {60, 375, 175}, GivenA2 = {210, 250, 100}, GivenB1 = {90, 425, 100};
constexpr double B2X = 240, B3PastB1 = 20, B4BeforeB2 = 12;
constexpr Pt X1FromB1 = {10, 40};
constexpr double X1On = 270, X1Back = 20;
constexpr ScreenLength X2Along{100}, X2Back{80}, X2On{140};

// The slopes of a' (the axis X1 runs parallel to it) and a'', and of a''1
// (the axis X2 runs perpendicular to it); b is parallel to a.
double SlopeAPlan() { return plan.Slope(A1, A2); }
double SlopeAFront() { return front.Slope(A1, A2); }
double SlopeA1() { return plan.Slope(NewA1, NewA2); }

// The points carried to the first new view: (point, its foot, its new view).
const int Carried[6][3] = {{A1, FootA1, NewA1}, {A2, FootA2, NewA2}, {B1, FootB1, NewB1},
                           {B2, FootB2, NewB2}, {B3, FootB3, NewB3}, {B4, FootB4, NewB4}};

// The lines a and b; X1 parallel to a' below B1'; every point carried to
// the first new view; X2 square to a''1 beyond its end, and a and b seen as
// points in the second new view, at the depths of their points from X1.
void Construct() {
    P[A1] = GivenA1;
    P[A2] = GivenA2;
    P[B1] = GivenB1;
    const double slopeAPlan = SlopeAPlan(), slopeAFront = SlopeAFront();
    // Point k of b, parallel to a, at x.
    auto onB = [&](int k, double x) {
        P[k] = {x, P[B1].y + (x - P[B1].x) * slopeAPlan, P[B1].z + (x - P[B1].x) * slopeAFront};
    };
    onB(B2, B2X);
    onB(B3, P[B1].x + B3PastB1);
    onB(B4, P[B2].x - B4BeforeB2);
    const Pt p = plan.Stored(B1) + X1FromB1;
    plan.Set(X1End, p + SlopeVector(slopeAPlan, X1On));
    plan.Set(X1Start, p - SlopeVector(slopeAPlan, X1Back));
    for (const auto& carried : Carried) {
        plan.Meet(carried[1], carried[0], -1 / slopeAPlan, X1Start, slopeAPlan);
        plan.Set(carried[2], plan.Stored(carried[1]) + SlopeVector(-1 / slopeAPlan, AxisY - P[carried[0]].z));
    }
    const double slopeA1 = SlopeA1();
    plan.Set(X2Mid, plan.Stored(NewA2) + SlopeVector(slopeA1, DesignHeightOf(plan, X2Along)));
    plan.Set(X2Start, plan.Stored(X2Mid) - SlopeVector(-1 / slopeA1, DesignHeightOf(plan, X2Back)));
    plan.Set(X2End, plan.Stored(X2Mid) + SlopeVector(-1 / slopeA1, DesignHeightOf(plan, X2On)));
    plan.Meet(FootX2, NewB2, slopeA1, X2Mid, -1 / slopeA1);
    plan.Set(PointA, plan.Stored(X2Mid) + SlopeVector(slopeA1, Distance(plan, A1, FootA1)));
    plan.Set(PointB, plan.Stored(FootX2) + SlopeVector(slopeA1, Distance(plan, B1, FootB1)));
}
// The points of the construction drawn with link lines and dots: 1, 2, 3.
const int Shown[3][3] = {{A1, FootA1, NewA1}, {A2, FootA2, NewA2}, {B3, FootB3, NewB3}};

// The names: the axes X1 and X2 with their indices; a and b in the first
// new view (index 1) and seen as points in the second (index 2); the shown
// points 1, 2, 3 in the front, the plan and the first new view; the
// distance rho(a, b).
const TableLabel X1Name[] = {{X1Start, -14, 0, "X"}}, X1Index[] = {{X1Start, 0, 10, "1"}};
const TableLabel X2Name[] = {{X2Start, -20, -10, "X"}}, X2Index[] = {{X2Start, -6, 0, "2"}};
const TableLabel LinesInNewFront[] = {{NewA2, -100, 0, "a''"}, {NewB4, -70, 27, "b''"}};
const TableLabel LinesInNewFrontIndices[] = {{NewA2, -85, 10, "1"}, {NewB4, -55, 37, "1"}};
// Each shown point's names: in the front, in the plan, in the first new
// view and that view's index, written point by point.
struct ShownName {
    TableLabel front, plan, newView, newIndex;
};
const ShownName ShownNames[] = {
    {{A1, -5, -22, "1''"}, {A1, -15, -20, "1'"}, {NewA1, -4, 4, "1''"}, {NewA1, 7, 13, "1"}},
    {{A2, -5, -22, "2''"}, {A2, -15, -20, "2'"}, {NewA2, -4, 4, "2''"}, {NewA2, 7, 13, "1"}},
    {{B3, -5, -22, "3''"}, {B3, -15, -20, "3'"}, {NewB3, -4, 4, "3''"}, {NewB3, 7, 13, "1"}}};
const TableLabel LinesAsPoints[] = {{PointA, -4, -28, "a'"}, {PointB, -4, 3, "b'"}};
const TableLabel LinesAsPointsIndices[] = {{PointA, 7, -18, "2"}, {PointB, 7, 13, "2"}};
const TableLabel DistanceRho[] = {{PointA, 8, 2, "r"}}, DistanceLines[] = {{PointA, 23, 6, "(a, b)"}};

const TextLine PageLines[] = {
    {410, 30, "Для  определения  расстояния  между"},
    {380, 53, "параллельными  прямыми  достаточно  пере-"},
    {380, 76, "вести  их  в  проецирующее  положение  двумя"},
    {380, 99, "заменами  плоскостей  проекций."},
};
const PageDescription Page1 = {.height = HeightAbove165(22, 21.5),
                               .colour = BlackText,
                               .lines = PageLines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("5.12", Page1);

}  // namespace

void Text5_12Page1() { PrintPage(Page1); }

namespace {

void Given() {
    SetCaption("   5.12  Расстояние  между  параллельными  прямыми");
    Construct();
    plan.Line(ThickPen(Black), Pt{AxisLeft, AxisY}, Pt{AxisRight, AxisY});
    front.Line(LinePen, A1, A2);
    plan.Line(LinePen, A1, A2);
    front.Line(LinePen, B1, B2);
    plan.Line(LinePen, B1, B2);
    SelectTextColour(BlackText);
    plan.Labels(22, Times, Italic,
                {{Pt{140, 135}, 0, 0, "a''"},
                 {Pt{150, 45}, 0, 0, "b''"},
                 {Pt{125, 285}, 0, 0, "a'"},
                 {Pt{160, 335}, 0, 0, "b'"}});
    plan.Labels(21, Times, Regular, {{Pt{15, 205}, 0, 0, "X"}});
    Text5_12Page1();
}

void FirstNewAxis() {
    plan.Line(AxisPen, X1Start, X1End);
    plan.Labels(21, Times, Regular, X1Name);
    plan.Labels(15, Times, Regular, X1Index);
}

void NewFrontalView() {
    Select(LinkPen);
    for (const auto& point : Shown) {
        TwoViewLink(LinkPen, front, plan, point[0]);
        plan.PathTo(point[1]);
    }
    plan.Line(LinePen, NewA1, NewA2);
    plan.Line(LinePen, NewB1, NewB2);
    Select(ThickPen(DarkGreen));
    for (const auto& point : Shown) {
        plan.Line(ThickPen(DarkGreen), point[1], point[2]);
        front.Line(ThickPen(DarkGreen), front.Stored(point[0]), Pt{P[point[0]].x, AxisY});
    }
    for (const auto& point : Shown) plan.Dots(ThinPen(Red), ColorBrush(Red), {point[2]}, 2);
    for (const auto& point : Shown) front.Dots(ThinPen(Red), ColorBrush(Red), {point[0]}, 2);
    for (const auto& point : Shown) plan.Dots(ThinPen(Red), ColorBrush(Red), {point[0]}, 2);
    plan.Labels(22, Times, Italic, LinesInNewFront);
    plan.Labels(14, Times, Regular, LinesInNewFrontIndices);
    for (const ShownName& name : ShownNames) {
        front.Labels(16, Times, Regular, {name.front});
        plan.Labels(16, Times, Regular, {name.plan, name.newView});
        plan.Labels(14, Times, Regular, {name.newIndex});
    }
}

void SecondNewAxis() {
    plan.Line(AxisPen, X2Start, X2End);
    plan.Labels(21, Times, Regular, X2Name);
    plan.Labels(15, Times, Bold, X2Index);
}

void PointViews() {
    plan.Line(ThinPen(Green), NewA2, X2Mid);
    plan.Line(ThinPen(Green), NewB2, FootX2);
    Select(ThickPen(Teal));
    for (const auto& point : Shown) plan.Line(ThickPen(Teal), point[0], point[1]);
    plan.Line(ThickPen(Teal), X2Mid, PointA);
    plan.Line(ThickPen(Teal), FootX2, PointB);
    MarkPoint(plan, PointA, ColorBrush(DarkBlue));
    MarkPoint(plan, PointB, ColorBrush(DarkBlue));
    for (const auto& point : Shown) plan.Dots(ThinPen(Red), ColorBrush(Red), {point[2]}, 2);
    for (const auto& point : Shown) plan.Dots(ThinPen(Red), ColorBrush(Red), {point[0]}, 2);
    plan.Labels(22, Times, Italic, LinesAsPoints);
    plan.Labels(14, Times, Regular, LinesAsPointsIndices);
}

void TrueDistance() {
    plan.Line(ThickPen(Red), PointA, PointB);
    MarkPoint(plan, PointA, ColorBrush(DarkBlue));
    MarkPoint(plan, PointB, ColorBrush(DarkBlue));
    plan.Labels(27, Symbol, Italic, DistanceRho);
    plan.Labels(22, Times, Italic, DistanceLines);
}

const StepRoutine Steps[] = {Given, FirstNewAxis, NewFrontalView, nullptr, SecondNewAxis, PointViews, TrueDistance};

}  // namespace

void Illustration5_12() { RunStep(Steps); }
