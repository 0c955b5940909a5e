// The two text pages of 14.69, the isosceles right triangle with its right
// angle where a horizontal meets a plane: the statement, the idea with
// items 1-3.
#include "chapters/ch14/ch14_59.h"

namespace {

// ------------------------------------------------------------ the statement
const TextLine Page1Heading[] = {{455, 10, "Задача:"}};
const TextLine Page1Lines[] = {{521, 10, "Построить  прямоугольный  тре-"}};
// The statement's lines with names: each name a word space after the ink
// of the words before it, the words after it a word space on (a comma
// close after its name).
constexpr SetFont Page1Sign = {Ch14Greek, Symbol, Regular};
// clang-format off
const SetLine Page1Named[] = {
    {465, 465, 30, BlackText, {{RunFont::Body, 0, "угольник"},
                               {RunFont::Italic, 5, "ABC", 0, GivenBlue},
                               {RunFont::Body, 5, "с  равными катетами  и"}}},
    {465, 465, 50, BlackText, {{RunFont::Body, 0, "вершиной прямого угла"},
                               {RunFont::Italic, 5, "B", 0, GivenBlue},
                               {RunFont::Body, 5, "в  точке  пе-"}}},
    {465, 465, 70, BlackText, {{RunFont::Body, 0, "ресечения плоскости"},
                               {Page1Sign, 5, "S (", -2, GivenBlue},
                               {RunFont::Italic, 5, "a, b", 0, GivenBlue},
                               {Page1Sign, 1, ")", -2, GivenBlue},
                               {RunFont::Body, 5, "горизон-"}}},
    {465, 465, 90, BlackText, {{RunFont::Body, 0, "талью"},
                               {RunFont::Italic, 5, "h", 0, GivenBlue},
                               {RunFont::Body, 1, ",  если  вершина"},
                               {RunFont::Italic, 5, "C", 0, GivenBlue},
                               {RunFont::Body, 5, "лежит  на"}}},
    {465, 465, 110, BlackText, {{RunFont::Body, 0, "горизонтали"},
                                {RunFont::Italic, 5, "h", 0, GivenBlue},
                                {RunFont::Body, 5, "левее  точки"},
                                {RunFont::Italic, 5, "A.", 0, GivenBlue}}},
};
// clang-format on
const PageDescription Page1 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText,
                               .heading = Page1Heading,
                               .headingColour = GivenBlue,
                               .rule = StatementRule(460, 137),
                               .setLines = Page1Named};
MORLIN_PAGE("14.69", Page1);

// --------------------------------------------------- the idea, items 1-3
const TextLine Page2Lines[] = {
    {495, 145, "Найдём  обе  проекции  точки"},
    {470, 165, "как"},
    {470, 185, "вторую  проекцию  точки"},
    {470, 205, "отрезка"},
    {470, 225, "катет"},
    {500, 250, "1)"},
    {500, 275, "2)"},
    {500, 300, "3)"},
};
const NameInLine Page2Flow[] = {
    {0, "Найдём  обе  проекции  точки", 'I', "B"},
    {0, nullptr, 'J', ","},
    {1, "как", 'I', "B'  =  b'"},
    {1, nullptr, 'S', "З"},
    {1, nullptr, 'I', "h'"},
    {1, nullptr, 'J', ","},
    {1, nullptr, 'P', "затем"},
    {2, "вторую  проекцию  точки", 'I', "A"},
    {2, nullptr, 'P', "и  длину"},
    {3, "отрезка", 'I', "| AB |"},
    {3, nullptr, 'J', ","},
    {3, nullptr, 'P', "после  чего  строим"},
    {4, "катет", 'I', "AC"},
    {4, nullptr, 'J', ","},
    {4, nullptr, 'P', "равный"},
    {4, nullptr, 'I', "AB."},
};
// clang-format off
const TextLine Page2Names[] = {
    {528, 250, "B  =  h"}, {610, 250, "b"}, {528, 275, "A'B'"}, {585, 275, "h'  =>  A'  =>  | AB |"},
    {528, 300, "BC"}, {580, 300, "h  =>  | B'C' | = | AB |"}, {660, 320, "=>  C'  =>  C''"},
};
// clang-format on
const TextLine Page2Signs[] = {{588, 248, "З"}, {565, 273, "^"}, {559, 298, "М"}};
const PageBlock Page2Runs[] = {
    {Ch14Body, BlackText, Page2Names, Times, Italic},
    {Ch14Greek, BlackText, Page2Signs, Symbol, Regular},
};
const PageDescription Page2 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .runs = Page2Runs,
                               .setsTextFontHeight = true};
MORLIN_PAGE("14.69", Page2);

}  // namespace

void Text14_69Page1() { PrintPage(Page1); }

void Text14_69Page2() {
    if (!PrintPage(Page2)) return;
    NamesInLines(Page2, Page2Flow);
}
