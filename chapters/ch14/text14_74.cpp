// The two text pages of 14.74, the plane cutting a prism in an isosceles
// triangle: the statement and the idea.
#include "chapters/ch14/ch14_59.h"

namespace {

// ------------------------------------------------------------ the statement
const TextLine Page1Heading[] = {{460, 10, "Задача:"}};
// The first row starts at x 527 because the blue heading stands on the same y, 10, from x 460; a
// longer heading needs this x moved by hand. A word split at a hyphen goes on in the row 20 below.
const TextLine Page1Lines[] = {
    {527, 10, "Построить  плоскость,  пересе-"},
    {470, 30, "кающую призму по равнобедренному"},
};
// clang-format off
const SetLine Page1Flow[] = {
    {470, 50, BlackText, {{RunFont::Body, 0, "треугольнику  с  основанием"},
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
                               .rule = StatementRule(460, 77),
                               .setLines = Page1Flow};
// The rule's 77 is 27 past the last row at y 50, so one more row at 70 would take it to 97. The
// row at 50 is in Page1Flow because it changes font and colour midway; the 0 before GivenBlue is
// written only to reach the colour field.
MORLIN_PAGE("14.74", Page1);

// ------------------------------------------------------------------ the idea
const TextLine Page2Lines[] = {
    {490, 80, "Высота  равнобедренного  треуголь-"},
};
// clang-format off
const SetLine Page2Flow[] = {
    {470, 100, BlackText, {{RunFont::Body, 0, "ника  лежит  в  плоскости"},
                           {RunFont::Symbol, 5, "G (", -2},
                           {RunFont::Italic, 1, "h,  f"},
                           {RunFont::Symbol, 1, "),", -2}}},
    {470, 120, BlackText, {{RunFont::Body, 0, "перпендикулярной  к  отрезку"},
                           {RunFont::Italic, 5, "AB"},
                           {RunFont::Italic, 0.5, ";"}}},
    {470, 140, BlackText, {{RunFont::Body, 0, "эта"},
                           {RunFont::Symbol, 5, "G", -2},
                           {RunFont::Body, 5, "проходит  через  середину"}}},
    {470, 160, BlackText, {{RunFont::Body, 0, "отрезка"},
                           {RunFont::Italic, 5, "AB"},
                           {RunFont::Body, 5, "и  пересекает  ребро  призмы"}}},
    {470, 180, BlackText, {{RunFont::Body, 0, "в  точке"},
                           {RunFont::Italic, 5, "C."}}},
};
// clang-format on
const PageDescription Page2 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText,
                               .setLines = Page2Flow};
// The paragraph runs from the plain row at 80 into the set rows at 100 to 180, starting below page
// 1's rule so that both can stand together. In the Symbol font the letter G shows as a capital
// gamma, so its runs must keep that font.
MORLIN_PAGE("14.74", Page2);

}  // namespace

// Page1 has internal linkage, which lets the neighbouring files use the same name for their own
// pages; callers elsewhere print it through this function.
void Text14_74Page1() { PrintPage(Page1); }

// Prints the idea alone: the statement is not part of Page2 and has to come from Text14_74Page1.
void Text14_74Page2() { PrintPage(Page2); }
