// Illustration 4.9: the inclination of a plane given by its traces to the
// horizontal plane of projection, by its line of greatest slope AB (A on the
// horizontal trace, A'B' perpendicular to h0'): the true length of AB by the
// right-triangle method on A'B' gives the angle alpha at the same time.
// Three planes in general position, the third's B found by a frontal of the
// plane, then a frontally projecting plane.
#include "chapters/ch04/ch04.h"
#include "kit/drawing.h"
#include "kit/space.h"
#include "kit/fixed_on_screen.h"

#include <span>

namespace {

// The drawing is in design units.  Each example's points in space are a
// table of their own, (x, z) in the frontal and (x, y) in the horizontal
// projection: the point of the axis where the traces meet, the far ends of
// the frontal trace f0'' (in the frontal plane) and of the horizontal trace
// h0' (in the horizontal plane); A on h0' (A'' on the axis), B of the line
// of greatest slope (B' on the axis), the point 1 of the third example (1''
// on the axis) and the far end of its frontal f'', and the end B0 (or A0)
// of the height leg on the plan.
const View d(DesignUnits);
enum : int { TracesMeet, FrontTraceEnd, PlanTraceEnd, A, B, One, FrontalEnd, HeightLegEnd, PointCount };

// The example's traces given on the sheet: where they meet on the axis (its
// x), the front trace's far end, the plan trace's far end.
struct GivenTraces {
    double meetX;
    Pt frontEnd, planEnd;
};

// The traces' points of an example whose axis stands at axisY.
void SetTraces(PointTable<PointCount>& P, double axisY, const GivenTraces& g) {
    P[TracesMeet] = {g.meetX, axisY, axisY};
    P[FrontTraceEnd] = {g.frontEnd.x, axisY, g.frontEnd.y};
    P[PlanTraceEnd] = {g.planEnd.x, g.planEnd.y, axisY};
}

constexpr double CornerSide = 13;
constexpr double CornerDotRadius = 2;
// The drawing's right edge, where the axes end, and the foot of the corner
// of the page a new example clears with it; the hypotenuse of the first
// example ends a few units past the edge.
constexpr double DrawingRight = 400;
constexpr double HypotenuseOverrun = 5;
constexpr double PageCornerBottom = 200;

void TraceLabelsFH(const View& plan, const View& front) {
    const Pt f = front.Stored(FrontTraceEnd), h = plan.Stored(PlanTraceEnd);
    SelectTextColour(BlackText);
    d.Labels(22, Times, Italic, {{f, 20, -25, "f''"}, {h, 15, 0, "h'"}});
    d.Labels(15, Times, Regular, {{f, 28, -13, "0"}, {h, 27, 10, "0"}});
    d.Labels(24, Symbol, Regular, {{f, 45, -28, "(S)"}, {h, 38, -3, "(S)"}});
}

// The traces f0'' and h0' as one path through the point where they meet.
void PlaneTraces(const View& plan, const View& front) {
    d.Path(ThickPen(DarkBlue), {front.Stored(FrontTraceEnd), plan.Stored(TracesMeet), plan.Stored(PlanTraceEnd)});
}

// Point names in black italic.
void PointLabels(double h, std::initializer_list<FreeLabel> labels) {
    SelectTextColour(BlackText);
    d.Labels(h, Times, Italic, labels);
}
// The names of an example's points in its plan and front, each a table at
// the example's top; its numbers at the smaller height.
constexpr double NameHeight = 21, NumberHeight = 16;
void PointNames(std::span<const LabelInView> names) {
    SelectTextColour(BlackText);
    LabelsInViews(NameHeight, Times, Italic, names);
}
void PointNumbers(std::span<const LabelInView> numbers) {
    SelectTextColour(BlackText);
    LabelsInViews(NumberHeight, Times, Regular, numbers);
}

// A new example: the drawing cleared, past the first example's hypotenuse,
// and the axis drawn at axisY.
void NewExample(double axisY) {
    WhiteToBottomEdge(0, 0, DrawingRight + HypotenuseOverrun);
    WhiteToRightEdge(DrawingRight, 0, PageCornerBottom);
    d.ProjectionAxis(axisY, DrawingRight);
}

// How the figure sets a right-angle corner's points off their computed
// places: P1 by `first` design units across and down, P2 by `cornerX`
// design units across; the dot by `dot` design units across and down.
struct CornerOffsets {
    double first, cornerX, dot;
};

// The right-angle corner at v between the perpendicular to h0' (of slope
// slopeH) and h0': P1 = V + su u + its offset, P2 = P1 + sw w + its offset,
// P3 = V + sw w, the dot at the midpoint of P1 and P3 plus its offset.
RightAngleCorners CornerOnH(Pt v, double slopeH, int su, int sw, CornerOffsets offset = {}) {
    const Pt u = SlopeVector(-1 / slopeH, CornerSide), w = SlopeVector(slopeH, CornerSide);
    const Pt onNormal = v + su * u + Pt{offset.first, offset.first};
    const Pt outer = onNormal + sw * w + Pt{offset.cornerX, 0};
    const Pt onH = v + sw * w;
    const Pt dot = Midpoint(onNormal, onH) + Pt{offset.dot, offset.dot};
    return {onNormal, outer, onH, dot};
}

// That corner's sign, its offsets applied.
void RightAngleOnH(Pt v, double slopeH, int su, int sw, CornerOffsets offset = {}) {
    d.RightAngleSign(CornerOnH(v, slopeH, su, sw, offset), CornerDotRadius);
}

// The sign of the height difference, a triangle and its z: the z's height
// and its place from the triangle's left base corner.
struct DeltaZLabel {
    double height;
    Pt zFromSign;
};
constexpr double DeltaZSignSide = 10;

// That sign placed as a label is, its left base corner `from` away from `at`.
void DeltaZ(Pt at, Pt from, const DeltaZLabel& z) {
    const Pt corner = {at.x + from.x, at.y + from.y};
    Select(ThinPen(Black));
    d.TriangleSign(corner, DeltaZSignSide);
    PointLabels(z.height, {{corner, z.zFromSign.x, z.zFromSign.y, "z"}});
}

// The angle alpha at a vertex: its arc of radius r from the side of slope
// `from` to the side of slope `to`, in black, and its name `nameFrom` the
// vertex at height h.
void MarkAlpha(Pt vertex, double r, double from, double to, Pt nameFrom, double h) {
    Select(ThinPen(Black));
    d.Arc(vertex, r, from, to, FirstToFirst);
    SelectTextColour(BlackText);
    d.Labels(h, Symbol, Italic, {{vertex, nameFrom.x, nameFrom.y, "a"}});
}

// A wipe: the segment ab drawn over in a thick white pen.
void WipeSegment(Pt a, Pt b) { d.Line(ThickPen(White), a, b); }

// Where the perpendicular to h0' (of slope slopeH) through the plan point
// a meets the axis at axisY: B' of the line of greatest slope through A'.
Pt OnAxisSquareToH(Pt a, double slopeH, double axisY) { return {a.x - (axisY - a.y) * slopeH, axisY}; }
// The point at x of that perpendicular.
Pt SquareToHAtX(Pt a, double slopeH, double x) { return {x, a.y - (x - a.x) / slopeH}; }

// The line of greatest slope in the front view, its ends marked.
void LineOfSlopeOnFrontal(const View& front) {
    front.Line(ThickPen(DarkBlue), B, A);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {B, A});
}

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
// text in black.
const TextLine Page1Heading[] = {{443, 229, "Задача:"}};
// The plane's Σ and the words after it follow the ink of the first line's
// words; the last line's triangle's sign and its z follow its words.
constexpr SetFont Words = SetFont(PageBody, Times, Regular);
constexpr double TriangleSignGap = 5;
constexpr double TriangleSignSize = 12;
// clang-format off
const SetLine Page1SetLines[] = {
    {513, 230, BlackText, {{Words, 0, "Найти  наклон  плоскости"}, {SetFont(FixedHeight(25), Symbol, Regular), 10, "S", -3},
                           {Words, 10, "к го-"}}},
};
const SetLine Page2SetLines[] = {
    {447, 464, BlackText, {{Words, 0, "ность  координат"},
                           SignRun(SignShape::Triangle, TriangleSignGap, TriangleSignSize, 15), {Words, 3, "z."}}},
};
// clang-format on
const PageBlock Page1Text[] = {{PageBody, BlackText, Page1Lines}};
const PageDescription Page1 = {.height = FixedHeight(23),
                               .colour = BlueText,
                               .lines = Page1Heading,
                               .blocks = Page1Text,
                               .setLines = Page1SetLines};
MORLIN_PAGE("4.9", Page1);

const TextLine Page2Heading[] = {{443, 279, "Решение:"}};
const PageBlock Page2Text[] = {{PageBody, BlackText, Page2Lines}};
const PageDescription Page2 = {.height = FixedHeight(23),
                               .colour = BlueText,
                               .lines = Page2Heading,
                               .blocks = Page2Text,
                               .setLines = Page2SetLines};
MORLIN_PAGE("4.9", Page2);

// A later example's note: its lines in orange-red, leaving black selected.
constexpr TextColour NoteColour = OrangeRedText;
constexpr PageDescription NotePage(PageItems<TextLine> lines) {
    return {.height = HeightAbove165(22, 21),
            .colour = NoteColour,
            .lines = lines,
            .setsTextFontHeight = true,
            .colourAfter = BlackText};
}
const PageDescription Page3 = NotePage(Page3Lines);
MORLIN_PAGE("4.9", Page3);
const PageDescription Page4 = NotePage(Page4Lines);
MORLIN_PAGE("4.9", Page4);
const PageDescription Page5 = NotePage(Page5Lines);
MORLIN_PAGE("4.9", Page5);

// The statement and the solution leave the height the first example's
// labels read.
void PrintPageSettingLabelHeight(const PageDescription& page) {
    if (PrintPage(page)) TextFontHeight = static_cast<short>(PageBody.Height());
}

}  // namespace

void Text4_9Page1() { PrintPageSettingLabelHeight(Page1); }
void Text4_9Page2() { PrintPageSettingLabelHeight(Page2); }

void Text4_9Page3() { PrintPage(Page3); }
void Text4_9Page4() { PrintPage(Page4); }
void Text4_9Page5() { PrintPage(Page5); }

namespace {

// ----------------------------------------------------------- example 1
// A plane in general position: A' on h0' at a given x, B' where the
// perpendicular to h0' through A' meets the axis, B'' on f0''; the height
// of B laid off along h0' from B' gives the hypotenuse A'B0 and alpha.
namespace FirstExample {
constexpr double AxisY = 250;
constexpr GivenTraces Traces = {70, {350, AxisY - 140}, {320, AxisY + 280}};
constexpr double GivenAX = 180;
constexpr DeltaZLabel ZLabel = {21, {16, -15}};
// Where the height sign stands from B', beside B's link and then beside the
// leg laid off along h0'.
constexpr Pt SignBesideLink = {9, -55}, SignBesideLeg = {44, 35};
constexpr double AlphaArcRadius = 30;
// Where alpha's name stands from A', and its height.
constexpr Pt AlphaNameFrom = {30, -35};
constexpr double AlphaHeight = 22;
constexpr CornerOffsets CornerAtBOffsets = {1, 0, 1};
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);
// The points' names, in the order the steps set them.
const LabelInView NameOfAOnPlan[] = {{&plan, {A, -25, 0, "A'"}}};
const LabelInView NameOfBOnPlan[] = {{&plan, {B, 8, -24, "B'"}}};
const LabelInView NamesOnFront[] = {{&front, {A, -20, -24, "A''"}}, {&front, {B, -10, -27, "B''"}}};
double SlopeH() { return plan.Slope(TracesMeet, PlanTraceEnd); }
double SlopeF() { return front.Slope(TracesMeet, FrontTraceEnd); }

void Construct() {
    SetTraces(P, AxisY, Traces);
    plan.Set(A, PointAtX(plan.Stored(TracesMeet), SlopeH(), GivenAX));
    P[A].z = AxisY;
    plan.Set(B, OnAxisSquareToH(plan.Stored(A), SlopeH(), AxisY));
    front.Set(B, PointAtX(front.Stored(TracesMeet), SlopeF(), P[B].x));
    plan.Set(HeightLegEnd, plan.Stored(B) + SlopeVector(SlopeH(), AxisY - P[B].z));
}

// The corner at A' between A'B' and h0' (RightAngleOnH draws it with A'B'),
// wiped once the hypotenuse is drawn.
RightAngleCorners CornerAtA() { return CornerOnH(plan.Stored(A), SlopeH(), 1, 1); }

void Given() {
    SetCaption("   4.9  Наклон  плоскости");
    Construct();
    d.ProjectionAxis(AxisY, DrawingRight, ThickPen(Black));
    PlaneTraces(plan, front);
    TraceLabelsFH(plan, front);
    Text4_9Page1();
}

void PointA() {
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {A});
    PointNames(NameOfAOnPlan);
    Text4_9Page2();
}

void LineOfSlopeOnPlan() {
    plan.Line(ThickPen(DarkBlue), A, B);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {B, A});
    RightAngleOnH(plan.Stored(A), SlopeH(), 1, 1);
    PointNames(NameOfBOnPlan);
}

void LinksOfAAndB() {
    Select(ThinPen(Green));
    TwoViewLink(ThinPen(Green), plan, front, A);
    TwoViewLink(ThinPen(Green), plan, front, B);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {B, A});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {B, A});
    PointNames(NamesOnFront);
}

void LineOfSlopeOnFrontal() { ::LineOfSlopeOnFrontal(front); }

void HeightOfB() {
    TwoViewLink(ThickPen(Magenta), plan, front, B);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {B});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {B});
    DeltaZ(plan.Stored(B), SignBesideLink, ZLabel);
}

void HeightLeg() {
    plan.Line(ThickPen(Magenta), B, HeightLegEnd);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {B});
    RightAngleOnH(plan.Stored(B), SlopeH(), -1, 1, CornerAtBOffsets);
    DeltaZ(plan.Stored(B), SignBesideLeg, ZLabel);
}

// The hypotenuse A'B0 is |AB|: the corner at A' is wiped, and the traces
// and A'B' it touched are drawn again.
void TrueLengthWipingCorner() {
    d.RightAngleSign(CornerAtA(), CornerDotRadius, ThinPen(White), ColorBrush(White));
    PlaneTraces(plan, front);
    plan.Line(ThickPen(DarkBlue), A, B);
    plan.Line(ThickPen(Red), A, HeightLegEnd);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {A, B});
}

void AngleAlpha() {
    MarkAlpha(plan.Stored(A), AlphaArcRadius, plan.Slope(A, HeightLegEnd), -1 / SlopeH(), AlphaNameFrom, AlphaHeight);
}
}  // namespace FirstExample

// ----------------------------------------------------------- example 2
// A plane whose traces meet off the drawing: both lie on one line of the
// sheet through their far ends.  A' on h0', B' on the axis square to h0'
// from A'; the height of B laid off along h0' from A' gives A0 and the
// hypotenuse B'A0; AB is hidden.
namespace SecondExample {
constexpr double AxisY = 250;
// (The traces' meeting point is off the drawing: its x is never read.)
constexpr GivenTraces Traces = {0, {370, AxisY - 180}, {60, AxisY + 250}};
constexpr double GivenAX = 190;
constexpr DeltaZLabel ZLabel = {22, {16, -16}};
// Where the height sign stands from B' beside B's link, and from the leg's
// end beside the leg.
constexpr Pt SignBesideLink = {-36, 96}, SignBesideLeg = {-33, 66};
constexpr double AlphaArcRadius = 25;
// Where alpha's name stands from its vertex on the axis, and its height.
constexpr Pt AlphaNameFrom = {30, -10};
constexpr double AlphaHeight = 23;
// The axis is wiped this far right of B' for the angle's arc.
constexpr double AxisWipedRightOfB = 60;
// B0's mark stands a unit right of the leg's end, clear of h0' drawn again
// through it.
constexpr Pt LegEndMarkShift = {1, 0};
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);
// The points' names, in the order the steps set them.
const LabelInView NameOfAOnPlan[] = {{&plan, {A, 8, -6, "A'"}}};
const LabelInView NameOfBOnPlan[] = {{&plan, {B, -10, -25, "B'"}}};
const LabelInView NamesOnFront[] = {{&front, {A, 0, -25, "A''"}}, {&front, {B, -2, 4, "B''"}}};
double SlopeH() { return Slope(front.Stored(FrontTraceEnd), plan.Stored(PlanTraceEnd)); }

void Construct() {
    SetTraces(P, AxisY, Traces);
    plan.Set(A, PointAtX(plan.Stored(PlanTraceEnd), SlopeH(), GivenAX));
    P[A].z = AxisY;
    plan.Set(B, OnAxisSquareToH(plan.Stored(A), SlopeH(), AxisY));
    front.Set(B, PointAtX(plan.Stored(PlanTraceEnd), SlopeH(), P[B].x));
    plan.Set(HeightLegEnd, plan.Stored(A) + SlopeVector(SlopeH(), P[B].z - AxisY));
}

void Given() {
    Construct();
    NewExample(AxisY);
    d.Line(ThickPen(DarkBlue), front.Stored(FrontTraceEnd), plan.Stored(PlanTraceEnd));
    TraceLabelsFH(plan, front);
    Text4_9Page3();
}

void PointA() {
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {A});
    PointNames(NameOfAOnPlan);
}

void LineOfSlopeOnPlan() {
    plan.Line(ThickPen(DarkBlue), A, B);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {B, A});
    RightAngleOnH(plan.Stored(A), SlopeH(), -1, -1);
    PointNames(NameOfBOnPlan);
}

void Links() {
    Select(ThinPen(DarkGreen));
    TwoViewLink(ThinPen(DarkGreen), plan, front, A);
    TwoViewLink(ThinPen(DarkGreen), plan, front, B);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {A, B});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {B, A});
    PointNames(NamesOnFront);
}

void LineOfSlopeOnFrontal() { ::LineOfSlopeOnFrontal(front); }

// AB lies behind the frontal plane: wiped and drawn again dashed, with the
// corner at A' that stood on it.
void WipeLineOfSlopeToHidden() {
    WipeSegment(front.Stored(A), front.Stored(B));
    WipeSegment(plan.Stored(A), plan.Stored(B));
    front.Line(DashedPen(Blue), A, B);
    plan.Line(DashedPen(Blue), A, B);
    RightAngleOnH(plan.Stored(A), SlopeH(), -1, -1);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {A, B});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {B, A});
}

void HeightOfB() {
    TwoViewLink(ThickPen(Magenta), plan, front, B);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {B});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {B});
    DeltaZ(plan.Stored(B), SignBesideLink, ZLabel);
}

// The leg along h0' from A': the traces' line is wiped and its two parts
// drawn again apart from the leg, the leg's end marked a unit right of it.
void HeightLegWipingTraces() {
    const Pt legEnd = plan.Stored(HeightLegEnd);
    WipeSegment(front.Stored(FrontTraceEnd), plan.Stored(PlanTraceEnd));
    plan.Line(ThickPen(DarkBlue), A, PlanTraceEnd);
    plan.Line(ThickPen(DarkBlue), legEnd, front.Stored(FrontTraceEnd));
    plan.Line(ThickPen(Magenta), A, HeightLegEnd);
    plan.Dots(ThinPen(Magenta), ColorBrush(Magenta), {legEnd + LegEndMarkShift}, 2);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {B});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {A});
    DeltaZ(legEnd, SignBesideLeg, ZLabel);
}

void TrueLength() {
    plan.Line(ThickPen(Red), HeightLegEnd, B);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {B});
}

// The axis right of B' is wiped for the angle's arc, and the two sides the
// wipe crossed near B' are drawn again.
void AngleAlphaWipingAxis() {
    const Pt bOnAxis = plan.Stored(B);
    WipeSegment(bOnAxis, bOnAxis + Pt{AxisWipedRightOfB, 0});
    plan.Line(ThickPen(Red), HeightLegEnd, B);
    plan.Line(DashedPen(Blue), A, B);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {B});
    MarkAlpha(bOnAxis, AlphaArcRadius, -1 / SlopeH(), plan.Slope(B, HeightLegEnd), AlphaNameFrom, AlphaHeight);
}
}  // namespace SecondExample

// ----------------------------------------------------------- example 3
// B' is taken on the perpendicular to h0' from A' at a given x; B'' comes
// from the frontal f through B (1 where it meets h0', 1'' on the axis).
namespace ThirdExample {
constexpr double AxisY = 240;
constexpr GivenTraces Traces = {170, {350, AxisY - 150}, {50, AxisY + 260}};
constexpr double GivenAX = 145;
constexpr double GivenBX = 300;
constexpr double FrontalEndX = 350;
constexpr DeltaZLabel ZLabel = {22, {16, -16}};
// Where the height sign stands from B's foot on the axis, beside B's link
// and then beside the leg.
constexpr Pt SignBesideLink = {10, -59}, SignBesideLeg = {-25, 206};
constexpr double AlphaArcRadius = 30;
// Where alpha's name stands from A', and its height.
constexpr Pt AlphaNameFrom = {20, 15};
constexpr double AlphaHeight = 23;
constexpr CornerOffsets CornerAtAOffsets = {1, 1, 1};
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);
// The names of the points and of the frontal f through B, and the numbers
// of 1, where f meets h0', in the order the steps set them.
const LabelInView NameOfAOnPlan[] = {{&plan, {A, -23, -11, "A'"}}};
const LabelInView NameOfBOnPlan[] = {{&plan, {B, 5, 0, "B'"}}};
const LabelInView NameOfAOnFront[] = {{&front, {A, -12, -22, "A''"}}};
const LabelInView FrontalNameOnPlan[] = {{&plan, {B, -100, 3, "f'"}}};
const LabelInView NumberOfOneOnPlan[] = {{&plan, {One, 2, 5, "1'"}}};
const LabelInView NumberOfOneOnFront[] = {{&front, {One, -10, -22, "1''"}}};
const LabelInView FrontalNameOnFront[] = {{&front, {FrontalEnd, -150, 95, "f''"}}};
const LabelInView NameOfBOnFront[] = {{&front, {B, -20, -20, "B''"}}};
double SlopeH() { return plan.Slope(TracesMeet, PlanTraceEnd); }
double SlopeF() { return front.Slope(TracesMeet, FrontTraceEnd); }

void Construct() {
    SetTraces(P, AxisY, Traces);
    plan.Set(A, PointAtX(plan.Stored(PlanTraceEnd), SlopeH(), GivenAX));
    P[A].z = AxisY;
    plan.Set(B, SquareToHAtX(plan.Stored(A), SlopeH(), GivenBX));
    plan.Set(One, PointAtY(plan.Stored(TracesMeet), SlopeH(), P[B].y));
    P[One].z = AxisY;
    front.Set(FrontalEnd, PointAtX(front.Stored(One), SlopeF(), FrontalEndX));
    front.Set(B, PointAtX(front.Stored(One), SlopeF(), P[B].x));
    plan.Set(HeightLegEnd, plan.Stored(B) - SlopeVector(SlopeH(), AxisY - P[B].z));
}

void Given() {
    Construct();
    NewExample(AxisY);
    PlaneTraces(plan, front);
    TraceLabelsFH(plan, front);
    Text4_9Page4();
}

void PointA() {
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {A});
    PointNames(NameOfAOnPlan);
}

void LineOfSlopeOnPlan() {
    plan.Line(ThickPen(DarkBlue), A, B);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {B, A});
    RightAngleOnH(plan.Stored(A), SlopeH(), 1, 1, CornerAtAOffsets);
    PointNames(NameOfBOnPlan);
}

void LinkOfA() {
    TwoViewLink(ThinPen(DarkGreen), plan, front, A);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {A});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {A});
    PointNames(NameOfAOnFront);
}

// The dot at 1' is set a step of the screen right of the point, clear of
// the line through it, in both views alike.
void DotAtOne(const View& view) {
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    MovedOnScreen(view, {1, 0}).Dot(One);
}

void FrontalThroughBOnPlan() {
    plan.Line(ThickPen(Teal), B, One);
    DotAtOne(plan);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {B});
    PointNames(FrontalNameOnPlan);
    PointNumbers(NumberOfOneOnPlan);
}

void LinkOfPointOne() {
    TwoViewLink(ThinPen(DarkGreen), plan, front, One);
    DotAtOne(plan);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {One});
    PointNumbers(NumberOfOneOnFront);
}

void FrontalThroughBOnFrontal() {
    front.Line(ThickPen(Teal), One, FrontalEnd);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {One});
    PointNames(FrontalNameOnFront);
}

void BOnFrontal() {
    TwoViewLink(ThinPen(DarkGreen), plan, front, B);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {B});
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {B});
    PointNames(NameOfBOnFront);
}

void LineOfSlopeOnFrontal() { ::LineOfSlopeOnFrontal(front); }

// B's link meets the axis here.
Pt FootOfB() { return {P[B].x, AxisY}; }

void HeightOfB() {
    front.Line(ThickPen(Magenta), front.Stored(B), FootOfB());
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {front.Stored(B), FootOfB()});
    DeltaZ(FootOfB(), SignBesideLink, ZLabel);
}

void HeightLeg() {
    plan.Line(ThickPen(Magenta), B, HeightLegEnd);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {B});
    DeltaZ(FootOfB(), SignBesideLeg, ZLabel);
}

void TrueLength() {
    plan.Line(ThickPen(Red), A, HeightLegEnd);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {A});
}

void AngleAlpha() {
    MarkAlpha(plan.Stored(A), AlphaArcRadius, plan.Slope(A, HeightLegEnd), -1 / SlopeH(), AlphaNameFrom, AlphaHeight);
}
}  // namespace ThirdExample

// ----------------------------------------------------------- example 4
// A frontally projecting plane: its inclination alpha is seen at once
// between f0'' and the axis.
namespace ProjectingExample {
constexpr double AxisY = 240;
constexpr GivenTraces Traces = {100, {330, AxisY - 210}, {100, AxisY + 250}};
constexpr double AlphaArcRadius = 32;
// Where alpha's name stands from the point where the traces meet, and its
// height.
constexpr Pt AlphaNameFrom = {35, -28};
constexpr double AlphaHeight = 23;
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);

void Given() {
    SetTraces(P, AxisY, Traces);
    NewExample(AxisY);
    PlaneTraces(plan, front);
    TraceLabelsFH(plan, front);
    MarkAlpha(plan.Stored(TracesMeet), AlphaArcRadius, 0, front.Slope(TracesMeet, FrontTraceEnd), AlphaNameFrom,
              AlphaHeight);
    Text4_9Page5();
}
}  // namespace ProjectingExample

// clang-format off
const StepRoutine Steps[] = {
    FirstExample::Given, FirstExample::PointA, FirstExample::LineOfSlopeOnPlan, FirstExample::LinksOfAAndB,
    FirstExample::LineOfSlopeOnFrontal, FirstExample::HeightOfB, FirstExample::HeightLeg, FirstExample::TrueLengthWipingCorner,
    FirstExample::AngleAlpha,
    SecondExample::Given, SecondExample::PointA, SecondExample::LineOfSlopeOnPlan, SecondExample::Links,
    SecondExample::LineOfSlopeOnFrontal, SecondExample::WipeLineOfSlopeToHidden, SecondExample::HeightOfB,
    SecondExample::HeightLegWipingTraces, SecondExample::TrueLength, SecondExample::AngleAlphaWipingAxis,
    ThirdExample::Given, ThirdExample::PointA, ThirdExample::LineOfSlopeOnPlan, ThirdExample::LinkOfA,
    ThirdExample::FrontalThroughBOnPlan, ThirdExample::LinkOfPointOne, ThirdExample::FrontalThroughBOnFrontal,
    ThirdExample::BOnFrontal, ThirdExample::LineOfSlopeOnFrontal, ThirdExample::HeightOfB, ThirdExample::HeightLeg,
    ThirdExample::TrueLength, ThirdExample::AngleAlpha,
    ProjectingExample::Given};
// clang-format on

}  // namespace

void Illustration4_9() { RunStep(Steps); }
