// The text page of illustration 16.16, across the top of the screen: how
// the shadow of the cheek is built across the steps.  The names follow the
// measured words before them.
#include "chapters/ch16/ch16_15.h"

namespace {

constexpr RunFont P = RunFont::Body, I = RunFont::Italic;
constexpr COLORREF K = BlackText;

const PageRun Page1Runs[] = {
    {35, 10, P, K, "Тень от вертикального отрезка  "},
    {0, 10, I, K, "A-A'"},
    {0, 10, P, K, "  на землю параллельна  "},
    {0, 10, I, K, "s'"},
    {0, 10, P, K, ";  после точки  1  она идёт по вертикальной"},
    {20, 30, P, K, "грани ступени параллельно  "},
    {0, 30, I, K, "A-A'"},
    {0, 30, P, K, ",  а после точки  2  по горизонтальной грани снова параллельно  "},
    {0, 30, I, K, "s'."},
    {35, 50, P, K, "В точке  "},
    {0, 50, I, K, "A*"},
    {0, 50, P, K, "  тень от  "},
    {0, 50, I, K, "A-A'"},
    {0, 50, P, K, "  кончается и начинается тень от прямой  "},
    {0, 50, I, K, "a"},
    {0, 50, P, K, ".  Точка  "},
    {0, 50, I, K, "B"},
    {0, 50, P, K, "  даёт точку  3"},
    {20, 70, P, K, "падающей тени.  Точка  "},
    {0, 70, I, K, "С"},
    {0, 70, P, K, "  пересечения прямой  "},
    {0, 70, I, K, "a"},
    {0, 70, P, K, "  с плоскостью вертикальной грани второй"},
    {20, 90, P, K, "ступени даёт точку  4  (её можно найти и обратным лучом, параллельным  "},
    {0, 90, I, K, "s''"},
    {0, 90, P, K, ")."},
    {35, 110, P, K, "Так как ступени одинаковы, тень от  "},
    {0, 110, I, K, "a"},
    {0, 110, P, K, "  пересекает их параллельно отрезкам  "},
    {0, 110, I, K, "A*"},
    {0, 110, P, K, " - 3  и  3 - 4"},
    {20, 130, P, K, "и кончается в точке  "},
    {0, 130, I, K, "D*"},
    {0, 130, P, K, ".  Тень от прямой  "},
    {0, 130, I, K, "b"},
    {0, 130, P, K, "  параллельна  "},
    {0, 130, I, K, "b."},
};
const PageDescription Page1 = {
    .height = ShadowPageBody, .colour = BlackText, .lines = {}, .flow = Page1Runs, .flowFonts = LightRayRuns};
MORLIN_PAGE("16.16", Page1);

}  // namespace

void Text16_16Page1() { PrintPage(Page1); }
