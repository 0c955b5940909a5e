// The two text pages of 14.75, the plane cutting a prism in a right
// triangle: the statement and the idea.
#include "chapters/ch14/ch14_59.h"

namespace {

// ------------------------------------------------------------ the statement
const TextLine Page1Heading[] = {{460, 10, "Задача:"}};
// These two rows hold plain text in one font and colour; the sentence goes on at y 50 and 70 in
// Page1Flow, where the blue letters need runs of their own. The x of 527 leaves 67 units for the
// heading that starts at 460 on the same row.
const TextLine Page1Lines[] = {
    {527, 10, "Построить  плоскость,  пересе-"},
    {470, 30, "кающую призму  по  прямоугольному"},
};
// clang-format off
const SetLine Page1Flow[] = {
    {470, 50, BlackText, {{RunFont::Body, 0, "треугольнику"},
                          {RunFont::Italic, 5, "ABC", 0, GivenBlue},
                          {RunFont::Body, 5, "с  прямым  углом"}}},
    {470, 70, BlackText, {{RunFont::Body, 0, "при  вершине"},
                          {RunFont::Italic, 5, "B.", 0, GivenBlue}}},
};
// clang-format on
const PageDescription Page1 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText,
                               .heading = Page1Heading,
                               .headingColour = GivenBlue,
                               .rule = StatementRule(460, 97),
                               .setLines = Page1Flow};
// The last row is at y 70, so the rule stands at 70 + 27 = 97. Runs that name no colour take their
// line's BlackText, and the full stop after B is blue because it shares the letter's run.
MORLIN_PAGE("14.75", Page1);

// ------------------------------------------------------------------ the idea
// clang-format off
const TextLine Page2Lines[] = {
    {470, 120, "своём  ребре,  в  точке  его  пересе-"},
};
// clang-format on
// clang-format off
const SetLine Page2Flow[] = {
    {490, 100, BlackText, {{RunFont::Body, 0, "Искомая  вершина"},
                           {RunFont::Italic, 5, "C"},
                           {RunFont::Body, 5, "лежит  на"}}},
    {470, 140, BlackText, {{RunFont::Body, 0, "чения  с  плоскостью"},
                           {RunFont::Symbol, 5, "G (", -2},
                           {RunFont::Italic, 1, "h,  f"},
                           {RunFont::Symbol, 1, ")", -2},
                           {RunFont::Italic, 1, ","}}},
    {470, 160, BlackText, {{RunFont::Body, 0, "проходящей  через  точку"},
                           {RunFont::Italic, 5, "B"},
                           {RunFont::Body, 5, "перпен-"}}},
    {470, 180, BlackText, {{RunFont::Body, 0, "дикулярно  к  стороне"},
                           {RunFont::Italic, 5, "AB."}}},
};
// clang-format on
const PageDescription Page2 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText,
                               .setLines = Page2Flow};
// The sentence crosses between the two tables: y 100 is in Page2Flow, 120 in Page2Lines, 140 to
// 180 in Page2Flow again. The word broken at the end of row 120 is finished at the start of row
// 140, so a change of wording has to follow the y values through both. The comma after the bracket
// is a separate italic run, which keeps it free of the bracket's -2 shift.
MORLIN_PAGE("14.75", Page2);

}  // namespace

// Page1 here is this file's own, hidden in the unnamed namespace; the problem number in the
// function's name keeps the external names distinct.
void Text14_75Page1() { PrintPage(Page1); }

// Page2 starts at y 100, just past the statement's rule at 97, so a longer statement would run
// into it.
void Text14_75Page2() { PrintPage(Page2); }
