// 14.83: the apex S of the pyramid SABC on the base ABC from the lengths of
// its lateral edges.  The base is brought into a level position (V1
// perpendicular to AB, then H2 parallel to the base), the faces SAB and SAC
// are developed into the base's plane, the turned apexes give S2, and S is
// carried back through V1 to the given views.
//
// Each point of the table P: its x, y (the y of its plan) and z (that of its
// frontal view), in design units; a point of V1 or H2 uses x and y.
#include "chapters/ch14/ch14_79.h"
#include "chapters/ch14/frame.h"

#include <cmath>

namespace {

using namespace apex_from_edges;

// ------------------------------------------------------------- givens
// The axis x (heights up from it, depths down), the x the drawing starts
// from, the design units of a unit of the construction; the base ABC with A
// on the axis, B and C from A, in units (x, depth, height down).
constexpr double AxisY = 220, LeftX = 70, Unit = 4.0;
constexpr Pt3 AFromAxis = {0, 65, 0}, AToB = {50, -20, 0}, AToC = {35, 8, -40};
// The lateral edges |SA|, |SB|, |SC|: 40, 60 and 45 units of 3.4 design units.
constexpr double EdgeUnit = 3.4, EdgeSA = 40 * EdgeUnit, EdgeSB = 60 * EdgeUnit, EdgeSC = 45 * EdgeUnit;
// A1 = B1 past B, x1 drawn from it each way; the axis x2, its start, and A2,
// B2 and A1 = B1 carried to it; the notches of the arcs about B2 and C2
// about the turned apexes.
constexpr double ABNew1PastB = 30, X1Back = 120, X1Ahead = 140;
constexpr double X2Y = 520, X2StartX = 475, A2X = 585;
constexpr double NotchB = 15, NotchC = 10;
// The axis x drawn from AxisXStartX, its name X at XName; the right-angle
// signs' side; the tick on S2's distance from A2B2, that share of it from
// A2B2's foot on x2.
constexpr double AxisXStartX = 10;
constexpr Pt XName = {15, 223};
constexpr double SignSide = 11, FootTickAlong = 0.6;

// The pens of the figure's roles.
constexpr Pen CarryPen = ThickPen(Olive);  // distances carried between the new views
constexpr Pen NotchPen = ThickPen(Red);    // the notches of |SB| and |SC| about B2 and C2
constexpr Pen ApexPathPen = ThinPen(Red);  // the turned apexes' paths to S2
constexpr Pen FoundDotPen = ThinPen(Red);  // the points found: S2, the foot 1, S

PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan);
const View front(DesignUnits, P, Projection::Front);

// Measures the steps read off the table.
double CFromAB() { return Distance(plan, ABNew1, CNew1); }  // C1's distance from A1 = B1 in V1
double SideA2C2() { return plan.Slope(CNew2, ANew2); }      // A2C2 on H2
double BaseV1() { return plan.Slope(ABNew1, CNew1); }       // A1C1, the base's edge view in V1

// --------------------------------------------------------------- pages
// clang-format off
const SetLine Page1Runs[] = {
    {455, 3, GivenBlue, {{RunFont::Body, 0, "Задача:"},
                         WithinBlanks(RunFont::Body, " Найти вершину пирамиды", 0, BlackText),
                         WithinBlanks(RunFont::Italic, " SABC")}},
    {465, 23, BlackText, {{RunFont::Body, 0, "при заданном  её основании"},
                          WithinBlanks(RunFont::Italic, " ABC", 0, GivenBlue), {RunFont::Body, 1, ",  если"}}},
    {465, 43, GivenBlue, {{RunFont::Italic, 0, "|AS| ="}, WithinBlanks(RunFont::Body, " 40"),
                          {RunFont::Italic, 1, ",  |BS| ="}, WithinBlanks(RunFont::Body, " 60"),
                          {RunFont::Italic, 1, ",  |CS| ="}, WithinBlanks(RunFont::Body, " 45.")}},
};
// clang-format on
const PageDescription Page1 = ProblemPage(Page1Runs, {.rule = StatementRule(455, 68)});
MORLIN_PAGE("14.83", Page1);

// clang-format off
const SetLine Page2Runs[] = {
    {495, 70, BlackText, {{RunFont::Body, 0, "Переведём  основание  пирамиды  в"}}},
    {465, 90, BlackText, {{RunFont::Body, 0, "положение уровня, построим развёртку"}}},
    {465, 110, BlackText, {{RunFont::Body, 0, "пирамиды  и,  найдя  проекцию  верши-"}}},
    {465, 130, BlackText, {{RunFont::Body, 0, "ны,  вернёмся  к  исходным плоскостям"}}},
    {465, 150, BlackText, {{RunFont::Body, 0, "проекций."}}},
};
// clang-format on
const PageDescription Page2 = ProblemPage(Page2Runs);
MORLIN_PAGE("14.83", Page2);

// --------------------------------------------------------- construction
// Every point from the givens, in the order the steps show them.
void Construct() {
    P[A] = {LeftX + AFromAxis.x * Unit, AxisY + AFromAxis.y * Unit, AxisY + AFromAxis.z * Unit};
    P[B] = {P[A].x + AToB.x * Unit, P[A].y + AToB.y * Unit, AxisY + AToB.z * Unit};
    P[C] = {P[A].x + AToC.x * Unit, P[A].y + AToC.y * Unit, AxisY + AToC.z * Unit};
    // V1 perpendicular to AB: A and B fall into one point, the base a segment.
    const double planSlopeAB = plan.Slope(A, B);
    P[ABNew1].x = P[B].x + ABNew1PastB;
    plan.PointAtX(ABNew1, A, planSlopeAB, P[ABNew1].x);
    plan.Set(X1Start, PointAlong(plan.Stored(ABNew1), -1 / planSlopeAB, X1Back, SmallerX));
    plan.Set(X1End, PointAlong(plan.Stored(ABNew1), -1 / planSlopeAB, X1Ahead, LargerX));
    plan.Meet(CFoot, ABNew1, -1 / planSlopeAB, C, planSlopeAB);
    plan.Set(CNew1, PointAlong(plan.Stored(CFoot), planSlopeAB, AxisY - P[C].z, LargerX));
    // H2 parallel to the base: the base in true size.
    plan.Set(X2Start, X2StartX, X2Y);
    const double cFromAB = CFromAB();
    const double depthA = Distance(plan, ABNew1, A);
    const double depthB = Distance(plan, ABNew1, B);
    const double depthC = Distance(plan, CFoot, C);
    plan.Set(BNew2, A2X, X2Y - depthB);
    plan.Set(ANew2, A2X, X2Y - depthA);
    plan.Set(CNew2, A2X + cFromAB, X2Y - depthC);
    // The development: the faces SAB and SAC turned into the base's plane.
    plan.Set(TurnedSAB, CircleMeetsCircle({P[ANew2].x, P[ANew2].y}, EdgeSA, {P[BNew2].x, P[BNew2].y}, EdgeSB).b);
    plan.Set(TurnedSAC, CircleMeetsCircle({P[ANew2].x, P[ANew2].y}, EdgeSA, {P[CNew2].x, P[CNew2].y}, EdgeSC).b);
    const Crossings common = CircleMeetsCircle({P[BNew2].x, P[BNew2].y}, EdgeSB, {P[TurnedSAB].x, P[TurnedSAB].y},
                                               NotchB);
    plan.Set(NotchBStart, common.a);
    plan.Set(NotchBEnd, common.b);
    const Crossings common2 = CircleMeetsCircle({P[CNew2].x, P[CNew2].y}, EdgeSC, {P[TurnedSAC].x, P[TurnedSAC].y},
                                                NotchC);
    plan.Set(NotchCStart, common2.a);
    plan.Set(NotchCEnd, common2.b);
    // S2: the turned apexes move on perpendiculars to A2B2 and to A2C2.
    const double sideA2C2 = SideA2C2();
    plan.Meet(SNew2, TurnedSAB, 0, TurnedSAC, -1 / sideA2C2);
    plan.Meet(FootOnA2C2, ANew2, sideA2C2, TurnedSAC, -1 / sideA2C2);
    // The foot 1 of the height in V1, as far from A1B1 as S2 from A2B2.
    const double footOffset = P[SNew2].x - A2X;
    const double baseV1 = BaseV1();
    plan.Set(FootOne, PointAlong(plan.Stored(ABNew1), baseV1, footOffset, LargerX));
    // S1: its distance from A1B1 is the true distance of S from AB.
    const double trueDistanceS = A2X - P[TurnedSAB].x;
    plan.Set(SNew1,
             LineMeetsCircle({P[ABNew1].x, P[ABNew1].y}, trueDistanceS, {P[FootOne].x, P[FootOne].y}, -1 / baseV1).b);
    // S' as far from x1 as S2 lies from x2.
    plan.Meet(SFoot, SNew1, planSlopeAB, ABNew1, -1 / planSlopeAB);
    const double depthS = X2Y - P[SNew2].y;
    plan.Set(S, PointAlong(plan.Stored(SFoot), planSlopeAB, depthS, SmallerX));
    // S'' at the height of S1 above x1.
    const double heightS = Distance(plan, SFoot, SNew1);
    P[S].z = AxisY - heightS;
}

// The points' names, a table for each view of a step that names them.
constexpr TableLabel GivenFrontNames[] = {{A, -20, -22, "A''"}, {B, 8, -12, "B''"}, {C, -5, -23, "C''"}};
constexpr TableLabel GivenPlanNames[] = {{A, -20, -12, "A'"}, {B, 5, 0, "B'"}, {C, -5, 3, "C'"}};
constexpr TableLabel FirstNewViewIndices[] = {{X1End, 3, 13, "1"}};
constexpr TableLabel FirstNewViewNames[] = {{ABNew1, 45, 20, "A'' = B''"}, {CNew1, -12, 8, "C''"}};
constexpr TableLabel SecondNewViewNames[] = {{ANew2, -5, -22, "A'"}, {BNew2, 7, 2, "B'"}, {CNew2, 2, -24, "C'"}};
constexpr TableLabel SecondNewViewNames2[] = {{X2Start, 5, 3, "X"}};
constexpr TableLabel SecondNewViewIndices[] = {{X2Start, 19, 13, "2"}};
constexpr TableLabel DevelopmentNames[] = {{TurnedSAB, -4, -33, "S"}, {TurnedSAC, -24, -24, "S"}};
constexpr TableLabel DevelopmentIndices[] = {{TurnedSAB, 6, -23, "0"}, {TurnedSAC, -14, -14, "0"}};
constexpr TableLabel DevelopmentIndices2[] = {{TurnedSAB, 40, -45, "40"},
                                              {TurnedSAC, -70, -7, "40"},
                                              {TurnedSAB, 56, 53, "60"},
                                              {TurnedSAC, -2, 45, "45"}};
constexpr TableLabel ApexOnSecondViewNames[] = {{SNew2, -20, 5, "S'"}};
constexpr TableLabel FootOfHeightNumbers[] = {{FootOne, -17, -20, "1''"}};
constexpr TableLabel ApexOnFirstViewNames[] = {{SNew1, -10, -23, "S''"}};
constexpr TableLabel PlanOfApexNames[] = {{S, -20, -20, "S'"}};
constexpr TableLabel FrontOfApexNames[] = {{S, -15, -20, "S''"}};

void Given() {
    SetCaption("    14.83  Найти  вершину  пирамиды");
    Construct();
    front.Path(EdgePen, {A, B, C, A});
    plan.Path(EdgePen, {A, B, C, A});
    for (int i : {A, B, C}) TwoViewLink(LinkPen, plan, front, i);
    front.Dots(MarkPen, ColorBrush(White), {A, B, C});
    plan.Dots(MarkPen, ColorBrush(White), {A, B, C});
    SelectTextColour(BlackText);
    front.Labels(20, Times, Italic, GivenFrontNames);
    plan.Labels(20, Times, Italic, GivenPlanNames);
    Text14_83Page1();
}

// V1 perpendicular to AB: A and B fall into one point, the base a segment.
void FirstNewView() {
    LineBetweenViews(SignPen, plan, Pt{AxisXStartX, AxisY}, front, front.Stored(A));
    plan.Line(SignPen, X1Start, X1End);
    plan.Line(LinkPen, B, ABNew1);
    plan.Line(LinkPen, CFoot, C);
    LineBetweenViews(ThickLinkPen, plan, Pt{P[C].x, AxisY}, front, front.Stored(C));
    plan.Line(ThickLinkPen, CFoot, CNew1);
    plan.Line(EdgePen, ABNew1, CNew1);
    front.Dots(MarkPen, ColorBrush(White), {A});
    plan.Dots(MarkPen, ColorBrush(White), {B, ABNew1, C});
    front.Dots(MarkPen, ColorBrush(White), {C});
    plan.Dots(MarkPen, ColorBrush(White), {CNew1});
    const Pt a1 = plan.Stored(ABNew1);
    plan.Path(SignPen, a1, {{0, 0}, {40, 40}, {98, 40}});
    plan.LabelBar(a1, 45, 64, 20);
    plan.LabelBar(a1, 85, 104, 20);
    plan.LabelBar(CNew1, -11, 7, 8);
    plan.Labels(20, Times, Regular, {{XName, 0, 0, "X"}, {{P[X1End].x, P[X1End].y}, -10, 3, "X"}});
    plan.Labels(15, Times, Regular, FirstNewViewIndices);
    plan.Labels(20, Times, Italic, FirstNewViewNames);
    Text14_83Page2();
}

// H2 parallel to the base: the base in true size.
void SecondNewView() {
    plan.Line(SignPen, plan.Stored(X2Start), WindowEdge::Right);
    const Pt b1 = Pt{A2X, X2Y}, c1 = Pt{A2X + CFromAB(), X2Y};
    plan.Line(CarryPen, b1, plan.Stored(BNew2));
    plan.Line(CarryPen, c1, plan.Stored(CNew2));
    plan.Line(CarryPen, B, ABNew1);
    plan.Line(CarryPen, C, CFoot);
    plan.Path(EdgePen, {BNew2, ANew2, CNew2, BNew2});
    plan.Dots(MarkPen, ColorBrush(White), {B, C, ABNew1});
    plan.Dots(MarkPen, ColorBrush(White), {b1, c1});
    plan.Dots(MarkPen, ColorBrush(White), {BNew2, CNew2, ANew2});
    plan.LabelBar(BNew2, 7, 23, 2);
    plan.LabelBar(CNew2, 2, 18, -24);
    plan.LabelBar(ANew2, -5, 11, -22);
    plan.LabelBar(c1, -10, 9, 6);
    plan.LabelBar(b1, -25, -6, 5);
    plan.LabelBar(b1, 15, 34, 5);
    plan.Labels(20, Times, Italic, SecondNewViewNames);
    plan.Labels(20, Times, Italic, {{c1, -10, 6, "C''"}, {b1, -25, 5, "A'' = B''"}});
    plan.Labels(20, Times, Regular, SecondNewViewNames2);
    plan.Labels(15, Times, Regular, SecondNewViewIndices);
}

// The development: the faces SAB and SAC turned into the base's plane.
void Development() {
    plan.Path(FacePen, {ANew2, TurnedSAB, BNew2});
    plan.Path(FacePen, {ANew2, TurnedSAC, CNew2});
    // The arc over A2 rises to the second page's last lines: it passes
    // behind the page.
    ClipBesidePage(455, 175);
    plan.Arc(ArcPen, plan.Stored(ANew2), EdgeSA, EdgeSA, plan.Stored(TurnedSAC), plan.Stored(TurnedSAB));
    RemoveClip();
    plan.Arc(NotchPen, plan.Stored(BNew2), EdgeSB, EdgeSB, plan.Stored(NotchBEnd), plan.Stored(NotchBStart));
    plan.Arc(NotchPen, plan.Stored(CNew2), EdgeSC, EdgeSC, plan.Stored(NotchCEnd), plan.Stored(NotchCStart));
    plan.Dots(MarkPen, ColorBrush(White), {BNew2, CNew2, ANew2, TurnedSAB, TurnedSAC});
    plan.Labels(20, Times, Italic, DevelopmentNames);
    plan.Labels(15, Times, Regular, DevelopmentIndices);
    plan.Labels(16, Times, Regular, DevelopmentIndices2);
}

// S2: the turned apexes move on perpendiculars to A2B2 and to A2C2.
void ApexOnSecondView() {
    Select(FoundDotPen);
    Select(ColorBrush(Red));
    plan.Line(ApexPathPen, TurnedSAB, SNew2);
    plan.Line(ApexPathPen, TurnedSAC, SNew2);
    plan.Dot(SNew2);
    plan.RightAngleSign(
        SignOnRoots{plan.Stored(FootOnA2C2), -1 / SideA2C2(), SideA2C2(), SignSide, {LargerX, LargerX, LargerX}}, 2);
    Select(SignPen);
    Select(ColorBrush(Black));
    plan.RightAngleSign(SignOnAxes{{A2X, P[TurnedSAB].y}, 1, 1, SignSide, SignSide / 2, SignSide / 2}, 2, NoPen,
                        NoBrush);
    plan.Dots(MarkPen, ColorBrush(White), {TurnedSAB, TurnedSAC});
    plan.LabelBar(SNew2, -20, -5, 5);
    plan.Labels(20, Times, Italic, ApexOnSecondViewNames);
}

// The foot 1 of the height in V1, as far from A1B1 as S2 from A2B2.
void FootOfHeight() {
    const Pt foot = Pt{P[SNew2].x, X2Y};
    const Pt tick = Midpoint(plan.Stored(ABNew1), plan.Stored(FootOne));
    plan.Line(CarryPen, plan.Stored(SNew2), foot);
    Select(FoundDotPen);
    plan.Dot(foot);
    plan.Dot(FootOne);
    Select(ColorBrush(Red));
    plan.Dot(SNew2);
    Select(SignPen);
    plan.Tick(PointAt(Pt{A2X, X2Y}, foot, FootTickAlong), -2, -5, 2, 5);
    plan.Tick(tick, -2, -5, 2, 5);
    plan.LabelBar(foot, -6, 8, 5);
    plan.LabelBar(FootOne, -17, -3, -20);
    plan.Labels(16, Times, Regular, {{foot, -6, 5, "1''"}});
    plan.Labels(16, Times, Regular, FootOfHeightNumbers);
}

// S1: its distance from A1B1 is the true distance of S from AB.
void ApexOnFirstView() {
    plan.RightAngleSign(
        SignOnRoots{plan.Stored(FootOne), -1 / BaseV1(), BaseV1(), SignSide, {LargerX, LargerX, LargerX}}, 2);
    const Pt mid = Midpoint(plan.Stored(ABNew1), plan.Stored(SNew1));
    const Pt f = Pt{A2X, P[TurnedSAB].y};
    const Pt onLeg = Midpoint(plan.Stored(TurnedSAB), f);
    plan.LabelBar(SNew1, -10, 9, -23);
    plan.Tick(mid, -6, -2, 6, 2);
    plan.Tick(mid, -10, 3, 2, 7);
    plan.Tick(onLeg, -2, -5, 2, 5);
    plan.Tick(onLeg, 4, -5, 8, 5);
    plan.Line(EdgePen, ABNew1, SNew1);
    plan.Line(PurpleHeightPen, FootOne, SNew1);
    plan.Dot(SNew1, Red);
    plan.Dot(f, 2);
    Select(ColorBrush(White));
    plan.Dot(FootOne);
    plan.Dots(MarkPen, ColorBrush(White), {ABNew1});
    plan.Labels(20, Times, Italic, ApexOnFirstViewNames);
}

// S' as far from x1 as S2 lies from x2.
void PlanOfApex() {
    plan.Line(LinkPen, SNew1, SFoot);
    plan.Line(CarryPen, SFoot, S);
    plan.Dots(FoundDotPen, ColorBrush(Red), {SNew1, S});
    plan.Labels(20, Times, Italic, PlanOfApexNames);
}

// S'' at the height of S1 above x1.
void FrontOfApex() {
    plan.Line(LinkPen, plan.Stored(S), Pt{P[S].x, AxisY});
    LineBetweenViews(ThickLinkPen, plan, Pt{P[S].x, AxisY}, front, front.Stored(S));
    plan.Line(ThickLinkPen, SNew1, SFoot);
    plan.Dots(FoundDotPen, ColorBrush(Red), {SNew1, S});
    front.Dot(S, Red);
    front.Labels(20, Times, Italic, FrontOfApexNames);
}

// The lateral edges; then the hidden edges A'B' and S''B'' dashed.
void LateralEdges() {
    for (int i : {A, B, C}) plan.Line(EdgePen, S, i);
    for (int i : {A, B, C}) front.Line(EdgePen, S, i);
    plan.Dot(S, Red);
    front.Dot(S, Red);
    plan.Dots(MarkPen, ColorBrush(White), {A, B, C});
    front.Dots(MarkPen, ColorBrush(White), {A, B, C});
}

// A hidden edge of a view taken out and drawn again dashed.
void HiddenEdge(const View& v, int from, int to) {
    v.Line(ErasePen, from, to);
    v.Line(HiddenPen, from, to);
}

void HiddenBasePlan() {
    HiddenEdge(plan, A, B);
    plan.Dots(MarkPen, ColorBrush(White), {A, B});
}

void HiddenEdgeFront() {
    HiddenEdge(front, S, B);
    front.Dots(MarkPen, ColorBrush(White), {B});
    front.Dot(S, Red);
}

const StepRoutine Steps[] = {Given,          FirstNewView,    SecondNewView, Development, ApexOnSecondView,
                             FootOfHeight,   ApexOnFirstView, PlanOfApex,    FrontOfApex, LateralEdges,
                             HiddenBasePlan, HiddenEdgeFront};

}  // namespace

void Text14_83Page1() { PrintPage(Page1); }

void Text14_83Page2() { PrintPage(Page2); }

void Illustration14_83() { RunStep(Steps); }

ProblemPoints apex_from_edges::Points() { return {P.Xs(), P.Ys(), P.Zs()}; }
