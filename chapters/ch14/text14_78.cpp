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
    {460, 460, 10, BlackText, {{RunFont::Body, 0, "Задача:", 0, GivenBlue},
                               {RunFont::Body, 5, "По заданному ребру"},
                               {RunFont::Italic, 5, "AB", 0, GivenBlue},
                               {RunFont::Body, 5, "и гори-"}}},
    {470, 470, 50, BlackText, {{RunFont::Body, 0, "ра"},
                               {RunFont::Italic, 5, "BC", 0, GivenBlue},
                               {RunFont::Body, 5, "достроить проекции куба,  верх-"}}},
    {470, 470, 70, BlackText, {{RunFont::Body, 0, "няя точка которого – вершина"},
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
const TextLine Page2Lines[] = {
    {490, 100, "Заменой плоскостей проекций нахо-"},
    {470, 120, "дим ребро"},
    {470, 140, "ро"},
    {470, 165, "1)"},
    {610, 165, "X"},
    {470, 215, "2)"},
    {495, 265, "угольника)"},
};
// clang-format off
const TextLine Page2Names[] = {
    {560, 120, "BC"}, {499, 140, "BF"},
    {525, 165, "||  AB  =>"}, {638, 165, "||  A'B'  =>  A''B'',"}, {640, 190, "| A''B'' |  =  | AB |"},
    {495, 215, "n''"}, {540, 215, "A''B'',  N"}, {630, 215, "n  =>  N''  =>  n''"},
    {595, 265, "=>  C',  C''"},
};
// clang-format on
const TextLine Page2Signs[] = {{495, 163, "P"}, {518, 213, "^"}, {615, 213, "О"}};
const TextLine Page2Indices[] = {{512, 174, "4"}, {626, 175, "1"}};
const PageBlock Page2Runs[] = {
    {Ch14Body, BlackText, Page2Names, Times, Italic},
    {Ch14Greek, BlackText, Page2Signs, Symbol, Regular},
    {Index14, BlackText, Page2Indices, Times, Regular},
};
// The names of the line n and the line m a word space after their words,
// the plane of m with its brackets after them; item 3: the length at the
// items' own x (unless the number reaches it), the words a word space after
// its ink.
// clang-format off
const SetLine Page2Item3[] = {
    {592, 592, 120, BlackText, {{RunFont::Body, 0, "на линии"},
                                {RunFont::Italic, 5, "n"},
                                {RunFont::Body, 1, ",  затем реб-"}}},
    {530, 530, 140, BlackText, {{RunFont::Body, 0, "на прямой"},
                                {RunFont::Italic, 5, "m"},
                                {RunFont::Symbol, 5, "^ S (", -2},
                                {RunFont::Italic, 1, "A,  n"},
                                {RunFont::Symbol, 1, ").", -2}}},
    {470, 470, 240, BlackText, {{RunFont::Body, 0, "3)"},
                                OwnX(495, RunFont::Italic, 5, "| BN |"),
                                {RunFont::Body, 5, "(способ прямоугольного тре-"}}},
};
// clang-format on
const PageDescription Page2 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .runs = Page2Runs,
                               .setsTextFontHeight = true,
                               .setLines = Page2Item3};
MORLIN_PAGE("14.78", Page2);
// The bars over the A'' and B'' of item 1 move with the band of the italic
// run they stand over; the others stand where they are.
const PageNameBar Page2ShiftedBars[] = {{733, 750, 165}, {755, 772, 165}};
const PageNameBar Page2Bars[] = {{652, 669, 190}, {673, 690, 190}, {495, 512, 215}, {541, 558, 215}, {563, 580, 215}};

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
    {470, 470, 290, BlackText, {{RunFont::Body, 0, "4)"},
                                OwnX(495, Page3Sign, 5, "S (", -2),
                                {RunFont::Italic, 1, "h,  f"},
                                {Page3Sign, 1, ")  =  S (", -2},
                                {RunFont::Italic, 1, "A,  n"},
                                {Page3Sign, 1, ")", -2},
                                {RunFont::Italic, 8, "=>  m"},
                                {Page3Sign, 5, "^ S", -2}}},
    {535, 535, 315, BlackText, {{RunFont::Italic, 0, "m  =>  | BM |  =>  F',  F''"},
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
                               .runs = Page3Runs,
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

// The bars of the A'' and B'' of item 1 and of the names of item 2.
void Text14_78Page2() {
    if (!PrintPage(Page2)) return;
    const double shift = ShiftBy(0, 0, 0, -2, -2).Pixels();
    for (const PageNameBar& b : Page2ShiftedBars) LabelBar({shift, 0}, b.x1, b.x2, b.y);
    PageNameBars(Page2, Page2Bars);
}

void Text14_78Page3() { PrintPage(Page3); }
void Text14_78Page4() { PrintPage(Page4); }
