// The text pages of illustration 15.28: the task of completing a freely
// drawn perspective, the measuring point of E-C, and the building element
// drawn from its facade.  The letters set into a line follow the measured
// words before them.
#include "chapters/ch15/ch15_27.h"

namespace {

// The body: 19 pixels, then 19, 19 and 18 times TextScaleY; the lines 5
// pixels right up to 1.2, then 0, -8 and -8 times ScaleX.
const PageRun Page1Runs[] = {
    {27, 410, RunFont::Body, BlackText, "Построим перспективу основания строительного элемента."},
    {15, 430, RunFont::Body, BlackText, "Линия горизонта задана. Точки схода на ней выбираем поизвоьно."},
    {29, 450, RunFont::Body, BlackText, "Полученный четырёхугольник можно принять за"},
    {15, 470, RunFont::Body, BlackText, "прямоугольник в натуре (см. 15.27).  Остаётся"},
    {15, 490, RunFont::Body, BlackText, "достроить перспективу: построить основание картины,"},
    {15, 510, RunFont::Body, BlackText, "найти главную точку и точки  дальности."},
};
const PageDescription Page1 = {.height = Banded12Height(19, 19, 19, 18), .colour = BlackText, .lines = {},
                              .flow = Page1Runs, .flowFonts = LaterFonts15, .flowShift = LaterShift15(5, 0, -8, -8)};
MORLIN_PAGE("15.28", Page1);

const PageRun Page2Runs[] = {
    {30, 300, RunFont::Body, BlackText, "Найдём также точку измерения"},
    {0, 300, RunFont::Face1, BlackText, " N"},
    {15, 320, RunFont::Body, BlackText, "для прямой"},
    {0, 320, RunFont::Face1, BlackText, " E - C"},
    {0, 320, RunFont::Body, BlackText, " ( см. 15.7 )."},
};
const PageDescription Page2 = {.height = Banded12Height(19, 19, 19, 18), .colour = BlackText, .lines = {},
                              .flow = Page2Runs, .flowFonts = LaterFonts15, .flowShift = LaterShift15(5, 0, -8, -8)};
MORLIN_PAGE("15.28", Page2);

const PageRun Page3Runs[] = {
    {30, 10, RunFont::Body, BlackText, "Потроим перпективу строителного элемента по заданному фасаду,"},
    {15, 30, RunFont::Body, BlackText, "ипользуя точку измерения"},
    {0, 30, RunFont::Face1, BlackText, " N"},
    {0, 30, RunFont::Body, BlackText, " и вынесение на картинную плоскость"},
    {15, 50, RunFont::Body, BlackText, "( см. 15.7,  15.11 )."},
};
const PageDescription Page3 = {.height = Banded12Height(19, 19, 19, 18), .colour = BlackText, .lines = {},
                              .flow = Page3Runs, .flowFonts = LaterFonts15, .flowShift = LaterShift15(5, 0, -8, -8)};
MORLIN_PAGE("15.28", Page3);

}  // namespace

void Text15_28Page1() { PrintShiftedPage(Page1); }
void Text15_28Page2() { PrintShiftedPage(Page2); }
void Text15_28Page3() { PrintShiftedPage(Page3); }
