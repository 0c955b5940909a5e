// The text pages of illustration 16.20: the staircase, the shadows of the
// vertical AB and of AC, then of BC, and the second case of a segment not
// parallel to the risers.  Names are italic at the body's height and follow
// the measured words before them; the index "1" follows its letter; the
// bars over F stand over its measured ink.
#include "chapters/ch16/ch16_18.h"

namespace {

// Running text 19 pixels high up to the scale 1.2, then trunc(19 TextScaleY),
// on some pages trunc(20 TextScaleY) between 1.5 and 1.65, and
// trunc(18 TextScaleY) above 1.65; indices upright 12, nine units below
// their line.
constexpr RunStyle Runs = {.sign = 19, .index = 12, .small = 12, .ring = 3, .rulePen = ThinPen(DarkBlue)};
// The page of BC's shadow stands 2 units further left above 1.5.
constexpr Banded BarShift = Bands12(InPixels(0), InPixels(0), TimesScaleX(-2), TimesScaleX(-2)).Truncated();

// clang-format off
const SetLine Page1Runs[] = {
    {30, 10, BlackText, {{RunFont::Body, 0, "Построена перспектива лестницы с прямоугольными ступенями;  "},
                         WithinBlanks(RunFont::Italic, "E,  F"), WithinBlanks(RunFont::Body, "  —")}},
    {15, 30, BlackText, {{RunFont::Body, 0, "точки схода боковых рёбер. Высота и ширина ступеней заданы."}}},
};
// clang-format on
const PageDescription Page1 = {.height = ShadowWidePageBody,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .runStyle = Runs,
                               .setLines = Page1Runs};
// Runs is shared by all eight pages, so the height of the indices and the pen are changed for the
// whole illustration at once. The body height is chosen page by page instead: pages 1, 3 and 5
// take ShadowWidePageBody, the others ShadowPageBody. The letters E and F share one italic run
// with the comma between them, which keeps their spacing independent of the measured words around
// them.
MORLIN_PAGE("16.20", Page1);

// clang-format off
const SetLine Page2Runs[] = {
    {30, 10, BlackText, {{RunFont::Body, 0, "Источник света  "}, WithinBlanks(RunFont::Italic, "L"),
                         {RunFont::Index, 1, "1", 9}, {RunFont::Italic, 1, ",  L"},
                         WithinBlanks(RunFont::Body, "  находится позади зрителя. Построим тень отрезка  "),
                         WithinBlanks(RunFont::Italic, "AB")}},
    {15, 35, BlackText, {{RunFont::Body, 0, "на лестнице. На предметной плоскости  П"}, {RunFont::Index, 1, "1", 9},
                         WithinBlanks(RunFont::Body, "  тень  "), WithinBlanks(RunFont::Italic, "AB"),
                         WithinBlanks(RunFont::Body, "  направлена к  "), WithinBlanks(RunFont::Italic, "L"),
                         {RunFont::Index, 1, "1", 9}, {RunFont::Body, 1, ";  от точки 1 на нижнем ребре первой"}}},
    {15, 55, BlackText, {{RunFont::Body, 0, "ступени её часть 1 – 2 поднимается параллельно  "},
                         WithinBlanks(RunFont::Italic, "AB"),
                         {RunFont::Body, 1, ",  т. е. вертикально; часть 2 – 3"}}},
    {15, 75, BlackText, {{RunFont::Body, 0, "на горизонтальной грани идёт к  "}, WithinBlanks(RunFont::Italic, "L"),
                         {RunFont::Index, 1, "1", 9}, {RunFont::Body, 1, ",  и так далее до точки  "},
                         WithinBlanks(RunFont::Italic, "A*.")}},
    {15, 100, BlackText, {{RunFont::Body, 0, "Отрезок  "}, WithinBlanks(RunFont::Italic, "AC"),
                          WithinBlanks(RunFont::Body, "  параллелен рёбрам ступеней, поэтому его тень  "),
                          WithinBlanks(RunFont::Italic, "A*C*"),
                          WithinBlanks(RunFont::Body, "  идёт в точку схода  "), WithinBlanks(RunFont::Italic, "F"),
                          WithinBlanks(RunFont::Body, "  (см. 16.19).")}},
};
// clang-format on
const PageDescription Page2 = {.height = ShadowPageBody,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .runStyle = Runs,
                               .setLines = Page2Runs};
// The lines are not evenly spaced: y runs 10, 35, 55, 75, 100, with 25 units after the first line
// and before the paragraph on AC, and 20 elsewhere. A full stop or comma that must hug a letter is
// either put into the italic run, as in "A*.", or given as a run with gap 1. The plane is written
// with a Cyrillic П in the body font, not with the Symbol font. The reference to 16.19 is plain
// text, so renumbering that illustration means editing it here.
MORLIN_PAGE("16.20", Page2);

// clang-format off
const SetLine Page3Runs[] = {
    {30, 10, BlackText, {{RunFont::Body, 0, "Далее построим тень отрезка  "}, WithinBlanks(RunFont::Italic, "BC"),
                         WithinBlanks(RunFont::Body, "  на лестнице.")}},
};
// clang-format on
const PageDescription Page3 = {.height = ShadowWidePageBody,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .runStyle = Runs,
                               .setLines = Page3Runs};
// This single line at y 10 is the head of a paragraph that page 4 carries on from y 30, which is
// why page 4 has no indented line of its own. The two have to be read together, so moving this
// line or adding a second one at 30 would collide with page 4.
MORLIN_PAGE("16.20", Page3);

// clang-format off
const SetLine Page4Runs[] = {
    {15, 30, BlackText, {{RunFont::Body, 0, "Продолжим прямую 6 –"}, {RunFont::Italic, 5, "A*"},
                         WithinBlanks(RunFont::Body, "  до пересечения с  "), WithinBlanks(RunFont::Italic, "AB"),
                         WithinBlanks(RunFont::Body, "  в точке 7; с помощью точки схода  "),
                         WithinBlanks(RunFont::Italic, "F")}},
    {15, 50, BlackText, {{RunFont::Body, 0, "найдём точку 8 на  "}, WithinBlanks(RunFont::Italic, "BC"),
                         {RunFont::Body, 1, ".  Точка 8 удалена от  П"}, {RunFont::Index, 1, "1", 9},
                         WithinBlanks(RunFont::Body, "  так же, как верхняя ступень,")}},
    {15, 70, BlackText, {{RunFont::Body, 0, "поэтому на плоскости этой ступени она сама себе тень. Отметим точку 9 пересечения"}}},
    {15, 90, BlackText, {{RunFont::Body, 0, "8 –"}, {RunFont::Italic, 5, "C*"},
                         WithinBlanks(RunFont::Body, "  с ребром ступени и точку пересечения прямой с горизонтом  "),
                         WithinBlanks(RunFont::Italic, "F"), BarOverRuns(1, 0, 0), {RunFont::Body, 1, "."}}},
    {15, 110, BlackText, {{RunFont::Body, 0, "Так же, с помощью точки  "}, WithinBlanks(RunFont::Italic, "F"),
                          BarOverRuns(1, 0, 0), {RunFont::Body, 1, ",  найдены точки тени 12, 13 и 16, 17;"}}},
    {15, 130, BlackText, {{RunFont::Body, 0, "с помощью точки  "}, WithinBlanks(RunFont::Italic, "F", 1),
                          BarOverRuns(1, 1, 0), BarOverRuns(1, -2, 0),
                          WithinBlanks(RunFont::Body, "  — точка 18 на нижнем ребре первой ступени.")}},
};
// clang-format on
const PageDescription Page4 = {.height = ShadowPageBody,
                               .colour = BlackText,
                               .lines = {},
                               .shift = BarShift,
                               .setsTextFontHeight = true,
                               .runStyle = Runs,
                               .setLines = Page4Runs};
// Three different points are called F and only the bars tell them apart: none at y 30, one at 90
// and 110, two at 130. Each BarOverRuns comes directly after the F it marks, since the bar is
// placed over measured ink. The two bars of the last F differ in their second argument, 1 and -2.
// After a dash with no trailing blanks the gap is 5, as in "6 –" and "A*"; strings ending in two
// blanks carry the space themselves. BarShift acts on this page alone: at a horizontal scale of
// 1.6 it gives -3.2, cut to -3 pixels.
MORLIN_PAGE("16.20", Page4);

// clang-format off
const SetLine Page5Runs[] = {
    {30, 10, BlackText, {{RunFont::Body, 0, "Рассмотрим случай, когда отрезок не параллелен вертикальным граням ступеней."}}},
};
// clang-format on
const PageDescription Page5 = {.height = ShadowWidePageBody,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .runStyle = Runs,
                               .setLines = Page5Runs};
// The second case begins here, and point numbers start again at 1 on page 6. Points 1 to 9 on
// pages 6 and 7 are therefore not the points of the same numbers on pages 2 and 4.
MORLIN_PAGE("16.20", Page5);

// clang-format off
const SetLine Page6Runs[] = {
    {15, 30, BlackText, {{RunFont::Body, 0, "Через прямую  "}, WithinBlanks(RunFont::Italic, "AA"),
                         {RunFont::Index, 1, "1", 9},
                         WithinBlanks(RunFont::Body, "  проведём лучевую плоскость и найдём линию 1 – 2 её пересечения")}},
    {15, 50, BlackText, {{RunFont::Body, 0, "с вертикальной гранью верхней ступени. Через точку 3, где 1 – 2 пересекает ребро,"}}},
    {15, 70, BlackText, {{RunFont::Body, 0, "прямая 3 –"}, {RunFont::Italic, 5, "L"}, {RunFont::Index, 1, "1", 9},
                         WithinBlanks(RunFont::Body, "  пересекается с лучом, проведённым через точку  "),
                         WithinBlanks(RunFont::Italic, "A"), {RunFont::Body, 1, ",  в точке тени"}}},
    {15, 90, BlackText, {{RunFont::Body, 0, "на верхней площадке  "}, WithinBlanks(RunFont::Italic, "A*.")}},
};
// clang-format on
const PageDescription Page6 = {.height = ShadowPageBody,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .runStyle = Runs,
                               .setLines = Page6Runs};
MORLIN_PAGE("16.20", Page6);

// clang-format off
const SetLine Page7Runs[] = {
    {30, 10, BlackText, {{RunFont::Body, 0, "Соединим точки  "}, WithinBlanks(RunFont::Italic, "B"),
                         WithinBlanks(RunFont::Body, "  и  "), WithinBlanks(RunFont::Italic, "A"),
                         {RunFont::Index, 1, "1", 9},
                         WithinBlanks(RunFont::Body, "  и отметим точку пересечения этой прямой с горизонтом  "),
                         WithinBlanks(RunFont::Italic, "U"), {RunFont::Body, 1, "."}}},
    {15, 30, BlackText, {{RunFont::Body, 0, "Прямая 4 –"}, {RunFont::Italic, 5, "U"},
                         WithinBlanks(RunFont::Body, "  даёт точку 5 на  "), WithinBlanks(RunFont::Italic, "AB"),
                         {RunFont::Body, 1, ".  Точка 5 лежит на высоте площадки,"}}},
    {15, 50, BlackText, {{RunFont::Body, 0, "поэтому она сама себе тень на её плоскости, и тень отрезка на площадке"}}},
    {15, 70, BlackText, {{RunFont::Body, 0, "лежит на прямой 5 –"}, {RunFont::Italic, 5, "A*"},
                         {RunFont::Body, 1, ":  это отрезок 6 –"}, {RunFont::Italic, 5, "A*"},
                         {RunFont::Body, 1, "."}}},
    {15, 90, BlackText, {{RunFont::Body, 0, "Отметим их точку схода  "}, WithinBlanks(RunFont::Italic, "V"),
                         {RunFont::Body, 1, ".  Прямая 2 – 6 — линия пересечения лучевой"}}},
    {15, 110, BlackText, {{RunFont::Body, 0, "плоскости, проходящей через  "}, WithinBlanks(RunFont::Italic, "AB"),
                          {RunFont::Body, 1, ",  с плоскостью вертикальной грани верхней"}}},
    {15, 130, BlackText, {{RunFont::Body, 0, "ступени; она даёт точки 7, 8 и 9."}}},
};
// clang-format on
const PageDescription Page7 = {.height = ShadowPageBody,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .runStyle = Runs,
                               .setLines = Page7Runs};
// This page starts again at y 10, where page 5 has its line, and fills seven lines down to 130. It
// therefore cannot stand below the earlier text as page 6 does, and its function clears the strip
// first. An eighth line at 150 would also need a taller band before page 8.
MORLIN_PAGE("16.20", Page7);

// clang-format off
const SetLine Page8Runs[] = {
    {30, 10, BlackText, {{RunFont::Body, 0, "Разделим отрезки 5 –"}, {RunFont::Italic, 5, "B"},
                         WithinBlanks(RunFont::Body, "  и 6 – 8 на три равные части с помощью точек схода  "),
                         WithinBlanks(RunFont::Italic, "U"), WithinBlanks(RunFont::Body, "  и  "),
                         WithinBlanks(RunFont::Italic, "F,")}},
    {15, 30, BlackText, {{RunFont::Body, 0, "по одной части на ступень, и соединим полученные точки попарно."}}},
};
// clang-format on
const PageDescription Page8 = {.height = ShadowPageBody,
                               .colour = BlackText,
                               .lines = {},
                               .setsTextFontHeight = true,
                               .runStyle = Runs,
                               .setLines = Page8Runs};
// The segments 5 – B and 6 – 8 and the vanishing point U come from page 7, whose text is gone by
// the time this page shows. Renaming a point there has to be repeated here. The comma after the
// last F belongs to its italic run.
MORLIN_PAGE("16.20", Page8);

// The band above the drawing painted white first, down to design y
// bottom; the white pen and brush stay selected.
void WhiteBand(double bottom) {
    // With the text hidden there is nothing to make room for, and the band would only blot out
    // part of the picture. The return leaves just this helper: the page functions still go on to
    // PrintPage.
    if (TextHidden) return;
    // The band starts at the top left corner and spans the whole width to the right edge, so
    // bottom is the one measure a caller chooses.
    WhiteToRightEdge(0, 0, bottom);
}

}  // namespace

// Pages 1 to 6 call no WhiteBand of their own. For pages 4 and 6 that matters, because a band from
// the top would wipe out the opening line that page 3 or page 5 has just set at y 10.
void Text16_20Page1() { PrintPage(Page1); }
void Text16_20Page2() { PrintPage(Page2); }
void Text16_20Page3() { PrintPage(Page3); }
void Text16_20Page4() { PrintPage(Page4); }
void Text16_20Page5() { PrintPage(Page5); }
void Text16_20Page6() { PrintPage(Page6); }
void Text16_20Page7() {
    // The band has to come before the text, as page 7's own lines lie inside it and would be
    // painted over. The bottom of 130 covers pages 5 and 6, whose last line is at y 90, with 40
    // units to spare.
    WhiteBand(130);
    PrintPage(Page7);
}
void Text16_20Page8() {
    // The band is deeper than the two lines of page 8 need, because its depth is set by the page
    // it removes: page 7 has its last line at y 130, and 150 adds one line step of 20. With the
    // 130 of the page before, that last line would remain visible.
    WhiteBand(150);
    PrintPage(Page8);
}
