// The four text pages of 14.78, the cube on an edge with its second edge on
// a given line: the statement, the idea with items 1-3, items 4-5, and the
// completion (all four printed again on the clean stage).
#include "chapters/ch14/ch14_59.h"

#include "kit/drawing.h"

namespace {

// ------------------------------------------------------------ the statement
const TextLine Page1Lines[] = {{470, 30, "зонтальной проекции направления реб-"}};
// clang-format off
const SetLine Page1Flow[] = {
    {460, 10, BlackText, {{RunFont::Body, 0, "Задача:", 0, GivenBlue},
                          {RunFont::Body, 5, "По заданному ребру"},
                          {RunFont::Italic, 5, "AB", 0, GivenBlue},
                          {RunFont::Body, 5, "и гори-"}}},
    {470, 50, BlackText, {{RunFont::Body, 0, "ра"},
                          {RunFont::Italic, 5, "BC", 0, GivenBlue},
                          {RunFont::Body, 5, "достроить проекции куба,  верх-"}}},
    {470, 70, BlackText, {{RunFont::Body, 0, "няя точка которого – вершина"},
                          {RunFont::Italic, 5, "C.", 0, GivenBlue}}},
};
// clang-format on
const PageDescription Page1 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText,
                               .rule = StatementRule(460, 95),
                               .setLines = Page1Flow};
MORLIN_PAGE("14.78", Page1);

// --------------------------------------------------- the idea, items 1-3
const TextLine Page2Lines[] = {{490, 100, "Заменой плоскостей проекций нахо-"}};
// The edges' names and the names of the line n and the line m a word space
// after their words, the plane of m with its brackets after them; items 1
// and 2: each index close after its letter, the images on П4 under their
// bars; item 3: the length at the items' own x (unless the number reaches
// it), the words a word space after its ink.
// clang-format off
const SetLine Page2Item3[] = {
    {470, 120, BlackText, {{RunFont::Body, 0, "дим ребро"},
                           {RunFont::Italic, 5, "BC"},
                           {RunFont::Body, 5, "на линии"},
                           {RunFont::Italic, 5, "n"},
                           {RunFont::Body, 1, ",  затем реб-"}}},
    {470, 140, BlackText, {{RunFont::Body, 0, "ро"},
                           {RunFont::Italic, 5, "BF"},
                           {RunFont::Body, 5, "на прямой"},
                           {RunFont::Italic, 5, "m"},
                           {RunFont::Symbol, 5, "^ S (", -2},
                           {RunFont::Italic, 1.5, "A,  n"},
                           {RunFont::Symbol, 1, ").", -2}}},
    {470, 165, BlackText, {{RunFont::Body, 0, "1)"},
                           OwnX(495, RunFont::Symbol, 5, "P", -2),
                           {RunFont::Index, 0.5, "4", PlaneIndexDrop},
                           {RunFont::Italic, 5, "||  AB  =>"},
                           {RunFont::Body, 5, "X"},
                           {RunFont::Index, 0.5, "1", 10},
                           {RunFont::Italic, 5, "||  A'B'  =>  A''B'',"},
                           BarOverLetters(14, 3),
                           BarOverLetters(17, 3)}},
    {640, 190, BlackText, {{RunFont::Italic, 0, "|A''B''|  =  |AB|"},
                           BarOverLetters(1, 3),
                           BarOverLetters(4, 3)}},
    {470, 215, BlackText, {{RunFont::Body, 0, "2)"},
                           OwnX(495, RunFont::Italic, 5, "n''"),
                           BarOverLetters(0, 3),
                           {RunFont::Symbol, 5, "^", -2},
                           {RunFont::Italic, 5, "A''B'',  N"},
                           BarOverLetters(0, 3),
                           BarOverLetters(3, 3),
                           {RunFont::Symbol, 5, "О", -2},
                           {RunFont::Italic, 5, "n  =>  N''  =>  n''"}}},
    {470, 240, BlackText, {{RunFont::Body, 0, "3)"},
                           OwnX(495, RunFont::Italic, 5, "|BN|"),
                           {RunFont::Body, 5, "(способ прямоугольного тре-"}}},
    {495, 265, BlackText, {{RunFont::Body, 0, "угольника)"}, {RunFont::Italic, 5, "=>  C',  C''"}}},
};
// clang-format on
const PageDescription Page2 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .setsTextFontHeight = true,
                               .setLines = Page2Item3};
MORLIN_PAGE("14.78", Page2);

// ---------------------------------------------------------- items 4 and 5
// clang-format off
const TextLine Page3Lines[] = {
    {470, 315, "5)"}, {495, 335, "соб прямоугольного треугольника)"},
};
// clang-format on
// clang-format off
const TextLine Page3Names[] = {
    {495, 315, "M"},
};
// Item 4: the two planes with their lines in brackets, each bracket close
// after the ink before it; item 5's formula at its own x, the words two
// blanks after its ink.
constexpr SetFont Page3Sign = {Ch14Greek, Symbol, Regular};
const SetLine Page3Items[] = {
    {470, 290, BlackText, {{RunFont::Body, 0, "4)"},
                           OwnX(495, Page3Sign, 5, "S (", -2),
                           {RunFont::Italic, 1, "h,  f"},
                           {Page3Sign, 1, ")  =  S (", -2},
                           {RunFont::Italic, 1, "A,  n"},
                           {Page3Sign, 1, ")", -2},
                           {RunFont::Italic, 8, "=>  m"},
                           {Page3Sign, 5, "^ S", -2}}},
    {535, 315, BlackText, {{RunFont::Italic, 0, "m  =>  |BM|  =>  F',  F''"},
                           {RunFont::Body, 8, "(спо-"}}},
};
// clang-format on
const TextLine Page3Signs[] = {{515, 313, "О"}};
const PageBlock Page3Runs[] = {
    {Ch14Body, BlackText, Page3Names, Times, Italic},
    {Ch14Greek, BlackText, Page3Signs, Symbol, Regular},
};
const PageDescription Page3 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = Page3Lines,
                               .blocks = Page3Runs,
                               .setsTextFontHeight = true,
                               .setLines = Page3Items};
MORLIN_PAGE("14.78", Page3);

// ---------------------------------------------------------- the completion
const TextLine Page4Lines[] = {
    {495, 370, "Имея  три  ребра  куба,  выходящие"},
    {470, 390, "из  общей  вершины,  остальные  рёбра"},
    {470, 410, "достраиваем,  соблюдая  их  парал-"},
    {470, 430, "лельность  и  учитывая  видимость"},
    {470, 450, "рёбер."},
};
const PageDescription Page4 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = Page4Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("14.78", Page4);

}  // namespace

void Text14_78Page1() { PrintPage(Page1); }

void Text14_78Page2() { PrintPage(Page2); }

void Text14_78Page3() { PrintPage(Page3); }
void Text14_78Page4() { PrintPage(Page4); }
