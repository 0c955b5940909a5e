// The four text pages of illustration 15.17: the task, the method, the
// vanishing line of the inclined plane, and the next task, the circle.
#include "chapters/ch15/ch15_10.h"

namespace {

// The rule right of the left column, moved with the page (ThinPen 4 left
// selected).
void Rule() {
    const double x = Trunc(435 * Sx() + TextShiftX);
    Select(ThinPen(4));
    DrawLine(x, 0, x, Sy(180));
}

const PageRun Page1Runs[] = {
    {35, 10, RunFont::Body, BlackText, "Построим перспективу прямоугольника"},
    {0, 10, RunFont::Face1, BlackText, " ABCE"},
    {0, 10, RunFont::Body, BlackText, ", задан-"},
    {16, 30, RunFont::Body, BlackText, "ного на эпюре.  Расположение картинной плоскости  от-"},
    {16, 50, RunFont::Body, BlackText, "носительно прямоугольника и точка зрения известны."},
};
const PageDescription Page1 = {.height = Banded12Height(19, 19, 20, 19), .colour = BlackText, .lines = {},
                              .flow = Page1Runs, .flowFonts = LaterFonts15, .flowShift = LaterShift15(0, 5, 0, -5)};
MORLIN_PAGE("15.17", Page1);

const PageRun Page2Runs[] = {
    {36, 80, RunFont::Body, BlackText, "Способом архитекторов (15.12) построим перспекти-"},
    {15, 100, RunFont::Body, BlackText, "ву  прямоугольника"},
    {0, 100, RunFont::Face1, BlackText, " A"},
    {0, 110, RunFont::Index, BlackText, "1"},
    {0, 100, RunFont::Face1, BlackText, "  B"},
    {0, 110, RunFont::Index, BlackText, "1"},
    {0, 100, RunFont::Face1, BlackText, "  C"},
    {0, 110, RunFont::Index, BlackText, "1"},
    {0, 100, RunFont::Face1, BlackText, "  E"},
    {0, 110, RunFont::Index, BlackText, "1"},
    {0, 100, RunFont::Body, BlackText, " -  вторичную  проекцию"},
    {15, 120, RunFont::Body, BlackText, "заданного прямоугольника.  Высоту перспективы  точек"},
    {15, 140, RunFont::Face1, BlackText, "B"},
    {0, 140, RunFont::Body, BlackText, " и"},
    {0, 140, RunFont::Face1, BlackText, " C"},
    {0, 140, RunFont::Body, BlackText, " определим как в 15.11 вынесением на  картинную"},
    {15, 160, RunFont::Body, BlackText, "плоскость."},
};
const PageDescription Page2 = {.height = Banded12Height(19, 19, 20, 19), .colour = BlackText, .lines = {},
                              .flow = Page2Runs, .flowFonts = LaterFonts15, .flowShift = LaterShift15(0, 5, 0, -5)};
MORLIN_PAGE("15.17", Page2);

const PageRun Page3Runs[] = {
    {460, 10, RunFont::Body, BlackText, "Определим  точку  схода  прямых"},
    {0, 10, RunFont::Face1, BlackText, " AB"},
    {0, 10, RunFont::Body, BlackText, " и"},
    {0, 10, RunFont::Face1, BlackText, " СE."},
    {445, 30, RunFont::Body, BlackText, "Две точки схода определят линию схода"},
    {0, 30, RunFont::Face1, BlackText, " L' - N'"},
    {445, 50, RunFont::Body, BlackText, "наклонной плоскости"},
    {0, 50, RunFont::Face1, BlackText, " ABCD."},
};
const PageDescription Page3 = {.height = Banded12Height(19, 19, 20, 19), .colour = BlackText, .lines = {},
                              .flow = Page3Runs, .flowFonts = LaterFonts15, .flowShift = LaterShift15(0, 5, 0, -5)};
MORLIN_PAGE("15.17", Page3);

const PageRun Page4Runs[] = {
    {30, 10, RunFont::Body, BlackText, "Построим перспективу окружности радиуса"},
    {0, 9, RunFont::Face2, BlackText, " r"},
    {0, 10, RunFont::Body, BlackText, " в цент-"},
    {16, 30, RunFont::Body, BlackText, "ре прямоугольника.  Для этого найдём точки измерения"},
    {16, 50, RunFont::Body, BlackText, "сторон прямоугольника и воспользуемся вынесением на"},
    {16, 70, RunFont::Body, BlackText, "картинную плоскость (см. 15.7, 15.8)."},
    {30, 90, RunFont::Body, BlackText, "Далее  применим  способ  описанного  вокруг  окруж-"},
    {16, 110, RunFont::Body, BlackText, "ности квадрата, (см. 15.13, 15,15)."},
};
const PageDescription Page4 = {.height = Banded12Height(19, 19, 20, 19), .colour = BlackText, .lines = {},
                              .flow = Page4Runs, .flowFonts = LaterFonts15, .flowShift = LaterShift15(0, 5, 0, -5)};
MORLIN_PAGE("15.17", Page4);

}  // namespace

void Text15_17Page1() {
    if (!PrintShiftedPage(Page1)) return;
    Rule();
}

void Text15_17Page2() { PrintShiftedPage(Page2); }
void Text15_17Page3() { PrintShiftedPage(Page3); }

void Text15_17Page4() {
    if (!PrintShiftedPage(Page4)) return;
    Rule();
}
