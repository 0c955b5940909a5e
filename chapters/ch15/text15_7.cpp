// The three text pages of illustration 15.7, the measuring point of a line:
// the problem, its solution in plan and its solution in the perspective.
#include "chapters/ch15/ch15_1.h"

namespace {

const PageRun Page1Runs[] = {
    {31, 10, RunFont::Body, 0xFF0000, "Задача:"},
    {90, 10, RunFont::Body, BlackText, "Прямая"},
    {0, 10, RunFont::Face1, BlackText, " a"},
    {0, 10, RunFont::Body, BlackText, " лежит  в  предметной  плоскости и"},
    {40, 30, RunFont::Body, BlackText, "наклонена к картинной плоскости под углом"},
    {0, 29, RunFont::SymbolOn, BlackText, " a."},
    {60, 50, RunFont::Body, BlackText, "Требуется отложить вдоль прямой"},
    {0, 50, RunFont::Face1, BlackText, " a"},
    {0, 50, RunFont::Body, BlackText, " от основания"},
    {40, 70, RunFont::Body, BlackText, "картины отрезок длиной"},
    {0, 70, RunFont::Face1, BlackText, " n"},
    {0, 70, RunFont::Body, BlackText, ", а от точки"},
    {0, 70, RunFont::Face1, BlackText, " B"},
    {0, 70, RunFont::Body, BlackText, " –"},
    {40, 90, RunFont::Body, BlackText, "отрезок"},
    {0, 90, RunFont::Face1, BlackText, " m"},
    {0, 90, RunFont::Body, BlackText, "; главное расстояние и"},
    {0, 90, RunFont::Face1, BlackText, " P"},
    {0, 90, RunFont::Body, BlackText, " известны."},
};
const PageDescription Page1 = {.height = Stepped12Height(19, 20, 20, 19), .colour = BlackText, .lines = {},
                              .flow = Page1Runs, .flowFonts = Fonts15(20, 20), .flowShift = Shift15(Px(-10), T(-12), Px(0), T(-20))};
MORLIN_PAGE("15.7", Page1);

const PageRun Page2Runs[] = {
    {448, 10, RunFont::Body, 0xFF0000, "Решение:"},
    {523, 10, RunFont::Body, BlackText, "Прямая"},
    {0, 10, RunFont::Face1, BlackText, " a"},
    {0, 10, RunFont::Body, BlackText, " совпадает с предметным"},
    {455, 30, RunFont::Body, BlackText, "следом проецирующей плоскости"},
    {0, 29, RunFont::SymbolOn, BlackText, " S"},
    {0, 30, RunFont::Body, BlackText, ", а  перс-"},
    {455, 50, RunFont::Body, BlackText, "пектива прямой совпадает с картинным"},
    {455, 70, RunFont::Body, BlackText, "следом"},
    {0, 69, RunFont::SymbolOn, BlackText, " S"},
    {0, 70, RunFont::Body, BlackText, " и со своей вторичной проекцией."},
    {455, 90, RunFont::Body, BlackText, "Задачу решаем на плане:"},
    {448, 110, RunFont::Body, 0xFF0000, "1)"},
    {470, 110, RunFont::Body, BlackText, "от точки"},
    {0, 110, RunFont::Face1, BlackText, " A"},
    {0, 110, RunFont::Body, BlackText, " вдоль основания картины"},
    {470, 130, RunFont::Body, BlackText, "отложим отрезок длиной"},
    {0, 130, RunFont::Face1, BlackText, " n"},
    {0, 130, RunFont::Body, BlackText, " и такой же"},
    {470, 150, RunFont::Body, BlackText, "отрезок вдоль прямой"},
    {0, 150, RunFont::Face1, BlackText, " a"},
    {0, 150, RunFont::Body, BlackText, "; получим направ-"},
    {470, 170, RunFont::Body, BlackText, "ление 1-2, по которому строим заданные"},
    {470, 190, RunFont::Body, BlackText, "отрезки вдоль прямой;"},
    {448, 210, RunFont::Body, 0xFF0000, "2)"},
    {470, 210, RunFont::Body, BlackText, "найдём основание точки схода таких"},
    {470, 230, RunFont::Body, BlackText, "параллельных прямых (точку"},
    {0, 230, RunFont::Face1, BlackText, " N"},
    {0, 240, RunFont::Index, BlackText, "1"},
    {0, 230, RunFont::Body, BlackText, ")."},
};
const PageDescription Page2 = {.height = Stepped12Height(19, 20, 20, 19), .colour = BlackText, .lines = {},
                              .flow = Page2Runs, .flowFonts = Fonts15(19, 21), .flowShift = Shift15(Px(10), T(-7), Px(0), Px(0))};
MORLIN_PAGE("15.7", Page2);
// The separator between the problem and its solution.
constexpr RunShift SeparatorShift = Shift15(Px(-5), T(-5), Px(0), Px(0));

const PageRun Page3Runs[] = {
    {455, 10, RunFont::Body, 0xFF0000, "Решение:"},
    {528, 10, RunFont::Body, BlackText, "Перейдём к перспективе."},
    {455, 30, RunFont::Body, BlackText, "Отложив от точки"},
    {0, 30, RunFont::Face1, BlackText, " L"},
    {0, 39, RunFont::Index, BlackText, "1"},
    {0, 30, RunFont::Body, BlackText, " вдоль основания картины"},
    {455, 50, RunFont::Body, BlackText, "расстояние"},
    {0, 50, RunFont::Face1, BlackText, " | L"},
    {0, 59, RunFont::Index, BlackText, "1"},
    {0, 50, RunFont::Face1, BlackText, "  S"},
    {0, 59, RunFont::Index, BlackText, "1"},
    {0, 50, RunFont::Face1, BlackText, "  |"},
    {0, 50, RunFont::Body, BlackText, ", проведём линию связи"},
    {455, 70, RunFont::Body, BlackText, "и найдём на линии горизонта точку схода"},
    {455, 90, RunFont::Body, BlackText, "параллельных прямых предметной плоскости,"},
    {455, 110, RunFont::Body, BlackText, "которые отсекают равные отрезки"},
    {455, 130, RunFont::Body, BlackText, "на прямой"},
    {0, 130, RunFont::Face1, BlackText, " a"},
    {0, 130, RunFont::Body, BlackText, " и на основании картины"},
    {0, 130, RunFont::Face1, BlackText, " k."},
    {469, 150, RunFont::Body, BlackText, "Эту точку называют точкой измерения"},
    {455, 170, RunFont::Body, BlackText, "прямой"},
    {0, 170, RunFont::Face1, BlackText, " a"},
    {0, 170, RunFont::Body, BlackText, " (и параллельных ей прямых)."},
    {469, 190, RunFont::Body, BlackText, "Если"},
    {0, 190, RunFont::Face1, BlackText, " a"},
    {0, 189, RunFont::SymbolOn, BlackText, " ^"},
    {0, 190, RunFont::Face1, BlackText, " k"},
    {0, 190, RunFont::Body, BlackText, " (т. е."},
    {0, 190, RunFont::Face1, BlackText, " L"},
    {0, 190, RunFont::Body, BlackText, " совпадает с"},
    {0, 190, RunFont::Face1, BlackText, " P"},
    {0, 190, RunFont::Body, BlackText, "), то"},
    {455, 210, RunFont::Body, BlackText, "точка измерения совпадает с точкой дальности."},
};
const PageDescription Page3 = {.height = Stepped12Height(19, 19, 20, 19), .colour = BlackText, .lines = {},
                              .flow = Page3Runs, .flowFonts = Fonts15(19, 19), .flowShift = Shift15(Px(0), T(-5), Px(0), Px(0))};
MORLIN_PAGE("15.7", Page3);

}  // namespace

void Text15_7Page1() { PrintPage(Page1); }
void Text15_7Page2() {
    if (!PrintPage(Page2)) return;
    const double x = Sx(435) + SeparatorShift.Pixels();
    Line(ThinPen(4), {x, 0}, {x, Sy(150)});
}
void Text15_7Page3() { PrintPage(Page3); }
