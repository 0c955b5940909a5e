// The text pages of illustration 16.9: the shadows of the house on the
// ground and on its front wall, and the chimney's shadow on the roof by a
// ray plane.
#include "chapters/ch16/ch16_6.h"

namespace {

// The names follow the measured words before them.
// clang-format off
const SetLine Page1Runs[] = {
    {346, 10, BlackText, {{RunFont::Body, 0, "Тень  "}, WithinBlanks(RunFont::Italic, "A*B*C*"),
                          WithinBlanks(RunFont::Body, "  находим с помощью луча  "),
                          WithinBlanks(RunFont::Italic, "s"), WithinBlanks(RunFont::Body, "  и его")}},
    {330, 30, BlackText, {{RunFont::Body, 0, "вторичной проекции  "}, WithinBlanks(RunFont::Italic, "s'."),
                          WithinBlanks(RunFont::Body, "  Рёбра крыши  "), WithinBlanks(RunFont::Italic, "a,  b"),
                          WithinBlanks(RunFont::Body, "  горизон-")}},
    {330, 50, BlackText, {{RunFont::Body, 0, "тальны, поэтому  "},
                          WithinBlanks(RunFont::Italic, "a || a*,  b || b*"),
                          WithinBlanks(RunFont::Body, "  (см. 16.2). Тень ребра  "),
                          WithinBlanks(RunFont::Italic, "d")}},
    {330, 70, BlackText, {{RunFont::Body, 0, "направлена по  "}, WithinBlanks(RunFont::Italic, "s'"),
                          WithinBlanks(RunFont::Body, "  и даёт точку излома падающей")}},
    {330, 90, BlackText, {{RunFont::Body, 0, "тени  "}, WithinBlanks(RunFont::Italic, "D*."),
                          WithinBlanks(RunFont::Body, "  Обратным лучом восстановим точку")}},
    {330, 110, BlackText, {{RunFont::Body, 0, "на стене  "}, WithinBlanks(RunFont::Italic, "D"),
                           {RunFont::Body, 1, ",  а с ней и тень ребра  "}, WithinBlanks(RunFont::Italic, "a"),
                           WithinBlanks(RunFont::Body, "  на стене.")}},
};
// clang-format on
const PageDescription Page1 = {.height = ShadowPageBody,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .runStyle = ShadowRuns13,
                               .setLines = Page1Runs};
// The page stands in the right-hand part: its paragraph opens at x 346 and goes on at 330. Six
// lines at steps of 20 run from 10 to 110, one more than on the pages of 16.7 with five, under the
// same ShadowPageBody. A star or a prime belongs to the Italic run of its letter, so A*B*C* is one
// run and needs no Index run. The break "горизон-" and "тальны" is made by hand, and the reference
// to 16.2 is plain text, so both have to be kept right when the wording changes.
MORLIN_PAGE("16.9", Page1);

// The plane's name Ω and its parentheses in the Symbol face, a unit above
// the line.
constexpr RunStyle Page2Fonts =
    {.sign = 19, .index = 13, .small = 12, .ring = 3, .rulePen = ThinPen(DarkBlue), .italic = 19};
// clang-format off
const SetLine Page2Runs[] = {
    {346, 10, BlackText, {{RunFont::Body, 0, "Для построения падающей на крышу тени от трубы"}}},
    {330, 30, BlackText, {{RunFont::Body, 0, "применим лучевую секущую плоскость  "},
                          WithinBlanks(RunFont::Symbol, "W (", -1), {RunFont::Italic, 1, "EE', s'"},
                          {RunFont::Symbol, 1, ")", -1}, {RunFont::Body, 1, ","}}},
    {330, 50, BlackText, {{RunFont::Body, 0, "которая пересекает конёк крыши в точке  "},
                          WithinBlanks(RunFont::Italic, "L."), WithinBlanks(RunFont::Body, "  Луч через  "),
                          WithinBlanks(RunFont::Italic, "E")}},
    {330, 70, BlackText, {{RunFont::Body, 0, "параллельно  "}, WithinBlanks(RunFont::Italic, "s"),
                          WithinBlanks(RunFont::Body, "  даёт точку тени  "), WithinBlanks(RunFont::Italic, "E*."),
                          WithinBlanks(RunFont::Body, "  Так же находим")}},
    {330, 90, BlackText, {{RunFont::Body, 0, "точку  "}, WithinBlanks(RunFont::Italic, "F*."),
                          WithinBlanks(RunFont::Body, "  Далее тень идёт параллельно коньку.")}},
    {330, 110, BlackText, {{RunFont::Body, 0, "Подумайте, почему?"}}},
};
// clang-format on
const PageDescription Page2 = {.height = ShadowPageBody,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .runStyle = Page2Fonts,
                               .setLines = Page2Runs};
// This page takes its own Page2Fonts where the first page takes ShadowRuns13, so a change to the
// shared style does not reach it. The opening parenthesis shares a Symbol run with W, but the
// closing one needs a run of its own, because the Italic names stand between them. Both carry -1;
// change one alone and the pair stands at two heights. The comma after it goes back to Body
// without that shift.
MORLIN_PAGE("16.9", Page2);

}  // namespace

// The page data are local to this file, which lets each text file of the chapter reuse names such
// as Page1 and Page2; only these two functions are reached from outside. No separator or rule
// follows the text, so the result of PrintPage is not needed.
void Text16_9Page1() { PrintPage(Page1); }
void Text16_9Page2() { PrintPage(Page2); }
