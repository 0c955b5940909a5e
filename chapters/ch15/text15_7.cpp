// The three text pages of illustration 15.7, the measuring point of a line:
// the problem, its solution in plan and its solution in the perspective.
#include "chapters/ch15/ch15_1.h"

namespace {

// clang-format off
const RunLine Page1Runs[] = {
    {31, 10, BlackText, {{RunFont::Body, "Задача:", BlueText}, {RunFont::Body, "  Прямая"}, {RunFont::Face1, " a"},
                         {RunFont::Body, " лежит  в  предметной  плоскости и"}}},
    {40, 30, BlackText, {{RunFont::Body, "наклонена к картинной плоскости под углом"},
                         {RunFont::SymbolOn, " a.", LineColour, -1}}},
    {60, 50, BlackText, {{RunFont::Body, "Требуется отложить вдоль прямой"}, {RunFont::Face1, " a"},
                         {RunFont::Body, " от основания"}}},
    {40, 70, BlackText, {{RunFont::Body, "картины отрезок длиной"}, {RunFont::Face1, " n"},
                         {RunFont::Body, ", а от точки"}, {RunFont::Face1, " B"}, {RunFont::Body, " –"}}},
    {40, 90, BlackText, {{RunFont::Body, "отрезок"}, {RunFont::Face1, " m"}, {RunFont::Body, "; главное расстояние и"},
                         {RunFont::Face1, " P"}, {RunFont::Body, " известны."}}},
};
// clang-format on
const PageDescription Page1 = {
    .height = Stepped12Height(19, 20, 20, 19),
    .colour = BlackText,
    .lines = {},
    .flow = Page1Runs,
    .flowFonts = Fonts15(20, 20),
    .flowShift = Bands12(InPixels(-10), TimesScaleX(-12), InPixels(0), TimesScaleX(-20)).Truncated()};
MORLIN_PAGE("15.7", Page1);

// clang-format off
const RunLine Page2Runs[] = {
    {448, 10, BlackText, {{RunFont::Body, "Решение:", BlueText}, {RunFont::Body, "  Прямая"}, {RunFont::Face1, " a"},
                          {RunFont::Body, " совпадает с предметным"}}},
    {455, 30, BlackText, {{RunFont::Body, "следом проецирующей плоскости"}, {RunFont::SymbolOn, " S", LineColour, -1},
                          {RunFont::Body, ", а  перс-"}}},
    {455, 50, BlackText, {{RunFont::Body, "пектива прямой совпадает с картинным"}}},
    {455, 70, BlackText, {{RunFont::Body, "следом"}, {RunFont::SymbolOn, " S", LineColour, -1},
                          {RunFont::Body, " и со своей вторичной проекцией."}}},
    {455, 90, BlackText, {{RunFont::Body, "Задачу решаем на плане:"}}},
    {448, 110, BlueText, {{RunFont::Body, "1)"}}},
    {470, 110, BlackText, {{RunFont::Body, "от точки"}, {RunFont::Face1, " A"},
                           {RunFont::Body, " вдоль основания картины"}}},
    {470, 130, BlackText, {{RunFont::Body, "отложим отрезок длиной"}, {RunFont::Face1, " n"},
                           {RunFont::Body, " и такой же"}}},
    {470, 150, BlackText, {{RunFont::Body, "отрезок вдоль прямой"}, {RunFont::Face1, " a"},
                           {RunFont::Body, "; получим направ-"}}},
    {470, 170, BlackText, {{RunFont::Body, "ление 1-2, по которому строим заданные"}}},
    {470, 190, BlackText, {{RunFont::Body, "отрезки вдоль прямой;"}}},
    {448, 210, BlueText, {{RunFont::Body, "2)"}}},
    {470, 210, BlackText, {{RunFont::Body, "найдём основание точки схода таких"}}},
    {470, 230, BlackText, {{RunFont::Body, "параллельных прямых (точку"}, {RunFont::Face1, " N"},
                           {RunFont::Index, "1", LineColour, 10}, {RunFont::Body, ")."}}},
};
// clang-format on
const PageDescription Page2 = {
    .height = Stepped12Height(19, 20, 20, 19),
    .colour = BlackText,
    .lines = {},
    .flow = Page2Runs,
    .flowFonts = Fonts15(19, 21),
    .flowShift = Bands12(InPixels(10), TimesScaleX(-7), InPixels(0), InPixels(0)).Truncated()};
MORLIN_PAGE("15.7", Page2);
// The separator between the problem and its solution.
constexpr Banded SeparatorShift = Bands12(InPixels(-5), TimesScaleX(-5), InPixels(0), InPixels(0)).Truncated();

// clang-format off
const RunLine Page3Runs[] = {
    {455, 10, BlackText, {{RunFont::Body, "Решение:", BlueText}, {RunFont::Body, "  Перейдём к перспективе."}}},
    {455, 30, BlackText, {{RunFont::Body, "Отложив от точки"}, {RunFont::Face1, " L"},
                          {RunFont::Index, "1", LineColour, 9}, {RunFont::Body, " вдоль основания картины"}}},
    {455, 50, BlackText, {{RunFont::Body, "расстояние"}, {RunFont::Face1, " | L"}, {RunFont::Index, "1", LineColour, 9},
                          {RunFont::Face1, "  S"}, {RunFont::Index, "1", LineColour, 9}, {RunFont::Face1, "  |"},
                          {RunFont::Body, ", проведём линию связи"}}},
    {455, 70, BlackText, {{RunFont::Body, "и найдём на линии горизонта точку схода"}}},
    {455, 90, BlackText, {{RunFont::Body, "параллельных прямых предметной плоскости,"}}},
    {455, 110, BlackText, {{RunFont::Body, "которые отсекают равные отрезки"}}},
    {455, 130, BlackText, {{RunFont::Body, "на прямой"}, {RunFont::Face1, " a"},
                           {RunFont::Body, " и на основании картины"}, {RunFont::Face1, " k."}}},
    {469, 150, BlackText, {{RunFont::Body, "Эту точку называют точкой измерения"}}},
    {455, 170, BlackText, {{RunFont::Body, "прямой"}, {RunFont::Face1, " a"},
                           {RunFont::Body, " (и параллельных ей прямых)."}}},
    {469, 190, BlackText, {{RunFont::Body, "Если"}, {RunFont::Face1, " a"}, {RunFont::SymbolOn, " ^", LineColour, -1},
                           {RunFont::Face1, " k"}, {RunFont::Body, " (т. е."}, {RunFont::Face1, " L"},
                           {RunFont::Body, " совпадает с"}, {RunFont::Face1, " P"}, {RunFont::Body, "), то"}}},
    {455, 210, BlackText, {{RunFont::Body, "точка измерения совпадает с точкой дальности."}}},
};
// clang-format on
const PageDescription Page3 = {
    .height = Stepped12Height(19, 19, 20, 19),
    .colour = BlackText,
    .lines = {},
    .flow = Page3Runs,
    .flowFonts = Fonts15(19, 19),
    .flowShift = Bands12(InPixels(0), TimesScaleX(-5), InPixels(0), InPixels(0)).Truncated()};
MORLIN_PAGE("15.7", Page3);

}  // namespace

void Text15_7Page1() { PrintPage(Page1); }
void Text15_7Page2() {
    if (!PrintPage(Page2)) return;
    Select(ThinPen(DarkBlue));
    ShiftedPageRule(435, SeparatorShift.Pixels(), 150);
}
void Text15_7Page3() { PrintPage(Page3); }
