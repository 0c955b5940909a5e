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
};
// clang-format on
// clang-format off
const SetLine Page1Flow[] = {
    {460, 30, BlackText, {{RunFont::Body, 0, "гольник"},
                          {RunFont::Italic, 5, "ABC", 0, GivenBlue},
                          {RunFont::Body, 1, ",  у которого вершина пря-"}}},
    {460, 50, BlackText, {{RunFont::Body, 0, "мого угла  лежит  на  отрезке"},
                          {RunFont::Italic, 5, "DE", 0, GivenBlue},
                          {RunFont::Body, 1, ",  пер-"}}},
    {460, 70, BlackText, {{RunFont::Body, 0, "пендикулярном  отрезку"},
                          {RunFont::Italic, 5, "AB.", 0, GivenBlue}}},
};
// clang-format on
const PageDescription Page1 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText,
                               .heading = Page1Heading,
                               .headingColour = GivenBlue,
                               .rule = StatementRule(450, 97),
                               .setLines = Page1Flow};
// The heading's x, 450, is also the rule's first argument, while the statement's further lines are
// indented to 460. In Page1Flow a name follows its word by 5 units and a comma follows its name by
// 1, so the comma stays close and black. The full stop after the last name is part of the name's
// own run and therefore takes its blue.
MORLIN_PAGE("14.70", Page1);

// ------------------------------------------------------------------ the idea
const TextLine Page2Lines[] = {
    {460, 160, "есть  точка  пересечения  отрезка"},
};
// clang-format off
const SetLine Page2Flow[] = {
    {500, 100, BlackText, {{RunFont::Body, 0, "Так  как  отрезок"},
                           {RunFont::Italic, 5, "AB"},
                           {RunFont::Body, 5, "перпенди-"}}},
    {460, 120, BlackText, {{RunFont::Body, 0, "кулярен"},
                           {RunFont::Italic, 5, "ED"},
                           {RunFont::Body, 5, "и"},
                           {RunFont::Italic, 5, "E''D''"},
                           {RunFont::Symbol, 5, "^", -2},
                           {RunFont::Italic, 5, "A''B'',"}}},
    {460, 140, BlackText, {{RunFont::Body, 0, "то"},
                           {RunFont::Italic, 5, "ED"},
                           {RunFont::Body, 5, "–  фронталь.  Искомая  точка"},
                           {RunFont::Italic, 5, "C"}}},
    {460, 180, BlackText, {{RunFont::Body, 0, ""},
                           {RunFont::Italic, 0, "ED"},
                           {RunFont::Body, 5, "со  сферой  Ф ("},
                           {RunFont::Italic, 1, "O,  R"},
                           {RunFont::Body, 1, "),  где"},
                           {RunFont::Italic, 5, "O"},
                           {RunFont::Body, 5, "–"}}},
    {460, 200, BlackText, {{RunFont::Body, 0, "середина"},
                           {RunFont::Italic, 5, "AB,  R = |AB| /"},
                           {RunFont::Body, 5, "2."}}},
};
// clang-format on
const PageDescription Page2 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText,
                               .setLines = Page2Flow};
// The tables are not in reading order: the plain line at y 160 comes from Page2Lines and falls
// between the set lines at 140 and 180, so the sentence reads correctly only while those y values
// hold. The construction rests on the right angle at C: such a vertex lies on the sphere that has
// AB as its diameter, so cutting that sphere with ED gives C. With |AB| = 60 the sphere's radius R
// is 30.
MORLIN_PAGE("14.70", Page2);

}  // namespace

// The page table has internal linkage, so this function is how code outside the file gets the
// statement printed.
void Text14_70Page1() { PrintPage(Page1); }

// Does not print the statement first. Its text starts at y 100, just under the 97 given to the
// statement's rule, so a longer statement would mean shifting this page's lines down as well.
void Text14_70Page2() { PrintPage(Page2); }
