// The two text pages of 14.75, the plane cutting a prism in a right
// triangle: the statement and the idea.
#include "chapters/ch14/ch14_59.h"

namespace {

// ------------------------------------------------------------ the statement
const TextLine Page1Heading[] = {{460, 10, "Задача:"}};
const TextLine Page1Lines[] = {
    {527, 10, "Построить  плоскость,  пересе-"},
    {470, 30, "кающую призму  по  прямоугольному"},
    {470, 50, "треугольнику"},
    {635, 50, "с  прямым  углом"},
    {470, 70, "при  вершине"},
};
const TextLine Page1Names[] = {{590, 50, "ABC"}, {587, 70, "B."}};
const PageBlock Page1Runs[] = {{Ch14Body, GivenBlue, Page1Names, Times, Italic}};
const PageDescription Page1 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .runs = Page1Runs,
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText,
                               .heading = Page1Heading,
                               .headingColour = GivenBlue,
                               .rule = StatementRule(460, 97)};
MORLIN_PAGE("14.75", Page1);

// ------------------------------------------------------------------ the idea
// clang-format off
const TextLine Page2Lines[] = {
    {490, 100, "Искомая  вершина"},
    {470, 120, "своём  ребре,  в  точке  его  пересе-"},
    {470, 140, "чения  с  плоскостью"},
    {470, 160, "проходящей  через  точку"},
    {470, 180, "дикулярно  к  стороне"},
};
// clang-format on
const NameInLine Page2Flow[] = {
    {0, "Искомая  вершина", 'I', "C"},
    {0, nullptr, 'P', "лежит  на"},
    {2, "чения  с  плоскостью", 'S', "G ("},
    {2, nullptr, 'I', "h,  f"},
    {2, nullptr, 's', ")"},
    {2, nullptr, 'J', ","},
    {3, "проходящей  через  точку", 'I', "B"},
    {3, nullptr, 'P', "перпен-"},
    {4, "дикулярно  к  стороне", 'I', "AB."},
};
const PageDescription Page2 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("14.75", Page2);

}  // namespace

void Text14_75Page1() { PrintPage(Page1); }

void Text14_75Page2() {
    if (!PrintPage(Page2)) return;
    NamesInLines(Page2, Page2Flow);
}
