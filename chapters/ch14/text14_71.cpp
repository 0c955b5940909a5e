// The three text pages of 14.71, the right triangle parallel to a plane with
// its hypotenuse on a line: the statement, the idea with item 1, item 2.
#include "chapters/ch14/ch14_59.h"

namespace {

// ------------------------------------------------------------ the statement
const TextLine Page1Heading[] = {{460, 10, "Задача:"}};
// clang-format off
const TextLine Page1Lines[] = {
    {528, 10, "Достроить прямоугольный  тре-"},
    {470, 30, "угольник"},
    {470, 50, "кости"},
    {470, 70, "принадлежит  прямой"},
};
// clang-format on
const PageDescription Page1 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText,
                               .heading = Page1Heading,
                               .headingColour = GivenBlue,
                               .rule = StatementRule(460, 97)};
MORLIN_PAGE("14.71", Page1);
// The names follow the words before them, measured, and the words after a
// name its ink, a comma close after it.
const NameInLine Page1Flow[] = {
    {1, "угольник", 'I', "ABC"}, {1, nullptr, 'p', ",   параллельный  плос-", 0, true},
    {2, "кости", 'S', "S ("},    {2, nullptr, 'I', "h,  f"},
    {2, nullptr, 's', ")"},      {2, nullptr, 'p', ",  если  гипотенуза", 0, true},
    {2, nullptr, 'I', "BC"},     {3, "принадлежит  прямой", 'I', "m."},
};

// ------------------------------------------------------ the idea, item 1
const TextLine Page2Lines[] = {
    {490, 100, "Так  как  по  условию  отрезок"},
    {472, 120, ""},
    {472, 140, ""},
    {472, 160, "и"},
    {470, 180, "лежит  в  плоскости"},
    {470, 200, "лярной  к"},
    {470, 225, "1)"},
};
const NameInLine Page2Flow[] = {
    {1, "", 'I', "AB"},
    {1, nullptr, 'P', "и  прямая"},
    {1, nullptr, 'I', "m"},
    {1, nullptr, 'P', "параллельны  плоскости"},
    {2, "", 'S', "S ("},
    {2, nullptr, 'I', "h,  f"},
    {2, nullptr, 's', ")"},
    {2, nullptr, 'J', ","},
    {2, nullptr, 'P', "достраиваем  проекции"},
    {2, nullptr, 'I', "A'B'"},
    {3, "и", 'I', "m''"},
    {3, nullptr, 'J', "."},
    {3, nullptr, 'P', "Сторона"},
    {3, nullptr, 'I', "AC"},
    {3, nullptr, 'P', "треугольника"},
    {4, "лежит  в  плоскости", 'S', "G"},
    {4, nullptr, 'J', ","},
    {4, nullptr, 'P', "перпендику-"},
    {5, "лярной  к", 'I', "AB."},
};
const TextLine Page2Names[] = {{499, 225, "AB,  m  ||"}, {600, 225, "=>  A'B',  m''"}};
const TextLine Page2Signs[] = {{578, 224, "S"}};
const PageBlock Page2Runs[] = {
    {Ch14Body, BlackText, Page2Names, Times, Italic},
    {Ch14Greek, BlackText, Page2Signs, Symbol, Regular},
};
const PageDescription Page2 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .runs = Page2Runs,
                               .setsTextFontHeight = true};
MORLIN_PAGE("14.71", Page2);

// ------------------------------------------------------------------ item 2
// Each index close after its letter, the comma and the bracket close after
// the index.
constexpr SetFont Page3Sign = {Ch14Greek, Symbol, Regular};
// clang-format off
const SetLine Page3Lines[] = {
    {470, 470, 250, BlackText, {{RunFont::Body, 0, "2)"},
                                OwnX(499, RunFont::Italic, 5, "A"),
                                {Page3Sign, 5, "О G (", -2},
                                {RunFont::Italic, 1, "h"},
                                {RunFont::Index, 0.5, "1", 10},
                                {RunFont::Italic, 1, ",  f"},
                                {RunFont::Index, 0.5, "1", 10},
                                {Page3Sign, 1, ") ^", -2},
                                {RunFont::Italic, 5, "AB  =>  C = m"},
                                {Page3Sign, 5, "З G", -2}}},
};
// clang-format on
const PageDescription Page3 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .setLines = Page3Lines};
MORLIN_PAGE("14.71", Page3);

}  // namespace

void Text14_71Page1() {
    if (!PrintPage(Page1)) return;
    NamesInLines(Page1, Page1Flow, GivenBlue);
}

void Text14_71Page2() {
    if (!PrintPage(Page2)) return;
    NamesInLines(Page2, Page2Flow);
}

// The "h" of item 2 follows the bracket of "∈ Γ (", and the indices of h
// and f follow their letters, measured: at their own x the letter runs into
// the bracket and the indices into their neighbours.
void Text14_71Page3() { PrintPage(Page3); }
