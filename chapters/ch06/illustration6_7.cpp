// Illustration 6.7: the line through A equally inclined to three lines l, s
// and k.  It is the axis of the circular cone with apex A whose generators
// are the parallels l1, s1, k1 through A.  Equal true lengths AL, AS, AK are
// laid off on the parallels by the right-triangle method; the centre O of
// the circle through L, S, K lies on the axis, found by the perpendicular
// bisectors of the frontal SK and the horizontal LK.
#include "chapters/ch06/ch06.h"

namespace {

// A line is taken back by drawing it again in white.
constexpr Pen ErasingPen = ThinPen(White);

// ---------------------------------------------------------------- givens
// The axis between the views, the point A and the given lines l, s, k
// through two points each, in design units (x, plan y, front z).
constexpr double AxisY = 275;
constexpr double AxisEnd = 423.5;
// The drawing's side of the window, left of the pages (what the redrawn
// summary wipes).
constexpr double DrawingRight = 420;
constexpr Pt3 GivenA = {280.5, 528, 22};
constexpr Pt3 GivenPl = {33, 363, 203.5};
constexpr Pt3 GivenQl = {154, 478.5, 55};
constexpr Pt3 GivenPs = {88, 297, 225.5};
constexpr Pt3 GivenQs = {214.5, 495, 77};
constexpr Pt3 GivenPk = {316.8, 500.5, 55};
constexpr Pt3 GivenQk = {379.5, 319, 225.5};
// The points 1 (and 2, one with it in the front view) and 3 are taken on
// the parallels at these distances from A'' in the front view.
constexpr double AToPoint1 = 130;
constexpr double AToPoint3 = 90;
// The segment laid off on all three true lengths is the true length A-2
// and this much more.
constexpr double EqualLengthBeyondA2 = 65;
// The height differences of 2 and 3 are drawn this far beside their points
// in the plan (left of 2', right of 3').
constexpr double Leg2Aside = 70;
constexpr double Leg3Aside = 50;
// How far the drawn lines run: the bisector of S''K'' to this height above
// the axis, the plan line 4'5' this far right of that bisector's end, the
// bisector of L'K' this long, and the sought line this far left of O.
constexpr double BisectorSKAboveAxis = 20;
constexpr double Line45Overrun = 8;
constexpr double BisectorLKLength = 100;
constexpr double SoughtLineOverrun = 12;
// 5'' is taken one unit right of where the bisector of S''K'' crosses the
// level of K''.
constexpr double Point5Aside = 1;
// The marks of 1'', O' and O'' stand off their points by these offsets.
constexpr Pt Point1FrontMarkShift = {0, 1};
constexpr Pt OPlanMarkShift = {1, 3};
constexpr Pt OFrontMarkShift = {0, 1};
// The marks of points found on the way are open: white inside, this big
// (the given and end points are the kit's full dots).
constexpr double OpenMarkRadius = 2;
// From EqualSegmentsSummed on, the pages of the task and of item "1)" stand 85 units
// higher (the page printer moves them).
constexpr double SummaryPageShift = -85;

// ---------------------------------------------------------- the points
// The construction's points in space, seen through the plan and the front:
// A and the given lines l, s, k (through Pl Ql, Ps Qs, Pk Qk); where the
// parallels l1, k1 through A meet the axis in the front view and l1, s1, k1
// in the plan; the points 1-3 on the parallels; E1-E3, the ends of the true
// lengths in the front view, and F1-F3, the equal lengths laid
// off along them; L, S, K of the parallels; 4, the middle of SK, with the end
// of its bisector in the front view; 5, the plan line 4'5' and its end; 6,
// the middle of LK, with its bisector's end in the plan; O and the end of
// the sought line.
enum : int {
    A,
    Pl,
    Ql,
    Ps,
    Qs,
    Pk,
    Qk,
    L1FrontOnAxis,
    K1FrontOnAxis,
    L1PlanOnAxis,
    S1PlanOnAxis,
    K1PlanOnAxis,
    P1,
    P2,
    P3,
    E1,
    E2,
    E3,
    F1,
    F2,
    F3,
    L,
    S,
    K,
    P4,
    BisectorSKEnd,
    P5,
    Line45End,
    P6,
    BisectorLKEnd,
    O,
    SoughtLineEnd,
    PointCount
};
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);

// The slopes of the given lines' views (l and s share theirs in the front
// view: l'' = s''), of S''K'' and of L'K'.
double LFrontSlope() { return front.Slope(Pl, Ql); }
double KFrontSlope() { return front.Slope(Pk, Qk); }
double SKFrontSlope() { return front.Slope(S, K); }
double LKPlanSlope() { return plan.Slope(L, K); }

// The plan y of the point at x on the parallel through A of plan slope k.
double PlanYOnParallelThroughA(double x, double k) { return PointAtX(plan.Stored(A), k, x).y; }

// The radius of the equal lengths about A''.
double EqualLength() { return Distance(front.Stored(A), front.Stored(E2)) + EqualLengthBeyondA2; }

void Construct() {
    P[A] = GivenA;
    P[Pl] = GivenPl;
    P[Ql] = GivenQl;
    P[Ps] = GivenPs;
    P[Qs] = GivenQs;
    P[Pk] = GivenPk;
    P[Qk] = GivenQk;
    const double lFront = LFrontSlope();
    const double kFront = KFrontSlope();
    const double lPlan = plan.Slope(Pl, Ql);
    const double sPlan = plan.Slope(Ps, Qs);
    const double kPlan = plan.Slope(Pk, Qk);
    const Pt aFront = front.Stored(A);
    const Pt aPlan = plan.Stored(A);
    // The parallels through A, as far as the axis.
    front.Set(L1FrontOnAxis, PointAtY(aFront, lFront, AxisY));
    front.Set(K1FrontOnAxis, PointAtY(aFront, kFront, AxisY));
    plan.Set(L1PlanOnAxis, PointAtY(aPlan, lPlan, AxisY));
    plan.Set(S1PlanOnAxis, PointAtY(aPlan, sPlan, AxisY));
    plan.Set(K1PlanOnAxis, PointAtY(aPlan, kPlan, AxisY));
    // Points 1, 2 (on l1 and s1, one point in the front view) and 3 (on k1).
    const Pt p = PointAlong(aFront, lFront, AToPoint1, SmallerX);
    P[P1] = Pt3{p.x, PlanYOnParallelThroughA(p.x, lPlan), p.y};
    P[P2] = Pt3{p.x, PlanYOnParallelThroughA(p.x, sPlan), p.y};
    const Pt q = PointAlong(aFront, kFront, AToPoint3, LargerX);
    P[P3] = Pt3{q.x, PlanYOnParallelThroughA(q.x, kPlan), q.y};
    // The true lengths: the height difference of each point
    // from A, laid off square to its parallel in the front view.
    front.Set(E1, PointAlong(front.Stored(P1), -1 / lFront, P[A].y - P[P1].y, LargerX));
    front.Set(E2, PointAlong(front.Stored(P2), -1 / lFront, P[A].y - P[P2].y, SmallerX));
    front.Set(E3, PointAlong(front.Stored(P3), -1 / kFront, P[A].y - P[P3].y, LargerX));
    // One length laid off on all three, and carried back onto the parallels.
    const double r = EqualLength();
    front.Set(F1, PointAlong(aFront, front.Slope(A, E1), r, SmallerX));
    front.Set(F2, PointAlong(aFront, front.Slope(A, E2), r, SmallerX));
    front.Set(F3, PointAlong(aFront, front.Slope(A, E3), r, LargerX));
    const Pt l = Meet(front.Stored(F1), -1 / lFront, aFront, lFront);
    const Pt s = Meet(front.Stored(F2), -1 / lFront, aFront, lFront);
    const Pt k = Meet(front.Stored(F3), -1 / kFront, aFront, kFront);
    // L and K on one level, S and K on one frontal.
    const double lkZ = 0.5 * (l.y + k.y);
    const double skY = 0.5 * (PlanYOnParallelThroughA(s.x, sPlan) + PlanYOnParallelThroughA(k.x, kPlan));
    P[L] = Pt3{l.x, PlanYOnParallelThroughA(l.x, lPlan), lkZ};
    P[S] = Pt3{s.x, skY, s.y};
    P[K] = Pt3{k.x, skY, lkZ};
    // The centre O: on the bisector of the frontal SK in the front view and
    // of the horizontal LK in the plan.
    const Pt skMiddle = Midpoint(front.Stored(S), front.Stored(K));
    P[P4] = Pt3{skMiddle.x, P[K].y, skMiddle.y};
    const double skSlope = SKFrontSlope();
    front.Set(BisectorSKEnd, Meet(front.Stored(P4), -1 / skSlope, {0, AxisY - BisectorSKAboveAxis}, 0));
    const double bisectorSKSlope = front.Slope(P4, BisectorSKEnd);
    const Pt m = Meet(front.Stored(P4), -1 / skSlope, front.Stored(K), 0);
    const double lkSlope = LKPlanSlope();
    const double point5X = m.x + Point5Aside;
    P[P5] = Pt3{point5X, PointAtX(plan.Stored(K), lkSlope, point5X).y, P[K].z};
    const double line45Slope = plan.Slope(P4, P5);
    const double line45EndX = P[BisectorSKEnd].x + Line45Overrun;
    plan.Set(Line45End, PointAtX(plan.Stored(P4), line45Slope, line45EndX));
    plan.Set(P6, Midpoint(plan.Stored(L), plan.Stored(K)));
    plan.Set(BisectorLKEnd, PointAlong(plan.Stored(P6), -1 / lkSlope, BisectorLKLength, LargerX));
    const Pt o = Meet(plan.Stored(P6), -1 / lkSlope, plan.Stored(P5), line45Slope);
    P[O] = Pt3{o.x, o.y, PointAtX(front.Stored(P4), bisectorSKSlope, o.x).y};
    const double endX = P[O].x - SoughtLineOverrun;
    P[SoughtLineEnd] = Pt3{endX, PointAtX(aPlan, plan.Slope(A, O), endX).y,
                           PointAtX(aFront, front.Slope(A, O), endX).y};
}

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
    {470, 330, BlackText, {{RunFont::Body, 0, "которого параллельны"}, {GeneratorNames, 6, "l,  s,  k."}}},
    // l1 || l, k1 || k, s1 || s: each index after its letter, the sign a
    // blank after the index.
    {{470, 570}, 393, BlackText, {{RunFont::Italic, 0, "l"}, {GeneratorSub, 1, "1", 9},
                                  {RunFont::Italic, 7, "|| l,  k"}, {GeneratorSub, 1, "1", 9},
                                  {RunFont::Italic, 7, "|| k,  s"}, {GeneratorSub, 1, "1", 9},
                                  {RunFont::Italic, 7, "|| s"}}},
};
// clang-format on
const TextLine ItemOneHeading[] = {{475, 462, "1)"}};
const TextLine Page4Lines[] = {{475, 482, "откладываем отрезки равной длины"},
                               {475, 502, "AL, AK, AS, определяя натуральные"},
                               {475, 522, "величины методом треугольника."}};
// PointsOnTheParallels' wording of the item: the segments are laid off by
// the points 1, 2, 3 that the step marks; the names, their subscripts and the word after
// them stand at their own x, each with its own band correction.
const TextLine Page3Lines[] = {{475, 482, "дываем отрезки равной длины"},
                               {475, 502, "AL, AK, AS методом треугольника,"},
                               {475, 522, "используя точки 1, 2, 3."}};
// The names of item "1)" follow the ink of its first words "На прямых" with
// a word space of its single blanks (5 units), each subscript touching its
// name and the comma after it touching the subscript.
constexpr SetFont ItemOneName = SetFont(HeightAbove165(21, 20), Times, Italic);
constexpr SetFont ItemOneSub = SetFont(FixedHeight(15), Times, Regular);
// clang-format off
const SetLine Page4Names[] = {
    {500, 462, BlackText, {{RunFont::Body, 0, "На прямых"},
                           {ItemOneName, 5, "l"}, {ItemOneSub, 1, "1", 9},
                           {ItemOneName, 1, ", k"}, {ItemOneSub, 1, "1", 9},
                           {ItemOneName, 1, ", s"}, {ItemOneSub, 1, "1", 9}}},
};
const SetLine Page3Names[] = {
    {500, 462, BlackText, {{RunFont::Body, 0, "На прямых"},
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
    {475, 462, BlackText, {{RunFont::Body, 0, "2)", 0, BlueText}, SignRun(SignShape::Triangle, 8, 12, 15),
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
// Page 4: item "1)" as the summary from EqualSegmentsSummed on words it.
const PageDescription Page4 = {.height = Body6,
                               .colour = BlackText,
                               .lines = Page4Lines,
                               .setsTextFontHeight = true,
                               .heading = ItemOneHeading,
                               .headingColour = BlueText,
                               .setLines = Page4Names};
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
MORLIN_PAGE("6.7", Page4);
MORLIN_PAGE("6.7", Page5);

// Lines of the two views in the pen of a slot.
void Both(Pen pen, int a, int b) {
    front.Line(pen, a, b);
    plan.Line(pen, a, b);
}

// The task's page, at `shift` (the rule under the task moves with it).
void TaskPages(double shift) {
    if (!TextHidden) PrintPage(Page1, PageMove::Lower(PageMove::WholePage, shift));
}

// What the summary (EqualSegmentsSummed on) prints: the task and item "1)", higher.
void SummaryPages() {
    TaskPages(SummaryPageShift);
    PrintPage(Page2, PageMove::Lower(PageMove::WholePage, SummaryPageShift));
    PrintPage(Page4, PageMove::Lower(PageMove::WholePage, SummaryPageShift));
}

// ---------------------------------------------------------- the drawing
// Names of table points in black Times: every step names its points in black.
void Names(const View& view, double h, FontStyle style, std::initializer_list<TableLabel> names) {
    SelectTextColour(BlackText);
    view.Labels(h, Times, style, names);
}

void ThickAxis() { front.Line(ThickPen(Black), {0, AxisY}, {AxisEnd, AxisY}); }
void GivenLines() {
    Both(ThickPen(DarkBlue), Pl, Ql);
    Both(ThickPen(DarkBlue), Ps, Qs);
    Both(ThickPen(DarkBlue), Pk, Qk);
}
// The names of A and of the given lines, front and plan.
const LabelInView BaseNames[] = {
    {&front, {A, 13, -16, "A''"}},  {&plan, {A, 12, -20, "A'"}},    {&front, {Pl, 5, -46, "l''"}},
    {&plan, {Pl, 15, -10, "l'"}},   {&front, {Ps, -7, -30, "s''"}}, {&plan, {Ps, 12, -10, "s'"}},
    {&front, {Qk, -2, -40, "k''"}}, {&plan, {Qk, -5, 25, "k'"}},
};
void BaseLabels() {
    SelectTextColour(BlackText);
    LabelsInViews(21, Times, Italic, BaseNames);
}
void Parallels() {
    const Pen p = ThickPen(Teal);
    front.Line(p, A, L1FrontOnAxis);
    front.Line(p, A, K1FrontOnAxis);
    plan.Line(p, A, L1PlanOnAxis);
    plan.Line(p, A, S1PlanOnAxis);
    plan.Line(p, A, K1PlanOnAxis);
}
// The names of the parallels by their ends on the axis (the k' of k1 is
// placed from k1's end in the front view), each index "1" IndexBelowName
// lower and indexDx right of its name's corner; "l'' = s''" carries the index
// of s'' too, sIndexDx right of its corner.
struct ParallelName {
    const View* view;
    int end;
    double dx, dy;
    const char* text;
    double indexDx;
    double sIndexDx;
};
constexpr double IndexBelowName = 10;
const ParallelName ParallelNames[] = {{&plan, L1PlanOnAxis, 15, 28, "l'", 6, 0},
                                      {&front, L1FrontOnAxis, -38, -35, "l'' = s''", 6, 42},
                                      {&front, K1FrontOnAxis, -5, 12, "k'", 10, 0},
                                      {&front, K1FrontOnAxis, 2, -27, "k''", 10, 0},
                                      {&plan, S1PlanOnAxis, 5, 30, "s'", 8, 0}};
void ParallelLabels(double h) {
    SelectTextColour(BlackText);
    for (const ParallelName& n : ParallelNames) {
        n.view->Labels(h, Times, Italic, {{n.end, n.dx, n.dy, n.text}});
    }
    for (const ParallelName& n : ParallelNames) {
        const double dy = n.dy + IndexBelowName;
        if (n.sIndexDx != 0) n.view->Labels(14, Times, Regular, {{n.end, n.dx + n.sIndexDx, dy, "1"}});
        n.view->Labels(14, Times, Regular, {{n.end, n.dx + n.indexDx, dy, "1"}});
    }
}
// The red marks of A, front then plan.
void AMarked() {
    front.Dot(A, Red);
    plan.Dots({A});
}
void BasePicture() {
    ThickAxis();
    AMarked();
    GivenLines();
    BaseLabels();
}
// The equality of the three segments, written at the top right.
constexpr Pt EqualityAt = {575, 50};
void EqualityOfSegments() {
    SelectTextColour(BlackText);
    front.Labels(22, Times, Italic, {{EqualityAt, 0, 0, "|AK| = |AS| = |AL|"}});
}
const TableLabel LskLabelsNames[] = {{K, -17, -19, "K'"}, {S, 4, -19, "S'"}, {L, -10, 5, "L'"}};
// The names of L, S and K in the summary (S'' is placed from L'': the two
// lie on l'' = s'').
void LskLabels() {
    Names(front, 20, Italic, {{K, -24, 2, "K''"}, {L, 34, -45, "S''"}, {L, -3, 2, "L''"}});
    plan.Labels(20, Times, Italic, LskLabelsNames);
}
void TrianglesLSK(Pen pen) {
    for (const View* v : {&front, &plan}) {
        v->Line(pen, L, S);
        v->Line(pen, S, K);
        v->Line(pen, K, L);
    }
}
// The names of O: O' right of its mark, O'' left of it, a unit nearer in
// the pictures redrawn after the centre is found.
constexpr TableLabel OPlanName = {O, 8, -10, "O'"};
constexpr TableLabel OFrontNameWhenFound = {O, -30, -2, "O''"};
constexpr TableLabel OFrontNameRedrawn = {O, -29, -2, "O''"};
void ONamesRedrawn() {
    Names(plan, 19, Italic, {OPlanName});
    Names(front, 19, Italic, {OFrontNameRedrawn});
}
// The marks of O' and O'' (free points, drawn alike by either view).
void ODots() {
    front.Dots(ThinPen(Red), ColorBrush(Red), {plan.Stored(O) + OPlanMarkShift, front.Stored(O) + OFrontMarkShift});
}
void BisectorLines() {
    plan.Line(ThinPen(Red), BisectorLKEnd, P6);
    plan.Line(ThinPen(Red), P4, Line45End);
    front.Line(ThinPen(Red), P4, BisectorSKEnd);
}
// The linking line of entry i in `pen` (LinkPen, or white to wipe it), with
// the white-centred marks of the point in both views drawn again.
void LinkOf(int i, Pen pen) {
    TwoViewLink(pen, front, plan, i);
    plan.Dots(ThinPen(Red), ColorBrush(White), {i}, OpenMarkRadius);
    front.Dots({i}, OpenMarkRadius);
}

// The plan names of the points 4 and 5, written when their links are drawn.
constexpr TableLabel Point4PlanName = {P4, 5, -18, "4'"};
constexpr TableLabel Point5PlanName = {P5, 5, 1, "5'"};

// A step: the link of a point found in the front view, and its name in the plan.
template <const TableLabel& PlanName>
void LinkToPlanNamed() {
    LinkOf(PlanName.point, LinkPen);
    Names(plan, 16, Regular, {PlanName});
}

// A step: the link of a point wiped (drawn over in white), its marks drawn again.
template <int Point>
void LinkWiped() {
    LinkOf(Point, ErasingPen);
}

void GivenLinesAndPoint() {
    SetCaption("    6.7    Прямая,  равнонаклонённая  к  трём  данным  прямым");
    Construct();
    BasePicture();
    TaskPages(0);
}

void ParallelsThroughA() {
    Parallels();
    AMarked();
    ParallelLabels(20);
    PrintPage(Page2, PageMove::Lower(PageMove::WholePage, 0));
}

void PointsOnTheParallels() {
    front.Dots(ThinPen(Red), ColorBrush(Red), {front.Stored(P1) + Point1FrontMarkShift, front.Stored(P3)});
    Names(front, 16, Regular, {{P1, 10, -10, "1'' = 2''"}, {P3, -22, 0, "3''"}});
    PrintPage(Page3);
}

void LinksOfPoints123() {
    for (int i : {P1, P2, P3}) TwoViewLink(LinkPen, front, plan, i);
    plan.Dots(ThinPen(Red), ColorBrush(Red), {P1, P2, P3});
    Names(plan, 16, Regular, {{P1, 10, -10, "1'"}, {P2, 10, -10, "2'"}, {P3, -20, 0, "3'"}});
}

void LinksOfPoints123Wiped() {
    for (int i : {P1, P2, P3}) TwoViewLink(ErasingPen, front, plan, i);
    plan.Dots(ThinPen(Red), ColorBrush(Red), {P1, P2, P3});
    front.Dots({P1, P2, P3});
}

// The names Δy1, Δy2, Δy3 of the height differences: each "y" at its
// point's x plus its own offset, HeightNameBelow1 under 1', the triangle
// sign before it and the index after it.
struct HeightDifferenceName {
    int point;
    double dx;
    const char* index;
};
constexpr HeightDifferenceName HeightDifferenceNames[] = {{P1, -17, "1"}, {P2, -87, "2"}, {P3, 72, "3"}};
constexpr double HeightNameBelow1 = 45;
constexpr Pt HeightSignFromName = {-13, 15};
constexpr Pt HeightIndexFromName = {8, 10};
constexpr double HeightSignSize = 9;

// The legs of the height differences in the plan run down from the level
// of A' at these x: through 1', Leg2Aside left of 2', Leg3Aside right of 3'.
double Leg2X() { return P[P2].x - Leg2Aside; }
double Leg3X() { return P[P3].x + Leg3Aside; }
Pt LegTop(double x) { return {x, P[A].y}; }

void HeightDifferences() {
    const double x2 = Leg2X();
    const double x3 = Leg3X();
    plan.Line(ThinPen(DarkGreen), plan.Stored(A), LegTop(x2));
    plan.Line(ThinPen(DarkGreen), plan.Stored(P2), {x2, P[P2].y});
    plan.Line(ThinPen(DarkGreen), plan.Stored(A), LegTop(x3));
    plan.Line(ThinPen(DarkGreen), plan.Stored(P3), {x3, P[P3].y});
    plan.Line(ThickPen(Magenta), LegTop(P[P1].x), plan.Stored(P1));
    plan.Line(ThickPen(Magenta), LegTop(x2), {x2, P[P2].y});
    plan.Line(ThickPen(Magenta), LegTop(x3), {x3, P[P3].y});
    plan.Dots(ThinPen(Red), ColorBrush(Red), {P1, P2, P3, A});
    // The names beside the legs (those of 2 and 3 stand Leg2Aside and
    // Leg3Aside off their points), all on the level of 1'.
    Select(ThinPen(Black));
    for (const HeightDifferenceName& n : HeightDifferenceNames) {
        plan.TriangleSign(
            {P[n.point].x + (n.dx + HeightSignFromName.x), P[P1].y + (HeightNameBelow1 + HeightSignFromName.y)},
            HeightSignSize);
    }
    // Under 1' at the x of each point: the names, then their indices.
    const auto under1 = [](const HeightDifferenceName& n) { return Pt{P[n.point].x, P[P1].y}; };
    SelectTextColour(BlackText);
    for (const HeightDifferenceName& n : HeightDifferenceNames) {
        plan.Labels(20, Times, Italic, {{under1(n), n.dx, HeightNameBelow1, "y"}});
    }
    for (const HeightDifferenceName& n : HeightDifferenceNames) {
        plan.Labels(14, Times, Regular,
                    {{under1(n), n.dx + HeightIndexFromName.x, HeightNameBelow1 + HeightIndexFromName.y, n.index}});
    }
}

void TrueLengthEnds() {
    front.Line(ThickPen(Magenta), P1, E1);
    front.Line(ThickPen(Magenta), P2, E2);
    front.Line(ThickPen(Magenta), P3, E3);
    Select(ThinPen(Purple));
    const Pt t2 = PointAt(front.Stored(P2), front.Stored(E2), 0.4);
    const Pt t1 = Midpoint(front.Stored(P1), front.Stored(E1));
    const Pt t3 = Midpoint(front.Stored(P3), front.Stored(E3));
    front.Tick(t2, -6, 2, 6, -2);
    front.Tick(t1, -6, 2, 6, -2);
    front.Tick(t1, -1, 7, 11, 3);
    front.Tick(t3, -6, -4, 6, 4);
    front.Tick(t3, -11, -2, 1, 6);
    front.Tick(t3, -1, -6, 11, 2);
    // The ticks of the height differences in the plan, at their legs' middles.
    const Pt d1 = Midpoint(LegTop(P[P1].x), plan.Stored(P1));
    const Pt d2 = Midpoint(LegTop(Leg2X()), {Leg2X(), P[P2].y});
    const Pt d3 = Midpoint(LegTop(Leg3X()), {Leg3X(), P[P3].y});
    plan.Tick(d1, -5, 2, 5, -2);
    plan.Tick(d1, -5, 8, 5, 4);
    plan.Tick(d2, -5, 12, 5, 8);
    plan.Tick(d3, -5, -2, 5, 2);
    plan.Tick(d3, -5, 4, 5, 8);
    plan.Tick(d3, -5, -8, 5, -4);
    front.RightAngleSign(
        SignCornersOnCircles(front.Stored(P1), 11, -1 / LFrontSlope(), LFrontSlope(), {LargerX, SmallerX, SmallerX}, 0),
        2);
    front.RightAngleSign(
        SignCornersOnCircles(front.Stored(P3), 11, -1 / KFrontSlope(), KFrontSlope(), {LargerX, LargerX, LargerX}, 0),
        2);
}

void TrueLengths() {
    front.Line(ThickPen(Olive), A, E1);
    front.Line(ThickPen(Olive), A, E2);
    front.Line(ThickPen(Olive), A, E3);
}

void ArcOfEqualLength() {
    Select(ThickPen(Red));
    front.Arc(front.Stored(A), EqualLength(), 0, 0.36, SecondToFirst);
}

void EqualLengthsMarked() {
    front.Line(ThickPen(Olive), E1, F1);
    front.Line(ThickPen(Olive), E2, F2);
    front.Line(ThickPen(Olive), E3, F3);
}

void EndsInFront() {
    front.Line(ThickPen(Magenta), F1, L);
    front.Line(ThickPen(Magenta), F2, S);
    front.Line(ThickPen(Magenta), F3, K);
    front.Dots(ThinPen(Red), ColorBrush(Red), {L, S, K});
    Names(front, 20, Italic, {{K, -26, -15, "K''"}, {L, 28, -30, "S''"}, {L, -8, 9, "L''"}});
    EqualityOfSegments();
}

void EndsInPlan() {
    for (int i : {L, S, K}) TwoViewLink(LinkPen, front, plan, i);
    front.Dots(ThinPen(Red), ColorBrush(Red), {L, S, K});
    plan.Dots({L, S, K});
    Names(plan, 20, Italic, {{K, -20, -15, "K'"}, {S, 8, -10, "S'"}, {L, -10, 5, "L'"}});
}

// The red marks of A, L, S and K in both views, each point front then plan.
void GivenPointsMarked() {
    AMarked();
    front.Dots({L});
    plan.Dots({L});
    front.Dots({S});
    plan.Dots({S});
    front.Dots({K});
    plan.Dots({K});
}

void EqualSegmentsSummed() {
    ClearScreen();
    ThickAxis();
    GivenLines();
    Parallels();
    GivenPointsMarked();
    BaseLabels();
    LskLabels();
    ParallelLabels(20);
    EqualityOfSegments();
    SummaryPages();
}

void TriangleLSK() {
    TrianglesLSK(ThickPen(Red));
    PrintPage(Page5);
}

void MidpointOfSK() {
    front.Dots(ThinPen(Red), ColorBrush(White), {P4}, OpenMarkRadius);
    front.Tick(Midpoint(front.Stored(P4), front.Stored(S)), -2, -5, 2, 5);
    front.Tick(Midpoint(front.Stored(P4), front.Stored(K)), -2, -5, 2, 5);
    Names(front, 16, Regular, {{P4, 2, -18, "4''"}});
}

void BisectorOfSKInFront() {
    front.Line(ThinPen(Red), P4, BisectorSKEnd);
    front.RightAngleSign(SignCornersOnCircles(front.Stored(P4), 9, -1 / SKFrontSlope(), SKFrontSlope(),
                                              {SmallerX, SmallerX, SmallerX}, 1),
                         2);
}

void Point5() {
    front.Dots(ThinPen(Red), ColorBrush(White), {P5}, OpenMarkRadius);
    Names(front, 16, Regular, {{P5, 4, 2, "5''"}});
}

void Line45InPlan() {
    plan.Line(ThinPen(Red), P4, Line45End);
    Select(ColorBrush(White));
    plan.Dots({P5}, OpenMarkRadius);
}

void MidpointOfLK() {
    plan.Dots(ThinPen(Red), ColorBrush(White), {P6}, OpenMarkRadius);
    for (const Pt tickAt :
         {PointAt(plan.Stored(P6), plan.Stored(L), 0.4), PointAt(plan.Stored(P6), plan.Stored(K), 0.5)}) {
        plan.Tick(tickAt, -2, -5, 2, 5);
        plan.Tick(tickAt, 3, -6, 7, 4);
    }
    Names(plan, 16, Regular, {{P6, -14, -15, "6'"}});
}

void BisectorOfLKInPlan() {
    plan.Line(ThinPen(Red), P6, BisectorLKEnd);
    plan.RightAngleSign(
        SignCornersOnCircles(plan.Stored(P6), 9, -1 / LKPlanSlope(), LKPlanSlope(), {LargerX, SmallerX, SmallerX}, 0),
        2);
}

void CentreInPlan() {
    plan.Dots(ThinPen(Red), ColorBrush(Red), {plan.Stored(O) + OPlanMarkShift});
    Names(plan, 19, Italic, {OPlanName});
}

void CentreInFront() {
    TwoViewLink(ThinPen(DarkGreen), plan, front, O);
    front.Dots(ThinPen(Red), ColorBrush(Red), {front.Stored(O) + OFrontMarkShift});
    Names(front, 19, Italic, {OFrontNameWhenFound});
}

void LinkOfOWiped() {
    TwoViewLink(ErasingPen, plan, front, O);
    BisectorLines();
}

void TrianglesRedrawn() {
    WhiteToBottomEdge(0, 0, DrawingRight);
    ThickAxis();
    GivenLines();
    Parallels();
    GivenPointsMarked();
    ODots();
    TrianglesLSK(ThinPen(Red));
    BaseLabels();
    ParallelLabels(21);
    LskLabels();
    ONamesRedrawn();
}

void SoughtLine() { Both(ThickPen(Red), A, SoughtLineEnd); }

void Answer() {
    ClearScreen();
    ThickAxis();
    GivenLines();
    AMarked();
    front.Dots({O});
    plan.Dots({O});
    SoughtLine();
    BaseLabels();
    ONamesRedrawn();
    SummaryPages();
    PrintPage(Page5);
}

// clang-format off
const StepRoutine Steps[] = {
    GivenLinesAndPoint, ParallelsThroughA, PointsOnTheParallels, LinksOfPoints123, LinksOfPoints123Wiped,
    HeightDifferences, TrueLengthEnds, TrueLengths, ArcOfEqualLength, EqualLengthsMarked, EndsInFront, EndsInPlan,
    EqualSegmentsSummed, TriangleLSK,
    MidpointOfSK, LinkToPlanNamed<Point4PlanName>, LinkWiped<P4>, BisectorOfSKInFront,
    Point5, LinkToPlanNamed<Point5PlanName>, LinkWiped<P5>, Line45InPlan,
    MidpointOfLK, BisectorOfLKInPlan, CentreInPlan, CentreInFront, LinkOfOWiped,
    TrianglesRedrawn, SoughtLine, Answer,
};
// clang-format on

}  // namespace

void Illustration6_7() { RunStep(Steps); }
