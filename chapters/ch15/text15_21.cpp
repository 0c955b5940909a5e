// The text pages of illustration 15.21: the staircase's scheme, the first
// flight's outer side and its nosings, the inner side, the second flight
// and the landings.  The names set into the lines follow the measured
// words before them.
#include "chapters/ch15/ch15_20.h"

namespace {

// The body: 19 pixels up to ScaleY 1.2, then 20, 20 and 19 times
// TextScaleY.

constexpr PageRun W(double x, double y, const char* text) { return {x, y, RunFont::Body, BlackText, text}; }
constexpr PageRun N(double y, const char* text) { return {0, y, RunFont::Italic, BlackText, text}; }
constexpr PageRun M(double y, const char* text) { return {0, y, RunFont::Body, BlackText, text}; }

const TextLine Page1Lines[] = {
    {372, 10, "Построим перспективу  двухмаршевой лестницы,  схема"},
    {355, 30, "которой показана на рисунке."},
};
const PageDescription Page1 = {.height = PageBody15_20, .colour = BlackText, .lines = Page1Lines,
                               .shift = Shift12(10, -15, 0, 5)};
MORLIN_PAGE("15.21", Page1);

const PageRun Page2Runs[] = {
    W(372, 50, "Произвольно выберем точку схода  "), N(50, "L"), M(50, "  на линии"),
    W(355, 70, "горизонта и построим вертикальную грань  "), N(70, "ABCE."),
    W(372, 90, "Разделим в перспективе сторону  "), N(90, "CE"), M(90, "  на 5 равных частей"),
    W(355, 110, "(по числу ступеней) и проведём восходящую 1 -  "), N(110, "A,"),
    W(355, 130, "отметив её точку схода  "), N(130, "L'"), M(130, "  на вертикали через  "), N(130, "L."),
    W(372, 150, "Проведём прямые 1 -  "), N(150, "L"), M(150, ",  2 -  "), N(150, "L"), M(150, ",  3 -  "),
    N(150, "L"), M(150, ",  4 -  "), N(150, "L"), M(150, "  и через"),
    W(355, 170, "точки 1, 5, 6, 7 построим ломаную  "), N(170, "AC."),
};
const PageDescription Page2 = {.height = PageBody15_20, .colour = BlackText, .lines = {},
                               .shift = Shift12(0, -5, 0, 5), .flow = Page2Runs, .flowShifted = true};
MORLIN_PAGE("15.21", Page2);

const PageRun Page3Runs[] = {
    W(365, 10, "Произвольно выберем на линии горизонта точку схода  "), N(10, "F"),
    W(350, 30, "горизонтальных рёбер и точку  "), N(30, "G"), M(30, "  на  "), N(30, "A - F"),
    M(30, "  (начало"),
    W(350, 50, "второго марша лестницы)."),
};
const PageDescription Page3 = {.height = PageBody15_20, .colour = BlackText, .lines = {},
                               .shift = Shift12(0, -15, 0, 5), .flow = Page3Runs, .flowShifted = true};
MORLIN_PAGE("15.21", Page3);

const PageRun Page4Runs[] = {
    W(365, 70, "Проведём прямую  "), N(70, "L' - G"), M(70, "  и построим по ней"),
    W(350, 90, "вторую ломаную, ограничивающую первый марш лестницы."),
};
const PageDescription Page4 = {.height = PageBody15_20, .colour = BlackText, .lines = {},
                               .shift = Shift12(0, -10, 0, 5), .flow = Page4Runs, .flowShifted = true};
MORLIN_PAGE("15.21", Page4);

const PageRun Page5Runs[] = {
    W(365, 110, "Отметим точку  8  (первая  ступенька  второго  марша) и"),
    W(350, 130, "точку схода  "), N(130, "L''."), M(130, "  Проведём нисходящую прямую  "), N(130, "L''"),
    M(130, "  - 8"),
    W(350, 150, "до точки  "), N(150, "H"), M(150, "  (конец второго марша) и вертикальный"),
    W(350, 170, "отрезок 8 - 12 с равноотстоящими точками."),
    W(365, 190, "Используя точку схода  "), N(190, "L"), M(190, "  параллельных горизонталей,"),
    W(350, 210, "построим ломаную 8 -  "), N(210, "H."),
};
const PageDescription Page5 = {.height = PageBody15_20, .colour = BlackText, .lines = {},
                               .shift = Shift12(0, -10, 0, 5), .flow = Page5Runs, .flowShifted = true};
MORLIN_PAGE("15.21", Page5);

const PageRun Page6Runs[] = {
    W(362, 10, "Проведём отрезок  "), N(10, "HK"), M(10, ", изображающий площадку"),
    W(350, 30, "второго марша лестницы."),
    W(363, 50, "Определим видимую ширину второго марша,"),
    W(350, 70, "считая ширину обоих маршей одинаковой."),
    W(363, 90, "Так же построим и площадку первого"),
    W(350, 110, "марша лестницы."),
};
const PageDescription Page6 = {.height = PageBody15_20, .colour = BlackText, .lines = {},
                               .shift = Shift12(0, -10, 0, 5), .flow = Page6Runs, .flowShifted = true};
MORLIN_PAGE("15.21", Page6);

}  // namespace

void Text15_21Page1() { PrintPage(Page1); }
void Text15_21Page2() { PrintPage(Page2); }
void Text15_21Page3() { PrintPage(Page3); }
void Text15_21Page4() { PrintPage(Page4); }
void Text15_21Page5() { PrintPage(Page5); }
void Text15_21Page6() { PrintPage(Page6); }
