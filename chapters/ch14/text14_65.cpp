// The three text pages of 14.65, the plan of a line parallel to a plane and
// equidistant from two points: the statement (printed at the top, then
// again 180 units lower once the column is cleared), the idea with items
// 1-3, items 4-6.
#include "chapters/ch14/ch14_59.h"

namespace {

// ------------------------------------------------------------ the statement
// The statement's lines: each name a word space after the ink of the
// words before it, the words after it a word space on (a comma close after
// its name); the heading's words a word space after the heading.
constexpr SetFont Page1Sign = {Ch14Greek, Symbol, Regular};
// clang-format off
const SetLine Page1Lines[] = {
    {460, 10, BlackText, {{RunFont::Body, 0, "Задача:", 0, GivenBlue},
                          {RunFont::Body, 5, "Найти проекцию"},
                          {RunFont::Italic, 5, "a'", 0, GivenBlue},
                          {RunFont::Body, 1, ",  если  пря-"}}},
    {470, 30, BlackText, {{RunFont::Body, 0, "мая"},
                          {RunFont::Italic, 5, "a", 0, GivenBlue},
                          {RunFont::Body, 5, "параллельна плоскости"},
                          {Page1Sign, 5, "S", -2, GivenBlue},
                          {RunFont::Body, 5, "и  от"}}},
    {470, 50, BlackText, {{RunFont::Body, 0, "точек"},
                          {RunFont::Italic, 5, "A,  B", 0, GivenBlue},
                          {RunFont::Body, 5, "равноудалена."}}},
};
// clang-format on

// The same lines lowered by dy.
template <int N>
struct LineTable {
    SetLine items[N];
};
template <int N>
constexpr LineTable<N> Lowered(const SetLine (&lines)[N], double dy) {
    LineTable<N> t{};
    for (int i = 0; i < N; ++i) t.items[i] = {lines[i].column, lines[i].y + dy, lines[i].colour, lines[i].runs};
    return t;
}
constexpr double Drop = 180;
constexpr LineTable<3> Page1LowLines = Lowered(Page1Lines, Drop);

const PageDescription Page1 = ProblemPage(Page1Lines, {.rule = StatementRule(460, 77), .colourAfter = BlackText});
MORLIN_PAGE("14.65", Page1);
const PageDescription Page1Low = ProblemPage(Page1LowLines.items,
                                             {.rule = StatementRule(460, 77 + Drop), .colourAfter = BlackText});
MORLIN_PAGE("14.65", Page1Low);

// --------------------------------------------------- the idea, items 1-3
const TextLine Page2Lines[] = {
    {470, 280, "известно,  можно  построить  плоскость"},
    {470, 320, "проецируется  в  точку,  лежащую  на"},
    {470, 340, "перпендикуляре,  проведённом  через"},
};
// Items 1 to 3: each index close after its letter, a comma close after the
// name before it; the images on П4 under their bars.
constexpr SetFont Page2Sign = {Ch14Greek, Symbol, Regular};
// clang-format off
const SetLine Page2Item1[] = {
    {470, 385, BlackText, {{RunFont::Body, 0, "1)"},
                           OwnX(497, RunFont::Italic, 5, "a"),
                           {RunFont::Index, 0.5, "1", 10},
                           {RunFont::Italic, 4, "|| a,  a"},
                           {RunFont::Index, 0.5, "1", 10},
                           {Page2Sign, 5, "М S", -2},
                           {RunFont::Italic, 1, ",  a''  =  a''"},
                           {RunFont::Index, 0.5, "1", 10}}},
    {490, 260, BlackText, {{RunFont::Body, 0, "Так  как  направление  проекции"},
                           {RunFont::Italic, 5, "a',"}}},
    {470, 300, BlackText, {{RunFont::Body, 0, ""},
                           {RunFont::Symbol, 0, "P", -2},
                           {RunFont::Index, 0.5, "5", PlaneIndexDrop},
                           {RunFont::Symbol, 5, "^", -2},
                           {RunFont::Italic, 5, "a"},
                           {RunFont::Italic, 0.5, ","},
                           {RunFont::Body, 5, "на  которую  прямая"}}},
    {470, 362, BlackText, {{RunFont::Body, 0, "середину  отрезка"},
                           {RunFont::Italic, 5, "A''"},
                           BarOverRuns(1, 1),
                           {RunFont::Italic, 3, "B''"},
                           BarOverRuns(1, 1),
                           {RunFont::Italic, 1, "."}}},
    {470, 410, BlackText, {{RunFont::Body, 0, "2)"},
                           OwnX(497, Page2Sign, 5, "P", -2),
                           {RunFont::Index, 0.5, "4", PlaneIndexDrop},
                           {RunFont::Italic, 5, "|| a"},
                           {RunFont::Index, 0.5, "1", 10},
                           {Page2Sign, 0.5, ",", -2},
                           {Page2Sign, 5, "P", -2},
                           {RunFont::Index, 0.5, "4", PlaneIndexDrop},
                           {Page2Sign, 5, "^ P", -2},
                           {RunFont::Index, 0.5, "2", PlaneIndexDrop},
                           {RunFont::Italic, 5, "=>"},
                           {RunFont::Italic, 5, "A'"},
                           BarOverRuns(1, 1),
                           {RunFont::Italic, 0.5, ","},
                           {RunFont::Italic, 5, "B'"},
                           BarOverRuns(1, 1),
                           {RunFont::Italic, 0.5, ","},
                           {RunFont::Italic, 5, "a'"},
                           BarOverRuns(1, 1)}},
    {470, 435, BlackText, {{RunFont::Body, 0, "3)"},
                           OwnX(497, Page2Sign, 5, "P", -2),
                           {RunFont::Index, 0.5, "5", PlaneIndexDrop},
                           {Page2Sign, 5, "^", -2},
                           {RunFont::Italic, 5, "a"},
                           {RunFont::Index, 0.5, "1", 10},
                           {RunFont::Italic, 5, "=>"},
                           {RunFont::Italic, 5, "A''"},
                           BarOverRuns(1, 1),
                           {RunFont::Italic, 0.5, ","},
                           {RunFont::Italic, 5, "B''"},
                           BarOverRuns(1, 1)}},
};
// clang-format on
const PageDescription Page2 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText,
                               .setLines = Page2Item1};
MORLIN_PAGE("14.65", Page2);

// ---------------------------------------------------------- items 4 to 6
const TextLine Page3Lines[] = {
    {470, 460, "4)"},
    {515, 460, "–  перпендикуляр  к  середине"},
};
const TextLine Page3Names[] = {{497, 460, "n"}};
const PageBlock Page3Runs[] = {{Ch14Body, BlackText, Page3Names, Times, Italic}};
// Item 4's segment A''B'' a word space after its word, items 5 and 6: the
// primes close after Γ, the images on П5 under their bars.
constexpr SetFont Page3Sign = {Ch14Greek, Symbol, Regular};
// clang-format off
const SetLine Page3Items[] = {
    {660, 480, BlackText, {{RunFont::Body, 0, "отрезка"},
                           {RunFont::Italic, 5, "A''"},
                           BarOverRuns(1, 1),
                           {RunFont::Italic, 3, "B''"},
                           BarOverRuns(1, 1),
                           {RunFont::Italic, 0.5, ","}}},
    {470, 505, BlackText, {{RunFont::Body, 0, "5)"},
                           OwnX(497, Page3Sign, 5, "G", -2),
                           {RunFont::Italic, 0.5, "''", -2},
                           {RunFont::Italic, 5, "=  a''   =>"},
                           {Page3Sign, 8, "G", -2},
                           {RunFont::Italic, 0.5, "''", -2},
                           BarOverRuns(2, -1)}},
    {470, 530, BlackText, {{RunFont::Body, 0, "6)"},
                           OwnX(497, RunFont::Italic, 5, "a''  =  n"),
                           BarOverLetters(0, 3),
                           {Page3Sign, 8, "З", -2},
                           {Page3Sign, 8, "G", -2},
                           {RunFont::Italic, 0.5, "''", -2},
                           BarOverRuns(2, -1),
                           {RunFont::Italic, 8, "=>  a'  =>  a'"},
                           BarOverLetters(4, 2)}},
};
// clang-format on
const PageDescription Page3 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = Page3Lines,
                               .blocks = Page3Runs,
                               .setsTextFontHeight = true,
                               .setLines = Page3Items};
MORLIN_PAGE("14.65", Page3);

}  // namespace

// v 0: the statement at the top of the column; any other value: the same
// lines 180 units lower.
void Text14_65Page1(int v) {
    const PageDescription& page = v == 0 ? Page1 : Page1Low;
    PrintPage(page);
}

void Text14_65Page2() { PrintPage(Page2); }

void Text14_65Page3() { PrintPage(Page3); }
