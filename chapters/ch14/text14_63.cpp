// The two text pages of 14.63, the plane through a line onto which two
// lines project as parallels: the statement and the idea.
#include "chapters/ch14/ch14_59.h"

namespace {

// ------------------------------------------------------------ the statement
const TextLine Page1Heading[] = {{450, 10, "Задача:"}};
const TextLine Page1Lines[] = {
    {518, 10, "Через прямую"},
    {662, 10, "провести плос-"},
    {460, 30, "кость"},
    {530, 30, "так,  чтобы ортогональные про-"},
    {460, 50, "екции прямых"},
    {604, 50, "и"},
    {644, 50, "на эту  плоскость"},
    {460, 70, "были  параллельны  друг  другу."},
};
const TextLine Page1Names[] = {{640, 10, "m"}, {585, 50, "h"}, {627, 50, "f"}};
const TextLine Page1Signs[] = {{511, 28, "G"}};
const PageBlock Page1Runs[] = {
    {Ch14Body, GivenBlue, Page1Names, Times, Italic},
    {Ch14Greek, GivenBlue, Page1Signs, Symbol, Regular},
};
const PageDescription Page1 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = Page1Lines,
                               .runs = Page1Runs,
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText,
                               .heading = Page1Heading,
                               .headingColour = GivenBlue,
                               .rule = StatementRule(450, 97)};
MORLIN_PAGE("14.63", Page1);

// ------------------------------------------------------------------ the idea
const TextLine Page2Lines[] = {
    {497, 105, "Ортогональные  проекции  двух"},
    {470, 125, "скрещивающихся прямых на плоскость,"},
    {470, 145, "параллельную их общему перпендику-"},
    {470, 165, "ляру,  параллельны.  Направление"},
    {470, 185, "общего  перпендикуляра  фронтали"},
    {470, 205, "и  горизонтали  известно;  параллельно"},
    {470, 225, "ему  проведём  прямую"},
    {470, 245, "пересекающую"},
    {470, 265, "и  есть  искомая."},
};
// The names of the last lines follow their words, measured.
const NameInLine Page2Flow[] = {
    {6, "ему  проведём  прямую", 'I', "n"},
    {6, nullptr, 'J', ","},
    {7, "пересекающую", 'I', "m"},
    {7, nullptr, 'J', ";"},
    {7, nullptr, 'P', "плоскость"},
    {7, nullptr, 'S', "G ("},
    {7, nullptr, 'I', "n"},
    {7, nullptr, 'S', "З"},
    {7, nullptr, 'I', "m"},
    {7, nullptr, 'S', ")"},
};
const PageDescription Page2 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .setsTextFontHeight = true};
MORLIN_PAGE("14.63", Page2);

}  // namespace

void Text14_63Page1() { PrintPage(Page1); }

void Text14_63Page2() {
    if (!PrintPage(Page2)) return;
    NamesInLines(Page2, Page2Flow);
}
