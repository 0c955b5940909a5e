// The two text pages of 14.72, the right triangle with a leg on a line, a
// given leg length and its hypotenuse parallel to a line: the statement and
// the idea with items 1-5.
#include "chapters/ch14/ch14_59.h"

namespace {

// ------------------------------------------------------------ the statement
const TextLine Page1Heading[] = {{460, 10, "Задача:"}};
const TextLine Page1Lines[] = {
    {528, 10, "Построить прямоугольный  тре-"},
};
// The names and the given length after the words before them (a word
// space, two blanks where the words keep two), the commas close after the
// names.
// clang-format off
const SetLine Page1Named[] = {
    {470, 470, 30, BlackText, {{RunFont::Body, 0, "угольник"},
                               {RunFont::Italic, 5, "ABC", 0, GivenBlue},
                               {RunFont::Body, 1, ",  у  которого  катет"},
                               {RunFont::Italic, 5, "AB", 0, GivenBlue}}},
    {470, 470, 50, BlackText, {{RunFont::Body, 0, "лежит  на  прямой"},
                               {RunFont::Italic, 8, "a", 0, GivenBlue},
                               {RunFont::Body, 1, ",  катет"},
                               {RunFont::Italic, 8, "AC =", 0, GivenBlue},
                               {RunFont::Body, 5, "40,", 0, GivenBlue}}},
    {470, 470, 70, BlackText, {{RunFont::Body, 0, "а  гипотенуза  параллельна  прямой"},
                               {RunFont::Italic, 5, "b.", 0, GivenBlue}}},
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
                               .setLines = Page1Named};
MORLIN_PAGE("14.72", Page1);

// --------------------------------------------------- the idea, items 1-5
// clang-format off
const TextLine Page2Lines[] = {
    {470, 170, "ную точку"},
    {470, 195, "2)"},
    {470, 245, "4)"},
    {470, 290, "длину"},
};
// clang-format on
// clang-format off
const TextLine Page2Names[] = {
    {560, 170, "B"}, {496, 195, "B"}, {541, 195, "k  ||  b"}, 
    {496, 245, "C"}, {520, 245, "=  k"}, {528, 290, "|AC|  =>  C  =>  B"},
};
// clang-format on
const TextLine Page2Signs[] = {{521, 193, "О"}, {558, 243, "З  S"}};
const TextLine Page2Indices[] = {{572, 180, "1"}, {508, 205, "1"}, {508, 255, "1"}};
const PageBlock Page2Runs[] = {
    {Ch14Body, BlackText, Page2Names, Times, Italic},
    {Ch14Greek, BlackText, Page2Signs, Symbol, Regular},
    {Index14, BlackText, Page2Indices, Times, Regular},
};
// Item 3: the lines in brackets after the bracket, the closing bracket
// after them and the line a blank after the sign.
constexpr SetFont Page2Sign = {Ch14Greek, Symbol, Regular};
// clang-format off
const SetLine Page2Item3[] = {
    {470, 470, 220, BlackText, {{RunFont::Body, 0, "3)"},
                                OwnX(496, RunFont::Italic, 5, "A"),
                                {Page2Sign, 5, "О S (", -2},
                                {RunFont::Italic, 1, "h,  f"},
                                {Page2Sign, 1, ")  ^", -2},
                                {RunFont::Italic, 5, "a"}}},
    {490, 490, 105, BlackText, {{RunFont::Body, 0, "Катет"},
                                {RunFont::Italic, 5, "AC"},
                                {RunFont::Body, 5, "принадлежит  плоскости"}}},
    {470, 470, 125, BlackText, {{RunFont::Body, 0, ""},
                                {RunFont::Symbol, 0, "S", -2},
                                {RunFont::Italic, 0.5, ","},
                                {RunFont::Body, 5, "перпендикулярной  к  прямой"},
                                {RunFont::Italic, 5, "a."}}},
    {470, 470, 150, BlackText, {{RunFont::Body, 0, "1)  на прямой"},
                                {RunFont::Italic, 5, "a"},
                                {RunFont::Body, 5, "выбираем произволь-"}}},
    {470, 470, 270, BlackText, {{RunFont::Body, 0, "5)  на  направлении"},
                                {RunFont::Italic, 5, "AC"},
                                {RunFont::Index, 0.5, "1", 10},
                                {RunFont::Body, 5, "откладываем"}}},
};
// clang-format on
const PageDescription Page2 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .runs = Page2Runs,
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText,
                               .setLines = Page2Item3};
MORLIN_PAGE("14.72", Page2);

}  // namespace

void Text14_72Page1() { PrintPage(Page1); }

void Text14_72Page2() { PrintPage(Page2); }
