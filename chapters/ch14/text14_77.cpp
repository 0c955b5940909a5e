// The two text pages of 14.77, the cube completed from an edge and the plan
// of a neighbouring vertex: the statement and the idea.
#include "chapters/ch14/ch14_59.h"

namespace {

// ------------------------------------------------------------ the statement
const TextLine Page1Heading[] = {{435, 10, "Задача:"}};
const TextLine Page1Lines[] = {
    {502, 10, "Достроить  куб"},
    {470, 30, "–  его  нижнее  ребро."},
};
const TextLine Page1Names[] = {{445, 30, "BC"}};
const PageBlock Page1Runs[] = {{Ch14Body, GivenBlue, Page1Names, Times, Italic}};
const PageDescription Page1 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .runs = Page1Runs,
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText,
                               .heading = Page1Heading,
                               .headingColour = GivenBlue,
                               .rule = StatementRule(435, 57)};
MORLIN_PAGE("14.77", Page1);
// The cube's name follows its word, measured, and the comma its name.
const NameInLine Page1Flow[] = {
    {0, "Достроить  куб", 'I', "ABCDEFGH"},
    {0, nullptr, 'p', ",  если", 0, true},
};

// ------------------------------------------------------------------ the idea
const TextLine Page2Lines[] = {
    {484, 60, "Так  как  ребро"},
    {460, 80, "плоскости"},
    {460, 100, ""},
    {460, 120, "величину,  как  и  третье  ребро"},
    {460, 140, "из  вершины"},
    {460, 160, "перпендикулярным  рёбрам  достраи-"},
    {460, 180, "ваем  проекции  куба."},
};
const NameInLine Page2Flow[] = {
    {0, "Так  как  ребро", 'I', "BC"},
    {0, nullptr, 'P', "параллельно"},
    {1, "плоскости", 'S', "P"},
    {1, nullptr, 'i', "1"},
    {1, nullptr, 'J', ","},
    {1, nullptr, 'P', "то  на  плоскость"},
    {1, nullptr, 'S', "P"},
    {1, nullptr, 'i', "4"},
    {1, nullptr, 'S', "^"},
    {1, nullptr, 'I', "BC"},
    {2, "", 'I', "AB"},
    {2, nullptr, 'P', "проецируется  в  натуральную"},
    {4, "из  вершины", 'I', "B"},
    {4, nullptr, 'J', "."},
    {4, nullptr, 'P', "По  трём  взаимно"},
};
const PageDescription Page2 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("14.77", Page2);

}  // namespace

void Text14_77Page1() {
    if (!PrintPage(Page1)) return;
    NamesInLines(Page1, Page1Flow, GivenBlue);
}

void Text14_77Page2() {
    if (!PrintPage(Page2)) return;
    NamesInLines(Page2, Page2Flow);
}
