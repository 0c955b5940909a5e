// The two text pages of 14.69, the isosceles right triangle with its right
// angle where a horizontal meets a plane: the statement, the idea with
// items 1-3.
#include "chapters/ch14/ch14_59.h"

namespace {

// ------------------------------------------------------------ the statement
const TextLine Page1Heading[] = {{455, 10, "Задача:"}};
const TextLine Page1Lines[] = {
    {521, 10, "Построить  прямоугольный  тре-"},
    {465, 30, "угольник"},
    {595, 30, "с  равными катетами  и"},
    {465, 50, "вершиной прямого угла     в  точке  пе-"},
    {465, 70, "ресечения плоскости"},
    {465, 90, "талью"},
    {541, 90, ",  если  вершина      лежит  на"},
    {465, 110, "горизонтали"},
    {594, 110, "левее  точки"},
};
const TextLine Page1Names[] = {{553, 30, "ABC"}, {525, 90, "h"}, {575, 110, "h"}, {705, 110, "A."}};
const PageBlock Page1Runs[] = {{Ch14Body, GivenBlue, Page1Names, Times, Italic}};
const PageDescription Page1 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .runs = Page1Runs,
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText,
                               .heading = Page1Heading,
                               .headingColour = GivenBlue,
                               .rule = StatementRule(460, 137)};
MORLIN_PAGE("14.69", Page1);
// The names after the long runs follow them, measured.
const NameInLine Page1Flow[] = {
    {3, "вершиной прямого угла", 'I', "B"},
    {4, "ресечения плоскости", 'S', "S ("},
    {4, nullptr, 'I', "a , b"},
    {4, nullptr, 'S', ")"},
    {4, nullptr, 'P', "горизон-", 0, true},
    {6, ",  если  вершина", 'I', "C"},
};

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
    {4, nullptr, 'I', "AB ."},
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

void Text14_69Page1() {
    if (!PrintPage(Page1)) return;
    NamesInLines(Page1, Page1Flow, GivenBlue);
}

void Text14_69Page2() {
    if (!PrintPage(Page2)) return;
    NamesInLines(Page2, Page2Flow);
}
