// The text page of illustration 16.16, across the top of the screen: how
// the shadow of the cheek is built across the steps.  The names follow the
// measured words before them.
#include "chapters/ch16/ch16_15.h"

namespace {


// clang-format off
const SetLine Page1Runs[] = {
    {35, 10, BlackText, {{RunFont::Body, 0, "Тень от вертикального отрезка  "},
                         WithinBlanks(RunFont::Italic, "A – A'"),
                         WithinBlanks(RunFont::Body, "  на землю параллельна  "),
                         WithinBlanks(RunFont::Italic, "s'"),
                         {RunFont::Body, 1, ";  после точки  1  она идёт по вертикальной"}}},
    {20, 30, BlackText, {{RunFont::Body, 0, "грани ступени параллельно  "}, WithinBlanks(RunFont::Italic, "A – A'"),
                         {RunFont::Body, 1, ",  а после точки  2  по горизонтальной грани снова параллельно  "},
                         WithinBlanks(RunFont::Italic, "s'.")}},
    {35, 50, BlackText, {{RunFont::Body, 0, "В точке  "}, WithinBlanks(RunFont::Italic, "A*"),
                         WithinBlanks(RunFont::Body, "  тень от  "), WithinBlanks(RunFont::Italic, "A – A'"),
                         WithinBlanks(RunFont::Body, "  кончается и начинается тень от прямой  "),
                         WithinBlanks(RunFont::Italic, "a"), {RunFont::Body, 1, ".  Точка  "},
                         WithinBlanks(RunFont::Italic, "B"), WithinBlanks(RunFont::Body, "  даёт точку  3")}},
    {20, 70, BlackText, {{RunFont::Body, 0, "падающей тени.  Точка  "}, WithinBlanks(RunFont::Italic, "C"),
                         WithinBlanks(RunFont::Body, "  пересечения прямой  "), WithinBlanks(RunFont::Italic, "a"),
                         WithinBlanks(RunFont::Body, "  с плоскостью вертикальной грани второй")}},
    {20, 90, BlackText, {{RunFont::Body, 0, "ступени даёт точку  4  (её можно найти и обратным лучом, параллельным  "},
                         WithinBlanks(RunFont::Italic, "s''"), {RunFont::Body, 1, ")."}}},
    {35, 110, BlackText, {{RunFont::Body, 0, "Так как ступени одинаковы, тень от  "},
                          WithinBlanks(RunFont::Italic, "a"),
                          WithinBlanks(RunFont::Body, "  пересекает их параллельно отрезкам  "),
                          WithinBlanks(RunFont::Italic, "A*"), WithinBlanks(RunFont::Body, " – 3  и  3 – 4")}},
    {20, 130, BlackText, {{RunFont::Body, 0, "и кончается в точке  "}, WithinBlanks(RunFont::Italic, "D*"),
                          {RunFont::Body, 1, ".  Тень от прямой  "}, WithinBlanks(RunFont::Italic, "b"),
                          WithinBlanks(RunFont::Body, "  параллельна  "), WithinBlanks(RunFont::Italic, "b.")}},
};
// clang-format on
const PageDescription Page1 = {.height = ShadowPageBody,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .runStyle = LightRayRuns,
                               .setLines = Page1Runs};
// The description above must come first, since this line names it, and the number has to be that
// of the illustration. The page sets no shift, so its rows stand where the array puts them:
// paragraphs open at x 35, in the rows 10, 50 and 110, and the other rows begin at x 20. Sentences
// run on from one row to the next, as from 50 to 70, so neighbouring rows have to be changed
// together.
MORLIN_PAGE("16.16", Page1);

}  // namespace

// Prints all seven rows, y 10 to 130, in one call; the explanation can't be shown in steps without
// splitting the array into several pages. Primes and asterisks, as in A' and A*, are characters of
// the name's own italic string, not index runs, so they stay on the line with their letter. Page1
// has internal linkage, which lets other sources use the same name for their own page.
void Text16_16Page1() { PrintPage(Page1); }
