// The three text pages of 14.62, the line parallel to a plane and
// equidistant from three points: the statement, the reasoning with items 1-2,
// items 3-4.
#include "chapters/ch14/ch14_59.h"

#include "kit/drawing.h"

namespace {

// ------------------------------------------------------------ the statement
const TextLine Page1Lines[] = {{470, 50, "множеством   точек,   равноудалённых"}};
// The statement's lines with names: each name two blanks after the ink of
// the words before it, the words after it two blanks on (a comma close
// after its name).
constexpr SetFont Page1Sign = {Ch14Greek, Symbol, Regular};
// clang-format off
const SetLine Page1Set[] = {
    {460, 10, BlackText, {{RunFont::Body, 0, "Задача:", 0, GivenBlue},
                          {RunFont::Body, 8, "Построить  прямую"},
                          {RunFont::Italic, 8, "a", 0, GivenBlue},
                          {RunFont::Body, 8, "и  найти"}}},
    {470, 30, BlackText, {{RunFont::Body, 0, "проекцию"},
                          {RunFont::Italic, 8, "C''", 0, GivenBlue},
                          {RunFont::Body, 1, ",  если"},
                          {RunFont::Italic, 8, "a ||", 0, GivenBlue},
                          {Page1Sign, 5, "S", -1, GivenBlue},
                          {RunFont::Body, 8, "и является"}}},
    {470, 70, BlackText, {{RunFont::Body, 0, "от  точек"},
                          {RunFont::Italic, 8, "A,  B", 0, GivenBlue},
                          {RunFont::Body, 8, "и"},
                          {RunFont::Italic, 8, "C.", 0, GivenBlue}}},
};
// clang-format on
const PageDescription Page1 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText,
                               .rule = StatementRule(460, 97),
                               .setLines = Page1Set};
MORLIN_PAGE("14.62", Page1);

// ------------------------------------------- the reasoning, items 1 and 2
// The reasoning flows on from its words through its formulas, measured:
// each name and sign five units after the ink before it, a bracket or a
// comma close after it; the formulas of items 1 and 2 at their own x after
// the item's number.
constexpr SetFont Page2Sign = {Ch14Greek, Symbol, Regular};
// clang-format off
const SetLine Page2Flow[] = {
    {490, 100, BlackText, {{RunFont::Body, 0, "Все  точки  прямой"},
                           {RunFont::Italic, 5, "a"},
                           {RunFont::Body, 5, "равноудале-"}}},
    {470, 120, BlackText, {{RunFont::Body, 0, "ны  от"},
                           {RunFont::Italic, 5, "A, B, C"},
                           {RunFont::Body, 1, ",  поэтому"},
                           {RunFont::Italic, 5, "a"},
                           {RunFont::Symbol, 5, "^ G (", -2},
                           {RunFont::Italic, 1, "ABC"},
                           {RunFont::Symbol, 1, ").", -2}}},
    {470, 140, BlackText, {{RunFont::Body, 0, "Значит,"},
                           {RunFont::Italic, 5, "a''"},
                           {RunFont::Symbol, 5, "^", -2},
                           {RunFont::Italic, 5, "f''"},
                           {RunFont::Body, 5, "плоскости"},
                           {RunFont::Symbol, 5, "G.", -2}}},
    {470, 160, BlackText, {{RunFont::Body, 0, "А  так  как"},
                           {RunFont::Italic, 5, "a ||"},
                           {RunFont::Symbol, 5, "S ^ P", -2},
                           {RunFont::Index, 0.5, "2", PlaneIndexDrop},
                           {RunFont::Body, 1, ",  то"},
                           {RunFont::Italic, 5, "a''  ||"},
                           {RunFont::Symbol, 5, "S", -2},
                           {RunFont::Italic, 0.5, "'',"}}},
    {470, 180, BlackText, {{RunFont::Body, 0, "откуда"},
                           {RunFont::Italic, 5, "f''"},
                           {RunFont::Symbol, 5, "^  S", -2},
                           {RunFont::Italic, 0.5, "''."}}},
    {470, 205, BlackText, {{RunFont::Body, 0, "1)"},
                           OwnX(498, RunFont::Italic, 5, "f"),
                           {Page2Sign, 5, "'", -2},
                           {RunFont::Italic, 5, "A,  f"},
                           {RunFont::Symbol, 5, "М G (", -1},
                           {RunFont::Italic, 1, "ABC"},
                           {RunFont::Symbol, 1, ")", -1},
                           {RunFont::Italic, 1, ",  f"},
                           {Page2Sign, 5, "^ S", -2},
                           {RunFont::Italic, 5, "=>  f''"}}},
    {470, 230, BlackText, {{RunFont::Body, 0, "2)"},
                           OwnX(498, RunFont::Italic, 5, "L' =  f'"),
                           {Page2Sign, 5, "З", -2},
                           {RunFont::Italic, 5, "B'C'  =>  L''  =>  C''"}}},
};
// clang-format on
const PageDescription Page2 = ProblemPage(Page2Flow, {.colourAfter = BlackText});
MORLIN_PAGE("14.62", Page2);

// ---------------------------------------------------------- items 3 and 4
// Items 3 and 4: each index close after its letter, the bracket close after
// the primes, the images on П4 and П5 under their bars.
constexpr SetFont Page3Sign = {Ch14Greek, Symbol, Regular};
// clang-format off
const SetLine Page3Item3[] = {
    {470, 255, BlackText, {{RunFont::Body, 0, "3)"},
                           OwnX(498, Page3Sign, 5, "P", -2),
                           {RunFont::Index, 0.5, "4", PlaneIndexDropClose},
                           {RunFont::Italic, 5, "||", -2},
                           {Page3Sign, 5, "S", -2},
                           {RunFont::Body, 5, "(X"},
                           {RunFont::Index, 0.5, "1", 10},
                           {Page3Sign, 5, "^", -2},
                           {RunFont::Italic, 5, "f''"},
                           {RunFont::Body, 1, ")  =>"},
                           {Page3Sign, 8, "G", -2},
                           {RunFont::Italic, 0.5, "'", -2},
                           BarOverRuns(2, -2)}},
    {470, 280, BlackText, {{RunFont::Body, 0, "4)"},
                           OwnX(498, Page3Sign, 5, "P", -2),
                           {RunFont::Index, 0.5, "5", PlaneIndexDropClose},
                           {Page3Sign, 5, "= G", -2},
                           {RunFont::Italic, 5, "=>  a''  =>  a'  =>  a'',  a'"},
                           BarOverLetters(4, 3),
                           BarOverLetters(13, 2)}},
};
// clang-format on
const PageDescription Page3 = ProblemPage(Page3Item3);
MORLIN_PAGE("14.62", Page3);
}  // namespace

void Text14_62Page1() { PrintPage(Page1); }

void Text14_62Page2() { PrintPage(Page2); }

void Text14_62Page3() { PrintPage(Page3); }
