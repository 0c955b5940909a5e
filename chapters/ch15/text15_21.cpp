// The text pages of illustration 15.21: the staircase's scheme, the first
// flight's outer side and its nosings, the inner side, the second flight
// and the landings.  The names set into the lines follow the measured
// words before them.
#include "chapters/ch15/ch15_20.h"

namespace {

// The body: 19 pixels up to the scale 1.2, then 20, 20 and 19 times
// TextScaleY.


const TextLine Page1Lines[] = {
    {372, 10, "Построим перспективу  двухмаршевой лестницы,  схема"},
    {355, 30, "которой показана на рисунке."},
};
const PageDescription Page1 = {.height = PageBody15_20,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .shift = ShiftBy12(10, -15, 0, 5)};
MORLIN_PAGE("15.21", Page1);

// clang-format off
const RunLine Page2Runs[] = {
    {372, 50, BlackText, {{RunFont::Body, "Произвольно выберем точку схода  "}, {RunFont::Italic, "L"},
                          {RunFont::Body, "  на линии"}}},
    {355, 70, BlackText, {{RunFont::Body, "горизонта и построим вертикальную грань  "}, {RunFont::Italic, "ABCE."}}},
    {372, 90, BlackText, {{RunFont::Body, "Разделим в перспективе сторону  "}, {RunFont::Italic, "CE"},
                          {RunFont::Body, "  на 5 равных частей"}}},
    {355, 110, BlackText, {{RunFont::Body, "(по числу ступеней) и проведём восходящую 1 -  "},
                           {RunFont::Italic, "A,"}}},
    {355, 130, BlackText, {{RunFont::Body, "отметив её точку схода  "}, {RunFont::Italic, "L'"},
                           {RunFont::Body, "  на вертикали через  "}, {RunFont::Italic, "L."}}},
    {372, 150, BlackText, {{RunFont::Body, "Проведём прямые 1 -  "}, {RunFont::Italic, "L"},
                           {RunFont::Body, ",  2 -  "}, {RunFont::Italic, "L"}, {RunFont::Body, ",  3 -  "},
                           {RunFont::Italic, "L"}, {RunFont::Body, ",  4 -  "}, {RunFont::Italic, "L"},
                           {RunFont::Body, "  и через"}}},
    {355, 170, BlackText, {{RunFont::Body, "точки 1, 5, 6, 7 построим ломаную  "}, {RunFont::Italic, "AC."}}},
};
// clang-format on
const PageDescription Page2 = {.height = PageBody15_20,
                               .colour = BlackText,
                               .lines = {},
                               .shift = ShiftBy12(0, -5, 0, 5),
                               .flow = Page2Runs,
                               .flowShifted = true};
MORLIN_PAGE("15.21", Page2);

// clang-format off
const RunLine Page3Runs[] = {
    {365, 10, BlackText, {{RunFont::Body, "Произвольно выберем на линии горизонта точку схода  "},
                          {RunFont::Italic, "F"}}},
    {350, 30, BlackText, {{RunFont::Body, "горизонтальных рёбер и точку  "}, {RunFont::Italic, "G"},
                          {RunFont::Body, "  на  "}, {RunFont::Italic, "A - F"}, {RunFont::Body, "  (начало"}}},
    {350, 50, BlackText, {{RunFont::Body, "второго марша лестницы)."}}},
};
// clang-format on
const PageDescription Page3 = {.height = PageBody15_20,
                               .colour = BlackText,
                               .lines = {},
                               .shift = ShiftBy12(0, -15, 0, 5),
                               .flow = Page3Runs,
                               .flowShifted = true};
MORLIN_PAGE("15.21", Page3);

// clang-format off
const RunLine Page4Runs[] = {
    {365, 70, BlackText, {{RunFont::Body, "Проведём прямую  "}, {RunFont::Italic, "L' - G"},
                          {RunFont::Body, "  и построим по ней"}}},
    {350, 90, BlackText, {{RunFont::Body, "вторую ломаную, ограничивающую первый марш лестницы."}}},
};
// clang-format on
const PageDescription Page4 = {.height = PageBody15_20,
                               .colour = BlackText,
                               .lines = {},
                               .shift = ShiftBy12(0, -10, 0, 5),
                               .flow = Page4Runs,
                               .flowShifted = true};
MORLIN_PAGE("15.21", Page4);

// clang-format off
const RunLine Page5Runs[] = {
    {365, 110, BlackText, {{RunFont::Body, "Отметим точку  8  (первая  ступенька  второго  марша) и"}}},
    {350, 130, BlackText, {{RunFont::Body, "точку схода  "}, {RunFont::Italic, "L''."},
                           {RunFont::Body, "  Проведём нисходящую прямую  "}, {RunFont::Italic, "L''"},
                           {RunFont::Body, "  - 8"}}},
    {350, 150, BlackText, {{RunFont::Body, "до точки  "}, {RunFont::Italic, "H"},
                           {RunFont::Body, "  (конец второго марша) и вертикальный"}}},
    {350, 170, BlackText, {{RunFont::Body, "отрезок 8 - 12 с равноотстоящими точками."}}},
    {365, 190, BlackText, {{RunFont::Body, "Используя точку схода  "}, {RunFont::Italic, "L"},
                           {RunFont::Body, "  параллельных горизонталей,"}}},
    {350, 210, BlackText, {{RunFont::Body, "построим ломаную 8 -  "}, {RunFont::Italic, "H."}}},
};
// clang-format on
const PageDescription Page5 = {.height = PageBody15_20,
                               .colour = BlackText,
                               .lines = {},
                               .shift = ShiftBy12(0, -10, 0, 5),
                               .flow = Page5Runs,
                               .flowShifted = true};
MORLIN_PAGE("15.21", Page5);

// clang-format off
const RunLine Page6Runs[] = {
    {362, 10, BlackText, {{RunFont::Body, "Проведём отрезок  "}, {RunFont::Italic, "HK"},
                          {RunFont::Body, ", изображающий площадку"}}},
    {350, 30, BlackText, {{RunFont::Body, "второго марша лестницы."}}},
    {363, 50, BlackText, {{RunFont::Body, "Определим видимую ширину второго марша,"}}},
    {350, 70, BlackText, {{RunFont::Body, "считая ширину обоих маршей одинаковой."}}},
    {363, 90, BlackText, {{RunFont::Body, "Так же построим и площадку первого"}}},
    {350, 110, BlackText, {{RunFont::Body, "марша лестницы."}}},
};
// clang-format on
const PageDescription Page6 = {.height = PageBody15_20,
                               .colour = BlackText,
                               .lines = {},
                               .shift = ShiftBy12(0, -10, 0, 5),
                               .flow = Page6Runs,
                               .flowShifted = true};
MORLIN_PAGE("15.21", Page6);

}  // namespace

void Text15_21Page1() { PrintPage(Page1); }
void Text15_21Page2() { PrintPage(Page2); }
void Text15_21Page3() { PrintPage(Page3); }
void Text15_21Page4() { PrintPage(Page4); }
void Text15_21Page5() { PrintPage(Page5); }
void Text15_21Page6() { PrintPage(Page6); }
