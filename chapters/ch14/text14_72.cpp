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
    {470, 30, BlackText, {{RunFont::Body, 0, "угольник"},
                          {RunFont::Italic, 5, "ABC", 0, GivenBlue},
                          {RunFont::Body, 1, ",  у  которого  катет"},
                          {RunFont::Italic, 5, "AB", 0, GivenBlue}}},
    {470, 50, BlackText, {{RunFont::Body, 0, "лежит  на  прямой"},
                          {RunFont::Italic, 8, "a", 0, GivenBlue},
                          {RunFont::Body, 1, ",  катет"},
                          {RunFont::Italic, 8, "AC =", 0, GivenBlue},
                          {RunFont::Body, 5, "40,", 0, GivenBlue}}},
    {470, 70, BlackText, {{RunFont::Body, 0, "а  гипотенуза  параллельна  прямой"},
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
// The names and signs at their own x (item 1's B a word space after the
// words before it), each index a unit after the ink of its letter; item 3: the lines in brackets after the bracket, the closing
// bracket after them and the line a blank after the sign.
constexpr SetFont Page2Sign = {Ch14Greek, Symbol, Regular};
// clang-format off
const SetLine Page2Item3[] = {
    {470, 170, BlackText, {{RunFont::Body, 0, "ную точку"},
                           {RunFont::Italic, 5, "B"}, {RunFont::Index, 1, "1", 10}}},
    {470, 195, BlackText, {{RunFont::Body, 0, "2)"},
                           OwnX(496, RunFont::Italic, 5, "B"), {RunFont::Index, 1, "1", 10},
                           OwnX(521, Page2Sign, 5, "О", -2),
                           OwnX(541, RunFont::Italic, 5, "k  ||  b")}},
    {470, 245, BlackText, {{RunFont::Body, 0, "4)"},
                           OwnX(496, RunFont::Italic, 5, "C"), {RunFont::Index, 1, "1", 10},
                           OwnX(520, RunFont::Italic, 5, "=  k"),
                           OwnX(558, Page2Sign, 5, "З  S", -2)}},
    {470, 290, BlackText, {{RunFont::Body, 0, "длину"},
                           OwnX(528, RunFont::Italic, 5, "|AC|  =>  C  =>  B")}},
    {470, 220, BlackText, {{RunFont::Body, 0, "3)"},
                           OwnX(496, RunFont::Italic, 5, "A"),
                           {Page2Sign, 5, "О S (", -2},
                           {RunFont::Italic, 1, "h,  f"},
                           {Page2Sign, 1, ")  ^", -2},
                           {RunFont::Italic, 5, "a"}}},
    {490, 105, BlackText, {{RunFont::Body, 0, "Катет"},
                           {RunFont::Italic, 5, "AC"},
                           {RunFont::Body, 5, "принадлежит  плоскости"}}},
    {470, 125, BlackText, {{RunFont::Body, 0, ""},
                           {RunFont::Symbol, 0, "S", -2},
                           {RunFont::Italic, 0.5, ","},
                           {RunFont::Body, 5, "перпендикулярной  к  прямой"},
                           {RunFont::Italic, 5, "a."}}},
    {470, 150, BlackText, {{RunFont::Body, 0, "1)  на прямой"},
                           {RunFont::Italic, 5, "a"},
                           {RunFont::Body, 5, "выбираем произволь-"}}},
    {470, 270, BlackText, {{RunFont::Body, 0, "5)  на  направлении"},
                           {RunFont::Italic, 5, "AC"},
                           {RunFont::Index, 0.5, "1", 10},
                           {RunFont::Body, 5, "откладываем"}}},
};
// clang-format on
const PageDescription Page2 = ProblemPage(Page2Item3, {.colourAfter = BlackText});
MORLIN_PAGE("14.72", Page2);

}  // namespace

void Text14_72Page1() { PrintPage(Page1); }

void Text14_72Page2() { PrintPage(Page2); }
