// The eight text pages of illustration 15.2, the perspective of a line.
#include "chapters/ch15/ch15_1.h"

namespace {

// clang-format off
const SetLine Page1Runs[] = {
    {415, 20, BlackText, {{RunFont::Body, 0, "Проецирующие лучи, проходящие через точку"},
                          WithinBlanks(RunFont::Letter, " S", -1), WithinBlanks(RunFont::Body, " и")}},
    {390, 40, BlackText, {{RunFont::Body, 0, "прямую"}, WithinBlanks(RunFont::Letter, " AB,", -1),
                          WithinBlanks(RunFont::Body, " образуют лучевую плоскость"),
                          {RunFont::Body, 1, ",  которая"}}},
    {390, 60, BlackText, {{RunFont::Body, 0, "пересекает картину по прямой"},
                          WithinBlanks(RunFont::Letter, " A'B'", -1), WithinBlanks(RunFont::Body, " — перспек-")}},
    {390, 80, BlackText, {{RunFont::Body, 0, "тиве прямой"}, WithinBlanks(RunFont::Letter, " AB.", -1),
                          WithinBlanks(RunFont::Body, " Перспектива")}},
    {390, 99, BlackText, {{RunFont::Letter, 0, "A'B'"}, WithinBlanks(RunFont::Body, " прямой", 1),
                          WithinBlanks(RunFont::Letter, " AB"),
                          WithinBlanks(RunFont::Body, " обратима, если её дополнить", 1)}},
    {390, 120, BlackText, {{RunFont::Body, 0, "вторичной проекцией"}, WithinBlanks(RunFont::Letter, " A'", -1),
                           {RunFont::Index, 1, "1", 10}, {RunFont::Letter, 1, "B'", -1},
                           {RunFont::Index, 1, "1", 10}, {RunFont::Body, 1, ", главной точкой и"}}},
    {390, 140, BlackText, {{RunFont::Body, 0, "точкой дальности"},
                           WithinBlanks(RunFont::Letter, " (DP = SP).", -1)}},
};
// clang-format on
const PageDescription Page1 = {
    .height = Height12Scaled(20, 19, 20, 19),
    .colour = BlackText,
    .lines = {},
    .shift = Bands12(InPixels(-25), TimesScaleX(-5), InPixels(0), TimesScaleX(-20)).Truncated(),
    .setsTextFontHeight = true,
    .runStyle = Fonts15(21, 25),
    .setLines = Page1Runs};
// A name with subscripts takes a run for each change of font: the secondary projection at y 120 is
// Letter, Index, Letter, Index, then Body for the rest of the row. The first band's shift is in
// pixels, while the second and fourth follow the horizontal scale: at a scale of 1.5, -5 comes to
// -7.5 and -20 to -30 before Truncated() is applied. The height begins with 20 here and with 19 on
// the other seven pages.
MORLIN_PAGE("15.2", Page1);

// clang-format off
const SetLine Page2Runs[] = {
    {415, 160, BlackText, {{RunFont::Body, 0, "Характерные точки прямой:"}, WithinBlanks(RunFont::NameItalic, " L"),
                           WithinBlanks(RunFont::Body, " ("), {RunFont::NameItalic, 1, "L', L'"},
                           {RunFont::Index, 1, "1", 10}, {RunFont::Body, 1, ") – несоб-"}}},
    {390, 180, BlackText, {{RunFont::Body, 0, "ственная точка прямой (её вторичная проекция"}}},
    {390, 200, BlackText, {{RunFont::Body, 0, "лежит на горизонте);"}, WithinBlanks(RunFont::NameItalic, " N"),
                           WithinBlanks(RunFont::Body, " ("), {RunFont::NameItalic, 1, "N', N'"},
                           {RunFont::Index, 1, "1", 10}, {RunFont::Body, 1, ") – начало"}}},
    {390, 220, BlackText, {{RunFont::Body, 0, "прямой (точка её встречи с картиной)."}}},
};
// clang-format on
const PageDescription Page2 = {
    .height = Height12Scaled(19, 19, 20, 19),
    .colour = BlackText,
    .lines = {},
    .shift = Bands12(InPixels(5), TimesScaleX(-10), InPixels(0), TimesScaleX(-20)).Truncated(),
    .setsTextFontHeight = true,
    .runStyle = Fonts15(21, 25),
    .setLines = Page2Runs};
// Goes on below page 1: that page ends at y 140 and this one starts at y 160, with the same
// margins, 390 and 415. A row added at the end of page 1 would land on the first row here unless
// this page moved down too. The shifts differ in the first band (-25 against 5 pixels) and in the
// second (-5 against -10, scaled), so the margins of the two pages line up only in the third and
// fourth bands.
MORLIN_PAGE("15.2", Page2);

// The two kinds of line by the place of L': written out on page 3 below
// scene 1, and again (with the words of page 4) beside scene 2.
// clang-format off
const SetLine Page3Runs[] = {
    {50, 435, BlackText, {{RunFont::Body, 0, "Если перспектива несобственной точка прямой,"}}},
    {20, 454, BlackText, {{RunFont::NameItalic, 0, "L',"}, WithinBlanks(RunFont::Body, " лежит выше горизонта"),
                          WithinBlanks(RunFont::NameItalic, " h"), {RunFont::Body, 1, ", то прямую называют"}}},
    {20, 473, BlackText, {{RunFont::Body, 0, "восходящей."}}},
    {50, 492, BlackText, {{RunFont::Body, 0, "Если перспектива несобственной точка прямой,"}}},
    {20, 511, BlackText, {{RunFont::NameItalic, 0, "L',"}, WithinBlanks(RunFont::Body, " лежит ниже горизонта"),
                          WithinBlanks(RunFont::NameItalic, " h"), {RunFont::Body, 1, ", то прямую называют"}}},
    {20, 530, BlackText, {{RunFont::Body, 0, "нисходящей."}}},
};
// clang-format on
const PageDescription Page3 = {.height = Height12Scaled(19, 19, 20, 19),
                               .colour = BlackText,
                               .lines = {},
                               .shift = Bands12(InPixels(0), TimesScaleX(8), InPixels(0), InPixels(0)).Truncated(),
                               .setsTextFontHeight = true,
                               .runStyle = Fonts15(21, 25),
                               .setLines = Page3Runs};
// The rows are 19 apart here, not 20 as on the pages that follow: 435 plus five steps of 19 gives
// the last row, 530. The name and the comma after it share one italic run in "L',", but the comma
// after h opens the next Body run and stays upright. The fourth band's shift is zero, so giving it
// in pixels or scaled makes no difference.
MORLIN_PAGE("15.2", Page3);

// clang-format off
const SetLine Page4Runs[] = {
    {415, 20, BlackText, {{RunFont::Body, 0, "Если перспектива несобственной точки прямой,"}}},
    {385, 40, BlackText, {{RunFont::NameItalic, 0, "L',"}, WithinBlanks(RunFont::Body, " лежит выше горизонта"),
                          WithinBlanks(RunFont::NameItalic, " h"), {RunFont::Body, 1, ", то прямую называют"}}},
    {385, 60, BlackText, {{RunFont::Body, 0, "восходящей."}}},
    {415, 80, BlackText, {{RunFont::Body, 0, "Если перспектива несобственной точка прямой,"}}},
    {385, 100, BlackText, {{RunFont::NameItalic, 0, "L',"}, WithinBlanks(RunFont::Body, " лежит ниже горизонта"),
                           WithinBlanks(RunFont::NameItalic, " h"), {RunFont::Body, 1, ", то прямую называют"}}},
    {385, 120, BlackText, {{RunFont::Body, 0, "нисходящей."}}},
    {415, 140, BlackText, {{RunFont::Body, 0, "Точка"}, WithinBlanks(RunFont::NameItalic, " M'"),
                           {RunFont::Body, 1, ", в которой вторичная проекция"}}},
    {385, 160, BlackText, {{RunFont::Body, 0, "прямой пересекает перспективу, отвечает точке"}}},
    {385, 180, BlackText, {{RunFont::Body, 0, "встречи прямой с предметной плоскостью"},
                           WithinBlanks(RunFont::Body, " П"), {RunFont::Index, 1, "1", 10},
                           {RunFont::Body, 1, "."}}},
};
// clang-format on
const PageDescription Page4 = {.height = Height12Scaled(19, 19, 20, 19),
                               .colour = BlackText,
                               .lines = {},
                               .shift = Bands12(InPixels(10), TimesScaleX(8), InPixels(0), TimesScaleX(5)).Truncated(),
                               .setsTextFontHeight = true,
                               .runStyle = Fonts15(21, 25),
                               .setLines = Page4Runs};
// The first six rows say what page 3 says, set 365 further right (20 becomes 385, 50 becomes 415)
// and starting at y 20 with steps of 20. The words are held twice, so a change of wording belongs
// in both arrays. The rows from y 140 on are found only here. The sign of the object plane stays
// in Body and only its subscript goes to Index.
MORLIN_PAGE("15.2", Page4);

// clang-format off
const SetLine Page5Runs[] = {
    {415, 200, BlackText, {{RunFont::Body, 0, "Если перспектива несобственной точки прямой,"}}},
    {385, 220, BlackText, {{RunFont::NameItalic, 0, "L',"}, WithinBlanks(RunFont::Body, " лежит на горизонте"),
                           WithinBlanks(RunFont::NameItalic, " h"), {RunFont::Body, 1, ", то прямая"},
                           WithinBlanks(RunFont::NameItalic, " AB"), WithinBlanks(RunFont::Body, " горизон-")}},
    {385, 240, BlackText, {{RunFont::Body, 0, "тальна (параллельна плоскости П"}, {RunFont::Index, 1, "1", 10},
                           {RunFont::Body, 1, ")."}}},
};
// clang-format on
const PageDescription Page5 = {.height = Height12Scaled(19, 19, 20, 19),
                               .colour = BlackText,
                               .lines = {},
                               .shift = Bands12(InPixels(5), TimesScaleX(5), InPixels(0), TimesScaleX(5)).Truncated(),
                               .setsTextFontHeight = true,
                               .runStyle = Fonts15(21, 25),
                               .setLines = Page5Runs};
// The third case for the place of L', on the horizon itself, follows page 4's last row, y 180, at
// y 200. Its shift is smaller than page 4's in the first two bands (5 against 10 pixels, then 5
// against 8 scaled), so in the first band this block lies 5 pixels to the left of the one above
// it. In the other two bands the margins agree.
MORLIN_PAGE("15.2", Page5);

// clang-format off
const SetLine Page6Runs[] = {
    {415, 260, BlackText, {{RunFont::Body, 0, "Если прямая перпендикулярна плоскости картины,"}}},
    {385, 280, BlackText, {{RunFont::Body, 0, "то она параллельна плоскости П"}, {RunFont::Index, 1, "1", 10},
                           {RunFont::Body, 1, ";"}}},
    {385, 300, BlackText, {{RunFont::Body, 0, "перспектива её несобственной точки лежит на"}}},
    {385, 320, BlackText, {{RunFont::Body, 0, "горизонте и совпадает с главной точкой"}}},
    {385, 340, BlackText, {{RunFont::Body, 0, "картины"}, WithinBlanks(RunFont::NameItalic, " P.")}},
};
// clang-format on
const PageDescription Page6 = {.height = Height12Scaled(19, 19, 20, 19),
                               .colour = BlackText,
                               .lines = {},
                               .shift = Bands12(InPixels(5), TimesScaleX(5), InPixels(0), TimesScaleX(5)).Truncated(),
                               .setsTextFontHeight = true,
                               .runStyle = Fonts15(21, 25),
                               .setLines = Page6Runs};
// Takes over at y 260 after page 5's last row at 240, with the same shift, so the two blocks share
// a margin in every band. Pages 4, 5 and 6 together make one column of 9 + 3 + 5 = 17 rows, from y
// 20 to 340 in steps of 20. A row put into page 4 therefore means moving pages 5 and 6 down by 20.
MORLIN_PAGE("15.2", Page6);

// clang-format off
const SetLine Page7Runs[] = {
    {455, 20, BlackText, {{RunFont::Body, 0, "Если отрезок параллелен плоскости картины,"}}},
    {425, 40, BlackText, {{RunFont::Body, 0, "то его вторичная проекция параллельна осно-"}}},
    {425, 60, BlackText, {{RunFont::Body, 0, "ванию картины"}, WithinBlanks(RunFont::NameItalic, " k"),
                          WithinBlanks(RunFont::Body, " и линии горизонта"), WithinBlanks(RunFont::NameItalic, " h.")}},
    {455, 80, BlackText, {{RunFont::Body, 0, "Если же отрезок перпендикулярен предметной"}}},
    {425, 100, BlackText, {{RunFont::Body, 0, "плоскости, его вторичная проекция – точка."}}},
};
// clang-format on
const PageDescription Page7 = {.height = Height12Scaled(19, 19, 20, 19),
                               .colour = BlackText,
                               .lines = {},
                               .shift = Bands12(InPixels(5), TimesScaleX(5), InPixels(0), TimesScaleX(5)).Truncated(),
                               .setsTextFontHeight = true,
                               .runStyle = Fonts15(21, 25),
                               .setLines = Page7Runs};
// A new column: y starts again at 20 and the margins move 40 to the right, from 385 and 415 to 425
// and 455, keeping the paragraph indent of 30. The full stop after h lies inside the italic run,
// as it does after P on page 6, so no separate Body run is needed to close the sentence.
MORLIN_PAGE("15.2", Page7);

// clang-format off
const SetLine Page8Runs[] = {
    {455, 120, BlackText, {{RunFont::Body, 0, "Заметим,  что если  отрезок  параллелен  кар-"}}},
    {424, 140, BlackText, {{RunFont::Body, 0, "тине, то при центральном проецировании"}}},
    {425, 160, BlackText, {{RunFont::Body, 0, "отношение его частей сохраняется, что видно"}}},
    {425, 180, BlackText, {{RunFont::Body, 0, "из подобия треугольников на рисунке."}}},
};
// clang-format on
const PageDescription Page8 = {.height = Height12Scaled(19, 19, 20, 19),
                               .colour = BlackText,
                               .lines = {},
                               .shift = Bands12(InPixels(5), TimesScaleX(5), InPixels(0), TimesScaleX(5)).Truncated(),
                               .setsTextFontHeight = true,
                               .runStyle = Fonts15(21, 25),
                               .setLines = Page8Runs};
// Continues page 7's column, from y 100 to y 120, with the same shift. The rows hold no names or
// subscripts, yet they go through setLines and not lines, which gives them the same run style and
// text font height as page 7 above them.
MORLIN_PAGE("15.2", Page8);

}  // namespace

// The eight pages are written out member by member and go to PrintPage; the pages that 15.18 and
// 15.19 build with LaterPage15 go to PrintShiftedPage. The call goes with the way the page is
// built.
void Text15_2Page1() { PrintPage(Page1); }
void Text15_2Page2() { PrintPage(Page2); }
// Page 3 shares no row height with the other pages: its rows lie between y 435 and 530, and none
// of the others goes below 340.
void Text15_2Page3() { PrintPage(Page3); }
// Pages 4 to 6 can stand on the screen together, since each starts 20 below the last row of the
// one before. Page 4 uses the same heights and nearly the same margin as page 1, so it needs that
// text gone first.
void Text15_2Page4() { PrintPage(Page4); }
void Text15_2Page5() { PrintPage(Page5); }
void Text15_2Page6() { PrintPage(Page6); }
// The rows here start at x 425, inside the width of the rows that pages 4 to 6 start at 385, and
// at the same heights. That column has to be off the screen before this page is printed; page 8
// then adds to this one.
void Text15_2Page7() { PrintPage(Page7); }
void Text15_2Page8() { PrintPage(Page8); }
