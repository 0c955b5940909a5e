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

const PageRun Page1Runs[] = {
    {445, 10, T, K, "Построим тень параллелепипеда на вертикаль-"},
    {429, 30, T, K, "ной плоскости (тень балкона на стене). Заданы"},
    {429, 50, T, K, "главные направления и источник света "},
    {0, 50, I, K, "(L ,  L"},
    {0, 50, X, K, "1"},
    {0, 50, I, K, " )"},
    {0, 50, T, K, ","},
    {428, 70, T, K, "расположенный перед зрителем. Будем считать"},
    {429, 90, T, K, "точки "},
    {0, 90, I, K, "L ,  L"},
    {0, 90, X, K, "1"},
    {0, 90, T, K, " доступными."},
};
const PageDescription Page1 = {.height = ShadowPageBody, .colour = BlackText, .lines = {}, .shift = Shift,
                               .flow = Page1Runs, .flowFonts = Fonts, .flowShifted = true};
MORLIN_PAGE("16.24", Page1);

const PageRun Page2Runs[] = {
    {445, 120, T, K, "Проведём лучевую плоскость через ребро "},
    {0, 120, I, K, "AB"},
    {0, 120, T, K, "."},
    {430, 140, T, K, "Её горизонтальный след – прямая "},
    {0, 140, I, K, "A"},
    {0, 140, X, K, "1"},
    {0, 140, T, K, " – 1, а линия"},
    {430, 160, T, K, "пересечения со стеной – прямая 1 – "},
    {0, 160, I, K, "A*."},
    {445, 180, T, K, "На прямой 1 – "},
    {0, 180, I, K, "A*"},
    {0, 180, T, K, " лежат тени точек "},
    {0, 180, I, K, "A"},
    {0, 180, T, K, " и"},
    {430, 200, I, K, "B."},
    {0, 200, T, K, " Тень ребра "},
    {0, 200, I, K, "AH"},
    {0, 200, T, K, " параллельна ему, т. е."},
    {430, 220, T, K, "направлена в соответствующую точку схода."},
    {430, 240, T, K, "Там, где это направление встретит луч"},
    {430, 260, I, K, "L - H"},
    {0, 260, T, K, ", лежит точка тени "},
    {0, 260, I, K, "H*."},
};
const PageDescription Page2 = {.height = ShadowPageBody, .colour = BlackText, .lines = {}, .shift = Shift,
                               .flow = Page2Runs, .flowFonts = Fonts, .flowShifted = true};
MORLIN_PAGE("16.24", Page2);

}  // namespace

void Text16_24Page1() { PrintPage(Page1); }
void Text16_24Page2() { PrintPage(Page2); }
