// The text pages of illustration 16.6: the shadow of the pyramid in two
// views and that of the prism in axonometry.
#include "chapters/ch16/ch16_6.h"

namespace {

// The names follow the measured words before them; the index of a
// projection plane or of a shadow follows its letter.
// clang-format off
const SetLine Page1Runs[] = {
    {30, 10, BlackText, {{RunFont::Body, 0, "Тень основания пирамиды  "}, WithinBlanks(RunFont::Italic, "ABCDS"),
                         WithinBlanks(RunFont::Body, "  совпадает")}},
    {15, 30, BlackText, {{RunFont::Body, 0, "с ним самим. Тень вершины  "}, WithinBlanks(RunFont::Italic, "S"),
                         WithinBlanks(RunFont::Body, "  на  П"), {RunFont::Index, 1, "1", 9}}},
    {15, 50, BlackText, {{RunFont::Body, 0, "есть точка  "}, WithinBlanks(RunFont::Italic, "(S*"),
                         {RunFont::Index, 1, "1", 9}, {RunFont::Italic, 1, ")."},
                         WithinBlanks(RunFont::Body, "  Соединив её с  "), WithinBlanks(RunFont::Italic, "A', C'"),
                         {RunFont::Body, 1, ","}}},
    {15, 70, BlackText, {{RunFont::Body, 0, "получим тени рёбер  "}, WithinBlanks(RunFont::Italic, "AS, CS."),
                         WithinBlanks(RunFont::Body, "  Точка  "), WithinBlanks(RunFont::Italic, "S*"),
                         {RunFont::Index, 1, "2", 9}}},
    {15, 90, BlackText, {{RunFont::Body, 0, "даёт излом падающей тени на  П"}, {RunFont::Index, 1, "2", 9},
                         {RunFont::Body, 1, "."}}},
};
// clang-format on
const PageDescription Page1 = {.height = ShadowPageBody,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .runStyle = ShadowRuns13,
                               .setLines = Page1Runs};
MORLIN_PAGE("16.6", Page1);

// clang-format off
const TextLine Page2Lines[] = {
    {453, 10, "Построим тень прямой призмы в аксонометрии"},
    {437, 30, "при стандартном направлении лучей света."},
    {437, 50, "Построение ведётся так же, как и в орто-"},
    {437, 70, "гональных проекциях."},
    {453, 90, "Рёбра, ограничивающие падающую тень,"},
    {437, 110, "ограничивают и собственную тень призмы."},
};
// clang-format on
const PageDescription Page2 = {.height = ShadowPageBody, .colour = BlackText, .lines = Page2Lines};
MORLIN_PAGE("16.6", Page2);

}  // namespace

// The pyramid's page, then the separator between it and the prism's page.
void Text16_6Page1() {
    if (!PrintPage(Page1)) return;
    PageSeparator(425, 0, 135);
}

void Text16_6Page2() { PrintPage(Page2); }
