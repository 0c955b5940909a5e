// The two text pages of 14.63, the plane through a line onto which two
// lines project as parallels: the statement and the idea.
#include "chapters/ch14/ch14_59.h"

namespace {

// ------------------------------------------------------------ the statement
// The statement a word space after its heading, its names and sign a word
// space after the words before them, the words after them a word space
// after their ink.
// clang-format off
const SetLine Page1Named[] = {
    {450, 10, BlackText, {{RunFont::Body, 0, "Задача:", 0, GivenBlue},
                          {RunFont::Body, 5, "Через прямую"},
                          {RunFont::Italic, 5, "m", 0, GivenBlue},
                          {RunFont::Body, 5, "провести плос-"}}},
    {460, 30, BlackText, {{RunFont::Body, 0, "кость"},
                          {RunFont::Symbol, 5, "G", -2, GivenBlue},
                          {RunFont::Body, 5, "так,  чтобы ортогональные про-"}}},
    {460, 50, BlackText, {{RunFont::Body, 0, "екции прямых"},
                          {RunFont::Italic, 5, "h", 0, GivenBlue},
                          {RunFont::Body, 5, "и"},
                          {RunFont::Italic, 5, "f", 0, GivenBlue},
                          {RunFont::Body, 5, "на эту  плоскость"}}},
};
// clang-format on
const TextLine Page1Lines[] = {{460, 70, "были  параллельны  друг  другу."}};
const PageDescription Page1 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText,
                               .rule = StatementRule(450, 97),
                               .setLines = Page1Named};
MORLIN_PAGE("14.63", Page1);

// ------------------------------------------------------------------ the idea
const TextLine Page2Lines[] = {
    {497, 105, "Ортогональные  проекции  двух"},
    {470, 125, "скрещивающихся прямых на плоскость,"},
    {470, 145, "параллельную их общему перпендику-"},
    {470, 165, "ляру,  параллельны.  Направление"},
    {470, 185, "общего  перпендикуляра  фронтали"},
    {470, 205, "и  горизонтали  известно;  параллельно"},
    {470, 265, "и  есть  искомая."},
};
// The names of the last lines follow their words, measured.
// clang-format off
const SetLine Page2Flow[] = {
    {470, 225, BlackText, {{RunFont::Body, 0, "ему  проведём  прямую"},
                           {RunFont::Italic, 5, "n"},
                           {RunFont::Italic, 0.5, ","}}},
    {470, 245, BlackText, {{RunFont::Body, 0, "пересекающую"},
                           {RunFont::Italic, 5, "m"},
                           {RunFont::Italic, 0.5, ";"},
                           {RunFont::Body, 5, "плоскость"},
                           {RunFont::Symbol, 5, "G (", -2},
                           {RunFont::Italic, 1, "n"},
                           {RunFont::Symbol, 5, "З", -2},
                           {RunFont::Italic, 5, "m"},
                           {RunFont::Symbol, 1, ")", -2}}},
};
// clang-format on
const PageDescription Page2 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText,
                               .setLines = Page2Flow};
MORLIN_PAGE("14.63", Page2);

}  // namespace

void Text14_63Page1() { PrintPage(Page1); }

void Text14_63Page2() { PrintPage(Page2); }
