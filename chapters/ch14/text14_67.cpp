// The two text pages of 14.67, the missing plan of a horizontal of a plane
// as far from a point as another point is: the statement, the idea with
// items 1-3.
#include "chapters/ch14/ch14_59.h"

namespace {

// ------------------------------------------------------------ the statement
const TextLine Page1Heading[] = {{458, 10, "Задача:"}};
// clang-format off
const TextLine Page1Lines[] = {
    {525, 10, "Точка"},
    {603, 10, "равноудалена  от  точ-"},
    {470, 30, "ки"},
    {498, 50, "Найти недостающую проекцию го-"},
};
// The statement's last line: the horizontal's name a blank after the ink of
// its word.
const SetLine Page1Set[] = {
    {470, 470, 70, BlackText, {{RunFont::Body, 0, "ризонтали"}, {RunFont::Italic, 5, "h'.", 0, GivenBlue}}},
    {522, 522, 30, BlackText, {{RunFont::Body, 0, "и  плоскости"},
                               {RunFont::Symbol, 5, "S (", -2, GivenBlue},
                               {RunFont::Italic, 5, "h,  f", 0, GivenBlue},
                               {RunFont::Symbol, 1, ").", -2, GivenBlue}}},
};
// clang-format on
const TextLine Page1Names[] = {{584, 10, "A"}, {500, 30, "B"}};
const PageBlock Page1Runs[] = {{Ch14Body, GivenBlue, Page1Names, Times, Italic}};
const PageDescription Page1 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .runs = Page1Runs,
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText,
                               .heading = Page1Heading,
                               .headingColour = GivenBlue,
                               .rule = StatementRule(458, 97),
                               .setLines = Page1Set};
MORLIN_PAGE("14.67", Page1);
// The plane's name follows its word, measured.

// --------------------------------------------------- the idea, items 1-3
const TextLine Page2Lines[] = {
    {498, 100, "На  плоскость  проекций"},
    {470, 120, "плоскость"},
    {470, 142, "в  прямую"},
    {470, 164, "проекции"},
    {470, 184, "и  радиусом"},
    {500, 230, "прямоугольного  треугольника"},
};
const NameInLine Page2Flow[] = {
    {0, "На  плоскость  проекций", 'S', "P"},
    {0, nullptr, 'i', "4"},
    {0, nullptr, 'S', "^"},
    {0, nullptr, 'I', "f"},
    {1, "плоскость", 'S', "S ("},
    {1, nullptr, 'I', "h,  f"},
    {1, nullptr, 's', ")"},
    {1, nullptr, 'P', "проецируется"},
    {2, "в  прямую", 'S', "S", 18},
    {2, nullptr, 'J', "'"},
    {2, nullptr, 'p', ",  касательную  к"},
    {3, "проекции", 'S', "F", 19},
    {3, nullptr, 'J', "'"},
    {3, nullptr, 'P', "сферы  с  центром"},
    {3, nullptr, 'I', "A'", 17},
    {4, "и  радиусом", 'I', "R  =  | AB |."},
};
// Item 1's length two blanks (the page's word space) after the words
// before it, the words after it as far after its ink; in items 2 and 3
// each prime and index close after its letter, the names on the new plane
// under their bars.
constexpr SetFont Page2Sign = {Ch14Greek, Symbol, Regular};
// clang-format off
const SetLine Page2Items[] = {
    {500, 500, 210, BlackText, {{RunFont::Body, 0, "1)  находим"},
                                {RunFont::Italic, 8, "R  =  | AB |"},
                                {RunFont::Body, 8, "способом"}}},
    {500, 500, 255, BlackText, {{RunFont::Body, 0, "2)  X"},
                                {RunFont::Index, 0.5, "1", 10},
                                {Page2Sign, 5, "^", -2},
                                {RunFont::Italic, 5, "f''  =>  A',  f'"},
                                BarOverLetters(9, 2),
                                BarOverLetters(14, 2)}},
    {500, 500, 280, BlackText, {{RunFont::Body, 0, "3)"},
                                {RunFont::Body, 8, "Ф"},
                                {RunFont::Italic, 0.5, "'"},
                                BarOverRuns(2, 0),
                                {RunFont::Italic, 8, "=>"},
                                {Page2Sign, 8, "S", -2},
                                {RunFont::Italic, 0.5, "'", -2},
                                BarOverRuns(2, -1),
                                {RunFont::Italic, 8, "=  h'", -2},
                                BarOverLetters(3, 2, -2),
                                {RunFont::Italic, 8, "=>  h'", -2}}},
};
// clang-format on
const PageDescription Page2 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .setsTextFontHeight = true,
                               .setLines = Page2Items};
MORLIN_PAGE("14.67", Page2);

}  // namespace

void Text14_67Page1() { PrintPage(Page1); }

void Text14_67Page2() {
    if (!PrintPage(Page2)) return;
    NamesInLines(Page2, Page2Flow);
}
