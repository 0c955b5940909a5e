// 14.86: the frontal-projecting plane Σ that cuts the cone in an ellipse
// whose minor axis equals the base radius R and lies at height 15.  The
// minor axis AB is a chord of length R of the section circle m at that
// height; the major axis CD bisected by O follows from the rule that a
// point bisecting one segment between two parallel lines bisects every
// segment through it between them (2'' with |1''O''| = |O''2''|, l'' || k'').
//
// The point table holds the frontal view (PointX, PointZ) in design units; the plan
// lies on the centre line kept in PlanAxisY, and a few entries keep only
// an x or a plan y (see the enum).
#include "chapters/ch14/ch14_79.h"
#include "chapters/ch14/frame.h"

#include <cmath>
#include "kit/drawing.h"

namespace {

double Radius;           // R, the base radius
double SectionHeight;    // the section at height 15
double SectionRadius;    // the cone's circle at that height
double MajorHalf;        // C'D' in the plan
double MinorHalf;        // A'B' in the plan
double Generator;        // the cone's left generator
double FrontSlopeSigma;  // C''D'', Σ''
double Unit;             // design units per unit of the construction


using namespace cone_section_points;
constexpr double AxisY = 273;  // the projection axis's design y
constexpr double LeftX = 100;  // the x the drawing starts from
CheckedArray<double, PointCount> PointX{}, PointY{}, PointZ{};
double PlanAxisY;  // the plan's centre line
double BPlanY;     // the plan y of B'
double APlanY;     // the plan y of A'
const Drawing front(DesignUnits, PointX, PointZ);

constexpr Brush SectionBrush = PaleLavenderBrush;

// --------------------------------------------------------------- pages
// clang-format off
const SetLine Page1Runs[] = {
    {460, 460, 10, GivenBlue, {{RunFont::Body, 0, "Задача:"},
                               WithinBlanks(RunFont::Body, " Построить фронтально проеци-", 0, BlackText)}},
    {480, 480, 30, BlackText, {{RunFont::Body, 0, "рующую  плоскость,  пересекающую"}}},
    {480, 480, 50, BlackText, {{RunFont::Body, 0, "конус по эллипсу,  малая ось которо-"}}},
    {480, 480, 70, BlackText, {{RunFont::Body, 0, "го равна  радиусу основания и распо-"}}},
    {480, 480, 90, BlackText, {{RunFont::Body, 0, "ложена  на  высоте"},
                               WithinBlanks(RunFont::Body, " 15.", 0, GivenBlue)}},
};
// clang-format on
const PageDescription Page1 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .rule = StatementRule(470, 117),
                               .setLines = Page1Runs};
MORLIN_PAGE("14.86", Page1);

// clang-format off
const SetLine Page2Runs[] = {
    {485, 485, 120, BlackText, {{RunFont::Body, 0, "Найдя по заданным условиям малую"}}},
    {470, 470, 140, BlackText, {{RunFont::Body, 0, "ось эллипса,  большую ось определим,"}}},
    {470, 470, 160, BlackText, {{RunFont::Body, 0, "исходя из положения,  что общая  точ-"}}},
    {470, 470, 180, BlackText, {{RunFont::Body, 0, "ка  пересекающихся  отрезков,  концы"}}},
    {470, 470, 200, BlackText, {{RunFont::Body, 0, "которых  находятся  на  параллельных"}}},
    {470, 470, 220, BlackText, {{RunFont::Body, 0, "прямых,  делит отрезки в равных  про-"}}},
    {470, 470, 240, BlackText, {{RunFont::Body, 0, "порциях."}}},
    {470, 470, 265, BlackText, {{RunFont::Body, 0, "1)"}, WithinBlanks(RunFont::Italic, " |m n| ="),
                                WithinBlanks(RunFont::Body, " 15"), WithinBlanks(RunFont::Italic, " =>  m''  =>  m'")}},
    {470, 470, 290, BlackText, {{RunFont::Body, 0, "2)"},
                                WithinBlanks(RunFont::Italic, " |AB| = R  =>  A', B', O'  =>  O''")}},
};
// clang-format on
const PageDescription Page2 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .setLines = Page2Runs};
MORLIN_PAGE("14.86", Page2);

// ∈, ∩ and Σ in the Symbol face; "1''" and "2''" are a digit and primes.
// clang-format off
const SetLine Page3Runs[] = {
    {470, 470, 315, BlackText, {{RunFont::Body, 0, "3)  2"}, {RunFont::Italic, 1, "''"},
                                WithinBlanks(RunFont::Symbol, " О", -2), WithinBlanks(RunFont::Italic, " m'', |"),
                                {RunFont::Body, 1, "1"}, {RunFont::Italic, 1, "''O''| = |"},
                                {RunFont::Body, 1, "2"}, {RunFont::Italic, 1, "''O''|  =>"}}},
    {550, 550, 338, BlackText, {{RunFont::Italic, 0, "=>  l'' || k'',"}, WithinBlanks(RunFont::Body, " 2"),
                                {RunFont::Italic, 1, "''"}, WithinBlanks(RunFont::Symbol, " О", -2),
                                WithinBlanks(RunFont::Italic, " l''  =>  C''")}},
    {470, 470, 363, BlackText, {{RunFont::Body, 0, "4)"}, WithinBlanks(RunFont::Italic, " C''O''"),
                                WithinBlanks(RunFont::Symbol, " З", -2),
                                WithinBlanks(RunFont::Italic, " k'' = D''  =>  C', D'")}},
    {495, 495, 390, BlackText, {{RunFont::Body, 0, "Искомая секущая плоскость –"}}},
    {670, 670, 410, BlackText, {{RunFont::Symbol, 0, "S", -2}, {RunFont::Italic, 1, "''  =  C''D''"}}},
};
// clang-format on
const PageDescription Page3 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .setLines = Page3Runs};
MORLIN_PAGE("14.86", Page3);

// ------------------------------------------------------------- figures

void ConeInBothViews() {
    front.Path(EdgePen, {BaseLeft, BaseRight, S, BaseLeft});
    front.EllipseOutline(Pt{PointX[S], PlanAxisY}, Radius, Radius);
    front.Line(AxisPen, Pt{PointX[S], PointZ[S] - 2}, Pt{PointX[S], PlanAxisY + Radius + 2});
    front.Line(Pt{PointX[BaseLeft] - 10, PlanAxisY}, Pt{PointX[BaseRight] + 10, PlanAxisY});
}

void Given() {
    SetCaption("    14.86  Построить  эллиптическое  сечение");
    Unit = 6.6;
    const double k = Unit;
    Radius = 18.5 * k;
    PlanAxisY = AxisY + Radius + 4 * k;
    front.Set(BaseLeft, LeftX, AxisY);
    front.Set(BaseRight, PointX[BaseLeft] + 2 * Radius, AxisY);
    front.Set(S, PointX[BaseLeft] + Radius, AxisY - 2 * Radius);
    ConeInBothViews();
    front.Dots(MarkPen, ColorBrush(DarkBlue), {Pt{PointX[S], PlanAxisY}});
    SelectTextColour(BlackText);
    front.Labels(20, Times, Italic,
                 {{{PointX[S], PointZ[S]}, -7, -21, "S''"},
                  {{PointX[S] + 7, PlanAxisY - 22}, 0, 0, "S'"},
                  {{PointX[BaseRight] - 30, PointZ[BaseLeft] + 3}, 0, 0, "n''"},
                  {{PointX[BaseRight] - 50, PlanAxisY + Radius - 24}, 0, 0, "n'"}});
    Text14_86Page1();
}

// The section m'' at height 15, with its dimension.
void SectionMFront() {
    SectionHeight = 15 * Unit;
    PointZ[O] = PointZ[BaseLeft] - SectionHeight;
    Generator = front.Slope(BaseLeft, S);
    PointX[One] = IntersectLines({0, PointZ[O]}, 0, {PointX[BaseLeft], PointZ[BaseLeft]}, Generator).x;
    PointX[MRight] = 2 * PointX[S] - PointX[One];
    SectionRadius = PointX[S] - PointX[One];
    const double z = PointZ[O], x1 = PointX[BaseRight], y0 = PointZ[BaseLeft];
    front.Line(AuxPen, Pt{PointX[One], z}, Pt{PointX[MRight], z});
    Select(SignPen);
    Select(ColorBrush(Black));
    front.Line(Pt{PointX[MRight], z}, Pt{x1 + 40, z});
    front.Line(front.Stored(BaseRight), Pt{x1 + 40, y0});
    front.Line(Pt{x1 + 35, y0}, Pt{x1 + 35, z});
    front.ArrowHead(Pt{x1 + 35, y0}, 200.0, 11, 0, 2);
    front.ArrowHead(Pt{x1 + 35, z}, 200.0, 11, 1, 2);
    front.Path({Pt{PointX[MRight] - 20, z}, Pt{PointX[MRight] + 30, z - 40}, Pt{PointX[MRight] + 50, z - 40}});
    TurnedLabel(18, Times, Regular, 900, front.At(Pt{x1 + 15, y0 - 40}), 0, 0, "15");
    front.Labels(20, Times, Italic, {{{PointX[MRight] + 35, z - 60}, 0, 0, "m''"}});
    Text14_86Page2();
}

// The plan m' of the section circle.
void SectionMPlan() {
    const Pt one = front.At(Pt{PointX[One], PointZ[O]});
    Line(LinkPen, one, front.At(Pt{PointX[One], PlanAxisY}));
    Select(AuxPen);
    front.EllipseOutline(Pt{PointX[S], PlanAxisY}, SectionRadius, SectionRadius);
    Dots(MarkPen, ColorBrush(White), {one, front.At(Pt{PointX[One], PlanAxisY})});
    front.Labels(20, Times, Italic, {{{PointX[S] + 35, PlanAxisY + SectionRadius - 13}, 0, 0, "m'"}});
    Labels(16, Regular, {{one.x, one.y, -16, -16, "1''"}});
    front.Labels(16, Times, Regular, {{{PointX[One] - 16, PlanAxisY - 18}, 0, 0, "1'"}});
}

// The minor axis A'B': the chord of m' of length R.
void MinorAxis() {
    PointX[O] = PointX[S] - ClampedRoot(SectionRadius * SectionRadius - 0.25 * Radius * Radius);
    BPlanY = PlanAxisY - Radius / 2;
    APlanY = PlanAxisY + Radius / 2;
    const double ox = PointX[O];
    const Pt b = front.At(Pt{ox, BPlanY}), a = front.At(Pt{ox, APlanY});
    Line(ThickPen(Red), b, a);
    Select(SignPen);
    Select(ColorBrush(Black));
    Line(b, front.At(Pt{ox - 120, BPlanY}));
    Line(a, front.At(Pt{ox - 120, APlanY}));
    front.Line(Pt{ox - 115, BPlanY}, Pt{ox - 115, APlanY});
    front.ArrowHead(Pt{ox - 115, BPlanY}, 200.0, 11, 1, 2);
    front.ArrowHead(Pt{ox - 115, APlanY}, 200.0, 11, 0, 2);
    Dots(MarkPen, ColorBrush(White), {front.At(Pt{ox, PlanAxisY}), b, a});
    TurnedLabel(20, Times, Italic, 900, front.At(Pt{ox - 138, APlanY - 55}), 0, 0, "R");
    front.Labels(19, Times, Italic,
                 {{{ox, APlanY}, 7, -21, "A'"}, {{ox, BPlanY}, 6, 3, "B'"}, {{ox, PlanAxisY}, 6, 2, "O'"}});
}

void CentreO() {
    front.Line(LinkPen, Pt{PointX[O], BPlanY}, front.Stored(O));
    front.Dots(MarkPen, NoBrush, {front.Stored(O), Pt{PointX[O], BPlanY}});
    front.Labels(19, Times, Italic, {{O, -10, -21, "O''"}});
    Text14_86Page3();
}

// Point 2'' with |1''O''| = |O''2''|.
void PointTwo() {
    const double z = PointZ[O];
    PointX[Two] = 2 * PointX[O] - PointX[One];
    front.Set(C, IntersectLines({PointX[Two], z}, Generator, {PointX[S], PointZ[S]}, -Generator));
    PointX[LFoot] = (PointZ[BaseLeft] - PointZ[C]) / Generator + PointX[C];
    PointX[TickLeft] = (PointX[One] + PointX[O]) / 2;
    PointX[TickRight] = (PointX[Two] + PointX[O]) / 2;
    const Pt two = front.At(Pt{PointX[Two], z});
    Dots(MarkPen, NoBrush, {two});
    Select(ThinPen(White));
    Select(ColorBrush(White));
    front.Rectangle(Pt{PointX[Two] + 2, z + 2}, Pt{PointX[Two] + 21, z + 19});
    Select(SignPen);
    for (int i : {TickLeft, TickRight}) front.Line(Pt{PointX[i] + 1, z + 5}, Pt{PointX[i] - 1, z - 5});
    Labels(16, Regular, {{two.x, two.y, 3, 3, "2''"}});
}

// l'' through 2'' parallel to k'' meets the right generator in C''.
void VertexC() {
    front.Line(AuxPen, front.Stored(C), Pt{PointX[LFoot], PointZ[BaseLeft]});
    front.Dots(MarkPen, NoBrush, {Pt{PointX[Two], PointZ[O]}, front.Stored(C)});
    front.Labels(19, Times, Italic, {{C, 3, -19, "C''"}});
    Labels(20, Italic, {{front.X(S), front.Y(S), -50, 45, "k''"}, {front.X(C), front.Y(C), -20, 45, "l''"}});
}

// The major axis C''D'' through O''.
void MajorAxis() {
    FrontSlopeSigma = (PointZ[C] - PointZ[O]) / (PointX[C] - PointX[O]);
    front.Meet(D, BaseLeft, Generator, C, FrontSlopeSigma);
    front.Line(ThickPen(Red), C, D);
    front.Dots(MarkPen, NoBrush, {O, C, D});
    front.Labels(19, Times, Italic, {{D, -20, -18, "D''"}});
}

void MajorAxisPlan() {
    const Pt d = front.At(Pt{PointX[D], PlanAxisY}), c = front.At(Pt{PointX[C], PlanAxisY});
    Select(LinkPen);
    Line(front.At(D), d);
    Line(front.At(C), c);
    Line(ThickPen(Red), c, d);
    Path(SignPen, {d, front.At(Pt{PointX[D] - 30, BPlanY - 15}), front.At(Pt{PointX[D] - 50, BPlanY - 15})});
    Dots(MarkPen, NoBrush,
         {front.At(C), front.At(D), c, d, front.At(Pt{PointX[O], PlanAxisY}), front.At(Pt{PointX[One], PlanAxisY})});
    front.Dots(MarkPen, ColorBrush(DarkBlue), {Pt{PointX[S], PlanAxisY}});
    Labels(19, Italic, {{c.x, c.y, 8, -19, "C'"}});
    front.Labels(19, Times, Italic, {{{PointX[D] - 45, BPlanY - 34}, 0, 0, "D'"}});
}

// The plan of the section: the ellipse on the axes C'D' and A'B'.
void EllipsePlan() {
    MajorHalf = PointX[C] - PointX[O];
    MinorHalf = PlanAxisY - BPlanY;
    Select(ThickPen(Red));
    front.EllipseOutline(Pt{PointX[O], PlanAxisY}, MajorHalf, MinorHalf);
    front.Dots(MarkPen, ColorBrush(White),
               {Pt{PointX[C], PlanAxisY}, Pt{PointX[D], PlanAxisY}, Pt{PointX[O], BPlanY}, Pt{PointX[O], APlanY}});
}

// The finished drawing: the cone, the trace Σ'' and the section in plan.
void Result() {
    front.Set(TraceEnd, 1.4 * PointX[C] - 0.4 * PointX[D], 1.4 * PointZ[C] - 0.4 * PointZ[D]);
    front.Set(TraceStart, 1.2 * PointX[D] - 0.2 * PointX[C], 1.2 * PointZ[D] - 0.2 * PointZ[C]);
    ClearScreen();
    const double ox = PointX[O];
    front.Path(EdgePen, {BaseLeft, BaseRight, S, BaseLeft});
    front.Line(TraceStart, TraceEnd);
    front.EllipseOutline(Pt{PointX[S], PlanAxisY}, Radius, Radius);
    Select(SectionBrush);
    DrawEllipse(CurveBox::AboutDesign({ox, PlanAxisY}, MajorHalf, MinorHalf));
    front.Line(AxisPen, Pt{PointX[S], PointZ[S] - 2}, Pt{PointX[S], PlanAxisY + Radius + 2});
    front.Line(Pt{PointX[BaseLeft] - 10, PlanAxisY}, Pt{PointX[BaseRight] + 10, PlanAxisY});
    front.Line(Pt{ox, BPlanY}, Pt{ox, APlanY});
    front.Dots(MarkPen, ColorBrush(White),
               {Pt{PointX[C], PlanAxisY}, Pt{PointX[D], PlanAxisY}, Pt{ox, BPlanY}, Pt{ox, APlanY}, Pt{ox, PlanAxisY},
                front.Stored(C), front.Stored(D), front.Stored(O)});
    front.Dots(MarkPen, ColorBrush(DarkBlue), {Pt{PointX[S], PlanAxisY}}, 1);
    front.Labels(19, Times, Italic,
                 {{{PointX[S], PointZ[S]}, -7, -21, "S''"},
                  {{PointX[S] + 7, PlanAxisY - 22}, 0, 0, "S'"},
                  {{PointX[C] + 8, PlanAxisY - 19}, 0, 0, "C'"},
                  {{PointX[D] + 8, PlanAxisY - 19}, 0, 0, "D'"},
                  {{PointX[D], PointZ[D]}, -21, -15, "D''"},
                  {{PointX[C], PointZ[C]}, 10, -10, "C''"},
                  {{PointX[O], PointZ[O]}, -10, -21, "O''"},
                  {{ox + 7, APlanY - 21}, 0, 0, "A'"},
                  {{ox + 6, BPlanY + 3}, 0, 0, "B'"},
                  {{ox + 6, PlanAxisY + 2}, 0, 0, "O'"},
                  {{PointX[TraceEnd], PointZ[TraceEnd]}, 20, -12, "''"}});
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

ProblemPoints cone_section_points::Points() { return {PointX, PointY, PointZ}; }
