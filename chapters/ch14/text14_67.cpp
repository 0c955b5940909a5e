// The two text pages of 14.67, the missing plan of a horizontal of a plane
// as far from a point as another point is: the statement, the idea with
// items 1-3.
#include "chapters/ch14/ch14_59.h"

namespace {

// ------------------------------------------------------------ the statement
// clang-format off
const TextLine Page1Lines[] = {
    {498, 50, "Найти недостающую проекцию го-"},
};
// The statement's lines with names: each name a blank after the ink of
// the word before it.
const SetLine Page1Set[] = {
    {458, 10, BlackText, {{RunFont::Body, 0, "Задача:", 0, GivenBlue},
                          {RunFont::Body, 5, "Точка"},
                          {RunFont::Italic, 5, "A", 0, GivenBlue},
                          {RunFont::Body, 5, "равноудалена  от  точ-"}}},
    {470, 70, BlackText, {{RunFont::Body, 0, "ризонтали"}, {RunFont::Italic, 5, "h'.", 0, GivenBlue}}},
    {470, 30, BlackText, {{RunFont::Body, 0, "ки"},
                          {RunFont::Italic, 5, "B", 0, GivenBlue},
                          {RunFont::Body, 5, "и  плоскости"},
                          {RunFont::Symbol, 5, "S (", -2, GivenBlue},
                          {RunFont::Italic, 1, "h,  f", 0, GivenBlue},
                          {RunFont::Symbol, 1, ").", -2, GivenBlue}}},
};
// clang-format on
const PageDescription Page1 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText,
                               .rule = StatementRule(458, 97),
                               .setLines = Page1Set};
MORLIN_PAGE("14.67", Page1);

// --------------------------------------------------- the idea, items 1-3
const TextLine Page2Lines[] = {
    {500, 230, "прямоугольного  треугольника"},
};
// Item 1's length two blanks (the page's word space) after the words
// before it, the words after it as far after its ink; in items 2 and 3
// each prime and index close after its letter, the names on the new plane
// under their bars.
constexpr SetFont Page2Sign = {Ch14Greek, Symbol, Regular};
// clang-format off
const SetLine Page2Items[] = {
    {500, 210, BlackText, {{RunFont::Body, 0, "1)  находим"},
                           {RunFont::Italic, 8, "R  =  |AB|"},
                           {RunFont::Body, 8, "способом"}}},
    {500, 255, BlackText, {{RunFont::Body, 0, "2)  X"},
                           {RunFont::Index, 0.5, "1", 10},
                           {Page2Sign, 5, "^", -2},
                           {RunFont::Italic, 5, "f''  =>  A',  f'"},
                           BarOverLetters(9, 2),
                           BarOverLetters(14, 2)}},
    {500, 280, BlackText, {{RunFont::Body, 0, "3)"},
                           {RunFont::Symbol, 8, "F", -2},
                           {RunFont::Italic, 0.5, "'"},
                           BarOverRuns(2, 0),
                           {RunFont::Italic, 8, "=>"},
                           {Page2Sign, 8, "S", -2},
                           {RunFont::Italic, 0.5, "'", -2},
                           BarOverRuns(2, -1),
                           {RunFont::Italic, 8, "=  h'", -2},
                           BarOverLetters(3, 2, -2),
                           {RunFont::Italic, 8, "=>  h'", -2}}},
    {498, 100, BlackText, {{RunFont::Body, 0, "На  плоскость  проекций"},
                           {RunFont::Symbol, 5, "P", -2},
                           {RunFont::Index, 0.5, "4", PlaneIndexDropClose},
                           {RunFont::Symbol, 5, "^", -2},
                           {RunFont::Italic, 5, "f"}}},
    {470, 120, BlackText, {{RunFont::Body, 0, "плоскость"},
                           {RunFont::Symbol, 5, "S (", -2},
                           {RunFont::Italic, 1, "h,  f"},
                           {RunFont::Symbol, 1, ")", -2},
                           {RunFont::Body, 5, "проецируется"}}},
    {470, 142, BlackText, {{RunFont::Body, 0, "в  прямую"},
                           {RunFont::Symbol, 5, "S", -2},
                           {RunFont::Italic, 0.5, "'"},
                           BarOverRuns(2, 1),
                           {RunFont::Body, 1, ",  касательную  к"}}},
    {470, 164, BlackText, {{RunFont::Body, 0, "проекции"},
                           {RunFont::Symbol, 5, "F", -2},
                           {RunFont::Italic, 0.5, "'"},
                           BarOverRuns(2, 1),
                           {RunFont::Body, 5, "сферы  с  центром"},
                           {RunFont::Italic, 5, "A'"},
                           BarOverRuns(1, 1)}},
    {470, 184, BlackText, {{RunFont::Body, 0, "и  радиусом"},
                           {RunFont::Italic, 5, "R  =  |AB|."}}},
};
// clang-format on
const PageDescription Page2 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText,
                               .setLines = Page2Items};
MORLIN_PAGE("14.67", Page2);

}  // namespace

void Text14_67Page1() { PrintPage(Page1); }

void Text14_67Page2() { PrintPage(Page2); }
