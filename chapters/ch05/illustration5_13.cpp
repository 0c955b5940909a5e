// Illustration 5.13: the distance between skew lines a and b.  Two changes
// of the projection planes make a projecting (X1 parallel to a', X2
// perpendicular to a''1); the perpendicular d from the point a'2 to b'2 is
// the distance, and its ends A and B are carried back to the given views.
#include "chapters/ch05/ch05.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>

namespace skew_lines_distance {
PointTable<PointCount> P;
}  // namespace skew_lines_distance

using namespace skew_lines_distance;

namespace {

const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);

// The projection axis's height, and where it ends on the right.
constexpr double AxisY = 170;
constexpr double AxisRight = 330;

// Each point of a and b, its foot on X1 and its first new view.
struct Carried {
    int point, foot, view;
};
const Carried FirstCarried[] = {{Point1, Point1OnX1, Point1View1},
                                {Point2, Point2OnX1, Point2View1},
                                {Point3, Point3OnX1, Point3View1},
                                {Point4, Point4OnX1, Point4View1}};

// The slopes of a' (the axis X1 runs parallel to it) and of a''1 (the axis
// X2 runs perpendicular to it).
double SlopeAPlan() { return plan.Slope(Point1, Point2); }
double SlopeA1() { return front.Slope(Point1View1, Point2View1); }

// The givens: the lines a (1, 2) and b (3, 4), each point by its x and
// its depth below and height above the axis; X1 parallel to a' X1FromA
// from it, reaching X1Back and X1On along it from its point off 1'; X2
// perpendicular to a''1 X2Past2 right of 2''1, reaching X2Back and X2On in
// x either side.
struct GivenPoint {
    double x, depth, height;
};
constexpr GivenPoint Given1 = {60, 150, 0}, Given2 = {220, 30, 120}, Given3 = {120, 180, 140}, Given4 = {270, 130, 30};
constexpr double X1FromA = 140, X1Back = 50, X1On = 170, X2Past2 = 40, X2Back = 10, X2On = 15;
constexpr Pt3 InViews(GivenPoint p) { return {p.x, AxisY + p.depth, AxisY - p.height}; }

// The lines a (1, 2) and b (3, 4); X1 parallel to a' and the first new
// view; X2 square to a''1 past 2 and the second new view, where a is the point a'2; the common perpendicular d from a'2 to
// b'2 with its foot B, carried back to the first new view and to the given
// views with its other end A.
void Construct() {
    P[Point1] = InViews(Given1);
    P[Point2] = InViews(Given2);
    P[Point3] = InViews(Given3);
    P[Point4] = InViews(Given4);
    const double slopeAPlan = SlopeAPlan();
    plan.PointAlong(X1Through, Point1, -1 / slopeAPlan, X1FromA, LargerX);
    plan.PointAtX(X1Start, X1Through, slopeAPlan, P[X1Through].x - X1Back);
    plan.PointAtX(X1End, X1Through, slopeAPlan, P[X1Through].x + X1On);
    for (const Carried& c : FirstCarried) {
        front.Set(c.foot, Meet(plan.Stored(c.point), -1 / slopeAPlan, plan.Stored(X1Start), slopeAPlan));
        front.PointAlong(c.view, c.foot, -1 / slopeAPlan, AxisY - P[c.point].z, LargerX);
    }
    const double slopeA1 = SlopeA1();
    plan.Set(X2OnA, PointAtX(front.Stored(Point2View1), slopeA1, P[Point2View1].x + X2Past2));
    plan.PointAtX(X2Start, X2OnA, -1 / slopeA1, P[X2OnA].x - X2Back);
    plan.PointAtX(X2End, X2OnA, -1 / slopeA1, P[X2OnA].x + X2On);
    const double depthA = Distance(plan.Stored(Point1), front.Stored(Point1OnX1));
    const double depthB1 = Distance(plan.Stored(Point3), front.Stored(Point3OnX1));
    const double depthB2 = Distance(plan.Stored(Point4), front.Stored(Point4OnX1));
    plan.Set(Point3OnX2, Meet(front.Stored(Point3View1), slopeA1, plan.Stored(X2Start), -1 / slopeA1));
    plan.Set(Point4OnX2, Meet(front.Stored(Point4View1), slopeA1, plan.Stored(X2Start), -1 / slopeA1));
    plan.PointAlong(AView2, X2OnA, slopeA1, depthA, LargerX);
    plan.PointAlong(Point3View2, Point3OnX2, slopeA1, depthB1, LargerX);
    plan.PointAlong(Point4View2, Point4OnX2, slopeA1, depthB2, LargerX);
    const double slopeB2 = plan.Slope(Point3View2, Point4View2);
    plan.Meet(B2, Point3View2, slopeB2, AView2, -1 / slopeB2);
    plan.Set(B1, Meet(plan.Stored(B2), slopeA1, front.Stored(Point3View1), front.Slope(Point4View1, Point3View1)));
    plan.Set(A1, Meet(plan.Stored(B1), -1 / slopeA1, front.Stored(Point1View1), slopeA1));
    plan.Meet(B, B1, -1 / slopeAPlan, Point3, plan.Slope(Point4, Point3));
    plan.Meet(A, A1, -1 / slopeAPlan, Point1, slopeAPlan);
    front.PointAtX(A, Point1, front.Slope(Point2, Point1), P[A].x);
    front.PointAtX(B, Point3, front.Slope(Point4, Point3), P[B].x);
}


// The right-angle mark at the corner (entry `corner` of the plan) with
// sides of slopes k and -1/k, its first corner on the larger-x side or the
// smaller; its corners go to the sign's entries.
RightAngleCorners SignCornersAt(int corner, double k, bool largerX) {
    plan.PointAlong(SignSide, corner, k, 13, largerX);
    plan.PointAlong(SignOtherSide, corner, -1 / k, 13, LargerX);
    plan.Set(SignCorner, plan.Stored(SignSide) + plan.Stored(SignOtherSide) - plan.Stored(corner));
    plan.Midpoint(SignDot, SignSide, SignOtherSide);
    return {plan.Stored(SignSide), plan.Stored(SignCorner), plan.Stored(SignOtherSide), plan.Stored(SignDot)};
}

const TextLine PageLines[] = {
    {400, 30, "Расстояние  между  скрещивающимися"},
    {380, 53, "прямыми  равно  длине  кратчайшего  отрезка,"},
    {380, 76, "соединяющего  их,  который  перпендикулярен"},
    {380, 99, "обеим  прямым."},
    {400, 122, "Заменой  плоскостей  проекций  одну  из"},
    {380, 145, "прямых  переводят  в  проецирующее  положение."},
};

const PageDescription Page1 = {.height = HeightAbove165(21.5, 20.5),
                               .colour = BlackText,
                               .lines = PageLines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("5.13", Page1);

}  // namespace

void Text5_13Page1() { PrintPage(Page1); }

namespace {

void Given() {
    SetCaption("   5.13  Скрещивающиеся  прямые");
    Construct();
    plan.ProjectionAxis(AxisY, AxisRight, ThickPen(Black));
    Select(ThickPen(DarkBlue));
    front.Line(Point1, Point2);
    front.Line(Point3, Point4);
    plan.Line(Point1, Point2);
    plan.Line(Point3, Point4);
    SelectTextColour(BlackText);
    front.Labels(22, Times, Italic, {{Point1, 5, -35, "a''"}, {Point3, 20, -10, "b''"}});
    plan.Labels(22, Times, Italic, {{Point1, 5, -35, "a'"}, {Point3, 15, -30, "b'"}});
    plan.Labels(21, Times, Regular, {{Pt{7, AxisY}, 0, -22, "X"}});
    Text5_13Page1();
}

void FirstNewAxis() {
    plan.Line(ThickPen(Black), X1Start, X1End);
    plan.Labels(21, Times, Regular, {{X1Start, -20, -5, "X"}});
    plan.Labels(15, Times, Regular, {{X1Start, -6, 4, "1"}});
}

void NewFrontalView() {
    for (const Carried& c : FirstCarried) {
        Select(ThinPen(Green));
        front.Line(plan.Stored(c.point), front.Stored(c.foot));
        plan.Line(plan.Stored(c.point), Pt{P[c.point].x, AxisY});
        Select(ThickPen(DarkGreen));
        front.Line(c.view, c.foot);
        front.Line(front.Stored(c.point), Pt{P[c.point].x, AxisY});
    }
    Select(ThickPen(DarkBlue));
    front.Line(Point1View1, Point2View1);
    front.Line(Point3View1, Point4View1);
    front.Dots(ThinPen(Red), ColorBrush(Red), {Point1, Point2}, 2);
    plan.Dots(ThinPen(Red), ColorBrush(Red), {Point1, Point2}, 2);
    front.Dots(ThinPen(Red), ColorBrush(Red), {Point3, Point4}, 2);
    plan.Dots(ThinPen(Red), ColorBrush(Red), {Point3, Point4}, 2);
    front.Dots(ThinPen(Red), ColorBrush(Red), {Point1View1, Point2View1, Point3View1, Point4View1}, 2);
    front.Labels(22, Times, Italic, {{Point1View1, 55, -5, "a''"}, {Point3View1, 15, -30, "b''"}});
    front.Labels(14, Times, Regular, {{Point1View1, 66, 5, "1"}, {Point3View1, 26, -20, "1"}});
    front.Labels(16, Times, Regular,
                 {{Point1, 5, 3, "1''"}, {Point2, 6, -10, "2''"}, {Point3, -17, -10, "3''"}, {Point4, 6, -10, "4''"}});
    plan.Labels(16, Times, Regular,
                {{Point1, -15, -10, "1'"}, {Point2, 7, -10, "2'"}, {Point3, -16, -10, "3'"}, {Point4, 6, -10, "4'"}});
    front.Labels(16, Times, Regular,
                 {{Point1View1, 2, 3, "1''"},
                  {Point2View1, -2, 3, "2''"},
                  {Point3View1, -4, 3, "3''"},
                  {Point4View1, -20, -7, "4''"}});
    front.Labels(
        14, Times, Regular,
        {{Point1View1, 10, 12, "1"}, {Point2View1, 6, 12, "1"}, {Point3View1, 4, 12, "1"}, {Point4View1, -12, 2, "1"}});
}

void SecondNewAxis() {
    plan.Line(ThickPen(Black), X2Start, X2End);
    plan.Labels(21, Times, Regular, {{X2Start, -10, -27, "X"}});
    plan.Labels(15, Times, Regular, {{X2Start, 4, -18, "2"}});
}

void PointViewOfA() {
    Select(ThinPen(Green));
    plan.Line(front.Stored(Point3View1), plan.Stored(Point3OnX2));
    plan.Line(front.Stored(Point4View1), plan.Stored(Point4OnX2));
    plan.Line(front.Stored(Point2View1), plan.Stored(X2OnA));
    Select(ThickPen(Teal));
    plan.Line(X2OnA, AView2);
    plan.Line(Point3OnX2, Point3View2);
    plan.Line(Point4OnX2, Point4View2);
    for (const Carried& c : FirstCarried) front.Line(plan.Stored(c.point), front.Stored(c.foot));
    plan.Line(ThickPen(DarkBlue), Point4View2, Point3View2);
    plan.Dot(AView2, DarkBlue);
    plan.Dots(ThinPen(Red), ColorBrush(Red), {Point1, Point2, Point3, Point4}, 2);
    front.Dots(ThinPen(Red), ColorBrush(Red), {Point1View1, Point2View1, Point3View1, Point4View1}, 2);
    plan.Dots(ThinPen(Red), ColorBrush(Red), {Point4View2, Point3View2}, 2);
    plan.Labels(22, Times, Italic, {{AView2, 5, -25, "a'"}, {Point3View2, 3, -35, "b'"}});
    plan.Labels(16, Times, Regular, {{Point3View2, -4, 4, "3'"}, {Point4View2, -2, -21, "4'"}});
    plan.Labels(
        14, Times, Regular,
        {{Point3View2, 14, -25, "2"}, {AView2, 16, -15, "2"}, {Point3View2, 4, 13, "2"}, {Point4View2, 6, -12, "2"}});
}

void CommonPerpendicularD() {
    const double slopeB2 = plan.Slope(Point3View2, Point4View2);
    plan.Line(ThickPen(Red), AView2, B2);
    plan.Dot(AView2, DarkBlue);
    plan.Dots(ThinPen(Red), ColorBrush(White), {B2});
    plan.RightAngleSign(SignCornersAt(B2, slopeB2, true), 2);
    plan.Labels(23, Times, Italic, {{AView2, -40, 17, "d"}});
}

void FootBInPointView() {
    plan.Labels(21, Times, Italic, {{B2, -20, 3, "B'"}});
    plan.Labels(15, Times, Regular, {{B2, -8, 13, "2"}});
}

void FootBInNewFront() {
    plan.Line(ThinPen(Green), B2, B1);
    plan.Dots(ThinPen(Red), ColorBrush(White), {B1, B2});
    plan.Labels(21, Times, Italic, {{B1, 4, 2, "B''"}});
    plan.Labels(14, Times, Regular, {{B1, 16, 12, "1"}});
}

void FootAInNewFront() {
    plan.RightAngleSign(SignCornersAt(A1, SlopeA1(), false), 2);
    plan.Line(ThickPen(Red), B1, A1);
    plan.Dots(ThinPen(Red), ColorBrush(White), {B1, A1});
    plan.Labels(21, Times, Italic, {{A1, -10, -27, "A''"}});
    plan.Labels(14, Times, Regular, {{A1, 2, -17, "1"}});
}

void PerpendicularInPlan() {
    Select(ThinPen(Green));
    plan.Line(B1, B);
    plan.Line(A1, A);
    plan.Line(ThickPen(Red), B, A);
    Select(ThinPen(Red));
    plan.Dots({B, A, B1, A1});
    plan.Labels(21, Times, Italic, {{A, -20, -15, "A'"}, {B, -15, 5, "B'"}});
}

void PerpendicularInFront() {
    Select(ThinPen(Green));
    TwoViewLink(plan, front, A);
    TwoViewLink(plan, front, B);
    front.Line(ThickPen(Red), B, A);
    front.Dots(ThinPen(Red), ColorBrush(White), {B, A});
    plan.Dots({B, A});
    front.Labels(21, Times, Italic, {{A, -20, -15, "A''"}, {B, -13, 7, "B''"}});
}

const StepRoutine Steps[] = {Given,           FirstNewAxis,         NewFrontalView,      SecondNewAxis,
                             PointViewOfA,    CommonPerpendicularD, FootBInPointView,    FootBInNewFront,
                             FootAInNewFront, PerpendicularInPlan,  PerpendicularInFront};

}  // namespace

void Illustration5_13() { RunStep(Steps); }
