// Problem 14.5: the parallelogram ABCD on the given side AB whose plane is
// perpendicular to the plane Σ(h, f), whose side AD is parallel to the plane
// Ω(a, b) and whose vertex D lies in Σ.  The perpendicular p from A to Σ and
// AB span the parallelogram's plane Γ; m = Σ ∩ Γ by the two level planes
// through B; the plane Θ through A parallel to Ω (a1 ∥ a, b1 ∥ b) meets m
// in D; C follows from the parallel sides.  The points are the problem's
// own, in design units: a point's plan is (X, Y), its frontal view (X, Z).
#include "chapters/ch14/ch14_1.h"
#include "kit/drawing.h"
#include "kit/space.h"
#include "kit/fixed_on_screen.h"

namespace parallelogram_perpendicular_to_plane {
PointTable<PointCount> P;
}  // namespace parallelogram_perpendicular_to_plane
using namespace parallelogram_perpendicular_to_plane;

namespace {

// ------------------------------------------------------------------ givens
// The height of the axis X, the plan below it and the frontal view above;
// the given points by their x and their heights above and below the axis:
// Σ's corner and the ends of h and f, Ω's corner and the ends of b and a,
// the side AB.
constexpr double AxisY = 220;
struct AxisGiven {
    Point point;
    double x, above, below;
};
constexpr AxisGiven Givens[] = {
    {SigmaCorner, 117, 85, 110}, {LineHEnd, 22, 85, 170},   {LineFEnd, 47, 180, 110}, {OmegaCorner, 310, 95, 180},
    {LineBEnd, 295, 155, 130},   {LineAEnd, 390, 168, 180}, {A, 240, 155, 190},       {B, 290, 85, 110},
};

// The two views of the problem's points: the plan (X, Y) and the frontal
// view (X, Z).
const View plan(DesignUnits, P, Projection::Plan);
const View front(DesignUnits, P, Projection::Front);

// The point of the axis X at x.
Pt OnAxis(double x) { return {x, AxisY}; }

// -------------------------------------------------------------- construction
// p from A perpendicular to h' and f'' up to the axis; the frontal and the
// horizontal level planes through B cut p in FrontalOnP and HorizontalOnP,
// and Γ's frontal and horizontal through B meet f in 1 and h in 2; m = 12 up
// to the axis; Θ through A: a1 ∥ a, b1 ∥ b up to the axis; the frontally
// projecting plane through m cuts a1 in 3 and b1 in 4; D = 34 ∩ m; C from
// the parallels to AB through D and to AD through B.
void Construct() {
    for (const AxisGiven& g : Givens) P[g.point] = {g.x, AxisY + g.below, AxisY - g.above};
    const double planSlopeH = plan.Slope(SigmaCorner, LineHEnd), frontSlopeF = front.Slope(SigmaCorner, LineFEnd);
    const double frontSlopeA = front.Slope(OmegaCorner, LineAEnd), frontSlopeB = front.Slope(OmegaCorner, LineBEnd);
    const double planSlopeB = plan.Slope(OmegaCorner, LineBEnd);
    plan.Set(PPlanOnAxis, Meet(plan.Stored(A), -1 / planSlopeH, OnAxis(0), 0));
    front.Set(PFrontOnAxis, Meet(front.Stored(A), -1 / frontSlopeF, OnAxis(0), 0));
    plan.Set(FrontalOnP, Meet(plan.Stored(A), -1 / planSlopeH, plan.Stored(B), 0));
    front.PointAtX(FrontalOnP, A, -1 / frontSlopeF, P[FrontalOnP].x);
    front.Set(One, Meet(front.Stored(B), front.Slope(B, FrontalOnP), front.Stored(SigmaCorner), frontSlopeF));
    P[One].y = P[SigmaCorner].y;
    front.Set(HorizontalOnP, Meet(front.Stored(A), -1 / frontSlopeF, front.Stored(B), 0));
    plan.PointAtX(HorizontalOnP, A, -1 / planSlopeH, P[HorizontalOnP].x);
    plan.Set(Two, Meet(plan.Stored(B), plan.Slope(B, HorizontalOnP), plan.Stored(SigmaCorner), planSlopeH));
    P[Two].z = P[SigmaCorner].z;
    const double frontSlopeM = front.Slope(One, Two), planSlopeM = plan.Slope(One, Two);
    front.Set(MFrontOnAxis, OnAxis(Meet(front.Stored(One), frontSlopeM, OnAxis(0), 0).x));
    plan.Set(MPlanOnAxis, OnAxis(Meet(plan.Stored(One), planSlopeM, OnAxis(0), 0).x));
    const double a1X = Meet(front.Stored(A), frontSlopeA, OnAxis(0), 0).x;
    const double b1X = Meet(front.Stored(A), frontSlopeB, OnAxis(0), 0).x;
    P[A1End] = {a1X, P[A].y, AxisY};
    P[B1End] = FromProjection(PointAtX(plan.Stored(A), planSlopeB, b1X), Projection::Plan, AxisY);
    front.Set(Three, Meet(front.Stored(A), frontSlopeA, front.Stored(One), frontSlopeM));
    front.Set(Four, Meet(front.Stored(A), frontSlopeB, front.Stored(One), frontSlopeM));
    P[Three].y = P[A].y;
    plan.PointAtX(Four, A, planSlopeB, P[Four].x);
    plan.Set(D, Meet(plan.Stored(Four), plan.Slope(Three, Four), plan.Stored(One), planSlopeM));
    front.PointAtX(D, One, frontSlopeM, P[D].x);
    plan.Set(C, Meet(plan.Stored(D), plan.Slope(A, B), plan.Stored(B), plan.Slope(A, D)));
    P[C].z = Meet(front.Stored(D), front.Slope(A, B), front.Stored(B), front.Slope(A, D)).y;
}

// ------------------------------------------------------------------ pages

const TextLine Page1Heading[] = {{430, 50, "Задача:"}};
// clang-format off
const SetLine Page1Lines[] = {
    {497, 50, BlackText, {{RunFont::Body, 0, "Построить  параллелограмм"},
                          WithinBlanks(RunFont::Italic, " ABCD,", 0, GivenBlue)}},
    {435, 73, BlackText, {{RunFont::Body, 0, "плоскость которого перпендикулярна плос-"}}},
    {435, 96, BlackText, {{RunFont::Body, 0, "кости"}, WithinBlanks(RunFont::Symbol, " S (", -4, GivenBlue),
                          {RunFont::Italic, 1, "h, f", -1, GivenBlue}, {RunFont::Body, 1, ")", 0, GivenBlue},
                          {RunFont::Body, 1, ", сторона"}, WithinBlanks(RunFont::Italic, " AD", 0, GivenBlue),
                          WithinBlanks(RunFont::Body, " параллельна")}},
    {435, 119, BlackText, {{RunFont::Body, 0, "плоскости"}, WithinBlanks(RunFont::Symbol, " W (", -3, GivenBlue),
                           {RunFont::Italic, 1, "a, b", -1, GivenBlue}, {RunFont::Body, 1, ")", 0, GivenBlue},
                           {RunFont::Body, 1, ", а"}, WithinBlanks(RunFont::Italic, " D", 0, GivenBlue),
                           WithinBlanks(RunFont::Symbol, " О S.", -3, GivenBlue)}},
};
// clang-format on
constexpr RunStyle Page1Runs = {.sign = 24, .space = RunSpace::OneBlank};
const PageDescription Page1 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText,
                               .heading = Page1Heading,
                               .headingColour = GivenBlue,
                               .rule = StatementRule(432, 144),
                               .runStyle = Page1Runs,
                               .setLines = Page1Lines};
MORLIN_PAGE("14.5", Page1);

// clang-format off
const SetLine Page2Lines[] = {
    {455, 151, BlackText, {{RunFont::Body, 0, "Опустив перпендикуляр"}, WithinBlanks(RunFont::Italic, " p", -1),
                           WithinBlanks(RunFont::Body, " из точки A на")}},
    {435, 174, BlackText, {{RunFont::Body, 0, "плоскость"}, WithinBlanks(RunFont::Symbol, " S", -3),
                           {RunFont::Body, 1, ", получим плоскость параллело-"}}},
    {435, 197, BlackText, {{RunFont::Body, 0, "грамма"}, WithinBlanks(RunFont::Symbol, " G", -3),
                           {RunFont::Body, 1, "("}, {RunFont::Italic, 1, "p", -1}, {RunFont::Body, 1, ", AB)."}}},
    {455, 220, BlackText, {{RunFont::Body, 0, "Найдём линию пересечения"},
                           WithinBlanks(RunFont::Italic, " m =", -1),
                           WithinBlanks(RunFont::Symbol, " S З G", -3)}},
    {435, 246, BlackText, {{RunFont::Body, 0, "(с помощью двух вспомогательных плос-"}}},
    {435, 269, BlackText, {{RunFont::Body, 0, "костей уровня — фронтальной и горизон-"}}},
    {435, 292, BlackText, {{RunFont::Body, 0, "тальной, проходящих через точку B)."}}},
    {455, 315, BlackText, {{RunFont::Body, 0, "Построим плоскость"},
                           WithinBlanks(RunFont::Symbol, " Q :  Q || W", -3), {RunFont::Body, 1, ", A"},
                           WithinBlanks(RunFont::Symbol, " О Q,", -3)}},
    {435, 338, BlackText, {{RunFont::Body, 0, "тогда получим искомую точку D ="},
                           WithinBlanks(RunFont::Italic, " m"), WithinBlanks(RunFont::Symbol, " З Q.", -3)}},
    {455, 361, BlackText, {{RunFont::Body, 0, "Вершину C найдём из параллельности"}}},
    {435, 384, BlackText, {{RunFont::Body, 0, "сторон параллелограмма."}}},
};
// clang-format on
constexpr RunStyle Page2Runs = {.sign = 23, .italic = 22, .space = RunSpace::OneBlank};
const PageDescription Page2 = ProblemPage(Page2Lines, {.height = PageBody, .runStyle = Page2Runs});
MORLIN_PAGE("14.5", Page2);

// ------------------------------------------------------------------ steps
// The frontal level plane's trace through B', in the pen in force: it ends
// short of f''s end by a length fixed on the screen (MovedOnScreen).
void TraceThroughB() { LineBetweenViews(plan, plan.Stored(B), MovedOnScreen(plan, {-30, 0}), plan.Stored(LineFEnd)); }
// p' perpendicular to h', p'' perpendicular to f''.
void LinesP() {
    plan.Line(A, PPlanOnAxis);
    front.Line(A, PFrontOnAxis);
}
// The labels of the points, in the order the steps set them.
const LabelInView GivenNames[] = {
    {&plan, {A, 10, -8, "A'"}},           {&front, {A, 10, -15, "A''"}},       {&plan, {B, 2, -25, "B'"}},
    {&front, {B, -2, 4, "B''"}},          {&plan, {LineFEnd, -12, -25, "f'"}}, {&front, {LineFEnd, 13, -13, "f''"}},
    {&plan, {LineHEnd, 0, 3, "h'"}},      {&front, {LineHEnd, 0, 3, "h''"}},   {&plan, {LineAEnd, -15, 3, "a'"}},
    {&front, {LineAEnd, -30, -3, "a''"}}, {&plan, {LineBEnd, 15, 0, "b'"}},    {&front, {LineBEnd, 12, -5, "b''"}}};
const LabelInView PNames[] = {{&plan, {A, -10, -45, "p'"}}, {&front, {A, -45, 5, "p''"}}};
const LabelInView MNames[] = {{&plan, {One, 60, -25, "m'"}}, {&front, {One, 65, 15, "m''"}}};
const LabelInView ThetaNames[] = {{&front, {A1End, 28, -30, "a''"}},
                                  {&plan, {A1End, 5, 1, "a'"}},
                                  {&front, {B1End, 5, -25, "b''"}},
                                  {&plan, {B1End, 5, -10, "b'"}}};
const LabelInView ThetaIndices[] = {{&front, {A1End, 38, -20, "1"}},
                                    {&plan, {A1End, 15, 11, "1"}},
                                    {&front, {B1End, 15, -15, "1"}},
                                    {&plan, {B1End, 15, 0, "1"}}};
const LabelInView CNames[] = {{&plan, {C, -5, -20, "C'"}}, {&front, {C, -25, 0, "C''"}}};

void LabelsOfPlaneAndPointA() {
    SelectTextColour(BlackText);
    LabelsInViews(20, Times, Italic, GivenNames);
}
// The given data: the axis, h, f, a, b and the side AB; it leaves ThickPen(DarkBlue)
// selected.
void GivenLinesAndSideAB() {
    plan.ProjectionAxis(AxisY, 400);
    front.Path(ThinPen(DarkBlue), {LineHEnd, SigmaCorner, LineFEnd});
    plan.Path(ThinPen(DarkBlue), {LineHEnd, SigmaCorner, LineFEnd});
    front.Path(ThinPen(DarkBlue), {LineBEnd, OmegaCorner, LineAEnd});
    plan.Path(ThinPen(DarkBlue), {LineBEnd, OmegaCorner, LineAEnd});
    front.Line(ThickPen(DarkBlue), A, B);
    plan.Line(ThickPen(DarkBlue), A, B);
}

void Given() {
    Construct();
    SetCaption("    14.5  Построить  параллелограмм");
    GivenLinesAndSideAB();
    LabelsOfPlaneAndPointA();
    Text14_5Page1();
}

// The perpendicular p from A to Σ.
void PerpendicularP() {
    Select(ThinPen(Red));
    LinesP();
    SelectTextColour(RedText);
    LabelsInViews(21, Times, Italic, PNames);
    Text14_5Page2();
}

// The frontal level plane through B: its trace through B' meets p' in the
// plan of the point of p on Γ's frontal through B.
void FrontalLevelPlane() {
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    TraceThroughB();
    front.Line(SigmaCorner, LineFEnd);
    plan.Dots({FrontalOnP, B});
}

void LinkOfFrontalPoint() {
    TwoViewLink(ThinPen(Green), plan, front, FrontalOnP);
    front.Dots(ThinPen(Red), ColorBrush(Red), {FrontalOnP, B});
}

// Point 1: where that frontal of Γ, from B'' through p's point, meets f''.
const LabelInView PointOneFrontNames[] = {{&front, {One, -25, -5, "1''"}}};
const LabelInView PointOnePlanNames[] = {{&plan, {One, -5, 5, "1'"}}};
const LabelInView PointTwoPlanNames[] = {{&plan, {Two, 0, 7, "2'"}}};
const LabelInView PointTwoFrontNames[] = {{&front, {Two, 10, -17, "2''"}}};
const LabelInView PointsThreeFourFrontNames[] = {{&front, {Three, -4, -20, "3''"}}, {&front, {Four, 5, -17, "4''"}}};
const LabelInView PointsThreeFourPlanNames[] = {{&plan, {Three, -8, 5, "3'"}}, {&plan, {Four, 5, -17, "4'"}}};
const LabelInView PointDPlanNames[] = {{&plan, {D, -25, -18, "D'"}}};
const LabelInView SideADFrontNames[] = {{&front, {D, 0, -23, "D''"}}};

void PointOneFront() {
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    front.Line(ThinPen(Red), B, One);
    front.Dots({One});
    SelectTextColour(RedText);
    LabelsInViews(16, Times, Regular, PointOneFrontNames);
}

void PointOnePlan() {
    TwoViewLink(ThinPen(Green), front, plan, One);
    plan.Dot(One, Red);
    SelectTextColour(RedText);
    LabelsInViews(16, Times, Regular, PointOnePlanNames);
}

void FrontalLinkWiped() {
    plan.Dots(ThinPen(White), ColorBrush(White), {FrontalOnP, B});
    front.Dots(ThinPen(White), ColorBrush(White), {FrontalOnP, B});
    TwoViewLink(plan, front, FrontalOnP);
    front.Line(B, One);
    TwoViewLink(front, plan, One);
    TraceThroughB();
    front.Line(SigmaCorner, LineFEnd);
    GivenLinesAndSideAB();
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    LinesP();
    front.Dots(ThinPen(Red), ColorBrush(Red), {One});
    plan.Dots(ThinPen(Red), ColorBrush(Red), {One});
}

// The horizontal level plane through B: its trace through B'' meets p'' in
// the frontal view of the point of p on Γ's horizontal through B.
void HorizontalLevelPlane() {
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    front.Line(ThinPen(Red), B, LineHEnd);
    front.Dots({HorizontalOnP, B});
}

void LinkOfHorizontalPoint() {
    plan.Line(ThinPen(Red), SigmaCorner, LineHEnd);
    TwoViewLink(ThinPen(Green), plan, front, HorizontalOnP);
    plan.Dots(ThinPen(Red), ColorBrush(Red), {HorizontalOnP, B});
}

// Point 2: where that horizontal of Γ, from B' through p's point, meets h';
// its mark a unit below it.
void PointTwoPlan() {
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    plan.Line(ThinPen(Red), SigmaCorner, Two);
    plan.Line(ThinPen(Red), B, HorizontalOnP);
    plan.Dots({plan.Stored(Two) + Pt{0, 1}});
    SelectTextColour(RedText);
    LabelsInViews(16, Times, Regular, PointTwoPlanNames);
}

void PointTwoFront() {
    TwoViewLink(ThinPen(Green), plan, front, Two);
    front.Dot(Two, Red);
    SelectTextColour(RedText);
    LabelsInViews(16, Times, Regular, PointTwoFrontNames);
}

void HorizontalLinkWiped() {
    plan.Dots(ThinPen(White), ColorBrush(White), {HorizontalOnP, B});
    front.Dots(ThinPen(White), ColorBrush(White), {HorizontalOnP, B});
    front.Line(B, SigmaCorner);
    TwoViewLink(plan, front, HorizontalOnP);
    TwoViewLink(plan, front, Two);
    plan.Line(SigmaCorner, Two);
    plan.Line(B, HorizontalOnP);
    GivenLinesAndSideAB();
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    LinesP();
    plan.Dots(ThinPen(Red), ColorBrush(Red), {Two});
    front.Dots(ThinPen(Red), ColorBrush(Red), {Two});
}

// m through 1 and 2, up to the axis.
void LineM() {
    front.Line(ThinPen(Red), front.Stored(One), front.Stored(MFrontOnAxis));
    plan.Line(ThinPen(Red), plan.Stored(One), plan.Stored(MPlanOnAxis));
    SelectTextColour(RedText);
    LabelsInViews(21, Times, Italic, MNames);
}

// Θ through A: a1 parallel to a, b1 parallel to b.
void PlaneTheta() {
    front.Line(ThinPen(Magenta), front.Stored(A), front.Stored(A1End));
    front.Line(ThinPen(Magenta), front.Stored(A), front.Stored(B1End));
    plan.Line(ThinPen(Magenta), plan.Stored(A), plan.Stored(A1End));
    plan.Line(ThinPen(Magenta), plan.Stored(A), plan.Stored(B1End));
    SelectTextColour(MagentaText);
    LabelsInViews(21, Times, Italic, ThetaNames);
    LabelsInViews(14, Times, Regular, ThetaIndices);
}

// Points 3 and 4: the frontally projecting plane through m cuts a1 and b1;
// the mark of 3'' a unit off its point.
void PointsThreeFourFront() {
    front.Dots(ThinPen(Magenta), ColorBrush(Magenta), {front.Stored(Three) + Pt{1, 1}});
    front.Dots(ThinPen(Magenta), ColorBrush(Magenta), {Four});
    SelectTextColour(MagentaText);
    LabelsInViews(16, Times, Regular, PointsThreeFourFrontNames);
}

void PointsThreeFourPlan() {
    TwoViewLink(ThinPen(Green), front, plan, Three);
    TwoViewLink(ThinPen(Green), front, plan, Four);
    plan.Dots(ThinPen(Magenta), ColorBrush(Magenta), {Three, Four});
    SelectTextColour(MagentaText);
    LabelsInViews(16, Times, Regular, PointsThreeFourPlanNames);
}

// D = m ∩ Θ: where 3'4' meets m'.
void PointDPlan() {
    plan.Line(ThinPen(Magenta), Four, D);
    plan.Dot(D, DarkBlue);
    SelectTextColour(BlackText);
    LabelsInViews(20, Times, Italic, PointDPlanNames);
}

void SideADPlan() { plan.Line(ThickPen(DarkBlue), A, D); }

void SideADFront() {
    TwoViewLink(ThinPen(Green), plan, front, D);
    front.Line(ThickPen(DarkBlue), A, D);
    Select(ColorBrush(DarkBlue));
    front.Dots({D});
    SelectTextColour(BlackText);
    LabelsInViews(20, Times, Italic, SideADFrontNames);
}

void LinksWiped() {
    TwoViewLink(ThinPen(White), front, plan, Three);
    TwoViewLink(ThinPen(White), front, plan, Four);
    TwoViewLink(ThinPen(White), plan, front, D);
    GivenLinesAndSideAB();
}

// C: the parallels to AB through D and to AD through B.
void VertexC() {
    plan.Line(ThickPen(DarkBlue), B, C);
    plan.Line(ThickPen(DarkBlue), D, C);
    front.Line(ThickPen(DarkBlue), B, C);
    front.Line(ThickPen(DarkBlue), D, C);
    SelectTextColour(BlackText);
    LabelsInViews(20, Times, Italic, CNames);
}

// The result: both projections of ABCD filled.
void Result() {
    ClearUpToPage(400, 0);
    Select(ThickPen(DarkBlue));
    Select(CreamBrush);
    plan.Polygon({A, D, C, B});
    front.Polygon({A, D, C, B});
    GivenLinesAndSideAB();
    LabelsOfPlaneAndPointA();
    LabelsInViews(20, Times, Italic, CNames);
    LabelsInViews(20, Times, Italic, PointDPlanNames);
    LabelsInViews(20, Times, Italic, SideADFrontNames);
}

// clang-format off
const StepRoutine Steps[] = {Given,  PerpendicularP,  FrontalLevelPlane,  LinkOfFrontalPoint,  PointOneFront,  PointOnePlan,  FrontalLinkWiped,  HorizontalLevelPlane,
                             LinkOfHorizontalPoint,  PointTwoPlan,  PointTwoFront, HorizontalLinkWiped, LineM, PlaneTheta, PointsThreeFourFront, PointsThreeFourPlan,
                             PointDPlan, SideADPlan, SideADFront, LinksWiped, VertexC, Result};
// clang-format on

}  // namespace

void Text14_5Page1() { PrintPage(Page1); }

// Black although the step before drew its labels in red.
void Text14_5Page2() {
    if (TextHidden) return;
    SelectTextColour(BlackText);
    PrintPage(Page2);
}

void Illustration14_5() { RunStep(Steps); }
