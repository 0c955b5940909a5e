// 14.96: the frontal through the point A, at the distance d from the sphere
// Ф and above its centre, that touches the sphere.  A lies on the concentric
// sphere Ф1 of radius R + d, so A'' is found on the parallel m of Ф1 through
// A; the frontal plane through A cuts Ф in the circle n, and f'' is the
// tangent from A'' to n''.
//
// A point of the table P keeps its x, the y of its plan as y and that of its
// frontal view as z, in design units.
#include "chapters/ch14/ch14_79.h"
#include "chapters/ch14/frame.h"

#include <cmath>
#include "kit/drawing.h"

namespace {

using namespace frontal_contact;

// ------------------------------------------------------------- givens
// The sphere Ф(O, R), R 20 units of 5.25 design units, O on the line OX,
// its outlines OGap above and below the axis x at AxisY (not drawn); A' on
// Ф''s outline at AAngle degrees below O'; the distance d.
constexpr double R = 20 * 5.25, D = 65;
constexpr double OX = 210, AxisY = 315, OGap = 30, AAngle = 40;
// f' runs FPast beyond the outline each way.
constexpr double FPast = 30;
// f'' drawn back from A'' away from the contact, FBack of that way.
constexpr double FBack = 0.4;

PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan);
const View front(DesignUnits, P, Projection::Front);

// The radius of the circle n that the frontal plane through A cuts from Ф.
double CircleN() { return P[A].x - P[O].x; }

// --------------------------------------------------------- construction
// Every point from the givens: O, A on the parallel m of Ф1(O, R + d), and
// the contact 1 of the tangent f'' from A'' to n''.
void Construct() {
    const double r = R;
    P[O].x = OX;
    P[O].z = AxisY - r - OGap;
    P[O].y = AxisY + r + OGap;
    const double a = Radians(AAngle);
    P[A].x = P[O].x + r * std::cos(a);
    P[A].y = P[O].y + r * std::sin(a);
    const double big = R + D;
    P[A].z = P[O].z - ClampedRoot(big * big - R * R);
    const double n = CircleN();
    front.Set(Contact, EllipseTangentsFromPoint({P[O].x, P[O].z}, n, n, {P[A].x, P[A].z}).b);
    P[Contact].y = P[A].y;
    front.PointAt(FStart, A, Contact, -FBack);
    front.Set(FEnd, PointAt(front.Stored(A), front.Stored(Contact), 2));
}

// --------------------------------------------------------------- pages
// clang-format off
const SetLine Page1Runs[] = {
    {460, 10, GivenBlue, {{RunFont::Body, 0, "Задача:"},
                          WithinBlanks(RunFont::Body, " Через  точку", 0, BlackText),
                          WithinBlanks(RunFont::Italic, " A"),
                          {RunFont::Body, 1, ",  удалённую  от", 0, BlackText}}},
    {470, 30, BlackText, {{RunFont::Body, 0, "сферы"}, WithinBlanks(RunFont::Body, " Ф", 0, GivenBlue),
                          WithinBlanks(RunFont::Body, " на  расстояние"),
                          WithinBlanks(RunFont::Italic, " d", 0, GivenBlue),
                          WithinBlanks(RunFont::Body, " и  распо-")}},
    {470, 50, BlackText, {{RunFont::Body, 0, "ложенную выше  её  центра,  провести"}}},
    {470, 70, BlackText, {{RunFont::Body, 0, "фронталь,  касательную  к  сфере."}}},
};
// clang-format on
const PageDescription Page1 = ProblemPage(Page1Runs, {.rule = StatementRule(460, 97)});
MORLIN_PAGE("14.96", Page1);

// Ф1 in the Symbol face with its index.
// clang-format off
const SetLine Page2Runs[] = {
    {495, 100, BlackText, {{RunFont::Body, 0, "По  принадлежности  точки"}, WithinBlanks(RunFont::Italic, " A"),
                           WithinBlanks(RunFont::Body, " по-")}},
    {470, 120, BlackText, {{RunFont::Body, 0, "верхности сферы"}, WithinBlanks(RunFont::Body, " Ф"),
                           {RunFont::Index, 1, "1", 10}, WithinBlanks(RunFont::Symbol, " (", -2),
                           {RunFont::Italic, 1, "O, R + d"}, {RunFont::Symbol, 1, ")", -2},
                           WithinBlanks(RunFont::Body, " нахо-")}},
    {470, 140, BlackText, {{RunFont::Body, 0, "дим проекцию"}, WithinBlanks(RunFont::Italic, " A'',"),
                           WithinBlanks(RunFont::Body, " после чего строим")}},
    {470, 160, BlackText, {{RunFont::Body, 0, "фронталь, инцидентную точке"}, WithinBlanks(RunFont::Italic, " A"),
                           {RunFont::Body, 1, ",  ка-"}}},
    {470, 180, BlackText, {{RunFont::Body, 0, "сательную  к  сфере  Ф."}}},
};
// clang-format on
const PageDescription Page2 = ProblemPage(Page2Runs);
MORLIN_PAGE("14.96", Page2);

// ------------------------------------------------------------- steps
// A radius callout: from the design point `on` of the circle outwards to
// `out`, a shelf of the given signed length, and the arrowhead at `on`.
void Callout(Pt on, Pt out, double shelf, double slope, View::ArrowHeadSide side) {
    Select(SignPen);
    Select(ColorBrush(Black));
    plan.Path(SignPen, {on, out, Pt{out.x + shelf, out.y}});
    plan.ArrowHead(on, slope, 9, side, View::WholeHead);
}

void Given() {
    Construct();
    SetCaption("    14.96  Касательная  фронталь");
    const double r = R;
    const double q = Radians(45);
    const Pt on = {P[O].x - r * std::cos(q), P[O].z + r * std::sin(q)};
    const Pt out = {P[O].x - (r + 30) * std::cos(q), P[O].z + (r + 30) * std::sin(q)};
    Callout(on, out, -20, -1.0, View::BackTowardsSmallerX);
    Select(EdgePen);
    front.Circle(O, r);
    plan.Circle(O, r);
    plan.Line(ThickLinkPen, plan.Stored(A), Pt{P[A].x, P[A].y - 40});
    plan.Dot(A, Red);
    SphereCentreLines(front, plan, O, r, AxisPen);
    SelectTextColour(BlackText);
    front.Labels(19, Times, Italic, {{O, -24, -20, "O''"}});
    plan.Labels(19, Times, Italic, {{O, -21, -20, "O'"}, {A, 0, 3, "A'"}});
    plan.Labels(19, Times, Italic, {{{out.x, out.y}, -15, -19, "R"}});
    plan.Labels(20, Times, Regular, {{{115, 87}, 0, 0, "Ф''"}, {{105, 370}, 0, 0, "Ф'"}});
    Text14_96Page1();
}

// The concentric sphere Ф1 of radius R + d, above y 320.
void ConcentricSphere() {
    const double big = R + D;
    const Crossings rightCrossings = LineMeetsCircle({P[O].x, P[O].z}, big, {0, P[O].z + big - 30}, 0);
    const Pt left = rightCrossings.a, right = rightCrossings.b;
    const double a = Radians(30);
    const Pt on = {P[O].x + big * std::cos(a), P[O].z - big * std::sin(a)};
    const Pt out = {P[O].x + 200 * std::cos(a), P[O].z - 200 * std::sin(a)};
    Callout(on, out, 45, -std::tan(a), View::BackTowardsLargerX);
    Select(AuxPen);
    front.Arc(front.Stored(O), big, big, right, left);
    plan.Labels(20, Times, Italic, {{{out.x, out.y}, 5, -20, "R + d"}});
    plan.Labels(20, Times, Regular, {{{50, 55}, 0, 0, "Ф''"}});
    plan.Labels(15, Times, Regular, {{{63, 65}, 0, 0, "1"}});
    Text14_96Page2();
}

// The parallel m of Ф1 through A: its plan is the outline of Ф'.
void ParallelM() {
    const Pt mRight = {P[O].x + R, P[A].z};
    LineBetweenViews(ThickLinkPen, plan, Pt{mRight.x, P[O].y}, front, mRight);
    front.Line(AuxPen, mRight, Pt{P[O].x - R, P[A].z});
    front.Labels(20, Times, Italic, {{{145, P[A].z - 20}, 0, 0, "m''"}});
    plan.Labels(20, Times, Italic, {{{125, P[A].y + 15}, 0, 0, "m'"}});
}

void FrontOfA() {
    LineBetweenViews(ThickLinkPen, plan, Pt{P[A].x, P[A].y - 40}, front, Pt{P[A].x, P[A].z});
    front.Dot(A, Red);
    front.Labels(19, Times, Italic, {{A, -25, -19, "A''"}});
}

void PlanOfFrontal() {
    plan.Line(EdgePen, Pt{P[O].x + R + FPast, P[A].y}, Pt{P[O].x - R - FPast, P[A].y});
    plan.Dots(ThinPen(Red), NoBrush, {A});
    plan.Labels(20, Times, Italic, {{{355, P[A].y - 12}, 0, 0, "f'"}});
}

// The circle n cut from Ф by the frontal plane through A.
void FrontalCut() {
    const double n = CircleN();
    Select(EdgePen);
    front.Circle(O, n);
    front.Labels(20, Times, Italic, {{{P[O].x, P[O].z}, -n + 15, 20, "n''"}});
    plan.Labels(20, Times, Italic, {{{145, P[A].y - 20}, 0, 0, "n'"}});
}

// f'': the tangent from A'' to n'' that touches it at the upper left.
void TangentF() {
    front.Line(EdgePen, FStart, FEnd);
    front.Dots(ThinPen(Red), NoBrush, {A});
    front.Dots(MarkPen, ColorBrush(White), {Contact});
    front.Labels(20, Times, Italic, {{FEnd, 10, -33, "f''"}});
    front.Labels(16, Times, Regular, {{Contact, 7, 1, "1''"}});
}

void ContactPlan() {
    TwoViewLink(ThickLinkPen, front, plan, Contact);
    plan.Dots(MarkPen, NoBrush, {Contact});
    front.Dots({Contact});
    plan.Labels(16, Times, Regular, {{Contact, -4, 3, "1'"}});
}

const StepRoutine Steps[] = {Given,         ConcentricSphere, ParallelM, FrontOfA,
                             PlanOfFrontal, FrontalCut,       TangentF,  ContactPlan};

}  // namespace

frontal_contact::Findings frontal_contact::Found() { return {R, D}; }

void Text14_96Page1() { PrintPage(Page1); }
void Text14_96Page2() { PrintPage(Page2); }

void Illustration14_96() { RunStep(Steps); }

ProblemPoints frontal_contact::Points() { return {P.Xs(), P.Ys(), P.Zs()}; }
