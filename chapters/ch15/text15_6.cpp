// The four text pages of illustration 15.6, segments of given length: the
// statements and solutions of its two problems.
#include "chapters/ch15/ch15_1.h"

namespace {

// The rule between a statement and its solution: ThinPen 4 at design x from
// the top of the window down to y 150, not shifted.
void Rule(double x) { Line(ThinPen(4), {Sx(x), 0}, {Sx(x), Sy(150)}); }

const PageRun Page1Runs[] = {
    {31, 10, RunFont::Body, 0xFF0000, "Задача:"},
    {90, 10, RunFont::Body, BlackText, "Даны перспективы вертикального отрезка"},
    {0, 10, RunFont::Face1, BlackText, " AB"},
    {40, 30, RunFont::Body, BlackText, "и точек"},
    {0, 30, RunFont::Face1, BlackText, " C, D"},
    {0, 30, RunFont::Body, BlackText, ", причём точки"},
    {0, 30, RunFont::Face1, BlackText, " B, C, D"},
    {0, 30, RunFont::Body, BlackText, " лежат"},
    {40, 50, RunFont::Body, BlackText, "в предметной плоскости. Определить длину"},
    {40, 70, RunFont::Body, BlackText, "отрезка"},
    {0, 70, RunFont::Face1, BlackText, " AB,"},
    {0, 70, RunFont::Body, BlackText, " построить вертикальные отрезки"},
    {40, 90, RunFont::Face1, BlackText, "CE = AB"},
    {0, 90, RunFont::Body, BlackText, " и"},
    {0, 90, RunFont::Face1, BlackText, " DF"},
    {0, 90, RunFont::Body, BlackText, " заданной длины."},
};
const PageDescription Page1 = {.height = Stepped12Height(19, 19, 20, 19), .colour = BlackText, .lines = {},
                              .flow = Page1Runs, .flowFonts = Fonts15(19, 20), .flowShift = Shift15(Px(0), T(5), Px(0), T(-20))};
MORLIN_PAGE("15.6", Page1);

const PageRun Page2Runs[] = {
    {455, 10, RunFont::Body, 0xFF0000, "Решение:"},
    {528, 10, RunFont::Body, BlackText, "Проведём  горизонтаьную  прямую"},
    {462, 30, RunFont::Body, BlackText, "произвольного направления через точку"},
    {0, 30, RunFont::Face1, BlackText, " B"},
    {462, 50, RunFont::Body, BlackText, "и отметим точки её пересечения с линией"},
    {462, 70, RunFont::Body, BlackText, "горизонта и основанием картины. Через"},
    {0, 70, RunFont::Face1, BlackText, " A"},
    {462, 90, RunFont::Body, BlackText, "проведём параллельную ей прямую от точки"},
    {462, 110, RunFont::Body, BlackText, "схода до картины (точка 2 лежит на пер-"},
    {462, 130, RunFont::Body, BlackText, "пендикуляре к основанию картины)."},
    {462, 150, RunFont::Body, BlackText, "Отрезок 1-2 даёт натуральную величину рас-"},
    {462, 170, RunFont::Body, BlackText, "стояния между прямыми"},
    {0, 170, RunFont::Face1, BlackText, " AL, BL."},
    {486, 195, RunFont::Body, BlackText, "Для построения перспективы отрезка"},
    {0, 195, RunFont::Face1, BlackText, " CE"},
    {462, 215, RunFont::Body, BlackText, "используем прямые, параллельные линии"},
    {462, 235, RunFont::Body, BlackText, "горизонта."},
    {486, 260, RunFont::Body, BlackText, "Отложим от основания картины верти-"},
    {462, 280, RunFont::Body, BlackText, "кально отрезок  3-4  задагнной длины и про-"},
    {462, 300, RunFont::Body, BlackText, "ведём прямую"},
    {0, 300, RunFont::Face1, BlackText, " 3-D"},
    {0, 300, RunFont::Body, BlackText, " до линии горизонта; через"},
    {462, 320, RunFont::Body, BlackText, "точку схода проведём прямую"},
    {0, 320, RunFont::Face1, BlackText, " N-4,"},
    {0, 320, RunFont::Body, BlackText, " парал-"},
    {462, 340, RunFont::Body, BlackText, "лельную"},
    {0, 340, RunFont::Face1, BlackText, " 3-D"},
    {0, 340, RunFont::Body, BlackText, " и отстоящую от неё на задан-"},
    {462, 360, RunFont::Body, BlackText, "ное расстояние; она и определит"},
    {0, 360, RunFont::Face1, BlackText, " DF."},
};
const PageDescription Page2 = {.height = Stepped12Height(19, 19, 20, 19), .colour = BlackText, .lines = {},
                              .flow = Page2Runs, .flowFonts = Fonts15(19, 20), .flowShift = Shift15(Px(0), T(5), Px(0), Px(0))};
MORLIN_PAGE("15.6", Page2);

const PageRun Page3Runs[] = {
    {31, 10, RunFont::Body, 0xFF0000, "Задача:"},
    {90, 10, RunFont::Body, BlackText, "Построить отрезки горизонтальных прямых"},
    {40, 30, RunFont::Body, BlackText, "заданной длины. Прямая"},
    {0, 30, RunFont::Face1, BlackText, " a"},
    {0, 30, RunFont::Body, BlackText, " перпендикулярна,"},
    {40, 50, RunFont::Body, BlackText, "а прямая"},
    {0, 50, RunFont::Face1, BlackText, " b"},
    {0, 50, RunFont::Body, BlackText, " параллельна картинной плоскости;"},
    {40, 70, RunFont::Body, BlackText, "обе прямаые лежат в предметной плоскости. Глав-"},
    {40, 90, RunFont::Body, BlackText, "ное  расстояни  известно."},
};
const PageDescription Page3 = {.height = Stepped12Height(19, 19, 20, 19), .colour = BlackText, .lines = {},
                              .flow = Page3Runs, .flowFonts = Fonts15(20, 20), .flowShift = Shift15(Px(0), T(-5), Px(0), T(-20))};
MORLIN_PAGE("15.6", Page3);

const PageRun Page4Runs[] = {
    {440, 10, RunFont::Body, 0xFF0000, "Решение:"},
    {514, 10, RunFont::Body, BlackText, "От точки"},
    {0, 10, RunFont::Face1, BlackText, " A"},
    {0, 10, RunFont::Body, BlackText, " вдоль основания  карти-"},
    {445, 30, RunFont::Body, BlackText, "ны отложим отрезок заданной длины; из точки 1"},
    {445, 50, RunFont::Body, BlackText, "проведём прямую"},
    {0, 50, RunFont::Face1, BlackText, " 1-D"},
    {0, 50, RunFont::Body, BlackText, " в точку дальности."},
    {445, 70, RunFont::Body, BlackText, "Треугольник"},
    {0, 70, RunFont::Face1, BlackText, " 1-A-B"},
    {0, 70, RunFont::Body, BlackText, " равнобедренный, так как"},
    {445, 90, RunFont::Body, BlackText, "угол при вершине 1 равен 45"},
    {0, 91, RunFont::Degree, BlackText, nullptr},
    {0, 90, RunFont::Body, BlackText, "."},
    {465, 115, RunFont::Body, BlackText, "Через точку"},
    {0, 115, RunFont::Face1, BlackText, " E"},
    {0, 115, RunFont::Body, BlackText, " проведём произвольную"},
    {445, 135, RunFont::Body, BlackText, "горизонтальную прямую и отметим её точку"},
    {445, 155, RunFont::Body, BlackText, "схода; на основании картины отложим отре-"},
    {445, 175, RunFont::Body, BlackText, "зок 23 заданной длины и проведём прямую"},
    {445, 195, RunFont::Face1, BlackText, "3-L,"},
    {0, 195, RunFont::Body, BlackText, " параллельную прямой"},
    {0, 195, RunFont::Face1, BlackText, " 2-L;"},
    {0, 195, RunFont::Body, BlackText, " она опреде-"},
    {445, 215, RunFont::Body, BlackText, "лит искомый отрезок на прямой"},
    {0, 215, RunFont::Face1, BlackText, " b."},
};
const PageDescription Page4 = {.height = Stepped12Height(19, 19, 20, 19), .colour = BlackText, .lines = {},
                              .flow = Page4Runs, .flowFonts = Fonts15(19, 20), .flowShift = Shift15(Px(0), T(5), Px(0), Px(0))};
MORLIN_PAGE("15.6", Page4);

}  // namespace

void Text15_6Page1() { PrintPage(Page1); }
void Text15_6Page2() {
    if (!PrintPage(Page2)) return;
    Rule(440);
}
void Text15_6Page3() { PrintPage(Page3); }
void Text15_6Page4() {
    if (!PrintPage(Page4)) return;
    Rule(425);
}
