// The text pages of illustration 16.7: the shadow of an oblique cone by the
// imaginary shadow of its apex, that of a right cone, and that of a right
// cylinder.
#include "chapters/ch16/ch16_6.h"

namespace {

// The planes Σ and Ω, their formulas, the index of П and the names follow
// the measured words before them.
// clang-format off
const SetLine Page1Runs[] = {
    {40, 10, BlackText, {{RunFont::Body, 0, "Найдя мнимую тень вершины конуса, проведём из неё касательные к"}}},
    {25, 30, BlackText, {{RunFont::Body, 0, "основанию: они и ограничивают падающую тень. Построение основано на"}}},
    {25, 50, BlackText, {{RunFont::Body, 0, "том, что границу тени задают касательные к конусу плоскости  "},
                         WithinBlanks(RunFont::Symbol, "S"), {RunFont::Italic, 1, "(K – (K*), 1 – (K*))"},
                         WithinBlanks(RunFont::Body, "  и")}},
    {25, 70, BlackText, {{RunFont::Symbol, 0, "W"}, {RunFont::Italic, 1, "(K – (K*), 1 – (K*))."},
                         WithinBlanks(RunFont::Body, "  При обычном освещении контур собственной тени")}},
    {25, 90, BlackText, {{RunFont::Body, 0, "конуса нерезок, но его строят, чтобы найти тени, падающие на другие поверхности."}}},
};
// clang-format on
const PageDescription Page1 = {.height = ShadowPageBody,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .runStyle = ShadowRuns12,
                               .setLines = Page1Runs};
// The text goes through setLines and lines stays empty, because the face changes inside a line.
// The letters S and W are typed as Latin and show as Σ and Ω only in the Symbol face; moved into a
// Body or Italic run they would appear as plain Latin letters. The parentheses after them are
// Italic here, unlike those on the second page of 16.9, which are Symbol.
MORLIN_PAGE("16.7", Page1);

// clang-format off
const SetLine Page2Runs[] = {
    {40, 10, BlackText, {{RunFont::Body, 0, "Построим падающую тень прямого кругового конуса так же, как и наклонного."}}},
    {25, 30, BlackText, {{RunFont::Body, 0, "Излом тени при переходе на плоскость  П"}, {RunFont::Index, 1, "2", 9},
                         WithinBlanks(RunFont::Body, "  фиксируют точки  3,  4  и действительная")}},
    {25, 50, BlackText, {{RunFont::Body, 0, "тень вершины  "}, WithinBlanks(RunFont::Italic, "S*."),
                         WithinBlanks(RunFont::Body, "  Контур собственной тени – образующие  1 –"),
                         {RunFont::Italic, 5, "S"}, WithinBlanks(RunFont::Body, "  и  2 –"),
                         {RunFont::Italic, 5, "S."}}},
};
// clang-format on
const PageDescription Page2 = {.height = ShadowPageBody,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .runStyle = ShadowRuns12,
                               .setLines = Page2Runs};
// In the runs written out without WithinBlanks the second number is 0 for the run that opens a
// line and 1 or 5 for those after it, so a run moved to the head of a line needs that number
// changed too. The point numbers stay inside Body runs, while each letter S needs an Italic run of
// its own.
MORLIN_PAGE("16.7", Page2);

// clang-format off
const SetLine Page3Runs[] = {
    {40, 10, BlackText, {{RunFont::Body, 0, "Падающая тень от прямого кругового цилиндра ограничена двумя параллельными"}}},
    {25, 30, BlackText, {{RunFont::Body, 0, "касательными к нижнему основанию и тенью от верхнего основания."}}},
    {40, 50, BlackText, {{RunFont::Body, 0, "В точке  "}, WithinBlanks(RunFont::Italic, "D*"),
                         {RunFont::Index, 1, "2", 9},
                         WithinBlanks(RunFont::Body, "  начинается граница тени, падающей от верхнего основания на плос-")}},
    {25, 70, BlackText, {{RunFont::Body, 0, "кость  П"}, {RunFont::Index, 1, "2", 9},
                         {RunFont::Body, 1, ";  её строят по точкам, как в 16.5. В точке  1  тень претерпевает излом."}}},
    {25, 90, BlackText, {{RunFont::Body, 0, "Контур собственной тени цилиндра – образующая  "},
                         WithinBlanks(RunFont::Italic, "BD.")}},
};
// clang-format on
const PageDescription Page3 = {.height = ShadowPageBody,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .runStyle = ShadowRuns12,
                               .setLines = Page3Runs};
// Two paragraphs share the page: the lines at 10 and 50 start at x 40 and the others at 25, an
// indent of 15 units. Words are broken by hand, "плос-" at 50 and "кость" at 70, so rewording one
// line can force a new break in the next. The reference to 16.5 is plain text and does not follow
// a renumbering.
MORLIN_PAGE("16.7", Page3);

}  // namespace

// The result of PrintPage is dropped, since nothing is drawn after the text. A page that adds a
// separator or a rule has to test it first, as the first page of 16.6 does.
void Text16_7Page1() { PrintPage(Page1); }
void Text16_7Page2() { PrintPage(Page2); }
void Text16_7Page3() { PrintPage(Page3); }
