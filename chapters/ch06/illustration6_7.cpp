// Illustration 6.7: the line through A equally inclined to three lines l, s
// and k.  It is the axis of the circular cone with apex A whose generators
// are the parallels l1, s1, k1 through A.  Equal true lengths AL, AS, AK are
// laid off on the parallels by the right-triangle method; the centre O of
// the circle through L, S, K lies on the axis, found by the perpendicular
// bisectors of the frontal SK and the horizontal LK.
#include "chapters/ch06/ch06.h"

namespace {

// The drawing: the two views' points in design units (x, frontal y f, plan y
// h), drawn as free points.
const View d(DesignUnits);
// The construction's points in space, seen through the plan and the front:
// the point A and the given lines l, s, k (through Pl Ql, Ps Qs, Pk Qk); the
// points 1-3 and L, S, K of the lines through A; 4, 5, 6; O and the end of
// the sought line.
enum { A, Pl, Ql, Ps, Qs, Pk, Qk, P1, P2, P3, L, S, K, P4, P5, P6, O, SoughtLineEnd, Count };
PointTable<Count> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);

// How far pages 1, 2 and 4 stand lower, in design units (0, then 85 units
// higher from step 12), moved as whole pixels by the page printer.
double PageShift = 0;

double SlopeLFront, SlopeLPlan, SlopeSPlan, SlopeKFront, SlopeKPlan;
double AxisY;
double L1FrontAtAxisX, K1FrontAtAxisX, L1PlanAtAxisX, S1PlanAtAxisX,
    K1PlanAtAxisX;  // the x where the parallels meet the axis
Pt E1, E2, E3, F1, F2, F3;
double RadiusOfEqualLengths;
Pt BisectorSKFrontEnd, Line45PlanEnd, BisectorLKPlanEnd;
double SlopeSKFront, SlopeLKPlan, Slope45Plan, Slope4DFront;

// ------------------------------------------------------------ text pages
const TextLine Page1Heading[] = {{465, 200, "Задача:"}};
const TextLine Page1Lines[] = {{533, 200, "Через точку A провести одну из"},
                               {470, 220, "прямых,  равнонаклонённых к  трём  за-"},
                               {470, 240, "данным прямым."},
                               {490, 260, "Сколько  возможно  решений?"}};
const TextLine Page2Lines[] = {
    {490, 290, "Искомая прямая является осью"},   {470, 310, "кругового конуса, образующие"},
    {490, 350, "Задача имеет четыре решения,"},   {470, 370, "так как три пересекающиеся прямые"},
    {470, 416, "могут быть образующими четырёх"}, {470, 436, "различных конусов."}};
// The generators' names a word space after the words before them.
constexpr SetFont GeneratorNames = SetFont(FixedHeight(21), Times, Italic);
constexpr SetFont GeneratorSub = SetFont(FixedHeight(15), Times, Regular);
// clang-format off
const SetLine Page2SetLines[] = {
    {470, 470, 330, BlackText, {{RunFont::Body, 0, "которого параллельны"}, {GeneratorNames, 6, "l,  s,  k."}}},
    // l1 || l, k1 || k, s1 || s: each index after its letter, the sign a
    // blank after the index.
    {470, 570, 393, BlackText, {{RunFont::Italic, 0, "l"}, {GeneratorSub, 1, "1", 9},
                                {RunFont::Italic, 7, "|| l,  k"}, {GeneratorSub, 1, "1", 9},
                                {RunFont::Italic, 7, "|| k,  s"}, {GeneratorSub, 1, "1", 9},
                                {RunFont::Italic, 7, "|| s"}}},
};
// clang-format on
const TextLine ItemOneHeading[] = {{475, 462, "1)"}};
const TextLine ItemOneLines[] = {{475, 482, "откладываем отрезки равной длины"},
                                 {475, 502, "AL, AK, AS, определяя натуральные"},
                                 {475, 522, "величины методом треугольника."}};
// Step 2's wording of the item: the segments are laid off by the points 1,
// 2, 3 that the step marks; the names, their subscripts and the word after
// them stand at their own x, each with its own band correction.
const TextLine Page3Lines[] = {{475, 482, "дываем отрезки равной длины"},
                               {475, 502, "AL, AK, AS методом треугольника,"},
                               {475, 522, "используя точки 1, 2, 3."}};
// The names of item "1)" follow the ink of its first words "На прямых" with
// a word space of its single blanks (5 units), each subscript touching its
// name and the comma after it touching the subscript.
constexpr SetFont ItemOneName = SetFont(TwoLevelHeight(21, 20), Times, Italic);
constexpr SetFont ItemOneSub = SetFont(FixedHeight(15), Times, Regular);
// clang-format off
const SetLine ItemOneNames[] = {
    {500, 500, 462, BlackText, {{RunFont::Body, 0, "На прямых"},
                                {ItemOneName, 5, "l"}, {ItemOneSub, 1, "1", 9},
                                {ItemOneName, 1, ", k"}, {ItemOneSub, 1, "1", 9},
                                {ItemOneName, 1, ", s"}, {ItemOneSub, 1, "1", 9}}},
};
const SetLine Page3Names[] = {
    {500, 500, 462, BlackText, {{RunFont::Body, 0, "На прямых"},
                                {ItemOneName, 5, "l"}, {ItemOneSub, 1, "1", 9},
                                {ItemOneName, 1, ", k"}, {ItemOneSub, 1, "1", 9},
                                {ItemOneName, 1, ", s"}, {ItemOneSub, 1, "1", 9},
                                {RunFont::Body, 5, "откла-"}}},
};
// clang-format on
// "2) △LKS вписан в круговую": the number in blue, the triangle's sign a
// word space after it and the words after the sign.
// clang-format off
const SetLine Page5Opening[] = {
    {475, 475, 462, BlackText, {{RunFont::Body, 0, "2)", 0, BlueText}, SignRun(SignShape::Triangle, 8, 12, 15),
                                {RunFont::Body, 3, "LKS  вписан  в  круговую"}}},
};
// clang-format on
const TextLine Page5Lines[] = {{475, 482, "параллель конуса; ось проходит через"},
                               {475, 502, "её центр, который находим, учитывая,"},
                               {475, 522, "что LK – горизонталь, SK – фронталь."}};

// The headings in blue, the lines in black; the names set into the lines
// follow, measured (ItalicWithSubs).
const PageDescription Page1 = {.height = Body6,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .setsTextFontHeight = true,
                               .heading = Page1Heading,
                               .headingColour = BlueText,
                               .rule = {470, 285, ThinPen(DarkBlue)}};
const PageDescription Page2 = {.height = Body6,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .setsTextFontHeight = true,
                               .setLines = Page2SetLines};
const PageDescription ItemOnePage = {.height = Body6,
                                     .colour = BlackText,
                                     .lines = ItemOneLines,
                                     .setsTextFontHeight = true,
                                     .heading = ItemOneHeading,
                                     .headingColour = BlueText,
                                     .setLines = ItemOneNames};
const PageDescription Page3 = {.height = Body6,
                               .colour = BlackText,
                               .lines = Page3Lines,
                               .setsTextFontHeight = true,
                               .heading = ItemOneHeading,
                               .headingColour = BlueText,
                               .setLines = Page3Names};
const PageDescription Page5 = {.height = Body6,
                               .colour = BlackText,
                               .lines = Page5Lines,
                               .setsTextFontHeight = true,
                               .setLines = Page5Opening};
MORLIN_PAGE("6.7", Page1);
MORLIN_PAGE("6.7", Page2);
MORLIN_PAGE("6.7", Page3);
MORLIN_PAGE("6.7", ItemOnePage);
MORLIN_PAGE("6.7", Page5);

// Lines of the two views in the pen of a slot.
void Both(Pen pen, int a, int b) {
    front.Line(pen, a, b);
    plan.Line(pen, a, b);
}

// ---------------------------------------------------------- the drawing
void ThickAxis() { d.Line(ThickPen(Black), {0, AxisY}, {423.5, AxisY}); }
void Given() {
    Both(ThickPen(DarkBlue), Pl, Ql);
    Both(ThickPen(DarkBlue), Ps, Qs);
    Both(ThickPen(DarkBlue), Pk, Qk);
}
void BaseLabels() {
    SelectTextColour(BlackText);
    front.Labels(21, Times, Italic, {{A, 13, -16, "A''"}});
    plan.Labels(21, Times, Italic, {{A, 12, -20, "A'"}});
    front.Labels(21, Times, Italic, {{Pl, 5, -46, "l''"}});
    plan.Labels(21, Times, Italic, {{Pl, 15, -10, "l'"}});
    front.Labels(21, Times, Italic, {{Ps, -7, -30, "s''"}});
    plan.Labels(21, Times, Italic, {{Ps, 12, -10, "s'"}});
    front.Labels(21, Times, Italic, {{Qk, -2, -40, "k''"}});
    plan.Labels(21, Times, Italic, {{Qk, -5, 25, "k'"}});
}
void Parallels() {
    const Pen p = ThickPen(Teal);
    d.Line(p, front.Stored(A), {L1FrontAtAxisX, AxisY});
    d.Line(p, front.Stored(A), {K1FrontAtAxisX, AxisY});
    d.Line(p, plan.Stored(A), {L1PlanAtAxisX, AxisY});
    d.Line(p, plan.Stored(A), {S1PlanAtAxisX, AxisY});
    d.Line(p, plan.Stored(A), {K1PlanAtAxisX, AxisY});
}
void ParallelLabels(double h) {
    SelectTextColour(BlackText);
    d.Labels(h, Times, Italic,
             {{{L1PlanAtAxisX, AxisY}, 15, 28, "l'"},
              {{L1FrontAtAxisX, AxisY}, -38, -35, "l'' = s''"},
              {{K1FrontAtAxisX, AxisY}, -5, 12, "k'"},
              {{K1FrontAtAxisX, AxisY}, 2, -27, "k''"},
              {{S1PlanAtAxisX, AxisY}, 5, 30, "s'"}});
    d.Labels(14, Times, Regular,
             {{{L1PlanAtAxisX, AxisY}, 21, 38, "1"},
              {{L1FrontAtAxisX, AxisY}, 4, -25, "1"},
              {{L1FrontAtAxisX, AxisY}, -32, -25, "1"},
              {{K1FrontAtAxisX, AxisY}, 5, 22, "1"},
              {{K1FrontAtAxisX, AxisY}, 12, -17, "1"},
              {{S1PlanAtAxisX, AxisY}, 13, 40, "1"}});
}
void BasePicture() {
    ThickAxis();
    front.Dots(ThinPen(Red), ColorBrush(Red), {A}, 3);
    plan.Dots({A}, 3);
    Given();
    BaseLabels();
}
void Equal() { d.Labels(22, Times, Italic, {{{0, 0}, 575, 50, "|AK| = |AS| = |AL|"}}); }
void LskLabels() {
    front.Labels(20, Times, Italic, {{K, -24, 2, "K''"}, {L, 34, -45, "S''"}, {L, -3, 2, "L''"}});
    plan.Labels(20, Times, Italic, {{K, -17, -19, "K'"}, {S, 4, -19, "S'"}, {L, -10, 5, "L'"}});
}
void TrianglesLSK(Pen pen) {
    for (const View* v : {&front, &plan}) {
        v->Line(pen, L, S);
        v->Line(pen, S, K);
        v->Line(pen, K, L);
    }
}
void OLabels(double fdx) {
    plan.Labels(19, Times, Italic, {{O, 8, -10, "O'"}});
    front.Labels(19, Times, Italic, {{O, fdx, -2, "O''"}});
}
void ODots() { d.Dots(ThinPen(Red), ColorBrush(Red), {plan.Stored(O) + Pt{1, 3}, front.Stored(O) + Pt{0, 1}}, 3); }
void BisectorLines() {
    d.Line(ThinPen(Red), BisectorLKPlanEnd, plan.Stored(P6));
    d.Line(ThinPen(Red), plan.Stored(P4), Line45PlanEnd);
    d.Line(ThinPen(Red), front.Stored(P4), BisectorSKFrontEnd);
}
// A point on the horizontal projection of a parallel through A, at x.
double PlanYOnParallelThroughA(double x, double m) { return P[A].y + (x - P[A].x) * m; }

}  // namespace

// The rule under the task moves with it.
void Text6_7Page1() {
    if (TextHidden) return;
    PrintPage(Page1, PageShift);
}

void Text6_7Page2() { PrintPage(Page2, PageShift); }

void Text6_7Page3() { PrintPage(Page3); }

void Text6_7Page4() { PrintPage(ItemOnePage, PageShift); }

void Text6_7Page5() { PrintPage(Page5); }

namespace {

void GivenLinesAndPoint() {
    SetCaption("    6.7    Прямая,  равнонаклонённая  к  трём  данным  прямым");
    AxisY = 275;
    P[A] = Pt3{280.5, 528, 22};
    P[Pl] = Pt3{33, 363, 203.5};
    P[Ql] = Pt3{154, 478.5, 55};
    P[Ps] = Pt3{88, 297, 225.5};
    P[Qs] = Pt3{214.5, 495, 77};
    P[Pk] = Pt3{316.8, 500.5, 55};
    P[Qk] = Pt3{379.5, 319, 225.5};
    SlopeLFront = (P[Ql].z - P[Pl].z) / (P[Ql].x - P[Pl].x);
    PageShift = 0;
    BasePicture();
    Text6_7Page1();
}

void ParallelsThroughA() {
    SlopeLPlan = (P[Ql].y - P[Pl].y) / (P[Ql].x - P[Pl].x);
    SlopeSPlan = (P[Qs].y - P[Ps].y) / (P[Qs].x - P[Ps].x);
    SlopeKFront = (P[Qk].z - P[Pk].z) / (P[Qk].x - P[Pk].x);
    SlopeKPlan = (P[Qk].y - P[Pk].y) / (P[Qk].x - P[Pk].x);
    L1FrontAtAxisX = P[A].x + (AxisY - P[A].z) / SlopeLFront;
    K1FrontAtAxisX = P[A].x + (AxisY - P[A].z) / SlopeKFront;
    L1PlanAtAxisX = P[A].x + (AxisY - P[A].y) / SlopeLPlan;
    S1PlanAtAxisX = P[A].x + (AxisY - P[A].y) / SlopeSPlan;
    K1PlanAtAxisX = P[A].x + (AxisY - P[A].y) / SlopeKPlan;
    Parallels();
    front.Dots(ThinPen(Red), ColorBrush(Red), {A}, 3);
    plan.Dots({A}, 3);
    ParallelLabels(20);
    Text6_7Page2();
}

void PointsOnTheParallels() {
    const Pt p = LineCircleCrossing(front.Stored(A), 130, front.Stored(A), SlopeLFront, false);
    P[P1] = Pt3{p.x, PlanYOnParallelThroughA(p.x, SlopeLPlan), p.y};
    P[P2] = Pt3{p.x, PlanYOnParallelThroughA(p.x, SlopeSPlan), p.y};
    const Pt q = LineCircleCrossing(front.Stored(A), 90, front.Stored(A), SlopeKFront, true);
    P[P3] = Pt3{q.x, PlanYOnParallelThroughA(q.x, SlopeKPlan), q.y};
    d.Dots(ThinPen(Red), ColorBrush(Red), {front.Stored(P1) + Pt{0, 1}, front.Stored(P3)}, 3);
    front.Labels(16, Times, Regular, {{P1, 10, -10, "1'' = 2''"}, {P3, -22, 0, "3''"}});
    Text6_7Page3();
}

void LinksOfPoints123() {
    for (int i : {P1, P2, P3}) TwoViewLink(LinkPen, front, plan, i);
    plan.Dots(ThinPen(Red), ColorBrush(Red), {P1, P2, P3}, 3);
    d.Labels(16, Times, Regular,
             {{plan.Stored(P1), 10, -10, "1'"}, {{P[P1].x, P[P2].y}, 10, -10, "2'"}, {plan.Stored(P3), -20, 0, "3'"}});
}

void LinksOfPoints123Wiped() {
    for (int i : {P1, P2, P3}) TwoViewLink(ThinPen(White), front, plan, i);
    plan.Dots(ThinPen(Red), ColorBrush(Red), {P1, P2, P3}, 3);
    front.Dots({P1, P2, P3}, 3);
}

void HeightDifferences() {
    const double x2 = P[P2].x - 70, x3 = P[P3].x + 50;
    d.Line(ThinPen(DarkGreen), plan.Stored(A), {P[P1].x - 70, P[A].y});
    d.Line(ThinPen(DarkGreen), plan.Stored(P2), {x2, P[P2].y});
    d.Line(ThinPen(DarkGreen), plan.Stored(A), {x3, P[A].y});
    d.Line(ThinPen(DarkGreen), plan.Stored(P3), {x3, P[P3].y});
    d.Line(ThickPen(Magenta), {P[P1].x, P[A].y}, plan.Stored(P1));
    d.Line(ThickPen(Magenta), {x2, P[A].y}, {x2, P[P2].y});
    d.Line(ThickPen(Magenta), {x3, P[A].y}, {x3, P[P3].y});
    plan.Dots(ThinPen(Red), ColorBrush(Red), {P1, P2, P3, A}, 3);
    Select(ThinPen(Black));
    const double y = P[P1].y + 60;
    for (const double x : {P[P1].x - 30, P[P2].x - 100, P[P3].x + 59}) {
        d.TriangleSign({x, y}, 9);
    }
    d.Labels(20, Times, Italic,
             {{plan.Stored(P1), -17, 45, "y"}, {{P[P2].x, P[P1].y}, -87, 45, "y"}, {{P[P3].x, P[P1].y}, 72, 45, "y"}});
    d.Labels(14, Times, Regular,
             {{plan.Stored(P1), -9, 55, "1"}, {{P[P2].x, P[P1].y}, -79, 55, "2"}, {{P[P3].x, P[P1].y}, 80, 55, "3"}});
}

void TrueLengthEnds() {
    E1 = LineCircleCrossing(front.Stored(P1), P[A].y - P[P1].y, front.Stored(P1), -1 / SlopeLFront, true);
    E2 = LineCircleCrossing(front.Stored(P2), P[A].y - P[P2].y, front.Stored(P2), -1 / SlopeLFront, false);
    E3 = LineCircleCrossing(front.Stored(P3), P[A].y - P[P3].y, front.Stored(P3), -1 / SlopeKFront, true);
    d.Line(ThickPen(Magenta), front.Stored(P1), E1);
    d.Line(ThickPen(Magenta), front.Stored(P2), E2);
    d.Line(ThickPen(Magenta), front.Stored(P3), E3);
    Select(ThinPen(Purple));
    const Pt t2 = PointAt(front.Stored(P2), E2, 0.4), t1 = PointAt(front.Stored(P1), E1, 0.5),
             t3 = PointAt(front.Stored(P3), E3, 0.5);
    d.Tick(t2, -6, 2, 6, -2);
    d.Tick(t1, -6, 2, 6, -2);
    d.Tick(t1, -1, 7, 11, 3);
    d.Tick(t3, -6, -4, 6, 4);
    d.Tick(t3, -11, -2, 1, 6);
    d.Tick(t3, -1, -6, 11, 2);
    const Pt d1 = {P[P1].x, 0.5 * (P[A].y + P[P1].y)};
    const Pt d2 = {P[P2].x - 70, 0.5 * (P[A].y + P[P2].y)};
    const Pt d3 = {P[P3].x + 50, 0.5 * (P[A].y + P[P3].y)};
    d.Tick(d1, -5, 2, 5, -2);
    d.Tick(d1, -5, 8, 5, 4);
    d.Tick(d2, -5, 12, 5, 8);
    d.Tick(d3, -5, -2, 5, 2);
    d.Tick(d3, -5, 4, 5, 8);
    d.Tick(d3, -5, -8, 5, -4);
    d.RightAngleSign(
        SignCornersOnCircles(front.Stored(P1), 11, -1 / SlopeLFront, SlopeLFront, {LargerX, SmallerX, SmallerX}, 0), 2);
    d.RightAngleSign(
        SignCornersOnCircles(front.Stored(P3), 11, -1 / SlopeKFront, SlopeKFront, {LargerX, LargerX, LargerX}, 0), 2);
}

void TrueLengths() {
    d.Line(ThickPen(Olive), front.Stored(A), E1);
    d.Line(ThickPen(Olive), front.Stored(A), E2);
    d.Line(ThickPen(Olive), front.Stored(A), E3);
}

void ArcOfEqualLength() {
    RadiusOfEqualLengths = Distance(front.Stored(A), E2) + 65;
    Select(ThickPen(Red));
    d.CircleArc(front.Stored(A), RadiusOfEqualLengths, 0, 0.36, SecondToFirst);
}

void EqualLengthsMarked() {
    F1 = LineCircleCrossing(front.Stored(A), RadiusOfEqualLengths, front.Stored(A), Slope(front.Stored(A), E1), false);
    F2 = LineCircleCrossing(front.Stored(A), RadiusOfEqualLengths, front.Stored(A), Slope(front.Stored(A), E2), false);
    F3 = LineCircleCrossing(front.Stored(A), RadiusOfEqualLengths, front.Stored(A), Slope(front.Stored(A), E3), true);
    d.Line(ThickPen(Olive), E1, F1);
    d.Line(ThickPen(Olive), E2, F2);
    d.Line(ThickPen(Olive), E3, F3);
}

void EndsInFront() {
    const Pt l = Meet(F1, -1 / SlopeLFront, front.Stored(A), SlopeLFront);
    const Pt s = Meet(F2, -1 / SlopeLFront, front.Stored(A), SlopeLFront);
    const Pt k = Meet(F3, -1 / SlopeKFront, front.Stored(A), SlopeKFront);
    const double y = 0.5 * (l.y + k.y);
    P[L] = Pt3{l.x, 0, y};
    P[S] = Pt3{s.x, 0, s.y};
    P[K] = Pt3{k.x, 0, y};
    d.Line(ThickPen(Magenta), F1, front.Stored(L));
    d.Line(ThickPen(Magenta), F2, front.Stored(S));
    d.Line(ThickPen(Magenta), F3, front.Stored(K));
    front.Dots(ThinPen(Red), ColorBrush(Red), {L, S, K}, 3);
    front.Labels(20, Times, Italic, {{K, -26, -15, "K''"}, {L, 28, -30, "S''"}, {L, -8, 9, "L''"}});
    Equal();
}

void EndsInPlan() {
    P[L].y = PlanYOnParallelThroughA(P[L].x, SlopeLPlan);
    P[S].y = PlanYOnParallelThroughA(P[S].x, SlopeSPlan);
    P[K].y = PlanYOnParallelThroughA(P[K].x, SlopeKPlan);
    const double y = 0.5 * (P[S].y + P[K].y);
    P[S].y = y;
    P[K].y = y;
    for (int i : {L, S, K}) TwoViewLink(LinkPen, front, plan, i);
    front.Dots(ThinPen(Red), ColorBrush(Red), {L, S, K}, 3);
    plan.Dots({L, S, K}, 3);
    plan.Labels(20, Times, Italic, {{K, -20, -15, "K'"}, {S, 8, -10, "S'"}, {L, -10, 5, "L'"}});
}

// The red marks of A, L, S and K in both views, each point front then plan.
void GivenPointsMarked() {
    front.Dots(ThinPen(Red), ColorBrush(Red), {A}, 3);
    plan.Dots({A}, 3);
    front.Dots({L}, 3);
    plan.Dots({L}, 3);
    front.Dots({S}, 3);
    plan.Dots({S}, 3);
    front.Dots({K}, 3);
    plan.Dots({K}, 3);
}

void EqualSegmentsSummed() {
    ClearScreen();
    ThickAxis();
    Given();
    Parallels();
    GivenPointsMarked();
    BaseLabels();
    LskLabels();
    ParallelLabels(20);
    Equal();
    PageShift = -85;
    Text6_7Page1();
    Text6_7Page2();
    Text6_7Page4();
}

void TriangleLSK() {
    TrianglesLSK(ThickPen(Red));
    Text6_7Page5();
}

void MidpointOfSK() {
    P[P4] = Pt3{0.5 * (P[S].x + P[K].x), P[K].y, 0.5 * (P[S].z + P[K].z)};
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    front.Dots({P4}, 2);
    d.Tick(PointAt(front.Stored(P4), front.Stored(S), 0.5), -2, -5, 2, 5);
    d.Tick(PointAt(front.Stored(P4), front.Stored(K), 0.5), -2, -5, 2, 5);
    front.Labels(16, Times, Regular, {{P4, 2, -18, "4''"}});
}

void LinkOf4() {
    TwoViewLink(LinkPen, front, plan, P4);
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    plan.Dots({P4}, 2);
    front.Dots({P4}, 2);
    plan.Labels(16, Times, Regular, {{P4, 5, -18, "4'"}});
}

void LinkOf4Wiped() {
    TwoViewLink(ThinPen(White), front, plan, P4);
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    plan.Dots({P4}, 2);
    front.Dots({P4}, 2);
}

void BisectorOfSKInFront() {
    SlopeSKFront = front.Slope(S, K);
    BisectorSKFrontEnd = Meet(front.Stored(P4), -1 / SlopeSKFront, {0, AxisY - 20}, 0);
    Slope4DFront = Slope(front.Stored(P4), BisectorSKFrontEnd);
    d.Line(ThinPen(Red), front.Stored(P4), BisectorSKFrontEnd);
    d.RightAngleSign(
        SignCornersOnCircles(front.Stored(P4), 9, -1 / SlopeSKFront, SlopeSKFront, {SmallerX, SmallerX, SmallerX}, 1),
        2);
}

void Point5() {
    const Pt m = Meet(front.Stored(P4), -1 / SlopeSKFront, front.Stored(K), 0);
    SlopeLKPlan = plan.Slope(L, K);
    P[P5] = Pt3{m.x + 1, 0, P[K].z};
    P[P5].y = P[K].y + (P[P5].x - P[K].x) * SlopeLKPlan;
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    front.Dots({P5}, 2);
    front.Labels(16, Times, Regular, {{P5, 4, 2, "5''"}});
}

void LinkOf5() {
    TwoViewLink(LinkPen, front, plan, P5);
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    plan.Dots({P5}, 2);
    front.Dots({P5}, 2);
    plan.Labels(16, Times, Regular, {{P5, 5, 1, "5'"}});
}

void LinkOf5Wiped() {
    TwoViewLink(ThinPen(White), front, plan, P5);
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    plan.Dots({P5}, 2);
    front.Dots({P5}, 2);
}

void Line45InPlan() {
    Slope45Plan = plan.Slope(P4, P5);
    const double nx = BisectorSKFrontEnd.x + 8;
    Line45PlanEnd = {nx, P[K].y + (nx - P[P4].x) * Slope45Plan};
    d.Line(ThinPen(Red), plan.Stored(P4), Line45PlanEnd);
    Select(ColorBrush(White));
    plan.Dots({P5}, 2);
}

void MidpointOfLK() {
    P[P6] = Pt3{0.5 * (P[L].x + P[K].x), 0.5 * (P[L].y + P[K].y), 0};
    BisectorLKPlanEnd = LineCircleCrossing(plan.Stored(P6), 100, plan.Stored(P6), -1 / SlopeLKPlan, true);
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    plan.Dots({P6}, 2);
    for (const Pt tickAt :
         {PointAt(plan.Stored(P6), plan.Stored(L), 0.4), PointAt(plan.Stored(P6), plan.Stored(K), 0.5)}) {
        d.Tick(tickAt, -2, -5, 2, 5);
        d.Tick(tickAt, 3, -6, 7, 4);
    }
    plan.Labels(16, Times, Regular, {{P6, -14, -15, "6'"}});
}

void BisectorOfLKInPlan() {
    d.Line(ThinPen(Red), plan.Stored(P6), BisectorLKPlanEnd);
    d.RightAngleSign(
        SignCornersOnCircles(plan.Stored(P6), 9, -1 / SlopeLKPlan, SlopeLKPlan, {LargerX, SmallerX, SmallerX}, 0), 2);
}

void CentreInPlan() {
    const Pt o = Meet(plan.Stored(P6), -1 / SlopeLKPlan, plan.Stored(P5), Slope45Plan);
    P[O] = Pt3{o.x, o.y, 0};
    d.Dots(ThinPen(Red), ColorBrush(Red), {plan.Stored(O) + Pt{1, 3}}, 3);
    plan.Labels(19, Times, Italic, {{O, 8, -10, "O'"}});
}

void CentreInFront() {
    P[O].z = P[P4].z + (P[O].x - P[P4].x) * Slope4DFront;
    TwoViewLink(ThinPen(DarkGreen), plan, front, O);
    d.Dots(ThinPen(Red), ColorBrush(Red), {front.Stored(O) + Pt{0, 1}}, 3);
    front.Labels(19, Times, Italic, {{O, -30, -2, "O''"}});
}

void LinkOfOWiped() {
    TwoViewLink(ThinPen(White), plan, front, O);
    BisectorLines();
}

void TrianglesRedrawn() {
    WhiteToBottomEdge(0, 0, 420);
    ThickAxis();
    Given();
    Parallels();
    GivenPointsMarked();
    ODots();
    TrianglesLSK(ThinPen(Red));
    BaseLabels();
    ParallelLabels(21);
    LskLabels();
    OLabels(-29);
}

void SoughtLine() {
    const double zx = P[O].x - 12;
    P[SoughtLineEnd] = Pt3{zx, P[A].y + (zx - P[A].x) * plan.Slope(A, O), P[A].z + (zx - P[A].x) * front.Slope(A, O)};
    Both(ThickPen(Red), A, SoughtLineEnd);
}

void Answer() {
    ClearScreen();
    ThickAxis();
    Given();
    front.Dots(ThinPen(Red), ColorBrush(Red), {A}, 3);
    plan.Dots({A}, 3);
    front.Dots({O}, 3);
    plan.Dots({O}, 3);
    Both(ThickPen(Red), A, SoughtLineEnd);
    BaseLabels();
    OLabels(-29);
    Text6_7Page1();
    Text6_7Page2();
    Text6_7Page4();
    Text6_7Page5();
}

// clang-format off
const StepRoutine Steps[] = {
    GivenLinesAndPoint, ParallelsThroughA, PointsOnTheParallels, LinksOfPoints123, LinksOfPoints123Wiped, HeightDifferences, TrueLengthEnds, TrueLengths, ArcOfEqualLength, EqualLengthsMarked, EndsInFront, EndsInPlan, EqualSegmentsSummed, TriangleLSK, MidpointOfSK,
    LinkOf4, LinkOf4Wiped, BisectorOfSKInFront, Point5, LinkOf5, LinkOf5Wiped, Line45InPlan, MidpointOfLK, BisectorOfLKInPlan, CentreInPlan, CentreInFront, LinkOfOWiped, TrianglesRedrawn, SoughtLine,
    Answer,
};
// clang-format on

}  // namespace

void Illustration6_7() { RunStep(Steps); }
