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
    {470, 470, 50, GivenBlue, {{RunFont::Italic, 0, "ABCD"},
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
    {488, 100, "Искомая  плоскость  пересекает"},
    {470, 120, "противоположные грани пирамиды"},
    {470, 140, "по  параллельным  прямым,  поэтому"},
    {470, 160, "стороны  параллелограмма  парал-"},
    {470, 180, "лельны  линиям  пересечения  граней."},
    {470, 205, "1)"},
    {470, 230, "2)"},
};
const TextLine Page2Names[] = {{560, 205, "=  m   =>   AB  ||  m"}, {560, 230, "=  n   =>   BC  ||  n"}};
const TextLine Page2Signs[] = {{495, 203, "S  З  W"}, {495, 228, "Q  З  L"}};
const PageBlock Page2Runs[] = {
    {Ch14Body, BlackText, Page2Names, Times, Italic},
    {Ch14Greek, BlackText, Page2Signs, Symbol, Regular},
};
const PageDescription Page2 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .runs = Page2Runs,
                               .setsTextFontHeight = true};
MORLIN_PAGE("14.76", Page2);

}  // namespace

void Text14_76Page1() { PrintPage(Page1); }
void Text14_76Page2() { PrintPage(Page2); }
