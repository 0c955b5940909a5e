// The eight text pages of illustration 15.2, the perspective of a line.
#include "chapters/ch15/ch15_1.h"

namespace {

// clang-format off
const RunLine Page1Runs[] = {
    {415, 20, BlackText, {{RunFont::Body, "Проецирующие лучи, проходящие через точку"},
                          {RunFont::Face1, " S", LineColour, -1}, {RunFont::Body, " и"}}},
    {390, 40, BlackText, {{RunFont::Body, "прямую"}, {RunFont::Face1, " AB,", LineColour, -1},
                          {RunFont::Body, " образуют лучевую плоскость"}, {RunFont::Body, ",  которая"}}},
    {390, 60, BlackText, {{RunFont::Body, "пересекает картину по прямой"}, {RunFont::Face1, " A'B'", LineColour, -1},
                          {RunFont::Body, " — перспек-"}}},
    {390, 80, BlackText, {{RunFont::Body, "тиве прямой"}, {RunFont::Face1, " AB.", LineColour, -1},
                          {RunFont::Body, " Перспектива"}}},
    {390, 99, BlackText, {{RunFont::Face1, "A'B'"}, {RunFont::Body, " прямой", LineColour, 1}, {RunFont::Face1, " AB"},
                          {RunFont::Body, " обратима, если её дополнить", LineColour, 1}}},
    {390, 120, BlackText, {{RunFont::Body, "вторичной проекцией"}, {RunFont::Face1, " A'", LineColour, -1},
                           {RunFont::Index, "1", LineColour, 10}, {RunFont::Face1, "B'", LineColour, -1},
                           {RunFont::Index, "1", LineColour, 10}, {RunFont::Body, ", главной точкой и"}}},
    {390, 140, BlackText, {{RunFont::Body, "точкой дальности"}, {RunFont::Face1, " (DP = SP).", LineColour, -1}}},
};
// clang-format on
const PageDescription Page1 = {
    .height = Stepped12Height(20, 19, 20, 19),
    .colour = BlackText,
    .lines = {},
    .flow = Page1Runs,
    .flowFonts = Fonts15(21, 25),
    .flowShift = Bands12(InPixels(-25), TimesScaleX(-5), InPixels(0), TimesScaleX(-20)).Truncated()};
MORLIN_PAGE("15.2", Page1);

// clang-format off
const RunLine Page2Runs[] = {
    {415, 160, BlackText, {{RunFont::Body, "Характерные точки прямой:"}, {RunFont::Face2, " L"}, {RunFont::Body, " ("},
                           {RunFont::Face2, "L', L'"}, {RunFont::Index, "1", LineColour, 10},
                           {RunFont::Body, ") – несоб-"}}},
    {390, 180, BlackText, {{RunFont::Body, "ственная точка прямой (её вторичная проекция"}}},
    {390, 200, BlackText, {{RunFont::Body, "лежит на горизонте);"}, {RunFont::Face2, " N"}, {RunFont::Body, " ("},
                           {RunFont::Face2, "N', N'"}, {RunFont::Index, "1", LineColour, 10},
                           {RunFont::Body, ") – начало"}}},
    {390, 220, BlackText, {{RunFont::Body, "прямой (точка её встречи с картиной)."}}},
};
// clang-format on
const PageDescription Page2 = {
    .height = Stepped12Height(19, 19, 20, 19),
    .colour = BlackText,
    .lines = {},
    .flow = Page2Runs,
    .flowFonts = Fonts15(21, 25),
    .flowShift = Bands12(InPixels(5), TimesScaleX(-10), InPixels(0), TimesScaleX(-20)).Truncated()};
MORLIN_PAGE("15.2", Page2);

// The two kinds of line by the place of L': written out on page 3 below
// scene 1, and again (with the words of page 4) beside scene 2.
// clang-format off
const RunLine Page3Runs[] = {
    {50, 435, BlackText, {{RunFont::Body, "Если перспектива несобственной точка прямой,"}}},
    {20, 454, BlackText, {{RunFont::Face2, "L',"}, {RunFont::Body, " лежит выше горизонта"}, {RunFont::Face2, " h"},
                          {RunFont::Body, ", то прямую называют"}}},
    {20, 473, BlackText, {{RunFont::Body, "восходящей."}}},
    {50, 492, BlackText, {{RunFont::Body, "Если перспектива несобственной точка прямой,"}}},
    {20, 511, BlackText, {{RunFont::Face2, "L',"}, {RunFont::Body, " лежит ниже горизонта"}, {RunFont::Face2, " h"},
                          {RunFont::Body, ", то прямую называют"}}},
    {20, 530, BlackText, {{RunFont::Body, "нисходящей."}}},
};
// clang-format on
const PageDescription Page3 = {.height = Stepped12Height(19, 19, 20, 19),
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page3Runs,
                               .flowFonts = Fonts15(21, 25),
                               .flowShift = Bands12(InPixels(0), TimesScaleX(8), InPixels(0), InPixels(0)).Truncated()};
MORLIN_PAGE("15.2", Page3);

// clang-format off
const RunLine Page4Runs[] = {
    {415, 20, BlackText, {{RunFont::Body, "Если перспектива несобственной точки прямой,"}}},
    {385, 40, BlackText, {{RunFont::Face2, "L',"}, {RunFont::Body, " лежит выше горизонта"}, {RunFont::Face2, " h"},
                          {RunFont::Body, ", то прямую называют"}}},
    {385, 60, BlackText, {{RunFont::Body, "восходящей."}}},
    {415, 80, BlackText, {{RunFont::Body, "Если перспектива несобственной точка прямой,"}}},
    {385, 100, BlackText, {{RunFont::Face2, "L',"}, {RunFont::Body, " лежит ниже горизонта"}, {RunFont::Face2, " h"},
                           {RunFont::Body, ", то прямую называют"}}},
    {385, 120, BlackText, {{RunFont::Body, "нисходящей."}}},
    {415, 140, BlackText, {{RunFont::Body, "Точка"}, {RunFont::Face2, " M'"},
                           {RunFont::Body, ", в которой вторичная проекция"}}},
    {385, 160, BlackText, {{RunFont::Body, "прямой пересекает перспективу, отвечает точке"}}},
    {385, 180, BlackText, {{RunFont::Body, "встречи прямой с предметной плоскостью"}, {RunFont::Body, " П"},
                           {RunFont::Index, "1", LineColour, 10}, {RunFont::Body, "."}}},
};
// clang-format on
const PageDescription Page4 = {
    .height = Stepped12Height(19, 19, 20, 19),
    .colour = BlackText,
    .lines = {},
    .flow = Page4Runs,
    .flowFonts = Fonts15(21, 25),
    .flowShift = Bands12(InPixels(10), TimesScaleX(8), InPixels(0), TimesScaleX(5)).Truncated()};
MORLIN_PAGE("15.2", Page4);

// clang-format off
const RunLine Page5Runs[] = {
    {415, 200, BlackText, {{RunFont::Body, "Если перспектива несобственной точки прямой,"}}},
    {385, 220, BlackText, {{RunFont::Face2, "L',"}, {RunFont::Body, " лежит на горизонте"}, {RunFont::Face2, " h"},
                           {RunFont::Body, ", то прямая"}, {RunFont::Face2, " AB"}, {RunFont::Body, " горизон-"}}},
    {385, 240, BlackText, {{RunFont::Body, "тальна (параллельна плоскости П"}, {RunFont::Index, "1", LineColour, 10},
                           {RunFont::Body, ")."}}},
};
// clang-format on
const PageDescription Page5 = {
    .height = Stepped12Height(19, 19, 20, 19),
    .colour = BlackText,
    .lines = {},
    .flow = Page5Runs,
    .flowFonts = Fonts15(21, 25),
    .flowShift = Bands12(InPixels(5), TimesScaleX(5), InPixels(0), TimesScaleX(5)).Truncated()};
MORLIN_PAGE("15.2", Page5);

// clang-format off
const RunLine Page6Runs[] = {
    {415, 260, BlackText, {{RunFont::Body, "Если прямая перпендикулярна плоскости картины,"}}},
    {385, 280, BlackText, {{RunFont::Body, "то она параллельна плоскости П"}, {RunFont::Index, "1", LineColour, 10},
                           {RunFont::Body, ";"}}},
    {385, 300, BlackText, {{RunFont::Body, "перспектива её несобственной точки лежит на"}}},
    {385, 320, BlackText, {{RunFont::Body, "горизонте и совпадает с главной точкой"}}},
    {385, 340, BlackText, {{RunFont::Body, "картины"}, {RunFont::Face2, " P."}}},
};
// clang-format on
const PageDescription Page6 = {
    .height = Stepped12Height(19, 19, 20, 19),
    .colour = BlackText,
    .lines = {},
    .flow = Page6Runs,
    .flowFonts = Fonts15(21, 25),
    .flowShift = Bands12(InPixels(5), TimesScaleX(5), InPixels(0), TimesScaleX(5)).Truncated()};
MORLIN_PAGE("15.2", Page6);

// clang-format off
const RunLine Page7Runs[] = {
    {455, 20, BlackText, {{RunFont::Body, "Если отрезок параллелен плоскости картины,"}}},
    {425, 40, BlackText, {{RunFont::Body, "то его вторичная проекция параллельна осно-"}}},
    {425, 60, BlackText, {{RunFont::Body, "ванию картины"}, {RunFont::Face2, " k"},
                          {RunFont::Body, " и линии горизонта"}, {RunFont::Face2, " h."}}},
    {455, 80, BlackText, {{RunFont::Body, "Если же отрезок перпендикулярен предметной"}}},
    {425, 100, BlackText, {{RunFont::Body, "плоскости, его вторичная проекция – точка."}}},
};
// clang-format on
const PageDescription Page7 = {
    .height = Stepped12Height(19, 19, 20, 19),
    .colour = BlackText,
    .lines = {},
    .flow = Page7Runs,
    .flowFonts = Fonts15(21, 25),
    .flowShift = Bands12(InPixels(5), TimesScaleX(5), InPixels(0), TimesScaleX(5)).Truncated()};
MORLIN_PAGE("15.2", Page7);

const RunLine Page8Runs[] = {
    {455, 120, BlackText, {{RunFont::Body, "Заметим,  что если  отрезок  параллелен  кар-"}}},
    {424, 140, BlackText, {{RunFont::Body, "тине, то при центральном проецировании"}}},
    {425, 160, BlackText, {{RunFont::Body, "отношение его частей сохраняется, что видно"}}},
    {425, 180, BlackText, {{RunFont::Body, "из подобия треугольников на рисунке."}}},
};
const PageDescription Page8 = {
    .height = Stepped12Height(19, 19, 20, 19),
    .colour = BlackText,
    .lines = {},
    .flow = Page8Runs,
    .flowFonts = Fonts15(21, 25),
    .flowShift = Bands12(InPixels(5), TimesScaleX(5), InPixels(0), TimesScaleX(5)).Truncated()};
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
