// Illustration 4.17: through a point A the line a perpendicular to a line m
// and to a horizontal h.  a' is perpendicular to h'; a lies in the plane
// through A perpendicular to m (its horizontal h1, h1' perpendicular to m',
// and frontal f1, f1'' perpendicular to m''); a point B of a' is lifted into
// that plane by a line 1-2 of it, which gives B'' and with it a''.
#include "chapters/ch04/ch04.h"
#include "kit/drawing.h"
#include "kit/space.h"

namespace {

// The construction's points in design units: points in space, (x, z) in the
// frontal and (x, y) in the horizontal projection; A, the ends of m and h, the
// points 1 and 2 of the plane's line, B, the ends of a, of h1 and of the
// line 1-2, and the feet of the right-angle signs: where h1' meets m' in the
// plan, where f1'' meets m'' in the front.
namespace Pair {
enum : int { A, M1, M2, H1, H2, One, Two, B, LineAEnd, H1End, Line12End, FootOfH1, FootOfF1, PointCount };
PointTable<PointCount> P;
}  // namespace Pair
const View front(DesignUnits, Pair::P, Projection::Front), plan(DesignUnits, Pair::P, Projection::Plan);
// ------------------------------------------------------------------ givens
// The axis's design y and its right end; the point A, the line m from M1 to
// M2 and the horizontal h from H1 to H2.  The horizontal h1 through A runs
// this far, the frontal f1 this far, a' this far; B' stands this far below
// the axis on a'; the line 1-2 runs this far in the front view.
constexpr double AxisY = 290, AxisRight = 430;
constexpr Pt3 GivenA = {234, 518, 136}, GivenM1 = {28, 494, 182}, GivenM2 = {190, 314, 50};
constexpr Pt3 GivenH1 = {310, 398, 152}, GivenH2 = {418, 362, 152};
constexpr double H1Length = 250, F1Length = 160, APlanLength = 150, BBelowAxis = 144, Line12Length = 260;
// The figure sets the dots of B' and 2' (and of B'' one unit down as well)
// a unit right of their points.
constexpr Pt DotShiftInPlan = {1, 0}, DotShiftOfBInFront = {1, 1};
// The pens by role: the given lines m and h, the answer a, the plane's
// lines h1, f1 and 1-2; the dots of A and B, and of 1 and 2.
constexpr Pen GivenPen = ThickPen(DarkBlue), AnswerPen = ThickPen(Red), PlanePen = ThickPen(Teal);
constexpr Pen PointPen = ThinPen(DarkBlue), PlanePointPen = ThinPen(Teal);

// The slopes of h' and of m in both views.
double SlopeH() { return plan.Slope(Pair::H1, Pair::H2); }
double SlopeM1M2Plan() { return plan.Slope(Pair::M1, Pair::M2); }
double SlopeM1M2Front() { return front.Slope(Pair::M1, Pair::M2); }

// -------------------------------------------------------------- construction
// The line a through A square to m and h: a' square to h'; the horizontal
// h1 through A square to m' and the frontal f1 (ending at 1) square to m''
// span the plane square to m; B on a' below the axis; 2 where h1' meets the
// line 1'B'; B'' on 1''2'' and a'' through A'' and B''.  The feet of the
// signs: A's perpendicular h1' on m', and f1'' on m''.
void Construct() {
    using namespace Pair;
    P[A] = GivenA;
    P[M1] = GivenM1;
    P[M2] = GivenM2;
    P[H1] = GivenH1;
    P[H2] = GivenH2;
    plan.Set(LineAEnd, plan.Stored(A) - SlopeVector(-1 / SlopeH(), APlanLength));
    plan.Set(H1End, plan.Stored(A) - SlopeVector(-1 / SlopeM1M2Plan(), H1Length));
    P[H1End].z = P[A].z;
    front.Set(One, front.Stored(A) - SlopeVector(-1 / SlopeM1M2Front(), F1Length));
    P[One].y = P[A].y;
    plan.Set(B, PointAtY(plan.Stored(A), -1 / SlopeH(), AxisY + BBelowAxis));
    plan.Meet(Two, B, plan.Slope(One, B), A, -1 / SlopeM1M2Plan());
    P[Two].z = P[A].z;
    front.Set(Line12End, front.Stored(One) + SlopeVector(front.Slope(One, Two), Line12Length));
    front.PointAtX(B, One, front.Slope(One, Two), P[B].x);
    front.PointAtX(LineAEnd, A, front.Slope(A, B), P[LineAEnd].x);
    const double mPlan = SlopeM1M2Plan(), mFront = SlopeM1M2Front();
    plan.Set(FootOfH1, Meet(plan.Stored(A), -1 / mPlan, plan.Stored(M1), mPlan));
    front.Set(FootOfF1, Meet(front.Stored(A), -1 / mFront, front.Stored(M1), mFront));
}

// ------------------------------------------------------------------- steps

void GivenLinesMH() {
    using namespace Pair;
    front.ProjectionAxis(AxisY, AxisRight);
    front.Line(GivenPen, M1, M2);
    plan.Line(GivenPen, M1, M2);
    front.Line(GivenPen, H1, H2);
    plan.Line(GivenPen, H1, H2);
}
// The dot of A in both views.
void DotsOfA() {
    front.Dots(PointPen, ColorBrush(White), {Pair::A});
    plan.Dots(PointPen, ColorBrush(White), {Pair::A});
}

// The names of the given A, m and h in both views, and of the answer a by
// its ends.
constexpr double NameHeight = 21;
constexpr LabelInView GivenNames[] = {{&front, {Pair::A, 12, -15, "A''"}},  {&plan, {Pair::A, 12, -10, "A'"}},
                                      {&front, {Pair::M1, 0, 0, "m''"}},    {&plan, {Pair::M1, 0, 0, "m'"}},
                                      {&front, {Pair::H1, 15, -22, "h''"}}, {&plan, {Pair::H1, 15, 5, "h'"}}};
constexpr TableLabel NameOfAInPlan[] = {{Pair::LineAEnd, 37, 72, "a'"}};
constexpr TableLabel NameOfAInFront[] = {{Pair::A, -5, 27, "a''"}};

void LabelsOfAAndLinesMH() {
    SelectTextColour(BlackText);
    LabelsInViews(NameHeight, Times, Italic, GivenNames);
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
    {523, 30, BlackText, {{Words, 0, "Через  данную точку"}, {Letter, 10, "A", -1}, {Words, 10, "про-"}}},
    {455, 53, BlackText, {{Words, 0, "вести  перпендикуляр  к"}, {Letter, 10, "m"}, {Words, 10, "и"},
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
    {489, 90, BlackText, {{Words, 0, "Так  как  искомая"}, {Letter, 10, "a"}, {Words, 10, "пер-"}}},
    {493, 113, BlackText, {{Words, 0, "пендикулярна  к"}, {Letter, 10, "h", -1}, {Words, 1, ",  то"},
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
    {489, 140, BlackText, {{Words, 0, "Строим  плоскость"}, {Sign, 10, "S (", -4}, {Letter, 1, "h", -1},
                           {Index, 1, "1", 8}, {Letter, 1, ", f"}, {Index, 1, "1", 8}, {Sign, 1, ")", -4},
                           {Words, 10, "через"}}},
    {489, 163, BlackText, {{Words, 0, "заданную  точку"}, {Letter, 10, "A", -1}, {Words, 10, "перпенди-"}}},
    {489, 186, BlackText, {{Words, 0, "кулярно  прямой"}, {Letter, 10, "m"}}},
};
// clang-format on
const PageDescription Page3 = {.height = FixedHeight(21.5),
                               .colour = BlueText,
                               .lines = Page3Number,
                               .colourAfter = BlackText,
                               .setLines = Page3Lines};
MORLIN_PAGE("4.17", Page3);

const TextLine Page4Number[] = {{465, 213, "3)"}};
constexpr SetFont Words4 = SetFont(HeightAbove165(22, 21), Times, Regular);
// clang-format off
const SetLine Page4Lines[] = {
    {489, 213, BlackText, {{Words4, 0, "Искомая  прямая  принадлежит"}}},
    {489, 236, BlackText, {{Sign, 0, "S", -3}, {Words4, 1, ",  что  и  позволяет  найти"}}},
    {489, 259, BlackText, {{Words4, 0, "её  проекцию"}, {Letter, 10, "a''."}}},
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
    SetCaption("   4.17  Перпендикуляр  к паре  прямых");
    Construct();
    GivenLinesMH();
    DotsOfA();
    LabelsOfAAndLinesMH();
    Text4_17Page1();
}

void PlanProjectionOfLineA() {
    using namespace Pair;
    plan.Line(AnswerPen, A, LineAEnd);
    plan.Dots(PointPen, ColorBrush(White), {A});
    plan.Labels(NameHeight, Times, Italic, NameOfAInPlan);
    Text4_17Page2();
}

const LabelInView HorizontalH1Names[] = {{&plan, {Pair::H1End, 18, -8, "h'"}}, {&front, {Pair::H1End, 5, -26, "h''"}}};
const LabelInView HorizontalH1Indices[] = {{&plan, {Pair::H1End, 28, 2, "1"}}, {&front, {Pair::H1End, 16, -17, "1"}}};

void HorizontalH1() {
    using namespace Pair;
    const double m = SlopeM1M2Plan();
    plan.RightAngleSign(SignOfSlopeVectors{plan.Stored(FootOfH1), {-1 / m, 1}, {m, 1}, 13}, 2);
    plan.Line(PlanePen, A, H1End);
    front.Line(PlanePen, A, H1End);
    DotsOfA();
    LabelsInViews(NameHeight, Times, Italic, HorizontalH1Names);
    LabelsInViews(15, Times, Regular, HorizontalH1Indices);
    Text4_17Page3();
}

const LabelInView FrontalF1Names[] = {{&front, {Pair::One, 30, 8, "f''"}}, {&plan, {Pair::One, 30, 3, "f'"}}};
const LabelInView FrontalF1Indices[] = {{&front, {Pair::One, 37, 19, "1"}}, {&plan, {Pair::One, 37, 14, "1"}}};

void FrontalF1() {
    using namespace Pair;
    const double m = SlopeM1M2Front();
    front.RightAngleSign(SignOfSlopeVectors{front.Stored(FootOfF1), {-1 / m, 1}, {m, 1}, 13, 0, 1}, 2);
    front.Line(PlanePen, A, One);
    plan.Line(PlanePen, A, One);
    DotsOfA();
    LabelsInViews(NameHeight, Times, Italic, FrontalF1Names);
    LabelsInViews(15, Times, Regular, FrontalF1Indices);
}

const LabelInView LineOneTwoAndBNames[] = {{&plan, {Pair::B, 10, -20, "B'"}}};
const LabelInView LineOneTwoAndBNumbers[] = {{&plan, {Pair::One, -15, 3, "1'"}}, {&plan, {Pair::Two, -5, 7, "2'"}}};

void LineOneTwoAndB() {
    using namespace Pair;
    plan.Line(PlanePen, One, B);
    plan.Dots(PlanePointPen, ColorBrush(White),
              {plan.Stored(One), plan.Stored(B) + DotShiftInPlan, plan.Stored(Two) + DotShiftInPlan});
    LabelsInViews(NameHeight, Times, Italic, LineOneTwoAndBNames);
    LabelsInViews(16, Times, Regular, LineOneTwoAndBNumbers);
    Text4_17Page4();
}

const LabelInView LinksOfOneTwoNumbers[] = {{&front, {Pair::One, -22, -2, "1''"}},
                                            {&front, {Pair::Two, -18, 4, "2''"}}};

void LinksOfOneTwo() {
    using namespace Pair;
    TwoViewLink(LinkPen, plan, front, One);
    TwoViewLink(LinkPen, plan, front, Two);
    front.Dots(PlanePointPen, ColorBrush(White), {One, Two});
    plan.Dots(PlanePointPen, ColorBrush(White), {plan.Stored(One), plan.Stored(Two) + DotShiftInPlan});
    LabelsInViews(16, Times, Regular, LinksOfOneTwoNumbers);
}

void LineOneTwoOnFrontal() {
    using namespace Pair;
    front.Line(PlanePen, One, Line12End);
    front.Dots(PlanePointPen, ColorBrush(White), {One});
}

const LabelInView BOnFrontalNames[] = {{&front, {Pair::B, 10, -10, "B''"}}};

void BOnFrontal() {
    using namespace Pair;
    TwoViewLink(LinkPen, plan, front, B);
    front.Dots(PointPen, ColorBrush(White), {front.Stored(B) + DotShiftOfBInFront});
    plan.Dots(PointPen, ColorBrush(White), {plan.Stored(B) + DotShiftInPlan});
    LabelsInViews(NameHeight, Times, Italic, BOnFrontalNames);
}

void FrontalProjectionOfLineA() {
    using namespace Pair;
    front.Line(AnswerPen, A, LineAEnd);
    front.Dots(PointPen, ColorBrush(White), {front.Stored(B) + DotShiftOfBInFront, front.Stored(A)});
    front.Labels(NameHeight, Times, Italic, NameOfAInFront);
}

void FinishedLineA() {
    using namespace Pair;
    WhiteToBottomEdge(0, 0, AxisRight);
    GivenLinesMH();
    front.Line(AnswerPen, A, LineAEnd);
    plan.Line(AnswerPen, A, LineAEnd);
    DotsOfA();
    LabelsOfAAndLinesMH();
    plan.Labels(NameHeight, Times, Italic, NameOfAInPlan);
    front.Labels(NameHeight, Times, Italic, NameOfAInFront);
}

const StepRoutine Steps[] = {
    Given,      PlanProjectionOfLineA,    HorizontalH1, FrontalF1, LineOneTwoAndB, LinksOfOneTwo, LineOneTwoOnFrontal,
    BOnFrontal, FrontalProjectionOfLineA, FinishedLineA};

}  // namespace

void Illustration4_17() { RunStep(Steps); }
