// The ten text pages of illustration 15.1, the perspective apparatus.
#include "chapters/ch15/ch15_1.h"

namespace {

// clang-format off
const SetLine Page1Runs[] = {
    {425, 10, BlackText, {{RunFont::Body, 0, "Основными элементами перспективного проеци-"}}},
    {405, 30, BlackText, {{RunFont::Body, 0, "рования являются картинная плоскость П"},
                          {RunFont::Index, 1, "0", -1}, {RunFont::Body, 1, ", на кото-"}}},
    {405, 50, BlackText, {{RunFont::Body, 0, "рой выполняется центральное проецирование из"}}},
    {405, 70, BlackText, {{RunFont::Body, 0, "центра"}, WithinBlanks(RunFont::Letter, " S", -1),
                          WithinBlanks(RunFont::Body, " (точки зрения), и плоскость")}},
    {405, 90, BlackText, {{RunFont::Body, 0, "П"}, {RunFont::Index, 1, "1", 8},
                          WithinBlanks(RunFont::Body, " в роли предметной  плоскости, на которую")}},
    {405, 110, BlackText, {{RunFont::Body, 0, "выполняется ортогональное проецирование."}}},
    {405, 130, BlackText, {{RunFont::Body, 0, "Они перпендикулярны; прямая"}, WithinBlanks(RunFont::Letter, " k ="),
                           WithinBlanks(RunFont::Small, " П"), {RunFont::Index, 1, "0", -1},
                           WithinBlanks(RunFont::Symbol, " З", -5), WithinBlanks(RunFont::Small, " П"),
                           {RunFont::Index, 1, "1", 8}, WithinBlanks(RunFont::Body, " назы-")}},
    {405, 150, BlackText, {{RunFont::Body, 0, "вается основанием картины."}}},
};
// clang-format on
const PageDescription Page1 = {.height = Height12Scaled(20, 20, 20, 19),
                               .colour = BlackText,
                               .lines = {},
                               .shift = Bands12(InPixels(-20), InPixels(-10), InPixels(0), TimesScaleX(2)).Truncated(),
                               .setsTextFontHeight = true,
                               .runStyle = Fonts15(21, 25),
                               .setLines = Page1Runs};
// In these tables a line's first run has 0 as its second value, a run that joins the one before it
// without a gap has 1, and a run that opens with a blank goes through WithinBlanks. The line at y
// 30 thus sets П, its index 0 and the comma as one unbroken group. The З in the line at y 130 is
// in RunFont::Symbol, where that character code is the intersection sign: the line reads k = П0 ∩
// П1. Retyping it as a real ∩, or moving it to the Body font, would break the formula.
MORLIN_PAGE("15.1", Page1);

// clang-format off
const SetLine Page2Runs[] = {
    {425, 170, BlackText, {{RunFont::Body, 0, "Опустив перпендикуляр из"}, WithinBlanks(RunFont::Letter, " S", -1),
                           WithinBlanks(RunFont::Body, " на П"), {RunFont::Index, 1, "0", -1},
                           {RunFont::Body, 1, ", получим так"}}},
    {405, 190, BlackText, {{RunFont::Body, 0, "называемую главную точку картины"},
                           WithinBlanks(RunFont::Letter, " P.")}},
    {405, 210, BlackText, {{RunFont::Body, 0, "Прямая"}, WithinBlanks(RunFont::Letter, " h"),
                           {RunFont::Body, 1, ", проходящая через"}, WithinBlanks(RunFont::Letter, " P"),
                           WithinBlanks(RunFont::Body, " параллель-")}},
    {405, 230, BlackText, {{RunFont::Body, 0, "но прямой"}, WithinBlanks(RunFont::Letter, " k"),
                           {RunFont::Body, 1, ", называется горизонтом."}}},
};
// clang-format on
const PageDescription Page2 = {.height = Height12Scaled(20, 19, 20, 19),
                               .colour = BlackText,
                               .lines = {},
                               .shift = Bands12(InPixels(-20), TimesScaleX(-10), InPixels(0), InPixels(0)).Truncated(),
                               .setsTextFontHeight = true,
                               .runStyle = Fonts15(21, 25),
                               .setLines = Page2Runs};
// The rows go on from Page1, whose last line is at y 150: this page starts at 170 and keeps the
// same left edges, 425 for a paragraph's first line and 405 for the others. The index 0 of П has
// the offset -1 here, as on Page1, while the index 1 of П there has 8, so the two indices are not
// interchangeable entries. The letters P, h and k introduced up to this point are the ones the
// later pages use without explaining them again.
MORLIN_PAGE("15.1", Page2);

// clang-format off
const SetLine Page3Runs[] = {
    {500, 250, BlackText, {{RunFont::Letter, 0, "PP"}, {RunFont::Index, 1, "1", 10},
                           WithinBlanks(RunFont::Body, " – высота точки зрения,")}},
    {500, 270, BlackText, {{RunFont::Letter, 0, "S"}, {RunFont::Index, 1, "1", 10}, {RunFont::Letter, 1, "P"},
                           {RunFont::Index, 1, "1", 10}, WithinBlanks(RunFont::Body, " – главное расстояние.")}},
};
// clang-format on
const PageDescription Page3 = {
    .height = Height12Scaled(20, 20, 20, 19),
    .colour = BlackText,
    .lines = {},
    .shift = Bands12(InPixels(10), TimesScaleX(-10), InPixels(0), TimesScaleX(-25)).Truncated(),
    .setsTextFontHeight = true,
    .runStyle = Fonts15(21, 25),
    .setLines = Page3Runs};
// Each index is a run of its own, since it needs another font and another offset than its letter.
// S1P1 therefore takes four runs, S, 1, P, 1, before the words begin. The two lengths defined here
// are used again: Page9 equates the main distance S1P1 with DP.
MORLIN_PAGE("15.1", Page3);

// clang-format off
const SetLine Page4Runs[] = {
    {560, 290, BlackText, {{RunFont::Body, 0, "Выполнив центральное и орто-"}}},
    {550, 310, BlackText, {{RunFont::Body, 0, "гональное проецирование точки"}}},
    {550, 329, BlackText, {{RunFont::Letter, 0, "A"}, WithinBlanks(RunFont::Body, " пространства на соответ-", 1)}},
    {552, 350, BlackText, {{RunFont::Body, 0, "ствующие плоскости, имеем про-"}}},
    {552, 370, BlackText, {{RunFont::Body, 0, "екции"}, WithinBlanks(RunFont::Letter, " A'", -1),
                           WithinBlanks(RunFont::Body, " и"), WithinBlanks(RunFont::Letter, " A", -1),
                           {RunFont::Index, 1, "1", 10}, {RunFont::Letter, 1, ".", -1}}},
};
// clang-format on
// Five units left of the column's own place, so that its first line ends
// before the margin.
const PageDescription Page4 = {
    .height = Height12Scaled(20, 20, 20, 19),
    .colour = BlackText,
    .lines = {},
    .shift = Bands12(InPixels(-15), TimesScaleX(-15), TimesScaleX(-5), TimesScaleX(-5)).Truncated(),
    .setsTextFontHeight = true,
    .runStyle = Fonts15(21, 25),
    .setLines = Page4Runs};
// A run's fourth value is added to the y of its line. The line with the point A shows it: the
// entry is at y 329, the letter has no offset and the Body run has 1, so the words land at 330, on
// the 20-unit grid of 290, 310, 330, 350, 370, with the letter one unit higher. The other lines
// reach the same result from the other side, with the row's own y and -1 on the letter. Changing
// 329 to 330 without removing the 1 would push the words off the grid.
MORLIN_PAGE("15.1", Page4);

// clang-format off
const SetLine Page5Runs[] = {
    {575, 390, BlackText, {{RunFont::Body, 0, "Заметим, что проекция"}, WithinBlanks(RunFont::Letter, " A'", -1),
                           WithinBlanks(RunFont::Body, " и")}},
    {560, 410, BlackText, {{RunFont::Body, 0, "вторичная проекция"}, WithinBlanks(RunFont::Letter, " A'", -1),
                           {RunFont::Index, 1, "1", 10}, WithinBlanks(RunFont::Body, " нахо-")}},
    {560, 430, BlackText, {{RunFont::Body, 0, "дятся в проекционной связи."}}},
};
// clang-format on
const PageDescription Page5 = {.height = Height12Scaled(20, 20, 20, 19),
                               .colour = BlackText,
                               .lines = {},
                               .shift = Bands12(InPixels(0), InPixels(0), InPixels(0), InPixels(0)).Truncated(),
                               .setsTextFontHeight = true,
                               .runStyle = Fonts15(21, 25),
                               .setLines = Page5Runs};
// The secondary projection is written as A' followed by a separate index 1, while the projection
// on the picture plane is A' alone and the one on the subject plane, on Page4, is A with an index.
// Dropping a mark or an index run therefore names a different point, not just a plainer spelling
// of the same one.
MORLIN_PAGE("15.1", Page5);

// clang-format off
const SetLine Page6Runs[] = {
    {480, 460, BlackText, {{RunFont::Body, 0, "При удалении точки"}, WithinBlanks(RunFont::Letter, " A", -1),
                           WithinBlanks(RunFont::Body, "  на  бесконечность")}},
    {460, 480, BlackText, {{RunFont::Body, 0, "проекция"}, WithinBlanks(RunFont::Letter, " A'", -1),
                           {RunFont::Index, 1, "1", 10}, WithinBlanks(RunFont::Body, " приближается к горизонту"),
                           WithinBlanks(RunFont::Letter, " h"), WithinBlanks(RunFont::Body, " и")}},
    {460, 500, BlackText, {{RunFont::Body, 0, "в пределе оказывается на нём."}}},
};
// clang-format on
const PageDescription Page6 = {.height = Height12Scaled(20, 20, 20, 19),
                               .colour = BlackText,
                               .lines = {},
                               .shift = Bands12(InPixels(-15), InPixels(0), InPixels(0), TimesScaleX(-10)).Truncated(),
                               .setsTextFontHeight = true,
                               .runStyle = Fonts15(21, 25),
                               .setLines = Page6Runs};
// This is the last page of the run that goes down the frame: Page5 ends at y 430 and the text
// resumes at 460, a gap of 30 instead of 20. The left edge also moves back from 560 to 460, which
// makes room for longer lines. The doubled blanks inside some strings widen the line, so
// collapsing them changes where it ends.
MORLIN_PAGE("15.1", Page6);

// A remark, in blue.
// clang-format off
const SetLine Page7Runs[] = {
    {415, 460, BlueText, {{RunFont::Body, 0, "Геометрическая перспектива делится на линейную"}}},
    {410, 480, BlueText, {{RunFont::Body, 0, "(изображение строится на плоскости), панорамную"}}},
    {410, 500, BlueText, {{RunFont::Body, 0, "(на цилиндре  или  конусе)  и купольную  (на  сфере,"}}},
    {410, 520, BlueText, {{RunFont::Body, 0, "эллипсоиде и других поверхностях)."}}},
};
// clang-format on
const PageDescription Page7 = {.height = Height12Scaled(20, 20, 20, 19),
                               .colour = BlueText,
                               .lines = {},
                               .shift = Bands12(InPixels(-22), TimesScaleX(-15), InPixels(0), InPixels(0)).Truncated(),
                               .setsTextFontHeight = true,
                               .colourAfter = BlackText,
                               .runStyle = Fonts15(21, 25),
                               .setLines = Page7Runs};
// The remark uses y 460, 480 and 500 again, the very rows of Page6, and its left edge of 410 lies
// before that page's 460, so the two texts would print over each other if both stood on the frame.
// Blue is given twice, for the page and for each line, and colourAfter names black as the colour
// to go back to. Designated initialisers must follow the order in which the members are declared,
// which is why colourAfter stands before runStyle.
MORLIN_PAGE("15.1", Page7);

// clang-format off
const SetLine Page8Runs[] = {
    {323, 20, BlackText, {{RunFont::Body, 0, "Представим изображения, полученные на предметной и картин-"}}},
    {300, 40, BlackText, {{RunFont::Body, 0, "ной плоскостях, отдельно и так, чтобы их искажения были"}}},
    {300, 60, BlackText, {{RunFont::Body, 0, "наименьшими. По этим двум проекциям (план и перспектива)"}}},
    {300, 80, BlackText, {{RunFont::Body, 0, "однозначно восстанавливается положение точки зрения"},
                          WithinBlanks(RunFont::Letter, " S", -1), WithinBlanks(RunFont::Body, " и точ-")}},
    {300, 100, BlackText, {{RunFont::Body, 0, "ки"}, WithinBlanks(RunFont::Letter, " A", -1),
                           WithinBlanks(RunFont::Body, "  предметного пространства.")}},
};
// clang-format on
const PageDescription Page8 = {
    .height = Height12Scaled(20, 20, 20, 19),
    .colour = BlackText,
    .lines = {},
    .shift = Bands12(InPixels(-35), TimesScaleX(-20), InPixels(0), TimesScaleX(-20)).Truncated(),
    .setsTextFontHeight = true,
    .runStyle = Fonts15(21, 25),
    .setLines = Page8Runs};
// The text moves to the top of the frame, at y 20 to 100 with a left edge of 300, and so covers
// rows that Page1 used from x 405 on. The lines are broken and hyphenated by hand, as in "картин-"
// and "ной": a changed word can mean moving the break through all the lines below it.
MORLIN_PAGE("15.1", Page8);

// clang-format off
const SetLine Page9Runs[] = {
    {40, 370, BlackText, {{RunFont::Body, 0, "Представленная на плоскостях проекций информация"}}},
    {17, 390, BlackText, {{RunFont::Body, 0, "явно избыточна. Можно оставить лишь проекцию на кар-"}}},
    {17, 410, BlackText, {{RunFont::Body, 0, "тинной плоскости, если дополнить изображение так на-"}}},
    {17, 430, BlackText, {{RunFont::Body, 0, "зываемой точкой дальности"},
                          WithinBlanks(RunFont::Letter, " D:  DP = SP = S"), {RunFont::Index, 1, "1", 10},
                          {RunFont::Letter, 1, "P"}, {RunFont::Index, 1, "1", 10},
                          {RunFont::Body, 1, ", распо-"}}},
    {17, 450, BlackText, {{RunFont::Body, 0, "ложив её на линии горизонта"}, WithinBlanks(RunFont::Letter, " h.")}},
};
// clang-format on
const PageDescription Page9 = {.height = Height12Scaled(19, 20, 20, 19),
                               .colour = BlackText,
                               .lines = {},
                               .shift = Bands12(InPixels(0), TimesScaleX(-8), InPixels(0), TimesScaleX(-8)).Truncated(),
                               .setsTextFontHeight = true,
                               .runStyle = Fonts15(20, 25),
                               .setLines = Page9Runs,
                               // Clear of the plan's panel and its thick k.
                               .right = PlanPanelLeft - 4};
// Both sizes are one step smaller than on the neighbouring pages: the first height is 19 instead
// of 20 and the first value of Fonts15 is 20 instead of 21, so change them together. The right
// limit is computed from PlanPanelLeft and therefore follows the panel if that moves. In the
// formula, " D:  DP = SP = S" can be a single run because its letters share a font; it has to
// break off before the first index.
MORLIN_PAGE("15.1", Page9);

// clang-format off
const SetLine Page10Runs[] = {
    {400, 10, BlackText, {{RunFont::Body, 0, "Изображение на картинной плоскости  однозначно"}}},
    {380, 30, BlackText, {{RunFont::Body, 0, "определяет положение точки в пространстве, если"}}},
    {380, 50, BlackText, {{RunFont::Body, 0, "заданы система координат (основание картины,"}}},
    {380, 70, BlackText, {{RunFont::Body, 0, "горизонт, главная точка и точка дальности),"}}},
    {380, 90, BlackText, {{RunFont::Body, 0, "перспектива и вторичная проекция точки."}}},
};
// clang-format on
const PageDescription Page10 = {
    .height = Height12Scaled(20, 20, 20, 19),
    .colour = BlackText,
    .lines = {},
    .shift = Bands12(InPixels(-20), TimesScaleX(-8), InPixels(0), TimesScaleX(-10)).Truncated(),
    .setsTextFontHeight = true,
    .runStyle = Fonts15(21, 25),
    .setLines = Page10Runs};
// These rows, y 10 to 90 from x 380, lie across those of Page8, which run from y 20 to 100 from x
// 300, so this page cannot share the frame with that one. It names the complete set of data for a
// point: the base, the horizon, the main point and the distance point, then the perspective and
// the secondary projection.
MORLIN_PAGE("15.1", Page10);

}  // namespace

// The page functions stand outside the unnamed namespace so that other files can call them, while
// the tables stay private to this one. That is also why text15_10.cpp and text15_11.cpp can have a
// Page1 of their own. Each function here prints one page and adds no drawing.
void Text15_1Page1() { PrintPage(Page1); }
void Text15_1Page2() { PrintPage(Page2); }
void Text15_1Page3() { PrintPage(Page3); }
void Text15_1Page4() { PrintPage(Page4); }
void Text15_1Page5() { PrintPage(Page5); }
void Text15_1Page6() { PrintPage(Page6); }
// It has to come after Page6's text has left the frame, because it prints on the same rows.
void Text15_1Page7() { PrintPage(Page7); }
void Text15_1Page8() { PrintPage(Page8); }
// Its place is at the lower left, y 370 to 450 from x 17, clear of the rows used by Page8 and
// Page10 at the top.
void Text15_1Page9() { PrintPage(Page9); }
void Text15_1Page10() { PrintPage(Page10); }
