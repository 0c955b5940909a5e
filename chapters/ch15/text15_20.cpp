// The text pages of illustration 15.20: the building given by its views,
// the picture plane chosen so that L and F are distance points, and the
// roof meeting the tower by secondary projections.
#include "chapters/ch15/ch15_20.h"

namespace {

// The body: 19 in the first band, then 20, 20 and 19 times
// TextScaleY; the lines 20 right in the first band, then -15, 0 and -10
// design units.
constexpr Banded Shift = Shift12(20, -15, 0, -10);

const TextLine Page1Lines[] = {
    {380, 10, "Построим перспективу здания,  заданного видом сверху"},
    {360, 30, "и  видом  спереди.  Основание  здания  построим  спо-"},
    {360, 50, "собом  архитекторов,  а  высоты  его  боковых  рёбер"},
    {360, 70, "найдём  переносом  их  на  картинную  плоскость."},
};
const PageDescription Page1 = {.height = PageBody15_20, .colour = BlackText, .lines = Page1Lines, .shift = Shift};
MORLIN_PAGE("15.20", Page1);

const TextLine Page2Lines[] = {
    {381, 90, "Заметим, что основание картины выбрано так,  что точ-"},
};
// The names of the vanishing points and the equality of the distances
// follow the measured words before them.
// clang-format off
const SetLine Page2Runs[] = {
    {360, 110, BlackText, {{RunFont::Body, 0, "ки схода главных направлений  "},
                           WithinBlanks(RunFont::Italic, "L"), WithinBlanks(RunFont::Body, "  и  "),
                           WithinBlanks(RunFont::Italic, "F"), WithinBlanks(RunFont::Body, "  являются  точками")}},
    {360, 130, BlackText, {{RunFont::Body, 0, "дальности  "}, WithinBlanks(RunFont::Italic, "(SP = PL = PF).")}},
};
// clang-format on
const PageDescription Page2 = {.height = PageBody15_20,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .shift = Shift,
                               .setsTextFontHeight = true,
                               .setLines = Page2Runs};
MORLIN_PAGE("15.20", Page2);

const TextLine Page3Lines[] = {
    {380, 150, "Чтобы построить пересечение ската крыши низкой час-"},
    {360, 170, "ти  здания  со  стенами  высокой  части,  построим"},
    {360, 190, "вторичные  проекции  их  оснований."},
};
const PageDescription Page3 = {.height = PageBody15_20, .colour = BlackText, .lines = Page3Lines, .shift = Shift};
MORLIN_PAGE("15.20", Page3);

}  // namespace

void Text15_20Page1() { PrintPage(Page1); }
void Text15_20Page2() { PrintPage(Page2); }
void Text15_20Page3() { PrintPage(Page3); }
