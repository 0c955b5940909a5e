// The three text pages of illustration 15.16: the task, the widths carried
// by the measuring point, the heights carried by the inclined scale.
#include "chapters/ch15/ch15_10.h"

namespace {

const PageRun Page1Runs[] = {
    {35, 10, RunFont::Body, BlackText, "Мелкие членения плоских фигур строятся с помощью"},
    {15, 30, RunFont::Body, BlackText, "перспективного делительного масштаба."},
    {37, 50, RunFont::Body, BlackText, "Дана перспектива стены и её ортогональная проекция"},
    {15, 70, RunFont::Body, BlackText, " - фасад. Требуется построить перспективу двери и окон."},
};
const PageDescription Page1 = {.height = Banded12Height(19, 19, 20, 19), .colour = BlackText, .lines = {},
                              .flow = Page1Runs, .flowFonts = LaterFonts15, .flowShift = LaterShift15(0, 5, 0, 5)};
MORLIN_PAGE("15.16", Page1);

const PageRun Page2Runs[] = {
    {33, 100, RunFont::Body, BlackText, "Проведём через"},
    {0, 100, RunFont::Face1, BlackText, " E"},
    {0, 100, RunFont::Body, BlackText, " в перспективе горизонтальную пря-"},
    {15, 120, RunFont::Body, BlackText, "мую и отложим  на ней  отрезки  8-7,  7-6  и т.д.  Пересе-"},
    {15, 140, RunFont::Body, BlackText, "чение прямой  1-"},
    {0, 140, RunFont::Face1, BlackText, "A"},
    {0, 140, RunFont::Body, BlackText, " с линией горизонта определит точку"},
    {15, 160, RunFont::Body, BlackText, "измерения"},
    {0, 160, RunFont::Face1, BlackText, " N"},
    {0, 160, RunFont::Body, BlackText, " и, соответственно, разбиение"},
    {0, 160, RunFont::Face1, BlackText, " AE."},
};
const PageDescription Page2 = {.height = Banded12Height(19, 19, 20, 19), .colour = BlackText, .lines = {},
                              .flow = Page2Runs, .flowFonts = LaterFonts15, .flowShift = LaterShift15(0, 5, 0, 5)};
MORLIN_PAGE("15.16", Page2);

const PageRun Page3Runs[] = {
    {460, 10, RunFont::Body, BlackText, "Проведём через"},
    {0, 10, RunFont::Face1, BlackText, " C"},
    {0, 10, RunFont::Body, BlackText, " произвольную прямую и"},
    {445, 30, RunFont::Body, BlackText, "отложим на ней отрезки"},
    {0, 30, RunFont::Face1, BlackText, " C"},
    {0, 30, RunFont::Body, BlackText, "-12,  12-11  и т.д."},
    {460, 50, RunFont::Body, BlackText, "Направление  8"},
    {0, 50, RunFont::Face1, BlackText, "-E"},
    {0, 50, RunFont::Body, BlackText, " определит разбиение"},
    {0, 50, RunFont::Face1, BlackText, " CE."},
};
const PageDescription Page3 = {.height = Banded12Height(19, 19, 20, 19), .colour = BlackText, .lines = {},
                              .flow = Page3Runs, .flowFonts = LaterFonts15, .flowShift = LaterShift15(5, 5, 0, 5)};
MORLIN_PAGE("15.16", Page3);

}  // namespace

void Text15_16Page1() { PrintShiftedPage(Page1); }
void Text15_16Page2() { PrintShiftedPage(Page2); }

// The rule left of the column separates it from pages 1 and 2.
void Text15_16Page3() {
    if (!PrintShiftedPage(Page3)) return;
    const BandValues w = {-5, -5, 0, 0};
    const double x = 435 * Sx() + TextShiftX + w.Pixels();
    Select(ThinPen(4));
    DrawLine(x, 0, x, Sy(180));
}
