// The text pages of illustration 16.9: the shadows of the house on the
// ground and on its front wall, and the chimney's shadow on the roof by a
// ray plane.
#include "chapters/ch16/ch16_6.h"

namespace {

// The names follow the measured words before them.
// clang-format off
const RunLine Page1Runs[] = {
    {346, 10, BlackText, {{RunFont::Body, "Тень  "}, {RunFont::Italic, "A*B*C*"},
                          {RunFont::Body, "  находим с помощью луча  "}, {RunFont::Italic, "s"},
                          {RunFont::Body, "  и его"}}},
    {330, 30, BlackText, {{RunFont::Body, "вторичной проекции  "}, {RunFont::Italic, "s'."},
                          {RunFont::Body, "  Рёбра крыши  "}, {RunFont::Italic, "a,  b"},
                          {RunFont::Body, "  горизон-"}}},
    {330, 50, BlackText, {{RunFont::Body, "тальны, поэтому  "}, {RunFont::Italic, "a || a*,  b || b*"},
                          {RunFont::Body, "  (см. 16.2). Тень ребра  "}, {RunFont::Italic, "d"}}},
    {330, 70, BlackText, {{RunFont::Body, "направлена по  "}, {RunFont::Italic, "s'"},
                          {RunFont::Body, "  и даёт точку излома падающей"}}},
    {330, 90, BlackText, {{RunFont::Body, "тени  "}, {RunFont::Italic, "D*."},
                          {RunFont::Body, "  Обратным лучом восстановим точку"}}},
    {330, 110, BlackText, {{RunFont::Body, "на стене  "}, {RunFont::Italic, "D"},
                           {RunFont::Body, ",  а с ней и тень ребра  "}, {RunFont::Italic, "a"},
                           {RunFont::Body, "  на стене."}}},
};
// clang-format on
const PageDescription Page1 = {.height = ShadowPageBody,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page1Runs,
                               .flowFonts = ShadowRuns13};
MORLIN_PAGE("16.9", Page1);

// The plane's name Ω and its parentheses in the Symbol face, a unit above
// the line.
constexpr RunFonts Page2Fonts = {19, 1, 13, 12, 9, 3, ThinPen(DarkBlue), 19};
// clang-format off
const RunLine Page2Runs[] = {
    {346, 10, BlackText, {{RunFont::Body, "Для построения падающей на крышу тени от трубы"}}},
    {330, 30, BlackText, {{RunFont::Body, "применим лучевую секущую плоскость  "}, {RunFont::Symbol, "W ("},
                          {RunFont::Italic, "EE', s'"}, {RunFont::Symbol, ")"}, {RunFont::Body, ","}}},
    {330, 50, BlackText, {{RunFont::Body, "которая пересекает конёк крыши в точке  "}, {RunFont::Italic, "L."},
                          {RunFont::Body, "  Луч через  "}, {RunFont::Italic, "E"}}},
    {330, 70, BlackText, {{RunFont::Body, "параллельно  "}, {RunFont::Italic, "s"},
                          {RunFont::Body, "  даёт точку тени  "}, {RunFont::Italic, "E*."},
                          {RunFont::Body, "  Так же находим"}}},
    {330, 90, BlackText, {{RunFont::Body, "точку  "}, {RunFont::Italic, "F*."},
                          {RunFont::Body, "  Далее тень идёт параллельно коньку."}}},
    {330, 110, BlackText, {{RunFont::Body, "Подумайте, почему?"}}},
};
// clang-format on
const PageDescription Page2 = {.height = ShadowPageBody,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page2Runs,
                               .flowFonts = Page2Fonts};
MORLIN_PAGE("16.9", Page2);

}  // namespace

void Text16_9Page1() { PrintPage(Page1); }
void Text16_9Page2() { PrintPage(Page2); }
