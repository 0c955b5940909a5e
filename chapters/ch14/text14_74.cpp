// The two text pages of 14.74, the plane cutting a prism in an isosceles
// triangle: the statement and the idea.
#include "chapters/ch14/ch14_59.h"

namespace {

// ------------------------------------------------------------ the statement
const TextLine Page1Heading[] = {{460, 10, "Задача:"}};
const TextLine Page1Lines[] = {
    {527, 10, "Построить  плоскость,  пересе-"},
    {470, 30, "кающую призму по равнобедренному"},
    {470, 50, "треугольнику  с  основанием"},
};
const PageDescription Page1 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText,
                               .heading = Page1Heading,
                               .headingColour = GivenBlue,
                               .rule = StatementRule(460, 77)};
MORLIN_PAGE("14.74", Page1);
// The base's name follows the long run before it, measured.
const NameInLine Page1Flow[] = {{2, "треугольнику  с  основанием", 'I', "AB."}};

// ------------------------------------------------------------------ the idea
const TextLine Page2Lines[] = {
    {490, 80, "Высота  равнобедренного  треуголь-"},
    {470, 100, "ника  лежит  в  плоскости"},
    {470, 120, "перпендикулярной  к  отрезку"},
    {470, 140, "эта"},
    {470, 160, "отрезка"},
    {470, 180, "в  точке"},
};
const NameInLine Page2Flow[] = {
    {1, "ника  лежит  в  плоскости", 'S', "G ("},
    {1, nullptr, 'I', "h,  f"},
    {1, nullptr, 's', "),"},
    {2, "перпендикулярной  к  отрезку", 'I', "AB"},
    {2, nullptr, 'J', ";"},
    {3, "эта", 'S', "G"},
    {3, nullptr, 'P', "проходит  через  середину"},
    {4, "отрезка", 'I', "AB"},
    {4, nullptr, 'P', "и  пересекает  ребро  призмы"},
    {5, "в  точке", 'I', "C."},
};
const PageDescription Page2 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("14.74", Page2);

}  // namespace

void Text14_74Page1() {
    if (!PrintPage(Page1)) return;
    NamesInLines(Page1, Page1Flow, GivenBlue);
}

void Text14_74Page2() {
    if (!PrintPage(Page2)) return;
    NamesInLines(Page2, Page2Flow);
}
