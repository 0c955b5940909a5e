// The text pages of illustration 16.24: the task (the shadow of a balcony
// on a wall, the light source in front of the viewer), then the ray plane
// through the edge AB and the shadow of the edge AH.
#include "chapters/ch16/ch16_24.h"

namespace {

// The body: 19 pixels up to ScaleY 1.2, then 19, 19 and 18 times
// TextScaleY; the lines moved by -10 times ScaleX above 1.5.  Names italic
// at the body height, the index "1" upright of 12, 9 units below its line.
constexpr ShiftRule Shift = Shift12(0, 0, -10, -10);
constexpr RunFonts Fonts = [] {
    RunFonts f;
    f.index = 12;
    f.indexDrop = 9;
    return f;
}();

constexpr COLORREF K = BlackText;
constexpr RunFont T = RunFont::Body, I = RunFont::Italic, X = RunFont::Index;

const RunLine Page1Runs[] = {
    {445, 10, K, {{T, "Построим тень параллелепипеда на вертикаль-"}}},
    {429, 30, K, {{T, "ной плоскости (тень балкона на стене). Заданы"}}},
    {429, 50, K, {{T, "главные направления и источник света "}, {I, "(L ,  L"}, {X, "1"}, {I, " )"}, {T, ","}}},
    {428, 70, K, {{T, "расположенный перед зрителем. Будем считать"}}},
    {429, 90, K, {{T, "точки "}, {I, "L ,  L"}, {X, "1"}, {T, " доступными."}}},
};
const PageDescription Page1 = {.height = ShadowPageBody, .colour = BlackText, .lines = {}, .shift = Shift,
                               .flow = Page1Runs, .flowFonts = Fonts, .flowShifted = true};
MORLIN_PAGE("16.24", Page1);

const RunLine Page2Runs[] = {
    {445, 120, K, {{T, "Проведём лучевую плоскость через ребро "}, {I, "AB"}, {T, "."}}},
    {430, 140, K, {{T, "Её горизонтальный след – прямая "}, {I, "A"}, {X, "1"}, {T, " – 1, а линия"}}},
    {430, 160, K, {{T, "пересечения со стеной – прямая 1 – "}, {I, "A*."}}},
    {445, 180, K, {{T, "На прямой 1 – "}, {I, "A*"}, {T, " лежат тени точек "}, {I, "A"}, {T, " и"}}},
    {430, 200, K, {{I, "B."}, {T, " Тень ребра "}, {I, "AH"}, {T, " параллельна ему, т. е."}}},
    {430, 220, K, {{T, "направлена в соответствующую точку схода."}}},
    {430, 240, K, {{T, "Там, где это направление встретит луч"}}},
    {430, 260, K, {{I, "L - H"}, {T, ", лежит точка тени "}, {I, "H*."}}},
};
const PageDescription Page2 = {.height = ShadowPageBody, .colour = BlackText, .lines = {}, .shift = Shift,
                               .flow = Page2Runs, .flowFonts = Fonts, .flowShifted = true};
MORLIN_PAGE("16.24", Page2);

}  // namespace

void Text16_24Page1() { PrintPage(Page1); }
void Text16_24Page2() { PrintPage(Page2); }
