// The three text pages of illustration 15.16: the task, the widths carried
// by the measuring point, the heights carried by the inclined scale.
#include "chapters/ch15/ch15_10.h"

namespace {

const RunLine Page1Runs[] = {
    {35, 10, BlackText, {{RunFont::Body, "Мелкие членения плоских фигур строятся с помощью"}}},
    {15, 30, BlackText, {{RunFont::Body, "перспективного делительного масштаба."}}},
    {37, 50, BlackText, {{RunFont::Body, "Дана перспектива стены и её ортогональная проекция"}}},
    {15, 70, BlackText, {{RunFont::Body, " – фасад. Требуется построить перспективу двери и окон."}}},
};
const PageDescription Page1 = {.height = Banded12Height(19, 19, 20, 19),
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page1Runs,
                               .flowFonts = LaterFonts15,
                               .flowShift = LaterShift15(0, 5, 0, 5)};
MORLIN_PAGE("15.16", Page1);

// clang-format off
const RunLine Page2Runs[] = {
    {33, 100, BlackText, {{RunFont::Body, "Проведём через"}, {RunFont::Face1, " E"},
                          {RunFont::Body, " в перспективе горизонтальную пря-"}}},
    {15, 120, BlackText, {{RunFont::Body, "мую и отложим  на ней  отрезки  8-7,  7-6  и т.д.  Пересе-"}}},
    {15, 140, BlackText, {{RunFont::Body, "чение прямой  1-"}, {RunFont::Face1, "A"},
                          {RunFont::Body, " с линией горизонта определит точку"}}},
    {15, 160, BlackText, {{RunFont::Body, "измерения"}, {RunFont::Face1, " N"},
                          {RunFont::Body, " и, соответственно, разбиение"}, {RunFont::Face1, " AE."}}},
};
// clang-format on
const PageDescription Page2 = {.height = Banded12Height(19, 19, 20, 19),
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page2Runs,
                               .flowFonts = LaterFonts15,
                               .flowShift = LaterShift15(0, 5, 0, 5)};
MORLIN_PAGE("15.16", Page2);

// clang-format off
const RunLine Page3Runs[] = {
    {460, 10, BlackText, {{RunFont::Body, "Проведём через"}, {RunFont::Face1, " C"},
                          {RunFont::Body, " произвольную прямую и"}}},
    {445, 30, BlackText, {{RunFont::Body, "отложим на ней отрезки"}, {RunFont::Face1, " C"},
                          {RunFont::Body, "-12,  12-11  и т.д."}}},
    {460, 50, BlackText, {{RunFont::Body, "Направление  8"}, {RunFont::Face1, "-E"},
                          {RunFont::Body, " определит разбиение"}, {RunFont::Face1, " CE."}}},
};
// clang-format on
const PageDescription Page3 = {.height = Banded12Height(19, 19, 20, 19),
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page3Runs,
                               .flowFonts = LaterFonts15,
                               .flowShift = LaterShift15(5, 5, 0, 5)};
MORLIN_PAGE("15.16", Page3);

}  // namespace

void Text15_16Page1() { PrintShiftedPage(Page1); }
void Text15_16Page2() { PrintShiftedPage(Page2); }

// The rule left of the column separates it from pages 1 and 2.
void Text15_16Page3() {
    if (!PrintShiftedPage(Page3)) return;
    const Banded w = ShiftBy12(-5, -5, 0, 0);
    Select(ThinPen(DarkBlue));
    ShiftedPageRule(435, TextShiftX + w.Pixels(), 180);
}
