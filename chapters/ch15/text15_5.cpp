// The seven text pages of illustration 15.5, examples of constructing
// lines: the statements and solutions of its two problems.
#include "chapters/ch15/ch15_1.h"

namespace {

constexpr Banded Shift = Bands12(InPixels(10), TimesScaleX(5), InPixels(0), InPixels(0)).Truncated();
constexpr COLORREF RemarkRed = CrimsonText;

// A rule of ThinPen(DarkBlue) above a solution, from design (x, y) to the window's
// right edge and beyond, shifted as the page's lines.
void SolutionRule(double x, double y) {
    const double shift = Shift.Pixels();
    const Drawing page(DesignUnits);
    Line(ThinPen(DarkBlue), MovedByPixels(page.At(Pt{x, y}), shift, 0), MovedByPixels(page.At(Pt{800, y}), shift, 0));
}

// clang-format off
const RunLine Page1Runs[] = {
    {431, 10, BlackText, {{RunFont::Body, "Задача:", BlueText}, {RunFont::Body, "  Через точки"}, {RunFont::Face1, " A, B, C, E,"},
                          {RunFont::Body, " представленные"}}},
    {444, 30, BlackText, {{RunFont::Body, "своей  перспективой  и  вторичной  проекцией,"}}},
    {444, 50, BlackText, {{RunFont::Body, "провести:"}}},
    {491, 70, BlueText, {{RunFont::Body, "1)"}}},
    {513, 70, BlackText, {{RunFont::Body, "через"}, {RunFont::Face1, " A"}, {RunFont::Body, " произвольную горизон-"}}},
    {495, 90, BlackText, {{RunFont::Body, "тальную прямую"}, {RunFont::Face1, " a"}, {RunFont::Body, " и прямую"},
                          {RunFont::Face1, " f"}, {RunFont::Body, ", парал-"}}},
    {495, 110, BlackText, {{RunFont::Body, "лельную основанию картины;"}}},
    {491, 130, BlueText, {{RunFont::Body, "2)"}}},
    {513, 130, BlackText, {{RunFont::Body, "через"}, {RunFont::Face1, " B"}, {RunFont::Body, " прямую"},
                           {RunFont::Face1, " b || a"}, {RunFont::Body, ";"}}},
    {491, 150, BlueText, {{RunFont::Body, "3)"}}},
    {513, 150, BlackText, {{RunFont::Body, "через"}, {RunFont::Face1, " C"}, {RunFont::Body, " вертикальную прямую"},
                           {RunFont::Face1, " с"}, {RunFont::Body, " и"}}},
    {495, 170, BlackText, {{RunFont::Body, "прямую"}, {RunFont::Face1, " d ||"},
                           {RunFont::SymbolOn, " P", LineColour, -1}, {RunFont::Face4, "0"},
                           {RunFont::SymbolOn, ", Р(", LineColour, -1}, {RunFont::Face1, "d,"},
                           {RunFont::SymbolOn, " P", LineColour, -1}, {RunFont::Face4, "1", LineColour, 9},
                           {RunFont::SymbolOn, ") = a;", LineColour, -1}}},
    {491, 190, BlueText, {{RunFont::Body, "4)"}}},
    {513, 190, BlackText, {{RunFont::Body, "через"}, {RunFont::Face1, " E"}, {RunFont::Body, " прямую"},
                           {RunFont::Face1, " e || d"}, {RunFont::Body, ",  найти пред-"}}},
    {495, 210, BlackText, {{RunFont::Body, "метный след прямой"}, {RunFont::Face1, " e."}}},
};
// clang-format on
const PageDescription Page1 = {.height = Stepped12Height(19, 19, 20, 19),
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page1Runs,
                               .flowFonts = Fonts15(19, 20),
                               .flowShift = Shift};
MORLIN_PAGE("15.5", Page1);

// clang-format off
const RunLine Page2Runs[] = {
    {490, 235, BlueText, {{RunFont::Body, "Решение:"}}},
    {500, 255, BlueText, {{RunFont::Body, "1)"}}},
    {520, 255, BlackText, {{RunFont::Body, "перспектива прямой"}, {RunFont::Face1, " a"},
                           {RunFont::Body, " произвольна,"}}},
    {511, 275, BlackText, {{RunFont::Body, "а её вторичная проекция имеет ту же"}}},
    {511, 295, BlackText, {{RunFont::Body, "точку схода; перспектива и вторичная"}}},
    {511, 315, BlackText, {{RunFont::Body, "проекция прямой"}, {RunFont::Face1, " f"},
                           {RunFont::Body, " параллельны ли-"}}},
    {511, 335, BlackText, {{RunFont::Body, "нии горизонта;"}}},
};
// clang-format on
const PageDescription Page2 = {.height = Stepped12Height(19, 19, 20, 19),
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page2Runs,
                               .flowFonts = Fonts15(19, 20),
                               .flowShift = Shift};
MORLIN_PAGE("15.5", Page2);

// clang-format off
const RunLine Page3Runs[] = {
    {500, 355, BlueText, {{RunFont::Body, "2)"}}},
    {520, 355, BlackText, {{RunFont::Body, "перспектива  и  вторичная проекция"}}},
    {511, 375, BlackText, {{RunFont::Body, "прямой"}, {RunFont::Face1, " b"}, {RunFont::Body, " имеют общую с прямой"},
                           {RunFont::Face1, " a"}}},
    {511, 395, BlackText, {{RunFont::Body, "точку схода;"}}},
};
// clang-format on
const PageDescription Page3 = {.height = Stepped12Height(19, 19, 20, 19),
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page3Runs,
                               .flowFonts = Fonts15(19, 20),
                               .flowShift = Shift};
MORLIN_PAGE("15.5", Page3);

// clang-format off
const RunLine Page4Runs[] = {
    {500, 415, BlueText, {{RunFont::Body, "3)"}}},
    {520, 415, BlackText, {{RunFont::Body, "перспектива прямой"}, {RunFont::Face1, " c"},
                           {RunFont::Body, " вертикальна;"}}},
    {511, 435, BlackText, {{RunFont::Body, "вторичная проекция прямой"}, {RunFont::Face1, " d"},
                           {RunFont::Body, " парал-"}}},
    {511, 455, BlackText, {{RunFont::Body, "лельна"}, {RunFont::Face1, " h"},
                           {RunFont::Body, ", а перспектива наклонена"}}},
    {511, 475, BlackText, {{RunFont::Body, "под углом"}, {RunFont::SymbolOn, " a;", LineColour, -1}}},
};
// clang-format on
const PageDescription Page4 = {.height = Stepped12Height(19, 19, 20, 19),
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page4Runs,
                               .flowFonts = Fonts15(19, 20),
                               .flowShift = Shift};
MORLIN_PAGE("15.5", Page4);

// The remark that primes are left out, printed after both problems: the
// same two lines on pages 5 and 7.
const char* const RemarkLine1 = "Если это не приводит к путанице,";
const char* const RemarkLine2 = "штрихи опускают";

const RunLine Page5Runs[] = {
    {450, 510, RemarkRed, {{RunFont::Body, RemarkLine1}}},
    {620, 530, RemarkRed, {{RunFont::Body, RemarkLine2}}},
};
const PageDescription Page5 = {.height = Stepped12Height(19, 19, 20, 19),
                               .colour = RemarkRed,
                               .lines = {},
                               .flow = Page5Runs,
                               .flowFonts = Fonts15(19, 20),
                               .flowShift = Shift};
MORLIN_PAGE("15.5", Page5);

// clang-format off
const RunLine Page6Runs[] = {
    {431, 10, BlackText, {{RunFont::Body, "Задача:", BlueText}, {RunFont::Body, "  Через точку"}, {RunFont::Face1, " A (A, A"},
                          {RunFont::Index, "1", LineColour, 10}, {RunFont::Face1, ")"},
                          {RunFont::Body, " провести прямую,"}}},
    {435, 30, BlackText, {{RunFont::Body, "параллельную восходящей прямой"}, {RunFont::Face1, " a (a, a"},
                          {RunFont::Index, "1", LineColour, 10}, {RunFont::Face1, ")."}}},
};
// clang-format on
const PageDescription Page6 = {.height = Stepped12Height(19, 19, 20, 19),
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page6Runs,
                               .flowFonts = Fonts15(19, 20),
                               .flowShift = Shift};
MORLIN_PAGE("15.5", Page6);

// clang-format off
const RunLine Page7Runs[] = {
    {433, 60, BlackText, {{RunFont::Body, "Решение:", BlueText}, {RunFont::Body, "  Перспектива  искомой  прямой  прохо-"}}},
    {435, 80, BlackText, {{RunFont::Body, "дит через точки"}, {RunFont::Face1, " A"}, {RunFont::Body, " и"},
                          {RunFont::Face1, " L"}, {RunFont::Body, ". Её вторич-"}}},
    {435, 100, BlackText, {{RunFont::Body, "ная проекция – через точки"}, {RunFont::Face1, " A"},
                           {RunFont::Index, "1", LineColour, 10}, {RunFont::Body, " и"}, {RunFont::Face1, " L"},
                           {RunFont::Index, "1", LineColour, 10}, {RunFont::Face1, "."}}},
};
// clang-format on
const PageDescription Page7 = {.height = Stepped12Height(19, 19, 20, 19),
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page7Runs,
                               .flowFonts = Fonts15(19, 20),
                               .flowShift = Shift};
MORLIN_PAGE("15.5", Page7);

// The remark again, in Times of 20, at the page's own places.
const RunLine Page7RemarkRuns[] = {
    {450, 500, RemarkRed, {{RunFont::Index2, RemarkLine1}}},
    {620, 520, RemarkRed, {{RunFont::Index2, RemarkLine2}}},
};
const PageDescription Page7Remark = {
    .height = Stepped12Height(19, 19, 20, 19),
    .colour = RemarkRed,
    .lines = {},
    .flow = Page7RemarkRuns,
    .flowFonts = Fonts15(19, 20),
    .flowShift = Bands12(InPixels(0), InPixels(0), InPixels(0), InPixels(0)).Truncated()};
MORLIN_PAGE("15.5", Page7Remark);

}  // namespace

void Text15_5Page1() { PrintPage(Page1); }
void Text15_5Page2() {
    if (!PrintPage(Page2)) return;
    SolutionRule(490, 233);
}
void Text15_5Page3() { PrintPage(Page3); }
void Text15_5Page4() { PrintPage(Page4); }
void Text15_5Page5() {
    if (!PrintPage(Page5)) return;
    SelectTextColour(BlackText);
}
void Text15_5Page6() { PrintPage(Page6); }
void Text15_5Page7() {
    if (!PrintPage(Page7)) return;
    SolutionRule(431, 55);
    PrintPage(Page7Remark);
    SelectTextColour(BlackText);
}
