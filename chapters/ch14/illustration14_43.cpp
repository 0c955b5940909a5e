// 14.43: the horizontal line meeting the lines a and f with its segment AB
// of the given length.  A lies on the cylinder about f whose horizontal
// sections are circles of that radius; the plane through a parallel to f
// cuts the cylinder in two generators, which meet a in A and A1.  The
// horizontals through A and A1 meet f in B and B1: two solutions.
#include "chapters/ch14/ch14_38.h"

#include <cmath>

#include "kit/space.h"
#include "chapters/ch14/frame.h"
#include "kit/drawing.h"

namespace {

// ------------------------------------------------------------- givens
// The axis X (design y), the x the given points are laid out from, and the
// design units of a unit of the construction.
constexpr double AxisY = 200, LeftX = 90, Unit = 2.05;
// In units: f from its start (at LeftX, its depth below X and height above
// it) to its end (the same depth, lower); a from its start (above f's end)
// to its point 3 (at LeftX, deeper and lower).
constexpr double FStartDepth = 120, FStartHeight = 85, FRun = 110, FDrop = 80;
constexpr double AStartDepth = 60, AStartHeight = 60, ThreeDeeper = 80, ThreeLower = 60;
constexpr double OneOnA = 0.1;  // 1 on a, where b ∥ f starts: a share of a from its start to 3
// The radius |AB| of the cylinder about f, in units: the page names it 20,
// and the figure draws it 38 units long.
constexpr double RadiusInUnits = 38;
// The radius's leader at 50 degrees from the trace, its elbow this far
// beyond the circle.
constexpr double RadiusLeaderAngle = 50, RadiusElbowBeyond = 40;
// Drawn lengths: the axis X from left of f to right of a; b' past f' and
// 2'; h'' and h1'' past A and B.
constexpr double AxisBeforeF = 40, AxisBeyondA = 140, BPlanOverhang = 10, HFrontOverhang = 100;

// The given f (FStart to FEnd) and a (AStart to its point 3); f's horizontal trace (on the axis in the front, at f's depth in
// the plan) and 2, the trace of b (at the depth of 1); the tip and elbow of
// the radius leader; 1 on a, where b parallel to f starts; 5 and 4 on the
// section circle; A1 and A on a, B1 and B on f (their fronts at the heights
// of A1'' and A''); the ends of h' through A and of h1' through A1.
// clang-format off
enum : int { FStart, FEnd, AStart, Three, FTrace, One, Two, Five, Four, A1, A, B1, B, HStart, HEnd, H1Start,
             H1End, RadiusTip, RadiusElbow, PointCount };
// clang-format on

PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan);
const View front(DesignUnits, P, Projection::Front);

constexpr double Radius = RadiusInUnits * Unit;
// The slope of f'', read off the table.
double FrontSlopeF() { return front.Slope(FStart, FEnd); }


// clang-format off
const SetLine Page1[] = {
    {450, 10, BlackText, {{RunFont::Body, 0, "Задача:", 0, GivenBlue},
                          WithinBlanks(RunFont::Body, " Найти  горизонталь,  пересекаю-")}},
    {460, 30, BlackText, {{RunFont::Body, 0, "щую  прямые  "},
                          WithinBlanks(RunFont::Italic, "a,  f", 0, GivenBlue), {RunFont::Body, 1, ",  если  "},
                          WithinBlanks(RunFont::Italic, "|AB| =", 0, GivenBlue),
                          WithinBlanks(RunFont::Body, " 20.", 0, GivenBlue)}},
};
// clang-format on

// clang-format off
const SetLine Page2[] = {
    {470, 65, BlackText, {{RunFont::Body, 0, "Точка  "}, WithinBlanks(RunFont::Italic, "A"),
                          WithinBlanks(RunFont::Body, "  лежит  на  эллиптическом")}},
    {450, 85, BlackText, {{RunFont::Body, 0, "цилиндре  Ф  с  осью  "}, WithinBlanks(RunFont::Italic, "f"),
                          {RunFont::Body, 1, ",  основание"}}},
    {450, 105, BlackText, {{RunFont::Body, 0, "которого  –  окружность  радиуса  "},
                           WithinBlanks(RunFont::Italic, "R ="), WithinBlanks(RunFont::Body, " 20.")}},
};
// clang-format on

// clang-format off
const SetLine Page3[] = {
    {490, 130, BlackText, {{RunFont::Body, 0, "1)  "}, WithinBlanks(RunFont::Symbol, "S (", -2),
                           {RunFont::Italic, 1, "a"}, WithinBlanks(RunFont::Symbol, " З ", -2),
                           WithinBlanks(RunFont::Italic, " b"), {RunFont::Symbol, 1, ")", -2},
                           {RunFont::Italic, 1, ",  b ||  f"}}},
    {490, 155, BlackText, {{RunFont::Body, 0, "2)  с  помощью  горизонтального"}}},
    {512, 175, BlackText, {{RunFont::Body, 0, "следа  плоскости  "}, WithinBlanks(RunFont::Symbol, "S", -2),
                           WithinBlanks(RunFont::Body, "  находим  обра-")}},
    {512, 195, BlackText, {{RunFont::Body, 0, "зующие,  которые  пересекает  "},
                           WithinBlanks(RunFont::Italic, "a"), {RunFont::Body, 1, ";"}}},
    {490, 220, BlackText, {{RunFont::Body, 0, "3)  "}, WithinBlanks(RunFont::Italic, "a"),
                           WithinBlanks(RunFont::Symbol, " З", -2), WithinBlanks(RunFont::Body, " Ф"),
                           WithinBlanks(RunFont::Italic, "  =  A,  A"), {RunFont::Index, 1, "1", 10}}},
};
// clang-format on

// clang-format off
const SetLine Page4[] = {
    {490, 245, BlackText, {{RunFont::Body, 0, "4)  "}, WithinBlanks(RunFont::Italic, "h"),
                           WithinBlanks(RunFont::Symbol, " ' ", -2), WithinBlanks(RunFont::Italic, " A  =>  B"),
                           WithinBlanks(RunFont::Symbol, " О ", -2), WithinBlanks(RunFont::Italic, " f")}},
    {558, 265, BlackText, {{RunFont::Italic, 0, "h"}, {RunFont::Index, 1, "1", 10},
                           WithinBlanks(RunFont::Symbol, " ' ", -2), WithinBlanks(RunFont::Italic, " A"),
                           {RunFont::Index, 1, "1", 10}, WithinBlanks(RunFont::Italic, "  =>  B"),
                           {RunFont::Index, 1, "1", 10}, WithinBlanks(RunFont::Symbol, " О ", -2),
                           WithinBlanks(RunFont::Italic, " f")}},
    {650, 285, BlackText, {{RunFont::Body, 0, "–  два  решения"}}},
};
// clang-format on

// The statement ends in its separator, drawn to the window's edge.
const PageDescription Page1Text = ProblemPage(Page1, {.rule = StatementRule(450, 55)});
MORLIN_PAGE("14.43", Page1Text);

const PageDescription Page2Text = ProblemPage(Page2);
MORLIN_PAGE("14.43", Page2Text);

const PageDescription Page3Text = ProblemPage(Page3);
MORLIN_PAGE("14.43", Page3Text);

const PageDescription Page4Text = ProblemPage(Page4);
MORLIN_PAGE("14.43", Page4Text);

// --------------------------------------------------------- construction
// Every point from the givens, in the order the steps show them.
void Construct() {
    P[FStart] = {LeftX, AxisY + FStartDepth * Unit, AxisY - FStartHeight * Unit};
    P[FEnd] = {P[FStart].x + FRun * Unit, P[FStart].y, P[FStart].z + FDrop * Unit};
    P[AStart] = {P[FEnd].x, AxisY + AStartDepth * Unit, AxisY - AStartHeight * Unit};
    P[Three] = {P[FStart].x, P[AStart].y + ThreeDeeper * Unit, P[AStart].z + ThreeLower * Unit};
    const double slopeF = FrontSlopeF();
    // The cylinder about f: its axis meets the ground in f's trace; the
    // radius's leader from there.
    P[FTrace] = {PointAtY(front.Stored(FStart), slopeF, AxisY).x, P[FStart].y, AxisY};
    const double elbow = Radius + RadiusElbowBeyond;
    plan.Set(RadiusTip, PointOnEllipse(plan.Stored(FTrace), Radius, Radius, RadiusLeaderAngle));
    plan.Set(RadiusElbow, PointOnEllipse(plan.Stored(FTrace), elbow, elbow, RadiusLeaderAngle));
    // b through 1 of a parallel to f, its trace 2; the plane (a, b) cuts the
    // ground in 2'3', which cuts the cylinder's base circle in 5 and 4.
    P[One] = PointAt(P[AStart], P[Three], OneOnA);
    P[Two] = {PointAtY(front.Stored(One), slopeF, AxisY).x, P[One].y, AxisY};
    const Crossings fiveAndFour = LineMeetsCircle(plan.Stored(FTrace), Radius, plan.Stored(Two),
                                                  plan.Slope(Three, Two));
    plan.Set(Five, fiveAndFour.a);
    plan.Set(Four, fiveAndFour.b);
    // The generators through 5 and 4, parallel to f, meet a in A1 and A.
    const double planSlopeA = plan.Slope(Three, AStart), frontSlopeA = front.Slope(Three, AStart);
    plan.Set(A1, PointAtY(plan.Stored(AStart), planSlopeA, P[Five].y));
    front.PointAtX(A1, AStart, frontSlopeA, P[A1].x);
    plan.Set(A, PointAtY(plan.Stored(AStart), planSlopeA, P[Four].y));
    front.PointAtX(A, AStart, frontSlopeA, P[A].x);
    // The horizontals through A1 and A meet f in B1 and B.
    P[B1] = {PointAtY(front.Stored(FStart), slopeF, P[A1].z).x, P[FStart].y, P[A1].z};
    P[B] = {PointAtY(front.Stored(FStart), slopeF, P[A].z).x, P[FStart].y, P[A].z};
    // h' and h1' drawn from as far beyond A' as B' lies before it to as far
    // beyond B'.
    plan.Set(HStart, PointAt(plan.Stored(B), plan.Stored(A), 2));
    plan.Set(HEnd, PointAt(plan.Stored(A), plan.Stored(B), 2));
    plan.Set(H1Start, PointAt(plan.Stored(B1), plan.Stored(A1), 2));
    plan.Set(H1End, PointAt(plan.Stored(A1), plan.Stored(B1), 2));
}

// ---------------------------------------------------------------- steps
// The labels of the points, in the order the steps set them.
const LabelInView A1Names[] = {{&front, {A1, -9, -26, "A''"}}, {&front, {A, -5, -22, "A''"}}};
const LabelInView A1Indices[] = {{&front, {A1, 2, -17, "1"}}};
const LabelInView GivenNames[] = {{&front, {AStart, 10, -12, "a''"}},
                                  {&plan, {AStart, 10, -12, "a'"}},
                                  {&front, {FStart, 43, 4, "f''"}},
                                  {&plan, {FStart, 22, -25, "f'"}}};
const LabelInView RadiusLength[] = {{&plan, {RadiusElbow, 30, -22, "20"}}};
const LabelInView RadiusNames[] = {{&plan, {RadiusElbow, 5, -22, "R ="}}};
const LabelInView LineBNames[] = {{&front, {One, 73, 30, "b''"}}, {&plan, {One, -70, -22, "b'"}}};
const LabelInView LineBIndices[] = {{&front, {One, -4, -21, "1''"}}, {&plan, {One, -15, -18, "1'"}}};
const LabelInView GeneratorsFourFiveNames[] = {{&plan, {Five, 3, 2, "5'"}}, {&plan, {Four, -5, 3, "4'"}}};
const LabelInView PointsAA1PlanNames[] = {{&plan, {A1, -4, 2, "A'"}}, {&plan, {A, -6, 3, "A'"}}};
const LabelInView PointsAA1PlanIndices[] = {{&plan, {A1, 6, 11, "1"}}};
const LabelInView PointsAA1Names[] = {{&front, {AStart, 10, -12, "a''"}},
                                      {&plan, {AStart, 10, -12, "a'"}},
                                      {&front, {FStart, 28, -14, "f''"}},
                                      {&plan, {FStart, 22, -25, "f'"}}};
const LabelInView PointsAA1NamesOfA[] = {{&front, {A1, -9, -26, "A''"}},
                                         {&front, {A, -5, -22, "A''"}},
                                         {&plan, {A1, -6, 4, "A'"}},
                                         {&plan, {A, -15, -18, "A'"}}};
const LabelInView PointsAA1NamesOfAOfA1[] = {{&front, {A1, 2, -17, "1"}}, {&plan, {A1, 5, 13, "1"}}};
const LabelInView HorizontalFrontNames[] = {{&front, {A, 82, -22, "h''"}}};
const LabelInView HorizontalFrontNameOfB[] = {{&front, {B, -3, -22, "B''"}}};
const LabelInView HorizontalPlanNames[] = {{&plan, {HStart, 5, -2, "h'"}}};
const LabelInView HorizontalPlanNameOfB[] = {{&plan, {B, -1, 3, "B'"}}};
const LabelInView SecondHorizontalFrontNames[] = {{&front, {A1, -90, 3, "h''"}}};
const LabelInView SecondHorizontalFrontIndices[] = {{&front, {A1, -80, 13, "1"}}, {&front, {B1, 12, -17, "1"}}};
const LabelInView SecondHorizontalFrontNameOfB1[] = {{&front, {B1, 1, -26, "B''"}}};
const LabelInView SecondHorizontalPlanNames[] = {{&plan, {H1Start, 10, -20, "h'"}}};
const LabelInView SecondHorizontalPlanIndices[] = {{&plan, {H1Start, 20, -10, "1"}}, {&plan, {B1, 3, 12, "1"}}};
const LabelInView SecondHorizontalPlanNameOfB1[] = {{&plan, {B1, -8, 3, "B'"}}};

void LabelsOfA1() {
    LabelsInViews(19, Times, Italic, A1Names);
    LabelsInViews(14, Times, Regular, A1Indices);
}

void Given() {
    SetCaption("    14.43  Соединяющая  прямые  горизонталь");
    Construct();
    GivenLinesAB(front, plan, FStart, FEnd, AStart, Three);
    TwoViewLink(ThinPen(Green), front, plan, FStart);
    TwoViewLink(ThinPen(Green), front, plan, AStart);
    front.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {FStart, AStart}, 2);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {FStart, AStart}, 2);
    SelectTextColour(BlackText);
    LabelsInViews(20, Times, Italic, GivenNames);
    Text14_43Page1();
}

void Idea() {
    plan.Line(ThinPen(Black), Pt{P[FStart].x - AxisBeforeF, AxisY}, Pt{P[AStart].x + AxisBeyondA, AxisY});
    Text14_43Page2();
}

void CylinderAboutF() {
    const double r = Radius;
    // f'' down to its trace on the axis, f' on to the trace's plan; the
    // cylinder's frontal outline (the axis is a line of both views).
    front.Line(ThickPen(DarkBlue), FEnd, FTrace);
    plan.Line(ThickPen(DarkBlue), FEnd, FTrace);
    front.Path(ThickPen(Purple),
               {Pt{P[FStart].x - r, P[FStart].z}, Pt{P[FStart].x + r, P[FStart].z}, Pt{P[FTrace].x + r, AxisY},
                Pt{P[FTrace].x - r, AxisY}, Pt{P[FStart].x - r, P[FStart].z}});
    const Pt trace = plan.Stored(FTrace), low = {P[FTrace].x, P[FStart].y + r}, high = {P[FTrace].x, P[FStart].y - r};
    const Pt start = {P[FStart].x, P[FStart].y + r};
    plan.Arc(plan.Stored(FStart), r, r, start, start, BoxCut::AtDesignSums);
    plan.Arc(trace, r, r, low, high, BoxCut::AtDesignSums);
    plan.Line(Pt{P[FStart].x, P[FStart].y - r}, Pt{P[FTrace].x, P[FStart].y - r});
    plan.Line(Pt{P[FStart].x, P[FStart].y + r}, Pt{P[FTrace].x, P[FStart].y + r});
    Select(DashedPen(Purple));
    plan.Arc(trace, r, r, high, low, BoxCut::AtDesignSums);
    front.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {FStart}, 2);
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    // The leader from the trace to its elbow, its shelf 50 units on from
    // the elbow as it lies on the device.
    plan.Line(ThinPen(Black), trace, plan.Stored(RadiusElbow));
    plan.Tick(RadiusElbow, 0, 0, 50, 0);
    plan.ArrowHead(plan.Stored(RadiusTip), std::tan(Radians(RadiusLeaderAngle)), 12, View::BackTowardsSmallerX,
                   View::WholeHead);
    front.Labels(20, Times, Regular, {{Pt{P[FStart].x + r, P[FStart].z}, 45, 12, "Ф''"}});
    plan.Labels(20, Times, Regular, {{Pt{P[FStart].x + r, P[FStart].y + r}, 40, 3, "Ф'"}});
    LabelsInViews(20, Times, Regular, RadiusLength);
    LabelsInViews(20, Times, Italic, RadiusNames);
}

void LineB() {
    front.Line(ThickPen(DarkBlue), One, Two);
    plan.Line(ThickPen(DarkBlue), Pt{P[FStart].x - BPlanOverhang, P[One].y}, Pt{P[Two].x + BPlanOverhang, P[One].y});
    TwoViewLink(ThinPen(Green), front, plan, One);
    Select(ColorBrush(White));
    front.Dots(ThinPen(DarkBlue), NoBrush, {One});
    plan.Dots({One});
    LabelsInViews(20, Times, Italic, LineBNames);
    LabelsInViews(16, Times, Regular, LineBIndices);
    Text14_43Page3();
}

const TableLabel PointsTwoThreeFrontLabels[] = {{Two, 0, -20, "2''"}, {Three, -18, -19, "3''"}};
void PointsTwoThreeFront() {
    Select(ColorBrush(White));
    front.Dots(ThinPen(Red), NoBrush, {Two, Three});
    front.Labels(16, Times, Regular, PointsTwoThreeFrontLabels);  // 3'' on the axis X
}

const TableLabel PointsTwoThreePlanLabels[] = {{Two, -1, 3, "2'"}, {Three, -1, 3, "3'"}};
void PointsTwoThreePlan() {
    TwoViewLink(ThinPen(Green), front, plan, Two);
    plan.Line(ThinPen(Green), FStart, Three);
    plan.Line(ThickPen(Red), Two, Three);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {FStart}, 2);
    Select(ColorBrush(White));
    front.Dots(ThinPen(Red), NoBrush, {Two});
    plan.Dots(ThinPen(Red), NoBrush, {Three, Two});
    plan.Labels(16, Times, Regular, PointsTwoThreePlanLabels);
}

void GeneratorsFourFive() {
    plan.Dots(ThinPen(Red), NoBrush, {Five, Four});
    LabelsInViews(16, Times, Regular, GeneratorsFourFiveNames);
}

void PointsAA1Plan() {
    plan.Line(DashedPen(Purple), Five, A1);
    plan.Line(ThickPen(Purple), Four, A);
    plan.Dots(ThinPen(Red), NoBrush, {Five, Four});
    plan.Dots(ThinPen(Red), ColorBrush(Red), {A1, A});
    LabelsInViews(19, Times, Italic, PointsAA1PlanNames);
    LabelsInViews(14, Times, Regular, PointsAA1PlanIndices);
}

void PointsAA1Front() {
    TwoViewLink(ThinPen(Green), plan, front, A1);
    TwoViewLink(ThinPen(Green), plan, front, A);
    plan.Dots(ThinPen(Red), NoBrush, {A1, A});
    front.Dots({A1, A});
    LabelsOfA1();
}

void PointsAA1() {
    ClearScreen();
    GivenLinesAB(front, plan, FStart, FEnd, AStart, Three);
    plan.Dots(ThinPen(Red), ColorBrush(Red), {A1, A});
    front.Dots(ThinPen(Red), ColorBrush(Red), {A1, A});
    SelectTextColour(BlackText);
    LabelsInViews(20, Times, Italic, PointsAA1Names);
    LabelsInViews(19, Times, Italic, PointsAA1NamesOfA);
    LabelsInViews(14, Times, Regular, PointsAA1NamesOfAOfA1);
    Text14_43Page1();
    Text14_43Page2();
    Text14_43Page3();
    Text14_43Page4();
}

void HorizontalFront() {
    front.Line(ThickPen(Teal), Pt{P[B].x - HFrontOverhang, P[A].z}, Pt{P[A].x + HFrontOverhang, P[A].z});
    front.Dots(ThinPen(Red), NoBrush, {A, B});
    LabelsInViews(20, Times, Italic, HorizontalFrontNames);
    LabelsInViews(19, Times, Italic, HorizontalFrontNameOfB);
}

void HorizontalPlan() {
    TwoViewLink(ThinPen(Green), front, plan, B);
    plan.Line(ThickPen(Teal), HStart, HEnd);
    plan.Dots(ThinPen(Red), NoBrush, {B, A});
    front.Dots(ThinPen(Red), NoBrush, {B});
    LabelsInViews(20, Times, Italic, HorizontalPlanNames);
    LabelsInViews(19, Times, Italic, HorizontalPlanNameOfB);
}

void SecondHorizontalFront() {
    front.Line(ThickPen(Olive), Pt{P[B1].x + HFrontOverhang, P[A1].z}, Pt{P[A1].x - HFrontOverhang, P[A1].z});
    front.Dots(ThinPen(Red), NoBrush, {A1, B1});
    LabelsInViews(20, Times, Italic, SecondHorizontalFrontNames);
    LabelsInViews(14, Times, Regular, SecondHorizontalFrontIndices);
    LabelsInViews(19, Times, Italic, SecondHorizontalFrontNameOfB1);
}

void SecondHorizontalPlan() {
    TwoViewLink(ThinPen(Green), front, plan, B1);
    plan.Line(ThickPen(Olive), H1Start, H1End);
    plan.Dots(ThinPen(Red), NoBrush, {B1, A1});
    front.Dots(ThinPen(Red), NoBrush, {B1});
    LabelsInViews(20, Times, Italic, SecondHorizontalPlanNames);
    LabelsInViews(14, Times, Regular, SecondHorizontalPlanIndices);
    LabelsInViews(19, Times, Italic, SecondHorizontalPlanNameOfB1);
}

// clang-format off
const StepRoutine Steps[] = {Given, Idea, CylinderAboutF,  LineB,  PointsTwoThreeFront,  PointsTwoThreePlan,  GeneratorsFourFive,
                             PointsAA1Plan, PointsAA1Front, PointsAA1, HorizontalFront, HorizontalPlan, SecondHorizontalFront, SecondHorizontalPlan};
// clang-format on

}  // namespace

void Text14_43Page1() { PrintPage(Page1Text); }
void Text14_43Page2() { PrintPage(Page2Text); }
void Text14_43Page3() { PrintPage(Page3Text); }
void Text14_43Page4() { PrintPage(Page4Text); }

void Illustration14_43() { RunStep(Steps); }
