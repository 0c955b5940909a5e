// 14.106: a horizontal segment of the given length d joining the skew lines
// a and b.  The ends of all such segments starting on a lie on the
// cylinder about a whose horizontal sections are circles of radius d; its
// base circle lies about the horizontal trace C of a.  The plane through b
// parallel to a (given by b and k through its point 2) cuts the cylinder
// along the generators through 4 and 5, which meet b in 6 and 7; the
// horizontals through them meet a in 9 and 10.  The point table is in
// design units: x, the horizontal projection's y as y, the frontal one's as
// z; points of a single view keep their y as y.
#include "chapters/ch14/ch14_97.h"
#include "kit/signs.h"
#include "kit/solvers.h"

#include <cmath>

namespace {

using namespace horizontal_segment_of_length;

// ------------------------------------------------------------- givens
// The drawn ends of a and b in each view, in units of Unit design units
// from the line AX and the axis x at AxisY; the length d.
constexpr double Unit = 2.3, AX = 80, AxisY = 210;
constexpr double D = 30 * Unit;
// The callout of d at DCalloutAngle degrees; the cylinder's generators
// drawn from their base points, in units; 2 a tenth of b'' from its end;
// k' drawn KPast past 3'.
constexpr double DCalloutAngle = 40, DCalloutReach = 25, KPast = 10;

PointTable<PointCount> P;
const View h(DesignUnits, P, Projection::Plan);   // horizontal view, and single-view points
const View v(DesignUnits, P, Projection::Front);  // frontal view

// The slopes of a'', a', b'' and b'.
double FrontSlopeA() { return h.Slope(A2s, A2e); }
double PlanSlopeA() { return h.Slope(A1s, A1e); }
double FrontSlopeB() { return h.Slope(B2s, B2e); }
double PlanSlopeB() { return h.Slope(B1s, B1e); }

// --------------------------------------------------------- construction
// Every point from the givens, in the order the steps show them.
void Construct() {
    const double m = Unit;
    h.Set(A2s, AX, AxisY - 85 * m);
    h.Set(A1s, AX - 23 * m, AxisY + 3 * m);
    h.Set(A2e, AX + 105 * m, P[A2s].y + 70 * m);
    h.Set(A1e, P[A2e].x, P[A1s].y + 100 * m);
    h.Set(B2s, AX - 20 * m, AxisY - 5 * m);
    h.Set(B1s, P[B2s].x, AxisY + 50 * m);
    h.Set(B2e, P[B2s].x + 90 * m, P[B2s].y - 80 * m);
    h.Set(B1e, P[A2e].x - 5 * m, P[B1s].y - 40 * m);
    const double frontSlopeA = FrontSlopeA(), planSlopeA = PlanSlopeA();
    const double frontSlopeB = FrontSlopeB(), planSlopeB = PlanSlopeB();

    // The horizontal trace C of a, the circle of radius d about it and the
    // cylinder about a on that circle.
    h.Set(C2, Meet({P[A2s].x, P[A2s].y}, frontSlopeA, {0, AxisY}, 0));
    h.Set(C1, P[C2].x, P[A1e].y + (P[C2].x - P[A1e].x) * planSlopeA);
    const double cos40 = std::cos(Radians(DCalloutAngle)), sin40 = std::sin(Radians(DCalloutAngle));
    h.Set(Q1, P[C1].x + D * cos40, P[C1].y + D * sin40);
    h.Set(Q2, P[C1].x + (D + DCalloutReach) * cos40, P[C1].y + (D + DCalloutReach) * sin40);
    h.Set(E1f, P[C2].x - D, AxisY);
    h.Set(E2f, P[C2].x + D, AxisY);
    h.Set(F1f, PointAlong(h.Stored(E1f), frontSlopeA, 130 * 2.3, SmallerX));
    h.Set(F2f, PointAlong(h.Stored(E2f), frontSlopeA, 160 * 2.3, SmallerX));
    h.Set(Gf, PointAlong(h.Stored(C2), frontSlopeA, 150 * 2.3, SmallerX));
    const Crossings e1hAnd2h = PointsAlong({P[C1].x, P[C1].y}, -1 / planSlopeA, D);
    h.Set(E1h, e1hAnd2h.a);
    h.Set(E2h, e1hAnd2h.b);
    h.Set(F1h, PointAlong(h.Stored(E1h), planSlopeA, 170 * 2.3, SmallerX));
    h.Set(F2h, PointAlong(h.Stored(E2h), planSlopeA, 130 * 2.3, SmallerX));
    h.Set(Gh, PointAlong(h.Stored(C1), planSlopeA, 165 * 2.3, SmallerX));

    // The plane through b parallel to a: b's trace 1, its point 2 and k
    // through 2 parallel to a, with k's trace 3.
    v.Set(K1, Meet({P[B2s].x, P[B2s].y}, frontSlopeB, {0, AxisY}, 0));
    h.PointAtX(K1, B1s, planSlopeB, P[K1].x);
    P[K2].x = 0.9 * P[B2e].x + 0.1 * P[B2s].x;
    P[K2].z = 0.9 * P[B2e].y + 0.1 * P[B2s].y;
    h.PointAtX(K2, B1s, planSlopeB, P[K2].x);
    v.Set(K3, Meet({P[K2].x, P[K2].z}, frontSlopeA, {0, AxisY}, 0));
    h.PointAtX(K3, K2, planSlopeA, P[K3].x);
    h.Set(Kend, P[K3].x + KPast, P[K2].y + (P[K3].x + KPast - P[K2].x) * planSlopeA);

    // The plane's trace 13 cuts the base circle in 4 and 5; their
    // generators meet b in 6 and 7, whose horizontals meet a in 9 and 10.
    const Crossings pointsP4And5 = LineMeetsCircle({P[C1].x, P[C1].y}, D, {P[K1].x, P[K1].y}, h.Slope(K1, K3));
    h.Set(P4, pointsP4And5.a);
    h.Set(P5, pointsP4And5.b);
    for (const auto& [from, into] : {std::pair{P4, P6}, std::pair{P5, P7}}) {
        h.Meet(into, from, planSlopeA, K1, planSlopeB);
        P[into].z = P[B2s].y + (P[into].x - P[B2s].x) * frontSlopeB;
    }
    for (const auto& [from, into] : {std::pair{P6, P9}, std::pair{P7, P10}}) {
        v.Set(into, Meet({P[from].x, P[from].z}, 0, {P[A2s].x, P[A2s].y}, frontSlopeA));
        P[into].y = P[A1e].y + (P[into].x - P[A1e].x) * planSlopeA;
    }
}

// ------------------------------------------------------------- steps
void Given() {
    Construct();
    SetCaption("    14.106  Соединяющий  отрезок  заданной  длины");
    Select(ThickPen(DarkBlue));
    h.Line(A2s, A2e);
    h.Line(A1s, A1e);
    h.Line(B2s, B2e);
    h.Line(B1s, B1e);
    h.Line(ThinPen(Black), Pt{10, AxisY}, Pt{492, AxisY});
    SelectTextColour(BlackText);
    h.Labels(19, Times, Italic,
             {{A2s, 10, 20, "a''"}, {A1s, 7, 21, "a'"}, {B2s, 32, -60, "b''"}, {B1s, 30, -33, "b'"}});
    Text14_106Page1();
}

void CircleOfRadiusD() {
    Select(ThickPen(DarkBlue));
    h.Line(A2e, C2);
    h.Line(A1e, C1);
    Select(ThickPen(Teal));
    h.Circle(C1, D);
    h.Line(Pt{P[C2].x - D, AxisY}, Pt{P[C2].x + D, AxisY});
    h.Line(LinkPen, C2, C1);
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    h.Path({h.Stored(C1), h.Stored(Q2), Pt{P[Q2].x + 20, P[Q2].y}});
    h.ArrowHead(h.Stored(Q1), std::tan(Radians(40)), 9, View::BackTowardsSmallerX, View::WholeHead);
    h.Dots(ThinPen(DarkBlue), ColorBrush(White), {C2, C1}, 3);
    h.Labels(19, Times, Italic, {{Q2, 5, -20, "d"}, {C2, 8, 3, "C''"}, {C1, 8, -12, "C'"}});
    Text14_106Page2();
}

void Cylinder() {
    Select(ThickPen(Teal));
    h.Line(E1f, F1f);
    h.Line(E2f, F2f);
    h.Line(E1h, F1h);
    h.Line(E2h, F2h);
    Select(ThinPen(Teal));
    const Pt g = h.Stored(Gh), f = h.Stored(Gf);
    const Pt planCurve[] = {h.Stored(F1h),        {g.x - 25, g.y + 35},           {g.x - 20, g.y + 10}, g,
                            {g.x + 35, g.y + 10}, {P[F2h].x - 30, P[F2h].y - 20}, h.Stored(F2h)};
    const Pt frontCurve[] = {h.Stored(F1f),       {f.x - 15, f.y + 25},          {f.x - 10, f.y + 10}, f,
                             {f.x + 25, f.y - 5}, {P[F2f].x - 5, P[F2f].y + 10}, h.Stored(F2f)};
    h.Bezier(planCurve, 7);
    h.Bezier(frontCurve, 7);
}

void PointOne() {
    Select(ThickPen(DarkBlue));
    LineBetweenViews(h, B2s, v, K1);
    h.Line(B1s, K1);
    TwoViewLink(LinkPen, v, h, K1);
    Select(ThinPen(DarkBlue));
    v.Dots({K1}, 3);
    h.Dots({K1}, 3);
    Select(ColorBrush(White));
    h.Dots({C2, C1}, 3);
    v.Labels(16, Times, Regular, {{K1, -8, -22, "1''"}});
    h.Labels(16, Times, Regular, {{K1, -5, 4, "1'"}});
}

void PointTwo() {
    TwoViewLink(LinkPen, v, h, K2);
    Select(ThinPen(DarkBlue));
    v.Dots({K2}, 3);
    h.Dots({K2}, 3);
    v.Labels(16, Times, Regular, {{K2, -8, -20, "2''"}});
    h.Labels(16, Times, Regular, {{K2, 6, -20, "2'"}});
}

void LineK() {
    Select(ThickPen(Teal));
    v.Line(K2, K3);
    h.Line(K2, Kend);
    Select(ThinPen(DarkBlue));
    v.Dots({K2}, 3);
    h.Dots({K2}, 3);
    v.Labels(19, Times, Italic, {{K2, 100, 45, "k''"}});
    h.Labels(19, Times, Italic, {{K2, 100, 55, "k'"}});
}

void PointThree() {
    TwoViewLink(LinkPen, v, h, K3);
    Select(ThinPen(DarkBlue));
    v.Dots({K3}, 3);
    h.Dots({K3}, 3);
    v.Labels(16, Times, Regular, {{K3, -15, 3, "3''"}});
    h.Labels(16, Times, Regular, {{K3, -9, 4, "3'"}});
}

void PointsFourFive() {
    h.Line(ThickPen(Teal), K1, K3);
    Select(ThinPen(DarkBlue));
    h.Dots({K1, K3, P4, P5}, 3);
    h.Labels(16, Times, Regular, {{P4, -5, 5, "4'"}, {P5, -11, 4, "5'"}});
}

void PointsSixSevenPlan() {
    Select(ThickPen(Teal));
    h.Line(P4, P6);
    h.Line(P5, P7);
    h.Dots(ThinPen(DarkBlue), NoBrush, {P4, P5}, 3);
    h.Dots(ThinPen(Red), NoBrush, {P6, P7}, 3);
    h.Labels(16, Times, Regular, {{P6, -13, -15, "6'"}, {P7, -6, 4, "7'"}});
}

void PointsSixSevenFront() {
    Select(LinkPen);
    TwoViewLink(h, v, P6);
    TwoViewLink(h, v, P7);
    Select(ThinPen(Red));
    h.Dots({P6, P7}, 3);
    v.Dots({P6, P7}, 3);
    v.Labels(16, Times, Regular, {{P6, -11, -16, "6''"}, {P7, 4, 4, "7''"}});
}

void PointsNineTenFront() {
    Select(ThickPen(Red));
    v.Line(P6, P9);
    v.Line(P7, P10);
    v.Dots(ThinPen(Red), NoBrush, {P6, P7, P9, P10}, 3);
    v.Labels(16, Times, Regular, {{P9, -16, 2, "9''"}, {P10, -6, -20, "10''"}});
}

void PointsNineTenPlan() {
    Select(LinkPen);
    TwoViewLink(v, h, P9);
    TwoViewLink(v, h, P10);
    Select(ThickPen(Red));
    h.Line(P6, P9);
    h.Line(P7, P10);
    Select(ThinPen(Red));
    h.Dots({P6, P7, P9, P10}, 3);
    v.Dots({P9, P10}, 3);
    h.Labels(16, Times, Regular, {{P9, -12, 3, "9'"}, {P10, -15, 4, "10'"}});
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
