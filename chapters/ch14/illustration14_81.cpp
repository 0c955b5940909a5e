// 14.81: the plane through A and B of two lateral edges that cuts the
// pyramid in an isosceles triangle ABC with base AC.  The sphere Φ of radius
// R = |AB| about B meets the third edge S1 in C; the edge and the sphere are
// seen in a new view on a plane parallel to the edge (axis X1), where the
// plane through the edge parallel to that plane cuts Φ in a circle.
//
// Each point of the table P: its x, y (the y of its plan) and z (that of its
// frontal view), in design units.  Points of X1, of the new view and of the
// copy of X1 (drawn at y 300 to the right of the plan) use x and y only.
#include "chapters/ch14/ch14_79.h"
#include "chapters/ch14/frame.h"

#include <cmath>

namespace {

using namespace isosceles_section_on_edges;

// ------------------------------------------------------------- givens
// The axis x (not drawn): heights are measured up from it, depths down; the
// x the drawing starts from; the design units of a unit of the construction.
// The base's corners and the apex S from the left corner, in units (x,
// depth, height down); A and B on the edges S-BaseLeft and S-BaseFront at
// shares of them from the base.
constexpr double AxisY = 200, LeftX = 140, Unit = 2.88;
constexpr Pt3 LeftFromAxis = {0, 25, 0}, LeftToRight = {80, 20, -5}, LeftToFront = {30, 70, 20};
constexpr double SFromLeftX = 45, SBehindRight = 4, SHeight = 60;
constexpr double AOnEdge = 0.65, BOnEdge = 0.45;
// The new axis X1 parallel to the edge S-BaseRight: its point 1 from B, its
// half length; its copy at CopyY from CopyStartX, the feet laid off CopyBack
// short of their distances on X1 (3 and the circle through it one unit
// further each).
constexpr double OneFromB = 125, X1Half = 150;
constexpr double CopyY = 300, CopyStartX = 500, CopyBack = 20, ThreeFurther = 1, SectionFurther = 1;
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan);
const View front(DesignUnits, P, Projection::Front);

// Measures the steps read off the table.
double TrueAB() { return Distance(plan, LegEnd, B); }  // R = |AB|, the sphere Φ about B
double PlanSlopeAB() { return plan.Slope(A, B); }      // A'B', the right triangle's leg
double SectionRadius() {
    return (P[ThreeNew].x - P[BNew].x) + SectionFurther;
}  // the circle in which the plane through the edge cuts the sphere

constexpr Pen TealSectionPen = ThickPen(Teal);
constexpr Pen CentrePen = DashDotPen(Black);
constexpr Pen FoundDotPen = ThinPen(Red);  // the points the construction finds

// --------------------------------------------------------------- pages
// clang-format off
const SetLine Page1Runs[] = {
    {460, 10, GivenBlue, {{RunFont::Body, 0, "Задача:"},
                          WithinBlanks(RunFont::Body, " Построить плоскость, пересека-", 0, BlackText)}},
    {470, 30, BlackText, {{RunFont::Body, 0, "ющую пирамиду  по  равнобедренному"}}},
    {470, 50, BlackText, {{RunFont::Body, 0, "треугольнику"}, WithinBlanks(RunFont::Italic, " ABC", 0, GivenBlue),
                          WithinBlanks(RunFont::Body, " с основанием"),
                          WithinBlanks(RunFont::Italic, " AC.", 0, GivenBlue)}},
};
// clang-format on
const PageDescription Page1 = ProblemPage(Page1Runs, {.rule = StatementRule(460, 77)});
MORLIN_PAGE("14.81", Page1);

// clang-format off
const SetLine Page2Runs[] = {
    {500, 80, BlackText, {{RunFont::Body, 0, "Сфера  Ф  радиуса"}, WithinBlanks(RunFont::Italic, " R"),
                          WithinBlanks(RunFont::Body, " с  центром  в")}},
    {470, 100, BlackText, {{RunFont::Body, 0, "точке"}, WithinBlanks(RunFont::Italic, " B"),
                           WithinBlanks(RunFont::Body, " пересекает рёбра пирамиды в")}},
    {470, 120, BlackText, {{RunFont::Body, 0, "точках"}, WithinBlanks(RunFont::Italic, " A"),
                           WithinBlanks(RunFont::Body, " и"),
                           WithinBlanks(RunFont::Italic, " C,  |AB|  =  |BC|.")}},
    {500, 140, BlackText, {{RunFont::Body, 0, "Решений – два."}}},
};
// clang-format on
const PageDescription Page2 = ProblemPage(Page2Runs);
MORLIN_PAGE("14.81", Page2);

// ------------------------------------------------------------- figures
// The foot of a point of the new view on the copy of X1.
Pt OnCopy(int i) { return {P[i].x, CopyY}; }

// ------------------------------------------------------ the points' names
// Each view's names of the points, in the groups the steps add them (the
// new view's points stand in the plan's table, barred).
constexpr TableLabel GivenFrontNames[] = {{S, -5, -24, "S''"}, {A, -20, -15, "A''"}, {B, 3, -3, "B''"}};
constexpr TableLabel GivenPlanNames[] = {{S, -20, -2, "S'"}};
constexpr TableLabel ABPlanNames[] = {{A, 6, -18, "A'"}, {B, 6, -4, "B'"}};
constexpr TableLabel X1Name[] = {{X1Start, 0, -26, "X"}};
constexpr TableLabel X1Index[] = {{X1Start, 13, -17, "1"}};
constexpr TableLabel FeetNumbers[] = {{One, -3, 4, "1"}, {Two, -3, 4, "2"}, {Three, -3, 4, "3"}, {Four, -3, 4, "4"}};
constexpr TableLabel FiveName[] = {{Five, -3, 4, "5"}};
constexpr TableLabel CPlanName[] = {{C, 7, 1, "C'"}};
constexpr TableLabel CFrontName[] = {{C, 6, -11, "C''"}};
// The new view's names, each under a bar NameBarLength long.
constexpr TableLabel BNewName = {BNew, -5, 6, "B''"}, SNewName = {SNew, -5, 6, "S''"}, CNewName = {CNew, 35, 10, "C''"};
constexpr double NameBarLength = 19;
// A foot on the copy of X1 is named at CopyFootName from it; the copy's
// name X1 at CopyAxisName and its index at CopyAxisIndex from its start.
constexpr Pt CopyFootName = {-3, -18}, CopyAxisName = {10, -22}, CopyAxisIndex = {23, -13};
// The axis x is drawn from AxisXStartX to AxisXOverhang past the base's
// right corner, and named at AxisXName from its start; the copy of X1 from
// CopyAxisStartX to the window's edge.
constexpr double AxisXStartX = 10, AxisXOverhang = 50, CopyAxisStartX = 460;
constexpr Pt AxisXName = {5, -21};
// The sphere's outlines Ф are named PhiLeft left of the circle, PhiAbove
// above its lowest point.
constexpr double PhiLeft = 5, PhiAbove = 52;
// The callout of R: from the midpoint of the true length to its bend and its
// foot, R written at RName from the midpoint; the callout of C̄ the same.
constexpr Pt RCalloutBend = {-30, 30}, RCalloutFoot = {-50, 30}, RName = {-45, 11};
constexpr Pt CCalloutBend = {30, 30}, CCalloutFoot = {55, 30};
// The equal-length strokes on the height difference and on the leg, the
// right-angle sign's side.
constexpr TickStroke HeightTick = {-5, -2, 5, 2}, LegTick = {-3, -5, 3, 5};
constexpr double SignSide = 11;
// The centre line of the new view's circles reaches CentreOverhang past the sphere.
constexpr double CentreOverhang = 10;

// The name of a foot on the copy of X1.
void NameOnCopy(int i, const char* text) {
    plan.Labels(16, Times, Regular, {{OnCopy(i), CopyFootName.x, CopyFootName.y, text}});
}

// --------------------------------------------------------- construction
// Every point from the givens, in the order the steps show them.
void Construct() {
    P[BaseLeft] = {LeftX + LeftFromAxis.x * Unit, AxisY + LeftFromAxis.y * Unit, AxisY + LeftFromAxis.z * Unit};
    P[BaseRight] = {P[BaseLeft].x + LeftToRight.x * Unit, P[BaseLeft].y + LeftToRight.y * Unit,
                    P[BaseLeft].z + LeftToRight.z * Unit};
    P[BaseFront] = {P[BaseLeft].x + LeftToFront.x * Unit, P[BaseLeft].y + LeftToFront.y * Unit,
                    P[BaseLeft].z + LeftToFront.z * Unit};
    P[S] = {P[BaseLeft].x + SFromLeftX * Unit, P[BaseRight].y + SBehindRight * Unit, P[BaseLeft].z - SHeight * Unit};
    P[A] = PointAt(P[BaseLeft], P[S], AOnEdge);
    P[B] = PointAt(P[BaseFront], P[S], BOnEdge);
    // The true length R of AB by the right triangle on A'B'.
    const double planSlopeAB = PlanSlopeAB();
    plan.Set(LegEnd, PointAlong(plan.Stored(A), -1 / planSlopeAB, P[B].z - P[A].z, SmallerX));
    // The sphere Φ about B, in the plan and in the frontal view.
    const double trueAB = TrueAB();
    // The axis X and the new axis X1 parallel to the edge's plan S'1'.
    const double planSlopeEdge = plan.Slope(S, BaseRight);
    plan.Set(One, PointAlong(plan.Stored(B), -1 / planSlopeEdge, OneFromB, LargerX));
    const Crossings x1StartAndEnd = PointsAlong(plan.Stored(One), planSlopeEdge, X1Half);
    plan.Set(X1Start, x1StartAndEnd.a);
    plan.Set(X1End, x1StartAndEnd.b);
    // The feet on X1 of B, of the edge's ends and of the sphere's point on it.
    plan.Meet(Four, BaseRight, -1 / planSlopeEdge, One, planSlopeEdge);
    plan.Meet(Two, S, -1 / planSlopeEdge, One, planSlopeEdge);
    plan.Set(SphereOnEdge, LineMeetsCircle(plan.Stored(B), trueAB, plan.Stored(BaseRight), planSlopeEdge).b);
    plan.Meet(Three, SphereOnEdge, -1 / planSlopeEdge, One, planSlopeEdge);
    // The four feet carried to the copy of X1; point 3 lands one unit further.
    plan.Set(CopyStart, CopyStartX, CopyY);
    const double footOne = Distance(plan, X1Start, One);
    const double footTwo = Distance(plan, X1Start, Two);
    const double footThree = Distance(plan, X1Start, Three);
    const double footFour = Distance(plan, X1Start, Four);
    P[BNew].x = P[CopyStart].x + footOne - CopyBack;
    P[SNew].x = P[CopyStart].x + footTwo - CopyBack;
    P[ThreeNew].x = P[CopyStart].x + footThree - CopyBack + ThreeFurther;
    P[FourCopy].x = P[CopyStart].x + footFour - CopyBack;
    // B̄ at B's height above X, and the sphere in the new view.
    P[BNew].y = P[ThreeNew].y = CopyY + (P[BaseRight].z - P[B].z);
    // The circle in which the plane through the edge parallel to the new plane
    // cuts the sphere.
    const double sectionRadius = SectionRadius();
    // S̄ and the edge's new view.
    P[SNew].y = CopyY + (P[BaseRight].z - P[S].z);
    // C̄ where the edge's new view meets the circle: two solutions.
    const double newSlopeEdge = Slope(OnCopy(FourCopy), plan.Stored(SNew));
    const Crossings cNewAndNewSecond = LineMeetsCircle(plan.Stored(BNew), sectionRadius, OnCopy(FourCopy),
                                                       newSlopeEdge);
    plan.Set(CNew, cNewAndNewSecond.a);
    plan.Set(CNewSecond, cNewAndNewSecond.b);
    // The first solution carried back to X1 (point 5) ...
    const double solutionOffset = (P[CNew].x - CopyStartX) + CopyBack;
    plan.Set(Five, LineMeetsCircle(plan.Stored(X1Start), solutionOffset, plan.Stored(One), planSlopeEdge).b);
    // ... to the plan and to the frontal view of the edge.
    plan.Meet(C, BaseRight, planSlopeEdge, Five, -1 / planSlopeEdge);
    const double frontSlopeEdge = front.Slope(S, BaseRight);
    front.PointAtX(C, S, frontSlopeEdge, P[C].x);
}

void Given() {
    SetCaption("    14.81  Построить  сечение  пирамиды");
    Construct();
    front.Path(EdgePen, {BaseLeft, BaseFront, BaseRight, S, BaseLeft});
    front.Line(EdgePen, S, BaseFront);
    plan.Path(EdgePen, {BaseLeft, BaseFront, BaseRight, BaseLeft});
    for (int i : {BaseLeft, BaseRight, BaseFront}) plan.Line(EdgePen, S, i);
    front.Line(DashedPen(Blue), BaseLeft, BaseRight);
    TwoViewLink(LinkPen, plan, front, S);
    front.Dots(MarkPen, NoBrush, {S});
    plan.Dots(MarkPen, NoBrush, {S});
    front.Dots(MarkPen, NoBrush, {A, B});
    SelectTextColour(BlackText);
    front.Labels(20, Times, Italic, GivenFrontNames);
    plan.Labels(20, Times, Italic, GivenPlanNames);
    Text14_81Page1();
}

void PlansOfAB() {
    TwoViewLink(LinkPen, plan, front, A);
    TwoViewLink(LinkPen, plan, front, B);
    front.Line(TealSectionPen, A, B);
    plan.Line(TealSectionPen, A, B);
    front.Dots(MarkPen, NoBrush, {A, B});
    plan.Dots(MarkPen, NoBrush, {A, B});
    plan.Labels(20, Times, Italic, ABPlanNames);
    Text14_81Page2();
}

// The difference of the heights of A and B in the frontal view.
void HeightDifference() {
    front.Line(ThickPen(Olive), front.Stored(B), Pt{P[A].x, P[B].z});
    front.Line(ThickPen(Purple), Pt{P[A].x, P[B].z}, front.Stored(A));
    front.Dots(MarkPen, NoBrush, {A, B});
}

// The true length R of AB by the right triangle on A'B'.
void TrueLengthAB() {
    const Pt leader = Midpoint(plan.Stored(LegEnd), plan.Stored(B));
    plan.Line(ThickPen(Purple), A, LegEnd);
    plan.Line(ThickPen(Red), LegEnd, B);
    Select(SignPen);
    Select(ColorBrush(Black));
    const TickStroke h = HeightTick, l = LegTick;
    const Pt heightMiddle = Midpoint(front.Stored(A), Pt{P[A].x, P[B].z});
    const Pt legMiddle = Midpoint(plan.Stored(A), plan.Stored(LegEnd));
    front.Tick(heightMiddle, h.dx1, h.dy1, h.dx2, h.dy2);
    plan.Tick(legMiddle, l.dx1, l.dy1, l.dx2, l.dy2);
    plan.RightAngleSign(
        SignOnRoots{plan.Stored(A), -1 / PlanSlopeAB(), PlanSlopeAB(), SignSide, {SmallerX, LargerX, LargerX}}, 2);
    plan.Path(SignPen, leader, {{0, 0}, RCalloutBend, RCalloutFoot});
    plan.Dots(MarkPen, ColorBrush(White), {A, B});
    plan.Labels(20, Times, Italic, {{leader, RName.x, RName.y, "R"}});
}

// The sphere Φ about B, in the plan and in the frontal view.
void SpherePlan() {
    Select(ThickPen(Red));
    plan.Circle(B, TrueAB());
    plan.Labels(20, Times, Regular, {{B, -TrueAB() - PhiLeft, TrueAB() - PhiAbove, "Ф'"}});
}

void SphereFront() {
    Select(ThickPen(Red));
    front.Circle(B, TrueAB());
    front.Labels(20, Times, Regular, {{B, -TrueAB() - PhiLeft, TrueAB() - PhiAbove, "Ф''"}});
}

// The axis X and the new axis X1 parallel to the edge's plan S'1'.
void NewAxisX1() {
    const Pt axisXStart = {AxisXStartX, P[BaseRight].z};
    front.Line(SignPen, axisXStart, Pt{P[BaseRight].x + AxisXOverhang, P[BaseRight].z});
    plan.Line(SignPen, X1Start, X1End);
    front.Labels(20, Times, Regular, {{axisXStart, AxisXName.x, AxisXName.y, "X"}});
    plan.Labels(20, Times, Regular, X1Name);
    plan.Labels(15, Times, Regular, X1Index);
}

// The feet on X1 of B, of the edge's ends and of the sphere's point on it.
void FeetOnX1() {
    plan.Line(LinkPen, B, One);
    plan.Line(LinkPen, BaseRight, Four);
    plan.Line(LinkPen, S, Two);
    plan.Line(LinkPen, SphereOnEdge, Three);
    plan.Dots(FoundDotPen, ColorBrush(Red), {One, Four, Two, Three}, 2);
    plan.Labels(16, Times, Regular, FeetNumbers);
}

// The four feet carried to the copy of X1; point 3 lands one unit further.
void FeetOnCopy() {
    const Pt copyStart = {CopyAxisStartX, CopyY};
    plan.Line(SignPen, copyStart, WindowEdge::Right);
    plan.Dots(FoundDotPen, ColorBrush(Red), {OnCopy(BNew), OnCopy(SNew), OnCopy(ThreeNew), OnCopy(FourCopy)}, 2);
    NameOnCopy(BNew, "1");
    NameOnCopy(SNew, "2");
    NameOnCopy(ThreeNew, "3");
    NameOnCopy(FourCopy, "4");
    plan.Labels(20, Times, Regular, {{copyStart, CopyAxisName.x, CopyAxisName.y, "X"}});
    plan.Labels(15, Times, Regular, {{copyStart, CopyAxisIndex.x, CopyAxisIndex.y, "1"}});
}

// B̄ at B's height above X, and the sphere in the new view.
void SphereOnNewView() {
    plan.Line(HeightPen, OnCopy(BNew), plan.Stored(BNew));
    front.Line(HeightPen, Pt{P[B].x, P[BaseRight].z}, front.Stored(B));
    Select(ThickPen(Red));
    plan.Circle(BNew, TrueAB());
    plan.Dots(FoundDotPen, ColorBrush(Red), {OnCopy(BNew)}, 2);
    front.Dots(MarkPen, ColorBrush(White), {B});
    plan.Dots(MarkPen, NoBrush, {BNew});
    plan.Labels(20, Times, Italic, {BNewName});
    plan.Labels(20, Times, Regular, {{BNew, -TrueAB() - PhiLeft, TrueAB() - PhiAbove, "Ф''"}});
    plan.LabelBar(BNew, BNewName.dx, BNewName.dx + NameBarLength, BNewName.dy);
    plan.LabelBar(BNew, -TrueAB() - PhiLeft, -TrueAB() + (NameBarLength - PhiLeft), TrueAB() - PhiAbove);
}

// The circle in which the plane through the edge parallel to the new plane
// cuts the sphere.
void SectionCircle() {
    Select(ThickPen(Red));
    plan.Circle(BNew, SectionRadius());
    plan.Line(CentrePen, Pt{P[BNew].x - TrueAB() - CentreOverhang, P[BNew].y},
              Pt{P[BNew].x + TrueAB() + CentreOverhang, P[BNew].y});
    plan.Line(LinkPen, OnCopy(ThreeNew), plan.Stored(ThreeNew));
    plan.Dots(FoundDotPen, ColorBrush(Red), {OnCopy(ThreeNew)}, 2);
}

// S̄ and the edge's new view.
void EdgeOnNewView() {
    plan.Line(HeightPen, OnCopy(SNew), plan.Stored(SNew));
    front.Line(HeightPen, front.Stored(S), Pt{P[S].x, P[BaseRight].z});
    plan.Line(EdgePen, OnCopy(FourCopy), plan.Stored(SNew));
    plan.Dots(FoundDotPen, ColorBrush(Red), {OnCopy(SNew), OnCopy(FourCopy)}, 2);
    plan.Dots(MarkPen, ColorBrush(White), {SNew});
    front.Dots(MarkPen, NoBrush, {S});
    plan.Labels(20, Times, Italic, {SNewName});
    plan.LabelBar(SNew, SNewName.dx, SNewName.dx + NameBarLength, SNewName.dy);
}

// C̄ where the edge's new view meets the circle: two solutions.
void VertexOnNewView() {
    plan.Path(SignPen, plan.Stored(CNew), {{0, 0}, CCalloutBend, CCalloutFoot});
    plan.LabelBar(CNew, CNewName.dx, CNewName.dx + NameBarLength, CNewName.dy);
    plan.Dots(FoundDotPen, ColorBrush(White), {CNew, CNewSecond});
    plan.Labels(20, Times, Italic, {CNewName});
}

// The first solution carried back to X1 (point 5) ...
void PointFiveOnCopy() {
    plan.Line(LinkPen, plan.Stored(CNew), OnCopy(CNew));
    plan.Dots(FoundDotPen, NoBrush, {CNew});
    plan.Dots(FoundDotPen, NoBrush, {OnCopy(CNew)});
    NameOnCopy(CNew, "5");
}

void PointFiveOnX1() {
    plan.Dots(FoundDotPen, NoBrush, {Five});
    plan.Labels(16, Times, Regular, FiveName);
}

// ... to the plan and to the frontal view of the edge.
void PlanOfC() {
    plan.Line(LinkPen, Five, C);
    plan.Dots(FoundDotPen, NoBrush, {Five});
    plan.Dots(MarkPen, NoBrush, {C});
    plan.Labels(20, Times, Italic, CPlanName);
}

void FrontOfC() {
    TwoViewLink(LinkPen, plan, front, C);
    plan.Dots(MarkPen, NoBrush, {C});
    front.Dots(MarkPen, NoBrush, {C});
    front.Labels(20, Times, Italic, CFrontName);
}

// The section ABC.
void Section() {
    front.Path(TealSectionPen, {A, C, B});
    plan.Path(TealSectionPen, {A, C, B});
    for (int i : {C, A, B}) {
        plan.Dots(MarkPen, NoBrush, {i});
        front.Dots(MarkPen, NoBrush, {i});
    }
}

// clang-format off
const StepRoutine Steps[] = {Given,  PlansOfAB,  HeightDifference,  TrueLengthAB,  SpherePlan,  SphereFront,  NewAxisX1,  FeetOnX1,  FeetOnCopy,
                             SphereOnNewView,  SectionCircle, EdgeOnNewView, VertexOnNewView, PointFiveOnCopy, PointFiveOnX1, PlanOfC, FrontOfC, Section};
// clang-format on

}  // namespace

void Text14_81Page1() { PrintPage(Page1); }

void Text14_81Page2() { PrintPage(Page2); }

void Illustration14_81() { RunStep(Steps); }

ProblemPoints isosceles_section_on_edges::Points() { return {P.Xs(), P.Ys(), P.Zs()}; }
