// The four text pages of illustration 15.11: the task and the construction
// in the bare frame, the problem on the two-view drawing and its solution
// in three numbered steps.
#include "chapters/ch15/ch15_10.h"

namespace {

// A rule across the page in ThinPen 4 (left selected), design units.
void Rule(double x1, double y1, double x2, double y2) {
    Select(ThinPen(4));
    DrawLine(Sx(x1), Sy(y1), Sx(x2), Sy(y2));
}

const PageRun Page1Runs[] = {
    {50, 10, RunFont::Body, BlackText, "Даны вторичные проекции "},
    {0, 10, RunFont::Face1, BlackText, " A'"},
    {0, 20, RunFont::Index, BlackText, "1"},
    {0, 10, RunFont::Face1, BlackText, ", B'"},
    {0, 20, RunFont::Index, BlackText, "1"},
    {0, 10, RunFont::Body, BlackText, ". Известно, что точка"},
    {0, 10, RunFont::Face1, BlackText, " A"},
    {0, 10, RunFont::Body, BlackText, " расположена над предметной плоскостью"},
    {20, 30, RunFont::Body, BlackText, "на высоте"},
    {0, 29, RunFont::SymbolOn, BlackText, " D"},
    {0, 39, RunFont::Index, BlackText, "1"},
    {0, 30, RunFont::Body, BlackText, ", точка"},
    {0, 30, RunFont::Face1, BlackText, " B"},
    {0, 30, RunFont::Body, BlackText, " -  ниже предметной плоскости на величину"},
    {0, 29, RunFont::SymbolOn, BlackText, " D"},
    {0, 39, RunFont::Index, BlackText, "2."},
    {0, 29, RunFont::SymbolOn, BlackText, "  ."},
    {50, 50, RunFont::Body, BlackText, "Построим перспективы этих точек."},
};
const PageDescription Page1 = {.height = Banded12Height(19, 19, 20, 19), .colour = BlackText, .lines = {},
                              .flow = Page1Runs, .flowFonts = LaterFonts15, .flowShift = LaterShift15(0, 0, 0, -5)};
MORLIN_PAGE("15.11", Page1);

const PageRun Page2Runs[] = {
    {511, 310, RunFont::Body, 128, "Такой способ построения  перспекти-"},
    {490, 330, RunFont::Body, 128, "вы точки называется вынесением на кар-"},
    {490, 350, RunFont::Body, 128, "тинную плоскость."},
    {510, 90, RunFont::Body, BlackText, "Через вторичные проекции проведём"},
    {490, 110, RunFont::Body, BlackText, "произвольные  горизонтальные  прямые"},
    {490, 130, RunFont::Body, BlackText, "(можно и параллельные  между  собой -"},
    {490, 150, RunFont::Body, BlackText, "тогда у них будет общая точка схода на"},
    {490, 170, RunFont::Body, BlackText, "линии горизонта).  От точек  1, 2  на ос-"},
    {490, 190, RunFont::Body, BlackText, "новании  картины  отложим  расстояния"},
    {490, 209, RunFont::SymbolOn, BlackText, "D"},
    {0, 219, RunFont::Index, BlackText, "1"},
    {0, 209, RunFont::SymbolOn, BlackText, ", D"},
    {0, 219, RunFont::Index, BlackText, "2"},
    {0, 210, RunFont::Body, BlackText, ", а от полученн точек  3. 4  прове-"},
    {490, 230, RunFont::Body, BlackText, "дём параллельные прямые  в точку  схо-"},
    {490, 250, RunFont::Body, BlackText, "да.  Искомые перспективы  определятся"},
    {490, 270, RunFont::Body, BlackText, "линиями связи."},
};
const PageDescription Page2 = {.height = Banded12Height(19, 20, 20, 19), .colour = BlackText, .lines = {},
                              .flow = Page2Runs, .flowFonts = LaterFonts15, .flowShift = LaterShift15(10, -5, 0, 0)};
MORLIN_PAGE("15.11", Page2);

const PageRun Page3Runs[] = {
    {380, 10, RunFont::Body, BlackText, "На эпюре  даны  прямые"},
    {0, 10, RunFont::Face1, BlackText, " a || b"},
    {0, 10, RunFont::Body, BlackText, ",  основание  картины  и"},
    {360, 30, RunFont::Body, BlackText, "точка"},
    {0, 30, RunFont::Face1, BlackText, " S"},
    {0, 39, RunFont::Index, BlackText, "1"},
    {0, 30, RunFont::Body, BlackText, ".  Перспектива  задана  горизонтом,  основанием"},
    {360, 50, RunFont::Body, BlackText, "картины и главной точкой"},
    {0, 50, RunFont::Face1, BlackText, " P"},
    {0, 50, RunFont::Body, BlackText, ".  Требуется построить перс-"},
    {360, 70, RunFont::Body, BlackText, "пективу восходящих прямых"},
    {0, 70, RunFont::Face1, BlackText, " a || b."},
};
const PageDescription Page3 = {.height = Banded12Height(19, 20, 20, 19), .colour = BlackText, .lines = {},
                              .flow = Page3Runs, .flowFonts = LaterFonts15, .flowShift = LaterShift15(10, -5, 0, 0)};
MORLIN_PAGE("15.11", Page3);

const PageRun Page4Runs[] = {
    {360, 110, RunFont::Body, 0xFF0000, "1)"},
    {0, 110, RunFont::Body, BlackText, " строим вторичные проекции и перспективы точек"},
    {0, 110, RunFont::Face1, BlackText, " A, B,"},
    {365, 130, RunFont::Body, BlackText, "пользуясь тем, что они лежат в картинной плоскости"},
    {360, 155, RunFont::Body, 0xFF0000, "2)"},
    {0, 155, RunFont::Body, BlackText, " проведя на эпюре горизонтальную плоскость"},
    {0, 154, RunFont::SymbolOn, BlackText, " S"},
    {0, 155, RunFont::Body, BlackText, ", отсто-"},
    {365, 175, RunFont::Body, BlackText, "ящую от оси  на"},
    {0, 175, RunFont::Face1, BlackText, " PP"},
    {0, 185, RunFont::Index, BlackText, "1"},
    {0, 175, RunFont::Body, BlackText, ",  получим  точки  пересечения  пря-"},
    {365, 195, RunFont::Body, BlackText, "мых"},
    {0, 195, RunFont::Face1, BlackText, " a, b"},
    {0, 195, RunFont::Body, BlackText, " с этой плоскостью,  после  чего  отметим  соот-"},
    {365, 215, RunFont::Body, BlackText, "ветствующие точки сначала на основании картины,  а за-"},
    {365, 235, RunFont::Body, BlackText, "тем их перспективы на линии горизонта"},
    {360, 260, RunFont::Body, 0xFF0000, "3)"},
    {0, 260, RunFont::Body, BlackText, " проведём  перспективы прямых"},
    {0, 260, RunFont::Face1, BlackText, " a, b"},
    {0, 260, RunFont::Body, BlackText, " и  получим  перс-"},
    {367, 280, RunFont::Body, BlackText, "пективу и вторичную проекцию точки  схода,  а  затем  и"},
    {367, 300, RunFont::Body, BlackText, "вторичные проекции"},
    {0, 300, RunFont::Face1, BlackText, " a'"},
    {0, 310, RunFont::Index, BlackText, "1"},
    {0, 300, RunFont::Face1, BlackText, ", b'"},
    {0, 310, RunFont::Index, BlackText, "1"},
};
const PageDescription Page4 = {.height = Banded12Height(19, 19, 20, 19), .colour = BlackText, .lines = {},
                              .flow = Page4Runs, .flowFonts = LaterFonts15, .flowShift = LaterShift15(0, 5, 0, 0)};
MORLIN_PAGE("15.11", Page4);

}  // namespace

void Text15_11Page1() {
    if (!PrintShiftedPage(Page1)) return;
    Rule(0, 75, 800, 75);
}

void Text15_11Page2() { PrintShiftedPage(Page2); }

void Text15_11Page3() {
    if (!PrintShiftedPage(Page3)) return;
    Rule(360, 95, 800, 95);
}

void Text15_11Page4() { PrintShiftedPage(Page4); }
