// Illustration 6.8: the point M of line m equidistant from two parallel
// horizontals h1 and h2 (the text calls their plane Σ).  The points
// equidistant from them form the median plane Ω(n, h3): through the midpoint
// L of a frontal segment f = 1-2 joining them pass the horizontal h3 and the
// perpendicular n to Σ.  The frontal-projecting plane through m cuts Ω in
// the line 3-4, and 3'4' meets m' in M'.
#include "chapters/ch06/ch06.h"

namespace {

// The construction's points in design units (x, frontal y, plan y), drawn
// through one Drawing; the slopes of h' (shared by h1', h2', h3'), of f''
// and of m''.
const View d(DesignUnits);
constexpr V6 H1Start = {70, 185, 440}, H1End = {170, 185, 365};
constexpr double SlopeHPlan = (H1End.h - H1Start.h) / (H1End.x - H1Start.x);
constexpr V6 H2Start = {40, 125, 390}, H2End = {140, 125, H2Start.h + (140 - H2Start.x) * SlopeHPlan};
constexpr V6 MStart = {190, 65, 265}, MEnd = {270, 135, 410};
// The frontal segment f = 1-2 from h2's start to h1 (2 on h1's level).
constexpr V6 Point2 = {(H2Start.h - H1End.h) / SlopeHPlan + H1End.x, H1Start.f, H2Start.h};
constexpr V6 L = {0.5 * (H2Start.x + Point2.x), 0.5 * (H2Start.f + Point2.f), 0.5 * (H2Start.h + Point2.h)};
constexpr double SlopeFFront = (Point2.f - H2Start.f) / (Point2.x - H2Start.x);
constexpr double SlopeMFront = (MEnd.f - MStart.f) / (MEnd.x - MStart.x);
// The horizontal h3 through L ends at x = H3EndX.
constexpr double H3EndX = 320;
constexpr V6 H3End = {H3EndX, L.f, (H3EndX - L.x) * SlopeHPlan + L.h};
// The levels the perpendicular n ends at: n' on the plan's, n'' on the
// frontal view's.
constexpr double NPlanEndY = 505, NFrontEndY = 5;
// 3 where n'' meets m'', 4 where h3'' meets it; their plans on n' and h3'.
V6 Point3From(Pt front) { return {front.x, front.y, (front.x - L.x) * (-1 / SlopeHPlan) + L.h}; }
constexpr V6 Point4 = {(L.f - MStart.f) / SlopeMFront + MStart.x, L.f,
                       ((L.f - MStart.f) / SlopeMFront + MStart.x - L.x) * SlopeHPlan + L.h};
const V6 Point3 = Point3From(Meet(L.F(), -1 / SlopeFFront, MStart.F(), SlopeMFront));
// M: 3'4' meets m' in M', M'' on m''.
V6 MFrom(Pt plan) { return {plan.x, (plan.x - MStart.x) * SlopeMFront + MStart.f, plan.y}; }
const V6 M = MFrom(Meet(Point3.H(), Slope(Point3.H(), Point4.H()), MStart.H(), Slope(MStart.H(), MEnd.H())));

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
    {425, 425, 30, BlackText, {{RunFont::Body, 0, "Задача:", 0, BlueText},
                               {RunFont::Body, AfterHeading, "Найти точку прямой"}, {Letter, 6, "a", -1},
                               {RunFont::Body, 2, ", равноудалён-"}}},
    {430, 430, 53, BlackText, {{RunFont::Body, 0, "ную от двух горизонталей"}, {Letter, 6, "h"}, {Sub, 1, "1", 10},
                               {Letter, FormulaSpace, "|| h"}, {Sub, 1, "2", 10}, CellAfter(RunFont::Body, 1, ".")}},
};
// clang-format on

const TextLine Page2Lines[] = {
    {455, 90, "Искомая  точка  принадлежит  плоскости,"},
    {430, 159, "ходит  через  середину  любого  отрезка"},
};
// clang-format off
const SetLine Page2SetLines[] = {
    {430, 430, 113, PageColour, {{RunFont::Body, 0, "равноудалённой  от  прямых"}, {RunFont::Italic, 8, "h"},
                                 {Sub, 1, "1", 10}, {RunFont::Italic, 1, ", h"}, {Sub, 1, "2", 10},
                                 CellAfter(RunFont::Body, 1, ".")}},
    {455, 455, 136, PageColour, {{RunFont::Body, 0, "Она  параллельна  прямой"}, {RunFont::Italic, 8, "h"},
                                 {Sub, 1, "1", 10}, {RunFont::Body, 1, ",  про-"}}},
    {430, 430, 182, PageColour, {{RunFont::Body, 0, "между  прямыми"}, {RunFont::Italic, 8, "h"}, {Sub, 1, "1", 10},
                                 {RunFont::Italic, 1, ", h"}, {Sub, 1, "2", 10}, {RunFont::Body, 1, ",  и  пер-"}}},
    {430, 430, 205, PageColour, {{RunFont::Body, 0, "пендикулярна  плоскости"}, {Greek, 8, "S", -2},
                                 {RunFont::Body, 1, "(", -2}, {RunFont::Italic, 1, "h", -1}, {Sub, 1, "1", 9},
                                 {RunFont::Italic, FormulaSpace, "|| h", -1}, {Sub, 1, "2", 9},
                                 CellAfter(RunFont::Body, 1, ").", -1)}},
};
// clang-format on

const TextLine Page3Lines[] = {{430, 281, "и  отмечаем  его  середину  L."}};
// clang-format off
const SetLine Page3SetLines[] = {
    {430, 430, 235, PageColour, {{RunFont::Body, 0, "1)", 0, BlueText},
                                 {RunFont::Body, AfterHeading, "Соединяем  прямые"}, {RunFont::Italic, 8, "h", -1},
                                 {Sub, 1, "1", 8}, {RunFont::Italic, 1, ", h", -1}, {Sub, 1, "2", 8},
                                 {RunFont::Body, 8, "произ-"}}},
    {430, 430, 258, PageColour, {{RunFont::Body, 0, "вольным  фронтальным  отрезком"},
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
    {430, 430, 329, PageColour, {{RunFont::Body, 0, "таль"}, {RunFont::Italic, 10, "h", -1}, {Sub, 1, "3", 9},
                                 {RunFont::Italic, FormulaSpace, "(h'", -1}, {Sub, 1, "3", 9},
                                 {RunFont::Italic, FormulaSpace, "|| h'", -1}, {Sub, 1, "1", 9},
                                 {RunFont::Italic, 1, ", h'", -1}, {Sub, 1, "2", 9},
                                 CellAfter(RunFont::Body, 1, ")", -1), {RunFont::Body, 10, "в  плоскости"},
                                 {Greek, 10, "S", -3}}},
    {430, 430, 352, PageColour, {{RunFont::Body, 0, "и  перпендикуляр"}, {RunFont::Italic, 10, "n", -1},
                                 {RunFont::Body, 10, "к  этой  плоскости:"}}},
    {430, 556, 374, PageColour, {{RunFont::Italic, 0, "n'"}, Perpendicular, {RunFont::Italic, 2, "h'"},
                                 {Sub, 1, "3", 9}, {RunFont::Italic, 1, ", n''"}, Perpendicular,
                                 {RunFont::Italic, 2, "f''."}}},
};
// clang-format on

// Ω (n, h3) after the first line's single blank (5 units), the bracket, the
// names in it and the signs after them touching; h1 и h2 two blanks (8)
// apart; Ω ∩ m one blank after "M =" and m a word space after the sign.
// clang-format off
const SetLine Page5SetLines[] = {
    {430, 430, 400, BlackText, {{RunFont::Body, 0, "3)", 0, BlueText},
                                {RunFont::Body, AfterHeading, "Все точки срединной плоскости"}, {Greek, 5, "W", -4},
                                {RunFont::Body, 1, "(", -2}, {RunFont::Italic, 1, "n", -2},
                                {RunFont::Italic, 1, ", h", -2}, {Sub, 1, "3", 7}, CellAfter(RunFont::Body, 1, ")", -2)}},
    {430, 430, 423, BlackText, {{RunFont::Body, 0, "равноудалены  от  прямых"}, {RunFont::Italic, 8, "h", -2},
                                {Sub, 1, "1", 7}, {RunFont::Body, 8, "и"}, {RunFont::Italic, 8, "h", -2},
                                {Sub, 1, "2", 7}, CellAfter(RunFont::Body, 1, ".", -2)}},
    {430, 430, 446, BlackText, {{RunFont::Body, 0, "Остаётся найти точку  M = "}, {Greek, 5, "W З", -4},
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
constexpr PageDescription Item(Banded height, PageItems<TextLine> number, PageItems<TextLine> lines, COLORREF colour,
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
        d.Line(a.H(), b.H());
        d.Line(a.F(), b.F());
    }
}
void LabelsOfHMAnd12() {
    d.Labels(20, Times, Italic,
             {{H1Start.F(), 3, 0, "h''"},
              {H2Start.F(), 7, -30, "h''"},
              {H1Start.H(), 0, 2, "h'"},
              {H2Start.H(), 2, -36, "h'"},
              {MStart.F(), 14, -10, "m''"},
              {MStart.H(), 14, -10, "m'"}});
    d.Labels(14, Times, Regular,
             {{H1Start.F(), 13, 10, "1"},
              {H2Start.F(), 17, -20, "2"},
              {H1Start.H(), 10, 12, "1"},
              {H2Start.H(), 12, -26, "2"}});
}
void AnswerLabels() { d.Labels(20, Times, Italic, {{M.H(), 12, -10, "M'"}, {M.F(), 7, -17, "M''"}}); }

}  // namespace

// The rule under the task goes first.
void Text6_8Page1() {
    if (TextHidden) return;
    d.LineToRightEdge(ThinPen(DarkBlue), Pt{430, 80});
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

void SegmentInPlan() {
    d.Line(ThickPen(Olive), H2Start.H(), Point2.H());
    d.Dots(ThinPen(DarkBlue), NoBrush, {H2Start.H(), Point2.H()});
    d.Labels(16, Times, Regular, {{H2Start.H(), -17, -8, "1'"}, {Point2.H(), 6, -2, "2'"}});
    d.Labels(19, Times, Italic, {{H2Start.H(), 8, 3, "f'"}});
}

void SegmentInFront() {
    d.Line(ThickPen(Olive), H2Start.F(), Point2.F());
    d.Line(LinkPen, Point2.H(), Point2.F());
    d.Dots(ThinPen(DarkBlue), NoBrush, {H2Start.H(), Point2.H(), H2Start.F(), Point2.F()});
    d.Labels(16, Times, Regular, {{H2Start.F(), -20, -8, "1''"}, {Point2.F(), 6, 2, "2''"}});
    d.Labels(19, Times, Italic, {{H2Start.F(), 4, 14, "f''"}});
}

void LinkWiped() {
    d.Line(ThickPen(White), Point2.H(), Point2.F());
    d.Dots(ThinPen(DarkBlue), NoBrush, {Point2.H(), Point2.F()});
}

void MidpointL() {
    d.Dots(ThinPen(Red), NoBrush, {L.F(), L.H()});
    Select(ThinPen(Black));
    d.Tick(PointAt(H2Start.H(), Point2.H(), 0.3), -2, 6, 2, -6);
    d.Tick(PointAt(H2Start.H(), Point2.H(), 0.75), -2, 6, 2, -6);
    d.Labels(19, Times, Italic, {{L.H(), -14, 3, "L'"}, {L.F(), -12, 3, "L''"}});
}

void HorizontalThroughL() {
    d.Line(ThickPen(Teal), L.H(), H3End.H());
    d.Line(ThickPen(Teal), L.F(), H3End.F());
    d.Dots(ThinPen(Red), NoBrush, {L.F(), L.H()});
    d.Labels(20, Times, Italic, {{L.F(), 95, -25, "h''"}, {L.H(), 95, -65, "h'"}});
    d.Labels(14, Times, Regular, {{L.F(), 105, -15, "3"}, {L.H(), 105, -55, "3"}});
    Text6_8Page3(1);
    Text6_8Page4(0);
}

void PerpendicularInPlan() {
    d.Line(ThickPen(Red), L.H(), Meet(L.H(), -1 / SlopeHPlan, {0, NPlanEndY}, 0));
    d.Line(ThickPen(White), L.H(), L.H() + Pt{16, 0});
    d.Dots(ThinPen(Red), NoBrush, {L.H()});
    d.RightAngleSign(SignCornersOnCircles(L.H(), 11, -1 / SlopeHPlan, SlopeHPlan, {LargerX, LargerX, LargerX}), 2);
    d.Labels(20, Times, Italic, {{L.H(), 30, 70, "n'"}});
}

void PerpendicularInFront() {
    d.Line(ThickPen(Red), L.F(), Meet(L.F(), -1 / SlopeFFront, {0, NFrontEndY}, 0));
    d.Dots(ThinPen(Red), ColorBrush(White), {L.F()}, 3);
    d.RightAngleSign(SignCornersOnCircles(L.F(), 11, -1 / SlopeFFront, SlopeFFront, {LargerX, SmallerX, SmallerX}), 2);
    d.Labels(20, Times, Italic, {{L.F(), 25, -90, "n''"}});
    Text6_8Page4(1);
    Text6_8Page5();
}

void PlaneMeetsMInFront() {
    d.Line(ThickPen(DarkBlue), MStart.F(), Point3.F());
    d.Line(ThickPen(DarkBlue), MEnd.F(), Point4.F());
    d.Dots(ThinPen(DarkBlue), ColorBrush(White), {Point3.F(), Point4.F()}, 3);
    d.Labels(16, Times, Regular, {{Point3.F(), 10, -11, "3''"}, {Point4.F(), 4, -18, "4''"}});
}

void Points3And4InPlan() {
    d.Line(LinkPen, Point3.F(), Point3.H());
    d.Line(LinkPen, Point4.F(), Point4.H());
    d.Dots(ThinPen(DarkBlue), NoBrush, {Point3.H(), Point4.H(), Point3.F(), Point4.F()});
    d.Labels(16, Times, Regular, {{Point3.H(), 8, -5, "3'"}, {Point4.H(), 5, -2, "4'"}});
}

void Line34InPlan() {
    d.Line(ThinPen(Magenta), Point3.H(), Point4.H());
    d.Dots(ThinPen(DarkBlue), NoBrush, {Point3.H(), Point4.H()});
}

void MInPlan() {
    d.Dots(ThinPen(Red), ColorBrush(Red), {M.H()}, 3);
    d.Labels(20, Times, Italic, {{M.H(), 12, -10, "M'"}});
}

void MInFront() {
    d.Line(LinkPen, M.H(), M.F());
    d.Dots(ThinPen(Red), NoBrush, {M.F(), M.H()});
    d.Labels(20, Times, Italic, {{M.F(), 7, -17, "M''"}});
}

void Answer() {
    ClearScreen();
    GivenLinesHM();
    d.Dots(ThinPen(Red), ColorBrush(Red), {M.H(), M.F()}, 3);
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
