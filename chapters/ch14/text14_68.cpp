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
    {465, 30, BlackText, {{RunFont::Body, 0, "угольник"},
                          {RunFont::Italic, 5, "ABC", 0, GivenBlue},
                          {RunFont::Body, 1, ",  у которого гипотенуза"}}},
    {{465, 469}, 50, BlackText, {{RunFont::Italic, 0, "AB", 0, GivenBlue},
                                 {RunFont::Body, 5, "параллельна  плоскости"},
                                 {Page1Sign, 5, "S (", -2, GivenBlue},
                                 {RunFont::Italic, 1, "a,  b", 0, GivenBlue},
                                 {Page1Sign, 1, "),", -2, GivenBlue}}},
    {465, 70, BlackText, {{RunFont::Body, 0, "а  вершина"},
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
};
// Items 1 to 4: the names at the items' own x (unless the number reaches
// it), the words a word space after their ink, each index and prime close
// after its letter and the images on П4 under their bars.
constexpr SetFont Page2Sign = {Ch14Greek, Symbol, Regular};
// clang-format off
const SetLine Page2Items[] = {
    {490, 205, BlackText, {{RunFont::Body, 0, "1)"},
                           OwnX(518, RunFont::Italic, 5, "k"),
                           {Page2Sign, 5, "М S", -1},
                           {RunFont::Italic, 1, ",  k || AB  =>  A'B'"}}},
    {490, 230, BlackText, {{RunFont::Body, 0, "2)"},
                           OwnX(518, RunFont::Italic, 5, "R = |OB|"),
                           {RunFont::Body, 5, "–  радиус сферы  Ф"}}},
    {490, 255, BlackText, {{RunFont::Body, 0, "3)"},
                           OwnX(518, Page2Sign, 5, "P", -1),
                           {RunFont::Index, 0.5, "4", PlaneIndexDrop},
                           {RunFont::Italic, 4, "||", -1},
                           {Page2Sign, 5, "G", -1},
                           {RunFont::Italic, 0.5, "'", -2},
                           {RunFont::Italic, 5, "=  a'  =>  a'',  O''"},
                           BarOverLetters(11, 3),
                           BarOverLetters(17, 3)}},
    {490, 280, BlackText, {{RunFont::Body, 0, "4)"},
                           OwnX(518, RunFont::Italic, 5, "C,  C"),
                           {RunFont::Index, 0.5, "1", 10},
                           {RunFont::Italic, 5, "=  a"},
                           {Page2Sign, 8, "З", -1},
                           WithinBlanks(RunFont::Body, " Ф")}},
    {465, 140, BlackText, {{RunFont::Body, 0, "тенузе как на диаметре:"},
                           {RunFont::Italic, 5, "R  =  |AB|"},
                           {RunFont::Body, 5, "/ 2."}}},
    {465, 160, BlackText, {{RunFont::Body, 0, "Прямая"},
                           {RunFont::Italic, 5, "a"},
                           {RunFont::Body, 5, "пересекает сферу в двух точках"}}},
    {465, 180, BlackText, {{RunFont::Body, 0, ""},
                           {RunFont::Italic, 0, "C"},
                           {RunFont::Body, 5, "и"},
                           {RunFont::Italic, 5, "C"},
                           {RunFont::Index, 0.5, "1", 10},
                           {RunFont::Body, 5, "(два  варианта  решения)."}}},
};
// clang-format on
const PageDescription Page2 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText,
                               .setLines = Page2Items};
MORLIN_PAGE("14.68", Page2);

}  // namespace

void Text14_68Page1() { PrintPage(Page1); }

void Text14_68Page2() { PrintPage(Page2); }
