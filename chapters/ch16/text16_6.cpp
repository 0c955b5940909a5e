// The text pages of illustration 16.6: the shadow of the pyramid in two
// views and that of the prism in axonometry.
#include "chapters/ch16/ch16_6.h"

namespace {

// The names follow the measured words before them; the index of a
// projection plane or of a shadow follows its letter.
const PageRun Page1Runs[] = {
    {30, 10, RunFont::Body, BlackText, "Тень основания пирамиды  "},
    {0, 10, RunFont::Italic, BlackText, "ABCDS"},
    {0, 10, RunFont::Body, BlackText, "  совпадает"},
    {15, 30, RunFont::Body, BlackText, "с ним самим. Тень вершины  "},
    {0, 30, RunFont::Italic, BlackText, "S"},
    {0, 30, RunFont::Body, BlackText, "  на  П"},
    {0, 30, RunFont::Index, BlackText, "1"},
    {15, 50, RunFont::Body, BlackText, "есть точка  "},
    {0, 50, RunFont::Italic, BlackText, "(S*"},
    {0, 50, RunFont::Index, BlackText, "1"},
    {0, 50, RunFont::Italic, BlackText, ")."},
    {0, 50, RunFont::Body, BlackText, "  Соединив её с  "},
    {0, 50, RunFont::Italic, BlackText, "A', C'"},
    {0, 50, RunFont::Body, BlackText, ","},
    {15, 70, RunFont::Body, BlackText, "получим тени рёбер  "},
    {0, 70, RunFont::Italic, BlackText, "AS, CS."},
    {0, 70, RunFont::Body, BlackText, "  Точка  "},
    {0, 70, RunFont::Italic, BlackText, "S*"},
    {0, 70, RunFont::Index, BlackText, "2"},
    {15, 90, RunFont::Body, BlackText, "даёт излом падающей тени на  П"},
    {0, 90, RunFont::Index, BlackText, "2"},
    {0, 90, RunFont::Body, BlackText, "."},
};
const PageDescription Page1 = {
    .height = ShadowPageBody, .colour = BlackText, .lines = {}, .flow = Page1Runs, .flowFonts = ShadowRuns13};
MORLIN_PAGE("16.6", Page1);

const TextLine Page2Lines[] = {
    {453, 10, "Построим тень прямой призмы в аксонометрии"},
    {437, 30, "при стандартном направлении лучей света."},
    {437, 50, "Построение ведётся так же, как и в орто-"},
    {437, 70, "гональных проекциях."},
    {453, 90, "Рёбра, ограничивающие падающую тень,"},
    {437, 110, "ограничивают и собственную тень призмы."},
};
const PageDescription Page2 = {.height = ShadowPageBody, .colour = BlackText, .lines = Page2Lines};
MORLIN_PAGE("16.6", Page2);

}  // namespace

// The pyramid's page, then the separator between it and the prism's page.
void Text16_6Page1() {
    if (!PrintPage(Page1)) return;
    Line(BuildPen, Dev(425, 0), Dev(425, 135));
}

void Text16_6Page2() { PrintPage(Page2); }
