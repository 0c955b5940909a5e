// The text pages of illustration 16.24: the task (the shadow of a balcony
// on a wall, the light source in front of the viewer), then the ray plane
// through the edge AB and the shadow of the edge AH.
#include "chapters/ch16/ch16_24.h"

namespace {

// The body: 19 pixels up to the scale 1.2, then 19, 19 and 18 times
// TextScaleY; the lines moved by -10 units above 1.5.  Names italic
// at the body height, the index "1" upright of 12, 9 units below its line.
constexpr Banded Shift = ShiftBy12(0, 0, -10, -10);
constexpr RunFonts Fonts = [] {
    RunFonts f;
    f.index = 12;
    f.indexDrop = 9;
    return f;
}();

constexpr COLORREF K = BlackText;

// clang-format off
const RunLine Page1Runs[] = {
    {445, 10, K, {{RunFont::Body, "Построим тень параллелепипеда на вертикаль-"}}},
    {429, 30, K, {{RunFont::Body, "ной плоскости (тень балкона на стене). Заданы"}}},
    {429, 50, K, {{RunFont::Body, "главные направления и источник света "}, {RunFont::Italic, "(L,  L"},
                  {RunFont::Index, "1"}, {RunFont::Italic, ")"}, {RunFont::Body, ","}}},
    {428, 70, K, {{RunFont::Body, "расположенный перед зрителем. Будем считать"}}},
    {429, 90, K, {{RunFont::Body, "точки "}, {RunFont::Italic, "L,  L"}, {RunFont::Index, "1"},
                  {RunFont::Body, " доступными."}}},
};
// clang-format on
const PageDescription Page1 = {.height = ShadowPageBody,
                               .colour = BlackText,
                               .lines = {},
                               .shift = Shift,
                               .flow = Page1Runs,
                               .flowFonts = Fonts,
                               .flowShifted = true};
MORLIN_PAGE("16.24", Page1);

// clang-format off
const RunLine Page2Runs[] = {
    {445, 120, K, {{RunFont::Body, "Проведём лучевую плоскость через ребро "}, {RunFont::Italic, "AB"},
                   {RunFont::Body, "."}}},
    {430, 140, K, {{RunFont::Body, "Её горизонтальный след – прямая "}, {RunFont::Italic, "A"}, {RunFont::Index, "1"},
                   {RunFont::Body, " – 1, а линия"}}},
    {430, 160, K, {{RunFont::Body, "пересечения со стеной – прямая 1 – "}, {RunFont::Italic, "A*."}}},
    {445, 180, K, {{RunFont::Body, "На прямой 1 – "}, {RunFont::Italic, "A*"}, {RunFont::Body, " лежат тени точек "},
                   {RunFont::Italic, "A"}, {RunFont::Body, " и"}}},
    {430, 200, K, {{RunFont::Italic, "B."}, {RunFont::Body, " Тень ребра "}, {RunFont::Italic, "AH"},
                   {RunFont::Body, " параллельна ему, т. е."}}},
    {430, 220, K, {{RunFont::Body, "направлена в соответствующую точку схода."}}},
    {430, 240, K, {{RunFont::Body, "Там, где это направление встретит луч"}}},
    {430, 260, K, {{RunFont::Italic, "L – H"}, {RunFont::Body, ", лежит точка тени "}, {RunFont::Italic, "H*."}}},
};
// clang-format on
const PageDescription Page2 = {.height = ShadowPageBody,
                               .colour = BlackText,
                               .lines = {},
                               .shift = Shift,
                               .flow = Page2Runs,
                               .flowFonts = Fonts,
                               .flowShifted = true};
MORLIN_PAGE("16.24", Page2);

}  // namespace

void Text16_24Page1() { PrintPage(Page1); }
void Text16_24Page2() { PrintPage(Page2); }
