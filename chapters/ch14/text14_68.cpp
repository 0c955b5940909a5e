// The two text pages of 14.68, the right triangle with its hypotenuse
// parallel to a plane and its vertex on a line: the statement, the idea
// with items 1-4.
#include "chapters/ch14/ch14_59.h"

namespace {

// ------------------------------------------------------------ the statement
const TextLine Page1Heading[] = {{455, 10, "Задача:"}};
const TextLine Page1Lines[] = {{527, 10, "Достроить  прямоугольный  тре-"}};
// The statement's lines with names: each name a word space after the ink
// of the words before it, the words after it a word space on (a comma
// close after its name).
constexpr SetFont Page1Sign = {Ch14Greek, Symbol, Regular};
// clang-format off
const SetLine Page1Named[] = {
    {465, 465, 30, BlackText, {{RunFont::Body, 0, "угольник"},
                               {RunFont::Italic, 5, "ABC", 0, GivenBlue},
                               {RunFont::Body, 1, ",  у которого гипотенуза"}}},
    {465, 469, 50, BlackText, {{RunFont::Italic, 0, "AB", 0, GivenBlue},
                               {RunFont::Body, 5, "параллельна  плоскости"},
                               {Page1Sign, 5, "S (", -2, GivenBlue},
                               {RunFont::Italic, 5, "a ,  b", 0, GivenBlue},
                               {Page1Sign, 5, ") ,", -2, GivenBlue}}},
    {465, 465, 70, BlackText, {{RunFont::Body, 0, "а  вершина"},
                               {RunFont::Italic, 5, "C", 0, GivenBlue},
                               {RunFont::Body, 5, "принадлежит прямой"},
                               {RunFont::Italic, 5, "a.", 0, GivenBlue}}},
};
// clang-format on
const PageDescription Page1 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText,
                               .heading = Page1Heading,
                               .headingColour = GivenBlue,
                               .rule = StatementRule(455, 97),
                               .setLines = Page1Named};
MORLIN_PAGE("14.68", Page1);

// --------------------------------------------------- the idea, items 1-4
const TextLine Page2Lines[] = {
    {490, 100, "Вершина  прямого  угла  треугольника"},
    {465, 120, "лежит на сфере Ф, построенной на гипо-"},
    {465, 140, "тенузе как на диаметре:"},
    {465, 160, "Прямая"},
    {465, 180, ""},
    {490, 205, "1)"},
    {490, 255, "3)"},
    {490, 280, "4)"},
};
const NameInLine Page2Flow[] = {
    {2, "тенузе как на диаметре:", 'I', "R  =  | AB |"},
    {2, nullptr, 'P', "/ 2."},
    {3, "Прямая", 'I', "a"},
    {3, nullptr, 'P', "пересекает сферу в двух точках"},
    {4, "", 'I', "C"},
    {4, nullptr, 'P', "и"},
    {4, nullptr, 'I', "C"},
    {4, nullptr, 'i', "1"},
    {4, nullptr, 'P', "(два  варианта  решения)."},
};
// clang-format off
const TextLine Page2Names[] = {
    {518, 205, "k"}, {568, 205, ",  k || AB  =>  A'B'"}, {545, 254, "||"}, {576, 253, "'"},
    {589, 255, "=  a'  =>  a'',  O''"}, {518, 280, "C ,  C"}, {578, 280, "=  a"},
};
// clang-format on
const TextLine Page2Signs[] = {{535, 204, "М S"}, {518, 254, "P"}, {565, 254, "G"}, {620, 279, "З  F"}};
const TextLine Page2Indices[] = {{535, 264, "4"}, {562, 290, "1"}};
const PageBlock Page2Runs[] = {
    {Ch14Body, BlackText, Page2Names, Times, Italic},
    {Ch14Greek, BlackText, Page2Signs, Symbol, Regular},
    {Index14, BlackText, Page2Indices, Times, Regular},
};
// Item 2: the radius at the items' own x (unless the number reaches it),
// the words a word space after its ink.
// clang-format off
const SetLine Page2Item2[] = {
    {490, 490, 230, BlackText, {{RunFont::Body, 0, "2)"},
                                OwnX(518, RunFont::Italic, 5, "R = | OB |"),
                                {RunFont::Body, 5, "-  радиус сферы  Ф"}}},
};
// clang-format on
const PageDescription Page2 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .runs = Page2Runs,
                               .setsTextFontHeight = true,
                               .setLines = Page2Item2};
MORLIN_PAGE("14.68", Page2);
const PageNameBar Page2Bars[] = {{669, 687, 255}, {700, 720, 255}};

}  // namespace

void Text14_68Page1() { PrintPage(Page1); }

void Text14_68Page2() {
    if (!PrintPage(Page2)) return;
    NamesInLines(Page2, Page2Flow);
    PageNameBars(Page2Bars);
}
