// The text pages of illustration 16.24: the task (the shadow of a balcony
// on a wall, the light source in front of the viewer), then the ray plane
// through the edge AB and the shadow of the edge AH.
#include "chapters/ch16/ch16_24.h"

namespace {

// The body: 19 pixels up to the scale 1.2, then 19, 19 and 18 times
// TextScaleY; the lines moved by -10 units above 1.5.  Names italic
// at the body height, the index "1" upright of 12, 9 units below its line.
constexpr Banded Shift = Shift12(0, 0, -10, -10);
constexpr RunStyle Fonts = [] {
    RunStyle f;
    f.index = 12;
    return f;
}();

constexpr COLORREF K = BlackText;

// clang-format off
const SetLine Page1Runs[] = {
    {445, 10, K, {{RunFont::Body, 0, "Построим тень параллелепипеда на вертикаль-"}}},
    {429, 30, K, {{RunFont::Body, 0, "ной плоскости (тень балкона на стене). Заданы"}}},
    {429, 50, K, {{RunFont::Body, 0, "главные направления и источник света "},
                  WithinBlanks(RunFont::Italic, "(L,  L"), {RunFont::Index, 1, "1", 9}, {RunFont::Italic, 1, ")"},
                  {RunFont::Body, 1, ","}}},
    {428, 70, K, {{RunFont::Body, 0, "расположенный перед зрителем. Будем считать"}}},
    {429, 90, K, {{RunFont::Body, 0, "точки "}, WithinBlanks(RunFont::Italic, "L,  L"),
                  {RunFont::Index, 1, "1", 9}, WithinBlanks(RunFont::Body, " доступными.")}},
};
// clang-format on
const PageDescription Page1 = {.height = ShadowPageBody,
                               .colour = BlackText,
                               .lines = {},
                               .shift = Shift,
                               .setsTextFontHeight = true,
                               .runStyle = Fonts,
                               .setLines = Page1Runs};
MORLIN_PAGE("16.24", Page1);

// clang-format off
const SetLine Page2Runs[] = {
    {445, 120, K, {{RunFont::Body, 0, "Проведём лучевую плоскость через ребро "},
                   WithinBlanks(RunFont::Italic, "AB"), {RunFont::Body, 1, "."}}},
    {430, 140, K, {{RunFont::Body, 0, "Её горизонтальный след – прямая "}, WithinBlanks(RunFont::Italic, "A"),
                   {RunFont::Index, 1, "1", 9}, WithinBlanks(RunFont::Body, " – 1, а линия")}},
    {430, 160, K, {{RunFont::Body, 0, "пересечения со стеной – прямая 1 –"},
                   {RunFont::Italic, 5, "A*."}}},
    {445, 180, K, {{RunFont::Body, 0, "На прямой 1 –"}, {RunFont::Italic, 5, "A*"},
                   WithinBlanks(RunFont::Body, " лежат тени точек "), WithinBlanks(RunFont::Italic, "A"),
                   WithinBlanks(RunFont::Body, " и")}},
    {430, 200, K, {{RunFont::Italic, 0, "B."}, WithinBlanks(RunFont::Body, " Тень ребра "),
                   WithinBlanks(RunFont::Italic, "AH"), WithinBlanks(RunFont::Body, " параллельна ему, т. е.")}},
    {430, 220, K, {{RunFont::Body, 0, "направлена в соответствующую точку схода."}}},
    {430, 240, K, {{RunFont::Body, 0, "Там, где это направление встретит луч"}}},
    {430, 260, K, {{RunFont::Italic, 0, "L – H"}, {RunFont::Body, 1, ", лежит точка тени "},
                   WithinBlanks(RunFont::Italic, "H*.")}},
};
// clang-format on
const PageDescription Page2 = {.height = ShadowPageBody,
                               .colour = BlackText,
                               .lines = {},
                               .shift = Shift,
                               .setsTextFontHeight = true,
                               .runStyle = Fonts,
                               .setLines = Page2Runs};
MORLIN_PAGE("16.24", Page2);

}  // namespace

void Text16_24Page1() { PrintPage(Page1); }
void Text16_24Page2() { PrintPage(Page2); }
