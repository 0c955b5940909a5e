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

// The given views, and the sheet that holds the new axes and new views.
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);
const View sheet(DesignUnits, P, Projection::Plan);

// ------------------------------------------------------------------ givens
// The projection axis's height, and where it ends on the right.
constexpr double AxisY = 170;
constexpr double AxisRight = 330;

// The lines a (1, 2) and b (3, 4), each point by its x and its depth below
// and height above the axis; X1 parallel to a' X1FromA from it, reaching
// X1Back and X1On along it from its point off 1'; X2 perpendicular to a''1
// X2Past2 right of 2''1, reaching X2Back and X2On in x either side.
struct GivenPoint {
    double x, depth, height;
};
constexpr GivenPoint Given1 = {60, 150, 0}, Given2 = {220, 30, 120}, Given3 = {120, 180, 140}, Given4 = {270, 130, 30};
constexpr double X1FromA = 140, X1Back = 50, X1On = 170, X2Past2 = 40, X2Back = 10, X2On = 15;
constexpr Pt3 InViews(GivenPoint p) { return {p.x, AxisY + p.depth, AxisY - p.height}; }
// The sides of the right-angle signs.
constexpr double SignSide = 13;

// Each point of a and b, its foot on X1 and its first new view.
struct Carried {
    int point, foot, view;
};
const Carried FirstCarried[] = {{Point1, Point1OnX1, Point1View1},
                                {Point2, Point2OnX1, Point2View1},
                                {Point3, Point3OnX1, Point3View1},
                                {Point4, Point4OnX1, Point4View1}};

// The pens by role (the links to the new views thin green), and the heights of the names: of the lines and of d's
// ends, of the numbered points, of the axes, of the indices.
constexpr Pen AxisPen = ThickPen(Black), LinePen = ThickPen(DarkBlue), CarryLinkPen = ThinPen(Green);
constexpr Pen CarriedPen = ThickPen(DarkGreen), SecondCarriedPen = ThickPen(Teal), DistancePen = ThickPen(Red);
constexpr Pen PointPen = ThinPen(Red);
constexpr double LineNameHeight = 22, EndNameHeight = 21, NumberHeight = 16, AxisNameHeight = 21;
constexpr double IndexHeight = 14, AxisIndexHeight = 15;

// The slopes of a' (the axis X1 runs parallel to it) and of a''1 (the axis
// X2 runs perpendicular to it).
double SlopeAPlan() { return plan.Slope(Point1, Point2); }
double SlopeA1() { return sheet.Slope(Point1View1, Point2View1); }

// ------------------------------------------------------------ construction
// The lines a (1, 2) and b (3, 4); X1 parallel to a' and the first new
// view; X2 square to a''1 past 2 and the second new view, where a is the
// point a'2; the common perpendicular d from a'2 to b'2 with its foot B,
// carried back to the first new view and to the given views with its other
// end A.
void Construct() {
    P[Point1] = InViews(Given1);
    P[Point2] = InViews(Given2);
    P[Point3] = InViews(Given3);
    P[Point4] = InViews(Given4);
    const double slopeAPlan = SlopeAPlan();
    sheet.PointAlong(X1Through, Point1, -1 / slopeAPlan, X1FromA, LargerX);
    sheet.PointAtX(X1Start, X1Through, slopeAPlan, P[X1Through].x - X1Back);
    sheet.PointAtX(X1End, X1Through, slopeAPlan, P[X1Through].x + X1On);
    for (const Carried& c : FirstCarried) {
        sheet.Set(c.foot, Meet(plan.Stored(c.point), -1 / slopeAPlan, sheet.Stored(X1Start), slopeAPlan));
        sheet.PointAlong(c.view, c.foot, -1 / slopeAPlan, AxisY - P[c.point].z, LargerX);
    }
    const double slopeA1 = SlopeA1();
    sheet.Set(X2OnA, PointAtX(sheet.Stored(Point2View1), slopeA1, P[Point2View1].x + X2Past2));
    sheet.PointAtX(X2Start, X2OnA, -1 / slopeA1, P[X2OnA].x - X2Back);
    sheet.PointAtX(X2End, X2OnA, -1 / slopeA1, P[X2OnA].x + X2On);
    const double depthA = Distance(plan.Stored(Point1), sheet.Stored(Point1OnX1));
    const double depthB1 = Distance(plan.Stored(Point3), sheet.Stored(Point3OnX1));
    const double depthB2 = Distance(plan.Stored(Point4), sheet.Stored(Point4OnX1));
    sheet.Set(Point3OnX2, Meet(sheet.Stored(Point3View1), slopeA1, sheet.Stored(X2Start), -1 / slopeA1));
    sheet.Set(Point4OnX2, Meet(sheet.Stored(Point4View1), slopeA1, sheet.Stored(X2Start), -1 / slopeA1));
    sheet.PointAlong(AView2, X2OnA, slopeA1, depthA, LargerX);
    sheet.PointAlong(Point3View2, Point3OnX2, slopeA1, depthB1, LargerX);
    sheet.PointAlong(Point4View2, Point4OnX2, slopeA1, depthB2, LargerX);
    const double slopeB2 = sheet.Slope(Point3View2, Point4View2);
    sheet.Meet(B2, Point3View2, slopeB2, AView2, -1 / slopeB2);
    sheet.Set(B1, Meet(sheet.Stored(B2), slopeA1, sheet.Stored(Point3View1), sheet.Slope(Point4View1, Point3View1)));
    sheet.Set(A1, Meet(sheet.Stored(B1), -1 / slopeA1, sheet.Stored(Point1View1), slopeA1));
    plan.Meet(B, B1, -1 / slopeAPlan, Point3, plan.Slope(Point4, Point3));
    plan.Meet(A, A1, -1 / slopeAPlan, Point1, slopeAPlan);
    front.PointAtX(A, Point1, front.Slope(Point2, Point1), P[A].x);
    front.PointAtX(B, Point3, front.Slope(Point4, Point3), P[B].x);
}

// The right-angle sign at the vertex (entry `vertex` of the sheet) with
// sides of slopes k and -1/k, its first side toward the larger x or the
// smaller, its second toward the larger.
RightAngleCorners SignCornersAt(int vertex, double k, bool largerX) {
    const Pt v = sheet.Stored(vertex);
    const Pt side = PointAlong(v, k, SignSide, largerX), otherSide = PointAlong(v, -1 / k, SignSide, LargerX);
    return {side, side + otherSide - v, otherSide, Midpoint(side, otherSide)};
}

// ------------------------------------------------------------------ names
// clang-format off
const LabelInView LineNames[] = {
    {&front, {Point1, 5, -35, "a''"}}, {&front, {Point3, 20, -10, "b''"}},
    {&plan, {Point1, 5, -35, "a'"}}, {&plan, {Point3, 15, -30, "b'"}},
};
constexpr FreeLabel AxisName = {Pt{7, AxisY}, 0, -22, "X"};
constexpr TableLabel X1Name[] = {{X1Start, -20, -5, "X"}}, X1Index[] = {{X1Start, -6, 4, "1"}};
constexpr TableLabel X2Name[] = {{X2Start, -10, -27, "X"}}, X2Index[] = {{X2Start, 4, -18, "2"}};
const TableLabel FirstViewLineNames[] = {{Point1View1, 55, -5, "a''"}, {Point3View1, 15, -30, "b''"}};
const TableLabel FirstViewLineIndices[] = {{Point1View1, 66, 5, "1"}, {Point3View1, 26, -20, "1"}};
const TableLabel FrontNumbers[] = {{Point1, 5, 3, "1''"}, {Point2, 6, -10, "2''"}, {Point3, -17, -10, "3''"}, {Point4, 6, -10, "4''"}};
const TableLabel PlanNumbers[] = {{Point1, -15, -10, "1'"}, {Point2, 7, -10, "2'"}, {Point3, -16, -10, "3'"}, {Point4, 6, -10, "4'"}};
const TableLabel FirstViewNumbers[] = {
    {Point1View1, 2, 3, "1''"}, {Point2View1, -2, 3, "2''"}, {Point3View1, -4, 3, "3''"}, {Point4View1, -20, -7, "4''"},
};
const TableLabel FirstViewIndices[] = {
    {Point1View1, 10, 12, "1"}, {Point2View1, 6, 12, "1"}, {Point3View1, 4, 12, "1"}, {Point4View1, -12, 2, "1"},
};
const TableLabel SecondViewLineNames[] = {{AView2, 5, -25, "a'"}, {Point3View2, 3, -35, "b'"}};
const TableLabel SecondViewNumbers[] = {{Point3View2, -4, 4, "3'"}, {Point4View2, -2, -21, "4'"}};
const TableLabel SecondViewIndices[] = {
    {Point3View2, 14, -25, "2"}, {AView2, 16, -15, "2"}, {Point3View2, 4, 13, "2"}, {Point4View2, 6, -12, "2"},
};
constexpr TableLabel DName[] = {{AView2, -40, 17, "d"}};
constexpr TableLabel B2Name[] = {{B2, -20, 3, "B'"}}, B2Index[] = {{B2, -8, 13, "2"}};
constexpr TableLabel B1Name[] = {{B1, 4, 2, "B''"}}, B1Index[] = {{B1, 16, 12, "1"}};
constexpr TableLabel A1Name[] = {{A1, -10, -27, "A''"}}, A1Index[] = {{A1, 2, -17, "1"}};
constexpr TableLabel EndsInPlan[] = {{A, -20, -15, "A'"}, {B, -15, 5, "B'"}};
constexpr TableLabel EndsInFront[] = {{A, -20, -15, "A''"}, {B, -13, 7, "B''"}};
// clang-format on

const TextLine PageLines[] = {
    {400, 30, "Расстояние  между  скрещивающимися"},
    {380, 53, "прямыми  равно  длине  кратчайшего  отрезка,"},
    {380, 76, "соединяющего  их,  который  перпендикулярен"},
    {380, 99, "обеим  прямым."},
    {400, 122, "Заменой  плоскостей  проекций  одну  из"},
    {380, 145, "прямых  переводят  в  проецирующее  положение."},
};

const PageDescription Page1 = {.height = PageBody, .colour = BlackText, .lines = PageLines, .setsTextFontHeight = true};
MORLIN_PAGE("5.13", Page1);

}  // namespace

void Text5_13Page1() { PrintPage(Page1); }

namespace {

void Given() {
    SetCaption("   5.13  Скрещивающиеся  прямые");
    Construct();
    plan.ProjectionAxis(AxisY, AxisRight, AxisPen);
    front.Line(LinePen, Point1, Point2);
    front.Line(LinePen, Point3, Point4);
    plan.Line(LinePen, Point1, Point2);
    plan.Line(LinePen, Point3, Point4);
    SelectTextColour(BlackText);
    LabelsInViews(LineNameHeight, Times, Italic, LineNames);
    plan.Labels(AxisNameHeight, Times, Regular, {AxisName});
    Text5_13Page1();
}

void FirstNewAxis() {
    sheet.Line(AxisPen, X1Start, X1End);
    sheet.Labels(AxisNameHeight, Times, Regular, X1Name);
    sheet.Labels(AxisIndexHeight, Times, Regular, X1Index);
}

void NewFrontalView() {
    for (const Carried& c : FirstCarried) {
        sheet.Line(CarryLinkPen, plan.Stored(c.point), sheet.Stored(c.foot));
        plan.Line(CarryLinkPen, plan.Stored(c.point), Pt{P[c.point].x, AxisY});
        sheet.Line(CarriedPen, c.view, c.foot);
        front.Line(CarriedPen, front.Stored(c.point), Pt{P[c.point].x, AxisY});
    }
    sheet.Line(LinePen, Point1View1, Point2View1);
    sheet.Line(LinePen, Point3View1, Point4View1);
    front.Dots(PointPen, ColorBrush(Red), {Point1, Point2}, 2);
    plan.Dots(PointPen, ColorBrush(Red), {Point1, Point2}, 2);
    front.Dots(PointPen, ColorBrush(Red), {Point3, Point4}, 2);
    plan.Dots(PointPen, ColorBrush(Red), {Point3, Point4}, 2);
    sheet.Dots(PointPen, ColorBrush(Red), {Point1View1, Point2View1, Point3View1, Point4View1}, 2);
    sheet.Labels(LineNameHeight, Times, Italic, FirstViewLineNames);
    sheet.Labels(IndexHeight, Times, Regular, FirstViewLineIndices);
    front.Labels(NumberHeight, Times, Regular, FrontNumbers);
    plan.Labels(NumberHeight, Times, Regular, PlanNumbers);
    sheet.Labels(NumberHeight, Times, Regular, FirstViewNumbers);
    sheet.Labels(IndexHeight, Times, Regular, FirstViewIndices);
}

void SecondNewAxis() {
    sheet.Line(AxisPen, X2Start, X2End);
    sheet.Labels(AxisNameHeight, Times, Regular, X2Name);
    sheet.Labels(AxisIndexHeight, Times, Regular, X2Index);
}

void PointViewOfA() {
    sheet.Line(CarryLinkPen, Point3View1, Point3OnX2);
    sheet.Line(CarryLinkPen, Point4View1, Point4OnX2);
    sheet.Line(CarryLinkPen, Point2View1, X2OnA);
    sheet.Line(SecondCarriedPen, X2OnA, AView2);
    sheet.Line(SecondCarriedPen, Point3OnX2, Point3View2);
    sheet.Line(SecondCarriedPen, Point4OnX2, Point4View2);
    for (const Carried& c : FirstCarried) sheet.Line(SecondCarriedPen, plan.Stored(c.point), sheet.Stored(c.foot));
    sheet.Line(LinePen, Point4View2, Point3View2);
    sheet.Dot(AView2, DarkBlue);
    plan.Dots(PointPen, ColorBrush(Red), {Point1, Point2, Point3, Point4}, 2);
    sheet.Dots(PointPen, ColorBrush(Red), {Point1View1, Point2View1, Point3View1, Point4View1}, 2);
    sheet.Dots(PointPen, ColorBrush(Red), {Point4View2, Point3View2}, 2);
    sheet.Labels(LineNameHeight, Times, Italic, SecondViewLineNames);
    sheet.Labels(NumberHeight, Times, Regular, SecondViewNumbers);
    sheet.Labels(IndexHeight, Times, Regular, SecondViewIndices);
}

void CommonPerpendicularD() {
    const double slopeB2 = sheet.Slope(Point3View2, Point4View2);
    sheet.Line(DistancePen, AView2, B2);
    sheet.Dot(AView2, DarkBlue);
    sheet.Dots(PointPen, ColorBrush(White), {B2});
    sheet.RightAngleSign(SignCornersAt(B2, slopeB2, LargerX), 2);
    sheet.Labels(23, Times, Italic, DName);
}

void FootBInPointView() {
    sheet.Labels(EndNameHeight, Times, Italic, B2Name);
    sheet.Labels(AxisIndexHeight, Times, Regular, B2Index);
}

void FootBInNewFront() {
    sheet.Line(CarryLinkPen, B2, B1);
    sheet.Dots(PointPen, ColorBrush(White), {B1, B2});
    sheet.Labels(EndNameHeight, Times, Italic, B1Name);
    sheet.Labels(IndexHeight, Times, Regular, B1Index);
}

void FootAInNewFront() {
    sheet.RightAngleSign(SignCornersAt(A1, SlopeA1(), SmallerX), 2);
    sheet.Line(DistancePen, B1, A1);
    sheet.Dots(PointPen, ColorBrush(White), {B1, A1});
    sheet.Labels(EndNameHeight, Times, Italic, A1Name);
    sheet.Labels(IndexHeight, Times, Regular, A1Index);
}

void PerpendicularInPlan() {
    plan.Line(CarryLinkPen, sheet.Stored(B1), plan.Stored(B));
    plan.Line(CarryLinkPen, sheet.Stored(A1), plan.Stored(A));
    plan.Line(DistancePen, B, A);
    plan.Dots(PointPen, ColorBrush(White), {B, A});
    sheet.Dots(PointPen, ColorBrush(White), {B1, A1});
    plan.Labels(EndNameHeight, Times, Italic, EndsInPlan);
}

void PerpendicularInFront() {
    TwoViewLink(CarryLinkPen, plan, front, A);
    TwoViewLink(CarryLinkPen, plan, front, B);
    front.Line(DistancePen, B, A);
    front.Dots(PointPen, ColorBrush(White), {B, A});
    plan.Dots(PointPen, ColorBrush(White), {B, A});
    front.Labels(EndNameHeight, Times, Italic, EndsInFront);
}

const StepRoutine Steps[] = {Given,           FirstNewAxis,         NewFrontalView,      SecondNewAxis,
                             PointViewOfA,    CommonPerpendicularD, FootBInPointView,    FootBInNewFront,
                             FootAInNewFront, PerpendicularInPlan,  PerpendicularInFront};

}  // namespace

void Illustration5_13() { RunStep(Steps); }
