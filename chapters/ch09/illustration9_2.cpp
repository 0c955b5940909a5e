// Illustration 9.2: a line meets a cone.  The plane through the apex S and
// the line m cuts the cone along two generators; its horizontal trace comes
// from two lines of the plane through S, k and n, whose horizontal traces
// are 2 and 4; the trace 2'4' meets the base in 5' and 6', the generators
// S'5' and S'6' meet m' in A' and B', and A'', B'' follow on m''.
#include "chapters/ch09/ch09.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <utility>

namespace line_meets_cone {
PointTable<PointCount> P;
}  // namespace line_meets_cone

namespace {

using namespace line_meets_cone;

// The plan (X, Y) and the front view (X, Z) of the table, both views
// sharing one scale.
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);

// The projection axis's height and its right end.
constexpr double AxisY = 250, AxisRight = 390;

// ---------------------------------------------------------------- givens
// The apex S and the ends of m; the base is the header's ellipse.
constexpr Pt3 ApexGiven = {265, 290, 15}, MLeftGiven = {35, 330, 70}, MRightGiven = {360, 435, 200};
// The traces 2 and 4 of k and n on the axis, this far left and right of
// the base.
constexpr double Trace2Clearance = 30, Trace4Clearance = 55;
// The leader of the trace's name starts between 5' and 6', this share of
// the way from 6' to 5'; it runs down to its knee and on level to its end, the
// name set above it from the knee.
constexpr double LeaderFrom6 = 0.3;
constexpr Pt LeaderKnee = {70, 80}, LeaderEnd = {330, 80}, TraceNameAboveKnee = {0, -22};

// ---------------------------------------------------------- construction
// The slopes of k'' and n'' (S'' to 2'' and 4''), of k' and n' (S' to 1'
// and 3'; level where 1' or 3' lies plumb under S'), and of m'' and m'.
double KFrontSlope() { return front.Slope(Apex, Trace2); }
double NFrontSlope() { return front.Slope(Apex, Trace4); }
double PlanSlopeFromApex(int p) { return P[p].x == P[Apex].x ? 0 : plan.Slope(Apex, p); }
double MFrontSlope() { return front.Slope(MLeft, MRight); }
double MPlanSlope() { return plan.Slope(MLeft, MRight); }

// The tangents from S' to the base ellipse: 2 when S' lies outside it (the
// horizontal view has two outline generators).
Crossings BaseTangents() { return EllipseTangentsFromPoint({BaseX, BaseY}, BaseA, BaseB, {P[Apex].x, P[Apex].y}); }

// S and m given; the outline generators touch the base at Touch1 and
// Touch2; 2'' and 4'' on the axis beside the base, 1 and 3 where S''2'' and
// S''4'' cross m'', their horizontal projections on m' and the traces 2'
// and 4' on the lines S'1' and S'3'; k carried to the window's left edge
// and n to the axis's end; 5' and 6' where the trace 2'4' meets the base,
// and A and B where the generators S'5' and S'6' meet m' (A the left one),
// carried to m''.
void Construct() {
    P[Apex] = ApexGiven;
    P[MLeft] = MLeftGiven;
    P[MRight] = MRightGiven;
    const Crossings tangents = BaseTangents();
    if (tangents.count == 2) {
        plan.Set(Touch1, tangents.a);
        plan.Set(Touch2, tangents.b);
    }
    P[Trace2].x = BaseX - BaseA - Trace2Clearance;
    P[Trace4].x = BaseX + BaseA + Trace4Clearance;
    P[Trace2].z = P[Trace4].z = AxisY;
    const double mFrontSlope = MFrontSlope(), mPlanSlope = MPlanSlope();
    for (auto [p, t] : {std::pair{P1, Trace2}, std::pair{P3, Trace4}}) {
        front.Meet(p, Apex, front.Slope(Apex, t), MLeft, mFrontSlope);
        plan.PointAtX(p, MLeft, mPlanSlope, P[p].x);
        plan.PointAtX(t, Apex, PlanSlopeFromApex(p), P[t].x);
    }
    front.PointAtX(KEdge, Apex, KFrontSlope(), 0);
    plan.PointAtX(KEdge, Apex, PlanSlopeFromApex(P1), 0);
    front.PointAtX(NAxis, Apex, NFrontSlope(), AxisRight);
    plan.PointAtX(NAxis, Apex, PlanSlopeFromApex(P3), AxisRight);

    const Crossings base5And6 = LineMeetsEllipse({BaseX, BaseY}, BaseA, BaseB, {P[Trace2].x, P[Trace2].y},
                                                 plan.Slope(Trace2, Trace4));
    if (base5And6.count == 0) return;
    plan.Set(Base5, base5And6.a);
    plan.Set(Base6, base5And6.b);
    plan.Meet(A, MLeft, mPlanSlope, Apex, plan.Slope(Apex, Base5));
    plan.Meet(B, MLeft, mPlanSlope, Apex, plan.Slope(Apex, Base6));
    if (P[A].x > P[B].x) {
        std::swap(P[A].x, P[B].x);
        std::swap(P[A].y, P[B].y);
    }
    front.PointAtX(A, MLeft, mFrontSlope, P[A].x);
    front.PointAtX(B, MLeft, mFrontSlope, P[B].x);
}

// ------------------------------------------------------------- the page
const TextLine PageLines[] = {
    {448, 20, "Чтобы  найти  точки  пересечения"},
    {418, 40, "прямой  с  конусом,  через  вершину"},
    {418, 60, "конуса  и  прямую  проводят  вспомо-"},
    {418, 100, "кость  общего  положения  пересекает"},
    {418, 120, "конус  по  прямым  –  образующим."},
    {448, 140, "Образующие  находят  с  помощью"},
    {418, 180, "торый  строят  по  двум  любым  прямым"},
    {418, 220, "ную  плоскость  проекций."},
    {418, 260, "кает  основание  конуса,  проходят"},
    {418, 280, "искомые  образующие  сечения."},
    {418, 320, "где  она  пересекает  эти  образующие."},
    {448, 340, "Видимость  прямой  определяют  по"},
    {418, 360, "конкурирующим  точкам  относительно"},
    {418, 380, "горизонтальной  и  фронтальной  линий"},
    {418, 400, "видимости  конуса."},
};

constexpr Banded Body = Height15From(21, 22, 22, 22, 20.5);
constexpr Banded Symbols = FixedHeight(24);
// The blue names set into the lines (the Sigmas of the Symbol face, the
// italic letters): each a word space after the words before it, the words
// after it close after its ink (a word space after a name that ends a
// clause).
constexpr SetFont Sigma = {Symbols, Symbol, Regular};
constexpr SetFont Letters = {Symbols, Times, Italic};
// clang-format off
const SetLine PageNamed[] = {
    {418, 80, BlackText, {{RunFont::Body, 0, "гательную  плоскость"},
                          {Sigma, 5, "S", -3, BlueText},
                          {RunFont::Body, 1, "(", -3, BlueText},
                          {Letters, 1, "S, m", -2, BlueText},
                          {RunFont::Body, 1, ")", -3, BlueText},
                          {RunFont::Body, 1, ". Эта плос-"}}},
    {418, 160, BlackText, {{RunFont::Body, 0, "горизонтального  следа  плоскости"},
                           {Sigma, 5, "S", -2, BlueText},
                           {RunFont::Body, 1, ", ко-"}}},
    {418, 200, BlackText, {{RunFont::Body, 0, "плоскости"},
                           {Sigma, 5, "S", -2, BlueText},
                           {RunFont::Body, 1, ",  пересекающим  горизонталь-"}}},
    {448, 240, BlackText, {{RunFont::Body, 0, "Там,  где  след  плоскости"},
                           {Sigma, 5, "S", -2, BlueText},
                           {RunFont::Body, 5, "пересе-"}}},
    {418, 300, BlackText, {{RunFont::Body, 0, "Данная  прямая"},
                           {Letters, 5, "m", -2, BlueText},
                           {RunFont::Body, 5, "пересекает  конус  там,"}}},
};
// clang-format on
const PageDescription Page1 = {.height = Body,
                               .colour = BlackText,
                               .lines = PageLines,
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText,
                               .setLines = PageNamed};
MORLIN_PAGE("9.2", Page1);

// --------------------------------------------------------------- figures
void MLine(Pen pen, bool frontal) { (frontal ? front : plan).Line(pen, MLeft, MRight); }

// The horizontal view's outline: the two outline generators from S', the base
// arc away from S' solid and the arc facing it dashed, or the whole base.
void DrawHorizontalOutline() {
    Select(ThickPen(Blue));
    if (BaseTangents().count == 2) {
        plan.Line(Touch1, Apex);
        plan.Line(Touch2, Apex);
        plan.Arc({BaseX, BaseY}, BaseA, BaseB, plan.Stored(Touch2), plan.Stored(Touch1));
        Select(DashedPen(Blue));
        plan.Arc({BaseX, BaseY}, BaseA, BaseB, plan.Stored(Touch1), plan.Stored(Touch2));
    } else {
        plan.Ellipse({BaseX, BaseY}, BaseA, BaseB);
    }
}

void DrawApexDots() {
    plan.Dot(Apex, DarkBlue);
    front.Dots({Apex});
}

void DrawFrontalCone() {
    front.Path(ThickPen(Blue),
               {{BaseX - BaseA, AxisY}, {BaseX + BaseA, AxisY}, front.Stored(Apex), {BaseX - BaseA, AxisY}});
}

const LabelInView LineAndConeNames[] = {{&front, {MLeft, 7, -20, "m''"}},
                                        {&plan, {MLeft, 5, -20, "m'"}},
                                        {&front, {Apex, 15, -5, "S''"}},
                                        {&plan, {Apex, 15, -5, "S'"}}};
void LabelsOfLineAndCone() {
    SelectTextColour(BlackText);
    LabelsInViews(21, Times, Italic, LineAndConeNames);
}

void GeneratorLabels() {
    SelectTextColour(BlackText);
    plan.Labels(21, Times, Italic, {{A, 33, -30, "s'"}, {B, -35, -48, "s'"}});
    plan.Labels(14, Times, Regular, {{A, 40, -19, "1"}, {B, -28, -37, "2"}});
}

void MeetingLabelsH() {
    SelectTextColour(BlackText);
    plan.Labels(21, Times, Italic, {{A, -8, 6, "A'"}, {B, -25, 2, "B'"}});
}
void MeetingLabelsF() {
    SelectTextColour(BlackText);
    front.Labels(21, Times, Italic, {{A, 12, -15, "A''"}, {B, -30, 0, "B''"}});
}

// A red dot at each of the points given (free points of either view).
void RedDots(std::initializer_list<Pt> points) { plan.Dots(ThinPen(Red), ColorBrush(Red), points); }

// The lines k and n of the plane through S: each through S and its point on
// m (1 or 3) to its horizontal trace (2 or 4), drawn on to its far end (the
// window's edge or the axis's end), with the names of its point, its trace
// and itself in each view.
struct LineThroughApex {
    int onM, trace, farEnd;
    TableLabel onMFront, traceFront, nameFront;
    TableLabel onMPlan, tracePlan, namePlan;
};
const LineThroughApex LineK = {P1,
                               Trace2,
                               KEdge,
                               {P1, -9, -20, "1''"},
                               {Trace2, -12, -21, "2''"},
                               {P1, 25, -60, "k''"},
                               {P1, -15, -21, "1'"},
                               {Trace2, -5, 5, "2'"},
                               {P1, -50, 10, "k'"}};
const LineThroughApex LineN = {P3,
                               Trace4,
                               NAxis,
                               {P3, 5, -15, "3''"},
                               {Trace4, 4, -20, "4''"},
                               {P3, -20, -75, "n''"},
                               {P3, 5, -15, "3'"},
                               {Trace4, 5, -17, "4'"},
                               {P3, -32, -75, "n'"}};

// The line's point on m'' where its front through S'' crosses m''.
void PointOnMFront(const LineThroughApex& l) {
    front.Dot(l.onM, Red);
    SelectTextColour(BlackText);
    front.Labels(17, Times, Regular, {l.onMFront});
}

// The line's front from S'' through its trace on the axis to its far end.
void LineFront(const LineThroughApex& l) {
    front.Line(ThickPen(DarkGreen), Apex, l.trace);
    front.Line(DashedPen(Teal), l.trace, l.farEnd);
    front.Dots(ThinPen(Red), ColorBrush(Red), {l.onM, l.trace});
    SelectTextColour(BlackText);
    front.Labels(17, Times, Regular, {l.traceFront});
    front.Labels(21, Times, Italic, {l.nameFront});
}

// The point carried down to m'.
void PointOnMPlan(const LineThroughApex& l) {
    TwoViewLink(ThinPen(Green), front, plan, l.onM);
    RedDots({front.Stored(l.onM), plan.Stored(l.onM)});
    SelectTextColour(BlackText);
    plan.Labels(17, Times, Regular, {l.onMPlan});
}

// The trace carried down, and the line's plan from S' through its point on
// m' and its trace to its far end.
void LinePlan(const LineThroughApex& l) {
    TwoViewLink(ThinPen(Green), front, plan, l.trace);
    plan.Line(ThickPen(DarkGreen), Apex, l.trace);
    plan.Line(DashedPen(Teal), l.trace, l.farEnd);
    RedDots({plan.Stored(l.trace), plan.Stored(l.onM), front.Stored(l.trace)});
    SelectTextColour(BlackText);
    plan.Labels(17, Times, Regular, {l.tracePlan});
    plan.Labels(21, Times, Italic, {l.namePlan});
}

}  // namespace

void Text9_2Page1() { PrintPage(Page1); }

namespace {

void GivenConeAndLine() {
    SetCaption("    9.2  Прямая  и  конус");
    Construct();
    plan.ProjectionAxis(AxisY, AxisRight);
    DrawApexDots();
    DrawFrontalCone();
    MLine(ThickPen(Blue), true);
    MLine(ThickPen(Blue), false);
    DrawHorizontalOutline();
    LabelsOfLineAndCone();
    Text9_2Page1();
}

void Point1Front() { PointOnMFront(LineK); }
void LineKFront() { LineFront(LineK); }
void Point1Plan() { PointOnMPlan(LineK); }
void LineKPlan() { LinePlan(LineK); }
void Point3Front() { PointOnMFront(LineN); }
void LineNFront() { LineFront(LineN); }
void Point3Plan() { PointOnMPlan(LineN); }
void LineNPlan() { LinePlan(LineN); }

void HorizontalTrace() {
    const Pt leader = PointAt(plan.Stored(Base6), plan.Stored(Base5), LeaderFrom6);
    plan.Line(ThinPen(DarkRed), Trace2, Trace4);
    plan.Path(ThinPen(Black), {leader, leader + LeaderKnee, leader + LeaderEnd});
    SelectTextColour(BlackText);
    // The plane's name a word space after the words, its lines close inside
    // the brackets.
    constexpr SetFont Sign = LabelRunFont(24, Symbol, Regular), Name = LabelRunFont(21, Times, Italic);
    plan.SetLabelAbout(
        leader, LeaderKnee.x + TraceNameAboveKnee.x, LeaderKnee.y + TraceNameAboveKnee.y,
        {{Name, 0, "горизонтальный след пл."}, {Sign, 5, "S (", -3}, {Name, 1, "S, m"}, {Sign, 1, ")", -3}});
}

void TraceMeetsBase() {
    plan.Dots(ThinPen(Red), ColorBrush(Red), {Base5, Base6});
    SelectTextColour(BlackText);
    plan.Labels(17, Times, Regular, {{Base5, 8, 3, "5'"}, {Base6, 5, 4, "6'"}});
}

void GeneratorsPlan() {
    plan.Path(ThinPen(DarkRed), {Base5, Apex, Base6});
    plan.Dots(ThinPen(Red), ColorBrush(Red), {Base5, Base6});
    GeneratorLabels();
}

void PointsAAndBPlan() {
    plan.Dots(ThinPen(Red), ColorBrush(Red), {A, B});
    MeetingLabelsH();
}

void SectionTriangle() {
    // The section: the triangle of the generators S'5' and S'6'.
    Select(ThinPen(DarkRed));
    Select(BlushBrush);
    plan.Polygon({Base5, Apex, Base6});
    plan.Dots(ThinPen(Red), ColorBrush(Red), {A, B, Base5, Base6});
    plan.Dot(Apex, Blue);
    plan.Line(DashedPen(Blue), A, B);
    if (BaseTangents().count == 2) plan.Arc({BaseX, BaseY}, BaseA, BaseB, plan.Stored(Touch1), plan.Stored(Touch2));
    GeneratorLabels();
    MeetingLabelsH();
}

void PointsAAndBFront() {
    TwoViewLink(ThinPen(Green), plan, front, A);
    TwoViewLink(ThinPen(Green), plan, front, B);
    front.Dots(ThinPen(Red), ColorBrush(Red), {A, B});
    plan.Dots({A, B});
    MeetingLabelsF();
}

void VisibilityFront() {
    MLine(ThickPen(White), true);
    Select(ThickPen(Blue));
    front.Line(MLeft, A);
    front.Line(MRight, B);
    front.Line(DashedPen(Blue), A, B);
    front.Dots(ThinPen(Red), ColorBrush(Red), {A, B});
}

void CleanResult() {
    // The page's lines begin at x 418 and its last line reaches down to
    // y 420: the clearing stops short of them.
    ClearUpToPage(416, 0);
    WhiteToBottomRight(410, 424);
    plan.ProjectionAxis(AxisY, AxisRight);
    DrawApexDots();
    DrawFrontalCone();
    Select(ThickPen(Blue));
    front.Line(MLeft, A);
    front.Line(MRight, B);
    plan.Line(MLeft, A);
    plan.Line(MRight, B);
    DrawHorizontalOutline();
    Select(DashedPen(Blue));
    front.Line(A, B);
    plan.Line(A, B);
    for (int i : {A, B}) {
        front.Dots(ThinPen(Blue), ColorBrush(White), {i});
        plan.Dots(ThinPen(Blue), ColorBrush(White), {i});
    }
    LabelsOfLineAndCone();
    MeetingLabelsH();
    MeetingLabelsF();
}

// clang-format off
const StepRoutine Steps[] = {
    GivenConeAndLine, Point1Front, LineKFront, Point1Plan, LineKPlan, Point3Front, LineNFront, Point3Plan, LineNPlan, HorizontalTrace, TraceMeetsBase, GeneratorsPlan, PointsAAndBPlan, SectionTriangle, PointsAAndBFront,
    VisibilityFront, CleanResult,
};
// clang-format on

}  // namespace

void Illustration9_2() { RunStep(Steps); }
