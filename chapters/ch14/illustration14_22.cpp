// Illustration 14.22: the equilateral triangle ABC whose bisector n from A
// is the plane's line of greatest slope to the frontal plane.  Then BC ⊥ n
// is a frontal line: B''C'' ⊥ n'' shows the side R undistorted, and the
// right triangle on R and A''B'' gives the depth y_B − y_A of B' and C'.
// Points in design units, scaled when drawn.
#include "chapters/ch14/ch14_18.h"
#include "chapters/ch14/frame.h"
#include "kit/drawing.h"
#include "kit/space.h"

#include <cmath>

namespace equilateral_triangle_on_bisector {
PointTable<PointCount> P;
}  // namespace equilateral_triangle_on_bisector
using namespace equilateral_triangle_on_bisector;

namespace {

// ------------------------------------------------------------------ givens
// The design y the given points' heights (up) and depths (down) are
// measured from, and the x they are laid out from.  The problem states its
// sizes in units of its own, drawn Unit design units each: A's height (A
// stands at x LeftX, its depth GroundY), and how far B'' and the end of n''
// stand right of A and up from GroundY.
constexpr double GroundY = 380;
constexpr double LeftX = 130;
constexpr double Unit = 1.4;
constexpr double AHeight = 100;
constexpr double BAcross = 130;
constexpr double BHeight = 180;
constexpr double NEndAcross = 50;
constexpr double NEndHeight = 230;
// How R is named: its arrow from B'' at LeaderAngle degrees, the leader's
// foot this share of the way to the arrow's tip, the leader up from the foot
// to its bend, and the line the name stands on from there back to its end;
// the name a little over that end.
constexpr double LeaderAngle = 80;
constexpr double LeaderFootShare = 0.2;
constexpr Pt LeaderBend = {70, -110};
constexpr Pt UnderlineEnd = {-70, -110};
constexpr Pt RNameOverUnderline = {5, -23};
// The heights of the names: letters of points, the lines' names n' and n'',
// indices (all Times italic).
constexpr double LetterHeight = 20;
constexpr double LineNameHeight = 22;
constexpr double IndexHeight = 15;
// The arrowhead's length at R's tip.
constexpr double RArrowLength = 12;
// The right-angle signs: their sides and dots.
constexpr double SignSide = 13;
constexpr double SignDot = 2;
// The link from M'' down to M' starts this far below M'', clear of its sign.
constexpr double LinkClearOfSign = 20;

const View plan(DesignUnits, P, Projection::Plan);    // X, Y: the horizontal view
const View front(DesignUnits, P, Projection::Front);  // X, Z: the frontal view

// R, the side of the triangle, true on B''C''; the slopes of n'' and A''B''.
double Side() { return Distance(front, B, C); }
double FrontSlopeN() { return front.Slope(A, NEnd); }
double FrontSlopeAB() { return front.Slope(A, B); }

// -------------------------------------------------------------- construction
// M'' the foot of B'' on n'', C'' B'' mirrored in M''; R = B''C''; K on the
// perpendicular to A''B'' at A'' at R from B'', so that A''K is the depth of
// M (and of B and C, BC being a frontal) below A.
void Construct() {
    P[A] = {LeftX, GroundY, GroundY - AHeight * Unit};
    front.Set(B, LeftX + BAcross * Unit, GroundY - BHeight * Unit);
    front.Set(NEnd, LeftX + NEndAcross * Unit, GroundY - NEndHeight * Unit);
    front.Meet(M, B, -1 / FrontSlopeN(), A, FrontSlopeN());
    front.Set(C, MirrorInPoint(front.Stored(B), front.Stored(M)));
    front.Midpoint(TickBM, B, M);
    front.Midpoint(TickMC, M, C);
    front.Set(RArrowTip, PointOnEllipse(front.Stored(B), Side(), Side(), LeaderAngle));
    front.Set(RLeaderFoot, PointAt(front.Stored(B), front.Stored(RArrowTip), LeaderFootShare));
    front.Set(K, LineMeetsCircle(front.Stored(B), Side(), front.Stored(A), -1 / FrontSlopeAB()).b);
    // The front view gives the depth last: M, B and C (BC a frontal) all
    // stand A''K deeper than A.
    const double depthOfBC = P[A].y + Distance(front, A, K);
    for (int p : {M, B, C}) P[p].y = depthOfBC;
}

// The right-angle signs: at M'' between BC and n'', its first side towards
// B'' or towards C''; at A'' between A''K and A''B''.
constexpr bool TowardsB = LargerX;
constexpr bool TowardsC = SmallerX;
RightAngleCorners SignAtM(bool side) {
    return SignCornersAt(front, M, {-1 / FrontSlopeN(), side}, {FrontSlopeN(), SmallerX}, SignSide);
}
RightAngleCorners SignAtA() {
    return SignCornersAt(front, A, {-1 / FrontSlopeAB(), LargerX}, {FrontSlopeAB(), LargerX}, SignSide);
}

constexpr Pen FirstLink = EmeraldPen;
constexpr Pen ThickArcPen = ThickPen(Olive);  // the arc R and B''K
constexpr Pen RedDepthPen = ThickPen(Red);    // A''K and the depth at A'
constexpr Brush FaceBrush = PaleLavenderBrush;
// The marks of points: rings of PointPen filled white.
constexpr Brush MarkFill = ColorBrush(White);

// clang-format off
const SetLine Page1Runs[] = {
    {460, 10, GivenBlue, {{RunFont::Body, 0, "Задача:"},
                          WithinBlanks(RunFont::Body, " Построить равносторонний тре-", 0, BlackText)}},
    {470, 30, BlackText, {{RunFont::Body, 0, "угольник"}, WithinBlanks(RunFont::Italic, " ABC", 0, GivenBlue),
                          {RunFont::Body, 1, ",  если"}, WithinBlanks(RunFont::Italic, " n", 0, GivenBlue),
                          WithinBlanks(RunFont::Body, " – биссектриса")}},
    {470, 50, BlackText, {{RunFont::Body, 0, "угла"}, WithinBlanks(RunFont::Italic, " A", 0, GivenBlue),
                          WithinBlanks(RunFont::Body, " является линией  наибольшего")}},
    {470, 70, BlackText, {{RunFont::Body, 0, "наклона плоскости треугольника"},
                          WithinBlanks(RunFont::Italic, " ABC", 0, GivenBlue)}},
    {470, 90, BlackText, {{RunFont::Body, 0, "к фронтальной плоскости  проекций  и"}}},
    {470, 110, GivenBlue, {{RunFont::Italic, 0, "y"}, {RunFont::SmallItalic, 1, "B", 10},
                           WithinBlanks(RunFont::Italic, " > y"), {RunFont::SmallItalic, 1, "A", 10},
                           {RunFont::Body, 1, ".", 0, BlackText}}},
};
// clang-format on
const PageDescription Page1 = ProblemPage(Page1Runs, {.rule = StatementRule(460, 135), .runStyle = Ch14Runs});
MORLIN_PAGE("14.22", Page1);

// clang-format off
const SetLine Page2Runs[] = {
    {470, 140, BlackText, {{RunFont::Body, 0, "Так  как"}, WithinBlanks(RunFont::Italic, " n"),
                           WithinBlanks(RunFont::Body, " –  биссектриса  угла"),
                           WithinBlanks(RunFont::Italic, " A"), {RunFont::Body, 1, ",  то"}}},
    {460, 160, BlackText, {{RunFont::Italic, 0, "BC"}, WithinBlanks(RunFont::SymbolBody, " ^"),
                           WithinBlanks(RunFont::Italic, " n"), {RunFont::Body, 1, ",  а  так как"},
                           WithinBlanks(RunFont::Italic, " n"),
                           WithinBlanks(RunFont::Body, " –  линия  наиболь-")}},
    {460, 180, BlackText, {{RunFont::Body, 0, "шего наклона треугольника к плоскости"}}},
    {460, 200, BlackText, {{RunFont::Body, 0, "проекций  П"}, {RunFont::Small, 1, "2", 10},
                           {RunFont::Body, 1, ",  то"}, WithinBlanks(RunFont::Italic, " BC"),
                           WithinBlanks(RunFont::Body, " –  фронталь.")}},
};
// clang-format on
const PageDescription Page2 = ProblemPage(Page2Runs, {.runStyle = Ch14Runs});
MORLIN_PAGE("14.22", Page2);

// clang-format off
const SetLine Page3Runs[] = {
    {460, 230, GivenBlue, {{RunFont::Body, 0, "1) "}, WithinBlanks(RunFont::Italic, "B''M''", 0, BlackText),
                           WithinBlanks(RunFont::SymbolBody, " ^", 0, BlackText),
                           WithinBlanks(RunFont::Italic, " n'',  |M''C''| = |B''M''|  =>", 0, BlackText)}},
    {630, 255, BlackText, {{RunFont::Italic, 0, "=>  |B''C''| = |BC|,"}}},
};
// clang-format on
const PageDescription Page3 = ProblemPage(Page3Runs, {.runStyle = Ch14Runs});
MORLIN_PAGE("14.22", Page3);

// clang-format off
const SetLine Page4Runs[] = {
    {460, 280, GivenBlue, {{RunFont::Body, 0, "2)"},
                           WithinBlanks(RunFont::Body, " в прямоугольном треугольнике  с  ги-", 0, BlackText)}},
    {480, 305, BlackText, {{RunFont::Body, 0, "потенузой"}, WithinBlanks(RunFont::Italic, " R = |BC| = |AB|"),
                           WithinBlanks(RunFont::Body, " и  катетом")}},
    {480, 330, BlackText, {{RunFont::Italic, 0, "A''B''"}, WithinBlanks(RunFont::Body, " второй катет равен"),
                           WithinBlanks(RunFont::Italic, " y"), {RunFont::SmallItalic, 1, "B", 10},
                           WithinBlanks(RunFont::Italic, " −  y"), {RunFont::SmallItalic, 1, "A", 10},
                           WithinBlanks(RunFont::Italic, " =>")}},
    {660, 357, BlackText, {{RunFont::Italic, 0, "=>  B'  =>  C'."}}},
};
// clang-format on
const PageDescription Page4 = ProblemPage(Page4Runs, {.runStyle = Ch14Runs});
MORLIN_PAGE("14.22", Page4);

// "y   − y" with the indices B and A, at a point plus a design offset: each
// index a little after and below its y, the second further on past the
// minus, which is wider than a hyphen.
constexpr double FirstIndexAfter = 8;
constexpr double SecondIndexAfter = 44;
constexpr double IndexDrop = 10;
void DepthLabel(const View& view, int point, Pt offset) {
    const double dx = offset.x, dy = offset.y;
    view.Labels(LetterHeight, Times, Italic, {{point, dx, dy, "y   − y"}});
    view.Labels(
        IndexHeight, Times, Italic,
        {{point, dx + FirstIndexAfter, dy + IndexDrop, "B"}, {point, dx + SecondIndexAfter, dy + IndexDrop, "A"}});
}

Pt DepthEnd() { return Pt{P[A].x, P[M].y}; }
// Where "y   − y" stands beside the depth A''K in the front view and beside
// the depth laid off from A' in the plan.
constexpr Pt DepthLabelInFront = {40, 30};
constexpr Pt DepthLabelInPlan = {8, 60};

// The equal-halves ticks on B''M'' and M''C'', each rising to the right
// TickHalf units either side of its point.
constexpr double TickHalf = 6;
void TicksOnFront() {
    Select(TickPen);
    front.Tick(TickBM, -TickHalf, TickHalf, TickHalf, -TickHalf);
    front.Tick(TickMC, -TickHalf, TickHalf, TickHalf, -TickHalf);
}

// n' named over A'M', at the x of the end of n'' and above M'.
void NLabel() { plan.Labels(LineNameHeight, Times, Italic, {{Pt{P[NEnd].x, P[M].y}, -40, -30, "n'"}}); }

const TableLabel GivenFrontNames[] = {{A, -25, -10, "A''"}, {B, 8, -10, "B''"}};
const TableLabel GivenPlanNames[] = {{A, -23, -10, "A'"}};
const TableLabel NameOfN[] = {{NEnd, -3, -22, "n''"}};
void Given() {
    Construct();
    SetCaption("    14.22  Равносторонний  треугольник");
    front.Line(SidePen, A, B);
    front.Line(BisectorPen, A, NEnd);
    TwoViewLink(FirstLink, front, plan, A);
    front.Dots(PointPen, MarkFill, {A, B});
    plan.Dots(PointPen, MarkFill, {A});
    SelectTextColour(BlackText);
    front.Labels(LetterHeight, Times, Italic, GivenFrontNames);
    plan.Labels(LetterHeight, Times, Italic, GivenPlanNames);
    front.Labels(LineNameHeight, Times, Italic, NameOfN);
    Text14_22Page1();
}

const TableLabel FrontalBCFrontNames[] = {{M, 10, -19, "M''"}};
// BC ⊥ n, a frontal: B''M'' perpendicular to n'' at M''.
void FrontalBC() {
    front.Line(SidePen, B, M);
    front.Dots(PointPen, MarkFill, {B, M});
    front.RightAngleSign(SignAtM(TowardsB), SignDot);
    front.Labels(LetterHeight, Times, Italic, FrontalBCFrontNames);
    Text14_22Page2();
    Text14_22Page3();
}

const TableLabel FrontOfCFrontNames[] = {{C, -29, -13, "C''"}};
// C'' as far beyond M'' as B'' is before it.
void FrontOfC() {
    front.Line(SidePen, M, C);
    front.Dots(PointPen, MarkFill, {C, M});
    TicksOnFront();
    front.Labels(LetterHeight, Times, Italic, FrontOfCFrontNames);
}

// A''C'', the triangle's front view closed.
void SideAC() {
    front.Line(SidePen, A, C);
    front.Dots(PointPen, MarkFill, {C, A});
}

// R = |B''C''|, the side in true size (BC is a frontal): the arc of radius
// R about B'' from C'', its radius drawn as an arrow named by a leader.
void TrueSide() {
    Select(ThickArcPen);
    front.Arc(front.Stored(B), Side(), Side(), front.Stored(C), front.Stored(RArrowTip), BoxCut::AtDesignSums);
    front.Line(ThinPen(Black), B, RArrowTip);
    Select(ColorBrush(Black));
    front.ArrowHead(front.Stored(RArrowTip), std::tan(Radians(LeaderAngle)), RArrowLength, View::BackTowardsSmallerX,
                    View::WholeHead);
    const Pt foot = front.Stored(RLeaderFoot), underlineEnd = foot + UnderlineEnd;
    front.Path(ThinPen(Black), {foot, foot + LeaderBend, underlineEnd});
    front.Dots(PointPen, MarkFill, {C});
    front.Labels(LetterHeight, Times, Italic,
                 {{underlineEnd, RNameOverUnderline.x, RNameOverUnderline.y, "R = |B''C''| = |BC|"}});
    Text14_22Page4();
}

// The right triangle on A''B'' with the hypotenuse R: its leg A''K is the
// depth y_B − y_A.
void RightTriangle() {
    front.RightAngleSign(SignAtA(), SignDot);
    front.Line(ThickArcPen, B, K);
    front.Line(RedDepthPen, A, K);
    front.Dots(PointPen, MarkFill, {B, A});
    DepthLabel(front, A, DepthLabelInFront);
}

// That depth laid off below A' in the plan.
void DepthOfMidpoint() {
    plan.Line(RedDepthPen, plan.Stored(A), DepthEnd());
    plan.Dots(PointPen, MarkFill, {A});
    DepthLabel(plan, A, DepthLabelInPlan);
}

const TableLabel PlansOfBCPlanNames[] = {{B, -4, 4, "B'"}, {C, -7, 4, "C'"}};
// B' and C' on their links at that depth.
void PlansOfBC() {
    TwoViewLink(ThickLinkPen, front, plan, C);
    TwoViewLink(ThickLinkPen, front, plan, B);
    plan.Line(SidePen, C, B);
    plan.Dots(PointPen, MarkFill, {C, B});
    front.Dots(PointPen, MarkFill, {B, C});
    plan.Labels(LetterHeight, Times, Italic, PlansOfBCPlanNames);
}

// The triangle's plan closed through A'.
void TrianglePlan() {
    plan.Path(SidePen, {C, A, B});
    plan.Dots(PointPen, MarkFill, {C, B, A});
}

const TableLabel PlanOfMPlanNames[] = {{M, -4, 4, "M'"}};
// M' on B'C' by its link (from below the sign at M''), and n' through A'
// and M'.
void PlanOfM() {
    LineBetweenViews(ThickLinkPen, front, Pt{P[M].x, P[M].z + LinkClearOfSign}, plan, plan.Stored(M));
    plan.Line(BisectorPen, A, M);
    plan.Dots(PointPen, MarkFill, {M});
    front.Dots(PointPen, MarkFill, {M});
    plan.Labels(LetterHeight, Times, Italic, PlanOfMPlanNames);
    NLabel();
}

// The triangle found, filled in both views, n, the depth, M's link, the
// marks and the signs drawn again over it.
void Triangle() {
    Select(SidePen);
    Select(FaceBrush);
    front.Polygon({A, B, C});
    plan.Polygon({A, B, C});
    plan.Line(BisectorPen, A, M);
    front.Line(BisectorPen, A, M);
    plan.Line(RedDepthPen, plan.Stored(A), DepthEnd());
    TwoViewLink(ThickLinkPen, front, plan, M);
    plan.Dots(PointPen, MarkFill, {C, B, A, M});
    front.Dots(PointPen, MarkFill, {C, B, A, M});
    front.RightAngleSign(SignAtM(TowardsC), SignDot);
    TicksOnFront();
    DepthLabel(plan, A, DepthLabelInPlan);
    NLabel();
}

const StepRoutine Steps[] = {Given,           FrontalBC, FrontOfC,     SideAC,  TrueSide, RightTriangle,
                             DepthOfMidpoint, PlansOfBC, TrianglePlan, PlanOfM, Triangle};

}  // namespace

equilateral_triangle_on_bisector::Findings equilateral_triangle_on_bisector::Found() { return {Side()}; }

void Text14_22Page1() { PrintPage(Page1); }
void Text14_22Page2() { PrintPage(Page2); }
void Text14_22Page3() { PrintPage(Page3); }
void Text14_22Page4() { PrintPage(Page4); }

void Illustration14_22() { RunStep(Steps); }
