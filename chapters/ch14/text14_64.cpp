// The three text pages of 14.64, the point of a line equidistant from a
// line and a plane: the statement, the idea, the method.
#include "chapters/ch14/ch14_59.h"

namespace {

// ------------------------------------------------------------ the statement
const TextLine Page1Heading[] = {{450, 10, "Задача:"}};
const TextLine Page1Lines[] = {
    {515, 10, "На прямой"},
    {633, 10, "найти  точку,  рав-"},
    {470, 30, "ноудалённую  от фронтали      и  плос-"},
    {470, 50, "кости"},
};
const TextLine Page1Names[] = {{613, 10, "a"}};
const PageBlock Page1Runs[] = {{Ch14Body, GivenBlue, Page1Names, Times, Italic}};
const PageDescription Page1 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .runs = Page1Runs,
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText,
                               .heading = Page1Heading,
                               .headingColour = GivenBlue,
                               .rule = StatementRule(450, 77)};
MORLIN_PAGE("14.64", Page1);
// The names after the long run of the second line, and the plane's name
// after the third line's word, follow the measured text.
const NameInLine Page1Flow[] = {
    {2, "ноудалённую  от фронтали", 'I', "f"},
    {2, nullptr, 'i', "1"},
    {3, "кости", 'S', "S ("},
    {3, nullptr, 'I', "A,  f"},
    {3, nullptr, 's', ")."},
};

// ------------------------------------------------------------------ the idea
const TextLine Page2Lines[] = {
    {485, 80, "Искомая  точка  принадлежит  пара-"},
    {460, 100, "болическому  цилиндру"},
    {460, 120, "на  плоскость"},
    {460, 142, "в  параболу  с  фокусом"},
    {460, 162, "ректрисой"},
};
const NameInLine Page2Flow[] = {
    {1, "болическому  цилиндру", 'S', "F"},
    {1, nullptr, 'p', ",  который"},
    {2, "на  плоскость", 'S', "P"},
    {2, nullptr, 'i', "4"},
    {2, nullptr, 'S', "^"},
    {2, nullptr, 'I', "f"},
    {2, nullptr, 'P', "проецируется"},
    {3, "в  параболу  с  фокусом", 'I', "f'", 18},
    {3, nullptr, 'i', "1"},
    {3, nullptr, 'P', "и  ди-"},
    {4, "ректрисой", 'S', "S", 18},
    {4, nullptr, 'J', "'."},
};
const PageDescription Page2 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("14.64", Page2);

// ---------------------------------------------------------------- the method
const TextLine Page3Lines[] = {
    {485, 190, "Решение  сочетает  замену  плоскос-"},
    {460, 210, "тей  проекций  с  плоскопараллельным"},
    {460, 230, "перемещением  новой  проекции."},
};
const PageDescription Page3 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = Page3Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("14.64", Page3);

}  // namespace

void Text14_64Page1() {
    if (!PrintPage(Page1)) return;
    NamesInLines(Page1, Page1Flow, GivenBlue);
}

void Text14_64Page2() {
    if (!PrintPage(Page2)) return;
    NamesInLines(Page2, Page2Flow);
}

void Text14_64Page3() { PrintPage(Page3); }
