// The text pages of illustration 16.2, the method of ray sections: the
// problem, the shadow of the patch, the plane Ω through the ray of E and the
// plane Σ through the ray of D.
#include "chapters/ch16/ch16_1.h"

namespace {

constexpr RunFont Bd = RunFont::Body, It = RunFont::Italic, Sg = RunFont::SymbolOn, Ix = RunFont::Index;
constexpr COLORREF K = BlackText;

const PageRun Page1Runs[] = {
    {30, 10, Bd, K, "Дана плоская фигура — треугольный отсек  "},
    {0, 10, It, K, "ABC"},
    {0, 10, Bd, K, "  общего положения, — и отрезок  "},
    {0, 10, It, K, "DE"},
    {0, 10, Bd, K, "."},
    {15, 30, Bd, K, "Построить тени отсека и отрезка на плоскостях проекций и тень отрезка на отсеке."},
};
const PageDescription Page1 = {.height = ShadowPageBody, .colour = K, .lines = {}, .shift = Shift12(5, 0, 0, 0),
                               .rule = {0, 55, ThinPen(4)}, .flow = Page1Runs, .flowFonts = ShadowRunFonts,
                               .flowShifted = true};
MORLIN_PAGE("16.2", Page1);

const PageRun Page2Runs[] = {
    {490, 70, Bd, K, "Построим тень треугольного отсека."},
    {475, 90, Bd, K, "Её излом на оси  "},
    {0, 90, It, K, "X"},
    {0, 90, Bd, K, "  найдём через"},
    {475, 110, Bd, K, "мнимую точку  "},
    {0, 110, It, K, "(B*)"},
    {0, 110, Ix, K, "1"},
    {0, 110, Bd, K, ".  Тень точки  "},
    {0, 110, It, K, "E"},
    {475, 130, Bd, K, "на плоскостях проекций мнимая:"},
    {475, 150, Bd, K, "луч через  "},
    {0, 150, It, K, "E"},
    {0, 150, Bd, K, "  встречает сначала"},
    {475, 170, Bd, K, "отсек, и тень падает на него."},
};
const PageDescription Page2 = {.height = ShadowPageBody, .colour = K, .lines = {}, .flow = Page2Runs,
                               .flowFonts = ShadowRunFonts};
MORLIN_PAGE("16.2", Page2);

const PageRun Page3Runs[] = {
    {490, 200, Bd, K, "Луч света,  инцидентный точке  "},
    {0, 200, It, K, "E"},
    {0, 200, Bd, K, ","},
    {475, 220, Bd, K, "заключим во вспомогательную фрон-"},
    {475, 240, Bd, K, "тально-проецирующую плоскость  "},
    {0, 240, Sg, K, "W"},
    {0, 240, Bd, K, "."},
    {475, 260, Bd, K, "Она пересекает отсек по прямой  1-2,"},
    {475, 280, Bd, K, "на которой лежит тень  "},
    {0, 280, It, K, "E*"},
    {0, 280, Bd, K, "  ("},
    {0, 280, It, K, "E*"},
    {0, 280, Ix, K, "1"},
    {0, 280, Bd, K, ",  "},
    {0, 280, It, K, "E*"},
    {0, 280, Ix, K, "2"},
    {0, 280, Bd, K, ")."},
};
const PageDescription Page3 = {.height = ShadowPageBody, .colour = K, .lines = {}, .flow = Page3Runs,
                               .flowFonts = ShadowRunFonts};
MORLIN_PAGE("16.2", Page3);

const PageRun Page4Runs[] = {
    {490, 300, Bd, K, "Аналогичным образом, используя вспомо-"},
    {475, 320, Bd, K, "гательную плоскость  "},
    {0, 320, Sg, K, "S"},
    {0, 320, Bd, K, ",  найдём тень"},
    {475, 340, Bd, K, "точки  "},
    {0, 340, It, K, "D"},
    {0, 340, Bd, K, "  на плоскости отсека. Она мни-"},
    {475, 360, Bd, K, "мая —  "},
    {0, 360, It, K, "(D*)"},
    {0, 360, Bd, K, ",  так как действительная"},
    {475, 380, Bd, K, "тень точки  "},
    {0, 380, It, K, "D"},
    {0, 380, Bd, K, "  лежит на  "},
    {0, 380, Sg, K, "P"},
    {0, 380, Ix, K, "1"},
    {0, 380, Bd, K, ".  Действи-"},
    {475, 400, Bd, K, "тельная тень отрезка  "},
    {0, 400, It, K, "DE"},
    {0, 400, Bd, K, "  на отсеке —"},
    {475, 420, Bd, K, "отрезок между точками  "},
    {0, 420, It, K, "E*"},
    {0, 420, Bd, K, "  и  "},
    {0, 420, It, K, "F*"},
    {0, 420, Bd, K, "."},
    {490, 440, Bd, K, "Такой способ построения называют"},
    {475, 460, Bd, K, "способом  лучевых  сечений.  Его при-"},
    {475, 480, Bd, K, "меняют, когда падающая тень на плос-"},
    {475, 500, Bd, K, "костях проекций не нужна."},
};
const PageDescription Page4 = {.height = ShadowPageBody, .colour = K, .lines = {}, .flow = Page4Runs,
                               .flowFonts = ShadowRunFonts};
MORLIN_PAGE("16.2", Page4);

}  // namespace

void Text16_2Page1() { PrintPage(Page1); }
void Text16_2Page2() { PrintPage(Page2); }
void Text16_2Page3() { PrintPage(Page3); }
void Text16_2Page4() { PrintPage(Page4); }
