// The text pages of illustration 16.25: the task (the shadow of an abacus
// on a column), the shadow of the corner A, the shadow of the edge AB by
// its vanishing point F, and the edge perpendicular to the front face.
#include "chapters/ch16/ch16_24.h"

namespace {

// The body: 19 pixels up to the scale 1.2, then 19, 19 and 18 times
// TextScaleY; the lines moved by -5 units above 1.5.  Names italic
// at the body height, the index "1" upright of 12, 9 units below its line.
constexpr Banded Shift = Shift12(0, 0, -5, -5);
constexpr RunStyle Fonts = [] {
    RunStyle f;
    f.index = 12;
    return f;
}();

constexpr COLORREF K = BlackText;

// clang-format off
const SetLine Page1Runs[] = {
    {325, 10, K, {{RunFont::Body, 0, "Если колонна представляет собой параллелепипед,  то рёбра"}}},
    {310, 30, K, {{RunFont::Body, 0, "абака параллельны или перпендикулярны её граням. Построим"}}},
    {310, 50, K, {{RunFont::Body, 0, "тень абака на колонне; источник света – перед зрителем."}}},
};
// clang-format on
const PageDescription Page1 = {.height = ShadowPageBody,
                               .colour = BlackText,
                               .lines = {},
                               .shift = Shift,
                               .setsTextFontHeight = true,
                               .runStyle = Fonts,
                               .setLines = Page1Runs};
MORLIN_PAGE("16.25", Page1);

// clang-format off
const SetLine Page2Runs[] = {
    {325, 10, K, {{RunFont::Body, 0, "Построим тень точки "}, WithinBlanks(RunFont::Italic, "A."),
                  WithinBlanks(RunFont::Body, "  Луч, проходящий через точку "),
                  WithinBlanks(RunFont::Italic, "A"), {RunFont::Body, 1, ","}}},
    {310, 30, K, {{RunFont::Body, 0, "зададим перспективой и вторичной проекцией. Вторич-"}}},
    {310, 50, K, {{RunFont::Body, 0, "ную проекцию луча возьмём в нижней горизонтальной"}}},
    {310, 70, K, {{RunFont::Body, 0, "плоскости абака; её направление задаёт точка "},
                  WithinBlanks(RunFont::Italic, "L"), {RunFont::Index, 1, "1", 9},
                  {RunFont::Body, 1, ".  Точка 1 –"}}},
    {310, 90, K, {{RunFont::Body, 0, "встреча луча с колонной. Проведя через "},
                  WithinBlanks(RunFont::Italic, "L"), WithinBlanks(RunFont::Body, " перспективу")}},
    {310, 110, K, {{RunFont::Body, 0, "луча, получим тень "}, WithinBlanks(RunFont::Italic, "A*.")}},
};
// clang-format on
const PageDescription Page2 = {.height = ShadowPageBody,
                               .colour = BlackText,
                               .lines = {},
                               .shift = Shift,
                               .setsTextFontHeight = true,
                               .runStyle = Fonts,
                               .setLines = Page2Runs};
MORLIN_PAGE("16.25", Page2);

// clang-format off
const SetLine Page3Runs[] = {
    {470, 130, K, {{RunFont::Body, 0, "Ребро "}, WithinBlanks(RunFont::Italic, "AB"),
                   WithinBlanks(RunFont::Body, " параллельно передней грани")}},
    {455, 150, K, {{RunFont::Body, 0, "колонны, поэтому "}, WithinBlanks(RunFont::Italic, "F"),
                   WithinBlanks(RunFont::Body, " – точка схода его тени;")}},
    {455, 170, K, {{RunFont::Body, 0, "так находим точку 2."}}},
};
// clang-format on
const PageDescription Page3 = {.height = ShadowPageBody,
                               .colour = BlackText,
                               .lines = {},
                               .shift = Shift,
                               .setsTextFontHeight = true,
                               .runStyle = Fonts,
                               .setLines = Page3Runs};
MORLIN_PAGE("16.25", Page3);

// clang-format off
const SetLine Page4Runs[] = {
    {471, 190, K, {{RunFont::Body, 0, "На ребре абака,  перпендикулярном передней"}}},
    {455, 210, K, {{RunFont::Body, 0, "грани колонны, отметим точку 3 и соединим"}}},
    {455, 230, K, {{RunFont::Body, 0, "её с точкой "}, WithinBlanks(RunFont::Italic, "A*.")}},
};
// clang-format on
const PageDescription Page4 = {.height = ShadowPageBody,
                               .colour = BlackText,
                               .lines = {},
                               .shift = Shift,
                               .setsTextFontHeight = true,
                               .runStyle = Fonts,
                               .setLines = Page4Runs};
MORLIN_PAGE("16.25", Page4);

}  // namespace

void Text16_25Page1() { PrintPage(Page1); }
void Text16_25Page2() { PrintPage(Page2); }
void Text16_25Page3() { PrintPage(Page3); }
void Text16_25Page4() { PrintPage(Page4); }
