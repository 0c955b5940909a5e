// The eight text pages of illustration 15.8, the true length of a segment:
// the problem and its solution, written down the right-hand column as the
// steps go on, and the closing remark.
#include "chapters/ch15/ch15_1.h"

namespace {

constexpr RunShift Shift = Shift15(Px(0), T(5), Px(0), T(-10));

const PageRun Page1Runs[] = {
    {435, 10, RunFont::Body, 0xFF0000, "Задача:"},
    {495, 10, RunFont::Body, BlackText, "Определить величину отрезка"},
    {0, 10, RunFont::Face1, BlackText, " AB"},
    {0, 10, RunFont::Body, BlackText, " пря-"},
    {455, 30, RunFont::Body, BlackText, "мой"},
    {0, 30, RunFont::Face1, BlackText, " a ( A', A'"},
    {0, 40, RunFont::Index, BlackText, "1"},
    {0, 30, RunFont::Face1, BlackText, "  ; F ' )"},
    {0, 30, RunFont::Body, BlackText, " , точка"},
    {0, 31, RunFont::Face1, BlackText, " B"},
    {0, 30, RunFont::Body, BlackText, " которого"},
    {455, 50, RunFont::Body, BlackText, "задана перспективной проекцией. Определить"},
    {455, 70, RunFont::Body, BlackText, "также угол наклона прямой"},
    {0, 70, RunFont::Face1, BlackText, " a"},
    {0, 70, RunFont::Body, BlackText, " к"},
    {455, 90, RunFont::Body, BlackText, "предметной плоскости и отложить вдоль"},
    {455, 110, RunFont::Body, BlackText, "прямой"},
    {0, 110, RunFont::Face1, BlackText, " a"},
    {0, 110, RunFont::Body, BlackText, " отрезок"},
    {0, 110, RunFont::Face1, BlackText, " AC"},
    {0, 110, RunFont::Body, BlackText, " длиной"},
    {0, 110, RunFont::Face1, BlackText, " n."},
    {455, 130, RunFont::Body, BlackText, "Главное расстояние известно."},
};
const PageDescription Page1 = {.height = Stepped12Height(19, 19, 20, 19), .colour = BlackText, .lines = {},
                              .flow = Page1Runs, .flowFonts = Fonts15(19, 20), .flowShift = Shift15(Px(5), T(-5), Px(0), T(-10))};
MORLIN_PAGE("15.8", Page1);

const PageRun Page2Runs[] = {
    {435, 157, RunFont::Body, 0xFF0000, "Решение:"},
    {508, 157, RunFont::Body, BlackText, "Найдём вторичную проекцию отрезка"},
    {440, 177, RunFont::Face1, BlackText, "AB"},
    {0, 177, RunFont::Body, BlackText, ",  для чего на линии горизонта отметим бес-"},
    {440, 197, RunFont::Body, BlackText, "конечно удалённую точку прямой"},
    {0, 197, RunFont::Face1, BlackText, " a"},
    {0, 197, RunFont::Body, BlackText, ":"},
    {500, 217, RunFont::Face1, BlackText, "L' => L'"},
    {0, 226, RunFont::Index, BlackText, "1"},
    {0, 217, RunFont::Face1, BlackText, "  => a'"},
    {0, 227, RunFont::Index, BlackText, "1"},
    {0, 217, RunFont::Face1, BlackText, "  => B'"},
    {0, 226, RunFont::Index, BlackText, "1"},
};
const PageDescription Page2 = {.height = Stepped12Height(19, 19, 20, 19), .colour = BlackText, .lines = {},
                              .flow = Page2Runs, .flowFonts = Fonts15(19, 20), .flowShift = Shift};
MORLIN_PAGE("15.8", Page2);

const PageRun Page3Runs[] = {
    {460, 245, RunFont::Body, BlackText, "Найдём точку измерения прямой"},
    {0, 245, RunFont::Face1, BlackText, " a'"},
    {0, 255, RunFont::Index, BlackText, "1"},
    {0, 245, RunFont::Body, BlackText, ":"},
    {500, 265, RunFont::Face1, BlackText, "L'"},
    {0, 274, RunFont::Index, BlackText, "1"},
    {0, 265, RunFont::Face1, BlackText, "  => L"},
    {0, 274, RunFont::Index, BlackText, "1"},
    {0, 265, RunFont::Face1, BlackText, "  => R =| L"},
    {0, 274, RunFont::Index, BlackText, "1"},
    {0, 265, RunFont::Face1, BlackText, "  S"},
    {0, 274, RunFont::Index, BlackText, "1"},
    {0, 265, RunFont::Face1, BlackText, "  | => N"},
    {0, 274, RunFont::Index, BlackText, "1"},
    {0, 265, RunFont::Face1, BlackText, "  => N"},
};
const PageDescription Page3 = {.height = Stepped12Height(19, 19, 20, 19), .colour = BlackText, .lines = {},
                              .flow = Page3Runs, .flowFonts = Fonts15(19, 20), .flowShift = Shift};
MORLIN_PAGE("15.8", Page3);

const PageRun Page4Runs[] = {
    {462, 293, RunFont::Body, BlackText, "Найдём  натуральную  величину  вторичной"},
    {440, 313, RunFont::Body, BlackText, "проекции  отрезка"},
    {0, 313, RunFont::Face1, BlackText, " AB"},
    {0, 313, RunFont::Body, BlackText, ":"},
    {500, 333, RunFont::Face1, BlackText, "NA'"},
    {0, 343, RunFont::Index, BlackText, "1"},
    {0, 333, RunFont::SymbolOn, BlackText, " З"},
    {0, 333, RunFont::Face1, BlackText, " k ="},
    {0, 333, RunFont::Body, BlackText, " 1"},
    {0, 333, RunFont::Face1, BlackText, ", NB'"},
    {0, 343, RunFont::Index, BlackText, "1"},
    {0, 333, RunFont::SymbolOn, BlackText, " З"},
    {0, 333, RunFont::Face1, BlackText, " k ="},
    {0, 333, RunFont::Body, BlackText, " 2 => 1-2"},
};
const PageDescription Page4 = {.height = Stepped12Height(19, 19, 20, 19), .colour = BlackText, .lines = {},
                              .flow = Page4Runs, .flowFonts = Fonts15(19, 15), .flowShift = Shift};
MORLIN_PAGE("15.8", Page4);

const PageRun Page5Runs[] = {
    {462, 363, RunFont::Body, BlackText, "Найдём натуральную величину отрезка"},
    {0, 363, RunFont::Face1, BlackText, " AB"},
    {0, 363, RunFont::Body, BlackText, ":"},
    {500, 383, RunFont::Face1, BlackText, "NA' =>"},
    {0, 383, RunFont::Body, BlackText, " 3"},
    {0, 383, RunFont::Face1, BlackText, ", NB' =>"},
    {0, 383, RunFont::Body, BlackText, " 4  => | 3-4 |"},
    {0, 383, RunFont::Face1, BlackText, " = | AB |"},
    {440, 403, RunFont::Body, BlackText, "(отрезки  1-3 и 2-4  равны высоте точек"},
    {0, 403, RunFont::Face1, BlackText, " A"},
    {0, 403, RunFont::Body, BlackText, " и"},
    {0, 403, RunFont::Face1, BlackText, " B"},
    {440, 423, RunFont::Body, BlackText, "над предметной плоскостью)."},
};
const PageDescription Page5 = {.height = Stepped12Height(19, 19, 20, 19), .colour = BlackText, .lines = {},
                              .flow = Page5Runs, .flowFonts = Fonts15(19, 20), .flowShift = Shift};
MORLIN_PAGE("15.8", Page5);

const PageRun Page6Runs[] = {
    {460, 450, RunFont::Body, BlackText, "Найдём"},
    {0, 449, RunFont::SymbolOn, BlackText, " Р ("},
    {0, 450, RunFont::Face1, BlackText, "a"},
    {0, 450, RunFont::Body, BlackText, ", П"},
    {0, 460, RunFont::Index, BlackText, "1"},
    {0, 450, RunFont::Body, BlackText, "  ) ="},
    {0, 449, RunFont::SymbolOn, BlackText, " Р ("},
    {0, 450, RunFont::Body, BlackText, "3-4, 1-2) ="},
    {0, 449, RunFont::SymbolOn, BlackText, " Р ("},
    {0, 450, RunFont::Body, BlackText, "3-4,"},
    {0, 450, RunFont::Face1, BlackText, " k"},
    {0, 450, RunFont::Body, BlackText, ")"},
};
const PageDescription Page6 = {.height = Stepped12Height(19, 19, 20, 19), .colour = BlackText, .lines = {},
                              .flow = Page6Runs, .flowFonts = Fonts15(19, 20), .flowShift = Shift};
MORLIN_PAGE("15.8", Page6);

const PageRun Page7Runs[] = {
    {462, 480, RunFont::Body, BlackText, "Отложим по прямой 3-4 отрезок 3-5 длиной"},
    {441, 500, RunFont::Face1, BlackText, "n"},
    {0, 500, RunFont::Body, BlackText, " и воспользуемся точкой измерения"},
    {0, 500, RunFont::Face1, BlackText, " N:"},
    {500, 520, RunFont::Face1, BlackText, "C' = A'B'"},
    {0, 519, RunFont::SymbolOn, BlackText, " З"},
    {0, 520, RunFont::Body, BlackText, " 5-"},
    {0, 520, RunFont::Face1, BlackText, "N"},
};
const PageDescription Page7 = {.height = Stepped12Height(19, 19, 20, 19), .colour = BlackText, .lines = {},
                              .flow = Page7Runs, .flowFonts = Fonts15(19, 20), .flowShift = Shift};
MORLIN_PAGE("15.8", Page7);

// The closing remark, in dark red, at the top left of the drawing.
const PageRun Page8Runs[] = {
    {40, 10, RunFont::Body, 200, "Точка  измерения  перспективы"},
    {20, 30, RunFont::Body, 200, "наклонной прямой и её вторичной"},
    {20, 50, RunFont::Body, 200, "проекции общая."},
};
const PageDescription Page8 = {.height = Stepped12Height(19, 19, 20, 19), .colour = 200, .lines = {},
                              .flow = Page8Runs, .flowFonts = Fonts15(19, 20), .flowShift = Shift};
MORLIN_PAGE("15.8", Page8);

}  // namespace

void Text15_8Page1() {
    if (TextHidden) return;
    Line(ThinPen(4), Dev(435, 152), Dev(800, 152));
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
    SetTextColor(ScreenDC, 0);
}
