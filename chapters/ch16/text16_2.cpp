// The text pages of illustration 16.2, the method of ray sections: the
// problem, the shadow of the patch, the plane Ω through the ray of E and the
// plane Σ through the ray of D.
#include "chapters/ch16/ch16_1.h"

namespace {

constexpr RunFont Bd = RunFont::Body, It = RunFont::Italic, Sg = RunFont::SymbolOn, Ix = RunFont::Index;
constexpr COLORREF K = BlackText;

const RunLine Page1Runs[] = {
    {30, 10, K, {{Bd, "Дана плоская фигура — треугольный отсек  "}, {It, "ABC"},
                 {Bd, "  общего положения, — и отрезок  "}, {It, "DE"}, {Bd, "."}}},
    {15, 30, K, {{Bd, "Построить тени отсека и отрезка на плоскостях проекций и тень отрезка на отсеке."}}},
};
const PageDescription Page1 = {.height = ShadowPageBody, .colour = K, .lines = {}, .shift = Shift12(5, 0, 0, 0),
                               .rule = {0, 55, ThinPen(4)}, .flow = Page1Runs, .flowFonts = ShadowRunFonts,
                               .flowShifted = true};
MORLIN_PAGE("16.2", Page1);

const RunLine Page2Runs[] = {
    {490, 70, K, {{Bd, "Построим тень треугольного отсека."}}},
    {475, 90, K, {{Bd, "Её излом на оси  "}, {It, "X"}, {Bd, "  найдём через"}}},
    {475, 110, K, {{Bd, "мнимую точку  "}, {It, "(B*)"}, {Ix, "1"}, {Bd, ".  Тень точки  "}, {It, "E"}}},
    {475, 130, K, {{Bd, "на плоскостях проекций мнимая:"}}},
    {475, 150, K, {{Bd, "луч через  "}, {It, "E"}, {Bd, "  встречает сначала"}}},
    {475, 170, K, {{Bd, "отсек, и тень падает на него."}}},
};
const PageDescription Page2 = {.height = ShadowPageBody, .colour = K, .lines = {}, .flow = Page2Runs,
                               .flowFonts = ShadowRunFonts};
MORLIN_PAGE("16.2", Page2);

const RunLine Page3Runs[] = {
    {490, 200, K, {{Bd, "Луч света,  инцидентный точке  "}, {It, "E"}, {Bd, ","}}},
    {475, 220, K, {{Bd, "заключим во вспомогательную фрон-"}}},
    {475, 240, K, {{Bd, "тально-проецирующую плоскость  "}, {Sg, "W"}, {Bd, "."}}},
    {475, 260, K, {{Bd, "Она пересекает отсек по прямой  1-2,"}}},
    {475, 280, K, {{Bd, "на которой лежит тень  "}, {It, "E*"}, {Bd, "  ("}, {It, "E*"}, {Ix, "1"}, {Bd, ",  "},
                   {It, "E*"}, {Ix, "2"}, {Bd, ")."}}},
};
const PageDescription Page3 = {.height = ShadowPageBody, .colour = K, .lines = {}, .flow = Page3Runs,
                               .flowFonts = ShadowRunFonts};
MORLIN_PAGE("16.2", Page3);

const RunLine Page4Runs[] = {
    {490, 300, K, {{Bd, "Аналогичным образом, используя вспомо-"}}},
    {475, 320, K, {{Bd, "гательную плоскость  "}, {Sg, "S"}, {Bd, ",  найдём тень"}}},
    {475, 340, K, {{Bd, "точки  "}, {It, "D"}, {Bd, "  на плоскости отсека. Она мни-"}}},
    {475, 360, K, {{Bd, "мая —  "}, {It, "(D*)"}, {Bd, ",  так как действительная"}}},
    {475, 380, K, {{Bd, "тень точки  "}, {It, "D"}, {Bd, "  лежит на  "}, {Sg, "P"}, {Ix, "1"}, {Bd, ".  Действи-"}}},
    {475, 400, K, {{Bd, "тельная тень отрезка  "}, {It, "DE"}, {Bd, "  на отсеке —"}}},
    {475, 420, K, {{Bd, "отрезок между точками  "}, {It, "E*"}, {Bd, "  и  "}, {It, "F*"}, {Bd, "."}}},
    {490, 440, K, {{Bd, "Такой способ построения называют"}}},
    {475, 460, K, {{Bd, "способом  лучевых  сечений.  Его при-"}}},
    {475, 480, K, {{Bd, "меняют, когда падающая тень на плос-"}}},
    {475, 500, K, {{Bd, "костях проекций не нужна."}}},
};
const PageDescription Page4 = {.height = ShadowPageBody, .colour = K, .lines = {}, .flow = Page4Runs,
                               .flowFonts = ShadowRunFonts};
MORLIN_PAGE("16.2", Page4);

}  // namespace

void Text16_2Page1() { PrintPage(Page1); }
void Text16_2Page2() { PrintPage(Page2); }
void Text16_2Page3() { PrintPage(Page3); }
void Text16_2Page4() { PrintPage(Page4); }
