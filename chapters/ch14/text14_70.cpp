// The two text pages of 14.70, the right triangle with its right-angle
// vertex on a segment perpendicular to the hypotenuse: the statement and
// the idea.
#include "chapters/ch14/ch14_59.h"

namespace {

// ------------------------------------------------------------ the statement
const TextLine Page1Heading[] = {{450, 10, "Задача:"}};
// clang-format off
const TextLine Page1Lines[] = {
    {518, 10, "Достроить прямоугольный  треу-"},
    {460, 30, "гольник"},
    {460, 50, "мого угла  лежит  на  отрезке"},
    {460, 70, "пендикулярном  отрезку"},
};
// clang-format on
const PageDescription Page1 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText,
                               .heading = Page1Heading,
                               .headingColour = GivenBlue,
                               .rule = StatementRule(450, 97)};
MORLIN_PAGE("14.70", Page1);
// The names after the long runs follow them, measured, and the words
// after a name its ink, a comma close after it.
const NameInLine Page1Flow[] = {
    {1, "гольник", 'I', "ABC"},
    {1, nullptr, 'p', ",  у которого вершина пря-", 0, true},
    {2, "мого угла  лежит  на  отрезке", 'I', "DE"},
    {2, nullptr, 'p', ",  пер-", 0, true},
    {3, "пендикулярном  отрезку", 'I', "AB."},
};

// ------------------------------------------------------------------ the idea
const TextLine Page2Lines[] = {
    {500, 100, "Так  как  отрезок"},
    {460, 120, "кулярен"},
    {460, 140, "то"},
    {460, 160, "есть  точка  пересечения  отрезка"},
    {460, 180, ""},
    {460, 200, "середина"},
};
const NameInLine Page2Flow[] = {
    {0, "Так  как  отрезок", 'I', "AB"},
    {0, nullptr, 'P', "перпенди-"},
    {1, "кулярен", 'I', "ED"},
    {1, nullptr, 'P', "и"},
    {1, nullptr, 'I', "E''D''"},
    {1, nullptr, 'S', "^"},
    {1, nullptr, 'I', "A''B'',"},
    {2, "то", 'I', "ED"},
    {2, nullptr, 'P', "–  фронталь.  Искомая  точка"},
    {2, nullptr, 'I', "C"},
    {4, "", 'I', "ED"},
    {4, nullptr, 'P', "со  сферой  Ф ("},
    {4, nullptr, 'I', "O,  R"},
    {4, nullptr, 'p', "),  где"},
    {4, nullptr, 'I', "O"},
    {4, nullptr, 'P', "-"},
    {5, "середина", 'I', "AB,  R = | AB | /"},
    {5, nullptr, 'P', "2."},
};
const PageDescription Page2 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("14.70", Page2);

}  // namespace

void Text14_70Page1() {
    if (!PrintPage(Page1)) return;
    NamesInLines(Page1, Page1Flow, GivenBlue);
}

void Text14_70Page2() {
    if (!PrintPage(Page2)) return;
    NamesInLines(Page2, Page2Flow);
}
