// The text pages of illustration 16.25: the task (the shadow of an abacus
// on a column), the shadow of the corner A, the shadow of the edge AB by
// its vanishing point F, and the edge perpendicular to the front face.
#include "chapters/ch16/ch16_24.h"

namespace {

// The body: 19 pixels up to ScaleY 1.2, then 19, 19 and 18 times
// TextScaleY; the lines moved by -5 times ScaleX above 1.5.  Names italic
// at the body height, the index "1" upright of 12, 9 units below its line.
constexpr ShiftRule Shift = Shift12(0, 0, -5, -5);
constexpr RunFonts Fonts = [] {
    RunFonts f;
    f.index = 12;
    f.indexDrop = 9;
    return f;
}();

constexpr COLORREF K = BlackText;
constexpr RunFont T = RunFont::Body, I = RunFont::Italic, X = RunFont::Index;

const PageRun Page1Runs[] = {
    {325, 10, T, K, "Если колонна представляет собой параллелепипед,  то рёбра"},
    {310, 30, T, K, "абака параллельны или перпендикулярны её граням. Построим"},
    {310, 50, T, K, "тень абака на колонне; источник света – перед зрителем."},
};
const PageDescription Page1 = {.height = ShadowPageBody, .colour = BlackText, .lines = {}, .shift = Shift,
                               .flow = Page1Runs, .flowFonts = Fonts, .flowShifted = true};
MORLIN_PAGE("16.25", Page1);

const PageRun Page2Runs[] = {
    {325, 10, T, K, "Построим тень точки "},
    {0, 10, I, K, "A."},
    {0, 10, T, K, "  Луч, проходящий через точку "},
    {0, 10, I, K, "A"},
    {0, 10, T, K, ","},
    {310, 30, T, K, "зададим перспективой и вторичной проекцией. Вторич-"},
    {310, 50, T, K, "ную проекцию луча возьмём в нижней горизонтальной"},
    {310, 70, T, K, "плоскости абака; её направление задаёт точка "},
    {0, 70, I, K, "L"},
    {0, 70, X, K, "1"},
    {0, 70, T, K, ".  Точка 1 –"},
    {310, 90, T, K, "встреча луча с колонной. Проведя через "},
    {0, 90, I, K, "L"},
    {0, 90, T, K, " перспективу"},
    {310, 110, T, K, "луча, получим тень "},
    {0, 110, I, K, "A*."},
};
const PageDescription Page2 = {.height = ShadowPageBody, .colour = BlackText, .lines = {}, .shift = Shift,
                               .flow = Page2Runs, .flowFonts = Fonts, .flowShifted = true};
MORLIN_PAGE("16.25", Page2);

const PageRun Page3Runs[] = {
    {470, 130, T, K, "Ребро "},
    {0, 130, I, K, "AB"},
    {0, 130, T, K, " параллельно передней грани"},
    {455, 150, T, K, "колонны, поэтому "},
    {0, 150, I, K, "F"},
    {0, 150, T, K, " – точка схода его тени;"},
    {455, 170, T, K, "так находим точку 2."},
};
const PageDescription Page3 = {.height = ShadowPageBody, .colour = BlackText, .lines = {}, .shift = Shift,
                               .flow = Page3Runs, .flowFonts = Fonts, .flowShifted = true};
MORLIN_PAGE("16.25", Page3);

const PageRun Page4Runs[] = {
    {471, 190, T, K, "На ребре абака,  перпендикулярном передней"},
    {455, 210, T, K, "грани колонны, отметим точку 3 и соединим"},
    {455, 230, T, K, "её с точкой "},
    {0, 230, I, K, "A*."},
};
const PageDescription Page4 = {.height = ShadowPageBody, .colour = BlackText, .lines = {}, .shift = Shift,
                               .flow = Page4Runs, .flowFonts = Fonts, .flowShifted = true};
MORLIN_PAGE("16.25", Page4);

}  // namespace

void Text16_25Page1() { PrintPage(Page1); }
void Text16_25Page2() { PrintPage(Page2); }
void Text16_25Page3() { PrintPage(Page3); }
void Text16_25Page4() { PrintPage(Page4); }
