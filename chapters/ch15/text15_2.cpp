// The eight text pages of illustration 15.2, the perspective of a line.
#include "chapters/ch15/ch15_1.h"

namespace {

const PageRun Page1Runs[] = {
    {415, 20, RunFont::Body, BlackText, "Проецирующие лучи, проходящие через точку"},
    {0, 19, RunFont::Face1, BlackText, " S"},
    {0, 20, RunFont::Body, BlackText, " и"},
    {390, 40, RunFont::Body, BlackText, "прямую"},
    {0, 39, RunFont::Face1, BlackText, " AB,"},
    {0, 40, RunFont::Body, BlackText, " образуют лучевую плоскость"},
    {0, 40, RunFont::Body, BlackText, ",  которая"},
    {390, 60, RunFont::Body, BlackText, "пересекает картину по прямой"},
    {0, 59, RunFont::Face1, BlackText, " A'B'"},
    {0, 60, RunFont::Body, BlackText, " — перспек-"},
    {390, 80, RunFont::Body, BlackText, "тиве прямой"},
    {0, 79, RunFont::Face1, BlackText, " AB."},
    {0, 80, RunFont::Body, BlackText, " Перспектива"},
    {390, 99, RunFont::Face1, BlackText, "A'B'"},
    {0, 100, RunFont::Body, BlackText, " прямой"},
    {0, 99, RunFont::Face1, BlackText, " AB"},
    {0, 100, RunFont::Body, BlackText, " обратима, если её дополнить"},
    {390, 120, RunFont::Body, BlackText, "вторичной проекцией"},
    {0, 119, RunFont::Face1, BlackText, " A'"},
    {0, 130, RunFont::Index, BlackText, "1"},
    {0, 119, RunFont::Face1, BlackText, "B'"},
    {0, 130, RunFont::Index, BlackText, "1"},
    {0, 120, RunFont::Body, BlackText, ", главной точкой и"},
    {390, 140, RunFont::Body, BlackText, "точкой дальности"},
    {0, 139, RunFont::Face1, BlackText, " (DP = SP)."},
};
const PageDescription Page1 = {.height = Stepped12Height(20, 19, 20, 19), .colour = BlackText, .lines = {},
                              .flow = Page1Runs, .flowFonts = Fonts15(21, 25), .flowShift = Shift15(Px(-25), T(-5), Px(0), T(-20))};
MORLIN_PAGE("15.2", Page1);

const PageRun Page2Runs[] = {
    {415, 160, RunFont::Body, BlackText, "Характерные точки прямой:"},
    {0, 160, RunFont::Face2, BlackText, " L"},
    {0, 160, RunFont::Body, BlackText, " ("},
    {0, 160, RunFont::Face2, BlackText, "L', L'"},
    {0, 170, RunFont::Index, BlackText, "1"},
    {0, 160, RunFont::Body, BlackText, ") – несоб-"},
    {390, 180, RunFont::Body, BlackText, "ственная точка прямой (её вторичная проекция"},
    {390, 200, RunFont::Body, BlackText, "лежит на горизонте);"},
    {0, 200, RunFont::Face2, BlackText, " N"},
    {0, 200, RunFont::Body, BlackText, " ("},
    {0, 200, RunFont::Face2, BlackText, "N', N'"},
    {0, 210, RunFont::Index, BlackText, "1"},
    {0, 200, RunFont::Body, BlackText, ") – начало"},
    {390, 220, RunFont::Body, BlackText, "прямой (точка её встречи с картиной)."},
};
const PageDescription Page2 = {.height = Stepped12Height(19, 19, 20, 19), .colour = BlackText, .lines = {},
                              .flow = Page2Runs, .flowFonts = Fonts15(21, 25), .flowShift = Shift15(Px(5), T(-10), Px(0), T(-20))};
MORLIN_PAGE("15.2", Page2);

// The two kinds of line by the place of L': written out on page 3 below
// scene 1, and again (with the words of page 4) beside scene 2.
const PageRun Page3Runs[] = {
    {50, 435, RunFont::Body, BlackText, "Если перспектива несобственной точка прямой,"},
    {20, 454, RunFont::Face2, BlackText, "L',"},
    {0, 454, RunFont::Body, BlackText, " лежит выше горизонта"},
    {0, 454, RunFont::Face2, BlackText, " h"},
    {0, 454, RunFont::Body, BlackText, ", то прямую называют"},
    {20, 473, RunFont::Body, BlackText, "восходящей."},
    {50, 492, RunFont::Body, BlackText, "Если перспектива несобственной точка прямой,"},
    {20, 511, RunFont::Face2, BlackText, "L',"},
    {0, 511, RunFont::Body, BlackText, " лежит ниже горизонта"},
    {0, 511, RunFont::Face2, BlackText, " h"},
    {0, 511, RunFont::Body, BlackText, ", то прямую называют"},
    {20, 530, RunFont::Body, BlackText, "нисходящей."},
};
const PageDescription Page3 = {.height = Stepped12Height(19, 19, 20, 19), .colour = BlackText, .lines = {},
                              .flow = Page3Runs, .flowFonts = Fonts15(21, 25), .flowShift = Shift15(Px(0), T(8), Px(0), Px(0))};
MORLIN_PAGE("15.2", Page3);

const PageRun Page4Runs[] = {
    {415, 20, RunFont::Body, BlackText, "Если перспектива несобственной точки прямой,"},
    {385, 40, RunFont::Face2, BlackText, "L',"},
    {0, 40, RunFont::Body, BlackText, " лежит выше горизонта"},
    {0, 40, RunFont::Face2, BlackText, " h"},
    {0, 40, RunFont::Body, BlackText, ", то прямую называют"},
    {385, 60, RunFont::Body, BlackText, "восходящей."},
    {415, 80, RunFont::Body, BlackText, "Если перспектива несобственной точка прямой,"},
    {385, 100, RunFont::Face2, BlackText, "L',"},
    {0, 100, RunFont::Body, BlackText, " лежит ниже горизонта"},
    {0, 100, RunFont::Face2, BlackText, " h"},
    {0, 100, RunFont::Body, BlackText, ", то прямую называют"},
    {385, 120, RunFont::Body, BlackText, "нисходящей."},
    {415, 140, RunFont::Body, BlackText, "Точка"},
    {0, 140, RunFont::Face2, BlackText, " M'"},
    {0, 140, RunFont::Body, BlackText, ", в которой вторичная проекция"},
    {385, 160, RunFont::Body, BlackText, "прямой пересекает перспективу, отвечает точке"},
    {385, 180, RunFont::Body, BlackText, "встречи прямой с предметной плоскостью"},
    {0, 180, RunFont::Body, BlackText, " П"},
    {0, 190, RunFont::Index, BlackText, "1"},
    {0, 180, RunFont::Body, BlackText, "  ."},
};
const PageDescription Page4 = {.height = Stepped12Height(19, 19, 20, 19), .colour = BlackText, .lines = {},
                              .flow = Page4Runs, .flowFonts = Fonts15(21, 25), .flowShift = Shift15(Px(10), T(8), Px(0), T(5))};
MORLIN_PAGE("15.2", Page4);

const PageRun Page5Runs[] = {
    {415, 200, RunFont::Body, BlackText, "Если перспектива несобственной точки прямой,"},
    {385, 220, RunFont::Face2, BlackText, "L',"},
    {0, 220, RunFont::Body, BlackText, " лежит на горизонте"},
    {0, 220, RunFont::Face2, BlackText, " h"},
    {0, 220, RunFont::Body, BlackText, ", то прямая"},
    {0, 220, RunFont::Face2, BlackText, " AB"},
    {0, 220, RunFont::Body, BlackText, " горизон-"},
    {385, 240, RunFont::Body, BlackText, "тальна (параллельна плоскости П"},
    {0, 250, RunFont::Index, BlackText, "1"},
    {0, 240, RunFont::Body, BlackText, ")."},
};
const PageDescription Page5 = {.height = Stepped12Height(19, 19, 20, 19), .colour = BlackText, .lines = {},
                              .flow = Page5Runs, .flowFonts = Fonts15(21, 25), .flowShift = Shift15(Px(5), T(5), Px(0), T(5))};
MORLIN_PAGE("15.2", Page5);

const PageRun Page6Runs[] = {
    {415, 260, RunFont::Body, BlackText, "Если прямая перпендикулярна плоскости картины,"},
    {385, 280, RunFont::Body, BlackText, "то она параллельна плоскости П"},
    {0, 290, RunFont::Index, BlackText, "1"},
    {0, 280, RunFont::Body, BlackText, ";"},
    {385, 300, RunFont::Body, BlackText, "перспектива её несобственной точки лежит на"},
    {385, 320, RunFont::Body, BlackText, "горизонте и совпадает с главной точкой"},
    {385, 340, RunFont::Body, BlackText, "картины"},
    {0, 340, RunFont::Face2, BlackText, " P."},
};
const PageDescription Page6 = {.height = Stepped12Height(19, 19, 20, 19), .colour = BlackText, .lines = {},
                              .flow = Page6Runs, .flowFonts = Fonts15(21, 25), .flowShift = Shift15(Px(5), T(5), Px(0), T(5))};
MORLIN_PAGE("15.2", Page6);

const PageRun Page7Runs[] = {
    {455, 20, RunFont::Body, BlackText, "Если отрезок параллелен плоскости картины,"},
    {425, 40, RunFont::Body, BlackText, "то его вторичная проекция параллельна осно-"},
    {425, 60, RunFont::Body, BlackText, "ванию картины"},
    {0, 60, RunFont::Face2, BlackText, " k"},
    {0, 60, RunFont::Body, BlackText, " и линии горизонта"},
    {0, 60, RunFont::Face2, BlackText, " h."},
    {455, 80, RunFont::Body, BlackText, "Если же отрезок перпендикулярен предметной"},
    {425, 100, RunFont::Body, BlackText, "плоскости, его вторичная проекция – точка."},
};
const PageDescription Page7 = {.height = Stepped12Height(19, 19, 20, 19), .colour = BlackText, .lines = {},
                              .flow = Page7Runs, .flowFonts = Fonts15(21, 25), .flowShift = Shift15(Px(5), T(5), Px(0), T(5))};
MORLIN_PAGE("15.2", Page7);

const PageRun Page8Runs[] = {
    {455, 120, RunFont::Body, BlackText, "Заметим,  что если  отрезок  параллелен  кар-"},
    {424, 140, RunFont::Body, BlackText, "тине, то при центральном проецировании"},
    {425, 160, RunFont::Body, BlackText, "отношение его частей сохраняется, что видно"},
    {425, 180, RunFont::Body, BlackText, "из подобия треугольников на рисунке."},
};
const PageDescription Page8 = {.height = Stepped12Height(19, 19, 20, 19), .colour = BlackText, .lines = {},
                              .flow = Page8Runs, .flowFonts = Fonts15(21, 25), .flowShift = Shift15(Px(5), T(5), Px(0), T(5))};
MORLIN_PAGE("15.2", Page8);

}  // namespace

void Text15_2Page1() { PrintPage(Page1); }
void Text15_2Page2() { PrintPage(Page2); }
void Text15_2Page3() { PrintPage(Page3); }
void Text15_2Page4() { PrintPage(Page4); }
void Text15_2Page5() { PrintPage(Page5); }
void Text15_2Page6() { PrintPage(Page6); }
void Text15_2Page7() { PrintPage(Page7); }
void Text15_2Page8() { PrintPage(Page8); }
