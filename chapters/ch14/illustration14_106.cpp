// 14.106: a horizontal segment of the given length d joining the skew lines
// a and b.  The ends of all such segments starting on a lie on the
// cylinder about a whose horizontal sections are circles of radius d; its
// base circle lies about the horizontal trace C of a.  The plane through b
// parallel to a (given by b and k through its point 2) cuts the cylinder
// along the generators through 4 and 5, which meet b in 6 and 7; the
// horizontals through them meet a in 9 and 10.  The point table is in
// design units: x, the horizontal projection's y as y, the frontal one's as
// z; the drawn ends and outlines of one view keep that view's coordinates.
#include "chapters/ch14/ch14_97.h"
#include "kit/signs.h"
#include "kit/solvers.h"

#include <cmath>
#include <span>

namespace {

using namespace horizontal_segment_of_length;

// ------------------------------------------------------------- givens
// The given lines by the drawn ends of their views, in units of Unit design
// units from the line AX and the axis x at AxisY: a'' from its start above
// the axis, running right and down; a' from its start left of a'' and below
// the axis, down to the end of a''; b'' from its start left of a'' and
// above the axis, running right and up; b' from below the start of b'', up
// to a little left of the end of a.  The length d.
constexpr double Unit = 2.3, AX = 80, AxisY = 210;
constexpr double AFrontHeight = 85, AFrontRun = 105, AFrontDrop = 70, APlanLeft = 23, APlanDepth = 3, APlanDrop = 100;
constexpr double BFrontLeft = 20, BFrontHeight = 5, BFrontRun = 90, BFrontRise = 80;
constexpr double BPlanDepth = 50, BPlanEndLeftOfA = 5, BPlanRise = 40;
constexpr double D = 30 * Unit;
// The callout of d at DCalloutAngle degrees, reaching DCalloutReach past
// the circle and DCalloutShelf across; its arrowhead's length.  2 lies
// KOnB of the way along b'' back from its end; k' drawn KPast past 3'.
constexpr double DCalloutAngle = 40, DCalloutReach = 25, DCalloutShelf = 20, DArrowLength = 9;
constexpr double KOnB = 0.1, KPast = 10;
// The axis x as drawn; the cylinder's generators drawn from their base
// points, in units: the front outline's two and the axis, the plan
// outline's two and the axis.
constexpr double AxisFrom = 10, AxisTo = 492;
constexpr double FrontOutlineDrawn1 = 130, FrontOutlineDrawn2 = 160, FrontAxisDrawn = 150;
constexpr double PlanOutlineDrawn1 = 170, PlanOutlineDrawn2 = 130, PlanAxisDrawn = 165;
// The cylinder's far rim in each view, sketched through the outline's ends
// and the axis's end by Bézier control points as the figure draws them:
// two before the axis's end and one after it (from that end), one before
// the second outline's end (from that end).
constexpr Pt PlanRimBend[] = {{-25, 35}, {-20, 10}, {35, 10}, {-30, -20}};
constexpr Pt FrontRimBend[] = {{-15, 25}, {-10, 10}, {25, -5}, {-5, 10}};

PointTable<PointCount> P;
const View h(DesignUnits, P, Projection::Plan);   // horizontal view
const View v(DesignUnits, P, Projection::Front);  // frontal view

// The slopes of a'', a', b'' and b'.
double FrontSlopeA() { return v.Slope(A2s, A2e); }
double PlanSlopeA() { return h.Slope(A1s, A1e); }
double FrontSlopeB() { return v.Slope(B2s, B2e); }
double PlanSlopeB() { return h.Slope(B1s, B1e); }

// --------------------------------------------------------- construction
// Every point from the givens, in the order the steps show them.
void Construct() {
    v.Set(A2s, AX, AxisY - AFrontHeight * Unit);
    h.Set(A1s, AX - APlanLeft * Unit, AxisY + APlanDepth * Unit);
    v.Set(A2e, AX + AFrontRun * Unit, P[A2s].z + AFrontDrop * Unit);
    h.Set(A1e, P[A2e].x, P[A1s].y + APlanDrop * Unit);
    v.Set(B2s, AX - BFrontLeft * Unit, AxisY - BFrontHeight * Unit);
    h.Set(B1s, P[B2s].x, AxisY + BPlanDepth * Unit);
    v.Set(B2e, P[B2s].x + BFrontRun * Unit, P[B2s].z - BFrontRise * Unit);
    h.Set(B1e, P[A2e].x - BPlanEndLeftOfA * Unit, P[B1s].y - BPlanRise * Unit);
    const double frontSlopeA = FrontSlopeA(), planSlopeA = PlanSlopeA();
    const double frontSlopeB = FrontSlopeB(), planSlopeB = PlanSlopeB();

    // The horizontal trace C of a, the circle of radius d about it and the
    // cylinder about a on that circle: its outline's generators in the
    // front from the circle's ends on the axis, in the plan from the ends of
    // its diameter across a'.
    v.Set(C, Meet(v.Stored(A2s), frontSlopeA, {0, AxisY}, 0));
    h.PointAtX(C, A1e, planSlopeA, P[C].x);
    const double cosCallout = std::cos(Radians(DCalloutAngle)), sinCallout = std::sin(Radians(DCalloutAngle));
    h.Set(Q1, P[C].x + D * cosCallout, P[C].y + D * sinCallout);
    h.Set(Q2, P[C].x + (D + DCalloutReach) * cosCallout, P[C].y + (D + DCalloutReach) * sinCallout);
    v.Set(FrontRim1, P[C].x - D, AxisY);
    v.Set(FrontRim2, P[C].x + D, AxisY);
    v.Set(FrontOutlineEnd1, PointAlong(v.Stored(FrontRim1), frontSlopeA, FrontOutlineDrawn1 * Unit, SmallerX));
    v.Set(FrontOutlineEnd2, PointAlong(v.Stored(FrontRim2), frontSlopeA, FrontOutlineDrawn2 * Unit, SmallerX));
    v.Set(FrontAxisEnd, PointAlong(v.Stored(C), frontSlopeA, FrontAxisDrawn * Unit, SmallerX));
    const Crossings acrossA = PointsAlong(h.Stored(C), -1 / planSlopeA, D);
    h.Set(PlanRim1, acrossA.a);
    h.Set(PlanRim2, acrossA.b);
    h.Set(PlanOutlineEnd1, PointAlong(h.Stored(PlanRim1), planSlopeA, PlanOutlineDrawn1 * Unit, SmallerX));
    h.Set(PlanOutlineEnd2, PointAlong(h.Stored(PlanRim2), planSlopeA, PlanOutlineDrawn2 * Unit, SmallerX));
    h.Set(PlanAxisEnd, PointAlong(h.Stored(C), planSlopeA, PlanAxisDrawn * Unit, SmallerX));

    // The plane through b parallel to a: b's trace 1, its point 2 and k
    // through 2 parallel to a, with k's trace 3.
    v.Set(K1, Meet(v.Stored(B2s), frontSlopeB, {0, AxisY}, 0));
    h.PointAtX(K1, B1s, planSlopeB, P[K1].x);
    v.Set(K2, PointAt(v.Stored(B2e), v.Stored(B2s), KOnB));
    h.PointAtX(K2, B1s, planSlopeB, P[K2].x);
    v.Set(K3, Meet(v.Stored(K2), frontSlopeA, {0, AxisY}, 0));
    h.PointAtX(K3, K2, planSlopeA, P[K3].x);
    h.PointAtX(Kend, K2, planSlopeA, P[K3].x + KPast);

    // The plane's trace 13 cuts the base circle in 4 and 5; their
    // generators meet b in 6 and 7, whose horizontals meet a in 9 and 10.
    const Crossings pointsP4And5 = LineMeetsCircle(h.Stored(C), D, h.Stored(K1), h.Slope(K1, K3));
    h.Set(P4, pointsP4And5.a);
    h.Set(P5, pointsP4And5.b);
    for (const auto& [from, into] : {std::pair{P4, P6}, std::pair{P5, P7}}) {
        h.Meet(into, from, planSlopeA, K1, planSlopeB);
        v.PointAtX(into, B2s, frontSlopeB, P[into].x);
    }
    for (const auto& [from, into] : {std::pair{P6, P9}, std::pair{P7, P10}}) {
        v.Set(into, Meet(v.Stored(from), 0, v.Stored(A2s), frontSlopeA));
        h.PointAtX(into, A1e, planSlopeA, P[into].x);
    }
}

// The points' names, a table for each view of a step that names them.
constexpr TableLabel GivenVNames[] = {{A2s, 10, 20, "a''"}};
constexpr TableLabel GivenHNames[] = {{A1s, 7, 21, "a'"}};
constexpr TableLabel GivenVNames2[] = {{B2s, 32, -60, "b''"}};
constexpr TableLabel GivenHNames2[] = {{B1s, 30, -33, "b'"}};
constexpr TableLabel CircleOfRadiusDHNames[] = {{Q2, 5, -20, "d"}};
constexpr TableLabel CircleOfRadiusDVNames[] = {{C, 8, 3, "C''"}};
constexpr TableLabel CircleOfRadiusDHNames2[] = {{C, 8, -12, "C'"}};
constexpr TableLabel PointOneVNumbers[] = {{K1, -8, -22, "1''"}};
constexpr TableLabel PointOneHNumbers[] = {{K1, -5, 4, "1'"}};
constexpr TableLabel PointTwoVNumbers[] = {{K2, -8, -20, "2''"}};
constexpr TableLabel PointTwoHNumbers[] = {{K2, 6, -20, "2'"}};
constexpr TableLabel LineKVNames[] = {{K2, 100, 45, "k''"}};
constexpr TableLabel LineKHNames[] = {{K2, 100, 55, "k'"}};
constexpr TableLabel PointThreeVNumbers[] = {{K3, -15, 3, "3''"}};
constexpr TableLabel PointThreeHNumbers[] = {{K3, -9, 4, "3'"}};
constexpr TableLabel PointsFourFiveNumbers[] = {{P4, -5, 5, "4'"}, {P5, -11, 4, "5'"}};
constexpr TableLabel PointsSixSevenPlanNumbers[] = {{P6, -13, -15, "6'"}, {P7, -6, 4, "7'"}};
constexpr TableLabel PointsSixSevenFrontNumbers[] = {{P6, -11, -16, "6''"}, {P7, 4, 4, "7''"}};
constexpr TableLabel PointsNineTenFrontNumbers[] = {{P9, -16, 2, "9''"}, {P10, -6, -20, "10''"}};
constexpr TableLabel PointsNineTenPlanNumbers[] = {{P9, -12, 3, "9'"}, {P10, -15, 4, "10'"}};

// ------------------------------------------------------------- steps
// The pens beside the chapter's: the cylinder and the lines in its planes
// (its near outlines, k, 1 3 and the generators), its far rim, the sought
// segments 6 9 and 7 10 and the marks of their ends.
constexpr Pen CylinderPen = ThickPen(Teal), FarRimPen = ThinPen(Teal), SegmentPen = ThickPen(Red),
              SegmentEndPen = ThinPen(Red);

void Given() {
    Construct();
    SetCaption("    14.106  Соединяющий  отрезок  заданной  длины");
    v.Line(GivenPen, A2s, A2e);
    h.Line(GivenPen, A1s, A1e);
    v.Line(GivenPen, B2s, B2e);
    h.Line(GivenPen, B1s, B1e);
    v.Line(SignPen, Pt{AxisFrom, AxisY}, Pt{AxisTo, AxisY});
    SelectTextColour(BlackText);
    v.Labels(19, Times, Italic, GivenVNames);
    h.Labels(19, Times, Italic, GivenHNames);
    v.Labels(19, Times, Italic, GivenVNames2);
    h.Labels(19, Times, Italic, GivenHNames2);
    Text14_106Page1();
}

void CircleOfRadiusD() {
    v.Line(GivenPen, A2e, C);
    h.Line(GivenPen, A1e, C);
    h.Circle(CylinderPen, h.Stored(C), D);
    v.Line(CylinderPen, FrontRim1, FrontRim2);
    TwoViewLink(LinkPen, v, h, C);
    Select(ColorBrush(Black));
    h.Path(SignPen, {h.Stored(C), h.Stored(Q2), h.Stored(Q2) + Pt{DCalloutShelf, 0}});
    h.ArrowHead(h.Stored(Q1), std::tan(Radians(DCalloutAngle)), DArrowLength, View::BackTowardsSmallerX,
                View::WholeHead);
    v.Dots(DotPen, ColorBrush(White), {C}, 3);
    h.Dots(DotPen, ColorBrush(White), {C}, 3);
    h.Labels(19, Times, Italic, CircleOfRadiusDHNames);
    v.Labels(19, Times, Italic, CircleOfRadiusDVNames);
    h.Labels(19, Times, Italic, CircleOfRadiusDHNames2);
    Text14_106Page2();
}

// The far rim of the cylinder in one view: a Bézier curve from one
// outline's end through the axis's end to the other's, bent as `bend` gives.
void FarRim(const View& view, int outline1, int axis, int outline2, const Pt (&bend)[4]) {
    const Pt g = view.Stored(axis), end = view.Stored(outline2);
    const Pt curve[] = {view.Stored(outline1), g + bend[0], g + bend[1], g, g + bend[2], end + bend[3], end};
    view.Bezier(curve, 7);
}

void Cylinder() {
    v.Line(CylinderPen, FrontRim1, FrontOutlineEnd1);
    v.Line(CylinderPen, FrontRim2, FrontOutlineEnd2);
    h.Line(CylinderPen, PlanRim1, PlanOutlineEnd1);
    h.Line(CylinderPen, PlanRim2, PlanOutlineEnd2);
    Select(FarRimPen);
    FarRim(h, PlanOutlineEnd1, PlanAxisEnd, PlanOutlineEnd2, PlanRimBend);
    FarRim(v, FrontOutlineEnd1, FrontAxisEnd, FrontOutlineEnd2, FrontRimBend);
}

void PointOne() {
    v.Line(GivenPen, B2s, K1);
    h.Line(GivenPen, B1s, K1);
    TwoViewLink(LinkPen, v, h, K1);
    v.Dots(DotPen, NoBrush, {K1}, 3);
    h.Dots(DotPen, NoBrush, {K1}, 3);
    v.Dots(DotPen, ColorBrush(White), {C}, 3);
    h.Dots(DotPen, ColorBrush(White), {C}, 3);
    v.Labels(16, Times, Regular, PointOneVNumbers);
    h.Labels(16, Times, Regular, PointOneHNumbers);
}

// A point of both views carried from the front to the plan, with its names.
void PointInBothViews(int k, std::span<const TableLabel> frontNames, std::span<const TableLabel> planNames) {
    TwoViewLink(LinkPen, v, h, k);
    v.Dots(DotPen, NoBrush, {k}, 3);
    h.Dots(DotPen, NoBrush, {k}, 3);
    v.Labels(16, Times, Regular, frontNames);
    h.Labels(16, Times, Regular, planNames);
}

void PointTwo() { PointInBothViews(K2, PointTwoVNumbers, PointTwoHNumbers); }

void LineK() {
    v.Line(CylinderPen, K2, K3);
    h.Line(CylinderPen, K2, Kend);
    v.Dots(DotPen, NoBrush, {K2}, 3);
    h.Dots(DotPen, NoBrush, {K2}, 3);
    v.Labels(19, Times, Italic, LineKVNames);
    h.Labels(19, Times, Italic, LineKHNames);
}

void PointThree() { PointInBothViews(K3, PointThreeVNumbers, PointThreeHNumbers); }

void PointsFourFive() {
    h.Line(CylinderPen, K1, K3);
    h.Dots(DotPen, NoBrush, {K1, K3, P4, P5}, 3);
    h.Labels(16, Times, Regular, PointsFourFiveNumbers);
}

void PointsSixSevenPlan() {
    h.Line(CylinderPen, P4, P6);
    h.Line(CylinderPen, P5, P7);
    h.Dots(DotPen, NoBrush, {P4, P5}, 3);
    h.Dots(SegmentEndPen, NoBrush, {P6, P7}, 3);
    h.Labels(16, Times, Regular, PointsSixSevenPlanNumbers);
}

void PointsSixSevenFront() {
    TwoViewLink(LinkPen, h, v, P6);
    TwoViewLink(LinkPen, h, v, P7);
    h.Dots(SegmentEndPen, NoBrush, {P6, P7}, 3);
    v.Dots(SegmentEndPen, NoBrush, {P6, P7}, 3);
    v.Labels(16, Times, Regular, PointsSixSevenFrontNumbers);
}

void PointsNineTenFront() {
    v.Line(SegmentPen, P6, P9);
    v.Line(SegmentPen, P7, P10);
    v.Dots(SegmentEndPen, NoBrush, {P6, P7, P9, P10}, 3);
    v.Labels(16, Times, Regular, PointsNineTenFrontNumbers);
}

void PointsNineTenPlan() {
    TwoViewLink(LinkPen, v, h, P9);
    TwoViewLink(LinkPen, v, h, P10);
    h.Line(SegmentPen, P6, P9);
    h.Line(SegmentPen, P7, P10);
    h.Dots(SegmentEndPen, NoBrush, {P6, P7, P9, P10}, 3);
    v.Dots(SegmentEndPen, NoBrush, {P9, P10}, 3);
    h.Labels(16, Times, Regular, PointsNineTenPlanNumbers);
}

const StepRoutine Steps[] = {Given,
                             CircleOfRadiusD,
                             Cylinder,
                             PointOne,
                             PointTwo,
                             LineK,
                             PointThree,
                             PointsFourFive,
                             PointsSixSevenPlan,
                             PointsSixSevenFront,
                             PointsNineTenFront,
                             PointsNineTenPlan};

// clang-format off
const SetLine Page1Lines[] = {
    {500, 10, BlackText, {{RunFont::Body, 0, "Задача:", 0, GivenBlue},
                          {RunFont::Body, 5, "Соединить  прямые"},
                          {RunFont::Italic, 5, "a", 0, GivenBlue},
                          {RunFont::Body, 5, "и"},
                          {RunFont::Italic, 5, "b", 0, GivenBlue}}},
    {510, 30, BlackText, {{RunFont::Body, 0, "горизонтальным  отрезком"}}},
    {510, 50, BlackText, {{RunFont::Body, 0, "заданной  длины"}, {RunFont::Italic, 5, "d.", 0, GivenBlue}}},
};
// clang-format on
const PageDescription Page1 = ProblemPage(Page1Lines, {.rule = StatementRule(500, 77), .colourAfter = BlackText});
MORLIN_PAGE("14.106", Page1);

// clang-format off
const SetLine Page2Lines[] = {
    {527, 80, BlackText, {{RunFont::Body, 0, "Множество точек,  являющихся"}}},
    {500, 100, BlackText, {{RunFont::Body, 0, "концами  горизонтальных  отрезков"}}},
    {500, 120, BlackText, {{RunFont::Body, 0, "длины"},
                           {RunFont::Italic, 5, "d"},
                           {RunFont::Body, 1, ",  пересекающих"},
                           {RunFont::Italic, 5, "a / b"},
                           {RunFont::Body, 1, ","}}},
    {500, 140, BlackText, {{RunFont::Body, 0, "принадлежит  цилиндрической"}}},
    {500, 160, BlackText, {{RunFont::Body, 0, "поверхности  с  осью"},
                           {RunFont::Italic, 5, "a / b"},
                           {RunFont::Body, 1, "."}}},
    {527, 180, BlackText, {{RunFont::Body, 0, "Горизонтальные  сечения  такого"}}},
    {500, 200, BlackText, {{RunFont::Body, 0, "цилиндра  –  окружности  радиуса"}, {RunFont::Italic, 5, "d."}}},
    {527, 220, BlackText, {{RunFont::Body, 0, "Пересечение  второй  прямой  с"}}},
    {500, 240, BlackText, {{RunFont::Body, 0, "поверхностью  цилиндра  определяет"}}},
    {500, 260, BlackText, {{RunFont::Body, 0, "точки,  через  которые  проходят"}}},
    {500, 280, BlackText, {{RunFont::Body, 0, "искомые  горизонтали."}}},
    {527, 300, BlackText, {{RunFont::Body, 0, "Решений  –  два."}}},
};
// clang-format on
const PageDescription Page2 = ProblemPage(Page2Lines);
MORLIN_PAGE("14.106", Page2);

}  // namespace

horizontal_segment_of_length::Findings horizontal_segment_of_length::Found() { return {D}; }

void Illustration14_106() { RunStep(Steps); }

// The statement: the lines a, b and the length d given.
void Text14_106Page1() { PrintPage(Page1); }

// The idea: the ends lie on a cylinder about a; the second line cuts it.
void Text14_106Page2() { PrintPage(Page2); }

ProblemPoints horizontal_segment_of_length::Points() { return {P.Xs(), P.Ys(), P.Zs()}; }
