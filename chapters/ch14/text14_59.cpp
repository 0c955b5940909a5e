// The three text pages of 14.59, the dihedral angle completed without
// transforming the drawing: the statement, the idea with items 1-2, items 3-4.
#include "chapters/ch14/ch14_59.h"

#include "kit/drawing.h"

namespace {

// ------------------------------------------------------------ the statement
const TextLine Page1Heading[] = {{450, 10, "Задача:"}};
const TextLine Page1Lines[] = {
    {517, 10, "Найти без преобразования черте-"},
    {460, 30, "жа горизонтальную проекцию  двугран-"},
};
// The angles two blanks after the words, each name close after its sign.
// clang-format off
const SetLine Page1Angles[] = {
    {460, 50, BlackText, {{RunFont::Body, 0, "ного  угла,  если"},
                          {RunFont::Symbol, 8, "Р", -2, GivenBlue},
                          {RunFont::Italic, 1, "BAC  =", 0, GivenBlue},
                          {RunFont::Symbol, 8, "Р", -2, GivenBlue},
                          {RunFont::Italic, 1, "CAD.", 0, GivenBlue}}},
};
// clang-format on
const PageDescription Page1 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText,
                               .heading = Page1Heading,
                               .headingColour = GivenBlue,
                               .rule = StatementRule(450, 77),
                               .setLines = Page1Angles};
MORLIN_PAGE("14.59", Page1);

// ------------------------------------------- the idea, items 1 and 2
const TextLine Page2Lines[] = {
    {460, 100, "рассечь  плоскостью,  перпендикуляр-"},
    {480, 190, "1)"},
    {565, 190, "(произвольно),"},
    {480, 235, "2)"},
    {596, 255, "(способ прямоугольно-"},
    {503, 275, "го  треугольника)"},
};
// The lines that set names between their words: each run after the ink of
// the one before, so that a name never covers the comma after it; item 1's
// Σ(h, f) ∋ E, Σ(h, f) ⊥ AC, each bracket close at the names it holds.
// clang-format off
const SetLine Page2Runs1[] = {
    {480, 80, BlackText, {{RunFont::Body, 0, "Если двугранный угол с ребром"}, {RunFont::Italic, 5, "AC"}}},
    {460, 120, BlackText, {{RunFont::Body, 0, "ной"}, WithinBlanks(RunFont::Italic, " AC"),
                           {RunFont::Body, 1, ", то при равенстве углов"}, WithinBlanks(RunFont::Italic, " BAC")}},
    {460, 140, BlackText, {{RunFont::Body, 0, "и"}, WithinBlanks(RunFont::Italic, " CAD"),
                           {RunFont::Body, 1, ", эта плоскость отсечёт на рёб-"}}},
    {460, 160, BlackText, {{RunFont::Body, 0, "рах"}, WithinBlanks(RunFont::Italic, " AB"),
                           WithinBlanks(RunFont::Body, " и"), WithinBlanks(RunFont::Italic, " AD"),
                           WithinBlanks(RunFont::Body, " равные отрезки.")}},
    {503, 208, BlackText, {{RunFont::Symbol, 0, "S ("}, {RunFont::Italic, 1.5, "h,  f", 2},
                           {RunFont::Symbol, 1, ")  '"}, {RunFont::Italic, 5, "E,", 2},
                           {RunFont::Symbol, 10, "S ("}, {RunFont::Italic, 1.5, "h,  f", 2},
                           {RunFont::Symbol, 1, ")  ^"}, {RunFont::Italic, 5, "AC", 2}}},
};
// clang-format on
// clang-format off
const TextLine Page2Names[] = {
    {503, 190, "E"}, {538, 190, "AC"}, {503, 235, "M  =  AB"},
    {503, 255, "R  =  |AM|"},
};
// clang-format on
const TextLine Page2Signs[] = {
    {518, 188, "О"},
    {580, 233, "З  S,"},
};
const PageBlock Page2Runs[] = {
    {Ch14Body, BlackText, Page2Names, Times, Italic},
    {Ch14Greek, BlackText, Page2Signs, Symbol, Regular},
};
const PageDescription Page2 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .blocks = Page2Runs,
                               .setsTextFontHeight = true,
                               .setLines = Page2Runs1};
MORLIN_PAGE("14.59", Page2);

// ---------------------------------------------------------- items 3 and 4
const TextLine Page3Lines[] = {{480, 300, "3)"}, {480, 350, "4)"}};
// clang-format off
const TextLine Page3Names[] = {
    {540, 300, "AD,"}, {642, 300, "=>  A''D'' ="},
    {503, 350, "N  =  AD"}, {622, 350, "=>  D'"},
};
// clang-format on
const TextLine Page3Signs[] = {
    {503, 298, "G Й"},
    {535, 320, "G З"},
    {663, 320, "G З S"},
    {578, 349, "З  S"},
};
const TextLine Page3Plain18[] = {{503, 324, "3  ="}};
// The indices of Π2 and h1 after their letters, the primes of Γ'' at it.
// clang-format off
const SetLine Page3Indexed[] = {
    {580, 298, BlackText, {{RunFont::Symbol, 0, "G ^ P"}, {RunFont::Index, 0.5, "2", 12}}},
    {740, 298, BlackText, {{RunFont::Symbol, 0, "G"}, {RunFont::Italic, 0.5, "'',"}}},
    {573, 322, BlackText, {{RunFont::Italic, 0, "f  =>  h"}, {RunFont::Index, 0.5, "1", 11},
                           {RunFont::Italic, 5, "="}}},
};
// clang-format on
const PageBlock Page3Runs[] = {
    {Ch14Body, BlackText, Page3Names, Times, Italic},
    {Ch14Greek, BlackText, Page3Signs, Symbol, Regular},
    {FixedHeight(18), BlackText, Page3Plain18, Times, Regular},
};
const PageDescription Page3 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = Page3Lines,
                               .blocks = Page3Runs,
                               .setsTextFontHeight = true,
                               .setLines = Page3Indexed};
MORLIN_PAGE("14.59", Page3);

}  // namespace

void Text14_59Page1() { PrintPage(Page1); }

void Text14_59Page2() { PrintPage(Page2); }

void Text14_59Page3() { PrintPage(Page3); }
