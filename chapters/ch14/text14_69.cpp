// The two text pages of 14.69, the isosceles right triangle with its right
// angle where a horizontal meets a plane: the statement, the idea with
// items 1-3.
#include "chapters/ch14/ch14_59.h"

namespace {

// ------------------------------------------------------------ the statement
const TextLine Page1Heading[] = {{455, 10, "Задача:"}};
// Shares y 10 with the heading but stands apart from it, because the heading takes GivenBlue and
// this line BlackText. Its x of 521 is fixed, not measured from the heading's ink, so a longer
// heading word would run into it. The word broken at the hyphen ends at y 30 in Page1Named; change
// both halves together.
const TextLine Page1Lines[] = {{521, 10, "Построить  прямоугольный  тре-"}};
// The statement's lines with names: each name a word space after the ink
// of the words before it, the words after it a word space on (a comma
// close after its name).
constexpr SetFont Page1Sign = {Ch14Greek, Symbol, Regular};
// clang-format off
const SetLine Page1Named[] = {
    {465, 30, BlackText, {{RunFont::Body, 0, "угольник"},
                          {RunFont::Italic, 5, "ABC", 0, GivenBlue},
                          {RunFont::Body, 5, "с  равными катетами  и"}}},
    {465, 50, BlackText, {{RunFont::Body, 0, "вершиной прямого угла"},
                          {RunFont::Italic, 5, "B", 0, GivenBlue},
                          {RunFont::Body, 5, "в  точке  пе-"}}},
    {465, 70, BlackText, {{RunFont::Body, 0, "ресечения плоскости"},
                          {Page1Sign, 5, "S (", -2, GivenBlue},
                          {RunFont::Italic, 1, "a, b", 0, GivenBlue},
                          {Page1Sign, 1, ")", -2, GivenBlue},
                          {RunFont::Body, 5, "горизон-"}}},
    {465, 90, BlackText, {{RunFont::Body, 0, "талью"},
                          {RunFont::Italic, 5, "h", 0, GivenBlue},
                          {RunFont::Body, 1, ",  если  вершина"},
                          {RunFont::Italic, 5, "C", 0, GivenBlue},
                          {RunFont::Body, 5, "лежит  на"}}},
    {465, 110, BlackText, {{RunFont::Body, 0, "горизонтали"},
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
// The rule's second argument follows the length of the statement: the last line here is at y 110
// and the rule takes 137, 27 more, just as a statement ending at y 70 takes 97. Adding a line of
// text at the same 20-unit step means raising it to 157.
MORLIN_PAGE("14.69", Page1);

// --------------------------------------------------- the idea, items 1-3
const TextLine Page2Lines[] = {
    {500, 250, "1)"},
    {500, 275, "2)"},
    {500, 300, "3)"},
};
// clang-format off
const TextLine Page2Names[] = {
    {528, 250, "B  =  h"}, {610, 250, "b"}, {528, 275, "A'B'"}, {585, 275, "h'  =>  A'  =>  |AB|"},
    {528, 300, "BC"}, {580, 300, "h  =>  |B'C'| = |AB|"}, {660, 320, "=>  C'  =>  C''"},
};
// clang-format on
const TextLine Page2Signs[] = {{588, 248, "З"}, {565, 273, "^"}, {559, 298, "М"}};
// One block per font, since a block has a single size and style for its lines. The signs are
// character codes for the Symbol font; in Times they would show as ordinary letters, so don't
// correct them as text. Names and signs meet by fixed coordinates: in item 2 the sign at x 565
// sits between names at 528 and 585, and 2 units higher, 273 against 275. Lengthening a name means
// moving what follows it.
const PageBlock Page2Runs[] = {
    {Ch14Body, BlackText, Page2Names, Times, Italic},
    {Ch14Greek, BlackText, Page2Signs, Symbol, Regular},
};
// clang-format off
const SetLine Page2Flow[] = {
    {495, 145, BlackText, {{RunFont::Body, 0, "Найдём  обе  проекции  точки"},
                           {RunFont::Italic, 5, "B"},
                           {RunFont::Italic, 0.5, ","}}},
    {470, 165, BlackText, {{RunFont::Body, 0, "как"},
                           {RunFont::Italic, 5, "B'  =  b'"},
                           {RunFont::Symbol, 5, "З", -2},
                           {RunFont::Italic, 5, "h'"},
                           {RunFont::Italic, 0.5, ","},
                           {RunFont::Body, 5, "затем"}}},
    {470, 185, BlackText, {{RunFont::Body, 0, "вторую  проекцию  точки"},
                           {RunFont::Italic, 5, "A"},
                           {RunFont::Body, 5, "и  длину"}}},
    {470, 205, BlackText, {{RunFont::Body, 0, "отрезка"},
                           {RunFont::Italic, 5, "|AB|"},
                           {RunFont::Italic, 0.5, ","},
                           {RunFont::Body, 5, "после  чего  строим"}}},
    {470, 225, BlackText, {{RunFont::Body, 0, "катет"},
                           {RunFont::Italic, 5, "AC"},
                           {RunFont::Italic, 0.5, ","},
                           {RunFont::Body, 5, "равный"},
                           {RunFont::Italic, 5, "AB."}}},
};
// clang-format on
const PageDescription Page2 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .blocks = Page2Runs,
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText,
                               .setLines = Page2Flow};
// The y values carry on below page 1: its rule takes 137, the paragraph starts at 145 and the
// items at 250. Item 3 can copy |AB| straight onto h' because BC lies on the horizontal h, whose
// horizontal projection keeps true length: for |AB| = 40, |B'C'| is 40 too. Designated
// initialisers must keep the member order of the struct, so .blocks stays between .lines and
// .setsTextFontHeight.
MORLIN_PAGE("14.69", Page2);

}  // namespace

// Defined outside the unnamed namespace so that other files can link to it, while Page1 stays
// private here and may share its name with tables elsewhere.
void Text14_69Page1() { PrintPage(Page1); }

// Prints the idea without the statement; a caller wanting both calls the two functions.
void Text14_69Page2() { PrintPage(Page2); }
