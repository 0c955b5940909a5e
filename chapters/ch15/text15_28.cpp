// The text pages of illustration 15.28: the task of completing a freely
// drawn perspective, the measuring point of E-C, and the building element
// drawn from its facade.  The letters set into a line follow the measured
// words before them.
#include "chapters/ch15/ch15_27.h"

namespace {

// The body: 19 pixels, then 19, 19 and 18 times TextScaleY; the lines 5
// pixels right up to 1.2, then 0, -8 and -8 design units.
const RunLine Page1Runs[] = {
    {27, 410, BlackText, {{RunFont::Body, "Построим перспективу основания строительного элемента."}}},
    {15, 430, BlackText, {{RunFont::Body, "Линия горизонта задана. Точки схода на ней выбираем произвольно."}}},
    {29, 450, BlackText, {{RunFont::Body, "Полученный четырёхугольник можно принять за"}}},
    {15, 470, BlackText, {{RunFont::Body, "прямоугольник в натуре (см. 15.27).  Остаётся"}}},
    {15, 490, BlackText, {{RunFont::Body, "достроить перспективу: построить основание картины,"}}},
    {15, 510, BlackText, {{RunFont::Body, "найти главную точку и точки  дальности."}}},
};
const PageDescription Page1 = {.height = Banded12Height(19, 19, 19, 18),
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page1Runs,
                               .flowFonts = LaterFonts15,
                               .flowShift = LaterShift15(5, 0, -8, -8)};
MORLIN_PAGE("15.28", Page1);

// clang-format off
const RunLine Page2Runs[] = {
    {30, 300, BlackText, {{RunFont::Body, "Найдём также точку измерения"}, {RunFont::Face1, " N"}}},
    {15, 320, BlackText, {{RunFont::Body, "для прямой"}, {RunFont::Face1, " E - C"},
                          {RunFont::Body, " (см. 15.7)."}}},
};
// clang-format on
const PageDescription Page2 = {.height = Banded12Height(19, 19, 19, 18),
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page2Runs,
                               .flowFonts = LaterFonts15,
                               .flowShift = LaterShift15(5, 0, -8, -8)};
MORLIN_PAGE("15.28", Page2);

// clang-format off
const RunLine Page3Runs[] = {
    {30, 10, BlackText, {{RunFont::Body, "Построим перспективу строительного элемента по заданному фасаду,"}}},
    {15, 30, BlackText, {{RunFont::Body, "используя точку измерения"}, {RunFont::Face1, " N"},
                         {RunFont::Body, " и вынесение на картинную плоскость"}}},
    {15, 50, BlackText, {{RunFont::Body, "(см. 15.7,  15.11)."}}},
};
// clang-format on
const PageDescription Page3 = {.height = Banded12Height(19, 19, 19, 18),
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page3Runs,
                               .flowFonts = LaterFonts15,
                               .flowShift = LaterShift15(5, 0, -8, -8)};
MORLIN_PAGE("15.28", Page3);

}  // namespace

void Text15_28Page1() { PrintShiftedPage(Page1); }
void Text15_28Page2() { PrintShiftedPage(Page2); }
void Text15_28Page3() { PrintShiftedPage(Page3); }
