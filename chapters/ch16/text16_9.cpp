// The text pages of illustration 16.9: the shadows of the house on the
// ground and on its front wall, and the chimney's shadow on the roof by a
// ray plane.
#include "chapters/ch16/ch16_6.h"

namespace {

// The names follow the measured words before them.
const PageRun Page1Runs[] = {
    {346, 10, RunFont::Body, BlackText, "Тень  "},
    {0, 10, RunFont::Italic, BlackText, "A*B*C*"},
    {0, 10, RunFont::Body, BlackText, "  находим с помощью луча  "},
    {0, 10, RunFont::Italic, BlackText, "s"},
    {0, 10, RunFont::Body, BlackText, "  и его"},
    {330, 30, RunFont::Body, BlackText, "вторичной проекции  "},
    {0, 30, RunFont::Italic, BlackText, "s'."},
    {0, 30, RunFont::Body, BlackText, "  Рёбра крыши  "},
    {0, 30, RunFont::Italic, BlackText, "a,  b"},
    {0, 30, RunFont::Body, BlackText, "  горизон-"},
    {330, 50, RunFont::Body, BlackText, "тальны, поэтому  "},
    {0, 50, RunFont::Italic, BlackText, "a || a*,  b || b*"},
    {0, 50, RunFont::Body, BlackText, "  (см. 16.2). Тень ребра  "},
    {0, 50, RunFont::Italic, BlackText, "d"},
    {330, 70, RunFont::Body, BlackText, "направлена по  "},
    {0, 70, RunFont::Italic, BlackText, "s'"},
    {0, 70, RunFont::Body, BlackText, "  и даёт точку излома падающей"},
    {330, 90, RunFont::Body, BlackText, "тени  "},
    {0, 90, RunFont::Italic, BlackText, "D*."},
    {0, 90, RunFont::Body, BlackText, "  Обратным лучом восстановим точку"},
    {330, 110, RunFont::Body, BlackText, "на стене  "},
    {0, 110, RunFont::Italic, BlackText, "D"},
    {0, 110, RunFont::Body, BlackText, ",  а с ней и тень ребра  "},
    {0, 110, RunFont::Italic, BlackText, "a"},
    {0, 110, RunFont::Body, BlackText, "  на стене."},
};
const PageDescription Page1 = {
    .height = ShadowPageBody, .colour = BlackText, .lines = {}, .flow = Page1Runs, .flowFonts = ShadowRuns13};
MORLIN_PAGE("16.9", Page1);

// The plane's name Ω and its parentheses in the Symbol face, a unit above
// the line.
constexpr RunFonts Page2Fonts = {19, 1, 13, 12, 9, 3, ThinPen(4), 19};
const PageRun Page2Runs[] = {
    {346, 10, RunFont::Body, BlackText, "Для построения падающей на крышу тени от трубы"},
    {330, 30, RunFont::Body, BlackText, "применим лучевую секущую плоскость  "},
    {0, 30, RunFont::Symbol, BlackText, "W ("},
    {0, 30, RunFont::Italic, BlackText, "EE', s'"},
    {0, 30, RunFont::Symbol, BlackText, ")"},
    {0, 30, RunFont::Body, BlackText, ","},
    {330, 50, RunFont::Body, BlackText, "которая пересекает конёк крыши в точке  "},
    {0, 50, RunFont::Italic, BlackText, "L."},
    {0, 50, RunFont::Body, BlackText, "  Луч через  "},
    {0, 50, RunFont::Italic, BlackText, "E"},
    {330, 70, RunFont::Body, BlackText, "параллельно  "},
    {0, 70, RunFont::Italic, BlackText, "s"},
    {0, 70, RunFont::Body, BlackText, "  даёт точку тени  "},
    {0, 70, RunFont::Italic, BlackText, "E*."},
    {0, 70, RunFont::Body, BlackText, "  Так же находим"},
    {330, 90, RunFont::Body, BlackText, "точку  "},
    {0, 90, RunFont::Italic, BlackText, "F*."},
    {0, 90, RunFont::Body, BlackText, "  Далее тень идёт параллельно коньку."},
    {330, 110, RunFont::Body, BlackText, "Подумайте, почему?"},
};
const PageDescription Page2 = {
    .height = ShadowPageBody, .colour = BlackText, .lines = {}, .flow = Page2Runs, .flowFonts = Page2Fonts};
MORLIN_PAGE("16.9", Page2);

}  // namespace

void Text16_9Page1() { PrintPage(Page1); }
void Text16_9Page2() { PrintPage(Page2); }
