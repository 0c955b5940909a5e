// The two text pages of 14.66, the line parallel to a plane and equidistant
// from two lines: the statement, the idea with items 1-3 and the number of
// solutions.
#include "chapters/ch14/ch14_59.h"

namespace {

// ------------------------------------------------------------ the statement
// clang-format off
const SetLine Page1Flow[] = {
    {465, 10, BlackText, {{RunFont::Body, 0, "Задача:", 0, GivenBlue},
                          {RunFont::Body, 5, "Через  точку"},
                          {RunFont::Italic, 5, "A", 0, GivenBlue},
                          {RunFont::Body, 5, "провести  пря-"}}},
    {475, 30, BlackText, {{RunFont::Body, 0, "мую"},
                          {RunFont::Italic, 5, "a", 0, GivenBlue},
                          {RunFont::Body, 1, ",  параллельную  пл."},
                          {RunFont::Symbol, 5, "S (", -2, GivenBlue},
                          {RunFont::Italic, 1, "B,  f", 0, GivenBlue},
                          {RunFont::Symbol, 1, ")", -2, GivenBlue}}},
    {475, 50, BlackText, {{RunFont::Body, 0, "и равноудалённую от прямых"},
                          {RunFont::Italic, 5, "h", 0, GivenBlue},
                          {RunFont::Body, 5, "и"},
                          {RunFont::Italic, 5, "f.", 0, GivenBlue}}},
};
// clang-format on
const PageDescription Page1 = ProblemPage(Page1Flow, {.rule = StatementRule(465, 77), .colourAfter = BlackText});
MORLIN_PAGE("14.66", Page1);

// ------------------------------------------- the idea, items 1-3, solutions
const TextLine Page2Lines[] = {
    {480, 140, "следовательно,  искомая  прямая  есть"},
    {480, 160, "касательная  к  круговому  цилиндру"},
    {480, 200, "равен  этому  расстоянию."},
    {517, 310, "Задача  имеет  два  решения:"},
    {495, 330, "из точки к окружности проводятся"},
    {495, 350, "две  касательные."},
};
// Item 1: the sign a blank after the words before it; item 2: the index
// close after its Π, the images on П4 under their bars; item 3: the
// cylinder's name and the tangent's, each with its bar, and the comma close
// after the bracket before it.
constexpr SetFont Page2Sign = {Ch14Greek, Symbol, Regular};
const SetLine Page2Items[] = {
    {495,
     230,
     BlackText,
     {{RunFont::Body, 0, "1)"},
      OwnX(522, RunFont::Italic, 5, "a'  ||  f',  A'"),
      {Page2Sign, 5, "О", -2},
      {RunFont::Italic, 5, "a'"}}},
    {495,
     280,
     BlackText,
     {{RunFont::Body, 0, "3)"},
      OwnX(522, Page2Sign, 5, "G", -2),
      {RunFont::Italic, 0.5, "''", -2},
      BarOverRuns(2, -1),
      {RunFont::Body, 5, "(цилиндр)"},
      {RunFont::Italic, 1, ","},
      {RunFont::Italic, 5, "a''"},
      BarOverRuns(1, 1),
      {RunFont::Body, 5, "(касательная)"}}},
    {495,
     255,
     BlackText,
     {{RunFont::Body, 0, "2)"},
      OwnX(522, Page2Sign, 5, "P", -2),
      {RunFont::Index, 0.5, "4", PlaneIndexDropClose},
      {Page2Sign, 5, "^", -2},
      {RunFont::Italic, 5, "h"},
      {RunFont::Italic, 5, "=>"},
      {RunFont::Italic, 5, "A''"},
      BarOverRuns(1, 0),
      {RunFont::Italic, 0.5, ","},
      {RunFont::Italic, 5, "h''"},
      BarOverRuns(1, 0)}},
    {517,
     80,
     BlackText,
     {{RunFont::Body, 0, "Так  как"},
      {RunFont::Symbol, 5, "S", -2},
      {RunFont::Italic, 5, "||"},
      {RunFont::Symbol, 5, "P", -2},
      {RunFont::Index, 0.5, "2", 10},
      {RunFont::Body, 5, "и"},
      {RunFont::Symbol, 5, "S", -2},
      {RunFont::Italic, 0.5, "'  =  f',"}}},
    {480,
     100,
     BlackText,
     {{RunFont::Body, 0, ""},
      {RunFont::Italic, 0, "a'  ||  f'"},
      {RunFont::Body, 1, ",  т. е."},
      {RunFont::Italic, 5, "|af|  =  |a'f'|."}}},
    {517, 120, BlackText, {{RunFont::Body, 0, "По  условию"}, {RunFont::Italic, 5, "|ah|  =  |af|,"}}},
    {480,
     180,
     BlackText,
     {{RunFont::Body, 0, "с  осью"}, {RunFont::Italic, 5, "h"}, {RunFont::Body, 1, ",  радиус  которого"}}},
};
const PageDescription Page2 = {.height = Ch14Body,
                               .colour = BlackText,
                               .lines = Page2Lines,
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText,
                               .setLines = Page2Items};
MORLIN_PAGE("14.66", Page2);
}  // namespace

void Text14_66Page1() { PrintPage(Page1); }

void Text14_66Page2() { PrintPage(Page2); }
