// The seven text pages of illustration 15.5, examples of constructing
// lines: the statements and solutions of its two problems.
#include "chapters/ch15/ch15_1.h"

namespace {

// The pages' shift across, by the window's height; the remark's colour.
constexpr Banded Shift = Bands12(InPixels(10), TimesScaleX(5), InPixels(0), InPixels(0)).Truncated();
// One name for the colour of both remark pages and of each of their lines, so that the remark
// looks the same after either problem.
constexpr TextColour RemarkRed = CrimsonText;
// A page of 15.5: its set lines, black, in Times of 19 (20 on larger
// windows), moved across by Shift.
constexpr PageDescription Page15_5(PageItems<SetLine> lines) {
    // The colour is fixed to black and no colour is set for afterwards, which is why the two
    // crimson remark pages are written out in full instead of calling this. A blue heading or
    // number needs no other page colour: it is given on the single line or on the single run.
    return {.height = Height12Scaled(19, 19, 20, 19),
            .colour = BlackText,
            .lines = {},
            .shift = Shift,
            .setsTextFontHeight = true,
            .runStyle = Fonts15(19, 20),
            .setLines = lines};
}

// A rule above a solution, from design (x, y) to the window's right edge
// and beyond, shifted as the page's lines.
constexpr Pen RulePen = ThinPen(DarkBlue);
// Both ends have the same y, so the rule is horizontal: SolutionRule(490, 233) goes from (490,
// 233) to (800, 233) before the shift. It uses the same Shift as the pages, so a change to that
// constant moves text and rule together. The pen is selected before drawing and is not put back
// afterwards.
void SolutionRule(double x, double y) {
    Select(RulePen);
    View(DesignUnits).ShiftedWithPage(Shift).Line(Pt{x, y}, Pt{800, y});
}

// clang-format off
const SetLine Page1Runs[] = {
    {431, 10, BlackText, {{RunFont::Body, 0, "Задача:", 0, BlueText}, WithinBlanks(RunFont::Body, "  Через точки"),
                          WithinBlanks(RunFont::Letter, " A, B, C, E,"),
                          WithinBlanks(RunFont::Body, " представленные")}},
    {444, 30, BlackText, {{RunFont::Body, 0, "своей  перспективой  и  вторичной  проекцией,"}}},
    {444, 50, BlackText, {{RunFont::Body, 0, "провести:"}}},
    {491, 70, BlueText, {{RunFont::Body, 0, "1)"}}},
    {513, 70, BlackText, {{RunFont::Body, 0, "через"}, WithinBlanks(RunFont::Letter, " A"),
                          WithinBlanks(RunFont::Body, " произвольную горизон-")}},
    {495, 90, BlackText, {{RunFont::Body, 0, "тальную прямую"}, WithinBlanks(RunFont::Letter, " a"),
                          WithinBlanks(RunFont::Body, " и прямую"), WithinBlanks(RunFont::Letter, " f"),
                          {RunFont::Body, 1, ", парал-"}}},
    {495, 110, BlackText, {{RunFont::Body, 0, "лельную основанию картины;"}}},
    {491, 130, BlueText, {{RunFont::Body, 0, "2)"}}},
    {513, 130, BlackText, {{RunFont::Body, 0, "через"}, WithinBlanks(RunFont::Letter, " B"),
                           WithinBlanks(RunFont::Body, " прямую"), WithinBlanks(RunFont::Letter, " b || a"),
                           {RunFont::Body, 1, ";"}}},
    {491, 150, BlueText, {{RunFont::Body, 0, "3)"}}},
    {513, 150, BlackText, {{RunFont::Body, 0, "через"}, WithinBlanks(RunFont::Letter, " C"),
                           WithinBlanks(RunFont::Body, " вертикальную прямую"), WithinBlanks(RunFont::Letter, " с"),
                           WithinBlanks(RunFont::Body, " и")}},
    {495, 170, BlackText, {{RunFont::Body, 0, "прямую"}, WithinBlanks(RunFont::Letter, " d ||"),
                           WithinBlanks(RunFont::Symbol, " P", -1), {RunFont::SymbolLetter, 1, "0"},
                           {RunFont::Symbol, 1, ", Р(", -1}, {RunFont::Letter, 1, "d,"},
                           WithinBlanks(RunFont::Symbol, " P", -1), {RunFont::SymbolLetter, 1, "1", 9},
                           {RunFont::Symbol, 1, ") = a;", -1}}},
    {491, 190, BlueText, {{RunFont::Body, 0, "4)"}}},
    {513, 190, BlackText, {{RunFont::Body, 0, "через"}, WithinBlanks(RunFont::Letter, " E"),
                           WithinBlanks(RunFont::Body, " прямую"), WithinBlanks(RunFont::Letter, " e || d"),
                           {RunFont::Body, 1, ",  найти пред-"}}},
    {495, 210, BlackText, {{RunFont::Body, 0, "метный след прямой"}, WithinBlanks(RunFont::Letter, " e.")}},
};
// clang-format on
const PageDescription Page1 = Page15_5(Page1Runs);
// A number and its text are two separate lines with the same y: "1)" in blue at x 491 and the
// words in black at 513. The words thus start at the same place whatever the width of the number,
// but moving an item means changing y in both entries. The continuation lines stand at 495. In the
// run that opens the page the blue belongs to "Задача:" alone, and the rest of the line stays
// black.
MORLIN_PAGE("15.5", Page1);

// clang-format off
const SetLine Page2Runs[] = {
    {490, 235, BlueText, {{RunFont::Body, 0, "Решение:"}}},
    {500, 255, BlueText, {{RunFont::Body, 0, "1)"}}},
    {520, 255, BlackText, {{RunFont::Body, 0, "перспектива прямой"}, WithinBlanks(RunFont::Letter, " a"),
                           WithinBlanks(RunFont::Body, " произвольна,")}},
    {511, 275, BlackText, {{RunFont::Body, 0, "а её вторичная проекция имеет ту же"}}},
    {511, 295, BlackText, {{RunFont::Body, 0, "точку схода; перспектива и вторичная"}}},
    {511, 315, BlackText, {{RunFont::Body, 0, "проекция прямой"}, WithinBlanks(RunFont::Letter, " f"),
                           WithinBlanks(RunFont::Body, " параллельны ли-")}},
    {511, 335, BlackText, {{RunFont::Body, 0, "нии горизонта;"}}},
};
// clang-format on
const PageDescription Page2 = Page15_5(Page2Runs);
// The solution starts at y 235, below the last line of the statement at 210, and pages 2, 3 and 4
// go on down one column in steps of 20: 335 is followed by 355, and 395 by 415. There is no spare
// line between them, so a line added here would fall on the first line of page 3 unless that page
// and the next move down too.
MORLIN_PAGE("15.5", Page2);

// clang-format off
const SetLine Page3Runs[] = {
    {500, 355, BlueText, {{RunFont::Body, 0, "2)"}}},
    {520, 355, BlackText, {{RunFont::Body, 0, "перспектива  и  вторичная проекция"}}},
    {511, 375, BlackText, {{RunFont::Body, 0, "прямой"}, WithinBlanks(RunFont::Letter, " b"),
                           WithinBlanks(RunFont::Body, " имеют общую с прямой"),
                           WithinBlanks(RunFont::Letter, " a")}},
    {511, 395, BlackText, {{RunFont::Body, 0, "точку схода;"}}},
};
// clang-format on
const PageDescription Page3 = Page15_5(Page3Runs);
// The common vanishing point follows from the statement, which asks for b parallel to a: parallel
// lines that are not parallel to the picture meet at one point in perspective.
MORLIN_PAGE("15.5", Page3);

// clang-format off
const SetLine Page4Runs[] = {
    {500, 415, BlueText, {{RunFont::Body, 0, "3)"}}},
    {520, 415, BlackText, {{RunFont::Body, 0, "перспектива прямой"}, WithinBlanks(RunFont::Letter, " c"),
                           WithinBlanks(RunFont::Body, " вертикальна;")}},
    {511, 435, BlackText, {{RunFont::Body, 0, "вторичная проекция прямой"}, WithinBlanks(RunFont::Letter, " d"),
                           WithinBlanks(RunFont::Body, " парал-")}},
    {511, 455, BlackText, {{RunFont::Body, 0, "лельна"}, WithinBlanks(RunFont::Letter, " h"),
                           {RunFont::Body, 1, ", а перспектива наклонена"}}},
    {511, 475, BlackText, {{RunFont::Body, 0, "под углом"}, WithinBlanks(RunFont::Symbol, " a;", -1)}},
};
// clang-format on
const PageDescription Page4 = Page15_5(Page4Runs);
// The last line ends at y 475, which leaves 35 units before the remark of page 5 at 510. The angle
// is set as a Symbol run, as the Latin letter stands for alpha in a Symbol face.
MORLIN_PAGE("15.5", Page4);

// The remark that primes are left out, printed after both problems: the
// same two lines on pages 5 and 7.
const char* const RemarkLine1 = "Если это не приводит к путанице,";
// The sentence is kept in two pieces because they are set at different places, the second 170
// units further right and 20 lower. Both pointers have to be declared before the two arrays that
// use them. A new wording here reaches both remarks, so check that it still fits at both places.
const char* const RemarkLine2 = "штрихи опускают";

// clang-format off
const SetLine Page5Runs[] = {
    {450, 510, RemarkRed, {{RunFont::Body, 0, RemarkLine1}}},
    {620, 530, RemarkRed, {{RunFont::Body, 0, RemarkLine2}}},
};
// clang-format on
const PageDescription Page5 = {.height = Height12Scaled(19, 19, 20, 19),
                               .colour = RemarkRed,
                               .lines = {},
                               .shift = Shift,
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText,
                               .runStyle = Fonts15(19, 20),
                               .setLines = Page5Runs};
// The black given in colourAfter is there because the page itself is crimson: text printed later
// without choosing a colour should not take over the remark's.
MORLIN_PAGE("15.5", Page5);

// clang-format off
const SetLine Page6Runs[] = {
    {431, 10, BlackText, {{RunFont::Body, 0, "Задача:", 0, BlueText}, WithinBlanks(RunFont::Body, "  Через точку"),
                          WithinBlanks(RunFont::Letter, " A (A, A"), {RunFont::Index, 1, "1", 10},
                          {RunFont::Letter, 1, ")"}, WithinBlanks(RunFont::Body, " провести прямую,")}},
    {435, 30, BlackText, {{RunFont::Body, 0, "параллельную восходящей прямой"},
                          WithinBlanks(RunFont::Letter, " a (a, a"), {RunFont::Index, 1, "1", 10},
                          {RunFont::Letter, 1, ")."}}},
};
// clang-format on
const PageDescription Page6 = Page15_5(Page6Runs);
// The statement takes only y 10 and 30. The rule at 55 and the solution from 60 on follow closely,
// so a third line at 50 would run into the rule.
MORLIN_PAGE("15.5", Page6);

// clang-format off
const SetLine Page7Runs[] = {
    {433, 60, BlackText, {{RunFont::Body, 0, "Решение:", 0, BlueText},
                          WithinBlanks(RunFont::Body, "  Перспектива  искомой  прямой  прохо-")}},
    {435, 80, BlackText, {{RunFont::Body, 0, "дит через точки"}, WithinBlanks(RunFont::Letter, " A"),
                          WithinBlanks(RunFont::Body, " и"), WithinBlanks(RunFont::Letter, " L"),
                          {RunFont::Body, 1, ". Её вторич-"}}},
    {435, 100, BlackText, {{RunFont::Body, 0, "ная проекция – через точки"}, WithinBlanks(RunFont::Letter, " A"),
                           {RunFont::Index, 1, "1", 10}, WithinBlanks(RunFont::Body, " и"),
                           WithinBlanks(RunFont::Letter, " L"), {RunFont::Index, 1, "1", 10},
                           {RunFont::Letter, 1, "."}}},
};
// clang-format on
const PageDescription Page7 = Page15_5(Page7Runs);
// Each index is a run of its own directly after its letter, and the words after it return to Body
// through WithinBlanks. The full stop that closes the page is a Letter run, as it follows an index
// and must not be set as one.
MORLIN_PAGE("15.5", Page7);

// The remark again, in Times of 20, at the page's own places.
// clang-format off
const SetLine Page7RemarkRuns[] = {
    {450, 500, RemarkRed, {{RunFont::Small, 0, RemarkLine1}}},
    {620, 520, RemarkRed, {{RunFont::Small, 0, RemarkLine2}}},
};
// clang-format on
const PageDescription Page7Remark = {.height = Height12Scaled(19, 19, 20, 19),
                                     .colour = RemarkRed,
                                     .lines = {},
                                     .shift = Bands12(InPixels(0), InPixels(0), InPixels(0), InPixels(0)).Truncated(),
                                     .setsTextFontHeight = true,
                                     .colourAfter = BlackText,
                                     .runStyle = Fonts15(19, 20),
                                     .setLines = Page7RemarkRuns};
// The shift is zero in all four bands, so the remark stays at its design places, while the one on
// page 5 moves by 10 pixels in the first band. It also stands 10 units higher, at 500 and 520
// against 510 and 530.
MORLIN_PAGE("15.5", Page7Remark);

}  // namespace

void Text15_5Page1() { PrintPage(Page1); }
// The rule belongs to the solution, so it comes with this page and not with the statement. It
// starts at x 490, where the heading starts, and lies 2 units above the heading's y of 235.
void Text15_5Page2() {
    if (!PrintPage(Page2)) return;
    SolutionRule(490, 233);
}
void Text15_5Page3() { PrintPage(Page3); }
void Text15_5Page4() { PrintPage(Page4); }
// Black is selected once the crimson page has been printed; when PrintPage returns false the
// colour is left as it is.
void Text15_5Page5() {
    if (!PrintPage(Page5)) return;
    SelectTextColour(BlackText);
}
void Text15_5Page6() { PrintPage(Page6); }
// The page, its rule and the remark are drawn in one call. The rule at y 55 falls between the
// statement's last line at 30 and the solution's first at 60.
void Text15_5Page7() {
    // A false result skips everything below: the rule, the remark and the change of colour.
    if (!PrintPage(Page7)) return;
    SolutionRule(431, 55);
    // The result is not tested, so black is selected next whether or not the remark was printed.
    PrintPage(Page7Remark);
    SelectTextColour(BlackText);
}
