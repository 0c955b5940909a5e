// Illustration 4.17: through a point A the line a perpendicular to a line m
// and to a horizontal h.  a' is perpendicular to h'; a lies in the plane
// through A perpendicular to m (its horizontal h1, h1' perpendicular to m',
// and frontal f1, f1'' perpendicular to m''); a point B of a' is lifted into
// that plane by a line 1-2 of it, which gives B'' and with it a''.
#include "chapters/ch04/ch04.h"
#include "kit/drawing.h"

namespace {

// The construction's points in design units: x with y for the frontal and
// the horizontal projection; A, the ends of m and h, the points 1 and 2 of
// the plane's line, B, and the ends of a, of h1 and of the line 1-2.
namespace Pair {
enum : int { A, M1, M2, H1, H2, One, Two, B, LineAEnd, H1End, Line12End };
CheckedArray<double, 200> X, FrontY, PlanY;
}  // namespace Pair
const Drawing front(DesignUnits, Pair::X, Pair::FrontY), plan(DesignUnits, Pair::X, Pair::PlanY);
// The axis's design y and its right end; the slopes of h' and of m in both
// views.
constexpr double AxisY = 290, AxisRight = 430;
double SlopeH, SlopeM1M2Plan, SlopeM1M2Front;

void GivenLinesMH() {
    using namespace Pair;
    front.ProjectionAxis(AxisY, AxisRight);
    Select(ThickPen(DarkBlue));
    front.Line(M1, M2);
    plan.Line(M1, M2);
    front.Line(H1, H2);
    plan.Line(H1, H2);
}

void LabelsOfAAndLinesMH() {
    using namespace Pair;
    SelectTextColour(BlackText);
    Labels(21, Italic,
           {LabelNear(front.At(A), 12, -15, "A''"), LabelNear(plan.At(A), 12, -10, "A'"),
            LabelNear(front.At(M1), 0, 0, "m''"), LabelNear(plan.At(M1), 0, 0, "m'"),
            LabelNear(front.At(H1), 15, -22, "h''"), LabelNear(plan.At(H1), 15, 5, "h'")});
}

// ------------------------------------------------------------ text pages
// The statement opens with its heading in blue and the solution's three
// steps with their numbers in blue; the text follows in black, its letters
// in italic, the Greek signs in the Symbol face.
// The names, signs and indices follow the ink of the words before them.
constexpr SetFont Words = SetFont(PageBody, Times, Regular);
constexpr SetFont Letter = SetFont(FixedHeight(22), Times, Italic);
constexpr SetFont Sign = SetFont(FixedHeight(25), Symbol, Regular);
constexpr SetFont Index = SetFont(FixedHeight(16), Times, Regular);

const TextLine Page1Heading[] = {{455, 30, "Задача:"}};
// clang-format off
const SetLine Page1Lines[] = {
    {523, 523, 30, BlackText, {{Words, 0, "Через  данную точку"}, {Letter, 10, "A", -1}, {Words, 10, "про-"}}},
    {455, 455, 53, BlackText, {{Words, 0, "вести  перпендикуляр  к"}, {Letter, 10, "m"}, {Words, 10, "и"},
                               {Letter, 10, "h.", -1}}},
};
// clang-format on
const PageDescription Page1 = {.height = FixedHeight(23),
                               .colour = BlueText,
                               .lines = Page1Heading,
                               .colourAfter = BlackText,
                               .setLines = Page1Lines};
MORLIN_PAGE("4.17", Page1);

const TextLine Page2Number[] = {{465, 90, "1)"}};
// clang-format off
const SetLine Page2Lines[] = {
    {489, 489, 90, BlackText, {{Words, 0, "Так  как  искомая"}, {Letter, 10, "a"}, {Words, 10, "пер-"}}},
    {493, 493, 113, BlackText, {{Words, 0, "пендикулярна  к"}, {Letter, 10, "h", -1}, {Words, 1, ",  то"},
                                {Letter, 10, "a'", -1}, {Sign, 5, "^", -4}, {Letter, 5, "h'", -1}}},
};
// clang-format on
const PageDescription Page2 = {.height = FixedHeight(21.5),
                               .colour = BlueText,
                               .lines = Page2Number,
                               .colourAfter = BlackText,
                               .rule = {455, 80, ThinPen(DarkBlue)},
                               .setLines = Page2Lines};
MORLIN_PAGE("4.17", Page2);

const TextLine Page3Number[] = {{465, 140, "2)"}};
// clang-format off
const SetLine Page3Lines[] = {
    {489, 489, 140, BlackText, {{Words, 0, "Строим  плоскость"}, {Sign, 10, "S (", -4}, {Letter, 1, "h", -1},
                                {Index, 1, "1", 8}, {Letter, 1, ", f"}, {Index, 1, "1", 8}, {Sign, 1, ")", -4},
                                {Words, 10, "через"}}},
    {489, 489, 163, BlackText, {{Words, 0, "заданную  точку"}, {Letter, 10, "A", -1}, {Words, 10, "перпенди-"}}},
    {489, 489, 186, BlackText, {{Words, 0, "кулярно  прямой"}, {Letter, 10, "m"}}},
};
// clang-format on
const PageDescription Page3 = {.height = FixedHeight(21.5),
                               .colour = BlueText,
                               .lines = Page3Number,
                               .colourAfter = BlackText,
                               .setLines = Page3Lines};
MORLIN_PAGE("4.17", Page3);

const TextLine Page4Number[] = {{465, 213, "3)"}};
constexpr SetFont Words4 = SetFont(TwoLevelHeight(22, 21), Times, Regular);
// clang-format off
const SetLine Page4Lines[] = {
    {489, 489, 213, BlackText, {{Words4, 0, "Искомая  прямая  принадлежит"}}},
    {489, 489, 236, BlackText, {{Sign, 0, "S", -3}, {Words4, 1, ",  что  и  позволяет  найти"}}},
    {489, 489, 259, BlackText, {{Words4, 0, "её  проекцию"}, {Letter, 10, "a''."}}},
};
// clang-format on
const PageDescription Page4 = {.height = FixedHeight(21.5),
                               .colour = BlueText,
                               .lines = Page4Number,
                               .colourAfter = BlackText,
                               .setLines = Page4Lines};
MORLIN_PAGE("4.17", Page4);

}  // namespace

void Text4_17Page1() { PrintPage(Page1); }

void Text4_17Page2() { PrintPage(Page2); }

void Text4_17Page3() { PrintPage(Page3); }

void Text4_17Page4() { PrintPage(Page4); }

namespace {

void Given() {
    using namespace Pair;
    SetCaption("   4.17  Перпендикуляр  к паре  прямых");
    X[A] = 234, FrontY[A] = 136, PlanY[A] = 518;
    X[M1] = 28, FrontY[M1] = 182, PlanY[M1] = 494;
    X[M2] = 190, FrontY[M2] = 50, PlanY[M2] = 314;
    X[H1] = 310, FrontY[H1] = 152, PlanY[H1] = 398;
    X[H2] = 418, FrontY[H2] = 152, PlanY[H2] = 362;
    GivenLinesMH();
    Dots(ThinPen(DarkBlue), ColorBrush(White), {front.At(A), plan.At(A)});
    LabelsOfAAndLinesMH();
    Text4_17Page1();
}

void PlanProjectionOfLineA() {
    using namespace Pair;
    SlopeH = plan.Slope(H1, H2);
    plan.Set(LineAEnd, plan.Stored(A) - SlopeVector(-1 / SlopeH, 150));
    Select(ThickPen(Red));
    plan.Line(A, LineAEnd);
    plan.Dots(ThinPen(DarkBlue), ColorBrush(White), {A});
    Labels(21, Italic, {LabelNear(plan.At(LineAEnd), 37, 72, "a'")});
    Text4_17Page2();
}

void HorizontalH1() {
    using namespace Pair;
    SlopeM1M2Plan = plan.Slope(M1, M2);
    plan.Set(H1End, plan.Stored(A) - SlopeVector(-1 / SlopeM1M2Plan, 250));
    FrontY[H1End] = FrontY[A];
    const Pt foot = Meet(plan.Stored(A), -1 / SlopeM1M2Plan, plan.Stored(M1), SlopeM1M2Plan);
    RightAngleSign(CornersOfSlopeVectors(plan.At(foot), {-1 / SlopeM1M2Plan, 1}, {SlopeM1M2Plan, 1}, 13),
                   plan.Length(2));
    Select(ThickPen(Teal));
    plan.Line(A, H1End);
    front.Line(A, H1End);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {plan.At(A), front.At(A)});
    Labels(21, Italic, {LabelNear(plan.At(H1End), 18, -8, "h'"), LabelNear(front.At(H1End), 5, -26, "h''")});
    Labels(15, Regular, {LabelNear(plan.At(H1End), 28, 2, "1"), LabelNear(front.At(H1End), 16, -17, "1")});
    Text4_17Page3();
}

void FrontalF1() {
    using namespace Pair;
    SlopeM1M2Front = front.Slope(M1, M2);
    front.Set(One, front.Stored(A) - SlopeVector(-1 / SlopeM1M2Front, 160));
    PlanY[One] = PlanY[A];
    const Pt foot = Meet(front.Stored(A), -1 / SlopeM1M2Front, front.Stored(M1), SlopeM1M2Front);
    RightAngleSign(CornersOfSlopeVectors(front.At(foot), {-1 / SlopeM1M2Front, 1}, {SlopeM1M2Front, 1}, 13, 0, 1),
                   front.Length(2));
    Select(ThickPen(Teal));
    front.Line(A, One);
    plan.Line(A, One);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {plan.At(A), front.At(A)});
    Labels(21, Italic, {LabelNear(front.At(One), 30, 8, "f''"), LabelNear(plan.At(One), 30, 3, "f'")});
    Labels(15, Regular, {LabelNear(front.At(One), 37, 19, "1"), LabelNear(plan.At(One), 37, 14, "1")});
}

void LineOneTwoAndB() {
    using namespace Pair;
    PlanY[B] = AxisY + 144;
    X[B] = X[A] - (PlanY[B] - PlanY[A]) * SlopeH;
    plan.Meet(Two, B, plan.Slope(One, B), A, -1 / SlopeM1M2Plan);
    FrontY[Two] = FrontY[A];
    front.Set(Line12End, front.Stored(One) + SlopeVector(front.Slope(One, Two), 260));
    Select(ThickPen(Teal));
    plan.Line(One, B);
    // The dots of B' and 2' a unit right of their points.
    Dots(ThinPen(Teal), ColorBrush(White),
         {plan.At(One), plan.At(plan.Stored(B) + Pt{1, 0}), plan.At(plan.Stored(Two) + Pt{1, 0})});
    Labels(21, Italic, {LabelNear(plan.At(B), 10, -20, "B'")});
    Labels(16, Regular, {LabelNear(plan.At(One), -15, 3, "1'"), LabelNear(plan.At(Two), -5, 7, "2'")});
    Text4_17Page4();
}

void LinksOfOneTwo() {
    using namespace Pair;
    Select(LinkPen);
    Line(plan.At(One), front.At(One));
    Line(plan.At(Two), front.At(Two));
    Dots(ThinPen(Teal), ColorBrush(White),
         {front.At(One), front.At(Two), plan.At(One), plan.At(plan.Stored(Two) + Pt{1, 0})});
    Labels(16, Regular, {LabelNear(front.At(One), -22, -2, "1''"), LabelNear(front.At(Two), -18, 4, "2''")});
}

void LineOneTwoOnFrontal() {
    using namespace Pair;
    Select(ThickPen(Teal));
    front.Line(One, Line12End);
    front.Dots(ThinPen(Teal), ColorBrush(White), {One});
}

void BOnFrontal() {
    using namespace Pair;
    FrontY[B] = FrontY[One] + (X[B] - X[One]) * (FrontY[Two] - FrontY[One]) / (X[Two] - X[One]);
    Select(LinkPen);
    Line(plan.At(B), front.At(B));
    Dots(ThinPen(DarkBlue), ColorBrush(White),
         {front.At(front.Stored(B) + Pt{1, 1}), plan.At(plan.Stored(B) + Pt{1, 0})});
    Labels(21, Italic, {LabelNear(front.At(B), 10, -10, "B''")});
}

void FrontalProjectionOfLineA() {
    using namespace Pair;
    FrontY[LineAEnd] = FrontY[A] + (X[LineAEnd] - X[A]) * front.Slope(A, B);
    Select(ThickPen(Red));
    front.Line(A, LineAEnd);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {front.At(front.Stored(B) + Pt{1, 1}), front.At(A)});
    Labels(21, Italic, {LabelNear(front.At(A), -5, 27, "a''")});
}

void FinishedLineA() {
    using namespace Pair;
    WhiteToBottomEdge(0, 0, AxisRight);
    GivenLinesMH();
    Select(ThickPen(Red));
    front.Line(A, LineAEnd);
    plan.Line(A, LineAEnd);
    Dots(ThinPen(DarkBlue), ColorBrush(White), {front.At(A), plan.At(A)});
    LabelsOfAAndLinesMH();
    Labels(21, Italic, {LabelNear(plan.At(LineAEnd), 37, 72, "a'"), LabelNear(front.At(A), -5, 27, "a''")});
}

const StepRoutine Steps[] = {
    Given,      PlanProjectionOfLineA,    HorizontalH1, FrontalF1, LineOneTwoAndB, LinksOfOneTwo, LineOneTwoOnFrontal,
    BOnFrontal, FrontalProjectionOfLineA, FinishedLineA};

}  // namespace

void Illustration4_17() { RunStep(Steps); }
