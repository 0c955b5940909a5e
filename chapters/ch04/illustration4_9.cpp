// Illustration 4.9: the inclination of a plane given by its traces to the
// horizontal plane of projection, by its line of greatest slope AB (A on the
// horizontal trace, A'B' perpendicular to h0'): the true length of AB by the
// right-triangle method on A'B' gives the angle alpha at the same time.
// Three planes (steps 0-8, 9-18, 19-31) and a frontally projecting plane
// (step 32).
#include "chapters/ch04/ch04.h"
#include "kit/drawing.h"
#include "kit/space.h"

namespace {

// The drawing is in design units: the plane's traces as free points of the
// drawing; the construction's points in space, (x, z) in the frontal and
// (x, y) in the horizontal projection: A on the horizontal trace (A'' on the
// axis), B of the line of greatest slope, the point 1 of example 3 (1'' on
// the axis) and the end B0 (or A0) of the height leg on the plan.
const View d(DesignUnits);
namespace GreatestSlope {
enum : int { A, B, One, HeightLegEnd, PointCount };
PointTable<PointCount> P;
}  // namespace GreatestSlope
const View plan(DesignUnits, GreatestSlope::P, Projection::Plan),
    front(DesignUnits, GreatestSlope::P, Projection::Front);
using namespace GreatestSlope;

double AxisY;                                // the projection axis
Pt TracesMeet, FrontTraceEnd, PlanTraceEnd;  // the traces: their common point and ends
double SlopeH, SlopeF, SlopeHypotenuse;      // of h0', f0'' (or f'') and A'B0
double FEndY;                                // the end of f'' at x 350 (example 3)
RightAngleCorners CornerAtA;                 // the corner of step 2, kept for its erase at step 7

constexpr double CornerSide = 13, CornerDotRadius = 2;

Pt OnAxis(Pt p) { return {p.x, AxisY}; }

void TraceLabelsFH() {
    SelectTextColour(BlackText);
    d.Labels(22, Times, Italic, {{FrontTraceEnd, 20, -25, "f''"}, {PlanTraceEnd, 15, 0, "h'"}});
    d.Labels(15, Times, Regular, {{FrontTraceEnd, 28, -13, "0"}, {PlanTraceEnd, 27, 10, "0"}});
    d.Labels(24, Symbol, Regular, {{FrontTraceEnd, 45, -28, "(S)"}, {PlanTraceEnd, 38, -3, "(S)"}});
}

void PlaneTraces() { d.Path(ThickPen(DarkBlue), {FrontTraceEnd, OnAxis(TracesMeet), PlanTraceEnd}); }

// Point names in black italic.
void PointLabels(double h, std::initializer_list<FreeLabel> labels) {
    SelectTextColour(BlackText);
    d.Labels(h, Times, Italic, labels);
}
void PointLabels(const View& view, double h, std::initializer_list<TableLabel> labels) {
    SelectTextColour(BlackText);
    view.Labels(h, Times, Italic, labels);
}

// A' at x on the trace h0' through `from`; A'' on the axis.
void SetA(Pt from, double x) {
    plan.Set(A, PointAtX(from, SlopeH, x));
    P[A].z = AxisY;
}

// The drawing half is cleared a few units past x 400, where the hypotenuse
// of the first example ends.
void NewExample() {
    WhiteToBottomEdge(0, 0, 405);
    WhiteToRightEdge(400, 0, 200);
    d.ProjectionAxis(AxisY, 400);
}

// The nudges of a right-angle corner's points: P1 by `first` design units
// across and down, P2 by `cornerX` design units across and `cornerPx` device
// pixels down, the dot by `dot` design units across and down.
struct CornerNudges {
    double first, cornerX, cornerPx, dot;
};

// The right-angle corner at v between the perpendicular to h0' and h0':
// P1 = V + su u + its nudge, P2 = P1 + sw w + its nudge, P3 = V + sw w, the
// dot at the midpoint of P1 and P3 plus its nudge; P2 then moved its whole
// pixels down.  Returns the corners in design units, P2 unmoved.
RightAngleCorners RightAngleOnH(Pt v, int su, int sw, CornerNudges nudge = {}) {
    const Pt u = SlopeVector(-1 / SlopeH, CornerSide), w = SlopeVector(SlopeH, CornerSide);
    const Pt onNormal = v + su * u + Pt{nudge.first, nudge.first};
    const Pt outer = onNormal + sw * w + Pt{nudge.cornerX, 0};
    const Pt onH = v + sw * w;
    const Pt dot = Midpoint(onNormal, onH) + Pt{nudge.dot, nudge.dot};
    const RightAngleCorners corner = {onNormal, outer, onH, dot};
    d.RightAngleSign(CornerMovedOnScreen{corner, 0, nudge.cornerPx}, CornerDotRadius);
    return corner;
}

// The triangle's sign of the height difference with its left base corner at
// g, and its z at zAt.
void DeltaZ(Pt g, Pt zAt, double h) {
    Select(ThinPen(Black));
    d.TriangleSign(g, 10);
    PointLabels(h, {{zAt, 0, 0, "z"}});
}

void Alpha(Pt at, double dx, double dy, double h) { d.Labels(h, Symbol, Italic, {{at, dx, dy, "a"}}); }

const TextLine Page1Lines[] = {
    {447, 253, "ризонтальной  плоскости  проекций."},
};
const TextLine Page2Lines[] = {
    {527, 280, "Наклон  плоскости  определяется"},      {447, 303, "с  помощью  её  линии  наибольшего"},
    {447, 326, "наклона.  Находя  натуральную  вели-"}, {447, 349, "чину  отрезка  этой  линии  способом"},
    {447, 372, "прямоугольного  треугольника,  мы"},    {447, 395, "одновременно  находим  и  угол  наклона."},
    {480, 418, "Для  этого  используем  горизон-"},     {447, 441, "тальную  проекцию  отрезка  и  раз-"},
};
const TextLine Page3Lines[] = {
    {480, 100, "Видимость  используемого  отрезка"},
    {447, 120, "линии  ската  значения  не  имеет."},
};
const TextLine Page4Lines[] = {
    {480, 100, "В  этом  примере  точка  B  линии"},
    {447, 120, "наибольшего  наклона  найдена  с"},
    {447, 140, "помощью  фронтали  плоскости."},
};
const TextLine Page5Lines[] = {
    {485, 100, "Наклон  проецирующей  плоскости  к"},
    {452, 123, "плоскостям  проекций  виден  непо-"},
    {452, 146, "средственно  на  её  следах."},
};

// The statement and the solution open with their headings in blue, the
// text in black; the notes of the later examples stand in green.  The body
// height is the one later labels read.
const TextLine Page1Heading[] = {{443, 229, "Задача:"}};
// The plane's Σ and the words after it follow the ink of the first line's
// words; the last line's triangle's sign and its z follow its words.
constexpr SetFont Words = SetFont(PageBody, Times, Regular);
constexpr double TriangleSignGap = 5, TriangleSignSize = 12;
// clang-format off
const SetLine Page1SetLines[] = {
    {513, 513, 230, BlackText, {{Words, 0, "Найти  наклон  плоскости"}, {SetFont(FixedHeight(25), Symbol, Regular), 10, "S", -3},
                                {Words, 10, "к го-"}}},
};
const SetLine Page2SetLines[] = {
    {447, 447, 464, BlackText, {{Words, 0, "ность  координат"},
                                SignRun(SignShape::Triangle, TriangleSignGap, TriangleSignSize, 15), {Words, 3, "z."}}},
};
// clang-format on
const PageBlock Page1Text[] = {{PageBody, BlackText, Page1Lines}};
const PageDescription Page1 = {.height = FixedHeight(23),
                               .colour = BlueText,
                               .lines = Page1Heading,
                               .runs = Page1Text,
                               .setLines = Page1SetLines};
MORLIN_PAGE("4.9", Page1);

const TextLine Page2Heading[] = {{443, 279, "Решение:"}};
const PageBlock Page2Text[] = {{PageBody, BlackText, Page2Lines}};
const PageDescription Page2 = {.height = FixedHeight(23),
                               .colour = BlueText,
                               .lines = Page2Heading,
                               .runs = Page2Text,
                               .setLines = Page2SetLines};
MORLIN_PAGE("4.9", Page2);

constexpr COLORREF NoteColour = 670920;
const PageDescription Page3 = {.height = TwoLevelHeight(22, 21),
                               .colour = NoteColour,
                               .lines = Page3Lines,
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText};
MORLIN_PAGE("4.9", Page3);
const PageDescription Page4 = {.height = TwoLevelHeight(22, 21),
                               .colour = NoteColour,
                               .lines = Page4Lines,
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText};
MORLIN_PAGE("4.9", Page4);
const PageDescription Page5 = {.height = TwoLevelHeight(22, 21),
                               .colour = NoteColour,
                               .lines = Page5Lines,
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText};
MORLIN_PAGE("4.9", Page5);

}  // namespace

void Text4_9Page1() {
    if (PrintPage(Page1)) TextFontHeight = static_cast<short>(TwoLevelHeight(21.5, 20.5).Height());
}

void Text4_9Page2() {
    if (!PrintPage(Page2)) return;
    TextFontHeight = static_cast<short>(TwoLevelHeight(21.5, 20.5).Height());
}

void Text4_9Page3() { PrintPage(Page3); }
void Text4_9Page4() { PrintPage(Page4); }
void Text4_9Page5() { PrintPage(Page5); }

namespace {

// ----------------------------------------------------------- example 1
void Given() {
    SetCaption("   4.9  Наклон  плоскости");
    AxisY = 250;
    TracesMeet = {70, AxisY};
    FrontTraceEnd = {350, AxisY - 140};
    PlanTraceEnd = {320, AxisY + 280};
    d.ProjectionAxis(AxisY, 400, ThickPen(Black));
    PlaneTraces();
    TraceLabelsFH();
    Text4_9Page1();
}

void PointA() {
    SlopeH = Slope(TracesMeet, PlanTraceEnd);
    SetA(TracesMeet, 180);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {A});
    PointLabels(plan, 21, {{A, -25, 0, "A'"}});
    Text4_9Page2();
}

void LineOfSlopeOnPlan() {
    plan.Set(B, P[A].x - (AxisY - P[A].y) * SlopeH, AxisY);
    plan.Line(ThickPen(DarkBlue), A, B);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {B, A});
    CornerAtA = RightAngleOnH(plan.Stored(A), 1, 1);
    PointLabels(plan, 21, {{B, 8, -24, "B'"}});
}

void LinksOfAAndB() {
    SlopeF = Slope(TracesMeet, FrontTraceEnd);
    front.Set(B, PointAtX(TracesMeet, SlopeF, P[B].x));
    Select(ThinPen(Green));
    TwoViewLink(plan, front, A);
    TwoViewLink(plan, front, B);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {B, A});
    plan.Dots({B, A});
    PointLabels(front, 21, {{A, -20, -24, "A''"}, {B, -10, -27, "B''"}});
}

void LineOfSlopeOnFrontal() {
    front.Line(ThickPen(DarkBlue), B, A);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {B, A});
}

void HeightOfB() {
    TwoViewLink(ThickPen(Magenta), plan, front, B);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {B});
    plan.Dots({B});
    DeltaZ({P[B].x + 9, AxisY - 55}, {P[B].x + 25, AxisY - 70}, 21);
}

void HeightLeg() {
    plan.Set(HeightLegEnd, plan.Stored(B) + SlopeVector(SlopeH, AxisY - P[B].z));
    plan.Line(ThickPen(Magenta), B, HeightLegEnd);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {B});
    RightAngleOnH(plan.Stored(B), -1, 1, {1, 0, 0, 1});
    DeltaZ({P[B].x + 44, AxisY + 35}, {P[B].x + 60, AxisY + 20}, 21);
}

void TrueLength() {
    SlopeHypotenuse = plan.Slope(A, HeightLegEnd);
    d.RightAngleSign(CornerAtA, CornerDotRadius, ThinPen(White), ColorBrush(White));
    // The erased corner touched A'B' and h0'.
    PlaneTraces();
    plan.Line(A, B);
    plan.Line(ThickPen(Red), A, HeightLegEnd);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {A, B});
}

void AngleAlpha() {
    Select(ThinPen(Black));
    d.CircleArc(plan.Stored(A), 30, SlopeHypotenuse, -1 / SlopeH, FirstToFirst);
    Alpha(plan.Stored(A), 30, -35, 22);
}

// ----------------------------------------------------------- example 2
void SecondPlane() {
    FrontTraceEnd = {370, AxisY - 180};
    PlanTraceEnd = {60, AxisY + 250};
    NewExample();
    d.Line(ThickPen(DarkBlue), FrontTraceEnd, PlanTraceEnd);
    TraceLabelsFH();
    Text4_9Page3();
}

void SecondPointA() {
    SlopeH = Slope(FrontTraceEnd, PlanTraceEnd);
    SetA(PlanTraceEnd, 190);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {A});
    PointLabels(plan, 21, {{A, 8, -6, "A'"}});
}

void SecondLineOfSlopeOnPlan() {
    plan.Set(B, P[A].x - (AxisY - P[A].y) * SlopeH, AxisY);
    plan.Line(ThickPen(DarkBlue), A, B);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {B, A});
    RightAngleOnH(plan.Stored(A), -1, -1);
    PointLabels(plan, 21, {{B, -10, -25, "B'"}});
}

void SecondLinks() {
    front.Set(B, PointAtX(PlanTraceEnd, SlopeH, P[B].x));
    Select(ThinPen(DarkGreen));
    TwoViewLink(plan, front, A);
    TwoViewLink(plan, front, B);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {A, B});
    plan.Dots({B, A});
    PointLabels(front, 21, {{A, 0, -25, "A''"}, {B, -2, 4, "B''"}});
}

void SecondLineOfSlopeOnFrontal() {
    front.Line(ThickPen(DarkBlue), A, B);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {A, B});
}

void SecondLineOfSlopeHidden() {
    Select(ThickPen(White));
    front.Line(A, B);
    plan.Line(A, B);
    Select(DashedPen(Blue));
    front.Line(A, B);
    plan.Line(A, B);
    // The corner at A' stood on the erased A'B'.
    RightAngleOnH(plan.Stored(A), -1, -1);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {A, B});
    plan.Dots({B, A});
}

void SecondHeightOfB() {
    front.Line(ThickPen(Magenta), front.Stored(B), OnAxis(plan.Stored(B)));
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {B});
    plan.Dots({B});
    DeltaZ({P[B].x - 36, AxisY + 96}, {P[B].x - 20, AxisY + 80}, 22);
}

void SecondHeightLeg() {
    plan.Set(HeightLegEnd, plan.Stored(A) + SlopeVector(SlopeH, P[B].z - AxisY));
    const Pt legEnd = plan.Stored(HeightLegEnd);
    d.Line(ThickPen(White), FrontTraceEnd, PlanTraceEnd);
    Select(ThickPen(DarkBlue));
    plan.Line(plan.Stored(A), PlanTraceEnd);
    plan.Line(legEnd, FrontTraceEnd);
    plan.Line(ThickPen(Magenta), A, HeightLegEnd);
    plan.Dots(ThinPen(Magenta), ColorBrush(Magenta), {legEnd + Pt{1, 0}}, 2);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {B});
    plan.Dots({A});
    DeltaZ(legEnd + Pt{-33, 66}, legEnd + Pt{-17, 50}, 22);
}

void SecondTrueLength() {
    plan.Line(ThickPen(Red), HeightLegEnd, B);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {B});
}

void SecondAngleAlpha() {
    SlopeHypotenuse = plan.Slope(B, HeightLegEnd);
    const Pt footOfB = OnAxis(plan.Stored(B));
    plan.Line(ThickPen(White), footOfB, footOfB + Pt{60, 0});
    // The erase took pixels of the two sides of the angle near B'.
    plan.Line(ThickPen(Red), HeightLegEnd, B);
    plan.Line(DashedPen(Blue), A, B);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {B});
    Select(ThinPen(Black));
    d.CircleArc(plan.Stored(B), 25, -1 / SlopeH, SlopeHypotenuse, FirstToFirst);
    Alpha(plan.Stored(B), 30, -10, 23);
}

// ----------------------------------------------------------- example 3
void ThirdPlane() {
    AxisY = 240;
    TracesMeet = {170, AxisY};
    FrontTraceEnd = {350, AxisY - 150};
    PlanTraceEnd = {50, AxisY + 260};
    NewExample();
    PlaneTraces();
    TraceLabelsFH();
    Text4_9Page4();
}

void ThirdPointA() {
    SlopeH = Slope(TracesMeet, PlanTraceEnd);
    SetA(PlanTraceEnd, 145);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {A});
    PointLabels(plan, 21, {{A, -23, -11, "A'"}});
}

void ThirdLineOfSlopeOnPlan() {
    plan.Set(B, 300, P[A].y - (300 - P[A].x) / SlopeH);  // on the perpendicular to h0'
    plan.Line(ThickPen(DarkBlue), A, B);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {B, A});
    RightAngleOnH(plan.Stored(A), 1, 1, {1, 1, 1, 1});
    PointLabels(plan, 21, {{B, 5, 0, "B'"}});
}

void LinkOfA() {
    TwoViewLink(ThinPen(DarkGreen), plan, front, A);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {A});
    plan.Dots({A});
    PointLabels(front, 21, {{A, -12, -22, "A''"}});
}

// The dots at 1' stand one pixel right of the point.
void DotAtOne(const View& view) {
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    view.SetOff(View::Step::Right).Dot(One);
}

void FrontalThroughBOnPlan() {
    // 1 on the frontal through B and on h0; 1'' on the axis.
    P[One] = {(P[B].y - AxisY) / SlopeH + TracesMeet.x, P[B].y, AxisY};
    plan.Line(ThickPen(Teal), B, One);
    DotAtOne(plan);
    plan.Dots({B});
    PointLabels(plan, 21, {{B, -100, 3, "f'"}});
    plan.Labels(16, Times, Regular, {{One, 2, 5, "1'"}});
}

void LinkOfPointOne() {
    TwoViewLink(ThinPen(DarkGreen), plan, front, One);
    DotAtOne(plan);
    front.Dots({One});
    front.Labels(16, Times, Regular, {{One, -10, -22, "1''"}});
}

void FrontalThroughBOnFrontal() {
    SlopeF = Slope(TracesMeet, FrontTraceEnd);
    FEndY = AxisY + (350 - P[One].x) * SlopeF;
    front.Line(ThickPen(Teal), front.Stored(One), {350, FEndY});
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {One});
    PointLabels(21, {{{350, FEndY}, -150, 95, "f''"}});
}

void BOnFrontal() {
    front.Set(B, PointAtX(front.Stored(One), SlopeF, P[B].x));
    TwoViewLink(ThinPen(DarkGreen), plan, front, B);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {B});
    plan.Dots({B});
    PointLabels(front, 21, {{B, -20, -20, "B''"}});
}

void ThirdHeightOfB() {
    const Pt footOfB = OnAxis(plan.Stored(B));
    front.Line(ThickPen(Magenta), front.Stored(B), footOfB);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {front.Stored(B), footOfB});
    DeltaZ({P[B].x + 10, AxisY - 59}, {P[B].x + 26, AxisY - 75}, 22);
}

void ThirdHeightLeg() {
    plan.Set(HeightLegEnd, plan.Stored(B) - SlopeVector(SlopeH, AxisY - P[B].z));
    plan.Line(ThickPen(Magenta), B, HeightLegEnd);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {B});
    DeltaZ({P[B].x - 25, AxisY + 206}, {P[B].x - 9, AxisY + 190}, 22);
}

void ThirdTrueLength() {
    plan.Line(ThickPen(Red), A, HeightLegEnd);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {A});
}

void ThirdAngleAlpha() {
    SlopeHypotenuse = plan.Slope(A, HeightLegEnd);
    Select(ThinPen(Black));
    d.CircleArc(plan.Stored(A), 30, SlopeHypotenuse, -1 / SlopeH, FirstToFirst);
    Alpha(plan.Stored(A), 20, 15, 23);
}

// ----------------------------------------------------------- example 4
void FrontallyProjectingPlane() {
    TracesMeet = {100, AxisY};
    FrontTraceEnd = {330, AxisY - 210};
    PlanTraceEnd = {100, AxisY + 250};
    NewExample();
    PlaneTraces();
    Select(ThinPen(Black));
    d.CircleArc(TracesMeet, 32, 0, Slope(TracesMeet, FrontTraceEnd), FirstToFirst);
    TraceLabelsFH();
    Alpha(TracesMeet, 35, -28, 23);
    Text4_9Page5();
}

// clang-format off
const StepRoutine Steps[] = {Given, PointA, LineOfSlopeOnPlan, LinksOfAAndB, LineOfSlopeOnFrontal, HeightOfB, HeightLeg, TrueLength, AngleAlpha, SecondPlane, SecondPointA,
                              SecondLineOfSlopeOnPlan, SecondLinks, SecondLineOfSlopeOnFrontal, SecondLineOfSlopeHidden, SecondHeightOfB, SecondHeightLeg, SecondTrueLength, SecondAngleAlpha, ThirdPlane, ThirdPointA,
                              ThirdLineOfSlopeOnPlan, LinkOfA, FrontalThroughBOnPlan, LinkOfPointOne, FrontalThroughBOnFrontal, BOnFrontal, LineOfSlopeOnFrontal, ThirdHeightOfB, ThirdHeightLeg, ThirdTrueLength,
                              ThirdAngleAlpha, FrontallyProjectingPlane};
// clang-format on

}  // namespace

void Illustration4_9() { RunStep(Steps); }
