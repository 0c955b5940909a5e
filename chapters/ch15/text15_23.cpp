// The text pages of illustration 15.23: a line meeting a vertical cylinder
// (over the left half) and an oblique cone (over the right half), with the
// rule between them.
#include "chapters/ch15/ch15_20.h"

namespace {

// The body: 19 pixels up to the scale 1.2, then 19, 20 and 19 times
// TextScaleY; the lines 5 pixels right up to 1.2, then 0, 0 and 5 design
// units.
constexpr Banded Shift = ShiftBy12(5, 0, 0, 5);
// The subscript of a1: Times of 13, nine units below the line.
constexpr RunFonts Subscripts = {.index = 13, .indexDrop = 9};

// The names set into the lines follow the measured words before them.
// clang-format off
const RunLine Page1Runs[] = {
    {30, 10, BlackText, {{RunFont::Body, "Найдём пересечение прямой  ("}, {RunFont::Italic, "a"}, {RunFont::Index, "1"},
                         {RunFont::Italic, ", a"}, {RunFont::Body, ") с вертикаль-"}}},
    {16, 30, BlackText, {{RunFont::Body, "ным цилиндром."}}},
    {31, 50, BlackText, {{RunFont::Body, "Отметим точки пересечения вторичной"}}},
    {16, 70, BlackText, {{RunFont::Body, "проекции прямой с основанием цилиндра."}}},
    {16, 90, BlackText, {{RunFont::Body, "Линии связи дают перспективу точек"}}},
    {16, 110, BlackText, {{RunFont::Italic, "A, B"}, {RunFont::Body, "  (здесь, как и в 15.5, штрихи опущены)."}}},
};
// clang-format on
const PageDescription Page1 = {.height = PageBody15,
                               .colour = BlackText,
                               .lines = {},
                               .shift = Shift,
                               .flow = Page1Runs,
                               .flowFonts = Subscripts,
                               .flowShifted = true};
MORLIN_PAGE("15.23", Page1);

// clang-format off
const RunLine Page2Runs[] = {
    {426, 10, BlackText, {{RunFont::Body, "Найдём пересечение  прямой  ("}, {RunFont::Italic, "a"},
                          {RunFont::Index, "1"}, {RunFont::Italic, ", a"}, {RunFont::Body, ")  c  конусом,"}}},
    {410, 30, BlackText, {{RunFont::Body, "основание которого лежит в предметной плоскости."}}},
    {427, 50, BlackText, {{RunFont::Body, "Воспользуемся плоскостью, проходящей через"}}},
    {410, 70, BlackText, {{RunFont::Body, "прямую и вершину конуса.  Отметив  "}, {RunFont::Italic, "B"},
                          {RunFont::Body, "  и"}}},
    {410, 90, BlackText, {{RunFont::Italic, "C"}, {RunFont::Body, ", получим след этой плоскости на пред-"}}},
    {411, 110, BlackText, {{RunFont::Body, "метной плоскости и его пересечение с осно-"}}},
    {411, 130, BlackText, {{RunFont::Body, "ванием конуса, что и решает задачу."}}},
};
// clang-format on
const PageDescription Page2 = {.height = PageBody15,
                               .colour = BlackText,
                               .lines = {},
                               .shift = Shift,
                               .flow = Page2Runs,
                               .flowFonts = Subscripts,
                               .flowShifted = true};
MORLIN_PAGE("15.23", Page2);

}  // namespace

void Text15_23Page1() { PrintPage(Page1); }

void Text15_23Page2() {
    if (!PrintPage(Page2)) return;
    // The rule between the two pages, five units left in the second band.
    Select(ThinPen(DarkBlue));
    ShiftedPageRule(ScaleBand12() == 2 ? 395 : 400, 0, 200);
}
