// The text page of illustration 16.16, across the top of the screen: how
// the shadow of the cheek is built across the steps.  The names follow the
// measured words before them.
#include "chapters/ch16/ch16_15.h"

namespace {

constexpr RunFont P = RunFont::Body, I = RunFont::Italic;
constexpr COLORREF K = BlackText;

const RunLine Page1Runs[] = {
    {35, 10, K, {{P, "Тень от вертикального отрезка  "}, {I, "A-A'"}, {P, "  на землю параллельна  "}, {I, "s'"},
                 {P, ";  после точки  1  она идёт по вертикальной"}}},
    {20, 30, K, {{P, "грани ступени параллельно  "}, {I, "A-A'"},
                 {P, ",  а после точки  2  по горизонтальной грани снова параллельно  "}, {I, "s'."}}},
    {35, 50, K, {{P, "В точке  "}, {I, "A*"}, {P, "  тень от  "}, {I, "A-A'"},
                 {P, "  кончается и начинается тень от прямой  "}, {I, "a"}, {P, ".  Точка  "}, {I, "B"},
                 {P, "  даёт точку  3"}}},
    {20, 70, K, {{P, "падающей тени.  Точка  "}, {I, "С"}, {P, "  пересечения прямой  "}, {I, "a"},
                 {P, "  с плоскостью вертикальной грани второй"}}},
    {20, 90, K, {{P, "ступени даёт точку  4  (её можно найти и обратным лучом, параллельным  "}, {I, "s''"},
                 {P, ")."}}},
    {35, 110, K, {{P, "Так как ступени одинаковы, тень от  "}, {I, "a"}, {P, "  пересекает их параллельно отрезкам  "},
                  {I, "A*"}, {P, " - 3  и  3 - 4"}}},
    {20, 130, K, {{P, "и кончается в точке  "}, {I, "D*"}, {P, ".  Тень от прямой  "}, {I, "b"}, {P, "  параллельна  "},
                  {I, "b."}}},
};
const PageDescription Page1 = {
    .height = ShadowPageBody, .colour = BlackText, .lines = {}, .flow = Page1Runs, .flowFonts = LightRayRuns};
MORLIN_PAGE("16.16", Page1);

}  // namespace

void Text16_16Page1() { PrintPage(Page1); }
