// The four text pages of illustration 15.11: the task and the construction
// in the bare frame, the problem on the two-view drawing and its solution
// in three numbered steps.
#include "chapters/ch15/ch15_10.h"

namespace {

// clang-format off
const RunLine Page1Runs[] = {
    {50, 10, BlackText, {{RunFont::Body, "Даны вторичные проекции "}, {RunFont::Face1, " A'"},
                         {RunFont::Index, "1", LineColour, 10}, {RunFont::Face1, ", B'"},
                         {RunFont::Index, "1", LineColour, 10}, {RunFont::Body, ". Известно, что точка"},
                         {RunFont::Face1, " A"}, {RunFont::Body, " расположена над предметной плоскостью"}}},
    {20, 30, BlackText, {{RunFont::Body, "на высоте"}, {RunFont::SymbolOn, " D", LineColour, -1},
                         {RunFont::Index, "1", LineColour, 9}, {RunFont::Body, ", точка"}, {RunFont::Face1, " B"},
                         {RunFont::Body, " –  ниже предметной плоскости на величину"},
                         {RunFont::SymbolOn, " D", LineColour, -1}, {RunFont::Index, "2.", LineColour, 9},
                         {RunFont::SymbolOn, ".", LineColour, -1}}},
    {50, 50, BlackText, {{RunFont::Body, "Построим перспективы этих точек."}}},
};
// clang-format on
const PageDescription Page1 = {.height = Banded12Height(19, 19, 20, 19),
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page1Runs,
                               .flowFonts = LaterFonts15,
                               .flowShift = LaterShift15(0, 0, 0, -5)};
MORLIN_PAGE("15.11", Page1);

// clang-format off
const RunLine Page2Runs[] = {
    {508, 310, MaroonText, {{RunFont::Body, "Такой способ построения  перспекти-"}}},
    {487, 330, MaroonText, {{RunFont::Body, "вы точки называется вынесением на кар-"}}},
    {487, 350, MaroonText, {{RunFont::Body, "тинную плоскость."}}},
    {507, 90, BlackText, {{RunFont::Body, "Через вторичные проекции проведём"}}},
    {487, 110, BlackText, {{RunFont::Body, "произвольные  горизонтальные  прямые"}}},
    {487, 130, BlackText, {{RunFont::Body, "(можно и параллельные  между  собой –"}}},
    {487, 150, BlackText, {{RunFont::Body, "тогда у них будет общая точка схода на"}}},
    {487, 170, BlackText, {{RunFont::Body, "линии горизонта).  От точек  1, 2  на ос-"}}},
    {487, 190, BlackText, {{RunFont::Body, "новании  картины  отложим  расстояния"}}},
    {487, 209, BlackText, {{RunFont::SymbolOn, "D"}, {RunFont::Index, "1", LineColour, 10}, {RunFont::SymbolOn, ", D"},
                           {RunFont::Index, "2", LineColour, 10},
                           {RunFont::Body, ", а от полученных точек  3. 4  прове-", LineColour, 1}}},
    {487, 230, BlackText, {{RunFont::Body, "дём параллельные прямые  в точку  схо-"}}},
    {487, 250, BlackText, {{RunFont::Body, "да.  Искомые перспективы  определятся"}}},
    {487, 270, BlackText, {{RunFont::Body, "линиями связи."}}},
};
// clang-format on
const PageDescription Page2 = {.height = Banded12Height(19, 20, 20, 19),
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page2Runs,
                               .flowFonts = LaterFonts15,
                               .flowShift = LaterShift15(10, -5, 0, 0)};
MORLIN_PAGE("15.11", Page2);

// clang-format off
const RunLine Page3Runs[] = {
    {380, 10, BlackText, {{RunFont::Body, "На эпюре  даны  прямые"}, {RunFont::Face1, " a || b"},
                          {RunFont::Body, ",  основание  картины  и"}}},
    {360, 30, BlackText, {{RunFont::Body, "точка"}, {RunFont::Face1, " S"}, {RunFont::Index, "1", LineColour, 9},
                          {RunFont::Body, ".  Перспектива  задана  горизонтом,  основанием"}}},
    {360, 50, BlackText, {{RunFont::Body, "картины и главной точкой"}, {RunFont::Face1, " P"},
                          {RunFont::Body, ".  Требуется построить перс-"}}},
    {360, 70, BlackText, {{RunFont::Body, "пективу восходящих прямых"}, {RunFont::Face1, " a || b."}}},
};
// clang-format on
const PageDescription Page3 = {.height = Banded12Height(19, 20, 20, 19),
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page3Runs,
                               .flowFonts = LaterFonts15,
                               .flowShift = LaterShift15(10, -5, 0, 0)};
MORLIN_PAGE("15.11", Page3);

// clang-format off
const RunLine Page4Runs[] = {
    {360, 110, BlueText, {{RunFont::Body, "1)"},
                          {RunFont::Body, " строим вторичные проекции и перспективы точек", BlackText},
                          {RunFont::Face1, " A, B,", BlackText}}},
    {365, 130, BlackText, {{RunFont::Body, "пользуясь тем, что они лежат в картинной плоскости"}}},
    {360, 155, BlueText, {{RunFont::Body, "2)"},
                          {RunFont::Body, " проведя на эпюре горизонтальную плоскость", BlackText},
                          {RunFont::SymbolOn, " S", BlackText, -1}, {RunFont::Body, ", отсто-", BlackText}}},
    {365, 175, BlackText, {{RunFont::Body, "ящую от оси  на"}, {RunFont::Face1, " PP"},
                           {RunFont::Index, "1", LineColour, 10},
                           {RunFont::Body, ",  получим  точки  пересечения  пря-"}}},
    {365, 195, BlackText, {{RunFont::Body, "мых"}, {RunFont::Face1, " a, b"},
                           {RunFont::Body, " с этой плоскостью,  после  чего  отметим  соот-"}}},
    {365, 215, BlackText, {{RunFont::Body, "ветствующие точки сначала на основании картины,  а за-"}}},
    {365, 235, BlackText, {{RunFont::Body, "тем их перспективы на линии горизонта"}}},
    {360, 260, BlueText, {{RunFont::Body, "3)"}, {RunFont::Body, " проведём  перспективы прямых", BlackText},
                          {RunFont::Face1, " a, b", BlackText}, {RunFont::Body, " и  получим  перс-", BlackText}}},
    {367, 280, BlackText, {{RunFont::Body, "пективу и вторичную проекцию точки  схода,  а  затем  и"}}},
    {367, 300, BlackText, {{RunFont::Body, "вторичные проекции"}, {RunFont::Face1, " a'"},
                           {RunFont::Index, "1", LineColour, 10}, {RunFont::Face1, ", b'"},
                           {RunFont::Index, "1", LineColour, 10}}},
};
// clang-format on
const PageDescription Page4 = {.height = Banded12Height(19, 19, 20, 19),
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page4Runs,
                               .flowFonts = LaterFonts15,
                               .flowShift = LaterShift15(0, 5, 0, 0)};
MORLIN_PAGE("15.11", Page4);

}  // namespace

void Text15_11Page1() {
    if (!PrintShiftedPage(Page1)) return;
    PageRule(0, 75, 800, 75);
}

void Text15_11Page2() { PrintShiftedPage(Page2); }

void Text15_11Page3() {
    if (!PrintShiftedPage(Page3)) return;
    PageRule(360, 95, 800, 95);
}

void Text15_11Page4() { PrintShiftedPage(Page4); }
