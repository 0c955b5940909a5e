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
    {460, 120, "величину,  как  и  третье  ребро"},
    {460, 160, "перпендикулярным  рёбрам  достраи-"},
    {460, 180, "ваем  проекции  куба."},
};
// clang-format off
const SetLine Page2Flow[] = {
    {484, 484, 60, BlackText, {{RunFont::Body, 0, "Так  как  ребро"},
                               {RunFont::Italic, 5, "BC"},
                               {RunFont::Body, 5, "параллельно"}}},
    {460, 460, 80, BlackText, {{RunFont::Body, 0, "плоскости"},
                               {RunFont::Symbol, 5, "P", -2},
                               {RunFont::Index, 0.5, "1", 10},
                               {RunFont::Italic, 0.5, ","},
                               {RunFont::Body, 5, "то  на  плоскость"},
                               {RunFont::Symbol, 5, "P", -2},
                               {RunFont::Index, 0.5, "4", 10},
                               {RunFont::Symbol, 5, "^", -2},
                               {RunFont::Italic, 5, "BC"}}},
    {460, 460, 100, BlackText, {{RunFont::Body, 0, ""},
                                {RunFont::Italic, 0, "AB"},
                                {RunFont::Body, 5, "проецируется  в  натуральную"}}},
    {460, 460, 140, BlackText, {{RunFont::Body, 0, "из  вершины"},
                                {RunFont::Italic, 5, "B"},
                                {RunFont::Italic, 0.5, "."},
                                {RunFont::Body, 5, "По  трём  взаимно"}}},
};
// clang-format on
const PageDescription Page2 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText,
                               .setLines = Page2Flow};
MORLIN_PAGE("14.77", Page2);

}  // namespace

void Text14_77Page1() {
    if (!PrintPage(Page1)) return;
    NamesInLines(Page1, Page1Flow, GivenBlue);
}

void Text14_77Page2() { PrintPage(Page2); }
