// Illustration 6.8: the point M of line m equidistant from two parallel
// horizontals h1 and h2 (the text calls their plane Σ).  The points
// equidistant from them form the median plane Ω(n, h3): through the midpoint
// L of a frontal segment f = 1-2 joining them pass the horizontal h3 and the
// perpendicular n to Σ.  The frontal-projecting plane through m cuts Ω in
// the line 3-4, and 3'4' meets m' in M'.
#include "chapters/ch06/ch06.h"

namespace {

// The construction's points in space, seen through the plan and the front;
// free points through d.
enum { H1Start, H1End, H2Start, H2End, MStart, MEnd, Point2, L, H3End, Point3, Point4, M, Count };
// The givens: the horizontal h1 from its start to its end, h2's start and
// the x of its end (on the plan's slope of h1), the ends of the line m.
constexpr Pt3 H1StartGiven = {70, 440, 185}, H1EndGiven = {170, 365, 185};
constexpr Pt3 H2StartGiven = {40, 390, 125};
constexpr double H2EndX = 140;
constexpr Pt3 MStartGiven = {190, 265, 65}, MEndGiven = {270, 410, 135};
// The horizontal h3 through L ends at x = H3EndX.
constexpr double H3EndX = 320;
// The levels the perpendicular n ends at: n' on the plan's, n'' on the
// frontal view's.
constexpr double NPlanEndY = 505;
constexpr double NFrontEndY = 5;
// The given lines h1, h2 (h2's end on the plan's slope of h1) and m; the
// frontal segment f = 1-2 from h2's start to h1 (2 on h1's level) and its
// midpoint L; h3 through L; 3 where n'' meets m'', 4 where h3'' meets it,
// their plans on n' and h3'; M where 3'4' meets m', M'' on m''.
PointTable<Count> Construction() {
    PointTable<Count> p;
    p[H1Start] = H1StartGiven;
    p[H1End] = H1EndGiven;
    const double kh = Slope({p[H1Start].x, p[H1Start].y}, {p[H1End].x, p[H1End].y});
    p[H2Start] = H2StartGiven;
    p[H2End] = Pt3{H2EndX, PointAtX({p[H2Start].x, p[H2Start].y}, kh, H2EndX).y, H2StartGiven.z};
    p[MStart] = MStartGiven;
    p[MEnd] = MEndGiven;
    p[Point2] = Pt3{PointAtY({p[H1End].x, p[H1End].y}, kh, p[H2Start].y).x, p[H2Start].y, p[H1Start].z};
    const Pt planL = Midpoint({p[H2Start].x, p[H2Start].y}, {p[Point2].x, p[Point2].y});
    const Pt frontL = Midpoint({p[H2Start].x, p[H2Start].z}, {p[Point2].x, p[Point2].z});
    p[L] = Pt3{planL.x, planL.y, frontL.y};
    const double kf = Slope({p[H2Start].x, p[H2Start].z}, {p[Point2].x, p[Point2].z});
    const double km = Slope({p[MStart].x, p[MStart].z}, {p[MEnd].x, p[MEnd].z});
    p[H3End] = Pt3{H3EndX, PointAtX({p[L].x, p[L].y}, kh, H3EndX).y, p[L].z};
    const double x4 = (p[L].z - p[MStart].z) / km + p[MStart].x;
    p[Point4] = Pt3{x4, (x4 - p[L].x) * kh + p[L].y, p[L].z};
    const Pt front3 = Meet(Pt{p[L].x, p[L].z}, -1 / kf, Pt{p[MStart].x, p[MStart].z}, km);
    p[Point3] = Pt3{front3.x, (front3.x - p[L].x) * (-1 / kh) + p[L].y, front3.y};
    const Pt plan3 = {p[Point3].x, p[Point3].y}, plan4 = {p[Point4].x, p[Point4].y};
    const Pt planM = Meet(plan3, Slope(plan3, plan4), Pt{p[MStart].x, p[MStart].y},
                          Slope({p[MStart].x, p[MStart].y}, {p[MEnd].x, p[MEnd].y}));
    p[M] = Pt3{planM.x, planM.y, (planM.x - p[MStart].x) * km + p[MStart].z};
    return p;
}
PointTable<Count> P = Construction();
const View plan(DesignUnits, P, Projection::Plan), front(DesignUnits, P, Projection::Front);
const View d(DesignUnits);
// The slopes of h' (shared by h1', h2', h3'), of f'' and of m''.
const double SlopeHPlan = plan.Slope(H1Start, H1End), SlopeFFront = front.Slope(H2Start, Point2),
             SlopeMFront = front.Slope(MStart, MEnd);

// ------------------------------------------------------------ text pages
// The names, signs and words set into the lines follow the ink of the words
// before them: a word space of the lines' blanks before a name, its
// subscripts and a comma or a bracket touching what they follow, a sign of
// a formula a blank from its terms.
constexpr SetFont Letter = SetFont(FixedHeight(22), Times, Italic);
constexpr SetFont Sub = SetFont(FixedHeight(15), Times, Regular);
constexpr SetFont Greek = SetFont(FixedHeight(24), Symbol, Regular);
constexpr double FormulaSpace = 5;
// A heading in blue opens the first line of its page; the words after it
// stand a word space of two blanks after its ink.
constexpr double AfterHeading = 8;

// clang-format off
const SetLine Page1SetLines[] = {
    {425, 30, BlackText, {{RunFont::Body, 0, "Задача:", 0, BlueText},
                          {RunFont::Body, AfterHeading, "Найти точку прямой"}, {Letter, 6, "a", -1},
                          {RunFont::Body, 2, ", равноудалён-"}}},
    {430, 53, BlackText, {{RunFont::Body, 0, "ную от двух горизонталей"}, {Letter, 6, "h"}, {Sub, 1, "1", 10},
                          {Letter, FormulaSpace, "|| h"}, {Sub, 1, "2", 10}, CellAfter(RunFont::Body, 1, ".")}},
};
// clang-format on

const TextLine Page2Lines[] = {
    {455, 90, "Искомая  точка  принадлежит  плоскости,"},
    {430, 159, "ходит  через  середину  любого  отрезка"},
};
// clang-format off
const SetLine Page2SetLines[] = {
    {430, 113, PageColour, {{RunFont::Body, 0, "равноудалённой  от  прямых"}, {RunFont::Italic, 8, "h"},
                            {Sub, 1, "1", 10}, {RunFont::Italic, 1, ", h"}, {Sub, 1, "2", 10},
                            CellAfter(RunFont::Body, 1, ".")}},
    {455, 136, PageColour, {{RunFont::Body, 0, "Она  параллельна  прямой"}, {RunFont::Italic, 8, "h"},
                            {Sub, 1, "1", 10}, {RunFont::Body, 1, ",  про-"}}},
    {430, 182, PageColour, {{RunFont::Body, 0, "между  прямыми"}, {RunFont::Italic, 8, "h"}, {Sub, 1, "1", 10},
                            {RunFont::Italic, 1, ", h"}, {Sub, 1, "2", 10}, {RunFont::Body, 1, ",  и  пер-"}}},
    {430, 205, PageColour, {{RunFont::Body, 0, "пендикулярна  плоскости"}, {Greek, 8, "S", -2},
                            {RunFont::Body, 1, "(", -2}, {RunFont::Italic, 1, "h", -1}, {Sub, 1, "1", 9},
                            {RunFont::Italic, FormulaSpace, "|| h", -1}, {Sub, 1, "2", 9},
                            CellAfter(RunFont::Body, 1, ").", -1)}},
};
// clang-format on

const TextLine Page3Lines[] = {{430, 281, "и  отмечаем  его  середину  L."}};
// clang-format off
const SetLine Page3SetLines[] = {
    {430, 235, PageColour, {{RunFont::Body, 0, "1)", 0, BlueText},
                            {RunFont::Body, AfterHeading, "Соединяем  прямые"}, {RunFont::Italic, 8, "h", -1},
                            {Sub, 1, "1", 8}, {RunFont::Italic, 1, ", h", -1}, {Sub, 1, "2", 8},
                            {RunFont::Body, 8, "произ-"}}},
    {430, 258, PageColour, {{RunFont::Body, 0, "вольным  фронтальным  отрезком"},
                            {RunFont::Italic, 8, "f", -1}}},
};
// clang-format on

const TextLine Page4Heading[] = {{430, 306, "2)"}};
const TextLine Page4Lines[] = {{452, 306, "Через  середину  L  проводим  горизон-"}};
// h3 (h'3 || h'1, h'2) in the plane Σ and n to this plane, a word space of
// two blanks (10 units) after each; n' ⊥ h'3, n'' ⊥ f'' on a line of its
// own, each sign two units after its name and a unit above the row 390.
constexpr SetRun Perpendicular = SignRun(SignShape::Perpendicular, 2, 14, 16, BlackText);
// clang-format off
const SetLine Page4SetLines[] = {
    {430, 329, PageColour, {{RunFont::Body, 0, "таль"}, {RunFont::Italic, 10, "h", -1}, {Sub, 1, "3", 9},
                            {RunFont::Italic, FormulaSpace, "(h'", -1}, {Sub, 1, "3", 9},
                            {RunFont::Italic, FormulaSpace, "|| h'", -1}, {Sub, 1, "1", 9},
                            {RunFont::Italic, 1, ", h'", -1}, {Sub, 1, "2", 9},
                            CellAfter(RunFont::Body, 1, ")", -1), {RunFont::Body, 10, "в  плоскости"},
                            {Greek, 10, "S", -3}}},
    {430, 352, PageColour, {{RunFont::Body, 0, "и  перпендикуляр"}, {RunFont::Italic, 10, "n", -1},
                            {RunFont::Body, 10, "к  этой  плоскости:"}}},
    {{430, 556}, 374, PageColour, {{RunFont::Italic, 0, "n'"}, Perpendicular, {RunFont::Italic, 2, "h'"},
                                   {Sub, 1, "3", 9}, {RunFont::Italic, 1, ", n''"}, Perpendicular,
                                   {RunFont::Italic, 2, "f''."}}},
};
// clang-format on

// Ω (n, h3) after the first line's single blank (5 units), the bracket, the
// names in it and the signs after them touching; h1 и h2 two blanks (8)
// apart; Ω ∩ m one blank after "M =" and m a word space after the sign.
// clang-format off
const SetLine Page5SetLines[] = {
    {430, 400, BlackText, {{RunFont::Body, 0, "3)", 0, BlueText},
                           {RunFont::Body, AfterHeading, "Все точки срединной плоскости"}, {Greek, 5, "W", -4},
                           {RunFont::Body, 1, "(", -2}, {RunFont::Italic, 1, "n", -2},
                           {RunFont::Italic, 1, ", h", -2}, {Sub, 1, "3", 7}, CellAfter(RunFont::Body, 1, ")", -2)}},
    {430, 423, BlackText, {{RunFont::Body, 0, "равноудалены  от  прямых"}, {RunFont::Italic, 8, "h", -2},
                           {Sub, 1, "1", 7}, {RunFont::Body, 8, "и"}, {RunFont::Italic, 8, "h", -2},
                           {Sub, 1, "2", 7}, CellAfter(RunFont::Body, 1, ".", -2)}},
    {430, 446, BlackText, {{RunFont::Body, 0, "Остаётся найти точку  M = "}, {Greek, 5, "W З", -4},
                           {RunFont::Italic, 5, "m.", -1}}},
};
// clang-format on

// The headings in blue, the lines in black or, for a variant other than 0,
// in grey; each page leaves the text colour black.  Item 2's heading is the
// page's own, its first line a body line after it.
const PageDescription Page1 = {.height = Body6,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .setLines = Page1SetLines};
const PageDescription Page2 = {.height = Body6,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText,
                               .setLines = Page2SetLines};
const PageDescription Page2Grey = {.height = Body6,
                                   .colour = GreyText,
                                   .lines = Page2Lines,
                                   .setsTextFontHeight = true,
                                   .colourAfter = BlackText,
                                   .setLines = Page2SetLines};
constexpr PageDescription Item(Banded height, PageItems<TextLine> number, PageItems<TextLine> lines, TextColour colour,
                               PageItems<SetLine> setLines) {
    return {.height = height,
            .colour = colour,
            .lines = lines,
            .setsTextFontHeight = true,
            .colourAfter = BlackText,
            .heading = number,
            .headingColour = BlueText,
            .setLines = setLines};
}
const PageDescription Page3 = Item(Body6, {}, Page3Lines, BlackText, Page3SetLines);
const PageDescription Page3Grey = Item(Body6, {}, Page3Lines, GreyText, Page3SetLines);
constexpr Banded Page4Body = FixedHeight(21.5);
const PageDescription Page4 = Item(Page4Body, Page4Heading, Page4Lines, BlackText, Page4SetLines);
const PageDescription Page4Grey = Item(Page4Body, Page4Heading, Page4Lines, GreyText, Page4SetLines);
const PageDescription Page5 = Item(Body6, {}, {}, BlackText, Page5SetLines);
MORLIN_PAGE("6.8", Page1);
MORLIN_PAGE("6.8", Page2);
MORLIN_PAGE("6.8", Page2Grey);
MORLIN_PAGE("6.8", Page3);
MORLIN_PAGE("6.8", Page3Grey);
MORLIN_PAGE("6.8", Page4);
MORLIN_PAGE("6.8", Page4Grey);
MORLIN_PAGE("6.8", Page5);

// ---------------------------------------------------------- the drawing
void GivenLinesHM() {
    Select(ThickPen(DarkBlue));
    for (const auto& [a, b] : {std::pair{H1Start, H1End}, std::pair{H2Start, H2End}, std::pair{MStart, MEnd}}) {
        plan.Line(a, b);
        front.Line(a, b);
    }
}
// The names of the given lines in each view, and the numbers of the two
// horizontals beside them.
const LabelInView LineLabels[] = {
    {&front, {H1Start, 3, 0, "h''"}}, {&front, {H2Start, 7, -30, "h''"}}, {&plan, {H1Start, 0, 2, "h'"}},
    {&plan, {H2Start, 2, -36, "h'"}}, {&front, {MStart, 14, -10, "m''"}}, {&plan, {MStart, 14, -10, "m'"}},
};
const LabelInView HorizontalNumbers[] = {
    {&front, {H1Start, 13, 10, "1"}},
    {&front, {H2Start, 17, -20, "2"}},
    {&plan, {H1Start, 10, 12, "1"}},
    {&plan, {H2Start, 12, -26, "2"}},
};
// The answer's names.
const LabelInView AnswerNames[] = {{&plan, {M, 12, -10, "M'"}}, {&front, {M, 7, -17, "M''"}}};
void LabelsOfHMAnd12() {
    LabelsInViews(20, Times, Italic, LineLabels);
    LabelsInViews(14, Times, Regular, HorizontalNumbers);
}
void AnswerLabels() { LabelsInViews(20, Times, Italic, AnswerNames); }

}  // namespace

// The rule under the task goes first.
void Text6_8Page1() {
    if (TextHidden) return;
    d.Line(ThinPen(DarkBlue), Pt{430, 80}, WindowEdge::Right);
    PrintPage(Page1);
}

void Text6_8Page2(int variant) { PrintPage(variant == 0 ? Page2 : Page2Grey); }

void Text6_8Page3(int variant) { PrintPage(variant == 0 ? Page3 : Page3Grey); }

void Text6_8Page4(int variant) { PrintPage(variant == 0 ? Page4 : Page4Grey); }

void Text6_8Page5() { PrintPage(Page5); }

namespace {

void GivenLines() {
    SetCaption("    6.8  Эквидистантная  точка  прямой");
    GivenLinesHM();
    SelectTextColour(BlackText);
    LabelsOfHMAnd12();
    Text6_8Page1();
}

void Method() { Text6_8Page2(0); }

void FirstStepStated() {
    Text6_8Page2(1);
    Text6_8Page3(0);
}

// The names of the segment 1-2 of the frontal f, of its middle L and of
// the horizontal through L, in the steps that draw them.
const LabelInView SegmentEndsInPlan[] = {{&plan, {H2Start, -17, -8, "1'"}}, {&plan, {Point2, 6, -2, "2'"}}};
const LabelInView FrontalInPlan[] = {{&plan, {H2Start, 8, 3, "f'"}}};
const LabelInView SegmentEndsInFront[] = {{&front, {H2Start, -20, -8, "1''"}}, {&front, {Point2, 6, 2, "2''"}}};
const LabelInView FrontalInFront[] = {{&front, {H2Start, 4, 14, "f''"}}};
const LabelInView MidpointNames[] = {{&plan, {L, -14, 3, "L'"}}, {&front, {L, -12, 3, "L''"}}};
const LabelInView HorizontalThroughLNames[] = {{&front, {L, 95, -25, "h''"}}, {&plan, {L, 95, -65, "h'"}}};
const LabelInView HorizontalThroughLNumbers[] = {{&front, {L, 105, -15, "3"}}, {&plan, {L, 105, -55, "3"}}};

void SegmentInPlan() {
    plan.Line(ThickPen(Olive), H2Start, Point2);
    d.Dots(ThinPen(DarkBlue), NoBrush, {plan.Stored(H2Start), plan.Stored(Point2)});
    LabelsInViews(16, Times, Regular, SegmentEndsInPlan);
    LabelsInViews(19, Times, Italic, FrontalInPlan);
}

void SegmentInFront() {
    front.Line(ThickPen(Olive), H2Start, Point2);
    TwoViewLink(LinkPen, plan, front, Point2);
    d.Dots(ThinPen(DarkBlue), NoBrush,
           {plan.Stored(H2Start), plan.Stored(Point2), front.Stored(H2Start), front.Stored(Point2)});
    LabelsInViews(16, Times, Regular, SegmentEndsInFront);
    LabelsInViews(19, Times, Italic, FrontalInFront);
}

void LinkWiped() {
    TwoViewLink(ThickPen(White), plan, front, Point2);
    d.Dots(ThinPen(DarkBlue), NoBrush, {plan.Stored(Point2), front.Stored(Point2)});
}

void MidpointL() {
    d.Dots(ThinPen(Red), NoBrush, {front.Stored(L), plan.Stored(L)});
    Select(ThinPen(Black));
    d.Tick(PointAt(plan.Stored(H2Start), plan.Stored(Point2), 0.3), -2, 6, 2, -6);
    d.Tick(PointAt(plan.Stored(H2Start), plan.Stored(Point2), 0.75), -2, 6, 2, -6);
    LabelsInViews(19, Times, Italic, MidpointNames);
}

void HorizontalThroughL() {
    plan.Line(ThickPen(Teal), L, H3End);
    front.Line(ThickPen(Teal), L, H3End);
    d.Dots(ThinPen(Red), NoBrush, {front.Stored(L), plan.Stored(L)});
    LabelsInViews(20, Times, Italic, HorizontalThroughLNames);
    LabelsInViews(14, Times, Regular, HorizontalThroughLNumbers);
    Text6_8Page3(1);
    Text6_8Page4(0);
}

const TableLabel PerpendicularInPlanNames[] = {{L, 30, 70, "n'"}};
void PerpendicularInPlan() {
    d.Line(ThickPen(Red), plan.Stored(L), Meet(plan.Stored(L), -1 / SlopeHPlan, {0, NPlanEndY}, 0));
    d.Line(ThickPen(White), plan.Stored(L), plan.Stored(L) + Pt{16, 0});
    d.Dots(ThinPen(Red), NoBrush, {plan.Stored(L)});
    d.RightAngleSign(SignCornersOnCircles(plan.Stored(L), 11, -1 / SlopeHPlan, SlopeHPlan, {LargerX, LargerX, LargerX}),
                     2);
    plan.Labels(20, Times, Italic, PerpendicularInPlanNames);
}

const TableLabel PerpendicularInFrontNames[] = {{L, 25, -90, "n''"}};
void PerpendicularInFront() {
    d.Line(ThickPen(Red), front.Stored(L), Meet(front.Stored(L), -1 / SlopeFFront, {0, NFrontEndY}, 0));
    front.Dots(ThinPen(Red), ColorBrush(White), {L}, 3);
    d.RightAngleSign(
        SignCornersOnCircles(front.Stored(L), 11, -1 / SlopeFFront, SlopeFFront, {LargerX, SmallerX, SmallerX}), 2);
    front.Labels(20, Times, Italic, PerpendicularInFrontNames);
    Text6_8Page4(1);
    Text6_8Page5();
}

const TableLabel PlaneMeetsMInFrontLabels[] = {{Point3, 10, -11, "3''"}, {Point4, 4, -18, "4''"}};
void PlaneMeetsMInFront() {
    front.Line(ThickPen(DarkBlue), MStart, Point3);
    front.Line(ThickPen(DarkBlue), MEnd, Point4);
    front.Dots(ThinPen(DarkBlue), ColorBrush(White), {Point3, Point4}, 3);
    front.Labels(16, Times, Regular, PlaneMeetsMInFrontLabels);
}

const TableLabel Points3And4InPlanLabels[] = {{Point3, 8, -5, "3'"}, {Point4, 5, -2, "4'"}};
void Points3And4InPlan() {
    TwoViewLink(LinkPen, front, plan, Point3);
    TwoViewLink(LinkPen, front, plan, Point4);
    d.Dots(ThinPen(DarkBlue), NoBrush,
           {plan.Stored(Point3), plan.Stored(Point4), front.Stored(Point3), front.Stored(Point4)});
    plan.Labels(16, Times, Regular, Points3And4InPlanLabels);
}

void Line34InPlan() {
    plan.Line(ThinPen(Magenta), Point3, Point4);
    d.Dots(ThinPen(DarkBlue), NoBrush, {plan.Stored(Point3), plan.Stored(Point4)});
}

const TableLabel MInPlanNames[] = {{M, 12, -10, "M'"}};
void MInPlan() {
    plan.Dots(ThinPen(Red), ColorBrush(Red), {M}, 3);
    plan.Labels(20, Times, Italic, MInPlanNames);
}

const TableLabel MInFrontNames[] = {{M, 7, -17, "M''"}};
void MInFront() {
    TwoViewLink(LinkPen, plan, front, M);
    d.Dots(ThinPen(Red), NoBrush, {front.Stored(M), plan.Stored(M)});
    front.Labels(20, Times, Italic, MInFrontNames);
}

void Answer() {
    ClearScreen();
    GivenLinesHM();
    plan.Dots(ThinPen(Red), ColorBrush(Red), {M}, 3);
    front.Dots({M}, 3);
    SelectTextColour(BlackText);
    LabelsOfHMAnd12();
    AnswerLabels();
    Text6_8Page1();
    Text6_8Page2(0);
}

// clang-format off
const StepRoutine Steps[] = {
    GivenLines, Method, FirstStepStated, SegmentInPlan, SegmentInFront, LinkWiped, MidpointL, HorizontalThroughL, PerpendicularInPlan, PerpendicularInFront, PlaneMeetsMInFront, Points3And4InPlan, Line34InPlan, MInPlan, MInFront,
    Answer,
};
// clang-format on

}  // namespace

void Illustration6_8() { RunStep(Steps); }
