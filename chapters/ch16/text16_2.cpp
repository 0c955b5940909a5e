// The text pages of illustration 16.2, the method of ray sections: the
// problem, the shadow of the patch, the plane Ω through the ray of E and the
// plane Σ through the ray of D.
#include "chapters/ch16/ch16_1.h"

namespace {

constexpr COLORREF K = BlackText;

// clang-format off
const RunLine Page1Runs[] = {
    {30, 10, K, {{RunFont::Body, "Дана плоская фигура — треугольный отсек  "}, {RunFont::Italic, "ABC"},
                 {RunFont::Body, "  общего положения, — и отрезок  "}, {RunFont::Italic, "DE"}, {RunFont::Body, "."}}},
    {15, 30, K, {{RunFont::Body, "Построить тени отсека и отрезка на плоскостях проекций и тень отрезка на отсеке."}}},
};
// clang-format on
const PageDescription Page1 = {.height = ShadowPageBody,
                               .colour = K,
                               .lines = {},
                               .shift = ShiftBy12(5, 0, 0, 0),
                               .rule = {0, 55, ThinPen(DarkBlue)},
                               .flow = Page1Runs,
                               .flowFonts = ShadowRunFonts,
                               .flowShifted = true};
MORLIN_PAGE("16.2", Page1);

// clang-format off
const RunLine Page2Runs[] = {
    {490, 70, K, {{RunFont::Body, "Построим тень треугольного отсека."}}},
    {475, 90, K, {{RunFont::Body, "Её излом на оси  "}, {RunFont::Italic, "X"}, {RunFont::Body, "  найдём через"}}},
    {475, 110, K, {{RunFont::Body, "мнимую точку  "}, {RunFont::Italic, "(B*)"}, {RunFont::Index, "1"},
                   {RunFont::Body, ".  Тень точки  "}, {RunFont::Italic, "E"}}},
    {475, 130, K, {{RunFont::Body, "на плоскостях проекций мнимая:"}}},
    {475, 150, K, {{RunFont::Body, "луч через  "}, {RunFont::Italic, "E"}, {RunFont::Body, "  встречает сначала"}}},
    {475, 170, K, {{RunFont::Body, "отсек, и тень падает на него."}}},
};
// clang-format on
const PageDescription Page2 = {.height = ShadowPageBody,
                               .colour = K,
                               .lines = {},
                               .flow = Page2Runs,
                               .flowFonts = ShadowRunFonts};
MORLIN_PAGE("16.2", Page2);

// clang-format off
const RunLine Page3Runs[] = {
    {490, 200, K, {{RunFont::Body, "Луч света,  инцидентный точке  "}, {RunFont::Italic, "E"}, {RunFont::Body, ","}}},
    {475, 220, K, {{RunFont::Body, "заключим во вспомогательную фрон-"}}},
    {475, 240, K, {{RunFont::Body, "тально-проецирующую плоскость  "}, {RunFont::SymbolOn, "W"}, {RunFont::Body, "."}}},
    {475, 260, K, {{RunFont::Body, "Она пересекает отсек по прямой  1-2,"}}},
    {475, 280, K, {{RunFont::Body, "на которой лежит тень  "}, {RunFont::Italic, "E*"}, {RunFont::Body, "  ("}, {RunFont::Italic, "E*"}, {RunFont::Index, "1"}, {RunFont::Body, ",  "},
                   {RunFont::Italic, "E*"}, {RunFont::Index, "2"}, {RunFont::Body, ")."}}},
};
// clang-format on
const PageDescription Page3 = {.height = ShadowPageBody,
                               .colour = K,
                               .lines = {},
                               .flow = Page3Runs,
                               .flowFonts = ShadowRunFonts};
MORLIN_PAGE("16.2", Page3);

// clang-format off
const RunLine Page4Runs[] = {
    {490, 300, K, {{RunFont::Body, "Аналогичным образом, используя вспомо-"}}},
    {475, 320, K, {{RunFont::Body, "гательную плоскость  "}, {RunFont::SymbolOn, "S"},
                   {RunFont::Body, ",  найдём тень"}}},
    {475, 340, K, {{RunFont::Body, "точки  "}, {RunFont::Italic, "D"},
                   {RunFont::Body, "  на плоскости отсека. Она мни-"}}},
    {475, 360, K, {{RunFont::Body, "мая —  "}, {RunFont::Italic, "(D*)"},
                   {RunFont::Body, ",  так как действительная"}}},
    {475, 380, K, {{RunFont::Body, "тень точки  "}, {RunFont::Italic, "D"}, {RunFont::Body, "  лежит на  "},
                   {RunFont::SymbolOn, "P"}, {RunFont::Index, "1"}, {RunFont::Body, ".  Действи-"}}},
    {475, 400, K, {{RunFont::Body, "тельная тень отрезка  "}, {RunFont::Italic, "DE"},
                   {RunFont::Body, "  на отсеке —"}}},
    {475, 420, K, {{RunFont::Body, "отрезок между точками  "}, {RunFont::Italic, "E*"}, {RunFont::Body, "  и  "},
                   {RunFont::Italic, "F*"}, {RunFont::Body, "."}}},
    {490, 440, K, {{RunFont::Body, "Такой способ построения называют"}}},
    {475, 460, K, {{RunFont::Body, "способом  лучевых  сечений.  Его при-"}}},
    {475, 480, K, {{RunFont::Body, "меняют, когда падающая тень на плос-"}}},
    {475, 500, K, {{RunFont::Body, "костях проекций не нужна."}}},
};
// clang-format on
const PageDescription Page4 = {.height = ShadowPageBody,
                               .colour = K,
                               .lines = {},
                               .flow = Page4Runs,
                               .flowFonts = ShadowRunFonts};
MORLIN_PAGE("16.2", Page4);

}  // namespace

void Text16_2Page1() { PrintPage(Page1); }
void Text16_2Page2() { PrintPage(Page2); }
void Text16_2Page3() { PrintPage(Page3); }
void Text16_2Page4() { PrintPage(Page4); }
