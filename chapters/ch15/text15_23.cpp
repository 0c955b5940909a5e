// The text pages of illustration 15.23: a line meeting a vertical cylinder
// (over the left half) and an oblique cone (over the right half), with the
// rule between them.
#include "chapters/ch15/ch15_20.h"

namespace {

// The body: 19 in the first band, then 19, 20 and 19 times
// TextScaleY; the lines 5 right in the first band, then 0, 0 and 5 design
// units.
constexpr Banded Shift = Shift12(5, 0, 0, 5);
// The subscript of a1: Times of 13, nine units below the line.
constexpr RunStyle Subscripts = {.index = 13};

// The names set into the lines follow the measured words before them.
// clang-format off
const SetLine Page1Runs[] = {
    {30, 10, BlackText, {{RunFont::Body, 0, "Найдём пересечение прямой  ("}, {RunFont::Italic, 1, "a"},
                         {RunFont::Index, 1, "1", 9}, {RunFont::Italic, 1, ", a"},
                         {RunFont::Body, 1, ") с вертикаль-"}}},
    {16, 30, BlackText, {{RunFont::Body, 0, "ным цилиндром."}}},
    {31, 50, BlackText, {{RunFont::Body, 0, "Отметим точки пересечения вторичной"}}},
    {16, 70, BlackText, {{RunFont::Body, 0, "проекции прямой с основанием цилиндра."}}},
    {16, 90, BlackText, {{RunFont::Body, 0, "Линии связи дают перспективу точек"}}},
    {16, 110, BlackText, {{RunFont::Italic, 0, "A, B"},
                          WithinBlanks(RunFont::Body, "  (здесь, как и в 15.5, штрихи опущены).")}},
};
// clang-format on
const PageDescription Page1 = {.height = PageBody15,
                               .colour = BlackText,
                               .lines = {},
                               .shift = Shift,
                               .setsTextFontHeight = true,
                               .runStyle = Subscripts,
                               .setLines = Page1Runs};
MORLIN_PAGE("15.23", Page1);

// clang-format off
const SetLine Page2Runs[] = {
    {426, 10, BlackText, {{RunFont::Body, 0, "Найдём пересечение  прямой  ("}, {RunFont::Italic, 1, "a"},
                          {RunFont::Index, 1, "1", 9}, {RunFont::Italic, 1, ", a"},
                          {RunFont::Body, 1, ")  c  конусом,"}}},
    {410, 30, BlackText, {{RunFont::Body, 0, "основание которого лежит в предметной плоскости."}}},
    {427, 50, BlackText, {{RunFont::Body, 0, "Воспользуемся плоскостью, проходящей через"}}},
    {410, 70, BlackText, {{RunFont::Body, 0, "прямую и вершину конуса.  Отметив  "},
                          WithinBlanks(RunFont::Italic, "B"), WithinBlanks(RunFont::Body, "  и")}},
    {410, 90, BlackText, {{RunFont::Italic, 0, "C"}, {RunFont::Body, 1, ", получим след этой плоскости на пред-"}}},
    {411, 110, BlackText, {{RunFont::Body, 0, "метной плоскости и его пересечение с осно-"}}},
    {411, 130, BlackText, {{RunFont::Body, 0, "ванием конуса, что и решает задачу."}}},
};
// clang-format on
const PageDescription Page2 = {.height = PageBody15,
                               .colour = BlackText,
                               .lines = {},
                               .shift = Shift,
                               .setsTextFontHeight = true,
                               .runStyle = Subscripts,
                               .setLines = Page2Runs};
MORLIN_PAGE("15.23", Page2);

}  // namespace

void Text15_23Page1() { PrintPage(Page1); }

void Text15_23Page2() {
    if (!PrintPage(Page2)) return;
    // The rule between the two pages, five units left in the second band.
    Select(ThinPen(DarkBlue));
    ShiftedPageRule(View(DesignUnits), DesignBands12(400, 395, 400, 400).Value(), 200);
}
