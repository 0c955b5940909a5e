// Illustration 9.3: a line meets an oblique cylinder.  Through m a plane
// parallel to the generators is passed, given by the lines k and n through
// points 1 and 3 of m; their horizontal traces 2 and 4 give the plane's
// trace 2'4', which meets the lower base in 5' and 6'; the generators there
// bound the section and meet m' in A' and B'.
#include "chapters/ch09/ch09.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <initializer_list>
#include <span>

namespace line_meets_cylinder {
PointTable<PointCount> P;
}  // namespace line_meets_cylinder

namespace {

using namespace line_meets_cylinder;

// The plan (X, Y) and the front view (X, Z) of the table, both views
// sharing one scale.
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);

// ---------------------------------------------------------------- givens
// The projection axis's height and its right end; the height of the
// figure's top in the front view.
constexpr double AxisY = 240, AxisRight = 440, TopY = AxisY - 220;
// The cylinder, design units: the lower and upper bases, ellipses of the
// same semi-axes in the horizontal view, the upper one GeneratorPlanSlope
// (see the chapter's header) from the lower; the generators' slope in the
// frontal view, from the lower base on the axis to the upper one at the top.
constexpr double LowerBaseX = 150, LowerBaseY = AxisY + 225, BaseA = 110, BaseB = 85;
constexpr double UpperBaseX = LowerBaseX + 180, UpperBaseY = LowerBaseY - BaseB - 45;
constexpr double GeneratorFrontSlope = (TopY - AxisY) / (UpperBaseX - LowerBaseX);
// The line m by its ends.
constexpr Pt3 MStartGiven = {60, AxisY + 95, AxisY - 180}, MEndGiven = {440, AxisY + 145, AxisY - 30};
// Points 1 and 3 of m, this far right of its start; the lines k and n
// through them end at these heights of the frontal view and start this far
// left of their traces in the horizontal one.
constexpr double Point1Along = 80, Point3Along = 310;
constexpr double KTopY = 50, KBack = 10, NTopY = 110, NBack = 40;
// The figure sets the traces 2' and 4' a unit below the lines through 1'
// and 3', 5' a unit right of and below the crossing of the trace and the
// base, and the dots of 3', A' and B' a unit below their points.
constexpr double TraceDrop = 1, Base5Shift = 1, DotDrop = 1;

// ---------------------------------------------------------- construction
double MFrontSlope() { return front.Slope(MStart, MEnd); }
double MPlanSlope() { return plan.Slope(MStart, MEnd); }

// The point of the line through point p of m parallel to the generators
// whose x is x, at height z.
Pt3 OnParallelLine(int p, double x, double z) { return {x, PointAtX(plan.Stored(p), GeneratorPlanSlope, x).y, z}; }

// The line through point p of m parallel to the generators: its horizontal
// trace t (2 or 4, its front on the axis), the upper end e of its frontal
// view at design y top, and the start s of its first horizontal drawing,
// back units left of t'.
void ParallelLine(int p, int t, int e, int s, double top, double back) {
    P[t] = OnParallelLine(p, PointAtY(front.Stored(p), GeneratorFrontSlope, AxisY).x, AxisY) + Pt3{0, TraceDrop, 0};
    P[e] = OnParallelLine(p, PointAtY(front.Stored(p), GeneratorFrontSlope, top).x, top);
    P[s] = OnParallelLine(p, P[t].x - back, 0);
}

// m given; the outline generators' points of contact with both bases; 1
// and 3 on m and the lines k and n through them parallel to the generators;
// the plane's trace 2'4' meets the lower base in 6' and 5', whose
// generators meet m' in A' and B'; for the visibility, m'' on the frontal
// outline generators and m' on the upper base.
void Construct() {
    P[MStart] = MStartGiven;
    P[MEnd] = MEndGiven;
    const double mFrontSlope = MFrontSlope(), mPlanSlope = MPlanSlope();
    const Crossings touching = EllipsePointsWithSlope({LowerBaseX, LowerBaseY}, BaseA, BaseB, GeneratorPlanSlope);
    plan.Set(LowerTouchA, touching.a);
    plan.Set(LowerTouchB, touching.b);
    const Crossings touching2 = EllipsePointsWithSlope({UpperBaseX, UpperBaseY}, BaseA, BaseB, GeneratorPlanSlope);
    plan.Set(UpperTouchA, touching2.a);
    plan.Set(UpperTouchB, touching2.b);
    for (auto [i, along] : {std::pair{P1, Point1Along}, std::pair{P3, Point3Along}}) {
        const double x = P[MStart].x + along;
        plan.PointAtX(i, MStart, mPlanSlope, x);
        front.PointAtX(i, MStart, mFrontSlope, x);
    }
    ParallelLine(P1, Trace2, KTop, KStart, KTopY, KBack);
    ParallelLine(P3, Trace4, NTop, NStart, NTopY, NBack);

    const Crossings base6And5 = LineMeetsEllipse({LowerBaseX, LowerBaseY}, BaseA, BaseB, {P[Trace2].x, P[Trace2].y},
                                                 plan.Slope(Trace2, Trace4));
    plan.Set(Base6, base6And5.a);
    plan.Set(Base5, base6And5.b.x + Base5Shift, base6And5.b.y + Base5Shift);
    // The generators from 6' and 5' carried to the upper base as the
    // outline generator runs from the lower base to the upper one.
    for (auto [base, top] : {std::pair{Base6, Top6}, std::pair{Base5, Top5}})
        P[top] = P[base] + P[UpperTouchB] - P[LowerTouchB];
    for (auto [meeting, base] : {std::pair{A, Base6}, std::pair{B, Base5}})
        MeetInBothViews(plan, front, meeting, {MStart, mPlanSlope}, {base, GeneratorPlanSlope}, {MStart, mFrontSlope});

    for (auto [onOutline, outlineX] :
         {std::pair{FrontOutlineLeft, LowerBaseX - BaseA}, std::pair{FrontOutlineRight, LowerBaseX + BaseA}})
        front.Set(onOutline, Meet(front.Stored(MStart), mFrontSlope, {outlineX, AxisY}, GeneratorFrontSlope));
    const Crossings upperBaseCrossings = LineMeetsEllipse({UpperBaseX, UpperBaseY}, BaseA, BaseB,
                                                          {P[MStart].x, P[MStart].y}, mPlanSlope);
    plan.Set(UpperBaseCross, upperBaseCrossings.b);
}

const TextLine PageLines[] = {
    {530, 20, "Для  нахождения  точек"},
    {497, 40, "пересечения  прямой  с  цилин-"},
    {497, 60, "дром  пользуются  тем,  что"},
    {497, 80, "плоскость,  параллельная  обра-"},
    {497, 100, "зующим  цилиндра,  пересекает"},
    {497, 120, "его  по  прямым  –  образующим."},
    {497, 160, "ходят  её  горизонтальный  след"},
    {497, 180, "по  двум  любым  прямым  этой"},
    {497, 200, "плоскости  и  точки  пересечения"},
    {497, 220, "следа  с  основанием  цилиндра."},
    {530, 240, "Через  эти  точки  проходят"},
    {497, 260, "образующие,  которые  пересе-"},
    {530, 300, "Видимость  прямой  определяют"},
    {497, 320, "по  конкурирующим  точкам  от-"},
    {497, 340, "носительно  линий  видимости"},
    {497, 360, "цилиндра."},
};

// ------------------------------------------------------------- figures
// The lower base's arc away from the upper base (solid) and the half facing
// it (hidden), between its two points of contact.
void LowerVisibleHalf() {
    plan.Arc({LowerBaseX, LowerBaseY}, BaseA, BaseB, plan.Stored(LowerTouchA), plan.Stored(LowerTouchB));
}
void LowerHiddenHalf() {
    Select(DashedPen(Blue));
    plan.Arc({LowerBaseX, LowerBaseY}, BaseA, BaseB, plan.Stored(LowerTouchB), plan.Stored(LowerTouchA));
}

void DrawCylinder() {
    Select(ThickPen(Blue));
    LowerVisibleHalf();
    plan.Ellipse({UpperBaseX, UpperBaseY}, BaseA, BaseB);
    plan.Line(LowerTouchA, UpperTouchA);
    plan.Line(LowerTouchB, UpperTouchB);
    // The frontal view: the outline generators, the upper and lower bases.
    front.Line(Pt{LowerBaseX - BaseA, AxisY}, Pt{UpperBaseX - BaseA, TopY});
    front.Line(Pt{LowerBaseX + BaseA, AxisY}, Pt{UpperBaseX + BaseA, TopY});
    front.Line(Pt{UpperBaseX - BaseA, TopY}, Pt{UpperBaseX + BaseA, TopY});
    front.Line(Pt{LowerBaseX - BaseA, AxisY}, Pt{LowerBaseX + BaseA, AxisY});
}

void DrawM() {
    Select(ThickPen(Blue));
    front.Line(MStart, MEnd);
    plan.Line(MStart, MEnd);
}

// The names of m, A and B in each view.
const LabelInView NamesOfM[] = {{&front, {MStart, 10, -18, "m''"}}, {&plan, {MStart, 10, -20, "m'"}}};
const LabelInView NamesOfAAndBPlan[] = {{&plan, {A, -13, 5, "A'"}}, {&plan, {B, -2, 5, "B'"}}};
const LabelInView NamesOfAAndBFront[] = {{&front, {A, -10, -25, "A''"}}, {&front, {B, 5, -20, "B''"}}};

void LabelsOfLineM() {
    SelectTextColour(BlackText);
    LabelsInViews(21, Times, Italic, NamesOfM);
}

// A red dot at the horizontal projection of a point, DotDrop lower.
void LowDot(int i) { plan.Dots(ThinPen(Red), ColorBrush(Red), {{P[i].x, P[i].y + DotDrop}}, 3); }

void LabelsH() {
    SelectTextColour(BlackText);
    LabelsInViews(21, Times, Italic, NamesOfAAndBPlan);
}
void LabelsF() {
    SelectTextColour(BlackText);
    LabelsInViews(21, Times, Italic, NamesOfAAndBFront);
}

void HollowMeetings() {
    for (int i : {A, B}) front.Dots(ThinPen(Blue), ColorBrush(White), {i}, 3);
    for (int i : {A, B}) plan.Dots(ThinPen(Blue), ColorBrush(White), {{P[i].x, P[i].y + DotDrop}}, 3);
}

// The line through point p of m parallel to the generators, from its
// trace on the axis to its upper end e in the frontal view and from its
// start s to e in the horizontal one.
void DrawParallelLine(int t, int e, int st) {
    Select(ThickPen(DarkGreen));
    front.Line(t, e);
    plan.Line(plan.Stored(st), plan.Stored(e));
}

// The lines with the plane and the line: Σ after the ink of the words
// before it, its lines in brackets close after it, the words after them
// after their ink.
constexpr SetFont Letter = {FixedHeight(24), Times, Italic};
constexpr SetFont Sign = {FixedHeight(24), Symbol, Regular};
// clang-format off
const SetLine PageNamed[] = {
    {530, 140, BlackText, {{RunFont::Body, 0, "Выбрав  плоскость"},
                           {Sign, 8, "S", -3, BlueText},
                           {RunFont::Body, 1, "(", -2, BlueText},
                           {Letter, 1, "m, n", -2, BlueText},
                           {RunFont::Body, 1, ")", -2, BlueText},
                           {RunFont::Body, 2, ", на-"}}},
    {497, 280, BlackText, {{RunFont::Body, 0, "кает  прямая"}, {Letter, 8, "m.", -2, BlueText}}},
};
// clang-format on
const PageDescription Page1 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = PageLines,
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText,
                               .setLines = PageNamed};
MORLIN_PAGE("9.3", Page1);

}  // namespace

void Text9_3Page1() { PrintPage(Page1); }

namespace {

void GivenCylinderAndLine() {
    SetCaption("    9.3  Прямая  и  цилиндр");
    Construct();
    plan.ProjectionAxis(AxisY, AxisRight);
    DrawCylinder();
    DrawM();
    LowerHiddenHalf();
    LabelsOfLineM();
    Text9_3Page1();
}

void Point1OfM() {
    TwoViewLink(ThinPen(Green), front, plan, P1);
    plan.Dots(ThinPen(Red), ColorBrush(Red), {front.Stored(P1)}, 3);
    plan.Dots(ThinPen(Red), ColorBrush(Red), {plan.Stored(P1)}, 3);
    SelectTextColour(BlackText);
    LabelsInViews(17, Times, Regular, {{{&front, {P1, -17, -23, "1''"}}, {&plan, {P1, -20, -21, "1'"}}}});
}

void LineKThrough1() {
    DrawParallelLine(Trace2, KTop, KStart);
    plan.Dots(ThinPen(Red), ColorBrush(Red), {front.Stored(P1)}, 3);
    plan.Dots(ThinPen(Red), ColorBrush(Red), {plan.Stored(P1)}, 3);
    SelectTextColour(BlackText);
    LabelsInViews(21, Times, Italic, {{{&front, {P1, -45, 20, "k''"}}, {&plan, {P1, -75, 30, "k'"}}}});
}

// The trace of k or n carried down from the axis, the line's first drawing
// below its trace wiped, and the trace's names in both views.
void TraceOfParallelLine(int t, int start, std::initializer_list<LabelInView> names) {
    TwoViewLink(ThinPen(Green), front, plan, t);
    plan.Line(ThickPen(White), start, t);
    front.Dots(ThinPen(Red), ColorBrush(Red), {t}, 3);
    plan.Dots(ThinPen(Red), ColorBrush(Red), {t}, 3);
    LabelsInViews(18, Times, Regular, std::span<const LabelInView>(names.begin(), names.size()));
}

void TraceOfK() {
    TraceOfParallelLine(Trace2, KStart, {{&front, {Trace2, -13, -20, "2''"}}, {&plan, {Trace2, -5, 5, "2'"}}});
}

void Point3OfM() {
    TwoViewLink(ThinPen(Green), front, plan, P3);
    plan.Dots(ThinPen(Red), ColorBrush(Red), {front.Stored(P3)}, 3);
    LowDot(P3);
    LabelsInViews(18, Times, Regular, {{{&front, {P3, -13, -22, "3''"}}, {&plan, {P3, -5, 5, "3'"}}}});
}

void LineNThrough3() {
    DrawParallelLine(Trace4, NTop, NStart);
    plan.Dots(ThinPen(Red), ColorBrush(Red), {front.Stored(P3)}, 3);
    LowDot(P3);
    SelectTextColour(BlackText);
    LabelsInViews(21, Times, Italic, {{{&front, {NTop, -40, 8, "n''"}}, {&plan, {NTop, -40, 0, "n'"}}}});
}

void TraceOfN() {
    TraceOfParallelLine(Trace4, NStart, {{&front, {Trace4, -14, -20, "4''"}}, {&plan, {Trace4, -19, -18, "4'"}}});
}

void PlaneTrace() {
    plan.Line(ThickPen(DarkRed), plan.Stored(Trace2), plan.Stored(Trace4));
    plan.Dots(ThinPen(Red), ColorBrush(Red), {plan.Stored(Trace4)}, 3);
    plan.Dots(ThinPen(Red), ColorBrush(Red), {plan.Stored(Trace2)}, 3);
}

void TraceMeetsBase() {
    plan.Dots(ThinPen(Red), ColorBrush(Red), {plan.Stored(Base6)}, 3);
    plan.Dots(ThinPen(Red), ColorBrush(Red), {plan.Stored(Base5)}, 3);
    plan.Labels(18, Times, Regular, {{Base6, -14, 5, "6'"}, {Base5, 5, 5, "5'"}});
}

void Section() {
    Select(ThinPen(DarkRed));
    Select(BlushBrush);
    plan.Polygon({Base6, Base5, Top5, Top6});
    plan.Line(ThickPen(DarkRed), plan.Stored(Trace2), plan.Stored(Trace4));
    Select(ThickPen(Blue));
    plan.Line(MStart, MEnd);
    plan.Ellipse({UpperBaseX, UpperBaseY}, BaseA, BaseB);
    LowerHiddenHalf();
    TwoViewLink(ThinPen(Green), front, plan, Trace4);
    TwoViewLink(ThinPen(Green), front, plan, P3);
    for (int i : {Base6, Base5, Trace4, Trace2}) plan.Dots(ThinPen(Red), ColorBrush(Red), {plan.Stored(i)}, 3);
    LowDot(P3);
    plan.Dots(ThinPen(Red), ColorBrush(Red), {plan.Stored(P1)}, 3);
}

void PointsAAndBPlan() {
    LowDot(A);
    plan.Dots(ThinPen(Red), ColorBrush(Red), {plan.Stored(B)}, 3);
    LabelsH();
}

void PointsAAndBFront() {
    TwoViewLink(ThinPen(Green), front, plan, A);
    TwoViewLink(ThinPen(Green), front, plan, B);
    front.Dots(ThinPen(Red), ColorBrush(Red), {A}, 3);
    front.Dots(ThinPen(Red), ColorBrush(Red), {B}, 3);
    LowDot(A);
    LowDot(B);
    LabelsF();
}

void CleanDrawing() {
    ClearUpToPage(480, 0);
    plan.Line(ThickPen(Black), Pt{0, AxisY}, Pt{AxisRight, AxisY});
    DrawCylinder();
    DrawM();
    LowerHiddenHalf();
    HollowMeetings();
    LabelsOfLineM();
    LabelsH();
    LabelsF();
}

void Visibility() {
    Select(ThickPen(White));
    front.Line(MStart, MEnd);
    plan.Line(MStart, MEnd);
    // The white lines notched the outlines they crossed.
    DrawCylinder();
    LowerHiddenHalf();
    Select(ThickPen(DarkBlue));
    front.Line(MStart, FrontOutlineLeft);
    front.Line(MEnd, FrontOutlineRight);
    plan.Line(MStart, B);
    plan.Line(MEnd, UpperBaseCross);
    Select(DashedPen(Blue));
    front.Line(FrontOutlineRight, FrontOutlineLeft);
    plan.Line(B, UpperBaseCross);
    HollowMeetings();
}

const StepRoutine Steps[] = {
    GivenCylinderAndLine, Point1OfM,      LineKThrough1, TraceOfK,        Point3OfM,        LineNThrough3, TraceOfN,
    PlaneTrace,           TraceMeetsBase, Section,       PointsAAndBPlan, PointsAAndBFront, CleanDrawing,  Visibility,
};

}  // namespace

void Illustration9_3() { RunStep(Steps); }
