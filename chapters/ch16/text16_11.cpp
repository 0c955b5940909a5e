// The text pages of illustration 16.11, in the column right of the
// drawing: the method of reverse rays, the points found on the edges, the
// frontal view and the pyramid's own shadow.
#include "chapters/ch16/ch16_11.h"

namespace {

// Pages 1 and 2 move left by five units on clients between the scales 1.5 and
// 1.65; the indices follow their letters.
constexpr Banded ColumnShift = ShiftBy12(0, 0, -5, 0);

// clang-format off
const RunLine Page1Runs[] = {
    {473, 10, BlackText, {{RunFont::Body, "Построим падающую от конуса на пирамиду"}}},
    {457, 30, BlackText, {{RunFont::Body, "тень способом обратных лучей."}}},
    {474, 50, BlackText, {{RunFont::Body, "Сначала найдём контур тени конуса на  П"}, {RunFont::Index, "1"}}},
    {457, 70, BlackText, {{RunFont::Body, "и контур падающей на плоскость  П"}, {RunFont::Index, "1"},
                          {RunFont::Body, "  тени"}}},
    {457, 90, BlackText, {{RunFont::Body, "пирамиды, считая, что пирамида не имеет"}}},
    {457, 110, BlackText, {{RunFont::Body, "граней и состоит только из рёбер."}}},
};
// clang-format on
const PageDescription Page1 = {.height = ShadowPageBody,
                               .colour = BlackText,
                               .lines = {},
                               .shift = ColumnShift,
                               .flow = Page1Runs,
                               .flowFonts = ShadowRuns12BodyNames,
                               .flowShifted = true};
MORLIN_PAGE("16.11", Page1);

// clang-format off
const RunLine Page2Runs[] = {
    {476, 280, BlackText, {{RunFont::Body, "Определяем точки пересечения границы  па-"}}},
    {457, 300, BlackText, {{RunFont::Body, "дающей тени конуса с тенями рёбер пира-"}}},
    {458, 320, BlackText, {{RunFont::Body, "миды и с помощью обратных лучей находим"}}},
    {457, 340, BlackText, {{RunFont::Body, "соответствующие им точки на рёбрах."}}},
    {477, 360, BlackText, {{RunFont::Body, "В точках  1  и  2  тень конуса пересекает"}}},
    {457, 380, BlackText, {{RunFont::Body, "ребро пирамиды, лежащее в плоскости  П"}, {RunFont::Index, "1"},
                           {RunFont::Body, "."}}},
    {477, 400, BlackText, {{RunFont::Body, "Тень вершины конуса на пирамиде найдём"}}},
    {457, 420, BlackText, {{RunFont::Body, "с помощью прямой  "}, {RunFont::Italic, "P' – (K*"}, {RunFont::Index, "1"},
                           {RunFont::Italic, ")."}}},
};
// clang-format on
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
