// The text pages of illustration 16.11, in the column right of the
// drawing: the method of reverse rays, the points found on the edges, the
// frontal view and the pyramid's own shadow.
#include "chapters/ch16/ch16_11.h"

namespace {

// Pages 1 and 2 move left by five units on clients between ScaleY 1.5 and
// 1.65; the indices follow their letters.
constexpr ShiftRule ColumnShift = Shift12(0, 0, -5, 0);

const PageRun Page1Runs[] = {
    {473, 10, RunFont::Body, BlackText, "Построим падающую от конуса на пирамиду"},
    {457, 30, RunFont::Body, BlackText, "тень способом обратных лучей."},
    {474, 50, RunFont::Body, BlackText, "Сначала найдём контур тени конуса на  П"},
    {0, 50, RunFont::Index, BlackText, "1"},
    {457, 70, RunFont::Body, BlackText, "и контур падающей на плоскость  П"},
    {0, 70, RunFont::Index, BlackText, "1"},
    {0, 70, RunFont::Body, BlackText, "  тени"},
    {457, 90, RunFont::Body, BlackText, "пирамиды, считая, что пирамида не имеет"},
    {457, 110, RunFont::Body, BlackText, "граней и состоит только из рёбер."},
};
const PageDescription Page1 = {.height = ShadowPageBody,
                               .colour = BlackText,
                               .lines = {},
                               .shift = ColumnShift,
                               .flow = Page1Runs,
                               .flowFonts = ShadowRuns12BodyNames,
                               .flowShifted = true};
MORLIN_PAGE("16.11", Page1);

const PageRun Page2Runs[] = {
    {476, 280, RunFont::Body, BlackText, "Определяем точки пересечения границы  па-"},
    {457, 300, RunFont::Body, BlackText, "дающей тени конуса с тенями рёбер пира-"},
    {458, 320, RunFont::Body, BlackText, "миды и с помощью обратных лучей находим"},
    {457, 340, RunFont::Body, BlackText, "соответствующие им точки на рёбрах."},
    {477, 360, RunFont::Body, BlackText, "В точках  1  и  2  тень конуса пересекает"},
    {457, 380, RunFont::Body, BlackText, "ребро пирамиды, лежащее в плоскости  П"},
    {0, 380, RunFont::Index, BlackText, "1"},
    {0, 380, RunFont::Body, BlackText, "."},
    {477, 400, RunFont::Body, BlackText, "Тень вершины конуса на пирамиде найдём"},
    {457, 420, RunFont::Body, BlackText, "с помощью прямой  "},
    {0, 420, RunFont::Italic, BlackText, "P' - (K*"},
    {0, 420, RunFont::Index, BlackText, "1"},
    {0, 420, RunFont::Italic, BlackText, ")."},
};
const PageDescription Page2 = {.height = ShadowPageBody,
                               .colour = BlackText,
                               .lines = {},
                               .shift = ColumnShift,
                               .flow = Page2Runs,
                               .flowFonts = ShadowRuns12BodyNames,
                               .flowShifted = true};
MORLIN_PAGE("16.11", Page2);

const TextLine Page3Lines[] = {
    {476, 450, "Для построения тени на фронтальной проек-"},
    {457, 470, "ции пирамиды используем линии связи."},
    {477, 490, "Собственную тень пирамиды строим спосо-"},
    {458, 510, "бом конкурирующих точек (см. 16.3)."},
};
const PageDescription Page3 = {.height = ShadowPageBody, .colour = BlackText, .lines = Page3Lines};
MORLIN_PAGE("16.11", Page3);

}  // namespace

void Text16_11Page1() { PrintPage(Page1); }
void Text16_11Page2() { PrintPage(Page2); }
void Text16_11Page3() { PrintPage(Page3); }
