// The text pages of illustration 16.7: the shadow of an oblique cone by the
// imaginary shadow of its apex, that of a right cone, and that of a right
// cylinder.
#include "chapters/ch16/ch16_6.h"

namespace {

// The planes Σ and Ω, their formulas, the index of П and the names follow
// the measured words before them.
const PageRun Page1Runs[] = {
    {40, 10, RunFont::Body, BlackText, "Найдя мнимую тень вершины конуса, проведём из неё касательные к"},
    {25, 30, RunFont::Body, BlackText, "основанию: они и ограничивают падающую тень. Построение основано на"},
    {25, 50, RunFont::Body, BlackText, "том, что границу тени задают касательные к конусу плоскости  "},
    {0, 50, RunFont::SymbolOn, BlackText, "S"},
    {0, 50, RunFont::Italic, BlackText, "( K - (K*), 1 - (K*) )"},
    {0, 50, RunFont::Body, BlackText, "  и"},
    {25, 70, RunFont::SymbolOn, BlackText, "W"},
    {0, 70, RunFont::Italic, BlackText, "( K - (K*), 1 - (K*) )."},
    {0, 70, RunFont::Body, BlackText, "  При обычном освещении контур собственной тени"},
    {25, 90, RunFont::Body, BlackText, "конуса нерезок, но его строят, чтобы найти тени, падающие на другие поверхности."},
};
const PageDescription Page1 = {
    .height = ShadowPageBody, .colour = BlackText, .lines = {}, .flow = Page1Runs, .flowFonts = ShadowRuns12};
MORLIN_PAGE("16.7", Page1);

const PageRun Page2Runs[] = {
    {40, 10, RunFont::Body, BlackText, "Построим падающую тень прямого кругового конуса так же, как и наклонного."},
    {25, 30, RunFont::Body, BlackText, "Излом тени при переходе на плоскость  П"},
    {0, 30, RunFont::Index, BlackText, "2"},
    {0, 30, RunFont::Body, BlackText, "  фиксируют точки  3,  4  и действительная"},
    {25, 50, RunFont::Body, BlackText, "тень вершины  "},
    {0, 50, RunFont::Italic, BlackText, "S*."},
    {0, 50, RunFont::Body, BlackText, "  Контур собственной тени - образующие  1 -  "},
    {0, 50, RunFont::Italic, BlackText, "S"},
    {0, 50, RunFont::Body, BlackText, "  и  2 -  "},
    {0, 50, RunFont::Italic, BlackText, "S."},
};
const PageDescription Page2 = {
    .height = ShadowPageBody, .colour = BlackText, .lines = {}, .flow = Page2Runs, .flowFonts = ShadowRuns12};
MORLIN_PAGE("16.7", Page2);

const PageRun Page3Runs[] = {
    {40, 10, RunFont::Body, BlackText, "Падающая тень от прямого кругового цилиндра ограничена двумя параллельными"},
    {25, 30, RunFont::Body, BlackText, "касательными к нижнему основанию и тенью от верхнего основания."},
    {40, 50, RunFont::Body, BlackText, "В точке  "},
    {0, 50, RunFont::Italic, BlackText, "D*"},
    {0, 50, RunFont::Index, BlackText, "2"},
    {0, 50, RunFont::Body, BlackText, "  начинается граница тени, падающей от верхнего основания на плос-"},
    {25, 70, RunFont::Body, BlackText, "кость  П"},
    {0, 70, RunFont::Index, BlackText, "2"},
    {0, 70, RunFont::Body, BlackText, ";  её строят по точкам, как в 16.5. В точке  1  тень претерпевает излом."},
    {25, 90, RunFont::Body, BlackText, "Контур собственной тени цилиндра - образующая  "},
    {0, 90, RunFont::Italic, BlackText, "BD."},
};
const PageDescription Page3 = {
    .height = ShadowPageBody, .colour = BlackText, .lines = {}, .flow = Page3Runs, .flowFonts = ShadowRuns12};
MORLIN_PAGE("16.7", Page3);

}  // namespace

void Text16_7Page1() { PrintPage(Page1); }
void Text16_7Page2() { PrintPage(Page2); }
void Text16_7Page3() { PrintPage(Page3); }
