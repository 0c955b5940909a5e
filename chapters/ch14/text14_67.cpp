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
    {522, 30, "и  плоскости"},
    {498, 50, "Найти недостающую проекцию го-"},
};
// The statement's last line: the horizontal's name a blank after the ink of
// its word.
const SetLine Page1Set[] = {
    {470, 470, 70, BlackText, {{RunFont::Body, 0, "ризонтали"}, {RunFont::Italic, 5, "h'.", 0, GivenBlue}}},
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
const NameInLine Page1Flow[] = {
    {3, "и  плоскости", 'S', "S ("},
    {3, nullptr, 'I', "h ,  f"},
    {3, nullptr, 'S', ")."},
};

// --------------------------------------------------- the idea, items 1-3
const TextLine Page2Lines[] = {
    {498, 100, "На  плоскость  проекций"},
    {470, 120, "плоскость"},
    {470, 142, "в  прямую"},
    {470, 164, "проекции"},
    {470, 184, "и  радиусом"},
    {500, 230, "прямоугольного  треугольника"},
    {500, 255, "2)  X"},
    {500, 280, "3)  Ф"},
};
const NameInLine Page2Flow[] = {
    {0, "На  плоскость  проекций", 'S', "P"},
    {0, nullptr, 'i', "4"},
    {0, nullptr, 'S', "^"},
    {0, nullptr, 'I', "f"},
    {1, "плоскость", 'S', "S ("},
    {1, nullptr, 'I', "h ,  f"},
    {1, nullptr, 'S', ")"},
    {1, nullptr, 'P', "проецируется"},
    {2, "в  прямую", 'S', "S", 18},
    {2, nullptr, 'J', "'"},
    {2, nullptr, 'P', ",  касательную  к"},
    {3, "проекции", 'S', "F", 19},
    {3, nullptr, 'J', "'"},
    {3, nullptr, 'P', "сферы  с  центром"},
    {3, nullptr, 'I', "A'", 17},
    {4, "и  радиусом", 'I', "R  =  | AB |."},
};
// clang-format off
const TextLine Page2Names[] = {
    {575, 255, "f ''  =>  A' ,  f '"}, {540, 280, "'  =>"}, {596, 278, "'  =  h'  =>  h'"},
};
// clang-format on
const TextLine Page2Signs[] = {{551, 253, "^"}, {585, 278, "S"}};
const TextLine Page2Indices[] = {{539, 265, "1"}};
const PageBlock Page2Runs[] = {
    {Ch14Body, BlackText, Page2Names, Times, Italic},
    {Ch14Greek, BlackText, Page2Signs, Symbol, Regular},
    {Index14, BlackText, Page2Indices, Times, Regular},
};
// Item 1's length two blanks (the page's word space) after the words
// before it, the words after it as far after its ink.
// clang-format off
const SetLine Page2Item1[] = {
    {500, 500, 210, BlackText, {{RunFont::Body, 0, "1)  находим"},
                                {RunFont::Italic, 8, "R  =  | AB |"},
                                {RunFont::Body, 8, "способом"}}},
};
// clang-format on
const PageDescription Page2 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .runs = Page2Runs,
                               .setsTextFontHeight = true,
                               .setLines = Page2Item1};
MORLIN_PAGE("14.67", Page2);
const PageNameBar Page2Bars[] = {{637, 653, 255}, {670, 686, 255}, {524, 542, 280}, {585, 603, 279}, {630, 648, 278}};

}  // namespace

void Text14_67Page1() {
    if (!PrintPage(Page1)) return;
    NamesInLines(Page1, Page1Flow, GivenBlue);
}

void Text14_67Page2() {
    if (!PrintPage(Page2)) return;
    NamesInLines(Page2, Page2Flow);
    PageNameBars(Page2Bars);
}
