// The eight text pages of illustration 15.8, the true length of a segment:
// the problem and its solution, written down the right-hand column as the
// steps go on, and the closing remark.
#include "chapters/ch15/ch15_1.h"

namespace {

constexpr Banded Shift = Bands12(InPixels(0), TimesScaleX(5), InPixels(0), TimesScaleX(-10)).Truncated();

// clang-format off
const RunLine Page1Runs[] = {
    {435, 10, BlackText, {{RunFont::Body, "Задача:", BlueText}, {RunFont::Body, "  Определить величину отрезка"}, {RunFont::Face1, " AB"},
                          {RunFont::Body, " пря-"}}},
    {455, 30, BlackText, {{RunFont::Body, "мой"}, {RunFont::Face1, " a (A', A'"},
                          {RunFont::Index, "1", LineColour, 10}, {RunFont::Face1, "; F')"},
                          {RunFont::Body, ", точка"}, {RunFont::Face1, " B", LineColour, 1},
                          {RunFont::Body, " которого"}}},
    {455, 50, BlackText, {{RunFont::Body, "задана перспективной проекцией. Определить"}}},
    {455, 70, BlackText, {{RunFont::Body, "также угол наклона прямой"}, {RunFont::Face1, " a"}, {RunFont::Body, " к"}}},
    {455, 90, BlackText, {{RunFont::Body, "предметной плоскости и отложить вдоль"}}},
    {455, 110, BlackText, {{RunFont::Body, "прямой"}, {RunFont::Face1, " a"}, {RunFont::Body, " отрезок"},
                           {RunFont::Face1, " AC"}, {RunFont::Body, " длиной"}, {RunFont::Face1, " n."}}},
    {455, 130, BlackText, {{RunFont::Body, "Главное расстояние известно."}}},
};
// clang-format on
const PageDescription Page1 = {
    .height = Stepped12Height(19, 19, 20, 19),
    .colour = BlackText,
    .lines = {},
    .flow = Page1Runs,
    .flowFonts = Fonts15(19, 20),
    .flowShift = Bands12(InPixels(5), TimesScaleX(-5), InPixels(0), TimesScaleX(-10)).Truncated()};
MORLIN_PAGE("15.8", Page1);

// clang-format off
const RunLine Page2Runs[] = {
    {435, 157, BlackText, {{RunFont::Body, "Решение:", BlueText}, {RunFont::Body, "  Найдём вторичную проекцию отрезка"}}},
    {440, 177, BlackText, {{RunFont::Face1, "AB"}, {RunFont::Body, ",  для чего на линии горизонта отметим бес-"}}},
    {440, 197, BlackText, {{RunFont::Body, "конечно удалённую точку прямой"}, {RunFont::Face1, " a"},
                           {RunFont::Body, ":"}}},
    {500, 217, BlackText, {{RunFont::Face1, "L' => L'"}, {RunFont::Index, "1", LineColour, 9},
                           {RunFont::Face1, "  => a'"}, {RunFont::Index, "1", LineColour, 10},
                           {RunFont::Face1, "  => B'"}, {RunFont::Index, "1", LineColour, 9}}},
};
// clang-format on
const PageDescription Page2 = {.height = Stepped12Height(19, 19, 20, 19),
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page2Runs,
                               .flowFonts = Fonts15(19, 20),
                               .flowShift = Shift};
MORLIN_PAGE("15.8", Page2);

// clang-format off
const RunLine Page3Runs[] = {
    {460, 245, BlackText, {{RunFont::Body, "Найдём точку измерения прямой"}, {RunFont::Face1, " a'"},
                           {RunFont::Index, "1", LineColour, 10}, {RunFont::Body, ":"}}},
    {500, 265, BlackText, {{RunFont::Face1, "L'"}, {RunFont::Index, "1", LineColour, 9}, {RunFont::Face1, "  => L"},
                           {RunFont::Index, "1", LineColour, 9}, {RunFont::Face1, "  => R =| L"},
                           {RunFont::Index, "1", LineColour, 9}, {RunFont::Face1, "  S"},
                           {RunFont::Index, "1", LineColour, 9}, {RunFont::Face1, "  | => N"},
                           {RunFont::Index, "1", LineColour, 9}, {RunFont::Face1, "  => N"}}},
};
// clang-format on
const PageDescription Page3 = {.height = Stepped12Height(19, 19, 20, 19),
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page3Runs,
                               .flowFonts = Fonts15(19, 20),
                               .flowShift = Shift};
MORLIN_PAGE("15.8", Page3);

// clang-format off
const RunLine Page4Runs[] = {
    {462, 293, BlackText, {{RunFont::Body, "Найдём  натуральную  величину  вторичной"}}},
    {440, 313, BlackText, {{RunFont::Body, "проекции  отрезка"}, {RunFont::Face1, " AB"}, {RunFont::Body, ":"}}},
    {500, 333, BlackText, {{RunFont::Face1, "NA'"}, {RunFont::Index, "1", LineColour, 10}, {RunFont::SymbolOn, " З"},
                           {RunFont::Face1, " k ="}, {RunFont::Body, " 1"}, {RunFont::Face1, ", NB'"},
                           {RunFont::Index, "1", LineColour, 10}, {RunFont::SymbolOn, " З"}, {RunFont::Face1, " k ="},
                           {RunFont::Body, " 2 => 1-2"}}},
};
// clang-format on
const PageDescription Page4 = {.height = Stepped12Height(19, 19, 20, 19),
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page4Runs,
                               .flowFonts = Fonts15(19, 15),
                               .flowShift = Shift};
MORLIN_PAGE("15.8", Page4);

// clang-format off
const RunLine Page5Runs[] = {
    {462, 363, BlackText, {{RunFont::Body, "Найдём натуральную величину отрезка"}, {RunFont::Face1, " AB"},
                           {RunFont::Body, ":"}}},
    {500, 383, BlackText, {{RunFont::Face1, "NA' =>"}, {RunFont::Body, " 3"}, {RunFont::Face1, ", NB' =>"},
                           {RunFont::Body, " 4  => | 3-4 |"}, {RunFont::Face1, " = | AB |"}}},
    {440, 403, BlackText, {{RunFont::Body, "(отрезки  1-3 и 2-4  равны высоте точек"}, {RunFont::Face1, " A"},
                           {RunFont::Body, " и"}, {RunFont::Face1, " B"}}},
    {440, 423, BlackText, {{RunFont::Body, "над предметной плоскостью)."}}},
};
// clang-format on
const PageDescription Page5 = {.height = Stepped12Height(19, 19, 20, 19),
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page5Runs,
                               .flowFonts = Fonts15(19, 20),
                               .flowShift = Shift};
MORLIN_PAGE("15.8", Page5);

// clang-format off
const RunLine Page6Runs[] = {
    {460, 450, BlackText, {{RunFont::Body, "Найдём"}, {RunFont::SymbolOn, " Р (", LineColour, -1},
                           {RunFont::Face1, "a"}, {RunFont::Body, ", П"}, {RunFont::Index, "1", LineColour, 10},
                           {RunFont::Body, ") ="}, {RunFont::SymbolOn, " Р (", LineColour, -1},
                           {RunFont::Body, "3-4, 1-2) ="}, {RunFont::SymbolOn, " Р (", LineColour, -1},
                           {RunFont::Body, "3-4,"}, {RunFont::Face1, " k"}, {RunFont::Body, ")"}}},
};
// clang-format on
const PageDescription Page6 = {.height = Stepped12Height(19, 19, 20, 19),
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page6Runs,
                               .flowFonts = Fonts15(19, 20),
                               .flowShift = Shift};
MORLIN_PAGE("15.8", Page6);

// clang-format off
const RunLine Page7Runs[] = {
    {462, 480, BlackText, {{RunFont::Body, "Отложим по прямой 3-4 отрезок 3-5 длиной"}}},
    {441, 500, BlackText, {{RunFont::Face1, "n"}, {RunFont::Body, " и воспользуемся точкой измерения"},
                           {RunFont::Face1, " N:"}}},
    {500, 520, BlackText, {{RunFont::Face1, "C' = A'B'"}, {RunFont::SymbolOn, " З", LineColour, -1},
                           {RunFont::Body, " 5-"}, {RunFont::Face1, "N"}}},
};
// clang-format on
const PageDescription Page7 = {.height = Stepped12Height(19, 19, 20, 19),
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page7Runs,
                               .flowFonts = Fonts15(19, 20),
                               .flowShift = Shift};
MORLIN_PAGE("15.8", Page7);

// The closing remark, in dark red, at the top left of the drawing.
const RunLine Page8Runs[] = {
    {40, 10, CrimsonText, {{RunFont::Body, "Точка  измерения  перспективы"}}},
    {20, 30, CrimsonText, {{RunFont::Body, "наклонной прямой и её вторичной"}}},
    {20, 50, CrimsonText, {{RunFont::Body, "проекции общая."}}},
};
const PageDescription Page8 = {.height = Stepped12Height(19, 19, 20, 19),
                               .colour = CrimsonText,
                               .lines = {},
                               .flow = Page8Runs,
                               .flowFonts = Fonts15(19, 20),
                               .flowShift = Shift};
MORLIN_PAGE("15.8", Page8);

}  // namespace

void Text15_8Page1() {
    if (TextHidden) return;
    const Drawing page(DesignUnits);
    page.Line(ThinPen(DarkBlue), Pt{435, 152}, Pt{800, 152});
    PrintPage(Page1);
}
void Text15_8Page2() { PrintPage(Page2); }
void Text15_8Page3() { PrintPage(Page3); }
void Text15_8Page4() { PrintPage(Page4); }
void Text15_8Page5() { PrintPage(Page5); }
void Text15_8Page6() { PrintPage(Page6); }
void Text15_8Page7() { PrintPage(Page7); }
void Text15_8Page8() {
    if (!PrintPage(Page8)) return;
    SelectTextColour(BlackText);
}
