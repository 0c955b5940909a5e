// The three text pages of illustration 15.18, one for each problem: a line
// and a vertical plane, a line and an inclined plane, two planes.
#include "chapters/ch15/ch15_10.h"

namespace {

// "Есди" is the course's own spelling on both pages.
const PageRun Page1Runs[] = {
    {35, 10, RunFont::Body, BlackText, "Есди плоскость вертикальна, то перспектива пересечения"},
    {16, 30, RunFont::Body, BlackText, "прямой с плоскостью определяется по вторичной проекции."},
};
const PageDescription Page1 = {.height = Banded12Height(19, 19, 20, 19), .colour = BlackText, .lines = {},
                              .flow = Page1Runs, .flowFonts = LaterFonts15, .flowShift = LaterShift15(0, 5, 0, 5)};
MORLIN_PAGE("15.18", Page1);

const PageRun Page2Runs[] = {
    {35, 10, RunFont::Body, BlackText, "Есди плоскость наклонена, помещаем прямую в вертикаль-"},
    {15, 30, RunFont::Body, BlackText, "ную вспомогательную плоскость и находим линию  её пересе-"},
    {16, 50, RunFont::Body, BlackText, "чения с данной плоскостью, что определит перспективу иско-"},
    {15, 70, RunFont::Body, BlackText, "мой точки встречи прямой с наклонной плоскостью и вторич-"},
    {15, 90, RunFont::Body, BlackText, "ную проекцию точки встречи."},
};
const PageDescription Page2 = {.height = Banded12Height(19, 19, 20, 19), .colour = BlackText, .lines = {},
                              .flow = Page2Runs, .flowFonts = LaterFonts15, .flowShift = LaterShift15(0, 5, 0, 5)};
MORLIN_PAGE("15.18", Page2);

const PageRun Page3Runs[] = {
    {35, 10, RunFont::Body, BlackText, "Линия пересечения двух плоскостей всегда  может  быть  найдена"},
    {15, 30, RunFont::Body, BlackText, "по точкам пересечения двух прямых одной плоскости с другой."},
    {36, 50, RunFont::Body, BlackText, "Однако в некоторых случаях  удобно  использовать  линии  схода"},
    {15, 70, RunFont::Body, BlackText, "плоскостей.  Определим  линию пересечения  плоскостей,  заданных"},
    {15, 90, RunFont::Body, BlackText, "перспективами параллелограммов"},
    {0, 89, RunFont::Face2, BlackText, " ABCE"},
    {0, 90, RunFont::Body, BlackText, " и"},
    {0, 89, RunFont::Face2, BlackText, " GTKH."},
    {0, 90, RunFont::Body, BlackText, " Прямые"},
    {0, 89, RunFont::Face2, BlackText, " AE, KH"},
    {15, 110, RunFont::Body, BlackText, "лежат в предметной плоскости, пересекаясь в точке"},
    {0, 109, RunFont::Face2, BlackText, " N."},
    {0, 110, RunFont::Body, BlackText, " Пересечение"},
    {15, 130, RunFont::Body, BlackText, "линий схода плоскостей"},
    {0, 129, RunFont::Face2, BlackText, " ABCE"},
    {0, 130, RunFont::Body, BlackText, " и"},
    {0, 129, RunFont::Face2, BlackText, " GTKH"},
    {0, 130, RunFont::Body, BlackText, " даст  вторую  точку  иско-"},
    {15, 150, RunFont::Body, BlackText, "мой линии пересечения. Видимость определяем по близости к линии"},
    {15, 170, RunFont::Body, BlackText, "горизонта."},
};
const PageDescription Page3 = {.height = Banded12Height(19, 19, 20, 19), .colour = BlackText, .lines = {},
                              .flow = Page3Runs, .flowFonts = LaterFonts15, .flowShift = LaterShift15(0, 5, 0, 5)};
MORLIN_PAGE("15.18", Page3);

}  // namespace

void Text15_18Page1() { PrintShiftedPage(Page1); }
void Text15_18Page2() { PrintShiftedPage(Page2); }
void Text15_18Page3() { PrintShiftedPage(Page3); }
