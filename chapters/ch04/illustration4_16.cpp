// Illustration 4.16: a test of two intersecting lines a and b for
// perpendicularity.  Through a point A of a the plane perpendicular to b is
// drawn (its frontal f, f'' perpendicular to b'', and horizontal h, h'
// perpendicular to b'); a line 1-2 of that plane through a point S'' of a''
// meets a' at S', off the line of connection of S'': a does not lie in the
// plane, so the lines are not perpendicular.
#include "chapters/ch04/ch04.h"
#include "kit/drawing.h"
#include "kit/space.h"

namespace {

// ------------------------------------------------------------------ givens
// The axis's design y and its right end.  The line a from P1 to P2, the
// line b from Q1 to Q2, whose plan is drawn on from Q1 through the plan of
// the crossing K; A on a at a given x; the frontal f'' runs this far from
// A, the horizontal h' this far.
constexpr double AxisY = 270, AxisRight = 400;
constexpr Pt3 GivenP1 = {60, 505, 235}, GivenP2 = {380, 335, 30}, GivenQ1 = {80, 346, 40};
constexpr Pt GivenQ2Front = {255, 247};
constexpr double AX = 355, FrontalLength = 223, HorizontalLength = 236;
// The names of f and h stand by the point NameShare of the way from A to
// the line's end.
constexpr double NameShare = 0.6;

// The construction's points in design units: points in space, (x, z) in the
// frontal and (x, y) in the horizontal projection; the ends of a (P1, P2) and
// of b (Q1, Q2), their crossing K, the point A of a, the points 1 and 2 of the
// plane's line, the point S of a (S'' on a'' at the middle of A''K''); the
// end of the frontal f'' through A; SFound, the plan point where a' meets
// 1'2', off the link of S''; FFoot and HFoot the feet of f'' on b'' and of
// h' on b', where the right-angle signs stand.
namespace Test {
enum : int { P1, P2, Q1, Q2, K, A, One, Two, S, FEnd, SFound, FFoot, HFoot, PointCount };
PointTable<PointCount> P;
}  // namespace Test
const View front(DesignUnits, Test::P, Projection::Front), plan(DesignUnits, Test::P, Projection::Plan);
// The slopes of a and b in both views.
double SlopeAFront() { return front.Slope(Test::P1, Test::P2); }
double SlopeBFront() { return front.Slope(Test::Q1, Test::Q2); }
double SlopeAPlan() { return plan.Slope(Test::P1, Test::P2); }
double SlopeBPlan() { return plan.Slope(Test::Q1, Test::K); }

// -------------------------------------------------------------- construction
// K where a'' meets b'', K' on a'; Q2' on Q1'K'; A on a; the frontal f''
// through A square to b'', the horizontal h' square to b'; the plane's line
// through 1 and S'' meets f'' at 2''; 1'2' meets a' at SFound.
void Construct() {
    using namespace Test;
    P[P1] = GivenP1;
    P[P2] = GivenP2;
    P[Q1] = GivenQ1;
    front.Set(Q2, GivenQ2Front);
    front.Meet(K, P1, SlopeAFront(), Q1, SlopeBFront());
    plan.PointAtX(K, P1, SlopeAPlan(), P[K].x);
    plan.PointAtX(Q2, Q1, SlopeBPlan(), P[Q2].x);
    front.PointAtX(A, P1, SlopeAFront(), AX);
    plan.PointAtX(A, P1, SlopeAPlan(), AX);
    front.Set(FEnd, front.Stored(A) - SlopeVector(-1 / SlopeBFront(), FrontalLength));
    front.Meet(FFoot, A, -1 / SlopeBFront(), Q1, SlopeBFront());
    plan.Meet(HFoot, A, -1 / SlopeBPlan(), Q1, SlopeBPlan());
    plan.Set(One, plan.Stored(A) - SlopeVector(-1 / SlopeBPlan(), HorizontalLength));
    P[One].z = P[A].z;
    front.Set(S, Midpoint(front.Stored(A), front.Stored(K)));
    const Pt two = Meet(front.Stored(One), front.Slope(One, S), front.Stored(A), -1 / SlopeBFront());
    P[Two] = {two.x, P[A].y, two.y};
    plan.Set(SFound, Meet(plan.Stored(One), plan.Slope(One, Two), plan.Stored(A), SlopeAPlan()));
    P[S].y = P[SFound].y;
}

// The pens by their roles: the given lines a and b, the plane through A
// (f, h, the line 1-2), and the rims of the points on it.
constexpr Pen GivenPen = ThickPen(DarkBlue), PlanePen = ThickPen(Red), PointPen = ThinPen(Red);

// The link line of point i between its views.
void LinkOf(int i) {
    Select(LinkPen);
    TwoViewLink(LinkPen, front, plan, i);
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
    {543, 30, BlackText, {{Words, 0, "Проверить  прямые"}, {Name, 10, "a", -1}, {Words, 10, "и"},
                          {Name, 10, "b", -1}, {Words, 10, "на"}}},
};
// clang-format on
const PageBlock Page1Text[] = {{FixedHeight(21.5), BlackText, Page1Lines}};
const PageDescription Page1 = {.height = FixedHeight(23),
                               .colour = BlueText,
                               .lines = Page1Heading,
                               .blocks = Page1Text,
                               .setLines = Page1SetLines};
MORLIN_PAGE("4.16", Page1);

const TextLine Page2Heading[] = {{473, 87, "Решение:"}};
const PageBlock Page2Text[] = {{FixedHeight(21.5), BlackText, Page2Lines}};
const PageDescription Page2 = {.height = FixedHeight(23),
                               .colour = BlueText,
                               .lines = Page2Heading,
                               .blocks = Page2Text,
                               .rule = {475, 80, ThinPen(DarkBlue)}};
MORLIN_PAGE("4.16", Page2);

const SetLine Page3SetLines[] = {
    {475, 283, BlackText, {{RunFont::Body, 0, "связи  с  проекциями"}, {Name, 10, "(S',  S'')", -1}}},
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

const LabelInView GivenNames[] = {{&front, {Test::P1, 20, -10, "a''"}},
                                  {&plan, {Test::P1, 20, -10, "a'"}},
                                  {&front, {Test::Q1, 27, 0, "b''"}},
                                  {&plan, {Test::Q1, 30, 0, "b'"}}};

void Given() {
    using namespace Test;
    SetCaption("   4.16  Тест  на  перпендикулярность");
    Construct();
    front.ProjectionAxis(AxisY, AxisRight);
    LinkOf(K);
    front.Line(GivenPen, P1, P2);
    front.Line(GivenPen, Q1, Q2);
    plan.Line(GivenPen, P1, P2);
    plan.Line(GivenPen, Q1, Q2);
    Select(ThinPen(DarkBlue));
    Select(ColorBrush(White));
    // The crossing's rings, a unit right of K (and below K').
    for (const Pt ring : {front.Stored(K) + Pt{1, 0}, plan.Stored(K) + Pt{1, 1}}) front.Dot(ring, 3);
    SelectTextColour(BlackText);
    LabelsInViews(21, Times, Italic, GivenNames);
    Text4_16Page1();
}

const LabelInView PointANames[] = {{&front, {Test::A, 9, -5, "A''"}}, {&plan, {Test::A, 9, -3, "A'"}}};

void PointA() {
    using namespace Test;
    TwoViewLink(ThinPen(Green), front, plan, A);
    front.Dots(PointPen, ColorBrush(White), {A});
    plan.Dots(PointPen, ColorBrush(White), {A});
    LabelsInViews(21, Times, Italic, PointANames);
    Text4_16Page2();
}

void FrontalThroughA() {
    using namespace Test;
    const double b = SlopeBFront();
    front.RightAngleSign(SignOfSlopeVectors{front.Stored(FFoot), {-1 / b, 1}, {b, 1}, 13}, 2);
    front.Line(PlanePen, A, FEnd);
    plan.Line(PlanePen, plan.Stored(A), {P[FEnd].x, P[A].y});
    front.Dots(PointPen, ColorBrush(White), {A});
    plan.Dots(PointPen, ColorBrush(White), {A});
    const Pt m = PointAt(front.Stored(A), front.Stored(FEnd), NameShare);
    front.Labels(21, Times, Italic, {{m, -15, 12, "f''"}});
    plan.Labels(21, Times, Italic, {{{m.x, P[A].y}, -20, -20, "f'"}});
}

void HorizontalThroughA() {
    using namespace Test;
    const double b = SlopeBPlan();
    plan.RightAngleSign(SignOfSlopeVectors{plan.Stored(HFoot), {-1 / b, 1}, {b, 1}, 13}, 2);
    plan.Line(PlanePen, A, One);
    front.Line(PlanePen, A, One);
    front.Dots(PointPen, ColorBrush(White), {A});
    plan.Dots(PointPen, ColorBrush(White), {A});
    const Pt m = PointAt(plan.Stored(A), plan.Stored(One), NameShare);
    plan.Labels(21, Times, Italic, {{m, 0, 3, "h'"}});
    front.Labels(21, Times, Italic, {{{m.x, P[A].z}, -20, -23, "h''"}});
}

const LabelInView LineOneTwoOfThePlaneNumbers[] = {{&front, {Test::Two, 6, 0, "2''"}},
                                                   {&front, {Test::One, -8, -21, "1''"}},
                                                   {&plan, {Test::Two, 5, -19, "2'"}},
                                                   {&plan, {Test::One, -8, 5, "1'"}}};

void LineOneTwoOfThePlane() {
    using namespace Test;
    LinkOf(One);
    LinkOf(Two);
    plan.Line(PlanePen, One, Two);
    front.Line(PlanePen, One, Two);
    plan.Dots(PointPen, ColorBrush(White), {One});
    front.Dots(PointPen, ColorBrush(White), {Two, One});
    plan.Dots(PointPen, ColorBrush(White), {Two});
    LabelsInViews(16, Times, Regular, LineOneTwoOfThePlaneNumbers);
}

const LabelInView PointSNames[] = {{&front, {Test::S, -4, -25, "S''"}}};

void PointS() {
    using namespace Test;
    const Pt sPoint = plan.Stored(SFound);
    // S' where a' meets the line 1'2', off the link line of S''.
    front.Dots(PointPen, ColorBrush(White), {S});
    plan.Dots(PointPen, ColorBrush(White), {sPoint + Pt{0, 1}});
    LabelsInViews(21, Times, Italic, PointSNames);
    plan.Labels(21, Times, Italic, {{sPoint, -40, -18, "(?)S'"}});
    Text4_16Page3();
}

void LinkOfS() {
    using namespace Test;
    front.Line(LinkPen, front.Stored(S), {P[S].x, P[S].y + 10});
    front.Dots(PointPen, ColorBrush(White), {S});
}

const StepRoutine Steps[] = {Given, PointA, FrontalThroughA, HorizontalThroughA, LineOneTwoOfThePlane, PointS, LinkOfS};

}  // namespace

void Illustration4_16() { RunStep(Steps); }
