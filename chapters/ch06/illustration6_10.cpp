// Illustration 6.10: the line equidistant from two skew lines a (general
// position) and h (a horizontal).  A new frontal plane perpendicular to h
// makes h project to a point, so that the common perpendicular of a and h
// shows its true length; the sought line n passes through its midpoint,
// perpendicular to it.  A new horizontal plane parallel to a''1 then shows
// the angle between a and h, whose bisector is n'2; n is carried back to
// both given views.
#include "chapters/ch06/ch06.h"
#include "kit/fixed_on_screen.h"

#include <initializer_list>

namespace {

// ---------------------------------------------------------------- givens
// The ends of a and of h in design units (x, plan y, front z), and the axis
// X at AxisY, drawn from AxisStartX to the right edge.
constexpr Pt3 GivenAEnd1 = {530, 310, 210}, GivenAEnd2 = {680, 340, 125};
constexpr Pt3 GivenHEnd1 = {600, 400, 230}, GivenHEnd2 = {760, 310, 230};
constexpr double AxisY = 280;
constexpr double AxisStartX = 440;
// The new axis X1 (perpendicular to h') crosses h' this far from h's first
// end, and runs this far to either side of it.
constexpr double X1FromHEnd1 = 70;
constexpr double X1HalfLength = 125;
// The new axis X2 (parallel to a''1) starts at this offset from the plumb
// of a''1's first end on the axis X, and runs down to the level X2EndY.
constexpr Pt X2StartFromAEnd1 = {-50, 40};
constexpr double X2EndY = 550;
// How far n''1 is drawn from C''1 (towards the smaller x, the larger).
constexpr double NNearFromC = 80;
constexpr double NFarFromC = 70;
// The bisector of a'2 and h'2 through the middle of two points this far from
// C'2 on them; its leader starts this far along it and ends at this offset
// from n'2's end.
constexpr double BisectorAidRadius = 50;
constexpr double LeaderFromC = 110;
constexpr Pt LeaderEndFromN1 = {10, 50};
// The rule under the task's text runs at TaskRuleY from the left edge to
// TaskRuleRight.
constexpr double TaskRuleY = 55;
constexpr double TaskRuleRight = 550;
// The sides of the right-angle signs on a''1; the equal-length marks of
// A''1C''1 and C''1B''1 at these shares of them, each a stroke this far to
// either side of its point; n' named this far right of N2' and above N1'.
constexpr double SignSide = 11;
constexpr double EqualMarkOnAC = 0.65, EqualMarkOnCB = 0.4;
constexpr Pt EqualMarkHalf = {3, -4};
constexpr Pt NPlanNameFromN = {70, -13};
// A link line is taken back by drawing it again in white.
constexpr Pen ErasingPen = ThinPen(White);

// ---------------------------------------------------------- the points
// The given points, the ends of a and of h; the ends A (on h) and B (on a)
// of the common perpendicular of a and h, its midpoint C, and the points
// N1, N2 of the sought line n; NFar, the far end of n''1 as drawn, and
// LeaderStart, where the bisector's leader leaves n'2; the ends of the new
// axes, kept with the feet on them.
enum : int { AEnd1, AEnd2, HEnd1, HEnd2, A, B, C, N1, N2, NFar, LeaderStart, AxisStart, AxisEnd, Count };

// The given points in space, seen through the plan and the front.
PointTable<Count> P;
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);
// The two new systems: the points on the first new frontal plane with their
// feet on the axis X1, and on the second new horizontal plane with their
// feet on the axis X2.  The whole of h projects to the point h''1 = A''1,
// kept at A, as are its feet on X1 and X2.
NewSystem<Count> System1, System2;
const View &newFront = System1.view, &footOnX1 = System1.foot;
const View &newPlan = System2.view, &footOnX2 = System2.foot;
// The sheet: the linking lines and names that join or stand beside points
// of the views, drawn between their stored points.
const View sheet(DesignUnits);

// The slopes of h' (the direction of every link into the first new system),
// of a''1 (into the second), and of a'2 and h'2.
double HPlanSlope() { return plan.Slope(HEnd1, HEnd2); }
double ANewFrontSlope() { return newFront.Slope(AEnd1, AEnd2); }
double ANewPlanSlope() { return newPlan.Slope(AEnd1, AEnd2); }
double HNewPlanSlope() { return newPlan.Slope(HEnd1, HEnd2); }

void Construct() {
    P[AEnd1] = GivenAEnd1;
    P[AEnd2] = GivenAEnd2;
    P[HEnd1] = GivenHEnd1;
    P[HEnd2] = GivenHEnd2;
    // The first new system: X1 across h', h projecting to the point A''1.
    const double hPlan = HPlanSlope();
    footOnX1.Set(A, PointAlong(plan.Stored(HEnd1), hPlan, X1FromHEnd1, SmallerX));
    footOnX1.Set(AxisStart, PointAlong(footOnX1.Stored(A), -1 / hPlan, X1HalfLength, SmallerX));
    footOnX1.Set(AxisEnd, PointAlong(footOnX1.Stored(A), -1 / hPlan, X1HalfLength, LargerX));
    newFront.Set(A, PointAlong(footOnX1.Stored(A), hPlan, AxisY - P[HEnd1].z, SmallerX));
    for (int i : {AEnd1, AEnd2}) {
        footOnX1.Set(i, Meet(plan.Stored(i), hPlan, footOnX1.Stored(A), -1 / hPlan));
        newFront.Set(i, PointAlong(footOnX1.Stored(i), hPlan, AxisY - P[i].z, SmallerX));
    }
    // The common perpendicular AB in its true length, its midpoint C and n''1
    // through C square to it.
    const double aNewFront = ANewFrontSlope();
    newFront.Set(B, Meet(newFront.Stored(A), -1 / aNewFront, newFront.Stored(AEnd1), aNewFront));
    newFront.Set(C, PointAt(newFront.Stored(A), newFront.Stored(B), 0.5));
    newFront.Set(N1, PointAlong(newFront.Stored(C), aNewFront, NNearFromC, SmallerX));
    newFront.Set(NFar, PointAlong(newFront.Stored(C), aNewFront, NFarFromC, LargerX));
    // The second new system: X2 parallel to a''1, AB projecting to C'2.
    footOnX2.Set(AxisStart, Pt{newFront.Stored(AEnd1).x, AxisY} + X2StartFromAEnd1);
    const Pt x2Start = footOnX2.Stored(AxisStart);
    footOnX2.Set(AxisEnd, Meet(x2Start, aNewFront, {0, X2EndY}, 0));
    for (int i : {AEnd1, AEnd2}) {
        const double toX1 = Distance(plan.Stored(i), footOnX1.Stored(i));
        footOnX2.Set(i, Meet(newFront.Stored(i), -1 / aNewFront, x2Start, aNewFront));
        newPlan.Set(i, PointAlong(footOnX2.Stored(i), -1 / aNewFront, toX1, SmallerX));
    }
    footOnX2.Set(A, Meet(newFront.Stored(A), -1 / aNewFront, x2Start, aNewFront));
    const double hPlanLength = Distance(plan.Stored(HEnd1), plan.Stored(HEnd2));
    newPlan.Set(HEnd1, PointAlong(footOnX2.Stored(A), -1 / aNewFront, X1FromHEnd1, SmallerX));
    newPlan.Set(HEnd2, PointAlong(footOnX2.Stored(A), -1 / aNewFront, X1FromHEnd1 + hPlanLength, SmallerX));
    const double aNewPlan = ANewPlanSlope(), hNewPlan = HNewPlanSlope();
    newPlan.Set(C, Meet(newPlan.Stored(AEnd1), aNewPlan, newPlan.Stored(HEnd1), hNewPlan));
    // n'2: the bisector of the angle between a'2 and h'2 at C'2.
    const Pt aid1 = PointAlong(newPlan.Stored(C), aNewPlan, BisectorAidRadius, SmallerX);
    const Pt aid2 = PointAlong(newPlan.Stored(C), hNewPlan, BisectorAidRadius, SmallerX);
    const double nNewPlan = Slope(newPlan.Stored(C), PointAt(aid1, aid2, 0.5));
    newPlan.Set(N1, Meet(newPlan.Stored(C), nNewPlan, newFront.Stored(N1), -1 / aNewFront));
    newPlan.Set(N2, Meet(newPlan.Stored(C), nNewPlan, x2Start, aNewFront));
    newPlan.Set(LeaderStart, PointAlong(newPlan.Stored(C), nNewPlan, LeaderFromC, SmallerX));
    // n carried back: to the first new system, then to the plan and the front.
    footOnX2.Set(N1, Meet(x2Start, aNewFront, newPlan.Stored(N1), -1 / aNewFront));
    newFront.Set(N2, Meet(newFront.Stored(C), aNewFront, newPlan.Stored(N2), -1 / aNewFront));
    const double n1ToX2 = Distance(newPlan.Stored(N1), footOnX2.Stored(N1));
    footOnX1.Set(N1, Meet(footOnX1.Stored(A), -1 / hPlan, newFront.Stored(N1), hPlan));
    plan.Set(N2, Meet(newFront.Stored(N2), hPlan, footOnX1.Stored(A), -1 / hPlan));
    plan.Set(N1, PointAlong(footOnX1.Stored(N1), hPlan, n1ToX2, LargerX));
    const double n1Height = Distance(newFront.Stored(N1), footOnX1.Stored(N1));
    const double n2Height = Distance(newFront.Stored(N2), plan.Stored(N2));
    front.Set(N1, {plan.Stored(N1).x, AxisY - n1Height});
    front.Set(N2, {plan.Stored(N2).x, AxisY - n2Height});
}

// The names in the new systems: each a name in Times italic of height h and
// its subscript in Times normal of height sh, each at its own offset from
// its point as the new front or the new plan shows it.
struct NewSystemName {
    const View* view;
    int point;
    double h;
    PointLabel name;
    double sh;
    PointLabel sub;
};
enum NewName : int { H1, A1, ALine1, B1, C1, NLine1, ALine2, HLine2, C2, NLine2 };
// clang-format off
const NewSystemName NewNames[] = {
    {&newFront, A, 22, {0, 3, "h''"}, 17, {12, 14, "1"}},
    {&newFront, A, 21, {-6, -23, "A''"}, 15, {6, -14, "1"}},
    {&newFront, AEnd2, 22, {-24, -30, "a''"}, 17, {-12, -20, "1"}},
    {&newFront, B, 21, {6, -21, "B''"}, 15, {18, -12, "1"}},
    {&newFront, C, 21, {8, -20, "C''"}, 15, {20, -11, "1"}},
    {&newFront, N1, 21, {-20, -30, "n''"}, 15, {-9, -21, "1"}},
    {&newPlan, AEnd1, 21, {-40, 7, "a'"}, 15, {-30, 17, "2"}},
    {&newPlan, HEnd2, 22, {20, -21, "h'"}, 15, {30, -11, "2"}},
    {&newPlan, C, 21, {0, 5, "C'"}, 15, {14, 14, "2"}},
    {&newPlan, N1, 21, {20, -39, "n'"}, 15, {30, -30, "2"}},
};
// clang-format on
void Named(NewName n) {
    const NewSystemName& l = NewNames[n];
    const Pt p = l.view->Stored(l.point);
    SelectTextColour(BlackText);
    sheet.Labels(l.h, Times, Italic, {{p, l.name.dx, l.name.dy, l.name.text}});
    sheet.Labels(l.sh, Times, Regular, {{p, l.sub.dx, l.sub.dy, l.sub.text}});
}
// The corners of the right-angle sign at v, for RightAngleSign: Q1 along k1
// (the crossing of smaller x), Q2 across it, Q3 the fourth corner, both
// across k1 the crossing of larger x when acrossLarger, else of smaller x;
// the dot at the middle of Q1Q2, moved down by dotDy design units.
RightAngleCorners CornersAlongANewFront(Pt v, bool acrossLarger, double dotDy) {
    const double k = ANewFrontSlope();
    const Pt q1 = PointAlong(v, k, SignSide, SmallerX);
    const Pt q2 = PointAlong(v, -1 / k, SignSide, acrossLarger);
    const Pt q3 = PointAlong(q1, -1 / k, SignSide, acrossLarger);
    return {q1, q3, q2, Midpoint(q1, q2) + Pt{0, dotDy}};
}

// The link lines of each step that carries points, in the dotted pen and
// the dark green one, or both in the erasing pen.
void LinksOfHorizontalInNewFront(Pen dotted, Pen green) {
    sheet.Path(dotted, {OnLevel(front.Stored(HEnd1), AxisY), plan.Stored(HEnd1), footOnX1.Stored(A)});
    sheet.Line(green, front.Stored(HEnd1), OnLevel(front.Stored(HEnd1), AxisY));
    sheet.Line(green, footOnX1.Stored(A), newFront.Stored(A));
}
void LinksOfAInNewFront(Pen dotted, Pen green) {
    sheet.Path(dotted, {OnLevel(front.Stored(AEnd1), AxisY), plan.Stored(AEnd1), footOnX1.Stored(AEnd1)});
    sheet.Path(dotted, {OnLevel(front.Stored(AEnd2), AxisY), plan.Stored(AEnd2), footOnX1.Stored(AEnd2)});
    sheet.Line(green, front.Stored(AEnd1), OnLevel(front.Stored(AEnd1), AxisY));
    sheet.Line(green, footOnX1.Stored(AEnd1), newFront.Stored(AEnd1));
    sheet.Line(green, front.Stored(AEnd2), OnLevel(front.Stored(AEnd2), AxisY));
    sheet.Line(green, footOnX1.Stored(AEnd2), newFront.Stored(AEnd2));
}
void LinksOfAInNewPlan(Pen dotted, Pen green) {
    sheet.Path(dotted, {footOnX1.Stored(AEnd1), newFront.Stored(AEnd1), footOnX2.Stored(AEnd1)});
    sheet.Path(dotted, {footOnX1.Stored(AEnd2), newFront.Stored(AEnd2), footOnX2.Stored(AEnd2)});
    sheet.Line(green, plan.Stored(AEnd1), footOnX1.Stored(AEnd1));
    sheet.Line(green, footOnX2.Stored(AEnd1), newPlan.Stored(AEnd1));
    sheet.Line(green, plan.Stored(AEnd2), footOnX1.Stored(AEnd2));
    sheet.Line(green, footOnX2.Stored(AEnd2), newPlan.Stored(AEnd2));
}
void LinksOfHorizontalInNewPlan(Pen dotted, Pen green) {
    sheet.Line(dotted, footOnX1.Stored(A), newFront.Stored(A));
    sheet.Line(dotted, newFront.Stored(B), footOnX2.Stored(A));
    sheet.Line(green, plan.Stored(HEnd1), footOnX1.Stored(A));
    sheet.Line(green, footOnX2.Stored(A), newPlan.Stored(HEnd1));
}
void LinksOfNInPlan(Pen dotted, Pen green) {
    sheet.Path(dotted, {footOnX2.Stored(N1), newFront.Stored(N1), footOnX1.Stored(N1)});
    sheet.Path(dotted, {newPlan.Stored(N2), newFront.Stored(N2), plan.Stored(N2)});
    sheet.Line(green, newPlan.Stored(N1), footOnX2.Stored(N1));
    sheet.Line(green, footOnX1.Stored(N1), plan.Stored(N1));
}
void LinksOfNInFront(Pen dotted, Pen green) {
    sheet.Path(dotted, {footOnX1.Stored(N1), plan.Stored(N1), OnLevel(plan.Stored(N1), AxisY)});
    sheet.Line(dotted, OnLevel(plan.Stored(N2), AxisY), plan.Stored(N2));
    sheet.Line(green, newFront.Stored(N1), footOnX1.Stored(N1));
    sheet.Line(green, OnLevel(plan.Stored(N1), AxisY), front.Stored(N1));
    sheet.Line(green, newFront.Stored(N2), plan.Stored(N2));
    sheet.Line(green, OnLevel(plan.Stored(N2), AxisY), front.Stored(N2));
}

// The names at A''1 = h''1.
void NamesAtANewFront() {
    Named(H1);
    Named(A1);
}

// ------------------------------------------------------------ the pages
const TextLine Page1Lines[] = {
    {80, 10, "Найти одну из прямых, все точки которой равноудалены"},
};

const TextLine Page2Lines[] = {
    {98, 62, "Искомые  прямые  проходят  под  прямым  углом"},
};

const TextLine Page3Lines[] = {
    {37, 126, "Заменой  фронтальной  плоскости  проекций  приводим"},
};

const TextLine Page4Lines[] = {
    {37, 190, "Отмечаем  середину  перпендикуляра.  Выбираем"},
    {15, 210, "новую  горизонтальную  плоскость  проекций  так,"},
    {15, 230, "чтобы  перпендикуляр  занял  проецирующее  по-"},
    {15, 250, "ложение,  и  искомая  прямая  уже  определена."},
};

const TextLine Page5Lines[] = {
    {35, 275, "Задача  имеет  два  решения,  так  как"},
    {15, 293, "биссектрису  угла  между  прямыми"},
    {15, 311, "можно  провести  двумя  способами."},
};

// Each page: its heading in blue, its lines in black; the names in italic
// and the words after them follow the words before them, a word space (two
// blanks) after each.
constexpr Banded ItalicHeight = FixedHeight(23);
constexpr SetFont ItalicName = SetFont(ItalicHeight, Times, Italic);
// clang-format off
const SetLine Page2SetLines[] = {
    {15, 82, BlackText, {{RunFont::Body, 0, "к  общему  перпендикуляру  прямых"},
                         {ItalicName, 10, "a", -2}, {RunFont::Body, 10, "и"},
                         {ItalicName, 10, "h", -2}, {RunFont::Body, 10, "через"}}},
    {15, 102, BlackText, {{RunFont::Body, 0, "его  середину  и  под  равными  углами  к"},
                          {ItalicName, 10, "a", -2}, {RunFont::Body, 10, "и"},
                          {ItalicName, 10, "h.", -2}}},
};
const SetLine Page3SetLines[] = {
    {{15, 17}, 147, BlackText, {{ItalicName, 0, "h", -2},
                                {RunFont::Body, 10, "в  проецирующее  положение,  после  чего  строим  об-"}}},
    {15, 167, BlackText, {{RunFont::Body, 0, "щий  перпендикуляр  прямых"},
                          {ItalicName, 10, "a", -2}, {RunFont::Body, 10, "и"},
                          {ItalicName, 10, "h.", -2}}},
};
// clang-format on
// The statement's names and the question after them follow the ink
// before them, as the solution's do.
// clang-format off
const SetLine Page1SetLines[] = {
    {15, 30, BlackText, {{RunFont::Body, 0, "от прямых"}, {ItalicName, 10, "a", -2}, {RunFont::Body, 10, "и"},
                         {ItalicName, 10, "h.", -2}, {RunFont::Body, 10, "Сколько возможно решений?"}}},
};
// clang-format on
const TextLine Page1Heading[] = {{15, 10, "Задача:"}};
const PageDescription Page1 = HeadedPage(Page1Heading, Page1Lines, Page1SetLines);
const TextLine Page2Heading[] = {{15, 62, "Решение:"}};
const PageDescription Page2 = HeadedPage(Page2Heading, Page2Lines, Page2SetLines);
const TextLine Page3Heading[] = {{15, 126, "1)"}};
const PageDescription Page3 = HeadedPage(Page3Heading, Page3Lines, Page3SetLines);
const TextLine Page4Heading[] = {{15, 190, "2)"}};
const PageDescription Page4 = HeadedPage(Page4Heading, Page4Lines);
MORLIN_PAGE("6.10", Page1);
MORLIN_PAGE("6.10", Page2);
MORLIN_PAGE("6.10", Page3);
MORLIN_PAGE("6.10", Page4);

const PageDescription Page5 = {.height = PageBody,
                               .colour = DustyRoseText,
                               .lines = Page5Lines,
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText};
MORLIN_PAGE("6.10", Page5);

}  // namespace

void Text6_10Page1() { PrintPage(Page1); }
// The rule under the task goes first.
void Text6_10Page2() {
    if (TextHidden) return;
    sheet.Line(ThinPen(DarkBlue), Pt{0, TaskRuleY}, Pt{TaskRuleRight, TaskRuleY});
    PrintPage(Page2);
}
void Text6_10Page3() { PrintPage(Page3); }
void Text6_10Page4() { PrintPage(Page4); }
void Text6_10Page5() { PrintPage(Page5); }

namespace {

// The given lines' names in the front and the plan.
const LabelInView GivenNames[] = {
    {&front, {AEnd2, -70, 12, "a''"}},
    {&plan, {AEnd2, -70, -38, "a'"}},
    {&front, {HEnd2, 0, -23, "h''"}},
    {&plan, {HEnd2, 0, 2, "h'"}},
};

void GivenLines() {
    SetCaption("    6.10  Эквидистантная  прямая");
    Construct();
    sheet.Line(ThinPen(Black), Pt{AxisStartX, AxisY}, WindowEdge::Right);
    front.Line(ThickPen(DarkBlue), AEnd1, AEnd2);
    plan.Line(ThickPen(DarkBlue), AEnd1, AEnd2);
    front.Line(ThickPen(DarkBlue), HEnd1, HEnd2);
    plan.Line(ThickPen(DarkBlue), HEnd1, HEnd2);
    SelectTextColour(BlackText);
    LabelsInViews(22, Times, Italic, GivenNames);
    sheet.Labels(21, Times, Regular, {{Pt{AxisStartX, AxisY}, 5, -22, "X"}});
    Text6_10Page1();
}

void Method() { Text6_10Page2(); }

const TableLabel NewAxisLabels[] = {{AxisEnd, -28, -12, "X"}};
const TableLabel NewAxisIndices[] = {{AxisEnd, -12, -2, "1"}};
void NewAxis() {
    footOnX1.Line(ThinPen(Black), AxisStart, AxisEnd);
    SelectTextColour(BlackText);
    footOnX1.Labels(21, Times, Regular, NewAxisLabels);
    footOnX1.Labels(15, Times, Regular, NewAxisIndices);
    Text6_10Page3();
}

void HorizontalInNewFront() {
    LinksOfHorizontalInNewFront(DottedPen(Red), ThinPen(DarkGreen));
    newFront.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {A}, 3);
    Named(H1);
}

void LineAInNewFront() {
    LinksOfAInNewFront(DottedPen(Red), ThinPen(DarkGreen));
    newFront.Line(ThickPen(DarkBlue), AEnd1, AEnd2);
    Named(ALine1);
}

void FirstLinksWiped() {
    LinksOfHorizontalInNewFront(ErasingPen, ErasingPen);
    LinksOfAInNewFront(ErasingPen, ErasingPen);
}

void PerpendicularInNewFront() {
    newFront.Line(ThickPen(Red), A, B);
    newFront.Dots(ThinPen(DarkBlue), ColorBrush(DarkBlue), {A}, 3);
    newFront.Dots(ThinPen(DarkBlue), ColorBrush(White), {B}, 3);
    sheet.RightAngleSign(CornersAlongANewFront(newFront.Stored(B), LargerX, 0), 2);
    Named(A1);
    Named(B1);
}

void MidpointC() {
    const Pt t1 = PointAt(newFront.Stored(A), newFront.Stored(C), EqualMarkOnAC),
             t2 = PointAt(newFront.Stored(C), newFront.Stored(B), EqualMarkOnCB);
    newFront.Dots(ThinPen(Red), ColorBrush(White), {C}, 3);
    for (Pt t : {t1, t2}) sheet.Line(ThinPen(Black), t + EqualMarkHalf, t - EqualMarkHalf);
    Named(C1);
    Text6_10Page4();
}

void LineNInNewFront() {
    newFront.Line(ThickPen(Red), N1, NFar);
    newFront.Dots(ThinPen(Red), ColorBrush(White), {C}, 3);
    sheet.RightAngleSign(CornersAlongANewFront(newFront.Stored(C), SmallerX, 1), 2);
    Named(NLine1);
}

const TableLabel SecondNewAxisLabels[] = {{AxisEnd, -27, -20, "X"}};
const TableLabel SecondNewAxisIndices[] = {{AxisEnd, -12, -10, "2"}};
void SecondNewAxis() {
    footOnX2.Line(ThinPen(Black), AxisStart, AxisEnd);
    SelectTextColour(BlackText);
    footOnX2.Labels(21, Times, Regular, SecondNewAxisLabels);
    footOnX2.Labels(15, Times, Regular, SecondNewAxisIndices);
}

void LineAInNewPlan() {
    LinksOfAInNewPlan(DottedPen(Red), ThinPen(DarkGreen));
    newPlan.Line(ThickPen(DarkBlue), AEnd1, AEnd2);
    Named(ALine2);
}

void HorizontalInNewPlan() {
    LinksOfHorizontalInNewPlan(DottedPen(Red), ThinPen(DarkGreen));
    newPlan.Line(ThickPen(DarkBlue), HEnd1, HEnd2);
    Named(HLine2);
}

void SecondLinksWiped() {
    LinksOfAInNewPlan(ErasingPen, ErasingPen);
    LinksOfHorizontalInNewPlan(ErasingPen, ErasingPen);
    // The white line from footOnX1.Stored(A) to newFront.Stored(A) runs through the names at A''1 = h''1: they are
    // written again, so that no letter is left partly wiped.
    NamesAtANewFront();
}

void CInNewPlan() {
    newPlan.Dots(ThinPen(Red), ColorBrush(White), {C}, 3);
    Named(C2);
}

const TableLabel BisectorInNewPlanNames[] = {{N1, -20, 50, "биссектриса"}};
void BisectorInNewPlan() {
    newPlan.Line(ThickPen(Red), N1, N2);
    newPlan.Dots(ThinPen(Red), ColorBrush(White), {C}, 3);
    Select(ThinPen(Black));
    // The arc's radius is fixed on screen, as the angle mark of a figure.
    ArcFixedOnScreen(sheet, newPlan.Stored(C), ScreenLength{25}, HNewPlanSlope(), ANewPlanSlope(), SecondToSecond);
    sheet.Line(ThinPen(Black), newPlan.Stored(LeaderStart), newPlan.Stored(N1) + LeaderEndFromN1);
    Named(NLine2);
    newPlan.Labels(19, Times, Italic, BisectorInNewPlanNames);
}

void LineNInPlan() {
    LinksOfNInPlan(DottedPen(Red), ThinPen(DarkGreen));
    plan.Line(ThickPen(Red), N1, N2);
    SelectTextColour(BlackText);
    sheet.Labels(21, Times, Italic, {{Pt{plan.Stored(N2).x, plan.Stored(N1).y} + NPlanNameFromN, 0, 0, "n'"}});
}

void LinksOfNInPlanWiped() { LinksOfNInPlan(ErasingPen, ErasingPen); }

const TableLabel LineNInFrontNames[] = {{N1, -70, 4, "n''"}};
void LineNInFront() {
    LinksOfNInFront(DottedPen(Red), ThinPen(DarkGreen));
    front.Line(ThickPen(Red), N1, N2);
    SelectTextColour(BlackText);
    front.Labels(21, Times, Italic, LineNInFrontNames);
}

void LinksOfNInFrontWiped() { LinksOfNInFront(ErasingPen, ErasingPen); }

void Conclusion() { Text6_10Page5(); }

// clang-format off
const StepRoutine Steps[] = {
    GivenLines, Method, NewAxis, HorizontalInNewFront, LineAInNewFront, FirstLinksWiped, PerpendicularInNewFront, MidpointC, LineNInNewFront, SecondNewAxis, LineAInNewPlan, HorizontalInNewPlan, SecondLinksWiped, CInNewPlan, BisectorInNewPlan,
    LineNInPlan, LinksOfNInPlanWiped, LineNInFront, LinksOfNInFrontWiped, Conclusion,
};
// clang-format on

}  // namespace

void Illustration6_10() { RunStep(Steps); }
