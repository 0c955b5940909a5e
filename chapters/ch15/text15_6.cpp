// The four text pages of illustration 15.6, segments of given length: the
// statements and solutions of its two problems.
#include "chapters/ch15/ch15_1.h"

namespace {

// clang-format off
const RunLine Page1Runs[] = {
    {31, 10, BlackText, {{RunFont::Body, "Задача:", BlueText}, {RunFont::Body, "  Даны перспективы вертикального отрезка"}, {RunFont::Face1, " AB"}}},
    {40, 30, BlackText, {{RunFont::Body, "и точек"}, {RunFont::Face1, " C, D"}, {RunFont::Body, ", причём точки"},
                         {RunFont::Face1, " B, C, D"}, {RunFont::Body, " лежат"}}},
    {40, 50, BlackText, {{RunFont::Body, "в предметной плоскости. Определить длину"}}},
    {40, 70, BlackText, {{RunFont::Body, "отрезка"}, {RunFont::Face1, " AB,"},
                         {RunFont::Body, " построить вертикальные отрезки"}}},
    {40, 90, BlackText, {{RunFont::Face1, "CE = AB"}, {RunFont::Body, " и"}, {RunFont::Face1, " DF"},
                         {RunFont::Body, " заданной длины."}}},
};
// clang-format on
const PageDescription Page1 = {
    .height = Stepped12Height(19, 19, 20, 19),
    .colour = BlackText,
    .lines = {},
    .flow = Page1Runs,
    .flowFonts = Fonts15(19, 20),
    .flowShift = Bands12(InPixels(0), TimesScaleX(5), InPixels(0), TimesScaleX(-20)).Truncated()};
MORLIN_PAGE("15.6", Page1);

// clang-format off
const RunLine Page2Runs[] = {
    {455, 10, BlackText, {{RunFont::Body, "Решение:", BlueText}, {RunFont::Body, "  Проведём  горизонтальную  прямую"}}},
    {462, 30, BlackText, {{RunFont::Body, "произвольного направления через точку"}, {RunFont::Face1, " B"}}},
    {462, 50, BlackText, {{RunFont::Body, "и отметим точки её пересечения с линией"}}},
    {462, 70, BlackText, {{RunFont::Body, "горизонта и основанием картины. Через"}, {RunFont::Face1, " A"}}},
    {462, 90, BlackText, {{RunFont::Body, "проведём параллельную ей прямую от точки"}}},
    {462, 110, BlackText, {{RunFont::Body, "схода до картины (точка 2 лежит на пер-"}}},
    {462, 130, BlackText, {{RunFont::Body, "пендикуляре к основанию картины)."}}},
    {462, 150, BlackText, {{RunFont::Body, "Отрезок 1-2 даёт натуральную величину рас-"}}},
    {462, 170, BlackText, {{RunFont::Body, "стояния между прямыми"}, {RunFont::Face1, " AL, BL."}}},
    {486, 195, BlackText, {{RunFont::Body, "Для построения перспективы отрезка"}, {RunFont::Face1, " CE"}}},
    {462, 215, BlackText, {{RunFont::Body, "используем прямые, параллельные линии"}}},
    {462, 235, BlackText, {{RunFont::Body, "горизонта."}}},
    {486, 260, BlackText, {{RunFont::Body, "Отложим от основания картины верти-"}}},
    {462, 280, BlackText, {{RunFont::Body, "кально отрезок  3-4  заданной длины и про-"}}},
    {462, 300, BlackText, {{RunFont::Body, "ведём прямую"}, {RunFont::Face1, " 3-D"},
                           {RunFont::Body, " до линии горизонта; через"}}},
    {462, 320, BlackText, {{RunFont::Body, "точку схода проведём прямую"}, {RunFont::Face1, " N-4,"},
                           {RunFont::Body, " парал-"}}},
    {462, 340, BlackText, {{RunFont::Body, "лельную"}, {RunFont::Face1, " 3-D"},
                           {RunFont::Body, " и отстоящую от неё на задан-"}}},
    {462, 360, BlackText, {{RunFont::Body, "ное расстояние; она и определит"}, {RunFont::Face1, " DF."}}},
};
// clang-format on
const PageDescription Page2 = {.height = Stepped12Height(19, 19, 20, 19),
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page2Runs,
                               .flowFonts = Fonts15(19, 20),
                               .flowShift = Bands12(InPixels(0), TimesScaleX(5), InPixels(0), InPixels(0)).Truncated()};
MORLIN_PAGE("15.6", Page2);

// clang-format off
const RunLine Page3Runs[] = {
    {31, 10, BlackText, {{RunFont::Body, "Задача:", BlueText}, {RunFont::Body, "  Построить отрезки горизонтальных прямых"}}},
    {40, 30, BlackText, {{RunFont::Body, "заданной длины. Прямая"}, {RunFont::Face1, " a"},
                         {RunFont::Body, " перпендикулярна,"}}},
    {40, 50, BlackText, {{RunFont::Body, "а прямая"}, {RunFont::Face1, " b"},
                         {RunFont::Body, " параллельна картинной плоскости;"}}},
    {40, 70, BlackText, {{RunFont::Body, "обе прямые лежат в предметной плоскости. Глав-"}}},
    {40, 90, BlackText, {{RunFont::Body, "ное  расстояние  известно."}}},
};
// clang-format on
const PageDescription Page3 = {
    .height = Stepped12Height(19, 19, 20, 19),
    .colour = BlackText,
    .lines = {},
    .flow = Page3Runs,
    .flowFonts = Fonts15(20, 20),
    .flowShift = Bands12(InPixels(0), TimesScaleX(-5), InPixels(0), TimesScaleX(-20)).Truncated()};
MORLIN_PAGE("15.6", Page3);

// clang-format off
const RunLine Page4Runs[] = {
    {440, 10, BlackText, {{RunFont::Body, "Решение:", BlueText}, {RunFont::Body, "  От точки"}, {RunFont::Face1, " A"},
                          {RunFont::Body, " вдоль основания  карти-"}}},
    {445, 30, BlackText, {{RunFont::Body, "ны отложим отрезок заданной длины; из точки 1"}}},
    {445, 50, BlackText, {{RunFont::Body, "проведём прямую"}, {RunFont::Face1, " 1-D"},
                          {RunFont::Body, " в точку дальности."}}},
    {445, 70, BlackText, {{RunFont::Body, "Треугольник"}, {RunFont::Face1, " 1-A-B"},
                          {RunFont::Body, " равнобедренный, так как"}}},
    {445, 90, BlackText, {{RunFont::Body, "угол при вершине 1 равен 45"}, {RunFont::Degree, nullptr, LineColour, 1},
                          {RunFont::Body, "."}}},
    {465, 115, BlackText, {{RunFont::Body, "Через точку"}, {RunFont::Face1, " E"},
                           {RunFont::Body, " проведём произвольную"}}},
    {445, 135, BlackText, {{RunFont::Body, "горизонтальную прямую и отметим её точку"}}},
    {445, 155, BlackText, {{RunFont::Body, "схода; на основании картины отложим отре-"}}},
    {445, 175, BlackText, {{RunFont::Body, "зок 23 заданной длины и проведём прямую"}}},
    {445, 195, BlackText, {{RunFont::Face1, "3-L,"}, {RunFont::Body, " параллельную прямой"}, {RunFont::Face1, " 2-L;"},
                           {RunFont::Body, " она опреде-"}}},
    {445, 215, BlackText, {{RunFont::Body, "лит искомый отрезок на прямой"}, {RunFont::Face1, " b."}}},
};
// clang-format on
const PageDescription Page4 = {.height = Stepped12Height(19, 19, 20, 19),
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page4Runs,
                               .flowFonts = Fonts15(19, 20),
                               .flowShift = Bands12(InPixels(0), TimesScaleX(5), InPixels(0), InPixels(0)).Truncated()};
MORLIN_PAGE("15.6", Page4);

}  // namespace

void Text15_6Page1() { PrintPage(Page1); }
void Text15_6Page2() {
    if (!PrintPage(Page2)) return;
    PageRule(440, 0, 440, 150);
}
void Text15_6Page3() { PrintPage(Page3); }
void Text15_6Page4() {
    if (!PrintPage(Page4)) return;
    PageRule(425, 0, 425, 150);
}
