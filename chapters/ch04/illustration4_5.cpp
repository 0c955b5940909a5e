// Illustration 4.5: a segment of given length along a line a in general
// position.  An arbitrary segment AC of the line is taken, its true length
// found by the right-triangle method on the horizontal projection, the given
// length laid off on the hypotenuse from A', and B' follows by the
// preservation of proportions (the perpendicular from the laid-off end to
// a' is parallel to the second leg); B'' by a line of connection.
#include "chapters/ch04/ch04.h"
#include "kit/drawing.h"

namespace {

// The construction's points in design units: x with y for the frontal and
// the horizontal projection; the ends of a (both views over one x range),
// A, B and C on it, the end of the height leg at C', B laid off on the
// true-length hypotenuse, the feet of the leaders of |AC| and |AB|, and the
// ends of the given length in the text column.
namespace Along {
enum : int { LineStart, LineEnd, A, B, C, HeightLegEnd, BOnTrueAC, TrueACLeader, TrueABLeader, GivenStart, GivenEnd };
CheckedArray<double, 200> X, FrontY, PlanY;
}  // namespace Along
const Drawing front(DesignUnits, Along::X, Along::FrontY), plan(DesignUnits, Along::X, Along::PlanY);
// The axis's design y; the slopes of a'', a' and of the true length of AC.
constexpr double AxisY = 280;
double SlopeF, SlopeH, SlopeTrueAC;

// Point i := the point of a at design x, in both views.
void OnLineA(int i, double x) {
    PointAtX(front, i, Along::LineStart, SlopeF, x);
    PointAtX(plan, i, Along::LineStart, SlopeH, x);
}

void GivenLength() {
    using namespace Along;
    Select(ThickPen(Red));
    front.Line(GivenStart, GivenEnd);
    Select(ThinPen(Red));
    for (const int end : {GivenStart, GivenEnd}) front.Line({X[end], FrontY[end] - 3}, {X[end], FrontY[end] + 3});
}

// A leader from the point q of the horizontal view up to the right, and
// the length it names above it.
void LeaderWithText(int q, const char* text) {
    Select(ThinPen(Black));
    plan.Path({plan.Stored(q), plan.Stored(q) + Pt{30, -50}, plan.Stored(q) + Pt{80, -50}});
    LabelsIn(BlackText, 22, Times, Italic, {LabelNear(plan.At(q), 35, -75, text)});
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
constexpr SetFont Words = SetFont(TwoLevelHeight(22, 21), Times, Regular);
// clang-format off
const SetLine Page1SetLines[] = {
    {425, 425, 199, BlackText, {{RunFont::Body, 0, "Задача:", 0, BlueText}, {Words, 5, "Вдоль прямой", 1},
                                {SetFont(FixedHeight(22), Times, Italic), 5, "а"}, {Words, 5, "отложить отрезок", 1}}},
};
// clang-format on
const PageBlock Page1Text[] = {{TwoLevelHeight(22, 21), BlackText, Page1Lines}};
const PageDescription Page1 = {.height = FixedHeight(23),
                               .colour = BlueText,
                               .lines = {},
                               .runs = Page1Text,
                               .setLines = Page1SetLines};
MORLIN_PAGE("4.5", Page1);

const TextLine Page2Heading[] = {{423, 254, "Решение:"}};
const PageBlock Page2Text[] = {{TwoLevelHeight(22, 21), BlackText, Page2Lines}};
const PageDescription Page2 = {.height = FixedHeight(23), .colour = BlueText, .lines = Page2Heading, .runs = Page2Text};
MORLIN_PAGE("4.5", Page2);

}  // namespace

void Text4_5Page1() {
    if (PrintPage(Page1)) TextFontHeight = static_cast<short>(TwoLevelHeight(22, 21).Height());
}

void Text4_5Page2() {
    if (PrintPage(Page2)) TextFontHeight = static_cast<short>(TwoLevelHeight(22, 21).Height());
}

namespace {

void Given() {
    using namespace Along;
    SetCaption("   4.5  Отрезок  вдоль  заданной  прямой");
    X[LineStart] = 80, X[LineEnd] = 340;
    FrontY[LineStart] = AxisY - 50, FrontY[LineEnd] = AxisY - 200;
    PlanY[LineStart] = AxisY + 30, PlanY[LineEnd] = AxisY + 260;
    front.Set(GivenStart, 70, AxisY - 230);
    front.Set(GivenEnd, 240, AxisY - 230);
    Select(ThickPen(Violet));
    front.Line(LineStart, LineEnd);
    plan.Line(LineStart, LineEnd);
    GivenLength();
    LabelsIn(BlackText, 22, Times, Italic,
             {LabelNear(plan.At(LineStart), -22, -15, "a'"), LabelNear(front.At(LineStart), -30, -15, "a''"),
              LabelNear(front.At(GivenStart), 40, -27, "|AB|")});
    Text4_5Page1();
}

void PointA() {
    using namespace Along;
    SlopeF = front.Slope(LineStart, LineEnd);
    SlopeH = plan.Slope(LineStart, LineEnd);
    OnLineA(A, 120);
    Select(ThinPen(Green));
    Line(front.At(A), plan.At(A));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {front.At(A), plan.At(A)});
    LabelsIn(BlackText, 22, Times, Italic,
             {LabelNear(front.At(A), -22, -18, "A''"), LabelNear(plan.At(A), -25, -3, "A'")});
    Text4_5Page2();
}

void PointC() {
    using namespace Along;
    OnLineA(C, 290);
    Select(ThinPen(Green));
    Line(front.At(C), plan.At(C));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {front.At(C), plan.At(C)});
    LabelsIn(BlackText, 22, Times, Italic,
             {LabelNear(front.At(C), -22, -18, "C''"), LabelNear(plan.At(C), -27, 3, "C'")});
}

void HeightDifference() {
    using namespace Along;
    Select(ThinPen(Green));
    front.Line(front.Stored(A), {X[C], FrontY[A]});
    Select(ThickPen(Magenta));
    front.Line({X[C], FrontY[A]}, front.Stored(C));
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {C, A});
    Select(ThinPen(Black));
    DrawTriangleSign(front.PixelPoint({297, FrontY[A] - 40}), front.Length(10));
    LabelsIn(BlackText, 22, Times, Italic, {LabelNear(front.At({0, FrontY[A]}), 315, -56, "z")});
}

void HeightLeg() {
    using namespace Along;
    plan.Set(HeightLegEnd, plan.Stored(C) + SlopeVector(-1 / SlopeH, FrontY[A] - FrontY[C]));
    Select(ThickPen(Magenta));
    plan.Line(C, HeightLegEnd);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {C});
    Select(ThinPen(Black));
    Select(ColorBrush(Black));
    DrawTriangleSign(plan.PixelPoint(plan.Stored(HeightLegEnd) + Pt{-25, 40}), plan.Length(10));
    RightAngleSign(CornersOfVectors(plan.At(C), SlopeVector(-1 / SlopeH, plan.Length(13)),
                                    SlopeVector(SlopeH, plan.Length(13)), 0, 0),
                   plan.Length(2));
    LabelsIn(BlackText, 22, Times, Italic, {LabelNear(plan.At(HeightLegEnd), -7, 24, "z")});
}

void TrueLengthAC() {
    using namespace Along;
    SlopeTrueAC = plan.Slope(A, HeightLegEnd);
    plan.Set(TrueACLeader, plan.Stored(HeightLegEnd) - SlopeVector(SlopeTrueAC, 50));
    Select(ThickPen(Teal));
    plan.Line(A, HeightLegEnd);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {A});
    LeaderWithText(TrueACLeader, "|AC|");
}

void GivenLengthOnHypotenuse() {
    using namespace Along;
    plan.Set(BOnTrueAC, plan.Stored(A) + SlopeVector(SlopeTrueAC, X[GivenEnd] - X[GivenStart]));
    plan.Set(TrueABLeader, Midpoint(plan.Stored(A), plan.Stored(BOnTrueAC)));
    Select(ThickPen(White));
    plan.Line(A, HeightLegEnd);
    Select(ThickPen(Red));
    plan.Line(A, BOnTrueAC);
    Select(ThickPen(Teal));
    plan.Line(BOnTrueAC, HeightLegEnd);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {BOnTrueAC});
    // The erased hypotenuse crossed a' at A'.
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {A});
    LeaderWithText(TrueABLeader, "|AB|");
}

void BOnPlan() {
    using namespace Along;
    plan.Meet(B, BOnTrueAC, -1 / SlopeH, A, SlopeH);
    FrontY[B] = FrontY[A] + (X[B] - X[A]) * SlopeF;
    Select(ThickPen(Magenta));
    plan.Line(BOnTrueAC, B);
    Select(ThickPen(White));
    plan.Line(LineStart, LineEnd);
    Select(ThickPen(DarkBlue));
    plan.Line(LineStart, A);
    plan.Line(LineEnd, B);
    Select(ThickPen(Red));
    plan.Line(A, B);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {BOnTrueAC, B, C, A});
    LabelsIn(BlackText, 22, Times, Italic, {LabelNear(plan.At(B), -18, 5, "B'")});
}

void BOnFrontal() {
    using namespace Along;
    Select(ThinPen(Green));
    Line(plan.At(B), front.At(B));
    Dots(ThinPen(DarkBlue), ColorBrush(White), {front.At(B), plan.At(B)});
    LabelsIn(BlackText, 22, Times, Italic, {LabelNear(front.At(B), -10, -25, "B''")});
}

void SegmentAB() {
    using namespace Along;
    Select(ThickPen(White));
    front.Line(LineStart, LineEnd);
    Select(ThickPen(DarkBlue));
    front.Line(LineStart, A);
    front.Line(LineEnd, B);
    Select(ThickPen(Red));
    plan.Line(A, B);
    front.Line(A, B);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {B, C, A});
}

void FinishedSegment() {
    using namespace Along;
    WhiteRectPx({0, 0}, {front.At({400, 0}).x, static_cast<double>(ScreenHeight)});
    Select(ThickPen(Violet));
    front.Line(LineStart, A);
    plan.Line(LineStart, A);
    front.Line(LineEnd, B);
    plan.Line(LineEnd, B);
    GivenLength();
    Select(ThickPen(Red));
    plan.Line(A, B);
    front.Line(A, B);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {plan.At(B), front.At(B), front.At(A), plan.At(A)});
    LabelsIn(BlackText, 22, Times, Italic,
             {LabelNear(plan.At(LineStart), -22, -15, "a'"), LabelNear(front.At(LineStart), -30, -15, "a''"),
              LabelNear(front.At(GivenStart), 50, -27, "|AB|"), LabelNear(front.At(A), -22, -18, "A''"),
              LabelNear(plan.At(A), -30, 3, "A'"), LabelNear(plan.At(B), -18, 5, "B'"),
              LabelNear(front.At(B), -10, -25, "B''")});
}

const StepRoutine Steps[] = {
    Given,   PointA,     PointC,    HeightDifference, HeightLeg, TrueLengthAC, GivenLengthOnHypotenuse,
    BOnPlan, BOnFrontal, SegmentAB, FinishedSegment};

}  // namespace

void Illustration4_5() { RunStep(Steps); }
