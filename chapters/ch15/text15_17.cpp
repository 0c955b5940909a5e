// The four text pages of illustration 15.17: the task, the method, the
// vanishing line of the inclined plane, and the next task, the circle.
#include "chapters/ch15/ch15_10.h"

namespace {

// The rule right of the left column, moved with the page (ThinPen(DarkBlue) left
// selected).
void ColumnRule() {
    Select(ThinPen(DarkBlue));
    ShiftedPageRule(435, TextShiftX, 180);
}

// clang-format off
const RunLine Page1Runs[] = {
    {35, 10, BlackText, {{RunFont::Body, "Построим перспективу прямоугольника"}, {RunFont::Face1, " ABCE"},
                         {RunFont::Body, ", задан-"}}},
    {16, 30, BlackText, {{RunFont::Body, "ного на эпюре.  Расположение картинной плоскости  от-"}}},
    {16, 50, BlackText, {{RunFont::Body, "носительно прямоугольника и точка зрения известны."}}},
};
// clang-format on
const PageDescription Page1 = {.height = Banded12Height(19, 19, 20, 19),
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page1Runs,
                               .flowFonts = LaterFonts15,
                               .flowShift = LaterShift15(0, 5, 0, -5)};
MORLIN_PAGE("15.17", Page1);

// clang-format off
const RunLine Page2Runs[] = {
    {36, 80, BlackText, {{RunFont::Body, "Способом архитекторов (15.12) построим перспекти-"}}},
    {15, 100, BlackText, {{RunFont::Body, "ву  прямоугольника"}, {RunFont::Face1, " A"},
                          {RunFont::Index, "1", LineColour, 10}, {RunFont::Face1, "  B"},
                          {RunFont::Index, "1", LineColour, 10}, {RunFont::Face1, "  C"},
                          {RunFont::Index, "1", LineColour, 10}, {RunFont::Face1, "  E"},
                          {RunFont::Index, "1", LineColour, 10}, {RunFont::Body, " –  вторичную  проекцию"}}},
    {15, 120, BlackText, {{RunFont::Body, "заданного прямоугольника.  Высоту перспективы  точек"}}},
    {15, 140, BlackText, {{RunFont::Face1, "B"}, {RunFont::Body, " и"}, {RunFont::Face1, " C"},
                          {RunFont::Body, " определим как в 15.11 вынесением на  картинную"}}},
    {15, 160, BlackText, {{RunFont::Body, "плоскость."}}},
};
// clang-format on
const PageDescription Page2 = {.height = Banded12Height(19, 19, 20, 19),
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page2Runs,
                               .flowFonts = LaterFonts15,
                               .flowShift = LaterShift15(0, 5, 0, -5)};
MORLIN_PAGE("15.17", Page2);

// clang-format off
const RunLine Page3Runs[] = {
    {460, 10, BlackText, {{RunFont::Body, "Определим  точку  схода  прямых"}, {RunFont::Face1, " AB"},
                          {RunFont::Body, " и"}, {RunFont::Face1, " CE."}}},
    {445, 30, BlackText, {{RunFont::Body, "Две точки схода определят линию схода"}, {RunFont::Face1, " L' - N'"}}},
    {445, 50, BlackText, {{RunFont::Body, "наклонной плоскости"}, {RunFont::Face1, " ABCD."}}},
};
// clang-format on
const PageDescription Page3 = {.height = Banded12Height(19, 19, 20, 19),
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page3Runs,
                               .flowFonts = LaterFonts15,
                               .flowShift = LaterShift15(0, 5, 0, -5)};
MORLIN_PAGE("15.17", Page3);

// clang-format off
const RunLine Page4Runs[] = {
    {30, 10, BlackText, {{RunFont::Body, "Построим перспективу окружности радиуса"},
                         {RunFont::Face2, " r", LineColour, -1}, {RunFont::Body, " в цент-"}}},
    {16, 30, BlackText, {{RunFont::Body, "ре прямоугольника.  Для этого найдём точки измерения"}}},
    {16, 50, BlackText, {{RunFont::Body, "сторон прямоугольника и воспользуемся вынесением на"}}},
    {16, 70, BlackText, {{RunFont::Body, "картинную плоскость (см. 15.7, 15.8)."}}},
    {30, 90, BlackText, {{RunFont::Body, "Далее  применим  способ  описанного  вокруг  окруж-"}}},
    {16, 110, BlackText, {{RunFont::Body, "ности квадрата, (см. 15.13, 15,15)."}}},
};
// clang-format on
const PageDescription Page4 = {.height = Banded12Height(19, 19, 20, 19),
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page4Runs,
                               .flowFonts = LaterFonts15,
                               .flowShift = LaterShift15(0, 5, 0, -5)};
MORLIN_PAGE("15.17", Page4);

}  // namespace

void Text15_17Page1() {
    if (!PrintShiftedPage(Page1)) return;
    ColumnRule();
}

void Text15_17Page2() { PrintShiftedPage(Page2); }
void Text15_17Page3() { PrintShiftedPage(Page3); }

void Text15_17Page4() {
    if (!PrintShiftedPage(Page4)) return;
    ColumnRule();
}
