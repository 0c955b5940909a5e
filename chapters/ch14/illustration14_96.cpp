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
// The sphere Ф(O, R), R 20 units of Unit design units, O on the line OX,
// its outlines OGap above and below the axis x at AxisY (not drawn); A' on
// Ф''s outline at AAngle degrees below O'; the distance d.
constexpr double Unit = 5.25, R = 20 * Unit, D = 65;
constexpr double OX = 210, AxisY = 315, OGap = 30, AAngle = 40;
// f' runs FPast beyond the outline each way.
constexpr double FPast = 30;
// f'' drawn back from A'' away from the contact, FBack of that way.
constexpr double FBack = 0.4;
// The radius callouts: R's from Ф''s outline at RAt degrees below the
// level left of O, its leader RLeaderPast beyond the outline and its shelf
// RShelf; R + d's from Ф1''s outline at SumAt degrees above the level right
// of O, its leader to SumLeaderTo from O and its shelf SumShelf.  Ф1'' is
// drawn above the level Phi1CutAboveBottom over its lowest point; A''s link
// leaves A' ALinkStub upwards.
constexpr double RAt = 45, RLeaderPast = 30, RShelf = -20, SumAt = 30, SumLeaderTo = 200, SumShelf = 45;
constexpr double Phi1CutAboveBottom = 30, ALinkStub = 40;
// The names set about O (in the front the spheres', in the plan Ф''s) and
// the names of the lines through A at their offsets from O's x, at A's
// depth or height.
constexpr Pt PhiFrontName = {-95, -93}, PhiPlanName = {-105, -80}, Phi1Name = {-160, -125}, Phi1Index = {-147, -115};
constexpr double MFrontNameX = -65, MPlanNameX = -85, FPlanNameX = 145, NPlanNameX = -65;

PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan);
const View front(DesignUnits, P, Projection::Front);

// The radius of the circle n that the frontal plane through A cuts from Ф.
double CircleN() { return P[A].x - P[O].x; }

// --------------------------------------------------------- construction
// Every point from the givens: O, A on the parallel m of Ф1(O, R + d), and
// the contact 1 of the tangent f'' from A'' to n''; in the front, the
// callouts' points on the outlines of Ф and Ф1 and their leaders' ends,
// and the ends of Ф1''s arc.
void Construct() {
    const double r = R;
    P[O] = {OX, AxisY + r + OGap, AxisY - r - OGap};
    // A' on Ф''s outline; A'' on m, Ф1's parallel of radius R.
    plan.Set(A, PointOnEllipse(plan.Stored(O), r, r, AAngle));
    P[A].z = P[O].z - HalfChordAt(R + D, R);
    const double n = CircleN();
    front.Set(Contact, EllipseTangentsFromPoint(front.Stored(O), n, n, front.Stored(A)).b);
    P[Contact].y = P[A].y;
    front.PointAt(FStart, A, Contact, -FBack);
    front.Set(FEnd, PointAt(front.Stored(A), front.Stored(Contact), 2));
    const double q = Radians(RAt);
    front.Set(ROn, {P[O].x - r * std::cos(q), P[O].z + r * std::sin(q)});
    front.Set(ROut, {P[O].x - (r + RLeaderPast) * std::cos(q), P[O].z + (r + RLeaderPast) * std::sin(q)});
    const double big = R + D, a = Radians(SumAt);
    front.Set(SumOn, {P[O].x + big * std::cos(a), P[O].z - big * std::sin(a)});
    front.Set(SumOut, {P[O].x + SumLeaderTo * std::cos(a), P[O].z - SumLeaderTo * std::sin(a)});
    const Crossings phi1Ends = LineMeetsCircle(front.Stored(O), big, {0, P[O].z + big - Phi1CutAboveBottom}, 0);
    front.Set(Phi1Left, phi1Ends.a);
    front.Set(Phi1Right, phi1Ends.b);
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
// A radius callout in the front: from the entry `on` of the circle outwards
// to `out`, a shelf of the given signed length, and the arrowhead at `on`.
void Callout(int on, int out, double shelf, double slope, View::ArrowHeadSide side) {
    Select(ColorBrush(Black));
    front.Path(SignPen, {front.Stored(on), front.Stored(out), front.Stored(out) + Pt{shelf, 0}});
    front.ArrowHead(front.Stored(on), slope, 9, side, View::WholeHead);
}

// The points' names, a table for each view of a step that names them.
constexpr TableLabel GivenFrontNames[] = {{O, -24, -20, "O''"}};
constexpr TableLabel GivenPlanNames[] = {{O, -21, -20, "O'"}, {A, 0, 3, "A'"}};
constexpr TableLabel GivenFrontNames2[] = {{ROut, -15, -19, "R"}};
constexpr TableLabel ConcentricSphereNames[] = {{SumOut, 5, -20, "R + d"}};
constexpr TableLabel FrontOfANames[] = {{A, -25, -19, "A''"}};
constexpr TableLabel TangentFNames[] = {{FEnd, 10, -33, "f''"}};
constexpr TableLabel TangentFNumbers[] = {{Contact, 7, 1, "1''"}};
constexpr TableLabel ContactPlanNumbers[] = {{Contact, -4, 3, "1'"}};

void Given() {
    Construct();
    SetCaption("    14.96  Касательная  фронталь");
    const double r = R;
    Callout(ROn, ROut, RShelf, -1.0, View::BackTowardsSmallerX);
    front.Circle(EdgePen, front.Stored(O), r);
    plan.Circle(EdgePen, plan.Stored(O), r);
    plan.Line(ThickLinkPen, plan.Stored(A), plan.Stored(A) - Pt{0, ALinkStub});
    plan.Dot(A, Red);
    SphereCentreLines(front, plan, O, r, AxisPen);
    SelectTextColour(BlackText);
    front.Labels(19, Times, Italic, GivenFrontNames);
    plan.Labels(19, Times, Italic, GivenPlanNames);
    front.Labels(19, Times, Italic, GivenFrontNames2);
    front.Labels(20, Times, Regular, {LabelAt(O, PhiFrontName, "Ф''")});
    plan.Labels(20, Times, Regular, {LabelAt(O, PhiPlanName, "Ф'")});
    Text14_96Page1();
}

// The concentric sphere Ф1 of radius R + d, above y 320.
void ConcentricSphere() {
    const double big = R + D;
    Callout(SumOn, SumOut, SumShelf, -std::tan(Radians(SumAt)), View::BackTowardsLargerX);
    front.Arc(AuxPen, front.Stored(O), big, big, front.Stored(Phi1Right), front.Stored(Phi1Left));
    front.Labels(20, Times, Italic, ConcentricSphereNames);
    front.Labels(20, Times, Regular, {LabelAt(O, Phi1Name, "Ф''")});
    front.Labels(15, Times, Regular, {LabelAt(O, Phi1Index, "1")});
    Text14_96Page2();
}

// The parallel m of Ф1 through A: its plan is the outline of Ф'.
void ParallelM() {
    const Pt mRight = {P[O].x + R, P[A].z};
    LineBetweenViews(ThickLinkPen, plan, Pt{mRight.x, P[O].y}, front, mRight);
    front.Line(AuxPen, mRight, Pt{P[O].x - R, P[A].z});
    front.Labels(20, Times, Italic, {{Pt{P[O].x, P[A].z}, MFrontNameX, -20, "m''"}});
    plan.Labels(20, Times, Italic, {{Pt{P[O].x, P[A].y}, MPlanNameX, 15, "m'"}});
}

void FrontOfA() {
    LineBetweenViews(ThickLinkPen, plan, plan.Stored(A) - Pt{0, ALinkStub}, front, front.Stored(A));
    front.Dot(A, Red);
    front.Labels(19, Times, Italic, FrontOfANames);
}

void PlanOfFrontal() {
    plan.Line(EdgePen, Pt{P[O].x + R + FPast, P[A].y}, Pt{P[O].x - R - FPast, P[A].y});
    plan.Dots(ThinPen(Red), NoBrush, {A});
    plan.Labels(20, Times, Italic, {{Pt{P[O].x, P[A].y}, FPlanNameX, -12, "f'"}});
}

// The circle n cut from Ф by the frontal plane through A.
void FrontalCut() {
    const double n = CircleN();
    front.Circle(EdgePen, front.Stored(O), n);
    front.Labels(20, Times, Italic, {{O, -n + 15, 20, "n''"}});
    plan.Labels(20, Times, Italic, {{Pt{P[O].x, P[A].y}, NPlanNameX, -20, "n'"}});
}

// f'': the tangent from A'' to n'' that touches it at the upper left.
void TangentF() {
    front.Line(EdgePen, FStart, FEnd);
    front.Dots(ThinPen(Red), NoBrush, {A});
    front.Dots(MarkPen, ColorBrush(White), {Contact});
    front.Labels(20, Times, Italic, TangentFNames);
    front.Labels(16, Times, Regular, TangentFNumbers);
}

void ContactPlan() {
    TwoViewLink(ThickLinkPen, front, plan, Contact);
    plan.Dots(MarkPen, NoBrush, {Contact});
    front.Dots(MarkPen, NoBrush, {Contact});
    plan.Labels(16, Times, Regular, ContactPlanNumbers);
}

const StepRoutine Steps[] = {Given,         ConcentricSphere, ParallelM, FrontOfA,
                             PlanOfFrontal, FrontalCut,       TangentF,  ContactPlan};

}  // namespace

frontal_contact::Findings frontal_contact::Found() { return {R, D}; }

void Text14_96Page1() { PrintPage(Page1); }
void Text14_96Page2() { PrintPage(Page2); }

void Illustration14_96() { RunStep(Steps); }

ProblemPoints frontal_contact::Points() { return {P.Xs(), P.Ys(), P.Zs()}; }
