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
    {596, 30, ",   параллельный  плос-"},
    {470, 50, "кости"},
    {599, 50, ",  если  гипотенуза"},
    {470, 70, "принадлежит  прямой"},
};
// clang-format on
const TextLine Page1Names[] = {{557, 30, "ABC"}, {550, 50, "h ,  f"}};
const TextLine Page1Signs[] = {{526, 49, "S ("}, {590, 49, ")"}};
const PageBlock Page1Runs[] = {
    {Ch14Body, GivenBlue, Page1Names, Times, Italic},
    {Ch14Greek, GivenBlue, Page1Signs, Symbol, Regular},
};
const PageDescription Page1 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .runs = Page1Runs,
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText,
                               .heading = Page1Heading,
                               .headingColour = GivenBlue,
                               .rule = StatementRule(460, 97)};
MORLIN_PAGE("14.71", Page1);
// The names after the long runs follow them, measured.
const NameInLine Page1Flow[] = {
    {4, ",  если  гипотенуза", 'I', "BC"},
    {5, "принадлежит  прямой", 'I', "m."},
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
    {2, nullptr, 'I', "h ,  f"},
    {2, nullptr, 'S', ")"},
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
const TextLine Page3Lines[] = {{470, 250, "2)"}};
const TextLine Page3Names[] = {{499, 250, "A"}, {575, 250, ",  f"}, {635, 250, "AB  =>  C = m"}};
const TextLine Page3Signs[] = {{515, 248, "О G ("}, {603, 248, ") ^"}, {754, 248, "З G"}};
const PageBlock Page3Runs[] = {
    {Ch14Body, BlackText, Page3Names, Times, Italic},
    {Ch14Greek, BlackText, Page3Signs, Symbol, Regular},
};
const PageDescription Page3 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = Page3Lines,
                               .runs = Page3Runs,
                               .setsTextFontHeight = true};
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
void Text14_71Page3() {
    if (!PrintPage(Page3)) return;
    const PageFont italic = {PageBodyFont(Page3).height, Times, Italic};
    const PageFont symbol = {ScaledFontHeight(22), Symbol, Regular};
    const PageFont index = {ScaledFontHeight(14), Times, Regular};
    const double x = PieceAfterText(symbol, PageTextX(Page3, 515, 248), "О G (", "(", italic, "h", Sy(250), 1);
    PieceAfterText(italic, x, "h", "h", index, "1", Sy(260), 0.5);
    PieceAfterText(italic, PageTextX(Page3, 575, 250), ",  f", "f", index, "1", Sy(260), 0.5);
}
