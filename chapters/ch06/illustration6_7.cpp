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

// How far pages 1, 2 and 4 stand lower, in design units (0, then 85 units
// higher from step 12), moved as whole pixels by the page printer.
double PageShift = 0;

V6 A, Pl, Ql, Ps, Qs, Pk, Qk;
double SlopeLFront, SlopeLPlan, SlopeSPlan, SlopeKFront, SlopeKPlan;
double AxisY;
double L1FrontAtAxisX, K1FrontAtAxisX, L1PlanAtAxisX, S1PlanAtAxisX,
    K1PlanAtAxisX;  // the x where the parallels meet the axis
V6 P1, P2, P3, L, S, K;
Pt E1, E2, E3, F1, F2, F3;
double RadiusOfEqualLengths;
V6 P4, P5, P6, O, SoughtLineEnd;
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
void Both(Pen pen, const V6& a, const V6& b) {
    d.Line(pen, a.F(), b.F());
    d.Line(pen, a.H(), b.H());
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
    d.Labels(21, Times, Italic,
             {{{A.x, A.f}, 13, -16, "A''"},
              {{A.x, A.h}, 12, -20, "A'"},
              {{Pl.x, Pl.f}, 5, -46, "l''"},
              {{Pl.x, Pl.h}, 15, -10, "l'"},
              {{Ps.x, Ps.f}, -7, -30, "s''"},
              {{Ps.x, Ps.h}, 12, -10, "s'"},
              {{Qk.x, Qk.f}, -2, -40, "k''"},
              {{Qk.x, Qk.h}, -5, 25, "k'"}});
}
void Parallels() {
    const Pen p = ThickPen(Teal);
    d.Line(p, A.F(), {L1FrontAtAxisX, AxisY});
    d.Line(p, A.F(), {K1FrontAtAxisX, AxisY});
    d.Line(p, A.H(), {L1PlanAtAxisX, AxisY});
    d.Line(p, A.H(), {S1PlanAtAxisX, AxisY});
    d.Line(p, A.H(), {K1PlanAtAxisX, AxisY});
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
    d.Dots(ThinPen(Red), ColorBrush(Red), {A.F(), A.H()}, 3);
    Given();
    BaseLabels();
}
void Equal() { d.Labels(22, Times, Italic, {{{0, 0}, 575, 50, "|AK| = |AS| = |AL|"}}); }
void LskLabels() {
    d.Labels(20, Times, Italic,
             {{{K.x, K.f}, -24, 2, "K''"},
              {{L.x, L.f}, 34, -45, "S''"},
              {{L.x, L.f}, -3, 2, "L''"},
              {{K.x, K.h}, -17, -19, "K'"},
              {{S.x, S.h}, 4, -19, "S'"},
              {{L.x, L.h}, -10, 5, "L'"}});
}
void TrianglesLSK(Pen pen) {
    for (bool front : {true, false}) {
        const Pt l = front ? L.F() : L.H(), s = front ? S.F() : S.H(), k = front ? K.F() : K.H();
        d.Line(pen, l, s);
        d.Line(pen, s, k);
        d.Line(pen, k, l);
    }
}
void OLabels(double fdx) { d.Labels(19, Times, Italic, {{{O.x, O.h}, 8, -10, "O'"}, {{O.x, O.f}, fdx, -2, "O''"}}); }
void ODots() { d.Dots(ThinPen(Red), ColorBrush(Red), {O.H() + Pt{1, 3}, O.F() + Pt{0, 1}}, 3); }
void BisectorLines() {
    d.Line(ThinPen(Red), BisectorLKPlanEnd, P6.H());
    d.Line(ThinPen(Red), P4.H(), Line45PlanEnd);
    d.Line(ThinPen(Red), P4.F(), BisectorSKFrontEnd);
}
// A point on the horizontal projection of a parallel through A, at x.
double PlanYOnParallelThroughA(double x, double m) { return A.h + (x - A.x) * m; }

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
    A = {280.5, 22, 528};
    Pl = {33, 203.5, 363};
    Ql = {154, 55, 478.5};
    Ps = {88, 225.5, 297};
    Qs = {214.5, 77, 495};
    Pk = {316.8, 55, 500.5};
    Qk = {379.5, 225.5, 319};
    SlopeLFront = (Ql.f - Pl.f) / (Ql.x - Pl.x);
    PageShift = 0;
    BasePicture();
    Text6_7Page1();
}

void ParallelsThroughA() {
    SlopeLPlan = (Ql.h - Pl.h) / (Ql.x - Pl.x);
    SlopeSPlan = (Qs.h - Ps.h) / (Qs.x - Ps.x);
    SlopeKFront = (Qk.f - Pk.f) / (Qk.x - Pk.x);
    SlopeKPlan = (Qk.h - Pk.h) / (Qk.x - Pk.x);
    L1FrontAtAxisX = A.x + (AxisY - A.f) / SlopeLFront;
    K1FrontAtAxisX = A.x + (AxisY - A.f) / SlopeKFront;
    L1PlanAtAxisX = A.x + (AxisY - A.h) / SlopeLPlan;
    S1PlanAtAxisX = A.x + (AxisY - A.h) / SlopeSPlan;
    K1PlanAtAxisX = A.x + (AxisY - A.h) / SlopeKPlan;
    Parallels();
    d.Dots(ThinPen(Red), ColorBrush(Red), {A.F(), A.H()}, 3);
    ParallelLabels(20);
    Text6_7Page2();
}

void PointsOnTheParallels() {
    const Pt p = LineCircleCrossing(A.F(), 130, A.F(), SlopeLFront, false);
    P1 = {p.x, p.y, PlanYOnParallelThroughA(p.x, SlopeLPlan)};
    P2 = {p.x, p.y, PlanYOnParallelThroughA(p.x, SlopeSPlan)};
    const Pt q = LineCircleCrossing(A.F(), 90, A.F(), SlopeKFront, true);
    P3 = {q.x, q.y, PlanYOnParallelThroughA(q.x, SlopeKPlan)};
    d.Dots(ThinPen(Red), ColorBrush(Red), {P1.F() + Pt{0, 1}, P3.F()}, 3);
    d.Labels(16, Times, Regular, {{{P1.x, P1.f}, 10, -10, "1'' = 2''"}, {{P3.x, P3.f}, -22, 0, "3''"}});
    Text6_7Page3();
}

void LinksOfPoints123() {
    for (const V6* p : {&P1, &P2, &P3}) d.Line(LinkPen, p->F(), p->H());
    d.Dots(ThinPen(Red), ColorBrush(Red), {P1.H(), P2.H(), P3.H()}, 3);
    d.Labels(16, Times, Regular,
             {{{P1.x, P1.h}, 10, -10, "1'"}, {{P1.x, P2.h}, 10, -10, "2'"}, {{P3.x, P3.h}, -20, 0, "3'"}});
}

void LinksOfPoints123Wiped() {
    for (const V6* p : {&P1, &P2, &P3}) d.Line(ThinPen(White), p->F(), p->H());
    d.Dots(ThinPen(Red), ColorBrush(Red), {P1.H(), P2.H(), P3.H(), P1.F(), P2.F(), P3.F()}, 3);
}

void HeightDifferences() {
    const double x2 = P2.x - 70, x3 = P3.x + 50;
    d.Line(ThinPen(DarkGreen), A.H(), {P1.x - 70, A.h});
    d.Line(ThinPen(DarkGreen), P2.H(), {x2, P2.h});
    d.Line(ThinPen(DarkGreen), A.H(), {x3, A.h});
    d.Line(ThinPen(DarkGreen), P3.H(), {x3, P3.h});
    d.Line(ThickPen(Magenta), {P1.x, A.h}, P1.H());
    d.Line(ThickPen(Magenta), {x2, A.h}, {x2, P2.h});
    d.Line(ThickPen(Magenta), {x3, A.h}, {x3, P3.h});
    d.Dots(ThinPen(Red), ColorBrush(Red), {P1.H(), P2.H(), P3.H(), A.H()}, 3);
    Select(ThinPen(Black));
    const double y = P1.h + 60;
    for (const double x : {P1.x - 30, P2.x - 100, P3.x + 59}) {
        d.TriangleSign({x, y}, 9);
    }
    d.Labels(20, Times, Italic,
             {{{P1.x, P1.h}, -17, 45, "y"}, {{P2.x, P1.h}, -87, 45, "y"}, {{P3.x, P1.h}, 72, 45, "y"}});
    d.Labels(14, Times, Regular,
             {{{P1.x, P1.h}, -9, 55, "1"}, {{P2.x, P1.h}, -79, 55, "2"}, {{P3.x, P1.h}, 80, 55, "3"}});
}

void TrueLengthEnds() {
    E1 = LineCircleCrossing(P1.F(), A.h - P1.h, P1.F(), -1 / SlopeLFront, true);
    E2 = LineCircleCrossing(P2.F(), A.h - P2.h, P2.F(), -1 / SlopeLFront, false);
    E3 = LineCircleCrossing(P3.F(), A.h - P3.h, P3.F(), -1 / SlopeKFront, true);
    d.Line(ThickPen(Magenta), P1.F(), E1);
    d.Line(ThickPen(Magenta), P2.F(), E2);
    d.Line(ThickPen(Magenta), P3.F(), E3);
    Select(ThinPen(Purple));
    const Pt t2 = PointAt(P2.F(), E2, 0.4), t1 = PointAt(P1.F(), E1, 0.5), t3 = PointAt(P3.F(), E3, 0.5);
    d.Tick(t2, -6, 2, 6, -2);
    d.Tick(t1, -6, 2, 6, -2);
    d.Tick(t1, -1, 7, 11, 3);
    d.Tick(t3, -6, -4, 6, 4);
    d.Tick(t3, -11, -2, 1, 6);
    d.Tick(t3, -1, -6, 11, 2);
    const Pt d1 = {P1.x, 0.5 * (A.h + P1.h)};
    const Pt d2 = {P2.x - 70, 0.5 * (A.h + P2.h)};
    const Pt d3 = {P3.x + 50, 0.5 * (A.h + P3.h)};
    d.Tick(d1, -5, 2, 5, -2);
    d.Tick(d1, -5, 8, 5, 4);
    d.Tick(d2, -5, 12, 5, 8);
    d.Tick(d3, -5, -2, 5, 2);
    d.Tick(d3, -5, 4, 5, 8);
    d.Tick(d3, -5, -8, 5, -4);
    d.RightAngleSign(SignCornersOnCircles(P1.F(), 11, -1 / SlopeLFront, SlopeLFront, {LargerX, SmallerX, SmallerX}, 0),
                     2);
    d.RightAngleSign(SignCornersOnCircles(P3.F(), 11, -1 / SlopeKFront, SlopeKFront, {LargerX, LargerX, LargerX}, 0),
                     2);
}

void TrueLengths() {
    d.Line(ThickPen(Olive), A.F(), E1);
    d.Line(ThickPen(Olive), A.F(), E2);
    d.Line(ThickPen(Olive), A.F(), E3);
}

void ArcOfEqualLength() {
    RadiusOfEqualLengths = Distance(A.F(), E2) + 65;
    Select(ThickPen(Red));
    d.CircleArc(A.F(), RadiusOfEqualLengths, 0, 0.36, SecondToFirst);
}

void EqualLengthsMarked() {
    F1 = LineCircleCrossing(A.F(), RadiusOfEqualLengths, A.F(), Slope(A.F(), E1), false);
    F2 = LineCircleCrossing(A.F(), RadiusOfEqualLengths, A.F(), Slope(A.F(), E2), false);
    F3 = LineCircleCrossing(A.F(), RadiusOfEqualLengths, A.F(), Slope(A.F(), E3), true);
    d.Line(ThickPen(Olive), E1, F1);
    d.Line(ThickPen(Olive), E2, F2);
    d.Line(ThickPen(Olive), E3, F3);
}

void EndsInFront() {
    const Pt l = Meet(F1, -1 / SlopeLFront, A.F(), SlopeLFront);
    const Pt s = Meet(F2, -1 / SlopeLFront, A.F(), SlopeLFront);
    const Pt k = Meet(F3, -1 / SlopeKFront, A.F(), SlopeKFront);
    const double y = 0.5 * (l.y + k.y);
    L = {l.x, y, 0};
    S = {s.x, s.y, 0};
    K = {k.x, y, 0};
    d.Line(ThickPen(Magenta), F1, L.F());
    d.Line(ThickPen(Magenta), F2, S.F());
    d.Line(ThickPen(Magenta), F3, K.F());
    d.Dots(ThinPen(Red), ColorBrush(Red), {L.F(), S.F(), K.F()}, 3);
    d.Labels(20, Times, Italic,
             {{{K.x, K.f}, -26, -15, "K''"}, {{L.x, L.f}, 28, -30, "S''"}, {{L.x, L.f}, -8, 9, "L''"}});
    Equal();
}

void EndsInPlan() {
    L.h = PlanYOnParallelThroughA(L.x, SlopeLPlan);
    S.h = PlanYOnParallelThroughA(S.x, SlopeSPlan);
    K.h = PlanYOnParallelThroughA(K.x, SlopeKPlan);
    const double y = 0.5 * (S.h + K.h);
    S.h = y;
    K.h = y;
    for (const V6* p : {&L, &S, &K}) d.Line(LinkPen, p->F(), p->H());
    d.Dots(ThinPen(Red), ColorBrush(Red), {L.F(), S.F(), K.F(), L.H(), S.H(), K.H()}, 3);
    d.Labels(20, Times, Italic, {{{K.x, K.h}, -20, -15, "K'"}, {{S.x, S.h}, 8, -10, "S'"}, {{L.x, L.h}, -10, 5, "L'"}});
}

void EqualSegmentsSummed() {
    ClearScreen();
    ThickAxis();
    Given();
    Parallels();
    d.Dots(ThinPen(Red), ColorBrush(Red), {A.F(), A.H(), L.F(), L.H(), S.F(), S.H(), K.F(), K.H()}, 3);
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
    P4 = {0.5 * (S.x + K.x), 0.5 * (S.f + K.f), K.h};
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    d.Dots({P4.F()}, 2);
    d.Tick(PointAt(P4.F(), S.F(), 0.5), -2, -5, 2, 5);
    d.Tick(PointAt(P4.F(), K.F(), 0.5), -2, -5, 2, 5);
    d.Labels(16, Times, Regular, {{P4.F(), 2, -18, "4''"}});
}

void LinkOf4() {
    d.Line(LinkPen, P4.F(), P4.H());
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    d.Dots({P4.H(), P4.F()}, 2);
    d.Labels(16, Times, Regular, {{P4.H(), 5, -18, "4'"}});
}

void LinkOf4Wiped() {
    d.Line(ThinPen(White), P4.F(), P4.H());
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    d.Dots({P4.H(), P4.F()}, 2);
}

void BisectorOfSKInFront() {
    SlopeSKFront = Slope(S.F(), K.F());
    BisectorSKFrontEnd = Meet(P4.F(), -1 / SlopeSKFront, {0, AxisY - 20}, 0);
    Slope4DFront = Slope(P4.F(), BisectorSKFrontEnd);
    d.Line(ThinPen(Red), P4.F(), BisectorSKFrontEnd);
    d.RightAngleSign(
        SignCornersOnCircles(P4.F(), 9, -1 / SlopeSKFront, SlopeSKFront, {SmallerX, SmallerX, SmallerX}, 1), 2);
}

void Point5() {
    const Pt m = Meet(P4.F(), -1 / SlopeSKFront, K.F(), 0);
    SlopeLKPlan = Slope(L.H(), K.H());
    P5 = {m.x + 1, K.f, 0};
    P5.h = K.h + (P5.x - K.x) * SlopeLKPlan;
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    d.Dots({P5.F()}, 2);
    d.Labels(16, Times, Regular, {{P5.F(), 4, 2, "5''"}});
}

void LinkOf5() {
    d.Line(LinkPen, P5.F(), P5.H());
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    d.Dots({P5.H(), P5.F()}, 2);
    d.Labels(16, Times, Regular, {{P5.H(), 5, 1, "5'"}});
}

void LinkOf5Wiped() {
    d.Line(ThinPen(White), P5.F(), P5.H());
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    d.Dots({P5.H(), P5.F()}, 2);
}

void Line45InPlan() {
    Slope45Plan = Slope(P4.H(), P5.H());
    const double nx = BisectorSKFrontEnd.x + 8;
    Line45PlanEnd = {nx, K.h + (nx - P4.x) * Slope45Plan};
    d.Line(ThinPen(Red), P4.H(), Line45PlanEnd);
    Select(ColorBrush(White));
    d.Dots({P5.H()}, 2);
}

void MidpointOfLK() {
    P6 = {0.5 * (L.x + K.x), 0, 0.5 * (L.h + K.h)};
    BisectorLKPlanEnd = LineCircleCrossing(P6.H(), 100, P6.H(), -1 / SlopeLKPlan, true);
    Select(ThinPen(Red));
    Select(ColorBrush(White));
    d.Dots({P6.H()}, 2);
    for (const Pt tickAt : {PointAt(P6.H(), L.H(), 0.4), PointAt(P6.H(), K.H(), 0.5)}) {
        d.Tick(tickAt, -2, -5, 2, 5);
        d.Tick(tickAt, 3, -6, 7, 4);
    }
    d.Labels(16, Times, Regular, {{P6.H(), -14, -15, "6'"}});
}

void BisectorOfLKInPlan() {
    d.Line(ThinPen(Red), P6.H(), BisectorLKPlanEnd);
    d.RightAngleSign(SignCornersOnCircles(P6.H(), 9, -1 / SlopeLKPlan, SlopeLKPlan, {LargerX, SmallerX, SmallerX}, 0),
                     2);
}

void CentreInPlan() {
    const Pt o = Meet(P6.H(), -1 / SlopeLKPlan, P5.H(), Slope45Plan);
    O = {o.x, 0, o.y};
    d.Dots(ThinPen(Red), ColorBrush(Red), {O.H() + Pt{1, 3}}, 3);
    d.Labels(19, Times, Italic, {{O.H(), 8, -10, "O'"}});
}

void CentreInFront() {
    O.f = P4.f + (O.x - P4.x) * Slope4DFront;
    d.Line(ThinPen(DarkGreen), O.H(), O.F());
    d.Dots(ThinPen(Red), ColorBrush(Red), {O.F() + Pt{0, 1}}, 3);
    d.Labels(19, Times, Italic, {{O.F(), -30, -2, "O''"}});
}

void LinkOfOWiped() {
    d.Line(ThinPen(White), O.H(), O.F());
    BisectorLines();
}

void TrianglesRedrawn() {
    WhiteToBottomEdge(0, 0, 420);
    ThickAxis();
    Given();
    Parallels();
    d.Dots(ThinPen(Red), ColorBrush(Red), {A.F(), A.H(), L.F(), L.H(), S.F(), S.H(), K.F(), K.H()}, 3);
    ODots();
    TrianglesLSK(ThinPen(Red));
    BaseLabels();
    ParallelLabels(21);
    LskLabels();
    OLabels(-29);
}

void SoughtLine() {
    const double zx = O.x - 12;
    SoughtLineEnd = {zx, A.f + (zx - A.x) * Slope(A.F(), O.F()), A.h + (zx - A.x) * Slope(A.H(), O.H())};
    Both(ThickPen(Red), A, SoughtLineEnd);
}

void Answer() {
    ClearScreen();
    ThickAxis();
    Given();
    d.Dots(ThinPen(Red), ColorBrush(Red), {A.F(), A.H(), O.F(), O.H()}, 3);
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
