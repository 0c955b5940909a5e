// The text pages of illustration 16.2, the method of ray sections: the
// problem, the shadow of the patch, the plane Ω through the ray of E and the
// plane Σ through the ray of D.
#include "chapters/ch16/ch16_1.h"

namespace {

// Every SetLine and PageDescription in this file takes its colour from K, so a change here
// recolours all four pages together. The rule under page 1 has its own dark blue pen and does not
// follow.
constexpr COLORREF K = BlackText;

// clang-format off
const SetLine Page1Runs[] = {
    {30, 10, K, {{RunFont::Body, 0, "Дана плоская фигура — треугольный отсек  "},
                 WithinBlanks(RunFont::Italic, "ABC"),
                 WithinBlanks(RunFont::Body, "  общего положения, — и отрезок  "),
                 WithinBlanks(RunFont::Italic, "DE"), {RunFont::Body, 1, "."}}},
    {15, 30, K, {{RunFont::Body, 0, "Построить тени отсека и отрезка на плоскостях проекций и тень отрезка на отсеке."}}},
};
// clang-format on
const PageDescription Page1 = {.height = ShadowPageBody,
                               .colour = K,
                               .lines = {},
                               .shift = Shift12(5, 0, 0, 0),
                               .setsTextFontHeight = true,
                               .rule = {0, 55, ThinPen(DarkBlue)},
                               .runStyle = ShadowRunFonts,
                               .setLines = Page1Runs};
// The text goes in through setLines, so lines stays empty. A SetLine fixes only its left edge and
// y; the runs follow one another by measured width, so a longer word pushes the rest of its line
// to the right and nothing wraps. The paragraph starts at x 30 and continues at 15. The rule at y
// 55 lies 25 units below the last line's y of 30, so a third line at 50 would run into it.
// Designated initializers must keep the order in which the members are declared.
MORLIN_PAGE("16.2", Page1);

// clang-format off
const SetLine Page2Runs[] = {
    {490, 70, K, {{RunFont::Body, 0, "Построим тень треугольного отсека."}}},
    {475, 90, K, {{RunFont::Body, 0, "Её излом на оси  "}, WithinBlanks(RunFont::Italic, "X"),
                  WithinBlanks(RunFont::Body, "  найдём через")}},
    {475, 110, K, {{RunFont::Body, 0, "мнимую точку  "}, WithinBlanks(RunFont::Italic, "(B*)"),
                   {RunFont::Index, 1, "1", 10}, {RunFont::Body, 1, ".  Тень точки  "},
                   WithinBlanks(RunFont::Italic, "E")}},
    {475, 130, K, {{RunFont::Body, 0, "на плоскостях проекций мнимая:"}}},
    {475, 150, K, {{RunFont::Body, 0, "луч через  "}, WithinBlanks(RunFont::Italic, "E"),
                   WithinBlanks(RunFont::Body, "  встречает сначала")}},
    {475, 170, K, {{RunFont::Body, 0, "отсек, и тень падает на него."}}},
};
// clang-format on
const PageDescription Page2 = {.height = ShadowPageBody,
                               .colour = K,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .runStyle = ShadowRunFonts,
                               .setLines = Page2Runs};
// Pages 2, 3 and 4 share one column at x 475, with paragraphs starting at 490, and their y ranges
// follow on: 70 to 170 here, 200 to 280, then 300 to 500. One more line here at 190 would stand
// only 10 units above page 3, half the usual step of 20. Parentheses mark an imaginary shadow, as
// in (B*) here and (D*) on page 4.
MORLIN_PAGE("16.2", Page2);

// clang-format off
const SetLine Page3Runs[] = {
    {490, 200, K, {{RunFont::Body, 0, "Луч света,  инцидентный точке  "}, WithinBlanks(RunFont::Italic, "E"),
                   {RunFont::Body, 1, ","}}},
    {475, 220, K, {{RunFont::Body, 0, "заключим во вспомогательную фрон-"}}},
    {475, 240, K, {{RunFont::Body, 0, "тально проецирующую плоскость  "}, WithinBlanks(RunFont::Symbol, "W"),
                   {RunFont::Body, 1, "."}}},
    {475, 260, K, {{RunFont::Body, 0, "Она пересекает отсек по прямой  1 – 2,"}}},
    {475, 280, K, {{RunFont::Body, 0, "на которой лежит тень  "}, WithinBlanks(RunFont::Italic, "E*"),
                   WithinBlanks(RunFont::Body, "  ("), {RunFont::Italic, 1, "E*"}, {RunFont::Index, 1, "1", 10},
                   {RunFont::Body, 1, ",  "}, WithinBlanks(RunFont::Italic, "E*"), {RunFont::Index, 1, "2", 10},
                   {RunFont::Body, 1, ")."}}},
};
// clang-format on
const PageDescription Page3 = {.height = ShadowPageBody,
                               .colour = K,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .runStyle = ShadowRunFonts,
                               .setLines = Page3Runs};
// The Symbol font turns the Latin "W" into Ω, as it turns "S" into Σ and "P" into Π on page 4; in
// the Italic or Body font the plain Latin letter would show. The closing bracket lists the two
// projections of E*, told apart only by their lowered indices 1 and 2, so each index run has to
// stay right behind its letter.
MORLIN_PAGE("16.2", Page3);

// clang-format off
const SetLine Page4Runs[] = {
    {490, 300, K, {{RunFont::Body, 0, "Аналогичным образом, используя вспомо-"}}},
    {475, 320, K, {{RunFont::Body, 0, "гательную плоскость  "}, WithinBlanks(RunFont::Symbol, "S"),
                   {RunFont::Body, 1, ",  найдём тень"}}},
    {475, 340, K, {{RunFont::Body, 0, "точки  "}, WithinBlanks(RunFont::Italic, "D"),
                   WithinBlanks(RunFont::Body, "  на плоскости отсека. Она мни-")}},
    {475, 360, K, {{RunFont::Body, 0, "мая —  "}, WithinBlanks(RunFont::Italic, "(D*)"),
                   {RunFont::Body, 1, ",  так как действительная"}}},
    {475, 380, K, {{RunFont::Body, 0, "тень точки  "}, WithinBlanks(RunFont::Italic, "D"),
                   WithinBlanks(RunFont::Body, "  лежит на  "), WithinBlanks(RunFont::Symbol, "P"),
                   {RunFont::Index, 1, "1", 10}, {RunFont::Body, 1, ".  Действи-"}}},
    {475, 400, K, {{RunFont::Body, 0, "тельная тень отрезка  "}, WithinBlanks(RunFont::Italic, "DE"),
                   WithinBlanks(RunFont::Body, "  на отсеке —")}},
    {475, 420, K, {{RunFont::Body, 0, "отрезок между точками  "}, WithinBlanks(RunFont::Italic, "E*"),
                   WithinBlanks(RunFont::Body, "  и  "), WithinBlanks(RunFont::Italic, "F*"),
                   {RunFont::Body, 1, "."}}},
    {490, 440, K, {{RunFont::Body, 0, "Такой способ построения называют"}}},
    {475, 460, K, {{RunFont::Body, 0, "способом  лучевых  сечений.  Его при-"}}},
    {475, 480, K, {{RunFont::Body, 0, "меняют, когда падающая тень на плос-"}}},
    {475, 500, K, {{RunFont::Body, 0, "костях проекций не нужна."}}},
};
// clang-format on
const PageDescription Page4 = {.height = ShadowPageBody,
                               .colour = K,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .runStyle = ShadowRunFonts,
                               .setLines = Page4Runs};
// Words are hyphenated by hand to fit the narrow column, as in "мни-" and "мая" at y 340 and 360,
// so a change of wording means breaking the following lines again. The second paragraph starts at
// 440, marked by x 490 alone, with no extra space above it. F* first appears here, as the other
// end of the real shadow that starts at the E* of page 3.
MORLIN_PAGE("16.2", Page4);

}  // namespace

// The descriptions sit in an unnamed namespace because other chapter files use the same names,
// such as Page1 and Page1Runs. These functions are their way out of the file, and so carry the
// illustration number in their own names.
void Text16_2Page1() { PrintPage(Page1); }
void Text16_2Page2() { PrintPage(Page2); }
void Text16_2Page3() { PrintPage(Page3); }
void Text16_2Page4() { PrintPage(Page4); }
