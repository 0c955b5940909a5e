// The text pages of illustration 16.8: the shadow of a vertical segment on
// a cone by circular sections, that of a segment perpendicular to the
// frontal plane by a ray plane, and that of a segment in general position
// in axonometry by reverse rays.
#include "chapters/ch16/ch16_6.h"

namespace {

// The lines move 3 units left above the scale 1.5; the names follow the
// measured words before them.
constexpr Banded Page1Shift = Shift15(0, 0, 0, -3, -3);
// The rule after the first page stands 6 units further right above the
// scale 1.5, 100 units down from the top.
constexpr Banded RuleShift = Shift15(0, 0, 0, 6, 6);
// clang-format off
const SetLine Page1Runs[] = {
    {30, 10, BlackText, {{RunFont::Body, 0, "Построим тень от вертикального отрезка  "},
                         WithinBlanks(RunFont::Italic, "AB"), WithinBlanks(RunFont::Body, "  на  по-")}},
    {15, 30, BlackText, {{RunFont::Body, 0, "верхность конуса. Лучевая плоскость через  "},
                         WithinBlanks(RunFont::Italic, "AB,")}},
    {15, 50, BlackText, {{RunFont::Body, 0, "вертикальна и рассекает конус по дуге гиперболы,"}}},
    {15, 70, BlackText, {{RunFont::Body, 0, "которая и является тенью. Для её построения"}}},
    {15, 90, BlackText, {{RunFont::Body, 0, "используем круговые сечения конуса."}}},
};
// clang-format on
const PageDescription Page1 = {.height = ShadowPageBody,
                               .colour = BlackText,
                               .lines = {},
                               .shift = Page1Shift,
                               .setsTextFontHeight = true,
                               .runStyle = ShadowRuns13,
                               .setLines = Page1Runs};
MORLIN_PAGE("16.8", Page1);

const TextLine Page2Lines[] = {
    {465, 10, "При  построении  падающей  от  отрезка  тени"},
    {450, 30, "способом лучевых сечений собственную тень"},
    {450, 50, "поверхности строить не нужно. Тень отрезка"},
    {450, 70, "на конусе в этом случае – дуга эллипса."},
};
const PageDescription Page2 = {.height = ShadowPageBody, .colour = BlackText, .lines = Page2Lines};
MORLIN_PAGE("16.8", Page2);

const TextLine Page3Lines[] = {
    {47, 10, "Построим в аксонометрии тень отрезка общего положения, падающую на поверх-"},
    {25, 30, "ность конуса. Оси и коэффициенты искажения не заданы, направление лучей задано"},
    {25, 50, "аксонометрической и вторичной проекциями луча. Применим способ обратных лучей."},
};
const PageDescription Page3 = {.height = ShadowPageBody, .colour = BlackText, .lines = Page3Lines};
MORLIN_PAGE("16.8", Page3);

}  // namespace

// The first page, then the rule between it and the place of the second.
void Text16_8Page1() {
    if (!PrintPage(Page1)) return;
    // The rule stands off the place the page's lines are written at.
    RuleBesideShiftedPage(BuildPen, Page1, 440, RuleFrom::WrittenLine, RuleShift, 100);
}
void Text16_8Page2() { PrintPage(Page2); }
void Text16_8Page3() { PrintPage(Page3); }
