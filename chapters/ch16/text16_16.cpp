// The text page of illustration 16.16, across the top of the screen: how
// the shadow of the cheek is built across the steps.  The names follow the
// measured words before them.
#include "chapters/ch16/ch16_15.h"

namespace {


// clang-format off
const RunLine Page1Runs[] = {
    {35, 10, BlackText, {{RunFont::Body, "Тень от вертикального отрезка  "}, {RunFont::Italic, "A-A'"}, {RunFont::Body, "  на землю параллельна  "}, {RunFont::Italic, "s'"},
                 {RunFont::Body, ";  после точки  1  она идёт по вертикальной"}}},
    {20, 30, BlackText, {{RunFont::Body, "грани ступени параллельно  "}, {RunFont::Italic, "A-A'"},
                 {RunFont::Body, ",  а после точки  2  по горизонтальной грани снова параллельно  "}, {RunFont::Italic, "s'."}}},
    {35, 50, BlackText, {{RunFont::Body, "В точке  "}, {RunFont::Italic, "A*"}, {RunFont::Body, "  тень от  "}, {RunFont::Italic, "A-A'"},
                 {RunFont::Body, "  кончается и начинается тень от прямой  "}, {RunFont::Italic, "a"}, {RunFont::Body, ".  Точка  "}, {RunFont::Italic, "B"},
                 {RunFont::Body, "  даёт точку  3"}}},
    {20, 70, BlackText, {{RunFont::Body, "падающей тени.  Точка  "}, {RunFont::Italic, "C"}, {RunFont::Body, "  пересечения прямой  "}, {RunFont::Italic, "a"},
                 {RunFont::Body, "  с плоскостью вертикальной грани второй"}}},
    {20, 90, BlackText, {{RunFont::Body, "ступени даёт точку  4  (её можно найти и обратным лучом, параллельным  "}, {RunFont::Italic, "s''"},
                 {RunFont::Body, ")."}}},
    {35, 110, BlackText, {{RunFont::Body, "Так как ступени одинаковы, тень от  "}, {RunFont::Italic, "a"}, {RunFont::Body, "  пересекает их параллельно отрезкам  "},
                  {RunFont::Italic, "A*"}, {RunFont::Body, " – 3  и  3 – 4"}}},
    {20, 130, BlackText, {{RunFont::Body, "и кончается в точке  "}, {RunFont::Italic, "D*"}, {RunFont::Body, ".  Тень от прямой  "}, {RunFont::Italic, "b"}, {RunFont::Body, "  параллельна  "},
                  {RunFont::Italic, "b."}}},
};
// clang-format on
const PageDescription Page1 = {.height = ShadowPageBody,
                               .colour = BlackText,
                               .lines = {},
                               .flow = Page1Runs,
                               .flowFonts = LightRayRuns};
MORLIN_PAGE("16.16", Page1);

}  // namespace

void Text16_16Page1() { PrintPage(Page1); }
