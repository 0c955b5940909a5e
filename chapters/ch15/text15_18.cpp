// The three text pages of illustration 15.18, one for each problem: a line
// and a vertical plane, a line and an inclined plane, two planes.
#include "chapters/ch15/ch15_10.h"

namespace {

const RunLine Page1Runs[] = {
    {35, 10, BlackText, {{RunFont::Body, "Если плоскость вертикальна, то перспектива пересечения"}}},
    {16, 30, BlackText, {{RunFont::Body, "прямой с плоскостью определяется по вторичной проекции."}}},
};
const PageDescription Page1 = {.height = Banded12Height(19, 19, 20, 19),
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page1Runs,
                               .flowFonts = LaterFonts15,
                               .flowShift = LaterShift15(0, 5, 0, 5)};
MORLIN_PAGE("15.18", Page1);

const RunLine Page2Runs[] = {
    {35, 10, BlackText, {{RunFont::Body, "Если плоскость наклонена, помещаем прямую в вертикаль-"}}},
    {15, 30, BlackText, {{RunFont::Body, "ную вспомогательную плоскость и находим линию  её пересе-"}}},
    {16, 50, BlackText, {{RunFont::Body, "чения с данной плоскостью, что определит перспективу иско-"}}},
    {15, 70, BlackText, {{RunFont::Body, "мой точки встречи прямой с наклонной плоскостью и вторич-"}}},
    {15, 90, BlackText, {{RunFont::Body, "ную проекцию точки встречи."}}},
};
const PageDescription Page2 = {.height = Banded12Height(19, 19, 20, 19),
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page2Runs,
                               .flowFonts = LaterFonts15,
                               .flowShift = LaterShift15(0, 5, 0, 5)};
MORLIN_PAGE("15.18", Page2);

// clang-format off
const RunLine Page3Runs[] = {
    {35, 10, BlackText, {{RunFont::Body, "Линия пересечения двух плоскостей всегда  может  быть  найдена"}}},
    {15, 30, BlackText, {{RunFont::Body, "по точкам пересечения двух прямых одной плоскости с другой."}}},
    {36, 50, BlackText, {{RunFont::Body, "Однако в некоторых случаях  удобно  использовать  линии  схода"}}},
    {15, 70, BlackText, {{RunFont::Body, "плоскостей.  Определим  линию пересечения  плоскостей,  заданных"}}},
    {15, 90, BlackText, {{RunFont::Body, "перспективами параллелограммов"}, {RunFont::Face2, " ABCE", LineColour, -1},
                         {RunFont::Body, " и"}, {RunFont::Face2, " GTKH.", LineColour, -1}, {RunFont::Body, " Прямые"},
                         {RunFont::Face2, " AE, KH", LineColour, -1}}},
    {15, 110, BlackText, {{RunFont::Body, "лежат в предметной плоскости, пересекаясь в точке"},
                          {RunFont::Face2, " N.", LineColour, -1}, {RunFont::Body, " Пересечение"}}},
    {15, 130, BlackText, {{RunFont::Body, "линий схода плоскостей"}, {RunFont::Face2, " ABCE", LineColour, -1},
                          {RunFont::Body, " и"}, {RunFont::Face2, " GTKH", LineColour, -1},
                          {RunFont::Body, " даст  вторую  точку  иско-"}}},
    {15, 150, BlackText, {{RunFont::Body, "мой линии пересечения. Видимость определяем по близости к линии"}}},
    {15, 170, BlackText, {{RunFont::Body, "горизонта."}}},
};
// clang-format on
const PageDescription Page3 = {.height = Banded12Height(19, 19, 20, 19),
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page3Runs,
                               .flowFonts = LaterFonts15,
                               .flowShift = LaterShift15(0, 5, 0, 5)};
MORLIN_PAGE("15.18", Page3);

}  // namespace

void Text15_18Page1() { PrintShiftedPage(Page1); }
void Text15_18Page2() { PrintShiftedPage(Page2); }
void Text15_18Page3() { PrintShiftedPage(Page3); }
