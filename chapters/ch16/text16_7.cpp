// The text pages of illustration 16.7: the shadow of an oblique cone by the
// imaginary shadow of its apex, that of a right cone, and that of a right
// cylinder.
#include "chapters/ch16/ch16_6.h"

namespace {

// The planes Σ and Ω, their formulas, the index of П and the names follow
// the measured words before them.
// clang-format off
const RunLine Page1Runs[] = {
    {40, 10, BlackText, {{RunFont::Body, "Найдя мнимую тень вершины конуса, проведём из неё касательные к"}}},
    {25, 30, BlackText, {{RunFont::Body, "основанию: они и ограничивают падающую тень. Построение основано на"}}},
    {25, 50, BlackText, {{RunFont::Body, "том, что границу тени задают касательные к конусу плоскости  "},
                         {RunFont::SymbolOn, "S"}, {RunFont::Italic, "(K – (K*), 1 – (K*))"},
                         {RunFont::Body, "  и"}}},
    {25, 70, BlackText, {{RunFont::SymbolOn, "W"}, {RunFont::Italic, "(K – (K*), 1 – (K*))."},
                         {RunFont::Body, "  При обычном освещении контур собственной тени"}}},
    {25, 90, BlackText, {{RunFont::Body, "конуса нерезок, но его строят, чтобы найти тени, падающие на другие поверхности."}}},
};
// clang-format on
const PageDescription Page1 = {.height = ShadowPageBody,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page1Runs,
                               .flowFonts = ShadowRuns12};
MORLIN_PAGE("16.7", Page1);

// clang-format off
const RunLine Page2Runs[] = {
    {40, 10, BlackText, {{RunFont::Body, "Построим падающую тень прямого кругового конуса так же, как и наклонного."}}},
    {25, 30, BlackText, {{RunFont::Body, "Излом тени при переходе на плоскость  П"}, {RunFont::Index, "2"},
                         {RunFont::Body, "  фиксируют точки  3,  4  и действительная"}}},
    {25, 50, BlackText, {{RunFont::Body, "тень вершины  "}, {RunFont::Italic, "S*."},
                         {RunFont::Body, "  Контур собственной тени – образующие  1 –  "}, {RunFont::Italic, "S"},
                         {RunFont::Body, "  и  2 –  "}, {RunFont::Italic, "S."}}},
};
// clang-format on
const PageDescription Page2 = {.height = ShadowPageBody,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page2Runs,
                               .flowFonts = ShadowRuns12};
MORLIN_PAGE("16.7", Page2);

// clang-format off
const RunLine Page3Runs[] = {
    {40, 10, BlackText, {{RunFont::Body, "Падающая тень от прямого кругового цилиндра ограничена двумя параллельными"}}},
    {25, 30, BlackText, {{RunFont::Body, "касательными к нижнему основанию и тенью от верхнего основания."}}},
    {40, 50, BlackText, {{RunFont::Body, "В точке  "}, {RunFont::Italic, "D*"}, {RunFont::Index, "2"},
                         {RunFont::Body, "  начинается граница тени, падающей от верхнего основания на плос-"}}},
    {25, 70, BlackText, {{RunFont::Body, "кость  П"}, {RunFont::Index, "2"},
                         {RunFont::Body, ";  её строят по точкам, как в 16.5. В точке  1  тень претерпевает излом."}}},
    {25, 90, BlackText, {{RunFont::Body, "Контур собственной тени цилиндра – образующая  "}, {RunFont::Italic, "BD."}}},
};
// clang-format on
const PageDescription Page3 = {.height = ShadowPageBody,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page3Runs,
                               .flowFonts = ShadowRuns12};
MORLIN_PAGE("16.7", Page3);

}  // namespace

void Text16_7Page1() { PrintPage(Page1); }
void Text16_7Page2() { PrintPage(Page2); }
void Text16_7Page3() { PrintPage(Page3); }
