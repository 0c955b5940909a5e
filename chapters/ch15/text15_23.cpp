// The text pages of illustration 15.23: a line meeting a vertical cylinder
// (over the left half) and an oblique cone (over the right half), with the
// rule between them.
#include "chapters/ch15/ch15_20.h"

namespace {

// The body: 19 pixels up to ScaleY 1.2, then 19, 20 and 19 times
// TextScaleY; the lines 5 pixels right up to 1.2, then 0, 0 and 5 times
// ScaleX.
constexpr ShiftRule Shift = Shift12(5, 0, 0, 5);
// The subscript of a1: Times of 13, nine units below the line.
constexpr RunFonts Subscripts = {.index = 13, .indexDrop = 9};

// The names set into the lines follow the measured words before them.
const PageRun Page1Runs[] = {
    {30, 10, RunFont::Body, BlackText, "Найдём пересечение прямой  ("},
    {0, 10, RunFont::Italic, BlackText, "a"},
    {0, 10, RunFont::Index, BlackText, "1"},
    {0, 10, RunFont::Italic, BlackText, ", a"},
    {0, 10, RunFont::Body, BlackText, ") с вертикаль-"},
    {16, 30, RunFont::Body, BlackText, "ным цилиндром."},
    {31, 50, RunFont::Body, BlackText, "Отметим точки пересечения вторичной"},
    {16, 70, RunFont::Body, BlackText, "проекции прямой с основанием цилиндра."},
    {16, 90, RunFont::Body, BlackText, "Линии связи дают перспективу точек"},
    {16, 110, RunFont::Italic, BlackText, "A, B"},
    {0, 110, RunFont::Body, BlackText, "  (здесь, как и в 15.5, штрихи опущены)."},
};
const PageDescription Page1 = {.height = PageBody15, .colour = BlackText, .lines = {}, .shift = Shift,
                               .flow = Page1Runs, .flowFonts = Subscripts, .flowShifted = true};
MORLIN_PAGE("15.23", Page1);

const PageRun Page2Runs[] = {
    {426, 10, RunFont::Body, BlackText, "Найдём пересечение  прямой  ("},
    {0, 10, RunFont::Italic, BlackText, "a"},
    {0, 10, RunFont::Index, BlackText, "1"},
    {0, 10, RunFont::Italic, BlackText, ", a"},
    {0, 10, RunFont::Body, BlackText, ")  c  конусом,"},
    {410, 30, RunFont::Body, BlackText, "основание которого лежит в предметной плоскости."},
    {427, 50, RunFont::Body, BlackText, "Воспользуемся плоскостью, проходящей через"},
    {410, 70, RunFont::Body, BlackText, "прямую и вершину конуса.  Отметив  "},
    {0, 70, RunFont::Italic, BlackText, "B"},
    {0, 70, RunFont::Body, BlackText, "  и"},
    {410, 90, RunFont::Italic, BlackText, "С"},
    {0, 90, RunFont::Body, BlackText, ", получим след этой плоскости на пред-"},
    {411, 110, RunFont::Body, BlackText, "метной плоскости и его пересечение с осно-"},
    {411, 130, RunFont::Body, BlackText, "ванием конуса, что и решает задачу."},
};
const PageDescription Page2 = {.height = PageBody15, .colour = BlackText, .lines = {}, .shift = Shift,
                               .flow = Page2Runs, .flowFonts = Subscripts, .flowShifted = true};
MORLIN_PAGE("15.23", Page2);

}  // namespace

void Text15_23Page1() { PrintPage(Page1); }

void Text15_23Page2() {
    if (!PrintPage(Page2)) return;
    // The rule between the two pages, five units left in the second band.
    const double x = 400 * Sx() + (ScaleBand12() == 2 ? -5 * Sx() : 0.0);
    Select(ThinPen(4));
    DrawLine(x, 0, x, 200 * Sy());
}
