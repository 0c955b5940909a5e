// The text pages of illustration 15.28: the task of completing a freely
// drawn perspective, the measuring point of E-C, and the building element
// drawn from its facade.  The letters set into a line follow the measured
// words before them.
#include "chapters/ch15/ch15_27.h"

namespace {

// The body: 19 in the first band, then 19, 19 and 18 times TextScaleY; the
// lines 5 right in the first band, then 0, -8 and -8 design units.
// clang-format off
const SetLine Page1Runs[] = {
    {27, 410, BlackText, {{RunFont::Body, 0, "Построим перспективу основания строительного элемента."}}},
    {15, 430, BlackText, {{RunFont::Body, 0, "Линия горизонта задана. Точки схода на ней выбираем произвольно."}}},
    {29, 450, BlackText, {{RunFont::Body, 0, "Полученный четырёхугольник можно принять за"}}},
    {15, 470, BlackText, {{RunFont::Body, 0, "прямоугольник в натуре (см. 15.27).  Остаётся"}}},
    {15, 490, BlackText, {{RunFont::Body, 0, "достроить перспективу: построить основание картины,"}}},
    {15, 510, BlackText, {{RunFont::Body, 0, "найти главную точку и точки  дальности."}}},
};
// clang-format on
const PageDescription Page1 = LaterPage15(LaterShift15(5, 0, -8, -8), Page1Runs, PageBody15_32);
MORLIN_PAGE("15.28", Page1);

// clang-format off
const SetLine Page2Runs[] = {
    {30, 300, BlackText, {{RunFont::Body, 0, "Найдём также точку измерения"}, WithinBlanks(RunFont::Letter, " N")}},
    {15, 320, BlackText, {{RunFont::Body, 0, "для прямой"}, WithinBlanks(RunFont::Letter, " E – C"),
                          WithinBlanks(RunFont::Body, " (см. 15.7).")}},
};
// clang-format on
const PageDescription Page2 = LaterPage15(LaterShift15(5, 0, -8, -8), Page2Runs, PageBody15_32);
MORLIN_PAGE("15.28", Page2);

// clang-format off
const SetLine Page3Runs[] = {
    {30, 10, BlackText, {{RunFont::Body, 0, "Построим перспективу строительного элемента по заданному фасаду,"}}},
    {15, 30, BlackText, {{RunFont::Body, 0, "используя точку измерения"}, WithinBlanks(RunFont::Letter, " N"),
                         WithinBlanks(RunFont::Body, " и вынесение на картинную плоскость")}},
    {15, 50, BlackText, {{RunFont::Body, 0, "(см. 15.7,  15.11)."}}},
};
// clang-format on
const PageDescription Page3 = LaterPage15(LaterShift15(5, 0, -8, -8), Page3Runs, PageBody15_32);
MORLIN_PAGE("15.28", Page3);

}  // namespace

void Text15_28Page1() { PrintShiftedPage(Page1); }
void Text15_28Page2() { PrintShiftedPage(Page2); }
void Text15_28Page3() { PrintShiftedPage(Page3); }
