// The eight text pages of illustration 15.8, the true length of a segment:
// the problem and its solution, written down the right-hand column as the
// steps go on, and the closing remark.
#include "chapters/ch15/ch15_1.h"

namespace {

// Pages 2 to 8 share this offset, so the steps of the solution stay aligned with one another in
// each band, and a change here moves all seven. Page1 has its own offset, which differs in the
// first two bands (5 pixels and a factor of -5, against 0 and 5) and agrees in the last two.
constexpr Banded Shift = Bands12(InPixels(0), TimesScaleX(5), InPixels(0), TimesScaleX(-10)).Truncated();

// clang-format off
const SetLine Page1Runs[] = {
    {435, 10, BlackText, {{RunFont::Body, 0, "Задача:", 0, BlueText},
                          WithinBlanks(RunFont::Body, "  Определить величину отрезка"),
                          WithinBlanks(RunFont::Letter, " AB"), WithinBlanks(RunFont::Body, " пря-")}},
    {455, 30, BlackText, {{RunFont::Body, 0, "мой"}, WithinBlanks(RunFont::Letter, " a (A', A'"),
                          {RunFont::Index, 1, "1", 10}, {RunFont::Letter, 1, "; F')"},
                          {RunFont::Body, 1, ", точка"}, WithinBlanks(RunFont::Letter, " B", 1),
                          WithinBlanks(RunFont::Body, " которого")}},
    {455, 50, BlackText, {{RunFont::Body, 0, "задана перспективной проекцией. Определить"}}},
    {455, 70, BlackText, {{RunFont::Body, 0, "также угол наклона прямой"}, WithinBlanks(RunFont::Letter, " a"),
                          WithinBlanks(RunFont::Body, " к")}},
    {455, 90, BlackText, {{RunFont::Body, 0, "предметной плоскости и отложить вдоль"}}},
    {455, 110, BlackText, {{RunFont::Body, 0, "прямой"}, WithinBlanks(RunFont::Letter, " a"),
                           WithinBlanks(RunFont::Body, " отрезок"), WithinBlanks(RunFont::Letter, " AC"),
                           WithinBlanks(RunFont::Body, " длиной"), WithinBlanks(RunFont::Letter, " n.")}},
    {455, 130, BlackText, {{RunFont::Body, 0, "Главное расстояние известно."}}},
};
// clang-format on
const PageDescription Page1 = {
    .height = Height12Scaled(19, 19, 20, 19),
    .colour = BlackText,
    .lines = {},
    .shift = Bands12(InPixels(5), TimesScaleX(-5), InPixels(0), TimesScaleX(-10)).Truncated(),
    .setsTextFontHeight = true,
    .runStyle = Fonts15(19, 20),
    .setLines = Page1Runs};
// Pages 1 to 7 divide one column between them, so that each step can stand under the earlier ones.
// Page1 takes y 10 to 130, and the next pages start at 157, 245, 293, 363, 450 and 480. Rows are
// 20 units apart and the gaps between pages 27 to 30. One more row in Page2 would fall at 237,
// only 8 units above the first row of Page3, so adding a row means moving the later pages down.
MORLIN_PAGE("15.8", Page1);

// clang-format off
const SetLine Page2Runs[] = {
    {435, 157, BlackText, {{RunFont::Body, 0, "Решение:", 0, BlueText},
                           WithinBlanks(RunFont::Body, "  Найдём вторичную проекцию отрезка")}},
    {440, 177, BlackText, {{RunFont::Letter, 0, "AB"},
                           {RunFont::Body, 1, ",  для чего на линии горизонта отметим бес-"}}},
    {440, 197, BlackText, {{RunFont::Body, 0, "конечно удалённую точку прямой"},
                           WithinBlanks(RunFont::Letter, " a"), {RunFont::Body, 1, ":"}}},
    {500, 217, BlackText, {{RunFont::Letter, 0, "L' => L'"}, {RunFont::Index, 1, "1", 9},
                           WithinBlanks(RunFont::Letter, "  => a'"), {RunFont::Index, 1, "1", 10},
                           WithinBlanks(RunFont::Letter, "  => B'"), {RunFont::Index, 1, "1", 9}}},
};
// clang-format on
const PageDescription Page2 = {.height = Height12Scaled(19, 19, 20, 19),
                               .colour = BlackText,
                               .lines = {},
                               .shift = Shift,
                               .setsTextFontHeight = true,
                               .runStyle = Fonts15(19, 20),
                               .setLines = Page2Runs};
// The last point found here, B' with index 1, is used again in Page4. The formula is one entry at
// x 500, the indent that Pages 3, 4, 5 and 7 also use for theirs. Its indices are separate runs,
// lowered by 9 after L' and B' and by 10 after a'; the drop is chosen run by run and does not
// follow from the letter. The double blanks before the arrows are part of the strings and make the
// spacing.
MORLIN_PAGE("15.8", Page2);

// clang-format off
const SetLine Page3Runs[] = {
    {460, 245, BlackText, {{RunFont::Body, 0, "Найдём точку измерения прямой"},
                           WithinBlanks(RunFont::Letter, " a'"), {RunFont::Index, 1, "1", 10},
                           {RunFont::Body, 1, ":"}}},
    {500, 265, BlackText, {{RunFont::Letter, 0, "L'"}, {RunFont::Index, 1, "1", 9},
                           WithinBlanks(RunFont::Letter, "  => L"), {RunFont::Index, 1, "1", 9},
                           WithinBlanks(RunFont::Letter, "  => R =|L"), {RunFont::Index, 1, "1", 9},
                           {RunFont::Letter, 1, "S"}, {RunFont::Index, 1, "1", 9},
                           {RunFont::Letter, 1, "| => N"}, {RunFont::Index, 1, "1", 9},
                           WithinBlanks(RunFont::Letter, "  => N")}},
};
// clang-format on
const PageDescription Page3 = {.height = Height12Scaled(19, 19, 20, 19),
                               .colour = BlackText,
                               .lines = {},
                               .shift = Shift,
                               .setsTextFontHeight = true,
                               .runStyle = Fonts15(19, 20),
                               .setLines = Page3Runs};
// The result of this page is N, which Pages 4, 5 and 7 draw their lines through, so it has to come
// before them. The radius R equals |L1S1|; set off from L1 it gives N1, and N follows from that,
// the same construction as on the third page of 15.7.
MORLIN_PAGE("15.8", Page3);

// clang-format off
const SetLine Page4Runs[] = {
    {462, 293, BlackText, {{RunFont::Body, 0, "Найдём  натуральную  величину  вторичной"}}},
    {440, 313, BlackText, {{RunFont::Body, 0, "проекции  отрезка"}, WithinBlanks(RunFont::Letter, " AB"),
                           {RunFont::Body, 1, ":"}}},
    {500, 333, BlackText, {{RunFont::Letter, 0, "NA'"}, {RunFont::Index, 1, "1", 10},
                           WithinBlanks(RunFont::Symbol, " З"), WithinBlanks(RunFont::Letter, " k ="),
                           WithinBlanks(RunFont::Body, " 1"), {RunFont::Letter, 1, ", NB'"},
                           {RunFont::Index, 1, "1", 10}, WithinBlanks(RunFont::Symbol, " З"),
                           WithinBlanks(RunFont::Letter, " k ="), WithinBlanks(RunFont::Body, " 2 => 1 – 2")}},
};
// clang-format on
const PageDescription Page4 = {.height = Height12Scaled(19, 19, 20, 19),
                               .colour = BlackText,
                               .lines = {},
                               .shift = Shift,
                               .setsTextFontHeight = true,
                               .runStyle = Fonts15(19, 15),
                               .setLines = Page4Runs};
// The lines from N through the secondary projections of A and B meet k in the points 1 and 2, and
// Page6 relies on both lying on k. The sign before k is a Cyrillic letter in the source, which the
// Symbol font replaces with another character; in a Letter run the letter itself would be printed.
MORLIN_PAGE("15.8", Page4);

// clang-format off
const SetLine Page5Runs[] = {
    {462, 363, BlackText, {{RunFont::Body, 0, "Найдём натуральную величину отрезка"},
                           WithinBlanks(RunFont::Letter, " AB"), {RunFont::Body, 1, ":"}}},
    {500, 383, BlackText, {{RunFont::Letter, 0, "NA' =>"}, WithinBlanks(RunFont::Body, " 3"),
                           {RunFont::Letter, 1, ", NB' =>"}, WithinBlanks(RunFont::Body, " 4  => |3 – 4|"),
                           WithinBlanks(RunFont::Letter, " = |AB|")}},
    {440, 403, BlackText, {{RunFont::Body, 0, "(отрезки  1 – 3 и 2 – 4  равны высоте точек"},
                           WithinBlanks(RunFont::Letter, " A"), WithinBlanks(RunFont::Body, " и"),
                           WithinBlanks(RunFont::Letter, " B")}},
    {440, 423, BlackText, {{RunFont::Body, 0, "над предметной плоскостью)."}}},
};
// clang-format on
const PageDescription Page5 = {.height = Height12Scaled(19, 19, 20, 19),
                               .colour = BlackText,
                               .lines = {},
                               .shift = Shift,
                               .setsTextFontHeight = true,
                               .runStyle = Fonts15(19, 20),
                               .setLines = Page5Runs};
// The points 3 and 4 get the heights of A and B over 1 and 2, so 3 – 4 is the true length. For
// example, with 1 – 2 equal to 3 and heights of 2 and 6, the difference in height is 4 and |3 – 4|
// is 5. Pages 6 and 7 both work on this line.
MORLIN_PAGE("15.8", Page5);

// clang-format off
const SetLine Page6Runs[] = {
    {460, 450, BlackText, {{RunFont::Body, 0, "Найдём"}, WithinBlanks(RunFont::Symbol, " Р (", -1),
                           {RunFont::Letter, 1, "a"}, {RunFont::Body, 1, ", П"}, {RunFont::Index, 1, "1", 10},
                           {RunFont::Body, 1, ") ="}, WithinBlanks(RunFont::Symbol, " Р (", -1),
                           {RunFont::Body, 1, "3 – 4, 1 – 2) ="}, WithinBlanks(RunFont::Symbol, " Р (", -1),
                           {RunFont::Body, 1, "3 – 4,"}, WithinBlanks(RunFont::Letter, " k"),
                           {RunFont::Body, 1, ")"}}},
};
// clang-format on
const PageDescription Page6 = {.height = Height12Scaled(19, 19, 20, 19),
                               .colour = BlackText,
                               .lines = {},
                               .shift = Shift,
                               .setsTextFontHeight = true,
                               .runStyle = Fonts15(19, 20),
                               .setLines = Page6Runs};
// The angle is carried over in two steps, from the line a and the plane to 3 – 4 and 1 – 2, then
// to 3 – 4 and k, which holds because 1 – 2 lies on k. The single row takes twelve runs, as the
// font changes so often. Each opening bracket belongs to the Symbol run before it, the closing
// ones to Body runs.
MORLIN_PAGE("15.8", Page6);

// clang-format off
const SetLine Page7Runs[] = {
    {462, 480, BlackText, {{RunFont::Body, 0, "Отложим по прямой 3 – 4 отрезок 3 – 5 длиной"}}},
    {441, 500, BlackText, {{RunFont::Letter, 0, "n"},
                           WithinBlanks(RunFont::Body, " и воспользуемся точкой измерения"),
                           WithinBlanks(RunFont::Letter, " N:")}},
    {500, 520, BlackText, {{RunFont::Letter, 0, "C' = A'B'"}, WithinBlanks(RunFont::Symbol, " З", -1),
                           WithinBlanks(RunFont::Body, " 5 –"), WithinBlanks(RunFont::Letter, " N")}},
};
// clang-format on
const PageDescription Page7 = {.height = Height12Scaled(19, 19, 20, 19),
                               .colour = BlackText,
                               .lines = {},
                               .shift = Shift,
                               .setsTextFontHeight = true,
                               .runStyle = Fonts15(19, 20),
                               .setLines = Page7Runs};
MORLIN_PAGE("15.8", Page7);

// The closing remark, in dark red, at the top left of the drawing.
// clang-format off
const SetLine Page8Runs[] = {
    {40, 10, CrimsonText, {{RunFont::Body, 0, "Точка  измерения  перспективы"}}},
    {20, 30, CrimsonText, {{RunFont::Body, 0, "наклонной прямой и её вторичной"}}},
    {20, 50, CrimsonText, {{RunFont::Body, 0, "проекции общая."}}},
};
// clang-format on
const PageDescription Page8 = {.height = Height12Scaled(19, 19, 20, 19),
                               .colour = CrimsonText,
                               .lines = {},
                               .shift = Shift,
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText,
                               .runStyle = Fonts15(19, 20),
                               .setLines = Page8Runs};
MORLIN_PAGE("15.8", Page8);

}  // namespace

// Draws the rule under the problem together with the problem itself, so the place for the solution
// is marked off before Page2 is printed below it.
void Text15_8Page1() {
    // The rule is drawn before PrintPage and cannot depend on its result, so hidden text is tested
    // for here; otherwise the rule would be left standing alone.
    if (TextHidden) return;
    // This view gets no page offset, so the rule keeps its design coordinates even in the bands
    // where the text moves.
    const View page(DesignUnits);
    // At y 152 the rule lies 22 units below the last row of Page1 and 5 above the first row of
    // Page2. The pen is passed with the call, so none is selected beforehand.
    page.Line(ThinPen(DarkBlue), Pt{435, 152}, Pt{800, 152});
    PrintPage(Page1);
}
// Pages 2 to 7 only print their text, so the result of PrintPage is not used.
void Text15_8Page2() { PrintPage(Page2); }
void Text15_8Page3() { PrintPage(Page3); }
void Text15_8Page4() { PrintPage(Page4); }
void Text15_8Page5() { PrintPage(Page5); }
void Text15_8Page6() { PrintPage(Page6); }
void Text15_8Page7() { PrintPage(Page7); }
// The one page of this illustration that is not printed in black, so the text colour is put back
// at the end.
void Text15_8Page8() {
    // A false result leaves before the text colour is touched.
    if (!PrintPage(Page8)) return;
    // Makes black the current text colour again, so that crimson does not carry over into text
    // drawn later.
    SelectTextColour(BlackText);
}
