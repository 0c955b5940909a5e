// The three text pages of 14.64, the point of a line equidistant from a
// line and a plane: the statement, the idea, the method.
#include "chapters/ch14/ch14_59.h"

namespace {

// ------------------------------------------------------------ the statement
// clang-format off
const SetLine Page1Flow[] = {
    {450, 10, BlackText, {{RunFont::Body, 0, "Задача:", 0, GivenBlue},
                          {RunFont::Body, 5, "На прямой"},
                          {RunFont::Italic, 5, "a", 0, GivenBlue},
                          {RunFont::Body, 5, "найти  точку,  рав-"}}},
    {470, 30, BlackText, {{RunFont::Body, 0, "ноудалённую  от фронтали"},
                          {RunFont::Italic, 5, "f", 0, GivenBlue},
                          {RunFont::Index, 0.5, "1", 10, GivenBlue},
                          {RunFont::Body, 5, "и  плос-"}}},
    {470, 50, BlackText, {{RunFont::Body, 0, "кости"},
                          {RunFont::Symbol, 5, "S (", -2, GivenBlue},
                          {RunFont::Italic, 1, "A,  f", 0, GivenBlue},
                          {RunFont::Symbol, 1, ").", -2, GivenBlue}}},
};
// clang-format on
const PageDescription Page1 = ProblemPage(Page1Flow, {.rule = StatementRule(450, 77), .colourAfter = BlackText});
// Page1 needs no plain TextLine table, since each of its three lines has a blue name or sign among
// its words and is therefore built from runs. The last line is at 50 and the rule at 77, which
// leaves the column free from there down for the next page, starting at 80.
MORLIN_PAGE("14.64", Page1);

// ------------------------------------------------------------------ the idea
const TextLine Page2Lines[] = {
    {485, 80, "Искомая  точка  принадлежит  пара-"},
};
// clang-format off
const SetLine Page2Flow[] = {
    {460, 100, BlackText, {{RunFont::Body, 0, "болическому  цилиндру"},
                           {RunFont::Symbol, 5, "F", -2},
                           {RunFont::Body, 1, ",  который"}}},
    {460, 120, BlackText, {{RunFont::Body, 0, "на  плоскость"},
                           {RunFont::Symbol, 5, "P", -2},
                           {RunFont::Index, 0.5, "4", PlaneIndexDropClose},
                           {RunFont::Symbol, 5, "^", -2},
                           {RunFont::Italic, 5, "f"},
                           {RunFont::Body, 5, "проецируется"}}},
    {460, 142, BlackText, {{RunFont::Body, 0, "в  параболу  с  фокусом"},
                           {RunFont::Italic, 5, "f'"},
                           BarOverRuns(1, 1),
                           {RunFont::Index, 0.5, "1", 10},
                           {RunFont::Body, 5, "и  ди-"}}},
    {460, 162, BlackText, {{RunFont::Body, 0, "ректрисой"},
                           {RunFont::Symbol, 5, "S", -2},
                           {RunFont::Italic, 0.5, "'"},
                           BarOverRuns(2, 1),
                           {RunFont::Italic, 1, "."}}},
};
// clang-format on
const PageDescription Page2 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText,
                               .setLines = Page2Flow};
// The one plain line at 80 opens the paragraph, indented to 485 against 460 for the set lines that
// carry the sentence on. Lines step by 20, but by 22 from 120 to 142, where the first barred name
// stands. In that line the bar entry comes straight after f' and before the index 1, so it counts
// back over the name alone; putting it after the index would make it count from the index instead.
MORLIN_PAGE("14.64", Page2);

// ---------------------------------------------------------------- the method
const TextLine Page3Lines[] = {
    {485, 190, "Решение  сочетает  замену  плоскос-"},
    {460, 210, "тей  проекций  с  плоскопараллельным"},
    {460, 230, "перемещением  новой  проекции."},
};
// This text has no names or signs, so plain lines are enough and setLines stays unset. colourAfter
// is left out as well, unlike on the two pages before, and keeps its default. The lines run from
// 190 to 230, below the idea's last line at 162, so the two texts do not share a y.
const PageDescription Page3 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = Page3Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("14.64", Page3);

}  // namespace

// The three pages have separate functions, so the caller decides when each is printed; their y
// ranges follow one another down the column in this order.
void Text14_64Page1() { PrintPage(Page1); }

void Text14_64Page2() { PrintPage(Page2); }

void Text14_64Page3() { PrintPage(Page3); }
