// The text pages of illustration 16.11, in the column right of the
// drawing: the method of reverse rays, the points found on the edges, the
// frontal view and the pyramid's own shadow.
#include "chapters/ch16/ch16_11.h"

namespace {

// Pages 1 and 2 move left by five units on clients between the scales 1.5 and
// 1.65; the indices follow their letters.
constexpr Banded ColumnShift = Shift12(0, 0, -5, 0);

// clang-format off
const SetLine Page1Runs[] = {
    {473, 10, BlackText, {{RunFont::Body, 0, "Построим падающую от конуса на пирамиду"}}},
    {457, 30, BlackText, {{RunFont::Body, 0, "тень способом обратных лучей."}}},
    {474, 50, BlackText, {{RunFont::Body, 0, "Сначала найдём контур тени конуса на  П"},
                          {RunFont::Index, 1, "1", 9}}},
    {457, 70, BlackText, {{RunFont::Body, 0, "и контур падающей на плоскость  П"}, {RunFont::Index, 1, "1", 9},
                          WithinBlanks(RunFont::Body, "  тени")}},
    {457, 90, BlackText, {{RunFont::Body, 0, "пирамиды, считая, что пирамида не имеет"}}},
    {457, 110, BlackText, {{RunFont::Body, 0, "граней и состоит только из рёбер."}}},
};
// clang-format on
const PageDescription Page1 = {.height = ShadowPageBody,
                               .colour = BlackText,
                               .lines = {},
                               .shift = ColumnShift,
                               .setsTextFontHeight = true,
                               .runStyle = ShadowRuns12BodyNames,
                               .setLines = Page1Runs};
// The lines have no common margin: paragraphs begin at 473 or 474 here and at 476 or 477 on the
// later pages, and the other lines at 457 or 458. An index ends its run, so the words after it at
// y = 70 need a third one.
MORLIN_PAGE("16.11", Page1);

// clang-format off
const SetLine Page2Runs[] = {
    {476, 280, BlackText, {{RunFont::Body, 0, "Определяем точки пересечения границы  па-"}}},
    {457, 300, BlackText, {{RunFont::Body, 0, "дающей тени конуса с тенями рёбер пира-"}}},
    {458, 320, BlackText, {{RunFont::Body, 0, "миды и с помощью обратных лучей находим"}}},
    {457, 340, BlackText, {{RunFont::Body, 0, "соответствующие им точки на рёбрах."}}},
    {477, 360, BlackText, {{RunFont::Body, 0, "В точках  1  и  2  тень конуса пересекает"}}},
    {457, 380, BlackText, {{RunFont::Body, 0, "ребро пирамиды, лежащее в плоскости  П"},
                           {RunFont::Index, 1, "1", 9}, {RunFont::Body, 1, "."}}},
    {477, 400, BlackText, {{RunFont::Body, 0, "Тень вершины конуса на пирамиде найдём"}}},
    {457, 420, BlackText, {{RunFont::Body, 0, "с помощью прямой  "}, WithinBlanks(RunFont::Italic, "P' – (K*"),
                           {RunFont::Index, 1, "1", 9}, {RunFont::Italic, 1, ")."}}},
};
// clang-format on
const PageDescription Page2 = {.height = ShadowPageBody,
                               .colour = BlackText,
                               .lines = {},
                               .shift = ColumnShift,
                               .setsTextFontHeight = true,
                               .runStyle = ShadowRuns12BodyNames,
                               .setLines = Page2Runs};
// Page1 ends at y = 110 and these lines start only at 280; Page3 follows at 450, after the last
// line at 420. The bracketed name in that last line is split round its index: the opening bracket
// stands in the run with K*, the closing one in a second italic run after the index, so the runs
// have to be edited together.
MORLIN_PAGE("16.11", Page2);

// The reference to 16.3 is fixed text and has to be changed by hand if the illustrations are
// renumbered.
const TextLine Page3Lines[] = {
    {476, 450, "Для построения тени на фронтальной проек-"},
    {457, 470, "ции пирамиды используем линии связи."},
    {477, 490, "Собственную тень пирамиды строим спосо-"},
    {458, 510, "бом конкурирующих точек (см. 16.3)."},
};
// This page sets no shift, so above the scale 1.5 and up to 1.65 its lines stay at 457 while those
// of pages 1 and 2 go to 452.
const PageDescription Page3 = {.height = ShadowPageBody, .colour = BlackText, .lines = Page3Lines};
MORLIN_PAGE("16.11", Page3);

}  // namespace

void Text16_11Page1() { PrintPage(Page1); }
void Text16_11Page2() { PrintPage(Page2); }
void Text16_11Page3() { PrintPage(Page3); }
