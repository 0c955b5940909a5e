// The two text pages of 14.77, the cube completed from an edge and the plan
// of a neighbouring vertex: the statement and the idea.
#include "chapters/ch14/ch14_59.h"

namespace {

// ------------------------------------------------------------ the statement
// clang-format off
const SetLine Page1Flow[] = {
    {435, 10, BlackText, {{RunFont::Body, 0, "Задача:", 0, GivenBlue},
                          {RunFont::Body, 5, "Достроить  куб"},
                          {RunFont::Italic, 5, "ABCDEFGH", 0, GivenBlue},
                          {RunFont::Body, 1, ",  если"}}},
    {445, 30, BlackText, {{RunFont::Italic, 0, "BC", 0, GivenBlue},
                          {RunFont::Body, 5, "–  его  нижнее  ребро."}}},
};
// clang-format on
const PageDescription Page1 = ProblemPage(Page1Flow, {.rule = StatementRule(435, 57), .colourAfter = BlackText});
// The heading is the first run of the flow, so the words follow its ink after a gap of 5 and need
// no fixed x of their own. The rule is again 27 past the last row: 30 + 27 = 57. The options name
// rule before colourAfter, the reverse of PageDescription, and C++ requires designators in the
// order of declaration, so the two lists cannot be copied into each other unchanged.
MORLIN_PAGE("14.77", Page1);

// ------------------------------------------------------------------ the idea
const TextLine Page2Lines[] = {
    {460, 120, "величину,  как  и  третье  ребро"},
    {460, 160, "перпендикулярным  рёбрам  достраи-"},
    {460, 180, "ваем  проекции  куба."},
};
// clang-format off
const SetLine Page2Flow[] = {
    {484, 60, BlackText, {{RunFont::Body, 0, "Так  как  ребро"},
                          {RunFont::Italic, 5, "BC"},
                          {RunFont::Body, 5, "параллельно"}}},
    {460, 80, BlackText, {{RunFont::Body, 0, "плоскости"},
                          {RunFont::Symbol, 5, "P", -2},
                          {RunFont::Index, 0.5, "1", PlaneIndexDrop},
                          {RunFont::Italic, 0.5, ","},
                          {RunFont::Body, 5, "то  на  плоскость"},
                          {RunFont::Symbol, 5, "P", -2},
                          {RunFont::Index, 0.5, "4", PlaneIndexDrop},
                          {RunFont::Symbol, 5, "^", -2},
                          {RunFont::Italic, 5, "BC"}}},
    {460, 100, BlackText, {{RunFont::Body, 0, ""},
                           {RunFont::Italic, 0, "AB"},
                           {RunFont::Body, 5, "проецируется  в  натуральную"}}},
    {460, 140, BlackText, {{RunFont::Body, 0, "из  вершины"},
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
// Read the rows by y: 60 to 100 from the flow, 120 from the plain lines, 140 from the flow, 160
// and 180 from the plain lines. In the Symbol font P shows as a capital pi and ^ as the
// perpendicular sign. The argument holds because AB is perpendicular to BC in a cube, so a plane
// perpendicular to BC is parallel to AB and shows its true length.
MORLIN_PAGE("14.77", Page2);

}  // namespace

// Prints the two rows of the statement and the rule below them; the page is constant data, so
// nothing has to be prepared here first.
void Text14_77Page1() { PrintPage(Page1); }

// Page2 begins at y 60, 3 past the statement's rule, and does not repeat the statement.
void Text14_77Page2() { PrintPage(Page2); }
