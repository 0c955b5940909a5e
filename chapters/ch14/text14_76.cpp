// The two text pages of 14.76, the plane cutting a pyramid in a
// parallelogram: the statement and the idea with its two items.
#include "chapters/ch14/ch14_59.h"

namespace {

// ------------------------------------------------------------ the statement
const TextLine Page1Heading[] = {{460, 10, "Задача:"}};
const TextLine Page1Lines[] = {
    {527, 10, "Построить плоскость,  пересека-"},
    {470, 30, "ющую  пирамиду  по  параллелограмму"},
    {470, 70, "лелограмма."},
};
// The pyramid's name opens its line, the words a word space after its ink.
// clang-format off
const SetLine Page1Pyramid[] = {
    {470, 50, GivenBlue, {{RunFont::Italic, 0, "ABCD"},
                          {RunFont::Body, 5, "с построением проекций парал-", 0, BlackText}}},
};
// clang-format on
const PageDescription Page1 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText,
                               .heading = Page1Heading,
                               .headingColour = GivenBlue,
                               .rule = StatementRule(460, 95),
                               .setLines = Page1Pyramid};
MORLIN_PAGE("14.76", Page1);

// ------------------------------------------------------------------ the idea
const TextLine Page2Lines[] = {
    {488, 100, "Искомая  плоскость  пересекает"},       {470, 120, "противоположные грани пирамиды"},
    {470, 140, "по  параллельным  прямым,  поэтому"},   {470, 160, "стороны  параллелограмма  парал-"},
    {470, 180, "лельны  линиям  пересечения  граней."},
};
// Items 1 and 2: each line of intersection a blank after the planes it
// lies in.
constexpr SetFont Page2Sign = {Ch14Greek, Symbol, Regular};
// clang-format off
const SetLine Page2Items[] = {
    {470, 205, BlackText, {{RunFont::Body, 0, "1)"},
                           OwnX(495, Page2Sign, 5, "S  З  W", -2),
                           {RunFont::Italic, 5, "=  m   =>   AB  ||  m"}}},
    {470, 230, BlackText, {{RunFont::Body, 0, "2)"},
                           OwnX(495, Page2Sign, 5, "Q  З  L", -2),
                           {RunFont::Italic, 5, "=  n   =>   BC  ||  n"}}},
};
// clang-format on
const PageDescription Page2 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .setsTextFontHeight = true,
                               .setLines = Page2Items};
MORLIN_PAGE("14.76", Page2);

}  // namespace

void Text14_76Page1() { PrintPage(Page1); }
void Text14_76Page2() { PrintPage(Page2); }
