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
const View h(DesignUnits, P, Projection::Plan);
const View f(DesignUnits, P, Projection::Front);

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
    const double planSlopeH = h.Slope(SigmaCorner, LineHEnd), frontSlopeF = f.Slope(SigmaCorner, LineFEnd);
    const double frontSlopeA = f.Slope(OmegaCorner, LineAEnd), frontSlopeB = f.Slope(OmegaCorner, LineBEnd);
    const double planSlopeB = h.Slope(OmegaCorner, LineBEnd);
    h.Set(PPlanOnAxis, Meet(h.Stored(A), -1 / planSlopeH, OnAxis(0), 0));
    f.Set(PFrontOnAxis, Meet(f.Stored(A), -1 / frontSlopeF, OnAxis(0), 0));
    h.Set(FrontalOnP, Meet(h.Stored(A), -1 / planSlopeH, h.Stored(B), 0));
    f.PointAtX(FrontalOnP, A, -1 / frontSlopeF, P[FrontalOnP].x);
    f.Set(One, Meet(f.Stored(B), f.Slope(B, FrontalOnP), f.Stored(SigmaCorner), frontSlopeF));
    P[One].y = P[SigmaCorner].y;
    f.Set(HorizontalOnP, Meet(f.Stored(A), -1 / frontSlopeF, f.Stored(B), 0));
    h.PointAtX(HorizontalOnP, A, -1 / planSlopeH, P[HorizontalOnP].x);
    h.Set(Two, Meet(h.Stored(B), h.Slope(B, HorizontalOnP), h.Stored(SigmaCorner), planSlopeH));
    P[Two].z = P[SigmaCorner].z;
    const double frontSlopeM = f.Slope(One, Two), planSlopeM = h.Slope(One, Two);
    f.Set(MFrontOnAxis, OnAxis(Meet(f.Stored(One), frontSlopeM, OnAxis(0), 0).x));
    h.Set(MPlanOnAxis, OnAxis(Meet(h.Stored(One), planSlopeM, OnAxis(0), 0).x));
    const double a1X = Meet(f.Stored(A), frontSlopeA, OnAxis(0), 0).x;
    const double b1X = Meet(f.Stored(A), frontSlopeB, OnAxis(0), 0).x;
    P[A1End] = {a1X, P[A].y, AxisY};
    P[B1End] = {b1X, (b1X - P[A].x) * planSlopeB + P[A].y, AxisY};
    f.Set(Three, Meet(f.Stored(A), frontSlopeA, f.Stored(One), frontSlopeM));
    f.Set(Four, Meet(f.Stored(A), frontSlopeB, f.Stored(One), frontSlopeM));
    P[Three].y = P[A].y;
    h.PointAtX(Four, A, planSlopeB, P[Four].x);
    h.Set(D, Meet(h.Stored(Four), h.Slope(Three, Four), h.Stored(One), planSlopeM));
    f.PointAtX(D, One, frontSlopeM, P[D].x);
    h.Set(C, Meet(h.Stored(D), h.Slope(A, B), h.Stored(B), h.Slope(A, D)));
    P[C].z = Meet(f.Stored(D), f.Slope(A, B), f.Stored(B), f.Slope(A, D)).y;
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
// 30 pixels short of f''s end on the screen.
void TraceThroughB() { LineBetweenViews(h, h.Stored(B), MovedOnScreen(h, {-30, 0}), h.Stored(LineFEnd)); }
// p' perpendicular to h', p'' perpendicular to f''.
void LinesP() {
    h.Line(A, PPlanOnAxis);
    f.Line(A, PFrontOnAxis);
}
void LabelsOfPlaneAndPointA(const char* b1, const char* b2) {
    SelectTextColour(BlackText);
    h.Labels(20, Times, Italic,
             {{h.Stored(A), 10, -8, "A'"},
              {f.Stored(A), 10, -15, "A''"},
              {h.Stored(B), 2, -25, b1},
              {f.Stored(B), -2, 4, b2},
              {h.Stored(LineFEnd), -12, -25, "f'"},
              {f.Stored(LineFEnd), 13, -13, "f''"},
              {h.Stored(LineHEnd), 0, 3, "h'"},
              {f.Stored(LineHEnd), 0, 3, "h''"},
              {h.Stored(LineAEnd), -15, 3, "a'"},
              {f.Stored(LineAEnd), -30, -3, "a''"},
              {h.Stored(LineBEnd), 15, 0, "b'"},
              {f.Stored(LineBEnd), 12, -5, "b''"}});
}
// The given data: the axis, h, f, a, b and the side AB; it leaves ThickPen(DarkBlue)
// selected.
void GivenLinesAndSideAB() {
    h.ProjectionAxis(AxisY, 400);
    f.Path(ThinPen(DarkBlue), {LineHEnd, SigmaCorner, LineFEnd});
    h.Path(ThinPen(DarkBlue), {LineHEnd, SigmaCorner, LineFEnd});
    f.Path(ThinPen(DarkBlue), {LineBEnd, OmegaCorner, LineAEnd});
    h.Path(ThinPen(DarkBlue), {LineBEnd, OmegaCorner, LineAEnd});
    f.Line(ThickPen(DarkBlue), A, B);
    h.Line(ThickPen(DarkBlue), A, B);
}

void Given() {
    Construct();
    SetCaption("    14.5  Построить  параллелограмм");
    GivenLinesAndSideAB();
    LabelsOfPlaneAndPointA("B'", "B''");
    Text14_5Page1();
}

// The perpendicular p from A to Σ.
void PerpendicularP() {
    Select(ThinPen(Red));
    LinesP();
    SelectTextColour(RedText);
    h.Labels(21, Times, Italic, {{h.Stored(A), -10, -45, "p'"}, {f.Stored(A), -45, 5, "p''"}});
    Text14_5Page2();
}

// The frontal level plane through B: its trace through B' meets p' in the
// plan of the point of p on Γ's frontal through B.
void FrontalLevelPlane() {
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    TraceThroughB();
    f.Line(SigmaCorner, LineFEnd);
    h.Dots({FrontalOnP, B});
}

void LinkOfFrontalPoint() {
    TwoViewLink(ThinPen(Green), h, f, FrontalOnP);
    f.Dots(ThinPen(Red), ColorBrush(Red), {FrontalOnP, B});
}

// Point 1: where that frontal of Γ, from B'' through p's point, meets f''.
// The labels of the points, in the order the steps set them.
const LabelInView PointOneFrontNames[] = {{&f, {One, -25, -5, "1''"}}};
const LabelInView PointOnePlanNames[] = {{&h, {One, -5, 5, "1'"}}};
const LabelInView PointTwoPlanNames[] = {{&h, {Two, 0, 7, "2'"}}};
const LabelInView PointTwoFrontNames[] = {{&f, {Two, 10, -17, "2''"}}};
const LabelInView PointsThreeFourFrontNames[] = {{&f, {Three, -4, -20, "3''"}}, {&f, {Four, 5, -17, "4''"}}};
const LabelInView PointsThreeFourPlanNames[] = {{&h, {Three, -8, 5, "3'"}}, {&h, {Four, 5, -17, "4'"}}};
const LabelInView PointDPlanNames[] = {{&h, {D, -25, -18, "D'"}}};
const LabelInView SideADFrontNames[] = {{&f, {D, 0, -23, "D''"}}};

void PointOneFront() {
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    f.Line(ThinPen(Red), B, One);
    f.Dots({One});
    SelectTextColour(RedText);
    LabelsInViews(16, Times, Regular, PointOneFrontNames);
}

void PointOnePlan() {
    TwoViewLink(ThinPen(Green), f, h, One);
    h.Dot(One, Red);
    SelectTextColour(RedText);
    LabelsInViews(16, Times, Regular, PointOnePlanNames);
}

void FrontalLinkWiped() {
    h.Dots(ThinPen(White), ColorBrush(White), {h.Stored(FrontalOnP), f.Stored(FrontalOnP), h.Stored(B), f.Stored(B)});
    TwoViewLink(h, f, FrontalOnP);
    f.Line(B, One);
    TwoViewLink(f, h, One);
    TraceThroughB();
    f.Line(SigmaCorner, LineFEnd);
    GivenLinesAndSideAB();
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    LinesP();
    f.Dots({f.Stored(One), h.Stored(One)});
}

// The horizontal level plane through B: its trace through B'' meets p'' in
// the frontal view of the point of p on Γ's horizontal through B.
void HorizontalLevelPlane() {
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    f.Line(ThinPen(Red), B, LineHEnd);
    f.Dots({HorizontalOnP, B});
}

void LinkOfHorizontalPoint() {
    h.Line(ThinPen(Red), SigmaCorner, LineHEnd);
    TwoViewLink(ThinPen(Green), h, f, HorizontalOnP);
    h.Dots(ThinPen(Red), ColorBrush(Red), {HorizontalOnP, B});
}

// Point 2: where that horizontal of Γ, from B' through p's point, meets h';
// its mark a unit below it.
void PointTwoPlan() {
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    h.Line(ThinPen(Red), SigmaCorner, Two);
    h.Line(ThinPen(Red), B, HorizontalOnP);
    h.Dots({h.Stored(Two) + Pt{0, 1}});
    SelectTextColour(RedText);
    LabelsInViews(16, Times, Regular, PointTwoPlanNames);
}

void PointTwoFront() {
    TwoViewLink(ThinPen(Green), h, f, Two);
    f.Dot(Two, Red);
    SelectTextColour(RedText);
    LabelsInViews(16, Times, Regular, PointTwoFrontNames);
}

void HorizontalLinkWiped() {
    h.Dots(ThinPen(White), ColorBrush(White),
           {h.Stored(HorizontalOnP), f.Stored(HorizontalOnP), h.Stored(B), f.Stored(B)});
    f.Line(B, SigmaCorner);
    TwoViewLink(h, f, HorizontalOnP);
    TwoViewLink(h, f, Two);
    h.Line(SigmaCorner, Two);
    h.Line(B, HorizontalOnP);
    GivenLinesAndSideAB();
    Select(ThinPen(Red));
    Select(ColorBrush(Red));
    LinesP();
    h.Dots({h.Stored(Two), f.Stored(Two)});
}

// m through 1 and 2, up to the axis.
void LineM() {
    f.Line(ThinPen(Red), f.Stored(One), f.Stored(MFrontOnAxis));
    h.Line(ThinPen(Red), h.Stored(One), h.Stored(MPlanOnAxis));
    SelectTextColour(RedText);
    h.Labels(21, Times, Italic, {{h.Stored(One), 60, -25, "m'"}, {f.Stored(One), 65, 15, "m''"}});
}

// Θ through A: a1 parallel to a, b1 parallel to b.
void PlaneTheta() {
    f.Line(ThinPen(Magenta), f.Stored(A), f.Stored(A1End));
    f.Line(ThinPen(Magenta), f.Stored(A), f.Stored(B1End));
    h.Line(ThinPen(Magenta), h.Stored(A), h.Stored(A1End));
    h.Line(ThinPen(Magenta), h.Stored(A), h.Stored(B1End));
    SelectTextColour(MagentaText);
    h.Labels(21, Times, Italic,
             {{f.Stored(A1End), 28, -30, "a''"},
              {h.Stored(A1End), 5, 1, "a'"},
              {f.Stored(B1End), 5, -25, "b''"},
              {h.Stored(B1End), 5, -10, "b'"}});
    h.Labels(14, Times, Regular,
             {{f.Stored(A1End), 38, -20, "1"},
              {h.Stored(A1End), 15, 11, "1"},
              {f.Stored(B1End), 15, -15, "1"},
              {h.Stored(B1End), 15, 0, "1"}});
}

// Points 3 and 4: the frontally projecting plane through m cuts a1 and b1;
// the mark of 3'' a unit off its point.
void PointsThreeFourFront() {
    f.Dots(ThinPen(Magenta), ColorBrush(Magenta), {f.Stored(Three) + Pt{1, 1}});
    f.Dots({Four});
    SelectTextColour(MagentaText);
    LabelsInViews(16, Times, Regular, PointsThreeFourFrontNames);
}

void PointsThreeFourPlan() {
    TwoViewLink(ThinPen(Green), f, h, Three);
    TwoViewLink(ThinPen(Green), f, h, Four);
    h.Dots(ThinPen(Magenta), ColorBrush(Magenta), {Three, Four});
    SelectTextColour(MagentaText);
    LabelsInViews(16, Times, Regular, PointsThreeFourPlanNames);
}

// D = m ∩ Θ: where 3'4' meets m'.
void PointDPlan() {
    h.Line(ThinPen(Magenta), Four, D);
    h.Dot(D, DarkBlue);
    SelectTextColour(BlackText);
    LabelsInViews(20, Times, Italic, PointDPlanNames);
}

void SideADPlan() { h.Line(ThickPen(DarkBlue), A, D); }

void SideADFront() {
    TwoViewLink(ThinPen(Green), h, f, D);
    f.Line(ThickPen(DarkBlue), A, D);
    Select(ColorBrush(DarkBlue));
    f.Dots({D});
    SelectTextColour(BlackText);
    LabelsInViews(20, Times, Italic, SideADFrontNames);
}

void LinksWiped() {
    TwoViewLink(ThinPen(White), f, h, Three);
    TwoViewLink(ThinPen(White), f, h, Four);
    TwoViewLink(ThinPen(White), h, f, D);
    GivenLinesAndSideAB();
}

// C: the parallels to AB through D and to AD through B.
void VertexC() {
    h.Line(ThickPen(DarkBlue), B, C);
    h.Line(ThickPen(DarkBlue), D, C);
    f.Line(ThickPen(DarkBlue), B, C);
    f.Line(ThickPen(DarkBlue), D, C);
    SelectTextColour(BlackText);
    h.Labels(20, Times, Italic, {{h.Stored(C), -5, -20, "C'"}, {f.Stored(C), -25, 0, "C''"}});
}

// The result: both projections of ABCD filled.
void Result() {
    ClearUpToPage(400, 0);
    Select(ThickPen(DarkBlue));
    Select(CreamBrush);
    h.Polygon({A, D, C, B});
    f.Polygon({A, D, C, B});
    GivenLinesAndSideAB();
    LabelsOfPlaneAndPointA("B'", "B''");
    h.Labels(20, Times, Italic,
             {{h.Stored(C), -5, -20, "C'"},
              {f.Stored(C), -25, 0, "C''"},
              {h.Stored(D), -25, -18, "D'"},
              {f.Stored(D), 0, -23, "D''"}});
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
