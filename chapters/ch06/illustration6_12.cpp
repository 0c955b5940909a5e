// Illustration 6.12: point A is as far from the surface of a right circular
// cone as from point B; given A and B'', find B'.  A change of the frontal
// plane, parallel to the cone's meridian plane through A, gives the distance
// R from A to the surface; B lies on the sphere S(A, R), and the parallel of
// that sphere through B'' gives B' (two solutions here).
#include "chapters/ch06/ch06.h"

#include <algorithm>
#include <cmath>
#include "kit/space.h"

namespace {

// ---------------------------------------------------------------- givens
// The axis X at AxisY (drawn to AxisEndX); the cone's apex K, its base on
// the horizontal plane of radius BaseRadius about K's plumb; the point A and
// the front view B'' of B, in design units (x, plan y, front z: B's plan y
// is what is sought).
constexpr double AxisY = 220;
constexpr double AxisEndX = 330;
constexpr double BaseRadius = 90;
constexpr Pt3 GivenK = {190, 330, 15};
constexpr Pt3 GivenA = {120, 435, 135};
constexpr Pt3 GivenB = {80, 0, 95};
// The new axis X1 (parallel to A'K') stands as far from the base circle as
// the axis X does, and runs this far either way from the plumb of K'.
constexpr double X1FromBase = GivenK.y - BaseRadius - AxisY;
constexpr double X1Before = 180;
constexpr double X1After = 135;
// How far the cone's centre lines run past its apex (and past its base in
// the new view), and past the base circle in the plan.
constexpr double CentreLineOverhang = 8;
constexpr double CentreLineBeyondBaseCircle = 15;
// The marks of the points: filled dark blue; the cone's apex K (and its
// base's centre in the plan) and the foot G smaller than the others.
constexpr Pen PointPen = ThinPen(DarkBlue);
constexpr Brush PointBrush = ColorBrush(DarkBlue);
constexpr double CentreMarkRadius = 2;
// The pens by role: the cone's outlines; what the construction finds (A'K',
// the distance R, the sphere, its parallel m); the links within a view's
// pair and those to the new axis X1.
constexpr Pen OutlinePen = ThickPen(DarkBlue);
constexpr Pen FoundPen = ThickPen(Red);
constexpr Pen LinkPen = ThinPen(DarkGreen);
constexpr Pen NewLinkPen = DottedPen(Red);
// The heights of the names: of points and of the lines m, of the axis X and
// the cone, and of the answers' indices.
constexpr double PointNameHeight = 20;
constexpr double FigureNameHeight = 22;
constexpr double AnswerNameHeight = 21;
constexpr double AnswerIndexHeight = 16;
// The cone's name Ф inside its outline: below the apex in the front view,
// inside the base circle from its right end in the plan.
constexpr Pt ConeNameFront = {40, 60};
constexpr Pt ConeNamePlan = {-20, -90};
// The leader of m' leaves its circle this far right of the left end M1.
constexpr double MLeaderFromM1 = 45;
// The right-angle sign at the foot G: its side, and how far right of the
// middle of its side ends its dot stands (inside the sign's corner, which
// opens to the right there).
constexpr double SignSide = 13;
constexpr double SignDotRadius = 2;
constexpr double SignDotRightOfMiddle = 1;
// The leaders to the names of m'' and m': from M1'' (its start, its bend,
// its end), and from the leader's start on m' (its bend, its end).
constexpr Pt FrontLeaderStart = {55, 0};
constexpr Pt FrontLeaderBend = {25, -35};
constexpr Pt FrontLeaderEnd = {5, -35};
constexpr Pt PlanLeaderBend = {25, 40};
constexpr Pt PlanLeaderEnd = {42, 40};
// The names of the new system carry a bar over their letters (BarLabel),
// barLength long from barIndent right of the name's left, in design units
// as the figure draws them (about the letters' width at the name's
// height): the axis X1 by its start, the apex K'' and A'' beside their
// points, and the name Ф'' of the cone's outline in the new frontal view,
// set above its side from the base to the apex K'', this far from K''.
struct BarredName {
    PointLabel label;
    double barLength, barIndent = 0;
};
constexpr double NewAxisNameHeight = 21;
constexpr BarredName NewAxisName = {{13, -7, "X"}, 14};
constexpr BarredName NewApexName = {{12, 0, "K''"}, 23};
constexpr BarredName NewAName = {{10, -12, "A''"}, 19, 1};
constexpr BarredName NewOutlineName = {{-70, -140, "Ф''"}, 22};

// ---------------------------------------------------------- the points
// The cone's apex K, the point A, the point B given by B'' and its two
// answers B1, B2 (B' found); the base's centre and the ends of its diameter
// parallel to X (BaseLeft, BaseRight) and to X1 (BaseEnd1, BaseEnd2); A's
// foot on the plane of the base, where A's linking line meets X;
// M1 and M2, the ends of the parallel m'' of the sphere S(A, R) through B''
// (M1 also the left end of m' in the plan); where the leader of m' starts;
// the ends of the cone's centre lines, the upright one from above the apex
// in the front view to below the base circle in the plan, the level one
// across the plan.
enum : int {
    K,
    A,
    B,
    B1,
    B2,
    BaseCentre,
    BaseLeft,
    BaseRight,
    AOnBasePlane,
    BaseEnd1,
    BaseEnd2,
    M1,
    M2,
    MLeaderStart,
    CentreLineTop,
    CentreLineBottom,
    CentreLineLeft,
    CentreLineRight,
    PointCount
};
PointTable<PointCount> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);

// The new system (axis X1 parallel to A'K'), each point where it stands on
// the sheet (x across, y down): the ends of X1; the feet on X1 of the links
// from K' (the base's centre in the new view) and from A'; the new frontal
// views of the apex, of A and of the base's ends BaseEnd1, BaseEnd2; the
// foot G of the perpendicular from A to the cone's outline there; the ends
// of the cone's axis line in the new view, past the base and past the apex.
enum : int {
    X1Start,
    X1End,
    BaseCentreOnX1,
    AFootOnX1,
    NewApex,
    NewA,
    NewBaseEnd1,
    NewBaseEnd2,
    G,
    NewConeAxisPastApex,
    NewConeAxisPastBase,
    NewPointCount
};
PointTable<NewPointCount> NewPoints;
const View newFront(DesignUnits, NewPoints, Projection::Plan);
// The sheet: the axis X, the rule under the statement, and the lines and
// names that join a point of one view to a point of another.
const View sheet(DesignUnits);

// The slopes of A'K' (along X1) and of the cone's outline in the new view.
double AKPlanSlope() { return plan.Slope(A, K); }
double GeneratorNewFrontSlope() { return newFront.Slope(NewBaseEnd1, NewApex); }
// The radius R of the sphere about A touching the cone, and that of its
// parallel m through B.
double SphereRadius() { return Distance(newFront.Stored(NewA), newFront.Stored(G)); }
double ParallelMRadius() { return (P[M2].x - P[M1].x) / 2; }

void Construct() {
    P[K] = GivenK;
    P[A] = GivenA;
    P[B] = GivenB;
    P[BaseCentre] = {P[K].x, P[K].y, AxisY};
    P[BaseLeft] = {P[K].x - BaseRadius, P[K].y, AxisY};
    P[BaseRight] = {P[K].x + BaseRadius, P[K].y, AxisY};
    P[AOnBasePlane] = {P[A].x, P[A].y, AxisY};
    const double centreLineReach = BaseRadius + CentreLineBeyondBaseCircle;
    front.Set(CentreLineTop, P[K].x, P[K].z - CentreLineOverhang);
    plan.Set(CentreLineBottom, P[K].x, P[K].y + centreLineReach);
    plan.Set(CentreLineLeft, P[K].x - centreLineReach, P[K].y);
    plan.Set(CentreLineRight, P[K].x + centreLineReach, P[K].y);
    const double ak = AKPlanSlope();
    const Pt kPlan = plan.Stored(K);
    const Pt baseEnd1 = PointAlong(kPlan, ak, BaseRadius, SmallerX),
             baseEnd2 = PointAlong(kPlan, ak, BaseRadius, LargerX);
    P[BaseEnd1] = {baseEnd1.x, baseEnd1.y, AxisY};
    P[BaseEnd2] = {baseEnd2.x, baseEnd2.y, AxisY};
    // X1 runs along A'K' through the base's centre in the new view, which
    // stands on it.
    newFront.Set(BaseCentreOnX1, PointAlong(kPlan, -1 / ak, BaseRadius + X1FromBase, LargerX));
    const Pt baseCentre = newFront.Stored(BaseCentreOnX1);
    newFront.Set(X1Start, PointAlong(baseCentre, ak, X1Before, SmallerX));
    newFront.Set(X1End, PointAlong(baseCentre, ak, X1After, LargerX));
    // A point's new frontal view: the foot on X1 of its link from the plan,
    // then its height above the base's plane laid off along that link.
    const auto footOnX1 = [&](int i) { return Meet(plan.Stored(i), -1 / ak, baseCentre, ak); };
    const auto onNewFront = [&](int i) { return PointAlong(footOnX1(i), -1 / ak, AxisY - P[i].z, LargerX); };
    newFront.Set(NewBaseEnd1, onNewFront(BaseEnd1));
    newFront.Set(NewBaseEnd2, onNewFront(BaseEnd2));
    newFront.Set(NewApex, onNewFront(K));
    newFront.Set(NewConeAxisPastBase, PointAlong(baseCentre, -1 / ak, CentreLineOverhang, SmallerX));
    newFront.Set(NewConeAxisPastApex, PointAlong(newFront.Stored(NewApex), -1 / ak, CentreLineOverhang, LargerX));
    // A in the new view, and its distance R to the outline there.
    newFront.Set(AFootOnX1, footOnX1(A));
    newFront.Set(NewA, onNewFront(A));
    const double generator = GeneratorNewFrontSlope();
    newFront.Set(G, Meet(newFront.Stored(NewA), -1 / generator, newFront.Stored(NewApex), generator));
    // The parallel m of the sphere S(A, R) through B, and B' on its plan.
    const double r = SphereRadius();
    const Crossings level = LineMeetsCircle(front.Stored(A), r, front.Stored(B), 0);
    P[M1] = {level.a.x, P[A].y, P[B].z};
    P[M2] = {level.b.x, P[A].y, P[B].z};
    const double m = ParallelMRadius();
    const double leaderX = P[M1].x + MLeaderFromM1, leaderDx = leaderX - P[A].x;
    plan.Set(MLeaderStart, leaderX, P[A].y + HalfChordAt(m, leaderDx));
    const double dx = P[B].x - P[A].x;
    const double delta = HalfChordAt(m, dx);
    P[B1] = {P[B].x, P[A].y + delta, P[B].z};
    P[B2] = {P[B].x, P[A].y - delta, P[B].z};
}

// The left margin of the text pages: their headings, item numbers and
// full-width lines start there, as does the rule under the statement.
constexpr double TextMargin = 455;
const TextLine Page1Lines[] = {
    {520, 20, "Найти горизонтальную проекцию"},
    {TextMargin, 40, "точки  B, если точка  A  одинаково удале-"},
    {TextMargin, 60, "на от поверхности конуса и от точки  B."},
    {475, 80, "Сколько  имеется  решений?"},
};
const TextLine Page2Lines[] = {
    {535, 110, "Точка  B  лежит  на  поверхности"},
    {TextMargin, 133, "сферы  S(A, R)  с  центром  в  точке  A,"},
    {TextMargin, 156, "касающейся  поверхности  конуса  Ф."},
};
const TextLine Page3Lines[] = {
    {478, 182, "Заменой  фронтальной  плоскости"},
    {463, 203, "проекций  находим  расстояние  от"},
    {463, 226, "точки  A  до  поверхности  конуса  —"},
    {463, 249, "величину  R:"},
};
const TextLine Page3Formula[] = {{503, 275, "X  ||  A'K'   =>   A'',  Ф''   =>   R"}};
const TextLine Page4Lines[] = {
    {478, 304, "Строим  горизонтальную  и  фронталь-"},
    {463, 327, "ную  проекции  сферы  S(A, R),  затем"},
    {463, 350, "с  помощью  параллели  сферы,  прохо-"},
    {463, 373, "дящей  через  B'',  находим  B'."},
};
// B'' ∈ m'' => m' => B' ∈ m': B'' after the row's start, then each element
// sign and the names after it at its own design x in the row, as the figure
// sets them (the Symbol face shows the sign for the letter О).
constexpr SetFont ElementSign = SetFont(FixedHeight(23), Symbol, Regular);
// clang-format off
const SetLine Page4Row[] = {
    {{463, 508}, 399, BlackText, {{RunFont::Body, 0, "B''"}, OwnX(533, ElementSign, 1, "О", -3),
                                  OwnX(553, RunFont::Body, 1, "m''   =>   m'   =>   B'"),
                                  OwnX(718, ElementSign, 1, "О", -3), OwnX(738, RunFont::Body, 1, "m'")}},
};
// clang-format on
const TextLine Page5Lines[] = {
    {490, 430, "В  зависимости  от  данных  задача"},
    {480, 450, "может  иметь  два  решения,  одно  или"},
    {490, 470, "ни  одного;  здесь  их  два."},
};

// The rule under the statement, from its left end to the window's edge.
constexpr Pt RuleStart = {TextMargin, 103};
void PageRule() { sheet.Line(ThinPen(DarkBlue), RuleStart, WindowEdge::Right); }
// The solution's pages stand under the rule, which is drawn first; while
// the text is hidden neither shows.  True when the page is printed.
bool PrintedUnderRule(const PageDescription& page) {
    if (TextHidden) return false;
    PageRule();
    PrintPage(page);
    return true;
}
// A name of the new system in Times of height h at its offset from the
// point i of the new view, with its bar along its top edge.
void BarLabel(int i, const BarredName& name, double h, FontStyle style) {
    const PointLabel& label = name.label;
    const double barFrom = label.dx + name.barIndent;
    newFront.Labels(h, Times, style, {{i, label.dx, label.dy, label.text}});
    newFront.LabelBar(i, barFrom, barFrom + name.barLength, label.dy);
}
// The links of a construction are drawn in their pens, and wiped once they
// have served by drawing them again in white: the dotted links to the new
// axis X1 and the links within a view's pair.
struct LinkPens {
    Pen toNewAxis, withinPair;
};
constexpr LinkPens LinksDrawn = {NewLinkPen, LinkPen};
constexpr LinkPens LinksWiped = {ThinPen(White), ThinPen(White)};
// The cone's links: from its base's centre down to K' and on to X1, from
// the ends of its base in the plan to the new view; its heights in the
// front view and in the new one.
void ConeLinks(const LinkPens& pens) {
    Select(pens.toNewAxis);
    sheet.Line(front.Stored(BaseCentre), plan.Stored(K));
    sheet.PathTo(newFront.Stored(BaseCentreOnX1));
    sheet.Line(plan.Stored(BaseEnd1), newFront.Stored(NewBaseEnd1));
    sheet.Line(plan.Stored(BaseEnd2), newFront.Stored(NewBaseEnd2));
    Select(pens.withinPair);
    front.Line(K, BaseCentre);
    newFront.Line(BaseCentreOnX1, NewApex);
}
// The cone's axis, one upright line on the sheet across both views: from
// above the apex in the front view to below the base circle in the plan.
void VerticalCentre() { sheet.Line(CentrePen, front.Stored(CentreLineTop), plan.Stored(CentreLineBottom)); }
// A's links: from its foot on the base's plane down to A' and on to X1;
// its heights in the front view and in the new one.
void ALinks(const LinkPens& pens) {
    Select(pens.toNewAxis);
    sheet.Line(front.Stored(AOnBasePlane), plan.Stored(A));
    sheet.PathTo(newFront.Stored(AFootOnX1));
    front.Line(pens.withinPair, A, AOnBasePlane);
    newFront.Line(pens.withinPair, AFootOnX1, NewA);
}

const TextLine Page1Heading[] = {{TextMargin, 20, "Задача:"}};
const PageDescription Page1 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .heading = Page1Heading,
                               .headingColour = BlueText};
MORLIN_PAGE("6.12", Page1);

// The solution: its heading in blue, its lines in black or, dimmed, in
// grey (the text colour black again afterwards).
const TextLine Page2Heading[] = {{TextMargin, 110, "Решение:"}};
constexpr PageDescription SolutionPage(TextColour colour, TableColour colourAfter) {
    return {.height = PageBody,
            .colour = colour,
            .lines = Page2Lines,
            .colourAfter = colourAfter,
            .heading = Page2Heading,
            .headingColour = BlueText};
}
const PageDescription Page2 = SolutionPage(BlackText, KeepColour);
const PageDescription Page2Dimmed = SolutionPage(MidGreyText, BlackText);
MORLIN_PAGE("6.12", Page2);
MORLIN_PAGE("6.12", Page2Dimmed);
// The item and its formula, whose bars are measured (Text6_12Page3).
const TextLine Page3Number[] = {{TextMargin, 182, "1)"}};
const PageBlock Page3Rows[] = {{PageBody, BlackText, Page3Formula}};
const PageDescription Page3 = {.height = PageBody,
                               .colour = BlackText,
                               .lines = Page3Lines,
                               .blocks = Page3Rows,
                               .heading = Page3Number,
                               .headingColour = BlueText};
MORLIN_PAGE("6.12", Page3);

const PageDescription Page5 = {.height = PageBody, .colour = SalmonText, .lines = Page5Lines};
MORLIN_PAGE("6.12", Page5);

const TextLine Page4Number[] = {{TextMargin, 304, "2)"}};
// The item in black, its row of names and signs set after its lines.
const PageBlock Page4Item[] = {{.height = PageBody, .colour = BlackText, .lines = Page4Lines}};
const PageDescription Page4 = {.height = PageBody,
                               .colour = BlueText,
                               .lines = Page4Number,
                               .blocks = Page4Item,
                               .setLines = Page4Row};
MORLIN_PAGE("6.12", Page4);

}  // namespace

void Text6_12Page1() { PrintPage(Page1); }
void Text6_12Page2(bool dimmed) { PrintedUnderRule(dimmed ? Page2Dimmed : Page2); }
void Text6_12Page3() {
    if (!PrintedUnderRule(Page3)) return;
    // The bars over the new axis X, over A'' and over Ф'' of the formula.
    for (const char* name : {"X", "A''", "Ф''"}) BarOverPageLetters(Page3, Page3Formula[0], PageBody.Height(), name);
}
void Text6_12Page4() { PrintPage(Page4); }
// Prints in its own colour and leaves it.
void Text6_12Page5() { PrintPage(Page5); }

namespace {

void GivenConeAndPoints() {
    SetCaption("    6.12  Эквидистантная  точка");
    Construct();
    sheet.ProjectionAxis(AxisY, AxisEndX, ThinPen(Black));
    plan.Line(CentrePen, CentreLineLeft, CentreLineRight);
    VerticalCentre();
    front.Dots(PointPen, PointBrush, {A});
    plan.Dots(PointPen, PointBrush, {A});
    front.Dots(PointPen, PointBrush, {B});
    plan.Dots(PointPen, PointBrush, {K}, CentreMarkRadius);
    front.Path(OutlinePen, {BaseLeft, BaseRight, K, BaseLeft});
    plan.Circle(OutlinePen, plan.Stored(K), BaseRadius);
    SelectTextColour(BlackText);
    sheet.Labels(PointNameHeight, Times, Italic,
                 {{front.Stored(A), -4, -22, "A''"},
                  {plan.Stored(A), -8, 6, "A'"},
                  {front.Stored(B), 5, 2, "B''"},
                  {front.Stored(K), 10, -10, "K''"},
                  {plan.Stored(K), 10, -18, "K'"}});
    sheet.Labels(FigureNameHeight, Times, Regular,
                 {{Pt{0, AxisY}, 10, -22, "X"},
                  {front.Stored(K), ConeNameFront.x, ConeNameFront.y, "Ф''"},
                  {plan.Stored(BaseRight), ConeNamePlan.x, ConeNamePlan.y, "Ф'"}});
    Text6_12Page1();
}

void Method() { Text6_12Page2(false); }

void LineAKInPlan() {
    plan.Line(FoundPen, A, K);
    plan.Dots(PointPen, PointBrush, {A});
    plan.Dots(PointPen, PointBrush, {K}, CentreMarkRadius);
    Text6_12Page2(true);
    Text6_12Page3();
}

void NewAxis() {
    newFront.Line(ThinPen(Black), X1Start, X1End);
    SelectTextColour(BlackText);
    BarLabel(X1Start, NewAxisName, NewAxisNameHeight, Regular);
}

void ConeInNewFront() {
    ConeLinks(LinksDrawn);
    newFront.Path(OutlinePen, {NewBaseEnd1, NewBaseEnd2, NewApex, NewBaseEnd1});
    SelectTextColour(BlackText);
    BarLabel(NewApex, NewApexName, PointNameHeight, Italic);
    BarLabel(NewApex, NewOutlineName, FigureNameHeight, Regular);
}

// The links and heights of the cone wiped in white, and what the wipe
// crossed drawn again: the base circle, the axis; the cone's axis in the new
// view.
void ConeLinksWipedAxisInNewFront() {
    ConeLinks(LinksWiped);
    plan.Circle(OutlinePen, plan.Stored(K), BaseRadius);
    VerticalCentre();
    newFront.Line(CentrePen, NewConeAxisPastBase, NewConeAxisPastApex);
}

void AInNewFront() {
    ALinks(LinksDrawn);
    newFront.Dots(PointPen, PointBrush, {NewA});
    SelectTextColour(BlackText);
    BarLabel(NewA, NewAName, PointNameHeight, Italic);
}

void LinksOfAWiped() {
    ALinks(LinksWiped);
    newFront.Dots(PointPen, PointBrush, {NewA});
    front.Dots(PointPen, PointBrush, {A});
    plan.Dots(PointPen, PointBrush, {A});
}

const TableLabel DistanceToGeneratorNames[] = {{G, -24, 18, "R"}};
void DistanceToGenerator() {
    const double k = GeneratorNewFrontSlope();
    // The sign's legs along the normal and along the outline, its corner
    // taken on the outline's side away from A.
    newFront.RightAngleSign(SignCornersOnCircles(newFront.Stored(G), SignSide, -1 / k, k, {SmallerX, LargerX, LargerX},
                                                 SignDotRightOfMiddle),
                            SignDotRadius);
    newFront.Line(FoundPen, NewA, G);
    newFront.Dots(PointPen, PointBrush, {NewA});
    newFront.Dots(PointPen, ColorBrush(White), {G}, CentreMarkRadius);
    SelectTextColour(BlackText);
    newFront.Labels(PointNameHeight, Times, Italic, DistanceToGeneratorNames);
    Text6_12Page4();
}

void CirclesOfRadiusR() {
    plan.Circle(FoundPen, plan.Stored(A), SphereRadius());
    front.Circle(FoundPen, front.Stored(A), SphereRadius());
}

const TableLabel ParallelInFrontNames[] = {{M1, 8, -55, "m''"}};
void ParallelInFront() {
    const Pt m1 = front.Stored(M1);
    front.Line(FoundPen, M1, M2);
    front.Dots(PointPen, PointBrush, {B});
    front.Path(ThinPen(Black), {m1 + FrontLeaderStart, m1 + FrontLeaderBend, m1 + FrontLeaderEnd});
    SelectTextColour(BlackText);
    front.Labels(PointNameHeight, Times, Italic, ParallelInFrontNames);
}

const TableLabel ParallelInPlanNames[] = {{MLeaderStart, 28, 20, "m'"}};
void ParallelInPlan() {
    const Pt leader = plan.Stored(MLeaderStart);
    sheet.Line(LinkPen, front.Stored(M1), plan.Stored(M1));
    plan.Circle(FoundPen, plan.Stored(A), ParallelMRadius());
    front.Dots(PointPen, PointBrush, {B});
    plan.Path(ThinPen(DarkBlue), {leader, leader + PlanLeaderBend, leader + PlanLeaderEnd});
    SelectTextColour(BlackText);
    plan.Labels(PointNameHeight, Times, Italic, ParallelInPlanNames);
}

const TableLabel PointsOfBNames[] = {{B1, 5, -15, "B'"}, {B2, 5, -7, "B'"}};
const TableLabel PointsOfBIndices[] = {{B1, 16, -6, "1"}, {B2, 16, 2, "2"}};
void PointsOfB() {
    sheet.Line(LinkPen, front.Stored(B), plan.Stored(B1));
    plan.Dots(PointPen, PointBrush, {B1});
    front.Dots(PointPen, PointBrush, {B});
    plan.Dots(PointPen, PointBrush, {B2});
    SelectTextColour(BlackText);
    plan.Labels(AnswerNameHeight, Times, Italic, PointsOfBNames);
    plan.Labels(AnswerIndexHeight, Times, Regular, PointsOfBIndices);
    Text6_12Page5();
}

const StepRoutine Steps[] = {
    GivenConeAndPoints,  Method,
    LineAKInPlan,        NewAxis,
    ConeInNewFront,      ConeLinksWipedAxisInNewFront,
    AInNewFront,         LinksOfAWiped,
    DistanceToGenerator, CirclesOfRadiusR,
    ParallelInFront,     ParallelInPlan,
    PointsOfB,
};

}  // namespace

void Illustration6_12() { RunStep(Steps); }
