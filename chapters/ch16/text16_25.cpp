// The text pages of illustration 16.25: the task (the shadow of an abacus
// on a column), the shadow of the corner A, the shadow of the edge AB by
// its vanishing point F, and the edge perpendicular to the front face.
#include "chapters/ch16/ch16_24.h"

namespace {

// The body: 19 pixels up to the scale 1.2, then 19, 19 and 18 times
// TextScaleY; the lines moved by -5 units above 1.5.  Names italic
// at the body height, the index "1" upright of 12, 9 units below its line.
constexpr Banded Shift = ShiftBy12(0, 0, -5, -5);
constexpr RunFonts Fonts = [] {
    RunFonts f;
    f.index = 12;
    f.indexDrop = 9;
    return f;
}();

constexpr COLORREF K = BlackText;

const RunLine Page1Runs[] = {
    {325, 10, K, {{RunFont::Body, "Если колонна представляет собой параллелепипед,  то рёбра"}}},
    {310, 30, K, {{RunFont::Body, "абака параллельны или перпендикулярны её граням. Построим"}}},
    {310, 50, K, {{RunFont::Body, "тень абака на колонне; источник света – перед зрителем."}}},
};
const PageDescription Page1 = {.height = ShadowPageBody,
                               .colour = BlackText,
                               .lines = {},
                               .shift = Shift,
                               .flow = Page1Runs,
                               .flowFonts = Fonts,
                               .flowShifted = true};
MORLIN_PAGE("16.25", Page1);

// clang-format off
const RunLine Page2Runs[] = {
    {325, 10, K, {{RunFont::Body, "Построим тень точки "}, {RunFont::Italic, "A."},
                  {RunFont::Body, "  Луч, проходящий через точку "}, {RunFont::Italic, "A"}, {RunFont::Body, ","}}},
    {310, 30, K, {{RunFont::Body, "зададим перспективой и вторичной проекцией. Вторич-"}}},
    {310, 50, K, {{RunFont::Body, "ную проекцию луча возьмём в нижней горизонтальной"}}},
    {310, 70, K, {{RunFont::Body, "плоскости абака; её направление задаёт точка "}, {RunFont::Italic, "L"},
                  {RunFont::Index, "1"}, {RunFont::Body, ".  Точка 1 –"}}},
    {310, 90, K, {{RunFont::Body, "встреча луча с колонной. Проведя через "}, {RunFont::Italic, "L"},
                  {RunFont::Body, " перспективу"}}},
    {310, 110, K, {{RunFont::Body, "луча, получим тень "}, {RunFont::Italic, "A*."}}},
};
// clang-format on
const PageDescription Page2 = {.height = ShadowPageBody,
                               .colour = BlackText,
                               .lines = {},
                               .shift = Shift,
                               .flow = Page2Runs,
                               .flowFonts = Fonts,
                               .flowShifted = true};
MORLIN_PAGE("16.25", Page2);

// clang-format off
const RunLine Page3Runs[] = {
    {470, 130, K, {{RunFont::Body, "Ребро "}, {RunFont::Italic, "AB"}, {RunFont::Body, " параллельно передней грани"}}},
    {455, 150, K, {{RunFont::Body, "колонны, поэтому "}, {RunFont::Italic, "F"},
                   {RunFont::Body, " – точка схода его тени;"}}},
    {455, 170, K, {{RunFont::Body, "так находим точку 2."}}},
};
// clang-format on
const PageDescription Page3 = {.height = ShadowPageBody,
                               .colour = BlackText,
                               .lines = {},
                               .shift = Shift,
                               .flow = Page3Runs,
                               .flowFonts = Fonts,
                               .flowShifted = true};
MORLIN_PAGE("16.25", Page3);

const RunLine Page4Runs[] = {
    {471, 190, K, {{RunFont::Body, "На ребре абака,  перпендикулярном передней"}}},
    {455, 210, K, {{RunFont::Body, "грани колонны, отметим точку 3 и соединим"}}},
    {455, 230, K, {{RunFont::Body, "её с точкой "}, {RunFont::Italic, "A*."}}},
};
const PageDescription Page4 = {.height = ShadowPageBody,
                               .colour = BlackText,
                               .lines = {},
                               .shift = Shift,
                               .flow = Page4Runs,
                               .flowFonts = Fonts,
                               .flowShifted = true};
MORLIN_PAGE("16.25", Page4);

}  // namespace

void Text16_25Page1() { PrintPage(Page1); }
void Text16_25Page2() { PrintPage(Page2); }
void Text16_25Page3() { PrintPage(Page3); }
void Text16_25Page4() { PrintPage(Page4); }
