// The seven text pages of illustration 15.5, examples of constructing
// lines: the statements and solutions of its two problems.
#include "chapters/ch15/ch15_1.h"

namespace {

constexpr RunShift Shift = Shift15(Px(10), T(5), Px(0), Px(0));
constexpr COLORREF RemarkRed = 200;

// A rule of ThinPen 4 above a solution, from design (x, y) to the window's
// right edge and beyond, shifted as the page's lines.
void Rule(double x, double y) {
    const double shift = Shift.Pixels();
    Line(ThinPen(4), {Sx(x) + shift, Sy(y)}, {Sx(800) + shift, Sy(y)});
}

const PageRun Page1Runs[] = {
    {431, 10, RunFont::Body, 0xFF0000, "Задача:"},
    {490, 10, RunFont::Body, BlackText, "Через точки"},
    {0, 10, RunFont::Face1, BlackText, " A, B, C, E,"},
    {0, 10, RunFont::Body, BlackText, " представленные"},
    {444, 30, RunFont::Body, BlackText, "своей  перспективой  и  вторичной  проекцией,"},
    {444, 50, RunFont::Body, BlackText, "провести:"},
    {491, 70, RunFont::Body, 0xFF0000, "1)"},
    {513, 70, RunFont::Body, BlackText, "через"},
    {0, 70, RunFont::Face1, BlackText, " A"},
    {0, 70, RunFont::Body, BlackText, " произвольную горизон-"},
    {495, 90, RunFont::Body, BlackText, "тальную прямую"},
    {0, 90, RunFont::Face1, BlackText, " a"},
    {0, 90, RunFont::Body, BlackText, " и прямую"},
    {0, 90, RunFont::Face1, BlackText, " f"},
    {0, 90, RunFont::Body, BlackText, ", парал-"},
    {495, 110, RunFont::Body, BlackText, "лельную основанию картины;"},
    {491, 130, RunFont::Body, 0xFF0000, "2)"},
    {513, 130, RunFont::Body, BlackText, "через"},
    {0, 130, RunFont::Face1, BlackText, " B"},
    {0, 130, RunFont::Body, BlackText, " прямую"},
    {0, 130, RunFont::Face1, BlackText, " b || a"},
    {0, 130, RunFont::Body, BlackText, ";"},
    {491, 150, RunFont::Body, 0xFF0000, "3)"},
    {513, 150, RunFont::Body, BlackText, "через"},
    {0, 150, RunFont::Face1, BlackText, " C"},
    {0, 150, RunFont::Body, BlackText, " вертикальную прямую"},
    {0, 150, RunFont::Face1, BlackText, " с"},
    {0, 150, RunFont::Body, BlackText, " и"},
    {495, 170, RunFont::Body, BlackText, "прямую"},
    {0, 170, RunFont::Face1, BlackText, " d ||"},
    {0, 169, RunFont::SymbolOn, BlackText, " P"},
    {0, 170, RunFont::Face4, BlackText, "0"},
    {0, 169, RunFont::SymbolOn, BlackText, ", Р("},
    {0, 170, RunFont::Face1, BlackText, "d,"},
    {0, 169, RunFont::SymbolOn, BlackText, " P"},
    {0, 179, RunFont::Face4, BlackText, "1"},
    {0, 169, RunFont::SymbolOn, BlackText, "  ) = a ;"},
    {491, 190, RunFont::Body, 0xFF0000, "4)"},
    {513, 190, RunFont::Body, BlackText, "через"},
    {0, 190, RunFont::Face1, BlackText, " E"},
    {0, 190, RunFont::Body, BlackText, " прямую"},
    {0, 190, RunFont::Face1, BlackText, " e || d"},
    {0, 190, RunFont::Body, BlackText, ",  найти пред-"},
    {495, 210, RunFont::Body, BlackText, "метный след прямой"},
    {0, 210, RunFont::Face1, BlackText, " e."},
};
const PageDescription Page1 = {.height = Stepped12Height(19, 19, 20, 19), .colour = BlackText, .lines = {},
                              .flow = Page1Runs, .flowFonts = Fonts15(19, 20), .flowShift = Shift};
MORLIN_PAGE("15.5", Page1);

const PageRun Page2Runs[] = {
    {490, 235, RunFont::Body, 0xFF0000, "Решение:"},
    {500, 255, RunFont::Body, 0xFF0000, "1)"},
    {520, 255, RunFont::Body, BlackText, "перспектива прямой"},
    {0, 255, RunFont::Face1, BlackText, " a"},
    {0, 255, RunFont::Body, BlackText, " произвольна,"},
    {511, 275, RunFont::Body, BlackText, "а её вторичная проекция имеет ту же"},
    {511, 295, RunFont::Body, BlackText, "точку схода; перспектива и вторичная"},
    {511, 315, RunFont::Body, BlackText, "проекция прямой"},
    {0, 315, RunFont::Face1, BlackText, " f"},
    {0, 315, RunFont::Body, BlackText, " параллельны ли-"},
    {511, 335, RunFont::Body, BlackText, "нии горизонта;"},
};
const PageDescription Page2 = {.height = Stepped12Height(19, 19, 20, 19), .colour = BlackText, .lines = {},
                              .flow = Page2Runs, .flowFonts = Fonts15(19, 20), .flowShift = Shift};
MORLIN_PAGE("15.5", Page2);

const PageRun Page3Runs[] = {
    {500, 355, RunFont::Body, 0xFF0000, "2)"},
    {520, 355, RunFont::Body, BlackText, "перспектива  и  вторичная проекция"},
    {511, 375, RunFont::Body, BlackText, "прямой"},
    {0, 375, RunFont::Face1, BlackText, " b"},
    {0, 375, RunFont::Body, BlackText, " имеют общую с прямой"},
    {0, 375, RunFont::Face1, BlackText, " a"},
    {511, 395, RunFont::Body, BlackText, "точку схода;"},
};
const PageDescription Page3 = {.height = Stepped12Height(19, 19, 20, 19), .colour = BlackText, .lines = {},
                              .flow = Page3Runs, .flowFonts = Fonts15(19, 20), .flowShift = Shift};
MORLIN_PAGE("15.5", Page3);

const PageRun Page4Runs[] = {
    {500, 415, RunFont::Body, 0xFF0000, "3)"},
    {520, 415, RunFont::Body, BlackText, "перспектива прямой"},
    {0, 415, RunFont::Face1, BlackText, " c"},
    {0, 415, RunFont::Body, BlackText, " вертикальна;"},
    {511, 435, RunFont::Body, BlackText, "вторичная проекция прямой"},
    {0, 435, RunFont::Face1, BlackText, " d"},
    {0, 435, RunFont::Body, BlackText, " парал-"},
    {511, 455, RunFont::Body, BlackText, "лельна"},
    {0, 455, RunFont::Face1, BlackText, " h"},
    {0, 455, RunFont::Body, BlackText, ", а перспектива наклонена"},
    {511, 475, RunFont::Body, BlackText, "под углом"},
    {0, 474, RunFont::SymbolOn, BlackText, " a;"},
};
const PageDescription Page4 = {.height = Stepped12Height(19, 19, 20, 19), .colour = BlackText, .lines = {},
                              .flow = Page4Runs, .flowFonts = Fonts15(19, 20), .flowShift = Shift};
MORLIN_PAGE("15.5", Page4);

// The remark that primes are left out, printed after both problems: the
// same two lines on pages 5 and 7.
const char* const RemarkLine1 = "Если это не приводит к путанице,";
const char* const RemarkLine2 = "штрихи опускают";

const PageRun Page5Runs[] = {
    {450, 510, RunFont::Body, RemarkRed, RemarkLine1},
    {620, 530, RunFont::Body, RemarkRed, RemarkLine2},
};
const PageDescription Page5 = {.height = Stepped12Height(19, 19, 20, 19), .colour = RemarkRed, .lines = {},
                              .flow = Page5Runs, .flowFonts = Fonts15(19, 20), .flowShift = Shift};
MORLIN_PAGE("15.5", Page5);

const PageRun Page6Runs[] = {
    {431, 10, RunFont::Body, 0xFF0000, "Задача:"},
    {490, 10, RunFont::Body, BlackText, "Через точку"},
    {0, 10, RunFont::Face1, BlackText, " A ( A, A"},
    {0, 20, RunFont::Index, BlackText, "1"},
    {0, 10, RunFont::Face1, BlackText, "  )"},
    {0, 10, RunFont::Body, BlackText, " провести прямую,"},
    {435, 30, RunFont::Body, BlackText, "параллельную восходящей прямой"},
    {0, 30, RunFont::Face1, BlackText, " a ( a, a"},
    {0, 40, RunFont::Index, BlackText, "1"},
    {0, 30, RunFont::Face1, BlackText, "  )."},
};
const PageDescription Page6 = {.height = Stepped12Height(19, 19, 20, 19), .colour = BlackText, .lines = {},
                              .flow = Page6Runs, .flowFonts = Fonts15(19, 20), .flowShift = Shift};
MORLIN_PAGE("15.5", Page6);

const PageRun Page7Runs[] = {
    {433, 60, RunFont::Body, 0xFF0000, "Решение:"},
    {507, 60, RunFont::Body, BlackText, "Перспектива  искомой  прямой  прохо-"},
    {435, 80, RunFont::Body, BlackText, "дит через точки"},
    {0, 80, RunFont::Face1, BlackText, " A"},
    {0, 80, RunFont::Body, BlackText, " и"},
    {0, 80, RunFont::Face1, BlackText, " L"},
    {0, 80, RunFont::Body, BlackText, ". Её вторич-"},
    {435, 100, RunFont::Body, BlackText, "ная проекция – через точки"},
    {0, 100, RunFont::Face1, BlackText, " A"},
    {0, 110, RunFont::Index, BlackText, "1"},
    {0, 100, RunFont::Body, BlackText, " и"},
    {0, 100, RunFont::Face1, BlackText, " L"},
    {0, 110, RunFont::Index, BlackText, "1"},
    {0, 100, RunFont::Face1, BlackText, "  ."},
};
const PageDescription Page7 = {.height = Stepped12Height(19, 19, 20, 19), .colour = BlackText, .lines = {},
                              .flow = Page7Runs, .flowFonts = Fonts15(19, 20), .flowShift = Shift};
MORLIN_PAGE("15.5", Page7);

// The remark again, in Times of 20, at the page's own places.
const PageRun Page7RemarkRuns[] = {
    {450, 500, RunFont::Index2, RemarkRed, RemarkLine1},
    {620, 520, RunFont::Index2, RemarkRed, RemarkLine2},
};
const PageDescription Page7Remark = {.height = Stepped12Height(19, 19, 20, 19), .colour = RemarkRed, .lines = {},
                              .flow = Page7RemarkRuns, .flowFonts = Fonts15(19, 20), .flowShift = Shift15(Px(0), Px(0), Px(0), Px(0))};
MORLIN_PAGE("15.5", Page7Remark);

}  // namespace

void Text15_5Page1() { PrintPage(Page1); }
void Text15_5Page2() {
    if (!PrintPage(Page2)) return;
    Rule(490, 233);
}
void Text15_5Page3() { PrintPage(Page3); }
void Text15_5Page4() { PrintPage(Page4); }
void Text15_5Page5() {
    if (!PrintPage(Page5)) return;
    SetTextColor(ScreenDC, 0);
}
void Text15_5Page6() { PrintPage(Page6); }
void Text15_5Page7() {
    if (!PrintPage(Page7)) return;
    Rule(431, 55);
    PrintPage(Page7Remark);
    SetTextColor(ScreenDC, 0);
}
