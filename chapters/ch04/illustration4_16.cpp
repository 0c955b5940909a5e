// Illustration 4.16: a test of two intersecting lines a and b for
// perpendicularity.  Through a point A of a the plane perpendicular to b is
// drawn (its frontal f, f'' perpendicular to b'', and horizontal h, h'
// perpendicular to b'); a line 1-2 of that plane through a point S'' of a''
// meets a' at S', off the line of connection of S'': a does not lie in the
// plane, so the lines are not perpendicular.
#include "chapters/ch04/ch04.h"
#include "kit/drawing.h"

namespace {

// The construction's points in design units: x with y for the frontal and
// the horizontal projection; the ends of a (P1, P2) and of b (Q1, Q2), their
// crossing K, the point A of a, the points 1 and 2 of the plane's line, the
// point S of a; the end of the frontal f'' through A.
namespace Test {
enum : int { P1, P2, Q1, Q2, K, A, One, Two, S, FEnd };
CheckedArray<double, 200> X, FrontY, PlanY;
}  // namespace Test
const Drawing front(DesignUnits, Test::X, Test::FrontY), plan(DesignUnits, Test::X, Test::PlanY);
// The axis's design y and its right end; the slopes of a and b in both
// views.
constexpr double AxisY = 270, AxisRight = 400;
double SlopeAFront, SlopeBFront, SlopeAPlan, SlopeBPlan;

// The link line of point i between its views.
void LinkOf(int i) {
    Select(LinkPen);
    Line(front.At(i), plan.At(i));
}

const TextLine Page1Lines[] = {{475, 53, "взаимную  перпендикулярность."}};
const TextLine Page2Lines[] = {
    {557, 87, "Через  любую  точку"},
    {475, 110, "одной  из  прямых  проводим  плос-"},
    {475, 133, "кость,  перпендикулярную  второй."},
    {495, 156, "Если  прямые  взаимно  перпен-"},
    {475, 179, "дикулярны,  то  первая  прямая"},
    {475, 202, "должна  целиком  принадлежать"},
    {475, 225, "этой  плоскости."},
};
const TextLine Page3Lines[] = {
    {495, 260, "На  чертеже  несовпадение  линии"},
    {475, 306, "показывает,  что  прямые  не  пер-"},
    {475, 329, "пендикулярны."},
};

// The statement and the solution open with their headings in blue, the
// text follows in black; the solution stands below a rule (the page's
// separator, above its heading).
const TextLine Page1Heading[] = {{473, 30, "Задача:"}};
// The names in italic and the words between them follow the ink of the
// words before them.
constexpr SetFont Words = SetFont(FixedHeight(21.5), Times, Regular);
constexpr SetFont Name = SetFont(FixedHeight(22), Times, Italic);
// clang-format off
const SetLine Page1SetLines[] = {
    {543, 543, 30, BlackText, {{Words, 0, "Проверить  прямые"}, {Name, 10, "a", -1}, {Words, 10, "и"},
                               {Name, 10, "b", -1}, {Words, 10, "на"}}},
};
// clang-format on
const PageBlock Page1Text[] = {{FixedHeight(21.5), BlackText, Page1Lines}};
const PageDescription Page1 = {.height = FixedHeight(23),
                               .colour = BlueText,
                               .lines = Page1Heading,
                               .runs = Page1Text,
                               .setLines = Page1SetLines};
MORLIN_PAGE("4.16", Page1);

const TextLine Page2Heading[] = {{473, 87, "Решение:"}};
const PageBlock Page2Text[] = {{FixedHeight(21.5), BlackText, Page2Lines}};
const PageDescription Page2 = {.height = FixedHeight(23),
                               .colour = BlueText,
                               .lines = Page2Heading,
                               .runs = Page2Text,
                               .rule = {475, 80, ThinPen(DarkBlue)}};
MORLIN_PAGE("4.16", Page2);

const SetLine Page3SetLines[] = {
    {475, 475, 283, BlackText, {{RunFont::Body, 0, "связи  с  проекциями"}, {Name, 10, "(S',  S'')", -1}}},
};
const PageDescription Page3 = {.height = FixedHeight(21.5),
                               .colour = BlackText,
                               .lines = Page3Lines,
                               .setLines = Page3SetLines};
MORLIN_PAGE("4.16", Page3);

}  // namespace

void Text4_16Page1() { PrintPage(Page1); }

void Text4_16Page2() { PrintPage(Page2); }

void Text4_16Page3() { PrintPage(Page3); }

namespace {

void Given() {
    using namespace Test;
    SetCaption("   4.16  Тест  на  перпендикулярность");
    X[P1] = 60, FrontY[P1] = 235, PlanY[P1] = 505;
    X[P2] = 380, FrontY[P2] = 30, PlanY[P2] = 335;
    X[Q1] = 80, FrontY[Q1] = 40, PlanY[Q1] = 346;
    X[Q2] = 255, FrontY[Q2] = 247;
    SlopeAFront = front.Slope(P1, P2);
    SlopeBFront = front.Slope(Q1, Q2);
    SlopeAPlan = plan.Slope(P1, P2);
    front.Meet(K, P1, SlopeAFront, Q1, SlopeBFront);
    PlanY[K] = PlanY[P1] + (X[K] - X[P1]) * SlopeAPlan;
    SlopeBPlan = plan.Slope(Q1, K);
    PlanY[Q2] = PlanY[Q1] + (X[Q2] - X[Q1]) * SlopeBPlan;
    front.ProjectionAxis(AxisY, AxisRight);
    LinkOf(K);
    Select(ThickPen(DarkBlue));
    front.Line(P1, P2);
    front.Line(Q1, Q2);
    plan.Line(P1, P2);
    plan.Line(Q1, Q2);
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    // The crossing's rings, a unit right of K (and below K').
    for (const Pt ring : {front.At(front.Stored(K) + Pt{1, 0}), plan.At(plan.Stored(K) + Pt{1, 1})})
        DrawCircle(ring.x, ring.y, front.Length(3));
    SelectTextColour(BlackText);
    Labels(21, Italic,
           {LabelNear(front.At(P1), 20, -10, "a''"), LabelNear(plan.At(P1), 20, -10, "a'"),
            LabelNear(front.At(Q1), 27, 0, "b''"), LabelNear(plan.At(Q1), 30, 0, "b'")});
    Text4_16Page1();
}

void PointA() {
    using namespace Test;
    X[A] = 355;
    FrontY[A] = FrontY[P1] + (X[A] - X[P1]) * SlopeAFront;
    PlanY[A] = PlanY[P1] + (X[A] - X[P1]) * SlopeAPlan;
    Select(ThinPen(Green));
    Line(front.At(A), plan.At(A));
    Dots(ThinPen(Red), ColorBrush(White), {front.At(A), plan.At(A)});
    Labels(21, Italic, {LabelNear(front.At(A), 9, -5, "A''"), LabelNear(plan.At(A), 9, -3, "A'")});
    Text4_16Page2();
}

void FrontalThroughA() {
    using namespace Test;
    front.Set(FEnd, front.Stored(A) - SlopeVector(-1 / SlopeBFront, 223));
    const Pt foot = Meet(front.Stored(A), -1 / SlopeBFront, front.Stored(Q1), SlopeBFront);
    RightAngleSign(CornersOfSlopeVectors(front.At(foot), {-1 / SlopeBFront, 1}, {SlopeBFront, 1}, 13), front.Length(2));
    Select(ThickPen(Red));
    front.Line(A, FEnd);
    plan.Line(plan.Stored(A), {X[FEnd], PlanY[A]});
    Dots(ThinPen(Red), ColorBrush(White), {front.At(A), plan.At(A)});
    const Pt m = {0.4 * X[A] + 0.6 * X[FEnd], 0.4 * FrontY[A] + 0.6 * FrontY[FEnd]};
    Labels(21, Italic, {LabelNear(front.At(m), -15, 12, "f''"), LabelNear(plan.At({m.x, PlanY[A]}), -20, -20, "f'")});
}

void HorizontalThroughA() {
    using namespace Test;
    const Pt normal = SlopeVector(-1 / SlopeBPlan, 236);
    X[One] = X[A] - normal.x, FrontY[One] = FrontY[A], PlanY[One] = PlanY[A] - normal.y;
    const Pt foot = Meet(plan.Stored(A), -1 / SlopeBPlan, plan.Stored(Q1), SlopeBPlan);
    RightAngleSign(CornersOfSlopeVectors(plan.At(foot), {-1 / SlopeBPlan, 1}, {SlopeBPlan, 1}, 13), plan.Length(2));
    Select(ThickPen(Red));
    plan.Line(A, One);
    front.Line(A, One);
    Dots(ThinPen(Red), ColorBrush(White), {front.At(A), plan.At(A)});
    const Pt m = {0.4 * X[A] + 0.6 * X[One], 0.4 * PlanY[A] + 0.6 * PlanY[One]};
    Labels(21, Italic, {LabelNear(plan.At(m), 0, 3, "h'"), LabelNear(front.At({m.x, FrontY[A]}), -20, -23, "h''")});
}

void LineOneTwoOfThePlane() {
    using namespace Test;
    X[S] = (X[A] + X[K]) / 2, FrontY[S] = (FrontY[A] + FrontY[K]) / 2;
    const double k1S = front.Slope(One, S);
    const Pt foot = Meet(front.Stored(One), k1S, front.Stored(A), -1 / SlopeBFront);
    X[Two] = foot.x, FrontY[Two] = foot.y, PlanY[Two] = PlanY[A];
    LinkOf(One);
    LinkOf(Two);
    Select(ThickPen(Red));
    plan.Line(One, Two);
    front.Line(One, Two);
    Dots(ThinPen(Red), ColorBrush(White), {plan.At(One), front.At(Two), front.At(One), plan.At(Two)});
    Labels(16, Regular,
           {LabelNear(front.At(Two), 6, 0, "2''"), LabelNear(front.At(One), -8, -21, "1''"),
            LabelNear(plan.At(Two), 5, -19, "2'"), LabelNear(plan.At(One), -8, 5, "1'")});
}

void PointS() {
    using namespace Test;
    const Pt sPoint = Meet(plan.Stored(One), plan.Slope(One, Two), plan.Stored(A), SlopeAPlan);
    PlanY[S] = sPoint.y;
    // S' where a' meets the line 1'2', off the link line of S''.
    Dots(ThinPen(Red), ColorBrush(White), {front.At(S), plan.At(sPoint + Pt{0, 1})});
    Labels(21, Italic, {LabelNear(front.At(S), -4, -25, "S''"), LabelNear(plan.At(sPoint), -40, -18, "(?)S'")});
    Text4_16Page3();
}

void LinkOfS() {
    using namespace Test;
    Select(LinkPen);
    Line(front.At(S), plan.At({X[S], PlanY[S] + 10}));
    front.Dots(ThinPen(Red), ColorBrush(White), {S});
}

const StepRoutine Steps[] = {Given, PointA, FrontalThroughA, HorizontalThroughA, LineOneTwoOfThePlane, PointS, LinkOfS};

}  // namespace

void Illustration4_16() { RunStep(Steps); }
