// The three text pages of illustration 15.7, the measuring point of a line:
// the problem, its solution in plan and its solution in the perspective.
#include "chapters/ch15/ch15_1.h"

namespace {

// clang-format off
const SetLine Page1Runs[] = {
    {31, 10, BlackText, {{RunFont::Body, 0, "Задача:", 0, BlueText}, WithinBlanks(RunFont::Body, "  Прямая"),
                         WithinBlanks(RunFont::Letter, " a"),
                         WithinBlanks(RunFont::Body, " лежит  в  предметной  плоскости и")}},
    {40, 30, BlackText, {{RunFont::Body, 0, "наклонена к картинной плоскости под углом"},
                         WithinBlanks(RunFont::Symbol, " a.", -1)}},
    {60, 50, BlackText, {{RunFont::Body, 0, "Требуется отложить вдоль прямой"}, WithinBlanks(RunFont::Letter, " a"),
                         WithinBlanks(RunFont::Body, " от основания")}},
    {40, 70, BlackText, {{RunFont::Body, 0, "картины отрезок длиной"}, WithinBlanks(RunFont::Letter, " n"),
                         {RunFont::Body, 1, ", а от точки"}, WithinBlanks(RunFont::Letter, " B"),
                         WithinBlanks(RunFont::Body, " –")}},
    {40, 90, BlackText, {{RunFont::Body, 0, "отрезок"}, WithinBlanks(RunFont::Letter, " m"),
                         {RunFont::Body, 1, "; главное расстояние и"}, WithinBlanks(RunFont::Letter, " P"),
                         WithinBlanks(RunFont::Body, " известны.")}},
};
// clang-format on
const PageDescription Page1 = {
    .height = Height12Scaled(19, 20, 20, 19),
    .colour = BlackText,
    .lines = {},
    .shift = Bands12(InPixels(-10), TimesScaleX(-12), InPixels(0), TimesScaleX(-20)).Truncated(),
    .setsTextFontHeight = true,
    .runStyle = Fonts15(20, 20),
    .setLines = Page1Runs};
// Page1 takes its text from Page1Runs through .setLines, and .lines stays empty. The first run of
// an entry has 0 as its second value, the later braced runs have 1. The last number of a run
// shifts it vertically: -1 lifts the Symbol run slightly, a positive value would lower it. The
// letter in a Symbol run is a character of that face, where a prints as alpha; as a Letter run it
// would read as the line a instead of the angle.
MORLIN_PAGE("15.7", Page1);

// clang-format off
const SetLine Page2Runs[] = {
    {448, 10, BlackText, {{RunFont::Body, 0, "Решение:", 0, BlueText}, WithinBlanks(RunFont::Body, "  Прямая"),
                          WithinBlanks(RunFont::Letter, " a"),
                          WithinBlanks(RunFont::Body, " совпадает с предметным")}},
    {455, 30, BlackText, {{RunFont::Body, 0, "следом проецирующей плоскости"},
                          WithinBlanks(RunFont::Symbol, " S", -1), {RunFont::Body, 1, ", а  перс-"}}},
    {455, 50, BlackText, {{RunFont::Body, 0, "пектива прямой совпадает с картинным"}}},
    {455, 70, BlackText, {{RunFont::Body, 0, "следом"}, WithinBlanks(RunFont::Symbol, " S", -1),
                          WithinBlanks(RunFont::Body, " и со своей вторичной проекцией.")}},
    {455, 90, BlackText, {{RunFont::Body, 0, "Задачу решаем на плане:"}}},
    {448, 110, BlueText, {{RunFont::Body, 0, "1)"}}},
    {470, 110, BlackText, {{RunFont::Body, 0, "от точки"}, WithinBlanks(RunFont::Letter, " A"),
                           WithinBlanks(RunFont::Body, " вдоль основания картины")}},
    {470, 130, BlackText, {{RunFont::Body, 0, "отложим отрезок длиной"}, WithinBlanks(RunFont::Letter, " n"),
                           WithinBlanks(RunFont::Body, " и такой же")}},
    {470, 150, BlackText, {{RunFont::Body, 0, "отрезок вдоль прямой"}, WithinBlanks(RunFont::Letter, " a"),
                           {RunFont::Body, 1, "; получим направ-"}}},
    {470, 170, BlackText, {{RunFont::Body, 0, "ление 1 – 2, по которому строим заданные"}}},
    {470, 190, BlackText, {{RunFont::Body, 0, "отрезки вдоль прямой;"}}},
    {448, 210, BlueText, {{RunFont::Body, 0, "2)"}}},
    {470, 210, BlackText, {{RunFont::Body, 0, "найдём основание точки схода таких"}}},
    {470, 230, BlackText, {{RunFont::Body, 0, "параллельных прямых (точку"}, WithinBlanks(RunFont::Letter, " N"),
                           {RunFont::Index, 1, "1", 10}, {RunFont::Body, 1, ")."}}},
};
// clang-format on
const PageDescription Page2 = {.height = Height12Scaled(19, 20, 20, 19),
                               .colour = BlackText,
                               .lines = {},
                               .shift = Bands12(InPixels(10), TimesScaleX(-7), InPixels(0), InPixels(0)).Truncated(),
                               .setsTextFontHeight = true,
                               .runStyle = Fonts15(19, 21),
                               .setLines = Page2Runs};
// Fourteen entries fill twelve rows, from y 10 to 230 in steps of 20. The step numbers 1) and 2)
// are entries of their own at x 448, on the same y as the text that starts at 470, so each number
// hangs in the margin in blue and the rows under it line up at 470. Line breaks are made by hand,
// even inside words: a longer text in one entry does not flow into the next, so both have to be
// divided again.
MORLIN_PAGE("15.7", Page2);
// The separator between the problem and its solution.
constexpr Banded SeparatorShift = Bands12(InPixels(-5), TimesScaleX(-5), InPixels(0), InPixels(0)).Truncated();

// clang-format off
const SetLine Page3Runs[] = {
    {455, 10, BlackText, {{RunFont::Body, 0, "Решение:", 0, BlueText},
                          WithinBlanks(RunFont::Body, "  Перейдём к перспективе.")}},
    {455, 30, BlackText, {{RunFont::Body, 0, "Отложив от точки"}, WithinBlanks(RunFont::Letter, " L"),
                          {RunFont::Index, 1, "1", 9}, WithinBlanks(RunFont::Body, " вдоль основания картины")}},
    {455, 50, BlackText, {{RunFont::Body, 0, "расстояние"}, WithinBlanks(RunFont::Letter, " |L"),
                          {RunFont::Index, 1, "1", 9}, {RunFont::Letter, 1, "S"},
                          {RunFont::Index, 1, "1", 9}, {RunFont::Letter, 1, "|"},
                          {RunFont::Body, 1, ", проведём линию связи"}}},
    {455, 70, BlackText, {{RunFont::Body, 0, "и найдём на линии горизонта точку схода"}}},
    {455, 90, BlackText, {{RunFont::Body, 0, "параллельных прямых предметной плоскости,"}}},
    {455, 110, BlackText, {{RunFont::Body, 0, "которые отсекают равные отрезки"}}},
    {455, 130, BlackText, {{RunFont::Body, 0, "на прямой"}, WithinBlanks(RunFont::Letter, " a"),
                           WithinBlanks(RunFont::Body, " и на основании картины"),
                           WithinBlanks(RunFont::Letter, " k.")}},
    {469, 150, BlackText, {{RunFont::Body, 0, "Эту точку называют точкой измерения"}}},
    {455, 170, BlackText, {{RunFont::Body, 0, "прямой"}, WithinBlanks(RunFont::Letter, " a"),
                           WithinBlanks(RunFont::Body, " (и параллельных ей прямых).")}},
    {469, 190, BlackText, {{RunFont::Body, 0, "Если"}, WithinBlanks(RunFont::Letter, " a"),
                           WithinBlanks(RunFont::Symbol, " ^", -1), WithinBlanks(RunFont::Letter, " k"),
                           WithinBlanks(RunFont::Body, " (т. е."), WithinBlanks(RunFont::Letter, " L"),
                           WithinBlanks(RunFont::Body, " совпадает с"), WithinBlanks(RunFont::Letter, " P"),
                           {RunFont::Body, 1, "), то"}}},
    {455, 210, BlackText, {{RunFont::Body, 0, "точка измерения совпадает с точкой дальности."}}},
};
// clang-format on
const PageDescription Page3 = {.height = Height12Scaled(19, 19, 20, 19),
                               .colour = BlackText,
                               .lines = {},
                               .shift = Bands12(InPixels(0), TimesScaleX(-5), InPixels(0), InPixels(0)).Truncated(),
                               .setsTextFontHeight = true,
                               .runStyle = Fonts15(19, 19),
                               .setLines = Page3Runs};
// Page3 starts at y 10 in the same column as Page2, so the two pages occupy one area and are not
// meant to be read side by side. A letter with an index needs several runs, because font and
// height change within it: |L1S1| is five runs, with both digits lowered by 9. Blanks are part of
// the strings, so the S that follows an index directly is written without one.
MORLIN_PAGE("15.7", Page3);

}  // namespace

// The result of PrintPage is not needed here or in Text15_7Page3, since nothing is drawn after the
// text.
void Text15_7Page1() { PrintPage(Page1); }
// Prints the solution in plan, then the rule that parts it from the problem on the left. The rule
// is drawn in this step, so the problem on its own stands without it.
void Text15_7Page2() {
    // When PrintPage returns false the rule is left out as well, so it does not appear without the
    // text it sets off.
    if (!PrintPage(Page2)) return;
    // ShiftedPageRule is given no pen, so the thin dark blue one has to be selected before the
    // call.
    Select(ThinPen(DarkBlue));
    // The rule is placed at 435, left of the leftmost entries of Page2 at 448. It moves by
    // SeparatorShift and not by the shift of Page2, so the gap depends on the band. In the first
    // the text moves by 10 pixels and the rule by -5, which adds 15 pixels; in the second the
    // factors are -7 and -5, which takes off twice the scale; in the last two neither moves.
    ShiftedPageRule(View(DesignUnits).ShiftedWithPage(SeparatorShift), 435, 150);
}
void Text15_7Page3() { PrintPage(Page3); }
