// Illustration 4.5: a segment of given length along a line a in general
// position.  An arbitrary segment AC of the line is taken, its true length
// found by the right-triangle method on the horizontal projection, the given
// length laid off on the hypotenuse from A', and B' follows by the
// preservation of proportions (the perpendicular from the laid-off end to
// a' is parallel to the second leg); B'' by a line of connection.
#include "chapters/ch04/ch04.h"
#include "kit/drawing.h"
#include "kit/space.h"

namespace {

// The construction's points in design units: points in space, (x, z) in the
// frontal and (x, y) in the horizontal projection; the ends of a (both views
// over one x range), A, B and C on it, the end of the height leg at C', B laid
// off on the true-length hypotenuse, the feet of the leaders of |AC| and |AB|,
// and the ends of the given length in the text column.
namespace Along {
enum : int {
    LineStart,
    LineEnd,
    A,
    B,
    C,
    HeightLegEnd,
    BOnTrueAC,
    TrueACLeader,
    TrueABLeader,
    GivenStart,
    GivenEnd,
    PointCount
};
PointTable<PointCount> P;
}  // namespace Along
const View front(DesignUnits, Along::P, Projection::Front), plan(DesignUnits, Along::P, Projection::Plan);
// ------------------------------------------------------------------ givens
// The axis's design y; the line a by its ends; the length to lay off, a
// segment in the text column at a height above the axis; A and C on a at
// these x; the leader of |AC| stands this far back from the height leg's
// end.
constexpr double AxisY = 280;
constexpr Pt3 GivenLineStart = {80, AxisY + 30, AxisY - 50}, GivenLineEnd = {340, AxisY + 260, AxisY - 200};
constexpr Pt GivenLengthStart = {70, AxisY - 230}, GivenLengthEnd = {240, AxisY - 230};
constexpr double AX = 120, CX = 290, TrueACLeaderBack = 50;
// The marks: the given length's end ticks (EndTick up and down); the
// leaders from the hypotenuse up to the right (their bend and end) and the
// lengths they name; the triangle signs of the height difference
// (TriangleSide) beside the leg in the front, from C'' level with A'', and
// beside the leg at C', from its end; the right-angle sign at C' (SignSide);
// the finished drawing cleared to the page at PageLeft.
constexpr double EndTick = 3, TriangleSide = 10, SignSide = 13, PageLeft = 400;
constexpr Pt LeaderBend = {30, -50}, LeaderEnd = {80, -50}, LeaderName = {35, -75};
constexpr Pt ZSignFromLevel = {7, -40}, ZNameFromLevel = {25, -56}, ZSignFromLegEnd = {-25, 40};

// The slopes of a'', a' and of the true length of AC.
double SlopeF() { return front.Slope(Along::LineStart, Along::LineEnd); }
double SlopeH() { return plan.Slope(Along::LineStart, Along::LineEnd); }
double SlopeTrueAC() { return plan.Slope(Along::A, Along::HeightLegEnd); }

// -------------------------------------------------------------- construction
// Point i := the point of a at design x, in both views.
void OnLineA(int i, double x) {
    front.PointAtX(i, Along::LineStart, SlopeF(), x);
    plan.PointAtX(i, Along::LineStart, SlopeH(), x);
}
// A and C on a; the height difference of A and C laid off square to A'C'
// gives the true length of AC; the given length laid off on it from A
// gives BOnTrueAC, whose perpendicular back onto a' is B'.
void Construct() {
    using namespace Along;
    P[LineStart] = GivenLineStart;
    P[LineEnd] = GivenLineEnd;
    front.Set(GivenStart, GivenLengthStart);
    front.Set(GivenEnd, GivenLengthEnd);
    OnLineA(A, AX);
    OnLineA(C, CX);
    const double h = SlopeH();
    plan.Set(HeightLegEnd, plan.Stored(C) + SlopeVector(-1 / h, P[A].z - P[C].z));
    const double trueAC = SlopeTrueAC();
    plan.Set(TrueACLeader, plan.Stored(HeightLegEnd) - SlopeVector(trueAC, TrueACLeaderBack));
    plan.Set(BOnTrueAC, plan.Stored(A) + SlopeVector(trueAC, P[GivenEnd].x - P[GivenStart].x));
    plan.Set(TrueABLeader, Midpoint(plan.Stored(A), plan.Stored(BOnTrueAC)));
    plan.Meet(B, BOnTrueAC, -1 / h, A, h);
    front.PointAtX(B, A, SlopeF(), P[B].x);
}

// ------------------------------------------------------------------- steps
// The pens by their roles: the line a, its parts outside AB once AB is
// found, the rims of the points, the links between the views, the given
// length and AB, the height difference, the true length, and the thick
// white pen that wipes a line before it is drawn again in its parts.
constexpr Pen LinePen = ThickPen(Violet), LinePartPen = ThickPen(DarkBlue), PointPen = ThinPen(DarkBlue),
              GreenLinkPen = ThinPen(Green), LengthPen = ThickPen(Red), HeightPen = ThickPen(Magenta),
              TrueLengthPen = ThickPen(Teal), ErasingPen = ThickPen(White);

void GivenLength() {
    using namespace Along;
    front.Line(LengthPen, GivenStart, GivenEnd);
    Select(ThinPen(Red));
    for (const int end : {GivenStart, GivenEnd})
        front.Line({P[end].x, P[end].z - EndTick}, {P[end].x, P[end].z + EndTick});
}

// A leader from the point q of the horizontal view up to the right, and
// the length it names above it.
void LeaderWithText(int q, const char* text) {
    plan.Path(ThinPen(Black), {plan.Stored(q), plan.Stored(q) + LeaderBend, plan.Stored(q) + LeaderEnd});
    SelectTextColour(BlackText);
    plan.Labels(22, Times, Italic, {{q, LeaderName.x, LeaderName.y, text}});
}

const TextLine Page1Lines[] = {{430, 223, "длиной  |AB|."}};
// clang-format off
const TextLine Page2Lines[] = {
    {510, 255, "Чтобы построить отрезок  задан-"},
    {427, 278, "ной  длины  на  прямой,  возьмём  на"},
    {427, 301, "ней  произвольный  отрезок  AC,  най-"},
    {424, 324, "дём  его  длину  способом  прямоуголь-"},
    {425, 347, "ного  треугольника,  отложим  на  гипо-"},
    {425, 370, "тенузе  |AB|  и  воспользуемся  сохра-"},
    {425, 393, "нением  пропорций  при  проецировании."},
};
// clang-format on

// Each page opens with its heading in blue; the text follows in black, and
// its height is the one later labels read.  The statement continues the
// heading a word space after its ink, the line's name after the words
// before it.
constexpr SetFont Words = SetFont(HeightAbove165(22, 21), Times, Regular);
// clang-format off
const SetLine Page1SetLines[] = {
    {425, 199, BlackText, {{RunFont::Body, 0, "Задача:", 0, BlueText}, {Words, 5, "Вдоль прямой", 1},
                           {SetFont(FixedHeight(22), Times, Italic), 5, "а"}, {Words, 5, "отложить отрезок", 1}}},
};
// clang-format on
const PageBlock Page1Text[] = {{HeightAbove165(22, 21), BlackText, Page1Lines}};
const PageDescription Page1 = {.height = FixedHeight(23),
                               .colour = BlueText,
                               .lines = {},
                               .blocks = Page1Text,
                               .setLines = Page1SetLines};
MORLIN_PAGE("4.5", Page1);

const TextLine Page2Heading[] = {{423, 254, "Решение:"}};
const PageBlock Page2Text[] = {{HeightAbove165(22, 21), BlackText, Page2Lines}};
const PageDescription Page2 = {.height = FixedHeight(23),
                               .colour = BlueText,
                               .lines = Page2Heading,
                               .blocks = Page2Text};
MORLIN_PAGE("4.5", Page2);

}  // namespace

void Text4_5Page1() {
    if (PrintPage(Page1)) TextFontHeight = static_cast<short>(HeightAbove165(22, 21).Height());
}

void Text4_5Page2() {
    if (PrintPage(Page2)) TextFontHeight = static_cast<short>(HeightAbove165(22, 21).Height());
}

namespace {

const LabelInView GivenNames[] = {{&plan, {Along::LineStart, -22, -15, "a'"}},
                                  {&front, {Along::LineStart, -30, -15, "a''"}},
                                  {&front, {Along::GivenStart, 40, -27, "|AB|"}}};

void Given() {
    using namespace Along;
    SetCaption("   4.5  Отрезок  вдоль  заданной  прямой");
    Construct();
    front.Line(LinePen, LineStart, LineEnd);
    plan.Line(LinePen, LineStart, LineEnd);
    GivenLength();
    SelectTextColour(BlackText);
    LabelsInViews(22, Times, Italic, GivenNames);
    Text4_5Page1();
}

const LabelInView PointANames[] = {{&front, {Along::A, -22, -18, "A''"}}, {&plan, {Along::A, -25, -3, "A'"}}};

void PointA() {
    using namespace Along;
    TwoViewLink(GreenLinkPen, front, plan, A);
    front.Dots(PointPen, ColorBrush(White), {A});
    plan.Dots(PointPen, ColorBrush(White), {A});
    SelectTextColour(BlackText);
    LabelsInViews(22, Times, Italic, PointANames);
    Text4_5Page2();
}

const LabelInView PointCNames[] = {{&front, {Along::C, -22, -18, "C''"}}, {&plan, {Along::C, -27, 3, "C'"}}};

void PointC() {
    using namespace Along;
    TwoViewLink(GreenLinkPen, front, plan, C);
    front.Dots(PointPen, ColorBrush(White), {C});
    plan.Dots(PointPen, ColorBrush(White), {C});
    SelectTextColour(BlackText);
    LabelsInViews(22, Times, Italic, PointCNames);
}

void HeightDifference() {
    using namespace Along;
    const Pt cLevelWithA = {P[C].x, P[A].z};
    front.Line(GreenLinkPen, front.Stored(A), cLevelWithA);
    front.Line(HeightPen, cLevelWithA, front.Stored(C));
    front.Dots(PointPen, ColorBrush(White), {C, A});
    Select(ThinPen(Black));
    front.TriangleSign(cLevelWithA + ZSignFromLevel, TriangleSide);
    SelectTextColour(BlackText);
    front.Labels(22, Times, Italic, {{cLevelWithA, ZNameFromLevel.x, ZNameFromLevel.y, "z"}});
}

const LabelInView HeightLegNames[] = {{&plan, {Along::HeightLegEnd, -7, 24, "z"}}};

void HeightLeg() {
    using namespace Along;
    plan.Line(HeightPen, C, HeightLegEnd);
    plan.Dots(PointPen, ColorBrush(White), {C});
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    plan.TriangleSign(plan.Stored(HeightLegEnd) + ZSignFromLegEnd, TriangleSide);
    const double h = SlopeH();
    plan.RightAngleSign(SignOfSlopeVectors{plan.Stored(C), {-1 / h, 1}, {h, 1}, SignSide}, 2);
    SelectTextColour(BlackText);
    LabelsInViews(22, Times, Italic, HeightLegNames);
}

void TrueLengthAC() {
    using namespace Along;
    plan.Line(TrueLengthPen, A, HeightLegEnd);
    plan.Dots(PointPen, ColorBrush(White), {A});
    LeaderWithText(TrueACLeader, "|AC|");
}

void GivenLengthOnHypotenuse() {
    using namespace Along;
    plan.Line(ErasingPen, A, HeightLegEnd);
    plan.Line(LengthPen, A, BOnTrueAC);
    plan.Line(TrueLengthPen, BOnTrueAC, HeightLegEnd);
    plan.Dots(PointPen, ColorBrush(White), {BOnTrueAC});
    // The erased hypotenuse crossed a' at A'.
    plan.Dots(PointPen, ColorBrush(White), {A});
    LeaderWithText(TrueABLeader, "|AB|");
}

const LabelInView BOnPlanNames[] = {{&plan, {Along::B, -18, 5, "B'"}}};

void BOnPlan() {
    using namespace Along;
    plan.Line(HeightPen, BOnTrueAC, B);
    plan.Line(ErasingPen, LineStart, LineEnd);
    plan.Line(LinePartPen, LineStart, A);
    plan.Line(LinePartPen, LineEnd, B);
    plan.Line(LengthPen, A, B);
    plan.Dots(PointPen, ColorBrush(White), {BOnTrueAC, B, C, A});
    SelectTextColour(BlackText);
    LabelsInViews(22, Times, Italic, BOnPlanNames);
}

const LabelInView BOnFrontalNames[] = {{&front, {Along::B, -10, -25, "B''"}}};

void BOnFrontal() {
    using namespace Along;
    TwoViewLink(GreenLinkPen, plan, front, B);
    front.Dots(PointPen, ColorBrush(White), {B});
    plan.Dots(PointPen, ColorBrush(White), {B});
    SelectTextColour(BlackText);
    LabelsInViews(22, Times, Italic, BOnFrontalNames);
}

void SegmentAB() {
    using namespace Along;
    front.Line(ErasingPen, LineStart, LineEnd);
    front.Line(LinePartPen, LineStart, A);
    front.Line(LinePartPen, LineEnd, B);
    plan.Line(LengthPen, A, B);
    front.Line(LengthPen, A, B);
    front.Dots(PointPen, ColorBrush(White), {B, C, A});
}

const LabelInView FinishedSegmentNames[] = {{&plan, {Along::LineStart, -22, -15, "a'"}},
                                            {&front, {Along::LineStart, -30, -15, "a''"}},
                                            {&front, {Along::GivenStart, 50, -27, "|AB|"}},
                                            {&front, {Along::A, -22, -18, "A''"}},
                                            {&plan, {Along::A, -30, 3, "A'"}},
                                            {&plan, {Along::B, -18, 5, "B'"}},
                                            {&front, {Along::B, -10, -25, "B''"}}};

void FinishedSegment() {
    using namespace Along;
    WhiteToBottomEdge(0, 0, PageLeft);
    front.Line(LinePen, LineStart, A);
    plan.Line(LinePen, LineStart, A);
    front.Line(LinePen, LineEnd, B);
    plan.Line(LinePen, LineEnd, B);
    GivenLength();
    plan.Line(LengthPen, A, B);
    front.Line(LengthPen, A, B);
    plan.Dots(PointPen, ColorBrush(White), {B});
    front.Dots(PointPen, ColorBrush(White), {B, A});
    plan.Dots(PointPen, ColorBrush(White), {A});
    SelectTextColour(BlackText);
    LabelsInViews(22, Times, Italic, FinishedSegmentNames);
}

const StepRoutine Steps[] = {
    Given,   PointA,     PointC,    HeightDifference, HeightLeg, TrueLengthAC, GivenLengthOnHypotenuse,
    BOnPlan, BOnFrontal, SegmentAB, FinishedSegment};

}  // namespace

void Illustration4_5() { RunStep(Steps); }
