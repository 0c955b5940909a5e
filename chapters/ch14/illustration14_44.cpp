// 14.44: the horizontal through A inclined at 60 degrees to the plane given
// by its line of slope g.  It is a generator of the cone with apex A, axis
// perpendicular to the plane and apex angle 60 degrees, lying in the level
// plane of A.  Pi4 (parallel to g) shows the plane as a line and the cone as
// a triangle; Pi5 (parallel to the plane) shows the base circle in true
// size, where the level line of A cuts it in 3 and 4.
//
// The axis X lies 60 design units above GroundY at every window size: the
// heights carried to Pi4 are design lengths and may not follow the window.
#include "chapters/ch14/ch14_38.h"

#include <cmath>

#include "chapters/ch14/frame.h"
#include "kit/drawing.h"
#include "kit/space.h"

namespace horizontal_at_sixty_degrees {
PointTable<PointCount> P;
}  // namespace horizontal_at_sixty_degrees
using namespace horizontal_at_sixty_degrees;

namespace {

// ------------------------------------------------------------- givens
// The design y the given points' heights (up) and depths (down) are
// measured from, the x they are laid out from, and the design units of a
// unit of the construction.  1 and the two ends of g (g'' and g' end at
// different points of g), and A, in units from the point before.
constexpr double GroundY = 250, LeftX = 60, Unit = 3.7;
constexpr double OneDepth = 20;                          // 1 below X in the plan
constexpr double GFrontRun = 20, GFrontRise = 60;        // g'' from 1''
constexpr double GPlanRun = 25, GPlanBack = 35;          // g' from 1'
constexpr double AFromGPlanEnd = 12, ABelowGFront = 10;  // A'' from g's ends
constexpr double ADepth = 50;                            // A' below X
// 2 on g'' near its end: the weights of 1'' and of the end, which add up to 1.
constexpr double TwoWeightOfOne = 0.05, TwoWeightOfEnd = 0.95;
// The axis X stands this far above GroundY (design units at every window
// size: the heights carried to Pi4 are design lengths).
constexpr double AxisXAboveGround = 60, AxisXLevel = GroundY - AxisXAboveGround;
// X1, parallel to g', through the foot of 1's link line this far from 1',
// drawn from its start before that foot to its end after it.
constexpr double X1FromOne = 220, X1Before = 100, X1After = 150;
// X2, parallel to the plane on Pi4, through the foot of the base centre's
// link line this far from it.
constexpr double X2FromCentre = 100, X2Before = 70, X2After = 90;
// The cone's base radius for 60 degrees (its height over the root of 3) is
// drawn this many times larger, and its 60 degrees' arc of this radius.
constexpr double BaseRadiusDrawn = 1.27, AngleArcRadius = 30;
// The new A' on Pi5 is laid off this much short of A's depth from X1.
constexpr double ADepthShortOnPi5 = 3;
// The solutions h1 and h2 drawn through 3' and 4', by shares of A'3' and
// A'4' beyond them, and back beyond A' in the last step.
constexpr double H1Beyond3 = 1.5, H2Beyond4 = 1.2, HBeyondA = 1.6;
constexpr double SigmaLeaderAlong = 0.7;  // the foot of Σ's leader, a share of 1''2'' on Pi4
// h'' and the axis X drawn to this far right of A'' (h'' of both
// solutions, in the last step, further), the axis from the window's left.
constexpr double DrawnBeyondA = 80, BothHFrontBeyondA = 150, AxisXFrom = 10;


// The table in design units: X, Y the plan and both new views (on Pi4 and
// Pi5), X, Z the frontal view.

const View plan(DesignUnits, P, Projection::Plan);
const View front(DesignUnits, P, Projection::Front);

// Slopes read off the table: g', to which X1 is parallel; the plane's
// line on Pi4, to which X2 is parallel.
double PlanSlopeG() { return plan.Slope(One, GPlanEnd); }
double SigmaOnPi4() { return plan.Slope(OneOnPi4, TwoOnPi4); }
// The cone's base radius as drawn, from its height on Pi4.
double BaseRadius() { return Distance(plan, BaseCentre, AOnPi4) / std::sqrt(3.0) * BaseRadiusDrawn; }

// clang-format off
const SetLine Page1[] = {
    {440, 10, BlackText, {{RunFont::Body, 0, "Задача:", 0, GivenBlue},
                          WithinBlanks(RunFont::Body, " Через  точку  "),
                          WithinBlanks(RunFont::Italic, "A", 0, GivenBlue),
                          WithinBlanks(RunFont::Body, "  провести")}},
    {450, 30, BlackText, {{RunFont::Body, 0, "горизонталь  под  углом  "},
                          WithinBlanks(RunFont::Body, "60", 0, GivenBlue), RingAfterInk(RingFill::White, 1, 4, GivenBlue),
                          WithinBlanks(RunFont::Body, "  к")}},
    {450, 50, BlackText, {{RunFont::Body, 0, "плоскости  "}, WithinBlanks(RunFont::Symbol, "S (", -2, GivenBlue),
                          {RunFont::Italic, 1, "g", 0, GivenBlue}, {RunFont::Symbol, 1, ")", -2, GivenBlue},
                          {RunFont::Body, 1, ",  где  "}, WithinBlanks(RunFont::Italic, "g", 0, GivenBlue),
                          WithinBlanks(RunFont::Body, "  –  линия  ската")}},
    {450, 70, BlackText, {{RunFont::Body, 0, "плоскости  "}, WithinBlanks(RunFont::Symbol, "S.", -2, GivenBlue)}},
};
// clang-format on

// clang-format off
const SetLine Page2[] = {
    {480, 100, BlackText, {{RunFont::Body, 0, "Искомая  горизонталь  –  образующая"}}},
    {450, 120, BlackText, {{RunFont::Body, 0, "конуса  с  углом  при  вершине  60"}, RingAfterInk(RingFill::White, 1, 4),
                           {RunFont::Body, 1, ","}}},
    {450, 140, BlackText, {{RunFont::Body, 0, "ось  которого  проходит  через  "},
                           WithinBlanks(RunFont::Italic, "A")}},
    {450, 160, BlackText, {{RunFont::Body, 0, "перпендикулярно  к  плоскости  "},
                           WithinBlanks(RunFont::Symbol, "S.", -2)}},
};
// clang-format on

// clang-format off
const SetLine Page3[] = {
    {460, 185, BlackText, {{RunFont::Body, 0, "1)  "}, WithinBlanks(RunFont::Symbol, "P", -2),
                           {RunFont::Small, 1, "4", 10}, WithinBlanks(RunFont::Symbol, " ^ P", -2),
                           {RunFont::Small, 1, "1", 10}, {RunFont::Symbol, 1, ",  P", -2},
                           {RunFont::Small, 1, "4", 10}, WithinBlanks(RunFont::Italic, " || g  =>  "),
                           WithinBlanks(RunFont::Symbol, "S", -2), {RunFont::Italic, 1, "''"},
                           BarOverRuns(2, 0, 0), WithinBlanks(RunFont::Italic, " = "),
                           WithinBlanks(RunFont::Italic, "g''"), BarOverRuns(1, 0, 0), {RunFont::Italic, 1, ",  "},
                           WithinBlanks(RunFont::Italic, "A''"), BarOverRuns(1, 0, 0)}},
};
// clang-format on

// clang-format off
const SetLine Page4[] = {
    {460, 210, BlackText, {{RunFont::Body, 0, "2)  находим  проекцию  конуса:"}}},
    {510, 232, BlackText, {{RunFont::Italic, 0, "A''"}, BarOverRuns(1, 0, 0),
                           WithinBlanks(RunFont::Body, "  –  вершина,"), WithinBlanks(RunFont::Italic, "  i''"),
                           BarOverRuns(1, 0, 0), WithinBlanks(RunFont::Symbol, " ^ ", -2),
                           WithinBlanks(RunFont::Symbol, " S", -2), {RunFont::Italic, 1, "''"},
                           BarOverRuns(2, 0, 0), WithinBlanks(RunFont::Body, "  –  ось")}},
};
// clang-format on

// clang-format off
const SetLine Page5[] = {
    {460, 260, BlackText, {{RunFont::Body, 0, "3)  "}, WithinBlanks(RunFont::Symbol, "P", -2),
                           {RunFont::Small, 1, "5", 10}, WithinBlanks(RunFont::Italic, " || "),
                           WithinBlanks(RunFont::Symbol, "S", -2), WithinBlanks(RunFont::Italic, "  =>  "),
                           WithinBlanks(RunFont::Italic, "A'"), BarOverRuns(1, 0, 0), {RunFont::Body, 1, ",  "},
                           WithinBlanks(RunFont::Body, "3'"), BarOverRuns(1, 0, 0), {RunFont::Body, 1, ",  "},
                           WithinBlanks(RunFont::Body, "4'"), BarOverRuns(1, 0, 0)}},
    {460, 290, BlackText, {{RunFont::Body, 0, "4)  "}, WithinBlanks(RunFont::Italic, "h'"),
                           {RunFont::Small, 1, "1", 10}, {RunFont::Italic, 1, ",  h'"},
                           {RunFont::Small, 1, "2", 10}}},
};
// clang-format on

// clang-format off
const SetLine Page6[] = {
    {500, 185, BlackText, {{RunFont::Body, 0, "Решений  –  два варианта."}}},
};
// clang-format on

// The statement ends in its separator, drawn to the window's edge.
const PageDescription Page1Text = ProblemPage(Page1, {.rule = StatementRule(440, 97)});
MORLIN_PAGE("14.44", Page1Text);

const PageDescription Page2Text = ProblemPage(Page2);
MORLIN_PAGE("14.44", Page2Text);

const PageDescription Page3Text = ProblemPage(Page3);
MORLIN_PAGE("14.44", Page3Text);

const PageDescription Page4Text = ProblemPage(Page4);
MORLIN_PAGE("14.44", Page4Text);

const PageDescription Page5Text = ProblemPage(Page5);
MORLIN_PAGE("14.44", Page5Text);

const PageDescription Page6Text = ProblemPage(Page6);
MORLIN_PAGE("14.44", Page6Text);

// --------------------------------------------------------- construction
// A point carried onto Pi4: on its link line across X1 from its foot
// there, as far beyond X1 as the point is above the axis X (on the near
// side for a point below X).
void CarryOntoPi4(int point, int footOnX1, int onPi4) {
    const double height = AxisXLevel - P[point].z;
    plan.PointAlong(onPi4, footOnX1, -1 / PlanSlopeG(), std::fabs(height), height > 0 ? LargerX : SmallerX);
}

// Every point from the givens, in the order the steps show them.
void Construct() {
    P[One] = {LeftX, GroundY + OneDepth * Unit, GroundY};
    P[GFrontEnd] = {P[One].x + GFrontRun * Unit, 0, GroundY - GFrontRise * Unit};
    P[GPlanEnd] = {P[One].x + GPlanRun * Unit, P[One].y - GPlanBack * Unit, 0};
    P[A] = {P[GPlanEnd].x + AFromGPlanEnd * Unit, GroundY + ADepth * Unit, P[GFrontEnd].z + ABelowGFront * Unit};
    const double slopeG = PlanSlopeG(), acrossX1 = -1 / slopeG;
    // 2 on g near the end of g'', its plan on g'.
    const double twoX = TwoWeightOfOne * P[One].x + TwoWeightOfEnd * P[GFrontEnd].x;
    P[Two] = {twoX, PointAtX(plan.Stored(One), slopeG, twoX).y,
              TwoWeightOfOne * P[One].z + TwoWeightOfEnd * P[GFrontEnd].z};
    // Pi4 perpendicular to the plan, parallel to g: X1 parallel to g', and
    // 1, A and 2 carried onto it; 1 and 2 give the plane's line on Pi4.
    plan.PointAlong(OneLinkOnX1, One, acrossX1, X1FromOne, LargerX);
    plan.PointAlong(X1Start, OneLinkOnX1, slopeG, X1Before, SmallerX);
    plan.PointAlong(X1End, OneLinkOnX1, slopeG, X1After, LargerX);
    plan.Set(ALinkOnX1, Meet(plan.Stored(A), acrossX1, plan.Stored(OneLinkOnX1), slopeG));
    plan.Set(TwoLinkOnX1, Meet(plan.Stored(Two), acrossX1, plan.Stored(OneLinkOnX1), slopeG));
    CarryOntoPi4(A, ALinkOnX1, AOnPi4);
    CarryOntoPi4(One, OneLinkOnX1, OneOnPi4);
    CarryOntoPi4(Two, TwoLinkOnX1, TwoOnPi4);
    plan.PointAt(SigmaLeaderFoot, OneOnPi4, TwoOnPi4, SigmaLeaderAlong);
    // The cone on Pi4: its axis from A perpendicular to the plane's line,
    // its base on that line, the 60 degrees' arc at the base's start; the
    // level line of A meets the plane's line in 3 = 4.
    const double sigma = SigmaOnPi4();
    plan.Set(BaseCentre, Meet(plan.Stored(AOnPi4), -1 / sigma, plan.Stored(OneOnPi4), sigma));
    const double radius = BaseRadius();
    const Crossings baseEnds = PointsAlong(plan.Stored(BaseCentre), sigma, radius);
    plan.Set(BaseStart, baseEnds.a);
    plan.Set(BaseEnd, baseEnds.b);
    plan.PointAlong(ArcOnSigma, BaseStart, sigma, AngleArcRadius, LargerX);
    plan.PointAlong(ArcOnGenerator, BaseStart, plan.Slope(AOnPi4, BaseStart), AngleArcRadius, LargerX);
    plan.Set(ThreeFourOnPi4, Meet(plan.Stored(AOnPi4), slopeG, plan.Stored(OneOnPi4), sigma));
    // Pi5 parallel to the plane: X2 parallel to its line on Pi4, A' on the
    // centre's link line, the base circle about it in true size, cut by the
    // link line of 3 = 4 in 4' and 3'.
    plan.PointAlong(CentreLinkOnX2, BaseCentre, -1 / sigma, X2FromCentre, LargerX);
    plan.PointAlong(X2Start, CentreLinkOnX2, sigma, X2Before, SmallerX);
    plan.PointAlong(X2End, CentreLinkOnX2, sigma, X2After, LargerX);
    plan.PointAlong(AOnPi5, CentreLinkOnX2, -1 / sigma, Distance(plan, A, ALinkOnX1) - ADepthShortOnPi5, LargerX);
    const Crossings circleEnds = PointsAlong(plan.Stored(AOnPi5), -1 / sigma, radius);
    plan.Set(CircleStart, circleEnds.a);
    plan.Set(CircleEnd, circleEnds.b);
    plan.PointAlong(CentreLineEnd, AOnPi5, sigma, radius, LargerX);
    const Crossings fourAndThree = LineMeetsCircle(plan.Stored(AOnPi5), radius, plan.Stored(ThreeFourOnPi4),
                                                   -1 / sigma);
    plan.Set(FourOnPi5, fourAndThree.a);
    plan.Set(ThreeOnPi5, fourAndThree.b);
    // 3' and 4' back in the plan, at their depths from X2 laid off from X1.
    plan.Set(ThreeFourLinkOnX2, Meet(plan.Stored(FourOnPi5), -1 / sigma, plan.Stored(CentreLinkOnX2), sigma));
    plan.Set(ThreeFourLinkOnX1, Meet(plan.Stored(ThreeFourOnPi4), acrossX1, plan.Stored(ALinkOnX1), slopeG));
    plan.PointAlong(Three, ThreeFourLinkOnX1, acrossX1, Distance(plan, ThreeOnPi5, ThreeFourLinkOnX2), SmallerX);
    plan.PointAlong(Four, ThreeFourLinkOnX1, acrossX1, Distance(plan, FourOnPi5, ThreeFourLinkOnX2), LargerX);
    // The two solutions h1 through 3' and h2 through 4'.
    plan.PointAt(H1End, A, Three, H1Beyond3);
    plan.PointAt(H2End, A, Four, H2Beyond4);
    plan.PointAt(H1Start, Three, A, HBeyondA);
    plan.PointAt(H2Start, Four, A, HBeyondA);
}

// ---------------------------------------------------------------- steps
void GivenLinesOfPlane() {
    front.Line(ThickPen(DarkBlue), One, GFrontEnd);
    plan.Line(ThickPen(DarkBlue), One, GPlanEnd);
    TwoViewLink(ThinPen(Green), front, plan, One);
    TwoViewLink(ThinPen(Green), front, plan, A);
}

// The labels of the points, in the order the steps set them.
const LabelInView GivenNames[] = {{&front, {A, -5, -22, "A''"}},
                                  {&plan, {A, -10, 5, "A'"}},
                                  {&front, {GFrontEnd, -22, -12, "g''"}},
                                  {&plan, {GPlanEnd, 3, -5, "g'"}}};
const LabelInView HorizontalFrontNames[] = {{&front, {A, 40, -22, "h''"}}};
const LabelInView NewAxisX1Names[] = {{&plan, {X1Start, 13, 10, "1"}}};
const LabelInView ImagesOnPi4Names[] = {{&plan, {AOnPi4, -6, 8, "A''"}}};
const LabelInView ImagesOnPi4Indices[] = {{&front, {Two, 7, -8, "2''"}},      {&front, {One, 7, -8, "1''"}},
                                          {&plan, {One, -18, -8, "1'"}},      {&plan, {Two, -18, -8, "2'"}},
                                          {&plan, {OneOnPi4, -10, 8, "1''"}}, {&plan, {TwoOnPi4, -5, 8, "2''"}}};
const LabelInView SigmaOnPi4Rest[] = {{&plan, {SigmaLeaderFoot, 46, 78, "'' = g''"}}};
const LabelInView SigmaOnPi4Letter[] = {{&plan, {SigmaLeaderFoot, 35, 78, "S"}}};
const LabelInView ConeOnPi4Names[] = {{&plan, {BaseStart, 28, 12, "60"}}};
const LabelInView PointsThreeFourOnPi4Names[] = {{&plan, {ThreeFourOnPi4, 15, 44, "3'' = 4''"}}};
const LabelInView NewAxisX2Names[] = {{&plan, {X2Start, 5, -25, "X"}}};
const LabelInView NewAxisX2Indices[] = {{&plan, {X2Start, 19, -16, "2"}}};
const LabelInView PointAOnPi5Names[] = {{&plan, {AOnPi5, -25, -12, "A'"}}};
const LabelInView BaseCircleOnPi5Names[] = {{&plan, {FourOnPi5, 3, 7, "4'"}}, {&plan, {ThreeOnPi5, -1, -20, "3'"}}};
const LabelInView PointsThreeFourPlanNames[] = {{&plan, {Four, -2, 6, "4'"}}, {&plan, {Three, -15, -12, "3'"}}};
const LabelInView H1H2Names[] = {{&plan, {H1End, -25, 2, "h'"}}, {&plan, {H2End, -80, 15, "h'"}}};
const LabelInView H1H2Indices[] = {{&plan, {H1End, -15, 12, "1"}}, {&plan, {H2End, -70, 25, "2"}}};
const LabelInView HorizontalsFrontNames[] = {{&front, {A, -5, -23, "A''"}},          {&plan, {A, 7, -5, "A'"}},
                                             {&front, {GFrontEnd, -22, -12, "g''"}}, {&plan, {GPlanEnd, 3, -5, "g'"}},
                                             {&plan, {H1End, -25, 2, "h'"}},         {&plan, {H2End, -80, 15, "h'"}},
                                             {&front, {A, 40, -25, "h''  =  h''"}}};
const LabelInView HorizontalsFrontIndices[] = {{&plan, {H1End, -15, 12, "1"}},
                                               {&plan, {H2End, -70, 25, "2"}},
                                               {&front, {A, 50, -15, "1"}},
                                               {&front, {A, 99, -15, "2"}}};

void Given() {
    SetCaption("    14.44  Наклонённая  к  плоскости  горизонталь");
    Construct();
    GivenLinesOfPlane();
    Select(ColorBrush(White));
    front.Dots(ThinPen(DarkBlue), NoBrush, {One, A});
    plan.Dots({One, A});
    SelectTextColour(BlackText);
    LabelsInViews(20, Times, Italic, GivenNames);
    Text14_44Page1();
}

// h'', the horizontal's front through A''.
void HorizontalFront() {
    front.Line(ThickPen(Teal), Pt{P[A].x + DrawnBeyondA, P[A].z}, Pt{P[One].x, P[A].z});
    front.Dots(ThinPen(DarkBlue), NoBrush, {A});
    LabelsInViews(20, Times, Italic, HorizontalFrontNames);
    Text14_44Page2();
}

// The axis X and the new axis X1 parallel to g'.
void NewAxisX1() {
    plan.Line(ThinPen(Black), Pt{AxisXFrom, AxisXLevel}, Pt{P[A].x + DrawnBeyondA, AxisXLevel});
    plan.Line(ThinPen(Black), X1Start, X1End);
    plan.Labels(20, Times, Regular, {{Pt{15, AxisXLevel}, 0, 3, "X"}, {plan.Stored(X1Start), 0, 0, "X"}});
    LabelsInViews(15, Times, Regular, NewAxisX1Names);
    Text14_44Page3();
}

// A, 1 and 2 on Pi4: the plane shows as the line 1''2''.
void ImagesOnPi4() {
    plan.Line(ThinPen(Green), A, AOnPi4);
    plan.Line(ThinPen(Green), One, OneOnPi4);
    plan.Path(ThinPen(Green), {front.Stored(Two), plan.Stored(Two), plan.Stored(TwoOnPi4)});
    plan.Line(ThickPen(Green), plan.Stored(One), Pt{P[One].x, AxisXLevel});
    plan.Line(ThickPen(Green), OneLinkOnX1, OneOnPi4);
    plan.Line(ThickPen(DarkBlue), OneOnPi4, TwoOnPi4);
    plan.Dots(ThinPen(DarkBlue), NoBrush, {A, One, OneOnPi4, TwoOnPi4, Two, AOnPi4}, 3);
    front.Dots({Two, One}, 3);
    plan.LabelBar(AOnPi4, -6, 12, 8);
    plan.LabelBar(OneOnPi4, -10, 3, 8);
    plan.LabelBar(TwoOnPi4, -5, 8, 8);
    // The leader to the name, its bends at design offsets from its foot as
    // it lies on the device, and the bars over the name's letters.
    plan.Tick(SigmaLeaderFoot, 0, 0, 30, 100);
    plan.Tick(SigmaLeaderFoot, 30, 100, 90, 100);
    plan.LabelBar(SigmaLeaderFoot, 35, 55, 78);
    plan.LabelBar(SigmaLeaderFoot, 75, 93, 78);
    LabelsInViews(20, Times, Italic, ImagesOnPi4Names);
    LabelsInViews(16, Times, Regular, ImagesOnPi4Indices);
    LabelsInViews(20, Times, Italic, SigmaOnPi4Rest);
    LabelsInViews(20, Symbol, Regular, SigmaOnPi4Letter);
    Text14_44Page4();
}

// The cone on Pi4, its generators at 60 degrees to its axis.
void ConeOnPi4() {
    plan.Path(ThickPen(Red), {BaseStart, AOnPi4, BaseEnd});
    plan.Line(DashDotPen(Red), AOnPi4, BaseCentre);
    plan.Dots(ThinPen(DarkBlue), NoBrush, {AOnPi4});
    Select(ThinPen(Black));
    plan.Arc(plan.Stored(BaseStart), AngleArcRadius, AngleArcRadius, plan.Stored(ArcOnGenerator),
             plan.Stored(ArcOnSigma));
    Select(ColorBrush(White));
    plan.Dot(Pt{P[BaseStart].x + 50, P[BaseStart].y + 17}, 3);  // the degree ring after "60"
    LabelsInViews(18, Times, Regular, ConeOnPi4Names);
}

// The level line of A on Pi4 meets the plane in 3'' = 4''.
void PointsThreeFourOnPi4() {
    plan.Line(ThickPen(Teal), AOnPi4, ThreeFourOnPi4);
    Select(ThinPen(Black));
    plan.Tick(ThreeFourOnPi4, 0, 0, 10, 60);
    plan.Tick(ThreeFourOnPi4, 10, 60, 55, 60);
    plan.LabelBar(ThreeFourOnPi4, 15, 28, 44);
    plan.LabelBar(ThreeFourOnPi4, 43, 56, 44);
    plan.Dots(ThinPen(DarkBlue), NoBrush, {AOnPi4, ThreeFourOnPi4});
    LabelsInViews(16, Times, Regular, PointsThreeFourOnPi4Names);
}

void NewAxisX2() {
    plan.Line(ThinPen(Black), X2Start, X2End);
    LabelsInViews(20, Times, Regular, NewAxisX2Names);
    LabelsInViews(15, Times, Regular, NewAxisX2Indices);
    Text14_44Page5();
}

void PointAOnPi5() {
    plan.Line(ThinPen(Green), BaseCentre, CentreLinkOnX2);
    plan.Line(ThickPen(Green), CentreLinkOnX2, AOnPi5);
    plan.Line(ThickPen(Green), A, ALinkOnX1);
    plan.Dots(ThinPen(DarkBlue), NoBrush, {A, AOnPi5});
    plan.LabelBar(AOnPi5, -25, -7, -12);
    LabelsInViews(20, Times, Regular, PointAOnPi5Names);
}

// The base circle on Pi5 in true size, the level line of A cutting it in
// 3' and 4'.
void BaseCircleOnPi5() {
    const double radius = BaseRadius();
    plan.Arc(ThickPen(Red), plan.Stored(AOnPi5), radius, radius, plan.Stored(CircleStart), plan.Stored(CircleEnd));
    plan.Line(DashDotPen(Red), BaseCentre, CircleEnd);
    plan.Line(DashDotPen(Red), AOnPi5, CentreLineEnd);
    plan.Line(ThickPen(Teal), AOnPi5, FourOnPi5);
    plan.Line(ThickPen(Teal), AOnPi5, ThreeOnPi5);
    plan.Dots(ThinPen(DarkBlue), NoBrush, {FourOnPi5, ThreeOnPi5, AOnPi5});
    plan.LabelBar(ThreeOnPi5, -1, 10, -20);
    plan.LabelBar(FourOnPi5, 3, 14, 7);
    LabelsInViews(16, Times, Regular, BaseCircleOnPi5Names);
}

// 3' and 4' carried back to the plan.
void PointsThreeFourPlan() {
    plan.Path(EmeraldPen, {ThreeOnPi5, ThreeFourOnPi4, Three});
    plan.Dots(ThinPen(DarkBlue), NoBrush, {FourOnPi5, ThreeOnPi5, ThreeFourOnPi4, Three, Four}, 3);
    LabelsInViews(16, Times, Regular, PointsThreeFourPlanNames);
}

void LabelsOfH1H2() {
    LabelsInViews(20, Times, Italic, H1H2Names);
    LabelsInViews(14, Times, Regular, H1H2Indices);
}

// The plans of the two solutions, A'3' and A'4'.
void HorizontalsPlan() {
    plan.Line(ThickPen(Teal), A, H1End);
    plan.Line(ThickPen(Teal), A, H2End);
    plan.Dots(ThinPen(DarkBlue), NoBrush, {A, Three, Four});
    LabelsOfH1H2();
}

// The two solutions alone, over the given plane.
void HorizontalsFront() {
    ClearScreen();
    GivenLinesOfPlane();
    plan.Line(ThickPen(Teal), H1Start, H1End);
    plan.Line(ThickPen(Teal), H2Start, H2End);
    front.Line(ThickPen(Teal), Pt{P[A].x + BothHFrontBeyondA, P[A].z}, Pt{P[One].x, P[A].z});
    plan.Dots(ThinPen(DarkBlue), NoBrush, {A, Three, Four, One});
    front.Dots({One, A});
    SelectTextColour(BlackText);
    LabelsInViews(20, Times, Italic, HorizontalsFrontNames);
    LabelsInViews(14, Times, Regular, HorizontalsFrontIndices);
    Text14_44Page1();
    Text14_44Page2();
    Text14_44Page6();
}

// clang-format off
constexpr StepRoutine Drawn[] = {Given, HorizontalFront, NewAxisX1,  ImagesOnPi4,  ConeOnPi4,   PointsThreeFourOnPi4,   NewAxisX2,   PointAOnPi5,   BaseCircleOnPi5,
                             PointsThreeFourPlan, HorizontalsPlan, HorizontalsFront,
};
// clang-format on
// The drawing stands for six presses more.
constexpr auto Steps = StepsThenIdlePresses<6>(Drawn);

}  // namespace

horizontal_at_sixty_degrees::Findings horizontal_at_sixty_degrees::Found() { return {AxisXLevel}; }

void Text14_44Page1() { PrintPage(Page1Text); }
void Text14_44Page2() { PrintPage(Page2Text); }
void Text14_44Page3() { PrintPage(Page3Text); }
void Text14_44Page4() { PrintPage(Page4Text); }
void Text14_44Page5() { PrintPage(Page5Text); }
void Text14_44Page6() { PrintPage(Page6Text); }

void Illustration14_44() { RunStep(Steps); }
