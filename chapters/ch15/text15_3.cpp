// The five text pages of illustration 15.3, the relative position of two
// lines.
#include "chapters/ch15/ch15_1.h"

namespace {

const PageRun Page1Runs[] = {
    {415, 20, RunFont::Body, BlackText, "Перспективы параллельных прямых пересекаются."},
    {385, 40, RunFont::Body, BlackText, "Точку, в которой пересекаются перспективы парал-"},
    {385, 60, RunFont::Body, BlackText, "лельных прямых, называют точкой схода."},
};
const PageDescription Page1 = {.height = Stepped12Height(19, 19, 20, 19), .colour = BlackText, .lines = {},
                              .flow = Page1Runs, .flowFonts = Fonts15(20, 25), .flowShift = Shift15(Px(20), T(15), Px(0), T(5))};
MORLIN_PAGE("15.3", Page1);

const PageRun Page2Runs[] = {
    {415, 80, RunFont::Body, BlackText, "На рис. мы видим  начальные  точки"},
    {0, 80, RunFont::Face1, BlackText, " A', B'"},
    {0, 80, RunFont::Body, BlackText, " парал-"},
    {385, 100, RunFont::Body, BlackText, "лельных прямых"},
    {0, 100, RunFont::Face1, BlackText, " a, b"},
    {0, 100, RunFont::Body, BlackText, " и  общую  для  них  несобствен-"},
    {385, 120, RunFont::Body, BlackText, "ную (бесконечно удалённую) точку"},
    {0, 120, RunFont::Face1, BlackText, " L'."},
};
const PageDescription Page2 = {.height = Stepped12Height(19, 19, 20, 19), .colour = BlackText, .lines = {},
                              .flow = Page2Runs, .flowFonts = Fonts15(20, 25), .flowShift = Shift15(Px(20), T(5), Px(0), T(5))};
MORLIN_PAGE("15.3", Page2);

const PageRun Page3Runs[] = {
    {415, 20, RunFont::Body, BlackText, "На чертеже даны перспективы и вторичные проек-"},
    {385, 40, RunFont::Body, BlackText, "ции двух параллельных прямых."},
    {416, 60, RunFont::Body, BlackText, "Если прямые горизонтальны, то их точка схода"},
    {385, 80, RunFont::Body, BlackText, "лежит на линии горизонта"},
    {0, 79, RunFont::Face1, BlackText, " h."},
    {415, 100, RunFont::Body, BlackText, "Если прямые перпендикулярны картине, то их"},
    {385, 120, RunFont::Body, BlackText, "точка схода совпадает с главной точкой картины"},
    {0, 119, RunFont::Face1, BlackText, " P."},
};
const PageDescription Page3 = {.height = Stepped12Height(19, 19, 20, 19), .colour = BlackText, .lines = {},
                              .flow = Page3Runs, .flowFonts = Fonts15(20, 25), .flowShift = Shift15(Px(20), T(5), Px(0), T(5))};
MORLIN_PAGE("15.3", Page3);

const PageRun Page4Runs[] = {
    {415, 20, RunFont::Body, BlackText, "Если  прямые  параллельны  картинной  плоскости,"},
    {385, 40, RunFont::Body, BlackText, "то для их параллельности достаточно, чтобы"},
    {385, 60, RunFont::Body, BlackText, "параллельными были их центральные проекции"},
    {385, 80, RunFont::Body, BlackText, "(перспективы)."},
};
const PageDescription Page4 = {.height = Stepped12Height(19, 19, 20, 19), .colour = BlackText, .lines = {},
                              .flow = Page4Runs, .flowFonts = Fonts15(20, 25), .flowShift = Shift15(Px(20), T(5), Px(0), T(5))};
MORLIN_PAGE("15.3", Page4);

const PageRun Page5Runs[] = {
    {415, 20, RunFont::Body, BlackText, "Если прямые паресекаются, то точка пересечения"},
    {385, 40, RunFont::Body, BlackText, "их перспектив должна быть в проекционной  связи"},
    {385, 60, RunFont::Body, BlackText, "с точкой пересечения их вторичных проекций."},
    {415, 80, RunFont::Body, BlackText, "В противном случае прямые скрещиваются."},
};
const PageDescription Page5 = {.height = Stepped12Height(19, 19, 20, 19), .colour = BlackText, .lines = {},
                              .flow = Page5Runs, .flowFonts = Fonts15(20, 25), .flowShift = Shift15(Px(20), T(5), Px(0), T(5))};
MORLIN_PAGE("15.3", Page5);

}  // namespace

void Text15_3Page1() { PrintPage(Page1); }
void Text15_3Page2() { PrintPage(Page2); }
void Text15_3Page3() { PrintPage(Page3); }
void Text15_3Page4() { PrintPage(Page4); }
void Text15_3Page5() { PrintPage(Page5); }
