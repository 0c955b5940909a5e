// 14.86: the frontal-projecting plane Σ that cuts the cone in an ellipse
// whose minor axis equals the base radius R and lies at height 15.  The
// minor axis AB is a chord of length R of the section circle m at that
// height; the major axis CD bisected by O follows from the rule that a
// point bisecting one segment between two parallel lines bisects every
// segment through it between them (2'' with |1''O''| = |O''2''|, l'' || k'').
//
// The point table P holds the frontal view (x, z) in design units; the plan
// lies on the centre line kept in PlanAxisY, and a few entries keep only
// an x or a plan y (see the enum).
#include "chapters/ch14/ch14_79.h"
#include "chapters/ch14/frame.h"

#include <cmath>
#include "kit/drawing.h"
#include "kit/space.h"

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
const View front(DesignUnits, P, Projection::Front);

// Measures the steps read off the table.
double SectionRadius() { return P[S].x - P[One].x; }     // the cone's circle at the section's height
double MajorHalf() { return P[C].x - P[O].x; }           // C'D' in the plan, half
double Generator() { return front.Slope(BaseLeft, S); }  // the cone's left generator

constexpr Brush SectionBrush = PaleLavenderBrush;
// The trace Σ'' drawn past C'' and D'' as shares of the way between them.
constexpr double TraceReachPastC = 1.4, TraceReachPastD = 1.2;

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

void ConeInBothViews() {
    front.Path(EdgePen, {BaseLeft, BaseRight, S, BaseLeft});
    front.Ellipse(Pt{P[S].x, PlanAxisY}, Radius, Radius);
    front.Line(AxisPen, Pt{P[S].x, P[S].z - 2}, Pt{P[S].x, PlanAxisY + Radius + 2});
    front.Line(AxisPen, Pt{P[BaseLeft].x - 10, PlanAxisY}, Pt{P[BaseRight].x + 10, PlanAxisY});
}

// --------------------------------------------------------- construction
// Every point from the givens, in the order the steps show them.
void Construct() {
    front.Set(BaseLeft, LeftX, AxisY);
    front.Set(BaseRight, P[BaseLeft].x + 2 * Radius, AxisY);
    front.Set(S, P[BaseLeft].x + Radius, AxisY - 2 * Radius);
    // The section m'' at height 15, with its dimension.
    P[O].z = P[BaseLeft].z - SectionHeight;
    const double generator = Generator();
    P[One].x = Meet({0, P[O].z}, 0, {P[BaseLeft].x, P[BaseLeft].z}, generator).x;
    P[MRight].x = 2 * P[S].x - P[One].x;
    const double sectionRadius = SectionRadius();
    // The minor axis A'B': the chord of m' of length R.
    P[O].x = P[S].x - ClampedRoot(sectionRadius * sectionRadius - 0.25 * Radius * Radius);
    // Point 2'' with |1''O''| = |O''2''|.
    P[Two].x = 2 * P[O].x - P[One].x;
    front.Set(C, Meet({P[Two].x, P[O].z}, generator, {P[S].x, P[S].z}, -generator));
    P[LFoot].x = (P[BaseLeft].z - P[C].z) / generator + P[C].x;
    P[TickLeft].x = Midpoint(front.Stored(One), front.Stored(O)).x;
    P[TickRight].x = Midpoint(front.Stored(Two), front.Stored(O)).x;
    // The major axis C''D'' through O''.
    const double frontSlopeSigma = (P[C].z - P[O].z) / (P[C].x - P[O].x);
    front.Meet(D, BaseLeft, generator, C, frontSlopeSigma);
    // The trace Σ'' drawn past C'' and D''.
    front.PointAt(TraceEnd, D, C, TraceReachPastC);
    front.PointAt(TraceStart, C, D, TraceReachPastD);
}

void Given() {
    SetCaption("    14.86  Построить  эллиптическое  сечение");
    Construct();
    ConeInBothViews();
    front.Dots(MarkPen, ColorBrush(DarkBlue), {Pt{P[S].x, PlanAxisY}});
    SelectTextColour(BlackText);
    front.Labels(20, Times, Italic,
                 {{{P[S].x, P[S].z}, -7, -21, "S''"},
                  {{P[S].x + 7, PlanAxisY - 22}, 0, 0, "S'"},
                  {{P[BaseRight].x - 30, P[BaseLeft].z + 3}, 0, 0, "n''"},
                  {{P[BaseRight].x - 50, PlanAxisY + Radius - 24}, 0, 0, "n'"}});
    Text14_86Page1();
}

// The section m'' at height 15, with its dimension.
void SectionMFront() {
    const double z = P[O].z, x1 = P[BaseRight].x, y0 = P[BaseLeft].z;
    front.Line(AuxPen, Pt{P[One].x, z}, Pt{P[MRight].x, z});
    Select(SignPen);
    Select(ColorBrush(Black));
    front.Line(SignPen, Pt{P[MRight].x, z}, Pt{x1 + 40, z});
    front.Line(SignPen, front.Stored(BaseRight), Pt{x1 + 40, y0});
    front.Line(SignPen, Pt{x1 + 35, y0}, Pt{x1 + 35, z});
    front.ArrowHead(Pt{x1 + 35, y0}, 200.0, 11, View::BackTowardsSmallerX, View::WholeHead);
    front.ArrowHead(Pt{x1 + 35, z}, 200.0, 11, View::BackTowardsLargerX, View::WholeHead);
    front.Path({Pt{P[MRight].x - 20, z}, Pt{P[MRight].x + 30, z - 40}, Pt{P[MRight].x + 50, z - 40}});
    front.TurnedLabel(18, Times, Regular, 90.0, Pt{x1 + 15, y0 - 40}, 0, 0, "15");
    front.Labels(20, Times, Italic, {{{P[MRight].x + 35, z - 60}, 0, 0, "m''"}});
    Text14_86Page2();
}

// The plan m' of the section circle.
void SectionMPlan() {
    const Pt one{P[One].x, P[O].z}, onePlan{P[One].x, PlanAxisY};
    front.Line(LinkPen, one, onePlan);
    Select(AuxPen);
    front.Ellipse(Pt{P[S].x, PlanAxisY}, SectionRadius(), SectionRadius());
    front.Dots(MarkPen, ColorBrush(White), {one, onePlan});
    front.Labels(20, Times, Italic, {{{P[S].x + 35, PlanAxisY + SectionRadius() - 13}, 0, 0, "m'"}});
    front.Labels(16, Times, Regular, {{one, -16, -16, "1''"}});
    front.Labels(16, Times, Regular, {{{P[One].x - 16, PlanAxisY - 18}, 0, 0, "1'"}});
}

// The minor axis A'B': the chord of m' of length R.
void MinorAxis() {
    const double ox = P[O].x;
    const Pt b{ox, BPlanY}, a{ox, APlanY};
    front.Line(ThickPen(Red), b, a);
    Select(SignPen);
    Select(ColorBrush(Black));
    front.Line(SignPen, b, Pt{ox - 120, BPlanY});
    front.Line(SignPen, a, Pt{ox - 120, APlanY});
    front.Line(SignPen, Pt{ox - 115, BPlanY}, Pt{ox - 115, APlanY});
    front.ArrowHead(Pt{ox - 115, BPlanY}, 200.0, 11, View::BackTowardsLargerX, View::WholeHead);
    front.ArrowHead(Pt{ox - 115, APlanY}, 200.0, 11, View::BackTowardsSmallerX, View::WholeHead);
    front.Dots(MarkPen, ColorBrush(White), {Pt{ox, PlanAxisY}, b, a});
    front.TurnedLabel(20, Times, Italic, 90.0, Pt{ox - 138, APlanY - 55}, 0, 0, "R");
    front.Labels(19, Times, Italic,
                 {{{ox, APlanY}, 7, -21, "A'"}, {{ox, BPlanY}, 6, 3, "B'"}, {{ox, PlanAxisY}, 6, 2, "O'"}});
}

void CentreO() {
    front.Line(LinkPen, Pt{P[O].x, BPlanY}, front.Stored(O));
    front.Dots(MarkPen, NoBrush, {front.Stored(O), Pt{P[O].x, BPlanY}});
    front.Labels(19, Times, Italic, {{O, -10, -21, "O''"}});
    Text14_86Page3();
}

// Point 2'' with |1''O''| = |O''2''|.
void PointTwo() {
    const double z = P[O].z;
    const Pt two{P[Two].x, z};
    front.Dots(MarkPen, NoBrush, {two});
    Select(ThinPen(White));
    Select(ColorBrush(White));
    front.Rectangle(Pt{P[Two].x + 2, z + 2}, Pt{P[Two].x + 21, z + 19});
    for (int i : {TickLeft, TickRight}) front.Line(SignPen, Pt{P[i].x + 1, z + 5}, Pt{P[i].x - 1, z - 5});
    front.Labels(16, Times, Regular, {{two, 3, 3, "2''"}});
}

// l'' through 2'' parallel to k'' meets the right generator in C''.
void VertexC() {
    front.Line(AuxPen, front.Stored(C), Pt{P[LFoot].x, P[BaseLeft].z});
    front.Dots(MarkPen, NoBrush, {Pt{P[Two].x, P[O].z}, front.Stored(C)});
    front.Labels(19, Times, Italic, {{C, 3, -19, "C''"}});
    front.Labels(20, Times, Italic, {{S, -50, 45, "k''"}, {C, -20, 45, "l''"}});
}

// The major axis C''D'' through O''.
void MajorAxis() {
    front.Line(ThickPen(Red), C, D);
    front.Dots(MarkPen, NoBrush, {O, C, D});
    front.Labels(19, Times, Italic, {{D, -20, -18, "D''"}});
}

void MajorAxisPlan() {
    const Pt d{P[D].x, PlanAxisY}, c{P[C].x, PlanAxisY};
    front.Line(LinkPen, front.Stored(D), d);
    front.Line(LinkPen, front.Stored(C), c);
    front.Line(ThickPen(Red), c, d);
    front.Path(SignPen, {d, Pt{P[D].x - 30, BPlanY - 15}, Pt{P[D].x - 50, BPlanY - 15}});
    front.Dots(MarkPen, NoBrush,
               {front.Stored(C), front.Stored(D), c, d, Pt{P[O].x, PlanAxisY}, Pt{P[One].x, PlanAxisY}});
    front.Dots(MarkPen, ColorBrush(DarkBlue), {Pt{P[S].x, PlanAxisY}});
    front.Labels(19, Times, Italic, {{c, 8, -19, "C'"}});
    front.Labels(19, Times, Italic, {{{P[D].x - 45, BPlanY - 34}, 0, 0, "D'"}});
}

// The plan of the section: the ellipse on the axes C'D' and A'B'.
void EllipsePlan() {
    Select(ThickPen(Red));
    front.Ellipse(Pt{P[O].x, PlanAxisY}, MajorHalf(), MinorHalf);
    front.Dots(MarkPen, ColorBrush(White),
               {Pt{P[C].x, PlanAxisY}, Pt{P[D].x, PlanAxisY}, Pt{P[O].x, BPlanY}, Pt{P[O].x, APlanY}});
}

// The finished drawing: the cone, the trace Σ'' and the section in plan.
void Result() {
    ClearScreen();
    const double ox = P[O].x;
    front.Path(EdgePen, {BaseLeft, BaseRight, S, BaseLeft});
    front.Line(EdgePen, TraceStart, TraceEnd);
    front.Ellipse(Pt{P[S].x, PlanAxisY}, Radius, Radius);
    Select(SectionBrush);
    DrawEllipse(CurveBox::AboutDesign({ox, PlanAxisY}, MajorHalf(), MinorHalf));
    front.Line(AxisPen, Pt{P[S].x, P[S].z - 2}, Pt{P[S].x, PlanAxisY + Radius + 2});
    front.Line(AxisPen, Pt{P[BaseLeft].x - 10, PlanAxisY}, Pt{P[BaseRight].x + 10, PlanAxisY});
    front.Line(AxisPen, Pt{ox, BPlanY}, Pt{ox, APlanY});
    front.Dots(MarkPen, ColorBrush(White),
               {Pt{P[C].x, PlanAxisY}, Pt{P[D].x, PlanAxisY}, Pt{ox, BPlanY}, Pt{ox, APlanY}, Pt{ox, PlanAxisY},
                front.Stored(C), front.Stored(D), front.Stored(O)});
    front.Dots(MarkPen, ColorBrush(DarkBlue), {Pt{P[S].x, PlanAxisY}}, 1);
    front.Labels(19, Times, Italic,
                 {{{P[S].x, P[S].z}, -7, -21, "S''"},
                  {{P[S].x + 7, PlanAxisY - 22}, 0, 0, "S'"},
                  {{P[C].x + 8, PlanAxisY - 19}, 0, 0, "C'"},
                  {{P[D].x + 8, PlanAxisY - 19}, 0, 0, "D'"},
                  {{P[D].x, P[D].z}, -21, -15, "D''"},
                  {{P[C].x, P[C].z}, 10, -10, "C''"},
                  {{P[O].x, P[O].z}, -10, -21, "O''"},
                  {{ox + 7, APlanY - 21}, 0, 0, "A'"},
                  {{ox + 6, BPlanY + 3}, 0, 0, "B'"},
                  {{ox + 6, PlanAxisY + 2}, 0, 0, "O'"},
                  {{P[TraceEnd].x, P[TraceEnd].z}, 20, -12, "''"}});
    front.Labels(20, Symbol, Regular, {{TraceEnd, 10, -12, "S"}});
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
