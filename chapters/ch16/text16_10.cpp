// The text pages of illustration 16.10: the cone's shadows on the
// horizontal plane, its shadow on the prism by ray sections, and the
// prism's own cast shadow.
#include "chapters/ch16/ch16_6.h"

namespace {

// The lines move 10 units left for scales above 1.5 up to 1.65; the names and
// indices follow the measured words before them.
constexpr Banded Shift = Shift15(0, 0, 0, -10, 0);

// clang-format off
const SetLine Page1Runs[] = {
    {485, 10, BlackText, {{RunFont::Body, 0, "При построении тени, падающей от конуса"}}},
    {471, 30, BlackText, {{RunFont::Body, 0, "на призму, найдём сначала падающую тень"}}},
    {471, 50, BlackText, {{RunFont::Body, 0, "на  П"}, {RunFont::Index, 1, "1", 9},
                          WithinBlanks(RunFont::Body, "  и собственную тень конуса.")}},
};
// clang-format on
const PageDescription Page1 = {.height = ShadowPageBody,
                               .colour = BlackText,
                               .lines = {},
                               .shift = Shift,
                               .setsTextFontHeight = true,
                               .runStyle = ShadowRuns12,
                               .setLines = Page1Runs};
// Above the scale 1.5 and up to 1.65 the lines start at 475 and 461 instead of 485 and 471. The
// three pages use the same Shift, so the column keeps one left edge; it has to change for all of
// them together.
MORLIN_PAGE("16.10", Page1);

// clang-format off
const SetLine Page2Runs[] = {
    {485, 70, BlackText, {{RunFont::Body, 0, "Рассмотрим направление  1' –"},
                          {RunFont::Italic, 5, "C*"}, {RunFont::Index, 1, "1", 9},
                          {RunFont::Body, 1, ".  В точке"}}},
    {471, 90, BlackText, {{RunFont::Body, 0, "3'  тень переходит на нижнюю грань приз-"}}},
    {471, 110, BlackText, {{RunFont::Body, 0, "мы. Горизонтальные плоскости, проведён-"}}},
    {471, 130, BlackText, {{RunFont::Body, 0, "ные через рёбра призмы, рассекают конус"}}},
    {471, 150, BlackText, {{RunFont::Body, 0, "по окружностям; в каждой из них контур"}}},
    {471, 170, BlackText, {{RunFont::Body, 0, "тени идёт параллельно  1' –"},
                           {RunFont::Italic, 5, "C*"}, {RunFont::Index, 1, "1", 9},
                           WithinBlanks(RunFont::Body, "  и")}},
    {471, 190, BlackText, {{RunFont::Body, 0, "2' –"}, {RunFont::Italic, 5, "C*"},
                           {RunFont::Index, 1, "1", 9},
                           WithinBlanks(RunFont::Body, "  и отмечает на рёбрах точки излома")}},
    {471, 210, BlackText, {{RunFont::Body, 0, "контура падающей тени."}}},
};
// clang-format on
const PageDescription Page2 = {.height = ShadowPageBody,
                               .colour = BlackText,
                               .lines = {},
                               .shift = Shift,
                               .setsTextFontHeight = true,
                               .runStyle = ShadowRuns12,
                               .setLines = Page2Runs};
// The lines go on 20 units below Page1, from y = 70 to 210, and Page3 starts at 230, so a line
// added to one page means moving the pages below it. The name C* and its index are separate runs
// because they need other fonts than the words round them.
MORLIN_PAGE("16.10", Page2);

// A TextLine is a position and one plain text, which is enough here because no line has an italic
// name or an index; a line that gets one has to become a SetLine with runs. The step from 250 to
// 275 is 25 units instead of 20 and sets the second paragraph apart.
const TextLine Page3Lines[] = {
    {485, 230, "Далее строим тень призмы, которая"},
    {471, 250, "частично накладывается на тень конуса."},
    {485, 275, "Построение выполняется"},
    {471, 295, "способом  лучевых  сечений."},
};
// Plain lines go into the lines member, and the run members are left out; the two pages above do
// the reverse, with lines empty and setLines filled.
const PageDescription Page3 = {.height = ShadowPageBody, .colour = BlackText, .lines = Page3Lines, .shift = Shift};
MORLIN_PAGE("16.10", Page3);

}  // namespace

void Text16_10Page1() { PrintPage(Page1); }
void Text16_10Page2() { PrintPage(Page2); }
void Text16_10Page3() { PrintPage(Page3); }
