// 14.86: the frontal-projecting plane Σ that cuts the cone in an ellipse
// whose minor axis equals the base radius R and lies at height 15.  The
// minor axis AB is a chord of length R of the section circle m at that
// height; the major axis CD bisected by O follows from the rule that a
// point bisecting one segment between two parallel lines bisects every
// segment through it between them (2'' with |1''O''| = |O''2''|, l'' || k'').
//
// The point table P holds each point in space in design units: x, the
// plan's y as y, the front's as z.  The cone's axis and every point of its
// frontal plane of symmetry stand in the plan on its centre line PlanAxisY.
#include "chapters/ch14/ch14_79.h"
#include "chapters/ch14/frame.h"

#include <cmath>
#include "kit/drawing.h"
#include "kit/space.h"
#include "kit/view_links.h"

namespace {

using namespace cone_section_points;

// ------------------------------------------------------------- givens
// The projection axis's design y, the x the drawing starts from, the design
// units of a unit of the construction; the cone's base radius R and its
// height 2R, the plan's centre line below the axis; the section m at height
// 15, and the ellipse's minor axis A'B' the chord R of m' (B' above, A'
// below the centre line).
constexpr double AxisY = 273, LeftX = 100, Unit = 6.6;
constexpr double Radius = 18.5 * Unit, PlanAxisY = AxisY + Radius + 4 * Unit, SectionHeight = 15 * Unit;
constexpr double BPlanY = PlanAxisY - Radius / 2, APlanY = PlanAxisY + Radius / 2, MinorHalf = PlanAxisY - BPlanY;
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan);
const View front(DesignUnits, P, Projection::Front);

// Measures the steps read off the table.
double SectionRadius() { return P[S].x - P[One].x; }     // the cone's circle at the section's height
double MajorHalf() { return P[C].x - P[O].x; }           // C'D' in the plan, half
double Generator() { return front.Slope(BaseLeft, S); }  // the cone's left generator

constexpr Brush SectionBrush = PaleLavenderBrush;
// The trace Σ'' drawn past C'' and D'' as shares of the way between them.
constexpr double TraceReachPastC = 1.4, TraceReachPastD = 1.2;
// The cone's axis runs AxisPast beyond S'' and the plan's circle, the
// plan's centre line CentreLinePast beyond the base.
constexpr double AxisPast = 2, CentreLinePast = 10;
// The dimension of m's height right of the base (its extension lines
// HeightExtension past the base's right end, its line HeightLineAt, its
// turned name at HeightName) and the dimension R of A'B' left of O' (the
// same, RExtension, RLineAt, RName); an arrowhead's length.
constexpr double HeightExtension = 40, HeightLineAt = 35, RExtension = 120, RLineAt = 115, DimensionArrow = 11;
constexpr Pt HeightName = {15, -40}, RName = {-138, -55};
// The leaders of m'' (from its right end, back MLeaderBack) and of D'
// (from D' to beside B'), their bends and ends.
constexpr double MLeaderBack = 20;
constexpr Pt MLeaderBend = {30, -40}, MLeaderEnd = {50, -40}, DLeaderBend = {-30, -15}, DLeaderEnd = {-50, -15};
// The white box that clears 2'''s name, from and to these offsets of 2''.
constexpr Pt TwoNameBoxFrom = {2, 2}, TwoNameBoxTo = {21, 19};
// The ticks on 1''O'' and O''2'', from and to these offsets of their points.
constexpr Pt TickFrom = {1, 5}, TickTo = {-1, -5};

// --------------------------------------------------------------- pages
// clang-format off
const SetLine Page1Runs[] = {
    {460, 10, GivenBlue, {{RunFont::Body, 0, "Задача:"},
                          WithinBlanks(RunFont::Body, " Построить фронтально проеци-", 0, BlackText)}},
    {480, 30, BlackText, {{RunFont::Body, 0, "рующую  плоскость,  пересекающую"}}},
    {480, 50, BlackText, {{RunFont::Body, 0, "конус по эллипсу,  малая ось которо-"}}},
    {480, 70, BlackText, {{RunFont::Body, 0, "го равна  радиусу основания и распо-"}}},
    {480, 90, BlackText, {{RunFont::Body, 0, "ложена  на  высоте"},
                          WithinBlanks(RunFont::Body, " 15.", 0, GivenBlue)}},
};
// clang-format on
const PageDescription Page1 = ProblemPage(Page1Runs, {.rule = StatementRule(470, 117)});
MORLIN_PAGE("14.86", Page1);

// clang-format off
const SetLine Page2Runs[] = {
    {485, 120, BlackText, {{RunFont::Body, 0, "Найдя по заданным условиям малую"}}},
    {470, 140, BlackText, {{RunFont::Body, 0, "ось эллипса,  большую ось определим,"}}},
    {470, 160, BlackText, {{RunFont::Body, 0, "исходя из положения,  что общая  точ-"}}},
    {470, 180, BlackText, {{RunFont::Body, 0, "ка  пересекающихся  отрезков,  концы"}}},
    {470, 200, BlackText, {{RunFont::Body, 0, "которых  находятся  на  параллельных"}}},
    {470, 220, BlackText, {{RunFont::Body, 0, "прямых,  делит отрезки в равных  про-"}}},
    {470, 240, BlackText, {{RunFont::Body, 0, "порциях."}}},
    {470, 265, BlackText, {{RunFont::Body, 0, "1)"}, WithinBlanks(RunFont::Italic, " |mn| ="),
                           WithinBlanks(RunFont::Body, " 15"), WithinBlanks(RunFont::Italic, " =>  m''  =>  m'")}},
    {470, 290, BlackText, {{RunFont::Body, 0, "2)"},
                           WithinBlanks(RunFont::Italic, " |AB| = R  =>  A', B', O'  =>  O''")}},
};
// clang-format on
const PageDescription Page2 = ProblemPage(Page2Runs);
MORLIN_PAGE("14.86", Page2);

// ∈, ∩ and Σ in the Symbol face; "1''" and "2''" are a digit and primes.
// clang-format off
const SetLine Page3Runs[] = {
    {470, 315, BlackText, {{RunFont::Body, 0, "3)  2"}, {RunFont::Italic, 1, "''"},
                           WithinBlanks(RunFont::Symbol, " О", -2), WithinBlanks(RunFont::Italic, " m'', |"),
                           {RunFont::Body, 1, "1"}, {RunFont::Italic, 1, "''O''| = |"},
                           {RunFont::Body, 1, "2"}, {RunFont::Italic, 1, "''O''|  =>"}}},
    {550, 338, BlackText, {{RunFont::Italic, 0, "=>  l'' || k'',"}, WithinBlanks(RunFont::Body, " 2"),
                           {RunFont::Italic, 1, "''"}, WithinBlanks(RunFont::Symbol, " О", -2),
                           WithinBlanks(RunFont::Italic, " l''  =>  C''")}},
    {470, 363, BlackText, {{RunFont::Body, 0, "4)"}, WithinBlanks(RunFont::Italic, " C''O''"),
                           WithinBlanks(RunFont::Symbol, " З", -2),
                           WithinBlanks(RunFont::Italic, " k'' = D''  =>  C', D'")}},
    {495, 390, BlackText, {{RunFont::Body, 0, "Искомая секущая плоскость –"}}},
    {670, 410, BlackText, {{RunFont::Symbol, 0, "S", -2}, {RunFont::Italic, 1, "''  =  C''D''"}}},
};
// clang-format on
const PageDescription Page3 = ProblemPage(Page3Runs);
MORLIN_PAGE("14.86", Page3);

// ------------------------------------------------------------- figures
// The names of the section's points in the plan, in the steps and in the
// finished drawing alike.
constexpr TableLabel APlanName = {A, 7, -21, "A'"}, BPlanName = {B, 6, 3, "B'"}, OPlanName = {O, 6, 2, "O'"};
constexpr TableLabel CPlanName = {C, 8, -19, "C'"};

void ConeAxes() {
    LineBetweenViews(AxisPen, front, front.Stored(S) - Pt{0, AxisPast}, plan,
                     plan.Stored(S) + Pt{0, Radius + AxisPast});
    plan.Line(AxisPen, plan.Stored(BaseLeft) - Pt{CentreLinePast, 0}, plan.Stored(BaseRight) + Pt{CentreLinePast, 0});
}
void ConeInBothViews() {
    front.Path(EdgePen, {BaseLeft, BaseRight, S, BaseLeft});
    plan.Ellipse(EdgePen, plan.Stored(S), Radius, Radius);
    ConeAxes();
}

// --------------------------------------------------------- construction
// Every point from the givens, in the order the steps show them.
void Construct() {
    for (int i = 0; i < PointCount; ++i) P[i].y = PlanAxisY;  // the plane of symmetry
    front.Set(BaseLeft, LeftX, AxisY);
    front.Set(BaseRight, P[BaseLeft].x + 2 * Radius, AxisY);
    front.Set(S, P[BaseLeft].x + Radius, AxisY - 2 * Radius);
    // The section m'' at height 15, with its dimension.
    const double z = P[BaseLeft].z - SectionHeight;
    const double generator = Generator();
    front.Set(One, Meet({0, z}, 0, front.Stored(BaseLeft), generator).x, z);
    front.Set(MRight, MirrorInUpright(front.Stored(One), P[S].x));
    const double sectionRadius = SectionRadius();
    // The minor axis A'B': the chord of m' of length R.
    front.Set(O, P[S].x - HalfChordAt(sectionRadius, Radius / 2), z);
    P[A] = {P[O].x, APlanY, z};
    P[B] = {P[O].x, BPlanY, z};
    // Point 2'' with |1''O''| = |O''2''|.
    front.Set(Two, MirrorInPoint(front.Stored(One), front.Stored(O)));
    front.Set(C, Meet(front.Stored(Two), generator, front.Stored(S), -generator));
    front.Set(LFoot, PointAtY(front.Stored(C), generator, P[BaseLeft].z));
    front.Midpoint(TickLeft, One, O);
    front.Midpoint(TickRight, Two, O);
    // The major axis C''D'' through O''.
    const double frontSlopeSigma = front.Slope(O, C);
    front.Meet(D, BaseLeft, generator, C, frontSlopeSigma);
    // The trace Σ'' drawn past C'' and D''.
    front.PointAt(TraceEnd, D, C, TraceReachPastC);
    front.PointAt(TraceStart, C, D, TraceReachPastD);
}

void Given() {
    SetCaption("    14.86  Построить  эллиптическое  сечение");
    Construct();
    ConeInBothViews();
    plan.Dots(MarkPen, ColorBrush(DarkBlue), {S});
    SelectTextColour(BlackText);
    const LabelInView names[] = {{&front, {S, -7, -21, "S''"}},
                                 {&plan, {S, 7, -22, "S'"}},
                                 {&front, {BaseRight, -30, 3, "n''"}},
                                 {&plan, {BaseRight, -50, Radius - 24, "n'"}}};
    LabelsInViews(20, Times, Italic, names);
    Text14_86Page1();
}

// The section m'' at height 15, with its dimension.
void SectionMFront() {
    const double z = P[O].z, x1 = P[BaseRight].x, y0 = P[BaseLeft].z;
    front.Line(AuxPen, One, MRight);
    Select(ColorBrush(Black));
    front.Line(SignPen, front.Stored(MRight), Pt{x1 + HeightExtension, z});
    front.Line(SignPen, front.Stored(BaseRight), Pt{x1 + HeightExtension, y0});
    front.Line(SignPen, Pt{x1 + HeightLineAt, y0}, Pt{x1 + HeightLineAt, z});
    front.ArrowHead(Pt{x1 + HeightLineAt, y0}, UprightSlope, DimensionArrow, View::BackTowardsSmallerX,
                    View::WholeHead);
    front.ArrowHead(Pt{x1 + HeightLineAt, z}, UprightSlope, DimensionArrow, View::BackTowardsLargerX, View::WholeHead);
    front.Path(SignPen, front.Stored(MRight), {{-MLeaderBack, 0}, MLeaderBend, MLeaderEnd});
    front.TurnedLabel(18, Times, Regular, 90.0, front.Stored(BaseRight) + HeightName, 0, 0, "15");
    front.Labels(20, Times, Italic, {{MRight, MLeaderEnd.x - 15, MLeaderEnd.y - 20, "m''"}});
    Text14_86Page2();
}

// The points' names, a table for each view of a step that names them.
constexpr TableLabel SectionMPlanFrontNumbers[] = {{One, -16, -16, "1''"}};
constexpr TableLabel SectionMPlanNumbers[] = {{One, -16, -18, "1'"}};
constexpr TableLabel CentreONames[] = {{O, -10, -21, "O''"}};
constexpr TableLabel PointTwoNumbers[] = {{Two, 3, 3, "2''"}};
constexpr TableLabel VertexCNames[] = {{C, 3, -19, "C''"}};
constexpr TableLabel VertexCNames2[] = {{S, -50, 45, "k''"}, {C, -20, 45, "l''"}};
constexpr TableLabel MajorAxisNames[] = {{D, -20, -18, "D''"}};
constexpr TableLabel ResultSigns[] = {{TraceEnd, 10, -12, "S"}};

// The plan m' of the section circle.
void SectionMPlan() {
    LineBetweenViews(LinkPen, front, One, plan, One);
    plan.Ellipse(AuxPen, plan.Stored(S), SectionRadius(), SectionRadius());
    front.Dots(MarkPen, ColorBrush(White), {One});
    plan.Dots(MarkPen, ColorBrush(White), {One});
    plan.Labels(20, Times, Italic, {{S, 35, SectionRadius() - 13, "m'"}});
    front.Labels(16, Times, Regular, SectionMPlanFrontNumbers);
    plan.Labels(16, Times, Regular, SectionMPlanNumbers);
}

// The minor axis A'B': the chord of m' of length R.
void MinorAxis() {
    const Pt b = plan.Stored(B), a = plan.Stored(A);
    plan.Line(ThickPen(Red), B, A);
    Select(ColorBrush(Black));
    plan.Line(SignPen, b, b - Pt{RExtension, 0});
    plan.Line(SignPen, a, a - Pt{RExtension, 0});
    plan.Line(SignPen, b - Pt{RLineAt, 0}, a - Pt{RLineAt, 0});
    plan.ArrowHead(b - Pt{RLineAt, 0}, UprightSlope, DimensionArrow, View::BackTowardsLargerX, View::WholeHead);
    plan.ArrowHead(a - Pt{RLineAt, 0}, UprightSlope, DimensionArrow, View::BackTowardsSmallerX, View::WholeHead);
    plan.Dots(MarkPen, ColorBrush(White), {O, B, A});
    plan.TurnedLabel(20, Times, Italic, 90.0, a + RName, 0, 0, "R");
    plan.Labels(19, Times, Italic, {APlanName, BPlanName, OPlanName});
}

void CentreO() {
    LineBetweenViews(LinkPen, plan, B, front, O);
    front.Dots(MarkPen, NoBrush, {O});
    plan.Dots(MarkPen, NoBrush, {B});
    front.Labels(19, Times, Italic, CentreONames);
    Text14_86Page3();
}

// Point 2'' with |1''O''| = |O''2''|.
void PointTwo() {
    const Pt two = front.Stored(Two);
    front.Dots(MarkPen, NoBrush, {Two});
    Select(ThinPen(White));
    Select(ColorBrush(White));
    front.Rectangle(two + TwoNameBoxFrom, two + TwoNameBoxTo);
    for (int i : {TickLeft, TickRight}) front.Line(SignPen, front.Stored(i) + TickFrom, front.Stored(i) + TickTo);
    front.Labels(16, Times, Regular, PointTwoNumbers);
}

// l'' through 2'' parallel to k'' meets the right generator in C''.
void VertexC() {
    front.Line(AuxPen, C, LFoot);
    front.Dots(MarkPen, NoBrush, {Two, C});
    front.Labels(19, Times, Italic, VertexCNames);
    front.Labels(20, Times, Italic, VertexCNames2);
}

// The major axis C''D'' through O''.
void MajorAxis() {
    front.Line(ThickPen(Red), C, D);
    front.Dots(MarkPen, NoBrush, {O, C, D});
    front.Labels(19, Times, Italic, MajorAxisNames);
}

void MajorAxisPlan() {
    LineBetweenViews(LinkPen, front, D, plan, D);
    LineBetweenViews(LinkPen, front, C, plan, C);
    plan.Line(ThickPen(Red), C, D);
    // D''s leader runs from D' to beside B', at D''s x and B''s depth.
    const Pt besideB = {P[D].x, BPlanY};
    plan.Path(SignPen, {plan.Stored(D), besideB + DLeaderBend, besideB + DLeaderEnd});
    front.Dots(MarkPen, NoBrush, {C, D});
    plan.Dots(MarkPen, NoBrush, {C, D, O, One});
    plan.Dots(MarkPen, ColorBrush(DarkBlue), {S});
    plan.Labels(19, Times, Italic, {CPlanName});
    plan.Labels(19, Times, Italic, {{besideB, -45, -34, "D'"}});
}

// The plan of the section: the ellipse on the axes C'D' and A'B'.
void EllipsePlan() {
    plan.Ellipse(ThickPen(Red), plan.Stored(O), MajorHalf(), MinorHalf);
    plan.Dots(MarkPen, ColorBrush(White), {C, D, B, A});
}

// The finished drawing: the cone, the trace Σ'' and the section in plan.
void Result() {
    ClearScreen();
    front.Path(EdgePen, {BaseLeft, BaseRight, S, BaseLeft});
    front.Line(EdgePen, TraceStart, TraceEnd);
    plan.Ellipse(EdgePen, plan.Stored(S), Radius, Radius);
    Select(SectionBrush);
    DrawEllipse(CurveBox::AboutDesign(plan.Stored(O), MajorHalf(), MinorHalf));
    ConeAxes();
    plan.Line(AxisPen, B, A);
    plan.Dots(MarkPen, ColorBrush(White), {C, D, B, A, O});
    front.Dots(MarkPen, ColorBrush(White), {C, D, O});
    plan.Dots(MarkPen, ColorBrush(DarkBlue), {S}, 1);
    const LabelInView names[] = {{&front, {S, -7, -21, "S''"}},
                                 {&plan, {S, 7, -22, "S'"}},
                                 {&plan, CPlanName},
                                 {&plan, {D, 8, -19, "D'"}},
                                 {&front, {D, -21, -15, "D''"}},
                                 {&front, {C, 10, -10, "C''"}},
                                 {&front, {O, -10, -21, "O''"}},
                                 {&plan, APlanName},
                                 {&plan, BPlanName},
                                 {&plan, OPlanName},
                                 {&front, {TraceEnd, 20, -12, "''"}}};
    LabelsInViews(19, Times, Italic, names);
    front.Labels(20, Symbol, Regular, ResultSigns);
    Text14_86Page1();
    Text14_86Page2();
    Text14_86Page3();
}

const StepRoutine Steps[] = {Given,   SectionMFront, SectionMPlan,  MinorAxis,   CentreO, PointTwo,
                             VertexC, MajorAxis,     MajorAxisPlan, EllipsePlan, Result};

}  // namespace

cone_section_points::Findings cone_section_points::Found() { return {Unit, Radius, PlanAxisY, BPlanY, APlanY}; }

void Text14_86Page1() { PrintPage(Page1); }
void Text14_86Page2() { PrintPage(Page2); }
void Text14_86Page3() { PrintPage(Page3); }

void Illustration14_86() { RunStep(Steps); }

ProblemPoints cone_section_points::Points() { return {P.Xs(), P.Ys(), P.Zs()}; }
