// The three text pages of 14.71, the right triangle parallel to a plane with
// its hypotenuse on a line: the statement, the idea with item 1, item 2.
#include "chapters/ch14/ch14_59.h"

namespace {

// ------------------------------------------------------------ the statement
const TextLine Page1Heading[] = {{460, 10, "Задача:"}};
// clang-format off
const TextLine Page1Lines[] = {
    {528, 10, "Достроить прямоугольный  тре-"},
};
// clang-format on
// clang-format off
const SetLine Page1Flow[] = {
    {470, 30, BlackText, {{RunFont::Body, 0, "угольник"},
                          {RunFont::Italic, 5, "ABC", 0, GivenBlue},
                          {RunFont::Body, 1, ",   параллельный  плос-"}}},
    {470, 50, BlackText, {{RunFont::Body, 0, "кости"},
                          {RunFont::Symbol, 5, "S (", -2, GivenBlue},
                          {RunFont::Italic, 1, "h,  f", 0, GivenBlue},
                          {RunFont::Symbol, 1, ")", -2, GivenBlue},
                          {RunFont::Body, 1, ",  если  гипотенуза"},
                          {RunFont::Italic, 5, "BC", 0, GivenBlue}}},
    {470, 70, BlackText, {{RunFont::Body, 0, "принадлежит  прямой"},
                          {RunFont::Italic, 5, "m.", 0, GivenBlue}}},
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
                               .setLines = Page1Flow};
MORLIN_PAGE("14.71", Page1);

// ------------------------------------------------------ the idea, item 1
const TextLine Page2Lines[] = {
    {490, 100, "Так  как  по  условию  отрезок"},
    {470, 225, "1)"},
};
const TextLine Page2Names[] = {{499, 225, "AB,  m  ||"}, {600, 225, "=>  A'B',  m''"}};
const TextLine Page2Signs[] = {{578, 224, "S"}};
const PageBlock Page2Runs[] = {
    {Ch14Body, BlackText, Page2Names, Times, Italic},
    {Ch14Greek, BlackText, Page2Signs, Symbol, Regular},
};
// clang-format off
const SetLine Page2Flow[] = {
    {472, 120, BlackText, {{RunFont::Body, 0, ""},
                           {RunFont::Italic, 0, "AB"},
                           {RunFont::Body, 5, "и  прямая"},
                           {RunFont::Italic, 5, "m"},
                           {RunFont::Body, 5, "параллельны  плоскости"}}},
    {472, 140, BlackText, {{RunFont::Body, 0, ""},
                           {RunFont::Symbol, 0, "S (", -2},
                           {RunFont::Italic, 1, "h,  f"},
                           {RunFont::Symbol, 1, ")", -2},
                           {RunFont::Italic, 1, ","},
                           {RunFont::Body, 5, "достраиваем  проекции"},
                           {RunFont::Italic, 5, "A'B'"}}},
    {472, 160, BlackText, {{RunFont::Body, 0, "и"},
                           {RunFont::Italic, 5, "m''"},
                           {RunFont::Italic, 0.5, "."},
                           {RunFont::Body, 5, "Сторона"},
                           {RunFont::Italic, 5, "AC"},
                           {RunFont::Body, 5, "треугольника"}}},
    {470, 180, BlackText, {{RunFont::Body, 0, "лежит  в  плоскости"},
                           {RunFont::Symbol, 5, "G", -2},
                           {RunFont::Italic, 1, ","},
                           {RunFont::Body, 5, "перпендику-"}}},
    {470, 200, BlackText, {{RunFont::Body, 0, "лярной  к"},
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
MORLIN_PAGE("14.71", Page2);

// ------------------------------------------------------------------ item 2
// Each index close after its letter, the comma and the bracket close after
// the index.
constexpr SetFont Page3Sign = {Ch14Greek, Symbol, Regular};
// clang-format off
const SetLine Page3Lines[] = {
    {470, 250, BlackText, {{RunFont::Body, 0, "2)"},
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
const PageDescription Page3 = ProblemPage(Page3Lines);
MORLIN_PAGE("14.71", Page3);

}  // namespace

void Text14_71Page1() { PrintPage(Page1); }

void Text14_71Page2() { PrintPage(Page2); }

// The "h" of item 2 follows the bracket of "∈ Γ (", and the indices of h
// and f follow their letters, measured: at their own x the letter runs into
// the bracket and the indices into their neighbours.
void Text14_71Page3() { PrintPage(Page3); }
