// The two text pages of 14.73, the plane through a frontal cutting a
// parallelepiped in a rhombus: the statement and the idea.
#include "chapters/ch14/ch14_59.h"

namespace {

// ------------------------------------------------------------ the statement
const TextLine Page1Lines[] = {
    {485, 30, "плоскость,  пересекающую  паралле-"},
    {485, 50, "лепипед по ромбу и построить фрон-"},
    {485, 70, "тальную  проекцию  ромба."},
};
// The heading, then the words a word space after it; the frontal a word
// space after the words before it, the words after it a word space after
// its ink.
// clang-format off
const SetLine Page1Frontal[] = {
    {485, 10, BlackText, {{RunFont::Body, 0, "Задача:", 0, GivenBlue},
                          {RunFont::Body, 5, "Через фронталь"},
                          {RunFont::Italic, 5, "f", 0, GivenBlue},
                          {RunFont::Body, 5, "провести"}}},
};
// clang-format on
const PageDescription Page1 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText,
                               .rule = StatementRule(485, 95),
                               .setLines = Page1Frontal};
MORLIN_PAGE("14.73", Page1);

// ------------------------------------------------------------------ the idea
const TextLine Page2Lines[] = {
    {502, 100, "Так как горизонтальная проекция"},  {485, 120, "ромба  –  квадрат,  проекции  его"},
    {485, 140, "диагоналей пересекаются под пря-"}, {485, 160, "мым углом.  Значит,  одна  из  диа-"},
    {485, 180, "гоналей  ромба  –  горизонталь,"},  {485, 240, "этой  диагонали  ромба."},
    {502, 260, "Задача имеет два решения: можно"},  {485, 280, "взять  любую  из  диагоналей."},
};
// clang-format off
const SetLine Page2Flow[] = {
    {485, 200, BlackText, {{RunFont::Body, 0, "и  секущая  плоскость  есть"},
                           {RunFont::Symbol, 5, "S (", -2},
                           {RunFont::Italic, 1, "h,  f"},
                           {RunFont::Symbol, 1, "),", -2}}},
    {485, 220, BlackText, {{RunFont::Body, 0, "где  горизонталь"},
                           {RunFont::Italic, 5, "h"},
                           {RunFont::Body, 5, "параллельна"}}},
};
// clang-format on
const PageDescription Page2 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText,
                               .setLines = Page2Flow};
MORLIN_PAGE("14.73", Page2);

}  // namespace

void Text14_73Page1() { PrintPage(Page1); }

void Text14_73Page2() { PrintPage(Page2); }
